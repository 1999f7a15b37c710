/*
 * Evaluates rules of EN 1993-1-8 chapter 5 on a connection record or on plain numbers. For beta,
 * EN3_P18_5_3 gathers the beam moments and a zero threshold from the record and passes them to the
 * Table 5.4 function in mode 1. The two boundary functions use the reciprocals of the stiffness
 * factors in EN3_P18_5_2_2, so a factor changed in one place must be changed in the other. Output
 * pointers are optional and tested before use, and results depend on the arguments alone.
 */
#include "EN3P18_5.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_631.h"
#include "StlCapaciteit.h"
#include "kr_guard.h"
#include "krutl.h"
#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

float Deel(float a, float b) { return KRUTL_fSafeDivide(a, b, 1e15f, 1e-15f); }

// The boundary from (0, 0) through (x, y); points 3 and 4 repeat point 2.
int16_t Grens(int16_t n, STR_GRENS_PUNT* punten, int16_t* aantal, float x, float y) {
    if (n < 4 || !punten) {
        if (aantal) *aantal = 0;
        return 0;
    }
    punten[0] = {0.0f, 0.0f};
    punten[1] = punten[2] = punten[3] = {x, y};
    if (aantal) *aantal = 4;
    return 4;
}

}  // namespace

KR_CAPI void EN3_P18_5_3_h3(const STR_VERBINDING* vrb, float* VwpEd, int32_t* geval) {
    KrGuardVoid([&] {
        if (VwpEd) *VwpEd = 0.0f;
        if (geval) *geval = 0;
        if (!vrb) return;
        const STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
        // V is the mean of the two column shears, added with its sign wherever a moment term is
        // formed.
        const float V = (u.Vksd[0] + u.Vksd[1]) / 2.0f;
        float Vwp = 0.0f;
        int32_t g = 1;
        const int32_t momentVast = KRVRB_BepAantalLiggersMomentVast(vrb);
        if (momentVast < 2) {
            // Without a moment term the larger column shear counts, the first one with its sign
            // reversed. Vksd of -30 and 20 gives 30; equal sizes take the first.
            Vwp = std::fabs(u.Vksd[1]) > std::fabs(u.Vksd[0]) ? u.Vksd[1] : -u.Vksd[0];
            // One beam fastened for moment loads the panel with its moment over the lever arm as well
            // (5.3(3) with M_b2,Ed = 0); the column shear alone left the panel unloaded.
            float Mz = 0.0f;
            for (int i = 0; i < 2; ++i) {
                const STR_PROFIEL_ALG& pa = vrb->inv.pa[i + 1];
                if (pa.Keuze == 1 && !KRVRB_IsDwarskrachtMethode(pa.Methode) && u.h[i] > 0.001f)
                    Mz += Deel(u.Msd[i], u.h[i]);
            }
            // With Msd 100, arm 0.4 and V 20 this gives 100 / 0.4 + 20 = 270. A sum of practically
            // zero keeps the shear chosen above.
            if (momentVast == 1 && std::fabs(Mz) > 1e-6f) Vwp = Mz + V;
        } else {
            const float z0 = u.h[0], z1 = u.h[1];
            // Arms less than 0.1 apart count as equal, so the moments are added before one
            // division by the smaller arm. Moments 100 and -60 with arms 0.40 and 0.45 give 40 /
            // 0.40 = 100, plus V.
            if (std::fabs(z1 - z0) < 0.1f || z0 < 0.001f || z1 < 0.001f) {
                Vwp = Deel(u.Msd[0] + u.Msd[1], std::min(z0, z1)) + V;
            } else {
                Vwp = Deel(u.Msd[0], z0) + Deel(u.Msd[1], z1) + V;
                g = 2;
                // A shallow beam with an opposite moment can mask the deeper one, so an arm more
                // than 25 % larger is also tried alone. With moments 100 and -90, arms 0.5 and 0.3
                // and V 0, the sum is 200 - 300 = -100; the first beam alone gives 200 and governs
                // as case 3.
                if (z0 > 1.25f * z1) {
                    const float alt = Deel(u.Msd[0], z0) + V;
                    if (std::fabs(alt) > std::fabs(Vwp)) {
                        Vwp = alt;
                        g = 3;
                    }
                } else if (z1 > 1.25f * z0) {
                    const float alt = Deel(u.Msd[1], z1) + V;
                    if (std::fabs(alt) > std::fabs(Vwp)) {
                        Vwp = alt;
                        g = 4;
                    }
                }
            }
        }
        if (VwpEd) *VwpEd = Vwp;
        if (geval) *geval = g;
    });
}

