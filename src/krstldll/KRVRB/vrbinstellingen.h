// Settings records of the connection code, kept in the connection settings file: the design
// factors, the parts the design creates, and the standard settings of new connections with the
// last-used profile names per defaults group. In memory only (natural layout).
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_UITVOER_INSTELLINGEN;
struct STR_VERBINDING;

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

// General program settings.
struct STR_ALGEMENE_INSTELLINGEN {
    int16_t TimedAantalMinuten;  // minutes between timed backups, 0 none
    int32_t ReserveBestand;
    int32_t AutomatischTekenen;
    int32_t AutomatischRekenen;
    int32_t AutomatischOntwerpen_IsNietMeerActief;
    int16_t MaxOntwerpIteraties;
    char Taalkeuze[2];
    int32_t BoutOrientatie;
    int32_t BoutTekenMode;
    int32_t HiddenLineRemoval;
    int32_t TekenLassen;
    int32_t ShowDXFMelding;
    int32_t WizardActief;
    int32_t ShowUpdateInfo;
    float LastShownRelease;
};

// DXF export: file, position, scale and per object class its layers, font and text height.
constexpr int VRB_DXF_KLASSEN = 7;
struct STR_DXF_INFO {
    char File[260];
    float xPos, yPos;
    float Schaal;
    char LijnLaag[VRB_DXF_KLASSEN][32];
    char TxtLaag[VRB_DXF_KLASSEN][32];
    char Font[VRB_DXF_KLASSEN][32];
    float TxtAfm[VRB_DXF_KLASSEN];
    char BoutBlock[32];
    char MaatvBlock[32];
    float xMin, xMax, yMin, yMax;  // drawing extent; no drawing fills it yet
};

// The built-in profile of member index i (0-based) of defaults group g (1 to 4); "" for none.
const char* Vrb_StandaardProfiel(int32_t groep, int32_t i);
// The defaults of an output-settings record: every switch on except the debug output, figure
// height 100, pen width 0.1, nodes and combinations selected by mode 4 with empty lists; in
// automatic test runs no glossary and no list of applied clauses.
void Vrb_InitUitvoerInstellingen(STR_UITVOER_INSTELLINGEN* u);

// ---- the settings file: one routine per group, mode 0 read, 1 write -------------------------
// flag 1: the language is read as well and the four user-interface keys are skipped.
KR_CAPI void KRVRB_IO_AlgInstel(int32_t mode, const char* bestand, int32_t vlag, STR_ALGEMENE_INSTELLINGEN* rec);
KR_CAPI void KRVRB_IO_DxfInstel(int32_t mode, const char* bestand, STR_DXF_INFO* rec);
KR_CAPI void KRVRB_IO_OntwerpInstel(int32_t mode, const char* bestand, STR_ONTWERPGEGEVENS* rec);
KR_CAPI void KRVRB_IO_OntwerpTypeInstel(int32_t mode, const char* bestand, int32_t ongebruikt, STR_ONTWERPTYPE* rec);
KR_CAPI void KRVRB_IO_StdInstel(int32_t mode, const char* bestand, STR_STANDAARD_INSTELLINGEN* rec);
// One output-settings record under `sectie`; kort skips the last three keys, reset applies the
// defaults before reading; the lists hold nKnp nodes (at most 2000) and nBC combinations (999).
KR_CAPI void KRVRB_IO_UitvInstel(int32_t mode, const char* bestand, const char* sectie, int32_t kort, int32_t reset,
                                 int32_t nKnp, int32_t nBC, STR_UITVOER_INSTELLINGEN* rec);
KR_CAPI void KRVRB_IO_XmlFileVersie(int32_t mode, const char* bestand, float* versie);
// The three output-settings records of a connection: read from the settings file, then the
// connection file's keys over them; written into the connection file. Returns 0.
int32_t Vrb_IO_UitvoerInstellingen(int32_t mode, const char* bestand, int32_t nKnp, int32_t nBC, STR_VERBINDING* vrb);
