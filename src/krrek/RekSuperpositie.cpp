// Superposition of member courses.
#include "RekSuperpositie.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "QnWinServices.h"
#include "RekOpslag.h"
#include "RekWaarden.h"
#include "plat_krlib.h"

namespace {

// A model that is null or has no counts gives 0, so the loops over members below simply do
// nothing.
int AantalStaven(const STR_REK_MODEL* m) { return m && m->aantallen ? m->aantallen->nElementen : 0; }

// The count stops at the first record with member number 0, so an array needs such a closing
// record unless it is filled up to kRekMaxVerloop. Null counts as empty.
int Aantal(const STR_REK_VERLOOP* r) {
    int n = 0;
    while (r && n < kRekMaxVerloop && r[n].staaf != 0) ++n;
    return n;
}

// The first record decides for the whole array, so tabulated and untabulated records must not be
// mixed in one array.
bool Getabuleerd(const STR_REK_VERLOOP* r) { return r && r[0].staaf != 0 && Rek_IsTabulated(r[0]); }

// Each quantity has two coefficients from d[4] on: two quantities use d[4] to d[7], four use d[4]
// to d[11].
int Grootheden(int type) { return (type == 1 || type == 4) ? 2 : 4; }

// d[0] is measured from the offset d[2], and d[1] is the length. With d[0] = 1, d[1] = 3 and d[2]
// = 1 the interval runs from 2 to 5 in run coordinates.
double Start(const STR_REK_VERLOOP& r) { return r.d[0] + r.d[2]; }
double Einde(const STR_REK_VERLOOP& r) { return r.d[0] + r.d[2] + r.d[1]; }

// One zeroed record more than asked for; its member number 0 is the closing record on which Aantal
// stops.
STR_REK_VERLOOP* NieuwArray(int n) {
    return static_cast<STR_REK_VERLOOP*>(
        KRLIB_calloc("STR_REK_VERLOOP", static_cast<size_t>(n) + 1, sizeof(STR_REK_VERLOOP), __FILE__, __LINE__));
}

void VrijArray(STR_REK_VERLOOP*& r) { KRLIB_Free("STR_REK_VERLOOP", &r, sizeof(STR_REK_VERLOOP), __FILE__, __LINE__); }

// At least one entry is requested, so that a null result for a model without members still means
// that memory ran out.
RekVerloopTabel NieuweTabel(int nStaven) {
    return static_cast<RekVerloopTabel>(KRLIB_calloc("RekVerloopTabel", static_cast<size_t>(std::max(1, nStaven)),
                                                     sizeof(STR_REK_VERLOOP*), __FILE__, __LINE__));
}

// The tabulated form of one member array (a copy when it is tabulated already); null on memory.
STR_REK_VERLOOP* Tabuleer(const STR_REK_VERLOOP* r, double h0) {
    const int n = Aantal(r);
    // Null here means an empty course, not a lack of memory; the caller tells the two apart by
    // counting the source records.
    if (n == 0) return nullptr;
    if (Getabuleerd(r)) {
        STR_REK_VERLOOP* k = NieuwArray(n);
        if (k) std::memcpy(static_cast<void*>(k), r, sizeof(STR_REK_VERLOOP) * static_cast<size_t>(n));
        return k;
    }
    std::vector<STR_REK_VERLOOP> buf(kRekMaxVerloop + 1);
    int fout = 0;
    const int m = Rek_TabulateCourse(r, n, buf.data(), kRekMaxVerloop, h0, &fout);
    STR_REK_VERLOOP* k = NieuwArray(m);
    if (k && m > 0) std::memcpy(static_cast<void*>(k), buf.data(), sizeof(STR_REK_VERLOOP) * static_cast<size_t>(m));
    return k;
}

// The source record that holds x (margin 0.001), or null.
const STR_REK_VERLOOP* BronBij(const STR_REK_VERLOOP* b, int n, double x) {
    // Where two records both hold x within the margin, the earlier one in the array is returned.
    for (int i = 0; i < n; ++i)
        if (x >= Start(b[i]) - 0.001 && x <= Einde(b[i]) + 0.001) return &b[i];
    return nullptr;
}

// Stores the line through (xa, va) and (xe, ve) as quantity q, counted from 1. With d[2] = 1, the
// points (2, 10) and (4, 16) give slope 3 and intercept 10 - 3 * (2 - 1) = 7; at x = 4 that is 7 +
// 3 * 3 = 16 again.
void ZetLijn(STR_REK_VERLOOP& r, int q, double xa, double va, double xe, double ve) {
    const int k = 4 + 2 * (q - 1);
    // An interval without length would divide by zero; it becomes the constant va.
    double helling = xe != xa ? (ve - va) / (xe - xa) : 0.0;
    // value(x) = intercept + slope (x - d[2]) with x in run coordinates
    double as = va - helling * (xa - r.d[2]);
    if (std::fabs(helling) < 1e-10) helling = 0.0;
    if (std::fabs(as) < 1e-10) as = 0.0;
    r.d[k] = as;
    r.d[k + 1] = helling;
}

}  // namespace

