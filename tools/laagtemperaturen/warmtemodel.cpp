/*
 * Computes the temperature of half a floor beam section during two hours of standard fire, as a
 * two-dimensional explicit finite-volume calculation. Bereken lays the steel parts out as
 * rectangles, lets Rasterlijnen cut the section into a grid along their edges, and gives every
 * cell one material. Neighbouring cells are then turned into a list of faces, and the time loop
 * sums the heat through those faces before it updates the cell temperatures. The means over the
 * characteristic points are stored at 30, 60, 90 and 120 minutes.
 */
#include "warmtemodel.h"

#include <algorithm>
#include <cmath>

#include "brandmateriaal.h"

namespace laagtemp {

using namespace brand;

namespace {

// Coefficient of the unexposed top of the floor, in W/m2K, against air that stays at 20 C.
constexpr double kAlphaKoud = 9.0;
// Two facing grey walls of emissivity 0.7: 1 / (2 / 0.7 - 1).
constexpr double kEmissieHolte = 1.0 / (2.0 / kEmissie - 1.0);

// Only STAAL and BETON conduct and store heat. BUITEN and HOLTE cells keep their start temperature
// and act only through the faces they give to solid neighbours.
enum Materiaal : unsigned char { BUITEN, STAAL, BETON, HOLTE };

// Steel part of a cell, for the characteristic points.
enum Deel : unsigned char { GEEN, ONDERPLAAT, LIJF, BOVENPLAAT };

// Rectangle in mm: x runs from the symmetry axis outward, y from the underside of the bottom plate
// upward.
struct Blok {
    Materiaal mat;
    Deel deel;
    double x0, x1, y0, y1;
};

// Grid lines: every edge of the blocks, intervals divided into cells of at most the size.
std::vector<double> Rasterlijnen(std::vector<double> randen, double grens, double celMax, double celMaxVer) {
    // Blocks share edges, such as the web and top plate of a THQ at bo / 2. Unique only joins
    // neighbours, hence the sort; a duplicate left in would give cells of practically no width.
    std::sort(randen.begin(), randen.end());
    randen.erase(std::unique(randen.begin(), randen.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
                 randen.end());
    std::vector<double> lijnen{randen.front()};
    for (size_t i = 1; i < randen.size(); ++i) {
        const double a = randen[i - 1], b = randen[i];
        const double max = a >= grens - 1e-9 ? celMaxVer : celMax;
        // Rounds up so that no cell exceeds the size: 25 mm at a size of 10 gives 3 cells of 8.33
        // mm. The 1e-9 stops rounding noise from adding a cell to an interval that divides
        // exactly.
        const int n = std::max(1, static_cast<int>(std::ceil((b - a) / max - 1e-9)));
        for (int k = 1; k <= n; ++k) lijnen.push_back(a + (b - a) * k / n);
    }
    return lijnen;
}

}  // namespace

// Lengths in m are in mm; the answer is indexed [time][point] in C. Point 3 is also filled for a
// THQ, so the caller must know which points count for the kind.
Uitkomst Bereken(const Maten& m, const Instellingen& s) {
    const double Y = m.tu + m.hv;
    const double xPlaat = m.bu / 2.0;
    const double X = xPlaat + s.vloerBuiten;

    // The steel parts and the cell; everything else above the bottom plate is concrete.
    std::vector<Blok> blokken;
    blokken.push_back({STAAL, ONDERPLAAT, 0.0, xPlaat, 0.0, m.tu});
    double xLijfBuiten = 0.0;  // outer face of the web
    double xLijfBinnen = 0.0;  // inner face (Dividared)
    switch (m.soort) {
        case SOORT_IFB:
            xLijfBuiten = m.tw / 2.0;
            blokken.push_back({STAAL, LIJF, 0.0, xLijfBuiten, m.tu, Y - m.to});
            blokken.push_back({STAAL, BOVENPLAAT, 0.0, m.bo / 2.0, Y - m.to, Y});
            break;
        case SOORT_THQ:
            // Unlike the other kinds, the web runs up to Y beside the top plate, and the space
            // between the webs is a cavity instead of concrete.
            xLijfBinnen = m.bo / 2.0;
            xLijfBuiten = m.bo / 2.0 + m.tw;
            blokken.push_back({STAAL, LIJF, xLijfBinnen, xLijfBuiten, m.tu, Y});
            blokken.push_back({STAAL, BOVENPLAAT, 0.0, m.bo / 2.0, Y - m.to, Y});
            blokken.push_back({HOLTE, GEEN, 0.0, m.bo / 2.0, m.tu, Y - m.to});
            break;
        default:
            xLijfBuiten = m.bo / 2.0 - s.dividaredAr;
            xLijfBinnen = xLijfBuiten - m.tw / 2.0;
            blokken.push_back({STAAL, LIJF, xLijfBinnen, xLijfBuiten, m.tu, Y - m.to});
            blokken.push_back({STAAL, BOVENPLAAT, 0.0, m.bo / 2.0, Y - m.to, Y});
            break;
    }

    std::vector<double> rx{0.0, X}, ry{0.0, Y};
    for (const Blok& b : blokken) {
        rx.push_back(b.x0), rx.push_back(b.x1);
        ry.push_back(b.y0), ry.push_back(b.y1);
    }
    const std::vector<double> gx = Rasterlijnen(rx, xPlaat + 60.0, s.celMax, s.celMaxVer);
    const std::vector<double> gy = Rasterlijnen(ry, 1e30, s.celMax, s.celMax);
    const int nx = static_cast<int>(gx.size()) - 1, ny = static_cast<int>(gy.size()) - 1;
    const int n = nx * ny;
    auto index = [nx](int i, int j) { return j * nx + i; };

    std::vector<Materiaal> mat(n, BETON);
    std::vector<Deel> deel(n, GEEN);
    std::vector<double> dx(nx), dy(ny), xm(nx), ym(ny);
    // Sizes go to metres for the heat balance, while the centres stay in mm for comparison with
    // the blocks.
    for (int i = 0; i < nx; ++i) dx[i] = (gx[i + 1] - gx[i]) * 1e-3, xm[i] = (gx[i] + gx[i + 1]) / 2.0;
    for (int j = 0; j < ny; ++j) dy[j] = (gy[j + 1] - gy[j]) * 1e-3, ym[j] = (gy[j] + gy[j + 1]) / 2.0;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int c = index(i, j);
            // The space beside the bottom plate is fire. Through koppel it exposes both the
            // plate's edge and the underside of the slab.
            if (ym[j] < m.tu && xm[i] > xPlaat) mat[c] = BUITEN;
            // Block edges are grid lines, so a centre lies clearly inside or outside a block and
            // no cell mixes materials.
            for (const Blok& b : blokken)
                if (xm[i] > b.x0 && xm[i] < b.x1 && ym[j] > b.y0 && ym[j] < b.y1) mat[c] = b.mat, deel[c] = b.deel;
        }

