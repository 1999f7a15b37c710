// The report of one weight-calculation part: the title, the project loads with their layers, and
// the calculation in the order of its tree with formulas, filled-in forms, values, units and the
// messages of the evaluation. Nothing is evaluated here: the record's stored values are printed.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "BelBiebApp.h"
#include "BelGewichtBer.h"
#include "CQnTmpStr.h"
#include "QnString.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr UINT TXT_KOLOMMEN = 63702;  // the column layout of the report's rows
constexpr UINT TXT_GEEN_RESOURCES = 63703;

// The buffer starts zeroed and LoadStringA cuts the text at 511 characters plus the terminator, so
// an id without a text gives an empty string instead of stray bytes.
std::string Str(UINT id) {
    char buf[512] = {};
    LoadStringA(KRLIB_GetTxtLib(), id, buf, sizeof buf);
    return buf;
}

template <size_t N>
std::string Veld(const char (&f)[N]) {
    // A field filled to its last character has no terminator. strnlen stops at N, so a full
    // 36-character name is read as 36 characters and not on into the next field.
    return std::string(f, strnlen(f, N));
}

// Prints one record on one page object. Both pointers are borrowed from the caller and must
// outlive the object. The texts are copied in the constructor, so a later change of resources does
// not reach a report already under way.
class Rapport {
public:
    Rapport(CKrgPagina* p, const BEL_GEWICHTBER* r) : p_(p), r_(r) {
        for (int i = 0; i <= 26; ++i) t_.push_back(KrgewSectieTekst(i).str());
        kolommen_ = Str(TXT_KOLOMMEN);
    }
    void Print(const char* titel);

private:
    // There is no range check here: n must lie in 0 to 26, the texts the constructor loads. The
    // pointer stays good as long as the object lives, since t_ is not changed after construction.
    const char* T(int n) const { return t_[static_cast<size_t>(n)].c_str(); }
    // Asks the page for room for a number of lines and keeps the answer in nieuwBlad_, where
    // nonzero counts as a new page. Each call overwrites the previous answer, so the code that
    // repeats headings must look at the flag before the next call.
    bool Vrij(int regels, int kop) {
        const int32_t keep[2] = {regels, kop};
        nieuwBlad_ = krg_PrintVrij(p_, keep, 2, 0.0f, nullptr, nullptr, 0) != 0;
        return nieuwBlad_;
    }
    // The attribute texts are masks of the row's columns; switching one off returns to the
    // plain column layout, which the rows need as well.
    void Attribuut(const char* masker) { krg_SetAttrib(p_, (kolommen_ + "#" + masker).c_str()); }
    void AttribuutUit() { krg_SetAttrib(p_, kolommen_.c_str()); }
    // Font 3 holds for the title only. Font 2 is set again before returning, because the rows that
    // follow do not choose a font themselves.
    void Kop(const std::string& titel) {
        krg_PrintSkipLine(p_, 1);
        krg_Sel_font(p_, 3);
        krg_PrintLine(p_, titel.c_str(), -1);
        krg_PrintUnderLine(p_);
        krg_Sel_font(p_, 2);
    }
    void ProjectLasten();
    // Remembers which kind of table the column heading was printed for. Following groups of the
    // same kind then run on under one heading until a title or a total resets laatsteKop_ to Geen.
    void KolomKop(int soort) {
        if (nieuwBlad_) krg_PrintSkipLine(p_, 1);
        krg_Printf(p_, T(11));
        krg_PrintUnderLine(p_);
        laatsteKop_ = soort;
    }
    int VariabeleRegel(const char* naam, const char* omschrijving, const char* formule, double waarde,
                       const char* ingevuld, int32_t status, const char* eenheid);
    void Last(const BEL_LAST& l);

