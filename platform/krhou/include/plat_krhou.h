// Stand-in for the timber library: EN 1995-1-1 with the Dutch national annex (code variant 2) and
// the recommended values (variants 3 and 4), the strength classes of EN 338:2016 and
// EN 14080:2013, the classes of the older Dutch code (variant 1: EN 338:2003 and EN 1194:1999),
// and the library's own service functions (prefix KRHOUT_).
//
// The active code variant is the timber variant of the general services library
// (KRLIB_GetNormHout), asked at every use. Clause functions apply the Eurocode rules under every
// variant; only the values that the Dutch annex sets differently follow variant 2.
//
// Units: mm, mm2, mm3, mm4, mm6, N, N/mm2, kN/m, years, unless a function says otherwise.
// Unity checks: a strength, width or factor of 0 in a denominator gives 999 ("cannot be formed");
// the checks of the KRHOUT_Toets family count a term with a stress of exactly 0 as 0 (the callers
// pass zero strengths for an axis without stress). Formula numbers are the FRM_EN199511_HOUT
// numbers below, which are also the numbers of the formula texts in the language library.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_addr32.h"
#include "plat_win32.h"

// ---- enumerations ----------------------------------------------------------------------------

// Fabrication method (Fabricage).
constexpr int32_t HOUT_GELAMINEERD = 0;  // glued laminated timber (EN 14080, EN 1194)
constexpr int32_t HOUT_GEZAAGD = 1;      // solid timber, sawn (EN 338, EN 14081)

// Service class (KlimaatKlasse): 0, 1, 2 for service classes 1, 2, 3 (EN 1995-1-1 2.3.1.3).
constexpr int32_t HOUT_KLIMAATKLASSE_1 = 0;
constexpr int32_t HOUT_KLIMAATKLASSE_2 = 1;
constexpr int32_t HOUT_KLIMAATKLASSE_3 = 2;

// Load-duration class (BelastingduurKlasse, EN 1995-1-1 2.3.1.2 Table 2.1).
constexpr int32_t HOUT_DUUR_PERMANENT = 0;
constexpr int32_t HOUT_DUUR_LANG = 1;
constexpr int32_t HOUT_DUUR_MIDDELLANG = 2;
constexpr int32_t HOUT_DUUR_KORT = 3;
constexpr int32_t HOUT_DUUR_ZEER_KORT = 4;  // instantaneous

// Combination types (CombinatieType of the loads library) as the timber library reads them:
// 1 the fundamental ultimate combinations; every other type (serviceability 2, 3, 7, 8, ...) has
// gamma_M = 1.0.
constexpr int32_t HOUT_COMB_UGT = 1;

// Load types of EN 1995-1-1 Table 6.1 (BELASTINGSTYPE_HOUT). 0 to 2: simply supported beams;
// 3 to 5: cantilevers, with l the length of the cantilever.
constexpr int32_t HOUT_BELASTING_CONSTANT_MOMENT = 0;
constexpr int32_t HOUT_BELASTING_VERDEELD = 1;
constexpr int32_t HOUT_BELASTING_PUNTLAST_MIDDEN = 2;
constexpr int32_t HOUT_BELASTING_UITKRAGING_VERDEELD = 3;
constexpr int32_t HOUT_BELASTING_UITKRAGING_PUNTLAST_EIND = 4;
constexpr int32_t HOUT_BELASTING_UITKRAGING_MOMENT = 5;

// Sides of a member (HOUT_KANT). A load position is given as a fraction of the height from the
// centroid: negative towards the top, positive towards the bottom, +-0.5 at the edges.
constexpr int32_t KANT_ONDER = 0;
constexpr int32_t KANT_BOVEN = 1;

// Position of a lateral support (PlaatsSteun).
constexpr int32_t STEUN_BOVEN = 0;   // at the top edge
constexpr int32_t STEUN_HOOGTE = 1;  // over the height of the member
constexpr int32_t STEUN_ONDER = 2;   // at the bottom edge

// Criteria of the member checks (Criterium).
enum HoutCriterium : int32_t {
    CRIT_GEEN = 0,
    CRIT_BUIGING = 1,               // 6.1.6, (6.11) and (6.12)
    CRIT_TREK_EVENWIJDIG = 2,       // 6.1.2, (6.1)
    CRIT_DRUK_EVENWIJDIG = 3,       // 6.1.4, (6.2)
    CRIT_DRUK_LOODRECHT = 4,        // 6.1.5, (6.3)
    CRIT_TREK_LOODRECHT = 5,        // 6.1.3
    CRIT_AFSCHUIVING = 6,           // 6.1.7, (6.13)
    CRIT_TORSIE = 7,                // 6.1.8, (6.14)
    CRIT_DRUK_ONDER_HOEK = 8,       // 6.2.2, (6.16)
    CRIT_BUIGING_TREK = 9,          // 6.2.3, (6.17) and (6.18)
    CRIT_BUIGING_DRUK = 10,         // 6.2.4, (6.19) and (6.20)
    CRIT_KIP = 11,                  // 6.3.3, (6.33)
    CRIT_KNIK_Y = 12,               // 6.3.2, (6.23)
    CRIT_KNIK_Z = 13,               // 6.3.2, (6.24)
    CRIT_KNIK_BUIGING_Y = 14,       // 6.3.2, (6.23) with bending
    CRIT_KNIK_BUIGING_Z = 15,       // 6.3.2, (6.24) with bending
    CRIT_KIP_DRUK = 16,             // 6.3.3, (6.35)
    CRIT_TAPS_BUIGING = 17,         // 6.4.2, (6.37)
    CRIT_TAPS_VEZEL_TREK = 18,      // 6.4.2, (6.38) with (6.39): outer fibre, tension at the taper
    CRIT_TAPS_VEZEL_DRUK = 19,      // 6.4.2, (6.38) with (6.40): outer fibre, compression at the taper
    CRIT_NOK_BUIGING = 20,          // 6.4.3, (6.41)
    CRIT_NOK_TREK_LOODRECHT = 21,   // 6.4.3, (6.50)
    CRIT_NOK_TREK_AFSCHUIVING = 22, // 6.4.3, (6.53)
    CRIT_DOORBUIGING = 23,          // 7.2
    CRIT_TRILLING = 24,             // 7.3.3
};

