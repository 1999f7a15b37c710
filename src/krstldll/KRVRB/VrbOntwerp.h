// Designers of single connection parts, as the connection classes call them. A choice that does
// not ask for the part clears it.
#pragma once

#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

struct STR_VERBINDING;
struct STR_ONTWERPGEGEVENS;
struct STR_ONTWERPTYPE;

// Column stiffener of position 1 (top) or 2 (bottom).
KR_CAPI void KRVRB_Ontwerp_KolomSchot(HWND venster, STR_VERBINDING* vrb, int32_t positie, int32_t keuze,
                                      int32_t consoleRechts, int32_t consoleLinks, const char* bestand,
                                      float lasFaktor, int32_t zelfdeHoek);
KR_CAPI void KRVRB_Ontwerp_Afdekplaat(HWND venster, STR_VERBINDING* vrb, int32_t keuze, const char* bestand,
                                      float lasFaktor);
KR_CAPI void KRVRB_Ontwerp_Opdikplaat(HWND venster, STR_VERBINDING* vrb, int32_t keuze, const char* bestand);
KR_CAPI void KRVRB_Ontwerp_Onderlegplaat(HWND venster, STR_VERBINDING* vrb, int32_t zijde, int32_t keuze,
                                         const char* bestand);
// Haunch of beam side `zijde` at position 1 (top) or 2 (bottom); kinds 1 to 3.
KR_CAPI void KRVRB_Ontwerp_Console(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                   STR_ONTWERPTYPE* type, int32_t zijde, int32_t positie, int32_t keuze,
                                   int32_t vlag, const char* bestand);
// Beam stiffener of side `zijde`; kinds 1 to 3.
KR_CAPI void KRVRB_Ontwerp_LiggerSchot(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                       int32_t zijde, int32_t keuze, int32_t consoleBoven, int32_t consoleOnder,
                                       const char* bestand);
KR_CAPI void KRVRB_Ontwerp_Flensplaat(HWND venster, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS* ontwerp,
                                      int32_t zijde, int32_t keuze, const char* bestand);
