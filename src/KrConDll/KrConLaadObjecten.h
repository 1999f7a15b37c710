// Library-wide objects that are made when the library loads and released when it unloads, for
// owners elsewhere in the library (the steel modules, the frame kernel and the steel verification
// engine). The steel modules' profile-type list (ProfielTypenLijst) is emptied at load and
// released at unload here too.
#pragma once

#include <cstdint>

#include "CQnRct.h"
#include "KrGlobalArray.h"
#include "ProcesStaalRecords.h"
#include "ProfielKeuzeRecord.h"

inline constexpr int KRCON_AANTAL_KLEINE_RECORDS = 100;

// One of the 100 small records: the leading member zero, then the three values -1, 0, -1.
struct KrConKleinRecord {
    int32_t waarde;
    int16_t eerste, tweede, derde;
};

// One face of the concrete element in the profile dialog's concrete state: its bars, covers and
// the choices offered for them.
struct KrConBetonZijde {
    double Diameter;       // 12.0
    int32_t Aantal;        // 2
    int32_t Waarden[2];    // 50, 50
    int32_t Code;          // 1001
    int32_t Keuze;         // 1
    int32_t Dekkingen[3];  // 35, 35, 30
    int32_t Keuze2;        // 1
    double Waarde;         // 6.0
    int32_t Breedte;       // 48
    char Diameters[32];    // "10;12;16"
    int32_t Afstand;       // 50
    int32_t Keuzes[2];     // 1, 2
    int32_t Breedte2;      // 48
    char Staven[32];       // "2x12"
};

// The concrete state the profile dialog starts from: the section, the concrete and stirrup
// values, the two faces and three lists (68, 56 and 130-byte records, limit 65000). The library
// only makes it with these defaults; the profile dialog's concrete modes own its meaning.
struct KrConProfielDialoogStaat {
    uint8_t Soort;                 // 2, a rectangle
    double Hoogte, Breedte;        // 0.3, 0.4 m
    double Beton[6];               // 500, 31.5, 50, 4, 0.0325, 2.0
    int32_t Beugels[4];            // 500, 8, 50, 1
    char BeugelAfstanden[32];      // "300;150;100;75;60;50"
    int32_t BeugelKeuzes[3];       // 2, 1, 1
    KrConBetonZijde Zijden[2];
    KrGlobalArray Lijst68, Lijst56, Lijst130;
};

// Makes the objects (in their fixed order); a second call does nothing.
void KrCon_MaakLaadObjecten();
// Releases them in reverse order.
void KrCon_VrijLaadObjecten();

// The arbitrary steel member's check settings, built for member kind 5; null when the objects are
// not made.
StaalToetsInstellingen* KrCon_StaalToetsInstellingen();
// Clears a profile dialog record and gives it the defaults of the load-time one.
void KrCon_StaalProfielDialoogRecord_Init(ProfielKeuzeRecord* record);
// The record that the steel modules fill and hand to the profile dialog: zero but for the
// Dividared weld throats 4, 5, 5, 6, 15 and the Deltabeam grades 355 and 25; null when the objects
// are not made.
ProfielKeuzeRecord* KrCon_StaalProfielDialoogRecord();
// The array over the 100 small records (count 0, capacity and limit 100 after load); null when
// the objects are not made.
KrGlobalArray* KrCon_KleineRecords();
KrConKleinRecord* KrCon_KleinRecord(int i);
// The text collection with the default options (separator a line feed, not numbered, no code,
// no module); null when the objects are not made.
CQnRct* KrCon_RegeleindeTekst();
// The profile dialog's concrete state with its defaults; null when the objects are not made.
KrConProfielDialoogStaat* KrCon_ProfielDialoogStaat();
// The framework's mutex (unnamed, not owned); null when the objects are not made.
HANDLE KrCon_FrameworkMutex();
