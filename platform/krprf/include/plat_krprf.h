// Stand-in for the profile library: profile kinds, names, dimensions, section values, contours
// and materials. The database (rolled and hollow sections, steel, concrete, timber and masonry
// qualities) is read once per process from resources/data/krprf; section values are computed
// from the geometry.
//
// Units: lengths in mm, areas mm2, second moments mm4, warping constants mm6, unless a unit code
// asks otherwise (KRPRF_ProfDim). Texts are CP1252, names at most 47 characters (MAX_PROFLEN 48).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "plat_mfc.h"
#include "plat_win32.h"

// One point of a profile's shape: kind 1 starts an outer sub-contour, 2 starts an opening,
// 0 continues the current one.
struct STR_PRF_VPUNT {
    int32_t iSoort;
    double y;
    double z;
    double dExtra;  // not read by the contour code
};

// The point list of a shape (KRPRF_GetVProfielVormVanProfiel, freed by KRPRF_FreeVProfielVorm).
struct STR_PRF_VPROFIELVORM {
    int16_t nPunten;
    STR_PRF_VPUNT* pPunten;
    int32_t nContouren;
};

#ifndef MAX_PROFLEN
#define MAX_PROFLEN 48
#endif

// ---- numbers ------------------------------------------------------------------------------
// Profile kind (16-bit). 0: not recognised.
typedef int16_t KRPRF_TYPE;
constexpr KRPRF_TYPE PRF_GEEN = 0;
constexpr KRPRF_TYPE PRF_BALK = 1;  // rectangular beam with its dimensions (BALK b*h)
constexpr KRPRF_TYPE PRF_B_H = 2;  // B*H b*h
constexpr KRPRF_TYPE PRF_INP = 3;
constexpr KRPRF_TYPE PRF_IPE = 4;
constexpr KRPRF_TYPE PRF_UNP = 5;
constexpr KRPRF_TYPE PRF_HEA = 6;
constexpr KRPRF_TYPE PRF_HEB = 7;
constexpr KRPRF_TYPE PRF_HEM = 8;
constexpr KRPRF_TYPE PRF_T = 9;  // T b/h/t
constexpr KRPRF_TYPE PRF_HOEK = 10;  // angle H h/b/t
constexpr KRPRF_TYPE PRF_BUIS = 11;  // circular hollow section B D/t
constexpr KRPRF_TYPE PRF_KOKER = 12;  // rectangular hollow section K h/b/t
constexpr KRPRF_TYPE PRF_H_B = 13;  // H*B h*b
constexpr KRPRF_TYPE PRF_ROND = 14;  // solid round bar ROND d
constexpr KRPRF_TYPE PRF_STRIP = 15;  // flat STRIP b*h
constexpr KRPRF_TYPE PRF_HD = 17;
constexpr KRPRF_TYPE PRF_IFB = 18;
constexpr KRPRF_TYPE PRF_SFB = 19;
constexpr KRPRF_TYPE PRF_THQ = 20;
constexpr KRPRF_TYPE PRF_INTLIG = 21;  // integrated beam of no named family
constexpr KRPRF_TYPE PRF_RAAT_IPE = 22;
constexpr KRPRF_TYPE PRF_RAAT_HEA = 23;
constexpr KRPRF_TYPE PRF_RAAT_HEB = 24;
constexpr KRPRF_TYPE PRF_RAAT_HEM = 25;
constexpr KRPRF_TYPE PRF_UAP = 26;
constexpr KRPRF_TYPE PRF_UPE = 27;
constexpr KRPRF_TYPE PRF_IPEA = 28;
constexpr KRPRF_TYPE PRF_IPEO = 29;
constexpr KRPRF_TYPE PRF_IPEV = 30;
constexpr KRPRF_TYPE PRF_IPE750 = 31;
constexpr KRPRF_TYPE PRF_HEAA = 32;
constexpr KRPRF_TYPE PRF_IPET = 33;
constexpr KRPRF_TYPE PRF_HEAT = 34;
constexpr KRPRF_TYPE PRF_HEBT = 35;
constexpr KRPRF_TYPE PRF_HEMT = 36;
constexpr KRPRF_TYPE PRF_HP = 37;
constexpr KRPRF_TYPE PRF_HL = 38;
constexpr KRPRF_TYPE PRF_HEC = 39;
constexpr KRPRF_TYPE PRF_CC_K = 40;  // concrete-filled box, the character code of '('
constexpr KRPRF_TYPE PRF_CC_B = 41;  // concrete-filled tube, the character code of ')'
constexpr KRPRF_TYPE PRF_UB = 44;
constexpr KRPRF_TYPE PRF_UC = 45;
constexpr KRPRF_TYPE PRF_2U = 46;  // two channels
constexpr KRPRF_TYPE PRF_2L = 47;  // two angles
constexpr KRPRF_TYPE PRF_NI = 48;  // several I-sections
constexpr KRPRF_TYPE PRF_NI_PLAAT = 49;  // I-sections with plates
constexpr KRPRF_TYPE PRF_KP_DIVIDARED = 50;
constexpr KRPRF_TYPE PRF_HLZ = 51;
constexpr KRPRF_TYPE PRF_DELTABEAM = 52;
// Floor elements computed from the name: a hollow-core slab "KPL h/b/n/d" (n channels of diameter
// d at mid-height, evenly spaced across b), a wide-slab floor plank "BPL h/b" and a solid slab
// "MPL h/b"; concrete, dimensions in mm.
constexpr KRPRF_TYPE PRF_KANAALPLAAT = 97;
constexpr KRPRF_TYPE PRF_BREEDPLAAT = 98;
constexpr KRPRF_TYPE PRF_MASSIEVE_PLAAT = 99;
constexpr KRPRF_TYPE PRF_DAMWAND_EERSTE = 101;  // sheet piles 101 to 150
constexpr KRPRF_TYPE PRF_DAMWAND_LAATSTE = 150;
constexpr KRPRF_TYPE PRF_DAKPLAAT = 151;  // roof sheet

// Material kind of a profile or a quality (16-bit).
typedef int16_t KRMAT_TYPE;
constexpr KRMAT_TYPE MAT_GEEN = 0;
constexpr KRMAT_TYPE MAT_STAAL = 1;
constexpr KRMAT_TYPE MAT_BETON = 2;
constexpr KRMAT_TYPE MAT_HOUT = 3;
constexpr KRMAT_TYPE MAT_ALUMINIUM = 4;
constexpr KRMAT_TYPE MAT_DAMWANDSTAAL = 5;
constexpr KRMAT_TYPE MAT_DAKPLAAT = 6;
constexpr KRMAT_TYPE MAT_LICHTBETON = 11;
constexpr KRMAT_TYPE MAT_STAALBETON = 12;
constexpr KRMAT_TYPE MAT_RVS = 13;
constexpr KRMAT_TYPE MAT_METSELSTEEN = 14;
constexpr KRMAT_TYPE MAT_MORTEL = 15;
constexpr KRMAT_TYPE MAT_STAAL_KOUDGEVORMD = 16;  // served with the steel qualities
constexpr KRMAT_TYPE MAT_STIJF = 17;

// Status of the library's operations: 0 success.
typedef int32_t KRPRF_STATUS;
constexpr KRPRF_STATUS KRPRF_OK = 0;
constexpr KRPRF_STATUS KRPRF_DB_NIET_OPEN = 1;
constexpr KRPRF_STATUS KRPRF_DB_FOUT = 2;  // the database files cannot be read
constexpr KRPRF_STATUS KRPRF_SCHRIJFFOUT = 3;  // the user database cannot be written
constexpr KRPRF_STATUS KRPRF_ONGELDIG = 4;  // invalid argument (unknown database, buffer too small)
constexpr KRPRF_STATUS KRPRF_ONBEKEND = 600;  // unknown profile or quality
constexpr KRPRF_STATUS KRPRF_DIVIDARED_ONBEKEND = 615;

// Databases: 1 the package's, 2 the user's, 3 both (the package's first).
constexpr int32_t KRPRF_DBS_PAKKET = 1;
constexpr int32_t KRPRF_DBS_GEBRUIKER = 2;
constexpr int32_t KRPRF_DBS_BEIDE = 3;

// Unit codes of the profile values (KRPRF_ProfDim, KRPRF_GetProfWaarden): 1, 2 and 4 give
// millimetres (2 as the Dividared calculation reports them, 4 as the steel checks take them),
// 3 metres. 0 keeps the values as they are.
constexpr int32_t KRPRF_DIM_MM = 1;
constexpr int32_t KRPRF_DIM_MM_2 = 2;
constexpr int32_t KRPRF_DIM_M = 3;
constexpr int32_t KRPRF_DIM_MM_STAAL = 4;

