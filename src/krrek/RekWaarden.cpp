// Member values at a position.
#include "RekWaarden.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "RekBeddingVerloop.h"
#include "RekPosities.h"
#include "RekResultaatBlokken.h"
#include "RekVerloop.h"

namespace {

// Components of the quantities of each type (quantity 1..4).
constexpr int kComponenten[4][4] = {
    {1, 10, 0, 0},
    {2, 6, 9, 11},
    {3, 5, 8, 12},
    {4, 7, 0, 0},
};

int AantalGrootheden(int type) { return (type == 1 || type == 4) ? 2 : 4; }

// The remembered call.
struct Onthouden {
    bool geldig = false;
    double x = 0;
    int mode = 0, type = 0, grootheid = 0, staaf = 0, c = 0, d = 0, e = 0;
    double doel = 0;
};
// One instance serves every caller of Rek_MemberValuesAt, so a search lives only as long as no
// other member, type or target is asked in between.
Onthouden gVorige;

// Copies the kRekBedding doubles from d[4] onward into b. The returned b[7] is d[11], the negative
// entry that marks an interval on a foundation.
double Bedding(const STR_REK_VERLOOP& r, double b[kRekBedding]) {
    std::memcpy(b, reinterpret_cast<const char*>(&r) + offsetof(STR_REK_VERLOOP, d) + 4 * sizeof(double),
                kRekBedding * sizeof(double));
    return b[7];
}

// Positions along a run of members: the member coordinate plus the run offset d[2]. Callers pass x
// in this same system.
double Start(const STR_REK_VERLOOP& r) { return r.d[0] + r.d[2]; }
double Einde(const STR_REK_VERLOOP& r) { return r.d[0] + r.d[2] + r.d[1]; }

// Values of the twelve components (only the requested ones) of one record at x.
void WaardenInRecord(const STR_REK_VERLOOP& r, int type, double x, const bool vraag[13], double uit[13]) {
    for (int q = 1; q <= AantalGrootheden(type); ++q) {
        const int c = kComponenten[type - 1][q - 1];
        if (!vraag[c]) continue;
        // This test has to come first: in a tabulated record d[4..11] hold lines, so d[11] is the
        // slope of quantity 4 and no longer a shear stiffness or foundation modulus.
        if (Rek_IsTabulated(r)) {
            uit[c] = Rek_TableValue(r, q, x);
        } else {
            double v = 0;
            Rek_IntervalValue(r, q, type, x, &v, 0.0);
            uit[c] = v;
        }
    }
}

}  // namespace

// Returns -1 for arguments out of range, but 0 for quantities 3 and 4 of types 1 and 4, which do
// not exist. Callers therefore test for a result above 0.
int Rek_ComponentOfQuantity(int type, int grootheid) {
    if (type < 1 || type > 4 || grootheid < 1 || grootheid > 4) return -1;
    return kComponenten[type - 1][grootheid - 1];
}

// Inverse of the table: component 5 gives type 3 and order 2. The unused zeros in the table cannot
// match, because components below 1 are refused first. On -1 the outputs are left as they were.
int Rek_QuantityOfComponent(int component, int* type, int* orde) {
    if (component < 1 || component > 12) return -1;
    for (int t = 1; t <= 4; ++t)
        for (int q = 1; q <= 4; ++q)
            if (kComponenten[t - 1][q - 1] == component) {
                *type = t;
                *orde = q;
                return 0;
            }
    return -1;
}

// Factor between the mathematical signs inside the course and the signs outside it. Shear force,
// moment and rotation of both bending types change sign; deflections, stretching and torsion do
// not. Being 1 or -1 it is its own inverse, so it serves for results going out and for target
// values coming in.
double KREXT_BEP_WISKUNDIG_TEKEN(int component) {
    switch (component) {
        case 2: case 3: case 5: case 6: case 8: case 9: return -1.0;
        default: return 1.0;
    }
}

