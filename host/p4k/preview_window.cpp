// Preview windows: creation, destruction and which one is current.
#include "p4k/drawing.h"
#include "scene.h"

#include "testing.h"
#include "win/picture.h"
#include "win/wnd.h"

#include <cstdio>
#include <string>

namespace {

constexpr DWORD kPreviewStyle = 0x5001004E;  // WS_CHILD | WS_VISIBLE | WS_TABSTOP and the preview's class bits
constexpr UINT kPreviewId = 3028;

using host::p4k::detail::log;
using host::p4k::detail::state;

// The preview slot of a preview object, or null.
host::p4k::detail::PreviewSlot* slotOf(const CWnd* window, std::size_t* index) {
    auto& slots = state().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (window != nullptr && slots[i].window == window) {
            *index = i;
            return &slots[i];
        }
    }
    return nullptr;
}

// The object CreateWindowPreview hands out: a plain window that, once its window is created, becomes the
// current preview.
class PreviewWindow : public CWnd {
public:
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                CCreateContext* context = nullptr) override {
        checkCreate(className, windowName, style, id);
        const BOOL created = CWnd::Create(className, windowName, style, rect, parent, id, context);
        if (created) becameWindow(this);
        return created;
    }

private:
    // The host's preview is a control of the editor: no class or title, the child style with the preview's
    // class bits, and the preview's control id. Anything else is recorded as a violation.
    static void checkCreate(LPCTSTR className, LPCTSTR windowName, DWORD style, UINT id) {
        char args[64];
        std::snprintf(args, sizeof args, "style 0x%08lX, id %u", static_cast<unsigned long>(style), id);
        if (host::testing::callLogOn()) log("PreviewWindow::Create", args);
        if ((className && *className) || (windowName && *windowName))
            host::testing::violation("libP4K preview window created with a class or a title");
        if (style != kPreviewStyle || id != kPreviewId)
            host::testing::violation(std::string("libP4K preview window created as ") + args +
                                     " (a preview is style 0x5001004E, id 3028)");
    }

    static void becameWindow(CWnd* window) {
        std::size_t index = 0;
        host::p4k::detail::PreviewSlot* slot = slotOf(window, &index);
        if (slot == nullptr) return;
        slot->hwnd = window->GetSafeHwnd();
        state().previews[index].windowed = true;
        state().current = index;
    }
};

// A live preview window's picture shows its view's drawing.
std::vector<std::string> previewContent(HWND window, int width, int height) {
    auto& s = state();
    for (std::size_t i = 0; i < s.slots.size(); ++i)
        if (window != nullptr && s.slots[i].window != nullptr && s.slots[i].hwnd == window)
            return host::p4k::detail::previewLog(s.previews[i], width, height);
    return {};
}

const bool contentRegistered = (host::win::setPictureContent(&previewContent), true);

} // namespace

namespace libP4K {

CWnd* CreateWindowPreview() {
    auto& s = state();
    CWnd* window = new PreviewWindow();
    s.slots.push_back({window, nullptr});
    s.previews.push_back(host::p4k::detail::namedView("preview-" + std::to_string(s.previews.size() + 1)));
    if (host::testing::callLogOn()) log("CreateWindowPreview");
    return window;
}

void DestroyWindowPreview(CWnd* preview) {
    if (preview == nullptr) {
        if (host::testing::callLogOn()) log("DestroyWindowPreview", "null");
        return;
    }
    std::size_t index = 0;
    host::p4k::detail::PreviewSlot* slot = slotOf(preview, &index);
    if (slot == nullptr) {
        if (host::testing::callLogOn()) log("DestroyWindowPreview", "unknown");
        host::testing::violation("libP4K::DestroyWindowPreview of an object that is not a live preview");
        return;
    }
    auto& s = state();
    host::p4k::View& view = s.previews[index];
    if (host::testing::callLogOn()) log("DestroyWindowPreview", view.name);
    if (view.batchOpen)
        host::testing::violation("libP4K::DestroyWindowPreview with an open EditBgn/EditEnd batch");
    view.destroyed = true;
    if (s.current == index) s.current.reset();
    slot->window = nullptr;
    if (preview->GetSafeHwnd() != nullptr) preview->DestroyWindow();
    delete preview;
}

void SetCurrentApplication(HWND preview) {
    auto& s = state();
    s.current.reset();
    for (std::size_t i = 0; i < s.slots.size(); ++i) {
        const CWnd* window = s.slots[i].window;
        if (preview != nullptr && window != nullptr && window->GetSafeHwnd() == preview) s.current = i;
    }
    std::string name = preview == nullptr ? "null" : "unknown";
    if (s.current) name = s.previews[*s.current].name;
    if (host::testing::callLogOn()) log("SetCurrentApplication", name);
}

} // namespace libP4K
