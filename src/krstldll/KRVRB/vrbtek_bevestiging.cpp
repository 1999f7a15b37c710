// Fasteners and welds in the views of the connection drawing: the bolts and anchors of a beam
// side seen end-on in its face view with the pattern chains and the designation label, the web
// bolts of web angles and fin plates, the welds of the beam end; and the shared drawers: a bolt or
// anchor from the side, a fillet-weld triangle, a weld line with its label, the web angles from the
// side, the beam-depth chain and the anchor dimensions of a base plate.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_krbet_h812.h"
#include "plat_krlib.h"
#include "vrbafmetingen.h"
#include "vrbanker.h"
#include "vrbconfiguraties.h"
#include "vrbpr.h"
#include "vrbinstellingen.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"
#include "vrbtek_hulp.h"

namespace {


// Gives side 1 the sign +1 and any other value, 0 included, the sign -1, so that one formula
// serves both mirrored beam sides.
float Sgn(int32_t m) { return m == 1 ? 1.0f : -1.0f; }
// Clamps the stored row count before it becomes a loop bound on btp.v: a negative count gives no
// rows and too large a count is cut to VRB_MAX_BOUTRIJEN. Loops over the rows use this value and
// not NRij itself.
int32_t Rijen(const STR_BOUTEN_PLAAT& b) { return std::clamp<int32_t>(b.NRij, 0, VRB_MAX_BOUTRIJEN); }
// The general settings may be absent; a null alg then counts as hidden-line removal 0.
int32_t Hlr(const VrbTekenArgs& a) { return a.alg ? a.alg->HiddenLineRemoval : 0; }

// Bolt x across the plate: the first two at -/+ Hoh/2, further ones on the centre line.
float BoutX(const STR_BOUTEN_PLAAT& b, int32_t i) { return i == 0 ? -b.Hoh / 2 : i == 1 ? b.Hoh / 2 : 0.0f; }

// Draws in the axes in force on the page at that moment, so the caller sets those first with a
// CVrbAssVerplaatsing. Vrb_LijnLokaal differs in that it takes the axes as an argument.
void Lijn(CKrgPagina* dc, float x1, float y1, float x2, float y2) {
    krg_MoveTo(dc, x1, y1);
    krg_LineTo(dc, x2, y2);
}

// A dimension text of a value as given (it was cut to its whole part: 62.5 read 62).
void HeelTekst(char* t, size_t n, float v) { Vrb_MaatLabel(t, n, "", v); }

// Builds a rectangle from its corner x, y with width b and height h and hands it to the shared
// polygon drawer, together with the region data r and the part code of the caller.
void Rechthoek(const VrbTekenArgs& a, const STR_LOKASS* la, float x, float y, float b, float h, const int32_t* r,
               int32_t code) {
    CVrbPunt p[5];
    int32_t n = 0;
    Vrb_RechthoekPunten(x, y, b, h, p, &n);
    Vrb_TekenPolygoon(a.dc, la, p, n, r, Hlr(a), a.P, code);
}

}  // namespace

