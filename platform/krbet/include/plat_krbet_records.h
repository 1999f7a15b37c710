// The concrete library's enumerations and records: the initialisation record, materials, the
// section work record with its surfaces and bars, the bar groups of reinforcement texts and the
// result records of the clause functions.
//
// Units throughout: lengths in mm, areas in mm2, forces in N, moments in Nmm, stresses and
// strengths in N/mm2, densities in kg/m3, times in days unless a name says otherwise.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_addr32.h"
#include "plat_krprf.h"
#include "plat_win32.h"

// ---- enumerations (passed as 32-bit ints, the "enum2" ones as 16-bit) ----------------------

// Code variant (NORM_TYPE, 16-bit).
constexpr int16_t KRBET_NT_GEEN = 0;
constexpr int16_t KRBET_NT_TGB = 1;     // the older Dutch codes
constexpr int16_t KRBET_NT_EC_NL = 2;   // Eurocode with the Dutch annex
constexpr int16_t KRBET_NT_EC_B = 3;    // Eurocode with the Belgian annex
constexpr int16_t KRBET_NT_EC_CEN = 4;  // Eurocode with the recommended values

// NEE_JA, Ok_or_Not_Ok, GOOD_BAD.
constexpr int32_t KRBET_NEE = 0;
constexpr int32_t KRBET_JA = 1;
constexpr int32_t KRBET_NOT_OK = 0;
constexpr int32_t KRBET_OK = 1;
constexpr int32_t KRBET_GOOD = 0;
constexpr int32_t KRBET_BAD = 1;

// Sentinels of a value the library does not give.
constexpr double KRBET_NVT = 9999.0;

// Combinatie: kind of load combination of Table 2.1N.
constexpr int32_t COMB_GEEN = -1;
constexpr int32_t COMB_FUNDAMENTEEL = 0;  // persistent and transient design situations
constexpr int32_t COMB_BUITENGEWOON = 1;  // accidental design situations

// OntwerpSituatie.
constexpr int32_t ONTWERP_BLIJVEND = 0;
constexpr int32_t ONTWERP_TIJDELIJK = 1;
constexpr int32_t ONTWERP_BUITENGEWOON = 2;

// EN2_SPAN_REK_BETON: stress-strain relation of concrete for section design (3.1.5, 3.1.7).
constexpr int32_t SPANREK_NIETLINEAIR = 0;      // 3.1.5, Figure 3.2 (eps_c1, eps_cu1)
constexpr int32_t SPANREK_PARABOOL = 1;         // parabola-rectangle, Figure 3.3 (eps_c2, eps_cu2)
constexpr int32_t SPANREK_BILINEAIR = 2;        // bilinear, Figure 3.4 (eps_c3, eps_cu3)
constexpr int32_t SPANREK_RECHTHOEK = 3;        // rectangular stress block, Figure 3.5 (on eps_cu3)

// toeslag_beton: kind of aggregate. 0 normal-weight; 1 to 6 lightweight aggregate of the density
// classes 1,0 to 2,0 of EN 1992-1-1 Table 11.1.
constexpr int32_t TOESLAG_NORMAAL = 0;
constexpr int32_t TOESLAG_LICHT_1_0 = 1;
constexpr int32_t TOESLAG_LICHT_2_0 = 6;

// EC_CEMENT_KLASSE: cement class of 3.1.2(6).
constexpr int32_t CEMENT_GEEN = 0;
constexpr int32_t CEMENT_S = 1;
constexpr int32_t CEMENT_N = 2;
constexpr int32_t CEMENT_R = 3;

// EN2_RELAXATIE_KLASSE: relaxation class of prestressing steel, 3.3.2(4).
constexpr int32_t RELAXATIE_GEEN = 0;
constexpr int32_t RELAXATIE_KLASSE_1 = 1;  // wire or strand, ordinary relaxation
constexpr int32_t RELAXATIE_KLASSE_2 = 2;  // wire or strand, low relaxation
constexpr int32_t RELAXATIE_KLASSE_3 = 3;  // hot rolled and processed bars

