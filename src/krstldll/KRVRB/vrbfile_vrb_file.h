// Sections of the connection file.
#pragma once

#include "kr_export.h"

struct STR_BOUTEN_PLAAT;

// The anchor-plate defaults of a bolt pattern for its anchor type; returns the pattern.
KR_CAPI STR_BOUTEN_PLAAT* KRVRB_InitVoetplaatAnkerplaatDefaults(STR_BOUTEN_PLAAT* btp);
