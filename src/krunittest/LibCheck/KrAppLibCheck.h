// The library release check of the calculation-module library: every library it works with is
// compared with the release that the developers' ini file of releases holds, and the library
// table with which the self-test counts its coverage.
#pragma once

#include <cstdint>

#include "plat_win32.h"

// The per-function test counter.
struct STR_QNLIB_UNITTEST_TESTDATA {
    int32_t aanroepen;
    int32_t fouten;
};

struct structQnCheckDllEnLib_SingleEntry {
    float versie;      // the release the library reports (set by the check)
    int32_t groep;     // 0 general, 1 loads, 2 concrete, 3 steel, 4 composite, 5 timber, 6 masonry, 7 geometry
    char naam[12];
    int32_t nummer;
    int32_t met;       // functions with a generated test
    int32_t zonder;    // functions without one
    int32_t wel, niet;  // filled by the coverage table
    int32_t* activiteit;                        // met + 1 entries
    STR_QNLIB_UNITTEST_TESTDATA* testGegevens;  // met + 1 entries
};

struct structQnCheckDllEnLib {
    float programmaVersie;  // major + minor / 100
    float iniVersie;        // [INFO] Versie of the ini file
    int32_t major, minor;
    int32_t letter;  // 0 none, else the position in the alphabet
    structQnCheckDllEnLib_SingleEntry* tabel;  // 29 entries by library number; null before the check
};

inline constexpr int KRAPP_AANTAL_BIBLIOTHEKEN = 29;

// -1 when the check did not run (user level 3 or lower, no record, no ini file or an older one, a
// failed allocation), else the sum of the check results (0: every library up to date or newer).
int KRAPP_Check_DLL_en_LIB(HWND venster, const char* titel, int major, int minor, int letter, int stil,
                           structQnCheckDllEnLib* record);
// One library: 0 up to date or newer, 1 unknown in the ini file, 2 older than the ini file; appends
// its verdict line to the message.
int KRAPP_CheckLibVersie(HWND venster, char* melding, int grootte, int schrijven, const char* sectie,
                         const char* sleutel, float release);
void KRAPP_IniFloat(int schrijven, const char* sectie, const char* sleutel, float standaard, float* waarde,
                    const char* pad);
// Mode 2: every ',' becomes '.'; any other mode: every '.' becomes ','.
void KRAPP_CommaPunt(char* tekst, int modus);
int KRAPP_LibCheck_Alloc(structQnCheckDllEnLib* record);
int KRAPP_LibCheck_SetEntry(structQnCheckDllEnLib* record, int groep, const char* naam, int nummer, int met,
                            int zonder);
void KRAPP_LibCheck_Free(structQnCheckDllEnLib* record);

// 1 when the whole text (trailing blanks cut; with the flag its first ',' read as '.') is a number;
// the number read from its start is stored in both cases. No copy of the text: 0, out untouched.
int KRUTL_StrToDouble(const char* tekst, double* uit, int decimaleKomma);

// The ini file of releases; a missing file makes the check answer -1 without a message.
const char* KRAPP_CheckDllEnLibIni();
void KRAPP_SetCheckDllEnLibIni(const char* pad);
// The message of the last check that ran.
const char* KRAPP_CheckDllEnLibMelding();
// What the last check that ran counted: the libraries it compared, those the ini file does not
// hold (result 1 each) and those older than the ini file's release (result 2 each).
struct KRAPP_LibCheckTelling {
    int32_t bibliotheken = 0, onbekend = 0, ouder = 0;
};
const KRAPP_LibCheckTelling& KRAPP_CheckDllEnLibTelling();

// The library's own record of the check.
structQnCheckDllEnLib* KrCon_CheckDllEnLibRecord();
