/*
 * An exported entry point whose empty body reads neither argument.
 */
#include "vrbdebugcontrole.h"

KR_CAPI void DEBUG_Verify_ProfTypeAndAxis(const STR_VERBINDING* /*vrb*/, int32_t /*staaf*/) {}
