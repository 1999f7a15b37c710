// The connection record STR_VERBINDING: the input part (what the user entered), the coupling to a
// node of the frame program, three sets of output settings, the results of the last calculation
// (vrbresultaten.h) and the status list.
//
// The record is a binary interface across the library boundary: hosts allocate it through the
// allocation exports (vrballoc.h), check its size (KRVRB_CheckStructureSizes) and store its input
// part. It keeps the 32-bit layout: packed to 4 bytes, every pointer a 32-bit handle slot.
// Lengths in mm, angles in degrees, stresses in N/mm2; levels are measured vertically from the
// connection centre, upwards positive.
//
// Member positions: 1 KOL (column below the node), 2 LIGRE (right beam), 3 LIGLI (left beam),
// 4 KOLBOV (column above the node), 5 the fifth member of a tube joint. Arrays per member are
// indexed by position - 1, arrays per beam side by position - 2; a side 5 means both beams.
// Positions on the continuous member: code 1 the top, code 2 the bottom flange level.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KRSTL.h"
#include "StlInvoer.h"
#include "StlUnityCheck.h"
#include "vrbresultaten.h"

// ---- enumerations --------------------------------------------------------------------------

// Connection type (alg.VerbType). Types 1 to 6 form group 1 (beam to column), 11 to 16 group 2
// (tube joints), 21 and 22 group 3 (bracing with a gusset).
enum VBT_VERBTYPE : int32_t {
    VBT_VOETPLAAT = 1,  // base plate: a column on a concrete block
    VBT_KNIE = 2,       // column and one beam
    VBT_KRUIS = 6,      // continuous column and two beams
};

// Fastening of an ending member (pa.Methode); 0 none, 2 welded, 3 the bolted base plate, 4 not
// supported. 5 to 7 are the shear connections.
enum VRM_BEVESTIGINGSMETHODE : int32_t {
    VRMGEBOUT = 1,                 // bolted end plate, moment connection
    VRMGEBOUT_HOEKSTAAL_LIJF = 5,  // web angles (bolt locations 0 and 1)
    VRMGEBOUT_EINDPLAAT = 6,       // header end plate (bolt location 0)
    VRMGEBOUT_LIJFPLAAT = 7,       // fin plate on the continuous member (bolt location 1)
};

// Which member is continuous (alg.DoorgaandProfiel).
enum VBD_DOORGAANDPROFIEL : int32_t {
    VBD_KOLOM = 1,   // the column, the most vertical member
    VBD_LIGGER = 2,  // the beam, the most horizontal member
};

// Member position.
enum VRB_PLTS_VERB_PROF : int32_t {
    KOL = 1,
    LIGRE = 2,
    LIGLI = 3,
    KOLBOV = 4,
};
// A member position counted from 0.
typedef int32_t VRB_PLTS_VERB_PROF_cp;
// A brace of a tube joint counted from 0 (position - 2).
typedef int32_t VRB_PLTS_WANDSTAAF_c;

// Position on the continuous member.
enum VRB_DOORGAANDZIJDE_VERB : int32_t {
    BOV_OND = 0,  // both
    BOV = 1,      // top
    OND = 2,      // bottom
};
// Array index of a flange level.
constexpr int cBOV = 0;
constexpr int cOND = 1;

// Weld forms of STR_LASGEGEVENS.
enum VRB_LASVORM : int32_t {
    VRMLAS_ENKELEHOEKLAS = 1,   // single fillet
    VRMLAS_STOMPELAS = 2,       // butt weld
    VRMLAS_DUBBELEHOEKLAS = 3,  // double fillet
    VRMLAS_PROPLAS = 4,         // plug weld
};

// Bolt kind (STR_BOUTEN_PLAAT.BoutSoort).
enum VRB_BOUTSOORT : int32_t {
    VRB_BOUT_NORMAAL = 1,     // in clearance holes
    VRB_BOUT_VOORGESPANNEN = 2,
    VRB_BOUT_ANKER = 3,
    VRB_BOUT_PAS = 4,         // fitted
    VRB_BOUT_INJECTIE = 5,
    VRB_BOUT_FLOWDRILL = 6,
    VRB_BOUT_BLIND = 7,
};

