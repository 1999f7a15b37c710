// Result queries of a solved model.
#include "RekResultaatVragen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "QnWinServices.h"
#include "RekGeheugen.h"
#include "plat_krlib.h"

namespace {

using rek::Nieuw;
using rek::Vrij;

// The run eerste .. laatste (numbers from 1) of case geval with component group groep.
int SelecteerRun(STR_REK_MODEL* m, int geval, int eerste, int laatste, int groep, STR_REK_SELECTIE** s) {
    // Cases count from 1 with the load cases first. With 3 load cases, case 5 becomes source 1
    // with index 1, which Rek_SelectMembers turns back into case 5 to compare with the results
    // held by the model.
    const int nL = m->aantallen->nBelastingGevallen;
    const int bron = geval <= nL ? 0 : 1;
    const int index = geval <= nL ? geval - 1 : geval - nL - 1;
    int tweeSets = 0;
    return Rek_SelectMembers(m, eerste - 1, laatste - 1, 3, bron, index, groep, &tweeSets, s);
}

// The extreme along the run: x -1 .. -4 (see the header).
double ExtreemLangs(STR_REK_MODEL* m, int geval, int eerste, int laatste, int vraag, int c, int t) {
    STR_REK_SELECTIE* s = nullptr;
    // Component c is also the component group, so the selection holds the courses of this
    // component and Rek_GetCriticalPositions walks the same ones.
    if (SelecteerRun(m, geval, eerste, laatste, c, &s) != 0) {
        // A failed selection can already have been allocated, so it is freed on this path too.
        Rek_FreeSelection(s);
        return kRekGeenWaarde;
    }
    double* kritiek = nullptr;
    int nKritiek = 0;
    // The extreme type doubles as the set number: type 1 walks the maximum courses when there are
    // two sets, and the other types walk the first set.
    if (Rek_GetCriticalPositions(m, s, t, 3, 0.0, &kritiek, &nKritiek) != 0) {
        Rek_FreeSelection(s);
        return kRekGeenWaarde;
    }
    // the start and the tenth points of the first member, with the critical positions
    const int n = 12 + nKritiek;
    double* posities = Nieuw<double>("RekPosities", static_cast<size_t>(n));
    if (!posities) {
        OutOfMemoryAbort();
        Rek_FreePositions(&kritiek);
        Rek_FreeSelection(s);
        return kRekGeenWaarde;
    }
    const double L = m->staven[eerste - 1].lengte;
    posities[0] = 0.0;
    // Eleven points, 0 to 10 tenths, follow the start in slot 0, which makes the 12 fixed slots.
    // With a length of 5 they lie 0.5 apart.
    for (int k = 0; k <= 10; ++k) posities[1 + k] = k / 10.0 * L;
    for (int k = 0; k < nKritiek; ++k) posities[12 + k] = kritiek[k];
    Rek_FreePositions(&kritiek);
    // The critical positions were appended after the fixed points. Sorting puts the scan in run
    // order, so the position reported for an extreme is the first one that reaches it.
    std::sort(posities, posities + n);
    const bool zonderEerste = vraag == 3 || vraag == 4;
    const bool positie = vraag == 2 || vraag == 4;
    double r = 0.0, uitkomst = 0.0;
    for (int k = zonderEerste ? 1 : 0; k < n; ++k) {
        double f[12];
        Rek_ForcesAt(m, s, posities[k], f);
        // f holds the minima in 0..5 and the maxima in 6..11. The extreme is taken first between
        // these two at one position and then against the result so far.
        const double v = Rek_PickExtreme(t, f[c], f[6 + c]);
        const double nieuw = Rek_PickExtreme(t, r, v);
        // The position moves only when the extreme changes. For type 1 and the values 3, 7, 7 at
        // 0, 1, 2 the answer is position 1, not 2.
        if (positie && nieuw != r) uitkomst = posities[k];
        r = nieuw;
    }
    if (!positie) uitkomst = r;
    Vrij(posities, "RekPosities");
    Rek_FreeSelection(s);
    return uitkomst;
}

}  // namespace

double Rek_PickExtreme(int type, double a, double b) {
    switch (type) {
        case 0: return std::min(a, b);
        case 1: return std::max(a, b);
        // The strict comparison keeps a on a tie: -5 and 5 give -5. The sign of the chosen value
        // is kept.
        case 2: return std::fabs(b) > std::fabs(a) ? b : a;
        default: return kRekGeenWaarde;
    }
}

