/*
 * Read-only queries over the section and stirrup records, plus a bounded text copy. The stirrup
 * queries scan arrays of ten diameters or six spacings and cap any stored count they use at the
 * array size. A diameter takes part only where its selection flag is nonzero; spacings have no
 * such flag.
 */
#include "BetonInvoer.h"

#include <cstring>

bool IsPlaat(const STR_BETON_DOORSNEDE& g) { return g.ElementType == 1; }

double GrootsteDiameter(const STR_BETON_BEUGELS& b) {
    int32_t grootste = 0;
    for (int i = 0; i < 10; ++i)
        if (b.BeugelGeselecteerd[i] && b.BeugelDiameters[i] > grootste) grootste = b.BeugelDiameters[i];
    return grootste;
}

double KleinsteDiameter(const STR_BETON_BEUGELS& b) {
    int32_t kleinste = 9999;
    const int n = b.AantalBeugelDiameters < 10 ? b.AantalBeugelDiameters : 10;
    for (int i = 0; i < n; ++i)
        if (b.BeugelGeselecteerd[i] && b.BeugelDiameters[i] < kleinste) kleinste = b.BeugelDiameters[i];
    // The scan starts at 9999, so an empty selection becomes 0.0, while selected diameters 12 and
    // 8 give 8.
    return kleinste >= 9998 ? 0.0 : kleinste;
}

int32_t KleinsteDiameterIndex(const STR_BETON_BEUGELS& b) {
    int32_t kleinste = 9999, index = -1;
    int n = b.AantalBeugelDiameters + b.ExtraAantal;
    if (n > 10) n = 10;
    for (int i = 0; i < n; ++i)
        if (b.BeugelGeselecteerd[i] && b.BeugelDiameters[i] < kleinste) {
            kleinste = b.BeugelDiameters[i];
            index = i;
        }
    return index;
}

double GrootsteBeugelAfstand(const STR_BETON_BEUGELS& b) {
    int32_t grootste = 0;
    int n = b.AantalBeugelAfstanden + b.ExtraAantal;
    if (n > 6) n = 6;
    for (int i = 0; i < n; ++i)
        if (b.BeugelAfstanden[i] > grootste) grootste = b.BeugelAfstanden[i];
    return grootste;
}

void Beton_KopieerTekst(char* doel, size_t capaciteit, const char* bron) {
    if (!doel || capaciteit == 0) return;
    if (!bron) bron = "";
    // strncpy adds no terminator when bron fills the limit, hence the explicit last byte: capacity
    // 4 turns "B500" into "B50".
    std::strncpy(doel, bron, capaciteit - 1);
    doel[capaciteit - 1] = '\0';
}
