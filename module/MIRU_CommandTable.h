// The module's host commands: a table of (name, handler) rows that registration, removal and dispatch
// walk, and the save-as command outside the table.
#pragma once

#include "core/MIRU_Prompt.h"

#include <string>
#include <vector>

// A command of the host's user interface. Its identifier is group + "_" + name.
struct UICommandEntry {
    std::wstring group;
    std::wstring name;
    long long (*handler)(void*);
};

// A command of the host's 3D view. Its identifier is group + "_" + name.
struct ViewCommandEntry {
    std::string group;
    std::string name;
    void (*handler)();
};

class MIRU_CommandTable {
public:
    // The one table, built on first use.
    static const MIRU_CommandTable& Instance();

    const std::vector<UICommandEntry>& UIEntries() const { return m_ui; }
    const std::vector<ViewCommandEntry>& ViewEntries() const { return m_view; }

    static std::wstring Identifier(const UICommandEntry& entry) { return entry.group + L"_" + entry.name; }
    static std::string Identifier(const ViewCommandEntry& entry) { return entry.group + "_" + entry.name; }

private:
    MIRU_CommandTable();
    std::vector<UICommandEntry> m_ui;
    std::vector<ViewCommandEntry> m_view;
};

// The 3D-view commands first, then the UI commands, each in table order.
void MIRU_RegisterCommands(const MIRU_CommandTable& table);
// The UI commands first, then the 3D-view commands.
void MIRU_UnregisterCommands(const MIRU_CommandTable& table);

// Handler of "TELO_RQ1_SaveAs": asks the host for a path and saves the document under it.
long long CmdSaveAs(void*);