// Adds in place and never changes the number of target records. A target interval should lie
// within one source record, because otherwise the straight line between its end values misses a
// bend or jump of the source inside it.
int Rek_AddCourseTimesFactor(STR_REK_VERLOOP* doel, RekVerloopTabel bron, int staaf, double factor) {
    if (!doel || !bron || !bron[staaf]) return 0;
    const STR_REK_VERLOOP* b = bron[staaf];
    const int nb = Aantal(b), nd = Aantal(doel);
    for (int i = 0; i < nd; ++i) {
        STR_REK_VERLOOP& r = doel[i];
        const int type = r.vergelijking;
        const double xa = Start(r), xe = Einde(r);
        const STR_REK_VERLOOP* sa = BronBij(b, nb, xa + 0.001);
        const STR_REK_VERLOOP* se = BronBij(b, nb, xe - 0.001);
        // A target interval with an end outside the source keeps its values.
        if (!sa || !se) continue;
        // With equal bounds and an equal offset d[2] both lines use the same local coordinate, so
        // their coefficients can be added directly.
        if (sa == se && std::fabs(Start(*sa) - xa) <= 0.001 && std::fabs(Einde(*sa) - xe) <= 0.001 &&
            sa->d[2] == r.d[2]) {
            for (int q = 1; q <= Grootheden(type); ++q) {
                const int k = 4 + 2 * (q - 1);
                r.d[k] += factor * sa->d[k];
                r.d[k + 1] += factor * sa->d[k + 1];
            }
        } else {
            for (int q = 1; q <= Grootheden(type); ++q) {
                // Both end values are worked out before ZetLijn overwrites the coefficients they
                // are read from.
                const double va = Rek_TableValue(r, q, xa) + factor * Rek_TableValue(*sa, q, xa);
                const double ve = Rek_TableValue(r, q, xe) + factor * Rek_TableValue(*se, q, xe);
                ZetLijn(r, q, xa, va, xe, ve);
            }
        }
        r.d[13] += factor * sa->d[13];
        r.d[14] += factor * se->d[14];
    }
    return 1;
}

