// Member courses of a case.
#include "RekStaafVerlopen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "QnWinServices.h"
#include "RekCodes.h"
#include "RekMatrices.h"
#include "RekOpslag.h"
#include "RekVerloop.h"
#include "plat_krlib.h"

namespace {

// State of the current run, shared with other units through the query functions below. The
// selection stays in force after the courses are made, until the next Rek_SetRunSelection, because
// the merge asks for it per member. The member index is -1 outside the member loop.
struct Run {
    bool alle = true;
    std::vector<uint8_t> gekozen;  // per member: in the selection
    int staaf = -1;
    int geval = -1;
};
Run gRun;

int AantalStaven(const STR_REK_MODEL* m) { return m->aantallen->nElementen; }

// Makes room for one more record; the caller writes it and raises the count itself. The list grows
// by 10 records at a time and may move, so a pointer or reference to an element must not be kept
// across a call. On failure the list and its capacity stay as they were.
template <class T>
bool Groei(T** lijst, int* aantal, int* capaciteit, const char* tag) {
    if (*aantal < *capaciteit) return true;
    void* nieuw = KRLIB_realloc(tag, *lijst, static_cast<size_t>(*capaciteit) + 10, sizeof(T), __FILE__, __LINE__);
    if (!nieuw) {
        OutOfMemoryAbort();
        return false;
    }
    *lijst = static_cast<T*>(nieuw);
    *capaciteit += 10;
    return true;
}

// Rounds to single precision and back, so 0.1 becomes about 0.1000000015.
double Enkel(double f) { return static_cast<double>(static_cast<float>(f)); }

// The combination factor of a factor record, with or without the reduction callback.
double CombinatieFactor(const STR_REK_MODEL* m, int ci, int fi, int staaf, RekFactorReductie reductie) {
    double c = 0.0;
    Rek_CombinationFactor(m->factoren[fi].geval, ci, fi, staaf, reductie, &c, m->factoren);
    return c;
}

// A combination without factor records gives first index -1 and count 0, so a loop from the first
// index over the count does not run.
void FactorRecords(const STR_REK_MODEL* m, int ci, int* eerste, int* aantal) {
    *eerste = m->eersteFactor ? m->eersteFactor[ci] : -1;
    *aantal = *eerste >= 0 ? m->combinaties[ci].nFactoren : 0;
}

// A tension member counts as switched off as soon as the spring with index 0 at either end is
// below 1.
bool Uitgeschakeld(const STR_REK_STAAF& s) {
    return s.staafSoort == REK_STAAF_TREK && (s.veren[0] < 1.0 || s.veren[6] < 1.0);
}

void Leeg(RekVerloopTabel t, int n) {
    for (int s = 0; s < n; ++s) KRLIB_Free("STR_REK_VERLOOP", &t[s], sizeof(STR_REK_VERLOOP), __FILE__, __LINE__);
}

// The courses of the previous case, taken out of the two tables: a member whose new course has
// the length of its old one gets the old array filled again in place of a new one; whatever is
// left over is freed at the end.
class VorigeVerlopen {
public:
    // Takes the arrays out of the tables (the tables are empty afterwards, as after Leeg).
    void Neem(RekVerloopTabel* tabellen[2], int nStaven) {
        try {
            for (int t = 0; t < 2; ++t) {
                oud_[t].assign(*tabellen[t], *tabellen[t] + nStaven);
                std::fill(*tabellen[t], *tabellen[t] + nStaven, nullptr);
            }
        } catch (const std::bad_alloc&) {
            // The second assign can fail after the first table has already been emptied. Its
            // arrays are then held only here and are freed from here, those of the other table
            // from the table itself. The run goes on with new arrays, and both tables are empty as
            // after a normal take-over.
            for (int t = 0; t < 2; ++t) {
                Leeg(oud_[t].data(), static_cast<int>(oud_[t].size()));  // what was taken already
                oud_[t].clear();
                Leeg(*tabellen[t], nStaven);
            }
        }
    }
    // An array of n records for the course of member i in table t, the last of them the closing
    // record: the old one when its block holds them, else a new one (null when out of memory).
    // Its first n records are to be written in full; nothing behind the closing record is read.
    STR_REK_VERLOOP* Array(int t, int i, size_t n) {
        // Stands in for the old array when nothing was taken for this member, so that the call
        // below still has a pointer to refer to.
        STR_REK_VERLOOP* geen = nullptr;
        STR_REK_VERLOOP*& oud = static_cast<size_t>(i) < oud_[t].size() ? oud_[t][static_cast<size_t>(i)] : geen;
        return Rek_ReuseCourseArray(oud, n, n);
    }
    // Arrays not handed out again belong to members that got no new course, for instance those
    // outside the selection; their table entries stay null. The destructor also covers the early
    // returns of the run.
    ~VorigeVerlopen() {
        for (auto& v : oud_) Leeg(v.data(), static_cast<int>(v.size()));
    }

private:
    std::vector<STR_REK_VERLOOP*> oud_[2];
};

}  // namespace

