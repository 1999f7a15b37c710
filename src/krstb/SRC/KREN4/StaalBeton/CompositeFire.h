// Exchange with the thermal program of concrete-filled columns in fire: the input file pot.dat
// of one axis of a member, the emptied result file pot.res, the run of the program through the
// process launcher and the two values read back.
#pragma once

#include <cstdint>

#include "StaalBeton.h"

struct ProcesStaal_Staaf;

// Return codes of a run, also the numbers of the engine's texts (5270 input file not written,
// 5273 result file not emptied or not read).
enum : int {
    COMPOSITEFIRE_OK = 0,
    COMPOSITEFIRE_GEEN_INVOER = 5270,
    COMPOSITEFIRE_GEEN_PROGRAMMA = 5271,
    COMPOSITEFIRE_TIJD_OM = 5272,
    COMPOSITEFIRE_GEEN_RESULTAAT = 5273,
    COMPOSITEFIRE_NIET_GESTART = 5274,
};

// The kept paths: pot.dat and pot.res in the process's work folder, and the program in the
// install folder (the program folder beside the libraries).
const char* CompositeFire_InputPath();
const char* CompositeFire_ResultPath();
const char* CompositeFire_ProgramPath();

// Writes pot.dat for the axis (0 y, 1 z) of the member; 1, or 0 when it cannot be created.
int CompositeFire_WriteInput(const char* pad, float minuten, const STAALBETONPRFRES* res,
                             const STR_PROFIEL_GEG* profiel, const STR_STAALBETON* sb, const ProcesStaal_Staaf* staaf,
                             int as);
// Creates or empties the file with one line end; 1, or 0 when it cannot be opened for writing.
int CompositeFire_ClearFile(const char* pad);
// Runs the program in the work folder: 0, 5271, 5274 or 5272 (still running after the wait).
int CompositeFire_RunThermal(const char* programma);
// Reads the two values of pot.res; 1 when both were read, else 0 (both 0; a file with one number
// is refused with a second value above the limit of the second result). A value that is not a
// finite number in its range is refused the same way.
int CompositeFire_ReadResult(const char* pad, double* eerste, double* tweede);
// "file:line: value" of the value the last read refused; empty when it refused none.
const char* CompositeFire_ReadError();

// Test support: the pause between two polls (default a real sleep), and the reset of the
// library's state (paths, the pause, and a program still running is ended).
void CompositeFire_SetPauze(void (*pauze)(uint32_t ms));
void CompositeFire_Reset();
