// The bearing zone under a column base plate, EN 1993-1-8 6.2.5 and EN 1992-1-1 6.7(2).
#include "vrbvoetplaat_drukzone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "EN3P18_62.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krbet.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

constexpr int16_t PRF_RONDE_BUIS = 11;
constexpr int16_t PRF_KOKER_BUIS = 12;

}  // namespace

// fyd is the design yield stress: the partial factor must already be divided out, as
// KRVRB_Voetplaat_BepSpreidingsbreedte does before it calls. The result is the width c that the
// plate of thickness t can spread the column load beyond the steel section.
KR_CAPI float KRVRB_Voetplaat_ls(float fyd, float fjd, float t) {
    return KrGuard(0.0f, [&] {
        // A bearing strength of zero gives no finite c; the bearing zone then has no width.
        if (!(fjd > 0.0f)) return 0.0f;
        return EN3_P18_6_2_5_h4(fyd, fjd, t);
    });
}

KR_CAPI float KRVRB_Voetplaat_fjud(float kb, float fb_d) {
    return KrGuard(0.0f, [&] { return EN3_P18_6_2_5_h7(kb, fb_d); });
}

KR_CAPI float KRVRB_Voetplaat_kb(float lengte, float breedte, float rand_l, float rand_b, float dikte) {
    return KrGuard(0.0f, [&] { return static_cast<float>(EN2_P11_6_7_h2_kb(lengte, breedte, rand_l, rand_b, dikte)); });
}

// Same arguments as KRVRB_Voetplaat_kb, but gives the sizes of the distribution area instead of
// the factor. a1 belongs to the first size and b1 to the second. The area functions below pass the
// width first, so there a1 runs along PoerBreedte and b1 along PoerLengte. Either output may be
// null.
KR_CAPI void KRVRB_Voetplaat_kb_a1b1(float lengte, float breedte, float rand_l, float rand_b, float dikte, float* a1,
                                     float* b1) {
    KrGuardVoid([&] {
        double b2 = 0.0, d2 = 0.0;
        EN2_P11_6_7_h2_b2d2(lengte, breedte, rand_l, rand_b, dikte, &b2, &d2);
        if (a1) *a1 = static_cast<float>(b2);
        if (b1) *b1 = static_cast<float>(d2);
    });
}

// A fourth-degree polynomial in the ratio lx / ly, evaluated by Horner's scheme. A square field,
// ratio 1, gives 9.5309 - 40.816 + 66.601 - 42.836 + 16.05 = 8.53.
KR_CAPI float KRVRB_Tafel_17_GleichLast(float lx, float ly) {
    return KrGuard(0.0f, [&] {
        const double c = static_cast<double>(lx) / ly;
        return static_cast<float>((((9.5309 * c - 40.816) * c + 66.601) * c - 42.836) * c + 16.05);
    });
}

// Centroid of a stress block of length a, measured from the end with stress c. The stress is
// constant at c over r = a - b, then falls linearly to d over the last length b. For a = 100, b =
// 60, c = 20, d = 10 the triangle, the rectangle below it and the constant part give 300 + 600 +
// 800 = 1700, and the centroid lies at 76000 / 1700 = 44.7.
KR_CAPI double KRVRB_z_vijfhoek(double a, double b, double c, double d) {
    return KrGuard(0.0, [&] {
        if (std::fabs(a) < 0.001) return 0.0;
        const double r = a - b;
        const double noemer = b * (c - d) / 2 + b * d + r * c;
        // A block without stress has no centroid; 0 instead of a division by zero.
        if (std::fabs(noemer) < 1e-300) return 0.0;
        return ((b / 3 + r) * b * (c - d) / 2 + (b / 2 + r) * b * d + r * r * c / 2) / noemer;
    });
}

