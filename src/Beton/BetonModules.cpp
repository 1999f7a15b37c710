/*
 * Creates the concrete and reinforcing-steel materials for a record and prints them, along with
 * helpers for headings and messages. BetonReportMaterialen has to fill a BetonMaterialen before
 * BetonPrintMaterialen reads it. Where a material could not be made, printing uses the record's
 * own strength for fck and 0.0 for the design values.
 */
#include "BetonModules.h"

#include <algorithm>
#include <cstring>

#include "plat_krgrf.h"
#include "plat_krlib.h"

const char* BetonModuleTekst(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "BETONUITVOER_MODULES", n);
    // A text that is not found becomes an empty string, so callers need no null test.
    return t ? t : "";
}

void BetonMeldingA(KRBET_MELDINGEN* l, int32_t code, int32_t klasse, double w1, double w2, double w3) {
    KRBET_AddMeldingA(l, {1, code}, klasse, -1, 0, w1, w2, w3, 0, KRBET_GEEN_WAARDE, "");
}

BetonMaterialen::BetonMaterialen() {
    beton = nullptr;
    staal = nullptr;
}

// Releases both materials, so pointers obtained from them must not outlive this object.
BetonMaterialen::~BetonMaterialen() { Vrij(); }

void BetonMaterialen::Vrij() {
    KRBET_Delete_Materiaal(&beton);
    KRBET_Delete_Materiaal(&staal);
}

void BetonReportMaterialen(const STR_BETON_DOORSNEDE& g, const STR_BETON_WAPENING& w, BetonMaterialen* m) {
    const double sterkte = g.BetonSterkte, h = g.Afmeting[0];
    if (!KRBET_Create_Beton(sterkte, g.TypeSpanRekBeton, 0, 0.0, 0, 0, 0, 1, 0, 0.0, 0.0, 0.0, 2.7, h, 2, &m->beton))
        m->beton = nullptr;
    if (!KRBET_Create_BetonStaal(w.StaalSoort, static_cast<double>(w.StaalKwaliteit),
                                 static_cast<double>(w.Eps_uk_Waarde), w.TypeSpanRekStaal, 0, 0, &m->staal, 0))
        m->staal = nullptr;
}

void BetonRegel(CKrgPagina* p, const char* s) { krg_PrintLine(p, s, static_cast<int32_t>(std::strlen(s))); }

void BetonKop(CKrgPagina* p, const char* s) {
    krg_PrintSkipLine(p, 1);
    krg_SetAttrib(p, "B");
    BetonRegel(p, s);
    // Clears the attribute again, so it does not carry over to the lines after the heading.
    krg_SetAttrib(p, "");
}

void BetonPrintMaterialen(CKrgPagina* p, const STR_BETON_DOORSNEDE& g, const STR_BETON_WAPENING& w,
                          const BetonMaterialen& m) {
    const KRBET_MATERIAAL* beton = m.beton.get();
    const KRBET_MATERIAAL* staal = m.staal.get();
    const double fck = beton ? static_cast<double>(beton->fck) : static_cast<double>(g.BetonSterkte);
    const double fcd = beton ? static_cast<double>(beton->fcd) : 0.0;
    // Text 3 has to accept a string and two doubles in this order, and so does text 4 below.
    krg_Printf(p, BetonModuleTekst(3), g.BetonKwaliteit, fck, fcd);
    char naam[32] = "";
    KRBET_BetonStaalOmschrijving(KRLIB_GetNormBeton(), w.StaalSoort - 1, naam, sizeof naam);
    const double fyk = w.StaalKwaliteit, fyd = staal ? static_cast<double>(staal->fyd) : 0.0;
    krg_Printf(p, BetonModuleTekst(4), naam, fyk, fyd);
}
