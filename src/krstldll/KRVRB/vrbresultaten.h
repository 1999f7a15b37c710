// Result records of a connection: reinforcement positions, resistances per component for normal
// force, moment, shear and stiffness, base-plate and anchor results, the unity checks, and the
// intermediate results per bolt row that live in a block of their own (STR_VERBINDING_TUSRES).
//
// Fixed 32-bit layout, packed to 4 bytes (a double starts on a multiple of 4). Arrays per beam
// side hold [0] for the right beam (LIGRE) and [1] for the left beam (LIGLI); arrays per flange
// level hold [0] for the top (cBOV) and [1] for the bottom (cOND). Units: N, mm, N/mm2, Nmm;
// rotations in radians. A unity check below 0 does not apply.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 4)

// ---- reinforcement positions ---------------------------------------------------------------

// A flange or flange-like reinforcement along the connecting part.
struct STR_PLAATS_FLENZEN {
    float Plaats;       // from the bottom edge of the connecting part; -9999 none
    float t;            // projected thickness
    float a;            // weld throat
    int32_t FlensType;  // flange kind
    int32_t BovOnd;     // orientation of a haunch flange against the continuous member
};

// The web zone between two consecutive flange positions.
struct STR_PLAATS_LIJVEN {
    float t;           // web thickness
    float a;           // weld throat at the web
    float r;           // root radius at the web
    int32_t LijfType;  // web kind
};

// ---- resistances ---------------------------------------------------------------------------

// Normal-force results of one member of a tube joint.
struct STR_RES_NORMAALKRACHT {
    int16_t Aantal;       // resistances listed
    int16_t Maatgevende;  // index of the governing one
    float Ntud[4];
    int32_t Ntud_Kriterium[4];
    int32_t Formule[4];
    int32_t Norm;     // code document
    int32_t Artikel;  // clause
};

// One failure mechanism of a component.
struct STR_RES_BEZWMECH {
    float Fcap;    // resistance
    float bef;     // effective width or length
    int32_t frm;   // formula code
    int32_t mech;  // mechanism code
};

// Moment results of one beam side. DP: the continuous member; EP: the ending member.
struct STR_RES_MOMENT {
    STR_RES_BEZWMECH FvdLijfDP;               // column web panel in shear
    STR_RES_BEZWMECH FtdLijfDP;               // column web in tension, all rows
    STR_RES_BEZWMECH FtdLijfRijDP[10];        // column web in tension per bolt row
    STR_RES_BEZWMECH FtdFlensDP;              // column flange in tension (welded)
    STR_RES_BEZWMECH FddLijfDP;               // column web in compression
    STR_RES_BEZWMECH FddLijfZijdeDP[2];       // the same at the top and the bottom flange
    STR_RES_BEZWMECH FplLijfDP;               // column web buckling
    STR_RES_BEZWMECH FplLijfZijdeDP[2];       // the same at the top and the bottom flange
    STR_RES_BEZWMECH FvdLijfEP;               // beam web in shear
    STR_RES_BEZWMECH FtdLijfEP;               // beam web in tension, all rows
    STR_RES_BEZWMECH FtdLijfRijEP[10];        // beam web in tension per bolt row
    STR_RES_BEZWMECH FddLijfEP;               // beam web in compression
    STR_RES_BEZWMECH FddLijfZijdeEP[2];       // the same at the top and the bottom flange
    STR_RES_BEZWMECH FddFlensEP;              // beam flange in compression
    STR_RES_BEZWMECH FvdLijfConTrekzoneEP;    // beam web shear in the tension zone at a haunch
    STR_RES_BEZWMECH FddLijfConEP;            // beam web yielding at a haunch
    STR_RES_BEZWMECH FplLijfConEP;            // beam web buckling at a haunch
    STR_RES_BEZWMECH FddCombConEP;            // connection and compression combined at a haunch
    STR_RES_BEZWMECH FvdLijfConAangrijpEP;    // shear where the haunch acts
    float Mc;                    // moment resistance at the start of the haunch
    int32_t Mc_Formule;          // criterion of Mc
    float SigmaNdLijf[2];        // largest compressive stress in the web from N and M
    float Kr;                    // reduction factor k_r
    float PlaatsDrukPunt;        // centre of compression from the bottom of the end plate
    float SigmaNdFlens[2];       // largest compressive stress in the flange from N and M
    float FTD[10];               // bolt-row resistances behind M_vud
    float Ftsd_N[10];            // row tension from the normal force alone
    float Ftsd[10];              // row tension from moment and normal force
    float Fvzsd[10];             // row shear along the load direction
    float Fvysd[10];             // row shear square to the connection plane
    float UcMaxBoutrij[10];      // highest unity check of each row
    float h[10];                 // lever arm of each row
    int32_t MaatgBezwCritRij[10];  // criterion governing each row force
    int32_t Herverdeling;        // row forces redistributed at a plate (NEE_JA)
    int32_t Reduktie;            // row forces reduced
    float M_vud;                 // moment resistance
    int32_t MaatgKrit;           // criterion governing M_vud
    int32_t Artikel;             // clause of the row-force distribution
    float F_max_zonder_reduktie;  // admissible sum of the row forces
    int32_t MomentKlassifikatie;
    int32_t Reduktie_Vanwege_NormKr;  // resistances reduced for the normal force
    float PlaatsDrukPuntOnder;
    float PlaatsDrukPuntBoven;
    int32_t Art_MomentKlassifikatie;
    int32_t IsElastischBerekend;
    float Mlas;                  // moment the welds are designed for
    int32_t MlasMtgSituatie;
    float Avc;                   // shear area of the column
    float rho_1, rho_2, rho;     // column web in compression
    float beta;
    float rho_1_trek, rho_2_trek, rho_trek;  // column web in tension
    float beta_trek;
    float k;
    float kwc;
    float lambda_rel;
    float kfc;
    float B_ef_plooi_KolomLijf_zijde[2];
    float kwc_zijde[2];
    float lambda_rel_zijde[2];
    float FLR_tfb[2];    // flange force from load square to the beam flange
    float Fsd_tfb[2];    // force in the beam flange
    float Fsd_tfcon[2];  // force in the haunch web or flange
    float x_combRd;      // combined resistance of a column web loaded across its plane
    float k_combRd, a_combRd, x0_combRd;
    float bm_combRd;
    float rho_globalRd;
    float FpunchRd;
    float FcombRd;
    float FlocalRd;
    float FglobalRd;
    float M_vud_andersom;  // moment resistance for the opposite moment direction
};

