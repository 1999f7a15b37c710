// The drawing buffer's points, the compression layer of floor elements, the outlines of the
// parametric concrete shapes and the files of the stored pictures.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "plat_krprf_figuur.h"
#include "prf_intern.h"

using namespace krprf;

extern "C" {

void KRPRF_Copy_DSN_from_Point(STR_F_DSNO* punt, float x, float y, int32_t w1, int32_t w2) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!punt) return;
    punt->x = x, punt->y = y, punt->w1 = w1, punt->w2 = w2;
    });
}

int32_t KRPRF_AddVormDruklaag(STR_PRF_VPROFIELVORM* vorm, double hZonder, double hDruklaag) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (!vorm || !vorm->pPunten || vorm->nPunten < 3 || hDruklaag <= 0) return 0;
    const int32_t n = vorm->nPunten;
    if (n + 4 > 32767) return 0;
    double ymin = vorm->pPunten[0].y, ymax = ymin, ztop = vorm->pPunten[0].z;
    for (int32_t i = 1; i < n; ++i) {
        ymin = std::min(ymin, vorm->pPunten[i].y);
        ymax = std::max(ymax, vorm->pPunten[i].y);
        ztop = std::max(ztop, vorm->pPunten[i].z);
    }
    (void)hZonder;  // the shape's own top is the layer's bottom
    auto* p = static_cast<STR_PRF_VPUNT*>(
        KRLIB_calloc("STR_PRF_VPUNT", static_cast<size_t>(n) + 4, sizeof(STR_PRF_VPUNT), __FILE__, __LINE__));
    if (!p) return 0;
    std::memcpy(p, vorm->pPunten, static_cast<size_t>(n) * sizeof(STR_PRF_VPUNT));
    const double z1 = ztop + hDruklaag;
    const STR_PRF_VPUNT laag[4] = {{1, ymin, ztop, 0}, {0, ymax, ztop, 0}, {0, ymax, z1, 0}, {0, ymin, z1, 0}};
    std::memcpy(p + n, laag, sizeof laag);
    KRLIB_Free("STR_PRF_VPUNT", &vorm->pPunten, sizeof(STR_PRF_VPUNT), __FILE__, __LINE__);
    vorm->pPunten = p;
    vorm->nPunten = static_cast<int16_t>(n + 4);
    vorm->nContouren += 1;
    return 1;
    });
}

}  // extern "C"

