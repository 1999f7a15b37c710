// Lookup in a table of values by a row key and an upper bound (the thickness tables of the
// steel grades).
#pragma once

#include <cstdint>

#include "kr_export.h"

// keys[1..rows] are the row keys; values is a (rows + 1) x (columns + 1) matrix whose row 0
// holds the ascending column bounds in values[1..columns] and whose row i holds its values at
// values[i (columns + 1) + j], j = 1..columns (column 0 is a label). In the first row with the
// key, the first column whose bound + 0.001 reaches x gives the value; no interpolation. No
// row, no column or a value not above 0: value 0 and notFound 1.
KR_CAPI void KRSTL_Tabel_Lookup(const int32_t* keys, const double* values, int32_t rows, int32_t columns,
                                int32_t key, float x, float* value, int32_t* notFound);
