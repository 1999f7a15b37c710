#include "plat_krgrf_versie.h"

float Rel_Info_KRGRF() { return 5.12f; }
int KRGRF_MSVS_CheckVersie() { return 17; }
void Init_of_Exit_KRGRF(const char*, int) {}
