// The purlin report: input, loads and load factors; in the detailed report the load cases, the
// combination tables, the stability section and the checks per combination; always the governing
// checks, the uplift note and the deflections.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "CQnApplicationInfo.h"
#include "HoutGording.h"
#include "HoutPrint.h"
#include "HoutTeksten.h"
#include "KrConApp.h"
#include "KrConFiguren.h"
#include "krmbx.h"
#include "plat_krbel_lasten.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// Keys of the text groups that S() and P() read. T() reads a third group, so an item number is
// only meaningful together with the accessor it is passed to.
constexpr const char* kStab = "IDTXT_KEY_HoutGording_Stabiliteit_PRINT";
constexpr const char* kPerm = "IDTXT_KEY_HoutGording_PermanenteBelastingen_PRINT";
// Tab stops of the columns of the load and deflection tables and of the modification factors (the
// report font is proportional: padded formats do not line up).
constexpr int kKolommenTabel = 240;
// Numbered separately from the table stops, because the factor rows of Gevallen() have other
// columns than the load and deflection rows.
constexpr int kKolommenFactoren = 241;
constexpr int kKolomInvoer = 242;
// The name of case 10 in the loads table: item 56 is the format of the factor row of case 0.
constexpr int kNaamGeval10 = 230;

// Holds the page and the record by pointer and reference and owns neither, so both must outlive
// it. The first three members are filled by position in HoutGording_Uitvoer(), which makes their
// order part of the interface.
struct Rapport {
    CKrgPagina* p;
    const STR_HOUT_GORDING& r;
    bool uitgebreid;
    // Cleared for a roof slope above 75. Maatgevend() then prints three lines of explanation
    // instead of the checks, and the checks per combination are left out.
    bool helling = true;
    // Argument for krg_PrintVrij(). Keep() writes only the first element and it stays set
    // afterwards, so KeepVorige() and Figuur() work with whatever count the last Keep() left.
    int32_t keep[2] = {0, 0};