    CKrgPagina* p_;
    const BEL_GEWICHTBER* r_;
    std::vector<std::string> t_;
    std::string kolommen_;
    bool nieuwBlad_ = false;
    enum { Geen, Variabelen, Lasten };
    int laatsteKop_ = Geen;
    // Type and direction of the last load heading. Type starts at 0, which is not in the table of
    // load types, so the first load of a known type gets its heading.
    int laatsteType_ = 0, laatsteRichting_ = 1;
    // Whether the current and the previous load printed a heading of their own with a description.
    // Last shifts the first into the second when it ends, so the order of those two assignments
    // matters.
    bool volleKop_ = false, vorigeVolleKop_ = false;
};

std::string Getal(const char* formaat, double w) { return CQnTmpStr(formaat, w).GetString().str(); }

// Plain ASCII ranges, independent of the locale and defined for negative char values too, which
// the functions of cctype are not.
bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool NaamTeken(char c) { return Letter(c) || (c >= '0' && c <= '9') || c == '_'; }
bool Cijfer(char c) { return c >= '0' && c <= '9'; }

// The filled-in form with a negative value in parentheses where its minus would read as an
// operator: after an operator or a function name, and before ^ (-a^2 with a = -2.5 reads
// -(-2.5)^2, not --2.5^2). The filled-in text copies the formula but for its names, each written
// as it stands or as a number text (an optional minus, digits, a point and digits, % for a
// percentage), so both are walked together; where they part (a text cut at its length) the
// rest is kept as it is.
std::string MetHaakjes(const std::string& f, const std::string& in) {
    // i walks the formula and k the filled-in text. With "a*b" and "2*-3.5" the name a takes "2",
    // the star is copied, and b takes "-3.5", which gives "2*(-3.5)". Each pass either advances
    // both or leaves the loop, so it ends for any input.
    std::string uit;
    size_t i = 0, k = 0;
    // The last character written that is not a space, or '\0' when nothing precedes. It looks at
    // the output, so a name that was just copied counts as well.
    auto vorige = [&]() {
        size_t n = uit.size();
        while (n > 0 && uit[n - 1] == ' ') --n;
        return n == 0 ? '\0' : uit[n - 1];
    };
    while (i < f.size() && k < in.size()) {
        if (!Letter(f[i])) {
            if (f[i] != in[k]) break;
            uit += in[k++];
            ++i;
            continue;
        }
        size_t j = i;
        while (j < f.size() && NaamTeken(f[j])) ++j;
        const size_t lengte = j - i;
        // A name that stands unchanged in the filled-in text, such as a function name, is copied
        // whole. This test comes before the number scan, which would find no digits and stop the
        // walk.
        if (in.compare(k, lengte, f, i, lengte) == 0) {
            uit.append(in, k, lengte);
            i = j, k += lengte;
            continue;
        }
        size_t e = k;
        if (e < in.size() && in[e] == '-') ++e;
        const size_t cijfers = e;
        while (e < in.size() && Cijfer(in[e])) ++e;
        // Neither the name itself nor a number stands here, so the two texts can no longer be
        // matched. The remainder is appended unchanged after the loop.
        if (e == cijfers) break;
        if (e + 1 < in.size() && in[e] == '.' && Cijfer(in[e + 1])) {
            ++e;
            while (e < in.size() && Cijfer(in[e])) ++e;
        }
        // The mark of a percentage, unless the formula itself goes on with a % the text repeats.
        if (e < in.size() && in[e] == '%' && (j >= f.size() || f[j] != '%' || (e + 1 < in.size() && in[e + 1] == '%')))
            ++e;
        const std::string getal = in.substr(k, e - k);
        size_t na = j;
        while (na < f.size() && f[na] == ' ') ++na;
        const char voor = vorige();
        // At the start or right after "(" a minus can only be a sign, so "(a+b)" with -1 and 2
        // stays "(-1+2)". A power after the name forces the parentheses even there, with spaces
        // before ^ skipped.
        const bool haakjes = getal[0] == '-' && ((voor != '\0' && voor != '(') || (na < f.size() && f[na] == '^'));
        uit += haakjes ? "(" + getal + ")" : getal;
        i = j, k = e;
    }
    // k never passes the end of the text, so this substr cannot throw. When everything was matched
    // it adds nothing.
    return uit + in.substr(k);
}

