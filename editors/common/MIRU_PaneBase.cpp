#include "editors/common/MIRU_PaneBase.h"
#include "editors/common/MIRU_ColumnCopies.h"

#include <json/value.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "core/MIRU_TypedNumber.h"
#include "bek.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "dock.h"
#include "generation/MIRU_ColumnGen.h"
#include "generation/MIRU_PickCycle.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_GCLR_CP.h"
#include "platform.h"

namespace {

constexpr double kPi = 3.141592653589793;
const double kRadioAngles[4] = {0.0, kPi / 2, kPi, 3 * kPi / 2};

// The host model database is open for the life of this object.
struct ModelBracket {
    ModelBracket() { libBEK::OpenCADDB(); }
    ~ModelBracket() { libBEK::CloseCADDB(); }
    ModelBracket(const ModelBracket&) = delete;
    ModelBracket& operator=(const ModelBracket&) = delete;
};

} // namespace

namespace miru::panes {

CString IdText(const KX_ID& id) {
    return StdStringToCString(id.ToAStr());
}

CString IntText(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

CString LengthText(double value) {
    CString text;
    text.Format(L"%.1f", value);
    return text;
}

CString YesNo(bool value) {
    return CString(value ? L"是" : L"否");
}

CString NotModifiedText(const std::vector<int>& groups) {
    std::wstring text = L"ID:";
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) text += L",";
        text += std::to_wstring(groups[i]);
    }
    text += kPaneNotModified;
    return CString(text.c_str());
}

// The command-line line after a modify: "重新生成 NAME 的 N 个布置", with "，M 个未修改成功" when copies stayed.
CString RegeneratedText(const std::string& name, std::size_t rebuilt, std::size_t failed) {
    std::wstring text =
        L"\n重新生成 " + AStrToWStr(name) + L" 的 " + std::to_wstring(rebuilt) + L" 个布置";
    if (failed > 0) text += L"，" + std::to_wstring(failed) + L" 个未修改成功";
    return CString(text.c_str());
}

std::vector<gePoint3d> OriginOf(const FrameRecord& copy) {
    return MIRU_ToolsHelper::Instance()->GetElementsOrigin(copy.GetGroupId(), copy.ElementIds());
}

namespace {
// The cubes are eight point tolerances on edge, so that a point usually lies farther than the tolerance
// from every face of its own cube and its equal points can only lie in that cube. They are centred on
// multiples of the edge, as round millimetre coordinates are: such points lie mid-cube, and one cube is
// searched for them rather than the eight that meet at a corner.
constexpr double kCubeTolerances = 8;
// Cube keys stay exact integers within this many cube edges of the origin.
constexpr double kCubeLimit = 1e15;
// Within this many cube edges of the origin (80 km) the place of a point within its cube is known to far
// better than an eighth of the edge, so that the neighbours a point cannot reach are safely left out;
// beyond, every neighbour is searched.
constexpr double kExactPlaceLimit = 1e13;
// A neighbour on a side is searched when the point lies within this fraction of the edge of that face: the
// tolerance (an eighth) with room for the rounding of the point's place.
constexpr double kNeighbourReach = 0.25;

double CubeEdge() {
    return kCubeTolerances * xTol::TolDefault.equalPoint;
}

// The cube number along one axis of a place counted in cube edges.
double CubeOf(double place) {
    return std::floor(place + 0.5);
}

// The neighbours of a point's cube to search along one axis, relative to its own: the one on a side only
// when the point may lie within the tolerance of that face.
std::pair<int, int> Reach(double v) {
    const double place = v / CubeEdge();
    if (!(std::fabs(place) < kExactPlaceLimit)) return {-1, 1};
    const double offset = place - CubeOf(place); // -1/2 to 1/2 of the edge from the cube's centre
    return {offset <= kNeighbourReach - 0.5 ? -1 : 0, offset >= 0.5 - kNeighbourReach ? 1 : 0};
}
} // namespace

