// Records of integrated floor beams: the Dividared results of a member and the fire
// intermediate results of an integrated beam with its plate parts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "stlbrand.h"

#pragma pack(push, 4)

// One bulkhead zone of a Dividared member (begin or end). 14 bytes; the second zone follows
// the first directly.
#pragma pack(push, 2)
struct STR_KP_DIVIDARED_SCHOTZONE {
    int32_t knoopNR;      // node number
    float SchotDikte;     // bulkhead thickness [mm]
    float nSchot;         // number of bulkheads
    int16_t HerInitCode;  // the zone must be set up again
};
#pragma pack(pop)
static_assert(sizeof(STR_KP_DIVIDARED_SCHOTZONE) == 14);

// Weld throats of a Dividared [mm].
struct STR_KP_DIVIDARED_LASDIKTES {
    double LasdikteLijfBoven;     // web to top plate
    double LasdikteLijfOnder;     // web to bottom plate
    double LasdikteSchotBoven;    // bulkhead to top plate
    double LasdikteSchotOnder;    // bulkhead to bottom plate
    double LasdikteSchotZijkant;  // bulkhead to the side of the web (not used in the calculation)
};

// Dividared results of a member, per strip (1, 2): buckling, buckling in fire, bulkheads, welds.
struct STR_RES_KP_DIVIDARED {
    float Ncsd[2];
    float xPos[2];
    float l_knik[2];
    float f_euler[2];
    float knik_lambda[2];
    float knik_lambda_rel[2];
    int32_t kromme_buc[2];
    float alpha[2];
    float phi[2];
    float omega_buc[2];
    float NbRd[2];
    float actueleOntwerpBetonStaalDiameter;
    float KniklengteBijBrand[2];
    float knik_lambda_rel_T20[2];
    float alpha_buc_fi[2];
    float phi_buc_fi[2];
    STR_KP_DIVIDARED_SCHOTZONE schotten[2];  // begin, end
    STR_KP_DIVIDARED_LASDIKTES lasdiktes;
};
static_assert(offsetof(STR_RES_KP_DIVIDARED, schotten) == 124);
static_assert(sizeof(STR_RES_KP_DIVIDARED) == 192);

// Strength part of a plate part of an integrated-beam section.
struct STR_VLAK_STERKTE {
    int32_t eKrachtSoort;
    float A_plastisch;
    float delta_yPos_plastisch;
    int32_t eFictieve_UC_1_waarde;
    float sigma;
    float tau;
    float sigma_Rd;
};

// Fire part of a plate part.
struct STR_VLAK_BRAND {
    float fTemperatuur;  // [C]
    float fFyd_T20;      // design strength at 20 C [N/mm2]
    float fky_Theta;
    float fkw_Theta;
    float fArm;    // lever arm to the plastic neutral axis [mm]
    float fA_eff;  // effective area [mm2]
    float fNRud;   // force capacity [N]
    float fMRud;   // moment contribution [Nmm]
    float fVRud;   // shear capacity [N]
};

// Plate part of an integrated-beam section.
struct STR_VLAK {
    float h;              // height [mm]
    float b;              // width; for several webs the sum of their widths [mm]
    float yPosOnderkant;  // level of the underside [mm]
    float oppervlakte;    // [mm2]
    STR_VLAK_STERKTE Sterkte;
    STR_VLAK_BRAND Brand;
};

// Fire intermediate results of one section kind of an integrated beam.
struct STR_TUSRES_BRAND_INTLIG_TYPE_DRSN {
    STR_VLAK VlakkenBrand_IntLig_Profiel[11];
    int32_t iVolgordeVlakken[11];  // plate parts sorted by the height of their centroid, lowest first
    float zPlastisch;  // depth of the plastic neutral axis below the top of the profile [mm]
};
static_assert(sizeof(STR_TUSRES_BRAND_INTLIG_TYPE_DRSN) == 11 * 80 + 44 + 4);

// Fire intermediate results of an integrated beam; index 0 the section without bulkheads,
// 1 a section in the bulkhead zone of the first half, 2 one in the second half.
struct STR_TUSRES_BRAND_INTLIG {
    STR_BRAND_RESULTATEN_COMBINATIE BrandDrsn[3];
    STR_TUSRES_BRAND_INTLIG_TYPE_DRSN TypeDrsn[3];
};

