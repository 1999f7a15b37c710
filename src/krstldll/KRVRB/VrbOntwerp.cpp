#include "VrbOntwerp.h"

#include "kr_guard.h"
#include "vrbstruct.h"
#include "vrbutil.h"

// Each designer clears its part when the choice does not ask for it; the dimensioning of a
// chosen part is left as it stands.
namespace {

template <class T>
void Wis(T& onderdeel) {
    Vrb_Wis(&onderdeel, sizeof onderdeel);
}

bool IsLigger(int32_t zijde) { return zijde == 2 || zijde == 3; }

}  // namespace

KR_CAPI void KRVRB_Ontwerp_KolomSchot(HWND, STR_VERBINDING* vrb, int32_t positie, int32_t keuze, int32_t, int32_t,
                                      const char*, float, int32_t) {
    KrGuardVoid([&] {
        if (vrb && (positie == 1 || positie == 2) && keuze != 1) Wis(vrb->inv.sch[positie - 1]);
    });
}

KR_CAPI void KRVRB_Ontwerp_Afdekplaat(HWND, STR_VERBINDING* vrb, int32_t keuze, const char*, float) {
    KrGuardVoid([&] {
        if (vrb && keuze != 1) Wis(vrb->inv.afd);
    });
}

KR_CAPI void KRVRB_Ontwerp_Opdikplaat(HWND, STR_VERBINDING* vrb, int32_t keuze, const char*) {
    KrGuardVoid([&] {
        if (vrb && keuze != 1) Wis(vrb->inv.opd);
    });
}

KR_CAPI void KRVRB_Ontwerp_Onderlegplaat(HWND, STR_VERBINDING* vrb, int32_t zijde, int32_t keuze, const char*) {
    KrGuardVoid([&] {
        if (vrb && IsLigger(zijde) && keuze != 1) Wis(vrb->inv.olp[zijde - 2]);
    });
}

KR_CAPI void KRVRB_Ontwerp_Console(HWND, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS*, STR_ONTWERPTYPE*,
                                   int32_t zijde, int32_t positie, int32_t keuze, int32_t, const char*) {
    KrGuardVoid([&] {
        if (vrb && IsLigger(zijde) && (positie == 1 || positie == 2) && (keuze < 1 || keuze > 3))
            Wis(vrb->inv.kon[positie - 1][zijde - 2]);
    });
}

KR_CAPI void KRVRB_Ontwerp_LiggerSchot(HWND, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS*, int32_t zijde,
                                       int32_t keuze, int32_t, int32_t, const char*) {
    KrGuardVoid([&] {
        if (vrb && IsLigger(zijde) && (keuze < 1 || keuze > 3)) Wis(vrb->inv.lsch[zijde - 2]);
    });
}

KR_CAPI void KRVRB_Ontwerp_Flensplaat(HWND, STR_VERBINDING* vrb, const STR_ONTWERPGEGEVENS*, int32_t zijde,
                                      int32_t keuze, const char*) {
    KrGuardVoid([&] {
        if (vrb && IsLigger(zijde) && keuze != 1) Wis(vrb->inv.flplt[zijde - 2]);
    });
}