// Only a flag per member is kept, not the caller's array. A null selection means all members; the
// flags are then all 0 but are not looked at.
void Rek_SetRunSelection(void* const* selectie, int nStaven) {
    gRun.alle = selectie == nullptr;
    gRun.gekozen.assign(static_cast<size_t>(std::max(0, nStaven)), 0);
    if (selectie)
        for (int i = 0; i < nStaven; ++i) gRun.gekozen[static_cast<size_t>(i)] = selectie[i] != nullptr;
}

// With a selection in force an index outside its range counts as not selected; without one the
// index is not tested at all.
bool Rek_InRunSelection(int staaf) {
    if (gRun.alle) return true;
    return staaf >= 0 && staaf < static_cast<int>(gRun.gekozen.size()) && gRun.gekozen[static_cast<size_t>(staaf)];
}
int Rek_CourseMember() { return gRun.staaf; }
int Rek_CourseCase() { return gRun.geval; }

// Counts the leading records that carry the member number of the first one, without the closing
// record. Records with members 4, 4, 5, 0 give 2 here, while Rek_CourseRecordCount gives 4.
int Rek_CourseCount(const STR_REK_VERLOOP* r) {
    if (!r || r[0].staaf == 0) return 0;
    int n = 1;
    while (n < kRekMaxVerloop && r[n].staaf == r[0].staaf) ++n;
    return n;
}

// Counts up to the first member number 0, whichever members the records name, and includes that
// closing record. An array that starts with the closing record gives 1, a null pointer 0. When no
// closing record is found within kRekMaxVerloop records, none is added.
int Rek_CourseRecordCount(const STR_REK_VERLOOP* r) {
    if (!r) return 0;
    int n = 0;
    while (n < kRekMaxVerloop && r[n].staaf != 0) ++n;
    if (n < kRekMaxVerloop) ++n;  // the closing record carries member number 0
    return n;
}

// The twelve springs lie as six for the begin followed by six for the end: end 1 with index 4
// reads element 10.
double Rek_EndSpring(const STR_REK_MODEL*, int, const STR_REK_STAAF* staaf, int einde, int index) {
    return staaf->veren[6 * einde + index];
}

double Rek_EndValueFromArray(int, int, const double* waarden, int, int einde, int index) {
    return waarden[6 * einde + index];
}

// Makes x a boundary between parts and returns the index of the part that starts there. The array
// must have room for one record more than *n. Parts of 2 and 3 split at x = 3 become 2, 1, 2 and
// the result is 2. Within 0.1 of an existing boundary nothing is split: x = 1.95 returns 1, the
// part that starts at 2.
int Rek_SplitPartsAt(STR_REK_STAAFDEEL* delen, int* n, double x) {
    double a = 0.0;
    for (int i = 0; i < *n; ++i) {
        const double l = delen[i].lengte;
        if (x < a + 0.1) return i;
        if (x < a + l - 0.1) {
            // The parts behind part i move up one place first, otherwise the second half would
            // overwrite the next part. Both halves keep the other properties of the part; only
            // their lengths differ, and together they still make l.
            std::memmove(static_cast<void*>(&delen[i + 2]), &delen[i + 1], sizeof(STR_REK_STAAFDEEL) * static_cast<size_t>(*n - i - 1));
            delen[i + 1] = delen[i];
            delen[i].lengte = x - a;
            delen[i + 1].lengte = l - (x - a);
            ++*n;
            return i + 1;
        }
        a += l;
    }
    // x lies less than 0.1 before the end of the last part, or beyond it, so no part starts there.
    return -1;
}

