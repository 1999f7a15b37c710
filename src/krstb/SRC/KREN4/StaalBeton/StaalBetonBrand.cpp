/*
 * Decides whether a filled hollow section may be checked for fire by the simple column method,
 * turns its eccentric load into a larger equivalent centric load, and divides that load by the
 * resistance. The load step multiplies a reinforcement factor by an eccentricity factor read from
 * six slenderness curves and divides the load by the product. The unity check computes no load
 * itself: it reads the equivalent loads and resistances from the member record, so both must be
 * filled in beforehand. Refusals and curve warnings go as codes into bounded lists without
 * duplicates.
 */
#include "StaalBetonBrand.h"

#include <algorithm>
#include <cmath>

#include "ProcesStaalRecords.h"
#include "StlUnityCheck.h"
#include "plat_krprf.h"

namespace {

// Products of the two reduction factors at or below this count as zero when the load is divided.
constexpr double kEps = 2.220446e-16;

// phi(x) = c4 x^4 - c3 x^3 + c2 x^2 - c1 x + 1 per slenderness ratio lambda = L_theta / b.
struct Kromme {
    double lambda, c4, c3, c2, c1;
    double operator()(double x) const { return c4 * x * x * x * x - c3 * x * x * x + c2 * x * x - c1 * x + 1.0; }
};
// Must stay in ascending lambda: Omklem takes the first entry that is not below the requested
// value, and it has the indices and the end values 10 and 40 written out.
const Kromme kKrommen[] = {{10, 25.136, 33.126, 16.494, 4.357},  {20, 25.454, 33.373, 16.507, 4.3337},
                           {25, 20.802, 28.502, 14.814, 4.0977}, {30, 15.92, 21.919, 11.81, 3.5459},
                           {35, 7.173, 11.477, 7.3931, 2.7598},  {40, 2.0538, 4.6523, 3.911, 1.9731}};

struct Haak {
    double y1, l1, y2, l2;
    int status;
};

// Outside the table both ends carry the same curve value, so interpolation holds it constant. The
// made-up neighbours 9 and 41 keep l2 - l1 at 1 and avoid a division by zero. A lambda of exactly
// 10 falls in the pair 10 and 20 with status 1.
Haak Omklem(double x, double lambda) {
    const Kromme& eerste = kKrommen[0];
    const Kromme& laatste = kKrommen[5];
    if (lambda < 10) return {eerste(x), 9, eerste(x), 10, 2};
    for (int i = 1; i < 6; ++i)
        if (lambda <= kKrommen[i].lambda)
            return {kKrommen[i - 1](x), kKrommen[i - 1].lambda, kKrommen[i](x), kKrommen[i].lambda, 1};
    return {laatste(x), 40, laatste(x), 41, 3};
}

}  // namespace

void StaalBeton_VoegMeldingToe(StaalSamenvattingMelding* meldingen, int capaciteit, int32_t* aantal, int32_t code) {
    if (!meldingen || !aantal) return;
    // A negative count is treated as an empty list, and one above the capacity cannot lead to
    // reads past the end.
    const int32_t n = std::clamp<int32_t>(*aantal, 0, capaciteit);
    for (int32_t i = 0; i < n; ++i)
        if (meldingen[i].code == code) return;
    if (n >= capaciteit) return;
    meldingen[n].code = code;
    *aantal = n + 1;
}

// A null list counts as free of errors.
int StaalBeton_GeenFouten(const StaalSamenvattingMelding* meldingen, int32_t aantal) {
    for (int32_t i = 0; meldingen && i < aantal; ++i)
        if (KRSTL_Bepaal_Ernst_Melding(meldingen[i].code) > 5) return 0;
    return 1;
}

double StaalBeton_Deel(double a, double b) {
    if (b > 1e-5) return a / b;
    if (b < -1e-5) return 0.0;
    return 1e20;
}

double StaalBeton_GrensTweedeResultaat() { return 0.5; }

bool StaalBeton_ExcentriciteitOk(double delta, double afmeting) { return delta <= 0.5 * afmeting; }

