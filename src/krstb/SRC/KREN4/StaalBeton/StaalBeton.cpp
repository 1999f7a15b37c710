/*
 * Computes the section values of concrete-filled boxes and tubes and turns them into an equivalent
 * all-steel section. The box and tube calculations follow one order: test the input, find the
 * creep factor and design strengths, place the bars, take areas and moduli, then the neutral axis
 * and the stiffnesses. That order matters, because concrete values are what remains after the bars
 * are subtracted, and the stiffnesses need all of them. Results and the spacing message travel in
 * the caller's record; nothing is kept between calls. The outer functions divide the stiffnesses
 * by the steel modulus and write the quotients into a profile record.
 */
#include "StaalBeton.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "EN3P11_Algemeen.h"
#include "TTAssert.h"
#include "plat_krbet.h"
#include "plat_krprf.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = 2.220446e-16;
// 4 - pi: rounding four corners of radius r takes (4 - pi) r2 off the rectangle.
constexpr double kVierMinPi = 0.8584073464102069;
constexpr double kGraad = kPi / 180.0;

// Rounded rectangle h x b with corner radius r: area and second moment about the axis parallel to b.
double OppRR(double h, double b, double r) { return h * b - kVierMinPi * r * r; }
// Adds a middle strip of full height h, two side strips of height h - 2r and four quarter circles,
// these with their own moment and their area times e squared. Check: with h = b = 2r both strips
// vanish and the rest is the circle's pi r^4 / 4.
double TraagheidRR(double h, double b, double r) {
    // Distance from the axis to the centroid of a quarter circle, which lies 4r / (3 pi) from the
    // circle's centre; the constant is 1 - 4 / (3 pi).
    const double e = h / 2 - 0.5755868184216124 * r;
    return (b - 2 * r) * h * h * h / 12 + 2 * r * std::pow(h - 2 * r, 3) / 12 + kPi / 4 * 0.2794938052100425 * std::pow(r, 4) +
           kPi * r * r * e * e;
}

// Sums over the bars; a is |z| for the y axis, |y| for the z axis.
struct Staven {
    const STAALBETONWAPENING* w;
    int n;
    bool yAs;
    double a(const STAALBETONWAPENING& s) const { return std::fabs(yAs ? s.z : s.y); }
    // f scales the area of a bar without changing its diameter; a bar given by number has f = 1.
    static double Ab(const STAALBETONWAPENING& s) { return s.f * kPi * s.diam * s.diam / 4; }
    double A() const {
        double t = 0;
        for (int i = 0; i < n; ++i) t += Ab(w[i]);
        return t;
    }
    // Own moment of each bar plus its area times the squared distance; f scales both parts.
    double I() const {
        double t = 0;
        for (int i = 0; i < n; ++i) {
            const double d = w[i].diam, af = a(w[i]);
            t += w[i].f * (kPi * std::pow(d, 4) / 64 + kPi * d * d / 4 * af * af);
        }
        return t;
    }
    // Plastic modulus of the bars whose centre lies within tot of the axis. A bar counts whole or
    // not at all, and the default limit takes in every bar.
    double W(double tot = 1e300) const {
        double t = 0;
        for (int i = 0; i < n; ++i)
            if (a(w[i]) <= tot + kEps) t += Ab(w[i]) * a(w[i]);
        return t;
    }
    // Area of the bars with a centre between the two distances, on both sides of the axis. The
    // limits may come in either order, which NeutraleLijn needs: hn exceeds hE once hn is larger
    // than d / 2.
    double ABand(double x1, double x2) const {
        const double lo = std::min(x1, x2), hi = std::max(x1, x2);
        double t = 0;
        for (int i = 0; i < n; ++i)
            if (a(w[i]) >= lo - kEps && a(w[i]) <= hi + kEps) t += Ab(w[i]);
        return t;
    }
};

// Sets f so that the bars together have area As. The bars must come in with f = 1, because f is
// replaced, not multiplied. Example: if only 8 of 16 bars of As / 16 fit the array, each gets f =
// 2.
void SchaalOpPercentage(STAALBETONWAPENING* staven, int n, double As) {
    double som = 0;
    for (int i = 0; i < n; ++i) som += Staven::Ab(staven[i]);
    if (som > kEps)
        for (int i = 0; i < n; ++i) staven[i].f = As / som;
}

