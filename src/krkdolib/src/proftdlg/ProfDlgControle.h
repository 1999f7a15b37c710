// Checks of the profile dialog's working entry: the dimensions of a beam entry (stacked parts,
// openings of a parametric shape, compression layer, eccentricity) and the section that A and
// Iy describe; and the section values of an entry from the profile database.
#pragma once

#include "ProfielKeuzeRecord.h"
#include "plat_win32.h"

// 0 when the dimensions of the working entry pass; 99, 2 or the opening bits when they fail.
// The dialog may be null: then nothing is shown, but stacked parts and the eccentricity are
// still corrected.
int ProfDlg_ControleerAfmetingen(HWND dialog);
// The same check on any entry.
int ProfDlg_ControleerAfmetingenVan(HWND dialog, ProfielKeuzeRecord* entry);
// 1 when the section of the working entry passes, 0 when it fails.
int ProfDlg_ControleerDoorsnede(HWND dialog);
int ProfDlg_ControleerDoorsnedeVan(HWND dialog, const ProfielKeuzeRecord* entry);
// The section values of the entry from the profile database; 0 (entry unchanged) for a name
// with free dimensions, else 1.
int ProfDlg_WaardenUitDatabase(HWND window, ProfielKeuzeRecord* entry);
