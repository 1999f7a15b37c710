/*
 * Sizes welds and tests the throat present against the throat required.
 * KRVRB_ControleLassenGelasteVerbinding turns the joint's moment resistance into a weld moment,
 * expresses it as a ratio of the beam's capacity and hands that ratio, weld by weld, to
 * KRVRB_ControleLas. There the throat comes from plate strength through KRVRB_BepMinLasAfmeting
 * and, for the beam web, a second time from the stresses that KRVRB_SigmaTauLas finds. Results go
 * into the connection record as status messages, so rsm must already hold M_vud, the row forces
 * and the pressure points. KRVRB_IsLasDubbel works the other way, from a message back to its weld.
 */
#include "vrblasmaat.h"

#include <algorithm>
#include <cmath>

#include "EN3P18.h"
#include "EN3P18_62.h"
#include "EN3P18_7.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "vrbafmetingen.h"
#include "vrbkolomlijf.h"
#include "vrblas.h"
#include "vrbmomhulp.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbtoets.h"
#include "vrbutil.h"

namespace {

// Used in two roles: as a stress so high that min(ratio * fy, sigma) picks the strength term, and
// as a throat that no real weld reaches.
constexpr float GEEN_SPANNING = 9999.0f;

// The nominal fy and fu of a grade at thickness t (EN 10025).
void StaalSterkte(int32_t soort, float t, float* fy, float* fu) {
    *fy = 0.0f;
    *fu = 0.0f;
    // The lookup also returns an article code, which is dropped here; callers need just the two
    // strengths.
    int32_t art = 0;
    KRSTL_BepalingStaal_fy_en_fu(10025, soort, t, fy, fu, &art);
}

}  // namespace

KR_CAPI float KRVRB_BepMinLasLengte(float a) { return EN3_P18_4_5_1_h2(a); }

KR_CAPI float KRVRB_BepMaxHoekLasAansluitHoek() { return EN3_P18_4_3_2_1_h1(); }

KR_CAPI void KRVRB_BepAMinLasGeval1(float F, float fu, float beta_w, float gamma_Mw, float k, float* a_min,
                                    int32_t* formule) {
    env3_P11_Bijlage_M_AMinLasGeval1(F, fu, beta_w, gamma_Mw, k, a_min, formule);
}

KR_CAPI void KRVRB_BepAMinLasGeval3(float F, float fu, float beta_w, float gamma_Mw, float k, float* a_min,
                                    int32_t* formule) {
    env3_P11_Bijlage_M_AMinLasGeval3(F, fu, beta_w, gamma_Mw, k, a_min, formule);
}

KR_CAPI void KRVRB_BepAMinLasUitSpanning(const STR_VERBINDING*, int32_t, float sigma, float tau, float fu, float t,
                                         int32_t lasVorm, float beta_w, float gamma, float, float, int32_t, int32_t,
                                         float* a_min, int32_t* formule) {
    float a = 0.0f;
    int32_t frm = 0;
    env3_P11_Bijlage_M_BepAMinLasUitSpanning(sigma, tau, fu, t, lasVorm, beta_w, gamma, &a, &frm);
    // The floor holds for zero stress too, so an unloaded weld still gets a throat of 3. It is
    // applied before the division by the width factor in KRVRB_BepMinLasAfmetingTweePlaten, where
    // a factor of 0.5 turns it into 6.
    if (a_min) *a_min = std::max(a, KRVRB_BepAbsMinLasAfmeting());
    if (formule) *formule = frm;
}

KR_CAPI void KRVRB_BepMomentVoorLasBerekening(int32_t rekenModel, int32_t statischSysteem, int32_t plastischScharnier,
                                              float alpha, float MjRd, float MRd_staaf, float* M_las,
                                              int32_t* code) {
    EN3_P18_6_2_3_M_las(rekenModel, statischSysteem, plastischScharnier, alpha, MjRd, MRd_staaf, M_las, code);
}

KR_CAPI void KRVRB_BepMaxLasLengteEff_Tvorm(int16_t profielType, int32_t gewalst, float tw, float tf, float b,
                                            float r, float a, float fyf, float tp, float fyp, float fup, float bp,
                                            float* b_eff, int32_t* status) {
    // The lookup also yields a required width and a factor k, which are not passed on. Going
    // through locals lets b_eff and status be null.
    float benodigd = 0.0f, k = 0.0f;
    int32_t st = 0;
    float be = 0.0f;
    EN3_P18_4_10_h1_beff(profielType, gewalst, tw, tf, b, r, a, fyf, tp, fyp, fup, bp, &be, &benodigd, &st, &k);
    if (b_eff) *b_eff = be;
    if (status) *status = st;
}