    const char* T(int n) const { return Hout_Tekst(HOUT_GROEP_GORDING, n); }
    // A missing text becomes an empty string, so the callers can pass the result on as a format or
    // an argument without testing it.
    const char* S(int n) const {
        const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), kStab, n);
        return t ? t : "";
    }
    const char* P(int n) const {
        const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), kPerm, n);
        return t ? t : "";
    }
    // A formula or clause reference stored in the record; none for 0.
    // Printed up to its first colon (the clause and formula number), so that a check fits its line.
    std::string Formule(int32_t nr) const {
        // Numbers of zero and below never reach the library. A text "6.33: abc" would give "6.33",
        // and a text without a colon is returned whole.
        if (nr <= 0) return "";
        std::string t = Hout_String(static_cast<UINT>(nr));
        const size_t k = t.find(':');
        return k == std::string::npos ? t : t.substr(0, k);
    }
    // The formats are texts looked up at run time, so the compiler cannot compare them with the
    // arguments. The type, number and order of the values must match the text item: an int for a
    // %d, a double for a %f, and c_str() rather than a std::string. Changing a call therefore
    // means checking its item as well.
    void Regel(const char* formaat, const char* attribuut, ...) const {
        // A longer line is cut off at 1023 characters by vsnprintf; it does not overflow.
        char buf[1024];
        va_list a;
        va_start(a, attribuut);
        // A leading text value is read ahead: an empty one drops the blank after it.
        const char* eerste = nullptr;
        // Only a format that starts with exactly "%s" guarantees that the first value is a text;
        // reading a number as a pointer would be undefined. The copy of the argument list is
        // consumed here, so that the original still stands at its first value for vsnprintf.
        if (formaat && std::strncmp(formaat, "%s", 2) == 0) {
            va_list b;
            va_copy(b, a);
            eerste = va_arg(b, const char*);
            va_end(b);
        }
        const std::string f = Hout_FormaatZonderLeegBegin(formaat, eerste);
        std::vsnprintf(buf, sizeof buf, f.c_str(), a);
        va_end(a);
        // A "\\n" in an item starts a new line (a check too long for one line).
        std::string t = buf;
        // What is looked for is a backslash followed by the letter n, two characters, and one real
        // line feed replaces them. It happens after formatting, so it also works on texts filled
        // in through %s. The search goes on just behind the new line feed.
        for (size_t i = t.find("\\n"); i != std::string::npos; i = t.find("\\n", i + 1)) t.replace(i, 2, "\n");
        // A line with tabs and no attribute of its own is an input line: its value at the input column.
        if ((!attribuut || !*attribuut) && t.find('\t') != std::string::npos) attribuut = T(kKolomInvoer);
        Hout_PrintRegel(p, t.c_str(), attribuut);
    }
    void Tekst(int t, const char* attribuut = "") const { Hout_PrintRegel(p, T(t), attribuut); }
    // Passes the number of lines that must stay together. Callers that look at the result print a
    // blank line only when it is false, as in "if (!Keep(4)) Skip()".
    bool Keep(int n) {
        keep[0] = n;
        return krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0) != 0;
    }
    // Repeats the request with the count of the last Keep().
    bool KeepVorige() { return krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0) != 0; }
    void Skip() const { krg_PrintSkipLine(p, 1); }
    void Onder() const { krg_PrintUnderLine(p); }
    void Font(int f) const { krg_Sel_font(p, f); }
    // Picks the first item for a ratio over the limit, the second otherwise. The threshold lies
    // just under 1.005, so a ratio that rounds to 1.00 at two decimals still passes: 1.004 takes
    // item b, 1.006 takes item a.
    const char* Hl(double u, int a, int b) const { return T(u > 1.004999 ? a : b); }
    const char* Naam(int i) const { return i == 10 ? T(kNaamGeval10) : T(46 + i); }
    // The report branches on two of its values: 4 drops load case 4 from the tables and the figure
    // and changes some deflection texts, 2 adds the wind area and terrain line and a second roof
    // load line.
    int Code() const { return KRLIB_GetNormLast(); }

    // ---- lines of the checks ----
    double K(int k, int i) const {
        // A k other than 1, 2 or 3 gives set 4. The slots come in pairs, strong axis first: 0 and
        // 1 the critical stresses, 2 and 3 the relative slendernesses, 4 and 5 the kcrit factors.
        const double* set = k == 1 ? r.Kip1 : k == 2 ? r.Kip2 : k == 3 ? r.Kip3 : r.Kip4;
        return set[i];
    }
    double E(int k, int i) const {
        // The order is the reverse of K(): slot 1 is the effective length printed as lef,y and
        // slot 0 the one printed as lef,z.
        const double* e = k == 1 ? r.Kip1Lef : k == 2 ? r.Kip2Lef : k == 3 ? r.Kip3Lef : r.Kip4Lef;
        return e[i];
    }
    // The case name n is left to the caller, because the same line serves the list per combination
    // and the governing checks. The string from Formule() is a temporary that lives until the call
    // ends, which is long enough for its c_str().
    void Afschuiving(int g, const char* n) const {
        const HoutGordingToets& t = r.Toets[g];
        const double u = t.ucAfschuiving;
        Regel(T(41), Hl(u, 43, 44), n, Formule(t.codeAfschuiving).c_str(), static_cast<double>(t.taud),
              static_cast<double>(t.fvd), u);
    }
    // One ratio covers two stress and strength pairs: the first uses fc90d, the second fc90dPunt.
    // The ratio is the stored one and is not worked out again from the pairs shown.
    void Oplegging(int g, const char* n) const {
        const HoutGordingToets& t = r.Toets[g];
        Regel(T(126), T(127), n, Formule(t.codeDruk90).c_str());
        Tekst(128, T(129));
        const double u = t.ucDruk90;
        Regel(T(42), Hl(u, 25, 26), static_cast<double>(t.sigc90d1), static_cast<double>(t.fc90d),
              static_cast<double>(t.sigc90d2), static_cast<double>(t.fc90dPunt), u);
    }
    void Buiging(int g, const char* n) const {
        const HoutGordingToets& t = r.Toets[g];
        // Case 7 is excluded and keeps the plain bending check. For the others the limit shown is
        // the strength reduced by the kcrit,y of set 2, whatever the case: with kcrit 0.80 and
        // fmyd 16.0 the line reads "< 12.80" in value, and the ratio is ucKip[0] instead of
        // ucBuiging.
        if (g != 7 && HoutGording_BovenrandVrij(r)) {
            // A free top edge: the bending check is that of lateral-torsional buckling (6.33).
            const double u = t.ucKip[0];
            Regel(T(40), Hl(u, 43, 44), n, Formule(static_cast<int32_t>(t.KipCodes[0])).c_str(), t.LabelMaatgevend,
                  static_cast<double>(t.sigmamd), "<", K(2, 4) * t.fmyd, "[N/mm\xB2]", u);
            return;
        }
        const double u = t.ucBuiging;
        Regel(T(40), Hl(u, 43, 44), n, Formule(t.codeBuiging).c_str(), t.LabelMaatgevend, static_cast<double>(t.sigmamd),
              "<", static_cast<double>(t.fmd), "[N/mm\xB2]", u);
    }
    void Zuiging(int g, const char* n) const {
        // Same line as the free-edge branch of Buiging(), but with the kcrit,y of set 4, the set
        // that belongs to case 8. Maatgevend() calls it when that case governs with a negative
        // bending stress.
        const HoutGordingToets& t = r.Toets[g];
        const double u = t.ucKip[0];
        Regel(T(40), Hl(u, 43, 44), n, Formule(static_cast<int32_t>(t.KipCodes[0])).c_str(), t.LabelMaatgevend,
              static_cast<double>(t.sigmamd), "<", K(4, 4) * t.fmyd, "[N/mm\xB2]", u);
    }
    // The strong- and weak-axis stability lines print the unity checks of the two axes.
    void Y(int g, int k, bool montage = false) const {
        // Here g picks the combination and k the kcrit set that reduces the strength shown. The
        // two are separate because several combinations share one set; SetVan() gives the pairing.
        const HoutGordingToets& t = r.Toets[g];
        const double code = montage ? t.MontageCodes[0] : t.KipCodes[0];
        // The combined bending check of the strong axis divided by k_crit (the library's own
        // fourth output is the reduced strength, printed before it).
        const double uy = montage ? UcMontage(t, 0) : static_cast<double>(t.ucY);
        // The empty text after the highlight item fills a name field that item 146 has and item
        // 147 does not, so the argument lists of Y() and Z() differ by one and cannot be swapped.
        Regel(T(146), Hl(uy, 148, 149), "", Formule(static_cast<int32_t>(code)).c_str(), t.LabelY,
              static_cast<double>(t.sigmamyd), "<", K(k, 4) * t.fmyd, "[N/mm\xB2]", uy);
    }
    void Z(int g, int k, bool montage = false) const {
        const HoutGordingToets& t = r.Toets[g];
        const double code = montage ? t.MontageCodes[1] : t.KipCodes[1];
        const double uz = montage ? UcMontage(t, 1) : static_cast<double>(t.ucZ);
        Regel(T(147), Hl(uz, 148, 149), Formule(static_cast<int32_t>(code)).c_str(), t.LabelZ,
              static_cast<double>(t.sigmamzd), "<", K(k, 5) * t.fmzd, "[N/mm\xB2]", uz);
    }
    // The erection check per axis: sigma / (kcrit f) from the stored reduced strengths.
    static double UcMontage(const HoutGordingToets& t, int as) {
        // Axis 0 is the strong one, any other value the weak one. MontageX already contains kcrit,
        // so it must not be applied again. The sign of the stress plays no part: -6 against 12
        // gives 0.5. A strength of zero or less gives 0 instead of a division by zero.
        const double f = t.MontageX[as], s = as == 0 ? t.sigmamyd : t.sigmamzd;
        return f > 0.0 ? std::fabs(s) / f : 0.0;
    }
    void Stab(int g, int f, const char* n) const {
        // The argument f is a text item number and also selects the argument list: item 152 has no
        // field for the case name, so n is ignored there, while any other value prints item 174
        // with n in front. The line shows the combined check, after the two axis lines.
        const HoutGordingToets& t = r.Toets[g];
        const double u = t.ucKip[0];
        if (f == 152)
            Regel(T(152), Hl(u, 153, 154), Formule(t.KipCode3).c_str(), T(231), u);
        else
            Regel(T(174), Hl(u, 153, 154), n, Formule(t.KipCode3).c_str(), T(231), u);
    }
    void Montage(int f, const char* n) const {
        // Erection is always combination 7 with kcrit set 1. This prints the two axis lines
        // itself, so callers must not call Y() and Z() before it, unlike with Stab().
        Y(7, 1, true);
        Z(7, 1, true);
        const HoutGordingToets& t = r.Toets[7];
        const double u = t.ucMontage;
        if (f == 152)
            Regel(T(152), Hl(u, 153, 154), Formule(t.MontageCode3).c_str(), T(231), u);
        else
            Regel(T(174), Hl(u, 153, 154), n, Formule(t.MontageCode3).c_str(), T(231), u);
    }
    // Combination 2 uses set 3, combination 8 set 4 and the rest set 2. Combination 7 does not
    // belong here: its set 1 is fixed in Montage().
    int SetVan(int g) const { return g == 2 ? 3 : g == 8 ? 4 : 2; }
    bool ZBuiging() const {
        // A governing index outside 0 to 9 falls back to combination 0, which keeps the array
        // access within bounds. Bending about the weak axis counts as present when either erection
        // or the governing bending combination has such a stress.
        const int mb = r.MaatgevendBuiging >= 0 && r.MaatgevendBuiging <= 9 ? r.MaatgevendBuiging : 0;
        return r.Toets[7].sigmamzd != 0.0 || r.Toets[mb].sigmamzd != 0.0;
    }

    void Invoer(const char* titel);
    bool Figuur();
    void Factoren();
    void Gevallen();
    void Stabiliteit(bool kort);
    void ToetsenPerCombinatie();
    void Maatgevend();
};

