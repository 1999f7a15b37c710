/*
 * Fetches texts from the language library, never returning null; a Hout_String result is
 * overwritten by the fourth later call.
 */
#include "HoutTeksten.h"

#include "plat_krlib.h"

const char* Hout_String(UINT id) {
    static char buf[4][512];
    static int volgende = 0;
    char* b = buf[volgende];
    volgende = (volgende + 1) % 4;
    b[0] = '\0';
    LoadStringA(KRLIB_GetTxtLib(), id, b, sizeof buf[0]);
    return b;
}

const char* Hout_Tekst(int groep, int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), groep, n);
    return t ? t : "";
}
