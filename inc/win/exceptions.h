// MFC exceptions as the window system throws them: by pointer (`throw new CMemoryException`), caught by
// pointer and released with Delete().
#pragma once

#include <cstddef>

#include "win/cstring.h"
#include "win/object.h"

class CException : public CObject {
public:
    // Deletes the exception object (the catcher owns it).
    void Delete() { delete this; }
    // The message for the user into buffer (at most maxChars with the terminating NUL); FALSE when none.
    virtual BOOL GetErrorMessage(LPTSTR buffer, UINT maxChars, UINT* helpContext = nullptr) const;
    // Shows the message in a message box (recorded like every box) and returns the box's answer.
    virtual int ReportError(UINT type = MB_OK, UINT messageId = 0) const;
};

class CMemoryException : public CException {};
class CResourceException : public CException {};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();

// Called by the containers before they grow: throws CMemoryException when a test has armed an allocation
// failure (host/win/user.h), or when the block would exceed what any grid could need (2^31 bytes).
void AfxCheckAllocation(std::size_t bytes);
