// Bored piles: the minimum reinforcement of EN 1992-1-1 9.8.5 and the choice for an unreinforced
// pile of 9.8.5(4) with EN 1536 7.1.5.
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_h812.h"

using namespace krbet;

extern "C" {

// Both arguments must equal KRBET_JA exactly; any other value, not just KRBET_NEE, gives
// KRBET_NEE.
int32_t EN1536_7_1_5(int32_t eKeuzeBoorPaalOngewapendToestaan, int32_t eIsAlleenDrukAanwezig) noexcept {
    return eKeuzeBoorPaalOngewapendToestaan == KRBET_JA && eIsAlleenDrukAanwezig == KRBET_JA ? KRBET_JA : KRBET_NEE;
}

// Derives the compression-only flag from the forces and leaves the decision to EN1536_7_1_5; the
// diameter has no influence on the answer.
int32_t KRBET_IsOngewapendToegestaanBijBoorpaal(double /*Diameter*/, double Nxd, double Myd, const double* A_ben,
                                                int32_t eKeuzeBoorPaalOngewapendToestaan) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // A null A_ben counts as 0.0, which meets the A <= 0.0 condition below and so does not rule
    // out an unreinforced pile.
    const double A = A_ben ? *A_ben : 0.0;
    // Compression is negative, so Nxd = 0 does not qualify. Myd is compared without a tolerance:
    // Nxd = -500 with Myd = 0 gives KRBET_JA, but with Myd = 0.001 it gives KRBET_NEE.
    const int32_t alleenDruk = Nxd < 0.0 && Myd == 0.0 && A <= 0.0 ? KRBET_JA : KRBET_NEE;
    return EN1536_7_1_5(eKeuzeBoorPaalOngewapendToestaan, alleenDruk);
    });
}

int32_t KRBET_BepaalMinimaleWapeningBoorpaal(double Diameter, double StaafDiameter, double* Amin_boorpaal,
                                             double* MinWapeningsDiameter, int32_t* Amin_aantal) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // A zero or negative diameter has no area to reinforce; the outputs are zeroed so that the
    // caller does not read stale values beside KRBET_NOT_OK.
    if (Diameter <= 0.0) {
        Zet(Amin_boorpaal, 0.0);
        Zet(MinWapeningsDiameter, 0.0);
        Zet(Amin_aantal, 0);
        return KRBET_NOT_OK;
    }
    EN2_P11_9_8_5_h3(Diameter, KRBET_Opp(VORM_CIRKEL, Diameter, Diameter), StaafDiameter, Amin_boorpaal,
                     MinWapeningsDiameter, Amin_aantal);
    return KRBET_OK;
    });
}

int32_t KRBET_BepaalMinimaleWapeningBoorpaalOfOngewapend(double Diameter, double Nxd, double Myd,
                                                         double StaafDiameter, const double* A_ben,
                                                         int32_t eKeuzeBoorPaalOngewapendToestaan,
                                                         int32_t* eMinWapToepassen, double* Amin_boorpaal,
                                                         double* MinWapeningsDiameter, int32_t* Amin_aantal) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    // Zero outputs with KRBET_OK mean that no reinforcement is required; the same zeros with
    // KRBET_NOT_OK come from a rejected diameter, which only the reinforced path tests.
    if (KRBET_IsOngewapendToegestaanBijBoorpaal(Diameter, Nxd, Myd, A_ben, eKeuzeBoorPaalOngewapendToestaan) ==
        KRBET_JA) {
        Zet(eMinWapToepassen, KRBET_NEE);
        Zet(Amin_boorpaal, 0.0);
        Zet(MinWapeningsDiameter, 0.0);
        Zet(Amin_aantal, 0);
        return KRBET_OK;
    }
    // Set before the diameter is tested, so the flag stays KRBET_JA even when the call below
    // returns KRBET_NOT_OK.
    Zet(eMinWapToepassen, KRBET_JA);
    return KRBET_BepaalMinimaleWapeningBoorpaal(Diameter, StaafDiameter, Amin_boorpaal, MinWapeningsDiameter,
                                                Amin_aantal);
    });
}

double KRBET_BepaalMinimaleLengteKopWapeningBoorpaal() noexcept { return 2.0; }

}  // extern "C"
