// The connected member in the main view of a beam-to-column connection: where it starts on the
// continuous member (the end-member face distance), its outline, flanges and region, the
// dimensions of the selected member, its profile label and view letter.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbinstellingen.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"
#include "vrbtek.h"

namespace {

// Draws one connected member of a beam-to-column connection and supplies the plate thickness and
// end distance that place it. The drawing shifts the member's local axes to its starting point,
// draws outline and flanges, then dimensions and texts, and shifts the axes back. Pass values in
// P->w steer what appears, and one of them also carries the position of the next dimension chain.
// Member numbers are 1 and 2, while end plates are indexed from 0.
constexpr float kGraad = 3.14159265358979f / 180.0f;

// Reads at most n characters, so a full field needs no terminator. Trailing spaces go: "AB  "
// gives "AB", and a field of only spaces gives an empty name.
std::string Naam(const char* s, size_t n) {
    std::string t(s, strnlen(s, n));
    while (!t.empty() && t.back() == ' ') t.pop_back();
    return t;
}

bool IVormig(int32_t type) { return KRPRF_IsProfKenmerk_I_Vormig(static_cast<KRPRF_TYPE>(type)) != 0; }

}  // namespace

// Here i is the plate index, one lower than the member number. A plate counts only when chosen and
// higher than 1; otherwise the thickness is 0.
float Vrb_KopplaatDikte(const STR_VERBINDING* vrb, int32_t i) {
    if (!vrb || i < 0 || i > 1) return 0.0f;
    const STR_KOP_PLAAT& p = vrb->inv.plt[i];
    return p.Keuze && p.h > 1.0f ? p.t : 0.0f;
}

// Takes the beam by its member number, with the end, face and thickness as outputs, as the drawers call it.
void Vrb_BepLiggerEinde(const STR_VERBINDING* vrb, int32_t m, float* D, float* Hd, float* Tp) {
    // An invalid member number returns without writing the outputs, so callers must give them a
    // value beforehand.
    if (!vrb || m < 1 || m > 2) return;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int32_t T = inv.alg.VerbType;
    float hd = 0.0f;
    // hd is the distance from the centre of the continuous member to its face. It stays 0 for
    // connection types 1 and 3.
    if (T != 1 && T != 3) {
        if (inv.pa[0].eIsZ != 1) {
            hd = ProfAfm_H(vrb, 0) / 2;
        } else if (inv.flplt[m - 1].Keuze && inv.flplt[m - 1].h > 1.0f) {
            hd = inv.pg[0].b / 2;
        } else if (IVormig(inv.pg[0].type)) {
            hd = inv.pg[0].tw / 2;
        } else if (inv.pg[0].type == 12) {
            hd = inv.pg[0].b / 2;
        } else {
            Vrb_Waarschuwing("Unknown section type");
        }
    }
    float d = hd, tp = 0.0f;
    const float k = KRVRB_BepAfstand_DoorgProfiel_EindProfiel(vrb, m + 1, 0);
    const int32_t meth = inv.pa[m].Methode;
    const STR_KOP_PLAAT& plt = inv.plt[m - 1];
    // The method decides whether the gap k is added to the face distance and which thickness is
    // reported. Method 7 adds k but leaves tp at 0; method 5 takes the thickness from the angle
    // section, provided that has a name and a length.
    if (meth == 1 || meth == 3 || meth == 6) {
        if (plt.Keuze && plt.t > 0.1f) d += k, tp = plt.t;
    } else if (meth == 7) {
        if (plt.Keuze && plt.t > 0.1f) d += k;
    } else if (meth == 5) {
        const STR_HOEKSTAAL& hk = inv.hk_lf[m - 1];
        if (hk.pg.naam[0] && hk.pg.naam[0] != ' ' && hk.L > 0.1f) d += k, tp = hk.pg.tw;
    } else if (meth != 2) {
        Vrb_Waarschuwing("Unknown connection method");
    }
    d += KRVRB_BepDikteFlensplaat(vrb, m + 1);
    if (D) *D = d;
    if (Hd) *Hd = hd;
    if (Tp) *Tp = tp;
}

