/*
 * Fits moment lines to a simple beam model and fills or reads the data per part between
 * restraints. Two inverse formulas solve the model for F or for q; the equivalence routine
 * combines them to match a given moment line and judge the match. The routines that derive part
 * loads and moments add up kip_longest from the member start to find where a part begins, so those
 * lengths must be filled beforehand and in the unit of xPos. Their results go into
 * kip_knikkip[set].
 */
#include "StlKipBelasting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "EN3P11_632.h"
#include "StlGeldig.h"
#include "StlKipSteunen.h"
#include "kr_guard.h"
#include "krutl.h"

namespace {

// Shared by the whole process and kept until it is set again or reset; the setter stores any value
// as given.
int32_t g_kipKnikResMode = 0;

bool Set(int32_t set) { return set == 0 || set == 1; }

int Teken(float v) { return v > 1e-35f ? 1 : (v < -1e-35f ? -1 : 0); }

bool Binnen(float model, float gegeven, float m) {
    const float d = std::fabs(model - gegeven);
    return d <= 0.02f * std::fabs(gegeven) || d <= m;
}

// The sections in order of position (the first of equal positions), for interpolation of My.
std::vector<int> GesorteerdeSneden(const STR_INVOER_GEG* IG) {
    std::vector<int> v;
    const int n = IG && IG->DG ? KRSTL_Begrensd(IG->DG.get(), IG->nDrsn) : 0;
    for (int i = 0; i < n; ++i) v.push_back(i);
    // The stable sort keeps sections at one position in their original order, so the unique step,
    // which needs sorted input, leaves the lowest index of them.
    std::stable_sort(v.begin(), v.end(), [IG](int a, int b) { return IG->DG[a].xPos < IG->DG[b].xPos; });
    v.erase(std::unique(v.begin(), v.end(), [IG](int a, int b) { return IG->DG[a].xPos == IG->DG[b].xPos; }),
            v.end());
    return v;
}

// Outside the first and last section the end value is held, not extrapolated. Sections at 0 and
// 2000 with moments 10 and 30 give 15 at x = 500.
float MyOp(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, const std::vector<int>& s, float x) {
    if (s.empty()) return 0.0f;
    const auto M = [KR](int i) { return KR->KR_D[i].msd[0]; };
    const auto X = [IG](int i) { return IG->DG[i].xPos; };
    if (x <= X(s.front())) return M(s.front());
    if (x >= X(s.back())) return M(s.back());
    for (size_t k = 1; k < s.size(); ++k)
        if (x <= X(s[k])) {
            const float x1 = X(s[k - 1]), x2 = X(s[k]);
            const float t = x2 > x1 ? (x - x1) / (x2 - x1) : 0.0f;
            return M(s[k - 1]) + t * (M(s[k]) - M(s[k - 1]));
        }
    return M(s.back());
}

}  // namespace

KR_CAPI int32_t KRSTL_SetKipKnikResMode(int32_t mode) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        g_kipKnikResMode = mode;
        return g_kipKnikResMode;
    });
}

KR_CAPI int32_t KRSTL_GetKipKnikResMode() {
    return KrGuard(int32_t{}, [&]() -> int32_t { return g_kipKnikResMode; });
}

void KRSTL_ResetKipKnikResMode() { g_kipKnikResMode = 0; }

// Solves the model's moment equation at a for F. A mid-span load contributes F * min(a, L - a) / 2
// there, hence m. With L = 4, a = 2, no end moments, q = 0 and Ma = 10, teller is -80 and noemer
// 8, so F = 10, which agrees with F * L / 4.
KR_CAPI float KRSTL_Bep_Kip_F(float M0, float Ma, float ML, float a, float L, float q) {
    return KrGuard(float{}, [&]() -> float {
        const double m = std::min(a, L - a);
        const double noemer = static_cast<double>(L) * m;
        // At a support a mid-span load gives no moment, so no F can be solved; the large number
        // replaces a division by zero.
        if (std::fabs(noemer) <= 1e-20) return 1e12f;
        const double teller = static_cast<double>(L) * L * q * a + L * (2.0 * M0 - 2.0 * Ma - static_cast<double>(q) * a * a) +
                              2.0 * a * (static_cast<double>(ML) - M0);
        return static_cast<float>(-teller / noemer);
    });
}

