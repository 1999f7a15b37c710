/*
 * Turns the resistances of bolt rows into the tension force that each row may carry. Per beam side
 * in use, the column flange (where there is one) and the end plate are examined for rows alone and
 * then for groups, and each failure mechanism is appended to one growable list. That list is then
 * handed out row by row, using up the mechanisms that rows share. Intermediate values travel
 * through vrb->pTusRes, so order matters: the T-stub results must be stored before the web and
 * weld components read them. The outcome lands in FtdHerv, in the rsm arrays and in the sign of
 * LokatieType.
 */
#include "vrbrijkrachten.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "EN3P11_Algemeen.h"
#include "EN3P18.h"
#include "EN3P18_5.h"
#include "EN3P18_62.h"
#include "EN3P18_626.h"
#include "KrGlobalArray.h"
#include "NA3.h"
#include "QnWinServices.h"
#include "plat_krlib.h"
#include "StlCapaciteit.h"
#include "StlProfMat.h"
#include "kr_guard.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbkolomlijf.h"
#include "vrbmom.h"
#include "vrbmomhulp.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"
#include "vrbutil.h"
#include "vrbconfiguraties.h"
#include "vrbverst.h"

namespace {

// Working list of KRVRB_BepalingBoutrijKrachten, which zeroes it on entry and frees it before
// returning. Because it is shared by the whole module, that calculation must not run twice at the
// same time.
KrGlobalArray g_lijst{};

// Beam sides are numbered 2 and 3. Arrays per beam side are indexed with a - 2, arrays per member
// with a - 1, where index 0 is the column.
bool Zijde(const STR_VERBINDING* vrb, int32_t a) { return vrb && (a == 2 || a == 3); }
// Clamped to 10 because the row arrays in the records hold ten entries; a larger or negative input
// count would otherwise index outside them.
int Rijen(const STR_VERBINDING* vrb, int32_t a) { return std::clamp<int>(vrb->inv.btp[0][a - 2].NRij, 0, 10); }
// Fetch this pointer again after the list has grown, since growing may move the storage.
STR_BEZWIJKKRACHTEN* Mech(KrGlobalArray* l) { return static_cast<STR_BEZWIJKKRACHTEN*>(l->data); }
// Rows and plates count from 1 here, but the side s counts from 0. The caller must have checked
// that pTusRes is present.
STR_BOUTRIJGEGEVENS& Rec(STR_VERBINDING* vrb, int rij, int plaat, int s) {
    return vrb->pTusRes.get()->brg[rij - 1][plaat - 1][0][s];
}

// A list that cannot grow stops the calculation through the out-of-memory stop (once).
bool GeenRuimte(KrGlobalArray* l) {
    // Asks for the slot at index count, the one the caller writes next. A result of true means
    // there is no such slot, so nothing may be written.
    if (KRVRB_Realloc_BzwKr(l->count, l)) return false;
    if (!IsProcAborted()) OutOfMemoryAbort();
    return true;
}

// Appends one mechanism with the rows it loads. KRVRB_BepBoutrijKrachten later finds the weakest
// mechanism of a row through BoutrijActief.
bool KRVRB_VoegBezwijkMechToe(STR_VERBINDING* vrb, KrGlobalArray* l, int32_t zijde, int32_t plaat, int eind, int start,
                              int pass, float leff, float F, int32_t crit) {
    if (GeenRuimte(l)) return false;
    STR_BEZWIJKKRACHTEN& m = Mech(l)[l->count++];
    std::memset(&m, 0, sizeof m);
    m.eBezwijkVorm = crit;
    m.l_eff = leff;
    // The selection compares with a strict "less than" and rows alone are listed first, so at
    // equal strength the row alone would win. Lowering a group by 0.001% makes the group govern
    // instead: 200000 N becomes 199998 N.
    m.BezwijkKracht = pass == 1 ? F * 0.99999f : F;
    // Type 3 joins two end plates, which would both be plate 2, so the side (2 or 3) is stored to
    // tell them apart.
    m.Plaat = vrb->inv.alg.VerbType == 3 ? zijde : plaat;
    // The start row can have a higher number than the end row, because rows may be walked in
    // descending order. Rows in between are marked too.
    for (int r = std::min(start, eind); r <= std::max(start, eind); ++r)
        if (r >= 1 && r <= 10) m.BoutrijActief[r - 1] = 1;
    m.MtgBoutRijOfBoutGroep = static_cast<int16_t>(pass);
    return true;
}

// The record stays at zero force, so the minimum taken for this row becomes 0 and it receives no
// tension.
bool KRVRB_VoegInactieveRijToe(KrGlobalArray* l, int rij0) {
    if (GeenRuimte(l)) return false;
    STR_BEZWIJKKRACHTEN& m = Mech(l)[l->count++];
    std::memset(&m, 0, sizeof m);
    m.MtgBoutRijOfBoutGroep = -1;
    m.BoutrijActief[rij0] = 1;
    return true;
}

// The T-stub of a row or group of `rijen` rows of two bolts; kfc is carried for the callers and not
// passed on.
void KRVRB_BepTStubCapaciteit(STR_VERBINDING* vrb, float t, float fy, float tbp, float fybp, float g0, float m, float e,
                              float dw, float lcp, float lnc, float Bt, float /*kfc*/, int32_t methode, int32_t plek,
                              int32_t zijde, int32_t plaat, int rijen, float* n, float* F, int32_t* frm,
                              int32_t* mech, float* leff) {
    EN3_P18_6_2_4_TStukWeerstand(vrb, t, fy, tbp, fybp, g0, m, e, dw, lcp, lnc, Bt, methode, plek, zijde, plaat,
                                 static_cast<float>(rijen), n, F, frm, mech, leff);
}

// The plate of a T-stub: its thickness, yield strength and gamma_M0, and d_w of e_w = d_w / 4
// (the smaller width across corners of the bolt head and nut).
struct TStukPlaat {
    float t = 0, fy = 0, g0 = 1, dw = 0;
};
// Plate 1 is the flange of member 0. For plate 2, Methode 5 reads hk_lf and derives the yield
// strength from the quality and thickness; other methods read the end plate in plt.
TStukPlaat PlaatTStuk(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = zijde - 2;
    TStukPlaat p;
    if (plaat == 1) {
        p.t = ProfAfm_tf(vrb, 0);
        p.fy = KRVRB_GetFyd(vrb->inv.mg, &vrb->inv.ig, 0);
        p.g0 = inv.mg[0].Gamma_M0;
    } else {
        if (inv.pa[zijde - 1].Methode == 5) {
            p.t = inv.hk_lf[s].pg.tf;
            p.fy = KRSTL_Bep_fyd_afh_van_t(inv.hk_lf[s].mg.fyd_kwaliteit, p.t, 0);
        } else {
            p.t = inv.plt[s].t;
            p.fy = inv.plt[s].fyd_reken;
        }
        p.g0 = inv.mg[zijde - 1].Gamma_M0;
    }
    // An absent or negative partial factor counts as 1, which leaves the resistance unreduced.
    if (p.g0 <= 0.0f) p.g0 = 1.0f;
    const STR_BOUT_GEGEVENS& btg = inv.btg[0][s];
    p.dw = std::min(btg.DKopOm, btg.DMoerOm);
    return p;
}

// e_min of row q (1-based) of the plate.
float EMinRij(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int q) {
    const int s = zijde - 2;
    const int32_t type = vrb->inv.alg.VerbType;
    // EN 1993-1-8 6.2.4.1(2), Figure 6.8: at the column flange emin is measured across the flange, also
    // for a row on the extension, whose end-plate e is the vertical edge distance ex.
    const float nk = Rec(vrb, q, 1, s).n;
    if (plaat == 1 && Rec(vrb, q, 2, s).LokatieType == 1 && nk > 0.0f) return nk;
    const float ep = Rec(vrb, q, 2, s).e;
    // Type 1 has no opposite plate to compare with, so the end plate's own distance counts.
    if (type == 1) return ep;
    // Two end plates share the bolts, so the smaller edge distance of both sides governs.
    if (type == 3) return std::min(ep, Rec(vrb, q, 2, 1 - s).e);
    // With a column flange opposite, the smaller of both distances governs for either plate: 40 mm
    // at the end plate and 35 mm at the flange give 35 mm.
    return std::min(ep, Rec(vrb, q, 1, s).e);
}

// The backing plate of the column flange under rows r to q (1-based), where both have one.
void Onderlegplaat(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int r, int q, float* tbp, float* fybp) {
    *tbp = *fybp = 0.0f;
    if (plaat == 1 && KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_ONDERLEGPLAAT, zijde, 0, r) == 1 &&
        KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_ONDERLEGPLAAT, zijde, 0, q) == 1) {
        *tbp = vrb->inv.olp[zijde - 2].t;
        *fybp = vrb->inv.olp[zijde - 2].fyd_reken;
    }
}