constexpr int VRB_MAX_STATUS = 150;
constexpr int VRB_MAX_BOUTRIJEN = 10;

#pragma pack(push, 4)

// ---- input part ----------------------------------------------------------------------------

// General data.
struct STR_ALGEMEEN {
    float Versie;        // version of the program that stored the connection
    char Naam[20];
    int32_t VerbType;    // VBT_VERBTYPE
    int32_t DoorgaandProfiel;  // VBD_DOORGAANDPROFIEL
    int32_t Symmetrisch;
    float Hoek;          // angle of the whole connection; the column below lies at 270
    float EStaal;
    float fyd;           // design yield stress of all plates
    int32_t KlassKonstr;
    int32_t RekenModel;  // 1 first-order elastic, 3 second-order elastic
    int32_t BoutRijKrachtVerdelingMoment;       // plastic or elastic
    int32_t BoutRijKrachtVerdelingDwarskracht;
    int32_t AfschuivingAktief;   // shear of the column web panel active
    int32_t KolomKlassifikatie;
    int16_t Norm;        // NORM_TYPE
    int16_t i2Dummy2;
    int32_t StatischSysteem;
    int32_t PlastischScharnierAanwezig;   // NEE_JA
    int32_t KeuzeToleranteLashoek;        // double fillet weld allowed at 30 to 35 degrees
    int32_t KeuzeMcToetsing;              // check the haunch section (kra_Mc active)
    int32_t KeuzeActueleBoutrijkrachtenGebruiken;
    int32_t AutomatischeKoppelingStijfheden;
    int32_t KeuzeNormaalkrachtVerwerking;  // 1 reduces the resistances by the normal force
    int32_t eAlternatieveMethodeTstub;
    int32_t bStaalGedetailleerdeDoorsnedeToetsingen;
    float Art_6_2_7_1_h13_DrukGrens;      // percentage of the squash resistance, 6.2.7.1(13)
};

// Grout, concrete block and anchors of a base plate.
struct STR_POERGEGEVENS {
    float EVoeg;
    float VoegSterkteKubus;
    float VoegDikte;
    float VoegLengte;   // in the plane of the forces
    float VoegBreedte;
    float VoegHelling;  // usually 45
    float EBeton;
    float BetonSterkteKubus;
    float PoerDikte;
    float PoerLengte;
    float PoerBreedte;
    float PoerExcX;
    float PoerExcY;
    float PoerHelling;  // default 90
    float Mu;           // friction between plate and grout
    int32_t AnkersVoorafIngestort;
    int32_t AnkerType;  // 1 right-angled hook, 2 anchor plate
    float BreedteAnkerPlaat;
    float LengteAnkerPlaat;
    float DikteAnkerPlaat;
    int32_t Schuifnok;
    float BreedteSchuifnok;
    float LengteSchuifnok;
    float DikteSchuifnok;
    int32_t KeuzeIndrukkingsPrent;  // I-shaped or rectangular bearing area
    char VoegKwaliteit[16];
    char BetonKwaliteit[16];
    float VoegSterkteCilinder;
    float BetonSterkteCilinder;
    int32_t IndrukprentIteratief;
    int32_t PoerGewapend;
};

// Connection data of one member.
struct STR_PROFIEL_ALG {
    int32_t Keuze;       // 1 present
    int16_t Index;       // coupled member of the frame
    int16_t Positie;
    int32_t eIsZ;        // turned about its weak axis
    char Profiel[48];    // without the weak-axis letter
    float fyd;
    float L;             // from the connection centre to the member end
    float Exc;           // eccentricity of the axis at the plate
    float Hoek;          // angle against the continuous member, anticlockwise
    float SnijHoek;      // cut angle of the member end
    int32_t Methode;     // VRM_BEVESTIGINGSMETHODE
    int32_t eIsWandstaafDoorgaand;
    int32_t IsProfielDubbel;
    int32_t eMomentRichting;  // -1 moment downwards, +1 upwards
    int16_t KrachtIndex;      // tube joints: the most compressed member
    float MinKeeldikte;
    float Speling;            // gap of a web-angle or fin-plate connection
    int16_t nPlek;            // bolt locations in use
    int32_t eOffsetPlek;      // first location in use: 0, or 1 for the fin plate
    float MechStijfheid;
    char MechAansluitCode[12];
};

