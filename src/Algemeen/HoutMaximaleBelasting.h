// The table of the timber maximum-load module: for one timber width and a range of spans, the
// largest uniform load a simply supported rectangular beam of each available height carries,
// limited by bending strength and by mid-span deflection.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int HOUT_MAX_SERIES = 2;
constexpr int HOUT_MAX_BREEDTES = 10;
constexpr int HOUT_MAX_HOOGTES = 10;
constexpr int HOUT_MAX_OVERSPANNINGEN = 9;

// Result codes (module message list 15000) and their severities.
constexpr int32_t HOUT_MAX_CODE_BEREIK = 44;     // span range empty, severity 5
constexpr int32_t HOUT_MAX_CODE_MAAT = 45;       // width or heights not in the size table, severity 1
constexpr int32_t HOUT_MAX_CODE_STAP = 46;       // span step not positive, severity 7

#pragma pack(push, 4)
struct STR_HOUT_MAXIMALE_BELASTING {
    float E;                  // modulus of elasticity [N/mm2]
    float f;                  // bending strength [N/mm2]
    float doorbuigingsgrens;  // admissible deflection / span
    float overspanningVan, overspanningTot, overspanningStap;  // [m]
    int32_t breedte;          // b [mm]
    float tabel[HOUT_MAX_OVERSPANNINGEN][HOUT_MAX_HOOGTES];  // maximum load [kN/m]; row span, column height
    float overspanningen[HOUT_MAX_OVERSPANNINGEN];           // [m]
    int32_t hoogtes[HOUT_MAX_HOOGTES];                       // [mm]
    int32_t code;             // 0 or a message of list 15000
    int32_t ernst;            // its severity
};
#pragma pack(pop)
static_assert(sizeof(STR_HOUT_MAXIMALE_BELASTING) == 472);
static_assert(offsetof(STR_HOUT_MAXIMALE_BELASTING, tabel) == 28);
static_assert(offsetof(STR_HOUT_MAXIMALE_BELASTING, code) == 464);

// The number of spans of the record's range, int((to - from) / step + 1), at most nine; 0 for an
// empty range or a step that is not positive.
int HoutMaximaleBelasting_AantalOverspanningen(const STR_HOUT_MAXIMALE_BELASTING* r);

// The size table: breedtes[series][k]; hoogtes[series][m][k] the m-th height of width k; aantal
// widths per series and n heights are used.
void HoutMaximaleBelasting_BepaalTabel(int32_t aantal, int32_t n,
                                       const int32_t breedtes[HOUT_MAX_SERIES][HOUT_MAX_BREEDTES],
                                       const int32_t hoogtes[HOUT_MAX_SERIES][HOUT_MAX_HOOGTES][HOUT_MAX_BREEDTES],
                                       STR_HOUT_MAXIMALE_BELASTING* r);
