// The steel member verification engine: checks the steel member of the arbitrary-steel-member
// module against the steel code for every load combination of a check pass. The module owns the
// frame model, the check settings, the member tables, the options and the report page; the
// engine keeps all its own state in one process-wide record, which is not re-entrant: one pass
// runs at a time, on the calculation thread.
//
// A check pass, from the module's side:
//   ProcesStaal_SetGang(0); ProcesStaal_InitGang();            empties the check-result store
//   StaalToetsInstellingen_Init; ProcesStaal_AllocLijsten(settings, tables, 0, 1); fill tables
//   StaalToetsOpties_Init(options, 1 or 2)  (report kind 2: switches 14, 16, 68, 69 to 0)
//   ProcesStaal_Start(model, settings, tables, options, page or null, 0)
//   the kernel solves the combinations and calls the engine's hooks
//   ProcesStaal_Einde(...)                                       releases the pass
//   ProcesStaal_MaatgevendeToetsing(5, -3, -2)                   the governing check
//
// Lifecycle of the per-member tables of a pass (one entry per steel member, the count of member
// table 4): null when idle; made once by the prepare hook (ProcesStaal_MaakZakkingen, then the
// profile buffers, then ProcesStaal_MaakPassTabellen), kept for every kernel run of the pass and
// released by ProcesStaal_Einde, or by the next ProcesStaal_Start when a pass never reached
// ProcesStaal_Einde.
//
// Related headers: ProcesStaalRecords.h (the shared records), ProcesStaalLijsten.h (the eleven
// tables), ProcesStaalResultaten.h (check results and the governing check), ProcesStaalWaarden.h
// (governing value, initialisers), ProcesStaalModelVragen.h (frame-model queries),
// ProcesStaalMateriaal.h (material kinds), ProcesStaalProfielAfhandeling.h (profile and material
// buffers), ProcesStaalPagina.h (the page items the engine uses).
#pragma once

#include <cstdint>

#include "ProcesStaalRecords.h"
#include "RekModel.h"
#include "StlStaal.h"

class CKrgPagina;

inline constexpr int kProcesStaalMaxStaven = 2000;  // entries of the member selection

struct ProcesStaalToestand {
    int32_t gang;                              // last ProcesStaal_SetGang: 1 preliminary, 0 check pass
    StaalToetsInstellingen* instellingen;      // the module's, from ProcesStaal_Start
    StaalModelLijsten* lijsten;
    StaalToetsOpties* opties;
    CKrgPagina* pagina;                        // null: no report
    STR_STAAL staal;                           // working check record of the member under check
    STR_STL_DOORBUIGING doorbuiging;           // re-initialised for every member check
    RekKnoopStaafTabel* knoopStaven;           // node/member table of the kernel model
    int32_t staafSelectie[kProcesStaalMaxStaven];  // 1: check the steel member
    bool rapportGestart;                       // first-combination sections written
    int32_t geintegreerdInDoorbuiging;         // an integrated profile met in a type-2 check

    // Per-member tables of the pass.
    STR_STL_ZAKKING* onmiddellijk;             // immediate displacement sets
    StaalToetsSamenvatting* samenvattingen;    // governing summaries
    STR_STAAL** bewaard;                       // saved check records, one per chunk
    void** bewaardChunks;
    int32_t nBewaardChunks;
    int32_t nBewaard;                          // members with a saved record
    STR_STL_DOORBUIGING** doorbBijkomend;      // governing additional deflection, eight per chunk
    void** doorbBijkomendChunks;
    int32_t nDoorbBijkomendChunks;
    STR_STL_DOORBUIGING** doorbEind;           // governing final deflection, eight per chunk
    void** doorbEindChunks;
    int32_t nDoorbEindChunks;
    DividaredExtreem* dividaredBegin;          // begin and end bulkhead zone per member
    DividaredExtreem* dividaredEind;
    DividaredLasMaxima* lasMaxima;             // one record
    STR_STAAL_DRB_GLOBAAL verplaatsingExtremen[2];  // zeroed by ProcesStaal_Start

    int32_t fase;                              // ProcesStaal_SetFase; 0
    uint8_t modusVlag;                         // 0: no per-member fire settings
    // A member checked since ProcesStaal_Start whose torsional or flexural-torsional buckling the
    // library did not check (its messages 18, 40, 73, 74): the caller's verdict cannot be
    // "voldoet" on that member's unity checks alone.
    bool torsieNietGetoetst;
};

// The one engine state (zero at load).
ProcesStaalToestand& ProcesStaal_Toestand();

// Defaults of the check settings; the table references and the module's fields stay.
void StaalToetsInstellingen_Init(StaalToetsInstellingen* instellingen);
// All 75 switches 0, then switch 1 = member kind, 4 to 13 = 2, 14 to 19 = 1, 63 = 2, 66 = 2,
// 67 to 69 = 1.
void StaalToetsOpties_Init(StaalToetsOpties* opties, int staafSoort);

void ProcesStaal_SetGang(int gang);
// Before the checks of a pass: report not started, integrated-beam flag 0, check-result store
// emptied.
void ProcesStaal_InitGang();
// Takes over settings, tables, options and page (font 2 on a page), initialises the code
// libraries (false when they refuse), rebuilds the node/member table and starts the pass with no
// per-member tables and empty steel-library buffers. The count has no effect.
bool ProcesStaal_Start(STR_REK_MODEL* model, StaalToetsInstellingen* instellingen, StaalModelLijsten* lijsten,
                       StaalToetsOpties* opties, CKrgPagina* pagina, int aantal);
// Releases everything the pass allocated; the flags do not change what it does.
void ProcesStaal_Einde(bool afgebroken, STR_REK_MODEL* model, bool type1, bool type2, bool type6);
// The outside abort state (the progress window's stop request, read and cleared, else the
// general abort flag) ORed into the page's abort flag; true when the page is aborted or stopped.
bool ProcesStaal_IsAfgebroken(CKrgPagina* pagina);
// Kernel members that start or end at the node (from 1); the table is built when missing.
int ProcesStaal_AantalStavenBijKnoop(STR_REK_MODEL* model, int knoop);
void ProcesStaal_SetFase(int fase);
int ProcesStaal_GetFase();
uint8_t ProcesStaal_GetModusVlag();
// No effect: the engine keeps no per-section result slots.
void ProcesStaal_WisResultaten();

// The immediate displacement sets of n members, when missing. 1, or 0 when memory ran out.
int ProcesStaal_MaakZakkingen(int n);
// When missing: the governing summaries; the saved check records (each with profile and material
// arrays of the current buffer counts), the Dividared extremes and the weld maxima; both
// deflection tables. 1, or 0 when memory ran out (what was made stays for ProcesStaal_Einde).
int ProcesStaal_MaakPassTabellen(int n);

// The engine back to its state at load, every table released (tests).
void ProcesStaal_ResetVoorTests();
