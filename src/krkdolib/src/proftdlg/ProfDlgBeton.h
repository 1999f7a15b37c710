// The companion concrete records of the profile dialog: one BetonKeuzeRecord per list entry in
// the concrete modes, the working copy of the current entry's record, and the copies made when
// entries are inserted, deleted, committed and when the dialog closes.
#pragma once

#include "KrGlobalArray.h"
#include "plat_krbet_keuze.h"

// A record with no values and its three lists empty (limit 65000).
void BetonKeuze_Init(BetonKeuzeRecord* r);
// Frees the three lists of the record; its values stay.
void BetonKeuze_Vrij(BetonKeuzeRecord* r);
// The record becomes a copy of the source with copies of its three lists, record by record.
// The lists the record held are freed first when it owns them (eigen), else only forgotten
// (they belong to another record). 1 when done; 0 when a list could not be copied.
int BetonKeuze_KopieerDiep(BetonKeuzeRecord* doel, const BetonKeuzeRecord* bron, bool eigen);

// A companion list of BetonKeuzeRecords: the record at i, null beyond the capacity.
BetonKeuzeRecord* BetonKeuze_Van(KrGlobalArray* lijst, int i);
// Frees the lists of every record of a companion list, then the list itself.
void BetonKeuze_LijstVrij(KrGlobalArray* lijst);

// True when the dialog works on a companion list (any option bit 0xE1 and a list).
bool ProfDlg_MetBeton();
// The working copy of the current entry's record and the copy as it was last loaded or stored.
BetonKeuzeRecord& ProfDlg_WerkBeton();
BetonKeuzeRecord& ProfDlg_BewaardBeton();
// Frees the lists of the working and the saved copy and empties their headers.
void ProfDlg_BetonWerkVrij();
// Loads record a of the companion list into the working copy (a record beyond the list's count
// leaves the working copy as it is); the saved copy follows.
void ProfDlg_BetonLaad(int a);
// Stores the working copy with copies of its lists at the companion list's current index.
void ProfDlg_BetonBewaar();
// Insert at a (a copy of record a, or of the current record at the end) and delete of record a,
// keeping the records beside the entries they belong to. 0 when the list cannot grow.
int ProfDlg_BetonVoegIn(int a, int aantalVoor);
void ProfDlg_BetonVerwijder(int a);
// 1 when one of the two compared switches differs from the saved copy.
int ProfDlg_BetonGewijzigd();
// A material of kind 7 to 10 marks the working copy.
void ProfDlg_MarkeerBijzonderMateriaal(int16_t materiaalSoort);
// In the concrete modes, when the working copy's switch is 0, its value becomes 0.3 x Hoogte.
void ProfDlg_ZetBetonStandaard();
// On closing: every entry that refers to another takes over that entry's material fields and a
// copy of its companion record, keeping its own two values and its own number.
void ProfDlg_BetonSluit();

struct ProfielKeuzeRecord;
// The fields an entry takes from the entry it refers to: MatNr, StafTypeTrekDruk, ElemType,
// Reservegetal2 and DruklaagMatNr.
void ProfDlg_NeemReferentieVelden(ProfielKeuzeRecord* doel, const ProfielKeuzeRecord* bron);
