// Element stiffness matrices and element loads of the frame kernel.
#include "RekElement.h"

#include <cmath>
#include <cstring>

#include "RekCodes.h"

namespace {

// Bending and axial terms of the plane member (step results of the 6 x 6 stiffness).
struct Buigtermen {
    double kA, kB, kC;  // end-2 rotation, end-1 rotation, carry-over
    // These follow from the three rotation terms by equilibrium. With rigid ends and no shear
    // deformation c1 and c2 are 6EI/L² and d is 12EI/L³.
    double c1, c2, d;
    // Stays zero when either axial end spring is zero, so the member then carries no axial force.
    double F;           // axial
};

// Of the springs s, 0 and 3 are axial and 2 and 5 rotational, for end 1 and end 2; 1 and 4 are not
// read. A value from about 1e14 counts as rigid, one near zero as a release.
Buigtermen BepaalTermen(double L, double A, double I, double shearArea, int shearMode, double nu, double kappa,
                        double E, int timber, const double s[6]) {
    Buigtermen t{};
    const double EI = E * I;
    const double l = EI / L;
    const double EA = E * A;
    const double G = Rek_ShearModulusOf(E, nu, timber);
    // Shear flexibility in units of L/EI, the same units as the 1/3 and 1/6 below. Without area or
    // shear modulus the shear deformation is left out instead of dividing by zero.
    const double sh = (A == 0.0 || G == 0.0) ? 0.0 : kappa * E * I / (L * L * G * A);

    const double r1 = s[2];
    const double r2 = s[5];
    auto eindig = [](double r) { return !(r < 1e-10) && !(r > 1e14); };
    // The general path builds the 2 x 2 end flexibility and inverts it. It is needed only for a
    // finite rotational spring or noticeable shear; the other cases have the closed forms below.
    if (eindig(r1) || eindig(r2) || sh >= 1e-10) {
        auto flex = [&](double r) {
            if (r > 1e14) return sh + 1.0 / 3.0;
            // The spring is in series with the member end. With end 1 rigid, a spring of 3EI/L at
            // end 2 and no shear, f11 = 1/3 and f22 = 2/3, so kB = 24/7 EI/L, between the 3 of a
            // hinge and the 4 of a rigid end.
            if (r > 1e-15) return EI / (r * L) + 1.0 / 3.0 + sh;
            return 1e15;  // a release
        };
        const double f11 = flex(r1);
        const double f22 = flex(r2);
        const double f12 = sh - 1.0 / 6.0;
        const double det = f11 * f22 - f12 * f12;
        t.kB = f22 / det * l;
        t.kA = f11 / det * l;
        t.kC = -f12 / det * l;
    } else if (r1 >= 1e14 && r2 >= 1e14) {
        t.kA = t.kB = 4 * l;
        t.kC = 2 * l;
    } else {
        // With one end released the other keeps 3EI/L and the carry-over vanishes; with both
        // released no bending stiffness remains at all.
        t.kB = (r1 >= 1e14 && r2 < 1e14) ? 3 * l : 0.0;
        t.kA = (r2 >= 1e14 && r1 < 1e14) ? 3 * l : 0.0;
        t.kC = 0.0;
    }
    t.c1 = (t.kC + t.kB) / L;
    t.c2 = (t.kC + t.kA) / L;
    t.d = (2 * t.kC + t.kA + t.kB) / (L * L);

    if (s[0] * s[3] > 1e-20) {
        // Member and end springs are in series, so their flexibilities add up: a member stiffness
        // of 100 with one spring of 100 and a rigid other end gives 50. In shear mode the shear
        // stiffness takes the place of EA/L.
        double flex = shearMode ? L / (G * shearArea) : L / EA;
        if (s[0] < 1e14) flex += 1.0 / s[0];
        if (s[3] < 1e14) flex += 1.0 / s[3];
        t.F = 1.0 / flex;
    }
    return t;
}

// The running system of one member's interval chain (one chain at a time).
struct Keten {
    double K[36];
    double b[6];
};
// Lives on between the calls of Rek_BeamElement. The intervals of one member therefore have to
// come in order, without another member in between and not from several threads at once.
Keten gKeten;

// X must not overlap A or B, since it is written while they are still being read.
void Mul4(const double A[16], const double B[16], double X[16]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double s = 0;
            for (int j = 0; j < 4; ++j) s += A[r * 4 + j] * B[j * 4 + c];
            X[r * 4 + c] = s;
        }
}

