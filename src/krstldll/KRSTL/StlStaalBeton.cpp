// The composite-column checks of EN 1994-1-1 6.7 (simplified method) for concrete-filled
// hollow sections in the steel member check.
#include "StlStaalBeton.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_631.h"
#include "StlAlloc.h"
#include "StlBelastingVorm.h"
#include "StlCapaciteit.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlStaafDiensten.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// 2^-52 is an absolute tolerance. Between forces of thousands of N it amounts to exact equality;
// on the normalised 0 to 1 scale of the polygon it absorbs rounding.
constexpr double kEps = 0x1p-52;
// 1e6 Nmm is 1 kNm and 1e3 N is 1 kN. The checks calculate in N and Nmm and pass these factors
// along as the unit of the list entry.
constexpr float kMoment = 1000000.0f;
constexpr float kKracht = 1000.0f;

// The section-property cache: the key of the properties in the working record.
struct Sleutel {
    bool geldig = false;
    int16_t iProf = 0;
    int32_t belcombtype = 0;
    double N = 0, NG = 0;
};
// The key tells what was last worked out, not in which record. A hit leaves S.R untouched, so the
// key must be cleared whenever a new StaalBetonStaaf is started; otherwise its zeroed R would pass
// for a filled one.
Sleutel gSleutel;

bool Rond(const STR_PROFIEL_GEG& P) { return P.type == PRF_TYPE_GEVULDE_BUIS; }

// The section properties of the working record, set up again only for a new key.
bool Doorsnede(StaalBetonStaaf& S) {
    const int32_t comb = S.IG->belcombtype;
    // The key holds the profile index but neither the profile array nor the composite material, so
    // a change in those goes unnoticed until StaalBeton_ResetCache.
    if (gSleutel.geldig && gSleutel.iProf == S.iProf && gSleutel.belcombtype == comb &&
        std::fabs(gSleutel.N - S.N_Ed) <= kEps && std::fabs(gSleutel.NG - S.N_G_Ed) <= kEps)
        return true;
    int32_t code = 0;
    if (!StaalBeton_BepGevuldeBuis(S.P, comb, S.N_Ed, S.N_G_Ed, S.SB, &S.R, &code)) {
        // A failed set-up may have left S.R half filled, so the key is dropped and the next call
        // calculates again.
        gSleutel = Sleutel{};
        return false;
    }
    gSleutel = {true, S.iProf, comb, S.N_Ed, S.N_G_Ed};
    return true;
}

void Waarschuw(StaalBetonStaaf& S, int32_t artikel, int32_t melding) {
    KRSTL_Next_Warning(S.pn, S.plist, 0, 0.0f, NORM_STAALBETON, artikel, 0, melding);
}

void Toets(StaalBetonStaaf& S, int16_t plaats, float x, int32_t artikel, int32_t formule, float eenheid, double vraag,
           double capaciteit, float uc, int32_t richting) {
    KRSTL_Next_Toetsing(S.pn, S.plist, plaats, x, -1.0f, -1.0f, NORM_STAALBETON, artikel, formule, eenheid, 2,
                        static_cast<float>(vraag), static_cast<float>(capaciteit), 0.0f, uc, richting,
                        static_cast<uint8_t>(S.IG->isSchotOntwerpBezig), 0.0f, 0.0f);
}

// The count is bounded for DG as well as KR_D, because the check loops use one index i for both
// arrays.
int NDrsn(const StaalBetonStaaf& S) { return KRSTL_Begrensd(S.KR->KR_D, KRSTL_Begrensd(S.IG->DG.get(), S.IG->nDrsn)); }

// The moment of an axis at a 1-based section (0 for none).
double Moment(const StaalBetonStaaf& S, int16_t nr, int as) {
    // Section numbers from SA (begin, einde, mymax, mzmax) count from 1. A number outside the
    // member gives 0, which callers cannot tell from a real zero moment.
    if (nr < 1 || nr > NDrsn(S)) return 0.0;
    return S.KR->KR_D[nr - 1].msd[as];
}

// The largest moment of an axis over the member, for the confinement of the member checks.
double MaxMoment(const StaalBetonStaaf& S, int as) {
    // The sign is kept here; StaalBeton_Npl_Rd takes the size itself.
    return Moment(S, as == 0 ? S.SA->mymax : S.SA->mzmax, as);
}

// Factor on the bending resistance, chosen by the design yield strength: 355 gives 0.9, 420 gives
// 0.8. Above 460 it is 0, which makes the divisor 0 and so the unity check 999.
double AlphaM(double fyd) { return fyd <= 355 ? 0.9 : (fyd <= 460 ? 0.8 : 0.0); }

// A zero resistance gives 999 even when the demand is zero too, so a section without a usable
// resistance shows up as failing.
float Uc(double vraag, double deler) { return deler != 0 ? static_cast<float>(vraag / deler) : 999.0f; }

