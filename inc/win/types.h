// Windows base types, handles, structures and constants (Unicode build), with their Windows values.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Gives code written for the Windows API the types, packing macros and constants it expects, with
// fixed widths that do not depend on the host compiler's long. Messages carry their data in WPARAM
// and LPARAM, either packed as two 16-bit halves by the MAKE macros or as a pointer to one of the
// structures below. The constants fall into families, such as styles, notification codes and
// flags, whose values overlap, so a number has a meaning only together with the message, control
// class or field it came from. DWORD, BOOL and HWND are used but not declared here, so
// platform/win_types.h must be included first.
typedef unsigned int UINT;
typedef unsigned short WORD;
typedef unsigned char BYTE;
typedef int INT;
// Windows keeps long at 32 bits even in 64-bit programs, while other 64-bit platforms often make
// it 64. The fixed-width type keeps structures such as RECT and the 32-bit casts below the same
// everywhere.
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef std::intptr_t INT_PTR;
typedef std::uintptr_t UINT_PTR;
typedef std::intptr_t LONG_PTR;
typedef std::uintptr_t ULONG_PTR;
typedef std::uintptr_t DWORD_PTR;
// Both message parameters are pointer-sized so that they can carry an address. WPARAM is unsigned
// and LPARAM signed, so widening a negative 32-bit value into them deserves care; the MAKE macros
// below go through DWORD for that reason.
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef DWORD COLORREF;
// The width follows the platform's wchar_t: 16 bits on Windows, commonly 32 elsewhere. Buffer
// sizes in bytes must therefore be computed with sizeof(WCHAR), not a literal 2.
typedef wchar_t WCHAR;
typedef wchar_t TCHAR;
typedef const wchar_t* LPCTSTR;
typedef wchar_t* LPTSTR;
typedef const wchar_t* LPCWSTR;
typedef wchar_t* LPWSTR;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef void* LPVOID;
typedef void* HANDLE;
typedef std::int64_t LONGLONG;
typedef std::uint64_t ULONGLONG;

// Gives each handle a pointer to its own incomplete struct, so the compiler rejects an HPEN where
// an HFONT is wanted. The same holds for HGDIOBJ, which is a distinct type here: passing a pen or
// font as one needs an overload or a cast. HICON, for instance, becomes HICON__*.
#define DECLARE_MIRU_HANDLE(name) \
    struct name##__;              \
    typedef name##__* name
DECLARE_MIRU_HANDLE(HINSTANCE);
DECLARE_MIRU_HANDLE(HICON);
DECLARE_MIRU_HANDLE(HDC);
DECLARE_MIRU_HANDLE(HBITMAP);
DECLARE_MIRU_HANDLE(HBRUSH);
DECLARE_MIRU_HANDLE(HPEN);
DECLARE_MIRU_HANDLE(HFONT);
DECLARE_MIRU_HANDLE(HCURSOR);
DECLARE_MIRU_HANDLE(HMENU);
DECLARE_MIRU_HANDLE(HGDIOBJ);
DECLARE_MIRU_HANDLE(HIMAGELIST);
#undef DECLARE_MIRU_HANDLE
typedef HINSTANCE HMODULE;

// POSITION is an opaque cursor into a collection. The struct has no members, so code can keep the
// pointer, pass it back and compare it with null, but can read nothing through it.
struct __POSITION {};
typedef __POSITION* POSITION;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef _T
// The argument must be a literal. Token pasting happens before the argument is expanded, so
// _T("a") becomes L"a", but _T(NAME) becomes the identifier LNAME.
#define _T(x) L##x
#endif
#define afx_msg
#define PASCAL
#define CALLBACK
#define WINAPI
#define AFX_EXT_CLASS
#define AFX_CDECL
// Valid for true arrays. An array parameter has already decayed to a pointer, and the division
// would then give the pointer size over the element size instead of the length.
#define _countof(a) (sizeof(a) / sizeof((a)[0]))

