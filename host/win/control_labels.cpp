// Labels, captions and kinds of controls, as a user reads them off a dialog.
#include "control_labels.h"

#include <algorithm>
#include <optional>

#include "window_table.h"

namespace host::win {
namespace {

// Derives names from geometry: laidControls flattens a template or a live dialog into LaidControl
// records, and controlLabel compares their rectangles to find the text that names one of them.
// Class and style split the controls into backdrops, text statics and inputs, which decides what
// can name, what can stand in the way and what can be named. labelOf, shownTitle and
// transcriptDialogAnswer apply this to live windows, reading the window table afresh on each call.
// Controls are told apart by address, so references passed between the helpers must point into the
// same vector.
constexpr DWORD kStaticTypeMask = 0x1F;
constexpr DWORD kSimpleStatic = 0xB;        // SS_SIMPLE
constexpr DWORD kLeftNoWrapStatic = 0xC;    // SS_LEFTNOWORDWRAP

bool isClass(const LaidControl& c, const wchar_t* name) { return c.className == name; }

// A closed drop-down combo box shows one line: its template height is that of the list as it drops down.
constexpr int kClosedComboHeight = 12;  // dialog units

// Only shrinks. Left at a template height of 80, a box with its top at 10 would span 10..90 and
// count as on one line with a text at 60..68; closed to 12 it spans 10..22 and does not.
void closeDropDown(LaidControl& c, int closedHeight) {
    const bool combo = c.className == WC_COMBOBOX || c.className == WC_COMBOBOXEX;
    if (combo && (c.style & 0x3) != CBS_SIMPLE && c.rect.bottom - c.rect.top > closedHeight)
        c.rect.bottom = c.rect.top + closedHeight;
}

// The low five style bits hold one type value, not flags, so they are compared as a whole. Icons,
// bitmaps and frames fail this test and therefore count as backdrops.
bool isTextStatic(const LaidControl& c) {
    if (!isClass(c, WC_STATIC)) return false;
    const DWORD type = c.style & kStaticTypeMask;
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == kSimpleStatic ||
           type == kLeftNoWrapStatic;
}

bool isGroupBox(const LaidControl& c) {
    return isClass(c, WC_BUTTON) && (c.style & BS_TYPEMASK) == BS_GROUPBOX;
}

// Controls that draw around or behind others and so never stand between a label and its control.
bool isBackdrop(const LaidControl& c) { return isGroupBox(c) || (isClass(c, WC_STATIC) && !isTextStatic(c)); }

} // namespace

std::wstring shownText(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'&') {
            // Consumes both characters of a pair, so "A&&B" reads "A&B", while a single mark
            // vanishes and "&Open" reads "Open".
            if (i + 1 < text.size() && text[i + 1] == L'&') out += L'&', ++i;
            continue;
        }
        // Dropping the carriage return leaves one space, not two, for a CR LF pair.
        if (ch == L'\r') continue;
        out += ch == L'\n' || ch == L'\t' ? L' ' : ch;
    }
    // Blanks include the ideographic space. Blanks and colons are stripped from the end in one
    // loop, so "Width : " becomes "Width"; at the front only blanks go.
    auto blank = [](wchar_t ch) { return ch == L' ' || ch == L'\u3000'; };
    while (!out.empty() && (blank(out.back()) || out.back() == L':' || out.back() == L'\uFF1A')) out.pop_back();
    std::size_t first = 0;
    while (first < out.size() && blank(out[first])) ++first;
    return out.substr(first);
}

