/*
 * Fills validation rows and moves texts and numbers between the language library, a page's
 * controls and the report. Message and label texts come from the library's string table, report
 * texts from numbered groups through StaalModuleTekst. The one piece of state kept here is the
 * small ring of buffers in Alg_String.
 */
#include "AlgemeenModule.h"

#include <cstdio>

#include "EditClass.h"
#include "StaalProfielKeuze.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

void Alg_VulValidatie(KRVALIDATE* tabel, const AlgBereik* bereik, int aantal) {
    for (int i = 0; i < aantal; ++i) {
        KRVALIDATE& r = tabel[i];
        std::memset(&r, 0, sizeof r);
        r.controlId = bereik[i].control;
        std::snprintf(r.onder, sizeof r.onder, "%s", bereik[i].onder);
        std::snprintf(r.boven, sizeof r.boven, "%s", bereik[i].boven);
        // Copying the label at once matters: a table of more than four rows would otherwise reuse
        // the buffer behind an earlier caption.
        std::snprintf(r.caption, sizeof r.caption, "%s", Alg_String(bereik[i].label));
        r.type = -1;
    }
}

void Alg_Reserveer(CKrgPagina* pagina, int regels, int invoer) {
    const int32_t keep[2] = {regels, invoer};
    krg_PrintVrij(pagina, keep, 2, 0.0f, nullptr, nullptr, 0);
}

void Alg_PrintKop(CKrgPagina* pagina, const char* titel, int sleutel, const char* tekst1) {
    StaalModule_PrintTitel(pagina, titel, sleutel, tekst1);
}

const char* Alg_Tekst(int groep, int n) { return StaalModuleTekst(groep, n); }

const char* Alg_String(UINT id) {
    // One buffer per call site would do; a small ring keeps a few texts alive together.
    static char buf[4][256];
    // Calls take the buffers in turn, so a returned text lasts until the fourth following call
    // overwrites it.
    static int volgende = 0;
    char* b = buf[volgende];
    volgende = (volgende + 1) % 4;
    b[0] = '\0';
    LoadStringA(KRLIB_GetTxtLib(), id, b, sizeof buf[0]);
    return b;
}

void Alg_Melding(HWND pagina, UINT tekst, UINT titel) {
    char t[256] = "", c[128] = "";
    LoadStringA(KRLIB_GetTxtLib(), tekst, t, sizeof t);
    LoadStringA(KRLIB_GetTxtLib(), titel, c, sizeof c);
    MessageBoxA(pagina, t, c, MB_OK | MB_ICONEXCLAMATION);
}

void Alg_Zet(HWND pagina, int control, float waarde, const char* formaat) {
    SetDlgItemFloatF(pagina, control, waarde, formaat);
}

float Alg_Lees(HWND pagina, int control) {
    // If the read stores nothing, the result is 0, just like a typed zero.
    float v = 0.0f;
    GetDlgItemFloat(pagina, control, &v);
    return v;
}