// Direction of a profile (ROTATIE_AS): 0 strong axis, 1 weak axis, 2 and 3 the same turned half
// a turn. In a name: a trailing "Z" or "(90)" for 1, "(180)" for 2, "(270)" for 3.
constexpr int32_t KRPRF_RICHTING_Y = 0;
constexpr int32_t KRPRF_RICHTING_Z = 1;
constexpr int32_t KRPRF_RICHTING_Y180 = 2;
constexpr int32_t KRPRF_RICHTING_Z270 = 3;

// Production method of tubes and boxes (PRODMETH_BUISKOKER): 0 not a hollow section,
// 1 hot-finished ("HF", the default), 2 cold-formed ("CF").
constexpr int32_t KRPRF_PRODMETH_ONBEKEND = 0;
constexpr int32_t KRPRF_PRODMETH_WARM = 1;
constexpr int32_t KRPRF_PRODMETH_KOUD = 2;
// Production method of a steel profile (STLPRODMETH): -1 none, 0 welded or built up,
// 1 hot-rolled or hot-finished, 2 cold-formed.
constexpr int32_t KRPRF_STL_GEEN = -1;
constexpr int32_t KRPRF_STL_GELAST = 0;
constexpr int32_t KRPRF_STL_WARM = 1;
constexpr int32_t KRPRF_STL_KOUD = 2;
// Rolled or welded (GEWALST_OF_GELAST).
constexpr int32_t KRPRF_GEWALST = 1;
constexpr int32_t KRPRF_GELAST = 2;
// Shape of a sheet pile (DMW_PROFVORM) and its process (PRODUCTIE_PROCEDE).
constexpr int32_t KRPRF_DMW_OMEGA = 1;
constexpr int32_t KRPRF_DMW_Z = 2;
constexpr int32_t KRPRF_DMW_VLAK = 3;
constexpr int32_t KRPRF_DMW_U = 4;
constexpr int32_t KRPRF_DMW_TRAPEZIUM = 5;
constexpr int32_t KRPRF_DMW_KANAAL = 6;
constexpr int32_t KRPRF_PROCEDE_WARMGEWALST = 1;
constexpr int32_t KRPRF_PROCEDE_KOUDGEVORMD = 2;
// Symmetry of an integrated beam's bottom plate (PROFIELSYMMETRIE) and its name error
// (ERR_GEINTEGREERD_PROFIEL).
constexpr int32_t KRPRF_SYMMETRISCH = 0;
constexpr int32_t KRPRF_RECHTS_GROTER = 1;
constexpr int32_t KRPRF_LINKS_GROTER = 2;
constexpr int32_t KRPRF_ERR_GEINT_OK = 0;
constexpr int32_t KRPRF_ERR_GEINT_FOUT = 1;

// Formulas of the torsion constant of an I-section (KRPRF_IT_FORMULE).
constexpr int32_t KRPRF_IT_DUNWANDIG = 0;  // plates b t^3/3 with the end corrections, no fillets
constexpr int32_t KRPRF_IT_ELDARWISH = 1;  // with the fillet term 2 alpha D^4 of El Darwish and Johnston
constexpr int32_t KRPRF_IT_GEWALST = 2;  // rolled sections: alpha = (tw/tf)(0.145 + 0.1 r/tf); the database uses it
constexpr int32_t KRPRF_IT_FOPPL = 3;  // 1.3/3 sum b t^3

// Properties of a profile kind (ISPRF_KENMERK) for KRPRF_IsProfKenmerk; the answer is 1 or 0,
// except for KRPRF_KENMERK_GROEP, which gives the group code (KRPRF_GROEP_*).
constexpr int32_t KRPRF_KENMERK_I_VORMIG = 1;
constexpr int32_t KRPRF_KENMERK_DUBBELSYMMETRISCH = 2;
constexpr int32_t KRPRF_KENMERK_SYMMETRISCH = 3;  // symmetric about at least one axis
constexpr int32_t KRPRF_KENMERK_U_VORMIG = 4;
constexpr int32_t KRPRF_KENMERK_RAAT = 5;
constexpr int32_t KRPRF_KENMERK_KOKER = 6;
constexpr int32_t KRPRF_KENMERK_PRISMATISCH = 7;
constexpr int32_t KRPRF_KENMERK_GEINTEGREERD = 8;
constexpr int32_t KRPRF_KENMERK_GROEP = 9;
constexpr int32_t KRPRF_KENMERK_T_VORMIG = 10;
constexpr int32_t KRPRF_KENMERK_L_VORMIG = 11;
constexpr int32_t KRPRF_KENMERK_ROND = 12;
constexpr int32_t KRPRF_KENMERK_RONDE_BUIS = 13;
constexpr int32_t KRPRF_KENMERK_STAALBETON = 14;
constexpr int32_t KRPRF_KENMERK_SAMENGESTELD = 15;
constexpr int32_t KRPRF_KENMERK_DAMWAND = 16;
constexpr int32_t KRPRF_KENMERK_DAKPLAAT = 17;
constexpr int32_t KRPRF_KENMERK_BALK = 18;
constexpr int32_t KRPRF_KENMERK_PER_METER = 19;
constexpr int32_t KRPRF_KENMERK_STAALTOETS = 20;  // allowed in the steel checks
constexpr int32_t KRPRF_KENMERK_KIPGEVOELIG = 21;  // sensitive to lateral-torsional buckling
constexpr int32_t KRPRF_KENMERK_KIP_BEREKEND = 22;  // lateral-torsional buckling is computed
constexpr int32_t KRPRF_KENMERK_KNIK = 23;  // member buckling allowed
constexpr int32_t KRPRF_KENMERK_INTERACTIE = 24;  // buckling interaction allowed
constexpr int32_t KRPRF_KENMERK_DWARSKRACHT = 25;  // shear check allowed
constexpr int32_t KRPRF_KENMERK_WRINGING = 26;  // torsion check allowed
constexpr int32_t KRPRF_KENMERK_WRINGMODULI_EL = 27;  // elastic torsion moduli meaningful
constexpr int32_t KRPRF_KENMERK_WRINGMODULI_PL = 28;  // plastic torsion moduli meaningful
constexpr int32_t KRPRF_KENMERK_BUIGTORSIEKNIK = 29;  // flexural-torsional buckling applies
constexpr int32_t KRPRF_KENMERK_BUIGTORSIEKNIK_TOETS = 30;
constexpr int32_t KRPRF_KENMERK_TORSIEKNIK = 31;  // torsional buckling applies
constexpr int32_t KRPRF_KENMERK_TORSIEKNIK_TOETS = 32;
// Group codes (answer to KRPRF_KENMERK_GROEP). 0: none (sheet piles, roof sheets, unknown).
constexpr int16_t KRPRF_GROEP_GEEN = 0;
constexpr int16_t KRPRF_GROEP_I = 9;  // the kinds with characteristic 9: rolled and welded I-sections
constexpr int16_t KRPRF_GROEP_BALK = 2;
constexpr int16_t KRPRF_GROEP_U = 5;
constexpr int16_t KRPRF_GROEP_L = 10;
constexpr int16_t KRPRF_GROEP_KOKER = 12;
constexpr int16_t KRPRF_GROEP_ROND = 14;
constexpr int16_t KRPRF_GROEP_BUIS = 15;
constexpr int16_t KRPRF_GROEP_STRIP = 16;
constexpr int16_t KRPRF_GROEP_GEINTEGREERD = 18;
constexpr int16_t KRPRF_GROEP_T = 20;  // T-like shapes, classified like angles, buckling curve c
constexpr int16_t KRPRF_GROEP_RAAT = 22;
constexpr int16_t KRPRF_GROEP_STAALBETON = 33;
constexpr int16_t KRPRF_GROEP_SAMENGESTELD = 46;

#pragma pack(push, 4)

