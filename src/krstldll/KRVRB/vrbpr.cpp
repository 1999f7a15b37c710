// The connection report driver, the page services of its tables, the project block with the list
// of applied standards, the forces table and the appendices.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NormTabel.h"
#include "NormTekst.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnString.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_krlib_voortgang.h"
#include "vrbconfiguraties.h"
#include "vrbdebugtabellen.h"
#include "vrbpr.h"
#include "vrbstatus.h"
#include "vrbutil.h"

// ---- shared helpers -------------------------------------------------------------------------

namespace vrbpr {

// Fills the format from the argument list. A null format gives an empty text. A format that does
// not match its arguments is reported through the assert and also gives an empty text, so half a
// line is not printed. The result is cut to `max` bytes after filling, so long values count
// towards the limit.
std::string FormatArgs(const char* formaat, const KrgArg* args, int32_t n, size_t max) {
    std::string uit;
    if (!formaat) return uit;
    if (!krg_Formatteer(uit, formaat, args, n)) {
        TT_AssertFailed("format matches its arguments", __FILE__, __LINE__, "TT_ASSERT");
        uit.clear();
    }
    if (uit.size() > max) uit.resize(max);
    return uit;
}

namespace {

// The column layout in force ("|12|30r|45..."), as set through Attr; the report's own copy, so
// that a row can be fitted to its columns before it is printed.
std::string& Kolommen() {
    // One copy shared by the whole report, not one for each page. Attr and Reset write it; Passend
    // and RegelEinde read it. A mask set straight through krg_SetAttrib would leave this copy
    // behind, and rows would then be fitted to the wrong columns.
    static std::string k;
    return k;
}

// A column position in mm. With `rechts` set the cell ends at x, otherwise it starts there.
struct Stop {
    float x;
    bool rechts;
};

// Turns a mask into positions: with cw = 2 mm, "|12|30r|45" gives 24 left, 60 right and 90 left. A
// mask that does not begin with '|' gives no stops, and a '#' ends the column part.
std::vector<Stop> Stops(const std::string& masker, float cw) {
    std::vector<Stop> s;
    size_t i = 0;
    while (i < masker.size() && masker[i] == '|') {
        ++i;
        int v = 0;
        bool cijfer = false;
        // Reading stops once the value has reached 1000, so a long run of digits ends at 9999 at
        // most and cannot overflow the int.
        while (i < masker.size() && std::isdigit(static_cast<unsigned char>(masker[i])) && v < 1000)
            v = v * 10 + (masker[i++] - '0'), cijfer = true;
        const bool r = i < masker.size() && (masker[i] == 'r' || masker[i] == 'R');
        // A field without digits adds no stop, so the stops behind it move up one place in the
        // numbering that cells use.
        if (cijfer) s.push_back({static_cast<float>(v) * cw, r});
        while (i < masker.size() && masker[i] != '|' && masker[i] != '#') ++i;
    }
    return s;
}

// Column numbers in a mask count characters of this width. It is measured in font 5, whatever font
// the page has selected, so the columns stay put when the font changes.
float KarakterMm() { return krg_TekstBreedteMm(5, 0.0f, "0", ""); }

// The room a text takes on paper and in the text report: its measured width, at least its
// characters at the character width of the columns.
float TekstMm(const CKrgPagina* p, const std::string& t, float cw) {
    const float gemeten = krg_TekstBreedteMm(p->font, 0.0f, t.c_str(), "");
    return std::max(gemeten, static_cast<float>(t.size()) * cw);
}

// Its measured width alone: against the right margin only the paper counts.
float GemetenMm(const CKrgPagina* p, const std::string& t, float) {
    return krg_TekstBreedteMm(p->font, 0.0f, t.c_str(), "");
}

using Maat = float (*)(const CKrgPagina*, const std::string&, float);

// The text in lines of at most `ruimte` mm, broken after blanks; a word longer than a line is cut.
std::vector<std::string> Breek(const CKrgPagina* p, const std::string& t, float ruimte, float cw, Maat maat = TekstMm) {
    // Greedy filling: words are added to `regel` as long as the line still fits. With 12 mm of
    // room and cw = 2, "aa bbb cccc" becomes "aa bbb" (6 characters, 12 mm) and "cccc", provided
    // the measured widths are not larger.
    std::vector<std::string> uit;
    std::string regel;
    size_t i = 0;
    while (i < t.size()) {
        size_t e = t.find(' ', i);
        if (e == std::string::npos) e = t.size();
        // Two blanks in a row give an empty word, which puts the second blank back inside a line.
        // At the start of a line such a word adds nothing, so leading blanks are lost; Passend
        // therefore takes the indent off first.
        std::string woord = t.substr(i, e - i);
        i = e < t.size() ? e + 1 : e;
        const std::string proef = regel.empty() ? woord : regel + " " + woord;
        if (maat(p, proef, cw) <= ruimte) {
            regel = proef;
            continue;
        }
        if (!regel.empty()) uit.push_back(regel);
        regel.clear();
        // Reached with a word that has to start a new line. While it is still too wide by itself,
        // the longest part that fits is split off; the remainder then becomes the start of the
        // next line.
        while (!woord.empty() && maat(p, woord, cw) > ruimte) {
            size_t n = woord.size() - 1;
            while (n > 1 && maat(p, woord.substr(0, n), cw) > ruimte) --n;
            uit.push_back(woord.substr(0, n));
            woord.erase(0, n);
        }
        regel = woord;
    }
    // An empty text still gives one empty line, so callers may read the first element without a
    // check.
    if (!regel.empty() || uit.empty()) uit.push_back(regel);
    return uit;
}

}  // namespace

// Returns the printed lines of one row, at least one. Cells are separated by tabs; cell 0 starts
// at the left margin and cell k belongs to stop k - 1 of the mask in force. Nothing is printed
// here, so Rechts can use it to measure as well.
std::vector<std::string> Passend(const CKrgPagina* p, const std::string& tekst) {
    std::vector<std::string> regels{tekst};
    const float cw = KarakterMm();
    const float breedte = p->bruikbareBreedte;
    // Written as negated comparisons so that a NaN width also ends here. On a page narrower than
    // ten characters the row is left as it is.
    if (!(cw > 0.0f) || !(breedte > 10.0f * cw)) return regels;
    const std::vector<Stop> stops = Stops(Kolommen(), cw);
    if (tekst.find('\t') == std::string::npos || stops.empty()) {
        // A plain line wider than the page goes on over further lines with its indent.
        if (GemetenMm(p, tekst, cw) <= breedte) return regels;
        // For a text of blanks alone find_first_not_of gives npos; the minimum turns that into the
        // full length, so the substr below stays in range.
        const size_t inspring = std::min(tekst.find_first_not_of(' '), tekst.size());
        const std::string voor(inspring, ' ');
        std::vector<std::string> delen =
            Breek(p, tekst.substr(inspring), breedte - GemetenMm(p, voor, cw), cw, GemetenMm);
        for (std::string& d : delen) d = voor + d;
        return delen;
    }
    // Empty cells are kept: "a\t\tb" gives three cells, so that "b" still meets the second stop.
    std::vector<std::string> cel;
    for (size_t b = 0;;) {
        const size_t e = tekst.find('\t', b);
        cel.push_back(tekst.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (e == std::string::npos) break;
        b = e + 1;
    }
    const size_t n = cel.size();
    // Where each cell starts (left) or ends (right), as the page sets them.
    auto kolom = [&](size_t k) -> const Stop* { return k >= 1 && k - 1 < stops.size() ? &stops[k - 1] : nullptr; };
    std::vector<std::vector<std::string>> delen(n);
    // Right edge of the cell placed last. It lets a cell start later than its stop when the one
    // before it has run past that stop.
    float vorigEind = 0.0f;
    bool gebroken = false;
    for (size_t k = 0; k < n; ++k) {
        const Stop* s = kolom(k);
        if (s && s->rechts) {
            // A right-aligned cell is not broken. Its right edge is the stop itself, whatever its
            // width.
            delen[k] = {cel[k]};
            vorigEind = s->x;
            continue;
        }
        // A cell with a stop begins there, or half a character behind the previous cell if that
        // reaches further. A cell beyond the last stop follows the previous one at one character's
        // distance.
        const float begin = k == 0 ? 0.0f : s ? std::max(s->x, vorigEind + 0.5f * cw) : vorigEind + cw;
        // The room of a left-aligned cell ends where the next filled cell begins, in characters as
        // well (the text report); the last one's at the right margin, measured.
        float grens = breedte;
        // Stays true when the right margin is the limit, which selects the measured width alone; a
        // neighbouring column selects the wider of the two measures.
        bool marge = true;
        // The first filled cell to the right decides, since empty ones leave their room free. For
        // a right-aligned "12.5" with its stop at 60 mm and cw = 2 the limit is 60 - 8 - 1 = 51
        // mm. If that cell has no stop the margin remains the limit.
        for (size_t j = k + 1; j < n; ++j) {
            if (cel[j].empty()) continue;
            const Stop* t = kolom(j);
            if (t) grens = t->rechts ? t->x - TekstMm(p, cel[j], cw) - 0.5f * cw : t->x - 0.5f * cw, marge = false;
            break;
        }
        grens = std::min(grens, breedte);
        const Maat maat = marge ? GemetenMm : TekstMm;
        const float w = maat(p, cel[k], cw);
        // With less than four characters of room the cell is left in one piece, as breaking it
        // would give a long strip of fragments.
        if (w > grens - begin && grens - begin >= 4.0f * cw) {
            delen[k] = Breek(p, cel[k], grens - begin, cw, maat);
            // A single piece can also differ from the cell, because Breek drops leading blanks;
            // that too has to count as changed, or the original text would be returned.
            gebroken = gebroken || delen[k].size() > 1 || delen[k][0] != cel[k];
        } else {
            delen[k] = {cel[k]};
        }
        float breedst = 0.0f;
        // The widest piece counts, so that the next cell keeps clear of each line of this one.
        for (const std::string& d : delen[k]) breedst = std::max(breedst, TekstMm(p, d, cw));
        vorigEind = begin + breedst;
    }
    // Nothing was broken: the caller's text goes back unchanged, with its tabs and blanks.
    if (!gebroken) return regels;
    size_t aantal = 1;
    for (const auto& d : delen) aantal = std::max(aantal, d.size());
    regels.clear();
    // Line r takes piece r of each cell, and cells that have run out leave just their tab.
    // "A\tlong text\t5" with the middle cell in two pieces becomes "A\tlong\t5" and "\ttext".
    for (size_t r = 0; r < aantal; ++r) {
        std::string regel;
        for (size_t k = 0; k < n; ++k) {
            if (k) regel += '\t';
            if (r < delen[k].size()) regel += delen[k][r];
        }
        // The first line keeps its trailing tabs as the caller wrote them; further lines lose
        // them, since nothing follows there.
        if (r > 0)
            while (!regel.empty() && regel.back() == '\t') regel.pop_back();
        regels.push_back(regel);
    }
    return regels;
}

// Right edge in mm of a row that is already fitted, placed by the same rules as in Passend. The
// two must change together, and the mask the row was printed with must still be in force, because
// the stops come from the shared copy.
float RegelEinde(const CKrgPagina* p, const std::string& tekst) {
    const float cw = KarakterMm();
    const std::vector<Stop> stops = Stops(Kolommen(), cw);
    float eind = 0.0f;
    size_t k = 0;
    for (size_t b = 0;; ++k) {
        const size_t e = tekst.find('\t', b);
        const std::string c = tekst.substr(b, e == std::string::npos ? std::string::npos : e - b);
        const Stop* s = k >= 1 && k - 1 < stops.size() ? &stops[k - 1] : nullptr;
        const float w = TekstMm(p, c, cw);
        // A right-aligned cell moves the edge to its stop even when it is empty; an empty
        // left-aligned cell leaves the edge where it was.
        if (s && s->rechts) eind = s->x;
        else if (!c.empty()) eind = (k == 0 ? 0.0f : s ? std::max(s->x, eind + 0.5f * cw) : eind + cw) + w;
        if (e == std::string::npos) break;
        b = e + 1;
    }
    return eind;
}

void Regel(CKrgPagina* p, const std::string& tekst) { Regels(p, {tekst}); }

// Rows passed together in one call are kept together as a block; separate calls to Regel give no
// such tie between rows.
void Regels(CKrgPagina* p, const std::vector<std::string>& teksten) {
    if (!p) return;
    // A cell wider than its column goes on in the same column on further lines; the lines of one
    // row stay on one sheet.
    std::vector<std::string> regels;
    for (const std::string& t : teksten) {
        const std::vector<std::string> r = Passend(p, t);
        regels.insert(regels.end(), r.begin(), r.end());
    }
    // The request counts the lines after breaking, so it has to wait until the rows have been
    // fitted, and it must come before the first line is printed.
    if (regels.size() > 1) krg_NumberOfRegularLinesToKeepTogether(p, static_cast<int32_t>(regels.size()));
    // Passed as an argument to "%s", because a '%' in the text must not be read as a conversion.
    for (const std::string& r : regels) krg_Printf(p, "%s", r.c_str());
}

// Sets a text against the right margin beside the line just printed. `vorigeRegel` is that line's
// text: it is measured, not printed again, and its mask must still be in force.
void Rechts(CKrgPagina* p, const std::string& vorigeRegel, const std::string& tekst) {
    if (!p) return;
    const float cw = KarakterMm();
    const float breedte = p->bruikbareBreedte;
    // A right-aligned text that would run into the line before it goes on a line of its own.
    const std::vector<std::string> regels = Passend(p, vorigeRegel);
    // After breaking, the last piece is the one on the current line. One character of space is
    // required: on a width of 180 mm with cw = 2, a line ending at 150 and a text of 30 mm need
    // 182 mm, so an empty line is printed first.
    if (RegelEinde(p, regels.back()) + cw + TekstMm(p, tekst, cw) > breedte) krg_Printf(p, "%s", "");
    krg_PrintRight(p, tekst.c_str(), -1);
}

std::string Cut(std::string s, size_t max) {
    if (s.size() > max) s.resize(max);
    return s;
}

// Takes off blanks alone; a trailing tab stays and protects the blanks before it.
std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

CString Groep(int32_t groep, int32_t n) { return CString(GetResTekst(KRLIB_GetTxtLib(), MAKEINTRESOURCE(groep), n)); }

// An id of zero or less gives an empty text without a lookup. One more than `max` is asked for
// because LoadStringA counts the terminator; the buffer limits the result to 1023 characters.
std::string Str(HMODULE module, int32_t id, size_t max) {
    if (id <= 0) return std::string();
    char buf[1024] = {};
    LoadStringA(module, static_cast<UINT>(id), buf, static_cast<int>(std::min<size_t>(max + 1, sizeof buf)));
    // The buffer was zeroed beforehand, so a string that is not found comes out empty.
    return std::string(buf, strnlen(buf, sizeof buf));
}

// The same limits as Str, but the id is passed on unchecked.
std::string StrSpecial(HMODULE module, int32_t id, size_t max) {
    char buf[1024] = {};
    LoadStringSpecial(module, id, buf, static_cast<int32_t>(std::min<size_t>(max + 1, sizeof buf)));
    return std::string(buf, strnlen(buf, sizeof buf));
}

// Position 2 of a base plate takes string 47251, the one that position 1 has in other connections;
// elsewhere position 2 gives 47252. Without a connection the general numbering applies.
std::string Vrb_ZijdeNaam(HMODULE module, const STR_VERBINDING* vrb, int32_t positie, size_t max) {
    const bool voetplaat = vrb && vrb->inv.alg.VerbType == VBT_VOETPLAAT;
    return StrSpecial(module, voetplaat && positie == 2 ? 47251 : 47250 + positie, max);
}

void Vrij(CKrgPagina* p, int32_t regels, int32_t kop, int32_t modus) {
    const int32_t keep[2] = {regels, kop};
    krg_PrintVrij(p, keep, modus, 0.0f, nullptr, nullptr, 0);
}

std::string T(int32_t groep, int32_t n) { return Groep(groep, n).str(); }

// A mask that begins with '|' replaces the report's column copy, and an empty or null one clears
// it. Set the mask before calling Regel, because the row is fitted to the columns at that moment.
void Attr(CKrgPagina* p, const char* masker) {
    // The page keeps the columns of a mask that sets attributes only.
    if (!masker || !masker[0] || masker[0] == '|') Kolommen() = masker ? masker : "";
    krg_SetAttrib(p, masker);
}

void Attr(CKrgPagina* p, const std::string& masker) { Attr(p, masker.c_str()); }

void Reset(CKrgPagina* p) {
    Kolommen().clear();
    krg_SetAttrib(p, "");
}

// An id of zero or less gives an empty text. "NEN- EN 1993" and "NEN-EN 1993" both become "EN
// 1993", and a text that holds nothing behind the prefix becomes empty.
std::string Frm(HMODULE module, int32_t id) {
    if (id <= 0) return std::string();
    std::string t = QN_LoadString(module, id, 0).str();
    // The Dutch edition's prefix stays behind when the standard's name is removed.
    if (t.rfind("NEN-", 0) == 0) t.erase(0, t.find_first_not_of(' ', 4) == std::string::npos ? t.size() : t.find_first_not_of(' ', 4));
    return t;
}

}  // namespace vrbpr

using namespace vrbpr;

// ---- page services ----------------------------------------------------------------------------

void Vrb_PrintBlokStart(CKrgPagina* p, const STR_VERBINDING*, int32_t regels, float hoogte, int32_t) {
    // Font 2 is still selected on return, so callers that want a heading in font 3 select it
    // afterwards.
    if (!p) return;
    krg_Sel_font(p, 2);
    const int32_t keep[2] = {regels, 0};
    krg_PrintVrij(p, keep, 2, hoogte, nullptr, nullptr, 0);
    krg_PrintSkipLine(p, 1);
    // The page keeps its text background transparent: there is no device context on paper.
}

void Vrb_PrintBelastingKop(CKrgPagina* p, const STR_VERBINDING* vrb, CString tekst) {
    // Three cases: a node number gives the node line, otherwise more than one load combination
    // gives the combination line, and otherwise the caller's text is used as it is. In the last
    // case an empty text prints nothing.
    if (!p || !vrb) return;
    std::string regel;
    if (vrb->kop.KnoopNr != 0) {
        // The iteration is shown with calculation model 3; other models pass an empty text to the
        // same place in the format.
        const std::string iteratie =
            vrb->inv.alg.RekenModel == 3 ? Cut(Fmt(Vrb_FmtIteratie(), static_cast<int32_t>(vrb->kop.IteratieNr)), 14) : "";
        int16_t fouten = 0;
        // The count decides between the two node formats; the number itself is not printed.
        KRVRB_BepAantalVanStatus(vrb, 6, 10, &fouten);
        regel = Cut(Fmt(fouten > 0 ? Vrb_FmtKnoopMetFouten() : Vrb_FmtKnoopZonderFouten(),
                        static_cast<int32_t>(vrb->kop.KnoopNr), static_cast<int32_t>(vrb->kop.BelKomb),
                        static_cast<int32_t>(vrb->kop.BelSit), iteratie),
                    79);
    } else if (vrb->inv.KrachtenBC.nBC > 1) {
        regel = Cut(Fmt(Vrb_FmtCombinaties(), static_cast<int32_t>(vrb->kop.BelKomb), tekst.IsEmpty() ? "" : " ",
                        tekst.GetString()),
                    79);
    } else {
        if (tekst.IsEmpty()) return;
        regel = tekst.str();
    }
    krg_PrintRight(p, regel.c_str(), -1);
}

// Joins the lines of a text group with '~', fills in the values in one go and splits the result
// again. In this way one argument list runs on over the lines. The '~' is the separator, so
// neither a text nor a value should contain one.
void Vrb_PrintTekstGroepArgs(CKrgPagina* p, int32_t g, const KrgArg* args, int32_t n) {
    if (!p) return;
    HMODULE m = KRLIB_GetTxtLib();
    const int aantal = GetResTekstAantal(m, MAKEINTRESOURCE(g));
    const bool attrib = aantal > 0 && std::strcmp(GetResTekst(m, MAKEINTRESOURCE(g), 0), "!ATTRIBUTES") == 0;
    // With "!ATTRIBUTES" as its first line a group alternates mask and text: five lines are the
    // marker, mask, text, mask, text, so (5 - 1) / 2 = 2 lines are printed.
    const int regels = attrib ? (aantal - 1) / 2 : aantal;
    Vrij(p, regels, 0, 2);
    std::string samen;
    // In a group with attributes the texts stand at 2, 4, 6 and so on; the masks are skipped here
    // and fetched again while printing.
    for (int i = attrib ? 2 : 0; i < aantal; i += attrib ? 2 : 1) {
        samen += GetResTekst(m, MAKEINTRESOURCE(g), i);
        samen += "~";
    }
    samen = Cut(samen, 1023);
    std::vector<char> tekst;
    const std::string gevuld = FormatArgs(samen.c_str(), args, n, 1023);
    // KRLIB_SplitTxt takes a writable buffer, so the filled text is copied with a terminator of
    // its own.
    tekst.assign(gevuld.begin(), gevuld.end());
    tekst.push_back('\0');
    char* stukken[40] = {};
    const int32_t k = KRLIB_SplitTxt(tekst.data(), "~", stukken, 40);
    // Each line was closed with a '~', so the last piece is the empty rest behind the final
    // separator and is left out.
    for (int32_t i = 0; i + 1 < k; ++i) {
        // A filled-in piece is printed as text: a '%' in a value is no conversion.
        if (attrib) {
            // Text i stands at 2i + 2 and its mask just before it, at 2i + 1. Mask and text both
            // carry one leading character that is not passed on.
            const std::string a = GetResTekst(m, MAKEINTRESOURCE(g), 2 * i + 1);
            Attr(p, a.empty() ? "" : a.c_str() + 1);
            krg_Printf(p, "%s", stukken[i][0] ? stukken[i] + 1 : stukken[i]);
        } else {
            krg_Printf(p, "%s", stukken[i]);
        }
    }
    // Clears the columns of the group's last mask, which would otherwise shape the rows printed
    // next.
    Attr(p, "");
}

// Breaks a text into the columns ks to ke, with the first ks - 1 characters as a label on the
// first line and blanks below it. With ks = 5 and ke = 15, "abc one large items here" gives "abc
// one large", "    items" and "    here". `regels` must have room for six strings; the result is
// the number filled.
int32_t Vrb_MaakKolomRegels(const char* tekst, int32_t ks, int32_t ke, std::string* regels) {
    constexpr int32_t MAXKOLOM = 90;
    if (ks < 1 || ks >= MAXKOLOM)
        TT_AssertFailed("kolom_start > 0 && kolom_start < MAXKOLOM", __FILE__, __LINE__, "TT_ASSERT");
    if (ke <= ks || ke >= MAXKOLOM)
        TT_AssertFailed("kolom_einde > kolom_start && kolom_einde < MAXKOLOM", __FILE__, __LINE__, "TT_ASSERT");
    if (!tekst || !*tekst) return 0;
    // Columns outside the line are brought into it, so that no piece reaches beyond its text.
    ks = std::clamp(ks, 1, MAXKOLOM - 2);
    ke = std::clamp(ke, ks + 1, MAXKOLOM - 1);
    const std::string t = tekst;
    // A text that ends before or at column ke needs no breaking and is returned whole, label
    // included.
    if (static_cast<int32_t>(t.size()) <= ke) {
        regels[0] = t;
        return 1;
    }
    const size_t w = static_cast<size_t>(ke - ks);
    size_t pos = static_cast<size_t>(ks - 1);
    int32_t n = 0;
    auto begin = [&](int32_t i) { return i == 0 ? t.substr(0, static_cast<size_t>(ks - 1)) : std::string(static_cast<size_t>(ks - 1), ' '); };
    while (pos < t.size() && t.size() - pos >= w && n < 6) {
        size_t eind = std::string::npos;
        // The search starts one place behind the column, so a piece of exactly w characters
        // followed by a blank still fits. The minimum keeps the index inside the text.
        for (size_t i = std::min(pos + w, t.size() - 1); i > pos; --i)
            if (t[i] == ' ') {
                eind = i;
                break;
            }
        std::string stuk = eind == std::string::npos ? t.substr(pos, 1) : t.substr(pos, eind - pos);
        regels[n] = begin(n) + stuk;
        ++n;
        pos = eind == std::string::npos ? pos + 1 : eind + 1;
    }
    // What is left is shorter than the column and goes on the last line in one piece.
    if (pos < t.size() && n < 6) {
        regels[n] = begin(n) + t.substr(pos);
        ++n;
    }
    // Six lines is the limit and further text is dropped. Once the sixth is used, the characters
    // at ke - 3 to ke - 1 become dots, as far as that line reaches.
    if (n == 6) {
        std::string& r = regels[5];
        for (int32_t i = ke - 3; i < ke; ++i)
            if (i >= 0 && static_cast<size_t>(i) < r.size()) r[static_cast<size_t>(i)] = '.';
    }
    return n;
}

void Vrb_PrintKolomTekst(CKrgPagina* p, const char* tekst, int32_t ks, int32_t ke) {
    // Six strings, matching the limit of Vrb_MaakKolomRegels. The lines are made first because
    // their number is needed to reserve the room.
    std::string regels[6];
    const int32_t n = Vrb_MaakKolomRegels(tekst, ks, ke, regels);
    if (!p || n == 0) return;
    Vrij(p, n, 0, 2);
    for (int32_t i = 0; i < n; ++i) krg_Printf(p, "%s", regels[i].c_str());
}

void Vrb_PrintfNietLeeg(CKrgPagina* p, const char* formaat, const char* tekst) {
    // A null text, an empty one and one of blanks alone all print nothing, so the label in the
    // format does not appear without a value.
    if (!p || !tekst) return;
    bool leeg = true;
    for (const char* c = tekst; *c; ++c)
        if (*c != ' ') leeg = false;
    if (leeg) return;
    Regel(p, Fmt(formaat, tekst));
}

int32_t Vrb_NormTekstId() { return 43018; }

bool Vrb_IsVervolgStaaf(const STR_VERBINDING* vrb, int32_t i) {
    // The position depends on the connection group: 3 in group 1, 4 in group 2 and none in group
    // 3. An unknown group is reported and answered with false. `vrb` must not be null.
    switch (KRVRB_GetVerbGroep(vrb->inv.alg.VerbType)) {
        case 1: return i == 3;
        case 2: return i == 4;
        case 3: return false;
        default: TT_AssertFailed("FALSE", __FILE__, __LINE__, "TT_ASSERT"); return false;
    }
}

int32_t Vrb_NeemAfbreekVerzoek(int32_t* verzoek) {
    // Reads and clears in one step, so a request is handled once: a second call gives 0 until it
    // is set again.
    if (!verzoek) return 0;
    const int32_t v = *verzoek;
    *verzoek = 0;
    return v;
}

bool Vrb_IsAfgebroken(CKrgPagina* p) {
    // Without a page there is nothing to print on, so this counts as aborted and the caller skips
    // its work.
    if (!p) return true;
    if (KRLIB_PROGRESSMESSAGE* r = KRLIB_GetProgressMessagePointer()) {
        // When a progress message exists its stop request is the one consulted, and IsProcAborted
        // is not asked. The request is cleared on reading, so the outcome is kept in
        // p->afgebroken, which makes later calls return true as well.
        if (Vrb_NeemAfbreekVerzoek(&r->stopVerzoek) != 0) p->afgebroken = 1;
    } else if (IsProcAborted()) {
        p->afgebroken = 1;
    }
    return p->afgebroken != 0 || p->gestopt != 0;
}

void Vrb_WerkAfbrekenBij(CKrgPagina* p) {
    // Looks at IsProcAborted alone and leaves a stop request waiting in the progress message for
    // Vrb_IsAfgebroken.
    if (p && IsProcAborted()) p->afgebroken = 1;
}

// ---- driver -------------------------------------------------------------------------------------

int32_t KRVRB_UitvoerVerbinding(int32_t t1, int32_t t2, const char* bestand, CKrgPagina* p, HMODULE module,
                                HWND venster, const STR_ALGEMENE_INSTELLINGEN* alg, const STR_UITVOER_INSTELLINGEN* u,
                                const STR_DXF_INFO* dxf, int32_t projectOptie, STR_VERBINDING* vrb, int32_t volledig,
                                int32_t invoerModus, int32_t nieuwBladInvoer, int32_t nieuwBladBerekening,
                                float figuurHoogte, const char* knoopTekst, void* stijlen, int32_t t3) {
    return KrGuard<int32_t>(0, [&] {
        // The order of the three calls is the order on paper: input, calculation, appendices. The
        // return value is that of the appendices.
        KRVRB_UitvoerVerbindingInvoerGegevens(t1, t2, bestand, p, module, alg, u, dxf, projectOptie, vrb, invoerModus,
                                              nieuwBladInvoer, figuurHoogte, knoopTekst, stijlen, t3);
        KRVRB_UitvoerVerbindingBerekening(p, module, venster, alg, u, vrb, volledig, nieuwBladBerekening);
        return KRVRB_UitvoerVerbindingBijlagen(p, module, u, vrb, volledig);
    });
}

// ---- project block and the list of applied standards -------------------------------------------

int32_t Normenlijst_TelRijen(int16_t norm, int32_t soort, int32_t subSoort) {
    // Number of table rows for one combination of standard, group and part. Normenlijst_VoegToe
    // numbers its rows from 1 to this count, and that index later finds the texts of the row.
    int32_t n = 0;
    for (const NormTabelRegel& r : NormTabel)
        if (r.family == norm && r.group == soort && r.part == subSoort) ++n;
    return n;
}

void Normenlijst_VoegToe(int16_t norm, int32_t soort, int32_t subSoort, int32_t max, STR_NORMLIJST_REGEL* lijst,
                         int32_t* aantal) {
    if (!lijst || !aantal) return;
    // A count outside 0 to max is taken as an empty list. An empty list is wiped completely before
    // the first row goes in, so the caller need not clear it.
    if (*aantal < 0 || *aantal > max) *aantal = 0;
    if (*aantal == 0) std::memset(static_cast<void*>(lijst), 0, sizeof(STR_NORMLIJST_REGEL) * static_cast<size_t>(std::max(0, max)));
    if (norm < 0 || norm > 4 || soort < 0 || soort > 20 || subSoort < -1 || subSoort > 21) return;
    // Adds the rows of one standard. Part -1 stands for a row with a text of its own, which the
    // caller fills in; other parts take their rows from the table.
    auto voeg = [&](int16_t v) {
        if (subSoort == -1) {
            // One place at the end stays unused: with max = 10 the ninth row is still added and
            // the tenth is not. The table rows below keep to the same limit.
            if (*aantal + 1 >= max) return;
            STR_NORMLIJST_REGEL& r = lijst[(*aantal)++];
            r = STR_NORMLIJST_REGEL{};
            r.Norm = v, r.Soort = soort, r.SubSoort = -1, r.Index = 1;
            return;
        }
        // A combination that is already listed is not added twice. Rows with their own text return
        // above and are not compared.
        for (int32_t i = 0; i < *aantal; ++i)
            if (lijst[i].Norm == v && lijst[i].Soort == soort && lijst[i].SubSoort == subSoort) return;
        const int32_t n = Normenlijst_TelRijen(v, soort, subSoort);
        // The rows of a combination go in together or not at all, so the list does not end halfway
        // through one.
        if (n == 0 || *aantal + n >= max) return;
        for (int32_t i = 1; i <= n; ++i) {
            STR_NORMLIJST_REGEL& r = lijst[(*aantal)++];
            r = STR_NORMLIJST_REGEL{};
            r.Norm = v, r.Soort = soort, r.SubSoort = subSoort, r.Index = i;
        }
    };
    voeg(norm);
    // For standard 2 the table rows of standard 1 are added as well, from group 8 upwards. Rows
    // with part -1 are excluded, which Vrb_VoegNormTekstToe relies on to find its new row.
    if (norm == 2 && subSoort >= 0 && soort >= 8) voeg(1);
}

void Vrb_VoegNormTekstToe(int16_t norm, int32_t soort, const char* tekst, int32_t max, STR_NORMLIJST_REGEL* lijst,
                          int32_t* aantal) {
    if (!lijst || !aantal) return;
    // The count is corrected in the same way as in Normenlijst_VoegToe. Comparing with it
    // afterwards shows whether a row was really added; without that check a full list would have
    // its last name overwritten.
    const int32_t voor = *aantal < 0 || *aantal > max ? 0 : *aantal;
    Normenlijst_VoegToe(norm, soort, -1, max, lijst, aantal);
    if (*aantal <= voor) return;
    char buf[120];
    std::snprintf(buf, sizeof buf, "%s", tekst ? tekst : "");
    QN_Trim(buf);
    // A name longer than the list's field is cut to it.
    char* naam = lijst[*aantal - 1].Naam;
    const size_t n = std::min(std::strlen(buf), sizeof lijst[0].Naam - 1);
    std::memcpy(naam, buf, n);
    naam[n] = '\0';
}

int32_t Vrb_BouwToegepasteNormen(HMODULE, const STR_VERBINDING* vrb, STR_NORMLIJST_REGEL* lijst) {
    int32_t n = 0;
    // Clears VRB_MAX_NORMLIJST rows, so `lijst` must be at least that long. A connection without a
    // standard then returns an empty list.
    std::memset(static_cast<void*>(lijst), 0, sizeof(STR_NORMLIJST_REGEL) * VRB_MAX_NORMLIJST);
    const int16_t v = vrb->inv.alg.Norm;
    if (v == 0) return 0;
    const int32_t type = vrb->inv.alg.VerbType;
    if (KRVRB_IsTypeOfVerbinding(vrb, 7, 0)) Normenlijst_VoegToe(v, 2, 1, VRB_MAX_NORMLIJST, lijst, &n);
    Normenlijst_VoegToe(v, 3, 1, VRB_MAX_NORMLIJST, lijst, &n);
    Normenlijst_VoegToe(v, 3, 11, VRB_MAX_NORMLIJST, lijst, &n);
    // Tube joints, bracing joints and the base plate are finished with the table rows; the texts
    // below concern types 2 to 6.
    if ((type >= 11 && type <= 14) || type == 21 || type == 22 || type == 1) return n;
    if (type >= 2 && type <= 6) {
        bool dwars;
        // With fewer than two beams the connection as a whole is asked. With two, one present side
        // with a shear method is enough.
        if (KRVRB_BepAantalLiggers(type) < 2) dwars = KRVRB_IsDwarskrachtVerbinding(vrb) != 0;
        else
            dwars = (vrb->inv.pa[1].Keuze == 1 && KRVRB_IsDwarskrachtMethode(vrb->inv.pa[1].Methode)) ||
                    (vrb->inv.pa[2].Keuze == 1 && KRVRB_IsDwarskrachtMethode(vrb->inv.pa[2].Methode));
        if (dwars) {
            Vrb_VoegNormTekstToe(v, 3, Groep(45100, 13), VRB_MAX_NORMLIJST, lijst, &n);
            Vrb_VoegNormTekstToe(v, 3, Groep(45100, 14), VRB_MAX_NORMLIJST, lijst, &n);
            if (vrb->inv.pg[0].type == 12) Vrb_VoegNormTekstToe(v, 3, Groep(45100, 17), VRB_MAX_NORMLIJST, lijst, &n);
        }
        if (KRVRB_IsTypeOfVerbinding(vrb, 5, 0)) {
            Vrb_VoegNormTekstToe(v, 3, Groep(45100, 15), VRB_MAX_NORMLIJST, lijst, &n);
            Vrb_VoegNormTekstToe(v, 3, Groep(45100, 16), VRB_MAX_NORMLIJST, lijst, &n);
        }
    } else {
        TT_AssertFailed("FALSE", __FILE__, __LINE__, "TT_ASSERT");
    }
    return n;
}

void Vrb_PrintNormenLijst(CKrgPagina* p, HMODULE module, int16_t v, STR_NORMLIJST_REGEL* lijst, int32_t aantal,
                          int32_t) {
    if (!p || aantal <= 0 || !module || !lijst) return;
    aantal = std::min(aantal, VRB_MAX_NORMLIJST);
    // The setting can switch the list off, but not in an automatic test run, so the test output
    // does not depend on the user's settings. Both returns come before the texts are loaded, so
    // there is nothing to free yet.
    if (!KRLIB_GetQuarnTestAuto() &&
        QN_SettingGetInt("Quarnel-konfiguratie", "LijstToegepasteNormenAfdrukken", 1, QN_GetQnWinXml()) == 0)
        return;
    const char* l0[10] = {};
    const char* l1[25] = {};
    const char* l2[10] = {};
    void *h0 = nullptr, *h1 = nullptr, *h2 = nullptr;
    const int n0 = GetResTeksten(module, 19000, l0, 10, &h0);
    const int n1 = GetResTeksten(module, 19001, l1, 25, &h1);
    const int n2 = GetResTeksten(module, 19002, l2, 10, &h2);
    // Fewer texts than these would leave an index used below empty: l0 is read up to 2 and l1 up
    // to group 20. The list is then skipped, but the handles are still freed.
    if (n0 >= 3 && n1 >= 21 && n2 >= 4) {
        for (int32_t i = 0; i < aantal; ++i) {
            STR_NORMLIJST_REGEL& r = lijst[i];
            // A row that already has a name came in with its own text and must not be looked up.
            // The other rows are completed in the caller's list.
            if (r.Naam[0]) continue;
            char naam[70] = {}, uitgave[28] = {}, bijlage[32] = {};
            ZoekTabelTeksten(r.Norm, r.Soort, r.SubSoort, r.Index, naam, sizeof naam, uitgave, sizeof uitgave, bijlage,
                             sizeof bijlage);
            std::snprintf(r.Naam, sizeof r.Naam, "%s", naam);
            std::snprintf(r.Uitgave, sizeof r.Uitgave, "%s", uitgave);
            std::snprintf(r.Bijlage, sizeof r.Bijlage, "%s", bijlage);
        }
        const int32_t keep[2] = {aantal + 1, 0};
        krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 1);
        krg_PrintSkipLine(p, 1);
        Attr(p, "");
        krg_Sel_font(p, 3);
        // The range check allows for a standard that has no name in the group; the title is then
        // printed with an empty place.
        Regel(p, Fmt(l0[0], v >= 0 && v < n2 ? l2[v] : ""));
        krg_Sel_font(p, 2);
        Attr(p, "");
        krg_PrintUnderLine(p);
        // Set after the title, which must not be fitted to these columns, and before the rows,
        // which must.
        Attr(p, GetResTekst(module, MAKEINTRESOURCE(45100), 23));
        // Prints by group, whatever the order in the list. The group's label stands on its first
        // row and the further rows leave it blank.
        for (int32_t soort = 0; soort <= 20; ++soort) {
            const STR_NORMLIJST_REGEL* vorige = nullptr;
            for (int32_t i = 0; i < aantal; ++i) {
                const STR_NORMLIJST_REGEL& r = lijst[i];
                if (r.Soort != soort) continue;
                // Compares with the row printed last in this group, so a repeat directly after it
                // is left out, while the same row further on is printed again.
                if (vorige && std::strcmp(vorige->Naam, r.Naam) == 0 && std::strcmp(vorige->Uitgave, r.Uitgave) == 0 &&
                    std::strcmp(vorige->Bijlage, r.Bijlage) == 0)
                    continue;
                const std::string label = vorige ? "" : Cut(soort < n1 ? l1[soort] : "", 29);
                if (r.Uitgave[0] || r.Bijlage[0]) Regel(p, Fmt(l0[2], label, r.Naam, r.Uitgave, r.Bijlage));
                else Regel(p, Fmt(l0[1], label, r.Naam));
                vorige = &r;
            }
        }
        Attr(p, "");
    }
    // The texts in l0, l1 and l2 are used until here, so the handles must not be released earlier.
    FreeResTeksten(h0);
    FreeResTeksten(h1);
    FreeResTeksten(h2);
    Vrb_WerkAfbrekenBij(p);
}