// Looks at plate 2, whichever plate the caller is working on. Kind 1 is the beam web, kinds 2 and
// 3 take their data from the haunch.
bool KRVRB_IsLijfRij(STR_VERBINDING* vrb, int s, int rij) {
    const int32_t t = Rec(vrb, rij, 2, s).LijfType;
    return t == 1 || t == 2 || t == 3;
}

// Gives the yield strength, thickness and weld throat of the web behind a row. They stay zero for
// a switched-off row or one without a web, so callers test KRVRB_IsLijfRij first.
void KRVRB_BepLijfGegevensRij(STR_VERBINDING* vrb, int32_t zijde, int rij, float* fy, float* tw, float* a) {
    *fy = *tw = *a = 0.0f;
    const int s = zijde - 2;
    const STR_BOUTRIJGEGEVENS& R = Rec(vrb, rij, 2, s);
    if (R.LokatieType < 1) return;
    if (R.LijfType == 1) {
        *fy = KRVRB_GetFyd(vrb->inv.mg, &vrb->inv.ig, zijde - 1);
        *tw = vrb->inv.pg[zijde - 1].tw;
        *a = vrb->inv.plt[s].las_w.a;
    } else if (R.LijfType == 2 || R.LijfType == 3) {
        const int k = KRVRB_BepConZijdeBijPlaatsRij(vrb, zijde, rij) == 1 ? 1 : 0;
        const STR_KONSOLE& kon = vrb->inv.kon[k][s];
        *fy = kon.fyd_reken;
        *tw = kon.tw;
        *a = kon.las_we.a;
    }
}

