// The output-document pieces of the connection drawing: the DXF element classes (layer, text layer,
// font, text size), the DXF title block, and the parts legend filled by the drawers and printed
// under the figure.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_krlib.h"
#include "vrbinstellingen.h"
#include "vrbpr.h"
#include "vrbstruct.h"
#include "vrbtek.h"

namespace {

// One legend serves the whole process. It starts zeroed on the first call and keeps its rows until
// code that holds the pointer from Vrb_GetLegenda changes them.
VrbLegenda& Legenda() {
    static VrbLegenda l{};
    return l;
}

// Reads a fixed-width text field that may be filled to its last character without a closing zero.
// strnlen stops at n, so no neighbouring field is read.
std::string Veld(const char* s, size_t n) { return std::string(s, strnlen(s, n)); }

const char* kAlfabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// A text of the language library's collection, with its tabs as blanks (figure texts have no tabs).
std::string GroepTekst(HMODULE bib, int32_t groep, int32_t n) {
    std::string t = GetResTekst(bib, MAKEINTRESOURCE(groep), n);
    std::replace(t.begin(), t.end(), '\t', ' ');
    return t;
}

}  // namespace

// A null prefix or suffix counts as empty, and a label that does not fit is cut with its end
// intact.
void Vrb_MaatLabel(char* uit, size_t ruimte, const char* voor, double waarde, const char* na) {
    if (!uit || ruimte < 1) return;
    std::snprintf(uit, ruimte, "%s%s%s", voor ? voor : "", Vrb_MaatTekst(waarde).c_str(), na ? na : "");
}

std::string Vrb_MaatFormaat(const char* formaat, double waarde) {
    const std::string f = formaat ? formaat : "%.0f";
    for (const char* c : {"%.0f", "%0.f", "%.f"}) {
        const size_t p = f.find(c);
        if (p != std::string::npos && f.find('%', p + 1) == std::string::npos && f.rfind('%', p) == p)
            return f.substr(0, p) + Vrb_MaatTekst(waarde) + f.substr(p + std::strlen(c));
    }
    KrgArg a{KrgArg::Dbl};
    a.d = waarde;
    return Vrb_Formatteer(f.c_str(), &a, 1);
}

// When krg_Formatteer fails, the unfilled format is returned and a half-built result is dropped,
// so the reader still sees a text. A null format gives an empty one.
std::string Vrb_Formatteer(const char* formaat, const KrgArg* args, int32_t n) {
    std::string uit;
    if (!formaat) return uit;
    if (!krg_Formatteer(uit, formaat, args, n)) return formaat;
    return uit;
}

namespace {

// The layers of the classes by kind, as a drafter's plot styles expect them: colour index,
// line weight (mm) and line type (pen style: 0 continuous, 3 dash-dot for the system lines)
// of the lines, then colour and weight of the texts. Classes: general, system lines, member,
// plate, bolt, concrete, dimensions.
struct LaagSoort {
    int32_t kleur;
    float breedte;
    int32_t stijl;
    int32_t tekstKleur;
    float tekstBreedte;
};
constexpr LaagSoort kSoorten[VRB_DXF_KLASSEN] = {
    {7, 0.35f, 0, 7, 0.25f}, {1, 0.18f, 3, 1, 0.35f}, {7, 0.35f, 0, 7, 0.25f}, {4, 0.25f, 0, 4, 0.18f},
    {3, 0.25f, 0, 3, 0.18f}, {8, 0.25f, 0, 8, 0.18f}, {6, 0.18f, 0, 6, 0.18f}};

// Takes the class as an index from 0, whereas the public functions count classes from 1.
void LijnLaagStijl(CKrgPagina* dc, const STR_DXF_INFO* dxf, int32_t k) {
    const LaagSoort& soort = kSoorten[k];
    krg_SetDxfLaagStijl(dc, Veld(dxf->LijnLaag[k], 32).c_str(), soort.kleur, soort.breedte, soort.stijl);
}

}  // namespace

