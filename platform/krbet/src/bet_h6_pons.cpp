// EN 1992-1-1 6.4, punching: control perimeters and their areas, column heads, the eccentricity
// factor beta, the resistances without and with punching reinforcement (with 11.6.4.1 for
// lightweight concrete) and the factors of the national annexes.
#include <algorithm>
#include <cmath>

#include "krbet_intern.h"
#include "plat_krbet_h67.h"

using namespace krbet;

namespace {

// Computes the geometry and the resistances of a punching check as separate C functions. A column
// position is first turned into a number of quarter arcs and of legs to free edges; from these a
// perimeter length is a fixed part plus an arc part that grows linearly with the distance, which
// makes it possible to solve back from a length to a distance. The eccentricity formulas turn
// moments into a factor on the shear stress, and the resistance formulas give the stress the slab
// can take without and with reinforcement. No results are kept between calls; only the annex
// factors depend on the standard that is active.
double SinGrad(double grad) { return std::sin(grad * kPi / 180.0); }

// The side of the square with the circumference of a circle of diameter D, 6.4.2(4).
double VierkantVanRond(double D) { return kPi * D / 4.0; }

// The parts of a control perimeter of a column position: quarters around the column and legs to
// free edges (Y: the edge across c1, Z: the edge across c2 of a corner column).
struct Indeling {
    // These are counts, not lengths. Each quarter brings one quarter arc and, for a rectangle,
    // half of c1 and half of c2; each leg runs from the column axis to the free edge.
    int kwadranten, benenY, benenZ;
};

// On an unknown position ind stays as it was and false is returned. Callers must stop then,
// because zero quarters would make the arc part zero and the division by it invalid.
bool IndelingVan(int32_t kolomSoort, Indeling& ind) {
    switch (kolomSoort) {
        case PONS_PLAATS_MIDDEN: ind = {4, 0, 0}; return true;
        case PONS_PLAATS_RAND: ind = {2, 2, 0}; return true;
        case PONS_PLAATS_HOEK: ind = {1, 1, 1}; return true;
        default: return false;
    }
}

// Rectangular perimeter: the length without the arcs, and the arc length per unit distance.
void RechthoekDelen(const Indeling& ind, double c1, double c2, double randY, double randZ, double& vast,
                    double& perAfstand) {
    // For an edge column with c1 300, c2 400 and randY 100: 2 x 350 + 2 x (100 + 150) = 1200,
    // which equals 2 c1 + c2 + 2 randY.
    vast = ind.kwadranten * (c1 + c2) / 2.0 + ind.benenY * (randY + c1 / 2.0) + ind.benenZ * (randZ + c2 / 2.0);
    perAfstand = ind.kwadranten * kPi / 2.0;
}

// Circular perimeter about the centre of a column of diameter D: legs and arc per unit radius.
void RondDelen(const Indeling& ind, double D, double randY, double randZ, double& vast, double& perStraal) {
    // A circle has no straight faces, so only the legs are fixed. The arc is counted from the
    // centre, not from the column face as for the rectangle.
    vast = ind.benenY * (randY + D / 2.0) + ind.benenZ * (randZ + D / 2.0);
    perStraal = ind.kwadranten * kPi / 2.0;
}

// The radius about the column centre of a circular perimeter of a length; 0 when it is none.
double StraalRond(int32_t kolomSoort, double D, double randY, double randZ, double lengte) {
    Indeling ind{};
    if (!IndelingVan(kolomSoort, ind)) return 0.0;
    double vast = 0.0, per = 0.0;
    RondDelen(ind, D, randY, randZ, vast, per);
    // per is at least pi/2, since each known position has a quarter. A length shorter than the
    // legs would give a negative radius and ends at 0.
    return std::max(0.0, (lengte - vast) / per);
}

// (6.47) and (11.6.47): first term, minimum term and resistance.
void Vlak(double eerste, double minimum, double* c1, double* c2, double* c) {
    // The separate terms are optional for callers: EN2_P11_6_4_4_v_Rd_c passes null for both and
    // uses only the governing value.
    Zet(c1, eerste);
    Zet(c2, minimum);
    Zet(c, std::max(eerste, minimum));
}

// Every rho_l up to 0.02 counts in the first term, a small one included.
double Wortel3(double rho_l, double fck) { return std::cbrt(std::max(100.0 * std::min(rho_l, 0.02) * fck, 0.0)); }

}  // namespace