// A target may be the same table as its source, as in Rek_CombineCourses. After a failure, tables
// handled earlier in the loop have already been replaced.
int Rek_TabulateCourses(STR_REK_MODEL* model, STR_REK_MODEL* /*tweede*/, RekVerloopTabel* doel,
                        RekVerloopTabel const* bron, int aantal, int opties, double h0) {
    if (!(opties & 1)) return Rek_CopyCourseTables(model, doel, bron, aantal);
    const int nStaven = AantalStaven(model);
    const double h = std::min(h0, 1.0);
    for (int t = 0; t < aantal; ++t) {
        if (!bron[t]) {
            if (doel[t] && doel[t] != bron[t]) Rek_FreeCourseTables(&doel[t], 1, nStaven);
            continue;
        }
        RekVerloopTabel nieuw = NieuweTabel(nStaven);
        if (!nieuw) {
            OutOfMemoryAbort();
            return 0;
        }
        for (int s = 0; s < nStaven; ++s) {
            if (!bron[t][s]) continue;
            nieuw[s] = Tabuleer(bron[t][s], h);
            // A null result is an error only when the member has records; an empty course just
            // leaves its entry null.
            if (!nieuw[s] && Aantal(bron[t][s]) > 0) {
                Rek_FreeCourseTables(&nieuw, 1, nStaven);
                OutOfMemoryAbort();
                return 0;
            }
        }
        // The old table is freed only after the last read of the source, since the two can be the
        // same table.
        Rek_FreeCourseTables(&doel[t], 1, nStaven);
        doel[t] = nieuw;
    }
    return 1;
}

namespace {

// The first member with records decides for the whole table; a table without records counts as
// tabulated and needs no conversion.
bool TabelGetabuleerd(RekVerloopTabel t, int nStaven) {
    for (int s = 0; s < nStaven; ++s)
        if (t[s] && Aantal(t[s]) > 0) return Getabuleerd(t[s]);
    return true;
}

// Splits the target's interval at x when x lies at least 0.1 after its start and more than 0.01
// before its end. False when memory runs out.
bool Splits(STR_REK_VERLOOP*& r, double x) {
    const int n = Aantal(r);
    for (int i = 0; i < n; ++i) {
        const double a = Start(r[i]), e = Einde(r[i]);
        if (!(x >= a + 0.1 && x < e - 0.01)) continue;
        // A full array stays unsplit and still gives true, so false keeps its one meaning.
        if (n >= kRekMaxVerloop) return true;
        STR_REK_VERLOOP* nieuw = NieuwArray(n + 1);
        if (!nieuw) return false;
        // Records up to and including i keep their place and the later ones move up by one, which
        // leaves i + 1 free. With n = 5 and i = 2, three records stay and two go to places 4 and
        // 5.
        std::memcpy(static_cast<void*>(nieuw), r, sizeof(STR_REK_VERLOOP) * static_cast<size_t>(i + 1));
        std::memcpy(static_cast<void*>(nieuw + i + 2), r + i + 1, sizeof(STR_REK_VERLOOP) * static_cast<size_t>(n - i - 1));
        // Both halves keep the same coefficients, because the line is measured from d[2] and not
        // from the interval start. Splitting 2 to 5 (d[2] = 1) at x = 3 gives a first length of 1,
        // and a second half with d[0] = 2 and length 2.
        nieuw[i + 1] = r[i];
        nieuw[i].d[1] = x - a;
        nieuw[i + 1].d[0] = x - r[i].d[2];
        nieuw[i + 1].d[1] = e - x;
        VrijArray(r);
        r = nieuw;
        STR_REK_VERLOOP* lijst[1] = {r};
        Rek_CheckCourses(lijst, 1);
        return true;
    }
    return true;
}

}  // namespace