// The result is unsigned: for 0x12345678 LOWORD gives 0x5678 and HIWORD 0x1234. Signed halves,
// such as mouse coordinates, need a further cast to short.
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
#define LOBYTE(w) ((BYTE)(((DWORD_PTR)(w)) & 0xff))
// Takes the low half first. The shift binds tighter than the OR, and the high half is widened to
// DWORD before it, because a WORD would be promoted to signed int and 0xFFFF << 16 does not fit
// one. MAKELONG(1, 0xFFFF) has the bits 0xFFFF0001, which as a LONG is -65535.
#define MAKELONG(a, b) ((LONG)(((WORD)(((DWORD_PTR)(a)) & 0xffff)) | ((DWORD)((WORD)(((DWORD_PTR)(b)) & 0xffff))) << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
// The step through DWORD stops sign extension in a 64-bit LPARAM. MAKELPARAM(10, -5) packs
// 0xFFFB000A, a negative LONG; with the cast the upper 32 bits stay zero, without it they would
// all be set.
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
#define MAKELRESULT(l, h) ((LRESULT)(DWORD)MAKELONG(l, h))
// The cast to short restores the sign that LOWORD drops. Points left of or above the origin occur
// while the mouse is captured or on a second monitor: the half 0xFFFB reads as -5 here and as
// 65531 with plain LOWORD.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
// Red sits in the lowest byte, the reverse of the usual RRGGBB hex notation: RGB(255, 128, 0) is
// 0x0080FF. Each component is cut to a byte, so 256 becomes 0 rather than being clamped to 255.
#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

// By Windows convention right and bottom lie just outside the area, so the width is right - left
// with no +1: {10, 20, 110, 70} is 100 wide and 50 high.
struct RECT {
    LONG left, top, right, bottom;
};
typedef RECT* LPRECT;
typedef const RECT* LPCRECT;
struct POINT {
    LONG x, y;
};
typedef POINT* LPPOINT;
struct SIZE {
    LONG cx, cy;
};
typedef SIZE* LPSIZE;
typedef int* LPINT;
typedef BOOL* LPBOOL;

// Common head of the WM_NOTIFY payloads. It is the first member of NMLISTVIEW, NMITEMACTIVATE,
// NMTREEVIEW and NMUPDOWN, so a handler can read code through an NMHDR pointer and then cast that
// pointer to the fuller structure. Moving hdr in any of them would break the cast.
struct NMHDR {
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
typedef NMHDR* LPNMHDR;

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    // Pointer position in screen coordinates, unlike the client coordinates that most mouse
    // messages carry in lParam.
    POINT pt;
};
typedef MSG* LPMSG;

struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // The order is the reverse of the usual x, y, cx, cy, so a positional initialiser has to list
    // height first.
    int cy, cx, y, x;
    // Signed, so a style with WS_POPUP, the top bit, shows as a negative number. Test bits instead
    // of comparing sizes.
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};
typedef CREATESTRUCTW CREATESTRUCT;
typedef CREATESTRUCTW* LPCREATESTRUCT;

// Sent with WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED. The SWP_ bits in flags say which fields
// count: with SWP_NOSIZE set, for example, cx and cy are to be ignored.
struct WINDOWPOS {
    HWND hwnd, hwndInsertAfter;
    int x, y, cx, cy;
    UINT flags;
};

// fMask holds the SIF_ bits that choose which fields are read or filled, and cbSize must be set
// beforehand. With a page size the thumb stops short of nMax: the last position is nMax - nPage +
// 1, so a range of 0 to 99 with a page of 10 ends at 90.
struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin, nMax;
    UINT nPage;
    int nPos, nTrackPos;
};
typedef SCROLLINFO* LPSCROLLINFO;

// Payload of WM_DRAWITEM. For an empty list or combo box itemID is -1 stored as an unsigned value,
// so check it before using it as an index. itemAction takes ODA_ bits and itemState ODS_ bits.
struct DRAWITEMSTRUCT {
    UINT CtlType, CtlID, itemID, itemAction, itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    ULONG_PTR itemData;
};
typedef DRAWITEMSTRUCT* LPDRAWITEMSTRUCT;
// Payload of WM_MEASUREITEM. Data flows back through it: the handler writes itemWidth and
// itemHeight in place.
struct MEASUREITEMSTRUCT {
    UINT CtlType, CtlID, itemID, itemWidth, itemHeight;
    ULONG_PTR itemData;
};
typedef MEASUREITEMSTRUCT* LPMEASUREITEMSTRUCT;
// Owner-draw control types, actions and item states (DRAWITEMSTRUCT).
inline constexpr UINT ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4, ODT_STATIC = 5;
// The actions are bits and may arrive together, so test them with & rather than ==.
inline constexpr UINT ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4;
inline constexpr UINT ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8, ODS_FOCUS = 0x10,
                      ODS_COMBOBOXEDIT = 0x1000;

