// CTreeCtrl: items with texts, states and data; the caret moves only by SelectItem or a user's pick.
#include <algorithm>

#include "window_table.h"

using host::win::find;
using host::win::Kind;
using host::win::TreeNode;
using host::win::Window;

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// Gives null for a window that is gone or is not a tree. The methods below turn that into FALSE,
// zero or null, so they can be called on a control that was never created.
Window* tree(const CTreeCtrl* c) {
    Window* w = find(c->m_hWnd);
    return w && w->kind == Kind::Tree ? w : nullptr;
}

// Accepts a null window, so callers can nest it around tree() and test one result. The pointer
// must not be used once the item is deleted.
TreeNode* node(Window* w, HTREEITEM item) {
    if (!w) return nullptr;
    auto it = w->nodes.find(item);
    return it == w->nodes.end() ? nullptr : &it->second;
}

// A null parent means the top level. The result is the window's own list, so edits through it
// change the tree; null means the parent does not exist.
std::vector<HTREEITEM>* siblingsOf(Window& w, HTREEITEM parent) {
    if (!parent) return &w.roots;
    TreeNode* p = node(&w, parent);
    return p ? &p->children : nullptr;
}

// One counter serves all trees: the first handle is 0x110, the next 0x120. It never goes back, so
// the handle of a deleted item is not given to a new one.
HTREEITEM newItem() {
    static std::uintptr_t next = 0x100;
    next += 0x10;
    return reinterpret_cast<HTREEITEM>(next);
}

// Erases the whole branch, children before their parent. It does not take the item out of its
// parent's child list; DeleteItem does that beforehand.
void removeTree(Window& w, HTREEITEM item) {
    TreeNode* n = node(&w, item);
    if (!n) return;
    std::vector<HTREEITEM> children = n->children;
    for (HTREEITEM c : children) removeTree(w, c);
    // The caret may sit anywhere in the branch, so each level checks it. It is cleared without a
    // notification.
    if (w.caret == item) w.caret = nullptr;
    w.nodes.erase(item);
}

} // namespace

namespace host::win {

// Moves the caret as SelectItem or a user's pick does: TVN_SELCHANGING (which may refuse), then the
// states, then TVN_SELCHANGED.
bool moveTreeCaret(HWND h, HTREEITEM item, UINT action) {
    Window* w = find(h);
    // A null item is allowed and clears the selection; an unknown one is refused.
    if (!w || (item && !node(w, item))) return false;
    HTREEITEM old = w->caret;
    // Choosing the current item again counts as success but sends no notification.
    if (old == item) return true;
    NMTREEVIEW nm{};
    nm.action = action;
    nm.itemOld.hItem = old;
    nm.itemNew.hItem = item;
    nm.hdr.code = TVN_SELCHANGING;
    if (notifyParent(h, nm.hdr) != 0) return false;
    // The parent's handler may have destroyed the window or deleted items, so the window and both
    // nodes are looked up afresh.
    w = find(h);
    if (!w) return true;
    if (TreeNode* o = node(w, old)) o->state &= ~TVIS_SELECTED;
    if (TreeNode* n = node(w, item)) n->state |= TVIS_SELECTED;
    // If the handler deleted the target, the caret ends up empty rather than on a dead handle.
    w->caret = node(w, item) ? item : nullptr;
    nm.hdr.code = TVN_SELCHANGED;
    notifyParent(h, nm.hdr);
    return true;
}

// Depth-first: the first item with that text, or the item at "#index".
HTREEITEM findTreeItem(HWND h, const std::wstring& text) {
    Window* w = find(h);
    if (!w) return nullptr;
    std::vector<HTREEITEM> order;
    // Pushed in reverse so the first root is on top of the stack; the children below likewise.
    // Roots A and B, with A1 and A2 under A, come out as A, A1, A2, B, so "#2" is A2.
    std::vector<HTREEITEM> stack(w->roots.rbegin(), w->roots.rend());
    while (!stack.empty()) {
        HTREEITEM i = stack.back();
        stack.pop_back();
        order.push_back(i);
        if (TreeNode* n = node(w, i)) stack.insert(stack.end(), n->children.rbegin(), n->children.rend());
    }
    // A "#" followed by digits alone is taken as an index, even if an item has that very text. A
    // lone "#" is searched for as text.
    if (text.size() > 1 && text[0] == L'#' && std::all_of(text.begin() + 1, text.end(), ::iswdigit)) {
        std::size_t index = std::stoul(text.substr(1));
        return index < order.size() ? order[index] : nullptr;
    }
    for (HTREEITEM i : order)
        if (node(w, i)->text == text) return i;
    return nullptr;
}

} // namespace host::win

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, WC_TREEVIEW, L"", style, rect, parent, id, nullptr);
}

