// A steel check pass through the frame kernel's hooks: a 10-storey, 3-bay frame of IPE 300 members
// (S235, fixed feet, wind at one side and a load on every beam) with 20 fundamental combinations,
// the first-storey beam of the first bay as the steel member under check. The time of an
// iteration is one pass (20 solves and 20 member checks); the counter "member check" is the time
// spent in the per-combination hook per combination.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>

#include "KrConRekModel.h"
#include "ProcesStaal.h"
#include "ProcesStaalCombinatie.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalResultaten.h"
#include "ProfielKeuzeRecord.h"
#include "RekCodes.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "RekRecords.h"
#include "RekSelectie.h"
#include "plat_krlib.h"

namespace {

// Ten storeys of three bays give 11 rows of 4 nodes, 44 in all, and 40 columns with 30 beams, 70
// members.
constexpr int kVerdiepingen = 10, kVelden = 3, kCombinaties = 20;

// Takes node numbers counted from 1 and returns the member's index counted from 0, or -1 when it
// could not be added. The member is added first with blank ends and length, which are then filled
// in from its nodes.
int Staaf(STR_REK_MODEL* m, int a, int b) {
    if (!Rek_AddMember(m, 0, 0, 1, 1, 0.0)) return -1;
    const int i = m->aantallen->nElementen - 1;
    STR_REK_STAAF& s = m->staven[i];
    s.beginKnoop = a;
    s.eindKnoop = b;
    const STR_REK_KNOOP p = m->knopen[a - 1], q = m->knopen[b - 1];
    const double L = std::hypot(q.x - p.x, q.z - p.z);
    // The length stands in three records, the member, its part and its group, and all three must
    // hold the same value.
    s.lengte = L;
    m->staafDelen[m->deelIndex[i]].lengte = L;
    m->groepen[i]->lengte = L;
    return i;
}

// The frame; *ligger receives the index of the first-storey beam of the first bay.
STR_REK_MODEL* Raamwerk(int* ligger) {
    STR_REK_MODEL* m = nullptr;
    if (Rek_CreateModel(&m) != 0) return nullptr;
    STR_REK_AANTALLEN& a = *m->aantallen;
    Rek_GrowArray(&m->materialen, 0, 5);
    STR_REK_MATERIAAL& mat = m->materialen[a.nMaterialen++];
    mat = STR_REK_MATERIAAL{};
    std::strcpy(mat.naam, "S235");
    // The stiffness is in kN/m2, in line with metres and kilonewtons (2.1e8 is 210000 N/mm2),
    // whereas fy stays in N/mm2.
    mat.E = mat.E2 = 2.1e8;
    mat.poisson = 0.3;
    mat.gamma = 78.5;
    mat.fy = mat.fy2 = 235.0;
    Rek_GrowArray(&m->profielen, 0, 5);
    STR_REK_PROFIEL& p = m->profielen[a.nProfielen++];
    p = STR_REK_PROFIEL{};
    std::strcpy(p.naam, "IPE300");
    p.A = p.Aeg = 5.381e-3;
    p.I = 8.356e-5;
    p.Iander = 6.04e-6;
    p.It = 2.01e-7;
    p.h = 0.3;
    const double h = 3.5, L = 6.0;
    const int perRij = kVelden + 1;
    // Node numbers run from 1, row by row: knoop(0, 0) is 1, knoop(1, 0) is 1 * 4 + 0 + 1 = 5 and
    // knoop(10, 3) is 44. The loop that adds the nodes must keep this order, or members, supports
    // and loads land on other nodes.
    auto knoop = [&](int rij, int kolom) { return rij * perRij + kolom + 1; };
    for (int r = 0; r <= kVerdiepingen; ++r)
        for (int k = 0; k < perRij; ++k) {
            const double v = r == 0 ? 1e15 : 0.0;
            Rek_AddNode(m, k * L, r * h, v, v, v, 0, 0, 0, 0, 0);
        }
    // the beam under check first: the governing query of the pass reads kernel member 1
    *ligger = Staaf(m, knoop(1, 0), knoop(1, 1));
    for (int r = 1; r <= kVerdiepingen; ++r) {
        for (int k = 0; k < perRij; ++k) Staaf(m, knoop(r - 1, k), knoop(r, k));
        // On the first storey the beams start at bay 1, because the beam of bay 0 is already in
        // the model; from 0 there would be two beams between nodes 5 and 6.
        for (int k = r == 1 ? 1 : 0; k < kVelden; ++k) Staaf(m, knoop(r, k), knoop(r, k + 1));
    }
    // rigid feet as supports of the kernel
    for (int k = 0; k < perRij; ++k)
        for (int richting : {1, 3, 5}) {
            // Four feet with three directions make 12 supports, so room is asked for before each
            // one and the reference is taken only afterwards.
            Rek_GrowArray(&m->opleggingen, a.nOpleggingen, 10);
            STR_REK_OPLEGGING& o = m->opleggingen[a.nOpleggingen++];
            o = STR_REK_OPLEGGING{};
            o.knoop = knoop(0, k);
            o.soort = REK_OPL_STAR;
            o.richting = richting;
            o.diagram = -1;
            m->knopen[knoop(0, k) - 1].ondersteund = 1;
        }
    // The order of these two calls fixes the case numbers used below: 1 is permanent, 2 is wind.
    Rek_AddLoadCase(m, "permanent", 0);
    Rek_AddLoadCase(m, "wind", 0);
    for (int i = 0; i < a.nElementen; ++i) {
        const STR_REK_STAAF& s = m->staven[i];
        // Equal heights pick out the beams. The exact comparison holds because both ends get their
        // z from the same product r * h, while the ends of a column differ by 3.5.
        if (m->knopen[s.beginKnoop - 1].z == m->knopen[s.eindKnoop - 1].z)
            Rek_AddMemberLoad(m, 1, i + 1, 22, -15.0, -15.0, 0.0, 0.0, 1.0);
    }
    for (int r = 1; r <= kVerdiepingen; ++r) Rek_AddNodeLoad(m, 2, knoop(r, 0), 17, 5.0, 1.0);
    for (int c = 1; c <= kCombinaties; ++c) {
        Rek_AddCombination(m, "uiterst", 1);
        // The permanent factor rises from 1.02 to 1.40. The wind factor grows too and changes sign
        // each time: 0.075 for combination 1, -0.15 for 2, -1.5 for 20.
        Rek_AddCombinationFactor(m, c, 1, 1.0 + 0.02 * c);
        Rek_AddCombinationFactor(m, c, 2, (c % 2 ? 1.0 : -1.0) * 0.075 * c);
    }
    if (Rek_AllocResults(m) != 0) {
        Rek_FreeModel(&m);
        return nullptr;
    }
    return m;
}

// Kept outside the functions because the hook's arguments have no place for a running total.
double gHookSeconden = 0.0;
int gHookAantal = 0;

// Stands in for the per-combination hook and hands its return code on unchanged, so the solve runs
// as it would without the timing.
int GetimedeToets(STR_REK_MODEL* model, int geval, int slag) {
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = ProcesStaal_ToetsCombinatie(model, geval, slag);
    gHookSeconden += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++gHookAantal;
    return rc;
}

// The model, lists and options are set up once before the timed loop; an iteration holds only the
// start of a pass, the solve with its hooks, the end and the governing query.
void StaalControlePass(benchmark::State& state) {
    HMODULE teksten = KRLIB_OpenTaalDll();
    int ligger = -1;
    STR_REK_MODEL* m = Raamwerk(&ligger);
    if (!m) {
        state.SkipWithError("the frame could not be built");
        return;
    }
    KrGlobalArray* mat = StaalModule_Materialen();
    // The record size has to be set before the resize, and the data pointer is read only after it.
    mat->recordSize = sizeof(MateriaalKeuzeRecord);
    mat->limit = 10;
    KrGlobalArray_Resize(mat, 1, 0);
    auto* mk = static_cast<MateriaalKeuzeRecord*>(mat->data);
    std::strcpy(mk->Naam, "S235");
    mk->MatSoort = 1;
    mk->Sterkte = 235.0;
    mat->count = 1;

    StaalToetsInstellingen inst{};
    StaalModelLijsten lijsten{};
    StaalToetsInstellingen_Init(&inst);
    ProcesStaal_AllocLijsten(&inst, &lijsten, 1, 1);
    // One steel member is checked, so each of these nine lists holds one record.
    for (KrGlobalArray* t : {inst.profielGroepen, inst.krachtVerlopen, inst.wringGegevens, inst.opleggingen,
                             inst.aandelen, lijsten.knikGegevens, lijsten.staafInvoer, lijsten.doorbuigingInstelling,
                             lijsten.staven})
        t->count = 1;
    *ProcesStaal_Element<StaalProfielVerwijzing>(inst.profielGroepen, 0) = StaalProfielVerwijzing{235.0f, 1, 1, 1, 1, 0, 1, 0};
    auto* s = ProcesStaal_Element<StaalStaafRecord>(lijsten.staven, 0);
    // The index is 0 here, as this beam was the first member added.
    s->eersteElement = static_cast<int16_t>(ligger);
    s->aantalElementen = 1;
    auto* k = ProcesStaal_Element<StaalKnikGegevens>(lijsten.knikGegevens, 0);
    k->klassifikatie[0] = k->klassifikatie[1] = 2;
    // Buckling lengths are in millimetres, while the length of the same 6 m beam two lines down is
    // in metres.
    k->kniklengte[0] = k->kniklengte[1] = 6000.0f;
    ProcesStaal_Element<ProcesStaal_Oplegging>(lijsten.staafInvoer, 0)->lengte = 6.0f;
    StaalToetsOpties opties{};
    StaalToetsOpties_Init(&opties, 1);
    opties.schakelaar[OPTIE_RAPPORTMODUS] = 2;

    int* tabel = nullptr;
    int d = 0;
    // The renumbering is done once; every solve reuses the table, which is freed after the loop.
    Rek_RenumberNodes(m, &tabel, &d);
    // The benchmark may call this function more than once, so the totals start at zero to keep
    // earlier calls out of the mean.
    gHookSeconden = 0.0;
    gHookAantal = 0;
    float uc = 0.0f;
    for (auto _ : state) {
        ProcesStaal_SetGang(0);
        ProcesStaal_InitGang();
        if (!ProcesStaal_Start(m, &inst, &lijsten, &opties, nullptr, 0)) {
            state.SkipWithError("the code libraries refused");
            break;
        }
        int code = 0, eq = 0;
        const int rc = Rek_SolveEx(m, &code, 1.6, 1.0, tabel, d, -1, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, ProcesStaal_Voorbereiden, ProcesStaal_Afsluiten,
                                   ProcesStaal_VoorBelastingGeval, ProcesStaal_NaBelastingGeval, ProcesStaal_VoorSlag,
                                   GetimedeToets, nullptr, 0, nullptr, &eq, 0);
        // Comes before the test of rc, so that a pass that was started is also ended when the
        // solve fails.
        ProcesStaal_Einde(false, m, true, false, false);
        if (rc != REK_OK) {
            state.SkipWithError(("the pass did not run: " + std::to_string(rc) + " " + std::to_string(code)).c_str());
            break;
        }
        const StaalToetsResultaat* r = ProcesStaal_MaatgevendeToetsing(5, -3, -2);
        // Without a governing check the counter shows 0.
        uc = r ? r->uc : 0.0f;
        benchmark::DoNotOptimize(uc);
    }
    state.counters["members"] = m->aantallen->nElementen;
    state.counters["combinations"] = kCombinaties;
    state.counters["governing uc"] = uc;
    // Mean per hook call in microseconds: 20 calls taking 0.001 s together give 50. Without calls
    // it is 0 instead of a division by zero.
    state.counters["member check us"] = gHookAantal ? 1e6 * gHookSeconden / gHookAantal : 0.0;
    // The breaks in the loop also lead here, so a refused or failed pass frees the same things as
    // a complete run.
    KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
    ProcesStaal_VrijLijsten(&inst, &lijsten);
    ProcesStaalLijsten_ResetVoorTests();
    KrGlobalArray_Free(mat);
    Rek_FreeModel(&m);
    SetHuidigRekModel(nullptr);
    KRLIB_CloseTaalDll(teksten);
}
BENCHMARK(StaalControlePass)->Unit(benchmark::kMillisecond);

}  // namespace