// Sets everything a class needs on dc and does not put the former state back; VrbDxfLaag is there
// for a temporary change of line layer. A class outside 1 to VRB_DXF_KLASSEN leaves dc as it was.
void Vrb_DxfKlasse(CKrgPagina* dc, int32_t font, const STR_DXF_INFO* dxf, int32_t n) {
    if (!dc || !dxf || n < 1 || n > VRB_DXF_KLASSEN) return;
    const int32_t k = n - 1;
    const LaagSoort& soort = kSoorten[k];
    LijnLaagStijl(dc, dxf, k);
    krg_SetDxfLaagStijl(dc, Veld(dxf->TxtLaag[k], 32).c_str(), soort.tekstKleur, soort.tekstBreedte, 0);
    krg_SetDxfLijnTypeSchaal(dc, dxf->Schaal);  // plotted at 1 : Schaal
    krg_SetDxfFont(dc, Veld(dxf->Font[k], 32).c_str(), font);
    krg_SetTxtLayer(dc, Veld(dxf->TxtLaag[k], 32).c_str());
    // The text size is multiplied by the scale because the drawing is in real size: 2.5 at 1:20
    // becomes 50 here and plots as 2.5 again.
    krg_SetTxtSize(dc, dxf->TxtAfm[k] * dxf->Schaal);
    krg_SetDxfLayer(dc, Veld(dxf->LijnLaag[k], 32).c_str());
    krg_Init_Ass(dc, 0, 0, 0);
}

// Switches the line layer for the lifetime of the object; text layer, font and text size stay as
// they were. dc_ is assigned only after the checks pass, and the destructor takes it as the sign
// that there is a layer to restore.
VrbDxfLaag::VrbDxfLaag(CKrgPagina* dc, const STR_DXF_INFO* dxf, int32_t n) {
    if (!dc || !dxf || dc->soort != VRB_UIT_DXF || n < 1 || n > VRB_DXF_KLASSEN) return;
    dc_ = dc;
    char naam[256] = {};
    // The current layer must be read before the new one is set, and is copied because the buffer
    // ends with the constructor.
    krg_GetDxfLayer(dc, naam, sizeof naam);
    vorige_ = naam;
    LijnLaagStijl(dc, dxf, n - 1);
    krg_SetDxfLayer(dc, Veld(dxf->LijnLaag[n - 1], 32).c_str());
}

// Nested objects are destroyed in reverse order, so each one brings back the layer that its
// surrounding scope used.
VrbDxfLaag::~VrbDxfLaag() {
    if (dc_) krg_SetDxfLayer(dc_, vorige_.c_str());
}

