// The arbitrary timber member's report: input, load figure and combinations; size factors,
// stability factors and the checks per combination; deflections and the conclusion. It only
// reads the calculated record; its lines are items of text group 16028.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "CQnApplicationInfo.h"
#include "CQnTmpStr.h"
#include "HoutMateriaal.h"
#include "HoutPrint.h"
#include "HoutTeksten.h"
#include "HoutWillekeurigeStaaf.h"
#include "KrConFiguren.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

using R = STR_HOUT_WILLEKEURIGESTAAF;
constexpr int kGroep = 16028;
constexpr int kTabel = 15023;
// A ratio up to this value still rounds to 1.00 at two decimals and counts as met: 1.004 passes,
// 1.006 does not.
constexpr double kTolerantie = 1.004999;

// An item that is missing comes back as "" instead of null, so the result can go straight into a
// format or a std::string.
const char* T(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), kGroep, n);
    return t ? t : "";
}

// The text of a formula or clause reference the calculation stored ("" for none).
std::string Formule(int32_t nummer) {
    // A number of zero or less, or a failed load, leaves the buffer empty. A longer text is cut to
    // 511 characters plus the terminator.
    char b[512] = "";
    if (nummer > 0) LoadStringA(KRLIB_GetTxtLib(), static_cast<UINT>(nummer), b, sizeof b);
    return b;
}

// The reference of a report line: the formula text up to its colon ("Art. 6.3.2, formule (6.23)");
// the whole text runs past the right margin of the page.
constexpr int kKolommenDoorbuiging = 240;

// A symbol of the stability tables: Greek letters through the language library's sign pairs, in
// place of the plain letters ("smy,crit", "lrel,my", "ly", "bc").
std::string Sym(UINT id) { return Hout_String(id); }

// A text without a colon comes back whole and an empty one stays empty. The result is a temporary:
// callers use its c_str() within the same call expression, and a stored pointer would dangle.
std::string Kort(int32_t nummer) {
    std::string t = Formule(nummer);
    const size_t d = t.find(':');
    return d == std::string::npos ? t : t.substr(0, d);
}

// Holds the page, which it does not own, and the choice between the extended and compact report.
// The section helpers share it, so both choices stay the same throughout one report.
struct Rapport {
    CKrgPagina* p;
    bool uitgebreid;

    // line f (values) / a; a < 0: no attribute.
    template <class... A>
    void Regel(int f, int a, A... waarden) const {
        // The format is fetched at run time, so the compiler cannot check the values against it.
        // Their order and type must match the conversions in the text item: floats are cast to
        // double and strings passed as char pointers.
        CQnTmpStr s(CString(Hout_FormaatZonderLeegBegin(T(f), Hout_EersteTekst(waarden...)).c_str()), waarden...);
        Hout_PrintRegel(p, s.c_str(), a < 0 ? "" : T(a));
    }
    void Tekst(int t, int a = -1) const { Hout_PrintRegel(p, T(t), a < 0 ? "" : T(a)); }
    // Called before printing, with the number of lines that should stay together. Most callers
    // ignore the result; the combination block uses it to decide on its leading blank line.
    bool Houd(int n) const {
        const int32_t keep[2] = {n, 1};
        return krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0) != 0;
    }
    void Skip() const { krg_PrintSkipLine(p, 1); }
    void Onder() const { krg_PrintUnderLine(p); }
    void Font(int f) const { krg_Sel_font(p, f); }
    // Leaves font 2 selected, so the lines after a heading need no font call of their own.
    void Titel(int t) const {
        Font(4);
        Tekst(t);
        Onder();
        Font(2);
    }
};

// Drops the sign, because the arrow's direction carries it in the figure: -12.34 becomes "12.3".
void Label(char* b, size_t n, double w) { std::snprintf(b, n, "%.1f", std::fabs(w)); }

