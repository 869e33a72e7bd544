// The bound controls of the editors, typed into and clicked as a user would in an open dialog: a number
// edit stores its typed number (NaN for a refused text) and redraws, a check box stores its state, greys
// out what it governs and redraws, and a control without binding or handler neither stores nor redraws.
// One table row per editor; the fire wall keeps the user's camera, the columns set theirs again.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "editors/acolumn/MIRU_Dlg_AColumn.h"
#include "editors/firewall/MIRU_Dlg_FireWall_RC.h"
#include "editors/pipecolumn/MIRU_Dlg_CirclePipeColumn.h"
#include "p4k/p4k_testing.h"
#include "tests/editors/acolumn/MIRU_AColumn_fixture.h"
#include "win/user.h"

namespace miru::testing {
namespace {

struct BoundEditor {
    const char* what;
    UINT templateId;
    std::function<std::unique_ptr<MIRU_EditorBase>()> make;
    int numberId;
    std::function<double(const MIRU_EditorBase&)> number;
    int flagId;
    std::function<bool(const MIRU_EditorBase&)> flag;
    int governedId;
    int unboundEditId;
    bool keepsCamera;
};

template <class Dialog> const Dialog& As(const MIRU_EditorBase& dialog) {
    return static_cast<const Dialog&>(dialog);
}

std::vector<BoundEditor> Editors() {
    return {
        {"A-frame", IDD_MIRU_ACOLUMN, [] { return std::make_unique<MIRU_Dlg_AColumn>(KX_ID(), nullptr); },
         IDC_AC_ROOTOPENING,
         [](const MIRU_EditorBase& d) { return As<MIRU_Dlg_AColumn>(d).Params().rootOpening; },
         IDC_AC_HASBRACE, [](const MIRU_EditorBase& d) { return As<MIRU_Dlg_AColumn>(d).Params().hasBrace; },
         IDC_AC_BRACEBOTTOM, IDC_AC_SHAPE, false},
        {"pipe column", IDD_MIRU_CIRCLEPIPECOLUMN,
         [] { return std::make_unique<MIRU_Dlg_CirclePipeColumn>(KX_ID(), nullptr); }, IDC_CPC_SOIL,
         [](const MIRU_EditorBase& d) { return As<MIRU_Dlg_CirclePipeColumn>(d).Params().soil; },
         IDC_CPC_HASGCLR,
         [](const MIRU_EditorBase& d) { return As<MIRU_Dlg_CirclePipeColumn>(d).Params().hasExtra; },
         IDC_CPC_ADDGCLR, IDC_CPC_VIBRATION, false},
        {"fire wall", IDD_MIRU_FIREWALL_RC,
         [] { return std::make_unique<MIRU_Dlg_FireWall_RC>(KX_ID(), nullptr); }, IDC_FW_TIELEVEL,
         [](const MIRU_EditorBase& d) { return As<MIRU_Dlg_FireWall_RC>(d).Params().tieLevel; },
         IDC_FW_HASTIEBEAM,
         [](const MIRU_EditorBase& d) { return As<MIRU_Dlg_FireWall_RC>(d).Params().hasTieBeam; },
         IDC_FW_TIELEVEL, IDC_FW_SHAPE, true},
    };
}

class EditorBindings : public AFrameTest {
protected:
    static bool Enabled(HWND dialog, int id) {
        for (const host::win::ControlView& c : host::win::controlsOf(dialog))
            if (c.id == id) return c.enabled;
        ADD_FAILURE() << "no control " << id;
        return false;
    }
};

TEST_F(EditorBindings, BoundControlsStoreTheirValueAndRedrawTheOthersDoNeither) {
    for (const BoundEditor& e : Editors()) {
        SCOPED_TRACE(e.what);
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        std::unique_ptr<MIRU_EditorBase> dialog = e.make();
        ASSERT_TRUE(dialog->Create(e.templateId, nullptr));
        const HWND hwnd = dialog->GetSafeHwnd();
        const host::p4k::View& preview = *host::p4k::previews().back();
        const int cameraStep = e.keepsCamera ? 0 : 1;

        int batches = preview.batches;
        std::size_t cameras = preview.cameraCalls.size();
        ASSERT_TRUE(host::win::userSet(hwnd, e.numberId, L" 1200 "));
        EXPECT_EQ(e.number(*dialog), 1200);
        ASSERT_TRUE(host::win::userSet(hwnd, e.numberId, L"12OO"));
        EXPECT_TRUE(std::isnan(e.number(*dialog)));
        EXPECT_EQ(preview.batches, batches + 2);
        EXPECT_EQ(preview.cameraCalls.size(), cameras + 2 * cameraStep);

        const bool was = e.flag(*dialog);
        batches = preview.batches;
        cameras = preview.cameraCalls.size();
        ASSERT_TRUE(host::win::userClick(hwnd, e.flagId));
        EXPECT_EQ(e.flag(*dialog), !was);
        EXPECT_EQ(Enabled(hwnd, e.governedId), !was);
        ASSERT_TRUE(host::win::userClick(hwnd, e.flagId));
        EXPECT_EQ(e.flag(*dialog), was);
        EXPECT_EQ(Enabled(hwnd, e.governedId), was);
        EXPECT_EQ(preview.batches, batches + 2);
        EXPECT_EQ(preview.cameraCalls.size(), cameras + 2 * cameraStep);

        // The wind edits are read at OK only.
        batches = preview.batches;
        ASSERT_TRUE(host::win::userSet(hwnd, e.unboundEditId, L"3.5"));
        EXPECT_EQ(preview.batches, batches);
        dialog->DestroyWindow();
    }
}

} // namespace
} // namespace miru::testing
