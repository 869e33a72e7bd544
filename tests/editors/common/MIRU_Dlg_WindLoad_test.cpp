// The wind-load coefficient dialogs as a user drives them: modally through the editors' entry points with
// scripted answers, and modeless where a test looks at what the edits show. Each test looks at the record
// the caller gets back and at what the user saw.
#include "editors/common/MIRU_Dlg_WindLoad.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <memory>
#include <optional>
#include <string>

#include "editors/common/MIRU_WindLoadEdit.h"
#include "platform.h"
#include "tests/model/MIRU_Component_fixture.h"
#include "win/user.h"

namespace miru::testing {
namespace {

using host::testing::Answer;
using miru::wind::MIRU_WindLoadParams;

// The values stand in the order the dialog shows its fields: shields, shapes, vibration and the
// two diagonal values. They differ from one another, so a value written into the wrong field is
// noticed.
const TrussColumnLoadWind kColumn{0.25, 0.3, 2.2, 2.1, 1.5, 2.7, 2.9};
// ShieldX has four decimals, so a result of 0.1234 proves that the record was used and not the
// shown "0.123". The vibration of 1.5 equals that of the current record, so taking it from the
// reference brings back the opening text.
const TrussColumnLoadWind kColumnReference{0.1234, 0.2, 2.6, 2.4, 1.5, 2.9, 3.1};
const TrussBeamLoadWind kBeam(0.2, 0.3, 1.3, 1.4, 1.5);
const TrussBeamLoadWind kBeamReference(0.15, 0.25, 2.34, 2.16, 1.5);

// The host is reset around every test, and the module's resources stay selected from SetUp to
// TearDown, so that modal and modeless dialogs alike find their templates.
class WindLoadDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        FreshComponentHost();
        m_resources.emplace(AfxGetStaticModuleState());
    }
    void TearDown() override {
        // The window goes before the dialog object, and both before the resource state is
        // restored, since the dialog was created under that state.
        if (m_dialog && m_dialog->GetSafeHwnd()) m_dialog->DestroyWindow();
        m_dialog.reset();
        m_resources.reset();
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "unused answers";
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(host::testing::unusableAnswers().empty()) << host::testing::unusableAnswers().front();
        EXPECT_TRUE(host::testing::violations().empty()) << host::testing::violations().front();
        FreshComponentHost();
    }

    static void Queue(Answer::Kind kind, int id = 0, const std::string& text = {}) {
        host::testing::queueAnswer(Answer::make(kind, id, text));
    }
    static int Seen(const std::string& text) {
        int n = 0;
        for (const std::string& line : host::testing::transcriptLines())
            n += line.find(text) != std::string::npos;
        return n;
    }

    // The column dialog opened modeless, so that the test can read its edits.
    MIRU_Dlg_WindLoadBase& OpenColumn(int rectangular, const TrussColumnLoadWind& current = kColumn) {
        m_dialog = std::make_unique<MIRU_Dlg_TrussColumnWindLoad>(L"矩形格构柱风荷载参数设置", current,
                                                                  kColumnReference, rectangular, nullptr);
        EXPECT_TRUE(m_dialog->Create(MIRU_Dlg_TrussColumnWindLoad::IDD, nullptr));
        m_dialog->ShowWindow(SW_SHOW);
        return *m_dialog;
    }
    HWND Hwnd() const { return m_dialog->GetSafeHwnd(); }
    std::string Text(int id) const {
        return CStringToStdString(host::win::textOf(::GetDlgItem(Hwnd(), id)).c_str());
    }
    bool Enabled(int id) const { return ::IsWindowEnabled(::GetDlgItem(Hwnd(), id)) != FALSE; }
    void Click(int id) { ASSERT_TRUE(host::win::userClick(Hwnd(), id)); }
    // "current|reference" of every record field the dialog has, fields joined by " ".
    std::string Shown() const {
        std::string text;
        // The number of fields comes from the dialog's own parameters, so the text covers what
        // this kind of dialog holds. The field index leads to both edits of a pair.
        for (int f = 0; f < m_dialog->Params().FieldCount(); ++f) {
            if (!text.empty()) text += ' ';
            text += Text(MIRU_Dlg_WindLoadBase::CurrentEditOf(f)) + "|" +
                    Text(MIRU_Dlg_WindLoadBase::ReferenceEditOf(f));
        }
        return text;
    }