#pragma pack(pop)

#include "kr_export.h"

struct STR_INVOER_GEG;
struct STR_DRSN_GEG_OPPERV;
struct STR_KRACHTEN;
struct STR_MATERIAAL_GEG;
struct STR_PROFIEL_GEG;
struct STR_RESULTATEN;
struct STR_STAALKRACHTEN_PER_DRSN;
struct STR_UNITY_CHECK;
struct STRUCTPROFIELEXTRA_KP_DIVIDARED;
struct STRUCTPROFIELEXTRA_DELTABEAM;
struct STR_STAAL_BRAND_RES;
struct STR_UNITY_CHECK_DETAIL_PUNT;
struct STR_UNITY_CHECK_DETAIL_LAS;
struct STR_UNITY_CHECK_DETAIL_DOORSNEDES;
struct STR_DRSN_GEG;
struct STR_STL_ALGEMEEN;
struct STR_BASIS_GEG;
struct STR_BELASTINGSOORT;
struct STR_VLAK;

// Points of a Dividared section (and the welds, numbered alike): 0 and 1 in the top plate, 6 and 7
// in the bottom plate (upper and lower face).
enum DETAIL_PUNT_STAALDRSN {
    DETAIL_PUNT_BOVPLT_BOV = 0,
    DETAIL_PUNT_BOVPLT_OND = 1,
    DETAIL_PUNT_LIJF_BOV = 2,
    DETAIL_PUNT_ZWAARTEPUNT = 3,
    DETAIL_PUNT_LIJF_OND = 4,
    DETAIL_PUNT_ONDPLT_BOV = 6,
    DETAIL_PUNT_ONDPLT_OND = 7,
};
// Welds of a Dividared.
enum {
    DETAIL_LAS_LIJF_BOVPLT = 0,
    DETAIL_LAS_LIJF_ONDPLT = 1,
    DETAIL_LAS_SCHOT_BOVPLT = 2,
    DETAIL_LAS_SCHOT_ONDPLT = 3,
};

// ---- stiffener zones, data and fixed values of a Dividared ----------------------------------------

// 1 when the 0-based section lies in a bulkhead zone of a Dividared: a begin bulkhead is set and
// the section lies before KP_SchotLengteZone[0], or an end bulkhead is set and the section lies
// beyond lsys - KP_SchotLengteZone[1].
KR_CAPI int32_t KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(const STR_INVOER_GEG* IG, int16_t iSnede);
// The bulkhead thickness of the zone the 0-based section lies in (start zone first), else 0.
KR_CAPI float KRSTL_IntLig_GetDikteSchotInDezeDoorsnede(const STR_INVOER_GEG* IG, int16_t iSnede);
// The Dividared data of a profile record, or null when the record, its extra data or the
// Dividared data are absent.
KR_CAPI STRUCTPROFIELEXTRA_KP_DIVIDARED* KRSTL_Dividared_GetSafeDataPointer(const STR_PROFIEL_GEG* pg);
// Whether bulkheads are applied at the begin (einde 1) or end (2) of element `index` of the fire
// results.
KR_CAPI int32_t KRSTL_Dividared_IsSchotToegepast(const STR_RESULTATEN* RES, const STR_STAAL_BRAND_RES* brandRes,
                                                 int32_t index, int32_t einde);
KR_CAPI float KRSTL_KP_DividAred_GetSpelingKanaalplaatLiggerDefault();  // gap slab - beam [mm]
KR_CAPI float KRSTL_KP_DividAred_GetHoekDamwandLijf();                  // web angle [degrees]
KR_CAPI int32_t KRSTL_KP_DividAred_GetTerugIngelastSchot();
KR_CAPI float KRSTL_KP_DividAred_GetDefaultOplegBreedte();              // [mm]
// Area of a Dividared for shear at the 1-based section s: along the webs (direction 2) or the
// two plates (any other direction).
KR_CAPI double KRSTL_Dividared_A_mbt_Dwarskracht(const STR_PROFIEL_GEG* PG, int16_t iProf, const STR_INVOER_GEG* IG,
                                                 int16_t s, int32_t richting);
