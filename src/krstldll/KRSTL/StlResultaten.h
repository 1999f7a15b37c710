// Results of a steel member check: capacities, factors and intermediate values, per-section
// capacities, lateral-torsional buckling results, and the deflection records.
#pragma once

#include <cstdint>

#include "StlInvoer.h"
#include "StlKrachten.h"
#include "Stlintlig.h"

#pragma pack(push, 4)

// Capacities at one section.
struct STR_RESULTATEN_DRSN {
    float A_red_pl;       // reduced area
    float Mud_pl[2];      // plastic bending capacity
    float Mud_red_pl[2];  // reduced plastic bending capacity
    float Mud_el[2];      // elastic bending capacity
};

// Buckling of the compressed T-flange.
struct STR_TUSRES_KIP_T_RAND {
    float Nsd_T_stuk_mtg;
    int32_t kromme_T_rand;
    float lambda_t_stuk_rel;
    float omega_T_rand;
};

// Fire part of the lateral-torsional buckling results.
struct STR_TUSRES_KIP_BRAND {
    float lambda_LT_rel_T20;
    float alpha_LT_fi;
    float phi_LT_fi;
};

// One part between lateral restraints in the search of the 6.3.3 interaction.
struct STR_TUSRES_KIP_DEEL {
    float Msd;  // design moment used
    float Mcr;
    float lambda_LT_rel;
    float chi_LT_ongered;
    float chi_LT;
    float MbRd;
    float uc;  // |Msd| / MbRd, 999 when |MbRd| <= 1e-15
};

// Lateral-torsional buckling intermediate results of one set (0: 6.3.2 check, 1: 6.3.3).
struct STR_TUSRES_KIP_EN_KNIKKIP {
    int32_t mtg_zijde;   // governing flange side
    int16_t mtg_deel[2];  // governing part per side
    float LstOffset, LstMtg_vanaf, LstMtg_tot;
    float Msd_kip_mtg;
    int32_t Tabel;  // table of Annex NB.NB
    float Beta;     // smallest / largest end moment
    float lkip;     // equivalent unbraced length [mm]
    float Aster, Bster;
    float lcr_grens;  // governing limit of lcr, 0 when not applicable
    float zg, zj;
    float alpha_LT;
    float lambda_LT, lambda_LT_rel;
    float Mcr;
    float C;
    float k_red;
    float S;
    int32_t kromme_kip;
    float kc, f_red, MbRd;
    int32_t VoorwaardeKip;
    int32_t ierrkip;  // error state 1..8
    STR_TUSRES_KIP_T_RAND T_rand;
    STR_TUSRES_KIP_BRAND brand;
    STR_TUSRES_KIP_DEEL deel_conservatief[2][KIP_MAX_DELEN];  // 6.3.3 search, pass 1, per flange and part
    STR_TUSRES_KIP_DEEL deel_nauwkeurig[2][KIP_MAX_DELEN];    // the accurate pass 2
};

static_assert(sizeof(STR_TUSRES_KIP_DEEL) == 28);

#pragma pack(pop)

// Shear buckling of the web in one shear direction (EN 1993-1-5 5.2 to 5.4 and 7.1), in N and
// Nmm, for the report.
struct STR_TUSRES_AFSCHUIFPLOOI {
    int32_t berekend;  // 1 where it was computed
    float NEd;         // the member's largest normal force, which reduces M_f,Rd and M_pl,Rd
    float lambda_w, chi_w, Vbw, Vbf, Vb, Mf, Mpl;
};

// The interaction factors of the fire check of a member under compression and bending
// (EN 1993-1-2 4.2.3.5 (4.21a) to (4.21d)), for the report.
struct STR_TUSRES_BRAND_KFACTOREN {
    int32_t berekend;  // 1 where the interaction was checked
    float mu_y, mu_z, mu_LT, k_y, k_z, k_LT;
};

// Lateral-torsional buckling of the moment line with the leaning moment (6.3.3 with a leaning
// load): M_cr of uniform moment between the end forks, lambda_LT and chi_LT, for the report.
struct STR_TUSRES_PENDEL_KIP {
    int32_t berekend;  // 1 where the leaning moment entered chi_LT
    float Mcr, lambda_LT, chi_LT;
};