extern "C" {

// ---- control perimeters ------------------------------------------------------------------------------

double EN2_P11_6_4_2_h1_eerste_u1(double d) noexcept { return 2.0 * d; }

// This distance counts from the column centre, the previous one from the face. Neither is the
// length of the perimeter, despite u1 in their names.
double EN2_P11_6_4_2_h1_eerste_u1_incl(double d, double c) noexcept { return 2.0 * d + c / 2.0; }

int32_t NA2_P11_6_4_3_h6_BetaBovenGrens_fig_6_21N(int32_t plaatskolom, double* beta) noexcept {
    return KRBET_BepaalVerhoudingsgetalPonsOmtrek(plaatskolom, beta);
}

double EN2_P11_6_4_3_h4_u1ster(int32_t KolomSoort, int32_t eVormOmtrek, double c1, double c2, double d) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // For a circle c1 is the diameter and the c2 passed in is ignored; a diameter of 400 becomes a
    // square of 314.2.
    if (eVormOmtrek == PONS_VORM_ROND) c1 = c2 = VierkantVanRond(c1);
    const double a1 = std::min(1.5 * d, 0.5 * c1);
    switch (KolomSoort) {
        // Only a limited part of the sides across the edge counts. With c1 = c2 = 400 and d = 200,
        // a1 = min(300, 200) = 200 and the length is 400 + 400 + 1256.6 = 2056.6.
        case PONS_PLAATS_RAND: return 2.0 * a1 + c2 + 2.0 * kPi * d;
        case PONS_PLAATS_HOEK: return a1 + std::min(1.5 * d, 0.5 * c2) + kPi * d;
        default: return 99999.0;  // an interior column has no reduced perimeter
    }
    });
}

void EN2_P11_6_4_2_BepRondeKolom_c1_c2(double D, double* c1, double* c2) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(c1, VierkantVanRond(D));
    Zet(c2, VierkantVanRond(D));
    });
}

double EN2_P11_6_4_2_h8_frm_6_33(double l_H, double d, double c) noexcept { return 2.0 * d + l_H + 0.5 * c; }

double EN2_P11_6_4_2_h8_frm_6_34(double d, double l1, double l2) noexcept {
    return 2.0 * d + 0.56 * std::sqrt(std::max(l1 * l2, 0.0));
}

// The check takes the lesser of (6.34) and this one, with l1 the smaller side. (6.34) governs for
// a square head; this one governs once l2 exceeds about 1.52 l1, where 0.56 sqrt(l1 l2) passes
// 0.69 l1.
double EN2_P11_6_4_2_h8_frm_6_35(double d, double l1) noexcept { return 2.0 * d + 0.69 * l1; }

double EN2_P11_6_4_2_h11_frm_6_36(double l_H, double d, double c) noexcept { return l_H + 2.0 * d + 0.5 * c; }

double EN2_P11_6_4_2_h11_frm_6_37(double h_H, double d, double c) noexcept { return 2.0 * (d + h_H) + 0.5 * c; }

double EN2_P11_6_4_2_h8_Bep_l1(double c1, double l_H1) noexcept { return c1 + 2.0 * l_H1; }

double EN2_P11_6_4_2_h8_Bep_l2(double c2, double l_H2) noexcept { return c2 + 2.0 * l_H2; }

// The comparison is strict: a head with l_H exactly 2 h_H still counts as short, and one section
// outside the head is enough.
BOOL EN2_P11_6_4_2_h9_IsControleKopEnPlaatNodig(double l_H, double h_H) noexcept { return l_H > 2.0 * h_H ? TRUE : FALSE; }