KR_CAPI float EN3_P18_5_3(STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(1.0f, [&] {
        if (!vrb) return 1.0f;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const bool beide = inv.pa[1].Keuze == 1 && inv.pa[2].Keuze == 1;
        if (beide && inv.sch[0].Keuze == 0 && inv.sch[1].Keuze == 0 && inv.opd.Keuze == 0) {
            float z[2];
            for (int i = 1; i <= 2; ++i) {
                // The depths compared include the h of each kon entry present, so two equal
                // profiles can still differ by more than 50. The status is a message; beta is
                // computed all the same.
                z[i - 1] = ProfAfm_H(vrb, i);
                if (inv.kon[0][i - 1].Keuze != 0) z[i - 1] += inv.kon[0][i - 1].h;
                if (inv.kon[1][i - 1].Keuze != 0) z[i - 1] += inv.kon[1][i - 1].h;
            }
            if (std::fabs(z[1] - z[0]) > 50.0f)
                KRVRB_SetStatus(vrb, 253, 1, 5, 0, 0, 0, 28, 3, 44322, 1e15f, -1e15f, 1e15f);
        }
        // With two beams the second moment changes sign, so the difference M[0] - M[1] measures
        // the unbalance. With one beam the other entry stays 0 and the sign has no influence on
        // beta.
        float M[2] = {0.0f, 0.0f};
        const STR_KRACHTEN_COMBINATIE& k = inv.kra_cur;
        if (beide) {
            M[0] = k.kra[1].fM[0];
            M[1] = -k.kra[2].fM[0];
        } else if (inv.pa[1].Keuze == 1) {
            M[0] = k.kra[1].fM[0];
        } else {
            M[1] = k.kra[2].fM[0];
        }
        float Mlim = 1e30f;
        for (int i = 1; i <= 2; ++i)
            for (int r = 0; r < 2; ++r) Mlim = std::min(Mlim, KRSTL_MGrensWaarde(inv.pg[i].w[r]));
        // The cap matters when the opposite beam carries the larger moment: M of 50 and -100 gives
        // side 2 a value of 1 + 2 = 3, returned as 2.
        return std::min(EN3_P18_5_3_h9_en_Tabel_5_4(inv.alg.VerbType, zijde, 1, M, Mlim), 2.0f);
    });
}

KR_CAPI float EN3_P18_5_3_h9_en_Tabel_5_4(int32_t eVerbType, int32_t zijde, int32_t mode, const float M[2],
                                          float Mlim) {
    return KrGuard(1.0f, [&] {
        if (!M || (zijde != 2 && zijde != 3)) return 1.0f;  // beta of a beam side only
        const int i = zijde - 2, j = 1 - i;
        const bool tweeZijdig = eVerbType == 3 || eVerbType == 5 || eVerbType == 6;
        const bool gelijk = Mlim > std::fabs(M[0] - M[1]);
        if (mode == 1) {
            // Each side relates the other moment to its own: M of 100 and 60 gives 0.4 for side 2
            // and 0.67 for side 3. An own moment near zero cannot be a divisor, so the threshold
            // then decides between 0 and 1.
            if (std::fabs(M[i]) > 1e-5f) return tweeZijdig ? std::fabs(1.0f - M[j] / M[i]) : 1.0f;
            return gelijk ? 0.0f : 1.0f;
        }
        if (!tweeZijdig) return 1.0f;
        // The order counts: two moments that both lie far below Mlim pass this test and the next,
        // and must give 0. With Mlim 5, moments 100 and 98 give 0, 100 and -97 give 2, and 100 and
        // 50 give 1.
        if (gelijk) return 0.0f;
        if (Mlim > std::fabs(-M[0] - M[1])) return 2.0f;
        const float r = M[0] / M[1];
        if (r > 0.0f) return 1.0f;
        if (r < 0.0f) return 2.0f;
        return 1.0f;
    });
}

KR_CAPI int32_t EN3_P18_5_2_2(int32_t RaamwerkClassificatie, float C_vd, float E_d, float I_bm, float l_b, float k_b,
                              float k_cln, int32_t isVoetplaat, float lambda_rel_0) {
    return KrGuard(STIJFHEIDSKLASS_FLEXIBEL, [&] {
        const bool geschoord = RaamwerkClassificatie == KNIKCLASSIFICATIE_GESCHOORD;
        if (isVoetplaat) {
            const float EIL = E_d * I_bm / l_b;
            if (geschoord) {
                // A stocky column makes the base plate rigid whatever C_vd is. Above 0.5 the
                // required factor grows with the slenderness, from 7 at 1.0 to about 48 at 3.93,
                // where it joins the constant branch. A base plate is not classed as pinned here.
                if (lambda_rel_0 <= 0.5f) return STIJFHEIDSKLASS_STIJF;
                if (lambda_rel_0 < 3.93f)
                    return C_vd >= 7.0f * (2.0f * lambda_rel_0 - 1.0f) * EIL ? STIJFHEIDSKLASS_STIJF
                                                                           : STIJFHEIDSKLASS_FLEXIBEL;
                return C_vd >= 48.0f * EIL ? STIJFHEIDSKLASS_STIJF : STIJFHEIDSKLASS_FLEXIBEL;
            }
            return C_vd >= 30.0f * EIL ? STIJFHEIDSKLASS_STIJF : STIJFHEIDSKLASS_FLEXIBEL;
        }
        const double EIL = static_cast<double>(E_d) * I_bm / l_b;
        // The pinned limit is tested first and includes equality. With EIL 1000, C_vd up to 500 is
        // pinned; rigid starts at 8000 in a braced frame and at 25000 in a sway frame.
        if (C_vd <= 0.5 * EIL) return STIJFHEIDSKLASS_SCHARNIEREND;
        if (geschoord) return C_vd >= 8.0 * EIL ? STIJFHEIDSKLASS_STIJF : STIJFHEIDSKLASS_FLEXIBEL;
        // In a sway frame stiffness alone is not enough: if k_b / k_cln is below 0.1 the joint
        // stays semi-rigid.
        return C_vd >= 25.0 * EIL && static_cast<double>(k_b) / k_cln >= 0.1 ? STIJFHEIDSKLASS_STIJF
                                                                          : STIJFHEIDSKLASS_FLEXIBEL;
    });
}

