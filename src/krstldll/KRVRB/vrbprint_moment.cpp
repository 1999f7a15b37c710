// The result tables of a moment side: the component resistances, the T-stubs of the bolt rows and
// groups with the web and weld components, the bolt-row forces and the joint stiffness. Record
// fields are copied into locals before they are formatted (the records are 4-aligned).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "QnString.h"
#include "StlNumeriek.h"
#include "TTAssert.h"
#include "plat_krlib.h"
#include "vrbbout.h"
#include "vrbconfiguraties.h"
#include "vrbconsole.h"
#include "vrbstatus.h"
#include "EN3P18_62.h"
#include "vrbpr.h"
#include "vrbrijkrachten.h"
#include "vrbstijf.h"
#include "vrbutil.h"

using namespace vrbpr;

namespace {

// Each constant is the group number of one table's texts. T, Groep and Print take it together with
// an index inside that group, so an index is only meaningful next to its own group.
constexpr int32_t G_BEZWIJK = 45112, G_TSTUK = 45113, G_RIJKRACHT = 45114, G_STIJFCOMP = 45115,
                  G_STIJF = 45116, G_ACTUEEL = 45141, G_LIJFLAS = 45152;

// A value guarded against printing minus zero.
double Guard(double v) {
    // KRUTL_fZetMinNulOpNul works on a float in place, so the value is narrowed first and the
    // result carries float precision only. That is enough for printing, but not for further
    // calculation.
    float f = static_cast<float>(v);
    KRUTL_fZetMinNulOpNul(&f);
    return f;
}

// Criterion codes are offsets into one run of text ids: code 13 gives 46953, the same id the
// component table uses directly for the web in shear.
std::string Kriterium(HMODULE module, int32_t code) { return StrSpecial(module, 46940 + code, 79); }

std::string Plat(HMODULE module, int32_t id, size_t max = 79) { return Str(module, id, max); }

}  // namespace

// ---- component resistances ---------------------------------------------------------------------

int32_t Vrb_DwkItemFormuleTekst(int32_t i) { return i >= 0 && i < 5 ? 62 + i : 0; }

// Prints one haunch component on one line. Cells that do not apply become empty strings instead of
// being dropped, because the line format expects all six arguments. When g equals the component's
// own mechanism code, the line also gets a marker text.
void Vrb_PrintConsoleComponent(CKrgPagina* p, HMODULE module, const STR_RES_BEZWMECH& c, int32_t g, int32_t groep,
                               const std::string& extra) {
    const double F = c.Fcap, bef = c.bef;
    const std::string f = c.frm != 0 ? Cut(Str(module, c.frm), 19) : std::string();
    const std::string m = Kriterium(module, c.mech);
    const std::string merk = g == c.mech ? Cut(T(groep, 49), 19) : std::string();
    // A resistance of 5e14 or more stands for "no limit". The width is then left out, just as it
    // is when it is practically zero, and the next line prints a fixed text instead of a number.
    const std::string b = bef > 0.1 && F < 5e14 ? Cut(Fmt(Groep(groep, 51), bef), 19) : std::string();
    const std::string v = F < 5e14 ? Cut(Fmt(Groep(groep, 52), kNm(F)), 19) : Cut(T(groep, 50), 19);
    Regel(p, Cut(Fmt(Groep(groep, 53), m, merk, v, f, b, extra), 159));
}

namespace {

// Each weld of the haunch on flange side z of side zijde: the force it is sized for, the length or
// width that force acts on, and its required and given throat from the weld's check.
void Vrb_PrintConsoleLassen(CKrgPagina* p, const STR_VERBINDING* vrb, int32_t zijde, int32_t z, float Mlas) {
    const int32_t G = G_BEZWIJK;
    // The forces are derived again here from the connection and are not read from the component
    // records. The trek and keuze fields of the result decide below which welds get a line.
    const ConsoleLasKrachten k = SB_88_106_ConsoleLasKrachten(vrb, zijde, z, false);
    // A weld checked by more than one rule (a_fe also against the end plate's flange weld) is sized
    // by the largest required throat.
    const auto keel = [&](int32_t melding, double* nodig, double* gegeven) {
        // The search returns a 1-based position, and the next search starts one past it, until the
        // position falls outside 1 to VRB_MAX_STATUS. Without any match the outputs stay untouched
        // and the result is false.
        bool gevonden = false;
        for (int16_t start = 1, pos = 0; start <= VRB_MAX_STATUS; start = static_cast<int16_t>(pos + 1)) {
            KRVRB_ZoekStatus(vrb, start, melding, -1, zijde, z, -1, -1, -1, -1, -1, &pos);
            if (pos < 1 || pos > VRB_MAX_STATUS) break;
            const STR_VRB_STATUS& st = vrb->stat[pos - 1];
            // Required and given throat are taken from the same record, so they remain a pair:
            // records requiring 4 and then 6 yield 6 with the throat given in the second. On equal
            // requirements the first record stays.
            if (!gevonden || st.Min > *nodig) *nodig = st.Min, *gegeven = st.Waarde;
            gevonden = true;
        }
        return gevonden;
    };
    // Prints a weld line only if a check with this message number was recorded, so a weld that was
    // not checked leaves no line. The caller's values come first and the two throats last, and
    // each text must hold its placeholders in that order.
    const auto lijn = [&](int32_t melding, int32_t tekst, auto... v) {
        double nodig = 0.0, gegeven = 0.0;
        if (keel(melding, &nodig, &gegeven)) Regel(p, Cut(Fmt(Groep(G, tekst), v..., nodig, gegeven), 200));
    };
    // A haunch that is not in tension first shows the moments its weld forces come from. The
    // return below keeps the tension lines from being printed as well.
    if (!k.trek) {
        Regel(p, Cut(Fmt(Groep(G, 82), kNm(k.Mc), kNm(k.Mb), kNm(k.M)), 159));
        if (k.keuze == 2) {
            lijn(117, 58, kN(k.Fflens), static_cast<double>(k.bFlens));
            // This weld has no force or width of its own in the table. The line consists of the
            // two throats alone.
            lijn(198, 47);
            lijn(133, 59, kNm(Mlas));
        } else {
            lijn(133, 54, kN(k.Flijf), static_cast<double>(k.lLijf));
        }
        return;
    }
    if (k.keuze == 2) {
        lijn(129, 84, kN(k.Flijf), static_cast<double>(k.lLijf));
        // The two texts differ in their placeholders: 86 also takes the bolt row number and 87
        // does not. Text and argument list must therefore be changed together.
        if (k.rijFlens > 0) lijn(135, 86, kN(k.Fflens), k.rijFlens, static_cast<double>(k.bFlens));
        else lijn(135, 87, kN(k.Fflens), static_cast<double>(k.bFlens));
        lijn(199, 47);
    } else {
        lijn(129, 85, kN(k.Flijf), static_cast<double>(k.lLijf));
    }
}

}  // namespace

