// The load generator's records: defaults, the factors they take from the loads library, and the
// switches beside them. The records live as long as the library and are set up once at load.
#include <cstring>

#include "BelGen.h"
#include "BelGenIntern.h"
#include "plat_krbel_belasting.h"

namespace {

// The getters below hand out pointers into this one object, so a pointer stays usable after
// BGen_Reset, which overwrites the fields in place.
BGenState gState;

}  // namespace

BGenState& BGen_State() { return gState; }

BGenAlgemeen* BGen_GetAlgemeen() { return &gState.algemeen; }
BGenGebouw* BGen_GetGebouw() { return &gState.gebouw; }
BGenWind* BGen_GetWind() { return &gState.wind; }
BGenSneeuw* BGen_GetSneeuw() { return &gState.sneeuw; }
uint32_t* BGen_GetChangeFlags() { return &gState.leesWijzigingen; }
void BGen_SetInputValid(bool valid) { gState.invoerGeldig = valid; }
bool BGen_GetInputValid() { return gState.invoerGeldig; }
int32_t BGen_GetShownPage() { return gState.getoondePagina; }
int32_t BGen_GetFocusedField() { return gState.focusVeld; }

// Reads vb0, K and n from the record, so the wind factors must be filled in first; a later change
// to any of these or to the reference period needs a new call.
void BGenWind_Cprob(BGenWind* w) { w->cprob = KRBEL_BepaalProbabiliteitsfactor(w->vb0, w->referentiePeriode, w->K, w->n); }

// Without openings the library gets 1 as its third argument and a single static zero in place of
// the record's opening areas, so areas entered earlier stay in the record but do not count.
void BGenWind_Cpi(BGenWind* w, double hoogte, double diepte, bool metOpeningen) {
    static const double geen = 0.0;
    KRBEL_BepaalInterneWinddrukCoefficienten(0, 0, metOpeningen ? 0 : 1, metOpeningen ? w->openingOppervlakken : &geen,
                                             w->cpi, hoogte, diepte);
}

void BGenWind_Init(BGenWind* w) {
    // Has to come first: fields not assigned below rely on being zero.
    std::memset(w, 0, sizeof *w);
    w->windGebied = 1;
    w->cfr = 0.04f;
    w->referentiePeriode = 50.0;
    w->cscd = 1.0;
    w->luchtdichtheid = 1.25;
    w->terreinCategorie = TERREINCAT_II;
    w->co[0] = w->co[1] = w->co[2] = 1.0;
    w->g = 3.5;
    w->schakelaar1158 = 1;
    // Supplies the vb0, K and n that BGenWind_Cprob reads on the next line, so the two calls
    // cannot be swapped.
    KRBEL_BepaalWindfactoren(w->windGebied, 0.0, 1, &w->vb0, &w->calt, &w->cdir, &w->ctem, &w->K, &w->n);
    BGenWind_Cprob(w);
    double zmax = 0;
    KRBEL_BepaalTerreinFactoren(w->terreinCategorie, &w->kr, &w->z0, &w->zmin, &zmax);
    BGenWind_Cpi(w, 0.0, 0.0, false);
}

void BGenSneeuw_Init(BGenSneeuw* s) {
    std::memset(s, 0, sizeof *s);
    s->sneeuwGebied = 1;
    s->sknUitPeriode = 1;
}

// Overwrites both sk50 and skn, whatever sknUitPeriode says; the psi that comes back is dropped.
void BGenSneeuw_FromGround(BGenSneeuw* s, int periode, double hoogte) {
    double psi = 0;
    KRBEL_SneeuwBelastingOpGrond(static_cast<double>(periode), s->sneeuwGebied, s->tweedeNiveau, s->maaiveld, hoogte,
                                 &s->sk50, &s->skn, &psi);
}

void BGenSneeuw_Period(BGenSneeuw* s, int periode) {
    // With the switch off, skn keeps its present value when the period changes.
    if (s->sknUitPeriode) s->skn = KRBEL_BepaalKarakteristiekeSneeuwBelasting(static_cast<double>(periode), s->sk50);
}

void BGenGebouw_Init(BGenGebouw* g) { std::memset(g, 0, sizeof *g); }

void BGen_Reset() {
    std::memset(&gState.algemeen, 0, sizeof gState.algemeen);
    BGenSneeuw_Init(&gState.sneeuw);
    BGenGebouw_Init(&gState.gebouw);
    BGenWind_Init(&gState.wind);
    gState.getoondePagina = -1;
    gState.focusVeld = -1;
    gState.invoerGeldig = true;
    gState.controleLoopt = false;
    gState.fonts[0] = gState.fonts[1] = 0;
    gState.leesWijzigingen = 0;
}

namespace {

// Once when the library is loaded, in the order snow, building, wind.
struct BijLaden {
    // Defined below gState in the same source, so gState is already constructed when this
    // constructor fills it.
    BijLaden() { BGen_Reset(); }
} gBijLaden;

}  // namespace
