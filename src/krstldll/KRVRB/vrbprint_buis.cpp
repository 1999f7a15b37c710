// The result tables of hollow-section lattice joints and of bracing connections: the intermediate
// results (ratios, effective widths, gap or overlap, chord shear; net area and bearing factors of
// the brace end) and the failure loads per member with the governing criterion.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "plat_krlib.h"
#include "EN3P18_7.h"
#include "vrbbuis_knopen.h"
#include "vrbbuis_modi.h"
#include "vrbbuisverbinding.h"
#include "vrbpr.h"
#include "vrbverbandberekening.h"

using namespace vrbpr;

namespace {

constexpr int32_t G_TUS = 45113, G_BEZW = 45112, G_VERBAND = 45111;

std::string FormuleKort(HMODULE module, int32_t id) {
    char buf[80] = {};
    Vrb_LoadStringKortNorm(module, id, buf, sizeof buf, 1);
    // The column holds the table reference only ("Tabel 7.2"); the criterion column names the check.
    std::string s(buf);
    const size_t cut = s.find_first_of(",:");
    if (cut != std::string::npos) s.erase(cut);
    return s;
}

std::string Kriterium(HMODULE module, int32_t code) { return StrSpecial(module, 46940 + code, 79); }

void Breedten(CKrgPagina* p, int32_t g, const STR_BUISVERBINDING_WANDSTAVEN& b, int32_t j, bool derdeAlleenNietNul) {
    j = std::clamp(j, 0, 2);
    const double beff = b.fBeffStaaf[j], bep = b.fBepStaaf[j], bm = b.fBmStaaf[j];
    if (!derdeAlleenNietNul) {
        if (std::fabs(beff) > 0.001) Vrb_PrintWaardeRegel(p, g, 24, 47, "%4.1f", beff);
        if (std::fabs(bep) > 0.001) Vrb_PrintWaardeRegel(p, g, 24, 27, "%4.1f", bep);
    } else {
        Vrb_PrintWaardeRegel(p, g, 24, 47, "%4.1f", beff);
        Vrb_PrintWaardeRegel(p, g, 24, 27, "%4.1f", bep);
    }
    if (std::fabs(bm) > 0.001) Vrb_PrintWaardeRegel(p, g, 24, 46, "%4.1f", bm);
}

// The label of a sub-node as its heading names it: its brace or braces.
std::string SubKnoopLabel(const STR_BUISVERBINDING_WANDSTAVEN& b) {
    if (b.iStfOverlappend < 1 || b.iStfOverlapt < 1)
        return b.iStaaf[2] != 0 ? Fmt("%1d-%1d", b.iStaaf[1], b.iStaaf[2]) : Fmt("%1d", b.iStaaf[1]);
    return Fmt("%1d-%1d", b.iStfOverlappend, b.iStfOverlapt);
}

// The formulas of the T, Y and X joint rows of EN 1993-1-8 Tables 7.2, 7.10, 7.11 and 7.21 (7.11
// with the interpolation between beta 0.85 and 1.0); in a K or KT joint only an X sub-node gives them.
bool IsFormuleTYX(int32_t f) {
    static constexpr int32_t tyx[] = {44611, 44612, 44621, 44631, 44632, 44633, 44634, 44636, 44651, 44652};
    return std::find(std::begin(tyx), std::end(tyx), f) != std::end(tyx);
}

// The X sub-node (1 to 3) of a K or KT joint whose check entry m of brace k's list is, else 0: an
// entry of the T, Y and X rows, or the punching shear of Table 7.2 that the sub-node adds right
// after it (the K sub-nodes use the same punching formula).
int XSubKnoop(const STR_VERBINDING* v, int k, int m) {
    const int32_t type = v->inv.alg.VerbType;
    if ((type != 13 && type != 14) || k < 1 || k > 3) return 0;
    const STR_RES_NORMAALKRACHT& r = v->rsn[k];
    const int n = std::clamp<int>(r.Aantal, 0, 4);
    if (m < 0 || m >= n) return 0;
    int x = 0;
    for (int s = 1; s <= std::clamp(v->ba.iAantalSubKnopen, 0, 3); ++s)
        if (v->bw[s].eVerbType == 12 && v->bw[s].iStaaf[1] == k) x = s;
    if (x == 0) return 0;
    if (IsFormuleTYX(r.Formule[m])) return x;
    if (r.Formule[m] == 44615 && m > 0 && IsFormuleTYX(r.Formule[m - 1])) return x;
    return 0;
}

// The formula column of entry m of member k: the table, and for the check of an X sub-node of a K
// or KT joint that it is taken as an X joint, with a line below that names the joint and the
// sub-node as its heading does (empty when there is none).
std::pair<std::string, std::string> FormuleRegel(HMODULE module, int32_t g, const STR_VERBINDING* v, int k, int m) {
    const std::string kort = FormuleKort(module, v->rsn[k].Formule[m]);
    const int x = XSubKnoop(v, k, m);
    if (x == 0) return {kort, std::string()};
    const std::string knoop = T(g, v->inv.alg.VerbType == 14 ? 18 : 19);
    return {Fmt(Groep(g, 15), kort), v->ba.iAantalSubKnopen <= 1 ? Fmt(Groep(g, 17), knoop)
                                                                  : Fmt(Groep(g, 16), knoop, SubKnoopLabel(v->bw[x]))};
}

}  // namespace

