// Contact zones of members on a one-sided elastic foundation, and the assembly of the
// state-dependent members in every iteration.
#include "RekContactzones.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RekBedding.h"
#include "RekBelasting.h"
#include "RekCodes.h"
#include "RekMatrices.h"
#include "RekOpslag.h"
#include "RekVerloop.h"
#include "RekWaarden.h"
#include "plat_krlib.h"

namespace {

// Finds by iteration where members on a one-sided foundation lift off. Rek_AssembleStateMembers
// puts the stiffness and loads of the present state into the band; once displacements are known,
// Rek_UpdateLiftOff has Rek_BeddedMemberCourse recompute the bending course of each one-sided
// member. Rek_FindContactZones then turns the zero points of the deflection into new zones. The
// zones in the work record are the shared state: they shape the next course, and their shift is
// returned as the measure of change.
constexpr double kOpgelicht = 0.1;  // bedding modulus where the member has lifted off
constexpr int kMaxNulpunten = 254;

// The stiffness of these members depends on the solution itself, so they are assembled anew in
// every iteration.
bool IsToestandStaaf(const STR_REK_STAAFWERK* w) {
    return (w->vlaggen & REK_WERK_BEDDING) || w->staafSoort == REK_STAAF_TREK || w->staafSoort == REK_STAAF_DRUK;
}

// Both foundation sides act: no zones are ever formed.
bool Tweezijdig(const STR_REK_STAAFWERK* w) { return (w->beddingSoort & 3) == 3; }

// The end forces of the member for its present state, as a member result record (start values
// with the sign of the internal forces).
int Eindkrachten(STR_REK_MODEL* m, int geval, int staaf, const STR_REK_STAAFWERK* w, const double* u,
                 const int* hernummering, STR_REK_STAAFRESULTAAT* r) {
    // The matrix and end-force routines work on a copy, so the loads in the real record survive.
    // The copy is shallow: its pointers to zones and division points still belong to w and must
    // not be freed through it.
    STR_REK_STAAFWERK kopie;
    Rek_ClearWorkRecord(&kopie);
    kopie = *w;
    double K[36], R[9];
    const int rc = Rek_MemberMatrices(m, geval, 0, staaf, K, &kopie, 0, R);
    if (rc) return rc;
    Rek_MemberEndForces(K, R, &kopie, u, hernummering, 0);
    *r = STR_REK_STAAFRESULTAAT{};
    r->staaf = staaf + 1;
    static const int kRichting[3] = {0, 2, 4};
    for (int j = 0; j < 3; ++j) {
        // The sign flips at the start only: belasting[1] = 10 becomes begin[2] = -10, while
        // belasting[4] goes to eind[2] unchanged.
        r->begin[kRichting[j]] = -kopie.belasting[j];
        r->eind[kRichting[j]] = kopie.belasting[3 + j];
    }
    return 0;
}

}  // namespace

// Sets the pointers in the record to null without freeing what they point to, so a record that
// owns zones must release them first.
void Rek_ClearWorkRecord(STR_REK_STAAFWERK* werk) { std::memset(static_cast<void*>(werk), 0, sizeof *werk); }

int Rek_StateMemberMatrix(STR_REK_MODEL* model, int geval, int staaf, STR_REK_STAAFWERK* w, double K[36]) {
    const STR_REK_STAAF& s = model->staven[staaf];
    std::memcpy(K, w->K, 36 * sizeof(double));
    int rc = Rek_CondenseEnds(model, geval, K, w, 0, &s);
    if (rc) return rc;
    const double g = s.veren[0], h = s.veren[6];
    if (g < 1e10 || h < 1e10) {
        const double k = std::fabs(K[0]);
        // The member and its two axial end springs act in series. With k = 1000, one spring of
        // 1000 and the other at 1e10, f is 1 / (1 + 1 + 0.0000001), about 0.5, and the four axial
        // terms are halved. The floor of 0.001 keeps a zero spring from dividing by zero.
        const double f = 1.0 / (k / std::max(0.001, g) + 1.0 + k / std::max(0.001, h));
        K[0] *= f;
        K[3] *= f;
        K[3 * 6] *= f;
        K[3 * 6 + 3] *= f;
    }
    return 0;
}

