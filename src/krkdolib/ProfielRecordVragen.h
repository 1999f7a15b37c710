// Queries on a profile choice record.
#pragma once

#include "ProfielKeuzeRecord.h"

// True when the record's profile kind is the Dividared (50); false for no record.
bool ProfRec_IsDividared(const ProfielKeuzeRecord* record);
