// The resistance of a column base to EN 1993-1-8 6.2.8 with the components of 6.2.8.3 and Table 6.7.
#include "vrbvoetplaat_weerstand.h"

#include <algorithm>
#include <cmath>

#include "EN3P18_62.h"
#include "EN3P18_626.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbkolomlijf.h"
#include "vrbstruct.h"
#include "vrbutil.h"
#include "vrbvoetplaat_drukzone.h"

namespace {

constexpr int16_t PRF_KOKER_BUIS = 12;
constexpr int32_t FRM_6_2_6_9 = 44528;  // concrete in compression under the flange
constexpr double kWortel2 = 1.4142135623730951;
constexpr double kGeen = 1e30;

struct Niveaus {
    float plaatBoven = 0, plaatOnder = 0, profielBoven = 0, profielOnder = 0;
};

// The side number is 2 or 3 and indexes the plates as zijde - 2; nothing is checked here, so
// callers must have done so. The three overhangs that the geometry routine also returns are
// dropped.
Niveaus BepNiveaus(const STR_VERBINDING* vrb, int32_t zijde) {
    const STR_KOP_PLAAT& plt = vrb->inv.plt[zijde - 2];
    Niveaus n;
    float ob = 0, oo = 0, oz = 0;
    KRVRB_Voetplaat_BepaalGeometrie(vrb, zijde, plt.h, plt.b, &n.plaatBoven, &n.plaatOnder, &n.profielBoven,
                                    &n.profielOnder, &ob, &oo, &oz);
    return n;
}

// One term of Table 6.7, F z / noemer: a vanishing denominator sets no limit.
double Term(double F, double z, double noemer) { return std::fabs(noemer) < 1e-12 ? kGeen : F * z / noemer; }

// A row exactly at mid-height counts as the lower side, 1.
int Zijde(const Niveaus& n, float y) { return y > (n.profielBoven + n.profielOnder) / 2 ? 0 : 1; }

}  // namespace

// Both terms assume that N and M grow together at a fixed e = M / N, so each gives the M at which
// one side reaches its resistance. Example with equal sides, F_T 100 kN at 200 mm and F_C 300 kN
// at 100 mm, under N = -100 kN and M = 20000 kNmm: e = -200 <= -100 gives row 1, z = 300 and q =
// -0.005. M1 = 30000 / 0.5 = 60000 and M2 = -90000 / -2 = 45000, so the result is 45000 kNmm,
// governed by compression on the right.
double KRVRB_Voetplaat_Tabel_6_7(double N, double M, const VRB_VOETPLAAT_ZIJDE& l, const VRB_VOETPLAAT_ZIJDE& r,
                                 int32_t* geval) {
    int32_t g = 0;
    double M1 = 0, M2 = 0;
    // M = 0 is kept out because q divides by it; g then stays 0 and the function returns 0.
    if (M != 0.0) {
        const double q = N / M;  // 1 / e
        const double zTl = l.z_T, zCl = l.z_C, zTr = r.z_T, zCr = r.z_C;
        // The sign of e depends on that of N: a positive M gives a positive e in tension but a
        // negative e in compression. The bounds therefore change sides between the two branches.
        if (N > 0) {
            const double e = M / N;
            g = e >= zTl ? 1 : e > -zTr ? 2 : 3;
        } else if (N < 0) {
            const double e = M / N;
            g = e <= -zCr ? 1 : e <= zCl ? 4 : 3;
        } else {
            // Without a normal force q is 0 and each term reduces to plus or minus F z; only the
            // sign of M picks the row.
            g = M > 0 ? 1 : 3;
        }
        switch (g) {
            case 1: {
                const double z = zTl + zCr;
                // Resistances are stored as positive numbers, so compression enters with a minus
                // sign. The signs of M1 and M2 do not matter further, as only their magnitudes are
                // compared.
                M1 = Term(l.F_T, z, zCr * q + 1), M2 = Term(-r.F_C, z, zTl * q - 1);
                break;
            }
            case 2: {
                const double z = zTl + zTr;
                M1 = Term(l.F_T, z, zTr * q + 1), M2 = Term(r.F_T, z, zTl * q - 1);
                break;
            }
            case 3: {
                const double z = zCl + zTr;
                M1 = Term(-l.F_C, z, zTr * q + 1), M2 = Term(r.F_T, z, zCl * q - 1);
                break;
            }
            default: {
                const double z = zCl + zCr;
                M1 = Term(-l.F_C, z, zCr * q + 1), M2 = Term(-r.F_C, z, zCl * q - 1);
                break;
            }
        }
    }
    if (geval) *geval = g;
    if (g == 0) return 0.0;
    // The smaller of the two in magnitude, in the direction of M.
    return std::copysign(std::min(std::fabs(M1), std::fabs(M2)), M);
}

