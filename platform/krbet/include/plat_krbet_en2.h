// The clause functions of EN 1992-1-1 (concrete structures) chapters 2 to 5 with the national
// annexes: code variant 2 the Dutch annex (NEN-EN 1992-1-1/NB), 3 the Belgian annex, 4 the
// recommended values. A function reads the active variant from the general services library
// (KRLIB_GetNormBeton) at every call. Under a variant for which a value is not defined, a
// function gives the library's sentinel (0 or the value its comment names) and, where it has a
// return code, KRBET_NOT_OK.
//
// Results come back as the return value or, for several results, through pointers in the
// order of the arguments; a null result pointer is skipped.
#pragma once

#include "plat_krbet_records.h"

extern "C" {

// ---- chapter 2: basis of design ---------------------------------------------------------------

// 2.3.4.2(2): computational diameter of a cast-in-place pile without permanent casing. Without
// reduction the nominal diameter; with reduction d - 20 mm below 400 mm, 0.95 d from 400 to
// 1000 mm, d - 50 mm above 1000 mm. A diameter of 0 or less gives 0.
double EN2_P11_2_3_4_2_BepaalRekenkundigeDiameter(BOOL bIsDiamReductie, double dDiamNom) noexcept;

// 2.4.2.2(1), annex: partial factor gamma_P,fav of a favourable prestress (1.0 in every design
// situation under the variants 2 to 4). KRBET_OK, or KRBET_NOT_OK with 0 for another variant or
// an unknown situation.
int32_t EN2_P11_NA_2_4_2_2_h1(int32_t ontwerpSituatie, double* gamma_P_fav);

// 2.4.2.4(1), Table 2.1N as the annex sets it: gamma_c, gamma_s and gamma_p of the kind of
// combination (COMB_FUNDAMENTEEL, COMB_BUITENGEWOON). Dutch annex: gamma_p 1.1 in the persistent
// and transient situations; Belgian annex and recommended values 1.15. Another combination or
// variant gives KRBET_NOT_OK with the three factors 1.0.
int32_t EN2_P11_NA_2_4_2_4_tabel_2_1N(int32_t eComb, double* gammac, double* gammas, double* gammap);

// 2.4.2.5(2): the factor kf on gamma_c of cast-in-place piles without permanent casing (1.1
// under variants 2 and 4). Variant 3 and other variants: 0, the library's value for a factor it
// does not hold for that annex.
double EN2_P11_2_4_2_5_h2_k_f();
// 2.4.2.5(2): gamma_c raised by kf when kf applies (kf x gamma_c), else gamma_c. Where the
// variant holds no kf, gamma_c is returned unchanged rather than multiplied by 0.
double EN2_P11_2_4_2_5_h2_gamma_c(bool bKfToepassen, double gammac);

// ---- chapter 3: materials ---------------------------------------------------------------------

// 3.1.2, Table 3.1: mean tensile strength fctm = 0.30 fck^(2/3) up to C50/60, 2.12 ln(1 +
// fcm/10) above; fcm = fck + 8. 0 for fck <= 0.
double EN2_P11_3_1_1_fctm(double fck);
// Table 3.1: fctk,0.05 = 0.7 fctm and fctk,0.95 = 1.3 fctm.
double EN2_P11_3_1_1_fctk05(double fck);
double EN2_P11_3_1_1_fctk95(double fck);
// Table 3.1: secant modulus Ecm = 22 (fcm/10)^0.3 GPa, returned in N/mm2. 0 for fck <= 0.
double EN2_P11_3_1_1_Ecm(double fck);
// Table 3.1: strain at peak stress of the relation type (EN2_SPAN_REK_BETON): eps_c1 (type 0),
// eps_c2 (type 1) or eps_c3 (types 2 and 3), as a strain (0.00175, not per mille). 0 for an
// unknown type or fck <= 0.
double EN2_P11_3_1_1_eps_c23(double fck, int32_t type_span_rek_beton);
// Table 3.1: ultimate strain eps_cu1 (type 0), eps_cu2 (type 1) or eps_cu3 (types 2 and 3).
double EN2_P11_3_1_1_eps_cu23(double fck, int32_t type_span_rek_beton);
// 3.1.3(4): Poisson's ratio, 0.2 for uncracked and 0 for cracked concrete (gescheurd NEE_JA).
double EN2_P11_3_1_1_Poisson(int32_t gescheurd) noexcept;
// Density used for the strength of a material kind (KRMAT_TYPE): 2400 for normal-weight
// concrete, 2000 for lightweight concrete (the upper limit of density class 2,0 of Table 11.1),
// 0 for every other material.
double EN2_P11_3_1_2_Rho_Sterkte(int16_t eMatType) noexcept;
// 3.1.2(6): coefficient s of the cement class: 0.38 class S, 0.25 class N, 0.20 class R; 0 for
// an unknown class.
double EN2_P11_3_1_2_h9_Bepaal_s(int32_t cement) noexcept;

// 3.1.4(6) with Annex B.2: total shrinkage strain eps_cs = eps_cd + eps_ca (3.8) at age t (days)
// of concrete with fck, notional size h0 (mm), relative humidity RH (%) and drying from age ts.
// eps_cd = beta_ds(t, ts) k_h eps_cd,0 (3.9) with beta_ds of (3.10), k_h of Table 3.3 and eps_cd,0
// of (B.11), (B.12); eps_ca = beta_as(t) eps_ca(inf) (3.11) to (3.13). Before drying starts
// (t <= ts) eps_cd is 0. Writes its intermediate values into the section record (its shrinkage
// fields; nothing when the record is null). Returns 0 and writes nothing for fck <= 0, h0 <= 0,
// t <= 0, RH < 0 or a cement class other than S, N and R.
double EN2_P11_3_1_4_h6_epscs(double fck, double h0, double RH, double ts, int32_t cement, double t,
                              BETONDRSN* Doorsnede);
// Annex B.1: creep coefficient phi(t, t0) = phi_0 beta_c(t, t0) (B.1) of concrete with fck,
// notional size h0 (mm), relative humidity RH (%), loaded at age t0 (days), at age t. phi_0 =
// phi_RH beta(fcm) beta(t0) (B.2) to (B.6) with the age at loading corrected for the cement class
// (B.9) in beta(t0); beta_c of (B.7) with beta_H of (B.8) uses the actual age at loading, since
// B.1(2) corrects t0 in expression (B.5) only. Writes t0_corr, fcm, phi_RH, beta_fcm, beta_t0,
// phi_0, beta_H, beta_c and phi into the section record. Returns 0 and writes nothing for fck <=
// 0, h0 <= 0, t0 <= 0, t <= t0, RH < 0 or a cement class other than S, N and R.
double EN2_P11_Bijlage_B1_tbv_3_1_4_h4(double fck, double h0, double RH, double t0, int32_t cement, double t,
                                       BETONDRSN* Doorsnede);

// 3.1.6(1), (2) with the annex: alpha_cc and alpha_ct, both 1.0 under the variants 2 to 4.
int32_t EN2_P11_NA_3_1_6(double* alpha_cc, double* alpha_ct);
// 3.1.8(1): mean flexural tensile strength fctm,fl = max((1.6 - h/1000) fctm, fctm) (3.23);
// fctm_fl_h is the first term.
void EN2_P11_3_1_8_Bep_fctm_fl(double h, double fctm, double* fctm_fl_h, double* fctm_fl);

// The name of the strength class of fck: for normal-weight aggregate (TOESLAG_NORMAAL) the
// classes of Table 3.1 with C28/35 and C53/65, for lightweight aggregate (1 to 6) the classes of
// Table 11.3.1. KRBET_OK with the name in the buffer of `size` bytes; KRBET_NOT_OK with an empty
// name for an fck that is no class, an unknown aggregate or a buffer too small for the name.
int32_t EN2_P11_3_1_SetBetonKwaliteit(double fck, int32_t soorttoeslag, int32_t size, char* betonkwaliteit);
// Reads a strength class "C25/30" or "LC30/33" (also "C25x35"): the first number into fcc, the
// second into fck. KRBET_NOT_OK with both 0 for a text of another form.
int32_t EN2_Str2Betonkwaliteit(const char* beton, double* fcc, double* fck);

// 3.2.7(2): design limit of the strain of reinforcement eps_ud = 0.9 eps_uk.
double EN2_P11_3_2_7_Bepaal_eps_sud(double eps_uk_waarde) noexcept;
// 3.2.7(4): design modulus of reinforcing steel, 200000 N/mm2.
double EN2_P11_3_2_7_Es() noexcept;
// 3.2.7(3): density of reinforcing steel, 7850 kg/m3.
double EN2_P11_3_2_7_h3_SM_betonstaal() noexcept;
// 3.3.2(7): relaxation loss of prestressing steel (N/mm2) after tr hours for an initial stress
// Sigma_pi and fpk, class 1 (3.28), 2 (3.29) and 3 (3.30) with rho_1000 8, 2.5 and 4 %; 0 for
// another class or invalid input.
double EN2_P11_3_3_2(double fpk, int32_t eRelaxationClass, double Sigma_pi, double tr);
// 3.3.6(7): design limit of the strain of prestressing steel eps_ud = 0.9 eps_uk.
double EN2_P11_3_3_6_Bepaal_eps_sud(double eps_uk_waarde) noexcept;
// 3.3.6(4): density of prestressing steel, 7850 kg/m3.
double EN2_P11_3_3_6_h4_SM_voorspanstaal() noexcept;

// ---- chapter 4: durability and cover ------------------------------------------------------------

// 4.2(3): exposure class (MIL_milieuklassen) of an older Dutch environment class 1 to 9 (1, 2a,
// 2b, 3, 4a, 4b, 5a, 5b, 5c: XC1, XC3, XC4, XD3, XS3, XS3, XA1, XA2, XA3, the class that governs
// the cover); an exposure class passes unchanged; anything else gives MIL_GEEN.
int32_t EN2_P11_4_2_h3_milieu_oud2nieuw(int32_t milieu_oud);
// 4.4.1.2(5), Table 4.4N: minimum cover cmin,dur for reinforcing steel of a structural class
// (1 to 6) and exposure class X0 to XS3, the recommended values under every Eurocode variant; 0
// for another class (XF, XA) or variant.
double EN2_P11_4_4_1_2_table_4_4_N(int32_t struct_class, int32_t milieu);
// 4.4.1.2(5), Table 4.5N: minimum cover cmin,dur for prestressing steel; the Dutch annex has its
// own table. 0 for another class or variant.
double EN2_P11_4_4_1_2_table_4_5_N(int32_t struct_class, int32_t milieu);
// 4.4.1.2(6) to (8): the allowances delta c_dur,gamma, delta c_dur,st, delta c_dur,add (all 0).
void EN2_P11_NA_4_4_1_2(double* delta_c_dur_gamma, double* delta_c_dur_st, double* delta_c_dur_add);
// 4.4.1.2(9): the minimum strength class C25/30 for a reduced cover at an interface: 25.
double EN2_P11_4_4_1_2_h9_min_sterkte() noexcept;
// 4.4.1.2(2): the lower limit of cmin, 10 mm.
double EN2_P11_4_4_1_h4_2_Min() noexcept;
// 4.4.1.3(1), (3): allowance for deviation delta c_dev with or without quality control
// (kwaliteitsbeheersing NEE_JA). Dutch annex 5 mm in both cases; Belgian annex and
// recommended values 10 mm, 5 mm with quality control. 0 for another variant.
double EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(int32_t kwaliteitsbeheersing);

// ---- chapter 5: structural analysis -----------------------------------------------------------

// 5.2(5): basic value of the inclination theta_0: 1/300 under the Dutch annex, 1/200 (0.005)
// under the Belgian annex and the recommended values; 0 for another variant.
double EN2_P11_NA_5_2_h5_theta_0();
// 5.3.1(3): NEE_JA, yes when the member is a deep beam: a span below 3 times the section depth.
// A span or depth of 0 or less is no deep beam.
int32_t EN2_P11_5_3_1_h3_Is_Gedrongen(double h, double l) noexcept;
// 5.5(4): k5 0.7 and k6 0.8, the lower limits of the redistribution ratio delta; 0 and 0 for a
// variant other than 2 to 4.
void EN2_P11_NA_5_5_k5_k6(double* k5, double* k6);
// 5.5(4): lower limit of delta for the reinforcing steel (reinforcing-steel number): k5 for the
// ductility classes B and C, k6 for class A and for a steel whose class is not known.
double EN2_P11_NA_5_5_h4_herverdeling(int32_t stl_soort_hfd);
// 5.8.2(6): TRUE when second order effects may be ignored: the second order part of formula
// (5.28), beta / (NB/NEd - 1), is below 10 % of the first order effect. NEd <= 0 gives TRUE,
// NEd >= NB (instability) FALSE.
BOOL EN2_P11_5_8_2_h6(double NB, double NEd, double beta) noexcept;
// 5.8.6(3): gamma_cE = 1.2 for the design modulus Ecd = Ecm / gamma_cE.
int32_t EN2_P11_NA_5_8_6(double* gammacE);
// 5.8.7.3 (5.28): M_Ed = M_0Ed (1 + beta / (N_B/N_Ed - 1)). N_Ed <= 0 or beta = 0 gives M_0Ed;
// N_Ed >= N_B (instability) gives 9999.
double EN2_P11_5_8_7_3_frm_5_28(double M_0Ed, double beta, double N_B, double N_Ed) noexcept;
// 5.8.8.2(2) (5.32): equivalent first order end moment M0e = 0.6 M02 + 0.4 M01 >= 0.4 M02 with
// |M02| >= |M01|. The end moment of the larger magnitude is taken as M02 whichever argument
// holds it, as the clause defines M02.
double EN2_P11_5_8_8_2_frm_5_32_Meq(double M01, double M02);
// 5.8.8.2(2): the same rule for the first order eccentricities e01 and e02.
double EN2_P11_5_8_8_2_h2(double e01, double e02);
// 5.8.8.2(4): the factor c of the curvature distribution: 10 (about pi2) as the normal value,
// 8 as the lower limit (constant total moment), 12 as the upper value (parabolic moment).
void EN2_P11_5_8_8_2_h4_c(double* CxDefault, double* CxMin, double* CxMax);
// 5.8.9(4): the exponent a of (5.39): 2 for a circular section; for a rectangular section 1.0
// up to NEd/NRd = 0.1, 1.5 at 0.7 and 2.0 from 1.0, linear in between. Other shapes and NRd <= 0
// give 1.0 (the safe value).
double EN2_P11_5_8_9_h4_factor_a(int16_t e2VormType, double NEd, double NRd);
// Dutch annex, 5.8.5 Table NB.1: the fictitious modulus of elasticity E_f of the section's
// concrete, alpha_n = NEd/(fcd Ac + As fyd) (fcd = alpha_cc fck / gamma_c of the section's
// concrete, Ac of the section), rho = As/Ac, EI = E_f Ic (0 when |alpha_n| >= 1: the section
// cannot carry NEd). KRBET_OK, or KRBET_NOT_OK with a cleared result for a section without
// concrete or area, or under another variant than 2.
int32_t EN2_P11_5_8_5_table_NB1(const BETONDRSN* Doorsnede, double As, double fyd, double NEd, double M0Ed,
                                EN2_NB1_RESULTAAT* resultaat);

// 5.10.2.1 (5.41): Pmax = Ap sigma_p,max (sigma_p,max as applied).
void EN2_P11_5_10_2_1_frm5_41(double Ap, double sigma_p_max_toegepast, double* P_max);
// 5.10.2.1(1), (2) with the annex: k1 0.8 and k2 0.9 of sigma_p,max = min(k1 fpk, k2 fp0,1k),
// and k3 of an overstressing whose jack force is measured: 0.9 Dutch annex, 0.95 recommended and
// Belgian. FALSE with three zeros for another variant.
BOOL EN2_P11_NA_5_10_2_1_k(double* k1, double* k2, double* k3);
// 5.10.2.2(5): k6 = 0.7, the raised limit of the concrete stress at transfer.
double EN2_P11_NA_5_10_2_2_h5_k6();
// 5.10.2.2(5): the limit of the concrete compressive stress at transfer of prestress:
// 0.6 fck(t), or k6 fck(t) where tests or experience show that longitudinal cracks are avoided.
// Writes xpos 0, factor, k6, fck_t0 and Sigma_max into the result record and Sigma_max into
// *Sigma_max. KRBET_NOT_OK for fck_t0 <= 0 or another variant.
int32_t EN2_P11_5_10_2_2_h5(double fck_t0, BOOL bLangsscheurenTredenNietOp, EN2_5_10_2_2_RESULTAAT* resultaat,
                            double* Sigma_max);
// 5.10.3(2): Pm0 = Pmax - Delta_P_i, not below 0.
void EN2_P11_5_10_3_h2(double Pmax, double Delta_P_i, double* Pm0);
// 5.10.3(2) (5.43): sigma_pm0 = min(k7 fpk, k8 fp0,1k), k7 = 0.75, k8 = 0.85.
double EN2_P11_5_10_3_h2_sigma_pm0_toegestaan(double fpk, double fp01k);
// 5.10.3(2) (5.43): Pm0 = Ap sigma_pm0.
void EN2_P11_5_10_3_h2_Pm0_toegestaan(double fpk, double fp01k, double Ap, double* Pm0_toegestaan);
// 5.10.3(3): immediate losses Delta_P_i = Delta_P_el + Delta_P_r + Delta_P_mu + Delta_P_sl.
void EN2_P11_5_10_3_h3(double Delta_P_el, double Delta_P_r, double Delta_P_mu, double Delta_P_sl, double* Delta_P_i);
// 5.10.6(2) (5.46): time-dependent loss as a stress, Delta sigma_p,c+s+r = (eps_cs Ep + 0.8
// Delta sigma_pr + Ep/Ecm phi sigma_c,QP) / (1 + Ep/Ecm Ap/Ac (1 + Ac/Ic z_cp2)(1 + 0.8 phi)).
// 0 when Ecm, Ac or Ic is 0 or less.
void EN2_P11_5_10_6(double eps_cs, double Ep, double delta_sigma_pr, double Ecm, double phi_t_t0, double sigma_cQP,
                    double Ap, double Ac, double Ic, double z_cp, double* delta_sigma_csr);
// 5.10.8(1): Pd,t = gamma_P Pm,t.
void EN2_P11_5_10_8_h1(double gamma_P, double P_m_t, double* P_d_t);
// 5.10.8(2): the increase Delta sigma_p,ULS of the stress in external or unbonded tendons:
// 50 N/mm2 under the Dutch annex, 100 N/mm2 recommended; 0 for another variant.
void EN2_P11_5_10_8_h2(double* delta_sigma_P_UGT);
// 5.10.8(3): Delta sigma_pd = gamma_Delta_P Delta sigma_p.
void EN2_P11_5_10_8_h3(double delta_sigma_P, double gamma_delta_P, double* delta_sigma_Pd);
// 5.10.8(3) note: gamma_Delta_P,inf and gamma_Delta_P,sup. Linear analysis with uncracked
// sections: 1.0 and 1.0; otherwise 0.8 and 1.2 recommended, 1.0 and 1.0 under the Dutch annex.
// 0 and 0 for another variant.
void EN2_P11_5_10_8_h3_Opm(bool lineaireBerekeningMetNietGescheurdeDoorsnede, double* gamma_delta_P_inf,
                           double* gamma_delta_P_sup);
// 5.10.9(1): Pk,sup = r_sup Pm,t and Pk,inf = r_inf Pm,t (5.47), (5.48).
void EN2_P11_5_10_9_h1(double r_sup, double r_inf, double P_m_t, double* P_k_sup, double* P_k_inf);
// 5.10.9(1) note: r_sup and r_inf where appropriate measures are taken: 1.0 and 1.0. 0 and 0 for
// another variant.
void EN2_P11_NA_5_10_9_Opm(double* r_sup, double* r_inf);

// 3.1.2, 11.1 helper: NEE_JA, yes for high-strength concrete (fck above 50 N/mm2).
int32_t EN2_P11_IsHogeSterkteBeton(double fck) noexcept;

// ---- chapter 8 --------------------------------------------------------------------------------

// 8.9.1(2) (8.14): equivalent diameter of a bundle of nb bars of diameter dPhi, phi_n = dPhi
// sqrt(nb) <= 55 mm. The number of bars counts up to the limit of 8.9.1(2): 4 for vertical bars
// in compression and bars in a lap (eVertDrukStavenOfInOverlap JA), 3 otherwise. 0 for nb < 1 or
// dPhi <= 0.
double EN2_P11_8_9_1_h2_frm_8_14(double dPhi, int32_t nStavenInBundel, int32_t eVertDrukStavenOfInOverlap);
// 8.9.1(2) for bars of different diameters: phi_n = sqrt(sum of phi_i2) of the first nb
// diameters (counted up to the same limit), <= 55 mm. 0 for nb < 1 or no diameters.
double EN2_P11_8_9_1_h2_frm_8_14_verschillende_diameters(const double* dPhi, int32_t nStavenInBundel,
                                                          int32_t eVertDrukStavenOfInOverlap);

// ---- EN 206-1 ---------------------------------------------------------------------------------

// EN 206-1 Table F.1: limiting values of the concrete composition of an exposure class: the
// maximum water-cement ratio, the minimum cement content (kg/m3) and the minimum strength class
// (in a buffer of dimMinimumBetonklasse bytes). KRBET_NOT_OK with 0, 0 and an empty name for no
// exposure class, or when the name does not fit.
int32_t EN_206_1_Tabel_F1_Bepaal_WCF_Cement(int32_t milieu, double* wcf, double* cement, char* MinimumBetonklasse,
                                            int32_t dimMinimumBetonklasse);

}  // extern "C"
