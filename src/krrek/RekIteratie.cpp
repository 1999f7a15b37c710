// Nonlinear iteration of one case.
#include "RekIteratie.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <cstdio>
#include <cstring>
#include <vector>

#include "KrConRekModel.h"
#include "RekBand.h"
#include "RekCodes.h"
#include "RekContactzones.h"
#include "RekMatrices.h"
#include "RekMeldingen.h"
#include "RekOpleggingen.h"
#include "RekTrekDruk.h"
#include "WarningList.h"
#include "plat_krlib.h"

namespace {

// Solves one case by repetition, because the stiffness depends on the result through spring
// supports, bedding and members that work in one direction. Each pass copies the reference band
// matrix and the loads, adds the state-dependent members and the supports, fixes directions
// without stiffness, factorises and solves. The displacements then update the springs, the
// switching members and the lift-off, which shape the matrix of the next pass. The loop ends when
// these have settled, at the iteration limit, on an error or on a user abort. The vector f goes in
// as loads and comes out as displacements, but only when the loop ends without error or abort.
constexpr double kNulDiagonaal = 1e-10;
constexpr double kVastgezet = 1e10;
constexpr int kWaarschuwingVeer = 25;
constexpr int kWaarschuwingBedding = 27;
constexpr int32_t kMechMeldingSlapTrekStaaf = 130;  // mechanics message: a slack tension member that carries load

int gStaalWaarschuwingen = 0;
int gIteraties = 0;

// The working storage of one call; its band system is the run's (kept with the factors, so
// that the cases of a run do not make it again).
struct Werk {
    double** rijen = nullptr;
    void** blokken = nullptr;
    // Holds the loads before the band solve and the displacements after it.
    std::vector<double> v;
    // One value per support, filled when the supports are applied and read again when the spring
    // change is measured.
    std::vector<double> steun;
};

}  // namespace

// These members get their matrix from Rek_StateMemberMatrix and are the reason to refresh the end
// values between passes.
bool Rek_IsStateMember(const STR_REK_STAAFWERK* w) {
    return (w->vlaggen & REK_WERK_BEDDING) || w->staafSoort == REK_STAAF_TREK || w->staafSoort == REK_STAAF_DRUK;
}

void Rek_SetSteelWarnings(int aan) { gStaalWaarschuwingen = aan; }
int Rek_SteelWarnings() { return gStaalWaarschuwingen; }
int Rek_LastIterationCount() { return gIteraties; }

int Rek_UpdateEndValues(STR_REK_MODEL* model, int geval, const double* u, const int* hernummering,
                        STR_REK_STAAFWERK** werk) {
    // Works on a copy of each record, so building the matrices and end forces leaves the member's
    // own state alone; only the two end values are written back. On a failure, the members already
    // handled keep their new values.
    for (int i = 0; i < model->aantallen->nElementen; ++i) {
        STR_REK_STAAFWERK* w = werk[i];
        if (w->afwezig) continue;
        STR_REK_STAAFWERK kopie;
        Rek_ClearWorkRecord(&kopie);
        kopie = *w;
        double K[36], R[9];
        int rc;
        if (Rek_IsStateMember(w)) {
            rc = Rek_StateMemberMatrix(model, geval, i, &kopie, K);
            Rek_MemberRotation(R, &kopie, model->knopen, 0);
        } else {
            rc = Rek_MemberMatrices(model, geval, 0, i, K, &kopie, 0, R);
        }
        if (rc) return rc;
        Rek_MemberEndForces(K, R, &kopie, u, hernummering, 0);
        // The sign of the first end is turned: end forces of -10 and 10 give 10 at both ends.
        w->eindWaarde[0] = -kopie.belasting[0];
        w->eindWaarde[1] = kopie.belasting[3];
    }
    return 0;
}

