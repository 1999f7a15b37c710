// Stand-in for the loads library, its second part: snow on roofs (EN 1991-1-3), rain water on
// roofs (NEN-EN 1991-1-3/NB chapter 7), wind pressure coefficients and the peak velocity pressure
// (EN 1991-1-4 with NEN-EN 1991-1-4/NB), imposed loads on floors and roofs (EN 1991-1-1 with
// NEN-EN 1991-1-1/NB), the serviceability combinations of EN 1990 6.5.3, the building-area
// categories and usages of members, and the factors of a beam on two supports.
//
// The code variant is the load variant of the general services library (KRLIB_GetNormLast):
// 1 older Dutch codes, 2 Eurocode with the Dutch annex, 3 Belgian annex, 4 recommended values.
// Angles in degrees, lengths in m unless a function says otherwise, loads in kN/m2, kN/m or kN.
// Tables of imposed loads give downward loads as negative numbers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_win32.h"

// Usages of a member (GEBR_TYPE_EN): the categories of EN 1991-1-1 Tables 6.1, 6.3, 6.7 and 6.9.
constexpr int32_t GEBR_EN_GEEN = 0;
constexpr int32_t GEBR_EN_A_VLOER = 1;     // A: floors
constexpr int32_t GEBR_EN_A_TRAP = 2;      // A: stairs
constexpr int32_t GEBR_EN_A_BALKON = 3;    // A: balconies
constexpr int32_t GEBR_EN_B = 4;           // B: offices
constexpr int32_t GEBR_EN_C1 = 5;          // C1 to C5: congregation
constexpr int32_t GEBR_EN_C5 = 9;
constexpr int32_t GEBR_EN_E1 = 10;         // E1: storage
constexpr int32_t GEBR_EN_E2 = 11;         // E2: industrial use
constexpr int32_t GEBR_EN_F = 13;          // F: traffic, vehicles up to 30 kN
constexpr int32_t GEBR_EN_G = 14;          // G: traffic, vehicles from 30 to 160 kN
constexpr int32_t GEBR_EN_H = 15;          // H: roofs not accessible except for maintenance
constexpr int32_t GEBR_EN_I = 16;          // I: roofs accessible with an occupancy of A to D
constexpr int32_t GEBR_EN_I_NB = 17;       // I under the Dutch annex: the loads of category A
constexpr int32_t GEBR_EN_K = 18;          // K: helicopter landing areas
constexpr int32_t GEBR_EN_DRAAGT = 19;     // columns and walls: the usage of the floors they carry
constexpr int32_t GEBR_EN_KANTOORDAK = 20; // roof accessible with the occupancy of category B
constexpr int32_t GEBR_EN_D = 21;          // D: shopping

// Status of a usage query (GEBR_TYPE_EN_STATUS).
constexpr int32_t GEBR_STATUS_OK = 0;
constexpr int32_t GEBR_STATUS_GEEN_CATEGORIE = 1;  // a floor member needs a building category
constexpr int32_t GEBR_STATUS_ONBEKEND = 2;        // unknown member type

// Member types (BELGENSTAAFTYPE).
constexpr int16_t BELSTAAF_ALGEMEEN = 0;
constexpr int16_t BELSTAAF_VLOER = 1;       // floor beam: the usage of the building category
constexpr int16_t BELSTAAF_BALKON = 2;
constexpr int16_t BELSTAAF_GALERIJ = 3;
constexpr int16_t BELSTAAF_KOLOM = 4;
constexpr int16_t BELSTAAF_WAND = 5;
constexpr int16_t BELSTAAF_GEVEL = 6;       // facade member: loaded by wind
constexpr int16_t BELSTAAF_DAK = 7;         // beam of an accessible roof
constexpr int16_t BELSTAAF_DAKTERRAS = 8;
constexpr int16_t BELSTAAF_KANTOORDAK = 9;
constexpr int16_t BELSTAAF_AANTAL = 10;

// Slope classes of a roof (BELGEN_DAKHELLING).
constexpr int32_t DAKHELLING_NEGATIEF = -1;
constexpr int32_t DAKHELLING_VLAK = 0;
constexpr int32_t DAKHELLING_POSITIEF = 1;

