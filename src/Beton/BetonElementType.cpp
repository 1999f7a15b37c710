/*
 * Translates element type numbers into the numberings used elsewhere and packs a shape with its
 * dimensions into a byte profile, without shared state or a required order of calls.
 */
#include <cstring>

#include "BetonDoorsnede.h"

int32_t BetonElementType_Controleer(int32_t t) { return t >= 0 && t <= 3 ? t : -1; }

int32_t BetonElementType_NaarStaafTekstSoort(int32_t t) {
    switch (t) {
        case 0: return 2;
        case 1: return 3;
        case 2: return 4;
        case 3: return 5;
        case 4: return 6;
        default: return 0;
    }
}

// Not a plain copy: 4 and 5 change places, and an unknown type gives -1.
int32_t BetonElementType_NaarKrbetSoort(int32_t t) {
    switch (t) {
        case 0: return 0;
        case 1: return 1;
        case 2: return 2;
        case 3: return 3;
        case 4: return 5;
        case 5: return 4;
        default: return -1;
    }
}

void BetonProfiel_Zet(uint8_t* profiel, int16_t vorm, const double afmeting[6]) {
    if (!profiel) return;
    std::memcpy(profiel, &vorm, sizeof vorm);
    for (int i = 0; i < 6; ++i) {
        // Divides by 1000, so 400 is stored as 0.4. The shape fills bytes 0 and 1 and the six
        // floats bytes 4 to 27, so the profile needs at least 28 bytes.
        const float m = static_cast<float>(afmeting[i]) / 1000.0f;
        std::memcpy(profiel + 4 + 4 * i, &m, sizeof m);
    }
}
