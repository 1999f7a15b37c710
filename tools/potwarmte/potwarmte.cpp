// The thermal program of concrete-filled hollow sections in fire. Started by the composite
// library without arguments in its work folder, it reads pot.dat there, computes the temperature
// field of the section after the required time of standard fire and the resistance of the column
// to a centric load, and writes pot.res: "N_fi,Rd lambda_theta" (N and the relative slenderness
// in fire). An unreadable pot.dat leaves pot.res as it was and ends with code 2.
//
// Assumptions:
// - Heat: 2-D transient conduction over a quarter of the section (both centre lines are planes
//   of symmetry), finite volumes on a uniform grid of 3 to 5 mm (at most half the wall), explicit
//   time steps. Fire on the whole perimeter by the standard curve of EN 1991-1-2 (3.4), alpha_c 25,
//   emissivity of the fire 1.0 and of the steel 0.7. Steel by EN 1993-1-2 3.4.1; concrete by
//   EN 1992-1-2 3.3 with density 2300, the upper limit of conductivity and the moisture peak of
//   5600 J/(kg K) that EN 1994-1-2 3.3.2 gives for filled hollow sections (10 % moisture). Full
//   contact between wall and core. The bars take the temperature of the cell they lie in.
// - A tube is staircased on the grid; its heat flux is scaled by pi/4 so that the staircase
//   takes the heat of the true perimeter. A box is taken with sharp corners; its bars are 4
//   corner bars and, with a flank diameter, 4 flank bars in the middle of the sides (pot.dat gives
//   diameters, not numbers).
// - Resistance (EN 1994-1-2 Annex H): for increasing strain eps the squash load N(eps) =
//   sum A sigma(theta, eps) and the buckling load pi^2 sum(E_t(theta, eps) I) / L_theta^2 with the
//   stress-strain relations of EN 1993-1-2 3.2 (structural steel and bars) and EN 1992-1-2 3.2.2
//   (siliceous concrete); N_fi,Rd is the load where the two meet (gamma_M,fi 1.0). A rectangular
//   box is taken about its weaker axis. The eccentricity in pot.dat is not used: the library has
//   turned the load into the equivalent centric load already.
// - lambda_theta = sqrt(N_fi,pl,R / N_fi,cr) with the moduli at the origin of the relations
//   (EN 1994-1-2 4.3.5.1(4)).
// `potwarmte --controle` runs a filled tube for 60 and 90 minutes and checks the field (ctest).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "brandmateriaal.h"

using namespace brand;

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Staaf {
    double y, z, d;  // mm from the centre
};

struct Invoer {
    int soort = 0;           // 3 tube, 1 square box, 2 other box
    double b = 0, h = 0, t = 0;  // mm; a tube has b = h = D
    double dHoek = 0, dFlank = 0;
    int nStaven = 0;
    double Ltheta = 0;  // m
    double fy = 0, fsk = 0, fck = 0, Ea = 0, Es = 0;
    double asafstand = 0;  // axis distance of the bars from the inner face of the wall [mm]
    double minuten = 0;
    std::vector<Staaf> staven;
};

// ---- pot.dat --------------------------------------------------------------------------------

