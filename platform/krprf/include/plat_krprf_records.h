// The profile-library records that the steel library embeds or points to (search filter,
// Dividared and Deltabeam data) are the profile library's own.
#pragma once

#include "plat_krprf.h"