int Rek_AssembleStateMembers(STR_REK_STAAFWERK** werk, int nStaven, double** rijen, double* f, STR_REK_MODEL* model,
                             int geval, const STR_REK_KNOOP* knopen, STR_REK_STAAF* /*staven*/, int B,
                             const int* hernummering) {
    for (int i = 0; i < nStaven; ++i) {
        STR_REK_STAAFWERK* w = werk[i];
        if (w->afwezig || !IsToestandStaaf(w)) continue;
        // 1. The fixed-end forces of this iteration.
        if (w->vlaggen & REK_WERK_BEDDING) {
            double eind[6];
            const int rc = Rek_BeddedMemberStiffness(model, i, w, eind);
            if (rc) return rc;
            std::memcpy(w->belasting, eind, sizeof eind);
            std::memcpy(w->belastingVoorVeren, eind, sizeof eind);
        } else {
            // Without this reset the loads would pass the end springs again in every iteration,
            // starting from values already reduced by the previous one.
            std::memcpy(w->belasting, w->belastingVoorVeren, sizeof w->belasting);
        }
        // 2, 3. The stiffness of the present state.
        double K[36];
        int rc = Rek_StateMemberMatrix(model, geval, i, w, K);
        if (rc) return rc;
        // 4. Into the model axes and the band, then the loads through the end springs.
        double R[9];
        Rek_MemberRotation(R, w, knopen, 0);
        Rek_TransformMatrix(K, R, w, 0);
        Rek_AddMemberToBand(w->Kg, w, rijen, B, hernummering);
        double Kv[36];
        // This call serves the loads: Kv is not used further, as the stiffness is already in the
        // band.
        rc = Rek_MemberMatrices(model, geval, 0, i, Kv, w, 1, R);
        if (rc) return rc;
        Rek_AddEndLoads(w, f, R, hernummering, 0);
    }
    return 0;
}

void Rek_FindContactZones(STR_REK_STAAFWERK* w, int staafNummer, double L, const STR_REK_VERLOOP* records, int n) {
    // 1. The zero points of the deflection.
    const int vraag[4] = {0, 0, 0, 1};
    int gev[2], nSets = 0, fout = 0;
    double waarden[8];
    std::vector<double> punten;
    Rek_ForgetValuesAt();
    double x = 0.001;
    while (static_cast<int>(punten.size()) < kMaxNulpunten) {
        if (Rek_MemberValuesAt(&x, 2, REK_BUIGING_Z, 4, vraag, gev, 0.0, &nSets, staafNummer, 1, 0, 0, records, n,
                               waarden, &fout))
            break;
        // A search that does not move forward ends the loop, which keeps the points strictly
        // rising.
        if (!punten.empty() && x <= punten.back()) break;
        punten.push_back(x);
    }
    Rek_ForgetValuesAt();
    if (punten.empty() || punten.back() < L) punten.push_back(L);

    // 2. Snapped onto the ends, away from them, onto division points.
    for (double& p : punten) {
        // In units of kRekZoneAfstand, a point at 0.7 moves to 0 and one at 1.5 moves to 2, so no
        // sliver is left at the start. The same is done from the end L.
        if (p < kRekZoneAfstand) {
            p = 0.0;
            continue;
        }
        p = std::max(p, 2 * kRekZoneAfstand);
        if (p > L - kRekZoneAfstand) {
            p = L;
            continue;
        }
        p = std::min(p, L - 2 * kRekZoneAfstand);
        for (int i = 0; i < w->nDeelpunten && w->deelpunten; ++i)
            if (std::fabs(w->deelpunten[i].v[0] - p) < kRekZoneAfstand) {
                // Taking over the exact position of a nearby division point avoids a tiny interval
                // between the zone boundary and a load boundary.
                p = w->deelpunten[i].v[0];
                break;
            }
    }

    // 3. The zones; a stretch is lifted by the sign of the deflection at its middle.
    const bool positiefLos = (w->beddingSoort & 1) != 0;
    // The stretch runs between neighbouring zero points, so the sign at its middle stands for the
    // whole. Bit 1 of beddingSoort makes positive deflection the lifted side, otherwise negative.
    // If no value can be found, the stretch counts as in contact.
    auto opgelicht = [&](double a, double b) {
        double xm = (a + b) / 2;
        double v[8] = {};
        int g[2], ns = 0, fo = 0;
        Rek_MemberValuesAt(&xm, 0, REK_BUIGING_Z, 4, vraag, g, 0.0, &ns, staafNummer, 1, 0, 0, records, n, v, &fo);
        if (fo || ns < 1) return 0;
        return (positiefLos ? v[3] > 0 : v[3] < 0) ? 1 : 0;
    };
    std::vector<STR_REK_CONTACTZONE> zones;
    zones.push_back({0.0, 0});
    bool los = false;
    for (double p : punten) {
        if (!(p >= zones.back().positie + kRekZoneAfstand)) continue;
        zones.back().opgelicht = opgelicht(zones.back().positie, p);
        los = los || zones.back().opgelicht;
        // The flag of a zone is set once its end is known, so the last entry merely marks the end.
        // With L = 6, a zero point at 2 and the first stretch lifted, the list is (0, 1), (2, 0),
        // (6, 0).
        zones.push_back({p, 0});
    }
    Rek_ForgetValuesAt();

    // 4. Without a lifted stretch the member is in full contact.
    KRLIB_Free("STR_REK_CONTACTZONE", &w->contactzones, sizeof(STR_REK_CONTACTZONE), __FILE__, __LINE__);
    w->nContactzones = 0;
    if (!los) return;
    // Closes the list exactly on L, even if the end point was dropped for lying too close to the
    // one before.
    zones.back().positie = L;
    auto* z = static_cast<STR_REK_CONTACTZONE*>(
        KRLIB_calloc("STR_REK_CONTACTZONE", zones.size(), sizeof(STR_REK_CONTACTZONE), __FILE__, __LINE__));
    if (!z) {
        Rek_OutOfMemoryStop();
        return;
    }
    std::copy(zones.begin(), zones.end(), z);
    w->contactzones = z;
    w->nContactzones = static_cast<int>(zones.size());
}