double EN2_P11_6_4_5_h3_u0(int32_t KolomSoort, int32_t eVormKolom, double b_y, double b_z, double d) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const bool rond = eVormKolom == PONS_VORM_ROND;
    double c1 = b_y, c2 = b_z;
    if (rond) c1 = c2 = VierkantVanRond(b_y);
    switch (KolomSoort) {
        // An interior circle keeps its true circumference; the equivalent square serves the edge
        // and corner cases only.
        case PONS_PLAATS_MIDDEN: return rond ? kPi * b_y : 2.0 * (b_y + b_z);
        // The part along the sides is capped at 1.5 d each. For c1 300, c2 400 and d 150: min(400
        // + 450, 400 + 600) = 850.
        case PONS_PLAATS_RAND: return std::min(c2 + 3.0 * d, c2 + 2.0 * c1);
        case PONS_PLAATS_HOEK: return std::min(3.0 * d, c1 + c2);
        default: return 0.0;
    }
    });
}

double EN2_P11_6_4_2_VormRechthoek_Omtrek(double dAfm1, double dAfm2, int32_t nKwadrantenRond,
                                          double dAfstandTotPeriferie, int32_t nRandAfstandY, double dRandAfstandY,
                                          int32_t nRandAfstandZ, double dRandAfstandZ) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const Indeling ind{nKwadrantenRond, nRandAfstandY, nRandAfstandZ};
    double vast = 0.0, per = 0.0;
    RechthoekDelen(ind, dAfm1, dAfm2, dRandAfstandY, dRandAfstandZ, vast, per);
    // The distance counts from the column face. An interior column of 300 x 400 at 400 has 1400 +
    // 2 pi x 400 = 3913.3. The counts are used as the caller gives them, without a check against a
    // position.
    return vast + per * dAfstandTotPeriferie;
    });
}

double EN2_P11_6_4_2_VormRond_Omtrek(double dDiameter, int32_t nKwadrantenRond, double dAfstandTotPeriferie,
                                     int32_t nRandAfstandY, double dRandAfstandY, int32_t nRandAfstandZ,
                                     double dRandAfstandZ) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const Indeling ind{nKwadrantenRond, nRandAfstandY, nRandAfstandZ};
    double vast = 0.0, per = 0.0;
    RondDelen(ind, dDiameter, dRandAfstandY, dRandAfstandZ, vast, per);
    // Half the diameter is added because RondDelen gives the arc per unit of radius from the
    // centre, while the argument counts from the face.
    return vast + per * (dDiameter / 2.0 + dAfstandTotPeriferie);
    });
}

double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(int32_t KolomSoort, double c1, double c2,
                                                                       double randafstand_y, double randafstand_z,
                                                                       double lengte_periferie) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    Indeling ind{};
    if (!IndelingVan(KolomSoort, ind)) return 0.0;
    double vast = 0.0, per = 0.0;
    // The corner legs count from the column's axes, as for the edge column and the perimeter length.
    RechthoekDelen(ind, c1, c2, randafstand_y, randafstand_z, vast, per);
    // Inverts the rectangular perimeter length: 3913.3 for the interior column of 300 x 400 gives
    // (3913.3 - 1400) / 6.283 = 400 again. A length that the column and its legs already exceed
    // gives 0.
    return std::max(0.0, (lengte_periferie - vast) / per);
    });
}

double EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(int32_t KolomSoort, double c1, double randafstand_y,
                                                                double randafstand_z, double lengte_periferie) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // StraalRond answers from the centre, so half the diameter is taken off to get the distance
    // from the face. The clamp also covers its answer 0 for an unknown position.
    return std::max(0.0, StraalRond(KolomSoort, c1, randafstand_y, randafstand_z, lengte_periferie) - c1 / 2.0);
    });
}

// The reference point of the result depends on the case: the column centre with a head, the column
// face without one. A caller that adds an offset must know which of the two it has.
double EN2_P11_6_4_2_r_out(int32_t Uitvoering, int32_t KolomSoort, int32_t eVormOmtrek, double c1, double c2,
                           double /*d*/, double RandAfstandy, double RandAfstandz, double u_out_ef) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // With a column head the outer perimeter is the circle about the column centre, as the
    // control perimeters of 6.4.2(8) to (11) are measured; the corner column included.
    if (Uitvoering == UITV_KOLOMKOP_EVENWIJDIG || Uitvoering == UITV_KOLOMKOP_SCHUIN)
        return StraalRond(KolomSoort, c1, RandAfstandy, RandAfstandz, u_out_ef);
    if (eVormOmtrek == PONS_VORM_ROND)
        return EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRond(KolomSoort, c1, RandAfstandy, RandAfstandz,
                                                                       u_out_ef);
    return EN2_P11_6_4_Bepaal_AfstandRandTotPeriferieBijLengteRechthoekig(KolomSoort, c1, c2, RandAfstandy,
                                                                          RandAfstandz, u_out_ef);
    });
}