// Prints the component resistances of side s, from the continuous member through beam and haunches
// to the bolts and the shear items. Components without a finite resistance are skipped or get a
// text, depending on the component. The records are only read, so the calculation must have filled
// them before this is called.
void Vrb_PrintBezwijkKrachten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t s) {
    if (!p || !vrb || s < 0 || s > 1) return;
    const int32_t G = G_BEZWIJK;
    // Three numberings of the same side are in use: s is 0 or 1 for the result arrays, s + 1
    // indexes the members and their forces, and s + 2 is the side number the KRVRB functions take.
    // For s = 0 these are 0, 1 and 2.
    const int32_t pz = s + 2;
    const STR_RES_MOMENT& r = vrb->rsm[s];
    const STR_PROFIEL_ALG& pa = vrb->inv.pa[s + 1];
    const int32_t type = vrb->inv.alg.VerbType;
    // In this case the compression components are printed for both flange sides, followed by the
    // combined value. That takes more lines, hence the block size of 19 instead of 13 below.
    const bool trek = KRVRB_BelastingInProfiel(vrb, pz) == 1;
    Vrb_PrintBlokStart(p, vrb, trek ? 19 : 13, 0.0f, 47775);
    krg_Sel_font(p, 3);
    Regel(p, T(G, 1));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    Attr(p, T(G, 3));
    Regel(p, T(G, 5));
    Reset(p);
    krg_PrintRight(p, Vrb_ZijdeNaam(module, vrb, s + 2).c_str(), -1);
    krg_PrintUnderLine(p);
    // The rows keep the table's column layout where the attributes are otherwise reset.
    const std::string kolommen = T(G, 3);
    Attr(p, kolommen);
    auto lijn = [&](const STR_RES_BEZWMECH& c) { return Frm(module, c.frm); };
    // Types 1 and 3 have no continuous member to check, so only the position of the compression
    // point is printed. The T-stub tables leave out the column flange for the same two types.
    if (type == 1 || type == 3) {
        Print(p, G, 33, static_cast<double>(r.PlaatsDrukPunt));
    } else {
        // Web of the continuous member in shear.
        {
            const std::string label = StrSpecial(module, 46953, 79);
            const double F = kN(r.FvdLijfDP.Fcap), Avc = r.Avc, rho = r.rho, beta = r.beta;
            // AfschuivingAktief decides where the shear data go: 0 puts them on a second line, 1
            // or this side's own number puts them on the resistance line, and another value omits
            // them. For s = 0 the side number is 2, so a value of 3 prints the bare resistance.
            const int32_t a = vrb->inv.alg.AfschuivingAktief;
            if (a == 0) {
                Print(p, G, 7, label, F, lijn(r.FvdLijfDP));
                Print(p, G, 69, Avc, rho, beta);
            } else if (a == 1 || a == pz) {
                Print(p, G, 68, label, F, lijn(r.FvdLijfDP), Avc, rho, beta);
            } else {
                Print(p, G, 7, label, F, lijn(r.FvdLijfDP));
            }
        }
        // Only method 2 has these tension components as single values for the whole side. A web
        // resistance at the "no limit" level gets no line at all.
        if (pa.Methode == 2 && r.FtdLijfDP.Fcap < 9.9e14f)
            Print(p, G, 11, StrSpecial(module, 46951, 79), kN(r.FtdLijfDP.Fcap), lijn(r.FtdLijfDP),
                  static_cast<double>(r.FtdLijfDP.bef));
        if (pa.Methode == 2)
            Print(p, G, 10, StrSpecial(module, 46941, 79), kN(r.FtdFlensDP.Fcap), lijn(r.FtdFlensDP),
                  static_cast<double>(r.FtdFlensDP.bef), static_cast<double>(r.k));
        std::string label = StrSpecial(module, 46952, 79);
        if (trek) {
            for (int i = 0; i < 2; ++i) {
                const STR_RES_BEZWMECH& c = r.FddLijfZijdeDP[i];
                Attr(p, T(G, 12));
                Print(p, G, 13, label, kN(c.Fcap), lijn(c), static_cast<double>(c.bef),
                      static_cast<double>(i == 0 ? r.PlaatsDrukPuntBoven : r.PlaatsDrukPuntOnder));
                // Clearing the label leaves the name column of the second line blank, so both
                // lines read as one component.
                label.clear();
            }
            Attr(p, kolommen);
            Print(p, G, 6, kN(r.FddLijfDP.Fcap));
        } else {
            Attr(p, T(G, 12));
            Print(p, G, 13, label, kN(r.FddLijfDP.Fcap), lijn(r.FddLijfDP), static_cast<double>(r.FddLijfDP.bef),
                  static_cast<double>(r.PlaatsDrukPunt));
            Attr(p, kolommen);
        }
        label = StrSpecial(module, 46955, 79);
        if (trek) {
            for (int i = 0; i < 2; ++i) {
                const STR_RES_BEZWMECH& c = r.FplLijfZijdeDP[i];
                Print(p, G, 14, label, kN(c.Fcap), lijn(c), static_cast<double>(c.bef),
                      static_cast<double>(r.kwc_zijde[i]), static_cast<double>(r.lambda_rel_zijde[i]));
                Print(p, G, 8, static_cast<double>(r.SigmaNdLijf[i]));
                label.clear();
            }
            Print(p, G, 6, kN(r.FplLijfDP.Fcap));
        } else {
            Print(p, G, 14, label, kN(r.FplLijfDP.Fcap), lijn(r.FplLijfDP), static_cast<double>(r.FplLijfDP.bef),
                  static_cast<double>(r.kwc), static_cast<double>(r.lambda_rel));
            // The column's stress that k_wc stands on: that of the column on the compression flange's side.
            Print(p, G, 8, static_cast<double>(r.SigmaNdLijf[pa.eMomentRichting == -1 ? 1 : 0]));
        }
    }
    // Beam flange and web in compression (bolted and welded: M_j,Rd takes it in both).
    if (pa.Methode == 1 || pa.Methode == 2) {
        std::string label = StrSpecial(module, 46966, 79);
        if (trek) {
            for (int i = 0; i < 2; ++i) {
                Print(p, G, 20, label, kN(r.FddLijfZijdeEP[i].Fcap), lijn(r.FddLijfZijdeEP[i]));
                label.clear();
            }
            Print(p, G, 6, kN(r.FddLijfEP.Fcap));
        } else {
            Print(p, G, 20, label, kN(r.FddLijfEP.Fcap), lijn(r.FddLijfEP));
        }
    }
    // Haunch.
    const int32_t j = pa.eMomentRichting == -1 ? 1 : 0;
    const int32_t kk = vrb->inv.kon[j][s].Keuze;
    // Keuze from 1 to 3 means there is a haunch at this flange; with another value the whole part
    // is skipped.
    if (kk >= 1 && kk <= 3) {
        Vrij(p, 6, 0, 2);
        Regel(p, T(G, 48));
        const std::string t1 = Cut(Fmt(Groep(G, 55), kN(r.FLR_tfb[j])), 39);
        const std::string t2 = Cut(Fmt(Groep(G, 56), kN(r.Fsd_tfb[j])), 39);
        const std::string t3 = Cut(Fmt(Groep(G, 57), kN(r.Fsd_tfcon[j])), 39);
        Vrb_PrintConsoleComponent(p, module, r.FvdLijfConTrekzoneEP, r.Mc_Formule, G, t1);
        Vrb_PrintConsoleComponent(p, module, r.FddLijfConEP, r.Mc_Formule, G, t2);
        Vrb_PrintConsoleComponent(p, module, r.FplLijfConEP, r.Mc_Formule, G, t3);
        // The combined check only has a line when it is itself the formula that set the haunch
        // moment.
        if (r.Mc_Formule == 34) Vrb_PrintConsoleComponent(p, module, r.FddCombConEP, r.Mc_Formule, G, "");
        Vrb_PrintConsoleComponent(p, module, r.FvdLijfConAangrijpEP, r.Mc_Formule, G, "");
        Vrb_PrintConsoleLassen(p, vrb, s + 2, j + 1, r.Mlas);
    }
    // The haunch on the tension side: what its welds are sized for.
    const int32_t jt = 1 - j;
    const int32_t kt = vrb->inv.kon[jt][s].Keuze;
    if (kt >= 1 && kt <= 3) {
        Vrij(p, 3, 0, 2);
        Regel(p, T(G, 83));
        Vrb_PrintConsoleLassen(p, vrb, s + 2, jt + 1, r.Mlas);
    }
    // Bolt rows.
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    const int32_t n = vrb->inv.btp[0][s].NRij;
    // pTusRes may be empty, and n - 1 is used as an index right below. Both the pointer and the
    // range of n must therefore be checked before the rows are touched.
    if (Vrb_HeeftBoutrijen(vrb, s, s) && tus && n >= 1 && n <= VRB_MAX_BOUTRIJEN) {
        Vrij(p, 3, 0, 2);
        // In brg the second index is the side of the T-stub: 1 for the end plate, 0 for the column
        // flange. For types 1 and 3 only the end plate counts. Otherwise the weaker one does: 90
        // kN and 80 kN give 80 kN per bolt, so 160 kN for a row of two.
        const double ep = tus->brg[n - 1][1][0][s].F_tud, kf = tus->brg[n - 1][0][0][s].F_tud;
        const double F = type == 1 || type == 3 ? ep : std::min(ep, kf);
        // F_t,Rd of the bolt itself, then the row's with punching through end plate and flange
        // (B_p,Rd), the smaller that the row takes.
        Print(p, G, 27, kN(tus->brg[n - 1][1][0][s].FtRd), kN(F));
        Print(p, G, 29, kN(F) * vrb->inv.btp[0][s].NBtRij);
        // Which flange the moment puts in tension: the rows' lever arms are measured from the other.
        Print(p, G, pa.eMomentRichting == -1 ? 80 : 81);
    } else {
        // Without bolt rows there is no row-force table to carry the governing results. The moment
        // resistance, the weld moment and, except for method 2, the shear resistance are therefore
        // printed here.
        Vrij(p, 3, 0, 2);
        const std::string a = Cut(Fmt(Groep(G, 23), kNm(r.M_vud), Kriterium(module, r.MaatgKrit)), 159);
        Vrb_PrintKolomTekst(p, a.c_str(), 50, 73);
        const std::string b = Cut(Fmt(Groep(G, 24), kNm(r.Mlas), Plat(module, r.MlasMtgSituatie)), 159);
        Vrb_PrintKolomTekst(p, b.c_str(), 50, 73);
        if (pa.Methode != 2) {
            const std::string c =
                Cut(Fmt(Groep(G, 25), kN(vrb->rsv[s].Fvud), Kriterium(module, vrb->rsv[s].Fvud_Kriterium)), 159);
            Vrb_PrintKolomTekst(p, c.c_str(), 50, 73);
        }
    }
    // Normal force note.
    if (vrb->inv.alg.KeuzeNormaalkrachtVerwerking == 1) {
        float H = 0, W = 0;
        const STR_KRACHTEN_PER_DRSN& kr = vrb->inv.kra_cur.kra[s + 1];
        // Turns the member's normal and shear force over its angle into components at the
        // connection. An inclined member can thus bring up the note below through its shear force
        // alone.
        KRVRB_ConvertForces(pz, pa.Hoek, kr.fN, kr.fD[1], &H, &W);
        if (std::fabs(H) > 100.0f) {
            Vrij(p, 2, 0, 2);
            Regel(p, T(G, 34));
        }
    }
    // Shear resistances of the side.
    const STR_RES_DWARSKRACHT& v = vrb->rsv[s];
    // The order is fixed by the text ids: item i takes its name from 46991 + i and its clause from
    // Vrb_DwkItemFormuleTekst(i). The bolts at i = 2 get 46993 and text 64.
    const double items[5] = {v.FcudPlaat[0][0], v.FcudPlaat[1][0], v.FvudBouten[0], v.FvudLiggerLijf[0],
                             v.FvudVoorspanning[0]};
    int tel = 0;
    for (double x : items)
        if (x > 0.01 && x < 5e14) ++tel;
    // The list shows which of several items governs, so with a single usable item it is left out.
    // Values near zero or at the "no limit" level do not count as usable.
    if (tel > 1) {
        Vrij(p, 7, 0, 2);
        Regel(p, T(G, 60));
        for (int i = 0; i < 5; ++i) {
            if (!(items[i] > 0.01 && items[i] < 5e14)) continue;
            // Each item with its own clause: the web-shear formula is not the bearing's or the bolts'.
            Print(p, G, 61, Cut(StrSpecial(module, 46991 + i, 79), 39), kN(items[i]), T(G, Vrb_DwkItemFormuleTekst(i)));
        }
    }
    Reset(p);
}

