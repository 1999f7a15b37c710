// Steel temperature in fire: one step with either cover, the temperature after a fire duration,
// the temperature history, the time at which the steel reaches a temperature, the fire
// resistance and the smallest cover thickness for a required fire resistance.
#include <algorithm>
#include <cmath>
#include <limits>

#include "KRSTL.h"
#include "StlIsoData.h"
#include "StlNumeriek.h"
#include "kr_guard.h"
#include "plat_krbel.h"
#include "stlbrand.h"

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();
constexpr double kMaxTemp = 1200.0;
// Rise given for a member whose cover has no usable type. It is as large as the limit itself, so
// from a start above zero one step already passes kMaxTemp and the integration loops stop.
constexpr double kStapTeHeet = 1200.0;
constexpr double kMinDikte = 1e-6;  // a thinner cover counts as none [m]

// Chooses the heating route of a member. The flag alone is not enough: a flagged cover of
// 0.0000005 m is heated as bare steel, while one of exactly 1e-6 m still counts as a cover.
bool IsBekleed(int32_t bBekleed, double dikte) { return bBekleed && !(dikte < kMinDikte); }

// The number of steps of a span of time, at least 1; a span that is no number, or one of more
// steps than any fire duration needs, is cut to that bound.
int64_t Stappen(double tijd, double stap) {
    constexpr double kMaxStappen = 1e7;
    // Rounding up keeps the real step at or below the requested one: 100 s in steps of 30 s gives
    // 4 steps of 25 s. The negated test below also catches a NaN, and the bound comes before the
    // cast because converting a NaN or an oversized double to an integer is undefined.
    const double n = std::ceil(tijd / stap);
    if (!(n >= 1.0)) return 1;
    return static_cast<int64_t>(std::min(n, kMaxStappen));
}

// Effective conductivity of the cover at the temperature w; the conductivity of a version-1
// cover, nothing for any other.
double Lambda(double w, double Pi, const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte) {
    return KRSTL_Brand_V1_Lambda(w, Pi, iso, dikte, nullptr, nullptr, nullptr);
}

// A protected member whose cover gives no conductivity would gain no heat: the calculation is
// refused, reported, and the steel taken at its limit.
void WeigerBekleding(STR_BRAND_RESULTATEN_COMBINATIE* res, int32_t* error) {
    KRSTL_Waarschuwing("Fire cover without conductivity", __FILE__, __LINE__);
    // Both outputs are optional; the temperature history passes neither and gets only the warning.
    if (res) {
        res->TempConstant.theta_a = kMaxTemp;
        res->TempConstant.lambda_ef = 0.0;
    }
    if (error) *error = BRAND_FOUT_GEEN_LAMBDA;
}

// The common inputs of the heating of one member.
struct Opwarming {
    // Filled by position, five flags first and then the doubles, so a changed field order would
    // swap inputs without a compile error. The cover record is borrowed and must outlive this
    // object.
    int32_t kromme, bIVormig, bRvs, bNominaal, bBekleed;
    double Pi, Pi_box, Phi;
    const STR_ISOGEGEVENS_V1_en_V2* iso;
    double dikte;

    // dt is in seconds, but t, the end of the step, is in minutes. The conductivity stays an
    // argument because the caller may change it between runs while the other inputs stay fixed.
    double Stijging(double dt, double t, double theta, double lambda_ef, double* k_sh) const {
        return KRSTL_Brand_Bep_ToenameStaalTemp(kromme, bIVormig, bRvs, bNominaal, bBekleed, Pi, Pi_box, Phi, dt, t,
                                                theta, iso, dikte, lambda_ef, k_sh);
    }
};

// The bracketing search with parabola steps of the time and thickness searches: F(x) = 0 between
// the first and second value. Converged: the root; otherwise nothing.
struct ZoekResultaat {
    // Test this before using x: without a result x holds just the last point or end that was
    // tried.
    bool gevonden;
    double x;
    bool boven;  // without result because F is positive at both ends of the first bracket
};

