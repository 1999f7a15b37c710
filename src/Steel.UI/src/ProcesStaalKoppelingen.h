// What the engine calls outside itself but does not own: the steel member module's result rows
// and the report writers of the detailed and tabular reports. Each entry may be null; a null
// entry is skipped, so that a pass runs end to end without the module's tables or a report
// library. The module and the report units fill the entries when they are loaded.
#pragma once

#include <cstdint>

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

class CKrgPagina;
struct STR_REK_MODEL;

struct ProcesStaalModule {
    // The module's result row of the combination (row from 0) into the force-course record.
    void (*resultaatRij)(int rij, StaalKrachtVerloop* uit);
    // A value of the module's begin (column 0) or end (column 1) result table; 0 for an empty row.
    float (*resultaatWaarde)(int kolom, int rij);
};

struct ProcesStaalRapport {
    // Detailed member report after a member check (report kind 1), with the frame model, the
    // settings' profile table, the member list and the two document switches.
    void (*gedetailleerd)(CKrgPagina* pagina, STR_REK_MODEL* model, const KrGlobalArray* profielen,
                          const KrGlobalArray* staven, STR_STAAL* R, int staaf, const StaalToetsOpties* opties,
                          float waarde1, float waarde2);
    // Forces section of a member check (report kind 2).
    void (*krachten)(CKrgPagina* pagina, STR_STAAL* R, const StaalToetsOpties* opties);
    // Load-share table at the first combination (report kind 2).
    void (*aandeelTabel)(CKrgPagina* pagina, STR_REK_MODEL* model, const int32_t* selectie);
    // Dividared bulkhead table of a kernel member after a combination of type 1 or 6.
    void (*schottenTabel)(CKrgPagina* pagina, STR_REK_MODEL* model, int staaf, const DividaredExtreem zones[2],
                          int type);
    // Tables of a combination (report kind 2).
    void (*tabellenPerCombinatie)(CKrgPagina* pagina, STR_REK_MODEL* model, int nummer, int subNummer, int type,
                                  const StaalToetsOpties* opties, const int32_t* selectie,
                                  const StaalToetsSamenvatting* samenvattingen);
    // Deflection block of a field (detailed report).
    void (*doorbuigingVeld)(CKrgPagina* pagina, STR_STAAL* R, const STR_STL_DOORBUIGING* D, int modus);
    // The combination heading as table heading of the page, with its style.
    void (*tabelKop)(CKrgPagina* pagina, const char* tekst, int stijl);
    // One line of a small block, printed at the start of the line.
    void (*regel)(CKrgPagina* pagina, const char* tekst);
};

// The process-wide entries (all null at load).
ProcesStaalModule& ProcesStaal_Module();
ProcesStaalRapport& ProcesStaal_Rapport();