void EN2_P11_6_4_2_OmtrekEnOppervlakPonsControleDoorsnede(int32_t /*Uitvoering*/, int32_t KolomSoort,
                                                          int32_t /*eVormKolom*/, int32_t /*eVormKolomKop*/,
                                                          int32_t eVormOmtrek, double c1, double c2,
                                                          double RandAfstandy, double RandAfstandz,
                                                          double AfstandPeriferieTotMiddenKolom,
                                                          double AfstandPeriferieTotRand, double* ui, double* Ai) {
    PlatGuardVoid(krbet::kFout, [&] {
    Indeling ind{};
    if (!IndelingVan(KolomSoort, ind)) {
        Zet(ui, 0.0);
        Zet(Ai, 0.0);
        return;
    }
    double vast = 0.0, per = 0.0;
    // The area is that of the section the perimeter and the free edges enclose, for every position.
    if (eVormOmtrek == PONS_VORM_ROND) {
        // A circle of radius R about the centre; the legs run from its axes to the free edges at
        // Ly and Lz from the centre. The area is the disc part plus the strips to the edges.
        const double R = AfstandPeriferieTotMiddenKolom;
        // c1 is the diameter, so it sets the distance to both free edges; c2 plays no part in the
        // circular case.
        const double Ly = RandAfstandy + c1 / 2.0, Lz = RandAfstandz + c1 / 2.0;
        RondDelen(ind, c1, RandAfstandy, RandAfstandz, vast, per);
        Zet(ui, vast + per * R);
        double A = ind.kwadranten * kPi * R * R / 4.0;
        // Half a disc plus a rectangle of 2R by Ly. With R 500 and Ly 300: 392699 + 300000 =
        // 692699.
        if (KolomSoort == PONS_PLAATS_RAND) A += 2.0 * R * Ly;
        // A quarter disc, a strip towards each edge, and the rectangle Ly by Lz in the corner of
        // the slab that both strips leave open.
        if (KolomSoort == PONS_PLAATS_HOEK) A += R * Ly + R * Lz + Ly * Lz;
        Zet(Ai, A);
        return;
    }
    // A rectangular perimeter at a from the faces: the rectangle it spans to the free edges less
    // the corners that its quarter circles cut off.
    const double a = AfstandPeriferieTotRand;
    RechthoekDelen(ind, c1, c2, RandAfstandy, RandAfstandz, vast, per);
    Zet(ui, vast + per * a);
    // On the side of a free edge the section ends at that edge, so a counts once; without a free
    // edge it counts on both sides.
    const double by = ind.benenY > 0 ? c1 + a + RandAfstandy : c1 + 2.0 * a;
    const double bz = ind.benenZ > 0 ? c2 + a + RandAfstandz : c2 + 2.0 * a;
    // Each quarter circle leaves out a2 - pi a2 / 4 = 0.215 a2 of its square. At a = 400 an
    // interior column loses 4 x 34336 = 137345.
    Zet(Ai, by * bz - ind.kwadranten * (1.0 - kPi / 4.0) * a * a);
    });
}

// ---- eccentricity --------------------------------------------------------------------------------------

double EN2_P11_6_4_3_v_Ed(double beta, double VEd, double ui, double d) noexcept {
    if (std::fabs(ui * d) <= kNul) return 0.0;
    return beta * VEd / (ui * d);
}