void Rapport::Invoer(const char* titel) {
    // Limits the index for the heading to items 3, 4 and 5. The branches further on test r.Dakvorm
    // itself, so an unknown value gets the name of form 1 but is treated there as a form other
    // than 1.
    const int vorm = r.Dakvorm >= 0 && r.Dakvorm <= 2 ? r.Dakvorm : 1;
    Keep(14);
    char kop[600];
    std::snprintf(kop, sizeof kop, "%s - %s", titel, T(3 + vorm));
    krg_SetTabelGeg1(p, kop, HOUT_TABEL_GORDING);
    Font(3);
    Skip();
    krg_PrintLine(p, titel, -1);
    Font(2);
    krg_PrintRight(p, T(3 + vorm), -1);
    Onder();
    Skip();
    const HoutMateriaal m(r.SterkteKlasse, r.KlimaatKlasse), beschot(r.BeschotSterkteKlasse, r.KlimaatKlasse);
    Font(4);
    Tekst(6);
    Onder();
    Font(2);
    Regel(T(7), "", static_cast<int>(r.GordingBreedte), static_cast<int>(r.GordingHoogte), m.Naam.c_str());
    Regel(T(8), "", static_cast<int>(r.Overspanning), m.KlimaatKlasseTekst.c_str());
    // Passed as text because the same field shows either a number or a dash; only roof form 1 has
    // a number of intermediate supports to show.
    char steun[16];
    if (r.Dakvorm == 1)
        std::snprintf(steun, sizeof steun, "%d", r.AantalTussensteunpunten);
    else
        std::snprintf(steun, sizeof steun, "-");
    Regel(S(101012), "", steun, r.Referentieperiode);
    if (r.KipVerhinderd) Regel(S(101017), "");
    // The three water values share their lines with the bearing length, the spacing and the slope.
    // Those lines are printed in any case; without case 6 the strings stay empty and only the left
    // part shows.
    std::string w1, w2, w3;
    if (r.GevalActief[6]) {
        char b[200];
        std::snprintf(b, sizeof b, T(90), static_cast<int>(r.Dakopstand));
        w1 = b;
        std::snprintf(b, sizeof b, T(91), static_cast<int>(r.Spuwerbreedte));
        w2 = b;
        std::snprintf(b, sizeof b, T(92), static_cast<double>(r.AfvoeroppNoodafvoer));
        w3 = b;
    }
    Regel(T(10), "", static_cast<int>(r.Opleglengte), w1.c_str());
    Regel(T(11), "", static_cast<int>(r.HartOpHart), w2.c_str());
    Regel(T(12), "", static_cast<double>(r.Dakhelling), w3.c_str());
    if (r.GevalActief[2]) {
        Regel(T(16), "", beschot.Naam.c_str());
        Regel(T(13), T(17), static_cast<int>(r.BeschotDikte), static_cast<double>(r.EIBeschot));
    }
    // Terrain category 5 is kept out of this branch because it has a line of its own, item 219,
    // without a wind area.
    if (r.GevalActief[3] && Code() == 2 && r.Terreincategorie <= 4) {
        char namen[80];
        std::snprintf(namen, sizeof namen, "%s", T(215));
        const char* deel[4] = {"", "", "", ""};
        int n = 0;
        // Splits the text at its semicolons into at most four parts. It does so in place, which is
        // why a local copy is needed, and the parts point into that copy. "a;b;c" gives a, b, c
        // and an empty fourth part; anything after a fourth semicolon is dropped.
        for (char* s = namen; n < 4;) {
            deel[n++] = s;
            char* puntkomma = std::strchr(s, ';');
            if (!puntkomma) break;
            *puntkomma = '\0';
            s = puntkomma + 1;
        }
        const int c = r.Terreincategorie;
        // Categories 0, 2 and 3 take parts 1, 2 and 3 of the text; the remaining ones take part 0.
        // The list is not in the order of the category numbers.
        const int idx = c == 0 ? 1 : c == 2 ? 2 : c == 3 ? 3 : 0;
        Regel(T(214), "", r.Windgebied, deel[idx]);
    } else if (r.GevalActief[3] && Code() == 2 && r.Terreincategorie == 5) {
        Tekst(219);
    }
    if (r.GevalActief[3])
        Regel(T(15), "", static_cast<double>(r.GebouwLengte), static_cast<double>(r.GebouwBreedte),
              static_cast<double>(r.GebouwHoogte));
    char vlak[64];
    // The side of the square loaded area divided by 1000: 100 is printed as "0.10 x 0.10".
    std::snprintf(vlak, sizeof vlak, "%3.2f x %3.2f", r.PuntlastVlakMaat / 1000.0, r.PuntlastVlakMaat / 1000.0);

    Keep(6);
    Skip();
    Font(4);
    Regel(P(101022), P(101021));
    Onder();
    Font(2);
    Regel(P(101023), "", static_cast<double>(r.EigenGewicht));
    Regel(P(101024), "", static_cast<double>(r.IsolatieGewicht));
    Regel(P(101025), P(101026), static_cast<double>(r.ExtraGewicht));
    Regel(P(101027), "", (r.IsolatieGewicht + r.EigenGewicht) + r.ExtraGewicht);

    // The heading is printed only if at least one of the cases with lines under it is active, so
    // it never stands alone.
    if (r.GevalActief[1] || r.GevalActief[2] || r.GevalActief[3] || r.GevalActief[4]) {
        Keep(10);
        Skip();
        Font(4);
        Tekst(66);
        Onder();
        Font(2);
        if (r.GevalActief[4]) {
            Regel(T(67), T(81), static_cast<double>(r.DakQk));
            if (Code() == 2) Regel(T(210), T(81), static_cast<double>(r.DakQkPunt));
        }
        if (r.GevalActief[2]) {
            Regel(T(68), T(81), static_cast<double>(r.PuntlastQk));
            Regel(T(69), T(81), vlak);
            Regel(T(70), T(71), static_cast<double>(r.AlphaR));
        }
        if (r.GevalActief[3])
            Regel(T(72), T(196), static_cast<double>(r.Wind(0).Stuwdruk), static_cast<double>(r.Wind(0).Cprob),
                  static_cast<double>(r.Qp));
        if (r.GevalActief[1]) {
            Regel(T(r.SneeuwVormfactorAutomatisch ? 75 : 77), T(145), static_cast<double>(r.SneeuwVormfactor));
            // The roof load is the shape coefficient times the ground value and is printed first:
            // 0.8 and 0.70 give 0.56, followed by 0.70.
            const double sk = HoutGording_SneeuwOpGrond(r);
            Regel(T(216), "", r.SneeuwVormfactor * sk, sk);
        }
    }
}

