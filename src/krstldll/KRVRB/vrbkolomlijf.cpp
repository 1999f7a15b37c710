/*
 * Derives design resistances for the column web in shear, compression and tension, and for a beam
 * web at the toe of a haunch. The record functions read geometry, grades and forces from vrb->inv,
 * combine them through the small formula functions, and store most results in rsm[zijde - 2]; the
 * haunch-toe check and the effective-length search hand back a number instead. Member arrays use
 * index 0 for the column and zijde - 1 for the beam. The compression check takes effective widths
 * and longitudinal stresses already present in rsm, so these must be filled first. The bolted
 * tension check depends likewise on the bolt-row lengths in pTusRes. The tension check and its
 * welded-flange variant both write FtdLijfDP, so the last one called decides its contents.
 */
#include "vrbkolomlijf.h"

#include <algorithm>
#include <cmath>

#include "EN3P18_5.h"
#include "EN3P18_62.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "stlbrand.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbmomhulp.h"
#include "vrbniveaus.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbutil.h"
#include "vrbverst.h"

namespace {

// The bounds check behind the indexing below: with zijde 2 or 3, zijde - 2 is a valid index into
// rsm and zijde - 1 points at a beam, never at the column.
bool Zijde(const STR_VERBINDING* vrb, int32_t a) { return vrb && (a == 2 || a == 3); }

float Fyk(const STR_VERBINDING* vrb, int32_t i) { return KRVRB_GetFyd(vrb->inv.mg, &vrb->inv.ig, i); }

bool Brand(const STR_VERBINDING* vrb) { return KRSTL_IsBrandBerekeningActief(&vrb->inv.ig) != 0; }

// Just past the limit the expression is slightly above 1: at 0.72 it gives 0.52 / 0.5184 = 1.003.
// Callers therefore cap the result at 1. At lambda_p = 1.0 it gives 0.8.
float Rho(float lambda_p) { return lambda_p > 0.72f ? (lambda_p - 0.2f) / (lambda_p * lambda_p) : 1.0f; }

// The width available beside a haunch of kind 1 or 3 at flange index k of beam s.
float BepMaxBreedteBijConsole(const STR_VERBINDING* vrb, int k, int32_t zijde, int s, float breedte) {
    const STR_KONSOLE& kon = vrb->inv.kon[k][s];
    if (kon.Keuze != 1 && kon.Keuze != 3) return breedte;
    float e = 0.0f;
    // Methods 1 and 3 let the thickness of the end plate widen the strip on both sides; method 2
    // has no plate, so e stays 0.
    switch (vrb->inv.pa[zijde - 1].Methode) {
        case 1: case 3: e = vrb->inv.plt[s].t; break;
        case 2: break;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
    }
    const float tfc = vrb->inv.pg[0].tf;
    // The K_lasnaad choice leaves out the two fillet weld legs of sqrt(2) a each. With e = 20, tw
    // = 10, tfc = 15 and a = 5 the width is 40 + 10 + 30 = 80 with it, and 94.1 without it.
    const float f = kon.K_lasnaad ? 2 * e + kon.tw + 2 * tfc
                                  : kon.tw + 2 * std::sqrt(2.0f) * kon.las_we.a + 2 * e + 2 * tfc;
    return std::min(breedte, f);
}

}  // namespace

// ---- formula functions -----------------------------------------------------------------------------

KR_CAPI float EN3_P18_6_2_6_1_frm_6_7(float fyd, float A, float Gamma_M0) {
    // A missing partial factor yields zero resistance instead of a division by zero, so the
    // component fails visibly rather than becoming infinitely strong.
    if (Gamma_M0 <= 0.0f) return 0.0f;
    return 0.9f * fyd * A / (std::sqrt(3.0f) * Gamma_M0);
}

KR_CAPI double EN3_P18_6_2_6_1_h13_eis(double opd_fyd, double opd_t, int32_t bIsBrandBerekening) {
    return 40.0 * KRSTL_Bep_Epsilon_bij_fy(static_cast<float>(opd_fyd), bIsBrandBerekening ? 1 : 0) * opd_t;
}

KR_CAPI void EN3_P18_6_2_6_2_Tabel_6_3(float beff, float tw, float Avc, float beta, float* omega1, float* omega2,
                                       float* omega) {
    // The two lower bounds keep x finite and positive for an empty width or a zero shear area; a
    // vanishing Avc drives x up and both factors towards zero.
    const double x = std::max(beff, 0.001f) * static_cast<double>(tw) / std::max(Avc, 1e-6f);
    const double w1 = 1.0 / std::sqrt(1.0 + 1.3 * x * x);
    const double w2 = 1.0 / std::sqrt(1.0 + 5.2 * x * x);
    double w = w2;
    // Between the fixed points beta interpolates linearly, and the 0.001 margins absorb rounding
    // around 0 and 1. For x = 0.5, w1 = 0.869 and w2 = 0.659: beta 0.75 gives 0.869 + 0.5 * 0.131
    // = 0.934, and beta 1.5 gives 0.764. From 1.999 upwards no branch applies and the initial w2
    // stands.
    if (beta <= -0.001f) w = w2;
    else if (beta <= 0.5f) w = 1.0;
    else if (beta < 0.999f) w = w1 + 2.0 * (1.0 - beta) * (1.0 - w1);
    else if (beta < 1.001f) w = w1;
    else if (beta < 1.999f) w = w1 + (beta - 1.0) * (w2 - w1);
    // Each output pointer may be null, so a caller can ask for just the factors it needs.
    if (omega1) *omega1 = static_cast<float>(w1);
    if (omega2) *omega2 = static_cast<float>(w2);
    if (omega) *omega = static_cast<float>(w);
}

