// Section quantities of the profile dialog's entries: beams from the profile database, the
// parametric and stacked shapes from their contours, the notional size, the extents of a stacked
// profile, the self weight of a Deltabeam, the bottom plate of integrated edge beams and the
// composite columns.
#pragma once

#include "ProfielKeuzeRecord.h"
#include "plat_win32.h"

// Beam quantities of the entry (and those of floor elements 97 and 98). The window (may be null)
// holds the status line and the controls that are rewritten.
void ProfDlg_Grootheden(HWND window, ProfielKeuzeRecord* entry);
// The notional size 2A/u of the entry into hm (metres); false when it cannot be formed (hm stays).
bool ProfDlg_Hm(ProfielKeuzeRecord* entry);
// After row `rij` (0-based) of the stacked-profile table of the working entry changed: the rows,
// the extents of the section, its name and quantities; the entry is committed.
void ProfDlg_GestapeldRijGewijzigd(HWND dialog, int rij);
// AGemiddeld of a Deltabeam (kind 52): the steel area and the concrete infill weighed as
// reinforcing steel.
void ProfDlg_DeltabeamGemiddeldeOppervlakte(ProfielKeuzeRecord* entry);
// Bottom plate widths of an integrated beam (kinds 18, 19, 20 and 52) by its edge-beam switch and
// type (1 or 2): written into the name; for an edge beam RandOffset and Exc follow.
void ProfDlg_IntligRandligger(HWND dialog, ProfielKeuzeRecord* entry, int randligger, int randType);
// Section values of a composite column (kinds 40 and 41) from the composite library; false when
// the section cannot be formed (the entry keeps its values). Other kinds count as success.
bool ProfDlg_Samengesteld(HWND dialog, ProfielKeuzeRecord* entry);
