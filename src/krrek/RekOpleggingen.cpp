/*
 * Puts supports into a banded, symmetric system of three equations per node and measures how far
 * the moment-rotation springs still move between solutions. Rek_ApplySupports changes the matrix
 * and right-hand side in place, using for a diagram spring the branch at its last known
 * displacement. After solving, Rek_SpringChange stores the new displacements in that same array,
 * indexed by support and not by node, and returns the largest relative change in percent. A caller
 * can repeat the two until that figure is small enough. Both use the same skip rules, so they must
 * be given the same case, renumbering, loose nodes and phase.
 */
#include "RekOpleggingen.h"

#include <algorithm>
#include <cmath>

#include "RekMatrices.h"

namespace {

int RichtingIndex(int richting) {
    switch (richting) {
        case 3: return 1;
        case 5: return 2;
        default: return 0;
    }
}

// Case 0 on a support means that it acts in whatever case is being solved.
bool Werkt(const STR_REK_OPLEGGING& o, int geval) { return o.geval == 0 || o.geval == geval; }

bool Overslaan(const STR_REK_OPLEGGING& o, const int* losseKnopen, int fase) {
    if (losseKnopen && losseKnopen[o.knoop - 1]) return true;
    return fase && o.uitgesloten;
}

// Only the upper band is stored, with the diagonal at offset 0, so this needs i <= j and j - i
// below the bandwidth.
double& Element(double** rijen, int i, int j) { return rijen[i][j - i]; }

// Difference relative to the larger magnitude: 2 and 5 give 3/5 = 0.6. Two zeros give 0 without a
// division.
double Relatief(double a, double b) {
    if (std::fabs(a) > std::fabs(b)) return std::fabs(b - a) / std::fabs(a);
    if (std::fabs(b) > std::fabs(a)) return std::fabs(a - b) / std::fabs(b);
    return 0.0;
}

}  // namespace

double Rek_InclinedAngle(const STR_REK_MODEL* model, int schuin) {
    if (schuin < 1 || schuin > model->aantallen->nSchuineOpleggingen) return 0.0;
    const STR_REK_SCHUINEOPLEGGING& s = model->schuineOpleggingen[schuin - 1];
    return model->vlakSchakelaar ? -s.hoek1 : s.hoek2;
}

// Fixes unknown e at v and keeps the matrix symmetric: the known products move to the right-hand
// side before row and column e are cleared. f[e] must be set last, because the loop over the row
// also changes it.
void Rek_PrescribeEquation(double** rijen, double* f, int N, int B, int e, double v) {
    for (int j = std::max(0, e - B + 1); j < e; ++j) {
        if (e - j >= B) continue;
        f[j] -= v * Element(rijen, j, e);
        Element(rijen, j, e) = 0.0;
    }
    for (int k = 0; k < B; ++k) {
        if (e + k < N) f[e + k] -= v * rijen[e][k];
        rijen[e][k] = 0.0;
    }
    rijen[e][0] = 1.0;
    f[e] = v;
}

// Turns the axes of the whole system, not just of one node, so a second call with the opposite
// angle restores it. Blocks are handled up to B / 3 nodes apart: with B = 6 only a node with
// itself and with the next one. Nodes further apart must have no coupling.
void Rek_RotateSystem(const STR_REK_MODEL* model, double** rijen, double* f, int N, int B, double hoekGraden) {
    double R[9];
    Rek_AngleRotation(R, hoekGraden, model->vlakSchakelaar);
    const int nKnopen = N / 3;
    auto get = [&](int r, int c) -> double {
        // Diagonal blocks need their lower half too, which is read from its mirror image.
        if (r > c) std::swap(r, c);
        return c - r < B ? rijen[r][c - r] : 0.0;
    };
    for (int i = 0; i < nKnopen; ++i) {
        const int jmax = std::min(i + B / 3, nKnopen);
        for (int j = i; j < jmax; ++j) {
            double K[9], X[9], Y[9];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) K[r * 3 + c] = get(3 * i + r, 3 * j + c);
            // Y = R^T K R
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) X[r * 3 + c] = K[r * 3] * R[c] + K[r * 3 + 1] * R[3 + c] + K[r * 3 + 2] * R[6 + c];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) Y[r * 3 + c] = R[r] * X[c] + R[3 + r] * X[3 + c] + R[6 + r] * X[6 + c];
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    const int gr = 3 * i + r, gc = 3 * j + c;
                    if (gr <= gc && gc - gr < B) rijen[gr][gc - gr] = Y[r * 3 + c];
                }
        }
        double g[3] = {f[3 * i], f[3 * i + 1], f[3 * i + 2]};
        for (int c = 0; c < 3; ++c) f[3 * i + c] = R[c] * g[0] + R[3 + c] * g[1] + R[6 + c] * g[2];
    }
}

// Gives the branch at u as the line moment = s * u + c. Rows (0, 0), (0.01, 50), (0.03, 60) with u
// = 0.02 give s = 10 / 0.02 = 500 and c = 50 - 5 = 45, so the moment is 55. The rows of one
// diagram must be adjacent and rise in rotation.
double Rek_DiagramTangent(const STR_REK_VEERDIAGRAM* rijen, int nRijen, const STR_REK_OPLEGGING& o, double u,
                          double* c) {
    *c = 0.0;
    int eerste = 0;
    while (eerste < nRijen && rijen[eerste].diagram != o.diagram) ++eerste;
    int laatste = eerste;
    while (laatste + 1 < nRijen && rijen[laatste + 1].diagram == o.diagram) ++laatste;
    if (eerste >= nRijen || laatste == eerste) return 1e38;  // no branch to stand on
    int k = eerste;
    while (k <= laatste && u > rijen[k].rotatie) ++k;
    // Beyond either end of the diagram the outermost branch is extended.
    if (k > laatste) k = laatste;
    if (k == eerste) k = eerste + 1;
    const double du = rijen[k].rotatie - rijen[k - 1].rotatie;
    if (du < 1e-10) return 1e38;
    // A flat or falling branch gets this tiny positive slope; c is computed from it, so the line
    // still passes through the start of the branch.
    const double s = std::max(1e-10, (rijen[k].moment - rijen[k - 1].moment) / du);
    *c = rijen[k - 1].moment - s * rijen[k - 1].rotatie;
    return s;
}