bool Lees(const char* pad, Invoer& in) {
    FILE* f = std::fopen(pad, "r");
    if (!f) return false;
    std::vector<double> w;
    double x = 0;
    while (w.size() < 64 && std::fscanf(f, "%lf", &x) == 1) w.push_back(x);
    std::fclose(f);
    if (w.size() < 3 || w[0] != 2 || w[1] != 1 || !(w[2] >= 1 && w[2] <= 3)) return false;
    in.soort = static_cast<int>(w[2]);
    size_t k = 3;
    auto neem = [&](double& v) {
        if (k >= w.size()) return false;
        v = w[k++];
        return true;
    };
    double n = 0;
    bool ok = true;
    if (in.soort == 3) {
        ok = neem(in.h) && neem(in.t) && neem(in.dHoek) && neem(n);
        in.b = in.h;
        if (!(n >= 0 && n <= 64)) return false;
        in.nStaven = static_cast<int>(n);
    } else if (in.soort == 1) {
        ok = neem(in.h) && neem(in.t) && neem(in.dHoek) && neem(in.dFlank);
        in.b = in.h;
    } else if (in.soort == 2) {
        ok = neem(in.b) && neem(in.h) && neem(in.t) && neem(in.dHoek) && neem(in.dFlank);
    } else {
        return false;
    }
    double een = 0, twee = 0, vijf = 0, exc = 0;
    ok = ok && neem(in.Ltheta) && neem(in.fy) && neem(in.fsk) && neem(in.fck) && neem(een) && neem(een) &&
         neem(een) && neem(in.Ea) && neem(in.Es) && neem(in.asafstand) && neem(twee) && neem(in.minuten) &&
         neem(exc) && neem(vijf);
    if (!ok) return false;
    // Sizes the model can hold.
    if (!(in.b > 0 && in.h > 0 && in.t > 0 && 2 * in.t < std::min(in.b, in.h) && in.b <= 2000 && in.h <= 2000))
        return false;
    if (!(in.minuten >= 0 && in.minuten <= 600 && in.Ltheta > 0 && in.fy > 0 && in.fck > 0 && in.Ea > 0)) return false;
    // The bars on the axis distance from the inner face of the wall.
    const double a = in.t + in.asafstand;
    if (in.soort == 3) {
        const double m = in.h / 2 - a;
        for (int i = 0; i < in.nStaven && in.dHoek > 0; ++i) {
            const double f = 2 * kPi * (i + 0.5) / in.nStaven;
            in.staven.push_back({m * std::cos(f), m * std::sin(f), in.dHoek});
        }
    } else {
        const double y = in.b / 2 - a, z = in.h / 2 - a;
        if (in.dHoek > 0)
            for (int sy : {-1, 1})
                for (int sz : {-1, 1}) in.staven.push_back({sy * y, sz * z, in.dHoek});
        if (in.dFlank > 0) {
            in.staven.push_back({y, 0, in.dFlank});
            in.staven.push_back({-y, 0, in.dFlank});
            in.staven.push_back({0, z, in.dFlank});
            in.staven.push_back({0, -z, in.dFlank});
        }
    }
    return true;
}

// ---- heat ------------------------------------------------------------------------------------

enum Mat : unsigned char { BUITEN, STAAL, BETON };

struct Veld {
    int nx = 0, ny = 0;
    double dx = 0, dy = 0;  // mm
    std::vector<Mat> mat;
    std::vector<double> T;
    Mat M(int i, int j) const { return mat[j * nx + i]; }
    double Temp(int i, int j) const { return T[j * nx + i]; }
    // The temperature at a point of the section (mm from the centre).
    double Op(double y, double z) const {
        const int i = std::min(nx - 1, static_cast<int>(std::fabs(y) / dx));
        const int j = std::min(ny - 1, static_cast<int>(std::fabs(z) / dy));
        return Temp(i, j);
    }
};

