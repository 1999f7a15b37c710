// Test support of the solution tests: a fixture with one steel-like material and profile and
// builders of nodes and members between any two nodes, with readers of the case results.
#pragma once

#include <cmath>
#include <string>

#include "RekOplossen.h"
#include "rek_test_support.h"

namespace rektest {

inline constexpr double kSolveE = 2.1e8;  // kN/m2
inline constexpr double kSolveA = 0.01;   // m2
inline constexpr double kSolveI = 1e-4;   // m4
inline constexpr double kSolveEI = kSolveE * kSolveI;
inline constexpr double kRigid = 1e15;

class RekSolveTest : public RekTest {
protected:
    void SetUp() override {
        RekTest::SetUp();
        Create();
        ASSERT_EQ(Material(kSolveE), 1);
        ASSERT_EQ(Profile(kSolveA, kSolveI), 1);
    }
    int Knoop(double x, double z, double kx = 0, double kz = 0, double kr = 0) {
        return Rek_AddNode(model, x, z, kx, kz, kr, 0, 0, 0, 0, 0);
    }
    // A member between two nodes (numbers from 1) with its true length; answers its index.
    int Staaf(int a, int b, int profiel = 1) {
        EXPECT_EQ(Rek_AddMember(model, 0, 0, profiel, 1, 0.0), 1);
        const int i = Counts().nElementen - 1;
        STR_REK_STAAF& s = model->staven[i];
        s.beginKnoop = a;
        s.eindKnoop = b;
        const STR_REK_KNOOP p = model->knopen[a - 1], q = model->knopen[b - 1];
        const double L = std::hypot(q.x - p.x, q.z - p.z);
        s.lengte = L;
        model->staafDelen[model->deelIndex[i]].lengte = L;
        STR_REK_STAAFGROEP& g = *model->groepen[i];
        g.lengte = L;
        g.beginKnoop = a;
        g.eindKnoop = b;
        return i;
    }
    // Both end rotations of member index s released.
    void Scharnieren(int s) { model->staven[s].veren[4] = model->staven[s].veren[10] = 0.0; }
    // A rigid support of node k (from 1) in direction 1, 3 or 5, added after the node.
    void Steun(int k, int richting) {
        STR_REK_AANTALLEN& a = Counts();
        ASSERT_EQ(Rek_GrowArray(&model->opleggingen, a.nOpleggingen, 10), 1);
        STR_REK_OPLEGGING& o = model->opleggingen[a.nOpleggingen++];
        o = STR_REK_OPLEGGING{};
        o.knoop = k;
        o.soort = REK_OPL_STAR;
        o.richting = richting;
        o.diagram = -1;
        model->knopen[k - 1].ondersteund = 1;
    }
    // A uniform load q (kN/m, + along global z) over member index s in load case g (from 1).
    void Q(int g, int s, double q) { ASSERT_EQ(Rek_AddMemberLoad(model, g, s + 1, 22, q, q, 0, 0, 1.0), 1); }

    double Ux(int k) const { return +model->knoopRes[0][k - 1].u[0]; }
    double Uz(int k) const { return +model->knoopRes[0][k - 1].u[2]; }
    double Ry(int k) const { return +model->knoopRes[0][k - 1].u[4]; }
    // Support reactions on the structure: x, z force and moment.
    double Rx(int k) const { return +model->knoopRes[1][k - 1].u[0]; }
    double Rz(int k) const { return +model->knoopRes[1][k - 1].u[2]; }
    double Rm(int k) const { return +model->knoopRes[1][k - 1].u[4]; }
    // Internal forces at the start (0) and the end (1) of member index s: normal force (tension
    // positive), shear force and bending moment (sagging negative).
    double N(int s, int e) const { return e ? +model->staafRes[s].eind[0] : +model->staafRes[s].begin[0]; }
    double V(int s, int e) const { return e ? +model->staafRes[s].eind[2] : +model->staafRes[s].begin[2]; }
    double M(int s, int e) const { return e ? +model->staafRes[s].eind[4] : +model->staafRes[s].begin[4]; }

    // The full entry without callbacks for one ordering of the nodes.
    int SolveEx(const int* tabel, int d, int mode, int* code, int* eq) {
        return Rek_SolveEx(model, code, 1.6, 1.0, tabel, d, mode, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, eq, 0);
    }
    // The full text of every warning in the list.
    std::string Warnings() const {
        std::string t;
        for (int i = 0; i < WarningList_Count(); ++i) t += std::string(WarningList_FullText(i).GetString()) + "\n";
        return t;
    }
};

}  // namespace rektest