std::size_t CopiesByPoint::HashOf(const CubeKey& k) {
    // The final mix of splitmix64 over the three numbers: copies on a regular layout, whose keys share
    // their low bits, still spread over all slots.
    auto mix = [](std::uint64_t h) {
        h = (h ^ (h >> 30)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 27)) * 0x94D049BB133111EBull;
        return h ^ (h >> 31);
    };
    std::uint64_t h = mix(static_cast<std::uint64_t>(k.x));
    h = mix(h ^ static_cast<std::uint64_t>(k.y));
    return static_cast<std::size_t>(mix(h ^ static_cast<std::uint64_t>(k.z)));
}

std::uint32_t CopiesByPoint::FirstIn(const CubeKey& key) const {
    if (m_cubes.empty()) return kNoPlace;
    const std::size_t hash = HashOf(key);
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = m_cubes.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const CubeSlot& slot = m_cubes[i];
        if (slot.first == kNoPlace) return kNoPlace;
        if (slot.tag == tag) return slot.first;
    }
}

void CopiesByPoint::Put(const CubeKey& key, std::uint32_t place) {
    const std::size_t hash = HashOf(key);
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = m_cubes.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        CubeSlot& slot = m_cubes[i];
        if (slot.first != kNoPlace && slot.tag != tag) continue;
        m_nextInCube[place] = slot.first;
        slot.tag = tag;
        slot.first = place;
        return;
    }
}

bool CopiesByPoint::KeyOf(const gePoint3d& p, CubeKey& key) {
    const double edge = CubeEdge();
    const double x = CubeOf(p.x / edge), y = CubeOf(p.y / edge), z = CubeOf(p.z / edge);
    if (!(std::fabs(x) < kCubeLimit && std::fabs(y) < kCubeLimit && std::fabs(z) < kCubeLimit)) return false;
    key = {static_cast<long long>(x), static_cast<long long>(y), static_cast<long long>(z)};
    return true;
}

CopiesByPoint::CopiesByPoint(const KX_ID& component, PointFn point) : m_point(point) {
    MIRU_ObjPtr<MIRU_GJBase> object(component);
    if (!object.Ptr()) return;
    m_copies = object->ViewFrameID();
    if (m_copies.empty()) return;
    m_at.resize(m_copies.size());
    m_state.assign(m_copies.size(), kUnread);
    std::size_t slots = 2;
    while (slots < 2 * m_copies.size()) slots *= 2;
    m_cubes.assign(slots, CubeSlot{});
    m_nextInCube.assign(m_copies.size(), kNoPlace);
}

bool CopiesByPoint::ReadNext() {
    const std::size_t place = m_read++;
    if (!m_point(OriginOf(m_copies[place]), m_at[place])) {
        m_state[place] = kNoPoint;
        return false;
    }
    m_state[place] = kStanding;
    CubeKey key;
    if (KeyOf(m_at[place], key))
        Put(key, static_cast<std::uint32_t>(place));
    else
        m_far.push_back(place);
    return true;
}

CopiesByPoint CopiesByPoint::GroundWire(const KX_ID& groundWire, bool pipeOnly) {
    // Only a pipe ground-wire column stores its single insertion point; the lattice kinds store two.
    const bool pipe = groundWire.IsExactly(MIRU_GCLR_CP::RTTI());
    if (pipeOnly && !pipe) return CopiesByPoint();
    return CopiesByPoint(groundWire, pipe ? [](const std::vector<gePoint3d>& origin, gePoint3d& at) {
        if (origin.size() != 1) return false;
        at = origin[0];
        return true;
    } : [](const std::vector<gePoint3d>& origin, gePoint3d& at) {
        if (origin.size() != 2) return false;
        at = origin[1];
        return true;
    });
}

