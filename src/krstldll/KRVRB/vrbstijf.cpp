/*
 * Turns the results of the moment calculation into a joint stiffness for beam side 2 or 3,
 * treating the parts of the joint as springs in series. KRVRB_BepStijfheid clears rst[s] and picks
 * the method; EN3_P18_6_3_1 then asks EN3_P18_6_3_2 for the coefficients, which reduces the bolt
 * rows to one spring through EN3_P18_6_3_3_1. The classification, the stiffness at a given moment
 * and the relative curve read rst[s] afterwards, so they need that step first. Everything depends
 * on rsm[s], above all M_vud, and the bolted joints also on the row data in pTusRes.
 */
#include "vrbstijf.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "EN3P11_62.h"
#include "EN3P11_631.h"
#include "EN3P18_5.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_win32.h"
#include "bpbtr.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbkolomlijf.h"
#include "vrbmom.h"
#include "vrbmomhulp.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbtoets.h"
#include "vrbutil.h"
#include "vrbverst.h"


namespace {

// Lower bound for a coefficient, so that its reciprocal stays finite: a component of 0 counts as
// 1e6 in a sum of 1/k instead of dividing by zero.
constexpr float K_VLOER = 1e-6f;
constexpr int32_t VRB_STIJF_KOPPLATEN_BEIDE = 25;  // component code: both end plates of a splice in bending
// Divisors of the moment resistance for the three levels. The order matters: index 0 is the full
// resistance, and index 2 is 2/3 of it, where mu is 1, so C_vd[2] is the initial stiffness that
// other functions rely on.
constexpr float VERH[3] = {1.0f, 1.2f, 1.5f};

// Guards the index s = a - 2, which must be 0 or 1 in the per-side arrays; a null joint is refused
// as well.
bool Zijde(const STR_VERBINDING* vrb, int32_t a) { return vrb && (a == 2 || a == 3); }

// Either of the two reinforcements at this flange is enough; the caller then treats the column web
// there as infinitely stiff.
bool Verstijfd(STR_VERBINDING* vrb, int32_t zijde, int32_t flens) {
    return KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_KOLOMSCHOT, zijde, flens, 0) == 1 ||
           KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_AFDEKPLAAT, zijde, flens, 0) == 1;
}

// The smallest effective length of a row in one plate, alone or as part of a group (0 when none).
float KleinsteLengte(const STR_BOUTRIJGEGEVENS& R) {
    // A length of 0 means that the pattern gives none and must not win the minimum: 0, 220 and 180
    // yield 180.
    const float l[8] = {R.l_eff_cp, R.l_eff_nc, R.l_eff_in_grp_cp, R.l_eff_in_grp_nc,
                        R.l_eff_in_grp_cp_semi_eind[0], R.l_eff_in_grp_cp_semi_eind[1],
                        R.l_eff_in_grp_nc_semi_eind[0], R.l_eff_in_grp_nc_semi_eind[1]};
    float k = 0.0f;
    for (float x : l)
        if (x > 0.0f && (k == 0.0f || x < k)) k = x;
    return k;
}

// k5 of one end-plate row, Table 6.11: 0.9 l_eff t_p^3 / m^3.
float K5Rij(const STR_BOUTRIJGEGEVENS& R, float tp) {
    // The lower bound on m avoids a division by zero. For example, a length of 200, a thickness of
    // 15 and m = 40 give 0.9 * 200 * 3375 / 64000 = 9.49. Without any effective length the result
    // is 0.
    const float m = std::max(R.m1, 0.001f);
    return 0.9f * KleinsteLengte(R) * tp * tp * tp / (m * m * m);
}

}  // namespace

// An unknown method yields the exponent 0, with which the power in EN3_P18_6_3_1_h6 becomes 1.
KR_CAPI float EN3_P18_6_3_1_h6_Tabel_6_8(int32_t eMethode) {
    return KrGuard(0.0f, [&] {
        switch (eMethode) {
            case 1: case 2: case 3: return 2.7f;
            case 4: return 3.1f;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); return 0.0f;
        }
    });
}

