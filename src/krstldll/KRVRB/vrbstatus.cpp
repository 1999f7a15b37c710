#include "vrbstatus.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "kr_guard.h"
#include "vrbconfiguraties.h"
#include "vrbutil.h"

namespace {

// Sub-parts of the welds whose warnings count as errors at a plastic hinge or a shear side.
bool IsLasSubOnderdeel(int32_t sub) {
    switch (sub) {
        case 4: case 5: case 25: case 26: case 29: case 30: return true;
        default: return false;
    }
}

// The least priority of a check whose value or limit is no number: an error, so not satisfied.
constexpr int32_t kPrioriteitGeenGetal = 6;

// Rounding of a limit: coarse (one decimal) or fine (two decimals).
struct Resolutie {
    double m;  // 10 or 100
    float u;   // tolerance 0.05 or 0.005
};

Resolutie BepResolutie(float min, float max) {
    bool fijn = std::fabs(static_cast<double>(max) - min) < 2.0 || (max > 9e14f && std::fabs(min) < 10.0f) ||
                (min < -9e14f && std::fabs(max) < 10.0f);
    return fijn ? Resolutie{100.0, 0.005f} : Resolutie{10.0, 0.05f};
}

float Afronden(float grens, double m) { return static_cast<float>(std::floor(grens * m + 0.5) / m); }

// How far a value lies outside its limits (0 inside).
float Overschrijding(float waarde, float min, float max) {
    return std::max(std::max(min - waarde, 0.0f), std::max(waarde - max, 0.0f));
}

bool ZelfdeSleutels(const STR_VRB_STATUS& s, int32_t Melding, int32_t Onderdeel, int32_t BovOnd, int32_t ePlek,
                    int32_t Rij, int32_t SubOnderdeel, int32_t Prioriteit, int32_t Formule) {
    return s.Melding == Melding && s.Onderdeel == Onderdeel && s.BovOnd == BovOnd && s.ePlek == ePlek &&
           s.Rij == Rij && s.SubOnderdeel == SubOnderdeel && s.Prioriteit == Prioriteit && s.Formule == Formule;
}

// The entry a blocking message takes in a full list: the last of the lowest priority below the
// blocking level; null when every entry blocks already.
STR_VRB_STATUS* PlaatsVoorBlokkerend(STR_VERBINDING* vrb) {
    STR_VRB_STATUS* plaats = nullptr;
    for (int i = 0; i < Vrb_AantalStatus(vrb); ++i) {
        STR_VRB_STATUS& s = vrb->stat[i];
        if (s.Prioriteit < VRB_PRIORITEIT_BLOKKEREND && (!plaats || s.Prioriteit <= plaats->Prioriteit)) plaats = &s;
    }
    return plaats;
}

void SetStatus(STR_VERBINDING* vrb, int32_t Melding, int32_t Onderdeel, int32_t Zijde, int32_t BovOnd, int32_t ePlek,
               int32_t Rij, int32_t SubOnderdeel, int32_t Prioriteit, int32_t Formule, float Waarde, float Min,
               float Max) {
    switch (KRVRB_GetVerbGroep(vrb->inv.alg.VerbType)) {
        case 2:
            if (Onderdeel >= 1 && Onderdeel <= 5) Onderdeel += 80;
            break;
        case 3:
            if (Onderdeel >= 1 && Onderdeel <= 2) Onderdeel += 90;
            break;
        default: break;
    }
    const bool vol = Vrb_AantalStatus(vrb) > VRB_MAX_STATUS - 1;

    const Resolutie res = BepResolutie(Min, Max);
    const float rMin = Afronden(Min, res.m);
    const float rMax = Afronden(Max, res.m);
    const bool geenGrenzen = std::fabs(rMin) > 9e14f && std::fabs(rMax) > 9e14f;
    const bool binnen = !geenGrenzen && rMin <= Waarde + res.u && rMax >= Waarde - res.u;
    int32_t prio = binnen ? 0 : Prioriteit == INT32_MIN ? INT32_MAX : std::abs(Prioriteit);
    // A value or limit that is no number (0/0 of missing data) never passes: at least an error of
    // the connection, whatever the check's own priority.
    if (std::isnan(Waarde) || std::isnan(Min) || std::isnan(Max)) prio = std::max(prio, kPrioriteitGeenGetal);
    // A weld below its required throat fails the connection with or without a plastic hinge: the
    // welds are checked against no force but the resistance they are sized for (M_las), so a warning
    // would pass a weld that cannot carry the joint's forces.
    if (IsLasSubOnderdeel(SubOnderdeel) && prio >= 2 && prio <= 5) prio = 6;
    if (Prioriteit < 0 && prio == 0) return;
    // A full list drops the message, except one that blocks: it is kept so that no calculation
    // runs past a blocking error.
    if (vol && prio < VRB_PRIORITEIT_BLOKKEREND) return;

    const int n = Vrb_AantalStatus(vrb);
    if (KRVRB_GetVerbGroep(vrb->inv.alg.VerbType) == 1) {
        for (int i = 0; i < n; ++i) {
            STR_VRB_STATUS& s = vrb->stat[i];
            if (!ZelfdeSleutels(s, Melding, Onderdeel, BovOnd, ePlek, Rij, SubOnderdeel, prio, Formule)) continue;
            if (s.Zijde != Zijde && !(s.Zijde == 2 && Zijde == 3)) continue;
            if (!KRVRB_IsGelijkBinnenTolerantie(s.Waarde, Waarde, res.u) ||
                !KRVRB_IsGelijkBinnenTolerantie(s.Min, rMin, res.u) ||
                !KRVRB_IsGelijkBinnenTolerantie(s.Max, rMax, res.u))
                continue;
            if (s.Zijde != Zijde) s.Zijde = 5;
            return;
        }
    }
    if (prio > 0) {
        for (int i = 0; i < n; ++i) {
            STR_VRB_STATUS& s = vrb->stat[i];
            if (s.Zijde != Zijde || !ZelfdeSleutels(s, Melding, Onderdeel, BovOnd, ePlek, Rij, SubOnderdeel, prio, Formule))
                continue;
            if (Overschrijding(Waarde, rMin, rMax) > Overschrijding(s.Waarde, s.Min, s.Max)) s.Waarde = Waarde;
            s.Min = std::max(s.Min, rMin);
            s.Max = std::min(s.Max, rMax);
            return;
        }
    }
    STR_VRB_STATUS* s = nullptr;
    if (vol) {
        s = PlaatsVoorBlokkerend(vrb);
        if (!s) return;
    } else {
        s = &vrb->stat[n];
        vrb->nstat = static_cast<int16_t>(n + 1);
    }
    *s = STR_VRB_STATUS{Melding, Onderdeel, SubOnderdeel, Zijde, static_cast<int16_t>(Rij), BovOnd, ePlek, prio,
                        Formule, Waarde, rMin, rMax};
}

}  // namespace

