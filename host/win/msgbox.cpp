// Message boxes: recorded with caption and text, answered by a queued "box BUTTON" or the default button.
#include <vector>

#include "testing.h"
#include "window_table.h"

namespace {

// Turns a message box call into a log entry, transcript lines and a button id, without waiting for
// a user. The public functions replace null texts and captions, convert narrow strings where
// needed, and pass everything to showBox. That function derives the buttons from the type and
// picks a queued box answer or the default button.
struct Button {
    int id;
    const char* name;
};

// The order counts: showBox uses the position in this list to find the default button. An unlisted
// type gets a single OK, so the list is never empty.
std::vector<Button> buttonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "ok"}, {IDCANCEL, "cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "abort"}, {IDRETRY, "retry"}, {IDIGNORE, "ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "yes"}, {IDNO, "no"}, {IDCANCEL, "cancel"}};
    case MB_YESNO: return {{IDYES, "yes"}, {IDNO, "no"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "retry"}, {IDCANCEL, "cancel"}};
    default: return {{IDOK, "ok"}};
    }
}

int showBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) {
    using namespace host;
    std::string c = host::win::narrow(caption), t = host::win::narrow(text);
    char typeText[16];
    std::snprintf(typeText, sizeof typeText, "0x%X", type);
    testing::logCall("MessageBox", "\"" + c + "\", \"" + t + "\", " + typeText);
    std::vector<Button> buttons = buttonsOf(type);
    // MB_DEFBUTTON3 gives index 2. In a yes/no box, which has two buttons, that is out of range
    // and falls back to 0, the yes button.
    std::size_t def = (type & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : (type & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : 0;
    if (def >= buttons.size()) def = 0;
    // Points into buttons, which must therefore stay unchanged until the function returns.
    const Button* chosen = &buttons[def];
    // The box as the user sees it, then the answer in the session's words.
    testing::transcript("box \"" + c + "\" \"" + t + "\"");
    (void)owner;
    // The answer is looked at before it is taken, so one of another kind stays queued and the box
    // uses its default.
    if (const testing::Answer* a = testing::peekAnswer(); a && a->kind == testing::Answer::Kind::Box) {
        testing::Answer answer = testing::takeAnswer();
        const Button* match = nullptr;
        for (const Button& b : buttons)
            if (answer.text == b.name) match = &b;
        if (match) {
            testing::transcriptAnswer(answer);
            return match->id;
        }
        // An answer naming a button the box lacks is still used up; it is reported, and the
        // default button is returned.
        testing::unusable(answer, "the box \"" + c + "\" \"" + t + "\" has no button " + answer.text);
        testing::transcript("> box " + std::string(chosen->name) + " (default: the box has no button " +
                            answer.text + ")");
        return chosen->id;
    }
    testing::transcript("> box " + std::string(chosen->name) + " (default)");
    return chosen->id;
}

} // namespace

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    return showBox(nullptr, text ? text : L"", AfxGetModuleState()->m_lpszCurrentAppName, type);
}

// A null caption gets a fixed text here, while CWnd::MessageBox falls back to the application
// name.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    return showBox(owner, text ? text : L"", caption ? caption : L"错误", type);
}

int MessageBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) { return MessageBoxW(owner, text, caption, type); }

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    return showBox(owner, host::win::wide(text ? text : ""), host::win::wide(caption ? caption : "错误"), type);
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return showBox(m_hWnd, text ? text : L"", caption ? caption : AfxGetModuleState()->m_lpszCurrentAppName, type);
}
