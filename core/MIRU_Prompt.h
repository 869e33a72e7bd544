// Texts the module writes to the host's command line.
#pragma once

#include <exception>
#include <string>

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
