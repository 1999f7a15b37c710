// Minimum cover to reinforcement, EN 1992-1-1 4.4.1 with the annex of the active variant.
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_dekking.h"

using namespace krbet;

namespace {

// Table 4.3N: the strength class (fck) from which the structural class may be reduced.
double SterkteGrens(int32_t milieu) {
    // The limits feed a test on fck that takes one structural class off. An exposure class outside
    // the list gets 1e9, which no real strength reaches, so it never earns the reduction.
    switch (milieu) {
        case MIL_X0:
        case MIL_XC1: return 30.0;
        case MIL_XC2:
        case MIL_XC3: return 35.0;
        case MIL_XC4:
        case MIL_XD1:
        case MIL_XD2:
        case MIL_XS1: return 40.0;
        case MIL_XD3:
        case MIL_XS2:
        case MIL_XS3: return 45.0;
        default: return 1e9;
    }
}

}  // namespace

extern "C" {

int32_t EN2_P11_4_4_1_2_table_4_3_N(int32_t milieu, int32_t levensduur, double fck, int32_t plaat, int32_t kwaliteit) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!IsEurocode(Norm())) return 0;
    // Starts at class 4 and counts up or down before clamping. For 100 years, XC3, fck 35, a slab
    // and no special quality: 4 + 2 - 1 - 1 = 4. The clamp comes last so that reductions and the
    // increase can offset each other first.
    int32_t s = 4;
    if (levensduur >= 100) s += 2;
    if (fck >= SterkteGrens(milieu) - 1e-9) --s;
    if (plaat) --s;
    if (kwaliteit) --s;
    return std::clamp(s, STRUCT_S1, STRUCT_S6);
    });
}

int32_t KRBET_bepaal_min_dekking_str(EN2_MINIMUMDEKKING* k) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (!k) return KRBET_NOT_OK;
    // Results are cleared before the first check that can fail on the norm, so a refused call
    // leaves zeros and not the values of an earlier one.
    k->eStructuurKlasse = 0;
    k->delta_c_dev = k->cmin = k->cnom = 0.0;
    for (EN2_DEKKING_STAAF& s : k->Staaf) s.cmin_b = s.cmin_dur = s.cmin = s.cnom = 0.0;
    if (!IsEurocode(Norm())) return KRBET_NOT_OK;
    double fck = k->fck, tweede = 0;
    if (!(fck > 0)) {
        // The buffer is terminated before it is parsed, since a completely filled array would have
        // no end. An unreadable grade gives fck 0, which stays below every strength limit.
        k->szKwaliteit[sizeof k->szKwaliteit - 1] = '\0';
        if (!LeesBetonkwaliteit(k->szKwaliteit, fck, tweede)) fck = 0.0;
    }
    const int32_t S = EN2_P11_4_4_1_2_table_4_3_N(k->eMilieu, k->iLevensduur > 0 ? k->iLevensduur : 50, fck, k->bPlaat,
                                                  k->bKwaliteit);
    k->eStructuurKlasse = S;
    double dg = 0, dst = 0, dadd = 0;
    EN2_P11_NA_4_4_1_2(&dg, &dst, &dadd);
    k->delta_c_dev = EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(k->bKwaliteit ? KRBET_JA : KRBET_NEE);
    const double dur = k->bVoorspanning ? EN2_P11_4_4_1_2_table_4_5_N(S, k->eMilieu)
                                        : EN2_P11_4_4_1_2_table_4_4_N(S, k->eMilieu);
    for (int i = 0; i < 3; ++i) {
        EN2_DEKKING_STAAF& s = k->Staaf[i];
        // Bar 0 is always worked out, even with diameter 0; bars 1 and 2 without a positive
        // diameter keep the zeros set above.
        if (i > 0 && !(s.diam > 0)) continue;
        // Table 4.2: the bar diameter, 5 mm more for aggregate above 32 mm.
        s.cmin_b = (s.bEigen ? s.c_b : s.diam) + (k->dg > 32.0 ? 5.0 : 0.0);
        s.cmin_dur = dur;
        s.cmin = std::max({s.cmin_b, dur + dg - dst - dadd, EN2_P11_4_4_1_h4_2_Min()});  // (4.2)
        s.cnom = s.cmin + k->delta_c_dev;                                                // (4.1)
    }
    const EN2_DEKKING_STAAF& hoofd = k->Staaf[0];
    const EN2_DEKKING_STAAF& buiten = k->Staaf[1];
    // In layer mode 2 the main bar lies behind bar 1, so that bar's diameter counts towards its
    // cover. With 35 for the main bar, and diameter 8 and cover 20 for bar 1: max(20, 35 - 8) =
    // 27.
    k->cmin = k->eLaagModus == 2 && buiten.diam > 0 ? std::max(buiten.cmin, hoofd.cmin - buiten.diam) : hoofd.cmin;
    k->cnom = k->cmin + k->delta_c_dev;
    return KRBET_OK;
    });
}

}  // extern "C"