// Fills the rows with shear one after another, each up to its bolt capacity, and returns the part
// that falls to row rij. With 100000 N and rows of two bolts at 30000 N, the first row takes 60000
// N, the second 40000 N and the third nothing.
float KRVRB_BepDwarskrachtAandeelRij(STR_VERBINDING* vrb, int32_t zijde, int rij) {
    const int n = Rijen(vrb, zijde);
    int32_t start = 1, eind = n, stap = 1;
    KRVRB_BepBoutRijLoopVariabelen(vrb->inv.pa[zijde - 1].eMomentRichting, static_cast<int16_t>(n), 2, &start, &eind,
                                   &stap);
    float rest = std::fabs(Vrb_DwarskrachtZijde(vrb, zijde));
    const int16_t nb = vrb->inv.btp[0][zijde - 2].NBtRij;
    for (int k = 0, r = start; k < n; ++k, r += stap) {
        const float cap = nb * KRVRB_BepMinFvudBoutrij(vrb, zijde, r);
        // std::clamp requires the lower bound not to exceed the upper one, so a negative capacity
        // is raised to 0 first.
        const float deel = std::clamp(rest, 0.0f, std::max(cap, 0.0f));
        if (r == rij) return deel;
        rest -= deel;
    }
    return 0.0f;
}

// The column web in tension over the effective length L.
void KRVRB_BepTrekCapKolomlijfRij(STR_VERBINDING* vrb, int32_t zijde, float L, float beta, float* F) {
    *F = 0.0f;
    BepTrekCapKolomlijfKern(vrb, zijde, L, KRVRB_GetFyd(vrb->inv.mg, &vrb->inv.ig, 0), KRSTL_Bep_Gamma_M0(), beta,
                            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, F, nullptr);
}

// The beam or haunch web in tension behind row rij over the effective length L.
void KRVRB_BepTrekCapLiggerlijfRij(STR_VERBINDING* vrb, int32_t zijde, int rij, float L, float* F) {
    float fy = 0, tw = 0, a = 0;
    KRVRB_BepLijfGegevensRij(vrb, zijde, rij, &fy, &tw, &a);
    const float g0 = vrb->inv.mg[zijde - 1].Gamma_M0 > 0.0f ? vrb->inv.mg[zijde - 1].Gamma_M0 : 1.0f;
    *F = EN3_P18_6_2_6_8_h1_frm_6_22(L, tw, fy, g0);
}

// The double fillet weld of the web behind row rij over the length L, at least 0.001.
void KRVRB_BepLasCapaciteitRij(STR_VERBINDING* vrb, int32_t zijde, int rij, float L, float* F) {
    float fy = 0, tw = 0, a = 0;
    KRVRB_BepLijfGegevensRij(vrb, zijde, rij, &fy, &tw, &a);
    float g0 = 0, g1 = 0, g2 = 0;
    NA3_P11_6_1_h1(&g0, &g1, &g2);
    // The enlargement factor applies only when a plastic hinge is present; otherwise the weld is
    // checked with factor 1.
    const float alpha = vrb->inv.alg.PlastischScharnierAanwezig == 1
                            ? KRVRB_BepLasVergrotingsfactor_alpha(vrb->inv.alg.KlassKonstr)
                            : 1.0f;
    const int32_t soort = KRSTL_BepalingStaalsoort(fy);
    const float bw = EN3_P18_4_5_3_2_h6_Tabel_4_1(10025, soort);
    float fyn = 0.0f, fu = 0.0f;
    int32_t art = 0;
    EN3_P11_3_2_1_h1(10025, soort, tw, &fyn, &fu, &art);
    // The weld carries this row's share of the shear together with the tension, so more shear
    // leaves less tension. The floor of 0.001 lies below the 0.01 limit in
    // KRVRB_BepalingBoutrijKrachten, so a row alone with an exhausted weld ends up switched off.
    const float V = KRVRB_BepDwarskrachtAandeelRij(vrb, zijde, rij);
    *F = std::max(static_cast<float>(EN3_P18_4_5_3_2_h6_frm_4_1_Fw_Rd_dubbele_hoeklas(a, L, V, fu, bw, g2, alpha)),
                  0.001f);
}

// The effective length of the web or weld behind a row or group (rows from 1).
float KRVRB_BepLefLijfComponent(STR_VERBINDING* vrb, int32_t zijde, int plaat, int rij, int start, int pass) {
    const int s = zijde - 2;
    if (pass == 0) {
        // A row alone spreads over l_eff,1 of its T-stub, the smaller of the circular and the
        // non-circular pattern, as a group does (6.2.6.3(3), 6.2.6.8(2)), not over l_eff,2 of mode 2.
        const STR_BOUTRIJGEGEVENS& R = Rec(vrb, rij, plaat, s);
        return R.l_eff_cp > 0.0f && R.l_eff_nc > 0.0f ? std::min(R.l_eff_cp, R.l_eff_nc) : R.Lef;
    }
    // The end of the group is read from the start row, so EindRij_grp must already hold the end of
    // the group being examined. If it is still 0, the loop does not run and the length is 0.
    const int eindRij = Rec(vrb, start, plaat, s).EindRij_grp;
    const int lo = std::min(start, eindRij), hi = std::max(start, eindRij);
    const float* v = vrb->inv.btp[0][s].v;
    double cp = 0.0, nc = 0.0;
    for (int r = lo; r <= hi && r >= 1 && r <= 10; ++r) {
        const STR_BOUTRIJGEGEVENS& R = Rec(vrb, r, plaat, s);
        const int k = (r - lo) < (hi - r) ? 1 : 0;
        const bool eindrij = r == lo || r == hi;
        switch (R.LokatieType) {
            case 1: case 3: case 5:
                if (eindrij) {
                    cp += R.l_eff_in_grp_cp_semi_eind[k];
                    nc += R.l_eff_in_grp_nc_semi_eind[k];
                } else {
                    // Row r is at v[r - 1], so p is half the distance to each neighbour. Rows at
                    // 100, 180 and 280 give the middle one p = 40 + 50 = 90, thus 180 circular and
                    // 90 non-circular. Both neighbours exist because end rows take the other
                    // branch.
                    const float p = 0.5f * (v[r] - v[r - 1]) + 0.5f * (v[r - 1] - v[r - 2]);
                    cp += 2 * p;
                    nc += p;
                }
                break;
            case 2: case 4:
                cp += R.l_eff_in_grp_cp_semi_eind[k];
                nc += R.l_eff_in_grp_nc_semi_eind[k];
                break;
            // Switched-off rows, which have a LokatieType below 1, add no length.
            default: break;
        }
    }
    // The patterns are compared over the whole group, not row by row: circular 100 + 200 = 300
    // against non-circular 150 + 120 = 270 gives 270, whereas minima per row would give 220.
    return static_cast<float>(std::min(cp, nc));
}

}  // namespace

