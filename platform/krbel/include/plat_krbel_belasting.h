// Stand-in for the loads library, its wind, snow and imposed-load part: the wind factors of the
// wind areas and the terrain factors of EN 1991-1-4 with the Dutch annex, the probability factor,
// the internal pressure coefficients and the dominant face of openings, the snow load on the
// ground and for a reference period (EN 1991-1-3 Annex D), the combination factors of the
// building categories (EN 1990 Table A1.1) and the reference-period factor of the Dutch annex.
//
// The code variant is the load variant of the general services library (KRLIB_GetNormLast):
// 1 older Dutch codes, 2 Eurocode with the Dutch annex, 3 Belgian annex, 4 recommended values.
// Velocities in m/s, heights in m, areas in m2, snow loads in kN/m2.
#pragma once

#include <cstdint>

#include "plat_win32.h"

// Terrain categories (the index the loads library takes): EN 1991-1-4 Table 4.1 categories 0, I,
// II, III and IV, and 5 for factors the user types (started from those of category II).
constexpr int32_t TERREINCAT_0 = 0;
constexpr int32_t TERREINCAT_I = 1;
constexpr int32_t TERREINCAT_II = 2;
constexpr int32_t TERREINCAT_III = 3;
constexpr int32_t TERREINCAT_IV = 4;
constexpr int32_t TERREINCAT_EIGEN = 5;

// Building categories (CategoryOfBuildingArea) of EN 1991-1-1 Table 6.1 and the load kinds with
// their own combination factors.
constexpr int16_t GEBOUWCAT_A = 0;  // domestic and residential
constexpr int16_t GEBOUWCAT_B = 1;  // offices
constexpr int16_t GEBOUWCAT_C = 2;  // congregation
constexpr int16_t GEBOUWCAT_D = 3;  // shopping
constexpr int16_t GEBOUWCAT_E = 4;  // storage
constexpr int16_t GEBOUWCAT_F = 5;  // traffic, vehicles up to 30 kN
constexpr int16_t GEBOUWCAT_G = 6;  // traffic, vehicles from 30 to 160 kN
constexpr int16_t GEBOUWCAT_H = 7;  // roofs, not accessible except for maintenance
constexpr int16_t GEBOUWCAT_I = 8;  // roofs accessible with the occupancy of category A
constexpr int16_t GEBOUWCAT_SNEEUW = 11;
constexpr int16_t GEBOUWCAT_WIND = 12;
constexpr int16_t GEBOUWCAT_TEMPERATUUR = 13;
constexpr int16_t GEBOUWCAT_PERMANENT = 16;

// Load-case kinds (BGT_TYPE) as far as these functions test them.
constexpr int32_t BGT_GEEN = 0;
constexpr int32_t BGT_PERMANENT = 1;
constexpr int32_t BGT_VERANDERLIJK = 2;  // 2 and up: the variable kinds

