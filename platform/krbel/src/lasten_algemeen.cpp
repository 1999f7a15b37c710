// General services of the loads library: interpolation and member angles, the combination types
// of crack widths and envelopes, reliability classes and the factors of a beam on two supports,
// the serviceability combinations of EN 1990 6.5.3 and the categories and imposed loads of
// EN 1991-1-1 with the Dutch annex.
#include <cmath>
#include <cstdarg>
#include <iterator>

#include "bel_intern.h"
#include "plat_krbel.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krlib.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Writes an output only when the caller supplied a pointer, which makes the outputs written
// through it optional.
template <typename T>
void Zet(T* p, T v) {
    if (p) *p = v;
}

// Usage of a member type in building category 16 (the member type alone); -1 needs a category,
// -2 unknown.
constexpr int32_t kGebruikPerStaaf[BELSTAAF_AANTAL] = {
    GEBR_EN_GEEN,   -1,        GEBR_EN_A_BALKON, GEBR_EN_A_BALKON, GEBR_EN_DRAAGT,
    GEBR_EN_DRAAGT, GEBR_EN_DRAAGT, GEBR_EN_I_NB,   GEBR_EN_I_NB,     GEBR_EN_KANTOORDAK,
};

// Building category of a member type without a variable load case.
constexpr int16_t kCategoriePerStaaf[BELSTAAF_AANTAL] = {
    GEBOUWCAT_A, GEBOUWCAT_A, GEBOUWCAT_A,    GEBOUWCAT_A, GEBOUWCAT_A,
    GEBOUWCAT_A, GEBOUWCAT_WIND, GEBOUWCAT_A, GEBOUWCAT_I, GEBOUWCAT_B,
};

// The range tests rely on the order of the usage constants: GEBR_EN_GEEN up to GEBR_EN_A_BALKON,
// and C1 up to C5, must stay contiguous. An unrecognised usage falls back to category A.
int16_t CategorieVanGebruik(int32_t g) {
    if (g >= GEBR_EN_GEEN && g <= GEBR_EN_A_BALKON) return GEBOUWCAT_A;
    if (g == GEBR_EN_B || g == GEBR_EN_KANTOORDAK) return GEBOUWCAT_B;
    if (g >= GEBR_EN_C1 && g <= GEBR_EN_C5) return GEBOUWCAT_C;
    if (g == GEBR_EN_D) return GEBOUWCAT_D;
    if (g == GEBR_EN_E1 || g == GEBR_EN_E2) return GEBOUWCAT_E;
    if (g == GEBR_EN_F) return GEBOUWCAT_F;
    if (g == GEBR_EN_G) return GEBOUWCAT_G;
    if (g == GEBR_EN_H) return GEBOUWCAT_H;
    if (g == GEBR_EN_I || g == GEBR_EN_I_NB) return GEBOUWCAT_I;
    return GEBOUWCAT_A;
}

// Dutch annex Table 6.2 (NEN-EN 1991-1-1/NB): qk (kN/m2) and Qk (kN) per usage.
struct Vloerlast {
    int32_t gebruik;
    double qk, Qk;
};
constexpr Vloerlast kTabel62[] = {
    {GEBR_EN_A_VLOER, 1.75, 3.0}, {GEBR_EN_A_TRAP, 2.0, 3.0},   {GEBR_EN_A_BALKON, 2.5, 3.0},
    {GEBR_EN_B, 2.5, 3.0},        {GEBR_EN_C1, 3.0, 4.0},       {6, 4.0, 4.0},
    {7, 5.0, 7.0},                {8, 5.0, 7.0},                {GEBR_EN_C5, 5.0, 7.0},
    {GEBR_EN_D, 4.0, 7.0},        {GEBR_EN_I_NB, 1.75, 3.0},    {GEBR_EN_KANTOORDAK, 2.5, 3.0},
};
constexpr double kZijdeQk = 0.1;  // the square of 0.1 m x 0.1 m of the Dutch annex

// The office roof, GEBR_EN_KANTOORDAK, is left out on purpose of the roof table: it has its own
// row in kTabel62. GEBR_EN_I_NB is found in both tables.
bool IsDak(int32_t g) { return g == GEBR_EN_H || g == GEBR_EN_I || g == GEBR_EN_I_NB; }

}  // namespace

extern "C" {

int32_t KRBEL_Check_EN2006() noexcept { return 1; }

int32_t EN0_GetDefaultReferentiePeriode() noexcept { return 50; }

// Also extrapolates, since x is not held between x1 and x2: from (0, 10) and (2, 20), x = 3 gives
// 10 + 10 * 3 / 2 = 25. With x1 equal to x2 the result is y1 and FALSE, which avoids the division
// by zero.
BOOL KRBEL_Interpolatie(double x1, double x2, double y1, double y2, double x, double* y) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    if (x1 == x2) {
        Zet(y, y1);
        return FALSE;
    }
    Zet(y, y1 + (y2 - y1) * (x - x1) / (x2 - x1));
    return TRUE;
    });
}