// The first two passes evaluate the two ends, later passes one point inside the bracket each. tol
// is in the unit of F, not of x, and F is evaluated at most 100 times, which matters because F can
// be a complete heating calculation.
template <class F>
ZoekResultaat Zoek(F f, double eerste, double tweede, double tol) {
    double x = eerste, xa = eerste, xb = eerste, fa = 0.0, fb = 0.0;
    for (int i = 0; i < 100; ++i) {
        const double fx = f(x);
        if (std::fabs(fx) < tol) return {true, x, false};
        if (i == 0) {
            fa = fx;
            x = tweede;
            continue;
        }
        double kandidaat;
        if (i == 1) {
            kandidaat = (xa + x) / 2.0;
        } else {
            // A bracket that has shrunk to a point cannot be refined further, so its x is accepted
            // even though F is still outside tol there.
            if (std::fabs(xa - xb) < kEps) return {true, x, false};
            kandidaat = (xa + xb) / 2.0;
            // A parabola needs three distinct points. When a value or abscissa of the new point
            // coincides with that of an end, the middle of the bracket is used instead.
            const bool gelijk = std::fabs(fa - fx) < kEps || std::fabs(fb - fx) < kEps || std::fabs(xa - x) < kEps ||
                                std::fabs(xb - x) < kEps;
            if (!gelijk) {
                double r[2] = {0.0, 0.0};
                const int n = KRUTL_dParaboolSnijpunten(xa, fa, xb, fb, x, fx, 0.0, &r[0], &r[1]);
                const double lo = std::min(xa, xb), hi = std::max(xa, xb);
                for (int k = 0; k < n && k < 2; ++k) {
                    if (r[k] >= lo && r[k] <= hi) {
                        kandidaat = r[k];
                        break;
                    }
                }
            }
        }
        // The new point replaces the end whose F has the same sign, so the root stays enclosed.
        // The second pass has no inner point yet and stores the second end here in either case.
        if (fa * fx < 0.0 || i == 1) {
            xb = x;
            fb = fx;
        } else if (fb * fx < 0.0) {
            xa = x;
            fa = fx;
        }
        // Can succeed only in the second pass, since later replacements keep opposite signs at the
        // ends. The sign of fa then tells whether F lies above or below zero at both ends.
        if (fa * fb > 0.0) return {false, x, fa > 0.0};
        // The next point stays a tenth of the bracket away from both ends, so each pass cuts off a
        // real part. After 1 to 800 shrinks to 1 to 400.5, the limits are 40.95 and 360.55, and a
        // candidate at the old middle 400.5 moves to 360.55.
        double lo = xa + 0.1 * (xb - xa), hi = xb - 0.1 * (xb - xa);
        // The caller may give the larger end first, and std::clamp is undefined when its lower
        // limit exceeds the upper one.
        if (lo > hi) std::swap(lo, hi);
        kandidaat = std::clamp(kandidaat, lo, hi);
        // From the 52nd evaluation a bracket narrower than 0.1 percent is good enough, which ends
        // searches where F jumps across zero. It applies only to values above 1, so to times in
        // minutes but not to a thickness of some centimetres given in metres.
        if (i >= 51) {
            const double groot = std::max(lo, hi);
            if (std::fabs(groot) > 1.0 && std::fabs((lo - hi) / groot) < 0.001) return {true, x, false};
        }
        if (std::fabs(fb - fa) > tol) {
            x = kandidaat;
        } else {
            return {true, x, false};
        }
    }
    return {false, x, false};
}

}  // namespace

KR_CAPI uint8_t KRSTL_IsBrandBerekeningActief(const STR_INVOER_GEG* IG) {
    return KrGuard(uint8_t{}, [&]() -> uint8_t {
        return IG && IG->belcombtype == 6 && IG->bIsBrandBerekening ? 1 : 0;
    });
}

