// Records of the steel member verification engine that the steel member module, the profile and
// material selection and the report tables share with it: the check settings and options, the
// member tables and their element records, the condensed check result, the governing summary of
// a steel member, the Dividared extremes and the small report records. One definition for every
// reader; the initialisers live in ProcesStaalWaarden.h, the tables in ProcesStaalLijsten.h.
//
// Profile and material numbers inside records count from 1, indexes into arrays from 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KrGlobalArray.h"
#include "StaalProfielVerwijzing.h"
#include "StlResultaten.h"  // STR_STAAL_DRB_GLOBAAL
#include "Stlintlig.h"

// ---- check settings, member tables and options --------------------------------------------
// The settings and the member tables record hold native table references and live only in
// memory: natural alignment.

// The module's check settings (the module owns the record for the whole pass). The defaults are
// those of StaalToetsInstellingen_Init; the fields marked "module" keep what the module wrote.
struct StaalToetsInstellingen {
    int32_t staafSoort;            // member kind: 2 none second-order factor
    int32_t knikSchakelaar;        // copied into BG bg_knik
    uint8_t schakelaars[3];
    float tweedeOrdeFactor;        // 1.0 none
    int32_t stabiliteitsSchakelaar;  // module; 1: the last int of IG becomes 0
    int32_t schakelaars2[2];
    float grens;                   // 300.0
    float reserveWaarde;           // 0.0
    uint8_t frmNB33;               // module
    uint8_t reserveByte;           // module
    int32_t schakelaar;            // 1
    // Settings tables 1 to 7 (ProcesStaalLijsten.h). The first is the list of profile groups,
    // the static empty list of the engine when the module has none.
    KrGlobalArray* profielGroepen;   // 1: StaalProfielVerwijzing
    KrGlobalArray* krachtVerlopen;   // 2: StaalKrachtVerloop
    KrGlobalArray* wringGegevens;    // 3: StaalWringGegevens
    KrGlobalArray* opleggingen;      // 4: StaalOpleggingGegevens
    KrGlobalArray* aandelen;         // 5: StaalAandeel
    KrGlobalArray* tabel6;           // 6: module records; the report reads two floats of the first
    KrGlobalArray* tabel7;           // 7: module records; not read by the engine
};

// The module's four member tables.
struct StaalModelLijsten {
    KrGlobalArray* knikGegevens;          // member table 1: StaalKnikGegevens
    KrGlobalArray* staafInvoer;           // member table 2: ProcesStaal_Oplegging
    KrGlobalArray* doorbuigingInstelling; // member table 3: StaalDoorbuigingInstelling
    KrGlobalArray* staven;                // member table 4: StaalStaafRecord (the steel member list)
};

#pragma pack(push, 4)

// Switch numbers of the check options; a switch is off at 0.
enum StaalToetsOptie : int {
    OPTIE_RAPPORTMODUS = 0,     // 2: governing-only mode, no report piece during the pass
    OPTIE_RAPPORTSOORT = 1,     // 1 detailed report per member, 2 tabular report per combination
    OPTIE_ALGEMENE_GEGEVENS = 4,
    UitvoerMateriaal = 5,
    UitvoerProfiel = 6,
    UitvoerKrachten = 7,
    UitvoerKnik = 8,
    UitvoerKip = 9,
    UitvoerPlaten = 10,
    UitvoerToetsingen = 11,
    OPTIE_12 = 12,
    OPTIE_DOORBUIGING = 13,     // deflection block of the detailed report
    OPTIE_14 = 14,
    OPTIE_AANDEELTABEL = 15,    // load-share table at the first combination (report kind 2)
    OPTIE_16 = 16,
    OPTIE_TOETSINGTABEL = 17,
    OPTIE_DOORBUIGINGTABEL = 18,
    OPTIE_VERPLAATSINGTABEL = 19,
    OPTIE_63 = 63,
    OPTIE_MELDINGEN_1 = 66,     // message selection of the remarks
    OPTIE_MELDINGEN_2 = 67,
    OPTIE_68 = 68,
    OPTIE_69 = 69,
    UitvoerBrand = 70,
    UitvoerAlleDelen = 73,
    UitvoerDetailPunten = 74,
    OPTIE_AANTAL = 75,
};

