// Edge and length adjusters: the limit rule on the level of a plate edge or on a length, then a
// new height with the opposite edge (or the centre) kept in place and the bolt rows kept at
// their levels.
#include <algorithm>
#include <cmath>

#include "VrbAanpassen.h"
#include "VrbAanpassen_intern.h"
#include "consist.h"
#include "vrbniveaus.h"

namespace vrbaanpassen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The rule with step 5 on a copy of the level; d is the rounded change, false when none.
bool Niveau(Context& c, float niveau, CString* oud, CString* nieuw, float* nieuwNiveau) {
    // The caller's level stays as it was. The caller turns the difference between the two levels
    // into a change of height, and that difference is zero when the result is false.
    float v = niveau;
    int32_t g = 0;
    Vrb_BrengBinnenGrenzen(&v, 5, c.vrb, c.index, oud, nieuw, &g);
    *nieuwNiveau = v;
    return g != 0;
}

void Melding(Context& c, int32_t deel, float oud, float nieuw) {
    *c.melding = Vrb_MaakAanpasMelding(deel, 1, Tekst2(oud), Tekst2(nieuw));
    *c.gewijzigd = 1;
}

// Converts the height to the level of one edge, applies the limits there and converts the shift
// back to a height. With Exc 0 and H 300 the top lies at 150. A Min of 162 lifts it to 165, so the
// height grows by 15 to 315.
void Verbindingsmiddel(Context& c, bool boven) {
    if (!PlekGeldig(c.s().ePlek)) return;
    const float H = KRVRB_BepHoogteVerbindingsmiddel(c.vrb, c.zijde);
    const float exc = c.vrb->inv.plt[c.z()].Exc;
    const float oud = boven ? exc + H / 2 : exc - H / 2;
    CString to, tn;
    float nieuw = oud;
    if (!Niveau(c, oud, &to, &tn, &nieuw)) return;
    // A top edge that rises makes the part higher, but for the bottom edge the sign turns: from
    // -150 to -165 the shift is -15, and subtracting it adds 15 to H. The last argument, 0 or 2,
    // differs with the edge that moves.
    if (boven)
        Vrb_PasHoogteVerbindingsmiddelAan(c.venster, c.vrb, c.zijde, c.s().ePlek, H + Op(nieuw - oud, 2.5), 0);
    else
        Vrb_PasHoogteVerbindingsmiddelAan(c.venster, c.vrb, c.zijde, c.s().ePlek, H - Neer(nieuw - oud, 2.5), 2);
    // The new height is read back from the connection instead of computed, so the report shows
    // what was really set.
    Melding(c, 18, H, KRVRB_BepHoogteVerbindingsmiddel(c.vrb, c.zijde));
}

void Hoekstaal(Context& c, bool boven) {
    STR_HOEKSTAAL& hk = c.vrb->inv.hk_lf[c.z()];
    const float L = hk.L;
    const float oud = boven ? hk.Exc + L / 2 : hk.Exc - L / 2;
    CString to, tn;
    float nieuw = oud;
    if (!Niveau(c, oud, &to, &tn, &nieuw)) return;
    if (boven)
        Vrb_PasHoogteVerbindingsmiddelAan(c.venster, c.vrb, c.zijde, 0, L + Op(nieuw - oud, 2.5), 0);
    else
        Vrb_PasHoogteVerbindingsmiddelAan(c.venster, c.vrb, c.zijde, 0, L - Neer(nieuw - oud, 2.5), 2);
    // L is a copy from before the call and hk is a reference, so hk.L gives the length after it.
    Melding(c, 55, L, hk.L);
}

void Onderlegplaat(Context& c, bool boven) {
    STR_ONDERLEGPLAAT& p = c.vrb->inv.olp[c.z()];
    const float h0 = p.h;
    const float oud = boven ? p.Exc + p.h / 2 : p.Exc - p.h / 2;
    CString to, tn;
    float nieuw = oud;
    if (!Niveau(c, oud, &to, &tn, &nieuw)) return;
    // The shift keeps its sign: positive is upward for both edges. Moving the centre by half of it
    // holds the opposite edge in place. With h 200, Exc 0 and the bottom going from -100 to -110,
    // d is -10, h becomes 210, Exc becomes -5 and the top stays at 100.
    const float d = Op(nieuw - oud, 2.5);
    p.h += boven ? d : -d;
    p.Exc += d / 2;
    Melding(c, 15, h0, p.h);
}