// Run this before Vrb_PrintLegenda with the same P: the height of the last line drawn here is
// where the legend starts counting down. Cell and class are set before the alphabet is measured,
// because the line pitch follows from the class's font and size.
void Vrb_TitelBlok(CKrgPagina* dc, int32_t font, const STR_VERBINDING* vrb, const STR_DXF_INFO* dxf,
                   const VrbZoomData* z, VrbTekenPass* P) {
    if (!dc || !vrb || !dxf || !z) return;
    const float* pap = z->pap;
    Vrb_InitFigCel(dc, pap[1] + dxf->xPos, pap[7] + dxf->yPos, pap[4], pap[10], -z->br[0], -z->ho[1], z->br[1],
                   z->ho[0]);
    Vrb_DxfKlasse(dc, font, dxf, 1);
    const float x = -z->br[0];
    // Starts a tenth further out than the lower extent: ho[1] = 500 gives -550. When the condition
    // below holds, twice di[1] is added first, so di[1] = 100 gives 1.1 * -700 = -770.
    float y = 1.1f * -z->ho[1];
    if (vrb->inv.alg.DoorgaandProfiel != 1 && vrb->inv.pa[2].Keuze) y = 1.1f * (-z->ho[1] - 2 * z->di[1]);
    float b = 0, hoogte = 0;
    krg_Text_Afm(dc, kAlfabet, -1, 0.0f, &b, &hoogte);
    // The scale cancels out in stap, which is twice the measured text height: height 50 at scale
    // 20 gives h = 2.5 and stap = 100.
    const float h = hoogte / dxf->Schaal, stap = 2 * dxf->Schaal * h;
    HMODULE bib = KRLIB_GetTxtLib();
    float laatste = y;
    for (int32_t i = 0; i < 6; ++i) {
        std::string r;
        KrgArg a{KrgArg::Str};
        if (i == 0) {
            const std::string naam = Veld(vrb->inv.alg.Naam, sizeof vrb->inv.alg.Naam);
            // The argument only borrows the buffer of the local string, so the formatting has to
            // finish inside this branch. The same goes for head below.
            a.s = naam.c_str();
            r = Vrb_Formatteer(GroepTekst(bib, 45100, 0).c_str(), &a, 1);
        } else if (i <= 4) {
            const std::string head = Veld(vrb->inv.prj.Head[i - 1], 68);
            a.s = head.c_str();
            r = Vrb_Formatteer(GroepTekst(bib, 45100, i).c_str(), &a, 1);
        } else {
            // The type mark must change together with the value, since this line passes a number
            // and the others a text.
            a.soort = KrgArg::Dbl;
            a.d = dxf->Schaal;
            r = Vrb_Formatteer(GroepTekst(bib, 45100, 5).c_str(), &a, 1);
        }
        laatste = y - (i + 1) * stap;
        krg_TextOut(dc, x, laatste, 0.0f, Vrb_KrgUitlijning(3), r.c_str(), -1);
    }
    // The stored height is in world units of the cell set above. Vrb_PrintLegenda sets the same
    // cell, so the value keeps its meaning there.
    if (P) P->w[23].f = laatste;
}

VrbLegenda* Vrb_GetLegenda() { return &Legenda(); }

// Finds the row with the same kind, name and description and raises its quantity, or adds a row
// with the next letter. With a buffer the caller gets its own ended copy; without one the result
// points at the row's single letter or at the question mark.
const char* Vrb_LegendaRegel(const char* naam, const char* omschrijving, int32_t verbType, int32_t soort,
                             int32_t subSoort, VrbLegenda* l, char* letter, int32_t ruimte, int32_t aantal) {
    static char vraag[2] = "?";
    if (!l) return vraag;
    // Both texts are cut to 29 and 42 characters before the search, the same way as when stored.
    // Texts that differ only beyond that length therefore share a row.
    char S[30] = {}, D[43] = {};
    std::snprintf(S, sizeof S, "%s", naam ? naam : "");
    std::snprintf(D, sizeof D, "%s", omschrijving ? omschrijving : "");
    const int32_t n = std::clamp(l->aantal, 0, VRB_LEGENDA_MAX);
    const char* antwoord = nullptr;
    for (int32_t i = 0; i < n; ++i) {
        VrbLegendaRegel& r = l->regel[i];
        // Rows of kind 30 are never matched, so each call for that kind adds a row. Kind 20 is
        // matched only for connection type 3.
        if (r.soort == 30 || (r.soort == 20 && verbType != 3)) continue;
        if (r.soort != soort || std::strncmp(r.naam, S, sizeof S) != 0 || std::strncmp(r.omschrijving, D, sizeof D) != 0)
            continue;
        // For type 3 a row of kind 20 with another subSoort lends its letter but is not counted
        // again. A row with subSoort 1 and quantity 4 stays at 4 for a call with subSoort 2, and
        // becomes 8 for one with subSoort 1 and quantity 4.
        if (!(verbType == 3 && r.soort == 20 && r.subSoort != subSoort)) r.aantal += aantal;
        antwoord = r.letter;
        break;
    }
    if (!antwoord) {
        // A full legend answers with the question mark and the part is not counted.
        if (n >= VRB_LEGENDA_MAX) {
            antwoord = vraag;
        } else {
            VrbLegendaRegel& r = l->regel[n];
            r = VrbLegendaRegel{};
            // The letter follows from the row's position: the third row, n = 2, gets 'c'.
            r.letter[0] = static_cast<char>('a' + n);
            std::memcpy(r.naam, S, sizeof r.naam);
            std::memcpy(r.omschrijving, D, sizeof r.omschrijving);
            r.soort = soort;
            r.subSoort = subSoort;
            r.aantal = aantal;
            l->aantal = n + 1;
            antwoord = r.letter;
        }
    }
    if (letter && ruimte > 0) {
        // The letter field holds one character and no end: copy the character, then end the text.
        const int32_t len = antwoord == vraag ? 1 : static_cast<int32_t>(strnlen(antwoord, 2));
        // One place is kept for the end, so a buffer of size 1 receives an empty text.
        const int32_t m = std::min(len, ruimte - 1);
        std::memcpy(letter, antwoord, static_cast<size_t>(m));
        letter[m] = 0;
        return letter;
    }
    return antwoord;
}