Veld Verwarm(const Invoer& in, double minuten) {
    Veld v;
    const double cel = std::clamp(in.t / 2, 3.0, 5.0);
    const double X = in.b / 2, Y = in.h / 2;
    v.nx = std::max(2, static_cast<int>(std::ceil(X / cel)));
    v.ny = std::max(2, static_cast<int>(std::ceil(Y / cel)));
    v.dx = X / v.nx, v.dy = Y / v.ny;
    const int n = v.nx * v.ny;
    v.mat.assign(n, BETON);
    v.T.assign(n, 20.0);
    const bool rond = in.soort == 3;
    for (int j = 0; j < v.ny; ++j)
        for (int i = 0; i < v.nx; ++i) {
            const double x = (i + 0.5) * v.dx, y = (j + 0.5) * v.dy;
            Mat& m = v.mat[j * v.nx + i];
            if (rond) {
                const double r = std::hypot(x, y);
                m = r > X ? BUITEN : r > X - in.t ? STAAL : BETON;
            } else {
                m = x > X - in.t || y > Y - in.t ? STAAL : BETON;
            }
        }
    // Exposed faces (length in m) per cell: a face towards the outside or the outer edge.
    const double schaal = rond ? kPi / 4 : 1.0;
    std::vector<double> blootgesteld(n, 0.0);
    for (int j = 0; j < v.ny; ++j)
        for (int i = 0; i < v.nx; ++i) {
            if (v.M(i, j) == BUITEN) continue;
            double l = 0;
            if (i + 1 == v.nx || v.M(i + 1, j) == BUITEN) l += v.dy;
            if (j + 1 == v.ny || v.M(i, j + 1) == BUITEN) l += v.dx;
            blootgesteld[j * v.nx + i] = l / 1000.0 * schaal;
        }
    // A stable time step from the bounds of the properties.
    const double A = v.dx * v.dy * 1e-6;
    const double gx = v.dy / v.dx, gy = v.dx / v.dy;
    double dt = 30.0;
    for (int c = 0; c < n; ++c) {
        if (v.mat[c] == BUITEN) continue;
        const bool staal = v.mat[c] == STAAL;
        const double C = (staal ? 7850.0 * 425.0 : 0.88 * 2300.0 * 900.0) * A;
        const double G = (staal ? 54.0 : 2.0) * 2 * (gx + gy) + 600.0 * blootgesteld[c];
        dt = std::min(dt, 0.8 * C / G);
    }
    const double eind = minuten * 60.0;
    const int stappen = static_cast<int>(std::ceil(eind / dt));
    if (stappen > 0) dt = eind / stappen;
    std::vector<double> k(n), q(n);
    for (int s = 0; s < stappen; ++s) {
        const double tg = IsoKromme((s + 0.5) * dt / 60.0);
        const double tg4 = std::pow(tg + kKelvin, 4);
        for (int c = 0; c < n; ++c)
            k[c] = v.mat[c] == STAAL ? StaalLambda(v.T[c]) : v.mat[c] == BETON ? BetonLambda(v.T[c], 1.0) : 0.0;
        std::fill(q.begin(), q.end(), 0.0);
        for (int j = 0; j < v.ny; ++j)
            for (int i = 0; i < v.nx; ++i) {
                const int c = j * v.nx + i;
                if (v.mat[c] == BUITEN) continue;
                if (i + 1 < v.nx && v.mat[c + 1] != BUITEN) {
                    const double g = 2 * k[c] * k[c + 1] / (k[c] + k[c + 1]) * gx;
                    const double f = g * (v.T[c + 1] - v.T[c]);
                    q[c] += f, q[c + 1] -= f;
                }
                if (j + 1 < v.ny && v.mat[c + v.nx] != BUITEN) {
                    const double g = 2 * k[c] * k[c + v.nx] / (k[c] + k[c + v.nx]) * gy;
                    const double f = g * (v.T[c + v.nx] - v.T[c]);
                    q[c] += f, q[c + v.nx] -= f;
                }
                if (blootgesteld[c] > 0) {
                    const double Ts = v.T[c];
                    q[c] += blootgesteld[c] *
                            (kAlphaBrand * (tg - Ts) + kEmissie * kSigma * (tg4 - std::pow(Ts + kKelvin, 4)));
                }
            }
        for (int c = 0; c < n; ++c) {
            if (v.mat[c] == BUITEN) continue;
            const double rc = v.mat[c] == STAAL ? 7850.0 * StaalC(v.T[c]) : BetonRho(v.T[c], 2300.0) * BetonC(v.T[c], 5600.0);
            v.T[c] += q[c] * dt / (rc * A);
        }
    }
    return v;
}

// ---- mechanics --------------------------------------------------------------------------------

double Tabel(const double* k, double theta) {
    // Values at 20, 100, 200, ..., 1200 C, linear between.
    if (theta <= 100) return theta <= 20 ? k[0] : k[0] + (k[1] - k[0]) * (theta - 20) / 80;
    const int i = std::min(11, static_cast<int>(theta / 100));
    if (i >= 12 || theta >= 1200) return k[12];
    return k[i] + (k[i + 1] - k[i]) * (theta - i * 100) / 100;
}
// EN 1993-1-2 Table 3.1.
const double kKy[13] = {1, 1, 1, 1, 1, 0.78, 0.47, 0.23, 0.11, 0.06, 0.04, 0.02, 0};
const double kKp[13] = {1, 1, 0.807, 0.613, 0.42, 0.36, 0.18, 0.075, 0.05, 0.0375, 0.025, 0.0125, 0};
const double kKE[13] = {1, 1, 0.9, 0.8, 0.7, 0.6, 0.31, 0.13, 0.09, 0.0675, 0.045, 0.0225, 0};
// EN 1992-1-2 Table 3.1, siliceous aggregate.
const double kKc[13] = {1, 1, 0.95, 0.85, 0.75, 0.6, 0.45, 0.3, 0.15, 0.08, 0.04, 0.01, 0};
const double kEc1[13] = {0.0025, 0.004, 0.0055, 0.007, 0.01, 0.015, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025, 0.025};

