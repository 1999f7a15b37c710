// Lookups in a version-1 cover: the effective conductivity by thickness, section factor and
// steel temperature, the test limits, and the range of a value.
#include <cmath>
#include <limits>

#include "StlIsoData.h"
#include "StlIsoWrappers.h"
#include "kr_guard.h"
#include "krutl.h"
#include "stlbrand.h"

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();

// Accepts the ends in either order and includes both. The margin only absorbs rounding in small
// numbers such as thicknesses in metres; for temperatures of hundreds of degrees it is too small
// to change the comparison.
bool Omsluit(double a, double b, double x) {
    const double lo = a < b ? a : b, hi = a < b ? b : a;
    return x >= lo - kEps && x <= hi + kEps;
}

// The first value when both abscissae are equal, else the linear interpolation.
double Tussen(double x1, double x2, double x, double y1, double y2) {
    // Equal abscissae occur whenever a value outside the table is held at one entry, and
    // interpolating there would divide by zero.
    return std::fabs(x2 - x1) < kEps ? y1 : KRUTL_IntPol(x1, x2, x, y1, y2);
}

// Two indices into a table, equal when the value is held at one entry. The default 0, 0 is also
// returned for an empty table, so callers must check the count before indexing.
struct Haakjes {
    int a = 0, b = 0;
    int32_t bereik = 0;
};

// The thickness entries around the thickness [m]: below the smallest listed thickness the first
// entry twice, above the largest the last twice, else the first enclosing pair.
Haakjes DikteHaakjes(const STR_ISOGEGEVENS_V1_en_V2& iso, double dikte) {
    Haakjes h;
    const int n = iso.v1.nDikte;
    if (n <= 0 || !iso.v1.Dikte) return h;
    const STR_ISODIKTE_V1* d = iso.v1.Dikte;
    // The limits come in millimetres and the table and argument are in metres. Holding at the
    // first or last entry relies on thicknesses listed in ascending order.
    if (dikte < KRSTL_Brand_GetMinIsoDikte_mm(&iso) / 1000.0) {
        h.bereik = RANGE_ONDER;
        return h;
    }
    if (dikte > KRSTL_Brand_GetMaxIsoDikte_mm(&iso) / 1000.0) {
        h.a = h.b = n - 1;
        h.bereik = RANGE_BOVEN;
        return h;
    }
    for (int i = 0; i + 1 < n; ++i) {
        if (Omsluit(d[i].dDikte_m, d[i + 1].dDikte_m, dikte)) {
            h.a = i;
            h.b = i + 1;
            return h;
        }
    }
    // Reached with a single entry whose thickness matches; that entry then serves as both ends.
    return h;
}

// The section-factor entries of one thickness around P, in the same way.
Haakjes PFactorHaakjes(const STR_ISODIKTE_V1& d, double P) {
    Haakjes h;
    const int n = d.nPFactor;
    if (n <= 0 || !d.PFactor) return h;
    double kleinste = 0.0, grootste = 0.0;
    // The limits come from a scan of all entries, but the entry used outside them is simply the
    // first or last, so this list must ascend too.
    KRSTL_Brand_V1_MaxMinProfielfactor(n, d.PFactor, &kleinste, &grootste);
    if (P < kleinste) {
        h.bereik = RANGE_ONDER;
        return h;
    }
    if (P > grootste) {
        h.a = h.b = n - 1;
        h.bereik = RANGE_BOVEN;
        return h;
    }
    for (int i = 0; i + 1 < n; ++i) {
        if (Omsluit(d.PFactor[i].P, d.PFactor[i + 1].P, P)) {
            h.a = i;
            h.b = i + 1;
            return h;
        }
    }
    return h;
}

// Conductivity of one thickness at the section factor and temperature.
double LambdaVanDikte(const STR_ISODIKTE_V1& d, double P, double theta, int32_t* bereik) {
    // Interpolates over temperature first, within each of the two section factors, and then
    // between them. With 0.10 at factor 80 and 0.14 at factor 120, a factor of 100 gives 0.12. An
    // empty list gives 0.
    const Haakjes h = PFactorHaakjes(d, P);
    *bereik = h.bereik;
    if (d.nPFactor <= 0 || !d.PFactor) return 0.0;
    const STR_ISOPFACTOR_V1& pa = d.PFactor[h.a];
    const STR_ISOPFACTOR_V1& pb = d.PFactor[h.b];
    double la = 0.0, lb = 0.0;
    KRSTL_Brand_V1_LambdaTemp(pa.nLambdaEf, pa.LambdaEf, theta, &la);
    KRSTL_Brand_V1_LambdaTemp(pb.nLambdaEf, pb.LambdaEf, theta, &lb);
    return Tussen(pa.P, pb.P, P, la, lb);
}

bool IsV1(const STR_ISOGEGEVENS_V1_en_V2* iso) { return iso && iso->eBrandVersie == BRAND_VERSIE_V1; }

}  // namespace