// The values of the material and the stiffnesses shared by the box and the tube.
struct Materiaal {
    // Ecd holds the modulus already reduced for creep, Ecm the unreduced one; they are not
    // interchangeable in the stiffness formulas.
    double phi, Ecm, Ecd, gA, gC, gS, fyd, fcd, fsd;
};

// Plastic neutral axis and the net values within 2 hn about one axis (width w of the section
// across the axis, d its depth along it, binnen the inner width).
struct Neutraal {
    double hn, hE, AsE, Wpsn, Wpcn, Wpan;
};
Neutraal NeutraleLijn(const Staven& st, double Ac, double As, double t, double w, double d, double binnen,
                      const Materiaal& m) {
    Neutraal r{};
    double x = (Ac * m.fcd - As * (2 * m.fsd - m.fcd)) / (2 * w * m.fcd + 4 * t * (2 * m.fyd - m.fcd));
    // Written as a negated test so that a NaN also becomes 0. With hn = 0 the net moduli below all
    // come out as 0.
    if (!(x > 0)) x = 0;
    r.hn = x;
    // Halfway between hn and the outer face at d / 2: hn 40 and d 200 give 70.
    r.hE = x / 2 + d / 4;
    r.AsE = st.ABand(x, r.hE);
    r.Wpsn = st.W(x);
    // Within 2 hn the concrete gets the inner width less the bars, and the steel the remainder of
    // the full width. Example: w 200, binnen 180, x 40 and no bars give 288000 for concrete and
    // 320000 - 288000 = 32000 for steel.
    r.Wpcn = binnen * x * x - r.Wpsn;
    r.Wpan = w * x * x - r.Wpcn - r.Wpsn;
    return r;
}

void ZetNeutraal(const Neutraal& n, STAALBETONPRFRES& r, bool yAs) {
    (yAs ? r.hn_y : r.hn_z) = n.hn;
    (yAs ? r.hE_y : r.hE_z) = n.hE;
    (yAs ? r.AsE_y : r.AsE_z) = n.AsE;
    (yAs ? r.Wpsn_y : r.Wpsn_z) = n.Wpsn;
    (yAs ? r.Wpcn_y : r.Wpcn_z) = n.Wpcn;
    (yAs ? r.Wpan_y : r.Wpan_z) = n.Wpan;
}

bool Afronden(STAALBETONPRFRES* res, double EA, double EIy, double EIz) {
    // EA is tested first, so the divisions that follow have a positive divisor. The record is
    // written only when all three stiffnesses are positive.
    if (EA <= 0 || EIy / EA <= 0 || EIz / EA <= 0) return false;
    res->EA = EA;
    res->EI_y = EIy;
    res->EI_z = EIz;
    return true;
}

void ZetMateriaal(STAALBETONPRFRES* res, const Materiaal& m) {
    res->Ecm = m.Ecm;
    res->Ecd = m.Ecd;
    res->gamma_a = m.gA;
    res->gamma_s = m.gS;
    res->gamma_c = m.gC;
    res->fyd = m.fyd;
    res->fcd = m.fcd;
    res->fsd = m.fsd;
}

// Plastic moduli of the concrete and the steel of a box about one axis (d the depth along it, w
// the width across it, ri the inner corner radius); a tube takes them with d = w = D.
struct Moduli {
    double Wpc, Wpa;
};
Moduli PlastischeModuli(double d, double w, double t, double ri, double Wps) {
    const double rt = ri + t;
    Moduli m{};
    // Solid inner rectangle, less the rounded corners and the bars. For a tube d / 2 - t - ri is
    // 0: D 200 and t 10 give ri 90 and 1458000 - 486000 = 972000, which is the circle's 180^3 / 6.
    m.Wpc = (w - 2 * t) * (d - 2 * t) * (d - 2 * t) / 4 - 2.0 / 3.0 * ri * ri * ri - kVierMinPi * ri * ri * (d / 2 - t - ri) -
            Wps;
    // The steel is what the outer shape leaves after concrete and bars, so Wpc must be known
    // first. The outer corner radius used here is ri + t, whereas the areas use the radius re
    // passed in.
    m.Wpa = w * d * d / 4 - 2.0 / 3.0 * rt * rt * rt - kVierMinPi * rt * rt * (d / 2 - t - ri) - m.Wpc - Wps;
    return m;
}

