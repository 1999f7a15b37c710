// Rules of the profile dialog over one entry: the material kinds it may take, the directions
// and part dimensions it offers, its element type and the starting values of a new entry.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"
#include "ProfielKeuzeRecord.h"
#include "plat_win32.h"

// Combo-box messages of the material combo.
#ifndef CB_ADDSTRING
#define CB_ADDSTRING 0x0143
#define CB_RESETCONTENT 0x014B
#define CB_SETITEMDATA 0x0151
#endif

// The part dimensions B1, H1, B2, H2 of each shape code 0 to 27: "J" exists, "N" does not.
extern const char kProfDlgVormMasker[113];
// Whether part dimension k (0 B1, 1 H1, 2 B2, 3 H2) exists for the shape code.
bool ProfDlg_MaatBestaat(int vormType, int k);

// Bit t set: materials of kind t may be chosen. A kind-0 entry found in the profile database
// takes the database's kind first.
uint32_t ProfDlg_ToegestaneMateriaalSoorten(ProfielKeuzeRecord* entry, const KrGlobalArray* materialen);
// Fills the combo with the materials of the dialog's list that the mask allows ("%d:%s", item
// data the one-based number); with a production method other than -1 the steel grades of
// package family 6 must have that method.
void ProfDlg_VulMateriaalLijst(HWND combo, uint32_t mask, int prodMethode);
void ProfDlg_VulMateriaalLijstVoorProfiel(HWND combo, ProfielKeuzeRecord* entry, const KrGlobalArray* materialen);
// The direction 0 to 3 of the entry.
int ProfDlg_BepaalRichting(const ProfielKeuzeRecord* entry);
// The four direction-button flags of the dialog for the kind.
void ProfDlg_BepaalRichtingKeuzes(int soort);
// The follow flags of the dialog (B2 follows B1, H2 follows H1) for the working entry.
void ProfDlg_BepaalVolgVlaggen();
// Starting values of a newly chosen beam entry: copied from an earlier entry of the same kind
// (and shape) in the list, else the fixed values of the tree group.
void ProfDlg_VulStartwaarden(HWND page, ProfielKeuzeRecord* entry, int groep);
// ElemType from the material kind of the entry.
void ProfDlg_ElemTypeUitMateriaal(ProfielKeuzeRecord* entry);
// The element type as the package family shows it.
int ProfDlg_ElemTypeVoorModus(int elemType, int pakketFamilie);
// A concrete element that takes part in the reference and compression-layer handling.
bool ProfRec_IsBetonElement(const ProfielKeuzeRecord* entry, const KrGlobalArray* materialen);
// The starting DiversKeuze of a new entry for the concrete code variant.
int32_t ProfDlg_StandaardKlasseCode(int16_t betonNorm);