// The distance of the dimension line below the member. An axial force prints its value at
// mid-span 300 below the member, hanging from that point, where the line's length stands on the
// line: with an axial force in either drawing the line goes below that value, placed by the
// measured heights of both texts (a text reaches 0.95 of its height from the point it hangs from or
// stands on) and its end marks of 1 mm, with a quarter height between (else 500 as drawn).
float MaatlijnAfstand(CKrgPagina* p, const R& r) {
    // Looks at both load cases, since the two drawings share one distance and their dimension
    // lines must stay level.
    const double N[2] = {r.NormaalkrachtPermanent, r.NormaalkrachtVeranderlijk};
    float afstand = 500.0f;
    char lengte[32];
    std::snprintf(lengte, sizeof lengte, "%.0f", static_cast<double>(r.SysteemLengte));
    // One millimetre in drawing units: the figure's scale if set, else the page's, else 1, so a
    // scale of zero never enters the sum.
    const float s = p->figSchaal > 0.0f ? p->figSchaal : p->schaal > 0.0f ? p->schaal : 1.0f;
    for (double n : N) {
        // A zero force prints no value and so claims no room; the negated test skips a NaN as
        // well.
        if (!(std::fabs(n) > 0.0)) continue;
        char waarde[64];
        // Negated and narrowed to float just as TekenGeval hands the force to the arrow, so that
        // the measured text is the one drawn.
        std::snprintf(waarde, sizeof waarde, "%.1f", static_cast<double>(static_cast<float>(-n)));
        float b = 0.0f, hN = 0.0f, hL = 0.0f;
        // Only the heights matter here; b receives a width that is not used.
        krg_Text_Afm(p, waarde, -1, 0.0f, &b, &hN);
        krg_Text_Afm(p, lengte, -1, 0.0f, &b, &hL);
        // With heights of 100 and s = 50 this gives 300 + 190 + 50 + 25 = 565. With heights of 60
        // and s = 20 it gives 449, and the 500 stays.
        afstand = std::max(afstand, 300.0f + 0.95f * (hN + hL) + s + 0.25f * std::max(hN, hL));
    }
    return afstand;
}

// One load case of the figure from P1 on: member, supports, dimension line and its loads.
void TekenGeval(CKrgPagina* p, const R& r, float x0, double q, double F, double N, double ML, double MR, float maat) {
    // The member is drawn to its true length at a fixed height of 500, so the two drawings differ
    // only in x0 and in their loads.
    const float L = static_cast<float>(r.SysteemLengte);
    const FigPunt P1{x0, 500.0f}, P2{x0 + L, 500.0f};
    Fig_Oplegging(p, {P1, P2}, r.OpleggingLinks, r.OpleggingRechts, 300.0f);
    char label[64];
    std::snprintf(label, sizeof label, "%d x %d", r.Breedte, r.Hoogte);
    // Below an axial force's value rather than at 500 through it (see MaatlijnAfstand).
    Fig_Maatlijn(p, 1, 1, P1, P2, maat, label, 0);
    // Height of the load band above the member, 0 without one. The distributed load must come
    // first, because the point load and the axial force are then placed on top of its band.
    float band = 0.0f;
    char t[64];
    if (std::fabs(q) > 0.0) {
        // The load band of the module core stands 400 units above the member; an upward load
        // turns its arrows (a leading "-").
        std::snprintf(t, sizeof t, "%s%.1f", q > 0 ? "-" : "", std::fabs(q));
        Fig_VerdeeldeLast(p, P1, P2, t);
        band = 400.0f;
    }
    if (std::fabs(F) > 0.0) {
        Label(t, sizeof t, F);
        // The position is handed over as a distance along the member, without x0, so one value
        // serves both drawings. The label has no sign; the last argument turns the arrow.
        Fig_Pijl(p, P1, {static_cast<float>(r.AfstandPuntlast), band}, 500.0f, t, F > 0 ? 1 : -1);
    }
    // The sign is turned for the figure, so compression, positive in the record, appears as a
    // negative value.
    if (std::fabs(N) > 0.0) Fig_LastPijlMetWaarde(p, P1, P2, static_cast<float>(-N), 600.0f, band);
    if (std::fabs(ML) > 0.0) {
        Label(t, sizeof t, ML);
        Fig_MomentPijl(p, P1, 2, t, 400.0f, static_cast<float>(ML));
    }
    if (std::fabs(MR) > 0.0) {
        Label(t, sizeof t, MR);
        Fig_MomentPijl(p, P2, 1, t, 400.0f, static_cast<float>(MR));
    }
}