    std::optional<AFX_MAINTAIN_STATE2> m_resources;
    // Declared after the resource state and therefore destroyed before it, even without TearDown.
    std::unique_ptr<MIRU_Dlg_WindLoadBase> m_dialog;
};

TEST(WindLoadCoefficientText, OnlyAFiniteDecimalNumberIsTaken) {
    struct Case {
        const wchar_t* text;
        bool taken;
        double value;
    };
    const Case cases[] = {
        {L"0.25", true, 0.25}, {L" -1.5 ", true, -1.5}, {L"+.5", true, 0.5}, {L"3", true, 3.0},
        {L"2.", true, 2.0},    {L"", false, 0},         {L"  ", false, 0},   {L"abc", false, 0},
        {L"1.2.3", false, 0},  {L"1e3", true, 1000.0},  {L".", false, 0},    {L"-", false, 0},
        {L"nan", false, 0},    {L"inf", false, 0},      {L"0x10", false, 0}, {L"1,5", false, 0},
    };
    for (const Case& c : cases) {
        // The start value of -7 shows whether a refused text leaves the output alone: it must
        // still be there afterwards.
        double value = -7.0;
        EXPECT_EQ(c.taken, miru::wind::ParseCoefficient(c.text, value)) << CStringToStdString(c.text);
        EXPECT_EQ(c.taken ? c.value : -7.0, value) << CStringToStdString(c.text);
    }
    // Digits beyond what a double holds overflow to infinity, which is no coefficient.
    double value = 0.0;
    // 400 nines are about 1e400, beyond the largest double of about 1.8e308. The text consists of
    // digits alone, so a check of the characters would not be enough to refuse it.
    EXPECT_FALSE(miru::wind::ParseCoefficient(std::wstring(400, L'9'), value));
    EXPECT_EQ(L"1.235", miru::wind::FormatCoefficient(1.2346));
    EXPECT_EQ(L"-0.100", miru::wind::FormatCoefficient(-0.1));
    // 1e308 in fixed notation: 309 digits, the point and three decimals.
    EXPECT_EQ(miru::wind::FormatCoefficient(1e308).size(), 313u);
    // Reading the text back gives the same double, so the fixed notation has not cut off the large
    // number.
    EXPECT_EQ(std::wcstod(miru::wind::FormatCoefficient(1e308).c_str(), nullptr), 1e308);
}

TEST_F(WindLoadDialogs, TheColumnDialogShowsBothRecordsWithThreeDecimalsUnderTheCallersTitle) {
    OpenColumn(1);
    EXPECT_EQ(L"矩形格构柱风荷载参数设置", host::win::textOf(Hwnd()));
    // Each pair is the current value and the reference. The reference 0.1234 appears as 0.123, and
    // 0.3 is filled up to 0.300.
    EXPECT_EQ("0.250|0.123 0.300|0.200 2.200|2.600 2.100|2.400 1.500|1.500 2.700|2.900 2.900|3.100", Shown());
    for (int f = 0; f < miru::wind::kColumnFieldCount; ++f) {
        EXPECT_TRUE(Enabled(MIRU_Dlg_WindLoadBase::CurrentEditOf(f))) << f;
        EXPECT_FALSE(Enabled(MIRU_Dlg_WindLoadBase::ReferenceEditOf(f))) << f;
    }
    // OK without a change gives back the exact values, also those with more than three decimals.
    m_dialog->OnOK();
    // The cast is valid because OpenColumn creates exactly this class of dialog.
    EXPECT_EQ(kColumn, static_cast<MIRU_Dlg_TrussColumnWindLoad&>(*m_dialog).GetValues());
}

