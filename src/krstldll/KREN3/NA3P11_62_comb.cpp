// The Dutch-annex rules of EN 1993-1-1 6.2: the equivalent moment of the section checks, NB.33
// for circular hollow sections, the shear reduction q and the interactions of axial force, shear
// and bending of 6.2.10 (the single-direction form on the resistances of 6.2.10(4) to (6), the
// biaxial form on those of 6.2.10(7)).
#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "KRSTL.h"
#include "NA3.h"
#include "StlGeldig.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "plat_krprf.h"

using namespace stl62;

namespace {

constexpr int32_t ART_NB33 = 43271;
constexpr int32_t FRM_NB33 = 44467;
constexpr int32_t FRM_NB33_MOMENT = 44468;
constexpr int32_t ART_NB_I_MY = 43301;  // also the rectangular hollow section
constexpr int32_t ART_NB_MZ = 43302;
constexpr int32_t ART_NB_BUIS = 43303;
constexpr int32_t ART_NB_BIAXIAAL = 43304;
constexpr int32_t FRM_NB_I_MY = 44469;
constexpr int32_t FRM_NB_KOKER = 44470;
constexpr int32_t FRM_NB_MZ = 44471;
constexpr int32_t FRM_NB_BUIS = 44473;
constexpr int32_t FRM_NB_BIAXIAAL = 44474;
constexpr int32_t MLD_BUIGING_OM_Z_GESIGNALEERD = 42;
// The resistance routines report this status for a profile kind without formulas; the biaxial
// interaction tests it before it divides by their results.
constexpr int32_t STATUS_NIET_GEDEKT = 5;
// Stands in for a resistance that is used up, so that the interaction formulas can divide by it;
// the utilisation then becomes very large instead of infinite.
constexpr float kMin = 1e-10f;
constexpr float kMaxUc = 3.0f;

// The kind selects both the resistance formulas and the interaction formula, so a new kind needs a
// branch in the resistance routines as well as in the switches of both interactions.
enum class ProfielSoort { I, Buis, Koker, Geintegreerd, Raat, Anders };

ProfielSoort SoortVan(int16_t type, bool dubbelSymmetrischVereist) {
    if (Geintegreerd(type)) return ProfielSoort::Geintegreerd;
    if (Raat(type) && IVormig(type)) return ProfielSoort::Raat;
    if (dubbelSymmetrischVereist ? IDubbelSymmetrisch(type) : IVormig(type)) return ProfielSoort::I;
    if (type == PRF_BUIS) return ProfielSoort::Buis;
    if (type == PRF_KOKER) return ProfielSoort::Koker;
    return ProfielSoort::Anders;
}

// The error flag can be dropped because q is then already 1e-10, which takes away practically the
// whole part that the shear acts on.
float Q(float V, float Vpl) {
    float q = 1.0f;
    int32_t fout = 0;
    NA3_P11_6_2_10_h6_Bepaling_q(V, Vpl, &q, &fout);
    return q;
}

// The resistances without shear that both resistance sets start from.
struct Basis {
    float Nc, Mc[2], V[2], Av, fy, A, h, b, tw, tf;
    float N, Vz, Vy;
};

// Collects the unreduced resistances and the absolute forces of one section. Mind the indices:
// V[0] is the shear resistance that goes with bending about y and is compared with Vz (vsd[1]),
// while V[1] belongs to Vy (vsd[0]).
Basis BasisWaarden(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                   STR_RESULTATEN* RES, const Snede& sn) {
    Basis w{};
    w.Nc = EN3_P11_6_2_4_DrukCap(PG, PG4, MG, IG, RES, sn.s);
    for (int32_t r = 1; r <= 2; ++r) {
        w.Mc[r - 1] = EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, sn.s, 0, nullptr, nullptr, r);
        w.V[r - 1] = EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, sn.s, r);
    }
    // This area only serves the web reduction of I-sections. Class 1 and 2 take the shear area Av,
    // the other classes the web area Aw.
    w.Av = sn.Klasse12() ? EN3_P11_6_2_6_h3_Av(PG, MG, IG, sn.s, 2, 2) : EN3_P11_6_2_6_h5_Aw(PG, PG4, MG, IG, sn.s, 2, 2);
    w.fy = sn.Fyd();
    w.A = sn.P->a;
    w.h = sn.P->h;
    w.b = sn.P->b;
    w.tw = sn.P->tw;
    w.tf = sn.P->tf;
    w.N = std::fabs(sn.K->nsd);
    w.Vz = std::fabs(sn.K->vsd[1]);
    w.Vy = std::fabs(sn.K->vsd[0]);
    return w;
}