extern "C" {

// Wind factors of a wind area: the fundamental basic wind velocity vb,0, the altitude, direction
// and season factors and the shape parameter K and exponent n of the probability factor.
// Dutch annex (variant 2): areas 1 to 3 (I, II, III) with vb,0 29.5, 27.0 and 24.5 m/s; the
// direction and month are not used. Recommended values (variant 4): vb,0 0 (a national value),
// the factors 1 and K 0.2, n 0.5 of EN 1991-1-4 4.2(2)P notes 2 to 5. TRUE when the area and the
// variant are known; else FALSE with all six 0.
BOOL KRBEL_BepaalWindfactoren(int32_t gebied, double windRichting, int32_t maand, double* Vb0, double* Calt,
                              double* Cdir, double* Ctem, double* K, double* n);

// Terrain factors of a category: kr of EN 1991-1-4 (4.5), z0, zmin and zmax (200 m) of Table 4.1.
// Category 5 gets the factors of category II. TRUE for the categories 0 to 5, else FALSE with 0.
BOOL KRBEL_BepaalTerreinFactoren(int32_t categorie, double* Kr, double* Z0, double* Zmin, double* Zmax);

// TRUE when the Dutch annex (4.3.2, Table 4.1) uses the terrain category: 0, II and III.
BOOL NA1_P14_4_3_2_Tabel_4_1_Terreintypes(int32_t categorie) noexcept;

// Probability factor of EN 1991-1-4 (4.2): ((1 - K ln(-ln(1 - 1/T))) / (1 - K ln(-ln 0.98)))^n for
// the reference period T in years; 1 at 50 years. vb,0 is not used. 0 for a period of 1 year or
// less, for which the annual probability 1/T has no meaning.
double KRBEL_BepaalProbabiliteitsfactor(double Vb0, double referentiePeriode, double K, double n) noexcept;

// Internal pressure coefficients (EN 1991-1-4 7.2.9) for the wind from the left, lengthwise and
// from the right, as overpressure and underpressure pairs in cpi[0..5]. Without openings (or with
// no opening area) the values of 7.2.9(6) note 2, +0.2 and -0.3. With openings (areas of the left,
// right, side and second side faces in openingen[0..3]) cpi follows from the opening ratio mu and
// h/d by Figure 7.13, per direction; the face that the wind meets is the left, the side and the
// right one. The first two arguments select nothing in this library. TRUE when computed.
BOOL KRBEL_BepaalInterneWinddrukCoefficienten(int32_t keuze1, int32_t keuze2, int32_t zonderOpeningen,
                                              const double* openingen, float* cpi, double hoogte, double diepte);

// The dominant face of EN 1991-1-4 7.2.9(3): the face (0 left, 1 right, 2 side, 3 second side)
// whose opening area is at least twice the sum of those of the other faces; -1 when none.
int32_t KRBEL_GetDominanteOpeningzijde(const double* openingen) noexcept;

// Snow load on the ground: sk (50 years) and sn for the reference period (EN 1991-1-3 Annex D)
// with psi, the combination factor psi0 of snow. Dutch annex (variant 2) and the older Dutch codes
// (variant 1): sk 0.7 kN/m2 (NEN-EN 1991-1-3/NB 4.1), psi0 0; under variant 1 sn = sk.
// Recommended values (variant 4): sk is the value passed in (a national value), psi0 0.5.
// Zone, distance and levels are not used by these variants. TRUE when the variant is known.
BOOL KRBEL_SneeuwBelastingOpGrond(double referentiePeriode, int16_t zone, double afstand, double hoogteMaaiveld,
                                  double hoogteDak, double* sk, double* sn, double* psi);

// EN 1991-1-3 Annex D (D.1): the snow load for a reference period from sk of 50 years, with the
// coefficient of variation 0.8; sk itself for a period of 1 year or less.
double KRBEL_BepaalKarakteristiekeSneeuwBelasting(double referentiePeriode, double sk50) noexcept;

// Combination factors psi0, psi1, psi2 of a building category (EN 1990 Table A1.1; the Dutch
// annex values under variants 1 and 2, the recommended ones under 3 and 4). Permanent loads get 1.
// An unknown category gives FALSE with 1, 1, 1 (the full value in every combination).
BOOL KRBEL_BepaalBelastingReductieFactoren(int16_t categorie, double* psi0, double* psi1, double* psi2);

// TRUE for a variable load-case kind (2 and up).
BOOL KRBEL_IsVeranderlijkeBelasting(int32_t belastingType) noexcept;

// Dutch annex of EN 1990 (A1.2.2): the factor of a variable load for a reference period t other
// than 50 years, 1 + (1 - psi0) / 9 ln(t / 50). A period below 1 year counts as 1 year. The first
// argument selects nothing in this library.
double NA0_Ft(int32_t soort, double psi0, int32_t referentiePeriode) noexcept;

}  // extern "C"