// The stiffnesses and the final tests of a section whose areas and moments are in the record.
int Afsluiten(STAALBETONPRFRES* res, const Materiaal& m, int n, double NEd, double NGEd) {
    STAALBETONPRFRES& r = *res;
    ZetMateriaal(res, m);
    const double Ea = r.Ea, Es = r.Es;
    // Ecm goes in unreduced because StaalBeton_Stijfheid applies the creep itself; passing Ecd
    // would reduce it twice. EA below does take Ecd, as nothing else reduces it there.
    const double EIy = StaalBeton_Stijfheid(r.Ia_y, r.Is_y, r.Ic_y, Ea, Es, m.Ecm, m.phi, NEd, NGEd);
    const double EIz = StaalBeton_Stijfheid(r.Ia_z, r.Is_z, r.Ic_z, Ea, Es, m.Ecm, m.phi, NEd, NGEd);
    const double EA = Ea * r.Aa + Es * r.As + 0.6 * m.Ecd * r.Ac;
    r.n = r.nWap = n;
    if (Afronden(res, EA, EIy, EIz)) return 1;
    // A refused section leaves a zeroed record, but the spacing message is carried over the
    // clearing so that the caller can still show it.
    const int bewaard = r.errormelding;
    std::memset(res, 0, sizeof *res);
    r.errormelding = bewaard;
    return 0;
}

}  // namespace

// An fsk of about 0 is accepted, for a section without reinforcement, while fy and fck must be
// positive. NaN fails every comparison and is refused.
bool StaalBeton_MateriaalOk(double fy, double fck, double fsk) {
    const bool fyOk = fy > 0 && fy <= 1000;
    const bool fckOk = fck > 0 && fck <= 200;
    const bool fskOk = std::fabs(fsk) < 0.001 || (fsk > 0 && fsk <= 1000);
    return fyOk && fckOk && fskOk;
}

// A positive factor from the caller wins. Otherwise it follows from the notional size 2A / u of
// the concrete, a rectangle c x d for type 40 and else a circle of diameter c. Example: a circle
// of 180 and a square of 180 both give 90.
double StaalBeton_BepKruipfactor(double kruipFactor, int type, double c, double d, double fck) {
    if (kruipFactor > 0) return kruipFactor;
    const double A = type == 40 ? c * d : kPi * c * c / 4;
    const double u = type == 40 ? 2 * c + 2 * d : kPi * c;
    if (u <= 0) return 0.0;
    return KRBET_Bepaal_Kruipfactor(fck, 2 * A / u, 50.0, 28.0, 2, 999999.0, nullptr);
}

int StaalBeton_WapeningBuis(double D, double t, double dg, double dekking, int wapType, double wapPerc, int nStaven,
                            double diam, STAALBETONWAPENING* staven, int capaciteit, int* aantal, int* melding) {
    // The result turns 0 only when bars would overlap; a gap that is merely too small sets the
    // message and keeps 1.
    int resultaat = 1;
    *aantal = 0;
    *melding = 0;
    int g = nStaven;
    double d = diam, As = 0;
    if (wapType == WAPTYP_PERC) {
        // With a percentage the given number and diameter are ignored: 16 equal bars share As. A
        // percentage of zero leaves no bars and still succeeds.
        g = 0;
        if (wapPerc > kEps) {
            As = wapPerc * kPi * (D - 2 * t) * (D - 2 * t) / 4 / 100;
            g = 16;
            d = std::sqrt(4 * (As / 16) / kPi);
        }
    }
    if (g <= 0 || !staven || capaciteit <= 0) return resultaat;
    const int k = std::min(g, capaciteit);
    const double delta = 360.0 / k;
    // Radius of the circle through the bar centres.
    const double m = D / 2 - t - dekking - d / 2;
    if (wapType == WAPTYP_AANT) {
        // w1 is the clear distance between opposite bars, w2 that between neighbours. Example: D
        // 200, t 10, cover 30 and 8 bars of 16 give m = 52, w1 = 88 and w2 = 104 x 0.414 - 16,
        // about 27.
        const double w1 = D - 2 * t - 2 * dekking - 2 * d;
        const double w2 = 2 * m * std::tan(delta / 2 * kGraad) - d;
        double s = 0;
        KRBET_bepaal_min_tussenruimte(2, d, dg, &s);
        if (s > w1 || s > w2) {
            *melding = kStaalBetonMeldingAfstand;
            if (d > w1 || d > w2) resultaat = 0;
        }
    }
    for (int i = 0; i < k; ++i) {
        // When all bars fit, k equals g and both offsets are half a step, so bar i stands at (i +
        // 1) delta: 8 bars start at 45 degrees and the last lies on the y axis. This also runs
        // when the spacing was refused.
        const double theta = (i * delta + delta / 2 + 180.0 / g) * kGraad;
        staven[i] = STAALBETONWAPENING{m * std::cos(theta), m * std::sin(theta), d, 1.0};
    }
    *aantal = k;
    if (wapType == WAPTYP_PERC) SchaalOpPercentage(staven, k, As);
    return resultaat;
}

