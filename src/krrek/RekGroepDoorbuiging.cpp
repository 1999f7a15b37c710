// Member-group deflection extremes.
#include "RekGroepDoorbuiging.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "RekCodes.h"
#include "RekOpslag.h"
#include "RekResultaatBlokken.h"
#include "RekResultaten.h"
#include "RekStaafVerlopen.h"
#include "RekWaarden.h"
#include "RekGeheugen.h"
#include "plat_krlib.h"

namespace {

// Keeps, per member group, the extreme deflections over the cases passed to it. Three passes do
// this separately: the deviation from the chord and the largest absolute deflection are read from
// the course records in verloopBuig, and the work fields of the group record are filled through a
// member selection. Each pass compares the current case with what earlier calls stored and
// overwrites it when the new case governs. The first two passes also copy the course records of
// the group's members, so a stored value and its courses come from the same case. Tables and store
// hang on the model, are made on first use and last until freed.
int AantalStaven(const STR_REK_MODEL* m) { return m->aantallen->nElementen; }

// Group fields by their double number (the record is packed: read and written by value).
double Lees(const STR_REK_STAAFGROEP& g, int dubbel) { return g.werk[dubbel - 5]; }
// werk starts at double 5 of the record, so field 37 is werk[32].
void Zet(STR_REK_STAAFGROEP& g, int dubbel, double v) { g.werk[dubbel - 5] = v; }

using rek::Nieuw;
using rek::Vrij;

// The members (indexes) of group g in run order; empty when its run lies outside the member list.
std::vector<int> Leden(const STR_REK_MODEL* m, int g) {
    std::vector<int> leden;
    const STR_REK_STAAFGROEP& r = *m->groepen[g];
    const int n = AantalStaven(m);
    // A run of 2 members from place 3 takes places 3 and 4, so the list needs at least 5 members.
    // Callers skip a group that comes back empty.
    if (r.nStaven < 1 || r.eersteInVolgorde < 0 || r.eersteInVolgorde + r.nStaven > n) return leden;
    for (int i = r.eersteInVolgorde; i < r.eersteInVolgorde + r.nStaven; ++i)
        leden.push_back(m->volgorde ? m->volgorde[i] : i);
    return leden;
}

// The table has a slot for every member of the model, but only the slots of leden are renewed. One
// table can therefore hold a different governing case for each group. Callers turn false into the
// out-of-memory code.
bool Snapshot(STR_REK_MODEL* m, RekVerloopTabel& tabel, const std::vector<int>& leden, RekVerloopTabel bron) {
    if (!tabel) {
        tabel = Nieuw<STR_REK_VERLOOP*>("RekVerloopTabel", static_cast<size_t>(AantalStaven(m)));
        if (!tabel) return false;
    }
    for (int s : leden)
        if (!Rek_CopyMemberCourse(tabel, bron, s)) return false;
    return true;
}

// A kind outside the table range uses slot 0, so it cannot index past the arrays.
int SoortIndex(int soort) { return (soort >= 0 && soort < kRekSoorten) ? soort : 0; }

// Deflection at x (mode 0) with the value of the larger or smaller side.
double DoorbuigingBij(RekVerloopTabel v, int staaf, double x, int teken) {
    // The start value loses against every real deflection. If it is still there after the query,
    // nothing was found and the deflection counts as 0.
    double w = teken > 0 ? -1e99 : 1e99;
    Rek_GroupDeflectionAt(&x, v, staaf, 0, Rek_CourseCount(v[staaf]), &w, teken);
    return std::fabs(w) >= 1e98 ? 0.0 : w;
}

// Walks a member with the search mode and calls f(x, w) at every position found.
template <class F>
void Loop(RekVerloopTabel v, int staaf, double start, double L, int teken, F f) {
    const int n = Rek_CourseCount(v[staaf]);
    Rek_ForgetValuesAt();
    double x = start;
    // The walk ends at the member end, at the first query without a result or at a position more
    // than 0.001 past the end; the step limit bounds it when positions lie very close together.
    for (int stap = 0; stap < 10000 && x < L; ++stap) {
        double xv = x, w = teken > 0 ? -1e99 : 1e99;
        if (Rek_GroupDeflectionAt(&xv, v, staaf, 1, n, &w, teken) != 0) break;
        if (xv > L + 0.001) break;
        f(xv, w);
        // The search may return the position it started from, so x has to move past each hit. From
        // 2.000, a hit at 2.0005 continues at 2.0065, while a hit at 3.000 continues at 3.001.
        if (std::fabs(xv - x) < 0.001) x = xv + 0.005;
        else x = xv;
        x += 0.001;
    }
    Rek_ForgetValuesAt();
}

}  // namespace