// The branches join without a jump, because 1.5 * 2/3 = 1 to any power is 1. With psi = 2.7 the
// factor is 1.25^2.7 = 1.83 at 1/1.2 of the resistance and 1.5^2.7 = 2.99 at the full resistance.
// A result of 0 means that no stiffness is defined, so callers test for it before dividing.
KR_CAPI float EN3_P18_6_3_1_h6(int32_t eMethode, float M_j_Ed, float M_j_Rd) {
    return KrGuard(0.0f, [&] {
        if (M_j_Ed <= 0.6666667f * M_j_Rd) return 1.0f;
        if (M_j_Ed <= M_j_Rd)
            return static_cast<float>(std::pow(1.5 * M_j_Ed / M_j_Rd, EN3_P18_6_3_1_h6_Tabel_6_8(eMethode)));
        return 0.0f;
    });
}

// Rows with keff 2 at h = 400 and keff 1 at h = 300 give 410000 / 1100 = 372.7, so the stiffer row
// pulls the lever arm towards itself.
KR_CAPI float EN3_P18_6_3_3_1_h3(STR_VERBINDING* vrb, int32_t zijde, const float* keff) {
    return KrGuard(0.001f, [&]() -> float {
        if (!Zijde(vrb, zijde) || !keff) return 0.001f;
        const int s = zijde - 2;
        const int n = std::clamp<int>(vrb->inv.btp[0][s].NRij, 0, 10);
        double a = 0.0, b = 0.0;
        for (int r = 0; r < n; ++r) {
            if (!KRVRB_IsBoutrijActief(vrb, zijde, r + 1)) continue;
            const double h = vrb->rsm[s].h[r];
            a += keff[r] * h * h;
            b += keff[r] * h;
        }
        // Both sums have the same lower bound, so without active rows the quotient is 1 and the
        // caller can still divide by it.
        return static_cast<float>(std::max(a, 0.001) / std::max(b, 0.001));
    });
}

KR_CAPI void EN3_P18_6_3_3_1(STR_VERBINDING* vrb, int32_t zijde, const float* k3, const float* k4, const float* k5,
                             const float* k10, float* keff, float* z_eq, float* k_eq) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde) || !k3 || !k4 || !k5 || !k10 || !keff) return;
        const int s = zijde - 2;
        const int n = std::clamp<int>(vrb->inv.btp[0][s].NRij, 0, 10);
        double som = 0.0;
        for (int r = 0; r < n; ++r) {
            // Inactive rows are set to 0 before they are skipped. Entries from n on are not
            // written, so the caller has to initialise them.
            keff[r] = 0.0f;
            if (!KRVRB_IsBoutrijActief(vrb, zijde, r + 1)) continue;
            // The four springs of a row act in series, so the weakest dominates: 8, 10, 5 and 10
            // give 1 / 0.525 = 1.90. An infinite component of 1e15 adds practically nothing, and a
            // coefficient of 0 makes the reciprocal infinite and keff 0.
            keff[r] = static_cast<float>(1.0 / (1.0 / k3[r] + 1.0 / k4[r] + 1.0 / k5[r] + 1.0 / k10[r]));
            som += keff[r] * vrb->rsm[s].h[r];
        }
        const float z = EN3_P18_6_3_3_1_h3(vrb, zijde, keff);
        if (z_eq) *z_eq = z;
        // Dividing by the common lever arm keeps the moment effect of the rows: 2 at 400 and 1 at
        // 300 give 1100 / 372.7 = 2.95, slightly less than the plain sum of 3.
        if (k_eq) *k_eq = static_cast<float>(som / z);
    });
}

