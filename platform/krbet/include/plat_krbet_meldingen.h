// The concrete library's message list: the findings of a calculation, kept in a 16-byte list
// inside the caller's record; the library owns the entries behind it.
//
// A message is identified by a pair {kind, code}: kind 1 the member checks, kind 2 the detailing
// rules, kind 4 the library's own answer codes. Its class decides how it counts: classes 0 and 1
// are remarks, 2 to 5 warnings, 6 and above errors (the third count of KRBET_GetAantalMeldingen).
#pragma once

#include <cstdint>

#include "plat_addr32.h"

class CKrgPagina;

constexpr int32_t KRBET_MELDING_SOORT_TOETS = 1;
constexpr int32_t KRBET_MELDING_SOORT_DETAIL = 2;
constexpr int32_t KRBET_MELDING_SOORT_ANTWOORD = 4;
// The first class that counts as an error.
constexpr int32_t KRBET_KLASSE_FOUT = 6;
// The value slot of a message without a value.
constexpr double KRBET_GEEN_WAARDE = -999999999.0;

#pragma pack(push, 4)
struct KRBET_MELDINGID {
    int32_t eSoort;
    int32_t iCode;
};

// One message (memory only).
struct KRBET_MELDING {
    KRBET_MELDINGID Id;
    int32_t iKlasse;
    int32_t iRegel;         // the caller's row (-1: none)
    int32_t iReserve1, iReserve2;
    double Waarde[3];       // the three values of the text
    double dWaarde;         // the value slot
    char szTekst[48];       // the caller's text, put before the library's (at most 47 characters)
};

// The list as the records hold it (16 bytes).
struct KRBET_MELDINGEN {
    int32_t nAantal;
    int32_t nRuimte;
    Ptr32<KRBET_MELDING> Melding;
    int32_t iReserve;
};
static_assert(sizeof(KRBET_MELDINGEN) == 16);
#pragma pack(pop)

extern "C" {

// Empties the list and releases its entries (nothing for a null list).
void KRBET_FreeMeldingen(KRBET_MELDINGEN* Lijst);
// Appends a message with three values, an int, the value slot and a text. 1, or 0 for a null
// list or when memory runs out (the list stays as it was).
int32_t KRBET_AddMeldingA(KRBET_MELDINGEN* Lijst, KRBET_MELDINGID Id, int32_t iKlasse, int32_t iRegel,
                          int32_t iReserve1, double w1, double w2, double w3, int32_t iReserve2, double dWaarde,
                          const char* szTekst);
// Appends a message with a text (cut at 47 characters) and three values.
int32_t KRBET_AddMeldingC(KRBET_MELDINGEN* Lijst, KRBET_MELDINGID Id, int32_t iKlasse, int32_t iRegel,
                          const char* szTekst, double w1, double w2, double w3);
// The counts of remarks, warnings and errors; returns the number of errors.
int32_t KRBET_GetAantalMeldingen(const KRBET_MELDINGEN* Lijst, int32_t* nOpmerkingen, int32_t* nWaarschuwingen,
                                 int32_t* nFouten);
// The class the library gives a message: the answer codes 1003 and 1006 of kind 4 (the section
// cannot carry the load) are errors (6), every other message a remark (1).
int32_t KRBET_GetMeldingPrio(KRBET_MELDINGID Id);
// The library's text of a message (a printf format of the three values) in a buffer of size
// bytes; 1, or 0 with an empty buffer for an unknown message or a buffer too small.
int32_t KRBET_GetMeldingTekst(KRBET_MELDINGID Id, char* szTekst, int32_t size);
// One message as printed: the caller's text, then the library's text with the three values.
int32_t KRBET_FormatMelding(const KRBET_MELDING* Melding, char* szTekst, int32_t size);
// Prints the list on a report page under a heading, one line per message; nothing for an empty
// list. The two ints are kept for callers.
void KRBET_PrintMeldingen(CKrgPagina* Pagina, int32_t iReserve1, int32_t iReserve2, const KRBET_MELDINGEN* Lijst);

}  // extern "C"