    // Faces: conduction between solid cells, fire on faces to the outside, radiation in the cell.
    struct Vlak {
        int a, b;        // cells (b -1 for a boundary)
        double da, db;   // half cell widths across the face [m]
        double lengte;   // [m]
        int soort;       // 0 conduction, 1 fire, 2 cell radiation, 3 unexposed
    };
    std::vector<Vlak> vlakken;
    auto vast = [&](int c) { return mat[c] == STAAL || mat[c] == BETON; };
    // Registers the face between two neighbours; a pair without a solid cell gives none. In
    // boundary faces the solid cell is always a, and b is -1, so b may be used as an index only
    // for kind 0.
    auto koppel = [&](int a, int b, double da, double db, double lengte) {
        const bool va = vast(a), vb = vast(b);
        if (va && vb) vlakken.push_back({a, b, da, db, lengte, 0});
        else if (va || vb) {
            const int c = va ? a : b;
            const Materiaal ander = va ? mat[b] : mat[a];
            if (ander == BUITEN) vlakken.push_back({c, -1, va ? da : db, 0.0, lengte, 1});
            else if (ander == HOLTE) vlakken.push_back({c, -1, va ? da : db, 0.0, lengte, 2});
        }
    };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const int c = index(i, j);
            // The outer sides at x = 0 and x = X get no face and so pass no heat, which makes x =
            // 0 the symmetry axis.
            if (i + 1 < nx) koppel(c, index(i + 1, j), dx[i] / 2, dx[i + 1] / 2, dy[j]);
            if (j + 1 < ny) koppel(c, index(i, j + 1), dy[j] / 2, dy[j + 1] / 2, dx[i]);
            if (j == 0 && vast(c)) vlakken.push_back({c, -1, dy[j] / 2, 0.0, dx[i], 1});
            if (j == ny - 1 && vast(c)) vlakken.push_back({c, -1, dy[j] / 2, 0.0, dx[i], 3});
        }

