// Small blocks of the detailed report: the weld throats of a Dividared floor beam, the index of a
// standard section of a member and the general-data block at the start of a report.
#pragma once

#include <string>
#include <vector>

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

class CKrgPagina;
struct STR_REK_MODEL;

// Index 0 to 7 of the first entry equal to the section number in (0, begin, einde, mymax, mzmax,
// mwrmax, middeny, middenz); -1 when none is equal.
int UitvoerStaal_StandaardSnedeIndex(const STR_STL_ALGEMEEN* SA, int snede);
// The weld block of the Dividared kernel members of the member's group (the first group for a
// negative member number); nothing when the group holds none. Answers the lines written, in
// order: title, profile line (when a profile text is given), the rows, the closing note.
std::vector<std::string> UitvoerStaal_DividaredLassen(CKrgPagina* pagina, STR_REK_MODEL* model,
                                                      const KrGlobalArray* staven, const DividaredLasMaxima* lassen,
                                                      int staaf, const char* profielTekst, int profielNummer,
                                                      bool schotten);
// Keeps 23 lines together for the general data (nothing is printed).
void UitvoerStaal_AlgemeneGegevens(CKrgPagina* pagina, const void* document, STR_REK_MODEL* model);