// List-view notification payloads.
struct NMLISTVIEW {
    // Must stay first, as lParam of WM_NOTIFY points at both the NMHDR and the whole structure.
    NMHDR hdr;
    int iItem, iSubItem;
    // For an item change, uChanged holds LVIF_ bits and the two states LVIS_ bits. An item has
    // just become selected when uChanged has LVIF_STATE, uNewState has LVIS_SELECTED and uOldState
    // does not; without the old state a mere focus change looks like a new selection.
    UINT uNewState, uOldState, uChanged;
    POINT ptAction;
    LPARAM lParam;
};
typedef NMLISTVIEW* LPNMLISTVIEW;
struct NMITEMACTIVATE {
    NMHDR hdr;
    // iItem is -1 when the click hit no item, so check it before using it as a row.
    int iItem, iSubItem;
    UINT uNewState, uOldState, uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;
// Tree-view items and notification payloads.
struct _TREEITEM;
typedef _TREEITEM* HTREEITEM;
// Reserved handles at the top of the address range, where no real item lies. The negative number
// is sign-extended by the cast, giving 0xFFFF0000 with 32-bit pointers and 0xFFFFFFFFFFFF0000 with
// 64-bit ones. They are macros because reinterpret_cast is not allowed in a constant expression.
#define TVI_ROOT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x10000)))
#define TVI_FIRST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFF)))
#define TVI_LAST (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFE)))
#define TVI_SORT (reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(-0x0FFFD)))
// mask holds the TVIF_ bits of the fields in use; the rest are ignored. state counts just for the
// bits also set in stateMask. To read text, the caller supplies the buffer in pszText and its size
// in characters in cchTextMax.
struct TVITEMW {
    UINT mask;
    HTREEITEM hItem;
    UINT state, stateMask;
    LPWSTR pszText;
    int cchTextMax, iImage, iSelectedImage, cChildren;
    LPARAM lParam;
};
typedef TVITEMW TVITEM;
struct NMTREEVIEW {
    NMHDR hdr;
    UINT action;  // TVC_UNKNOWN 0, TVC_BYMOUSE 1, TVC_BYKEYBOARD 2
    TVITEMW itemOld, itemNew;
    POINT ptDrag;
};
typedef NMTREEVIEW* LPNMTREEVIEW;

// Payload of UDN_DELTAPOS, which comes before the position changes: iPos is the current value and
// iDelta the proposed step. With iPos 5 and iDelta -1 the control is about to go to 4; a nonzero
// result refuses the step.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos, iDelta;
};
typedef NMUPDOWN* LPNMUPDOWN;

// Window messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
// Comes while the child windows still exist. WM_NCDESTROY follows after they are gone and is the
// last message a window gets, so an object tied to the window may be released there but not here.
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_ACTIVATE = 0x0006;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
// wParam FALSE suspends drawing and TRUE resumes it. Code that fills a list with drawing off has
// to turn it on again and invalidate the window to show the result.
inline constexpr UINT WM_SETREDRAW = 0x000B;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
// A request to close, which a handler may refuse. WM_DESTROY reports that destruction is already
// under way.
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;
inline constexpr UINT WM_SETTINGCHANGE = 0x001A;
inline constexpr UINT WM_SETCURSOR = 0x0020;
inline constexpr UINT WM_MOUSEACTIVATE = 0x0021;
inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT WM_MEASUREITEM = 0x002C;
inline constexpr UINT WM_NEXTDLGCTL = 0x0028;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_GETFONT = 0x0031;
inline constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
inline constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
// lParam points at a structure that begins with NMHDR. Reflected to the control that sent it, the
// message number is 0xBC00 + 0x4E = 0xBC4E.
inline constexpr UINT WM_NOTIFY = 0x004E;
inline constexpr UINT WM_CONTEXTMENU = 0x007B;
// Precedes WM_CREATE; a handler that returns FALSE makes window creation fail.
inline constexpr UINT WM_NCCREATE = 0x0081;
inline constexpr UINT WM_NCDESTROY = 0x0082;
inline constexpr UINT WM_NCHITTEST = 0x0084;
inline constexpr UINT WM_GETDLGCODE = 0x0087;
inline constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
inline constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_SYSKEYDOWN = 0x0104;
inline constexpr UINT WM_SYSCHAR = 0x0106;
inline constexpr UINT WM_INITDIALOG = 0x0110;
// For a control, LOWORD(wParam) is its id, HIWORD(wParam) the notification code and lParam its
// window handle. Menu commands come with lParam 0 and code 0, the same code as BN_CLICKED.
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_HSCROLL = 0x0114;
inline constexpr UINT WM_VSCROLL = 0x0115;
// MFC's single message for control colours. Win32 itself sends a separate message for each kind of
// control, and MFC folds them into this one.
inline constexpr UINT WM_CTLCOLOR = 0x0019;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;
inline constexpr UINT WM_RBUTTONUP = 0x0205;
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;
// HIWORD(wParam) is the rotation and must be read as a signed short: one notch is 120, or 0xFF88,
// which is -120, towards the user. lParam holds screen coordinates here, not client ones.
inline constexpr UINT WM_MOUSEWHEEL = 0x020A;
inline constexpr UINT WM_CAPTURECHANGED = 0x0215;
inline constexpr UINT WM_IME_CHAR = 0x0286;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT EM_GETSEL = 0x00B0;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT WM_USER = 0x0400;
// Messages from WM_USER up to 0x7FFF belong to the window class that defines them, those from here
// up to 0xBFFF to the application. WM_REFLECT_BASE, 0xBC00, lies inside that range, so private
// application messages should stay below it.
inline constexpr UINT WM_APP = 0x8000;
// MFC's reflected messages: WM_REFLECT_BASE + message, handled by the child that sent the notification.
inline constexpr UINT WM_REFLECT_BASE = 0xBC00;