TEST_F(WindLoadDialogs, AKindWithoutDiagonalValuesShowsOnesGreyedOutAndGivesOnesBack) {
    OpenColumn(0);
    // The last two pairs read "1" without decimals and in place of the passed 2.7 and 2.9. The
    // other five fields are formatted as usual.
    EXPECT_EQ("0.250|0.123 0.300|0.200 2.200|2.600 2.100|2.400 1.500|1.500 1|1 1|1", Shown());
    EXPECT_FALSE(Enabled(IDC_WIND_DIAGONAL_SINGLE));
    EXPECT_FALSE(Enabled(IDC_WIND_DIAGONAL_DOUBLE));
    m_dialog->OnOK();
    const TrussColumnLoadWind back = static_cast<MIRU_Dlg_TrussColumnWindLoad&>(*m_dialog).GetValues();
    // The ones come back although the record passed in held 2.7 and 2.9, so for this kind OK
    // replaces the caller's diagonal values.
    EXPECT_EQ(1.0, back.DiagonalSingle);
    EXPECT_EQ(1.0, back.DiagonalDouble);
    EXPECT_EQ(kColumn.ShieldX, back.ShieldX);

    // The group's buttons write into the greyed edits too, and OK gives back what they show.
    m_dialog->DestroyWindow();
    OpenColumn(0);
    Click(IDC_WIND_SHAPE_FROM_REFERENCE);
    // The button copies from the reference record, not from the reference edits: the current edits
    // now show 2.900 and 3.100 while the reference edits beside them still show 1.
    EXPECT_EQ("2.900|1 3.100|1", Text(IDC_WIND_DIAGONAL_SINGLE) + "|" + Text(IDC_WIND_REF_DIAGONAL_SINGLE) +
                                     " " + Text(IDC_WIND_DIAGONAL_DOUBLE) + "|" +
                                     Text(IDC_WIND_REF_DIAGONAL_DOUBLE));
    m_dialog->OnOK();
    const TrussColumnLoadWind taken = static_cast<MIRU_Dlg_TrussColumnWindLoad&>(*m_dialog).GetValues();
    EXPECT_EQ(2.9, taken.DiagonalSingle);
    EXPECT_EQ(3.1, taken.DiagonalDouble);
}

TEST_F(WindLoadDialogs, EachGroupsButtonsWriteOnlyItsOwnFields) {
    OpenColumn(1);
    const std::string opening = Shown();
    // One field of each group is changed first. The shape button then has to overwrite the 9 and
    // leave the 8 in the vibration edit, which shows where its group ends.
    m_dialog->SetDlgItemText(IDC_WIND_SHAPE_X, L"9");
    m_dialog->SetDlgItemText(IDC_WIND_VIBRATION, L"8");
    Click(IDC_WIND_SHAPE_FROM_REFERENCE);
    // The shape group consists of the shields, the shapes and the diagonal values, six fields in
    // all. Vibration stands between them in the display but belongs to its own pair of buttons.
    EXPECT_EQ("0.123|0.123 0.200|0.200 2.600|2.600 2.400|2.400 8|1.500 2.900|2.900 3.100|3.100", Shown());
    Click(IDC_WIND_SHAPE_RESET);
    EXPECT_EQ("0.250|0.123 0.300|0.200 2.200|2.600 2.100|2.400 8|1.500 2.700|2.900 2.900|3.100", Shown());
    Click(IDC_WIND_VIBRATION_RESET);
    EXPECT_EQ(opening, Shown());
    m_dialog->SetDlgItemText(IDC_WIND_VIBRATION, L"8");
    // The reference vibration equals the opening one, 1.5, so after this click the whole display
    // matches the opening text again.
    Click(IDC_WIND_VIBRATION_FROM_REFERENCE);
    EXPECT_EQ(opening, Shown());
    // Neither button changes the held records.
    EXPECT_EQ(kColumn, m_dialog->Params().ColumnValues());
    EXPECT_EQ(MIRU_WindLoadParams::ForColumn(kColumn, kColumnReference, 1).reference,
              m_dialog->Params().reference);
}

