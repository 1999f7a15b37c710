/*
 * Derives the vertical geometry of a connection from its input records, and from that the
 * compression zones and column stresses. Most level functions read a beam side through PerMethode,
 * which picks the plate or the angle record by fastening method; the connection edges then fall
 * back on the profile and haunch levels where no plate edge is found. The two compression zone
 * functions take plain numbers instead of the connection and share the spread limit and the haunch
 * point. KRVRB_BepSpanningenKolomprofiel is the one that writes into the connection: it turns the
 * column forces into flange stresses through KRVRB_BepFlensKracht and stores them per beam side.
 */
#include "vrbniveaus.h"

#include <algorithm>
#include <cmath>

#include "StlTypen.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "krutl.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbconfiguraties.h"
#include "vrbdebugcontrole.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

constexpr double kGraad = 3.141592653589793 / 180.0;
constexpr double kWortel2 = 1.4142135623730951;

// Only sides 2 and 3 have records in the arrays indexed by zijde - 2, so this test has to come
// before any such index.
bool IsBalkZijde(int32_t zijde) { return zijde == 2 || zijde == 3; }

void OnbekendeMethode() { TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); }

// The fastener of a beam side by its method: the end plate (1, 3, 6, 7), the web angle (5) or
// nothing (2); `plaat` and `hoek` give the value of the first two.
template <class Plaat, class Hoek>
float PerMethode(const STR_VERBINDING* vrb, int32_t zijde, Plaat plaat, Hoek hoek) {
    // Side 2 reads pa[1] and plt[0]: the member records count from side 1, the fastener records
    // from the right beam.
    if (!vrb || !IsBalkZijde(zijde)) return 0.0f;
    const int c = zijde - 2;
    switch (vrb->inv.pa[zijde - 1].Methode) {
        case 1:
        case 3:
        case 6:
        case 7: return plaat(vrb->inv.plt[c]);
        case 5: return hoek(vrb->inv.hk_lf[c]);
        case 2: return 0.0f;
        // The caller gets the same 0 as for a welded side; only the message tells the two apart.
        default: OnbekendeMethode(); return 0.0f;
    }
}

// Both a profile name and a length above 0.1 are needed, so a length left behind without a profile
// counts as no angle.
bool HoekstaalAanwezig(const STR_HOEKSTAAL& h) { return h.pg.naam[0] != '\0' && h.L > 0.1f; }
bool KopplaatAanwezig(const STR_KOP_PLAAT& p) { return p.Keuze != 0 && p.t > 0.1f; }

// The fillet s and the spread limit w = 2.5 (tfc + s) at the column face.
float Spreiding(int32_t kolomSoort, float tfc, float rc, float halveTwc) {
    // A rolled column spreads over its root radius, any other kind over sqrt2 times half the web
    // thickness. With tfc 15 and rc 20 the rolled limit is 2.5 * 35 = 87.5; a welded column with
    // half web 5 gives 2.5 * 22.07 = 55.2. This is the spread to one side of the flange only; the
    // callers add the other side.
    const float s = kolomSoort == GEWALST ? rc : static_cast<float>(kWortel2) * halveTwc;
    return 2.5f * (tfc + s);
}

}  // namespace

// ---- levels and sizes ----

KR_CAPI float KRVRB_BepBovenkantPlaat(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        // Exc is the level of the fastener's middle: Exc 50 and h 300 put the top at 200 and the
        // bottom at -100.
        return PerMethode(
            vrb, zijde, [](const STR_KOP_PLAAT& p) { return p.Exc + 0.5f * p.h; },
            [](const STR_HOEKSTAAL& h) { return h.Exc + 0.5f * h.L; });
    });
}

KR_CAPI float KRVRB_BepOnderkantPlaat(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        // The row positions btp.v are measured upwards from this edge, so a change here also
        // shifts every row level derived from it.
        return PerMethode(
            vrb, zijde, [](const STR_KOP_PLAAT& p) { return p.Exc - 0.5f * p.h; },
            [](const STR_HOEKSTAAL& h) { return h.Exc - 0.5f * h.L; });
    });
}