// The array k must have 22 entries and be filled beforehand: indices that are not assigned here
// keep the caller's value, and the lower bound at the end runs over all of them.
KR_CAPI void EN3_P18_6_3_2(STR_VERBINDING* vrb, int32_t zijde, float* k, float* z, float* k_eq) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde) || !k) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_RES_MOMENT& rsm = vrb->rsm[s];
        const int32_t type = inv.alg.VerbType;
        const int32_t methode = inv.pa[zijde - 1].Methode;
        int32_t trek = 0, druk = 0;
        KRVRB_BepTrekEnDrukZijde(inv.pa[zijde - 1].eMomentRichting, &trek, &druk);
        const bool trekVerst = Verstijfd(vrb, zijde, trek), drukVerst = Verstijfd(vrb, zijde, druk);
        const STR_PROFIEL_GEG& pc = inv.pg[0];
        // Clear depth of the column web between the root fillets, for example 300 - 2 * (19 + 27)
        // = 208. It divides k2 and k3, hence the lower bound.
        const float dc = std::max(pc.h - 2.0f * (pc.tf + pc.r), 0.001f);
        float zz = 0.001f, keq = 0.0f;
        // A welded joint has no bolts or end plate, so these components are infinitely stiff. One
        // tension spring is left, the column web, which drops out too when it is stiffened or when
        // the joint is a beam splice.
        if (methode == 2) {
            k[4] = k[5] = k[10] = VRB_GEEN_LIMIET;
            k[3] = (trekVerst || type == 3) ? VRB_GEEN_LIMIET
                                            : 0.7f * rsm.FtdLijfDP.bef * (pc.tw + EN3_P18_6_2_6_3_h8(vrb, zijde)) / dc;
            // The tension side goes to the caller as k_eq in both branches, so the caller must not
            // add k[3] to its sum again.
            keq = k[3];
            zz = std::fabs(rsm.PlaatsDrukPuntBoven - rsm.PlaatsDrukPuntOnder);
        } else {
            STR_VERBINDING_TUSRES* t = vrb->pTusRes.get();
            float k3[10], k4[10], k5[10], k10[10], keff[10] = {};
            // Rows that the loop skips stay infinitely stiff instead of holding undefined values.
            for (int r = 0; r < 10; ++r) k3[r] = k4[r] = k5[r] = k10[r] = VRB_GEEN_LIMIET;
            double s3 = 0, s4 = 0, s5 = 0, s10 = 0;
            const int n = std::clamp<int>(inv.btp[0][s].NRij, 0, 10);
            const float tfc = ProfAfm_tf(vrb, 0);
            const float dt = EN3_P18_6_2_6_3_h8(vrb, zijde);
            const STR_BOUT_GEGEVENS& btg = inv.btg[0][s];
            for (int r = 0; t && r < n; ++r) {
                if (!KRVRB_IsBoutrijActief(vrb, zijde, r + 1)) continue;
                const double h = rsm.h[r];
                // The second index selects the plate: 0 is the column flange and 1 the end plate.
                const STR_BOUTRIJGEGEVENS& kf = t->brg[r][0][0][s];
                const STR_BOUTRIJGEGEVENS& kp = t->brg[r][1][0][s];
                // A beam splice has no column, so its flange and web add no flexibility.
                if (type == 3) {
                    k4[r] = VRB_GEEN_LIMIET;
                    k3[r] = VRB_GEEN_LIMIET;
                } else {
                    // EN 1993-1-8 Table 6.11 k3, k4: the smallest l_eff of the row in the column flange, alone or in a group.
                    const float lc = KleinsteLengte(kf);
                    const float m = std::max(kf.m1, 0.001f);
                    k4[r] = 0.9f * lc * tfc * tfc * tfc / (m * m * m);
                    k3[r] = 0.7f * lc * (pc.tw + dt) / dc;
                }
                // EN 1993-1-8 Table 6.11 k5: the smallest l_eff of the row in the end plate, alone or in a group.
                k5[r] = K5Rij(kp, inv.plt[s].t);
                // A beam splice bends both end plates (Table 6.10): their k5 in series.
                if (type == 3 && r < inv.btp[0][1 - s].NRij) {
                    const float k5b = K5Rij(t->brg[r][1][0][1 - s], inv.plt[1 - s].t);
                    k5[r] = k5[r] > 0.0f && k5b > 0.0f ? 1.0f / (1.0f / k5[r] + 1.0f / k5b) : 0.0f;
                }
                switch (methode) {
                    case 1: case 3: {
                        float Lb = 0.0f;
                        // Type 1 takes the bolt length as entered; for the other types it follows
                        // from the clamped thickness plus half the head and half the nut.
                        if (type == 1) Lb = inv.btp[0][s].Lengte;
                        // The whole bolt through both end plates of a splice: the joint's own
                        // stiffness, not that of one half of it.
                        else if (type == 3) Lb = (btg.TKop + btg.TMoer) / 2 + inv.plt[0].t + inv.plt[1].t;
                        else {
                            // With a head of 13, a flange of 19, a plate of 15 and a nut of 16
                            // this is 6.5 + 19 + 15 + 8 = 48.5. A backing plate at this row
                            // lengthens the bolt and so lowers its stiffness.
                            Lb = btg.TKop / 2 + tfc + inv.plt[s].t + btg.TMoer / 2;
                            if (KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_ONDERLEGPLAAT, zijde, 0, r + 1) == 1)
                                Lb += inv.olp[s].t;
                        }
                        // A bolt without length is infinitely stiff rather than a division by zero.
                        k10[r] = Lb > 0.001f ? 1.6f * btg.A_b_s / Lb : VRB_GEEN_LIMIET;
                        break;
                    }
                    default:
                        TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
                        k10[r] = 0.0f;
                        break;
                }
                s3 += k3[r] * h;
                s4 += k4[r] * h;
                s5 += k5[r] * h;
                s10 += k10[r] * h;
            }
            // The stiffness of the joint follows from keq, which combines the springs per row
            // first. The sums s3 to s10 only yield one representative value per component over all
            // rows, from which EN3_P18_6_3_1 derives the shares.
            EN3_P18_6_3_3_1(vrb, zijde, k3, k4, k5, k10, keff, &zz, &keq);
            k[3] = static_cast<float>(s3 / zz);
            k[4] = static_cast<float>(s4 / zz);
            k[5] = static_cast<float>(s5 / zz);
            k[10] = static_cast<float>(s10 / zz);
        }
        // k1: the web panel in shear.
        k[1] = VRB_GEEN_LIMIET;
        // Without active shear, or in a splice, k1 stays infinite. It is computed after the rows
        // because it needs the final lever arm zz.
        if (inv.alg.AfschuivingAktief != 0 && type != 3) {
            // The moment of side 3 changes sign, so that both beam moments are given to the beta
            // calculation in one sense of rotation.
            const float M[2] = {inv.kra_cur.kra[1].fM[0], -inv.kra_cur.kra[2].fM[0]};
            const float Mlim = std::min(KRSTL_MGrensWaarde(inv.pg[1].w[0]), KRSTL_MGrensWaarde(inv.pg[2].w[0]));
            const float beta = std::min(EN3_P18_5_3_h9_en_Tabel_5_4(type, zijde, 1, M, Mlim), 2.0f);
            const float Avc = Vrb_Afschuifoppervlak(vrb, 0) + EN3_P18_6_2_6_1_h6(vrb, zijde, 0) * inv.opd.b;
            // When beta is practically 0 the web panel is not sheared and k1 remains infinite.
            // Otherwise, for example, an area of 4743 with beta 1 and a lever arm of 372.7 gives
            // 0.38 * 4743 / 372.7 = 4.84.
            if (std::fabs(beta) > 1e-4f && zz > 0.0f) k[1] = 0.38f * Avc / (beta * zz);
        }
        k[2] = (drukVerst || type == 3)
                   ? VRB_GEEN_LIMIET
                   : 0.7f * rsm.FddLijfDP.bef * (pc.tw + EN3_P18_6_2_6_2_h6(vrb, zijde, druk)) / dc;
        const float k4m = methode == 4 ? 0.0f : VRB_GEEN_LIMIET;
        k[6] = k[11] = k[12] = k[17] = k[18] = k4m;
        // This has to come after the last assignment, because callers take reciprocals of these
        // values without testing for 0.
        for (int i = 0; i < 22; ++i) k[i] = std::max(k[i], K_VLOER);
        if (z) *z = zz;
        if (k_eq) *k_eq = std::max(keq, 1e-4f);
    });
}