// Weld.
struct STR_LASGEGEVENS {
    float a;               // throat
    int32_t LasVormUitv;   // as built (VRB_LASVORM)
    int32_t LasVormReken;  // in the calculation
};

// Column web doubler plate.
struct STR_OPDIKPLAAT {
    int32_t Keuze;
    int32_t KeuzeAfschuiving;  // active for panel shear
    int32_t KeuzeDrukzone;
    int32_t KeuzeTrekzone;
    float b;      // between the column flanges
    float h;      // parallel to the column
    float t;
    float Exc;
    float fyd_kwal;   // steel grade, e.g. 235
    float fyd_reken;  // design yield stress, e.g. 215
    STR_LASGEGEVENS las;
};

// Backing plate on the column flange.
struct STR_ONDERLEGPLAAT {
    int32_t Keuze;
    float b, h, t;
    float Exc;
    float fyd_kwal, fyd_reken;
};

// Stiffener of column or beam.
struct STR_SCHOT {
    int32_t Keuze;
    float b;     // square to the flange
    float t;
    float l;     // between the flanges
    float Exc;
    float Hoek;  // to the normal of the member axis
    float fyd_kwal, fyd_reken;
    STR_LASGEGEVENS las_f;  // to the flange
    STR_LASGEGEVENS las_w;  // to the web
};

// Cover plate on the column top.
struct STR_AFDEKPLAAT {
    int32_t Keuze;
    int32_t BovOnd;
    float b, t, l;
    float Exc;   // positive when the centre lies to the left
    float fyd_kwal, fyd_reken;
    float db[2];
    int16_t NRij[2];
    float Hoh[2];
    float HohRij[2];
    float RandAfst[2];
    STR_LASGEGEVENS las_f;
    STR_LASGEGEVENS las_w;
};

// End plate.
struct STR_KOP_PLAAT {
    int32_t Keuze;
    float h, b, t;
    float Exc;   // positive when the plate lies higher
    float fyd_kwal, fyd_reken;
    STR_LASGEGEVENS las_f;
    STR_LASGEGEVENS las_w;
};

// Flange plate: the fields of an end plate.
struct STR_FLENS_PLAAT {
    int32_t Keuze;
    float h, b, t;
    float Exc;
    float fyd_kwal, fyd_reken;
    STR_LASGEGEVENS las_f;
    STR_LASGEGEVENS las_w;
};

// Bolt pattern of one location and side.
struct STR_BOUTEN_PLAAT {
    int16_t NRij;        // rows, at most 10
    int16_t NBtRij;      // bolts per row of a constant pattern
    float db;
    float Hoh;           // inner two bolts of a row; bracing: pitch s2
    float HohBuiten;     // outer two bolts of a row of four; bracing: edge distance e2
    float v[VRB_MAX_BOUTRIJEN];  // row levels from the bottom of the plate; bracing: e1, e1 + s1
    float BoutKwal;      // 4.6, 5.6, 6.8, 8.8, 10.9
    float Lengte;        // bolt or anchor length (lb1)
    int32_t BoutSoort;   // VRB_BOUTSOORT
    int32_t MilieuKorrosief;
    int32_t GeroldOfGesneden;    // 1 rolled, 2 cut thread
    int32_t PlaatsAfschuifvlak;  // 1 thread, 2 shank
    int32_t KeuzeKrachtsRichting;
    float Mu;
    float DikteOnderlegRingKop;
    float DikteOnderlegRingMoer;
    int32_t VariabelBoutPatroon;  // 1: the next four arrays apply
    int16_t nBoutenPerRij[VRB_MAX_BOUTRIJEN];
    float Hoh_in[VRB_MAX_BOUTRIJEN];
    float Hoh_uit_li[VRB_MAX_BOUTRIJEN];
    float Hoh_uit_re[VRB_MAX_BOUTRIJEN];
    float AfstandTotHoek;  // row to the heel of an angle
    int32_t TypeAnker;     // straight, hooked, anchor plate (4) or other
    float Lengte_2;        // after the bend (lb2)
    float Buigstraal;
    float Ast;             // transverse reinforcement along the anchorage
    float FactorK;
    float pLoodrecht;
    float Lbrqd;           // EN 1992-1-1 8.4.3
    float Lbrqd_aanh;
    float sigma_sd;
    int32_t bTrek;
    float Lbd;
    float Lb;
    float Lbmin;
    float eta1, eta2;      // EN 1992-1-1 8.4.2
    float alpha1, alpha2, alpha3, alpha4, alpha5;  // EN 1992-1-1 8.4.4
    float FactorAnkerAanhechting;  // standard 2.0
    float FactorAnkerVergroting;   // standard 1.7
    float Lbtot;
    int32_t VormAnkerplaat = 1;    // rectangle or circle
    float dh;
    float th;
    float c_cr_sp;         // edge distance for splitting (c.cr.sp)
    float h_min;           // minimum block depth (h.min)
    int32_t ToestandBetonpoer;  // cracked or uncracked
    float k8;
};

