// What the manager pane tests share: a fresh host as after activation, a pane shown by the pane manager
// or a scripted pane of the same kind whose editor is replaced by a test function, the user's actions on
// the pane, and reading back its rows, the boxes it showed and the placed copies in the host model.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bek/bek_testing.h"
#include "model/MIRU_GJMgr.h"
#include "core/MIRU_Object.h"
#include "module/MIRU_PaneMgr.h"
#include "module/MIRU_Panes.h"
#include "generation/MIRU_ToolsHelper.h"
#include "model/MIRU_HangLineProgram.h"
#include "model/MIRU_HangLineProgramMgr.h"
#include "model/MIRU_Component_fixture.h"
#include "model/MIRU_GJBase.h"
#include "p4k/p4k_testing.h"
#include "platform.h"
#include "testing.h"
#include "win/user.h"

namespace miru::testing {

// A pane of kind Pane whose editor is a test function: it gets the component (invalid for a new one) and
// says whether the user pressed OK, with the result id.
template <class Pane> class ScriptedPane : public Pane {
public:
    using Editor = std::function<bool(const KX_ID& component, KX_ID& result)>;
    ScriptedPane() : Pane(nullptr) {}
    ~ScriptedPane() override { this->SetClearOnDestroy(false); }

    Editor editor;
    std::vector<KX_ID> editorCalls;

protected:
    bool RunEditor(const KX_ID& component, KX_ID& result) override {
        editorCalls.push_back(component);
        return editor ? editor(component, result) : false;
    }
};

// An editor that makes its edit on the component and ends with OK.
inline std::function<bool(const KX_ID&, KX_ID&)> AcceptingEditor(std::function<void(const KX_ID&)> edit) {
    return [edit](const KX_ID& component, KX_ID& result) {
        edit(component);
        result = component;
        return true;
    };
}

class PaneTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override {
        for (ScriptedPaneHolder& p : m_scripted)
            p.destroy();
        m_scripted.clear();
        EXPECT_TRUE(host::testing::violations().empty()) << host::testing::violations().front();
        EXPECT_TRUE(host::testing::remainingAnswers().empty()) << "answers left unused";
        Fresh();
    }
    static void Fresh() {
        MIRU_PaneMgr::Release();
        host::testing::pumpMessages();
        MIRU_HangLineProgramMgr::Release();
        FreshComponentHost();
        MIRU_GJMgr::Instance();
        MIRU_SectionMgr::Instance();
    }

    // A scripted pane made from its template as a modeless window, destroyed when the test ends.
    template <class Pane> ScriptedPane<Pane>* Scripted() {
        auto* pane = new ScriptedPane<Pane>();
        {
            AFX_MANAGE_STATE(AfxGetStaticModuleState());
            pane->Create(Pane::IDD, nullptr);
        }
        pane->ShowWindow(SW_SHOW);
        m_scripted.push_back({[pane] {
            if (IsWindow(pane->m_hWnd)) pane->DestroyWindow();
            delete pane;
        }});
        return pane;
    }

    // A component of T in the document, listed as a pane lists it.
    template <class T> static KX_ID Listed() {
        const KX_ID id = NewInDocument<T>();
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }

    static bool Click(CWnd* pane, int id) { return host::win::userClick(pane->m_hWnd, id); }
    static bool ClickRow(CWnd* pane, int listId, int row) {
        return host::win::userClickRow(pane->m_hWnd, listId, row, 0);
    }
    static void Pick(double x, double y, double z) {
        host::testing::queueAnswer(host::testing::Answer::pick(x, y, z));
    }
    static void Esc() {
        host::testing::queueAnswer(host::testing::Answer::make(host::testing::Answer::Kind::Esc));
    }

    // The list's rows, each as its texts joined by "\t".
    static std::vector<std::string> Rows(CWnd* pane, int listId) {
        for (const host::win::ControlView& c : host::win::controlsOf(pane->m_hWnd))
            if (c.id == listId) return c.items;
        return {};
    }
    // The message boxes shown, each as its transcript line and the answer line after it.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        const std::vector<std::string>& lines = host::testing::transcriptLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind("box ", 0) == 0) boxes.push_back(lines[i] + "\n" + (i + 1 < lines.size() ? lines[i + 1] : ""));
        return boxes;
    }
    static std::string Box(const std::string& text) {
        return "box \"警告\" \"" + text + "\"\n> box ok (default)";
    }

    static std::vector<FrameRecord> Records(const KX_ID& id) {
        return ObjectOf<MIRU_GJBase>(id).GetFrameID();
    }
    static std::vector<int> Groups(const KX_ID& id) { return ObjectOf<MIRU_GJBase>(id).GetFrameGroupIDs(); }
    static bool ElementsExist(const std::vector<int>& elements) {
        for (int e : elements)
            if (!host::bek::model().elements.count(e)) return false;
        return !elements.empty();
    }
    static bool AnyElementExists(const std::vector<int>& elements) {
        for (int e : elements)
            if (host::bek::model().elements.count(e)) return true;
        return false;
    }
    static double AngleOf(const FrameRecord& copy) {
        return MIRU_ToolsHelper::Instance()->GetElementAngle(copy.GetElementIds());
    }
    static bool Highlighted(const std::vector<int>& elements) {
        for (int e : elements)
            if (!host::bek::model().highlighted().count(e)) return false;
        return !elements.empty();
    }

    // One row of the document's first hang-line program per placed copy of the component, all on the
    // member program given; and the frames of the component's rows there.
    static void RowsForEveryCopy(const KX_ID& component, const KX_ID& memberProgram) {
        std::vector<GJHangLineRow> rows;
        for (int group : Groups(component))
            rows.push_back({group, memberProgram, KX_ID(), KX_ID()});
        ObjectOf<MIRU_HangLineProgram>(FirstProgram()).SetRows(component, rows);
    }
    static std::vector<int> RowFrames(const KX_ID& component) {
        std::vector<int> frames;
        for (const GJHangLineRow& row :
             ObjectOf<MIRU_HangLineProgram>(FirstProgram()).FindEntry(component).GetRows())
            frames.push_back(row.frame);
        return frames;
    }

private:
    static KX_ID FirstProgram() { return MIRU_HangLineProgramMgr::Instance()->GetProgramIds().at(0); }

    struct ScriptedPaneHolder {
        std::function<void()> destroy;
    };
    std::vector<ScriptedPaneHolder> m_scripted;
};

} // namespace miru::testing
