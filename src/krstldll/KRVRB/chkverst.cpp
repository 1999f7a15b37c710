/*
 * Keeps the table of rules that ran, held in the intermediate results of the connection, and makes
 * two separate choices: which stiffener serves the tension side and which T-stub mode governs.
 * Registration searches the table before it appends, so a (message, part) pair is entered once.
 * Counting for the report uses the same search, so a rule has to be registered before it can
 * count. Without intermediate results the table functions change nothing.
 */
#include "chkverst.h"

#include <algorithm>

#include "TTAssert.h"
#include "kr_guard.h"
#include "vrbconfiguraties.h"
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

int32_t KRVRB_ZoekCheck(const STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel) {
    const STR_VERBINDING_TUSRES* tusres = vrb ? vrb->pTusRes.get() : nullptr;
    if (!tusres) return -1;
    const STR_CHECKS& c = tusres->Checks;
    // The count is clamped so that an nChecks out of range cannot lead the search outside the
    // array.
    const int n = std::clamp<int32_t>(c.nChecks, 0, VRB_MAX_CHECKS);
    for (int i = 0; i < n; ++i)
        if (c.Check[i].eMelding == melding && c.Check[i].eOnderdeel == onderdeel) return i;
    return -1;
}

int32_t KRVRB_RegistreerCheck(STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel) {
    STR_VERBINDING_TUSRES* tusres = vrb ? vrb->pTusRes.get() : nullptr;
    if (!tusres) return 0;
    if (KRVRB_ZoekCheck(vrb, melding, onderdeel) >= 0) return 1;
    STR_CHECKS& c = tusres->Checks;
    // All 50 entries are used, and a full table is reported instead of dropping the rule silently.
    if (c.nChecks < 0 || c.nChecks >= VRB_MAX_CHECKS) {
        TT_AssertFailed("nChecks < VRB_MAX_CHECKS", __FILE__, __LINE__, "Check table full");
        return 0;
    }
    c.Check[c.nChecks] = STR_CHECK{melding, onderdeel, 1};
    ++c.nChecks;
    return 1;
}

void KRVRB_TelTeRapporterenCheck(STR_VERBINDING* vrb, int32_t melding, int32_t onderdeel) {
    STR_VERBINDING_TUSRES* tusres = vrb ? vrb->pTusRes.get() : nullptr;
    if (!tusres || !KRVRB_IsOnderdeelAanwezig(vrb, onderdeel)) return;
    const int32_t i = KRVRB_ZoekCheck(vrb, melding, onderdeel);
    if (i < 0) return;
    const int32_t status = tusres->Checks.Check[i].eStatus;
    // Entries are not marked as counted, so every call for the same pair adds one.
    if (status != 1 && status != -1) ++tusres->Checks.nChecksToBeReported;
}

KR_CAPI void KRVRB_BepTrekEnDrukZijdeSchot(const STR_VERBINDING* vrb, int32_t trekZijde, int32_t drukZijde,
                                           float niveau, int32_t* trekSchot, int32_t* drukSchot) {
    KrGuardVoid([&] {
        int32_t t = trekZijde, d = drukZijde;
        if (vrb) {
            const STR_SCHOT* sch = vrb->inv.sch;
            // With niveau 0, a lower stiffener at +50 or an upper one at -50 swaps the sides; a
            // stiffener exactly on the level does not.
            if ((sch[1].Keuze && sch[1].Exc - niveau > 0) || (sch[0].Keuze && sch[0].Exc - niveau < 0)) {
                t = drukZijde;
                d = trekZijde;
            }
        }
        if (trekSchot) *trekSchot = t;
        if (drukSchot) *drukSchot = d;
    });
}

KR_CAPI void KRVRB_BepMomCapInclOnderlegplaat(float Mpl, float Mbp, float m, float n, float somFt, float* waarden,
                                              float* weerstand, int32_t* mode) {
    KrGuardVoid([&] {
        // For Mpl 1000, Mbp 500, m 50, n 40 and somFt 100 the values are 100, 66.7 and 100, so
        // mode 2 governs. The strict comparison below keeps the earlier entry on a tie.
        const float w[3] = {(4 * Mpl + 2 * Mbp) / m, (2 * Mpl + n * somFt) / (m + n), somFt};
        const int32_t modes[3] = {8, 2, 3};
        int k = 0;
        for (int i = 1; i < 3; ++i)
            if (w[i] < w[k]) k = i;
        if (waarden)
            for (int i = 0; i < 3; ++i) waarden[i] = w[i];
        if (weerstand) *weerstand = w[k];
        if (mode) *mode = modes[k];
    });
}
