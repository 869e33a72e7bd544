// MFC exceptions and the allocation check of the collections.
#include <cwchar>

#include "user.h"
#include "window_table.h"

// Supplies the fallback of the MFC exceptions: no message of its own, so ReportError shows a
// general text unless a derived class provides one.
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
    // The armed failure is cleared as it is read, so it fails one allocation only. Exactly
    // 2147483648 bytes still pass; one more throws.
    if (std::exchange(host::win::armedFailures().nextAllocation, false) || bytes > kLargest) AfxThrowMemoryException();
}