// A count outside 0 to 150 is taken as the nearest of the two.
int Vrb_AantalStatus(const STR_VERBINDING* vrb) {
    return std::clamp<int>(vrb->nstat, 0, VRB_MAX_STATUS);
}

KR_CAPI void KRVRB_SetStatus(STR_VERBINDING* vrb, int32_t Melding, int32_t Onderdeel, int32_t Zijde, int32_t BovOnd,
                             int32_t ePlek, int32_t Rij, int32_t SubOnderdeel, int32_t Prioriteit, int32_t Formule,
                             float Waarde, float Min, float Max) {
    KrGuardVoid([&] {
        if (vrb)
            SetStatus(vrb, Melding, Onderdeel, Zijde, BovOnd, ePlek, Rij, SubOnderdeel, Prioriteit, Formule, Waarde, Min,
                      Max);
    });
}

KR_CAPI void KRVRB_SetStatusBuisVerb(STR_VERBINDING* vrb, int32_t Melding, int32_t Onderdeel, int32_t Zijde,
                                     int32_t SubOnderdeel, int32_t Prioriteit, int32_t Formule, float Waarde,
                                     float Min, float Max) {
    KRVRB_SetStatus(vrb, Melding, Onderdeel, Zijde, 0, 0, 0, SubOnderdeel, Prioriteit, Formule, Waarde, Min, Max);
}

KR_CAPI void KRVRB_BepAantalVanStatus(const STR_VERBINDING* vrb, int32_t minPrioriteit, int32_t maxPrioriteit,
                                      int16_t* aantal) {
    KrGuardVoid([&] {
        if (!vrb || !aantal) return;
        int16_t n = 0;
        for (int i = 0; i < Vrb_AantalStatus(vrb); ++i)
            if (vrb->stat[i].Prioriteit >= minPrioriteit && vrb->stat[i].Prioriteit <= maxPrioriteit) ++n;
        *aantal = n;
    });
}

KR_CAPI void KRVRB_GetMinError(const STR_VERBINDING* vrb, int32_t minPrioriteit, int16_t* positie) {
    KrGuardVoid([&] {
        if (!vrb || !positie) return;
        *positie = 0;
        for (int i = 0; i < Vrb_AantalStatus(vrb); ++i) {
            if (vrb->stat[i].Prioriteit >= minPrioriteit) {
                *positie = static_cast<int16_t>(i + 1);
                return;
            }
        }
    });
}

KR_CAPI void KRVRB_ZoekStatus(const STR_VERBINDING* vrb, int32_t start, int32_t Melding, int32_t Onderdeel,
                              int32_t Zijde, int32_t BovOnd, int32_t ePlek, int32_t Rij, int32_t SubOnderdeel,
                              int32_t Prioriteit, int32_t Formule, int16_t* positie) {
    KrGuardVoid([&] {
        if (!vrb || !positie) return;
        *positie = 0;
        auto past = [](int32_t sleutel, int32_t waarde) { return sleutel == -1 || sleutel == waarde; };
        for (int i = std::max(start, 1) - 1; i < Vrb_AantalStatus(vrb); ++i) {
            const STR_VRB_STATUS& s = vrb->stat[i];
            bool prioPast = Prioriteit == -2 ? s.Prioriteit > 0 : past(Prioriteit, s.Prioriteit);
            if (past(Melding, s.Melding) && past(Onderdeel, s.Onderdeel) && (past(Zijde, s.Zijde) || s.Zijde == 5) &&
                past(BovOnd, s.BovOnd) && past(ePlek, s.ePlek) && past(Rij, s.Rij) && past(SubOnderdeel, s.SubOnderdeel) &&
                prioPast && past(Formule, s.Formule)) {
                *positie = static_cast<int16_t>(i + 1);
                return;
            }
        }
    });
}

KR_CAPI void KRVRB_SorteerStatus(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb) return;
        auto sleutels = [](const STR_VRB_STATUS& s) {
            return std::tie(s.Onderdeel, s.SubOnderdeel, s.Zijde, s.Rij, s.BovOnd, s.Melding, s.Formule);
        };
        std::stable_sort(vrb->stat, vrb->stat + Vrb_AantalStatus(vrb), [&](const STR_VRB_STATUS& a, const STR_VRB_STATUS& b) {
            if (a.Prioriteit != b.Prioriteit) return a.Prioriteit > b.Prioriteit;
            return sleutels(a) < sleutels(b);
        });
    });
}
