// The rotational stiffness of a column base plate, EN 1993-1-8 6.3.4 with Tables 6.11 and 6.12.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "bpbtr.h"
#include "kr_guard.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbmomhulp.h"
#include "vrbstijf.h"
#include "vrbstruct.h"

namespace {

// Divisors of the moment resistance: entry 0 gives the stiffness at the full resistance, entry 2
// at two thirds of it.
constexpr float VERH[3] = {1.0f, 1.2f, 1.5f};
// Floor for a coefficient before its reciprocal is taken, so a zero cannot cause a division by
// zero.
constexpr float K_MIN = 1e-4f;

}  // namespace

// Adds up the concrete strips on the compressed side of the neutral line. The side must be 2 or 3,
// since it is not checked here.
void BepDrukzoneVoetplaat(const STR_VERBINDING* vrb, int32_t zijde, float* lengte, float* oppervlak) {
    *lengte = 0.0f;
    *oppervlak = 0.0f;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_RES_VOETPLAAT& rvt = vrb->rvt;
    const int s = zijde - 2;
    const int n = std::clamp<int>(rvt.nBeton, 0, 3);
    if (inv.pg[zijde - 1].type == 11 && n == 0) return;
    const STR_KOP_PLAAT& plt = inv.plt[s];
    // The neutral line is measured from the bottom of the plate; this shifts it to the origin that
    // ArmBeton uses.
    const float l = rvt.PlaatsNeutraleLijn - inv.pa[zijde - 1].Exc + plt.Exc - plt.h / 2;
    const bool onder = inv.pa[zijde - 1].eMomentRichting == -1;
    float L = 0.0f, A = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float H = rvt.HoogteBeton[i], B = rvt.BreedteBeton[i];
        const float lo = rvt.ArmBeton[i] - H / 2, hi = rvt.ArmBeton[i] + H / 2;
        // A strip from -50 to 50 with the line at 20 counts for 70 when the bottom is compressed
        // and for 30 otherwise. The clamp keeps a strip wholly on the tension side at 0.
        const float deel = onder ? std::clamp(l - lo, 0.0f, hi - lo) : std::clamp(hi - l, 0.0f, hi - lo);
        L += deel;
        A += deel * B;
    }
    const float minimum = inv.pg[zijde - 1].tf + rvt.ls;
    // The minimum replaces the area as well as the length, so the strip widths no longer count.
    if (L < minimum) {
        L = minimum;
        A = ProfAfm_B(vrb, zijde - 1) * L;
    }
    *lengte = L;
    *oppervlak = A;
}

KR_CAPI float EN3_P18_6_3_4_Tabel_6_12(float MjRd, float NEd, float mu, float E, float zT, float zC, float kT,
                                       float kC) {
    return KrGuard(0.0f, [&]() -> float {
        // Without a factor mu or with zero stiffnesses the stiffness is not bounded.
        if (mu <= 0.0f || kT <= 0.0f || kC <= 0.0f) return VRB_GEEN_LIMIET;
        const double z = double(zT) + zC;
        double S = E * z * z / (mu * (1.0 / kT + 1.0 / kC));
        // A negligible normal force skips the eccentricity factor, which also avoids dividing by
        // almost zero. With zC = 200, zT = 100 and equal stiffnesses ek is 50, so e = 150 gives a
        // factor of 0.75.
        if (std::fabs(NEd) >= 0.05f) {
            const double e = MjRd / NEd;
            const double ek = (double(zC) * kC - double(zT) * kT) / (double(kT) + kC);
            // An eccentricity that cancels ek leaves the stiffness without the factor.
            if (std::fabs(e + ek) > 1e-9) S = S * e / (e + ek);
        }
        return static_cast<float>(std::min(S, 1e15));
    });
}

