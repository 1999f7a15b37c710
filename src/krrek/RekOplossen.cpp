// Solution entry, node renumbering and error texts.
#include "RekOplossen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "QnWinServices.h"
#include "RekCodes.h"
#include "RekExtremen.h"
#include "RekOpslag.h"
#include "RekResultaten.h"
#include "RekSelectie.h"
#include "plat_krlib.h"
#include "plat_mfc.h"

namespace {

// Chooses a node order with a small band width, looks for stored results before a solution, and
// offers the simple solution entry with its error message. Rek_Solve ties these together: it
// renumbers, runs the solution with the table found, frees the table, and then either sets the
// model's selection or shows the error and empties the results. An order is held as a position per
// node, so the table is indexed by node. The last order chosen is kept in a variable shared by all
// models.
constexpr const char* kTagTabel = "RekHernummering";
constexpr int kMaxFoutRegels = 50;
// A text table with fewer lines than this is not used, and then no message appears.
constexpr int kMinFoutRegels = 48;

// Written by Rek_RenumberCore only; asking for one particular order through Rek_RenumberWith
// leaves it as it was.
int gLaatsteVolgorde = REK_VOLGORDE_IDENTITEIT;

// The largest difference of positions over the members.
int Bandmaat(const std::vector<int>& positie, const int* paren, int nStaven) {
    // A member between positions 2 and 7 counts 5, and the largest count sets the band width of
    // the whole system. Without members the answer is 0.
    int d = 0;
    for (int s = 0; s < nStaven; ++s) d = std::max(d, std::abs(positie[paren[2 * s]] - positie[paren[2 * s + 1]]));
    return d;
}

std::vector<int> Identiteit(int n) {
    std::vector<int> p(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) p[static_cast<size_t>(i)] = i;
    return p;
}

// Places nodes breadth first from a node with few members, so that connected nodes get nearby
// positions. For three nodes with members 0-2 and 2-1 the order becomes 0, 2, 1: every member then
// spans 1 position, where the plain numbering spans 2.
std::vector<int> CuthillMcKee(int n, const int* paren, int nStaven) {
    std::vector<int> graad(static_cast<size_t>(n), 0);
    std::vector<std::vector<int>> buren(static_cast<size_t>(n));
    for (int s = 0; s < nStaven; ++s) {
        const int a = paren[2 * s], b = paren[2 * s + 1];
        ++graad[static_cast<size_t>(a)];
        ++graad[static_cast<size_t>(b)];
        buren[static_cast<size_t>(a)].push_back(b);
        buren[static_cast<size_t>(b)].push_back(a);
    }
    std::vector<int> positie(static_cast<size_t>(n), -1), volgorde;
    volgorde.reserve(static_cast<size_t>(n));
    // The order found so far is also the queue, and kop is its read position. It is not reset for
    // a new start node, since everything before it has been dealt with.
    size_t kop = 0;
    std::vector<int> kandidaten;
    while (static_cast<int>(volgorde.size()) < n) {
        // Each separate part of the structure, a loose node included, gets its own start: the
        // unplaced node with the fewest members, and the lowest number among equals. One always
        // exists, because fewer than n nodes are placed.
        int startKnoop = -1;
        for (int i = 0; i < n; ++i)
            if (positie[static_cast<size_t>(i)] < 0 &&
                (startKnoop < 0 || graad[static_cast<size_t>(i)] < graad[static_cast<size_t>(startKnoop)]))
                startKnoop = i;
        positie[static_cast<size_t>(startKnoop)] = static_cast<int>(volgorde.size());
        volgorde.push_back(startKnoop);
        while (kop < volgorde.size()) {
            const int k = volgorde[kop++];
            kandidaten.clear();
            for (int b : buren[static_cast<size_t>(k)])
                if (positie[static_cast<size_t>(b)] < 0) kandidaten.push_back(b);
            std::sort(kandidaten.begin(), kandidaten.end(), [&](int x, int y) {
                // The node number settles equal degrees, so the same model gives the same order
                // each time.
                if (graad[static_cast<size_t>(x)] != graad[static_cast<size_t>(y)])
                    return graad[static_cast<size_t>(x)] < graad[static_cast<size_t>(y)];
                return x < y;
            });
            for (int b : kandidaten) {
                // Two members between the same nodes put a neighbour in the list twice. Without
                // this test it would be placed again and the order would grow beyond n.
                if (positie[static_cast<size_t>(b)] >= 0) continue;
                positie[static_cast<size_t>(b)] = static_cast<int>(volgorde.size());
                volgorde.push_back(b);
            }
        }
    }
    return positie;
}

// Nodes sorted by the coordinate of key k1, then k2; a node's position is its place.
std::vector<int> CoordinaatVolgorde(int n, const double* c, int perKnoop, int k1, int k2) {
    std::vector<int> knopen = Identiteit(n);
    std::sort(knopen.begin(), knopen.end(), [&](int a, int b) {
        // The comparison is exact: coordinates that differ by a rounding error count as different
        // and are not grouped.
        const double a1 = c[a * perKnoop + k1], b1 = c[b * perKnoop + k1];
        if (a1 != b1) return a1 < b1;
        return c[a * perKnoop + k2] < c[b * perKnoop + k2];
    });
    std::vector<int> positie(static_cast<size_t>(n));
    // Turns the list of nodes by place into places by node: the list {2, 0, 1} gives node 2
    // position 0, node 0 position 1 and node 1 position 2.
    for (int i = 0; i < n; ++i) positie[static_cast<size_t>(knopen[static_cast<size_t>(i)])] = i;
    return positie;
}

std::vector<int> Volgorde(int soort, int n, const double* c, int perKnoop, const int* paren, int nStaven) {
    switch (soort) {
        case REK_VOLGORDE_CUTHILL_MCKEE: return CuthillMcKee(n, paren, nStaven);
        // With a single coordinate per node both keys become 0, so nothing is read outside a
        // node's own values.
        case REK_VOLGORDE_XZ: return CoordinaatVolgorde(n, c, perKnoop, 0, perKnoop > 1 ? 1 : 0);
        case REK_VOLGORDE_ZX: return CoordinaatVolgorde(n, c, perKnoop, perKnoop > 1 ? 1 : 0, 0);
        default: return Identiteit(n);
    }
}

// Reserves at least one entry, so a model without nodes gets a table too and a null pointer can
// only mean lack of memory. The caller owns the table and frees it under the same tag.
int NaarTabel(const std::vector<int>& positie, int n, int** tabel) {
    *tabel = static_cast<int*>(KRLIB_calloc(kTagTabel, static_cast<size_t>(std::max(1, n)), sizeof(int), __FILE__, __LINE__));
    if (!*tabel) return 1;
    std::copy(positie.begin(), positie.end(), *tabel);
    return 0;
}

HWND HoofdVenster() {
    CWnd* w = AfxGetMainWnd();
    return w ? w->GetSafeHwnd() : nullptr;
}

}  // namespace

