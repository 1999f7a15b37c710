// Concrete-filled hollow sections in the steel member checks: the section properties of the
// filled section and the composite-column checks of EN 1994-1-1 6.7 (simplified method).
//
// Units: mm, N, Nmm, N/mm2. Axis index 0 = y (major), 1 = z (minor).
#pragma once

#include <cstddef>
#include <cstdint>

#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaal.h"

// Profile type codes of the concrete-filled tubes: "(" rectangular, ")" circular.
constexpr int16_t PRF_TYPE_GEVULDE_KOKER = '(';
constexpr int16_t PRF_TYPE_GEVULDE_BUIS = ')';

// Code group, articles and formulas of the composite checks in the unity-check list.
constexpr int32_t NORM_STAALBETON = 24011;
constexpr int32_t ART_SB_PLOOI = 24201;
constexpr int32_t ART_SB_STAALBIJDRAGE = 24202;
constexpr int32_t ART_SB_DOORSNEDE = 24203;
constexpr int32_t ART_SB_KNIK = 24204;
constexpr int32_t ART_SB_DRUK_BUIGING = 24205;
constexpr int32_t ART_SB_DRUK_TWEEASSIG = 24206;
constexpr int32_t FRM_SB_KNIK = 24302;
constexpr int32_t FRM_SB_DRUK_BUIGING = 24303;
constexpr int32_t FRM_SB_TWEEASSIG_Y = 24304;
constexpr int32_t ART_SB_TOEPASSING = 24305;
constexpr int32_t ART_SB_MATERIAAL = 24306;
constexpr int32_t ART_SB_SLANKHEID = 24307;
constexpr int32_t ART_SB_AFMETINGEN = 24308;
constexpr int32_t FRM_SB_NPL = 24311;
constexpr int32_t FRM_SB_NPL_OPSLUITING = 24312;
constexpr int32_t FRM_SB_TWEEASSIG_Z = 24315;
constexpr int32_t FRM_SB_TWEEASSIG_SOM = 24316;

// Warnings of the composite checks.
constexpr int32_t MLD_SB_NIET_TOEPASBAAR = 24;
constexpr int32_t MLD_SB_KNIK_NIET = 71;
constexpr int32_t MLD_SB_DELTA_GROOT = 114;
constexpr int32_t MLD_SB_DELTA_KLEIN = 115;
constexpr int32_t MLD_SB_SLANK = 116;
constexpr int32_t MLD_SB_WAPENING = 117;
constexpr int32_t MLD_SB_PLOOI = 120;
constexpr int32_t MLD_SB_BETON = 137;
constexpr int32_t MLD_SB_STAAL = 138;
constexpr int32_t MLD_SB_GEEN_MATERIAAL = 139;
constexpr int32_t MLD_SB_METHODE = 140;
constexpr int32_t MLD_SB_AFMETINGEN = 141;
constexpr int32_t MLD_SB_HB = 153;

constexpr int kSbMaxStaven = 16;

#pragma pack(push, 4)
// One reinforcing bar: position from the centre of the section (y along the width, z along the
// depth), diameter and area factor (its area counts as f pi diam^2 / 4). The one definition of
// the steel library and the composite library.
struct STAALBETONWAPENING {
    double y;
    double z;
    double diam;
    double f;
};
static_assert(sizeof(STAALBETONWAPENING) == 32);

// Section values of a concrete-filled hollow section (a = steel, s = reinforcement, c =
// concrete; Wp.. plastic moduli, Wp..n those within +-hn of the centre line; hn the distance of
// the plastic neutral axis under pure bending). The y values are those of bending about y.
struct STAALBETONPRFRES {
    double Ea, Es, Ecm, Ecd;
    double gamma_a, gamma_s, gamma_c;
    double fyd, fcd, fsd;
    int32_t n;  // number of bars
    double Aa, As, Ac;
    double Ia_y, Ia_z, Is_y, Is_z, Ic_y, Ic_z;
    double EI_y, EI_z;
    double Wpa_y, Wpa_z, Wps_y, Wps_z, Wpc_y, Wpc_z;
    double hn_y, hn_z;
    double hE_y, hE_z;
    double AsE_y, AsE_z;
    double Wpan_y, Wpan_z, Wpsn_y, Wpsn_z, Wpcn_y, Wpcn_z;
    double EA;
    int32_t nWap;  // number of bars (0 to 16)
    STAALBETONWAPENING Wap[kSbMaxStaven];
    // 0 none; the composite library 700 (bars closer than the minimum clear spacing), the steel
    // library's own set-up 1 (unknown shape) or 2 (a dimension not positive)
    int32_t errormelding;
};
#pragma pack(pop)
static_assert(offsetof(STAALBETONPRFRES, n) == 80);
static_assert(offsetof(STAALBETONPRFRES, Aa) == 84);
static_assert(offsetof(STAALBETONPRFRES, EA) == 316);
static_assert(offsetof(STAALBETONPRFRES, nWap) == 324);
static_assert(offsetof(STAALBETONPRFRES, Wap) == 328);
static_assert(sizeof(STAALBETONPRFRES) == 844);