double EN2_P11_6_4_3_h3_frm_6_39_beta(double k, double MEd, double VEd, double u1, double W1) noexcept {
    // Without a load or without W1 there is no eccentricity to express, and beta stays neutral at
    // 1.0. The other beta formulas below return 0 when their divisor vanishes.
    if (std::fabs(VEd) <= kNul || std::fabs(W1) <= kNul) return 1.0;
    return 1.0 + k * MEd / VEd * u1 / W1;
}

double EN2_P11_6_4_3_h3_frm_6_41_W1(double c1, double c2, double d) noexcept {
    // W1 is the integral of the distance to the axis along the perimeter at 2d, hence an area. For
    // c1 = c2 = 400 and d = 200 it is 80000 + 160000 + 320000 + 640000 + 502655 = 1702655 mm2.
    return c1 * c1 / 2.0 + c1 * c2 + 4.0 * c2 * d + 16.0 * d * d + 2.0 * kPi * d * c1;
}

double EN2_P11_6_4_3_h3_frm_6_45_W1(double c1, double c2, double d) noexcept {
    // Here c2 is the side along the free edge. The check passes c1 with the edge distance added,
    // so that the legs to the edge are included.
    return c2 * c2 / 4.0 + c1 * c2 + 4.0 * c1 * d + 8.0 * d * d + kPi * d * c2;
}

double EN2_P11_6_4_3_h3_frm_6_42_beta(double e, double D, double d) noexcept {
    if (std::fabs(D + 4.0 * d) <= kNul) return 0.0;
    // e must come in without a sign, as a negative one would bring beta below 1; the check passes
    // the hypotenuse of both eccentricities.
    return 1.0 + 0.6 * kPi * e / (D + 4.0 * d);
}

double EN2_P11_6_4_3_h3_frm_6_43_beta(double ey, double bz, double ez, double by) noexcept {
    if (std::fabs(bz) <= kNul || std::fabs(by) <= kNul) return 0.0;
    // The ratios are crossed on purpose: ey goes with bz and ez with by. These are sizes of the
    // control perimeter, so the check passes the side plus 4d.
    return 1.0 + 1.8 * std::sqrt((ey / bz) * (ey / bz) + (ez / by) * (ez / by));
}

double EN2_P11_6_4_3_h3_frm_6_44_beta(double u1, double u1ster, double k, double W1, double e_par) noexcept {
    if (std::fabs(u1ster) <= kNul || std::fabs(W1) <= kNul) return 0.0;
    // The first term covers the eccentricity towards the interior through the reduced perimeter;
    // the second adds the one parallel to the edge.
    return u1 / u1ster + k * u1 / W1 * e_par;
}

double EN2_P11_6_4_3_h3_frm_6_46_beta(double u1, double u1ster) noexcept {
    // The 0 is no usable factor. Snede raises every beta to at least 1.0 before it multiplies the
    // load.
    if (std::fabs(u1ster) <= kNul) return 0.0;
    return u1 / u1ster;
}

double EN2_P11_6_4_3_h3_T_6_1(double c1c2) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // The ratio differs per formula: (6.39) is entered with c1/c2, (6.44) with c1/(2 c2). A square
    // edge column thus enters at 0.5 and gets k = 0.45.
    static const double kVerhouding[] = {0.5, 1.0, 2.0, 3.0};
    static const double kK[] = {0.45, 0.60, 0.70, 0.80};
    // Table 6.1 holds 0.80 for every ratio from 3.0 up, however long the column (the ratio 1000
    // included).
    return Tabel(kVerhouding, kK, 4, c1c2);
    });
}

// ---- resistances ---------------------------------------------------------------------------------------

double EN2_P11_6_4_4_h1_k(double d0) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return EN2_P11_6_2_2_h1_k(d0); }); }

void EN2_P11_6_4_4_h1_frm_6_47_vRd_c(double CRd_c, double k, double rho_l, double fck, double k1, double Sigma_cp,
                                     double vmin, double* vRd_c1, double* vRd_c2, double* vRd_c) {
    PlatGuardVoid(krbet::kFout, [&] {
    // The normal stress is in both terms, so it shifts the result whichever term governs. Under
    // tension the result can become negative, and Snede cuts it off at 0.
    Vlak(CRd_c * k * Wortel3(rho_l, fck) + k1 * Sigma_cp, vmin + k1 * Sigma_cp, vRd_c1, vRd_c2, vRd_c);
    });
}

