// The status list for the outside connection program: sorted for presenting, and written as a
// fixed-width table to the trace.
#include <cmath>
#include <cstdio>

#include "QnLibServices.h"
#include "VrbAanpassenWaarde.h"
#include "kr_guard.h"
#include "vrbstatus.h"

namespace {

// A limit larger than this in size, of either sign, counts as absent and leaves its column blank.
constexpr double kGeenGrens = 5e14;

void Grens(char (&tekst)[64], double waarde, bool altijd) {
    if (!altijd && std::fabs(waarde) > kGeenGrens)
        tekst[0] = '\0';
    else
        std::snprintf(tekst, sizeof tekst, "%.3f", waarde);
}

}  // namespace

// Sorting changes the order of the list in the connection, so a status index taken before the call
// may point at another message afterwards.
KR_CAPI int32_t TestSortMeldingen(STR_VERBINDING* vrb) {
    KRVRB_SorteerStatus(vrb);
    return 0;
}

KR_CAPI int32_t KRVRB_DebugOutputMeldingen(const char* titel, const STR_VERBINDING* vrb) {
    int32_t aantal = 0;
    KrGuardVoid([&] {
        DebugPrint("%s\n", titel ? titel : "");
        DebugPrint("pri ond sub zyd rij bo  mld    frm      waarde          min          max\n");
        // Without a connection the title and the heading are still written and the result is 0.
        if (!vrb) return;
        aantal = vrb->nstat;
        for (int i = 0; i < Vrb_AantalStatus(vrb); ++i) {
            const STR_VRB_STATUS& s = vrb->stat[i];
            char w[64], mn[64], mx[64];
            Grens(w, s.Waarde, true);
            Grens(mn, s.Min, false);
            Grens(mx, s.Max, false);
            // The precision in %12.12s cuts long numbers to keep the columns aligned:
            // 123456789.000 has 13 characters and loses its last zero.
            DebugPrint("%3d %3d %3d %3d %3d %3d %3d %5d %12.12s %12.12s %12.12s\n", s.Prioriteit, s.Onderdeel,
                       s.SubOnderdeel, s.Zijde, s.Rij, s.BovOnd, s.Melding, s.Formule, w, mn, mx);
        }
    });
    return aantal;
}
