// The shell that every component manager pane shares.
//
// A component pane lists the listed components of exactly one class, one row each, and ties a row to its
// component only by the hidden last column "KX_ID" (width 0) holding the id text. Its buttons:
// - add opens the kind's editor for a new component; after IDOK the component is listed (AddUnique), the
//   list refilled and the new last row selected;
// - modify (also a double click) opens the editor on the selected component; after IDOK every placed copy
//   is generated anew from the origin points stored on its host nodes and its own "TELO_ANGLE", and only
//   then is the old copy removed, so a copy that cannot be generated stays as it was and is reported in
//   one message "ID:" + groups + "未修改成功！";
// - copy makes a new component from the selected one; delete removes an unplaced component and refuses a
//   placed one;
// - place asks for points in a loop until Esc, each pick cycle inside SwitchLineState and the host's
//   interaction scope, and generates one copy per turn;
// - a click on a row highlights that component's placed copies and switches the others off;
// - close (and, where the kind says so, Esc) asks the pane manager to release itself once the handler
//   has returned.
// The kind gives its static layout (MIRU_PaneLayout) and implements the row texts, the editor call, the
// copy, one pick turn and the regeneration of one copy. Each kind is its own dialog class with its own
// message map, which routes its control ids to the handlers below.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/MIRU_Object.h"
#include "editors/common/MIRU_PaneShell.h"
#include "geo/point.h"
#include "kx.h"
#include "model/MIRU_GJBase.h"
#include "win.h"

// One list column: heading and width in pixels (all centred).
struct MIRU_PaneColumn {
    const wchar_t* heading;
    int width;
};

// What a pane kind tells the shell.
struct MIRU_PaneLayout {
    UINT templateId = 0;
    // The class listed (exactly, unless listDerived); highlighting walks it with its derived classes.
    const KX_RTTI* (*objectClass)() = nullptr;
    // The list holds the class with its derived classes (a pane over several kinds of one family).
    bool listDerived = false;
    int listId = 0;
    int groupBoxId = 0;
    int placeButtonId = 0;
    int closeButtonId = 0;
    // The columns after the placeholder is deleted; the first is the row number, the last the hidden id.
    std::vector<MIRU_PaneColumn> columns;
    int countSubItem = 2; // "个数": the number of placed copies
    // The angle radios 0°, 90°, 180°, 270° and the typed-degrees edit; all 0 for a pane without angle.
    int angleRadioIds[4] = {0, 0, 0, 0};
    int angleEditId = 0;
    // OnSize: the list's height is cy - listHeightMargin; the close button goes to x = int(W * f) and the
    // place button to int(W * f + 80), both to cy - 30 (W the list's width).
    int listHeightMargin = 180;
    double buttonFactor = 0.5;
    // Warnings (caption "警告").
    const wchar_t* deletePlacedText = L"";
    const wchar_t* placeWithoutRowText = L"";
    // Copy without a selected row; most panes say the modify text.
    const wchar_t* copyWithoutRowText = L"请先选中需要修改的行！";
};

// The warnings that every pane shows alike.
inline constexpr const wchar_t* kPaneSelectRowToModify = L"请先选中需要修改的行！";
inline constexpr const wchar_t* kPaneSelectRowToDelete = L"请先选中需要删除的行！";
inline constexpr const wchar_t* kPaneNotModified = L"未修改成功！";
// The prompt of a column's insertion point.
inline constexpr const char* kPanePickInsertionPoint = "请点取插入点或按Esc键结束：";

class MIRU_PaneBase : public MIRU_PaneShell {
public:
    MIRU_PaneBase(const MIRU_PaneLayout& layout, CWnd* parent);
    ~MIRU_PaneBase() override;

    BOOL OnInitDialog() override;
    // Checks the 0° radio (when the pane has one), FillList, UpdateData(FALSE).
    void InitPane() override;
    // Rebuilds the rows from the component manager, in its order.
    void FillList() override;
    void SetClearOnDestroy(bool flag) { SetClearHighlightOnClose(flag ? 1 : 0); }
    // The module's drawing was cleared: what the pane highlighted is switched off at once (the flag says
    // whether there is any), so that nothing it made stays lit; a later highlight sets the flag again.
    void ClearState() override { ClearHighlightOnDestroy(); }
    // Switches the highlighting of every component of the class (derived ones included) off; the caller
    // opens the host model database around it.
    void ClearHighlight();
    // The list gets the focus and the last row is selected, focused and scrolled into view.
    void SelectLastRow();