void Rek_ApplySupports(STR_REK_MODEL* model, const double* verplaatsingen, double** rijen, double* f, int N, int B,
                       int geval, const int* hernummering, double minimaleStijfheid, const int* losseKnopen, int fase,
                       int* buitenEersteTak) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    if (buitenEersteTak) *buitenEersteTak = 0;
    // Diagram springs go first. Added after an equation had been prescribed, their slope and
    // constant would disturb its unit diagonal and its value.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < a->nOpleggingen; ++i) {
            STR_REK_OPLEGGING& o = model->opleggingen[i];
            if (Overslaan(o, losseKnopen, fase)) continue;
            const bool diagram = o.soort == REK_OPL_DIAGRAM;
            if ((pass == 0) != diagram) continue;
            if ((o.soort == REK_OPL_DIAGRAM || o.soort == REK_OPL_VOORGESCHREVEN) && !Werkt(o, geval)) continue;
            const int e = 3 * hernummering[o.knoop - 1] + RichtingIndex(o.richting);
            const double hoek = o.schuin ? Rek_InclinedAngle(model, o.schuin) : 0.0;
            // In turned axes the support direction is a single unknown; the system is turned back
            // after the switch, before the next support.
            if (o.schuin) Rek_RotateSystem(model, rijen, f, N, B, -hoek);
            switch (o.soort) {
                case REK_OPL_DIAGRAM: {
                    double c = 0.0;
                    const double s = Rek_DiagramTangent(model->diagrammen, a->nDiagramRijen, o,
                                                        verplaatsingen ? verplaatsingen[i] : 0.0, &c);
                    rijen[e][0] += std::max(minimaleStijfheid, s);
                    // The constant part of the branch moves to the right-hand side. When it is not
                    // zero, the branch does not pass through the origin, which is what the flag
                    // reports.
                    f[e] -= c;
                    if (std::fabs(c) > 1e-10 && buitenEersteTak) *buitenEersteTak = 1;
                    break;
                }
                case REK_OPL_STAR:
                    // This writes to the model, not only to the system.
                    o.waarde = 0.0;
                    Rek_PrescribeEquation(rijen, f, N, B, e, 0.0);
                    break;
                case REK_OPL_VOORGESCHREVEN:
                    Rek_PrescribeEquation(rijen, f, N, B, e, o.waarde);
                    break;
                case REK_OPL_VEER:
                    rijen[e][0] += o.waarde;
                    break;
                default:
                    break;
            }
            if (o.schuin) Rek_RotateSystem(model, rijen, f, N, B, hoek);
        }
    }
}

double Rek_SpringChange(const STR_REK_MODEL* model, double* verplaatsingen, const double* oplossing, int geval,
                        double demping, const int* hernummering, int* aantal, const int* losseKnopen, int fase) {
    const STR_REK_AANTALLEN* a = model->aantallen;
    double grootste = 0.0;
    if (aantal) *aantal = 0;
    for (int i = 0; i < a->nOpleggingen; ++i) {
        const STR_REK_OPLEGGING& o = model->opleggingen[i];
        if (o.soort != REK_OPL_DIAGRAM || Overslaan(o, losseKnopen, fase) || !Werkt(o, geval)) continue;
        if (aantal) ++*aantal;
        if (o.richting != 1 && o.richting != 3 && o.richting != 5) continue;
        const int p = hernummering[o.knoop - 1];
        const double u0 = verplaatsingen[i];
        double c0, c1;
        const double s0 = Rek_DiagramTangent(model->diagrammen, a->nDiagramRijen, o, u0, &c0);
        double u = oplossing[3 * p + RichtingIndex(o.richting)];
        // The solution is in global axes, so it is projected on the inclined support direction;
        // direction 5, the rotation, needs no projection.
        if (o.schuin && o.richting != 5 && o.schuin <= a->nSchuineOpleggingen) {
            const double t = -model->schuineOpleggingen[o.schuin - 1].hoek2 / (180.0 / 3.141592653589793);
            const double ux = oplossing[3 * p], uz = oplossing[3 * p + 1];
            u = o.richting == 1 ? uz * std::sin(t) + ux * std::cos(t) : uz * std::cos(t) - ux * std::sin(t);
        }
        double s1 = Rek_DiagramTangent(model->diagrammen, a->nDiagramRijen, o, u, &c1);
        double ru = 0.0;
        if (s1 > 1e-8) {
            verplaatsingen[i] = u;
        } else {
            // On a nearly flat branch only part of the step is taken: from 0.01 towards 0.05 with
            // demping 4 gives 0.02. demping must not be 0. Slope and constant may stay equal here
            // while the displacement still runs on, so its own change counts as well.
            const double ud = (u - u0) / demping + u0;
            verplaatsingen[i] = ud;
            s1 = Rek_DiagramTangent(model->diagrammen, a->nDiagramRijen, o, ud, &c1);
            ru = Relatief(u0, ud);
        }
        grootste = std::max({grootste, ru, Relatief(s0, s1), Relatief(c0, c1)});
    }
    return 100.0 * grootste;
}
