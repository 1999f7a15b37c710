// Elastic critical moment of a simply supported beam part (fork supports at both ends) under end
// moments with a uniform load or a mid-span point load, by the Rayleigh-Ritz method: the lateral
// displacement and the twist are sine series, the energy of bending, St Venant and warping
// torsion is balanced against the second-order work of the moment line and of the load applied
// at a height above the shear centre. The smallest positive eigenvalue gives the critical load
// factor. Dimensionless: length 1, E Iz = 1, G It = 1, E Iw = kappa^2 / pi^2, so that the
// torsion parameter kappa = (pi / L) sqrt(E Iw / (G It)) and the critical moment of a uniform
// moment is pi sqrt(1 + kappa^2).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace mcr {

constexpr double kPi = 3.14159265358979323846;

// The moment line and loads of one part: end moments M at x = 0 and beta M at x = 1, a uniform
// load q or a point load F at mid-span (positive downwards, the moment they cause positive).
struct Belasting {
    double M = 0.0, beta = 0.0, q = 0.0, F = 0.0;
    double Moment(double x) const {
        return M * (1.0 - x) + beta * M * x + q * x * (1.0 - x) / 2.0 + F * std::min(x, 1.0 - x) / 2.0;
    }
    double MaxMoment() const {
        double m = 0.0;
        for (int i = 0; i <= 4000; ++i) m = std::max(m, std::fabs(Moment(i / 4000.0)));
        return m;
    }
};

// Eigenvalues of a symmetric matrix (cyclic Jacobi rotations).
inline std::vector<double> Eigenwaarden(std::vector<std::vector<double>> a) {
    const int n = static_cast<int>(a.size());
    for (int ronde = 0; ronde < 100; ++ronde) {
        double buiten = 0.0;
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) buiten += a[i][j] * a[i][j];
        if (buiten < 1e-28) break;
        for (int p = 0; p < n; ++p)
            for (int r = p + 1; r < n; ++r) {
                if (std::fabs(a[p][r]) < 1e-300) continue;
                const double th = (a[r][r] - a[p][p]) / (2.0 * a[p][r]);
                const double t = (th >= 0.0 ? 1.0 : -1.0) / (std::fabs(th) + std::sqrt(th * th + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0), s = t * c;
                for (int k = 0; k < n; ++k) {
                    const double akp = a[k][p], akr = a[k][r];
                    a[k][p] = c * akp - s * akr;
                    a[k][r] = s * akp + c * akr;
                }
                for (int k = 0; k < n; ++k) {
                    const double apk = a[p][k], ark = a[r][k];
                    a[p][k] = c * apk - s * ark;
                    a[r][k] = s * apk + c * ark;
                }
            }
    }
    std::vector<double> e(n);
    for (int i = 0; i < n; ++i) e[i] = a[i][i];
    return e;
}

// Critical load factor of the loads b with the loads applied at height zg above the shear
// centre (in the unit of the length), with n sine terms per unknown.
inline double KritiekeFactor(const Belasting& b, double kappa, double zg, int n = 30) {
    const double w = kappa * kappa / (kPi * kPi);
    const int m = 2 * n;
    std::vector<double> A(m);
    std::vector<std::vector<double>> B(m, std::vector<double>(m, 0.0));
    for (int i = 1; i <= n; ++i) {
        const double k = i * kPi;
        A[i - 1] = k * k * k * k / 2.0;
        A[n + i - 1] = (k * k + w * k * k * k * k) / 2.0;
    }
    // 8-point Gauss-Legendre on 200 intervals; the point load's kink lies on an interval end.
    static const double gx[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290,
                                 -0.1834346424956498, 0.1834346424956498,  0.5255324099163290,
                                 0.7966664774136267,  0.9602898564975363};
    static const double gw[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                                 0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
    const int intervallen = 200;
    std::vector<double> sn(n + 1);
    for (int s = 0; s < intervallen; ++s) {
        const double x0 = double(s) / intervallen, x1 = double(s + 1) / intervallen;
        for (int g = 0; g < 8; ++g) {
            const double x = (x0 + x1) / 2.0 + (x1 - x0) / 2.0 * gx[g], gew = (x1 - x0) / 2.0 * gw[g];
            const double mx = b.Moment(x);
            for (int i = 1; i <= n; ++i) sn[i] = std::sin(i * kPi * x);
            for (int i = 1; i <= n; ++i)
                for (int j = 1; j <= n; ++j) {
                    // coupling of the lateral curvature with the twist through the moment
                    const double g2 = (i * kPi) * (i * kPi) * mx * sn[i] * sn[j] * gew;
                    B[i - 1][n + j - 1] += g2;
                    B[n + j - 1][i - 1] += g2;
                    B[n + i - 1][n + j - 1] += b.q * zg * sn[i] * sn[j] * gew;
                }
        }
    }
    if (b.F != 0.0)
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) B[n + i - 1][n + j - 1] += b.F * zg * std::sin(i * kPi / 2) * std::sin(j * kPi / 2);
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) B[i][j] /= std::sqrt(A[i] * A[j]);
    const std::vector<double> e = Eigenwaarden(B);
    const double mu = *std::max_element(e.begin(), e.end());
    return mu > 0.0 ? 1.0 / mu : 1e30;
}

// C1 (load at the shear centre) and C2 (load at the top flange, zg = kappa / pi for a doubly
// symmetric I-section) of the three-factor form
//   Mcr = C1 pi / L sqrt(E Iz G It) (sqrt(1 + kappa^2 (1 + C2^2)) - C2 kappa),
// both related to the largest moment of the part.
inline void C1C2(const Belasting& b, double kappa, double* C1, double* C2, int n = 30) {
    const double mmax = b.MaxMoment();
    const double c1 = KritiekeFactor(b, kappa, 0.0, n) * mmax / (kPi * std::sqrt(1.0 + kappa * kappa));
    double c2 = 0.0;
    if (b.q != 0.0 || b.F != 0.0) {
        const double r = KritiekeFactor(b, kappa, kappa / kPi, n) * mmax / (c1 * kPi);
        c2 = (1.0 + kappa * kappa - r * r) / (2.0 * r * kappa);
    }
    *C1 = c1;
    *C2 = c2;
}

// The loads of a table row: beta and B* with a uniform load (8 M / (8 |M| + q L^2)) or a mid-span
// point load (4 M / (4 |M| + F L)); |B*| = 1 is the end moments alone.
inline Belasting UitBster(bool puntlast, double beta, double bster) {
    Belasting b;
    b.beta = beta;
    if (std::fabs(bster) >= 1.0 - 1e-12) {
        b.M = 1.0;
        return b;
    }
    if (puntlast) {
        b.F = 1.0;
        b.M = bster * b.F / (4.0 * (1.0 - std::fabs(bster)));
    } else {
        b.q = 1.0;
        b.M = bster * b.q / (8.0 * (1.0 - std::fabs(bster)));
    }
    return b;
}

}  // namespace mcr
