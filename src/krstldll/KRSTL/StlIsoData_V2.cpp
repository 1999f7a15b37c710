#include "StlIsoData_V2.h"

// The list is cached by the fire design on its first look-up; nothing is cached before that.
KR_CAPI void KRSTL_Brand_FreeBuffer() {}