KR_CAPI float EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(float sigmacomEd, float fywc) {
    // Compression arrives negative and is turned positive here; tension then falls under the first
    // test and gives 1. The reduction starts without a jump: at 0.7 fywc the formula gives exactly
    // 1.0, at 0.9 fywc it gives 0.8, and the floor of 0 is reached at 1.7 fywc.
    const float sigma = -sigmacomEd;
    if (sigma <= 0.7f * fywc || fywc <= 0.0f) return 1.0f;
    return std::max(1.7f - sigma / fywc, 0.0f);
}

KR_CAPI float EN3_P18_6_2_6_3_h1_frm_6_15(float omega, float bef, float tw, float fyd_reken_kol, float Gamma_M0) {
    if (Gamma_M0 <= 0.0f) return 0.0f;
    return omega * bef * tw * fyd_reken_kol / Gamma_M0;
}

// ---- web plate ---------------------------------------------------------------------------------------

KR_CAPI float EN3_P18_6_2_6_1_h6(STR_VERBINDING* vrb, int32_t zijde, int32_t plek) {
    return KrGuard(0.0f, [&] {
        if (!vrb || vrb->inv.opd.Keuze == 0) return 0.0f;
        if (KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_OPDIKPLAAT, zijde, plek, 0) != 1) return 0.0f;
        // The plate counts once whatever the value of Keuze, and for no more than the thickness of
        // the column web.
        return std::min(vrb->inv.pg[0].tw, vrb->inv.opd.t);
    });
}

KR_CAPI float EN3_P18_6_2_6_2_h6(STR_VERBINDING* vrb, int32_t zijde, int32_t plek) {
    return KrGuard(0.0f, [&] {
        if (!vrb || vrb->inv.opd.Keuze == 0) return 0.0f;
        if (KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_OPDIKPLAAT, zijde, plek, 0) != 1) return 0.0f;
        // Unlike the shear thickness, this one scales with Keuze. For tw = 10 and t = 8, Keuze 1
        // gives 4 and Keuze 2 gives 8.
        return vrb->inv.opd.Keuze * std::min(vrb->inv.pg[0].tw, vrb->inv.opd.t) / 2.0f;
    });
}

KR_CAPI float EN3_P18_6_2_6_3_h8(STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        if (!Zijde(vrb, zijde)) return 0.0f;
        int32_t trek = 0, druk = 0;
        // The moment direction decides which flange is in tension; the plate must be present at
        // that location to count at all.
        KRVRB_BepTrekEnDrukZijde(vrb->inv.pa[zijde - 1].eMomentRichting, &trek, &druk);
        if (KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_OPDIKPLAAT, zijde, trek, 0) != 1) return 0.0f;
        const STR_OPDIKPLAAT& opd = vrb->inv.opd;
        const float tw = vrb->inv.pg[0].tw, ts = opd.t;
        const int32_t g = KRSTL_BepalingStaalsoort(vrb->inv.mg[0].fyd_kwaliteit);
        float teff = tw;
        if (opd.Keuze != 1 && opd.Keuze != 2) return 0.0f;
        // Weld form 2 is the sole case that distinguishes Keuze 1 from 2; otherwise the steel
        // grade class picks the factor. With tw = 10 and ts = 8, form 2 gives teff 14 for Keuze 1
        // and 18 for Keuze 2, while the other forms give 13.2 for a grade class below 4 and 12.4
        // from 4 upwards. The caps, such as 1.5 tw, stop a thick plate from adding without limit.
        if (opd.las.LasVormUitv == 2)
            teff = opd.Keuze == 1 ? std::min(1.5f * tw, tw + 0.5f * ts) : std::min(2.0f * tw, tw + ts);
        else if (g < 4)
            teff = std::min(1.4f * tw, tw + 0.4f * ts);
        else
            teff = std::min(1.3f * tw, tw + 0.3f * ts);
        // Returns the added thickness, not the total, because the plate is verified with its own
        // yield strength apart from the web.
        return teff - tw;
    });
}