// Gives the requested order even if another is better. The pairs hold node indexes from 0, which
// must lie below nKnopen because they are used as array indexes directly. Answers 1 when memory
// runs out.
int Rek_RenumberWith(int volgorde, int nKnopen, const double* coordinaten, int perKnoop, const int* paren,
                     int nStaven, int** tabel, int* d) {
    *tabel = nullptr;
    try {
        const std::vector<int> p = Volgorde(volgorde, nKnopen, coordinaten, perKnoop, paren, nStaven);
        *d = Bandmaat(p, paren, nStaven);
        return NaarTabel(p, nKnopen, tabel);
    } catch (const std::bad_alloc&) {
        return 1;
    }
}

int Rek_RenumberCore(int nKnopen, const double* coordinaten, int perKnoop, const int* paren, int nStaven, int** tabel,
                     int* d) {
    *tabel = nullptr;
    try {
        std::vector<int> beste = Identiteit(nKnopen);
        int maat = Bandmaat(beste, paren, nStaven);
        gLaatsteVolgorde = REK_VOLGORDE_IDENTITEIT;
        for (int soort : {REK_VOLGORDE_CUTHILL_MCKEE, REK_VOLGORDE_XZ, REK_VOLGORDE_ZX}) {
            std::vector<int> p = Volgorde(soort, nKnopen, coordinaten, perKnoop, paren, nStaven);
            const int m = Bandmaat(p, paren, nStaven);
            // Only a strictly smaller width replaces the best so far, so on a tie the earlier
            // order stays: with widths 6, 4, 4 and 5 the second one wins, and the plain numbering
            // holds if nothing improves on it.
            if (m < maat) {
                maat = m;
                beste.swap(p);
                gLaatsteVolgorde = soort;
            }
        }
        *d = maat;
        return NaarTabel(beste, nKnopen, tabel);
    } catch (const std::bad_alloc&) {
        KRLIB_Free(kTagTabel, tabel, sizeof(int), __FILE__, __LINE__);
        return 1;
    }
}