TEST_F(WindLoadDialogs, OkKeepsTheExactValueOfEveryTextTheUserLeftAlone) {
    TrussColumnLoadWind current = kColumn;
    // Four decimals, so the shown text holds less than the record does. If OK read every edit
    // again, ShieldX would come back rounded.
    current.ShieldX = 1.2345;
    Queue(Answer::Kind::Set, IDC_WIND_SHAPE_X, "2.5");
    Queue(Answer::Kind::Ok);
    ASSERT_TRUE(MIRU_EditTrussColumnWind(L"三角形格构柱风荷载参数设置", current, kColumnReference, 1));
    TrussColumnLoadWind expected = kColumn;
    expected.ShieldX = 1.2345;
    expected.ShapeX = 2.5;
    EXPECT_EQ(expected, current);
    // The transcript names the dialog by the caption it shows, the editor's, not its template's.
    EXPECT_EQ(1, Seen("dialog 135 \"三角形格构柱风荷载参数设置\" opened"));
    EXPECT_EQ(1, Seen("dialog 135 \"三角形格构柱风荷载参数设置\" closed: IDOK"));
    EXPECT_EQ(0, Seen("\"格构柱风荷载参数设置\""));

    // "同参考值" takes the reference values exactly, beyond the three decimals shown.
    Queue(Answer::Kind::Click, IDC_WIND_SHAPE_FROM_REFERENCE);
    Queue(Answer::Kind::Ok);
    // The record still carries the results of the first run. All its shape values are now
    // replaced, so ShieldX goes from 1.2345 to 0.1234 and not to the shown 0.123.
    ASSERT_TRUE(MIRU_EditTrussColumnWind(L"矩形格构柱风荷载参数设置", current, kColumnReference, 1));
    EXPECT_EQ(0.1234, current.ShieldX);
    EXPECT_EQ(3.1, current.DiagonalDouble);
    EXPECT_EQ(1.5, current.Vibration);

    // A typed text equal to the shown one is also left alone: the value is kept, not re-read.
    current.ShieldY = 0.33333;
    // 0.33333 is shown as "0.333", so typing this changes nothing in the text, and the comparison
    // by text leaves the stored value untouched.
    Queue(Answer::Kind::Set, IDC_WIND_SHIELD_Y, "0.333");
    Queue(Answer::Kind::Ok);
    ASSERT_TRUE(MIRU_EditTrussColumnWind(L"矩形格构柱风荷载参数设置", current, kColumnReference, 1));
    EXPECT_EQ(0.33333, current.ShieldY);
}

TEST_F(WindLoadDialogs, CancelAfterEditingLeavesTheCallersRecord) {
    TrussColumnLoadWind current = kColumn;
    Queue(Answer::Kind::Set, IDC_WIND_SHIELD_X, "0.9");
    // The script combines a typed text with a button click, so both ways of editing are shown to
    // stay out of the record on Cancel.
    Queue(Answer::Kind::Click, IDC_WIND_VIBRATION_FROM_REFERENCE);
    Queue(Answer::Kind::Cancel);
    EXPECT_FALSE(MIRU_EditTrussColumnWind(L"矩形格构柱风荷载参数设置", current, kColumnReference, 1));
    EXPECT_EQ(kColumn, current);
    // With no answer left the dialog is cancelled as well.
    EXPECT_FALSE(MIRU_EditTrussColumnWind(L"矩形格构柱风荷载参数设置", current, kColumnReference, 1));
    EXPECT_EQ(kColumn, current);
}