KR_CAPI void EN3_P18_6_2_6_1_lijfplaat(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        const STR_OPDIKPLAAT& opd = vrb->inv.opd;
        const float hw = ProfAfm_hLijf(vrb, 0, 2);
        // The room taken by two weld legs of sqrt(2) a each: a = 5 takes 14.1 off the web height.
        // Other weld forms take nothing.
        const float bw = opd.las.LasVormUitv == 1 ? 2.0f * std::sqrt(2.0f) * opd.las.a : 0.0f;
        const float c = std::min(0.1f * vrb->inv.pg[0].r, 5.0f);
        KRVRB_SetStatus(vrb, 152, 11, zijde, 0, 0, 0, 2, -9, 44387, opd.b, hw - bw - 5.0f, hw + c);
        KRVRB_SetStatus(vrb, 152, 11, zijde, 0, 0, 0, 2, -5, 44387, opd.b, hw - bw - 5.0f, hw - bw + c);
        float f = 0.0f, l = 0.0f;
        // f is the throat wanted for shear or compression, l the one for tension. The larger is
        // reported, with 154 when f is strictly larger and 155 otherwise, a tie included. For t =
        // 10 with shear chosen and a tension weld of another form than 1, f = 7.07 and l = 10, so
        // 155 is set with 10. With none of the three uses chosen both stay 0 and no message
        // follows.
        if (opd.KeuzeAfschuiving == 1 || opd.KeuzeDrukzone == 1) f = opd.t / std::sqrt(2.0f);
        if (opd.KeuzeTrekzone == 1) l = opd.las.LasVormUitv == 1 ? opd.t / std::sqrt(2.0f) : opd.t;
        if (std::max(f, l) > 0.001f)
            KRVRB_SetStatus(vrb, f > l ? 154 : 155, 11, zijde, 0, 0, 0, 4, 4, 44330, opd.las.a, std::max(f, l),
                            VRB_STATUS_GEEN_MIN);
        const float grens = static_cast<float>(EN3_P18_6_2_6_1_h13_eis(opd.fyd_reken, opd.t, Brand(vrb)));
        if (opd.b > grens) KRVRB_SetStatus(vrb, 169, 11, zijde, 0, 0, 0, 2, 5, 44391, opd.b, -1e15f, grens);
        if (vrb->inv.pa[0].fyd > opd.fyd_kwal)
            KRVRB_SetStatus(vrb, 170, 11, zijde, 0, 0, 0, 6, 10, 44386, opd.fyd_kwal, vrb->inv.pa[0].fyd,
                            VRB_STATUS_GEEN_MIN);
    });
}

// ---- 6.2.6.1 -----------------------------------------------------------------------------------------

KR_CAPI int32_t EN3_P18_6_2_6_1(STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!Zijde(vrb, zijde)) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        const float eps = KRSTL_Bep_Epsilon_bij_fy(inv.opd.fyd_reken, Brand(vrb) ? 1 : 0);
        const float hw = ProfAfm_hLijf(vrb, 0, 2);
        const float g0 = KRSTL_Bep_Gamma_M0();
        bool plaat = false;
        if (inv.opd.Keuze != 0) {
            // The messages depend on a plate being chosen, while its share in the resistance
            // depends on it being present at location 0; the two tests are separate.
            EN3_P18_6_2_6_1_lijfplaat(vrb, zijde);
            plaat = KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_OPDIKPLAAT, zijde, 0, 0) == 1;
        }
        // The frame action of V3 needs a stiffener at both flanges; a single one adds nothing
        // here.
        const bool schot = inv.sch[0].Keuze && inv.sch[1].Keuze &&
                           KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_KOLOMSCHOT, zijde, 1, 0) == 1 &&
                           KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_KOLOMSCHOT, zijde, 2, 0) == 1;
        const STR_PROFIEL_GEG& pc = inv.pg[0];
        // The slenderness limit of the web of the column itself: epsilon of the column grade when
        // there is no web plate.
        const float epsW = inv.opd.Keuze != 0 ? eps : KRSTL_Bep_Epsilon_bij_fy(Fyk(vrb, 0), Brand(vrb) ? 1 : 0);
        // The shear formula holds for a stocky web only. With epsilon 1 and hw = 500, a web of 8
        // has a ratio of 62.5 and passes, while one of 7 has 71.4 and fails. The lower bound on tw
        // keeps a zero thickness from dividing by zero and sends it to the slender branch.
        if (69.0f * epsW >= hw / std::max(pc.tw, 1e-6f)) {
            const float fy = Fyk(vrb, 0);
            const float Avc = Vrb_Afschuifoppervlak(vrb, 0);
            rsm.Avc = Avc;
            const float V1 = EN3_P18_6_2_6_1_frm_6_7(fy, Avc, g0);
            const float V2 =
                plaat ? EN3_P18_6_2_6_1_frm_6_7(inv.opd.fyd_reken, inv.opd.b * EN3_P18_6_2_6_1_h6(vrb, zijde, 0), g0)
                      : 0.0f;
            float V3 = 0.0f;
            const float ds = std::fabs(inv.sch[0].Exc - inv.sch[1].Exc);
            // Stiffeners at practically the same height would make the division by ds blow up, so
            // they add nothing.
            if (schot && ds > 0.001f) {
                const float Mfc = EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(pc.b, pc.tf, fy, g0);
                const float Ms1 = EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(pc.b, inv.sch[0].t, inv.sch[0].fyd_reken, g0);
                const float Ms2 = EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(pc.b, inv.sch[1].t, inv.sch[1].fyd_reken, g0);
                // Plastic hinges form in the column flange and in the stiffeners, and the second
                // term caps the sum where the stiffeners are stronger than the flange. With Mfc =
                // 2, Ms1 = Ms2 = 1 and ds = 0.4 the terms are 15 and 20, so V3 = 15.
                V3 = std::min((2 * Mfc + Ms1 + Ms2) / ds, 4 * Mfc / ds);
            }
            rsm.FvdLijfDP.Fcap = V1 + V2 + V3;
            rsm.FvdLijfDP.frm = FRM_6_2_6_1;
        } else {
            // The value passed along is the web thickness that would just satisfy the limit: for
            // hw = 500 and epsilon 1 that is 7.25.
            KRVRB_SetStatus(vrb, 252, 11, zijde, 0, 0, 0, 38, 10, 44382, pc.tw, hw / (69.0f * epsW),
                            VRB_STATUS_GEEN_MIN);
            // A slender web gets zero shear resistance, yet the function still returns 1. Callers
            // must look at Fcap or the status, since 0 is returned just for an invalid side or as
            // the guard's fallback.
            rsm.FvdLijfDP.Fcap = 0.0f;
        }
        return 1;
    });
}