void Vrb_StijfheidNormaalkrachtToets(STR_VERBINDING* vrb, int32_t zijde) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const float NEd = inv.kra_cur.kra[zijde - 1].fN;
    const STR_PROFIEL_GEG& pb = inv.pg[zijde - 1];
    const float fy = KRSTL_Bep_fyd_afh_van_t(inv.mg[zijde - 1].fyd_kwaliteit, KRSTL_ProfAfm_Tmtg_VRB(&pb, 0), 0);
    const float Npl = EN3_P11_6_2_4_DrukCapDrsn123(pb.a, fy, inv.mg[zijde - 1].Gamma_M0);
    // The force is compared by its absolute value, so tension and compression count alike; with a
    // resistance of 2000 the limit is 100. Priority 1 lies below the blocking bound of 10, so the
    // calculation continues.
    if (std::fabs(NEd) > 0.05f * Npl)
        KRVRB_SetStatus(vrb, 254, 10, zijde, 0, 0, 0, 32, 1, FRM_6_3_N_GRENS, std::fabs(NEd), -1e15f, 0.05f * Npl);
}

KR_CAPI void EN3_P18_6_3_1(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_RES_STIJFHEID& rst = vrb->rst[s];
        // The stored resistance is used for the rotations; the copy with a lower bound serves the
        // moment ratios, where a 0 would be divided by.
        const float Mstored = vrb->rsm[s].M_vud;
        const float MjRd = std::max(Mstored, 0.01f);
        const int32_t methode = inv.pa[zijde - 1].Methode;
        Vrb_StijfheidNormaalkrachtToets(vrb, zijde);
        float k[22];
        for (float& x : k) x = VRB_GEEN_LIMIET;
        float z = 0.001f, keq = 0.0f;
        EN3_P18_6_3_2(vrb, zijde, k, &z, &keq);
        // k3, k4, k5 and k10 are absent because keq already contains them; adding them would count
        // the tension side twice.
        double S = 1.0 / k[1] + 1.0 / k[2] + 1.0 / keq + 1.0 / k[6] + 1.0 / k[11] + 1.0 / k[12];
        // False when practically every component is infinitely stiff. C_vd then stays at the mark
        // for infinite instead of following from a division by almost 0.
        const bool ok = S > 1e-10;
        S = std::max(S, 1e-10);
        const double E = inv.alg.EStaal;
        for (int i = 0; i < 3; ++i) {
            rst.Verh[i] = VERH[i];
            const float mu = EN3_P18_6_3_1_h6(methode, MjRd / VERH[i], MjRd);
            double C = VRB_GEEN_LIMIET;
            // With E = 210000, z = 400 and S = 0.5, the level with mu = 1 gives 6.72e10, and the
            // full resistance with mu = 2.99 gives 2.25e10. The stiffness thus rises from index 0
            // to index 2.
            if (ok && mu > 0.0f) C = std::min(E * z * z / (mu * S), 1e15);
            rst.C_vd[i] = static_cast<float>(C);
            rst.Phi[i] = rst.C_vd[i] > 0.01f ? Mstored / VERH[i] / rst.C_vd[i] : 0.0f;
        }
        STR_RES_STIJFHEID_RIJ& rij = rst.Rij[0];
        double Sp = 0.0;
        // This sum is separate from S: it runs over the individual components, so that the
        // percentages below add up to 100.
        for (int i = 1; i <= 21; ++i) Sp += 1.0 / std::max(k[i], 1e-4f);
        const float muRd = EN3_P18_6_3_1_h6(methode, MjRd, MjRd);
        float grootste = -1.0f;
        for (int i = 1; i <= 21; ++i) {
            const float kk = std::max(k[i], 1e-4f);
            rij.K[i] = kk;
            rij.Perc[i] = static_cast<float>(1.0 / kk / Sp * 100.0);
            rij.MU[i] = muRd;
            rij.F[i] = rij.F_id[i] = rij.F_verh[i] = 0.0f;
            // The most flexible component has the largest share: coefficients of 5, 10 and 10 give
            // 50, 25 and 25 percent. With equal shares the lowest number is kept, because the
            // comparison is strict.
            if (rij.Perc[i] > grootste) {
                grootste = rij.Perc[i];
                rst.MaatgKrit[0] = i;
            }
        }
        const bool gelast = methode == 2;
        // Components that do not occur are not written and keep the 0 that KRVRB_BepStijfheid put
        // there by clearing rst[s].
        for (int i : {1, 2, 3}) rij.iBzwCrit[i] = i;
        if (inv.alg.VerbType == 3) rij.iBzwCrit[4] = 0;
        else if (!gelast) rij.iBzwCrit[4] = 4;
        if (!gelast) {
            // A splice's k5 holds both end plates: its own name.
            rij.iBzwCrit[5] = inv.alg.VerbType == 3 ? VRB_STIJF_KOPPLATEN_BEIDE : 5;
            rij.iBzwCrit[10] = 10;
        }
        rij.h = z;
        rst.k_eq = keq;
        rst.StijfhRij[0] = -1;
        rst.MaatgStijfhRij = 1;
    });
}

