// Result queries along runs of members.
#include "RekResultaten.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "QnWinServices.h"
#include "RekPosities.h"
#include "RekResultaatBlokken.h"
#include "RekWaarden.h"
#include "RekGeheugen.h"
#include "plat_krlib.h"

namespace {

using rek::Nieuw;
using rek::Vrij;

// The end of the last record of a set (run coordinates).
double SetLengte(const STR_REK_VERLOOP* r, int n) {
    double e = 0.0;
    for (int i = 0; i < n; ++i) {
        if (r[i].staaf == 0) break;
        // Each pass overwrites the end instead of adding to it, so the records have to be in run
        // order. The first record with staaf 0 stops the walk, as unused slots may follow in a
        // set.
        e = r[i].d[2] + r[i].d[0] + r[i].d[1];
    }
    return e;
}

}  // namespace

int Rek_UseResultKind(int soort) { return soort; }
int Rek_UseResultKindB(int soort) { return soort; }
int Rek_UseResultKindC(int soort) { return soort; }

int Rek_FreeSelection(STR_REK_SELECTIE* s) {
    if (!s) return 0;
    // The lists hold copies made by VulSelectie, so freeing them leaves the model's courses alone.
    Vrij(s->lijst1, "STR_REK_VERLOOP");
    Vrij(s->lijst2, "STR_REK_VERLOOP");
    Vrij(s->staven, "RekSelectieStaven");
    Vrij(s, "STR_REK_SELECTIE");
    return 0;
}

double Rek_SelectionLength(const STR_REK_MODEL* model, const STR_REK_SELECTIE* s) {
    double L = 0.0;
    if (!s) return 0.0;
    // This length comes from the members. SetLengte measures the same run by its records, and the
    // two may differ slightly.
    for (int i = 0; i < s->nStaven; ++i) L += model->staven[s->staven[i]].lengte;
    return L;
}

namespace {

// Steps 1 and 2 of a selection: a fresh selection with its members.
int NieuweSelectie(STR_REK_MODEL* model, int eerste, int tweede, int type, STR_REK_SELECTIE** selectie,
                   std::vector<int>& staven) {
    // *selectie must be null or an earlier selection on entry. After an error past this point the
    // new selection stays in *selectie, so the caller frees it in that case too.
    if (*selectie) Rek_FreeSelection(*selectie);
    *selectie = Nieuw<STR_REK_SELECTIE>("STR_REK_SELECTIE", 1);
    STR_REK_SELECTIE* s = *selectie;
    if (!s) return -5;
    const int nStaven = model->aantallen->nElementen;
    // Runs follow the order list, so a member index is first looked up there; -1 means that it
    // does not occur in it.
    auto positie = [&](int staaf) {
        for (int i = 0; i < nStaven; ++i)
            if (model->volgorde[i] == staaf) return i;
        return -1;
    };
    if (type == 0) {
        if (eerste >= 0 && eerste < nStaven) staven.push_back(eerste);
    } else if (type == 1) {
        if (eerste >= 0 && eerste < Rek_GroupCount(model)) {
            const STR_REK_STAAFGROEP& g = *model->groepen[eerste];
            // The group's run is cut off at both ends of the order list.
            for (int i = g.eersteInVolgorde; i < g.eersteInVolgorde + g.nStaven && i < nStaven; ++i)
                if (i >= 0) staven.push_back(model->volgorde[i]);
        }
    } else if (type == 3) {
        int a = positie(eerste), b = positie(tweede);
        if (a >= 0 && b >= 0) {
            // The ends may be given in either order. With the order list 2, 0, 1, 3, a run from
            // member 1 to member 2 has positions 2 and 0 and becomes members 2, 0, 1, so x then
            // counts from member 2.
            if (a > b) std::swap(a, b);
            for (int i = a; i <= b; ++i) staven.push_back(model->volgorde[i]);
        }
    }
    s->nStaven = static_cast<int>(staven.size());
    s->staven = Nieuw<int32_t>("RekSelectieStaven", staven.size());
    if (!s->staven) return -5;
    for (size_t i = 0; i < staven.size(); ++i) s->staven[i] = staven[i];
    return 0;
}

int VulSelectie(STR_REK_MODEL* model, int soort, int groep, int* tweeSets, STR_REK_SELECTIE* s,
                const std::vector<int>& staven);

}  // namespace