RekGroepDoorbuigingen* Rek_GroupDeflectionTables(STR_REK_MODEL* m) {
    if (m->groepDoorbuiging) return m->groepDoorbuiging;
    auto* t = Nieuw<RekGroepDoorbuigingen>("RekGroepDoorbuigingen", 1);
    if (!t) return nullptr;
    t->nGroepen = Rek_GroupCount(m);
    for (int k = 0; k < kRekSoorten; ++k)
        for (int s = 0; s < 2; ++s) {
            t->zeeg[k][s] = Nieuw<double>("RekGroepZeeg", static_cast<size_t>(t->nGroepen));
            t->zeegGezet[k][s] = Nieuw<int8_t>("RekGroepZeeg", static_cast<size_t>(t->nGroepen));
            if (!t->zeeg[k][s] || !t->zeegGezet[k][s]) {
                // The incomplete set is attached to the model first, because the release function
                // finds its tables there.
                m->groepDoorbuiging = t;
                Rek_FreeGroupDeflections(m);
                return nullptr;
            }
        }
    m->groepDoorbuiging = t;
    return t;
}

void Rek_FreeGroupDeflections(STR_REK_MODEL* m) {
    RekGroepDoorbuigingen* t = m->groepDoorbuiging;
    if (!t) return;
    // The course tables were made with this member count, so release them before the count in the
    // model changes.
    const int n = AantalStaven(m);
    for (int k = 0; k < kRekSoorten; ++k)
        for (int s = 0; s < 2; ++s) {
            Vrij(t->zeeg[k][s], "RekGroepZeeg");
            Vrij(t->zeegGezet[k][s], "RekGroepZeeg");
            Rek_FreeCourseTables(&t->zeegTabel[k][s], 1, n);
        }
    Rek_FreeCourseTables(&t->maxTabel, 1, n);
    Rek_FreeCourseTables(t->verwantTabel, 2, n);
    Vrij(m->groepDoorbuiging, "RekGroepDoorbuigingen");
}

double* Rek_GroupDeflectionStore(STR_REK_MODEL* m) {
    // One value per group, kept across cases: Rek_GroupMaxDeflection reads it as the largest
    // deflection so far. Null means out of memory.
    if (!m->groepDoorbuigingStore)
        m->groepDoorbuigingStore = Nieuw<double>("RekGroepDoorbuigingStore", static_cast<size_t>(Rek_GroupCount(m)));
    return m->groepDoorbuigingStore;
}

void Rek_FreeGroupDeflectionStore(STR_REK_MODEL* m) { Vrij(m->groepDoorbuigingStore, "RekGroepDoorbuigingStore"); }

int Rek_GroupDeflectionAt(double* x, RekVerloopTabel v, int staaf, int mode, int n, double* waarde, int teken) {
    if (!v || !v[staaf]) return REK_WAARDE_GEEN_STAAF;
    const STR_REK_VERLOOP* r = v[staaf];
    // Only the fourth quantity of each set is asked for. A position can give two sets of four
    // values, hence w[8] and the index 4 * s + 3.
    const int vraag[4] = {0, 0, 0, 1};
    double w[8] = {};
    int gev[2], sets = 0, fout = 0;
    Rek_MemberValuesAt(x, mode, 3, 4, vraag, gev, 0.0, &sets, r[0].staaf, 1, 0, 0, r, n, w, &fout);
    // With teken -1, sets of -2 and -5 leave -5. The caller's start value takes part in the
    // comparison and survives when no set is found, so it has to be chosen to lose.
    for (int s = 0; s < sets; ++s) *waarde = teken > 0 ? std::max(*waarde, w[4 * s + 3]) : std::min(*waarde, w[4 * s + 3]);
    return fout;
}

