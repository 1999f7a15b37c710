// Member result extremes.
#include "RekExtremen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "RekPosities.h"
#include "RekResultaatBlokken.h"
#include "RekStaafVerlopen.h"
#include "RekWaarden.h"
#include "plat_krlib.h"

namespace {

// One value for the whole program, not one per model. It is -1 until a kind is set and again after
// a reset, and it keeps the requested kind even when finding the extremes returns 1.
int gKrachtLijnSoort = -1;

// Group fields by their double number (the record is packed: read and written by value).
double Lees(const STR_REK_STAAFGROEP& g, int dubbel) { return g.werk[dubbel - 5]; }
// Double 5 is werk[0], so field 15, the largest moment along the group, is werk[10]. Numbers below
// 5 would index before the array.
void Zet(STR_REK_STAAFGROEP& g, int dubbel, double v) { g.werk[dubbel - 5] = v; }

// What one entry pair governs: its quantity and where its extremes go.
struct Paar {
    int type, grootheid;
    // In model->extremen the even places hold maxima and the odd places minima, so 2 stands for
    // the shear pair at 2 and 3.
    int modelMax;        // index of the maximum in the model's extremes (minimum follows)
    int langs, positie;  // group fields: maximum along (minimum follows) and its position (minimum's follows)
    int einden;          // group fields of the ends (maximum, minimum), 0 when none
};
// Takes the entry number halved: entries 0 and 1 are shear, 2 and 3 moment, 6 and 7 deflection, 8
// and 9 normal force. Entries 4 and 5 give null, and the caller passes over them. The tables are
// static, so the pointer stays valid.
const Paar* PaarVan(int w) {
    static const Paar kShear{3, 1, 2, 21, 7, 19};
    static const Paar kMoment{3, 2, 0, 15, 5, 17};
    static const Paar kDoorbuiging{3, 4, 4, 27, 9, 0};
    static const Paar kNormaal{1, 1, 6, 33, 11, 31};
    switch (w) {
        case 0: return &kShear;
        case 1: return &kMoment;
        case 3: return &kDoorbuiging;
        case 4: return &kNormaal;
        default: return nullptr;
    }
}

// Asks for one quantity q (from 1) at *x and gives the number of values put in uit, at most two
// being expected. A failure returns 0, which callers treat as no value. Callers hand in a copy of
// x, because in search mode the place found comes back through it.
int Waarden(const STR_REK_VERLOOP* r, int type, int q, double* x, int mode, double uit[2]) {
    int vraag[4] = {0, 0, 0, 0};
    vraag[q - 1] = 1;
    double w[8] = {};
    int gev[2], sets = 0, fout = 0;
    Rek_MemberValuesAt(x, mode, type, q, vraag, gev, 0.0, &sets, r[0].staaf, 1, 0, 0, r, Rek_MemberRecordCount(r, kRekMaxVerloop),
                       w, &fout);
    if (fout) return 0;
    // The sets lie four doubles apart: quantity 4 of the second set is w[7].
    for (int s = 0; s < sets; ++s) uit[s] = w[4 * s + q - 1];
    return sets;
}

}  // namespace

int Rek_ForceLineKind() { return gKrachtLijnSoort; }
void Rek_ResetForceLineKind() { gKrachtLijnSoort = -1; }

// Both comparisons are strict, so the first of equal extremes keeps its position: 3, 5, 5 at 0, 1,
// 2 gives maximum 5 at 1. They are also independent, so the first value after a reset becomes
// maximum and minimum at once.
void Rek_TrackExtremes(double offset, const double* w, int eerste, int aantal, int selector, double positie, double* max,
                       double* min, double* posMax, double* posMin) {
    for (int i = 0; i < aantal; ++i) {
        const double v = w[eerste + 4 * i];
        if (v > *max) {
            *max = v;
            if (selector == 2 && posMax) *posMax = offset + positie;
        }
        if (v < *min) {
            *min = v;
            if (selector == 2 && posMin) *posMin = offset + positie;
        }
    }
}

void Rek_TrackExtremesPair(double offset, const double* w, int eerste, int aantal, int selector, double positie,
                           double* max, double* min, double* posMax, double* posMin, double* max2, double* min2) {
    Rek_TrackExtremes(offset, w, eerste, aantal, selector, positie, max, min, posMax, posMin);
    // Selector 0 keeps positions out of the second pair, which is why null position pointers are
    // fine here.
    Rek_TrackExtremes(offset, w, eerste, aantal, 0, positie, max2, min2, nullptr, nullptr);
}

int Rek_UpdateMemberResults(STR_REK_MODEL* model, int schakelaar, int soort) {
    if (!model) return 1;
    gKrachtLijnSoort = soort;
    // tweedeSelectie is the marker: asking for the kind it already holds returns 0 without new
    // work.
    return Rek_MemberGroupExtremes(model, schakelaar, soort, &model->tweedeSelectie);
}

