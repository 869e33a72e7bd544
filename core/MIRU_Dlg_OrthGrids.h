// The orthogonal axis-grid dialog (template 110) and the three grid commands.
//
// The dialog is a thin shell over MIRU_OrthGridParams (MIRU_Dlg_OrthGrids_Params.h): loading the
// object into the field texts, the bounded parse of the spacing texts, the origin rule and the write
// through the grid's setters all live there and are tested without a window.
#pragma once

// Bodies of the command-table entries "OrthoGrids1", "EditOrthoGrids1" and "DelOrthoGrids1".
void CmdOrthoGrids();
void CmdEditOrthoGrids();
void CmdDelOrthoGrids();