double KRBEL_stf_hoek_xy(double xb, double yb, double xe, double ye) noexcept {
    double hoek = std::atan2(ye - yb, xe - xb) * 180.0 / kPi;
    // Moves the range of atan2 to -90 up to 270 degrees. A member running to the lower left has
    // -135 and becomes 225, while one straight down stays at -90.
    if (hoek < -90.0) hoek += 360.0;
    return hoek;
}

// The answer follows the variant last stored in KRLIB, so it can change between calls. Variant 2
// shares the default, 8, with unknown variants.
int32_t KRBEL_ScheurvormingsCombinatie() noexcept {
    switch (KRLIB_GetNormLast()) {
        case 1: return 2;
        case 3:
        case 4: return 3;
        default: return 8;
    }
}

BOOL KRBEL_IsScheurvormingsCombinatie(int32_t type) noexcept { return type == KRBEL_ScheurvormingsCombinatie() ? TRUE : FALSE; }

BOOL KRBEL_IsCombinatieMetMogelijkeOmhullende(int16_t variant, int32_t type) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    // Stays 0 for an unknown variant, so the range test below refuses every type.
    int32_t hoogste = 0;
    if (variant == 1) hoogste = 4;
    else if (variant >= 2 && variant <= 4) hoogste = 8;
    if (type < 1 || type > hoogste) return FALSE;
    // The immediate combination has no envelope. That leaves types 1 to 3 for variant 1, and 1 to
    // 6 and 8 for variants 2 to 4.
    return KRBEL_IsCombTypeOnmiddellijk(variant, type) ? FALSE : TRUE;
    });
}

// Works out both forms of the fundamental combination for loads G and Q and returns the factors of
// the heavier one. When it returns FALSE from its own checks, the outputs are left as they were.
BOOL KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(int32_t klasse, double G, double Q, float* gammaG,
                                                          float* gammaQ) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    if (klasse < 1 || klasse > 3) return FALSE;
    const int16_t variant = KRLIB_GetNormLast();
    double gA = 0.0, gB = 0.0, gQ = 0.0, psi0 = 1.0;
    BOOL ok = FALSE;
    if (variant == 1) {
        // In order: the permanent factor when permanent load acts alone, the one next to variable
        // load, and the variable factor. For class 3 these are 1.35, 1.2 and 1.5.
        ok = NEN6702_Art_5_2_1(klasse, TRUE, TRUE, FALSE, &gA) && NEN6702_Art_5_2_1(klasse, FALSE, TRUE, FALSE, &gB) &&
             NEN6702_Art_5_2_1(klasse, FALSE, TRUE, TRUE, &gQ);
        psi0 = 0.0;  // NEN 6702: the permanent load alone against the full combination
    } else if (variant >= 2 && variant <= 4) {
        const uint16_t v = static_cast<uint16_t>(variant);
        ok = EN0_Bijlage_A1_3(1, 0, 2, v, klasse, FALSE, &gA) && EN0_Bijlage_A1_3(1, 0, 3, v, klasse, FALSE, &gB) &&
             EN0_Bijlage_A1_3(1, 1, 3, v, klasse, FALSE, &gQ);
        // The table call for formula 3 returns the factor without xi, so it has to be applied
        // before the two forms are compared.
        gB *= NA0_Ksi_direct(variant);
        KRBEL_BepaalBelastingReductieFactoren(GEBOUWCAT_A, &psi0, nullptr, nullptr);
    }
    if (!ok) return FALSE;
    const double a = gA * G + gQ * psi0 * Q;  // (6.10a)
    const double b = gB * G + gQ * Q;         // (6.10b)
    // On a tie (6.10a) wins. Variant 1, class 3, G = 10, Q = 5: a = 13.5 and b = 12 + 7.5 = 19.5,
    // so gammaG is 1.2. With G = 20 and Q = 1, a = 27 beats b = 25.5 and gammaG is 1.35.
    Zet(gammaG, static_cast<float>(a >= b ? gA : gB));
    // The variable factor is the same for both forms and is handed out without psi0.
    Zet(gammaQ, static_cast<float>(gQ));
    return TRUE;
    });
}