// The share of the area outside the flanges, for example A = 5000 with 2 b tf = 4000 gives 0.2.
// The limit of 0.5 also keeps the later divisors 1 - a and 1 - a / 2 at 0.5 and 0.75 or more.
float Aandeel(float deel, float A) { return A > 1e-5f ? std::min(0.5f, deel / A) : 0.0f; }

// The I-section resistances of 6.2.10(4) to (6) with the web reduction rho.
void IDoorsnede(const Basis& w, float rho, float M_V[2], float N_V[2]) {
    // Vz weakens the web through rho and Vy weakens the flanges through q, so direction 1 loses
    // web and direction 2 loses flange resistance.
    const float q = Q(w.Vy, w.V[1]);
    // A web of area Av and thickness tw is Av / tw high and has the plastic modulus Av^2 / (4 tw);
    // Av = 2000 and tw = 8 give 125000. The fraction rho of that web moment is taken off.
    M_V[0] = std::max(kMin, w.Mc[0] - rho * w.Av * w.Av * w.fy / (4.0f * w.tw));
    M_V[1] = std::max(kMin, q * w.Mc[1]);
    N_V[0] = std::max(kMin, w.Nc - rho * w.Av * w.fy);
    // Only the two flanges carry Vy, so the fraction 1 - q of their axial resistance is lost and
    // the web keeps its full share.
    N_V[1] = std::max(kMin, w.Nc - (1.0f - q) * 2.0f * w.b * w.tf * w.fy);
}

// The moment with axial force of 6.2.10(7) for a linear reduction: M when |N| <= n_lim, 1e-10
// when |N| >= N_red, else M (1 - |N| / N_red) / (1 - a / 2).
float Lineair(float N, float M, float N_red, float a, float n_lim) {
    // With n_lim = a N_red / 2 the two branches join without a jump, because the quotient is then
    // exactly 1. Example: M = 100, N_red = 1000, a = 0.4 stays 100 up to N = 200 and gives 0.6 /
    // 0.8 x 100 = 75 at N = 400.
    if (N <= n_lim) return M;
    if (N >= N_red) return kMin;
    return M * (1.0f - N / N_red) / (1.0f - a / 2.0f);
}

// The same for the weak axis of an I-section: (1 - ((|N| / N_red - a) / (1 - a))^2) M.
float Kwadratisch(float N, float M, float N_red, float a) {
    // Up to the share a the web alone can carry the axial force, so the flanges keep the full
    // weak-axis moment. Example: a = 0.4 and N / N_red = 0.7 give K = 0.3, (0.3 / 0.6)^2 = 0.25
    // and so 0.75 M.
    if (N <= a * N_red) return M;
    if (N >= N_red) return kMin;
    const float K = std::max(0.0f, N / N_red - a);
    return (1.0f - std::pow(K / (1.0f - a), 2.0f)) * M;
}

