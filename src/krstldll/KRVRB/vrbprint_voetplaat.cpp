// The result tables of a base plate: the compression zone, the tension zone, the anchorage length
// of cast-in anchors and the anchor checks to EN 1992-4. The anchor-group record holds 4-aligned
// doubles: every value is read by value (D) before it is formatted.
#include <algorithm>
#include <cmath>
#include <string>

#include "StlCapaciteit.h"
#include "StlNumeriek.h"
#include "StlProfMat.h"
#include "plat_krlib.h"
#include "EN3P18_62.h"
#include "vrbpr.h"
#include "vrbvoetplaat.h"
#include "vrbvoetplaat_drukzone.h"
#include "vrbvoetplaat_weerstand.h"

using namespace vrbpr;

namespace {

// Each constant picks a group of texts; the small number next to it in a T, Print or AF call is
// the item in that group. The splitting block has a group of its own, so its item numbers start
// again at 0 and mean nothing in G_ANKER.
constexpr int32_t G_DRUK = 45148, G_TREK = 45149, G_VERANK = 45150, G_ANKER = 45151, G_SPLIJT = 45153;

// The helper changes a float in place, so the value is narrowed first and comes back with about
// seven significant digits.
double Guard(double v) {
    float f = static_cast<float>(v);
    KRUTL_fZetMinNulOpNul(&f);
    return f;
}

// By value: a double of the anchor-group record may lie on a 4-byte boundary.
inline double D(double v) { return v; }

// Both limits are excluded, and a NaN gives false. With the limits 1e-8 and 9990 used below, a
// strain of 0 or of exactly 9990 is therefore not printed.
bool Tussen(double v, double a, double b) { return v > a && v < b; }

// Bearing area (mm²) under a circular hollow-section column, as the calculation takes it.
double Vrb_BepPrentOppervlakBuis(const STR_VERBINDING* vrb, float* Do, float* Di, int32_t* afgesneden) {
    return KRVRB_Voetplaat_RondeBuis_DrukOppervlak(vrb, Do, Di, afgesneden);
}

// The yield strength of the base plate for its thickness (mm), as the calculation takes it.
float PlaatVloeigrens(const STR_VERBINDING* vrb) {
    // These are output parameters of the lookup; only fy is used. The zeros make sure that a
    // lookup that fills nothing still ends in the fallback.
    float fy = 0, fu = 0, E = 0, G = 0, nu = 0, al = 0, rho = 0;
    int32_t art = 0;
    if (!KRSTL_BepalingPlaatGegevens(10025, KRSTL_BepalingStaalsoort(vrb->inv.plt[0].fyd_kwal), vrb->inv.plt[0].t, &fy,
                                     &fu, &art, &E, &G, &nu, &al, &rho) ||
        !(fy > 0))
        fy = 0.001f;
    // The result is positive in every case: a failed lookup, a zero, a negative or a NaN all
    // become 0.001, so the T-stub calculation never gets a yield strength of zero.
    return fy;
}

// Code 44334 has its formula printed at the end of PrintWeerstandVoet; 44335 is the case of normal
// force alone, whose formula Vrb_PrintDrukzone prints together with N_j,Rd.
bool MetWeerstandVoet(const STR_VERBINDING* vrb) { return vrb->ucm.Art[3] == 44334 || vrb->ucm.Art[3] == 44335; }

// The components of both sides behind the joint's resistance of EN 1993-1-8 6.2.8.3 and the row of
// Table 6.7, when the calculation used them.
void PrintWeerstandVoet(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    // Under compression alone with anchors between the flanges N_j,Rd stands without the components.
    if (!MetWeerstandVoet(vrb) || !KRVRB_Voetplaat_ComponentenGelden(vrb, 2)) return;
    const int32_t g = G_DRUK;
    VRB_VOETPLAAT_ZIJDE z[2];
    // Fills both entries of z; the loop then prints the compression components and the tension
    // components of each side in turn.
    KRVRB_Voetplaat_Zijden(vrb, 2, z);
    Vrb_PrintBlokStart(p, vrb, 9, 0.0f, 47765);
    Regel(p, T(g, 42));
    for (int k = 0; k < 2; ++k) {
        const std::string zijde = T(g, 50 + k);
        const VRB_VOETPLAAT_ZIJDE& s = z[k];
        Print(p, g, 43, zijde, kN(s.F_c_pl), kN(s.F_c_fc), kN(s.F_C), D(s.z_C));
        VRB_VOETPLAAT_TSTUK t;
        // A negative row means there is no T-stub on this side. The order of the tests matters:
        // the row and the intermediate results must be known to exist before brg[s.rij] is read
        // further down. If one test fails, the side gets text 47 and the loop goes on with the
        // other side.
        if (s.rij < 0 || !vrb->pTusRes.get() || !KRVRB_Voetplaat_TStukRij(vrb, 2, s.rij, &t)) {
            Print(p, g, 47, zijde);
            continue;
        }
        Print(p, g, 44, zijde, kN(s.F_t_pl), kN(s.F_t_wc), kN(s.F_T), D(s.z_T));
        Print(p, g, 45, D(t.m), D(t.ex), D(t.e), D(t.l_cp), D(t.l_nc));
        Print(p, g, 46, Frm(module, vrb->pTusRes->brg[s.rij][1][0][0].Formule));
        EN3_TStukModi md;
        if (KRVRB_Voetplaat_TStukModi(vrb, 2, s.rij, PlaatVloeigrens(vrb), KRSTL_Bep_Gamma_M0(), &md)) {
            // With prying, three failure modes are printed. Without it there is no separate second
            // mode, so text 52 takes only F1 and F3.
            if (md.wrik)
                Print(p, g, 53, kN(md.F1), kN(md.F2), kN(md.F3));
            else
                Print(p, g, 52, kN(md.F1), kN(md.F3));
        }
    }
    if (vrb->ucm.Art[3] == 44334) Print(p, g, 48, Frm(module, vrb->ucm.Frm[3]));
}

}  // namespace