namespace {

// The member loads and temperature loads of one load case, member by member: per member the
// indexes of its loads in ascending order (the order of a scan of the whole list).
struct LastenPerStaaf {
    bool gemaakt = false;
    std::vector<int> staafBegin, staafIndex, tempBegin, tempIndex;
};

// Counting sort of the loads by member. After the summation the loads of member index s stand in
// index from begin[s] up to but not including begin[s + 1]. Loads on members 2, 1, 2 of two
// members give begin 0, 1, 3 and index 1, 0, 2. Loads with a member number outside 1..nStaven are
// left out of both passes, so the counts and the filling agree.
template <class Last>
void Indexeer(const Last* lijst, int n, int nStaven, std::vector<int>& begin, std::vector<int>& index) {
    begin.assign(static_cast<size_t>(nStaven) + 1, 0);
    for (int l = 0; l < n && lijst; ++l)
        if (lijst[l].staaf >= 1 && lijst[l].staaf <= nStaven) ++begin[static_cast<size_t>(lijst[l].staaf)];
    for (int s = 0; s < nStaven; ++s) begin[static_cast<size_t>(s) + 1] += begin[static_cast<size_t>(s)];
    index.assign(static_cast<size_t>(begin[static_cast<size_t>(nStaven)]), 0);
    // The next free place per member. It is a copy because begin itself must keep the starts;
    // filling in list order keeps the loads of a member ascending.
    std::vector<int> vrij(begin.begin(), begin.end() - 1);
    for (int l = 0; l < n && lijst; ++l)
        if (lijst[l].staaf >= 1 && lijst[l].staaf <= nStaven) index[static_cast<size_t>(vrij[static_cast<size_t>(lijst[l].staaf) - 1]++)] = l;
}

// Builds the index of a load case at its first use and returns the same one for later members, so
// the lists of a case are scanned in full once per run instead of once per member. The reference
// points into the table, which must therefore not be resized while it is in use.
const LastenPerStaaf& PerStaaf(std::vector<LastenPerStaaf>& tabel, const STR_REK_MODEL* m, int geval, int nStaven) {
    LastenPerStaaf& x = tabel[static_cast<size_t>(geval)];
    if (!x.gemaakt) {
        const STR_REK_BELASTINGGEVAL& g = m->gevallen[geval];
        Indexeer(m->staafBel[geval], g.nStaafBel, nStaven, x.staafBegin, x.staafIndex);
        Indexeer(m->tempBel ? m->tempBel[geval] : nullptr, g.nTempBel, nStaven, x.tempBegin, x.tempIndex);
        x.gemaakt = true;
    }
    return x;
}

// Rek_CollectMemberLoads, visiting through the index (when given) only the loads of the member.
int Verzamel(STR_REK_MODEL* m, int ci, int fi, int geval, int staaf, STR_REK_STAAFBELASTING** lasten, int* nLasten,
             int* capLasten, STR_REK_TEMPERATUURBELASTING** temp, int* nTemp, int* capTemp, RekLastWaarde staafWaarde,
             RekLastWaarde tempWaarde, RekFactorReductie reductie, const LastenPerStaaf* perStaaf);

}  // namespace

int Rek_CollectMemberLoads(STR_REK_MODEL* m, int ci, int fi, int geval, int staaf, STR_REK_STAAFBELASTING** lasten,
                           int* nLasten, int* capLasten, STR_REK_TEMPERATUURBELASTING** temp, int* nTemp, int* capTemp,
                           RekLastWaarde staafWaarde, RekLastWaarde tempWaarde, RekFactorReductie reductie) {
    // Without an index the whole lists of the case are scanned and filtered by member number.
    return Verzamel(m, ci, fi, geval, staaf, lasten, nLasten, capLasten, temp, nTemp, capTemp, staafWaarde, tempWaarde,
                    reductie, nullptr);
}