TEST_F(WindLoadDialogs, ATextThatIsNoNumberIsRefusedAndTheDialogStaysOpen) {
    struct Case {
        int id;
        const char* typed;
    };
    // The cases are letters, an empty text, a number too large for a double, and a comma used as
    // the decimal sign, each in a different field.
    for (const Case& c : {Case{IDC_WIND_SHAPE_X, "abc"}, Case{IDC_WIND_SHIELD_Y, ""},
                          Case{IDC_WIND_VIBRATION, "1e999"}, Case{IDC_WIND_DIAGONAL_DOUBLE, "2,5"}}) {
        // Answers left over from a failed case would otherwise drive the dialog of the next one.
        host::testing::clearAnswers();
        const int before = Seen("参数不正确，请更改！");
        TrussColumnLoadWind current = kColumn;
        // A valid edit comes before the bad one. If OK wrote fields one after another until the
        // first error, ShieldX would already be 0.5 in the record, and the comparison below would
        // fail.
        Queue(Answer::Kind::Set, IDC_WIND_SHIELD_X, "0.5");
        Queue(Answer::Kind::Set, c.id, c.typed);
        Queue(Answer::Kind::Ok);
        Queue(Answer::Kind::Box, 0, "ok");
        Queue(Answer::Kind::Cancel);
        EXPECT_FALSE(MIRU_EditTrussColumnWind(L"矩形格构柱风荷载参数设置", current, kColumnReference, 1))
            << c.typed;
        EXPECT_EQ(before + 1, Seen("参数不正确，请更改！")) << c.typed;
        EXPECT_EQ(kColumn, current) << c.typed;
    }
    // Mended and OK again: the dialog was still open and takes the corrected text.
    const int warnings = Seen("警告");
    TrussColumnLoadWind current = kColumn;
    Queue(Answer::Kind::Set, IDC_WIND_SHAPE_X, "abc");
    Queue(Answer::Kind::Ok);
    Queue(Answer::Kind::Box, 0, "ok");
    // A negative coefficient is accepted; the dialog checks that the text is a number, not its
    // sign.
    Queue(Answer::Kind::Set, IDC_WIND_SHAPE_X, "-0.5");
    Queue(Answer::Kind::Ok);
    ASSERT_TRUE(MIRU_EditTrussColumnWind(L"矩形格构柱风荷载参数设置", current, kColumnReference, 1));
    EXPECT_EQ(-0.5, current.ShapeX);
    EXPECT_EQ(warnings + 1, Seen("警告"));
}

TEST_F(WindLoadDialogs, TheBeamDialogEditsFiveValues) {
    TrussBeamLoadWind current = kBeam;
    // Four decimals again: the shape is not edited, so 1.4444 must come back unrounded next to the
    // newly typed 0.45.
    current.ShapeY = 1.4444;
    Queue(Answer::Kind::Click, IDC_WIND_VIBRATION_FROM_REFERENCE);
    Queue(Answer::Kind::Set, IDC_WIND_SHIELD_X, "0.45");
    Queue(Answer::Kind::Ok);
    ASSERT_TRUE(MIRU_EditTrussBeamWind(current, kBeamReference));
    EXPECT_EQ(TrussBeamLoadWind(0.45, 0.3, 1.3, 1.4444, 1.5), current);
    EXPECT_EQ(1, Seen("dialog 112 \"桁架梁风荷载参数设置\" closed: IDOK"));
    // Template 112 has no diagonal rows.
    Queue(Answer::Kind::Set, IDC_WIND_DIAGONAL_SINGLE, "2");
    Queue(Answer::Kind::Cancel);
    EXPECT_FALSE(MIRU_EditTrussBeamWind(current, kBeamReference));
    ASSERT_EQ(1u, host::testing::unusableAnswers().size());
    EXPECT_NE(std::string::npos, host::testing::unusableAnswers().front().find("has no control 10260"));
    // Clears the unusable answer provoked on purpose above, since TearDown would otherwise report
    // it as a failure.
    FreshComponentHost();
}

} // namespace
} // namespace miru::testing
