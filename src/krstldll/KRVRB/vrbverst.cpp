#include "vrbverst.h"

#include <initializer_list>

#include "TTAssert.h"
#include "kr_guard.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

// Whether one of the messages of the part stands against the reinforcement: a message of priority
// above 0 on the side, at the location (cover plate and stiffener) and the row.
bool MeldingTegen(const STR_VERBINDING* vrb, std::initializer_list<int32_t> meldingen, int32_t onderdeel,
                  int32_t zijde, int32_t bovOnd, int32_t rij) {
    for (int32_t melding : meldingen) {
        int16_t positie = 0;
        KRVRB_ZoekStatus(vrb, 1, melding, onderdeel, zijde, bovOnd, -1, rij, -1, -2, -1, &positie);
        if (positie > 0) return true;
    }
    return false;
}

// Keuze 1 is a part on both sides, a side number one on that side only.
bool OpZijde(int32_t keuze, int32_t zijde) { return keuze == 1 || keuze == zijde; }

}  // namespace

KR_CAPI int32_t KRVRB_IsVersterkingAanwezig(const STR_VERBINDING* vrb, int32_t soort, int32_t zijde, int32_t plek,
                                            int32_t rij) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const bool balk = zijde == 2 || zijde == 3;
        const int c = balk ? zijde - 2 : 0;
        bool aanwezig = false, tegen = false;
        switch (soort) {
            case VRB_VERST_OPDIKPLAAT: aanwezig = inv.opd.Keuze != 0; break;
            case VRB_VERST_AFDEKPLAAT:
                aanwezig = OpZijde(inv.afd.Keuze, zijde) && inv.afd.BovOnd == plek;
                tegen = aanwezig && MeldingTegen(vrb, {146, 147}, 12, zijde, plek, rij);
                break;
            case VRB_VERST_KOLOMSCHOT:
                aanwezig = (plek == 1 || plek == 2) && OpZijde(inv.sch[plek - 1].Keuze, zijde);
                tegen = aanwezig && MeldingTegen(vrb, {142, 143, 144, 145}, 13, zijde, plek, rij);
                break;
            case VRB_VERST_LIGGERSCHOT: aanwezig = balk && inv.lsch[c].Keuze != 0; break;
            case VRB_VERST_ONDERLEGPLAAT:
                aanwezig = balk && inv.olp[c].Keuze != 0;
                tegen = aanwezig && MeldingTegen(vrb, {118, 119}, 15, zijde, -1, -1);
                break;
            case VRB_VERST_CONSOLE: aanwezig = balk && (plek == 1 || plek == 2) && inv.kon[plek - 1][c].Keuze != 0; break;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection part"); return 0;
        }
        if (!aanwezig) return 0;
        return tegen ? -1 : 1;
    });
}