// Control notification codes (WM_COMMAND).
inline constexpr UINT BN_CLICKED = 0;
inline constexpr UINT BN_DOUBLECLICKED = 5;
inline constexpr UINT BN_SETFOCUS = 6;
inline constexpr UINT BN_KILLFOCUS = 7;
inline constexpr UINT EN_SETFOCUS = 0x0100;
inline constexpr UINT EN_KILLFOCUS = 0x0200;
inline constexpr UINT EN_CHANGE = 0x0300;
// Sent before the edit control shows its altered text, whereas EN_CHANGE follows the redraw.
inline constexpr UINT EN_UPDATE = 0x0400;
// Combo and list box codes share numbers with different meanings: 4 is CBN_KILLFOCUS but
// LBN_SETFOCUS. Decide by the control before looking at the code.
inline constexpr UINT CBN_SELCHANGE = 1;
inline constexpr UINT CBN_DBLCLK = 2;
inline constexpr UINT CBN_SETFOCUS = 3;
inline constexpr UINT CBN_KILLFOCUS = 4;
inline constexpr UINT CBN_EDITCHANGE = 5;
inline constexpr UINT CBN_EDITUPDATE = 6;
inline constexpr UINT CBN_DROPDOWN = 7;
inline constexpr UINT CBN_CLOSEUP = 8;
inline constexpr UINT CBN_SELENDOK = 9;
inline constexpr UINT CBN_SELENDCANCEL = 10;
inline constexpr UINT LBN_SELCHANGE = 1;
inline constexpr UINT LBN_DBLCLK = 2;
inline constexpr UINT LBN_SETFOCUS = 4;
inline constexpr UINT LBN_KILLFOCUS = 5;
// WM_NOTIFY codes (negative values, as unsigned).
inline constexpr UINT NM_CLICK = static_cast<UINT>(-2);
inline constexpr UINT NM_DBLCLK = static_cast<UINT>(-3);
inline constexpr UINT NM_RETURN = static_cast<UINT>(-4);
inline constexpr UINT NM_RCLICK = static_cast<UINT>(-5);
inline constexpr UINT NM_SETFOCUS = static_cast<UINT>(-7);
inline constexpr UINT NM_KILLFOCUS = static_cast<UINT>(-8);
inline constexpr UINT NM_CUSTOMDRAW = static_cast<UINT>(-12);
inline constexpr UINT LVN_ITEMCHANGING = static_cast<UINT>(-100);
// As unsigned, -101 is 0xFFFFFF9B. The cast matches the UINT type of NMHDR::code, so comparisons
// and switch cases need no conversion.
inline constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);
inline constexpr UINT LVN_BEGINDRAG = static_cast<UINT>(-109);
inline constexpr UINT LVN_ODCACHEHINT = static_cast<UINT>(-113);
inline constexpr UINT LVN_BEGINLABELEDIT = static_cast<UINT>(-175);
inline constexpr UINT LVN_ENDLABELEDIT = static_cast<UINT>(-176);
inline constexpr UINT LVN_GETDISPINFO = static_cast<UINT>(-177);
inline constexpr UINT UDN_DELTAPOS = static_cast<UINT>(-722);
inline constexpr UINT TVN_SELCHANGING = static_cast<UINT>(-450);
inline constexpr UINT TVN_SELCHANGED = static_cast<UINT>(-451);

// Dialog and message-box results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDCLOSE = 8;
// DialogControl starts with this id, so controls left without their own cannot be told apart by
// id.
inline constexpr int IDC_STATIC = -1;

