// The printed reports of the masonry modules: the wall-stability report with its section-force,
// eccentricity and check tables and summary, and the concentrated-load report.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <vector>
#include <string>

#include "CQnApplicationInfo.h"
#include "FmtMasker.h"
#include "Metselwerk.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// A unity check is marked as exceeded only above this value, not above 1.0: 1.004 stays unmarked
// and 1.005 is marked. Both reports and all tables share it, so a change moves every mark at once.
constexpr double kWaarschuwing = 1.004999;

// The texts of a report group with their sub-rubric index.
class RapportTeksten {
public:
    // The capacity sizes the pointer array and is also the limit passed to the loader. Pointers
    // start at null and indices at -1, so an entry that is not filled in reads as an absent text.
    RapportTeksten(HMODULE m, int groep, int capaciteit, int rubrieken)
        : t_(static_cast<size_t>(capaciteit), nullptr), index_(KRLIB_MAX_SUBRUBRIEKEN, -1) {
        n_ = GetResTeksten(m, groep, t_.data(), capaciteit, &handle_);
        KRLIB_GetResSubRubrieken(t_.data(), n_, index_.data(), rubrieken);
    }
    ~RapportTeksten() {
        if (handle_) FreeResTeksten(handle_);
    }
    // Needs both the count and the handle, so it turns false again after Vrijgeven.
    bool Geladen(int minimum) const { return n_ >= minimum && handle_; }
    // Text (s, i); "" when the group has none.
    const char* operator()(int s, int i) const {
        // Both ends of the index are checked as well as the pointer itself, so callers can use the
        // result directly as a string or a mask without testing for null.
        const int k = KRLIB_GSR(index_.data(), s, i);
        return k >= 0 && k < n_ && t_[static_cast<size_t>(k)] ? t_[static_cast<size_t>(k)] : "";
    }
    // Text (s, i) through the mask conversion (a copy: the conversion keeps one buffer).
    std::string F(int s, int i) const { return Fmt_MaskerNaarPrintf((*this)(s, i)); }
    // Clears the handle so that the destructor does not free it a second time. The pointers in t_
    // are left as they were, so no text may be read from the object after this call.
    void Vrijgeven() {
        if (handle_) FreeResTeksten(handle_);
        handle_ = nullptr;
    }

private:
    std::vector<const char*> t_;
    std::vector<int> index_;
    int n_ = 0;
    void* handle_ = nullptr;
};

void Vrij(CKrgPagina* p, int regels) {
    const int32_t keep[2] = {regels, 0};
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0);
}

// Cuts to at most n bytes and turns null into an empty string; Kort("abcdef", 3) gives "abc".
std::string Kort(const char* t, size_t n) {
    std::string s = t ? t : "";
    if (s.size() > n) s.resize(n);
    return s;
}

// Returns an own copy. A caller that passes c_str() of the result straight into a print call is
// covered, because the temporary lives until that call has finished.
std::string Lijst(int lijst, int item, size_t n = 79) { return Kort(GetResTekst(KRLIB_GetTxtLib(), lijst, item), n); }

// Zero or a negative number gives an empty name, and so does a failed load, because the buffer
// starts zeroed. Names are cut at 23 characters to fit it.
std::string Toetsnaam(int nummer) {
    char buf[24] = {};
    if (nummer > 0) LoadStringA(KRLIB_GetTxtLib(), static_cast<UINT>(nummer), buf, sizeof buf);
    return buf;
}

// The arguments by value: the records' doubles may lie at 4 mod 8 and are not bound to references.
template <class... A>
void Regel(CKrgPagina* p, const RapportTeksten& t, int s, int i, A... args) {
    // The converted mask is held in a local so that it outlives the call. The arguments must match
    // the conversions in text (s, i) in number, order and type, since nothing in the signature
    // ties them together.
    const std::string f = t.F(s, i);
    krg_Printf(p, f.c_str(), args...);
}

// A line of a table laid out in fixed-width columns, printed at tab stops so that its columns stand
// under their heads in the proportional font of the PDF as they do in the text report: the first
// piece at the margin, each further piece (text between runs of two or more blanks) right-aligned
// at the column it ends in. The mask runs along the line as it does for a line printed whole.
void KolomRegel(CKrgPagina* p, const std::string& regel, const std::string& masker) {
    std::vector<std::pair<size_t, size_t>> stukken;
    // Splits the line into pieces [b, e). For "Wind  1.00   2.50" these are [0,4), [6,10) and
    // [13,17), which gives the stops "|10r|17r" and the text "Wind", tab, "1.00", tab, "2.50".
    for (size_t b = regel.find_first_not_of(' '); b != std::string::npos;) {
        // The end moves over single blanks, so a label of several words stays one piece. It halts
        // at a blank that is followed by another blank or that closes the line.
        size_t e = b;
        while (e < regel.size() && !(regel[e] == ' ' && (e + 1 == regel.size() || regel[e + 1] == ' '))) ++e;
        stukken.emplace_back(b, e);
        b = regel.find_first_not_of(' ', e);
    }
    // A mask shorter than the line gives an empty part instead of an out-of-range substr; a part
    // that runs past the end is cut there.
    const auto deel = [](const std::string& s, size_t b, size_t e) { return b < s.size() ? s.substr(b, e - b) : ""; };
    std::string stops, maskers, tekst;
    size_t k = 0;
    // Only a piece that starts in column 0 goes to the margin. When the line begins with blanks,
    // its first piece gets a tab stop like the others.
    if (!stukken.empty() && stukken[0].first == 0) {
        tekst = deel(regel, 0, stukken[0].second);
        maskers = deel(masker, 0, stukken[0].second);
        k = 1;
    }
    for (; k < stukken.size(); ++k) {
        const auto [b, e] = stukken[k];
        // The stop is the end column of the piece and not its start, so numbers of different
        // length still line up on their last digit.
        stops += '|' + std::to_string(e) + 'r';
        // Text and mask get their tab at the same point, which keeps each mask part under the
        // piece it belongs to.
        tekst += '\t' + deel(regel, b, e);
        maskers += '\t' + deel(masker, b, e);
    }
    // Tab stops come first, then '#', then the mask; without stops the mask stands alone.
    const std::string attrib = stops.empty() ? maskers : stops + '#' + maskers;
    krg_SetAttrib(p, attrib.c_str());
    // Printed through "%s" because the line is already filled in, and a percent sign in it must
    // not be read as a conversion.
    krg_Printf(p, "%s", tekst.c_str());
    krg_SetAttrib(p, "");
}