// Adds the item to its sibling list and to the node map; the two must agree, since other methods
// look up listed handles without a null test. An unknown parent gives null and changes nothing.
HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
    Window* w = tree(this);
    if (!w) return nullptr;
    // Top-level items store a null parent, which siblingsOf expects and GetParentItem returns.
    if (parent == TVI_ROOT) parent = nullptr;
    std::vector<HTREEITEM>* siblings = siblingsOf(*w, parent);
    if (!siblings) return nullptr;
    HTREEITEM item = newItem();
    TreeNode n;
    n.text = text ? text : L"";
    n.parent = parent;
    auto pos = siblings->end();
    if (after == TVI_FIRST) {
        pos = siblings->begin();
    } else if (after == TVI_SORT) {
        // Goes before the first sibling with a greater text: b between a and c, and an equal text
        // after its equals. This keeps a list sorted but does not sort one that is not.
        pos = std::find_if(siblings->begin(), siblings->end(),
                           [&](HTREEITEM s) { return node(w, s)->text > n.text; });
    } else if (after != TVI_LAST) {
        // An unknown sibling leaves the position at the end.
        auto it = std::find(siblings->begin(), siblings->end(), after);
        if (it != siblings->end()) pos = it + 1;
    }
    siblings->insert(pos, item);
    w->nodes.emplace(item, std::move(n));
    return item;
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    Window* w = tree(this);
    if (item == TVI_ROOT) return DeleteAllItems();
    TreeNode* n = node(w, item);
    if (!n) return FALSE;
    // Unlinked first, because n, which holds the parent, is gone after removeTree.
    if (std::vector<HTREEITEM>* siblings = siblingsOf(*w, n->parent))
        siblings->erase(std::remove(siblings->begin(), siblings->end(), item), siblings->end());
    removeTree(*w, item);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    Window* w = tree(this);
    if (!w) return FALSE;
    w->nodes.clear();
    w->roots.clear();
    w->caret = nullptr;
    return TRUE;
}

UINT CTreeCtrl::GetCount() const {
    Window* w = tree(this);
    return w ? static_cast<UINT>(w->nodes.size()) : 0;
}

// Changes only the state bit and notifies nobody. A code other than these three changes nothing
// yet returns TRUE.
BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    TreeNode* n = node(tree(this), item);
    if (!n) return FALSE;
    if (code == TVE_EXPAND)
        n->state |= TVIS_EXPANDED;
    else if (code == TVE_COLLAPSE)
        n->state &= ~TVIS_EXPANDED;
    else if (code == TVE_TOGGLE)
        n->state ^= TVIS_EXPANDED;
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
    TreeNode* n = node(tree(this), item);
    return n ? CString(n->text) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
    TreeNode* n = node(tree(this), item);
    if (!n) return FALSE;
    n->text = text ? text : L"";
    return TRUE;
}

// Bits outside the mask stay: state 0x22 with mask 0x20 and new state 0 becomes 0x02. Setting
// TVIS_SELECTED here does not move the caret.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
    TreeNode* n = node(tree(this), item);
    if (!n) return FALSE;
    n->state = (n->state & ~mask) | (state & mask);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    TreeNode* n = node(tree(this), item);
    return n ? (n->state & mask) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    TreeNode* n = node(tree(this), item);
    if (!n) return FALSE;
    n->data = data;
    return TRUE;
}

// Zero means either that the item is unknown or that its data is zero.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    TreeNode* n = node(tree(this), item);
    return n ? n->data : 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    Window* w = tree(this);
    return w ? w->caret : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    return host::win::moveTreeCaret(m_hWnd, item, TVC_UNKNOWN) ? TRUE : FALSE;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    Window* w = tree(this);
    return w && !w->roots.empty() ? w->roots.front() : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    TreeNode* n = node(tree(this), item);
    return n ? n->parent : nullptr;
}

// TVI_ROOT and null both ask for the first top-level item.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    Window* w = tree(this);
    if (!w) return nullptr;
    if (item == TVI_ROOT || !item) return w->roots.empty() ? nullptr : w->roots.front();
    TreeNode* n = node(w, item);
    return n && !n->children.empty() ? n->children.front() : nullptr;
}

namespace {
// The parent of a live item is live too, as deleting it takes the children along, so the sibling
// list is there to be searched. Stepping off either end gives null: index 0 with step -1 is -1.
HTREEITEM sibling(Window* w, HTREEITEM item, int step) {
    TreeNode* n = node(w, item);
    if (!n) return nullptr;
    std::vector<HTREEITEM>* siblings = siblingsOf(*w, n->parent);
    auto it = std::find(siblings->begin(), siblings->end(), item);
    long i = static_cast<long>(it - siblings->begin()) + step;
    return i >= 0 && i < static_cast<long>(siblings->size()) ? (*siblings)[static_cast<std::size_t>(i)] : nullptr;
}
} // namespace

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const { return sibling(tree(this), item, 1); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const { return sibling(tree(this), item, -1); }

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
    TreeNode* n = node(tree(this), item);
    return n && !n->children.empty() ? TRUE : FALSE;
}

// Nothing scrolls; the result only tells whether the item exists.
BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) { return node(tree(this), item) ? TRUE : FALSE; }