KR_CAPI void KRVRB_BepStijfheid(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        const int s = zijde - 2;
        // Cleared before the resistance is tested, so a side without resistance keeps zeros, which
        // the later functions recognise as no stiffness. It also erases Phi_Vud, so SP2_A_3_8 has
        // to run after this step.
        std::memset(static_cast<void*>(&vrb->rst[s]), 0, sizeof vrb->rst[s]);
        if (vrb->rsm[s].M_vud < 0.001f) return;
        switch (vrb->inv.pa[zijde - 1].Methode) {
            case 1: case 2: EN3_P18_6_3_1(vrb, zijde); break;
            case 3: EN3_P18_6_3_4(vrb, zijde); break;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
        }
    });
}

// Limits 300, 250, 200 with values 10, 18, 30 give 18 + 12 * (-25 / -50) = 24 at x = -225. Above
// the first limit the first value is returned, at or below the last limit the last one. With n
// below 1 the outputs are left untouched.
KR_CAPI void KRVRB_BepInterpolatieStijfheid(int16_t n, const float* grenzen, const float* waarden, float x,
                                            float* waarde, int32_t* vlag) {
    KrGuardVoid([&] {
        if (n < 1 || !grenzen || !waarden) return;
        const float ax = std::fabs(x);
        float w = waarden[n - 1];
        int32_t f = 1;
        if (ax > grenzen[0]) {
            w = waarden[0];
            f = 0;
        } else {
            for (int i = 1; i < n; ++i) {
                if (grenzen[i] < ax) {
                    const float d = grenzen[i] - grenzen[i - 1];
                    // Nearly coinciding limits would make the quotient meaningless, so the value
                    // of the upper limit is taken.
                    w = std::fabs(d) < 1e-15f ? waarden[i - 1]
                                              : waarden[i - 1] + (waarden[i] - waarden[i - 1]) * (ax - grenzen[i - 1]) / d;
                    break;
                }
            }
        }
        if (waarde) *waarde = w;
        if (vlag) *vlag = f;
    });
}

