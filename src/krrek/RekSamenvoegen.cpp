// Merge of the member courses of a case into the result blocks.
#include "RekSamenvoegen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RekCodes.h"
#include "RekOmhullende.h"
#include "RekOpslag.h"
#include "RekResultaatBlokken.h"
#include "RekResultaten.h"
#include "RekStaafVerlopen.h"
#include "RekVerloop.h"
#include "RekWaarden.h"
#include "plat_krlib.h"

namespace {

constexpr int kHelft = kRekMaxVerloop + 1;  // one set of the work buffer with its closing record

int AantalStaven(const STR_REK_MODEL* m) { return m->aantallen->nElementen; }

int Aantal(const STR_REK_VERLOOP* r) {
    int n = 0;
    while (r && n < kRekMaxVerloop && r[n].staaf != 0) ++n;
    return n;
}

RekVerloopTabel NieuweTabel(int n) {
    return static_cast<RekVerloopTabel>(
        KRLIB_calloc("RekVerloopTabel", static_cast<size_t>(std::max(1, n)), sizeof(STR_REK_VERLOOP*), __FILE__, __LINE__));
}

// The n records of r and their closing record written into k (room for n + 1); k.
STR_REK_VERLOOP* Vul(STR_REK_VERLOOP* k, const STR_REK_VERLOOP* r, int n) {
    if (n > 0) std::memcpy(static_cast<void*>(k), r, sizeof(STR_REK_VERLOOP) * static_cast<size_t>(n));
    k[n] = STR_REK_VERLOOP{};
    return k;
}

// The n records with their closing record in an array of the run's reserve or a new one.
STR_REK_VERLOOP* Kopie(const STR_REK_VERLOOP* r, int n) {
    STR_REK_VERLOOP* k = Rek_CourseArray(static_cast<size_t>(n) + 1);
    return k ? Vul(k, r, n) : nullptr;
}

void VrijArray(STR_REK_VERLOOP*& r) { KRLIB_Free("STR_REK_VERLOOP", &r, sizeof(STR_REK_VERLOOP), __FILE__, __LINE__); }

// Kopie of the n records into the old array when its block holds them with their closing record,
// otherwise into a new one with room for a few more (the old freed); null when out of memory. An
// array holds its records and the closing record, nothing behind it is read.
STR_REK_VERLOOP* Hergebruik(STR_REK_VERLOOP*& oud, const STR_REK_VERLOOP* r, int n) {
    const size_t nodig = static_cast<size_t>(n) + 1;
    // an envelope grows a record at a time: a new block keeps room for the next ones
    STR_REK_VERLOOP* k = Rek_ReuseCourseArray(oud, nodig, (nodig + 3) / 4 * 4);
    return k ? Vul(k, r, n) : nullptr;
}

// Marks the fields written by the case (still carrying its plain id).
void MerkGeval(STR_REK_VERLOOP* r, int n, int id) {
    for (int i = 0; i < n && i < kRekMaxVerloop; ++i) {
        if (r[i].staaf == 0) break;
        for (int32_t& g : r[i].geval)
            if (g == id) g = id + kRekTusMerk;
    }
}

void MerkAlles(STR_REK_VERLOOP* r, int n, int id) {
    for (int i = 0; i < n && i < kRekMaxVerloop; ++i) {
        if (r[i].staaf == 0) break;
        for (int32_t& g : r[i].geval) g = id + kRekTusMerk;
    }
}

// The slot of the model's stores in which a kind keeps its block table, or -1.
int Slot(int soort) {
    if (soort == 35) return 5;
    if (soort == 37) return 7;
    const int k = Rek_UseResultKind(soort);
    return (k >= 0 && k <= 10) ? k : -1;
}

// Piece length for the tabulated first course of a member.
double StukLengte(const STR_REK_MODEL* m, int staaf, int kind5) {
    const double L = m->staven[staaf].lengte;
    double s = std::min(0.25, std::max(0.1, L / 10));
    if (kind5) s = 0.1;
    const int g = Rek_GroupOfMember(m, staaf);
    if (g >= 0) {
        const STR_REK_STAAFGROEP& r = *m->groepen[g];
        const double noemer = 215.0 - 3.0 * r.nStaven;
        if (noemer > 0) s = std::max(s, std::ceil(100.0 * r.lengte / noemer) / 100.0);
    }
    return s;
}

// How many members ahead the merge fetches the course arrays, and the fetch of the first record.
constexpr int kVooruit = 2;
void HaalVooruit(const STR_REK_VERLOOP* r) {
    if (!r) return;
    const char* p = reinterpret_cast<const char*>(r);
    for (size_t b = 0; b < sizeof(STR_REK_VERLOOP); b += 64) __builtin_prefetch(p + b);
}

// An array of one record (with its closing record).
bool Enkel(const STR_REK_VERLOOP* r) { return r && r[0].staaf != 0 && r[1].staaf == 0; }

bool Gebed(const STR_REK_VERLOOP* r) { return r && r[0].staaf != 0 && r[0].d[11] < 0; }

bool Nul(const STR_REK_VERLOOP& r) {
    static const STR_REK_VERLOOP nul{};
    return std::memcmp(&r, &nul, sizeof r) == 0;
}

// The leading records of a set of the work buffer that may be non-zero once its k records have
// been taken: the envelope steps keep a set compact with zeros behind it, so k and its closing
// record; the whole set when the records behind it are not zero.
int VuilDeel(const STR_REK_VERLOOP* set, int k) {
    if (k + 2 <= kHelft && Nul(set[k]) && Nul(set[k + 1])) return k + 2;
    return kHelft;
}

}  // namespace