// Anchor group of a base plate for the EN 1992-4 checks (the anchor checks write it).
struct STR_ANKERGROEP_AFSPATTING {  // blow-out of one edge, EN 1992-4 7.2.1.8
    double f;  // h - hef
    double k5;
    double c1;
    double N0_Rk_cb;
    double Ac_Nb;
    double A0c_Nb;
    double psi_s_Nb;
    double psi_g_Nb;
    double psi_ec_Nb;
};
struct STR_ANKERGROEP {
    bool bOvergeslagen;      // the whole print is compressed: no anchor in tension
    bool bLaatsteRijVrij;    // the last anchor row carries no tension
    bool bEersteRijVrij;     // the first anchor row carries no tension
    int32_t nRij;            // anchor rows
    int32_t nRijTrek;        // rows in tension
    double PoerLengte, PoerBreedte;
    double h;                // depth of the concrete block
    double hef;              // anchor length
    double d;                // anchor diameter
    double dh, th;           // anchor plate size and thickness
    double c_cr_sp;          // edge distance for splitting
    double h_min;            // minimum block depth
    double Ah;               // bearing area of the anchor head
    double VoegLengte;
    bool bGewapend;          // the block is reinforced
    bool bGescheurd;         // cracked concrete
    bool bRondeKop;          // round anchor head
    bool bReserve;
    double fck;
    double AfstandRand[10];  // distance of each row to the upper block edge
    double RijKracht[10];    // tension of each row in tension
    double NEd, VEd;         // normal and shear force of the column in its axes
    double Fmax;             // largest row tension
    double c_boven;          // last row to the upper edge
    double c_onder;          // first row to the lower edge
    double RijAfstand[10];   // spacing of successive rows
    double sy;
    double c_zij;
    double eN;               // eccentricity of the tension resultant
    double fyk_re;           // reinforcing steel
    // concrete cone, EN 1992-4 7.2.1.4
    double Kegel_c_cr_N_acc, Kegel_s_cr_N_acc, Kegel_hef_acc;
    double Kegel_Ac_N, Kegel_A0c_N;
    double Kegel_psi_s_N, Kegel_psi_re_N, Kegel_psi_ec_N, Kegel_psi_M_N;
    double Kegel_k1;
    double Kegel_N0_Rk_c;
    // pull-out, EN 1992-4 7.2.1.5
    double Uittrek_Waarde;
    double Uittrek_N_Rk_p;
    // splitting, EN 1992-4 7.2.1.7
    double Splijt_c_min, Splijt_s_cr_sp, Splijt_N_Rd_p_gamma;
    double Splijt_N0_Rk_c, Splijt_N0_Rk_sp;
    double Splijt_Ac_N, Splijt_A0c_N;
    double Splijt_psi_s_N, Splijt_psi_re_N, Splijt_psi_ec_N, Splijt_psi_h_sp;
    double Splijt_VerificatieWaarde;
    int32_t Splijt_VerificatieMelding = -1;
    STR_ANKERGROEP_AFSPATTING Afspatting[4];  // upper, lower and the two side edges
    // pry-out, EN 1992-4 7.2.2.4
    double Wrik_c_cr_N_acc, Wrik_s_cr_N_acc, Wrik_hef_acc;
    double Wrik_k1;
    double Wrik_N0_Rk_c;
    double Wrik_Ac_N, Wrik_A0c_N;
    double Wrik_psi_s_N, Wrik_psi_re_N, Wrik_psi_ec_N, Wrik_psi_M_N;
    double Wrik_N_Rk_c;
    // concrete edge, EN 1992-4 7.2.2.5
    double Rand_c1_acc, Rand_c1;
    double Rand_k9;
    double Rand_d;
    double Rand_alpha, Rand_lf, Rand_beta;
    double Rand_V0_Rk_c;
    double Rand_Ac_V, Rand_A0c_V;
    double Rand_psi_s_V, Rand_psi_h_V, Rand_psi_ec_V, Rand_psi_alpha_V, Rand_psi_re_V;
};