// ---- compression zone ----------------------------------------------------------------------------

void Vrb_PrintDrukzone(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    // Only these two pointers are tested; the print functions called from here rely on it.
    if (!p || !vrb) return;
    const int32_t g = G_DRUK;
    const STR_RES_VOETPLAAT& v = vrb->rvt;
    Vrb_PrintBlokStart(p, vrb, 21, 0.0f, 47765);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 0));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    krg_PrintUnderLine(p);
    Attr(p, T(g, 25));
    Print(p, g, 2, D(v.kb));
    Print(p, g, 1, D(v.fb_d));
    Print(p, g, 3, D(v.fjud));
    Reset(p);
    // This note appears only when the three-rectangle print was found with the iterative setting
    // on.
    if (v.VormPrent == 1 && vrb->inv.prg.IndrukprentIteratief == 1) Regel(p, T(g, 28));
    const int32_t type = vrb->inv.pg[1].type;
    // Type 11 has a ring as bearing area and gets its diameters and area from the calculation's
    // own function. The other types are built up from rectangles, where type 12 differs only in
    // the text of the first one.
    if (type == 11) {
        Vrb_PrintBlokStart(p, vrb, 4, 0.0f, 47765);
        float Do = 0, Di = 0;
        int32_t cut = 0;
        // The bearing ring under the tube: the base-plate calculation's own area function.
        const double A = Vrb_BepPrentOppervlakBuis(vrb, &Do, &Di, &cut);
        // The casts cut off decimals and do not round: a diameter of 168.3 is printed as 168.
        Print(p, g, 29, static_cast<int32_t>(Do));
        Print(p, g, 30, static_cast<int32_t>(Di));
        Print(p, g, 21, static_cast<int32_t>(A));
        if (cut) Regel(p, T(g, 31));
        Attr(p, T(g, 25));
        Print(p, g, 6, D(v.ls_lijf));
        Reset(p);
    } else {
        Vrb_PrintBlokStart(p, vrb, 6, 0.0f, 47765);
        // Height and width of rectangle i, cut to whole numbers for the text only; the area below
        // uses the full values.
        auto hb = [&](int i) {
            return std::pair<int32_t, int32_t>(static_cast<int32_t>(v.HoogteBeton[i]),
                                               static_cast<int32_t>(v.BreedteBeton[i]));
        };
        // Shape 1 lists three rectangles and shape 2 a single one. With another value no
        // dimensions are printed, but the area still is.
        if (v.VormPrent == 1) {
            Print(p, g, type == 12 ? 27 : 4, hb(0).first, hb(0).second);
            Print(p, g, 20, hb(1).first, hb(1).second);
            Print(p, g, 20, hb(2).first, hb(2).second);
        } else if (v.VormPrent == 2) {
            Print(p, g, 5, hb(0).first, hb(0).second);
        }
        // Summed from the uncut dimensions, so it can differ from the product of the printed ones:
        // 100.6 by 200.6 is shown as 100 by 200, with an area of 20180 and not 20000.
        double A = 0.0;
        // The clamp keeps the index within the three rectangles: a negative count gives an area of
        // 0, and a count of 5 is read as 3.
        for (int i = 0; i < std::clamp<int>(v.nBeton, 0, 3); ++i) A += D(v.HoogteBeton[i]) * D(v.BreedteBeton[i]);
        Print(p, g, 21, static_cast<int32_t>(A));
        Attr(p, T(g, 25));
        Print(p, g, 6, D(v.ls));
        Print(p, g, 7, D(v.ls_lijf));
        Reset(p);
    }
    Vrb_PrintBlokStart(p, vrb, 4, 0.0f, 47765);
    if (Tussen(v.RekDExtrVezel, 1e-8, 9990)) {
        Attr(p, T(g, 26));
        Print(p, g, 8, D(v.RekDExtrVezel));
        Print(p, g, 9, D(v.SpanningDBeton));
        Reset(p);
    }
    Attr(p, T(g, 26));
    // The strain at the extreme tension fibre goes first, and is printed with its stress. Only
    // when it is out of range does the anchor strain follow, which must be negative to count. With
    // a fibre strain of 0 and an anchor strain of -0.5, text 18 is printed; with both 0, nothing.
    if (Tussen(v.RekTExtrVezel, 1e-8, 9990)) {
        Print(p, g, 16, D(v.RekTExtrVezel));
        Print(p, g, 17, D(v.SpanningTBeton));
    } else if (Tussen(v.RekTExtrAnker, -9990, -1e-8)) {
        Print(p, g, 18, D(v.RekTExtrAnker));
    }
    Reset(p);
    // This may open a block of its own, so the moment and shear lines after it start a new one.
    PrintWeerstandVoet(p, module, vrb);
    Vrb_PrintBlokStart(p, vrb, 3, 0.0f, 47765);
    Vrij(p, 8, 0, 2);
    const STR_RES_MOMENT& rm = vrb->rsm[0];
    const STR_RES_DWARSKRACHT& rv = vrb->rsv[0];
    // Under a normal force alone the joint's resistance is N_j,Rd (6.2.8.2), not a moment.
    const std::string a = vrb->ucm.Art[3] == 44335
                              ? Cut(Fmt(Groep(g, 49), kN(vrb->ucm.Nud[0][0]), Frm(module, 44335).c_str()), 159)
                              : Cut(Fmt(Groep(g, 23), kNm(rm.M_vud), ""), 159);
    // The text has been cut to 159 characters beforehand and is printed as finished text.
    Vrb_PrintKolomTekst(p, a.c_str(), 50, 73);
    const std::string b = Cut(Fmt(Groep(g, 24), kNm(rm.Mlas), Str(module, rm.MlasMtgSituatie, 79)), 159);
    Vrb_PrintKolomTekst(p, b.c_str(), 50, 73);
    // The filled-in lines are text: a '%' in a value is no conversion.
    Attr(p, T(g, 33));
    Print(p, g, 34, kN(rv.FcudPlaat[1][0]));
    Attr(p, T(g, 35));
    Print(p, g, 36, kN(rv.FvudVoorspanning[4]));
    Attr(p, T(g, 37));
    Print(p, g, 38, kN(rv.FvudVoorspanning[8]));
    Reset(p);
    Print(p, g, 40, kN(rv.Fvud));
    Reset(p);
    Print(p, g, 41, Vrb_GetTekst_Kriterium(module, rv.Fvud_Kriterium).str());
    Vrb_PrintBlokStart(p, vrb, 2, 0.0f, 47765);
    const STR_BOUTEN_PLAAT& btp = vrb->inv.btp[0][0];
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    double F = 0.0;
    // NRij counts from 1, so the last row is at NRij - 1: four rows read brg[3]. Without results,
    // or with a count outside the array, F stays 0 and the line shows zeros.
    if (tus && btp.NRij >= 1 && btp.NRij <= VRB_MAX_BOUTRIJEN) F = tus->brg[btp.NRij - 1][1][0][0].F_tud;
    // First the force of the whole row, then that of one anchor: two anchors of 80 kN give 160 and
    // 80.
    Print(p, g, 14, kN(btp.NBtRij * F), kN(F));
    const float fyk = vrb->inv.plt[0].fyd_kwal;
    const float fy = PlaatVloeigrens(vrb);
    // Printed only when the thickness lowers the yield strength of the grade, for example when the
    // lookup gives 335 for a grade value of 355.
    if (fyk > fy) Print(p, g, 15, D(fy));
    Reset(p);
}