// The profile values of one profile (PROFGEG); 296 bytes.
struct STR_PROFIELWAARDEN {
    char naam[48];
    int32_t db;              // 1 package database, 2 user database, 0 computed from the name
    float h, b, d, tw, tf, r, r1, r2;  // d: tube diameter; r1, r2: inner and outer corner radius
    float a;                 // area
    float excy, Iy, isy, Wy, Sy, ssy;  // excy: centroid from the bottom; Sy: first moment of half the section
    float excz, Iz, isz, Wz, Sz, ssz;  // excz: centroid from the left; ssy, ssz: I/S
    float exc_n, I_n, is_n, W_n;       // principal axis n (the larger)
    float exc_p, I_p, is_p;            // principal axis psi (the smaller)
    float hoek;              // angle of the principal axes [degrees]
    float A_verf;            // paint area per length (outer perimeter)
    float It, Wt;            // torsion constant and torsion modulus
    float nvt;
    int32_t mts;             // material kind (KRMAT_TYPE)
    uint16_t tstype;         // profile kind (KRPRF_TYPE)
    uint8_t richting;        // 'Z' when turned to the weak axis, else 'Y'
    int32_t record;          // record number in its database, -1 when computed
    float bo1, bo2, to, ao;  // integrated beams: top plate left, right, thickness, weld throat
    float bu1, bu2, tu, au;  // bottom plate left, right (from the centre line), thickness, weld
    float bpr;               // width of the standard profile in a built-up beam
    float a_Tstuk, hs_Tstuk, sn_Tstuk;  // castellated beams
    float yz, zz, yh, zh;    // centroid and area-halving lines (from the left and the bottom)
    float Wyp, Wzp;          // plastic section moduli
    float Cyz;               // product moment of area about the centroid
    float a_gemiddeld;       // mean area for self-weight
    float SG_mean;           // specific weight that goes with a_gemiddeld [kN/m3]
    char szEenheidLengte[10];
    float Iwa;               // warping constant
};
typedef STR_PROFIELWAARDEN PROFGEG;
static_assert(sizeof(STR_PROFIELWAARDEN) == 296, "profile values keep their 296-byte layout");
static_assert(offsetof(STR_PROFIELWAARDEN, h) == 52 && offsetof(STR_PROFIELWAARDEN, a) == 84);
static_assert(offsetof(STR_PROFIELWAARDEN, Iy) == 92 && offsetof(STR_PROFIELWAARDEN, Wz) == 124);
static_assert(offsetof(STR_PROFIELWAARDEN, A_verf) == 168 && offsetof(STR_PROFIELWAARDEN, It) == 172);
static_assert(offsetof(STR_PROFIELWAARDEN, Wyp) == 260 && offsetof(STR_PROFIELWAARDEN, a_gemiddeld) == 272);
static_assert(offsetof(STR_PROFIELWAARDEN, szEenheidLengte) == 280);

// Dividared data (248 bytes).
struct STRUCTPROFIELEXTRA_KP_DIVIDARED {
    double dh_vloer;  // floor height: web height + top-plate thickness
    double dtw;       // web thickness (both legs together)
    double dbo, dto;  // top plate width and thickness
    double dbu, dtu;  // bottom plate width and thickness
    double dar;       // distance of the outer face of a web leg from the edge of the top plate
    double dz;        // outer width over the web legs
    double dBreedteSlobgatFlens, dLengteSlobgatFlens, dHohSlobgatFlens;
    double dBreedteSlobgatLijf, dLengteSlobgatLijf, dHohSlobgatLijf;
    double dPositieCentrumSlobgatLijfVanafOnderplaat;
    double dLasdikteLijfBoven, dLasdikteLijfOnder;
    double dLasdikteSchotBoven, dLasdikteSchotOnder, dLasdikteSchotZijkant;
    double dhw;                             // web height dh_vloer - dto
    int32_t eDoorsnedeMetSchotGewenst;      // a stiffener "+h*t" in the name
    double dHoogteSchot, dDikteSchot;
    int32_t eDoorsnedeMetGatBovenBerekend;  // values computed through the slotted holes
    int32_t eAnkerrails;                    // 0 to 2
    int32_t eWapeningstaven;                // 0 to 2
    int32_t eVersterking;                   // reinforcement "a=" in the name
    float fBetonStaalDiameters[10];
    int32_t nBetonStaalDiameters;
};
static_assert(sizeof(STRUCTPROFIELEXTRA_KP_DIVIDARED) == 248);

// Deltabeam data (104 bytes). A new record is zero with FyStaal 355 and FckBeton 25.
struct STRUCTPROFIELEXTRA_DELTABEAM {
    double B;      // width of the bottom plate
    double b1;     // protruding width of the bottom plate, one side
    double b2;     // top plate width
    double h;      // height without the bottom plate (the floor height)
    double tb, tw, tt;  // bottom plate, web and top plate thickness
    double EI;     // bending stiffness [MN m2]
    double MRd_u, MRd_o;  // moment capacity bottom and top [kNm]
    double VRd;    // shear capacity [kN]
    double FyStaal;   // steel grade of the profile [N/mm2]
    double FckBeton;  // concrete grade of the adjoining floor [N/mm2]
    STRUCTPROFIELEXTRA_DELTABEAM()
        : B(0), b1(0), b2(0), h(0), tb(0), tw(0), tt(0), EI(0), MRd_u(0), MRd_o(0), VRd(0), FyStaal(355.0),
          FckBeton(25.0) {}
};
static_assert(sizeof(STRUCTPROFIELEXTRA_DELTABEAM) == 104);

// Extra data of a profile, exchanged with the library (392 bytes).
struct STRUCTPROFIELEXTRA {
    int16_t m_e2ProfielVormType;  // -1 not applicable; 0 to 99 a concrete contour shape
    int16_t m_e2Vulling;
    double m_Bre1, m_Hoo1, m_Bre2, m_Hoo2;  // openings 1 and 2
    int32_t m_eSGP_100_prc_verbonden;
    STRUCTPROFIELEXTRA_KP_DIVIDARED KP_Dividared;
    STRUCTPROFIELEXTRA_DELTABEAM DeltaBeam;
};
static_assert(sizeof(STRUCTPROFIELEXTRA) == 392);

// Search filter of the material qualities.
struct STR_PRFDBS_ZOEKFILTER {
    int32_t eMinVersieMDB;             // -1: no lower limit
    int32_t eMaxVersieMDB;             // -1: no upper limit
    int32_t bOudeECGLKwaliteitenOok;   // also the older glued-laminated qualities
};

// One element of a quality list (64 bytes).
struct STRUCTMATERIAALLIJST {
    uint16_t m_e2MatSoort;
    char m_MateriaalSoort[24];
    char m_Norm[16];
    char m_Kwaliteit[16];
    int32_t db;
};
static_assert(sizeof(STRUCTMATERIAALLIJST) == 64 && offsetof(STRUCTMATERIAALLIJST, db) == 60);

// A quality as the material cache holds it (68 bytes).
struct MatKwaliteit {
    uint16_t eMatSoort;
    int16_t reserve;
    int32_t bStandaard;
    char szNaam[16];
    float fSterkte;        // fy, fck, fm,k or fb [N/mm2]
    float fEMechanica;     // modulus for the mechanical calculation [N/mm2]
    float fTreksterkte;    // fu, fctm, ft,0,k [N/mm2]
    float fSoortelijkGewicht;  // [kN/m3]
    float fPoisson;
    float fAlpha;          // thermal expansion [1/K]
    float fE2;             // modulus for deformations [N/mm2]
    uint32_t reserve2;
    float fGModulus;       // [N/mm2]
    uint32_t eProductieMethode;
    uint32_t iKlasse;      // order number within its kind
};
static_assert(sizeof(MatKwaliteit) == 68 && offsetof(MatKwaliteit, fSterkte) == 24 &&
              offsetof(MatKwaliteit, fGModulus) == 56 && offsetof(MatKwaliteit, iKlasse) == 64);

// Values of one quality. m_dWaarde holds the kind's own values, indexed below.
struct STRUCTMATERIAAL {
    uint16_t m_e2MatSoort;
    char m_MateriaalSoort[24];
    char m_Norm[16];
    char m_Kwaliteit[16];
    int32_t m_bStandaard;
    double m_RekenwaardeVloeispanning;  // characteristic strength: fy, fck, fm,k, fb, fm [N/mm2]
    double m_Treksterkte;               // fu, fctm, ft,0,k [N/mm2]
    double m_ElasticiteitsModulusMechanica;  // E, Ecm, E0,mean [N/mm2]
    double m_ElasticiteitsModulus2;          // E for deformations: E, Ecm, E0,05 [N/mm2]
    double m_GModulus;
    double m_PoissonFactor;
    double m_UitzettingcoefficientAlpha;
    double m_SoortelijkGewicht;         // [kN/m3]
    double m_Massadichtheid;            // [kg/m3]
    int32_t m_eProductieMethode;
    int32_t m_iKlasse;
    double m_dWaarde[16];
};
// Own values of concrete (EN 1992-1-1 Table 3.1; strains in per mille).
enum {
    KRPRF_BETON_FCK = 0, KRPRF_BETON_FCK_CUBE, KRPRF_BETON_FCM, KRPRF_BETON_FCTM, KRPRF_BETON_FCTK005,
    KRPRF_BETON_FCTK095, KRPRF_BETON_ECM, KRPRF_BETON_EPS_C1, KRPRF_BETON_EPS_CU1, KRPRF_BETON_EPS_C2,
    KRPRF_BETON_EPS_CU2, KRPRF_BETON_N, KRPRF_BETON_EPS_C3, KRPRF_BETON_EPS_CU3
};
// Own values of timber (EN 338, EN 14080; moduli in N/mm2, densities in kg/m3).
enum {
    KRPRF_HOUT_FMK = 0, KRPRF_HOUT_FT0K, KRPRF_HOUT_FT90K, KRPRF_HOUT_FC0K, KRPRF_HOUT_FC90K, KRPRF_HOUT_FVK,
    KRPRF_HOUT_E0MEAN, KRPRF_HOUT_E005, KRPRF_HOUT_E90MEAN, KRPRF_HOUT_GMEAN, KRPRF_HOUT_RHOK, KRPRF_HOUT_RHOMEAN
};
// Own values of steel: fy and fu for t <= 40 mm (the thickness rules live in the steel checks).
enum { KRPRF_STAAL_FY = 0, KRPRF_STAAL_FU };
// Own values of masonry units and mortars.
enum { KRPRF_METSEL_FB = 0, KRPRF_METSEL_FM, KRPRF_METSEL_GROEP };

