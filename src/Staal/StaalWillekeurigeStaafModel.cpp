// The arbitrary steel member's frame model of one plane, its kernel run with the module's error
// reporting, and the result tables that the out-of-plane pass leaves for the verification engine.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "CombinatieLijst.h"
#include "KrConRekModel.h"
#include "KrConStaafModel.h"
#include "ProcesStaalRecords.h"
#include "QnWinServices.h"
#include "RekCodes.h"
#include "RekExtremen.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "RekOpslag.h"
#include "RekResultaatVragen.h"
#include "StaalWillekeurigeStaaf.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

// Text groups for GetResTekst. Items 0 and 1 of this group name the two load cases, items 0 to 3
// of the next one the four combinations.
constexpr int kGroepGevallen = 17403;
constexpr int kGroepCombinaties = 17404;
constexpr int kMaxFactoren = 999;

// Rows are indexed by combination number from 0, and AllocResultaten gives the three arrays the
// same length. The plane index of aanpendelend is that of the record's paired fields.
struct ResultaatTabellen {
    KrGlobalArray rijen{};         // StaalKrachtVerloop, one per combination
    KrGlobalArray aanpendelend[2]{};  // doubles, one per combination, per plane
};

// The tables live in a static, so they outlast the call that fills them. Their memory goes with
// VrijResultaten or with the next AllocResultaten.
ResultaatTabellen& Tabellen() {
    static ResultaatTabellen t;
    return t;
}

// A missing or empty text falls back to the bare number, so the third combination is then called
// "3". A text may hold one %d, which receives nummer.
void Naam(char* doel, size_t n, HMODULE tekst, int groep, int item, int nummer) {
    const char* f = GetResTekst(tekst, groep, item);
    std::snprintf(doel, n, f && *f ? f : "%d", nummer);
}

// Fills the factor array of one combination. The memory stays with k until the caller frees it;
// false means that the array could not be sized.
bool Factoren(STAAFMODEL_COMBINATIE& k, std::initializer_list<STAAFMODEL_FACTOR> f) {
    k.factoren.recordSize = sizeof(STAAFMODEL_FACTOR);
    k.factoren.limit = kMaxFactoren;
    if (KrGlobalArray_Resize(&k.factoren, static_cast<int>(f.size()), 0) != 0) return false;
    auto* d = static_cast<STAAFMODEL_FACTOR*>(k.factoren.data);
    int i = 0;
    for (const STAAFMODEL_FACTOR& e : f) d[i++] = e;
    k.factoren.count = i;
    return true;
}

// The trace hooks of a module run: one debug line each, a neutral answer.
void TraceInit(STR_REK_MODEL*, int, int) { OutputDebugStringA("krcon_inibob\n"); }
int TraceVolgende(STR_REK_MODEL*, int) {
    OutputDebugStringA("krcon_nxtbob\n");
    return -1;
}
double TraceStaaf(int, int, int) {
    OutputDebugStringA("krcon_stfbob\n");
    return 1.0;
}
double TraceKnoop(int, int, int) {
    OutputDebugStringA("krcon_knpbob\n");
    return 1.0;
}
double TraceTemp(int, int, int) {
    OutputDebugStringA("krcon_tempbob\n");
    return 1.0;
}
// Hands the factor back as it came, so the reduction changes nothing.
double TraceReductie(int, int, float factor) {
    OutputDebugStringA("krcon_perm_faktor_reduktie\n");
    return factor;
}

// Replaces the table by n zeroed records. A row that no later step fills therefore reads as 0 and
// not as a value of the run before.
bool AllocTabel(KrGlobalArray* t, int n, int grootte) {
    KrGlobalArray_Free(t);
    *t = KrGlobalArray{};
    t->recordSize = grootte;
    t->limit = n;
    if (KrGlobalArray_Resize(t, n, 0) != 0 || !t->data) return false;
    std::memset(t->data, 0, static_cast<size_t>(n) * grootte);
    t->count = n;
    return true;
}

}  // namespace