void Vrb_PrintToegepasteNormen(CKrgPagina* p, HMODULE module, int32_t soort, const STR_VERBINDING* vrb) {
    // Page kind 1 gets no list of standards; the columns are still cleared, as on the other path.
    if (soort == 1) {
        Attr(p, "");
        return;
    }
    std::vector<STR_NORMLIJST_REGEL> lijst(VRB_MAX_NORMLIJST);
    const int32_t n = Vrb_BouwToegepasteNormen(module, vrb, lijst.data());
    Vrb_PrintNormenLijst(p, module, vrb->inv.alg.Norm, lijst.data(), n, soort);
    Attr(p, "");
}

void Vrb_PrintProjectGegevens(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb, int32_t optie,
                              const char* bestand) {
    if (!p || !vrb) return;
    // The header fields have a fixed length and may be filled without a terminator, so reading
    // stops at 68 characters.
    auto head = [&](int i) { return std::string(vrb->inv.prj.Head[i], strnlen(vrb->inv.prj.Head[i], 68)); };
    if (!(optie == 0 && p->soort == 7)) krg_PrintSkipLine(p, 1);
    const std::string naam = head(0), nummer = head(4);
    std::string titel;
    // Number "1234" and name "Hall" give "1234 - Hall"; when one of them is missing the other
    // stands alone, without the dash.
    if (!nummer.empty() && !naam.empty()) titel = nummer + " - " + naam;
    else titel = !naam.empty() ? naam : nummer;
    titel = Cut(titel, 99);
    Attr(p, GetResTekst(module, MAKEINTRESOURCE(45100), 23));
    Vrb_PrintfNietLeeg(p, Groep(45100, 1), titel.c_str());
    Vrb_PrintfNietLeeg(p, Groep(45100, 2), head(1).c_str());
    Vrb_PrintfNietLeeg(p, Groep(45100, 21), head(6).c_str());
    Vrb_PrintfNietLeeg(p, Groep(45100, 22), head(7).c_str());
    Vrb_PrintfNietLeeg(p, Groep(45100, 3), head(2).c_str());
    Vrb_PrintfNietLeeg(p, Groep(45100, 4), head(3).c_str());
    if (bestand && *bestand) {
        const BYTE* verbs = KRLIB_GetShellVerbs();
        if (p->soort == 5 || KRLIB_GetQuarnTestAuto() || (verbs && verbs[15])) {
            // Here just the file name in lower case is printed, so the line does not change with
            // the folder or the way the path was typed. In the other case the path is printed as
            // given and wrapped.
            std::string kort = QN_FileNamePart(bestand);
            for (char& c : kort) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            Regel(p, Fmt(Groep(45100, 8), kort));
        } else {
            const std::string t = Cut(Fmt(Groep(45100, 8), bestand), 279);
            krg_PrintfAutoWrap(p, "%s", t.c_str(), 0, " \\", 12, 73);
        }
        krg_PrintSkipLine(p, 1);
    }
    Attr(p, "");
    Vrb_PrintToegepasteNormen(p, module, p->soort, vrb);
    Attr(p, "");
}

