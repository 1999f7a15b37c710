// What the calculations and reports of the shear, torsion, punching, anchorage, balcony and landing
// modules share: their texts, single-precision kilo values, messages and material handles.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "BetonInvoer.h"
#include "plat_krbet.h"

class CKrgPagina;

// A text of collection BETONUITVOER_MODULES; "" when missing.
const char* BetonModuleTekst(int n);

// The double narrowed to single precision, divided by 1000 (or 10^6), widened again.
inline double BetonKilo(double v) { return static_cast<double>(static_cast<float>(v) / 1000.0f); }
inline double BetonMega(double v) { return static_cast<double>(static_cast<float>(v) / 1.0e6f); }

// A double of a packed record at its byte offset (copied out: the slot need not be aligned).
template <class R>
double BetonGetal(const R* r, size_t plaats) {
    double v = 0;
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(r) + plaats, sizeof v);
    return v;
}
// A bar text of a record's 20-character field, up to its terminator.
inline std::string BetonTekst(const char (&t)[20]) { return std::string(t, strnlen(t, sizeof t)); }
inline double BetonKleinste(std::initializer_list<double> v) { return *std::min_element(v.begin(), v.end()); }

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