void Vrb_PrintWaardeRegel(CKrgPagina* p, int32_t g, int32_t a, int32_t b, const char* formaat, double x) {
    if (a < 0) Attr(p, nullptr);
    else Attr(p, T(g, a));
    if (b >= 0) Print(p, g, b);  // a label may hold "%%"
    Reset(p);
    const std::string t = Cut(Fmt(formaat, x), 79);
    krg_PrintRight(p, t.c_str(), -1);
}

void Vrb_PrintBuisAfschuiving(const STR_VERBINDING* vrb, CKrgPagina* p, int32_t n, int32_t g) {
    if (!vrb || n < 1 || n > 3) return;
    const STR_BUISVERBINDING_WANDSTAVEN& b = vrb->bw[n];
    if (!(b.fFvud > 0.0f)) return;
    Vrij(p, 3, 0, 2);
    Vrb_PrintWaardeRegel(p, g, 48, 49, "%8.3f", b.fAlpha);
    Vrb_PrintWaardeRegel(p, g, 50, 51, "%8.1f", b.fAv);
    Vrb_PrintWaardeRegel(p, g, 52, 53, "%8.1f", kN(b.fFvud));
}

void Vrb_PrintBuisTussenresultaten(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN*,
                                   const STR_VERBINDING* vrb) {
    if (!p || !vrb) return;
    const int32_t g = G_TUS;
    const STR_BUISVERBINDING_ALG& ba = vrb->ba;
    const int32_t rand = vrb->inv.pg[0].type;
    Vrb_PrintBlokStart(p, vrb, 7, 0.0f, 47711);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 13));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    krg_PrintUnderLine(p);
    if (ba.fBeta != 0.0f) Vrb_PrintWaardeRegel(p, g, -1, 14, "%4.2f", ba.fBeta);
    Vrb_PrintWaardeRegel(p, g, -1, 15, "%5.2f", ba.fGamma);
    if (rand == 11 || rand == 12) Vrb_PrintWaardeRegel(p, g, 17, 45, "%4.2f", ba.fNverh);
    const int32_t nSub = std::clamp(ba.iAantalSubKnopen, 0, 3);
    // The gap and chord stress factors of a K gap joint on a circular chord (Table 7.2).
    auto factorenK = [&](const STR_BUISVERBINDING_WANDSTAVEN& b) {
        if (rand != 11) return;
        Vrb_PrintWaardeRegel(p, g, -1, 30, "%5.3f", KRVRB_CHS_Bep_fn_gamma_gr(ba.fGamma, b.fGap, vrb->inv.pg[0].tw));
        Vrb_PrintWaardeRegel(p, g, -1, 31, "%5.3f", KRVRB_CHS_Bep_fNr(ba.fNverh));
    };
    auto breedtenEnkel = [&](const STR_BUISVERBINDING_WANDSTAVEN& b) {
        if (rand == 12) Vrb_PrintWaardeRegel(p, g, 24, 29, "%4.1f", b.fFkd);
        Breedten(p, g, b, b.iStaaf[1] - 1, false);
    };
    if (nSub == 1) {
        const STR_BUISVERBINDING_WANDSTAVEN& b = vrb->bw[1];
        switch (b.eVerbType) {
            case 11:
            case 12:
                Vrij(p, 4, 0, 2);
                breedtenEnkel(b);
                break;
            case 15:
                Vrb_PrintWaardeRegel(p, g, -1, 22, "%5.1f", b.fGap);
                factorenK(b);
                if (rand != 11) {
                    for (int i = 1; i <= 2; ++i) {
                        Vrij(p, 4, 0, 2);
                        krg_PrintSkipLine(p, 1);
                        Regel(p, StrSpecial(module, 47461 + i, 79));
                        Breedten(p, g, b, i - 1, true);
                    }
                }
                break;
            case 16:
                Vrij(p, 3, 0, 2);
                Vrb_PrintWaardeRegel(p, g, -1, 23, "%4.1f", b.fOvPerc);
                if (b.fOvPerc <= 80.0f) Vrb_PrintWaardeRegel(p, g, 24, 47, "%4.1f", b.fBeffStfOverlappend);
                Vrb_PrintWaardeRegel(p, g, 24, 26, "%4.1f", b.fBeffStfOverlapt);
                break;
            default: break;
        }
        Vrb_PrintBuisAfschuiving(vrb, p, 1, g);
    } else {
        for (int n = 1; n <= nSub; ++n) {
            const STR_BUISVERBINDING_WANDSTAVEN& b = vrb->bw[n];
            Vrb_PrintBlokStart(p, vrb, 7, 0.0f, 47711);
            krg_Sel_font(p, 3);
            Print(p, g, 20, SubKnoopLabel(b));
            krg_Sel_font(p, 2);
            Vrb_PrintBelastingKop(p, vrb, CString());
            krg_PrintUnderLine(p);
            Regel(p, T(g, 21));
            // The diagonal of a KT joint whose chord face the three-brace rule holds is no X joint.
            const bool kt = b.eVerbType == 12 && b.iStaaf[1] == KRVRB_BuisVerb_KT_StaafInKRegel(vrb);
            krg_PrintRight(p, Str(module, kt ? 47214 : 47200 + b.eVerbType, 79).c_str(), -1);
            switch (b.eVerbType) {
                case 11:
                case 12: breedtenEnkel(b); break;
                case 15:
                    Vrb_PrintWaardeRegel(p, g, -1, 22, "%5.1f", b.fGap);
                    factorenK(b);
                    if (rand != 11) {
                        for (int i = 1; i <= 2; ++i) {
                            krg_PrintSkipLine(p, 1);
                            Regel(p, StrSpecial(module, 47461 + i, 79));
                            Breedten(p, g, b, i - 1, true);
                        }
                    }
                    break;
                case 16:
                    Vrb_PrintWaardeRegel(p, g, -1, 23, "%4.1f", b.fOvPerc);
                    if (rand != 11) {
                        if (b.fOvPerc <= 80.0f) Vrb_PrintWaardeRegel(p, g, 24, 47, "%4.1f", b.fBeffStfOverlappend);
                        Vrb_PrintWaardeRegel(p, g, 24, 26, "%4.1f", b.fBeffStfOverlapt);
                    }
                    break;
                default: break;
            }
            Vrb_PrintBuisAfschuiving(vrb, p, n, g);
        }
    }
    Reset(p);
}