// Text (s, i) filled in as Regel fills it and printed as KolomRegel prints a line; a template that
// does not fit its arguments is refused as krg_Printf refuses it.
template <class... A>
void TabelRegel(CKrgPagina* p, const std::string& masker, const RapportTeksten& t, int s, int i, A... args) {
    const std::string f = t.F(s, i);
    // The extra element at the end keeps the array from having size zero when a heading line is
    // printed without arguments. The count n leaves it out.
    const KrgArg a[] = {krg_detail::Arg(args)..., KrgArg{KrgArg::Int}};
    const auto n = static_cast<int32_t>(sizeof...(A));
    std::string regel;
    if (krg_Formatteer(regel, f.c_str(), a, n)) KolomRegel(p, regel, masker);
    else krg_PrintfArgs(p, 0, f.c_str(), a, n);
}

// Expects item 0 of the sub-rubric to be the attribute and item 1 the heading. The attribute stays
// on for the underline and is cleared after it, so the next line starts plain.
void Kop(CKrgPagina* p, const RapportTeksten& t, int s) {
    krg_SetAttrib(p, t(s, 0));
    krg_Printf(p, "%s", t(s, 1));
    krg_PrintUnderLine(p);
    krg_SetAttrib(p, "");
}

// One table of seven columns (labels and the combinations 1 to 6).
class Tabel {
public:
    // Six combinations with the favourable permanent load, else three: a table has a column
    // for each combination it checks and none left empty.
    Tabel(const RapportTeksten& t, int s, int rijen, bool kop, const char* hoek, bool zesComb)
        : combinaties_(zesComb ? 6 : 3) {
        // Zeroed before anything can fail, because the destructor passes tab_ to krg_TableFree
        // even when one of the definition steps did not succeed.
        std::memset(&tab_, 0, sizeof tab_);
        // The row count includes row 0 with the column heads, so callers ask for one more than
        // their data rows and start filling at row 1.
        ok_ = krg_TableDefine(rijen, 1 + combinaties_, 1, &tab_, 1) != 0;
        if (ok_) {
            krg_TableDefineCol(&tab_, 0, 20, -1, 0);
            krg_TableDefineCol(&tab_, 1, 9, 1, 0);
            for (int c = 2; c <= combinaties_; ++c) krg_TableDefineCol(&tab_, c, 10, 1, 0);
            ok_ = krg_TableDefineCells(&tab_) != 0;
        }
        // After a failed definition the object stays usable but inert: Tekst, Getal and Print test
        // ok_ and do nothing.
        if (!ok_) return;
        if (kop) krg_TableDefineHeader(&tab_, 1, t(s, 1), "", "", 3);
        else krg_TableDefineHeader(&tab_, 0, "", "", "", 3);
        krg_TableDefineSubHeader(&tab_, 0, "", "");
        krg_TableCell_Text(&tab_, 0, 0, "%s", t(s, 0), hoek);
        for (int c = 1; c <= combinaties_; ++c) {
            char kolom[64];
            // Item 3 is itself a format that takes the combination number, counted from 1 as the
            // reader sees it.
            std::snprintf(kolom, sizeof kolom, t(s, 3), c);
            krg_TableCell_Text(&tab_, 0, c, "%s", t(s, 0), kolom);
        }
    }
    ~Tabel() { krg_TableFree(&tab_); }
    bool Ok() const { return ok_; }
    void Tekst(int rij, int kolom, const char* attrib, const char* tekst) {
        if (ok_) krg_TableCell_Text(&tab_, rij, kolom, "%s", attrib, tekst);
    }
    // Columns beyond the table are dropped silently. Callers rely on this: they loop over six
    // combinations always, and in a table of three the columns 4 to 6 fall away here.
    void Getal(int rij, int kolom, const char* formaat, const char* attrib, double w) {
        if (ok_ && kolom <= combinaties_) krg_TableCell_Double(&tab_, rij, kolom, formaat, attrib, w);
    }
    void Print(CKrgPagina* p) {
        if (ok_) krg_TablePrint(&tab_, p, 0, 0, 0);
    }

private:
    KRG_TABEL tab_;
    int combinaties_;
    bool ok_ = false;
};

// The governing position of each check in each combination.
struct Maatgevend {
    // Indexed by check and then by combination; the value is an index 0 to 2 into positie.
    int pos[4][6] = {};  // N, M1, M2, V
    // The highest unity check over the six combinations, used to decide whether a table is worth
    // printing.
    double max[4] = {};
    // The largest e_i taken at the governing positions of the N check only, not over all
    // positions.
    double maxEi = 0.0;
};

// Puts the four checks behind one index in the order N, M1, M2, V. An index outside 0 to 2 gives
// the shear check.
double Uc(const STR_METSELWERK_TOETS& p, int toets) {
    const double uc[4] = {p.uc_N, p.uc_M1, p.uc_M2, p.uc_V};
    return uc[toets >= 0 && toets < 3 ? toets : 3];
}

// Finds, for each check and combination, the position with the highest unity check. The comparison
// is strict, so the lowest index wins a tie: 0.40, 0.85, 0.85 gives position 1. All six
// combinations are scanned, also when the tables show three.
Maatgevend BepaalMaatgevend(const STR_METSELWERK_KNIKSTABILITEIT& r) {
    Maatgevend m;
    for (int toets = 0; toets < 4; ++toets)
        for (int c = 0; c < 6; ++c) {
            // Starts below zero so that a check that is zero everywhere still selects position 0.
            double best = -1.0;
            for (int j = 0; j < 3; ++j)
                if (Uc(r.toets[c].positie[j], toets) > best) {
                    best = Uc(r.toets[c].positie[j], toets);
                    m.pos[toets][c] = j;
                }
            m.max[toets] = std::max(m.max[toets], Uc(r.toets[c].positie[m.pos[toets][c]], toets));
        }
    // Runs after the loop above because it needs the finished positions of check 0.
    for (int c = 0; c < 6; ++c) m.maxEi = std::max(m.maxEi, static_cast<double>(r.toets[c].positie[m.pos[0][c]].e_i));
    return m;
}