// Bolt dimensions and strengths of one location and side.
struct STR_BOUT_GEGEVENS {
    float DBNom;          // nominal bolt diameter
    float DGNom;          // nominal hole diameter
    float SleutelRuimte;  // spanner clearance
    float DKopIn, DKopOm;
    float TKop;
    float DMoerIn, DMoerOm;
    float TMoer;
    float DOnderleg;
    float TOnderleg;
    float A_b;            // shank
    float A_b_s;          // tensile stress area
    float GammaModel;
    float F_y_b_d;
    float F_t_b_d;
    float Pv;             // shear resistance of flow-drill and blind bolts
    float Plaatdikte[5];
    float Ppn[2][5];      // tension per grade (S275, S355) and plate thickness
    float Ppsi[2][5];     // punching, same indexing
};

// Haunch.
struct STR_KONSOLE {
    int32_t Keuze;        // kind 1, 2 or 3; 0 none
    int32_t K_lasnaad;    // weld seam at the haunch web
    float h;              // web height parallel to the end plate
    float tw;
    float l;              // along the beam axis
    float b;
    float tf;
    float fyd_kwal, fyd_reken;
    STR_LASGEGEVENS las_we;  // web to end plate
    STR_LASGEGEVENS las_wf;  // web to beam flange
    STR_LASGEGEVENS las_fe;  // flange to end plate
    STR_LASGEGEVENS las_ff;  // flange to beam flange
    STR_LASGEGEVENS las_fw;  // flange to haunch web
};

// Forces at one section.
struct STR_KRACHTEN_PER_DRSN {
    float fN;
    float fD[2];    // [0] Y, [1] Z (with the strong-axis moment)
    float fM[3];    // [0] strong axis, [1] weak axis, [2] warping (not used)
    float fPhi[3];  // rotation
    float fMst[3];  // support moment
};

// One load combination.
struct STR_KRACHTEN_COMBINATIE {
    char szBC_Omschrijving[36];
    int32_t eBelCombType;
    STR_KRACHTEN_PER_DRSN kra[5];     // per member position
    STR_KRACHTEN_PER_DRSN kra_Mc[2];  // in the haunch section, per beam side
    int32_t nrKnoop;
    int32_t nrBC;
};

// Web angle.
struct STR_HOEKSTAAL {
    int32_t Keuze;
    int32_t KeuzeKorteBeenKops;  // the short leg lies at the end face
    float L;
    float Exc;
    STR_PROFIEL_GEG pg;
    STR_MATERIAAL_GEG mg;
};

// A part (A, B, C) of a bracing connection.
struct STR_STABILITEITSVERBAND {
    float l;    // weld length
    float t_2;  // connected plate square to the gusset
    STR_LASGEGEVENS las;
};

// Project heading lines and sheet numbering.
struct STR_PROJECTGEGEVENS {
    // 0 project name, 1 part, 2 units, 3 date, 4 project number, 5 free, 6 structural engineer,
    // 7 client.
    char Head[8][68];
    char BladPrefix[24];
    int32_t BeginBladNr;
};

