#include "core/MIRU_Prompt.h"

#include <utility>

#include "platform.h"
#include "platform/wide_text.h"
#include "win.h"

CommandPromptScope::CommandPromptScope(std::wstring title) : m_title(std::move(title)) {
    libPlatform::SetCommandPrompt(CString(L"\n" + m_title + L" ... 开始"));
}

CommandPromptScope::~CommandPromptScope() {
    MIRU_RunGuarded([this] { libPlatform::SetCommandPrompt(CString(L"\n" + m_title + L" ... 结束")); });
}

void MIRU_ReportEscapedException(const char* what) {
    try {
        libPlatform::SetCommandPrompt(CString(L"\n" + platform::toWide(what)));
    } catch (...) {
        // Nothing more can be said without another exception.
    }
}
