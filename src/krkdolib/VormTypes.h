// Rules of the parametric cross-section shapes (a rectangle and the shapes with recesses,
// flanges or notches dimensioned by a width B, a height H and part dimensions b1, h1, b2, h2):
// the net dimensions that carry shear, the dimension messages of the concrete section page and
// whether a shape may be used in a package family; and the production method of steel grades.
#pragma once

#include <cstdint>

// Production method of a hollow section.
enum PRODMETH_BUISKOKER { PRODMETH_BUISKOKER_WARM = 1, PRODMETH_BUISKOKER_KOUD = 2 };
// Whether a shape may be used.
enum VORMTYPESTATUS { VORMTYPE_NIET = 0, VORMTYPE_BEPERKT = 1, VORMTYPE_VOLLEDIG = 2 };

// Hot-finished (1) or cold-formed (2) for a steel-grade name (letter case ignored); 1 for a name
// the table does not hold.
int GetWarmOfKoudUitMateriaalNaam(const char* naam);
// Net width and height of a shape that carry shear.
void PrfB_BepDwkAfm(int16_t vorm, double B, double H, double b1, double h1, double b2, double h2, double* bnetto,
                    double* hnetto);
// 0 when the dimensions fit the shape, else the number of the message of the last test that fails
// (text list "IDTXT_GEOMETRIE_TAB_DLL"); family 22 also tests d5 against the height.
int BetonDrsn_AfmetingFout(int32_t familie, int16_t vorm, double B, double H, double b1, double h1, double b2,
                           double h2, double d5);
// The status (VORMTYPESTATUS) of a shape 0 to 29 for a package family, a material kind and the
// bit set of kinds of calculation.
int KRKDOLIB_BepaalVormTypeMogelijkheden(int32_t familie, int16_t vorm, int16_t materiaal, int32_t berekening);
// The version of the maker's profile database.
int GetProfielDatabaseVersie();