// Turns the source into a case number and a result kind, and answers -4 when the model holds
// results of a different case. A huidigeSelectie of -1 lets every source pass that check.
int Rek_SelectMembers(STR_REK_MODEL* model, int eerste, int tweede, int type, int bron, int bronIndex, int groep,
                      int* tweeSets, STR_REK_SELECTIE** selectie) {
    std::vector<int> staven;
    const int rc = NieuweSelectie(model, eerste, tweede, type, selectie, staven);
    if (rc) return rc;
    // 3. The result source.
    const int nL = model->aantallen->nBelastingGevallen;
    int geval, soort;
    switch (bron) {
        case 0: geval = bronIndex + 1; soort = Rek_UseResultKind(0); break;
        case 1: geval = bronIndex + 1 + nL; soort = Rek_UseResultKindB(0); break;
        case 2: geval = -3; soort = Rek_UseResultKindC(bronIndex); break;
        // Takes the model's current case as its own, so the check on another case cannot fail.
        case 3: geval = model->huidigeSelectie; soort = 26; break;
        case 31: geval = -3; soort = 31; break;
        // Only the members are wanted: the selection keeps no records and *tweeSets is not
        // written.
        case -1: return 0;
        // An unknown source ends in -4 either way: at the case check, or in VulSelectie, because
        // kind -9999 has no blocks.
        default: geval = -9999; soort = -9999; break;
    }
    // 4. Results of another case.
    if (model->huidigeSelectie != -1 && model->huidigeSelectie != geval) return -4;
    return VulSelectie(model, soort, groep, tweeSets, *selectie, staven);
}

// The kind is given directly here, so no case number is compared with the results held by the
// model.
int Rek_SelectMembersOfKind(STR_REK_MODEL* model, int eerste, int tweede, int type, int soort, int groep,
                            int* tweeSets, STR_REK_SELECTIE** selectie) {
    std::vector<int> staven;
    const int rc = NieuweSelectie(model, eerste, tweede, type, selectie, staven);
    if (rc) return rc;
    return VulSelectie(model, soort, groep, tweeSets, *selectie, staven);
}

namespace {

int VulSelectie(STR_REK_MODEL* model, int soort, int groep, int* tweeSets, STR_REK_SELECTIE* s,
                const std::vector<int>& staven) {
    // 5. The blocks.
    RekVerloopTabel blokken[kRekBlokken] = {};
    const int rc = Rek_GetResultBlocks(model, soort, kRekBlokken, -1, -1, blokken, "KDOKOP4");
    if (rc) return rc;
    // Entry 0 must be present even for an axial component. This is also how an unknown kind is
    // caught, since Rek_GetResultBlocks answers that with 0 and empty entries.
    if (!blokken[0]) return -4;
    // 6. One set or two.
    const bool twee = Rek_CountUsedEntries(blokken, 8) > 1;
    if (!twee) {
        for (int i = 1; i < 8; ++i) blokken[i] = blokken[0];
        for (int i = 9; i < 12; ++i) blokken[i] = blokken[8];
    }
    *tweeSets = twee ? 1 : 0;
    // The number of sets is kept in the selection because Rek_ForcesAt and
    // Rek_GetCriticalPositions need it to find the second set.
    s->tweeSets = *tweeSets;
    s->componentGroep = groep;
    // 7. The lists and their sources.
    struct Lijst {
        // One job of the copy loop below: the source tables, and pointers to the selection fields
        // that receive the records and their count.
        RekVerloopTabel sets[2];
        int nSets;
        STR_REK_VERLOOP** records;
        int32_t* aantal;
    };
    std::vector<Lijst> lijsten;
    // With one course set both lists are filled and every component can be read. With two sets
    // only the pair of component groep is loaded: groep 2 takes entries 4 and 5 into list 1, groep
    // 4 takes 8 and 9 into list 2.
    if (!twee) {
        lijsten.push_back({{blokken[0], nullptr}, 1, &s->lijst1, &s->nLijst1});
        lijsten.push_back({{blokken[8], nullptr}, 1, &s->lijst2, &s->nLijst2});
    } else if (groep <= 3) {
        lijsten.push_back({{blokken[2 * groep], blokken[2 * groep + 1]}, 2, &s->lijst1, &s->nLijst1});
    } else {
        const int g = std::min(groep, 5);
        lijsten.push_back({{blokken[2 * g], blokken[2 * g + 1]}, 2, &s->lijst2, &s->nLijst2});
    }
    // 8. The records of each member in run order, with their start offsets.
    for (Lijst& l : lijsten) {
        int grootste = 0;
        for (int k = 0; k < l.nSets; ++k) {
            int som = 0;
            for (int st : staven)
                if (l.sets[k] && l.sets[k][st]) som += Rek_MemberRecordCount(l.sets[k][st], kRekMaxVerloop);
            // Both sets get the room of the larger one, so set k starts at k times this count.
            // Sets of 5 and 7 records take 14 slots plus one closing slot, and the two spare slots
            // of the first set must read as staaf 0.
            grootste = std::max(grootste, som);
        }
        // Without records the list stays absent, and Rek_ForcesAt passes over it.
        if (grootste == 0) continue;
        *l.records = Nieuw<STR_REK_VERLOOP>("STR_REK_VERLOOP", static_cast<size_t>(grootste) * l.nSets + 1);
        if (!*l.records) return -5;
        *l.aantal = grootste;
        for (int k = 0; k < l.nSets; ++k) {
            STR_REK_VERLOOP* uit = *l.records + static_cast<size_t>(k) * grootste;
            int j = 0;
            double offset = 0.0;
            for (int st : staven) {
                const STR_REK_VERLOOP* r = l.sets[k] ? l.sets[k][st] : nullptr;
                const int n = Rek_MemberRecordCount(r, kRekMaxVerloop);
                for (int i = 0; i < n; ++i) {
                    STR_REK_VERLOOP& c = uit[j++];
                    c = r[i];
                    c.geval[0] = c.geval[1] = c.geval[2] = 1;
                    // All records of one member get the same value, the member's start in the run.
                    // Their own d[0] still counts from the start of the member.
                    c.d[2] = offset;
                }
                // The offset follows the end of the last record, so the next member's records join
                // on without a gap. A member without records moves it on by its own length.
                if (n > 0) offset += r[n - 1].d[0] + r[n - 1].d[1];
                else offset += model->staven[st].lengte;
            }
        }
    }
    return 0;
}

}  // namespace

