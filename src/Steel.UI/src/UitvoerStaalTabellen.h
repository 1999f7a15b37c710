// The tabular steel report per load combination (load shares, unity checks, deflections and
// horizontal displacements) and the deflection block of a field with its XML records.
#pragma once

#include <cstdint>
#include <string>

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

class CKrgPagina;
struct STR_REK_MODEL;

// "2*" when the factor exceeds 1.01, else two blanks.
const char* UitvoerStaal_OverschrijdingsTeken(double factor);
// "-" for field types 4 and 5, else the plus-minus sign (byte 0xB1).
const char* UitvoerStaal_DoorbuigingTeken(const STR_STL_DOORBUIGING* D);
double UitvoerStaal_FactorN(const STR_STL_DOORBUIGING* D);
int UitvoerStaal_DoorbuigingRegelSoort(const STR_STL_DOORBUIGING* D);
// A bulkhead zone cell: "%.1f*%.0f" of the count and the thickness; empty without bulkheads.
std::string UitvoerStaal_SchotCel(double nSchot, double dikte);

// Text number of a connection cell: 12 + c at the outer ends of the chain (c clamped to 0..2),
// 15 at an inner end.
int UitvoerStaal_SchotAansluitingTekst(int k, int n, int c, int einde);
// The bulkhead zones of the Dividared elements of a member; the heading once (the flag).
void UitvoerStaal_SchottenTabel(CKrgPagina* pagina, STR_REK_MODEL* model, int staaf, const DividaredExtreem zones[2],
                                bool* kop, int type);

void UitvoerStaal_AandeelTabel(CKrgPagina* pagina, STR_REK_MODEL* model, const int32_t* selectie);
void UitvoerStaal_ToetsingTabel(CKrgPagina* pagina, STR_REK_MODEL* model, const StaalToetsOpties* opties,
                                const StaalToetsSamenvatting* samenvattingen, const int32_t* selectie, int type,
                                int nummer, int subNummer);
void UitvoerStaal_DoorbuigingTabel(CKrgPagina* pagina, STR_REK_MODEL* model, const StaalToetsOpties* opties,
                                   const int32_t* selectie, int nummer, int subNummer, int type);
void UitvoerStaal_VerplaatsingTabel(CKrgPagina* pagina, STR_REK_MODEL* model, const StaalToetsOpties* opties,
                                    const int32_t* selectie, int nummer, int subNummer);
void UitvoerStaal_TabellenPerCombinatie(CKrgPagina* pagina, STR_REK_MODEL* model, int nummer, int subNummer, int type,
                                        const StaalToetsOpties* opties, const int32_t* selectie,
                                        const StaalToetsSamenvatting* samenvattingen);
// The deflection block of a field (page) or its "DisplacementsVerifications" records (XML page).
void UitvoerStaal_DoorbuigingVeld(CKrgPagina* pagina, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG,
                                  STR_STL_DOORBUIGING* D, int modus);
// Unity check of a deflection: (|u| / (L f)) / t.
float UitvoerStaal_DoorbuigingUc(float L, float u, float f, float t);
