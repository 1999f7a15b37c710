// Course of a member: division into intervals, the interval load table, the stiffness of each
// interval and the constants of the closed-form solution for one equation type.
#include "RekVerloop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RekBeddingVerloop.h"
#include "RekWaarden.h"
#include "plat_krlib.h"

namespace {

constexpr double kVast = 1e-5;  // a connection stiffness of at least this holds the end

// The powers X0..X5 of the last x (x^k / k!).
struct Machten {
    // The start values are the powers of -1, so the table agrees with x before the first call. It
    // is shared: a pointer returned by X is good only until X is called with another x.
    double x = -1.0;
    double X[6] = {1, -1, 0.5, -1.0 / 6, 1.0 / 24, -1.0 / 120};
};
Machten gMachten;

const double* X(double x) {
    Machten& m = gMachten;
    if (m.x != x) {
        m.x = x;
        m.X[0] = 1.0;
        m.X[1] = x;
        m.X[2] = x * x / 2;
        m.X[3] = x * x * x / 6;
        m.X[4] = x * x * x * x / 24;
        m.X[5] = x * x * x * x * x / 120;
    }
    return m.X;
}

// Parts of a member load code 1..36: kind (1 point moment, 2 distributed, 3 point force; 0 no
// load), direction 1..4 and axes (1 member, 2 global, 3 global along the projection).
struct LastCode {
    int soort = 0;
    int richting = 0;
    int assen = 0;
};

LastCode Code(int code) {
    // Codes 4..12, 16..24 and 28..36 repeat one pattern of three kinds per direction; code 1
    // stands apart. Code 35 gives basis 11: remainder 1 is a point force, quotient 2 is direction
    // 3, with axes 3. Other codes give soort 0 and are skipped.
    LastCode c;
    if (code == 1) return LastCode{2, 4, 1};
    int basis = code;
    if (code >= 16 && code <= 24) {
        basis = code - 12;
        c.assen = 2;
    } else if (code >= 28 && code <= 36) {
        basis = code - 24;
        c.assen = 3;
    } else if (code >= 4 && code <= 12) {
        c.assen = 1;
    } else {
        return LastCode{};
    }
    static const int kSoort[3] = {2, 3, 1};
    c.soort = kSoort[(basis - 4) % 3];
    c.richting = (basis - 4) / 3 + 1;
    return c;
}

// One row of member-part properties.
struct Segment {
    double lengte, E, A, gamma, It, Iz, Iy, nu;
    double vlak[2];  // types 2 and 3: minus the foundation modulus, or the shear factor
    double h, z;
    double rek;      // axial temperature strain
    double kromming[2];  // temperature curvature for types 2 and 3
};

struct Werk {
    // Six values per interval: start, point force and point moment at the start, distributed load
    // at start and end, length.
    std::vector<double> lasten;  // 4 blocks x capacity x 6
    std::vector<Segment> segmenten;
    std::vector<double> posities;
    int capaciteit = 0;
    int nIntervallen = 0;
    double* blok(int type) { return lasten.data() + static_cast<size_t>(type - 1) * capaciteit * 6; }
};

void Rotatie(const double p1[3], const double p2[3], double hoekGraden, double R[9]) {
    // Row 0 is the member axis, so Mul(R, v) turns global components into member components. A
    // vertical member gets ca = 1 and sa = 0. Without length R stays zero, and everything turned
    // by it becomes 0.
    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double Lxy = std::sqrt(dx * dx + dy * dy);
    for (int i = 0; i < 9; ++i) R[i] = 0.0;
    if (std::fabs(Lxy + L) < 0.001) return;
    const double sa = Lxy > 0 ? dy / Lxy : 0.0, ca = Lxy > 0 ? dx / Lxy : 1.0;
    const double sb = L > 0 ? -dz / L : 0.0, cb = L > 0 ? Lxy / L : 1.0;
    const double g = hoekGraden / 57.29577951308232;
    const double sg = std::sin(g), cg = std::cos(g);
    const double rij[9] = {
        cb * ca,                     cb * sa,                     -sb,
        ca * sb * sg - sa * cg,      sa * sb * sg + cg * ca,      cb * sg,
        ca * sb * cg + sg * sa,      sa * sb * cg - sg * ca,      cb * cg,
    };
    std::memcpy(R, rij, sizeof rij);
}

void Mul(const double R[9], const double v[3], double uit[3]) {
    for (int r = 0; r < 3; ++r) uit[r] = R[3 * r] * v[0] + R[3 * r + 1] * v[1] + R[3 * r + 2] * v[2];
}

double Afronden(double x) { return std::round(x * 1000.0) / 1000.0; }

// Sorts the positions and merges neighbours closer than 0.001.
void SorteerEnVoegSamen(std::vector<double>& p) {
    std::sort(p.begin(), p.end());
    if (p.empty()) return;
    const double grootste = p.back();
    for (int i = static_cast<int>(p.size()) - 1; i > 0; --i) {
        const double a = p[i - 1], b = p[i];
        if (b - a < 0.001) {
            // The first half keeps the smaller position, the second half the larger, which holds
            // on to the ends of the member: 0, 0.0004, 4.9996, 5 becomes 0, 5.
            p[i - 1] = a < grootste / 2 ? a : b;
            p.erase(p.begin() + i);
        }
    }
    for (double& x : p) x = Afronden(x);
    p.erase(std::unique(p.begin(), p.end()), p.end());
}

double Shear(double E, double nu) { return E / (2 * (1 + nu)); }

// c[0] X^(n-1) + c[1] X^(n-2) + ... + c[n-1] X^0 with e3 and e4 in place of c[2] and c[3], summed
// term after term; n is fixed so that the loop is unrolled
template <int n>
double TermSom(const double* c, double e3, double e4, const double* Xp) {
    double som = 0.0;
#pragma GCC unroll 6
    for (int i = 0; i < n; ++i) som += (i == 2 ? e3 : i == 3 ? e4 : c[i]) * Xp[n - 1 - i];
    return som;
}

}  // namespace