// The exponent of the biaxial form for doubly symmetric I-sections, 1.6 - |n / (2 ln n)|. The
// form falls below 1 from about n = 0.604 and below 0 from about n = 0.783; the exponents of the
// biaxial rule are at least 1 (EN 1993-1-1 6.2.9.1(6): unity is the conservative value), so it is
// held at 1.
float ExponentI(float n) {
    // Example: n = 0.5 gives 2 ln n = -1.386, a quotient of 0.361 in absolute value and an
    // exponent of 1.239.
    const float tweeLn = 2.0f * std::log(n);
    // The logarithm goes to zero as n approaches 1; the small substitute keeps the division
    // finite, after which the clamp returns 1.
    const float noemer = std::fabs(tweeLn) > 1e-10f ? tweeLn : 1e-10f;
    return std::clamp(1.6f - std::fabs(n / noemer), 1.0f, 1.6f);
}

void IntegreerdeLiggerInteractie(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                                 STR_KRACHTEN* KR, const STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, const Snede& sn,
                                 int16_t* nuc, STR_UNITY_CHECK** UC) {
    // Weak-axis bending takes precedence: it gives only a message, even when there is strong-axis
    // bending too. Without bending in either direction nothing is added to the list.
    if (BEL->buiging[1])
        Melding(nuc, UC, sn, NORM_GEINTEGREERDE_LIGGERS, ART_GEINTEGREERDE_LIGGERS, 0, MLD_ZWAKKE_AS);
    else if (BEL->buiging[0])
        ECCS_83_Art_5_2_1_Frm_5_3_Toets(PG, PG4, MG, IG, KR, RES, sn.s, 1, nuc, UC);
}

void Eigenschap25Waarschuwing(const STR_BELASTINGSOORT* BEL, const Snede& sn, int32_t richting, int16_t* nuc,
                              STR_UNITY_CHECK** UC) {
    // Limited to direction 1, so that a caller that handles both directions of a section does not
    // get the same message twice.
    if (Kenmerk(sn.Type(), KENMERK_DWARSKRACHT) && !Kenmerk(sn.Type(), KENMERK_WRINGING) && richting == 1 &&
        BEL->buiging[1])
        Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_10, 0, MLD_ZWAKKE_AS);
}

}  // namespace

KR_CAPI void NA3_P11_6_2_M_equ(const STR_STL_ALGEMEEN* SA, const STR_KRACHTEN* KR, const STR_INVOER_GEG* IG,
                               STR_RESULTATEN* RES, int16_t nuc, const STR_UNITY_CHECK* UC) {
    KrGuardVoid([&] {
        if (!SA || !KR || !IG || !RES || !KR->KR_D) return;
        const int n = KRSTL_Begrensd(KR->KR_D, IG->nDrsn);
        // Section numbers are 1-based. A number outside the available sections, such as 0 for a
        // position that was not set, counts as a zero moment instead of reading outside the array.
        const auto moment = [&](int16_t nr, int a) { return nr >= 1 && nr <= n ? KR->KR_D[nr - 1].msd[a] : 0.0f; };
        // This message must already be in the list when the function is called, since it decides
        // whether the extreme moment may replace the one at mid-length.
        const bool melding42 = KRSTL_MeldingExists(nuc, UC, MLD_BUIGING_OM_Z_GESIGNALEERD) != 0;
        for (int a = 0; a < 2; ++a) {
            const float Mb = moment(SA->begin, a), Me = moment(SA->einde, a);
            // With fewer than three sections there is none between the ends, so the mean of the
            // end moments takes the place of the mid-length moment.
            float Mmid = n < 3 ? (Mb + Me) / 2.0f : moment(a == 0 ? SA->middeny : SA->middenz, a);
            const int16_t extreem = a == 0 ? SA->mymax : SA->mzmax;
            if (melding42 && extreem > 0) {
                const float Mx = moment(extreem, a);
                if (std::fabs(Mx) > std::fabs(Mmid) && std::fabs(Mx) > 0.01f) Mmid = Mx;
            }
            // M1 is the end moment with the larger absolute value and M2 the other, both with
            // their signs, so that M1 - M2 grows when the ends bend in opposite senses.
            const float M1 = std::fabs(Me) > std::fabs(Mb) ? Me : Mb;
            const float M2 = std::fabs(Me) > std::fabs(Mb) ? Mb : Me;
            float Ma, Mbuig;
            if (IG->klassifikatie[a] == 2) {
                // Example: end moments 100 and -50 with 25 at mid-length give 25 + 0.1 x 150 = 40.
                // The lower bound is 60, or 40 when the buckling length equals the system length.
                // For another classification the result is max(25, 85) = 85.
                Ma = std::fabs(Mmid + 0.1f * (M1 - M2));
                const float ls = KR->lschema[a];
                // A buckling length within 2 % of lschema counts as the system length: 5080
                // against 5000 differs by 1.6 % and takes the factor 0.4. The test for zero comes
                // first because ls is the divisor.
                const bool systeemlengte = std::fabs(ls) > 1e-15f && std::fabs(KR->lknik[a] - ls) / ls < 0.02f;
                Mbuig = std::fabs((systeemlengte ? 0.4f : 0.6f) * M1);
            } else {
                Ma = std::fabs(Mmid);
                Mbuig = std::fabs(0.85f * M1);
            }
            RES->m_equ[a] = std::max(Ma, Mbuig);
        }
    });
}

