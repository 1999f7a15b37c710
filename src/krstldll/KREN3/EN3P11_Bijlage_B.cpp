/*
 * Computes the interaction factors k_yy, k_yz, k_zy and k_zz for members in combined compression
 * and bending. EN3_P11_Bijlage_B first reduces each moment line to an equivalent moment factor
 * with table B.3, then passes these to table B.1, or to table B.2 for members sensitive to
 * torsion. Within a table k_yz is derived from k_zz, so k_zz has to be computed first. No state is
 * kept; the results leave through optional output pointers.
 */
#include "EN3P11_Bijlage_B.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "StlTypen.h"
#include "kr_guard.h"

namespace {

constexpr int32_t PROF_I_VORMIG = 9;
constexpr int32_t PROF_O_VORMIG = 15;
constexpr int32_t PROF_BUIS_VORMIG = 11;
constexpr int32_t ONGESCHOORD = 1;
constexpr float kNul = 2.2e-16f;

// Chooses between the two columns of the tables; a class value other than 1 or 2 takes the elastic
// one.
bool Plastisch(int32_t klasse) { return klasse == DRSN_KLASSE_1 || klasse == DRSN_KLASSE_2; }

// NEd / (chi NRk / gamma_M1).
float Verhouding(float NEd, float NRk, float chi, float Gamma_M1) { return NEd / (chi * NRk / Gamma_M1); }

// A negative factor would lower the sum of an interaction check, so it is replaced by a very large
// one. Zero passes unchanged, which the k_zy = 0 rule of table B.1 needs.
float NietNegatief(float k) { return k < 0.0f ? 999.0f : k; }

}  // namespace

KR_CAPI int32_t EN3_P11_IsMomentenlijnLineair(float M_mid, float M_begin, float M_eind, float, float,
                                              float M_Grens) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        // Compares the midspan moment with the mean of the end moments. Ends of 10 and 20 with 15
        // at midspan deviate by 0 and count as linear for a positive M_Grens. The test is strict,
        // so a limit of 0 accepts no line.
        return std::fabs(M_mid - (M_begin + M_eind) / 2.0f) < M_Grens ? 1 : 0;
    });
}

KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_3(const char*, float, float M_veld_mid, float M_begin, float M_eind,
                                          float M_extr, float Pos_extr, float M_Grens, int32_t alleenPuntlast,
                                          int32_t aanpBel, int32_t eClassificatie, int32_t isCmLT) {
    return KrGuard(float{}, [&]() -> float {
        // This fixed value replaces the moment line only for C_my and C_mz; C_mLT is still worked
        // out from the moments.
        if (eClassificatie == ONGESCHOORD && !isCmLT) return 0.9f;
        const bool beginGroter = std::fabs(M_begin) > std::fabs(M_eind);
        const float deler = beginGroter ? M_begin : M_eind;
        // Dividing the smaller end moment by the larger keeps psi between -1 and 1: ends of -50
        // and 100 give -0.5. A larger end moment under 1e-5 gives psi = 0 instead of a division by
        // almost zero.
        const float psi = std::fabs(deler) < 1e-5f ? 0.0f : (beginGroter ? M_eind : M_begin) / deler;

        if (EN3_P11_IsMomentenlijnLineair(M_veld_mid, M_begin, M_eind, M_extr, Pos_extr, M_Grens)) {
            // A member without moments or applied load gets 1.0; without this branch psi = 0 would
            // give 0.6.
            if (std::fabs(M_begin) < kNul && std::fabs(M_veld_mid) < kNul && std::fabs(M_eind) < kNul && !aanpBel)
                return 1.0f;
            // Equal end moments give 1.0. With psi = -1 the formula yields 0.2 and the lower limit
            // of 0.4 governs.
            return std::max(0.6f + 0.4f * psi, 0.4f);
        }
        // Mh: the end moment of larger magnitude, the end one on a tie.
        const float Mh = std::fabs(M_begin) > std::fabs(M_eind) ? M_begin : M_eind;
        // An end moment governs here, so the midspan moment is expressed as a fraction of it. Ends
        // of -100 and 0 with 40 at midspan give as = -0.4 and psi = 0: 0.1 + 0.32 = 0.42 under a
        // distributed load, and 0.32, raised to 0.4, under point loads only.
        if (std::fabs(M_begin) > std::fabs(M_veld_mid) || std::fabs(M_eind) > std::fabs(M_veld_mid)) {
            const float as = std::fabs(Mh) < 1e-5f ? 0.0f : M_veld_mid / Mh;
            if (as >= 0.0f) return std::max(0.2f + 0.8f * as, 0.4f);
            if (psi >= 0.0f) return std::max(alleenPuntlast ? -0.8f * as : 0.1f - 0.8f * as, 0.4f);
            // Opposite end moments add a psi term. Ends of -100 and 50 with 40 at midspan give
            // 0.15 + 0.32 = 0.47, or 0.1 + 0.32 = 0.42 for point loads. At psi = 0 both forms join
            // those of the line above.
            return std::max(alleenPuntlast ? -0.2f * psi - 0.8f * as : 0.1f * (1.0f - psi) - 0.8f * as, 0.4f);
        }
        // Now the midspan moment is at least as large as both end moments, so the ratio is
        // inverted and stays within -1 and 1. Ends of -50 with 100 at midspan give ah = -0.5 and
        // 0.925, or 0.85 for point loads only.
        const float ah = std::fabs(M_veld_mid) < 1e-5f ? 0.0f : Mh / M_veld_mid;
        if (ah >= 0.0f || psi >= 0.0f) return alleenPuntlast ? 0.9f + 0.1f * ah : 0.95f + 0.05f * ah;
        // Reached only when ah and psi are both negative. The factor f runs from 1 at psi = 0 to
        // -1 at psi = -1, and at psi = -0.5 the end moments drop out.
        const float f = 1.0f + 2.0f * psi;
        return alleenPuntlast ? 0.9f + 0.1f * ah * f : 0.95f + 0.05f * ah * f;
    });
}

KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_1_k_yy(int32_t ePrfKlasse, float Gamma_M1, float N_Ed, float N_Rk,
                                               float chi_y, float lambda_y, float C_my) {
    return KrGuard(float{}, [&]() -> float {
        const float n = Verhouding(N_Ed, N_Rk, chi_y, Gamma_M1);
        // The slenderness term stops growing at lambda_y = 1. With C_my = 0.9, lambda_y = 0.7 and
        // n = 0.3 this gives 0.9 * (1 + 0.5 * 0.3) = 1.035; the elastic line below gives 0.9 * (1
        // + 0.42 * 0.3) = 1.013. N_Rk, chi_y and Gamma_M1 must not be zero.
        if (Plastisch(ePrfKlasse)) return C_my * (1.0f + std::min(lambda_y - 0.2f, 0.8f) * n);
        return C_my * (1.0f + std::min(0.6f * lambda_y, 0.6f) * n);
    });
}

KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_1_k_yz(int32_t ePrfKlasse, float k_zz) {
    return KrGuard(float{}, [&]() -> float {
        return Plastisch(ePrfKlasse) ? 0.6f * k_zz : k_zz;
    });
}

// Expects the k_yy of the same class and load, since only the reduction factor is applied here.
KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_1_k_zy(int32_t ePrfKlasse, float k_yy) {
    return KrGuard(float{}, [&]() -> float {
        return Plastisch(ePrfKlasse) ? 0.6f * k_yy : 0.8f * k_yy;
    });
}

KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_1_k_zz(int32_t ePrfKlasse, int32_t profielvorm, float Gamma_M1, float N_Ed,
                                               float N_Rk, float chi_z, float lambda_z, float C_mz) {
    return KrGuard(float{}, [&]() -> float {
        const float n = Verhouding(N_Ed, N_Rk, chi_z, Gamma_M1);
        // The elastic column does not distinguish section shapes, so profielvorm matters only
        // below this line.
        if (!Plastisch(ePrfKlasse)) return C_mz * (1.0f + std::min(0.6f * lambda_z, 0.6f) * n);
        const float buis = C_mz * (1.0f + std::min(lambda_z - 0.2f, 0.8f) * n);
        const float I = C_mz * (1.0f + std::min(2.0f * lambda_z - 0.6f, 1.4f) * n);
        if (profielvorm == PROF_O_VORMIG || profielvorm == PROF_BUIS_VORMIG) return buis;
        if (profielvorm == PROF_I_VORMIG) return I;
        return std::max(buis, I);
    });
}