// MIL_milieuklassen: exposure class of EN 1992-1-1 Table 4.1 (0: none).
constexpr int32_t MIL_GEEN = 0;
constexpr int32_t MIL_X0 = 1000;
constexpr int32_t MIL_XC1 = 1001;
constexpr int32_t MIL_XC2 = 1002;
constexpr int32_t MIL_XC3 = 1003;
constexpr int32_t MIL_XC4 = 1004;
constexpr int32_t MIL_XD1 = 1005;
constexpr int32_t MIL_XD2 = 1006;
constexpr int32_t MIL_XD3 = 1007;
constexpr int32_t MIL_XS1 = 1008;
constexpr int32_t MIL_XS2 = 1009;
constexpr int32_t MIL_XS3 = 1010;
constexpr int32_t MIL_XF1 = 1011;
constexpr int32_t MIL_XF2 = 1012;
constexpr int32_t MIL_XF3 = 1013;
constexpr int32_t MIL_XF4 = 1014;
constexpr int32_t MIL_XA1 = 1015;
constexpr int32_t MIL_XA2 = 1016;
constexpr int32_t MIL_XA3 = 1017;

// EN2_struct_classes: structural class S1 to S6 of 4.4.1.2(5).
constexpr int32_t STRUCT_S1 = 1;
constexpr int32_t STRUCT_S6 = 6;

// EN2_staalsoorten / reinforcing-steel numbers: 0 B400A, 1 B400B, 2 B400C, 3 B500A, 4 B500B,
// 5 B500C, 6 B600A, 7 B600B, 8 B600C, 9 the user's own steel. The ductility class of a grade
// number n below 9 is A, B or C for n % 3 = 0, 1, 2 (EN 1992-1-1 Annex C).
constexpr int32_t BETONSTAAL_B400A = 0;
constexpr int32_t BETONSTAAL_B500B = 4;
constexpr int32_t BETONSTAAL_EIGEN = 9;
constexpr int32_t BETONSTAAL_AANTAL = 10;

// type_wapeningstaven: kind of bar, wire or strand.
constexpr int32_t STAAF_GEEN = 0;
constexpr int32_t STAAF_GLAD = 1;          // plain bar
constexpr int32_t STAAF_GERIBD = 2;        // ribbed (or indented) bar
constexpr int32_t STAAF_DRAAD_GLAD = 3;    // plain wire (EN 10138-2)
constexpr int32_t STAAF_DRAAD = 4;         // indented wire; wires by diameter
constexpr int32_t STAAF_STRENG_7 = 5;      // 7-wire strand (EN 10138-3)
constexpr int32_t STAAF_STRENG_3 = 6;      // 3-wire strand (EN 10138-3)

// VBC_staalsoorten: steel kinds of the older Dutch codes; the prestressing steels also under the
// Eurocode variants.
constexpr int32_t VBC_STAAL_GEEN = 0;
constexpr int32_t VBC_STAAL_DRAAD = 14;       // wire of 6 mm and more
constexpr int32_t VBC_STAAL_DRAAD_DUN = 15;   // wire below 6 mm
constexpr int32_t VBC_STAAL_STRENG = 16;      // strand

// PonsKolomvormen and the section shapes of KRBET_Opp and KRBET_Trgh.
constexpr int32_t VORM_RECHTHOEK = 0;
constexpr int32_t VORM_CIRKEL = 1;

// qn_vormtypes (16-bit), as far as the library distinguishes them.
constexpr int16_t QN_VORM_RECHTHOEK = 0;
constexpr int16_t QN_VORM_CIRKEL = 26;

// WAP_ZIJDE: the reinforced face considered; WAP_POS; WAPLAAG_NR and WAPLAAG_12.
constexpr int32_t WAP_ZIJDE_0 = 0;
constexpr int32_t WAP_ZIJDE_1 = 1;