void Opdikplaat(Context& c, bool bovenEerst) {
    const STR_VRB_STATUS& s = c.s();
    // The value of the message picks the edge. Below Min both variants take the top edge and above
    // Max both take the bottom edge. They differ for a value within its limits: the first variant
    // then takes the bottom edge, the second the top edge.
    const bool boven = bovenEerst ? s.Min > s.Waarde : !(s.Waarde > s.Max);
    STR_OPDIKPLAAT& p = c.vrb->inv.opd;
    const float h0 = p.h;
    const float oud = boven ? p.Exc + p.h / 2 : p.Exc - p.h / 2;
    CString to, tn;
    float nieuw = oud;
    if (!Niveau(c, oud, &to, &tn, &nieuw)) return;
    if (boven) {
        const float d = Op(nieuw - oud, 2.5);
        // However far the top edge comes down, the height is kept at 50 or more.
        p.h = std::max(p.h + d, 50.0f);
        p.Exc += d / 2;
    } else {
        // Here the shift is measured downward, so a positive d means a lower bottom edge: the
        // height grows by d and the centre drops by half of it.
        const float d = Op(oud - nieuw, 2.5);
        p.h += d;
        p.Exc -= d / 2;
    }
    Melding(c, 11, h0, p.h);
}

void Vrb_AanpassenBovenkantVerbindingsmiddel(Context& c) { Verbindingsmiddel(c, true); }
void Vrb_AanpassenOnderkantVerbindingsmiddel(Context& c) { Verbindingsmiddel(c, false); }
void Vrb_AanpassenBovenkantHoekstaal(Context& c) { Hoekstaal(c, true); }
void Vrb_AanpassenOnderkantHoekstaal(Context& c) { Hoekstaal(c, false); }
void Vrb_AanpassenBovenkantOnderlegplaat(Context& c) { Onderlegplaat(c, true); }
void Vrb_AanpassenOnderkantOnderlegplaat(Context& c) { Onderlegplaat(c, false); }
void Vrb_AanpassenOpdikplaatBoven(Context& c) { Opdikplaat(c, true); }
void Vrb_AanpassenOpdikplaatOnder(Context& c) { Opdikplaat(c, false); }

}  // namespace

// True means that the code belongs to this group, not that something changed. The caller learns
// about a change from gewijzigd.
bool GroepRanden(Context& c) {
    switch (c.s().Melding) {
        case 120: Vrb_AanpassenBovenkantVerbindingsmiddel(c); return true;
        case 121: Vrb_AanpassenOnderkantVerbindingsmiddel(c); return true;
        case 272: Vrb_AanpassenBovenkantHoekstaal(c); return true;
        case 273: Vrb_AanpassenOnderkantHoekstaal(c); return true;
        case 118: Vrb_AanpassenBovenkantOnderlegplaat(c); return true;
        case 119: Vrb_AanpassenOnderkantOnderlegplaat(c); return true;
        case 149: case 150: case 367: case 368: Vrb_AanpassenOpdikplaatBoven(c); return true;
        case 148: case 151: case 366: case 369: Vrb_AanpassenOpdikplaatOnder(c); return true;
        default: return false;
    }
}