KR_CAPI float KRVRB_BepBovenkantProfiel(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        // The columns have a member record too, so all four sides are accepted here, unlike the
        // plate functions.
        if (!vrb || zijde < 1 || zijde > 4) return 0.0f;
        const STR_PROFIEL_ALG& pa = vrb->inv.pa[zijde - 1];
        // A sloping member cut vertically is deeper than its section: H 300 at 30 degrees measures
        // 346.4, so the edge lies 173.2 from Exc.
        return static_cast<float>(pa.Exc + 0.5 * ProfAfm_H(vrb, zijde - 1) / std::cos(pa.Hoek * kGraad));
    });
}

KR_CAPI float KRVRB_BepOnderkantProfiel(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        if (!vrb || zijde < 1 || zijde > 4) return 0.0f;
        const STR_PROFIEL_ALG& pa = vrb->inv.pa[zijde - 1];
        return static_cast<float>(pa.Exc - 0.5 * ProfAfm_H(vrb, zijde - 1) / std::cos(pa.Hoek * kGraad));
    });
}

KR_CAPI float KRVRB_BepConsoleHoogte(const STR_VERBINDING* vrb, int32_t zijde, int32_t positie) {
    return KrGuard(0.0f, [&] {
        // The position is checked along with the side because both become array indices below.
        if (!vrb || !IsBalkZijde(zijde) || (positie != 1 && positie != 2)) return 0.0f;
        const int c = zijde - 2;
        const STR_KONSOLE& kon = vrb->inv.kon[positie - 1][c];
        switch (vrb->inv.kon[1][c].Keuze) {
            case 0: return 0.0f;
            case 1:
            case 3: return kon.h;
            case 2: return kon.h + kon.tf;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection part"); return 0.0f;
        }
    });
}

KR_CAPI float KRVRB_BepBovenkantVerbinding(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        const float p = KRVRB_BepBovenkantPlaat(vrb, zijde);
        // PerMethode returns 0 when there is no plate or angle, so the size of the level serves as
        // the test for one instead of the method.
        if (std::fabs(p) > 0.01f) return p;
        // For sides 1 and 4 the plate and the haunch both give 0, which leaves the plain member
        // edge.
        return KRVRB_BepBovenkantProfiel(vrb, zijde) + KRVRB_BepConsoleHoogte(vrb, zijde, VRB_CONSOLE_BOVEN);
    });
}

KR_CAPI float KRVRB_BepOnderkantVerbinding(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        const float p = KRVRB_BepOnderkantPlaat(vrb, zijde);
        if (std::fabs(p) > 0.01f) return p;
        // The haunch is subtracted here since it extends the connection downwards: a profile
        // bottom at -150 with a haunch of 160 gives -310.
        return KRVRB_BepOnderkantProfiel(vrb, zijde) - KRVRB_BepConsoleHoogte(vrb, zijde, VRB_CONSOLE_ONDER);
    });
}

KR_CAPI float KRVRB_BepBovenkantKolom(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        if (!vrb) return 0.0f;
        const STR_PROFIEL_ALG& boven = vrb->inv.pa[3];
        // The sloping cut rises over half the column depth: H 200 and 10 degrees give 17.6, so
        // with pa[3].L 500 the right beam sees 517.6 and the left 482.4. On the column axis, sides
        // 1 and 4, the offset drops out.
        double c = 0.5 * ProfAfm_H(vrb, 0) * std::tan(boven.SnijHoek * kGraad);
        if (zijde == 1 || zijde == 4) c = 0.0;
        if (zijde == 3) c = -c;
        return static_cast<float>(boven.L + c);
    });
}

KR_CAPI float KRVRB_BepHoogteVerbindingsmiddel(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        // The stored height is returned without asking whether the plate or angle is present; only
        // the thickness and gap functions test that.
        return PerMethode(
            vrb, zijde, [](const STR_KOP_PLAAT& p) { return p.h; }, [](const STR_HOEKSTAAL& h) { return h.L; });
    });
}