// 1 when the governing profile of the member (section 0) is a concrete-filled tube or box; the
// steel library and the composite library share it.
inline int32_t StaalBeton_IsGevuldeBuis(const STR_INVOER_GEG* IG, const STR_PROFIEL_GEG* PG) {
    int16_t iProf = 0;
    KRSTL_GetProfMatIndices(IG, 0, &iProf, nullptr, nullptr, 1);
    if (!KRSTL_GeldigeIndex(PG, iProf)) return 0;
    return PG[iProf].type == PRF_TYPE_GEVULDE_KOKER || PG[iProf].type == PRF_TYPE_GEVULDE_BUIS ? 1 : 0;
}


// Partial factors of set 0 (fundamental combination) or 2 (the other combinations): gamma_a of
// the steel annex, gamma_c and gamma_s of EN 1992-1-1 Table 2.1N.
void StaalBeton_PartieleFactoren(int32_t set, double* gamma_a, double* gamma_c, double* gamma_s);
// Creep coefficient: the given one when above 0, else phi(infinity, 28 days) of EN 1992-1-1
// Annex B for the notional size 2 A / u of the concrete core (inner sizes hi x bi, a circle of
// diameter hi for ")"), in a relative humidity of 50 % with cement class N.
double StaalBeton_Kruipcoefficient(double gegeven, int16_t vorm, double hi, double bi, const STR_STAALBETON* SB);
// Section properties of a filled tube for the combination type and the normal forces N_Ed and
// N_G,Ed (compression positive; for the effective concrete modulus of EI_y, EI_z). Returns 0,
// with *code set, when the shape is neither "(" nor ")" or a dimension is not positive.
int32_t StaalBeton_BepGevuldeBuis(const STR_PROFIEL_GEG* P, int32_t belcombtype, double N_Ed, double N_G_Ed,
                                  const STR_STAALBETON* SB, STAALBETONPRFRES* R, int32_t* code);

// The composite member check of one load combination, into the unity-check list.
KR_CAPI void KRSTL_Toets_StaalBeton(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* pn, STR_UNITY_CHECK** plist);
// The member-check driver's entry (list and count in its order).
void StaalBeton_ToetsGevuldeBuis(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                 STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                 STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, STR_UNITY_CHECK** plist,
                                 int16_t* pn);

// ---- the clause steps (one axis each where an axis is given) --------------------------------

// Member data of one composite check.
struct StaalBetonStaaf {
    const STR_STL_ALGEMEEN* SA = nullptr;
    STR_PROFIEL_GEG* PG = nullptr;
    const STR_PROFIEL_GEG* P = nullptr;
    int16_t iProf = 0;
    STR_INVOER_GEG* IG = nullptr;
    STR_KRACHTEN* KR = nullptr;
    const STR_STAALBETON* SB = nullptr;
    STAALBETONPRFRES R{};  // the working section record
    double N_Ed = 0, N_G_Ed = 0;  // the member's normal force and its permanent part (compression positive)
    int16_t* pn = nullptr;
    STR_UNITY_CHECK** plist = nullptr;
};

// Material limits, steel contribution ratio, local buckling; false when no composite material.
bool StaalBeton_ToetsToepasbaarheid(StaalBetonStaaf& S);
// Reinforcement ratio and aspect ratio; false when either is out of range.
bool StaalBeton_ToetsAfmetingen(StaalBetonStaaf& S);
// Reinforcement ratio 100 As / (As + Ac).
double StaalBeton_rho_s(const STAALBETONPRFRES& R);
// N_pl,Rd of an axis for N_Ed, M_Ed and the slenderness, with confinement of circular sections;
// *code 24311 (plain) or 24312 (confined).
double StaalBeton_Npl_Rd(const StaalBetonStaaf& S, int as, double N_Ed, double M_Ed, double lambda, int32_t* code);
// Effective stiffness (kind 1 or 2), N_cr, N_pl,Rk and relative slenderness of an axis; a
// slenderness above 2 adds warning 116.
void StaalBeton_Ncr(StaalBetonStaaf& S, int as, int soort, double* EI, double* Ncr, double* NplRk, double* lambda);
// Buckling curve (0 a0 .. 4 d) and e0/L of EN 1994-1-1 Table 6.5 for section type, rho_s, axis.
void StaalBeton_Imperfectie(int32_t type, double rho_s, int as, int32_t* kromme, double* e0_L);
// The normalised N-M interaction polygon of an axis: points A, E, C, D, B as (N/Npl, M/Mpl),
// with N_pl,Rd and M_pl,Rd.
void StaalBeton_Interactiepunten(const STAALBETONPRFRES& R, int as, double N[5], double M[5], double* NplRd,
                                 double* MplRd);
// mu_d at x = N/Npl on the polygon; false when no segment holds x.
bool StaalBeton_Mu_d(const double N[5], const double M[5], double x, double* mu_d);
void StaalBeton_ToetsDoorsnede(StaalBetonStaaf& S, double Nlim);
void StaalBeton_ToetsKnik(StaalBetonStaaf& S, const STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES);
void StaalBeton_ToetsDrukBuiging(StaalBetonStaaf& S, STR_RESULTATEN* RES);
void StaalBeton_ToetsDrukTweeassigeBuiging(StaalBetonStaaf& S, STR_RESULTATEN* RES);

// Clears the section-property cache (start of every composite member check, tests).
void StaalBeton_ResetCache();