void Rek_BeddedMemberCourse(STR_REK_MODEL* model, int geval, int staaf, STR_REK_STAAFWERK* w, const double* u,
                            const int* hernummering) {
    STR_REK_MODEL* m = model;
    const STR_REK_STAAF& st = m->staven[staaf];
    const double L = w->lengte;
    const int d0 = m->deelIndex ? m->deelIndex[staaf] : staaf;
    const int nDelen = std::max(1, st.nDelen);

    // 1. Division points from the length, the zones and the part boundaries.
    std::vector<double> punten = {0.0, L};
    for (int i = 0; i < w->nContactzones && w->contactzones; ++i) Rek_AddIntervalPoint(punten, w->contactzones[i].positie);
    std::vector<double> grenzen;
    double som = 0.0;
    for (int i = 0; i < nDelen; ++i) {
        som += m->staafDelen[d0 + i].lengte;
        grenzen.push_back(som);
        Rek_AddIntervalPoint(punten, som);
    }
    // With parts of 2 and 4 the boundaries are 2 and 6, so x = 3 gives the second part. A position
    // at or past the last boundary falls back to the last part.
    auto deelBij = [&](double x) {
        for (int i = 0; i < nDelen; ++i)
            if (x < grenzen[static_cast<size_t>(i)]) return d0 + i;
        return d0 + nDelen - 1;
    };

    // 2. The sub-model: one part per interval, the end nodes, displacements and end forces.
    std::vector<STR_REK_STAAFDEEL> delen;
    for (size_t i = 0; i + 1 < punten.size(); ++i) {
        const double midden = (punten[i] + punten[i + 1]) / 2;
        STR_REK_STAAFDEEL d = m->staafDelen[deelBij(midden)];
        d.lengte = punten[i + 1] - punten[i];
        if (Rek_ZoneLifted(w, midden)) d.bedding = kOpgelicht;
        delen.push_back(d);
    }
    alignas(8) STR_REK_KNOOP knopen[2] = {m->knopen[st.beginKnoop - 1], m->knopen[st.eindKnoop - 1]};
    alignas(8) STR_REK_STAAF s = st;
    alignas(8) STR_REK_KNOOPRESULTAAT verpl[2] = {};
    double d[6];
    Rek_MemberEndDisplacements(w, u, hernummering, 0, d);
    for (int e = 0; e < 2; ++e) {
        verpl[e].u[0] = d[3 * e];
        verpl[e].u[2] = d[3 * e + 1];
        verpl[e].u[4] = d[3 * e + 2];
    }
    if (w->heeftExc) {
        knopen[0].x += w->exc[0];
        knopen[0].z += w->exc[1];
        knopen[1].x += w->exc[2];
        knopen[1].z += w->exc[3];
    }
    alignas(8) STR_REK_STAAFRESULTAAT krachten{};
    // On failure the zones of the previous iteration stay in place.
    if (Eindkrachten(m, geval, staaf, w, u, hernummering, &krachten)) return;

    // 3. The loads of the division points.
    std::vector<STR_REK_STAAFBELASTING> lasten;
    auto voeg = [&](int soort, double a, double b, double v1, double v2) {
        STR_REK_STAAFBELASTING l{};
        l.geval = 1;
        l.staaf = staaf + 1;
        l.soort = soort;
        l.pos1 = a;
        l.pos2 = b;
        l.waarde1 = v1;
        l.waarde2 = v2;
        l.factor = 1.0;
        lasten.push_back(l);
    };
    for (int p = 0; p < w->nDeelpunten && w->deelpunten; ++p) {
        const STR_REK_DEELPUNT& dp = w->deelpunten[p];
        if (p + 1 < w->nDeelpunten) {
            const double x1 = dp.v[0], x2 = w->deelpunten[p + 1].v[0], l = x2 - x1;
            // v[3] is the load at the point and v[6] its slope: 5 with slope 2 over a length of
            // 1.5 ends at 8.
            const double q1 = dp.v[3], q2 = dp.v[3] + dp.v[6] * l;
            if (std::fabs(q1) > 1e-5 || std::fabs(q2) > 1e-5) voeg(10, x1, std::max(0.0, L - x2), q1, q2);
        }
        if (std::fabs(dp.v[7]) > 1e-5) voeg(5, dp.v[0], 0.0, dp.v[7], dp.v[7]);
        if (std::fabs(dp.v[9]) > 1e-5) voeg(11, dp.v[0], 0.0, dp.v[9], dp.v[9]);
        if (std::fabs(dp.v[11]) > 1e-5) voeg(9, dp.v[0], 0.0, dp.v[11], dp.v[11]);
    }

    // 4. The bending course.
    const RekVerloopStaaf invoer =
        Rek_StaafVerloopInvoer(m, knopen, s, delen.data(), static_cast<int>(delen.size()), lasten.data(),
                               static_cast<int>(lasten.size()), verpl, &krachten, true);
    std::vector<STR_REK_VERLOOP> buffer(static_cast<size_t>(kRekMaxVerloop) + 1, STR_REK_VERLOOP{});
    int fout = 0;
    Rek_MemberForceCourse(geval, staaf + 1, REK_BUIGING_Z, invoer, buffer.data(), kRekMaxVerloop, &fout);
    if (fout) return;  // the zones stay as they were
    // 5. The zones.
    if (!Tweezijdig(w)) Rek_FindContactZones(w, staaf + 1, L, buffer.data(), kRekMaxVerloop);
}