KR_CAPI float KRVRB_BepExcVerbindingsmiddel(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        return PerMethode(
            vrb, zijde, [](const STR_KOP_PLAAT& p) { return p.Exc; }, [](const STR_HOEKSTAAL& h) { return h.Exc; });
    });
}

KR_CAPI float KRVRB_BepBreedteVerbindingsmiddel(const STR_VERBINDING* vrb, int32_t zijde, int32_t been) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !IsBalkZijde(zijde)) return 0.0f;
        const int c = zijde - 2;
        switch (vrb->inv.pa[zijde - 1].Methode) {
            case 1:
            case 3:
            case 6:
            case 7: return vrb->inv.plt[c].b;
            case 5: {
                const STR_HOEKSTAAL& h = vrb->inv.hk_lf[c];
                const bool eerste = been == 1;
                // The flag swaps the legs. For an angle with h 100 and b 50, been 1 gives 100 with
                // the flag set and 50 without it; any other value of been gives the opposite leg.
                if (h.KeuzeKorteBeenKops == 1) return eerste ? h.pg.h : h.pg.b;
                return eerste ? h.pg.b : h.pg.h;
            }
            // Welded and unknown methods both end here and give 0 without a message.
            default: return 0.0f;
        }
    });
}

KR_CAPI float KRVRB_BepDikteVerbindingsmiddel(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !IsBalkZijde(zijde)) return 0.0f;
        const int c = zijde - 2;
        switch (vrb->inv.pa[zijde - 1].Methode) {
            case 1:
            case 3:
            // An absent plate has to count as 0 even when its record still holds a thickness, or
            // levels and gaps would include a plate that is not there.
            case 6: return KopplaatAanwezig(vrb->inv.plt[c]) ? vrb->inv.plt[c].t : 0.0f;
            case 5: return HoekstaalAanwezig(vrb->inv.hk_lf[c]) ? vrb->inv.hk_lf[c].pg.tw : 0.0f;
            case 2:
            // A fin plate lies along the beam web, so it puts no thickness between the beam end
            // and the column.
            case 7: return 0.0f;
            default: OnbekendeMethode(); return 0.0f;
        }
    });
}

KR_CAPI float KRVRB_BepDikteFlensplaat(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !IsBalkZijde(zijde)) return 0.0f;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int32_t type = inv.alg.VerbType;
        const STR_FLENS_PLAAT& f = inv.flplt[zijde - 2];
        const bool typeMetFlensplaat = type == 2 || type == 4 || type == 5 || type == 6;
        // All conditions must hold together; a plate with h of 1 or less counts as absent whatever
        // its Keuze.
        return typeMetFlensplaat && inv.pa[0].eIsZ == 1 && f.Keuze == 1 && f.h > 1.0f ? f.t : 0.0f;
    });
}

KR_CAPI float KRVRB_BepAfstand_DoorgProfiel_EindProfiel(const STR_VERBINDING* vrb, int32_t zijde,
                                                        int32_t metFlensplaat) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !IsBalkZijde(zijde)) return 0.0f;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int c = zijde - 2;
        float d = 0.0f;
        // An end plate fills the gap with its own thickness, while angles and a fin plate leave
        // the clearance Speling between the members, and only when the fastener is present. A
        // welded beam touches the column.
        switch (inv.pa[zijde - 1].Methode) {
            case 1:
            case 3:
            case 6: d = KopplaatAanwezig(inv.plt[c]) ? inv.plt[c].t : 0.0f; break;
            case 2: break;
            case 5: d = HoekstaalAanwezig(inv.hk_lf[c]) ? inv.pa[zijde - 1].Speling : 0.0f; break;
            case 7: d = KopplaatAanwezig(inv.plt[c]) ? inv.pa[zijde - 1].Speling : 0.0f; break;
            default: OnbekendeMethode(); break;
        }
        // Exactly 1 switches this on. An end plate of 15 on a flange plate of 10 then gives a gap
        // of 25.
        if (metFlensplaat == 1) d += KRVRB_BepDikteFlensplaat(vrb, zijde);
        return d;
    });
}