std::size_t CopiesByPoint::FirstReadAt(const gePoint3d& at) const {
    // A point equal to the given one lies in its cube or in a neighbour across a face it lies near; of all
    // equal ones the first in list order is taken, as a walk of the list would.
    std::size_t first = m_copies.size();
    auto consider = [&](std::size_t place) {
        if (place < first && m_state[place] == kStanding && m_at[place].IsEqualTo(at)) first = place;
    };
    for (std::size_t place : m_far)
        consider(place);
    CubeKey key;
    if (KeyOf(at, key)) {
        // Only the neighbours of the cube whose faces the point lies near.
        const auto [x0, x1] = Reach(at.x);
        const auto [y0, y1] = Reach(at.y);
        const auto [z0, z1] = Reach(at.z);
        for (long long dx = x0; dx <= x1; ++dx)
            for (long long dy = y0; dy <= y1; ++dy)
                for (long long dz = z0; dz <= z1; ++dz) {
                    const CubeKey near{key.x + dx, key.y + dy, key.z + dz};
                    for (std::uint32_t place = FirstIn(near); place != kNoPlace; place = m_nextInCube[place])
                        consider(place);
                }
    } else {
        for (std::size_t place = 0; place < m_read; ++place)
            consider(place);
    }
    return first;
}

const FrameRecord* CopiesByPoint::FindAt(const gePoint3d& at) {
    // Every copy read lies before those not read yet: the first found among them is the first of all, and
    // else the first of the others standing at the point, read on until it comes.
    std::size_t place = FirstReadAt(at);
    while (place == m_copies.size() && m_read < m_copies.size()) {
        const std::size_t next = m_read;
        if (ReadNext() && m_at[next].IsEqualTo(at)) place = next;
    }
    return place < m_copies.size() ? &m_copies[place] : nullptr;
}

void CopiesByPoint::Take(const FrameRecord* copy) {
    if (copy >= m_copies.data() && copy < m_copies.data() + m_copies.size())
        m_state[static_cast<std::size_t>(copy - m_copies.data())] = kTaken;
}

bool FindGroundWireCopyAt(const KX_ID& groundWire, const gePoint3d& top, bool pipeOnly, FrameRecord& found) {
    CopiesByPoint copies = CopiesByPoint::GroundWire(groundWire, pipeOnly);
    const FrameRecord* copy = copies.FindAt(top);
    if (copy) found = *copy;
    return copy != nullptr;
}

void HighlightColumnCopies(const MIRU_GJBase& column, const KX_ID& groundWire, double topHeight,
                           CopyTopFn top, bool on) {
    MIRU_ToolsHelper* tools = MIRU_ToolsHelper::Instance();
    CopiesByPoint tops = CopiesByPoint::GroundWire(groundWire, true);
    for (const FrameRecord& copy : column.ViewFrameID()) {
        tools->HighlightElements(copy.ElementIds(), on);
        gePoint3d at;
        if (!top(copy, topHeight, at)) continue;
        if (const FrameRecord* onTop = tops.FindAt(at)) tools->HighlightElements(onTop->ElementIds(), on);
    }
}

bool TopAboveInsertionPoint(const FrameRecord& copy, double topHeight, gePoint3d& top) {
    const std::vector<gePoint3d> origin = OriginOf(copy);
    if (origin.size() != 2) return false;
    top = origin[1] + geVector3d(0.0, 0.0, topHeight);
    return true;
}

} // namespace miru::panes

using namespace miru::panes;

MIRU_PaneBase::MIRU_PaneBase(const MIRU_PaneLayout& layout, CWnd* parent)
    : MIRU_PaneShell(layout.templateId, layout.closeButtonId, parent), m_layout(layout) {}

MIRU_PaneBase::~MIRU_PaneBase() = default;

void MIRU_PaneBase::DoDataExchange(CDataExchange* dx) {
    CDialogEx::DoDataExchange(dx);
    DDX_Control(dx, m_layout.listId, m_list);
}

BOOL MIRU_PaneBase::OnInitDialog() {
    CDialogEx::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    // A placeholder first column, so that every real column can be centred (the first one cannot).
    m_list.InsertColumn(0, L"保留", LVCFMT_CENTER, -1);
    int index = 1;
    for (const MIRU_PaneColumn& column : m_layout.columns)
        m_list.InsertColumn(index++, column.heading, LVCFMT_CENTER, column.width);
    m_list.DeleteColumn(0);
    InitPane();
    return TRUE;
}