// All load combinations.
struct STR_KRACHTEN_COMBINATIES {
    int32_t nBC;     // present
    int32_t nDimBC;  // allocated
    Ptr32<STR_KRACHTEN_COMBINATIE> pKra_BC;
    int32_t nKnp;    // distinct node numbers
};

struct STR_VERBINDING_INVOER {
    STR_ALGEMEEN alg;
    STR_POERGEGEVENS prg;
    STR_PROFIEL_ALG pa[5];
    STR_PROFIEL_GEG pg[4];
    STR_PROFIEL_GEG pg4[4];   // effective sections of the same members
    STR_MATERIAAL_GEG mg[4];
    STR_OPDIKPLAAT opd;
    STR_ONDERLEGPLAAT olp[2];
    STR_SCHOT sch[2];         // column stiffeners, [0] top, [1] bottom
    STR_SCHOT lsch[2];        // beam stiffeners, per beam side
    STR_AFDEKPLAAT afd;
    STR_KOP_PLAAT plt[2];
    STR_FLENS_PLAAT flplt[2];
    STR_BOUTEN_PLAAT btp[2][2];  // [location][beam side]; 0 the continuous member, 1 the beam web
    STR_BOUT_GEGEVENS btg[2][2];
    STR_KONSOLE kon[2][2];       // [top 0 / bottom 1][beam side]
    STR_KRACHTEN_COMBINATIE kra_cur;
    STR_HOEKSTAAL hk_lf[2];
    STR_STABILITEITSVERBAND stab[3];
    STR_INVOER_GEG ig;
    STR_PROJECTGEGEVENS prj;
    STR_KRACHTEN_COMBINATIES KrachtenBC;
};

// A force at a position with its maximum.
struct STR_KRVRB_KR_GEG {
    float pos;
    float kracht;
    float max_kracht;
};

// ---- coupling, output settings, status -----------------------------------------------------

struct STR_VERBINDING_KOPPELING {
    int16_t KnoopNr;
    int16_t StaafNr[4];  // KOL, LIGRE, LIGLI, KOLBOV
    int16_t BelKomb;
    int16_t BelSit;
    int32_t eBelCombType;
    int16_t IteratieNr;  // from 1
    int32_t eKoppelMode;  // 0 not coupled; 2 and 3 coupled
};

// Which parts of the output to produce (switches 1 on, 0 off).
struct STR_UITVOER_INSTELLINGEN {
    int16_t Eenheden;  // no longer used
    int16_t Geometrie;
    int16_t Profielen;
    int16_t ProfielGegevens;
    int16_t Platen;
    int16_t Bouten;
    int16_t BoutGegevens;
    int16_t Figuur;
    int16_t Krachten;
    int16_t Lasafmetingen;
    int16_t Resultaten;
    int16_t Tussenresultaten;
    int16_t BezwijkKrachten;
    int16_t TussBoutrijKrachten;
    int16_t BoutrijKrachten;
    int16_t TussStijfheden;
    int16_t Stijfheden;
    int16_t M_Phi_diagram;
    int16_t Toetsingen;
    int16_t ToetsVerbinding;
    int16_t ToetsProfielen;
    int16_t MomentKlassifikatie;
    int16_t StijfheidsKlassifikatie;
    int16_t RotatieKapaciteit;
    int16_t Meldingen;
    int16_t Fouten;
    int16_t Waarschuwingen;
    int16_t Kontroles;
    int16_t Debug;
    int16_t VerklWoordenlijst;
    int16_t LijstToegepasteArt;
    int16_t BasisGegevens;
    float FiguurHoogte;
    int16_t ProjectGegevens;
    int16_t Stramienlijnen;
    int16_t Maatvoering;
    int16_t Teksten;
    float DefaultPenDikte;
    int16_t Ankers;
    int16_t Beton;
    int16_t Drukzone;
    int16_t Trekzone;
    int16_t Verankeringslengte;
    int16_t AnkerGegevens;
    int16_t Knopen;
    int16_t BelCom;
    int16_t KnopenReeks[2000];  // node numbers to output
    int16_t BelComReeks[999];   // load combinations to output
};

