// The eleven tables in which the steel member module describes its member to the engine: settings
// tables 1 to 7 (StaalToetsInstellingen) and member tables 1 to 4 (StaalModelLijsten), each a
// KrGlobalArray of the element records of ProcesStaalRecords.h. The module fills them; the
// engine makes room for them at the start of a check pass and empties them at unload.
//
// Growth rule of a table (make room for n elements): nothing when it holds n already (n > 0);
// otherwise its element size becomes its kind's when 0 and its limit 65000 when 0, and it is
// resized to min(n + 10, limit) elements, or to n when that is less. A table allocated for n
// elements gets its limit set to n first, so it holds exactly n (n > 0), or 10 with limit 65000
// (n = 0). A table record the engine creates lives as long as the library (tables are emptied,
// never removed).
#pragma once

#include "ProcesStaalRecords.h"
#include "plat_win32.h"

// Zeroes the record, then stores the seven values in that order.
void KrGlobalArray_Initialiseer(KrGlobalArray* array, void* buffer, int count, int capacity, int limit,
                                int recordSize, int current, HGLOBAL handle);

// Makes room for n elements of the given size (the growth rule above); 1 when done, else 0
// after the out-of-memory stop.
int ProcesStaal_TabelRuimte(KrGlobalArray* tabel, int n, int recordSize);

// Settings table 1 when it is missing and eersteAantal > 0 (for that many elements), then member
// tables 1, 2, 3, settings tables 2, 3, 4, member table 4 and settings table 5, each missing one
// for n elements. Existing tables are left as they are; settings tables 6 and 7 are the module's.
// 1 when every table has room, 0 at the first that fails.
int ProcesStaal_AllocLijsten(StaalToetsInstellingen* instellingen, StaalModelLijsten* lijsten, int eersteAantal,
                             int n);
// Empties the eleven tables (settings table 1, member tables 1 to 3, settings tables 2 to 4,
// member table 4, settings tables 5 to 7); missing ones are skipped.
void ProcesStaal_VrijLijsten(StaalToetsInstellingen* instellingen, StaalModelLijsten* lijsten);

// First elements: of settings table 1 (null for no settings or no table), of settings tables 4
// and 5 (null for no settings).
StaalProfielVerwijzing* ProcesStaal_EersteProfielGroep(const StaalToetsInstellingen* instellingen);
StaalOpleggingGegevens* ProcesStaal_EersteOplegging(const StaalToetsInstellingen* instellingen);
StaalAandeel* AandeelLijst_EersteElement(const StaalToetsInstellingen* instellingen);
// Element i of a table, or null outside its capacity.
template <class T>
T* ProcesStaal_Element(const KrGlobalArray* tabel, int i) {
    if (!tabel || !tabel->data || i < 0 || i >= tabel->capacity) return nullptr;
    return static_cast<T*>(tabel->data) + i;
}

// The label of member i of member table 4: its name ended after nine characters; empty for a
// member outside the table.
void StaalStaaf_Label(const KrGlobalArray* staven, int i, char label[10]);

// The member tables record of kernel model slot 0 or 1; null for another slot.
StaalModelLijsten* ProcesStaal_ModelLijsten(int slot);

// Frees the table records the engine created and empties the slot records (tests).
void ProcesStaalLijsten_ResetVoorTests();