int Rek_SolveNonlinear(void* const* referentie, double* f, int N, int B, int geval, int /*slag*/, double demping,
                       double tolerantie, STR_REK_MODEL* model, STR_REK_KNOOP* knopen, STR_REK_STAAF* staven,
                       STR_REK_OPLEGGING* /*opleggingen*/, STR_REK_VEERDIAGRAM* /*diagrammen*/,
                       STR_REK_AANTALLEN* aantallen, const int* losseKnopen, STR_REK_STAAFWERK** werk,
                       const int* hernummering, int schakelaar, int16_t* gemeld, const char* voortgang,
                       int* vergelijking, int /*laatste*/, int fase, int soort, int /*eindwaarde*/,
                       int /*trekStrategie*/, int /*staafStatus*/) {
    if (vergelijking) *vergelijking = 0;
    gIteraties = 0;
    const int nKnopen = aantallen->nKnopen;
    const int nStaven = aantallen->nElementen;
    const int gevalNummer = geval + 1;
    Werk wk;
    if (!gemeld || Rek_BandWork(&wk.rijen, &wk.blokken, N, B) != 0) return REK_GEHEUGEN;
    try {
        wk.v.assign(static_cast<size_t>(N), 0.0);
        // At least one element, so the array is not empty for a model without supports.
        wk.steun.assign(static_cast<size_t>(std::max(1, aantallen->nOpleggingen)), 0.0);
    } catch (const std::bad_alloc&) {
        return REK_GEHEUGEN;
    }
    // per equation node its node in model numbering
    std::vector<int> knoopVan(static_cast<size_t>(nKnopen), -1);
    // The inverse of hernummering. Equation nodes that no model node maps to stay at -1 and are
    // never reported.
    for (int k = 0; k < nKnopen; ++k)
        if (hernummering[k] >= 0 && hernummering[k] < nKnopen) knoopVan[static_cast<size_t>(hernummering[k])] = k;

    int veren = 0;
    for (int i = 0; i < aantallen->nOpleggingen && !veren; ++i) veren = model->opleggingen[i].soort == REK_OPL_DIAGRAM;
    for (int i = 0; i < nStaven && !veren; ++i) veren = Rek_IsStateMember(werk[i]);
    // Fixed before the loop, because Rek_SpringChange gets veren by address and may change it.
    const bool toestandAfhankelijk = veren != 0;

    int K = 0;
    // The huge start value of W forces a first pass. H starts at 1e7 and is quartered after a pass
    // in which members still switch, until it is at most 0.02; that takes 15 quarterings and ends
    // near 0.0093.
    double W = 1e38, X = 0.001, H = 1e7;
    bool staafRust = false, contactRust = false;
    double verschuiving = 1e38, opgelichtLengte = 0.0;
    bool veerWaarschuwing = false, losWaarschuwing = false;
    bool afgebroken = false;
    const double tol = tolerantie;
    auto doorgaan = [&]() {
        // With springs, at least five passes are made and X has to be zero before the loop may
        // end, however small W already is.
        return (W > tol && K < kRekMaxIteraties) || (veren > 0 && (K < 5 || X != 0.0)) ||
               (!contactRust && K < kRekMaxIteraties) || (!staafRust && K < kRekMaxIteraties);
    };
    while (doorgaan()) {
        // 1, 2.
        if (IsProcAborted()) {
            afgebroken = true;
            break;
        }
        if (K > kRekMaxIteraties) break;
        // A local copy that grows by 1 percent per pass; after 10 passes it is about 1.105 times
        // the value passed in.
        demping *= 1.01;
        if (voortgang) {
            char tekst[80];
            std::snprintf(tekst, sizeof tekst, voortgang, K + 1);
            SetAbortMessage(tekst);
        }
        // 3.
        if (3 * tol > W || K >= kRekMaxIteraties - 1) X = 0.0;
        ++K;
        gIteraties = K;
        // 4, 5.
        std::memcpy(wk.v.data(), f, sizeof(double) * static_cast<size_t>(N));
        Rek_BandCopy(wk.blokken, referentie, N, B);
        int rc = Rek_AssembleStateMembers(werk, nStaven, wk.rijen, wk.v.data(), model, geval, knopen, staven, B,
                                          hernummering);
        if (rc == 0 && IsProcAborted()) {
            afgebroken = true;
            break;
        }
        // 6.
        int buitenTak = 0;
        if (rc == 0) {
            Rek_ApplySupports(model, wk.steun.data(), wk.rijen, wk.v.data(), N, B, gevalNummer, hernummering, X,
                              losseKnopen, fase, &buitenTak);
            if (buitenTak) veerWaarschuwing = true;
            // 7. Directions without stiffness are fixed; a connected node is reported once, in
            // whichever iteration its mechanism first appears.
            bool vast[3] = {false, false, false};
            // Done after members and supports have added their stiffness, and before factorising,
            // which cannot handle a zero pivot. Equations come in threes: e = 7 is direction 1 of
            // equation node 2.
            for (int e = 0; e < N; ++e) {
                if (std::fabs(wk.rijen[e][0]) < kNulDiagonaal) {
                    wk.rijen[e][0] = kVastgezet;
                    vast[e % 3] = true;
                }
                if (e % 3 != 2) continue;
                const int p = e / 3;
                const int k = knoopVan[static_cast<size_t>(p)];
                // gemeld is indexed by equation node and losseKnopen by model node. The caller
                // owns gemeld, so a mark set in an earlier call with the same array also silences
                // the report here.
                if ((vast[0] || vast[1] || vast[2]) && k >= 0 && !gemeld[p] && !(losseKnopen && losseKnopen[k])) {
                    Rek_ReportFixedNode(model, k, vast);
                    gemeld[p] = 1;
                }
                vast[0] = vast[1] = vast[2] = false;
            }
            // 8. An iteration or case whose system equals the last one factorised takes its factors.
            int eq = 0;
            rc = Rek_BandFactorKept(wk.rijen, N, B, &eq);
            if (vergelijking) *vergelijking = eq;
        }
        if (rc) {
            Rek_ReportNoConvergence(GetFocus(), model, geval, werk, nStaven, REK_RAPPORT_INSTABIEL);
            return REK_SINGULIER;
        }
        // 9.
        Rek_BandSolve(wk.rijen, wk.v.data(), N, B);
        const double W2 = Rek_SpringChange(model, wk.steun.data(), wk.v.data(), gevalNummer, demping, hernummering,
                                           &veren, losseKnopen, fase);
        staafRust = Rek_UpdateSwitchMembers(model, geval, wk.v.data(), hernummering, werk, K, H) == 1;
        // Lift-off is updated until the shift is 0.15 or less. A shift of 0.08 still counts as
        // moving in its own pass and as settled in the next; one below 1e-4 settles at once.
        if (verschuiving > 0.15) {
            int los = 0;
            verschuiving = Rek_UpdateLiftOff(model, wk.v.data(), hernummering, werk, &los, K, &opgelichtLengte);
            if (los) losWaarschuwing = true;
            if (IsProcAborted()) {
                afgebroken = true;
                break;
            }
            contactRust = verschuiving < 1e-4;
        } else {
            contactRust = true;
        }
        if (!staafRust && H > 0.02) {
            H *= 0.25;
            Rek_SetReleaseStiffness(model, werk, H);
        }
        // 10. The end values serve the parts whose state moves; without them they are left.
        rc = toestandAfhankelijk ? Rek_UpdateEndValues(model, geval, wk.v.data(), hernummering, werk) : 0;
        if (rc) {
            Rek_ReportNoConvergence(GetFocus(), model, geval, werk, nStaven, REK_RAPPORT_INSTABIEL);
            return REK_SINGULIER;
        }
        W = W2;
    }
    (void)schakelaar;
    // Settled: the limit of 50 iterations counts only when something still moves after the last.
    const bool gezet = !(W > tol) && contactRust && staafRust;
    if (afgebroken) {
        // An abort in the last permitted pass while something still moves returns the
        // no-convergence code, without the report. On either abort return, f still holds the
        // loads.
        if (K >= kRekMaxIteraties && !gezet) {
            if (vergelijking) *vergelijking = kRekMaxIteraties;
            return REK_MAXITT;
        }
        return REK_OK;
    }
    // 11.
    for (int i = 0; i < nStaven; ++i)
        if (werk[i]->staafSoort == REK_STAAF_DRUK) werk[i]->geschakeld = 0;
    // 12.
    if (gStaalWaarschuwingen && soort == 1) {
        if (veerWaarschuwing) WarningList_Add(KrCon_GetWarningOwner(), kRekTekstAlg, kWaarschuwingVeer, kRekStlWarn1, 0, nullptr);
        if (losWaarschuwing) WarningList_Add(KrCon_GetWarningOwner(), kRekTekstAlg, kWaarschuwingBedding, kRekStlWarn1, 0, nullptr);
    }
    // 13.
    std::memcpy(f, wk.v.data(), sizeof(double) * static_cast<size_t>(N));
    // 14.
    if (K >= kRekMaxIteraties && !gezet) {
        Rek_ReportNoConvergence(GetFocus(), model, geval, werk, nStaven, REK_RAPPORT_MAXITT);
        if (vergelijking) *vergelijking = kRekMaxIteraties;
        return REK_MAXITT;
    }
    // 15. Slack ties that carry load.
    for (int i = 0; i < nStaven; ++i) {
        const STR_REK_STAAFWERK* w = werk[i];
        // A slack member is reported only when it also carries load itself; being slack alone is
        // an ordinary outcome for a tension-only member.
        if (w->staafSoort == REK_STAAF_TREK && w->geschakeld && w->draagtBelasting) {
            const KRLIB_MECHMELDING melding{kMechMeldingSlapTrekStaaf, 6, 0, 0};
            KRLIB_Add_MechMelding(KRLIB_GetMeldingenPointer(), 0, &melding);
            Rek_AddSlackMember(model, gevalNummer, REK_STAAF_TREK, w->staaf);
        }
    }
    return REK_OK;
}
