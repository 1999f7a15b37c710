#include "QnLibServices.h"
#include "TTAssert.h"
#include "kr_export.h"
#include "lmfrm.h"

float Rel_Info_LMFRM() { return LibVersion(10, 72, 0, 0); }
int LMFRM_MSVS_CheckVersie() { return 17; }
void Init_of_Exit_LMFRM(const char* caller, int flag) { KRAPP_Init_of_Exit_SignOn(caller, "LMFRM", flag); }