KR_CAPI int32_t KRVRB_IsTolerantieLashoekTestRelevant(int32_t methode, int32_t zijde) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        switch (methode) {
            case 1:
            case 2: return (zijde == 2 || zijde == 3) ? 1 : 0;
            // Methods 3 to 7 are listed on their own so that a known method answers 0 silently and
            // a number outside 1 to 7 draws the warning.
            case 3:
            case 4:
            case 5:
            case 6:
            case 7: return 0;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); return 0;
        }
    });
}

// Sizes the weld twice, once with the grade and thickness of each plate, and returns the smaller
// throat: the weld need not outlast the weaker plate. The two design strengths in the signature
// are unnamed because fy and fu are looked up from grade and thickness instead.
void KRVRB_BepMinLasAfmetingTweePlaten(const STR_VERBINDING* vrb, int32_t zijde, float verhouding, int32_t opSterkte,
                                       float sigma, float tau, float breedteFactor, int32_t lasVorm,
                                       int32_t subOnderdeel, int32_t staalSoort1, float, float t1,
                                       int32_t staalSoort2, float, float t2, float* a, int32_t* formule) {
    float gebout = 0.0f, geklonken = 0.0f, pen = 0.0f, gamma = 0.0f;
    KRVRB_BepGammaModel(&gebout, &geklonken, &pen, &gamma);
    const int32_t soort[2] = {staalSoort1, staalSoort2};
    const float t[2] = {t1, t2};
    float ai[2] = {0.0f, 0.0f};
    int32_t frm = 0;
    // A width factor above 1 is cut to 1, so a wide plate never thins the weld, while a factor of
    // 0.5 doubles the throat.
    const float f = std::min(breedteFactor, 1.0f);
    for (int i = 0; i < 2; ++i) {
        const float bw = KRVRB_BepLasFactor(10025, soort[i]);
        float fy = 0.0f, fu = 0.0f;
        StaalSterkte(soort[i], t[i], &fy, &fu);
        float s = sigma;
        // With a ratio of 0.6 and fy 235 the design stress is 141; a sigma of 9999 leaves that
        // value standing, while a real sigma below it takes over. Without opSterkte the ratio has
        // no effect.
        if (opSterkte) s = std::min(verhouding * fy, sigma);
        KRVRB_BepAMinLasUitSpanning(vrb, zijde, s, tau, fu, t[i], lasVorm, bw, gamma, 0.0f, 0.0f, soort[i],
                                    subOnderdeel, &ai[i], &frm);
        // A width factor of zero or below cannot size the weld: the throat becomes unattainable
        // instead of a division by zero.
        ai[i] = f > 1e-6f ? ai[i] / f : GEEN_SPANNING;
    }
    // Throats of 5 and 4 give 4.
    if (a) *a = ai[0] < ai[1] ? ai[0] : ai[1];
    if (formule) *formule = frm;
}

KR_CAPI void KRVRB_BepMinLasAfmeting(const STR_VERBINDING* vrb, int32_t zijde, float verhouding,
                                     int32_t opSterkte, float breedteFactor, int32_t staalSoort1, float fyd1,
                                     float t1, int32_t staalSoort2, float fyd2, float t2, float sigma, float tau,
                                     int32_t lasVorm, int32_t subOnderdeel, float* a) {
    KrGuardVoid([&] {
        KRVRB_BepMinLasAfmetingTweePlaten(vrb, zijde, verhouding, opSterkte, sigma, tau, breedteFactor, lasVorm,
                                          subOnderdeel, staalSoort1, fyd1, t1, staalSoort2, fyd2, t2, a, nullptr);
    });
}