BOOL KRBEL_ConversieBetrouwbaarheidsklasses(int16_t vanNorm, int32_t klasse, int32_t* naarKlasse) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    // Cleared first, so each refusal below leaves class 0 with the caller.
    Zet(naarKlasse, 0);
    const int16_t naar = KRLIB_GetNormLast();
    const auto eurocode = [](int16_t v) { return v >= 2 && v <= 4; };
    if (!(vanNorm == 1 || eurocode(vanNorm)) || !(naar == 1 || eurocode(naar))) return FALSE;
    // Class 4 lies outside the conversion tables and passes unchanged between all known codes.
    if (klasse == 4) {
        Zet(naarKlasse, 4);
        return TRUE;
    }
    if (klasse < 1 || klasse > 3) return FALSE;
    constexpr int32_t kNaarRC[3] = {1, 1, 2};     // NEN 6702 safety class to RC
    constexpr int32_t kNaarOud[3] = {2, 3, 3};    // RC to NEN 6702 safety class
    // Between two Eurocode variants, or from NEN 6702 to itself, the class stays as it is. The
    // tables are not each other's inverse: safety class 1 becomes RC1, and RC1 goes back as safety
    // class 2.
    int32_t k = klasse;
    if (vanNorm == 1 && naar != 1) k = kNaarRC[klasse - 1];
    else if (vanNorm != 1 && naar == 1) k = kNaarOud[klasse - 1];
    Zet(naarKlasse, k);
    return TRUE;
    });
}

int32_t KRBEL_VertVerplEisen(int32_t conditie, float* eind, float* bij) noexcept {
    return NA0_Bijlage_A_1_4_3_Eisen_Vert_Verpl(conditie, eind, bij);
}

// The variable arguments are aantalG permanent loads followed by aantalQ groups of Q, psi0 and
// psi2. All must be passed as double, as an integer literal would be read wrongly. For example,
// characteristic with P = 0, Q1 = 10, one G of 20 and one group 5, 0.4, 0.3 gives 10 + 20 + 0.4 *
// 5 = 32.
double EN0_6_5_3(int32_t soort, int32_t aantalG, double P, double Q1, double psiQ1, int32_t aantalQ, ...) noexcept {
    if (soort < EN0_KARAKTERISTIEK || soort > EN0_QUASIPERMANENT || aantalG < 0 || aantalQ < 0) return 0.0;
    va_list lijst;
    va_start(lijst, aantalQ);
    // psiQ1 is ignored for the characteristic combination. For the other two the caller chooses
    // the value that fits, as the code does not tell them apart.
    double som = P + (soort == EN0_KARAKTERISTIEK ? Q1 : psiQ1 * Q1);
    for (int32_t j = 0; j < aantalG; ++j) som += va_arg(lijst, double);
    for (int32_t i = 0; i < aantalQ; ++i) {
        // Separate statements fix the reading order, and both psi values are read even though one
        // is used, so that the list stays in step with the next group.
        const double Q = va_arg(lijst, double);
        const double psi0 = va_arg(lijst, double);
        const double psi2 = va_arg(lijst, double);
        som += (soort == EN0_KARAKTERISTIEK ? psi0 : psi2) * Q;
    }
    va_end(lijst);
    return som;
}

double EN0_6_5_3_h2_b_Comb_Freq_6_15B(float kG, float G, float psi1, float ft, float Q1, int32_t aantal, ...) noexcept {
    double som = static_cast<double>(kG) * G + static_cast<double>(psi1) * ft * Q1;
    if (aantal <= 0) return som;
    va_list lijst;
    va_start(lijst, aantal);
    for (int32_t i = 0; i < aantal; ++i) {
        // Here each pair is psi2 first and then the load, the reverse of EN0_6_5_3. Reading psi2
        // in its own statement keeps that order; two reads within one expression would have none
        // guaranteed.
        const double psi2 = va_arg(lijst, double);
        som += psi2 * va_arg(lijst, double);
    }
    va_end(lijst);
    return som;
}

float NA1_P11_2_2(float, int32_t, int32_t ritmisch) noexcept { return ritmisch ? 5.0f : 3.0f; }

int16_t EN1_P11_GetBuildingAreaCategory(int16_t staafType, int32_t gebruik, int32_t belastingType) {
    return PlatGuard(krbel::kFout, 0, [&]() -> int16_t {
    // The usage counts only for a variable load; otherwise the member type decides, with category
    // A for a type outside the table.
    if (KRBEL_IsVeranderlijkeBelasting(belastingType)) return CategorieVanGebruik(gebruik);
    if (staafType < 0 || staafType >= BELSTAAF_AANTAL) return GEBOUWCAT_A;
    return kCategoriePerStaaf[staafType];
    });
}

int16_t EN1_GetCategoryOfLoadCase(int32_t actie) noexcept {
    if (actie >= 5 && actie <= 10) return GEBOUWCAT_WIND;
    if (actie == 11 || actie == 12) return GEBOUWCAT_SNEEUW;
    return GEBOUWCAT_A;
}

