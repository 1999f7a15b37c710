// Library helpers the masonry modules need and the stand-in platform lacks: the sub-rubric index
// of a loaded text group and the load factors of a beam on two supports by reliability class.
#include <cstdlib>

#include "Metselwerk.h"
#include "plat_krbel_belasting.h"
#include "plat_krlib.h"

namespace metselwerk {

int SubRubrieken(const char* const* texts, int count, int* index, int max) {
    if (!index || max <= 0) return 0;
    for (int s = 0; s < max; ++s) index[s] = -1;
    int gevonden = 0;
    for (int i = 0; texts && i < count; ++i) {
        const char* t = texts[i];
        if (!t || t[0] != '[') continue;
        char* eind = nullptr;
        const long s = std::strtol(t + 1, &eind, 10);
        if (eind == t + 1 || *eind != ']' || eind[1] != '\0' || s < 0 || s >= max) continue;
        if (index[s] < 0) ++gevonden;
        index[s] = i + 1;
    }
    return gevonden;
}

int GSR(const int* index, int max, int s, int i) {
    if (!index || s < 0 || s >= max || index[s] < 0 || i < 0) return -1;
    return index[s] + i;
}

BOOL BelastingFactorenLiggerOpTweeSteunpunten(int32_t klasse, double G, double Q, double* f1, double* f2) {
    double a = 0.0, b = 0.0;
    BOOL ok = klasse >= 1 && klasse <= 3;
    const int16_t code = KRLIB_GetNormLast();
    if (ok && (code == 2 || code == 4)) {
        const uint16_t c = static_cast<uint16_t>(code);
        double gA = 0.0, gB = 0.0, gQ = 0.0;
        ok = EN0_Bijlage_A1_3(1, 0, 2, c, klasse, 0, &gA) && EN0_Bijlage_A1_3(1, 0, 3, c, klasse, 0, &gB) &&
             EN0_Bijlage_A1_3(1, 1, 3, c, klasse, 0, &gQ);
        gB *= NA0_Ksi();
        // The expression with the larger design load; a tie goes to (6.10b).
        a = gA * G + gQ * Q > gB * G + gQ * Q ? gA : gB;
        b = gQ;
    } else if (ok) {
        ok = NEN6702_Art_5_2_1(klasse, Q == 0.0, 1, 0, &a) && NEN6702_Art_5_2_1(klasse, 0, 1, 1, &b);
    }
    if (!ok) a = b = 0.0;
    if (f1) *f1 = a;
    if (f2) *f2 = b;
    return ok;
}

}  // namespace metselwerk