// ---- forces table -----------------------------------------------------------------------------

void Vrb_SplitsSteunpuntMoment(double M, double V, double Mst, double* f, double* Mv, double* Vv) {
    // The factor equals |M| / (|M| - |Mst|). With M = 100 and Mst = 20 it is 20 / 80 + 1 = 1.25,
    // so Mv = 80, and a shear of 50 becomes 40. Mv and Vv keep the signs of M and V.
    double factor = 1.0;
    // With a moment of practically zero there is nothing to split; the factor stays 1 and the
    // shear passes unchanged.
    if (std::fabs(M) > 0.001) {
        const double rest = std::fabs(M) - std::fabs(Mst);
        // A support moment as large as the moment itself would give an infinite or negative
        // factor: the split is refused and the beam keeps the whole moment and shear.
        if (rest <= 0.0) TT_AssertFailed("fabs(Mst) < fabs(M)", __FILE__, __LINE__, "TT_ASSERT");
        else factor = std::fabs(Mst) / rest + 1.0;
    }
    // The three results are optional: a null pointer is skipped.
    if (f) *f = factor;
    if (Mv) *Mv = M / factor;
    if (Vv) *Vv = V / factor;
}

void Vrb_PrintKrachtenTabel(CKrgPagina* p, HMODULE module, const STR_VERBINDING* vrb) {
    if (!p || !vrb) return;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t type = inv.alg.VerbType;
    // Decides between the table with the support moment split off and the plain one. Header, row
    // format and labels below all follow this choice, so they must be changed together.
    const bool gekoppeld = inv.alg.KlassKonstr != 2 && vrb->kop.KnoopNr != 0;
    Vrb_PrintBlokStart(p, vrb, 5, 0.0f, 47708);
    krg_Sel_font(p, 3);
    Regel(p, Groep(45109, 1).str());
    krg_Sel_font(p, 2);
    // The mask is set after the title and stays in force for all rows until it is cleared at the
    // end.
    Attr(p, Groep(45109, 21));
    const bool verband = type == 21 || type == 22;
    const bool buis = type >= 11 && type <= 14;
    Vrb_PrintBelastingKop(p, vrb, CString());
    if (buis) {
        krg_PrintAt(p, 0.0f, Groep(45109, 12), -1);
    } else if (gekoppeld && !verband) {
        krg_Printf(p, "%s", "");
        krg_PrintAt(p, 0.0f, Groep(45109, 3), -1);
    } else {
        krg_PrintAt(p, 0.0f, Groep(45109, 2), -1);
    }
    krg_PrintUnderLine(p);
    auto naam = [&](int32_t id) { return StrSpecial(module, id, 79); };
    // One row of a tube joint: the normal force and a word that follows from its sign. Zero takes
    // the word for a force that is not positive, whereas the bracing rows below leave it blank.
    auto buisRij = [&](int i, int32_t id) {
        const double N = inv.kra_cur.kra[i].fN;
        Regel(p, Fmt(Groep(45109, 18), naam(id), N / 1000.0, Groep(45109, N > 0 ? 19 : 20)));
    };
    // Force index i goes with name 47461 + i. The first and last rows are printed regardless; the
    // three between them appear if that member is present.
    if (type == 13 || type == 14) {
        buisRij(0, 47461);
        for (int i = 1; i <= 3; ++i)
            if (inv.pa[i].Keuze == 1) buisRij(i, 47461 + i);
        buisRij(4, 47465);
    } else if (type == 11 || type == 12) {
        buisRij(0, 47461);
        buisRij(1, 47466);
        buisRij(4, 47465);
    } else if (verband) {
        // The gusset's N, V_z and M_y enter its member check as the bar's enter the bar's.
        for (int i = 0; i < 2; ++i) {
            const STR_KRACHTEN_PER_DRSN& kr = inv.kra_cur.kra[i];
            const double N = kr.fN;
            const std::string soort = N > 0 ? Groep(45109, 19).str() : N < 0 ? Groep(45109, 20).str() : "";
            Regel(p, Fmt(Groep(45109, 4), naam(47471 + i), N / 1000.0, kr.fD[1] / 1000.0, kr.fM[0] / 1e6, soort));
        }
    } else if (type >= 1 && type <= 6) {
        // A present side with an angle of at least 1 either way asks for a second pass, in which
        // the forces of the beam sides are converted with that angle.
        const bool schuin = (inv.pa[1].Keuze == 1 && std::fabs(inv.pa[1].Hoek) >= 1.0f) ||
                            (inv.pa[2].Keuze == 1 && std::fabs(inv.pa[2].Hoek) >= 1.0f);
        for (int gang = 1; gang <= (schuin ? 2 : 1); ++gang) {
            // Positions count from 1, so pos - 1 is the index in pa and kra. The second pass
            // covers positions 3 and 2 alone.
            static const int kVolgorde1[4] = {4, 1, 3, 2};
            static const int kVolgorde2[2] = {3, 2};
            const int* volgorde = gang == 1 ? kVolgorde1 : kVolgorde2;
            const int n = gang == 1 ? 4 : 2;
            if (gang == 2) krg_PrintSkipLine(p, 1);
            bool eerste = true;
            for (int k = 0; k < n; ++k) {
                const int pos = volgorde[k];
                if (inv.pa[pos - 1].Keuze != 1) continue;
                if (pos == 4 && !KRVRB_IsBovenProfielAanwezig(type)) continue;
                Vrij(p, 1, 0, 2);
                const STR_KRACHTEN_PER_DRSN& kr = inv.kra_cur.kra[pos - 1];
                double N = kr.fN, V = kr.fD[1];
                const double M = kr.fM[0], Mst = kr.fMst[0];
                // Reports a value that cannot be a real force; the row is still printed.
                if (std::fabs(kr.fN) >= 1e10)
                    TT_AssertFailed("fabs(pVRB->inv.kra_cur.kra[ipZijde].fN) < 1e10", __FILE__, __LINE__, "TT_ASSERT");
                if (gang == 2) {
                    float H = 0, W = 0;
                    KRVRB_ConvertForces(pos, inv.pa[pos - 1].Hoek, kr.fN, kr.fD[1], &H, &W);
                    N = H, V = W;
                }
                const std::string nm = Vrb_ZijdeNaam(module, vrb, pos);
                std::string label;
                // The heading text stands on the first printed row of a pass. In the first pass it
                // is needed when a second one follows, to tell the two apart.
                if (gang == 2) label = eerste ? Groep(45109, 15).str() : "";
                else if (!gekoppeld) label = eerste && schuin ? Groep(45109, 14).str() : "";
                if (gekoppeld) {
                    double f, Mv, Vv;
                    // For M = 100, Mst = 20 and a shear of 50 the first pass shows the shear 40,
                    // the moment 80, the support moment 20 and the remaining shear 10, so both
                    // pairs add up to the original values.
                    Vrb_SplitsSteunpuntMoment(M, kr.fD[1], Mst, &f, &Mv, &Vv);
                    if (gang == 1)
                        Regel(p, Fmt(Groep(45109, 9), nm, N / 1000, Vv / 1000, Mv / 1e6, Mst / 1e6, (kr.fD[1] - Vv) / 1000));
                    else
                        Regel(p, Fmt(Groep(45109, 4), nm, N / 1000, V / 1000, Mv / 1e6, label));
                } else {
                    Regel(p, Fmt(Groep(45109, 4), nm, N / 1000, V / 1000, M / 1e6, label));
                }
                eerste = false;
            }
        }
    }
    Attr(p, "");
}