KR_CAPI void NA3_P11_6_2_10_h6_Bepaling_q(float V, float Vpl, float* q, int32_t* fout) {
    KrGuardVoid([&] {
        // Without a shear resistance any shear force gives a huge ratio and so the error result,
        // while zero shear gives ratio 0 and q = 1.
        const float verhouding = std::fabs(Vpl) > 1e-15f ? std::fabs(V) / Vpl : (std::fabs(V) > 0.0f ? 1e10f : 0.0f);
        const float r = 1.0f - verhouding * verhouding;
        const bool goed = r > 0.0f;
        // The factor 1.03 leaves q at 1 up to a ratio of about 0.24. Example: V / Vpl = 0.5 gives
        // 1.03 x sqrt(0.75) = 0.892.
        if (q) *q = goed ? std::min(1.0f, 1.03f * std::sqrt(r)) : 1e-10f;
        if (fout) *fout = goed ? 0 : 1;
    });
}

KR_CAPI void NA3_P11_6_2_9_1_h7_NB33_EC_NL(STR_STAALKRACHTEN_PER_DRSN krachten, float Mc, float Nc, int32_t norm,
                                           int32_t klasse, uint8_t brand, float* termM, float* termN, float* uc,
                                           int32_t* aantal, int32_t* normCode, int32_t* artikel, int32_t* formule,
                                           float* ucMoment, int32_t* aantalMoment, int32_t* formuleMoment) {
    KrGuardVoid([&] {
        // These values remain for a variant or class outside the rule. The codes further down are
        // written regardless, so a caller has to recognise 999 itself.
        float tM = 999.0f, tN = 999.0f, u = 999.0f, um = 999.0f;
        if (norm == NT_EC_NL && (klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2)) {
            // A circular section resists bending equally about every axis, so both moments are
            // combined into one resultant. Example: M = 52, Mc = 100 and |N| / Nc = 0.5 give 0.5 +
            // 0.308 = 0.808, and 0.52 for the moment alone.
            const float M = std::sqrt(krachten.msd[0] * krachten.msd[0] + krachten.msd[1] * krachten.msd[1]);
            tM = Deel(M, 1.04f * Mc, 999.0f);
            tN = std::pow(Deel(std::fabs(krachten.nsd), Nc, 999.0f), 1.7f);
            u = tM + tN;
            um = Deel(M, Mc, 999.0f);
        }
        if (termM) *termM = tM;
        if (termN) *termN = tN;
        if (uc) *uc = u;
        if (ucMoment) *ucMoment = um;
        if (aantal) *aantal = 2;
        if (aantalMoment) *aantalMoment = 0;
        // The fire flag changes only the codes that are reported; the caller has to pass Mc and Nc
        // that already belong to the fire situation.
        if (normCode) *normCode = brand ? NORM_EN1993_1_2 : NORM_EN1993_1_1;
        if (artikel) *artikel = brand ? ART_BRAND : ART_NB33;
        if (formule) *formule = brand ? FRM_BRAND : FRM_NB33;
        if (formuleMoment) *formuleMoment = brand ? FRM_BRAND : FRM_NB33_MOMENT;
    });
}

