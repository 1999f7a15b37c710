#include "kr_export.h"
#include "QnLibServices.h"
#include "TTAssert.h"

KR_CAPI float Rel_Info_KRSTL() { return LibVersion(5, 91, 0, 0); }
KR_CAPI int KRSTL_MSVS_CheckVersie() { return 17; }
KR_CAPI void Init_of_Exit_KRSTL(const char* caller, int flag) { KRAPP_Init_of_Exit_SignOn(caller, "KRSTL", flag); }
