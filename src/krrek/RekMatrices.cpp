// Member transformation, member matrices with released ends, assembly and end quantities.
#include "RekMatrices.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "RekCodes.h"
#include "RekElement.h"

namespace {

// y = A x for a 3 x 3 matrix.
void Mul3(const double A[9], const double x[3], double y[3]) {
    // y is filled while x is still being read, so the two must not overlap.
    for (int r = 0; r < 3; ++r) y[r] = A[r * 3] * x[0] + A[r * 3 + 1] * x[1] + A[r * 3 + 2] * x[2];
}

// y = A^T x for a 3 x 3 matrix.
void Mul3T(const double A[9], const double x[3], double y[3]) {
    for (int c = 0; c < 3; ++c) y[c] = A[c] * x[0] + A[3 + c] * x[1] + A[6 + c] * x[2];
}

// X = A B for 6 x 6 matrices.
void Mul6(const double A[36], const double B[36], double X[36]) {
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // X must be another matrix than A and B, because their entries are needed until the
            // last element. Rek_TransformMatrix therefore goes through a separate X and back.
            double s = 0;
            for (int j = 0; j < 6; ++j) s += A[r * 6 + j] * B[j * 6 + c];
            X[r * 6 + c] = s;
        }
}

void Transpose6(const double A[36], double T[36]) {
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) T[c * 6 + r] = A[r * 6 + c];
}

// Block-diagonal 6 x 6 of two 3 x 3 matrices.
void BlokDiag(const double A[9], const double B[9], double T[36]) {
    std::memset(T, 0, 36 * sizeof(double));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            T[r * 6 + c] = A[r * 3 + c];
            T[(r + 3) * 6 + c + 3] = B[r * 3 + c];
        }
}

// The three unknowns of a node from the solution.
void KnoopVerplaatsing(const double* u, const int* hernummering, int knoop, double d[3]) {
    // Nodes are numbered from 1, positions in the equations from 0, with three unknowns each: a
    // node at position 2 has u[6] to u[8].
    const int p = hernummering[knoop - 1];
    d[0] = u[3 * p];
    d[1] = u[3 * p + 1];
    d[2] = u[3 * p + 2];
}

// D of the series axial stiffness: E A of the member (the mean of its parts' E A) or, in the beam
// model, G It of the (middle) part.
double AxiaalStijfheid(const STR_REK_MODEL* m, int staaf, const STR_REK_STAAFWERK* w, int schakelaar) {
    const STR_REK_STAAF& s = m->staven[staaf];
    // Without a part index each member has exactly one part, at its own index.
    const int d0 = m->deelIndex ? m->deelIndex[staaf] : staaf;
    const int n = s.nDelen > 0 ? s.nDelen : 1;
    if (schakelaar) {
        // With several parts the middle one counts, rounded up for an even number: index 1 of 2 or
        // 3 parts, index 2 of 4.
        const STR_REK_STAAFDEEL& d = m->staafDelen[d0 + (n >= 2 ? n / 2 : 0)];
        const STR_REK_MATERIAAL& mat = m->materialen[d.materiaal - 1];
        return Rek_ShearModulus(mat.E, mat.poisson) * m->profielen[d.profiel - 1].It;
    }
    if (n < 2) return w->EA;
    double som = 0;
    for (int i = 0; i < n; ++i) {
        const STR_REK_STAAFDEEL& d = m->staafDelen[d0 + i];
        som += m->materialen[d.materiaal - 1].E * m->profielen[d.profiel - 1].A;
    }
    // This is the plain mean over the parts; their lengths do not weigh in.
    return som / n;
}

// Writes only the four axial places, rows and columns 0 and 3. The opposite signs make an equal
// shift of both ends give no force.
void ZetAxiaal(double K[36], double k) {
    K[0] = K[3 * 6 + 3] = k;
    K[3] = K[3 * 6] = -k;
}

// The in-plane end springs of a member: start directions 1, 3, 5, then end.
void VlakVeren(const STR_REK_STAAF& s, double v[6]) {
    // Puts the springs in the order of the rows of the 6 x 6 member matrix, so that v[i] belongs
    // to row i.
    v[0] = s.veren[0];
    v[1] = s.veren[2];
    v[2] = s.veren[4];
    v[3] = s.veren[6];
    v[4] = s.veren[8];
    v[5] = s.veren[10];
}

}  // namespace

