// Envelopes of member courses.
#include "RekOmhullende.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "RekPosities.h"
#include "RekVerloop.h"
#include "RekWaarden.h"

namespace {

int Aantal(const STR_REK_VERLOOP* r, int cap) {
    int n = 0;
    while (n < cap && r[n].staaf != 0) ++n;
    return n;
}

double Start(const STR_REK_VERLOOP& r) { return r.d[0] + r.d[2]; }
double Einde(const STR_REK_VERLOOP& r) { return r.d[0] + r.d[2] + r.d[1]; }

double Teken(int type, int rij) { return KREXT_BEP_WISKUNDIG_TEKEN(Rek_ComponentOfQuantity(type, rij)); }

// The value of the record (course or tabulated) at x, mathematical sign.
double Wiskundig(const STR_REK_VERLOOP& r, int type, int q, double x) {
    if (Rek_IsTabulated(r)) return Rek_TableValue(r, q, x);
    double v = 0;
    Rek_IntervalValue(r, q, type, x, &v, 0.0);
    return v;
}

double Fysisch(const STR_REK_VERLOOP& r, int type, int rij, double x) { return Teken(type, rij) * Wiskundig(r, type, rij, x); }

// The case's record that holds x: at a boundary the one starting there (einde false) or the one
// ending there (einde true).
const STR_REK_VERLOOP* RecordBij(const STR_REK_VERLOOP* g, int n, double x, bool einde) {
    const STR_REK_VERLOOP* best = nullptr;
    for (int i = 0; i < n; ++i) {
        if (g[i].staaf == 0) break;
        if (x >= Start(g[i]) - 0.001 && x <= Einde(g[i]) + 0.001) {
            if (!best) best = &g[i];
            if (!einde && std::fabs(x - Start(g[i])) <= 0.001) return &g[i];
            if (einde && std::fabs(x - Einde(g[i])) <= 0.001) return &g[i];
        }
    }
    if (!best && n > 0 && g[0].staaf != 0) best = x < Start(g[0]) ? &g[0] : &g[Aantal(g, n) - 1];
    return best;
}

int Grootheden(int type) { return (type == 1 || type == 4) ? 2 : 4; }

void ZetLijn(STR_REK_VERLOOP& r, int q, double xa, double va, double xe, double ve) {
    const int k = kRekC0 + 2 * (q - 1);
    double helling = xe != xa ? (ve - va) / (xe - xa) : 0.0;
    double as = va - helling * (xa - r.d[2]);
    if (std::fabs(helling) < 1e-10) helling = 0.0;
    if (std::fabs(as) < 1e-10) as = 0.0;
    r.d[k] = as;
    r.d[k + 1] = helling;
}

bool Getabuleerd(const STR_REK_VERLOOP* set, int cap) { return Aantal(set, cap) > 0 && Rek_IsTabulated(set[0]); }

// The crossings of zero of the governing quantity of a difference record between a and b,
// added to uit.
void Kruisingen(const STR_REK_VERLOOP& verschil, int type, int rij, double a, double b, std::vector<double>& uit) {
    STR_REK_VERLOOP r[2];
    r[0] = verschil;
    r[1] = STR_REK_VERLOOP{};
    double x = a + 0.001;
    bool eerste = true;
    for (int stap = 0; stap < 1000 && x < b; ++stap) {
        int gevonden = 0, klasse = 0, fout = 0;
        double xx = x;
        Rek_NextSpecialPosition(r, 1, 1, eerste ? 1 : 0, REK_ZOEK_DOEL, type, rij, 0.0, &gevonden, &xx, &klasse, &fout);
        eerste = false;
        if (fout || !gevonden || !(xx < b)) break;
        if (xx > a + 0.001 && xx < b - 0.001) uit.push_back(xx);
        x = std::max(xx, x) + 0.001;
    }
    Rek_ForgetValuesAt();  // the position list now belongs to this record
}

void Kopieer(STR_REK_VERLOOP& naar, const STR_REK_VERLOOP& van, double start) {
    for (int k = kRekC0; k < 15; ++k) naar.d[k] = van.d[k];
    naar.d[3] = start - Start(van) + van.d[3];
    naar.geval[0] = naar.geval[1] = naar.geval[2] = van.geval[0];
    naar.vergelijking = van.vergelijking;
}

bool ZelfdeConstanten(const STR_REK_VERLOOP& a, const STR_REK_VERLOOP& b) {
    for (int k = kRekC0; k <= kRekTemperatuur; ++k)
        if (a.d[k] != b.d[k]) return false;
    return true;
}

// Joins neighbouring pieces of the case that carry the same constants.
void VoegSamen(STR_REK_VERLOOP* set, int cap, int geval) {
    int n = Aantal(set, cap);
    for (int i = 0; i + 1 < n;) {
        STR_REK_VERLOOP& a = set[i];
        const STR_REK_VERLOOP& b = set[i + 1];
        const bool gebed = a.d[kRekAfschuiving] < 0 && !Rek_IsTabulated(a);
        if (a.geval[0] == geval && b.geval[0] == geval && !Rek_IsTabulated(a) && ZelfdeConstanten(a, b) &&
            std::fabs(Einde(a) - Start(b)) <= 1e-9 && (!gebed || std::fabs(a.d[3] + a.d[1] - b.d[3]) <= 1e-9)) {
            a.d[1] += b.d[1];
            std::memmove(static_cast<void*>(&set[i + 1]), &set[i + 2], sizeof(STR_REK_VERLOOP) * static_cast<size_t>(n - i - 2));
            set[n - 1] = STR_REK_VERLOOP{};
            --n;
            continue;
        }
        ++i;
    }
}

// The record of the difference of R and S: S's record with the constants R - S.
void Verschilrecord(const STR_REK_VERLOOP& R, const STR_REK_VERLOOP& S, int type, STR_REK_VERLOOP& D) {
    const int nC = KREXT_GET_N_VERGL(type);
    D = S;
    for (int k = 0; k < nC; ++k) D.d[kRekC0 + k] = R.d[kRekC0 + k] - S.d[kRekC0 + k];
    D.d[kRekTemperatuur] = R.d[kRekTemperatuur] - S.d[kRekTemperatuur];
}

// May the difference of R and S cross the target over [a, b]? false when it provably does not,
// teken then the side R stands on where the two records gave their difference polynomial, else 0.
bool KanKruisen(const STR_REK_VERLOOP& R, const STR_REK_VERLOOP& S, int type, int rij, double a, double b, int& teken) {
    // Most differences stay clear of 0 over the overlap: then the search, which would find
    // no crossing, is left out, and (for the difference of the two records themselves) the
    // side that governs is known without the values at the midpoint. The bound reads of its
    // record only the interval, which the difference record has from S.
    RekVeelterm veelterm;
    const bool tweeRecords =
        !Rek_IsTabulated(R) && !Rek_IsTabulated(S) && Rek_DifferencePolynomial(R, S, type, rij, &veelterm);
    teken = 0;
    if (!tweeRecords) {
        STR_REK_VERLOOP D;
        Verschilrecord(R, S, type, D);
        if (!Rek_CoursePolynomial(D, type, rij, 0.0, &veelterm)) return true;
    }
    const bool kruist = !Rek_NoTargetCrossing(S, veelterm, type, rij, a + 0.001, b - 0.001, &teken);
    if (!tweeRecords) teken = 0;  // the bound of the difference record tells no side
    return kruist;
}

// Does R govern S (dir -1 minimum, +1 maximum) on the part [p, q] between two crossings: by the
// side known from the difference polynomial, else by the values at the midpoint.
bool Regeert(const STR_REK_VERLOOP& R, const STR_REK_VERLOOP& S, int type, int rij, int dir, int teken, double p,
             double q) {
    const double m = (p + q) / 2;
    const double verschil = teken != 0 ? Teken(type, rij) * teken : Fysisch(R, type, rij, m) - Fysisch(S, type, rij, m);
    return dir < 0 ? verschil < 0 : verschil > 0;
}

// Course merge of one record R into one set (dir -1 minimum, +1 maximum); *veranderd is set when
// R governs somewhere.
int VoegRecordToe(STR_REK_VERLOOP* set, int cap, const STR_REK_VERLOOP& R, int type, int rij, int dir, bool* veranderd) {
    // kept from call to call: only their length is new
    static std::vector<double> grenzen;
    static std::vector<std::pair<double, double>> delen;
    int nSet = Aantal(set, cap);  // counted again after every split
    for (int j = 0; j < nSet; ++j) {
        const STR_REK_VERLOOP S = set[j];
        const double a = std::max(Start(S), Start(R)), b = std::min(Einde(S), Einde(R));
        if (!(b - a > 0.001)) continue;
        int teken = 0;
        grenzen.assign(1, a);
        if (!KanKruisen(R, S, type, rij, a, b, teken)) {
            Rek_ForgetValuesAt();  // as the search does
        } else {
            STR_REK_VERLOOP D;
            Verschilrecord(R, S, type, D);
            Kruisingen(D, type, rij, a, b, grenzen);
        }
        grenzen.push_back(b);
        delen.clear();
        for (size_t p = 0; p + 1 < grenzen.size(); ++p)
            if (Regeert(R, S, type, rij, dir, teken, grenzen[p], grenzen[p + 1])) delen.push_back({grenzen[p], grenzen[p + 1]});
        int stukken = 1;
        for (auto it = delen.rbegin(); it != delen.rend(); ++it) {
            const double p = it->first, q = it->second;
            if (q < Einde(set[j]) - 0.001) {
                if (!Rek_SplitCourseRecord(set, q, cap)) return REK_OMH_VOL;
                ++stukken;
            }
            int deel = j;
            if (p > Start(set[j]) + 0.001) {
                if (!Rek_SplitCourseRecord(set, p, cap)) return REK_OMH_VOL;
                ++stukken;
                deel = j + 1;
            }
            Kopieer(set[deel], R, Start(set[deel]));
        }
        if (!delen.empty()) {
            nSet = Aantal(set, cap);
            *veranderd = true;
        }
        j += stukken - 1;
    }
    return 0;
}

void Tabelwaarden(const STR_REK_VERLOOP& r, int type, double x, double v[4]) {
    for (int q = 1; q <= Grootheden(type); ++q) v[q - 1] = Wiskundig(r, type, q, x);
}

// Tabulated merge of the case into one set.
void VoegTabelToe(STR_REK_VERLOOP* set, int cap, const STR_REK_VERLOOP* g, int n, int type, int rij, int dir) {
    const int m = Aantal(set, cap);
    for (int i = 0; i < m; ++i) {
        STR_REK_VERLOOP& P = set[i];
        const double xa = Start(P), xe = Einde(P);
        const STR_REK_VERLOOP* ga = RecordBij(g, n, xa, false);
        const STR_REK_VERLOOP* ge = RecordBij(g, n, xe, true);
        if (!ga || !ge) continue;
        const double ca = Fysisch(*ga, type, rij, xa), ce = Fysisch(*ge, type, rij, xe);
        const double pa = Fysisch(P, type, rij, xa), pe = Fysisch(P, type, rij, xe);
        const bool govA = dir < 0 ? ca < pa : ca > pa;
        const bool govE = dir < 0 ? ce < pe : ce > pe;
        if (!govA && !govE) continue;
        const int id = ga->geval[0];
        if (govA) P.geval[1] = P.geval[0] = id;
        if (govE) P.geval[2] = P.geval[0] = ge->geval[0];
        double eigenA[4], eigenE[4], gA[4], gE[4];
        Tabelwaarden(P, type, xa, eigenA);
        Tabelwaarden(P, type, xe, eigenE);
        Tabelwaarden(*ga, type, xa, gA);
        Tabelwaarden(*ge, type, xe, gE);
        for (int q = 1; q <= Grootheden(type); ++q)
            ZetLijn(P, q, xa, govA ? gA[q - 1] : eigenA[q - 1], xe, govE ? gE[q - 1] : eigenE[q - 1]);
    }
}

}  // namespace

