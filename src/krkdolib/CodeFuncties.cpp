#include "CodeFuncties.h"

bool BerType_IsBit1(int32_t value) { return (value & 0x02) != 0; }
bool BerType_IsBit4(int32_t value) { return (value & 0x10) != 0; }
bool BerType_IsBetonModus(int32_t value) { return (value & 0xE1) != 0; }

int32_t CodeOmzetting1(int32_t code) {
    switch (code) {
        case 2: return 0;
        case 3: return 1;
        case 4: return 2;
        case 7: return 2;
        case 8: return 3;
        default: return -1;
    }
}

int32_t CodeOmzetting2(int32_t code) {
    switch (code) {
        case 1: return 3;
        case 2: return 1;
        case 3: return 0;
        default: return -1;
    }
}

int32_t CodeOmzetting3(int32_t code) {
    switch (code) {
        case 2: return 3;
        case 3: return 2;
        case 8: return 1;
        default: return 0;
    }
}

int32_t CodeOmzetting4(int32_t code) {
    switch (code) {
        case 0: return 2;
        case 1: return 3;
        case 3: return 8;
        default: return 0;
    }
}

char* MatSoortNaam_Hoofdletters(char* text) {
    if (!text) return text;
    for (int i = 0; i < 24 && text[i]; ++i)
        if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
    return text;
}

bool Positie_IsNietVoor(int32_t a, int32_t b, int32_t c, int32_t d) {
    if (a == c) return c >= a && d >= b;
    return c >= a;
}

namespace {

bool Gekozen(const int32_t* flags, int32_t count, int32_t i) { return flags && i >= 0 && i < count && flags[i] != 0; }

int32_t EersteGekozen(const int32_t* flags, int32_t count, int32_t from) {
    int32_t e = from < 0 ? 0 : from;
    while (e < count && !Gekozen(flags, count, e)) ++e;
    return e;
}

}  // namespace

int Positie_Stap(int32_t a, int32_t b, int32_t* c, int32_t* d, const int32_t* flags, int32_t count, int32_t limit) {
    if (*c == a && *d == b) return 0;
    int32_t e = *d;
    if (Positie_IsNietVoor(a, b, *c, *d)) {
        e = EersteGekozen(flags, count, e);
        if (e >= count) {
            e = EersteGekozen(flags, count, 0);
            if (*c + 1 < limit) ++*c;
        }
    } else {
        // A position beyond the flags counts as one whose flag is not set.
        while (e > 0 && !Gekozen(flags, count, e)) --e;
        if (e < 1) e = EersteGekozen(flags, count, 0);
    }
    *d = e < count ? e : 0;
    return 1;
}
