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