// EN 1996-1-1 5.5.1.4(2): h_ef / t_ef should not exceed 27. A wall beyond it does not satisfy,
// whatever its resistance: the summary says so with the ratio to the limit as its unity check
// (item i, the attribute, and i + 1 of the summary's sub-rubric s), where the message list alone
// only warned.
void SlankheidsGrens(CKrgPagina* p, const RapportTeksten& t, int s, double hef, double tef, int i) {
    const double grens = EN6_P11_5_5_1_4_frm_h2();
    // The first test keeps a zero thickness out of the division, and the negated form also returns
    // on NaN. A ratio exactly at the limit prints nothing. With h_ef 3000 and t_ef 100 the ratio
    // is 30, and the line gives 30, 27 and 30 / 27 = 1.11.
    if (!(tef > 0.0) || !(hef / tef > grens)) return;
    const double slankheid = hef / tef;
    krg_SetAttrib(p, t(s, i));
    Regel(p, t, s, i + 1, slankheid, grens, slankheid / grens);
    krg_SetAttrib(p, "");
}

void ToetsTabellen(CKrgPagina* p, const RapportTeksten& t, const STR_METSELWERK_KNIKSTABILITEIT& r, const Maatgevend& m,
                   const std::string namen[4]) {
    const bool vrij = r.afm.vrijstaand == 1;
    const bool zes = Metselwerk_ZesCombinaties(r);
    // Each column is read at the governing position of its own combination, so neighbouring
    // columns may describe different heights of the wall. The x row shows which.
    const auto pos = [&](int toets, int c) -> const STR_METSELWERK_TOETS& { return r.toets[c].positie[m.pos[toets][c]]; };
    // Eccentricity table
    if ((r.uitvoer_details == 1 || r.uitvoer_details == 2) && m.max[0] > 0.01 && m.maxEi > 0.01) {
        Tabel tab(t, 7, vrij ? 10 : 9, false, t(7, 1), zes);
        // Item 38 follows the labels: eight pairs for a hinged wall fill items 4 to 19, nine pairs
        // for a free-standing one fill 20 to 37. Adding a row shifts these numbers.
        const std::string f = t.F(7, 38);
        // One less than the row count given to the table, which includes the heads; the two must
        // change together.
        const int rijen = vrij ? 9 : 8;
        for (int k = 0; k < rijen; ++k) {
            tab.Tekst(k + 1, 0, vrij ? t(7, 2 * k + 20) : t(7, 2 * k + 4), vrij ? t(7, 2 * k + 21) : t(7, 2 * k + 5));
            for (int c = 0; c < 6; ++c) {
                const STR_METSELWERK_TOETS& q = pos(0, c);
                const STR_METSELWERK_COMBINATIE& cb = r.toets[c];
                double w = 0.0;
                if (vrij) {
                    // The order of the values must follow the order of the label pairs, since both
                    // are picked by the same k.
                    const double v[9] = {q.x / 1000.0, q.h_ef, q.e, cb.ksi, cb.e_c, q.e_init, q.e_he, q.e_i, q.Phi};
                    w = v[k];
                } else {
                    // When mid-height governs, this row shows e_k of that position; at the top or
                    // the base it shows e_he instead.
                    const double ek =
                        m.pos[0][c] == 1 ? static_cast<double>(cb.positie[1].e_k) : static_cast<double>(q.e_he);
                    const double v[8] = {q.x / 1000.0, q.rho_n, q.h_ef, q.e, q.e_init, ek, q.e_i, q.Phi};
                    w = v[k];
                }
                tab.Getal(k + 1, c + 1, f.c_str(), "", w);
            }
        }
        tab.Print(p);
    }
    // Vertical load
    if (m.max[0] > 0.01) {
        // For a hinged wall 7 of the 8 value rows remain, plus 4 eccentricity rows and the heads,
        // which makes 12. A free-standing wall has 8 + 2 + 4 + 1 = 15.
        Tabel tab(t, 8, vrij ? 15 : 12, true, namen[0].c_str(), zes);
        const std::string f = t.F(8, 20), w = t.F(8, 21), fPhi = t.F(8, 34);
        int rij = 1;
        for (int k = 0; k < 8; ++k) {
            // The Q_d row belongs to free-standing walls only. Skipping before rij is raised keeps
            // the table without a gap, which is why rij is counted apart from k.
            if (k == 3 && !vrij) continue;
            tab.Tekst(rij, 0, t(8, 2 * k + 4), t(8, 2 * k + 5));
            for (int c = 0; c < 6; ++c) {
                const STR_METSELWERK_TOETS& q = pos(0, c);
                // Forces are divided by 1000 and moments by 1e6 for print. The product e_i N_Ed is
                // scaled as a moment.
                const double v[8] = {q.x / 1000.0, q.N_Ed / 1000.0, q.M_Ed / 1e6,  q.Q_d / 1000.0,
                                     q.e_i * q.N_Ed / 1e6, q.N_Rd / 1000.0, q.N_spanning, q.uc_N};
                // The unity check to three decimals, as the summary and the verdict give it.
                tab.Getal(rij, c + 1, k == 7 ? fPhi.c_str() : f.c_str(), k == 7 && q.uc_N > kWaarschuwing ? w.c_str() : "",
                          v[k]);
            }
            ++rij;
            if (k == 3) {
                // A free-standing wall: e_c (B.3) and xi (B.2) of the leaning load Q_d, as the
                // base's e_i takes them: e = xi (e_MN + e_c), e_MN = (|M_Ed| + |N e0|)/N_Ed.
                for (int e = 0; e < 2; ++e) {
                    tab.Tekst(rij, 0, t(8, 35 + 2 * e), t(8, 36 + 2 * e));
                    // These two values are stored per combination and not per position, so the
                    // governing position plays no part here.
                    for (int c = 0; c < 6; ++c)
                        tab.Getal(rij, c + 1, e == 0 ? f.c_str() : fPhi.c_str(), "",
                                  e == 0 ? r.toets[c].e_c : r.toets[c].ksi);
                    ++rij;
                }
            }
            // The eccentricity rows are inserted directly after the row with e_i N_Ed, before the
            // resistance.
            if (k != 4) continue;
            // The eccentricities of 6.1.2.2 and their reduction factors: e_i and Phi_i (6.4), at
            // the top of a hinged wall (at the base of a free-standing one), and e_mk and Phi_m
            // (6.6, Annex G) at mid-height (with h_ef = 2 h at the base); e_mk is kept in e_i of
            // the mid-height position.
            for (int e = 0; e < 4; ++e) {
                // Only the first pair of rows has its own labels for a free-standing wall: it uses
                // items 30, 32, 26 and 28, a hinged wall 22, 24, 26 and 28.
                const int item = vrij && e < 2 ? 30 + 2 * e : 22 + 2 * e;
                tab.Tekst(rij, 0, t(8, item), t(8, item + 1));
                for (int c = 0; c < 6; ++c) {
                    // Read at fixed positions, unlike the rows around them: 2 or 0 for the first
                    // pair and 1 for the second, whichever position governs.
                    const STR_METSELWERK_TOETS& q = r.toets[c].positie[e < 2 ? (vrij ? 0 : 2) : 1];
                    tab.Getal(rij, c + 1, e % 2 == 0 ? f.c_str() : fPhi.c_str(), "", e % 2 == 0 ? q.e_i : q.Phi);
                }
                ++rij;
            }
        }
        tab.Print(p);
        // The Dutch annex sets a minimum of its own on e_i and e_mk beside the clause's 0.05 t: the
        // report names it with the value it has at the governing place.
        const double emin = NA6_P11_5_5_1_1_h5(pos(0, r.maatgevend_comb_NM).h_ef);
        // A minimum of zero means there is nothing to report. The format comes from the string
        // table and takes two numbers, the minimum and 0.05 t (5 for t = 100). The buffer starts
        // empty, so when the load fails the line is left out.
        if (emin > 0.0) {
            char formaat[256] = {};
            LoadStringA(KRLIB_GetTxtLib(), MTW_TEKST_EXCENTRICITEIT_NB, formaat, sizeof formaat);
            if (formaat[0]) krg_Printf(p, formaat, emin, 0.05 * r.afm.t);
        }
    }
    // Bending with fxk1, with fxk2, shear
    const int sub[3] = {9, 10, 11}, toets[3] = {1, 2, 3};
    for (int b = 0; b < 3; ++b) {
        const int s = sub[b];
        if (!(m.max[toets[b]] > 0.01)) continue;
        Tabel tab(t, s, 7, true, namen[toets[b]].c_str(), zes);
        const std::string f = t.F(s, 16), fUc = t.F(s, 18);
        const char* w = t(s, 17);
        int rij = 1;
        for (int k = 0; k < 6; ++k) {
            // The table for fxk2 has no N_Ed row, which the other two tables show at this place.
            if (b == 1 && k == 3) continue;
            tab.Tekst(rij, 0, t(s, 2 * k + 4), t(s, 2 * k + 5));
            for (int c = 0; c < 6; ++c) {
                const STR_METSELWERK_TOETS& q = pos(toets[b], c);
                double v[6];
                if (b == 0) {
                    const double a[6] = {q.x / 1000.0, q.M_Ed_totaal / 1e6, q.M_Rd1 / 1e6, q.N_Ed / 1000.0, q.M1_spanning, q.uc_M1};
                    std::copy(a, a + 6, v);
                } else if (b == 1) {
                    // The 0.0 only fills the place of the skipped row, so that the later values
                    // keep the index of their labels.
                    const double a[6] = {q.x / 1000.0, q.M_Ed_abs / 1e6, q.M_Rd2 / 1e6, 0.0, q.M2_spanning, q.uc_M2};
                    std::copy(a, a + 6, v);
                } else {
                    const double a[6] = {q.x / 1000.0, q.V_Ed / 1000.0, q.V_Rd / 1000.0, q.N_Ed / 1000.0, q.V_spanning, q.uc_V};
                    std::copy(a, a + 6, v);
                }
                // The unity check, and the moment resistance beside it, to three decimals.
                const bool drie = k == 5 || (b < 2 && k == 2);
                tab.Getal(rij, c + 1, drie ? fUc.c_str() : f.c_str(), k == 5 && v[5] > kWaarschuwing ? w : "", v[k]);
            }
            ++rij;
        }
        tab.Print(p);
    }
    // Summary
    const STR_METSELWERK_TOETS& nm = r.toets[r.maatgevend_comb_NM].positie[r.maatgevend_pos_NM];
    const STR_METSELWERK_TOETS& v = r.toets[r.maatgevend_comb_V].positie[r.maatgevend_pos_V];
    const double ucNM = std::max({nm.uc_N, nm.uc_M1, nm.uc_M2});
    const double spNM = std::max({nm.N_spanning, nm.M1_spanning, nm.M2_spanning});
    Vrij(p, 6);
    krg_PrintSkipLine(p, 1);
    Kop(p, t, 12);
    int comb = 0, nummer = 0;
    double uc = 0.0, sp = 0.0;
    // On an equal unity check the normal force and bending side is named, not shear.
    if (ucNM >= v.uc_V) {
        comb = r.maatgevend_comb_NM;
        nummer = nm.tekst_N;
        // A later check replaces an earlier one only when it is strictly higher. With N 0.80, M1
        // 0.80 and M2 0.75 the name of N remains.
        if (nm.uc_M1 > nm.uc_N) nummer = nm.tekst_M1;
        if (nm.uc_M2 > nm.uc_N && nm.uc_M2 > nm.uc_M1) nummer = nm.tekst_M2;
        uc = ucNM;
        sp = spNM;
    } else {
        comb = r.maatgevend_comb_V;
        nummer = v.tekst_V;
        uc = v.uc_V;
        sp = v.V_spanning;
    }
    // Combinations are stored from 0 and printed from 1; the name list takes the stored index.
    Regel(p, t, 12, 2, comb + 1, Lijst(MTW_GROEP_COMBINATIES, comb).c_str());
    Regel(p, t, 12, 3, Toetsnaam(nummer).c_str());
    Regel(p, t, 12, 4, sp);
    if (uc > kWaarschuwing) krg_SetAttrib(p, t(12, 5));
    Regel(p, t, 12, 6, uc);
    krg_SetAttrib(p, "");
    // The effective height of the wall: at mid-height of a hinged wall, at the base of a
    // free-standing one (2 h).
    const STR_METSELWERK_TOETS& hoogte = r.toets[0].positie[r.afm.vrijstaand == 1 ? 0 : 1];
    SlankheidsGrens(p, t, 12, hoogte.h_ef, r.afm.t, 7);
}

}  // namespace