// ---- EN 1990 Annex A1.3: partial factors of the fundamental combination -----------------------
// Reliability classes (EC_BETROUWBAARHEIDSKLASSE) 1 to 3 (RC1 to RC3, factor KFI 0.9, 1.0, 1.1
// of EN 1990 B3.3) and the load-case kinds BGT_PERMANENT and BGT_VERANDERLIJK above.
extern "C" {

// The reduction factor xi of expression (6.10b) by code variant: 8/9 under the Dutch annex
// (xi gammaG = 1.2), 1.15/1.35 under the Belgian annex and the recommended values (xi gammaG =
// 1.15); 1 for any other variant.
double NA0_Ksi_direct(int16_t variant) noexcept;
// NA0_Ksi_direct of the load variant of the general services library.
double NA0_Ksi() noexcept;

// The default partial factor of a load case in the fundamental combination (combination type 1):
// a favourable permanent load 0.9 (Dutch annex, older Dutch codes) or 1.0 (recommended values);
// an unfavourable permanent load 1.35 KFI where it dominates (6.10a) and xi 1.35 KFI where it does
// not (6.10b); an unfavourable variable load 1.5 KFI, a favourable one 0; under the Dutch annex
// the values of its Table A1.2(B) (EN0_Bijlage_A1_3). Under the older Dutch
// codes (NEN 6702) the classes 1 to 3 give 1.2, 1.3 and 1.5 for a variable load and 1.2 and 1.35
// for a permanent one; the Belgian annex has the factors of EN0_Bijlage_A1_3. Existing buildings
// (NEN 8700) and the building-type arguments are not distinguished. FALSE with factor 0 for
// another combination type, load kind, class or variant.
BOOL KRBEL_BepaalDefaultBelastingFactor(int32_t combinatieType, int32_t belastingType, int32_t klasse, BOOL ongunstig,
                                        BOOL permanentDominant, BOOL bestaandeBouw, BOOL bouwbesluit2003,
                                        int32_t bestBouwType, double* factor);

// The material factor of the rain-water iteration (ponding) of the Dutch annex: 1.3, for new and
// existing buildings alike.
double KRBEL_BepaalMateriaalFactorVoorRegenwaterIteratie(BOOL nieuwbouw) noexcept;

// EN 1990 Table A1.2(B): the partial factor of a load kind in the fundamental combination
// (combination type 1) by code variant and reliability class. Load kind 0 permanent, 1 variable;
// expression 2 is (6.10a), 3 is (6.10b): the permanent factor is gammaG,sup (the caller applies
// xi for 6.10b), the variable one gammaQ. Dutch annex: its own values per class (RC1, RC2, RC3:
// 1.2, 1.35, 1.5 in (6.10a), xi gammaG 1.1, 1.2, 1.3 in (6.10b), returned divided by the xi of
// NA0_Ksi_direct; gammaQ 1.35, 1.5, 1.65). Recommended values: 1.35 KFI and 1.5 KFI with KFI
// 0.9, 1.0, 1.1 (EN 1990 Table B3); favourable permanent 0.9 (Dutch annex) or
// 1.0 (recommended). Belgian annex: its own class factors (1.08, 1.35, 1.65 permanent; 1.17,
// 1.5, 1.98 variable) and 0.95 favourable. A favourable variable load has factor 0. FALSE with 0
// for another combination type, load kind, expression, class (the favourable permanent factor
// does not depend on the class) or variant.
BOOL EN0_Bijlage_A1_3(int32_t combinatieType, int32_t belastingSoort, int32_t formule, uint16_t variant,
                      int32_t klasse, BOOL gunstig, double* factor);
// NEN 6702 5.2.1, the fundamental combination of the older Dutch codes by safety class 1 to 3:
// a permanent load 1.2 beside a variable one, 1.35 alone, 0.9 favourable; a variable load 1.2,
// 1.3 or 1.5, 0 favourable. FALSE with 0 for another class.
BOOL NEN6702_Art_5_2_1(int32_t klasse, BOOL alleenPermanent, BOOL ongunstig, BOOL veranderlijk, double* factor);

}  // extern "C"
