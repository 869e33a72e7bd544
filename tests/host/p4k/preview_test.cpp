// Preview windows: which preview is current, redraw batches, what a preview holds, and the pictures.
#include "p4k.h"

#include "geo.h"
#include "p4k/p4k_testing.h"
#include "testing.h"
#include "win/geometry.h"
#include "win/picture.h"
#include "win/wnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using host::p4k::View;

class P4kPreview : public ::testing::Test {
protected:
    void SetUp() override { restart(); }

    // A fresh host with one window standing in for the editor dialog.
    void restart() {
        // The old dialog is destroyed before the host is reset, and the new one is created after
        // it, so no window lives across a reset. TearDown keeps the same order.
        m_dialog.reset();
        host::testing::resetHost();
        m_dialog = std::make_unique<CWnd>();
        // A failed ASSERT returns from restart only. When SetUp made the call, gtest still skips
        // the test body, because a fatal failure was recorded during SetUp.
        ASSERT_TRUE(m_dialog->CreateEx(0, nullptr, L"editor", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0));
    }
    void TearDown() override {
        m_dialog.reset();
        host::testing::resetHost();
    }

    // A preview as an editor makes one: the object first, its window in OnInitDialog.
    CWnd* openPreview() {
        CWnd* preview = libP4K::CreateWindowPreview();
        // EXPECT is used because gtest's ASSERT macros need a function that returns void. Style
        // and id are the pair that the host accepts without a violation, so tests using this
        // helper start with an empty list.
        EXPECT_TRUE(
            preview->Create(nullptr, nullptr, 0x5001004E, CRect(10, 10, 600, 300), m_dialog.get(), 3028));
        return preview;
    }

    // Performs one complete redraw in the order the host checks: Clear before EditBgn, and drawing
    // only between EditBgn and EditEnd. No preview is passed in; the calls go to whichever is
    // current, so the caller must have made one current. The layer name marks which redraw an
    // entity came from.
    static void redraw(const char* layer) {
        libP4K::SetCammeraView(1, true);
        libP4K::Clear();
        libP4K::EditBgn();
        libP4K::AddLineWithPoint1({0, 0, 0}, {1000, 0, 0}, 1, layer);
        libP4K::EditEnd();
        libP4K::ZoomAll();
    }

    // Joins the layers in drawing order with a semicolon after each, so one string comparison
    // checks number, order and origin: "inner;" means exactly one entity, drawn by
    // redraw("inner").
    static std::string layersOf(const View* view) {
        std::string s;
        for (const auto& e : view->entities)
            s += e.layer + ";";
        return s;
    }

    std::unique_ptr<CWnd> m_dialog;
};

TEST_F(P4kPreview, CreatedWindowBecomesCurrentAndDestroyLeavesNone) {
    CWnd* outer = libP4K::CreateWindowPreview();
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->GetSafeHwnd(), nullptr); // no window until the editor creates it
    EXPECT_EQ(host::p4k::currentPreview(), nullptr);
    ASSERT_TRUE(outer->Create(nullptr, nullptr, 0x5001004E, CRect(10, 10, 600, 300), m_dialog.get(), 3028));
    redraw("outer");

    CWnd* inner = libP4K::CreateWindowPreview(); // a nested editor: current only once its window exists
    EXPECT_EQ(host::p4k::currentPreview()->name, "preview-1");
    ASSERT_TRUE(inner->Create(nullptr, nullptr, 0x5001004E, CRect(10, 10, 600, 300), m_dialog.get(), 3028));
    EXPECT_EQ(host::p4k::currentPreview()->name, "preview-2");
    redraw("inner");
    libP4K::AddLine4({0, 0, 0}, {5, 0, 0}, 100, 1, "main", ""); // main-view calls ignore the preview
    libP4K::DestroyWindowPreview(inner);
    EXPECT_EQ(host::p4k::currentPreview(), nullptr); // no fall-back to the outer preview
    EXPECT_TRUE(host::testing::violations().empty());

    // With no current preview the call is reported under its own name and otherwise has no effect
    // that the test sees. It is the single violation still counted at the end.
    libP4K::SetCammeraView(1, true); // an editor that forgot SetCurrentApplication
    EXPECT_EQ(host::testing::violations(),
              (std::vector<std::string>{"libP4K::SetCammeraView with no current preview"}));

    // The outer preview has to be made current by its window handle before it can be drawn again.
    // Passing a window that is not a preview, as done below, clears the current preview and is not
    // a violation.
    libP4K::SetCurrentApplication(outer->GetSafeHwnd());
    redraw("outer again");
    libP4K::SetCurrentApplication(m_dialog->GetSafeHwnd()); // not a preview
    EXPECT_EQ(host::p4k::currentPreview(), nullptr);
    libP4K::DestroyWindowPreview(outer);

    // Views stay on record after their windows are destroyed, in order of creation, so outer is at
    // 0 and inner at 1.
    const auto views = host::p4k::previews();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(layersOf(views[0]), "outer again;");
    EXPECT_EQ(layersOf(views[1]), "inner;");
    EXPECT_TRUE(views[0]->destroyed && views[1]->destroyed);
    // Outer was redrawn twice, so it counts two batches, yet it holds only "outer again;" because
    // the Clear in the second redraw dropped the first line.
    EXPECT_EQ(views[0]->batches, 2);
    EXPECT_EQ(layersOf(&host::p4k::mainView()), "main;");
    EXPECT_EQ(host::testing::violations().size(), 1u);
}

