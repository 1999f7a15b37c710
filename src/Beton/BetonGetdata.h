// What the data exports of the concrete modules share: the refusal of a field with the module's
// message, the section head and the reinforcement faces read from the beam pages, and the texts
// of the read-back (strings/beton_invoer_terug.tsv).
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "plat_mfc.h"

class RUzConBetonDlg;

enum : UINT {
    BGT_ANDERE_MODULE = 71001,
    BGT_STAAFDIAMETER_LINKS = 71002,  // 71003: rechts
    BGT_STAALSPANNING_BOVEN_FYD = 71004,
    BGT_NEGATIEF = 71005,
    BGT_DOORSNEDEVORM = 71006,
    BGT_VORM_NIET_TE_BOUWEN = 71007,
    BGT_AFMETING = 71008,
    BGT_AFMETING_NAAM = 71010,  // to 71015: the six dimensions in the record's order
    BGT_VORM_GRENS = 71020,     // to 71045: the limits of shapes 0 to 25
    BGT_EINDZONES_TE_LANG = 71050,
};
const char* BetonGetdataTekst(UINT id);

// The field refused with the module's message box; always false.
bool BetonLeesWeiger(HWND owner, const char* veld, const char* waarde);
// A number field (blank 0, decimal comma allowed); false with the message when it does not read.
bool BetonLeesVeldGetal(HWND owner, const CString& tekst, const char* veld, double* uit);
// The geometry page and the reinforcement page with `zijden` faces into the blocks; false at the
// first field that is refused (the blocks then half filled: callers read into a copy).
bool BetonLeesKop(RUzConBetonDlg* c, STR_BETON_DOORSNEDE* d, STR_BETON_WAPENING* w, int zijden);
// The container when it shows one of the modules (`tweede` -1: only `module`); otherwise null,
// with a message when the container shows another module.
RUzConBetonDlg* BetonContainerVoor(int32_t module, int32_t tweede = -1);
