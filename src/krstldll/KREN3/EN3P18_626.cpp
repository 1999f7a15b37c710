/*
 * Works out the effective lengths of bolt rows in a column flange and an end plate, and the
 * resistance of the beam flanges and beam web in a moment connection. The bolt-row functions find
 * a row's record under pTusRes, pass its distances to a table function and write eight lengths
 * back to that record. The component functions read vrb->inv and leave their results in
 * vrb->rsm[zijde - 2]. The web in tension reads Lef, Lef_grp and the group marks of the row
 * records, so these must be in place before it runs. The table and alpha functions work on plain
 * numbers and leave the connection record alone.
 */
#include "EN3P18_626.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P18.h"
#include "NA3.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlDrsnKlasse.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "krutl.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbniveaus.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kGraad = kPi / 180.0;
constexpr double kWortel2 = 1.4142135623730951;
// Zero-based, so this is the plate that RijRecord addresses as plaat 2.
constexpr int kKop = 1;  // row-record plate index of the end plate

// The arrays per beam side are indexed with zijde - 2 and the arrays per member with zijde - 1, so
// this test has to come before either index is used.
bool IsBalkZijde(int32_t zijde) { return zijde == 2 || zijde == 3; }

// The group lengths lose 0.001 and stay at least 0; the lengths of the row alone are kept.
void Schrijf(double cp, double nc, double gcp, double gnc, float* l_cp, float* l_nc, float* l_gcp, float* l_gnc) {
    // Each output pointer may be null and is then skipped.
    if (l_cp) *l_cp = static_cast<float>(cp);
    if (l_nc) *l_nc = static_cast<float>(nc);
    // The lower bound matters where a table subtracts. In Table 6.5, a kind 2 row with alpha 0, m
    // 40, e 50 and p 100 gives 50 - 111.25 = -61.25 for the non-circular group length, which is
    // stored as 0.
    if (l_gcp) *l_gcp = static_cast<float>(std::max(gcp - 0.001, 0.0));
    if (l_gnc) *l_gnc = static_cast<float>(std::max(gnc - 0.001, 0.0));
}

// The eight lengths in record order: cp, nc, group cp, group nc, semi-end cp above and below,
// semi-end nc above and below.
struct Lengtes {
    // The zero defaults are what a row of an unhandled kind gets in its record.
    float cp = 0, nc = 0, gcp = 0, gnc = 0;
    float semiCp[2] = {0, 0}, semiNc[2] = {0, 0};
};

// Overwrites all eight lengths, so nothing of an earlier calculation stays behind in the record.
void SchrijfEffectieveLengtes(STR_BOUTRIJGEGEVENS& r, const Lengtes& l) {
    r.l_eff_cp = l.cp;
    r.l_eff_nc = l.nc;
    r.l_eff_in_grp_cp = l.gcp;
    r.l_eff_in_grp_nc = l.gnc;
    for (int i = 0; i < 2; ++i) {
        r.l_eff_in_grp_cp_semi_eind[i] = l.semiCp[i];
        r.l_eff_in_grp_nc_semi_eind[i] = l.semiNc[i];
    }
}

// Both semi-end entries take the group values.
void KopieerGroepslengtes(Lengtes& l) {
    l.semiCp[0] = l.semiCp[1] = l.gcp;
    l.semiNc[0] = l.semiNc[1] = l.gnc;
}

// The distances p1 (to the row above) and p2 (to the row below), 0 at the last and first row or
// with a flange in between.
void BepAfstandenNaburigeRijen(const STR_BOUTEN_PLAAT& btp, const STR_BOUTRIJGEGEVENS& r, int i, float* p1,
                               float* p2) {
    // The row count is held to the array size before it decides which neighbours exist.
    const int n = std::clamp<int>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
    // The positions are expected to rise with the index, which makes both distances positive. Rows
    // at 60, 160 and 260 without a flange between them give p1 = p2 = 100 for the middle row, and
    // p1 = 0, p2 = 100 for the last.
    const float x = btp.v[i];
    *p1 = i >= n - 1 || r.FlensType[0] != 0 ? 0.0f : btp.v[i + 1] - x;
    *p2 = i <= 0 || r.FlensType[1] != 0 ? 0.0f : x - btp.v[i - 1];
}

// The neighbours from the positions alone, for the semi-end lengths of an inner row.
float AfstandBoven(const STR_BOUTEN_PLAAT& btp, int i) {
    // Unlike BepAfstandenNaburigeRijen, this does not look at FlensType.
    return i + 1 < std::clamp<int>(btp.NRij, 0, VRB_MAX_BOUTRIJEN) ? btp.v[i + 1] - btp.v[i] : 0.0f;
}
float AfstandOnder(const STR_BOUTEN_PLAAT& btp, int i) { return i > 0 ? btp.v[i] - btp.v[i - 1] : 0.0f; }

// A result of 0 marks a row without a usable m2. Table 6.6 for inner rows, and Table 6.5 for kind
// 4, then fall back to the lengths that hold without a stiffener.
float Alpha(const STR_BOUTRIJGEGEVENS& r) {
    float a = 0.0f;
    if (r.m2 > 0.01f) KRVRB_BepVerdelingsfactorAlpha(r.m1, r.e, r.m2, &a);
    return a;
}

// The record of a row, or null for a side, plate or row outside the record.
STR_BOUTRIJGEGEVENS* RijRecord(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij) {
    // The row records exist only once pTusRes has been set; without them the callers return and
    // write nothing.
    STR_VERBINDING_TUSRES* t = vrb ? vrb->pTusRes.get() : nullptr;
    if (!t || !IsBalkZijde(zijde) || plaat < 1 || plaat > 2 || rij < 1 || rij > VRB_MAX_BOUTRIJEN) return nullptr;
    // The arguments count from 1 and the array from 0. The pointer refers to storage owned by
    // pTusRes and must not be freed or outlive it.
    return &t->brg[rij - 1][plaat - 1][0][zijde - 2];
}

