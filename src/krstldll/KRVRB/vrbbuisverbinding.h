// Welded lattice joints of hollow sections (connection types 11 to 14), EN 1993-1-8 chapter 7:
// the joint data, its validity checks, the resistances per brace and the unity checks.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_PROFIEL_GEG;
struct STR_MATERIAAL_GEG;

// The own yield strength fymd of member i from its grade (Eurocode variants); internal.
void KRVRB_BuisVerb_Init_fymd(const STR_PROFIEL_GEG* pg, const STR_PROFIEL_GEG* pg4, STR_MATERIAAL_GEG* mg,
                              int32_t ongebruikt, int32_t i);
// gamma_M5 of Table 2.1; 1.0 for the older code.
KR_CAPI float KRVRB_BepGammaModelBuisverbinding();
// Limits of clause 7.1 by code variant.
KR_CAPI float KRVRB_BuisVerb_Bep_MinHoek();
KR_CAPI float KRVRB_BuisVerb_Bep_tmin();
KR_CAPI float KRVRB_BuisVerb_Bep_tmax();
KR_CAPI int32_t KRVRB_BuisVerb_Bep_MaxDrsnKlasse();
KR_CAPI float KRVRB_BuisVerb_Bep_MinGap(float t1, float t2);
// Class message for a maximum class: 203 (class 1), 205 (class 2 or more), 0 outside 0 .. 4.
KR_CAPI int32_t KRVRB_BuisVerb_MeldingKlasse(float maxKlasse);

// Capacity list of a member (at most four entries).
KR_CAPI void KRVRB_BuisVerb_Add_NiudCap(STR_VERBINDING* vrb, int32_t staaf, float cap, int32_t criterium,
                                        int32_t formule);
// Criterion 0: the smallest capacity (1e15 on an empty list); else the first with that criterion.
KR_CAPI float KRVRB_BuisVerb_ZoekCap(const STR_VERBINDING* vrb, int32_t staaf, int32_t criterium);

// A value against its limits: the lower or upper message with priority 10 (5 for a class one over).
KR_CAPI void KRVRB_BuisVerb_ToetsGrens(STR_VERBINDING* vrb, int32_t meldingOnder, int32_t meldingBoven, int32_t zijde,
                                       int32_t onderdeel, int32_t formule, double waarde, double min, double max);

// The joint data: braces, chord stress ratio, sub-nodes and widths.
KR_CAPI void KRVRB_InitBuisVerbinding(STR_VERBINDING* vrb);
// Validity checks of sub-node k (1 to 3).
KR_CAPI void KRVRB_BuisVerb_ControleSubKnoop(STR_VERBINDING* vrb, int32_t k);
// Cross-section resistance of chord end i (0 or 4) under its force of the working copy.
KR_CAPI void KRVRB_BuisVerb_ToetsDrsn(STR_VERBINDING* vrb, int32_t i);
// The whole calculation of a joint.
KR_CAPI void KRVRB_BerekeningBuisVerbinding(STR_VERBINDING* vrb);
// Tables 7.6 and 7.15: the chord face of a three-brace K/N joint on a circular or rectangular chord.
KR_CAPI void EN3_P18_7_Tabel_7_6_Tabel_7_15(STR_VERBINDING* vrb);
// Of a KT joint: the sum of |N_k| sin(theta_k) / sin(theta_1) of the braces in the sense of brace i
// (1 to 3), the force the Table 7.6 (7.15) check brace i takes part in sets against N_1,Rd; 0 for an
// unloaded brace.
KR_CAPI float KRVRB_BuisVerb_KT_Kracht(const STR_VERBINDING* vrb, int32_t i);
// The brace angles of the input, before any calculation (messages 244 and 245).
KR_CAPI void KRVRB_InvoerControleBuisverbinding(STR_VERBINDING* vrb);
KR_CAPI void KRVRB_InvoerControleBuisverbindingHoekCheck(STR_VERBINDING* vrb, int32_t staaf, double hoek, double min,
                                                         double max);
// Table 7.1: ranges of validity of joints on circular chords (article 44350).
KR_CAPI void EN3_P18_7_4_1_Tabel_7_1_CHS_Range(int32_t bVerborgenNaadGelast, int32_t grootheid, int32_t rij, float t1,
                                               float t2, float* ondergrens, float* bovengrens, int32_t* bKlasse,
                                               int32_t* iArt);

// The brace moments of a T, Y or X joint of circular hollow sections (EN 1993-1-8 7.4.2(2), (7.3),
// with the resistances of Table 7.5): My of brace 1 is the in-plane moment M_ip, Mz the out-of-plane
// moment M_op, at the chord face; moments in N mm. Internal.
struct BuisMomentToets {
    bool getoetst = false;  // a moment is given and the joint takes it
    float MipEd = 0, MopEd = 0;
    float MipVlak = 0, MipPons = 0, MopVlak = 0, MopPons = 0;  // 1e15: the mode does not apply
    float MipRd = 0, MopRd = 0;
    float ucN = 0, ucMip = 0, ucMop = 0, uc = 0;  // the three terms of (7.3) and their sum (at most 999)
};
// Whether the joint takes the moments of brace 1: a T, Y or X joint whose chord and brace are
// circular hollow sections, in a Eurocode variant.
bool KRVRB_BuisVerb_NeemtMomenten(const STR_VERBINDING* vrb);
BuisMomentToets KRVRB_BuisVerb_MomentToets(const STR_VERBINDING* vrb);