int KREXT_GET_N_VERGL(int type) {
    if (type == 1 || type == 4) return 4;
    if (type == 2 || type == 3) return 6;
    return 0;
}

double Rek_PolynomialLoadTerm(const double* c, int type, double x, double* waarde, int orde, double deler) {
    // Each higher order integrates once more and brings in one more constant. With c = 0, 2, 3, 0
    // and x = 2, order 1 gives 2*2 + 3 = 7 and order 2 gives 2*2 + 3*2 + 0 = 10. For bending,
    // orders 0 to 4 are load, shear, moment, EI times rotation and EI times deflection; other
    // orders give 0.
    double v = 0.0;
    if (orde >= 0 && orde <= 4) {
        const double* Xp = X(x);
        const double T = c[8];
        // the sum of e(i) X(orde + 2 - i) for i = 1 .. orde + 2, term after term
        double e3 = c[2], e4 = c[3];
        // The force of type 1 and the moment of types 2 and 3 come out without T; it is taken off
        // only where they are integrated on to a displacement or rotation.
        if (orde >= 2 && type == 1) e3 -= T;
        if (orde >= 3 && type <= 3) e4 -= T;
        double som;
        switch (orde) {
            case 0: som = TermSom<2>(c, e3, e4, Xp); break;
            case 1: som = TermSom<3>(c, e3, e4, Xp); break;
            case 2: som = TermSom<4>(c, e3, e4, Xp); break;
            case 3: som = TermSom<5>(c, e3, e4, Xp); break;
            default: som = TermSom<6>(c, e3, e4, Xp); break;
        }
        // A zero divisor leaves the sum undivided (the courses pass 1 where they divide by nothing).
        if (std::fabs(som) > 1e-15) v = deler != 0.0 ? som / deler : som;
    }
    if (waarde) *waarde = v;
    return v;
}

