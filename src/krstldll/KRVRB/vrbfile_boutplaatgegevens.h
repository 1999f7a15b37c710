// The bolt and plate data file krvrbbtp.dat: per bolt kind one section with an entry per nominal
// diameter, and the ordered value lists the design picks from.
#pragma once

#include <cstdint>

#include "kr_export.h"

struct STR_VERBINDING;
struct STR_STANDAARD_INSTELLINGEN;
struct STR_ONTWERPGEGEVENS;

// The sections of the design's section index 0 to 16 are KRVRB_BtpSectieNamen (StlStatisch.h).
constexpr const char* kVrbBtpFlowdrillExtra = "FLOWDRILL BOUTEN EXTRA";

// Fills the bolt data of the side (2, 3) and location (0, 1) from its bolt pattern and the file.
KR_CAPI void KRVRB_Load_BoutGegevens(const char* pad, const STR_STANDAARD_INSTELLINGEN* std,
                                     const STR_ONTWERPGEGEVENS* ontwerp, STR_VERBINDING* vrb, int32_t zijde,
                                     int32_t plek);