double* Rek_MemberRotation(double R[9], const STR_REK_STAAFWERK* w, const STR_REK_KNOOP* knopen, int schakelaar) {
    const STR_REK_KNOOP& a = knopen[w->beginKnoop - 1];
    const STR_REK_KNOOP& b = knopen[w->eindKnoop - 1];
    double dx = b.x - a.x;
    double dz = b.z - a.z;
    // The offsets are in global directions, x and z at the start and then at the end, so they add
    // directly to the node coordinates.
    if (w->heeftExc) {
        dx = (b.x + w->exc[2]) - (a.x + w->exc[0]);
        dz = (b.z + w->exc[3]) - (a.z + w->exc[1]);
    }
    std::memset(R, 0, 9 * sizeof(double));
    const double L = std::sqrt(dx * dx + dz * dz);
    // Ends that coincide leave R all zero, as no direction can be derived; a NaN length ends here
    // too.
    if (!(L > 0.0)) return R;
    const double c = dx / L;
    // The first column of R becomes the member's direction in global axes. With dx = 3 and dz = 4,
    // c = 0.6 and e = -0.8, which gives the column (0.6, 0.8, 0).
    const double e = -dz / L;
    if (schakelaar == 0) {
        const double m[9] = {c, e, 0, -e, c, 0, 0, 0, 1};
        std::memcpy(R, m, sizeof m);
    } else {
        // In the beam model the first and third unknowns are rotations and turn together, while
        // the transverse displacement in the middle is unaffected.
        const double m[9] = {c, 0, e, 0, 1, 0, -e, 0, c};
        std::memcpy(R, m, sizeof m);
    }
    return R;
}

double* Rek_AngleRotation(double R[9], double hoekGraden, int schakelaar) {
    const double a = hoekGraden / 57.29577951308232;
    const double c = std::cos(a);
    const double s = std::sin(a);
    if (schakelaar == 0) {
        // The same layout as Rek_MemberRotation, with the sine in place of dz / L: at 90 degrees
        // the first column is (0, 1, 0).
        const double m[9] = {c, -s, 0, s, c, 0, 0, 0, 1};
        std::memcpy(R, m, sizeof m);
    } else {
        const double m[9] = {c, 0, -s, 0, 1, 0, s, 0, c};
        std::memcpy(R, m, sizeof m);
    }
    return R;
}

void Rek_EndOffsetMatrix(const STR_REK_STAAFWERK* w, int einde, double E[9], int schakelaar) {
    const double dx = w->exc[2 * einde];
    const double dz = w->exc[2 * einde + 1];
    const double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(E, m, sizeof m);
    // E turns node displacements into those of the offset member end. In the frame the rotation,
    // the third unknown, shifts the end along x: dz = 0.2 and rotation 0.01 give 0.002. In the
    // beam model the first unknown is a rotation, and through dz it adds to the transverse
    // displacement.
    if (schakelaar == 0)
        E[2] = dz;
    else
        E[3] = dz;
    E[5] = -dx;
}

namespace {

// The last transformation of each member with what it was made from: a member whose matrix,
// rotation and end offsets are the same bits as last time takes the same result again (a linear
// model transforms the same member matrix for every case of a run).
struct Transformatie {
    // Entries made by enlarging the list stay false until a result is stored; their arrays hold
    // nothing usable before that.
    bool geldig = false;
    int schakelaar = 0, heeftExc = 0;
    double K[36], R[9], exc[4], Kg[36];
};

std::vector<Transformatie>& Transformaties() {
    // One list serves the whole program, indexed by member number, so entries outlive a model.
    // Whether an entry may be used rests on comparing its input, not on which model it came from.
    static std::vector<Transformatie> t;
    return t;
}

bool ZelfdeInvoer(const Transformatie& t, const double K[36], const double R[9], const STR_REK_STAAFWERK* w,
                  int schakelaar) {
    // The validity test comes first so that unfilled arrays are not compared. The comparison is by
    // bits: 0.0 against -0.0 counts as different, which costs only a new calculation. The offsets
    // matter only when the member has them.
    return t.geldig && t.schakelaar == schakelaar && t.heeftExc == w->heeftExc &&
           std::memcmp(t.K, K, sizeof t.K) == 0 && std::memcmp(t.R, R, sizeof t.R) == 0 &&
           (!w->heeftExc || std::memcmp(t.exc, w->exc, sizeof t.exc) == 0);
}

}  // namespace

