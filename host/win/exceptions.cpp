// MFC exceptions and the allocation check of the collections.
#include <cwchar>

#include "user.h"

namespace host::win {
namespace {

bool& allocationArmed() {
    static bool armed = false;
    return armed;
}

void resetExceptions() { allocationArmed() = false; }

testing::ResetRegistration registration{32, "win-exceptions", &resetExceptions};

} // namespace

void failNextAllocation() { allocationArmed() = true; }

} // namespace host::win

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext) const {
    if (helpContext) *helpContext = 0;
    if (buffer && maxChars > 0) buffer[0] = L'\0';
    return FALSE;
}

int CException::ReportError(UINT type, UINT) const {
    wchar_t text[512];
    if (!GetErrorMessage(text, 512)) std::wcscpy(text, L"An unexpected error occurred.");
    return AfxMessageBox(text, type);
}

void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowResourceException() { throw new CResourceException; }

void AfxCheckAllocation(std::size_t bytes) {
    constexpr std::size_t kLargest = std::size_t{1} << 31;
    if (std::exchange(host::win::allocationArmed(), false) || bytes > kLargest) AfxThrowMemoryException();
}
