// Global memory blocks and the clipboard (one block per format). CF_TEXT holds narrow (UTF-8) text.
#pragma once

#include <cstddef>

#include "win/types.h"

typedef HANDLE HGLOBAL;

inline constexpr UINT CF_TEXT = 1;
inline constexpr UINT CF_UNICODETEXT = 13;
inline constexpr UINT GMEM_FIXED = 0x0;
inline constexpr UINT GMEM_MOVEABLE = 0x2;
inline constexpr UINT GMEM_ZEROINIT = 0x40;
inline constexpr UINT GMEM_SHARE = 0x2000;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GHND = 0x42;

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);  // null for 0 bytes
HGLOBAL GlobalReAlloc(HGLOBAL block, std::size_t bytes, UINT flags);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);  // null on success

// The clipboard must be open to be changed or read. SetClipboardData takes over the block.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE data);
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