// Prints nothing at all when the record is null, when a governing index is out of range or when
// the text group is too small. These tests come before the first print call, so no half report
// appears.
void MetselwerkKnikstabiliteit_PrintRapport(CKrgPagina* p, HMODULE tekst, const STR_METSELWERK_KNIKSTABILITEIT* rp) {
    if (!rp) return;
    const STR_METSELWERK_KNIKSTABILITEIT& r = *rp;
    // 1.
    if (r.maatgevend_comb_NM < 0 || r.maatgevend_comb_NM > 5 || r.maatgevend_comb_V < 0 || r.maatgevend_comb_V > 5 ||
        r.maatgevend_pos_NM < 0 || r.maatgevend_pos_NM > 2 || r.maatgevend_pos_V < 0 || r.maatgevend_pos_V > 2)
        return;
    const Maatgevend m = BepaalMaatgevend(r);
    // 2.
    RapportTeksten t(tekst, MTW_GROEP_RAPPORT_WAND, 300, 40);
    if (!t.Geladen(240)) return;
    // 3.
    Vrij(p, 20);
    const STR_METSELWERK_TOETS& nm = r.toets[r.maatgevend_comb_NM].positie[r.maatgevend_pos_NM];
    const STR_METSELWERK_TOETS& vt = r.toets[r.maatgevend_comb_V].positie[r.maatgevend_pos_V];
    // In the order of Maatgevend::pos, because ToetsTabellen picks the table corner by check
    // index. The first three names come from the governing place of N and M, the last from that of
    // shear.
    const std::string namen[4] = {Toetsnaam(nm.tekst_N), Toetsnaam(nm.tekst_M1), Toetsnaam(nm.tekst_M2),
                                  Toetsnaam(vt.tekst_V)};
    const std::string eigen = Lijst(14009, r.eigengewicht_auto, 9), gunstig = Lijst(14009, r.gunstig_permanent, 9),
                      voeg = Lijst(14009, r.mat.soort_voeg, 9);
    char stijf[20] = {};
    // The stiffness is formatted here into a string, which item 10 of the geometry block then
    // takes as text. The step through float rounds the value to float precision before printing.
    std::snprintf(stijf, sizeof stijf, t.F(2, 12).c_str(), static_cast<double>(static_cast<float>(r.afm.k_r / 1e6)));
    const int norm = KRLIB_GetNormMetselwerk();
    const bool vrij = r.afm.vrijstaand == 1;
    // 4. masonry and mortar
    Vrij(p, 10);
    krg_PrintSkipLine(p, 1);
    Kop(p, t, 1);
    Regel(p, t, 1, 2, Lijst(14016, r.mat.soort_steen).c_str());
    // The pattern of these blocks: an item sets the attribute and the next item is the line it
    // serves. The attribute stays on until replaced, so it is cleared before a line that has none
    // of its own.
    krg_SetAttrib(p, t(1, 3));
    Regel(p, t, 1, 4, r.mat.fb);
    krg_SetAttrib(p, "");
    Regel(p, t, 1, 5, Lijst(14017, r.mat.soort_mortel).c_str());
    krg_SetAttrib(p, t(1, 6));
    Regel(p, t, 1, 7, r.mat.fm);
    krg_SetAttrib(p, t(1, 26));
    Regel(p, t, 1, 27, r.mat.rho);
    krg_SetAttrib(p, "");
    if (norm == 2) Regel(p, t, 1, 8, r.mat.perc_gaten);
    Regel(p, t, 1, 9, Lijst(14018, r.mat.categorie_steen).c_str());
    // The norm decides which of two lists explains the stored class, so the same index can print a
    // different text.
    Regel(p, t, 1, 10, Lijst(norm == 4 ? 14020 : 14021, r.mat.klasse_gammaM).c_str());
    Regel(p, t, 1, 11, Lijst(14023, r.mat.groep_mortel).c_str());
    Regel(p, t, 1, 12, voeg.c_str());
    krg_PrintSkipLine(p, 1);
    Regel(p, t, 1, 14, r.mat.K);
    krg_SetAttrib(p, t(1, 15));
    Regel(p, t, 1, 16, r.mat.alfa);
    krg_SetAttrib(p, t(1, 17));
    Regel(p, t, 1, 18, r.mat.beta);
    krg_PrintSkipLine(p, 1);
    krg_SetAttrib(p, t(1, 20));
    Regel(p, t, 1, 21, r.gammaM);
    krg_SetAttrib(p, t(1, 22));
    Regel(p, t, 1, 23, r.fk);
    krg_SetAttrib(p, t(1, 24));
    Regel(p, t, 1, 25, r.fd);
    // The creep coefficient and the modulus E are listed only for a wall that is not
    // free-standing.
    if (!vrij) {
        krg_SetAttrib(p, t(1, 28));
        Regel(p, t, 1, 29, r.phi_inf);
        krg_SetAttrib(p, t(1, 30));
        Regel(p, t, 1, 31, r.E);
    }
    krg_SetAttrib(p, t(1, 32));
    Regel(p, t, 1, 33, r.mat.fxk1);
    krg_SetAttrib(p, t(1, 34));
    Regel(p, t, 1, 35, r.mat.fxk2);
    // The initial shear strength of the shear check (3.5), (3.6).
    krg_SetAttrib(p, t(1, 36));
    Regel(p, t, 1, 37, Metselwerk_Fvk0(r.mat, nullptr));
    krg_SetAttrib(p, "");
    // 5. geometry
    Vrij(p, 15);
    krg_PrintSkipLine(p, 1);
    Kop(p, t, 2);
    Regel(p, t, 2, 2, r.afm.t);
    krg_SetAttrib(p, t(2, 3));
    Regel(p, t, 2, 4, r.afm.h);
    krg_SetAttrib(p, "");
    Regel(p, t, 2, 5, r.afm.l);
    krg_PrintSkipLine(p, 1);
    if (vrij) {
        Regel(p, t, 2, 10, stijf);
        Regel(p, t, 2, 11, static_cast<double>(static_cast<float>(r.afm.d_c)));
    } else {
        Regel(p, t, 2, 7, static_cast<double>(r.afm.aantal_zijden));
        krg_SetAttrib(p, t(2, 8));
        Regel(p, t, 2, 9, static_cast<double>(static_cast<float>(r.toets[0].positie[0].rho2)));
        krg_SetAttrib(p, "");
    }
    // The effective height (5.5.1.2; 2 h for a free-standing wall).
    krg_SetAttrib(p, t(2, 13));
    // Taken from the first combination, at the base for a free-standing wall and at mid-height
    // otherwise, the same place the slenderness test in the summary reads.
    Regel(p, t, 2, 14, static_cast<double>(r.toets[0].positie[vrij ? 0 : 1].h_ef));
    krg_SetAttrib(p, "");
    // 6. load cases
    Vrij(p, 8);
    krg_PrintSkipLine(p, 1);
    // The heads go through the same column routine as the rows, so both get their stops from where
    // the pieces end in the text.
    TabelRegel(p, t(3, 0), t, 3, vrij ? 1 : 12);
    TabelRegel(p, t(3, 0), t, 3, vrij ? 2 : 13);
    krg_PrintUnderLine(p);
    for (int k = 0; k < 4; ++k) {
        const STR_METSELWERK_BELASTING& b = r.belasting[k];
        // q and psi0 are passed as text so that a cell can stay blank: q is filled for the fourth
        // case only, psi0 for the third and fourth.
        char label[36], qt[15] = "", pt[15] = "";
        std::snprintf(label, sizeof label, GetResTekst(tekst, MTW_GROEP_GEVALLEN, k), k + 1);
        if (k == 3) std::snprintf(qt, sizeof qt, "%5.2f", b.q);
        if (k >= 2) std::snprintf(pt, sizeof pt, "%5.2f", b.psi0);
        if (vrij)
            TabelRegel(p, "", t, 3, k + 3, label, b.N / 1000.0, b.e0, b.M_boven / 1e6, b.H / 1000.0, qt, pt, b.Q / 1000.0);
        else
            TabelRegel(p, "", t, 3, k + 14, label, b.N / 1000.0, b.e0, b.M_boven / 1e6, b.M_onder / 1e6, qt, pt);
    }
    krg_PrintUnderLine(p);
    // The remark appears only when the normal force of the first case is at least 0.005 after
    // division by 1000, the smallest amount that shows in two decimals.
    if (std::fabs(r.belasting[0].N / 1000.0) >= 0.005) Regel(p, t, 3, 7);
    Regel(p, t, 3, 8);
    krg_PrintSkipLine(p, 1);
    Regel(p, t, 3, 10, eigen.c_str());
    Regel(p, t, 3, 11, gunstig.c_str());
    krg_PrintSkipLine(p, 2);
    MetselwerkKnikstabiliteit_TekenFiguur(p, tekst, &r.afm, r.belasting, 1, 4);
    krg_PrintSkipLine(p, 4);  // the case labels and, a line lower, the title below the supports
    // 7. load combinations
    const double p3 = r.belasting[2].psi0, p4 = r.belasting[3].psi0;
    // Three more lines are requested when the combinations with the favourable permanent load are
    // printed as well.
    Vrij(p, Metselwerk_ZesCombinaties(r) ? 9 : 6);
    krg_PrintSkipLine(p, 1);
    Kop(p, t, 4);
    auto naam = [](int k) { return Lijst(MTW_GROEP_COMBINATIES, k); };
    // The arguments follow the sentence in the text. The first combination reduces both variable
    // loads by their psi0, the second only the fourth case and the third only the third case.
    Regel(p, t, 4, 3, naam(0).c_str(), r.gammaG_a, p3, r.gammaQ_a, p4, r.gammaQ_a);
    Regel(p, t, 4, 4, naam(1).c_str(), r.gammaG_b, r.gammaQ_b, p4, r.gammaQ_b);
    Regel(p, t, 4, 5, naam(2).c_str(), r.gammaG_b, p3, r.gammaQ_b, r.gammaQ_b);
    if (Metselwerk_ZesCombinaties(r)) {
        Regel(p, t, 4, 6, naam(3).c_str(), r.gammaG_inf, r.gammaQ_b);
        Regel(p, t, 4, 7, naam(4).c_str(), r.gammaG_inf, r.gammaQ_b, p4, r.gammaQ_b);
        Regel(p, t, 4, 8, naam(5).c_str(), r.gammaG_inf, p3, r.gammaQ_b, r.gammaQ_b);
    }
    // 8. section forces
    if (r.uitvoer_details == 1 || r.uitvoer_details == 2) {
        // Each position takes four rows, a title and three forces: three positions and the heads
        // make 13 rows, the base alone makes 5.
        Tabel tab(t, 5, vrij ? 5 : 13, false, t(5, 1), Metselwerk_ZesCombinaties(r));
        const std::string f = t.F(5, 8);
        int rij = 1;
        // Runs downward from the top of the wall to the base, as a reader sees it. Only the base
        // is kept for a free-standing wall.
        for (int pos : {2, 1, 0}) {
            if (vrij && pos != 0) continue;
            char regel[90];
            std::snprintf(regel, sizeof regel, t.F(5, 4).c_str(), t(6, pos));
            tab.Tekst(rij, 0, "", regel);
            for (int k = 0; k < 3; ++k) {
                tab.Tekst(rij + 1 + k, 0, "", t(5, 5 + k));
                for (int c = 0; c < 6; ++c) {
                    const STR_METSELWERK_TOETS& q = r.toets[c].positie[pos];
                    const double w = k == 0 ? q.N_Ed / 1000.0 : k == 1 ? q.V_Ed / 1000.0 : q.M_Ed / 1e6;
                    tab.Getal(rij + 1 + k, c + 1, f.c_str(), "", w);
                }
            }
            rij += 4;
        }
        tab.Print(p);
    }
    // 9.
    if (!QnTestRun_IsSecondFlag()) ToetsTabellen(p, t, r, m, namen);
    // 10.
    krg_SetAttrib(p, "");
    // The texts are released before the messages are printed, so t must not be used below this
    // line.
    t.Vrijgeven();
    MeldingenLetOp(tekst, p, MTW_GROEP_MELDINGEN, r.aantal_meldingen, r.meldingen);
}

