#include "EN3P11_Bijlage_B.h"

#include <cmath>

KR_CAPI int32_t EN3_P11_IsMomentenlijnLineair(float M_mid, float M_begin, float M_eind, float, float,
                                              float M_Grens) {
    return std::fabs(M_mid - (M_begin + M_eind) / 2.0f) < M_Grens ? 1 : 0;
}