TEST_F(P4kPreview, APreviewIsMadeWithThePreviewStyleAndIdAndNoTitle) {
    host::testing::CallLogScope recordCalls;
    // Every failing case changes one argument of the accepted call and keeps the others, so a
    // violation can be traced to that argument alone.
    struct Case {
        const char* name;
        const wchar_t* title;
        DWORD style;
        UINT id;
        bool fine;
    };
    const Case cases[] = {
        {"as an editor makes it", nullptr, 0x5001004E, 3028, true},
        {"another style", nullptr, 0x50010000, 3028, false},
        {"another id", nullptr, 0x5001004E, 1001, false},
        {"a title", L"preview", 0x5001004E, 3028, false},
    };
    for (const Case& c : cases) {
        // The restart empties both the violations and the call log, although recordCalls stays in
        // scope for the whole loop. That is why each case can expect exactly one Create call.
        restart();
        CWnd* preview = libP4K::CreateWindowPreview();
        // The return value is left unchecked here. What separates the cases is whether the call is
        // reported as a violation.
        preview->Create(nullptr, c.title, c.style, CRect(10, 10, 600, 300), m_dialog.get(), c.id);
        EXPECT_EQ(host::testing::violations().empty(), c.fine) << c.name;
        EXPECT_EQ(host::testing::countCalls("libP4K::PreviewWindow::Create"), 1u) << c.name;
        libP4K::DestroyWindowPreview(preview);
    }
}

TEST_F(P4kPreview, RedrawBatchesAreChecked) {
    enum Step { ClearS, Bgn, End, Line, Destroy };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> violations;
    };
    // A Clear serves one batch only, so a second Bgn without another Clear is reported. A faulty
    // step gives one message and the sequence goes on: in "nested" the inner Bgn is reported, and
    // the End after it closes the batch without a further complaint.
    const std::vector<Case> cases = {
        {"a whole redraw", {ClearS, Bgn, Line, End, ClearS, Bgn, End}, {}},
        {"no Clear", {Bgn, End}, {"libP4K::EditBgn without a Clear before it"}},
        {"no Clear the second time",
         {ClearS, Bgn, End, Bgn, End},
         {"libP4K::EditBgn without a Clear before it"}},
        {"nested", {ClearS, Bgn, Bgn, End}, {"libP4K::EditBgn inside an open EditBgn/EditEnd batch"}},
        {"unopened end", {End}, {"libP4K::EditEnd with no open EditBgn/EditEnd batch"}},
        {"Clear inside", {ClearS, Bgn, ClearS, End}, {"libP4K::Clear inside an open EditBgn/EditEnd batch"}},
        {"drawing outside", {Line}, {"libP4K::AddLineWithPoint1 outside an EditBgn/EditEnd batch"}},
        {"left open",
         {ClearS, Bgn, Destroy},
         {"libP4K::DestroyWindowPreview with an open EditBgn/EditEnd batch"}},
    };
    for (const Case& c : cases) {
        restart();
        CWnd* preview = openPreview();
        // Records that the steps already destroyed the preview, so that the clean-up below does
        // not destroy it a second time.
        bool destroyed = false;
        for (Step s : c.steps) {
            switch (s) {
            case ClearS:
                libP4K::Clear();
                break;
            case Bgn:
                libP4K::EditBgn();
                break;
            case End:
                libP4K::EditEnd();
                break;
            case Line:
                libP4K::AddLineWithPoint1({0, 0, 0}, {1, 0, 0}, 1, "x");
                break;
            case Destroy:
                libP4K::DestroyWindowPreview(preview);
                destroyed = true;
                break;
            }
        }
        // Violations are compared before the clean-up call, so the list holds only what the steps
        // caused.
        EXPECT_EQ(host::testing::violations(), c.violations) << c.name;
        if (!destroyed) libP4K::DestroyWindowPreview(preview);
    }
}