    double PlacingAngle() const { return m_angle; }
    CListCtrl& List() { return m_list; }
    const MIRU_PaneLayout& Layout() const { return m_layout; }

    // The component of a row: the first id of the class whose text equals the row's hidden id text; the
    // invalid id when none does.
    KX_ID RowObject(int row) const;
    // The valid selected row, or -1.
    int SelectedRow() const;

    // One placement of a column (pipe, A-frame, lattice or wind-sail): the column generator at the point
    // and angle (radians); outGroup receives the group of a ground-wire column built on the top. Then
    // ColumnPlaced, and with refill the list shows the new count at once.
    void PlaceColumnAt(const KX_ID& column, const gePoint3d& point, double angle, int* outGroup, bool refill);

protected:
    void DoDataExchange(CDataExchange* dx) override;

    // --- what each kind does ---------------------------------------------------------------------------
    // The texts of sub-items 1 up to the one before "个数", and from after "个数" up to the one before the
    // hidden id, in order (the shell writes the row number, the count and the id itself).
    virtual std::vector<CString> RowTexts(const KX_ID& component) const = 0;
    // Before the editor of a new component runs (after the shell cancelled the host command); false ends
    // the add without the editor.
    virtual bool PrepareAdd() { return true; }
    // Runs the kind's editor modally on the component (invalid: a new one); true after IDOK with the
    // edited or created component in `result`.
    virtual bool RunEditor(const KX_ID& component, KX_ID& result) = 0;
    // A new listed-to-be component copied from the source; the invalid id when none could be made.
    virtual KX_ID MakeCopy(const KX_ID& source) = 0;
    // One turn of the placing loop inside a pick cycle: the picks and one generation; false when the user
    // ended with Esc.
    virtual bool PlaceOneTurn(const KX_ID& component) = 0;
    // The placing turn of a column pane: one insertion point, then PlaceColumnAt at the pane's angle;
    // false when the user ended with Esc.
    bool PlaceColumnTurn(const KX_ID& column);
    // After PlaceColumnAt ran the generator, before the refill: whether the column got a placed copy.
    virtual void ColumnPlaced(const KX_ID& column, bool built) {
        (void)column;
        (void)built;
    }
    // Before the editor of a modify runs: what the regeneration needs of the old geometry.
    virtual void RememberBeforeEdit(const KX_ID& component) { (void)component; }
    // Generates one placed copy anew from its stored origin points and removes the old one once the new
    // one exists; false (and the old copy untouched) when the origin does not fit the kind or nothing was
    // generated.
    virtual bool RegenerateCopy(const KX_ID& component, const FrameRecord& copy,
                                const std::vector<gePoint3d>& origin) = 0;
    // Switches the highlighting of the component's placed copies (and of what stands on them).
    virtual void HighlightCopies(const KX_ID& component, bool on);

    // Runs ClearHighlight in the host model database when the clear-on-destroy flag is set, then clears
    // the flag; each kind's destructor calls it while its own overrides still exist, and ClearState.
    void ClearHighlightOnDestroy();
    // A warning box owned by the pane: caption "警告", warning icon, OK only.
    void Warn(const CString& text);

    // --- handlers, routed by each kind's message map ---------------------------------------------------
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnAdd();
    afx_msg void OnModify();
    afx_msg void OnCopy();
    afx_msg void OnDelete();
    afx_msg void OnPlace();
    afx_msg void OnAngle0();
    afx_msg void OnAngle90();
    afx_msg void OnAngle180();
    afx_msg void OnAngle270();
    afx_msg void OnAngleChange();
    afx_msg void OnAngleSetFocus();
    afx_msg void OnListClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListKillFocus(NMHDR* header, LRESULT* result);
    afx_msg void OnListDblClk(NMHDR* header, LRESULT* result);