KR_CAPI float EN3_P11_Bijlage_B_Tabel_B_2_k_zy(int32_t ePrfKlasse, float Gamma_M1, float N_Ed, float N_Rk,
                                               float chi_z, float lambda_z, float C_mLT) {
    return KrGuard(float{}, [&]() -> float {
        // The C_mLT from table B.3 is at least 0.4, so the bracket stays at 0.15 or more. Another
        // caller must keep C_mLT away from 0.25, where D becomes zero.
        const float D = (C_mLT - 0.25f) * chi_z * N_Rk / Gamma_M1;
        if (!Plastisch(ePrfKlasse)) return 1.0f - 0.05f * std::min(lambda_z, 1.0f) * N_Ed / D;
        // For stocky members 0.6 + lambda_z is an upper limit, 0.8 at lambda_z = 0.2. It reaches
        // 1.0 at 0.4, where the general formula takes over.
        if (lambda_z < 0.4f) return std::min(1.0f - 0.1f * lambda_z * N_Ed / D, 0.6f + lambda_z);
        return 1.0f - 0.1f * std::min(lambda_z, 1.0f) * N_Ed / D;
    });
}

KR_CAPI void EN3_P11_Bijlage_B_Tabel_B_1(int32_t ePrfKlasse, int32_t profielvorm, float Gamma_M1, float N_Ed,
                                         float N_Rk, int32_t buigingY, int32_t buigingZ, float chi_y, float chi_z,
                                         float lambda_y, float lambda_z, float C_my, float C_mz, float* k_yy,
                                         float* k_yz, float* k_zy, float* k_zz) {
    KrGuardVoid([&] {
        const float yy = EN3_P11_Bijlage_B_Tabel_B_1_k_yy(ePrfKlasse, Gamma_M1, N_Ed, N_Rk, chi_y, lambda_y, C_my);
        const float zz =
            EN3_P11_Bijlage_B_Tabel_B_1_k_zz(ePrfKlasse, profielvorm, Gamma_M1, N_Ed, N_Rk, chi_z, lambda_z, C_mz);
        // Derived from the unmodified k_yy before the exception below may set it to zero. That
        // exception needs N_Ed above 50 and bending about the y axis alone.
        float zy = EN3_P11_Bijlage_B_Tabel_B_1_k_zy(ePrfKlasse, yy);
        // The note's k_zy = 0 is for I, H and rectangular hollow sections: a circular one keeps its k_zy.
        if ((profielvorm == PROF_I_VORMIG || profielvorm == PROF_O_VORMIG) && N_Ed > 50.0f && buigingY && !buigingZ)
            zy = 0.0f;
        if (k_yy) *k_yy = yy;
        if (k_yz) *k_yz = EN3_P11_Bijlage_B_Tabel_B_1_k_yz(ePrfKlasse, zz);
        if (k_zy) *k_zy = zy;
        if (k_zz) *k_zz = zz;
    });
}

// Differs from table B.1 only in k_zy, which here depends on C_mLT and the z-axis buckling data
// instead of k_yy and has no exception that makes it zero.
KR_CAPI void EN3_P11_Bijlage_B_Tabel_B_2(int32_t ePrfKlasse, int32_t profielvorm, float Gamma_M1, float N_Ed,
                                         float N_Rk, float chi_y, float chi_z, float lambda_y, float lambda_z,
                                         float C_my, float C_mz, float C_mLT, float* k_yy, float* k_yz, float* k_zy,
                                         float* k_zz) {
    KrGuardVoid([&] {
        const float zz =
            EN3_P11_Bijlage_B_Tabel_B_1_k_zz(ePrfKlasse, profielvorm, Gamma_M1, N_Ed, N_Rk, chi_z, lambda_z, C_mz);
        if (k_yy) *k_yy = EN3_P11_Bijlage_B_Tabel_B_1_k_yy(ePrfKlasse, Gamma_M1, N_Ed, N_Rk, chi_y, lambda_y, C_my);
        if (k_yz) *k_yz = EN3_P11_Bijlage_B_Tabel_B_1_k_yz(ePrfKlasse, zz);
        if (k_zy) *k_zy = EN3_P11_Bijlage_B_Tabel_B_2_k_zy(ePrfKlasse, Gamma_M1, N_Ed, N_Rk, chi_z, lambda_z, C_mLT);
        if (k_zz) *k_zz = zz;
    });
}