// Makes sure that a slot exists at index and returns 1, or 0 when the list is null or cannot grow.
// Growth is 10 records beyond count, so after the first allocation ask for the slot at count, not
// for one far ahead.
KR_CAPI int32_t KRVRB_Realloc_BzwKr(int32_t index, KrGlobalArray* l) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!l) return 0;
        if (index < l->capacity && l->data) return 1;
        if (l->recordSize == 0) l->recordSize = sizeof(STR_BEZWIJKKRACHTEN);
        if (l->limit == 0) l->limit = 65000;
        // An empty list without storage is set up with index as its size, at least 1; a list in
        // use is resized so that its records are kept.
        const int16_t st = l->count == 0 && !l->data ? KrGlobalArray_Reset(l, std::max(index, 1), 0)
                                                      : KrGlobalArray_Resize(l, l->count + 10, 0);
        return st == 0 && l->data ? 1 : 0;
    });
}

// Computes one further component for a row (pass 0) or a group (pass 1): code 11 the column web in
// tension, 21 the beam or haunch web, 110 the web weld. Other combinations of code and plate
// change nothing. Rows arrive counted from 0.
KR_CAPI void KRVRB_BepBoutrijOfGroepCapaciteit_Overig(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t,
                                                      int32_t rij, int32_t startRij, int32_t pass, int32_t code,
                                                      float beta) {
    KrGuardVoid([&] {
        if (!Zijde(vrb, zijde) || !vrb->pTusRes.get()) return;
        const int s = zijde - 2;
        const int q = rij + 1, r = startRij + 1;
        const float L = KRVRB_BepLefLijfComponent(vrb, zijde, plaat, q, r, pass);
        STR_BOUTRIJGEGEVENS& Rq = Rec(vrb, q, plaat, s);
        STR_BOUTRIJGEGEVENS& Rr = Rec(vrb, r, plaat, s);
        // The group from r to q is kept with its start row, in the slot of its end row.
        STR_BOUTGROEPRESULTATEN& g = Rr.bgr[q - 1];
        const float Lt = pass == 0 ? Rq.Lef : g.Lef;
        // The web or weld does not get a longer length than the T-stub it acts with. This is why
        // the T-stub length must be stored before this call.
        const float Le = std::min(L, Lt);
        if (code == 11 && plaat == 1) {
            float F = 0.0f;
            KRVRB_BepTrekCapKolomlijfRij(vrb, zijde, Le, beta, &F);
            (pass == 0 ? Rq.Lef_TrekKolomlijf : g.Lef_TrekKolomlijf) = Le;
            (pass == 0 ? Rq.Ftd_TrekKolomlijf : g.Ftd_TrekKolomlijf) = F;
        } else if (code == 21 && plaat == 2 && KRVRB_IsLijfRij(vrb, s, q)) {
            float F = 0.0f;
            // For a group, the web dimensions come from its end row q, as does the shear share in
            // the weld below.
            KRVRB_BepTrekCapLiggerlijfRij(vrb, zijde, q, Le, &F);
            (pass == 0 ? Rq.Lef_TrekLiggerlijf : g.Lef_TrekLiggerlijf) = Le;
            (pass == 0 ? Rq.Ftd_TrekLiggerlijf : g.Ftd_TrekLiggerlijf) = F;
        } else if (code == 110 && plaat == 2 && KRVRB_IsLijfRij(vrb, s, q)) {
            float F = 0.0f;
            KRVRB_BepLasCapaciteitRij(vrb, zijde, q, Le, &F);
            (pass == 0 ? Rq.Lef_Lassen : g.Lef_Lassen) = Le;
            (pass == 0 ? Rq.Ftd_Lassen : g.Ftd_Lassen) = F;
        }
    });
}