namespace {

// "Static" is the text a dialog editor gives a new static or group box; a dialog that keeps it sets the real
// text when it runs (a pane's group box naming the selected member), so it names nothing in a template.
std::wstring cleaned(const std::wstring& text) { return text == L"Static" ? std::wstring() : shownText(text); }

long width(const RECT& r) { return r.right - r.left; }
long height(const RECT& r) { return r.bottom - r.top; }
long middleX(const RECT& r) { return r.left + width(r) / 2; }
long middleY(const RECT& r) { return r.top + height(r) / 2; }

bool sameLine(const RECT& a, const RECT& b) {
    const long am = middleY(a), bm = middleY(b);
    return (am >= b.top && am < b.bottom) || (bm >= a.top && bm < a.bottom);
}

bool overlapsHorizontally(const RECT& a, const RECT& b) { return a.left < b.right && b.left < a.right; }

bool encloses(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Tests the middle of the other control instead of its right edge, so a label that runs slightly
// under its control still counts: a label at 0..50 beside a control starting at 45 has its middle
// at 25.
bool onTheLeft(const RECT& other, const RECT& me) { return sameLine(other, me) && middleX(other) < me.left; }

// The nearest visible control in one direction that is not a backdrop, or null.
template <class Before, class Nearer>
const LaidControl* nearest(const std::vector<LaidControl>& controls, const LaidControl& self, Before before,
                           Nearer nearer) {
    const LaidControl* best = nullptr;
    for (const LaidControl& other : controls) {
        // Hidden controls neither give a label nor block one.
        if (&other == &self || !other.visible || isBackdrop(other) || !before(other.rect, self.rect)) continue;
        if (!best || nearer(other.rect, best->rect)) best = &other;
    }
    return best;
}

// A static text that is the nearest control on the left of another control on its line labels that
// control (and so no control below it).
bool labelsOnItsRight(const std::vector<LaidControl>& controls, const LaidControl& text) {
    // Asks the question from the other side: for each visible input with this text on its left, it
    // runs nearest from that input and checks whether the answer is this very text. An equal
    // string in another control does not count, since addresses are compared.
    auto righter = [](const RECT& a, const RECT& b) { return a.right > b.right; };
    return std::any_of(controls.begin(), controls.end(), [&](const LaidControl& c) {
        return &c != &text && c.visible && !isBackdrop(c) && !isTextStatic(c) && onTheLeft(text.rect, c.rect) &&
               nearest(controls, c, onTheLeft, righter) == &text;
    });
}

// Null, a control that is not a text static and a text that is blank once cleaned all give
// nullopt, so the caller falls through to its next rule.
std::optional<std::wstring> textOf(const LaidControl* c) {
    if (!c || !isTextStatic(*c)) return std::nullopt;
    std::wstring text = cleaned(c->text);
    if (text.empty()) return std::nullopt;
    return text;
}

bool isInput(const LaidControl& c) { return c.visible && !isBackdrop(c) && !isTextStatic(c); }

// The nearest visible text static in one direction, passing over the inputs between; null when none.
template <class Before, class Nearer>
const LaidControl* nearestText(const std::vector<LaidControl>& controls, const LaidControl& self, Before before,
                               Nearer nearer) {
    // Unlike nearest, an input in between does not block the search, so the third edit of a row
    // still reaches the text that starts the row. Blank texts are skipped so that they cannot hide
    // a real one farther away.
    const LaidControl* best = nullptr;
    for (const LaidControl& other : controls) {
        if (&other == &self || !other.visible || !isTextStatic(other) || cleaned(other.text).empty() ||
            !before(other.rect, self.rect))
            continue;
        if (!best || nearer(other.rect, best->rect)) best = &other;
    }
    return best;
}

// The sameLine test is not redundant. A text at 0..20 has its middle, 10, above a control at
// 12..18, yet the control's middle, 15, lies inside the text's range, so the two stand side by
// side.
bool aboveIt(const RECT& other, const RECT& me) {
    return overlapsHorizontally(other, me) && middleY(other) < me.top && !sameLine(other, me);
}

const LaidControl* rowText(const std::vector<LaidControl>& controls, const LaidControl& c) {
    return nearestText(controls, c, onTheLeft, [](const RECT& a, const RECT& b) { return a.right > b.right; });
}
// A text that ends with a colon labels what follows it ("矩形单角钢："); a column heading has none.
bool endsWithColon(const std::wstring& text) {
    // Works on the raw text, because shownText would already have removed the colon this looks
    // for.
    std::wstring t = text;
    while (!t.empty() && (t.back() == L' ' || t.back() == L'\u3000')) t.pop_back();
    return !t.empty() && (t.back() == L':' || t.back() == L'\uFF1A');
}

const LaidControl* columnText(const std::vector<LaidControl>& controls, const LaidControl& c) {
    const LaidControl* heading =
        nearestText(controls, c, aboveIt, [](const RECT& a, const RECT& b) { return a.bottom > b.bottom; });
    // When the nearest text above ends with a colon the answer is null; the search does not go on
    // to a text higher up.
    return heading && !endsWithColon(heading->text) ? heading : nullptr;
}

// A control of a table of like controls ("最大风速(D11) 垂直荷载R"): its row's text on the left and its
// column's heading above, when another control of its kind shares the row text on its line and another
// one the heading below it.
std::optional<std::wstring> tableLabel(const std::vector<LaidControl>& controls, const LaidControl& self) {
    // Buttons are left out because check boxes and radios carry their own text; isInput also rules
    // out statics and hidden controls.
    if (!isInput(self) || isClass(self, WC_BUTTON)) return std::nullopt;
    const LaidControl* row = rowText(controls, self);
    const LaidControl* column = columnText(controls, self);
    if (!row || !column) return std::nullopt;
    // Both flags are needed. In a grid with rows R1, R2 and columns C1, C2, the edit at R2/C1
    // shares its row text with the one at R2/C2 and its heading with the one at R1/C1, which gives
    // "R2 C1". A single labelled row sets only rowShared and is no table.
    bool rowShared = false, columnShared = false;
    for (const LaidControl& other : controls) {
        if (&other == &self || !isInput(other) || other.className != self.className) continue;
        rowShared = rowShared || (sameLine(other.rect, self.rect) && rowText(controls, other) == row);
        columnShared = columnShared || (!sameLine(other.rect, self.rect) && columnText(controls, other) == column);
    }
    if (!rowShared || !columnShared) return std::nullopt;
    return cleaned(row->text) + L" " + cleaned(column->text);
}

} // namespace

std::wstring controlLabel(const std::vector<LaidControl>& controls, std::size_t index) {
    if (index >= controls.size()) return {};
    const LaidControl& self = controls[index];
    if (isClass(self, WC_BUTTON) || isClass(self, WC_STATIC)) {
        std::wstring own = cleaned(self.text);
        // A group box or frame stops here even with an empty text. A button or text static without
        // a text goes on, so a button that shows only a picture can still be named by its
        // neighbours.
        if (!own.empty() || isBackdrop(self)) return own;
    }
    // Has to come before the neighbour rules: they would name the first cell by its row text
    // alone, and for later cells they would meet another input on the left.
    if (auto cell = tableLabel(controls, self)) return *cell;
    const RECT& r = self.rect;
    auto righter = [](const RECT& a, const RECT& b) { return a.right > b.right; };
    if (auto text = textOf(nearest(controls, self, onTheLeft, righter))) return *text;
    auto above = [](const RECT& other, const RECT& me) {
        return overlapsHorizontally(other, me) && middleY(other) < me.top && !sameLine(other, me);
    };
    auto lower = [](const RECT& a, const RECT& b) { return a.bottom > b.bottom; };
    const LaidControl* over = nearest(controls, self, above, lower);
    if (over && !labelsOnItsRight(controls, *over))
        if (auto text = textOf(over)) return *text;
    const LaidControl* group = nullptr;
    for (std::size_t j = 0; j < controls.size(); ++j) {
        const LaidControl& g = controls[j];
        if (j == index || !isGroupBox(g) || cleaned(g.text).empty() || !encloses(g.rect, r)) continue;
        // Hidden controls count here too: a single control outside the box is enough for the box
        // to be a real group and not the frame of the dialog.
        const bool framesAll = std::all_of(controls.begin(), controls.end(), [&](const LaidControl& c) {
            return &c == &g || encloses(g.rect, c.rect);
        });
        if (framesAll) continue;
        // The smallest area stands for the innermost box; on equal areas the earlier one stays.
        if (!group || width(g.rect) * height(g.rect) < width(group->rect) * height(group->rect)) group = &g;
    }
    return group ? cleaned(group->text) : std::wstring();
}

std::wstring dialogCaption(const std::wstring& own, const std::vector<LaidControl>& controls) {
    std::wstring caption = cleaned(own);
    if (caption.empty() && !controls.empty() && isGroupBox(controls.front())) caption = cleaned(controls.front().text);
    return caption;
}

bool isPaneStyle(DWORD style) { return !(style & WS_CAPTION) && !(style & DS_MODALFRAME); }

std::string controlKind(const std::wstring& className, DWORD style) {
    if (className == WC_BUTTON) {
        switch (style & BS_TYPEMASK) {
        case BS_GROUPBOX: return "group box";
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return "check box";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return "radio";
        default: return "button";
        }
    }
    if (className == WC_EDIT) return (style & ES_READONLY) ? "read-only edit" : "edit";
    if (className == WC_STATIC) {
        // A temporary control lets the style go through the same isTextStatic test that the label
        // rules use, so kind and label cannot disagree.
        LaidControl c;
        c.className = className;
        c.style = style;
        if (isTextStatic(c)) return "static";
        const DWORD type = style & kStaticTypeMask;
        return type == SS_ICON || type == SS_BITMAP ? "picture" : "frame";
    }
    if (className == WC_COMBOBOX || className == WC_COMBOBOXEX)
        return (style & 0x3) == CBS_DROPDOWNLIST ? "drop-down list" : "combo box";
    if (className == WC_LISTBOX) return "list";
    if (className == WC_LISTVIEW) return "list view";
    if (className == WC_TREEVIEW) return "tree";
    if (className == UPDOWN_CLASS) return "spin";
    if (className == WC_SCROLLBAR) return "scroll bar";
    if (className == L"MFCGridCtrl") return "grid";
    return narrow(className);
}

std::vector<LaidControl> laidControls(const ::win::DialogTemplate& dialog) {
    std::vector<LaidControl> out;
    for (const ::win::DialogControl& c : dialog.controls) {
        LaidControl l;
        l.id = c.id;
        l.className = c.className;
        l.text = c.text;
        l.style = c.style;
        // Turns position and size into edges, the form the geometry helpers compare.
        l.rect = RECT{c.x, c.y, c.x + c.cx, c.y + c.cy};
        l.visible = c.visible;
        closeDropDown(l, kClosedComboHeight);
        out.push_back(std::move(l));
    }
    return out;
}

std::vector<LaidControl> laidControls(HWND dialog) {
    std::vector<LaidControl> out;
    Window* d = find(dialog);
    if (!d) return out;
    for (HWND h : d->children) {
        Window* w = find(h);
        // A child handle with no record in the window table is skipped, so positions in the result
        // can differ from those in children.
        if (!w) continue;
        LaidControl l;
        l.id = w->id;
        l.className = w->className;
        l.text = windowText(h);
        l.style = w->style;
        l.rect = w->rect;
        // Looks at the control's own style bit only, so the labels also work while the dialog
        // itself is not shown.
        l.visible = (w->style & WS_VISIBLE) != 0;
        // A vertical dialog unit is an eighth of the base height, so with baseY 16 the closed
        // height is 12 * 16 / 8 = 24 pixels.
        closeDropDown(l, MulDiv(kClosedComboHeight, d->baseY, 8));
        out.push_back(std::move(l));
    }
    return out;
}

std::wstring labelOf(HWND dialog, int id) {
    // Many statics share this id, so it cannot single out one control.
    if (id == IDC_STATIC) return {};
    const std::vector<LaidControl> controls = laidControls(dialog);
    // With duplicate ids, the first control in child order gives the label.
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].id == id) return controlLabel(controls, i);
    return {};
}

