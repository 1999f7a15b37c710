// Input side of a steel member check: standard sections, basic data, the member with its
// composing members and sections, profiles with their extra data, and materials.
//
// Conventions of the record family: lengths in mm, forces in N, moments in Nmm, stresses in
// N/mm2 unless a unit field says otherwise; member, profile and material numbers are 1-based
// ("offset 1", 0 or less means none); array counts are 16-bit and follow from the allocated
// size (StlAlloc.h); index [0] of an axis pair is the Y (strong) axis, [1] the Z axis.
// Yes/no fields hold NEE_JA.
//
// STR_PROFIEL_GEG, STR_MATERIAAL_GEG and STR_INVOER_GEG are embedded in the connection record
// and keep its 32-bit layout (packed to 4 bytes): their pointer fields are 32-bit address slots.
// Records that hold native pointers live only in memory and keep natural alignment.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KRSTL.h"
#include "plat_krprf_records.h"

#pragma pack(push, 4)

// Standard sections of a member: 1-based indices into IG.DG.
struct STR_STL_ALGEMEEN {
    int16_t maxdrsn;   // number of standard sections
    int16_t maxextra;  // number of extra sections
    int16_t begin;     // start of the member
    int16_t einde2;    // second end index (start and end support moments)
    int16_t einde;     // end of the member
    int16_t middeny;   // mid-span, Y direction
    int16_t middenz;   // mid-span, Z direction
    int16_t mymax;     // largest My
    int16_t mzmax;     // largest Mz
    int16_t mwrmax;    // largest torsional moment
};

// Basic data and choices.
struct STR_BASIS_GEG {
    float e_modulus;
    float fyd_oud;            // no longer used
    int16_t bg_knik;          // load case for buckling
    int16_t max_aantal_opt;   // boxes or tubes in the output of a size optimisation
    int16_t selektie_opt;     // their selection: 1 area, 2 height, 3 width
    float rint_t;             // box: inner radius / thickness
    float rext_t;             // box: outer radius / thickness
    int32_t knik_herberek;    // recalculate buckling lengths
    int16_t rho_aanpaskeuze;  // bit set: 0 at supports, 1 at fixed member connections, ...
    float tweede_orde_effekt;  // second-order surcharge: 1.00 none, above 1.00 a surcharge
    int32_t bStaalGedetailleerdeDoorsnedeToetsingen;  // detailed elastic section check (I profiles)
};

// One member of the compound member.
struct STR_STAVEN_GEG {
    float xBegin;  // start from the start of the compound member
    float Lengte;
    int16_t iStaaf;    // frame member number, 1-based
    int32_t iRiStaaf;  // direction -1 or +1
    int16_t iKnoop;    // start node, 1-based
    int16_t iVeld;     // span, 1-based
    int16_t iProf;     // profile number into PG, 1-based
    int16_t iProfIsVerlopend;  // tapered profile
    int16_t iProfMin;  // profile governing buckling and lateral-torsional buckling, 1-based
    int16_t iMat;      // material number into MG, 1-based
    int16_t iMatMin;   // material of that governing profile, 1-based
    int16_t iStartSnede;  // first section of this member in DG, 0-based
    int16_t iEindeSnede;  // last section of this member in DG, 0-based
    int16_t eMatSoort;    // material kind
};

// Position kind of a section that governs (set by the member-check driver).
constexpr int32_t STLPOS_MAATGEVEND = 0x4000;

// One section to be checked.
struct STR_DOORSN_STAALSTAAF {
    float xPos;          // along the axis of the compound member
    int32_t eSoortPos;   // position kinds, combined with OR
    int16_t iStaafVolgNr;  // member sequence number 1..nstvn in SG
    int32_t ePG_Klasse;    // section class here (varies only for integrated profiles)
    int32_t ePG_MinKlasse;  // minimum class chosen by the user
    int32_t eKlasseMethode;
    float fPG_beta1;   // compressed fraction bc/c of the governing plate part
    float fPG_psi1;    // stress ratio sigma2 / sigma1
    float fPG_ksigma;  // buckling factor
    float fPG_alfay;   // epsilon of Table 5.2 for the current design yield strength
    int32_t eKlasseFlens;
    int32_t eBelastingVormFlens;
    int32_t eTypeElementFlens;
    int32_t eKlasseLijf;
    int32_t eBelastingVormLijf;
    int32_t eTypeElementLijf;
    float fMG_fyd;          // design yield strength, or the buckling stress for class 4
    float fMG_sigma_plooi;  // design plate-buckling stress
    float fMG_tau_plooi;    // design shear-buckling stress
};