// Draws the bolts first and then, depending on the pass, the two dimension chains and the label.
// The beam index m counts from 1 here: plate and bolt arrays are read at m - 1, whereas inv.pa,
// inv.pg and the ProfAfm_ functions take m itself, with 0 for the through member.
void Vrb_TekenKopplaatBoutenInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][m - 1];
    const STR_BOUT_GEGEVENS& btg = inv.btg[0][m - 1];
    const STR_KOP_PLAAT& plt = inv.plt[m - 1];
    // A group without rows still gets past this test when its diameter is above 1; the row loop
    // then runs zero times, and the n > 0 tests below keep the chains and the label away.
    if (!((btp.NRij > 0 && btp.NBtRij > 0) || btp.db > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    const int32_t T = inv.alg.VerbType;
    const bool anker = T == 1;
    // Height of the plate's lower edge in the axes of the view, from which the row positions v are
    // measured. With Exc 20, h 300 and no shift it is 20 - 150 = -130, so a row at v = 50 stands
    // at -80.
    const float y0 = plt.Exc - plt.h / 2 + Vrb_BepKopplaatVerschuiving(a.vrb, m);
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 5);
    const int32_t n = Rijen(btp), per = std::clamp<int32_t>(btp.NBtRij, 0, 8);
    for (int32_t j = 0; j < n; ++j)
        for (int32_t i = 0; i < per; ++i)
            Vrb_TekenBout(dc, la, a.dxf, a.alg, BoutX(btp, i), y0 + btp.v[j], &btg, anker ? 1 : 0, m, j, a.P, T, 0);
    // With w[0] set the pass ends after the bolts; chains and label belong to the other passes.
    if (a.P->w[0].i) return;
    float tw = 0, th = 0;
    Vrb_Th(dc, &tw, &th);
    const float hoek = inv.alg.Hoek;
    // Quarter of the circle the view angle falls in, each centred on a multiple of 90 degrees: 0
    // gives 0, 90 gives 1, 180 gives 2 and -90 gives (675 mod 360) / 90 = 3.5, so 3. The 720 is
    // added because fmod keeps the sign of its argument, and a negative angle would otherwise give
    // a negative quarter.
    const int32_t q = static_cast<int32_t>(std::fmod(hoek + 45.0f + 720.0f, 360.0f) / 90.0f) % 4;
    // Half the width the chains must stay clear of: the wider of plate and foundation block for
    // types 1 and 3, else the wider of plate and member 0. D, the distance of a chain, follows
    // from it: member 300 and plate 200 give W = 150 and D = 0.35 * 150 = 52.5.
    const float W = T == 1 || T == 3 ? std::max(plt.b, inv.prg.PoerBreedte) / 2 : std::max(ProfAfm_B(a.vrb, 0), plt.b) / 2;
    const float D = (T == 1 || T == 3 ? 0.45f : 0.35f) * W;
    float X, Y, A, J;
    const bool doorg = inv.alg.DoorgaandProfiel == 1 || inv.alg.DoorgaandProfiel == 2;
    // X, Y and A place and turn the axes of the row chain, and J puts its texts at J * D / 2 from
    // the line, the sign choosing the side. A view turned a quarter on a through member has its
    // chain beside the plate; both branches mirror the chain for the opposite quarter, so that the
    // numbers stay on a readable side.
    if (doorg && (q == 1 || q == 3)) {
        X = 2 * D + W, Y = y0, A = 90, J = 1;
        if (q == 1) A = 270, Y = -y0, J = -2;
    } else {
        X = plt.h / 2 - plt.Exc, Y = W + D, A = 180, J = T == 1 ? -1.0f : -3.0f;
        if (q == 1 || q == 2) A = 0, X = -X, J = 2;
    }
    // The row and cross chains appear when the pass asks for dimensions in general, when the
    // dimensions of part 4 of this side are shown, or when the part selected in w[4] and w[5]
    // belongs to this group.
    const bool maten = a.P->w[2].i || Vrb_ToonOnderdeelMaten(a.P, 4, m) || (a.P->w[4].i == 4 && a.P->w[5].i == 75) ||
                       a.P->w[4].i == 18;
    if (maten && n > 0) {
        // The layer name sits in a field of 32 characters that may be filled without a closing
        // zero; strnlen bounds the copy before c_str supplies the terminator.
        if (Vrb_Dxf(dc)) krg_SetDxfLayer(dc, std::string(a.dxf->LijnLaag[6], strnlen(a.dxf->LijnLaag[6], 32)).c_str());
        CVrbGdiSelectie g(dc, VRB_EL_MAATV, VRB_EL_PROP_INFO, -1);
        // The row chain along the plate.
        {
            // The turned axes belong to this inner block. The cross chain sets up its own from la
            // afterwards, so the two must not be alive together.
            CVrbAssVerplaatsing as(dc, la, X, Y, A);
            char t[32];
            float vorige = 0;
            // A value meeting the plate edge or a bolt steps away from the chain in half text heights,
            // then along it.
            const VrbZoekStap rijZoek{0.0f, (J < 0 ? -0.5f : 0.5f) * th, 4, false, 0.5f * th, 0.0f, 2};
            // There is no krg_MoveTo in this chain: each krg_LineTo counts on the mark before it
            // to leave the pen at that point. A mark therefore has to follow the text of its
            // segment, as the text may move the pen.
            Vrb_MaatPunt(dc, a.dxf, 0, 0);
            for (int32_t j = 0; j < n; ++j) {
                krg_LineTo(dc, btp.v[j], 0);
                // Rows are stored from the plate edge, while the chain shows differences. Rows at
                // 50 and 150 in a plate of 200 read 50, 100 and, from the closing segment after
                // the loop, 50.
                HeelTekst(t, sizeof t, btp.v[j] - vorige);
                Vrb_LeesbareTekst(dc, la->hoek + A, (vorige + btp.v[j]) / 2, J * D / 2, j == 0 ? 2 : 1, t, -1, rijZoek);
                Vrb_MaatPunt(dc, a.dxf, btp.v[j], 0);
                vorige = btp.v[j];
            }
            // Closes the chain from the last row to the far plate edge, so that the labels add up
            // to the plate height.
            krg_LineTo(dc, plt.h, 0);
            HeelTekst(t, sizeof t, plt.h - vorige);
            Vrb_LeesbareTekst(dc, la->hoek + A, (vorige + plt.h) / 2, J * D / 2, 0, t, -1, rijZoek);
            Vrb_MaatPunt(dc, a.dxf, plt.h, 0);
        }
        // The cross chain across the plate.
        float Xc, Yc, Ac;
        if (doorg && (q == 1 || q == 3)) {
            Xc = 0;
            // Takes whichever reaches further, the plate or the beam with one extra flange
            // thickness, and adds D, so that the cross chain also clears a beam deeper than its
            // plate.
            Yc = std::max(plt.h / 2 + plt.Exc + D, ProfAfm_H(a.vrb, m) / 2 + inv.pa[m].Exc + ProfAfm_tf(a.vrb, m) + D);
            Ac = 0;
            if (q == 1 || q == 2) Yc = -Yc;
        } else {
            Xc = -(plt.Exc + plt.h / 2 + D), Yc = 0, Ac = 90;
            if (q == 1 || q == 2) Xc = -Xc;
        }
        CVrbAssVerplaatsing as(dc, la, Xc, Yc, Ac);
        // Chain points across the plate are its two edges and the two bolt lines, symmetric about
        // the middle. Width 200 and Hoh 120 give -100, -60, 60 and 100, which read 40, 120 and 40.
        // Segment 2 is the bolt spacing, and it alone gets its own place and the selection colour.
        const float p[4] = {-plt.b / 2, -btp.Hoh / 2, btp.Hoh / 2, plt.b / 2};
        char t[32];
        Vrb_MaatPunt(dc, a.dxf, p[0], 0);
        for (int i = 1; i < 4; ++i) {
            krg_LineTo(dc, p[i], 0);
            Vrb_MaatPunt(dc, a.dxf, p[i], 0);
            HeelTekst(t, sizeof t, p[i] - p[i - 1]);
            if (i == 2) {
                const bool gekozen = a.P->w[5].i == 35 || a.P->w[5].i == 74;
                // The bolt spacing stands inside the chain, between it and the plate: outside it ran over the
                // member's view letter beyond the chain.
                // Hung from a third of a text height below the chain: standing on -D/2 it reached the line.
                // Moved along the chain off a line through the plate's middle, its middle staying between the
                // bolts, then further from the chain.
                const int32_t n = th > 0.0f ? std::clamp(static_cast<int32_t>(btp.Hoh / th), 0, 6) : 0;
                Vrb_LeesbareTekst(dc, la->hoek + Ac, 0, -0.3f * th, 7, t, gekozen ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ,
                                  VrbZoekStap{0.5f * th, 0.0f, n, true, 0.0f, -0.5f * th, 3});
            } else {
                // Stepped towards the chain and past it while it meets the drawing or leaves the view.
                Vrb_LeesbareTekst(dc, la->hoek + Ac, (p[i] + p[i - 1]) / 2, D / 2, 1, t, -1,
                                  VrbZoekStap{0.0f, -D / 4, 6, false});
            }
        }
    }
    // 4. the designation label
    if (a.P->w[3].i && n > 0) {
        char naam[64], extra[64] = {};
        // Diameter without decimals and quality with one: 20 and 8.8 give "M20 8.8".
        std::snprintf(naam, sizeof naam, "M%.0f %.1f", static_cast<double>(btp.db), static_cast<double>(btp.BoutKwal));
        if (anker) {
            if (btp.TypeAnker == 1) {
                // A type 1 anchor has a bend: its length lb comes from the bond-length calculation
                // over the straight part, the second leg, the radius and th. The total adds what
                // lies above the concrete: nut 16, lb 500, plate 20 and grout 30 make 566.
                const double lb = EN2_P11_8_4_1_lb(KRVRB_BepAnkerType(1), 1, btp.Lengte, btp.Lengte_2, btp.Buigstraal,
                                                   btp.th);
                const double tot = btg.TMoer + lb + plt.t + inv.prg.VoegDikte;
                std::snprintf(extra, sizeof extra, "Lb1=%s r=%s Lb2=%s Lb,tot=%s", Vrb_MaatTekst(btp.Lengte).c_str(),
                              Vrb_MaatTekst(btp.Buigstraal).c_str(), Vrb_MaatTekst(btp.Lengte_2).c_str(),
                              Vrb_MaatTekst(tot).c_str());
            } else {
                // An anchor with an anchor plate has no bond length: the calculation leaves its stored total
                // at 0, and the total is then the straight length with nut, plate and grout, as for a bar.
                double tot = btp.Lbtot;
                // Written as a negated comparison so that a total that is not a number takes this
                // path too. Nut 16, length 400, plate 20 and grout 30 give 466.
                if (!(tot > 0.0)) tot = static_cast<double>(btg.TMoer) + btp.Lengte + plt.t + inv.prg.VoegDikte;
                std::snprintf(extra, sizeof extra, "Lb1=%s Lb,tot=%s", Vrb_MaatTekst(btp.Lengte).c_str(),
                              Vrb_MaatTekst(tot).c_str());
            }
        }
        char letter[4] = {};
        // Hands over name, extra text and bolt count and receives the letter that stands for this
        // group; the drawing itself then needs no more than that letter, and on the screen it is
        // left out.
        Vrb_BoutLabel(naam, extra, T, anker ? 30 : 20, m + 1, letter, btp.NBtRij * btp.NRij);
        if (!Vrb_Scherm(dc) && n > 0) {
            // The letter stands beside the lowest bolt of the group in the view's own axes: at the chain's
            // turned axes it landed away from the plate, in a base plate's plan or above the drawing.
            const float bx = BoutX(btp, per > 1 ? 1 : 0) + 0.6f * (btg.DKopOm > 0.0f ? btg.DKopOm : 2 * btp.db);
            Vrb_VrijeTekstLok(dc, la, bx, y0 + btp.v[0], 0, 0, letter, 0, th, 4);
        }
        Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 4);
    }
}