int Rek_SingleRecordGoverns(const STR_REK_VERLOOP& S, const STR_REK_VERLOOP& R, int type, int rij, int dir) {
    if (Rek_IsTabulated(R) || Rek_IsTabulated(S) || Start(S) != Start(R) || Einde(S) != Einde(R)) return -1;
    const double a = Start(S), b = Einde(S);
    if (!(b - a > 0.001)) return 0;
    int teken = 0;
    const bool kruist = KanKruisen(R, S, type, rij, a, b, teken);
    Rek_ForgetValuesAt();  // as the merge leaves it
    if (kruist) return -1;
    return Regeert(R, S, type, rij, dir, teken, a, b) ? 1 : 0;
}

void Rek_TakeOverRecord(STR_REK_VERLOOP& S, const STR_REK_VERLOOP& R) { Kopieer(S, R, Start(S)); }

int Rek_SplitCourseRecord(STR_REK_VERLOOP* records, double x, int cap) {
    const int n = Aantal(records, cap);
    for (int i = 0; i < n; ++i) {
        STR_REK_VERLOOP& r = records[i];
        if (!(x > Start(r) && x < Einde(r))) continue;
        if (x - Start(r) < 0.001 || Einde(r) - x < 0.001) return 1;
        if (n >= cap) return 0;
        std::memmove(static_cast<void*>(&records[i + 2]), &records[i + 1], sizeof(STR_REK_VERLOOP) * static_cast<size_t>(n - i - 1));
        records[i + 1] = r;
        STR_REK_VERLOOP& t = records[i + 1];
        const double deel = x - Start(r);
        t.d[0] = r.d[0] + deel;
        t.d[1] = r.d[1] - deel;
        t.d[3] = r.d[3] + deel;
        r.d[1] = deel;
        return 1;
    }
    return 1;
}

