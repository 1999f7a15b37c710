// Buckling lengths by the Dutch annex NB.NA from the rotational restraint of the member ends:
// the restraint parameters from the end moments and rotations of the buckling load case (M-phi),
// their limits for hinges and fixed ends, and the characteristic equations of a braced (NB.NA.2)
// and a sway (NB.NA.6) member.
#include <algorithm>
#include <cmath>

#include "NA3.h"
#include "StlGeldig.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "kr_guard.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kGroot = 1e15f;
constexpr float kBraced = 99999.0f;
constexpr int32_t GESCHOORD = 2;
constexpr int32_t FOUT_BEGRENSD = 45;

// The root of f on [a, b]: bisection for the first three steps, then the secant of the bracket;
// it stops when two successive values differ by less than 1e-7, or after 25 steps.
template <class F>
double Wortel(F f, double a, double b) {
    double C = a, v = f(a), D = b, A = f(b);
    double vorige = 1e38;
    for (int i = 0;; ++i) {
        double x = 0.5 * (C + D);
        if (i > 2 && std::fabs(v - A) > 0.0) x = D - (C - D) * A / (v - A);
        if (std::fabs(A - vorige) < 1e-7 || i > 25) return x;
        const double fx = f(x);
        if ((fx < 0.0) != (A < 0.0)) {
            C = D;
            v = A;
        }
        vorige = A;
        D = x;
        A = fx;
    }
}

// The rotational stiffness of an end from its moment and rotation.
double Stijfheid(float M, float Phi) {
    if (std::fabs(Phi) > 1e-10f) return std::min(std::fabs(static_cast<double>(M) / Phi), 1e15);
    return std::fabs(M) <= 0.001f ? 0.0 : 1e15;
}

float Parameter(double EI, float lsys, double k) {
    if (k <= 1e-10) return kGroot;
    return static_cast<float>(std::min(EI / (lsys * k), 1e15));
}

}  // namespace