    CListCtrl m_list;

private:
    // The typed angle: the edit's degrees in radians (text that is no number gives 0).
    double TypedAngle() const;
    // The ids of the pane's class (exactly, or with derived classes).
    std::vector<KX_ID> Components(bool derived) const;
    // The row gets the state selected and focused and is scrolled into view, after the list got the focus.
    void SelectRow(int row);
    // The valid selected row; -1, after the warning, when there is none.
    int SelectedRowOrWarn(const wchar_t* warning);
    // A new component joins the list as its selected last row.
    void ListNew(const KX_ID& component);
    // Regenerates every placed copy of the component after its editor ended with IDOK.
    void RegenerateAll(const KX_ID& component);

    const MIRU_PaneLayout& m_layout;
    double m_angle = 0.0;
};

// The message-map rows that route a kind's control ids to the shell's handlers. The kind's class names its
// controls IDC_LIST, IDC_ADD, IDC_MODIFY, IDC_COPY, IDC_DELETE and IDC_PLACE, and, for a pane that places
// at an angle, IDC_ANGLE0, IDC_ANGLE90, IDC_ANGLE180, IDC_ANGLE270 and IDC_ANGLE_EDIT.
#define MIRU_PANE_MESSAGE_ENTRIES(Class)                                                                     \
    ON_WM_SIZE()                                                                                             \
    ON_BN_CLICKED(Class::IDC_ADD, &Class::OnAdd)                                                             \
    ON_BN_CLICKED(Class::IDC_MODIFY, &Class::OnModify)                                                       \
    ON_BN_CLICKED(Class::IDC_DELETE, &Class::OnDelete)                                                       \
    ON_BN_CLICKED(Class::IDC_COPY, &Class::OnCopy)                                                           \
    ON_BN_CLICKED(Class::IDC_PLACE, &Class::OnPlace)                                                         \
    ON_NOTIFY(NM_KILLFOCUS, Class::IDC_LIST, &Class::OnListKillFocus)                                        \
    ON_NOTIFY(NM_CLICK, Class::IDC_LIST, &Class::OnListClick)                                                \
    ON_NOTIFY(NM_DBLCLK, Class::IDC_LIST, &Class::OnListDblClk)
#define MIRU_PANE_ANGLE_MESSAGE_ENTRIES(Class)                                                               \
    ON_BN_CLICKED(Class::IDC_ANGLE0, &Class::OnAngle0)                                                       \
    ON_BN_CLICKED(Class::IDC_ANGLE90, &Class::OnAngle90)                                                     \
    ON_BN_CLICKED(Class::IDC_ANGLE180, &Class::OnAngle180)                                                   \
    ON_BN_CLICKED(Class::IDC_ANGLE270, &Class::OnAngle270)                                                   \
    ON_EN_CHANGE(Class::IDC_ANGLE_EDIT, &Class::OnAngleChange)                                               \
    ON_EN_SETFOCUS(Class::IDC_ANGLE_EDIT, &Class::OnAngleSetFocus)