// Message-box types.
inline constexpr UINT MB_OK = 0x0;
// A box type combines one number from each 4-bit field: buttons, icon and default button. MB_YESNO
// | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x124, which the masks split into 0x4, 0x20 and 0x100.
// Within a field the values are not bits: MB_YESNOCANCEL, 3, contains the bits of both MB_OKCANCEL
// and MB_ABORTRETRYIGNORE, so mask first and then compare.
inline constexpr UINT MB_OKCANCEL = 0x1;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
inline constexpr UINT MB_YESNOCANCEL = 0x3;
inline constexpr UINT MB_YESNO = 0x4;
inline constexpr UINT MB_RETRYCANCEL = 0x5;
inline constexpr UINT MB_TYPEMASK = 0xF;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONERROR = 0x10;
inline constexpr UINT MB_ICONSTOP = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONWARNING = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONINFORMATION = 0x40;
inline constexpr UINT MB_ICONMASK = 0xF0;
inline constexpr UINT MB_DEFBUTTON1 = 0x0;
inline constexpr UINT MB_DEFBUTTON2 = 0x100;
inline constexpr UINT MB_DEFBUTTON3 = 0x200;
inline constexpr UINT MB_DEFMASK = 0xF00;
inline constexpr UINT MB_APPLMODAL = 0x0;
inline constexpr UINT MB_SYSTEMMODAL = 0x1000;
inline constexpr UINT MB_TASKMODAL = 0x2000;
inline constexpr UINT MB_TOPMOST = 0x40000;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000UL;
inline constexpr DWORD WS_POPUP = 0x80000000UL;
inline constexpr DWORD WS_CHILD = 0x40000000UL;
inline constexpr DWORD WS_MINIMIZE = 0x20000000UL;
inline constexpr DWORD WS_VISIBLE = 0x10000000UL;
inline constexpr DWORD WS_DISABLED = 0x08000000UL;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000UL;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000UL;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000UL;
// Equals WS_BORDER | WS_DLGFRAME. A plain border also gives a nonzero &, so test (style &
// WS_CAPTION) == WS_CAPTION.
inline constexpr DWORD WS_CAPTION = 0x00C00000UL;
inline constexpr DWORD WS_BORDER = 0x00800000UL;
inline constexpr DWORD WS_DLGFRAME = 0x00400000UL;
inline constexpr DWORD WS_VSCROLL = 0x00200000UL;
inline constexpr DWORD WS_HSCROLL = 0x00100000UL;
inline constexpr DWORD WS_SYSMENU = 0x00080000UL;
inline constexpr DWORD WS_THICKFRAME = 0x00040000UL;
// Shares its bit with WS_MINIMIZEBOX, as WS_TABSTOP does with WS_MAXIMIZEBOX. The bit means
// grouping or tab order on a child control and a caption button on a top-level window.
inline constexpr DWORD WS_GROUP = 0x00020000UL;
inline constexpr DWORD WS_TABSTOP = 0x00010000UL;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000UL;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000UL;
// The sum of WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX and WS_MAXIMIZEBOX.
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000UL;
inline constexpr DWORD WS_POPUPWINDOW = 0x80880000UL;
inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x1UL;
inline constexpr DWORD WS_EX_TOPMOST = 0x8UL;
inline constexpr DWORD WS_EX_TRANSPARENT = 0x20UL;
inline constexpr DWORD WS_EX_TOOLWINDOW = 0x80UL;
inline constexpr DWORD WS_EX_WINDOWEDGE = 0x100UL;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x200UL;
inline constexpr DWORD WS_EX_STATICEDGE = 0x20000UL;
inline constexpr DWORD DS_SETFONT = 0x40UL;
inline constexpr DWORD DS_MODALFRAME = 0x80UL;
inline constexpr DWORD DS_CONTROL = 0x400UL;
inline constexpr DWORD DS_CENTER = 0x800UL;
inline constexpr DWORD DS_SHELLFONT = 0x48UL;
// buttons
inline constexpr DWORD BS_PUSHBUTTON = 0x0UL;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x1UL;
inline constexpr DWORD BS_CHECKBOX = 0x2UL;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x3UL;
inline constexpr DWORD BS_RADIOBUTTON = 0x4UL;
inline constexpr DWORD BS_3STATE = 0x5UL;
inline constexpr DWORD BS_AUTO3STATE = 0x6UL;
inline constexpr DWORD BS_GROUPBOX = 0x7UL;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x9UL;
inline constexpr DWORD BS_OWNERDRAW = 0xBUL;
// Button kinds are numbers in the low four bits, not flags. BS_AUTOCHECKBOX, 3, has the bits of
// BS_DEFPUSHBUTTON and BS_CHECKBOX, so compare style & BS_TYPEMASK with the wanted kind.
inline constexpr DWORD BS_TYPEMASK = 0xFUL;
inline constexpr DWORD BS_LEFTTEXT = 0x20UL;
inline constexpr DWORD BS_PUSHLIKE = 0x1000UL;
inline constexpr DWORD BS_MULTILINE = 0x2000UL;
inline constexpr DWORD BS_CENTER = 0x300UL;
// edits
inline constexpr DWORD ES_LEFT = 0x0UL;
inline constexpr DWORD ES_CENTER = 0x1UL;
inline constexpr DWORD ES_RIGHT = 0x2UL;
inline constexpr DWORD ES_MULTILINE = 0x4UL;
inline constexpr DWORD ES_UPPERCASE = 0x8UL;
inline constexpr DWORD ES_PASSWORD = 0x20UL;
inline constexpr DWORD ES_AUTOVSCROLL = 0x40UL;
inline constexpr DWORD ES_AUTOHSCROLL = 0x80UL;
inline constexpr DWORD ES_NOHIDESEL = 0x100UL;
inline constexpr DWORD ES_READONLY = 0x800UL;
inline constexpr DWORD ES_WANTRETURN = 0x1000UL;
inline constexpr DWORD ES_NUMBER = 0x2000UL;
// statics
inline constexpr DWORD SS_LEFT = 0x0UL;
inline constexpr DWORD SS_CENTER = 0x1UL;
inline constexpr DWORD SS_RIGHT = 0x2UL;
inline constexpr DWORD SS_ICON = 0x3UL;
inline constexpr DWORD SS_BLACKFRAME = 0x7UL;
inline constexpr DWORD SS_GRAYFRAME = 0x8UL;
inline constexpr DWORD SS_WHITEFRAME = 0x9UL;
inline constexpr DWORD SS_BITMAP = 0xEUL;
inline constexpr DWORD SS_ETCHEDFRAME = 0x12UL;
inline constexpr DWORD SS_NOTIFY = 0x100UL;
inline constexpr DWORD SS_CENTERIMAGE = 0x200UL;
inline constexpr DWORD SS_SUNKEN = 0x1000UL;
// combo boxes
inline constexpr DWORD CBS_SIMPLE = 0x1UL;
inline constexpr DWORD CBS_DROPDOWN = 0x2UL;
// Has the bits of both CBS_SIMPLE and CBS_DROPDOWN; check the two low bits together to tell the
// three kinds apart.
inline constexpr DWORD CBS_DROPDOWNLIST = 0x3UL;
inline constexpr DWORD CBS_OWNERDRAWFIXED = 0x10UL;
inline constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x20UL;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x40UL;
inline constexpr DWORD CBS_SORT = 0x100UL;
inline constexpr DWORD CBS_HASSTRINGS = 0x200UL;
inline constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x400UL;
// list boxes
inline constexpr DWORD LBS_NOTIFY = 0x1UL;
inline constexpr DWORD LBS_SORT = 0x2UL;
inline constexpr DWORD LBS_MULTIPLESEL = 0x8UL;
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x10UL;
inline constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x20UL;
inline constexpr DWORD LBS_HASSTRINGS = 0x40UL;
inline constexpr DWORD LBS_USETABSTOPS = 0x80UL;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x100UL;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x800UL;
// LBS_NOTIFY and LBS_SORT plus the window styles WS_VSCROLL and WS_BORDER: 0x1 + 0x2 + 0x200000 +
// 0x800000.
inline constexpr DWORD LBS_STANDARD = 0xA00003UL;
// list views
inline constexpr DWORD LVS_ICON = 0x0UL;
inline constexpr DWORD LVS_REPORT = 0x1UL;
inline constexpr DWORD LVS_SMALLICON = 0x2UL;
inline constexpr DWORD LVS_LIST = 0x3UL;
inline constexpr DWORD LVS_SINGLESEL = 0x4UL;
inline constexpr DWORD LVS_SHOWSELALWAYS = 0x8UL;
inline constexpr DWORD LVS_EDITLABELS = 0x200UL;
inline constexpr DWORD LVS_ALIGNLEFT = 0x800UL;
inline constexpr DWORD LVS_NOSORTHEADER = 0x8000UL;
// Extended list-view styles are set by the list view's own message, not through the window's
// WS_EX_ styles. The numbers overlap the LVS_ ones: 0x4 is LVS_EX_CHECKBOXES here and
// LVS_SINGLESEL there.
inline constexpr DWORD LVS_EX_GRIDLINES = 0x1UL;
inline constexpr DWORD LVS_EX_CHECKBOXES = 0x4UL;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x20UL;
inline constexpr DWORD LVS_EX_ONECLICKACTIVATE = 0x40UL;
inline constexpr DWORD LVS_EX_INFOTIP = 0x400UL;
inline constexpr DWORD LVS_EX_DOUBLEBUFFER = 0x10000UL;
// up-down controls
inline constexpr DWORD UDS_WRAP = 0x1UL;
inline constexpr DWORD UDS_SETBUDDYINT = 0x2UL;
inline constexpr DWORD UDS_ALIGNRIGHT = 0x4UL;
inline constexpr DWORD UDS_ALIGNLEFT = 0x8UL;
// Takes the preceding window in z-order as buddy, so in a dialog template the up-down must come
// directly after its edit.
inline constexpr DWORD UDS_AUTOBUDDY = 0x10UL;
inline constexpr DWORD UDS_ARROWKEYS = 0x20UL;
inline constexpr DWORD UDS_HORZ = 0x40UL;
inline constexpr DWORD UDS_NOTHOUSANDS = 0x80UL;
// scroll bars
inline constexpr DWORD SBS_HORZ = 0x0UL;
inline constexpr DWORD SBS_VERT = 0x1UL;