// A table function on (p1, p2) with kind `soort`, for the column flange (Tables 6.4 and 6.5) and
// the rows of an end plate inside the flanges (Table 6.6).
template <class Tabel>
Lengtes MetGroepen(Tabel tabel, int32_t soort, float p1, float p2, const STR_BOUTEN_PLAAT& btp, int i) {
    Lengtes l;
    tabel(soort, p1, p2, &l.cp, &l.nc, &l.gcp, &l.gnc);
    // An inner row can also be the last row of a group that stops there. It is therefore evaluated
    // twice more as an end row (kind 4), once with just the neighbour above and once with just the
    // one below. With distances 100 and 80 the group lengths use both, the first semi-end entry
    // uses 100 and the second 80. The lengths of the row alone from these calls are discarded.
    if (soort == 3) {
        float cp, nc;
        tabel(4, AfstandBoven(btp, i), 0.0f, &cp, &nc, &l.semiCp[0], &l.semiNc[0]);
        tabel(4, 0.0f, AfstandOnder(btp, i), &cp, &nc, &l.semiCp[1], &l.semiNc[1]);
    } else {
        KopieerGroepslengtes(l);
    }
    return l;
}

// The column flange rows (kinds 2 to 4) of both tables.
void KolomFlens(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij, bool verstijfd) {
    STR_BOUTRIJGEGEVENS* r = RijRecord(vrb, zijde, plaat, rij);
    if (!r) return;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = zijde - 2;
    const int32_t soort = r->LokatieType;
    // Other kinds get zeros instead of an early return, so that old lengths cannot be taken for
    // valid ones.
    if (soort < 2 || soort > 4) {
        SchrijfEffectieveLengtes(*r, Lengtes{});
        return;
    }
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][s];
    const int i = rij - 1;
    const float x = btp.v[i];
    const STR_KOP_PLAAT& plt = inv.plt[s];
    // The distance from the row to the nearer column end. The row position x runs from the lower
    // edge of the plate and is shifted by half the plate height and Exc. With an upper column edge
    // at 250, h 400, Exc 0 and x 340 the first term is 250 + 200 - 340 = 110; with L 3000 the
    // second is 3140, so e1 = 110.
    const float e1 = std::min(KRVRB_BepBovenkantKolom(vrb, zijde) + plt.h / 2.0f - plt.Exc - x,
                              inv.pa[0].L - plt.h / 2.0f + plt.Exc + x);
    float p1, p2;
    BepAfstandenNaburigeRijen(btp, *r, i, &p1, &p2);
    const float m = r->m1, e = r->e;
    Lengtes l;
    if (verstijfd) {
        const float alpha = Alpha(*r);
        // Alpha is kept in the row record as well, also for an inner row, whose lengths in Table
        // 6.5 do not depend on it.
        r->Alpha = alpha;
        // The lambda fixes the geometry of this row, so that MetGroepen can vary just the kind and
        // the two distances.
        l = MetGroepen(
            [&](int32_t k, float a, float b, float* cp, float* nc, float* gcp, float* gnc) {
                EN3_P18_6_2_6_4_2_Tabel_6_5(m, alpha, e, e1, a, b, k, cp, nc, gcp, gnc);
            },
            soort, p1, p2, btp, i);
    } else {
        l = MetGroepen(
            [&](int32_t k, float a, float b, float* cp, float* nc, float* gcp, float* gnc) {
                EN3_P18_6_2_6_4_1_Tabel_6_4(m, e, e1, a, b, k, cp, nc, gcp, gnc);
            },
            soort, p1, p2, btp, i);
    }
    SchrijfEffectieveLengtes(*r, l);
}

// The section resistances of the beam at side a from its forces in a member check of its own.
struct LiggerDoorsnede {
    // Tells a check that could not run from one that ran and found a resistance of 0.
    bool ok = false;
    float McRd = 0.0f;
};

// Not a pure query: it also writes the partial factors of the beam material and stores the section
// class found in pg, pg4 and DG. DrukVout relies on that class.
LiggerDoorsnede BepLiggerDoorsnede(STR_VERBINDING* vrb, int32_t zijde) {
    LiggerDoorsnede res;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_INVOER_GEG& ig = inv.ig;
    // The index counts from 0 while snede, the section number passed to the checks, counts from 1:
    // side 2 is index 1 and section 2.
    const int i = zijde - 1;  // member and section index
    const int16_t snede = static_cast<int16_t>(zijde);
    if (!ig.DG.get() || i >= ig.nDrsn || i >= KRSTL_Dg_Count(&ig.DG)) return res;
    STR_KRACHTEN kr;
    KRSTL_Init_Kr(nullptr, &kr, nullptr);
    if (!KRSTL_Malloc_Kr_D(ig.nDrsn, &kr.KR_D)) return res;
    const STR_KRACHTEN_PER_DRSN& k = inv.kra_cur.kra[i];
    // The sign is turned because the connection counts compression as positive. Shear and moment
    // go in as magnitudes, so their direction does not affect the class or the resistance.
    kr.KR_D[i].nsd = -k.fN;
    kr.KR_D[i].vsd[1] = std::fabs(k.fD[1]);
    kr.KR_D[i].msd[0] = std::fabs(k.fM[0]);
    STR_MATERIAAL_GEG& mg = inv.mg[i];
    // The partial factors are set before the resistance functions below receive inv.mg.
    NA3_P11_6_1_h1(&mg.Gamma_M0, &mg.Gamma_M1, &mg.Gamma_M2);
    int32_t klasse = 0;
    int16_t mtg = 0;
    const int16_t p = static_cast<int16_t>(i);
    KRSTL_Bep_DoorsnedeKlasse(inv.pg, inv.pg4, inv.mg, p, p, &ig, &kr, snede, snede, 2, &klasse, &mtg);
    // The class is stored before the moment resistance is asked for, as the calls below receive
    // these same records.
    inv.pg[i].default_klasse = klasse;
    inv.pg4[i].default_klasse = klasse;
    ig.DG[i].ePG_Klasse = klasse;
    // Above the shear limit the moment resistance comes from the combined check of 6.2.8; below it
    // the plain bending resistance of 6.2.5 is enough.
    if (std::fabs(k.fD[1]) > KRSTL_VGrensWaarde(inv.pg[i].a / 2.0f)) {
        STR_BASIS_GEG bg;
        KRSTL_Init_Bg(0, &bg);
        int16_t n = 0;
        STR_UNITY_CHECK* uc = nullptr;
        float rho = 0.0f, MV = 0.0f;
        int32_t norm = 0, art = 0, frm = 0;
        EN3_P11_6_2_8_Cap(&bg, inv.pg, inv.pg4, inv.mg, &ig, &kr, nullptr, nullptr, &n, &uc, snede, 1, &rho, &MV,
                          &norm, &art, &frm);
        // The list of unity checks is a by-product of the call. It is freed here, and just the
        // reduced resistance MV is kept.
        KRSTL_Free_Uc(&uc);
        res.McRd = MV;
    } else {
        res.McRd = EN3_P11_6_2_5_MomCap(inv.pg, inv.pg4, inv.mg, &ig, snede, 0, nullptr, nullptr, 1);
    }
    // Both branches arrive here. A return added between the allocation of KR_D and this line would
    // leak it.
    KRSTL_Free_Kr_D(&kr.KR_D);
    res.ok = true;
    return res;
}

