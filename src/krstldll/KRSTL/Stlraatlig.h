// Castellated beams: section properties of the beam and of its tees, the tee and web-post
// checks of ENV 1993-1-1 Annex N (N.3.3.2, N.3.3.3 with formula N.33a), the dimension limits of
// the openings and the extra deflection that the openings cause.
//
// Lengths in mm, forces in N, moments in Nmm. The checks compute in single precision, as the
// records hold their values as floats. Section numbers are 1-based; the axis is 1 (My with Vz)
// or 2 (Mz with Vy).
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Code group and articles of the castellated-beam checks in the unity-check list.
constexpr int32_t NORM_RAAT = 44341;
constexpr int32_t ART_RAAT_AFMETINGEN = 44342;
constexpr int32_t ART_RAAT_LIJFSTIJL_BUIGING = 44343;
constexpr int32_t ART_RAAT_T_STUK = 44344;
constexpr int32_t ART_RAAT_LIJFSTIJL = 44345;
constexpr int32_t FRM_RAAT_AFMETING_1 = 44761;  // to 44765
constexpr int32_t FRM_RAAT_T_BUIGING = 44766;
constexpr int32_t FRM_RAAT_T_NORMAALKRACHT = 44767;
constexpr int32_t FRM_RAAT_T_DWARSKRACHT = 44768;
constexpr int32_t FRM_RAAT_SLANKHEID = 44774;
constexpr int32_t FRM_RAAT_N33A = 44775;
constexpr int32_t FRM_RAAT_HORIZONTALE_AFSCHUIVING = 44776;
constexpr int32_t MLD_RAAT_SLANK_LIJF = 152;

// Section data of the castellated profile at an opening from the profile library's outline.
// a_Tstuk, hs_Tstuk and the parent-name buffer go to the profile library unchanged. 1, or 0
// when the contour or its properties cannot be made (DG is zeroed first).
KR_CAPI int32_t KRSTL_raat_ber(const STR_PROFIEL_GEG* PG, double* a_Tstuk, double* hs_Tstuk,
                               char* szUitgangsProfiel, int32_t dimUitgangsProfiel, STR_DRSN_GEG* DG);
// Section data of a tee of height h: flange b x tf with its outer face at zmin, stem tw,
// fillets r. 1, or 0 when the properties cannot be made (the extremes are filled then).
KR_CAPI int32_t KRSTL_raat_Tstuk_ber(float h, float b, float tw, float tf, float r, STR_DRSN_GEG* DG);
// The tee of profile PG[iProf] (0-based): mode 1 the real tee, other modes the compressed tee
// of a lateral-torsional buckling check. Depth, area, Iz, radius of gyration sqrt(Iz/A) and the
// distance c from the flange face to the centroid; all 0 when the tee cannot be made.
KR_CAPI void KRSTL_BepProfGeg_T_Rand(const STR_PROFIEL_GEG* PG, int16_t iProf, int32_t mode, float* diepte,
                                     float* A, float* Iz, float* istr, float* c);
// Moment capacity [Nmm] of a tee whose web zone works at sigma_red_sd and whose flange
// outstands work at fyd (class 4: the plate-buckling stress); 0.001 when it cannot be made.
KR_CAPI float KRSTL_raat_Tstuk_Mcap(float h, float b, float tw, float tf, float r, int32_t klasse, float fyd,
                                    float sigma_red_sd);

// Number of openings: n_raten, or max(0, int(L/s) - 1) when that is below 1.
int32_t KRSTL_Raat_AantalGaten(int16_t n_raten, float L, float s);
// Layout class: 2 when no complete opening fits, 1 for one opening, 0 otherwise.
int32_t KRSTL_Raat_Indeling(float L, float s, float s_net);

// Moves the shear V and the position x of the first or last section to the outer web post.
KR_CAPI void env3_P11_SnedeplaatsReacties(int32_t n, float s, float s_net, float L, int16_t iDrsn, int32_t isEerste,
                                          int32_t isLaatste, float q, float* V, float* x);
// The tee checks of N.3.3.2 at section iDrsn (dimension limits first).
KR_CAPI void env3_P11_N_3_3_2(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                              STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES,
                              int16_t iDrsn, int16_t* nuc, STR_UNITY_CHECK** UC, int32_t as);
// The dimension limits of the openings (N.3.3.2); an entry only for a ratio above 1.004999.
KR_CAPI void env3_P11_N_3_3_2_ContrAfm(STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, int16_t iDrsn, int16_t* nuc,
                                       STR_UNITY_CHECK** UC, int32_t as);
// Horizontal shear and bending of the web post at section iDrsn.
KR_CAPI void KRSTL_Raat_Toets_Vstuk(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iDrsn, int16_t* nuc,
                                    STR_UNITY_CHECK** UC, int32_t as);
// Web-post buckling (N.3.3.3) at section iDrsn, with the slenderness warning.
KR_CAPI void env3_P11_N_3_3_3_plooi(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                    STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                    STR_RESULTATEN* RES, int16_t iDrsn, int16_t* nuc, STR_UNITY_CHECK** UC,
                                    int32_t as);
// Formula N.33a: the elastic moment M_e, the web-post moment M_Sd, its resistance M_Rd and the
// unity value (at most 999).
KR_CAPI void env3_P11_N_3_3_3_ControleOpMomentFormuleN_33a(float V, STR_PROFIEL_GEG P, float fyd, float h0, float s,
                                                           float z, float Gamma_M0, float* M_e, float* M_Sd,
                                                           float* M_Rd, float* uc);
// Adds to the middle deflection of each deflection part the extra deflection of the tees
// (bending and shear) and of the web posts, for the governing profile of the member.
KR_CAPI void KRSTL_Bep_Extra_Doorb_Raatliggers(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* ongebruikt, STR_MATERIAAL_GEG* MG,
                                               STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_STL_DOORBUIGING* DB);

// The profile loader's section data of a castellated profile (zero loads, 1000 mm): fills the
// section data of the profile's extra record; 1 when they could be computed.
int32_t KRSTL_Raat_DrsnGegevens(STR_PROFIEL_GEG* pg);