// Fills only k[13] to k[16], so k needs at least 17 entries. On a rejected argument k stays as the
// caller set it.
KR_CAPI void EN3_P18_6_3_4_Tabel_6_11_voetplaat(STR_VERBINDING* vrb, int32_t zijde, float Ec, float E, float lc,
                                                float bc, float tp, float As, float Lb, float* k) {
    KrGuardVoid([&] {
        if (!vrb || !k || zijde < 2 || zijde > 3) return;
        const int s = zijde - 2;
        k[13] = E > 0.0f ? Ec * std::sqrt(std::max(lc * bc, 0.0f)) / (1.275f * E) : VRB_GEEN_LIMIET;
        k[14] = VRB_GEEN_LIMIET;
        const STR_VERBINDING_TUSRES* t = vrb->pTusRes.get();
        float leff[10] = {};
        KRVRB_MaatgevendVloeilijnPatroon(vrb, s, leff);
        const STR_BOUTEN_PLAAT& btp = vrb->inv.btp[0][s];
        const float nl = vrb->rvt.PlaatsNeutraleLijn;
        double s15 = 0, s16 = 0, sd = 0;
        const int n = std::clamp<int>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
        for (int r = 0; t && r < n; ++r) {
            if (!KRVRB_IsBoutrijActief(vrb, zijde, r + 1)) continue;
            const double dr = std::fabs(btp.v[r] - nl);
            // The lower bound protects the divisions by m cubed below.
            const double m = std::max(t->brg[r][1][0][s].m1, 0.001f);
            const double l = leff[r], t3 = double(tp) * tp * tp;
            // Longest anchor for which prying counts. With m = 50, As = 353, l = 200 and tp = 20
            // it is about 243, so Lb = 300 takes the factors 2.0 and 0.425, giving k16 = 2.35 and
            // k15 = 5.44.
            const double LbSter = l * t3 > 0.0 ? 8.8 * m * m * m * As / (l * t3) : 1e15;
            // A bolt without length is infinitely stiff.
            const double k16 = Lb > 0.0f ? (Lb <= LbSter ? 1.6 : 2.0) * As / Lb : 1e15;
            const double k15 = (Lb <= LbSter ? 0.85 : 0.425) * l * t3 / (m * m * m);
            // Rows are averaged by their distance to the neutral line: coefficients 4 and 2 at
            // distances 300 and 100 give 3.5.
            s15 += k15 * dr;
            s16 += k16 * dr;
            sd += dr;
        }
        k[15] = k[16] = 0.0f;
        if (sd > 0.001) {
            k[15] = static_cast<float>(s15 / sd);
            k[16] = static_cast<float>(s16 / sd);
        }
        // Without active rows or intermediate results both sums stay zero, and the tension parts
        // then count as unlimited.
        if (k[16] == 0.0f) k[15] = k[16] = VRB_GEEN_LIMIET;
    });
}

