// Drawers of parts that only some connections have: the gusset plate and brace of a bracing
// connection in the main view, and the grout layer and concrete footing under a base plate in the
// main view, in plan and in the view along the continuous member.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_krlib.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbinstellingen.h"
#include "vrbpr.h"
#include "vrbstruct.h"
#include "vrbtek.h"

namespace {

// Draws the gusset plate with its brace, and the grout layer with the concrete footing in three
// views. Each drawer returns early when its parts are not there, then builds outlines in local
// coordinates and passes them on with a region record and a highlight code. Shapes are drawn
// first; labels and dimensions follow, depending on the selection and the pass values in P->w. The
// footing always hangs below the grout, so its position follows from the grout thickness. Drawers
// that change the pen for a detail set the profile pen again afterwards.
constexpr float kGraad = 3.14159265358979f / 180.0f;

// In these four records the sixth word is the part code that the drawers also give to
// Vrb_HighlightCode: 25 gusset, 24 brace, 19 grout, 20 footing. Change them together, or the
// highlight no longer belongs to the region clicked.
const VrbRegioRecord kKnoopplaat{{91, 1, 0, 0, 0, 25, 85}};
const VrbRegioRecord kStaaf{{92, 1, 0, 0, 0, 24, 2}};
const VrbRegioRecord kVoeg{{42, 3, 0, 0, 0, 19, 66}};
const VrbRegioRecord kPoer{{41, 3, 0, 0, 0, 20, 69}};

bool Scherm(const CKrgPagina* dc) { return dc->soort == VRB_UIT_SCHERM; }
// Without general settings hidden lines are not removed.
int32_t Hlr(const VrbTekenArgs& a) { return a.alg ? a.alg->HiddenLineRemoval : 0; }

// A rectangle from (x, y), width b and height h (both signed), its side at y + h widened by w at
// both ends.
void Trapezium(float x, float y, float b, float h, float w, float* p) {
    // Only the width is put in order; h keeps its sign so the wide side may lie below. x -100, y
    // 0, b 200, h -30, w 10 gives (-100, 0), (100, 0), (110, -30), (-110, -30) and the first point
    // again. p must hold ten floats.
    const float x0 = std::min(x, x + b), x1 = std::max(x, x + b);
    const float v[10] = {x0, y, x1, y, x1 + w, y + h, x0 - w, y + h, x0, y};
    std::memcpy(p, v, sizeof v);
}

// The same with the widened side at x + b (the view along the continuous member).
void TrapeziumX(float x, float y, float b, float h, float w, float* p) {
    // Here the height is put in order and b keeps its sign. x 0, y -100, b -30, h 200, w 10 gives
    // a side from -100 to 100 at x = 0 and one from -110 to 110 at x = -30.
    const float y0 = std::min(y, y + h), y1 = std::max(y, y + h);
    const float v[10] = {x, y0, x + b, y0 - w, x + b, y1 + w, x, y1, x, y0};
    std::memcpy(p, v, sizeof v);
}

// True when any of the parts 14, 19 or 20 is selected, and never in the fill pass, so the
// footing's dimensions are not drawn twice.
bool VoetGeselecteerd(const VrbTekenPass* P) {
    return !P->w[0].i && (Vrb_OnderdeelMatch(P, 14, 2) || Vrb_OnderdeelMatch(P, 19, 2) || Vrb_OnderdeelMatch(P, 20, 2));
}

}  // namespace

