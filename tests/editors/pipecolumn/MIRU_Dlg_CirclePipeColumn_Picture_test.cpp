// The picture of the pipe-column editor, an editor with every kind of control: frames, group boxes,
// labels, edits, check boxes, drop-down lists, buttons, a list view that paints its own rows and the host's
// preview window. The picture against a golden map of it, and what each control must look like.
#include "editors/pipecolumn/MIRU_Dlg_CirclePipeColumn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "tests/editors/pipecolumn/MIRU_CirclePipeColumn_fixture.h"
#include "win/picture.h"

namespace miru::testing {
namespace {

using host::win::Picture;

constexpr int kBlock = 8;

bool Grey(COLORREF c) {
    return std::abs(GetRValue(c) - GetGValue(c)) < 12 && std::abs(GetGValue(c) - GetBValue(c)) < 12;
}
int Lightness(COLORREF c) {
    return (GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3;
}

// The picture as a map of 8 x 8 blocks, one letter each: '#' ink (text, lines and frames), 'c' colour
// (the preview's lines, the caption, selections), ' ' white paper, '.' the dialog's face, ':' another grey.
std::string BlockMap(const Picture& p) {
    std::string map;
    for (int by = 0; by < p.height; by += kBlock) {
        for (int bx = 0; bx < p.width; bx += kBlock) {
            int ink = 0, colour = 0, white = 0, face = 0, other = 0;
            for (int y = by; y < std::min(by + kBlock, p.height); ++y)
                for (int x = bx; x < std::min(bx + kBlock, p.width); ++x) {
                    const COLORREF c = p.at(x, y);
                    if (!Grey(c))
                        ++colour;
                    else if (Lightness(c) < 110)
                        ++ink;
                    else if (c == RGB(255, 255, 255))
                        ++white;
                    else if (c == GetSysColor(COLOR_BTNFACE))
                        ++face;
                    else
                        ++other;
                }
            map += ink >= 3                          ? '#'
                   : colour >= 3                     ? 'c'
                   : white >= face && white >= other ? ' '
                   : face >= other                   ? '.'
                                                     : ':';
        }
        map += "\n";
    }
    return map;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PipeColumnPicture : public PipeColumnTest {
protected:
    void SetUp() override {
        PipeColumnTest::SetUp();
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        m_dlg = std::make_unique<MIRU_Dlg_CirclePipeColumn>(KX_ID(), nullptr);
        ASSERT_TRUE(m_dlg->Create(IDD_MIRU_CIRCLEPIPECOLUMN, nullptr));
        m_picture = host::win::renderWindowPicture(m_dlg->GetSafeHwnd());
        m_dlg->GetWindowRect(&m_window);
    }
    void TearDown() override {
        if (m_dlg && m_dlg->GetSafeHwnd()) m_dlg->DestroyWindow();
        m_dlg.reset();
        PipeColumnTest::TearDown();
    }
    // A control's rectangle in the picture.
    CRect Place(int id) const {
        CRect r;
        m_dlg->GetDlgItem(id)->GetWindowRect(&r);
        r.OffsetRect(-m_window.left, -m_window.top);
        return r;
    }
    int Count(const CRect& r, bool (*test)(COLORREF)) const {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += test(m_picture.at(x, y)) ? 1 : 0;
        return n;
    }

    std::unique_ptr<MIRU_Dlg_CirclePipeColumn> m_dlg;
    Picture m_picture;
    CRect m_window;
};

// The golden file is the reviewed map; MIRU_UPDATE_GOLDEN=1 writes it anew. The PNG goes into the test
// temporary folder for a person to look at.
TEST_F(PipeColumnPicture, TheNewColumnEditorLooksAsItsGoldenMap) {
    ASSERT_GT(m_picture.width, 0);
    const std::string map = BlockMap(m_picture);
    const std::string path =
        std::string(MIRU_TEST_DATA) + "/editors/pipecolumn/golden/new_column_picture.txt";
    if (std::getenv("MIRU_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << map;
    EXPECT_EQ(ReadFile(path), map);
    host::win::writeWindowPng(m_dlg->GetSafeHwnd(), ::testing::TempDir() + "pipe_column_editor.png");
}

TEST_F(PipeColumnPicture, ThePreviewShowsTheColumnDrawnInIt) {
    // The preview window lies in the black frame; its lines are drawn in their colours on white.
    const CRect frame = Place(10090);
    const CRect inside(frame.left + 4, frame.top + 4, frame.right - 4, frame.bottom - 4);
    EXPECT_GT(Count(inside, [](COLORREF c) { return !Grey(c); }), 200);
    EXPECT_GT(Count(inside, [](COLORREF c) { return c == RGB(255, 255, 255); }),
              inside.Width() * inside.Height() / 2);
}

TEST_F(PipeColumnPicture, ADropDownListIsOneBoxWithItsArrowInside) {
    for (int id : {10093, 10129}) {
        const CRect combo = Place(id);
        // The box: 22 pixels high, its arrow button inside its right edge.
        const CRect button(combo.right - GetSystemMetrics(SM_CXVSCROLL), combo.top + 2, combo.right - 2,
                           combo.top + 20);
        EXPECT_GT(Count(button, [](COLORREF c) { return Lightness(c) < 60; }), 8) << id; // the arrow
        // Just below the box, where a scroll bar of the list's height would run down, the dialog shows
        // through (further down other controls lie within the list's rectangle).
        const CRect below(combo.right - GetSystemMetrics(SM_CXVSCROLL), combo.top + 24, combo.right,
                          combo.top + 32);
        EXPECT_EQ(Count(below, [](COLORREF c) { return c != GetSysColor(COLOR_BTNFACE); }), 0) << id;
        // Nothing stands right beside it.
        const CRect beside(combo.right, combo.top, combo.right + 3, combo.top + 22);
        EXPECT_EQ(Count(beside, [](COLORREF c) { return c != GetSysColor(COLOR_BTNFACE); }), 0) << id;
    }
}

TEST_F(PipeColumnPicture, TheSegmentListShowsItsHeadingsOnWhitePaper) {
    const CRect list = Place(10092);
    // The heading row holds ink in both columns (序号, 段高度(mm)); the rows below lie on white.
    const CRect first(list.left + 4, list.top + 3, list.left + 38, list.top + 20);
    const CRect second(list.left + 44, list.top + 3, list.left + 110, list.top + 20);
    EXPECT_GT(Count(first, [](COLORREF c) { return Lightness(c) < 110; }), 10);
    EXPECT_GT(Count(second, [](COLORREF c) { return Lightness(c) < 110; }), 10);
    const CRect paper(list.left + 4, list.bottom - 30, list.right - 4, list.bottom - 4);
    EXPECT_EQ(Count(paper, [](COLORREF c) { return c != RGB(255, 255, 255); }), 0);
}

} // namespace
} // namespace miru::testing