// ---- T-stubs and web components ----------------------------------------------------------------

double Vrb_NEff(double n, double m1) { return std::min(n, 1.25 * m1); }

// Prints the full head of one T-stub table. It is called at the start and again whenever the
// groups run on to a new sheet, so it must not depend on what was printed before. It ends with the
// attributes reset, and the caller has to set the column layout again.
void Vrb_PrintTStukKop(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t s, int32_t k, int32_t G) {
    krg_Sel_font(p, 3);
    Regel(p, T(G, k == 1 ? 2 : (vrb->inv.alg.DoorgaandProfiel == 1 ? 0 : 1)));
    krg_Sel_font(p, 2);
    const std::string naam = Vrb_ZijdeNaam(module, vrb, s + 2);
    Vrb_PrintBelastingKop(p, vrb, CString(naam.c_str()));
    if (vrb->kop.KnoopNr > 0) {
        krg_Printf(p, "%s", "");
        krg_PrintRight(p, naam.c_str(), -1);
    }
    Attr(p, T(G, 3));
    Regel(p, T(G, 4 + k));
    Reset(p);
    krg_PrintUnderLine(p);
}

void Vrb_PrintTStukken(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg, const STR_VERBINDING* vrb,
                       int32_t s) {
    if (!p || !vrb || s < 0 || s > 1 || !Vrb_HeeftBoutrijen(vrb, s, s)) return;
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    const int32_t n = vrb->inv.btp[0][s].NRij;
    if (!tus || n < 1 || n > VRB_MAX_BOUTRIJEN) return;
    const int32_t G = G_TSTUK;
    const int32_t type = vrb->inv.alg.VerbType;
    // The column flange (k = 0) comes first and the end plate (k = 1) second, each with its own
    // block and head. Types 1 and 3 start at the end plate.
    for (int k = type == 1 || type == 3 ? 1 : 0; k <= 1; ++k) {
        Vrb_PrintBlokStart(p, vrb, n + 4, 0.0f, 47711);
        Vrb_PrintTStukKop(p, module, vrb, s, k, G);
        Attr(p, T(G, 3));
        for (int r = n - 1; r >= 0; --r) {
            const STR_BOUTRIJGEGEVENS& b = tus->brg[r][k][0][s];
            const double hoh = b.Hoh, m1 = b.m1, e = b.e, nn = b.n, m2 = b.m2, alpha = b.Alpha, lef = b.Lef,
                         ftd = b.Ftd;
            // A pitch of 5000 or more means the row has no neighbour to measure to, so the cell
            // stays empty.
            const std::string steek = hoh < 5000 ? Cut(Fmt(Groep(G, 7), hoh), 9) : std::string();
            std::string tm2, ta;
            // m2 and alpha only have meaning next to a stiffener or flange. Without an m2 both
            // cells stay blank, and an alpha that reaches its upper bound is written as 2*pi.
            if (m2 > 0.001) {
                tm2 = Cut(Fmt(Groep(G, 9), m2), 9);
                ta = alpha < 6.283185307179586 ? Cut(Fmt(Groep(G, 10), alpha), 9) : std::string("2*pi");
            }
            Print(p, G, 6, Vrb_BoutrijNummer(alg, vrb, s, r), steek, m1, e, Vrb_NEff(nn, m1), tm2, ta, lef,
                  Frm(module, b.Formule), kN(ftd), Vrb_GetTekst_Kriterium(module, b.eBezwijkVorm).str());
            // The row's three modes of Table 6.2 and whether prying develops (L_b* against L_b).
            EN3_TStukModi md;
            // The function counts side, T-stub and row from its own bases, hence the offsets. The
            // column layout is switched off for these lines and put back afterwards, because the
            // next row needs it.
            if (type != 1 && KRVRB_TStukModiRij(vrb, s + 2, k + 1, r + 1, &md)) {
                Attr(p, nullptr);
                Print(p, G, 60, static_cast<double>(md.leff1), static_cast<double>(md.leff2),
                      static_cast<double>(md.LbSter), static_cast<double>(md.Lb), T(G, md.wrik ? 62 : 63));
                // Without prying, Table 6.2 joins modes 1 and 2 into one resistance. Two values
                // are then printed instead of three, with a text of their own.
                if (md.wrik)
                    Print(p, G, 61, kN(md.F1), kN(md.F2), kN(md.F3));
                else
                    Print(p, G, 64, kN(md.F1), kN(md.F3));
                Attr(p, T(G, 3));
            }
        }
        for (int r = n - 1; r >= 0; --r) {
            for (int t = n - 1; t >= 0; --t) {
                const STR_BOUTGROEPRESULTATEN& g = tus->brg[r][k][0][s].bgr[t];
                // End row 0 marks an unused group slot. Groups start at row r, and t only numbers
                // the slot, so empty slots may lie between used ones.
                if (g.EindRij == 0) continue;
                const std::string rij = Fmt(Groep(G, 12), Vrb_BoutrijNummer(alg, vrb, s, r),
                                            Vrb_GroepEindrijNummer(alg, vrb, s, k, r, t), static_cast<double>(g.Lef),
                                            Frm(module, g.Formule), kN(g.Ftd),
                                            Vrb_GetTekst_Kriterium(module, g.eBezwijkVorm).str());
                // The row with all its lines: on a new sheet below the head again.
                const int32_t keep[2] = {std::max<int32_t>(3, static_cast<int32_t>(Passend(p, rij).size())), 0};
                if (krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0) != 0) {
                    Vrb_PrintTStukKop(p, module, vrb, s, k, G);
                    Attr(p, T(G, 3));
                }
                Regel(p, rij);
            }
        }
    }
    Reset(p);
}

