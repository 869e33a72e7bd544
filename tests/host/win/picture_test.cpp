// Pictures: recorded drawing rasterised where the calls say, buffers copied to their place, whole windows
// with their controls and self-painting children, and writes that fail cleanly.
#include "win_fixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "win/picture.h"
#include "win/picture_canvas.h"
#include "win/user.h"
#include "win/window_table.h"

namespace wintest {
namespace {

using host::win::Picture;

TEST_F(WinTest, RecordedCallsAreDrawnWithTheStateTheyRecorded) {
    const std::vector<std::string> log = {
        "BeginPaint()",
        "FillSolidRect(0,0,40,20,#FF0000)",
        "SelectObject(pen(0,1,#0000FF))",
        "MoveTo(0,25)",
        "LineTo(40,25)",
        "SelectStockObject(8)",  // NULL_PEN: the next line draws nothing
        "MoveTo(0,27)",
        "LineTo(40,27)",
        "SetWindowOrg(-50,0)",   // logical x 0 is device x 50 from here on
        "FillSolidRect(0,0,10,10,#00FF00)",
        "InvertRect(0,0,5,5)",
        "EndPaint()",
    };
    Picture p = host::win::renderLogPicture(log, 80, 40);
    ASSERT_EQ(p.width, 80);
    ASSERT_EQ(p.height, 40);
    EXPECT_EQ(p.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(p.at(39, 19), RGB(255, 0, 0));
    EXPECT_EQ(p.at(40, 19), RGB(255, 255, 255));
    EXPECT_EQ(p.at(10, 25), RGB(0, 0, 255));
    EXPECT_EQ(p.at(40, 25), RGB(255, 255, 255));  // the end point is left out
    EXPECT_EQ(p.at(10, 27), RGB(255, 255, 255));
    EXPECT_EQ(p.at(57, 8), RGB(0, 255, 0));
    EXPECT_EQ(p.at(52, 2), RGB(255, 0, 255));     // inverted green
    EXPECT_EQ(p.at(5, 5), RGB(255, 0, 0));        // left of the moved origin: untouched
    EXPECT_EQ(host::win::renderLogPicture(log, 0, 10).width, 0);
}

TEST_F(WinTest, ABufferIsDrawnWhereItsBitBltCopiesIt) {
    // A buffer covering (20,10)-(60,30) of the window, drawn with its origin moved there, copied back.
    const std::vector<std::string> log = {
        "BeginPaint()",
        "BitBlt(20,10,60,30,20,10,13369376)",
        "  CreateCompatibleDC()",
        "  SelectObject(bitmap(40x20))",
        "  SetWindowOrg(20,10)",
        "  FillSolidRect(20,10,60,30,#FFFF00)",
        "  FillSolidRect(30,15,35,20,#000000)",
        "EndPaint()",
    };
    Picture p = host::win::renderLogPicture(log, 80, 40);
    EXPECT_EQ(p.at(19, 15), RGB(255, 255, 255));
    EXPECT_EQ(p.at(20, 10), RGB(255, 255, 0));
    EXPECT_EQ(p.at(59, 29), RGB(255, 255, 0));
    EXPECT_EQ(p.at(60, 29), RGB(255, 255, 255));
    EXPECT_EQ(p.at(32, 17), RGB(0, 0, 0));
    EXPECT_EQ(p.at(36, 17), RGB(255, 255, 0));
}

class Swatch : public CWnd {
protected:
    afx_msg void OnPaint() {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(r, RGB(0, 128, 0));
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(L"网格 A1", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Swatch, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST_F(WinTest, AWindowPictureShowsItsFrameControlsAndSelfPaintingChildren) {
    LogDialog dialog;
    ASSERT_TRUE(dialog.Create(kDialog, nullptr));
    Swatch swatch;
    ASSERT_TRUE(swatch.CreateEx(WS_EX_CLIENTEDGE, L"MFCGridCtrl", L"", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &dialog, 999));
    Swatch hidden;
    ASSERT_TRUE(hidden.CreateEx(0, L"MFCGridCtrl", L"", WS_CHILD, CRect(225, 35, 255, 60), &dialog, 998));
    CRect window;
    dialog.GetWindowRect(&window);
    CPoint client(0, 0);
    dialog.ClientToScreen(&client);
    class Tip : public Swatch {} tip;  // a popup owned by the self-painting child, as a title tip is
    ASSERT_TRUE(tip.CreateEx(WS_EX_TOOLWINDOW, nullptr, L"", WS_POPUP | WS_VISIBLE,
                             CRect(client + CSize(200, 100), CSize(30, 20)), &swatch, 0));
    const CPoint inside(client.x - window.left, client.y - window.top);  // the client origin in the picture

    Picture p = host::win::renderWindowPicture(dialog.m_hWnd);  // hidden dialogs are pictured too
    ASSERT_EQ(p.width, window.Width());
    ASSERT_EQ(p.height, window.Height());
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_EQ(p.at(window.Width() / 2, inside.y - 5), RGB(0, 120, 215));  // caption
    EXPECT_EQ(p.at(inside.x + 2, inside.y + 2), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(p.at(inside.x + 15, inside.y + 15), RGB(0, 128, 0));        // inside the client edge
    EXPECT_NE(p.at(inside.x + 10, inside.y + 10), RGB(0, 128, 0));        // the sunken edge itself
    EXPECT_EQ(p.at(inside.x + 240, inside.y + 48), GetSysColor(COLOR_BTNFACE));  // the hidden child
    EXPECT_EQ(p.at(inside.x + 202, inside.y + 102), RGB(0, 128, 0));             // the owned popup, on top
    // Edits are white boxes at their places.
    CRect edit;
    dialog.GetDlgItem(kEditA)->GetWindowRect(&edit);
    EXPECT_EQ(p.at(edit.right - window.left - 3, edit.top - window.top + 3), RGB(255, 255, 255));
    dialog.DestroyWindow();
}

// A combo that draws its items itself: it keeps what each draw request gave it and fills the item red.
class RecordingCombo : public CComboBox {
public:
    std::vector<DRAWITEMSTRUCT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        drawn.push_back(*dis);
        CDC dc;
        dc.Attach(dis->hDC);
        dc.FillSolidRect(&dis->rcItem, RGB(255, 0, 0));
        dc.Detach();
    }
};

TEST_F(WinTest, AnOwnerDrawnDropDownListIsPicturedByItsOwnDrawingOfTheSelectedItem) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"", WS_POPUP, CRect(0, 0, 200, 120), nullptr, 0));
    struct Case {
        DWORD style;
        bool ownerDrawn;
    };
    for (const Case& k : {Case{CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE, true}, Case{CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, true},
                          Case{CBS_DROPDOWNLIST, false}, Case{CBS_DROPDOWN | CBS_OWNERDRAWFIXED, false}}) {
        SCOPED_TRACE(k.style);
        RecordingCombo combo;
        ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_HASSTRINGS | k.style, CRect(10, 20, 110, 120), &parent, 42));
        for (const wchar_t* item : {L"0", L"1", L"2"}) combo.AddString(item);
        combo.SetItemData(1, 77);
        combo.SetCurSel(1);
        const Picture p = host::win::renderWindowPicture(parent.m_hWnd);
        if (!k.ownerDrawn) {
            EXPECT_TRUE(combo.drawn.empty());
            EXPECT_EQ(p.at(10 + 40, 20 + 10), RGB(255, 255, 255));
            continue;
        }
        ASSERT_EQ(combo.drawn.size(), 1u);
        const DRAWITEMSTRUCT& d = combo.drawn[0];
        EXPECT_EQ(d.CtlType, ODT_COMBOBOX);
        EXPECT_EQ(d.CtlID, 42u);
        EXPECT_EQ(d.itemID, 1u);
        EXPECT_EQ(d.itemAction, ODA_DRAWENTIRE);
        EXPECT_EQ(d.itemState, ODS_COMBOBOXEDIT);
        EXPECT_EQ(d.hwndItem, combo.m_hWnd);
        EXPECT_NE(d.hDC, nullptr);
        EXPECT_EQ(CRect(d.rcItem), CRect(1, 1, 100 - 17 - 1, 21));  // inside the frame, left of the button
        EXPECT_EQ(d.itemData, 77u);
        // The item's drawing stands where the item's text would be, the frame and the button stay the combo's.
        EXPECT_EQ(p.at(10 + 1, 20 + 1), RGB(255, 0, 0));
        EXPECT_EQ(p.at(10 + 81, 20 + 20), RGB(255, 0, 0));
        EXPECT_EQ(p.at(10 + 0, 20 + 10), RGB(122, 122, 122));
        EXPECT_EQ(p.at(10 + 90, 20 + 3), GetSysColor(COLOR_BTNFACE));
        EXPECT_TRUE(host::win::takeWindowLog(combo.m_hWnd).empty());  // the picture's drawing is not the window's
        // With nothing selected the field is still the owner's to draw, for no item.
        combo.SetCurSel(-1);
        host::win::renderWindowPicture(parent.m_hWnd);
        ASSERT_EQ(combo.drawn.size(), 2u);
        EXPECT_EQ(combo.drawn[1].itemID, static_cast<UINT>(-1));
        EXPECT_EQ(combo.drawn[1].itemData, 0u);
        combo.DestroyWindow();
    }
    parent.DestroyWindow();
}

TEST_F(WinTest, PicturesAreWrittenWholeOrNotAtAll) {
    const std::string dir = "/tmp/miru_pictures_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/log.png";
    std::string error;
    ASSERT_TRUE(host::win::writeLogPng({"FillSolidRect(0,0,4,4,#000000)"}, 30, 20, path, &error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string header(24, '\0');
    in.read(header.data(), 24);
    EXPECT_EQ(header.substr(1, 3), "PNG");
    EXPECT_EQ(static_cast<unsigned char>(header[19]), 30);  // IHDR width
    EXPECT_EQ(static_cast<unsigned char>(header[23]), 20);  // IHDR height
    EXPECT_FALSE(host::win::writeLogPng({}, 30, 20, dir + "/no/such/folder/x.png", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    EXPECT_FALSE(host::win::writeLogPng({}, 0, 20, path, &error));
    EXPECT_FALSE(host::win::writeWindowPng(reinterpret_cast<HWND>(0x12345), path, &error));
    EXPECT_EQ(error, "no such window");
    EXPECT_TRUE(std::filesystem::exists(path));  // the old picture stays
    EXPECT_FALSE(std::filesystem::exists(path + ".partial"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace wintest

namespace wintest {
namespace {

namespace pic = host::win::picture;

// The pixels of a text drawn into a 120 x 20 rectangle.
std::vector<std::uint32_t> Drawn(const std::wstring& text, UINT format) {
    pic::Canvas canvas(140, 30, RGB(255, 255, 255));
    canvas.text(RECT{10, 5, 130, 25}, text, RGB(0, 0, 0), format, pic::Font{12, false});
    return canvas.pixels();
}

// A line too wide for its rectangle keeps its longest start that fits with "…" after it; a very long name
// is cut the same way (by halving, not character by character).
TEST(PictureText, TheEndEllipsisKeepsTheLongestStartThatFits) {
    const UINT ellipsis = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    const UINT plain = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    const pic::Font font{12, false};
    const std::wstring texts[] = {L"GZ_1 圆管柱 ABCDEFGHIJKLMNOPQRSTUVWXYZ", std::wstring(60, L'W'), L"短",
                                  std::wstring(100000, L'名')};
    for (const std::wstring& text : texts) {
        pic::Canvas probe(10, 10, RGB(255, 255, 255));
        std::wstring expected = text;
        if (probe.textWidth(host::win::narrow(text), font) > 120.0) {
            // Grown from the front: only as long as what fits.
            std::size_t k = 0;
            while (k < text.size() && probe.textWidth(host::win::narrow(text.substr(0, k + 1) + L"…"), font) <= 120.0)
                ++k;
            expected = text.substr(0, k) + L"…";
        }
        EXPECT_LT(expected.size(), 60u);
        EXPECT_EQ(Drawn(text, ellipsis), Drawn(expected, plain));
    }
}

} // namespace
} // namespace wintest