// Reads the neutral line, concrete strips and moment resistance from vrb, so those results must be
// present before this call.
KR_CAPI void EN3_P18_6_3_4(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_RES_STIJFHEID& rst = vrb->rst[s];
        const STR_RES_MOMENT& rsm = vrb->rsm[s];
        const STR_KOP_PLAAT& plt = inv.plt[s];
        const STR_BOUTEN_PLAAT& btp = inv.btp[0][s];
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const float Mstored = rsm.M_vud;
        // The floor keeps the ratios usable at zero resistance; the rotations below still use the
        // stored moment.
        const float MjRd = std::max(Mstored, 0.01f);
        const int32_t methode = inv.pa[zijde - 1].Methode;
        const float NEd = inv.kra_cur.kra[zijde - 1].fN;
        Vrb_StijfheidNormaalkrachtToets(vrb, zijde);

        const float zC0 = inv.pa[zijde - 1].eMomentRichting == -1 ? plt.h / 2 - rsm.PlaatsDrukPunt
                                                                   : rsm.PlaatsDrukPunt - plt.h / 2;
        const float nl = vrb->rvt.PlaatsNeutraleLijn;
        double sd = 0, sd2 = 0;
        int actief = 0;
        const int n = std::clamp<int>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
        for (int r = 0; r < n; ++r) {
            if (!KRVRB_IsBoutrijActief(vrb, zijde, r + 1)) continue;
            const double d = btp.v[r] - nl;
            // The signed sums yield one lever for all rows, sd2 / sd: distances 300 and 100 give
            // 100000 / 400 = 250.
            sd += d;
            sd2 += d * d;
            ++actief;
        }
        // Without active rows both levers run to the flange centres, and kT below takes the
        // concrete coefficient too.
        float zT = (pg.h - pg.tf) / 2, zC = zT;
        if (actief > 0) {
            // Rows whose distances to the neutral line cancel have no lever of their own.
            const double gem = std::fabs(sd) > 1e-6 ? sd2 / sd : 0.0;
            // The profile terms cancel out, leaving the distance to half the plate height,
            // corrected for both eccentricities. A level of 450 on a plate of 500 gives 200.
            zT = static_cast<float>(std::fabs(gem + nl - (plt.h - pg.h) / 2 - pg.tf / 2 + plt.Exc -
                                              inv.pa[zijde - 1].Exc - (pg.h - pg.tf) / 2));
            zC = zC0;
        }
        float lc = 0, Ac = 0;
        BepDrukzoneVoetplaat(vrb, zijde, &lc, &Ac);
        const float Lb = 8 * btp.db + inv.btg[0][s].TMoer / 2 + plt.t + inv.prg.VoegDikte;
        float k[22];
        for (float& x : k) x = VRB_GEEN_LIMIET;
        const float E = inv.alg.EStaal;
        // Passing the mean width makes lc * bc equal the compressed area again, even when the
        // strips differ in width.
        EN3_P18_6_3_4_Tabel_6_11_voetplaat(vrb, zijde, inv.prg.EBeton, E, lc, lc > 0.0f ? Ac / lc : 0.0f, plt.t,
                                           inv.btg[0][s].A_b_s, Lb, k);
        // Plate and anchors act as springs in series: 5.44 and 2.35 combine to about 1.64.
        const float kT = actief == 0 ? k[13] : static_cast<float>(1.0 / (1.0 / k[15] + 1.0 / k[16]));
        const float kC = k[13];
        for (int i = 0; i < 3; ++i) {
            rst.Verh[i] = VERH[i];
            const float mu = EN3_P18_6_3_1_h6(methode, MjRd / VERH[i], MjRd);
            rst.C_vd[i] = std::min(EN3_P18_6_3_4_Tabel_6_12(MjRd, -NEd, mu, E, zT, zC, kT, kC), 1e15f);
            rst.Phi[i] = rst.C_vd[i] > 0.01f ? Mstored / VERH[i] / rst.C_vd[i] : 0.0f;
        }
        STR_RES_STIJFHEID_RIJ& rij = rst.Rij[0];
        for (int i : {13, 15, 16}) rij.iBzwCrit[i] = i;
        double Sp = 0.0;
        for (int i = 1; i <= 21; ++i)
            if (rij.iBzwCrit[i] > 0) Sp += 1.0 / std::max(k[i], K_MIN);
        const float muRd = EN3_P18_6_3_1_h6(methode, MjRd, MjRd);
        float grootste = -1.0f;
        for (int i = 1; i <= 21; ++i) {
            rij.F[i] = rij.F_id[i] = rij.F_verh[i] = 0.0f;
            if (rij.iBzwCrit[i] <= 0) continue;
            const float kk = std::max(k[i], K_MIN);
            rij.K[i] = kk;
            // Share of the total flexibility: coefficients 20, 5 and 2 give 6.7, 26.7 and 66.7
            // percent, so the softest part governs.
            rij.Perc[i] = Sp > 0.0 ? static_cast<float>(1.0 / kk / Sp * 100.0) : 0.0f;
            rij.MU[i] = muRd;
            // The strict comparison lets the lowest component number win a tie.
            if (rij.Perc[i] > grootste) {
                grootste = rij.Perc[i];
                rst.MaatgKrit[0] = i;
            }
        }
        rij.h = zT + zC;
        rst.StijfhRij[0] = -1;
        rst.MaatgStijfhRij = 1;
    });
}