// Handles method 5, web angles, with two bolt groups, and method 7, fin plate, with one. Group 0
// is seen end-on and group 1, through the beam web, from the side by way of Vrb_TekenBoutLangs.
// The KRVRB_ height functions take m + 1, the ProfAfm_ functions m and the bolt arrays m - 1;
// mixing these up reads another member.
void Vrb_TekenLijfBoutenInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    CKrgPagina* dc = a.dc;
    float cw = 0, ch = 0;
    Vrb_Ch(dc, &cw, &ch);
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 5);
    const int32_t meth = inv.pa[m].Methode;
    if (meth != 5 && meth != 7) {
        Vrb_Waarschuwing("Unknown connection method");
        return;
    }
    const STR_HOEKSTAAL& hk = inv.hk_lf[m - 1];
    const int32_t T = inv.alg.VerbType;
    // Lives outside the loop because group 1 compares its letter with the one group 0 left here.
    // For a fin plate group 0 is skipped, so this stays empty and the letter of group 1 is
    // printed.
    char lijfLetter[4] = {};
    for (int32_t plek = meth == 5 ? 0 : 1; plek <= 1; ++plek) {
        const STR_BOUTEN_PLAAT& btp = inv.btp[plek][m - 1];
        const STR_BOUT_GEGEVENS& btg = inv.btg[plek][m - 1];
        const int32_t n = Rijen(btp);
        // An empty group is passed over without ending the loop, so the other group is still
        // drawn.
        if (n < 1 || btp.NBtRij < 1 || btp.db < 1.0f) continue;
        if (plek == 1) {
            // Distance from the beam reference line to the plate edge that the rows are measured
            // from; subtracting v[i] gives the place of a row along the turned axis.
            const float afstand = meth == 5 ? hk.L / 2 - hk.Exc : inv.plt[m - 1].h / 2 - inv.plt[m - 1].Exc;
            const float t = meth == 5 ? hk.pg.tw : inv.plt[m - 1].t;
            const int32_t k = meth == 5 ? 2 : 1;
            // Full bolt length from head top to nut end. Angles stand on both sides of the web, so
            // their thickness counts twice (k = 2), that of a fin plate once. Nut 16, angle 10,
            // web 8 and head 13 give 16 + 10 + 8 + 10 + 13 = 57. The head top then lies at 4 + 13
            // + 10 = 27 and the nut ends at 27 - 57 = -30, which is 4 + 10 + 16 on the far side.
            const float L = btg.TMoer + t + inv.pg[m].tw + (k - 1) * t + btg.TKop;
            STR_LOKASS d = *la;
            // The side-view drawer runs a bolt down its local y axis; a quarter turn lays it
            // across the web. The turn is made on a copy, as la is still needed unturned for the
            // label.
            Vrb_VerschuifLokAss(&d, 0, 0, -90);
            for (int32_t i = 0; i < n; ++i)
                Vrb_TekenBoutLangs(a, &d, afstand - btp.v[i], 0.5f * inv.pg[m].tw + btg.TKop + (k - 1) * t, btg.TKop,
                                   L, 0, 0, 0, 0, &btp, &btg, m, i, 1, 1);
        } else {
            const float b0 = KRVRB_BepOnderkantPlaat(a.vrb, m + 1);
            for (int32_t k = 0; k < n; ++k)
                for (int32_t r = 0; r < std::max<int32_t>(btp.NBtRij, 1); ++r)
                    for (int c = -1; c <= 1; c += 2)
                        Vrb_TekenBout(dc, la, a.dxf, a.alg, c * btp.AfstandTotHoek, b0 + btp.v[k], &btg, 0, m, k, a.P,
                                      T, 0);
            const bool maten = a.P->w[2].i || (Vrb_ToonOnderdeelMaten(a.P, 4, m) && a.P->w[9].i == 0);
            if (maten && !a.P->w[0].i) {
                if (Vrb_Dxf(dc))
                    krg_SetDxfLayer(dc, std::string(a.dxf->LijnLaag[6], strnlen(a.dxf->LijnLaag[6], 32)).c_str());
                CVrbGdiSelectie g(dc, VRB_EL_MAATV, a.P->w[9].i != 0 ? VRB_EL_PROP_INFO : VRB_EL_PROP_WYZ, -1);
                const float been = hk.KeuzeKorteBeenKops == 1 ? hk.pg.h : hk.pg.b;
                // Clears the wider of the angle leg and half the beam by 1.875 character heights:
                // leg 90, beam 150 and height 20 give 37.5 + 90 = 127.5.
                const float xr = 1.875f * ch + std::max(been, ProfAfm_B(a.vrb, m) / 2);
                const int32_t q = static_cast<int32_t>(std::fmod(inv.alg.Hoek + 45.0f + 720.0f, 360.0f) / 90.0f) % 4;
                const float zij = (q == 2 || q == 3 ? 1.0f : -1.0f) * 2 * 1.25f * ch / 2;
                char t[32];
                {
                    CVrbAssVerplaatsing as(dc, la, xr, b0, 90);
                    float vorige = 0;
                    Vrb_MaatPunt(dc, a.dxf, 0, 0);
                    const float hv = KRVRB_BepHoogteVerbindingsmiddel(a.vrb, m + 1);
                    // Runs one step past the last row: at k == n the value is the height of the
                    // connector and btp.v is not read. Three rows thus give four segments, the
                    // last one up to the top edge.
                    for (int32_t k = 0; k <= n; ++k) {
                        const float v = k < n ? btp.v[k] : hv;
                        krg_LineTo(dc, v, 0);
                        HeelTekst(t, sizeof t, v - vorige);
                        // Moved along the chain, then off it, while it meets the drawing.
                        Vrb_VrijeTekst(dc, (v + vorige) / 2, zij, inv.alg.Hoek - la->hoek - 90, Vrb_KrgUitlijning(4), t,
                                       VrbZoekStap{0.25f * ch, 0.0f, 4, true, 0.0f, zij / 2, 2});
                        Vrb_MaatPunt(dc, a.dxf, v, 0);
                        vorige = v;
                    }
                }
                const float H = ProfAfm_H(a.vrb, m), tw = inv.pg[m].tw;
                // Keeps the horizontal chains five flange thicknesses below the underside of the
                // beam: Exc 0, H 300 and flange 10 give -150 - 50 = -200.
                const float yb = inv.pa[m].Exc - H / 2 - 5 * ProfAfm_tf(a.vrb, m);
                CVrbAssVerplaatsing as(dc, la, 0, yb, 0);
                for (int c = -1; c <= 1; c += 2) {
                    const float x1 = c * tw / 2, x2 = c * (tw / 2 + btp.AfstandTotHoek);
                    Vrb_MaatPunt(dc, a.dxf, x1, 0);
                    krg_LineTo(dc, x2, 0);
                    Vrb_MaatPunt(dc, a.dxf, x2, 0);
                    HeelTekst(t, sizeof t, btp.AfstandTotHoek);
                    krg_TextOut(dc, x1 + 0.75f * (x2 - x1), 0.3f * ch, 0, Vrb_KrgUitlijning(1), t, -1);
                }
                const float tot = 2 * btp.AfstandTotHoek + tw;
                Vrb_MaatPunt(dc, a.dxf, -tot / 2, -1.25f * ch);
                krg_LineTo(dc, tot / 2, -1.25f * ch);
                Vrb_MaatPunt(dc, a.dxf, tot / 2, -1.25f * ch);
                HeelTekst(t, sizeof t, tot);
                // Below its own line: above it the text reached the chain of the two edge distances.
                Vrb_VrijeTekst(dc, 0, -1.25f * ch - 0.3f * ch, 0, Vrb_KrgUitlijning(7), t, VrbZoekStap{0.5f * ch, 0.0f, 4, true});
            }
        }
        if (a.P->w[3].i) {
            const int32_t item = plek == 0 ? 9 : meth == 5 ? 8 : 7;
            // The format from the text library is filled with two doubles, diameter first and
            // quality second; a format for these items has to take them in that order.
            KrgArg arg[2] = {{KrgArg::Dbl}, {KrgArg::Dbl}};
            arg[0].d = btp.db;
            arg[1].d = btp.BoutKwal;
            std::string vorm = GetResTekst(a.tekstBib ? a.tekstBib : KRLIB_GetTxtLib(), 45140, item);
            if (vorm.empty()) vorm = "M%.0f %.1f";  // the text library lacks this bolt format: the end-plate form
            const std::string naam = Vrb_Formatteer(vorm.c_str(), arg, 2);
            char letter[4] = {};
            // Group 0 occurs on both sides of the web, so its count is doubled: three rows of one
            // bolt count as 6.
            const int32_t aantal = (plek == 0 ? 2 : 1) * btp.NRij * btp.NBtRij;
            Vrb_BoutLabel(naam.c_str(), "", T, 20, m + 1, letter, aantal);
            // One letter per group beside its lowest bolt, and once when both groups share it: written
            // below the section both stood on one another by the column flange.
            if (!Vrb_Scherm(dc) && plek == 0) {
                // Kept for group 1, whose letter is left out when it equals this one.
                std::snprintf(lijfLetter, sizeof lijfLetter, "%s", letter);
                const float kop = btg.DKopOm > 0.0f ? btg.DKopOm : 2 * btp.db;
                const float x = (m == 1 ? -1.0f : 1.0f) * (btp.AfstandTotHoek + 0.6f * kop);
                Vrb_VrijeTekstLok(dc, la, x, KRVRB_BepOnderkantPlaat(a.vrb, m + 1) + btp.v[0], 0, m == 1 ? 2 : 0,
                                  letter, 0, 1.25f * ch, 4);
            } else if (!Vrb_Scherm(dc) && std::strcmp(letter, lijfLetter) != 0) {
                const float x = (m == 1 ? -1.0f : 1.0f) * 0.55f * std::max(ProfAfm_B(a.vrb, 0), ProfAfm_B(a.vrb, m));
                // Page kinds 2 and 7 need one more text line of room under the beam and DXF output
                // two. With character height 20 the letter stands 4 * 25 = 100 below the profile,
                // and 150 in DXF.
                const int32_t extraRegels = dc->soort == 2 || dc->soort == 7 ? 1 : Vrb_Dxf(dc) ? 2 : 0;
                const float y = KRVRB_BepOnderkantProfiel(a.vrb, m + 1) - (4 + extraRegels) * 1.25f * ch;
                Vrb_VrijeTekstLok(dc, la, x, y, 0, m == 1 ? 0 : 2, letter, 0, 1.25f * ch, 4);
            }
        }
    }
}