void Rapport::ProjectLasten() {
    const BEL_INDEXGEG* index = BelElementen<BEL_INDEXGEG>(r_->Index);
    for (int i = 0; index && i < r_->Index.n; ++i) {
        const BEL_INDEXGEG& g = index[i];
        // The first load prints the heading without asking for room, because the test stops at i
        // == 0. Later loads print it again only when Vrij reports a new page.
        if (i == 0 || Vrij(1, 0)) {
            Kop(T(0));
            krg_PrintLine(p_, T(1), -1);
            krg_PrintLine(p_, T(2), -1);
            krg_PrintUnderLine(p_);
        }
        const double belasting = static_cast<double>(g.Belasting);
        // Weights up to 0.001 leave the column empty: 0.0005 prints nothing, 0.35 prints " 0.35".
        const std::string waarde = belasting > 0.001 ? Getal("%5.2f", belasting) : std::string();
        krg_Printf(p_, T(3), Veld(g.Kenmerk), Veld(g.Naam), waarde);
        const BEL_INDEXDEEL* laag = g.Onderdelen.Buffer.get();
        // Without a layer buffer the count is not trusted and the load prints its own row only.
        const int lagen = laag ? g.Onderdelen.Aantal : 0;
        for (int k = 0; k < lagen; ++k) {
            const BEL_INDEXDEEL& d = laag[k];
            const double b = static_cast<double>(d.Belasting);
            krg_Printf(p_, T(4), Veld(d.Omschrijving), b > 0.001 ? Getal("%5.2f", b) : std::string());
            if (d.BasisMateriaal[0]) {
                const double gewicht = static_cast<double>(d.VolumeGewicht), dikte = static_cast<double>(d.Dikte);
                krg_Printf(p_, T(5), Veld(d.BasisMateriaal), gewicht, dikte);
                // A layer with a base material but practically no thickness gets an extra marked
                // row. The mask must be switched off right after it, or the next rows would print
                // with it too.
                if (dikte < 1e-6) {
                    Attribuut(T(6));
                    krg_Printf(p_, T(7));
                    AttribuutUit();
                }
            }
        }
        if (i + 1 < r_->Index.n) krg_PrintSkipLine(p_, 1);
    }
}

int Rapport::VariabeleRegel(const char* naam, const char* omschrijving, const char* formule, double waarde,
                            const char* ingevuld, int32_t status, const char* eenheid) {
    // Bits 4 and 32 are handled together: they keep the filled-in form off the formula's own row,
    // put T(18) in front of it on the second row, and suppress the separate message rows below.
    const bool onbekend = (status & 4) || (status & 32);
    std::string getoond = formule, tweede;
    if (status & 0x10000) {
        tweede = MetHaakjes(formule, ingevuld);
        // A short formula and its filled-in form share one row. "a*b" with "2*3.5" counts 3 + 5 =
        // 8 and becomes "a*b = 2*3.5"; from 27 characters on, the filled-in form moves to a second
        // row. Clearing tweede is what prevents it from being printed twice.
        if (std::strlen(formule) + tweede.size() < 27 && !onbekend) {
            getoond = CQnTmpStr("%s = %s", formule, tweede.c_str()).GetString().str();
            tweede.clear();
        }
    }
    if (status & 0xFFFF) Attribuut(T(15));
    // A formula that evaluates to 0 shows its 0 (an empty column read as no value); a value that
    // rounds to zero shows no minus. A row that could not be evaluated keeps the column empty.
    const bool uitgerekend = formule[0] && !(status & 0xFFFF);
    const std::string w = uitgerekend || std::fabs(waarde) > 1e-4
                              ? Getal("%6.2f", std::fabs(waarde) < 0.005 ? 0.0 : waarde)
                              : std::string();
    krg_Printf(p_, T(12), std::string(naam), std::string(omschrijving), getoond, w, std::string(eenheid));
    if (status & 0xFFFF) AttribuutUit();
    if (!tweede.empty()) krg_Printf(p_, T(13), std::string(onbekend ? T(18) : ""), tweede);
    if (!onbekend) {
        if (status & 1) krg_Printf(p_, T(13), std::string(), std::string(T(16)));
        if (status & 2) krg_Printf(p_, T(13), std::string(), std::string(T(17)));
        if (status & 8) krg_Printf(p_, T(13), std::string(), std::string(T(19)));
    }
    return status & 0xFFFF;
}