double EN1_P11_Bijlage_A_Tabel_A1(int16_t materiaal, BOOL gewapend) noexcept {
    if (materiaal == 2) return gewapend ? 25.0 : 24.0;  // normal-weight concrete, +1 reinforced
    if (materiaal == 11) return 20.0;                   // lightweight concrete LC 2.0
    // 0 means that no density is known for the material, so a caller should test for it before
    // computing a self-weight.
    return 0.0;
}

int32_t KRBEL_BepaalEurocodeStaafGebruiksfunktie(int16_t cat, int16_t staafType, int32_t* gebruik) {
    return PlatGuard(krbel::kFout, 0, [&]() -> int32_t {
    // Preset, so that a failing status still leaves a defined usage behind.
    Zet(gebruik, GEBR_EN_GEEN);
    if (staafType < 0 || staafType >= BELSTAAF_AANTAL) return GEBR_STATUS_ONBEKEND;
    // Only a floor with a real category reaches the switch below. Other member types take their
    // usage from the table and ignore cat.
    if (cat == GEBOUWCAT_PERMANENT || staafType != BELSTAAF_VLOER) {
        const int32_t g = kGebruikPerStaaf[staafType];
        // The -1 entry marks a member type whose usage cannot be told without a category.
        if (g < 0) return GEBR_STATUS_GEEN_CATEGORIE;
        Zet(gebruik, g);
        return GEBR_STATUS_OK;
    }
    int32_t g = -1;
    switch (cat) {
        case GEBOUWCAT_A: g = GEBR_EN_A_VLOER; break;
        case GEBOUWCAT_B: g = GEBR_EN_B; break;
        case GEBOUWCAT_C: g = GEBR_EN_C5; break;  // the heaviest of C1 to C5
        case GEBOUWCAT_D: g = GEBR_EN_D; break;
        case GEBOUWCAT_E: g = GEBR_EN_E1; break;
        case GEBOUWCAT_F: g = GEBR_EN_F; break;
        case GEBOUWCAT_G: g = GEBR_EN_G; break;
        case GEBOUWCAT_H: g = GEBR_EN_H; break;
        // Variant 2 gets the Dutch usage, which has a row in kTabel62; plain GEBR_EN_I has none.
        case GEBOUWCAT_I: g = KRLIB_GetNormLast() == 2 ? GEBR_EN_I_NB : GEBR_EN_I; break;
        default: return GEBR_STATUS_ONBEKEND;
    }
    Zet(gebruik, g);
    return GEBR_STATUS_OK;
    });
}

BOOL NA1_P11_6_3_1_2_Tabel_6_2(int32_t gebruik, double* qk, double* Qk, double* zijde) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    for (const Vloerlast& r : kTabel62) {
        if (r.gebruik != gebruik) continue;
        // Loads leave this function negative, although the table holds them positive.
        Zet(qk, -r.qk);
        Zet(Qk, -r.Qk);
        Zet(zijde, kZijdeQk);
        return TRUE;
    }
    Zet(qk, 0.0);
    Zet(Qk, 0.0);
    Zet(zijde, 0.0);
    return FALSE;
    });
}

BOOL NA1_P11_6_3_4_1_Tabel_6_10(int32_t gebruik, float alpha, double* qk, double* Qk, double* QkDekking) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    // A usage that is no roof returns FALSE with zero loads, so the outputs are defined either
    // way.
    if (!IsDak(gebruik)) {
        Zet(qk, 0.0);
        Zet(Qk, 0.0);
        Zet(QkDekking, 0.0);
        return FALSE;
    }
    // The sign of the slope does not matter, only its size.
    const double a = std::fabs(static_cast<double>(alpha));
    // NEN-EN 1991-1-1/NB Table 6.10, category H: 1.0 below 15 degrees, 4 - 0.2 alpha from 15 to
    // 20, nothing from 20 on.
    const double q = a < 15.0 ? 1.0 : a >= 20.0 ? 0.0 : 4.0 - 0.2 * a;
    Zet(qk, -q);
    Zet(Qk, -1.5);
    Zet(QkDekking, -1.5);
    return TRUE;
    });
}

BOOL NA1_P11_6_3_4_1_Tabel_6_10_psi(int32_t gebruik, double* psi0, double* psi1, double* psi2) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    // All psi factors are 0 for roofs and for other usages alike, so only the return value shows
    // whether the usage was a roof.
    const BOOL ok = IsDak(gebruik) ? TRUE : FALSE;
    Zet(psi0, 0.0);
    Zet(psi1, 0.0);
    Zet(psi2, 0.0);
    return ok;
    });
}

// The first argument has no influence: the loads are fixed, and negative like those of the annex
// tables above.
BOOL EN1_P11_T6_10(double, double* qk, double* Qk) {
    return PlatGuard(krbel::kFout, FALSE, [&]() -> BOOL {
    Zet(qk, -0.4);
    Zet(Qk, -1.0);
    return TRUE;
    });
}

}  // extern "C"
