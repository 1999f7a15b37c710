#include "kr_export.h"
#include "QnLibServices.h"
#include "TTAssert.h"

KR_CAPI float Rel_Info_LMFRM() { return LibVersion(10, 72, 0, 0); }
KR_CAPI int LMFRM_MSVS_CheckVersie() { return 17; }
KR_CAPI void Init_of_Exit_LMFRM(const char* caller, int flag) { KRAPP_Init_of_Exit_SignOn(caller, "LMFRM", flag); }
