#include "chkverst.h"

#include "vrbstruct.h"

void KRVRB_InitChecks(STR_VERBINDING* vrb) {
    STR_VERBINDING_TUSRES* tusres = vrb ? vrb->pTusRes.get() : nullptr;
    if (!tusres) return;
    STR_CHECKS& c = tusres->Checks;
    c.nChecks = 0;
    c.nChecksToBeReported = 0;
    for (STR_CHECK& check : c.Check) {
        check.eMelding = -1;
        check.eStatus = -1;
    }
}