// Swapping with an empty list gives the memory back, where clearing would keep the capacity.
void Rek_ForgetTransforms() { std::vector<Transformatie>().swap(Transformaties()); }

// K comes in along the member axes and leaves in global axes, referred to the nodes; w->Kg
// receives the same matrix on every path.
void Rek_TransformMatrix(double K[36], const double R[9], STR_REK_STAAFWERK* w, int schakelaar) {
    std::vector<Transformatie>& lijst = Transformaties();
    // Members without a positive number share entry 0; the input comparison keeps them from taking
    // each other's result.
    const size_t staaf = w->staaf > 0 ? static_cast<size_t>(w->staaf) : 0;
    if (staaf < lijst.size() && ZelfdeInvoer(lijst[staaf], K, R, w, schakelaar)) {
        std::memcpy(K, lijst[staaf].Kg, sizeof lijst[staaf].Kg);
        std::memcpy(w->Kg, K, sizeof w->Kg);
        return;
    }
    Transformatie t;
    t.schakelaar = schakelaar;
    t.heeftExc = w->heeftExc;
    // The input has to be kept now, because K is overwritten by the product below.
    std::memcpy(t.K, K, sizeof t.K);
    std::memcpy(t.R, R, sizeof t.R);
    std::memcpy(t.exc, w->exc, sizeof t.exc);
    double T[36], Tt[36], X[36];
    BlokDiag(R, R, T);
    Transpose6(T, Tt);
    // K becomes T K T^T, from member axes to global axes.
    Mul6(T, K, X);
    Mul6(X, Tt, K);
    if (w->heeftExc) {
        double E1[9], E2[9], E[36], Et[36];
        Rek_EndOffsetMatrix(w, 0, E1, schakelaar);
        Rek_EndOffsetMatrix(w, 1, E2, schakelaar);
        BlokDiag(E1, E2, E);
        Transpose6(E, Et);
        // K becomes E^T K E, which moves the stiffness from the member ends to the nodes. This
        // follows the rotation because the offsets are in global directions.
        Mul6(Et, K, X);
        Mul6(X, E, K);
    }
    // Stored before the list is enlarged, so the result is complete even if there is no memory to
    // remember it.
    std::memcpy(w->Kg, K, sizeof w->Kg);
    if (staaf >= lijst.size()) {
        try {
            lijst.resize(staaf + 1);
        } catch (const std::bad_alloc&) {
            return;  // no room to keep it: transformed every time
        }
    }
    std::memcpy(t.Kg, K, sizeof t.Kg);
    // Set only after input and result are both in place, so that a valid entry is always a full
    // one.
    t.geldig = true;
    lijst[staaf] = t;
}

