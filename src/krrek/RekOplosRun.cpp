// The solution run of the current model.
#include "RekOplosRun.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <vector>

#include "KrConRekModel.h"
#include "RekBand.h"
#include "RekCodes.h"
#include "RekGevalResultaten.h"
#include "RekGroepDoorbuiging.h"
#include "RekIteratie.h"
#include "RekMatrices.h"
#include "RekOplossen.h"
#include "RekOpslag.h"
#include "RekResultaten.h"
#include "RekSamenvoegen.h"
#include "RekSelectie.h"
#include "RekTeksten.h"
#include "RekTrekDruk.h"
#include "RekGeheugen.h"
#include "plat_krbel_lasten.h"
#include "plat_krlib.h"

namespace {

// Solves a model for a range of load cases and combinations and stores the results per case. The
// linear stiffness is assembled once; each case then gets its load vector, nonlinear solution and
// results in one or more passes, and the envelopes follow when all cases are done. One Run object
// holds the working data, and once it exists every exit goes through the closure klaar, which
// calls the end callback and cleans up. Case indexes run over the load cases first and then the
// combinations, so index c means combination c - nL once c reaches nL.
constexpr int kTekstBelastinggeval = 0;
constexpr int kTekstCombinatie = 1;
constexpr int kTekstOplossen = 5;
constexpr int kFaseVoorbereiden = 4;

using rek::Nieuw;
using rek::Vrij;

// Does a combination use a load case of kind 5?
bool CombinatieMetSoort5(const STR_REK_MODEL* m, int ci) {
    // Without the table of first factors the start is -1, the loop does not run and the answer is
    // false.
    const int eerste = m->eersteFactor ? m->eersteFactor[ci] : -1;
    for (int f = eerste; f >= 0 && f < eerste + m->combinaties[ci].nFactoren; ++f) {
        // Factors number their load case from 1, so a 0 becomes -1 and is passed over by the range
        // test.
        const int lg = m->factoren[f].geval - 1;
        if (lg >= 0 && lg < m->aantallen->nBelastingGevallen && m->gevallen[lg].soort == 5) return true;
    }
    return false;
}

// The working data of one run; freed by the clean-up whatever ended the run.
struct Run {
    STR_REK_MODEL* model = nullptr;
    double** K = nullptr;
    void** KBlokken = nullptr;
    int nKBlokken = 0;
    // Copy of the linear stiffness, made only when there are marked members, whose contribution
    // differs per case.
    double** ref = nullptr;
    void** refBlokken = nullptr;
    int nRefBlokken = 0;
    double* vector = nullptr;
    STR_REK_STAAFWERK** werk = nullptr;
    void** werkBlokken = nullptr;
    int nWerkBlokken = 0;
    int* vrij = nullptr;
    int16_t* gemeld = nullptr;
    // Two numbers per case, at 2c and 2c + 1: the range of ids its results used. The envelope loop
    // at the end of the run needs them again.
    int* tellers = nullptr;
    STR_REK_STAAFBELASTING** eigenLasten = nullptr;  // per load case its own member-load array

    // Works from any stage of the set-up, because a pointer that was never filled is still null
    // and its block is skipped. The end springs go back first, while the work records are still in
    // hand.
    void Opruimen() {
        Rek_EndCourseReserve();
        if (werk) Rek_RestoreEndSprings(model, werk);
        if (K) Rek_BandFree(&K, &KBlokken, nKBlokken);
        if (ref) Rek_BandFree(&ref, &refBlokken, nRefBlokken);
        Rek_BandForgetKept();
        Rek_ForgetTransforms();
        Vrij(vector, "RekLastVector");
        // The work records are not freed but handed to the model, which keeps them after the run;
        // the next run starts by freeing them.
        if (werk) {
            model->werk = werk;
            model->werkBlokken = werkBlokken;
            model->nWerkBlokken = nWerkBlokken;
            werk = nullptr;
        }
        Vrij(vrij, "RekVrijeKnopen");
        Rek_FreeGroupDeflectionStore(model);
        Vrij(tellers, "RekGevalTellers");
        Vrij(gemeld, "RekGemeldeKnopen");
        model->tweedeSelectie = -1;
        // A load case whose array differs from the recorded one holds a private copy: that copy is
        // freed and the recorded array put back. An equal pointer is the model's own array and
        // must not be freed.
        if (eigenLasten) {
            for (int c = 0; c < model->aantallen->nBelastingGevallen; ++c) {
                if (model->staafBel[c] == eigenLasten[c]) continue;
                Vrij(model->staafBel[c], "RekPriveLasten");
                model->staafBel[c] = eigenLasten[c];
            }
            Vrij(eigenLasten, "RekEigenLasten");
        }
    }
};

// Does the system change with the state of the solution (tension-only or compression-only
// members, a member on an elastic foundation, a spring with a diagram)?
bool ToestandAfhankelijk(const STR_REK_MODEL* m, STR_REK_STAAFWERK* const* werk) {
    // Used to decide whether the factors of a single case can be used without a copy; one
    // state-dependent member or diagram spring is enough to need it.
    for (int i = 0; i < m->aantallen->nElementen; ++i)
        if (Rek_IsStateMember(werk[i])) return true;
    for (int i = 0; i < m->aantallen->nOpleggingen; ++i)
        if (m->opleggingen[i].soort == REK_OPL_DIAGRAM) return true;
    return false;
}

// The first part of every member, indexed again for the run.
void HerselecteerModel(STR_REK_MODEL* model) {
    // Only the model that is selected now is indexed again; another model's selection is left
    // alone.
    if (Rek_SelectedModel() != model) return;
    Rek_DeselectModel(model);
    Rek_SelectModel(model);
}

}  // namespace