int Rek_ForcesAt(STR_REK_MODEL* model, const STR_REK_SELECTIE* s, double x, double uit[12]) {
    // These start values lose against any ordinary result. A component whose list is missing keeps
    // them, so 1e38 with -1e38 means that nothing was read.
    for (int i = 0; i < 6; ++i) {
        uit[i] = 1e38;
        uit[6 + i] = -1e38;
    }
    if (!s) return 0;
    const double R = Rek_SelectionLength(model, s);
    const int nSets = s->tweeSets ? 2 : 1;
    for (int lijst = 0; lijst < 2; ++lijst) {
        const STR_REK_VERLOOP* recs = lijst == 0 ? s->lijst1 : s->lijst2;
        const int n = lijst == 0 ? s->nLijst1 : s->nLijst2;
        if (!recs || n < 1) continue;
        // The bending list fills components 0 to 3 and the axial list components 4 and 5, each
        // with its own equation type.
        const int type = lijst == 0 ? 3 : 1;
        const int nq = lijst == 0 ? 4 : 2;
        const int comp0 = lijst == 0 ? 0 : 4;
        for (int k = 0; k < nSets; ++k) {
            const STR_REK_VERLOOP* set = recs + static_cast<size_t>(k) * n;
            const double E = SetLengte(set, n);
            // Brings x from member lengths to the length covered by the records, so that the run's
            // end meets the last record's end. With R = 10 and E = 9.99, x = 5 becomes 4.995.
            const double xs = R > 0.0001 ? E / R * x : x;
            // the member whose start offset is the last one below x - 0.0001
            int begin = 0;
            // Only the first record of each member is considered. The strict comparison picks the
            // member on the left when x is at a node.
            for (int i = 0; i < n && set[i].staaf != 0; ++i)
                if (set[i].d[2] < xs - 0.0001 && (i == 0 || set[i].staaf != set[i - 1].staaf)) begin = i;
            for (int i = begin; i < n && set[i].staaf != 0;) {
                int m = 1;
                while (i + m < n && set[i + m].staaf == set[i].staaf) ++m;
                // A following member joins only when it starts at x. With members starting at 0
                // and 4 and x = 4, both are evaluated, so a jump at the node shows up in the
                // minimum and maximum.
                if (i > begin && !(std::fabs(set[i].d[2] - xs) <= 0.001)) break;
                const int vraag[4] = {1, 1, 1, 1};
                double w[8] = {};
                int gev[2], sets = 0, fout = 0;
                double xx = xs;
                Rek_MemberValuesAt(&xx, 0, type, 1, vraag, gev, 0.0, &sets, set[i].staaf, 1, 0, 0, set + i, m, w, &fout);
                for (int v = 0; v < sets; ++v)
                    for (int q = 0; q < nq; ++q) {
                        // Each set takes four places in w, also for the axial list, which uses
                        // only two of them.
                        const double waarde = w[4 * v + q];
                        // Minimum and maximum run over all sets and over both sides of a node.
                        uit[comp0 + q] = std::min(uit[comp0 + q], waarde);
                        uit[6 + comp0 + q] = std::max(uit[6 + comp0 + q], waarde);
                    }
                i += m;
            }
        }
    }
    return 0;
}

