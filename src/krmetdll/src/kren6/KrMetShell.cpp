#include "kr_export.h"
#include "QnLibServices.h"
#include "TTAssert.h"

KR_CAPI float Rel_Info_KRMET() { return LibVersion(5, 80, 0, 0); }
KR_CAPI int KRMET_MSVS_CheckVersie() { return 17; }
KR_CAPI void Init_of_Exit_KRMET(const char* caller, int flag) { KRAPP_Init_of_Exit_SignOn(caller, "KRMET", flag); }