// Input of one member check for one load combination.
struct STR_INVOER_GEG {
    int16_t staaf1, staaf2;  // first and last frame member of the selection
    int16_t bgk, sub_bgk;    // load case or combination and its sub-number
    int32_t belcombtype;     // combination type, 1 upwards; 6 the accidental fire combination
    int16_t IteratieNr;      // iteration of a second-order process
    int16_t nstvn;           // members in the selection (nodes: one more)
    int16_t nDrsn;           // sections to be checked
    int16_t n_raten;         // openings of a castellated beam
    Ptr32<STR_STAVEN_GEG> SG;
    Ptr32<STR_DOORSN_STAALSTAAF> DG;
    int16_t iDrsnMtgDrsnClassificatie;
    int16_t iDrsnMtgDrsnClassificatieMomNeg;
    int16_t iDrsnMtgDrsnClassificatieMomPos;
    int32_t klasskonstr;         // classification of the structure in the plane of the frame
    int32_t klassifikatie[2];    // in and out of the plane of the frame
    int32_t opleg[2];            // support coding at start and end
    int32_t overstek[2];         // overhang at start and end
    int32_t VerbindingsMethode[2];  // connection method at start and end
    int32_t rekenmodel;          // 1 first-order elastic, 3 second-order elastic
    int32_t imperfSoort;         // 0 none, 1 per code, 2 mechanical
    int32_t eRekenModule;        // kind of calling program
    int32_t StaafType;           // normal, tension only, compression only
    int32_t BalkNr, VeldNr, VeldVolgnr;  // 1-based
    char szBalkNaam[24];
    int32_t TussenResultatenDoorsneden;
    float lsys;  // member length (KR.lschema[0])
    float KP_SchotLengteZone[2];  // Dividared: bulkhead zone at start and end
    float KP_SchotDikte[2];       // Dividared: bulkhead thickness (0 none, 12 default)
    int16_t KP_SchotProfNr[2];    // Dividared: bulkhead profile, 0-based
    int32_t iStaafVervaltBijBrand;
    float V1_Theta_a[3];  // steel temperature (first fire version)
    float ky_Theta[3];
    float kp_Theta[3];
    float kE_Theta[3];
    float kw_Theta[3];  // EN 1993-1-2 Annex D Table D.1
    float GammaM_fi_mech, GammaM_fi_therm;
    float Kappa1, Kappa2;
    int32_t eBrandVersie;
    uint8_t bIsBrandBerekening;  // combination type 6 and steel temperature above 20
    int32_t eThetaCrBepaling_InitFase;
    int32_t eThetaCrBepaling_IteratieFase;
    int32_t bBekleed;
    float Theta_cr_zonder_reductie[3];
    float Theta_cr[3];
    int32_t eGelaagdeTemperatuursverdeling;
    uint8_t frmNB33;  // Dutch-annex formula NB.33 for class 1 and 2 circular hollow sections
    uint8_t isVerbindingsberekening;
    int32_t isOntwerpOpStaafdiameter;
    int32_t isSchotOntwerpBezig;  // tested as its low byte: do-not-merge flag of the section checks
    int32_t bKipNauwkeurig;       // accurate search pass of the lateral-torsional buckling checks
};
static_assert(sizeof(STR_STAVEN_GEG) == 36);
static_assert(sizeof(STR_DOORSN_STAALSTAAF) == 76);
static_assert(offsetof(STR_INVOER_GEG, SG) == 20);
static_assert(offsetof(STR_INVOER_GEG, klasskonstr) == 36);
static_assert(offsetof(STR_INVOER_GEG, lsys) == 128);
static_assert(offsetof(STR_INVOER_GEG, bIsBrandBerekening) == 236);
static_assert(offsetof(STR_INVOER_GEG, frmNB33) == 280);
static_assert(sizeof(STR_INVOER_GEG) == 296);

// Steel-concrete composite data of a profile.
struct STR_STAALBETON {
    int32_t itype;
    char naam_beton[24];
    double fy;        // structural steel
    double f_ck_cil;  // characteristic cylinder strength
    double fsk;       // reinforcement: 220, 420 or 500
    double Dekking;   // cover [mm]
    double Wap_Perc;  // reinforcement percentage 0-100
    int32_t Wap_Type;     // 0 by diameter, 1 by percentage
    int32_t Wap_nStaven;  // corner bars
    double Wap_Diam;
    int32_t nFlankStaven;  // side bars
    double dFlankDiam;
    double KruipFactor;  // creep factor; 0 computed
};

// Section properties computed from the contours.
struct STR_DRSN_GEG {
    double Atot;
    double yz, zz;  // centroid
    double Iy, Iz, Cyz;
    double alp;  // principal angle [degrees]
    double Imax, Imin;
    double bwy, Ayb, Ayo, Sy;  // Y: width at the centroid line, areas above and below, first moment
    double bwz, Azb, Azo, Sz;  // the same for Z
    double yh, zh;  // area-halving lines
    double Wyp, Wzp;
    double ymin, ymax, zmin, zmax;
};