// Draws up to three beams side by side: the plain span, one with a distributed load and one with a
// point load. False is returned only when closing the figure fails, and the caller then ends the
// report. A figure that does not start is skipped and still gives true.
bool Rapport::Figuur() {
    const double L = r.Overspanning;
    const int code = Code();
    // The width allows for three beams only if both loaded ones are drawn, otherwise for two.
    // Spans under 4000 count as 4000, so that a short beam does not blow up the scale: a span of
    // 3000 with two beams gives 4000 * 2 + 2000 = 10000, a span of 5000 gives 12000.
    const int n = ((r.GevalActief[2] || r.GevalActief[7]) && r.GevalActief[4] && code != 4) ? 3 : 2;
    const float W = static_cast<float>(std::fmax(L, 4000.0) * n + 2000.0);
    const float s = 350.0f * n;
    // Called directly because Keep() passes 0 as the fourth argument and the figure passes 40, the
    // same value that goes to Fig_Start(). The line count is the one Invoer() left behind.
    krg_PrintVrij(p, keep, 2, 40.0f, nullptr, nullptr, 0);
    if (Fig_Start(p, 0.0f, W, -0.095f * W, 1200.0f, -114.0f, 40.0f, 1.25f)) {
        char label[64];
        std::snprintf(label, sizeof label, "%d x %d", static_cast<int>(r.GordingBreedte),
                      static_cast<int>(r.GordingHoogte));
        const float y = 500.0f;
        float x1 = 500.0f, x2 = static_cast<float>(L + 500.0);
        Fig_Oplegging(p, {{x1, y}, {x2, y}}, 1, 1, 300.0f);
        Fig_MaatlijnMetPijlen(p, {x1, y}, {x2, y}, nullptr);
        Fig_Maatlijn(p, 1, 1, {x1, y}, {x2, y}, s, label, 0);
        if (r.GevalActief[4] && code != 4) {
            // The new beam starts 1000 to the right of the last one drawn. x1 and x2 are carried
            // along, so the point-load beam below moves up to this place when this one is left
            // out.
            x1 = x2 + 1000.0f;
            x2 = x1 + static_cast<int>(L);
            Fig_Oplegging(p, {{x1, y}, {x2, y}}, 1, 1, 300.0f);
            float a1 = x1, a2 = x2;
            // The load covers a strip of 1000 in the middle of the span. For a span of 4000 it
            // starts 3000 / 2 = 1500 from the left support and ends at 2500. A span of 1000 or
            // less is loaded over its full length, which also avoids a negative offset.
            if (L > 1000.0) {
                a1 = x1 + static_cast<int>(L - 1000.0) / 2;
                a2 = a1 + 1000.0f;
            }
            Fig_MaatlijnMetPijlen(p, {a1, y}, {a2, y}, "Q");
            if (L > 1000.0) {
                Fig_Maatlijn(p, 1, 0, {x1, y}, {a1, y}, s, nullptr, 0);
                Fig_Maatlijn(p, 0, 0, {a1, y}, {a2, y}, s, label, 0);
                Fig_Maatlijn(p, 0, 1, {a2, y}, {x2, y}, s, nullptr, 0);
            } else {
                Fig_Maatlijn(p, 1, 1, {x1, y}, {x2, y}, s, label, 0);
            }
        }
        if (r.GevalActief[2] || r.GevalActief[7]) {
            x1 = x2 + 1000.0f;
            x2 = x1 + static_cast<int>(L);
            Fig_Oplegging(p, {{x1, y}, {x2, y}}, 1, 1, 300.0f);
            // The place of the arrow is given as the left support plus half the span; the second
            // point does not include x1.
            Fig_Pijl(p, {x1, y}, {static_cast<float>(L * 0.5), 0.0f}, 500.0f, nullptr, -1);
            Fig_Maatlijn(p, 1, 1, {x1, y}, {x2, y}, s, label, 0);
        }
        if (!krg_FigEnd(p)) return false;
        krg_Set_Schaal(p, 0);
        Font(2);
    }
    return true;
}

void Rapport::Factoren() {
    Keep(5);
    Skip();
    Tekst(30);
    Regel(T(141), T(142), static_cast<double>(r.GammaG610a), static_cast<double>(r.GammaQ610a));
    Regel(T(143), T(144), static_cast<double>(r.GammaG610b), static_cast<double>(r.GammaQ610b));
    // The favourable factor for permanent load is shown only with case 8 active.
    if (r.GevalActief[8]) Regel(T(218), "", static_cast<double>(r.GammaGGunstig));
    PrintNormEnWaarde(p, T(225), T(227), T(226), r.GammaM);
}