// The moments of compression with bending at a section for one axis (check 3): the amplified
// section moment with the leaning-load moment, and apart the imperfection moment there.
struct Momenten {
    double NEd = 0;  // compression positive
    double M = 0;    // k |M| + M_P
    double Mimp = 0;
    double r = 1;
};

// Works out the moments of section i (0-based) about one axis. The end moments give the shape
// factor beta, the stiffness of kind 2 the second-order factor, and the member's bow and any
// leaning load add their own moments. Mimp stays apart from M because the biaxial check may add it
// in one plane at a time.
Momenten BepMomenten(StaalBetonStaaf& S, int i, int as) {
    Momenten m;
    const STR_STAALKRACHTEN_PER_DRSN& k = S.KR->KR_D[i];
    const double ondergrens = KRLIB_GetNormStaalBeton_isUnitTesting() ? -1e-4 : -1e-8;
    m.NEd = -k.nsd;
    // A force of zero, or tension within the rounding margin, becomes a tiny compression, so that
    // bending without normal force is still checked. Larger tension stays negative, and
    // StaalBeton_ToetsDrukBuiging skips it.
    if (m.NEd > ondergrens && m.NEd <= 0) m.NEd = 1e-4;
    // End moments.
    const double M1 = Moment(S, S.SA->begin, as), M2 = Moment(S, S.SA->einde, as);
    double beta = 1.0;
    if (M1 != 0 || M2 != 0) {
        // r is the smaller end moment over the larger, with sign. Ends of 100 and 50 give r = 0.5
        // and beta = 0.88; 100 and -50 give r = -0.5, where 0.66 - 0.22 just reaches the lower
        // bound 0.44.
        const double groot = std::fabs(M1) >= std::fabs(M2) ? M1 : M2, klein = groot == M1 ? M2 : M1;
        m.r = std::fabs(M1) == std::fabs(M2) ? 1.0 : klein / groot;
        beta = std::max(0.66 + 0.44 * m.r, 0.44);
    }
    // Second-order factor with the effective stiffness of kind 2.
    double EI2 = 0, Ncr2 = 0, NplRk = 0, lam2 = 0, EI1 = 0, Ncr1 = 0, lam1 = 0;
    // Two stiffnesses are needed: kind 2 for the amplification, kind 1 for the slenderness limit
    // below and for the leaning load. Each call can add the slenderness warning.
    StaalBeton_Ncr(S, as, 2, &EI2, &Ncr2, &NplRk, &lam2);
    StaalBeton_Ncr(S, as, 1, &EI1, &Ncr1, &NplRk, &lam1);
    const double verh = m.NEd / Ncr2;
    double kf = 1.0;
    // Second-order effects are left out (kf = 1) while the force is at most a tenth of Ncr2 and
    // the slenderness stays within 0.2 (2 - r). Otherwise, with beta 0.88 and verh 0.2, kf = 0.88
    // / 0.8 = 1.1. The factor never reduces the moment: beta 0.66 would give 0.825 and becomes 1.
    if (verh > 0.1 || lam1 > 0.2 * (2 - m.r)) kf = std::max(beta / (1 - verh), 1.0);
    // Member imperfection e0 = (e0/L) L as a parabola over the member.
    int32_t kromme = 0;
    double e0L = 0;
    StaalBeton_Imperfectie(3, StaalBeton_rho_s(S.R), as, &kromme, &e0L);
    const double L = S.KR->lschema[0], x = S.IG->DG[i].xPos;
    // The bow moment has its own factor with beta = 1, since its shape does not depend on the end
    // moments.
    const double k0 = std::max(1 / (1 - verh), 1.0);
    const double M0 = k0 * m.NEd * e0L * L;
    // The parabola is 0 at both ends and M0 at mid-length; at x = L/4 it gives 4 · 1/4 · 3/4 =
    // 0.75 M0. L is the system length lschema[0] for both axes, not the buckling length.
    m.Mimp = L > 0 ? 4 * M0 * x * (L - x) / (L * L) : 0.0;
    // Leaning load.
    double MP = 0;
    const double aanp = S.KR->aanp_bel[as];
    // Compression is negative in aanp_bel. The leaning load counts from the point where it exceeds
    // the member's own compression.
    if (-aanp > std::max(S.N_Ed, 0.0) + 1e-4) {
        double N[5], Mn[5], NplRd = 0, MplRd = 0;
        // Called for the two plastic resistances; the polygon points are not needed here.
        StaalBeton_Interactiepunten(S.R, as, N, Mn, &NplRd, &MplRd);
        const double alpha = EN3_P11_6_3_1_2_h2(kromme);
        const double e0 = NplRd <= 1e-4 ? 99999.0 : alpha * (lam1 - 0.2) * MplRd / NplRd;
        const double P = std::fabs(aanp);
        const double ratio = P <= 1e-4 ? 1.0001 : Ncr1 / P;
        // Amplifies the first-order moment P e0: with Ncr1 = 5 P the factor is 5 / 4 = 1.25. When
        // P comes up to Ncr1 the quotient would blow up or change sign, so a huge moment is put in
        // to make the check fail.
        MP = ratio > 1.0001 && MplRd > 1e-4 ? static_cast<float>(ratio / (ratio - 1) * P * e0) : 9.99e12;
    }
    m.M = kf * std::fabs(k.msd[as]) + MP;
    return m;
}

}  // namespace

