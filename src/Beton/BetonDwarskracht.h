// The shear calculation of module 2: the stirrups of a beam (or the concrete alone of a slab) to
// EN 1992-1-1 6.2 with the Dutch annex, per candidate stirrup diameter and per spacing option.
#pragma once

#include <cstddef>
#include <cstdint>

#include "BetonInvoer.h"
#include "plat_krbet.h"
#include "plat_win32.h"

class CKrgPagina;

#pragma pack(push, 4)
// The result area of the shear record (record offsets 3,272 to 4,335).
struct STR_DWARS_RESULTATEN {
    double Afstand[6];         // spacing per option (mm); 0 ends the list
    int32_t MaxSneden[10];     // per candidate: the largest leg count over its options
    int32_t Sneden[10][6];     // legs of candidate i, option k
    double VRd[10][6];         // VRd of candidate i, option k (kN): VRd,s, not below VRd,c, at most VRd,max (6.2.3(3))
    double z[10];              // lever arm (mm)
    double VRdc[10];           // kN
    double Grens2[10];         // tau2 bw d (kN)
    KRBET_MELDINGEN Meldingen;
};
#pragma pack(pop)
static_assert(sizeof(STR_DWARS_RESULTATEN) == 4336 - 3272);
static_assert(offsetof(STR_DWARS_RESULTATEN, MaxSneden) == 3320 - 3272 &&
              offsetof(STR_DWARS_RESULTATEN, Sneden) == 3360 - 3272);
static_assert(offsetof(STR_DWARS_RESULTATEN, VRd) == 3600 - 3272 && offsetof(STR_DWARS_RESULTATEN, z) == 4080 - 3272);
static_assert(offsetof(STR_DWARS_RESULTATEN, VRdc) == 4160 - 3272 &&
              offsetof(STR_DWARS_RESULTATEN, Grens2) == 4240 - 3272);
static_assert(offsetof(STR_DWARS_RESULTATEN, Meldingen) == 4320 - 3272);

inline STR_DWARS_RESULTATEN* DwarsResultaten(Str_Beton_DwarsWap* r) {
    return reinterpret_cast<STR_DWARS_RESULTATEN*>(r->Resultaten);
}
inline const STR_DWARS_RESULTATEN* DwarsResultaten(const Str_Beton_DwarsWap* r) {
    return reinterpret_cast<const STR_DWARS_RESULTATEN*>(r->Resultaten);
}

// The candidate stirrup diameters: the listed ones and the user's own (entry 9) appended when
// selected. Returns the number of candidates (at most 10); sets ExtraAantal.
int32_t BeugelLijstAanvullen(STR_BETON_BEUGELS* b, int32_t staafTekstSoort);
// The candidate whose results the report prints: the smallest selected diameter of the completed
// list (0 when none is selected); the list itself into `lijst` when given.
int32_t DwarsRapportKandidaat(const STR_BETON_BEUGELS& invoer, int32_t elementType, STR_BETON_BEUGELS* lijst);

// What the report prints beside the tables, from the same calculation (nothing of it is kept in
// the record): sigma_cp, and per candidate the detailing rules of 9.2.2 and, per spacing option,
// the ratio of the links and whether the legs reach across (9.2.2(8)).
struct DwarsDetails {
    double sigmaCp = 0;          // N/mm2, NEd/Ac of a compression
    bool berekend[10] = {};      // the candidate was computed (a beam)
    double rhoMin[10] = {};      // rho_w,min (9.5N)
    double slMax[10] = {};       // s_l,max [mm] (9.6N)
    double rhoW[10][6] = {};     // rho_w = Asw/(s bw) (9.4), alpha 90 degrees
    int32_t nodigSneden[10][6] = {};  // legs that s_t,max (9.8N) asks across the width
};

// The shear calculation on the host's record and ten work records: 0 when a section build fails,
// else 1. Only the result area (with its message list) of the record is written; the report's
// intermediate results go into details when given.
int32_t DwarskrachtBerekenen(Str_Beton_DwarsWap* r, BETONDRSN* drsn, DwarsDetails* details = nullptr);

// The shear output: the opening block, the shear data and the tables of the stirrup candidates,
// with the calculation's intermediate results when given, and with `controle` the check of the
// given links against the detailing rules ("voldoet" or "voldoet niet" with its unity check); the
// record's messages are released.
void Beton_PrintDwarskracht(CKrgPagina* pagina, HINSTANCE tekst, Str_Beton_DwarsWap* r, const BETONDRSN* drsn,
                            const DwarsDetails* details = nullptr);
// The candidates the output walks: the standard count, plus 1 when the own diameter (entry 9) is
// set and the flag right after the standard ones is set.
int32_t Beton_AantalBeugelDiameters(const STR_BETON_BEUGELS& b);