// Splits the footprint into top flange, middle part and bottom flange, in that order. The three
// heights add up to H + boven + onder. rvt.ls and rvt.ls_lijf must be filled beforehand. The arms
// are measured from mid-depth of the column, positive towards the top.
bool KRVRB_Voetplaat_DrieDelen(const STR_VERBINDING* vrb, int32_t zijde, int32_t alleen_druk, int32_t lijf_telt,
                               float boven, float onder, float zij, float H3[3], float B3[3], float A3[3]) {
    const STR_RES_VOETPLAAT& rvt = vrb->rvt;
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
    const STR_KOP_PLAAT& plt = vrb->inv.plt[zijde - 2];
    const bool isI = KRPRF_IsProfKenmerk_I_Vormig(pg.type) != 0;
    // Returns before anything is written to H3, B3 and A3, so the caller must not read them after
    // false.
    if (!isI && pg.type != PRF_RONDE_BUIS && pg.type != PRF_KOKER_BUIS) return false;
    const float H = ProfAfm_H(vrb, zijde - 1), B = ProfAfm_B(vrb, zijde - 1);
    const float tf = pg.tf, tw = pg.tw;
    // The inward spread stops 0.1 short of mid-depth, so the flange parts cannot overlap and the
    // middle part keeps a height of at least 0.2. With H = 200, tf = 10 and ls = 100, g becomes
    // 89.9 and H3[1] is 200 - 20 - 179.8 = 0.2.
    const float g = std::min(rvt.ls, H / 2 - tf - 0.1f);
    H3[0] = tf + g + boven;
    H3[2] = tf + g + onder;
    H3[1] = H - 2 * tf - 2 * g;
    B3[0] = B3[2] = std::min(plt.b, B + 2 * zij);
    // The flange centre, shifted by half the difference between inward and outward spread. With H
    // = 200, tf = 10, g = 30 and boven = 20 the part runs from 60 to 120 above mid-depth, and the
    // formula gives 95 - 5 = 90.
    A3[0] = (H - tf) / 2 - (g - boven) / 2;
    A3[2] = -(H - tf) / 2 + (g - onder) / 2;
    A3[1] = 0;
    if (isI) {
        // Where the web does not take part, a width of 0.1 keeps the middle part in the list with
        // next to no area.
        B3[1] = alleen_druk && lijf_telt ? std::min(plt.b, 2 * rvt.ls_lijf + tw) : 0.1f;
    } else {
        const float W = std::min(plt.b, B + 2 * rvt.ls_lijf);
        // Two side walls with their spread on both faces. B = 200, tw = 10 and ls_lijf = 30 on a
        // wide enough plate give 60 + 2 * 40 = 140, two strips of 70. The limit B / 2 keeps the
        // inner strips from overlapping; once it governs, the full width W remains.
        B3[1] = alleen_druk ? (W - B) + 2 * std::min(tw + rvt.ls_lijf, B / 2) : 0.1f;
    }
    return true;
}

// Writes the footprint to rvt as nBeton rectangles with height, width and arm; entries beyond
// nBeton keep their old values. An unsupported section type in the three-part case leaves rvt as
// it was.
KR_CAPI void KRVRB_Voetplaat_BepIndrukkingsprent(STR_VERBINDING* vrb, int32_t zijde, int32_t alleen_druk,
                                                 int32_t lijf_telt, float boven, float onder, float zij) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_RES_VOETPLAAT& rvt = vrb->rvt;
        if (vrb->inv.prg.KeuzeIndrukkingsPrent != 1) {
            const float H = ProfAfm_H(vrb, zijde - 1), B = ProfAfm_B(vrb, zijde - 1);
            rvt.nBeton = 1;
            rvt.BreedteBeton[0] = B + 2 * zij;
            rvt.HoogteBeton[0] = H + boven + onder;
            // Unequal projections move the centre of the single rectangle: boven = 50 and onder =
            // 30 put it 10 above mid-depth.
            rvt.ArmBeton[0] = (boven - onder) / 2;
            return;
        }
        float H3[3], B3[3], A3[3];
        if (!KRVRB_Voetplaat_DrieDelen(vrb, zijde, alleen_druk, lijf_telt, boven, onder, zij, H3, B3, A3)) {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
            return;
        }
        rvt.nBeton = 3;
        for (int i = 0; i < 3; ++i) rvt.HoogteBeton[i] = H3[i], rvt.BreedteBeton[i] = B3[i], rvt.ArmBeton[i] = A3[i];
    });
}