// Materials of a section (kinds of KRBET_MATERIAAL).
constexpr int32_t KRBET_MAT_BETON = 11;
constexpr int32_t KRBET_MAT_BETONSTAAL = 12;

#pragma pack(push, 4)

// ---- initialisation record ----------------------------------------------------------------
// The record that the general services library keeps for library number 2
// (KRLIB_GetNormFnPointer(2)). Fixed 32-bit layout of 288 bytes: hosts store and compare it.
struct STR_BETON_DLL_INFO {
    int32_t Size;  // the record's size as the caller knows it
    Ptr32<HWND__> hWnd;
    int16_t e2NormType;  // the active code variant; KRLIB_GetNormBeton reads it from here
    char profdir[260];   // profile folder
    STR_PRFDBS_ZOEKFILTER ZoekFilter;
    int32_t bUnitTesting;  // 1 while a self-test of the library runs
};
static_assert(sizeof(STR_BETON_DLL_INFO) == 288);
static_assert(offsetof(STR_BETON_DLL_INFO, e2NormType) == 8);
static_assert(offsetof(STR_BETON_DLL_INFO, ZoekFilter) == 272);
static_assert(offsetof(STR_BETON_DLL_INFO, bUnitTesting) == 284);

// ---- materials ----------------------------------------------------------------------------
// A material of a section, made by KRBET_Create_Beton or KRBET_Create_BetonStaal and released
// by KRBET_Delete_Materiaal. It lives only in memory; records refer to it by a handle slot.
struct KRBET_MATERIAAL {
    int32_t eSoort;  // KRBET_MAT_BETON or KRBET_MAT_BETONSTAAL
    int16_t e2NormType;  // code variant at creation
    // concrete
    double fck, fcm, fctm, fctk005, fctk095, Ecm;
    double gamma_c, alpha_cc, alpha_ct, fcd, fctd;
    double eps_c, eps_cu;  // strain at peak stress and ultimate strain of the chosen relation
    int32_t eTypeSpanRek;  // EN2_SPAN_REK_BETON or, for steel, the steel's diagram kind
    int32_t eToeslag;      // toeslag_beton
    int32_t eCement;       // EC_CEMENT_KLASSE
    int32_t eGewapend;     // NEE_JA
    double rho;            // density
    double RH, t0, ts;     // relative humidity (%), age at loading and at start of drying
    double phi;            // creep coefficient for long-term stiffness
    double h;              // section height for the size effects (3.1.8)
    // reinforcing steel
    int32_t eStaalSoort;   // 1-based number of the steel grade (1 B400A .. 10 the user's own)
    double fyk, fyd, Es, eps_uk, eps_ud, gamma_s, k;
    const struct STR_SIGMAEPSDIAGRAM* Diagram;  // a steel's own stress-strain diagram, or null
};
// The handle of a material: a 32-bit slot, as the records hold it.
typedef Ptr32<KRBET_MATERIAAL> KRBET_HMATERIAAL;

// ---- section work record -------------------------------------------------------------------
// A handle slot inside a record packed to 2 bytes: the same 32-bit handle as Ptr32, stored as
// bytes, so that it may sit at any offset.
template <class T>
struct Ptr32Los {
    unsigned char bytes[4];  // no initialiser, so that records holding it stay plain

    uint32_t handle() const {
        return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    }
    T* get() const { return static_cast<T*>(win32::AddressOfSlot(handle())); }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    Ptr32Los& operator=(T* p) {
        const uint32_t h = win32::AddressSlot(p);
        for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(h >> (8 * i));
        return *this;
    }
    Ptr32Los& operator=(const Ptr32<T>& p) { return *this = p.get(); }
    Ptr32Los& operator=(std::nullptr_t) { return *this = static_cast<T*>(nullptr); }
};
static_assert(sizeof(Ptr32Los<int>) == 4 && alignof(Ptr32Los<int>) == 1);