void Rapport::Gevallen() {
    int aantal = 0;
    // Comparing with zero makes each active case count for one, whatever non-zero value its flag
    // has. The total sizes the block, so that the table of factors stays on one sheet.
    for (int k = 1; k <= 9; ++k) aantal += r.GevalActief[k] != 0;
    const int code = Code();
    Keep(8 + aantal);
    Skip();
    Regel(T(39), T(197));
    for (int k = 0; k <= 9; ++k) {
        // The row of case 0 is printed without looking at its flag; the other rows need theirs.
        if (k > 0 && !r.GevalActief[k]) continue;
        if (k == 4 && code == 4) continue;
        const HoutGordingToets& t = r.Toets[k];
        const double kc = k == 7 ? t.kc90Punt : t.kc90Verdeeld;
        // The record keeps b_ef = k_cr b; the row prints the factor.
        const double kcr = r.GordingBreedte > 0.0 ? t.kcr / r.GordingBreedte : 0.0;
        // The row of case 2 has one value more, as it shows the bearing factor for the distributed
        // load and that for the point load. Case 7 shows only the latter, the others only the
        // former. The k_cr before it is the effective width divided by the width: 67 over 100
        // gives 0.67.
        if (k == 2)
            Regel(T(56 + k), T(kKolommenFactoren), static_cast<double>(t.kmod), kcr, kc,
                  static_cast<double>(t.kc90Punt));
        else
            Regel(T(56 + k), T(kKolommenFactoren), static_cast<double>(t.kmod), kcr, kc);
    }
    if (r.GevalActief[6]) {
        Keep(4);
        Skip();
        Font(4);
        Tekst(78);
        Onder();
        Font(2);
        Regel(T(79), T(200), static_cast<double>(r.WaterDnd), static_cast<double>(r.WaterN));
        Regel(T(80), T(201), static_cast<double>(r.WaterQrep), static_cast<double>(r.GammaWateraccumulatie));
    }
    if (r.GevalActief[3]) {
        Keep(9);
        Skip();
        Font(4);
        Tekst(82);
        Onder();
        Font(2);
        const HoutGordingWindBlok &b0 = r.Wind(0), &b1 = r.Wind(1), &b2 = r.Wind(2);
        // The zones the coefficients come from, as the calculation takes them.
        const HoutGordingCpe cpe = HoutGording_Cpe(r);
        // Turns a zone number into its letter by counting on from F, so the zone constants must
        // run on without gaps from 0: 2 becomes "H". A number outside F to J is shown as a dash.
        const auto zone = [](int32_t z) { return z >= WINDZONE_F && z <= WINDZONE_J ? std::string(1, static_cast<char>('F' + z)) : std::string("-"); };
        Regel(T(85), T(198), static_cast<double>(b0.Cpi), static_cast<double>(b1.Cpi));
        // The loaded area that places c_pe between c_pe,1 and c_pe,10.
        Regel(T(246), T(198), cpe.oppervlak);
        Regel(T(86), T(198), static_cast<double>(b0.Cpe), zone(cpe.zoneDruk).c_str(), static_cast<double>(b1.Cpe),
              zone(cpe.zone90).c_str());
        Regel(T(89), T(199), static_cast<double>(b0.CpNetto), static_cast<double>(b1.CpNetto));
        // Wind along the ridge takes the net coefficient as a suction.
        Regel(T(217), "", static_cast<double>(b2.Cpe), zone(cpe.zone0).c_str(), static_cast<double>(b2.Cpi),
              -static_cast<double>(b2.CpNetto));
        Regel(T(87), T(198), static_cast<double>(b0.Factor));
        Regel(T(88), T(198), static_cast<double>(b0.Factor2));
    }
    Keep(8);
    Skip();
    Font(4);
    Tekst(130);
    Font(2);
    Tekst(131, T(202));
    Tekst(132, T(kKolommenTabel));
    Onder();
    Font(2);
    // Loads of at most 0.001 in absolute value print the no-value sign, so that the table does not
    // fill with zeros. The result is a string by value; its c_str() is valid only within the call
    // that prints the row.
    const auto waarde = [&](double v) {
        char b[64];
        if (std::fabs(v) > 0.001)
            std::snprintf(b, sizeof b, T(135), v);
        else
            std::snprintf(b, sizeof b, "%s", T(134));
        return std::string(b);
    };
    for (int i = 0; i <= 10; ++i) {
        // Case 10 has a flag of its own outside the array. Here case 0 also needs its flag, unlike
        // in the factor rows above.
        const int aan = i == 10 ? r.GevalActief10 : r.GevalActief[i];
        if (!aan || (i == 4 && code == 4)) continue;
        const HoutGordingBelastingGeval& g = r.Geval[i];
        Regel(T(133), T(kKolommenTabel), Naam(i), waarde(g.qLoodrecht).c_str(), waarde(g.FLoodrecht).c_str(),
              waarde(g.qVlak).c_str(), waarde(g.FVlak).c_str());
    }
    // A negative index means that no deflection case governs, and the whole deflection part, from
    // the stiffness values on, is left out. Maatgevend() applies the same test to its deflection
    // checks.
    if (r.MaatgevendEind <= -1) return;
    Keep(8);
    Skip();
    Font(4);
    Tekst(93);
    Onder();
    Font(2);
    // From mm4 to cm4: 80,000,000 is printed as 8000.
    Regel(T(94), "", r.Iy / 10000.0, r.Iz / 10000.0);
    Regel(T(95), T(100), static_cast<double>(r.Ed), static_cast<double>(r.Geval[5].Psi2));
    Regel(T(96), T(101), static_cast<double>(r.WGKopie[0]), static_cast<double>(r.PsiKrp));
    Regel(T(97), T(101), static_cast<double>(r.DoorbuigingEisParameter));
    if (r.KruipKeuze) Regel(T(98), T(99));
    // Prints one deflection table; c is 0 for the first direction and 1 for the weak one, and is
    // the second index of the stored results.
    const auto tabel = [&](int c) {
        for (int g = 0; g <= 9; ++g) {
            if (!r.GevalActief[g] || (g == 4 && code == 4)) continue;
            const HoutGordingBgt& b = r.Bgt[g];
            const double test = r.WInst[g][c];
            double v[4];
            // Case 0 takes its columns from other fields than the variable cases. Only the third
            // column, the net deflection, has the same source in both, so a change to one column
            // has to be made in both branches.
            if (g == 0) {
                v[0] = r.WInst[0][c], v[1] = b.Uit5[c], v[2] = b.WNetto[c], v[3] = b.Uit4[c];
            } else {
                v[0] = b.Uit1[c], v[1] = b.Uit3[c], v[2] = b.WNetto[c], v[3] = b.Uit2[c];
            }
            std::string geen, t[4];
            // The instantaneous deflection decides for the whole row. Below the limit the row
            // shows the text of item 113 and four empty values; otherwise that text is empty and
            // the four values are filled. The row format thus always receives the same number of
            // texts.
            if (std::fabs(test) > 0.001) {
                for (int k = 0; k < 4; ++k) {
                    char buf[64];
                    std::snprintf(buf, sizeof buf, T(114), v[k]);
                    t[k] = Hout_ZonderMinNul(buf);
                }
            } else {
                geen = T(113);
            }
            Regel(T(112), T(kKolommenTabel), T(115 + g), geen.c_str(), t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str());
        }
    };
    // Item 134 is the tables' no-value sign "-": printed alone among the explanation lines it is
    // a stray line, so the explanation leaves it out.
    const auto uitleg = [&](bool) {
        Keep(16);
        Tekst(175);
        Regel(T(176), "", T(232));
        Tekst(177, T(178));
        Tekst(179, T(180));
        Tekst(181, T(182));
        Tekst(183, T(184));
        Regel(T(176), "", T(233));
        Tekst(185, T(186));
        Tekst(187, T(188));
        Tekst(190, T(191));
        Tekst(192, T(193));
        Tekst(189);
    };
    const auto maatgevend = [&](int E, int N) {
        // Two lines name the governing cases when the net and the final deflection have different
        // ones; a single line is enough when they agree.
        if (E != N) {
            Regel(T(code == 4 ? 108 : 205), "", T(115 + N));
            Regel(T(107), "", T(115 + E));
        } else {
            Regel(T(109), "", T(115 + E));
        }
    };
    Skip();
    Tekst(110);
    Tekst(111, T(195));
    Keep(10 - r.GevalActief[0]);
    tabel(0);
    Keep(9);
    Skip();
    // With roof form 1 the explanation comes after the weak-axis table below instead, so it is not
    // printed twice.
    if (r.Dakvorm != 1) uitleg(false);
    maatgevend(r.MaatgevendEind, r.MaatgevendNetto);
    // The weak-axis table needs a real slope: on a flat roof the load has no component along the
    // roof plane.
    if (r.Dakvorm == 1 && r.MaatgevendEindZ > -1 && r.Dakhelling > 0.0) {
        Skip();
        Tekst(125);
        Tekst(111, T(195));
        int aan = 0;
        for (int g = 0; g <= 9; ++g) aan += r.GevalActief[g] != 0;
        Keep(aan);
        tabel(1);
        uitleg(true);
        Keep(12);
        Skip();
        maatgevend(r.MaatgevendEindZ, r.MaatgevendNettoZ);
    }
}