// Both limits count as inside: with limits 10 and 50, the values 10 and 50 are within range and
// 9.9 is below it.
KR_CAPI int32_t KRSTL_CheckRange(double waarde, double onder, double boven) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (waarde < onder) return RANGE_ONDER;
        if (waarde > boven) return RANGE_BOVEN;
        return RANGE_BINNEN;
    });
}

// Works from the inside out: temperature, section factor, then thickness. With 0.12 at 0.02 m and
// 0.16 at 0.03 m, a cover of 0.025 m gets 0.14. Outside the table the nearest entry is held rather
// than extrapolated, and the two range outputs tell the caller so.
KR_CAPI double KRSTL_Brand_V1_Lambda(double theta, double P, const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte,
                                     double* lambda_ef, int32_t* pfBereik, int32_t* dikteBereik) {
    return KrGuard(double{}, [&]() -> double {
        if (lambda_ef) *lambda_ef = 0.0;
        if (pfBereik) *pfBereik = 0;
        if (dikteBereik) *dikteBereik = 0;
        // The zero returned here is what makes the heating calculation refuse the cover, so it
        // must not become a small positive default.
        if (!IsV1(iso) || iso->v1.nDikte <= 0 || !iso->v1.Dikte) return 0.0;
        const Haakjes h = DikteHaakjes(*iso, dikte);
        const STR_ISODIKTE_V1& da = iso->v1.Dikte[h.a];
        const STR_ISODIKTE_V1& db = iso->v1.Dikte[h.b];
        int32_t ra = 0, rb = 0;
        const double la = LambdaVanDikte(da, P, theta, &ra);
        const double lb = LambdaVanDikte(db, P, theta, &rb);
        const double lambda = Tussen(da.dDikte_m, db.dDikte_m, dikte, la, lb);
        if (lambda_ef) *lambda_ef = lambda;
        // The two thicknesses can have different section-factor ranges. One of them being out of
        // range is enough to report it, and below takes precedence over above.
        if (pfBereik) *pfBereik = (ra == RANGE_ONDER || rb == RANGE_ONDER) ? RANGE_ONDER
                                  : (ra == RANGE_BOVEN || rb == RANGE_BOVEN) ? RANGE_BOVEN
                                                                             : RANGE_BINNEN;
        if (dikteBereik) *dikteBereik = h.bereik;
        return lambda;
    });
}

KR_CAPI int32_t KRSTL_Brand_V1_LambdaTemp(int32_t n, const STR_ISOLAMBDAEF_V1* p, double theta, double* lambda_ef) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        double dummy = 0.0;
        // Lets a caller that wants only the range pass null, without a test at each assignment
        // below.
        if (!lambda_ef) lambda_ef = &dummy;
        *lambda_ef = 0.0;
        if (n <= 0 || !p) return RANGE_BINNEN;
        // Enclosing pairs are tried first, so the code after the loop sees only temperatures
        // outside the list or a list of one point. With 0.10 at 400 and 0.14 at 600 degrees, 500
        // gives 0.12, 300 gives 0.10 and 700 gives 0.14.
        for (int i = 0; i + 1 < n; ++i) {
            if (Omsluit(p[i].theta_a, p[i + 1].theta_a, theta)) {
                *lambda_ef = Tussen(p[i].theta_a, p[i + 1].theta_a, theta, p[i].lambda_ef, p[i + 1].lambda_ef);
                return RANGE_BINNEN;
            }
        }
        double kleinste = 0.0, grootste = 0.0;
        KRSTL_Brand_V1_MaxMinTemplambda(n, p, &kleinste, &grootste);
        if (theta < kleinste) {
            *lambda_ef = p[0].lambda_ef;
            return RANGE_ONDER;
        }
        if (theta > grootste) {
            *lambda_ef = p[n - 1].lambda_ef;
            return RANGE_BOVEN;
        }
        *lambda_ef = p[0].lambda_ef;  // a single point
        return RANGE_BINNEN;
    });
}

KR_CAPI int32_t KRSTL_Brand_V1_MaxMinTemplambda(int32_t n, const STR_ISOLAMBDAEF_V1* p, double* kleinste,
                                                double* grootste) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // Starting values beyond any real temperature, so the first point replaces both. An empty
        // list returns them unchanged, with the smallest above the largest, and the returned n is
        // just the count passed in.
        double lo = 9999999.0, hi = -9999999.0;
        for (int i = 0; p && i < n; ++i) {
            if (p[i].theta_a < lo) lo = p[i].theta_a;
            if (p[i].theta_a > hi) hi = p[i].theta_a;
        }
        if (kleinste) *kleinste = lo;
        if (grootste) *grootste = hi;
        return n;
    });
}

KR_CAPI int32_t KRSTL_Brand_V1_MaxMinProfielfactor(int32_t n, const STR_ISOPFACTOR_V1* p, double* kleinste,
                                                   double* grootste) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // Same scan as for the temperatures, with the same reversed limits for an empty list; the
        // order of the entries does not matter.
        double lo = 9999999.0, hi = -9999999.0;
        for (int i = 0; p && i < n; ++i) {
            if (p[i].P < lo) lo = p[i].P;
            if (p[i].P > hi) hi = p[i].P;
        }
        if (kleinste) *kleinste = lo;
        if (grootste) *grootste = hi;
        return n;
    });
}

