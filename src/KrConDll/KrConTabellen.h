// The library's constant tables built at load: the help-topic table, the product tables with the
// backup-location keys, the support-condition entries of the steel modules and the definitions
// of the two editable steel tables.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "KrGlobalArray.h"

struct KrConHelpItem {
    const char* sleutel;
    int32_t helpId;
};
extern const KrConHelpItem KrCon_HelpTabel[5];
// The help id of a key of the help-topic table; 0 for a key the table does not hold.
int32_t KrCon_ZoekHelpId(const char* sleutel);

struct KrConProduct {
    int32_t nummer;
    const char* extensie[4];
    const char* instellingen;  // "kr" + product code + ".xml"
};
struct KrConProductTaal {
    int32_t nummer;
    int32_t vreemdeTalen;
    const char* letters;  // "N", then "E" or "-", then "D" or "-"
};
extern const KrConProduct ProductenTabel[13];
extern const KrConProductTaal ProductTalenTabel[12];
extern const char* const KrCon_BackupSectie;  // "TimedBackup"
extern const char* const KrCon_BackupSleutel; // "OrigineleLocatie"
// Field 2 of the product's row; "" without one.
const char* KrCon_ProductExtensie(int32_t product);
// Characters 3 to 5 of the product's settings file name; "" without a row.
const char* KrCon_ProductCode(int32_t product);
// Language letter 'N', 'E' or 'D': whether the product offers it.
bool KrCon_ProductHeeftTaal(int32_t product, char taal);

// Support-condition kinds of a lateral support.
enum OnderflensInklemming : int16_t { GAFFEL = 1, ONDFLENSUITEINDE = 2, ONDFLENSDOORGAAND = 3 };
struct KrConInklemming {
    int16_t soort;
    int16_t reserve;
    int32_t waarden[3];
};
static_assert(sizeof(KrConInklemming) == 16);
constexpr int KRCON_AANTAL_INKLEMMINGEN = 4;
// Entry i of the support-condition entries; null for an index outside them.
KrConInklemming* StaalModule_Inklemming(int16_t index);
// A context menu as the table wrapper builds it: item ids with their texts (0: a separator).
struct KrConMenu {
    std::vector<std::pair<int, std::string>> items;
};
// Request 0-2: 1; 3: appends the menu items and answers 1; 4 and others: 0.
int Onderflens_MenuCallback(void* tabel, int rij, int verzoek, KrConMenu* menu);
// Whether the row the item refers to (row number 1-based; 0 or less the first) is continuously
// restrained; rows are the kinds of the lateral-support rows.
bool Onderflens_IsDoorgaand(int rijNummer, const int16_t* soorten, int aantal);

// Column definition and the settings of an editable table (read by the table wrapper); they live
// only in memory and keep native layout.
struct QnTabelKolom {
    int32_t soort;
    int16_t klasse;
    int16_t breedte;
    int32_t wijzigbaar;
    int16_t positie;
    int16_t tekstBreedte;
    char titel[40];
};
struct QnTabelInstellingen {
    int16_t a, b;
    int32_t nul;
    uint32_t font;
    int32_t breedte;
    void* callback;
    int32_t een1;
    int32_t aantalRijen;
    int32_t een2;
    int32_t tekenBreedte;
    int32_t aantalKolommen;
    QnTabelKolom* kolommen;
    int32_t nul2[2];
};
struct QnTabelNrKolom {
    int16_t a, b;
    char titel[40];
};
struct QnTabelCelFormaat {
    const char* formaat;
};
struct QnTabelDefinitie {
    int32_t nummer;
    KrGlobalArray* rijen;
    HWND venster;
    const char* titel;
    QnTabelKolom* kolommen;
    QnTabelInstellingen* instellingen;
    QnTabelNrKolom* nrKolom;
    QnTabelCelFormaat* formaten;
    int32_t vlag1, vlag2;
    int32_t nul[4];
    int32_t helpId;
    void* callback;
    char werkgebied[64];
};
QnTabelDefinitie& KrCon_SchottenTabel();
QnTabelDefinitie& KrCon_OnderflensTabel();