// One status message.
struct STR_VRB_STATUS {
    int32_t Melding;       // message number
    int32_t Onderdeel;     // part code
    int32_t SubOnderdeel;
    int32_t Zijde;         // member position or beam side, 5 both beams, 0 none
    int16_t Rij;           // bolt row 1 to 10, 0 none
    int32_t BovOnd;        // 1 top, 2 bottom, 0 none
    int32_t ePlek;         // bolt location
    int32_t Prioriteit;    // 0 passed, 1 note, 2 to 5 warning, 6 or more error, 10 or more blocks
    int32_t Formule;
    float Waarde;
    float Min;             // below -9e14: no lower limit
    float Max;             // above 9e14: no upper limit
};

// ---- tube joints ---------------------------------------------------------------------------

struct STR_BUISVERBINDING_ALG {
    int16_t iAantalWandstaven;  // braces: T, Y, X 1; K, N 2; KT 3
    int32_t eAllesVierkant;
    int32_t iAantalSubKnopen;   // 1 to 3
    float fBeta;                // brace to chord diameter or width
    float fNverh;               // stress ratio in the chord
    float fGamma;               // half the chord width to its thickness
};

// One sub-node of a tube joint.
struct STR_BUISVERBINDING_WANDSTAVEN {
    int32_t eVerbType;
    int32_t eTabelVierkant;     // EN 1993-1-8 Tables 7.9 and 7.10 allowed
    int32_t iStaaf[5];          // members by sequence number 0 to 4
    int32_t iStfOverlappend;    // from 1
    int32_t iStfOverlapt;
    int16_t iControleerBeff;
    float fGap;
    float fOvPerc;
    float fAlpha;               // EN 1993-1-8 Table 7.21
    float fAv;
    float fFvud;
    float fFkd;
    float fBeffStaaf[3];
    float fBepStaaf[3];
    float fBmStaaf[3];
    float fBeffStfOverlappend;
    float fBeffStfOverlapt;
};

// ---- the whole record ----------------------------------------------------------------------

struct STR_VERBINDING {
    STR_VERBINDING_INVOER inv;
    STR_VERBINDING_KOPPELING kop;
    STR_UITVOER_INSTELLINGEN UitvoerInstellingenVistor;
    STR_UITVOER_INSTELLINGEN UitvoerInstellingenDXF;
    STR_UITVOER_INSTELLINGEN UitvoerInstellingenUitvoer;
    Ptr32<STR_VERBINDING_TUSRES> pTusRes;
    STR_PLAATS_FLENZEN plf[9][2][2];  // [entry][plate][beam side]
    STR_PLAATS_LIJVEN pll[8][2][2];
    STR_RES_NORMAALKRACHT rsn[5];
    STR_RES_MOMENT rsm[2];
    STR_ANKERGROEP rsa;               // anchor group of a base plate (EN 1992-4)
    STR_RES_DWARSKRACHT rsv[2];
    STR_RES_STIJFHEID rst[2];
    STR_RES_VOETPLAAT rvt;
    STR_BUISVERBINDING_ALG ba;
    STR_BUISVERBINDING_WANDSTAVEN bw[4];
    STR_UNITY_CHECK_NORMAALKRACHT ucn[5];
    STR_UNITY_CHECK_MOMENT ucm;
    STR_UNITY_CHECK_ANKERS uca;       // anchor checks of a base plate (EN 1992-4)
    STR_UNITY_CHECK_ROTATIE ucr;
    STR_UNITY_CHECK_DWARSKRACHT ucd[21][2];
    STR_UNITY_CHECK uc[10][5];        // member checks [member][check]
    int16_t nstat;                    // messages in stat, 0 to 150
    STR_VRB_STATUS stat[VRB_MAX_STATUS];
};

#pragma pack(pop)

// Sizes the hosts check and the allocation exports use.
constexpr int32_t VRB_SIZE_INVOER = 9932;
constexpr int32_t VRB_SIZE_VERBINDING = 49592;

