/*
 * Maps element kinds by range checks and one switch, without state; unlisted codes give -1, or 0
 * for the element type.
 */
#include "ElemSoort.h"

int32_t KRKDOLIB_ElemSoortBeperk(int32_t code) { return code >= 0 && code <= 3 ? code : -1; }

int32_t KRKDOLIB_ElemSoortNaarElemType(int32_t code) { return code >= 0 && code <= 4 ? code + 2 : 0; }

int32_t KRKDOLIB_ElemSoortNaarBetonSoort(int32_t code) {
    switch (code) {
        case 0: case 1: case 2: case 3: return code;
        case 4: return 5;
        case 5: return 4;
        default: return -1;
    }
}
