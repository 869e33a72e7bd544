// The rules behind the section definition dialog, without a window: the kinds a mask offers, the names
// and dimensions shown for a section, and the add, copy, modify and delete actions on the document.
//
// The dialog shows a section as rows {label, value text}: row 0 is {"截面名称：", name}, rows 1..n the
// dimensions as "%.1f". The struct remembers what it last showed, so that a value whose text the user left
// as shown keeps the section's exact value instead of its rounded text.
//
// Names are unique over every kind and every section object, and never empty: a pipe cannot take the name
// of an angle, because names resolve to sections regardless of kind. Typed dimensions must be positive,
// below 1000000, and a wall or leg thickness below half the width it belongs to.
#pragma once

#include <string>
#include <vector>

#include "kx.h"
#include "sections/MIRU_Section.h"

// One row of the parameter list: a wide label and a narrow (UTF-8) value text.
struct SectionDefRow {
    std::wstring label;
    std::string value;
    friend bool operator==(const SectionDefRow&, const SectionDefRow&) = default;
};

// The texts the dialog shows in its message boxes (caption "警告").
namespace miru::sectiondef {
inline constexpr const wchar_t* kBusyAdding = L"要查看其他截面，请先关闭添加状态！";
inline constexpr const wchar_t* kNameExists = L"该截面名称已存在,请修改！";
inline constexpr const wchar_t* kNameEmpty = L"截面名称不允许为空，请更改！";
inline constexpr const wchar_t* kBadDimensions = L"截面尺寸不正确，请更改！";
inline constexpr const wchar_t* kNoCopySelection = L"请选择需要复制的截面名称！";
inline constexpr const wchar_t* kNoModifySelection = L"请选择需要修改的截面名称！";
inline constexpr const wchar_t* kLibraryModify = L"来自截面库的截面不支持修改！";
inline constexpr const wchar_t* kNoDeleteSelection = L"请选择需要删除的截面名称！";
inline constexpr const wchar_t* kLibraryDelete = L"来自截面库的截面不支持删除！";
inline constexpr const wchar_t* kSectionInUse = L"该截面已在模型中使用，不能删除！";
inline constexpr const wchar_t* kNameLabel = L"截面名称：";
} // namespace miru::sectiondef

// What an action did: changed the document, refused with a message for the user, or did nothing silently
// (a value without a number at its start).
struct SectionDefOutcome {
    enum class Kind { Done, Refused, Ignored };
    Kind kind = Kind::Ignored;
    const wchar_t* message = nullptr;  // set when refused
    KX_ID section;                     // the section created or changed
    std::string name;                  // its resulting name

    bool done() const { return kind == Kind::Done; }
    static SectionDefOutcome Refuse(const wchar_t* text) { return {Kind::Refused, text, KX_ID(), {}}; }
};

struct MIRU_SectionDefParams {
    // The kind texts of the mask in bit order: 1 "角钢", 2 "箱型", 4 "矩形", 8 "圆管", 16 "实心圆钢".
    static std::vector<std::wstring> KindTexts(int mask);
    // The bit of a kind text; 0 for a text that names no kind.
    static int BitOfKind(const std::wstring& kind);
    // The names a user may choose under a kind (library names, then user sections), from the manager.
    static std::vector<std::string> NamesOf(const std::wstring& kind);
    // The dimension labels of a kind, in member order.
    static std::vector<std::string> LabelsOf(const std::wstring& kind);

    // The name is taken by a name of any kind or by any section object.
    static bool NameExists(const std::string& name);
    // The name itself when free; otherwise name + "_" + (n + 1) made free again, where n is the number after
    // the last "_" (0 when there is none).
    static std::string MakeUniqueName(const std::string& name);

    // The dimensions of a name: a section object's display values, else the numbers of the library name
    // spread over the kind's labels (zeros for a name of another number count).
    static std::vector<SectionDisplayValue> SectionParams(const std::wstring& kind, const std::string& name);

    // The rows for a name (row 0 the name, then the dimensions as "%.1f"), remembered as what is shown.
    std::vector<SectionDefRow> Show(const std::wstring& kind, const std::string& name);

    // Adds a user section of the kind from the rows: refused for a taken or empty name or bad dimensions;
    // ignored when no value is a number or a value has no number at its start.
    SectionDefOutcome Add(const std::wstring& kind, const std::vector<SectionDefRow>& rows);
    // Copies the shown section into a new user section named MakeUniqueName(selected) with the rows' values;
    // refused without a selection (empty name) or for bad dimensions, ignored for rows of the wrong count or
    // values without a number.
    SectionDefOutcome Copy(const std::wstring& kind, const std::string& selected, std::vector<SectionDefRow> rows);
    // Applies the rows to the user section `selected`: refused without a selection, for a library section,
    // for a name that another section carries, an empty name, or bad dimensions. A section used by a
    // component keeps its name; only its dimensions change.
    SectionDefOutcome Modify(const std::wstring& kind, const std::string& selected, std::vector<SectionDefRow> rows);
    // Deletes the user section `selected`: refused without a selection, for a library section and for a
    // section a component uses.
    SectionDefOutcome Delete(const std::string& selected);

    // What Show last produced: the kind, the rows as shown and the exact values behind rows 1..n.
    std::wstring shownKind;
    std::vector<SectionDefRow> shownRows;
    std::vector<double> shownValues;

private:
    // The dimensions of rows 1..n: ignored or refused as described above.
    SectionDefOutcome ReadDimensions(const std::wstring& kind, const std::vector<SectionDefRow>& rows,
                                     std::vector<double>& values) const;
    // A new user section of the kind named `name` with the dimensions of the rows.
    SectionDefOutcome CreateFromRows(const std::wstring& kind, const std::string& name,
                                     const std::vector<SectionDefRow>& rows) const;
};