void StaalBeton_ResetCache() { gSleutel = Sleutel{}; }

// A percentage, as the limits in the imperfection table and in StaalBeton_ToetsAfmetingen are: As
// = 1200 and Ac = 38800 give 3.
double StaalBeton_rho_s(const STAALBETONPRFRES& R) {
    const double som = R.As + R.Ac;
    return som > 0 ? 100 * R.As / som : 0.0;
}

// Absent composite material is the one reason for false. Every other limit adds a warning and lets
// the calculation go on, so true does not mean that all limits are met.
bool StaalBeton_ToetsToepasbaarheid(StaalBetonStaaf& S) {
    if (!S.SB) {
        Waarschuw(S, ART_SB_TOEPASSING, MLD_SB_GEEN_MATERIAAL);
        return false;
    }
    const STR_STAALBETON& SB = *S.SB;
    if (SB.fy < 235 || SB.fy > 460) Waarschuw(S, ART_SB_MATERIAAL, MLD_SB_STAAL);
    if (KRPRF_IsLichtBeton(SB.naam_beton) || SB.f_ck_cil < 20 || SB.f_ck_cil > 50) Waarschuw(S, ART_SB_MATERIAAL, MLD_SB_BETON);
    // Done per axis because the slenderness and the moment differ, and with them the confinement
    // in Npl,Rd.
    for (int as = 0; as < 2; ++as) {
        double EI = 0, Ncr = 0, NplRk = 0, lambda = 0;
        StaalBeton_Ncr(S, as, 1, &EI, &Ncr, &NplRk, &lambda);
        int32_t code = 0;
        const double NplRd = StaalBeton_Npl_Rd(S, as, S.N_Ed, MaxMoment(S, as), lambda, &code);
        // Share of the steel in the resistance: 300 kN out of 2000 kN is 0.15 and warns as too
        // small. A resistance of about zero is given 1.0 and so lands in the too-large warning.
        const double delta = NplRd <= 1e-5 ? 1.0 : S.R.Aa * S.R.fyd / NplRd;
        if (delta < 0.2) Waarschuw(S, ART_SB_STAALBIJDRAGE, MLD_SB_DELTA_KLEIN);
        if (delta > 0.9) Waarschuw(S, ART_SB_STAALBIJDRAGE, MLD_SB_DELTA_GROOT);
    }
    // Local buckling of the steel wall (EN 1994-1-1 Table 6.3).
    const STR_PROFIEL_GEG& P = *S.P;
    // e is the square of the usual epsilon, hence the root for rectangular tubes. For fy = 355, e
    // = 0.662: a circular tube may reach h / tw = 59.6, a rectangular one 42.3.
    const double e = 235.0 / SB.fy;
    const double slank = Rond(P) ? P.h / P.tw : std::max(P.h, P.b) / P.tw;
    if (slank > (Rond(P) ? 90 * e : 52 * std::sqrt(e))) Waarschuw(S, ART_SB_PLOOI, MLD_SB_PLOOI);
    return true;
}

bool StaalBeton_ToetsAfmetingen(StaalBetonStaaf& S) {
    bool ok = true;
    if (StaalBeton_rho_s(S.R) > 6) {
        Waarschuw(S, ART_SB_AFMETINGEN, MLD_SB_WAPENING);
        ok = false;
    }
    // A width of zero gives 0 and fails the lower limit. b is read for circular tubes too, so it
    // must be filled there.
    const double hb = S.P->b > 0 ? S.P->h / S.P->b : 0.0;
    if (hb < 0.2 || hb > 5) {
        Waarschuw(S, ART_SB_AFMETINGEN, MLD_SB_HB);
        ok = false;
    }
    return ok;
}