void Rek_SetForceLineKind(STR_REK_MODEL* model, int soort) {
    gKrachtLijnSoort = soort;
    // No longer matching the kind, the marker makes the next update walk the courses again.
    if (model) model->tweedeSelectie = -1;
}

// Walks the courses of kind k and fills model and group extremes. The early returns come before
// the reset, so after a result of 1 the earlier extremes and the marker are still as they were.
int Rek_MemberGroupExtremes(STR_REK_MODEL* m, int /*schakelaar*/, int k, int32_t* merk) {
    if (k == *merk) return 0;
    if (k == 23) return 1;
    RekVerloopTabel blok[kRekBlokken] = {};
    Rek_GetTusRes1(m, blok, k);
    const int eersteGebruikt = Rek_FirstUsedPair(blok);
    if (eersteGebruikt < 0) return 1;
    // 3. Reset.
    const int nGroepen = Rek_GroupCount(m);
    for (int g = 0; g < nGroepen; ++g) {
        STR_REK_STAAFGROEP& r = *m->groepen[g];
        for (int d = 5; d <= 12; ++d) Zet(r, d, 0.0);
        // Odd fields are maxima and start at -1e38, even fields are minima and start at 1e38, so
        // the first real value replaces both.
        for (int d = 13; d <= 36; ++d) Zet(r, d, (d - 13) % 2 == 0 ? -1e38 : 1e38);
        // These two run against the odd-even rule: 119 collects a smallest value and 120 a
        // largest.
        Zet(r, 119, 1e38);
        Zet(r, 120, -1e38);
    }
    for (int i = 0; i < 10; ++i) m->extremen[i] = i % 2 == 0 ? -1e38 : 1e38;
    // 4. A single course set stands for all entries.
    if (Rek_CountUsedEntries(blok + eersteGebruikt, 8 - eersteGebruikt) < 2) {
        // With only entry 3 in use, entries 0 to 7 all become entry 3. Maximum and minimum entries
        // are then the same, and the loop below walks just the even one of each pair.
        for (int i = 0; i < 8; ++i) blok[i] = blok[eersteGebruikt];
        blok[9] = blok[8];
    }
    const bool relatief = k >= 100 && k <= 149;
    // 5. Every entry, every group, every member of it.
    for (int e = 0; e < kRekBlokken; ++e) {
        const Paar* p = PaarVan(e / 2);
        if (!p || !blok[e]) continue;
        // A maximum entry that is its minimum entry (a single case) finds nothing the walk along
        // the minimum did not: the extremes only move on a strictly larger or smaller value.
        if (e % 2 == 1 && blok[e] == blok[e - 1]) continue;
        for (int g = 0; g < nGroepen; ++g) {
            STR_REK_STAAFGROEP& r = *m->groepen[g];
            // Keeps the indexing of volgorde within the elements. A group passed over here keeps
            // its reset values, which step 6 turns into 0.
            if (r.nStaven < 1 || r.eersteInVolgorde < 0 || r.eersteInVolgorde + r.nStaven > m->aantallen->nElementen)
                continue;
            double Lg = 0.0;
            // Counts the members outside the run selection too, since positions and the chord
            // refer to the full group.
            for (int i = 0; i < r.nStaven; ++i) Lg += m->staven[m->volgorde[r.eersteInVolgorde + i]].lengte;
            double* mMax = &m->extremen[p->modelMax];
            double* mMin = &m->extremen[p->modelMax + 1];
            // The fields are worked on as local copies and written back after the walk. Loading
            // them again for the next entry lets the minimum course continue from what the maximum
            // course found.
            double gMax = Lees(r, p->langs), gMin = Lees(r, p->langs + 1);
            double pMax = Lees(r, p->positie), pMin = Lees(r, p->positie + 1);
            double eMax = p->einden ? Lees(r, p->einden) : 0.0, eMin = p->einden ? Lees(r, p->einden + 1) : 0.0;
            // the deflection relative to the chord of the group (kinds 100..149)
            std::vector<std::pair<double, double>> monsters;
            double ws = 0.0, we = 0.0;
            // Sends a value to its places. The model extremes take it in all cases. A relative
            // deflection is then only stored, because its chord is not known until the whole group
            // has been walked. Other values go to the end fields at a group end and to the fields
            // along the group elsewhere.
            auto neem = [&](double pos, const double* v, int n, bool groepEinde) {
                for (int s = 0; s < n; ++s) {
                    const double w[1] = {v[s]};
                    Rek_TrackExtremes(0.0, w, 0, 1, 0, 0.0, mMax, mMin, nullptr, nullptr);
                    if (relatief && p->grootheid == 4 && p->type == 3) {
                        monsters.push_back({pos, v[s]});
                        if (std::fabs(pos) <= 0.001) ws = v[s];
                        if (std::fabs(pos - Lg) <= 0.001) we = v[s];
                        continue;
                    }
                    if (groepEinde) {
                        if (p->einden) {
                            eMax = std::max(eMax, v[s]);
                            eMin = std::min(eMin, v[s]);
                        }
                    } else {
                        Rek_TrackExtremes(0.0, w, 0, 1, 2, pos, &gMax, &gMin, &pMax, &pMin);
                    }
                }
            };
            double offset = 0.0;
            for (int i = 0; i < r.nStaven; ++i) {
                const int s = m->volgorde[r.eersteInVolgorde + i];
                const double L = m->staven[s].lengte;
                const STR_REK_VERLOOP* c = blok[e][s];
                if (!Rek_InRunSelection(s) || !c || c[0].staaf == 0) {
                    // The offset advances for a skipped member as well, otherwise the positions of
                    // later members would shift towards the start.
                    offset += L;
                    continue;
                }
                // Both member ends are read exactly. In a group of members 4 and 5 long, the
                // second gives positions 9 and 4; only 9 is a group end, 4 is an inner joint.
                for (double x : {L, 0.0}) {
                    double xx = x, v[2];
                    const int n = Waarden(c, p->type, p->grootheid, &xx, 0, v);
                    const double pos = offset + x;
                    neem(pos, v, n, std::fabs(pos) <= 0.001 || std::fabs(pos - Lg) <= 0.001);
                }
                Rek_ForgetValuesAt();
                double x = 0.0;
                // Steps from one extreme to the next until the end of the member. The limit of 100
                // ends the walk when the search keeps returning the same place.
                for (int stap = 0; stap < 100 && x < L - 1e-5; ++stap) {
                    if (IsProcAborted()) break;
                    double xx = x, v[2];
                    int n = Waarden(c, p->type, p->grootheid, &xx, REK_ZOEK_EXTREMEN, v);
                    if (n == 0) break;
                    // A place found more than 0.001 outside the member is not used: the values are
                    // read again at the nearest member end.
                    const double binnen = std::min(std::max(xx, 0.0), L);
                    if (std::fabs(binnen - xx) > 0.001) {
                        double xb = binnen;
                        n = Waarden(c, p->type, p->grootheid, &xb, 0, v);
                    }
                    const double pos = offset + binnen;
                    neem(pos, v, n, false);
                    // Takes the unclamped place, so a find beyond L ends the loop, and x never
                    // moves back.
                    x = std::max(xx, x);
                }
                Rek_ForgetValuesAt();
                offset += L;
            }
            if (!monsters.empty()) {
                double rMax = -1e38, rMin = 1e38, posMax = 0, posMin = 0;
                for (const auto& [pos, w] : monsters) {
                    // Subtracts the chord between the end deflections. With ws = 2, we = 6 and Lg
                    // = 8 the chord at 2 is 3, so a deflection of 7 there counts as 4.
                    const double rel = w - (Lg > 0 ? ws + (we - ws) * pos / Lg : ws);
                    if (rel > rMax) rMax = rel, posMax = pos;
                    if (rel < rMin) rMin = rel, posMin = pos;
                }
                // Merged with the group values so far, which may come from the other entry of the
                // pair.
                if (rMax > gMax) gMax = rMax, pMax = posMax;
                if (rMin < gMin) gMin = rMin, pMin = posMin;
                Zet(r, 119, std::min({Lees(r, 119), ws, we}));
                Zet(r, 120, std::max({Lees(r, 120), ws, we}));
            }
            Zet(r, p->langs, gMax);
            Zet(r, p->langs + 1, gMin);
            Zet(r, p->positie, pMax);
            Zet(r, p->positie + 1, pMin);
            if (p->einden) {
                Zet(r, p->einden, eMax);
                Zet(r, p->einden + 1, eMin);
            }
        }
    }
    // 6. Values nothing wrote become 0.
    for (int g = 0; g < nGroepen; ++g) {
        STR_REK_STAAFGROEP& r = *m->groepen[g];
        // The limit 1e37 catches the untouched 1e38 of either sign and leaves real results alone.
        for (int d = 13; d <= 36; ++d)
            if (std::fabs(Lees(r, d)) > 1e37) Zet(r, d, 0.0);
        for (int d : {119, 120})
            if (std::fabs(Lees(r, d)) > 1e37) Zet(r, d, 0.0);
    }
    *merk = k;
    // The marker was set only after all groups were done, so from here the same kind is taken as
    // up to date.
    return 0;
}