namespace {
// The unity check of resistance c of member k: N / N_Rd, and for the KT rule of Table 7.6 (7.15)
// the sum of N sin(theta) of the braces of its sense against N_1,Rd sin(theta_1).
double RijUc(const STR_VERBINDING* v, int k, int c) {
    const STR_RES_NORMAALKRACHT& r = v->rsn[k];
    const double Nrd = r.Ntud[c];
    if (!(Nrd > 1e-6)) return 0.0;
    const double N = r.Ntud_Kriterium[c] == 73 ? KRVRB_BuisVerb_KT_Kracht(v, k)
                                                : std::fabs(v->inv.kra_cur.kra[k].fN);
    return std::min(N / Nrd, 999.0);
}

// The rows of member k, each with its unity check, the one of the largest first; uc is the
// member's unity check as the table shows it (N / N_Rd).
void StaafBlok(CKrgPagina* p, HMODULE module, int32_t g, const STR_VERBINDING* v, int k, const std::string& label,
               double uc) {
    const STR_RES_NORMAALKRACHT& r = v->rsn[k];
    if (r.Aantal <= 0) return;
    const int32_t n = std::min<int32_t>(r.Aantal, 4);
    int32_t i = std::clamp<int32_t>(r.Maatgevende, 1, n);
    for (int c = 1; c <= n; ++c)
        if (r.Ntud[c - 1] < 9.9e14f && RijUc(v, k, c - 1) > RijUc(v, k, i - 1) + 1e-9) i = c;
    const bool over = Overschreden(uc);
    // A row and the line that names its X sub-node stay together.
    auto rij = [&](const std::string& regel, const std::string& nader) {
        if (nader.empty()) Regel(p, regel);
        else Regels(p, {regel, "\t\t\t" + nader});
    };
    if (over) Attr(p, T(g, 39));
    const auto [fi, xi] = FormuleRegel(module, g, v, k, i - 1);
    rij(Fmt(Groep(g, 37), label, kN(r.Ntud[i - 1]), Kriterium(module, r.Ntud_Kriterium[i - 1]), fi, uc), xi);
    if (over) Attr(p, T(g, 35));
    for (int c = 1; c <= n; ++c) {
        if (c == i || !(r.Ntud[c - 1] < 9.9e14f)) continue;
        const auto [fc, xc] = FormuleRegel(module, g, v, k, c - 1);
        rij(Fmt(Groep(g, 38), kN(r.Ntud[c - 1]), Kriterium(module, r.Ntud_Kriterium[c - 1]), fc, RijUc(v, k, c - 1)),
            xc);
    }
}
// The brace moments of a T, Y or X joint of circular sections: M_Ed against the resistances of
// Table 7.5 and the interaction (7.3) that is the brace's unity check.
void MomentBlok(CKrgPagina* p, HMODULE module, int32_t g, const BuisMomentToets& m) {
    const auto kNm = [](float M) { return static_cast<double>(M) / 1e6; };
    Vrij(p, 8, 0, 1);
    krg_PrintSkipLine(p, 1);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 70));
    krg_Sel_font(p, 2);
    Attr(p, T(g, 71));
    Regel(p, T(g, 72));
    krg_PrintUnderLine(p);
    const auto rijen = [&](int32_t label, float MEd, float vlak, int32_t fVlak, float pons, int32_t fPons) {
        if (MEd == 0) return;
        Regel(p, Fmt(Groep(g, 73), T(g, label).c_str(), kNm(std::fabs(MEd)), kNm(vlak),
                     Kriterium(module, BEZWCRIT_CHORD_FACE).c_str(), FormuleKort(module, fVlak).c_str()));
        if (pons < 9.9e14f)
            Regel(p, Fmt(Groep(g, 74), kNm(pons), Kriterium(module, BEZWCRIT_PUNCHING_SHEAR).c_str(),
                         FormuleKort(module, fPons).c_str()));
    };
    rijen(75, m.MipEd, m.MipVlak, FRM_TABEL_7_5_MIP_VLAK, m.MipPons, FRM_TABEL_7_5_MIP_PONS);
    rijen(76, m.MopEd, m.MopVlak, FRM_TABEL_7_5_MOP_VLAK, m.MopPons, FRM_TABEL_7_5_MOP_PONS);
    Attr(p, T(g, Overschreden(m.uc) ? 78 : 77));
    Regel(p, Fmt(Groep(g, 79), double(m.ucN), double(m.ucMip), double(m.ucMop), double(m.uc)));
    Reset(p);
}

}  // namespace

