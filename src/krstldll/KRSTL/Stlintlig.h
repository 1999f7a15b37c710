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

// 1 when the 0-based section lies in a bulkhead zone of a Dividared: a begin bulkhead is set and
// the section lies before KP_SchotLengteZone[0], or an end bulkhead is set and the section lies
// beyond lsys - KP_SchotLengteZone[1].
KR_CAPI int32_t KRSTL_IntLig_IsSchotAanwezigInDezeDoorsnede(const STR_INVOER_GEG* IG, int16_t iSnede);
// The Dividared data of a profile record, or null when the record, its extra data or the
// Dividared data are absent.
KR_CAPI STRUCTPROFIELEXTRA_KP_DIVIDARED* KRSTL_Dividared_GetSafeDataPointer(const STR_PROFIEL_GEG* pg);
// The angle of the Dividared sheet-pile web [degrees], and the set-back of a welded-in
// bulkhead [mm].
KR_CAPI float KRSTL_KP_DividAred_GetHoekDamwandLijf();
KR_CAPI float KRSTL_KP_DividAred_GetTerugIngelastSchot();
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

// Section services and checks of integrated floor beams that the section resistances call
// (sections 1-based, profiles and materials 0-based).
// Area of a Dividared for shear in the shear direction (2 along the webs).
KR_CAPI float KRSTL_Dividared_A_mbt_Dwarskracht(const STR_PROFIEL_GEG* PG, int16_t iProf, const STR_INVOER_GEG* IG,
                                                int16_t s, int32_t afschuifRichting);
// Shear (web) area of an integrated beam.
KR_CAPI float KRSTL_IntLig_OppLijf(const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, int16_t iProf, int16_t s,
                                   int32_t staalsoort);
// The reduced section properties of an integrated beam at a section into `gereduceerd` and the
// governing area parts into `opp`; 1 on success.
KR_CAPI int32_t KRSTL_IntLig_BepGeredProfielgrootheden(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                                       STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t iProf,
                                                       int16_t iMat, int16_t s, STR_PROFIEL_GEG* gereduceerd,
                                                       STR_DRSN_GEG_OPPERV* opp);
// Keeps the governing (smallest) capacity reductions of an integrated beam over the sections.
KR_CAPI void KRSTL_IntLig_MtgCapRedBijhouden(STR_RESULTATEN* RES, int16_t s, int32_t richting, int32_t klasse,
                                             float volleWaarde, float gereduceerdeWaarde, float A,
                                             const STR_DRSN_GEG_OPPERV* opp);
// Bottom-flange check of an integrated beam under out-of-balance load (ECCS 1983 4.1.1).
KR_CAPI void ECCS_83_4_1_1_Toets_Onderflens(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                            STR_INVOER_GEG* IG, int16_t s, STR_RESULTATEN* RES, int16_t* nuc,
                                            STR_UNITY_CHECK** UC);
// N+M check of an integrated beam (ECCS 1983 5.2.1, formula 5.3) in the direction.
KR_CAPI void ECCS_83_Art_5_2_1_Frm_5_3_Toets(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                             STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t s,
                                             int32_t richting, int16_t* nuc, STR_UNITY_CHECK** UC);