// Gives the value minus doel, so that a search for a target value can look for a zero. With doel 0
// it is the plain value, in mathematical signs.
int Rek_IntervalValue(const STR_REK_VERLOOP& r, int orde, int type, double x, double* waarde, double doel) {
    double v = 0.0;
    if ((type == 2 || type == 3) && r.d[kRekAfschuiving] < 0) {
        double b[kRekBedding];
        Bedding(r, b);
        // The foundation solution runs from the start of the unsplit interval, hence d[3]. With
        // d[0] = 2, d[2] = 5, d[3] = 0.5 and x = 7.3 the local position is 0.8.
        const double xl = x - r.d[0] - r.d[2] + r.d[3];
        switch (orde) {
            case 0: v = -Rek_BeddingReaction(b, xl); break;
            case 1: v = Rek_BeddingShear(b, xl); break;
            case 2: v = Rek_BeddingMoment(b, xl); break;
            case 3: v = Rek_BeddingRotation(b, xl); break;
            case 4: v = Rek_BeddingDeflection(b, xl); break;
            default: break;
        }
    } else {
        // Unlike the foundation branch, the polynomial is written in the member coordinate, so
        // only the run offset is taken off and not the interval start.
        const double xm = x - r.d[2];
        double deler = 1.0;
        // Forces and moments come undivided. Rotation and deflection are divided by EI, the
        // displacement or twist of types 1 and 4 by EA or G It.
        if (type == 2 || type == 3) {
            if (orde >= 3) deler = r.d[kRekEI];
        } else if (orde == 2) {
            deler = r.d[kRekStijfheid];
        }
        v = Rek_PolynomialLoadTerm(r.d + kRekC0, type, xm, nullptr, orde, deler);
        // the shear deflection (with V = dM/dx the shear strain is -V / S)
        const double S = r.d[kRekAfschuiving];
        // Order 2 without divisor is the moment M, so the deflection drops by (M - c3) / S. With M
        // = 12, c3 = 2 and S = 1000 that is 0.01. A stiffness of 0 means no shear deformation.
        if (orde == 4 && S > 0.0) v -= Rek_PolynomialLoadTerm(r.d + kRekC0, type, xm, nullptr, 2, 1.0) / S - r.d[kRekC0 + 3] / S;
    }
    *waarde = v - doel;
    return 0;
}

// The interval number counts from 1 and is negative when x lies within 0.001 of the interval's
// end, which tells the caller that the next interval may also apply. With ends at 2 and 5: x = 1
// gives 1, x = 2.0005 gives -1, x = 5.002 gives REK_WAARDE_BUITEN. An x before the first start is
// not refused but falls in interval 1.
int Rek_FindInterval(const STR_REK_VERLOOP* r, int n, int* interval, double x, int* fout) {
    *fout = 0;
    *interval = 0;
    double laatsteEinde = 0.0;
    for (int i = 0; i < n; ++i) {
        if (r[i].d[1] < 1e-5 || r[i].staaf == 0) break;
        const double eind = Einde(r[i]);
        laatsteEinde = eind;
        if (x <= eind + 0.001) {
            *interval = std::fabs(x - eind) <= 0.001 ? -(i + 1) : i + 1;
            return *interval;
        }
    }
    (void)laatsteEinde;
    *fout = REK_WAARDE_BUITEN;
    return 0;
}

// Each quantity takes two doubles from d[4]: the value of its line at member coordinate 0, then
// the slope. Quantity 2 thus reads d[6] and d[7].
double Rek_TableValue(const STR_REK_VERLOOP& r, int grootheid, double x) {
    const int k = kRekC0 + 2 * (grootheid - 1);
    if (grootheid < 1 || k + 1 > 14) return 0.0;
    return r.d[k] + r.d[k + 1] * (x - r.d[2]);
}

// End of the last filled record in member coordinates, without the run offset. The array must hold
// an empty record or be kRekMaxVerloop long, as nothing else stops the loop.
double Rek_CourseLength(const STR_REK_VERLOOP* r) {
    double L = 0.0;
    for (int i = 0; i < kRekMaxVerloop && r; ++i) {
        if (r[i].staaf == 0) break;
        L = r[i].d[0] + r[i].d[1];
    }
    return L;
}