void Vrb_PrintBuisBezwijkKrachten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    if (!p || !vrb) return;
    const int32_t g = G_BEZW;
    const int32_t type = vrb->inv.alg.VerbType;
    Vrb_PrintBlokStart(p, vrb, 13, 0.0f, 47775);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 1));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    Attr(p, T(g, 35));
    Regel(p, T(g, 32));
    krg_PrintUnderLine(p);
    // With brace moments the table shows N / N_Rd and the moment block below the whole of (7.3).
    // (Only after the brace has its resistances: a refused joint has none.)
    BuisMomentToets mt;
    if (vrb->rsn[1].Aantal > 0) mt = KRVRB_BuisVerb_MomentToets(vrb);
    auto blok = [&](int k, int32_t id) {
        const double uc = k == 1 && mt.getoetst ? double(mt.ucN) : double(vrb->ucn[k].UC);
        StaafBlok(p, module, g, vrb, k, StrSpecial(module, id, 79), uc);
    };
    blok(0, 47461);
    if (type == 11 || type == 12) blok(1, 47466);
    if (type == 13 || type == 14)
        for (int k = 1; k <= 3; ++k)
            if (vrb->inv.pa[k].Keuze == 1) blok(k, 47461 + k);
    blok(4, 47465);
    Reset(p);
    if (mt.getoetst) MomentBlok(p, module, g, mt);
}

