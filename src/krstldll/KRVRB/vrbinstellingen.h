// Settings records of the connection code, kept in the connection settings file: the design
// factors, the parts the design creates, and the standard settings of new connections with the
// last-used profile names per defaults group. In memory only (natural layout).
#pragma once

#include <cstdint>

struct STR_UITVOER_INSTELLINGEN;

// Design factors of the connection design.
struct STR_ONTWERPGEGEVENS {
    float Krasmaat_B_Faktor;      // bolt gauge as a fraction of the plate width
    float BoutDiameter_T_Faktor;  // bolt diameter as a multiple of the plate thickness
    float Las_T_Faktor;           // weld throat as a fraction of the welded thickness
    float Sleutelruimte_Faktor;   // factor on the spanner clearance
};

// Which connection parts the design creates, and how.
struct STR_ONTWERPTYPE {
    int32_t Kopplaat[2];           // per beam side: 0 flush, 1 top, 2 bottom, 3 both extended
    int32_t Konsole[2][2];         // [top 0 / bottom 1][beam side]: haunch kind 0 to 3
    float KonsoleHoogteVerh[2][2];
    int16_t KonsoleHoek[2][2];
    int32_t LiggerSchot[2];
    int32_t KolomSchot[2];         // [top 0 / bottom 1]
    int32_t OpdikPlaat;
    int32_t AfdekPlaat;
    int32_t KolomAfschuinen;
    int32_t OnderlegPlaat[2];
    int32_t OntwerpMode;           // 0 none, 1 whole, 2 part
    int32_t SchotZelfdeHoek;
    int32_t VerbindingsMethode[2];
    int32_t FlensPlaat[2];
};

// A last-used profile name.
struct STR_STANDAARD_PROFIEL {
    char Profiel[48];
};

// Groups of the last-used profiles (KRVRB_GetVerbInitGroep) and members per group.
constexpr int VBI_LAATSTE_GROEP = 4;
constexpr int MXVRBPA = 5;

// Standard settings of new connections.
struct STR_STANDAARD_INSTELLINGEN {
    int16_t e2NormType;
    int32_t eVerbType;
    int32_t eDoorgaandProfiel;
    int32_t eVerbMethode;
    int32_t eKlassKonstr;
    int32_t eMilieuKorrosief;
    float Fyd;
    float BoutKwaliteit;
    float AnkerKwaliteit;
    float fBetonKwaliteit;  // cylinder strength under the Eurocodes, cube strength under the older codes
    float fVoegKwaliteit;
    float EBeton;
    float EVoeg;
    char ProfLijst[260];
    STR_STANDAARD_PROFIEL Std[VBI_LAATSTE_GROEP][MXVRBPA];
    float EindmaatE1;
    float SteekmaatS1;
};

// The built-in profile of member index i (0-based) of defaults group g (1 to 4); "" for none.
const char* Vrb_StandaardProfiel(int32_t groep, int32_t i);
// The defaults of an output-settings record: every switch on except the debug output, figure
// height 100, pen width 0.1, nodes and combinations selected by mode 4 with empty lists; in
// automatic test runs no glossary and no list of applied clauses.
void Vrb_InitUitvoerInstellingen(STR_UITVOER_INSTELLINGEN* u);