KR_CAPI int32_t KRVRB_BepConZijdeBijPlaatsRij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij) {
    return KrGuard(-1, [&] {
        if (!vrb || !IsBalkZijde(zijde) || rij < 1 || rij > VRB_MAX_BOUTRIJEN) return -1;
        // Shifts the row from the plate bottom to the connection centre: v 40 on a plate bottom at
        // -250 is level -210, which is below a beam bottom at -150 and gives 1. The results 0 and
        // 1 match the first index of the haunch records kon.
        const float y = vrb->inv.btp[0][zijde - 2].v[rij - 1] + KRVRB_BepOnderkantPlaat(vrb, zijde);
        if (y < KRVRB_BepOnderkantProfiel(vrb, zijde)) return 1;
        if (y > KRVRB_BepBovenkantProfiel(vrb, zijde)) return 0;
        // A row exactly on a beam edge also counts as within the depth; rejected input gives the
        // same -1.
        return -1;
    });
}

// ---- compression zones ----

KR_CAPI float KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(float hoek, float tfLigger, int32_t conKeuze,
                                                                     float conHoogte, float conLengte, float conTf,
                                                                     int32_t positie) {
    return KrGuard(0.0f, [&] {
        const double phi = hoek * kGraad;
        switch (conKeuze) {
            // Without a haunch the point is the middle of the beam flange. It is negative because
            // it lies inward of the beam edge, so subtracting it in the callers adds half the
            // flange.
            case 0: return static_cast<float>(-0.5 * tfLigger / std::cos(phi));
            case 1:
            case 3: return 0.75f * conHoogte;
            case 2: {
                // The beam slope opens the angle of a lower haunch and closes that of an upper
                // one, hence the change of sign.
                const double p = positie == 2 ? phi : -phi;
                // theta is the slope of the haunch flange against the beam, and the cosine below
                // equals sin(theta), which cuts the flange along the column face. For a level beam
                // with length 300, height 150 and flange 10, theta is 26.6 degrees and the point
                // lies at 150 + 5 / 0.447 = 161.2.
                const double theta = std::atan((conLengte * std::sin(p) + conHoogte) / (conLengte * std::cos(p)));
                return static_cast<float>(0.5 * conTf / std::cos(3.141592653589793 / 2.0 - theta) + conHoogte);
            }
            default: return 0.0f;
        }
    });
}