// ---- appendices --------------------------------------------------------------------------------

namespace {
// What a connection prints, for the choice of its glossary items.
struct VerklInhoud {
    // The defaults describe a full beam connection. KRVRB_VerklWoordenLijst_ID_lijst_Eurocode
    // keeps them, while Vrb_VerklWoordenLijstVerbinding sets each field from the connection.
    bool voetplaat = false;     // base plate: its plate, compression and tension zone items
    bool platen = true;         // the plate table
    bool bouten = true;         // the bolt-row and bolt-data tables
    bool momentZijde = true;    // a beam side of types 2 to 6 with a moment method: its component table
    bool boutrijen = true;      // such a side with bolt rows: T-stubs, web and weld components, row forces
    bool stijfheid = true;      // the stiffness tables (a moment side or a base plate)
    bool toetsen = true;        // the check tables (types 1 to 6)
    bool klassificatie = true;  // the classification tables and the moment-rotation figure
    bool profielen = false;     // the member checks alone (a bracing joint's gusset and bar)
};

void VerklItems(const STR_UITVOER_INSTELLINGEN* u, const VerklInhoud& c) {
    // An item is added when the user prints its table and, where a content flag applies, the
    // connection has that table. The ids are collected in the library's list, from which
    // KRVRB_AfdVerklWL prints them.
    if (!u || u->VerklWoordenlijst == 0) return;
    auto voeg = [](int32_t id) { KRLIB_AddVerklarendeWoordenlijstItem(id, 1); };
    if (u->Geometrie) {
        if (u->BasisGegevens) voeg(47741);
        if (u->Profielen) voeg(47762);
        if (u->ProfielGegevens) voeg(47763);
        if (u->Platen && c.platen) {
            voeg(47705);
            if (c.voetplaat) voeg(47726);
        }
        if (u->Bouten && c.bouten) voeg(47706);
        if (u->BoutGegevens && c.bouten) voeg(47764);
        if (u->Krachten) voeg(47708);
    }
    if (u->Resultaten) {
        if (u->BezwijkKrachten && c.momentZijde) voeg(47775);
        if (u->TussBoutrijKrachten && c.boutrijen) voeg(47711), voeg(47712), voeg(47740);
        if (u->BoutrijKrachten && c.boutrijen) voeg(47774);
        if (c.voetplaat && u->Drukzone) voeg(47765);
        if (c.voetplaat && u->Trekzone) voeg(47728);
        if (u->TussStijfheden && c.stijfheid) voeg(47772);
        if (u->Stijfheden && c.stijfheid) voeg(47773);
    }
    if (u->Toetsingen) {
        if (u->ToetsVerbinding && c.toetsen) voeg(47766);
        if (u->ToetsProfielen && (c.toetsen || c.profielen)) voeg(47767);
        if (u->MomentKlassifikatie && c.klassificatie) voeg(47768);
        if (u->StijfheidsKlassifikatie && c.klassificatie) voeg(47769);
        if (u->M_Phi_diagram && c.klassificatie) voeg(47770);
    }
    if (u->Meldingen && (u->Fouten || u->Waarschuwingen || u->Kontroles)) voeg(47771);
}
}  // namespace