// Stacks the beam and its haunches into one section measured from the top, computes stresses at
// seven heights and keeps the pair whose weld needs the largest throat. Sides 2 and 3 use index 0
// and 1 for plates and haunches, and index 1 and 2 for profiles and forces.
KR_CAPI void KRVRB_SigmaTauLas(const STR_VERBINDING* vrb, int32_t zijde, float verhouding, float breedteFactor,
                               float* sigma, float* tau) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        const STR_KRACHTEN_PER_DRSN& kr = inv.kra_cur.kra[zijde - 1];
        const double N = kr.fN, V = kr.fD[1];
        // The moment of side 3 changes sign so that the stress sum below treats both beams alike.
        const double M = zijde == 3 ? -kr.fM[0] : kr.fM[0];
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        // Method 3 takes a shortcut: normal stress from the area and shear stress from the
        // profile's own static moment, without haunches and without a search over heights. Profile
        // type 12 counts its web thickness twice.
        if (inv.pa[zijde - 1].Methode == 3) {
            const double t = pg.type == 12 ? 2.0 * pg.tw : pg.tw;
            if (sigma) *sigma = static_cast<float>(std::fabs(N) / std::max<double>(pg.a, 1e-6));
            if (tau) *tau = static_cast<float>(V * pg.s[0] / std::max(t * pg.i[0], 1e-6));
            return;
        }
        const STR_KONSOLE& kb = inv.kon[0][s];
        const STR_KONSOLE& ko = inv.kon[1][s];
        // A haunch has a web as soon as Keuze is nonzero and a flange from 2 up. What is absent
        // gets size zero, so the formulas below reduce to the bare beam without separate cases.
        const double b1 = kb.Keuze > 1 ? kb.b : 0.0, tf1 = kb.Keuze > 1 ? kb.tf : 0.0;
        const double s1 = kb.Keuze ? kb.tw : 0.0, h1 = kb.Keuze ? kb.h : 0.0;
        const double b2 = ko.Keuze > 1 ? ko.b : 0.0, tf2 = ko.Keuze > 1 ? ko.tf : 0.0;
        const double s2 = ko.Keuze ? ko.tw : 0.0, h2 = ko.Keuze ? ko.h : 0.0;
        const double H = ProfAfm_H(vrb, zijde - 1), B = ProfAfm_B(vrb, zijde - 1);
        const double tf = pg.tf, tw = pg.tw, r = pg.r, A = pg.a, I0 = pg.i[0];
        const double D = tf1 + h1 + H + h2 + tf2;
        // Parts from the top: area, centre, own inertia.
        struct Deel { double A, y, I; };
        const Deel delen[5] = {{b1 * tf1, tf1 / 2, b1 * tf1 * tf1 * tf1 / 12},
                               {s1 * h1, tf1 + h1 / 2, s1 * h1 * h1 * h1 / 12},
                               {A, tf1 + h1 + H / 2, 0.0},
                               {s2 * h2, tf1 + h1 + H + h2 / 2, s2 * h2 * h2 * h2 / 12},
                               {b2 * tf2, tf1 + h1 + H + h2 + tf2 / 2, b2 * tf2 * tf2 * tf2 / 12}};
        double Atot = 0.0, Sy = 0.0;
        for (const Deel& d : delen) { Atot += d.A; Sy += d.A * d.y; }
        // Leaves sigma and tau untouched, so the caller should set them beforehand; it also keeps
        // the centroid from being divided by zero.
        if (Atot < 1e-6) return;
        // Distance of the centroid from the top. A beam with area 5000 and height 300 over a
        // haunch web of 8 x 100 gives (5000 * 150 + 800 * 350) / 5800 = 177.6.
        const double z = Sy / Atot;
        double I = I0;
        // Parallel axis rule: the own inertia plus the area times the squared distance to the
        // common centroid.
        for (const Deel& d : delen) I += d.I + d.A * (z - d.y) * (z - d.y);
        if (I < 1e-6) return;
        // Rectangles from the top for the static moments.
        const double rb[7] = {b1, s1, B, tw, B, s2, b2};
        // Heights belong by index to the widths in rb: haunch flange, haunch web, beam flange,
        // beam web, beam flange, haunch web, haunch flange. Both arrays must keep the same order.
        const double rh[7] = {tf1, h1, tf, H - 2 * tf, tf, h2, tf2};
        // One root fillet is a square less a quarter circle: for r = 15 that is 225 - 176.7 =
        // 48.3. Its centre lies er = 0.2234 r = 3.35 beyond the inner flange face.
        const double Ar = r * r - M_PI * r * r / 4.0, er = r * 0.575222 / 2.5752218;
        const double yr[2] = {tf1 + h1 + tf + er, tf1 + h1 + H - tf - er};
        // Static moment about the centroid of what lies above height yk. For a flange of 150 x 10
        // with z = 150 and yk = 10 it is 1500 * 145 = 217500.
        auto Statisch = [&](double yk) {
            double S = 0.0, top = 0.0;
            for (int i = 0; i < 7 && top < yk; ++i) {
                // Cuts the rectangle that contains yk, so just its upper part counts.
                const double hh = std::min(rh[i], yk - top);
                S += rb[i] * hh * (z - (top + hh / 2));
                top += rh[i];
            }
            // A pair of fillets, left and right of the web, counts in full once its centre is
            // above yk.
            for (double y : yr)
                if (y < yk) S += 2 * Ar * (z - y);
            return S;
        };
        // The centroid can lie in a haunch web instead of the beam web; the shear thickness there
        // must follow it.
        double t0 = tw;
        if (z < tf1 + h1) t0 = s1;
        else if (z > tf1 + h1 + H) t0 = s2;
        // The heights tested: the centroid first, then the joints between flanges and webs from
        // top to bottom. The thickness in tk at the same index is the web that carries the shear
        // there.
        const double yk[7] = {z, tf1, tf1 + h1, tf1 + h1 + tf, tf1 + h1 + H - tf, tf1 + h1 + H, tf1 + h1 + H + h2};
        const double tk[7] = {t0, s1, s1, tw, tw, s2, s2};
        // The plate the web is welded to.
        int32_t soort1 = 0;
        float t1 = 0.0f;
        switch (inv.pa[zijde - 1].Methode) {
            case 1: case 3: case 6: case 7:
                soort1 = KRSTL_BepalingStaalsoort(inv.plt[s].fyd_kwal);
                t1 = inv.plt[s].t;
                break;
            case 2:
                // In a type 3 connection the weld lands on the opposite beam. Index 4 - zijde
                // finds it: side 2 gives index 2, side 3 gives index 1. Otherwise it lands on the
                // column flange.
                if (inv.alg.VerbType == 3) {
                    soort1 = KRSTL_BepalingStaalsoort(inv.mg[4 - zijde].fyd_kwaliteit);
                    t1 = inv.pg[4 - zijde].tw;
                } else {
                    soort1 = KRSTL_BepalingStaalsoort(inv.mg[0].fyd_kwaliteit);
                    t1 = ProfAfm_tf(vrb, 0);
                }
                break;
            default: break;
        }
        const int32_t soort2 = KRSTL_BepalingStaalsoort(inv.mg[zijde - 1].fyd_kwaliteit);
        const float fyd2 = KRVRB_GetFyd(inv.mg, &inv.ig, zijde - 1);
        double aMax = 0.0;
        for (int k = 0; k < 7; ++k) {
            // These points lie on the upper haunch web, the next two tested on the lower one.
            // Without that web the thickness is zero and the 1e-6 divisor would blow up the shear
            // stress.
            if ((k == 1 || k == 2) && s1 < 0.01) continue;
            if ((k == 5 || k == 6) && s2 < 0.01) continue;
            // Scales the moment linearly from mid-depth, -M at the top to +M at the bottom: with D
            // = 400 and yk = 300 the share is M / 2.
            const double Mk = (yk[k] - D / 2) * M / (D / 2);
            const double sk = std::fabs(N / Atot + Mk / (I / z));
            const double tauk = std::fabs(V * Statisch(yk[k]) / (std::max(tk[k], 1e-6) * I));
            float ak = 0.0f;
            // Flag 0 makes the computed stresses count as they are, so verhouding plays no part in
            // this search.
            KRVRB_BepMinLasAfmeting(vrb, zijde, verhouding, 0, breedteFactor, soort1, 0.0f, t1, soort2, fyd2, pg.tw,
                                    static_cast<float>(sk), static_cast<float>(tauk),
                                    inv.plt[s].las_w.LasVormReken, 4, &ak);
            // Points at low stress tie at the minimum throat; the strict comparison then keeps the
            // earliest one, which starts at the centroid.
            if (ak > aMax) {
                aMax = ak;
                if (sigma) *sigma = static_cast<float>(sk);
                if (tau) *tau = static_cast<float>(tauk);
            }
        }
    });
}

