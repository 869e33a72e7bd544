// What a user's typing does to an edit control (its default processing of WM_CHAR, WM_KEYDOWN, WM_PASTE
// and the selection messages), and the dialog manager's move to the next tab stop (WM_NEXTDLGCTL).
#include <algorithm>
#include <cwctype>

#include "user.h"
#include "window_table.h"

namespace host::win {
namespace {

int length(const Window& w) { return static_cast<int>(w.text.size()); }

// Replaces the selection with the text and leaves the caret after it; EN_CHANGE when anything changed.
// Refused (nothing changes) on a read-only edit or beyond the text limit.
void replaceSelection(HWND h, Window& w, const std::wstring& insert) {
    if (w.style & ES_READONLY) return;
    int s = std::clamp(std::min(w.selStart, w.selEnd), 0, length(w));
    int e = std::clamp(std::max(w.selStart, w.selEnd), 0, length(w));
    if (s == e && insert.empty()) return;
    if (w.limit && w.text.size() - static_cast<std::size_t>(e - s) + insert.size() > w.limit) return;
    w.text = w.text.substr(0, static_cast<std::size_t>(s)) + insert + w.text.substr(static_cast<std::size_t>(e));
    w.selStart = w.selEnd = s + static_cast<int>(insert.size());
    notifyParent(h, EN_CHANGE);
}

void deleteAround(HWND h, Window& w, bool before) {
    if (w.selStart == w.selEnd) {
        int caret = std::clamp(w.selEnd, 0, length(w));
        if (before ? caret == 0 : caret == length(w)) return;
        w.selStart = before ? caret - 1 : caret;
        w.selEnd = before ? caret : caret + 1;
    }
    replaceSelection(h, w, L"");
}

void typeChar(HWND h, Window& w, wchar_t ch) {
    if (ch == VK_BACK) {
        deleteAround(h, w, true);
        return;
    }
    if (ch < 32 || ch == 127) return;  // Tab, Return, Escape and other control characters
    if ((w.style & ES_NUMBER) && !(ch >= L'0' && ch <= L'9')) return;
    if (w.style & ES_UPPERCASE) ch = static_cast<wchar_t>(std::towupper(ch));
    replaceSelection(h, w, std::wstring(1, ch));
}

void moveCaret(Window& w, UINT key) {
    int s = std::min(w.selStart, w.selEnd), e = std::max(w.selStart, w.selEnd);
    int caret = e;
    switch (key) {
    case VK_LEFT: caret = s == e ? std::max(0, s - 1) : s; break;
    case VK_RIGHT: caret = s == e ? std::min(length(w), e + 1) : e; break;
    case VK_HOME: caret = 0; break;
    case VK_END: caret = length(w); break;
    default: return;
    }
    w.selStart = w.selEnd = caret;
}

} // namespace

void setEditSelection(Window& w, int start, int end) {
    const int n = length(w);
    if (start == -1) {
        w.selStart = w.selEnd = n;
        return;
    }
    if (end == -1) end = n;
    w.selStart = std::clamp(std::min(start, end), 0, n);
    w.selEnd = std::clamp(std::max(start, end), 0, n);
}

bool editDefault(HWND h, Window& w, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR: typeChar(h, w, static_cast<wchar_t>(wParam)); return true;
    case WM_KEYDOWN:
        if (wParam == VK_DELETE)
            deleteAround(h, w, false);
        else
            moveCaret(w, static_cast<UINT>(wParam));
        return true;
    case WM_PASTE: {
        std::wstring text = wide(clipboardText());
        if (!(w.style & ES_MULTILINE)) text = text.substr(0, text.find_first_of(L"\r\n"));
        replaceSelection(h, w, text);
        return true;
    }
    case EM_SETSEL: setEditSelection(w, static_cast<int>(wParam), static_cast<int>(lParam)); return true;
    case EM_GETSEL:
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(w.selStart);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(w.selEnd);
        result = MAKELRESULT(w.selStart, w.selEnd);
        return true;
    default: return false;
    }
}

// wParam 0: the next tab stop after the focus, 1: the previous one (wrapping round); with lParam non-zero,
// wParam is the control to focus.
void dialogNextControl(HWND dialog, WPARAM wParam, LPARAM lParam) {
    if (lParam) {
        HWND target = reinterpret_cast<HWND>(wParam);
        if (Window* t = find(target); t && t->parent == dialog) setFocus(target);
        return;
    }
    std::vector<HWND> stops;
    for (HWND c : get(dialog).children) {
        const Window* w = find(c);
        if (w && (w->style & WS_TABSTOP) && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED)) stops.push_back(c);
    }
    if (stops.empty()) return;
    HWND current = focus();
    while (current && find(current) && find(current)->parent != dialog) current = find(current)->parent;
    auto it = std::find(stops.begin(), stops.end(), current);
    std::size_t n = stops.size();
    std::size_t index = it == stops.end() ? (wParam ? n - 1 : 0)
                        : wParam            ? (static_cast<std::size_t>(it - stops.begin()) + n - 1) % n
                                            : (static_cast<std::size_t>(it - stops.begin()) + 1) % n;
    setFocus(stops[index]);
}

} // namespace host::win