// Areas of an integrated beam.
struct STR_DRSN_GEG_OPPERV {
    float A_bruto;
    float AGeb_MomA_Li, AGeb_MomA_Re, AGeb_MomA_Mi;
    float AGeb_DwkA_Li, AGeb_DwkA_Re;
    float AGeb_WlvOnd_Mi;
    float AGeb_WlvBov_Li, AGeb_WlvBov_Re;
};

#pragma pack(pop)

// Extra data of a profile; each part is null when absent.
// Holds native pointers and lives only in memory: natural alignment, so that the address of a
// pointer field is a valid pointer to a pointer.
struct STR_EXTRA_PROFIEL_GEG {
    int32_t bIs_pStaalBetonDynamischGealloceerd;  // this record owns pStaalBeton
    STR_STAALBETON* pStaalBeton;
    STRUCTPROFIELEXTRA_KP_DIVIDARED* pKP_DividAred;
    STR_DRSN_GEG* pDrsnGeg;
    STR_DRSN_GEG_OPPERV* pOppervGeg;
    STRUCTPROFIELEXTRA_DELTABEAM* pDeltaBeam;
};

#pragma pack(push, 4)

// One profile.
struct STR_PROFIEL_GEG {
    char naam[48];
    int32_t geladen;  // profile data loaded
    int32_t default_klasse;
    int32_t rich;   // profile direction
    int16_t type;   // profile type of the profile library
    float h, b;     // height and width (tube: diameter)
    float d;        // tube diameter
    float tw, tf;   // web and flange thickness (tube and box: wall)
    float r, r1, r2;  // root radius; box: inner and outer radius
    float a;
    float e[4];     // eccentricities Y, Z, n, psi
    double i[6];    // second moments Y, Z, n, psi, torsion, warping
    float istr[4];  // radii of gyration Y, Z, n, psi
    float w[5];     // positive section moduli Y, Z, n, (not used), torsion
    float wn[2];    // negative section moduli Y, Z
    float s[2];     // first moments of area
    float ss[2];    // static radii
    float wpl[2];   // plastic section moduli
    float hoek;     // angle of placement
    float a_verf;   // paint area (outer perimeter)
    int16_t mat_nr;
    int32_t gewalst;    // 1 rolled, 2 built-up/welded
    int32_t warm_koud;  // hot-rolled flag
    int32_t keuze_fymd;
    float rint_t, rext_t;
    int32_t min_klasse;  // minimum class chosen by the user
    float wxwrpl, wxwlpl, wxbpl;  // plastic moduli: torsion, warping, bimoment
    float wxwrel, wxwlel, wxbel;  // elastic moduli: torsion, warping, bimoment
    int32_t zware_lassen;
    float bo1, bo2, to, ao;  // integrated beams: top plate left, right, thickness, weld throat
    float bu1, bu2, tu, au;  // the same for the bottom plate
    float bpr;               // width of the standard profile inside a built-up integrated beam
    float a_Tstuk, hs_Tstuk, sn_Tstuk;  // castellated beams: tee height, stiffener, welded width
    float h_org_profiel;     // height of the profile a castellated beam is cut from
    float yz, zz;            // centroid
    float yh, zh;            // area-halving lines
    float Cyz;
    float a_gemiddeld;       // mean area for self-weight
    int16_t iRecStlMat;      // 0-based back reference into the steel-material table
    Ptr32<STR_EXTRA_PROFIEL_GEG> pExtra_PG;
    float a_gat_flens, a_gat_lijf;  // hole areas in flanges and webs
    char szEenheidLengte[10];       // base length unit, "[mm]"
};
static_assert(offsetof(STR_PROFIEL_GEG, h) == 64);
static_assert(offsetof(STR_PROFIEL_GEG, i) == 116);
static_assert(offsetof(STR_PROFIEL_GEG, mat_nr) == 240);
static_assert(offsetof(STR_PROFIEL_GEG, pExtra_PG) == 376);
static_assert(offsetof(STR_PROFIEL_GEG, szEenheidLengte) == 388);
static_assert(sizeof(STR_PROFIEL_GEG) == 400);

// One material.
struct STR_MATERIAAL_GEG {
    char naam[16];
    float e_modulus;
    float poisson;
    float soort_gewicht;  // specific weight [N/mm3]
    float g_modulus;
    float fyd_kwaliteit;  // design yield strength of the grade without thickness corrections
    float ftd;            // design tensile strength
    float fymd;           // equivalent design yield strength
    int32_t staalsoort;   // steel grade number
    float Gamma_M0;       // classes 1 to 3
    float Gamma_M1_Klasse_4;  // no longer used
    float Gamma_M1;       // buckling
    float Gamma_M2;       // net section at bolt holes
    float Gamma_Verb;     // connections
    float Psi_Vec;        // vectorial effect (old pre-standard)
    char szEenheidSG[10];  // unit of the specific weight, "[kN/m3]"
};
static_assert(offsetof(STR_MATERIAAL_GEG, staalsoort) == 44);
static_assert(sizeof(STR_MATERIAAL_GEG) == 84);

#pragma pack(pop)