int Rek_LastRenumbering() { return gLaatsteVolgorde; }

int Rek_RenumberNodes(STR_REK_MODEL* model, int** tabel, int* d) {
    *tabel = nullptr;
    *d = 0;
    if (!model || !model->aantallen) return REK_GEHEUGEN;
    const STR_REK_AANTALLEN& a = *model->aantallen;
    try {
        std::vector<double> c(2 * static_cast<size_t>(a.nKnopen));
        for (int k = 0; k < a.nKnopen; ++k) {
            // x is stored as key 0 and z as key 1, the places the coordinate orders read.
            c[2 * static_cast<size_t>(k)] = model->knopen[k].x;
            c[2 * static_cast<size_t>(k) + 1] = model->knopen[k].z;
        }
        std::vector<int> paren;
        paren.reserve(2 * static_cast<size_t>(a.nElementen));
        for (int s = 0; s < a.nElementen; ++s) {
            // Members number their nodes from 1; a node number 0 becomes -1 here and the member is
            // left out of the band width.
            const int b = model->staven[s].beginKnoop - 1, e = model->staven[s].eindKnoop - 1;
            if (b < 0 || b >= a.nKnopen || e < 0 || e >= a.nKnopen) continue;  // a member between no nodes
            paren.push_back(b);
            paren.push_back(e);
        }
        const int rc = Rek_RenumberCore(a.nKnopen, c.data(), 2, paren.data(), static_cast<int>(paren.size() / 2),
                                        tabel, d);
        return rc ? REK_GEHEUGEN : REK_OK;
    } catch (const std::bad_alloc&) {
        return REK_GEHEUGEN;
    }
}

// Answers 0 when the request has been served from storage and 1 when a solution is still needed.
// Without a pass-end callback the stored end result is enough; with one, the separate passes must
// be gone through again.
int Rek_LoadStoredResults(STR_REK_MODEL* model, int* code, int mode, RekStart start, RekEinde einde,
                          RekGevalStap gevalStart, RekGevalStap gevalEinde, RekSlagStap slagStart,
                          RekSlagStap slagEinde, int tweedeSet) {
    if (!model) return 1;
    *code = 0;
    Rek_ResetModel(model, Rek_ResetModeOfKind(mode));
    model->tweedeSelectie = -1;
    model->waarschuwing = 0;
    model->tweedeSetGeladen = model->soort[0].omh[0] && Rek_HasSecondSet(model, mode) ? 1 : 0;
    if (!slagEinde) {
        // Rek_StoreCase answers non-zero on success, the reverse of this function, hence the swap.
        // The same holds for the envelope calls below.
        if (mode > 0) return Rek_StoreCase(model, mode, 0, 0, tweedeSet) ? 0 : 1;
        if (mode == -15) {
            Rek_ResetModel(model, 5);
            return 0;
        }
        if (mode == -12) {
            Rek_ResetModel(model, 1);
            return Rek_StoreModeEnvelope(model, 0, 0) ? 0 : 1;
        }
        if (mode == -3) return Rek_StoreEnvelope(model, 0, 0) ? 0 : 1;
        return 1;
    }
    // A replay is possible only for one numbered case whose end result is stored; a negative
    // selector always leads to a new solution here.
    if (!(mode > 0 && Rek_IsCaseStored(mode, 0, 0))) return 1;
    // The stored passes are replayed through the callbacks.
    int rc = start ? start(model) : 0;
    // The mode counts cases from 1 and the callbacks from 0: mode 4 is case index 3.
    const int geval = mode - 1;
    if (rc == 0 && gevalStart) rc = gevalStart(model, geval);
    // Ends at the first pass that cannot be read or at the first non-zero answer of a callback.
    for (int slag = 1; rc == 0 && Rek_StoreCase(model, mode, slag, 0, tweedeSet); ++slag) {
        if (slagStart) rc = slagStart(model, geval, slag);
        if (rc == 0) rc = slagEinde(model, geval, slag);
        if (rc == 0 && gevalEinde) rc = gevalEinde(model, geval);
    }
    *code = rc;
    // A replay stopped by a callback also counts as served: the callback's answer travels through
    // *code, and no solution is started after it.
    if (einde) einde(model, rc);
    return 0;
}