namespace miru::panes {

// The id text of a component as the hidden column holds it.
CString IdText(const KX_ID& id);
// "%d" of a number, "%.1f" of a length, "是"/"否" of a flag.
CString IntText(int value);
CString LengthText(double value);
CString YesNo(bool value);
// "ID:" + the groups separated by "," + "未修改成功！".
CString NotModifiedText(const std::vector<int>& groups);

// A new component of class T in the document, copied from the source by T::CopyFrom (no placed copies,
// a unique "Copy_" name); the invalid id when there is no document.
template <class T> KX_ID NewCopyOf(const KX_ID& source) {
    MIRU_NewObject<T> copy(cur_rq_doc().Ptr());
    if (!copy.Ptr()) return KX_ID();
    copy->CopyFrom(source);
    return copy->GetID();
}

// The stored origin points of a placed copy (none when its nodes carry none).
std::vector<gePoint3d> OriginOf(const FrameRecord& copy);

// A placed copy of a ground-wire column standing at the top point: the first record whose origin is one
// point equal to the top (a pipe ground-wire column) or two points of which the second equals it (the
// lattice kinds). When `pipeOnly` is set, only the first form is taken, as highlighting does.
bool FindGroundWireCopyAt(const KX_ID& groundWire, const gePoint3d& top, bool pipeOnly, FrameRecord& found);

// The placed copies of a component with the points they stand at, so that finding the copy at each of many
// points reads and parses no copy's origin twice. It keeps its own copy of the records, so that the
// component's list may change while it is used (as a modify replaces the copies). The points are read from
// the host model in list order as far as a search needs them: the copy on top of the n-th column copy of a
// modify is mostly the n-th, so each is read just before its regeneration touches the same host records,
// rather than all of them in a pass of their own first. A copy's origin stays as it was until its own
// regeneration, so what is found is what reading every point first would find.
class CopiesByPoint {
public:
    // The point a copy stands at, from its stored origin points; false when it has none.
    using PointFn = bool (*)(const std::vector<gePoint3d>& origin, gePoint3d& at);
    CopiesByPoint() = default;
    // None for an id that names no component.
    CopiesByPoint(const KX_ID& component, PointFn point);
    // The copies of a ground-wire column as FindGroundWireCopyAt takes them: none for an id that names no
    // component, or a lattice kind when `pipeOnly` is set.
    static CopiesByPoint GroundWire(const KX_ID& groundWire, bool pipeOnly);
    // The first copy in list order standing at the point and not taken, or null. The record lives as long
    // as the table.
    const FrameRecord* FindAt(const gePoint3d& at);
    // The copy (one FindAt gave) is not found again.
    void Take(const FrameRecord* copy);

private:
    // The key of the cube, of eight point tolerances on edge, that a point lies in.
    struct CubeKey {
        long long x, y, z;
    };
    static std::size_t HashOf(const CubeKey& k);
    static bool KeyOf(const gePoint3d& p, CubeKey& key);
    // The first of the places in the cube's chain (the last one put there), or kNoPlace.
    std::uint32_t FirstIn(const CubeKey& key) const;
    void Put(const CubeKey& key, std::uint32_t place);
    // Reads the point of the next copy not read yet and files it; true when it has one.
    bool ReadNext();
    // The first place among the copies read that stands at the point and is not taken; m_copies.size() when
    // none does.
    std::size_t FirstReadAt(const gePoint3d& at) const;

    PointFn m_point = nullptr;
    std::vector<FrameRecord> m_copies; // in list order
    std::size_t m_read = 0;            // the copies whose points are read: the first m_read
    std::vector<gePoint3d> m_at;       // by place in m_copies, once read
    enum : char { kUnread, kNoPoint, kStanding, kTaken };
    std::vector<char> m_state; // by place in m_copies
    // The cubes that hold copies, in one flat table probed linearly from the key's hash; each slot starts
    // the chain of the places in the cubes of its tag (the hash's high half), linked through m_nextInCube.
    // Cubes whose tags agree share a chain, and a search sorts their copies out by point, as it does those
    // of a cube's other points; so a slot takes 8 bytes, and the table of a large model stays small.
    static constexpr std::uint32_t kNoPlace = 0xFFFFFFFFu;
    struct CubeSlot {
        std::uint32_t tag = 0;
        std::uint32_t first = kNoPlace; // kNoPlace: an empty slot
    };
    std::vector<CubeSlot> m_cubes;           // a power of two in size, at most half full; empty with no copies
    std::vector<std::uint32_t> m_nextInCube; // by place in m_copies: the next place of the same cube, or kNoPlace
    std::vector<std::size_t> m_far; // copies too far out for a cube (or not finite), searched one by one
};

// A copy's top point, where a ground-wire copy may stand on it; false when the copy has none.
using CopyTopFn = bool (*)(const FrameRecord& copy, double topHeight, gePoint3d& top);
// Switches the highlighting of a column's placed copies and, on each copy's top, of the copy of the pipe
// ground-wire column standing there (highlighting takes no lattice ground-wire copies). The copies of the
// ground-wire column are read once per call, whatever the number of column copies.
void HighlightColumnCopies(const MIRU_GJBase& column, const KX_ID& groundWire, double topHeight,
                           CopyTopFn top, bool on);
// The top of a copy whose origin holds a leg base and then its insertion point (lattice and wind-sail
// columns): `topHeight` above the insertion point.
bool TopAboveInsertionPoint(const FrameRecord& copy, double topHeight, gePoint3d& top);

} // namespace miru::panes