namespace {

// Loaded and distribution areas under a tube column for only compression.
void OppervlakkenKoker(const STR_VERBINDING* vrb, int32_t zijde, float plaat_h, float plaat_b, float boven,
                       float onder, float zij, float c, double* Ac0, double* Ac1) {
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
    const STR_POERGEGEVENS& prg = vrb->inv.prg;
    float W = pg.b, H = pg.h;
    // A round tube is replaced by a square of equal area: a diameter of 200 gives a side of 177.2.
    if (pg.type == PRF_RONDE_BUIS) W = H = std::sqrt(std::numbers::pi_v<float>) * pg.h / 2;
    const float L = std::min(plaat_b, W + 2 * c);
    const float O = std::min(plaat_h, H + std::min(c, boven) + std::min(c, onder));
    // The unloaded core inside the tube. It vanishes when the inward spreads of opposite walls
    // meet: with W = 200 and tw = 10 it is 120 wide at c = 30 and zero from c = 90.
    const float w0 = std::max(0.0f, W - 2 * (pg.tw + c)), h0 = std::max(0.0f, H - 2 * (pg.tf + c));
    float a1 = 0, b1 = 0;
    KRVRB_Voetplaat_kb_a1b1(L, O, (prg.PoerBreedte - plaat_b) / 2 + std::max(0.0f, zij - c),
                            (prg.PoerLengte - plaat_h) / 2 + std::max(c, std::min(boven, onder)) - c, prg.PoerDikte,
                            &a1, &b1);
    // The core left open in the distribution area, found by mirroring the outward spread about the
    // wall's centre line. For a rectangular tube with b = 200, tw = 10 and a1 = 300, the spread
    // strip is 110 wide and 380 - 300 = 80 stays open.
    const float t1 = std::max(0.0f, 2 * (pg.b - pg.tw) - a1);
    const float t2r = 2 * (pg.h - pg.tf) - b1 + std::min({c, boven, onder}) - c;
    const float t2 = t2r >= 0 ? t2r : 0.0f;
    *Ac0 = static_cast<double>(L) * O - static_cast<double>(w0) * h0;
    *Ac1 = static_cast<double>(a1) * b1 - static_cast<double>(t1) * t2;
}

// Loaded and distribution areas under an I-section column for only compression.
void OppervlakkenIProfiel(const STR_VERBINDING* vrb, int32_t zijde, int32_t lijf_telt, float plaat_h, float plaat_b,
                          float boven, float onder, float c, double* Ac0, double* Ac1) {
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
    const STR_POERGEGEVENS& prg = vrb->inv.prg;
    const float H = ProfAfm_H(vrb, zijde - 1), B = ProfAfm_B(vrb, zijde - 1);
    // Half the clear web height. It limits the inward spread, so the flange areas meet at
    // mid-depth at most and Ac0 counts no area twice.
    const float hw = (H - 2 * pg.tf) / 2;
    const float Bf = std::min(plaat_b, B + 2 * c);
    const float Lt = std::min(c, boven) + pg.tf + std::min(c, hw);
    const float Lb = std::min(c, onder) + pg.tf + std::min(c, hw);
    float a1t = 0, b1t = 0, a1b = 0, b1b = 0;
    const float rand_b = (prg.PoerBreedte - plaat_b) / 2, rand_h = (prg.PoerLengte - plaat_h) / 2;
    KRVRB_Voetplaat_kb_a1b1(Bf, Lt, rand_b, rand_h + boven - std::min(c, boven), prg.PoerDikte, &a1t, &b1t);
    KRVRB_Voetplaat_kb_a1b1(Bf, Lb, rand_b, rand_h + onder - std::min(c, onder), prg.PoerDikte, &a1b, &b1b);
    a1t = std::min(a1t, prg.PoerBreedte);
    a1b = std::min(a1b, prg.PoerBreedte);
    // Both distribution lengths end at the column's mid-depth, which lies (boven - onder) / 2 off
    // the centre of the foundation. PoerLengte = 1000, boven = 60 and onder = 40 allow 510 and
    // 490, together the whole length.
    b1t = std::min(b1t, prg.PoerLengte / 2 + (boven - onder) / 2);
    b1b = std::min(b1b, prg.PoerLengte / 2 - (boven - onder) / 2);
    // A zero loaded size leaves no spread; the scale factors then stay 1 instead of dividing by zero.
    const double sw = Bf > 0 ? std::min(a1t, a1b) / Bf : 1.0;
    // The smaller ratio serves both flanges, which keeps the distribution area similar in shape to
    // the loaded area.
    const double sl = Lt > 0 && Lb > 0 ? std::min(b1t / Lt, b1b / Lb) : 1.0;
    double Bw = 0, K = 0, I = 0;
    if (lijf_telt) {
        Bw = std::min(plaat_b, 2 * c + pg.tw);
        K = std::max(0.0f, H - 2 * (pg.tf + c));
        // Web height left between the enlarged flanges, whose centres stay in place. Lt = Lb =
        // 100, K = 200 and sl = 1.5 give 300 - 150 = 150; from sl = 3 the flanges meet and nothing
        // is left.
        I = std::max(0.0, (Lt + Lb) / 2.0 + K - (Lt * sl + Lb * sl) / 2);
    }
    *Ac0 = static_cast<double>(Bf) * Lt + Bw * K + static_cast<double>(Bf) * Lb;
    *Ac1 = (Bf * sw) * (Lt * sl) + (Bw * sw) * I + (Bf * sw) * (Lb * sl);
}

// Concentration factor for a trial spread c. In pure compression the first pass uses Lp and Bp as
// the caller supplied them, and later passes compare the full footprint areas. Otherwise Lp and Bp
// are overwritten on every pass with the size of one flange strip.
float BepKb(STR_VERBINDING* vrb, int32_t zijde, bool eerste, int32_t alleen_druk, int32_t lijf_telt, float plaat_h,
            float plaat_b, float boven, float onder, float g, float zij, float c, float* Lp, float* Bp) {
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
    const STR_POERGEGEVENS& prg = vrb->inv.prg;
    if (alleen_druk && !eerste) {
        double Ac0 = 0, Ac1 = 0;
        if (pg.type == PRF_RONDE_BUIS || pg.type == PRF_KOKER_BUIS)
            OppervlakkenKoker(vrb, zijde, plaat_h, plaat_b, boven, onder, zij, c, &Ac0, &Ac1);
        else
            OppervlakkenIProfiel(vrb, zijde, lijf_telt, plaat_h, plaat_b, boven, onder, c, &Ac0, &Ac1);
        // No loaded area gives no concentration: kb 1 instead of a division by zero.
        if (!(Ac0 > 0) || !(Ac1 > 0)) return 1.0f;
        return static_cast<float>(std::min(std::sqrt(Ac1 / Ac0), 3.0));
    }
    if (!alleen_druk) {
        const float B = pg.type == PRF_RONDE_BUIS ? std::sqrt(std::numbers::pi_v<float>) * pg.h / 2
                                                   : ProfAfm_B(vrb, zijde - 1);
        *Lp = std::min(g, c) + pg.tf + c;
        *Bp = std::min(plaat_b, B + 2 * c);
    }
    // While c does not exceed g, the length edge distance is that of the plate plus the projection
    // not used by the spread: PoerLengte = 1000, plaat_h = 400, g = 60 and c = 40 give 300 + 20 =
    // 320.
    return KRVRB_Voetplaat_kb(*Lp, *Bp, (prg.PoerLengte - plaat_h + 2 * g - c - std::min(g, c)) / 2,
                              (prg.PoerBreedte - *Bp) / 2, prg.PoerDikte);
}

}  // namespace