// Draws the welds as lines half a throat outside the steel, by section type: a ring, a box or an
// I-shape. For the I-shape, method 2 has its own route, which works from the full beam section and
// not from the plate.
void Vrb_TekenKopplaatLassenInAanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    if (m < 1 || m > 2) return;
    CKrgPagina* dc = a.dc;
    const STR_KOP_PLAAT& plt = inv.plt[m - 1];
    const float Hb = Vrb_Hb(a.vrb, m), shift = Vrb_BepKopplaatVerschuiving(a.vrb, m);
    // boven is how far the plate stands out above the beam and onder how far below; a negative
    // value means the beam passes the plate there. Plate 340 on beam 300, plate Exc 30 and beam
    // Exc 0, gives 30 + 20 = 50 above and 340 - 300 - 50 = -10 below.
    const float boven = plt.Exc - inv.pa[m].Exc + (plt.h - Hb) / 2, onder = plt.h - Hb - boven;
    const float U = std::min(inv.pg[m].b, plt.b), af = plt.las_f.a, aw = plt.las_w.a;
    const int32_t meth = inv.pa[m].Methode;
    const float tf = inv.pg[m].tf, tw = inv.pg[m].tw, r = inv.pg[m].r;
    // The flange welds carry code 88 for method 2 and 32 otherwise, the web welds one higher. The
    // switch of style further on has to come before the web lines, or they would be drawn in the
    // style of the flange weld.
    CVrbGdiSelectie g(dc, a.P, meth == 2 ? 88 : 32, 94);
    // Top and bottom of the beam in the view: the plate top less its projection, then one beam
    // height down.
    const float yt = plt.h / 2 + plt.Exc + shift - boven, yb = yt - Hb;
    const int32_t type = Vrb_ProfielType(a.vrb, m);
    if (type == 11) {
        float X = 0, Y = 0;
        Vrb_LokNaarGlob(la, inv.pa[m].Exc, 0, &X, &Y);
        krg_ArcCen(dc, X, Y, Hb / 2 + af, 0, 360);
        return;
    }
    if (type == 12) {
        const float B = ProfAfm_B(a.vrb, m), ro = inv.pg[m].r2;
        // Flange welds of a box run between the rounded corners, or over the plate width when that
        // is less. B 200 and ro 10 give a line from -90 with length 180; a plate of 150 makes it
        // -75 and 150.
        const float x0 = std::max(-B / 2 + ro, -plt.b / 2), lw = std::min(plt.b, B - 2 * ro);
        if (boven > 0) Vrb_LijnLokaal(dc, la, x0, yt + af / 2, x0 + lw, yt + af / 2);
        if (onder > 0) Vrb_LijnLokaal(dc, la, x0, yb - af / 2, x0 + lw, yb - af / 2);
        // A side weld needs plate beside the box to land on, so it is drawn when the plate is at
        // least as wide as the section.
        if (plt.b >= B) {
            g.WisselStijl(a.P, 33, 94);
            // The line starts below the corner rounding, or at the top edge of the plate when the
            // beam sticks out above it by more than that.
            const float y1 = yt - std::max(ro, -boven), lh = Hb - std::max(2 * ro, -boven - onder);
            for (int c = -1; c <= 1; c += 2) Vrb_LijnLokaal(dc, la, c * (B / 2 + aw / 2), y1, c * (B / 2 + aw / 2), y1 - lh);
        }
        return;
    }
    // An outer flange weld needs plate beyond the flange, hence the tests on boven and onder; the
    // inner welds are drawn without such a test. These stop at the root radius on both sides of
    // the web: width 150, web 7 and r 15 give 71.5 - 15 = 56.5 each.
    auto flenzen = [&](float breedte) {
        if (boven > 0) Vrb_LijnLokaal(dc, la, -breedte / 2, yt + af / 2, breedte / 2, yt + af / 2);
        if (onder > 0) Vrb_LijnLokaal(dc, la, -breedte / 2, yb - af / 2, breedte / 2, yb - af / 2);
        const float l = (breedte - tw) / 2 - r;
        for (int c = -1; c <= 1; c += 2) {
            Vrb_LijnLokaal(dc, la, c * breedte / 2, yt - tf - af / 2, c * (breedte / 2 - l), yt - tf - af / 2);
            Vrb_LijnLokaal(dc, la, c * breedte / 2, yb + tf + af / 2, c * (breedte / 2 - l), yb + tf + af / 2);
        }
    };
    if (meth != 2) {
        // For this route the flange welds appear with part codes 3 and 17, whereas the web welds
        // and their label are drawn for any code.
        const int32_t code = Vrb_KopplaatOnderdeelCode(a.vrb, m);
        if (code == 3 || code == 17) flenzen(U);
        g.WisselStijl(a.P, 33, 94);
        const float y1 = yt - std::max(tf + r, -boven), lh = Hb - std::max(2 * (tf + r), -boven - onder);
        for (int c = -1; c <= 1; c += 2) Vrb_LijnLokaal(dc, la, c * (tw / 2 + aw / 2), y1, c * (tw / 2 + aw / 2), y1 - lh);
        Vrb_NaamWaardeTekstLokaal(dc, la, tw / 2 + aw / 2, y1 - lh / 2, -1, -1, 0, 0, "aw", &plt.las_w, a.P, 33);
        return;
    }
    // In method 2 the welds themselves, and not just their labels, depend on the dimensions of
    // part 2 being shown.
    if (!Vrb_ToonOnderdeelMaten(a.P, 2, m)) return;
    const float B = ProfAfm_B(a.vrb, m), e = inv.pa[m].Exc;
    for (int c = -1; c <= 1; c += 2) Vrb_LijnLokaal(dc, la, -B / 2, c * (Hb / 2 + af / 2) + e, B / 2, c * (Hb / 2 + af / 2) + e);
    Vrb_NaamWaardeTekstLokaal(dc, la, B / 2, Hb / 2 + af / 2 + e, 1, -1, 0, 0, "af", &plt.las_f, a.P, 88);
    const float l = (B - tw) / 2 - r, ytt = Hb / 2 + e, ybb = -Hb / 2 + e;
    for (int c = -1; c <= 1; c += 2) {
        Vrb_LijnLokaal(dc, la, c * B / 2, ytt - tf - af / 2, c * (B / 2 - l), ytt - tf - af / 2);
        Vrb_LijnLokaal(dc, la, c * B / 2, ybb + tf + af / 2, c * (B / 2 - l), ybb + tf + af / 2);
    }
    g.WisselStijl(a.P, 89, 94);
    // The web weld fills the straight web between the two root radii: beam 300, flange 10 and r 15
    // give 300 - 50 = 250.
    const float lh = Hb - 2 * (tf + r);
    for (int c = -1; c <= 1; c += 2)
        Vrb_LijnLokaal(dc, la, c * (tw / 2 + aw / 2), ytt - tf - r, c * (tw / 2 + aw / 2), ytt - tf - r - lh);
    Vrb_NaamWaardeTekstLokaal(dc, la, tw / 2 + aw / 2, e, 1, 1, 0, 0, "aw", &plt.las_w, a.P, 89);
}