int Rek_MergeCaseCourses(STR_REK_MODEL* model, int schakelaar, int geval, int soort, int kind5) {
    STR_REK_MODEL* m = model;
    const int nStaven = AantalStaven(m);
    // 1. Ids, work buffer and the kind's entries.
    Rek_SetTusIds(geval);
    const int id = geval;
    std::vector<STR_REK_VERLOOP> buffer;
    try {
        buffer.assign(2 * static_cast<size_t>(kHelft), STR_REK_VERLOOP{});
    } catch (const std::bad_alloc&) {
        return REK_GEHEUGEN;
    }
    RekVerloopTabel blok[kRekBlokken] = {};
    Rek_GetResultBlocks(m, soort, kRekBlokken, -1, -1, blok, "KDOTUS1");
    bool nieuw[kRekBlokken] = {};
    const int slot = Slot(soort);
    auto afsluiten = [&](int rc) {
        if (slot >= 0) {
            for (int i = 0; i < kRekBlokken; ++i) m->soort[slot].blok[i] = blok[i];
        } else {
            // a kind without a slot keeps nothing that was made here
            for (int i = 0; i < kRekBlokken; ++i)
                if (nieuw[i]) Rek_FreeCourseTables(&blok[i], 1, nStaven);
        }
        return rc;
    };
    auto maak = [&](int i) {
        if (blok[i]) return true;
        blok[i] = NieuweTabel(nStaven);
        nieuw[i] = blok[i] != nullptr;
        return blok[i] != nullptr;
    };

    // 2. The state of the block table.
    bool samenvoegen = blok[1] != nullptr;
    if (!samenvoegen && blok[0]) {
        for (int i = 1; i < 8; ++i) {
            if (!Rek_CopyCourseTables(m, &blok[i], &blok[0], 1)) return afsluiten(REK_GEHEUGEN);
            nieuw[i] = true;
        }
        if (blok[8])
            for (int i = 9; i < 12; ++i) {
                if (!Rek_CopyCourseTables(m, &blok[i], &blok[8], 1)) return afsluiten(REK_GEHEUGEN);
                nieuw[i] = true;
            }
        samenvoegen = true;
    }

    // 3. Bending (pairs 0..3) and axial (pairs 4, 5).
    struct Verloop {
        RekVerloopTabel tabel;
        int eerstePaar, laatstePaar, type;
    };
    const Verloop verlopen[2] = {{m->verloopBuig, 0, 3, 3}, {m->verloopAxiaal, 4, 5, schakelaar ? 4 : 1}};
    for (const Verloop& v : verlopen) {
        if (!v.tabel) continue;
        if (samenvoegen) {
            for (int w = v.eerstePaar; w <= v.laatstePaar; ++w)
                if (!maak(2 * w) || !maak(2 * w + 1)) return afsluiten(REK_GEHEUGEN);
            // Per half of the buffer the leading records that may be non-zero: only those are
            // cleared for the next member, the buffer reads as if cleared whole.
            int vuil[2] = {kHelft, kHelft};
            for (int s = 0; s < nStaven; ++s) {
                // the arrays of a member lie anywhere on the heap: those of a later member are
                // fetched while this one is merged
                if (s + kVooruit < nStaven) {
                    HaalVooruit(v.tabel[s + kVooruit]);
                    for (int w = v.eerstePaar; w <= v.laatstePaar; ++w) {
                        HaalVooruit(blok[2 * w][s + kVooruit]);
                        HaalVooruit(blok[2 * w + 1][s + kVooruit]);
                    }
                }
                if (!Rek_InRunSelection(s)) continue;
                const STR_REK_VERLOOP* c = v.tabel[s];
                if (!c) continue;
                const int n = Rek_CourseCount(c);
                for (int w = v.eerstePaar; w <= v.laatstePaar; ++w) {
                    STR_REK_VERLOOP*& minimum = blok[2 * w][s];
                    STR_REK_VERLOOP*& maximum = blok[2 * w + 1][s];
                    const int rij = w < 4 ? w + 1 : w - 3;
                    // A course of one record against sets of one record each over its interval,
                    // crossing neither: merged in the stored arrays as the general merge would.
                    if (n == 1 && !kind5 && Enkel(minimum) && Enkel(maximum)) {
                        const int regeert[2] = {Rek_SingleRecordGoverns(*minimum, c[0], v.type, rij, -1),
                                                Rek_SingleRecordGoverns(*maximum, c[0], v.type, rij, 1)};
                        if (regeert[0] >= 0 && regeert[1] >= 0) {
                            for (int h = 0; h < 2; ++h) {
                                if (regeert[h] == 0) continue;
                                STR_REK_VERLOOP* set = h == 0 ? minimum : maximum;
                                Rek_TakeOverRecord(set[0], c[0]);
                                MerkGeval(set, 1, id);
                            }
                            continue;
                        }
                    }
                    for (int h = 0; h < 2; ++h)
                        std::memset(static_cast<void*>(buffer.data() + static_cast<size_t>(h) * kHelft), 0,
                                    sizeof(STR_REK_VERLOOP) * static_cast<size_t>(vuil[h]));
                    const bool eersteKeer = !minimum && !maximum;
                    // the old arrays are taken again when the new sets have their length
                    STR_REK_VERLOOP* oud[2] = {minimum, maximum};
                    const int oudAantal[2] = {Aantal(minimum), Aantal(maximum)};
                    for (int h = 0; h < 2; ++h)
                        if (oud[h])
                            std::memcpy(static_cast<void*>(buffer.data() + static_cast<size_t>(h) * kHelft), oud[h],
                                        sizeof(STR_REK_VERLOOP) * static_cast<size_t>(oudAantal[h]));
                    minimum = maximum = nullptr;
                    const int tabuleren = kind5 || (v.type == 3 && eersteKeer && Gebed(c));
                    int fout = 0;
                    bool veranderd[2] = {true, true};
                    Rek_EnvelopeCourse(buffer.data(), kRekMaxVerloop, c, n, v.type, rij, eersteKeer ? 1 : 0, tabuleren,
                                       &fout, veranderd);
                    for (int h = 0; h < 2; ++h) {
                        STR_REK_VERLOOP* set = buffer.data() + static_cast<size_t>(h) * kHelft;
                        if (!veranderd[h] && oud[h]) {
                            // the case governs nowhere in this set: the stored array stays as it is,
                            // and the half holds its records on zeros
                            vuil[h] = std::min(oudAantal[h] + 2, kHelft);
                            (h == 0 ? minimum : maximum) = oud[h];
                            oud[h] = nullptr;
                            continue;
                        }
                        const int k = Aantal(set);
                        vuil[h] = VuilDeel(set, k);
                        MerkGeval(set, k, id);
                        STR_REK_VERLOOP* kopie = Hergebruik(oud[h], set, k);
                        if (!kopie) {
                            VrijArray(oud[0]);
                            VrijArray(oud[1]);
                            return afsluiten(REK_GEHEUGEN);
                        }
                        (h == 0 ? minimum : maximum) = kopie;
                    }
                    if (fout) return afsluiten(REK_VERLOOPFOUT + fout);
                }
            }
        } else {
            const int e = v.eerstePaar == 0 ? 0 : 8;
            if (!maak(e)) return afsluiten(REK_GEHEUGEN);
            for (int s = 0; s < nStaven; ++s) {
                const STR_REK_VERLOOP* c = v.tabel[s];
                if (!c) continue;
                const int n = Rek_CourseCount(c);
                STR_REK_VERLOOP* opgeslagen = nullptr;
                if (v.type == 3 && (kind5 || Gebed(c))) {
                    std::fill(buffer.begin(), buffer.end(), STR_REK_VERLOOP{});
                    int fout = 0;
                    const int k = Rek_TabulateCourse(c, n, buffer.data(), kRekMaxVerloop, StukLengte(m, s, kind5), &fout);
                    opgeslagen = Kopie(buffer.data(), k);
                } else {
                    opgeslagen = Kopie(c, n);
                }
                if (!opgeslagen) return afsluiten(REK_GEHEUGEN);
                MerkAlles(opgeslagen, kRekMaxVerloop, id);
                VrijArray(blok[e][s]);
                blok[e][s] = opgeslagen;
            }
        }
    }
    // 4. The entries go to the kind's slot.
    return afsluiten(0);
}