// 4 x 4 bending element of an interval on an elastic foundation k (exact homogeneous solutions).
// Returns false when the displacement matrix cannot be inverted.
bool BeddingElement(double L, double EI, double k, double Ke[16]) {
    // Needs k above zero: at zero the decaying and growing solutions coincide and the matrix below
    // cannot be inverted. Rek_BeamElement takes this path only from k = 0.01.
    const double beta = std::pow(k / (4 * EI), 0.25);
    const double P = 2 * beta * beta * EI;
    const double e = std::exp(beta * L);
    const double c = std::cos(beta * L);
    const double s = std::sin(beta * L);
    // One homogeneous solution per row: w(0), w'(0), w(L), w'(L).
    double Am[4][4] = {
        {1, beta, e * c, beta * e * (c - s)},
        {0, beta, e * s, beta * e * (s + c)},
        {1, -beta, c / e, -beta * (c + s) / e},
        {0, beta, s / e, beta * (c - s) / e},
    };
    // End forces V(0), -M(0), -V(L), M(L) of the same solutions.
    const double Bm[16] = {
        -beta * P, 0, beta * P * e * (c + s), -P * e * s,
        beta * P, -P, -beta * P * e * (c - s), P * e * c,
        beta * P, 0, -beta * P * (c - s) / e, P * s / e,
        beta * P, P, -beta * P * (c + s) / e, -P * c / e,
    };
    int ok = 0;
    int work[12];
    Rek_InvertSmall(Am, 4, &ok, work);
    if (!ok) return false;
    double Ainv[16];
    std::memcpy(Ainv, Am, sizeof Ainv);
    // With one solution per row this product is the transpose of the stiffness matrix, which is
    // the same thing because that matrix is symmetric.
    Mul4(Ainv, Bm, Ke);
    return true;
}

}  // namespace

// For timber nu has no influence: E = 11000 gives 687.5. Otherwise the isotropic relation holds.
double Rek_ShearModulusOf(double E, double nu, int timber) { return timber ? E / 16.0 : E / (2.0 * (1.0 + nu)); }

void Rek_ElementStiffness6(double L, double A, double I, double shearArea, int shearMode, double nu, double kappa,
                           double E, int timber, const double springs[6], double K[36]) {
    // The order per end is axial, transverse, rotation. The terms coupling deflection and rotation
    // have the opposite sign to those in Rek_BeamElement, so the two matrices cannot be mixed
    // without a sign change.
    const Buigtermen t = BepaalTermen(L, A, I, shearArea, shearMode, nu, kappa, E, timber, springs);
    const double rows[36] = {
        t.F, 0, 0, -t.F, 0, 0,
        0, t.d, -t.c1, 0, -t.d, -t.c2,
        0, -t.c1, t.kB, 0, t.c1, t.kC,
        -t.F, 0, 0, t.F, 0, 0,
        0, -t.d, t.c1, 0, t.d, t.c2,
        0, -t.c2, t.kC, 0, t.c2, t.kA,
    };
    std::memcpy(K, rows, sizeof rows);
}

void Rek_ElementStiffness(double L, double A, double I, double shearArea, int shearMode, double nu, double kappa,
                          double E, int timber, const double springs[6], double K[36]) {
    Rek_ElementStiffness6(L, A, I, shearArea, shearMode, nu, kappa, E, timber, springs, K);
}