// ---- 6.2.6.2 -----------------------------------------------------------------------------------------

KR_CAPI int32_t EN3_P18_6_2_6_2_BepalingCapaciteitDrukKolomlijf(STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!Zijde(vrb, zijde)) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_RES_MOMENT& rsm = vrb->rsm[s];
        const STR_PROFIEL_GEG& pc = inv.pg[0];
        const float g0 = KRSTL_Bep_Gamma_M0();
        // Without a Gamma_M1 for the column the buckling check falls back on Gamma_M0, which makes
        // g0 / g1 equal to 1 further on.
        const float g1 = inv.mg[0].Gamma_M1 > 0.0f ? inv.mg[0].Gamma_M1 : g0;
        const float fy = Fyk(vrb, 0);
        const float E = inv.alg.EStaal;
        int32_t trek = 0, druk = 0;
        KRVRB_BepTrekEnDrukZijde(inv.pa[zijde - 1].eMomentRichting, &trek, &druk);
        const float tadd = EN3_P18_6_2_6_2_h6(vrb, zijde, druk);
        const float Avc = Vrb_Afschuifoppervlak(vrb, 0);
        const float beta = EN3_P18_5_3(vrb, zijde);
        for (int k = 0; k < 2; ++k) {
            // The effective width must have been stored for this flange before the call; an empty
            // one is raised to 0.001, which leaves a resistance of nearly zero.
            const float beff = std::max(rsm.FddLijfZijdeDP[k].bef, 0.001f);
            const bool schot = KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_KOLOMSCHOT, zijde, k + 1, 0) == 1;
            // A cover plate can support just the top flange, k = 0. Where a stiffener is present
            // as well, the stiffener branch below takes precedence and the cover plate is not
            // added.
            const bool afd = k == 0 && KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_AFDEKPLAAT, zijde, 1, 0) == 1;
            // The column stresses hold compression positive, k_wc takes it negative: without the sign
            // turned a compressed column never reduces the web (6.2.6.2(2)).
            const float kwc = EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(-rsm.SigmaNdLijf[k], fy);
            rsm.kwc_zijde[k] = kwc;
            rsm.Avc = Avc;
            rsm.beta = beta;
            float w1 = 0, w2 = 0, w = 0;
            EN3_P18_6_2_6_2_Tabel_6_3(beff, pc.tw, Avc, beta, &w1, &w2, &w);
            rsm.rho_1 = w1;
            rsm.rho_2 = w2;
            rsm.rho = w;
            // Web and web plate each enter with their own yield strength, while k_wc and omega,
            // derived from the column web, apply to both. With beff = 200, tw = 10, fy = 235,
            // omega 0.87 and no plate, Fc = 408900 for a partial factor of 1.
            const float Fc = kwc * w * beff * (pc.tw * fy + tadd * inv.opd.fyd_reken) / g0;
            rsm.FplLijfZijdeDP[k].bef = beff;
            float dwc = ProfAfm_hLijf(vrb, 0, 2);
            // Doubling the web height multiplies the slenderness by sqrt(2). With beff = dwc =
            // 200, fy = 235, E = 210000 and tw = 10, lp is 0.62 and nothing is lost; doubled it is
            // 0.88 and rho drops to 0.88.
            if (inv.alg.KolomKlassifikatie == 1) dwc *= 2.0f;
            // Without a valid E or tw the slenderness is set to 0, which means no buckling
            // reduction.
            const float lp = E > 0.0f && pc.tw > 0.0f ? 0.932f * std::sqrt(beff * dwc * fy / (E * pc.tw * pc.tw)) : 0.0f;
            rsm.lambda_rel_zijde[k] = lp;
            const float rho = std::min(Rho(lp), 1.0f);
            if (!schot && !afd) {
                // Fdd holds the yield resistance and Fpl the one that includes plate buckling. The
                // minimum keeps Fpl from exceeding Fdd when g1 is smaller than g0.
                rsm.FddLijfZijdeDP[k].Fcap = Fc;
                rsm.FplLijfZijdeDP[k].Fcap = std::min(Fc, Fc * rho * g0 / g1);
            } else if (schot) {
                const STR_SCHOT& sch = inv.sch[k];
                // The clear flange width outside the web and both root radii, for the two sides
                // together.
                float wb = pc.b - pc.tw - 2.0f * pc.r;
                if (inv.opd.Keuze != 0) {
                    const double hk = sch.Hoek * M_PI / 180.0;
                    float L = sch.Exc;
                    // L is how far the stiffener reaches from its centre: half the thickness and,
                    // for Keuze 1, half the sloping length, projected with the angle. With t = 10,
                    // l = 200 and 30 degrees that adds 4.3 + 50 = 54.3 to Exc.
                    if (sch.Keuze == 1)
                        L = sch.Exc + static_cast<float>(sch.t / 2 * std::cos(hk) + std::fabs(sch.l / 2 * std::sin(hk)));
                    else if (sch.Keuze == 2 || sch.Keuze == 3)
                        L = sch.Exc + static_cast<float>(sch.t / 2 * std::cos(hk));
                    // Once the stiffener reaches the edge of the web plate, it has to be narrower
                    // by the plate thickness, once or twice according to Keuze.
                    if (L >= inv.opd.Exc - inv.opd.h / 2) wb -= inv.opd.Keuze * inv.opd.t;
                }
                wb = BepMaxBreedteBijConsole(vrb, k, zijde, s, wb);
                // The factor 2 stands for a stiffener on each side of the web. The web's own Fc is
                // added without rho, because the buckling reduction is applied to an unsupported
                // web alone.
                const float F = sch.fyd_reken / g0 * sch.t * std::min(wb, 2.0f * sch.b) + Fc;
                rsm.FddLijfZijdeDP[k].Fcap = F;
                rsm.FplLijfZijdeDP[k].Fcap = std::min(F, F * g0 / g1);
            } else {
                const float wb = BepMaxBreedteBijConsole(vrb, k, zijde, s, pc.b);
                // The cover plate lies over the column end, so its width starts from the full
                // flange width, without deducting web and radii.
                const float F = inv.afd.fyd_reken / g0 * inv.afd.t * std::min(wb, inv.afd.b) + Fc;
                rsm.FddLijfZijdeDP[k].Fcap = F;
                rsm.FplLijfZijdeDP[k].Fcap = std::min(F, F * g0 / g1);
            }
            rsm.FddLijfZijdeDP[k].frm = FRM_6_2_6_2;
            rsm.FplLijfZijdeDP[k].frm = FRM_6_2_6_2;
        }
        const int c = Vrb_DrukIndex(inv.pa[zijde - 1].eMomentRichting);
        rsm.lambda_rel = rsm.lambda_rel_zijde[c];
        // When the load acts within the profile both flanges share it: resistances and widths are
        // added and the lower k_wc is reported. Otherwise the compression flange c alone counts.
        // The slenderness and the formula codes come from c in both cases.
        if (KRVRB_BelastingInProfiel(vrb, zijde) == 1) {
            rsm.FddLijfDP.Fcap = rsm.FddLijfZijdeDP[0].Fcap + rsm.FddLijfZijdeDP[1].Fcap;
            rsm.FddLijfDP.bef = rsm.FddLijfZijdeDP[0].bef + rsm.FddLijfZijdeDP[1].bef;
            rsm.FplLijfDP.Fcap = rsm.FplLijfZijdeDP[0].Fcap + rsm.FplLijfZijdeDP[1].Fcap;
            rsm.FplLijfDP.bef = rsm.FplLijfZijdeDP[0].bef + rsm.FplLijfZijdeDP[1].bef;
            rsm.kwc = std::min(rsm.kwc_zijde[0], rsm.kwc_zijde[1]);
        } else {
            rsm.FddLijfDP.Fcap = rsm.FddLijfZijdeDP[c].Fcap;
            rsm.FddLijfDP.bef = rsm.FddLijfZijdeDP[c].bef;
            rsm.FplLijfDP.Fcap = rsm.FplLijfZijdeDP[c].Fcap;
            rsm.FplLijfDP.bef = rsm.FplLijfZijdeDP[c].bef;
            rsm.kwc = rsm.kwc_zijde[c];
        }
        rsm.FddLijfDP.frm = rsm.FddLijfZijdeDP[c].frm;
        rsm.FplLijfDP.frm = rsm.FplLijfZijdeDP[c].frm;
        return rsm.FddLijfDP.frm;
    });
}