// The bending block of the stability section.
void Kipblok(const Rapport& u, const R& r, int kop, int kopHoud, const char* s1, const char* s2, bool gebogen) {
    // Takes the one-based number of a reference: ref(8) reads element 7 of the array.
    const auto ref = [&](int k) { return Kort(r.FormuleTekstenStabiliteit[k - 1]); };
    // Without bending in the first two combinations two fixed lines replace the whole block, kept
    // together on one sheet.
    if (!gebogen) {
        u.Houd(2);
        u.Regel(135, -1, T(133));
        u.Regel(135, -1, T(134));
        return;
    }
    u.Houd(kopHoud);
    u.Regel(135, -1, T(kop));
    for (int c = 1; c <= 2; ++c) {
        const int i = c - 1;
        // Tests for exactly zero, whereas the caller's gebogen starts above 0.1. With moments of
        // 0.05 and 3.0 the block is printed and both combinations get their lines.
        if (r.MomentD[i] == 0.0) continue;
        const int item = c == 1 ? 179 : 180;
        if (u.uitgebreid) {
            u.Houd(3);
            u.Regel(135, -1, T(item));
            // The page text is single-byte, where \xB2 is the superscript two. The escape takes in
            // any hex digits that follow, so the bracket right after it also ends it.
            u.Regel(127, 142, Sym(HOUT_SYM_SIGMA_MY_CRIT).c_str(), "[N/mm\xB2]", static_cast<double>(r.SigmaMyCrit[i]), ref(8).c_str(), s1, "   [mm]",
                    static_cast<double>(r.LefY[i]), ref(11).c_str());
            u.Regel(127, 142, s2, "    [-]", static_cast<double>(r.LambdaRelMy[i]), ref(10).c_str(), "kcrit,y",
                    "    [-]", static_cast<double>(r.KcritY[i]), ref(9).c_str());
        } else {
            // The compact form keeps only the resulting factor; the critical stress, effective
            // length and slenderness that lead to it are left out.
            u.Houd(2);
            u.Regel(135, -1, T(item));
            u.Regel(129, 130, "kcrit,y", "    [-]", static_cast<double>(r.KcritY[i]), ref(9).c_str(), "");
        }
    }
}

// The k and kc lines are printed in both forms; alle adds the slendernesses before them and the
// beta factor after them. The ref numbers follow the order of the stored array, not of the page,
// and both slendernesses share reference 12.
void KnikRegels(const Rapport& u, const R& r, bool alle) {
    const auto ref = [&](int k) { return Kort(r.FormuleTekstenStabiliteit[k - 1]); };
    if (alle) {
        u.Regel(127, 128, Sym(HOUT_SYM_LAMBDA_Y).c_str(), "    [-]", static_cast<double>(r.LambdaY), ref(12).c_str(),
                Sym(HOUT_SYM_LAMBDA_REL_Y).c_str(), "    [-]", static_cast<double>(r.LambdaRelY), ref(2).c_str());
        u.Regel(127, 128, Sym(HOUT_SYM_LAMBDA_Z).c_str(), "    [-]", static_cast<double>(r.LambdaZ), ref(12).c_str(),
                Sym(HOUT_SYM_LAMBDA_REL_Z).c_str(), "    [-]", static_cast<double>(r.LambdaRelZ), ref(3).c_str());
    }
    u.Regel(127, 143, "ky", "    [-]", static_cast<double>(r.Ky), ref(6).c_str(), "kc,y", "    [-]",
            static_cast<double>(r.KcY), ref(4).c_str());
    u.Regel(127, 143, "kz", "    [-]", static_cast<double>(r.Kz), ref(7).c_str(), "kc,z", "    [-]",
            static_cast<double>(r.KcZ), ref(5).c_str());
    if (alle) u.Regel(129, 130, Sym(HOUT_SYM_BETA_C).c_str(), "    [-]", static_cast<double>(r.BetaC), ref(1).c_str(), "");
}

void UcRegel(const Rapport& u, const char* naam, double uc, int32_t code) {
    u.Houd(1);
    u.Regel(140, 141, naam, uc, Kort(code).c_str());
}

}  // namespace

