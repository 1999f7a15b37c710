// The support table and the member-end table of the steel report, per load combination, and the
// right-aligned texts of the report.
#pragma once

#include <cstdint>

#include "ProcesStaalRecords.h"
#include "plat_krgrf.h"

struct STR_REK_MODEL;

// The supports of the member: mode 1, 3 or other (mode 3 shows the positions).
void PrintOpleggingen(CKrgPagina* pagina, STR_REK_MODEL* model, const ProcesStaal_StaafEinde* einden,
                      const ProcesStaal_Oplegging* opleggingen, const ProcesStaal_Combinatie* combinaties,
                      const int32_t* selectie, int modus);
// The member ends with their restraints.
void PrintStaafEinden(CKrgPagina* pagina, STR_REK_MODEL* model, const ProcesStaal_StaafEinde* einden,
                      const ProcesStaal_Combinatie* combinaties, const int32_t* selectie);
// The heading routines of the page breaks.
void PrintOpleggingenKop(CKrgPagina* pagina, void* argument);
void PrintStaafEindenKop(CKrgPagina* pagina, void* argument);
// The shared heading: title (item 11, with the material kind's name in capitals for a kind of 1
// or more), table key, heading item, column line (at column 0 with the first switch), the units
// line (unit switch) and a further line (last switch), underlined.
void PrintTabelKop(CKrgPagina* pagina, void* argument, unsigned groep, int32_t tabelGroep, int kopItem, int matSoort,
                   bool schakelaar1, bool schakelaar2, bool schakelaar3, bool schakelaar4, bool eenheden);
// The first 9 characters of the combination's name into a buffer of 10 bytes.
void BelComb_Label(const ProcesStaal_Combinatie* combinaties, const ProcesStaal_StaafEinde* einden, int index,
                   char* label10);
// The separation between groups of rows; it needs the host model and prints nothing here.
void BelComb_Scheiding(CKrgPagina* pagina, int index, int laatsteGroep, int* regelTeller, unsigned groep);
// A non-empty text right-aligned at column 73 in font 2; the font is restored.
void PrintTekstRechts(CKrgPagina* pagina, const char* tekst);
// The library's heading text right-aligned at column 73 (empty here: nothing is printed).
void PrintKopTekstRechts(CKrgPagina* pagina);