void EN2_P11_6_4_4_h2_frm_6_50_vRd_c(double CRd_c, double k, double rho_l, double fck, double d, double a, double vmin,
                                     double* vRd_c1, double* vRd_c2, double* vRd_c) {
    PlatGuardVoid(krbet::kFout, [&] {
    // A section closer than 2d gets a higher resistance: d 200 and a 200 give f = 2. A distance of
    // zero gives f = 0 and so no resistance, not an unbounded one.
    const double f = a > kNul ? 2.0 * d / a : 0.0;
    Vlak(CRd_c * k * Wortel3(rho_l, fck) * f, vmin * f, vRd_c1, vRd_c2, vRd_c);
    });
}

void EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(double CRd_c, double k, double rho_l, double fck, double eta1, double d,
                                            double a, double vmin, double* vRd_c1, double* vRd_c2, double* vRd_c) {
    PlatGuardVoid(krbet::kFout, [&] {
    const double f = a > kNul ? 2.0 * d / a : 0.0;
    // eta1 reduces the minimum term as well; otherwise that term would govern too early for
    // lightweight concrete.
    Vlak(CRd_c * eta1 * k * Wortel3(rho_l, fck) * f, eta1 * vmin * f, vRd_c1, vRd_c2, vRd_c);
    });
}

double EN2_P11_6_4_4_v_Rd_c(int32_t lightweight, int32_t OnderOpVloer, double CRd_c, double k, double rho_l,
                            double fck, double k1, double Sigma_cp, double vmin, double d, double aa, double eta1,
                            double k2) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    // Stays 0 when OnderOpVloer is neither the slab nor the column base. For a base sigma_cp, k1
    // and k2 are not used, and aa is the distance at which the section is taken.
    double v = 0.0;
    const bool licht = lightweight == KRBET_JA;
    if (OnderOpVloer == PONS_VLOER) {
        if (licht)  // (11.6.47)
            Vlak(CRd_c * k * eta1 * Wortel3(rho_l, fck) + k2 * Sigma_cp, eta1 * vmin + k2 * Sigma_cp, nullptr, nullptr,
                 &v);
        else
            EN2_P11_6_4_4_h1_frm_6_47_vRd_c(CRd_c, k, rho_l, fck, k1, Sigma_cp, vmin, nullptr, nullptr, &v);
    } else if (OnderOpVloer == PONS_KOLOMVOET) {
        if (licht)
            EN2_P11_11_6_4_1_h2_frm_11_6_50_vlRd_c(CRd_c, k, rho_l, fck, eta1, d, aa, vmin, nullptr, nullptr, &v);
        else
            EN2_P11_6_4_4_h2_frm_6_50_vRd_c(CRd_c, k, rho_l, fck, d, aa, vmin, nullptr, nullptr, &v);
    }
    return v;
    });
}

// The stress that the reinforcement can reach grows with the depth: 300 at d = 200. A fywd of 435
// is reached from d = 740.
double EN2_P11_6_4_5_fywd_ef(double d, double fywd) noexcept { return std::min(250.0 + 0.25 * d, fywd); }

double EN2_P11_6_4_5_Asw_sr(double vRd_s, double /*d*/, double Sr, double fywd_ef, double u1, double dAlphaGrad) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const double noemer = 1.5 * fywd_ef * SinGrad(dAlphaGrad);
    if (std::fabs(noemer) <= kNul) return 0.0;
    // (6.52) solved for Asw. The depth cancels, which is why it has no name in the argument list.
    // The result is the area of one perimeter at spacing Sr: 0.5 x 4000 x 150 / (1.5 x 300) = 667
    // mm2 for vertical bars.
    return vRd_s * u1 * Sr / noemer;
    });
}

// The share left for the reinforcement, because (6.52) counts only three quarters of the concrete
// resistance.
double EN2_P11_6_4_5_v_Rd_s(double vRd_cs, double vRd_c) noexcept { return vRd_cs - 0.75 * vRd_c; }