// The check options of a pass: 75 consecutive 16-bit switches.
struct StaalToetsOpties {
    int16_t schakelaar[OPTIE_AANTAL];
};
static_assert(sizeof(StaalToetsOpties) == 150);

#pragma pack(pop)

// ---- element records of the member tables ---------------------------------------------------
// The module lays its record lists out on 2-byte boundaries (records of 38, 40, 116 and 130
// bytes); the engine reads the named fields, the reserve fields are the module's.

#pragma pack(push, 2)

// Settings table 2: the force course of a steel member for the current combination, the module's
// result row of the combination (N mm and N).
struct StaalKrachtVerloop {
    int16_t combinatie;     // combination number, from 1
    float Mbegin;           // at x = 0
    float reserve1;
    float Mmidden;          // at x = L/2
    float Meind;            // at x = L
    float Vbegin;           // shear force at x = 0
    float Vmidden;
    float Veind;
    float Mwringing;        // design torsional moment
    int16_t reserve2;
    int32_t reserve3;
};
static_assert(sizeof(StaalKrachtVerloop) == 40 && offsetof(StaalKrachtVerloop, Mbegin) == 2 &&
              offsetof(StaalKrachtVerloop, Mwringing) == 30);

// Settings table 3: torsion data of a steel member.
struct StaalWringGegevens {
    float f_e_theta;  // Euler torsion forces
    float f_e_tk;
};

// Settings table 4: support data of a steel member.
struct StaalOpleggingGegevens {
    int16_t opleg_type[2];      // support types at begin and end
    float opleg_breedte[2];     // support widths
    float opleg_eindmaat[2];    // end distances
};

// Settings table 5: load share of an integrated beam and the strength-check switch.
struct StaalAandeel {
    float aandeel;              // per cent on the left bottom flange (VerhoudingLinksRechts)
    int32_t sterkteToets;       // non-zero: the strength check also in serviceability combinations
    int32_t reserve1;
    int32_t puntlastPositie;    // 1 on the bottom flange, 2 on top of the profile (PltsPuntlast)
    uint8_t reserve2[10];
};
static_assert(sizeof(StaalAandeel) == 26);

// Member table 1: buckling data of a steel member; [end][axis] for the end values.
struct StaalKnikGegevens {
    int16_t klassifikatie[2];       // 2: braced, buckling length equal to the system length
    float kniklengte[2];
    float drukkracht[2];            // compressive loads
    float moment[2][2];
    float rotatie[2][2];
    float stijfheid[2][2];          // stiffness numbers
    int16_t kniklengteMethode[2];
    float kniklengteBrand[2];
    uint8_t reserve[36];
};
static_assert(sizeof(StaalKnikGegevens) == 116);

// Member table 2: the member input of a steel member: its lateral-torsional restraints.
struct ProcesStaal_Oplegging {
    float lengte;                   // length of the restraint distances
    float aangrijpingspunt;         // point of load application
    char kipsteunenBoven[52];       // restraint texts of the top and the bottom flange
    char kipsteunenOnder[52];
    float ongesteundeLengte;        // unsupported lateral-torsional buckling length [m]
    uint8_t reserve[10];
    int32_t belastingSoort;         // loading kind of the equivalent loads
};
static_assert(sizeof(ProcesStaal_Oplegging) == 130 && offsetof(ProcesStaal_Oplegging, aangrijpingspunt) == 4);

// Member table 3: deflection settings of a steel member [mm].
struct StaalDoorbuigingInstelling {
    int16_t veldType;
    int16_t overstekLinks;
    int16_t overstekRechts;
    int16_t reserve1;
    float toelBijkomend;            // allowed additional deflection
    float toelEind;                 // allowed final deflection
    float zeeg;                     // pre-camber
    float toelHorVerplaatsing;
    float toelHorDoorbuiging;
    int32_t reserve2;
    int32_t combinatieSoort[2];     // combination kinds to compare with
};
static_assert(sizeof(StaalDoorbuigingInstelling) == 40);