// The items of a text split at ";" as the tokenizer does (empty items skipped).
std::vector<std::string> Items(const std::string& tekst, int n) {
    // The tokenizer needs a writable, terminated buffer, and its results are pointers into it.
    // They are therefore copied into strings before buf goes out of scope.
    std::vector<char> buf(tekst.begin(), tekst.end());
    buf.push_back('\0');
    std::vector<char*> p(static_cast<size_t>(n), nullptr);
    const int k = QN_Tokenize(buf.data(), ";", p.data(), n);
    std::vector<std::string> uit;
    // The second bound keeps the loop inside the n pointers even if the tokenizer should report a
    // higher count.
    for (int i = 0; i < k && i < n; ++i) uit.emplace_back(p[static_cast<size_t>(i)]);
    return uit;
}

void Rapport::Last(const BEL_LAST& l) {
    // The position in this table, plus one, selects the name in the list of T(24): type 102 stands
    // seventh and takes item 7, type 109 takes item 13. Item 0 is the name for a type not listed,
    // such as 7. The order here and in the text must therefore change together.
    static const int kTypen[] = {1, 2, 3, 4, 5, 6, 102, 8, 9, 10, 11, 12, 109};
    const int type = l.Type;
    const char* eenheid = type >= 1 && type <= 6   ? "kN/m"
                          : type >= 8 && type <= 11 ? "kN"
                          : type == 12 || type == 109 ? "kNm"
                          : type == 102               ? "kNm/m"
                                                      : "";
    // More rows than the record holds are not printed beyond its rows.
    const int aantal = l.Aantal < 0 ? 0 : l.Aantal > BEL_MAX_REGELS ? BEL_MAX_REGELS : l.Aantal;
    // For this kind of page the room for the whole load is asked for in advance: a load of 3 rows
    // asks for 2 * 3 + 5 = 11 lines.
    if (p_->soort == 4) Vrij(2 * aantal + 5, 0);
    const std::vector<std::string> typen = Items(T(24), 20), richtingen = Items(T(25), 2);
    size_t item = 0;
    for (size_t p = 0; p < sizeof kTypen / sizeof kTypen[0]; ++p)
        if (kTypen[p] == type) item = p + 1;
    // A text list shorter than the table falls back to its first item, and an empty list to an
    // empty name, so a type can never index past the list.
    const std::string typeNaam = item < typen.size() ? typen[item] : typen.empty() ? std::string() : typen[0];
    // Any direction other than 0 or 1 is printed as 1.
    const size_t r = l.Richting == 0 || l.Richting == 1 ? static_cast<size_t>(l.Richting) : 1;
    const std::string richting = r < richtingen.size() ? richtingen[r] : std::string();

    // Three cases: a load with a description or formulas gets a full heading; one of the same type
    // and direction as its predecessor joins that heading; any other gets a short heading with
    // direction and type.
    if (l.Omschrijving[0] || l.FormuleA[0] || l.FormuleB[0]) {
        krg_PrintSkipLine(p_, 1);
        Vrij(3, 0);
        krg_PrintLine(p_, Veld(l.Omschrijving).c_str(), -1);
        // T(23) serves as a format that receives two strings, direction first, and T(21) and T(22)
        // receive one each. Their placeholders in the resource must keep that number and order.
        std::string rechts = CQnTmpStr(T(23), richting.c_str(), typeNaam.c_str()).GetString().str();
        auto extra = [&](int tekst, const char (&formule)[36], double waarde, int32_t status) {
            if (!formule[0]) return;
            // A formula with an error code appears as its own text, since its value says nothing;
            // otherwise the value is shown with three decimals.
            const std::string s = (status & 0xFFFF) ? Veld(formule) : Getal("%.3f", waarde);
            rechts += CQnTmpStr(T(tekst), s.c_str()).GetString().str();
        };
        extra(21, l.FormuleA, l.WaardeA, l.StatusA);
        extra(22, l.FormuleB, l.WaardeB, l.StatusB);
        krg_PrintRight(p_, rechts.c_str(), -1);
        krg_PrintUnderLine(p_);
        laatsteType_ = type;
        laatsteRichting_ = l.Richting;
        volleKop_ = true;
    } else if (type == laatsteType_ && l.Richting == laatsteRichting_) {
        if (laatsteKop_ != Lasten) krg_PrintSkipLine(p_, 1);
    } else {
        krg_PrintSkipLine(p_, 1);
        Vrij(5, 0);
        krg_PrintLine(p_, CQnTmpStr(T(23), richting.c_str(), typeNaam.c_str()).GetString(), -1);
        krg_PrintUnderLine(p_);
        laatsteType_ = type;
        laatsteRichting_ = l.Richting;
    }
    double som = 0.0;
    for (int k = 0; k < aantal; ++k) {
        const BEL_LASTREGEL& rij = l.Regels[k];
        if (k > 0) Vrij(k + 1 == aantal ? 1 : 2, 0);
        // The first row needs a column heading unless a load table is still open on this page;
        // later rows need one only after a page change.
        const bool kop = k == 0 ? (laatsteKop_ != Lasten || nieuwBlad_) : nieuwBlad_;
        if (kop) {
            KolomKop(Lasten);
            // Carries the running sum over to the new page. If rows of 1.20 and 0.80 were printed
            // before the change, 2.00 appears under the repeated heading. Before the first row som
            // is still 0, so nothing is carried.
            if (std::fabs(som) > 1e-5) krg_Printf(p_, T(26), som, std::string(eenheid));
        } else if (k == 0 && !volleKop_ && vorigeVolleKop_) {
            krg_PrintSkipLine(p_, 1);
            krg_PrintUnderLine(p_);
        }
        // The load's code stands on its first row only, as it names the load and not the row.
        const std::string code = k == 0 ? Veld(l.Kenmerk) : std::string();
        const double waarde = rij.Waarde;
        VariabeleRegel(code.c_str(), Veld(rij.Omschrijving).c_str(), Veld(rij.Formule).c_str(), waarde,
                       Veld(rij.Ingevuld).c_str(), rij.Status, eenheid);
        som += waarde;
    }
    // One row is its own total, so the total line appears from two rows on. It prints the stored
    // Totaal, not the som kept for the page carry.
    if (aantal > 1) {
        krg_PrintUnderLine(p_);
        const double totaal = l.Totaal;
        krg_Printf(p_, T(14), totaal, std::string(eenheid));
        // The total closes the table, so the next load prints a column heading again.
        laatsteKop_ = Geen;
    }
    vorigeVolleKop_ = volleKop_;
    volleKop_ = false;
}