double Rek_ResultAt(STR_REK_MODEL* m, int geval, int eerste, int laatste, double x, int c, int t) {
    // c indexes both halves of a twelve-value array, so it has to be 0 to 5. The member numbers
    // are checked before they are lowered by one and used as indexes.
    if (!m || !m->aantallen || c < 0 || c > 5) return kRekGeenWaarde;
    const int nStaven = m->aantallen->nElementen;
    if (eerste < 1 || eerste > nStaven || laatste < 1 || laatste > nStaven) return kRekGeenWaarde;
    // A start position that rounding made slightly negative still counts as a position and not as
    // a query code.
    if (x >= -1e-10) {
        STR_REK_SELECTIE* s = nullptr;
        if (SelecteerRun(m, geval, eerste, laatste, 1, &s) != 0) {
            Rek_FreeSelection(s);
            return kRekGeenWaarde;
        }
        double f[12];
        Rek_ForcesAt(m, s, x, f);
        Rek_FreeSelection(s);
        return Rek_PickExtreme(t, f[c], f[6 + c]);
    }
    const long vraag = std::lround(-x);
    // Only values practically equal to -1, -2, -3 or -4 are codes. For instance, -2.4 rounds to
    // code 2 but lies 0.4 away from it and gives no value, and -0.3 rounds to 0 and is refused.
    if (vraag < 1 || vraag > 4 || std::fabs(x + static_cast<double>(vraag)) > 1e-6) return kRekGeenWaarde;
    return ExtreemLangs(m, geval, eerste, laatste, static_cast<int>(vraag), c, t);
}

// ---- record lists ------------------------------------------------------------------------

namespace {

// A view of a record table without its type: records are reached by byte steps, so one filter loop
// serves all the table kinds.
struct Tabel {
    char* basis = nullptr;
    int stap = 0;
    int aantal = 0;
    int nVelden = 0;  // leading 32-bit integer fields
};

template <class T>
Tabel Maak(T* basis, int aantal, int nVelden) {
    // A missing table gets count 0, so the loops over it never touch the null base.
    return Tabel{reinterpret_cast<char*>(basis), static_cast<int>(sizeof(T)), basis ? aantal : 0, nVelden};
}

// The last argument of each Maak call is the number of 32-bit integers at the front of that record
// type and must follow the record layout. With 0, as for kinds 9, 12 and 13, a non-zero filter
// value matches no record. An unknown kind leaves *t as it was.
bool TabelVan(STR_REK_MODEL* m, int soort, Tabel* t) {
    const STR_REK_AANTALLEN& a = *m->aantallen;
    switch (soort) {
        case 6: *t = Maak(m->knopen, a.nKnopen, 1); return true;
        case 7: *t = Maak(m->opleggingen, a.nOpleggingen, 3); return true;
        case 8: *t = Maak(m->diagrammen, a.nDiagramRijen, 2); return true;
        case 9: *t = Maak(m->staafNamen, a.nStaven, 0); return true;
        case 10: *t = Maak(m->staven, a.nElementen, 7); return true;
        case 11: *t = Maak(m->staafDelen, a.nStaafDelen, 2); return true;
        case 12: *t = Maak(m->profielen, a.nProfielen, 0); return true;
        case 13: *t = Maak(m->materialen, a.nMaterialen, 0); return true;
        case 16: *t = Maak(m->excentriciteiten, a.nExcentriciteiten, 1); return true;
        case 22: *t = Maak(m->gevallen, a.nBelastingGevallen, 4); return true;
        case 28: *t = Maak(m->combinaties, a.nCombinaties, 6); return true;
        case 29: *t = Maak(m->factoren, a.nCombinatieFactoren, 3); return true;
        case 30: *t = Maak(m->schuineOpleggingen, a.nSchuineOpleggingen, 2); return true;
        case 31: *t = Maak(m->kop, 1, 3); return true;
        case 32: *t = Maak(m->knoopRes[0], a.nKnopen, 4); return true;
        case 33: *t = Maak(m->knoopRes[1], a.nKnopen, 4); return true;
        case 35: *t = Maak(m->staafRes, a.nElementen, 4); return true;
        default: return false;
    }
}

// Leading field v (from 1) of a record; false when the record has no such field.
bool Veld(const char* record, int v, int nVelden, int32_t* waarde) {
    if (v < 1 || v > nVelden) return false;
    // Field 3 is read at byte 8. Copying the bytes avoids reading the record through a pointer of
    // another type.
    std::memcpy(waarde, record + 4 * (v - 1), sizeof(int32_t));
    return true;
}

}  // namespace

