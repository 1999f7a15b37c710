#include "vrbconfiguraties.h"

#include "TTAssert.h"

KR_CAPI int32_t KRVRB_IsDwarskrachtMethode(int32_t methode) {
    switch (methode) {
        case 5:
        case 6:
        case 7:
            return 1;
        case 4:
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
            return 0;
        default:
            return 0;
    }
}
