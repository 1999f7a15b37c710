#include "EN10025.h"

#include "KRSTL.h"
#include "StlTabel.h"
#include "StlTypen.h"
#include "kr_guard.h"

namespace {

// A thickness table: row keys (index 0 belongs to the bound row) and a matrix whose row 0
// holds the upper thickness bounds and whose rows hold the grade's nominal strength as a label,
// then its strengths per column.
template <int Rows, int Columns>
struct Tabel {
    int32_t keys[Rows + 1];
    double values[Rows + 1][Columns + 1];
};

// EN 10025-2 Table 7. The S450 row carries the key -1: no grade number selects it.
constexpr Tabel<4, 9> kFy_10025_2{
    {0, STLSRT_S_235, STLSRT_S_275, STLSRT_S_355, -1},
    {{0, 16, 40, 63, 80, 100, 150, 200, 250, 400},
     {235, 235, 225, 215, 215, 215, 195, 185, 175, 165},
     {275, 275, 265, 255, 245, 235, 225, 215, 205, 195},
     {355, 355, 345, 335, 325, 315, 295, 285, 275, 265},
     {450, 450, 430, 410, 390, 380, 380, 0, 0, 0}}};
constexpr Tabel<4, 5> kFu_10025_2{
    {0, STLSRT_S_235, STLSRT_S_275, STLSRT_S_355, -1},
    {{0, 3, 100, 150, 250, 400},
     {360, 360, 360, 350, 340, 330},
     {430, 430, 410, 400, 380, 380},
     {510, 510, 470, 450, 450, 450},
     {550, 0, 550, 530, 0, 0}}};

// EN 10025-3 Table 5.
constexpr Tabel<4, 8> kFy_10025_3{
    {0, STLSRT_S_275, STLSRT_S_355, STLSRT_S_420, STLSRT_S_460},
    {{0, 16, 40, 63, 80, 100, 150, 200, 250},
     {275, 275, 265, 255, 245, 235, 225, 215, 205},
     {355, 355, 345, 335, 325, 315, 295, 285, 275},
     {420, 420, 400, 390, 370, 360, 340, 330, 320},
     {460, 460, 440, 430, 410, 400, 380, 370, 0}}};
constexpr Tabel<4, 3> kFu_10025_3{
    {0, STLSRT_S_275, STLSRT_S_355, STLSRT_S_420, STLSRT_S_460},
    {{0, 100, 200, 250},
     {370, 370, 350, 350},
     {470, 470, 450, 450},
     {520, 520, 500, 500},
     {540, 540, 530, 0}}};

template <int R, int C>
float Lookup(const Tabel<R, C>& tabel, int32_t grade, float t) {
    float value = 0.0f;
    int32_t notFound = 1;
    KRSTL_Tabel_Lookup(tabel.keys, &tabel.values[0][0], R, C, grade, t, &value, &notFound);
    return notFound ? 0.0f : value;
}

template <int R1, int C1, int R2, int C2>
int32_t Sterkte(const Tabel<R1, C1>& fyTabel, const Tabel<R2, C2>& fuTabel, int32_t article, int32_t standard,
                int32_t grade, float t, float* fy, float* fu, int32_t* art) {
    if (fy) *fy = 0.0f;
    if (fu) *fu = 0.0f;
    if (art) *art = 0;
    const NORM_TYPE norm = KRSTL_Norm();
    if (norm < NT_TGB || norm > NT_EC_CEN) {
        KRSTL_ONBEKENDE_NORM();
        return 0;
    }
    if (standard != STLSPEC_EN10025 || grade <= 0) return 0;  // the S450 row (key -1) is never selected
    const float y = Lookup(fyTabel, grade, t);
    const float u = Lookup(fuTabel, grade, t);
    if (y <= 0.01f || u <= 0.01f) return 0;
    if (fy) *fy = y;
    if (fu) *fu = u;
    if (art) *art = article;
    return 1;
}

}  // namespace

KR_CAPI int32_t EN10025_2_Tabel_7(int32_t standard, int32_t grade, float t, float* fy, float* fu, int32_t* art) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Sterkte(kFy_10025_2, kFu_10025_2, ART_EN10025_2_TABEL_7, standard, grade, t, fy, fu, art);
    });
}

KR_CAPI int32_t EN10025_3_Tabel_5(int32_t standard, int32_t grade, float t, float* fy, float* fu, int32_t* art) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return Sterkte(kFy_10025_3, kFu_10025_3, ART_EN10025_3_TABEL_5, standard, grade, t, fy, fu, art);
    });
}
