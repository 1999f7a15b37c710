// Cross-section classification of a member (EN 1993-1-1 5.5): the governing section by bending
// stress, the class spread over the member with its design strengths, the plate-buckling stress
// of class-4 sections, the fire factors of the member, the normal stresses at the extreme fibres,
// and the classification of integrated floor beams by their compressed web heights.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Epsilon of Table 5.2 for a design yield strength, the fire value of EN 1993-1-2 4.2.2 when the
// flag is set; 1e10 for a strength of at most 1e-6.
KR_CAPI float KRSTL_Bep_Epsilon_bij_fy(float fyd, uint8_t bIsBrandBerekening);

// An integrated floor beam in a deflection combination type of the code variant is at least
// class 3; otherwise the class is left as it is.
KR_CAPI void KRSTL_BepDrsnKlasse_bij_GeintegreerdProfiel_en_BGT(int16_t eNorm, int32_t belcombtype, int16_t ePrfType,
                                                              int32_t* eKlasse);

// 0-based section among [iEerste, iLaatste] (0-based) of profile iProf with the largest bending
// stress |M / W| over both axes; sign -1 counts negative moments only, 1 positive moments only,
// 0 both. Without bending the section with the largest |N / A|; -1 when the profile has no area,
// or, turned to its weak axis, no strong-axis section modulus.
KR_CAPI int16_t KRSTL_Bep_MtgDoorsnedeIvmMoment(const STR_PROFIEL_GEG* PG, int16_t iProf, const STR_INVOER_GEG* IG,
                                                const STR_KRACHTEN* KR, int16_t iEerste, int16_t iLaatste,
                                                int32_t teken);

// Classes sections iEerste to iLaatste (1-based; both 0: the section with the largest bending
// stress) of profile iProf with material iMat. eKlasse enters as the running maximum and leaves
// as the highest class; iMtgDrsn receives the governing section. For a class-4 section the
// highest design stress at which it is not class 4 becomes its plate-buckling stress.
KR_CAPI void KRSTL_Bep_DoorsnedeKlasse(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, int16_t iProf,
                                       int16_t iMat, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iEerste,
                                       int16_t iLaatste, int32_t eKlasseMethode, int32_t* eKlasse,
                                       int16_t* iMtgDrsn);

// Classes every member of the selection at its governing section and spreads class and design
// strengths over the member's sections; fills the fire factors of IG. A Dividared member gets
// warning 171.
KR_CAPI void KRSTL_Bep_DoorsnedeKlasse_Gehele_Staaf(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG,
                                                    STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                                    STR_KRACHTEN* KR, int16_t* nuc, STR_UNITY_CHECK** UC);

// Whether the effective area of uniform compression is formed for the profile type: doubly
// symmetric I-sections (rolled or welded) and rectangular hollow sections.
KR_EXPORT bool KRSTL_HeeftAeffDruk(int16_t type);
// The effective area of the section under uniform compression at yield strength fy (EN 1993-1-5
// 4.4, the compressed widths of Table 5.2); the gross area for other profile types.
float KRSTL_Bep_AeffDruk(const STR_PROFIEL_GEG& P, float fy);
// The effective section modulus W_eff,min of the section in bending alone about y (richting 1)
// or z (2) at yield strength fy (EN 1993-1-5 4.4, 20 C): the compressed flange with its stress
// ratio from the gross section, the webs with theirs from the section with the effective flange,
// the neutral axis of the effective section (one step), the modulus at its farthest fibre. Out
// the effective second moment and the shift of the neutral axis away from the compressed fibre.
// The elastic modulus for other profile types.
float KRSTL_Bep_WeffBuiging(const STR_PROFIEL_GEG& P, float fy, int32_t richting, float* Ieff = nullptr,
                            float* e = nullptr);
