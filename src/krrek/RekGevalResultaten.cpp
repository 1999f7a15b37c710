// Case results of a pass: node results, member end forces, result header, node envelopes, and
// the member courses with their envelopes.
#include "RekGevalResultaten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "KrConRekModel.h"
#include "RekCodes.h"
#include "RekGroepDoorbuiging.h"
#include "RekMatrices.h"
#include "RekOpslag.h"
#include "RekResultaten.h"
#include "RekSamenvoegen.h"
#include "RekStaafVerlopen.h"
#include "RekTeksten.h"
#include "WarningList.h"
#include "plat_krbel.h"
#include "plat_krlib.h"

namespace {

// Names of the text group and the detail texts (compared by pointer in the warning list).
const char kRekAlg[] = "REK_ALG";
const char kInstabVerpl[] = "REK_INSTAB_VERPL";
const char kInstabRotaties[] = "REK_INSTAB_ROTATIES";
const char kTrekMetDruk[] = "REK_TREKSTF_MET_DRUK";
const char kDrukMetTrek[] = "REK_DRUKSTF_MET_TREK";

// Load cases and combinations share one numbering from 0, combinations last. With 3 load cases,
// index 4 is combination 4 - 3 + 1 = 2.
bool IsCombinatie(const STR_REK_MODEL* m, int geval) { return geval >= m->aantallen->nBelastingGevallen; }

// "Belastinggeval 3" or "Combinatie 2", at most 100 characters.
void GevalLabel(const STR_REK_MODEL* m, int geval, char* buf, size_t n) {
    const bool comb = IsCombinatie(m, geval);
    const int nummer = comb ? geval - m->aantallen->nBelastingGevallen + 1 : geval + 1;
    char label[101];
    // The resource text is itself the format and receives one int, so a translation may hold no
    // other conversion. Longer results are cut at 100 characters.
    std::snprintf(label, sizeof label, GetResTekst(KRLIB_GetTxtLib(), "KRDGR_MELDINGEN_BG_BC_OMH", comb ? 1 : 0), nummer);
    std::snprintf(buf, n, "%s", label);
}

// Holds only for tension members, with veren[0] or veren[6] below 1. A compression member is not
// reported as switched off here.
bool Uitgeschakeld(const STR_REK_STAAF& s) {
    return s.staafSoort == REK_STAAF_TREK && (s.veren[0] < 1.0 || s.veren[6] < 1.0);
}

}  // namespace

// Force below which a switch member on the wrong side is not reported. staaf counts from 0 here,
// while profiel and materiaal count from 1. Without a deelIndex the member number is used as the
// part number.
double Rek_SwitchTolerance(const STR_REK_MODEL* m, int staaf) {
    const int d0 = m->deelIndex ? m->deelIndex[staaf] : staaf;
    const STR_REK_STAAFDEEL& deel = m->staafDelen[d0];
    const double A = m->profielen[deel.profiel - 1].A;
    const double f = m->materialen[deel.materiaal - 1].fy2;
    // Written as a negation so that a NaN strength also takes the fixed 0.1.
    if (!(f > 0)) return 0.1;
    // The factors together reduce to A times f: A = 0.002 and f = 235 give 0.47. From a product of
    // 1 upward the limit below holds.
    const double t = A * 1000000.0 * (f / 100.0) / 1000.0 / 10.0;
    return std::min(t, 1.0);
}

// Warns when a tension member carries compression or a compression member tension, positive N
// being tension. A force within the tolerance stays silent. staaf counts from 1, hence the minus
// one for the tolerance.
void Rek_CheckSwitchMemberForce(STR_REK_MODEL* m, int soort, double N, int geval, int /*slag*/, int staaf) {
    const double tol = Rek_SwitchTolerance(m, staaf - 1);
    const char* detail = nullptr;
    int nummer = 0;
    if (soort == REK_STAAF_TREK && N < -tol) {
        detail = kTrekMetDruk;
        nummer = 28;
    } else if (soort == REK_STAAF_DRUK && N > tol) {
        detail = kDrukMetTrek;
        nummer = 29;
    } else {
        return;
    }
    const bool comb = IsCombinatie(m, geval);
    CString regel = Rek_Tekst(comb ? 1 : 0);
    std::string label = regel.GetString();
    const size_t p = label.find('%');
    // Only the words before the number placeholder are wanted, since the number goes along as its
    // own argument. A text without a percent sign is used whole, up to 23 characters.
    if (p != std::string::npos) label.resize(p);
    if (label.size() > 23) label.resize(23);
    char a[3][32];
    std::snprintf(a[0], sizeof a[0], "%d", comb ? geval - m->aantallen->nBelastingGevallen + 1 : geval + 1);
    std::snprintf(a[1], sizeof a[1], "%d", staaf);
    std::snprintf(a[2], sizeof a[2], "%.3lf", N);
    const char* args[4] = {label.c_str(), a[0], a[1], a[2]};
    WarningList_Add(KrCon_GetWarningOwner(), kRekAlg, nummer, detail, 4, args);
}