void Rapport::Print(const char* titel) {
    Vrij(8, 2);
    krg_SetTabelGeg1(p_, titel, 0);
    krg_PrintSkipLine(p_, 1);
    krg_Sel_font(p_, 3);
    krg_PrintLine(p_, titel, -1);
    krg_PrintUnderLine(p_);
    krg_Sel_font(p_, 2);
    // The column layout must be in place before the first row, as the row formats rely on it.
    AttribuutUit();
    if (r_->Index.n > 0) ProjectLasten();

    const BEL_TREE_ELEMENT* tree = BelElementen<BEL_TREE_ELEMENT>(r_->Tree);
    const BEL_GROEP* groep = BelElementen<BEL_GROEP>(r_->Groep);
    const BEL_ONDERDEEL* deel = BelElementen<BEL_ONDERDEEL>(r_->Onderdeel);
    const BEL_VARGROEP* vg = BelElementen<BEL_VARGROEP>(r_->VarGroep);
    const tagBEL_VAR* var = BelElementen<tagBEL_VAR>(r_->Var);
    const BEL_LAST* last = BelElementen<BEL_LAST>(r_->Last);
    // Runs on through the variable array across groups: with groups of 3 and 2 variables the first
    // prints entries 0 to 2 and the second 3 and 4. This presumes that the tree names the groups
    // in the order in which they are stored.
    int volgende = 0;
    // An index outside its array is passed over rather than read beyond the block.
    auto binnen = [](int i, const BEL_ARRAY& a, const void* p) { return p && i >= 0 && i < a.n; };
    for (int e = 0; tree && e < r_->Tree.n; ++e) {
        const BEL_TREE_ELEMENT el = tree[e];
        switch (el.Soort) {
            case 6:
            case 7: {
                const bool isGroep = el.Soort == 6;
                if (isGroep ? !binnen(el.Index, r_->Groep, groep) : !binnen(el.Index, r_->Onderdeel, deel)) break;
                Vrij(isGroep ? 6 : 3, isGroep ? 1 : 0);
                Kop(isGroep ? Veld(groep[el.Index].Naam) : Veld(deel[el.Index].Naam));
                laatsteKop_ = Geen;
                break;
            }
            case 8: {
                if (!binnen(el.Index, r_->VarGroep, vg)) break;
                Vrij(3, 0);
                krg_PrintSkipLine(p_, 1);
                krg_PrintLine(p_, Veld(vg[el.Index].Naam).c_str(), -1);
                krg_PrintUnderLine(p_);
                for (int k = 0; k < vg[el.Index].Aantal && var && volgende < r_->Var.n; ++k) {
                    const tagBEL_VAR& v = var[volgende++];
                    // The lines the row may need: one for itself, one for a filled-in form and one
                    // for a message. A variable with both asks for 3, so that its lines stay
                    // together.
                    const int regels = 1 + (v.Ingevuld[0] ? 1 : 0) + ((v.Status & 0xFFFF) ? 1 : 0);
                    if (k > 0) Vrij(regels, 0);
                    if (k == 0 ? (laatsteKop_ != Variabelen || nieuwBlad_) : nieuwBlad_) KolomKop(Variabelen);
                    VariabeleRegel(Veld(v.Naam).c_str(), Veld(v.Omschrijving).c_str(), Veld(v.Formule).c_str(),
                                   v.Waarde, Veld(v.Ingevuld).c_str(), v.Status, Veld(v.Eenheid).c_str());
                }
                break;
            }
            case 9:
                if (binnen(el.Index, r_->Last, last)) Last(last[el.Index]);
                break;
            default: break;
        }
    }
    krg_SetAttrib(p_, nullptr);
}

}  // namespace