float BepReductiefactorPlooiConsole(float beff, float hw, float fy, float E, float tw) {
    // Missing stiffness or thickness gives no reduction, the same choice as for the column web.
    if (E <= 0.0f || tw <= 0.0f) return 1.0f;
    const float lp = 0.932f * std::sqrt(beff * hw * fy / (E * tw * tw));
    // Plate buckling never raises a resistance: rho is at most 1, as in the column web.
    return std::min(Rho(lp), 1.0f);
}

KR_CAPI float EN3_P18_6_2_6_2_console(STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        if (!Zijde(vrb, zijde)) return 0.0f;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        const STR_PROFIEL_GEG& pb = inv.pg[zijde - 1];
        const float fy = Fyk(vrb, zijde - 1);
        const float g0 = inv.mg[zijde - 1].Gamma_M0 > 0.0f ? inv.mg[zijde - 1].Gamma_M0 : KRSTL_Bep_Gamma_M0();
        const float g1 = inv.mg[zijde - 1].Gamma_M1 > 0.0f ? inv.mg[zijde - 1].Gamma_M1 : g0;
        const int c = Vrb_DrukIndex(inv.pa[zijde - 1].eMomentRichting);
        const STR_KONSOLE& kon = inv.kon[c][s];
        // The length over which the haunch brings in its force: half its height for kinds 1 and 3,
        // and for kind 2 its flange plus two weld legs. With tf = 15 and a = 5 the latter is 29.1.
        // Without a haunch it stays 0.
        float ss = 0.0f;
        switch (kon.Keuze) {
            case 0: break;
            case 1: case 3: ss = 0.5f * kon.h; break;
            case 2: ss = kon.tf + 2.0f * std::sqrt(2.0f) * kon.las_wf.a; break;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection part"); break;
        }
        // An unknown method produces a warning and nothing more; the calculation goes on, as the
        // method is not used further down.
        const int32_t m = inv.pa[zijde - 1].Methode;
        if (m != 1 && m != 2 && m != 3 && m != 6)
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
        // The toe lies the haunch's length from the end plate: no plate spreads the force there,
        // so b_eff has no s_p (the end plate's spread is the column web's at the face).
        const float beff = 5.0f * (pb.tf + pb.r) + ss;
        // sigma_com,Ed of 6.2.6.2(2) is the beam web's own longitudinal stress at the root radius
        // at the toe, from the moment and normal force the flange force F_LR is taken from (with
        // the flange force's sign: negative is compression), not the transverse force over an area.
        const STR_KRACHTEN_PER_DRSN& kr = inv.kra_cur.kra[zijde - 1];
        float M = inv.alg.KeuzeMcToetsing == 1 ? inv.kra_cur.kra_Mc[s].fM[0] : kr.fM[0];
        // The sign is turned for side 3 and again when index c is 1, so on side 3 with c = 1 the
        // two cancel. This order-independent pair brings M to the sign that k_wc expects at the
        // flange being checked.
        if (zijde == 3) M = -M;
        if (c == 1) M = -M;
        const float N = -kr.fN;
        const bool omZ = inv.pa[zijde - 1].eIsZ != 0;
        const float W = omZ ? pb.w[1] : pb.w[0];
        const float half = 0.5f * pb.h;
        // Scales the extreme fibre stress to the root of the web. For h = 300, tf = 10.7 and r =
        // 15 the factor is (150 - 25.7) / 150 = 0.83. Bending about the other axis, or a missing
        // height, keeps the full stress.
        const float wortel = !omZ && half > 0.0f ? std::max(half - pb.tf - pb.r, 0.0f) / half : 1.0f;
        // A section without a modulus or area drops that term instead of dividing by zero.
        const float sigma = (W > 0.0f ? M / W * wortel : 0.0f) + (pb.a > 0.0f ? N / pb.a : 0.0f);
        const float kwc = EN3_P18_6_2_6_2_h2_BepalingReductiefactor_k_wc(sigma, fy);
        float w1 = 0, w2 = 0, w = 0;
        // Beta is fixed at 1, so omega equals omega1 here.
        EN3_P18_6_2_6_2_Tabel_6_3(beff, pb.tw, Vrb_Afschuifoppervlak(vrb, zijde - 1), 1.0f, &w1, &w2, &w);
        const float rho = BepReductiefactorPlooiConsole(beff, ProfAfm_hLijf(vrb, zijde - 1, 2), fy, inv.alg.EStaal, pb.tw);
        // Yielding with Gamma_M0 and buckling with Gamma_M1 are compared separately, since either
        // may govern: with a rho of 1 a smaller g1 would otherwise raise the result above the
        // yield value.
        const float F = std::min(w * kwc * beff * pb.tw * fy / g0, w * kwc * rho * beff * pb.tw * fy / g1);
        float Fst = 0.0f;
        if (KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_LIGGERSCHOT, zijde, c + 1, 0) == 1) {
            float wb = pb.b - pb.tw - 2.0f * pb.r;
            // Under a haunch of kind 1 or 3 the stiffener works just over the haunch web, its
            // welds and the spread through the beam flange, so its width is limited to that strip.
            if (kon.Keuze == 1 || kon.Keuze == 3)
                wb = std::min(wb, kon.K_lasnaad == 0 ? kon.tw + 2.0f * std::sqrt(2.0f) * kon.las_we.a + 2.0f * pb.tf
                                                     : 2.0f * pb.tf + kon.tw);
            Fst = inv.lsch[s].t * std::min(wb, 2.0f * inv.lsch[s].b) * inv.lsch[s].fyd_reken / g0;
        }
        return F + Fst;
    });
}