KR_CAPI void KRVRB_BepaalPlaatsDrukpunt_Gebout(int32_t kolomSoort, float tfc, float rc, float halveTwc, float e,
                                               float hoek, float tfb, float tp, float af, float m, int32_t conKeuze,
                                               float conHoogte, float conLengte, float conTf, float conHoek,
                                               int32_t positie, float* b, float* p) {
    KrGuardVoid([&] {
        // Kept variable because an unknown haunch kind must clear it; otherwise b would still
        // return the bare spread.
        float w = Spreiding(kolomSoort, tfc, rc, halveTwc);
        const float c0 = KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(hoek, tfb, conKeuze, conHoogte,
                                                                                 conLengte, conTf, positie);
        float k1 = 0, k2 = 0, k3 = 0, k4 = 0, pp = 0;
        switch (conKeuze) {
            case 0:
                k1 = static_cast<float>(kWortel2) * af + tp;
                // When the plate stops inside the flange only the covered part counts: tfb 10 with
                // m -4 leaves 6.
                k2 = static_cast<float>(tfb / std::cos(hoek * kGraad)) + std::min(m, 0.0f);
                // (6.11): both flange welds count and s_p is at least t_p, up to 2 t_p as far as the
                // plate reaches beyond the flange (6.2.6.2(1)); a plate that ends inside the flange
                // has no weld beyond it.
                k3 = m >= 0.0f ? static_cast<float>(kWortel2) * af + std::min(tp, m) : 0.0f;
                // The outward spread is cut off where the column ends: with e 20, m 50 and k1 27.1
                // it is 42.9 instead of the full w of 87.5.
                k4 = std::min(w, e + std::max(m - k1, 0.0f));
                // p is measured inward from the plate edge to the middle of the flange: m 30 and a
                // flange of 10 give 35. For a plate ending inside the flange it is held at 0, so
                // the point never falls outside the plate.
                pp = m > 0.0f ? m - c0 : std::max(0.0f, m - c0);
                break;
            case 1:
            case 3:
                k1 = tp;
                // The lower half of the haunch height is taken as loaded; its middle lies at 0.75
                // of the height, so a haunch of 160 on a projection of 180 gives p = 180 - 120 =
                // 60.
                k2 = 0.5f * conHoogte;
                k3 = std::min(k1, std::max(0.0f, m - conHoogte));
                k4 = std::min(w, e + (m - conHoogte) - k1);
                pp = m - c0;
                break;
            case 2: {
                // (6.9) at the haunch flange: t_fb + 2 sqrt2 a_p + 5 (t_fc + s) + s_p, with a_p the haunch
                // flange's weld to the plate (af here) on both sides, as at a beam flange; the weld
                // term was left out.
                const float k = static_cast<float>(conTf / std::cos(conHoek * kGraad));
                // The plate left beyond the haunch flange: m 200, height 150 and a flange of 10
                // cut at 45 degrees (14.1) leave 35.9. The middle of that flange then lies 42.9
                // from the plate edge, which is p.
                const float rest = m - conHoogte - k;
                k1 = static_cast<float>(kWortel2) * af + tp;
                k2 = k + std::min(m, 0.0f);
                k3 = rest >= 0.0f ? static_cast<float>(kWortel2) * af + std::min(tp, rest) : 0.0f;
                k4 = std::min(w, e + rest - k1);
                pp = m - conHoogte - 0.5f * k;
                break;
            }
            default: w = 0.0f; break;
        }
        // k4 can turn negative when the column ends close to the haunch, so the sum is floored at
        // 0. Either output pointer may be null.
        if (b) *b = std::max(0.0f, w + k1 + k2 + k3 + k4);
        if (p) *p = pp;
    });
}

KR_CAPI void KRVRB_BepaalPlaatsDrukpunt_Gelast(int32_t kolomSoort, float tfc, float rc, float halveTwc, float e,
                                               float hoek, float tfb, float af, int32_t conKeuze, float conHoogte,
                                               float conLengte, float conTf, float conHoek, int32_t positie, float* b,
                                               float* p) {
    KrGuardVoid([&] {
        const float w = Spreiding(kolomSoort, tfc, rc, halveTwc);
        const float c0 = KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(hoek, tfb, conKeuze, conHoogte,
                                                                                 conLengte, conTf, positie);
        float bb = 0.0f, pp = 0.0f;
        switch (conKeuze) {
            case 0: {
                const float k1 = static_cast<float>(kWortel2) * af;
                const float k2 = static_cast<float>(tfb / std::cos(hoek * kGraad));
                // With a throat of 0 or more the inner maximum is 0, so the outward spread is
                // simply the smaller of w and e.
                const float k4 = std::min(w, e + std::max(0.0f, -k1));
                pp = -c0;
                // With w 87.5, af 5, a level flange of 10 and a long column: 87.5 + 14.1 + 10 +
                // 87.5 = 199.1.
                bb = w + 2.0f * k1 + k2 + k4;
                break;
            }
            case 1:
            case 3:
                // There is no plate edge to measure from here, so p starts at the haunch's outer
                // end and reaches the middle of the loaded half height.
                pp = 0.25f * conHoogte;
                bb = w + 0.5f * conHoogte + std::min(w, e);
                break;
            case 2: {
                // (6.10) at the haunch flange welded to the column: t_fb + 2 sqrt2 a_b + 5 (t_fc + s), a_b
                // the haunch flange's weld (af here); the weld term was left out.
                const float k2 = static_cast<float>(conTf / std::cos(conHoek * kGraad));
                pp = 0.5f * k2;
                bb = w + 2.0f * static_cast<float>(kWortel2) * af + k2 + std::min(w, e);
                break;
            }
            default: break;
        }
        if (b) *b = std::max(0.0f, bb);
        if (p) *p = pp;
    });
}