int Rek_GroupSagExtremes(STR_REK_MODEL* m, int soort) {
    RekVerloopTabel v = m->verloopBuig;
    const int nStaven = AantalStaven(m);
    // Without a course record for the first member in run order there is nothing to compare, and
    // that is not an error.
    if (!v || nStaven < 1 || !v[m->volgorde ? m->volgorde[0] : 0]) return 0;
    RekGroepDoorbuigingen* t = Rek_GroupDeflectionTables(m);
    if (!t) return REK_GEHEUGEN;
    const int k = SoortIndex(soort);
    for (int zijde = 0; zijde < 2; ++zijde) {
        const int teken = zijde == 0 ? -1 : 1;
        for (int g = 0; g < t->nGroepen; ++g) {
            const std::vector<int> leden = Leden(m, g);
            if (leden.empty()) continue;
            bool alle = true;
            // The chord needs both group ends and the walk needs all members between them, so one
            // missing course skips the group for this case.
            for (int s : leden) alle = alle && v[s];
            if (!alle) continue;
            const int eerste = leden.front(), laatste = leden.back();
            const double ws = DoorbuigingBij(v, eerste, 0.0, teken);
            const double we = DoorbuigingBij(v, laatste, m->staven[laatste].lengte, teken);
            double G = 0.0;
            for (int s : leden) G += m->staven[s].lengte;
            // the deviation from the chord between the group's ends, along the group
            double bewaard = teken > 0 ? -1e99 : 1e99;
            bool gevonden = false;
            double offset = 0.0;
            for (int s : leden) {
                const double L = m->staven[s].lengte;
                // Positions within 0.005 of a member's start are left out. A member too short for
                // the walk still adds its length to offset, which keeps later members in line with
                // the chord.
                if (L > 0.005) {
                    const bool laatsteLid = s == laatste;
                    Loop(v, s, 0.005, L, teken, [&](double x, double w) {
                        if (laatsteLid && x > L - 0.005) return;
                        // With end deflections 2 and 6 over a length of 8, the chord at 4 is 4; a
                        // deflection of 7 there deviates by 3.
                        const double afw = w - ((G > 0 ? (we - ws) / G : 0.0) * (offset + x) + ws);
                        bewaard = teken > 0 ? std::max(bewaard, afw) : std::min(bewaard, afw);
                        gevonden = true;
                    });
                }
                offset += L;
            }
            // Catches the untouched start value, so that 1e99 never reaches the stored extremes.
            if (std::fabs(bewaard) > 1e35) {
                bewaard = 0.0;
                gevonden = false;
            }
            double resultaat = bewaard;
            const double half = std::fabs(we - ws) / 2;
            // Half the difference between the ends replaces a smaller deviation and takes the sign
            // of the end that moved most. Ends of 2 and 6 give 2, which replaces a deviation of 1
            // but not one of 3.
            if (!gevonden || half > std::fabs(bewaard))
                resultaat = std::fabs(ws) >= std::fabs(we) ? std::copysign(half, ws) : std::copysign(half, we);
            double& opgeslagen = t->zeeg[k][zijde][g];
            const bool beter = teken > 0 ? resultaat > opgeslagen : resultaat < opgeslagen;
            const bool geenSnapshot = !t->zeegTabel[k][zijde] || !t->zeegTabel[k][zijde][eerste];
            // The flag lets a first result in whatever its sign; a first minimum of 1.5 would
            // otherwise have to beat a value that no case produced.
            if (beter || geenSnapshot || !t->zeegGezet[k][zijde][g]) {
                // Copy first, store afterwards: if the copy fails, the old extreme is not replaced
                // by a value without its courses.
                if (!Snapshot(m, t->zeegTabel[k][zijde], leden, v)) return REK_GEHEUGEN;
                opgeslagen = resultaat;
                t->zeegGezet[k][zijde][g] = 1;
            }
        }
    }
    return 0;
}

