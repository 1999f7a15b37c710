// Debug trace of the bolt-row results (developers' shorthand, not translated).
#include <algorithm>
#include <cstdio>

#include "kr_guard.h"
#include "plat_win32.h"
#include "vrbcheck.h"
#include "vrbstruct.h"

// Prints nothing when the joint or its intermediate results are absent.
KR_CAPI void DebugPrint_MtgBoutRijOfBoutGroep(const STR_VERBINDING* vrb, const char* module) {
    KrGuardVoid([&] {
        const STR_VERBINDING_TUSRES* tusres = vrb ? vrb->pTusRes.get() : nullptr;
        if (!tusres) return;
        for (int j = 0; j < 2; ++j) {
            // The row count is input, so it is clamped before it drives the index into the
            // results; a negative count gives no lines.
            const int n = std::clamp<int>(vrb->inv.btp[0][j].NRij, 0, VRB_MAX_BOUTRIJEN);
            for (int i = 0; i < n; ++i) {
                char tekst[256];
                // A long module name is cut to fit the buffer. The last two numbers differ only in
                // the second index of brg, 0 and then 1.
                std::snprintf(tekst, sizeof tekst, "module=%15s icZijde=%d icRij=%d MtgBoutRijOfBoutGroep=%d %d\n",
                              module ? module : "", j, i, tusres->brg[i][0][0][j].MtgBoutRijOfBoutGroep,
                              tusres->brg[i][1][0][j].MtgBoutRijOfBoutGroep);
                OutputDebugStringA(tekst);
            }
        }
    });
}