int Rek_MemberRecordCount(const STR_REK_VERLOOP* r, int n) {
    if (!r || n < 1 || r[0].staaf == 0) return 0;
    int k = 1;
    while (k < n && k < kRekMaxVerloop && r[k].staaf == r[0].staaf) ++k;
    return k;
}

// Makes the next search start from the beginning. Member 0 and c = 0 are refused by
// Rek_MemberValuesAt, so the cleared entry cannot match a later call.
void Rek_ForgetValuesAt() {
    gVorige.geldig = false;
    gVorige.staaf = 0;
    gVorige.c = 0;
}

namespace {

// Course records: one or two value sets at x (mode 0), or at the next special position.
int CourseValuesAt(double* x, int mode, int type, int grootheid, bool vraag[13], double doel, bool eerste,
                   const STR_REK_VERLOOP* r, int n, double sets[2][13], int gevallen[2], int* nSets) {
    const int comp = Rek_ComponentOfQuantity(type, grootheid);
    if (comp > 0) vraag[comp] = true;
    // The caller's target is in outside signs, while the search compares with course values.
    const double doelW = doel * KREXT_BEP_WISKUNDIG_TEKEN(comp);
    int nIntervallen = 0;
    while (nIntervallen < n && r[nIntervallen].d[1] >= 1e-5 && r[nIntervallen].staaf != 0) ++nIntervallen;
    if (mode != 0) {
        int gevonden = 0, klasse = 0, fout = 0;
        Rek_NextSpecialPosition(r, n, nIntervallen, eerste ? 1 : 0, mode, type, grootheid, doelW, &gevonden, x,
                                &klasse, &fout);
        if (fout) return fout;
        if (!gevonden) return REK_WAARDE_GEEN_POSITIE;
    }
    int interval = 0, fout = 0;
    Rek_FindInterval(r, nIntervallen, &interval, *x, &fout);
    if (fout) return fout;
    const int i = std::abs(interval) - 1;
    *nSets = (interval < 0 && i + 1 < nIntervallen) ? 2 : 1;
    // At a boundary between two intervals both sides are reported, since a quantity can jump
    // there, such as the shear force at a point load.
    for (int s = 0; s < *nSets; ++s) {
        const STR_REK_VERLOOP& rec = r[i + s];
        WaardenInRecord(rec, type, *x, vraag, sets[s]);
        gevallen[s] = rec.geval[0];
    }
    return 0;
}

int TableValuesAt(double* x, int mode, int type, int grootheid, bool vraag[13], double doel,
                  const STR_REK_VERLOOP* r, int n, double sets[2][13], int gevallen[2], int* nSets) {
    const int comp = Rek_ComponentOfQuantity(type, grootheid);
    if (comp > 0) vraag[comp] = true;
    int k = -1;
    if (mode == 0) {
        for (int i = 0; i < n; ++i) {
            if (r[i].staaf == 0) break;
            // The first record whose end, with 0.001 to spare, is not before x. As in
            // Rek_FindInterval there is no check on the start.
            if (!(Einde(r[i]) + 0.001 < *x)) {
                k = i;
                break;
            }
        }
        if (k < 0) return REK_WAARDE_BUITEN;
    } else {
        int fout = 0;
        Rek_NextTablePosition(x, mode, type, grootheid, doel * KREXT_BEP_WISKUNDIG_TEKEN(comp), r, n, &k, &fout);
        if (fout) return fout;
        if (k < 0) return REK_WAARDE_GEEN_POSITIE;
    }
    *nSets = (std::fabs(*x - Einde(r[k])) <= 0.001 && k + 1 < n && r[k + 1].staaf == r[k].staaf) ? 2 : 1;
    for (int s = 0; s < *nSets; ++s) {
        const STR_REK_VERLOOP& rec = r[k + s];
        WaardenInRecord(rec, type, *x, vraag, sets[s]);
        // A tabulated record carries one load case for each end, and the nearer end decides. In a
        // record from 0 to 0.5, x = 0.2 takes geval[1] and x = 0.25 takes geval[2].
        gevallen[s] = *x < Start(rec) + rec.d[1] / 2 ? rec.geval[1] : rec.geval[2];
    }
    // Neighbouring pieces usually join without a jump. If no requested component differs by more
    // than 1e-4, only the set of the left record is kept.
    if (*nSets == 2) {
        bool gelijk = true;
        for (int c = 1; c <= 12; ++c)
            if (vraag[c] && std::fabs(sets[0][c] - sets[1][c]) > 1e-4) gelijk = false;
        if (gelijk) *nSets = 1;
    }
    return 0;
}

}  // namespace