int Rek_CommitTusMarks(STR_REK_MODEL* model, int /*geval*/, int soort, int, int) {
    RekVerloopTabel blok[kRekBlokken] = {};
    Rek_GetResultBlocks(model, soort, kRekBlokken, -1, -1, blok, "KDOTUS1");
    const int nStaven = AantalStaven(model);
    int blijft = 0;
    for (RekVerloopTabel t : blok) {
        if (!t) continue;  // plain fields stay as they are: a table shared by entries is safe
        for (int s = 0; s < nStaven; ++s) {
            if (!Rek_InRunSelection(s) || !t[s]) continue;
            STR_REK_VERLOOP* r = t[s];
            for (int i = 0; i < kRekMaxVerloop && r[i].staaf != 0; ++i)
                for (int32_t& g : r[i].geval) {
                    if (g > kRekTusMerk) g -= g > 2 * kRekTusMerk ? 2 * kRekTusMerk : kRekTusMerk;
                    if (g > kRekTusMerk) blijft = 1;
                }
        }
    }
    return blijft;
}

void Rek_ConvexPieces(STR_REK_VERLOOP* r, int /*notRead*/, int rij) {
    const int c = Aantal(r);
    if (c < 2) return;
    const int k0 = kRekC0 + 2 * (rij - 1);
    auto start = [&](int i) { return r[i].d[0] + r[i].d[2]; };
    auto eind = [&](int i) { return start(i) + r[i].d[1]; };
    auto v = [&](int i, double x) { return Rek_TableValue(r[i], rij, x); };
    for (int k = 0; k < c - 1; ++k) {
        const double x0 = start(k), y0 = v(k, x0);
        const double helling = r[k].d[k0 + 1];
        const double s = y0 + helling * r[k].d[1] / 2.01 > 0 ? 1.0 : -1.0;
        double t = s * helling;
        int u = 0;
        double beste = 0.0;
        for (int i = 1; i <= 3 && k + i < c; ++i) {
            const double a = start(k + i), b = eind(k + i);
            const double D = (v(k + i, b) - y0) / (b - x0);
            if (s * v(k + i, a) > s * (y0 + D * (a - x0)) + 0.001) break;
            if (s * D > t + 0.001) {
                t = s * D;
                u = i;
                beste = D;
            }
        }
        if (u > 0) {
            for (int j = k; j <= k + u; ++j) {
                double as = y0 - beste * (x0 - r[j].d[2]);
                double sl = beste;
                if (std::fabs(sl) < 1e-10) sl = 0.0;
                if (std::fabs(as) < 1e-10) as = 0.0;
                r[j].d[k0] = as;
                r[j].d[k0 + 1] = sl;
            }
            k += u;
        }
    }
}