// Prints the column web, the beam web and the welds next to each other, first per row and then per
// group. The cells come from two T-stub records: the column web from k = 0, the beam web and the
// welds from k = 1.
void Vrb_PrintLijfLasComponenten(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                                 const STR_VERBINDING* vrb, int32_t s) {
    if (!p || !vrb || s < 0 || s > 1 || !Vrb_HeeftBoutrijen(vrb, s, s)) return;
    const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
    const int32_t n = vrb->inv.btp[0][s].NRij;
    if (!tus || n < 1 || n > VRB_MAX_BOUTRIJEN) return;
    const int32_t G = G_LIJFLAS;
    const int32_t type = vrb->inv.alg.VerbType;
    const bool kolom = !(type == 1 || type == 3);
    Vrb_PrintBlokStart(p, vrb, n + 4, 0.0f, 47740);
    krg_Sel_font(p, 3);
    Regel(p, T(G, 0));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    Attr(p, T(G, 4));
    Print(p, G, 3, "", Cut(StrSpecial(module, 46951, 24), 24), Cut(StrSpecial(module, 46961, 24), 24),
          Cut(StrSpecial(module, 47050, 24), 24));
    Reset(p);
    krg_PrintRight(p, Vrb_ZijdeNaam(module, vrb, s + 2).c_str(), -1);
    Attr(p, T(G, 4));
    Print(p, G, 3, "", T(G, 11), T(G, 12), T(G, 13));
    Regel(p, T(G, 5));
    krg_PrintUnderLine(p);
    auto waarde = [&](double lef, double ftd) { return Cut(Fmt(Groep(G, 9), lef, kN(ftd)), 24); };
    for (int r = n - 1; r >= 0; --r) {
        const std::string rij = Cut(Fmt(Groep(G, 7), Vrb_BoutrijNummer(alg, vrb, s, r)), 9);
        std::string kl, ll, las;
        // Without a column the first cell stays an empty string, so the other two keep their place
        // in the line.
        if (kolom) {
            const STR_BOUTRIJGEGEVENS& b = tus->brg[r][0][0][s];
            kl = waarde(b.Lef_TrekKolomlijf, b.Ftd_TrekKolomlijf);
        }
        const STR_BOUTRIJGEGEVENS& b = tus->brg[r][1][0][s];
        ll = waarde(b.Lef_TrekLiggerlijf, b.Ftd_TrekLiggerlijf);
        las = waarde(b.Lef_Lassen, b.Ftd_Lassen);
        Vrij(p, 3, 0, 2);
        Print(p, G, 6, rij, kl, ll, las);
    }
    for (int r = n - 1; r >= 0; --r) {
        for (int t = n - 1; t >= 0; --t) {
            std::string groep, kl, ll, las;
            int32_t eind = -1;
            for (int k = kolom ? 0 : 1; k <= 1; ++k) {
                // Start row r and slot t are looked up for both T-stubs and merged into one line.
                // A group that exists in only one of them leaves the other's cells empty, and the
                // label follows the last T-stub that has it.
                const STR_BOUTGROEPRESULTATEN& g = tus->brg[r][k][0][s].bgr[t];
                if (g.EindRij == 0) continue;
                eind = Vrb_GroepEindrijNummer(alg, vrb, s, k, r, t);
                groep = Cut(Fmt(Groep(G, 8), Vrb_BoutrijNummer(alg, vrb, s, r), eind), 9);
                if (k == 0) {
                    kl = waarde(g.Lef_TrekKolomlijf, g.Ftd_TrekKolomlijf);
                } else {
                    ll = waarde(g.Lef_TrekLiggerlijf, g.Ftd_TrekLiggerlijf);
                    las = waarde(g.Lef_Lassen, g.Ftd_Lassen);
                }
            }
            if (groep.empty()) continue;
            Vrij(p, 3, 0, 2);
            if (Vrb_BoutrijNummer(alg, vrb, s, r) >= 0 && eind >= 0) Print(p, G, 6, groep, kl, ll, las);
        }
    }
    Reset(p);
}