// A leader from the first to the second local point with "%dx%dx%d" of width, length and thickness.
static void PoerLabel(const VrbTekenArgs& a, const STR_LOKASS* la, float x1, float y1, float x2, float y2,
                      float tekstHoek, float verbHoek, float b, float d, float l, int32_t naamId, float as) {
    CKrgPagina* dc = a.dc;
    Vrb_SelectPen(dc, VRB_EL_MAATV_AANHALING, 0);
    // The grout's label names its part: its size beside the base plate read as the plate's own.
    char naam[64] = {};
    // A naamId of 0 leaves the name empty, and the label then starts with the sizes.
    if (naamId > 0) LoadStringSpecial(a.tekstBib ? a.tekstBib : KRLIB_GetTxtLib(), naamId, naam, sizeof naam);
    char t[96];
    // The parameters arrive as width, thickness, length but are printed as width, length,
    // thickness, with decimals cut off: 300, 30 and 400 give "300x400x30".
    std::snprintf(t, sizeof t, "%s%s%dx%dx%d", naam, naam[0] ? " " : "", static_cast<int>(b), static_cast<int>(l),
                  static_cast<int>(d));
    // Leader and text mirrored about the part's axis x = as when the text would leave the view or
    // meet what it holds; then both with the text end moved down or up by one and a half text
    // heights (a grid line runs along the grout).
    const float h = tekstHoek + verbHoek - 270.0f;
    float tw = 0, th = 0;
    krg_TextAfmetingVanStandaardTekst(dc, &tw, &th);
    const float schuif[4] = {0.0f, -1.5f * th, 1.5f * th, -3.0f * th};
    float lijnen[32];
    int32_t uitl[8];
    // Eight candidates of four floats each: the lowest bit of k mirrors and k / 2 picks the shift.
    // So k = 5 is the mirrored leader with its text end one and a half text heights up.
    for (int32_t k = 0; k < 8; ++k) {
        const bool spiegel = k % 2 != 0;
        // Mirroring about as turns x into 2 * as - x: with as = 0, a leader from 70 to 170 runs
        // from -70 to -170.
        const float v[4] = {spiegel ? 2 * as - x1 : x1, y1, spiegel ? 2 * as - x2 : x2, y2 + schuif[k / 2]};
        std::memcpy(lijnen + 4 * k, v, sizeof v);
        // The alignment follows the final direction of the leader, 0 to the right and 2 to the
        // left, so the text runs away from its line.
        uitl[k] = (x2 > x1) != spiegel ? 0 : 2;
    }
    Vrb_LeiderTekstLok(dc, la, lijnen, uitl, 8, h, t);
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
}

