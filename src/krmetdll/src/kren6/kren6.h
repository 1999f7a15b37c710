// Masonry library: clause functions of EN 1996-1-1 (EN6_), national-annex values (NA6_) by
// the masonry code variant of the general services library, the masonry message list and the
// library's initialisation. Lengths in mm, forces in N, stresses in N/mm2 unless stated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kr_export.h"

// Enumerations, passed as ints; yes/no arguments are 0 or 1.
enum SRTMETSEL_EN { SRTMETSEL_BAKSTEEN = 1, SRTMETSEL_KALKZANDSTEEN = 2, SRTMETSEL_BETON = 3, SRTMETSEL_CELLENBETON = 4 };
enum SOORT_MORTEL_EN { MORTEL_ALGEMEEN = 1, MORTEL_DUNBED = 2 };
enum STERKTEKLASSE_MORTEL_EN { MORTEL_M10_M20 = 1, MORTEL_M2_5_M9 = 2, MORTEL_M1_M2 = 3 };
enum EN6_GEOM_ZIJDEN { EN6_ZIJDEN_2 = 2, EN6_ZIJDEN_3 = 3, EN6_ZIJDEN_4 = 4 };

// Message numbers set by the wall checks.
enum MELDING_METSEL {
    MELDING_METSEL_GEEN = 0,
    MELDING_METSEL_SLANKHEID_BOVEN_27 = 17,
    MELDING_METSEL_GEEN_KRUIPEXCENTRICITEIT = 71,
    MELDING_METSEL_KLEIN_OPPERVLAK = 72,
};

#pragma pack(push, 4)
// Wall dimensions of the masonry modules.
struct Str_Metsel_Afm {
    double t;              // wall thickness
    double h;              // clear storey height
    double l;              // wall length
    double b_oplegging;    // width of the loaded area
    double l_oplegging;    // length of the loaded area
    double a1;             // end distance at one side of the loaded area
    int32_t aantal_zijden; // restrained vertical edges, EN6_GEOM_ZIJDEN
    int32_t rho2_075;      // 1: rho_2 = 0.75, else 1.0
    double a2;             // end distance at the other side
    double e_oplegging;    // free for the caller (the bearing module's load eccentricity)
    int32_t vrijstaand;    // 1: free-standing wall, h_ef = 2 h
    double k_r;            // rotational stiffness of the base of a free-standing wall
    int32_t buiging_fxk2;  // bending check variant of the modules
    double d_c;            // largest lateral dimension of a stability core
};

// One entry of a masonry message list.
struct STR_MET_MELDING {
    int32_t code;      // MELDING_METSEL number
    int32_t severity;  // higher is more severe
};

// The caller's library-information record.
struct dll_met_info {
    int32_t context;
    int16_t norm;  // masonry code variant
    int16_t reserved0;
    int32_t reserved[8];
    int32_t bUnitTesting;
};
#pragma pack(pop)

static_assert(sizeof(Str_Metsel_Afm) == 96);
static_assert(offsetof(Str_Metsel_Afm, aantal_zijden) == 48);
static_assert(offsetof(Str_Metsel_Afm, a2) == 56);
static_assert(offsetof(Str_Metsel_Afm, vrijstaand) == 72);
static_assert(offsetof(Str_Metsel_Afm, k_r) == 76);
static_assert(offsetof(Str_Metsel_Afm, d_c) == 88);
static_assert(sizeof(STR_MET_MELDING) == 8);
static_assert(sizeof(dll_met_info) == 44);
static_assert(offsetof(dll_met_info, bUnitTesting) == 40);