// ---- column stresses ----

namespace {

// sigma_com,Ed of 6.2.6.2(2) is the web's stress at the root of the radius (rolled) or the toe of
// the flange weld (welded), not the flange's mean stress: the flange's bending share is brought
// back linearly to that fibre. A turned or hollow column keeps the flange value.
float SpanningLijfwortel(STR_VERBINDING* vrb, const STR_KRACHTEN_PER_DRSN& kr, float sigmaFlens) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_PROFIEL_GEG& p = inv.pg[0];
    // Only rich 0 and 2 stand for an I-section bent about its strong axis; the web root below has
    // no meaning for the rest.
    if (!KRPRF_IsProfKenmerk_I_Vormig(p.type) || (p.rich != 0 && p.rich != 2)) return sigmaFlens;
    const float zf = 0.5f * (p.h - p.tf);
    const float s = p.gewalst == GEWALST ? p.r : static_cast<float>(kWortel2) * 0.5f * p.tw;
    const float zw = std::max(0.5f * p.h - p.tf - s, 0.0f);
    if (zf <= 0.0f) return sigmaFlens;
    float F1 = 0, F2 = 0, sN = 0, s2 = 0;
    int32_t status = 0;
    // With a zero moment both flanges carry the same stress, so sN is the pure normal force share
    // and s2 is not needed.
    KRVRB_BepFlensKracht(0.0f, kr.fN, kr.fD[1], inv.pg, inv.mg, &inv.ig, 0, 0, &F1, &F2, &sN, &s2, &status);
    // For h 200, tf 15 and r 18, zf is 92.5 and zw 67. A flange stress of 110 with 20 from the
    // normal force becomes 20 + 90 * 67 / 92.5 = 85.2.
    return sN + (sigmaFlens - sN) * zw / zf;
}

}  // namespace

KR_CAPI void KRVRB_BepSpanningenKolomprofiel(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int32_t type = inv.alg.VerbType;
        if (type == 2 || type == 4 || type == 5 || type == 6) DEBUG_Verify_ProfTypeAndAxis(vrb, 0);
        for (int a = 2; a <= 3; ++a) {
            // An absent beam side keeps whatever its result record already held.
            if (inv.pa[a - 1].Keuze != 1) continue;
            STR_RES_MOMENT& rsm = vrb->rsm[a - 2];
            for (int k = 0; k < 2; ++k) {
                float sigma = 0.0f, sigmaLijf = 0.0f;
                // Zeros are written when there is no column part to load, so results of an earlier
                // calculation do not remain.
                const bool geen = type == 1 || type == 3 || (k == 0 && !KRVRB_IsBovenProfielAanwezig(type));
                if (!geen) {
                    // Only the forces differ between the two column parts; the section is that of
                    // member 0 for both.
                    const STR_KRACHTEN_PER_DRSN& kr = inv.kra_cur.kra[k == 0 ? 3 : 0];
                    float F1 = 0, F2 = 0, s1 = 0, s2 = 0;
                    int32_t status = 0;
                    KRVRB_BepFlensKracht(kr.fM[0], kr.fN, kr.fD[1], inv.pg, inv.mg, &inv.ig, 0, 0, &F1, &F2, &s1, &s2,
                                         &status);
                    // Picks the flange on the side of the beam: s2 for the right beam above the
                    // connection and for the left beam below it, s1 in the other two cases.
                    sigma = (k == 0 && a == 2) || (k == 1 && a == 3) ? s2 : s1;
                    sigmaLijf = SpanningLijfwortel(vrb, kr, sigma);
                }
                rsm.SigmaNdFlens[k] = sigma;
                rsm.SigmaNdLijf[k] = sigmaLijf;
            }
        }
    });
}