// Takes the larger of the strength-based and, where it applies, the stress-based throat as the
// requirement and reports the throat present against it.
KR_CAPI void KRVRB_ControleLas(STR_VERBINDING* vrb, int32_t onderdeel, int32_t zijde, int32_t bovOnd,
                               int32_t subOnderdeel, int32_t staalSoort1, float fyd1, float t1, int32_t staalSoort2,
                               float fyd2, float t2, float verhouding, int32_t formule, int32_t lasVorm,
                               float aanwezig, int32_t melding) {
    KrGuardVoid([&] {
        if (!vrb) return;
        float a = 0.0f;
        // Passing 9999 as sigma with flag 1 makes ratio times fy the design stress.
        KRVRB_BepMinLasAfmeting(vrb, zijde, verhouding, 1, 1.0f, staalSoort1, fyd1, t1, staalSoort2, fyd2, t2,
                                GEEN_SPANNING, 0.0f, lasVorm, subOnderdeel, &a);
        // Part 52 with sub-part 4 is the beam web weld; just this one gets the second sizing from
        // actual stresses.
        if (onderdeel == 52 && subOnderdeel == 4) {
            float sigma = 0.0f, tau = 0.0f;
            KRVRB_SigmaTauLas(vrb, zijde, 0.0f, 1.0f, &sigma, &tau);
            float a2 = 0.0f;
            KRVRB_BepMinLasAfmeting(vrb, zijde, 0.0f, 0, 1.0f, staalSoort1, fyd1, t1, staalSoort2, fyd2, t2, sigma,
                                    tau, lasVorm, 4, &a2);
            // The formula code follows the sizing that governs, so the message refers to the rule
            // behind its number.
            if (a2 > a) {
                a = a2;
                formule = FRM_LAS_UIT_SPANNING;
            }
        }
        KRVRB_SetStatus(vrb, melding, onderdeel, zijde, bovOnd, 0, 0, subOnderdeel, 4, formule, aanwezig, a,
                        VRB_STATUS_GEEN_MIN);
    });
}