int Rek_SplitTableRecord(STR_REK_VERLOOP* records, int i, double x, int cap) {
    const int n = Aantal(records, cap);
    if (i < 0 || i >= n) return 1;
    STR_REK_VERLOOP& r = records[i];
    if (!(x > Start(r) + 0.01 && x < Einde(r) - 0.01)) return 1;
    if (n >= cap) return 0;
    std::memmove(static_cast<void*>(&records[i + 2]), &records[i + 1], sizeof(STR_REK_VERLOOP) * static_cast<size_t>(n - i - 1));
    records[i + 1] = r;
    const double deel = x - Start(r);
    // both parts keep the straight line of the piece (its constants are in run coordinates)
    records[i + 1].d[0] = r.d[0] + deel;
    records[i + 1].d[1] = r.d[1] - deel;
    r.d[1] = deel;
    return 1;
}

void Rek_RefineTableEnvelope(STR_REK_VERLOOP* opslag, int cap, const STR_REK_VERLOOP* g, int n, int type, int rij) {
    for (int s = 0; s < 2; ++s) {
        STR_REK_VERLOOP* set = opslag + static_cast<size_t>(s) * (cap + 1);
        const int dir = s == 0 ? -1 : 1;
        for (int i = 0; i < Aantal(set, cap); ++i) {
            if (Aantal(set, cap) >= cap - 1 || Aantal(opslag + static_cast<size_t>(1 - s) * (cap + 1), cap) >= cap - 1) return;
            const STR_REK_VERLOOP P = set[i];
            double slechtst = 0.0, xs = 0.0;
            for (double x = Start(P) + 0.001; x < Einde(P) - 0.001; x += 0.001) {
                const STR_REK_VERLOOP* r = RecordBij(g, n, x, false);
                if (!r) continue;
                const double c = Fysisch(*r, type, rij, x), p = Fysisch(P, type, rij, x);
                const double tekort = dir > 0 ? c - p : p - c;
                if (tekort > 0.001 * std::fabs(p) && tekort > 1e-9 && tekort > slechtst) {
                    slechtst = tekort;
                    xs = x;
                }
            }
            if (slechtst <= 0.0) continue;
            if (!Rek_SplitTableRecord(set, i, xs, cap)) return;
            STR_REK_VERLOOP* ander = opslag + static_cast<size_t>(1 - s) * (cap + 1);
            for (int j = 0; j < Aantal(ander, cap); ++j)
                if (xs > Start(ander[j]) && xs < Einde(ander[j])) {
                    Rek_SplitTableRecord(ander, j, xs, cap);
                    break;
                }
        }
    }
}

