// The torsion calculation of module 3: stirrups and longitudinal torsion bars of a beam under
// VEd, TEd, MEd and NEd to EN 1992-1-1 6.2 and 6.3 with the Dutch annex, per candidate stirrup
// diameter.
#pragma once

#include <cstddef>
#include <cstdint>

#include "BetonInvoer.h"
#include "plat_krbet.h"
#include "plat_win32.h"

class CKrgPagina;

#pragma pack(push, 4)
// One candidate's block of the torsion record's result area (240 bytes from 3,344 + 240 i).
struct STR_TORSIE_KANDIDAAT {
    KRBET_MELDINGEN Meldingen;  // block 0: the record's list
    // 0 V(x) kN, 1 M(x) kNm, 2 VRd,c kN (prescribed stirrups: VRd, the larger of VRd,c and VRd,s up to
    // VRd,max, after the interaction with TRd), 3 VRd,max kN, 4 TRd,c kNm, 5 TRd,max kNm, 6 MRd with the
    // longitudinal bars torsion leaves (kNm, prescribed stirrups; 0 when not computed),
    // 7 TEd kNm, 8 TEd/TRd,max + VEd/VRd,max, 9 utilisation of the stirrups, 10 A_v (mm2/m),
    // 11 A_t per leg (mm2/m), 12 longitudinal torsion bars A_sl (mm2), 13 minimum shear
    // reinforcement (mm2/m), 14 TRd of prescribed stirrups (kNm), 15 s_l,max (mm)
    double Waarde[16];
    double Afstand;
    double TV[2];               // governing TEd (kNm) and VEd (kN)
    double Factor;              // governing face factor A / (A - torsion share); 0 in design
    int32_t N_Bgls_Drsn;
    int32_t Code;
    int32_t Status;
    int32_t Reserve1;
    double z;
    int32_t TeWeinig;           // 151 when too few legs
    int32_t Vlag[4];            // 0: torsion present; 1: faces short of torsion bars (bit j face j)
    int32_t Reserve2;
    double d;
    double theta;
};
#pragma pack(pop)
static_assert(sizeof(STR_TORSIE_KANDIDAAT) == 240);
static_assert(offsetof(STR_TORSIE_KANDIDAAT, Afstand) == 16 + 128 && offsetof(STR_TORSIE_KANDIDAAT, Factor) == 16 + 152);
static_assert(offsetof(STR_TORSIE_KANDIDAAT, N_Bgls_Drsn) == 16 + 160 && offsetof(STR_TORSIE_KANDIDAAT, z) == 16 + 176);
static_assert(offsetof(STR_TORSIE_KANDIDAAT, TeWeinig) == 16 + 184 && offsetof(STR_TORSIE_KANDIDAAT, d) == 16 + 208);
static_assert(offsetof(STR_TORSIE_KANDIDAAT, theta) == 16 + 216);

// Prescribed links farther apart than the candidate's s_l,max (9.2.2(6), 9.2.3(3)): the check
// fails on the spacing (the printed spacings are whole millimetres).
inline bool TorsieAfstandTeGroot(const STR_TORSIE_KANDIDAAT& k) { return k.Waarde[15] > 0.0 && k.Afstand > k.Waarde[15] + 0.5; }

inline STR_TORSIE_KANDIDAAT* TorsieKandidaat(Str_Beton_Torsiewap* r, int i) {
    return reinterpret_cast<STR_TORSIE_KANDIDAAT*>(r->Resultaten) + i;
}
inline const STR_TORSIE_KANDIDAAT* TorsieKandidaat(const Str_Beton_Torsiewap* r, int i) {
    return reinterpret_cast<const STR_TORSIE_KANDIDAAT*>(r->Resultaten) + i;
}

// 0 when a section build fails, else 1; writes the result area, the bar areas at 2,992 and 3,000
// and the messages; the input fields stay as the user gave them.
int32_t TorsieBerekenen(Str_Beton_Torsiewap* r, BETONDRSN* drsn);
// The candidate the report prints (as for shear).
int32_t TorsieRapportKandidaat(const Str_Beton_Torsiewap* r);
// The torsion output; the message lists of the ten candidates are released.
void Beton_PrintTorsie(CKrgPagina* pagina, HINSTANCE tekst, Str_Beton_Torsiewap* r, const BETONDRSN* drsn);