// Each call counts one plate in the legend, even when dc or la is null and nothing is placed. The
// returned letter sits in a static buffer that the next call overwrites. Note that thickness comes
// before length in the parameters but last in the name: 220.5 wide, 300 long and 12 thick gives
// "220.5x300-12".
const char* Vrb_PlaatLabel(CKrgPagina* dc, const STR_LOKASS* la, int32_t verbType, int32_t soort, int32_t subSoort,
                           float x, float y, float, float, float breedte, float dikte, float lengte,
                           const char* omschrijving, VrbLegenda* legenda) {
    static char letter[4];
    char naam[30];
    // Width, length and thickness as given (220.5 is not cut to 220, a thickness of 12.25 not
    // rounded to 12.3).
    std::snprintf(naam, sizeof naam, "%sx%s-%s", Vrb_MaatTekst(breedte).c_str(), Vrb_MaatTekst(lengte).c_str(),
                  Vrb_MaatTekst(dikte).c_str());
    Vrb_LegendaRegel(naam, omschrijving, verbType, soort, subSoort, legenda, letter, sizeof letter, 1);
    if (dc && la) {
        float fx, fy;
        Vrb_LokNaarFig(la, x, y, &fx, &fy);
        krg_MoveTo(dc, fx, fy);
        // On the screen only the position is set here; for other output the letter is drawn too,
        // and the position is then set again.
        if (dc->soort != VRB_UIT_SCHERM) {
            // Moved off a text or line drawn there before, in text heights up, down and aside.
            float w = 0, t = 0;
            krg_TextAfmetingVanStandaardTekst(dc, &w, &t);
            Vrb_VrijeTekst(dc, fx, fy, 0.0f, Vrb_KrgUitlijning(1), letter, VrbZoekStap{0, t, 3, true, t, 0, 2});
            krg_MoveTo(dc, fx, fy);
        }
    }
    return letter;
}

// The buffer is emptied first, so a null row gives an empty text.
void Vrb_SoortTekst(HMODULE bib, const VrbLegendaRegel* r, char* buffer, int32_t ruimte) {
    if (!buffer || ruimte < 1) return;
    buffer[0] = 0;
    if (!r) return;
    char t[256] = {};
    LoadStringSpecial(bib, 47380 + r->soort, t, sizeof t);
    std::string s = t;
    if (r->soort == 14) {
        char extra[20] = {};
        if (r->subSoort == 2 || r->subSoort == 3) {
            char e[256] = {};
            LoadStringSpecial(bib, r->subSoort == 2 ? 47382 : 47383, e, sizeof e);
            std::snprintf(extra, sizeof extra, "%.19s", e);
            // Lower case throughout except the last character, so "ABCD" becomes "abcD". The casts
            // matter because tolower and toupper are undefined for negative char values.
            for (char* c = extra; *c; ++c) *c = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
            if (const size_t n = std::strlen(extra))
                extra[n - 1] = static_cast<char>(std::toupper(static_cast<unsigned char>(extra[n - 1])));
        }
        s += " ";
        s += extra;
    }
    std::snprintf(buffer, static_cast<size_t>(ruimte), "%s", s.c_str());
}