KR_CAPI void NA3_P11_6_2_10_h4_tm_h6(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                     STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t s,
                                     float M_V[2], float N_V[2], float a[2], float a_red[2], int32_t* status) {
    KrGuardVoid([&] {
        if (status) *status = 0;
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        // This exit leaves the arrays as they were and the status at 0, which is why the callers
        // in this file fill the arrays with 1e-10 and 0 beforehand.
        if (!sn.ok || !sn.K || !M_V || !N_V || !a || !a_red) return;
        // An unknown class is only reported; the calculation goes on, with the web area as for
        // classes 3 and 4.
        if (!sn.KlasseGeldig()) KRSTL_WaarschuwingBuitenUnitTest("Unknown section class", __FILE__, __LINE__);
        const ProfielSoort soort = SoortVan(sn.Type(), false);
        if (soort != ProfielSoort::I && soort != ProfielSoort::Buis && soort != ProfielSoort::Koker) {
            if (status) *status = STATUS_NIET_GEDEKT;
            return;
        }
        const Basis w = BasisWaarden(PG, PG4, MG, IG, RES, sn);
        if (soort == ProfielSoort::I) {
            const float aa = Aandeel(w.A - 2.0f * w.b * w.tf, w.A);
            float rho = 0.0f;
            if (w.Vz > 0.5f * w.V[0]) {
                // Shear counts from half the resistance on: Vz / V = 0.75 gives t = 0.5 and rho =
                // 0.25. The limit of 0.999 keeps rho below 1, so a trace of the web always
                // remains.
                const float t = std::min(0.999f, Deel(2.0f * w.Vz, w.V[0], 1e10f) - 1.0f);
                rho = t * t;
            }
            a[0] = a[1] = aa;
            // Only the strong axis gets a reduced share. The weak-axis formula works with a[1],
            // and a_red[1] keeps the value of the caller.
            a_red[0] = std::max(0.0f, (1.0f - rho) * aa);
            IDoorsnede(w, rho, M_V, N_V);
            return;
        }
        // Puts the shear forces in the order of the bending directions, so that index k fits Mc, V
        // and the outputs alike.
        const float dwars[2] = {w.Vz, w.Vy};
        for (int k = 0; k < 2; ++k) {
            const float q = Q(dwars[k], w.V[k]);
            // The formula for circular sections has no area share, so a and a_red are not written
            // here.
            if (soort == ProfielSoort::Buis) {
                M_V[k] = q * w.Mc[k];
                N_V[k] = q * w.Nc;
            } else {
                a[k] = Aandeel(w.A - 2.0f * w.b * w.tw, w.A);
                a_red[k] = std::max(0.0f, q * a[k]);
                N_V[k] = std::max(kMin, w.Nc - (1.0f - q) * 2.0f * w.tw * w.h * w.fy);
                // Two walls of height h have a plastic modulus of 2 x tw h^2 / 4 = tw h^2 / 2; the
                // fraction 1 - q of their moment is lost.
                M_V[k] = std::max(kMin, w.Mc[k] - (1.0f - q) * w.tw * w.h * w.h * w.fy / 2.0f);
            }
        }
    });
}