std::string shownTitle(HWND dialog) {
    Window* w = find(dialog);
    if (!w) return "a destroyed window";
    // Style alone is not enough: a modal dialog without a caption bar is still named "dialog".
    const bool pane = w->modeless && isPaneStyle(w->style);
    std::wstring caption;
    // The bar is the pane's parent once it holds the pane, and its owner while the pane is still a popup.
    if (pane)
        if (Window* bar = find(w->parent ? w->parent : w->owner); bar && bar->kind != Kind::Dialog)
            caption = cleaned(windowText(bar->handle));
    // Also reached by a pane whose bar is missing, is itself a dialog or has a blank title.
    if (caption.empty()) caption = dialogCaption(windowText(dialog), laidControls(dialog));
    return std::string(pane ? "pane " : "dialog ") + std::to_string(w->templateId) + " \"" + narrow(caption) + "\"";
}

void transcriptDialogAnswer(HWND dialog, const testing::Answer& answer) {
    using K = testing::Answer::Kind;
    // Only for these kinds is the id looked up as a control; any other answer is written with an
    // empty label.
    const bool namesControl = answer.kind == K::Set || answer.kind == K::Check || answer.kind == K::Choose ||
                              answer.kind == K::Click;
    testing::transcriptAnswer(answer, namesControl ? narrow(labelOf(dialog, answer.id)) : std::string());
}

} // namespace host::win
