// Debug tables of a beam-to-column moment joint on a report page: the bolt-row data of both beam
// sides and the moment results per side.
#pragma once

#include "kr_export.h"

class CKrgPagina;
struct STR_VERBINDING;

// The bolt-row tables of the left and then the right beam (column flange, then end plate); the
// second argument is not used.
KR_CAPI void Pr_Test_BRG(CKrgPagina* pagina, void* ongebruikt, const STR_VERBINDING* vrb);
// The moment results per bolt row and per beam side; the second argument is not used.
KR_CAPI void Pr_Test_RSM(CKrgPagina* pagina, void* ongebruikt, const STR_VERBINDING* vrb);