// Wind directions of the pressure tables (theta_types): 0 and 1 the suction and pressure sets
// of EN 1991-1-4 Table 7.4a (wind direction 0 degrees), 2 Table 7.4b (90 degrees).
constexpr int32_t THETA_0_ONDERDRUK = 0;
constexpr int32_t THETA_0_OVERDRUK = 1;
constexpr int32_t THETA_90 = 2;

// Ok_or_Not_Ok.
constexpr int32_t KRBEL_NOT_OK = 0;
constexpr int32_t KRBEL_OK = 1;

// Zones of the roof pressure tables.
constexpr int32_t WINDZONE_F = 0;
constexpr int32_t WINDZONE_G = 1;
constexpr int32_t WINDZONE_H = 2;
constexpr int32_t WINDZONE_I = 3;
constexpr int32_t WINDZONE_J = 4;

// Serviceability combinations of EN 1990 6.5.3 (first argument of EN0_6_5_3).
constexpr int32_t EN0_KARAKTERISTIEK = 1;  // (6.14b)
constexpr int32_t EN0_FREQUENT = 2;        // (6.15b)
constexpr int32_t EN0_QUASIPERMANENT = 3;  // (6.16b)

#pragma pack(push, 4)
// One zone of a roof for one wind direction: 56 bytes, the two coefficients at +32 and +40.
struct KRBEL_WINDDRUKZONE {
    int32_t zone;       // WINDZONE_F ... WINDZONE_J
    int32_t dakvlak;    // 0 the first (windward for 0 degrees) roof face, 1 the second
    double afstand;     // distance of the zone's start from the windward edge (m)
    double diepte;      // extent of the zone in the wind direction (m)
    double breedte;     // extent of the zone across the wind (m)
    double cpe;         // external pressure coefficient: the suction value, or the only value
    double cpeTweede;   // the pressure value where the table gives two, else cpe
    double oppervlak;   // area of the zone (m2)
};
#pragma pack(pop)
static_assert(sizeof(KRBEL_WINDDRUKZONE) == 56);
static_assert(offsetof(KRBEL_WINDDRUKZONE, cpe) == 32);
static_assert(offsetof(KRBEL_WINDDRUKZONE, cpeTweede) == 40);