// Writes label and number joined by a colon, such as "Combinatie:2". Trailing spaces go first, as
// the text before the placeholder normally ends in one. A buffer size of 0 or less leaves the
// buffer untouched, and a small one gets a cut, terminated text.
void Rek_CaseName(const STR_REK_MODEL* m, int geval, char* buffer, int grootte) {
    const bool comb = IsCombinatie(m, geval);
    CString regel = Rek_Tekst(comb ? 1 : 0);
    std::string label = regel.GetString();
    const size_t p = label.find('%');
    if (p != std::string::npos) label.resize(p);
    if (label.size() > 23) label.resize(23);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    const int nummer = comb ? geval - m->aantallen->nBelastingGevallen + 1 : geval + 1;
    if (grootte > 0) std::snprintf(buffer, static_cast<size_t>(grootte), "%s:%d", label.c_str(), nummer);
}

// Widens four envelopes with the node results of one case; a pair with a null target or source is
// passed over. The targets must hold starting values beforehand: on a record of zeros a first
// value of 5 leaves the minimum at 0.
void Rek_NodeEnvelope(STR_REK_KNOOPRESULTAAT* minR, STR_REK_KNOOPRESULTAAT* maxR, STR_REK_KNOOPRESULTAAT* minU,
                      STR_REK_KNOOPRESULTAAT* maxU, const STR_REK_KNOOPRESULTAAT* reacties,
                      const STR_REK_KNOOPRESULTAAT* verplaatsingen, int n) {
    struct Paar {
        STR_REK_KNOOPRESULTAAT* doel;
        const STR_REK_KNOOPRESULTAAT* bron;
        // 1 makes the target a minimum, 2 a maximum; the same number is stored in the record.
        int merk;
    };
    const Paar paren[4] = {{minR, reacties, 1}, {maxR, reacties, 2}, {minU, verplaatsingen, 1}, {maxU, verplaatsingen, 2}};
    for (const Paar& p : paren) {
        if (!p.doel || !p.bron) continue;
        for (int k = 0; k < n; ++k) {
            STR_REK_KNOOPRESULTAAT& d = p.doel[k];
            const STR_REK_KNOOPRESULTAAT& b = p.bron[k];
            d.knoop = b.knoop;
            d.merk = p.merk;
            for (int i = 0; i < 6; ++i) {
                const double oud = d.u[i], nieuw = b.u[i];
                d.u[i] = p.merk == 1 ? std::min(oud, nieuw) : std::max(oud, nieuw);
            }
        }
    }
}

int Rek_MemberGroupDeflections(int mode, int combinatieType, STR_REK_MODEL* model) {
    // These two modes go to the limits whatever the combination type, so the test must come before
    // the one on the type.
    if (mode == -22 || mode == -24) return Rek_GroupDeflectionLimits(model, 2);
    if (combinatieType == KRBEL_GetCombTypeOnmiddelijk(KrCon_NormBeton())) return 0;
    // The storage has to exist before the largest deflections can be found; failing to get it is
    // reported as out of memory.
    if (!Rek_GroupDeflectionStore(model)) return REK_GEHEUGEN;
    return Rek_GroupMaxDeflection(model);
}