// Window classes of the common controls, as dialog templates name them.
#define WC_BUTTON L"Button"
#define WC_EDIT L"Edit"
#define WC_STATIC L"Static"
#define WC_COMBOBOX L"ComboBox"
#define WC_LISTBOX L"ListBox"
#define WC_SCROLLBAR L"ScrollBar"
#define WC_LISTVIEW L"SysListView32"
#define UPDOWN_CLASS L"msctls_updown32"
#define WC_TREEVIEW L"SysTreeView32"
#define WC_COMBOBOXEX L"ComboBoxEx32"
#define TOOLTIPS_CLASS L"tooltips_class32"

// CreateWindow's default position and size (a window made with it starts as an empty rectangle at 0, 0).
inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// ShowWindow, SetWindowPos, GetWindow, scroll bars.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_SHOWNA = 8;
// Most of these flags switch something off, so passing 0 moves, resizes, restacks and activates
// the window. A pure move needs SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE, 0x15.
inline constexpr UINT SWP_NOSIZE = 0x1;
inline constexpr UINT SWP_NOMOVE = 0x2;
inline constexpr UINT SWP_NOZORDER = 0x4;
inline constexpr UINT SWP_NOREDRAW = 0x8;
inline constexpr UINT SWP_NOACTIVATE = 0x10;
inline constexpr UINT SWP_FRAMECHANGED = 0x20;
inline constexpr UINT SWP_SHOWWINDOW = 0x40;
inline constexpr UINT SWP_HIDEWINDOW = 0x80;
inline constexpr UINT GW_HWNDFIRST = 0;
inline constexpr UINT GW_HWNDLAST = 1;
inline constexpr UINT GW_HWNDNEXT = 2;
inline constexpr UINT GW_HWNDPREV = 3;
inline constexpr UINT GW_OWNER = 4;
inline constexpr UINT GW_CHILD = 5;
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;
inline constexpr UINT SB_LINEUP = 0;
inline constexpr UINT SB_LINELEFT = 0;
inline constexpr UINT SB_LINEDOWN = 1;
inline constexpr UINT SB_LINERIGHT = 1;
inline constexpr UINT SB_PAGEUP = 2;
inline constexpr UINT SB_PAGELEFT = 2;
inline constexpr UINT SB_PAGEDOWN = 3;
inline constexpr UINT SB_PAGERIGHT = 3;
inline constexpr UINT SB_THUMBPOSITION = 4;
// The position that comes with the message has just 16 bits. For ranges above 65535 read nTrackPos
// through SIF_TRACKPOS instead.
inline constexpr UINT SB_THUMBTRACK = 5;
inline constexpr UINT SB_TOP = 6;
inline constexpr UINT SB_LEFT = 6;
inline constexpr UINT SB_BOTTOM = 7;
inline constexpr UINT SB_RIGHT = 7;
inline constexpr UINT SB_ENDSCROLL = 8;
inline constexpr UINT SIF_RANGE = 0x1;
inline constexpr UINT SIF_PAGE = 0x2;
inline constexpr UINT SIF_POS = 0x4;
inline constexpr UINT SIF_DISABLENOSCROLL = 0x8;
inline constexpr UINT SIF_TRACKPOS = 0x10;
// Range, page, position and track position: 0x1 + 0x2 + 0x4 + 0x10. SIF_DISABLENOSCROLL is left
// out, since it changes behaviour rather than selecting a field.
inline constexpr UINT SIF_ALL = 0x17;
inline constexpr UINT SIZE_RESTORED = 0;
inline constexpr UINT SIZE_MINIMIZED = 1;
inline constexpr UINT SIZE_MAXIMIZED = 2;