int StaalBeton_WapeningKoker(double h, double b, double t, double rInt, double dg, double dekking, int wapType,
                             double wapPerc, int nHoek, double dHoek, int nFlank, double dFlank,
                             STAALBETONWAPENING* staven, int capaciteit, int* aantal, int* melding) {
    int resultaat = 1;
    *aantal = 0;
    *melding = 0;
    double q = 0, dc = dHoek, df = dFlank, As = 0;
    if (wapType == WAPTYP_PERC) {
        // A percentage replaces the given bars by four in the corners and four at mid-side, each
        // with As / 8. Example: an inner area of 32400 and 2 percent give As 648, 81 per bar and a
        // diameter of about 10.2.
        nHoek = nFlank = 0;
        if (wapPerc > kEps) {
            const double Ai = (h - 2 * t) * (b - 2 * t) - kVierMinPi * rInt * rInt;
            As = wapPerc * Ai / 100;
            nHoek = nFlank = 4;
            dc = df = std::sqrt(4 * (As / 8) / kPi);
        }
    }
    int n = 0;
    // A bar beyond the capacity is dropped without a message, and n counts only the bars stored.
    // With a null array n stays 0, yet the spacing test below still runs.
    auto leg = [&](double y, double z, double d) {
        if (staven && n < capaciteit) staven[n++] = STAALBETONWAPENING{y, z, d, 1.0};
    };
    // Corner bars exist only for a count of exactly 4; any other number places none.
    const bool hoek = nHoek == 4;
    if (hoek) {
        const double a = t + dekking + dc / 2;
        leg(b / 2 - a, h / 2 - a, dc);
        leg(-b / 2 + a, h / 2 - a, dc);
        leg(-b / 2 + a, -h / 2 + a, dc);
        leg(b / 2 - a, -h / 2 + a, dc);
        // Clear gap between corner bars along the shorter side: 200 x 200, t 10, cover 30 and bars
        // of 16 give a = 48 and q = 88.
        q = std::min(h, b) - 2 * a - dc;
    }
    const double c = t + dekking + df / 2;
    const double Ly = b - 2 * c, Lz = h - 2 * c, Lmin = std::min(h, b) - 2 * c;
    const bool flank = nFlank == 4 || nFlank == 8 || nFlank == 12;
    if (nFlank == 4 || nFlank == 12) {
        leg(Ly / 2, 0, df);
        leg(-Ly / 2, 0, df);
        leg(0, Lz / 2, df);
        leg(0, -Lz / 2, df);
        // Mid-side bars halve the spacing, so this smaller gap replaces the one between the
        // corners. With the same sizes Lmin is 104 and q = 52 - 16 = 36.
        q = Lmin / 2 - (dc / 2 + df / 2);
        if (nFlank == 12) {
            // With the mid-side bars these stand at the quarter points, which leaves a gap of 26 -
            // 16 = 10 in the same example.
            const std::pair<double, double> extra[] = {{Ly / 2, Lz / 4},  {-Ly / 2, Lz / 4},  {Ly / 4, Lz / 2},
                                                       {Ly / 4, -Lz / 2}, {Ly / 2, -Lz / 4},  {-Ly / 2, -Lz / 4},
                                                       {-Ly / 4, Lz / 2}, {-Ly / 4, -Lz / 2}};
            for (const auto& p : extra) leg(p.first, p.second, df);
            q = Lmin / 4 - (dc / 2 + df / 2);
        }
    } else if (nFlank == 8) {
        // Two bars per side at Lz / 6 or Ly / 6 from the middle divide the length between the
        // corners into three equal parts.
        const std::pair<double, double> acht[] = {{Ly / 2, Lz / 6},  {-Ly / 2, Lz / 6},  {Ly / 6, Lz / 2},
                                                  {Ly / 6, -Lz / 2}, {Ly / 2, -Lz / 6},  {-Ly / 2, -Lz / 6},
                                                  {-Ly / 6, Lz / 2}, {-Ly / 6, -Lz / 2}};
        for (const auto& p : acht) leg(p.first, p.second, df);
        q = Lmin / 3 - (dc / 2 + df / 2);
    }
    *aantal = n;
    // Bars from a percentage are scaled to As and skip the spacing test; q matters only for bars
    // given by number.
    if (wapType == WAPTYP_PERC) {
        SchaalOpPercentage(staven, n, As);
    } else {
        // The thickest bar actually present decides. Without corner or flank bars dmax stays 0 and
        // the test is skipped, as q would still be 0 and refuse the section.
        double dmax = hoek && dc > 0 ? dc : 0.0;
        if (flank) dmax = std::max(df, dmax);
        if (dmax > 0) {
            double s = 0;
            KRBET_bepaal_min_tussenruimte(2, dmax, dg, &s);
            if (s > q) *melding = kStaalBetonMeldingAfstand;
            if (dmax > q) resultaat = 0;
        }
    }
    return resultaat;
}