// ---- parametric concrete shapes -------------------------------------------------------------
namespace {

// The variables of a shape: b the width (B its half), a the height, c, d, e, f the part
// dimensions (H1, B1, H2, B2), w the web of shape 25 (W its half).
struct Maten {
    double a, b, c, d, e, f, w;
    double Var(char v) const {
        switch (v) {
            case 'B': return b / 2;
            case 'W': return w / 2;
            case 'a': return a;
            case 'b': return b;
            case 'c': return c;
            case 'd': return d;
            case 'e': return e;
            case 'f': return f;
            case 'w': return w;
            default: return 0;
        }
    }
    // A sum of terms such as "B-f-d", "-c/2-a/2", "b-2d", "0".
    double Waarde(const char* p, const char* eind) const {
        double som = 0;
        while (p < eind) {
            const char* begin = p;
            double term = 1;
            if (*p == '+' || *p == '-') term = *p++ == '-' ? -1 : 1;
            if (p < eind && *p >= '0' && *p <= '9') term *= *p++ - '0';
            if (p < eind && std::isalpha(static_cast<unsigned char>(*p))) term *= Var(*p++);
            if (p + 1 < eind && p[0] == '/' && p[1] == '2') term /= 2, p += 2;
            if (p == begin) {
                ++p;  // a character of no term
                continue;
            }
            som += term;
        }
        return som;
    }
};

constexpr int SPIEGEL = 1, KLAP = 2, OMKEER = 4;

struct VormRegel {
    int basis;          // the shape whose points are taken, -1 for the shape itself
    int afgeleid;       // SPIEGEL, KLAP, OMKEER of the base shape
    const char* punten; // "y,z" pairs separated by blanks
    const char* eisen;  // sums that must reach eps (blank separated)
    bool ruim;          // the sums may fall to -eps
};

// The shapes of the contour services: top at z = 0, centred on y = 0, clockwise.
const VormRegel kVormen[26] = {
    {-1, 0, "-B,0 B,0 B,-a -B,-a", "", false},
    {-1, 0, "-B,0 B-d,0 B-d,-c B,-c B,-a -B,-a", "b-d a-c", false},
    {1, SPIEGEL | OMKEER, nullptr, nullptr, false},
    {1, KLAP | OMKEER, nullptr, nullptr, false},
    {1, SPIEGEL | KLAP, nullptr, nullptr, false},
    {-1, 0, "-B,0 B,0 B,e-a B-f,e-a B-f,-a d-B,-a d-B,c-a -B,c-a", "b-d-f a-c a-e", false},
    {5, KLAP | OMKEER, nullptr, nullptr, false},
    {-1, 0, "-B,0 B-d,0 B-d,-c B,-c B,e-a B-f,e-a B-f,-a -B,-a", "b-d b-f a-c-e", false},
    {7, SPIEGEL | OMKEER, nullptr, nullptr, false},
    {-1, 0, "d-B,0 B-d,0 B-d,-c B,-c B,e-a B-f,e-a B-f,-a f-B,-a f-B,e-a -B,e-a -B,-c d-B,-c", "b-2d b-2f a-c-e",
     false},
    {-1, 0, "d-B,0 B-f,0 B-f,-e B,-e B,e-a B-f,e-a B-f,-a d-B,-a d-B,c-a -B,c-a -B,-c d-B,-c", "b-d-f a-2c a-2e",
     false},
    {-1, 0, "-B,0 -d/2,0 -d/2,-c d/2,-c d/2,0 B,0 B,-a -B,-a", "b-d a-c", false},
    {11, KLAP | OMKEER, nullptr, nullptr, false},
    {-1, 0, "-B,0 B,0 B,c/2-a/2 B-d,c/2-a/2 B-d,-c/2-a/2 B,-c/2-a/2 B,-a -B,-a", "b-d a-c", false},
    {13, SPIEGEL | OMKEER, nullptr, nullptr, false},
    {-1, 0, "-B,0 B,0 B,-a -B,-a -B,0 d-B,-c d-B,e-a B-f,e-a B-f,-c d-B,-c -B,0", "c d e f b-d-f a-c-e", false},
    {-1, 0,
     "-B,0 B,0 B,e/2-a/2 B-f,e/2-a/2 B-f,-e/2-a/2 B,-e/2-a/2 B,-a -B,-a -B,-c/2-a/2 d-B,-c/2-a/2 d-B,c/2-a/2 -B,c/2-a/2",
     "b-d-f a-c a-e", false},
    {-1, 0, "-B,0 -d/2,0 -d/2,-c d/2,-c d/2,0 B,0 B,-a f/2,-a f/2,e-a -f/2,e-a -f/2,-a -B,-a", "b-d b-f a-c-e",
     false},
    {-1, 0, "-B,0 B-f,0 B-f,-e B,-e B,-a d-B,-a d-B,c-a -B,c-a", "b-d b-f a-c a-e", false},
    {18, KLAP | OMKEER, nullptr, nullptr, false},
    {-1, 0, "d-B,0 B-f,0 B,-e B,-a -B,-a -B,-c", "b-d-f a-c a-e", true},
    {20, KLAP | OMKEER, nullptr, nullptr, false},
    {-1, 0, "-B,0 B,0 B,c-a B-f,c-a B-f-d,-a -B,-a", "f b-d-f a-c", false},
    {22, SPIEGEL | OMKEER, nullptr, nullptr, false},
    {-1, 0, "-B,0 B,0 B,c-a B-f,c-a B-f-d,-a f+d-B,-a f-B,c-a -B,c-a", "f b-2d-2f a-c", false},
    {-1, 0, "-W-d,0 W+d,0 W+d,-c W,-c W,e-a W+f,e-a W+f,-a -W-f,-a -W-f,e-a -W,e-a -W,-c -W-d,-c", "w a-c-e", false},
};

bool Eisen(const Maten& m, const char* eisen, bool ruim) {
    const double eps = 2.220446049250313e-16;
    for (const char* p = eisen; *p;) {
        while (*p == ' ') ++p;
        const char* q = p;
        while (*q && *q != ' ') ++q;
        if (q > p && m.Waarde(p, q) < (ruim ? -eps : eps)) return false;
        p = q;
    }
    return true;
}

bool Punten(const Maten& m, const char* tekst, std::vector<Pt>& uit) {
    for (const char* p = tekst; *p;) {
        while (*p == ' ') ++p;
        const char* komma = std::strchr(p, ',');
        if (!komma) return false;
        const char* q = komma + 1;
        while (*q && *q != ' ') ++q;
        uit.push_back({m.Waarde(p, komma), m.Waarde(komma + 1, q)});
        p = q;
    }
    return true;
}

}  // namespace