// Solves a circular dependency by repeated substitution: c sets the loaded area, the area sets kb,
// kb sets fjud, and fjud sets the next c. On entry *c is the starting value and rvt.fb_d must be
// known; in pure compression lengte and breedte are inputs too. Leaves kb, fjud and ls in rvt.
KR_CAPI void KRVRB_Voetplaat_BepSpreidingsbreedte(STR_VERBINDING* vrb, int32_t zijde, int32_t alleen_druk,
                                                  int32_t lijf_telt, float plaat_h, float plaat_b, float t, float fp,
                                                  float gamma_M0, float boven, float onder, float maatgevend,
                                                  float zij, float* c, float* lengte, float* breedte) {
    KrGuardVoid([&] {
        if (!vrb || !c || !lengte || !breedte || zijde < 2 || zijde > 3) return;
        STR_RES_VOETPLAAT& rvt = vrb->rvt;
        float c_vorig = *c;
        for (int n = 0;; ++n) {
            rvt.kb = BepKb(vrb, zijde, n == 0, alleen_druk, lijf_telt, plaat_h, plaat_b, boven, onder, maatgevend,
                           zij, c_vorig, lengte, breedte);
            rvt.fjud = KRVRB_Voetplaat_fjud(rvt.kb, rvt.fb_d);
            // fp is fy; gamma_M0 divides it here, as in c = t sqrt(fy / (3 fjd gamma_M0)).
            const float c_nieuw = KRVRB_Voetplaat_ls(gamma_M0 > 0 ? fp / gamma_M0 : fp, rvt.fjud, t);
            // With IndrukprentIteratief 0 the first pass stands, so in pure compression kb then
            // rests on the lengte and breedte handed in.
            if (std::fabs(c_vorig - c_nieuw) < 0.05f || vrb->inv.prg.IndrukprentIteratief == 0) {
                rvt.ls = *c = c_nieuw;
                return;
            }
            // Ends the loop after 101 passes without convergence; the last c is still used,
            // together with message 341.
            if (n <= 99) {
                c_vorig = c_nieuw;
                continue;
            }
            // No message box from the calculation library: the status message carries the warning.
            KRVRB_SetStatus(vrb, 341, 41, 0, 0, 0, 0, 0, 5, 44328, 0.0f, 1e15f, -1e15f);
            rvt.ls = *c = c_nieuw;
            return;
        }
    });
}