// ---- bolt-row forces --------------------------------------------------------------------------

void Vrb_PrintBoutrijKrachten(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                              const STR_VERBINDING* vrb, int32_t s) {
    if (!p || !vrb || s < 0 || s > 1 || !Vrb_HeeftBoutrijen(vrb, s, s)) return;
    const int32_t n = vrb->inv.btp[0][s].NRij;
    if (n < 1 || n > VRB_MAX_BOUTRIJEN) return;
    const int32_t G = G_RIJKRACHT, pz = s + 2;
    const STR_RES_MOMENT& r = vrb->rsm[s];
    Vrb_PrintBlokStart(p, vrb, n + 6, 0.0f, 47774);
    krg_Sel_font(p, 3);
    Regel(p, T(G, 1));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    // The stored redistribution and reduction codes are added directly to a text index, so the
    // texts from 22 and from 32 on must follow the order of those codes.
    const std::string herv = Cut(Fmt(Groep(G, 2), T(G, 22 + r.Herverdeling)), 79);
    krg_PrintAt(p, 0.0f, herv.c_str(), -1);
    const std::string art = r.Artikel == -1 ? std::string() : Frm(module, r.Artikel);
    const std::string verdeling = Fmt(Groep(G, 3), Frm(module, Vrb_NormTekstId()), art, T(G, 32 + r.Reduktie));
    Regel(p, verdeling);
    Rechts(p, verdeling, Vrb_ZijdeNaam(module, vrb, s + 2));
    Attr(p, T(G, 4));
    Regel(p, T(G, 6));
    Reset(p);
    krg_PrintUnderLine(p);
    Attr(p, T(G, 4));
    double S = 0.0;
    for (int i = n - 1; i >= 0; --i) {
        // Rows are counted from 1 in the KRVRB functions and from 0 in the arrays. This is the
        // row's own smallest resistance, printed beside the force from FTD that it contributes to
        // the moment.
        const double F = KRVRB_BepMinFtdHervBoutrij(vrb, pz, i + 1);
        const std::string krit = r.MaatgBezwCritRij[i] > 0 ? Kriterium(module, r.MaatgBezwCritRij[i]) : std::string();
        if (i == 0) Attr(p, T(G, 18));
        const double ftd = r.FTD[i], h = r.h[i];
        // The row's share of the moment: 150 kN at a lever arm of 400 mm gives 60 kNm.
        const double M = Guard(ftd * h);
        Print(p, G, 7, Vrb_BoutrijNummer(alg, vrb, s, i), kN(F), kN(ftd), h, kNm(M), krit);
        S += ftd;
    }
    S = Guard(S);
    Vrij(p, 3, 0, 1);
    Attr(p, T(G, 9));
    Print(p, G, 15, kN(S), kNm(r.M_vud), Kriterium(module, r.MaatgKrit));
    Reset(p);
    Print(p, G, 14, kNm(r.Mlas), Plat(module, r.MlasMtgSituatie, 99));
    Attr(p, T(G, 11));
    Print(p, G, 13, kN(vrb->rsv[s].Fvud), Kriterium(module, vrb->rsv[s].Fvud_Kriterium));
    Reset(p);
}