// Draws one bolt or anchor along the negative local y axis, with y at the top of the head and y -
// L at the end of the nut; uitsteek and, for anchors, voeg lengthen the shank below that. Sizes
// missing from the bolt data are replaced by proportions of the diameter.
void Vrb_TekenBoutLangs(const VrbTekenArgs& a, const STR_LOKASS* la, float x, float y, float kop, float L,
                        float uitsteek, float voeg, int32_t anker, int32_t haak, const STR_BOUTEN_PLAAT* btp,
                        const STR_BOUT_GEGEVENS* btg, int32_t zijde, int32_t rij, int32_t zichtbaar, int32_t plek) {
    // Leaves when data is missing; the negated comparison also stops a diameter that is not a
    // number.
    if (!btp || !btg || !(btg->DBNom > 1.0f)) return;
    CKrgPagina* dc = a.dc;
    const int32_t T = a.vrb->inv.alg.VerbType;
    int32_t r[7];
    if (anker) Vrb_ZetRegioGegevens(r, 30, zijde + 1, 0, rij + 2, 18, 75, 0);
    else Vrb_ZetRegioGegevens(r, 20, zijde + 1, 0, rij + 2, 4, KRVRB_GetVerbGroep(T) == 3 ? 34 : 36, plek);
    // Fallbacks for incomplete bolt data: the caller's kop for the head height, 1.8 diameters for
    // the head width (20 gives 36) and the head width for the nut.
    const float d = btg->DBNom, tk = btg->TKop > 0 ? btg->TKop : kop, tm = btg->TMoer;
    const float kopOm = btg->DKopOm > 0 ? btg->DKopOm : 1.8f * d, moerOm = btg->DMoerOm > 0 ? btg->DMoerOm : kopOm;
    // Underside of head, top of nut and end of nut. With y 0, L 57, head 13 and nut 16 these are
    // -13, -41 and -57, which leaves 28 of clamped thickness between head and nut.
    const float yKop = y - tk, yMoer = y - L + tm, yEind = y - L;
    const bool haken = anker && btp->TypeAnker == 1, plaat = anker && btp->TypeAnker == 4;
    const float rb = btp->Buigstraal;
    // The straight tail of a hooked anchor stops one bend radius early, because the bend takes up
    // that last piece of depth: 400 + 30 - 60 = 370 straight, and the arc reaches 430. A negative
    // tail is cut to zero on the next line.
    const float staart = anker ? uitsteek + voeg - (haken ? rb : 0.0f) : uitsteek;
    const float yOnder = yEind - std::max(staart, 0.0f);
    const float sh = a.vrb->inv.alg.Hoek;
    (void)sh;
    const int32_t code = Vrb_GekozenOnderdeelCode(a.P, anker ? 18 : 4, T == 3 ? 4 : zijde);
    // Loose lines belong to the pass with w[0] and w[1] both zero. The polygons go out in every
    // pass with their region data, so a bolt stays selectable where its lines are not drawn.
    const bool lijnenPass = !a.P->w[0].i && !a.P->w[1].i;
    if (a.alg && a.alg->BoutTekenMode == 1) {
        // In mode 1 the bolt is a single line without area, so a strip around it serves as its
        // region. Dividing by the figure scale keeps the strip equally wide in the figure: scale
        // 0.1 gives 100 to each side.
        const float sch = dc->figSchaal > 0 ? dc->figSchaal : 1.0f, hb = 10.0f / sch;
        if (lijnenPass) {
            Vrb_SelectPen(dc, zichtbaar ? VRB_EL_PROF : VRB_EL_HIDDEN, 0);
            Vrb_LijnLokaal(dc, la, x, y, x, yOnder);
            if (haken) {
                const float h = static_cast<float>(haak >= 0 ? 1 : -1);
                Vrb_LijnLokaal(dc, la, x + h * rb, yOnder - rb, x + h * (rb + btp->Lengte_2), yOnder - rb);
                // The arc has its centre beside the tail at height yOnder. To the right it runs
                // from 180 to 270 degrees, from the tail to the hook; to the left from -90 to 0,
                // from the hook back to the tail.
                const float b0 = h > 0 ? 180.0f : -90.0f;
                Vrb_BoogLokaal(dc, la, x + h * rb, yOnder, rb, b0, b0 + 90.0f);
            }
            if (plaat) Vrb_LijnLokaal(dc, la, x - btp->dh / 2, yOnder, x + btp->dh / 2, yOnder);
            Vrb_SelectPen(dc, VRB_EL_PROF, 0);
        }
        CVrbPunt p[5];
        int32_t n = 0;
        Vrb_RechthoekPunten(x - hb, yOnder, 2 * hb, y - yOnder, p, &n);
        Vrb_PolygoonRegio(dc, la, a.alg, r, p, n, a.P, code);
        return;
    }
    const int32_t hlr = Hlr(a);
    auto rh = [&](float x0, float y1, float b, float h) {
        CVrbPunt p[5];
        int32_t n = 0;
        Vrb_RechthoekPunten(x0, y1, b, h, p, &n);
        Vrb_TekenPolygoon(dc, la, p, n, r, hlr, a.P, code);
    };
    if (!zichtbaar) Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
    // Head with its middle face.
    rh(x - kopOm / 2, yKop, kopOm, tk);
    if (lijnenPass) {
        // A hexagon seen across its corners shows a middle face half as wide as the whole, so the
        // edges lie a quarter of the width from the axis: 36 wide gives 9 to each side. The nut is
        // treated alike.
        Vrb_LijnLokaal(dc, la, x - kopOm / 4, yKop, x - kopOm / 4, y);
        Vrb_LijnLokaal(dc, la, x + kopOm / 4, yKop, x + kopOm / 4, y);
    }
    const int32_t soort = btp->BoutSoort;
    const float klem = L - tk - tm;
    // An anchor takes this route whatever its BoutSoort, as the tail, hook and plate are drawn
    // here and not in the other branches.
    if (soort == 1 || soort == 3 || soort == 2 || soort == 4 || soort == 5 || anker) {
        rh(x - d / 2, yMoer, d, klem);
        rh(x - moerOm / 2, yEind, moerOm, tm);
        if (lijnenPass) {
            Vrb_LijnLokaal(dc, la, x - moerOm / 4, yEind, x - moerOm / 4, yMoer);
            Vrb_LijnLokaal(dc, la, x + moerOm / 4, yEind, x + moerOm / 4, yMoer);
        }
        if (staart > 0) rh(x - d / 2, yOnder, d, yEind - yOnder);
        if (haken) {
            const float h = static_cast<float>(haak >= 0 ? 1 : -1);
            // The rectangle needs its left corner, so for a hook to the left the start moves back
            // by the full leg length. Its height is centred on yOnder - rb, where the arcs end.
            rh(h > 0 ? x + rb : x - rb - btp->Lengte_2, yOnder - rb - d / 2, btp->Lengte_2, d);
            if (lijnenPass) {
                const float b0 = h > 0 ? 180.0f : -90.0f;
                // Inner and outer edge of the bend, half a diameter on either side of the centre
                // line: radius 60 and bar 20 give 50 and 70.
                Vrb_BoogLokaal(dc, la, x + h * rb, yOnder, rb - d / 2, b0, b0 + 90.0f);
                Vrb_BoogLokaal(dc, la, x + h * rb, yOnder, rb + d / 2, b0, b0 + 90.0f);
            }
        }
        if (plaat) rh(x - btp->dh / 2, yOnder - btp->th, btp->dh, btp->th);
    } else if (soort == 6) {
        // Flow-drill bolt: the shank runs on through the formed bush, which tapers.
        if (!zichtbaar) Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
        rh(x - d / 2, y - tk - 1.85f * klem, d, 1.85f * klem);
        // The bush starts at the back of the clamped parts and narrows from 1.6 to 1.4 diameters
        // over 0.7 of the clamped thickness. Thickness 20 and bolt 16 give a bush 14 deep, from
        // 25.6 to 22.4 wide, and a shank 37 long that passes through it.
        const float y1 = y - tk - klem, y2 = y1 - 0.7f * klem;
        const CVrbPunt p[5] = {{x - 0.8f * d, y1}, {x + 0.8f * d, y1}, {x + 0.7f * d, y2}, {x - 0.7f * d, y2}, {x - 0.8f * d, y1}};
        Vrb_TekenPolygoon(dc, la, p, 5, r, hlr, a.P, code);
    } else if (soort == 7) {
        // Blind bolt: the sleeve spreads behind the plate.
        const float y1 = yKop, y2 = y1 - klem, y3 = y2 - tm, g = btg->DGNom > 0 ? btg->DGNom : d + 2, k = 0.75f * kopOm,
                    f = g / 3;
        // One closed outline, the first point repeated at the end: down the left outside, out to
        // the spread foot, back up the inside, across under the head and mirrored down the right.
        const CVrbPunt p[13] = {{x - g / 2, y1},     {x - g / 2, y2},     {x - k, y3},         {x - k + f, y3},
                                {x - g / 2 + f, y2}, {x - g / 2 + f, y1 - f}, {x + g / 2 - f, y1 - f}, {x + g / 2 - f, y2},
                                {x + k - f, y3},     {x + k, y3},         {x + g / 2, y2},     {x + g / 2, y1},
                                {x - g / 2, y1}};
        Vrb_TekenPolygoon(dc, la, p, 13, r, hlr, a.P, code);
        const float xs = x - d / 2;
        // Finds where the side of the shank meets the sloping inside of the spread leg, by
        // interpolation between its foot at y3 and its top at y2. With d 16, g 18 and k 21.6 the
        // inside goes from -15.6 to -3, so xs = -8 gives 7.6 / 12.6 = 0.60 of the height. The bolt
        // end hangs from that point.
        const float t = (xs - (x - k + f)) / ((x - g / 2 + f) - (x - k + f));
        const float ys = y3 + t * (y2 - y3);
        rh(xs, ys - d, d, d);
    } else {
        Vrb_Waarschuwing("Unknown bolt type");
    }
    // Puts the normal pen back, so that what the caller draws next does not inherit the
    // hidden-line style of an invisible bolt.
    Vrb_SelectPen(dc, VRB_EL_PROF, 0);
}