KR_CAPI double KRSTL_Brand_Bep_MaxTestTempIsoMateriaal(const STR_ISOGEGEVENS_V1_en_V2* iso) {
    return KrGuard(double{}, [&]() -> double {
        if (!iso) return 0.0;
        if (iso->eBrandVersie == BRAND_VERSIE_V1) {
            if (iso->v1.nDikte <= 0 || !iso->v1.Dikte) return 0.0;
            // Only the first section factor of the first thickness is read, so its temperature
            // list stands for the whole cover. A table that is empty at one of these levels gives
            // 0, which the fire resistance then takes as its target temperature.
            const STR_ISODIKTE_V1& d = iso->v1.Dikte[0];
            if (d.nPFactor <= 0 || !d.PFactor) return 0.0;
            const STR_ISOPFACTOR_V1& p = d.PFactor[0];
            if (p.nLambdaEf <= 0 || !p.LambdaEf) return 0.0;
            double kleinste = 0.0, grootste = 0.0;
            KRSTL_Brand_V1_MaxMinTemplambda(p.nLambdaEf, p.LambdaEf, &kleinste, &grootste);
            return grootste;
        }
        if (iso->eBrandVersie == BRAND_VERSIE_V2) {
            const STR_ISOGEGEVENS_DEEL_V2& t = iso->v2[0][0];
            if (t.nProfFactor > 0 && t.pArrProfFactor && t.pArrProfFactor[0].nTijd > 0) return iso->max.dThetaCr;
        }
        return 0.0;
    });
}

KR_CAPI double KRSTL_Brand_MaxBrandwerendheidseis(const STR_ISOGEGEVENS_V1_en_V2* iso) {
    return KrGuard(double{}, [&]() -> double {
        // 999999 stands for no limit: a version-1 cover and a missing record put no bound on the
        // requirement.
        return iso && iso->eBrandVersie == BRAND_VERSIE_V2 ? iso->max.dBrandwerendheidsEis : 999999.0;
    });
}

KR_CAPI double KRSTL_Brand_MaxProfielfactor(const STR_ISOGEGEVENS_V1_en_V2* iso) {
    return KrGuard(double{}, [&]() -> double {
        return iso && iso->eBrandVersie == BRAND_VERSIE_V2 ? iso->max.dProfielFactor : 999999.0;
    });
}

KR_CAPI double KRSTL_Brand_MinProfielfactor(const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte) {
    return KrGuard(double{}, [&]() -> double {
        if (iso && iso->eBrandVersie == BRAND_VERSIE_V2) return iso->min.dProfielFactor;
        double kleinste = 999999.0;
        if (!iso || iso->v1.nDikte <= 0 || !iso->v1.Dikte) return kleinste;
        const Haakjes h = DikteHaakjes(*iso, dikte);
        // The conductivity is interpolated between these two thicknesses, so the lower of their
        // two limits counts: 60 and 80 give 60. When both indices are equal the entry is read
        // twice, which changes nothing.
        for (int i : {h.a, h.b}) {
            const STR_ISODIKTE_V1& d = iso->v1.Dikte[i];
            double lo = 0.0, hi = 0.0;
            if (d.nPFactor <= 0 || !d.PFactor) continue;
            KRSTL_Brand_V1_MaxMinProfielfactor(d.nPFactor, d.PFactor, &lo, &hi);
            if (lo < kleinste) kleinste = lo;
        }
        // Still 999999 when neither thickness lists a section factor. The fire resistance takes
        // the larger of this and the member's own factor, so the value is not neutral there.
        return kleinste;
    });
}

KR_CAPI double KRSTL_Brand_GetIsoPresentatieEenheid(int32_t eBeklType) {
    return KrGuard(double{}, [&]() -> double {
        // Must stay in step with the decimals in the next function: 0.01 goes with 2 decimals, 0.1
        // with 1 and 0.001 with 3. A new cover type needs a case in both, or it gets the warning
        // and 0.
        switch (eBeklType) {
            case BRAND_BEKLEDING_NVT: return 0.0;
            case BRAND_BEKLEDING_SPUIT: return 0.01;
            case BRAND_BEKLEDING_PLAAT: return 0.1;
            case BRAND_BEKLEDING_VERF: return 0.001;
            default: KRSTL_Waarschuwing("Unknown fire cover material", __FILE__, __LINE__); return 0.0;
        }
    });
}

KR_CAPI int32_t KRSTL_Brand_GetIsoPresentatieDecimalen(int32_t eBeklType) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        switch (eBeklType) {
            case BRAND_BEKLEDING_NVT: return 0;
            case BRAND_BEKLEDING_SPUIT: return 2;
            case BRAND_BEKLEDING_PLAAT: return 1;
            case BRAND_BEKLEDING_VERF: return 3;
            default: KRSTL_Waarschuwing("Unknown fire cover material", __FILE__, __LINE__); return 0;
        }
    });
}

KR_CAPI void KRSTL_DEBUG_Print_DG_Array(const void*, const void*, int32_t, int32_t) {
    KrGuardVoid([&] {  });
}
