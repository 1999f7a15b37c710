/*
 * Prints the support table and the member-end table of the steel report, with their headings. Both
 * printers check their input, reserve room for the heading and first lines, and let PerRij walk
 * the model's elements; PerRij finds the row, keeps its lines together and calls the printer's
 * lambda to write it. The heading routines travel along as callbacks, so they can be run again at
 * a page break and must work out their own text group. Wording and formats come from numbered
 * texts, so the arguments of a print call must follow the placeholders of its text.
 */
#include "RapportTabellen.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "KrConAntwoorden.h"
#include "KrConRekModel.h"
#include "ProcesStaal.h"
#include "ProcesStaalModelVragen.h"
#include "ProcesStaalPagina.h"
#include "RekRecords.h"
#include "StdMateriaal.h"
#include "UitvoerStaalTekst.h"
#include "plat_krlib.h"

using uitvoerstaal::Teksten;

namespace {

constexpr unsigned kOpleggingen1 = 20207, kOpleggingen = 20208, kEinden = 20206, kEindSoorten = 40002;
constexpr int32_t kTabelGroep = 20520;

void Attr(CKrgPagina* p, const std::string& a = std::string()) { krg_SetAttrib(p, a.c_str()); }

// The table printers pass 1 as eersteKeer for their opening reservation; later reservations pass
// 0.
void Reserveer(CKrgPagina* p, int regels, KrgKopRoutine kop, int eersteKeer) {
    const int32_t keep[2] = {regels, 0};
    krg_PrintVrij(p, keep, 2, 0.0f, kop, nullptr, eersteKeer);
}

// The host's row of a report item; the library has no model of its own and answers row 0.
int RijVanItem(int) { return 0; }

// The row of item i, or -1 when it is not printed: not selected, or its combination belongs to
// another item of the model.
int Rij(const STR_REK_MODEL* m, const ProcesStaal_Combinatie* c, const int32_t* selectie, int i) {
    const int rij = RijVanItem(i);
    if (rij < 0 || (selectie && !selectie[rij])) return -1;  // without flags every row is selected
    const int item = c[rij].modelIndex;
    // An item index outside the model's table selects no row.
    if (!m->volgorde || item < 0 || item >= m->aantallen->nElementen) return -1;
    // The sign in volgorde is ignored: -4 and 4 both belong to item 4. As the row is the same for
    // every i, this test also keeps it from being printed once per element.
    return std::abs(m->volgorde[item]) == i ? rij : -1;
}

// Hands the abort state to the page first and then asks the page, which is the same question the
// printers ask before they start.
bool Stop(CKrgPagina* p) {
    ProcesStaalPagina_OfAfgebroken(p, IsProcAborted() != 0);
    return ProcesStaal_IsAfgebroken(p);
}

// A format that cannot be filled in gives an empty text, so the column stays blank.
std::string Formaat(const std::string& formaat, double waarde) {
    std::string uit;
    const KrgArg a{KrgArg::Dbl, 0, waarde, nullptr};
    return krg_Formatteer(uit, formaat.c_str(), &a, 1) ? uit : std::string();
}

std::string Label(const ProcesStaal_Combinatie* c, const ProcesStaal_StaafEinde* e, int rij) {
    char label[10];
    BelComb_Label(c, e, rij, label);
    return label;
}

// The rows of the model's items: each printed row gets the group separation and room for two
// lines; the row is drawn when it has a label and its member is no Deltabeam; the loop stops
// when the report is aborted.
template <class F>
void PerRij(CKrgPagina* p, STR_REK_MODEL* m, const ProcesStaal_Combinatie* comb, const ProcesStaal_StaafEinde* einden,
            const int32_t* selectie, unsigned groep, KrgKopRoutine kop, F regel) {
    for (int i = 0; i < m->aantallen->nElementen; ++i) {
        const int rij = Rij(m, comb, selectie, i);
        if (rij < 0) continue;
        int teller = 0;
        BelComb_Scheiding(p, rij, 0, &teller, groep);
        // Room is taken before the label and Deltabeam tests, so a skipped row may still cause a
        // page break.
        Reserveer(p, 2, kop, 0);
        const std::string label = Label(comb, einden, rij);
        if (!label.empty() && !ProcesStaal_IsDeltabeamProfiel(m, i)) regel(rij, label);
        // Tested after the row, so a row in progress is finished before the loop ends.
        if (Stop(p)) break;
    }
}

}  // namespace