// Works from the most compressed edge over a zone of depth x, crossing up to three strips with
// heights H0 to H2 and widths B0 to B2. Compressive strain is positive; a negative edge strain
// gives 0.
KR_CAPI double KRVRB_Voetplaat_z(double x, double eps_c3, double eps_extreem, double sigma_extreem,
                                 double sigma_eind, double H0, double H1, double H2, double B0, double B1, double B2) {
    return KrGuard(0.0, [&] {
        if (eps_extreem < 0) return 0.0;
        const double H[4] = {H0, H1, H2, 0.0}, Bd[3] = {B0, B1, B2};
        double y[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) y[i + 1] = y[i] + H[i];
        int n = 0;
        // Counts the strips reached by x. The margin of 0.001 also counts the next strip when x
        // ends on a boundary: heights 50, 100, 50 with x = 50 give n = 2. The stress at that
        // boundary is then filled in for the first strip, and the second has zero depth.
        for (double som = 0; n < 4 && som < x + 0.001; ++n) som += H[n];
        double xp = 0;
        int np = 0;
        if (eps_c3 < eps_extreem) {
            // Depth of the constant-stress part, from the linear strain diagram: an edge strain
            // twice eps_c3 makes xp half of x.
            xp = (eps_extreem - eps_c3) * x / eps_extreem;
            for (double som = 0; np < 4 && som < xp; ++np) som += H[np];
        }
        double sigma[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            // sigma[i] is the stress at the start of strip i, so a strip that begins before xp
            // starts at the edge value.
            if (i == 0 || i < np) {
                sigma[i] = sigma_extreem;
            } else if (i < n) {
                // Without a linear branch (x = xp) the stress stays at the edge value.
                sigma[i] = x - xp > 1e-12 ? sigma_extreem - (y[i] - xp) * (sigma_extreem - sigma_eind) / (x - xp)
                                          : sigma_extreem;
            }
        }
        double teller = 0, noemer = 0;
        for (int i = 0; i < std::min(n, 3); ++i) {
            const bool laatste = i == n - 1;
            const double w = laatste ? x - y[i] : H[i];
            double l;
            // Length of the sloping stress within a fully compressed strip. With heights 50, 100,
            // 50, x = 200 and xp = 80 the strips get 0, 70 and 50, together x - xp = 120.
            if (!laatste)
                l = i + 1 < np ? 0.0 : i + 1 > np ? H[i] : y[i + 1] - xp;
            else
                l = i + 1 == np ? x - xp : w;
            const double zi = KRVRB_z_vijfhoek(w, l, sigma[i], sigma[i + 1]);
            teller += (zi + y[i]) * w * Bd[i];
            noemer += w * Bd[i];
        }
        return std::fabs(noemer) < 0.001 ? 0.0 : teller / noemer;
    });
}