bool Vrb_SomAfwijkend(double som, double waarde, double weerstand) {
    return som > weerstand * 1.01 || som > waarde * 1.01 || som < waarde * 0.99;
}

void Vrb_PrintActueleBoutrijKrachten(CKrgPagina* p, HMODULE module, const STR_ALGEMENE_INSTELLINGEN* alg,
                                     const STR_VERBINDING* vrb, int32_t s) {
    if (!p || !vrb || s < 0 || s > 1 || !Vrb_HeeftBoutrijen(vrb, s, s)) return;
    const int32_t n = vrb->inv.btp[0][s].NRij;
    if (n < 1 || n > VRB_MAX_BOUTRIJEN) return;
    // The tension and shear resistances below are per bolt, so they are multiplied by the number
    // of bolts in a row. The acting forces already hold for the whole row.
    const int32_t b = vrb->inv.btp[0][s].NBtRij;
    const int32_t G = G_ACTUEEL, pz = s + 2;
    const STR_RES_MOMENT& r = vrb->rsm[s];
    Vrb_PrintBlokStart(p, vrb, n + 5, 0.0f, 47761);
    krg_Sel_font(p, 3);
    Regel(p, T(G, 1));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    if (vrb->kop.KnoopNr != 0) krg_Printf(p, "%s", "");
    krg_PrintRight(p, Vrb_ZijdeNaam(module, vrb, s + 2).c_str(), -1);
    Attr(p, T(G, 10));
    Regel(p, T(G, 11));
    krg_PrintUnderLine(p);
    double sM = 0, sFtM = 0, sFtN = 0, sFt = 0, sFvz = 0, sFvy = 0, sRt = 0, sRv = 0;
    for (int i = n - 1; i >= 0; --i) {
        const double Ft = KRVRB_BepMinFtudBoutrij(vrb, pz, i + 1, 0), Fv = KRVRB_BepMinFvudBoutrij(vrb, pz, i + 1);
        std::string a = T(G, i == 0 ? 4 : 5);
        // The extra attributes are appended to those of the row, so a row whose unity check is
        // exceeded stands out without losing its layout.
        if (Overschreden(r.UcMaxBoutrij[i])) a += T(G, 6);
        Attr(p, Cut(a, 99));
        const double h = r.h[i], ftsd = r.Ftsd[i], ftn = r.Ftsd_N[i], fvz = r.Fvzsd[i], fvy = r.Fvysd[i],
                     uc = r.UcMaxBoutrij[i];
        // The part of the tension that comes from the moment alone: 120 kN in total with 20 kN
        // from the normal force leaves 100 kN. Only this part is multiplied by the lever arm, so
        // the total can be compared with the applied moment.
        const double FtM = ftsd - ftn;
        Print(p, G, 3, Vrb_BoutrijNummer(alg, vrb, s, i), h, kNm(FtM * h), kN(FtM), kN(ftn), kN(ftsd), kN(fvz),
              kN(fvy), kN(b * Ft), kN(b * Fv), uc);
        Reset(p);
        sM += FtM * h, sFtM += FtM, sFtN += ftn, sFt += ftsd, sFvz += fvz, sFvy += fvy, sRt += b * Ft, sRv += b * Fv;
    }
    sM = Guard(sM);
    const STR_KRACHTEN_PER_DRSN& kr = vrb->inv.kra_cur.kra[s + 1];
    // The applied moment and shear are compared by size, since the row totals carry no direction
    // of the load.
    const double Md = std::fabs(static_cast<double>(kr.fM[0]));
    float H = 0, W = 0;
    KRVRB_ConvertForces(pz, vrb->inv.pa[s + 1].Hoek, kr.fN, kr.fD[1], &H, &W);
    const double Vd = std::fabs(static_cast<double>(W));
    const std::string mm = Vrb_SomAfwijkend(sM, Md, r.M_vud) ? Cut(T(G, 9), 9) : std::string();
    const std::string mv = Vrb_SomAfwijkend(sFvz, Vd, vrb->rsv[s].Fvud) ? Cut(T(G, 9), 9) : std::string();
    // The eight slots match the eight totals of the next line. Only the moment (first) and the
    // vertical shear (fifth) can be marked, as only these have an applied value to compare with.
    Attr(p, Cut(Fmt(Groep(G, 8), mm, "", "", "", mv, "", "", ""), 99));
    Print(p, G, 7, kNm(sM), kN(sFtM), kN(sFtN), kN(sFt), kN(sFvz), kN(sFvy), kN(sRt), kN(sRv));
    Reset(p);
}