// Sums the plastic resistances of steel, concrete and bars, and raises the sum for confinement in
// a stocky circular tube under nearly central load. The axis has no influence of its own; it works
// through the moment and slenderness that the caller passes.
double StaalBeton_Npl_Rd(const StaalBetonStaaf& S, int, double N_Ed, double M_Ed, double lambda, int32_t* code) {
    const STAALBETONPRFRES& R = S.R;
    const double plain = R.Aa * R.fyd + R.Ac * R.fcd + R.As * R.fsd;
    // Set before the early returns, so that code is valid on every path.
    if (code) *code = FRM_SB_NPL;
    if (!Rond(*S.P) || !S.SB) return plain;
    // Confinement of the concrete in a circular tube (EN 1994-1-1 6.7.3.2(6)).
    const double d = S.P->h, t = S.P->tw;
    // The eccentricity counts by its size: a moment of either sign reduces the confinement.
    const double e = N_Ed <= kEps ? 0.0 : std::fabs(M_Ed) / N_Ed;
    // Written as a negated condition so that a slenderness or eccentricity that is not a number
    // also falls back to the plain resistance.
    if (!(lambda <= 0.5 && e < d / 10)) return plain;
    // Factors for central load: the tube loses axial strength to hoop tension while the concrete
    // gains from it. For lambda = 0.2, eta_ao = 0.25 · 3.4 = 0.85 and eta_co = 4.9 - 3.7 + 0.68 =
    // 1.88.
    const double eta_ao = std::min(0.25 * (3 + 2 * lambda), 1.0);
    const double eta_co = std::max(4.9 - 18.5 * lambda + 17 * lambda * lambda, 0.0);
    double eta_a, eta_c;
    if (e == 0) {
        eta_a = eta_ao, eta_c = eta_co;
    } else if (e / d > 0.1) {
        eta_a = 1, eta_c = 0;
    } else {
        // Straight line from the central values to no confinement (1 and 0) at e = d / 10.
        // Continuing the example, e / d = 0.05 gives eta_a = 0.925 and eta_c = 0.94.
        eta_a = eta_ao + (1 - eta_ao) * 10 * e / d;
        eta_c = eta_co * (1 - 10 * e / d);
    }
    const double conf =
        eta_a * R.Aa * R.fyd + R.Ac * R.fcd * (1 + eta_c * (t / d) * (S.SB->fy / S.SB->f_ck_cil)) + R.As * R.fsd;
    // The steel can lose more than the concrete gains, so the confined value is taken only when it
    // is the larger one.
    if (conf > plain) {
        if (code) *code = FRM_SB_NPL_OPSLUITING;
        return conf;
    }
    return plain;
}

// Any of the four result pointers may be null. S.R must have been filled by Doorsnede first, and
// the buckling length is read from KR on every call, so a change to lknik works through at once.
void StaalBeton_Ncr(StaalBetonStaaf& S, int as, int soort, double* EI, double* Ncr, double* NplRk, double* lambda) {
    const STAALBETONPRFRES& R = S.R;
    const STR_PROFIEL_GEG& P = *S.P;
    const double hi = P.h - 2 * P.tw, bi = (Rond(P) ? P.h : P.b) - 2 * P.tw;
    const double phi = StaalBeton_Kruipcoefficient(S.SB ? S.SB->KruipFactor : 0.0, P.type, hi, bi, S.SB);
    // Creep lowers the concrete modulus in proportion to the permanent share of the force; with
    // phi = 2 and a share of 1, Ecm is divided by 3. Without normal force the share is taken as 1,
    // which also avoids dividing by zero.
    const double Eceff = R.Ecm / (1 + (std::fabs(S.N_Ed) <= kEps ? 1.0 : S.N_G_Ed / S.N_Ed) * phi);
    const double Ia = as == 0 ? R.Ia_y : R.Ia_z, Is = as == 0 ? R.Is_y : R.Is_z, Ic = as == 0 ? R.Ic_y : R.Ic_z;
    // Kind 2 is the reduced stiffness for second-order moments; kind 1 serves the slenderness and
    // the buckling reduction.
    const double ei = soort == 2 ? 0.9 * (R.Ea * Ia + R.Es * Is + 0.5 * Eceff * Ic) : R.Ea * Ia + R.Es * Is + 0.6 * Eceff * Ic;
    float I = 0, i = 0, lk = 0;
    // The service counts directions from 1, hence as + 1. The buckling length is the one result
    // used; the stiffness comes from the composite section.
    KRSTL_Bep_Mtg_I_Knik(S.PG, S.IG, S.KR, as + 1, &I, &i, &lk);
    const double ncr = lk <= 1e-4 || ei <= 1e-4 ? 1e-4 : kPi * kPi * ei / (static_cast<double>(lk) * lk);
    const double rk = R.Aa * (S.SB ? S.SB->fy : 0.0) + R.Ac * (S.SB ? S.SB->f_ck_cil : 0.0) +
                      R.As * (S.SB ? S.SB->fsk : 0.0);
    // The squash load uses characteristic strengths, as relative slenderness requires: 2000 kN
    // against Ncr = 8000 kN gives 0.5, still within the confinement limit. Without a usable
    // critical force 9999 is returned, so the buckling check fails rather than divides by zero.
    const double lam = ncr <= 1e-4 ? 9999.0 : std::sqrt(rk / ncr);
    if (lam > 2) Waarschuw(S, ART_SB_SLANKHEID, MLD_SB_SLANK);
    if (EI) *EI = ei;
    if (Ncr) *Ncr = ncr;
    if (NplRk) *NplRk = rk;
    if (lambda) *lambda = lam;
}