bool KRVRB_BepStijfheidBijMoment(const STR_VERBINDING* vrb, int32_t zijde, float M, float* S) {
    if (S) *S = 0.0f;
    if (!Zijde(vrb, zijde)) return false;
    const STR_RES_STIJFHEID& rst = vrb->rst[zijde - 2];
    const float MjRd = vrb->rsm[zijde - 2].M_vud;
    // Written as negated comparisons so that a NaN is refused too.
    if (!(MjRd >= 0.001f) || !(rst.C_vd[2] > 0.0f)) return false;
    const float mu = EN3_P18_6_3_1_h6(vrb->inv.pa[zijde - 1].Methode, std::fabs(M), MjRd);
    if (!(mu > 0.0f)) {
        if (S) *S = rst.C_vd[0];
        return false;
    }
    // C_vd[2] belongs to mu = 1, so dividing by mu gives the value at the moment itself: at 0.9 of
    // the resistance mu is 1.35^2.7 = 2.25, and 6.72e10 becomes 2.99e10.
    if (S) *S = static_cast<float>(std::min(static_cast<double>(rst.C_vd[2]) / mu, 1e15));
    return true;
}

KR_CAPI void KRVRB_BepStijfheidsClassificatie(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_RES_STIJFHEID& rst = vrb->rst[s];
        const STR_RES_MOMENT& rsm = vrb->rsm[s];
        if (rsm.M_vud < 0.001f || rst.C_vd[0] < 0.001f) return;
        const float E = inv.mg[zijde - 1].e_modulus;
        const float I = inv.pg[zijde - 1].i[0];
        const float L = inv.pa[zijde - 1].L;
        // Averages I / L over the listed members that take part and have a length; `leeg` replaces
        // the average when none qualifies, which avoids a division by 0.
        auto Gemiddeld = [&](std::initializer_list<int> leden, float leeg) {
            double som = 0.0;
            int n = 0;
            for (int m : leden)
                if (inv.pa[m - 1].Keuze == 1 && inv.pa[m - 1].L > 0.001f) {
                    // Members 1 and 4 both map to profile 0, while members 2 and 3 use profiles 1
                    // and 2.
                    som += inv.pg[std::min(m - 1, 3) == 3 ? 0 : m - 1].i[0] / inv.pa[m - 1].L;
                    ++n;
                }
            return n ? static_cast<float>(som / n) : leeg;
        };
        const float Kb = Gemiddeld({2, 3}, 1e13f);
        const int32_t type = inv.alg.VerbType;
        // Types 1 and 3 use the beam value for the column as well, which makes the ratio of the
        // two equal to 1.
        const float Kc = (type == 1 || type == 3) ? Kb : Gemiddeld({1, 4}, 1e15f);
        const STR_DOORSN_STAALSTAAF* dg = inv.ig.DG.get();
        const float sigmaPlooi = dg && inv.ig.nDrsn > 0 ? dg[0].fMG_sigma_plooi : 0.0f;
        const STR_PROFIEL_GEG& pb = inv.pg[zijde - 1];
        const float Ncr = EN3_P11_6_3_1_2_h1_Ncr(E, I, L);
        const float l0 = EN3_P11_6_3_1_3_h1_LambdaRel(pb.default_klasse, pb.a, inv.mg[zijde - 1].fyd_kwaliteit,
                                                      inv.pg4[zijde - 1].a, sigmaPlooi, Ncr);
        rst.StijfhKlassifikatie = EN3_P18_5_2_2(inv.alg.KlassKonstr, rst.C_vd[2], E, I, L, Kb, Kc, type == 1, l0);
        rst.Art_StijfhKlassifikatie = ART_STIJFHEIDSKLASSIFICATIE;
        rst.FiguurNummer = 44599 + inv.alg.KlassKonstr;
        if (inv.alg.AutomatischeKoppelingStijfheden != 1) return;
        const float kf = inv.pa[zijde - 1].MechStijfheid;
        // Three cases: at or below -0.01 the model stiffness is unknown and nothing is checked, up
        // to 0.01 it is a hinge and only message 290 is stored, and above that it is compared with
        // the calculated stiffness.
        if (kf <= -0.01f) {
            OutputDebugStringA("pVRB->inv.pa[ipZijde].MechStijfheid onbekend\n");
        } else if (kf <= 0.01f) {
            OutputDebugStringA("pVRB->inv.pa[ipZijde].MechStijfheid = 0, dus ECHT SCHARNIER\n");
            KRVRB_SetStatus(vrb, 290, 0, 0, 0, 0, 0, 0, 1, 0, 0.0f, VRB_STATUS_GEEN_MIN, VRB_STATUS_GEEN_MAX);
        } else {
            // S_j at the design moment by formula 6.27, not a line between the three levels.
            float S = 0.0f;
            // The return value is not needed: above the resistance S receives the stiffness at the
            // full resistance, and the check continues with that.
            KRVRB_BepStijfheidBijMoment(vrb, zijde, inv.kra_cur.kra[zijde - 1].fM[0], &S);
            if (S > 9.99e14f) S = 1e15f;
            double onder = -1e15, boven = 1e15;
            int32_t frm = 0;
            KRVRB_SGboek_MomentVerb(rst.StijfhKlassifikatie, inv.alg.KlassKonstr, E, I, L, kf, &onder, &boven, &frm);
            KRVRB_SetStatus(vrb, 282, zijde, zijde, 0, 0, 0, 37, 5, frm, S, static_cast<float>(onder),
                            static_cast<float>(boven));
        }
    });
}

