// Helpers shared by the sources of the concrete library.
#pragma once

#include <cmath>
#include <cstdint>

#include "plat_guard.h"
#include "plat_krbet.h"
#include "plat_krlib.h"

namespace krbet {

// The failure path of the library's exports (PlatGuard).
inline constexpr krlib::ExportPad kFout{"KRBET"};

constexpr double kPi = 3.14159265358979323846;
// The smallest size that counts as a value (sizes at or below it count as 0).
constexpr double kNul = 2.22e-16;

// The active code variant, read at every use from the general services library.
inline int16_t Norm() { return KRLIB_GetNormBeton(); }
inline bool IsEurocode(int16_t norm) { return norm >= KRBET_NT_EC_NL && norm <= KRBET_NT_EC_CEN; }

template <class T>
inline void Zet(T* p, T v) {
    if (p) *p = v;
}

// Linear interpolation in a table of x ascending; clamped at both ends.
double Tabel(const double* x, const double* y, int n, double at);

// Copies a text into a buffer of size bytes; false (buffer emptied when it has room) when the
// text does not fit or the buffer is null.
bool KopieerTekst(const char* tekst, char* buffer, int32_t size);

// Reads a strength class text ("C25/30", "LC30/33", "C25x35"); true with both numbers.
bool LeesBetonkwaliteit(const char* tekst, double& eerste, double& tweede);

// Mean cylinder strength fcm = fck + 8 (Table 3.1).
inline double Fcm(double fck) { return fck + 8.0; }

// Equivalent diameter of a bundle from the sum of the squared diameters of the counted bars
// (8.9.1(2), (8.14)), not above 55 mm.
double Bundeldiameter(double somKwadraten);

// Area of a prestressing strand of EN 10138-3 (type STAAF_STRENG_7 or STAAF_STRENG_3); 0 when its
// diameter is not tabulated.
double StrengOppervlak(double diam, int32_t type);

}  // namespace krbet