int Rek_MemberMatrix(const STR_REK_MODEL* model, int /*notRead*/, double K[36], STR_REK_STAAFWERK* w, int staaf,
                     int vasteVeren, int schakelaar) {
    const STR_REK_STAAF& s = model->staven[staaf];
    const double L = w->lengte;
    double veren[6];
    VlakVeren(s, veren);
    // With rigid ends the matrix is that of the clamped member; Rek_CondenseEnds then brings in
    // the real springs through the load vector.
    if (vasteVeren)
        for (double& v : veren) v = kRekStar;

    // A member on a foundation starts from the matrix already held in w->K; at most its axial
    // terms are replaced here.
    if (w->vlaggen & REK_WERK_BEDDING) {
        std::memcpy(K, w->K, 36 * sizeof(double));
        const double k1 = veren[0], k2 = veren[3];
        // The axial terms change only when both axial springs have stiffness and at least one of
        // them is not rigid.
        if (!vasteVeren && k1 * k2 > 1e-20 && !(k1 >= kRekStarGrens && k2 >= kRekStarGrens)) {
            const double D = AxiaalStijfheid(model, staaf, w, schakelaar);
            // Both end springs and the member act in series, so their flexibilities add and a
            // rigid spring adds nothing. With k1 = 1000, k2 rigid and L / D = 0.001 the sum is
            // 0.002 and the stiffness 500.
            const double flex = (k1 >= kRekStarGrens ? 0.0 : 1.0 / k1) + (k2 >= kRekStarGrens ? 0.0 : 1.0 / k2) + L / D;
            ZetAxiaal(K, 1.0 / flex);
        }
        return REK_OK;
    }

    const int d0 = model->deelIndex ? model->deelIndex[staaf] : staaf;
    const int nDelen = s.nDelen > 0 ? s.nDelen : 1;
    if (nDelen == 1) {
        STR_REK_STAAFDEEL& deel = model->staafDelen[d0];
        const STR_REK_PROFIEL& p = model->profielen[deel.profiel - 1];
        const STR_REK_MATERIAAL& mat = model->materialen[deel.materiaal - 1];
        // The part's EI is written into the model here as a side effect, although the model itself
        // is passed as const.
        deel.EI = mat.E * p.I;
        Rek_ElementStiffness6(L, p.A, p.I, p.It, schakelaar, mat.poisson, p.afschuif, mat.E, mat.hout, veren, K);
        return REK_OK;
    }

    // Several parts: their bending elements chained onto the member ends.
    double K4[16] = {}, V4[4], eind[4] = {};
    const double nul[4] = {0, 0, 0, 0};
    const int vrij[4] = {0, 0, 0, 0};
    for (int i = 0; i < nDelen; ++i) {
        STR_REK_STAAFDEEL& deel = model->staafDelen[d0 + i];
        const STR_REK_PROFIEL& p = model->profielen[deel.profiel - 1];
        const STR_REK_MATERIAAL& mat = model->materialen[deel.materiaal - 1];
        deel.EI = mat.E * p.I;
        deel.EA = mat.E * p.A;
        // The joints between parts are rigid; the member's own springs act only at the start of
        // the first part and the end of the last. Of three parts, the middle one has six rigid
        // values.
        double dv[6] = {kRekStar, kRekStar, kRekStar, kRekStar, kRekStar, kRekStar};
        if (i == 0)
            for (int j = 0; j < 3; ++j) dv[j] = veren[j];
        if (i == nDelen - 1)
            for (int j = 3; j < 6; ++j) dv[j] = veren[j];
        const int rc = Rek_BeamElement(i + 1, nDelen, deel.lengte, p.A, p.I, mat.E, p.afschuif, mat.poisson, 0.0, 0.0,
                                       nul, dv, 0.0, 0.0, p.h, mat.alpha, eind, 0.0, vrij, K4, V4);
        if (rc == REK_SINGULIER) return REK_SINGULIER;
    }
    // The chain gives bending terms only, so the axial places must start at zero.
    std::memset(K, 0, 36 * sizeof(double));
    // The chain's theta is +dw/dx: the member's rotation has the opposite sign.
    static const int plaats[4] = {1, 2, 4, 5};
    // Row and column signs multiply: terms between displacement and rotation change sign, those
    // between two rotations do not. K4[1] thus goes to K[8] with the opposite sign.
    static const double teken[4] = {1, -1, 1, -1};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) K[plaats[r] * 6 + plaats[c]] = teken[r] * teken[c] * K4[r * 4 + c];
    const double k1 = veren[0], k2 = veren[3];
    // If either axial spring is zero the product is zero, the axial terms stay zero and the member
    // takes no normal force. With both springs rigid the stiffness becomes D / L.
    if (k1 * k2 > 1e-20) {
        const double D = AxiaalStijfheid(model, staaf, w, schakelaar);
        const double flex = (k1 >= kRekStarGrens ? 0.0 : 1.0 / k1) + (k2 >= kRekStarGrens ? 0.0 : 1.0 / k2) + L / D;
        ZetAxiaal(K, 1.0 / flex);
    }
    return REK_OK;
}