void Vrb_TekenLasDriehoek(CKrgPagina* dc, const STR_LOKASS* la, float x1, float x2, float y, float offset, float a,
                          float f, float g, float sx, float sy, float se) {
    // The weld size a is the throat; an equal-legged fillet has legs of a times the root of two,
    // so 5 gives 7.07.
    const float w = a * std::sqrt(2.0f);
    STR_LOKASS k = *la;
    // The offset between the two parts decides the shape: at a or more a single triangle at x1, at
    // -a or less one at x2, and in between a symmetric triangle at x1 with a leg to both sides. sx
    // and sy mirror the result; se flips the upright leg in the two single cases.
    if (offset >= a) {
        Vrb_VerschuifLokAss(&k, x1, y, 0);
        // Leans the upright leg along a slope of g over f; with f practically zero it stays
        // perpendicular and no division takes place.
        const float q = std::fabs(f) > 1e-6f ? w / f * g : 0.0f;
        Vrb_LijnLokaal(dc, &k, 0, 0, sx * -q, se * w * sy);
        Vrb_LijnLokaal(dc, &k, sx * -q, se * w * sy, -w * sx, 0);
        Vrb_LijnLokaal(dc, &k, -w * sx, 0, 0, 0);
    } else if (offset > -a) {
        Vrb_VerschuifLokAss(&k, x1, y, 0);
        Vrb_LijnLokaal(dc, &k, 0, w * sy, w * sx, 0);
        Vrb_LijnLokaal(dc, &k, w * sx, 0, 0, -w * sy);
        Vrb_LijnLokaal(dc, &k, 0, -w * sy, 0, w * sy);
    } else {
        Vrb_VerschuifLokAss(&k, x2, y, 0);
        Vrb_LijnLokaal(dc, &k, 0, 0, 0, -w * se * sy);
        Vrb_LijnLokaal(dc, &k, 0, -w * se * sy, -w * sx, 0);
        Vrb_LijnLokaal(dc, &k, -w * sx, 0, 0, 0);
    }
}