// Builds material, profile, loads, combinations and member, in that order, since each step refers
// to what the one before appended. The result is the creation code, 10002 when there is no model,
// 3 when a material, profile or factor step fails, and otherwise that of BouwStaafModel. On a
// failure the model stays in *slot for the caller.
int StaalWillekeurigeStaaf_BouwModel(HMODULE tekst, STR_REK_MODEL** slot, const STR_STAAL_WILLEKEURIGESTAAF* r,
                                     int gang) {
    // 1.
    const int code = Rek_CreateModel(slot);
    if (code != 0) return code;
    if (!*slot) return 10002;
    STR_REK_MODEL* model = *slot;
    // 2. The kernel's material key of steel; the profile library names no other for type 1.
    const char* materiaal = "Staal";
    char kwaliteit[16];
    // The strength is cut to a whole number: 235.0 gives "S235".
    std::snprintf(kwaliteit, sizeof kwaliteit, "S%d", static_cast<int>(r->fy));
    const int16_t norm = KRLIB_GetNormStaal();
    // 3.
    if (!BouwStaafMateriaal(model, materiaal, norm, kwaliteit)) return 3;
    // The profile library gives moduli in N/mm2; the kernel computes in kN and m (kN/m2).
    STR_REK_MATERIAAL& m = model->materialen[model->aantallen->nMaterialen - 1];
    // 1 N/mm2 is 1000 kN/m2, so 210000 becomes 2.1e8. The scaling works on the material entry just
    // added and must happen once.
    m.E *= 1000.0;
    m.E2 *= 1000.0;
    // 4.
    char naam[48];
    std::memcpy(naam, r->profielNaam, sizeof naam);
    naam[sizeof naam - 1] = '\0';
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char* c = naam; *c; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    // For the second plane the section is turned. A name with direction 1 or 3 loses its letter,
    // another gets a Z: "HEA200" becomes "HEA200Z". The Z needs a free byte before the terminator.
    if (gang == 1) {
        const int32_t rich = KRPRF_GetRichtingUitNaam(naam, 5);
        if (rich == 1 || rich == 3) {
            int32_t weg = 0;
            KRPRF_Strip_Rich(naam, &weg, 0);
        } else if (std::strlen(naam) + 1 < sizeof naam) {
            std::strcat(naam, "Z");
        }
    }
    // 5.
    if (!Rek_AddProfile(model, naam, materiaal, norm, kwaliteit)) return 3;
    // The reference takes indexes from 0, hence count minus 1 for the material and the profile
    // appended last.
    if (!Rek_AddProfileReference(model, model->aantallen->nMaterialen - 1, model->aantallen->nProfielen - 1)) return 3;
    // 6.
    const int v = gang == 1 ? 1 : 0;
    STAAFMODEL_BELASTINGGEVAL gevallen[2]{};
    Naam(gevallen[0].naam, sizeof gevallen[0].naam, tekst, kGroepGevallen, 0, 1);
    Naam(gevallen[1].naam, sizeof gevallen[1].naam, tekst, kGroepGevallen, 1, 2);
    // The axial force goes in unnegated: the member model applies minus it at the second node,
    // where the kernel's x axis points away from the member, so a positive (compressive) value
    // pushes the member together. Negated as well it would pull: compression checked as tension.
    const float perm[] = {r->normaalPermanent,    r->aanpendelendPermanent[v], r->momentLinksPermanent[v],
                          r->momentRechtsPermanent[v], r->qPermanent[v],         r->fPermanent[v],
                          r->wringPermanent};
    // Same order as perm: the copying below goes by position, so a value moved in one list must
    // move in the other. Axial force and torsion have one value for both planes, the rest is
    // picked with v.
    const float var[] = {r->normaalVeranderlijk,    r->aanpendelendVeranderlijk[v], r->momentLinksVeranderlijk[v],
                         r->momentRechtsVeranderlijk[v], r->qVeranderlijk[v],         r->fVeranderlijk[v],
                         r->wringVeranderlijk};
    const float* bron[2] = {perm, var};
    for (int g = 0; g < 2; ++g) {
        STAAFMODEL_BELASTINGGEVAL& b = gevallen[g];
        b.normaalkracht = bron[g][0];
        // The leaning load travels in moduleVeld1, and the torsion in moduleVeld2 further on.
        b.moduleVeld1 = bron[g][1];
        b.eindLastBegin = bron[g][2];
        b.eindLastEind = bron[g][3];
        b.verdeeldeLast = bron[g][4];
        b.verdeeldeLast2 = 0.0;
        b.puntLast = bron[g][5];
        // Both load cases share one distance per plane, so the permanent and the variable point
        // load act at the same place.
        b.puntLastPositie = r->fAfstand[v];
        b.moduleVeld2 = bron[g][6];
    }
    STAAFMODEL_COMBINATIE combinaties[4]{};
    // VulMomenten solves the combinations of type 1, thus the first two; the rows of types 2 and 7
    // stay zero.
    const int soorten[4] = {1, 1, 2, 7};
    for (int k = 0; k < 4; ++k) {
        Naam(combinaties[k].naam, sizeof combinaties[k].naam, tekst, kGroepCombinaties, k, k + 1);
        combinaties[k].type = soorten[k];
    }
    // Pairs of load case (from 1) and factor. With gammaG1 1.35, psi1 0.5 and gammaQ1 1.5 the
    // first combination is 1.35 times permanent plus 0.75 times variable. After a failed
    // allocation the remaining arrays stay empty.
    const bool ok =
        Factoren(combinaties[0], {{1, r->gammaG1}, {2, static_cast<double>(r->psi1) * r->gammaQ1}}) &&
        Factoren(combinaties[1], {{1, r->gammaG2}, {2, r->gammaQ2}}) &&
        Factoren(combinaties[2], {{1, 1.0}, {2, r->psiBruikbaarheid}}) && Factoren(combinaties[3], {{1, 1.0}});
    int resultaat = 3;
    if (!ok) {
        OutOfMemoryAbort();
    } else {
        // 7.
        const int opleggingen[2] = {OPL_SCHARNIER, OPL_ROL};
        resultaat = BouwStaafModel(model, STAAFMODEL_STAAL, r->lengte, opleggingen, 0.0, gevallen, combinaties, 2, 4);
    }
    // 8.
    for (STAAFMODEL_COMBINATIE& k : combinaties) KrGlobalArray_Free(&k.factoren);
    return resultaat;
}