void HoutWillekeurigeStaaf_Uitvoer(CKrgPagina* p, const char* kop, const STR_HOUT_WILLEKEURIGESTAAF* record,
                                   const int32_t* uitvoerkeuze) {
    // Without a page or a record nothing is printed at all.
    if (!p || !record) return;
    const R& r = *record;
    // A null choice pointer means the compact report, just like a stored 0.
    const Rapport u{p, uitvoerkeuze && *uitvoerkeuze != 0};
    // 1.
    const HoutMateriaal mat(r.SterkteKlasse, r.KlimaatKlasse);
    // Reserves room for the heading and the first input lines before anything is printed, so the
    // title does not end up alone at the foot of a sheet.
    u.Houd(11);
    krg_SetTabelGeg1(p, kop, kTabel);
    u.Font(3);
    u.Skip();
    krg_PrintLine(p, kop ? kop : "", -1);
    u.Onder();
    u.Font(2);
    u.Skip();
    // 2.
    u.Titel(4);
    u.Regel(5, -1, r.Breedte, r.Hoogte, r.Referentieperiode);
    u.Regel(6, 9, r.SysteemLengte);
    u.Regel(7, 9, r.KnikLengte);
    u.Regel(8, 9, r.OngesteundeLengte, static_cast<double>(r.GrensBijkomend));
    // Values 0 to 2 select items 86 to 88; any other value prints no line, so the index cannot run
    // into unrelated items.
    if (r.StabiliteitsVerband >= 0 && r.StabiliteitsVerband <= 2) u.Regel(10, -1, T(86 + r.StabiliteitsVerband));
    // Maps support codes 0, 1 and 2 to items 12, 13 and 14. An unknown code is shown as code 0.
    const auto opl = [](int32_t c) { return T(12 + (c >= 0 && c <= 2 ? c : 0)); };
    u.Regel(15, -1, opl(r.OpleggingLinks), static_cast<double>(r.GrensEind));
    // Two rollers are calculated as roller and hinge (BepaalKnikLengte): the report says so.
    if (r.OpleggingLinks == 0 && r.OpleggingRechts == 0) u.Regel(241, -1, opl(1));
    else u.Regel(16, -1, opl(r.OpleggingRechts), static_cast<double>(r.GrensEind));
    // 3.
    if (u.uitgebreid) {
        u.Houd(9);
        u.Skip();
        u.Font(4);
    }
    // The material line appears in both forms, but only the extended report gives it a heading
    // font and the table of properties below.
    u.Regel(17, -1, mat.Naam.c_str(), mat.KlimaatKlasseTekst.c_str());
    if (u.uitgebreid) {
        u.Houd(7);
        u.Onder();
        u.Font(2);
        u.Regel(21, 20, mat.RhoK, mat.fmk);
        u.Regel(22, 20, mat.ft0k);
        u.Regel(24, 23, mat.E0mean, mat.ft90k);
        u.Regel(25, 23, mat.E005, mat.fc0k);
        u.Regel(26, 23, mat.E90mean, mat.fc90k);
        u.Regel(27, 23, mat.Gmean, mat.fvk);
    }
    // 4.
    u.Houd(10);
    u.Skip();
    u.Titel(30);
    // In the lines with two values the permanent load comes first and the variable load second.
    u.Regel(31, 38, static_cast<double>(r.QLastPermanent), static_cast<double>(r.QLastVeranderlijk));
    u.Regel(32, 121, static_cast<double>(r.Psi0));
    u.Regel(39, 121, static_cast<double>(r.Psi2));
    u.Regel(33, 38, static_cast<double>(r.PuntlastPermanent), static_cast<double>(r.PuntlastVeranderlijk));
    u.Regel(34, -1, r.AfstandPuntlast);
    u.Regel(35, 38, static_cast<double>(r.NormaalkrachtPermanent), static_cast<double>(r.NormaalkrachtVeranderlijk));
    u.Regel(36, 38, static_cast<double>(r.MomentLinksPermanent), static_cast<double>(r.MomentLinksVeranderlijk));
    u.Regel(37, 38, static_cast<double>(r.MomentRechtsPermanent), static_cast<double>(r.MomentRechtsVeranderlijk));
    // 5. The figure window: X by 1500 from (-0.095 X, -142.5), times the scale 1.25 (the module
    // core's figure start takes the window as a start, an extent and the scale), which holds the
    // variable case ending at 4500 + 2 L.
    {
        // Short members use 4000, so the figure is not blown up. For L = 6000, X is 15000 and the
        // variable case runs from 1500 + 6000 + 3000 = 10500 to 16500, inside the right edge at
        // -1425 + 1.25 * 15000 = 17325.
        const float W = static_cast<float>(std::max(static_cast<int32_t>(r.SysteemLengte), 4000));
        const float X = 2.0f * W + 3000.0f;
        const int32_t keep[2] = {1, 1};
        // Asks for room for the figure before it is started; the 30 is the same value that goes to
        // Fig_Start, so the two change together.
        krg_PrintVrij(p, keep, 2, 30.0f, nullptr, nullptr, 0);
        // When the figure cannot be started, it is skipped and the report goes on with the
        // combinations.
        if (Fig_Start(p, 0.0f, X, -0.095f * X, 1500.0f, -142.5f, 30.0f, 1.25f)) {
            const float L = static_cast<float>(r.SysteemLengte);
            const float maat = MaatlijnAfstand(p, r);
            TekenGeval(p, r, 1500.0f, r.QLastPermanent, r.PuntlastPermanent, r.NormaalkrachtPermanent,
                       r.MomentLinksPermanent, r.MomentRechtsPermanent, maat);
            TekenGeval(p, r, 1500.0f + L + 3000.0f, r.QLastVeranderlijk, r.PuntlastVeranderlijk,
                       r.NormaalkrachtVeranderlijk, r.MomentLinksVeranderlijk, r.MomentRechtsVeranderlijk, maat);
            // A figure that cannot be closed ends the whole report here, without the checks or the
            // conclusion.
            if (!krg_FigEnd(p)) return;
            // The scale and the body font are put back before text lines follow the drawing.
            krg_Set_Schaal(p, 0);
            u.Font(2);
        }
    }
    // 6.
    u.Houd(4);
    u.Skip();
    u.Titel(40);
    // Each active combination prints the factors it uses: the first adds psi0 to its two gammas,
    // and the third has a permanent factor only.
    if (r.CombinatieActief[0])
        u.Regel(117, 118, static_cast<double>(r.GammaG_a), static_cast<double>(r.GammaQ_a), static_cast<double>(r.Psi0));
    if (r.CombinatieActief[1]) u.Regel(119, 120, static_cast<double>(r.GammaG_b), static_cast<double>(r.GammaQ_b));
    if (r.CombinatieActief[2]) u.Regel(193, 194, static_cast<double>(r.GammaG_a));
    PrintNormEnWaarde(p, T(190), T(192), T(191), static_cast<double>(r.GammaM));
    // 7.
    if (QnTestRun_IsSecondFlag()) return;

    // Size factors.
    if (u.uitgebreid) {
        u.Houd(4);
        u.Skip();
        u.Titel(122);
        // The strength references are indexed from zero here, unlike the one-based ref() of the
        // stability helpers.
        u.Regel(123, 143, "kh   ", "    [-]", static_cast<double>(r.KhEen), Kort(r.FormuleTekstenSterkte[2]).c_str());
        u.Regel(123, 143, "kh(m)", "    [-]", static_cast<double>(r.KhBuiging),
                Kort(r.FormuleTekstenSterkte[1]).c_str());
        u.Regel(123, 143, "kh(t)", "    [-]", static_cast<double>(r.KhTrek), Kort(r.FormuleTekstenSterkte[1]).c_str());
    }
    // Stability.
    u.Houd(9);
    u.Skip();
    u.Titel(44);
    const double N1 = r.NormaalkrachtD[0], N2 = r.NormaalkrachtD[1];
    const double M1 = r.MomentD[0], M2 = r.MomentD[1];
    // Compression is positive in the record. One of the first two combinations is enough, because
    // the stability section is printed once for both and not per combination.
    const bool gedrukt = N1 > 0 || N2 > 0;
    const bool rol = r.OpleggingLinks == 0 || r.OpleggingRechts == 0;
    // Moments up to 0.1 count as no bending, so a rounding remainder does not bring up the lateral
    // stability block.
    const bool gebogen = std::fabs(M1) > 0.1 || std::fabs(M2) > 0.1;
    // The section splits on compression together with a roller support. Any other case takes this
    // branch, which still shows the buckling factors when there is compression.
    if (!(gedrukt && rol)) {
        u.Houd(gedrukt ? (u.uitgebreid ? 8 : 5) : 3);
        u.Regel(135, -1, T(131));
        u.Regel(135, -1, T(gedrukt ? 174 : 132));
        // Buckling enters the checks here too: its slendernesses and k_c are shown with them.
        if (gedrukt) KnikRegels(u, r, u.uitgebreid);
        u.Tekst(136, 137);
        Kipblok(u, r, 126, 1, "lef,y  ", (Sym(HOUT_SYM_LAMBDA_REL_MY) + " ").c_str(), gebogen);
    } else {
        // In the branches below the number of lines kept together follows from what KnikRegels
        // prints: five lines with alle, two without. Lines added there must be counted here as
        // well.
        if (!gebogen && u.uitgebreid) {
            u.Houd(7);
            u.Regel(135, -1, T(125));
            KnikRegels(u, r, true);
            u.Tekst(136, 137);
        } else if (!gebogen) {
            u.Houd(4);
            u.Regel(135, -1, T(125));
            KnikRegels(u, r, false);
            u.Tekst(136, 137);
        } else {
            u.Houd(1);
            u.Regel(135, -1, T(125));
            if (u.uitgebreid) {
                u.Houd(5);
                KnikRegels(u, r, true);
            } else {
                u.Houd(2);
                KnikRegels(u, r, false);
                u.Tekst(136, 137);
            }
        }
        Kipblok(u, r, 181, 2, "lef,y", Sym(HOUT_SYM_LAMBDA_REL_MY).c_str(), gebogen);
    }
    // Per load combination.
    static const int kTitels[3] = {60, 61, 81};
    // Inactive combinations are skipped, yet c keeps its place, so titles and result arrays stay
    // in step.
    for (int c = 0; c < 3; ++c) {
        if (!r.CombinatieActief[c]) continue;
        // The extended block keeps its unity-check lines with it (with keep 8 alone a shear line could
        // stand by itself at the top of the next sheet, away from its combination).
        int regels = 8;
        // These tests repeat the conditions under which the check lines are printed further down
        // and must change along with them. With a moment, a shear force, kcrit = 1 and N = 0 the
        // count is 8 + 2 + 1 + 1 + 1 = 13.
        if (u.uitgebreid) {
            const double kc = r.KcritY[c], Nc = r.NormaalkrachtD[c];
            regels += 2;
            if (std::fabs(static_cast<double>(r.MomentD[c])) > 0.1 && !(0.999 < kc && std::fabs(kc) < 1.001 && Nc < 0))
                ++regels;
            if (std::fabs(static_cast<double>(r.DwarskrachtD[c])) > 0.1) ++regels;
            if (0.999 < kc && kc < 1.001 && std::fabs(Nc) < 0.1) ++regels;
        }
        if (!u.Houd(regels)) u.Skip();
        u.Font(4);
        const double ucM = r.UCMaatgevend[c];
        // The title carries the governing check and its reference. It gets attribute 59 only above
        // the tolerance: 1.003 stays plain, 1.02 is marked.
        u.Regel(kTitels[c], ucM > kTolerantie ? 59 : -1, Kort(r.CodeMaatgevend[c]).c_str(), ucM);
        u.Onder();
        u.Font(2);
        const double N = r.NormaalkrachtD[c];
        // Tension, negative here, has its own item; zero is printed with the compression item.
        u.Regel(N < 0 ? 63 : 64, 62, N, static_cast<double>(r.SigmaNTeken[c]));
        u.Regel(65, 62, static_cast<double>(r.DwarskrachtD[c]), static_cast<double>(r.TauD[c]));
        u.Regel(66, 62, static_cast<double>(r.MomentDKopie[c]), static_cast<double>(r.SigmaMy[c]));
        u.Skip();
        // b_ef = kcr b with one decimal, not cut to an int.
        u.Regel(69, 68, static_cast<double>(r.Fmd[c]), static_cast<double>(r.Fc0d[c]),
                static_cast<double>(r.BEffectief[c]));
        u.Regel(152, 153, static_cast<double>(r.Ft0d[c]), static_cast<double>(r.Fvd[c]), static_cast<double>(r.Kmod[c]),
                Kort(r.FormuleTekstenSterkte[3]).c_str());
        // The compact report ends here for this combination; its title line already holds the
        // governing check.
        if (!u.uitgebreid) continue;
        const double k = r.KcritY[c], sMy = r.SigmaMy[c], sN = r.SigmaNTeken[c];
        u.Tekst(136, 137);
        // The axial force picks one line out of four. Compression with bending and pure bending
        // both read UCDruk, tension with or without bending reads UCTrek; a bending stress below
        // 0.1 counts as none.
        if (N > 0)
            UcRegel(u, "u.c. Axiale Druk icm Buiging", r.UCDruk[c], r.CodeDruk[c]);
        else if (N < 0 && std::fabs(sMy) < 0.1)
            UcRegel(u, "u.c. Axiale Trek", r.UCTrek[c], r.CodeTrek[c]);
        else if (N < 0)
            UcRegel(u, "u.c. Axiale Trek icm Buiging", r.UCTrek[c], r.CodeTrek[c]);
        else
            UcRegel(u, "u.c. Buiging", r.UCDruk[c], r.CodeDruk[c]);
        // Left out without a moment, and for a member in tension whose kcrit is about 1, where the
        // factor reduces nothing.
        if (std::fabs(static_cast<double>(r.MomentD[c])) > 0.1 && !(0.999 < k && std::fabs(k) < 1.001 && N < 0))
            UcRegel(u, "u.c. Kipstabiliteit", r.UCKip[c], r.CodeKip[c]);
        if (std::fabs(static_cast<double>(r.DwarskrachtD[c])) > 0.1)
            UcRegel(u, "u.c. Afschuiving", r.UCAfschuiving[c], r.CodeAfschuiving[c]);
        // With kcrit about 1 and practically no axial force a line without a value is added, which
        // refers to the clause of the bending check.
        if (0.999 < k && k < 1.001 && std::fabs(N) < 0.1) {
            u.Houd(1);
            u.Regel(147, 151, "u.c. Kipstabiliteit", Kort(r.CodeDruk[c]).c_str());
        }
        const int32_t ck = r.CodeKip[c];
        // For these two codes a remark explains the check. With kcrit = 1, N = -20 gives item 186
        // and N = 30 gives 175 and 176. With kcrit = 0.8, N = 30 gives 175, while N = -20 gives
        // 183 if the bending stress exceeds the axial stress, else 175.
        if (N != 0.0 && (ck == 54006 || ck == 54017)) {
            const bool een = 0.999 <= k && k <= 1.001;
            if (een && N < 0) {
                u.Tekst(186, 187);
            } else if (een && N > 0) {
                u.Tekst(175, 141);
                u.Tekst(176, 177);
            } else if (N > 0) {
                u.Tekst(175, 141);
            } else if (std::fabs(sMy) > std::fabs(sN)) {
                u.Tekst(183, 184);
            } else {
                u.Tekst(175, 141);
            }
        }
    }
    // Deflections.
    if (u.uitgebreid && r.MaatgevendEinddoorbuiging > -1) {
        u.Houd(8);
        u.Skip();
        u.Titel(93);
        // Dividing by 10000 turns mm4 into cm4: a section of 75 x 200 has 75 * 200^3 / 12 = 5.0e7
        // mm4, printed as 5000.
        u.Regel(94, -1, static_cast<double>(r.Iy) / 10000.0, static_cast<double>(r.Iz) / 10000.0);
        u.Regel(95, 100, static_cast<double>(r.Ed), static_cast<double>(r.Psi2));
        u.Regel(96, 101, static_cast<double>(r.WGEnkel), static_cast<double>(r.PsiKrp));
        u.Regel(97, 102, static_cast<double>(r.DoorbuigingNulwaarde));
        if (r.KruipOptie != 0) {
            u.Tekst(98, 99);
            u.Tekst(104);
        }
        u.Skip();
        // The columns of the table at tab stops (item 240): padded formats do not line up in the
        // proportional report font.
        u.Tekst(110, kKolommenDoorbuiging);
        u.Tekst(111, 178);
        u.Houd(2);
        const auto cel = [](double w) { return Hout_ZonderMinNul(CQnTmpStr(CString(T(114)), w).c_str()); };
        // The row format always takes five texts: slot 0 for the remark of item 113, slots 1 to 4
        // for the values. Slots that do not apply stay empty but must still be passed. A
        // deflection w0 within 0.001 of zero gives the remark.
        const auto rij = [&](int label, double w0, double a, double b, double c, double d) {
            std::string t[5];
            if (std::fabs(w0) > 0.001) {
                t[1] = cel(a);
                t[2] = cel(b);
                t[3] = cel(c);
                t[4] = cel(d);
            } else {
                t[0] = T(113);
            }
            u.Regel(112, kKolommenDoorbuiging, T(label), t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str(), t[4].c_str());
        };
        const int32_t* a = r.CombinatieActief;
        // The first row also serves when only the third combination is active; its values come
        // from index 0 in both cases.
        if (a[0] != 0 || (a[0] == 0 && a[1] == 0 && a[2] == 1))
            rij(115, r.WInst[0], r.WInst[0], r.DoorbA, r.WBijkomend[0], r.WEind[0]);
        if (a[1] != 0) rij(116, r.WInst[1], r.DoorbC, r.DoorbD, r.WBijkomend[1], r.WEind[1]);
        u.Houd(1);
        u.Skip();
        u.Houd(12);
        // Pairs of text item and attribute, -1 for none, in printing order. Item 155 occurs twice
        // and gets its word from the position in the loop, so moving rows means adapting the test
        // on i == 1.
        static const int kLegenda[12][2] = {{154, -1}, {155, -1}, {156, 157}, {158, 159}, {160, 161}, {162, 163},
                                            {155, -1}, {164, 165}, {166, 167}, {169, 170}, {171, 172}, {168, -1}};
        for (int i = 0; i < 12; ++i) {
            if (kLegenda[i][0] == 155)
                u.Regel(155, -1, i == 1 ? "permanent" : "permanent + veranderlijk");
            else
                u.Tekst(kLegenda[i][0], kLegenda[i][1]);
        }
        const auto lbl = [](int32_t i) { return T(115 + (i == 1 ? 1 : 0)); };
        // When different combinations govern the two deflections each gets its own line; otherwise
        // a single line names the one they share.
        if (r.MaatgevendEinddoorbuiging != r.MaatgevendBijkomend) {
            u.Houd(3);
            u.Tekst(173);
            u.Regel(KRLIB_GetNormLast() == 4 ? 108 : 185, -1, lbl(r.MaatgevendBijkomend));
            u.Regel(107, -1, lbl(r.MaatgevendEinddoorbuiging));
        } else {
            u.Houd(2);
            u.Tekst(173);
            u.Regel(109, -1, lbl(r.MaatgevendEinddoorbuiging));
        }
    }
    // Conclusion.
    u.Houd(2);
    u.Tekst(136, 137);
    u.Titel(74);
    const double L = r.SysteemLengte;
    {
        // The limit is a fraction of the system length: 6000 * 0.003 = 18. A deflection of 18.05
        // gives 1.003 and attribute 78, one of 18.2 gives 1.011 and attribute 77.
        const double w = std::fabs(static_cast<double>(r.DoorbuigingBijkomend)), grens = L * r.GrensBijkomend;
        const double ratio = w / grens;
        const int attr = ratio <= kTolerantie ? 78 : 77;
        const int16_t norm = KRLIB_GetNormHout();
        if (norm == 4) {
            u.Houd(1);
            u.Regel(73, attr, w, grens, ratio);
        } else {
            if (norm == 2) u.Houd(1);
            u.Regel(75, attr, w, grens, ratio);
        }
    }
    {
        // The final deflection is tested in the same way against its own limit, in both forms of
        // the report and under any norm.
        u.Houd(1);
        const double w = std::fabs(static_cast<double>(r.DoorbuigingEind)), grens = L * r.GrensEind;
        const double ratio = w / grens;
        u.Regel(76, ratio <= kTolerantie ? 78 : 77, w, grens, ratio);
    }
}