// Checks go on after a refusal, so one call can report several reasons. Codes already in the list
// do not affect the result.
bool StaalBeton_ControleerToepasbaarheid(const STR_PROFIEL_GEG* p, const STR_STAALBETON* sb, float minuten,
                                         const STAALBETONPRFRES* res, ProcesStaal_Staaf* staaf) {
    if (!staaf) return false;  // no member: no list to report in
    StaalSamenvattingMelding* lijst = staaf->brandMeldingen;
    int32_t* n = &staaf->nBrandMeldingen;
    bool geweigerd = false;
    auto meld = [&](int32_t code) {
        StaalBeton_VoegMeldingToe(lijst, kStaalBetonBrandMeldingen, n, code);
        // Set apart from the list, so a refusal still counts when its code is a duplicate or the
        // list is full.
        geweigerd = true;
    };
    // No profile counts as missing data as well: nothing below can be judged without it.
    if (!sb || !res || !p) {
        meld(MLD_SBB_GEEN_GEGEVENS);
        return false;
    }
    const float h = p->h, b = p->b;
    if (p->type == PRF_TYPE_GEVULDE_KOKER) {
        if (std::fabs(h - b) > 0.1f) meld(MLD_SBB_NIET_VIERKANT);
    } else if (p->type != PRF_TYPE_GEVULDE_BUIS) {
        meld(MLD_SBB_GEEN_GEGEVENS);
    }
    if (staaf->kniklengteBrand[0] > 4500.0f || staaf->kniklengteBrand[1] > 4500.0f) meld(MLD_SBB_KNIKLENGTE);
    const double grens = StaalBeton_GrensTweedeResultaat();
    if (staaf->thermischTweede[0] > grens || staaf->thermischTweede[1] > grens) meld(MLD_SBB_TWEEDE_RESULTAAT);
    if (p->type == PRF_TYPE_GEVULDE_KOKER) {
        const float kleinste = std::min(h, b);
        // The bounds themselves are accepted: 140 and 400 both pass.
        if (kleinste < 140.0f || kleinste > 400.0f) meld(MLD_SBB_AFMETING);
    } else if (p->type == PRF_TYPE_GEVULDE_BUIS) {
        if (h < 140.0f || h > 400.0f) meld(MLD_SBB_AFMETING);
    }
    const STR_STAALBETON s = *sb;  // packed record: read through a copy
    if (KRPRF_IsLichtBeton(s.naam_beton) == 1 || s.f_ck_cil < 20 || s.f_ck_cil > 40) meld(MLD_SBB_BETON);
    const STAALBETONPRFRES& r = *res;
    // Mode 2 relates the steel to As + Ac: 500 and 9500 give 5 percent, which is still accepted.
    if (Percentage_Van(r.As, r.Ac, 2) > 5) meld(MLD_SBB_WAPENING);
    if (minuten > 120.0f) {
        meld(MLD_SBB_BRANDDUUR);
        return false;
    }
    return !geweigerd;
}

// The branches are tested in ascending order, so each relies on the previous one having failed.
// Without reinforcement the factor is 0.4, a rho of 1 gives about 0.469, and above 6 it stays at
// 0.96.
double StaalBeton_PhiS(double rho) {
    if (rho < 0.59) return 0.0138 * rho + 0.4;
    if (rho < 1.22) return 1.9124 * rho * rho * rho - 4.1972 * rho * rho + 3.1147 * rho - 0.3609;
    if (rho < 2.44)
        return -0.4125 * rho * rho * rho * rho + 3.2207 * rho * rho * rho - 9.384 * rho * rho + 12.197 * rho - 5.1831;
    if (rho <= 5) return 0.0022 * rho * rho * rho - 0.0339 * rho * rho + 0.186 * rho + 0.5913;
    if (rho <= 6) return 0.95 + 0.01 * (rho - 5);
    return 0.96;
}