// ---- tension zone and anchorage length ------------------------------------------------------------

int32_t Vrb_TrekzoneMomentTeken(double M) {
    // Moments within 1e5 Nmm either way count as none: the sign then says nothing of the lifting
    // side (below -1e5 Nmm negative, above +1e5 Nmm positive).
    if (M < -1e5) return -1;
    // The limits themselves are excluded: exactly 1e5 Nmm, which is 0.1 kNm, still gives 0.
    // Vrb_PrintTrekzone calculates with the result to find its text numbers, so the values -1, 0
    // and 1 must stay as they are.
    if (M > 1e5) return 1;
    return 0;
}

void Vrb_PrintTrekzone(CKrgPagina* p, const STR_VERBINDING* vrb) {
    if (!p || !vrb) return;
    // The table is left out when both extreme strains are 1e-8 or more; one of them below that
    // limit is enough to print it.
    if (!(vrb->rvt.RekTExtrVezel < 1e-8f || vrb->rvt.RekDExtrVezel < 1e-8f)) return;
    const int32_t g = G_TREK;
    // The clamped count sets both the block size and the loop. With zero rows only the headings
    // are printed.
    const int32_t n = std::clamp<int32_t>(vrb->inv.btp[0][0].NRij, 0, VRB_MAX_BOUTRIJEN);
    Vrb_PrintBlokStart(p, vrb, n + 3, 0.0f, 47728);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 0));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    const int32_t s = Vrb_TrekzoneMomentTeken(vrb->inv.kra_cur.kra[1].fM[0]);
    Attr(p, T(g, 2));
    // The heading depends on whether there is a moment, not on its sign: 0 gives text 3, and both
    // -1 and 1 give text 4.
    Regel(p, T(g, std::abs(s) + 3));
    krg_PrintUnderLine(p);
    const STR_RES_MOMENT& r = vrb->rsm[0];
    // Rows run from the last to the first, and are numbered from 1 on paper.
    for (int i = n - 1; i >= 0; --i) {
        const double h = r.h[i];
        if (s != 0) {
            const double F = Guard(r.FTD[i]);
            // The row's share in the moment is lever arm times force: 300 mm times 50 000 N is 15
            // 000 000 Nmm, or 15 kNm.
            const double Mr = Guard(h * F);
            // The sign picks the text: -1 gives 6 and 1 gives 8. Text 7, between them, belongs to
            // the case without a moment and has no moment column.
            Print(p, g, s + 7, i + 1, kN(F), h, kNm(Mr));
        } else {
            Print(p, g, 7, i + 1, kN(r.FTD[i]), h);
        }
    }
    Reset(p);
}