namespace {

// Appends scaled copies of the loads of one member in one load case to the two lists. The counts
// are not reset here, so successive calls for the factor records of a combination gather in the
// same lists; the caller sets them to 0 per member. Negative ci or fi means a plain load case.
// Returns 1, or 0 when a list could not grow.
int Verzamel(STR_REK_MODEL* m, int ci, int fi, int geval, int staaf, STR_REK_STAAFBELASTING** lasten, int* nLasten,
             int* capLasten, STR_REK_TEMPERATUURBELASTING** temp, int* nTemp, int* capTemp, RekLastWaarde staafWaarde,
             RekLastWaarde tempWaarde, RekFactorReductie reductie, const LastenPerStaaf* perStaaf) {
    const STR_REK_BELASTINGGEVAL& g = m->gevallen[geval];
    const bool combinatie = ci >= 0 && fi >= 0;
    double F = 0.0;
    if (combinatie) {
        F = CombinatieFactor(m, ci, fi, staaf, reductie);
        // A combination factor of at most 0.001 in size is taken as zero. The loads are still
        // appended, with both values 0.
        if (std::fabs(F) <= 0.001) F = 0.0;
    }
    // The factor of one load. A callback value replaces both the load's own factor and that of the
    // case, but not the combination factor, which still multiplies it. Only the callback value of
    // a plain load case clears the flag and so keeps double precision; the other outcomes are
    // rounded to single precision by the caller.
    auto factor = [&](RekLastWaarde terug, int l, double eigen, bool* enkel) {
        *enkel = true;
        if (combinatie) {
            if (F == 0.0) return 0.0;
            if (terug) return terug(geval, staaf, l) * F;
            return Rek_DefaultLoadFactor(eigen, g.factor) * F;
        }
        if (terug) {
            *enkel = false;
            return terug(geval, staaf, l);
        }
        return Rek_DefaultLoadFactor(eigen, g.factor);
    };
    const size_t st = static_cast<size_t>(staaf);
    // With an index k walks through the places of this member and l is looked up; without one k is
    // the list position itself. The begin array has one element more than there are members, so st
    // + 1 is also valid for the last member.
    const int eersteL = perStaaf ? perStaaf->staafBegin[st] : 0;
    const int eindL = perStaaf ? perStaaf->staafBegin[st + 1] : g.nStaafBel;
    for (int k = eersteL; k < eindL && m->staafBel[geval]; ++k) {
        const int l = perStaaf ? perStaaf->staafIndex[static_cast<size_t>(k)] : k;
        const STR_REK_STAAFBELASTING& b = m->staafBel[geval][l];
        // The member test does the filtering when there is no index; with one it is already met.
        // Kinds 40 to 42 are not passed on to the course.
        if (b.staaf != staaf + 1 || (b.soort >= 40 && b.soort <= 42)) continue;
        if (!Groei(lasten, nLasten, capLasten, "RekStaafLasten")) return 0;
        bool enkel;
        double f = factor(staafWaarde, l, b.factor, &enkel);
        if (enkel) f = Enkel(f);
        STR_REK_STAAFBELASTING& c = (*lasten)[(*nLasten)++];
        // The values are scaled in the copy, so the load in the model can be used again with
        // another factor.
        c = b;
        c.waarde1 *= f;
        c.waarde2 *= f;
    }
    const int eersteT = perStaaf ? perStaaf->tempBegin[st] : 0;
    const int eindT = perStaaf ? perStaaf->tempBegin[st + 1] : g.nTempBel;
    for (int k = eersteT; k < eindT && m->tempBel && m->tempBel[geval]; ++k) {
        const int l = perStaaf ? perStaaf->tempIndex[static_cast<size_t>(k)] : k;
        const STR_REK_TEMPERATUURBELASTING& t = m->tempBel[geval][l];
        if (t.staaf != staaf + 1) continue;
        if (!Groei(temp, nTemp, capTemp, "RekTempLasten")) return 0;
        bool enkel;
        // No own factor is read from a temperature load: 1.0 takes its place, next to the factor
        // of the case.
        double f = factor(tempWaarde, l, 1.0, &enkel);
        if (enkel) f = Enkel(f);
        STR_REK_TEMPERATUURBELASTING& c = (*temp)[(*nTemp)++];
        c = t;
        c.waarde1 *= f;
        c.waarde2 *= f;
    }
    return 1;
}

// The self-weight of one load case as uniform loads per part (kinds 16 and 22, or 10).
bool EigenGewicht(const STR_REK_MODEL* m, int schakelaar, int geval, int staafNr, const std::vector<STR_REK_STAAFDEEL>& delen,
                  double L, double ex, double ez, std::vector<STR_REK_STAAFBELASTING>& lasten) {
    const double e[2] = {ex, ez};
    const int soort[2] = {16, schakelaar ? 10 : 22};
    for (int r = 0; r < 2; ++r) {
        // A direction whose factor is not above 0.001 in size gives no loads.
        if (!(std::fabs(e[r]) > 0.001)) continue;
        double s = 0.0;
        for (const STR_REK_STAAFDEEL& d : delen) {
            const double l = d.lengte;
            // Material and profile numbers in a part count from 1. Each part has its own load
            // because both may change along the member.
            const double q = m->materialen[d.materiaal - 1].gamma * m->profielen[d.profiel - 1].Aeg * e[r];
            STR_REK_STAAFBELASTING b{};
            b.geval = geval;
            b.staaf = staafNr;
            b.soort = soort[r];
            b.pos1 = s;
            // pos1 is measured from the begin of the member and pos2 from its end. For L = 6 with
            // parts of 2 and 4 the first load gets 0 and 4, the second 2 and 0. The lower limit
            // catches part lengths that add up to slightly more than L.
            b.pos2 = std::max(0.0, L - l - s);
            b.waarde1 = b.waarde2 = q;
            b.factor = 1.0;
            lasten.push_back(b);
            s += l;
        }
    }
    return true;
}

}  // namespace

