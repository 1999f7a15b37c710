// Texts that differ per design code ("{norm}" texts), the list of unique numbered messages,
// the choice between the two halves of a text, and the program's table of numbered texts.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "KrGlobalArray.h"
#include "plat_win32.h"

// Rewrites each text in place: a text holding "{norm}" keeps only the alternative of the design
// code (1 "|NEN:", 2 "|EC-NL:", 3 "|EC-B:", 4 "|EC-CEN:", otherwise "|ELSE:"), or of "|ELSE:"
// when that one is missing or empty; a text beginning with '~' has its masks converted (or only
// the '~' removed). A text never grows, and is never cut inside a printf conversion. Answers
// the number of texts in which an alternative was selected.
int NormText_PostProcess(char** texts, int count, int16_t norm);

// One entry of a message list: an owned copy of the text, its number and its kind.
struct KrMelding {
    char* text;
    int32_t number;
    int32_t kind;
};

// Formats text nr of the text group (with the printf arguments; at most 511 characters; for
// numbers from 130 on text nr of "KRDGR_MELDINGEN" when the group lacks it, else "Nr:<nr>")
// and adds it to the list unless an equal entry is there. False only when the list cannot grow.
bool Melding_FormatTekst(KrGlobalArray* list, int kind, int nr, const char* group, va_list args);
// Adds one text to the list unless an entry with the same number, kind and text is there.
bool Melding_Toevoegen(KrGlobalArray* list, int kind, int nr, const char* text);
// Frees the texts of the entries and the list's memory.
void Melding_WisLijst(KrGlobalArray* list);

// Text nr of the numeric text group: its part before the first '|' for choice 1, else its second
// part (null when there is none); in a buffer that the next call overwrites.
const char* TekstKeuze(int choice, HMODULE textLib, uint16_t group, int nr);

// The text behind the ';' of the first entry "number;text" of the program's table whose number
// is nr; null when none matches. The table is empty unless the program fills it.
const char* ZoekGenummerdeTekst(int nr);
// Fills the table (at most 200 entries; the texts are copied); an empty table for count 0.
void ZoekGenummerdeTekst_ZetTabel(const char* const* entries, int count);
