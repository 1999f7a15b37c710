/*
 * Finds the row by exact key, then the column by its upper bound, and reports a miss through
 * notFound.
 */
#include "StlTabel.h"
#include "kr_guard.h"

KR_CAPI void KRSTL_Tabel_Lookup(const int32_t* keys, const double* values, int32_t rows, int32_t columns,
                                int32_t key, float x, float* value, int32_t* notFound) {
    KrGuardVoid([&] {
        double found = 0.0;
        if (keys && values && rows > 0 && columns > 0) {
            const int32_t stride = columns + 1;
            for (int32_t i = 1; i <= rows; ++i) {
                if (keys[i] != key) continue;
                // The margin lets 16.1f, which widens to just above 16.1, still match a bound of
                // 16.1; ascending bounds make the first match the tightest.
                for (int32_t j = 1; j <= columns; ++j)
                    if (values[j] + 0.001 >= x) {
                        found = values[i * stride + j];
                        break;
                    }
                break;  // only the first row with the key
            }
        }
        const bool ok = found > 0.0;
        if (value) *value = ok ? static_cast<float>(found) : 0.0f;
        if (notFound) *notFound = ok ? 0 : 1;
    });
}