void KRVRB_VerklWoordenLijst_ID_lijst_Eurocode(const STR_UITVOER_INSTELLINGEN* u, int32_t voetplaat) {
    // Knows no more of the connection than whether it is a base plate, so the other contents count
    // as present and the glossary follows the output settings.
    KrGuardVoid([&] {
        VerklInhoud c;
        c.voetplaat = voetplaat != 0;
        VerklItems(u, c);
    });
}

// The appendices explain only the tables the connection prints: a tube joint gets no sheets of end
// plates, bolts and T-stubs, a shear connection none of T-stubs and stiffness.
void Vrb_VerklWoordenLijstVerbinding(const STR_UITVOER_INSTELLINGEN* u, const STR_VERBINDING* vrb) {
    if (!vrb) return;
    const int32_t type = vrb->inv.alg.VerbType;
    VerklInhoud c;
    c.voetplaat = type == 1;
    c.platen = Vrb_HeeftPlatenTabel(vrb, false);
    // Types 21 and 22 have bolts without a check for bolt rows; types 1 to 6 are asked over both
    // sides.
    c.bouten = ((type >= 1 && type <= 6) && Vrb_HeeftBoutrijen(vrb, 0, 1) == 1) || type == 21 || type == 22;
    // The defaults are true, so both are cleared first; one side that qualifies is then enough to
    // set them.
    c.momentZijde = c.boutrijen = false;
    for (int s = 0; s < 2 && type >= 2 && type <= 6; ++s) {
        const STR_PROFIEL_ALG& pa = vrb->inv.pa[s + 1];
        // Side s belongs to member s + 1. Methods 1 to 3 count here; an absent side or one with
        // another method adds no component tables.
        if (pa.Keuze != 1 || pa.Methode < 1 || pa.Methode > 3) continue;
        c.momentZijde = true;
        if (Vrb_HeeftBoutrijen(vrb, s, s) == 1) c.boutrijen = true;
    }
    c.stijfheid = c.momentZijde || type == 1;
    c.toetsen = type >= 1 && type <= 6;
    c.profielen = type == 21 || type == 22;
    c.klassificatie = Vrb_HeeftKlassificatie(vrb);
    VerklItems(u, c);
}