// ---- stiffness -------------------------------------------------------------------------------

void Vrb_PrintStijfheidComponenten(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t staaf, int32_t s,
                                   int32_t j) {
    if (!p || !vrb || s < 0 || s > 1 || j < 0 || j > 1 || staaf < 1 || staaf > 3) return;
    const int32_t methode = vrb->inv.pa[staaf].Methode;
    const STR_RES_STIJFHEID& st = vrb->rst[s];
    // A stiffness above 1e14 stands for rigid. A rigid method 2 joint has no components worth
    // listing, and Vrb_PrintStijfheden prints a text for it instead.
    if ((methode == 2 && st.C_vd[0] > 1e14f) || KRVRB_IsDwarskrachtMethode(methode)) return;
    const int32_t G = G_STIJFCOMP;
    Vrb_PrintBlokStart(p, vrb, 11, 0.0f, 47772);
    krg_Sel_font(p, 3);
    Regel(p, T(G, 0));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    Attr(p, T(G, 1));
    Regel(p, T(G, methode == 2 ? 15 : (j == 0 ? 12 : 13)));
    Reset(p);
    krg_PrintRight(p, Vrb_ZijdeNaam(module, vrb, s + 2).c_str(), -1);
    Attr(p, T(G, 9));
    Print(p, G, 10);  // the head holds "%%"
    krg_PrintUnderLine(p);
    for (int k = 1; k <= 21; ++k) {
        // The component codes are kept in the first stiffness row only, so they are read from
        // Rij[0] even when the values come from Rij[1]. Slots count from 1, and code 0 marks an
        // unused one.
        const int32_t c = st.Rij[0].iBzwCrit[k];
        if (c == 0) continue;
        const std::string naam = StrSpecial(module, 47120 + c, 79);
        const double K = st.Rij[j].K[k], mu = st.Rij[j].MU[k], perc = st.Rij[j].Perc[k];
        // A component without a finite stiffness is still named, but without figures. The share is
        // rounded by adding a half before the cast: 33.6 becomes 34.
        if (K < 1e14) Print(p, G, 11, k, naam, K, mu, static_cast<int32_t>(perc + 0.5));
        else Print(p, G, 7, k, naam);
    }
    Reset(p);
}