bool IsDrukMethode(int32_t methode) { return methode == 1 || methode == 2 || methode == 3 || methode == 6; }

// A strip of a built-up section: its lower edge, depth, width and yield strength.
struct Strook {
    // Strips may overlap in height, as the fillet strips in DrukVout do with the beam web. The
    // heights are expected to start at 0 at the bottom of the section.
    double y, h, b, fy;
};

// M_pl (plastic) or M_el (elastic, the extreme fibres) of strips of one section, in Nmm, fy / 1.
double MomentStroken(const Strook* s, int n, bool plastisch) {
    // F is the force with the whole section at yield and H the height of its top edge.
    double F = 0.0, H = 0.0;
    for (int i = 0; i < n; ++i) {
        F += s[i].b * s[i].h * s[i].fy;
        H = std::max(H, s[i].y + s[i].h);
    }
    // An empty section or one without strength gives 0, which also keeps the division by the area
    // below away from zero.
    if (F <= 0.0 || H <= 0.0) return 0.0;
    if (plastisch) {
        // The plastic neutral axis halves the yield force.
        auto onder = [&](double y) {
            // The yield force of everything below height y; the clamp counts a strip not at all,
            // in part or in full.
            double f = 0.0;
            for (int i = 0; i < n; ++i) f += s[i].b * std::clamp(y - s[i].y, 0.0, s[i].h) * s[i].fy;
            return f;
        };
        // Bisection works because the force below y never falls as y rises. Eighty halvings shrink
        // the interval to the precision of a double, so no tolerance is needed.
        double lo = 0.0, hi = H;
        for (int k = 0; k < 80; ++k) (onder(0.5 * (lo + hi)) < 0.5 * F ? lo : hi) = 0.5 * (lo + hi);
        const double yp = 0.5 * (lo + hi);
        double M = 0.0;
        for (int i = 0; i < n; ++i) {
            const double a = s[i].y, b = s[i].y + s[i].h;
            // The first moment about yp of the parts below and above it.
            const double lo1 = std::min(b, yp), hi1 = std::max(a, yp);
            // Each side contributes b fy times the difference of the squared distances, halved.
            // One strip of 10 x 100 with fy 235 has yp = 50, and each half gives 10 x 235 x 2500 /
            // 2 = 2937500, together 5875000 Nmm, equal to b h^2 / 4 fy.
            if (lo1 > a) M += s[i].b * s[i].fy * ((yp - a) * (yp - a) - (yp - lo1) * (yp - lo1)) / 2.0;
            if (hi1 < b) M += s[i].b * s[i].fy * ((b - yp) * (b - yp) - (hi1 - yp) * (hi1 - yp)) / 2.0;
        }
        return M;
    }
    // The centroid and second moment of area are taken without weighting by strength. The yield
    // strength enters later, per strip, at the edge farthest from the centroid.
    double A = 0.0, Sy = 0.0;
    for (int i = 0; i < n; ++i) {
        A += s[i].b * s[i].h;
        Sy += s[i].b * s[i].h * (s[i].y + s[i].h / 2.0);
    }
    const double yc = Sy / A;
    double I = 0.0, M = 1e300;
    for (int i = 0; i < n; ++i) {
        const double e = s[i].y + s[i].h / 2.0 - yc;
        I += s[i].b * s[i].h * (s[i].h * s[i].h / 12.0 + e * e);
    }
    for (int i = 0; i < n; ++i) {
        // The strip that yields first governs, so a weaker strip near the centroid need not be
        // decisive. The strip of 10 x 100 with fy 235 has I = 833333 and v = 50, which gives
        // 3916667 Nmm, two thirds of its plastic moment.
        const double v = std::max(std::fabs(s[i].y - yc), std::fabs(s[i].y + s[i].h - yc));
        if (v > 0.0) M = std::min(M, s[i].fy * I / v);
    }
    return M < 1e299 ? M : 0.0;
}