int Rek_SolveEx(STR_REK_MODEL* model, int* code, double demping, double tolerantie, const int* hernummering, int d,
                int mode, RekGevalInit gevalInit, RekVolgendeSlag volgendeSlag, RekLastWaarde staafWaarde,
                RekLastWaarde knoopWaarde, RekLastWaarde tempWaarde, RekFactorReductie staafReductie,
                RekFactorReductie knoopReductie, RekStart start, RekEinde einde, RekGevalStap gevalStart,
                RekGevalStap gevalEinde, RekSlagStap slagStart, RekSlagStap slagEinde, void* const* selectie,
                int schakelaar, void* uitbreiding, int* vergelijking, int waarschuwing) {
    return Rek_SolveCases(model, code, demping, tolerantie, hernummering, d, mode, gevalInit, volgendeSlag,
                          staafWaarde, knoopWaarde, tempWaarde, staafReductie, knoopReductie, start, einde, gevalStart,
                          gevalEinde, slagStart, slagEinde, selectie, schakelaar, uitbreiding, vergelijking,
                          waarschuwing, 0);
}

// Uses fixed damping 1.6 and tolerance 1.0 and passes no callbacks, so each case gets one pass,
// and results already in storage are used without solving again.
int Rek_Solve(STR_REK_MODEL* model, int mode, int /*notRead*/, void* uitbreiding) {
    Rek_SelectModel(model);
    int* tabel = nullptr;
    int d = 0;
    int code = Rek_RenumberNodes(model, &tabel, &d);
    if (code == REK_OK) {
        int uit = 0, vergelijking = 0;
        const int rc = Rek_SolveEx(model, &uit, 1.6, 1.0, tabel, d, mode, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0,
                                   uitbreiding, &vergelijking, 0);
        // The code out goes before the returned one, so a stop by the user is reported as such.
        code = uit ? uit : rc;
    }
    KRLIB_Free(kTagTabel, &tabel, sizeof(int), __FILE__, __LINE__);
    if (code == REK_OK) {
        // The group extremes walk every course: found when a reader asks for them, not here.
        Rek_SetForceLineKind(model, Rek_UseResultKindB(0));
        // Set only after success; a failed run leaves the previous value.
        model->huidigeSelectie = mode;
        return REK_OK;
    }
    // REK_STIL ends without a message, but the results are emptied and the code is returned as for
    // other errors.
    if (code != REK_STIL) Rek_ShowError(HoofdVenster(), code);
    // The model stays with its owner: its results are emptied, so that nothing of the failed
    // solution can be read, and it may be corrected and solved again, or freed.
    if (model && model->aantallen) Rek_ResetModel(model, 1);
    return code;
}

void Rek_ShowError(HWND venster, int code) {
    HMODULE teksten = KRLIB_GetTxtLib();
    const char* regels[kMaxFoutRegels] = {};
    void* handle = nullptr;
    const int n = GetResTeksten(teksten, "REK_ALG_ERRORS", regels, kMaxFoutRegels, &handle);
    if (n < kMinFoutRegels) {
        if (handle) FreeResTeksten(handle);
        return;
    }
    char prefix[256];
    // The space after the number belongs to the comparison: for code 10 the prefix is "10 ", which
    // does not match a line that starts with "100 ".
    std::snprintf(prefix, sizeof prefix, "%d ", code);
    const size_t lp = std::strlen(prefix);
    const char* regel = nullptr;
    for (int i = 0; i < n && !regel; ++i)
        if (regels[i] && std::strncmp(regels[i], prefix, lp) == 0) regel = regels[i];
    // A code without a text is shown as its bare number, except in an automatic test, where
    // nothing is shown for it.
    if (!regel && !KRLIB_GetQuarnTestAuto()) regel = prefix;
    if (regel) MessageResText(venster, teksten, "REK_ALG_ERR_EXTENDED", MB_ICONWARNING, regel);
    // Released after the message, because the line shown can come from this table.
    FreeResTeksten(handle);
}