// Adds factor times the source to the target for blocks eerste up to laatste. The source tables
// stay as they are, while target tables are changed in place and may be partly done when 0 is
// returned.
int Rek_CombineCourses(STR_REK_MODEL* model, RekVerloopTabel* doel, RekVerloopTabel const* bron, int eerste, int aantal,
                       double factor) {
    const int nStaven = AantalStaven(model);
    const int laatste = eerste + aantal;
    // Tabulated copies of source tables, indexed by block number, so laatste may not exceed
    // kRekBlokken. They belong to this function, and each return from here on has to free them
    // through opruimen.
    std::vector<RekVerloopTabel> kopie(static_cast<size_t>(kRekBlokken), nullptr);
    auto opruimen = [&]() {
        for (RekVerloopTabel& t : kopie)
            if (t) Rek_FreeCourseTables(&t, 1, nStaven);
    };
    // 1. Both sides tabulated.
    for (int b = eerste; b < laatste; ++b) {
        if (doel[b] && !TabelGetabuleerd(doel[b], nStaven))
            if (!Rek_TabulateCourses(model, nullptr, &doel[b], &doel[b], 1, 1, 0.5)) return opruimen(), 0;
        if (bron[b] && !TabelGetabuleerd(bron[b], nStaven)) {
            RekVerloopTabel t = nullptr;
            if (!Rek_TabulateCourses(model, nullptr, &t, &bron[b], 1, 1, 0.5)) return opruimen(), 0;
            kopie[static_cast<size_t>(b)] = t;
        }
    }
    // 2. A target with fewer bending blocks than the source gets the missing ones from the block
    //    before them.
    if (aantal > 1) {
        int nd = 0, nb = 0;
        for (int b = 0; b < 8 && b < kRekBlokken; ++b) {
            nd += doel[b] ? 1 : 0;
            nb += bron[b] ? 1 : 0;
        }
        // Blocks are filled in ascending order, so a filled block can serve the next: with only
        // block 0 in the target and 0 to 2 in the source, block 1 is copied from 0 and block 2
        // from 1. A target without any bending block is left to step 3.
        if (nd > 0 && nd < nb)
            for (int b = std::max(1, eerste); b < laatste; ++b)
                if (!doel[b] && bron[b] && doel[b - 1])
                    if (!Rek_CopyCourseTables(model, &doel[b], &doel[b - 1], 1)) return opruimen(), 0;
    }
    // 3. Per block and member: split the target at the source's interval starts, then add.
    for (int b = eerste; b < laatste; ++b) {
        // A block missing in the source falls back on a base block: the first block of the range
        // for numbers below 8, block 8 for the others.
        const int basis = b < 8 ? eerste : 8;
        RekVerloopTabel s = kopie[static_cast<size_t>(b)] ? kopie[static_cast<size_t>(b)] : bron[b];
        if (!s) s = kopie[static_cast<size_t>(basis)] ? kopie[static_cast<size_t>(basis)] : bron[basis];
        if (!s) continue;
        if (!doel[b]) {
            doel[b] = NieuweTabel(nStaven);
            if (!doel[b]) return opruimen(), OutOfMemoryAbort(), 0;
        }
        for (int m = 0; m < nStaven; ++m) {
            if (!s[m]) continue;
            if (!doel[b][m]) {
                // a target without this member starts from the source times the factor
                const int n = Aantal(s[m]);
                doel[b][m] = NieuwArray(n);
                if (!doel[b][m]) return opruimen(), OutOfMemoryAbort(), 0;
                std::memcpy(static_cast<void*>(doel[b][m]), s[m], sizeof(STR_REK_VERLOOP) * static_cast<size_t>(n));
                for (int i = 0; i < n; ++i) {
                    // Only the coefficients and the values in d[13] and d[14] are scaled; the
                    // position fields d[0] to d[2] must keep their values.
                    for (int k = 4; k < 12; ++k) doel[b][m][i].d[k] *= factor;
                    doel[b][m][i].d[13] *= factor;
                    doel[b][m][i].d[14] *= factor;
                }
                // The source is already in this new array, so going on to the addition would count
                // it twice.
                continue;
            }
            const int n = Aantal(s[m]);
            // This must be finished before the addition, which works per target interval. Splits
            // may replace the array, so a pointer to it kept from before the loop would be stale.
            for (int i = 0; i < n; ++i)
                if (!Splits(doel[b][m], Start(s[m][i]))) return opruimen(), OutOfMemoryAbort(), 0;
            Rek_AddCourseTimesFactor(doel[b][m], s, m, factor);
        }
    }
    opruimen();
    return 1;
}