// Writes the legend as drawn texts in a DXF, or else as a table in the report. DXF output without
// dxf or z also takes the table path. An empty legend prints nothing.
void Vrb_PrintLegenda(CKrgPagina* dc, HMODULE bib, const VrbZoomData* z, int32_t font, const STR_DXF_INFO* dxf,
                      const VrbLegenda* l, const VrbTekenPass* P) {
    if (!dc || !l || l->aantal < 1) return;
    const int32_t n = std::min(l->aantal, VRB_LEGENDA_MAX);
    std::vector<std::string> soort(static_cast<size_t>(n));
    size_t M1 = 0, M2 = 0;
    for (int32_t i = 0; i < n; ++i) {
        char t[256];
        Vrb_SoortTekst(bib, &l->regel[i], t, sizeof t);
        soort[static_cast<size_t>(i)] = t;
        M1 = std::max(M1, std::strlen(t));
        M2 = std::max(M2, strnlen(l->regel[i].naam, sizeof l->regel[i].naam));
    }
    std::string kop[6];
    // The index equals the text number: 1 is the title, 2 to 5 are the column headings, and 0
    // stays empty.
    for (int32_t i = 1; i <= 5; ++i) kop[i] = GroepTekst(bib, 45140, i);
    if (dc->soort == VRB_UIT_DXF && dxf && z) {
        // Below the title block, in the main view's world frame (DXF is drawn 1:1).
        const float* pap = z->pap;
        Vrb_InitFigCel(dc, pap[1] + dxf->xPos, pap[7] + dxf->yPos, pap[4], pap[10], -z->br[0], -z->ho[1], z->br[1],
                       z->ho[0]);
        Vrb_DxfKlasse(dc, font, dxf, 1);
        float b = 0, hoogte = 0;
        krg_Text_Afm(dc, kAlfabet, -1, 0.0f, &b, &hoogte);
        // A column unit is twice the average capital width, and a row is twice the text height.
        const float c = 2 * b / 26, h = 2 * hoogte;
        const float x0 = -z->br[0];
        float y = (P ? P->w[23].f : dxf->yPos) - 3 * h;
        // Columns follow the longest kind and name in characters. With x0 = 0, c = 4, M1 = 6 and
        // M2 = 10 they start at 0, 8, 36, 80 and 108.
        const float kol[5] = {x0, x0 + 2 * c, x0 + (2 + M1 + 1) * c, x0 + (2 + M1 + 1 + M2 + 1) * c,
                              x0 + (2 + M1 + 1 + M2 + 1 + 7) * c};
        krg_TextOut(dc, x0, y, 0.0f, Vrb_KrgUitlijning(3), kop[1].c_str(), -1);
        y -= h;
        for (int32_t k = 0; k < 4; ++k) krg_TextOut(dc, kol[k + 1], y, 0.0f, Vrb_KrgUitlijning(3), kop[k + 2].c_str(), -1);
        for (int32_t i = 0; i < n; ++i) {
            y -= h;
            const VrbLegendaRegel& r = l->regel[i];
            char letter[2] = {r.letter[0], 0};
            char aantal[16];
            std::snprintf(aantal, sizeof aantal, "%d", static_cast<int>(r.aantal));
            krg_TextOut(dc, kol[0], y, 0.0f, Vrb_KrgUitlijning(3), letter, -1);
            krg_TextOut(dc, kol[1], y, 0.0f, Vrb_KrgUitlijning(3), soort[static_cast<size_t>(i)].c_str(), -1);
            krg_TextOut(dc, kol[2], y, 0.0f, Vrb_KrgUitlijning(3), Veld(r.naam, sizeof r.naam).c_str(), -1);
            krg_TextOut(dc, kol[3], y, 0.0f, Vrb_KrgUitlijning(3), aantal, -1);
            krg_TextOut(dc, kol[4], y, 0.0f, Vrb_KrgUitlijning(3), Veld(r.omschrijving, sizeof r.omschrijving).c_str(), -1);
        }
    } else {
        krg_FigEnd(dc);
        // Counts the title, the heading line and one line for each row.
        const int32_t keep[2] = {n + 2, 0};
        krg_PrintVrij(dc, keep, 1, 0.0f, nullptr, nullptr, 0);
        // The columns are as wide as their widest text, headings included, measured in the report
        // font: padding to character counts left a proportional font out of line and cut the headings.
        const float cw = krg_TekstBreedteMm(5, 0.0f, "0", "");
        // Gives a text's width in widths of "0", rounded up and never below its character count.
        // At 2 mm per zero, ten characters measuring 23 mm need 12, and measuring 15 mm still 10.
        // Without a usable zero width the character count is taken.
        auto tekens = [&](const std::string& t) {
            const float w = std::max(krg_TekstBreedteMm(2, 0.0f, t.c_str(), ""), static_cast<float>(t.size()) * cw);
            return cw > 0.0f ? static_cast<int32_t>(std::ceil(w / cw)) : static_cast<int32_t>(t.size());
        };
        // The quantities themselves are not measured; their column gets at least 6 positions.
        int32_t b1 = tekens(kop[2]), b2 = tekens(kop[3]), b3 = std::max(tekens(kop[4]), 6);
        for (int32_t i = 0; i < n; ++i) {
            b1 = std::max(b1, tekens(soort[static_cast<size_t>(i)]));
            b2 = std::max(b2, tekens(Veld(l->regel[i].naam, sizeof l->regel[i].naam)));
        }
        // k3 is the right edge of the quantities, so it includes their width. Widths 10, 12 and 6
        // give "|2|14|34r|36".
        const int32_t k1 = 2, k2 = k1 + b1 + 2, k3 = k2 + b2 + 2 + b3, k4 = k3 + 2;
        char kolommen[64];
        std::snprintf(kolommen, sizeof kolommen, "|%d|%d|%dr|%d", static_cast<int>(k1), static_cast<int>(k2),
                      static_cast<int>(k3), static_cast<int>(k4));
        krg_Sel_font(dc, 3);
        krg_Printf(dc, "%s", kop[1].c_str());
        krg_Sel_font(dc, 2);
        krg_SetAttrib(dc, kolommen);
        // The leading blank and tab skip the letter column, which has no heading.
        const std::string kopregel = " \t" + kop[2] + "\t" + kop[3] + "\t" + kop[4] + "\t" + kop[5];
        krg_Printf(dc, "%s", kopregel.c_str());
        // The columns are switched off for the underline, set again for the rows and cleared at
        // the end, so that later report text does not inherit them.
        krg_SetAttrib(dc, "");
        krg_PrintUnderLine(dc);
        krg_SetAttrib(dc, kolommen);
        for (int32_t i = 0; i < n; ++i) {
            const VrbLegendaRegel& r = l->regel[i];
            char aantal[16];
            std::snprintf(aantal, sizeof aantal, "%d", static_cast<int>(r.aantal));
            const std::string regel = std::string(1, r.letter[0]) + "\t" + soort[static_cast<size_t>(i)] + "\t" +
                                      Veld(r.naam, sizeof r.naam) + "\t" + aantal + "\t" +
                                      Veld(r.omschrijving, sizeof r.omschrijving);
            krg_Printf(dc, "%s", regel.c_str());
        }
        krg_SetAttrib(dc, "");
    }
    if (IsProcAborted()) dc->afgebroken = 1;
}