// Works in axes turned along the brace: x = 0 is the gusset edge, negative x lies within the
// gusset and positive x runs out along the brace. The order matters, since the gusset comes first
// and the brace and bolts are drawn over it.
void Vrb_TekenBraceVerband(const VrbTekenArgs& a, const STR_LOKASS* hoofd) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (!inv.pa[1].Keuze || inv.pg[1].geladen != 1) return;
    CKrgPagina* dc = a.dc;
    const VrbTekenPass* P = a.P;
    const int32_t type = inv.pg[1].type;
    const bool strip = type == 15;
    // 1.
    const float been = type == 10 && !KRPRF_IsGelijkbenigProfiel(inv.pg[1].naam) ? ProfAfm_H(a.vrb, 1) : ProfAfm_B(a.vrb, 1);
    const float dikte = strip ? been : inv.pg[1].tf;
    // 2.
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 3);
    STR_LOKASS la = *hoofd;
    KRVRB_SetLokAss(&la, Scherm(dc) ? -100.0f : 0.0f, Scherm(dc) ? 100.0f : 0.0f, inv.pa[1].Hoek);
    const int32_t hlr = Hlr(a);
    // 3. the gusset plate, large enough for the window to cut it off
    const float e = inv.pg[1].e[0];
    // The edge at x = 0 passes the brace by 10 on both sides, and the sides leave it at 45
    // degrees. With e 30 and been 60 the edge runs from 40 to -40, and the corners at x = -1414
    // lie at 1454 and -1454.
    const float kp[12] = {0, e + 10, 0, e - been - 10, -1414, e - been - 10 - 1414, -2828, e - been - 10,
                          -1414, e + 10 + 1414, 0, e + 10};
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
    Vrb_TekenOnderdeel(dc, &la, kp, 6, &kKnoopplaat, hlr, P, Vrb_HighlightCode(P, 25, 1));
    // 4. the brace: its edge at the gusset first white, then as a hidden line
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][0];
    // v holds one entry more than there are bolt rows: v[0] to v[n - 1] are the bolts and v[n] is
    // the end of the brace, measured from the gusset edge. The clamp keeps that extra index, and
    // the segment array further on, within bounds.
    const int32_t n = std::clamp<int32_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN - 1);
    const float vn = btp.v[n];
    if (!P->w[0].i && !P->w[1].i) {
        // A hidden line drawn straight over the solid gusset edge would not show, so white wipes
        // that stretch first. This has to come after the gusset outline.
        krg_SelectPen(dc, 0, a.uitv->DefaultPenDikte, RGB(255, 255, 255), 0);
        Vrb_LokLijn(dc, &la, 0, e, 0, e - been);
        Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
        Vrb_LokLijn(dc, &la, 0, e, 0, e - been);
        Vrb_SelectPen(dc, VRB_EL_PROF, 0);
    }
    // The brace is drawn for at most 750, while texts keep the real length: a brace of 3000 is
    // drawn 750 long and still labelled 3000.
    const float lengte = std::min(inv.pa[1].L, 750.0f);
    float st[10];
    Vrb_Rechthoek(-vn, e - been, lengte, been, st);
    Vrb_TekenOnderdeel(dc, &la, st, 5, &kStaaf, hlr, P, Vrb_HighlightCode(P, 24, 1));
    // The second line of an angle section, one thickness in from the edge at e.
    if (type == 10 && !P->w[0].i && !P->w[1].i) Vrb_LokLijn(dc, &la, -vn, e - dikte, -vn + lengte, e - dikte);
    // 5. bolts
    const float yb = strip ? 0.0f : e - been + btp.HohBuiten;
    // The distances are positive into the gusset, hence the minus sign for x.
    for (int32_t i = 0; i < n; ++i)
        Vrb_TekenBout(dc, &la, a.dxf, a.alg, -btp.v[i], yb, &inv.btg[0][0], 0, 1, i, P, inv.alg.VerbType, 0);
    // 6. grid line
    if (!P->w[0].i && a.uitv->Stramienlijnen) {
        Vrb_SelectPen(dc, VRB_EL_ASS, 0);
        Vrb_LokLijn(dc, &la, -inv.pa[1].L, 0, inv.pa[1].L, 0);
        Vrb_SelectPen(dc, VRB_EL_PROF, 0);
    }
    // 7. name
    if (a.uitv->Teksten && !P->w[1].i) {
        char t[64];
        const std::string naam(inv.pg[1].naam, strnlen(inv.pg[1].naam, sizeof inv.pg[1].naam));
        std::snprintf(t, sizeof t, " %s ", naam.c_str());
        // The line starts at the gusset edge and runs back over the bolts. Clipping moves its
        // start into the window, so an x still near 0 means that the edge itself is visible.
        float x = 0, y = yb;
        float tw = 0, th = 0;
        krg_TextAfmetingVanStandaardTekst(dc, &tw, &th);
        // Beyond the gusset's tip along the brace when the tip is in the window: ending at the tip
        // the name ran over the bolts.
        if (Vrb_KnipLijnLokaal(dc, &la, &x, &y, -lengte, yb)) {
            // Along the brace, then off its line to either side.
            if (x > -0.01f) Vrb_VrijeTekstLok(dc, &la, 0.5f * th, y, 0.0f, 0, t, VrbZoekStap{th, 0, 12, false, 0, th, 2});
            else Vrb_TekstLok(dc, &la, x, y, 0.0f, 2, t);
        }
    }
    // The gusset, the brace and its bolts go into the parts legend, their letters on paper (the
    // drawing of a bracing had no parts list).
    if (a.uitv->Teksten && !P->w[1].i) {
        // The fill pass hands over a quantity of 0, so the parts are counted in the line pass
        // alone.
        const int32_t aantal = P->w[0].i ? 0 : 1;
        char letter[4] = {}, naam[30], oms[43];
        const std::string knoop(inv.pg[0].naam, strnlen(inv.pg[0].naam, sizeof inv.pg[0].naam));
        Vrb_LegendaRegel(knoop.c_str(), "", inv.alg.VerbType, 25, 1, Vrb_GetLegenda(), letter, sizeof letter, aantal);
        float lw = 0, lh = 0;
        krg_TextAfmetingVanStandaardTekst(dc, &lw, &lh);
        if (!Scherm(dc) && !P->w[0].i) Vrb_VrijeTekstLok(dc, &la, -vn - 100.0f, e - been / 2, 0.0f, 1, letter, 0, lh, 6);
        const std::string staaf(inv.pg[1].naam, strnlen(inv.pg[1].naam, sizeof inv.pg[1].naam));
        Vrb_MaatLabel(oms, sizeof oms, "l=", inv.pa[1].L, "");
        Vrb_LegendaRegel(staaf.c_str(), oms, inv.alg.VerbType, 24, 1, Vrb_GetLegenda(), letter, sizeof letter, aantal);
        if (!Scherm(dc) && !P->w[0].i) Vrb_VrijeTekstLok(dc, &la, -vn + lengte / 2, e + 0.3f * lh, 0.0f, 1, letter, lh, 0, 6);
        // The bolt name is built from diameter and grade, such as "M16 8.8". The quantity is rows
        // times bolts per row: 3 rows of 2 give 6.
        if (n > 0 && btp.NBtRij > 0) {
            std::snprintf(naam, sizeof naam, "M%.0f %.1f", static_cast<double>(btp.db), static_cast<double>(btp.BoutKwal));
            Vrb_LegendaRegel(naam, "", inv.alg.VerbType, 20, 1, Vrb_GetLegenda(), letter, sizeof letter,
                             aantal * n * btp.NBtRij);
            // Keeps the letter clear of the bolt head, with the bolt diameter as distance when no
            // head size is known.
            const float r = inv.btg[0][0].DKopOm > 0.0f ? inv.btg[0][0].DKopOm : btp.db;
            if (!Scherm(dc) && !P->w[0].i) Vrb_VrijeTekstLok(dc, &la, -btp.v[0], yb - r, 0.0f, 1, letter, 0, lh, 6);
        }
    }
    // 8. dimensions
    if (P->w[0].i) return;
    const bool staafGekozen = Vrb_OnderdeelMatch(P, 24, 4) || Vrb_OnderdeelMatch(P, 4, 4);
    const bool knoopGekozen = Vrb_OnderdeelMatch(P, 25, 4);
    float w = 0, t = 0;
    krg_TextAfmetingVanStandaardTekst(dc, &w, &t);
    if (knoopGekozen) {
        // The end distance of the first bolt from the gusset edge.
        VrbMaatSegment eind;
        eind.Zet(btp.v[0], "%0.f", 86, P);
        Vrb_Maatketting(dc, &la, a.dxf, -btp.v[0], e + 4 * t, 0.0f, &eind, 1, 1);
    }
    if ((P->w[2].i || staafGekozen || knoopGekozen) && Scherm(dc)) {
        // The thicknesses: the brace's with more than one bolt row, and the gusset's.
        char tekst[32];
        if (n > 1) {
            Vrb_MaatLabel(tekst, sizeof tekst, "t=", dikte, "");
            Vrb_LabelLok(dc, &la, -vn + lengte / 2, e - been / 2, 0, -1, 0, 40, tekst, P, strip ? 80 : 2);
        }
        // For the gusset, h of the first section is the plate thickness.
        Vrb_MaatLabel(tekst, sizeof tekst, "t=", inv.pg[0].h, "");
        Vrb_LabelLok(dc, &la, 50.0f, e - been - 60.0f, 1, 0, 0, 40, tekst, P, 85);
    }
    if (P->w[2].i || staafGekozen) {
        CKrgPagina kopie;
        static_cast<KRG_thDC&>(kopie) = static_cast<const KRG_thDC&>(*dc);
        // One segment per bolt row plus one for the rest of the brace; the clamp on n keeps this
        // within the array.
        VrbMaatSegment seg[VRB_MAX_BOUTRIJEN + 1];
        int32_t k = 0;
        float vorige = 0;
        // Goes from the end of the brace towards the gusset edge, so the rows are taken from last
        // to first. With v = 40, 100 and vn = 140 the segments are 40 and 60, and a drawn length
        // of 750 leaves 650 for the last one. Without bolts that last segment covers the whole
        // drawn length.
        for (int32_t i = n - 1; i >= 0; --i) {
            const float v = vn - btp.v[i];
            seg[k].Zet(v - vorige, "%0.f", i == n - 1 ? 82 : 84, P);
            seg[k].Aanhaling(3, 2 * t);
            vorige = v;
            ++k;
        }
        seg[k].Zet(lengte - vorige, "%0.f", 86, P);
        ++k;
        Vrb_Maatketting(dc, &la, a.dxf, -vn, e + 2 * t, 0.0f, seg, k, 1);
        VrbMaatSegment rand;
        char tekst[32];
        Vrb_MaatLabel(tekst, sizeof tekst, "", btp.HohBuiten, "");
        rand.ZetDirect(btp.HohBuiten, tekst, VRB_EL_PROP_INFO);
        Vrb_Maatketting(dc, &la, a.dxf, -vn - 2 * t, e - been, 90.0f, &rand, 1, 1);
        // The brace length, its drawn part under the value of the whole.
        VrbMaatSegment lang;
        lang.Zet(inv.pa[1].L, "%0.f", strip ? 79 : 2, P);
        // Set after Zet, which has already made the text from the real length: only the drawn size
        // of the dimension changes.
        lang.waarde = lengte;
        Vrb_Maatketting(dc, &la, a.dxf, -vn, e + 4 * t, 0.0f, &lang, 1, 1);
    }
}