// 6.2.6.7(1), (2) at a haunch with a flange (Keuze 2) on flange k: F_c,fb,Rd = M_c,Rd / (h - t_fb) of the
// haunched section at the face (beam, haunch web and flange; plastic for a class 1 or 2 beam, else
// elastic), h and t_fb measured along the face; above 600 mm the web's share is held to 20 %, so at
// most the haunch flange's resistance / 0.8. The plain beam's M_c,Rd was taken before.
float DrukVout(STR_VERBINDING* vrb, int32_t zijde, int k, const LiggerDoorsnede& d) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_KONSOLE& kon = inv.kon[k][zijde - 2];
    const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
    // A partial factor that has not been set counts as 1, so the divisions below stay finite.
    const float gM0 = inv.mg[zijde - 1].Gamma_M0 > 0.0f ? inv.mg[zijde - 1].Gamma_M0 : 1.0f;
    const double fyb = KRVRB_GetFyd(inv.mg, &inv.ig, zijde - 1), fyk = kon.fyd_reken;
    float l = 0, A = 0, B = 0, C = 0;
    KRVRB_BepConHoeken(vrb, zijde, k + 1, 1, &l, &A, &B, &C);
    // c is the cosine of the slope of the haunch flange, so dividing by it turns the thickness
    // into the depth cut by the face. At A = 60 and tf = 10 the cosine is 0.866 and the depth 11.5
    // mm. For a very steep flange (c up to 0.1) the plain thickness is used, as the quotient would
    // grow without bound.
    const double c = std::cos((90.0 - A) * kGraad);
    const double tfv = c > 0.1 ? kon.tf / c : kon.tf;
    // Heights run from the outer face of the haunch flange toward the beam, for a top haunch as
    // well as a bottom one; y0 is where the beam begins.
    const double h = ProfAfm_H(vrb, zijde - 1), tf = pg.tf, y0 = tfv + kon.h;
    // The root fillets of a rolled beam as two strips at their centroids.
    const double r = pg.gewalst == GEWALST ? pg.r : 0.0;
    // Two fillets together have an area of (4 - pi) r^2 / 2, and their centroid lies 0.2234 r from
    // the flange. A strip 1 mm high and af wide carries that area: r = 15 gives 96.6 mm2 at 3.35
    // mm.
    const double af = (4.0 - kPi) * r * r / 2.0, yr = 0.2234 * r;
    const Strook st[7] = {{0.0, tfv, kon.b, fyk},
                          {tfv, kon.h, kon.tw, fyk},
                          {y0, tf, pg.b, fyb},
                          {y0 + tf, h - 2.0 * tf, pg.tw, fyb},
                          {y0 + h - tf, tf, pg.b, fyb},
                          {y0 + tf + yr, 1.0, af, fyb},
                          {y0 + h - tf - yr - 1.0, 1.0, af, fyb}};
    // The class was stored by BepLiggerDoorsnede, which therefore has to run before this function.
    const int klasse = inv.pg[zijde - 1].default_klasse;
    // Without a fillet radius the last two strips are left out.
    double M = MomentStroken(st, r > 0.0 ? 7 : 5, klasse >= 1 && klasse <= 2) / gM0;
    // A shear reduction of the beam (6.2.8) is kept in the same proportion.
    const float M0 = EN3_P11_6_2_5_MomCap(inv.pg, inv.pg4, inv.mg, &inv.ig, static_cast<int16_t>(zijde), 0, nullptr,
                                          nullptr, 1);
    // M0 is the bending resistance without the effect of shear. If the earlier check came to 80 %
    // of it, the haunched section is reduced to 80 % too.
    if (M0 > 0.0f && d.McRd > 0.0f && d.McRd < M0) M *= d.McRd / M0;
    const double H = y0 + h;
    // The lever arm is the full depth less the thickness of the haunch flange along the face.
    double F = M / (H - tfv);
    // With a haunch flange of 200 x 15, fy 235 and factor 1.0 the flange carries 705000 N, so the
    // total is capped at 705000 / 0.8 = 881250 N.
    if (H > 600.0) F = std::min(F, kon.b * kon.tf * fyk / gM0 / 0.8);
    return static_cast<float>(F);
}

}  // namespace

// Returns 0 both for an invalid side and when the section check could not run. The call also
// updates the class and partial factors in the record, as BepLiggerDoorsnede does.
float EN3_P18_6_2_6_7_McRd(STR_VERBINDING* vrb, int32_t zijde) {
    if (!vrb || !IsBalkZijde(zijde)) return 0.0f;
    const LiggerDoorsnede d = BepLiggerDoorsnede(vrb, zijde);
    return d.ok ? d.McRd : 0.0f;
}

// ---- bolt rows ----

KR_CAPI void EN3_P18_6_2_6_4_1(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij) {
    // The unstiffened flange; the alpha in the row record is not touched.
    KrGuardVoid([&] { KolomFlens(vrb, zijde, plaat, rij, false); });
}

KR_CAPI void EN3_P18_6_2_6_4_2(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij) {
    // The stiffened flange; alpha is derived from m1, e and m2 and stored with the row.
    KrGuardVoid([&] { KolomFlens(vrb, zijde, plaat, rij, true); });
}

KR_CAPI void EN3_P18_6_2_6_5(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij) {
    KrGuardVoid([&] {
        STR_BOUTRIJGEGEVENS* r = RijRecord(vrb, zijde, plaat, rij);
        if (!r) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        const STR_BOUTEN_PLAAT& btp = inv.btp[0][s];
        const STR_KOP_PLAAT& plt = inv.plt[s];
        const int i = rij - 1;
        const float x = btp.v[i];
        const int n = std::clamp<int>(btp.NRij, 0, VRB_MAX_BOUTRIJEN);
        Lengtes l;
        // Kinds 1 and 5 use the table for the extended part of the plate, and kinds 2 to 4 the one
        // for rows between the flanges. A row of another kind ends up with zero lengths.
        switch (r->LokatieType) {
            case 1: {
                // Here the edge distance is what remains of the width beside the bolts: b 200 with
                // Hoh 100 gives 50.
                const float w = btp.Hoh;
                EN3_P18_6_2_6_5_Tabel_6_6u(r->m1, r->e, (r->b - w) / 2.0f, r->b, w, &l.cp, &l.nc, &l.gcp, &l.gnc);
                break;
            }
            case 2:
            case 3:
            case 4: {
                float p1, p2;
                BepAfstandenNaburigeRijen(btp, *r, i, &p1, &p2);
                const float alpha = Alpha(*r);
                r->Alpha = alpha;
                const float m = r->m1, e = r->e, e1 = std::min(x, plt.h - x);
                l = MetGroepen(
                    [&](int32_t k, float a, float b, float* cp, float* nc, float* gcp, float* gnc) {
                        EN3_P18_6_2_6_5_Tabel_6_6i(m, alpha, e, e1, a, b, k, cp, nc, gcp, gnc);
                    },
                    r->LokatieType, p1, p2, btp, i);
                break;
            }
            case 5: {
                const bool trekBoven = inv.pa[zijde - 1].eMomentRichting == -1;
                // The neighbour toward the column: the row below with tension at the top, else the
                // row above; the outer row on the other side has none.
                float buur = 0.0f;
                if (trekBoven) {
                    if (i > 0) buur = btp.v[i - 1];
                } else if (i < n - 1) {
                    buur = btp.v[i + 1];
                }
                const float w = buur > 0.001f ? std::fabs(buur - x) : 0.0f;
                // The row position runs from the lower edge, so with tension at the top the end
                // distance is the remainder: h 400 and x 340 give 60.
                const float e = trekBoven ? plt.h - x : x;
                EN3_P18_6_2_6_5_Tabel_6_6u(r->m1, r->e, e, r->b, w, &l.cp, &l.nc, &l.gcp, &l.gnc);
                break;
            }
            default: break;
        }
        SchrijfEffectieveLengtes(*r, l);
    });
}

// ---- the tables ----