void Vrb_PrintVerbandTussenresultaten(CKrgPagina* p, const STR_VERBINDING* vrb) {
    if (!p || !vrb) return;
    const int32_t g = G_VERBAND;
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[1];
    const double t = pg.type == 15 ? Vrb_BepStripDikte(pg) : pg.tf;
    const int32_t n = std::clamp<int32_t>(vrb->inv.btp[0][0].NRij, 0, VRB_MAX_BOUTRIJEN);
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    Vrb_PrintBlokStart(p, vrb, 7, 0.0f, 47711);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 0));
    krg_Sel_font(p, 2);
    krg_PrintAt(p, 0.0f, T(g, 1).c_str(), -1);
    Vrb_PrintBelastingKop(p, vrb, CString());
    krg_PrintUnderLine(p);
    Print(p, g, 2, static_cast<double>(pg.a) - t * vrb->inv.btg[0][0].DGNom);
    const double beta = vrb->ba.fBeta;
    if (pg.type == 10 && n == 2) Attr(p, T(g, 3)), Print(p, g, 4, beta);
    if (pg.type == 10 && n == 3) Attr(p, T(g, 3)), Print(p, g, 5, beta);
    // An angle in tension: its net section and the block of its connected leg, the smaller of which
    // is the member's resistance.
    if (pg.type == 10 && n >= 1 && !(vrb->inv.kra_cur.kra[1].fN < 0)) {
        Print(p, g, 16, static_cast<double>(Vrb_Verband_HoekstaalNetto(vrb, n, nullptr, nullptr, nullptr)) / 1000);
        float Ant = 0, Anv = 0;
        const double V = Vrb_Verband_BlokScheuren(vrb, &Ant, &Anv);
        Print(p, g, 15, static_cast<double>(Ant), static_cast<double>(Anv), V / 1000);
    }
    Attr(p, T(g, 6));
    if (tus && n > 0) {
        // The force as the calculation takes it (compression negative): in tension row 0 is the end
        // bolt, in compression no bolt has an end distance in the direction of the load.
        const bool druk = vrb->inv.kra_cur.kra[1].fN < 0;
        const int eind = druk ? -1 : 0;
        double E1 = 0, E0 = 0, I1 = 0, I0 = 0, FE1 = 0, FE0 = 0, FI1 = 0, FI0 = 0;
        for (int r = 0; r < n; ++r) {
            const double a1 = tus->brg[r][1][0][0].alpha_b, a0 = tus->brg[r][0][0][0].alpha_b;
            const double f1 = kN(tus->brg[r][1][0][0].F_cud), f0 = kN(tus->brg[r][0][0][0].F_cud);
            if (r == eind) E1 = a1, E0 = a0, FE1 = f1, FE0 = f0;
            else I1 = a1, I0 = a0, FI1 = f1, FI0 = f0;
        }
        if (!druk) Print(p, g, 7, E1, E0);
        if (I1 > 0.001 || I0 > 0.001) Print(p, g, 8, I1, I0);
        // The bolts' own resistances that 3.7(1) compares: bearing per bolt and shear per bolt.
        if (!druk) Print(p, g, 17, FE1, FE0);
        if (FI1 > 0.001 || FI0 > 0.001) Print(p, g, 18, FI1, FI0);
        Print(p, g, 19, kN(tus->brg[0][1][0][0].F_vud));
        Attr(p, T(g, 11));
        Print(p, g, 9, static_cast<double>(tus->brg[0][1][0][0].k1), static_cast<double>(tus->brg[0][0][0][0].k1));
        Attr(p, T(g, 12));
        const STR_BOUTRIJGEGEVENS& b = tus->brg[0][1][0][0];
        const double av = b.alpha_v, a2 = b.alpha_v_red_2, a3 = b.alpha_v_red_3;
        Print(p, g, 13, av * a2 * a3, Fmt(Groep(g, 14), av, a2, a3));
    }
    Attr(p, nullptr);
}

void Vrb_PrintVerbandBezwijkKrachten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    if (!p || !vrb) return;
    const int32_t g = G_BEZW;
    Vrb_PrintBlokStart(p, vrb, 13, 0.0f, 47775);
    krg_Sel_font(p, 3);
    Regel(p, T(g, 1));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    Attr(p, T(g, 40));
    Regel(p, T(g, 30));
    krg_PrintUnderLine(p);
    const STR_RES_NORMAALKRACHT& r = vrb->rsn[1];
    if (r.Aantal > 0) {
        const int32_t n = std::min<int32_t>(r.Aantal, 4);
        const int32_t i = std::clamp<int32_t>(r.Maatgevende, 1, n);
        const double uc = vrb->ucn[1].UC;
        const bool over = Overschreden(uc);
        if (over) Attr(p, T(g, 42));
        Print(p, g, 43, Kriterium(module, r.Ntud_Kriterium[i - 1]), kN(r.Ntud[i - 1]), FormuleKort(module, r.Formule[i - 1]),
              uc);
        if (over) Attr(p, T(g, 40));
        for (int c = 1; c <= n; ++c) {
            if (c == i || !(r.Ntud[c - 1] < 9.9e14f)) continue;
            Print(p, g, 44, Kriterium(module, r.Ntud_Kriterium[c - 1]), kN(r.Ntud[c - 1]), FormuleKort(module, r.Formule[c - 1]));
        }
    }
    Reset(p);
}
