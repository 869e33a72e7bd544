// Everything the module sets up when its library is loaded, in one translation unit so that the order is
// defined and nothing is dropped by the linker:
//   1. the member registrations of the first group of classes (and the section kind names);
//   2. every class record, in class-id table order;
//   3. the ownership table of the document;
//   4. the domain version;
//   5. the member registrations of the remaining classes.
// A class that gains members or a record is added at its place in these lists.
#include "module/miru_system.h"

#include <utility>
#include <vector>

#include "core/MIRU_Assert.h"
#include "core/MIRU_Object.h"
#include "model/MIRU_OrthGrids.h"
#include "kx.h"
#include "loads/MIRU_ConductorLoad.h"
#include "loads/MIRU_GJOneHangLineProgram.h"
#include "model/MIRU_HangLineProgram.h"
#include "loads/MIRU_LoadCombinationPara.h"
#include "model/MIRU_AColumn.h"
#include "model/MIRU_BeamBase.h"
#include "model/MIRU_CirclePipeBeam.h"
#include "model/MIRU_CirclePipeColumn.h"
#include "model/MIRU_FireWall.h"
#include "model/MIRU_GCLR.h"
#include "model/MIRU_GCLR_CP.h"
#include "model/MIRU_GCLR_Truss3.h"
#include "model/MIRU_GCLR_Truss4.h"
#include "model/MIRU_GJBase.h"
#include "model/MIRU_TrussBeam.h"
#include "model/MIRU_TrussBeamRectangle.h"
#include "model/MIRU_TrussBeamTri_UpsideDn.h"
#include "model/MIRU_TrussBeamTriangle.h"
#include "model/MIRU_TrussColumn.h"
#include "model/MIRU_WindSailColumn.h"
#include "sections/MIRU_Section.h"

namespace {

// One row of the ownership table: the owned class and where its refusal is reported.
struct OwnershipRow {
    const KX_RTTI* (*owned)();
    const char* annotation;
    unsigned line;
};

const OwnershipRow kOwnershipRows[] = {
    {&KX_Version::RTTI, "!KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), KX_Version::RTTI())", 81},
    {&KX_TimeStamp::RTTI, "!KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), KX_TimeStamp::RTTI())", 82},
    {&MIRU_GJBase::RTTI, "!KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), MIRU_GJBase::RTTI())", 83},
    {&MIRU_SectionBase::RTTI, "!KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), MIRU_SectionBase::RTTI())", 84},
    {&MIRU_ConductorLoad::RTTI, "!KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), MIRU_ConductorLoad::RTTI())", 85},
    {&MIRU_GJOneHangLineProgram::RTTI, "!KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), MIRU_GJOneHangLineProgram::RTTI())",
     86},
    {&MIRU_HangLineProgram::RTTI, "!KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), MIRU_HangLineProgram::RTTI())", 87},
    {&MIRU_LoadCombinationPara::RTTI, "!KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), MIRU_LoadCombinationPara::RTTI())",
     88},
};

} // namespace

void MIRU_RTTI_OWN() {
    for (const OwnershipRow& row : kOwnershipRows) {
        if (!KX_RTTI::Owner_Owned(MIRU_Document::RTTI(), row.owned())) {
            miru::ReportBug(row.annotation, "miru_system.cpp", "MIRU_RTTI_OWN", row.line);
            return;
        }
    }
}

void MIRU_SetDomainVersion() { KX_Domain::MIRU.SetVersion(kxVersion(1, 5, 0, 0)); }

std::wstring SectionTypeName(int kindBit) {
    for (std::size_t i = 0; i < SectionTypeNames.size(); ++i)
        if (kindBit == (1 << i)) return SectionTypeNames[i];
    return {};
}