void StaalBeton_PhiDeltaKrommen(double x, double lambda, double* y1, double* lambda1, double* y2, double* lambda2,
                                int* status) {
    Haak k{};
    // The polynomials are not usable far beyond 0.5: at x = 1 the curve for 10 would give 5.147
    // instead of a reduction.
    if (x <= 0.5) {
        k = Omklem(x, lambda);
    } else {
        // Beyond 0.5 each curve is extended along its chord from 0.49 to 0.5.
        const Haak a = Omklem(0.49, lambda);
        k = Omklem(0.5, lambda);
        k.y1 += (k.y1 - a.y1) / 0.01 * (x - 0.5);
        k.y2 += (k.y2 - a.y2) / 0.01 * (x - 0.5);
        k.status = 5;
    }
    if (y1) *y1 = k.y1;
    if (lambda1) *lambda1 = k.l1;
    if (y2) *y2 = k.y2;
    if (lambda2) *lambda2 = k.l2;
    if (status) *status = k.status;
}

double StaalBeton_PhiDelta(double x, double lambda, StaalSamenvattingMelding* meldingen, int capaciteit,
                           int32_t* aantal) {
    double y1 = 0, l1 = 0, y2 = 0, l2 = 0;
    int status = 0;
    StaalBeton_PhiDeltaKrommen(x, lambda, &y1, &l1, &y2, &l2, &status);
    if (status == 2 && lambda <= 10) lambda = 10;
    // Linear between the two curves and capped at 1. For x = 0.1 and lambda 15 the curves for 10
    // and 20 give 0.6986 and 0.7009, so phi is about 0.6998.
    const double phi = std::min(y1 + (y2 - y1) * (lambda - l1) / (l2 - l1), 1.0);
    if (status > 3) {
        StaalBeton_VoegMeldingToe(meldingen, capaciteit, aantal, MLD_SBB_EXCENTRICITEIT);
        status -= 4;
    }
    if (status == 2) StaalBeton_VoegMeldingToe(meldingen, capaciteit, aantal, MLD_SBB_PHIDELTA_LAMBDA_KLEIN);
    if (status == 3) StaalBeton_VoegMeldingToe(meldingen, capaciteit, aantal, MLD_SBB_PHIDELTA_LAMBDA_GROOT);
    // The chord extension falls without limit as x grows, hence the floor at zero.
    return phi < 0 ? 0.0 : phi;
}

void StaalBeton_BepEquivalenteBelasting(double N, double rho, double b, double delta, double Ltheta,
                                        double* deltaB, double* lambda, double* phiS, double* phiDelta, double* Nequ,
                                        StaalSamenvattingMelding* meldingen, int capaciteit, int32_t* aantal) {
    const double ps = StaalBeton_PhiS(rho);
    // The ratios by the safe division: a dimension of 0 gives no division by zero.
    const double x = StaalBeton_Deel(delta, b), l = StaalBeton_Deel(Ltheta, b);
    const double pd = StaalBeton_PhiDelta(x, l, meldingen, capaciteit, aantal);
    const double prod = ps * pd;
    if (deltaB) *deltaB = x;
    if (lambda) *lambda = l;
    if (phiS) *phiS = ps;
    if (phiDelta) *phiDelta = pd;
    // With N = 1000, phi_s = 0.4 and phi_delta = 0.7 the result is about 3571. A vanishing product
    // gives the very large load 1e13 instead of a division by zero.
    if (Nequ) *Nequ = prod > kEps ? N / prod : 1e13;
}

void StaalBeton_BepUnityCheck(ProcesStaal_Staaf* staaf, double* ucY, double* ucZ) {
    // 999 stands for no resistance and is also the upper limit of the ratio; a null member returns
    // it for both axes.
    double uc[2] = {999.0, 999.0};
    if (staaf) {
        for (int i = 0; i < 2; ++i) {
            if (staaf->N_fi_Rd[i] <= 0) continue;
            uc[i] = static_cast<double>(staaf->N_equ[i]) / staaf->N_fi_Rd[i];
            if (uc[i] > 999) {
                uc[i] = 999;
                // Done after the ratio is taken, so cutting the stored load does not change the
                // unity check.
                staaf->N_equ[i] = std::min(staaf->N_equ[i], 9.99999e7f);
            }
        }
        staaf->ucBrand = static_cast<float>(std::max(uc[0], uc[1]));
    }
    if (ucY) *ucY = uc[0];
    if (ucZ) *ucZ = uc[1];
}