// Selection of KRPRF_GetMateriaalVanKwaliteit.
struct STR_PRF_MATSELECTIE {
    int32_t eZoekWijze;  // 1: by characteristic strength
    double dDikteMin, dDikteMax;
    double dSterkteMin, dSterkteMax;
};

// The values of one profile as the frame and weight code take them (KRPRF_GetProfielData).
struct STRUCTPROFIEL {
    char m_szNaam[48];
    int16_t m_e2Type;     // KRPRF_TYPE
    char m_richt;         // 'Z' turned to the weak axis, else 'Y'
    char m_reserve;
    int32_t m_iDb;        // 1 package, 2 user, 0 computed from the name
    double m_h, m_b, m_tw, m_tf, m_r, m_r1, m_r2;
    double m_A, m_A_gem;
    double m_I_y, m_I_z, m_I_t, m_I_w;
    double m_W_y, m_W_z, m_Wpl_y, m_Wpl_z;
    double m_i_y, m_i_z;
    double m_y_z, m_z_z;  // centroid from the left and from the bottom
    double m_Av_y, m_Av_z;  // shear areas (EN 1993-1-1 6.2.6(3))
    double m_A_verf;
    double m_G;           // mass per length [kg/m] from the mean area
    double m_GH;          // mass per length [kg/m] from the gross area
};

// The kind data of a profile of the database (KRPRF_GetProfielTypeData).
struct STRUCTPROFIELTYPE {
    int16_t m_e2ProfielType;     // KRPRF_TYPE
    int16_t m_e2MatSoort;        // KRMAT_TYPE of the kind; 0 when the kind has no own material
    char m_ProfielTypeNaam[24];  // the name prefix of the kind ("IPE", "K")
    char m_ProfielVorm[24];      // the shape family ("I", "U", "KOKER", "BALK")
    int32_t m_Procede;           // production method of a hollow section (KRPRF_PRODMETH_*), else 0
    int32_t m_Gewalst;           // KRPRF_GEWALST or KRPRF_GELAST
    int32_t db;                  // 1 package database, 2 user database, 0 computed from the name
};

// List elements (freed with KRPRF_FreeData).
struct STRUCTPROFIELLIJST {
    char m_szNaam[48];
    int16_t m_e2Type;
    int16_t m_e2Db;
    float m_h, m_b;
};
struct STRUCTPROFIELTYPELIJST {
    int16_t m_e2Type;
    char m_szTypeNaam[32];
    int32_t m_nProfielen;
};

// A built-up profile resolved from its name ("2xUNP400", "2xHea300+2x100x10").
struct SAMENGESTELD_PROFIEL_DATA {
    int16_t e2SamenType;   // 46 to 49
    int16_t nDeel1;        // number of profiles
    char szDeel1[48];      // profile name of one of them
    int16_t e2TypeDeel1;
    STRUCTPROFIELEXTRA Extra1;
    int16_t nDeel2;        // number of plates
    double dBreedteDeel2, dDikteDeel2;
    char szDeel2[48];
    int16_t e2TypeDeel2;
    STRUCTPROFIELEXTRA Extra2;
};


#pragma pack(pop)

// One contour point and one surface, in the layout of the contour code's records (memory-only,
// naturally aligned), so that the contour code can take what KRPRF_VullenContour fills.
struct STR_PRF_CONTOURPUNT {
    double y;
    double z;
    int32_t eType;  // 0 the arriving edge belongs to the outline, 1 it connects two sub-contours
};
struct STR_PRF_OPPERV {
    int32_t n_Contour;
    STR_PRF_CONTOURPUNT* Contour;  // allocated with KRLIB_calloc under "Contour"
    int32_t direction;
    double n;
    double nTrekDrukOpp;
    int32_t VlakTypeBrand;
    double A, Iy, Iz;
};
static_assert(sizeof(STR_PRF_CONTOURPUNT) == 24 && sizeof(STR_PRF_OPPERV) == 72);