// Checks nothing itself: the caller must pass a valid record, side 2 or 3 and an existing row.
int32_t KRVRB_Voetplaat_RijZijde(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij) {
    const Niveaus n = BepNiveaus(vrb, zijde);
    return Zijde(n, n.plaatOnder + vrb->inv.btp[0][zijde - 2].v[rij]);
}

// On false *t is left as it was. The row is checked against the clamped row count before it
// indexes b.v.
bool KRVRB_Voetplaat_TStukRij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, VRB_VOETPLAAT_TSTUK* t) {
    if (!vrb || !t || zijde < 2 || zijde > 3) return false;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][zijde - 2];
    const STR_KOP_PLAAT& plt = inv.plt[zijde - 2];
    if (rij < 0 || rij >= std::clamp<int>(b.NRij, 0, VRB_MAX_BOUTRIJEN)) return false;
    const Niveaus n = BepNiveaus(vrb, zijde);
    // Row positions are measured upward from the lower plate edge, so they are first brought to
    // the same levels as the column.
    const float y = n.plaatOnder + b.v[rij];
    const bool boven = Zijde(n, y) == 0;
    const float x = boven ? y - n.profielBoven : n.profielOnder - y;
    // A row level with the flange or between the flanges has x <= 0 and is refused; the negated
    // form refuses NaN as well. Example: flange at 300, row at 360 and a weld of 5 give x = 60 and
    // m = 60 - 5.66 = 54.3.
    if (!(x > 0)) return false;
    // m as the bolt rows of Part 17.112 take it: to the weld toe, diagonal beyond the column's width.
    float m = static_cast<float>(x - 0.8 * kWortel2 * plt.las_f.a);
    const float B = ProfAfm_B(vrb, zijde - 1);
    if (B < b.Hoh) {
        // m is floored at 0 first, since squaring would turn a negative m into a real distance.
        // Example: B = 100, gauge 140 and m = 54.3 give dx = -20 and m = 57.9.
        const float mm = std::max(m, 0.0f), dx = (B - b.Hoh) / 2;
        m = std::sqrt(mm * mm + dx * dx);
    }
    *t = VRB_VOETPLAAT_TSTUK{};
    t->m = m;
    t->ex = boven ? n.plaatBoven - y : y - n.plaatOnder;
    t->e = (plt.b - b.Hoh) / 2;
    t->w = b.Hoh;
    float gcp = 0, gnc = 0;
    EN3_P18_6_2_6_5_Tabel_6_6u(t->m, t->ex, t->e, plt.b, t->w, &t->l_cp, &t->l_nc, &gcp, &gnc);
    return true;
}

// Gate for both storing and reading the components. It also covers the null and range checks on
// which those two rely, pTusRes included.
bool KRVRB_Voetplaat_ComponentenGelden(const STR_VERBINDING* vrb, int32_t zijde) {
    if (!vrb || zijde < 2 || zijde > 3 || !vrb->pTusRes.get()) return false;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
    if (!KRPRF_IsProfKenmerk_I_Vormig(pg.type) && pg.type != PRF_KOKER_BUIS) return false;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][zijde - 2];
    if (b.NBtRij != 2 || b.NRij < 1 || b.NRij > 2) return false;
    const Niveaus n = BepNiveaus(vrb, zijde);
    int perZijde[2] = {0, 0};
    for (int r = 0; r < b.NRij; ++r) {
        VRB_VOETPLAAT_TSTUK t;
        if (!KRVRB_Voetplaat_TStukRij(vrb, zijde, r, &t)) return false;
        // Counts with the same mid-height test that later picks the side, so two rows beyond the
        // same flange are refused here.
        ++perZijde[Zijde(n, n.plaatOnder + b.v[r])];
    }
    return perZijde[0] <= 1 && perZijde[1] <= 1;
}

