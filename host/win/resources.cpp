// Resource registry keyed by (module, type, id), and the module states that choose the current module.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "testing.h"
#include "win.h"

namespace {

// Fixed handles of the two modules: the host application and the plug-in module.
struct ModuleTag {};
// Only the addresses of these objects matter: they are distinct and not null, which makes them
// usable as module handles.
ModuleTag appTag, pluginTag;
HINSTANCE appInstance() { return reinterpret_cast<HINSTANCE>(&appTag); }
HINSTANCE pluginInstance() { return reinterpret_cast<HINSTANCE>(&pluginTag); }

struct Bitmap {
    int width, height;
};

// The module is part of each key, so both modules may use the same id for different resources.
struct Registry {
    std::map<std::pair<HINSTANCE, int>, win::DialogTemplate> dialogs;
    std::map<std::pair<HINSTANCE, int>, Bitmap> bitmaps;
    std::map<std::pair<HINSTANCE, int>, std::wstring> strings;
};

// Built on first use, so resources can be registered from static initialisers in other source
// files whatever their order.
Registry& registry() {
    static Registry r;
    return r;
}

AFX_MODULE_STATE& appState() {
    static AFX_MODULE_STATE s{appInstance(), appInstance(), L"miru"};
    return s;
}

AFX_MODULE_STATE& pluginState() {
    static AFX_MODULE_STATE s{pluginInstance(), pluginInstance(), L"miru"};
    return s;
}

// Returns a reference to the pointer, so that callers can switch modules by assigning to it.
AFX_MODULE_STATE*& current() {
    static AFX_MODULE_STATE* c = &appState();
    return c;
}

// Looks in the current module's resources first. If only another module has the id, it reports a
// violation but still returns that entry, so the caller carries on: a dialog of the plug-in asked
// for while the application is current is found and reported. An id that no module has gives null
// without a report.
template <class Map>
auto lookup(Map& map, int id, const char* what) -> decltype(&map.begin()->second) {
    HINSTANCE scope = AfxGetResourceHandle();
    if (auto it = map.find({scope, id}); it != map.end()) return &it->second;
    for (auto& [key, value] : map)
        if (key.second == id) {
            host::testing::violation(std::string("win: ") + what + " " + std::to_string(id) +
                                     " used outside its module's resource scope");
            return &value;
        }
    return nullptr;
}

} // namespace

namespace win {

bool RegisterDialogTemplate(HINSTANCE module, const DialogTemplate& dialog) {
    std::set<int> ids;
    // Control ids must be unique within a dialog, except IDC_STATIC, which labels share. A
    // repeated id refuses the whole template and stores nothing.
    for (const auto& c : dialog.controls)
        if (c.id != IDC_STATIC && !ids.insert(c.id).second) return false;
    // emplace does not overwrite: a second template with the same module and id returns false and
    // the first one stays.
    return registry().dialogs.emplace(std::make_pair(module, dialog.id), dialog).second;
}

bool RegisterBitmap(HINSTANCE module, int id, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    return registry().bitmaps.emplace(std::make_pair(module, id), Bitmap{width, height}).second;
}

bool RegisterString(HINSTANCE module, int id, const std::wstring& text) {
    return registry().strings.emplace(std::make_pair(module, id), text).second;
}

const DialogTemplate* FindDialogTemplate(int id) { return lookup(registry().dialogs, id, "dialog"); }

// Asks about exactly this module. Unlike lookup, it neither falls back to other modules nor
// reports a violation.
bool HasResource(HINSTANCE module, ResourceType type, int id) {
    auto key = std::make_pair(module, id);
    switch (type) {
    case ResourceType::Dialog: return registry().dialogs.count(key) > 0;
    case ResourceType::Bitmap: return registry().bitmaps.count(key) > 0;
    case ResourceType::String: return registry().strings.count(key) > 0;
    }
    return false;
}

// width and height are written only when the bitmap is found.
bool bitmapSize(int id, int& width, int& height) {
    if (const Bitmap* b = lookup(registry().bitmaps, id, "bitmap")) {
        width = b->width;
        height = b->height;
        return true;
    }
    return false;
}

} // namespace win

AFX_MODULE_STATE* AfxGetStaticModuleState() { return &pluginState(); }
AFX_MODULE_STATE* AfxGetAppModuleState() { return &appState(); }
AFX_MODULE_STATE* AfxGetModuleState() { return current(); }
// The handle belongs to the current module state, so switching the state also switches where
// lookup searches first.
HINSTANCE AfxGetResourceHandle() { return current()->m_hCurrentResourceHandle; }
void AfxSetResourceHandle(HINSTANCE resources) { current()->m_hCurrentResourceHandle = resources; }
HINSTANCE AfxGetInstanceHandle() { return current()->m_hCurrentInstanceHandle; }

// Remembers the state being left and the resource handle of the state being entered, then
// switches. With a null state nothing is switched and there is no handle to put back.
AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state)
    : m_previous(current()), m_previousResources(state ? state->m_hCurrentResourceHandle : nullptr) {
    if (state) current() = state;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
    // Must run before the switch below, while the entered state is still current; afterwards the
    // handle would land in the previous state. It undoes any AfxSetResourceHandle made on the
    // entered state. Nested objects have to end in reverse order, as scopes do.
    if (m_previousResources) current()->m_hCurrentResourceHandle = m_previousResources;
    current() = m_previous;
}

namespace host::win {
// The dialog templates that the plug-in module registered, in ascending id.
std::vector<const ::win::DialogTemplate*> moduleDialogTemplates() {
    std::vector<const ::win::DialogTemplate*> out;
    for (const auto& [key, dialog] : registry().dialogs)
        if (key.first == pluginInstance()) out.push_back(&dialog);
    std::sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    return out;
}

// Back to the host application's resources; the registered resources stay (they are process statics).
void resetModuleStates() {
    appState().m_hCurrentResourceHandle = appInstance();
    pluginState().m_hCurrentResourceHandle = pluginInstance();
    current() = &appState();
}
} // namespace host::win

BOOL CString::LoadString(UINT id) {
    // The text is replaced only when the string is found; on failure the CString keeps what it
    // held.
    if (const std::wstring* s = lookup(registry().strings, static_cast<int>(id), "string")) {
        *this = *s;
        return TRUE;
    }
    return FALSE;
}