// The same equation solved for q; noemer is negative for 0 < a < L. L = 4, a = 2, Ma = 10 and F =
// 0 without end moments give -80 / -16 = 5, and 5 * L * L / 8 is 10 again.
KR_CAPI float KRSTL_Bep_Kip_q(float M0, float Ma, float ML, float a, float L, float F) {
    return KrGuard(float{}, [&]() -> float {
        const double noemer = static_cast<double>(L) * a * (static_cast<double>(a) - L);
        if (std::fabs(noemer) <= 1e-20) return 1e10f;
        const double m = std::min(a, L - a);
        const double teller = static_cast<double>(F) * L * m +
                              2.0 * ((static_cast<double>(M0) - Ma) * L + (static_cast<double>(ML) - M0) * a);
        return static_cast<float>(teller / noemer);
    });
}

// Works in two independent steps: first the load kind, then q and F with the verdict. The kind
// does not influence the loads, and q and F are delivered even when nietEquivalent is 1.
KR_CAPI void KRSTL_Bep_Kip_Equiv_qlast(float M0, float Mkw, float Mm, float Mdkw, float ML, float xm, float L,
                                       int32_t overstekBegin, int32_t overstekEind, float mTol, float fTol,
                                       int32_t soortGegeven, uint8_t soortForceren, float* q, float* F,
                                       int32_t* nietEquivalent, int32_t* soortBelasting) {
    KrGuardVoid([&] {
        int32_t niet = 0, soort = -1;
        if (std::fabs(M0) < 1e-10f) M0 = 0.0f;
        if (std::fabs(Mm) < 1e-10f) Mm = 0.0f;
        if (std::fabs(ML) < 1e-10f) ML = 0.0f;
        const float m = mTol;
        const bool gegeven = soortGegeven >= 1 && soortGegeven <= 3;
        if (gegeven || soortForceren) {
            if (gegeven) soort = soortGegeven + 3;
        } else if (overstekBegin == 1 || overstekEind == 1) {
            const bool nulEind = std::fabs(M0) < m || std::fabs(ML) < m;
            // Constant, straight, parabolic: the order matters, because a constant line also
            // passes the straight test and a straight line with a zero end also fits the parabola.
            // A line that is about zero throughout stays -1.
            if (std::fabs(M0 - Mkw) < m && std::fabs(Mkw - Mm) < m && std::fabs(Mm - Mdkw) < m &&
                std::fabs(Mdkw - ML) < m) {
                if (std::fabs(M0) >= m) soort = 4;
            } else if (std::fabs(Mm - (M0 + ML) / 2.0f) < m && std::fabs(Mkw - (M0 + Mm) / 2.0f) < m &&
                       std::fabs(Mdkw - (Mm + ML) / 2.0f) < m) {
                if (nulEind) soort = 6;
            } else if (nulEind) {
                float a = 0.0f, b = 0.0f, c = 0.0f;
                KRUTL_fParabool3Punten(0.0f, L / 2.0f, L, M0, Mm, ML, &a, &b, &c);
                const auto P = [&](float x) { return a * x * x + b * x + c; };
                if (std::fabs(P(L / 4.0f) - Mkw) < m || std::fabs(P(0.75f * L) - Mdkw) < m) soort = 5;
            }
        }

        float qq = 0.0f, FF = 0.0f;
        // Tries the point load alone: F0 reproduces Mm at xm, and qkw and qdkw are the uniform
        // loads still missing at the quarter points. With L = 4, xm = 2 and moments 0, 5, 10, 5,
        // 0, F0 is 10 and both rests are 0.
        const float F0 = KRSTL_Bep_Kip_F(M0, Mm, ML, xm, L, 0.0f);
        const float qkw = KRSTL_Bep_Kip_q(M0, Mkw, ML, L / 4.0f, L, F0);
        const float qdkw = KRSTL_Bep_Kip_q(M0, Mdkw, ML, 0.75f * L, L, F0);
        if (std::fabs(qkw) <= 0.01f && std::fabs(qdkw) <= 0.01f && xm >= 0.4f * L && xm <= 0.6f * L) {
            FF = F0;
        } else if (std::fabs(M0) < 10.0f * m && std::fabs(ML) < 10.0f * m && std::fabs(Mkw - Mdkw) < 10.0f * m &&
                   xm > 0.45f * L && xm < 0.55f * L) {
            // For a symmetric line with ends near zero, F gives half as much at L/4 as at
            // mid-span, so Mkw - Mm / 2 leaves q * L * L / 32. With L = 4, Mkw = 5 and Mm = 8, q
            // is 2 and the remaining 8 - 4 gives F = 4.
            qq = 32.0f * (Mkw - Mm / 2.0f) / (L * L);
            FF = (Mm - qq * L * L / 8.0f) / (L / 4.0f);
        } else {
            // Without a point load, both quarter points should ask for the same q within 2
            // percent. The min and max put the bounds in order for a negative qb; eps absorbs
            // rounding at the edges.
            const float qa = KRSTL_Bep_Kip_q(M0, Mkw, ML, L / 4.0f, L, 0.0f);
            const float qb = KRSTL_Bep_Kip_q(M0, Mdkw, ML, 0.75f * L, L, 0.0f);
            if (std::fabs(qa) > 0.01f && std::fabs(qb) > 0.01f) {
                const float lo = std::min(0.98f * qb, 1.02f * qb), hi = std::max(0.98f * qb, 1.02f * qb);
                const float eps = std::numeric_limits<float>::epsilon();
                if (qa < lo - eps * std::fabs(lo) || qa > hi + eps * std::fabs(hi)) niet = 1;
            }
            qq = KRSTL_Bep_Kip_q(M0, Mm, ML, xm, L, 0.0f);
            // The point where the slope of the model is zero. For a vanishing q there is none, and
            // -1 steers past the first test.
            const float xe = std::fabs(qq) > 1e-20f ? L / 2.0f + (ML - M0) / (qq * L) : -1.0f;
            if (xe > 0.0f && xe < L) {
                const auto Mod = [&](float x) { return KRSTL_InterpoleerKipSteunMoment(M0, ML, qq, 0.0f, L, x); };
                if (!Binnen(Mod(xe), Mm, m) || !Binnen(Mod(L / 4.0f), Mkw, m) || !Binnen(Mod(0.75f * L), Mdkw, m))
                    niet = 1;
            } else if (std::fabs(qq) > 0.01f) {
                // The extreme lies outside the span, so the test asks how large a point load would
                // be needed to close the gap at the quarter points; more than fTol rejects the
                // model.
                if (std::fabs(KRSTL_Bep_Kip_F(M0, Mkw, ML, L / 4.0f, L, qq)) > fTol ||
                    std::fabs(KRSTL_Bep_Kip_F(M0, Mdkw, ML, 0.75f * L, L, qq)) > fTol)
                    niet = 1;
            }
        }
        if (std::fabs(qq) < 5e-4f) qq = 0.0f;
        if (std::fabs(FF) < 0.5f) FF = 0.0f;
        if (q) *q = qq;
        if (F) *F = FF;
        if (nietEquivalent) *nietEquivalent = niet;
        if (soortBelasting) *soortBelasting = soort;
    });
}