// ---- 6.2.6.3 -----------------------------------------------------------------------------------------

void BepTrekCapKolomlijfKern(STR_VERBINDING* vrb, int32_t zijde, float beff, float fy, float gamma_M0, float beta,
                             float* Avc, float* Avc_plaat, float* omega, float* omega_plaat, float* omega1,
                             float* omega2, float* Fcap, int32_t* formule) {
    // F starts without a limit and frm at 0: for joint types outside the list below, the web does
    // not restrict the joint and the areas and factors stay 0.
    float a = 0, ap = 0, w = 0, wp = 0, w1 = 0, w2 = 0, F = VRB_GEEN_LIMIET;
    int32_t frm = 0;
    const int32_t type = vrb->inv.alg.VerbType;
    if (type == 2 || type == 4 || type == 5 || type == 6) {
        const float tw = vrb->inv.pg[0].tw;
        a = Vrb_Afschuifoppervlak(vrb, 0);
        EN3_P18_6_2_6_2_Tabel_6_3(beff, tw, a, beta, &w1, &w2, &w);
        const float F1 = EN3_P18_6_2_6_3_h1_frm_6_15(w, beff, tw, fy, gamma_M0);
        float F2 = 0.0f;
        const float tadd = EN3_P18_6_2_6_3_h8(vrb, zijde);
        // An added thickness of 0.1 or less is treated as no web plate.
        if (tadd > 0.1f) {
            const STR_OPDIKPLAAT& opd = vrb->inv.opd;
            // The plate cannot work over a greater length than its own height, so its width is cut
            // to opd.h before it gets its own shear area and omega.
            const float beff2 = std::min(beff, opd.h);
            ap = tadd * opd.h;
            EN3_P18_6_2_6_2_Tabel_6_3(beff2, tadd, ap, beta, &w1, &w2, &wp);
            F2 = EN3_P18_6_2_6_3_h1_frm_6_15(wp, beff2, tadd, opd.fyd_reken, gamma_M0);
        }
        F = F1 + F2;
        frm = FRM_6_2_6_3;
    }
    if (Avc) *Avc = a;
    if (Avc_plaat) *Avc_plaat = ap;
    if (omega) *omega = w;
    if (omega_plaat) *omega_plaat = wp;
    if (omega1) *omega1 = w1;
    if (omega2) *omega2 = w2;
    if (Fcap) *Fcap = F;
    if (formule) *formule = frm;
}