namespace {

// Deflection of a bending interval with its shear deformation.
double Doorbuiging(const STR_REK_VERLOOP& r, int type, double x) {
    double w = Rek_PolynomialLoadTerm(r.d + kRekC0, type, x, nullptr, 4, r.d[kRekEI]);
    const double S = r.d[kRekAfschuiving];
    // Only a positive S is a shear stiffness; a foundation value is negative and adds no shear
    // term. Without the moment constant the term is zero at x = 0.
    if (S > 0.0) w -= (Rek_PolynomialLoadTerm(r.d + kRekC0, type, x, nullptr, 2, 1.0) - r.d[kRekC0 + 3]) / S;
    return w;
}

// The linear load of an interval block e (start x, ..., load at start and end, length): its slope
// and intercept, the constant of integration cleared.
void LijnlastTermen(STR_REK_VERLOOP& r, const double* e) {
    const double xs = e[0], li = e[5];
    // x runs along the whole member, so the intercept refers to x = 0: an interval from 2 to 4
    // with load 10 to 14 has slope 2 and intercept 10 - 2*2 = 6.
    r.d[kRekC0] = li != 0.0 ? (e[4] - e[3]) / li : 0.0;
    r.d[kRekC0 + 1] = e[3] - r.d[kRekC0] * xs;
    r.d[kRekC0 + 2] = 0.0;
}

// vuil: in, the number of leading records of uit that may be non-zero (the rest is zero), or -1
// when that is not known; out, the same after the call. Only that part is cleared, so that the
// output array is zero beyond the written intervals as if it had been cleared as a whole.
int Course(int geval, int staafNr, int type, const RekVerloopStaaf& s, STR_REK_VERLOOP* uit, int capaciteit,
           int* fout, bool metTemperatuur, int* vuil) {
    *fout = 0;
    Rek_ForgetValuesAt();  // a remembered search may read courses that are replaced now
    // Even a single interval takes two division points. This exit leaves the array and vuil
    // untouched.
    if (capaciteit < 2) {
        *fout = REK_VERLOOP_GEHEUGEN;
        return *fout;
    }
    // With vuil = 7 only seven records are cleared. The count then becomes 0, so that a return
    // before the intervals are written leaves a zero array with a matching count.
    const int wissen = *vuil < 0 ? capaciteit : std::min(*vuil, capaciteit);
    std::memset(static_cast<void*>(uit), 0, sizeof(STR_REK_VERLOOP) * static_cast<size_t>(wissen));
    *vuil = 0;
    if (type < 1 || type > 4) return 0;

    // 1. Work arrays; the interval load table once the intervals are known.
    static Werk w;  // kept from member to member: its arrays are filled again in full
    w.capaciteit = w.nIntervallen = 0;
    w.posities.clear();
    try {
        w.segmenten.assign(static_cast<size_t>(std::max(1, s.nDelen)), Segment{});
        w.posities.reserve(16);
    } catch (const std::bad_alloc&) {
        *fout = REK_VERLOOP_GEHEUGEN;
        return *fout;
    }

    // 2. Geometry, segment rows and connection stiffnesses.
    double p1[3] = {s.knopen[0]->x, s.knopen[0]->y, s.knopen[0]->z};
    double p2[3] = {s.knopen[1]->x, s.knopen[1]->y, s.knopen[1]->z};
    double e1[3] = {0, 0, 0}, e2[3] = {0, 0, 0};
    if (s.excentriciteit) {
        const STR_REK_EXCENTRICITEIT& e = *s.excentriciteit;
        e1[0] = e.dx1, e1[1] = e.dy1, e1[2] = e.dz1;
        e2[0] = e.dx2, e2[1] = e.dy2, e2[2] = e.dz2;
        for (int i = 0; i < 3; ++i) {
            p1[i] += e1[i];
            p2[i] += e2[i];
        }
    }
    const double d[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    double R[9];
    Rotatie(p1, p2, s.staaf->hoekOmAs, R);

    for (int i = 0; i < s.nDelen; ++i) {
        const STR_REK_STAAFDEEL& deel = s.delen[i];
        const STR_REK_PROFIEL& p = s.profielen[deel.profiel - 1];
        const STR_REK_MATERIAAL& m = s.materialen[deel.materiaal - 1];
        Segment& g = w.segmenten[static_cast<size_t>(i)];
        g = Segment{};
        g.lengte = deel.lengte;
        g.E = m.E;
        g.A = p.A;
        g.gamma = m.gamma;
        g.It = p.It;
        g.Iz = p.I;
        g.Iy = p.Iander;
        g.nu = m.poisson;
        // one foundation value per plane: type 2 across the frame, type 3 in its plane
        const double bedding[2] = {deel.beddingUit, deel.bedding};
        const double breedte[2] = {p.h, p.b};
        const double afschuif[2] = {p.afschuifUit, p.afschuif};
        for (int v = 0; v < 2; ++v) {
            // A positive foundation value is used as it is, a negative one is multiplied by the
            // section width: -2000 with width 0.3 gives k = 600. From 0.01 upward vlak becomes -k,
            // below that it carries the shear factor; the sign tells the two apart.
            double k = bedding[v] > 0 ? bedding[v] : -bedding[v] * breedte[v];
            g.vlak[v] = std::fabs(k) >= 0.01 ? -k : afschuif[v];
        }
        g.h = p.h;
        g.z = p.zwaartepuntIn;
        if (metTemperatuur)
            for (int t = 0; t < s.nTemperaturen; ++t) {
                const STR_REK_TEMPERATUURBELASTING& tl = s.temperaturen[t];
                if (tl.staaf == 0) break;
                if (tl.geval != geval || tl.staaf != staafNr) continue;
                const double T1 = tl.waarde1, T2 = tl.waarde2;
                const double h = g.h, z = g.z;
                if (tl.soort == 1) {
                    g.rek += m.alpha * -(T1 + T2) / 2;
                } else {
                    // The temperature at the centroid counts, interpolated over the height: T1 =
                    // 10, T2 = 30 and z/h = 0.25 give 30 - 20*0.25 = 25. Without a height T2 is
                    // used and there is no curvature.
                    g.rek += m.alpha * -(T2 - (T2 - T1) * (h != 0.0 ? z / h : 0.0));
                    if ((tl.soort == 2 || tl.soort == 3) && h != 0.0) g.kromming[tl.soort - 2] += m.alpha * (T1 - T2) / h;
                }
            }
    }

    // Each row holds end forces and moments (0..3), displacements and rotations (4..7) and
    // connection stiffnesses (8..11), start before end. Types 1 and 4 share row 0.
    double eindTabel[3][12] = {};
    {
        double v[12];
        for (int i = 0; i < 12; ++i) v[i] = s.staaf->veren[i];
        // block 0: axial and torsion; block 1: type 2 (y, about z); block 2: type 3 (z, about y)
        const int trans[3] = {0, 1, 2}, rot[3] = {3, 5, 4};
        for (int b = 0; b < 3; ++b) {
            eindTabel[b][8] = v[trans[b]];
            eindTabel[b][9] = v[rot[b]];
            eindTabel[b][10] = v[6 + trans[b]];
            eindTabel[b][11] = v[6 + rot[b]];
        }
    }

    // 3. End results: displacements to the member ends and into member axes; end forces.
    for (int e = 0; e < 2; ++e) {
        double u[6];
        for (int i = 0; i < 6; ++i) u[i] = s.verplaatsing[e]->u[i];
        double t[3] = {u[0], u[1], u[2]};
        const double r[3] = {u[3], u[4], u[5]};
        if (s.excentriciteit) {
            // The member end follows the node as a rigid arm, rotation cross offset: an offset dz
            // of 0.2 and a rotation of 0.01 about y add 0.002 in x. Offsets are global, so this
            // precedes the turn into member axes.
            const double* x = e == 0 ? e1 : e2;
            t[0] += x[2] * r[1] - x[1] * r[2];
            t[1] += x[0] * r[2] - x[2] * r[0];
            t[2] += x[1] * r[0] - x[0] * r[1];
        }
        double tl[3], rl[3];
        Mul(R, t, tl);
        Mul(R, r, rl);
        const int plaats = 4 + 2 * e;
        eindTabel[0][plaats] = tl[0];
        eindTabel[0][plaats + 1] = rl[0];
        eindTabel[1][plaats] = tl[1];
        eindTabel[1][plaats + 1] = rl[2];
        eindTabel[2][plaats] = tl[2];
        // A positive rotation about y lowers z along the member; the minus sign makes the stored
        // value the slope of the deflection, as the rotation about z already is for type 2.
        eindTabel[2][plaats + 1] = -rl[1];
        double f[6];
        // The end forces are entered without a turn, so they have to be given in member axes.
        for (int i = 0; i < 6; ++i) f[i] = e == 0 ? s.krachten->begin[i] : s.krachten->eind[i];
        eindTabel[0][2 * e] = f[0];
        eindTabel[0][2 * e + 1] = f[3];
        eindTabel[1][2 * e] = f[1];
        eindTabel[1][2 * e + 1] = f[5];
        eindTabel[2][2 * e] = f[2];
        eindTabel[2][2 * e + 1] = f[4];
    }

    // 5. Division points.
    std::vector<double>& pos = w.posities;
    pos.push_back(0.0);
    {
        double som = 0.0;
        for (int i = 0; i < s.nDelen; ++i) {
            if (s.delen[i].lengte == 0.0) break;
            som += s.delen[i].lengte;
            pos.push_back(som);
        }
    }
    auto projectie = [&](int richting) {
        if (L <= 0.0) return 0.0;
        switch (richting) {
            case 1: return std::sqrt(d[1] * d[1] + d[2] * d[2]) / L;
            case 2: return std::sqrt(d[0] * d[0] + d[2] * d[2]) / L;
            default: return std::sqrt(d[0] * d[0] + d[1] * d[1]) / L;
        }
    };
    // The member's loads of this case in order, each with its code and its two positions along the
    // member (a projected load's positions measured along the member); `doe` false stops.
    auto elkeLast = [&](auto&& doe) {
        for (int l = 0; l < s.nLasten; ++l) {
            const STR_REK_STAAFBELASTING& b = s.lasten[l];
            // A record with soort 0 closes the list; loads of other cases or members are passed
            // over.
            if (b.soort == 0) break;
            if (b.geval != geval || b.staaf != staafNr) continue;
            const LastCode c = Code(std::abs(b.soort));
            if (c.soort == 0) continue;
            double a = b.pos1, eind = b.pos2, pf = 1.0;
            if (c.assen == 3) {
                pf = projectie(c.richting);
                // With dx = 3 and dz = 4, direction 3 has pf = 3/5 = 0.6, and a projected position
                // 1.5 lies at 2.5 along the member. A member almost parallel to the load keeps its
                // positions undivided.
                if (pf > 1e-6) {
                    a /= pf;
                    eind /= pf;
                }
            }
            if (!doe(b, c, a, eind, pf)) return false;
        }
        return true;
    };
    const bool binnen = elkeLast([&](const STR_REK_STAAFBELASTING& b, const LastCode& c, double a, double eind, double) {
        if (b.soort < 0) return true;  // self-weight: over the segments
        if (a != 0.0) pos.push_back(a);
        // The second position counts from the member end, so the load stops at L - eind.
        if (c.soort == 2 && eind != 0.0) pos.push_back(L - eind);
        // Loads that share positions can fill the row early, so near the limit it is merged first;
        // only a row that is still too long counts as lack of memory.
        if (static_cast<int>(pos.size()) > capaciteit - 2) SorteerEnVoegSamen(pos);
        return static_cast<int>(pos.size()) <= capaciteit;
    });
    if (!binnen) {
        *fout = REK_VERLOOP_GEHEUGEN;
        return *fout;
    }
    // 6. Sort and merge; the intervals run between consecutive positions.
    SorteerEnVoegSamen(pos);
    if (static_cast<int>(pos.size()) > capaciteit) {
        *fout = REK_VERLOOP_GEHEUGEN;
        return *fout;
    }
    const int n = static_cast<int>(pos.size()) - 1;
    w.nIntervallen = n;
    // When all positions merge into one, the array stays zero and the call succeeds without a
    // course.
    if (n < 1) return 0;
    try {
        // blok() strides by capaciteit, which must therefore be set before a block is addressed.
        // All four blocks are filled, since a global load can have components in several of them.
        w.capaciteit = n;
        w.lasten.assign(static_cast<size_t>(4) * n * 6, 0.0);
    } catch (const std::bad_alloc&) {
        *fout = REK_VERLOOP_GEHEUGEN;
        return *fout;
    }
    *vuil = n;  // the intervals below are written into uit[0 .. n - 1]
    for (int t = 1; t <= 4; ++t) {
        double* blk = w.blok(t);
        for (int i = 0; i < n; ++i) {
            blk[6 * i + 0] = pos[static_cast<size_t>(i)];
            blk[6 * i + 5] = pos[static_cast<size_t>(i) + 1] - pos[static_cast<size_t>(i)];
        }
    }

    // 7. Loads into the interval load table.
    auto verdeeld = [&](int richting, double a, double xe, double q1, double q2) {
        const int t = richting;
        // In directions 1 and 4 the load is entered negative, so that integrating it lowers the
        // axial force or torque along the member.
        const double sgn = (richting == 1 || richting == 4) ? -1.0 : 1.0;
        const double helling = std::fabs(xe - a) <= 0.001 ? 1.0 : (q2 - q1) / (xe - a);
        double* blk = w.blok(t);
        for (int i = 0; i < n; ++i) {
            const double xs = blk[6 * i], li = blk[6 * i + 5];
            // Load ends are division points, so an interval lies inside or outside the load; the
            // midpoint and the 0.001 margin absorb small shifts from merging. A load rising from 0
            // to 4 between x = 1 and 3 has slope 2, and the interval 2..3 receives 2 and 4.
            if (xs + li / 2 > xe) break;
            if (xs + li > a + 0.001) {
                blk[6 * i + 3] += sgn * ((xs - a) * helling + q1);
                blk[6 * i + 4] += sgn * ((xs + li - a) * helling + q1);
            }
        }
    };
    auto punt = [&](int t, int plaats, double a, double waarde) {
        // A point load goes to the first interval that starts at its position, with a margin for
        // merged and rounded positions. No interval starts at the member end, so nothing is added
        // there.
        double* blk = w.blok(t);
        for (int i = 0; i < n; ++i)
            if (std::fabs(blk[6 * i] - a) <= 0.002) {
                blk[6 * i + plaats] += waarde;
                return;
            }
    };
    auto invoer = [&](const LastCode& c, int richting, double a, double eind, double q1, double q2) {
        switch (c.soort) {
            case 2:
                verdeeld(richting, a, L - eind, q1, q2);
                break;
            case 3:
                if (richting <= 3) punt(richting, 1, a, (richting == 1 ? -1.0 : 1.0) * q1);
                break;
            case 1:
                // A moment about the member axis is torsion (block 4), one about y bends in the
                // plane of type 3, one about z in that of type 2.
                if (richting == 1) punt(4, 2, a, -q1);
                if (richting == 2) punt(3, 2, a, -q1);
                if (richting == 3) punt(2, 2, a, q1);
                break;
            default:
                break;
        }
    };
    elkeLast([&](const STR_REK_STAAFBELASTING& b, const LastCode& c, double a, double eind, double pf) {
        double q1 = b.waarde1, q2 = b.waarde2;
        if (b.soort < 0) {
            // self-weight: the value times area and unit weight over each segment
            if (c.soort != 2) return true;
            double x0 = 0.0;
            for (const Segment& g : w.segmenten) {
                const double f = g.A * g.gamma;
                const LastCode lok{2, c.richting, 1};
                if (c.assen == 1 || c.richting == 4) {
                    // invoer expects the distance from the member end, hence L - x0 - length for
                    // the far side of the part.
                    invoer(lok, c.richting, x0, L - x0 - g.lengte, q1 * f, q1 * f);
                } else {
                    double v[3] = {0, 0, 0}, vl[3];
                    v[c.richting - 1] = q1 * f;
                    Mul(R, v, vl);
                    for (int r = 1; r <= 3; ++r)
                        if (vl[r - 1] != 0.0) invoer(lok, r, x0, L - x0 - g.lengte, vl[r - 1], vl[r - 1]);
                }
                x0 += g.lengte;
            }
            return true;
        }
        if (c.assen == 3 && c.soort == 2) {
            // The load is given per unit of projected length; pf turns it into a load per unit of
            // member length: 10 at pf = 0.6 becomes 6.
            q1 *= pf;
            q2 *= pf;
        }
        if (c.assen == 1 || c.richting == 4) {
            invoer(c, c.richting, a, eind, q1, q2);
            return true;
        }
        double v1[3] = {0, 0, 0}, v2[3] = {0, 0, 0}, l1[3], l2[3];
        v1[c.richting - 1] = q1;
        v2[c.richting - 1] = q2;
        Mul(R, v1, l1);
        Mul(R, v2, l2);
        for (int r = 1; r <= 3; ++r) invoer(c, r, a, eind, l1[r - 1], l2[r - 1]);
        return true;
    });

    // 8. Temperature columns (the entry without temperature loads sets them to 0: done above).

    // Interval stiffness.
    double* blk = w.blok(type);
    // The callers pass the middle of an interval, so a rounded boundary cannot select the
    // neighbouring part. Beyond the last boundary the last part holds.
    auto segmentBij = [&](double x) -> const Segment& {
        double som = 0.0;
        for (size_t i = 0; i + 1 < w.segmenten.size(); ++i) {
            som += w.segmenten[i].lengte;
            if (x < som) return w.segmenten[i];
        }
        return w.segmenten.back();
    };
    const int vlak = type == 2 ? 0 : 1;
    const bool temperatuurBuiging =
        (type == 2 || type == 3) &&
        (w.segmenten.front().kromming[vlak] != 0.0 || w.segmenten.back().kromming[vlak] != 0.0);
    const bool temperatuurRek =
        type == 1 && (w.segmenten.front().rek != 0.0 || w.segmenten.back().rek != 0.0);
    bool gebed = false;
    for (int i = 0; i < n; ++i) {
        STR_REK_VERLOOP& r = uit[i];
        r.d[0] = blk[6 * i];
        r.d[1] = blk[6 * i + 5];
        const Segment& g = segmentBij(r.d[0] + r.d[1] / 2);
        if (type == 1) {
            r.d[kRekStijfheid] = g.E * g.A;
        } else if (type == 4) {
            r.d[kRekStijfheid] = Shear(g.E, g.nu) * g.It;
        } else {
            const double EI = g.E * (type == 3 ? g.Iz : g.Iy);
            r.d[kRekEI] = EI;
            const double v = g.vlak[vlak];
            // A positive factor gives the shear stiffness GA / v, a negative value stays the
            // foundation term, and 0 means no shear deformation.
            r.d[kRekAfschuiving] = v > 0 ? Shear(g.E, g.nu) * g.A / v : v;
            if (r.d[kRekAfschuiving] < 0) gebed = true;
            if (temperatuurBuiging) r.d[kRekTemperatuur] = EI * g.kromming[vlak];
        }
    }
    // One bedded interval sends the whole member through the bedded solution, so the other
    // intervals get a very small foundation.
    if (gebed)
        for (int i = 0; i < n; ++i)
            if (uit[i].d[kRekAfschuiving] >= 0) uit[i].d[kRekAfschuiving] = -1e-5;

    // Kinematic check and end state.
    const int b = type == 1 || type == 4 ? 0 : type == 2 ? 1 : 2;
    double* et = eindTabel[b];
    const bool vastT1 = et[8] >= kVast, vastR1 = et[9] >= kVast, vastT2 = et[10] >= kVast, vastR2 = et[11] >= kVast;
    // Stretching needs one axially held end, torsion one end held against twisting. Bending needs
    // both ends held sideways, or one of them plus a held rotation at either end; a foundation
    // replaces these, so bedded members skip the test.
    if (type == 1 && !vastT1 && !vastT2) return *fout = REK_VERLOOP_NIET_VAST;
    if (type == 4 && !vastR1 && !vastR2) return *fout = REK_VERLOOP_NIET_VAST;
    if ((type == 2 || type == 3) && !gebed) {
        if (!vastT1 && !vastT2) return *fout = REK_VERLOOP_NIET_VAST;
        if (vastT1 != vastT2 && !vastR1 && !vastR2) return *fout = REK_VERLOOP_NIET_VAST;
    }
    // Per end and quantity: the force (0 when free) and the displacement (prescribed when held).
    double F[4] = {et[0], et[1], et[2], et[3]};  // end-1 force, moment, end-2 force, moment
    if (type == 2 || type == 3) {
        F[0] = -F[0];
        F[1] = -F[1];
    }
    if (type == 4) F[3] = -F[3];
    const double veer[4] = {et[8], et[9], et[10], et[11]};
    double U[4] = {et[4], et[5], et[6], et[7]};  // end-1 displacement, rotation, end-2 ...
    bool vast[4];
    for (int k = 0; k < 4; ++k) {
        vast[k] = veer[k] >= kVast;
        if (!vast[k]) {
            F[k] = 0.0;
            continue;
        }
        // A springy connection lets the member end move away from the node by F / k: 10 on 500
        // gives 0.02. From kRekStarGrens upward it counts as rigid.
        if (veer[k] < kRekStarGrens) U[k] += F[k] / veer[k];
    }
    if (type == 1) F[2] = -F[2];

    const int nC = KREXT_GET_N_VERGL(type);
    if (type == 1 || type == 4) {
        // stretching and torsion: the force, then the displacement
        const bool vast1 = type == 1 ? vast[0] : vast[1];
        const bool vast2 = type == 1 ? vast[2] : vast[3];
        double Nc = type == 1 ? F[0] : F[1];
        const int puntPlaats = type == 1 ? 1 : 2;
        for (int i = 0; i < n; ++i) {
            STR_REK_VERLOOP& r = uit[i];
            const double* e = blk + 6 * i;
            const double xs = e[0], li = e[5];
            LijnlastTermen(r, e);
            const double Nx = Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs, nullptr, 1, 1.0);
            // LijnlastTermen cleared this constant, so Nx is the load part alone, and the force at
            // xs becomes Nc plus the point load there. With Nc = 10, a point load of -4 and no
            // distributed load the constant is 6, and 6 goes on to the next interval.
            r.d[kRekC0 + 2] = Nc + e[puntPlaats] - Nx;
            Nc = Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs + li, nullptr, 1, 1.0);
        }
        double uc = type == 1 ? U[0] : U[1];
        for (int i = 0; i < n; ++i) {
            STR_REK_VERLOOP& r = uit[i];
            const double xs = r.d[0], li = r.d[1], S = r.d[kRekStijfheid];
            r.d[kRekC0 + 3] = 0.0;
            const double u0 = Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs, nullptr, 2, 1.0);
            // The constant carries the factor S of its own interval; the displacement stays
            // continuous where S changes. The force constant must be known first, hence the
            // separate loop.
            r.d[kRekC0 + 3] = uc * S - u0;
            uc = Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs + li, nullptr, 2, S);
        }
        if (!vast1 && vast2) {
            const double doel = type == 1 ? U[2] : U[3];
            // With a free start, uc followed from a trial value; the whole course shifts until the
            // end fits. With doel = 0.003, uc = 0.001 and S = 1000 the constant grows by 2.
            for (int i = 0; i < n; ++i) uit[i].d[kRekC0 + 3] += (doel - uc) * uit[i].d[kRekStijfheid];
        }
        if (temperatuurRek)
            for (int i = 0; i < n; ++i) {
                const Segment& g = segmentBij(uit[i].d[0] + uit[i].d[1] / 2);
                uit[i].d[kRekTemperatuur] = uit[i].d[kRekStijfheid] * g.rek;
            }
    } else if (gebed) {
        // bedded member: state (V, M, theta, w) at the start; end values when the start is free
        const int vastB[4] = {vast[1], vast[0], vast[3], vast[2]};
        double staat[4] = {F[0], F[1], U[1], U[0]};
        const double eind[4] = {F[2], F[3], U[3], U[2]};
        Rek_BeddedCourse(blk, uit, n, vastB, staat, eind);
    } else {
        // bending: shear, moment, rotation, deflection
        double Vc = F[0], Mc = F[1];
        for (int i = 0; i < n; ++i) {
            STR_REK_VERLOOP& r = uit[i];
            const double* e = blk + 6 * i;
            const double xs = e[0], li = e[5];
            LijnlastTermen(r, e);
            r.d[kRekC0 + 2] = Vc + e[1] - Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs, nullptr, 1, 1.0);
            Vc = Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs + li, nullptr, 1, 1.0);
            // A point moment makes the moment jump at the interval start. The constant is 0 while
            // the load and shear part is evaluated, then takes up the difference.
            Mc -= e[2];
            r.d[kRekC0 + 3] = 0.0;
            r.d[kRekC0 + 3] = Mc - Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs, nullptr, 2, 1.0);
            Mc = Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs + li, nullptr, 2, 1.0);
        }
        auto rotatie = [&](bool metStart) {
            // U[1] is a trial value when the start can rotate, and is corrected below. Rotation is
            // continuous while EI may jump, so each constant uses its own EI: th = 0.01 and EI =
            // 2000 give 20 when the load part is 0.
            double th = U[1];
            for (int i = 0; i < n; ++i) {
                STR_REK_VERLOOP& r = uit[i];
                const double xs = r.d[0], li = r.d[1], EI = r.d[kRekEI];
                if (metStart || i > 0) {
                    r.d[kRekC0 + 4] = 0.0;
                    r.d[kRekC0 + 4] = EI * th - Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs, nullptr, 3, 1.0);
                }
                th = Rek_PolynomialLoadTerm(r.d + kRekC0, type, xs + li, nullptr, 3, EI);
            }
            return th;
        };
        auto doorbuiging = [&](double w0) {
            double wc = w0;
            for (int i = 0; i < n; ++i) {
                STR_REK_VERLOOP& r = uit[i];
                const double xs = r.d[0], li = r.d[1], EI = r.d[kRekEI];
                r.d[kRekC0 + 5] = 0.0;
                // Doorbuiging includes the shear part, so the deflection stays continuous where
                // the stiffness changes.
                r.d[kRekC0 + 5] = EI * (wc - Doorbuiging(r, type, xs));
                wc = Doorbuiging(r, type, xs + li);
            }
            return wc;
        };
        const bool rotVast1 = vast[1], rotVast2 = vast[3], defVast1 = vast[0], defVast2 = vast[2];
        double thL = rotatie(true);
        bool rotatieVast = rotVast1;
        if (!rotVast1 && rotVast2) {
            // Turns the whole course until the end rotation fits. This has to come before the
            // deflection is chained, since it changes the slopes.
            for (int i = 0; i < n; ++i) uit[i].d[kRekC0 + 4] += uit[i].d[kRekEI] * (U[3] - thL);
            rotatieVast = true;
        }
        const double wL = doorbuiging(U[0]);
        // Free rotations are closed with a slope l, a free start with a shift m. With Le = 6, wL =
        // 0.012 and U[2] = 0, l = -0.002: the deflection loses 0.002 x, which is 0.012 at the end
        // and nothing at the start. Neither is needed when the rotation and the start deflection
        // are both settled.
        if (defVast2 && (!rotatieVast || !defVast1)) {
            const double Le = uit[n - 1].d[0] + uit[n - 1].d[1];
            const double l = !rotatieVast && Le != 0.0 ? (U[2] - wL) / Le : 0.0;
            const double m = !defVast1 ? U[2] - wL - l * Le : 0.0;
            for (int i = 0; i < n; ++i) {
                uit[i].d[kRekC0 + 4] += uit[i].d[kRekEI] * l;
                uit[i].d[kRekC0 + 5] += uit[i].d[kRekEI] * m;
            }
            if (l != 0.0) {
                // chain the deflection again from the first interval
                const double w0 = Doorbuiging(uit[0], type, uit[0].d[0]);
                doorbuiging(w0);
            }
        }
    }

    // 10. Mark the records.
    bool inhoud = type == 1 || type == 3;
    if (!inhoud) {
        double som = 0.0;
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < nC; ++c) som += uit[i].d[kRekC0 + c];
        inhoud = som != 0.0;
    }
    if (!inhoud) return 0;  // the intervals stay unmarked: the caller finds no course
    for (int i = 0; i < n; ++i) {
        STR_REK_VERLOOP& r = uit[i];
        r.geval[0] = r.geval[1] = r.geval[2] = geval;
        r.vergelijking = type;
        r.res = 0;
        r.herkomst = 0;
        r.staaf = staafNr;
        r.interval = i + 1;
    }
    return 0;
}

}  // namespace

