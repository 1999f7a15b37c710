// The user's standard material per material type (the settings file StandaardMateriaal.xml,
// section "Standaard Materiaal") and the sorted extracts of the material-quality cache.
#pragma once

#include <cstdint>

#include "MatCache.h"
#include "ProfielKeuzeRecord.h"
#include "plat_krprf.h"

// The stored quality name of a slot (type, sub-type) into a buffer of 16 bytes: empty when the
// slot has no setting; a slot without a key text leaves the buffer as it is.
void StdMateriaal_Lees(int16_t type, int16_t subType, char* naam16);
// Stores the quality name of a slot; a slot without a key text stores nothing.
void StdMateriaal_Schrijf(int16_t type, int16_t subType, const char* naam);
bool StdMateriaal_BestandBestaat();
// Standard materials apply except under the older Dutch codes (variant 1).
bool StdMateriaal_NormBruikbaar();

// Copies the cached qualities of a material kind (-1: all) for the code and filter into the
// array, at most maxAantal, and sorts them (kind; strength for steel and concrete; class number,
// then name, for timber; name otherwise); answers the number copied.
int MatCache_KwaliteitenVanSoortFilter(int soort, int16_t norm, MatKwaliteit* uit, int maxAantal,
                                       const STR_PRFDBS_ZOEKFILTER* filter);
// The same with the library's own filter: versions 0 to 99, the older glued-laminated qualities
// only for a database before version 7.
int MatCache_KwaliteitenVanSoort(int soort, int16_t norm, MatKwaliteit* uit, int maxAantal);
// The name shown for a material entry: its name.
const char* MatRegel_WeergaveNaam(const MateriaalKeuzeRecord* regel);
// The name of a material kind (text group "PMP_MATERIAALSOORT_NAMEN", read once per process);
// empty for a kind without a text.
const char* MatSoort_Naam(int soort);