int Rek_MemberValuesAt(double* x, int mode, int type, int grootheid, const int vraag[4], int gevallen[2], double doel,
                       int* nSets, int staaf, int c, int d, int e, const STR_REK_VERLOOP* records, int n,
                       double waarden[8], int* fout) {
    *fout = 0;
    *nSets = 0;
    if (c == 0) return *fout = REK_WAARDE_SCHAKELAAR;
    if (staaf == 0 || type < 1 || type > 4) return *fout = REK_WAARDE_GEEN_STAAF;

    Onthouden& v = gVorige;
    // A search goes on only while its question stays the same. A change of quantity restarts it
    // only when e is not 0; mode 0 is no search and is not compared here.
    if (v.c != c || v.type != type || v.e != e || v.doel != doel || v.staaf != staaf ||
        (v.grootheid != grootheid && e != 0) || (v.mode != mode && mode != 0))
        v.geldig = false;
    const bool eersteZoek = mode != 0 && !v.geldig;
    // A search that is asked again at the position it reported moves past it.
    if (mode != 0 && v.geldig && v.mode == mode && v.staaf == staaf && v.c == c && v.d == d && v.e == e &&
        std::fabs(*x - v.x) <= 0.001 && v.doel == doel && v.type == type && v.grootheid == grootheid)
        *x += 0.001;

    bool vraagC[13] = {};
    for (int q = 1; q <= AantalGrootheden(type); ++q)
        if (vraag && vraag[q - 1]) vraagC[kComponenten[type - 1][q - 1]] = true;

    // The records of one member must lie next to each other: only the first unbroken run with this
    // member number is used.
    int eerste = -1;
    for (int i = 0; i < n && records; ++i)
        if (records[i].staaf == staaf) {
            eerste = i;
            break;
        }
    if (eerste < 0) return *fout = REK_WAARDE_GEEN_STAAF;
    int aantal = 1;
    while (eerste + aantal < n && records[eerste + aantal].staaf == staaf) ++aantal;
    const STR_REK_VERLOOP* r = records + eerste;

    double sets[2][13] = {};
    int gev[2] = {0, 0};
    // The first record decides for the whole run, so tabulated and closed-form records of a member
    // must not be mixed.
    const int rc = Rek_IsTabulated(r[0])
                       ? TableValuesAt(x, mode, type, grootheid, vraagC, doel, r, aantal, sets, gev, nSets)
                       : CourseValuesAt(x, mode, type, grootheid, vraagC, doel, eersteZoek, r, aantal, sets, gev, nSets);
    if (rc) {
        *nSets = 0;
        *fout = rc;
    } else {
        // Set s starts at waarden[4 * s]; the second set's quantity 2 is at index 5. Places of
        // quantities not asked for keep their old contents.
        for (int s = 0; s < *nSets; ++s) {
            if (gevallen) gevallen[s] = gev[s];
            for (int q = 1; q <= AantalGrootheden(type); ++q) {
                if (!(vraag && vraag[q - 1])) continue;
                const int comp = kComponenten[type - 1][q - 1];
                double w = KREXT_BEP_WISKUNDIG_TEKEN(comp) * sets[s][comp];
                // Also turns the -0.0 that the sign factor makes of a zero into 0.0.
                if (std::fabs(w) < 1e-35) w = 0.0;
                waarden[4 * s + q - 1] = w;
            }
        }
    }
    // The position found is remembered, so that a repeated call with it steps past. A failed
    // search or a call with mode 0 leaves the entry invalid, and the next search begins anew.
    v.x = *x;
    v.mode = mode;
    v.type = type;
    v.grootheid = grootheid;
    v.staaf = staaf;
    v.c = c;
    v.d = d;
    v.e = e;
    v.doel = doel;
    v.geldig = mode != 0 && rc == 0;
    return *fout;
}