KR_CAPI double KRSTL_Brand_Bep_ToenameStaalTemp(int32_t kromme, int32_t bIVormig, int32_t bRvs, int32_t bNominaal,
                                                int32_t bBekleed, double Pi, double Pi_box, double Phi, double dt,
                                                double t, double theta_a, const STR_ISOGEGEVENS_V1_en_V2* iso,
                                                double dikte, double lambda_ef, double* k_sh) {
    return KrGuard(double{}, [&]() -> double {
        double stijging;
        if (!IsBekleed(bBekleed, dikte)) {
            stijging = KRSTL_Brand_Bep_ToenameStaalTemp_Onbekleed(kromme, bIVormig, bRvs, bNominaal, t, theta_a, dt, Pi,
                                                                  Pi_box, Phi, k_sh);
        } else {
            // Change of the gas temperature over this step, which ends at t: with dt = 30 s and t
            // = 0.5 min it runs from minute 0 to minute 0.5. The two units make the division by 60
            // necessary.
            const double dTheta_g = KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(t, kromme) -
                                    KRBEL_Brand_Bep_TempOpTijd_BijBrandkromme(t - dt / 60.0, kromme);
            // A missing cover record is treated like a cover of type none, so a member flagged as
            // covered does not silently count as protected.
            switch (iso ? iso->eBeklType : BRAND_BEKLEDING_NVT) {
                case BRAND_BEKLEDING_SPUIT:
                case BRAND_BEKLEDING_PLAAT:
                    stijging = KRSTL_Brand_Bep_ToenameStaalTemp_NietOpschuimdeBekleding(kromme, t, theta_a, dt, Pi, dTheta_g,
                                                                                        iso, dikte, lambda_ef);
                    break;
                case BRAND_BEKLEDING_VERF:
                    stijging = KRSTL_Brand_Bep_ToenameStaalTemp_OpschuimdeBekleding(kromme, t, theta_a, dt, Pi, dTheta_g,
                                                                                    iso, dikte, lambda_ef);
                    break;
                case BRAND_BEKLEDING_NVT: stijging = kStapTeHeet; break;
                default:
                    KRSTL_Waarschuwing("Unknown fire cover material", __FILE__, __LINE__);
                    stijging = kStapTeHeet;
                    break;
            }
        }
        // Steel is never cooled here: a step with a negative result leaves the temperature as it
        // was, so a temperature history cannot fall.
        return stijging < 0.0 ? 0.0 : stijging;
    });
}

KR_CAPI void KRSTL_Brand_Bereken_Staaltemperatuur(int32_t kromme, int32_t bIVormig, int32_t bRvs, int32_t bNominaal,
                                                  int32_t bBekleed, int32_t eGelaagd, const STR_PROFIEL_GEG* profiel,
                                                  double Pi, double Pi_box, double Phi, double stap, double duur,
                                                  const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte,
                                                  STR_BRAND_RESULTATEN_COMBINATIE* res, double* k_sh,
                                                  int32_t* error) {
    KrGuardVoid([&] {
        // The layered calculation needs the profile; without one the uniform calculation is used
        // even when layering is asked for. The layered route gets neither the cover nor the fire
        // curve or step.
        if (eGelaagd == 1 && profiel) {
            KRSTL_Brand_Bereken_Staaltemperatuur_IntLig_Gelaagd(profiel, duur, res, error);
            return;
        }
        KRSTL_Brand_Bereken_Staaltemperatuur_ConstantInHoogte(kromme, bIVormig, bRvs, bNominaal, bBekleed, Pi, Pi_box, Phi,
                                                              stap, duur, iso, dikte, res, k_sh, error);
    });
}

// The steel temperature integrated over the whole duration: n steps of dt, each step's rise
// taken with the gas temperature at the end of the step. A protected member runs again with the
// conductivity taken at the end temperature of the previous run until that settles.
KR_CAPI void KRSTL_Brand_Bereken_Staaltemperatuur_ConstantInHoogte(int32_t kromme, int32_t bIVormig, int32_t bRvs,
                                                                   int32_t bNominaal, int32_t bBekleed, double Pi,
                                                                   double Pi_box, double Phi, double stap, double duur,
                                                                   const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte,
                                                                   STR_BRAND_RESULTATEN_COMBINATIE* res, double* k_sh,
                                                                   int32_t* error) {
    KrGuardVoid([&] {
        const double basis = KRSTL_Brand_Bep_BasisTemp_BrandNvt();
        if (res) {
            res->TempConstant.theta_a = basis;
            res->TempConstant.lambda_ef = 0.0;
        }
        if (error) *error = 0;
        const Opwarming o{kromme, bIVormig, bRvs, bNominaal, bBekleed, Pi, Pi_box, Phi, iso, dikte};
        // The requested step is first cut to the largest one allowed and then raised to at least 1
        // s. For 30 minutes and a step of 7 s this gives 1800 / 7, rounded up to 258 steps of
        // about 6.98 s, so the last step ends exactly at the duration.
        const double dtMax = std::min(stap, KRSTL_Brand_Bep_MaxTijdsInterval(bBekleed));
        const double totaal = duur * 60.0;
        const int64_t n = Stappen(totaal, std::max(dtMax, 1.0));
        const double dt = totaal / static_cast<double>(n);
        const bool bekleed = IsBekleed(bBekleed, dikte);

        // Each run starts again from the base temperature, as a new conductivity changes the whole
        // history. t begins at the end of the first step, and passing the limit ends the run
        // early.
        const auto run = [&](double lambda_ef) {
            double theta = basis;
            double t = dt / 60.0;
            for (int64_t i = 0; i < n; ++i) {
                theta += o.Stijging(dt, t, theta, lambda_ef, k_sh);
                if (theta > kMaxTemp) break;
                t += dt / 60.0;
            }
            return theta;
        };

        // The first conductivity is taken at the limit temperature, because no end temperature is
        // known yet.
        double w = kMaxTemp, theta = basis, lambda_ef = 0.0;
        for (int runs = 1;; ++runs) {
            if (bBekleed) lambda_ef = Lambda(w, Pi, iso, dikte);
            // The negated test refuses a NaN as well as zero. A flagged cover that is too thin
            // passes, because bare steel does not use the conductivity.
            if (bekleed && !(lambda_ef > 0.0)) {
                WeigerBekleding(res, error);
                return;
            }
            theta = run(lambda_ef);
            if (!bBekleed) break;
            const float verschil = std::fabs(static_cast<float>(theta) - static_cast<float>(w));
            w = theta;
            // Settled within 0.1 degree, or stopped after 101 runs if the result keeps swinging.
            // The conductivity reported below is the one used in the last run, so it belongs to
            // the end temperature of the run before.
            if (!(verschil > 0.1f) || runs >= 101) break;
        }
        if (res) {
            res->TempConstant.theta_a = std::min(theta, kMaxTemp);
            res->TempConstant.lambda_ef = lambda_ef;
        }
    });
}

