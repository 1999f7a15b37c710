// EN 1992-1-1 chapter 4, durability and cover to reinforcement, with the limiting values of the
// concrete composition of EN 206-1 Table F.1.
#include "krbet_intern.h"

using namespace krbet;

namespace {

// Column of Tables 4.4N and 4.5N: X0, XC1, XC2/XC3, XC4, XD1/XS1, XD2/XS2, XD3/XS3; -1 for a
// class the tables do not hold (XF, XA).
int Kolom(int32_t milieu) {
    switch (milieu) {
        case MIL_X0: return 0;
        case MIL_XC1: return 1;
        case MIL_XC2:
        case MIL_XC3: return 2;
        case MIL_XC4: return 3;
        case MIL_XD1:
        case MIL_XS1: return 4;
        case MIL_XD2:
        case MIL_XS2: return 5;
        case MIL_XD3:
        case MIL_XS3: return 6;
        default: return -1;
    }
}

// Table 4.4N, recommended values (reinforcing steel).
constexpr double kTabel44N[6][7] = {
    {10, 10, 10, 15, 20, 25, 30}, {10, 10, 15, 20, 25, 30, 35}, {10, 10, 20, 25, 30, 35, 40},
    {10, 15, 25, 30, 35, 40, 45}, {15, 20, 30, 35, 40, 45, 50}, {20, 25, 35, 40, 45, 50, 55},
};
// Table 4.5N, recommended values (prestressing steel).
constexpr double kTabel45N[6][7] = {
    {10, 15, 20, 25, 30, 35, 40}, {10, 15, 25, 30, 35, 40, 45}, {10, 20, 30, 35, 40, 45, 50},
    {10, 25, 35, 40, 45, 50, 55}, {15, 30, 40, 45, 50, 55, 60}, {20, 35, 45, 50, 55, 60, 65},
};
// Table 4.5 of the Dutch annex (prestressing steel) as the library holds it: 5 mm above Table 4.4N
// except for X0, with XD3 in the column of XD2/XS2; the last column holds XS3 only. Table 4.4
// (reinforcing steel) is given with the recommended values under every Eurocode variant.
constexpr double kTabel45NL[6][7] = {
    {10, 15, 15, 20, 25, 30, 35}, {10, 15, 20, 25, 30, 35, 40}, {10, 15, 25, 30, 35, 40, 45},
    {10, 20, 30, 35, 40, 45, 50}, {15, 25, 35, 40, 45, 50, 55}, {20, 30, 40, 45, 50, 55, 60},
};

struct F1 {
    int32_t milieu;
    double wcf, cement;
    const char* klasse;
};

// EN 206-1 Table F.1 as the library holds it (X0 with 0.70 and 200 kg/m3, XS2 with 300 kg/m3).
constexpr F1 kTabelF1[] = {
    {MIL_X0, 0.70, 200, "C12/15"},  {MIL_XC1, 0.65, 260, "C20/25"}, {MIL_XC2, 0.60, 280, "C25/30"},
    {MIL_XC3, 0.55, 280, "C30/37"}, {MIL_XC4, 0.50, 300, "C30/37"}, {MIL_XD1, 0.55, 300, "C30/37"},
    {MIL_XD2, 0.55, 300, "C30/37"}, {MIL_XD3, 0.45, 320, "C35/45"}, {MIL_XS1, 0.50, 300, "C30/37"},
    {MIL_XS2, 0.45, 300, "C35/45"}, {MIL_XS3, 0.45, 340, "C35/45"}, {MIL_XF1, 0.55, 300, "C30/37"},
    {MIL_XF2, 0.55, 300, "C25/30"}, {MIL_XF3, 0.50, 320, "C30/37"}, {MIL_XF4, 0.45, 340, "C30/37"},
    {MIL_XA1, 0.55, 300, "C30/37"}, {MIL_XA2, 0.50, 320, "C30/37"}, {MIL_XA3, 0.45, 360, "C35/45"},
};

bool IsStructuurKlasse(int32_t s) { return s >= STRUCT_S1 && s <= STRUCT_S6; }

}  // namespace

extern "C" {

int32_t EN2_P11_4_2_h3_milieu_oud2nieuw(int32_t milieu_oud) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    if (milieu_oud >= MIL_X0 && milieu_oud <= MIL_XA3) return milieu_oud;
    // Older classes 1, 2a, 2b, 3, 4a, 4b, 5a, 5b, 5c: the exposure class that governs the cover.
    static const int32_t kOud[] = {MIL_XC1, MIL_XC3, MIL_XC4, MIL_XD3, MIL_XS3, MIL_XS3, MIL_XA1, MIL_XA2, MIL_XA3};
    if (milieu_oud >= 1 && milieu_oud <= 9) return kOud[milieu_oud - 1];
    return MIL_GEEN;
    });
}

double EN2_P11_4_4_1_2_table_4_4_N(int32_t struct_class, int32_t milieu) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const int k = Kolom(milieu);
    if (!IsEurocode(Norm()) || !IsStructuurKlasse(struct_class) || k < 0) return 0.0;
    return kTabel44N[struct_class - 1][k];
    });
}

double EN2_P11_4_4_1_2_table_4_5_N(int32_t struct_class, int32_t milieu) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const int16_t norm = Norm();
    const int k = Kolom(milieu);
    if (!IsEurocode(norm) || !IsStructuurKlasse(struct_class) || k < 0) return 0.0;
    if (norm == KRBET_NT_EC_NL) return kTabel45NL[struct_class - 1][milieu == MIL_XD3 ? 5 : k];
    return kTabel45N[struct_class - 1][k];
    });
}

void EN2_P11_NA_4_4_1_2(double* delta_c_dur_gamma, double* delta_c_dur_st, double* delta_c_dur_add) {
    PlatGuardVoid(krbet::kFout, [&] {
    Zet(delta_c_dur_gamma, 0.0);
    Zet(delta_c_dur_st, 0.0);
    Zet(delta_c_dur_add, 0.0);
    });
}

double EN2_P11_4_4_1_2_h9_min_sterkte() noexcept { return 25.0; }

double EN2_P11_4_4_1_h4_2_Min() noexcept { return 10.0; }

double EN2_P11_NA_4_4_1_3_delta_c_dev_kwal(int32_t kwaliteitsbeheersing) {
    return PlatGuard(krbet::kFout, 0, [&]() -> double {
    const int16_t norm = Norm();
    if (norm == KRBET_NT_EC_NL) return 5.0;
    if (norm == KRBET_NT_EC_B || norm == KRBET_NT_EC_CEN) return kwaliteitsbeheersing == KRBET_JA ? 5.0 : 10.0;
    return 0.0;
    });
}

int32_t EN_206_1_Tabel_F1_Bepaal_WCF_Cement(int32_t milieu, double* wcf, double* cement, char* MinimumBetonklasse,
                                            int32_t dimMinimumBetonklasse) {
    return PlatGuard(krbet::kFout, 0, [&]() -> int32_t {
    Zet(wcf, 0.0);
    Zet(cement, 0.0);
    if (MinimumBetonklasse && dimMinimumBetonklasse > 0) MinimumBetonklasse[0] = '\0';
    for (const F1& r : kTabelF1) {
        if (r.milieu != milieu) continue;
        if (!KopieerTekst(r.klasse, MinimumBetonklasse, dimMinimumBetonklasse)) return KRBET_NOT_OK;
        Zet(wcf, r.wcf);
        Zet(cement, r.cement);
        return KRBET_OK;
    }
    return KRBET_NOT_OK;
    });
}

}  // extern "C"