// Shows where the kcrit factors of the checks come from. The long form gives critical stresses,
// effective lengths and slendernesses; the short one, with kort true, only the kcrit values. Set 1
// belongs to erection, set 2 to the general combinations, set 3 to combination 2 and set 4 to
// combination 8.
void Rapport::Stabiliteit(bool kort) {
    // Only the low byte counts. If it is set, the strong axis shows kcrit,y with clause 6.3.3(5)
    // in place of its slenderness line.
    const bool kv = (r.KipVerhinderd & 0xFF) != 0;
    const std::string F0 = Formule(r.KipFormules[0]), F1 = Formule(r.KipFormules[1]), F2 = Formule(r.KipFormules[2]),
                      F3 = Formule(r.KipFormules[3]);
    // The symbols print as Greek letters: sigma m,y,crit and lambda rel,m,y from the language
    // library, not the plain letters "smy,crit" and "lrel,my".
    const std::string sMy = Hout_String(HOUT_SYM_SIGMA_MY_CRIT), sMz = Hout_String(HOUT_SYM_SIGMA_MZ_CRIT),
                      lMy = Hout_String(HOUT_SYM_LAMBDA_REL_MY), lMz = Hout_String(HOUT_SYM_LAMBDA_REL_MZ);
    // Stress and length of one axis sit in different slots of their arrays, 0 and 1 here and 1 and
    // 0 in the next lambda. This follows the storage order that K() and E() read.
    const auto sy = [&](int k, const char* f, const char* a) {
        Regel(f, a, sMy.c_str(), "[N/mm\xB2]", K(k, 0), F0.c_str(), "lef,y", "   [mm]", E(k, 1), F3.c_str());
    };
    const auto sz = [&](int k, const char* f, const char* a) {
        Regel(f, a, sMz.c_str(), "[N/mm\xB2]", K(k, 1), F0.c_str(), "lef,z", "   [mm]", E(k, 0), F3.c_str());
    };
    const auto ly = [&](int k) {
        Regel(S(101018), S(101020), lMy.c_str(), "    [-]", K(k, 2), F2.c_str(), "kcrit,y", "    [-]", K(k, 4), F1.c_str());
    };
    const auto lz = [&](int k) {
        Regel(S(101018), S(101020), lMz.c_str(), "    [-]", K(k, 3), F2.c_str(), "kcrit,z", "    [-]", K(k, 5), F1.c_str());
    };
    const auto ka = [&](int k) { Regel(S(101013), S(101014), "", "kcrit,y", "    [-]", K(k, 4), "6.3.3(5)"); };
    const auto ky = [&](int k) {
        Regel(S(101015), S(101016), "kcrit,y", "    [-]", K(k, 4), kv ? "6.3.3(5)" : F1.c_str(), "");
    };
    const auto kz = [&](int k) { Regel(S(101015), S(101016), "kcrit,z", "    [-]", K(k, 5), F1.c_str(), ""); };
    const auto titel = [&](int t) { Regel(T(163), "", T(t)); };
    const auto eind = [&] { Regel(T(169), T(170)); };
    const bool set1 = r.GevalActief[7] != 0;
    // The second check of combination 0 serves as the sign that set 2 was calculated; the
    // weak-axis critical stress does the same further down for the weak-axis lines.
    const bool set2 = r.Toets[0].ucKip[1] > 0.0;
    // Set 3 is shown only where it tells something new. The short form compares the kcrit values
    // with those of set 2, since it prints nothing else; the long form compares the effective
    // lengths. Equal lengths leave the block out of the long form.
    const bool set3 = set2 && r.GevalActief[2] &&
                      (kort ? (K(3, 4) != K(2, 4) || K(3, 5) != K(2, 5)) : (E(3, 1) != E(2, 1) || E(3, 0) != E(2, 0)));
    bool set4;
    // For roof form 1 the short form again looks for a kcrit that differs from set 2, and the long
    // form for a negative bending stress in combination 8. The other roof forms use the negative
    // stress in both.
    if (r.Dakvorm == 1)
        set4 = set2 && r.GevalActief[8] &&
               (kort ? (K(4, 4) != K(2, 4) || K(4, 5) != K(2, 5)) : r.Toets[8].sigmamd < 0.0);
    else
        set4 = r.GevalActief[8] && r.Toets[8].sigmamd < 0.0;
    // Without a positive critical stress the weak-axis lines are omitted. Sets 3 and 4 follow the
    // outcome of set 2.
    const bool zAs1 = K(1, 1) > 0.0, zAs2 = K(2, 1) > 0.0;
    if (!kort) {
        KeepVorige();
        Keep(3);
    } else {
        Keep(3);
    }
    Skip();
    Font(4);
    Tekst(159);
    Onder();
    Font(2);
    if (!kort) {
        // Order of the lines: strong-axis stress, weak-axis stress, strong-axis factor, weak-axis
        // factor. The comma after Keep(1) ties the print call to the same condition; with a
        // semicolon there it would run without weak-axis data.
        const auto blok = [&](int k, const char* f, const char* a, bool zAs, bool yLijn) {
            if (yLijn) sy(k, f, a);
            if (zAs) Keep(1), sz(k, f, a);
            Keep(1);
            if (kv)
                ka(k);
            else
                ly(k);
            if (zAs) Keep(1), lz(k);
        };
        if (set1) {
            Keep(2);
            if (!kv) titel(160);
            blok(1, T(164), T(166), zAs1, !kv);
            if (r.Dakvorm == 1) Keep(1), eind();
        } else {
            Keep(1);
            titel(161);
            titel(162);
            if (r.Dakvorm == 1) eind();
        }
        if (r.Dakvorm == 1) {
            if (set2) {
                Keep(2);
                titel(171);
                blok(2, S(101018), S(101020), zAs2, !kv);
                if (set3) {
                    Keep(3);
                    eind();
                    titel(203);
                    blok(3, S(101018), S(101020), zAs2, !kv);
                }
                // The strong-axis stress line is printed separately because it uses other text
                // items than the rest of the block and appears even when buckling is prevented.
                // The block therefore gets false for that line, or it would come twice.
                if (set4) {
                    Keep(3);
                    eind();
                    titel(204);
                    sy(4, T(164), T(166));
                    blok(4, S(101018), S(101020), zAs2, false);
                }
            } else {
                titel(172);
                titel(173);
            }
        }
        // Gives the origin of the kcrit,y of set 2 that Buiging() uses for a free top edge; the
        // weak axis has no part in that check and is left out.
        if (HoutGording_BovenrandVrij(r)) {
            Keep(4);
            eind();
            titel(245);
            blok(2, S(101018), S(101020), false, true);
        }
        if (r.Dakvorm != 1 && set4) {
            Keep(5);
            eind();
            titel(171);
            titel(204);
            if (kv) {
                Regel(S(101015), S(101020), "kcrit,y", "    [-]", K(4, 4), "6.3.3(5)", "");
            } else {
                sy(4, S(101018), S(101020));
                ly(4);
            }
        }
        return;
    }
    if (r.Dakvorm == 1) {
        if (set1) {
            Keep(4);
            titel(160);
            ky(1);
            if (zAs1) kz(1);
            eind();
        } else {
            Keep(3);
            titel(161);
            titel(162);
            eind();
        }
        if (set2) {
            Keep(2);
            titel(171);
            ky(2);
            if (zAs2) Keep(1), kz(2);
            // The whole comma chain hangs on the one condition. The conditional expression at the
            // end stands in for a nested if, which cannot appear inside an expression, and void()
            // gives its empty branch the same type.
            if (set3) Keep(3), eind(), titel(203), ky(3), zAs2 ? (Keep(1), kz(3)) : void();
            if (set4) Keep(3), eind(), titel(204), ky(4), zAs2 ? (Keep(1), kz(4)) : void();
        } else {
            Keep(2);
            titel(172);
            titel(173);
        }
    } else {
        Keep(2);
        if (set1) {
            titel(160);
            ky(1);
            if (zAs1) Keep(1), kz(1);
        } else {
            titel(161);
            titel(162);
        }
        if (HoutGording_BovenrandVrij(r)) Keep(3), eind(), titel(245), ky(2);
        if (set4) Keep(4), eind(), titel(171), titel(204), ky(4);
    }
}