// Adds the parabola of q, the triangle of F with its top F * L / 4 at mid-span, and the straight
// line between the end moments. x is not limited to the span.
KR_CAPI float KRSTL_InterpoleerKipSteunMoment(float M0, float ML, float q, float F, float L, float x) {
    return KrGuard(float{}, [&]() -> float {
        if (L <= 0.0f) return M0;
        const float Mp = x <= L / 2.0f ? F * x / 2.0f : F * (L - x) / 2.0f;
        return q * x * (L - x) / 2.0f + Mp + M0 * (1.0f - x / L) + ML * x / L;
    });
}

KR_CAPI float KRSTL_GetMoment_VerwijderPiek(float a, float b) {
    return KrGuard(float{}, [&]() -> float {
        if ((a > 0.0f && b > 0.0f) || (a < 0.0f && b < 0.0f)) return std::fabs(a) <= std::fabs(b) ? a : b;
        return a;
    });
}

// Replaces the mid-span load by a uniform one of equal mid-span moment: P * L / 4 = q * L * L / 8
// gives q = 2 P / L. A plast of 10000 on 5000 adds 4.
KR_CAPI float KRSTL_Kip_Bepaling_qsd_uit_q_en_p(const STR_KRACHTEN* KR, int32_t set) {
    return KrGuard(float{}, [&]() -> float {
        if (!KR || !Set(set)) return 0.0f;
        const STR_KRACHT_KIP_EN_KNIKKIP& k = KR->kip_knikkip[set];
        if (std::fabs(k.plast) <= 0.01f || KR->lschema[0] <= 0.0f) return k.qlast;
        return k.qlast + 2.0f * k.plast / KR->lschema[0];
    });
}