void BelComb_Label(const ProcesStaal_Combinatie* c, const ProcesStaal_StaafEinde*, int index, char* label10) {
    if (!label10) return;
    // Emptied first, so a missing table or negative index gives an empty label, which makes PerRij
    // skip the row.
    label10[0] = 0;
    if (!c || index < 0) return;
    std::snprintf(label10, 10, "%.9s", c[index].naam);
}

void BelComb_Scheiding(CKrgPagina*, int, int, int*, unsigned) {}

void PrintTabelKop(CKrgPagina* p, void*, unsigned groep, int32_t tabelGroep, int kopItem, int matSoort, bool s1, bool,
                   bool, bool s4, bool eenheden) {
    Teksten t(groep, KrCon_NormBeton());
    std::string titel = t(11);
    // With a kind below 1 the title is used as it stands, without filling in a name.
    if (matSoort >= 1) {
        char naam[25];
        std::snprintf(naam, sizeof naam, "%s", MatSoort_Naam(matSoort));
        // The capitals are made in a local copy of at most 24 characters; the cast is needed
        // because toupper is undefined for negative char values.
        for (char* q = naam; *q; ++q) *q = static_cast<char>(std::toupper(static_cast<unsigned char>(*q)));
        const KrgArg a{KrgArg::Str, 0, 0.0, naam};
        std::string gevuld;
        // If filling in fails, the unfilled title is kept.
        if (krg_Formatteer(gevuld, titel.c_str(), &a, 1)) titel = gevuld;
    }
    krg_SetTabelGeg1(p, titel.c_str(), tabelGroep);
    krg_PrintSkipLine(p, 1);
    Attr(p);
    krg_Sel_font(p, 3);
    krg_Printf(p, t(kopItem).c_str());
    krg_Sel_font(p, 2);
    // Either way text 3 is printed: at column 0 with the switch, otherwise under the attributes of
    // text 4.
    if (s1) {
        krg_PrintAt(p, 0.0f, t(3).c_str(), -1);
    } else {
        Attr(p, t(4));
        krg_Printf(p, t(3).c_str());
    }
    if (eenheden) {
        Attr(p, t(4));
        krg_Printf(p, t(5).c_str());
    }
    if (s4) {
        Attr(p, t(6));
        krg_Printf(p, t(7).c_str());
    }
    Attr(p);
    krg_PrintUnderLine(p);
}

void PrintOpleggingenKop(CKrgPagina* p, void* argument) {
    // PrintOpleggingen makes the same test for its rows; change both together, or heading and rows
    // will use different text groups.
    const bool bit1 = (AppGetBerType() & 0x02) != 0;
    PrintTabelKop(p, argument, bit1 ? kOpleggingen1 : kOpleggingen, kTabelGroep, bit1 ? 1 : 3, 0, false, false, false,
                  false, true);
}

void PrintStaafEindenKop(CKrgPagina* p, void* argument) {
    PrintTabelKop(p, argument, kEinden, kTabelGroep, 1, 0, false, false, false, false, true);
}