void Vrb_TekenLasLijnMetLabel(CKrgPagina* dc, const STR_LOKASS* la, const VrbTekenPass* P, float x, float y, float w,
                              float d, float hoek, const char* naam, const STR_LASGEGEVENS* las, int32_t code) {
    CVrbAssVerplaatsing as(dc, la, x, y, hoek);
    CVrbGdiSelectie g(dc, 94, VRB_EL_PROP_WYZ, -1);
    // The line is emphasised when its code is the one selected in the pass; without a pass it gets
    // the normal style.
    Vrb_SelectPen(dc, 94, P && code == P->w[5].i ? 2 : 0);
    Lijn(dc, -d / 2, w / 2, d / 2, w / 2);
    Vrb_NaamWaardeTekst(dc, 0, w / 2, 1, 1, 0, 0, naam, las, P, code);
}

// Top and bottom of the beam relative to the reference line: depth 300 with Exc 20 gives 170 and
// -130. Either result may be skipped by passing null.
void Vrb_BepLiggerBovenOnder(const STR_VERBINDING* vrb, int32_t a, float* boven, float* onder) {
    const float Hb = Vrb_Hb(vrb, a);
    if (boven) *boven = Hb / 2 + vrb->inv.pa[a].Exc;
    if (onder) *onder = -Hb / 2 + vrb->inv.pa[a].Exc;
}