double Rek_UpdateLiftOff(STR_REK_MODEL* model, const double* u, const int* hernummering, STR_REK_STAAFWERK** werk,
                         int* opgelicht, int iteratie, double* lengte) {
    *opgelicht = 0;
    double r = 0.0, s = 0.0;
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        STR_REK_STAAFWERK* w = werk[i];
        if (w->afwezig || !(w->vlaggen & REK_WERK_BEDDING) || Tweezijdig(w)) continue;
        const int cOud = w->contactzones ? w->nContactzones : 0;
        // Copied first, because Rek_FindContactZones frees the old array.
        const std::vector<STR_REK_CONTACTZONE> oud(w->contactzones, w->contactzones + cOud);
        Rek_BeddedMemberCourse(model, 1, i, w, u, hernummering);
        const int cNieuw = w->contactzones ? w->nContactzones : 0;
        if (cNieuw == cOud) {
            for (int j = 0; j < cOud; ++j) r = std::max(r, std::fabs(oud[j].positie - w->contactzones[j].positie));
            // Adds up the lifted stretches of the old zones; the closing entry has no stretch
            // after it.
            for (int j = 0; j + 1 < cOud; ++j)
                if (oud[j].opgelicht) s += oud[j + 1].positie - oud[j].positie;
        } else if (cOud > 0 || iteratie <= 5 || (iteratie <= 25 && *lengte > 0.25)) {
            // A changed number of zones forces a large result if zones existed before, during the
            // first 5 iterations, or up to iteration 25 while the lifted length passed in exceeds
            // 0.25. Otherwise newly formed zones leave r as it is. That test needs the incoming
            // value of lengte, so it is overwritten only after the loop.
            r = 1e10;
        }
        if (cNieuw > 0) *opgelicht = 1;
    }
    *lengte = s;
    return r;
}