// Appends the mechanisms of one plate to l without clearing it, so the two plates of a side can
// share one list. Returns 0 on invalid input or when a record could not be added; the list is then
// incomplete and must not be used.
KR_CAPI int32_t KRVRB_BepalingPlaatBezwijkMech(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, KrGlobalArray* l) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!Zijde(vrb, zijde) || !l || !vrb->pTusRes.get() || (plaat != 1 && plaat != 2)) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int s = zijde - 2;
        const int32_t methode = inv.pa[zijde - 1].Methode;
        const float beta = plaat == 1 ? EN3_P18_5_3(vrb, zijde) : 0.0f;
        const TStukPlaat pl = PlaatTStuk(vrb, zijde, plaat);
        const float t = pl.t, fy = pl.fy, g0 = pl.g0, dw = pl.dw;
        vrb->rsm[s].Kr = vrb->rsm[s].kfc = KRVRB_BepRedFactor_kfc(vrb, zijde);
        const int n = Rijen(vrb, zijde);
        int32_t trek = 0, druk = 0;
        KRVRB_BepTrekEnDrukZijde(inv.pa[zijde - 1].eMomentRichting, &trek, &druk);
        int32_t start = 1, eind = n, stap = 1;
        KRVRB_BepBoutRijLoopVariabelen(inv.pa[zijde - 1].eMomentRichting, static_cast<int16_t>(n), 2, &start, &eind,
                                       &stap);
        // True when the walk goes from high to low row numbers; it selects which of the two
        // end-row lengths applies.
        const bool omlaag = stap < 0;
        int walk[10];
        for (int k = 0, r = start; k < n; ++k, r += stap) walk[k] = r;
        auto E = [&](int q) { return EMinRij(vrb, zijde, plaat, q); };
        // Pass 0 treats rows alone, pass 1 the groups that start at row r and grow by one row at a
        // time.
        for (int pass = 0; pass < 2; ++pass) {
            for (int k = 0; k < n; ++k) {
                const int r = walk[k];
                STR_BOUTRIJGEGEVENS& Rr = Rec(vrb, r, plaat, s);
                // Clears the group results of the start row, so that a row which starts no group
                // does not keep the force and end row of an earlier calculation.
                Rr.Ftd_grp = 0.0f;
                Rr.EindRij_grp = 0;
                Rr.bgr[r - 1].Ftd = 0.0f;
                Rr.bgr[r - 1].EindRij = 0;
                if (Rr.LokatieType < 1) {
                    if (!KRVRB_VoegInactieveRijToe(l, r - 1)) return 0;
                    continue;
                }
                if (pass == 1) {
                    const int32_t ft = Rr.FlensType[trek - 1];
                    if (k == n - 1 || !(ft < 1 || ft == 5)) continue;
                }
                float lcp = 0.0f, lnc = 0.0f;
                if (pass == 0) {
                    lcp = Rr.l_eff_cp;
                    lnc = Rr.l_eff_nc;
                } else if (Rr.LokatieType == 3 && methode != 5) {
                    lcp = Rr.l_eff_in_grp_cp_semi_eind[omlaag ? 1 : 0];
                    lnc = Rr.l_eff_in_grp_nc_semi_eind[omlaag ? 1 : 0];
                } else {
                    lcp = Rr.l_eff_in_grp_cp;
                    lnc = Rr.l_eff_in_grp_nc;
                }
                float Bt = 2.0f * Rr.FtRd;
                // The rows of the T-stub, each with the two bolts of Bt: n_b of L_b* (Table 6.2).
                int rijen = 1;
                // In pass 0 this runs once with q equal to r. In pass 1 each step adds the next
                // row and yields one more group.
                for (int j = pass == 0 ? k : k + 1; j < (pass == 0 ? k + 1 : n); ++j) {
                    const int q = walk[j];
                    STR_BOUTRIJGEGEVENS& Rq = Rec(vrb, q, plaat, s);
                    // A switched-off row is passed over without ending the group; it adds neither
                    // bolts nor length.
                    if (Rq.LokatieType < 1) continue;
                    // Keeps the length without an end share, because row q is the end of this
                    // group but an inner row of the next longer one. With a start share of 100,
                    // end shares of 80 and an inner share of 90, rows 1-2 give 180 and rows 1-3
                    // give 100 + 90 + 80 = 270.
                    float lcpK = lcp, lncK = lnc;
                    if (pass == 1) {
                        lcp += Rq.l_eff_in_grp_cp_semi_eind[omlaag ? 0 : 1];
                        lnc += Rq.l_eff_in_grp_nc_semi_eind[omlaag ? 0 : 1];
                        Bt += 2.0f * Rq.FtRd;
                        ++rijen;
                    }
                    float tbp = 0.0f, fybp = 0.0f;
                    Onderlegplaat(vrb, zijde, plaat, r, q, &tbp, &fybp);
                    float nn = 0.0f, F = 0.0f, leff = 0.0f;
                    int32_t frm = 0, mech = 0;
                    // The distances m and e_min are those of row q, also for a group. Negative
                    // sums of lengths are cut off at 0.
                    KRVRB_BepTStubCapaciteit(vrb, t, fy, tbp, fybp, g0, Rq.m1, E(q), dw, std::max(lcp, 0.0f),
                                                      std::max(lnc, 0.0f), Bt, vrb->rsm[s].kfc, inv.alg.eAlternatieveMethodeTstub, 0,
                                                      zijde, plaat, rijen, &nn, &F, &frm, &mech, &leff);
                    if (!KRVRB_VoegBezwijkMechToe(vrb, l, zijde, plaat, q, r, pass, leff, F, mech)) return 0;
                    if (pass == 0) {
                        // Stored before the web and weld components are computed, because they
                        // limit their length to this Lef.
                        Rq.Ftd = F;
                        Rq.eBezwijkVorm = mech;
                        Rq.Formule = frm;
                        Rq.Lef = leff;
                    } else {
                        const float Fg = F * 0.99999f;
                        // Overwritten by each longer group, so the start row ends with its longest
                        // group, while bgr keeps the separate groups. The factor matches the one
                        // in KRVRB_VoegBezwijkMechToe, so record and list agree.
                        Rr.Ftd_grp = Fg;
                        Rr.eBezwijkVorm_grp = mech;
                        Rr.Formule_grp = frm;
                        Rr.Lef_grp = leff;
                        // KRVRB_BepLefLijfComponent reads this end row in the calls below, so it
                        // must be set before them.
                        Rr.EindRij_grp = static_cast<int16_t>(q);
                        STR_BOUTGROEPRESULTATEN& g = Rr.bgr[q - 1];
                        g.Ftd = Fg;
                        g.Lef = leff;
                        g.Formule = frm;
                        g.eBezwijkVorm = mech;
                        g.EindRij = static_cast<int16_t>(q);
                    }
                    const int codes1[1] = {11};
                    const int codes2[2] = {21, 110};
                    const int* codes = plaat == 1 ? codes1 : codes2;
                    // Without a web behind row q there is no web or weld component on the beam
                    // side, and only the T-stub counts.
                    const int nc = plaat == 1 ? 1 : (KRVRB_IsLijfRij(vrb, s, q) ? 2 : 0);
                    for (int c = 0; c < nc; ++c) {
                        KRVRB_BepBoutrijOfGroepCapaciteit_Overig(vrb, zijde, plaat, 0, q - 1, r - 1, pass, codes[c], beta);
                        // The component call returns nothing; its results are read back from the
                        // row in pass 0 and from the group in pass 1.
                        const STR_BOUTGROEPRESULTATEN& g = Rr.bgr[q - 1];
                        float Lc = 0, Fc = 0;
                        if (codes[c] == 11) {
                            Lc = pass ? g.Lef_TrekKolomlijf : Rq.Lef_TrekKolomlijf;
                            Fc = pass ? g.Ftd_TrekKolomlijf : Rq.Ftd_TrekKolomlijf;
                        } else if (codes[c] == 21) {
                            Lc = pass ? g.Lef_TrekLiggerlijf : Rq.Lef_TrekLiggerlijf;
                            Fc = pass ? g.Ftd_TrekLiggerlijf : Rq.Ftd_TrekLiggerlijf;
                        } else {
                            Lc = pass ? g.Lef_Lassen : Rq.Lef_Lassen;
                            Fc = pass ? g.Ftd_Lassen : Rq.Ftd_Lassen;
                        }
                        if (!KRVRB_VoegBezwijkMechToe(vrb, l, zijde, plaat, q, r, pass, Lc, Fc, codes[c])) return 0;
                    }
                    if (pass == 1) {
                        // Replaces the end share of row q by its inner share before the next row
                        // is added.
                        lcp = lcpK + Rq.l_eff_in_grp_cp;
                        lnc = lncK + Rq.l_eff_in_grp_nc;
                        const int32_t ft = Rq.FlensType[trek - 1];
                        if (ft > 0 && ft != 5) break;
                    }
                }
            }
        }
        return 1;
    });
}