void MIRU_PaneBase::InitPane() {
    if (m_layout.angleRadioIds[0] != 0) CheckDlgButton(m_layout.angleRadioIds[0], BST_CHECKED);
    FillList();
    UpdateData(FALSE);
}

std::vector<KX_ID> MIRU_PaneBase::Components(bool derived) const {
    std::vector<KX_ID> ids;
    MIRU_GJMgr::Instance()->Filter(ids, m_layout.objectClass(), derived);
    return ids;
}

void MIRU_PaneBase::FillList() {
    if (!m_list.GetSafeHwnd()) return;
    m_list.DeleteAllItems();
    const int idSubItem = static_cast<int>(m_layout.columns.size()) - 1;
    const std::vector<KX_ID> ids = Components(m_layout.listDerived);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        MIRU_ObjPtr<MIRU_GJBase> component(ids[i]);
        if (!component.Ptr()) continue;
        const int row = static_cast<int>(i);
        const CString number = IntText(row + 1);
        m_list.InsertItem(row, number);
        m_list.SetItemText(row, 0, number);
        const std::vector<CString> texts = RowTexts(ids[i]);
        std::size_t next = 0;
        for (int sub = 1; sub < idSubItem; ++sub) {
            if (sub == m_layout.countSubItem)
                m_list.SetItemText(row, sub, IntText(static_cast<int>(component->ViewFrameID().size())));
            else if (next < texts.size())
                m_list.SetItemText(row, sub, texts[next++]);
        }
        m_list.SetItemText(row, idSubItem, IdText(ids[i]));
    }
}

KX_ID MIRU_PaneBase::RowObject(int row) const {
    const int idSubItem = static_cast<int>(m_layout.columns.size()) - 1;
    const std::string text = CStringToStdString(m_list.GetItemText(row, idSubItem));
    for (const KX_ID& id : Components(m_layout.listDerived))
        if (id.ToAStr() == text) return id;
    return KX_ID();
}

int MIRU_PaneBase::SelectedRow() const {
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    if (!pos) return -1;
    const int row = m_list.GetNextSelectedItem(pos);
    return row >= 0 && row < m_list.GetItemCount() ? row : -1;
}

void MIRU_PaneBase::SelectRow(int row) {
    m_list.SetFocus();
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_list.EnsureVisible(row, FALSE);
}

void MIRU_PaneBase::SelectLastRow() {
    const int count = m_list.GetItemCount();
    SelectRow(count > 0 ? count - 1 : 0);
}

void MIRU_PaneBase::Warn(const CString& text) {
    MessageBox(text, L"警告", MB_OK | MB_ICONWARNING);
}

int MIRU_PaneBase::SelectedRowOrWarn(const wchar_t* warning) {
    const int row = SelectedRow();
    if (row < 0) Warn(warning);
    return row;
}

void MIRU_PaneBase::ListNew(const KX_ID& component) {
    MIRU_GJMgr::Instance()->AddUnique(component);
    FillList();
    UpdateData(FALSE);
    SelectLastRow();
}

void MIRU_PaneBase::HighlightCopies(const KX_ID& component, bool on) {
    MIRU_ObjPtr<MIRU_GJBase> object(component);
    if (!object.Ptr()) return;
    for (const FrameRecord& copy : object->ViewFrameID())
        MIRU_ToolsHelper::Instance()->HighlightElements(copy.ElementIds(), on);
}

void MIRU_PaneBase::ClearHighlight() {
    for (const KX_ID& id : Components(true))
        HighlightCopies(id, false);
}

void MIRU_PaneBase::ClearHighlightOnDestroy() {
    if (!GetClearHighlightOnClose()) return;
    {
        ModelBracket bracket;
        ClearHighlight();
    }
    SetClearHighlightOnClose(0);
}

