// The texts of the module library core in the language library (string table).
#pragma once

enum KrConTekstId {
    TXT_NORM_GEWEIGERD = 65101,   // %d: the design code
    TXT_WAARSCHUWING = 65102,
    TXT_ONBEKENDE_FOUT = 65103,
    TXT_LET_OP = 65104,
    TXT_ONDERDEEL = 65105,        // %s: the part name
    TXT_FOUTEN_WAARSCHUWINGEN = 65106,
    TXT_VERKEERDE_INVOER = 65107, // %s: the text
    TXT_BEREIK_INT = 65108,       // %s x3: value, lower and upper limit
    TXT_BEREIK_VAST = 65109,      // %s x3: value, lower and upper limit
    TXT_BEREIK_EXP = 65110,       // %s x3: value, lower and upper limit
    TXT_BEREIK_KARAKTERS = 65111, // %d x3: length, shortest and longest
    TXT_ALLEEN_STAAL = 65112,
    TXT_REGEL_TE_LANG = 65113,    // %d %d
    TXT_GEEN_BITMAP = 65114,
    TXT_TE_WEINIG_GEHEUGEN = 65115,
    TXT_GEEN_PLAATJE = 65116,
};

// The text of that id, "" when the language library has none. Valid until the next call with
// the same id.
const char* KrCon_Tekst(int id);