void KRVRB_ToegepasteArt_ID_lijst(const STR_UITVOER_INSTELLINGEN* u) {
    KrGuardVoid([&] {
        // The general items surround the one that depends on the national annex. With an unknown
        // annex a warning is given and the general items are still added.
        if (!u || u->LijstToegepasteArt == 0) return;
        KRLIB_AddVerklarendeWoordenlijstItem(47729, 1);
        KRLIB_AddVerklarendeWoordenlijstItem(47735, 1);
        switch (KRLIB_GetNormStaal()) {
            case 2: KRLIB_AddVerklarendeWoordenlijstItem(47738, 1); break;
            case 3: KRLIB_AddVerklarendeWoordenlijstItem(47736, 1); break;
            case 4: KRLIB_AddVerklarendeWoordenlijstItem(47737, 1); break;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown Eurocode NA"); break;
        }
        KRLIB_AddVerklarendeWoordenlijstItem(47733, 1);
        KRLIB_AddVerklarendeWoordenlijstItem(47734, 1);
    });
}

namespace {
// The running caption of an item: 0 none (skipped), -1 unchanged, else the caption's id.
int32_t BijschriftId(int32_t id) {
    // The national-annex articles of the Belgian annex and of the recommended values print
    // under the caption of the applied articles, as the Dutch annex's do.
    if (id == 47736 || id == 47737) return 47759;
    static const int32_t k57[] = {47705, 47706, 47708, 47711, 47712, 47726, 47728, 47741, 47762, 47764, 47765,
                                  20501, 20502, 20504, 20508, 20518, 20522};
    for (int32_t k : k57)
        if (k == id) return 47757;
    if ((id >= 47767 && id <= 47775) || (id >= 20510 && id <= 20512) || (id >= 20524 && id <= 20531) ||
        (id >= 20640 && id <= 20642))
        return 47757;
    if (id == 47729 || id == 47733 || id == 47734 || id == 47735 || id == 47738 || (id >= 20601 && id <= 20604) ||
        (id >= 20612 && id <= 20615))
        return 47759;
    // An id in neither set keeps the caption of the item before it, as 47740 does when it follows
    // 47712.
    return -1;
}
}  // namespace