double MIRU_PaneBase::TypedAngle() const {
    CString text;
    GetDlgItemText(m_layout.angleEditId, text);
    // NaN for a text that is no number: placing is refused with a warning until the angle is mended.
    return TypedNumberOrNaN(text) * kPi / 180;
}

void MIRU_PaneBase::OnAngle0() {
    m_angle = kRadioAngles[0];
}
void MIRU_PaneBase::OnAngle90() {
    m_angle = kRadioAngles[1];
}
void MIRU_PaneBase::OnAngle180() {
    m_angle = kRadioAngles[2];
}
void MIRU_PaneBase::OnAngle270() {
    m_angle = kRadioAngles[3];
}
void MIRU_PaneBase::OnAngleChange() {
    m_angle = TypedAngle();
}

void MIRU_PaneBase::OnAngleSetFocus() {
    for (const int radio : m_layout.angleRadioIds)
        if (radio != 0) CheckDlgButton(radio, BST_UNCHECKED);
    m_angle = TypedAngle();
}

void MIRU_PaneBase::OnSize(UINT type, int cx, int cy) {
    CDialogEx::OnSize(type, cx, cy);
    CRect client;
    GetClientRect(&client);
    MoveWindow(&client, TRUE);
    if (!m_list.GetSafeHwnd()) return;
    CRect list;
    m_list.GetWindowRect(&list);
    ScreenToClient(&list);
    m_list.MoveWindow(list.left, list.top, list.Width(), cy - m_layout.listHeightMargin, TRUE);
    const int x = static_cast<int>(list.Width() * m_layout.buttonFactor);
    const int y = cy - 30;
    for (const auto& [id, left] :
         {std::pair{m_layout.placeButtonId, x + 80}, std::pair{m_layout.closeButtonId, x}}) {
        CWnd* button = GetDlgItem(id);
        if (!button) continue;
        CRect r;
        button->GetWindowRect(&r);
        button->MoveWindow(left, y, r.Width(), r.Height(), TRUE);
    }
    if (CWnd* group = GetDlgItem(m_layout.groupBoxId)) {
        CRect r;
        group->GetWindowRect(&r);
        ScreenToClient(&r);
        group->MoveWindow(r.left, r.top, cx - 6, cy - 10, TRUE);
    }
}

void MIRU_PaneBase::OnAdd() {
    if (!PrepareAdd()) return;
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    KX_ID created;
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        if (!RunEditor(KX_ID(), created)) return;
    }
    if (created.IsDerived(m_layout.objectClass())) ListNew(created);
}

void MIRU_PaneBase::OnModify() {
    const int row = SelectedRowOrWarn(kPaneSelectRowToModify);
    if (row < 0) return;
    const KX_ID id = RowObject(row);
    if (!id.IsValid()) return;
    RememberBeforeEdit(id);
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    KX_ID edited;
    bool ok = false;
    {
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        ok = RunEditor(id, edited);
    }
    if (ok) {
        if (!id.IsDerived(m_layout.objectClass())) return;
        RegenerateAll(id);
    }
    FillList();
    SelectRow(row);
}

void MIRU_PaneBase::RegenerateAll(const KX_ID& component) {
    MIRU_ObjPtr<MIRU_GJBase> object(component);
    if (!object.Ptr()) return;
    std::vector<int> failed;
    const ColumnModifyScope scope;
    const std::vector<FrameRecord> copies = object->GetFrameID();
    for (const FrameRecord& copy : copies)
        if (!RegenerateCopy(component, copy, OriginOf(copy))) failed.push_back(copy.GetGroupId());
    if (!copies.empty())
        libPlatform::SetCommandPrompt(
            RegeneratedText(object->GetFrameName(), copies.size() - failed.size(), failed.size()));
    if (!failed.empty()) Warn(NotModifiedText(failed));
}