void Vrb_PrintVerankeringslengte(CKrgPagina* p, const STR_VERBINDING* vrb) {
    if (!p || !vrb) return;
    const int32_t g = G_VERANK;
    const STR_BOUTEN_PLAAT& B = vrb->inv.btp[0][0];
    // With a plastic hinge, eta2 and the steel stress share one line, where otherwise they take
    // two; the block is asked one smaller to match.
    const bool scharnier = vrb->inv.alg.PlastischScharnierAanwezig != 0;
    Vrb_PrintBlokStart(p, vrb, scharnier ? 7 : 8, 0.0f, 47776);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 0));
    krg_Sel_font(p, 2);
    krg_PrintUnderLine(p);
    Attr(p, T(g, 20));
    Print(p, g, 21, D(B.Lb), D(vrb->inv.btg[0][0].TMoer), D(vrb->inv.plt[0].t), D(vrb->inv.prg.VoegDikte), D(B.Lbtot),
          Cut(T(g, B.bTrek ? 22 : 24), 11));
    // Anchors without tension need no further lines: the dimensions and this one text are the
    // whole block.
    if (!B.bTrek) {
        Regel(p, T(g, 25));
        Reset(p);
        return;
    }
    Attr(p, T(g, 2));
    Print(p, g, 3, D(B.eta1), D(B.FactorAnkerAanhechting));
    if (scharnier) {
        Attr(p, T(g, 18));
        Print(p, g, 19, D(B.eta2), D(B.sigma_sd));
    } else {
        Print(p, g, 4, D(B.eta2), D(B.FactorAnkerVergroting));
        Attr(p, T(g, 5));
        Print(p, g, 6, D(B.sigma_sd));
        Reset(p);
    }
    const double f = B.FactorAnkerAanhechting, a1 = B.alpha1, a2 = B.alpha2, a3 = B.alpha3, a4 = B.alpha4,
                 a5 = B.alpha5, lr = B.Lbrqd, ld = B.Lbd;
    if (B.bTrek) {
        // EN 1992-1-1 sets 0.7 as the lower limit for the product of alpha2, alpha3 and alpha5.
        // Factors of 1.0, 0.9 and 1.0 give 0.9, so all are shown; 0.9, 0.9 and 0.8 give 0.648, so
        // the other text is used, which leaves these three out. The lengths come from the record
        // and are not calculated again here.
        if (a2 * a3 * a5 >= 0.7) {
            Attr(p, T(g, 7));
            Regel(p, T(g, 8));
            Reset(p);
            Print(p, g, 9, f, a1, a2, a3, a4, a5, lr, ld);
        } else {
            Attr(p, T(g, 10));
            Regel(p, T(g, 11));
            Reset(p);
            Print(p, g, 12, f, a1, a4, lr, ld);
        }
    } else {
        Attr(p, T(g, 13));
        Regel(p, T(g, 14));
        Reset(p);
        Print(p, g, 15, f, a1, a2, a3, a4, lr, ld);
    }
    Attr(p, T(g, 16));
    Print(p, g, 17, D(B.Lbmin));
    Reset(p);
}