// Gives each row, in walking order, the lowest resistance left in the mechanisms it belongs to.
// With rows alone at 200 and 150 kN and a group of both at 300 kN, the first row takes 200, which
// leaves 100 in the group, so the second row gets 100 instead of 150. The forces in l are used up
// along the way, so the list cannot be handed out a second time.
KR_CAPI void KRVRB_BepBoutrijKrachten(int16_t n, int32_t eMomentRichting, KrGlobalArray* l,
                                      STR_BOUTRIJKRACHTEN* rijen) {
    KrGuardVoid([&] {
        if (!l || !rijen) return;
        n = static_cast<int16_t>(std::clamp<int>(n, 0, 10));
        STR_BEZWIJKKRACHTEN* m = Mech(l);
        const int aantal = m ? l->count : 0;
        float Fmax = 0.0f;
        // The largest resistance serves as the starting value for the search per row; an empty
        // list gives 0 for each row.
        for (int i = 0; i < aantal; ++i) Fmax = std::max(Fmax, m[i].BezwijkKracht);
        for (int i = 0; i < n; ++i) rijen[i] = {Fmax, 0, -1, 0.0f, 0};
        int32_t start = 1, eind = n, stap = 1;
        KRVRB_BepBoutRijLoopVariabelen(eMomentRichting, n, 1, &start, &eind, &stap);
        for (int k = 0, r = start; k < n; ++k, r += stap) {
            STR_BOUTRIJKRACHTEN& R = rijen[r - 1];
            for (int i = 0; i < aantal; ++i)
                if (m[i].BoutrijActief[r - 1] && m[i].BezwijkKracht < R.Kracht)
                    R = {m[i].BezwijkKracht, m[i].Plaat, m[i].MtgBoutRijOfBoutGroep, m[i].l_eff, m[i].eBezwijkVorm};
            // Takes the assigned force out of every mechanism containing this row, so later rows
            // find only the remainder. This must follow the complete search above, which needs the
            // values unchanged.
            for (int i = 0; i < aantal; ++i)
                if (m[i].BoutrijActief[r - 1]) m[i].BezwijkKracht -= R.Kracht;
        }
    });
}

