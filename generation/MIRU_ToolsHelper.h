// The process-wide bridge between the module and the host model: host section definitions, the marks on
// generated nodes, member end releases and direction rules, removal and highlighting of placed copies,
// the group commands, template file dialogs, axis drawing in the main view, and load and
// load-combination generation. It keeps no data. Created on first use, released explicitly.
#pragma once

#include <string>
#include <vector>

#include "core/MIRU_Singleton.h"
#include "generation/MIRU_MemberPlan.h"
#include "generation/MIRU_TrussMemberInfo.h"
#include "geo/point.h"
#include "kx.h"

#include <json/value.h>

struct GJHangLineRow;
struct LeftRightNameLists;

// Whole millimetres toward zero (with a 1e-6 lift against binary noise), defined for every double: NaN
// gives 0, values beyond the int range give INT_MIN or INT_MAX.
int MIRU_WholeMillimetres(double x);

class MIRU_ToolsHelper : public MIRU_Singleton<MIRU_ToolsHelper> {
public:
    // --- host section definitions ------------------------------------------------------------------
    // Each asks the host for a new definition (material 5 steel, 6 concrete, 10 rigid link) with the
    // dimensions as whole millimetres, truncated toward zero (MIRU_WholeMillimetres), and gives its id. A
    // steel section that is not a real section (a dimension under 1 mm or of 1000000 mm and more, a pipe
    // bore below 0 or not smaller than the diameter) is not asked for and gives 0. A 0 from the host raises
    // the assertion report "!id" and is returned.
    int AddCirclePipeSectionSteel(double outer, double inner);
    int AddCircleSectionSteel(double diameter);
    int AddRectangleSectionSteel(double width, double height);
    int AddColumnRectangleSectionConcrete(int width, int height);
    int AddBeamRectangleSectionConcrete(int width, int height);
    int AddRectangleSectionRigit(int width, int height);
    int AddSectionByName(const std::string& name);
    // The host definition of a section object, by its class and origin; 0 for an id that is no section,
    // and for user angles and boxes, which the host cannot define.
    int AddSection(KX_ID section);
    // The template readers' section reference turned back into a section of the manager: a library name
    // found or created (only when the host library knows it), a user section found when an equal one of
    // that name and type exists, else created. The invalid id when a section of the name has another type,
    // the user section's fields are missing or give a dimension the section refuses (nothing is left
    // behind then), or the library does not know the name.
    KX_ID FindOrCreateSection(const std::string& name, bool fromLibrary, int typeBit, Json::Value parameters);

    // --- generated-node marks ---------------------------------------------------------------------------
    // Writes the node block "TELO_ID:" + groupText {"Config" = "GJModel", "Origin" = the point text}.
    void SetNodeOriginAndConfig(int nodeId, const std::string& groupText, const std::vector<gePoint3d>& points);
    // The "Origin" points of the first complete block of the group at an end node of the listed
    // elements (list order, first node then second); config gets the block's "Config" parsed as JSON.
    // Empty, and config untouched, when there is none.
    std::vector<gePoint3d> GetElementsOriginAndConfig(int group, const std::vector<int>& elementIds,
                                                      Json::Value& config);
    // The same points without parsing the block's "Config".
    std::vector<gePoint3d> GetElementsOrigin(int group, const std::vector<int>& elementIds);

    // --- member records, end releases, geometry ------------------------------------------------------
    // {"SpBrac": 20 numbers}; entries 1 and 2 are the two digits of the name.
    SpBracMap MakeSpBracMap00();
    SpBracMap MakeSpBracMap01();
    SpBracMap MakeSpBracMap10();
    SpBracMap MakeSpBracMap11();
    // The map for a member's end marks as they are now: entry 1 = 1 - startFlag, entry 2 = 1 - endFlag.
    SpBracMap MakeSpBracMapFor(const TrussMemberInfo& member);
    // A member with different end marks is made to run towards +X (towards +Y when parallel to Y within
    // the host tolerance), a nearly vertical one to start low; its marks then follow the higher end.
    void NormalizeMemberDirection(TrussMemberInfo& member);
    // The crossing point of segment p1p2 with segment p3p4; the midpoint of the two midpoints when they
    // are perpendicular, skew, parallel, or cross outside p1p2.
    gePoint3d LineIntersection(gePoint3d p1, gePoint3d p2, gePoint3d p3, gePoint3d p4);
    // The placing angle ("TELO_ANGLE", radians) of the first element; 0 for an empty list.
    double GetElementAngle(std::vector<int> elementIds);
    double GetFireWallAngle(std::vector<int> elementIds);

    // --- placed copies -------------------------------------------------------------------------------
    // Removes the elements with the grid lines and the nodes that they leave unused, inside its own
    // database bracket.
    void RemoveHostElements(std::vector<int> elementIds);
    void HighlightElements(const std::vector<int>& elementIds, bool on);
    // After a document is read: tells in the command prompt, per component, the placement records whose
    // host elements the model does not hold (an element missing or of another group), so that copies the
    // document names but the model lacks do not pass unnoticed.
    void ReportRecordsWithoutElements();
    // Bodies of the commands DeleteGroup and CopyGroup.
    void DeleteGroup();
    void CopyGroup();

    // --- template files --------------------------------------------------------------------------------
    // The host's open and save dialogs, starting in the current project's folder; the process's current
    // directory is the same afterwards. True, with the full path, when the user chose a file.
    bool SelectOpenFile(std::wstring& path, const wchar_t* filter);
    bool SelectSaveFile(std::wstring& path, const wchar_t* filter);

    // --- axis grids in the main view ---------------------------------------------------------------------
    void ClearGridAxes();
    void DrawGridAxes();

    // --- preprocessing: node loads, load cases and load-combination templates -------------------------
    void GenerateLoads();
    void MakeLoadCombinationTemplates();
    // The load cases and node loads of one document hang-line program, and the node loads of one row of
    // it at a placed beam or ground-wire column (generation/MIRU_LoadGen.cpp).
    void GenerateProgramLoads(KX_ID program);
    void GenerateBeamRowLoads(KX_ID component, GJHangLineRow row, std::vector<std::string> programCases,
                              LeftRightNameLists installation, LeftRightNameLists maintenance);
    void GenerateGroundRowLoads(KX_ID component, GJHangLineRow row, std::vector<std::string> programCases);

private:
    // The origin points of GetElementsOriginAndConfig; the "Config" is parsed into `config` when given.
    std::vector<gePoint3d> ElementsOrigin(int group, const std::vector<int>& elementIds, Json::Value* config);

    friend class MIRU_Singleton<MIRU_ToolsHelper>;
    MIRU_ToolsHelper() = default;
    ~MIRU_ToolsHelper() = default;
    MIRU_ToolsHelper(const MIRU_ToolsHelper&) = delete;
    MIRU_ToolsHelper& operator=(const MIRU_ToolsHelper&) = delete;
};