KR_CAPI void EN3_P11_Bijlage_B(float M_d_y_max, float Pos_d_y_max, float M_d_z_max, float Pos_d_z_max, float,
                               float M_veld_mid_y, float M_begin_y, float M_eind_y, float M_d_y_kipst_mid,
                               float M_d_y_kipst_links, float M_d_y_kipst_rechts, float M_veld_z,
                               float M_d_z_kipst_links, float M_d_z_kipst_rechts, float qlast_y, float qlast_z,
                               float aanp_bel_y, float aanp_bel_z, int32_t eClassificatie_y, int32_t eClassificatie_z,
                               int32_t eIsTorsieGevoelig, int32_t ePrfKlasse, int32_t profielvorm, float N_Ed,
                               float N_Rk, float Gamma_M1, float lambda_rel_y, float lambda_rel_z, float chi_y,
                               float chi_z, float M_GrensY, float M_GrensZ, float* C_my, float* C_mz, float* C_mLT,
                               float* k_yy, float* k_yz, float* k_zy, float* k_zz) {
    KrGuardVoid([&] {
        // A distributed load of at most 0.01 in magnitude counts as absent, which selects the
        // point-load formulas of table B.3, also when there is no load whatsoever.
        const int32_t puntY = std::fabs(qlast_y) <= 0.01f, puntZ = std::fabs(qlast_z) <= 0.01f;
        const int32_t aanpY = std::fabs(aanp_bel_y) >= kNul, aanpZ = std::fabs(aanp_bel_z) >= kNul;
        const float cmy = EN3_P11_Bijlage_B_Tabel_B_3("Y", M_d_y_max, M_veld_mid_y, M_begin_y, M_eind_y, M_d_y_max,
                                                      Pos_d_y_max, M_GrensY, puntY, aanpY, eClassificatie_y, 0);
        // The z axis takes its end moments from the values at the lateral supports, whereas the y
        // axis above uses those of the member ends.
        const float cmz = EN3_P11_Bijlage_B_Tabel_B_3("Z", M_d_z_max, M_veld_z, M_d_z_kipst_links, M_d_z_kipst_rechts,
                                                      M_d_z_max, Pos_d_z_max, M_GrensZ, puntZ, aanpZ, eClassificatie_z, 0);
        // C_mLT stays 0 for a member that is not sensitive to torsion, as table B.1 does not use
        // it.
        float cmlt = 0.0f, yy = 0.0f, yz = 0.0f, zy = 0.0f, zz = 0.0f;
        if (eIsTorsieGevoelig) {
            // Uses the y moments between the lateral supports. The load flag is fixed at 1, so a
            // linear line of zero moments gives 0.6 and not 1.0, and the last argument bypasses
            // the fixed 0.9.
            cmlt = EN3_P11_Bijlage_B_Tabel_B_3("LT", M_d_y_kipst_links, M_d_y_kipst_mid, M_d_y_kipst_links,
                                               M_d_y_kipst_rechts, M_d_y_max, Pos_d_y_max, M_GrensY, puntY, 1,
                                               eClassificatie_y, 1);
            EN3_P11_Bijlage_B_Tabel_B_2(ePrfKlasse, profielvorm, Gamma_M1, N_Ed, N_Rk, chi_y, chi_z, lambda_rel_y,
                                        lambda_rel_z, cmy, cmz, cmlt, &yy, &yz, &zy, &zz);
        } else {
            const auto grootste = [](float a, float b, float c) {
                return std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
            };
            // Bending about an axis counts only if one of its three moments exceeds 5e4 in
            // magnitude, so small residual z moments do not block the k_zy = 0 rule.
            const int32_t buigingY = grootste(M_veld_mid_y, M_begin_y, M_eind_y) > 5e4f;
            const int32_t buigingZ = grootste(M_veld_z, M_d_z_kipst_links, M_d_z_kipst_rechts) > 5e4f;
            EN3_P11_Bijlage_B_Tabel_B_1(ePrfKlasse, profielvorm, Gamma_M1, N_Ed, N_Rk, buigingY, buigingZ, chi_y, chi_z,
                                        lambda_rel_y, lambda_rel_z, cmy, cmz, &yy, &yz, &zy, &zz);
        }
        if (C_my) *C_my = cmy;
        if (C_mz) *C_mz = cmz;
        if (C_mLT) *C_mLT = cmlt;
        // Applied to the k factors only, after the tables are finished. In table B.2 k_zy can turn
        // negative: with C_mLT = 0.4, lambda_z = 1 and N_Ed at twice chi_z N_Rk / Gamma_M1 it is 1
        // - 0.1 * 2 / 0.15 = -0.33 and is returned as 999.
        if (k_yy) *k_yy = NietNegatief(yy);
        if (k_yz) *k_yz = NietNegatief(yz);
        if (k_zy) *k_zy = NietNegatief(zy);
        if (k_zz) *k_zz = NietNegatief(zz);
    });
}