void StaalBeton_SoortelijkeMassa(double* rhoA, double* rhoS, double* rhoC, int kNm3) {
    // Turns kg/m3 into kN/m3 with 10 m/s2: 7850 becomes 78.5.
    const double f = kNm3 ? 10.0 / 1000.0 : 1.0;
    if (rhoA) *rhoA = EN3_P11_3_2_6_h1_SoortMassa() * f;
    if (rhoS) *rhoS = EN2_P11_3_2_7_h3_SM_betonstaal() * f;
    if (rhoC) *rhoC = KRBET_Bepaal_SM_Beton(0, 0) * f;
}

double StaalBeton_Stijfheid(double Ia, double Is, double Ic, double Ea, double Es, double Ecm, double phi_t,
                            double NEd, double NGEd) {
    // The concrete counts for 0.6 of its creep-reduced stiffness, while steel and bars count in
    // full. Ic must already be net of the bars.
    return Ea * Ia + Es * Is + 0.6 * StaalBeton_EcEff(Ecm, phi_t, NEd, NGEd) * Ic;
}

int StaalBeton_BerKoker(double h, double b, double t, double ri, double re, double fy, double fck, double fsk,
                        double dekking, double dg, double wapPerc, int wapType, int nHoek, double dHoek, int nFlank,
                        double dFlank, int situatie, double NEd, double NGEd, double kruipFactor, STAALBETONPRFRES* res,
                        int* melding) {
    if (!res || !melding) return 0;
    const double Ea = EN3_P11_3_2_6_h1_Ed(), Es = Ea;
    // Cleared before the input is tested, so a section refused there leaves a zeroed record.
    std::memset(res, 0, sizeof *res);
    *melding = 0;
    if (!StaalBeton_MateriaalOk(fy, fck, fsk) || h <= 0 || b <= 0 || t <= 0 || ri < 0 || re < 0) return 0;
    Materiaal m{};
    // The creep factor must come before the material values, since these include the creep-reduced
    // modulus.
    m.phi = StaalBeton_BepKruipfactor(kruipFactor, 40, h - 2 * t, b - 2 * t, fck);
    StaalBeton_BepMateriaal(fy, fck, fsk, situatie, m.phi, NEd, NGEd, &m.Ecm, &m.Ecd, &m.gA, &m.gC, &m.gS, &m.fyd,
                            &m.fcd, &m.fsd);
    int n = 0;
    const int ok = StaalBeton_WapeningKoker(h, b, t, ri, dg, dekking, wapType, wapPerc, nHoek, dHoek, nFlank, dFlank,
                                            res->Wap, kStaalBetonMaxStaven, &n, &res->errormelding);
    *melding = res->errormelding;
    // On overlapping bars the record keeps the bars and the message; areas and stiffnesses are
    // still 0.
    if (!ok) return 0;
    // Both views read the bars inside the record itself, so the record must not be cleared before
    // the last sum is taken.
    const Staven sy{res->Wap, n, true}, sz{res->Wap, n, false};
    const double hi = h - 2 * t, bi = b - 2 * t;
    STAALBETONPRFRES& r = *res;
    r.Ea = Ea;
    r.Es = Es;
    r.Aa = OppRR(h, b, re) - OppRR(hi, bi, ri);
    r.As = sy.A();
    r.Ac = OppRR(hi, bi, ri) - r.As;
    r.Ia_y = TraagheidRR(h, b, re) - TraagheidRR(hi, bi, ri);
    // The z axis uses the same formula with h and b exchanged, as the first argument is the depth
    // measured from the axis.
    r.Ia_z = TraagheidRR(b, h, re) - TraagheidRR(bi, hi, ri);
    r.Is_y = sy.I();
    r.Is_z = sz.I();
    r.Ic_y = TraagheidRR(hi, bi, ri) - r.Is_y;
    r.Ic_z = TraagheidRR(bi, hi, ri) - r.Is_z;
    r.Wps_y = sy.W();
    r.Wps_z = sz.W();
    const Moduli my = PlastischeModuli(h, b, t, ri, r.Wps_y), mz = PlastischeModuli(b, h, t, ri, r.Wps_z);
    r.Wpc_y = my.Wpc;
    r.Wpa_y = my.Wpa;
    r.Wpc_z = mz.Wpc;
    r.Wpa_z = mz.Wpa;
    ZetNeutraal(NeutraleLijn(sy, r.Ac, r.As, t, b, h, b - 2 * t, m), r, true);
    ZetNeutraal(NeutraleLijn(sz, r.Ac, r.As, t, h, b, h - 2 * t, m), r, false);
    return Afsluiten(res, m, n, NEd, NGEd);
}

