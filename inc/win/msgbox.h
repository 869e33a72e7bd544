// Message boxes. Each box is written to the transcript with its caption, text and answer; the answer is
// the next queued "box BUTTON" answer (ok, cancel, yes, no, retry, abort, ignore) when one is first in
// the queue, else the box's default button: the first button of its type (IDOK for MB_OK and MB_OKCANCEL,
// IDYES for MB_YESNO and MB_YESNOCANCEL, IDRETRY for MB_RETRYCANCEL, IDABORT for MB_ABORTRETRYIGNORE),
// or the second / third one with MB_DEFBUTTON2 / MB_DEFBUTTON3, as Enter would give.
#pragma once

#include "win/types.h"

int AfxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);  // narrow texts are UTF-8
int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
