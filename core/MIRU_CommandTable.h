// The module's host commands: a table of (name, handler) rows that registration, removal and dispatch
// walk, the save-as command outside the table, and the scope with which long commands mark their begin
// and end in the host's command prompt.
#pragma once

#include <exception>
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

// Writes "\n" + title + " ... 开始" to the host's command prompt now and "\n" + title + " ... 结束" when it
// goes out of scope, however the command ends.
class CommandPromptScope {
public:
    explicit CommandPromptScope(std::wstring title);
    ~CommandPromptScope();
    CommandPromptScope(const CommandPromptScope&) = delete;
    CommandPromptScope& operator=(const CommandPromptScope&) = delete;

private:
    std::wstring m_title;
};

// Runs work that the host called into (a message or a command), so that no exception goes back into
// the host: one that escapes is reported in the command prompt and the work ends there.
void MIRU_ReportEscapedException(const char* what);

template <class Work> void MIRU_RunGuarded(Work&& work) noexcept {
    try {
        work();
    } catch (const std::exception& e) {
        MIRU_ReportEscapedException(e.what());
    } catch (...) {
        MIRU_ReportEscapedException("unknown exception");
    }
}
