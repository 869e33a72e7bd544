// The module's entry: the one exported function through which the host drives the module, and the
// lifecycle operations its messages run.
#pragma once

// The export decoration of the entry; the rest of the module is hidden.
#define MIRU_EXPORT __attribute__((visibility("default")))

// Host messages. p and q may be null; the result is always 0 and no exception leaves it.
extern "C" MIRU_EXPORT long long PlugInMessageProc(int msg, wchar_t* p, wchar_t* q);

// Lifecycle operations, in the words of the messages that run them.
void EF_MIRU_VX_ModuleInit();   // start of an activation: clears the document
void MIRU_CreateManagers();     // component, section, hang-line, conductor-load, load-combination managers
void MIRU_ReleaseManagers();    // the same managers, in the same order
void MIRU_ModuleTerm();         // end of an activation
void MIRU_OnModuleShown();      // clears the drawn axes and the panes' highlighting and drawn loads
void MIRU_OnPreprocessing();    // generates loads and load-combination templates
void MIRU_RefreshAndDrawAxes(); // redraws the axis grids

// Reads the document again, rebuilds every manager from it and redraws the axis grids: message 7 and
// the command Read.
void MIRU_ReloadDocument();
