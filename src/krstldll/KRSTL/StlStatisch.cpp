/*
 * Holds constants and one shared array, which is created on the first call and handed out by
 * reference, so what one caller leaves in it the next one finds.
 */
#include "StlStatisch.h"

#include <cmath>

const char* const KRVRB_BtpSectieNamen[KRVRB_BTP_AANTAL_SECTIES] = {
    "INFO",
    "STAALKWALITEIT",
    "BOUTKWALITEIT",
    "ANKERKWALITEIT",
    "BOUTEN IN RUIME GATEN",
    "VOORSPANBOUTEN",
    "ANKERS",
    "PLAATDIKTEN",
    "PROFIELEN",
    "VOEGKWALITEIT",
    "POERKWALITEIT",
    "KOKERPROFIELEN",
    "BUISPROFIELEN",
    "HOEKSTALEN GELIJKZIJDIG",
    "HOEKSTALEN ONGELIJKZIJDIG",
    "FLOWDRILL BOUTEN",
    "HOLLO-BOLT BOUTEN",
};

const double KRVRB_Wortel2 = std::sqrt(2.0);

CArray<int32_t, int32_t>& KRVRB_MeldingSorteerArray() {
    static CArray<int32_t, int32_t> array;
    return array;
}