void StaalBeton_Imperfectie(int32_t type, double rho_s, int as, int32_t* kromme, double* e0_L) {
    struct Rij {
        int32_t type;
        double grens;
        int as;  // 1 matches both axes
        int32_t kromme;
        double e0_L;
    };
    // The first matching row wins, so the order matters: within a type the limits on rho_s must
    // rise, and a row for axis 0 must come before the row with 1, which would match that axis too.
    static const Rij kTabel[] = {
        {1, 100, 0, 2, 1.0 / 200}, {1, 100, 1, 3, 1.0 / 150}, {2, 100, 0, 2, 1.0 / 200}, {2, 100, 1, 3, 1.0 / 150},
        {3, 3, 1, 1, 1.0 / 300},   {3, 6, 1, 2, 1.0 / 200},   {3, 100, 1, 2, 1.0 / 200}, {4, 100, 0, 2, 1.0 / 200},
        {4, 100, 1, 2, 1.0 / 200}, {5, 100, 1, 2, 1.0 / 200},
    };
    int32_t k = 4;
    double e = 1.0 / 150;
    // Type 3 with rho_s = 4.5 passes over the limit 3 and takes the row with 6: curve 2 and 1/200.
    // When no row fits, the most unfavourable values set above remain.
    for (const Rij& r : kTabel)
        if (r.type == type && r.grens >= rho_s && (r.as == as || r.as == 1)) {
            k = r.kromme, e = r.e0_L;
            break;
        }
    if (kromme) *kromme = k;
    if (e0_L) *e0_L = e;
}

void StaalBeton_Interactiepunten(const STAALBETONPRFRES& R, int as, double N[5], double M[5], double* NplRd,
                                 double* MplRd) {
    const bool y = as == 0;
    const double Npl = R.Aa * R.fyd + R.Ac * R.fcd + R.As * R.fsd;
    const double Npm = R.Ac * R.fcd;
    const double Mmax = (y ? R.Wpa_y : R.Wpa_z) * R.fyd + (y ? R.Wps_y : R.Wps_z) * R.fsd +
                        (y ? R.Wpc_y : R.Wpc_z) * R.fcd / 2;
    // Subtracting the moduli within the hn zone turns the peak moment into the pure bending
    // resistance. Concrete counts half in both, as it works on the compression side alone.
    const double Mpl = Mmax - ((y ? R.Wpan_y : R.Wpan_z) * R.fyd + (y ? R.Wpsn_y : R.Wpsn_z) * R.fsd +
                               (y ? R.Wpcn_y : R.Wpcn_z) * R.fcd / 2);
    // Normal forces run downward from Npl to 0, which makes the points consecutive for
    // StaalBeton_Mu_d. The second point is the midpoint of its neighbours and adds no capacity.
    // With Npl = 2000 and Npm = 800 kN the normalised values are 1, 0.7, 0.4, 0.2 and 0.
    const double pN[5] = {Npl, (Npl + Npm) / 2, Npm, Npm / 2, 0};
    const double pM[5] = {0, Mpl / 2, Mpl, Mmax, Mpl};
    for (int i = 0; i < 5; ++i) {
        N[i] = Npl != 0 ? pN[i] / Npl : 0.0;
        // Divided by Mpl and not by Mmax, so the fourth point can exceed 1: some compression
        // raises the bending resistance.
        M[i] = Mpl != 0 ? pM[i] / Mpl : 0.0;
    }
    if (NplRd) *NplRd = Npl;
    if (MplRd) *MplRd = Mpl;
}

bool StaalBeton_Mu_d(const double N[5], const double M[5], double x, double* mu_d) {
    for (int i = 0; i < 4; ++i) {
        const double a = N[i], b = N[i + 1];
        // The bounds are sorted because N falls along the polygon. An x above 1, a force beyond
        // Npl, lies on no segment and ends in false.
        if (x < std::min(a, b) - kEps || x > std::max(a, b) + kEps) continue;
        // Between (0.4, 1) and (0.2, 1.1), x = 0.3 gives 1 + 0.1 · 0.5 = 1.05. A segment without
        // width takes its first moment instead of dividing by zero.
        const double mu = std::fabs(b - a) <= kEps ? M[i] : M[i] + (M[i + 1] - M[i]) * (x - a) / (b - a);
        if (mu_d) *mu_d = mu;
        return true;
    }
    return false;
}

