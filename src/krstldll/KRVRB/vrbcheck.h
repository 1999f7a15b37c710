// Profile admissibility of the connection input checks.
#pragma once

#include <cstdint>

#include "kr_export.h"

// 1 when the profile may be used at position `positie` of connection type `type`; the profile
// counts as turned when its name says so or `eIsZ` is 1.
KR_CAPI int32_t KRVRB_IsProfielToegestaan(int32_t type, const char* profielnaam, int32_t eIsZ, int32_t methodeRechts,
                                          int32_t methodeLinks, int32_t positie);
// The admissibility table by profile kind.
KR_CAPI int32_t KRVRB_IsProfielTypeToegestaan(int32_t type, int16_t soort, int32_t zwakkeAs, int32_t gelijkbenig,
                                              int32_t methodeRechts, int32_t methodeLinks, int32_t positie);
// 1 for the methods of a shear connection or of no fastening (-1, 0, 5, 6, 7), 0 for 1, 2, 3.
KR_CAPI int32_t KRVRB_IsProfielToegestaan_BijDwkOfNvt(int32_t methode);

struct STR_VERBINDING;

// ---- completeness checks of the parts of beam and column joints (types 1 to 6) ----------------
// Each clears `result`, and on failure sets it and adds the message. `a` is the beam side (2, 3),
// `i` the stiffener or haunch number (1 top, 2 bottom).
KR_CAPI void KRVRB_CheckPlaat(STR_VERBINDING* vrb, int32_t a, int32_t* result);
KR_CAPI void KRVRB_CheckFlensplaat(STR_VERBINDING* vrb, int32_t a, int32_t* result);
KR_CAPI void KRVRB_CheckKolomschot(STR_VERBINDING* vrb, int32_t i, int32_t* result);
KR_CAPI void KRVRB_CheckLiggerschot(STR_VERBINDING* vrb, int32_t a, int32_t* result);
KR_CAPI void KRVRB_CheckAfdekplaat(STR_VERBINDING* vrb, int32_t* result);
KR_CAPI void KRVRB_CheckOnderlegplaat(STR_VERBINDING* vrb, int32_t a, int32_t* result);
KR_CAPI void KRVRB_CheckOpdikplaat(STR_VERBINDING* vrb, int32_t* result);
KR_CAPI void KRVRB_CheckConsole(STR_VERBINDING* vrb, int32_t a, int32_t i, int32_t* result);
// Bolt pattern of a side; sets the side's bolt-location counters by its method.
KR_CAPI void KRVRB_CheckBoutPlaatGegevens(STR_VERBINDING* vrb, int32_t a, int32_t* result);
KR_CAPI void KRVRB_CheckBoutGegevens(STR_VERBINDING* vrb, int32_t a, int32_t* result);
KR_CAPI void KRVRB_CheckPoerGegevens(STR_VERBINDING* vrb, int32_t zijde, int32_t* result);

// ---- input checks --------------------------------------------------------------------------
// The whole input check of a connection; `std` is not used on this road.
KR_CAPI void KRVRB_CheckVerbinding(STR_VERBINDING* vrb, const void* std, int32_t* result);
KR_CAPI void KRVRB_CheckAlgemeneGegevens(STR_VERBINDING* vrb, int32_t* result);
// Cut-angle note of through member k (0 or 3); the result stays 0.
KR_CAPI void KRVRB_CheckSnijhoek(STR_VERBINDING* vrb, int32_t k, int32_t* result);
// The weld form to calculate with: a double fillet weld becomes single above 30 degrees, or above
// 35 degrees when the tolerant flag is 1.
KR_CAPI int32_t KRVRB_BepActLasVorm(int32_t lasVorm, float hoek, int32_t tolerant);
// The calculated weld forms of every weld of a beam and column joint.
void KRVRB_BepLasVormenReken(STR_VERBINDING* vrb, int32_t* result);
// The moment direction of beam k (1 or 2) from its strong-axis moment.
void KRVRB_BepMomentRichting(STR_VERBINDING* vrb, int32_t k);
// One member at position `positie`: sets the result to position - 1 (incomplete or not fitting)
// or 271 when it fails, never clears it.
KR_CAPI void KRVRB_CheckProfiel(STR_VERBINDING* vrb, int32_t positie, int32_t* result);
// All members of the type; with `vervang` 1 and a settings record (STR_STANDAARD_INSTELLINGEN) a
// profile not admitted is replaced by the built-in default instead of reported.
KR_CAPI void KRVRB_CheckProfielAlgemeen(STR_VERBINDING* vrb, void* std, int32_t vervang, int32_t* result);

// ---- debug output --------------------------------------------------------------------------
// One line per bolt row of both beam sides to the debugger output: the governing row or group of
// the flange and of the plate.
KR_CAPI void DebugPrint_MtgBoutRijOfBoutGroep(const STR_VERBINDING* vrb, const char* module);