extern "C" {

// ---- General ---------------------------------------------------------------------------------

// 1: the library follows the 2006 and later editions of the Eurocodes.
int32_t KRBEL_Check_EN2006() noexcept;
// EN 1990 Table 2.1: the design working life of a building, 50 years.
int32_t EN0_GetDefaultReferentiePeriode() noexcept;
// Linear interpolation (or extrapolation) through (x1, y1) and (x2, y2) at x; FALSE with y = y1
// when x1 equals x2.
BOOL KRBEL_Interpolatie(double x1, double x2, double y1, double y2, double x, double* y);
// Angle of a member from its begin to its end node in the x-y plane, in degrees from -90 up to
// (not including) 270.
double KRBEL_stf_hoek_xy(double xb, double yb, double xe, double ye) noexcept;

// ---- Combination types -----------------------------------------------------------------------

// TRUE for the crack-width combination type of the variant: 2 under the older Dutch codes, 8
// under the Dutch annex (and with no variant), 3 under the Belgian annex and the recommended values.
BOOL KRBEL_IsScheurvormingsCombinatie(int32_t combinatieType) noexcept;
// The crack-width combination type of the variant (as above).
int32_t KRBEL_ScheurvormingsCombinatie() noexcept;
// TRUE when results of combinations of the type may be enveloped: every combination type of the
// variant (1 to 4 under the older Dutch codes, 1 to 8 under the Eurocode variants) except the
// instantaneous-deflection type, whose results are differences of two states.
BOOL KRBEL_IsCombinatieMetMogelijkeOmhullende(int16_t e2NormType, int32_t eBCT_Type);

// ---- Reliability classes and load factors ----------------------------------------------------

// The partial factors of the governing fundamental combination of a beam on two supports with a
// permanent load G and a variable load Q (reliability class 1 to 3): (6.10a) gammaG G + gammaQ
// psi0 Q against (6.10b) xi gammaG G + gammaQ Q of EN 1990 Table A1.2(B), psi0 of category A
// (EN 1990 Table A1.1); the older Dutch codes compare 1.35 G with 1.2 G + gammaQ Q (NEN 6702
// 5.2.1). gammaG of the governing expression and gammaQ. FALSE for another class, outputs untouched.
BOOL KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(int32_t klasse, double G, double Q, float* gammaG,
                                                          float* gammaQ);
// The reliability class under the current variant of a class given under variant vanNorm: the
// Eurocode variants share RC1 to RC3 (EN 1990 B3.2); the safety classes 1, 2, 3 of NEN 6702
// correspond to RC1, RC1, RC2 and back RC1, RC2, RC3 to 2, 3, 3. Class 4 (factors typed by the
// user) stays 4. FALSE with 0 for an unknown class or variant.
BOOL KRBEL_ConversieBetrouwbaarheidsklasses(int16_t vanNorm, int32_t klasse, int32_t* naarKlasse);
// The vertical deflection limits of a condition (EN 1990 A1.4.3(3)), as
// NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl.
int32_t KRBEL_VertVerplEisen(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij) noexcept;

// ---- Serviceability combinations (EN 1990 6.5.3) ---------------------------------------------

// The combination value of (6.14b), (6.15b) or (6.16b) (soort 1, 2, 3): the aantalG permanent
// values G_j and then aantalQ triples (Q_i, psi0_i, psi2_i) of the accompanying variable actions
// follow as doubles in the variable part. Characteristic: sum G_j + P + Q1 + sum psi0_i Q_i;
// frequent: sum G_j + P + psi Q1 + sum psi2_i Q_i with psi the psi1 of Q1; quasi-permanent:
// sum G_j + P + psi Q1 + sum psi2_i Q_i with psi the psi2 of Q1. 0 for another kind or a
// negative count.
double EN0_6_5_3(int32_t soort, int32_t aantalG, double P, double Q1, double psiQ1, int32_t aantalQ, ...) noexcept;
// EN 1990 6.5.3(2)(b), the frequent combination (6.15b) of one permanent and one leading
// variable action: kG G + psi1 ft Q1 + sum psi2_i Q_i, with aantal pairs (psi2_i, Q_i) as doubles
// in the variable part; ft is the reference-period factor of the leading action.
double EN0_6_5_3_h2_b_Comb_Freq_6_15B(float kG, float G, float psi1, float ft, float Q1, int32_t aantal, ...) noexcept;

// ---- Imposed loads (EN 1991-1-1 with the Dutch annex) ----------------------------------------

// EN 1991-1-1 2.2(3) with the Dutch annex: the lowest natural frequency (Hz) of a floor above
// which its imposed loads may be taken as quasi-static, 3 Hz for walking (rhythmic activities
// of C4 and C5: 5 Hz). The mass per area is not used.
float NA1_P11_2_2(float massa, int32_t gebruik, int32_t ritmisch) noexcept;
// The building-area category (CategoryOfBuildingArea) of a member: from its usage for a variable
// load case, else from the member type (a facade member takes the wind category).
int16_t EN1_P11_GetBuildingAreaCategory(int16_t staafType, int32_t gebruik, int32_t belastingType);
// The building-area category of an action category (ActionCategory): wind 12 for 5 to 10, snow
// 11 for 11 and 12, category A (0) for all others.
int16_t EN1_GetCategoryOfLoadCase(int32_t actieCategorie) noexcept;
// EN 1991-1-1 Table A.1: the unit weight (kN/m3) of normal-weight concrete, 24 and 25 when
// reinforced, and of lightweight concrete of density class LC 2.0, 20; 0 for another material.
double EN1_P11_Bijlage_A_Tabel_A1(int16_t materiaal, BOOL gewapend) noexcept;
// The usage of a member of a type in a building category (building category 16 takes the usage
// of the member type alone). GEBR_STATUS_GEEN_CATEGORIE for a floor member without a category,
// GEBR_STATUS_ONBEKEND for an unknown member type or category; the usage is 0 then.
int32_t KRBEL_BepaalEurocodeStaafGebruiksfunktie(int16_t gebouwCategorie, int16_t staafType, int32_t* gebruik);
// NEN-EN 1991-1-1/NB Table 6.2: the imposed floor load qk (kN/m2) and the concentrated load Qk
// (kN) of a usage (categories A to D; I with the loads of A), negative, and the side (m) of the
// square on which Qk acts. FALSE with zeros for another usage.
BOOL NA1_P11_6_3_1_2_Tabel_6_2(int32_t gebruik, double* qk, double* Qk, double* zijde);
// NEN-EN 1991-1-1/NB Table 6.10: roofs of category H, qk 1.0 kN/m2 below a pitch of 15 degrees,
// 4 - 0.2 alpha from 15 to 20 and 0 from 20 on, the concentrated load Qk 1.5 kN on the roof structure and
// 1.5 kN on the roof covering, negative. Usages 15 to 17 (roofs); FALSE with zeros for others.
BOOL NA1_P11_6_3_4_1_Tabel_6_10(int32_t gebruik, float alpha, double* qk, double* Qk, double* QkDekking);
// NEN-EN 1990/NB Table A1.1: psi0, psi1, psi2 of the imposed roof loads (category H): 0, 0, 0.
BOOL NA1_P11_6_3_4_1_Tabel_6_10_psi(int32_t gebruik, double* psi0, double* psi1, double* psi2);
// EN 1991-1-1 Table 6.10, recommended values: qk 0.4 kN/m2 and Qk 1.0 kN on roofs of category H
// for every pitch, negative.
BOOL EN1_P11_T6_10(double alpha, double* qk, double* Qk);

// ---- Snow (EN 1991-1-3) ----------------------------------------------------------------------

// Snow line load on a rafter or purlin: shape coefficient x ce x ct x spacing x snow load.
double KRBEL_SneeuwBerekenQLast(double cx, double ce, double ct, double hoh, double p_sn_rep) noexcept;
// EN 1991-1-3 Table 5.2: mu1 of a pitch, 0.8 up to 30 degrees (negative pitches included),
// 0.8 (60 - alpha) / 30 up to 60 and 0 from 60 on.
void EN1_P13_T5_2(double alpha, double* c1);
// mu1 of Table 5.2 for both faces of a roof of the pitch (the undrifted case).
void EN1_P13_T5_2_Mu1_Mu2(double alpha, double* c1, double* c2);
// Flat and mono-pitch roofs (EN 1991-1-3 5.3.2): mu1 of the pitch, returned and in c1.
double KRBEL_SneeuwPlatEnEenzijdig(double alpha, double* c1);
// Duopitch roofs (EN 1991-1-3 5.3.3): mu1 of the pitch for both faces, returned and in c1, c2;
// the drifted cases take 0.5 mu1 on one face.
double KRBEL_SneeuwZadeldak(double alpha, double* c1, double* c2);
// EN 1991-1-3 5.2(7), Table 5.1: the exposure coefficient, ce for a windswept roof, else 1.0.
double EN1_P13_5_2_h7(BOOL aangeblazenDak, double ce) noexcept;
// The exposure coefficient of a roof as EN1_P13_5_2_h7; the thermal coefficient is not part of it.
double KRBEL_SneeuwAangeblazen(BOOL aangeblazenDak, double ce, double ct);
// The slope class of a roof angle: -1 below -2 degrees, 1 above 2 degrees, 0 between.
int32_t KRBEL_Sneeuw_BepaalHelling(double dakhoekGraden) noexcept;
// EN 1991-1-3 5.3.6 and 6.2: the pitch of an upper roof above which snow slides onto a lower
// roof, 15 degrees.
double EN1_P13_7_4_Cmax_hoek() noexcept;
double KRBEL_SneeuwAfglijdenEnOpwaaien_Cmax_hoek();
// The largest drift shape coefficient of a roof abutting a taller construction: 4.0 (EN 1991-1-3
// 5.3.6(1) note and the Dutch annex), 2.0 under the Belgian annex.
double NA1_P13_7_4_cw_max() noexcept;
// EN 1991-1-3 Table 5.2, multi-span roofs: mu1 of the pitch alpha in c1, and mu2 of the mean
// pitch in c2: 0.8 + 0.8 alpha / 30 up to 30 degrees, 1.6 below 60 degrees and 0 from 60 on.
void EN1_P13_7_2_h7_8(double alphaGemiddeld, double alpha, double* c1, double* c2);

// ---- Rain water on roofs (NEN-EN 1991-1-3/NB chapter 7) --------------------------------------

// The pitch (degrees) above which no water accumulates: 5.
float KRBEL_WaterAccumulatie_GrensHoek() noexcept;
// NEN-EN 1991-1-3/NB 7.2(4): the rain intensity i_r (m/s) for a reference period in years:
// 2.15e-5 up to 1 year, linear to 4.06e-5 at 15, 5.0e-5 at 50 and 5.61e-5 at 100 years and on
// the last slope beyond. Under a variant other than 2 the value of 50 years.
double NA1_P13_7_2_h4(int32_t referentiePeriode);
// The rain intensity of the variant: NA1_P13_7_2_h4 under the Dutch annex, 4.7e-5 m/s under the
// older Dutch codes (NEN 6702 8.7.1.3), 1.0 (no value) under the other variants.
float KRBEL_WaterAccumulatie_RegenIntensiteit(int32_t referentiePeriode);
// NEN-EN 1991-1-3/NB 7.2(2): the factor on the stiffness of the roof structure, 1.3.
double NA1_P13_7_2_h2() noexcept;
// NEN-EN 1991-1-3/NB 7.2(5): the water head over an emergency overflow of free width b (m)
// draining the roof area A (m2) at the rain intensity i_r (m/s): 0.7 (A i_r / b)^(2/3) (m);
// 0 for no area; 9999 for an area without overflow width.
float NA1_P13_7_2_h5(float A, float b, float i_r) noexcept;
// The head d_nd of NA1_P13_7_2_h5 with the rain intensity times the reference-period factor ft.
double KRBEL_WaterAccumulatie_Bepaal_d_nd(double A, double b, double ft, double i_r);
// The stiffness factor n of a roof member against ponding, pi^4 E I / (gamma rho s L^4): E in
// kN/m2, I in m4, span L and spacing s in m, rho the unit weight of water (kN/m3) and gamma the
// factor of 7.2(2). The water load is amplified by n / (n - 1); n at most 1 means no stable
// equilibrium. 0 for a span, spacing, weight or factor of 0 or less.
double NA1_P13_7_Kritieke_Stijfheidsfactor_n(double s, double rho, double E, double I, double L, double gamma) noexcept;
// The water depth (m) at the low end of a member of span L (mm) at the pitch when the member
// cannot hold the water (n at most 1): the height over the span, L tan(alpha), plus the extra
// depth dExtra (m). For n above 1 only dExtra.
double NA1_P13_7_Bepaal_dhw2(double alpha, double dExtra, double L, double n) noexcept;
// NEN-EN 1991-1-3/NB formula (7.1): the representative water load on a member of spacing s (m),
// s rho d (kN/m) for the design water depth d (m); the upstand (mm) is part of d.
double NA1_P13_7_1_h1_qrep_water_frm_7_1(double s, double rho, double d, double dakopstand) noexcept;

// ---- Wind (EN 1991-1-4 with the Dutch annex) -------------------------------------------------

// EN 1991-1-4 7.2.1: the reference areas of cpe,1 and cpe,10, 1 and 10 m2.
double EN1_P14_7_2_1_waarde_1_m2() noexcept;
double EN1_P14_7_2_1_waarde_10_m2() noexcept;
// EN 1991-1-4 Tables 7.4a and 7.4b, recommended values: cpe,10 and cpe,1 of the zones F, G, H,
// I, J of a duopitch roof (negative pitches: troughed) for a theta type. Between the pitches of
// the table linear interpolation between values of the same sign; the pressure set of 7.4a is not
// interpolated (the nearest pitch); between -5 and 5 degrees the values of -5 and 5. KRBEL_OK
// for a pitch from -90 to 90 and a known theta type, else KRBEL_NOT_OK with zeros.
int32_t EN1_P14_T7_4(int32_t theta, double pitch, double* F_Cpe10, double* F_Cpe1, double* G_Cpe10,
                     double* G_Cpe1, double* H_Cpe10, double* H_Cpe1, double* I_Cpe10, double* I_Cpe1,
                     double* J_Cpe10, double* J_Cpe1);
// The same tables of the Dutch annex (NEN-EN 1991-1-4/NB Tables 7.4a and 7.4b); TRUE or FALSE.
BOOL NA1_P14_T7_4(int32_t theta, double pitch, double* F_Cpe10, double* F_Cpe1, double* G_Cpe10, double* G_Cpe1,
                  double* H_Cpe10, double* H_Cpe1, double* I_Cpe10, double* I_Cpe1, double* J_Cpe10,
                  double* J_Cpe1);
// The zones of a duopitch roof (EN 1991-1-4 7.2.5, Figure 7.8) for a wind direction (degrees:
// 0 and 180 across the ridge onto the first and the second face, 90 and -90 along it), with
// their coefficients for the loaded area (7.2.1: cpe,1 up to 1 m2, cpe,10 from 10 m2, log-linear
// between) from Table 7.4 of the variant. Building height h, width b and length l (along the
// ridge), horizontal widths of the two faces and of the whole roof. The array is made by the
// library and released with EN1_P14_Delete_press. FALSE with no array for invalid dimensions.
BOOL KRBEL_BepaalWinddrukCoefficienten2HellendeDaken(double h, double b, double l, double breedteDakvlak1,
                                                     double breedteDakvlak2, double breedteDak, double oppervlak,
                                                     double richting, double helling, KRBEL_WINDDRUKZONE** zones,
                                                     int32_t* aantal);
// The zones F, G, H, I of a flat roof with sharp eaves (EN 1991-1-4 7.2.3, Figure 7.6, Table 7.2:
// F -1.8/-2.5, G -1.2/-2.0, H -0.7/-1.2, I +0.2 and -0.2), as above; the half width is accepted for
// the duopitch call's order and does not change the zones.
BOOL KRBEL_BepaalWinddrukCoefficientenPlatteDaken(double h, double b, double l, double halveBreedte,
                                                  double breedteDak, double oppervlak, double richting,
                                                  KRBEL_WINDDRUKZONE** zones, int32_t* aantal);
// Releases an array of zones; null is allowed.
void EN1_P14_Delete_press(KRBEL_WINDDRUKZONE* zones);
// EN 1991-1-4 7.2.9: the internal pressure coefficients, overpressure in cpi1 and underpressure
// in cpi2 (each only when asked, else 0). Without a dominant face +0.2 and -0.3 (7.2.9(6) note 2).
// With a dominant face (its opening area at least twice that of the other faces) 0.75 cpe of
// that face at twice and 0.9 cpe at three times and more, linear between (7.2.9(5)): the
// overpressure from the windward wall (zone D of Table 7.1), the underpressure from the leeward
// wall (zone E), by the ratio h / d. TRUE when computed.
BOOL EN1_P14_7_2_9(int32_t dominanteZijde, int32_t overdruk, int32_t onderdruk, double openingDominant,
                   double openingOverig, double* cpi1, double* cpi2, double h, double d);
// NEN-EN 1991-1-4/NB 4.5, Table NB.5: the peak velocity pressure qp(z) (kN/m2) at height z (m,
// at least zmin, at most 200) in wind area 1 to 3 and terrain 0 (coast), 2 (rural) or 3 (built
// up): (1 + 7 Iv(z)) 0.5 rho vm(z)^2 with rho 1.25 kg/m3, vm = kr ln(z / z0) vb, Iv = 1 / ln(z / z0),
// kr = 0.19 (z0 / 0.05)^0.07 and z0 0.005, 0.2, 0.5 m (zmin 1, 4, 7 m). Returned and in qp (which
// may be null); 0 for another area, terrain or height.
double NA1_P14_4_3_2_Tabel_NB_5(double z, int32_t gebied, int32_t terrein, double* qp);

}  // extern "C"