// Returns 1 when the row forces are in place, and 0 when there are no intermediate results or no
// room for the list.
KR_CAPI int32_t KRVRB_BepalingBoutrijKrachten(STR_VERBINDING* vrb) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        STR_VERBINDING_TUSRES* t = vrb ? vrb->pTusRes.get() : nullptr;
        if (!t) return 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int32_t type = inv.alg.VerbType;
        KrGlobalArray* l = &g_lijst;
        // Overwrites the old pointer without freeing it, which relies on each later return having
        // released the list.
        std::memset(l, 0, sizeof *l);
        l->recordSize = sizeof(STR_BEZWIJKKRACHTEN);
        l->limit = 65000;
        if (!KRVRB_Realloc_BzwKr(40, l)) {
            KrGlobalArray_Free(l);
            return 0;
        }
        STR_BOUTRIJKRACHTEN res[2][10] = {};
        bool aanwezig[2] = {};
        for (int a = 2; a <= 3; ++a) {
            if (inv.pa[a - 1].Keuze != 1) continue;
            aanwezig[a - 2] = true;
            // The previous side has used up its forces, so the list starts again from zero
            // records; the storage is reused.
            l->count = 0;
            bool ok = true;
            // Types 1 and 3 have no column flange to examine, so only plate 2 supplies mechanisms.
            if (type != 1 && type != 3) ok = KRVRB_BepalingPlaatBezwijkMech(vrb, a, 1, l) != 0;
            if (ok) ok = KRVRB_BepalingPlaatBezwijkMech(vrb, a, 2, l) != 0;
            // A mechanism that could not be appended would let a row take more than it can carry:
            // the calculation stops here through the out-of-memory stop.
            if (!ok) {
                KrGlobalArray_Free(l);
                return 0;
            }
            KRVRB_BepBoutrijKrachten(inv.btp[0][a - 2].NRij, inv.pa[a - 1].eMomentRichting, l, res[a - 2]);
        }
        // The same bolts pull on both end plates, so a row has one force and the weaker side sets
        // it, together with its criterion: 120 kN and 100 kN become 100 kN on both sides.
        if (type == 3 && aanwezig[0] && aanwezig[1]) {
            for (int v = 0; v < Rijen(vrb, 2); ++v) {
                STR_BOUTRIJKRACHTEN& r2 = res[0][v];
                STR_BOUTRIJKRACHTEN& r3 = res[1][v];
                if (r2.Kracht < r3.Kracht) { r3.Kracht = r2.Kracht; r3.eBezwijkVorm = r2.eBezwijkVorm; }
                else if (r3.Kracht < r2.Kracht) { r2.Kracht = r3.Kracht; r2.eBezwijkVorm = r3.eBezwijkVorm; }
            }
        }
        for (int a = 2; a <= 3; ++a) {
            if (!aanwezig[a - 2]) continue;
            const int s = a - 2;
            STR_RES_MOMENT& rsm = vrb->rsm[s];
            for (int v = 0; v < Rijen(vrb, a); ++v) {
                STR_BOUTRIJKRACHTEN& R = res[s][v];
                STR_BOUTRIJGEGEVENS& kf = t->brg[v][0][0][s];
                STR_BOUTRIJGEGEVENS& kp = t->brg[v][1][0][s];
                if (type != 3) {
                    // A row needs an active location on both plates before it can carry tension.
                    if (kf.LokatieType < 1 || kp.LokatieType < 1) R.Kracht = 0.0f;
                    if (R.Kracht < 0.01f) {
                        // The negative sign marks the row as switched off while keeping its kind.
                        // Taking the absolute value first makes this repeatable: 3 becomes -3, and
                        // -3 stays -3.
                        kf.LokatieType = -std::abs(kf.LokatieType);
                        kp.LokatieType = -std::abs(kp.LokatieType);
                    }
                    kf.FtdHerv = kp.FtdHerv = R.Kracht;
                    rsm.FTD[v] = R.Kracht;
                    rsm.MaatgBezwCritRij[v] = R.eBezwijkVorm;
                    STR_BOUTRIJGEGEVENS& gov = R.Plaat == 1 ? kf : kp;
                    STR_BOUTRIJGEGEVENS& ander = R.Plaat == 1 ? kp : kf;
                    // A row without a group length cannot be governed by a group, so it is marked
                    // as a row alone.
                    gov.MtgBoutRijOfBoutGroep = gov.Lef_grp >= 0.01f ? R.MtgBoutRijOfBoutGroep : 0;
                    if (ander.Lef_grp < 0.01f) {
                        ander.MtgBoutRijOfBoutGroep = 0;
                    } else {
                        const int plaat = R.Plaat == 1 ? 2 : 1;
                        double som = 0.0;
                        const int e = ander.EindRij_grp - 1;
                        // The other plate did not govern, so its mark is derived: it works as a
                        // group when the group is weaker than its rows alone together. Rows of 150
                        // + 150 = 300 kN against a group of 280 kN give 1, against a group of 320
                        // kN 0.
                        for (int w = std::min(v, e); w <= std::max(v, e) && w < 10; ++w)
                            if (w >= 0) som += t->brg[w][plaat - 1][0][s].Ftd;
                        ander.MtgBoutRijOfBoutGroep = 0.999 * ander.Ftd_grp < som ? 1 : 0;
                    }
                } else {
                    STR_BOUTRIJGEGEVENS& p2 = t->brg[v][1][0][0];
                    STR_BOUTRIJGEGEVENS& p3 = t->brg[v][1][0][1];
                    if (p2.LokatieType < 1 || p3.LokatieType < 1) R.Kracht = 0.0f;
                    if (R.Kracht < 0.01f) {
                        p2.LokatieType = -std::abs(p2.LokatieType);
                        p3.LokatieType = -std::abs(p3.LokatieType);
                    }
                    // Both sides receive the same force, so the results agree whichever side is
                    // being processed.
                    for (int z = 0; z < 2; ++z) {
                        t->brg[v][1][0][z].FtdHerv = R.Kracht;
                        vrb->rsm[z].FTD[v] = R.Kracht;
                        vrb->rsm[z].MaatgBezwCritRij[v] = R.eBezwijkVorm;
                    }
                    STR_BOUTRIJGEGEVENS& gov = R.Plaat == a ? kp : t->brg[v][1][0][1 - s];
                    gov.MtgBoutRijOfBoutGroep = gov.Lef_grp >= 0.01f ? R.MtgBoutRijOfBoutGroep : 0;
                }
            }
        }
        // Leftover marks of -1 (not applicable) are turned into 0, so that after this step only
        // row alone or group remains.
        for (int a = 2; a <= 3; ++a)
            for (int v = 0; v < 10; ++v)
                for (int p = 0; p < 2; ++p)
                    if (t->brg[v][p][0][a - 2].MtgBoutRijOfBoutGroep == -1) t->brg[v][p][0][a - 2].MtgBoutRijOfBoutGroep = 0;
        // Runs once the forces of both sides are stored and before the flags below, which judge
        // FtdHerv as it stands after this check.
        for (int a = 2; a <= 3; ++a)
            if (aanwezig[a - 2]) EN3_P18_6_2_7_2_h9_ControleOfBoutrijkrachtNietTeGrootIs(vrb, a);
        for (int a = 2; a <= 3; ++a) {
            if (!aanwezig[a - 2] || type == 1) continue;
            const int s = a - 2;
            for (int v = 0; v < Rijen(vrb, a); ++v) {
                const STR_BOUTRIJGEGEVENS& kp = t->brg[v][1][0][s];
                const float ref = type == 3 ? std::min(kp.Ftd, t->brg[v][1][0][1 - s].Ftd) : kp.Ftd;
                // The margin of 0.001 N keeps rounding from raising the flag. It is only set here,
                // not cleared.
                if (kp.FtdHerv > ref + 0.001f) vrb->rsm[s].Herverdeling = 1;
            }
        }
        for (int a = 2; a <= 3; ++a) {
            if (!aanwezig[a - 2] || !KRVRB_IsGebouteMethode(inv.pa[a - 1].Methode)) continue;
            const int s = a - 2;
            double som = 0.0;
            for (int v = 0; v < Rijen(vrb, a); ++v) som += t->brg[v][1][0][s].FtdHerv;
            // Allows a difference of 0.1% before reporting a reduction: a total of 600 kN counts
            // as 599.4, so a comparison sum of 599.5 gives 0 and one of 590 gives 1.
            vrb->rsm[s].Reduktie = 0.999 * som > KRVRB_BepSomKrachtenBoutrijen(vrb, a) ? 1 : 0;
        }
        KrGlobalArray_Free(l);
        return 1;
    });
}