#pragma pack(push, 2)
// One surface of a section (186 bytes): the material, the shape code, the contour (points of the
// contour builder, owned by the caller) and what KRBET_Bepaal_Drsn_Grootheden computes of it.
struct OPPERVLAK {
    Ptr32Los<KRBET_MATERIAAL> Materiaal;  // the concrete of the surface
    int32_t iReserve;
    int16_t e2Vorm;                    // qn_vormtypes of the outline
    int32_t nContour;                  // number of contour points
    Ptr32Los<STR_PRF_CONTOURPUNT> Contour;
    double xmin, xmax, ymin, ymax;     // bounding box (x = point y, y = point z)
    double A;                          // area (clockwise positive)
    double xc, yc;                     // centroid
    double Ixx, Iyy, Ixy;              // second moments about the centroid (Ixx about the x axis)
    double dReserve[11];
};
#pragma pack(pop)
static_assert(sizeof(OPPERVLAK) == 186);
static_assert(offsetof(OPPERVLAK, nContour) == 10 && offsetof(OPPERVLAK, Contour) == 14);

// One longitudinal bar of a section (148 bytes).
struct LANGSWAPENING {
    double x, y;                       // position of the bar centre
    double diam;                       // diameter
    int32_t eZijde;                    // WAP_ZIJDE: the face the bar belongs to
    int32_t eType;                     // type_wapeningstaven
    Ptr32<KRBET_MATERIAAL> Staal;      // the steel of the bar
    double dFactorOppervlak;           // factor on the bar area
    double dFactorSterkte;             // factor on the steel strength
    int32_t bHoekstaaf;                // 1 for a corner bar
    int32_t eVoorspanning;             // NEE_JA: the bar is a tendon
    double dVoorspanning;              // prestress (N/mm2) of a tendon
    int32_t iReserve1;
    double dReserve1, dReserve2;
    int32_t iReserve2;
    double A;                          // bar area, set by KRBET_SetLangsWapItem
    double dReserve[6];
};
static_assert(sizeof(LANGSWAPENING) == 148);

// The section work record (2,440 bytes), allocated by the caller (KRLIB_calloc, tag "BETONDRSN")
// and set up with KRBET_Init_Drsn. The surface and bar arrays are the caller's: the section
// refers to them and the caller releases them; KRBET_Delete_Drsn_Ber releases what the library
// made (the copy of the shear concrete and steel is released by the caller through its slot).
struct BETONDRSN {
    int32_t Versie;           // layout version (1)
    int32_t eElementType;     // kind of member given to KRBET_Init_Drsn or KRBET_Set_Drsn_Oppervlak
    int32_t t_dagen;          // concrete age of the section's properties (28)
    int32_t nOppervlak;
    Ptr32<OPPERVLAK> Oppervlak;
    int32_t nLangsWapening;
    Ptr32<LANGSWAPENING> LangsWapening;
    Ptr32<KRBET_MATERIAAL> MateriaalDwarskrachtBeton;      // the library's own copy
    Ptr32<KRBET_MATERIAAL> MateriaalDwarskrachtBetonStaal; // the library's own copy
    int32_t bGrootheden;      // 1 when KRBET_Bepaal_Drsn_Grootheden succeeded
    double yLangsWapBoven;    // level of the top bars (face 0)
    double yLangsWapOnder;    // level of the bottom bars (face 1)
    // section quantities of the concrete surfaces
    double Ac;                // gross concrete area
    double xc, yc;            // centroid
    double Ixx, Iyy, Ixy;     // second moments about the centroid
    double xmin, xmax, ymin, ymax;
    double h, b;              // height and width of the bounding box
    double As;                // total area of the longitudinal bars
    double dReserve1[16];
    // creep after Annex B.1 (EN2_P11_Bijlage_B1_tbv_3_1_4_h4)
    double t0_corr;           // age at loading corrected for the cement class, (B.9)
    double fcm;               // mean cylinder strength
    double phi_RH, beta_fcm, beta_t0;  // (B.3), (B.4), (B.5)
    double phi_0;             // notional creep coefficient, (B.2)
    double beta_H;            // (B.8)
    double beta_c;            // development of creep in time, (B.7)
    double phi;               // creep coefficient, (B.1)
    // shrinkage after 3.1.4(6) and Annex B.2 (EN2_P11_3_1_4_h6_epscs)
    double eps_cd_0;          // basic drying shrinkage, (B.11)
    double beta_RH;           // (B.12)
    double beta_ds;           // (3.10)
    double k_h;               // Table 3.3
    double eps_cd;            // drying shrinkage, (3.9)
    double eps_ca_oneindig;   // (3.12)
    double beta_as;           // (3.13)
    double eps_ca;            // autogenous shrinkage, (3.11)
    double eps_cs;            // total shrinkage, (3.8)
    double dReserve2[16];
    uint8_t Reserve[1492 - 560];
    uint8_t Profiel[400];     // the caller's profile record of the section's shape
    uint8_t Reserve3[2440 - 1892];
};
#pragma pack(pop)

