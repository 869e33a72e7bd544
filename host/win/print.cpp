// Printing: the scripted print dialog, recording printer DCs with fixed device capabilities, the print
// job calls of CDC, and the local time of page footers.
#include <map>
#include <optional>

#include "dc_state.h"
#include "user.h"
#include "window_table.h"

namespace host::win {
namespace {

// One printer DC. endPages counts EndPage calls so that a chosen one can fail, and live turns
// false on release while the entry stays in the map.
struct Printer {
    PrinterSetup setup;
    int endPages = 0;
    bool live = true;
};

// armed holds the setup for the next print dialog and is used up by it. nextDc is a number that
// serves as a handle, a key into printers and not a real address. localTime, when set, replaces
// the clock.
struct PrintState {
    std::optional<PrinterSetup> armed;
    std::map<HDC, Printer> printers;
    std::vector<std::string> log;
    std::uintptr_t nextDc = 0x900000;
    std::optional<std::tm> localTime;
};

PrintState& printing() {
    static PrintState s;
    return s;
}

void resetPrinting() { printing() = PrintState{}; }

testing::ResetRegistration registration{34, "win-print", &resetPrinting};

// Gives null both for an unknown DC and for a released one, so callers need a single test for
// either.
Printer* printer(HDC dc) {
    auto& ps = printing().printers;
    auto it = ps.find(dc);
    return it == ps.end() || !it->second.live ? nullptr : &it->second;
}

} // namespace

bool isPrinter(HDC dc) { return printer(dc) != nullptr; }

int printerCaps(HDC dc, int index) {
    const Printer* p = printer(dc);
    if (!p) return 0;
    switch (index) {
    case HORZRES:
    case PHYSICALWIDTH: return p->setup.horzRes;
    case VERTRES:
    case PHYSICALHEIGHT: return p->setup.vertRes;
    case NUMCOLORS: return p->setup.numColors;
    case LOGPIXELSX:
    case LOGPIXELSY: return p->setup.logPixels;
    // Two colours mean a monochrome printer with 1 bit per pixel; any other count reports 24.
    case BITSPIXEL: return p->setup.numColors == 2 ? 1 : 24;
    // Millimetres from pixels, with 25.4 mm to the inch written as 254 / 10 to stay in integers:
    // 4960 pixels at 600 per inch give 209. A zero resolution gives 0 instead of a division by
    // zero.
    case HORZSIZE: return p->setup.logPixels ? p->setup.horzRes * 254 / (p->setup.logPixels * 10) : 0;
    case VERTSIZE: return p->setup.logPixels ? p->setup.vertRes * 254 / (p->setup.logPixels * 10) : 0;
    default: return 0;
    }
}

void recordOnPrinter(HDC dc, const std::string& call) {
    if (printer(dc)) printing().log.push_back(call);
}

void releasePrinter(HDC dc) {
    // The entry is marked and not erased; a second release finds no live printer and does nothing.
    if (Printer* p = printer(dc)) p->live = false;
}

void armPrinter(const PrinterSetup& setup) { printing().armed = setup; }
std::vector<std::string> printerLog() { return printing().log; }
void setLocalTime(const std::tm& time) { printing().localTime = time; }
void clearLocalTime() { printing().localTime.reset(); }

} // namespace host::win

using host::win::printing;

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : m_setupOnly(printSetupOnly), m_flags(flags), m_parent(parent) {}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal() {
    auto& p = printing();
    host::testing::logCall("CPrintDialog.DoModal", std::to_string(m_flags) + "," +
                                                        (m_parent ? host::win::describeWindow(m_parent->m_hWnd) : "null"));
    // Without an armed setup the dialog acts as if the user had cancelled it, and m_dc stays as it
    // was.
    if (!p.armed) {
        host::testing::transcript("print dialog: cancelled (no printer)");
        return IDCANCEL;
    }
    HDC dc = reinterpret_cast<HDC>(p.nextDc);
    p.nextDc += 0x10;
    p.printers[dc] = host::win::Printer{*p.armed, 0, true};
    // Each armPrinter serves one dialog, so the next DoModal cancels unless it is armed again. The
    // setup has to be copied into printers before this.
    p.armed.reset();
    m_dc = dc;
    host::testing::transcript("print dialog: OK");
    return IDOK;
}

HDC CPrintDialog::GetPrinterDC() const { return m_dc; }

// Print jobs on a DC.

int CDC::StartDoc(LPCTSTR docName) {
    DOCINFOW info{};
    info.cbSize = sizeof info;
    info.lpszDocName = docName;
    return StartDoc(&info);
}

int CDC::StartDoc(DOCINFOW* info) {
    // A null info or a null name is recorded as an empty name.
    std::wstring name = info && info->lpszDocName ? info->lpszDocName : L"";
    m_state->record("StartDoc(\"" + host::win::narrow(name) + "\")");
    const host::win::Printer* p = host::win::printer(m_state->printer);
    return p && !p->setup.failStartDoc ? 1 : -1;
}

int CDC::StartPage() {
    m_state->record("StartPage()");
    return host::win::isPrinter(m_state->printer) ? 1 : -1;
}

int CDC::EndPage() {
    m_state->record("EndPage()");
    host::win::Printer* p = host::win::printer(m_state->printer);
    if (!p) return -1;
    ++p->endPages;
    // The count is raised first, so failEndPageAt starts at 1: with 2, the second EndPage on this
    // DC fails and the third succeeds again. Zero never matches.
    return p->setup.failEndPageAt == p->endPages ? -1 : 1;
}

int CDC::EndDoc() {
    m_state->record("EndDoc()");
    return host::win::isPrinter(m_state->printer) ? 1 : -1;
}

int CDC::AbortDoc() {
    m_state->record("AbortDoc()");
    return host::win::isPrinter(m_state->printer) ? 1 : -1;
}

// Local time.

std::tm AfxLocalTimeNow() {
    // A time set through setLocalTime is returned unchanged on each call until it is cleared,
    // which keeps printed footers repeatable.
    if (printing().localTime) return *printing().localTime;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

CString AfxFormatLocalTime(const wchar_t* format) {
    std::tm now = AfxLocalTimeNow();
    wchar_t buffer[256];
    // wcsftime returns 0 when the result does not fit, which gives an empty string, as a null
    // format does. The buffer is not initialised, so only the n characters counted here may be
    // read.
    std::size_t n = format ? std::wcsftime(buffer, 256, format, &now) : 0;
    return CString(buffer, static_cast<int>(n));
}