KR_CAPI void SP2_A_3_8(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        const int s = zijde - 2;
        STR_VERBINDING_TUSRES* t = vrb->pTusRes.get();
        int32_t& cap = vrb->ucr.Rotatie_Kapaciteit[s];
        const int32_t K = vrb->rsm[s].MaatgKrit;
        // These criteria settle the result at once; 1 to 8 depend on the failure modes of the bolt
        // rows, and any other value gives 0.
        if (K == 12 || K == 13 || K == 15) {
            cap = 1;
            return;
        }
        if (K < 1 || K > 8 || !t) {
            cap = 0;
            return;
        }
        const int n = std::clamp<int>(vrb->inv.btp[0][s].NRij, 0, 10);
        const int32_t type = vrb->inv.alg.VerbType;
        int32_t M = 0;
        for (int r = 0; r < n; ++r) {
            if (!KRVRB_IsActieveBoutrij(vrb, zijde, 2, r + 1)) continue;
            // The highest failure mode over the active rows decides, looking at the end plate and,
            // where the joint has a column, its flange too. Without active rows M stays 0 and the
            // capacity becomes 0.
            M = std::max(M, t->brg[r][1][0][s].eBezwijkVorm);
            if (type != 1 && type != 3) M = std::max(M, t->brg[r][0][0][s].eBezwijkVorm);
        }
        if (M == 1 || M == 4 || M == 7) {
            cap = 1;
        } else if (M == 2 || M == 5) {
            cap = 2;
            int rij = KRVRB_Zoek_Stijfheidsrij(vrb, zijde, 1);
            // When the search finds no row, the last row is used for moment direction -1 and the
            // first one otherwise.
            if (rij == 0) rij = vrb->inv.pa[zijde - 1].eMomentRichting == -1 ? n : 1;
            if (rij >= 1) {
                const float beta = t->brg[rij - 1][1][0][s].Beta, h = vrb->rsm[s].h[rij - 1];
                // For example, beta = 0.8 and h = 400 give (10.6 - 3.2) / 520 = 0.0142.
                vrb->rst[s].Phi_Vud = h > 0.0f ? (10.6f - 4.0f * beta) / (1.3f * h) : 0.0f;
            }
        } else {
            cap = 0;
        }
    });
}