int StaalBeton_BerBuis(double D, double t, double fy, double fck, double fsk, double dekking, double dg,
                       double wapPerc, int wapType, int nStaven, double diam, int situatie, double NEd, double NGEd,
                       double kruipFactor, STAALBETONPRFRES* res, int* melding) {
    if (!res || !melding) return 0;
    const double Ea = EN3_P11_3_2_6_h1_Ed(), Es = Ea;
    std::memset(res, 0, sizeof *res);
    *melding = 0;
    if (!StaalBeton_MateriaalOk(fy, fck, fsk) || D <= 0 || t <= 0) return 0;
    Materiaal m{};
    m.phi = StaalBeton_BepKruipfactor(kruipFactor, 41, D - 2 * t, D - 2 * t, fck);
    StaalBeton_BepMateriaal(fy, fck, fsk, situatie, m.phi, NEd, NGEd, &m.Ecm, &m.Ecd, &m.gA, &m.gC, &m.gS, &m.fyd,
                            &m.fcd, &m.fsd);
    int n = 0;
    const int ok = StaalBeton_WapeningBuis(D, t, dg, dekking, wapType, wapPerc, nStaven, diam, res->Wap,
                                           kStaalBetonMaxStaven, &n, &res->errormelding);
    *melding = res->errormelding;
    if (!ok) return 0;
    const Staven sy{res->Wap, n, true}, sz{res->Wap, n, false};
    const double di = D - 2 * t, r = D / 2 - t;
    STAALBETONPRFRES& s = *res;
    s.Ea = Ea;
    s.Es = Es;
    s.Aa = kPi * (D * D - di * di) / 4;
    s.As = sy.A();
    // The bars displace concrete, so As has to be known before this line; the same holds for Ic
    // and Is below.
    s.Ac = kPi * di * di / 4 - s.As;
    s.Ia_y = s.Ia_z = kPi * (std::pow(D, 4) - std::pow(di, 4)) / 64;
    s.Is_y = sy.I();
    s.Is_z = sz.I();
    s.Ic_y = kPi * std::pow(di, 4) / 64 - s.Is_y;
    s.Ic_z = kPi * std::pow(di, 4) / 64 - s.Is_z;
    s.Wps_y = sy.W();
    s.Wps_z = sz.W();
    // The box formulas with h = b = D and the inner radius r.
    const Moduli my = PlastischeModuli(D, D, t, r, s.Wps_y), mz = PlastischeModuli(D, D, t, r, s.Wps_z);
    s.Wpc_y = my.Wpc;
    s.Wpa_y = my.Wpa;
    s.Wpc_z = mz.Wpc;
    s.Wpa_z = mz.Wpa;
    // The neutral axis treats the tube as a box with outer width D and inner width di; the curve
    // of the wall within 2 hn is not counted.
    ZetNeutraal(NeutraleLijn(sy, s.Ac, s.As, t, D, D, di, m), s, true);
    ZetNeutraal(NeutraleLijn(sz, s.Ac, s.As, t, D, D, di, m), s, false);
    return Afsluiten(res, m, n, NEd, NGEd);
}