// Formula numbers of the checks (FRM_EN199511_HOUT).
enum FRM_EN199511_HOUT : int32_t {
    FRM_6_1 = 54001,        // tension parallel to the grain
    FRM_6_1_3 = 54002,      // tension perpendicular to the grain, with kvol
    FRM_6_2 = 54003,        // compression parallel to the grain
    FRM_6_3 = 54004,        // compression perpendicular to the grain
    FRM_6_11 = 54005,       // bending, (6.11)
    FRM_6_12 = 54006,       // bending, (6.12)
    FRM_6_11_6_12 = 54007,  // bending about both axes, (6.11) and (6.12)
    FRM_6_13 = 54008,       // shear
    FRM_6_14 = 54009,       // torsion
    FRM_6_16 = 54010,       // compression at an angle to the grain
    FRM_6_17 = 54011,       // bending and axial tension
    FRM_6_18 = 54012,
    FRM_6_19 = 54013,       // bending and axial compression
    FRM_6_20 = 54014,
    FRM_6_23 = 54015,       // column stability
    FRM_6_24 = 54016,
    FRM_6_33 = 54017,       // lateral torsional stability, bending only
    FRM_6_35 = 54018,       // lateral torsional stability, bending and compression
    FRM_6_38 = 54019,       // single tapered beams, outer fibre
};
// Texts of the formulas that are no checks: 54100 + n for formula (6.n), 54200 + n for (2.n),
// 54300 + n for (3.n); the tables of chapters 2 and 3 as below.
constexpr int32_t HOUT_TEKST_FORMULE_6 = 54100;
constexpr int32_t HOUT_TEKST_FORMULE_2 = 54200;
constexpr int32_t HOUT_TEKST_FORMULE_3 = 54300;
constexpr int32_t HOUT_TEKST_TABEL_2_3 = 54293;  // gamma_M
constexpr int32_t HOUT_TEKST_TABEL_3_1 = 54391;  // kmod
constexpr int32_t HOUT_TEKST_TABEL_3_2 = 54392;  // kdef
constexpr int32_t HOUT_TEKST_TABEL_6_1 = 54191;  // l_ef of lateral torsional buckling
constexpr int32_t HOUT_TEKST_SLANKHEID = 54100;  // 6.3.2 slenderness lambda = l / i

// ---- records ---------------------------------------------------------------------------------

#pragma pack(push, 1)
// The property record of a strength class (KRHOUT_GetData). Packed, 90 bytes; the caller clears
// it before the call. Moduli in N/mm2, density in kg/m3, strengths in N/mm2.
struct STR_HOUT_EIGENSCHAPPEN {
    int16_t e2NormType;        // code variant the values belong to: 1 the older Dutch code, 2 the Eurocode
    int32_t bEigenData;        // 1 when the class has data of its own under the active code variant
    int32_t FabricageMethode;  // Fabricage
    int32_t SterkteKlasse;
    int32_t KlimaatKlasse;
    int32_t RhoK;     // characteristic density
    int32_t E0mean;   // mean modulus of elasticity parallel to the grain
    int32_t E005;     // 5 % modulus of elasticity parallel to the grain
    int32_t E90mean;  // mean modulus of elasticity perpendicular to the grain
    int32_t Gmean;    // mean shear modulus
    float fmk;        // bending
    float fc0k;       // compression parallel
    float fc90k;      // compression perpendicular
    float ft0k;       // tension parallel
    float ft90k;      // tension perpendicular
    float fvk;        // shear
    char Aanduiding[28];  // designation, zero-terminated
};
#pragma pack(pop)
static_assert(sizeof(STR_HOUT_EIGENSCHAPPEN) == 90);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, FabricageMethode) == 6);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, SterkteKlasse) == 10);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, KlimaatKlasse) == 14);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, RhoK) == 18);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, E0mean) == 22);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, E005) == 26);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, E90mean) == 30);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, Gmean) == 34);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, fmk) == 38);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, fc0k) == 42);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, fc90k) == 46);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, ft0k) == 50);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, ft90k) == 54);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, fvk) == 58);
static_assert(offsetof(STR_HOUT_EIGENSCHAPPEN, Aanduiding) == 62);

#pragma pack(push, 4)
// The initialisation record of the timber library (design-code table 5 of the general services
// library). Fixed 32-bit layout of 284 bytes.
struct STR_HOUT_DLL_INFO {
    int32_t Size;  // the record's size as the caller knows it
    Ptr32<HWND__> hWnd;
    int16_t e2NormType;
    char profdir[260];
    int32_t Reserve[2];
    int32_t bUnitTesting;
};

// The floor-vibration exchange record of EN 1995-1-1 7.3.3 (fifteen doubles, 120 bytes).
struct HOUT_ART_7_3_3 {
    double EIBalk;          // in: bending stiffness of one joist [N mm2]
    double EIl;             // out: (EI)_l, stiffness along the joists per metre width [N m2/m]
    double EIBeschot;       // in: (EI)_B, stiffness of the sheathing across the joists [N m2/m]
    double PermanentLast;   // in: permanent line load on one joist [kN/m]
    double Overspanning;    // in: span l [mm]
    double VloerBreedte;    // in: floor width B [mm]
    double HartOpHart;      // in: joist spacing [mm]
    double BeschotDikte;    // in: sheathing thickness [mm]
    double f1;              // out: fundamental frequency, (7.5) [Hz]
    double n40;             // out: first-order modes up to 40 Hz, (7.7); 0 when f1 is 40 Hz or more
    double UCDoorbuiging;   // out: w / a, the 1 kN deflection against a of 7.3.3(2)
    double SnelheidGrens;   // out: b^(f1 zeta - 1), the limit of (7.4) [m/(N s2)]
    double Snelheid;        // out: unit impulse velocity response v, (7.6) [m/(N s2)]
    double UCSnelheid;      // out: v / b^(f1 zeta - 1)
    double Massa;           // out: mass per unit area m [kg/m2]
};
#pragma pack(pop)
static_assert(sizeof(STR_HOUT_DLL_INFO) == 284);
static_assert(offsetof(STR_HOUT_DLL_INFO, e2NormType) == 8);
static_assert(offsetof(STR_HOUT_DLL_INFO, bUnitTesting) == 280);
static_assert(sizeof(HOUT_ART_7_3_3) == 120);
static_assert(offsetof(HOUT_ART_7_3_3, f1) == 64);
static_assert(offsetof(HOUT_ART_7_3_3, n40) == 72);
static_assert(offsetof(HOUT_ART_7_3_3, UCDoorbuiging) == 80);
static_assert(offsetof(HOUT_ART_7_3_3, Massa) == 112);