KR_CAPI int16_t EN3_P18_5_2_2_5_h1_Fig_5_4_Grenzen(int32_t RaamwerkClassificatie, int16_t n, STR_GRENS_PUNT* punten,
                                                   int16_t* aantal) {
    return KrGuard(static_cast<int16_t>(0), [&] {
        // The x values are 1/8 and 1/25, the rotation ratio at which the rigid stiffness line
        // reaches the full moment ratio 1.
        return Grens(n, punten, aantal, RaamwerkClassificatie == KNIKCLASSIFICATIE_GESCHOORD ? 0.125f : 0.04f, 1.0f);
    });
}

KR_CAPI int16_t EN3_P18_5_2_2_5_h2_Grenzen(int32_t RaamwerkClassificatie, float lambda0_rel, int16_t n,
                                           STR_GRENS_PUNT* punten, int16_t* aantal) {
    return KrGuard(static_cast<int16_t>(0), [&] {
        if (RaamwerkClassificatie != KNIKCLASSIFICATIE_GESCHOORD) return Grens(n, punten, aantal, 1.0f / 30.0f, 1.0f);
        // The point (1, 0) lays the boundary along the x axis, as no stiffness is demanded here.
        // This branch also keeps the divisor of the next one above zero, since 2 * 0.5 - 1 = 0.
        if (lambda0_rel <= 0.5f) return Grens(n, punten, aantal, 1.0f, 0.0f);
        if (lambda0_rel < 3.93f) return Grens(n, punten, aantal, 1.0f / (7.0f * (2.0f * lambda0_rel - 1.0f)), 1.0f);
        return Grens(n, punten, aantal, 1.0f / 48.0f, 1.0f);
    });
}

KR_CAPI float EN3_P18_5_2_2_5_h2_Lambda0Rel(int32_t klasse, float A, float Aeff, float I, float Ieff, float E,
                                            float fy, float sigma_plooi, float L) {
    return KrGuard(0.0f, [&] {
        // The effective section counts outside classes 1 to 3, and then when Aeff is more than 0.1
        // % below A. Otherwise Ncr is based on the gross I.
        const bool effectief = (klasse < 1 || klasse > 3) && 0.999f * A > Aeff;
        const float Ncr = EN3_P11_6_3_1_2_h1_Ncr(E, effectief ? Ieff : I, L);
        return EN3_P11_6_3_1_3_h1_LambdaRel(klasse, A, fy, Aeff, sigma_plooi, Ncr);
    });
}

KR_CAPI int32_t EN3_P18_5_2_3(int32_t eVerbType, float Mvud_verb, float Mvud_kolom, float Mvud_ligger) {
    return KrGuard(MOMENTKLASS_PARTIEEL, [&] {
        float Mref;
        if (eVerbType == 1 || eVerbType == 3)
            Mref = Mvud_ligger;
        else if (eVerbType == 2 || eVerbType == 5)
            Mref = std::min(Mvud_kolom, Mvud_ligger);
        else
            Mref = std::min(Mvud_ligger, 2.0f * Mvud_kolom);
        // Equality falls to the outer classes. For type 4 with beam 200 and column 80, Mref is
        // min(200, 160) = 160: up to 40 is pinned, from 160 full strength, and between them
        // partial.
        if (0.25f * Mref >= Mvud_verb) return MOMENTKLASS_SCHARNIEREND;
        if (Mref > Mvud_verb) return MOMENTKLASS_PARTIEEL;
        return MOMENTKLASS_VOL;
    });
}

KR_CAPI void EN3_P18_5_1_5_frm_5_1a(float d0, float* fExcMin, float* fExcMax) {
    KrGuardVoid([&] {
        // The range is not symmetric: d0 of 200 allows -110 to 50.
        if (fExcMin) *fExcMin = -0.55f * d0;
        if (fExcMax) *fExcMax = 0.25f * d0;
    });
}

KR_CAPI void EN3_P18_5_1_5_frm_5_1b(float h0, float* fExcMin, float* fExcMax) {
    KrGuardVoid([&] {
        if (fExcMin) *fExcMin = -0.55f * h0;
        if (fExcMax) *fExcMax = 0.25f * h0;
    });
}