// In the range -98 to -50 the type is coded in the mode: -53 gives type 3, and -50 gives type 0. A
// mode without a rule of its own, such as a positive case number, accepts every type, so there the
// case range alone makes the selection.
int Rek_CombinationInMode(int mode, int type) {
    if (mode == -4 || mode == -5) return type == 1;
    if (mode == -12 || mode == -22) return type == 2;
    if (mode >= -98 && mode <= -50) return type == -mode - 50;
    if (mode == -24) return type == 4 || type == 7;
    if (mode == -16) return type == 6;
    if (mode == -15) return type == 5;
    if (mode == -3) return KRBEL_IsCombinatieMetMogelijkeOmhullende(KrCon_NormBeton(), type) ? 1 : 0;
    return 1;
}

// Has the signature qsort asks for, on pairs of ints. The index decides equal priorities, so the
// order is fully determined although qsort is not stable: {3, 1} comes before {1, 2}, and {1, 2}
// before {4, 2}. Comparing instead of subtracting cannot overflow.
int Rek_CompareCombinationOrder(const void* a, const void* b) {
    const int* x = static_cast<const int*>(a);
    const int* y = static_cast<const int*>(b);
    if (x[1] != y[1]) return x[1] < y[1] ? -1 : 1;
    if (x[0] != y[0]) return x[0] < y[0] ? -1 : 1;
    return 0;
}

