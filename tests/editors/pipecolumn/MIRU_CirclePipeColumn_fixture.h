// What the pipe-column editor tests share: a host after the module's activation with a project folder of
// its own, scripted answers, and readers of the column, the sections and what the user saw.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/MIRU_GJMgr.h"
#include "editors/pipecolumn/MIRU_CirclePipeColumn_Params.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "p4k/p4k_testing.h"
#include "sections/MIRU_SectionMgr.h"
#include "testing.h"
#include "tests/editors/common/MIRU_EditorHost_fixture.h"
#include "tests/model/MIRU_Component_fixture.h"

namespace miru::testing {

class PipeColumnTest : public EditorHostTest {
protected:
    PipeColumnTest() : EditorHostTest("miru_pipecol_") {}

    // A listed pipe column with the class defaults, as the pane keeps it after "add".
    static KX_ID ListedColumn(const std::string& name) {
        const KX_ID id = NewInDocument<MIRU_CirclePipeColumn>();
        ObjectOf<MIRU_CirclePipeColumn>(id).SetFrameName(name);
        MIRU_GJMgr::Instance()->AddUnique(id);
        return id;
    }
    static std::vector<KX_ID> AllColumns() {
        std::vector<KX_ID> ids;
        for (const auto& [number, id] : MIRU_CirclePipeColumn::RTTI()->GetObjects()) ids.push_back(id);
        return ids;
    }
    static std::vector<std::string> ListedSectionNames() { return SectionNames(MIRU_SectionMgr::Instance()->GetSectionIDs()); }
    static std::string LastPreviewDump() {
        const std::vector<const host::p4k::View*> views = host::p4k::previews();
        return views.empty() ? std::string("(no preview)") : host::p4k::dumpEntities(*views.back());
    }
};

} // namespace miru::testing