KR_CAPI void KRSTL_Bep_Kip_q_en_P_voor_delen(const STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int32_t richting,
                                             int32_t set) {
    KrGuardVoid([&] {
        if (!IG || !KR || !Set(set) || !IG->DG || !KR->KR_D) return;
        const int r = richting == 2 ? 0 : 1;  // bending about y takes the loads in z
        const int nDrsn = std::min(KRSTL_Begrensd(IG->DG.get(), IG->nDrsn), KRSTL_Begrensd(KR->KR_D, IG->nDrsn));
        STR_KRACHT_KIP_EN_KNIKKIP& kip = KR->kip_knikkip[set];
        for (int f = 0; f < 2; ++f) {
            const int n = std::clamp<int>(kip.aantal_delen[f], 0, KIP_MAX_DELEN);
            float b = 0.0f;
            for (int p = 0; p < n; ++p) {
                const float len = kip.kip_longest[f][p];
                // Skipped before len is used as a divisor; kip_q and kip_F of such a part keep the
                // values they had.
                if (len < 0.001f) continue;
                const float e = b + len;
                double som = 0.0, equivalent = 0.0;
                int aantal = 0;
                float grootste = 0.0f, kleinste = 0.0f, Fmid = 0.0f;
                bool buitenBand = false;
                for (int i = 0; i < nDrsn; ++i) {
                    const float x = IG->DG[i].xPos;
                    // The margin lets a section on a boundary count for both neighbouring parts,
                    // in spite of rounding in the summed lengths.
                    if (x < b - 0.001f || x > e + 0.001f) continue;
                    const STR_STAALKRACHTEN_PER_DRSN& k = KR->KR_D[i];
                    if (std::fabs(k.qsd[r]) > 0.01f) {
                        som += k.qsd[r];
                        ++aantal;
                        grootste = std::max(grootste, k.qsd[r]);
                        kleinste = std::min(kleinste, k.qsd[r]);
                    }
                    if (std::fabs(k.Psd[r]) > 50.0f) {
                        const float a = x - b, a1 = std::min(a, len - a);
                        // The moment under the load, times 8 / len squared, is the uniform load
                        // with that peak: 1000 at a distance of 1000 in a part of 4000 gives
                        // 750000 and thus 0.375.
                        equivalent += static_cast<double>(k.Psd[r]) * a1 * (len - a1) / len * 8.0 / (len * len);
                        // Loads in the middle fifth add up to a point load. One load outside it
                        // switches the whole part over: Fmid stays 0 and the uniform equivalent,
                        // which includes the middle loads as well, is used.
                        if (!buitenBand && a >= 0.4f * len && a <= 0.6f * len) {
                            Fmid += k.Psd[r];
                        } else {
                            buitenBand = true;
                            Fmid = 0.0f;
                        }
                    }
                }
                const float gemiddeld = aantal ? static_cast<float>(som / aantal) : 0.0f;
                // Both extremes start at 0, and the sign of the mean picks one. Loads 3, 5 and -1
                // have a positive mean and give 5; -4, -2 and 1 give -4.
                float q = Teken(gemiddeld) == Teken(kleinste) ? kleinste : grootste;
                if (buitenBand) q += static_cast<float>(equivalent);
                kip.kip_q[f][p] = q;
                kip.kip_F[f][p] = Fmid;
                b = e;
            }
        }
    });
}