namespace {

void WisselAssen(PROFGEG* w) {
    std::swap(w->excy, w->excz);
    std::swap(w->Iy, w->Iz);
    std::swap(w->isy, w->isz);
    std::swap(w->Wy, w->Wz);
    std::swap(w->Sy, w->Sz);
    std::swap(w->ssy, w->ssz);
}

void SchrijfEquivalent(PROFGEG* w, const STAALBETONPRFRES& r, double vezelY, double vezelZ, bool zetVezelY) {
    double rhoA = 0, rhoS = 0, rhoC = 0;
    StaalBeton_SoortelijkeMassa(&rhoA, &rhoS, &rhoC, 1);
    // Dividing by Ea gives the area and moments of a section of steel alone with the same
    // stiffnesses.
    const double a = r.EA / r.Ea, Iy = r.EI_y / r.Ea, Iz = r.EI_z / r.Ea;
    w->a = static_cast<float>(a);
    // Steel area with the same weight per length as the three materials together, which differs
    // from the stiffness area a.
    w->a_gemiddeld = static_cast<float>((r.Aa * rhoA + r.As * rhoS + r.Ac * rhoC) / rhoA);
    // When zetVezelY is false the caller's excy is left alone, though Wy still uses vezelY.
    if (zetVezelY) w->excy = static_cast<float>(vezelY);
    w->Iy = static_cast<float>(Iy);
    w->isy = static_cast<float>(std::sqrt(Iy / a));
    w->Wy = static_cast<float>(Iy / vezelY);
    w->excz = static_cast<float>(vezelZ);
    w->Iz = static_cast<float>(Iz);
    w->isz = static_cast<float>(std::sqrt(Iz / a));
    w->Wz = static_cast<float>(Iz / vezelZ);
    // Must come last: it exchanges the finished y and z values for a profile with direction Z.
    if (w->richting == 'Z') WisselAssen(w);
}

}  // namespace

int StaalBeton_ProfWaardenKoker(PROFGEG* w, double fy, double fck, double fsk, double dekking, double dg,
                                double wapPerc, int wapType, int nHoek, double dHoek, int nFlank, double dFlank,
                                int situatie, double NEd, double NGEd, double kruipFactor, int* melding) {
    int m = 0;
    if (melding) *melding = 0;
    if (!w) return 0;
    STAALBETONPRFRES r;
    const int ok = StaalBeton_BerKoker(w->h, w->b, w->tw, w->r1, w->r2, fy, fck, fsk, dekking, dg, wapPerc, wapType,
                                       nHoek, dHoek, nFlank, dFlank, situatie, NEd, NGEd, kruipFactor, &r, &m);
    // Passed on before the result is tested, so the caller also gets the message of a refused
    // section. The profile record changes only on success.
    if (melding) *melding = m;
    if (!ok) return 0;
    SchrijfEquivalent(w, r, w->h / 2.0, w->b / 2.0, true);
    return 1;
}

int StaalBeton_ProfWaardenBuis(PROFGEG* w, double fy, double fck, double fsk, double dekking, double dg,
                               double wapPerc, int wapType, int nStaven, double diam, int situatie, double NEd,
                               double NGEd, double kruipFactor, int* melding) {
    int m = 0;
    if (melding) *melding = 0;
    if (!w) return 0;
    STAALBETONPRFRES r;
    const int ok = StaalBeton_BerBuis(w->h, w->tw, fy, fck, fsk, dekking, dg, wapPerc, wapType, nStaven, diam,
                                      situatie, NEd, NGEd, kruipFactor, &r, &m);
    if (melding) *melding = m;
    if (!ok) return 0;
    SchrijfEquivalent(w, r, w->h / 2.0, w->h / 2.0, false);
    return 1;
}