int Rek_CaseMemberCourses(STR_REK_MODEL* model, int schakelaar, int geval, RekLastWaarde staafWaarde,
                          RekLastWaarde tempWaarde, RekFactorReductie reductie, void* const* selectie,
                          STR_REK_STAAFWERK** werk, int /*iteratief*/, const double* u, const int* hernummering) {
    STR_REK_MODEL* m = model;
    const STR_REK_AANTALLEN& a = *m->aantallen;
    const int nStaven = AantalStaven(m);
    const int gi = geval - 1;  // case index
    const int nL = a.nBelastingGevallen;
    // Indexes below nL are load cases, those from nL on combinations; with 5 load cases, case
    // number 7 is combination index 1.
    gRun.geval = gi;
    Rek_SetRunSelection(selectie, nStaven);
    gRun.staaf = -1;
    // 1. The extremes of the case, the scratch data and the two course tables.
    for (int i = 0; i < 10; ++i) m->extremen[i] = i % 2 == 0 ? -1e38 : 1e38;
    std::vector<STR_REK_VERLOOP> buffer;
    try {
        // One record more than the longest course, so that the closing record also fits behind a
        // full one.
        buffer.assign(static_cast<size_t>(kRekMaxVerloop) + 1, STR_REK_VERLOOP{});
    } catch (const std::bad_alloc&) {
        return REK_GEHEUGEN;
    }
    int vuil = 0;  // leading records of the buffer that may be non-zero; the courses clear only those
    std::vector<LastenPerStaaf> perStaaf;  // per load case, made when first needed
    try {
        // Sized for all load cases at once, since references to its elements are handed out later.
        perStaaf.resize(static_cast<size_t>(std::max(0, nL)));
    } catch (const std::bad_alloc&) {
        return REK_GEHEUGEN;
    }
    int capLasten = 10, capTemp = 10, nLasten = 0, nTemp = 0;
    STR_REK_STAAFBELASTING* lasten = static_cast<STR_REK_STAAFBELASTING*>(
        KRLIB_calloc("RekStaafLasten", static_cast<size_t>(capLasten), sizeof(STR_REK_STAAFBELASTING), __FILE__, __LINE__));
    STR_REK_TEMPERATUURBELASTING* temp = static_cast<STR_REK_TEMPERATUURBELASTING*>(
        KRLIB_calloc("RekTempLasten", static_cast<size_t>(capTemp), sizeof(STR_REK_TEMPERATUURBELASTING), __FILE__, __LINE__));
    // Runs before each return from here on: it frees the two load lists and sets the current
    // member back to none.
    auto opruimen = [&]() {
        KRLIB_Free("RekStaafLasten", &lasten, sizeof(STR_REK_STAAFBELASTING), __FILE__, __LINE__);
        KRLIB_Free("RekTempLasten", &temp, sizeof(STR_REK_TEMPERATUURBELASTING), __FILE__, __LINE__);
        gRun.staaf = -1;
    };
    if (!lasten || !temp) {
        opruimen();
        return REK_GEHEUGEN;
    }
    RekVerloopTabel* tabellen[2] = {&m->verloopBuig, &m->verloopAxiaal};
    VorigeVerlopen vorige;
    for (int t = 0; t < 2; ++t) {
        if (*tabellen[t]) continue;
        *tabellen[t] = static_cast<RekVerloopTabel>(KRLIB_calloc(
            "RekVerloopTabel", static_cast<size_t>(std::max(1, nStaven)), sizeof(STR_REK_VERLOOP*), __FILE__, __LINE__));
        if (!*tabellen[t]) {
            if (t == 1) Leeg(*tabellen[0], nStaven);  // the bending table was emptied before
            opruimen();
            return REK_GEHEUGEN;
        }
    }
    // From here on both tables hold only null entries until a member stores its new courses. The
    // old arrays are owned by vorige, which must live until the end of the member loop.
    vorige.Neem(tabellen, nStaven);

    // 2. Self-weight of the case: per load case (index) the two factors times the factors that
    //    the load vector applies.
    struct Eigen {
        int geval;
        double ex, ez;
    };
    std::vector<Eigen> eigen;
    const bool combinatie = gi >= nL;
    const int ci = gi - nL;
    // A case factor smaller than 0.001 in size counts as not given and is read as 1.
    auto gevalFactor = [&](int lg) {
        const double f = m->gevallen[lg].factor;
        return std::fabs(f) < 0.001 ? 1.0 : f;
    };
    if (!combinatie) {
        const STR_REK_BELASTINGGEVAL& g = m->gevallen[gi];
        eigen.push_back({gi, g.egX * gevalFactor(gi), g.egZ * gevalFactor(gi)});
    }
    int eersteFactor = 0, nFactoren = 0;
    if (combinatie) FactorRecords(m, ci, &eersteFactor, &nFactoren);

    int resultaat = 0;
    const int buigType = 3, axiaalType = schakelaar ? 4 : 1;
    std::vector<STR_REK_STAAFDEEL> delen;     // per member, kept from member to member
    std::vector<STR_REK_STAAFBELASTING> lijst;
    // The first course error ends the loop. Courses stored before it stay in the tables, and later
    // members have null entries.
    for (int i = 0; i < nStaven && resultaat == 0; ++i) {
        STR_REK_STAAFWERK* w = werk[i];
        const STR_REK_STAAF& staaf = m->staven[i];
        // Tested before the selection, so an absent member gets its placeholder courses even when
        // it is not selected.
        if (w->afwezig) {
            // placeholder courses of one interval
            for (int t = 0; t < 2; ++t) {
                // Two records: the single interval over the whole member length and the closing
                // record.
                STR_REK_VERLOOP* r = vorige.Array(t, i, 2);
                if (!r) {
                    opruimen();
                    return REK_GEHEUGEN;
                }
                r[0] = r[1] = STR_REK_VERLOOP{};
                r[0].geval[0] = r[0].geval[1] = r[0].geval[2] = 1;
                r[0].vergelijking = t == 0 ? buigType : axiaalType;
                r[0].staaf = i + 1;
                r[0].interval = 1;
                r[0].d[1] = staaf.lengte;
                if (t == 0)
                    r[0].d[kRekEI] = w->EI;
                else
                    r[0].d[kRekStijfheid] = w->EA;
                (*tabellen[t])[i] = r;
            }
            continue;
        }
        if (selectie && !selectie[i]) continue;
        // Lets code called during the calculation, such as a load callback, ask for the current
        // member through Rek_CourseMember.
        gRun.staaf = i;

        // 4. The sub-model of the member.
        alignas(8) STR_REK_KNOOP knopen[2] = {m->knopen[staaf.beginKnoop - 1], m->knopen[staaf.eindKnoop - 1]};
        // Nodes, member, displacements and end forces are local copies: the springs,
        // eccentricities and zeroing below apply to this course only and must not reach the model.
        alignas(8) STR_REK_STAAF s = staaf;
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < 6; ++k) s.veren[6 * e + k] = Rek_EndSpring(m, 0, &staaf, e, k);
        alignas(8) STR_REK_KNOOPRESULTAAT verpl[2] = {m->knoopRes[0][staaf.beginKnoop - 1], m->knoopRes[0][staaf.eindKnoop - 1]};
        // For a member with eccentricities the end displacements are derived from the solution
        // vector instead of the node results, and the nodes are moved by the offsets to match.
        // Three values per end are returned; the first goes to component 3 when the switch is set
        // and to component 0 otherwise.
        if (w->heeftExc && u && hernummering) {
            double d[6];
            Rek_MemberEndDisplacements(w, u, hernummering, schakelaar, d);
            for (int e = 0; e < 2; ++e) {
                verpl[e].u[schakelaar ? 3 : 0] = d[3 * e];
                verpl[e].u[2] = d[3 * e + 1];
                verpl[e].u[4] = d[3 * e + 2];
            }
            knopen[0].x += w->exc[0];
            knopen[0].z += w->exc[1];
            knopen[1].x += w->exc[2];
            knopen[1].z += w->exc[3];
        }
        alignas(8) STR_REK_STAAFRESULTAAT krachten = m->staafRes[i];
        const bool uit = Uitgeschakeld(staaf);
        // A switched-off tension member takes no part: its displacements and end forces are zero,
        // it gets no loads, and error 10 of its course is accepted further on.
        if (uit) {
            for (STR_REK_KNOOPRESULTAAT& v : verpl)
                for (double& x : v.u) x = 0.0;
            for (double& x : krachten.begin) x = 0.0;
            for (double& x : krachten.eind) x = 0.0;
        }
        // Without a part index each member has its single part at its own index.
        const int d0 = m->deelIndex ? m->deelIndex[i] : i;
        const int nDelen = std::max(1, staaf.nDelen);
        delen.assign(m->staafDelen + d0, m->staafDelen + d0 + nDelen);
        // 5. Contact zones of a member on an elastic foundation.
        if (w->nContactzones > 1 && w->contactzones) {
            delen.reserve(delen.size() + 2 * static_cast<size_t>(w->nContactzones) + 2);
            for (int z = 0; z + 1 < w->nContactzones; ++z) {
                const double za = w->contactzones[z].positie, ze = w->contactzones[z + 1].positie;
                for (double x : {za, ze}) {
                    // n is the number of parts in use. The resize adds the spare record that a
                    // split needs, and the second resize drops it again when x fell on an existing
                    // boundary or outside the parts.
                    int n = static_cast<int>(delen.size());
                    delen.resize(delen.size() + 1);
                    Rek_SplitPartsAt(delen.data(), &n, x);
                    delen.resize(static_cast<size_t>(n));
                }
                double pa = 0.0;
                for (STR_REK_STAAFDEEL& d : delen) {
                    // The middle of a part decides which zone it belongs to, since a boundary may
                    // differ from the zone edge by up to the 0.1 tolerance of the split. With
                    // parts of 2, 1, 2 and a zone from 2 to 3 the middles are 1, 2.5 and 4, so
                    // only the second part is changed.
                    const double mid = pa + d.lengte / 2;
                    if (mid > za && mid < ze) d.bedding = w->contactzones[z].opgelicht ? 0.1 : w->bedding;
                    pa += d.lengte;
                }
            }
        }

        // 6. The loads of the sub-model, all with the case number.
        lijst.clear();
        nLasten = nTemp = 0;
        const double Lstaaf = staaf.lengte;
        if (!uit) {
            // For members with one of these flags the loads come from the division points of the
            // work record, and neither self-weight nor member loads are collected from the model;
            // adding those as well would be a second source for the same member.
            if (w->vlaggen & (REK_WERK_BEDDING | REK_WERK_MEERDELIG)) {
                for (int p = 0; p < w->nDeelpunten && w->deelpunten; ++p) {
                    const STR_REK_DEELPUNT& dp = w->deelpunten[p];
                    auto voeg = [&](int soort, double a, double b, double v1, double v2) {
                        STR_REK_STAAFBELASTING l{};
                        l.geval = geval;
                        l.staaf = i + 1;
                        l.soort = soort;
                        l.pos1 = a;
                        l.pos2 = b;
                        l.waarde1 = v1;
                        l.waarde2 = v2;
                        l.factor = 1.0;
                        lijst.push_back(l);
                    };
                    if (p + 1 < w->nDeelpunten) {
                        // A distributed load runs from this point to the next: its end value is
                        // the start value plus slope times length. Points at 1 and 3 on a member
                        // of 6 with v[3] = 4 and v[6] = 0.5 give values 4 and 5, with 3 left
                        // behind the load. It is skipped only when both end values are negligible.
                        const double x1 = dp.v[0], x2 = w->deelpunten[p + 1].v[0], l = x2 - x1;
                        const double rest = std::max(0.0, Lstaaf - x2);
                        if (std::fabs(dp.v[3]) > 0.001 || std::fabs(dp.v[3] + dp.v[6] * l) > 0.001)
                            voeg(10, x1, rest, dp.v[3], dp.v[3] + dp.v[6] * l);
                        if (std::fabs(dp.v[1]) > 0.001 || std::fabs(dp.v[1] + dp.v[4] * l) > 0.001)
                            voeg(4, x1, rest, dp.v[1], dp.v[1] + dp.v[4] * l);
                    }
                    // Concentrated values belong to the point itself, so they are also taken at
                    // the last point, which has no interval behind it.
                    if (std::fabs(dp.v[9]) > 0.001) voeg(11, dp.v[0], 0.0, dp.v[9], dp.v[9]);
                    if (std::fabs(dp.v[7]) > 0.001) voeg(5, dp.v[0], 0.0, dp.v[7], dp.v[7]);
                    if (std::fabs(dp.v[11]) > 0.001) voeg(9, dp.v[0], 0.0, dp.v[11], dp.v[11]);
                }
                if (std::fabs(w->temperatuur[0]) > 1e-5 || std::fabs(w->temperatuur[1]) > 1e-5) {
                    if (!Groei(&temp, &nTemp, &capTemp, "RekTempLasten")) {
                        opruimen();
                        return REK_GEHEUGEN;
                    }
                    STR_REK_TEMPERATUURBELASTING& t = temp[nTemp++];
                    t = STR_REK_TEMPERATUURBELASTING{};
                    t.geval = geval;
                    t.staaf = i + 1;
                    t.soort = 3;
                    t.waarde1 = w->temperatuur[0];
                    t.waarde2 = w->temperatuur[1];
                }
            } else {
                if (!combinatie) {
                    for (const Eigen& e : eigen) EigenGewicht(m, schakelaar, geval, i + 1, delen, Lstaaf, e.ex, e.ez, lijst);
                } else {
                    for (int fi = eersteFactor; fi < eersteFactor + nFactoren; ++fi) {
                        const int lg = m->factoren[fi].geval - 1;
                        const STR_REK_BELASTINGGEVAL& g = m->gevallen[lg];
                        const double c = CombinatieFactor(m, ci, fi, -1, nullptr);
                        // a case's self-weight counts in the course from the factor the load vector takes it
                        // (above 1e-6), not from 0.01: a factor of 0.01 times 100 gave the end forces without the course
                        if (!(std::fabs(c) >= 1e-10) || !(std::fabs(g.egX) > 1e-6 || std::fabs(g.egZ) > 1e-6)) continue;
                        // The first direction takes the plain combination factor, the second the
                        // one for this member with the reduction callback. Whether the case takes
                        // part at all is decided by the plain factor above.
                        const double cz = CombinatieFactor(m, ci, fi, i, reductie);
                        EigenGewicht(m, schakelaar, geval, i + 1, delen, Lstaaf, c * g.egX * gevalFactor(lg),
                                     cz * g.egZ * gevalFactor(lg), lijst);
                    }
                }
                if (!combinatie) {
                    if (!Verzamel(m, -1, -1, gi, i, &lasten, &nLasten, &capLasten, &temp, &nTemp, &capTemp, staafWaarde,
                                  tempWaarde, reductie, &PerStaaf(perStaaf, m, gi, nStaven))) {
                        opruimen();
                        return REK_GEHEUGEN;
                    }
                } else {
                    // Each factor record adds its loads to those of the previous ones; the course
                    // then sees one list for the whole combination.
                    for (int fi = eersteFactor; fi < eersteFactor + nFactoren; ++fi)
                        if (!Verzamel(m, ci, fi, m->factoren[fi].geval - 1, i, &lasten, &nLasten, &capLasten, &temp,
                                      &nTemp, &capTemp, staafWaarde, tempWaarde, reductie,
                                      &PerStaaf(perStaaf, m, m->factoren[fi].geval - 1, nStaven))) {
                            opruimen();
                            return REK_GEHEUGEN;
                        }
                }
            }
        }
        for (int l = 0; l < nLasten; ++l) {
            STR_REK_STAAFBELASTING b = lasten[l];
            b.geval = geval;
            lijst.push_back(b);
        }
        for (int t = 0; t < nTemp; ++t) temp[t].geval = geval;

        // 7. The two courses, bending first.
        const double dx = knopen[1].x - knopen[0].x, dy = knopen[1].y - knopen[0].y, dz = knopen[1].z - knopen[0].z;
        // The part and load lists must be complete here: adding to a vector afterwards could move
        // the storage behind the pointers handed over.
        RekVerloopStaaf invoer =
            Rek_StaafVerloopInvoer(m, knopen, s, delen.data(), static_cast<int>(delen.size()), lijst.data(),
                                   static_cast<int>(lijst.size()), verpl, &krachten, !schakelaar);
        invoer.temperaturen = temp;
        invoer.nTemperaturen = nTemp;
        invoer.excentriciteit = nullptr;
        for (int t = 0; t < 2; ++t) {
            const int type = t == 0 ? buigType : axiaalType;
            int fout = 0;
            // vuil passes from call to call the number of leading records a previous course may
            // have left filled, so the buffer must not be written further on without regard to it.
            Rek_MemberCourseReused(geval, i + 1, type, invoer, buffer.data(), kRekMaxVerloop, &vuil, &fout);
            if (fout == 10 && uit) fout = 0;  // a switched-off member has an empty course
            if (fout) {
                resultaat = REK_VERLOOPFOUT + fout;
                break;
            }
            if (t == 0 && !schakelaar) {
                // The small addition prevents a division by zero for a member without length.
                const double L = s.lengte + 1e-15;
                const double ax = dx / L, ay = dy / L, az = dz / L;
                // The end displacements along the member axis: the node displacement projected on
                // the direction of the member. With dx = 3, dz = 4, length 5 and displacement (1,
                // 0, 2) this is 0.6 + 1.6 = 2.2. Both values go into the bending records whose
                // interval has a positive length.
                const double u1 = verpl[0].u[0] * ax + verpl[0].u[1] * ay + verpl[0].u[2] * az;
                const double u2 = verpl[1].u[0] * ax + verpl[1].u[1] * ay + verpl[1].u[2] * az;
                for (int k = 0; k < kRekMaxVerloop && buffer[static_cast<size_t>(k)].d[1] > 0; ++k) {
                    buffer[static_cast<size_t>(k)].d[13] = u1;
                    buffer[static_cast<size_t>(k)].d[14] = u2;
                }
            }
            if (buffer[0].staaf == 0 && Lstaaf > 0.001) {
                // an empty course: its intervals up to the member length are named all the same
                int k = 0;
                // Without a member number Rek_CourseCount would return 0 and only the closing
                // record would be stored. The intervals that have a length and start before the
                // member end are therefore kept.
                for (; k < kRekMaxVerloop && buffer[static_cast<size_t>(k)].d[1] > 0 &&
                       buffer[static_cast<size_t>(k)].d[0] < Lstaaf;
                     ++k) {
                    STR_REK_VERLOOP& r = buffer[static_cast<size_t>(k)];
                    r.geval[0] = r.geval[1] = r.geval[2] = 1;
                    r.vergelijking = type;
                    r.staaf = i + 1;
                    r.interval = k + 1;
                }
            }
            // 8. Storing.
            const int n = Rek_CourseCount(buffer.data());
            // Intervals are numbered from 1 in the order along the course.
            for (int k = 0; k < n; ++k) buffer[static_cast<size_t>(k)].interval = k + 1;
            // Ends the course for readers that stop at member number 0; the copy below takes this
            // record along.
            buffer[static_cast<size_t>(n)] = STR_REK_VERLOOP{};
            STR_REK_VERLOOP* kopie = vorige.Array(t, i, static_cast<size_t>(n) + 1);
            if (!kopie) {
                opruimen();
                return REK_GEHEUGEN;
            }
            std::memcpy(static_cast<void*>(kopie), buffer.data(), sizeof(STR_REK_VERLOOP) * (static_cast<size_t>(n) + 1));
            (*tabellen[t])[i] = kopie;
        }
    }
    opruimen();
    // 0, or REK_VERLOOPFOUT plus the error of the course that stopped the loop.
    return resultaat;
}