// Button check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

// Combo and list box results.
inline constexpr int CB_ERR = -1;
inline constexpr int CB_ERRSPACE = -2;
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;

// List-view values.
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr UINT LVIS_FOCUSED = 0x1;
inline constexpr UINT LVIS_SELECTED = 0x2;
inline constexpr UINT LVIS_CUT = 0x4;
inline constexpr UINT LVIS_DROPHILITED = 0x8;
inline constexpr UINT LVNI_ALL = 0x0;
inline constexpr UINT LVNI_FOCUSED = 0x1;
inline constexpr UINT LVNI_SELECTED = 0x2;
inline constexpr UINT LVIF_TEXT = 0x1;
inline constexpr UINT LVIF_STATE = 0x8;

// Tree-view values.
inline constexpr UINT TVIS_SELECTED = 0x2;
inline constexpr UINT TVIS_DROPHILITED = 0x8;
inline constexpr UINT TVIS_BOLD = 0x10;
inline constexpr UINT TVIS_EXPANDED = 0x20;
inline constexpr UINT TVE_COLLAPSE = 0x1;
inline constexpr UINT TVE_EXPAND = 0x2;
// Both bits of TVE_COLLAPSE and TVE_EXPAND, so compare the action for equality instead of testing
// a bit.
inline constexpr UINT TVE_TOGGLE = 0x3;
inline constexpr UINT TVC_UNKNOWN = 0x0;
inline constexpr UINT TVC_BYMOUSE = 0x1;
inline constexpr UINT TVIF_TEXT = 0x1;
inline constexpr UINT TVIF_STATE = 0x8;
inline constexpr UINT TVIF_HANDLE = 0x10;
inline constexpr UINT TVIF_PARAM = 0x4;
inline constexpr DWORD TVS_HASBUTTONS = 0x1;
inline constexpr DWORD TVS_HASLINES = 0x2;
inline constexpr DWORD TVS_LINESATROOT = 0x4;
inline constexpr DWORD TVS_SHOWSELALWAYS = 0x20;