struct Spanning {
    double sigma, Et;
};

// EN 1993-1-2 3.2.2, Figure 3.1 (without the hardening and descending branch).
Spanning Staal(double fy, double E, double theta, double eps) {
    const double fyT = Tabel(kKy, theta) * fy, fpT = Tabel(kKp, theta) * fy, ET = Tabel(kKE, theta) * E;
    if (ET <= 0 || fyT <= 0) return {0, 0};
    const double epsP = fpT / ET, epsY = 0.02;
    if (eps <= epsP) return {ET * eps, ET};
    if (eps >= epsY) return {fyT, 0};
    const double c = (fyT - fpT) * (fyT - fpT) / ((epsY - epsP) * ET - 2 * (fyT - fpT));
    const double a = std::sqrt((epsY - epsP) * (epsY - epsP + c / ET));
    const double b = std::sqrt(c * (epsY - epsP) * ET + c * c);
    const double w = std::sqrt(std::max(a * a - (epsY - eps) * (epsY - eps), 1e-30));
    return {fpT - c + b / a * w, b * (epsY - eps) / (a * w)};
}

// EN 1992-1-2 3.2.2, Figure 3.1 (the rising branch; beyond eps_c1 the strength is kept).
Spanning Beton(double fck, double theta, double eps) {
    const double fc = Tabel(kKc, theta) * fck, e1 = Tabel(kEc1, theta);
    if (fc <= 0) return {0, 0};
    if (eps >= e1) return {fc, 0};
    const double u = eps / e1;
    const double noem = 2 + u * u * u;
    return {3 * eps * fc / (e1 * noem), 3 * fc / e1 * (2 - 2 * u * u * u) / (noem * noem)};
}

struct Deel {
    double A;      // mm2
    double I;      // mm4 about the weaker axis (own moment included)
    double theta;  // C
    int soort;     // 0 steel, 1 concrete, 2 bar, 3 concrete replaced by a bar (negative area)
};

std::vector<Deel> Delen(const Invoer& in, const Veld& v) {
    std::vector<Deel> d;
    const bool yZwak = in.b < in.h;  // bending across the smaller dimension
    for (int j = 0; j < v.ny; ++j)
        for (int i = 0; i < v.nx; ++i) {
            const Mat m = v.M(i, j);
            if (m == BUITEN) continue;
            const double a = v.dx * v.dy;
            const double afst = yZwak ? (i + 0.5) * v.dx : (j + 0.5) * v.dy;
            const double eigen = yZwak ? v.dy * v.dx * v.dx * v.dx / 12 : v.dx * v.dy * v.dy * v.dy / 12;
            // A quarter cell stands for four cells of the section.
            d.push_back({4 * a, 4 * (a * afst * afst + eigen), v.Temp(i, j), m == STAAL ? 0 : 1});
        }
    for (const Staaf& s : in.staven) {
        const double a = kPi * s.d * s.d / 4, afst = yZwak ? s.y : s.z;
        const double I = a * afst * afst + kPi * std::pow(s.d, 4) / 64;
        const double th = v.Op(s.y, s.z);
        d.push_back({a, I, th, 2});
        d.push_back({-a, -I, th, 3});
    }
    return d;
}

struct Weerstand {
    double NfiRd = 0, lambda = 0;
};