// Shear stress from restrained warping in a plate point (0, 1 top plate; 6, 7 bottom plate).
KR_CAPI float KRSTL_KP_Dividared_BepTauVerhWelving(int32_t schotAanwezig, int32_t ePunt, float FvEd, float armDamwand,
                                                   float hTot, float tBoven, float bBoven, float bGatBoven,
                                                   float tOnder, float bOnder);
// The same at the 0-based section iSnede of a member with profile iProf.
KR_CAPI float KRSTL_KP_Dividared_BepaalSchuifspanningTgvVerhinderdeWelving(const STR_PROFIEL_GEG* PG,
                                                                           const STR_KRACHTEN* KR, int16_t iSnede,
                                                                           int16_t iProf, int32_t schotAanwezig,
                                                                           int32_t ePunt);

// ---- weld and stress formulas ----------------------------------------------------------------------

// Weld stresses of EN 1993-1-8 4.5.3.2, formula 4.1.
// sqrt(sigma_perp^2 + 3 (tau_perp^2 + tau_par^2)).
KR_CAPI float KRSTL_Lasspanning_Formule_1(float sigma_ldr, float tau_ldr, float tau_evw);
// fu / (beta_w gamma_M2); 1e-4 when the divisor is within 1e-15 of 0.
KR_CAPI float KRSTL_LasEis_Formule_1(float fu, float beta_w, float Gamma_M2);
// 0.9 fu / gamma_M2; 1e-4 when gamma_M2 is within 1e-15 of 0.
KR_CAPI float KRSTL_LasEis_Formule_2(float fu, float Gamma_M2);
// stress / requirement; 999 when the requirement is within 1e-15 of 0.
KR_CAPI float KRSTL_LasToets_1(float sigma_vgl_las, float las_eis_1);
KR_CAPI float KRSTL_LasToets_2(float sigma_ldr, float las_eis_2);
// Three-dimensional comparison stress (von Mises).
KR_CAPI float KRSTL_Bepaling_3D_Vergelijkingsspanning(float sx, float sy, float sz, float txz, float txy);
// sigma_vgl / (fy / gamma_M0); 999 when fy or gamma_M0 is not positive.
KR_CAPI float KRSTL_Toets_Vergelijkingsspanning(float sigma_vgl, float fy, float Gamma_M0);
// fu, gamma_M2 and beta_w of the grade of fyd at thickness t.
KR_CAPI int32_t KRSTL_BepalingLasParameters(float fyd, float t, float* fu, float* Gamma_M2, float* beta_w);

// ---- Dividared point and weld details ------------------------------------------------------------

// One weld detail (formulas 4.1a and 4.1b; in fire with fu kw_theta / gamma_M,fi); las may be null.
KR_CAPI void KRSTL_Toets_KP_Dividared_Las(float fu, float Gamma_M2, float beta_w, int32_t brand, float kw_theta,
                                          float GammaM_fi, int32_t eLas, float sigma_ldr, float tau_ldr, float tau_evw,
                                          STR_UNITY_CHECK_DETAIL_LAS* las);
// One point detail with the 3D comparison stress against fy (times factor when gebruikFactor).
KR_CAPI void KRSTL_Toets_KP_Dividared_Punt(int32_t ePunt, float fy, float factor, int32_t gebruikFactor,
                                           float Gamma_M0, float A_plastisch, float delta_yPos, float sigma_x,
                                           float sigma_y, float sigma_z, float tau_xz, float tau_xy, int32_t fictief,
                                           STR_UNITY_CHECK_DETAIL_PUNT* punt);
// The governing point (not fictitious) and weld of a detail block.
KR_CAPI void KRSTL_Toets_KP_Dividared_BepMtgPuntEnLas(STR_UNITY_CHECK_DETAIL_DOORSNEDES* detail);

// The two capacity-table checks of a Deltabeam at the 0-based section i: shear (Vz against VRd)
// and bending (My against MRd_o or MRd_u); the result of the second list call.
KR_CAPI int32_t KRSTL_Toets_DeltaBeam(int16_t* pn, STR_UNITY_CHECK** plist, int16_t i, float x,
                                      const STR_STAALKRACHTEN_PER_DRSN* krD, const STRUCTPROFIELEXTRA_DELTABEAM* db,
                                      uint8_t nietSamenvoegen);

