// Grade, steel and environment-class conversions between the code variants, the reinforcing
// steel grade table, the default records and the minimum-cover initialisers of the concrete
// modules.
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "kr_export.h"

// One row of the reinforcing-steel grade table.
struct BetonstaalRij {
    int32_t index;
    char naam[20];
    double fyk;
    int32_t vlag;
    double eps_uk_procent;
};
extern const BetonstaalRij BetonstaalTabel[10];

// The exported conversions (bound under their C++ names).
KR_EXPORT int32_t KrCon_Str2BetonKwaliteit(int16_t variant, const char* kwaliteit, double* waarde1, double* waarde2);
KR_EXPORT int32_t KrCon_ConvertBetonKwaliteit(int16_t van, int16_t naar, int32_t capaciteit, const char* bron,
                                              char* doel);
KR_EXPORT int32_t KrCon_ConvertMilieuKlasse(int16_t variant, int32_t* milieu);
KR_EXPORT int32_t KrCon_ConvertBetonStaal(int32_t* staalSoort, double* fyk, double* eps_uk, int16_t van, int16_t naar);

bool IsEurocodeBeton(int16_t variant);
// The steel of a reinforcement block from a page's grade number and its two edits (fyk, eps_uk).
void LeesBetonStaal(int32_t staalSoort, double paginaFyk, double paginaEps, STR_BETON_WAPENING* w);
// The grade table's values of a 1-based grade number; false outside 1 to 10.
bool BetonstaalUitTabel(int32_t staalSoort, double* fyk, double* eps_uk);

// The unit of the steel conversion: grade number, fyk, eps_uk and the limited fyk (2,388 bytes).
#pragma pack(push, 4)
struct BETON_STAAL_WERK {
    int32_t StaalSoort;
    double fyk;
    double eps_uk;
    double fykBegrensd;
    uint8_t Rest[2388 - 28];
};
#pragma pack(pop)
static_assert(sizeof(BETON_STAAL_WERK) == 2388);
void BetonstaalConversie(int32_t n, BETON_STAAL_WERK* werk, int16_t van, int16_t naar);
// Number (0-based), fyk, eps_uk (fraction) of a steel name under a variant; false when unknown.
bool BetonstaalGegevens(int16_t variant, const char* naam, int32_t* nummer, double* fyk, double* eps_uk);

void GeometrieInitdata(STR_BETON_DOORSNEDE* g);
void WapeningInitdata(STR_BETON_WAPENING* w);
void BeugelsInitdata(STR_BETON_BEUGELS* b, const char* diameters);
void ZijdeInit(STR_BETON_ZIJDE* z);

KR_CAPI int64_t Krkon_Initdata_Mindekking(STR_BETON_WAPENING* w, double sterkte, const char* kwaliteit,
                                          int32_t elementType, int32_t zijde);
KR_CAPI int64_t Zanter_Initdata_Mindekking(const STR_MILIEUGEGEVENS* milieu, double diameter, double korrel,
                                           double staafDiameter, double sterkte, const char* kwaliteit, int32_t zijde,
                                           int32_t elementType, STR_MINIMUMDEKKING* uit);

KR_CAPI int32_t Krkonb1_Initdata(Str_Beton_HoofdWap* r, void* genegeerd, int32_t moduleNummer);
KR_CAPI int32_t Krkonb1_ConvertData(int16_t van, int16_t naar, const Str_Beton_HoofdWap* bron, Str_Beton_HoofdWap* doel);

KR_EXPORT int32_t Krkonb5_Initdata(STR_BETON_PONS& r, HINSTANCE genegeerd);
KR_CAPI int32_t Krkonb5_ConvertData_TGB_Eurocode(int16_t van, int16_t naar, Str_Beton_Pons_Deuvels* ec,
                                                 STR_BETON_PONS* oud);