// Shear results of one beam side.
struct STR_RES_DWARSKRACHT {
    float FcudPlaat[2][4];         // bearing per plate: [0] column flange, [1] end plate
    float FvudBouten[4];
    float FvudLiggerLijf[4];
    float FvudVoorspanning[16];
    float Fvud;                    // governing shear resistance
    int32_t Fvud_Kriterium;
    float Fvud_M_0;                // shear resistance at moment 0
    int32_t Norm;
    int32_t Artikel;
    int32_t Formule;
    int16_t IsGerekendMetPlastischAfschuifOppervlakte;
};

// One bolt row considered in the stiffness calculation.
struct STR_RES_STIJFHEID_RIJ {
    float h;               // lever arm to this row
    int32_t iBzwCrit[22];  // criterion per component (0 not applicable)
    float MU[22];
    float K[22];
    float F[22];
    float F_id[22];
    float F_verh[22];      // (F / F_id)^2 with F at least F_id / 1.5
    float Perc[22];
    float Sommatie[3];
    float C_vd[3];
};

// Rotational stiffness of one beam side.
struct STR_RES_STIJFHEID {
    float Verh[3];         // moment ratios 1.0, 1.2 and 1.5
    float C_vd[3];
    int32_t StijfhKlassifikatie;
    int32_t StijfhKlassifikatie_andersom;
    int32_t MaatgKrit[2];
    int32_t StijfhRij[2];
    int32_t MaatgStijfhRij;
    float Phi[3];
    float Phi_Vud;         // rotation capacity
    STR_RES_STIJFHEID_RIJ Rij[2];
    int32_t FiguurNummer;
    int32_t Art_StijfhKlassifikatie;
    float StijfheidsPercentage;
    float C_vd_andersom[3];
    float k_eq;
};

// Base-plate results.
struct STR_RES_VOETPLAAT {
    float fb_d;                 // design concrete strength
    float kb;                   // concentration factor
    float fjud;                 // design bearing strength
    float ls;                   // spread length square to the flanges
    float ls_lijf;              // spread length square to the web
    float VerankeringsLengte;   // required anchorage length
    float BetonDekking;
    int32_t VloeiInAnkers;
    int32_t SpanningsReduktie;
    float RekDExtrVezel, RekTExtrVezel;  // outer concrete fibre, compressed and tensioned side
    float RekDExtrAnker, RekTExtrAnker;  // outer anchor, compressed and tensioned side
    float SpanningDBeton, SpanningTBeton;
    int32_t VormPrent;
    int16_t nBeton;             // concrete areas: 1 rectangular, 3 I-shaped
    float HoogteBeton[3], BreedteBeton[3], ArmBeton[3];
    float PlaatsNeutraleLijn;   // from the centroid of the profile; 9999 not applicable
    float ft_s;                 // design yield stress of the anchors
    float eps_t_su;             // ultimate strain of the anchors
    float ls_max;
};