TEST_F(P4kPreview, PreviewHoldsWhatTheLastRedrawDrew) {
    CWnd* preview = openPreview();
    libP4K::SetCammeraView(3, true);
    libP4K::Clear();
    libP4K::EditBgn();
    libP4K::AddLineWithPoint1({0, 0, 0}, {0, 0, 9000}, 1, "old");
    libP4K::EditEnd();
    libP4K::Clear();
    libP4K::EditBgn();
    // The list holds distances between points, added up along the direction: 1000, then 3500.5,
    // then 4000.5. That gives three separate lines, each starting where the last one ended. The
    // empty list in the next call gives no line at all.
    libP4K::AddLineWithPoint3({0, 0, 0}, {0, 0, 1}, {1000, 2500.5, 500}, 3, "立柱");
    libP4K::AddLineWithPoint3({0, 0, 0}, {1, 0, 0}, {}, 3, "nothing");
    libP4K::AddDimension1({0, 0, 0}, {0, 0, 4000.5}, {-300, 0, 0}, true, 0, 1, false);
    // Here too the distances are added up, 20000 and then 45000, but the call makes one dimension
    // entity through all three points, not one for each gap.
    libP4K::AddDimension2({0, 0, 0}, {1, 0, 0}, {20000, 25000}, {0, -1, 0}, false, 10);
    libP4K::AddCircleWithText("3", {0, 0, 3500.5}, 200.0, {1, 0, 0}, {0, 0, 1}, 6, "节点号");
    libP4K::EditEnd();
    libP4K::SetCammeraView(0, false);
    libP4K::ZoomAll();
    libP4K::DestroyWindowPreview(preview);

    // The view is read after its window was destroyed. The line on layer "old" is absent because
    // the second Clear emptied the entities.
    const View* view = host::p4k::previews().at(0);
    EXPECT_EQ(host::p4k::dumpEntities(*view),
              "line (0 0 0) (0 0 1000) colour 3 layer \"立柱\"\n"
              "line (0 0 1000) (0 0 3500.5) colour 3 layer \"立柱\"\n"
              "line (0 0 3500.5) (0 0 4000.5) colour 3 layer \"立柱\"\n"
              "dim (0 0 0) (0 0 4000.5) side (-300 0 0) flags true 0 1 false\n"
              "dim (0 0 0) (20000 0 0) (45000 0 0) side (0 -1 0) flags false 10\n"
              "circle \"3\" at (0 0 3500.5) radius 200 u (1 0 0) v (0 0 1) colour 6 layer \"节点号\"\n");
    // This history runs over both redraws and is not emptied by Clear. The number after EditEnd is
    // what the batch drew: 1 for the old line, then 6 for three lines, two dimensions and a
    // circle. Drawing calls themselves are not listed.
    EXPECT_EQ(view->redrawCalls,
              (std::vector<std::string>{"SetCammeraView 3 true", "Clear", "EditBgn", "EditEnd 1", "Clear",
                                        "EditBgn", "EditEnd 6", "SetCammeraView 0 false", "ZoomAll"}));
    ASSERT_EQ(view->cameraCalls.size(), 2u);
    EXPECT_EQ(view->cameraCalls[0].view, 3);
    EXPECT_TRUE(view->cameraCalls[0].reset);
    EXPECT_EQ(view->cameraCalls[1].view, 0);
    EXPECT_FALSE(view->cameraCalls[1].reset);
    EXPECT_EQ(view->zoomAlls, 1);
    EXPECT_EQ(view->clears, 2);
    EXPECT_EQ(view->batches, 2);
    EXPECT_TRUE(host::testing::violations().empty());
}