KR_CAPI int32_t NA3_P11_6_2_10_h7(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                  STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t s, float M_V[2],
                                  float N_V[2], float M_NV[2], int32_t* status) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (status) *status = 0;
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!M_V || !N_V || !M_NV) return 0;
        const ProfielSoort soort = sn.ok && sn.K ? SoortVan(sn.Type(), true) : ProfielSoort::Anders;
        if (soort != ProfielSoort::I && soort != ProfielSoort::Buis && soort != ProfielSoort::Koker) {
            if (status) *status = STATUS_NIET_GEDEKT;
            // Unlike the routine for 6.2.10(4) to (6), this one writes all six values on this path
            // too, so the caller may pass arrays that were not initialised.
            for (int k = 0; k < 2; ++k) M_V[k] = N_V[k] = M_NV[k] = kMin;
            return 0;
        }
        const Basis w = BasisWaarden(PG, PG4, MG, IG, RES, sn);
        if (soort == ProfielSoort::I) {
            const float a = Aandeel(w.A - 2.0f * w.b * w.tf, w.A);
            float rho = 0.0f;
            if (w.Vz > 0.5f * w.V[0]) {
                const float t = Deel(2.0f * w.Vz, w.V[0], 1e10f) - 1.0f;
                rho = t * t;
            }
            // There is no upper limit on t here, so rho can exceed 1 when Vz is larger than the
            // resistance; the share of the web is then held at 0.
            const float a_red = std::max(0.0f, (1.0f - rho) * a);
            IDoorsnede(w, rho, M_V, N_V);
            M_NV[0] = w.Vz <= 0.5f * w.V[0] ? Lineair(w.N, w.Mc[0], w.Nc, a, 0.5f * a * w.Nc)
                                             : Lineair(w.N, M_V[0], N_V[0], a_red, 0.5f * a_red * N_V[0]);
            // Up to a quarter of the shear resistance Vy is neglected and the unreduced values
            // apply, although q already falls slightly below 1 from a ratio of about 0.24.
            M_NV[1] = w.Vy <= 0.25f * w.V[1] ? Kwadratisch(w.N, w.Mc[1], w.Nc, a) : Kwadratisch(w.N, M_V[1], N_V[1], a);
        } else {
            const float dwars[2] = {w.Vz, w.Vy};
            for (int k = 0; k < 2; ++k) {
                const float q = Q(dwars[k], w.V[k]);
                const bool weinigDwars = dwars[k] <= 0.25f * w.V[k];
                if (soort == ProfielSoort::Buis) {
                    M_V[k] = q * w.Mc[k];
                    N_V[k] = q * w.Nc;
                    const float M = weinigDwars ? w.Mc[k] : M_V[k], N = weinigDwars ? w.Nc : N_V[k];
                    // This is NB.33 solved for the moment. N / Nc = 0.5 gives 1.04 x (1 - 0.308) =
                    // 0.72 Mc; an axial force above N makes it negative, which the limits at the
                    // end of the function correct.
                    M_NV[k] = 1.04f * M * (1.0f - std::pow(Deel(w.N, N, 1e10f), 1.7f));
                } else {
                    const float a = Aandeel(w.A - 2.0f * w.b * w.tw, w.A), a_red = q * a;
                    N_V[k] = std::max(kMin, w.Nc - (1.0f - q) * 2.0f * w.tw * w.h * w.fy);
                    M_V[k] = std::max(kMin, w.Mc[k] - (1.0f - q) * w.tw * w.h * w.h * w.fy / 2.0f);
                    M_NV[k] = weinigDwars ? Lineair(w.N, w.Mc[k], w.Nc, a, 0.5f * a * w.Nc)
                                          : Lineair(w.N, M_V[k], N_V[k], a_red, 0.5f * a_red * N_V[k]);
                }
            }
        }
        // The upper limit removes the surplus of the factor 1.04, so a tube without axial force
        // gets Mc and not 1.04 Mc. The inner max keeps the upper limit from falling below the
        // lower one, which std::clamp requires.
        for (int k = 0; k < 2; ++k) M_NV[k] = std::clamp(M_NV[k], kMin, std::max(kMin, w.Mc[k]));
        return 4;
    });
}