// Whether a class-4 section is checked on its effective section (EN 1993-1-5 4.4), A_eff and
// W_eff in P4: a class-4 section whose effective area lies below 0.999 A. Otherwise a class-4
// section is checked with its gross section at its plate-buckling stress.
bool KRSTL_IsEffectieveDoorsnede(const STR_PROFIEL_GEG& P, const STR_PROFIEL_GEG* P4, int32_t klasse);
// The elastic modulus of axis a (0 y, 1 z) at its farther fibre, W_el,min of EN 1993-1-1 6.2.5(2)
// and 6.3.2.1(3): the two fibres' moduli of a monosymmetric section (a tee about y, a channel
// about z) differ, and the larger one overrated its resistance.
float KRSTL_WelMin(const STR_PROFIEL_GEG& P, int a);
// The section modulus about y (richting 1) or z (2) and the strength that the member checks of
// 6.3.2 and 6.3.3 pair with it: W_pl or W_el with f_yd for classes 1 to 3, W_eff with f_yd for a
// class-4 section on its effective section (6.3.2.1(3), Table 6.7), W_el with the plate-buckling
// stress for other class-4 sections; 0.0001 for an unknown class.
void KRSTL_Bep_BuigModulusStaaf(const STR_PROFIEL_GEG& P, const STR_PROFIEL_GEG* P4, const STR_DOORSN_STAALSTAAF& D,
                                int32_t richting, float* W, float* f);

// Normal stresses at the extreme fibres of section iDrsn (1-based; 0 the governing section):
// from N (only above its threshold), from My at the positive and negative fibre, from Mz likewise,
// and the four corner stresses, smallest, the two mixed ones in order, largest.
KR_CAPI void KRSTL_Bep_HoekSpan(const STR_PROFIEL_GEG* PG, const STR_PROFIEL_GEG* PG4, const STR_INVOER_GEG* IG,
                                const STR_KRACHTEN* KR, int16_t iDrsn, float* sigma_N, float* sigma_My_pos,
                                float* sigma_My_neg, float* sigma_Mz_pos, float* sigma_Mz_neg, float* c_min,
                                float* c_mid1, float* c_mid2, float* c_max);

// Class of integrated floor beams at section iDrsn (1-based; 0 all sections): the highest over
// the range, at least 1.
KR_CAPI void KRSTL_Bep_DoorsnedeKlasse_GeintegreerdeLigger(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                                           STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iDrsn,
                                                           int32_t eKlasseMethode, int32_t* eKlasse);
// The outstand widths of the second plate of an integrated floor beam.
KR_CAPI void KRSTL_IntLig_Get_bu1_en_bu2(const STR_PROFIEL_GEG* pg, float* bu1, float* bu2);

// Debug listing of the classes of sections iEerste to iLaatste; prints nothing in this build.
KR_CAPI void KRSTL_DBG_Print_Staaf_DrsnKlasse(const void* niet_gelezen, int16_t iEerste, int16_t iLaatste);
// Back to the state at load (tests).
void KRSTL_ResetDbgPrintDrsnKlasse();

// Message and code numbers of the classification.
constexpr int32_t MLD_KLASSE_DIVIDARED = 171;
constexpr int32_t ART_KLASSE_GEINTEGREERD = 46399;

// For the section checks of 6.2: a section whose own N and M give class 3 or 4 above the class of
// its member (classified at its governing section) is read with its own class and plate-buckling
// stress, and a class-4 I-section or box with its A_eff and W_eff, from a table beside the
// member's records; the records and PG4 stay as they are, so the member checks keep the member's
// class. Not in fire and not for integrated or castellated beams. KRSTL_WisEigenKlassen empties
// the table; KRSTL_EigenKlasse gives the entry of section iDrsn (0-based) of IG, or null.
void KRSTL_VerhoogEigenKlassen(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_INVOER_GEG* IG, STR_KRACHTEN* KR);
void KRSTL_WisEigenKlassen();
struct KRSTL_EigenKlasseSnede {
    STR_DOORSN_STAALSTAAF d;
    STR_PROFIEL_GEG p4;
    bool metP4;
};
KRSTL_EigenKlasseSnede* KRSTL_EigenKlasse(const STR_INVOER_GEG* IG, int iDrsn);
// Fills the table for its lifetime and empties it at the end, also when a check throws.
class KRSTL_EigenKlassenScope {
public:
    KRSTL_EigenKlassenScope(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_INVOER_GEG* IG, STR_KRACHTEN* KR) {
        KRSTL_VerhoogEigenKlassen(PG, PG4, IG, KR);
    }
    ~KRSTL_EigenKlassenScope() { KRSTL_WisEigenKlassen(); }
    KRSTL_EigenKlassenScope(const KRSTL_EigenKlassenScope&) = delete;
    KRSTL_EigenKlassenScope& operator=(const KRSTL_EigenKlassenScope&) = delete;
};