// ---- concentrated load ------------------------------------------------------------------------------

namespace {

// Builds the mask for the unity check line: a common start, then one part per combination, item 10
// when it is exceeded and item 11 when not. In this way only the failing columns are marked.
std::string Samengesteld(const RapportTeksten& t, int s, const double uc[4]) {
    std::string a = Kort(t(s, 8), 79);
    for (int c = 0; c < 4; ++c) {
        const std::string stuk = uc[c] > kWaarschuwing ? t(s, 10) : t(s, 11);
        // Keeps the total at 79 characters, and the min keeps the unsigned subtraction from
        // wrapping. With a start of 40 and parts of 10, the fourth part is cut to 9.
        a += stuk.substr(0, 79 - std::min<size_t>(79, a.size()));
    }
    return a;
}

}  // namespace

void MetselwerkOplegging_PrintRapport(CKrgPagina* p, HMODULE tekst, STR_METSELWERK_OPLEGGING* rp) {
    if (!rp) return;
    STR_METSELWERK_OPLEGGING& r = *rp;
    RapportTeksten t(tekst, MTW_GROEP_RAPPORT_OPLEGGING, 200, 13);
    if (!t.Geladen(72)) return;
    // With the second test flag set, the record of the caller itself is cleared from byte 280 to
    // its end, which is why the parameter is not const. The offset depends on the layout of the
    // structure, so moving or adding a field changes what is kept.
    if (QnTestRun_IsSecondFlag()) std::memset(reinterpret_cast<char*>(rp) + 280, 0, sizeof r - 280);
    const int norm = KRLIB_GetNormMetselwerk();
    // The first block starts after one blank line, later ones after two. The room is requested
    // before the blank lines are printed.
    const auto blok = [&](int regels, bool eerste) {
        Vrij(p, regels);
        krg_PrintSkipLine(p, eerste ? 1 : 2);
    };
    // 1.
    blok(16, true);
    Kop(p, t, 1);
    Regel(p, t, 1, 2, Lijst(14016, r.mat.soort_steen).c_str());
    krg_SetAttrib(p, t(1, 3));
    Regel(p, t, 1, 4, r.mat.fb);
    krg_SetAttrib(p, "");
    Regel(p, t, 1, 5, Lijst(14017, r.mat.soort_mortel).c_str());
    krg_SetAttrib(p, t(1, 6));
    Regel(p, t, 1, 7, r.mat.fm);
    krg_SetAttrib(p, "");
    Regel(p, t, 1, 8, r.mat.perc_gaten);
    Regel(p, t, 1, 9, Lijst(14018, r.mat.categorie_steen).c_str());
    Regel(p, t, 1, 10, Lijst(norm == 4 ? 14020 : 14021, r.mat.klasse_gammaM).c_str());
    krg_PrintSkipLine(p, 1);
    Regel(p, t, 1, 12, r.mat.K);
    krg_SetAttrib(p, t(1, 13));
    Regel(p, t, 1, 14, r.mat.alfa);
    krg_SetAttrib(p, t(1, 15));
    Regel(p, t, 1, 16, r.mat.beta);
    krg_PrintSkipLine(p, 1);
    krg_SetAttrib(p, t(1, 18));
    Regel(p, t, 1, 19, r.gammaM);
    krg_SetAttrib(p, t(1, 20));
    Regel(p, t, 1, 21, r.fk);
    krg_SetAttrib(p, t(1, 22));
    Regel(p, t, 1, 23, r.fd);
    krg_SetAttrib(p, "");
    // 2.
    blok(13, false);
    Kop(p, t, 2);
    Regel(p, t, 2, 2, r.afm.t);
    krg_SetAttrib(p, t(2, 3));
    Regel(p, t, 2, 4, r.afm.h);
    krg_SetAttrib(p, "");
    Regel(p, t, 2, 5, r.afm.l);
    const double geo[5] = {r.afm.b_oplegging, r.afm.l_oplegging, r.afm.a1, r.afm.a2, r.A_b};
    // Five pairs of attribute and line, items 6 to 15; the order of geo must match them.
    for (int k = 0; k < 5; ++k) {
        krg_SetAttrib(p, t(2, 6 + 2 * k));
        Regel(p, t, 2, 7 + 2 * k, geo[k]);
    }
    krg_PrintSkipLine(p, 1);
    Regel(p, t, 2, 17, static_cast<double>(r.afm.aantal_zijden));
    krg_SetAttrib(p, t(2, 19));
    Regel(p, t, 2, 20, r.afm.e_oplegging);
    krg_SetAttrib(p, "");
    // 3.
    blok(6, false);
    krg_SetAttrib(p, t(3, 0));
    Regel(p, t, 3, 1);
    krg_PrintUnderLine(p);
    for (int k = 0; k < 4; ++k) {
        krg_SetAttrib(p, t(3, 2 + 2 * k));
        Regel(p, t, 3, 3 + 2 * k, r.N_oplegging[k] / 1000.0);
    }
    krg_SetAttrib(p, "");
    // 4.
    blok(6, false);
    krg_SetAttrib(p, t(4, 0));
    Regel(p, t, 4, 1);
    krg_PrintUnderLine(p);
    // The first and third combinations use the a factors with a psi0, the second and fourth the b
    // factors without one. Their texts therefore take three and two numbers.
    krg_SetAttrib(p, t(4, 2));
    Regel(p, t, 4, 3, r.gammaG_a, r.gammaQ_a, r.psi0_3);
    krg_SetAttrib(p, t(4, 4));
    Regel(p, t, 4, 5, r.gammaG_b, r.gammaQ_b);
    krg_SetAttrib(p, t(4, 6));
    Regel(p, t, 4, 7, r.gammaG_a, r.gammaQ_a, r.psi0_4);
    krg_SetAttrib(p, t(4, 8));
    Regel(p, t, 4, 9, r.gammaG_b, r.gammaQ_b);
    krg_SetAttrib(p, "");
    MetselwerkOplegging_TekenFiguur(p, tekst, &r.afm);
    // 5.
    blok(6, false);
    krg_SetAttrib(p, t(5, 0));
    Regel(p, t, 5, 1);
    krg_PrintUnderLine(p);
    krg_SetAttrib(p, t(5, 2));
    Regel(p, t, 5, 3, r.l_efm);
    krg_SetAttrib(p, "");
    krg_SetAttrib(p, t(5, 4));
    Regel(p, t, 5, 5, r.A_ef / 1e6);
    krg_SetAttrib(p, t(5, 6));
    // The text depends on the result for this percentage of holes: item 7 when it is 1, otherwise
    // item 10. Both take the same factor.
    Regel(p, t, 5, EN6_P11_3_1_1_Tabel_3_1(0, r.mat.perc_gaten) == 1 ? 7 : 10, r.beta_conc);
    krg_SetAttrib(p, "");
    krg_SetAttrib(p, t(5, 8));
    Regel(p, t, 5, 9, r.N_Rdc / 1000.0);
    krg_SetAttrib(p, "");
    // 6. and 8.
    for (int s : {6, 8}) {
        if (s == 8) {
            // 7. vertical-load resistance
            blok(12, false);
            Kop(p, t, 7);
            krg_SetAttrib(p, t(7, 2));
            // The factor rho2 is shown only for three or four supported sides. Another number
            // prints a fixed remark, with the attribute cleared first because that line takes no
            // value.
            switch (r.afm.aantal_zijden) {
                case 2: Regel(p, t, 7, 3, r.rho_n); break;
                case 3: Regel(p, t, 7, 4, r.rho_n, r.rho2); break;
                case 4: Regel(p, t, 7, 5, r.rho_n, r.rho2); break;
                default:
                    krg_SetAttrib(p, "");
                    Regel(p, t, 7, 24);
                    break;
            }
            const double w[9] = {r.h_ef, r.phi_inf, r.afm.e_oplegging, r.e_init, r.e_k, r.e_mk, r.E, r.Phi, r.N_Rd / 1000.0};
            // Uses items 6 to 23, which is why the remark for other numbers of sides stands at 24.
            for (int k = 0; k < 9; ++k) {
                krg_SetAttrib(p, t(7, 6 + 2 * k));
                Regel(p, t, 7, 7 + 2 * k, w[k]);
            }
            krg_SetAttrib(p, "");
        }
        blok(5, false);
        TabelRegel(p, t(s, 0), t, s, 1);
        krg_PrintUnderLine(p);
        double N[4], sp[4], uc[4];
        for (int c = 0; c < 4; ++c) {
            const STR_METSELWERK_OPLEGGING_COMB& k = r.combinatie[c];
            N[c] = k.N_Ed / 1000.0;
            const double conc[2] = {k.conc_spanning, k.uc_conc}, druk[2] = {k.N_spanning, k.uc_N};
            // The pass for sub-rubric 6 shows the concentrated-load check, the pass for 8 the
            // vertical-load check.
            sp[c] = s == 6 ? conc[0] : druk[0];
            uc[c] = s == 6 ? conc[1] : druk[1];
        }
        TabelRegel(p, t(s, 2), t, s, 3, N[0], N[1], N[2], N[3]);
        TabelRegel(p, t(s, 4), t, s, 5, sp[0], sp[1], sp[2], sp[3]);
        TabelRegel(p, Samengesteld(t, s, uc), t, s, 9, uc[0], uc[1], uc[2], uc[3]);
    }
    // 9.
    blok(6, false);
    Kop(p, t, 9);
    // An index outside 0 to 3 falls back to the first combination, where the wall report stops
    // without printing.
    const int comb = r.maatgevend_comb >= 0 && r.maatgevend_comb < 4 ? r.maatgevend_comb : 0;
    Regel(p, t, 9, 2, t(10, comb));
    // Item 0 names the compression check, item 1 the concentrated-load check and item 2 stands for
    // every other value.
    Regel(p, t, 9, 3, t(11, r.tekst_max == MTW_TEKST_DRUK ? 0 : r.tekst_max == MTW_TEKST_GECONCENTREERD ? 1 : 2));
    krg_SetAttrib(p, t(9, 4));
    Regel(p, t, 9, 5, r.spanning_max);
    krg_SetAttrib(p, "");
    // An exceeded check has its own attribute and text, items 7 and 8; otherwise item 6 is printed
    // plain.
    if (r.uc_max > kWaarschuwing) {
        krg_SetAttrib(p, t(9, 7));
        Regel(p, t, 9, 8, r.uc_max);
        krg_SetAttrib(p, "");
    } else {
        Regel(p, t, 9, 6, r.uc_max);
    }
    // Reads the attribute from item 9 and the line from item 10 of this sub-rubric, and must come
    // before the texts are released.
    SlankheidsGrens(p, t, 9, r.h_ef, r.afm.t, 9);
    t.Vrijgeven();
    MeldingenLetOp(tekst, p, MTW_GROEP_MELDINGEN, r.aantal_meldingen, r.meldingen);
}
