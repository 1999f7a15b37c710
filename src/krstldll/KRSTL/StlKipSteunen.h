// Lateral restraints of the flanges: the restraint texts (a list of part lengths in metres
// separated by ';' with k*d for k equal lengths, or "LST=" with a regular spacing), read into the
// part lengths of a lateral-torsional buckling set, and the effective restraints derived from the
// restraints marked at the member's sections.
#pragma once

#include <cstdint>

#include "StlStaal.h"

// Position kinds of a section (eSoortPos) used by the restraints.
constexpr int32_t STLPOS_MOMENTNULPUNT = 0x80;  // the moment-zero-point rule applies here
constexpr int32_t STLPOS_KIPSTEUN_BOVEN = 0x400;
constexpr int32_t STLPOS_KIPSTEUN_ONDER = 0x800;

// keuze_ongest_lengte of a flange.
constexpr int32_t KIP_KEUZE_LIJST = 4;
constexpr int32_t KIP_KEUZE_UITGEBREID_BOVOND = 5;

// Error codes of KRSTL_GetKipSteunAfst (0 or positive with result 0: a character position).
enum KIPSTEUN_FOUT : int32_t {
    KIPSTEUN_FOUT_TE_LANG = -1,
    KIPSTEUN_FOUT_TE_VEEL = -2,
    KIPSTEUN_FOUT_TE_GROOT = -3,
    KIPSTEUN_FOUT_TE_KLEIN = -4,
    KIPSTEUN_FOUT_GECORRIGEERD = -5,
    KIPSTEUN_FOUT_GEEN_LENGTE = -6,
    KIPSTEUN_FOUT_AANTAL_DECIMAAL = -7,
    KIPSTEUN_FOUT_AFSTAND_NUL = -8,
    KIPSTEUN_FOUT_LST_NIET_TOEGESTAAN = -9,
    KIPSTEUN_FOUT_LST_VERSCHILLEND = -10,
};

// Message numbers of KRSTL_BepaalKipSteunAfst.
constexpr int32_t KIPSTEUN_MELDING_LENGTE = 23;
constexpr int32_t KIPSTEUN_MELDING_GEEN_LENGTE = 97;
constexpr int32_t KIPSTEUN_MELDING_LST_VERSCHILLEND = 169;

KR_CAPI int32_t KRSTL_IsLstNotatie(const char* tekst);
KR_CAPI int32_t KRSTL_IsVolledigKipGesteund(const char* tekst);
KR_CAPI int32_t KRSTL_CheckKipSteunAfst_Lst_BovOnd(const char* boven, const char* onder);
// One flange's text into part lengths (unit of L); 1 when read (strict: and without error).
KR_CAPI int32_t KRSTL_GetKipSteunAfst(const char* tekst, const char* ander, float L, float lgaf, int32_t strikt,
                                      int32_t mode, float* lengtes, int32_t aantal, int16_t* n, int32_t* keuze,
                                      int32_t* kipsteun_mode, int32_t* fout);
// Both texts into the lateral-torsional buckling set of KR (lengths in mm); bit value 1 of vlaggen
// allows the spacing notation.
KR_CAPI void KRSTL_BepaalKipSteunAfst(STR_KRACHTEN* KR, const char* boven, const char* onder, float lgaf,
                                      int32_t strikteMeldingen, int32_t vlaggen, int32_t set, int32_t* melding,
                                      int32_t ok[2], int32_t* fout);
// The effective restraints of the member, packed into one text written to both outputs (at least
// 204 characters each).
KR_CAPI void KRSTL_Kip_BepalingEffectieveKipsteunen(const STR_INVOER_GEG* IG, const STR_PROFIEL_GEG* PG,
                                                    STR_KRACHTEN* KR, STR_RESULTATEN* RES, float offset, int32_t set,
                                                    char* boven, char* onder);