KR_CAPI int32_t KRSTL_GetKipstMomUitKR_D(const STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t iDrsn, int32_t zijde,
                                         int32_t deel, int32_t set) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!IG || !KR || !KR->KR_D || !Set(set) || zijde < 0 || zijde > 1 || deel < 0 || deel >= KIP_MAX_DELEN) return 1;
        STR_KRACHT_KIP_EN_KNIKKIP& kip = KR->kip_knikkip[set];
        float begin = 0.0f;
        for (int p = 0; p < deel; ++p) begin += kip.kip_longest[zijde][p];
        const float eind = begin + kip.kip_longest[zijde][deel];
        const std::vector<int> s = GesorteerdeSneden(IG);
        kip.kip_msd_li[zijde][deel] = MyOp(IG, KR, s, begin);
        kip.kip_msd_re[zijde][deel] = MyOp(IG, KR, s, eind);
        kip.kip_msd_mi[zijde][deel] = MyOp(IG, KR, s, (begin + eind) / 2.0f);
        // The governing section supplies its moment only if it lies within this part; one
        // elsewhere, or iDrsn 0, leaves 0.
        float ex = 0.0f;
        const int i = iDrsn - 1;
        if (i >= 0 && i < KRSTL_Begrensd(IG->DG.get(), IG->nDrsn) && IG->DG[i].xPos >= begin - 0.001f &&
            IG->DG[i].xPos <= eind + 0.001f)
            ex = KR->KR_D[i].msd[0];
        kip.kip_msd_ex[zijde][deel] = ex;
        return 1;
    });
}

KR_CAPI void KRSTL_GetMomentenTpvKipsteunen(const STR_STL_ALGEMEEN*, const STR_PROFIEL_GEG*, const STR_INVOER_GEG*,
                                            const STR_KRACHTEN* KR, int32_t zijde, int32_t deel, int32_t, int32_t set,
                                            float* M_pos, float* M_neg) {
    KrGuardVoid([&] {
        float pos = 0.0f, neg = 0.0f;
        if (KR && Set(set) && zijde >= 0 && zijde <= 1) {
            const int32_t keuze = KR->kip_knikkip[set].keuze_ongest_lengte[zijde];
            if (keuze == KIP_KEUZE_LIJST || keuze == KIP_KEUZE_UITGEBREID_BOVOND) {
                neg = EN3_P11_6_3_2_Bepaal_M_neg(KR, deel - 1, set, zijde);
                pos = EN3_P11_6_3_2_Bepaal_M_pos(KR, deel - 1, set, zijde);
            }
        }
        if (M_pos) *M_pos = pos;
        if (M_neg) *M_neg = neg;
    });
}

KR_CAPI float KRSTL_Kip_Get_Longest(const STR_KRACHTEN* KR, int32_t zijde, int32_t deel, int32_t set) {
    return KrGuard(float{}, [&]() -> float {
        if (!KR || !Set(set) || zijde < 0 || zijde > 1 || deel < 0 || deel >= KIP_MAX_DELEN) return 0.0f;
        const STR_KRACHT_KIP_EN_KNIKKIP& k = KR->kip_knikkip[set];
        const int32_t keuze = k.keuze_ongest_lengte[zijde];
        return keuze == KIP_KEUZE_LIJST || keuze == KIP_KEUZE_UITGEBREID_BOVOND ? k.kip_longest[zijde][deel] : 0.0f;
    });
}

KR_CAPI int16_t KRSTL_GetMtgKipDeelAfhZijde(const STR_RESULTATEN* RES, int32_t set) {
    return KrGuard(int16_t{}, [&]() -> int16_t {
        if (!RES || !Set(set)) return 0;
        const STR_TUSRES_KIP_EN_KNIKKIP& t = RES->kip_knikkip[set];
        return t.mtg_zijde ? t.mtg_deel[1] : t.mtg_deel[0];
    });
}

// A given tus takes precedence over RES. Stored part numbers count from 1: 3 becomes 2, valid if
// the side has at least three parts, and a stored 0 also becomes 0. The outputs can be written
// although the answer is 0, so the result decides whether they count.
KR_CAPI int32_t KRSTL_GetMaatgevendeKipZijdeEnDeel(const STR_RESULTATEN* RES, int32_t set,
                                                   const STR_KRACHT_KIP_EN_KNIKKIP* kip,
                                                   const STR_TUSRES_KIP_EN_KNIKKIP* tus, int32_t* zijde,
                                                   int32_t* deel) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!tus && RES && Set(set)) tus = &RES->kip_knikkip[set];
        if (!tus || !kip) return 0;
        const int32_t z = tus->mtg_zijde;
        if (zijde) *zijde = z;
        if (z != 0 && z != 1) return 0;
        const int32_t d = std::max(tus->mtg_deel[z] - 1, 0);
        if (deel) *deel = d;
        return d < kip->aantal_delen[z] ? 1 : 0;
    });
}