extern "C" {

// ---- database, release, start and exit ----------------------------------------------------
// Opens the package's and the user's database. The folders may hold "%APPDATA%\" and
// "%PROGRAMFILES%\"; the user's general record is kept in USPROFIEL.ini in its folder.
// A lookup before any open opens with the shipped data and no user folder.
KRPRF_STATUS KRPRF_Opendb(const char* bibdir, const char* bibdir_user, int32_t eQnfFamilie);
KRPRF_STATUS KRPRF_Closedb();
bool KRPRF_IsOpendb();
int32_t KRPRF_IsMDBmetDividared();
int32_t KRPRF_IsMDBmetDeltaBeam();
// General record: the version of database eDBS (1 or 2).
KRPRF_STATUS KRPRF_GetAlgemeen(int32_t eDBS, int32_t* eMdbVersion);
KRPRF_STATUS KRPRF_SetAlgemeen(int32_t eDBS, int32_t eMdbVersion);
// Drops the buffer of computed profile values.
void KRPRF_KillProfielDataBuffer();
// With the report status on, an unknown profile name is reported in a message box.
void KRPRF_SetReportStatus(BOOL bReportStatus);
bool KRPRF_GetReportStatus();
double Rel_Info_KRPRF() noexcept;
int32_t KRPRF_MSVS_CheckVersie() noexcept;
void Init_of_Exit_KRPRF(const char* szApp, BOOL bInit);
void KRPRF_SetBcgStyle(int32_t eStijl);

// ---- kinds and names ----------------------------------------------------------------------
// The kind of a profile in the open databases, or of a name with its own dimensions (BALK,
// B*H, H*B, STRIP, ROND, B, K, H, T, I=, IFB, SFB, THQ, RAAT-, CC-, 2x..., Dividared); 0 when
// unknown or when the database is closed.
KRPRF_TYPE KRPRF_GetType(const char* szProfiel, const STRUCTPROFIELEXTRA* extra);
// The kind from the form of a name or from a kind text ("IPE", "Hoekstaal", "Arbed AZ").
KRPRF_TYPE KRPRF_BepaalProfielTypeUitNaam(const char* szProfNaam);
// The kind number from a profile name.
KRPRF_TYPE KRPRF_nrProfVanNaam(const char* profnm);
// The kind of a kind text of the database ("KOKER HF", "Ronde Buis", "RAAT IPE").
KRPRF_TYPE KRPRF_GetProfielTypeFromProfTypeNaam(const char* szProfTypeNaam);
// Translates a kind text in the buffer in place into the kind's text of the current language.
void KRPRF_VertaalProfielTypeNaam(KRPRF_TYPE ePrfType, char* szProfTypeNaam, int32_t dimProfType);
// Normalises a name in place: blanks, letter case of the series, "HE300A" -> "HEA300",
// "K100*100*10" and "K100x100x10" -> "K100/100/10". A direction mark stays.
KRPRF_STATUS KRPRF_ProfielNormalize(char* szProfiel, int32_t dimProfiel, STRUCTPROFIELEXTRA* extra);
// "HE400A" -> "HEA400" in place (the buffer holds MAX_PROFLEN characters).
void KRPRF_I_Vorm(char* szProfiel);
// Directions (see KRPRF_RICHTING_*).
int32_t KRPRF_BepaalProfielRichtingUitProfielnaam(const char* szProfiel);
// eRichtingInNaamZetten 0: takes the direction out of the name into *eRich; 1: puts *eRich
// into the name as the letter "Z".
void KRPRF_Strip_Rich(char* szProfiel, int32_t* eRich, int32_t eRichtingInNaamZetten);
// Replaces the direction mark of the name by the one of eRich ("(90)", "(180)", "(270)") when the
// kind can be turned; kinds that cannot keep no mark.
void KRPRF_AddRichtingLetter(char* szProfiel, int32_t dimProfiel, int32_t eRich, KRPRF_TYPE ePrfType);
void KRPRF_ZetProfielRichtingInProfielnaam(char* szProfiel, int32_t dimProfiel, int32_t eRich, KRPRF_TYPE ePrfType);
void KRPRF_VerwijderRichtingUitNaam(char* szProfiel);
// The direction that goes with a name for a calculating package (QNF_CODES): a flat whose first
// number is the larger lies on its weak axis, except in package 3.
int32_t KRPRF_GetRichtingUitNaam(const char* szProfiel, int32_t eRekenModule);
bool KRPRF_IsLetterZToegestaan(KRPRF_TYPE ePrfType);
// The numbers of a name in order; returns how many (at most max).
int32_t KRPRF_ProfielNaam2Getallen(const char* szProfiel, double* getallen, int32_t max);
// The kind text in front of the numbers of a box ("K", "KOKER", "CC-K") or tube name.
void KRPRF_GetKokerTypePrefix(const char* szProfiel, char* szPrefix, int32_t dimPrefix);
void KRPRF_GetBuisTypePrefix(const char* szProfiel, char* szPrefix, int32_t dimPrefix) noexcept;
// Name builders; numbers with at most n_digits decimals, without trailing zeros.
KRPRF_STATUS KRPRF_MakeProfName1(char* szProfiel, int32_t dimProfiel, const char* szType, float v1, int32_t n_digits);
KRPRF_STATUS KRPRF_MakeProfName2(char* szProfiel, int32_t dimProfiel, const char* szType, float v1,
                                 const char* szSeparator, float v2, int32_t n_digits);
KRPRF_STATUS KRPRF_MakeProfName3(char* szProfiel, int32_t dimProfiel, const char* szType, float v1, float v2, float v3,
                                 int32_t n_digits);
KRPRF_STATUS KRPRF_MakeProfNameBuis(char* szProfiel, int32_t dimProfiel, const char* strProfielTypeNaam, double d,
                                    double t, int32_t n_digits, int32_t eProductieMethode);
KRPRF_STATUS KRPRF_MakeProfNameKoker(char* szProfiel, int32_t dimProfiel, const char* strProfielTypeNaam, double h,
                                     double b, double t, int32_t n_digits, int32_t eProductieMethode);
KRPRF_STATUS KRPRF_MakeProfNameKoker5(char* szProfiel, int32_t dimProfiel, const char* strProfielTypeNaam, double h,
                                      double b, double t, double r1, double r2, int32_t n_digits,
                                      int32_t eProductieMethode);
KRPRF_STATUS KRPRF_MakeProfNameRaat(char* szProfiel, int32_t dimProfiel, KRPRF_TYPE ePrfType, double h, double a_Tstuk,
                                    double hs_Tstuk, double sn_Tstuk);
// "I=h/b/tw/tf/r" of a tapered I-section at the place lengtefactor (0 start, 1 end).
KRPRF_STATUS KRPRF_MakeProfNameVerlI(char* szProfnaam, int32_t dim_ProfNaam, double hi, double hj, double bi, double bj,
                                     double lengtefactor, double tw, double tf, double r, double verm_factor);
KRPRF_STATUS KRPRF_MakeProfNameVerlopendI(char* szProfNaam, int32_t dim_ProfNaam, double h, double b, double tw,
                                          double tf, double r, double verm_factor);
// bExacteDecimalen 1: n_digits decimals; 0: n_digits + 1 significant digits (never fewer than
// the digits before the point). Trailing zeros are removed.
KRPRF_STATUS KRPRF_ConvertDoubleToText(char* szString, int32_t lenstring, double waarde, int32_t n_digits,
                                       double bExacteDecimalen);
bool KRPRF_IsGelastIvormigProfiel(const char* szProfNaam);
bool KRPRF_IsSamenGesteldProf(const char* omschrijving);
bool KRPRF_GetSamenGesteldProfielType(const char* szProfiel, SAMENGESTELD_PROFIEL_DATA* data);
// Why a name is no composed profile (KRPRF_SAMENGESTELD_*): 0 when it is one.
int32_t KRPRF_GetSamenGesteldProfielFout(const char* szProfiel);
constexpr int32_t KRPRF_SAMENGESTELD_OK = 0;
constexpr int32_t KRPRF_SAMENGESTELD_GEEN_VORM = 1;   // not of the form "n" kind ["+" ...]
constexpr int32_t KRPRF_SAMENGESTELD_AANTAL = 2;      // the count of the parts is too large
constexpr int32_t KRPRF_SAMENGESTELD_DEEL1 = 3;       // the profile of the parts is unknown
constexpr int32_t KRPRF_SAMENGESTELD_DEEL2 = 4;       // the plates after "+" lack count, width or thickness
bool KRPRF_IsGelijkbenigProfiel(const char* szProfielNaam);
// "Stijf", "Steif", "Stiff", "Rigid" in any letter case, in package family 2 only.
bool KRPRF_IsStijfProfiel(const char* szProfiel);

// ---- properties of kinds ------------------------------------------------------------------
int32_t KRPRF_IsProfKenmerk_I_Vormig(KRPRF_TYPE ePrfType);
int32_t KRPRF_IsProfKenmerk_U_Vormig(KRPRF_TYPE ePrfType);
int32_t KRPRF_IsProfKenmerk_T_Vormig(KRPRF_TYPE ePrfType);
int32_t KRPRF_IsProfKenmerk_L_Vormig(KRPRF_TYPE ePrfType);
int32_t KRPRF_IsProfKenmerk_DubbelSymmetrisch(KRPRF_TYPE ePrfType);
int32_t KRPRF_IsProfKenmerk_Prismatisch(KRPRF_TYPE ePrfType);
int32_t KRPRF_IsProfKenmerk_RaatProfiel(KRPRF_TYPE ePrfType);
int32_t KRPRF_IsProfKenmerk_GeintegreerdProfiel(KRPRF_TYPE ePrfType);
int16_t KRPRF_IsProfKenmerk(KRPRF_TYPE ePrfType, int32_t eTestMode);
bool KRPRF_IsKokerProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsDamwandProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsDakPlaatProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsGeintegreerdProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsRaatProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsStaalBetonProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsRondProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsRondeBuisProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsRegulierStaalProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsSamengesteldStaalProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsBalkProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsRegulierIvormigProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsDeltabeamProfiel(KRPRF_TYPE ePrfType);
bool KRPRF_IsProfielMetCapaciteitenTabel(KRPRF_TYPE ePrfType);
bool KRPRF_IsProfielEenheidPerMeter(KRPRF_TYPE ePrfType);
bool KRPRF_MagProfWaardenUitGeg(KRPRF_TYPE ePrfType);
bool KRPRF_IsHoutDrs(KRPRF_TYPE ePrfType);
bool KRPRF_IsBetonDrs(KRPRF_TYPE ePrfType);
int32_t KRPRF_IsGeldigProfielTypeNummer_Normaal(KRPRF_TYPE ePrfType);
// Kind numbers of the library and of the steel checks (KRSTL_PRFTYPE).
int32_t KRPRF_M2S_Type(KRPRF_TYPE ePrfType);
KRPRF_TYPE KRPRF_S2M_Type(int32_t eStlPrfType);
// Material kinds. GetMatFromPrfType gives the structural steel of a filled tube (1),
// SoortFromType the composite (12).
KRMAT_TYPE KRPRF_GetMatFromPrfType(KRPRF_TYPE ePrfType);
KRMAT_TYPE KRPRF_GetMatFromPrfType_Smart(KRPRF_TYPE ePrfType, BOOL bPreferBetonBalk, BOOL bPreferStaalBeton,
                                         BOOL bPreferStaalVerlopend);
KRMAT_TYPE KRPRF_SoortFromType(KRPRF_TYPE ePrfType);
int32_t KRPRF_IsLichtBeton(const char* szMateriaal);  // "LC12/15"
int32_t KRPRF_IsStaal(const char* szMateriaal);       // "S235", "S355J2"

// ---- production methods and sheet piles ---------------------------------------------------
int32_t KRPRF_GetBuisKokerProdMethodeUitNaam(const char* szProfiel);
void KRPRF_GetDefaultProdMethode(const char* szProfiel, int32_t* eGewalst, int32_t* eProductieMethode);
int32_t KRPRF_GetDefaultGewalstOfGelast(const char* szProfName);
int32_t KRPRF_GetDefaultStaalProdMethode(const char* szProfiel);
int32_t KRPRF_ConvertProductieMethode(int32_t eGewalst, int32_t eProductieMethode) noexcept;
// Checks the rolled/welded field (1, 2) and, for a hollow section, the hot/cold field (1, 2)
// of a record against the profile name and puts the name's default in a field that does not
// fit; 1 when a field was changed.
int32_t KRPRF_CheckProductieWijzeBijProfielnaam(const char* szProfiel, KRPRF_TYPE ePrfType, int32_t bHol,
                                                int32_t* eGewalst, int32_t* eProductieMethode, int32_t bHol2);
// Renames a hollow section to its hot-finished (1) or cold-formed (2) variant; true when changed.
bool KRPRF_WijzigBuisKokerNaam_WarmOfKoud(char* szProfiel, int32_t dimProfiel, int32_t eProductieMethode);
int32_t KRPRF_GetDamwandVorm(KRPRF_TYPE ePrfType);
int32_t KRPRF_GetDamwandProcede(KRPRF_TYPE ePrfType);
// WelkKenmerk 9 the shape, any other number the property of KRPRF_IsProfKenmerk; -1 for a kind
// that is no sheet pile.
int32_t KRPRF_GetDamwandKenmerk(KRPRF_TYPE ePrfType, int32_t WelkKenmerk);
void KRPRF_GetDamwandPrefixBitmap(KRPRF_TYPE ePrfType, char* szDamwandPrefix, int32_t dimDamwandPrefix);
double KRPRF_BepDefaultBetaD_voor_I(KRPRF_TYPE ePrfType);
double KRPRF_BepDefaultBetaB_voor_W(KRPRF_TYPE ePrfType);
bool KRPRF_IsDamwandGevoeligVoorSlotverschuivingOfScheveBuiging(KRPRF_TYPE ePrfType);

// ---- castellated beams --------------------------------------------------------------------
// "RAAT-" parent [-a[-hs[-sn]]]: a the T-part height (default h/4), hs the plate, sn the welded
// length (default 2a), the parent's name and height. 1 when a lies within tf < a <= h/2.
int32_t KRPRF_raat_afm(const char* szProfiel, double* a, double* hs, double* sn, char* szUitgangsProfiel,
                       int32_t dimUitgangsProfiel, double* h);
// Net width sn between two holes and the hole pitch s = 2 (sn + a); 1 for a castellated kind.
int32_t KRPRF_Raatligger_Steek_Gaten(KRPRF_TYPE ePrfType, double a_Tstuk, double sn_Tstuk, double* s_netto, double* s);
// Mean of the area A at a hole and the area of the full I-section h, b, tf, tw, r.
float KRPRF_raat_ber_Agemiddeld(float h, float b, float tf, float tw, float r, float A, float hs) noexcept;
double KRPRF_Raat_It(double a, double b, double tf, double tw, double r);
// Dimensions a and hs and the parent's name of a castellated name, with the outline of the
// section at a hole (top at z = 0, centred) when the buffer holds it.
int32_t KRPRF_Raat_geg(const char* szProfiel, double* a_Tstuk, double* hs_Tstuk, char* szUitgangsProfiel,
                       int32_t dimUitgangsProfiel, STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten,
                       int32_t precisie);

// ---- integrated floor beams ---------------------------------------------------------------
// Bottom plate of an integrated beam's name: widths left and right of the centre line.
int32_t KRPRF_Intlig_IsRandligNameType(const char* profiel, KRPRF_TYPE ePrfType, double* bu1, double* bu2,
                                       int32_t* error);
void KRPRF_Intlig_Get_BovenEnOnderplaatBreedte(const char* profiel, double* botw, double* bu1, double* bu2);
double KRPRF_Intlig_Breedte_Bovenplaat(const char* profiel);
double KRPRF_Intlig_Dikte_Bovenplaat(const char* profiel);
double KRPRF_Intlig_Breedte_Onderplaat(const char* profiel);
double KRPRF_Intlig_Dikte_Onderplaat(const char* profiel);
// Writes the bottom plate widths left and right of the centre line (mm) into the name of an IFB,
// SFB or THQ ("bu*tu" when they are equal, else "bu1/bu2*tu"); 1 when the name was rewritten, 0
// for another name or a buffer that is too small (the name then stays).
int32_t KRPRF_Intlig_SetName_OnderplaatBreedte(char* profiel, int32_t dimProfiel, double bu1, double bu2);
// The edge-beam check of an integrated beam's name (IFB, SFB, THQ): in an edge beam (bottom-plate
// halves of unequal width) the narrower half ends flush with the top plate, so it becomes half
// the top width (for a THQ the top width over its webs plus 1.8 web thicknesses); the wider half
// stays. 1 when the name was rewritten; 0 for a symmetric plate, a name that already has that
// form, another name, or a buffer that is too small (the name then stays).
int32_t KRPRF_Intlig_ChkRandtypeName(char* profiel, int32_t dimProfiel);
// Plate sizes and outline (y = 0 on the centre line; z = 0 at the top face of a THQ and a
// Dividared, at the top face of the bottom plate of an IFB, at the mid-height of the standard
// profile of an SFB) of the named beam; the outline is written only when the buffer holds it.
// 1 when known.
// IFB: d1 the tee height, bu1/bu2 the bottom plate halves, tu its thickness, suffix the parent.
int32_t KRPRF_IFB_geg(const char* profiel, double* d1, double* bu1, double* bu2, double* tu, char* suffix,
                      int32_t suffixSize, STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten,
                      int32_t precisie);
// SFB: d1 the parent's height, bu1/bu2, tp the plate thickness, suffix the parent.
int32_t KRPRF_SFB_geg(const char* profiel, double* d1, double* bu1, double* bu2, double* tp, char* suffix,
                      int32_t suffixSize, STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten,
                      int32_t precisie);
// THQ: d1 depth to the top of the bottom plate, d2 web thickness, d3 web spacing, d4 top plate
// thickness, d5/d6 bottom plate halves, d7 bottom plate thickness.
int32_t KRPRF_THQ_geg(const char* profiel, double* d1, double* d2, double* d3, double* d4, double* d5, double* d6,
                      double* d7, STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten, int32_t precisie);
// Dividared: d1 depth to the top of the bottom plate, d2 the thickness of one web leg, d3 top
// plate width, d4 its thickness, d5/d6 bottom plate halves, d7 bottom plate thickness.
int32_t KRPRF_KP_Dividared_geg(const char* profiel, const STRUCTPROFIELEXTRA_KP_DIVIDARED* data, double* d1,
                               double* d2, double* d3, double* d4, double* d5, double* d6, double* d7,
                               STR_PRF_VPUNT* punten, int32_t capaciteit, int32_t* nPunten, int32_t precisie);
// The plate-part model of a Dividared for the fire checks (eModel 1, the only model): the eleven
// plate parts of the steel library's fire tables, each a record of kDividaredVlakRecord bytes
// whose first four 4-byte reals are the height, the width, the level of the underside (from the
// underside of the bottom plate) and the area (mm, mm2); the rest of each record is left as it
// is. The section is the one through the web slots, as the outline of KRPRF_KP_Dividared_geg:
// 0 and 1 the bottom plate between the web legs and the rest of it, 2 the stiffener when
// eMetSchot asks for it and the data give its height and thickness, 3 empty, 4 the web at its
// slot (no steel), 5 to 8 the web in four layers from below, 9 the top plate, 10 the bottom
// plate's reference part (no area). The data come from the record when it holds a floor height,
// else from the name. precisie > 0, at least kDividaredVlakken records. 1 when known.
enum : int32_t { kDividaredVlakken = 11, kDividaredVlakRecord = 80 };
int32_t KRPRF_KP_Dividared_GetVlakkenModel(const char* szProfiel, const STRUCTPROFIELEXTRA_KP_DIVIDARED* data,
                                           int32_t eModel, int32_t eMetSchot, int32_t precisie, int32_t nVlakken,
                                           void* vlakken);
double KRPRF_IFB_It(double h, double b, double tf, double tw, double r, double bu, double tu);
double KRPRF_SFB_It(double h, double b, double tf, double tw, double r, double bu, double tu);
// Closed cell of a THQ: bo is the width over the webs.
double KRPRF_THQ_It(double h_vloer, double tw, double bo, double to, double bu1, double bu2, double tu);
double KRPRF_KP_Dividared_It(double h_tot, double tw, double bo, double to, double bu1, double bu2, double tu);

// ---- Dividared and Deltabeam --------------------------------------------------------------
// Dividared data from a series name ("Dividared H400/22/40") or a plate name ("Dividared
// 250*12-300*25-500*20+225*15"); the weld sizes in the record stay. 1 on success; *err 615
// when the name is not a Dividared of the product data.
int32_t KRPRF_KP_Dividared_GetData(const char* szProfiel, STRUCTPROFIELEXTRA_KP_DIVIDARED* data, int32_t* err);
// Profile values of a Dividared from its data; the name stays as the record holds it.
void KRPRF_KP_Dividared_ber(STR_PROFIELWAARDEN* waarden, const STRUCTPROFIELEXTRA_KP_DIVIDARED* data,
                            int32_t eEenheid);
// A reinforcement part "a=..." in the name.
bool KRPRF_KP_Dividared_IsVersterkingAanwezig(const char* szProfiel);
// The name without the part that begins with the key ("a=", "d="); returns its length.
int32_t KRPRF_KP_Dividared_GetStripteNaam(const char* szProfiel, const char* szSleutel, char* szUit, int32_t dimUit);
// The reinforcing-bar diameters of the product [mm]; returns how many (at most max).
int32_t KRPRF_KP_Dividared_GetBetonStaalDiameters(int32_t max, float* diameters, int32_t* aantal);
// The plate form of a Dividared name behind the prefix; the part from the separator on is dropped.
int32_t KRPRF_KP_Dividared_GetSimpeleAfmetingen(const char* szProfiel, const char* szVoorvoegsel,
                                                const char* szScheiding, char* szUit, int32_t dimUit);
// The reinforcement part " a=" of a Dividared name holds the counts of its reinforcements: three
// or six whole numbers separated by "/", the first the number of anchor rails, the second the
// number of reinforcing bars (each 0 to 2); the further counts are not stored in the data
// ("Dividared 250*12-300*25-500*20 a=1/2/0"). Sets eAnkerrails and eWapeningstaven of the data
// from the part (both 0 without one) and answers the number of counts in it: 0 without a part,
// 3 or 6, or -1 for a part with another number of counts or a rail or bar count outside 0 to 2
// (the switches then 0).
int32_t KRPRF_KP_Dividared_AantallenVersterkingenUitParameters(const char* szProfiel,
                                                               STRUCTPROFIELEXTRA_KP_DIVIDARED* data);
// Deltabeam product data of a name; 1 when found.
int32_t KRPRF_DeltaBeam_GetData(const char* szProfiel, STRUCTPROFIELEXTRA_DELTABEAM* data);

// ---- profile values -----------------------------------------------------------------------
// Values of a named profile: 0 when found in database eDBS or computed from the name, 600 when
// unknown (values left zero, height 0). eEenheid: unit code (0 millimetres); bBuffer 1 lets the
// buffer of computed values answer. The name may lie in the values record itself.
int32_t KRPRF_GetProfWaarden(const char* szProfiel, STR_PROFIELWAARDEN* waarden, STRUCTPROFIELEXTRA* extra,
                             int32_t eDBS, int32_t eEenheid, int32_t bBuffer);
void KRPRF_ProfDim(STR_PROFIELWAARDEN* waarden, int32_t eEenheid);
// The lengths of the Dividared and Deltabeam data in metres.
void KRPRF_ProfDim_Extra2m(STRUCTPROFIELEXTRA* extra);
int32_t KRPRF_GetProfielData(const char* szProfiel, STRUCTPROFIEL* profiel);
// The kind data of a profile that KRPRF_GetProfielData gave: 0 when filled.
int32_t KRPRF_GetProfielTypeData(const STRUCTPROFIEL* profiel, STRUCTPROFIELTYPE* type);
// The profile kind of a database profile as a section of the material kind: a kind other than 0
// stays; kind 0 takes the kind of the type data (0 without type data).
KRPRF_TYPE KRPRF_GetMatEigenProfielType(KRPRF_TYPE ePrfType, KRMAT_TYPE eMatSoort, const STRUCTPROFIELTYPE* type);
// The steel checks' profile record (STR_PROFIEL_GEG, read and written in its field order up to
// a_gemiddeld; see KRPRF_STAALPROFIEL_* below): plastic modulus and negative elastic modulus
// in direction 1 (y) or 2 (z), and the torsion, warping and bimoment moduli.
float KRPRF_Wpl(const void* staalProfiel, int32_t richting);
float KRPRF_Wneg(const void* staalProfiel, int32_t richting);
void KRPRF_Wx(void* staalProfiel);
// Weight per length; units "[mm2]", "[cm2]", "[m2]"; "[kN/m3]", "[N/mm3]", "[kg/m3]"; "[kN/mm]",
// "[kN/m]", "[N/mm]", "[N/m]", "[kg/m]" (1 kN = 100 kg). -1 for an unknown unit.
double KRPRF_BepaalProfielGewicht(double dA, double dSG, const char* szEenheidA, const char* szEenheidSG,
                                  const char* szEenheidG);

// ---- section formulas ---------------------------------------------------------------------
float KRPRF_I_Opp(float h, float b, float tf, float tw, float r);
float KRPRF_I_Averf(float h, float b, float tf, float tw, float r);
float KRPRF_I_Iy(float h, float b, float tf, float tw, float r);
float KRPRF_I_Iz(float h, float b, float tf, float tw, float r);
float KRPRF_I_It(float h, float b, float tf, float tw, float r, int32_t eBerFormule);
double KRPRF_I_Wt(float h, float b, float tf, float tw, float r);  // Foppl It over the thickest plate
double KRPRF_I_WelvingX(KRPRF_TYPE ePrfType, float h, float b, float tw, float tf);
// A tee or a channel from its outline (the name unturned), for the flexural-torsional and the
// lateral-torsional buckling of a monosymmetric section (EN 1993-1-1 6.3.1.4, 6.3.2.2): the distance
// from the centroid to the shear centre along the axis of symmetry [mm], thin-walled (a tee: the
// meeting point of the flange's mid-plane and the stem; a channel: e = b'^2 h'^2 t_f / (4 I_y) behind
// the web's mid-plane), and z_j = z_s - (1 / 2 I_y) int z (y^2 + z^2) dA of a tee [mm] with z
// positive towards the flange (0 for a channel, symmetric about its y axis). tf and tw are the
// flange and web thicknesses of the record. 1 when computed, 0 for another kind or name.
int32_t KRPRF_MonoSymmetrie(const char* naam, double tf, double tw, double* dwarskrachtcentrum, double* zj);
double KRPRF_I_Sy(double h, double b, double tf, double tw, double r);  // first moment of half the section
double KRPRF_I_Sz(double h, double b, double tf, double tw, double r);
double KRPRF_K_Sy(double h, double b, double tw, double r1, double r2);  // box, r1 inner, r2 outer radius
double KRPRF_K_Wt(float h, float b, float tw, float r1, float r2);       // EN 10219-2 torsion modulus
double KRPRF_K_A_intern(double h, double b, double tw, double r1, double r2);
float KRPRF_ItKoker(float b, float h, float a, float d) noexcept;  // a: walls along h, d: walls along b
float KRPRF_Koker_It_Simpel(float h1, float t1, float h2, float t2);  // polar moment of the box
void KRPRF_EN_10219_2_A2_KokerStralenKoud(float t, float* rinw, float* ruiw) noexcept;
void KRPRF_EN_10210_2_A2_KokerStralenWarm(float t, float* rinw, float* ruiw) noexcept;
double KRPRF_Tprof_It(double h, double b, double tf, double tw, double r) noexcept;
double KRPRF_Hoekstaal_It(double h, double b, double t, double r);
double KRPRF_OpenSection_It(double d, double t) noexcept;
double KRPRF_Balk_It(double b, double h);
double KRPRF_Balk_Averf(double b, double h) noexcept;
void KRPRF_GetRoarkTorsionalFactorsOTW(double b, double t, double* alpha, double* beta);
double KRPRF_Rond_A(double dDiameter) noexcept;
double KRPRF_Rond_Omtrek(double dDiameter) noexcept;
double KRPRF_Rond_I(double dDiameter) noexcept;
double KRPRF_Buis_A(double dDiameter, double dWandDikte);
double KRPRF_Buis_Omtrek(double dDiameter) noexcept;
double KRPRF_Buis_I(double dDiameter, double dWandDikte);
double KRPRF_Vierkant_A(double dAfmeting) noexcept;
double KRPRF_Vierkant_Omtrek(double dAfmeting) noexcept;
double KRPRF_Vierkant_I(double dAfmeting) noexcept;
double KRPRF_Rechthoek_A(double dHoogte, double dBreedte) noexcept;
double KRPRF_Rechthoek_Omtrek(double dHoogte, double dBreedte) noexcept;
double KRPRF_Rechthoek_Iy(double dHoogte, double dBreedte) noexcept;
double KRPRF_Rechthoek_Iz(double dHoogte, double dBreedte) noexcept;
// Concrete-filled tube in steel units (the concrete counts with Ec/Es).
double KRPRF_StaalBetonBuis_A(double dDiameter, double dWandDikte, double dEModulusStaal, double dEModulusBeton);
double KRPRF_StaalBetonBuis_I(double dDiameter, double dWandDikte, double dEModulusStaal, double dEModulusBeton);
// Height of a section between two positions that an opening leaves.
double KRPRF_ReduceerHoogteMetSparing(double posDrsnOnder, double posDrsnBoven, double posGatOnder, double posGatBoven,
                                      BOOL* HoogteIsGereduceerd);

// ---- shapes and contours ------------------------------------------------------------------
// The point list of a shape of kind eVorm with the sizes afm[0..6] (h, b, tw, tf, r and two
// further sizes; 2 and 15 rectangle h x b, 4 I-section, 5 channel with r2 in afm[5], 9 tee,
// 10 angle with t in afm[2], 11 tube D and t in afm[2], 12 box with r1, r2 in afm[5], afm[6],
// 14 round bar), counter-clockwise, top at z = 0, centred on y = 0. precisie: segments per
// quarter circle. 1 on success; 0 for an unknown shape or a buffer that is too small.
int32_t KRPRF_MaakProfDoorsnede(KRPRF_TYPE eVorm, const double* afm, STR_PRF_VPUNT* punten, int32_t capaciteit,
                                int32_t* nPunten, int32_t precisie);
// Turns a point list into a closed, clockwise contour entry and widens the bounds. 1 on success.
int32_t KRPRF_VullenContour(const char* szAanroeper, const STR_PRF_VPUNT* punten, int32_t nPunten,
                            STR_PRF_OPPERV* opperv, double* ymin, double* ymax, double* zmin, double* zmax);
void KRPRF_Copy_CC_from_DSN(STR_PRF_CONTOURPUNT* contourPunt, const STR_PRF_VPUNT* punt);
// The point list of a named profile (0 on success, 600 when unknown); freed with
// KRPRF_FreeVProfielVorm. precisie is a level: each step gives four segments per quarter circle
// (the profile dialog asks 2, 3 for round profiles, and 1 for a shape of too many points).
int32_t KRPRF_GetVProfielVormVanProfiel(const char* szProfiel, const STRUCTPROFIELEXTRA* extra,
                                        STR_PRF_VPROFIELVORM* vorm, int32_t precisie);
int32_t GetVProfielVormVanProfiel(const char* szProfiel, const STRUCTPROFIELEXTRA* extra, STR_PRF_VPROFIELVORM* vorm,
                                  int32_t precisie);
void KRPRF_FreeVProfielVorm(STR_PRF_VPROFIELVORM* vorm);
// The outer contour of a named profile as float pairs (y, z), at most `maximum` points; 1 on
// success, 0 (no points) for a profile the library does not know.
int32_t KRPRF_GetProfDoorsnede(const char* szProfiel, STRUCTPROFIELEXTRA* extra, float* punten, int32_t maximum,
                               int32_t* aantal, int32_t precisie);

// ---- materials ----------------------------------------------------------------------------
// Name of a code variant in the database: 1 "NEN", 2 to 4 "Eurocode EN".
KRPRF_STATUS KRPRF_GetNormNaam(int16_t e2NormType, char* szNormNaam, int32_t dLenNormNaam);
void KRPRF_InitZoekFilter(STR_PRFDBS_ZOEKFILTER* filter);
void KRPRF_CopyZoekFilter(STR_PRFDBS_ZOEKFILTER* naar, const STR_PRFDBS_ZOEKFILTER* van);
bool KRPRF_IsIdenticalFilter(const STR_PRFDBS_ZOEKFILTER* a, const STR_PRFDBS_ZOEKFILTER* b);
// The qualities of a material kind text ("" for all) of a code name; freed with KRPRF_FreeData.
STRUCTMATERIAALLIJST* KRPRF_GetMaterialenKwaliteitLijst(const char* szMateriaalSoort, const char* szNorm,
                                                        const STR_PRFDBS_ZOEKFILTER* filter, int32_t* aantal);
// 0 when filled, 600 for an unknown quality.
int32_t KRPRF_GetMateriaalData(const char* szMateriaalSoort, const char* szNorm, const char* szKwaliteit,
                               STRUCTMATERIAAL* materiaal);
int32_t KRPRF_GetMateriaalVanKwaliteit(const char* szMateriaalSoort, double dSterkte, const STR_PRF_MATSELECTIE* selectie,
                                       STRUCTMATERIAAL* materiaal);
// The standard quality of a kind; 1 when filled.
int32_t KRPRF_GetStdMateriaal(const char* szMateriaalSoort, const char* szNorm, STRUCTMATERIAAL* materiaal);
int32_t KRPRF_ReadMatSoort(int16_t e2NormType, const STR_PRFDBS_ZOEKFILTER* filter, const char* szMateriaalSoort,
                           const char* szKwaliteit, MatKwaliteit* kwaliteit);
// Settings key of a material type and sub-type; "" for none.
const char* KRPRF_TotaleMateriaalNaam(int16_t e2MatType, int16_t e2SubType) noexcept;

// ---- lists --------------------------------------------------------------------------------
// The profiles of a kind (0 for all), in database order; freed with KRPRF_FreeData.
STRUCTPROFIELLIJST* KRPRF_GetProfielenLijst(KRPRF_TYPE ePrfType, int32_t eDBS, int32_t* aantal);
// The profiles of one kind (PRF_HOEK: the equal and unequal angles) of the package database, in
// database order; null and a count of 0 for a kind without profiles. Freed with KRPRF_FreeData.
STRUCTPROFIELLIJST* KRPRF_GetProfielenLijstViaPrfType(KRPRF_TYPE ePrfType, int32_t* aantal);
// The profiles of the package database named by a kind text ("IPE", "KOKER CF"), in database order;
// the box texts "KOKER HF" and "KOKER CF" list only the hot-finished or cold-formed boxes. Null and
// a count of 0 for an unknown text or a kind without profiles. Freed with KRPRF_FreeData.
STRUCTPROFIELLIJST* KRPRF_GetProfielenLijstBYProfielType(const char* szProfielType, int32_t* aantal);
// The kinds of the open database with their kind text and count.
STRUCTPROFIELTYPELIJST* KRPRF_GetProfielTypenLijst(int32_t* aantal);
void KRPRF_FreeData(void* data);

}  // extern "C"