StaalWillekeurigeStaafHaken StaalWillekeurigeStaaf_TraceHaken();

// Solves the current model for one set and returns 1 on success. On any other outcome the model is
// reset and the current model pointer cleared, so a caller has to fetch or build a model again
// before the next run.
int StaalWillekeurigeStaaf_RunKernel(HWND venster, int, int set, const StaalWillekeurigeStaafHaken* haken,
                                     void* resultaat, int vlag) {
    // 1.
    STR_REK_MODEL* model = HuidigRekModel();
    if (!model) return 0;
    HMODULE tekst = KRLIB_GetTxtLib();
    // 2. The kernel keeps no run-mode word of its own: nothing to save or restore.
    Rek_ResetModel(model, Rek_ResetModeOfKind(set));
    // 3. The general services here keep no abort window: its install count is 0.
    const int installaties = 0;
    // 4.
    int* tabel = nullptr;
    // The renumbering table comes from this call and is released below, after the solve, also when
    // the solve is skipped or fails.
    int d = 0, code = Rek_RenumberNodes(model, &tabel, &d);
    int vergelijking = 0;
    if (IsProcAborted()) {
        code = 10002;
    } else if (code == 0) {
        // 5. The kernel takes a reduction hook for node loads as well: the neutral one.
        const StaalWillekeurigeStaafHaken h = haken ? *haken : StaalWillekeurigeStaafHaken{};
        // Without hooks an empty set is passed on.
        int c = 0;
        Rek_SolveEx(model, &c, 1.6, 1.0, tabel, d, set, TraceInit, TraceVolgende, TraceStaaf, TraceKnoop, TraceTemp,
                    TraceReductie, TraceReductie, h.start, h.einde, h.gevalStart, h.gevalEinde, h.slagStart,
                    h.slagEinde, static_cast<void* const*>(resultaat), 0, nullptr, &vergelijking, vlag);
        code = c;
        // An abort during the solve overrules the kernel's own code.
        if (IsProcAborted()) code = 10002;
    }
    if (tabel) KRLIB_Free("RekHernummering", &tabel, sizeof(int), __FILE__, __LINE__);
    // 6.
    if (code == 0) {
        // Recorded after a successful solve only, so the selection does not point at a set without
        // results.
        model->huidigeSelectie = set;
        return 1;
    }
    // 7.
    const bool afgebroken = code == 10002 && IsProcAborted();
    // The number counts from 0 in groups of three. For REK_INSTAB 7 is shown as 3 (7 / 3 + 1) and
    // 2 (7 % 3 + 1); REK_MAXITT shows it undivided.
    const int h = vergelijking;
    if (afgebroken) {
        if (installaties < 1) MessageResText(venster, tekst, "REK_ABORT", MB_OK, 0);
    } else {
        switch (code) {
            // Code 99 ends the run without a message.
            case 99: break;
            case 2: MessageResText(venster, tekst, "REK_INSTAB", MB_OK, 0, h / 3 + 1, h % 3 + 1); break;
            case 3: MessageResText(venster, tekst, "REK_MEMORY", MB_OK, 0); break;
            case 10001: MessageResText(venster, tekst, "REK_MAXITT", MB_OK, 0, h); break;
            case 11010: MessageResText(venster, tekst, "REK_MAXVERG", MB_OK, 0, 500); break;
            case 12005:
            case 13004: MessageResText(venster, tekst, "REK_INSTAB_TOS_ITT2", MB_OK, 0); break;
            default: Rek_ShowError(venster, code); break;
        }
    }
    Rek_ResetModel(model, 0);
    SetHuidigRekModel(nullptr);
    return 0;
}