void Vrb_VerklaringCommando(CKrgPagina* p, const char* regel) {
    // Handles a command line such as "#V12", which reserves 12 lines. Without a readable number
    // one line is reserved, and commands with another letter are ignored.
    if (!p || !regel || std::strlen(regel) < 2) return;
    if (regel[1] != 'V' && regel[1] != 'v') return;
    int n = 1;
    if (std::sscanf(regel + 2, "%d", &n) != 1) n = 1;
    const int32_t keep[2] = {n, 0};
    krg_PrintVrij(p, keep, 1, 0.0f, nullptr, nullptr, 0);
}

void Vrb_PrintVerklaringItem(CKrgPagina* p, HMODULE module, int16_t id, int16_t norm) {
    // An item consists of optional '#' commands, an optional '^' mask for the title, the title,
    // and then body lines mixed with further commands and masks.
    const char* lijnen[1024] = {};
    void* h = nullptr;
    const int n = GetResTeksten(module, id, lijnen, 1024, &h);
    if (n <= 0 || !lijnen[0]) {
        FreeResTeksten(h);
        return;
    }
    // NormText_PostProcess gets writable copies, so the loaded texts stay as they are. Its
    // pointers are read back afterwards, with null taken as an empty line, and from then on the
    // strings in r are used.
    std::vector<std::string> kopie(lijnen, lijnen + n);
    std::vector<char*> ptr;
    for (auto& s : kopie) ptr.push_back(s.data());
    NormText_PostProcess(ptr.data(), n, norm);
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.emplace_back(ptr[static_cast<size_t>(i)] ? ptr[static_cast<size_t>(i)] : "");
    FreeResTeksten(h);
    size_t i = 0;
    // An item that begins with commands arranges its own room; otherwise room is requested for its
    // full length plus one line.
    if (r[0][0] == '#') {
        while (i < r.size() && !r[i].empty() && r[i][0] == '#') Vrb_VerklaringCommando(p, r[i++].c_str());
    } else {
        const int32_t keep[2] = {n + 1, 1};
        krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
    }
    // An item of commands alone has no title or body to print.
    if (i >= r.size()) return;
    krg_PrintSkipLine(p, 1);
    krg_Sel_font(p, 3);
    if (!r[i].empty() && r[i][0] == '^') Attr(p, r[i++].c_str() + 1);
    if (i < r.size()) krg_Printf(p, "%s", r[i++].c_str());  // the title is text, not a format
    krg_PrintUnderLine(p);
    krg_Sel_font(p, 2);
    Attr(p, "");
    for (; i < r.size(); ++i) {
        const std::string& l = r[i];
        if (!l.empty() && l[0] == '#') {
            Vrb_VerklaringCommando(p, l.c_str());
            continue;
        }
        const int32_t keep[2] = {1, 1};
        krg_PrintVrij(p, keep, 1, 0.0f, nullptr, nullptr, 0);
        // A mask holds for the next text line alone, because the columns are cleared after each
        // printed line. A table in an item therefore repeats its mask before each row.
        if (!l.empty() && l[0] == '^') {
            Attr(p, l.c_str() + 1);
        } else {
            krg_PrintLine(p, l.c_str(), -1);
            Attr(p, "");
        }
    }
}