void StaalBeton_ToetsDoorsnede(StaalBetonStaaf& S, double Nlim) {
    const int n = NDrsn(S);
    for (int i = 0; i < n; ++i) {
        const STR_STAALKRACHTEN_PER_DRSN& k = S.KR->KR_D[i];
        // Compression is negative in nsd; sections in tension or with less compression than Nlim
        // get no entry.
        if (k.nsd >= -Nlim) continue;
        double Npl = 0;
        int32_t code = FRM_SB_NPL;
        int mtg = 0;
        for (int as = 0; as < 2; ++as) {
            double EI = 0, Ncr = 0, NplRk = 0, lambda = 0;
            StaalBeton_Ncr(S, as, 1, &EI, &Ncr, &NplRk, &lambda);
            int32_t c = 0;
            // Takes the section's own force and moment with the member's slenderness, so
            // confinement can differ from section to section. The axis with the lower resistance
            // governs.
            const double v = StaalBeton_Npl_Rd(S, as, -k.nsd, k.msd[as], lambda, &c);
            if (as == 0 || v < Npl) Npl = v, code = c, mtg = as;
        }
        const float uc = Npl <= 1e-5 ? 999.0f : static_cast<float>(std::fabs(k.nsd) / Npl);
        Toets(S, static_cast<int16_t>(i + 1), S.IG->DG[i].xPos, ART_SB_DOORSNEDE, code, kKracht, std::fabs(k.nsd), Npl,
              uc, mtg);
    }
}

// Checks the member's force against chi Npl for each axis and stores the intermediate values in
// RES when given. The entries carry place 0 because they hold for the whole member.
void StaalBeton_ToetsKnik(StaalBetonStaaf& S, const STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES) {
    const double NEd = std::max(S.N_Ed, 0.0);
    const bool gebogen = BEL && (BEL->buiging[0] || BEL->buiging[1]);
    for (int as = 0; as < 2; ++as) {
        double EI = 0, Ncr = 0, NplRk = 0, lambda = 0;
        // Bending about either axis selects the reduced stiffness for both.
        StaalBeton_Ncr(S, as, gebogen ? 2 : 1, &EI, &Ncr, &NplRk, &lambda);
        int32_t kromme = 0, code = 0;
        double e0L = 0;
        StaalBeton_Imperfectie(3, StaalBeton_rho_s(S.R), as, &kromme, &e0L);
        const float alpha = EN3_P11_6_3_1_2_h2(kromme);
        const float lam = static_cast<float>(lambda);
        const float phi = EN3_P11_6_3_1_2_h1_hulpfactor_phi(alpha, lam);
        const float chi = EN3_P11_6_3_1_2_h1_Chi(alpha, lam);
        const double Npl = StaalBeton_Npl_Rd(S, as, NEd, MaxMoment(S, as), lambda, &code);
        const double cap = chi * Npl;
        const float uc = cap <= 0.001 ? 999.0f : static_cast<float>(NEd / cap);
        if (RES) {
            RES->knik_lambda_rel[as] = lam;
            RES->f_euler[as] = static_cast<float>(Ncr);
            RES->kromme_buc[as] = kromme;
            RES->alpha[as] = alpha;
            RES->phi[as] = phi;
            RES->omega_buc[as] = chi;
            RES->NbRd[as] = static_cast<float>(cap);
        }
        Toets(S, 0, 0.0f, ART_SB_KNIK, FRM_SB_KNIK, kKracht, NEd, cap, uc, as);
    }
}

void StaalBeton_ToetsDrukBuiging(StaalBetonStaaf& S, STR_RESULTATEN* RES) {
    const int n = NDrsn(S);
    for (int i = 0; i < n; ++i)
        for (int as = 0; as < 2; ++as) {
            const Momenten m = BepMomenten(S, i, as);
            const double MEd = m.M + m.Mimp;
            if (RES) RES->beta_M[as] = static_cast<float>(m.r);
            // An axis without a moment of its own can still be checked here, through the bow
            // imperfection or the leaning load.
            if (!(MEd > 0 && m.NEd >= 0)) continue;
            double N[5], M[5], Npl = 0, Mpl = 0, mu = 0;
            StaalBeton_Interactiepunten(S.R, as, N, M, &Npl, &Mpl);
            const bool gevonden = StaalBeton_Mu_d(N, M, Npl != 0 ? m.NEd / Npl : 0.0, &mu);
            // With mu = 1.05, a factor of 0.9 and Mpl = 200 kNm the divisor is 189 kNm. A force
            // off the polygon leaves it 0, and Uc then reports 999.
            const double deler = gevonden ? mu * AlphaM(S.R.fyd) * Mpl : 0.0;
            if (RES && gevonden) RES->mu[as] = static_cast<float>(mu);
            Toets(S, static_cast<int16_t>(i + 1), S.IG->DG[i].xPos, ART_SB_DRUK_BUIGING, FRM_SB_DRUK_BUIGING, kMoment,
                  std::fabs(MEd), deler, Uc(std::fabs(MEd), deler), as);
        }
}

