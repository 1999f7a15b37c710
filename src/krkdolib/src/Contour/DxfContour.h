// A section imported from a DXF drawing: its contour as the weighted surface of one material.
#pragma once

#include "contour.h"

// The surface of the drawing's closed polylines (mm, openings taken out), top at level 0. 1 with
// the surfaces (freed by KRUTL_FreeOpperv); 0 when the drawing gives no contour, with the profile
// library's status in *status.
int ProfDlg_DxfOppervlakken(const char* pad, int* aantal, Opperv** oppervlakken, int* status);
