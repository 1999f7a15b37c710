// The frame kernel's access to the profile library: the few calls of its building interface,
// one entry per call of the library, with the fields the kernel reads. The table is bound to the
// profile library; tests may bind a table of their own.
#pragma once

#include <cstdint>

// What the kernel reads of a material record of the profile library.
struct RekPrfMateriaal {
    int16_t m_e2MatSoort;  // 1 steel, 3 timber, ...
    char m_Kwaliteit[16];
    double m_RekenwaardeVloeispanning;       // N/mm2
    double m_ElasticiteitsModulusMechanica;  // N/mm2
    double m_UitzettingcoefficientAlpha;
    double m_SoortelijkGewicht;              // kN/m3
    double m_PoissonFactor;
};

// What the kernel reads of a profile record of the profile library (millimetres).
struct RekPrfProfiel {
    int16_t m_e2ProfielType;
    char m_ProfielNaam[48];
    double m_h, m_b, m_tw, m_tf, m_r;
    double m_G, m_GH;  // kg/m
    double m_A;        // mm2
    double m_y_z, m_z_z;
    double m_I_y, m_I_z, m_I_t;  // mm4
    char richt;  // 'Y' strong axis, 'Z' weak axis
};

// Directions of KRPRF_AddRichtingLetter.
enum : int { REK_PRF_STERKE_AS = 0, REK_PRF_ZWAKKE_AS = 1 };

struct RekProfielBibliotheek {
    // KRPRF_GetNormNaam: the code name of a design code (16 characters).
    void (*GetNormNaam)(int16_t norm, char* naam, int size);
    // KRPRF_GetMateriaalData: 0 found, 600 quality unknown, other codes failures.
    int (*GetMateriaalData)(const char* soort, const char* normNaam, const char* kwaliteit, RekPrfMateriaal* mat);
    // KRPRF_IsStaal: the name is a steel quality.
    int (*IsStaal)(const char* kwaliteit);
    // KRPRF_GetMateriaalVanKwaliteit with the selection record {1, 0, 100, 0, 10000}: 0 found.
    int (*GetMateriaalVanKwaliteit)(const char* soort, double sterkte, const double selectie[5], RekPrfMateriaal* mat);
    // KRPRF_GetMaterialenKwaliteitLijst and KRPRF_FreeData: the first quality of the kind's
    // list into kwaliteit; 0 when the list is empty.
    int (*EersteKwaliteit)(const char* soort, const char* normNaam, char* kwaliteit, int size);
    // KRPRF_GetStdMateriaal: non-zero when found.
    int (*GetStdMateriaal)(const char* soort, const char* normNaam, const char* kwaliteit, RekPrfMateriaal* mat);
    // KRPRF_ProfielNormalize (in place).
    void (*ProfielNormalize)(char* naam, int size);
    // KRPRF_GetProfielData: 0 found.
    int (*GetProfielData)(const char* naam, RekPrfProfiel* profiel);
    // KRPRF_AddRichtingLetter (in place).
    void (*AddRichtingLetter)(char* naam, int size, int richting, int16_t type);
    // KRPRF_BepaalProfielTypeUitNaam.
    int16_t (*BepaalProfielTypeUitNaam)(const char* naam);
    // KRPRF_IsRaatProfiel: a castellated profile kind.
    int (*IsRaatProfiel)(int16_t type);
};

// The bound library; an entry left null answers "not found".
const RekProfielBibliotheek& Rek_PrfBibliotheek();
// Binds a table (null: the profile library again).
void Rek_SetPrfBibliotheek(const RekProfielBibliotheek* bibliotheek);