int Rek_GetResultSet(STR_REK_MODEL* m, int soort, const int* velden, const int* waarden, int n,
                     STR_REK_RESULTAATLIJST** lijst) {
    // The caller's pointer must be null or an earlier list on entry, because it is freed before
    // anything else is checked.
    if (*lijst) Rek_FreeResultSet(*lijst);
    *lijst = nullptr;
    Tabel t;
    if (!m || !m->aantallen || !TabelVan(m, soort, &t)) return -1;
    STR_REK_RESULTAATLIJST* l = Nieuw<STR_REK_RESULTAATLIJST>("STR_REK_RESULTAATLIJST", 1);
    if (!l) return 0;
    *lijst = l;
    l->basis = t.basis;
    l->stap = t.stap;
    l->soort = soort;
    // Without a filter the list is a view of the whole table and no pointer array is made. In both
    // forms the items are the model's own records, so the list must not outlive the tables.
    if (n <= 0 || !velden || !waarden) {
        l->aantal = t.aantal;
        return 0;
    }
    int capaciteit = 0;
    for (int i = 0; i < t.aantal; ++i) {
        char* r = t.basis + static_cast<size_t>(i) * static_cast<size_t>(t.stap);
        bool past = true;
        for (int k = 0; k < n && past; ++k) {
            // A zero value means that this field is not tested, though it still takes part in the
            // sorting.
            if (waarden[k] == 0) continue;
            int32_t v = 0;
            // A field number outside the leading integers makes the record fail the filter.
            past = Veld(r, velden[k], t.nVelden, &v) && v == waarden[k];
        }
        if (!past) continue;
        // The pointer array grows by 40: the 41st match finds the count at capacity 40 and
        // enlarges it to 80. The count has not been set before this point, so it relies on Nieuw
        // handing out a cleared record.
        if (l->aantal >= capaciteit) {
            void* groter = KRLIB_realloc("RekLijst", l->records, static_cast<size_t>(capaciteit) + 40, sizeof(void*),
                                         __FILE__, __LINE__);
            if (!groter) {
                // The list still holds the old array when growing fails, so freeing the list
                // releases both.
                Rek_FreeResultSet(l);
                *lijst = nullptr;
                return -1;
            }
            l->records = static_cast<void**>(groter);
            capaciteit += 40;
        }
        l->records[l->aantal++] = r;
    }
    const int nVelden = t.nVelden;
    // Fields with a non-zero filter value are equal in all matches, so the untested fields decide
    // the order. With fields 1, 2 and values 5, 0 the records whose field 1 is 5 come out by
    // rising field 2. An invalid field number leaves both sides 0 and counts as a tie.
    std::sort(l->records, l->records + l->aantal, [&](void* pa, void* pb) {
        for (int k = 0; k < n; ++k) {
            int32_t a = 0, b = 0;
            Veld(static_cast<const char*>(pa), velden[k], nVelden, &a);
            Veld(static_cast<const char*>(pb), velden[k], nVelden, &b);
            if (a != b) return a < b;
        }
        return false;
    });
    return 0;
}

void* Rek_ResultSetItem(int index, const STR_REK_RESULTAATLIJST* l) {
    // The bound check also covers a filter without matches: its records pointer is null, and
    // without the check it would be read as an unfiltered table.
    if (!l || index < 0 || index >= l->aantal) return nullptr;
    if (l->records) return l->records[index];
    return l->basis + static_cast<size_t>(index) * static_cast<size_t>(l->stap);
}

int Rek_FreeResultSet(STR_REK_RESULTAATLIJST* l) {
    if (!l) return 0;
    // Only the pointer array and the list record are freed; the records listed belong to the
    // model.
    Vrij(l->records, "RekLijst");
    Vrij(l, "STR_REK_RESULTAATLIJST");
    return 0;
}

int Rek_CourseIndexAt(double x, const STR_REK_VERLOOP* r) {
    if (!r) return -1;
    // Finds the first record whose end is not before x, so a shared boundary belongs to the
    // earlier record: with ends at 2 and 5, x = 2 gives index 0. A record with staaf 0 closes the
    // array.
    int i = 0;
    while (i < kRekMaxVerloop && r[i].staaf != 0 && r[i].d[2] + r[i].d[0] + r[i].d[1] < x) ++i;
    if (i >= kRekMaxVerloop || r[i].staaf == 0) return -1;
    const double begin = r[i].d[2] + r[i].d[0];
    // When x lies in a gap before the record found, it counts only within 0.0001 of that record's
    // start.
    return begin - 0.0001 <= x && x <= begin + r[i].d[1] + 0.0001 ? i : -1;
}