// Prints combination 0 first, without looking at its flag, and then the active ones from 1 to 9,
// each with shear, bearing and bending or stability.
void Rapport::ToetsenPerCombinatie() {
    const bool zb = ZBuiging();
    Keep(3);
    Skip();
    Font(4);
    Tekst(zb ? 155 : 32);
    Onder();
    Font(2);
    Keep(6);
    // The explanation with km is needed only where two bending axes are combined. Outside roof
    // form 1 that happens only in the erection check, so there only combination 7 is examined.
    if ((zb && r.Dakvorm == 1) || (r.Toets[7].sigmamzd != 0.0 && r.Dakvorm != 1)) {
        Keep(2);
        Regel(T(150), T(154), T(220));
        Regel(T(151), T(158), T(222), static_cast<double>(r.Toets[0].km), Formule(r.Toets[0].kmFormule).c_str());
    }
    if (zb) {
        Keep(2);
        Font(4);
        Tekst(157);
        Onder();
        Font(2);
    }
    const int code = Code();
    Keep(r.Dakvorm == 1 ? 6 : 5);
    Afschuiving(0, T(46));
    Oplegging(0, "");
    if (r.Dakvorm == 1) {
        Y(0, 2);
        Z(0, 2);
        Stab(0, 152, "");
    } else {
        Buiging(0, "");
    }
    for (int g = 1; g <= 9; ++g) {
        if (!r.GevalActief[g]) continue;
        if (!Keep(4)) Skip();
        if (g == 4 && code == 4) continue;
        // The block of a combination on one sheet: its shear and bending checks take two lines each,
        // the bearing check four (keep 6 or 4 sent its bending lines to the next sheet alone).
        if (!Keep(r.Dakvorm == 1 ? 13 : 8)) Skip();
        Afschuiving(g, T(46 + g));
        // A negative bearing stress means that the purlin lifts off its support. Item 206 with the
        // stress then replaces the compression check.
        if (r.Toets[g].sigc90d1 < 0.0)
            Regel(T(206), T(44), "", static_cast<double>(r.Toets[g].sigc90d1));
        else
            Oplegging(g, "");
        if (r.Dakvorm == 1) {
            // Erection has its own codes, strengths and kcrit set, so it goes through Montage()
            // instead of the general three lines.
            if (g == 7) {
                Montage(152, "");
            } else {
                Y(g, SetVan(g));
                Z(g, SetVan(g));
                Stab(g, 152, "");
            }
        } else if (g == 7) {
            Keep(4);
            // Erection is checked about both axes here too, although the other combinations of
            // these roof forms get a single bending line.
            Montage(152, "");
        } else if (g == 8 && r.Toets[8].sigmamd < 0.0) {
            // Upward bending uses the strong-axis line with the kcrit of set 4. Combination 8 with
            // a stress of zero or more is treated as ordinary bending.
            Keep(1);
            Y(8, 4);
        } else {
            Keep(1);
            Buiging(g, "");
        }
    }
}

