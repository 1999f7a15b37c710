// The timber modules' texts: string-table numbers (strings/hout_modules.tsv) and the numbered
// text groups of the language library.
#pragma once

#include "plat_win32.h"

enum HoutTekst : UINT {
    HOUT_TXT_CONVERSIE = 67501,        // "Let op: Sterkteklasse %s is geconverteerd naar %s\n"
    HOUT_TXT_OPSLAAN_FOUT = 67502,     // "Error %d bij opslaan van bestand '%s'"
    HOUT_TXT_BESTANDSFOUT = 67503,     // "Bestandsfout"
    HOUT_TXT_FOUTMELDING = 67504,      // "Foutmelding"
    HOUT_TXT_INVOER = 67505,           // "Invoer"
    HOUT_TXT_TE_VEEL = 67506,          // a size table whose counts exceed its places
    HOUT_TXT_PK_IY = 67510,            // range messages of the profile choice page
    HOUT_TXT_PK_IZ = 67511,
    HOUT_TXT_PK_WY = 67512,
    HOUT_TXT_PK_WZ = 67513,
    HOUT_TXT_KLASSE_ZONDER_DATA = 67514,  // a strength class without data
    HOUT_TXT_PK_GEEN_BLOK = 67515,     // the profile choice without a block of the size table
    HOUT_TXT_PG_EERSTE = 67520,        // 67520..67546: labels of the section-properties page's rows
    HOUT_TXT_MB_EERSTE = 67560,        // 67560..67566: labels of the maximum-load page's rows
    HOUT_TXT_MB_TE_VEEL = 67567,       // a span range of more spans than the table holds
    // Symbols of the stability tables (strings/hout_symbolen.tsv), Greek through the sign pairs.
    HOUT_SYM_SIGMA_MY_CRIT = 85500,    // sigma m,y,crit
    HOUT_SYM_SIGMA_MZ_CRIT = 85501,
    HOUT_SYM_LAMBDA_REL_MY = 85502,    // lambda rel,m,y
    HOUT_SYM_LAMBDA_REL_MZ = 85503,
    HOUT_SYM_LAMBDA_Y = 85504,
    HOUT_SYM_LAMBDA_Z = 85505,
    HOUT_SYM_LAMBDA_REL_Y = 85506,
    HOUT_SYM_LAMBDA_REL_Z = 85507,
    HOUT_SYM_BETA_C = 85508,
};

// Text groups: size choice and profile choice (16021), maximum load (16022), section properties
// (16029), module messages (15000); report table numbers.
constexpr int HOUT_GROEP_AFMETINGEN = 16021;
constexpr int HOUT_GROEP_MAXBELASTING = 16022;
constexpr int HOUT_GROEP_PROFIELGROOTHEDEN = 16029;
constexpr int HOUT_LIJST_MELDINGEN = 15000;
constexpr int HOUT_TABEL_PROFIELGROOTHEDEN = 15018;
constexpr int HOUT_TABEL_PROFIELKEUZE = 15019;
constexpr int HOUT_TABEL_MAXBELASTING = 15020;

// A string of the language library's string table ("" when missing); a small ring of buffers.
const char* Hout_String(UINT id);
// Item n of a numbered text group ("" when missing).
const char* Hout_Tekst(int groep, int n);