// Needs rvt.fjud and the F_tud of each anchor row to be filled beforehand. When the components do
// not apply it returns without touching the stored results.
void KRVRB_Voetplaat_BepComponenten(STR_VERBINDING* vrb, int32_t zijde, float fy, float gamma_M0, float boven,
                                    float onder, float zij) {
    if (!KRVRB_Voetplaat_ComponentenGelden(vrb, zijde)) return;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int c = zijde - 2;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][c];
    const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
    const STR_KOP_PLAAT& plt = inv.plt[c];
    STR_RES_MOMENT& rsm = vrb->rsm[c];
    const bool koker = pg.type == PRF_KOKER_BUIS;
    const float fyc = KRVRB_GetFyd(inv.mg, &inv.ig, zijde - 1);
    const float dw = std::min(inv.btg[0][c].DKopOm, inv.btg[0][c].DMoerOm);
    // Tension: the T-stub of the plate with its anchors (6.2.6.11 by 6.2.6.5) and the column web with
    // the T-stub's effective length (6.2.6.3(3)); no web-panel shear at a base, so omega = 1.
    for (int r = 0; r < b.NRij; ++r) {
        VRB_VOETPLAAT_TSTUK t;
        // The result can be ignored: the gate above has already accepted each of these rows.
        KRVRB_Voetplaat_TStukRij(vrb, zijde, r, &t);
        STR_BOUTRIJGEGEVENS& R = vrb->pTusRes->brg[r][1][0][c];
        float n = 0, F = 0, leff = 0;
        int32_t frm = 0, mech = 0;
        // Each anchor row is a T-stub of its own: n_b of L_b* is its anchors / 2, not the plate's rows.
        EN3_P18_6_2_4_TStukWeerstand(vrb, plt.t, fy, 0.0f, 0.0f, gamma_M0, t.m, t.ex, dw, t.l_cp, t.l_nc,
                                     b.NBtRij * R.F_tud, inv.alg.eAlternatieveMethodeTstub, 0, zijde, 2,
                                     b.NBtRij / 2.0f, &n, &F, &frm, &mech, &leff);
        R.Ftd = F, R.Formule = frm, R.eBezwijkVorm = mech, R.Lef = leff;
        const float bw = std::min(t.l_cp, t.l_nc);
        R.Lef_TrekKolomlijf = bw;
        // A hollow section has two webs in line with the force, so tw counts twice: 8 mm gives 16
        // mm.
        R.Ftd_TrekKolomlijf = EN3_P18_6_2_6_3_h1_frm_6_15(1.0f, bw, (koker ? 2 : 1) * pg.tw, fyc, gamma_M0);
    }
    // Compression: the concrete under each flange (6.2.6.9 with 6.2.5) and the column flange and web
    // (6.2.6.7).
    float H3[3], B3[3], A3[3];
    KRVRB_Voetplaat_DrieDelen(vrb, zijde, 0, 1, boven, onder, zij, H3, B3, A3);
    const float H = ProfAfm_H(vrb, zijde - 1);
    const float McRd = EN3_P18_6_2_6_7_McRd(vrb, zijde);
    for (int k = 0; k < 2; ++k) {
        // Parts 0 and 2 are the upper and lower flange areas; the middle part, 1, is not used in
        // these components.
        const int deel = k == 0 ? 0 : 2;
        // Design bearing strength times area, for instance 15 N/mm2 * 60 * 200 = 180000 N.
        rsm.FddLijfZijdeDP[k].Fcap = vrb->rvt.fjud * H3[deel] * B3[deel];
        rsm.FddLijfZijdeDP[k].bef = H3[deel];
        rsm.FddLijfZijdeDP[k].frm = FRM_6_2_6_9;
        // The moment resistance becomes a flange force over the distance between flange centres:
        // 100 kNm over 300 - 10 = 290 mm gives about 345 kN. Without a positive distance it is 0,
        // which also makes F_C 0.
        rsm.FddLijfZijdeEP[k].Fcap = H - pg.tf > 0 ? McRd / (H - pg.tf) : 0.0f;
        // For this component bef holds the lever between the flanges, not a width.
        rsm.FddLijfZijdeEP[k].bef = H - pg.tf;
        rsm.FddLijfZijdeEP[k].frm = FRM_6_2_6_7;
    }
}