int StaalWillekeurigeStaaf_AllocResultaten(int n) {
    ResultaatTabellen& t = Tabellen();
    // Without combinations one row is still made, so the tables exist.
    const int m = n < 1 ? 1 : n;
    if (!AllocTabel(&t.rijen, m, sizeof(StaalKrachtVerloop)) || !AllocTabel(&t.aanpendelend[0], m, sizeof(double)) ||
        !AllocTabel(&t.aanpendelend[1], m, sizeof(double))) {
        OutOfMemoryAbort();
        return 0;
    }
    return 1;
}

// Solves the type 1 combinations and stores moment and shear at begin, middle and end. It
// reallocates all tables first, so VulWringing and VulAanpendelend have to run after it or their
// values are lost.
int StaalWillekeurigeStaaf_VulMomenten() {
    STR_REK_MODEL* model = HuidigRekModel();
    if (!model || !model->aantallen) return 0;
    const int n = model->aantallen->nCombinaties;
    if (!StaalWillekeurigeStaaf_AllocResultaten(n)) return 0;
    const int nGevallen = model->aantallen->nBelastingGevallen;
    const double L = model->staven && model->aantallen->nElementen > 0 ? model->staven[0].lengte : 0.0;
    auto* rijen = static_cast<StaalKrachtVerloop*>(Tabellen().rijen.data);
    for (int k = 0; k < n; ++k) {
        if (model->combinaties[k].type != 1) continue;
        StaalKrachtVerloop& rij = rijen[k];
        rij.combinatie = static_cast<int16_t>(k + 1);
        // The result sets number the load cases first: with 2 cases, combination index 0 is set 3.
        const int set = nGevallen + k + 1;
        const bool ok = Rek_Solve(model, set, 1, nullptr) == 0;
        const double x[3] = {0.0, L / 2.0, L};
        double M[3], V[3];
        for (int p = 0; p < 3; ++p) {
            // A failed solve does not stop the loop. Its row gets huge values instead of zeros,
            // which would look like an unloaded member.
            if (!ok) {
                M[p] = V[p] = 1e10;
                continue;
            }
            double c[6];
            for (int comp : {4, 0, 1, 5, 3, 2}) c[comp] = Rek_ResultAt(model, set, 1, 1, x[p], comp, 2);
            // Of the six components read, 1 is the moment and 0 the shear force.
            M[p] = c[1];
            V[p] = c[0];
        }
        // From kNm to Nmm and from kN to N: 12.5 kNm is stored as 12500000.
        rij.Mbegin = static_cast<float>(M[0] * 1e6);
        rij.Mmidden = static_cast<float>(M[1] * 1e6);
        rij.Meind = static_cast<float>(M[2] * 1e6);
        rij.Vbegin = static_cast<float>(V[0] * 1e3);
        rij.Vmidden = static_cast<float>(V[1] * 1e3);
        rij.Veind = static_cast<float>(V[2] * 1e3);
    }
    return 1;
}