// Results of a member check (two-element arrays per axis Y, Z unless stated).
// Holds native pointers and lives only in memory: natural alignment, so that the address of a
// pointer field is a valid pointer to a pointer.
struct STR_RESULTATEN {
    float ncsd;
    float omega_buc[2];
    int32_t kromme_buc[2];
    float f_euler[2];
    float n[2];
    float e_ster[2];
    float m_equ[2];
    float chi[2];
    int32_t kip_norm_used;
    float omega_theta, omega_tk;
    float Nw_Rd[2];
    float Chi_x[2], lambda_x_rel[2], Ncr_x[2], b_ef[2];
    float torsie_beta_t, torsie_alpha_t;
    float torsie_mxwrud, torsie_mxwlud, torsie_mxbud;
    float knik_lambda_rel[2];
    float kip_ksi_h;
    float kip_ksi;
    float lambda_tk_rel, lambda_theta_rel;
    float eta[2][2];
    float MQ[2], beta_M[2], mu[2], Nsd[2], knik_k[2];
    float knik_lambda[2], phi[2], alpha[2], beta_A[2];
    float NbRd[2];
    float beta_MLT, mu_LT, k_LT;
    float k, kw;
    float c3;
    float BetaW;
    float Sigma_Com_Ed;
    float M_eff_Sd;
    float Ntud, Ncud;
    float Mud[2], Vud[2];
    float MVud[2], MNVud[2], NVud[2];
    float RekenOplegBreedte;
    float Aw;
    float e1_zijde[2], e2_zijde_basis[2], e2_zijde_schot[2];
    float q_max_Onderplaat[2], ArmLastOnderplaat[2], SpreidingPuntlastOnderplaat[2], sigma_y_onderplaat[2];
    float q_max_Onderflens[2], ArmLastOnderflens[2], SpreidingPuntlastOnderflens[2], sigma_y_onderflens[2];
    float A_red_pl_mtg;
    STR_DRSN_GEG_OPPERV A_bruto_en_red;
    float Mud_pl_mtg[2], Mud_red_pl_mtg[2], Mud_el_mtg[2];
    STR_RESULTATEN_DRSN* RES_D;
    float knik_lambda_rel_T20[2];
    float alpha_buc_fi[2], phi_buc_fi[2];
    float Cm[3];     // Annex B Table B.3
    float k_int[4];  // Annex B Tables B.1 and B.2
    STR_TUSRES_KIP_EN_KNIKKIP kip_knikkip[2];
    STR_TUSRES_BRAND_INTLIG* pBrandIntLig;
    STR_RES_KP_DIVIDARED* pKP_DividAredRes;
    STR_TUSRES_AFSCHUIFPLOOI afschuifplooi[2];  // per bending axis of the shear: y (shear along z), z
    STR_TUSRES_BRAND_KFACTOREN brandInteractie;
    STR_TUSRES_PENDEL_KIP pendelKip;
};

#pragma pack(push, 4)

// Deflections from the strength calculation for one combination type.
struct STR_STL_ZAKKING {
    float zakking[4];  // largest absolute deflection at start, extreme, middle, end
    float plaats[4];   // their positions
    float vervallen_mtg_zakking, vervallen_mtg_plaats, vervallen_mtg_doorb_verh;  // no longer used
    float qsd_doorb;   // equivalent distributed load for deflection (castellated beams)
    float u_origineel;  // deflection before the castellated-beam extra
    float u_extra_Tstuk_M, u_extra_Tstuk_D, u_extra_Vstuk;
    float zakking_org[4];  // largest absolute deflections before the castellated-beam extra
};

// One deflection or displacement check. Each situation block: allowed value, satisfies flag,
// deflection pair, span-factor pair (1 span, 2 twice the span), governing-check pair (1
// deflection, 2 sway or end displacement) and ratio pair; the second of each pair holds the
// second (minimum or maximum) result.
struct STR_STL_DOORBUIGING {
    float veldlengte;  // span length, or column height [mm]
    int32_t type;      // span type
    int32_t overstek_links, overstek_rechts;
    float u_zeeg;          // pre-camber [mm]
    float toel_hor_verpl;  // allowed horizontal displacement of a column, h/x
    float toel_hor_doorb;  // allowed horizontal deflection of a column, h/x
    int32_t eKeuzeToetsingDoorb, eKeuzeToetsingScheefstand;
    int32_t n_berekend;  // factor n of n/(n-1) computed (yes) or assumed (no)
    float n;
    int32_t iKombTypeIndex;  // 0-3: combination type whose deflections the beam evaluation takes first
    int32_t iHostWoorden[4];  // used by the host engine
    STR_STL_ZAKKING u[4];     // by combination type minus one (types 2 to 4 are filled)
    int16_t staaf1, staaf2, iMat, iProf;
    char naam[48];
    float i;  // second moment of area in the direction of bending
    int16_t kombnr, syskombnr, IteratieNr;
    int16_t kombnr2, syskombnr2, IteratieNr2;
    // final situation: u_tot - u_zeeg
    float toel_eind_doorb;
    int32_t eind_voldoet;
    float u_eind, u_eind2;
    float faktor_eind, faktor_eind2;
    int32_t eMtgTypeToetsing_eind, eMtgTypeToetsing_eind2;
    float verh_u_eind, verh_u_eind2;
    // additional situation: u_tot - u_on
    float toel_bijk_doorb;
    int32_t bijk_voldoet;
    float u_bij, u_bij2;
    float faktor_bijk, faktor_bijk2;
    int32_t eMtgTypeToetsing_bijk, eMtgTypeToetsing_bijk2;
    float verh_u_bij, verh_u_bij2;
    // total situation: u_el + u_kr
    float toel_tot_doorb;
    int32_t tot_voldoet;
    float u_tot, u_tot2;
    float faktor_tot, faktor_tot2;
    int32_t eMtgTypeToetsing_tot, eMtgTypeToetsing_tot2;
    float verh_u_tot, verh_u_tot2;
};
// Storey displacement of a horizontal-displacement check (mm).
struct STR_STAAL_DRB_GLOBAAL {
    float maxverpl;
    float knoophoogte;
    int16_t knoop;
    int16_t kombnr;
    int16_t syskombnr;
    int16_t IteratieNr;
    float toelhorverpl_mm;
    float toelhorverpl_verh;  // the h/x divisor
    int32_t voldoet;
    int16_t staaf;
};

static_assert(sizeof(STR_STL_ZAKKING) == 80);
static_assert(offsetof(STR_STL_DOORBUIGING, u) == 64);
static_assert(offsetof(STR_STL_DOORBUIGING, toel_eind_doorb) == 64 + 320 + 8 + 48 + 4 + 12);

#pragma pack(pop)