// Repeats the T-stub input of KRVRB_Voetplaat_BepComponenten. Change the two together, or the
// modes no longer belong to the stored Ftd. F_tud must be filled; *md stays untouched on false.
bool KRVRB_Voetplaat_TStukModi(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, float fy, float gamma_M0,
                               EN3_TStukModi* md) {
    if (!vrb || !md || !vrb->pTusRes.get() || zijde < 2 || zijde > 3) return false;
    const int c = zijde - 2;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][c];
    VRB_VOETPLAAT_TSTUK t;
    if (!KRVRB_Voetplaat_TStukRij(vrb, zijde, rij, &t)) return false;
    const float dw = std::min(inv.btg[0][c].DKopOm, inv.btg[0][c].DMoerOm);
    const STR_BOUTRIJGEGEVENS& R = vrb->pTusRes->brg[rij][1][0][c];
    *md = EN3_P18_6_2_4_TStukModi(vrb, inv.plt[c].t, fy, 0.0f, 0.0f, gamma_M0, t.m, t.ex, dw, t.l_cp, t.l_nc,
                                  b.NBtRij * R.F_tud, inv.alg.eAlternatieveMethodeTstub, 0, zijde, b.NBtRij / 2.0f);
    return true;
}

// Calculates no resistances, so KRVRB_Voetplaat_BepComponenten must have run for the current
// input. If the components do not apply, both sides come back zero with rij -1.
void KRVRB_Voetplaat_Zijden(const STR_VERBINDING* vrb, int32_t zijde, VRB_VOETPLAAT_ZIJDE z[2]) {
    z[0] = z[1] = VRB_VOETPLAAT_ZIJDE{};
    if (!KRVRB_Voetplaat_ComponentenGelden(vrb, zijde)) return;
    const int c = zijde - 2;
    const STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][c];
    const STR_RES_MOMENT& rsm = vrb->rsm[c];
    const Niveaus n = BepNiveaus(vrb, zijde);
    const float as = (n.profielBoven + n.profielOnder) / 2;
    const float zC = (ProfAfm_H(vrb, zijde - 1) - vrb->inv.pg[zijde - 1].tf) / 2;
    for (int k = 0; k < 2; ++k) {
        VRB_VOETPLAAT_ZIJDE& s = z[k];
        s.F_c_pl = rsm.FddLijfZijdeDP[k].Fcap;
        s.F_c_fc = rsm.FddLijfZijdeEP[k].Fcap;
        s.F_C = std::min(s.F_c_pl, s.F_c_fc);
        s.z_C = zC;
    }
    for (int r = 0; r < b.NRij; ++r) {
        const float y = n.plaatOnder + b.v[r];
        // At most one row per side is guaranteed by the gate, so no row overwrites another. A side
        // without a row keeps F_T 0.
        VRB_VOETPLAAT_ZIJDE& s = z[Zijde(n, y)];
        const STR_BOUTRIJGEGEVENS& R = vrb->pTusRes->brg[r][1][0][c];
        s.rij = r;
        s.F_t_pl = R.Ftd;
        s.F_t_wc = R.Ftd_TrekKolomlijf;
        s.F_T = std::min(s.F_t_pl, s.F_t_wc);
        // Levers are distances without sign; Table 6.7 supplies the signs.
        s.z_T = std::fabs(y - as);
    }
}