void Vrb_PrintStijfheden(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t s) {
    if (!p || !vrb || s < 0 || s > 1) return;
    const STR_RES_STIJFHEID& st = vrb->rst[s];
    const STR_PROFIEL_ALG& pa = vrb->inv.pa[s + 1];
    // The ratio is a divisor further on, so a value near zero ends the table before anything is
    // printed.
    if (st.Verh[0] < 0.01f || KRVRB_IsDwarskrachtMethode(pa.Methode)) return;
    const int32_t G = G_STIJF;
    const double Mvud = vrb->rsm[s].M_vud;
    Vrb_PrintBlokStart(p, vrb, 7, 0.0f, 47773);
    krg_Sel_font(p, 3);
    Regel(p, T(G, 1));
    krg_Sel_font(p, 2);
    Vrb_PrintBelastingKop(p, vrb, CString());
    if (pa.Methode == 2 && st.C_vd[0] > 1e14f) {
        krg_PrintUnderLine(p);
        Regel(p, T(G, 16));
    } else {
        // The governing row is stored from 1. Clamping keeps the index mr - 1 inside the two rows
        // even when none was stored.
        const int32_t mr = std::clamp<int32_t>(st.MaatgStijfhRij, 1, 2);
        // The governing component is named by its code, as in the component table (a splice's
        // k5 holds both end plates).
        const int32_t kk = st.MaatgKrit[mr - 1];
        const int32_t code = kk >= 1 && kk <= 21 && st.Rij[0].iBzwCrit[kk] > 0 ? st.Rij[0].iBzwCrit[kk] : kk;
        Regel(p, Cut(Fmt(Groep(G, 2), StrSpecial(module, 47120 + code, 79)), 79));
        krg_PrintRight(p, Vrb_ZijdeNaam(module, vrb, s + 2).c_str(), -1);
        // Base index of a set of texts: 3 without a second stiffness row, 10 with one. The parts
        // lie at fixed distances from it, so 10 leads to head 11, first-line attributes 13 and
        // line format 14.
        const int32_t m = st.Rij[1].C_vd[0] < 0.001f ? 3 : 10;
        Attr(p, T(G, m));
        Regel(p, T(G, m + 1));
        krg_PrintUnderLine(p);
        const double h = st.Rij[mr - 1].h;
        for (int i = 0; i < 3; ++i) {
            if (i == 0) Attr(p, T(G, m + 3));
            if (i == 1) Attr(p, T(G, m));  // back to the plain column layout
            const double verh = st.Verh[i], C = st.C_vd[i], phi = st.Phi[i], c0 = st.Rij[0].C_vd[i],
                         c1 = st.Rij[1].C_vd[i];
            if (c1 > 0.001)
                Print(p, G, m + 4, verh, kNm(Mvud / verh), h, kNm(C), phi, kNm(c0), kNm(c1));
            else
                Print(p, G, m + 4, verh, kNm(Mvud / verh), h, kNm(C), phi);
        }
    }
    if (st.Verh[0] > 0.01f) {
        Vrij(p, 2, 0, 1);
        const float Md = std::fabs(vrb->inv.kra_cur.kra[s + 1].fM[0]);
        // S_j at M_j,Ed by formula 6.27, not a line between the three levels; beyond M_j,Rd it has
        // no value.
        float S = 0.0f;
        if (KRVRB_BepStijfheidBijMoment(vrb, s + 2, Md, &S) || Md <= Mvud) Print(p, G, 23, kNm(Md), kNm(S));
        else Print(p, G, 25, kNm(Md), kNm(Mvud));
        if (vrb->kop.KnoopNr != 0) {
            const double ms = pa.MechStijfheid;
            if (ms < 1e14) Print(p, G, 24, kNm(ms));
            else Regel(p, T(G, 18));
        }
    }
    Reset(p);
}

// Prints the stiffness tables the output settings ask for, components first and the totals after
// them. The cancel state is updated after each table and tested before each of the two parts, so a
// cancelled print skips the totals.
void Vrb_PrintStijfheidZijde(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t staaf, int32_t s,
                             const STR_UITVOER_INSTELLINGEN* u) {
    if (!p || !vrb || !u || s < 0 || s > 1 || staaf < 1 || staaf > 3) return;
    // Without a moment resistance there is no stiffness to report. The negated comparison also
    // stops a value that is not a number.
    if (!(vrb->rsm[s].M_vud > 0.001f)) return;
    const int32_t methode = vrb->inv.pa[staaf].Methode;
    if (u->TussStijfheden == 1 && !Vrb_IsAfgebroken(p)) {
        if (methode == 1 || methode == 3) {
            for (int j = 0; j < 2; ++j) {
                // Methods 1 and 3 can have two stiffness rows, and one that is not in use gets no
                // table. Method 2 works with the first row alone.
                if (vrb->rst[s].StijfhRij[j] == 0) continue;
                Vrb_PrintStijfheidComponenten(p, module, vrb, staaf, s, j);
                Vrb_WerkAfbrekenBij(p);
            }
        } else if (methode == 2) {
            Vrb_PrintStijfheidComponenten(p, module, vrb, staaf, s, 0);
            Vrb_WerkAfbrekenBij(p);
        }
    }
    if (u->Stijfheden == 1 && !Vrb_IsAfgebroken(p)) {
        Vrb_PrintStijfheden(p, module, vrb, s);
        Vrb_WerkAfbrekenBij(p);
    }
}