KR_CAPI void KRVRB_BepStijfheidsGrenzen(int32_t mode, float lambda0, int32_t klassificatie, int16_t maxPunten,
                                        STR_GRENS_PUNT* punten, int16_t* aantal) {
    KrGuardVoid([&] {
        if (mode == 1) EN3_P18_5_2_2_5_h2_Grenzen(klassificatie, lambda0, maxPunten, punten, aantal);
        else EN3_P18_5_2_2_5_h1_Fig_5_4_Grenzen(klassificatie, maxPunten, punten, aantal);
    });
}

KR_CAPI void KRVRB_BepRelStijfheidsRelaties(STR_VERBINDING* vrb, int32_t zijde, int32_t, float* punten,
                                            float* verhouding) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde) || !punten) return;
        const int s = zijde - 2;
        STR_RES_STIJFHEID& rst = vrb->rst[s];
        const float Mvud = vrb->rsm[s].M_vud;
        // Returns before the points are cleared, so the caller's array is unchanged for a side
        // without resistance.
        if (Mvud < 0.001f) return;
        KRVRB_BepDrsnKlasse(vrb, zijde);
        for (int i = 0; i < 8; ++i) punten[i] = 0.0f;
        const float E = vrb->inv.mg[zijde - 1].e_modulus, I = vrb->inv.pg[zijde - 1].i[0];
        const float L = vrb->inv.pa[zijde - 1].L;
        const float Mb = Vrb_MomentCapaciteit(vrb, zijde - 1);
        // Without a beam resistance, stiffness or length the ratios cannot be formed: the origin only.
        if (Mb <= 0.0f || I <= 0.0f || E <= 0.0f || L <= 0.0f) return;
        if (verhouding) *verhouding = ProfAfm_H(vrb, zijde - 1) * Mb / (I * E);
        for (int k = 0; k < 3; ++k) {
            // Fills in the divisor when the stiffness step has not stored it, since it is divided
            // by below.
            if (rst.Verh[k] < 0.01f) rst.Verh[k] = VERH[k];
            // The levels are stored in reverse, so that the curve rises from the origin: with a
            // resistance of 180 and a beam capacity of 240 the ordinates of pairs 1 to 3 are 0.5,
            // 0.625 and 0.75.
            punten[2 * (3 - k)] = rst.Phi[k] * E * I / (L * Mb);
            punten[2 * (3 - k) + 1] = Mvud / rst.Verh[k] / Mb;
        }
    });
}

KR_CAPI int32_t Cost_C1_Schatting_Stijfheid(int32_t type, int32_t q1, int32_t q2, int32_t q3, int32_t, int32_t q4,
                                            int32_t, float E, float z, float t, float* stijfheid) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        const double zz = z;
        double S = 0.0;
        switch (type) {
            // Types 1 and 3 take z / 20 as the thickness and do not read t: z = 400 counts as 20,
            // which with E = 210000 gives 6.72e11 / 10 = 6.72e10.
            case 1: S = E * zz * zz * (zz / 20) / (3 + 1 + 6); break;
            case 3: S = E * zz * zz * (zz / 20) / (1 + (q4 ? 0.7 : 0.0)); break;
            case 2: case 4: case 5: case 6: {
                // Each term is the flexibility of one part, so a larger sum means a softer joint.
                // With all choices 0 the divisor is 3 + 3 + 0.33 + 0.33 = 6.66. Setting q3 removes
                // one 3 but raises both 0.33 terms to 1, which makes it 5.
                const double c1 = q1 ? 5.6 : 0.0, c2 = q2 ? 0.0 : 3.0;
                const double c3 = q3 ? 0.0 : 3.0, c4 = q3 ? 1.0 : 0.33, c5 = q3 ? 1.0 : 0.33;
                double c6 = 0.0;
                if (type == 2 || type == 5) c6 = q4 && q3 ? 1.1 : (q4 ? 0.7 : 0.0);
                else c6 = q4 ? 0.7 : 0.0;
                S = E * zz * zz * t / (c1 + c2 + c3 + c4 + c5 + c6);
                break;
            }
            default:
                for (int i = 0; i < 7; ++i) TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
                if (stijfheid) *stijfheid = 0.0f;
                return 0;
        }
        if (stijfheid) *stijfheid = static_cast<float>(S);
        return 1;
    });
}