KR_CAPI void EN3_P18_6_2_6_3(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_RES_MOMENT& rsm = vrb->rsm[s];
        const float g0 = KRSTL_Bep_Gamma_M0();
        const float fy = Fyk(vrb, 0);
        const STR_PROFIEL_GEG& pc = inv.pg[0];
        switch (inv.pa[zijde - 1].Methode) {
            // For a bolted joint the web works over the smallest total effective length that the
            // rows can form at plate 1.
            case 1: rsm.FtdLijfDP.bef = KRVRB_Lef_Minimizer(vrb, zijde, 1); break;
            case 2: {
                const int32_t t = inv.alg.VerbType;
                const float tfc = (t == 2 || t == 4 || t == 5 || t == 6) ? pc.tf : 0.0f;
                // A rolled column spreads the force through its root radius, any other through a
                // distance taken from half the web thickness.
                const float sc = pc.gewalst == 1 ? pc.r : std::sqrt(2.0f) * 0.5f * pc.tw;
                // Two weld legs, the beam flange and a spread of 5 times the column flange plus
                // root. With a = 5, a beam flange of 10, tfc = 15 and sc = 20 this is 14.1 + 10 +
                // 175 = 199.1.
                rsm.FtdLijfDP.bef = 2.0f * std::sqrt(2.0f) * inv.plt[s].las_f.a + inv.pg[zijde - 1].tf + 5.0f * (tfc + sc);
                break;
            }
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
        }
        const float beta = EN3_P18_5_3(vrb, zijde);
        float Avc = 0, Avp = 0, w = 0, wp = 0, w1 = 0, w2 = 0, F = 0;
        int32_t frm = 0;
        BepTrekCapKolomlijfKern(vrb, zijde, rsm.FtdLijfDP.bef, fy, g0, beta, &Avc, &Avp, &w, &wp, &w1, &w2, &F, &frm);
        rsm.beta_trek = beta;
        rsm.rho_trek = w;
        rsm.rho_1_trek = w1;
        rsm.rho_2_trek = w2;
        rsm.FtdLijfDP.Fcap = F;
        rsm.FtdLijfDP.frm = frm;
    });
}