KR_CAPI void NA3_P11_6_2_10_Int_NDM_1_EC_NL(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                            STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                                            STR_RESULTATEN* RES, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC,
                                            int32_t richting) {
    KrGuardVoid([&] {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K || !BEL || (richting != 1 && richting != 2)) return;
        float M_V[2] = {kMin, kMin}, N_V[2] = {kMin, kMin}, a[2] = {0.0f, 0.0f}, a_red[2] = {0.0f, 0.0f};
        int32_t status = 0;
        NA3_P11_6_2_10_h4_tm_h6(PG, PG4, MG, IG, KR, RES, s, M_V, N_V, a, a_red, &status);
        Eigenschap25Waarschuwing(BEL, sn, richting, nuc, UC);

        const float N = std::fabs(sn.K->nsd), My = std::fabs(sn.K->msd[0]), Mz = std::fabs(sn.K->msd[1]);
        const int k = richting - 1;
        const float M = k == 0 ? My : Mz;
        int32_t artikel = 0, formule = 0;
        float uc = 0.0f;
        // The kinds without resistances return from this switch before anything is divided, so the
        // status does not have to be tested here.
        switch (SoortVan(sn.Type(), false)) {
            case ProfielSoort::Geintegreerd: IntegreerdeLiggerInteractie(PG, PG4, MG, IG, KR, BEL, RES, sn, nuc, UC); return;
            case ProfielSoort::Raat: return;
            case ProfielSoort::I:
                // For an I-section the bending flag picks the formula and not richting: with
                // bending about y the strong-axis form is used, otherwise the weak-axis form.
                if (BEL->buiging[0]) {
                    // Axial force up to half the web share costs no moment resistance. Example: N
                    // / N_V = 0.5 and a_red = 0.4 give h = 0.3 and 0.3 / 0.8 = 0.375, to which My
                    // / M_V is added.
                    const float h = std::max(0.0f, N / N_V[0] - a_red[0] / 2.0f);
                    uc = My / M_V[0] + h / (1.0f - a_red[0] / 2.0f);
                    artikel = ART_NB_I_MY;
                    formule = FRM_NB_I_MY;
                } else {
                    const float h = std::max(0.0f, N / N_V[1] - a[1]);
                    uc = Mz / M_V[1] + std::pow(h / (1.0f - a[1]), 2.0f);
                    artikel = ART_NB_MZ;
                    formule = FRM_NB_MZ;
                }
                break;
            case ProfielSoort::Buis:
                uc = M / (1.04f * M_V[k]) + std::pow(N / N_V[k], 1.7f);
                artikel = ART_NB_BUIS;
                formule = FRM_NB_BUIS;
                break;
            case ProfielSoort::Koker: {
                const float ar = a_red[k];
                const float h = std::max(0.0f, N / N_V[k] - ar / 2.0f);
                uc = M / M_V[k] + h / (1.0f - ar / 2.0f);
                artikel = ART_NB_I_MY;
                formule = FRM_NB_KOKER;
                break;
            }
            case ProfielSoort::Anders: Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_10, 0, MLD_PROFIEL_NIET_GEDEKT); return;
        }
        // Resistances of 1e-10 would give enormous values, so the result is cut off at 3, which
        // still clearly fails the check.
        Toets(nuc, UC, IG, sn, NORM_EN1993_1_1, artikel, formule, 0, 0.0f, 0.0f, 0.0f, std::min(kMaxUc, uc), k);
    });
}

KR_CAPI void EN3_P11_6_2_8en10_Toets_NT_EC_NL(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG,
                                              STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_RESULTATEN* RES, int16_t s,
                                              int16_t* nuc, STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return;
        float M_V[2] = {kMin, kMin}, N_V[2] = {kMin, kMin}, a[2] = {0.0f, 0.0f}, a_red[2] = {0.0f, 0.0f};
        int32_t status = 0;
        NA3_P11_6_2_10_h4_tm_h6(PG, PG4, MG, IG, KR, RES, s, M_V, N_V, a, a_red, &status);
        // The web share a[1] carries axial force without loss of weak-axis moment; only the excess
        // counts, squared and relative to 1 - a[1].
        const float h = std::max(0.0f, std::fabs(sn.K->nsd) / N_V[1] - a[1]);
        const float uc = std::min(kMaxUc, std::fabs(sn.K->msd[1]) / M_V[1] + std::pow(h / (1.0f - a[1]), 2.0f));
        Toets(nuc, UC, IG, sn, NORM_EN1993_1_1, ART_NB_MZ, FRM_NB_MZ, 0, 0.0f, 0.0f, 0.0f, uc, 1);
    });
}