void KRVRB_AfdVerklWL(CKrgPagina* p) {
    KrGuardVoid([&] {
        HMODULE module = KRLIB_GetTxtLib();
        const int32_t n = KRLIB_GetVerklarendeWoordenlijstCount();
        // A list of fewer than two items prints no appendix, and no new page is started for it.
        if (!p || n < 2) return;
        krg_SkipToNextPage(p, 0.25f);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t id = KRLIB_GetVerklarendeWoordenlijstItem(i);
            // Uses the full 32-bit id. In the 16 bits passed on below, 47705 would be negative and
            // match none of the caption's ids.
            const int32_t b = BijschriftId(id);
            if (b == 0) continue;
            // The caption is set before the item is printed, so that a page started by the item
            // already has it.
            if (b > 0) krg_SetTabelGeg1(p, Str(module, b, 39).c_str(), b);
            Vrb_PrintVerklaringItem(p, module, static_cast<int16_t>(id), KRLIB_GetNormStaal());
        }
    });
}

int32_t KRVRB_UitvoerVerbindingBijlagen(CKrgPagina* p, HMODULE module, const STR_UITVOER_INSTELLINGEN* u,
                                        const STR_VERBINDING* vrb, int32_t volledig) {
    return KrGuard<int32_t>(0, [&] {
        if (!p || !u || !vrb) return 0;
        const Vrb_KopMetRijen koppen(p);
        // Page kind 6 and an incomplete report get neither glossary nor debug tables; the message
        // at the end has its own condition.
        if (p->soort != 6 && volledig == 1) {
            if (QN_SettingGetCurrentFamilie() == 3) {
                // The list lives in the library and outlasts this call. It is emptied beforehand
                // so that items of an earlier connection are not printed again, and once more
                // afterwards.
                KRLIB_FreeVerklarendeWoordenlijstItems();
                if (u->VerklWoordenlijst == 1 && !Vrb_IsAfgebroken(p)) {
                    Vrb_VerklWoordenLijstVerbinding(u, vrb);
                    Vrb_WerkAfbrekenBij(p);
                }
                if (u->LijstToegepasteArt == 1 && !Vrb_IsAfgebroken(p)) KRVRB_ToegepasteArt_ID_lijst(u);
                // Called without a check: after an abort before anything was added the list is
                // empty, and then nothing is printed.
                KRVRB_AfdVerklWL(p);
                KRLIB_FreeVerklarendeWoordenlijstItems();
            }
            if (u->Debug != 0) {
                Pr_Test_BRG(p, module, vrb);
                Pr_Test_RSM(p, module, vrb);
            }
        }
        // The intermediate results may be absent, so the pointer is tested before the count is
        // read.
        const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
        if (p->soort == 5 && tus && tus->Checks.nChecksToBeReported > 0) {
            krg_PrintSkipLine(p, 1);
            krg_Printf(p, "#fouten gevonden n.a.v. controle juiste posities versterkingen: %d",
                       static_cast<int32_t>(tus->Checks.nChecksToBeReported));
        }
        return 0;
    });
}