int Rek_ResultKindIndex(int, int tabel) { return tabel == 3 ? -1 : 0; }

// ---- division points along a run -----------------------------------------------------------

namespace {

// Fields of a division point read by the segment queries.
constexpr int kVerdeeld = 3;     // transverse distributed load
constexpr int kHelling = 6;      // its slope
constexpr int kPunt = 9;         // transverse point load
constexpr int kMoment = 11;      // point moment
constexpr int kAxiaal = 7;       // axial point load

}  // namespace

int Rek_GetSegmentPositions(STR_REK_MODEL* m, const STR_REK_SELECTIE* s, double** posities, int* aantal) {
    *posities = nullptr;
    *aantal = 0;
    if (!m || !m->werk) return -4;
    if (!s) return 0;
    std::vector<double> p;
    double offset = 0.0;
    for (int i = 0; i < s->nStaven; ++i) {
        const STR_REK_STAAFWERK* w = m->werk[s->staven[i]];
        for (int j = 0; j < w->nDeelpunten; ++j) {
            // Division points are measured from the start of their own member, so the lengths of
            // the members before it are added. A merged position takes the larger value and later
            // points are compared with that: 2.0, 2.0006 and 2.0012 all become 2.0012.
            const double x = offset + w->deelpunten[j].v[0];
            if (!p.empty() && std::fabs(x - p.back()) <= 0.001)
                p.back() = std::max(p.back(), x);
            else
                p.push_back(x);
        }
        offset += m->staven[s->staven[i]].lengte;
    }
    // A run without division points is not an error: the result is 0 with a null array and count
    // 0.
    if (p.empty()) return 0;
    *posities = Nieuw<double>("RekPosities", p.size());
    if (!*posities) return -5;
    std::copy(p.begin(), p.end(), *posities);
    *aantal = static_cast<int>(p.size());
    return 0;
}

int Rek_SegmentValuesAt(STR_REK_MODEL* m, const STR_REK_SELECTIE* s, double x, double* waarde, double* puntWaarde,
                        double* eersteSom, double* tweedeSom, double* eindWaarde) {
    *waarde = *puntWaarde = *eersteSom = *tweedeSom = *eindWaarde = 0.0;
    if (!m || !m->werk) return -4;
    if (!s) return -1;
    // The values are added and not assigned, because at a node the last point of one member and
    // the first point of the next both contribute.
    auto puntEnBegin = [&](const STR_REK_DEELPUNT& d) {
        *puntWaarde += d.v[kPunt];
        *eersteSom += d.v[kMoment];
        *tweedeSom += d.v[kAxiaal];
        *eindWaarde += d.v[kVerdeeld];
    };
    double som = 0.0;
    for (int i = 0; i < s->nStaven; ++i) {
        const STR_REK_STAAFWERK* w = m->werk[s->staven[i]];
        const double L = m->staven[s->staven[i]].lengte;
        const int n = w->nDeelpunten;
        if (n < 1 || !w->deelpunten) return 0;
        for (int j = 0; j + 1 < n; ++j) {
            const STR_REK_DEELPUNT& d = w->deelpunten[j];
            const double c = som + d.v[0], e = som + w->deelpunten[j + 1].v[0];
            // The segments are visited in run order, so an x before this one lies in no later
            // segment either.
            if (x < c - 0.0005) return 0;
            if (x > e + 0.0005) continue;
            // At the start of a segment only the point loads and the load to the right are taken.
            // The load from the left was added on the previous pass, when x matched the end of the
            // segment before.
            if (x < c + 0.0005) {
                puntEnBegin(d);
                return 0;
            }
            // Strictly inside a segment the load is the same on both sides of x. A start load of 2
            // with slope 0.5 gives 3.5 at 3 from the segment start.
            if (x <= e - 0.0005) {
                const double v = d.v[kVerdeeld] + (x - c) * d.v[kHelling];
                *waarde += v;
                *eindWaarde += v;
                return 0;
            }
            *waarde += d.v[kVerdeeld] + std::min(x - c, L) * d.v[kHelling];
            // An inner division point is completed by the next segment's start. After the last
            // segment there is none in this member, so the end point is added here.
            if (j == n - 2) {
                puntEnBegin(w->deelpunten[j + 1]);
                if (i == s->nStaven - 1) return 0;
                break;  // on with the next member: a node adds both sides
            }
        }
        som += L;
    }
    return -1;
}
