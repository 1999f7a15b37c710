// Records of the frame analysis kernel: the model with its input arrays and result stores, the
// member work records of a solution run, division points, contact zones and course records.
// Record numbers stored in records count from 1, array indexes from 0. Directions 1 to 6 are
// translations along and rotations about x, y, z; the plane model uses 1, 3 and 5.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"

#pragma pack(push, 4)

struct STR_REK_AANTALLEN {
    int32_t nKnopen;
    int32_t nOpleggingen;
    int32_t nDiagramRijen;
    int32_t nStaven;  // member names
    int32_t nElementen;  // members (array 7)
    int32_t nStaafDelen;
    int32_t nProfielen;
    int32_t nMaterialen;
    int32_t nExcentriciteiten;
    int32_t nBelastingGevallen;
    int32_t nKnoopBelastingen;   // all load cases
    int32_t nStaafBelastingen;   // all load cases
    int32_t nCombinaties;
    int32_t nSchuineOpleggingen;
    int32_t nCombinatieFactoren;
};

struct STR_REK_KNOOP {
    int32_t nummer;
    double x;
    double y;  // 0
    double z;
    int32_t res1;
    int32_t res2;
    int32_t ondersteund;  // 1 when any support, spring or prescribed displacement was added
    int32_t res3;
    int32_t res4;
};

// Support entry, one per node and direction.
enum RekOpleggingSoort : int32_t {
    REK_OPL_STAR = 1,
    REK_OPL_VEER = 2,
    REK_OPL_VOORGESCHREVEN = 3,
    REK_OPL_DIAGRAM = 4,
};

struct STR_REK_OPLEGGING {
    int32_t knoop;
    int32_t soort;       // RekOpleggingSoort
    int32_t richting;    // 1..6
    double waarde;       // stiffness (2), prescribed displacement (3); 0 for kinds 1 and 4
    int32_t schuin;      // number of the inclined-support record, 0 = model axes
    int32_t diagram;     // 0-based diagram number, -1 when none
    int32_t geval;       // 0 for every case, else the one case (from 1) in which it acts
    int32_t uitgesloten; // left out in the phase that excludes supports
};

// One row of a moment-rotation diagram; four consecutive rows form one diagram.
struct STR_REK_VEERDIAGRAM {
    int32_t diagram;  // 0-based
    int32_t rij;      // 0..3
    double rotatie;
    double moment;
};

inline constexpr int kRekMaxDiagramRijen = 100;
inline constexpr double kRekStar = 1e15;        // rigid value of a spring
inline constexpr double kRekStarGrens = 1e14;   // springs above this are rigid

enum RekStaafSoort : int32_t {
    REK_STAAF_GEWOON = 0,
    REK_STAAF_TREK = 1,  // tension-only
    REK_STAAF_DRUK = 2,  // compression-only
};

// Member between two nodes.
struct STR_REK_STAAF {
    int32_t soort;  // 1
    int32_t nummer;
    int32_t nummer2;
    int32_t res1;
    int32_t res2;
    int32_t beginKnoop;
    int32_t eindKnoop;
    double veren[12];   // end springs: start directions 1..6, then end directions 1..6
    double hoekOmAs;    // rotation about the member's own axis, degrees
    int32_t nDelen;     // member parts (1)
    int32_t staafSoort; // RekStaafSoort
    int32_t excentriciteit;  // end-offset record number, 0 = none
    int32_t res3;
    int32_t nummer3;
    int32_t een;  // 1
    double lengte;
    void* bijzondereCombinatie;  // set: left out of type-6 combinations
    int32_t res4;
    double res5;
    int32_t res6;
    int32_t res7;
    int32_t res8;
    int32_t res9;
    int16_t res10;
    int32_t minEen;  // -1
    int32_t res11;
    int32_t res12;
};

// Part of a member with one profile.
struct STR_REK_STAAFDEEL {
    int32_t staaf;
    int32_t een;  // 1
    double lengte;
    double EI;  // written by the member stiffness
    double EA;
    int32_t profiel;    // number from 1
    int32_t materiaal;  // number from 1
    int32_t res1;
    double beddingUit;  // foundation across the plane of the frame
    double bedding;     // modulus of an elastic foundation in the plane
    int32_t beddingSoort;
    int32_t res2;
};

