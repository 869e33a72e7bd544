// Texts the module writes to the host's command line.
#pragma once

#include <string>

// "\n<title> 功能尚未提供": what a command, pane or dialog that is not provided yet says when it opens.
void MIRU_SayNotProvided(const std::wstring& title);