extern "C" {

int32_t KRPRF_GenBetonDrs(const STRUCTPROFIELEXTRA*, int16_t vormType, float h, float b, float b1, float h1, float b2,
                          float h2, STR_F_DSNO* punten, int32_t capaciteit) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (!punten || capaciteit <= 0 || vormType < 0 || vormType > 26) return 0;
    const double eps = 2.220446049250313e-16;
    Maten m{h, b, h1, b1, h2, b2, 0};
    m.w = m.b - 2 * std::max(m.d, m.f);
    std::vector<Pt> p;
    if (vormType == 26) {
        if (m.a < eps) return 0;
        // As many points as the contour services give the circle: arcs of about 50 mm.
        const double r = m.a / 2, tweePi = 360.0 / 57.29577951308232;
        const double q = std::fabs(std::trunc(r * 1000.0 * tweePi / 50.0));
        const int n = static_cast<int>(std::clamp(4.0 * std::trunc((q - 2.0) / 4.0) + 5.0, 25.0, 180.0));
        for (int k = 0; k < n; ++k) {
            const double t = -k * tweePi / (n - 1);
            p.push_back({r * std::cos(t), r * std::sin(t) - r});  // top at 0 as the other shapes
        }
    } else {
        const VormRegel& regel = kVormen[vormType];
        const VormRegel& basis = regel.basis < 0 ? regel : kVormen[regel.basis];
        if (m.a < eps || m.b < eps || !Eisen(m, basis.eisen, basis.ruim) || !Punten(m, basis.punten, p)) return 0;
        for (Pt& q : p) {
            if (regel.afgeleid & SPIEGEL) q.y = -q.y;
            if (regel.afgeleid & KLAP) q.z = -m.a - q.z;
        }
        if (regel.afgeleid & OMKEER) std::reverse(p.begin(), p.end());
    }
    if (static_cast<int32_t>(p.size()) > capaciteit) return 0;
    for (size_t i = 0; i < p.size(); ++i)
        KRPRF_Copy_DSN_from_Point(&punten[i], static_cast<float>(p[i].y), static_cast<float>(p[i].z + m.a / 2), 0, 1);
    return static_cast<int32_t>(p.size());
    });
}

int32_t KRPRF_GetBitmapFileName(const krlib::QuarnTestParsRecord* testPars, const char*, KRPRF_TYPE ePrfType,
                                char* szBestand, int32_t dim) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    if (szBestand && dim > 0) szBestand[0] = '\0';
    if (!szBestand || dim <= 0 || ePrfType < 1) return 0;
    char naam[32] = {0};
    if (KRPRF_IsDamwandProfiel(ePrfType))
        KRPRF_GetDamwandPrefixBitmap(ePrfType, naam, sizeof naam);
    else
        Kopieer(naam, sizeof naam, KRPRF_BepaalProfielNaamUitType(ePrfType).str());
    // A picture name is a file name: letters, digits and hyphens only.
    if (!naam[0] || std::strspn(naam, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-") != std::strlen(naam))
        return 0;
    std::string map = DataFolder();
    if (testPars && testPars->bAuto && testPars->szTestsDir[0])
        map.assign(testPars->szTestsDir, strnlen(testPars->szTestsDir, sizeof testPars->szTestsDir));
    if (!map.empty() && map.back() != '/' && map.back() != '\\') map += '/';
    if (!Kopieer(szBestand, dim, map + "bitmaps/" + naam + ".bmp")) {
        szBestand[0] = '\0';  // a path that does not fit is no path
        return 0;
    }
    return 1;
    });
}

}  // extern "C"