// Member group: a run of members (one per member as built).
struct STR_REK_STAAFGROEP {
    int32_t een;  // 1
    int32_t groep;
    int32_t eersteInVolgorde;  // position of its first member in the member order list
    int32_t nStaven;
    double lengte;
    double res1;
    int32_t beginKnoop;
    int32_t eindKnoop;
    double werk[116];  // solver work fields: doubles 5 to 120 of the record
    int32_t nResultaten;
    int32_t verwantGroep;
    int32_t verwantSoort;
};

struct STR_REK_EXCENTRICITEIT {
    int32_t staaf;
    double dx1, dy1, dz1;  // at the start
    double dx2, dy2, dz2;  // at the end
    double res;
};

// Cross-section; lengths in metres.
struct STR_REK_PROFIEL {
    int16_t type;
    int16_t res1;
    char naam[48];
    double h;       // height in the bending plane
    double b;       // width
    double A;
    double It;
    double I;       // in-plane bending
    double Iander;  // about the other axis
    double afschuifUit;  // shear factor for bending out of the plane (0)
    double afschuif;     // shear factor for bending in the plane (0: no shear deformation)
    double paren[8];
    double tf;
    double tw;
    double r;
    double zwaartepuntIn;     // centroid distance in the bending plane, from the lower left corner
    double zwaartepuntDwars;  // centroid distance across the bending plane
    int32_t res2;
    double Aeg;        // area for self-weight
    double Ibewaard;   // saved second moment of area
};

struct STR_REK_MATERIAAL {
    char naam[24];
    double poisson;
    double E;
    double E2;     // second-order value, equal to E
    double alpha;  // thermal expansion
    double gamma;  // unit weight, kN/m3
    double fy;
    double fy2;
    double res1;
    double res2;
    int32_t res3;
    int32_t hout;  // 1 for timber (set by callers)
};

struct STR_REK_BELASTINGGEVAL {
    int32_t nummer;
    int32_t soort;  // kind 5: the solver keeps a private copy of the member loads
    int32_t res1;
    int32_t res2;
    char naam[36];
    double factor;  // 1.0; below 0.001 in magnitude counts as 1
    double res3;
    double egX;  // self-weight factor in the x direction (load kind 16)
    double res4;
    double egZ;  // self-weight factor in the z direction (load kind 22, 10 in the beam model)
    int32_t nKnoopBel;
    int32_t nStaafBel;
    int32_t nTempBel;
    int32_t werk[4];
};

struct STR_REK_KNOOPBELASTING {
    int32_t geval;
    int32_t knoop;
    int32_t soort;
    double waarde;
    double factor;
    int32_t res;
};

struct STR_REK_STAAFBELASTING {
    int32_t geval;
    int32_t staaf;
    int32_t soort;
    double pos1;
    double pos2;
    double waarde1;
    double waarde2;
    double factor;
    int32_t res;
    int32_t vlaggen;
};

struct STR_REK_TEMPERATUURBELASTING {
    int32_t geval;
    int32_t staaf;
    int32_t soort;  // only kind 3 is used
    double waarde1;
    double waarde2;
    double pos1;
    double pos2;
};

struct STR_REK_COMBINATIE {
    int32_t nummer;
    int32_t type;  // the loads library's combination type
    int32_t een;   // 1
    int32_t res1;
    int32_t res2;
    int32_t nFactoren;
    char naam[36];
};

struct STR_REK_COMBINATIEFACTOR {
    int32_t combinatie;
    int32_t geval;
    int32_t res;
    double factor;
};

struct STR_REK_SCHUINEOPLEGGING {
    int32_t knoop;
    int32_t res;
    double hoek1;  // degrees; the beam model uses it with its sign reversed
    double hoek2;  // degrees; the plane frame uses this one
};

struct STR_REK_RESULTAATKOP {
    int32_t geval;
    int32_t res1;
    int32_t res2;
    double res3;
    double res4;
    double maxVerplaatsing[3];
    double somBelasting[3];
    double somReactie[3];
};