int Rek_GroupMaxDeflection(STR_REK_MODEL* m) {
    RekVerloopTabel v = m->verloopBuig;
    if (!v) return 0;
    double* store = Rek_GroupDeflectionStore(m);
    RekGroepDoorbuigingen* t = Rek_GroupDeflectionTables(m);
    if (!store || !t) return REK_GEHEUGEN;
    const int nGroepen = Rek_GroupCount(m);
    for (int g = 0; g < nGroepen; ++g) {
        const std::vector<int> leden = Leden(m, g);
        if (leden.empty()) continue;
        double grootste = 0.0;
        bool iets = false;
        for (int s : leden) {
            const double L = m->staven[s].lengte;
            if (!v[s] || !(L > 0)) continue;
            iets = true;
            // the member ends, and every position of interest between them
            for (double x : {0.0, L}) grootste = std::max(grootste, std::fabs(DoorbuigingBij(v, s, x, 1)));
            for (int teken : {1, -1})
                Loop(v, s, 0.0, L, teken, [&](double, double w) { grootste = std::max(grootste, std::fabs(w)); });
        }
        // An equal value also passes, so the latest of equal cases supplies the snapshot and a
        // group without any deflection still gets one.
        if (!iets || !(grootste >= store[g])) continue;
        if (!Snapshot(m, t->maxTabel, leden, v)) return REK_GEHEUGEN;
        const STR_REK_STAAFGROEP& r = *m->groepen[g];
        // verwantGroep counts from 1. Its members are copied for the case that governs this group,
        // which need not be the case that governs the related group itself.
        if ((r.verwantSoort == 1 || r.verwantSoort == 2) && r.verwantGroep >= 1 && r.verwantGroep <= nGroepen)
            if (!Snapshot(m, t->verwantTabel[r.verwantSoort - 1], Leden(m, r.verwantGroep - 1), v)) return REK_GEHEUGEN;
        store[g] = grootste;
    }
    return 0;
}

int Rek_GroupDeflectionLimits(STR_REK_MODEL* m, int soort) {
    const int nGroepen = Rek_GroupCount(m);
    for (int g = 0; g < nGroepen; ++g) {
        STR_REK_STAAFGROEP& r = *m->groepen[g];
        const double Lg = r.lengte;
        if (!(Lg > 0) || Leden(m, g).empty()) continue;
        STR_REK_SELECTIE* sel = nullptr;
        int twee = 0;
        // The selection is released on the failure path as well as at the end of the loop body.
        if (Rek_SelectMembersOfKind(m, g, g, 1, soort, 3, &twee, &sel) != 0) {
            Rek_FreeSelection(sel);
            continue;
        }
        double f[12];
        auto groot = [](double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; };
        Rek_ForcesAt(m, sel, 0.0, f);
        // Values 3 and 9 are the deflections of the minimum and the maximum side; the one larger
        // in size stands for the end, with its sign kept.
        const double ws = groot(f[3], f[9]);
        Rek_ForcesAt(m, sel, Lg, f);
        const double we = groot(f[3], f[9]);
        const double d = we - ws;
        if (r.nResultaten == 0 || std::fabs(d) > Lees(r, kRekGroepEindWs + 2)) {
            Zet(r, kRekGroepEindWs, ws);
            Zet(r, kRekGroepEindWs + 1, we);
            Zet(r, kRekGroepEindWs + 2, std::fabs(d));
        }
        for (int zijde = 0; zijde < 2; ++zijde) {
            const bool maximum = zijde == 1;
            auto waarde = [&](double x) {
                double u[12];
                Rek_ForcesAt(m, sel, x, u);
                return maximum ? u[9] : u[3];
            };
            // Midspan is the starting candidate, so a deviation exists even when the search for
            // critical positions fails or returns none. With ws 1 and d 3 the chord there is 2.5.
            double afw = waarde(Lg / 2) - (d / 2 + ws), pos = Lg / 2;
            double* posities = nullptr;
            int n = 0;
            if (Rek_GetCriticalPositions(m, sel, twee && maximum ? 1 : 0, 1, 0.0, &posities, &n) == 0)
                for (int i = 0; i < n; ++i) {
                    const double x = posities[i];
                    // At the ends the chord meets the end deflections, so positions there say
                    // nothing about the sag between them.
                    if (x < 0.001 || x > Lg - 0.001) continue;
                    const double a = waarde(x) - (d / Lg * x + ws);
                    if (maximum ? a > afw : a < afw) {
                        afw = a;
                        pos = x;
                    }
                }
            Rek_FreePositions(&posities);
            const int veld = maximum ? kRekGroepMaxAfwijking : kRekGroepMinAfwijking;
            // The deviation, its position and both end deflections are replaced together, so the
            // four fields describe a single case.
            if (r.nResultaten == 0 || (maximum ? afw > Lees(r, veld) : afw < Lees(r, veld))) {
                Zet(r, veld, afw);
                Zet(r, veld + 1, pos);
                Zet(r, veld + 2, ws);
                Zet(r, veld + 3, we);
            }
        }
        // Counted only after both sides are done: zero marks the first case, and an earlier
        // increment would make the tests above compare against fields not yet written.
        ++r.nResultaten;
        Rek_FreeSelection(sel);
    }
    return 0;
}