// Bearing area of a round tube on side 2: a ring spread by ls_lijf to both faces of the wall, less
// what falls outside the plate. The outputs are optional and set to zero first, so they are
// defined when vrb is null.
KR_CAPI double KRVRB_Voetplaat_RondeBuis_DrukOppervlak(const STR_VERBINDING* vrb, float* Do, float* Di,
                                                      int32_t* afgesneden) {
    return KrGuard(0.0, [&] {
        if (Do) *Do = 0;
        if (Di) *Di = 0;
        if (afgesneden) *afgesneden = 0;
        if (!vrb) return 0.0;
        const STR_PROFIEL_GEG& pg = vrb->inv.pg[1];
        const STR_KOP_PLAAT& plt = vrb->inv.plt[0];
        const double R0 = pg.d / 2.0, c = vrb->rvt.ls_lijf;
        const double Ru = R0 + c;
        // Equals the inner tube diameter less 2c. A diameter of 200 with tw = 10 and c = 30 gives
        // 260 - 20 - 120 = 120; at zero the ring has become a full disc.
        const double Dbin = std::max(0.0, 2 * Ru - 2.0 * pg.tw - 4 * c);
        double A = std::numbers::pi * (Ru * Ru - Dbin * Dbin / 4);
        const double cosh = std::cos(vrb->inv.pa[1].Hoek * std::numbers::pi / 180.0);
        // A column square to the plate's axis has no finite half-height; the tube radius stands in.
        const double Rh = std::fabs(cosh) > 1e-6 ? R0 / cosh : R0;
        const double ec = vrb->inv.pa[1].Exc;
        // Distances from the tube's centre to the two side edges and the two edges across the
        // height. For an upright column the last two reduce to plt.h / 2 plus or minus the offset
        // between column and plate.
        const double r[4] = {plt.b / 2.0, plt.b / 2.0, R0 + (ec - Rh - (plt.Exc - plt.h / 2.0)),
                             R0 + (plt.h / 2.0 + plt.Exc - (Rh + ec))};
        for (double ri : r) {
            if (ri >= Ru) continue;
            // An edge beyond the centre cuts at most the whole circle: the distance is held at -Ru.
            const double rr = std::max(ri, -Ru);
            // Area of the circle segment beyond the edge: an edge through the centre, rr = 0,
            // removes half the circle, and rr = -Ru removes all of it.
            A -= Ru * Ru * std::acos(rr / Ru) - rr * std::sqrt(std::max(0.0, Ru * Ru - rr * rr));
            if (afgesneden) *afgesneden = 1;
        }
        if (Do) *Do = static_cast<float>(2 * Ru);
        if (Di) *Di = static_cast<float>(Dbin);
        return A;
    });
}