void StaalBeton_ToetsDrukTweeassigeBuiging(StaalBetonStaaf& S, STR_RESULTATEN* RES) {
    const int n = NDrsn(S);
    const double alphaM = AlphaM(S.R.fyd);
    for (int i = 0; i < n; ++i) {
        const int16_t plaats = static_cast<int16_t>(i + 1);
        const float x = S.IG->DG[i].xPos;
        Momenten m[2];
        double mu[2] = {0, 0}, Mpl[2] = {0, 0};
        for (int as = 0; as < 2; ++as) {
            m[as] = BepMomenten(S, i, as);
            double EI = 0, Ncr = 0, NplRk = 0, lambda = 0;
            StaalBeton_Ncr(S, as, 2, &EI, &Ncr, &NplRk, &lambda);
            int32_t kromme = 0;
            double e0L = 0;
            StaalBeton_Imperfectie(3, StaalBeton_rho_s(S.R), as, &kromme, &e0L);
            const float chi = EN3_P11_6_3_1_2_h1_Chi(EN3_P11_6_3_1_2_h2(kromme), static_cast<float>(lambda));
            double N[5], M[5], Npl = 0, muChi = 0;
            StaalBeton_Interactiepunten(S.R, as, N, M, &Npl, &Mpl[as]);
            const bool a = StaalBeton_Mu_d(N, M, chi, &muChi);
            const bool b = StaalBeton_Mu_d(N, M, Npl != 0 ? m[as].NEd / Npl : 0.0, &mu[as]);
            if (RES) RES->beta_M[as] = static_cast<float>(m[as].r);
            if (RES && b) RES->mu[as] = static_cast<float>(mu[as]);
            // A failed look-up is reported at once as 999 with formula 0, and zeroing mu makes the
            // regular entries of this axis fail as well.
            if (!a || !b) {
                Toets(S, plaats, x, ART_SB_DRUK_TWEEASSIG, 0, kMoment, 0.0, 0.0, 999.0f, as);
                mu[as] = 0.0;  // its quotients below become 999
            }
        }
        // Each pass takes the imperfection in one plane only.
        for (int pass = 0; pass < 2; ++pass) {
            const double My = m[0].M + (pass == 0 ? m[0].Mimp : 0.0), Mz = m[1].M + (pass == 1 ? m[1].Mimp : 0.0);
            const double dy = mu[0] * alphaM * Mpl[0], dz = mu[1] * alphaM * Mpl[1];
            const float ucy = Uc(std::fabs(My), dy), ucz = Uc(std::fabs(Mz), dz);
            // The sum uses the full mu Mpl, without the factor alphaM of the single-axis checks.
            // Shares of 0.5 and 0.6 each pass alone (0.56 and 0.67 with 0.9) but add up to 1.1.
            const float sy = Uc(std::fabs(My), mu[0] * Mpl[0]), sz = Uc(std::fabs(Mz), mu[1] * Mpl[1]);
            const float som = std::min(sy + sz, 999.0f);
            // Keeps the two passes apart in the list: directions 0, 1 and -1 for the first, 10, 11
            // and 9 for the second.
            const int32_t r0 = pass == 0 ? 0 : 10;
            Toets(S, plaats, x, ART_SB_DRUK_TWEEASSIG, FRM_SB_TWEEASSIG_Y, kMoment, std::fabs(My), dy, ucy, r0);
            Toets(S, plaats, x, ART_SB_DRUK_TWEEASSIG, FRM_SB_TWEEASSIG_Z, kMoment, std::fabs(Mz), dz, ucz, r0 + 1);
            Toets(S, plaats, x, ART_SB_DRUK_TWEEASSIG, FRM_SB_TWEEASSIG_SOM, 1.0f, sy, sz, som, r0 - 1);
        }
    }
}

