#include "kr_export.h"
#include "QnLibServices.h"

KR_CAPI float Rel_Info_KRCONDLL() { return LibVersion(6, 74, 0, 0); }
KR_CAPI int KRCONDLL_MSVS_CheckVersie() { return 17; }
