#include <cmath>

#include "NA3.h"
#include "kr_guard.h"

namespace {

// EN 1993-1-8 Table 3.1: bolt grades with their nominal fyb and fub [N/mm2].
struct Boutklasse {
    float klasse, fyb, fub;
};
constexpr Boutklasse kBoutklassen[] = {
    {4.6f, 240, 400}, {4.8f, 320, 400}, {5.6f, 300, 500}, {5.8f, 400, 500},
    {6.8f, 480, 600}, {8.8f, 640, 800}, {10.9f, 900, 1000},
};

bool Gelijk(float a, float b) { return std::fabs(a - b) < 0.01f; }

}  // namespace

KR_CAPI int32_t NA3_P18_3_1_1_h3(float SterkteKlasse, float* f_y_b_rep, float* f_u_b_rep) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (f_y_b_rep) *f_y_b_rep = 0.0f;
        if (f_u_b_rep) *f_u_b_rep = 0.0f;
        bool gevonden = false;
        for (const Boutklasse& b : kBoutklassen)
            if (Gelijk(SterkteKlasse, b.klasse)) {
                if (f_y_b_rep) *f_y_b_rep = b.fyb;
                if (f_u_b_rep) *f_u_b_rep = b.fub;
                gevonden = true;
                break;
            }
        switch (KRSTL_Norm()) {
            case NT_EC_NL:  // the Dutch annex does not allow grades 4.8 and 5.8
                return gevonden && !Gelijk(SterkteKlasse, 4.8f) && !Gelijk(SterkteKlasse, 5.8f) ? 1 : 0;
            case NT_EC_B:
            case NT_EC_CEN: return gevonden ? 1 : 0;
            default: KRSTL_ONBEKENDE_NORM(); return 0;  // the outputs keep the table values
        }
    });
}