// --- 1. members of the first group ------------------------------------------------------------------------
// Order: BeamBase, BeamConductorLoad, BeamOneHangLineProgram, CirclePipeColumn, FireWall_RC, GCLR_CP,
// AColumn, GJBase, CirclePipeBeam, ConductorLoad, GCLR, GCLR_Truss3, GJOneHangLineProgram,
// GroundOneHangLineProgram, HangLineProgram, LoadCombinationPara, Document, OrthGrids, SectionAngle,
// SectionBase, SectionBox, SectionRectangle, SectionCirclePipe, SectionCircleSolid.
static ScopedCall s_members_BeamBase(&MIRU_BeamBase::RegisterMembers);
static ScopedCall s_members_BeamConductorLoad(&MIRU_BeamConductorLoad::RegisterMembers);
static ScopedCall s_members_BeamOneHangLineProgram(&MIRU_BeamOneHangLineProgram::RegisterMembers);
static ScopedCall s_members_CirclePipeColumn(&MIRU_CirclePipeColumn::RegisterMembers);
static ScopedCall s_members_FireWall_RC(&MIRU_FireWall_RC::RegisterMembers);
static ScopedCall s_members_GCLR_CP(&MIRU_GCLR_CP::RegisterMembers);
static ScopedCall s_members_AColumn(&MIRU_AColumn::RegisterMembers);
static ScopedCall s_members_GJBase(&MIRU_GJBase::RegisterMembers);
static ScopedCall s_members_CirclePipeBeam(&MIRU_CirclePipeBeam::RegisterMembers);
static ScopedCall s_members_ConductorLoad(&MIRU_ConductorLoad::RegisterMembers);
static ScopedCall s_members_GCLR(&MIRU_GCLR::RegisterMembers);
static ScopedCall s_members_GCLR_Truss3(&MIRU_GCLR_Truss3::RegisterMembers);
static ScopedCall s_members_GJOneHangLineProgram(&MIRU_GJOneHangLineProgram::RegisterMembers);
static ScopedCall s_members_GroundOneHangLineProgram(&MIRU_GroundOneHangLineProgram::RegisterMembers);
static ScopedCall s_members_HangLineProgram(&MIRU_HangLineProgram::RegisterMembers);
static ScopedCall s_members_LoadCombinationPara(&MIRU_LoadCombinationPara::RegisterMembers);
static ScopedCall s_members_Document(&MIRU_Document::RegisterMembers);
static ScopedCall s_members_OrthGrids(&MIRU_OrthGrids::RegisterMembers);
static ScopedCall s_members_SectionAngle(&MIRU_SectionAngle::RegisterMembers);
static ScopedCall s_members_SectionBase(&MIRU_SectionBase::RegisterMembers);
static ScopedCall s_members_SectionBox(&MIRU_SectionBox::RegisterMembers);
static ScopedCall s_members_SectionRectangle(&MIRU_SectionRectangle::RegisterMembers);
static ScopedCall s_members_SectionCirclePipe(&MIRU_SectionCirclePipe::RegisterMembers);
static ScopedCall s_members_SectionCircleSolid(&MIRU_SectionCircleSolid::RegisterMembers);

const std::array<std::wstring, 5> SectionTypeNames = {L"角钢", L"箱型", L"矩形", L"圆管", L"实心圆钢"};

// --- 2. every class record, in class-id table order --------------------------------------------------------
const std::vector<const KX_RTTI*>& MIRU_ClassRecords() {
    static const std::vector<const KX_RTTI*> records = {
        MIRU_Object::RTTI(),
        MIRU_GJBase::RTTI(),
        MIRU_Document::RTTI(),
        MIRU_BeamBase::RTTI(),
        MIRU_AColumn::RTTI(),
        MIRU_CirclePipeBeam::RTTI(),
        MIRU_OrthGrids::RTTI(),
        MIRU_TrussBeam::RTTI(),
        MIRU_TrussBeamTriangle::RTTI(),
        MIRU_TrussBeamTri_UpsideDn::RTTI(),
        MIRU_TrussBeamRectangle::RTTI(),
        MIRU_CirclePipeColumn::RTTI(),
        MIRU_GCLR::RTTI(),
        MIRU_GCLR_CP::RTTI(),
        MIRU_GCLR_Truss4::RTTI(),
        MIRU_GCLR_Truss3::RTTI(),
        MIRU_FireWall::RTTI(),
        MIRU_FireWall_RC::RTTI(),
        MIRU_TrussColumn::RTTI(),
        MIRU_TrussColumnTriangle::RTTI(),
        MIRU_TrussColumnRectangle::RTTI(),
        MIRU_WindSailColumn::RTTI(),
        MIRU_SectionBase::RTTI(),
        MIRU_SectionAngle::RTTI(),
        MIRU_SectionBox::RTTI(),
        MIRU_SectionCirclePipe::RTTI(),
        MIRU_SectionCircleSolid::RTTI(),
        MIRU_SectionRectangle::RTTI(),
        MIRU_ConductorLoad::RTTI(),
        MIRU_BeamConductorLoad::RTTI(),
        MIRU_GroundConductorLoad::RTTI(),
        MIRU_GJOneHangLineProgram::RTTI(),
        MIRU_BeamOneHangLineProgram::RTTI(),
        MIRU_GroundOneHangLineProgram::RTTI(),
        MIRU_HangLineProgram::RTTI(),
        MIRU_LoadCombinationPara::RTTI(),
    };
    return records;
}

static ScopedCall s_records([] { (void)MIRU_ClassRecords(); });

// --- 3. ownership, 4. domain version ---------------------------------------------------------------------
static ScopedCall s_ownership(&MIRU_RTTI_OWN);
static ScopedCall s_version(&MIRU_SetDomainVersion);

// --- 5. members of the remaining classes -------------------------------------------------------------------
// Order: TrussBeam, TrussBeamRectangle, TrussBeamTriangle, GCLR_Truss4, TrussBeamTri_UpsideDn, TrussColumn,
// WindSailColumn.
static ScopedCall s_members_TrussBeam(&MIRU_TrussBeam::RegisterMembers);
static ScopedCall s_members_TrussBeamRectangle(&MIRU_TrussBeamRectangle::RegisterMembers);
static ScopedCall s_members_TrussBeamTriangle(&MIRU_TrussBeamTriangle::RegisterMembers);
static ScopedCall s_members_GCLR_Truss4(&MIRU_GCLR_Truss4::RegisterMembers);
static ScopedCall s_members_TrussBeamTri_UpsideDn(&MIRU_TrussBeamTri_UpsideDn::RegisterMembers);
static ScopedCall s_members_TrussColumn(&MIRU_TrussColumn::RegisterMembers);
static ScopedCall s_members_WindSailColumn(&MIRU_WindSailColumn::RegisterMembers);
