// The weight-calculation exchange record: seven arrays in movable global memory, each as count,
// handle and locked pointer in the 32-bit layout the host and the project file share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kr_export.h"
#include "plat_addr32.h"
#include "plat_win32.h"

class CQnArchive;
class CKrgPagina;

// ---- the elements of the seven arrays -------------------------------------------------------
#pragma pack(push, 4)
// One layer of a project load.
struct BEL_INDEXDEEL {
    char Omschrijving[36];
    char Groep[36];
    char BasisMateriaal[36];  // empty for a layer without a base material
    char BasisGroep[36];
    float Belasting;      // kN/m2
    float VolumeGewicht;  // kN/m3
    float Dikte;          // m
};
static_assert(sizeof(BEL_INDEXDEEL) == 156 && offsetof(BEL_INDEXDEEL, Belasting) == 144);

// The growable layer array of an index record, in its 32-bit layout (28 bytes).
struct BEL_LAGEN {
    Ptr32<BEL_INDEXDEEL> Buffer;  // the locked block
    int32_t Aantal;               // layers in use
    int32_t Capaciteit;           // layers the block holds
    int32_t Limiet;               // neither set nor read here
    int32_t ElementGrootte;       // 156
    int32_t Huidig;               // neither set nor read here
    HGLOBAL Blok;                 // 0 when the record has no block of its own
};
static_assert(sizeof(BEL_LAGEN) == 28);

// One project load with its layers; also sent alone to the host.
struct BEL_INDEXGEG {
    char Naam[36];
    char Groep[36];
    char Kenmerk[8];
    float Belasting;  // kN/m2, the sum of the layers
    int32_t Afbeelding;
    BEL_LAGEN Onderdelen;
};
static_assert(sizeof(BEL_INDEXGEG) == 116 && offsetof(BEL_INDEXGEG, Kenmerk) == 72 &&
              offsetof(BEL_INDEXGEG, Onderdelen) == 88);

// An item of the calculation tree, in pre-order.
struct BEL_TREE_ELEMENT {
    int32_t Niveau;      // depth below the root, 1 directly under it
    int32_t Soort;       // 6 load group, 7 part, 8 variable group, 9 calculation load (0 to 5 in the library tree)
    int32_t Index;       // position in the array of its kind
    int32_t Waarde;      // carried unchanged
    int32_t Berekening;  // library tree: number of the weight-calculation part
    int32_t Positie;     // library tree: position in that part
};
static_assert(sizeof(BEL_TREE_ELEMENT) == 24);

struct BEL_GROEP {
    char Naam[36];
    int32_t Reserve;
};
struct BEL_ONDERDEEL {
    char Naam[36];
    int32_t Reserve;
};
static_assert(sizeof(BEL_GROEP) == 40 && sizeof(BEL_ONDERDEEL) == 40);

struct BEL_VARGROEP {
    char Naam[36];
    int32_t Reserve;
    int32_t Aantal;  // variables of the group
};
static_assert(sizeof(BEL_VARGROEP) == 44);

struct tagBEL_VAR {
    int32_t Reserve1;
    int32_t Reserve2;
    int32_t Groep;  // position of its variable group
    char Naam[8];
    char Omschrijving[36];
    char Formule[36];
    uint8_t gap1[4];
    double Waarde;
    char Eenheid[16];
    char Melding[36];   // what the evaluator returned with the value
    char Ingevuld[36];  // the formula with its variables filled in
    int32_t Status;
    uint8_t gap2[4];
};
static_assert(sizeof(tagBEL_VAR) == 200 && offsetof(tagBEL_VAR, Naam) == 12 && offsetof(tagBEL_VAR, Waarde) == 96 &&
              offsetof(tagBEL_VAR, Eenheid) == 104 && offsetof(tagBEL_VAR, Status) == 192);
typedef tagBEL_VAR BEL_VAR;

struct BEL_LASTREGEL {
    char Omschrijving[36];
    char Formule[36];
    double Waarde;
    char Melding[36];
    char Ingevuld[36];
    int32_t Status;
    uint8_t gap[4];
};
static_assert(sizeof(BEL_LASTREGEL) == 160 && offsetof(BEL_LASTREGEL, Waarde) == 72 &&
              offsetof(BEL_LASTREGEL, Status) == 152);

inline constexpr int BEL_MAX_REGELS = 10;
struct BEL_LAST {
    int32_t Reserve1;
    int32_t Reserve2;
    int32_t Type;  // 1-6 kN/m, 8-11 kN, 12 and 109 kNm, 102 kNm/m
    int32_t Reserve3;
    char Kenmerk[8];
    char Omschrijving[36];
    char FormuleA[36];
    char FormuleB[36];
    uint8_t gap1[4];
    double Totaal;
    double WaardeA;
    double WaardeB;
    int32_t StatusRegels;  // the rows' status words by OR
    int32_t StatusA;
    int32_t StatusB;
    int32_t Richting;  // 0 or 1, -1 none
    int32_t Aantal;    // rows in use
    uint8_t gap2[4];
    BEL_LASTREGEL Regels[BEL_MAX_REGELS];
};
static_assert(sizeof(BEL_LAST) == 1784 && offsetof(BEL_LAST, Kenmerk) == 16 && offsetof(BEL_LAST, Totaal) == 136 &&
              offsetof(BEL_LAST, StatusRegels) == 160 && offsetof(BEL_LAST, Aantal) == 176 &&
              offsetof(BEL_LAST, Regels) == 184);
#pragma pack(pop)

#pragma pack(push, 4)
struct BEL_ARRAY {
    int32_t n;
    HGLOBAL h;
    Ptr32<uint8_t> p;
};
struct BEL_GEWICHTBER {
    BEL_ARRAY Index, Tree, Groep, Onderdeel, VarGroep, Var, Last;
};
#pragma pack(pop)
static_assert(sizeof(BEL_GEWICHTBER) == 84);

// The elements of an array of the record (null when it has no block).
template <class T>
T* BelElementen(const BEL_ARRAY& a) {
    return reinterpret_cast<T*>(a.p.get());
}

// Element sizes of the seven arrays, and the stored parts of an index record and of a load.
inline constexpr int kBelIndexGrootte = 116, kBelIndexKop = 88, kBelIndexDeel = 156;
inline constexpr int kBelTreeGrootte = 24, kBelGroepGrootte = 40, kBelOnderdeelGrootte = 40;
inline constexpr int kBelVarGroepGrootte = 44, kBelVarGrootte = 200;
inline constexpr int kBelLastGrootte = 1784, kBelLastKop = 176, kBelLastRegel = 160, kBelLastRegels = 10;

// Reads or writes the record; 1 when done, 0 on a damaged or unallocatable array.
KR_EXPORT int KRGEW_Serialize(CQnArchive& ar, BEL_GEWICHTBER* record);
// The description in one static buffer of 100 characters, translated through the list of
// load-library descriptions when a text library is given.
KR_CAPI const char* KRGEW_VertaalGewBiblOmschr_sz(HINSTANCE textLibrary, const char* description);
// Releases every array of the record, leaving it empty.
KR_EXPORT void KRGEW_Free(BEL_GEWICHTBER* record);
// Prints the weight-calculation part on the report page; always 1.
KR_EXPORT int KRGEW_Uitvoer(CKrgPagina* pagina, HINSTANCE module, HINSTANCE resource, const char* taal,
                            const char* titel, BEL_GEWICHTBER* record);