// ---- anchor checks to EN 1992-4 --------------------------------------------------------------------

double Vrb_AnkerRandGrens(double hef, double dnom) { return std::max(10.0 * hef, 60.0 * dnom); }

namespace {

void Houd(CKrgPagina* p, int32_t n) { Vrij(p, n, 0, 2); }

// Attributes a, then text f of the group with the values.
template <class... A>
void AF(CKrgPagina* p, int32_t g, int32_t a, int32_t f, const A&... args) {
    // The attributes stay in force after the call. A next AF sets its own, but a block must close
    // with Reset or Einde, or they carry over into what follows.
    Attr(p, T(g, a));
    Print(p, g, f, args...);
}

void Einde(CKrgPagina* p) {
    Reset(p);
    krg_PrintSkipLine(p, 1);
}

// The second note goes with the tension table only; the shear table passes false.
void Vrb_PrintAnkerVoetnoot(CKrgPagina* p, int32_t g, bool tweede) {
    Houd(p, 2);
    Regel(p, T(g, 31));
    if (tweede) Regel(p, T(g, 32));
}

// The index k is the same in Getoetst, Uc, Rk, Rd and Ed: 1 is the concrete cone, 3 splitting, 4
// to 6 blow-out at the three edges, 8 pry-out and 9 the concrete edge. Tables and detail blocks
// must keep to this numbering.
bool Geldt(const STR_VERBINDING* vrb, int k) { return vrb->uca.Getoetst[k]; }

void Vrb_PrintAnkerTrekTabel(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t g) {
    if (vrb->rsa.bOvergeslagen) return;
    const STR_UNITY_CHECK_ANKERS& u = vrb->uca;
    Houd(p, 7);
    AF(p, g, 1, 2);
    Reset(p);
    Attr(p, T(g, 4));
    Regel(p, T(g, 3));
    krg_PrintUnderLine(p);
    bool eersteUitbreken = true;
    for (int k = 1; k <= 6; ++k) {
        // A check that does not apply gets no row; its detail block may still tell why.
        if (!Geldt(vrb, k)) continue;
        int32_t f = 4 + k;
        // The first blow-out row that applies gets a text of its own (35 to 37), and later ones
        // the ordinary text (8 to 10). If edge 4 does not apply, edge 5 takes text 36 and edge 6
        // text 10.
        if (k >= 4 && eersteUitbreken) f = 31 + k, eersteUitbreken = false;
        const double uc = u.Uc[k];
        // A row whose unity check is exceeded gets other attributes, so they are set again for
        // each row.
        Attr(p, Overschreden(uc) ? T(g, 11) : T(g, 4));
        Print(p, g, f, kN(u.Rk[k]), kN(u.Rd[k]), kN(u.Ed[k]), uc);
    }
    Reset(p);
    Vrb_PrintAnkerVoetnoot(p, g, true);
    krg_PrintSkipLine(p, 1);
}

// The shear side does not look at bOvergeslagen: this table and the pry-out and edge blocks are
// printed even when the tension checks were passed over.
void Vrb_PrintAnkerAfschuifTabel(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t g) {
    const STR_UNITY_CHECK_ANKERS& u = vrb->uca;
    Houd(p, 4);
    AF(p, g, 1, 68);
    Reset(p);
    Attr(p, T(g, 70));
    Regel(p, T(g, 69));
    krg_PrintUnderLine(p);
    for (int k = 8; k <= 9; ++k) {
        if (!Geldt(vrb, k)) continue;
        const double uc = u.Uc[k];
        Attr(p, Overschreden(uc) ? T(g, 73) : T(g, 70));
        Print(p, g, k == 8 ? 71 : 72, kN(u.Rk[k]), kN(u.Rd[k]), kN(u.Ed[k]), uc);
    }
    Reset(p);
    Vrb_PrintAnkerVoetnoot(p, g, false);
    krg_PrintSkipLine(p, 1);
}

void Vrb_PrintAnkerKegelbreuk(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t g) {
    if (vrb->rsa.bOvergeslagen) return;
    const STR_ANKERGROEP& a = vrb->rsa;
    Houd(p, 5);
    AF(p, g, 1, 13);
    Reset(p);
    Regel(p, T(g, 14));
    krg_PrintUnderLine(p);
    AF(p, g, 16, 15, D(a.Kegel_hef_acc), D(a.Kegel_c_cr_N_acc), D(a.Kegel_s_cr_N_acc));
    AF(p, g, 18, 17, D(a.Kegel_k1), D(a.fck), D(a.Kegel_hef_acc), kN(D(a.Kegel_N0_Rk_c)));
    AF(p, g, 20, 19);
    // The basic resistance times the ratio of the areas and the psi factors gives Rk[1]: 100 kN,
    // areas of 180 000 and 90 000 and a psi_s of 0.9, with the rest 1.0, make 180 kN. Everything
    // is read from the results, so the line shows what the check used.
    AF(p, g, 22, 21, kN(D(a.Kegel_N0_Rk_c)), D(a.Kegel_Ac_N), D(a.Kegel_A0c_N), D(a.Kegel_psi_s_N),
       D(a.Kegel_psi_re_N), D(a.Kegel_psi_ec_N), D(a.Kegel_psi_M_N), kN(D(vrb->uca.Rk[1])));
    Einde(p);
}

void Vrb_PrintAnkerUittrekken(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t g) {
    if (vrb->rsa.bOvergeslagen) return;
    const STR_ANKERGROEP& a = vrb->rsa;
    Houd(p, 2);
    Regel(p, T(g, 25));
    krg_PrintUnderLine(p);
    AF(p, g, 27, 26, D(a.Uittrek_Waarde), D(a.Ah), D(a.fck), kN(D(a.Uittrek_N_Rk_p)));
    Einde(p);
}

void Vrb_PrintAnkerSplijten(CKrgPagina* p, const STR_VERBINDING* vrb) {
    if (vrb->rsa.bOvergeslagen) return;
    const int32_t g = G_SPLIJT;
    const STR_ANKERGROEP& a = vrb->rsa;
    Houd(p, 8);
    Regel(p, T(g, 0));
    krg_PrintUnderLine(p);
    AF(p, g, 2, 1, D(a.hef), D(a.c_cr_sp), D(a.Splijt_s_cr_sp));
    // Without a splitting check, the block shows the values behind that: the edge distance next to
    // 1.2 times the critical one (300 gives 360), and the concrete depth next to its minimum.
    if (!Geldt(vrb, 3)) {
        AF(p, g, 18, 17, D(a.Splijt_c_min), 1.2 * D(a.c_cr_sp));
        AF(p, g, 20, 19, D(a.h), D(a.h_min));
    } else {
        AF(p, g, 22, 21, D(a.Kegel_k1), D(a.fck), D(a.hef), kN(D(a.Splijt_N0_Rk_c)));
        // The last value printed here is the basic resistance that the product with the areas and
        // psi factors starts from.
        AF(p, g, 4, 3, kN(D(a.Splijt_N_Rd_p_gamma)), kN(D(a.Splijt_N0_Rk_c)), kN(D(a.Splijt_N0_Rk_sp)));
        AF(p, g, 6, 5);
        AF(p, g, 8, 7, kN(D(a.Splijt_N0_Rk_sp)), D(a.Splijt_Ac_N), D(a.Splijt_A0c_N), D(a.Splijt_psi_s_N),
           D(a.Splijt_psi_re_N), D(a.Splijt_psi_ec_N), D(a.Splijt_psi_h_sp), kN(D(vrb->uca.Rk[3])));
        AF(p, g, 10, 9);
        AF(p, g, 12, 11, D(a.Splijt_VerificatieWaarde));
        Reset(p);
        AF(p, g, 14, 13);
        AF(p, g, 16, 15);
    }
    Einde(p);
}

// k is the index of the check and e that of the edge in Afspatting; they must go together as 4 and
// 0, 5 and 1, 6 and 2.
void Vrb_PrintAnkerUitbreken(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t k, int32_t e, int32_t g) {
    const STR_ANKERGROEP& a = vrb->rsa;
    const STR_ANKERGROEP_AFSPATTING& E = a.Afspatting[e];
    // The first edge also carries the title and the line with the shared values, hence the larger
    // number.
    Houd(p, e == 0 ? 7 : 5);
    if (e == 0) {
        Regel(p, T(g, 47));
        krg_PrintUnderLine(p);
        AF(p, g, 49, 48, D(E.f), D(a.Ah), D(E.k5));
    }
    // Texts 50, 51 and 52 head the three edges. The reasons for not checking are tried in a fixed
    // order: a free anchor row comes before the edge distance, so edge A with a free first row
    // gets the "A" text whatever Getoetst says. The third edge has no such row test.
    Regel(p, T(g, 50 + e));
    // Edge A (B) does not apply when the anchor row along it carries no tension.
    if (e == 0 && a.bEersteRijVrij) {
        AF(p, g, 59, 58, "A");
    } else if (e == 1 && a.bLaatsteRijVrij) {
        AF(p, g, 59, 58, "B");
    } else if (!Geldt(vrb, k)) {
        // Blow-out matters only close to the edge, so the distance is shown next to half the
        // anchorage depth: a depth of 200 gives 100.
        AF(p, g, 57, 56, D(E.c1), 0.5 * D(a.hef));
    } else {
        AF(p, g, 61, 60, D(E.k5), D(E.c1), D(a.Ah), D(a.fck), kN(D(E.N0_Rk_cb)));
        AF(p, g, 63, 62);
        AF(p, g, 65, 64, kN(D(E.N0_Rk_cb)), D(E.Ac_Nb), D(E.A0c_Nb), D(E.psi_s_Nb), D(E.psi_g_Nb), D(E.psi_ec_Nb),
           kN(D(vrb->uca.Rk[k])));
    }
    Einde(p);
}

void Vrb_PrintAnkerWrikken(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t g) {
    const STR_ANKERGROEP& a = vrb->rsa;
    Houd(p, 7);
    AF(p, g, 1, 74);
    Reset(p);
    Regel(p, T(g, 75));
    krg_PrintUnderLine(p);
    // Pry-out uses a cone resistance with its own fields, apart from the Kegel values of the
    // tension check; the two sets must not be mixed.
    AF(p, g, 77, 76, D(a.Wrik_hef_acc), D(a.Wrik_c_cr_N_acc), D(a.Wrik_s_cr_N_acc));
    AF(p, g, 79, 78, D(a.Wrik_k1), D(a.fck), D(a.Wrik_hef_acc), kN(D(a.Wrik_N0_Rk_c)));
    AF(p, g, 81, 80);
    AF(p, g, 83, 82, kN(D(a.Wrik_N0_Rk_c)), D(a.Wrik_Ac_N), D(a.Wrik_A0c_N), D(a.Wrik_psi_s_N), D(a.Wrik_psi_re_N),
       D(a.Wrik_psi_ec_N), D(a.Wrik_psi_M_N), kN(D(a.Wrik_N_Rk_c)));
    // The pry-out resistance is k8 times the cone resistance: with k8 = 2 and 150 kN it is 300 kN,
    // shown from Rk[8].
    AF(p, g, 85, 84, D(vrb->inv.btp[0][0].k8), kN(D(a.Wrik_N_Rk_c)), kN(D(vrb->uca.Rk[8])));
    Einde(p);
}

void Vrb_PrintAnkerBetonrand(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t g) {
    const STR_ANKERGROEP& a = vrb->rsa;
    Houd(p, 6);
    Regel(p, T(g, 88));
    krg_PrintUnderLine(p);
    AF(p, g, 90, 89, D(a.Rand_c1_acc));
    if (!Geldt(vrb, 9)) {
        // The limit is the larger of 10 times the depth and 60 times the diameter: a depth of 200
        // and a diameter of 20 give 2000 against 1200, so 2000 is printed next to the edge
        // distance.
        AF(p, g, 103, 102, D(a.Rand_c1), Vrb_AnkerRandGrens(D(a.hef), D(a.d)));
    } else {
        AF(p, g, 92, 91);
        AF(p, g, 94, 93, D(a.Rand_k9), D(a.Rand_d), D(a.Rand_alpha), D(a.Rand_lf), D(a.Rand_beta), D(a.fck),
           D(a.Rand_c1), kN(D(a.Rand_V0_Rk_c)));
        AF(p, g, 96, 95);
        AF(p, g, 98, 97, kN(D(a.Rand_V0_Rk_c)), D(a.Rand_Ac_V), D(a.Rand_A0c_V), D(a.Rand_psi_s_V), D(a.Rand_psi_h_V),
           D(a.Rand_psi_ec_V), D(a.Rand_psi_alpha_V), D(a.Rand_psi_re_V), kN(D(vrb->uca.Rk[9])));
    }
    Einde(p);
}

// Blow-out, one block per edge; skipped when the check was passed over.
void Vrb_PrintAnkerUitbrekenRanden(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t g) {
    if (vrb->rsa.bOvergeslagen) return;
    Vrb_PrintAnkerUitbreken(p, vrb, 4, 0, g);
    Vrb_PrintAnkerUitbreken(p, vrb, 5, 1, g);
    Vrb_PrintAnkerUitbreken(p, vrb, 6, 2, g);
}

}  // namespace

void Vrb_PrintAnkerToetsen(CKrgPagina* p, const STR_VERBINDING* vrb) {
    // The only null test for the anchor blocks; the functions below use both pointers directly.
    if (!p || !vrb) return;
    const int32_t g = G_ANKER;
    Vrb_PrintBlokStart(p, vrb, 59, 0.0f, 47776);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 0));
    krg_Sel_font(p, 2);
    // Tension comes first, with its table before its details, then shear in the same way. The
    // texts of the blocks follow on from the title and font set above.
    Vrb_PrintAnkerTrekTabel(p, vrb, g);
    Vrb_PrintAnkerKegelbreuk(p, vrb, g);
    Vrb_PrintAnkerUittrekken(p, vrb, g);
    Vrb_PrintAnkerSplijten(p, vrb);
    Vrb_PrintAnkerUitbrekenRanden(p, vrb, g);
    Vrb_PrintAnkerAfschuifTabel(p, vrb, g);
    Vrb_PrintAnkerWrikken(p, vrb, g);
    Vrb_PrintAnkerBetonrand(p, vrb, g);
}
