/*
 * Adds a value to an integer in place and tolerates a null pointer.
 */
#include "vrbtekenen.h"

int32_t* Int_Ophogen(int32_t* getal, int32_t waarde) {
    if (getal) *getal += waarde;
    return getal;
}