void Vrb_TekenVoegEnPoerInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t) {
    const STR_POERGEGEVENS& prg = a.vrb->inv.prg;
    // Grout and footing appear together or not at all. Written as a negated comparison, the test
    // also turns away a length that is not a number.
    if (!(prg.VoegLengte > 1.0f) || !(prg.PoerLengte > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    const VrbTekenPass* P = a.P;
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 6);
    const float exc = a.vrb->inv.plt[0].Exc;
    // How far the base sticks out on each side: thickness over the tangent of the slope, so 30 at
    // 45 degrees gives 30. A slope of 0 means straight sides here and would otherwise divide by
    // zero.
    const float wv = prg.VoegHelling > 1e-4f ? prg.VoegDikte / std::tan(prg.VoegHelling * kGraad) : 0.0f;
    float p[10];
    // Both parts are centred on x = -exc. The grout runs down from y = 0, and the footing starts
    // where the grout ends.
    Trapezium(-exc - prg.VoegLengte / 2, 0, prg.VoegLengte, -prg.VoegDikte, wv, p);
    Vrb_TekenOnderdeel(dc, la, p, 5, &kVoeg, Hlr(a), P, Vrb_HighlightCode(P, 19, 2));
    const int32_t q = a.kwadrant;
    // Text lies level in quadrants 1 and 3 and is turned a quarter in the others.
    const float tekstHoek = q == 1 || q == 3 ? 0.0f : -90.0f;
    const float verbHoek = a.vrb->inv.alg.Hoek;
    if (P->w[3].i && prg.VoegDikte > 0.1f && !P->w[1].i) {
        // The leader starts 30 inside the right edge, halfway down the grout, and its text end
        // lies 100 further on.
        const float x = -exc + prg.VoegLengte / 2 - 30, y = -prg.VoegDikte / 2;
        PoerLabel(a, la, x, y, x + 100, y, tekstHoek, verbHoek, prg.VoegBreedte, prg.VoegDikte, prg.VoegLengte, 47422,
                  -exc);
    }
    // The footing may also slope inwards. A negative angle makes wp negative and the base narrower
    // than the top: thickness 300 at -60 degrees gives about -173 on each side.
    const float wp = std::fabs(prg.PoerHelling) > 1e-4f ? prg.PoerDikte / std::tan(prg.PoerHelling * kGraad) : 0.0f;
    Trapezium(-exc - prg.PoerLengte / 2, -prg.VoegDikte, prg.PoerLengte, -prg.PoerDikte, wp, p);
    Vrb_TekenOnderdeel(dc, la, p, 5, &kPoer, Hlr(a), P, Vrb_HighlightCode(P, 20, 2));
    if (VoetGeselecteerd(P)) {
        float w = 0, t = 0;
        krg_TextAfmetingVanStandaardTekst(dc, &w, &t);
        const std::string vk(prg.VoegKwaliteit, strnlen(prg.VoegKwaliteit, sizeof prg.VoegKwaliteit));
        const std::string bk(prg.BetonKwaliteit, strnlen(prg.BetonKwaliteit, sizeof prg.BetonKwaliteit));
        Vrb_LabelLok(dc, la, -exc - prg.VoegLengte / 2, -prg.VoegDikte / 2, -1, 0, 0, 40, vk.c_str(), P, 65);
        Vrb_LabelLok(dc, la, -exc - prg.PoerLengte / 2, -prg.VoegDikte - prg.PoerDikte / 2, -1, 0, 0, 40, bk.c_str(), P,
                     68);
        // The slopes of grout and footing: an arc in the corner of the sloped side and the base, with
        // the angle in degrees.
        auto helling = [&](float x, float y, float graden, int32_t code) {
            const float r = 3 * t;
            Vrb_SelectPen(dc, VRB_EL_MAATV_AANHALING, 0);
            Vrb_BoogLok(dc, la, x, y, r, 180.0f - graden, 180.0f);
            char tekst[16];
            Vrb_MaatLabel(tekst, sizeof tekst, "", graden, "");
            const float m = (180.0f - graden / 2) * kGraad;
            float fx, fy;
            Vrb_LokNaarFig(la, x + (r + t) * std::cos(m), y + (r + t) * std::sin(m), &fx, &fy);
            // The angle takes the selection colour when its own code is the one held in w[5].
            Vrb_TekstInKleur(dc, fx, fy, 0.0f, tekst, 4, P->w[5].i == code ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ);
            Vrb_SelectPen(dc, VRB_EL_PROF, 0);
        };
        helling(-exc + prg.VoegLengte / 2 + wv, -prg.VoegDikte, prg.VoegHelling, 67);
        helling(-exc + prg.PoerLengte / 2 + wp, -prg.VoegDikte - prg.PoerDikte, prg.PoerHelling, 72);
        VrbMaatSegment seg[2];
        seg[0].Zet(prg.PoerDikte, "%.0f", 71, P);
        seg[1].Zet(prg.VoegDikte, "%.0f", 66, P);
        // Starts at the underside of the footing and goes up, so the footing thickness must come
        // before that of the grout. It stands three text heights outside the lower corner.
        Vrb_Maatketting(dc, la, a.dxf, -exc + prg.PoerLengte / 2 + wp + 3 * t, -prg.VoegDikte - prg.PoerDikte, 90.0f,
                        seg, 2, 1);
    }
    if (P->w[3].i && prg.PoerDikte > 0.1f && !P->w[1].i) {
        // Starts within the footing, 50 in from the lower right corner and 50 above the underside.
        // The naamId of 0 leaves the label with sizes only.
        const float x = -exc + prg.PoerLengte / 2 + wp - 50, y = -prg.VoegDikte - prg.PoerDikte + 50;
        PoerLabel(a, la, x, y, x + 100, y, tekstHoek, verbHoek, prg.PoerBreedte, prg.PoerDikte, prg.PoerLengte, 0, -exc);
    }
}

void Vrb_TekenVoegEnPoerInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t) {
    const STR_POERGEGEVENS& prg = a.vrb->inv.prg;
    if (!(prg.VoegLengte > 1.0f) || !(prg.PoerLengte > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    const VrbTekenPass* P = a.P;
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 6);
    const float pv = -a.vrb->inv.plt[0].Exc;
    // Draws one part seen from above as its top rectangle and, when its sides slope, the base
    // rectangle round it. Both are centred on (0, pv), so grout and footing stay concentric.
    auto rechthoek = [&](float B, float L, float helling, float dikte, const VrbRegioRecord& rec, int32_t code,
                         bool absoluut) {
        // From 89.9 degrees on the sides count as vertical and a single rectangle is enough. The
        // absolute value lets a footing with a negative slope through; a grout with a negative
        // slope is drawn straight.
        const float hh = absoluut ? std::fabs(helling) : helling;
        const bool schuin = hh > 1e-4f && hh < 89.9f;
        float p[10], g[10];
        Vrb_Rechthoek(-B / 2, -L / 2 + pv, B, L, p);
        if (!schuin) {
            Vrb_TekenOnderdeel(dc, la, p, 5, &rec, Hlr(a), P, Vrb_HighlightCode(P, code, 2));
            return;
        }
        // Uses the signed slope, so a negative one makes the base smaller than the top. Thickness
        // 300 at 60 degrees widens the base by about 173 on every side.
        const float s = dikte / std::tan(helling * kGraad);
        Vrb_Rechthoek(-B / 2 - s, -L / 2 + pv - s, B + 2 * s, L + 2 * s, g);
        Vrb_TekenOnderdeel(dc, la, g, 5, &rec, Hlr(a), P, Vrb_HighlightCode(P, code, 2));
        // The base already carries the region record, so the top goes without one.
        Vrb_TekenOnderdeel(dc, la, p, 5, nullptr, Hlr(a), P, Vrb_HighlightCode(P, code, 2));
        // The ridges join equal corner numbers, which relies on both rectangles having been built
        // in the same corner order.
        if (!P->w[0].i && !P->w[1].i)
            for (int i = 0; i < 4; ++i) Vrb_LokLijn(dc, la, p[2 * i], p[2 * i + 1], g[2 * i], g[2 * i + 1]);
    };
    // The footing goes first, so the grout on top of it is drawn over it and not hidden by its
    // fill.
    rechthoek(prg.PoerBreedte, prg.PoerLengte, prg.PoerHelling, prg.PoerDikte, kPoer, 20, true);
    rechthoek(prg.VoegBreedte, prg.VoegLengte, prg.VoegHelling, prg.VoegDikte, kVoeg, 19, false);
    if (VoetGeselecteerd(P)) {
        float w = 0, t = 0;
        krg_TextAfmetingVanStandaardTekst(dc, &w, &t);
        std::string tekst11 = GetResTekst(a.tekstBib ? a.tekstBib : KRLIB_GetTxtLib(), 45140, 11);
        std::string d[5];
        // Splits the text at each '|' into at most five fields: "a|b|c" fills the first three and
        // leaves the others empty. The first field heads both labels, followed by the second for
        // the length and the third for the width.
        for (int i = 0, k = 0; i < 5; ++i) {
            const size_t e = tekst11.find('|', static_cast<size_t>(k));
            d[i] = tekst11.substr(static_cast<size_t>(k), e == std::string::npos ? std::string::npos : e - k);
            if (e == std::string::npos) break;
            k = static_cast<int>(e + 1);
        }
        char lab[96];
        VrbMaatSegment s;
        std::snprintf(lab, sizeof lab, "%s %s", d[0].c_str(), d[1].c_str());
        // The same segment serves both dimensions, so it has to be set anew before the second
        // chain.
        s.Zet(prg.PoerLengte, "%.0f", 70, P);
        // The length stands two text heights left of the footing's top rectangle, with its label
        // one text height further out. The width is placed in the same way below it.
        Vrb_Maatketting(dc, la, a.dxf, -prg.PoerBreedte / 2 - 2 * t, -prg.PoerLengte / 2 + pv, 90.0f, &s, 1, 1);
        Vrb_TekstLok(dc, la, -prg.PoerBreedte / 2 - 3 * t, pv, 90.0f, 1, lab);
        std::snprintf(lab, sizeof lab, "%s %s", d[0].c_str(), d[2].c_str());
        s.Zet(prg.PoerBreedte, "%.0f", 69, P);
        Vrb_Maatketting(dc, la, a.dxf, -prg.PoerBreedte / 2, -prg.PoerLengte / 2 + pv - 2 * t, 0.0f, &s, 1, 1);
        Vrb_TekstLok(dc, la, 0, -prg.PoerLengte / 2 + pv - 3 * t, 0.0f, 1, lab);
    }
}

// Along the continuous member the thickness runs towards negative x: the grout from 0 to
// -VoegDikte and the footing from there on. The widths are centred on y = 0, so the plate
// eccentricity plays no part here.
void Vrb_TekenVoegEnPoerInBovenaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la) {
    const STR_POERGEGEVENS& prg = a.vrb->inv.prg;
    if (!(prg.VoegLengte > 1.0f) || !(prg.PoerLengte > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 6);
    const float wv = prg.VoegHelling > 1e-4f ? prg.VoegDikte / std::tan(prg.VoegHelling * kGraad) : 0.0f;
    const float wp = std::fabs(prg.PoerHelling) > 1e-4f ? prg.PoerDikte / std::tan(prg.PoerHelling * kGraad) : 0.0f;
    float p[10];
    // The negative thickness puts the widened side at the far end of the grout, against the
    // footing.
    TrapeziumX(0, -prg.VoegBreedte / 2, -prg.VoegDikte, prg.VoegBreedte, wv, p);
    Vrb_TekenOnderdeel(dc, la, p, 5, &kVoeg, Hlr(a), a.P, Vrb_HighlightCode(a.P, 19, 2));
    TrapeziumX(-prg.VoegDikte, -prg.PoerBreedte / 2, -prg.PoerDikte, prg.PoerBreedte, wp, p);
    Vrb_TekenOnderdeel(dc, la, p, 5, &kPoer, Hlr(a), a.P, Vrb_HighlightCode(a.P, 20, 2));
}