int Rek_SolveCases(STR_REK_MODEL* model, int* code, double demping, double tolerantie, const int* hernummering, int d,
                   int mode, RekGevalInit gevalInit, RekVolgendeSlag volgendeSlag, RekLastWaarde staafWaarde,
                   RekLastWaarde knoopWaarde, RekLastWaarde tempWaarde, RekFactorReductie staafReductie,
                   RekFactorReductie knoopReductie, RekStart start, RekEinde einde, RekGevalStap gevalStart,
                   RekGevalStap gevalEinde, RekSlagStap slagStart, RekSlagStap slagEinde, void* const* selectie,
                   int schakelaar, void* /*uitbreiding*/, int* vergelijking, int waarschuwing, int trekStrategie) {
    // Both outputs are optional; a local takes the place of an absent one, so the rest of the run
    // writes to them without a test.
    int codeLokaal = 0;
    if (!code) code = &codeLokaal;
    int vergLokaal = 0;
    if (!vergelijking) vergelijking = &vergLokaal;
    // 1.
    if (mode == -99) {
        *code = 0;
        // This mode solves nothing and calls no callback; it only has the envelope stored.
        Rek_StoreEnvelope(model, 1, 0);
        return REK_OK;
    }
    if (!model || !model->aantallen) return REK_GEHEUGEN;

    // 2. Set-up.
    Rek_FreeWorkRecords(model);
    HerselecteerModel(model);
    model->tweedeSelectie = -1;
    model->waarschuwing = 0;
    // A zero answer means that stored results have served the request. The code returned can still
    // be non-zero, when a callback stopped the replay. No working data exist yet, so there is
    // nothing to clean up.
    if (!Rek_LoadStoredResults(model, code, mode, start, einde, gevalStart, gevalEinde, slagStart, slagEinde, 0))
        return *code;
    Rek_LaadTeksten();
    Rek_SetSteelWarnings(waarschuwing);

    STR_REK_AANTALLEN& a = *model->aantallen;
    const int nL = a.nBelastingGevallen, nC = a.nCombinaties, nK = a.nKnopen;
    // Three equations per node. For nodes d = 4 positions apart the equations differ by at most 3
    // * 4 + 2 = 14, which with the diagonal makes 15 = 3d + 3 places.
    const int N = 3 * nK, B = 3 * d + 3;
    Run run;
    run.model = model;
    Rek_BeginCourseReserve();
    int resultaat = REK_OK;
    // A stop records the code and goes to the clean-up. By a callback or the user: the code out
    // says 10002; by the solver or the results: the code itself.
    auto stopDoor = [&](int rc, bool terugroep) {
        // The first code stays. A callback that answers 7 makes the run return 7, while the code
        // out becomes REK_AFGEBROKEN.
        if (*code == 0) *code = terugroep ? REK_AFGEBROKEN : rc;
        resultaat = rc;
    };
    // The end callback runs before the clean-up, so it still finds the working data, and it is
    // called after a failed set-up too. The envelopes come after the clean-up and only for a run
    // that ended well.
    auto klaar = [&]() {
        if (einde) einde(model, resultaat);
        run.Opruimen();
        if (resultaat == REK_OK) {
            if (mode == -22 || mode == -24) Rek_CombinationEnvelope(model, mode);
            if (mode == -12) Rek_StoreModeEnvelope(model, 1, 0);
            if (mode == -3) Rek_StoreEnvelope(model, 1, 0);
        }
        return resultaat;
    };

    // From here each allocation is tried only if the previous ones succeeded, and one test at the
    // end covers them all.
    bool ok = true;
    // The member-load arrays as they were (mode -30 does not refill private arrays from them,
    // but the clean-up still gives every load case its own array back).
    run.eigenLasten = Nieuw<STR_REK_STAAFBELASTING*>("RekEigenLasten", static_cast<size_t>(nL));
    ok = run.eigenLasten != nullptr;
    // Recorded before any case is prepared, because preparing a case may put a private array in
    // the model.
    for (int c = 0; ok && c < nL; ++c) run.eigenLasten[c] = model->staafBel[c];
    int gemarkeerd = 0;
    if (ok) run.gemeld = Nieuw<int16_t>("RekGemeldeKnopen", static_cast<size_t>(nK));
    ok = ok && run.gemeld &&
         Rek_MakeWorkRecords(model, 0, &run.werk, &run.werkBlokken, &run.nWerkBlokken, &run.vrij, &gemarkeerd, 0);
    ok = ok && Rek_BandAlloc(&run.K, &run.KBlokken, &run.nKBlokken, N, B) == 0;
    if (ok) run.vector = Nieuw<double>("RekLastVector", static_cast<size_t>(N));
    if (!ok || !run.vector) {
        stopDoor(REK_GEHEUGEN, false);
        return klaar();
    }

    // 3.
    if (start) {
        const int rc = start(model);
        if (rc) {
            stopDoor(rc, true);
            return klaar();
        }
    }
    // 4. The linear stiffness, once.
    Rek_BandClear(run.K, N, B);
    int rc = Rek_AssembleMembers(model, 0, run.werk, run.K, B, hernummering, schakelaar);
    if (rc) {
        stopDoor(rc, false);
        return klaar();
    }
    // The marked members are added to K per case. Without this copy to start from, the
    // contribution of one case would remain in the next.
    if (gemarkeerd) {
        if (Rek_BandAlloc(&run.ref, &run.refBlokken, &run.nRefBlokken, N, B) != 0) {
            stopDoor(REK_GEHEUGEN, false);
            return klaar();
        }
        Rek_BandCopy(run.refBlokken, run.KBlokken, N, B);
    }
    // 5.
    int eerste = 0, laatste = -1, prive = 0;
    if (!Rek_CaseRange(model, mode, &eerste, &laatste, &run.tellers, &prive)) {
        stopDoor(REK_GEHEUGEN, false);
        return klaar();
    }
    if (eerste < 0) eerste = 0;
    // With 3 load cases and 2 combinations the indexes run from 0 to 4. An empty range, such as
    // the initial 0 to -1, simply solves nothing.
    if (laatste > nL + nC - 1) laatste = nL + nC - 1;
    // One case of a linear model is factorised once: its factors need no copy.
    if (eerste == laatste && !ToestandAfhankelijk(model, run.werk)) Rek_BandKeepFactors(0);
    bool soort5InBereik = false;
    // For a load case the flag tells whether the range holds any load case of kind 5, not whether
    // that case is one itself. A combination looks at its own factors instead.
    for (int c = eerste; c <= laatste && c < nL; ++c) soort5InBereik = soort5InBereik || model->gevallen[c].soort == 5;

    // A combination of a model whose ties alone change state starts its iteration from the ties
    // the last combination left switched off (a load case starts with every tie active). Struts,
    // foundations and spring diagrams start as before: their release stiffness and damping follow
    // the iteration count, so a warm start would change their results.
    std::vector<unsigned char> trekUit;
    // Stays false until a combination has been solved, so the zeros first put in trekUit are never
    // applied as states.
    bool trekSetBewaard = false;
    if (nC > 0 && Rek_OnlyTiesChangeState(model, run.werk)) {
        try {
            trekUit.assign(static_cast<size_t>(a.nElementen), 0);
        } catch (const std::bad_alloc&) {
            trekUit.clear();  // without room every combination starts with every tie active
        }
    }

    std::time_t laatsteTekst = 0;
    char voortgang[80];
    // 6.
    for (int c = eerste; c <= laatste; ++c) {
        // a.
        const bool combinatie = c >= nL;
        int soort = 0, kind5 = 0;
        if (combinatie) {
            const int type = model->combinaties[c - nL].type;
            soort = Rek_UseResultKind(type);
            // The range can span combinations of other types; those are passed over here and again
            // in the envelope loop.
            if (!Rek_CombinationInMode(mode, type)) continue;
            kind5 = CombinatieMetSoort5(model, c - nL) ? 1 : 0;
        } else {
            kind5 = soort5InBereik ? 1 : 0;
        }
        // b.
        int type6 = 0;
        Rek_PrepareCase(model, c, run.werk, mode == -30 ? nullptr : run.eigenLasten, run.vrij, &type6);
        // c.
        if (gevalStart) {
            rc = gevalStart(model, c);
            // This answer drops the one case, with neither results nor a case-end call, and the
            // run goes on with the next.
            if (rc == REK_OVERSLAAN) continue;
            if (rc) {
                stopDoor(rc, true);
                return klaar();
            }
        }
        // d.
        int slag = 0;
        Rek_ShowProgress(model, mode, c, slag, kFaseVoorbereiden, &laatsteTekst);
        // e.
        double** K = run.K;
        if (gemarkeerd) {
            // Back to the linear stiffness, then the marked members are added as they are for this
            // case.
            Rek_BandCopy(run.KBlokken, run.refBlokken, N, B);
            rc = Rek_AssembleMarkedMembers(model, c, run.werk, K, B, hernummering, schakelaar);
            if (rc) {
                stopDoor(rc, false);
                return klaar();
            }
        }
        // f.
        STR_REK_KNOOPRESULTAAT** omh = nullptr;
        if (!Rek_MakeKindEnvelopes(model, soort, &omh)) {
            stopDoor(REK_GEHEUGEN, false);
            return klaar();
        }
        // g.
        if (gevalInit) gevalInit(model, c, soort);
        // h. The passes.
        do {
            // Passes count from 1. Without a volgendeSlag callback there is exactly one; with it
            // they go on until it answers a negative number.
            ++slag;
            Rek_RestoreEndSprings(model, run.werk);
            if (slagStart && (rc = slagStart(model, c, slag)) != 0) {
                stopDoor(rc, true);
                return klaar();
            }
            // The abort test comes before the load vector, after the solution and after the
            // results, so a stop waits for one step at most.
            if (IsProcAborted()) {
                stopDoor(REK_AFGEBROKEN, true);
                return klaar();
            }
            // Kept in a variable so that the text still exists while snprintf reads it. The number
            // shown counts from 1 within its own sort: with 3 load cases, index 4 is combination
            // 2.
            const CString tekst = Rek_Tekst(kTekstOplossen);
            std::snprintf(voortgang, sizeof voortgang, Rek_Tekst(combinatie ? kTekstCombinatie : kTekstBelastinggeval),
                          combinatie ? c - nL + 1 : c + 1, slag, tekst.GetString());
            Rek_ClearPassResults(model, c, 1, run.vector, N, run.werk, mode);
            rc = Rek_BuildLoadVector(model, run.werk, mode, c, 0, knoopWaarde, staafWaarde, tempWaarde, staafReductie,
                                     knoopReductie, run.vector, hernummering, schakelaar, run.vrij);
            if (rc) {
                stopDoor(rc, false);
                return klaar();
            }
            laatsteTekst = std::time(nullptr);
            // Only the first pass of a combination takes over the kept states.
            if (combinatie && slag == 1 && trekSetBewaard) Rek_ApplyTieStates(model, run.werk, trekUit.data());
            rc = Rek_SolveNonlinear(reinterpret_cast<void* const*>(run.KBlokken), run.vector, N, B, c, slag, demping,
                                    tolerantie, model, model->knopen, model->staven, model->opleggingen,
                                    model->diagrammen, model->aantallen, run.vrij, run.werk, hernummering, schakelaar,
                                    run.gemeld, voortgang, vergelijking, 0, type6, soort, 0, trekStrategie, 1);
            if (rc) {
                stopDoor(rc, false);
                return klaar();
            }
            // Reached only after a solution without error, so a failed one never leaves its
            // states. Each pass overwrites them, and the next combination starts from the last
            // pass.
            if (combinatie && !trekUit.empty()) {
                Rek_KeepTieStates(model, run.werk, trekUit.data());
                trekSetBewaard = true;
            }
            if (IsProcAborted()) {
                stopDoor(REK_AFGEBROKEN, true);
                return klaar();
            }
            rc = Rek_CaseResults(model, schakelaar, mode, c, slag, soort, staafWaarde, tempWaarde, staafReductie,
                                 run.vector, hernummering, run.werk, selectie, omh, kind5, &laatsteTekst, waarschuwing);
            if (rc) {
                stopDoor(rc, rc == REK_AFGEBROKEN);
                return klaar();
            }
            Rek_RestoreProfiles(model);
            if (IsProcAborted()) {
                stopDoor(REK_AFGEBROKEN, true);
                return klaar();
            }
            if (slagEinde) {
                rc = slagEinde(model, c, slag);
                if (rc) {
                    stopDoor(rc, true);
                    return klaar();
                }
            }
            // Only a run of a single case stores its separate passes. Rek_LoadStoredResults reads
            // them back from pass 1 until one is absent.
            if (mode > 0) Rek_StoreCase(model, mode, slag, 1, 0);
        } while (volgendeSlag && volgendeSlag(model, soort) >= 0);
        // i.
        Rek_GetTusIdRange(&run.tellers[2 * c], &run.tellers[2 * c + 1]);
        // j.
        if (mode != -4) {
            Rek_CommitTusMarks(model, c + 1, 0, run.tellers[2 * c], run.tellers[2 * c + 1]);
            // The final result goes under pass 0, beside the separate passes that count from 1.
            // Case numbers count from 1 as the modes do: index 3 is stored as case 4.
            Rek_StoreCase(model, c + 1, 0, 1, (mode == -22 || mode == -24) ? 1 : 0);
        }
        // k.
        Rek_NextTusId();
        Pgres_Update(combinatie ? 4 : 2, 1);
        // l.
        if (gevalEinde && (rc = gevalEinde(model, c)) != 0) {
            stopDoor(rc, true);
            return klaar();
        }
    }
    // 7. The envelopes of the combinations' kinds and of kind 5. A kind whose marks are all off
    // is not read again for the next combination of that kind.
    bool zonderMerk[64] = {};
    // Runs after all cases, when every id range is known.
    for (int c = eerste; c <= laatste; ++c) {
        if (c >= nL) {
            const int type = model->combinaties[c - nL].type;
            if (!Rek_CombinationInMode(mode, type)) continue;
            const int soort = Rek_UseResultKind(type);
            const bool telt = soort > 0 && soort < 64;  // kinds outside it are walked every time
            // The order of the tests matters: a kind already found without marks is not read
            // again, and a kind of 64 or more is still read but never noted, as it has no place in
            // the array.
            if (soort > 0 && !(telt && zonderMerk[soort]) &&
                !Rek_CommitTusMarks(model, c + 1, soort, run.tellers[2 * c], run.tellers[2 * c + 1]) && telt)
                zonderMerk[soort] = true;
            if (CombinatieMetSoort5(model, c - nL)) Rek_Kind5Envelope(model, c + 1, soort);
        } else if (model->gevallen[c].soort == 5) {
            Rek_Kind5Envelope(model, c + 1, 0);
        }
    }
    resultaat = REK_OK;
    return klaar();
}