// Stores n temperatures at equal distances, starting at time zero; the one at the full duration is
// not included. The conductivity is fixed at thetaVoorLambda, without the repeated runs of the
// single calculation. The result is the number of time steps, not of stored values, and 0 means no
// usable history.
KR_CAPI int32_t KRSTL_Brand_Bereken_StaaltemperatuurCurve(int32_t kromme, int32_t bIVormig, int32_t bRvs,
                                                          int32_t bNominaal, int32_t bBekleed, double Pi,
                                                          double Pi_box, double Phi, double stap, double duur,
                                                          double thetaVoorLambda, const STR_ISOGEGEVENS_V1_en_V2* iso,
                                                          double dikte, int32_t n, double* waarden) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!waarden || n <= 0) return 0;
        std::fill(waarden, waarden + n, 0.0);
        const Opwarming o{kromme, bIVormig, bRvs, bNominaal, bBekleed, Pi, Pi_box, Phi, iso, dikte};
        const double dtMax = std::max(std::min(stap, KRSTL_Brand_Bep_MaxTijdsInterval(bBekleed)), 1.0);
        const double D = duur * 60.0 / n;
        // B whole steps fit in one storage interval, so values fall exactly on a step. For 60
        // minutes, n = 4 and a step of 30 s: D = 900 s, B = 30, N = 120, and values are stored
        // after 15, 30 and 45 minutes.
        const int64_t B = Stappen(D, dtMax);
        const double dt = D / static_cast<double>(B);
        // Stops a zero, negative or NaN duration before the division below; the values stay zero.
        if (!(dt > 0.0)) return 0;
        const int64_t N = std::max<int64_t>(1, Stappen(std::floor(duur * 60.0 / dt), 1.0));
        double lambda_ef = 0.0;
        if (bBekleed) lambda_ef = Lambda(thetaVoorLambda, Pi, iso, dikte);
        if (IsBekleed(bBekleed, dikte) && !(lambda_ef > 0.0)) {
            WeigerBekleding(nullptr, nullptr);
            return 0;
        }
        double theta = KRSTL_Brand_Bep_BasisTemp_BrandNvt();
        waarden[0] = theta;
        double t = dt / 60.0;
        int32_t k = 1;
        for (int64_t i = 1; i <= N - 1; ++i) {
            theta += o.Stijging(dt, t, theta, lambda_ef, nullptr);
            // Values stored before the limit was passed remain in the array and the rest stay
            // zero, so the caller must look at the result before using them.
            if (theta > kMaxTemp) return 0;
            if (i % B == 0 && k < n) waarden[k++] = theta;
            t += dt / 60.0;
        }
        return static_cast<int32_t>(std::min<int64_t>(N, INT32_MAX));
    });
}