void MIRU_PaneBase::OnCopy() {
    const int row = SelectedRowOrWarn(m_layout.copyWithoutRowText);
    if (row < 0) return;
    const KX_ID source = RowObject(row);
    if (!source.IsValid()) return;
    const KX_ID copy = MakeCopy(source);
    if (copy.IsValid()) ListNew(copy);
}

void MIRU_PaneBase::OnDelete() {
    const int row = SelectedRowOrWarn(kPaneSelectRowToDelete);
    if (row < 0) return;
    const KX_ID id = RowObject(row);
    // The row's count, and the component's own records in case the list is older than a placement made
    // elsewhere: a placed component stays, or its host elements would name a component that is gone.
    MIRU_ObjPtr<MIRU_GJBase> component(id);
    int count = 0;
    const bool placed = (ReadTypedInteger(m_list.GetItemText(row, m_layout.countSubItem), count) && count != 0) ||
                        (component.Ptr() && !component->ViewFrameID().empty());
    if (placed) {
        Warn(m_layout.deletePlacedText);
        return;
    }
    MIRU_GJMgr::Instance()->Remove(id);
    FillList();
    UpdateData(FALSE);
    SelectLastRow();
}

void MIRU_PaneBase::OnPlace() {
    const int row = SelectedRowOrWarn(m_layout.placeWithoutRowText);
    if (row < 0) return;
    if (!std::isfinite(m_angle)) {
        Warn(L"参数不正确，请更改！");
        return;
    }
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    {
        ModelBracket bracket;
        ClearHighlight();
    }
    const KX_ID id = RowObject(row);
    if (!id.IsValid()) return;
    for (;;) {
        MIRU_PickCycle cycle;
        if (!PlaceOneTurn(id)) break;
    }
}

void MIRU_PaneBase::PlaceColumnAt(const KX_ID& column, const gePoint3d& point, double angle, int* outGroup,
                                  bool refill) {
    MIRU_ObjPtr<MIRU_GJBase> object(column);
    const std::size_t before = object.Ptr() ? object->ViewFrameID().size() : 0;
    GeometryCreateColumn generator(column, point, angle);
    generator.Generate(outGroup);
    ColumnPlaced(column, object.Ptr() && object->ViewFrameID().size() > before);
    if (refill) {
        FillList();
        UpdateData(FALSE);
    }
}

bool MIRU_PaneBase::PlaceColumnTurn(const KX_ID& column) {
    gePoint3d point;
    if (!libBEK::PickPoint(point, kPanePickInsertionPoint)) return false;
    int group = -1;
    PlaceColumnAt(column, point, PlacingAngle(), &group, true);
    return true;
}

void MIRU_PaneBase::OnListClick(NMHDR*, LRESULT* result) {
    qCadInterfaceMgr::AbortSCOperator(nullptr);
    ModelBracket bracket;
    m_list.SetItemState(-1, 0, LVIS_DROPHILITED);
    POSITION pos = m_list.GetFirstSelectedItemPosition();
    if (!pos) {
        ClearHighlight();
        return;
    }
    const int row = m_list.GetNextSelectedItem(pos);
    if (row < 0 || row >= m_list.GetItemCount()) return;
    m_list.SetItemState(row, LVIS_DROPHILITED, LVIS_DROPHILITED);
    *result = 0;
    const std::string selected =
        CStringToStdString(m_list.GetItemText(row, static_cast<int>(m_layout.columns.size()) - 1));
    for (const KX_ID& id : Components(true))
        HighlightCopies(id, id.ToAStr() == selected);
    // The pane has highlighted copies again: closing it switches them off, also after a ClearState.
    SetClearHighlightOnClose(1);
}

void MIRU_PaneBase::OnListKillFocus(NMHDR*, LRESULT* result) {
    const int row = SelectedRow();
    if (row < 0) return;
    m_list.SetItemState(row, LVIS_DROPHILITED, LVIS_DROPHILITED);
    *result = 0;
}

void MIRU_PaneBase::OnListDblClk(NMHDR*, LRESULT* result) {
    if (SelectedRow() >= 0) OnModify();
    *result = 0;
}