struct STR_REK_KNOOPRESULTAAT {
    int32_t geval;
    int32_t res;
    int32_t merk;  // 1 minimum store, 2 maximum store
    int32_t knoop;
    double u[6];
};

struct STR_REK_STAAFRESULTAAT {
    int32_t geval;
    int32_t res1;
    int32_t res2;
    int32_t staaf;
    double begin[6];  // also the minima of an envelope
    double eind[6];   // also the maxima
};

// Course of one interval of a member for one equation type. Eight integers and fifteen doubles,
// the doubles numbered 4 to 18 when the integer part counts as doubles 0 to 3.
struct STR_REK_VERLOOP {
    int32_t geval[3];
    int32_t vergelijking;  // equation type 1..4
    int32_t res;
    int32_t herkomst;      // 0 course record; below -31999 a tabulated record
    int32_t staaf;
    int32_t interval;
    double d[15];          // d[k] is double k + 4
};
static_assert(sizeof(STR_REK_VERLOOP) == 152, "course record of 152 bytes");

inline constexpr int kRekMaxVerloop = 500;
inline constexpr int kRekGetabuleerd = -32000;

#pragma pack(pop)

// The records below live only in the memory of a solution run; they keep the natural alignment
// of their fields, so that the kernel can hand out the addresses of their pointer fields.

// Division point of a member (first segment array of its work record).
struct STR_REK_DEELPUNT {
    double v[15];  // 0 position, 1..3 distributed load x, y, z, 4..6 their slopes, 7 point load x,
                   // 9 transverse point load, 10 point moment about x, 11 about y or z,
                   // 13 distributed moment about x, 14 its slope
    int32_t materiaal;
    int32_t profiel;
    double bedding;
    int32_t zijden;  // foundation sides
};

// Contact zone of a member on an elastic foundation (second segment array).
struct STR_REK_CONTACTZONE {
    double positie;
    int32_t opgelicht;
};

// Flags of a member work record.
enum : int32_t {
    REK_WERK_BEDDING = 1,
    REK_WERK_TREKDRUK = 2,
    REK_WERK_MEERDELIG = 4,
    REK_WERK_EINDWAARDE = 8,
};

// Work record of one member in a solution run; kept with the model afterwards.
struct STR_REK_STAAFWERK {
    int32_t staaf;
    int32_t beginKnoop;
    int32_t eindKnoop;
    double lengte;
    double A;
    double I;
    double E;
    double EI;
    double EA;
    int32_t materiaal;  // index from 0
    int32_t profiel;    // index from 0
    double alpha;
    double hoogte;
    double zwaartepunt;
    int32_t vlaggen;
    int32_t staafSoort;
    int32_t geschakeld;  // switch state of a tension-only or compression-only member
    int32_t losEinde;    // released end of a switched compression-only member
    double bedding;
    int32_t beddingSoort;
    double veren[12];   // end springs at the start of the run
    double veren2[12];  // second copy
    int32_t nDeelpunten;
    double nul;
    int32_t nContactzones;
    int32_t heeftExc;
    double exc[4];  // dx, dz at the start, dx, dz at the end
    int32_t afwezig;            // not part of the current case
    int32_t geenEigenGewicht;   // no self-weight in the current case
    STR_REK_DEELPUNT* deelpunten;
    STR_REK_CONTACTZONE* contactzones;
    double belasting[6];        // load vector in own axes
    double K[36];               // member matrix in own axes (state-dependent members)
    double belastingVoorVeren[6];
    double Kg[36];              // member matrix in global axes
    double eindBelastingGlobaal[6];
    double Nmin;
    double Nmax;
    double perGeval;
    int32_t draagtBelasting;
    int32_t hout;
    // fields of the iteration (tension-only members, foundation)
    double temperatuur[2];   // accumulated temperature values of a bedded or multi-part member
    double vrijeVerlenging;  // free thermal elongation
    double eindWaarde[2];
};

// Per member an array of course records, closed by a record with member number 0.
typedef STR_REK_VERLOOP** RekVerloopTabel;

inline constexpr int kRekSoorten = 11;  // result kinds 0..10 with stores of their own
inline constexpr int kRekBlokken = 12;