KR_CAPI int32_t EN3_P18_6_2_6_3_h6(STR_VERBINDING* vrb, int32_t zijde, int32_t plek) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!Zijde(vrb, zijde) || plek < 1 || plek > 2) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        const float g0 = KRSTL_Bep_Gamma_M0();
        const STR_PROFIEL_GEG& pb = inv.pg[zijde - 1];
        const STR_SCHOT& sch = inv.sch[plek - 1];
        const float F1 = pb.b * pb.tf * Fyk(vrb, zijde - 1) / g0;
        // Keuze 1 or a value equal to the side means the stiffener serves this beam. Otherwise it
        // is given no limit, so that it drops out of the minimum below.
        const float F2 = (sch.Keuze == 1 || sch.Keuze == zijde)
                             ? sch.t * (2.0f * sch.b + inv.pg[0].tw) * sch.fyd_reken / g0
                             : VRB_GEEN_LIMIET;
        // The cover plate takes part at location 1 alone, the top of the column.
        const float F3 = ((inv.afd.Keuze == 1 || inv.afd.Keuze == zijde) && plek == 1)
                             ? inv.afd.t * inv.afd.b * inv.afd.fyd_reken / g0
                             : VRB_GEEN_LIMIET;
        // The weakest of beam flange, stiffener and cover plate governs, and b follows the part
        // that sets F. A beam flange of 200 by 10 in 235 gives 470000; a stiffener with t = 8, b =
        // 90 beside a web of 10 gives 8 * 190 * 235 = 357200, so bef becomes 190. Equal values
        // keep the earlier part.
        float F = F1, b = pb.b;
        if (F2 < F) { F = F2; b = 2.0f * sch.b + inv.pg[0].tw; }
        if (F3 < F) { F = F3; b = inv.afd.b; }
        rsm.FtdFlensDP.Fcap = F;
        rsm.FtdFlensDP.bef = b;
        rsm.FtdFlensDP.frm = FRM_6_2_6_3_FLENS;
        // The force now goes through the flange, so the web in tension is released from governing.
        // Any web result written earlier for this side is lost.
        rsm.FtdLijfDP.Fcap = VRB_GEEN_LIMIET;
        rsm.FtdLijfDP.bef = 0.0f;
        rsm.FtdLijfDP.frm = 0;
        return 1;
    });
}

KR_CAPI float KRVRB_Lef_Minimizer(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat) {
    return KrGuard(0.001f, [&]() -> float {
        STR_VERBINDING_TUSRES* t = vrb ? vrb->pTusRes.get() : nullptr;
        if (!t || !Zijde(vrb, zijde) || plaat < 1 || plaat > 2) return 0.001f;
        const int s = zijde - 2;
        const int n = vrb->inv.btp[0][s].NRij;
        // The upper bound protects the fixed arrays of 10 below. An impossible row count gives
        // 0.0, not the 0.001 of the other refusals.
        if (n < 1 || n > 10) return 0.0f;
        int32_t start = 1, eind = n, stap = 1;
        KRVRB_BepBoutRijLoopVariabelen(vrb->inv.pa[zijde - 1].eMomentRichting, static_cast<int16_t>(n), 2, &start,
                                       &eind, &stap);
        int rijen[10];
        // Row numbers are 1-based and may run downwards; rijen maps a walk position to its row, so
        // groups always start at the first row met in the walk.
        for (int i = 0, r = start; i < n; ++i, r += stap) rijen[i] = r;
        auto R = [&](int rij) -> STR_BOUTRIJGEGEVENS& { return t->brg[rij - 1][plaat - 1][0][s]; };
        // Tries each way to cut the rows into consecutive blocks, 2^(n-1) in number and so at most
        // 512. For n = 3 the value 0 keeps the rows together, 1 gives {1}{2,3}, 2 gives {1,2}{3}
        // and 3 leaves single rows.
        double best = 1e38;
        // Bit i of a division set: a block ends after walk position i.
        for (uint32_t deling = 0; deling < (1u << (n - 1)); ++deling) {
            double som = 0.0;
            bool gedekt[10] = {};
            int b0 = 0;
            for (int i = 0; i < n; ++i) {
                const bool einde = i == n - 1 || (deling >> i & 1u);
                if (!einde) continue;
                // A block of two or more rows uses the group length stored with its first row
                // under the number of its last row. It fails to count when that first row is
                // inactive or the length is 0, and its rows are then left for the loop below.
                if (i > b0 && KRVRB_IsActieveBoutrij(vrb, zijde, plaat, rijen[b0])) {
                    const float L = R(rijen[b0]).bgr[rijen[i] - 1].Lef;
                    if (L > 0.0f) {
                        som += L;
                        for (int j = b0; j <= i; ++j) gedekt[j] = true;
                    }
                }
                b0 = i + 1;
            }
            // Rows outside a counted group add their individual length, which covers single-row
            // blocks as well. Two rows of 150 give 300 apart; with a group length of 240 the
            // joined division wins.
            for (int i = 0; i < n; ++i)
                if (!gedekt[i] && KRVRB_IsActieveBoutrij(vrb, zijde, plaat, rijen[i]) && R(rijen[i]).Lef > 0.1f)
                    som += R(rijen[i]).Lef;
            // A division that found no length at all is passed over, otherwise its zero would win
            // the minimum.
            if (som > 0.1 && som < best) best = som;
        }
        if (best < 1.0 || best > 1e37) return 0.001f;
        return static_cast<float>(best);
    });
}