int Rek_CondenseEnds(const STR_REK_MODEL* /*model*/, int /*geval*/, double K[36], STR_REK_STAAFWERK* w,
                     int lastSchakelaar, const STR_REK_STAAF* staaf) {
    double s[6];
    VlakVeren(*staaf, s);
    // With lastSchakelaar 0 the released directions are removed from K and the loads stay as they
    // are; otherwise K stays and the loads are adapted to the springs.
    if (lastSchakelaar == 0) {
        for (int i = 0; i < 6; ++i) {
            const double kii = K[i * 6 + i];
            // A spring below 0.001 counts as a release. A diagonal of about zero is passed over,
            // as there is nothing to remove and it cannot serve as divisor.
            if (!(s[i] < 0.001) || !(std::fabs(kii) > 1e-10)) continue;
            for (int j = 0; j < 6; ++j) {
                if (j == i) continue;
                // Passes on the effect of the free direction to the other rows. For the matrix 4,
                // 2 / 2, 3 with the second direction released, the first term becomes 4 - 2 / 3 *
                // 2 = 2.67. A further release works on the matrix already reduced.
                const double f = K[j * 6 + i] / kii;
                if (f == 0.0) continue;
                for (int c = 0; c < 6; ++c) K[j * 6 + c] -= f * K[i * 6 + c];
            }
            for (int j = 0; j < 6; ++j) K[i * 6 + j] = K[j * 6 + i] = 0.0;
        }
        return REK_OK;
    }
    int star = 0;
    for (double v : s)
        if (v > kRekStarGrens) ++star;
    // With all six springs rigid no end can give way, so the clamped end loads hold unchanged.
    if (star > 5) return REK_OK;
    // (k + S) x = f by elimination in row order, then f = f - k x.
    double A[36], x[6];
    // The elimination destroys its matrix, and K itself is needed again for the product k x at the
    // end.
    std::memcpy(A, K, sizeof A);
    for (int i = 0; i < 6; ++i) {
        A[i * 6 + i] += s[i];
        x[i] = w->belasting[i];
    }
    for (int p = 0; p < 6; ++p) {
        const double piv = A[p * 6 + p];
        // The loads in w are changed only after the solution is complete, so a singular result
        // leaves them as they were.
        if (!(std::fabs(piv) > kRekNulSpil)) return REK_SINGULIER;
        for (int r = p + 1; r < 6; ++r) {
            const double f = A[r * 6 + p] / piv;
            if (f == 0.0) continue;
            for (int c = p; c < 6; ++c) A[r * 6 + c] -= f * A[p * 6 + c];
            x[r] -= f * x[p];
        }
    }
    for (int r = 5; r >= 0; --r) {
        double v = x[r];
        for (int c = r + 1; c < 6; ++c) v -= A[r * 6 + c] * x[c];
        x[r] = v / A[r * 6 + r];
    }
    for (int r = 0; r < 6; ++r) {
        double kx = 0;
        for (int c = 0; c < 6; ++c) kx += K[r * 6 + c] * x[c];
        // What remains is the part carried by the springs. For one direction with k = 300, s = 100
        // and load 40, x = 0.1 and 10 remains; a direction with a zero spring ends at about zero.
        w->belasting[r] -= kx;
    }
    return REK_OK;
}

int Rek_MemberMatrices(const STR_REK_MODEL* model, int geval, int schakelaar, int staaf, double K[36],
                       STR_REK_STAAFWERK* w, int lastSchakelaar, double R[9]) {
    // The load switch also chooses the end springs: nonzero builds the clamped matrix needed for
    // adapting the loads, zero builds the springs into the matrix.
    const int rc = Rek_MemberMatrix(model, 0, K, w, staaf, lastSchakelaar, schakelaar);
    if (rc != REK_OK) return rc;
    Rek_MemberRotation(R, w, model->knopen, schakelaar);
    return Rek_CondenseEnds(model, geval, K, w, lastSchakelaar, &model->staven[staaf]);
}

void Rek_AddMemberToBand(const double Kg[36], const STR_REK_STAAFWERK* w, double** rijen, int /*B*/,
                         const int* hernummering) {
    // The band holds the upper triangle only: column j of row i is at rijen[i][j - i]. The
    // diagonal blocks are therefore added from c = r on.
    const int ps = hernummering[w->beginKnoop - 1];
    const int pe = hernummering[w->eindKnoop - 1];
    for (int r = 0; r < 3; ++r)
        for (int c = r; c < 3; ++c) {
            rijen[3 * ps + r][c - r] += Kg[r * 6 + c];
            rijen[3 * pe + r][c - r] += Kg[(3 + r) * 6 + 3 + c];
        }
    const int lo = ps < pe ? ps : pe;
    const int hi = ps < pe ? pe : ps;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The coupling block must have its rows at the node that comes first in the equations,
            // so a member running backwards uses the end-start block instead.
            const double k = ps < pe ? Kg[r * 6 + 3 + c] : Kg[(3 + r) * 6 + c];
            // With positions 2 and 5, r = 1 and c = 0, row 7 meets column 15 at offset 8. Each row
            // must have room for 3 * (hi - lo) + 3 entries.
            rijen[3 * lo + r][3 * hi + c - (3 * lo + r)] += k;
        }
}