static_assert(sizeof(STR_ALGEMEEN) == 116);
static_assert(offsetof(STR_ALGEMEEN, Norm) == 72);
static_assert(sizeof(STR_POERGEGEVENS) == 148);
static_assert(sizeof(STR_PROFIEL_ALG) == 132);
static_assert(offsetof(STR_PROFIEL_ALG, Methode) == 80);
static_assert(offsetof(STR_PROFIEL_ALG, nPlek) == 108);
static_assert(sizeof(STR_LASGEGEVENS) == 12);
static_assert(sizeof(STR_OPDIKPLAAT) == 52);
static_assert(sizeof(STR_ONDERLEGPLAAT) == 28);
static_assert(sizeof(STR_SCHOT) == 56);
static_assert(sizeof(STR_AFDEKPLAAT) == 92);
static_assert(sizeof(STR_KOP_PLAAT) == 52);
static_assert(sizeof(STR_FLENS_PLAAT) == 52);
static_assert(offsetof(STR_BOUTEN_PLAAT, nBoutenPerRij) == 100);
static_assert(offsetof(STR_BOUTEN_PLAAT, VormAnkerplaat) == 336);
static_assert(sizeof(STR_BOUTEN_PLAAT) == 364);
static_assert(sizeof(STR_BOUT_GEGEVENS) == 168);
static_assert(sizeof(STR_KONSOLE) == 96);
static_assert(sizeof(STR_KRACHTEN_PER_DRSN) == 48);
static_assert(sizeof(STR_KRACHTEN_COMBINATIE) == 384);
static_assert(sizeof(STR_HOEKSTAAL) == 500);
static_assert(sizeof(STR_STABILITEITSVERBAND) == 20);
static_assert(sizeof(STR_PROJECTGEGEVENS) == 572);
static_assert(sizeof(STR_KRACHTEN_COMBINATIES) == 16);
static_assert(sizeof(STR_BUISVERBINDING_ALG) == 24);
static_assert(sizeof(STR_BUISVERBINDING_WANDSTAVEN) == 108);
static_assert(sizeof(STR_PROFIEL_GEG) == 400);
static_assert(sizeof(STR_MATERIAAL_GEG) == 84);
static_assert(sizeof(STR_INVOER_GEG) == 296);
static_assert(offsetof(STR_VERBINDING_INVOER, pg) == 924);
static_assert(offsetof(STR_VERBINDING_INVOER, btp) == 5092);
static_assert(offsetof(STR_VERBINDING_INVOER, kra_cur) == 7604);
static_assert(offsetof(STR_VERBINDING_INVOER, ig) == 9048);
static_assert(offsetof(STR_VERBINDING_INVOER, KrachtenBC) == 9916);
static_assert(sizeof(STR_VERBINDING_INVOER) == VRB_SIZE_INVOER);
static_assert(sizeof(STR_VERBINDING_KOPPELING) == 28);
static_assert(offsetof(STR_UITVOER_INSTELLINGEN, KnopenReeks) == 96);
static_assert(sizeof(STR_UITVOER_INSTELLINGEN) == 6096);
static_assert(sizeof(STR_VRB_STATUS) == 48);
static_assert(offsetof(STR_VERBINDING, kop) == 9932);
static_assert(offsetof(STR_VERBINDING, pTusRes) == 28248);
static_assert(offsetof(STR_VERBINDING, plf) == 28252);
static_assert(offsetof(STR_VERBINDING, rsm) == 29784);
static_assert(offsetof(STR_VERBINDING, rsa) == 32168);
static_assert(offsetof(STR_VERBINDING, rsv) == 33300);
static_assert(offsetof(STR_VERBINDING, ucm) == 36976);
static_assert(offsetof(STR_VERBINDING, uca) == 37164);
static_assert(offsetof(STR_VERBINDING, ucr) == 37368);
static_assert(offsetof(STR_VERBINDING, uc) == 38588);
static_assert(offsetof(STR_VERBINDING, nstat) == 42388);
static_assert(offsetof(STR_VERBINDING, stat) == 42392);
static_assert(sizeof(STR_VERBINDING) == VRB_SIZE_VERBINDING);
static_assert(sizeof(STR_VERBINDING) == KRVRB_SIZEOF_STR_VERBINDING);