// Handles interval i of n and joins it to the chain in gKeten. Before the last interval it answers
// 0 without touching outK, outV or endValues; on the last one it solves the two member ends. In
// endValues the prescribed entries are input, and all four are output.
int Rek_BeamElement(int i, int n, double L, double A, double I, double E, double kappa, double nu, double q1,
                    double q2, const double nodalLoads[4], const double springs[6], double T1, double T2,
                    double height, double alpha, double endValues[4], double k, const int prescribed[4],
                    double outK[16], double outV[4]) {
    const double EI = E * I;
    double Ke[16];
    double be[4];
    if (k < 0.01) {
        const Buigtermen t = BepaalTermen(L, A, I, 1.0, 0, nu, kappa, E, 0, springs);
        const double rows[16] = {
            t.d, t.c1, -t.d, t.c2,
            t.c1, t.kB, -t.c1, t.kC,
            -t.d, -t.c1, t.d, -t.c2,
            t.c2, t.kC, -t.c2, t.kA,
        };
        std::memcpy(Ke, rows, sizeof rows);
        // A section without area has no shear deformation.
        const double f = (kappa > 0.001 && nu > 0.001 && A > 0.0) ? 12 * (1 + nu) * I / (L * L * A * kappa) : 0.0;
        double V1, V2, M1, M2;
        Rek_TrapezoidEndForces(&V1, &V2, &M1, &M2, L, q1, q2, 0.0, 0.0, f, EI);
        be[0] = nodalLoads[0] + V1;
        be[1] = nodalLoads[1] + M1;
        be[2] = nodalLoads[2] + V2;
        be[3] = nodalLoads[3] + M2;
        if (std::fabs(T1) > 1e-5 || std::fabs(T2) > 1e-5) {
            const double mt = (T1 - T2) * alpha * EI / height;
            be[1] += mt;
            be[3] -= mt;
        }
    } else {
        if (!BeddingElement(L, EI, k, Ke)) return REK_SINGULIER;
        // A linear load on the foundation has the exact particular solution w = q/k, so the
        // stiffness times its end values gives the nodal loads. For q1 = 10, q2 = 20, k = 100 and
        // L = 2 these are 0.1, 0.05, 0.2 and 0.05.
        const double wp[4] = {q1 / k, (q2 - q1) / (k * L), q2 / k, (q2 - q1) / (k * L)};
        for (int r = 0; r < 4; ++r) {
            double s = 0;
            for (int c = 0; c < 4; ++c) s += Ke[r * 4 + c] * wp[c];
            be[r] = nodalLoads[r] + s;
        }
    }

    Keten& ch = gKeten;
    if (i == 1) {
        std::memset(&ch, 0, sizeof ch);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) ch.K[r * 6 + c] = Ke[r * 4 + c];
            ch.b[r] = be[r];
        }
    } else {
        // Places 0 and 1 hold the member start, 2 and 3 the joint with the previous interval, 4
        // and 5 the new end. Condensing the joint moves the new end to 2 and 3, ready for the next
        // interval.
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) ch.K[(r + 2) * 6 + c + 2] += Ke[r * 4 + c];
            ch.b[r + 2] += be[r];
        }
        const int rc = Rek_CondenseMiddleNode(ch.K, ch.b, 6);
        if (rc != 0) return rc;
    }
    if (i != n) return 0;

    double S[16];
    double v[4];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) S[r * 4 + c] = ch.K[r * 6 + c];
        v[r] = ch.b[r];
    }
    // Copied before any end value is prescribed, so the caller gets the stiffness and loads of the
    // free chain. They are also filled when the solution below fails.
    std::memcpy(outK, S, sizeof S);
    std::memcpy(outV, v, sizeof v);

    // end-1 rotation, end-1 deflection, end-2 rotation, end-2 deflection
    static const int kVolgorde[4] = {1, 0, 3, 2};
    for (int p : kVolgorde)
        if (prescribed[p]) Rek_PrescribeDof(S, v, 4, p + 1, endValues[p]);
    double m[4][4];
    std::memcpy(m, S, sizeof m);
    int ok = 0;
    int work[12];
    Rek_InvertSmall(m, 4, &ok, work);
    if (!ok) return kRekEindenOnbepaald;
    for (int r = 0; r < 4; ++r) {
        double s = 0;
        for (int c = 0; c < 4; ++c) s += m[r][c] * v[c];
        endValues[r] = s;
    }
    return 0;
}