// ---- unity checks --------------------------------------------------------------------------

struct STR_UNITY_CHECK_NORMAALKRACHT {
    float UC;  // governing check of a tube-joint member
};

struct STR_UNITY_CHECK_MOMENT {
    float Msd[2];
    float Vksd[2];          // design shear of the column
    float Nsd[2];
    float Mud[2];           // moment resistances of the connection
    float Mud_Ligger[2];
    float Vud_Ligger[2];
    float Msd_art6271h13;   // moment and shear of EN 1993-1-8 6.2.7.1(13)
    float Vsd_art6271h13;
    float Mc[2];            // resistances at the haunch sections
    float Mc_sd[2];
    float h[2];             // lever arms
    int32_t eSit_z_VwpEd;
    float VwpEd;            // load on the column web panel
    float VwpRd;
    float Nud[2][2];        // per beam side: [0] tension, [1] compression
    int16_t Nuc;
    float Uc[4];
    int32_t Art[4];
    int32_t Frm[4];
    int16_t Nuc_Mc;
    float Uc_c[2];
    int32_t Art_c[2];
    int32_t Frm_c[2];
};

// EN 1992-4 anchor checks of a base plate; slots 1 cone, 2 pull-out, 3 splitting, 4 to 7
// blow-out (upper, lower, two sides), 8 pry-out, 9 concrete edge; slot 0 is not used.
struct STR_UNITY_CHECK_ANKERS {
    float Ed[10];
    float Rk[10];
    float Rd[10];
    float Uc[10];
    bool Getoetst[10] = {true, true, true, true, true, true, true, true, true, true};
    float Beta_N, Beta_V;
    int32_t MaatgTrek, MaatgAfschuiving;  // governing slots
    float Uc_Interactie1, Uc_Interactie2;
    int32_t Frm_Interactie1, Frm_Interactie2;
};

struct STR_UNITY_CHECK_ROTATIE {
    float Phi_Vsd[2];
    float Phi_Vud[2];
    float Uc_Phi[2];
    int32_t Rotatie_Kapaciteit[2];  // 0 no, 1 yes, 2 Phi_Vud to be checked
    int32_t Toets_Phi_Vereist[2];
    int32_t Artikel;
};

struct STR_UNITY_CHECK_DWARSKRACHT {
    int32_t TabelNummer;
    int32_t DwarskrachtCriterium;
    int32_t BezwijkCriterium;
    float Vsd;
    float Fsd_som;
    float Fud_som;
    float UC;
};

// ---- intermediate results per bolt row -----------------------------------------------------

// A bolt group that ends at a row.
struct STR_BOUTGROEPRESULTATEN {
    float Ftd, Lef;  // bolts with plate bending
    float Lef_TrekKolomlijf, Ftd_TrekKolomlijf;
    float Lef_TrekLiggerlijf, Ftd_TrekLiggerlijf;
    float Lef_Lassen, Ftd_Lassen;
    int32_t Formule;
    int32_t eBezwijkVorm;
    int16_t MtgBoutRijOfBoutGroep;  // 0 row alone, 1 row in the group, -1 not applicable
    int16_t EindRij;                // row (from 1) that ends the group
};