void Vrb_TekenLiggerHoogteMaat(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    float tw = 0, th = 0;
    Vrb_Th(a.dc, &tw, &th);
    // w[15 + m].f holds the next free chain position of this beam side. The call uses it and moves
    // it on by 1.5 text heights, so a later chain lands clear of this one; the order of the calls
    // is therefore the order of the chains.
    const float y = a.P->w[15 + m].f;
    a.P->w[15 + m].f += 1.5f * th;
    float p = 0, v = 0;
    Vrb_BepLiggerEindPositie(a.vrb, m, &p, &v);
    const float Hb = Vrb_Hb(a.vrb, m);
    CVrbMaat d;
    d.ZetMetKleur(Hb, "%.0f", VRB_EL_PROP_INFO);
    // A sloping beam gets helper lines, their length signed by the side so that they point back to
    // the beam on either one.
    if (std::fabs(a.vrb->inv.pa[m].Hoek) > 0.1f) d.ZetHulpLijnen(3, -y * Sgn(m));
    Vrb_TekenMaatKetting(a.dc, la, a.dxf, v - Hb / 2, y, 0, &d, 1, 1);
}

void Vrb_TekenLijfhoekstalenInZijaanzicht(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t m) {
    const STR_HOEKSTAAL& hk = a.vrb->inv.hk_lf[m - 1];
    // No angle is drawn without a profile name or with practically no length.
    if (!hk.pg.naam[0] || !(hk.L > 0.1f)) return;
    CKrgPagina* dc = a.dc;
    Vrb_SelecteerDxfKlasse(dc, a.dxfFont, a.dxf, 3);
    const float e = hk.KeuzeKorteBeenKops == 1 ? hk.pg.h : hk.pg.b;
    int32_t r[7];
    Vrb_ZetRegioGegevens(r, 55, m + 1, 0, 0, 16, 64, 0);
    const int32_t code = Vrb_GekozenOnderdeelCode(a.P, 16, m);
    Rechthoek(a, la, -hk.L / 2 - hk.Exc, 0, hk.L, e, r, code);
    // The same rectangle again, as deep as the leg is thick: the leg seen edge-on, lying against
    // the outline of the other.
    Rechthoek(a, la, -hk.L / 2 - hk.Exc, 0, hk.L, hk.pg.tf, r, code);
    if (a.P->w[0].i || a.uitv->Maatvoering != 1 || !Vrb_ToonOnderdeelMaten(a.P, 16, m)) return;
    float tw = 0, th = 0, cw = 0, ch = 0;
    Vrb_Th(dc, &tw, &th);
    Vrb_Ch(dc, &cw, &ch);
    float boven = 0, onder = 0;
    Vrb_BepLiggerBovenOnder(a.vrb, m, &boven, &onder);
    const float s = Sgn(m);
    CVrbMaat d;
    d.Zet(e, "%.0f", a.P, 28);
    // The chain stands two text heights beyond the underside of the beam, and the helper lines
    // bridge the gap to the end of the angle. With onder -150, text 20, L 200 and Exc 0 the chain
    // is at 190, the angle ends at 100 and the lines are 90 long.
    d.ZetHulpLijnen(2, (2 * th - onder - hk.L / 2 + hk.Exc) * s);
    Vrb_TekenMaatKetting(dc, la, a.dxf, 2 * th - onder, 0, s * 90, &d, 1, 1);
    Vrb_TekenLiggerHoogteMaat(a, la, m);
    const std::string naam(hk.pg.naam, strnlen(hk.pg.naam, sizeof hk.pg.naam));
    // The leader grows with the name: half its characters plus two, times the character width,
    // beyond half the leg. Ten characters of 10 wide add 70.
    Vrb_WijzerTekstLokaal(dc, la, hk.Exc, e / 2, s, -1, 0, e / 2 + (static_cast<float>(naam.size()) / 2 + 2) * cw,
                          naam.c_str(), a.P, 64);
}

// Here i is the zero-based array index and not the beam number m of the other drawers.
void Vrb_TekenAnkerMaten(const VrbTekenArgs& a, const STR_LOKASS* la, int32_t i, float offset, float b) {
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const STR_BOUTEN_PLAAT& btp = inv.btp[0][i];
    const STR_KOP_PLAAT& plt = inv.plt[i];
    CKrgPagina* dc = a.dc;
    float tw = 0, th = 0;
    Vrb_Th(dc, &tw, &th);
    // Start of the length chains: the first anchor row, moved aside by offset, at the underside of
    // the grout. Plate 20 and grout 30 give y = -50.
    const float x = plt.h / 2 - plt.Exc - btp.v[0] + offset, y = -plt.t - inv.prg.VoegDikte;
    CVrbMaat d;
    if (btp.TypeAnker == 4) {
        d.Zet(btp.dh, "%.0f", a.P, 91);
        d.ZetHulpLijnen(3, 2 * th);
        // Takes the offset off again so that the width chain is centred on the anchor itself, two
        // text heights below its end.
        Vrb_TekenMaatKetting(dc, la, a.dxf, x - offset - btp.dh / 2, y - btp.Lengte - 2 * th, 0, &d, 1, 1);
        // The plate thickness is dimensioned in mode 2, where the side view gives the plate a real
        // thickness; in mode 1 it is a single line.
        if (a.alg && a.alg->BoutTekenMode == 2) {
            d.Zet(btp.th, "%.0f", a.P, 92);
            Vrb_TekenMaatKetting(dc, la, a.dxf, x, y - btp.Lengte, 270, &d, 1, 1);
        }
    }
    d.Zet(btp.Lengte, "Lb1=%.0f", a.P, 76);
    // The helper lines run back over the offset, from the chain to the anchor it measures.
    d.ZetHulpLijnen(3, -offset);
    Vrb_TekenMaatKetting(dc, la, a.dxf, x, y, 270, &d, 1, 1);
    d.ZetMetKleur(b, "%.0f", VRB_EL_PROP_INFO);
    d.ZetHulpLijnen(1, -offset);
    Vrb_TekenMaatKetting(dc, la, a.dxf, x, y, 270, &d, 1, 1);
}