void Rek_TrapezoidEndForces(double* V1, double* V2, double* M1, double* M2, double L, double qa, double qb,
                            double d, double e, double f, double EI) {
    // d and e are the unloaded lengths at start and end, h the loaded one. The method is that of
    // Rek_PointEndForces, with f as its p: a uniform load of 2 over L = 6 gives moments of 6 and
    // -6 and shears of 6 when f = 0.
    const double h = L - d - e;
    const double t1 = ((10 * d * d * h + 30 * d * d * e + 20 * d * h * h + 80 * d * h * e + 60 * d * e * e +
                        7 * h * h * h + 35 * h * h * e + 40 * h * e * e) * qb +
                       (40 * d * h * h + 30 * d * d * e + 20 * d * d * h + 100 * d * h * e + 60 * d * e * e +
                        8 * h * h * h + 25 * h * h * e + 20 * h * e * e) * qa) *
                      h / (360 * L * EI);
    const double t2 = -((40 * d * d * h + 60 * d * d * e + 35 * d * h * h + 80 * d * h * e + 30 * d * e * e +
                         7 * h * h * h + 20 * h * h * e + 10 * h * e * e) * qa +
                        (25 * d * h * h + 60 * d * d * e + 20 * d * d * h + 100 * d * h * e + 30 * d * e * e +
                         8 * h * h * h + 40 * h * h * e + 20 * h * e * e) * qb) *
                      h / (360 * L * EI);
    const double g = 2 * EI / ((2 * f + 1) * L);
    *M1 = ((f + 2) * t1 + (1 - f) * t2) * g;
    *M2 = ((f + 2) * t2 + (1 - f) * t1) * g;
    *V1 = ((2 * h + 3 * e) * qa + (3 * e + h) * qb) * h / (6 * L) + (*M1 + *M2) / L;
    *V2 = (qa + qb) * h / 2 - *V1;
}

void Rek_TemperatureEndForces(double* N1, double* N2, double* M1, double* M2, double* freeElongation, double L,
                              double T1, double T2, double EA, double EI, double h, double z, double alpha) {
    // Linear over the height, with z measured from the side of T2: T1 = 30, T2 = 10 and z at half
    // height give 20. Equal temperatures give axial force only; h must not be zero.
    const double Tc = T2 + (T1 - T2) * z / h;
    *N1 = -Tc * alpha * EA;
    *N2 = Tc * alpha * EA;
    *M1 = (T1 - T2) * alpha * EI / h;
    *M2 = -(T1 - T2) * alpha * EI / h;
    *freeElongation = Tc * alpha * L;
}

void Rek_TrapezoidReactions(double* R1, double* R2, double L, double qa, double qb, double d1, double d2) {
    // The load is split into two triangles with their centroids at a third of h from either end.
    // With L = 6, fully loaded from 0 to 12, R1 is 12 and R2 is 24.
    const double h = L - d1 - d2;
    *R2 = ((h / 3 + d1) * qa + (2 * h / 3 + d1) * qb) * h / (2 * L);
    *R1 = ((h / 3 + d2) * qb + (2 * h / 3 + d2) * qa) * h / (2 * L);
}

void Rek_ResultantReactions(double* R1, double* R2, double L, double qa, double qb, double d1, double d2) {
    const double h = L - d1 - d2;
    const double F = std::fabs(qa + qb) * h / 2;
    // F is the divisor for the distance xs of the resultant from the start, so a load without
    // length or resultant answers zeros.
    if (h > 1e-5 && F >= 1e-10) {
        const double xs = std::fabs((2 * h / 3 + d1) * (qb - qa) * h / 2 + (h / 2 + d1) * h * qa) / F;
        const double sign = (qa + qb >= 0) ? 1.0 : -1.0;
        *R1 = (L - xs) / L * F * sign;
        *R2 = xs / L * F * sign;
    } else {
        *R1 = 0.0;
        *R2 = 0.0;
    }
}