Weerstand Bereken(const Invoer& in, const Veld& v) {
    const std::vector<Deel> delen = Delen(in, v);
    const double L = in.Ltheta * 1000.0;  // mm
    auto toestand = [&](double eps, double& N, double& EI) {
        N = EI = 0;
        for (const Deel& d : delen) {
            const Spanning s = d.soort == 0   ? Staal(in.fy, in.Ea, d.theta, eps)
                               : d.soort == 2 ? Staal(in.fsk, in.Es, d.theta, eps)
                                              : Beton(in.fck, d.theta, eps);
            N += d.A * s.sigma;
            EI += d.I * s.Et;
        }
    };
    Weerstand w;
    // Squash load and initial stiffness for the slenderness.
    double Npl = 0, EI0 = 0;
    for (const Deel& d : delen) {
        if (d.soort == 0) Npl += d.A * Tabel(kKy, d.theta) * in.fy, EI0 += d.I * Tabel(kKE, d.theta) * in.Ea;
        if (d.soort == 2) Npl += d.A * Tabel(kKy, d.theta) * in.fsk, EI0 += d.I * Tabel(kKE, d.theta) * in.Es;
        if (d.soort == 1 || d.soort == 3) {
            const double fc = Tabel(kKc, d.theta) * in.fck;
            Npl += d.A * fc, EI0 += d.I * 1.5 * fc / Tabel(kEc1, d.theta);
        }
    }
    const double Ncr0 = kPi * kPi * EI0 / (L * L);
    w.lambda = Ncr0 > 0 ? std::sqrt(std::max(Npl, 0.0) / Ncr0) : 99.0;
    // The strain where the squash load reaches the buckling load of the tangent stiffness.
    double vorigN = 0, vorigNcr = Ncr0, vorigEps = 0;
    w.NfiRd = std::max(Npl, 0.0);
    for (int k = 1; k <= 4000; ++k) {
        const double eps = 0.03 * k / 4000.0;
        double N = 0, EI = 0;
        toestand(eps, N, EI);
        const double Ncr = kPi * kPi * EI / (L * L);
        if (N >= Ncr) {
            const double f0 = vorigNcr - vorigN, f1 = Ncr - N;
            const double s = f0 - f1 != 0 ? f0 / (f0 - f1) : 1.0;
            w.NfiRd = std::max(0.0, vorigN + s * (N - vorigN));
            break;
        }
        vorigN = N, vorigNcr = Ncr, vorigEps = eps;
    }
    (void)vorigEps;
    return w;
}

// ---- self-check -------------------------------------------------------------------------------

int Controle() {
    Invoer in;
    in.soort = 3;
    in.b = in.h = 273.0;
    in.t = 10.0;
    in.dHoek = 16.0;
    in.nStaven = 8;
    in.Ltheta = 3.0;
    in.fy = 355, in.fsk = 500, in.fck = 30, in.Ea = 210000, in.Es = 210000;
    in.asafstand = 38;
    const double a = in.t + in.asafstand, m = in.h / 2 - a;
    for (int i = 0; i < 8; ++i) in.staven.push_back({m * std::cos(kPi * (i + 0.5) / 4), m * std::sin(kPi * (i + 0.5) / 4), 16});
    int fouten = 0;
    std::array<std::vector<double>, 2> rij;
    std::array<double, 2> N{};
    const double tijden[2] = {60, 90};
    for (int k = 0; k < 2; ++k) {
        const Veld v = Verwarm(in, tijden[k]);
        for (int i = v.nx - 1; i >= 0; --i) rij[k].push_back(v.Temp(i, 0));  // from the wall to the core
        N[k] = Bereken(in, v).NfiRd;
        std::printf("%3.0f min: steel %.0f C, core %.0f C, N_fi,Rd %.0f kN\n", tijden[k], rij[k].front(),
                    rij[k].back(), N[k] / 1000);
        for (size_t i = 1; i < rij[k].size(); ++i)
            if (rij[k][i] > rij[k][i - 1] + 1e-6) ++fouten;
    }
    for (size_t i = 0; i < rij[0].size(); ++i)
        if (!(rij[1][i] > rij[0][i])) ++fouten;
    // The wall of a filled tube lags the fire: at 60 minutes between 650 C and the gas's 945 C;
    // the core stays below 200 C.
    if (!(rij[0].front() > 650 && rij[0].front() < 945 && rij[0].back() < 200)) ++fouten;
    if (!(N[1] < N[0] && N[1] > 0)) ++fouten;
    std::printf(fouten ? "controle: %d faults\n" : "controle: ok\n", fouten);
    return fouten ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--controle") == 0) return Controle();
    Invoer in;
    if (!Lees("pot.dat", in)) return 2;
    const Veld v = Verwarm(in, in.minuten);
    const Weerstand w = Bereken(in, v);
    FILE* f = std::fopen("pot.res", "w");
    if (!f) return 3;
    std::fprintf(f, "%.1f %.4f\n", w.NfiRd, w.lambda);
    return std::fclose(f) == 0 ? 0 : 3;
}
