// The printed punching calculation (module 5, Eurocode form) and its two figures: the geometry of
// slab, column and head, and the stirrup rows with their advice lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BetonInvoer.h"
#include "plat_win32.h"

class CKrgPagina;

enum : int { PONS_OMTREKKEN = 15 };

// One control perimeter as the output shows it.
struct PonsOmtrek {
    double u = 0;        // perimeter length (mm)
    double D1 = 0;       // effective depth at the perimeter (mm)
    double D2 = 0, D3 = 0;  // distance of the perimeter from the column face (mm)
    double q = 0;        // punching reinforcement per radial length Asw/sr (mm²/mm)
    double S1 = 0;       // vEd at the perimeter (N/mm²)
    double S2 = 0;       // vRd,c (N/mm²)
    double R1 = 0;       // fywd,ef when reinforcement is needed, else 0 (N/mm²)
    double R2 = 0;       // vRd,cs with that reinforcement, (6.52) (N/mm²)
    int32_t melding = 0; // message number of this perimeter (0: none)
    double deuvels = 0;  // dowels on this perimeter
    // Each control section with its own beta, k and rho_l (a section within a column head has dH).
    double beta = 0, k = 0, rho = 0;
    double rCont = 0;    // a head with lH <= 2 hH: r_cont from the column centre, else 0
    // The reduced perimeter u1* of an edge or corner column and the W1 of beta's terms of MEd,2
    // and MEd,1 (0 where none enters).
    double u1ster = 0, W1_2 = 0, W1_1 = 0;
    const char* label = "1";  // "1", "1,int", "1,ext", "out"
};

// The results the output reads, taken from the calculation's result block.
struct PonsUitvoerResultaten {
    int32_t kopGeval = 0;                 // 0: one check at the column face; 1, 2: column and head face
                                          // (2: a control section within the head as well)
    double u0[2] = {};                    // inner, outer
    double d0[2] = {};
    double v0[2] = {};                    // the stresses at u0
    double v0Grens = 0;                   // vRd,max
    double X[2] = {}, Y[2] = {}, Z[2] = {}, W[2] = {};  // beta; k; (none); rho_l
    int32_t u0Melding = 0;
    int32_t paarSchakelaar = 0;
    PonsOmtrek omtrek[PONS_OMTREKKEN];    // the slab: u1 (or u1,ext) and uout
    PonsOmtrek kop;                       // kopGeval 2: the section within the head (u1,int)
    double deuvelResultaat[2] = {};       // dowel length and rail length (mm)
    std::string deuvelTekst;              // the dowel article
};

PonsUitvoerResultaten PonsResultatenVanRecord(const Str_Beton_Pons_Deuvels* r);

void Pons_PrintUitvoer(CKrgPagina* pagina, HINSTANCE tekstBibliotheek, Str_Beton_Pons_Deuvels* r);
void Pons_TekenGeometrie(CKrgPagina* pagina, const Str_Beton_Pons_Deuvels* r, float breedte, float hoogte);
void Pons_TekenBeugels(CKrgPagina* pagina, const Str_Beton_Pons_Deuvels* r, float breedte, float hoogte);
// The advice on the punching reinforcement (area, links and spacings per perimeter): three lines,
// none without reinforcement.
std::vector<std::string> Pons_AdviesRegels(const Str_Beton_Pons_Deuvels* r);

// The drawing routines the two figures share (a module-wide origin and current point).
void PonsFig_ZetOorsprong(float x, float y);
void PonsFig_VerplaatsNaar(CKrgPagina* pagina, float x, float y);
void PonsFig_LijnNaar(CKrgPagina* pagina, float x, float y);
void PonsFig_VerplaatsRelatief(CKrgPagina* pagina, float dx, float dy);
void PonsFig_LijnRelatief(CKrgPagina* pagina, float dx, float dy);
// The text at the first point (place -1), the middle (0) or the second point (1), over the line
// or, with tekstOnder, under it.
void PonsFig_Maatlijn(CKrgPagina* pagina, const char* label, float x1, float y1, float x2, float y2, int plaats,
                      bool tekstOnder = false);
void PonsFig_Pijl(CKrgPagina* pagina, float x, float y, float ux, float uy);

// The stirrup rows of the stirrup figure, measured from the column face: the first row, the number
// of spaces n (rows n + 1 ... the figure draws m + 2 = n + 1 rows) and the shift of the first row.
struct PonsBeugelRijen {
    double x1 = 0;      // first row from the column face
    int32_t m = 0;
    int32_t rijen = 0;  // m + 2
    int32_t n = 0;      // m + 1
    double extra = 0;   // > 0: the first row moved out by this
};
PonsBeugelRijen PonsBeugelIndeling(double xOut, double d, double sr, double k);