int StaalBeton_BepGevuldeBuis(STR_PROFIEL_GEG* p, int situatie, double NEd, double NGEd, const STR_STAALBETON* sb,
                              STAALBETONPRFRES* res, int* melding) {
    if (melding) *melding = 0;
    if (!res) return 0;
    // Cleared before p and sb are tested, so a call without them also leaves a zeroed record.
    std::memset(res, 0, sizeof *res);
    if (!p || !sb) return 0;
    const double h = p->h, b = p->b, t = p->tw, ri = p->r1, re = p->r2;
    const STR_STAALBETON s = *sb;  // packed record: read through a copy
    int m = 0, ok = 0;
    // Any other section type leaves ok at 0 and the profile untouched. Both calls fix dg at 16.
    if (p->type == PRF_TYPE_GEVULDE_KOKER) {
        ok = StaalBeton_BerKoker(h, b, t, ri, re, s.fy, s.f_ck_cil, s.fsk, s.Dekking, 16.0, s.Wap_Perc, s.Wap_Type,
                                 s.Wap_nStaven, s.Wap_Diam, s.nFlankStaven, s.dFlankDiam, situatie, NEd, NGEd,
                                 s.KruipFactor, res, &m);
    } else if (p->type == PRF_TYPE_GEVULDE_BUIS && h > 0 && t > 0) {
        ok = StaalBeton_BerBuis(h, t, s.fy, s.f_ck_cil, s.fsk, s.Dekking, 16.0, s.Wap_Perc, s.Wap_Type, s.Wap_nStaven,
                                s.Wap_Diam, situatie, NEd, NGEd, s.KruipFactor, res, &m);
    }
    if (melding) *melding = m;
    if (!ok) return 0;
    const STAALBETONPRFRES& r = *res;
    const double a = r.EA / r.Ea, iy = r.EI_y / r.Ea, iz = r.EI_z / r.Ea;
    p->a = static_cast<float>(a);
    p->i[0] = iy;
    p->i[1] = iz;
    p->istr[0] = static_cast<float>(std::sqrt(iy / a));
    p->istr[1] = static_cast<float>(std::sqrt(iz / a));
    p->w[0] = static_cast<float>(iy / (h / 2));
    p->w[1] = static_cast<float>(iz / (b / 2));
    return 1;
}

void StaalBeton_BepWapeningOpp(int type, double h, double b, double t, double r, int wapType, double wapPerc,
                               int nStaven, double diam, int nFlank, double dFlank, int modus, double* As,
                               double* Ac) {
    double as = 0, ac = 0;
    if (!KRPRF_IsStaalBetonProfiel(static_cast<KRPRF_TYPE>(type))) {
        TT_WarningMessage("FALSE", "src/krstb/SRC/KREN4/StaalBeton", 1690, "Unknown section type");
    } else {
        // Inner area including the bars: the box less its rounded corners, or the circle of
        // diameter h - 2t.
        const double A = type == 40 ? (h - 2 * t) * (b - 2 * t) - kVierMinPi * r * r
                       : type == 41 ? kPi * (h - 2 * t) * (h - 2 * t) / 4
                                    : 0.0;
        if (wapType == WAPTYP_AANT) {
            as = nStaven * KRBET_WapOpp(diam);
            if (type == 40) as += nFlank * KRBET_WapOpp(dFlank);
        } else {
            as = wapPerc * A / 100;
        }
        // Mode 2 takes the bars out of the concrete area: an inner area of 32400 with 2 percent
        // gives As 648 and Ac 31752, in other modes Ac 32400.
        ac = modus == 2 ? A - as : A;
    }
    if (As) *As = as;
    if (Ac) *Ac = ac;
}

double Percentage_Van(double a, double b, int modus) {
    // Mode 2 expects b net of a, matching mode 2 of StaalBeton_BepWapeningOpp: 648 / (648 + 31752)
    // gives 2 percent again. The divisor must not be zero.
    if (modus == 2) return a / (a + b) * 100;
    return a / b * 100;
}

void Desel_StaalBeton(STR_STLBET_DLL_INFO* info) {
    // A null record is ignored; otherwise every byte becomes 0 and nothing is released.
    if (info) std::memset(info, 0, sizeof *info);
}