// Keys and mouse flags.
inline constexpr UINT VK_LBUTTON = 0x01;
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
// VK_PRIOR is Page Up and VK_NEXT is Page Down. Letter and digit keys need no constants, as their
// codes equal the characters 'A' to 'Z' and '0' to '9'.
inline constexpr UINT VK_PRIOR = 0x21;
inline constexpr UINT VK_NEXT = 0x22;
inline constexpr UINT VK_END = 0x23;
inline constexpr UINT VK_HOME = 0x24;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_ADD = 0x6B;
inline constexpr UINT VK_F2 = 0x71;
// Button and modifier bits in the low word of wParam of mouse messages; several can be set at
// once.
inline constexpr UINT MK_LBUTTON = 0x1;
inline constexpr UINT MK_RBUTTON = 0x2;
inline constexpr UINT MK_SHIFT = 0x4;
inline constexpr UINT MK_CONTROL = 0x8;
inline constexpr UINT DLGC_WANTARROWS = 0x1;
inline constexpr UINT DLGC_WANTTAB = 0x2;
// Answer to WM_GETDLGCODE. A control that does not claim a key this way loses Tab, arrows, Enter
// and Escape to the dialog's own navigation.
inline constexpr UINT DLGC_WANTALLKEYS = 0x4;
inline constexpr UINT DLGC_WANTCHARS = 0x80;

// Background modes and system colours and metrics.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
// An index to look up, not a colour value. As a window class background it is passed plus one,
// cast to HBRUSH, so that index 0 differs from no brush.
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_HIGHLIGHT = 13;
inline constexpr int COLOR_HIGHLIGHTTEXT = 14;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_3DFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_3DSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DHIGHLIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int COLOR_INFOTEXT = 23;
inline constexpr int COLOR_INFOBK = 24;
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXVSCROLL = 2;
inline constexpr int SM_CYHSCROLL = 3;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
// Width of the arrow button on a horizontal bar. The thickness of a vertical bar is SM_CXVSCROLL,
// and that of a horizontal one SM_CYHSCROLL.
inline constexpr int SM_CXHSCROLL = 21;
inline constexpr int SM_CYVSCROLL = 20;
inline constexpr int SM_CXEDGE = 45;
inline constexpr int SM_CYEDGE = 46;
