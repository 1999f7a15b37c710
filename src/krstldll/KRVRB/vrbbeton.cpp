#include "vrbbeton.h"

#include <cstdlib>
#include <cstring>

#include "kr_guard.h"
#include "plat_krprf.h"

namespace {

// A number read to its end; false when the text holds anything else.
bool LeesGetal(const char* begin, const char* einde, float* waarde) {
    if (begin == einde) return false;
    char buffer[24];
    size_t n = static_cast<size_t>(einde - begin);
    if (n >= sizeof buffer) return false;
    std::memcpy(buffer, begin, n);
    buffer[n] = '\0';
    char* rest = nullptr;
    double d = std::strtod(buffer, &rest);
    if (rest == buffer || *rest != '\0') return false;
    *waarde = static_cast<float>(d);
    return true;
}

// The text is read as it stands; an older B grade is not converted to its Eurocode grade first.
int32_t Lees(const char* tekst, float* kubus, float* cilinder) {
    size_t lengte = std::strlen(tekst);
    if (lengte < 2) return 0;
    const char* p = tekst;
    if (KRPRF_IsLichtBeton(tekst))
        p += 2;
    else if (std::strchr("CcBb", *p))
        p += 1;
    const char* einde = tekst + lengte;
    const char* streep = std::strchr(p, '/');
    float a = 0.0f, b = 0.0f;
    if (streep) {
        if (!LeesGetal(p, streep, &a) || !LeesGetal(streep + 1, einde, &b)) return 0;
        *cilinder = a;
        *kubus = b;
    } else {
        if (!LeesGetal(p, einde, &b)) return 0;
        *kubus = b;
    }
    return 1;
}

}  // namespace

KR_CAPI int32_t KRVRB_BepBetonKubusEnCilinder(const char* kwaliteit, float* kubus, float* cilinder) {
    return KrGuard(0, [&] {
        float k = 0.0f, c = 0.0f;
        int32_t ok = kwaliteit ? Lees(kwaliteit, &k, &c) : 0;
        if (!ok) k = c = 0.0f;
        if (kubus) *kubus = k;
        if (cilinder) *cilinder = c;
        return ok;
    });
}