KR_CAPI void EN3_P18_6_2_6_4_1_Tabel_6_4(float m, float e, float e1, float p1, float p2, int32_t /*soort*/,
                                         float* l_eff_cp, float* l_eff_nc, float* l_eff_grp_cp,
                                         float* l_eff_grp_nc) {
    KrGuardVoid([&] {
        // An end row has one neighbour and the other distance is 0, so the larger of the two is
        // the pitch that counts.
        const double p = std::max(p1, p2);
        // The kind is not used in this table: a row is an inner one when both distances exceed 1
        // mm. The semi-end calls of MetGroepen pass one distance as 0 and so reach the end-row
        // formulas.
        const bool binnen = p1 > 1.0f && p2 > 1.0f;
        // With m 40, e 50 and e1 60 the circular length is min(251.3, 245.7) = 245.7 and the
        // non-circular one min(222.5, 171.25) = 171.25; the column end governs both.
        const double cp = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
        const double nc = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e1);
        // For the same end row with p 100 the group lengths are min(225.7, 220) = 220 and
        // min(161.25, 110) = 110, before the deduction in Schrijf.
        const double gcp = binnen ? p1 + p2 : std::min(kPi * m + p, 2.0 * e1 + p);
        const double gnc = binnen ? (p1 + p2) / 2.0 : std::min(2.0 * m + 0.625 * e + p / 2.0, e1 + p / 2.0);
        Schrijf(cp, nc, gcp, gnc, l_eff_cp, l_eff_nc, l_eff_grp_cp, l_eff_grp_nc);
    });
}

// Unlike Table 6.4, this one goes by the kind. A kind outside 2 to 4 yields zeros.
KR_CAPI void EN3_P18_6_2_6_4_2_Tabel_6_5(float m, float alpha, float e, float e1, float p1, float p2,
                                         int32_t soort, float* l_eff_cp, float* l_eff_nc, float* l_eff_grp_cp,
                                         float* l_eff_grp_nc) {
    KrGuardVoid([&] {
        const double p = std::max(p1, p2);
        double cp = 0, nc = 0, gcp = 0, gnc = 0;
        switch (soort) {
            case 2:
                cp = 2.0 * kPi * m;
                nc = alpha * m;
                gcp = kPi * m + p;
                // The row beside the stiffener: half the pitch on the side of the group, plus what
                // alpha m adds beyond half an unstiffened pattern. With m 40, e 50, alpha 5 and p
                // 100 this is 50 + 200 - 111.25 = 138.75.
                gnc = p / 2.0 + alpha * m - (2.0 * m + 0.625 * e);
                break;
            case 3:
                cp = 2.0 * kPi * m;
                nc = 4.0 * m + 1.25 * e;
                gcp = p1 + p2;
                gnc = (p1 + p2) / 2.0;
                break;
            case 4:
                cp = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
                // An end row close to a stiffener profits from it through alpha: m 40, e 50, e1 60
                // and alpha 5 give 200 + 60 - 111.25 = 148.75. With alpha at 0 the lengths of
                // Table 6.4 apply.
                nc = alpha > 0.01f ? alpha * m + e1 - (2.0 * m + 0.625 * e)
                                   : std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e1);
                gcp = std::min(kPi * m + p, 2.0 * e1 + p);
                gnc = std::min(e1 + p / 2.0, 2.0 * m + 0.625 * e + p / 2.0);
                break;
            default: break;
        }
        Schrijf(cp, nc, gcp, gnc, l_eff_cp, l_eff_nc, l_eff_grp_cp, l_eff_grp_nc);
    });
}

KR_CAPI void EN3_P18_6_2_6_5_Tabel_6_6i(float m, float alpha, float e, float /*ongebruikt*/, float p1, float p2,
                                        int32_t soort, float* l_eff_cp, float* l_eff_nc, float* l_eff_grp_cp,
                                        float* l_eff_grp_nc) {
    KrGuardVoid([&] {
        const double p = std::max(p1, p2);
        const double cp = 2.0 * kPi * m;
        // Alpha decides here for every kind, not just for the row beside the flange. Without it, m
        // 40 and e 50 give 4 x 40 + 1.25 x 50 = 222.5.
        const double nc = alpha > 0.01f ? static_cast<double>(alpha) * m : 4.0 * m + 1.25 * e;
        double gcp = 0, gnc = 0;
        switch (soort) {
            case 2:
                gcp = kPi * m + p;
                gnc = p / 2.0 + static_cast<double>(alpha) * m - (2.0 * m + 0.625 * e);
                break;
            case 3:
                gcp = p1 + p2;
                gnc = (p1 + p2) / 2.0;
                break;
            // No end distance limits the end row here, unlike in the column flange. With m 40, e
            // 50 and p 100 the non-circular share is 80 + 31.25 + 50 = 161.25.
            case 4:
                gcp = kPi * m + p;
                gnc = 2.0 * m + 0.625 * e + p / 2.0;
                break;
            default: break;
        }
        Schrijf(cp, nc, gcp, gnc, l_eff_cp, l_eff_nc, l_eff_grp_cp, l_eff_grp_nc);
    });
}

KR_CAPI void EN3_P18_6_2_6_5_Tabel_6_6u(float mx, float ex, float e, float bp, float w, float* l_eff_cp,
                                        float* l_eff_nc, float* l_eff_grp_cp, float* l_eff_grp_nc) {
    KrGuardVoid([&] {
        // Keeps m positive, so a row without a valid distance gets very small lengths and not
        // negative ones.
        const double m = std::max(mx, 0.001f);
        const double cp = std::min({2.0 * kPi * m, kPi * m + w, kPi * m + 2.0 * e});
        // With mx 40, ex 50, e 50, bp 200 and w 100 the candidates are 222.5, 161.25, 100 and
        // 161.25; half the plate width governs.
        const double nc = std::min({4.0 * m + 1.25 * ex, e + 2.0 * m + 0.625 * ex, bp / 2.0,
                                    w / 2.0 + 2.0 * m + 0.625 * ex});
        // The group entries repeat the lengths of the row alone, since this table has no separate
        // group formulas.
        Schrijf(cp, nc, cp, nc, l_eff_cp, l_eff_nc, l_eff_grp_cp, l_eff_grp_nc);
    });
}

// ---- components ----