// Reads in binary so that the bytes come back as written. A file that cannot be opened gives an
// empty string, which makes the searches for expected text fail instead of stopping the test.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(P4kPreview, AWindowPictureShowsThePreviewsDrawingInItsRectangle) {
    CWnd* preview = openPreview();
    redraw("轴线");  // one red line (colour 1) along x, drawn in plan
    const host::win::Picture p = host::win::renderWindowPicture(m_dialog->GetSafeHwnd());
    ASSERT_EQ(p.width, 800);
    // The preview (10,10)-(600,300) is white paper with the line across its middle; outside it, nothing.
    EXPECT_EQ(p.at(20, 20), RGB(255, 255, 255));
    int red = 0, redOutside = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const COLORREF c = p.at(x, y);
            // The conditional chooses which of the two counters to raise. Its bounds match the
            // preview rectangle with right and bottom excluded, x 10 to 599 and y 10 to 299. The
            // colour test allows for softened edges but rejects white, whose green value is 255.
            if (GetRValue(c) > 150 && GetGValue(c) < 100) (x >= 10 && x < 600 && y >= 10 && y < 300 ? red : redOutside) += 1;
        }
    EXPECT_GT(red, 400);  // most of the 590 pixels across
    EXPECT_EQ(redOutside, 0);
    // The middle of the rectangle is (10 + 600) / 2 = 305 and (10 + 300) / 2 = 155. A line that
    // was drawn but not centred by ZoomAll would miss this pixel.
    EXPECT_NE(p.at(305, 155), RGB(255, 255, 255));  // the line's middle, at the middle of the preview
    // Once the preview is destroyed its window and its picture go.
    libP4K::DestroyWindowPreview(preview);
    EXPECT_NE(host::win::renderWindowPicture(m_dialog->GetSafeHwnd()).at(20, 20), RGB(255, 255, 255));
}

TEST_F(P4kPreview, ViewsAreWrittenAsPictures) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "p4k_views";
    // Files left by an earlier run are removed first. Otherwise an old preview-2.svg could fail
    // the check that only one preview was written.
    std::filesystem::remove_all(dir);
    libP4K::AddLine4({0, 0, 0}, {0, 22500, 0}, 100, 1, "轴线Y", "");
    libP4K::AddLine4({0, 0, 0}, {20000, 0, 0}, 100, 1, "轴线X", "");
    // The text contains the characters that have a meaning in XML, so the picture has to write
    // them as entities for the file to stay readable.
    libP4K::AddText("A&B <1>", {100, 100, 0}, 2, {1, 0, 0}, {0, 1, 0}, 300.0, 30);
    CWnd* preview = openPreview();
    libP4K::SetCammeraView(1, true);
    libP4K::Clear();
    libP4K::EditBgn();
    libP4K::AddDimension2({0, 0, 0}, {1, 0, 0}, {20000}, {0, 1, 0}, false, 10);
    libP4K::EditEnd();
    libP4K::DestroyWindowPreview(preview);

    std::string error;
    ASSERT_TRUE(host::testing::writeViews(dir.string(), &error)) << error;
    const std::string main = readFile(dir / "main.svg");
    EXPECT_NE(main.find("<svg"), std::string::npos);
    EXPECT_NE(main.find("data-layer=\"轴线Y\""), std::string::npos);
    EXPECT_NE(main.find("data-layer=\"轴线X\""), std::string::npos);
    EXPECT_NE(main.find(">A&amp;B &lt;1&gt;</text>"), std::string::npos);
    EXPECT_NE(main.find(">轴线Y 1</text>"), std::string::npos);
    const std::string first = readFile(dir / "preview-1.svg");
    EXPECT_NE(first.find(">20000</text>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "preview-2.svg"));

    // A folder that cannot be made: false and a reason, nothing written.
    const std::filesystem::path blocker = dir / "file";
    // The temporary stream closes at the end of this statement, so the file exists before the next
    // call. A folder cannot be made beneath a plain file, which forces the failure. The error text
    // is then cleared, so a reason found later must come from that call.
    std::ofstream(blocker) << "x";
    error.clear();
    EXPECT_FALSE(host::testing::writeViews((blocker / "sub").string(), &error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(dir);
}

} // namespace