KR_CAPI void KRSTL_Toets_StaalBeton(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG*,
                                    STR_MATERIAAL_GEG*, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t* pn, STR_UNITY_CHECK** plist) {
    KrGuardVoid([&] {
        if (!SA || !PG || !IG || !KR || !BEL || !pn || !plist) return;
        // 1. A fresh working record and cache; the member's force, as its own permanent part. The
        // caller's force fields are left as they are.
        StaalBeton_ResetCache();
        StaalBetonStaaf S;
        S.SA = SA, S.PG = PG, S.IG = IG, S.KR = KR, S.pn = pn, S.plist = plist;
        KRSTL_GetProfMatIndices(IG, 0, &S.iProf, nullptr, nullptr, 1);
        // An invalid index leaves P null, and with it SB, so step 2 stops before anything reads
        // the profile.
        S.P = KRSTL_GeldigeIndex(PG, S.iProf) ? &PG[S.iProf] : nullptr;
        float Ncsd = KRSTL_Bep_Ncsd_Stab(IG, KR, BEL);
        // Ncsd is negative in compression and 0 without it, so N_Ed is never negative here. Equal
        // permanent and total force means that creep works on the whole load.
        S.N_Ed = S.N_G_Ed = -Ncsd;
        const STR_EXTRA_PROFIEL_GEG* extra = S.P ? S.P->pExtra_PG.get() : nullptr;
        S.SB = extra ? extra->pStaalBeton : nullptr;

        // 2. Composite data and section properties.
        if (!S.SB || !Doorsnede(S)) {
            Waarschuw(S, ART_SB_KNIK, MLD_SB_NIET_TOEPASBAAR);
            return;
        }

        // 3. Results; in a second-order calculation the profile's own axis buckles over the system length.
        if (RES) KRSTL_Init_Res(RES);
        if (IG->eRekenModule != 3 && IG->rekenmodel == 3) {
            const int as = S.P->rich == 1 ? 1 : 0;
            // Written into the caller's KR, so the chosen buckling length still stands after the
            // check returns. The force is then asked for again and the section set up anew if it
            // changed.
            KR->lk_keuze[as] = 3;
            KR->lknik[as] = KR->lschema[0];
            Ncsd = KRSTL_Bep_Ncsd_Stab(IG, KR, BEL);
            S.N_Ed = S.N_G_Ed = -Ncsd;
            Doorsnede(S);
        }

        // 4. Applicability for the first range that is compressed, or bent without tension.
        const int nRange = IG->eRekenModule == 3 ? std::max(1, NDrsn(S)) : 1;
        for (int r = 0; r < nRange; ++r) {
            // BEL is overwritten for each range, and the checks of step 5 go by the bending flags
            // of the range where this loop ended.
            if (IG->eRekenModule == 3) KRSTL_Bep_BelastingVorm(SA, PG, IG, KR, static_cast<int16_t>(r + 1), BEL);
            if (!(BEL->druk || ((BEL->buiging[0] || BEL->buiging[1]) && !BEL->trek))) continue;
            if (StaalBeton_ToetsToepasbaarheid(S)) {
                if (!StaalBeton_ToetsAfmetingen(S)) Waarschuw(S, ART_SB_SLANKHEID, MLD_SB_AFMETINGEN);
                break;
            }
            Waarschuw(S, ART_SB_TOEPASSING, MLD_SB_METHODE);
        }

        // 5. The checks.
        const double Nlim = KRSTL_NGrensWaarde(S.P->a);
        StaalBeton_ToetsDoorsnede(S, Nlim);
        // The section check above runs first with its own limit per section; all member checks
        // need a governing compression beyond Nlim.
        if (!(Ncsd < -Nlim)) return;
        const bool by = BEL->buiging[0] != 0, bz = BEL->buiging[1] != 0;
        // Pre-pass: the slenderness warnings before the member checks.
        for (int as = 0; as < 2; ++as) {
            // With bending, only the bent axes are visited; without bending, both are.
            if ((by || bz) && !(as == 0 ? by : bz)) continue;
            double EI = 0, Ncr = 0, NplRk = 0, lambda = 0;
            StaalBeton_Ncr(S, as, by || bz ? 2 : 1, &EI, &Ncr, &NplRk, &lambda);
            int32_t code = 0;
            StaalBeton_Npl_Rd(S, as, S.N_Ed, MaxMoment(S, as), lambda, &code);
        }
        const int16_t type = S.P->type;
        const bool knik = KRPRF_IsProfKenmerk(type, KRPRF_KENMERK_KNIK) != 0;
        const bool interactie = KRPRF_IsProfKenmerk(type, KRPRF_KENMERK_INTERACTIE) != 0;
        if (knik && !interactie) Waarschuw(S, ART_SB_KNIK, MLD_SB_KNIK_NIET);
        if (knik && interactie) StaalBeton_ToetsKnik(S, BEL, RES);
        // Bending about exactly one axis. Unlike the buckling and biaxial checks, this one does
        // not depend on the two profile features.
        if (by != bz) StaalBeton_ToetsDrukBuiging(S, RES);
        if (by && bz && knik && interactie) StaalBeton_ToetsDrukTweeassigeBuiging(S, RES);
    });
}

void StaalBeton_ToetsGevuldeBuis(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                 STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                 STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, STR_UNITY_CHECK** plist, int16_t* pn) {
    // The count and the list change places between the two signatures.
    KRSTL_Toets_StaalBeton(SA, PG, PG4, MG, IG, KR, BEL, RES, pn, plist);
}
