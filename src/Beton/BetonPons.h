// The punching calculation of module 5 (Eurocode form): the checks before the concrete library's
// punching rule, the translation of its codes into messages and the layout of punching dowels.
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "plat_krbet.h"
#include "plat_win32.h"

// Record offsets of the results this module reads and writes.
constexpr size_t PONS_MELDINGEN = 488;
constexpr size_t PONS_RESULTAATBLOK = 500;
constexpr size_t PONS_DEUVELS_PER_RIJ = 3960;  // doubles, one per row
constexpr size_t PONS_DEUVELLENGTE = 4080;
constexpr size_t PONS_RAILLENGTE = 4088;
constexpr size_t PONS_ARTIKELCODE = 4096;      // char[25]

KRBET_MELDINGEN* PonsMeldingen(Str_Beton_Pons_Deuvels* r);
const KRBET_MELDINGEN* PonsMeldingen(const Str_Beton_Pons_Deuvels* r);
// A double or int of the record at an offset.
double PonsGetal(const Str_Beton_Pons_Deuvels* r, size_t plaats);
int32_t PonsGeheel(const Str_Beton_Pons_Deuvels* r, size_t plaats);
// The values of the check (the start of the result block).
EN2_PONS_WAARDEN PonsWaarden(const Str_Beton_Pons_Deuvels* r);

// The message of a check that fails at the face of the column or of its head (vRd,max).
constexpr int32_t PONS_MELDING_U0 = 50;

// 0 when the steel cannot be made, else 1 (also after a geometry message).
int32_t PonsBerekenen(Str_Beton_Pons_Deuvels* r);
// The message number and class of a code of the punching rule (0 for none).
int32_t PonsMelding(int32_t code, int32_t* klasse);
bool PonsHeeftMelding(const KRBET_MELDINGEN* l, int32_t code);
// 9.4.3(1): the number of rails that keeps the tangential spacing of the dowels at most 1.5 d on
// the perimeters within the first control perimeter and 2 d outside it. Perimeters of dowels at
// d/2 + i s from the column face (i < n); the perimeter at a distance a is that of the check,
// u1 at a1 and u_out,ef at aOut.
double PonsRailsVoorAfstand(double u1, double a1, double uOut, double aOut, double d, double s, double n);
// 6.4.5(1) (6.52): vRd,cs of the given dowels at the control section in the slab (`rails` dowels
// per perimeter at the radial spacing sr), at most k_max vRd,c and never below vRd,c; 0 without
// dowels (no diameter or no rails).
double PonsVRdcsGegeven(const Str_Beton_Pons_Deuvels* r);
// The dowel and rail lengths (whole mm) of the dowel layout.
double PonsDeuvelLengte(double lengte);
double PonsRailLengte(double lengte);

