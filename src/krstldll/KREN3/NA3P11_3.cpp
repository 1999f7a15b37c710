#include "EN10025.h"
#include "EN3P11_Algemeen.h"
#include "NA3.h"
#include "StlTypen.h"
#include "kr_guard.h"

namespace {

// EN 1993-1-1 Table 3.1: product standard (10025 + part for EN 10025-2 to -6, 10042 hot-finished
// hollow sections EN 10210-1, 10052 cold-formed hollow sections EN 10219-1), the grades that use
// the row, and fy/fu for t <= 40 mm and 40 < t <= 80 mm (-1: no value). The standard is not read.
struct Rij {
    int32_t norm;
    int32_t grades[3];
    double fy40, fu40, fy80, fu80;
};

constexpr Rij kTabel_3_1[] = {
    {10027, {1, 0, 0}, 235, 360, 215, 360},            // S235
    {10027, {2, 0, 0}, 275, 430, 255, 410},            // S275
    {10027, {3, 0, 0}, 355, 490, 335, 470},            // S355
    {10027, {39, 0, 0}, 440, 550, 410, 550},           // S450
    {10028, {17, 19, 0}, 275, 390, 255, 370},          // S275N/NL
    {10028, {26, 28, 0}, 355, 490, 335, 470},          // S355N/NL
    {10028, {35, 37, 4}, 420, 520, 390, 520},          // S420N/NL
    {10028, {44, 46, 5}, 460, 540, 430, 540},          // S460N/NL
    {10029, {13, 15, 0}, 275, 370, 255, 360},          // S275M/ML
    {10029, {22, 24, 0}, 355, 470, 335, 450},          // S355M/ML
    {10029, {31, 33, 0}, 420, 520, 390, 500},          // S420M/ML
    {10029, {40, 42, 0}, 460, 540, 430, 530},          // S460M/ML
    {10030, {11, 0, 0}, 235, 360, 215, 340},           // S235W
    {10030, {30, 0, 0}, 355, 490, 335, 490},           // S355W
    {10031, {48, 49, 50}, 460, 570, 440, 550},         // S460Q/QL/QL1
    {10042, {10, 0, 0}, 235, 360, 215, 340},           // S235H
    {10042, {12, 0, 0}, 275, 430, 255, 410},           // S275H
    {10042, {21, 0, 0}, 355, 510, 335, 490},           // S355H
    {10042, {18, 20, 0}, 275, 390, 255, 370},          // S275NH/NLH
    {10042, {27, 29, 0}, 355, 490, 335, 470},          // S355NH/NLH
    {10042, {36, 38, 0}, 420, 540, 390, 520},          // S420NH/NLH
    {10042, {45, 47, 0}, 460, 560, 430, 550},          // S460NH/NLH
    {10052, {10, 0, 0}, 235, 360, -1, -1},             // S235H
    {10052, {12, 0, 0}, 275, 430, -1, -1},             // S275H
    {10052, {21, 0, 0}, 355, 510, -1, -1},             // S355H
    {10052, {18, 20, 0}, 275, 370, -1, -1},            // S275NH/NLH
    {10052, {27, 29, 0}, 355, 470, -1, -1},            // S355NH/NLH
    {10052, {45, 47, 0}, 460, 550, -1, -1},            // S460NH/NLH
    {10052, {14, 16, 0}, 275, 360, -1, -1},            // S275MH/MLH
    {10052, {23, 25, 0}, 355, 470, -1, -1},            // S355MH/MLH
    {10052, {32, 34, 0}, 420, 500, -1, -1},            // S420MH/MLH
    {10052, {41, 43, 0}, 460, 530, -1, -1},            // S460MH/MLH
};
static_assert(sizeof kTabel_3_1 / sizeof kTabel_3_1[0] == 32);

// The first row of the grade with a value in the thickness band.
bool ZoekTabel_3_1(int32_t grade, int band, float* fy, float* fu) {
    for (const Rij& r : kTabel_3_1)
        for (int32_t g : r.grades) {
            if (g != grade) continue;
            const double y = band == 0 ? r.fy40 : r.fy80;
            if (y <= 0.0) continue;
            *fy = static_cast<float>(y);
            *fu = static_cast<float>(band == 0 ? r.fu40 : r.fu80);
            return true;
        }
    return false;
}

}  // namespace

KR_CAPI int32_t NA3_P11_3_1_h2(int32_t eNormStaalSpec, int32_t eStaalSoort, float t, float* fy, float* fu,
                               int32_t* art) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        float y = 0.0f, u = 0.0f;
        int32_t a = 0;
        if (fy) *fy = 0.0f;
        if (fu) *fu = 0.0f;
        if (art) *art = 0;
        if (t <= 1e-5f || eStaalSoort <= 0) return 0;
        const NORM_TYPE norm = KRSTL_Norm();
        if (norm < NT_TGB || norm > NT_EC_CEN) {
            KRSTL_ONBEKENDE_NORM();
            return 0;
        }
        int32_t result = 0;
        const int band = t <= 40.00001f ? 0 : t <= 80.00001f ? 1 : -1;
        if (band >= 0 && ZoekTabel_3_1(eStaalSoort, band, &y, &u)) {
            a = ART_EN1993_1_1_TABEL_3_1;
            result = 1;
        }
        if (!result || y < 0.01f) {
            result = EN10025_2_Tabel_7(eNormStaalSpec, eStaalSoort, t, &y, &u, &a);
            if (!result || y < 0.01f) result = EN3_P110_2_3_2_h1(eNormStaalSpec, eStaalSoort, t, &y, &u, &a);
        }
        if (fy) *fy = y;
        if (fu) *fu = u;
        if (art) *art = a;
        return result;
    });
}
