#include "RunLength.h"

#include <algorithm>
#include <cstring>

namespace {

bool DrieGelijk(const uint8_t* in, int at, int length) {
    return at + 2 < length && in[at] == in[at + 1] && in[at] == in[at + 2];
}

}  // namespace

int PackRunLength(uint8_t* out, int* capacity, const uint8_t* in, int length) {
    const int cap = capacity ? *capacity : 0;
    if (!out || !in || length <= 0) return 0;
    int o = 0, i = 0;
    bool past = true;
    while (i < length && past) {
        if (DrieGelijk(in, i, length)) {
            int run = 3;
            while (i + run < length && run < 127 && in[i + run] == in[i]) ++run;
            if (o + 2 > cap) past = false;
            else {
                out[o++] = static_cast<uint8_t>(run);
                out[o++] = in[i];
                i += run;
            }
            if (!past || i >= length || DrieGelijk(in, i, length)) continue;
        }
        int n = 0;
        while (i + n < length && n < 127 && !DrieGelijk(in, i + n, length)) ++n;
        if (o + 1 + n > cap) {
            past = false;
            continue;
        }
        out[o++] = static_cast<uint8_t>(128 + n);
        std::memcpy(out + o, in + i, static_cast<size_t>(n));
        o += n;
        i += n;
    }
    if (!past) {
        std::memcpy(out, in, static_cast<size_t>(std::min(cap, length)));
        return 0;
    }
    if (capacity) *capacity = o;
    return 1;
}

int UnpackRunLength(uint8_t* out, int capacity, const uint8_t* in, int length) {
    // Every token is checked against the output capacity and the packed length before it is
    // written, so a damaged block cannot write past the picture's own block.
    int o = 0, i = 0;
    while (i < length) {
        const uint8_t t = in[i++];
        const int n = t & 127;
        if (t <= 128) {
            if (i >= length || o + n > capacity) return -1;
            std::memset(out + o, in[i++], static_cast<size_t>(n));
        } else {
            if (i + n > length || o + n > capacity) return -1;
            std::memcpy(out + o, in + i, static_cast<size_t>(n));
            i += n;
        }
        o += n;
    }
    return o;
}