void Vrb_TekenAangeslotenStaaf(const VrbTekenArgs& a, const STR_LOKASS* hoofd, STR_LOKASS* la, int32_t m, float y0) {
    CKrgPagina* dc = a.dc;
    const STR_VERBINDING_INVOER& inv = a.vrb->inv;
    const VrbTekenPass* P = a.P;
    const float alfa = inv.pa[m].Hoek, s = std::sin(alfa * kGraad), c = std::cos(alfa * kGraad);
    // A member parallel to the face would divide by zero below. Returning here, before the axes
    // are shifted, also leaves la untouched.
    if (std::fabs(c) < 1e-6f) return;
    float w = 0, t = 0;
    krg_TextAfmetingVanStandaardTekst(dc, &w, &t);
    // 1.
    if (dc->soort == VRB_UIT_DXF) Vrb_DxfKlasse(dc, a.dxfFont, a.dxf, 3);
    // 2.
    const float tp = Vrb_KopplaatDikte(a.vrb, m - 1);
    // Sideways shift of the start point: what y0 has beyond plate and half the continuous member,
    // times the slope, plus the eccentricity. With Exc 0, y0 130, tp 10, height 200 and 45
    // degrees, 130 - 10 - 100 = 20 gives g = -20.
    const float g = -inv.pa[m].Exc - (y0 - tp - inv.pg[0].h / 2) * s / c;
    Vrb_VerplaatsAssen(la, g, y0, 0.0f);
    // 3., 4.
    const float L = inv.pa[m].L, h = ProfAfm_H(a.vrb, m) / (2 * c);
    const float omtrek[10] = {h, 0, -h, 0, -h - L * s, L * c, h - L * s, L * c, h, 0};
    const VrbRegioRecord rec{{m + 1, m + 1, 0, 0, 0, 2, 2}};
    const int32_t hlr = a.alg ? a.alg->HiddenLineRemoval : 0;
    Vrb_TekenOnderdeel(dc, la, omtrek, 5, &rec, hlr, P, Vrb_HighlightCode(P, 2, m));
    // 5. flanges
    const int32_t type = inv.pg[m].type;
    const float tf = ProfAfm_tf(a.vrb, m) / c;
    if (IVormig(type) || type == 11 || type == 12) {
        const float hi = h - tf;
        const float binnen[10] = {hi, 0, -hi, 0, -hi - L * s, L * c, hi - L * s, L * c, hi, 0};
        if (IVormig(type)) {
            Vrb_TekenOnderdeel(dc, la, binnen, 5, nullptr, hlr, P, Vrb_HighlightCode(P, 2, m));
        } else if (!hlr) {
            Vrb_SelectPen(dc, VRB_EL_HIDDEN, 0);
            Vrb_TekenOnderdeel(dc, la, binnen, 5, nullptr, 0, P, 0);
        } else {
            Vrb_TekenOnderdeel(dc, la, omtrek, 5, nullptr, hlr, P, Vrb_HighlightCode(P, 2, m));
        }
        Vrb_SelectPen(dc, VRB_EL_PROF, 0);
    } else {
        Vrb_Waarschuwing("Unknown section type");
    }
    // 6. dimensions of the selected member
    const bool vulPass = P->w[0].i != 0;
    const float teken = m == 1 ? 1.0f : -1.0f;
    if (!vulPass && a.uitv->Maatvoering && !P->w[10].i && P->w[4].i == 2 && (Vrb_ZijdeMatch(P, m) || P->w[7].i == 0)) {
        if (P->w[7].i == 0) {
            float pt[6] = {h, 0, -h, 0, g, 0};
            float* q[3] = {pt, pt + 2, pt + 4};
            std::sort(q, q + 3, [](const float* x, const float* y) { return Vrb_KleinerXY(x, y); });
            float r[6];
            for (int i = 0; i < 3; ++i) r[2 * i] = q[i][0], r[2 * i + 1] = q[i][1];
            // Close points are thinned out, so n may drop below 3. The chain then gets n - 1
            // segments, at most the two that seg can hold.
            const int32_t n = Vrb_VerwijderDichtePunten(r, 3, 0.5f);
            VrbMaatSegment seg[2];
            const float y = P->w[15 + m].f - y0;
            for (int32_t i = 0; i + 1 < n; ++i) {
                char tekst[32];
                Vrb_MaatLabel(tekst, sizeof tekst, "", r[2 * (i + 1)] - r[2 * i], "");
                seg[i].ZetDirect(r[2 * (i + 1)] - r[2 * i], tekst, VRB_EL_PROP_INFO);
                seg[i].Aanhaling(3, y * teken);
            }
            Vrb_Maatketting(dc, la, a.dxf, h, y, 180.0f, seg, n - 1, 1);
            // Moves this member's chain position on by one and a half text heights for whatever is
            // dimensioned next. y was read before this, so the current chain keeps its place.
            a.P->w[15 + m].f += 1.5f * t;
        } else {
            // The member length from the connection centre, along the member.
            STR_LOKASS k = *hoofd;
            Vrb_VerplaatsAssen(&k, 0, 0, m == 1 ? 90 + alfa : 270 - alfa);
            const float o = 3 * t + inv.pg[m].h / 2 + inv.pa[m].Exc;
            VrbMaatSegment seg;
            seg.Zet(L, "%.0f", 6, P);
            seg.Aanhaling(1, m == 1 ? -o : o);
            Vrb_Maatketting(dc, &k, a.dxf, 0, o, 0, &seg, 1, 1);
        }
    }
    // 7. label and view letter
    if (a.uitv->Teksten) {
        char label[80];
        const std::string naam = Naam(inv.pg[m].naam, sizeof inv.pg[m].naam);
        // The angle is added from half a degree up and is cut off, not rounded: 44.9 reads "44
        // gr.".
        if (std::fabs(alfa) >= 0.5f)
            std::snprintf(label, sizeof label, " %s/%d gr. ", naam.c_str(), static_cast<int>(alfa));
        else
            std::snprintf(label, sizeof label, " %s ", naam.c_str());
        float Fx, Fy, Ex, Ey;
        Vrb_LokNaarFig(la, 0, 0, &Fx, &Fy);
        Vrb_LokNaarFig(la, -L * s, L * c, &Ex, &Ey);
        Vrb_KnipLijn(dc, &Ex, &Ey, Fx, Fy);
        const float afstand = Vrb_Afstand(Fx, Fy, Ex, Ey);
        // The label needs its own length plus three characters on the visible part of the axis: 9
        // characters of width 2 need more than 24.
        const bool past = (std::strlen(label) + 3) * w < afstand;
        float ex, ey, fx, fy;
        KRUTL_LokaalNaarGlobaal(Ex, Ey, Fx, Fy, w, 0, &ex, &ey);
        KRUTL_LokaalNaarGlobaal(Fx, Fy, Ex, Ey, w, 0, &fx, &fy);
        const float theta = m == 1 ? inv.pa[1].Hoek + inv.alg.Hoek : inv.alg.Hoek - inv.pa[2].Hoek;
        // In these ranges the text would read upside down, so the alignment and the side of the
        // axis are swapped. For member 1, theta 90 gives alignment 8 and sign -1; theta 0 gives 2
        // and 1.
        const bool om = (theta >= -336.3f && theta <= -156.4f) || (theta >= 23.7f && theta <= 203.6f);
        int32_t letterUitl = m == 1 ? 5 : 3, labelUitl, sgn;
        if (om) labelUitl = m == 1 ? 8 : 6, sgn = m == 1 ? -1 : 1;
        else labelUitl = m == 1 ? 2 : 0, sgn = m == 1 ? 1 : -1;
        if (!past) letterUitl += 3;
        float b0 = 0, b1 = 0;
        KRG_FONTAFM r0{}, r1{};
        krg_Wyz_Font_Afm(dc, 0, 2.0f, &b0, &r0);
        krg_Wyz_Font_Afm(dc, 1, 2.0f, &b1, &r1);
        krg_TextOut(dc, ex, ey, theta - 270.0f, Vrb_KrgUitlijning(letterUitl), m == 1 ? "C" : "D", -1);
        // Both font sizes go back before the label is drawn, so the enlarged size holds for the
        // view letter alone.
        krg_Restore_Font_Afm(dc, 0, b0, &r0);
        krg_Restore_Font_Afm(dc, 1, b1, &r1);
        float lx = ex, ly = ey;
        if (past) KRUTL_LokaalNaarGlobaal(ex, ey, fx, fy, 2 * w, -10.0f * sgn, &lx, &ly);
        const float draai = (m == 1 ? alfa : -alfa) + inv.alg.Hoek - 270.0f;
        const int32_t el = Vrb_ZijdeMatch(P, m) && P->w[5].i == 2 && !P->w[10].i ? VRB_EL_GES_OBJ : VRB_EL_PROP_WYZ;
        // Moved along the member, away from the view letter, while it meets the letter or a line.
        const float l = Vrb_Afstand(ex, ey, fx, fy);
        // Each step is one character width towards the far end; a length of 0 gives no step
        // instead of a division by zero.
        const float sx = l > 0 ? (fx - ex) / l * w : 0.0f, sy = l > 0 ? (fy - ey) / l * w : 0.0f;
        Vrb_VrijeTekstInKleur(dc, lx, ly, draai, label, labelUitl, el, sx, sy, 8, false);
    }
    // 9.
    Vrb_VerplaatsAssen(la, -g, -y0, 0.0f);
}
