#include "core/MIRU_Prompt.h"

#include "platform.h"
#include "win.h"

void MIRU_SayNotProvided(const std::wstring& title) {
    libPlatform::SetCommandPrompt(CString(L"\n" + title + L" 功能尚未提供"));
}
