// What the calculations and reports of the shear, torsion, punching, anchorage, balcony and landing
// modules share: their texts, single-precision kilo values, messages and material handles.
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "plat_krbet.h"

class CKrgPagina;

// A text of collection BETONUITVOER_MODULES; "" when missing.
const char* BetonModuleTekst(int n);

// The double narrowed to single precision, divided by 1000 (or 10^6), widened again.
inline double BetonKilo(double v) { return static_cast<double>(static_cast<float>(v) / 1000.0f); }
inline double BetonMega(double v) { return static_cast<double>(static_cast<float>(v) / 1.0e6f); }

// A message {1, code} with three values and no text.
void BetonMeldingA(KRBET_MELDINGEN* l, int32_t code, int32_t klasse, double w1 = 0.0, double w2 = 0.0,
                   double w3 = 0.0);

// The concrete and steel handles of a build or a report, released when it goes.
struct BetonMaterialen {
    KRBET_HMATERIAAL beton{}, staal{};
    BetonMaterialen();
    ~BetonMaterialen();
    void Vrij();
    BetonMaterialen(const BetonMaterialen&) = delete;
    BetonMaterialen& operator=(const BetonMaterialen&) = delete;
};

// The materials of a record's section and steel, for a report (null handles when refused).
void BetonReportMaterialen(const STR_BETON_DOORSNEDE& g, const STR_BETON_WAPENING& w, BetonMaterialen* m);

// Report helpers: a plain line, a bold heading after a blank line, the materials' lines.
void BetonRegel(CKrgPagina* p, const char* s);
void BetonKop(CKrgPagina* p, const char* s);
void BetonPrintMaterialen(CKrgPagina* p, const STR_BETON_DOORSNEDE& g, const STR_BETON_WAPENING& w,
                          const BetonMaterialen& m);