KR_CAPI double KRSTL_Brand_Bereken_Tijd(int32_t kromme, int32_t bIVormig, int32_t bRvs, int32_t bNominaal,
                                        int32_t bBekleed, int32_t eGelaagd, const STR_PROFIEL_GEG* profiel, double Pi,
                                        double Pi_box, double Phi, double stap, double doelTemp, double gevraagdeTemp,
                                        double eersteTijd, double laatsteTijd, const STR_ISOGEGEVENS_V1_en_V2* iso,
                                        double dikte) {
    return KrGuard(double{}, [&]() -> double {
        STR_BRAND_RESULTATEN_COMBINATIE res{};
        res.TempConstant.theta_a = 9999.0;
        // Every trial duration integrates the heating again from the start. The error code is not
        // passed on: a refused cover shows up as 1200 degrees, which for a target of 550 gives 650
        // at both ends and thus a time of 0.
        const auto F = [&](double x) {
            double k_sh = 0.0;
            int32_t error = 0;
            KRSTL_Brand_Bereken_Staaltemperatuur(kromme, bIVormig, bRvs, bNominaal, bBekleed, eGelaagd, profiel, Pi,
                                                 Pi_box, Phi, stap, x, iso, dikte, &res, &k_sh, &error);
            return res.TempConstant.theta_a - doelTemp;
        };
        const ZoekResultaat z = Zoek(F, eersteTijd, laatsteTijd, 0.1);
        if (z.gevonden) return z.x;
        // The uniform calculation leaves at most 1200, so a value above 1260 does not come from
        // it; the 9999 set beforehand, if nothing replaced it, does.
        if (res.TempConstant.theta_a > 1260.0 || gevraagdeTemp < 0.01) return 0.0;
        // Already above the target at the first time: the steel does not hold out that long.
        if (z.boven) return 0.0;
        // Still below the target at the last time, so the result is the upper end of the range and
        // means at least that long. A search that used up its evaluations ends here too.
        return laatsteTijd;
    });
}

KR_CAPI double KRSTL_Brand_Bereken_Brandwerendheid(int32_t kromme, int32_t bIVormig, int32_t bRvs, int32_t bNominaal,
                                                   int32_t bBekleed, int32_t eGelaagd, const STR_PROFIEL_GEG* profiel,
                                                   double Pi, double Pi_box, double Phi, double stap, double kritTemp,
                                                   const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte) {
    return KrGuard(double{}, [&]() -> double {
        double doel = kritTemp;
        if (bBekleed) {
            // Keeps the calculation within the tested range of the cover. A critical temperature
            // of 650 with tests up to 600 searches for 600, and a section factor of 40 with tests
            // from 60 is raised to 60. Pi is this call's own copy, so the caller's value is
            // unchanged.
            doel = std::min(kritTemp, KRSTL_Brand_Bep_MaxTestTempIsoMateriaal(iso));
            Pi = std::max(Pi, KRSTL_Brand_MinProfielfactor(iso, dikte));
        }
        // The range is 1 to 800 minutes, so 800 stands for 800 minutes or more.
        const double tijd = KRSTL_Brand_Bereken_Tijd(kromme, bIVormig, bRvs, bNominaal, bBekleed, eGelaagd, profiel, Pi,
                                                     Pi_box, Phi, stap, doel, kritTemp, 1.0, 800.0, iso, dikte);
        if (std::fabs(kritTemp) < kEps || tijd == 0.0) return 0.0;
        return tijd;
    });
}

KR_CAPI double KRSTL_Brand_Bereken_Minimale_Dikte_m(int32_t kromme, int32_t bIVormig, int32_t bRvs, int32_t bNominaal,
                                                    int32_t eGelaagd, const STR_PROFIEL_GEG* profiel, double Pi,
                                                    double Pi_box, double Phi, double stap, double eis,
                                                    double kritTemp, double dikte1, double dikte2,
                                                    const STR_ISOGEGEVENS_V1_en_V2* iso) {
    return KrGuard(double{}, [&]() -> double {
        // Surplus of fire resistance in minutes at thickness x in metres, with the cover always
        // on. Each evaluation is itself a complete time search, so this is by far the costliest
        // calculation here.
        const auto F = [&](double x) {
            return KRSTL_Brand_Bereken_Brandwerendheid(kromme, bIVormig, bRvs, bNominaal, 1, eGelaagd, profiel, Pi, Pi_box,
                                                       Phi, stap, kritTemp, iso, x) -
                   eis;
        };
        // The tolerance of 1/60 minute is one second of fire resistance. The result is 0 when the
        // requirement is met at both thicknesses as well as when it is met at neither.
        const ZoekResultaat z = Zoek(F, dikte1, dikte2, 1.0 / 60.0);
        return z.gevonden ? z.x : 0.0;
    });
}