void PrintOpleggingen(CKrgPagina* p, STR_REK_MODEL* m, const ProcesStaal_StaafEinde* einden,
                      const ProcesStaal_Oplegging* opl, const ProcesStaal_Combinatie* comb, const int32_t* selectie,
                      int modus) {
    // einden is not required here: it is only passed on to the label, which does not read it.
    if (!p || !m || !opl || !comb || ProcesStaal_IsAfgebroken(p)) return;
    const unsigned groep = (AppGetBerType() & 0x02) != 0 ? kOpleggingen1 : kOpleggingen;
    Teksten t(groep, KrCon_NormBeton());
    Reserveer(p, 7, PrintOpleggingenKop, 1);
    PerRij(p, m, comb, einden, selectie, groep, PrintOpleggingenKop, [&](int rij, const std::string& label) {
        const ProcesStaal_Oplegging& o = opl[rij];
        // Mode 3 shows lengte divided by 1000, so 6000 becomes 6, on both lines of the row; other
        // modes show ongesteundeLengte undivided and leave the second value empty.
        const double eerste = modus == 3 ? o.lengte / 1000.0 : o.ongesteundeLengte;
        const std::string tweede = modus == 3 ? Formaat(t(8), o.lengte / 1000.0) : std::string();
        char tekst1[53], tekst2[53];
        std::snprintf(tekst1, sizeof tekst1, "%.52s", o.kipsteunenBoven);
        std::snprintf(tekst2, sizeof tekst2, "%.52s", o.kipsteunenOnder);
        krg_Printf(p, t(9).c_str(), label, static_cast<double>(o.aangrijpingspunt), Formaat(t(8), eerste), tekst1);
        // The second line of the row; PerRij reserves two lines to keep the pair on one page.
        krg_Printf(p, t(14).c_str(), tweede, tekst2);
    });
    Attr(p);
}

void PrintStaafEinden(CKrgPagina* p, STR_REK_MODEL* m, const ProcesStaal_StaafEinde* einden,
                      const ProcesStaal_Combinatie* comb, const int32_t* selectie) {
    if (!p || !m || !einden || !comb || ProcesStaal_IsAfgebroken(p)) return;
    Teksten t(kEinden, KrCon_NormBeton());
    Teksten soorten(kEindSoorten, KrCon_NormBeton());
    Reserveer(p, 7, PrintStaafEindenKop, 1);
    // Set by the lambda across all rows, so the footnote is printed once, after the table.
    bool voetnoot = false;
    PerRij(p, m, comb, einden, selectie, kEinden, PrintStaafEindenKop, [&](int rij, const std::string& label) {
        const ProcesStaal_StaafEinde& e = einden[rij];
        std::string soort[2], merk[2], kol1[2], kol2[2];
        for (int k = 0; k < 2; ++k) {
            // For restraint kind 3 text 12 replaces the first value and the second column stays
            // empty.
            if (e.inklemSoort[k] == 3) {
                kol1[k] = t(12);
            } else {
                kol1[k] = Formaat(t(13), e.waarde[k] / 1000.0);
                kol2[k] = Formaat(t(14), e.waarde2[k] / 1000.0);
            }
            // Cut to 25 characters.
            if (kol1[k].size() > 25) kol1[k].erase(25);
            if (kol2[k].size() > 25) kol2[k].erase(25);
            // A space stands in for the missing star, so the mark has the same width in every row.
            merk[k].assign(1, e.voetnoot[k] == 2 ? '*' : ' ');
            voetnoot = voetnoot || e.voetnoot[k] == 2;
            soort[k] = soorten(e.eindSoort[k]);
        }
        krg_Printf(p, t(9).c_str(), label, e.lengte / 1000.0, soort[0], merk[0], kol1[0], kol2[0], soort[1], merk[1],
                   kol1[1], kol2[1]);
    });
    if (voetnoot) {
        // The footnote reserves its own line and passes the heading routine along in case it moves
        // to a new page.
        Reserveer(p, 1, PrintStaafEindenKop, 0);
        krg_Printf(p, t(15).c_str());
    }
    Attr(p);
}

void PrintTekstRechts(CKrgPagina* p, const char* tekst) {
    if (!p || !tekst || !*tekst) return;
    // Kept because the caller may be in the middle of a text in another font.
    const int32_t font = p->font;
    krg_Sel_font(p, 2);
    Attr(p);
    krg_PrintRightAt(p, 73.0f, tekst, -1);
    krg_Sel_font(p, font);
}

void PrintKopTekstRechts(CKrgPagina* p) { PrintTekstRechts(p, ""); }