// Gauss-Jordan elimination in place with full pivoting. The row length is fixed at 4, so n is at
// most 4, and work needs 3n places. When *ok stays 0, m is left half reduced and must not be used.
void Rek_InvertSmall(double m[][4], int n, int* ok, int work[]) {
    int* ipiv = work;
    int* indxr = work + n;
    int* indxc = work + 2 * n;
    *ok = 0;
    for (int j = 0; j < n; ++j) ipiv[j] = 0;
    for (int step = 0; step < n; ++step) {
        double big = -1.0;
        int irow = 0, icol = 0;
        for (int col = 0; col < n; ++col) {
            if (ipiv[col]) continue;
            for (int row = 0; row < n; ++row) {
                if (ipiv[row]) continue;
                if (std::fabs(m[row][col]) >= big) {  // on equal magnitude the later one wins
                    big = std::fabs(m[row][col]);
                    irow = row;
                    icol = col;
                }
            }
        }
        if (big < 1e-13) return;
        ipiv[icol] = 1;
        if (irow != icol)
            for (int c = 0; c < n; ++c) std::swap(m[irow][c], m[icol][c]);
        indxr[step] = irow;
        indxc[step] = icol;
        const double pivinv = 1.0 / m[icol][icol];
        // Putting 1 here before scaling lets the inverse grow in the place of the matrix, without
        // a second array.
        m[icol][icol] = 1.0;
        for (int c = 0; c < n; ++c) m[icol][c] *= pivinv;
        for (int r = 0; r < n; ++r) {
            if (r == icol) continue;
            const double dum = m[r][icol];
            m[r][icol] = 0.0;
            for (int c = 0; c < n; ++c) m[r][c] -= m[icol][c] * dum;
        }
    }
    // The row swaps made for the pivots come back as column swaps of the inverse, and have to be
    // undone in reverse order.
    for (int l = n - 1; l >= 0; --l)
        if (indxr[l] != indxc[l])
            for (int r = 0; r < n; ++r) std::swap(m[r][indxr[l]], m[r][indxc[l]]);
    *ok = 1;
}

void Rek_PrescribeDof(double* K, double* b, int n, int p, double x) {
    const int q = p - 1;
    // The known value is moved to the right-hand side first, as this needs the column that is
    // cleared below. Clearing both row and column keeps K symmetric. p counts from 1.
    for (int j = 0; j < n; ++j)
        if (j != q) b[j] -= x * K[j * n + q];
    b[q] = x;
    for (int j = 0; j < n; ++j) {
        K[q * n + j] = 0.0;
        K[j * n + q] = 0.0;
    }
    K[q * n + q] = 1.0;
}

// size is also the row length and has to be at least 6, since places 4 and 5 are read.
int Rek_CondenseMiddleNode(double* K, double* b, int size) {
    for (int p = 2; p <= 3; ++p) {
        const double piv = K[p * size + p];
        // The test is written so that a NaN pivot fails as well. On failure K and b are left
        // partly reduced.
        if (!(std::fabs(piv) > kRekNulSpil)) return REK_SINGULIER;
        for (int j = 0; j < size; ++j) {
            if (j == p) continue;
            const double f = K[j * size + p] / piv;
            if (f == 0.0) continue;
            for (int c = 0; c < size; ++c) K[j * size + c] -= f * K[p * size + c];
            b[j] -= f * b[p];
        }
    }
    for (int r = 0; r < size; ++r) {
        K[r * size + 2] = K[r * size + 4];
        K[r * size + 3] = K[r * size + 5];
    }
    for (int c = 0; c < size; ++c) {
        K[2 * size + c] = K[4 * size + c];
        K[3 * size + c] = K[5 * size + c];
    }
    b[2] = b[4];
    b[3] = b[5];
    // The freed places have to be zero, because Rek_BeamElement adds the next interval to them.
    for (int c = 0; c < size; ++c) {
        K[4 * size + c] = K[5 * size + c] = 0.0;
        K[c * size + 4] = K[c * size + 5] = 0.0;
    }
    b[4] = b[5] = 0.0;
    return 0;
}
