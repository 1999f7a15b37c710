// Adjusting a connection after a status message: the value limits, the change messages and the
// adjusters that bring one input field back within the limits a check reported, and the entry that
// routes a chosen message to them.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_mfc.h"
#include "plat_win32.h"

struct STR_VERBINDING;
struct STR_ONTWERPGEGEVENS;
struct STR_ONTWERPTYPE;
struct STR_STANDAARD_INSTELLINGEN;

// Item of the text group "TXT_IDS_FRM_MELDING".
CString Vrb_GetFrmMeldingTekst(int32_t item);
// The text with the information icon; a non-empty argument fills the text's one %s first.
void Vrb_ToonMelding(const CString& tekst, const CString& argument);
// The large step when it fits between the limits, else the small one.
float Vrb_KiesStap(float groot, float klein, float min, float max);

// The change message: part name, sub-part name, old and new text.
CString Vrb_MaakAanpasMelding(int32_t onderdeel, int32_t subOnderdeel, const CString& oud, const CString& nieuw);
CString Vrb_MaakAanpasMeldingUitStatus(const STR_VERBINDING* vrb, int32_t index, const CString& oud,
                                       const CString& nieuw);

// Brings the value within the limits of status message `index`, rounded to the step; the texts
// are the value before and after ("%.2f"); changed only when the value moved.
void Vrb_BrengBinnenGrenzen(float* waarde, float stap, STR_VERBINDING* vrb, int32_t index, CString* oud,
                            CString* nieuw, int32_t* gewijzigd);
void Vrb_AanpassenMetOnderdeel(float* waarde, float stap, STR_VERBINDING* vrb, int32_t index, int32_t onderdeel,
                               int32_t subOnderdeel, CString* oud, CString* nieuw, int32_t* gewijzigd,
                               CString* melding);
void Vrb_AanpassenMetStatusOnderdeel(float* waarde, float stap, STR_VERBINDING* vrb, int32_t index,
                                     int32_t onderdeel, int32_t subOnderdeel, CString* oud, CString* nieuw,
                                     int32_t* gewijzigd, CString* melding);
void Vrb_AanpassenMetActueleWaarde(float* waarde, float stap, STR_VERBINDING* vrb, int32_t index, int32_t onderdeel,
                                   int32_t subOnderdeel, CString* oud, CString* nieuw, int32_t* gewijzigd,
                                   CString* melding);
// The limit rule, then the next listed plate thickness in the direction.
void Vrb_AanpassenPlaatdikte(float* waarde, float stap, int32_t richting, STR_VERBINDING* vrb, int32_t index,
                             int32_t onderdeel, int32_t subOnderdeel, HWND venster, const char* bestand,
                             int32_t melden, CString* oud, CString* nieuw, int32_t* gewijzigd, CString* melding);

// Changes the input value that status message `index` (0-based) names so that a new check can
// pass, or explains what to do. `programma` points to the caller's flag that ends the notice for
// warnings while errors exist with "!". The change message is left alone when nothing changed.
KR_CAPI void KRVRB_AanpassenWaarde(HWND venster, STR_VERBINDING* vrb, int32_t index, int32_t melden, int32_t poging,
                                   const STR_ONTWERPGEGEVENS* ontwerp, const STR_ONTWERPTYPE* type,
                                   STR_STANDAARD_INSTELLINGEN* std, const int32_t* programma, const char* bestand,
                                   int32_t* gewijzigd, CString* melding);

// Sorts the status list for presenting: priority descending, then part, sub-part, side, row,
// top or bottom, message and formula.
KR_CAPI int32_t TestSortMeldingen(STR_VERBINDING* vrb);
// Writes the status list as a fixed-width table to the trace; returns the number of messages.
KR_CAPI int32_t KRVRB_DebugOutputMeldingen(const char* titel, const STR_VERBINDING* vrb);