// Recomputes the T-stub modes of one row alone with the same inputs as pass 0 of
// KRVRB_BepalingPlaatBezwijkMech, so changes to those inputs belong in both places. Returns false
// and leaves md untouched when the arguments are invalid or the row has no usable lengths.
bool KRVRB_TStukModiRij(const STR_VERBINDING* vrbc, int32_t zijde, int32_t plaat, int32_t rij, EN3_TStukModi* md) {
    if (!md || !Zijde(vrbc, zijde) || !vrbc->pTusRes.get() || (plaat != 1 && plaat != 2) || rij < 1 ||
        rij > Rijen(vrbc, zijde))
        return false;
    // Read only: the helpers take the record as the calculation does.
    STR_VERBINDING* vrb = const_cast<STR_VERBINDING*>(vrbc);
    const STR_BOUTRIJGEGEVENS& R = Rec(vrb, rij, plaat, zijde - 2);
    // Rows that received no force in KRVRB_BepalingBoutrijKrachten have a LokatieType below 1
    // afterwards, so they give no modes here either.
    if (R.LokatieType < 1 || R.l_eff_cp <= 0.0f || R.l_eff_nc <= 0.0f) return false;
    const TStukPlaat pl = PlaatTStuk(vrb, zijde, plaat);
    float tbp = 0.0f, fybp = 0.0f;
    Onderlegplaat(vrb, zijde, plaat, rij, rij, &tbp, &fybp);
    *md = EN3_P18_6_2_4_TStukModi(vrb, pl.t, pl.fy, tbp, fybp, pl.g0, R.m1, EMinRij(vrb, zijde, plaat, rij), pl.dw,
                                  R.l_eff_cp, R.l_eff_nc, 2.0f * R.FtRd, vrb->inv.alg.eAlternatieveMethodeTstub, 0,
                                  zijde, 1.0f);
    return true;
}