// Replaces the closed-form course by straight pieces between exact end values and returns their
// number. The source may not overlap the output, as it is read while pieces are written.
int Rek_TabulateCourse(const STR_REK_VERLOOP* r, int n, STR_REK_VERLOOP* uit, int capaciteit, double h0, int* fout) {
    *fout = 0;
    int nIntervallen = 0;
    while (nIntervallen < n && r[nIntervallen].staaf != 0 && r[nIntervallen].d[1] >= 1e-5) ++nIntervallen;
    if (nIntervallen == 0) return 0;
    const int type = r[0].vergelijking;
    const int nq = AantalGrootheden(type);
    const double Lc = Rek_CourseLength(r);
    // The step is at least h0, but large enough to fit the capacity with ten records to spare.
    // Length 10, capacity 120 and 10 intervals give at least 10 / 100 = 0.1.
    const double g = nIntervallen < capaciteit - 10 ? std::max(h0, Lc / (capaciteit - nIntervallen - 10)) : 1.0;
    int k = 0;
    bool vorigeKort = false;
    for (int i = 0; i < nIntervallen; ++i) {
        const STR_REK_VERLOOP& bron = r[i];
        const double L = bron.d[1];
        // Rounds up, except for an excess below a thousandth of a step: L / g = 2.5 gives 3
        // pieces, 3.0005 also gives 3.
        int D = static_cast<int>(L / g + 0.999);
        D = std::min(D, capaciteit - k - 10);
        D = std::max(D, 1);
        const double stuk = L / D;
        const bool enkel = D == 1;
        for (int p = 0; p < D; ++p) {
            const double a = bron.d[0] + p * stuk;  // member coordinate
            double va[4] = {}, ve[4] = {};
            for (int q = 1; q <= nq; ++q) {
                Rek_IntervalValue(bron, q, type, a + bron.d[2], &va[q - 1], 0.0);
                Rek_IntervalValue(bron, q, type, a + stuk + bron.d[2], &ve[q - 1], 0.0);
            }
            if (vorigeKort && enkel && k > 0) {
                // the short last piece of the previous interval reaches over this one
                STR_REK_VERLOOP& kort = uit[k - 1];
                const double begin = kort.d[0], lengte = kort.d[1] + stuk;
                for (int q = 1; q <= nq; ++q) {
                    const double v0 = Rek_TableValue(kort, q, begin + kort.d[2]);
                    // The larger start value in magnitude is kept, so that merging does not lose a
                    // peak. With start values 10 and 12, end value 8, begin 2 and merged length
                    // 0.1, the slope is -40 and the value at coordinate 0 is 92.
                    const double s = std::fabs(v0) >= std::fabs(va[q - 1]) ? v0 : va[q - 1];
                    double helling = (ve[q - 1] - s) / lengte;
                    double as = s - helling * begin;
                    if (std::fabs(helling) < 1e-10) helling = 0.0;
                    if (std::fabs(as) < 1e-10) as = 0.0;
                    kort.d[kRekC0 + 2 * (q - 1)] = as;
                    kort.d[kRekC0 + 2 * (q - 1) + 1] = helling;
                }
                kort.d[1] = lengte;
                kort.geval[2] = bron.geval[2];
                vorigeKort = false;
                continue;
            }
            // D is at least 1 even without room left, so the capacity is checked again here. The k
            // pieces already written stay valid.
            if (k >= capaciteit) {
                *fout = 10;
                return k;
            }
            STR_REK_VERLOOP& t = uit[k++];
            // Copying the source first keeps its member number, load cases and run offset; the
            // constants are then cleared, because their places take the lines.
            t = bron;
            t.herkomst = kRekGetabuleerd;
            t.d[0] = a;
            t.d[1] = stuk;
            t.d[3] = 0.0;
            for (int j = kRekC0; j < 15; ++j) t.d[j] = 0.0;
            for (int q = 1; q <= nq; ++q) {
                double helling = stuk != 0.0 ? (ve[q - 1] - va[q - 1]) / stuk : 0.0;
                // Carried back to member coordinate 0, as Rek_TableValue expects. From 10 at a = 2
                // to 14 at 2.5 the slope is 8 and this value -6.
                double as = va[q - 1] - helling * a;
                if (std::fabs(helling) < 1e-10) helling = 0.0;
                if (std::fabs(as) < 1e-10) as = 0.0;
                t.d[kRekC0 + 2 * (q - 1)] = as;
                t.d[kRekC0 + 2 * (q - 1) + 1] = helling;
            }
            t.d[13] = bron.d[13];
            t.d[14] = bron.d[14];
        }
        vorigeKort = stuk < 0.005;
    }
    // An empty record closes the table for readers that stop at member number 0; a completely full
    // array gets none.
    if (k < capaciteit) std::memset(static_cast<void*>(uit + k), 0, sizeof(STR_REK_VERLOOP));
    return k;
}