// Classes every section of a member whose profile is an integrated floor beam again by itself
// (method 2, pass 1): the class, at least the profile's minimum class, and at least 3 in a
// deflection combination type.
KR_CAPI void KRSTL_IntLig_HerBepDrsnKlasse(STR_MATERIAAL_GEG* MG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                           STR_INVOER_GEG* IG, STR_KRACHTEN* KR);

// Section data (STR_DRSN_GEG) of a built-up integrated or castellated beam from its contour,
// for the profile loader; 1 when they could be computed.
int32_t KRSTL_BerekenDrsnGegevens(STR_PROFIEL_GEG* pg, int32_t belcombtype);
// The same for a castellated beam (types 22 to 25).
int32_t KRSTL_BerekenDrsnGegevens_Raat(STR_PROFIEL_GEG* pg, int32_t belcombtype);

// ---- bearing widths, slab loads and plate stresses ------------------------------------------------
// Lengths in mm, loads in N/mm, stresses in N/mm2. iSnede counts sections from 0, iSnede1 from 1.

KR_CAPI float KRSTL_IntLig_DefaultOplegBreedte();  // 60
// Design bearing width: for a Dividared the bearing length of a hollow-core slab, else 60.
KR_CAPI float KRSTL_IntLig_BepaalRekenOplegBreedte(int16_t type, float bBoven, float bOnder);
// (bOnder - bBoven) / 2 - speling.
KR_CAPI float KRSTL_IntLig_BepalingOpleglengteKanaalPlaatVloer(float bBoven, float bOnder, float speling);
// Distance from the plate edge to the slab reaction: two thirds of the bearing width.
KR_CAPI float KRSTL_IntLig_BepaalAfstandOplegDwarskrachtTotRand(float oplegBreedte);
KR_CAPI float KRSTL_IntLig_BepalingArm(float a, float b, float c);  // a / 2 + b + c
// Bending stress at the underside of a 1 mm plate strip under q at the arm (negative).
KR_CAPI float KRSTL_IntLig_BepaalSigmaInOnderflens_overig(float q, float arm, float t);
// Slab loads of both sides on the bottom plate at the 0-based section iSnede.
KR_CAPI void KRSTL_IntLig_BepBelastingOnderflens(const STR_PROFIEL_GEG* PG, int16_t iProf, int16_t iSnede,
                                                 const STR_KRACHTEN* KR, float oplegBreedte, float q[2], float e1[2],
                                                 float e2Basis[2], float e2Schot[2], float arm[2], float spreiding[2]);
// Load, arm and bending stress in the bottom flange of an SFB's standard profile at side eZijde.
KR_CAPI void KRSTL_IntLig_BepaalSigmaInOnderflens_SFB(float FdLinks, float armLinks, float FdRechts, float armRechts,
                                                      float bf, float tf, float tw, float r, int32_t eZijde,
                                                      float* FdFlens, float* armFlens, float* sigmaY);
// Shear (web) area of an integrated beam at the 1-based section s.
KR_CAPI float KRSTL_IntLig_OppLijf(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, int16_t iProf, int16_t s,
                                   int32_t staalsoort);
// Keeps the governing (smallest) capacities of an integrated beam over the sections.
KR_CAPI void KRSTL_IntLig_MtgCapRedBijhouden(STR_RESULTATEN* RES, int16_t gereserveerd, int32_t richting,
                                             int32_t klasse, float mud, float mudRed, float aRed,
                                             const STR_DRSN_GEG_OPPERV* opperv);

// ---- ECCS 1983 recommendations for integrated floor beams ----------------------------------------

// 4.1.1 formula 4.1: c1 = 0.75 m^2, c2 = (e1 - e2) / t m (0 when not positive), c = c1 + c2 with
// m = gammaM q (1 + ksi) / (fyd t).
KR_CAPI void ECCS_83_4_1_1_Frm_4_1(float gammaM, float q, float ksi, float fyd, float t, float e1, float e2,
                                   float* c1, float* c2, float* c);