// Member table 4: one steel member of the member list: a chain of kernel members.
struct StaalStaafRecord {
    int32_t reserve1;
    int16_t eersteElement;          // index of the first chain element in the member order
    int16_t aantalElementen;
    int32_t reserve2[4];
    char naam[10];                  // label of the report tables
    int32_t reserve3;
};
static_assert(sizeof(StaalStaafRecord) == 38 && offsetof(StaalStaafRecord, naam) == 24);

#pragma pack(pop)

// ---- results and summaries --------------------------------------------------------------------

#pragma pack(push, 4)

// The condensed result of one check, and of one slot of the check-result store.
struct StaalToetsResultaat {
    int32_t aanwezig;               // 1 when the record holds a check
    float uc;                       // governing unity check (stored at most 999.0)
    float knik;                     // member-wide flexural buckling and torsion
    float kip;                      // member-wide lateral-torsional buckling
    float sterkteBegin;             // section checks at the begin section
    float sterkteVeld;              // other sections, and member-wide checks of no other kind
    float sterkteEind;              // section checks at the end section
    float doorbuigingVerhouding1;   // serviceability ratios
    float doorbuigingVerhouding2;
    int32_t veldType;               // type of the deflection record; 0 for strength checks
};

// One message of a governing summary; also an entry of the fire message list of a member.
struct StaalSamenvattingMelding {
    int32_t code;
    int32_t ernst;                  // KRSTL_Bepaal_Ernst_Melding
    char tekst[32];                 // member range text
    int32_t soort;                  // 2
    int32_t nTusres;                // intermediate values in use
    float waarden[3];
};
static_assert(sizeof(StaalSamenvattingMelding) == 60);

inline constexpr int kSamenvattingMeldingen = 10;

// The governing check of one steel member in a pass.
struct StaalToetsSamenvatting {
    int16_t eersteStaaf;            // IG staaf1
    int16_t laatsteStaaf;           // IG staaf2
    int16_t materiaal;              // from 1
    int16_t profiel;                // from 1
    char profielNaam[48];
    float rekenSterkte;             // fMG_fyd, or fMG_sigma_plooi in class 4
    float systeemLengte[2];         // KR lschema
    float kniklengte[2];            // KR lknik
    float ongesteundeKipLengte;     // longest of LTB data set 0
    int16_t nummer;                 // number of the combination
    int16_t subNummer;              // solve count
    int16_t een;                    // 1
    int32_t klasse;                 // ePG_Klasse
    float afstand;                  // afstand of the governing unity check
    int16_t snede;                  // plaats of the governing unity check; 0 member check
    int16_t standaardSnede;
    int32_t norm;
    int32_t artikel;
    int32_t formule;
    float uc;
    float spanning;
    int32_t voldoet;                // unity check at most 1.004999 with checks present
    StaalSamenvattingMelding meldingen[kSamenvattingMeldingen];
    int32_t combinatieType;
};


#pragma pack(pop)

// Dividared extremes per steel member: one bulkhead zone record each for the begin and the end
// zone, and the largest weld throats, laid out as the steel library's Dividared results.
using DividaredExtreem = STR_KP_DIVIDARED_SCHOTZONE;
using DividaredLasMaxima = STR_KP_DIVIDARED_LASDIKTES;

// ---- records of the support and member-end tables and the fire check ---------------------------

#pragma pack(push, 4)

// A combination of the report tables.
struct ProcesStaal_Combinatie {
    int16_t modelIndex;             // item of the model (absolute value taken)
    char naam[36];
};

// The ends of a member in the member-end table.
struct ProcesStaal_StaafEinde {
    float lengte;                   // mm
    int16_t eindSoort[2];           // start end first
    float waarde[2];
    float waarde2[2];
    int16_t inklemSoort[2];
    int16_t voetnoot[2];
};

// The fire-check fields of a member (composite columns in fire); per axis y then z.
struct ProcesStaal_Staaf {
    float N;                        // compression negative
    float My;
    float Mz;
    float excentriciteit[2];
    float kniklengteBrand[2];       // mm
    float phiDelta[2];
    float wapeningsPercentage;
    float phiS;
    float N_equ[2];
    float N_fi_Rd[2];
    float thermischTweede[2];       // second value of the thermal result
    StaalSamenvattingMelding brandMeldingen[10];
    int32_t nBrandMeldingen;
    float ucBrand;
};

#pragma pack(pop)