extern "C" {

// ---- materials and strengths --------------------------------------------------------------
KR_CAPI double EN6_P11_2_4_1(double MatEig_k, double gamma_M);
KR_CAPI int EN6_P11_3_1_1_Tabel_3_1(int eSteensoort, double dTotVolPerforaties);
KR_CAPI double EN6_P11_3_6_1_2(double K, double f_b, double alpha, double fm, double beta);
KR_CAPI double EN6_P11_3_6_2(double f_vk0, double sigma_d, double factorFvk0, double f_b, int eSoortVoeg);
KR_CAPI double EN6_P11_3_6_2_h3_frm_3_5(double f_vk0, double sigma_d, double f_b);
KR_CAPI double EN6_P11_3_6_2_h4_frm_3_6(double f_vk0, double sigma_d, double f_b);
KR_CAPI double EN6_P11_3_6_2_h5_frm_3_7(double f_vk0, double sigma_d, double factorFvk0, double f_b);
KR_CAPI int EN6_P11_3_6_4(int eSteensoort, int eMortelsoort, double egcellenbeton, double f_m, int eFrmCellenbeton,
                          int eStootvoegGevuld, double f_b, double* f_xk1, double* f_xk2);
KR_CAPI double KRMET_GetKwalBijMetselAanduiding(int eMetselAanduiding);
KR_CAPI double KRMET_GetKwalBijMortelAanduiding(int iMortelAanduiding);
KR_CAPI double KRMET_GetGammaMvanBetrouwbaarheidsklasse(int eMateriaal, int eKlasse);

// ---- national-annex values ----------------------------------------------------------------
KR_CAPI double NA6_P11_2_4_3(int eMateriaal, int eKlasse);
KR_CAPI double NA6_P11_2_4_3_NL(int eMateriaal, int eKlasse);
KR_CAPI double NA6_P11_2_4_3_CEN(int eMateriaal, int eKlasse);
KR_CAPI int NA6_P11_3_6_1_2_NL(int eSteensoort, double dTotVolPerforaties, int eMortelsoort, double* dK,
                               double* dAlpha, double* dBeta);
KR_CAPI double NA6_P11_3_6_2_h3(double f_b);
KR_CAPI double NA6_P11_3_6_2_h4(double f_b);
KR_CAPI double NA6_P11_3_6_2_h6_NL(double f_vk0);
KR_CAPI double NA6_P11_3_6_2_h6_CEN(int eSteensoort, int eMortelsoort, int eMortelSterkteKlasse, int* eRet);
KR_CAPI double NA6_P11_3_7_2_h2(double f_k, double* K_E);
KR_CAPI int NA6_P11_3_7_4_h2(int eSteensoort, int eMax, int eMortelsoort, double* phi_eind, double* krimp_langeduur,
                             double* alpha_t);
KR_CAPI int NA6_P11_3_7_4_h2_NL(int eSteensoort, int eMortelsoort, double* phi_eind, double* krimp_langeduur,
                                double* alpha_t);
KR_CAPI int NA6_P11_3_7_4_h2_CEN(int eSteensoort, int eMax, double* phi_eind, double* krimp_langeduur,
                                 double* alpha_t);
KR_CAPI double NA6_P11_5_5_1_1_h4(double h_ef, int ePos);
KR_CAPI double NA6_P11_5_5_1_1_h5(double h_ef);
KR_CAPI void NA6_P11_5_4_Fig_NB_1(double* dEps_ml, double* dEps_mu);
KR_CAPI double NA6_P11_6_1_2_2_h2();

// ---- effective height -----------------------------------------------------------------------
KR_CAPI double EN6_P11_5_5_1_2(double h, int eZijdenGesteund, int eReductieRho2, double t, double l, double* rho_n,
                               double* rho_2);
KR_CAPI double EN6_P11_5_5_1_2_frm_5_2(double rho_n, double h);
KR_CAPI double EN6_P11_5_5_1_2_frm_5_3();
KR_CAPI double EN6_P11_5_5_1_2_frm_5_4();
KR_CAPI double EN6_P11_5_5_1_2_frm_5_5();
KR_CAPI double EN6_P11_5_5_1_2_frm_5_6(double rho_2, double h, double l);
KR_CAPI double EN6_P11_5_5_1_2_frm_5_7(double h, double l);
KR_CAPI double EN6_P11_5_5_1_2_frm_5_8(double rho_2, double h, double l);
KR_CAPI double EN6_P11_5_5_1_2_frm_5_9(double h, double l);
KR_CAPI double EN6_P11_5_5_1_4_frm_h2();

// ---- wall resistance ------------------------------------------------------------------------
// Aopp is accepted and not read: the small-area test and its factor both use the loaded gross
// cross-sectional area Abel (m2), EN 1996-1-1 6.1.2.1(3).
KR_CAPI double EN6_P11_6_1_2_1(double phi, double t, double l_bel, double fd, double Aopp, double Abel, int* eMeldNr);
KR_CAPI double EN6_P11_6_1_2_1_frm_6_2(double phi, double t, double fd);
KR_CAPI double EN6_P11_6_1_2_1_frm_6_3(double A);
KR_CAPI double EN6_P11_6_1_2_2_h1_1(double e_0, double e_he, const Str_Metsel_Afm* afm, double* rho_n, double* rho_2,
                                    double* e_i, double* e_init, double* h_ef);
KR_CAPI double EN6_P11_6_1_2_2_h1_2(double e_0, double e_hm, int eSteensoort, int eMortelsoort, double f_k,
                                    const Str_Metsel_Afm* afm, double* rho_n, double* rho_2, double* E_kortd,
                                    double* phi_eind, double* h_ef, double* e_init, double* e_k, double* e_mk,
                                    int* eMelding71, int* eMelding17);
KR_CAPI double EN6_P11_6_1_3_h2(const Str_Metsel_Afm* afm, double f_d, double dTotVolPerforaties, double* A_b,
                                double* A_ef, double* beta, double* l_efm);
KR_CAPI double EN6_P11_6_1_3_h2_frm_6_10(double beta, double A_b, double f_d);
KR_CAPI double EN6_P11_6_1_3_h2_frm_6_11(double A_b, double A_ef, double a_1, double h_c);
KR_CAPI double EN6_P11_6_2(double f_vd, double t, double l_c);
KR_CAPI double EN6_P11_6_3_1(double t, double l, double f_xd1, double sigma_d, double N_Rd);
KR_CAPI double EN6_P11_6_3_1_frm_6_16(double f_xdapp, double dZ);
KR_CAPI double EN6_P11_6_3_1_frm_6_17(double f_xd1, double sigma_d);

// ---- annexes B and G ------------------------------------------------------------------------
KR_CAPI double EN6_P11_Bijlage_B(double M_d, double e_MN, double N_d, double Q_d, double k_r, double h_tot,
                                 double d_c, double* e_c, double* ksi);
KR_CAPI double EN6_P11_Bijlage_B_h1_frm_B_1(double ksi, double Md, double N, double ec);
KR_CAPI double EN6_P11_Bijlage_B_h2_frm_B_2(double N_d, double Q_d, double k_r, double h_tot);
KR_CAPI double EN6_P11_Bijlage_B_h2_frm_B_3(double N_d, double Q_d, double h_tot, double d_c);
KR_CAPI double EN6_P11_Bijlage_G(double t, double t_ef, double h_ef, double e_mk, double f_k, double* E_kortd);
KR_CAPI double EN6_P11_Bijlage_G_frm_G_1(double A1, double u);
KR_CAPI double EN6_P11_Bijlage_G_frm_G_2(double e_mk, double t);
KR_CAPI double EN6_P11_Bijlage_G_frm_G_3(double lambda, double e_mk, double t);
KR_CAPI double EN6_P11_Bijlage_G_frm_G_4(double h_ef, double t_ef, double f_k, double E);
KR_CAPI double EN6_P11_Bijlage_G_frm_G_5(double h_ef, double t_ef, double e_mk, double t);
KR_CAPI double EN6_P11_Bijlage_G_frm_G_6(double h_ef, double t_ef, double e_mk, double t);

// ---- message list and library shell ---------------------------------------------------------
KR_CAPI int KRMET_Add_Melding(int capacity, STR_MET_MELDING* list, int* count, int code, int severity);
KR_CAPI int KRMET_Zoek_Melding(const STR_MET_MELDING* list, int count, int mode, int code);
KR_CAPI int Init_Metselwerk_Dlls(int32_t context, int16_t variant, dll_met_info* info);
KR_CAPI void Desel_Metselwerk_Dlls(dll_met_info* info);
KR_CAPI int16_t KRMET_CheckStructureSizes(const void* notRead, int length);
KR_CAPI int KRMET_Check_EN2006();
KR_CAPI float Rel_Info_KRMET();
KR_CAPI int KRMET_MSVS_CheckVersie();
KR_CAPI void Init_of_Exit_KRMET(const char* caller, int flag);

}  // extern "C"