static_assert(offsetof(BETONDRSN, t0_corr) == 288);
static_assert(offsetof(BETONDRSN, Reserve) == 560);
static_assert(offsetof(BETONDRSN, Profiel) == 1492);
static_assert(sizeof(BETONDRSN) == 2440);

#pragma pack(push, 4)

// ---- result records --------------------------------------------------------------------------
// Result of the slenderness table NB.1 of the Dutch annex (EN2_P11_5_8_5_table_NB1).
struct EN2_NB1_RESULTAAT {
    double As;       // the reinforcement area used
    double alpha_n;  // NEd / (fcd Ac + As fyd)
    double rho;      // As / Ac
    double E_f;      // fictitious modulus of elasticity
    double EId;      // EI = E_f Ic
    int32_t id;      // class key of the table row
};

// Result of the concrete stress limit at transfer of prestress, 5.10.2.2(5) (13 doubles).
struct EN2_5_10_2_2_RESULTAAT {
    double sigma_c;    // occurring concrete stress (filled by the caller)
    double N, M, W;    // the caller's force, moment and section modulus
    double xpos;       // position along the member
    double factor;     // factor on fck(t) that applies: 0.6 or k6
    double k6;         // k6 of the annex
    double fck_t0;     // characteristic strength at transfer
    double Sigma_max;  // limit of the concrete compressive stress
    double UC;         // sigma_c / Sigma_max (filled by the caller)
    double dReserve[3];
};
static_assert(sizeof(EN2_5_10_2_2_RESULTAAT) == 13 * 8);

// ---- reinforcement texts ---------------------------------------------------------------------
// One bar group of a reinforcement text (28 bytes): "3x20 (4B)" gives 3 bars of 20 mm, bundle
// count 4, bundle kind 1; "8-250" over a width of 200 gives 0.8 bars of 8 mm.
struct WAPGROEP {
    double n;          // number of bars (fractional when it comes from a spacing)
    double diam;       // bar diameter
    int32_t nBundel;   // bundle count of the group
    int32_t eBundel;   // bundle kind: 0 none, 1 "B", 2 "BV"
    int32_t iReserve;
};
static_assert(sizeof(WAPGROEP) == 28);

// A reinforcement combination of at most two bar groups (of different diameters, the smaller
// first) and its total bar area.
struct WapComb {
    WAPGROEP Groep[2];
    double As;
    // The bars of this combination less those of another, diameter by diameter (never below 0
    // bars); the groups keep their bundle marks, the area follows the bars left.
    WapComb operator-(const WapComb& deel) const;
};
static_assert(sizeof(WapComb) == 64);

#pragma pack(pop)