namespace {

// The factor of a load case in entry k of the global combination list (0 when absent).
template <class F>
double SomOverFactoren(int k, F waarde) {
    // Adds waarde(load case, factor) over the factors of entry k. Without a list, or with k beyond
    // its end, the sum is 0.
    const KrGlobalArray* lijst = GetGlobaleCombinatieLijst();
    if (!lijst || !lijst->data || k >= lijst->count) return 0.0;
    const auto& c = static_cast<const STR_GLOBALE_COMBINATIE*>(lijst->data)[k];
    double som = 0.0;
    for (int i = 0; i < c.nFactoren && i < kMaxCombinatieFactoren; ++i)
        som += waarde(c.factoren[i].belastingGeval, c.factoren[i].factor);
    return som;
}

}  // namespace

int StaalWillekeurigeStaaf_VulWringing(const STR_STAAL_WILLEKEURIGESTAAF* r) {
    KrGlobalArray& t = Tabellen().rijen;
    auto* rijen = static_cast<StaalKrachtVerloop*>(t.data);
    for (int k = 0; k < 2 && rijen && k < t.capacity; ++k) {
        const double s = SomOverFactoren(k, [&](int geval, double f) {
            return geval == 1 ? f * r->wringPermanent : geval == 2 ? f * r->wringVeranderlijk : 0.0;
        });
        rijen[k].Mwringing = static_cast<float>(1e6 * s);
    }
    return 1;
}

// Here the list decides which load cases take part, while the factors are the record's own gammas
// of row k. The outcome goes from kN to N.
int StaalWillekeurigeStaaf_VulAanpendelend(const STR_STAAL_WILLEKEURIGESTAAF* r, int vlak) {
    if (vlak < 0 || vlak > 1) return 1;
    KrGlobalArray& t = Tabellen().aanpendelend[vlak];
    auto* w = static_cast<double*>(t.data);
    const float gammaG[2] = {r->gammaG1, r->gammaG2}, gammaQ[2] = {r->gammaQ1, r->gammaQ2};
    for (int k = 0; k < 2 && w && k < t.capacity; ++k) {
        const double s = SomOverFactoren(k, [&](int geval, double) {
            return geval == 1   ? static_cast<double>(r->aanpendelendPermanent[vlak]) * gammaG[k]
                   : geval == 2 ? static_cast<double>(r->aanpendelendVeranderlijk[vlak]) * gammaQ[k]
                                : 0.0;
        });
        w[k] = 1000.0 * s;
    }
    return 1;
}

// The pointer goes into the table itself and is valid until the next allocation or release. An
// index outside the table gives null.
StaalKrachtVerloop* StaalWillekeurigeStaaf_ResultaatRij(int k) {
    const KrGlobalArray& t = Tabellen().rijen;
    if (!t.data || k < 0 || k >= t.capacity) return nullptr;
    return static_cast<StaalKrachtVerloop*>(t.data) + k;
}

// 0.0 stands for a bad plane, a bad index and a missing table, as well as for a real zero.
double StaalWillekeurigeStaaf_ResultaatWaarde(int k, int vlak) {
    if (vlak < 0 || vlak > 1) return 0.0;
    const KrGlobalArray& t = Tabellen().aanpendelend[vlak];
    if (!t.data || k < 0 || k >= t.capacity) return 0.0;
    return static_cast<const double*>(t.data)[k];
}

// Row pointers handed out before are invalid after this.
void StaalWillekeurigeStaaf_VrijResultaten() {
    ResultaatTabellen& t = Tabellen();
    KrGlobalArray_Free(&t.rijen);
    KrGlobalArray_Free(&t.aanpendelend[0]);
    KrGlobalArray_Free(&t.aanpendelend[1]);
}