extern "C" {

// ---- library --------------------------------------------------------------------------------

// Selects the code variant (0 to 4) for the timber rules: it becomes the timber variant of the
// general services library and is written into the record. 0 for any other variant, which
// changes nothing.
int32_t Init_Hout_Dlls(HWND window, int16_t code, STR_HOUT_DLL_INFO* info);
// Clears the record (never more than the caller's Size).
void Desel_Hout_Dlls(STR_HOUT_DLL_INFO* info);
float Rel_Info_KRHOUT() noexcept;
int32_t KRHOU_MSVS_CheckVersie() noexcept;
// Start and end hook of the library chain; the library is started per variant by Init_Hout_Dlls.
void Init_of_Exit_KRHOUT(const char* caller, int flag) noexcept;

// ---- strength classes -----------------------------------------------------------------------
// Codes (SterkteKlasse) are stable numbers that projects store. Eurocode classes (variants 2 to
// 4) in the order of their bending strength: 1 C14, 2 C16, 3 C18, 4 D18, 5 C20, 6 GL20h, 7 GL20c,
// 8 C22, 9 GL22h, 10 GL22c, 11 C24, 12 D24, 13 GL24h, 14 GL24c, 15 GL26h, 16 GL26c, 17 C27,
// 18 GL28h, 19 GL28c, 20 C30, 21 D30, 22 GL30h, 23 GL30c, 24 GL32h, 25 GL32c, 26 C35, 27 D35,
// 28 C40, 29 D40, 30 C45, 31 C50, 32 D50, 33 D60, 34 D70. A class of the older Dutch code
// (variant 1) has the code of its Eurocode namesake plus 150 (C24 161); GL36h 185, GL36c 186.
// 0 is no class.

// Fills the property record of the class; the service class is returned as given. Non-zero
// when the class exists; the record is then filled whatever the fabrication method asked (the
// caller compares the returned method), else it is left as it was.
int32_t KRHOUT_GetData(int32_t nFabricage, int32_t nSterkteKlasse, int32_t nKlimaatKlasse,
                       STR_HOUT_EIGENSCHAPPEN* data);
// Writes 1 into *result when the class has data of its own under the code variant, else 0.
void KRHOUT_GetData_Intern_of_NIET(int16_t e2NormType, int32_t nSterkteKlasse, int32_t* result);
// The fabrication method of a class; -1 for no class. The second argument is not used (0).
int32_t KRHOUT_BepaalFabricageMethode(int32_t nSterkteKlasse, int32_t reserve);
// TRUE for a hardwood class (EN 338 D classes), FALSE for softwood, glued laminated timber or no class.
BOOL KRHOUT_IsLoofhout(int32_t nSterkteKlasse);
// The designation ("C24") into the buffer (cut to its size, always terminated); vorm 1 adds the
// standard ("C24 (NEN-EN 338)"). The length written, 0 for no class (empty text).
int32_t KRHOUT_GetAanduiding_SterkteKlasse(int32_t nSterkteKlasse, int32_t vorm, char* buffer, int32_t size);
// The class of a designation under a code variant (case ignored, blanks around it too); 0 when
// the variant has no class of that name.
int32_t KRHOUT_BepaalSterkteKlasseUitNaam(int16_t e2NormType, const char* naam);
// The class of variant naarNorm that corresponds to a class: itself when it belongs to that
// variant, else the class of the same designation, else the strongest class of its family
// (softwood, hardwood, homogeneous or combined glulam) that is not stronger in bending, else
// the weakest of the family. vanNorm is not used (-1). 0 for no class.
int32_t KRHOUT_ConversieSterkteKlasse(int32_t nSterkteKlasse, int32_t vanNorm, int16_t naarNorm);
// The class of the old numbering of the ENV 1995-1-1 pre-standard (1 C14, 2 C16, 3 C18, 4 C22,
// 5 C24, 6 C27, 7 C30, 8 C35, 9 C40, 10 D30, 11 D35, 12 D40, 13 D50, 14 D60, 15 D70) as the
// Eurocode class of the same designation; any other number is returned unchanged.
int32_t KRHOUT_Conv_Ckwal_ENV_to_EN(int32_t nSterkteKlasse);
// A glued-laminated class of EN 1194:1999 as the EN 14080:2013 class of the same designation;
// with lijstVariant 1 (the list without the classes EN 14080 added) such a class is not taken.
// Any other code, and a class without a namesake, is returned unchanged.
int32_t KRHOUT_Conv_GLkwal_EN14080(int32_t nSterkteKlasse, int32_t lijstVariant);
// The designations of the classes of a fabrication method under a code variant, in strength
// order, as a null-terminated array; release it with KRHOUT_FreeKwaliteitenLijst. alleenEigen 0
// adds the classes of the other code variant that have no namesake. lijstVariant 1 leaves out the
// glued-laminated classes that EN 14080:2013 added (GL20, GL22, GL26, GL30). Null when memory
// runs out.
char** KRHOUT_GetKwaliteitenLijst_DataIntern(int16_t e2NormType, int32_t nFabricage, int32_t alleenEigen,
                                             int32_t lijstVariant);
void KRHOUT_FreeKwaliteitenLijst(char** lijst);

// Characteristic unit weight for loads [kN/m3] from the characteristic one gamma_k = rho_k g
// (the callers take rho_k x 10 / 1000): the mean density of the fabrication method (EN 338:2016
// rho_mean = 1.2 rho_k, EN 14080:2013 about 1.1 rho_k; EN 1991-1-1 A.3 takes the mean), raised
// by the allowance of KRHOUT_Get_EgVerhogingsPercentage, or by extraProcent when that is above 0.
double KRHOUT_BepaalHoutSGkarBelast(int32_t nFabricage, float gammaK, float extraProcent) noexcept;
// The allowance for fasteners and fittings in the self weight of timber members [%].
float KRHOUT_Get_EgVerhogingsPercentage(int32_t nFabricage) noexcept;
// Coefficient of thermal expansion [1/K]: 5e-6 parallel to the grain, 4e-5 perpendicular
// (NEN 6760).
float KRHOUT_BepaalUitzettingsCoefficient(BOOL bEvenwijdigAanVezelrichting) noexcept;
float EN5_P11_Bepaal_UitzettingsCoefficient_NEN6760(BOOL bEvenwijdigAanVezelrichting) noexcept;
// Thickest lamination of the library's glued laminated members [mm].
float KRHOUT_BepaalMaxLamelDikte() noexcept;
float EN5_P11_Bepaal_MaxLamelDikte() noexcept;

// ---- chapter 2: basis of design -------------------------------------------------------------

// 2.3.1.2 Table 2.2 with the Dutch annex: the load-duration class of an action. eActionType 0
// permanent (permanent class), 2 accidental (instantaneous), 1 variable by its action category of
// the loads library: 0 to 4 imposed floor loads (medium-term), 5 to 10 wind (instantaneous),
// 11 and 12 snow (short-term), 13 storage (long-term), 14 and 15 traffic (medium-term),
// 16 permanent. -1 for an unknown type or category. The load-case type of the older Dutch code
// (eBelGevalType) does not change the class.
int32_t EN5_P11_Bepaal_2_3_1_2_Tabel_2_2_DurationClass(int32_t eBelGevalType, int32_t eActionType,
                                                       int32_t eActionCategory);
// The same (one table for every code variant), with the class standard for an unknown type or
// category; a permanent action of a structure whose reference period is at most
// KRHOUT_Bepaal_ReferentiePeriode_LangeDuur is long-term.
int32_t KRHOUT_BepaalBelastingduurKlasse(int32_t eBelGevalType, int32_t eActionType, int32_t eActionCategory,
                                         int32_t standaard, int32_t referentiePeriode, int16_t e2NormType);
// The reference period [years] up to which permanent actions count as long-term: 15.
int32_t KRHOUT_Bepaal_ReferentiePeriode_LangeDuur() noexcept;

// 2.4.1 Table 2.3: gamma_M, 1.3 solid timber, 1.25 glued laminated timber for the fundamental
// combinations (type 1); 1.0 for accidental and serviceability combinations.
float EN5_P11_Bepaal_2_4_1_Tabel_2_3_GammaM(int32_t eBCT_Type, BOOL bIsCombBijzonder, int32_t nFabricage) noexcept;
float KRHOUT_Bepaal_GammaM(int32_t eBCT_Type, BOOL bIsCombBijzonder, int32_t nFabricage);
// 2.4.1 (2.14): f_d = kmod kh f_k / gamma_M (kh of 3.2(3), 3.3(3) as the caller gives it); 0 when
// gamma_M is not above 0.
float EN5_P11_Bepaal_2_4_1_frm_2_14_fud(int32_t nSterkteKlasse, float fk, float kmod, float kh, float gamma_m) noexcept;
// The same; bVerdubbeling doubles f_c,90,k under the older Dutch code (variant 1).
float KRHOUT_Bepaal_fud(int32_t nSterkteKlasse, float f_rep, float kmod, float kh, float gamma_m,
                        BOOL bNEN_f_c_90_rep_verdubbeling);
// 2.4.1 (2.15): E_d = E_mean / gamma_M.
float EN5_P11_Bepaal_2_4_1_frm_2_15_fEd(float Emean, int32_t eBCT_Type, BOOL bIsCombBijzonder, int32_t nFabricage);
// The same; kmod has no part in (2.15) and is not used.
float KRHOUT_Bepaal_Ed(float Erep, float kmod, int32_t eBCT_Type, BOOL bIsCombBijzonder, int32_t nFabricage);
// 2.2.3 (2.2) to (2.4) for the permanent load and one variable load, from their instantaneous
// deflections: uInstQ = u_inst,Q; uFin = u_fin,G + u_fin,Q (2.2); uKruipQ = psi2 kdef u_inst,Q;
// uFinG = u_inst,G (1 + kdef) (2.3); uKruipG = kdef u_inst,G. kdef is the creep factor of
// KRHOUT_Bepaal_Psi_krp.
void KRHOUT_Bepaal_EN5_2_2_3_frm_2_2_Doorbuiging(double psi2, double kdef, double uInstG, double uInstQ,
                                                 double* uInstQOut, double* uFin, double* uKruipQ, double* uFinG,
                                                 double* uKruipG);

// ---- chapter 3: material properties ---------------------------------------------------------

// 3.1.3 Table 3.1: kmod of solid timber, glued laminated timber and LVL; 0 for a service or
// load-duration class outside the table.
float EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_Sterkte(int32_t nKlimaatKlasse, int32_t nDurationClass);
// kmod for the tension strength perpendicular to the grain (the same values under both variants).
float EN5_P11_Bepaal_3_2_Tabel_3_1_Kmod_TrekSterkte90(int32_t nKlimaatKlasse, int32_t nDurationClass);
// The same; bTrekLoodrecht 1 asks the value for tension perpendicular to the grain.
double KRHOUT_Bepaal_Kmod_Sterkte(int32_t nKlimaatKlasse, int32_t nDurationClass, int32_t bTrekLoodrecht);
double KRHOUT_Bepaal_Kmod_TrekSterkte90(int32_t nKlimaatKlasse, int32_t nDurationClass, int32_t bTrekLoodrecht) noexcept;
// 3.1.4 Table 3.2: kdef of solid timber, glued laminated timber and LVL (0.6, 0.8, 2.0); for
// timber installed at or near its fibre saturation point 1.0 more (3.2(4)). materiaal is not
// used (the library holds these products only). 0 for a service class outside the table.
double KRHOUT_Bepaal_Kmod_Vervormingen(int32_t nKlimaatKlasse, int32_t materiaal, int32_t bVochtigGemonteerd);
// The creep factor of the final deflections: kdef of the service class, with bVochtigGemonteerd
// as above.
double KRHOUT_Bepaal_Psi_krp(int32_t nKlimaatKlasse, int32_t bVochtigGemonteerd) noexcept;
// 3.2(3) (3.1) and 3.3(3) (3.2): kh of bending for the depth h: solid timber min((150/h)^0.2,
// 1.3) below 150 mm, glued laminated timber min((600/h)^0.1, 1.1) below 600 mm, else 1.0. The
// callers use it for characteristic densities up to 700 kg/m3 only.
double KRHOUT_Bepaal_Kh_Fm0(int32_t nFabricage, float h);
// The same for tension, with the largest dimension of the section.
double KRHOUT_Bepaal_Kh_Ft0(int32_t nFabricage, float h, float b);
// kh without size effect: 1.0.
double KRHOUT_Bepaal_Kh() noexcept;

// ---- sections -------------------------------------------------------------------------------
// eRichting 1: about the y axis (b h^3 / 12, b h^2 / 6), 2: about the z axis; 0 otherwise.
float KRHOUT_Bepaal_I_Rechthoek(int32_t eRichting, float h, float b) noexcept;
float KRHOUT_Bepaal_Wel_Rechthoek(int32_t eRichting, float h, float b) noexcept;
// Torsion constant of a rectangle, long side a, short side c: a c^3 (1/3 - 0.21 (c/a)(1 - c^4 /
// (12 a^4))).
float KRHOUT_Bepaal_It_Rechthoek(float h, float b) noexcept;
// Warping constant of a rectangle: h^3 b^3 / 144.
float KRHOUT_Bepaal_Cw_Rechthoek(float h, float b) noexcept;

// ---- chapter 6: ultimate limit states, cross-sections ---------------------------------------

// 6.1.2 (6.1): sigma_t,0,d / f_t,0,d; formula 54001.
void EN5_P11_Bepaal_6_1_2_frm_6_1_ToetsTrekParallelDoorsnede(float fSigma_t_0_d, float fFt_0_d, float* fUc,
                                                             int32_t* iENFormuleNr);
// 6.1.3 with the volume factor of 6.4.3 (6.51): kvol = (V0 / V)^0.2 with V0 = 0.01 m3, at most 1;
// sigma_t,90,d / (kvol f_t,90,d); formula 54002. V in m3.
void EN5_P11_Bepaal_6_1_3_ToetsTrekLoodrechtDoorsnede(float fSigma_t_90_d, float fFt_90_d, float fVh, float* fKvol,
                                                      float* fUc, int32_t* iENFormuleNr);
// 6.1.4 (6.2): sigma_c,0,d / f_c,0,d; formula 54003.
void EN5_P11_Bepaal_6_1_4_frm_6_2_ToetsDrukParallelDoorsnede(double fSigma_c_0_d, double fFc_0_d, double* fUc,
                                                             int32_t* iENFormuleNr);
// 6.1.5(2): kc,90 on continuous supports, when l1 >= 2h: 1.25 solid softwood, 1.5 glued laminated
// softwood; else 1.0.
void EN5_P11_Bepaal_6_1_5_Bepaal_ContinuousSupports_dKc_90_Softw(int32_t nFabricage, double dl1, double fh,
                                                                 double* dKc_90);
// 6.1.5(3): kc,90 on discrete supports, when l1 >= 2h and the contact length l <= 400 mm: 1.5
// solid softwood, 1.75 glued laminated softwood; else 1.0.
void EN5_P11_Bepaal_6_1_5_Bepaal_DiscreteSupports_dKc_90_Softw(int32_t nFabricage, double dl1, double dl, double fh,
                                                               double* dKc_90);
// 6.1.5(1): the effective contact area: the contact width times the contact length increased by
// 2 x 30 mm, that increase not more than a, l or l1 / 2.
double EN5_P11_Bepaal_6_1_5_Bepaal_dAef(double dActualContactLength, double dActualContactWith, double da, double dl,
                                        double dl1) noexcept;
// kc,90 within 1.0 to 1.75.
double EN5_P11_Bepaal_6_1_5_Bepaal_limiet_dKc_90(double dKc_90);
// 6.1.5 (6.3): sum over the two parts of sigma_c,90,d / (kc,90 f_c,90,d); formula 54004.
void EN5_P11_Bepaal_6_1_5_frm_6_3_ToetsDrukLoodrechtDoorsnede(float fSigma_c_90_d_P, float fSigma_c_90_d_F,
                                                              float fFc_90_d, float fKc_90_P, float fKc_90_F,
                                                              float* fUc, int32_t* iENFormuleNr);
// 6.1.5 (6.4): sigma_c,90,d = F_c,90,d / A_ef.
double EN5_P11_Bepaal_6_1_5_frm_6_4_dSigmac_90_d(double dFc_90_d, double dAef);
// 6.1.6(2): km = 0.7 for rectangular sections.
float EN5_P11_Bepaal_6_1_6_fKm() noexcept;
void KRHOUT_Bepaal_EN5Formule_en_Factor_DubbeleBuiging_km(int32_t* iFormule, double* km);
// 6.1.6 (6.11): sigma_m,y,d / f_m,y,d + km sigma_m,z,d / f_m,z,d.
void EN5_P11_Bepaal_6_1_6_frm_6_11_ToetsBuigingDrsn(double dSigma_m_y_d, double dSigma_m_z_d, double dFm_y_d,
                                                    double dFm_z_d, double* dUc);
// 6.1.6 (6.12): km sigma_m,y,d / f_m,y,d + sigma_m,z,d / f_m,z,d.
void EN5_P11_Bepaal_6_1_6_frm_6_12_ToetsBuigingDrsn(double dSigma_m_y_d, double dSigma_m_z_d, double dFm_y_d,
                                                    double dFm_z_d, double* dUc);
// Both, with the formula numbers 54005 and 54006.
void KRHOUT_Toets_EN1995_1_1_BuigingDoorsnede(float fSigma_m_y_d, float fFm_y_d, float fSigma_m_z_d, float fFm_z_d,
                                              double* dUc_y, double* dUc_z, int32_t* iFormule_y, int32_t* iFormule_z);
// 6.1.7 (6.13): tau_d / f_v,d; formula 54008.
void EN5_P11_Bepaal_6_1_7_frm_6_13_ToetsAfschuivingDoorsnede(float fSigma_v_d, float fFv_0_u_d, float* fUc_v,
                                                             int32_t* iENFormuleNr);
void KRHOUT_ToetsAfschuivingDoorsnede_EN5(float fSigma_v_d, float fFv_0_u_d, float* fUc_v, int32_t* iENFormuleNr);
// 6.1.5 (6.3) with the parts as for EN5_P11_Bepaal_6_1_5_frm_6_3_ToetsDrukLoodrechtDoorsnede.
void KRHOUT_ToetsDrukLoodrechtDoorsnede_EN5(float fSigma_c_90_d_1, float fSigma_c_90_d_2, float fFc_90_d,
                                            float fKc_90_1, float fKc_90_2, float* fUc, int32_t* iENFormuleNr);
// 6.1.7(2) with A1: kcr = 0.67 for solid and glued laminated timber under every Eurocode variant;
// 1.0 under the older Dutch code.
double EN5_P11_6_1_7_h2_kcr(int32_t nFabricage);
// kcr of 6.1.7(2) by the web of the section: 0.67 when it is solid or glued laminated timber,
// 1.0 for other wood-based products.
double NA5_P11_NL_6_1_7_h2_kcr(int16_t eProfType, BOOL bIsLijfGezaagdOfGelamineerd, float fSomLijfdikte,
                               float fFlensbreedte) noexcept;
// 6.1.7(2) (6.13a): b_ef = kcr b for members in bending, else b.
double EN5_P11_Bepaal_6_1_7_frm_6_13a_InvloedBreken(int32_t nFabricage, BOOL bBuiging, double dBreedte);
// 6.1.7: the largest shear stress of a rectangle, 1.5 V / (b h), with V the resultant of Vy and
// Vz [N]; 999 when b or h is not above 0.
float KRHOUT_Bepaal_sigmavd_mech(float Vy, float Vz, float h, float b);
float EN5_P11_Bepaal_sigmavd_mech(float D, float h, float b);
// 6.1.8 (6.15): kshape, 1.2 circular, min(1 + 0.15 h / b, 2.0) rectangular (h the larger side);
// 0 for a rectangle without width.
float EN5_P11_Bepaal_6_1_8_frm_6_15_fKshape(float fHoogte, float fBreedte, BOOL bCircular) noexcept;

// ---- chapter 6: combined stresses -----------------------------------------------------------
// 6.2.3 (6.17), (6.18) and 6.2.4 (6.19), (6.20); km as the caller gives it (it may be 0).
void EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsAxTrek_g1(double dSigmat_0_d, double dFt_0_d, double* dUc_17);
void EN5_P11_Bepaal_6_2_3_frm_6_17_ToetsBuigingenAxTrek_g1(double dSigmat_0_d, double dSigmam_y_d, double dSigmam_z_d,
                                                           double dFt_0_d, double dFm_y_d, double dFm_z_d, double dkm,
                                                           double* dUc_17);
void EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsAxTrek_g2(double dSigmat_0_d, double dFt_0_d, double* dUc_18);
void EN5_P11_Bepaal_6_2_3_frm_6_18_ToetsBuigingenAxTrek_g2(double dSigmat_0_d, double dSigmam_y_d, double dSigmam_z_d,
                                                           double dFt_0_d, double dFm_y_d, double dFm_z_d, double dkm,
                                                           double* dUc_18);
void EN5_P11_Bepaal_6_2_4_frm_6_19_ToetsBuigingenAxDruk_g1(double dSigmac_0_d, double dSigmam_y_d, double dSigmam_z_d,
                                                           double dFc_0_d, double dFm_y_d, double dFm_z_d, double dkm,
                                                           double* dUc_19);
void EN5_P11_Bepaal_6_2_4_frm_6_20_ToetsBuigingenAxDruk_g2(double dSigmac_0_d, double dSigmam_y_d, double dSigmam_z_d,
                                                           double dFc_0_d, double dFm_y_d, double dFm_z_d, double dkm,
                                                           double* dUc_20);
// 6.2.3 for a member: (6.17) and (6.18) with km = 0.7, formula numbers 54011 and 54012. The
// support kind (bRolOplegging) does not enter the cross-section check.
void KRHOUT_Toets_EN5_6_2_3_Buiging_icm_Axiale_Trek(int32_t bRolOplegging, double dSigmaN, double dSigmaMy,
                                                    double dSigmaMz, double dFt0d, double dFmyd, double dFmzd,
                                                    int32_t* iFormule1, int32_t* iFormule2, double* dUc1,
                                                    double* dUc2);

// ---- chapter 6: stability -------------------------------------------------------------------
// 6.3.2: slenderness l / i of a rectangle, l sqrt(12) / h (about y) and l sqrt(12) / b (about z).
double EN5_P11_Bepaal_6_3_2_dLambda_y(double dHoogte, double dLengte_Ongesteund_Yas);
double EN5_P11_Bepaal_6_3_2_dLambda_z(double dBreedte, double dLengte_Ongesteund_Zas);
// (6.21), (6.22): lambda_rel = lambda / pi sqrt(f_c,0,k / E_0,05); 999 for E_0,05 not above 0.
double EN5_P11_Bepaal_6_3_2_frm_6_21_dLambda_rel_y(double dLambda_y, double dF__k, double dE0_u_rep);
double EN5_P11_Bepaal_6_3_2_frm_6_22_dLambda_rel_z(double dLambda_z, double dFc__k, double dE0_u_rep);
// (6.23): sigma_c,0,d / (kc,y f_c,0,d).
void EN5_P11_Bepaal_6_3_2_frm_6_23_ToetsAxDruk_Knik_g1(double dSigmac_0_d, double dFc_0_d, double dkc_y,
                                                       double* dUc_23);
// (6.25), (6.26): kc = 1 / (k + sqrt(k^2 - lambda_rel^2)); 0 when it cannot be formed.
double EN5_P11_Bepaal_6_3_2_frm_6_25_dKc_y(double dKy, double dLambda_rel_y);
double EN5_P11_Bepaal_6_3_2_frm_6_26_dKc_z(double dKz, double dLambda_rel_z);
// (6.27), (6.28): k = 0.5 (1 + beta_c (lambda_rel - 0.3) + lambda_rel^2).
double EN5_P11_Bepaal_6_3_2_frm_6_27_dKy(double dBetac, double dLambda_rel_y);
double EN5_P11_Bepaal_6_3_2_frm_6_28_dKz(double dBetac, double dLambda_rel_z);
// (6.29): beta_c, 0.2 solid timber, 0.1 glued laminated timber.
float EN5_P11_Bepaal_6_3_2_frm_6_29_fBetac(int32_t nFabricage) noexcept;
// 6.3.2 for a member: nine factors, from the unbraced length about z and the buckling length
// about y: beta_c, lambda_y, lambda_z, lambda_rel,y, lambda_rel,z, k_y, k_z, kc,y, kc,z, with
// kc = 1 for lambda_rel <= 0.3 (6.3.2(2)) and at most 1.
void KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Knik(int32_t nFabricage, double h, double b,
                                                         double dLengteOngesteund, double dKnikLengte, double dE005,
                                                         double dFc0k, double* dBetac, double* dLambdaY,
                                                         double* dLambdaZ, double* dLambdaRelY, double* dLambdaRelZ,
                                                         double* dKy, double* dKz, double* dKcY, double* dKcZ);
// 6.3.2 for a member, compression with or without bending: (6.19), (6.20) when both lambda_rel are
// at most 0.3, else (6.23), (6.24) (formula numbers 54013, 54014 or 54015, 54016), km = 0.7. The
// weak-axis stress comes before the strong-axis one.
void KRHOUT_Toets_EN5_6_3_2_AxDruk_of_AxDrukicmBuig_WELofGEEN_Knik(int32_t bRolOplegging, double dSigmaN,
                                                                   double dSigmaMz, double dSigmaMy, double dFc0d,
                                                                   double dFmyd, double dFmzd, double dLambdaRelY,
                                                                   double dLambdaRelZ, double dKcY, double dKcZ,
                                                                   int32_t* iFormule1, int32_t* iFormule2,
                                                                   double* dUc1, double* dUc2);
// 6.3.3 Table 6.1: l_ef = ratio x l (load types above: 1.0, 0.9, 0.8; cantilevers 1.0, 1.6 and,
// for a constant moment, 2.0: Table 6.1 on twice the cantilever's length), plus 2h for a load at the compressed edge and minus 0.5h at the
// tensioned edge, in proportion to the load position between the centroid and the edge. The
// compressed side is eZijde when bDrukAanBeschouwdeZijde is set, else the other side. 0 for an
// unknown load type.
double EN5_P11_Bepaal_6_3_3_Tabel_6_1_dLef(int32_t nBelastingstypeKip, double dl, double dh, double dExcBelasting,
                                           int32_t eZijde, BOOL bDrukAanBeschouwdeZijde);
double KRHOUT_Bepaal_EN5_kiplengte_dLef(int32_t nBelastingstypeKip, double dl, double dh, double dExcBelasting,
                                        int32_t eZijde, BOOL bDrukAanBeschouwdeZijde);
// (6.30): lambda_rel,m = sqrt(f_m,k / sigma_m,crit); 999 for sigma_m,crit not above 0.
double EN5_P11_Bepaal_6_3_3_frm_6_30_dLambda_rel_m(double dFm_k, double dSigma_crit);
// (6.31): sigma_m,crit = pi sqrt(E_0,05 I_z G_0,05 I_tor) / (l_ef W_y), with G_0,05 = E_0,05 / 16
// (the relation behind (6.32)), never above the shear modulus given; 0 when it cannot be formed.
double EN5_P11_Bepaal_6_3_3_frm_6_31_dSigma_m_crit_Buiging(double dE0_05, double dIz, double dGmean, double dItor,
                                                           double dLef, double dWy);
// (6.34): kcrit.
double EN5_P11_Bepaal_6_3_3_frm_6_34_dKcrit(double dLambda_rel__) noexcept;
// 6.3.3 for a member: sigma_m,crit, lambda_rel,m and kcrit of bending about y (with l_ef,y) and
// about z (with l_ef,z), in the order sigma_y, sigma_z, lambda_y, lambda_z, kcrit,y, kcrit,z.
// G_0,05 = G_mean E_0,05 / E_0,mean of the class (the given modulus when the class is unknown),
// never above E_0,05 / 16 as in (6.31). The remaining section and strength inputs are not used.
void KRHOUT_Bepaal_EN5Factoren_StabiliteitsToetsing_Kip(int32_t nFabricage, int32_t nSterkteKlasse, double h, double b,
                                                        double dLefZ, double dLefY, double dE005, double dIy,
                                                        double dIz, double dWy, double dWz, double dIt, double dGmean,
                                                        double dFc0k, double dFmyk, double dFmzk, double* dSigmaCritY,
                                                        double* dSigmaCritZ, double* dLambdaRelMY,
                                                        double* dLambdaRelMZ, double* dKcritY, double* dKcritZ);
// 6.3.3 check of a member: (6.33) sigma_m,d / (kcrit f_m,d) without compression, (6.35)
// (sigma_m,d / (kcrit f_m,d))^2 + sigma_c,d / (kc,z f_c,0,d) with it, per bending axis (for
// bending about z with kc,y). Outputs: formula number of the check, text numbers of (6.30) and
// (6.34), kcrit,y f_m,y,d and kcrit,z f_m,z,d, the unity checks of bending about y and about z.
void KRHOUT_Toets_EN5_6_3_3_LateralTorsionalStability_Kip(double dFc0d, double dFmyd, double dFmzd, double dSigmaC,
                                                          double dSigmaMy, double dSigmaMz, double dKcritY,
                                                          double dKcritZ, double dKcY, double dKcZ,
                                                          int32_t* iFormule, int32_t* iFormuleLambda,
                                                          int32_t* iFormuleKcrit, double* dFmydRed, double* dFmzdRed,
                                                          double* dUcY, double* dUcZ);
// Text numbers of the stability formulas: lateral torsional stability (6.34), (6.30), Table 6.1,
// (6.31); column stability (6.29), (6.25), (6.26), (6.27), (6.28), (6.21), (6.22), the
// slenderness of 6.3.2; design strengths (2.14), (3.1) or (3.2), the same for tension,
// Table 3.1, Table 2.3.
void KRHOUT_Bepaal_EN5Formules_StabiliteitsToetsing_Kip(int32_t nFabricage, int32_t nSterkteKlasse, int32_t* iF1,
                                                        int32_t* iF2, int32_t* iF3, int32_t* iF4);
void KRHOUT_Bepaal_EN5Formules_StabiliteitsToetsing_Knik(int32_t nFabricage, int32_t nSterkteKlasse, int32_t* iB1,
                                                         int32_t* iB2, int32_t* iB3, int32_t* iB4, int32_t* iB5,
                                                         int32_t* iB6, int32_t* iB7, int32_t* iB8);
void KRHOUT_Bepaal_EN5Formules_OntwerpSterkte(int32_t nFabricage, int32_t nSterkteKlasse, int32_t* iF1, int32_t* iF2,
                                              int32_t* iF3, int32_t* iF4, int32_t* iF5);
// Whether a lateral support at a position counts for the considered side: at the top for the top
// side, at the bottom for the bottom side, over the height for both.
BOOL KRHOUT_ZijdelingseSteunMeetellen(int32_t Ligging, int32_t eZijde) noexcept;
// Whether a criterion is a bending check, and whether it is a check of the outer fibre of a
// tapered beam.
BOOL KRHOUT_IsCriteriumBuiging(int32_t eCriterium) noexcept;
BOOL KRHOUT_IsCriteriumUitVezel(int32_t eCriterium) noexcept;

// ---- chapter 6: single tapered beams (6.4.2) ------------------------------------------------
// (6.38): sigma_m,alpha,d / (km,alpha f_m,d); formula 54019.
void EN5_P11_Bepaal_6_4_2_frm_6_38_ToetsSpanningUitersteVezelLiggerEnkelTaps(double dkm_alfa_trekofdruk,
                                                                             double dFm_y_d, double dSigmam_y_d,
                                                                             int32_t* iENFormuleNr_6_38, double* dUc);
// (6.39) tension and (6.40) compression at the tapered edge, angle in degrees (taken as 45 above
// 45); 0 when a strength is not above 0.
float EN5_P11_Bepaal_6_4_2_frm_6_39_fKm_alfa_trek(float fFm__d, float fFv_d, float fHoek_alfa, float fFt_90_d);
float EN5_P11_Bepaal_6_4_2_frm_6_40_fKm_alfa_druk(float fFm__d, float fFv_d, float fHoek_alfa, float fFc_90_d);
// The largest taper angle of non-prismatic members [degrees] (NEN 6760 11.19.1.1): 20.
float EN5_P11_Bepaal_6_4_2_AlphaMax_NEN6760_11_19_1_1() noexcept;
float KRHOUT_Bepaal_AlphaMax_tbv_Niet_Prism_Staven();

// ---- chapter 7: serviceability --------------------------------------------------------------
// 7.2 with the Dutch annex, which refers to EN 1990 A1.4.3: the final and additional deflection
// limits of a deflection condition (NormDoorbuigingsType) as fractions of the span, from the loads
// library under its code variant (Table NB.4 under variant 2, 0.002 recommended under 3 and 4).
// 1 when known.
int32_t NA5_P11_7_2_h1(int32_t conditie, float* delta_v_max_eind, float* delta_v_max_bij) noexcept;
// 7.2 Table 7.2: the limits w_fin and w_net,fin as fractions of the span, for a beam on two
// supports (soort 0) or a cantilever (1); keuze 0 to 1 runs from the lenient to the strict end
// of the ranges. The Dutch annex (variant 2) takes 0.004 and 0.003 (0.008 and 0.006 for a
// cantilever).
void KRHOUT_Bepaal_EN5_Tabel_7_2_Eisen_Doorbuiging(int32_t soort, float keuze, double* dWFin, double* dWNetFin);
// 7.3.3(1): the frequency below which floors need a special investigation: 8 Hz.
double EN5_P11_7_3_3_OndergrensEigenfrequentie() noexcept;
// 7.3.3(2), (3), (5): the limits a [mm/kN] and b [m/(N s2)] of Figure 7.2 and the modal damping
// ratio zeta.
void EN5_P11_Bepaal_7_3_3_Factor_a_en_b_ahv_Figuur_7_2(double* a, double* b, double* zeta);
// 7.3.3 for a floor of joists with sheathing: (7.5) f1, (7.6) v, (7.7) n40 and the deflection under
// 1 kN. 1 when the floor could be assessed (a mass and a stiffness above 0), else 0 with the
// outputs 0.
int32_t EN5_P11_TrillingenBerekenen_7_3_3(HOUT_ART_7_3_3* vloer);

// A point load of side a on a joist floor: the share that one joist carries, min(1, spacing / a)
// with sheathing (EI_beschot > 0), 1 without.
double KRHOUT_Bepaal_Factor_alpha_r(float a, float hartOpHart, float EIBeschot) noexcept;

// Section-properties module: the three line loads of one direction per span (component cos of
// the angle for direction 1, sin for 2), the characteristic combination per span (EN 1990
// (6.14b), the governing of the variable and the wind load leading) and the final deflection per
// span (EN 1995-1-1 2.2.3, the governing of both leading).
void KRHOUT_BP_GRH_Doorb_Uinst_Belgev_EUROCODE(int32_t richting, const float lengte[3], float hoek,
                                               const float qPerm[3], const float qVer[3], const float qWind[3],
                                               double qG[3], double qQ[3], double qW[3]);
void KRHOUT_BP_GRH_Doorb_Uinst_Comb_EUROCODE(int32_t richting, const float lengte[3], float hoek,
                                             const float qPerm[3], const float qVer[3], float psi0,
                                             const float qWind[3], float psi0Wind, double qKar[3]);
void KRHOUT_BP_GRH_Doorb_Ufin_Comb_EUROCODE(int32_t richting, const float lengte[3], float kdef, float psi0,
                                            float psi2, float psi0Wind, float psi2Wind, const double uG[3],
                                            const double uQ[3], const double uW[3], double uFin[3]);

}  // extern "C"