KR_CAPI void KRVRB_BepFlensKracht(float M, float N, float /*V*/, const STR_PROFIEL_GEG* pg,
                                  const STR_MATERIAAL_GEG* mg, const STR_INVOER_GEG* ig, int32_t iProfiel,
                                  int32_t iDoorsnede, float* F1, float* F2, float* sigma1, float* sigma2,
                                  int32_t* status) {
    KrGuardVoid([&] {
        // Returning here leaves the outputs untouched, so callers set them to 0 beforehand.
        if (!pg || iProfiel < 0 || iProfiel > 3) return;  // the four members with profile data
        const STR_PROFIEL_GEG& p = pg[iProfiel];
        // 1. A profile turned about its weak axis.
        const bool gedraaid = p.rich != 0 && p.rich != 2;
        // For a turned section depth and width trade places and the webs act as flanges, so the
        // weak-axis moduli go with them.
        const float h = gedraaid ? p.b : p.h, b = gedraaid ? p.h : p.b;
        const float tf = gedraaid ? p.tw : p.tf;
        const float W = gedraaid ? p.w[1] : p.w[0], Wpl = gedraaid ? p.wpl[1] : p.wpl[0];
        // 2. Flange area and clear depth.
        const float fyd = KRVRB_GetFyd(mg, ig, iDoorsnede);
        // The small starting area keeps the stress division at the end defined when the section
        // type is not recognised.
        float t = 0.0f, Af = 0.001f;
        if (KRPRF_IsProfKenmerk_I_Vormig(p.type)) {
            t = h - 2.0f * tf;
            Af = b * tf;
        } else if (p.type == PRF_KOKER) {
            t = h - 2.0f * tf;
            // The corners belong to the side walls: a width of 200 with tf 10 counts 180 * 10.
            Af = (b - 2.0f * tf) * tf;
        } else {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
        }
        // 3. The flange force from the moment; a section without moduli, area or depth takes no share
        // of the term it would divide by.
        const float Mel = W * fyd, Mpl = Wpl * fyd, Fy = Af * fyd;
        const float aM = std::fabs(M);
        // Ratio of the stress at the flange's inner face to that at the outer fibre: h 200 and tf
        // 15 give 0.85.
        const float th = KRUTL_fSafeDivide(t, h, 0.0f, 1e-15f);
        int32_t st = 0;
        float f;
        if (aM > Mpl) {
            f = Fy;
            st = 1;
        } else if (aM >= Mel) {
            // At first yield the flange carries the mean of outer and inner stress, 0.925 of its
            // squash load for a ratio of 0.85. From there the force grows linearly to the full
            // squash load at the plastic moment, so halfway it is 0.9625.
            const float F0 = (fyd + th * fyd) * Af / 2.0f;
            f = F0 + (Fy - F0) * KRUTL_fSafeDivide(aM - Mel, Mpl - Mel, 0.0f, 1e-15f);
        } else {
            const float sigma = KRUTL_fSafeDivide(aM, W, 0.0f, 1e-15f);
            f = (sigma + th * sigma) * Af / 2.0f;
        }
        // 4. The normal force, then the squash load of a flange.
        const float dF = Af * KRUTL_fSafeDivide(N, p.a, 0.0f, 1e-15f);
        float f1 = f, f2 = f;
        if (M > 0.0f) {
            f1 -= dF;
            f2 += dF;
        } else {
            f1 += dF;
            f2 -= dF;
        }
        for (float* x : {&f1, &f2})
            if (std::fabs(*x) > Fy) {
                *x = std::clamp(*x, -Fy, Fy);
                // Overwrites a status of 1, so a clamped flange hides that the moment also
                // exceeded the plastic moment.
                st = 2;
            }
        // 5. Signs.
        const float r1 = M > 0.0f ? f1 : -f1, r2 = M > 0.0f ? -f2 : f2;
        if (F1) *F1 = r1;
        if (F2) *F2 = r2;
        if (sigma1) *sigma1 = r1 / Af;
        if (sigma2) *sigma2 = r2 / Af;
        if (status) *status = st;
    });
}