RekVerloopStaaf Rek_StaafVerloopInvoer(const STR_REK_MODEL* model, const STR_REK_KNOOP* knopen, STR_REK_STAAF& staaf,
                                       const STR_REK_STAAFDEEL* delen, int nDelen,
                                       const STR_REK_STAAFBELASTING* lasten, int nLasten,
                                       const STR_REK_KNOOPRESULTAAT* verplaatsing,
                                       const STR_REK_STAAFRESULTAAT* krachten, bool draai) {
    const double dx = knopen[1].x - knopen[0].x, dy = knopen[1].y - knopen[0].y, dz = knopen[1].z - knopen[0].z;
    // The caller's member record is changed here: the length in every call, the axis angle only
    // with draai. For a member in the x-z plane running towards smaller x, 180 degrees brings its
    // y axis back onto global y.
    staaf.lengte = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (draai && knopen[1].x < knopen[0].x) staaf.hoekOmAs = 180.0;
    // Eccentricity and temperature loads are not set here; a caller that has them adds them. The
    // result points into the caller's arrays, which must outlive it; knopen and verplaatsing need
    // two entries, start then end.
    RekVerloopStaaf invoer{};
    invoer.knopen[0] = &knopen[0];
    invoer.knopen[1] = &knopen[1];
    invoer.staaf = &staaf;
    invoer.delen = delen;
    invoer.nDelen = nDelen;
    invoer.profielen = model->profielen;
    invoer.materialen = model->materialen;
    invoer.lasten = lasten;
    invoer.nLasten = nLasten;
    invoer.verplaatsing[0] = &verplaatsing[0];
    invoer.verplaatsing[1] = &verplaatsing[1];
    invoer.krachten = krachten;
    return invoer;
}

int Rek_MemberForceCourse(int geval, int staaf, int type, const RekVerloopStaaf& s, STR_REK_VERLOOP* uit,
                          int capaciteit, int* fout) {
    // The value -1 makes Course clear the whole array; false leaves the temperature loads out.
    int vuil = -1;
    return Course(geval, staaf, type, s, uit, capaciteit, fout, false, &vuil);
}

int Rek_MemberCourse(int geval, int staaf, int type, const RekVerloopStaaf& s, STR_REK_VERLOOP* uit, int capaciteit,
                     int* fout) {
    int vuil = -1;
    return Course(geval, staaf, type, s, uit, capaciteit, fout, true, &vuil);
}

int Rek_MemberCourseReused(int geval, int staaf, int type, const RekVerloopStaaf& s, STR_REK_VERLOOP* uit,
                           int capaciteit, int* vuil, int* fout) {
    // vuil belongs to the array and is kept from call to call, starting at -1 for unknown content;
    // a count that is too low would leave old records beyond the new intervals.
    return Course(geval, staaf, type, s, uit, capaciteit, fout, true, vuil);
}