    // Per metre of beam length, as are the face areas.
    std::vector<double> volume(n);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) volume[index(i, j)] = dx[i] * dy[j];

    // Stable step from the largest conductances and the smallest heat capacities.
    std::vector<double> gMax(n, 0.0);
    for (const Vlak& v : vlakken) {
        // Conductivities at their cold, highest values: 54 for steel and 2.0 for the upper
        // concrete limit.
        const double ka = mat[v.a] == STAAL ? 54.0 : 2.0;
        double g;
        if (v.soort == 0) {
            const double kb = mat[v.b] == STAAL ? 54.0 : 2.0;
            g = v.lengte / (v.da / ka + v.db / kb);
            gMax[v.b] += g;
        } else {
            // 500 W/m2K lies above what the fire face reaches: at 120 minutes the gas is about
            // 1049 C, and convection plus radiation stay near 390.
            g = v.lengte / (v.da / ka + 1.0 / 500.0);
        }
        gMax[v.a] += g;
    }
    double dt = 30.0;
    for (int c = 0; c < n; ++c) {
        if (!vast(c) || gMax[c] <= 0.0) continue;
        // Low estimates of the heat capacity; 0.88 is the density ratio BetonRho ends at from 1200
        // C (0.95 - 0.07).
        const double rc = mat[c] == STAAL ? 7850.0 * 425.0 : 0.88 * s.betonRho * 900.0;
        dt = std::min(dt, 0.9 * rc * volume[c] / gMax[c]);
    }
    const double duur = 7200.0;
    // Rounding the count up only shortens the step, so it stays within the limit and the last step
    // ends at 7200 s. A limit of 7 s becomes 1029 steps of 6.997 s.
    const int stappen = static_cast<int>(std::ceil(duur / dt));
    dt = duur / stappen;

    std::vector<double> T(n, 20.0), k(n), q(n);
    Uitkomst uit{};
    // Next output row, due at 1800 s times its number plus one. The small margin in the test at
    // the loop's end keeps rounding in t from leaving the 120 minute row at zero.
    int volgende = 0;
    const auto punten = [&](std::array<double, 4>& p) {
        // 0: bottom plate, middle third of the outstand; 1: web, up to 10 mm above the bottom
        // plate; 2: top plate over the web (within 20 mm of its faces); 3: bottom plate, inner
        // half of the part between the legs (Dividared).
        const double u0 = xLijfBuiten + (xPlaat - xLijfBuiten) / 3.0;
        const double u1 = xLijfBuiten + 2.0 * (xPlaat - xLijfBuiten) / 3.0;
        double som[4] = {0, 0, 0, 0}, w[4] = {0, 0, 0, 0};
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                const int c = index(i, j);
                const double a = volume[c];
                if (deel[c] == ONDERPLAAT && xm[i] > u0 && xm[i] < u1) som[0] += a * T[c], w[0] += a;
                if (deel[c] == LIJF && ym[j] < m.tu + 10.0) som[1] += a * T[c], w[1] += a;
                if (deel[c] == BOVENPLAAT && xm[i] > xLijfBinnen - 20.0 && xm[i] < xLijfBuiten + 20.0)
                    som[2] += a * T[c], w[2] += a;
                if (deel[c] == ONDERPLAAT && xm[i] < xLijfBinnen / 2.0) som[3] += a * T[c], w[3] += a;
            }
        // Volume-weighted means; a point without cells, such as point 3 of an IFB where
        // xLijfBinnen is 0, gives 0.
        for (int p0 = 0; p0 < 4; ++p0) p[p0] = w[p0] > 0 ? som[p0] / w[p0] : 0.0;
    };

    for (int stap = 1; stap <= stappen; ++stap) {
        const double t = stap * dt;
        const double tg = IsoKromme(t / 60.0);
        const double tg4 = std::pow(tg + kKelvin, 4);
        for (int c = 0; c < n; ++c) {
            q[c] = 0.0;
            if (mat[c] == STAAL) k[c] = StaalLambda(T[c]);
            else if (mat[c] == BETON) k[c] = BetonLambda(T[c], s.betonLambdaMix);
        }
        // Mean radiant temperature of the cell.
        double somA = 0.0, somT4 = 0.0;
        // Weighting T^4 by face length makes the fluxes of kind 2 sum to zero, so the cavity only
        // moves heat between its walls.
        for (const Vlak& v : vlakken)
            if (v.soort == 2) somA += v.lengte, somT4 += v.lengte * std::pow(T[v.a] + kKelvin, 4);
        const double tm4 = somA > 0.0 ? somT4 / somA : 0.0;
        for (const Vlak& v : vlakken) {
            const double Ta = T[v.a];
            switch (v.soort) {
                case 0: {
                    // The two half cells act as resistances in series, without contact resistance
                    // between steel and concrete. What one cell gains the other loses.
                    const double g = v.lengte / (v.da / k[v.a] + v.db / k[v.b]);
                    const double f = g * (T[v.b] - Ta);
                    q[v.a] += f;
                    q[v.b] -= f;
                    break;
                }
                case 1: {
                    // Surface temperature from the flux balance with the half cell, one pass.
                    const double h = kAlphaBrand + kEmissie * kSigma * (tg4 - std::pow(Ta + kKelvin, 4)) /
                                                       std::max(tg - Ta, 1e-6);
                    const double g = v.lengte / (v.da / k[v.a] + 1.0 / h);
                    q[v.a] += g * (tg - Ta);
                    break;
                }
                case 2: {
                    const double ta4 = std::pow(Ta + kKelvin, 4);
                    q[v.a] += v.lengte * kEmissieHolte * kSigma * (tm4 - ta4);
                    break;
                }
                default: {
                    const double g = v.lengte / (v.da / k[v.a] + 1.0 / kAlphaKoud);
                    q[v.a] += g * (20.0 - Ta);
                    break;
                }
            }
        }
        // Temperatures change only after all faces are summed, so every flux of a step rests on
        // the same old state.
        for (int c = 0; c < n; ++c) {
            if (!vast(c)) continue;
            const double rc = mat[c] == STAAL ? 7850.0 * StaalC(T[c])
                                              : BetonRho(T[c], s.betonRho) * BetonC(T[c], s.vochtPiek);
            T[c] += dt * q[c] / (rc * volume[c]);
        }
        while (volgende < 4 && t >= 60.0 * 30.0 * (volgende + 1) - 1e-6) punten(uit[volgende++]);
    }
    return uit;
}

}  // namespace laagtemp