// One bolt row at one plate, location and side.
struct STR_BOUTRIJGEGEVENS {
    int32_t LijfType;
    float TLijf;
    float RLijf;
    float ALijf;
    int32_t FlensType[2];   // flange above and below
    float PlaatsFlens[2];
    float TFlens[2];
    float AFlens[2];
    int32_t OnderlegPlaat;
    float TOnderlegPlaat;
    float F_tud;            // design tension resistance
    float F_cud;            // design bearing resistance
    float F_vud;            // design shear resistance
    int32_t ReduktieStuik;
    float alpha_b;
    float k1;
    float alpha_v;
    float alpha_v_red_2;
    float alpha_v_red_3;
    float beta_p;           // packing plates, EN 1993-1-8 3.6.1(12)
    float k2;
    float m1;
    float e;
    float n;
    float EBuiten;
    float m2;
    float Lambda1, Lambda2;
    float Alpha;
    float Hoh;
    float b;
    int32_t LokatieType;    // negative: the row is switched off
    int16_t SubLokatie;
    float Lef;
    int32_t Formule;
    int32_t eBezwijkVorm;
    float Ftd;
    float Lef_TrekKolomlijf, Ftd_TrekKolomlijf;
    float Lef_TrekLiggerlijf, Ftd_TrekLiggerlijf;
    float Lef_Lassen, Ftd_Lassen;
    float Beta, Gamma;
    float FtdHerv;
    float FVerh;
    float Alpha_r;
    float l_eff_cp, l_eff_nc;
    float l_eff_in_grp_cp, l_eff_in_grp_nc;
    float FtRd;
    float BpRd;
    float Ftd_grp;
    int32_t Formule_grp;
    int32_t eBezwijkVorm_grp;
    float Lef_grp;
    int16_t MtgBoutRijOfBoutGroep;
    int16_t EindRij_grp;
    STR_BOUTGROEPRESULTATEN bgr[10];
    float l_eff_in_grp_cp_semi_eind[2];
    float l_eff_in_grp_nc_semi_eind[2];
    float Alpha_C_hoekstaal;
    float Alpha_Red1_hoekstaal;
    float Alpha_Red3;
    float Omega;
    float F_vud_hoekstaal;
    float F_vud_liggerlijf;
    float F_vsd_v, F_vsd_h;
    float F_vsd_N, F_vsd_M;
    float F_vsd;
    float F_cud_LR;
    int32_t BovOnd[2];
};

// One consistency check.
struct STR_CHECK {
    int32_t eMelding;
    int32_t eOnderdeel;
    int32_t eStatus;  // good or wrong
};

constexpr int VRB_MAX_CHECKS = 50;

struct STR_CHECKS {
    int32_t nChecks;
    int32_t nChecksToBeReported;
    STR_CHECK Check[VRB_MAX_CHECKS];
};

// Intermediate results, allocated apart from the record.
struct STR_VERBINDING_TUSRES {
    STR_BOUTRIJGEGEVENS brg[10][2][2][2];  // [row][plate][location][beam side]
    STR_CHECKS Checks;
};

#pragma pack(pop)

static_assert(sizeof(STR_PLAATS_FLENZEN) == 20);
static_assert(sizeof(STR_PLAATS_LIJVEN) == 16);
static_assert(sizeof(STR_RES_NORMAALKRACHT) == 60);
static_assert(sizeof(STR_RES_BEZWMECH) == 16);
static_assert(offsetof(STR_RES_MOMENT, Mc) == 640);
static_assert(sizeof(STR_RES_MOMENT) == 1192);
static_assert(sizeof(STR_ANKERGROEP_AFSPATTING) == 72);
static_assert(offsetof(STR_ANKERGROEP, nRij) == 4);
static_assert(offsetof(STR_ANKERGROEP, Splijt_VerificatieMelding) == 624);
static_assert(sizeof(STR_ANKERGROEP) == 1132);
static_assert(sizeof(STR_RES_DWARSKRACHT) == 156);
static_assert(sizeof(STR_RES_STIJFHEID_RIJ) == 644);
static_assert(sizeof(STR_RES_STIJFHEID) == 1384);
static_assert(sizeof(STR_RES_VOETPLAAT) == 120);
static_assert(sizeof(STR_UNITY_CHECK_NORMAALKRACHT) == 4);
static_assert(sizeof(STR_UNITY_CHECK_MOMENT) == 188);
static_assert(offsetof(STR_UNITY_CHECK_ANKERS, Getoetst) == 160);
static_assert(sizeof(STR_UNITY_CHECK_ANKERS) == 204);
static_assert(sizeof(STR_UNITY_CHECK_ROTATIE) == 44);
static_assert(sizeof(STR_UNITY_CHECK_DWARSKRACHT) == 28);
static_assert(sizeof(STR_BOUTGROEPRESULTATEN) == 44);
static_assert(offsetof(STR_BOUTRIJGEGEVENS, bgr) == 252);
static_assert(sizeof(STR_BOUTRIJGEGEVENS) == 764);
static_assert(sizeof(STR_CHECK) == 12);
static_assert(sizeof(STR_CHECKS) == 608);
static_assert(sizeof(STR_VERBINDING_TUSRES) == 61728);