KR_CAPI void EN3_P18_6_2_6_4_3(STR_VERBINDING* vrb, int32_t zijde) {
    // The beam flange is welded to an unstiffened column flange, which supports it over an
    // effective width. The resistance is that width times the thickness and yield strength of the
    // beam flange.
    KrGuardVoid([&] {
        if (!vrb || !IsBalkZijde(zijde)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        const STR_PROFIEL_GEG& kolom = inv.pg[0];
        const STR_PROFIEL_GEG& ligger = inv.pg[zijde - 1];
        const float fyKolom = KRVRB_GetFyd(inv.mg, &inv.ig, 0);
        const float fyLigger = KRVRB_GetFyd(inv.mg, &inv.ig, zijde - 1);
        float fyNom = 0.0f, fu = 0.0f;
        int32_t artNom = 0;
        // Called for the tensile strength fu alone; the nominal yield strength and article code
        // are not used further.
        KRSTL_BepalingStaal_fy_en_fu(STLSPEC_EN10025, KRSTL_BepalingStaalsoort(inv.mg[zijde - 1].fyd_kwaliteit),
                                     ligger.tf, &fyNom, &fu, &artNom);
        const float bKolom = ProfAfm_B(vrb, 0);
        float beff = 0.0f, nodig = 0.0f, k = 0.0f;
        int32_t status = 0;
        // The flange in 4.10 is the column's: its section type and rolled flag decide the rule.
        EN3_P18_4_10_h1_beff(kolom.type, kolom.gewalst, kolom.tw, kolom.tf, bKolom, kolom.r, kolom.tw / 2.0f, fyKolom,
                             ligger.tf, fyLigger, fu, std::min(bKolom, ligger.b), &beff, &nodig, &status, &k);
        STR_RES_MOMENT& rsm = vrb->rsm[s];
        rsm.k = k;
        // Any other status means no usable width. The factor k has then been stored, but the
        // flange resistance keeps its previous value.
        if (status != 0 && status != 1) return;
        // Status 1 means the effective width is too small for rule 4.7. It is reported for both
        // flanges, and the resistance is still calculated below.
        if (status == 1) {
            for (int32_t bovOnd = 1; bovOnd <= 2; ++bovOnd)
                KRVRB_SetStatus(vrb, 266, 1, 1, bovOnd, 0, 0, 2, -5, FRM_4_7, beff, nodig, 1e15f);
            for (int q = 0; q < 10; ++q) {
                STR_UNITY_CHECK& uc = vrb->uc[q][0];
                // Takes the first free slot of the ten; if all are occupied the check is not
                // recorded. A required width of 120 against an effective 100 gives 1.2, and an
                // effective width of 0 gives 999.
                if (uc.plaats > 0) continue;
                uc.uc = beff > 0.0f ? nodig / beff : 999.0f;
                uc.norm = 43018;
                uc.artikel = ART_4_10;
                uc.formule = FRM_4_7;
                break;
            }
        }
        rsm.FtdFlensDP.Fcap = beff * ligger.tf * fyLigger / inv.mg[zijde - 1].Gamma_M0;
        rsm.FtdFlensDP.bef = beff;
        rsm.FtdFlensDP.frm = FRM_6_2_6_4_3;
    });
}

KR_CAPI int32_t EN3_P18_6_2_6_7(STR_VERBINDING* vrb, int32_t zijde) {
    // Returns the formula code of the governing flange, or 0 when the side is invalid or the
    // section check fails. In the latter case no resistance has been written, because the results
    // go to rsm after the loop.
    return KrGuard(0, [&] {
        if (!vrb || !IsBalkZijde(zijde)) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        const STR_PROFIEL_ALG& pa = inv.pa[zijde - 1];
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const float fy = KRVRB_GetFyd(inv.mg, &inv.ig, zijde - 1);
        // 1. A member check of the beam with the connection's classification.
        STR_STL_ALGEMEEN sa;
        KRVRB_Init_Alg(&sa);
        Vrb_VulInvoerGegKlassificatie(vrb);
        // Both ends of the member take the connection method of this side; the clamp keeps the
        // index within the two entries.
        inv.ig.VerbindingsMethode[std::clamp<int>(sa.begin, 1, 2) - 1] = pa.Methode;
        inv.ig.VerbindingsMethode[std::clamp<int>(sa.einde, 1, 2) - 1] = pa.Methode;
        STR_RES_MOMENT& rsm = vrb->rsm[s];
        // 2. The top (k 0) and the bottom (k 1) flange; the section check runs once, before any entry
        // of the side is written.
        LiggerDoorsnede d;
        float Fc[2] = {};
        for (int k = 0; k < 2; ++k) {
            // An unknown method at a splice only raises a warning; the calculation goes on.
            if (inv.alg.VerbType == 3) {
                for (int z = 2; z <= 3; ++z)
                    if (!IsDrukMethode(inv.pa[z - 1].Methode))
                        TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
            }
            // A splice of two beams of different depth: each side's flange in compression by its own
            // section (6.2.6.7). The web of the deeper beam crushed under the other's flange made the
            // deeper beam weaken the joint below the splice of the smaller beam alone.
            {
                // The ok flag makes the second pass reuse the result of the first.
                if (!d.ok) d = BepLiggerDoorsnede(vrb, zijde);
                if (!d.ok) return 0;
                const float gM0 = inv.mg[zijde - 1].Gamma_M0;
                const float gat = 2.0f * pg.r + pg.tw;
                const float Ffl = KRVRB_BepDrukCapFlens(pg.b, pg.tf, fy, gM0, gat, inv.plt[s].b);
                // The large value stands for no limit from the end plate, so the beam flange alone
                // decides unless a plate is present with method 1 or 3.
                float Fpl = 1e15f;
                if (inv.plt[s].Keuze && (pa.Methode == 1 || pa.Methode == 3)) {
                    // How far the plate extends beyond the beam on the compression side, which is
                    // the bottom when eMomentRichting is -1.
                    const float d_ = pa.eMomentRichting == -1
                                         ? KRVRB_BepOnderkantProfiel(vrb, zijde) - KRVRB_BepOnderkantPlaat(vrb, zijde)
                                         : KRVRB_BepBovenkantPlaat(vrb, zijde) - KRVRB_BepBovenkantProfiel(vrb, zijde);
                    // The weld size along the plate is the square root of 2 times a: 5 mm gives
                    // 7.07. Spreading outward cannot use more than the projection of the plate, so
                    // a projection of 4 gives 4 + 7.07 = 11.07 and one of 20 gives 14.14.
                    const float a2 = static_cast<float>(kWortel2) * inv.plt[s].las_f.a;
                    Fpl = KRVRB_BepDrukCapPlaatMetSpreiding(inv.plt[s].b, inv.plt[s].t, inv.plt[s].fyd_reken, gM0, gat,
                                                           pg.b, std::min(d_, a2) + a2);
                }
                const float hArm = ProfAfm_H(vrb, zijde - 1) - pg.tf;
                // The direct bearing of flange and plate and the couple M / (h - tf) are two
                // estimates of the same resistance, and the larger one is taken.
                Fc[k] = std::max(std::min(Ffl, Fpl), KRUTL_fSafeDivide(d.McRd, hArm, 0.0f, 1e-15f));
                // 6.2.6.7: the haunched section where a haunch with a flange is at this flange (the
                // plain beam's value was taken there); 6.2.6.7(2) for a beam deeper than 600 mm.
                if (inv.kon[k][s].Keuze == 2) Fc[k] = DrukVout(vrb, zijde, k, d);
                else if (ProfAfm_H(vrb, zijde - 1) > 600.0f)
                    Fc[k] = std::min(Fc[k], pg.b * pg.tf * fy / gM0 / 0.8f);
            }
        }
        for (int k = 0; k < 2; ++k) {
            rsm.FddLijfZijdeEP[k].Fcap = Fc[k];
            rsm.FddLijfZijdeEP[k].frm = FRM_6_2_6_7;
        }
        // 3. The compression flange, or both for a member in compression.
        const int c = pa.eMomentRichting == -1 ? 1 : 0;
        rsm.FddLijfEP.Fcap = KRVRB_BelastingInProfiel(vrb, zijde) == 1
                                 ? rsm.FddLijfZijdeEP[0].Fcap + rsm.FddLijfZijdeEP[1].Fcap
                                 : rsm.FddLijfZijdeEP[c].Fcap;
        rsm.FddLijfEP.frm = rsm.FddLijfZijdeEP[c].frm;
        return rsm.FddLijfEP.frm;
    });
}

KR_CAPI void EN3_P18_6_2_6_7_h2_consolehoek(STR_VERBINDING* vrb, int32_t zijde, int32_t positie) {
    KrGuardVoid([&] {
        if (!vrb || !IsBalkZijde(zijde) || (positie != 1 && positie != 2)) return;
        const float hoek = vrb->inv.pa[zijde - 1].Hoek;
        const STR_KONSOLE& kon = vrb->inv.kon[positie - 1][zijde - 2];
        // The slope of the member works in opposite directions at the top and the bottom, so the
        // angle left from 45 degrees is smaller at one and larger at the other.
        const double d = positie == 2 ? 45.0 - hoek : 45.0 + hoek;
        float grens = 9999.0f;
        // At an angle of zero the tangent vanishes and the height is in effect not limited. A
        // horizontal member with l 300 has a limit of 300 / 1.414 / tan 45 = 212.1 mm for the
        // haunch height.
        if (std::fabs(d) > 1e-6)
            grens = std::min(9999.0f, static_cast<float>(kon.l / kWortel2 / std::tan(d * kGraad)));
        KRVRB_SetStatus(vrb, 295, 46, zijde, positie, 0, 0, 1, 4, FRM_6_2_6_7_h2, kon.h, -1e15f, grens);
    });
}

KR_CAPI STR_RES_MOMENT* EN3_P18_6_2_6_8_BepalingCapaciteitTrekLiggerlijf(STR_VERBINDING* vrb, int32_t zijde) {
    // The result points into vrb->rsm, so it lives as long as the connection and must not be
    // freed. It is null for an invalid side.
    return KrGuard(static_cast<STR_RES_MOMENT*>(nullptr), [&]() -> STR_RES_MOMENT* {
        if (!vrb || !IsBalkZijde(zijde)) return nullptr;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        STR_RES_MOMENT& rsm = vrb->rsm[s];
        const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
        const float fy = KRVRB_GetFyd(inv.mg, &inv.ig, zijde - 1);
        const float gM0 = inv.mg[zijde - 1].Gamma_M0;
        // The resistance without bolt rows: the bending resistance over the distance between the
        // flange centres. It serves method 2, a connection without row records, and rows that
        // together yield nothing.
        auto gelast = [&] {
            const float Mc =
                EN3_P11_6_2_5_MomCap(inv.pg, inv.pg4, inv.mg, &inv.ig, static_cast<int16_t>(zijde), 0, nullptr, nullptr, 1);
            rsm.FtdLijfEP.Fcap = KRUTL_fSafeDivide(Mc, ProfAfm_H(vrb, zijde - 1) - pg.tf, 0.0f, 1e-15f);
            rsm.FtdLijfEP.frm = FRM_6_2_6_7;
        };
        STR_VERBINDING_TUSRES* t = vrb->pTusRes.get();
        if (inv.pa[zijde - 1].Methode == 2 || !t) {
            gelast();
            return &rsm;
        }
        // Effective widths per row: the governing groups first, then the rows alone.
        const int16_t n = std::clamp<int16_t>(inv.btp[0][s].NRij, 0, VRB_MAX_BOUTRIJEN);
        int32_t begin = 0, eind = 0, stap = 1;
        // The walk direction depends on the moment. Stopping at eind + stap works both ways: a
        // walk from 4 to 1 with step -1 ends when r becomes 0.
        KRVRB_BepBoutRijLoopVariabelen(inv.pa[zijde - 1].eMomentRichting, n, 1, &begin, &eind, &stap);
        auto rij = [&](int r) -> const STR_BOUTRIJGEGEVENS& { return t->brg[r - 1][kKop][0][s]; };
        float beff[VRB_MAX_BOUTRIJEN] = {};
        bool toegewezen[VRB_MAX_BOUTRIJEN] = {};
        for (int r = begin; n > 0 && r != eind + stap; r += stap) {
            const STR_BOUTRIJGEGEVENS& R = rij(r);
            // A group is handled once, from the first of its rows met in the walk, and only when
            // the group governs over the single rows.
            if (R.LokatieType <= 0 || R.MtgBoutRijOfBoutGroep != 1 || toegewezen[r - 1]) continue;
            const int e = std::clamp<int>(R.EindRij_grp, 1, n);
            for (int j = r;; j += stap) {
                if (j < 1 || j > n) break;  // an end row outside the walk ends the group at the last row
                toegewezen[j - 1] = true;
                if (j == e) {
                    beff[j - 1] = rij(j).Lef;
                    break;
                }
                const int b = j + stap;
                // Lef_grp is cumulative from a row to the end of its group, so a row's own width
                // is the difference with the next one. For rows 3, 2, 1 with group lengths 400 and
                // 290 and a last row with Lef 180 and no group length, the widths are 110, 110 and
                // 180, together 400 again.
                const float buur = b >= 1 && b <= n ? (rij(b).Lef_grp > 0.01f ? rij(b).Lef_grp : rij(b).Lef) : 0.0f;
                beff[j - 1] = rij(j).Lef_grp - buur;
            }
        }
        // Rows outside a governing group count with their own length.
        for (int r = 1; r <= n; ++r)
            if (!toegewezen[r - 1] && rij(r).LokatieType > 0) beff[r - 1] = rij(r).Lef;
        // The tension flange as an index, 0 top and 1 bottom.
        int32_t trek = 0, druk = 0;
        KRVRB_BepTrekEnDrukZijde(inv.pa[zijde - 1].eMomentRichting, &trek, &druk);
        double som = 0.0;
        for (int r = 1; r <= n; ++r) {
            const STR_BOUTRIJGEGEVENS& R = rij(r);
            if (R.LokatieType <= 0) continue;
            float F = 0.0f;
            switch (R.LijfType) {
                case 1: F = EN3_P18_6_2_6_8_h1_frm_6_22(beff[r - 1], pg.tw, fy, gM0); break;
                case 2:
                case 3: {
                    const int32_t l = KRVRB_BepConZijdeBijPlaatsRij(vrb, zijde, r);
                    // trek counts from 1 and the haunch index from 0. A row at a haunch draws on
                    // the haunch web, and just when that haunch is on the tension side; otherwise
                    // it contributes 0.
                    if (l == trek - 1) {
                        const STR_KONSOLE& kon = inv.kon[l][s];
                        F = EN3_P18_6_2_6_8_h1_frm_6_22(beff[r - 1], kon.tw, kon.fyd_reken, gM0);
                    }
                    break;
                }
                default: break;
            }
            rsm.FtdLijfRijEP[r - 1].Fcap = F;
            rsm.FtdLijfRijEP[r - 1].bef = beff[r - 1];
            rsm.FtdLijfRijEP[r - 1].frm = FRM_6_22;
            som += F;
        }
        // Without a contribution from the rows the web would have no resistance at all, so the
        // formula without rows takes over.
        if (som >= 0.001) {
            rsm.FtdLijfEP.Fcap = static_cast<float>(som);
            rsm.FtdLijfEP.frm = FRM_6_22;
        } else {
            gelast();
        }
        return &rsm;
    });
}

KR_CAPI float EN3_P18_6_2_6_8_h1_frm_6_22(float beff_t_wb, float twb, float fy_wb, float Gamma_M0) {
    // A width of 200, a web of 8 and fy 235 with factor 1.0 give 376000 N.
    return KrGuard(0.0f, [&] { return beff_t_wb * twb * fy_wb / Gamma_M0; });
}

// ---- Figure 6.11 ----

KR_CAPI void KRVRB_BepVerdelingsfactorAlpha(float m1, float e, float m2, float* alpha) {
    KrGuardVoid([&] {
        if (alpha) *alpha = KRVRB_BepVerdelingsfactorAlpha_Analytisch(m1, e, m2);
    });
}

KR_CAPI float KRVRB_BepVerdelingsfactorAlpha_Analytisch(float m1, float e, float m2) {
    return KrGuard(4.0f, [&] {
        // Both distances are made dimensionless with m1 + e: m1 40, e 50 and m2 35 give 0.444 and
        // 0.389.
        return KRVRB_BepVerdelingsfactorAlpha_Analytisch_Lambda(m1 / (m1 + e), m2 / (m1 + e));
    });
}

// Figure 6.11 gives lambda1 as a function of alpha and lambda2, which cannot be solved directly
// for alpha. The secant method therefore looks for the alpha whose curve passes through the given
// point.
KR_CAPI float KRVRB_BepVerdelingsfactorAlpha_Analytisch_Lambda(float lambda1, float lambda2) {
    return KrGuard(4.0f, [&] {
        // The floor keeps the second starting value, which divides by lambda1, finite.
        const double l1 = std::max(static_cast<double>(lambda1), 1e-4);
        const double l2 = lambda2;
        // The lambda1 that the curve of a trial alpha gives at lambda2, less lambda1.
        auto residu = [&](double alpha) {
            const double l1lim = 1.25 / (alpha - 2.75);
            const double l2lim = alpha * l1lim / 2.0;
            double l1ber = l1lim;
            // From l2lim upward the curve is a vertical line at l1lim. Below it the curve bends
            // away and reaches lambda1 = 1 at lambda2 = 0. For alpha 5 the bend starts at l1lim =
            // 0.556 and l2lim = 1.389.
            if (l2lim > l2) {
                const double noemer = std::fabs(static_cast<float>(l2lim)) < 1e-30f ? 1e-30 : l2lim;
                const float r = static_cast<float>((l2lim - l2) / noemer);
                l1ber = (1.0 - l1lim) * std::pow(r, static_cast<float>(0.7 * alpha)) + l1lim;
            }
            return l1ber - l1;
        };
        // Filled from index 1, so that the index equals the iteration number.
        double a[12] = {}, f[12] = {};
        double laatste = 4.0;
        for (int k = 1; k <= 11; ++k) {
            if (k > 1 && std::fabs(f[k - 1]) <= 1e-4) break;
            double alpha;
            if (k == 1) {
                // At alpha 4 the limit l1lim is 1, so the first residual is 1 - lambda1 whatever
                // lambda2 is. A point with lambda1 = 1 is finished at once.
                alpha = 4.0;
            } else if (k == 2) {
                // The exact solution on the vertical part: lambda1 0.5 gives 5.25, and l1lim is
                // then 1.25 / 2.5 = 0.5 again. Further steps are needed just for points on the
                // curved part.
                alpha = 1.25 / l1 + 2.75;
            } else {
                // Ends the search after ten trials or when alpha runs off above 100; the last
                // trial is then used.
                if (k > 10 || a[k - 1] > 100.0) break;
                double noemer = f[k - 2] - f[k - 1];
                if (std::fabs(noemer) <= 1e-30) noemer = 1e-30;
                // The zero of the line through the last two trials: residuals 0.5 at 4 and -0.1 at
                // 5 give 2.9 / 0.6 = 4.83.
                alpha = (f[k - 2] * a[k - 1] - f[k - 1] * a[k - 2]) / noemer;
            }
            a[k] = alpha;
            f[k] = residu(alpha);
            laatste = alpha;
        }
        // The result is held between 4 and 2 pi. With lambda1 0.2 and a large lambda2 the search
        // finds 9, which is returned as 6.283.
        return static_cast<float>(std::clamp(laatste, 4.0, 6.283185307179586));
    });
}