double EN2_P11_6_4_5_u_out_ef(double beta, double VEd, double vRd_c, double d) noexcept {
    if (std::fabs(vRd_c * d) <= kNul) return 0.0;
    // The length at which beta VEd is just carried by the concrete alone; r_out turns it into a
    // distance.
    return beta * VEd / (vRd_c * d);
}

double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(double vRd_c, double d, double Sr, double Asw, double fywd_ef,
                                                    double u1, double dAlphaGrad) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    if (std::fabs(d) <= kNul || std::fabs(Sr) <= kNul || std::fabs(u1) <= kNul) return 0.0;
    // With vRd_c 0.6 and the 667 mm2 from above: 0.45 + 0.5 = 0.95. The upper limit is not applied
    // here.
    return 0.75 * vRd_c + 1.5 * (d / Sr) * Asw * fywd_ef / (u1 * d) * SinGrad(dAlphaGrad);
    });
}

double NA2_P11_6_4_5_h1_k_max() {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const int16_t norm = Norm();
    // The Dutch annex is tested first because it also passes IsEurocode. Outside the Eurocodes the
    // factor 0 makes the limit 0 as well.
    if (norm == KRBET_NT_EC_NL) return 1.6;
    return IsEurocode(norm) ? 1.5 : 0.0;
    });
}

double EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(double k_max, double vRd_c) noexcept { return k_max * vRd_c; }

double EN2_P11_6_4_5_v_Rd_cs_frm_6_52(double vRd_c, double d, double Sr, double Asw, double fywd_ef, double u1,
                                      double dAlphaGrad, double k_max) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const double v = EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(vRd_c, d, Sr, Asw, fywd_ef, u1, dAlphaGrad);
    if (v == 0.0) return 0.0;
    return std::min(v, EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(k_max, vRd_c));
    });
}

void EN2_P11_6_4_5_v_Rd_s_frm_6_52_max(double vRd_c, double d, double Sr, double Asw, double fywd_ef, double u1,
                                       double dAlphaGrad, double* k_max, double* vRd_cs, double* vRd_cs_bovengrens,
                                       double* vRd_s) {
    PlatGuardVoid(krbet::kFout, [&] {
    const double km = NA2_P11_6_4_5_h1_k_max();
    const double v = EN2_P11_6_4_5_v_Rd_cs_frm_6_52_ongereduceerd(vRd_c, d, Sr, Asw, fywd_ef, u1, dAlphaGrad);
    Zet(k_max, km);
    Zet(vRd_cs, v);
    Zet(vRd_cs_bovengrens, EN2_P11_6_4_5_v_Rd_cs_frm_6_52_max(km, vRd_c));
    // vRd_cs and vRd_s both come from the value without the limit; the limit is handed back on its
    // own for the caller to compare. The test on 0 keeps a failed (6.52) from giving a negative
    // share of -0.75 vRd_c.
    Zet(vRd_s, v == 0.0 ? 0.0 : EN2_P11_6_4_5_v_Rd_s(v, vRd_c));
    });
}

double NA2_P11_6_4_5_h4_k() { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEurocode(Norm()) ? 1.5 : 0.0; }); }

double NA2_P11_6_4_4_h1_k1(int32_t eTrekOfDruk) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const int16_t norm = Norm();
    if (!IsEurocode(norm)) return 0.0;
    // Only tension under the Dutch annex takes 0.5; compression there, and both signs under the
    // other annexes, take 0.1.
    return norm == KRBET_NT_EC_NL && eTrekOfDruk == EN2_LOAD_TREK ? 0.5 : 0.1;
    });
}

// For fck 30 this is 0.6 x 0.88 = 0.528. It is the nu that the next function expects.
double NA2_P11_6_4_3_frm_6_6N(double fck) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEurocode(Norm()) ? 0.6 * (1.0 - fck / 250.0) : 0.0; }); }

// The limit at the column face. With nu 0.528 and fcd 20 it is 4.22 N/mm2.
double NA2_P11_6_4_5_h3_vRd_max(double nu, double fcd) { return PlatGuard(krbet::kFout, 0, [&]() -> double { return IsEurocode(Norm()) ? 0.4 * nu * fcd : 0.0; }); }

}  // extern "C"