// Name prefix of a kind ("IPE", "K", "RAAT-HEA", "DIVIDARED").
CString KRPRF_BepaalProfielNaamUitType(KRPRF_TYPE ePrfType);
// The name of Dividared data: "Dividared h*tw-bo*to-bu*tu" with "+hs*ts" when bMetSchot, then
// the reinforcement part " a=r/w/0" with the rail and bar counts of the data when either is
// above 0. The two further switches are accepted and not read.
CString KRPRF_MakeProfNameDividared(const STRUCTPROFIELEXTRA_KP_DIVIDARED* data, int32_t bMetSchot, int32_t,
                                    int32_t);
// The record name of a profile kind, as the kind lists show it: the kind's name prefix when the
// database knows it as a kind text ("IPE", "HEA"), else the kind's text in the library's
// language ("Koker" for kind 12); empty for a kind below 1 or a kind with neither.
CString KRPRF_GetProfielTypeRecNaam(KRPRF_TYPE ePrfType);
// The record name of a box kind by its steel production method (KRPRF_STL_*): "KOKER CF" for a
// cold-formed, "KOKER HF" for any other box; other kinds their record name.
CString KRPRF_GetProfielTypeRecNaamKoker(KRPRF_TYPE ePrfType, int32_t eStlProdMethode);
// A short form of a name for the reports: Dividared names in their plate form, without the
// reinforcement parts; other names trimmed.
CString KRPRF_GetSimplifiedName(const char* szProfiel);