// The stores of one result kind.
struct RekSoortOpslag {
    RekVerloopTabel blok[kRekBlokken];
    RekVerloopTabel tabel[2];
    STR_REK_KNOOPRESULTAAT* omh[4];  // min and max reactions, min and max displacements
};

struct STR_REK_MODEL {
    STR_REK_AANTALLEN* aantallen;
    void* resultaatBlok;
    STR_REK_KNOOP* knopen;
    STR_REK_OPLEGGING* opleggingen;
    STR_REK_VEERDIAGRAM* diagrammen;
    char (*staafNamen)[64];
    STR_REK_STAAF* staven;
    STR_REK_EXCENTRICITEIT* excentriciteiten;
    STR_REK_STAAFDEEL* staafDelen;
    STR_REK_PROFIEL* profielen;
    STR_REK_MATERIAAL* materialen;
    STR_REK_BELASTINGGEVAL* gevallen;
    STR_REK_KNOOPBELASTING** knoopBel;   // per load case
    STR_REK_STAAFBELASTING** staafBel;   // per load case
    STR_REK_TEMPERATUURBELASTING** tempBel;  // per load case
    STR_REK_COMBINATIEFACTOR* factoren;
    STR_REK_COMBINATIE* combinaties;
    STR_REK_RESULTAATKOP* kop;
    STR_REK_KNOOPRESULTAAT* knoopRes[2];  // displacements, reactions
    STR_REK_STAAFRESULTAAT* staafRes;
    STR_REK_SCHUINEOPLEGGING* schuineOpleggingen;

    int32_t huidigeSelectie;  // -10 after creation; the result kind of the last solve
    int32_t tweedeSetGeladen;
    int32_t staafTeller;
    STR_REK_STAAFGROEP** groepen;
    void** groepBlokken;
    int32_t nGroepBlokken;
    int32_t tweedeSelectie;   // -1 when none
    int32_t* volgorde;        // member order list
    int32_t* deelIndex;       // per member its first member part
    int32_t* eersteFactor;    // per combination the index of its first factor

    // result stores
    RekSoortOpslag soort[kRekSoorten];
    RekVerloopTabel extraTabel;               // kinds outside 0..10
    RekVerloopTabel soort3Paar[2][kRekBlokken];
    RekVerloopTabel soort2Drie[3];
    RekVerloopTabel extraBlok[kRekBlokken];   // kinds 21 and 102
    int32_t extraBlokInGebruik;
    RekVerloopTabel tweedeKnoopOmhBlok[kRekBlokken];
    RekVerloopTabel opgeslagen[kRekBlokken];  // stored course arrays (mode 5)
    RekVerloopTabel opgeslagenParen[2][2];
    RekVerloopTabel verloopBuig;              // member courses of the current case
    RekVerloopTabel verloopAxiaal;
    double** gevalWerk;                       // per load case
    double extremen[10];
    int32_t extremenSoort;   // result kind whose extremes are in place
    int32_t restoreProfielen;
    int32_t bijzondereMerk;  // some member is left out of type-6 combinations
    void** pointerLijst;
    int32_t nPointerLijst;

    // further stores of the result blocks (by role)
    RekVerloopTabel soort5Opslag[3];          // stores 1, 2 and 3 of kind 5
    RekVerloopTabel soort22[kRekBlokken];
    RekVerloopTabel soort31[kRekBlokken];
    RekVerloopTabel soort103[kRekBlokken];
    int32_t cacheSoort;                       // the derived kind built last, 0 when none
    RekVerloopTabel cacheBlok[kRekBlokken];   // its entries
    RekVerloopTabel combinatieVerloop[2];     // the two combination courses of kind 7
    struct RekGroepDoorbuigingen* groepDoorbuiging;  // member-group deflection tables across cases
    double* groepDoorbuigingStore;            // one double per member group, during a run

    STR_REK_KNOOPRESULTAAT* omhullende;  // min and max reaction per node (all minima first)
    STR_REK_STAAFWERK** werk;
    void** werkBlokken;
    int32_t nWerkBlokken;
    int32_t waarschuwing;
    int32_t vlakSchakelaar;  // 0 plane frame, 1 beam model
    STR_REK_MODEL* gekoppeld;
    KrGlobalArray lijst;
};
