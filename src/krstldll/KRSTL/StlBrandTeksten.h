// Texts of the insulation databases and their generators, from the language library
// (collection KRSTL_BRANDISO).
#pragma once

#include <string>

enum IsoTekst : int {
    ISO_TEKST_NIET_OPEN = 1,     // "Unable to open Insulation database:%s"
    ISO_TEKST_VERSIE = 2,        // version error: path, the file's text, the expected text
    ISO_TEKST_BESCHADIGD = 3,    // damaged or truncated file: path
    ISO_TEKST_CAPACITEIT = 4,    // capacity of the generator tables: the capacity
    ISO_TEKST_FOUT = 5,          // caption "Error"
    ISO_TEKST_FILE_NIET_OPEN = 6,  // standard output: a generator source cannot be opened
    ISO_TEKST_GEHEUGEN = 7,      // standard output: the generator table cannot grow
    ISO_TEKST_TE_LANG = 8,       // a text of a generator source longer than its field
    ISO_TEKST_NIET_EINDIG = 9,   // a number of a generator source that is nan, inf or too large
};

// The text (empty when the language library lacks it).
std::string KRSTL_IsoTekst(IsoTekst nr);
// The text formatted with the arguments, in a box captioned "Error" with the exclamation icon.
// The text number is an int: va_start takes no parameter of a type that promotes.
void KRSTL_IsoMelding(int nr, ...);
// The text formatted with the arguments and a line end, on the standard output.
void KRSTL_IsoUitvoer(int nr, ...);
