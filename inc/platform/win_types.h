// The few Windows names that the platform service declarations need, declared the Windows way so that
// they agree with the window system's own declarations: CString is a class, HWND a pointer to an opaque
// struct, DWORD an unsigned long and BOOL an int.
#pragma once

class CString;
struct HWND__;
typedef HWND__* HWND;
typedef unsigned long DWORD;
typedef int BOOL;
typedef int errno_t;