KR_CAPI void NA3_P11_6_2_10_Int_NDM_2_EC_NL(const void*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                            STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                            STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                            STR_UNITY_CHECK** UC, int32_t richting) {
    KrGuardVoid([&] {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K || !BEL || (richting != 1 && richting != 2)) return;
        float M_V[2], N_V[2], M_NV[2];
        int32_t status = 0;
        NA3_P11_6_2_10_h7(PG, PG4, MG, IG, KR, RES, s, M_V, N_V, M_NV, &status);
        Eigenschap25Waarschuwing(BEL, sn, richting, nuc, UC);

        const float N = std::fabs(sn.K->nsd), My = std::fabs(sn.K->msd[0]), Mz = std::fabs(sn.K->msd[1]);
        float alpha = 1.0f, beta = 1.0f, fy = 1.0f, fz = 1.0f;
        switch (SoortVan(sn.Type(), false)) {
            case ProfielSoort::I:
                // Other I-sections keep the exponents 1, the linear sum of both moment ratios,
                // which is the conservative form.
                if (IDubbelSymmetrisch(sn.Type()) && sn.P->b > 0.3f * sn.P->h && sn.Klasse12()) {
                    const float Nc = EN3_P11_6_2_4_DrukCap(PG, PG4, MG, IG, RES, s);
                    const float n = Deel(N, Nc, 1.0f);
                    // The logarithm in the exponent needs n between 0 and 1, so no axial force and
                    // n >= 1 are handled apart and take 1.6.
                    alpha = beta = N < 1e-10f || n >= 1.0f ? 1.6f : ExponentI(n);
                }
                break;
            case ProfielSoort::Buis: alpha = beta = 2.0f; break;
            case ProfielSoort::Koker:
                // The direction with the smaller share gets the square and the factor 0.75. Both
                // forms meet at 2/3 for each ratio: 2/3 + 0.75 x 4/9 = 1. Example: ratios 0.6 for
                // y and 0.5 for z give 0.6 + 0.1875 = 0.79.
                if (Deel(Mz, M_NV[1], 1e10f) <= 2.0f / 3.0f) {
                    beta = 2.0f;
                    fz = 0.75f;
                } else {
                    alpha = 2.0f;
                    fy = 0.75f;
                }
                break;
            case ProfielSoort::Geintegreerd: IntegreerdeLiggerInteractie(PG, PG4, MG, IG, KR, BEL, RES, sn, nuc, UC); return;
            case ProfielSoort::Raat: break;  // an I-section whose resistances 6.2.10(7) does not give
            case ProfielSoort::Anders: Melding(nuc, UC, sn, NORM_EN1993_1_1, ART_6_2_10, 0, MLD_PROFIEL_NIET_GEDEKT); return;
        }
        // Must come before the divisions, because M_NV then holds only 1e-10. An I-section without
        // double symmetry also leaves here, since the resistance routine demands that symmetry and
        // the switch above does not.
        if (status == STATUS_NIET_GEDEKT) return;
        const float ty = fy * std::pow(My / M_NV[0], alpha);
        const float tz = fz * std::pow(Mz / M_NV[1], beta);
        Toets(nuc, UC, IG, sn, NORM_EN1993_1_1, ART_NB_BIAXIAAL, FRM_NB_BIAXIAAL, 2, ty, tz, 0.0f, ty + tz,
              richting - 1);
    });
}