void Rek_Kind5Envelope(STR_REK_MODEL* model, int geval, int soort) {
    const STR_REK_AANTALLEN& a = *model->aantallen;
    const int gi = geval - 1;
    bool kind5 = false;
    if (gi >= 0 && gi < a.nBelastingGevallen) {
        kind5 = model->gevallen[gi].soort == 5;
    } else if (gi >= a.nBelastingGevallen && gi < a.nBelastingGevallen + a.nCombinaties) {
        const int ci = gi - a.nBelastingGevallen;
        const int eerste = model->eersteFactor ? model->eersteFactor[ci] : -1;
        for (int f = eerste; f >= 0 && f < eerste + model->combinaties[ci].nFactoren; ++f) {
            const int lg = model->factoren[f].geval - 1;
            if (lg >= 0 && lg < a.nBelastingGevallen && model->gevallen[lg].soort == 5) kind5 = true;
        }
    }
    if (!kind5) return;
    RekVerloopTabel blok[kRekBlokken] = {};
    Rek_GetTusRes1(model, blok, soort);
    const int nStaven = AantalStaven(model);
    for (int e = 0; e < 4; ++e) {
        if (!blok[e]) continue;
        const STR_REK_VERLOOP* eerste = nullptr;
        for (int s = 0; s < nStaven && !eerste; ++s)
            if (blok[e][s] && blok[e][s][0].staaf != 0) eerste = blok[e][s];
        if (!eerste || !Rek_IsTabulated(eerste[0])) continue;
        for (int s = 0; s < nStaven; ++s)
            if (Rek_InRunSelection(s) && blok[e][s]) Rek_ConvexPieces(blok[e][s], 0, e < 2 ? 1 : 2);
    }
}