int Rek_AssembleMembers(STR_REK_MODEL* model, int geval, STR_REK_STAAFWERK** werk, double** rijen, int B,
                        const int* hernummering, int schakelaar) {
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        STR_REK_STAAFWERK* w = werk[i];
        if (w->vlaggen & REK_WERK_BEDDING) continue;
        double K[36], R[9];
        // The stiffness of these members can change with the solution, so it stays out of the
        // linear band. Their matrix is kept in w->K along the member axes, not transformed.
        if ((w->vlaggen & REK_WERK_TREKDRUK) || (w->vlaggen & REK_WERK_EINDWAARDE) || w->staafSoort > 0) {
            const int rc = Rek_MemberMatrix(model, 0, K, w, i, 0, schakelaar);
            if (rc != REK_OK) return rc;
            std::memcpy(w->K, K, sizeof w->K);
            continue;
        }
        // Marked members are left to Rek_AssembleMarkedMembers, so the two methods do not add the
        // same member twice.
        if (model->staven[i].bijzondereCombinatie) continue;
        const int rc = Rek_MemberMatrices(model, geval, schakelaar, i, K, w, 0, R);
        if (rc != REK_OK) return rc;
        Rek_TransformMatrix(K, R, w, schakelaar);
        Rek_AddMemberToBand(w->Kg, w, rijen, B, hernummering);
    }
    return REK_OK;
}

int Rek_AssembleMarkedMembers(STR_REK_MODEL* model, int geval, STR_REK_STAAFWERK** werk, double** rijen, int B,
                              const int* hernummering, int schakelaar) {
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        STR_REK_STAAFWERK* w = werk[i];
        // Takes only present members that carry the mark; those on a foundation, with a member
        // kind other than 0 or with end values to follow are passed over.
        if (w->afwezig || !model->staven[i].bijzondereCombinatie || (w->vlaggen & REK_WERK_BEDDING) ||
            w->staafSoort != 0 || (w->vlaggen & REK_WERK_EINDWAARDE))
            continue;
        double K[36], R[9];
        const int rc = Rek_MemberMatrices(model, geval, schakelaar, i, K, w, 0, R);
        if (rc != REK_OK) return rc;
        Rek_TransformMatrix(K, R, w, schakelaar);
        Rek_AddMemberToBand(w->Kg, w, rijen, B, hernummering);
    }
    return REK_OK;
}

void Rek_MemberEndDisplacements(const STR_REK_STAAFWERK* w, const double* u, const int* hernummering, int schakelaar,
                                double d[6]) {
    KnoopVerplaatsing(u, hernummering, w->beginKnoop, d);
    KnoopVerplaatsing(u, hernummering, w->eindKnoop, d + 3);
    // Without offsets the member ends move exactly as their nodes do.
    if (!w->heeftExc) return;
    for (int e = 0; e < 2; ++e) {
        double E[9], v[3];
        Rek_EndOffsetMatrix(w, e, E, schakelaar);
        // The result goes through v because Mul3 cannot work in place. The displacements remain in
        // global directions.
        Mul3(E, d + 3 * e, v);
        std::memcpy(d + 3 * e, v, sizeof v);
    }
}

void Rek_MemberEndForces(const double K[36], const double R[9], STR_REK_STAAFWERK* w, const double* u,
                         const int* hernummering, int schakelaar) {
    double dg[6], dl[6];
    Rek_MemberEndDisplacements(w, u, hernummering, schakelaar, dg);
    // The transpose of R turns global displacements to the member axes, so K must be the member
    // matrix before transformation, not w->Kg.
    Mul3T(R, dg, dl);
    Mul3T(R, dg + 3, dl + 3);
    for (int r = 0; r < 6; ++r) {
        double f = 0;
        for (int c = 0; c < 6; ++c) f += K[r * 6 + c] * dl[c];
        // On entry belasting holds the load vector, on return the end forces. The loads are
        // replaced, so a second call needs them set again.
        w->belasting[r] = f - w->belasting[r];
    }
}

