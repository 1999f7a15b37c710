// Defaults of a new connection of a given type, fastening method and continuous member, with the
// profiles last used for its kind of connection.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_STANDAARD_INSTELLINGEN;
struct STR_ONTWERPGEGEVENS;

// 1 when the connection was set up; 0 for a type that cannot be set up (the record is cleared).
KR_CAPI int32_t KRVRB_InitNieuweVerbinding(STR_VERBINDING* vrb, int16_t norm, int32_t type, int32_t methode,
                                           int32_t doorgaand, const char* boutBestand, int32_t gekoppeld,
                                           STR_STANDAARD_INSTELLINGEN* std, const STR_ONTWERPGEGEVENS* ontwerp);
// The bolt locations of beam side 2 or 3 for a fastening method.
KR_CAPI void KRVRB_InitBoutPlekData(STR_VERBINDING* vrb, int32_t zijde, int32_t methode);
// The last-used profiles of the connection's defaults group into its present members; 0 when the
// type has no defaults group.
KR_CAPI int32_t KRVRB_LoadLastUsedSectionsFromStdInstel(STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std);
// The members' profiles as the last-used profiles of the connection's defaults group.
KR_CAPI void KRVRB_SaveLastUsedSectionsToStdInstel(const STR_VERBINDING* vrb, STR_STANDAARD_INSTELLINGEN* std);
// Member i gets the profile of that name with the direction the name gives.
KR_CAPI void KRVRB_CopyProfielNaamEnRichting(STR_VERBINDING* vrb, int32_t i, const char* naam);
