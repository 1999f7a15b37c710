/*
 * Answers two fixed version numbers; Init_of_Exit_KRBEL ignores its arguments and does nothing.
 */
#include "plat_krbel_versie.h"

float Rel_Info_KRBEL() { return 4.37f; }
int KRBEL_MSVS_CheckVersie() { return 17; }
void Init_of_Exit_KRBEL(const char*, int) {}
