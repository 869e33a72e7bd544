// Printing: the print dialog, the print information record, and the local time of page footers.
// The print dialog cancels unless a test has armed a printer (host/win/user.h armPrinter); then it
// answers OK once and hands out a printer DC, a recording DC with the armed device capabilities.
#pragma once

#include <ctime>

#include "win/cstring.h"
#include "win/dialog.h"
#include "win/gdi.h"

inline constexpr DWORD PD_ALLPAGES = 0x0, PD_SELECTION = 0x1, PD_PAGENUMS = 0x2, PD_NOSELECTION = 0x4,
                       PD_NOPAGENUMS = 0x8, PD_COLLATE = 0x10, PD_PRINTTOFILE = 0x20, PD_PRINTSETUP = 0x40,
                       PD_RETURNDC = 0x100, PD_USEDEVMODECOPIES = 0x40000, PD_HIDEPRINTTOFILE = 0x100000;

class CPrintDialog : public CObject {
public:
    explicit CPrintDialog(BOOL printSetupOnly,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                        PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* parent = nullptr);
    ~CPrintDialog() override;
    // IDOK when a printer is armed (it is then used up), else IDCANCEL. Recorded in the transcript.
    virtual INT_PTR DoModal();
    // The printer DC of the last OK, which the caller takes over (and deletes with DeleteDC); null before.
    HDC GetPrinterDC() const;
    BOOL PrintSetupOnly() const { return m_setupOnly; }
    DWORD Flags() const { return m_flags; }

private:
    BOOL m_setupOnly;
    DWORD m_flags;
    CWnd* m_parent;
    mutable HDC m_dc = nullptr;
};

// What a print job knows about its pages.
class CPrintInfo {
public:
    CPrintInfo() = default;
    void SetMinPage(UINT page) { m_minPage = page; }
    void SetMaxPage(UINT page) { m_maxPage = page; }
    UINT GetMinPage() const { return m_minPage; }
    UINT GetMaxPage() const { return m_maxPage; }
    UINT GetFromPage() const { return m_minPage; }
    UINT GetToPage() const { return m_maxPage; }

    UINT m_nCurPage = 1;
    CRect m_rectDraw;
    BOOL m_bContinuePrinting = TRUE;
    BOOL m_bPreview = FALSE;
    BOOL m_bDirect = FALSE;

private:
    UINT m_minPage = 1, m_maxPage = 0xFFFF;
};

// The current local date and time: the clock's, or the one a test set (host/win/user.h setLocalTime).
std::tm AfxLocalTimeNow();
// The local date and time as wcsftime formats it ("%c": "Thu Dec 31 12:00:00 2026").
CString AfxFormatLocalTime(const wchar_t* format);