// Needs rsm.M_vud of this side before it runs and stores the weld moment first, since the ratio
// taken from it feeds the checks that follow.
KR_CAPI void KRVRB_ControleLassenGelasteVerbinding(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_RES_MOMENT& rsm = vrb->rsm[s];
        const int32_t type = inv.alg.VerbType;
        if (type < 2 || type > 6) TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
        const float alpha = KRVRB_BepLasVergrotingsfactor_alpha(inv.alg.KlassKonstr);
        const float Mb = Vrb_MomentCapaciteit(vrb, zijde - 1);
        float Mlas = 0.0f;
        int32_t code = 0;
        KRVRB_BepMomentVoorLasBerekening(inv.alg.RekenModel, inv.alg.StatischSysteem,
                                         inv.alg.PlastischScharnierAanwezig, alpha, rsm.M_vud, Mb, &Mlas, &code);
        rsm.Mlas = Mlas;
        rsm.MlasMtgSituatie = code;
        // A weld moment of 90 against a beam capacity of 150 gives 0.6. A beam without capacity
        // gives 0 instead of a division by zero.
        const float verh = Mb > 1e-6f ? Mlas / Mb : 0.0f;
        // The member welded to: the other beam of a splice, else the column.
        int32_t soortK = 0;
        float fydK = 0.0f, tK_f = 0.0f, tK_w = 0.0f;
        if (type == 3) {
            const int m = 4 - zijde;
            soortK = KRSTL_BepalingStaalsoort(inv.mg[m].fyd_kwaliteit);
            fydK = KRVRB_GetFyd(inv.mg, &inv.ig, m);
            tK_f = inv.pg[m].tf;
            tK_w = inv.pg[m].tw;
        } else {
            soortK = KRSTL_BepalingStaalsoort(inv.mg[0].fyd_kwaliteit);
            fydK = KRVRB_GetFyd(inv.mg, &inv.ig, 0);
            // Both the flange and the web of the beam land on the column flange, hence one
            // thickness for the two welds.
            tK_f = tK_w = ProfAfm_tf(vrb, 0);
        }
        const int32_t soortL = KRSTL_BepalingStaalsoort(inv.mg[zijde - 1].fyd_kwaliteit);
        const float fydL = KRVRB_GetFyd(inv.mg, &inv.ig, zijde - 1);
        const STR_PROFIEL_GEG& pgL = inv.pg[zijde - 1];
        const STR_KOP_PLAAT& plt = inv.plt[s];
        // Plate 1 is the member welded to, plate 2 the beam. Sub-part 5 selects the flange weld, 4
        // the web weld.
        KRVRB_ControleLas(vrb, 52, zijde, 0, 5, soortK, fydK, tK_f, soortL, fydL, pgL.tf, verh, code,
                          plt.las_f.LasVormReken, plt.las_f.a, 131);
        KRVRB_ControleLas(vrb, 52, zijde, 0, 4, soortK, fydK, tK_w, soortL, fydL, pgL.tw, verh, code,
                          plt.las_w.LasVormReken, plt.las_w.a, 130);
        const STR_PROFIEL_GEG& pgK = inv.pg[0];
        const int32_t soortKol = KRSTL_BepalingStaalsoort(inv.mg[0].fyd_kwaliteit);
        const float fydKol = KRVRB_GetFyd(inv.mg, &inv.ig, 0);
        // A Keuze of 1 matches both sides, while 2 or 3 matches the side with that number; the
        // stiffeners below follow the same rule.
        if (inv.afd.Keuze == 1 || inv.afd.Keuze == zijde) {
            const int32_t sa = KRSTL_BepalingStaalsoort(inv.afd.fyd_kwal);
            KRVRB_ControleLas(vrb, 12, zijde, 0, 4, sa, inv.afd.fyd_reken, inv.afd.t, soortKol, fydKol, pgK.tw, verh,
                              code, inv.afd.las_w.LasVormReken, inv.afd.las_w.a, 113);
            KRVRB_ControleLas(vrb, 12, zijde, 0, 5, sa, inv.afd.fyd_reken, inv.afd.t, soortKol, fydKol, pgK.tf, verh,
                              code, inv.afd.las_f.LasVormReken, inv.afd.las_f.a, 114);
        }
        if (inv.opd.Keuze != 0) {
            const STR_KRACHTEN_PER_DRSN& kr = inv.kra_cur.kra[zijde - 1];
            float Nc = 0.0f, Vc = 0.0f;
            KRVRB_ConvertForces(zijde, inv.pa[zijde - 1].Hoek, kr.fN, kr.fD[1], &Nc, &Vc);
            // The sign of the turned normal force picks the message number, which both doubler
            // plate checks below share.
            const int32_t melding = Nc >= 0.0f ? 154 : 155;
            const float teff = EN3_P18_6_2_6_1_h6(vrb, zijde, 0);
            float z = 0.001f;
            if (inv.pa[zijde - 1].Keuze == 1) {
                switch (inv.pa[zijde - 1].Methode) {
                    case 1:
                    case 3:
                        // The row count is clamped to the array size, so a bad count in the input
                        // cannot read past FTD and h.
                        KRVRB_BepMomentArm(std::clamp<int>(inv.btp[0][s].NRij, 0, VRB_MAX_BOUTRIJEN), rsm.FTD, rsm.h, &z);
                        break;
                    case 2: z = std::fabs(rsm.PlaatsDrukPuntBoven - rsm.PlaatsDrukPuntOnder); break;
                    default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
                }
            }
            // A zero lever arm would divide by zero: keep the neutral value.
            if (z < 0.001f) z = 0.001f;
            // The moment acts as a force couple and the normal force is added to one side and
            // taken from the other: 200 from the moment with 30 normal gives 230 and 170.
            const float F1 = std::fabs(Mlas / z + Nc), b1 = rsm.FplLijfZijdeDP[0].bef;
            const float F2 = std::fabs(Nc - Mlas / z), b2 = rsm.FplLijfZijdeDP[1].bef;
            const bool eerste = F1 * b1 > F2 * b2;
            const float F = eerste ? F1 : F2, b = eerste ? b1 : b2;
            // The doubler plate takes its share by thickness: 6 beside a column web of 9 carries 6
            // / 15 = 0.4 of the force.
            const float Fp = F * teff / std::max(teff + pgK.tw, 1e-6f);
            const int32_t so = KRSTL_BepalingStaalsoort(inv.opd.fyd_kwal);
            if (teff > 0.0f && b > 1e-6f) {
                float fy = 0.0f, fu = 0.0f;
                StaalSterkte(so, teff, &fy, &fu);
                float g1 = 0, g2 = 0, g3 = 0, gamma = 0;
                KRVRB_BepGammaModel(&g1, &g2, &g3, &gamma);
                const float bw = KRVRB_BepLasFactor(10025, so);
                float a = 0.0f;
                if (fu > 0.0f)
                    a = std::max(Fp * bw * gamma / (std::sqrt(2.0f) * b * fu),
                                 Fp * gamma / (std::sqrt(2.0f) * 0.9f * b * fu));
                // Grades 4 and 5 divide by the factor of 7.1.1(4), which raises the throat: 4.0
                // with a factor of 0.9 becomes 4.4.
                if (so == 4 || so == 5) {
                    const float f = EN3_P18_7_1_1_h4(so);
                    if (f > 0.0f) a /= f;
                } else if (so < 0 || so > 3) {
                    TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown steel quality");
                }
                // The floor comes after that division, so it also decides when fu is unknown and
                // the throat stayed at 0.
                a = std::max(a, 3.0f);
                KRVRB_SetStatus(vrb, melding, 11, zijde, 0, 0, 0, 4, 9, FRM_LAS_OPDIKPLAAT, inv.opd.las.a, a,
                                VRB_STATUS_GEEN_MIN);
            }
            KRVRB_ControleLas(vrb, 11, zijde, 0, 4, so, inv.opd.fyd_reken, inv.opd.t, soortKol, fydKol, pgK.tf, verh,
                              code, inv.opd.las.LasVormReken, inv.opd.las.a, melding);
        }
        // The stiffener number goes into the message as BovOnd; KRVRB_IsLasDubbel subtracts 1 to
        // find the same plate again.
        for (int z = 1; z <= 2; ++z) {
            const STR_SCHOT& sch = inv.sch[z - 1];
            if (sch.Keuze != 1 && sch.Keuze != zijde) continue;
            const int32_t ss = KRSTL_BepalingStaalsoort(sch.fyd_kwal);
            KRVRB_ControleLas(vrb, 13, zijde, z, 4, ss, sch.fyd_reken, sch.t, soortKol, fydKol, pgK.tw, verh, code,
                              sch.las_w.LasVormReken, sch.las_w.a, 141);
            KRVRB_ControleLas(vrb, 13, zijde, z, 5, ss, sch.fyd_reken, sch.t, soortKol, fydKol, pgK.tf, verh, code,
                              sch.las_f.LasVormReken, sch.las_f.a, 138);
        }
    });
}