void Rek_AddEndForcesToNodes(double Kkopie[36], const STR_REK_STAAFWERK* w, STR_REK_MODEL* model, const double* u,
                             const int* hernummering) {
    std::memcpy(Kkopie, w->Kg, 36 * sizeof(double));
    double d[6];
    // The node displacements are used without end offsets, because w->Kg already contains those.
    KnoopVerplaatsing(u, hernummering, w->beginKnoop, d);
    KnoopVerplaatsing(u, hernummering, w->eindKnoop, d + 3);
    double f[6];
    for (int r = 0; r < 6; ++r) {
        double s = 0;
        for (int c = 0; c < 6; ++c) s += Kkopie[r * 6 + c] * d[c];
        f[r] = s - w->eindBelastingGlobaal[r];
    }
    STR_REK_KNOOPRESULTAAT& a = model->knoopRes[1][w->beginKnoop - 1];
    STR_REK_KNOOPRESULTAAT& b = model->knoopRes[1][w->eindKnoop - 1];
    // The forces are added to what the node already has from other members, so the node results
    // must be cleared before the first member.
    a.u[0] += f[0];
    a.u[2] += f[1];
    a.u[4] += f[2];
    b.u[0] += f[3];
    b.u[2] += f[4];
    b.u[4] += f[5];
}

void Rek_StoreNodeDisplacement(STR_REK_KNOOPRESULTAAT* resultaten, const double* u, int knoop, int offset,
                               const int* hernummering, int schakelaar) {
    STR_REK_KNOOPRESULTAAT& r = resultaten[offset + knoop];
    // Here the node index counts from 0, unlike the member's node numbers, which count from 1.
    const int p = hernummering[knoop];
    // The first unknown of the beam model is a rotation and goes to place 3; in the frame it is
    // the x displacement at place 0.
    r.u[schakelaar ? 3 : 0] = u[3 * p];
    r.u[2] = u[3 * p + 1];
    r.u[4] = u[3 * p + 2];
}

void Rek_CombinationFactor(int geval, int combinatie, int factorIndex, int index, RekFactorReductie reductie,
                           double* factor, const STR_REK_COMBINATIEFACTOR* factoren) {
    *factor = 0.0;
    const STR_REK_COMBINATIEFACTOR& f = factoren[factorIndex];
    // The factor records number combinations from 1 and the argument from 0. A record of another
    // combination leaves the factor at 0, so the case does not count.
    if (f.combinatie != combinatie + 1) return;
    *factor = f.factor;
    // The reduction is applied only when a function is given and index is not -1. The factor
    // passes through float on the way, so it may lose digits even if the function returns it
    // unchanged.
    if (reductie && index != -1) *factor = reductie(geval - 1, index, static_cast<float>(f.factor));
}

// For E = 210000 and nu = 0.3 this gives about 80769.
double Rek_ShearModulus(double E, double nu) { return E / ((1 + nu) * 2); }

int Rek_LocalLoadKind(int soort) { return soort - 12; }

void Rek_MemberLoadResultant(const STR_REK_MODEL* model, int schakelaar, int vlag, const STR_REK_STAAFWERK* w,
                             double* somX, double* somZ) {
    *somX = 0.0;
    *somZ = 0.0;
    // An absent member or one without division points gives zero for both sums, which were cleared
    // first.
    if (w->afwezig || !w->deelpunten || w->nDeelpunten < 1) return;
    double R[9];
    Rek_MemberRotation(R, w, model->knopen, schakelaar);
    // Rows of the member rotation for global x and z, over the member's axial and transverse
    // components.
    const int kz = schakelaar ? 2 : 1;  // place of the transverse unknown
    double rx[2] = {R[0], R[kz]};
    double rz[2] = {R[kz * 3], R[kz * 3 + kz]};
    // For these members the transverse load counts fully as global z and the axial load adds
    // nothing to it; the x sum still follows the member rotation.
    if ((w->vlaggen & REK_WERK_BEDDING) || vlag) {
        rz[0] = 0.0;
        rz[1] = 1.0;
    }
    for (int i = 0; i < w->nDeelpunten; ++i) {
        const STR_REK_DEELPUNT& p = w->deelpunten[i];
        double c[2] = {p.v[7], p.v[9]};  // point loads
        // The last point has no stretch after it, so only its point loads count.
        if (i + 1 < w->nDeelpunten) {
            const double l = w->deelpunten[i + 1].v[0] - p.v[0];
            // Integral of a linearly varying load over the stretch: start value 3, slope 1 and
            // length 2 give 2 * (1 * 2 / 2 + 3) = 8, the mean of 3 and 5 times the length.
            c[0] += l * (p.v[4] * l / 2 + p.v[1]);
            c[1] += l * (p.v[6] * l / 2 + p.v[3]);
        }
        *somX += rx[0] * c[0] + rx[1] * c[1];
        *somZ += rz[0] * c[0] + rz[1] * c[1];
    }
}
