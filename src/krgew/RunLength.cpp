/*
 * Packs bytes into alternating run and literal blocks and unpacks them again. RlePack takes the
 * length of each block from the two length functions, and the unpacking functions walk the same
 * headers. For example, AAAAB becomes 4, A, 129, B.
 */
#include "RunLength.h"

#include <cstring>

int RleRunLength(const uint8_t* p, int n) {
    int count = 1;
    // The cap keeps the length within seven bits: 300 equal bytes become runs of 127, 127 and 46.
    for (int i = 0; i < n - 1 && p[i] == p[i + 1] && count < 127; ++i) ++count;
    return count >= 3 ? count : 0;
}

int RleLiteralLength(const uint8_t* p, int n) {
    if (n < 3) return n;
    int count = 0;
    for (int i = 0;; ++i) {
        // Fewer than three bytes remain, so no run can start here and the tail joins the literal.
        if (i + 2 >= n) return n < 127 ? n : 127;
        if (p[i] == p[i + 1] && p[i] == p[i + 2]) return count;
        if (++count == 127) return count;
    }
}

int RlePack(uint8_t* out, int* capacity, const uint8_t* in, int length) {
    if (length <= 0 || !out || !in || !capacity) return 0;
    const int cap = *capacity;
    int position = 0, size = 0;
    bool ok = true;
    while (ok) {
        bool written = false;
        const int r = RleRunLength(in + position, length - position);
        if (r > 0) {
            // A block that does not fit ends the attempt; the input is then copied over whatever
            // was already written, and the capacity keeps its value.
            if (size + 2 > cap) {
                ok = false;
                break;
            }
            out[size++] = static_cast<uint8_t>(r);
            out[size++] = in[position];
            position += r;
            written = true;
        }
        const int l = RleLiteralLength(in + position, length - position);
        if (l > 0) {
            if (size + l + 1 > cap) {
                ok = false;
                break;
            }
            out[size++] = static_cast<uint8_t>(128 + l);
            std::memcpy(out + size, in + position, static_cast<size_t>(l));
            size += l;
            position += l;
            written = true;
        }
        if (!written) ok = false;
        else if (position >= length) break;
    }
    if (!ok) {
        std::memcpy(out, in, static_cast<size_t>(length));
        return 0;
    }
    *capacity = size;
    return 1;
}

int RleUnpack(uint8_t* out, int outSize, const uint8_t* in, int length) {
    // Bounded by the caller's record and the packed length: a project file is outside input.
    int i = 0, o = 0;
    while (i < length) {
        const uint8_t h = in[i];
        const int n = h & 127;
        // Header 128 has length 0: it takes its value byte along and writes nothing.
        // RleUnpackedSize steps over it in the same way.
        if (h <= 128) {
            if (i + 2 > length || o + n > outSize) return -1;
            std::memset(out + o, in[i + 1], static_cast<size_t>(n));
            i += 2;
        } else {
            if (i + 1 + n > length || o + n > outSize) return -1;
            std::memcpy(out + o, in + i + 1, static_cast<size_t>(n));
            i += n + 1;
        }
        o += n;
    }
    return o;
}

int RleUnpackedSize(const uint8_t* in, int length) {
    int i = 0, total = 0;
    while (i < length) {
        const uint8_t h = in[i];
        total += h & 127;
        i += h <= 128 ? 2 : (h & 127) + 1;
    }
    return total;
}
