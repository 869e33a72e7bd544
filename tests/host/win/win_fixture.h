// Shared fixture of the window-system tests: a test dialog that logs what reaches its handlers, and
// templates registered under the module's resources (ids 9000+ so they never meet the module's own).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform.h"
#include "testing.h"
#include "win.h"
#include "win/user.h"

namespace wintest {

enum : int {
    kDialog = 9001,        // edits, buttons, a combo, a list box, radios
    kOther = 9002,         // another dialog reusing control id 100
    kPane = 9003,          // a child pane (modeless)
    kSmallFont = 9004,     // 8-point font
    kEditA = 100,
    kEditB = 101,
    kCheck = 110,
    kRadio1 = 120,
    kRadio2 = 121,
    kRadio3 = 122,
    kPick = 130,
    kDisabled = 131,
    kCombo = 140,
    kSortedCombo = 141,
    kList = 150,
    kQuietList = 151,
    kListView = 160,
    kSpin = 170,
    kSpinBuddy = 171,
    kClose = 180,
};

// Records every notification that reaches it as "EN_CHANGE 100 \"text\"" and the like.
class LogDialog : public CDialogEx {
    DECLARE_DYNAMIC(LogDialog)
public:
    explicit LogDialog(UINT id = kDialog, CWnd* parent = nullptr) : CDialogEx(id, parent) {}
    std::vector<std::string> log;
    int resetsLeft = 0;  // OnEditA sets this many replacement texts, re-entering itself
    bool boxOnPick = false;
    int boxAnswer = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    afx_msg void OnEditA();
    afx_msg void OnEditAFocus();
    afx_msg void OnEditAKillFocus();
    afx_msg void OnCheck();
    afx_msg void OnRadio(UINT id);
    afx_msg void OnPick();
    afx_msg void OnComboSel();
    afx_msg void OnListSel();
    afx_msg void OnQuietListSel();
    afx_msg void OnSpinBuddy();
    afx_msg void OnListClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    std::string text(int id) const;
};

void registerTemplates();

class WinTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTemplates();
        host::testing::resetHost();
        // The tests' templates are the module's resources; its resource scope is current throughout.
        AfxSetResourceHandle(AfxGetStaticModuleState()->m_hCurrentInstanceHandle);
    }
    void TearDown() override { host::testing::resetHost(); }

    static void queue(host::testing::Answer::Kind kind, int id = 0, std::string text = {}) {
        host::testing::queueAnswer(host::testing::Answer::make(kind, id, std::move(text)));
    }
};

} // namespace wintest
