// The result file of the thermal program of a filled column: read, it gives two finite values in
// their range, each read from a whole word of at most 64 characters without a NUL, or it is
// refused; a refusal never lets the second value pass its limit.
#include <cctype>
#include <cmath>
#include <cstring>

#include "CompositeFire.h"
#include "StaalBetonBrand.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::Environment();
    const std::string pad = krfuzz::ScratchPath("pot.res");
    krfuzz::WriteFile(pad, data, size);
    double a[2] = {0, 0}, b[2] = {0, 0};
    const int r1 = CompositeFire_ReadResult(pad.c_str(), &a[0], &a[1]);
    const int r2 = CompositeFire_ReadResult(pad.c_str(), &b[0], &b[1]);
    if (r1 != r2 || std::memcmp(a, b, sizeof a) != 0) std::abort();
    if (r1 == 1) {
        if (!std::isfinite(a[0]) || !std::isfinite(a[1]) || a[0] < 0 || a[0] > 1e9 || a[1] < 0 || a[1] > 100)
            std::abort();
        // The two words the values came from: whole, so neither is cut nor ended by a NUL.
        size_t i = 0;
        for (int w = 0; w < 2; ++w) {
            while (i < size && std::isspace(data[i])) ++i;
            size_t lengte = 0;
            for (; i < size && !std::isspace(data[i]); ++i, ++lengte)
                if (data[i] == '\0') std::abort();
            if (lengte > 64) std::abort();
        }
    } else {
        // a refused file with content never leaves a second value that passes the limit
        bool leeg = true;
        for (size_t i = 0; i < size; ++i)
            if (!std::isspace(data[i])) leeg = false;
        if (!leeg && a[1] <= StaalBeton_GrensTweedeResultaat()) std::abort();
    }
    return 0;
}