void CAppBelastingBieb::SetResources(HINSTANCE, HINSTANCE resource, const char* taal) {
    // Without a resource module nothing changes: handle, collection names and language all stay as
    // they were.
    if (!resource) {
        QnMessageBoxAfx(Str(TXT_GEEN_RESOURCES).c_str(), MB_OK, 0);
        return;
    }
    AfxSetResourceHandle(resource);
    // The texts are read from the message group at each use; the collections take their names
    // from the texts of the new resources.
    const CString bieb = KrgewTekst(41), project = KrgewTekst(56);
    // An empty text does not wipe the name a collection already has.
    if (!bieb.IsEmpty()) m_bibliotheek.SetNaam(bieb);
    if (!project.IsEmpty()) m_project.SetNaam(project);
    m_strTaal = taal ? taal : "";
}

KR_EXPORT int KRGEW_Uitvoer(CKrgPagina* pagina, HINSTANCE module, HINSTANCE resource, const char* taal,
                            const char* titel, BEL_GEWICHTBER* record) {
    KrGuardVoid([&] {
        // The resources are set before the report is made, because its constructor reads the
        // texts. This happens even when there is no page or record to print.
        BelBiebApp().SetResources(module, resource, taal);
        if (!pagina || !record) return;
        Rapport(pagina, record).Print(titel ? titel : "");
    });
    // The result is 1 also when the page or record is null, so it does not tell whether anything
    // was printed.
    return 1;
}