// Turns the solved displacements u of one case into stored results: nodes, member end forces,
// header, envelopes, then courses. geval counts from 0 here but goes into the records and the
// course functions as geval + 1. The first nonzero code of a step ends the work, and an abort
// between steps gives REK_AFGEBROKEN; what was stored by then stays.
int Rek_CaseResults(STR_REK_MODEL* model, int schakelaar, int mode, int geval, int slag, int soort,
                    RekLastWaarde staafWaarde, RekLastWaarde tempWaarde, RekFactorReductie reductie, const double* u,
                    const int* hernummering, STR_REK_STAAFWERK** werk, void* const* selectie,
                    STR_REK_KNOOPRESULTAAT* omhullenden[4], int kind5, std::time_t* laatsteTekst, int waarschuwing) {
    STR_REK_MODEL* m = model;
    const STR_REK_AANTALLEN& a = *m->aantallen;
    const int nK = a.nKnopen, nS = a.nElementen, nL = a.nBelastingGevallen;
    std::time_t tijd = 0;
    // A local time stands in, so the progress calls get a valid pointer when the caller gave none.
    if (!laatsteTekst) laatsteTekst = &tijd;

    // This mode fills the work array of one load case and returns, without touching node or member
    // results.
    if (mode == -30) {
        // per member: minus the start moment, the end moment and the moment at mid-span
        if (!m->gevalWerk) {
            // Zeroed pointers mark cases without an array yet. Each array is made at the first
            // request for its case and used again later.
            m->gevalWerk = static_cast<double**>(
                KRLIB_calloc("RekGevalWerk", static_cast<size_t>(std::max(1, nL)), sizeof(double*), __FILE__, __LINE__));
            if (!m->gevalWerk) return REK_GEHEUGEN;
        }
        // Combinations have no place in the table, so they return success with nothing stored.
        if (geval < 0 || geval >= nL) return 0;
        if (!m->gevalWerk[geval]) {
            m->gevalWerk[geval] = static_cast<double*>(
                KRLIB_calloc("RekGevalWerk", 3 * static_cast<size_t>(std::max(1, nS)), sizeof(double), __FILE__, __LINE__));
            if (!m->gevalWerk[geval]) return REK_GEHEUGEN;
        }
        for (int i = 0; i < nS; ++i) {
            STR_REK_STAAFWERK* w = werk[i];
            double K[36], R[9];
            const int rc = Rek_MemberMatrices(m, geval, schakelaar, i, K, w, 0, R);
            if (rc) return rc;
            // Leaves the end forces in w->belasting, which the lines below read; K and R must come
            // from Rek_MemberMatrices for the same member.
            Rek_MemberEndForces(K, R, w, u, hernummering, schakelaar);
            const double L = m->staven[i].lengte;
            const STR_REK_STAAFDEEL& deel = m->staafDelen[m->deelIndex ? m->deelIndex[i] : i];
            const double q = i == geval ? m->materialen[deel.materiaal - 1].gamma * m->profielen[deel.profiel - 1].Aeg : 0.0;
            double* t = m->gevalWerk[geval] + 3 * i;
            t[0] = -w->belasting[2];
            t[1] = w->belasting[5];
            // The mean of the end moments less qL2/8 of a uniform load: ends -10 and -6 with q = 2
            // and L = 4 give -8 - 4 = -12.
            t[2] = (t[0] + t[1]) / 2 - q * L * L / 8;
        }
        return 0;
    }

    // 1. Progress.
    Rek_ShowProgress(m, mode, geval, slag, 6, laatsteTekst);

    // 2. Nodes.
    STR_REK_KNOOPRESULTAAT* verpl = m->knoopRes[0];
    STR_REK_KNOOPRESULTAAT* reac = m->knoopRes[1];
    double xmin = 1e300, xmax = -1e300, zmin = 1e300, zmax = -1e300;
    double T = 0.0, Rmax = 0.0;
    int knoopT = 0, knoopR = 0;
    for (int k = 0; k < nK; ++k) {
        for (STR_REK_KNOOPRESULTAAT* r : {&verpl[k], &reac[k]}) {
            r->geval = geval + 1;
            r->res = 0;
            r->merk = 0;
            r->knoop = k + 1;
        }
        // Cleared beforehand so that a direction the store does not write reads 0 and not the
        // value of the previous case.
        for (double& x : verpl[k].u) x = 0.0;
        Rek_StoreNodeDisplacement(verpl, u, k, 0, hernummering, schakelaar);
        const double kx = m->knopen[k].x, kz = m->knopen[k].z;
        xmin = std::min(xmin, kx), xmax = std::max(xmax, kx);
        zmin = std::min(zmin, kz), zmax = std::max(zmax, kz);
        double v[6];
        for (int i = 0; i < 6; ++i) v[i] = verpl[k].u[i];
        // The sum of both displacements, not their vector length: 0.03 and 0.04 count as 0.07.
        const double t = std::fabs(v[0]) + std::fabs(v[2]);
        if (t > T) T = t, knoopT = k;
        const double r = std::max({std::fabs(v[3]), std::fabs(v[4]), std::fabs(v[5])});
        if (r > Rmax) Rmax = r, knoopR = k;
    }
    // 3.
    if (IsProcAborted()) return REK_AFGEBROKEN;
    // 4. Instability warnings.
    if (waarschuwing && nK > 0) {
        char label[101];
        GevalLabel(m, geval, label, sizeof label);
        // Node numbers go out counted from 1, with the node's coordinates. The empty fifth
        // argument keeps the case label in sixth place.
        auto waarschuw = [&](const char* detail, const char* waarde, int knoop) {
            const STR_REK_KNOOP& kn = m->knopen[knoop];
            char a[3][40];
            std::snprintf(a[0], sizeof a[0], "%d", knoop + 1);
            std::snprintf(a[1], sizeof a[1], "%.3lf", kn.x);
            std::snprintf(a[2], sizeof a[2], "%.3lf", kn.z);
            const char* args[6] = {waarde, a[0], a[1], a[2], "", label};
            WarningList_Add(KrCon_GetWarningOwner(), kRekAlg, 33, detail, 6, args);
        };
        // The limit grows with the frame: a tenth of its larger overall dimension, so 2 for a
        // frame of 20 by 6.
        if (T > 0.1 * std::max(xmax - xmin, zmax - zmin)) {
            // Set before the test on automatic runs, so the model carries the flag even when no
            // text is added.
            m->waarschuwing = 1;
            if (!KRLIB_GetQuarnTestAuto()) {
                char w[40];
                std::snprintf(w, sizeof w, "%.3f", T);
                waarschuw(kInstabVerpl, w, knoopT);
            }
        }
        if (Rmax > 0.1) {
            m->waarschuwing = 1;
            // Rotations are also kept quiet while an optimisation runs, unlike the displacement
            // warning above.
            if (!KRLIB_GetQuarnTestAuto() && !KRLIB_GetOptimalisatieBezig()) {
                char w[40];
                // Three decimals suit values below 1; the general format keeps a very large
                // rotation short enough for the buffer.
                if (std::fabs(Rmax) < 1)
                    std::snprintf(w, sizeof w, "%.3f", Rmax);
                else
                    std::snprintf(w, sizeof w, "%g", Rmax);
                waarschuw(kInstabRotaties, w, knoopR);
            }
        }
    }
    // 5. Members.
    for (int i = 0; i < nS; ++i) {
        STR_REK_STAAFRESULTAAT& r = m->staafRes[i];
        // A fresh record first, so an absent member ends up with zero forces instead of those of
        // an earlier case.
        r = STR_REK_STAAFRESULTAAT{};
        r.geval = geval + 1;
        r.staaf = i + 1;
        STR_REK_STAAFWERK* w = werk[i];
        if (w->afwezig) continue;
        double K[36], R[9], Kc[36];
        const int rc = Rek_MemberMatrices(m, geval, schakelaar, i, K, w, 0, R);
        // Members after this one still hold their earlier records when the work stops here.
        if (rc) return rc;
        Rek_MemberEndForces(K, R, w, u, hernummering, schakelaar);
        Rek_TransformMatrix(K, R, w, schakelaar);
        Rek_AddEndForcesToNodes(Kc, w, m, u, hernummering);
        // directions 1, 3, 5: normal force, shear force, bending moment; the start with its sign
        // reversed, so that both ends read as internal forces of one sign convention
        static const int kRichting[3] = {0, 2, 4};
        for (int j = 0; j < 3; ++j) {
            // A member in uniform tension has, say, -50 at its start and 50 at its end; after the
            // reversal both read 50.
            r.begin[kRichting[j]] = -w->belasting[j];
            r.eind[kRichting[j]] = w->belasting[3 + j];
        }
        const STR_REK_STAAF& s = m->staven[i];
        if (s.staafSoort == REK_STAAF_TREK || s.staafSoort == REK_STAAF_DRUK) {
            const double Ns = r.begin[0], Ne = r.eind[0];
            // The larger and the smaller end force are both tested, because the force can change
            // sign along the member. With 3 at the start and -2 at the end, a tension member is
            // caught by the second call.
            Rek_CheckSwitchMemberForce(m, s.staafSoort, std::max(Ns, Ne), geval, slag, i + 1);
            Rek_CheckSwitchMemberForce(m, s.staafSoort, std::min(Ns, Ne), geval, slag, i + 1);
        }
        // Comes after the check, which must see the computed forces and not these zeros.
        if (Uitgeschakeld(s)) {
            for (double& x : r.begin) x = 0.0;
            for (double& x : r.eind) x = 0.0;
        }
    }
    // 6. The result header.
    if (!IsProcAborted() && m->kop) {
        STR_REK_RESULTAATKOP& kop = *m->kop;
        double grootste[3] = {0, 0, 0}, som[3] = {0, 0, 0};
        for (int k = 0; k < nK; ++k)
            for (int d = 0; d < 3; ++d) {
                // The largest displacement is taken without its sign, while the reactions are
                // summed with theirs, so opposite reactions cancel.
                grootste[d] = std::max(grootste[d], std::fabs(verpl[k].u[d]));
                som[d] += reac[k].u[d];
            }
        for (int d = 0; d < 3; ++d) {
            kop.maxVerplaatsing[d] = grootste[d];
            kop.somReactie[d] = som[d];
        }
    }
    // 7. The model's envelope of the reactions.
    if (IsProcAborted()) return REK_AFGEBROKEN;
    if (m->omhullende)
        for (int k = 0; k < nK; ++k)
            for (int d = 0; d < 6; ++d) {
                const double v = reac[k].u[d], mn = m->omhullende[k].u[d], mx = m->omhullende[nK + k].u[d];
                // One array holds both envelopes: the minima of the nK nodes first, the maxima
                // from place nK on.
                m->omhullende[k].u[d] = std::min(mn, v);
                m->omhullende[nK + k].u[d] = std::max(mx, v);
            }
    // 8. The node envelopes of the kind and of kind 0.
    if (IsProcAborted()) return REK_AFGEBROKEN;
    // Only kinds 1 to 10 bring node envelopes of their own; the four pointers follow the parameter
    // order, reactions before displacements. Kind 0 below takes in the case regardless of its
    // kind.
    if (soort >= 1 && soort <= 10 && omhullenden)
        Rek_NodeEnvelope(omhullenden[0], omhullenden[1], omhullenden[2], omhullenden[3], reac, verpl, nK);
    STR_REK_KNOOPRESULTAAT** nul = m->soort[0].omh;
    Rek_NodeEnvelope(nul[0], nul[1], nul[2], nul[3], reac, verpl, nK);
    // 9.
    if (mode == -4) return 0;
    // 10. The member courses.
    int rc = Rek_CaseMemberCourses(m, schakelaar, geval + 1, staafWaarde, tempWaarde, reductie, selectie, werk, 0, u,
                                   hernummering);
    if (rc) return rc;
    // 11.
    if (IsProcAborted()) return REK_AFGEBROKEN;
    Rek_ShowProgress(m, mode, geval, slag, 7, laatsteTekst);
    // 12. Into the blocks of kind 0.
    rc = Rek_MergeCaseCourses(m, schakelaar, geval + 1, 0, kind5);
    if (rc) return rc;
    if (!IsCombinatie(m, geval)) {
        // 13. A load case remembers whether kind 0 holds its courses.
        m->gevallen[geval].werk[3] = m->soort[0].blok[0] ? 1 : 0;
    } else if (mode < 0) {
        // 14. A combination in an envelope run: into its own kind, then the member groups.
        rc = Rek_MergeCaseCourses(m, schakelaar, geval + 1, soort, kind5);
        if (rc) return rc;
        // The combinations have their own table from 0, hence the load cases are subtracted.
        const int type = m->combinaties[geval - nL].type;
        const int16_t variant = KrCon_NormBeton();
        if (variant >= 2 && KRBEL_IsCombTypeDoorbuiging(variant, type)) {
            // Runs after the merge because it works on the kind that has just taken in this
            // combination.
            rc = Rek_GroupSagExtremes(m, soort);
            if (rc) return rc;
        }
        // The called function decides further: the type that KRBEL_GetCombTypeOnmiddelijk gives
        // leads to work there only in modes -22 and -24.
        if (type == 2 || KRBEL_IsCombTypeOnmiddellijk(variant, type)) {
            rc = Rek_MemberGroupDeflections(mode, type, m);
            if (rc) return rc;
        }
    }
    // 15.
    if (IsProcAborted()) return REK_AFGEBROKEN;
    return 0;
}