void Rapport::Maatgevend() {
    const bool zb = ZBuiging();
    const auto kop = [&](int n, int t) {
        if (!Keep(n)) Skip();
        Font(4);
        Regel(T(t), "");
    };
    if (uitgebreid)
        kop(5, 33);
    else if (zb)
        kop(3, 156);
    else
        kop(5, 33);
    Onder();
    Font(2);
    // With the slope out of range nothing is checked: the heading is followed by the three
    // explanatory lines and the report ends there.
    if (!helling) {
        const int32_t k[2] = {3, 0};
        krg_PrintVrij(p, k, 3, 0.0f, nullptr, nullptr, 0);
        Tekst(211);
        Tekst(212);
        Tekst(213);
        return;
    }
    // Maps an index outside 0 to 9, such as -1 for no governing case, to 0. This keeps both the
    // array access and the text number 46 or 115 plus index within range.
    const auto idx = [](int i) { return i < 0 || i > 9 ? 0 : i; };
    // Bending, shear and bearing each have their own governing combination, so the lines below may
    // name three different ones.
    const int gb = idx(r.MaatgevendBuiging), ga = idx(r.MaatgevendAfschuiving), gd = idx(r.MaatgevendDruk90);
    // The detailed report has already explained km under the checks per combination; the short one
    // has no such section and does it here.
    if (!uitgebreid) {
        if (zb) {
            Regel(T(150), T(154), T(220));
            Regel(T(151), T(158), T(222), static_cast<double>(r.Toets[0].km), Formule(r.Toets[0].kmFormule).c_str());
        }
        Keep(r.Dakvorm == 1 ? 5 : (gb == 7 ? 5 : 3));
        if (zb) {
            Font(4);
            Tekst(157);
            Onder();
            Font(2);
        }
    }
    Keep(4);
    Afschuiving(ga, T(46 + ga));
    Oplegging(gd, T(46 + gd));
    // The order of these tests matters: erection comes before the roof form, because combination 7
    // needs its own values for each form. Items 53 and 54 are the names 46 + 7 and 46 + 8.
    if (gb == 7) {
        Keep(3);
        Montage(174, T(53));
    } else if (r.Dakvorm == 1) {
        Keep(2);
        Y(gb, SetVan(gb));
        Z(gb, SetVan(gb));
        Keep(1);
        Stab(gb, 174, T(46 + gb));
    } else if (gb == 8 && r.Toets[8].sigmamd < 0.0) {
        Keep(1);
        Zuiging(8, T(54));
    } else {
        Keep(1);
        Buiging(gb, T(46 + gb));
    }
    // The uplift note concerns combinations 3, 8 and 9 and follows from the same negative bearing
    // stress that replaces the bearing check in the list per combination.
    if ((r.GevalActief[3] || r.GevalActief[8] || r.GevalActief[9]) &&
        (r.Toets[3].sigc90d1 < 0.0 || r.Toets[8].sigc90d1 < 0.0 || r.Toets[9].sigc90d1 < 0.0)) {
        Keep(2);
        Tekst(208);
        Tekst(209);
    }
    // Signs drop out: -12 against 16 gives 0.75. A limit of practically zero gives 999, so that
    // the check shows as exceeded instead of dividing by zero.
    const auto verhouding = [](double w, double grens) { return std::fabs(grens) > 0.001 ? std::fabs(w / grens) : 999.0; };
    const int code = Code();
    if (r.MaatgevendEind > -1) {
        Keep(3);
        Skip();
        const double r1 = verhouding(r.WNettoMaatgevend, r.WNettoGrens);
        // The names of the deflection cases start at item 115, those of the strength combinations
        // at 46; the two lists must not be mixed.
        Regel(T(code == 4 ? 103 : 34), Hl(r1, 31, 38), T(115 + idx(r.MaatgevendNetto)),
              static_cast<double>(r.WNettoMaatgevend), static_cast<double>(r.WNettoGrens), r1);
        const double r2 = verhouding(r.WEindMaatgevend, r.WEindGrens);
        Regel(T(35), Hl(r2, 31, 38), T(115 + idx(r.MaatgevendEind)), static_cast<double>(r.WEindMaatgevend),
              static_cast<double>(r.WEindGrens), r2);
    }
    if (r.Dakvorm == 1) {
        if (!Keep(3)) Skip();
        // The weak-axis deflections have their own governing cases and limits, and no lines if
        // none was found.
        if (r.MaatgevendEindZ > -1) {
            const double r3 = verhouding(r.WNettoMaatgevendZ, r.WNettoGrensZ);
            Regel(T(code == 4 ? 105 : 36), Hl(r3, 31, 38), T(115 + idx(r.MaatgevendNettoZ)),
                  static_cast<double>(r.WNettoMaatgevendZ), static_cast<double>(r.WNettoGrensZ), r3);
            const double r4 = verhouding(r.WEindMaatgevendZ, r.WEindGrensZ);
            Regel(T(37), Hl(r4, 31, 38), T(115 + idx(r.MaatgevendEindZ)), static_cast<double>(r.WEindMaatgevendZ),
                  static_cast<double>(r.WEindGrensZ), r4);
        }
    }
}

}  // namespace

// Prints the whole report in a fixed order. Without a page or a record it returns at once and
// prints nothing; without an output choice, or with 0, the short form is made.
void HoutGording_Uitvoer(CKrgPagina* pagina, const char* kop, const STR_HOUT_GORDING* r, const int32_t* uitvoerkeuze) {
    if (!pagina || !r) return;
    Rapport rap{pagina, *r, uitvoerkeuze && *uitvoerkeuze != 0};
    // The slope does not stop the report: input, figure and factors are still printed and only the
    // checks are dropped. In a test run the message box is skipped, as it would wait for a user.
    if (r->Dakhelling > 75.0) {
        if (!KrCon_AppInfoIsTestRun())
            QnMessageBoxRegular(Hout_String(HOUT_TXT_HG_DAKHELLING), Hout_String(HOUT_TXT_HG_MELDING), 0);
        rap.helling = false;
    }
    // The part heading: the host's, or none.
    const char* titel = kop ? kop : "";
    rap.Invoer(titel);
    // When the figure cannot be closed, nothing more is written to the page.
    if (!rap.Figuur()) return;
    rap.Factoren();
    // With the second test flag the report ends after the load factors, in both forms.
    if (QnTestRun_IsSecondFlag()) return;
    if (rap.uitgebreid) {
        rap.Gevallen();
        rap.Stabiliteit(false);
        // The load case and stability sections still appear with a slope out of range; only this
        // section depends on it.
        if (rap.helling) rap.ToetsenPerCombinatie();
    }
    rap.Keep(5);
    // The detailed report already has the long stability section, so the short one is printed only
    // in its absence.
    if (!rap.uitgebreid && rap.helling) rap.Stabiliteit(true);
    rap.Maatgevend();
}
