// Grout and foundation sizes of a column base plate.
#include "vrbvoetplaat_poer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kr_guard.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

// Records the grout and foundation sizes of one column base as status checks, in two rounds. The
// plan sizes and foundation thickness come first; if KRVRB_GetMinError then reports a position,
// that is returned and the grout thickness and strength are not checked.
constexpr float GEEN = 1e15f;
constexpr int16_t PRF_KOKER_BUIS = 12;

}  // namespace

KR_CAPI int32_t KRVRB_Voetplaat_ControleerVoegEnPoer(STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!vrb || zijde < 2 || zijde > 3) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_POERGEGEVENS& prg = inv.prg;
        const STR_KOP_PLAAT& plt = inv.plt[zijde - 2];
        // This changes the connection's input itself, so the value remains after the call.
        if (inv.pg[zijde - 1].type == PRF_KOKER_BUIS) inv.pg[zijde - 1].r = -1.0e8f;
        const double helling = prg.VoegHelling * std::numbers::pi / 180.0;
        // The grout widens on both sides: a thickness of 30 at 45 degrees adds 60. A slope near
        // zero adds nothing, which avoids dividing by zero.
        const float s =
            std::fabs(prg.VoegHelling) > 0.001f ? static_cast<float>(2.0 * prg.VoegDikte / std::tan(helling)) : 0.0f;
        KRVRB_SetStatus(vrb, 191, 42, zijde, 0, 0, 0, 24, -10, 0, prg.VoegLengte, plt.h, GEEN);
        KRVRB_SetStatus(vrb, 190, 42, zijde, 0, 0, 0, 2, -10, 0, prg.VoegBreedte, plt.b, GEEN);
        KRVRB_SetStatus(vrb, 189, 41, zijde, 0, 0, 0, 24, -10, 0, prg.PoerLengte, prg.VoegLengte + s, GEEN);
        KRVRB_SetStatus(vrb, 188, 41, zijde, 0, 0, 0, 2, -10, 0, prg.PoerBreedte, prg.VoegBreedte + s, GEEN);
        KRVRB_SetStatus(vrb, 175, 41, zijde, 0, 0, 0, 1, -4, 0, prg.PoerDikte, inv.btp[0][zijde - 2].Lengte, GEEN);
        int16_t positie = 0;
        KRVRB_GetMinError(vrb, 10, &positie);
        if (positie != 0) return positie;
        // For a 400 by 300 plate the thickness limit is 60, or 50 when the grout is weaker than
        // the foundation.
        const float L = prg.VoegSterkteKubus >= prg.BetonSterkteKubus ? 9999.0f : 50.0f;
        KRVRB_SetStatus(vrb, 186, 42, zijde, 0, 0, 0, 3, 5, 44328, prg.VoegDikte, -GEEN,
                        std::min(L, 0.2f * std::min(plt.h, plt.b)));
        KRVRB_SetStatus(vrb, 187, 42, zijde, 0, 0, 0, 31, 10, 44328, prg.VoegSterkteCilinder,
                        0.2f * prg.BetonSterkteCilinder, GEEN);
        return 0;
    });
}