// Offsets of the fields of the steel checks' profile record that KRPRF_Wpl, KRPRF_Wneg and
// KRPRF_Wx use (its field order in #pragma pack(4)).
constexpr int KRPRF_STAALPROFIEL_TYPE = 60;
constexpr int KRPRF_STAALPROFIEL_H = 64;
constexpr int KRPRF_STAALPROFIEL_A = 96;
constexpr int KRPRF_STAALPROFIEL_E = 100;
constexpr int KRPRF_STAALPROFIEL_I = 116;
constexpr int KRPRF_STAALPROFIEL_W = 180;
constexpr int KRPRF_STAALPROFIEL_WPL = 224;
constexpr int KRPRF_STAALPROFIEL_WXWRPL = 268;
constexpr int KRPRF_STAALPROFIEL_A_GEMIDDELD = 368;

namespace krprf {
// Puts the process-wide state back to its start values (the database stays read): never opened,
// report status off, buffer empty, user version 2, no imported sections, no DXF import script.
void ResetForTests();
// Folder of the shipped data files.
std::string DataFolder();
// The number of quality lists asked for (KRPRF_GetMaterialenKwaliteitLijst) since the start of
// the process: tests see by it how often a caller went to the database.
int32_t AantalKwaliteitLijstVragen();
}  // namespace krprf