void Rek_FreePositions(double** posities) { KRLIB_Free("RekPosities", posities, sizeof(double), __FILE__, __LINE__); }

int Rek_GetCriticalPositions(STR_REK_MODEL* model, const STR_REK_SELECTIE* s, int set, int mode, double x,
                             double** posities, int* aantal) {
    *posities = nullptr;
    *aantal = 0;
    if (!s) return 0;
    const int g = s->componentGroep;
    const bool lijst1 = g <= 3;
    const STR_REK_VERLOOP* recs = lijst1 ? s->lijst1 : s->lijst2;
    const int n = lijst1 ? s->nLijst1 : s->nLijst2;
    if (!recs || n < 1) return 0;
    // The forces, the moment and the rotation use 0.01; deflection and axial displacement use the
    // finer 0.0001.
    const double tol = (lijst1 && g <= 2) || (!lijst1 && g == 4) ? 0.01 : 0.0001;
    // The second set starts n records further on. With a single set the argument has no effect and
    // the same records are walked.
    if (s->tweeSets && set == 1) recs += n;
    const double R = Rek_SelectionLength(model, s);
    const double E = SetLengte(recs, n);
    // The reverse of the scaling in Rek_ForcesAt, so the positions returned can be passed to it as
    // x. A run of nearly zero length keeps factor 1 and avoids the division.
    const double f = E > 0.0001 ? R / E : 1.0;
    int capaciteit = 0;
    auto voeg = [&](double p) {
        if (*aantal >= capaciteit) {
            void* nieuw = KRLIB_realloc("RekPosities", *posities, static_cast<size_t>(capaciteit) + 40, sizeof(double),
                                        __FILE__, __LINE__);
            // After a failed enlargement *posities still holds the old array, which the caller of
            // voeg then frees before returning -1.
            if (!nieuw) return false;
            *posities = static_cast<double*>(nieuw);
            capaciteit += 40;
        }
        (*posities)[(*aantal)++] = p;
        return true;
    };
    Rek_ForgetValuesAt();
    double pos = -1.0;
    double waarde = 0.0;
    if (Rek_NextRunPosition(0, g, n, recs, &waarde, &pos, tol, 0.001, 1) == 0) {
        // In mode 2 the start counts only when its value is within tol of the wanted x; the other
        // modes always keep it.
        if (mode != 2 || std::fabs(waarde - x) <= tol)
            if (!voeg(f * pos)) return Rek_FreePositions(posities), *aantal = 0, -1;
        // Mode 0 is finished after the start position.
        if (mode != 0)
            for (int stap = 0; stap < 100000; ++stap) {
                // The wanted value is set anew for each step because w is passed by address: x
                // from mode 2 on, otherwise 0.
                double w = mode >= 2 ? x : 0.0;
                const double vorige = pos;
                if (Rek_NextRunPosition(mode, g, n, recs, &w, &pos, tol, 0.001, 1) != 0) break;
                // A step that does not move forward ends the walk, which keeps the positions
                // strictly rising and prevents repeating the same one up to the step limit.
                if (!(pos > vorige)) break;
                if (!voeg(f * pos)) return Rek_FreePositions(posities), *aantal = 0, -1;
            }
    }
    if (*aantal == 0) Rek_FreePositions(posities);
    return 0;
}