int Rek_EnvelopeCourse(STR_REK_VERLOOP* opslag, int cap, const STR_REK_VERLOOP* geval, int n, int type, int rij,
                       int eerste, int tabuleren, int* fout, bool veranderd[2]) {
    *fout = 0;
    bool nietGevraagd[2];
    if (!veranderd) veranderd = nietGevraagd;
    // a set the case does not govern anywhere stays as it was; every other path counts as a change
    veranderd[0] = veranderd[1] = true;
    STR_REK_VERLOOP* sets[2] = {opslag, opslag + static_cast<size_t>(cap) + 1};
    n = std::min(Aantal(geval, n), cap);
    if (eerste) {
        std::memset(static_cast<void*>(opslag), 0, sizeof(STR_REK_VERLOOP) * (2 * static_cast<size_t>(cap) + 2));
        if (n == 0) return 0;
        if (tabuleren && type == 3) {
            const int m = Rek_TabulateCourse(geval, n, sets[0], cap, 0.1, fout);
            if (*fout) return *fout;
            std::memcpy(static_cast<void*>(sets[1]), sets[0], sizeof(STR_REK_VERLOOP) * static_cast<size_t>(m));
        } else {
            // both sets start as the case's course
            for (STR_REK_VERLOOP* s : sets) std::memcpy(static_cast<void*>(s), geval, sizeof(STR_REK_VERLOOP) * static_cast<size_t>(n));
        }
        return 0;
    }
    if (n == 0) return 0;
    if (type == 3 && tabuleren && !Getabuleerd(sets[0], cap) && Aantal(sets[0], cap) > 0) {
        std::vector<STR_REK_VERLOOP> werk;
        try {
            werk.assign(static_cast<size_t>(kRekMaxVerloop) + 1, STR_REK_VERLOOP{});
        } catch (const std::bad_alloc&) {
            return *fout = REK_OMH_GEHEUGEN;
        }
        for (STR_REK_VERLOOP* s : sets) {
            std::fill(werk.begin(), werk.end(), STR_REK_VERLOOP{});
            const int m = Rek_TabulateCourse(s, Aantal(s, cap), werk.data(), std::min(cap, kRekMaxVerloop), 0.1, fout);
            if (*fout) return *fout;
            std::memset(static_cast<void*>(s), 0, sizeof(STR_REK_VERLOOP) * (static_cast<size_t>(cap) + 1));
            std::memcpy(static_cast<void*>(s), werk.data(), sizeof(STR_REK_VERLOOP) * static_cast<size_t>(m));
        }
    }
    if (Getabuleerd(sets[0], cap) || Getabuleerd(sets[1], cap)) {
        if (type == 3 && rij <= 3) Rek_RefineTableEnvelope(opslag, cap, geval, n, type, rij);
        for (int s = 0; s < 2; ++s) VoegTabelToe(sets[s], cap, geval, n, type, rij, s == 0 ? -1 : 1);
        return 0;
    }
    veranderd[0] = veranderd[1] = false;
    for (int i = 0; i < n; ++i)
        for (int s = 0; s < 2; ++s) {
            const int rc = VoegRecordToe(sets[s], cap, geval[i], type, rij, s == 0 ? -1 : 1, &veranderd[s]);
            if (rc) {
                veranderd[0] = veranderd[1] = true;
                return *fout = rc;
            }
        }
    // only pieces taken from the case are joined
    for (int s = 0; s < 2; ++s)
        if (veranderd[s]) VoegSamen(sets[s], cap, geval[0].geval[0]);
    return 0;
}