KR_CAPI float ECCS_83_4_1_1_Frm_4_1_ksi_out_of_balance(float qmax, float qmin, float q);
KR_CAPI float ECCS_83_BerekenOutOfBalanceForceOpFlens_SFB(float qmax, float qmin, float e1, float e2);
// One bottom-plate (flens 0) or SFB flange (flens 1) entry; added only when it differs from
// *vorige by more than 0.001, which then takes the new value.
KR_CAPI void KRSTL_IntLig_Toets_C_Onderplaat(const STR_INVOER_GEG* IG, STR_RESULTATEN* RES, int16_t iSnede1,
                                             float x, float fyd, float gammaM, float q, float ksi, float t, float e1,
                                             float e2, int32_t brand, int32_t flens, float* vorige, int16_t* nuc,
                                             STR_UNITY_CHECK** UC);
// 4.1.1 for both sides of the 1-based section.
KR_CAPI void ECCS_83_4_1_1_Toets_Onderflens(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                            STR_INVOER_GEG* IG, int16_t iSnede1, STR_RESULTATEN* RES, int16_t* nuc,
                                            STR_UNITY_CHECK** UC);
// 5.2.1 formula 5.3 on the reduced section; the result of the list call.
KR_CAPI int32_t ECCS_83_Art_5_2_1_Frm_5_3_Toets(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                                STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES,
                                                int16_t iSnede1, int32_t richting, int16_t* nuc,
                                                STR_UNITY_CHECK** UC);
// 5.3.3 formula 5.15: sqrt(sx^2 + sy^2 - sx sy + 3 txy^2).
KR_CAPI float ECCS_83_Art_5_3_3_Frm_5_15(float sx, float sy, float txy);
// 5.3.3 formula 5.14 with its five entries.
KR_CAPI void ECCS_83_Art_5_3_3_Frm_5_14_Toets(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                              STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                              STR_RESULTATEN* RES, int16_t iSnede1, int16_t* nuc,
                                              STR_UNITY_CHECK** UC);

// ---- sections of integrated beams from their contours --------------------------------------------
// The slab loads q (N/mm, negative downwards) act at the arms (mm); fyd in N/mm2. 1 on success.

KR_CAPI int32_t KRSTL_ifb_ber(const STR_PROFIEL_GEG* profiel, double qLi, double armLi, double qRe, double armRe,
                              double fyd, double* d1, double* bu1, double* bu2, double* tu, char* suffix,
                              int32_t suffixSize, STR_DRSN_GEG* drsn);
KR_CAPI int32_t KRSTL_sfb_ber(const STR_PROFIEL_GEG* profiel, double qLi, double armLi, double qRe, double armRe,
                              double fyd, double* d1, double* bu1, double* bu2, double* tp, char* suffix,
                              int32_t suffixSize, STR_DRSN_GEG* drsn);
KR_CAPI int32_t KRSTL_thq_ber(const STR_PROFIEL_GEG* profiel, double qLi, double armLi, double qRe, double armRe,
                              double fyd, double* d1, double* d2, double* d3, double* d4, double* d5, double* d6,
                              double* d7, STR_DRSN_GEG* drsn);
KR_CAPI int32_t KRSTL_KP_Dividared_ber(const STR_PROFIEL_GEG* profiel, double qLi, double armLi, double qRe,
                                       double armRe, double FvEd, int32_t schotAanwezig, double fyd,
                                       int32_t belcombtype, int32_t nVlakken, const STR_VLAK* vlakken, double* d1,
                                       double* d2, double* d3, double* d4, double* d5, double* d6, double* d7,
                                       STR_DRSN_GEG* drsn, STR_DRSN_GEG_OPPERV* opperv);
// Reduced section properties of the 0-based section iSnede into pgRed (a copy of PG[iProf]).
KR_CAPI int32_t KRSTL_IntLig_BepGeredProfielgrootheden(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                                       STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iProf,
                                                       int16_t iMat, int16_t iSnede, STR_PROFIEL_GEG* pgRed,
                                                       STR_DRSN_GEG_OPPERV* opperv);
// Replaces the IFB of PG[iProf] by the IFB whose wider bottom-plate outstand is cut to the
// class-3 limit; the result of loading it.
KR_CAPI int32_t VERDIEPINGBOUW_IFB_Als_Klasse3(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                               STR_INVOER_GEG* IG, int16_t iProf, int16_t iMat, int16_t iSnede);