// Maps part, side, position and sub-part of a message to the weld record it came from. A null
// argument, an unknown part or an unknown haunch sub-part gives 0.
KR_CAPI int32_t KRVRB_IsLasDubbel(const STR_VERBINDING* vrb, const STR_VRB_STATUS* st) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!vrb || !st) return 0;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        // Side 2 gives 0 and side 3 gives 1. The clamp keeps messages without a side, such as
        // Zijde 0, inside the arrays.
        const int c = st->Zijde == 5 ? 0 : std::clamp(st->Zijde - 2, 0, 1);
        const int f = std::clamp(st->BovOnd - 1, 0, 1);
        // Outside the haunches, any sub-part other than 4 is read as the flange weld.
        const bool lijf = st->SubOnderdeel == 4;
        const STR_LASGEGEVENS* las = nullptr;
        switch (st->Onderdeel) {
            case 11: las = &inv.opd.las; break;
            case 12: las = lijf ? &inv.afd.las_w : &inv.afd.las_f; break;
            case 13: case 53: case 54: las = lijf ? &inv.sch[f].las_w : &inv.sch[f].las_f; break;
            case 14: las = lijf ? &inv.lsch[c].las_w : &inv.lsch[c].las_f; break;
            case 16: case 17: case 46: case 62: {
                const STR_KONSOLE& k = inv.kon[f][c];
                // A haunch has four welds, so web or flange is not enough: two pairs of sub-parts
                // share a weld and two others have their own.
                switch (st->SubOnderdeel) {
                    case 4: case 25: las = &k.las_we; break;
                    case 5: case 29: las = &k.las_wf; break;
                    case 26: las = &k.las_fe; break;
                    case 30: las = &k.las_ff; break;
                    default: return 0;
                }
                break;
            }
            case 18: case 19: case 52: case 57: case 58: las = lijf ? &inv.plt[c].las_w : &inv.plt[c].las_f; break;
            case 61: las = lijf ? &inv.flplt[c].las_w : &inv.flplt[c].las_f; break;
            default: return 0;
        }
        return las->LasVormReken == VRMLAS_DUBBELEHOEKLAS ? 1 : 0;
    });
}