KR_CAPI void NA3_P11_Bijlage_NB_NA_1_2_h2_Opm(float* c_scharnier, float* c_inklemming, float* rho_scharnier,
                                              float* rho_inklemming) {
    KrGuardVoid([&] {
        if (c_scharnier) *c_scharnier = 5.0f;
        if (c_inklemming) *c_inklemming = 0.25f;
        if (rho_scharnier) *rho_scharnier = 0.2f;
        if (rho_inklemming) *rho_inklemming = 4.0f;
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(float lsys, float ca, float cb) {
    return KrGuard(float{}, [&]() -> float {
        const double a = ca, b = cb;
        const auto f = [a, b](double k) {
            return (a + b) * k * std::cos(k) + (1.0 - a - b) * std::sin(k) - 2.0 * (1.0 - std::cos(k)) / k -
                   a * b * k * k * std::sin(k);
        };
        const double k = Wortel(f, kPi + 1e-7, 2.0 * kPi - 1e-7);
        return static_cast<float>(kPi / k * lsys);
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(float lsys, float ca_org, float cb_org) {
    return KrGuard(float{}, [&]() -> float {
        const double a = std::min(ca_org, 100.0f), b = std::min(cb_org, 100.0f);
        const auto f = [a, b](double k) { return (a + b) * k * std::cos(k) + std::sin(k) - a * b * k * k * std::sin(k); };
        const double k = std::max(Wortel(f, 1e-7, kPi - 1e-7), 1e-7);
        return static_cast<float>(kPi / k * lsys);
    });
}

KR_CAPI float NA3_P11_Bijlage_NB_NA_Lk_M_Phi(float M1, float M2, float Phi1, float Phi2, float Ed, float fI,
                                             float lsys, int32_t CBekend, int32_t Classificatie, float* C1,
                                             float* C2, float* Lef) {
    return KrGuard(float{}, [&]() -> float {
        float c1 = C1 ? *C1 : 0.0f, c2 = C2 ? *C2 : 0.0f;
        if (CBekend == 0) {
            const double EI = static_cast<double>(Ed) * fI;
            c1 = Parameter(EI, lsys, Stijfheid(M1, Phi1));
            c2 = Parameter(EI, lsys, Stijfheid(M2, Phi2));
            // A sway member hinged at both ends is taken as fixed at one of them.
            if (Classificatie != GESCHOORD && c1 > 9.9e14f && c2 > 9.9e14f) c2 = 0.0f;
        }
        const float L = Classificatie == GESCHOORD ? NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_2(lsys, c1, c2)
                                                   : NA3_P11_Bijlage_NB_NA_1_2_h3_frm_NB_NA_6(lsys, c1, c2);
        if (C1) *C1 = c1;
        if (C2) *C2 = c2;
        if (Lef) *Lef = L;
        return L;
    });
}

KR_CAPI void NA3_P11_Bijlage_NB_NA_Lk_Herberekening(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG,
                                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                    STR_FOUT_WAARSCHUWING* ERR, int32_t richting,
                                                    const STR_NB_NA_KEUZES* keuzes) {
    KrGuardVoid([&] {
        if (!SA || !IG || !KR || (richting != AS_Y && richting != AS_Z)) return;
        const int d = richting - 1;
        const int e[2] = {std::clamp(SA->begin - 1, 0, 1), std::clamp(SA->einde2 - 1, 0, 1)};

        // 1. and 2. Without end moments but with rotating ends the member is braced.
        if (std::fabs(KR->mkn[e[0]][d]) < 0.001f && std::fabs(KR->mkn[e[1]][d]) < 0.001f &&
            std::fabs(KR->rot[e[0]][d]) > 1e-10f && std::fabs(KR->rot[e[1]][d]) > 1e-10f)
            IG->klassifikatie[d] = GESCHOORD;
        if (IG->klassifikatie[d] == GESCHOORD) {
            KR->lk_keuze[d] = 0;
            KR->lknik[d] = KR->lschema[d];
            for (int i = 0; i < 2; ++i) KR->cb[e[i]][d] = KR->c[e[i]][d] = kBraced;
            return;
        }

        // 3. The restraint parameters from the moments and rotations.
        int16_t p = 0, m = 0;
        KRSTL_GetProfMatIndices(IG, 0, &p, &m, nullptr, 1);
        const float E = KRSTL_GeldigeIndex(MG, m) ? MG[m].e_modulus : 0.0f;
        const float I = KRSTL_GeldigeIndex(PG, p) ? static_cast<float>(PG[p].i[d]) : 0.0f;
        float c1 = 0.0f, c2 = 0.0f, L = 0.0f;
        NA3_P11_Bijlage_NB_NA_Lk_M_Phi(KR->mkn[e[0]][d], KR->mkn[e[1]][d], KR->rot[e[0]][d], KR->rot[e[1]][d], E, I,
                                       KR->lschema[d], 0, IG->klassifikatie[d], &c1, &c2, &L);
        KR->cb[e[0]][d] = KR->c[e[0]][d] = c1;
        KR->cb[e[1]][d] = KR->c[e[1]][d] = c2;
        KR->lknik[d] = L;
        KR->lk_keuze[d] = 0;
        if (!keuzes) return;

        // 4. The limits of NB.NA 1.2(2) by the end coding.
        float cHinge = 0.0f, cVast = 0.0f;
        NA3_P11_Bijlage_NB_NA_1_2_h2_Opm(&cHinge, &cVast, nullptr, nullptr);
        bool veranderd = false;
        const auto zet = [&veranderd](float& c, float waarde) {
            if (c != waarde) veranderd = true;
            c = waarde;
        };
        for (int i = 0; i < 2; ++i) {
            float& c = KR->c[e[i]][d];
            const int32_t code = IG->opleg[i];
            if (keuzes->bijOpleggingen) {
                if (code == 1 && c > cHinge) zet(c, cHinge);
                if (code == 3 && c < cVast) zet(c, cVast);
            }
            if (keuzes->bijVasteAansluitingen && code == 6) {
                zet(c, std::max(c, cVast));
                zet(c, std::min(c, cHinge));
            }
            if (keuzes->bijScharnieren && (code == 0 || code == 4)) {
                zet(c, std::min(c, cHinge));
                zet(c, std::max(c, cVast));
            }
        }

        // 5. The length again with the limited parameters.
        if (!veranderd) return;
        c1 = KR->c[e[0]][d];
        c2 = KR->c[e[1]][d];
        NA3_P11_Bijlage_NB_NA_Lk_M_Phi(0.0f, 0.0f, 0.0f, 0.0f, E, I, KR->lschema[d], 1, IG->klassifikatie[d], &c1, &c2, &L);
        KR->lknik[d] = L;
        KR->lk_keuze[d] = 1;
        if (keuzes->bijVasteAansluitingen || keuzes->bijScharnieren) KRSTL_Next_Error(ERR, FOUT_BEGRENSD, 2);
    });
}