bool Vrb_AanpassenPlaatrandBijFlens(Context& c) {
    const STR_VRB_STATUS& s = c.s();
    if (s.BovOnd != 1 && s.BovOnd != 2) return false;
    if (!PlekGeldig(s.ePlek)) return false;
    STR_KOP_PLAAT& plt = c.vrb->inv.plt[c.z()];
    const STR_PROFIEL_ALG& pa = c.vrb->inv.pa[c.zijde - 1];
    const float H = KRVRB_BepHoogteVerbindingsmiddel(c.vrb, c.zijde);
    // The angle is in degrees. Dividing the flange thickness by this cosine gives its vertical
    // measure on a sloping beam.
    const double cosH = std::cos(pa.Hoek * kPi / 180.0);
    const float tf = c.vrb->inv.pg[c.zijde - 1].tf;
    const float lasRuimte = KRVRB_BepaalLasRuimteBijHoeklas(c.zijde, s.BovOnd, 0, 0, pa.Hoek, plt.las_f.a);
    float hNieuw = H;
    if (s.BovOnd == 1) {
        const float top = plt.Exc + H / 2;
        const float profiel = KRVRB_BepBovenkantProfiel(c.vrb, c.zijde);
        // Max is used as the target when it is a real limit, below 9999 in size, and lies more
        // than 5 above a level 0.85 flange thickness inside the top of the profile. With the
        // profile at 150, tf 10 and no slope that level is 141.5, so a Max of 160 counts and one
        // of 140 does not. In the second case the edge goes to the profile plus the weld space.
        const bool maxGeldig = std::fabs(s.Max) < 9999 && s.Max > (profiel - 0.85 * tf / cosH) + 5;
        const float doel = maxGeldig ? s.Max : profiel + lasRuimte;
        // With H 300, the top at 150 and a target of 162, the height becomes 312, rounded up to
        // 315. Exc then rises by 7.5, which leaves the bottom edge where it was.
        hNieuw = Op(H + doel - top, 5);
        plt.Exc += (hNieuw - H) / 2;
        plt.h = hNieuw;
    } else {
        const float bodem = plt.Exc - H / 2;
        const float profiel = KRVRB_BepOnderkantProfiel(c.vrb, c.zijde);
        const bool minGeldig = std::fabs(s.Min) < 9999 && s.Min < (profiel + 0.85 * tf / cosH) - 5;
        const float doel = minGeldig ? s.Min : profiel - lasRuimte;
        // The mirror of the top: from -150 to a target of -162 the height again goes from 300 to
        // 315, and Exc drops by 7.5 so that the top edge stays.
        hNieuw = Op(H + bodem - doel, 5);
        plt.Exc += (H - hNieuw) / 2;
        plt.h = hNieuw;
        Vrb_VerschuifBoutrijen(c.vrb, c.zijde, s.ePlek, s.ePlek, 2 * (H - hNieuw));
    }
    Melding(c, 18, H, hNieuw);
    return true;
}

bool Vrb_AanpassenLengteBovenkolom(Context& c) {
    float v = c.s().Waarde;
    CString to, tn;
    int32_t g = 0;
    Vrb_BrengBinnenGrenzen(&v, 5, c.vrb, c.index, &to, &tn, &g);
    if (!g) return true;
    float& L = c.vrb->inv.pa[3].L;
    const float L0 = L;
    // The limits apply to the value in the message and not to the column length, so just the
    // difference is carried over. A value of 92 with Min 101 goes to 105; the difference of 13 is
    // rounded up and L grows by 15.
    L += Op(v - c.s().Waarde, 2.5);
    *c.melding = Vrb_MaakAanpasMelding(4, 24, Tekst2(L0), Tekst2(L));
    *c.gewijzigd = 1;
    return true;
}

bool Vrb_AanpassenLengteSymmetrisch(Context& c) {
    const int32_t deel = c.s().Onderdeel;
    float* veld = deel == 55 ? &c.vrb->inv.hk_lf[c.z()].L : deel == 58 ? &c.vrb->inv.plt[c.z()].h : nullptr;
    if (!veld) {
        Vrb_GeenAanpassing(c);
        return true;
    }
    const float oud = *veld;
    CString to, tn;
    int32_t g = 0;
    // The limit rule writes straight into the field. Exc is not touched, so both ends move by half
    // of the change.
    Vrb_BrengBinnenGrenzen(veld, 5, c.vrb, c.index, &to, &tn, &g);
    if (!g) return true;
    *c.melding = Vrb_MaakAanpasMelding(deel, 1, to, tn);
    *c.gewijzigd = 1;
    const STR_PROFIEL_ALG& pa = c.vrb->inv.pa[c.zijde - 1];
    // The last location is included: an offset of 0 with two locations shifts 0 and 1.
    Vrb_VerschuifBoutrijen(c.vrb, c.zijde, pa.eOffsetPlek, pa.eOffsetPlek + pa.nPlek - 1, oud - *veld);
    return true;
}

}  // namespace vrbaanpassen