int Rek_ForceExtremesAt(STR_REK_MODEL* model, int staaf, double x, int soort, float minima[5], float maxima[5],
                        int gevalMin[5], int gevalMax[5]) {
    for (int i = 0; i < 5; ++i) {
        minima[i] = 1e38f;
        maxima[i] = -1e38f;
        if (gevalMin) gevalMin[i] = 0;
        if (gevalMax) gevalMax[i] = 0;
    }
    RekVerloopTabel blokken[kRekBlokken] = {};
    Rek_GetTusRes1(model, blokken, soort);
    if (Rek_CountUsedEntries(blokken, 8) < 2) {
        const int eerste = Rek_FirstUsedPair(blokken);
        if (eerste >= 0)
            for (int i = 0; i < 8; ++i) blokken[i] = blokken[eerste];
        for (int i = 9; i < 12; ++i) blokken[i] = blokken[8];
    }
    // Blocks come in pairs per quantity. The output order is shear force, moment, deflection,
    // normal force, axial displacement; the rotation (h = 2) is skipped.
    static const int kPlaats[6] = {0, 1, -1, 2, 3, 4};  // quantity h to its output place
    for (int i = 0; i < kRekBlokken; ++i) {
        const int h = i / 2;
        if (kPlaats[h] < 0 || !blokken[i] || staaf < 0 || staaf >= model->aantallen->nElementen) continue;
        const STR_REK_VERLOOP* r = blokken[i][staaf];
        if (!r) continue;
        const int type = h < 4 ? 3 : 1;
        const int orde = h < 4 ? h + 1 : h - 3;
        int vraag[4] = {0, 0, 0, 0};
        vraag[orde - 1] = 1;
        double xx = x, waarden[8] = {};
        int gevallen[2] = {0, 0}, nSets = 0, fout = 0;
        // Uses mode 0, so a search in progress through Rek_MemberValuesAt starts over after this
        // call. The member number comes from the record, as staaf is only the index in the block.
        Rek_MemberValuesAt(&xx, 0, type, orde, vraag, gevallen, 0.0, &nSets, r[0].staaf, 1, 0, 0, r,
                           Rek_MemberRecordCount(r, kRekMaxVerloop), waarden, &fout);
        const int p = kPlaats[h];
        // At a boundary both sides count, so a jump can supply the minimum and the maximum from
        // one block.
        for (int s = 0; s < nSets; ++s) {
            const float v = static_cast<float>(waarden[4 * s + orde - 1]);
            int g = gevallen[s];
            // Case numbers above 4096 are reported without that amount: 4099 becomes 3.
            if (g > 4096) g -= 4096;
            if (v < minima[p]) {
                minima[p] = v;
                if (gevalMin) gevalMin[p] = g;
            }
            if (v > maxima[p]) {
                maxima[p] = v;
                if (gevalMax) gevalMax[p] = g;
            }
        }
    }
    // A quantity for which no block gave a value reads 0, with load case 0.
    for (int i = 0; i < 5; ++i) {
        if (minima[i] == 1e38f) minima[i] = 0.0f;
        if (maxima[i] == -1e38f) maxima[i] = 0.0f;
    }
    return 0;
}
