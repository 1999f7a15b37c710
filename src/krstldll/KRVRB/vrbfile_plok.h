// The force exchange file of the frame program: a header and fixed-length records of the forces
// at the joints of a frame with the connection results written back. Little-endian, floats IEEE
// single, doubles IEEE double; record i (from 1) lies at byte i x 740, the header at byte 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kr_export.h"
#include "plat_win32.h"

#pragma pack(push, 4)

// Header of release 2 and later.
struct STR_HEADERRESULTATEN_PLOK_V2 {
    float RelNr;
    int32_t RecLen;
    int32_t NRec;
    int32_t NSit;  // load situations
};

// Header before release 2.
struct STR_HEADERRESULTATEN_PLOK {
    float RelNr;
    int16_t RecLen;
    uint16_t NRec;
    uint16_t NSit;
    int16_t padding;
};

// Results the connection code returns per joint.
struct STR_RES_PLOK {
    double Mvud[2][2][3];  // moment capacities, three points of the moment-rotation diagram
    double Cvud[2][2][3];  // the matching stiffnesses
    int16_t Status[2][2];
    int16_t StijfhClass[2][2];
};

// Forces and results at one joint for one load combination.
struct STR_KRACHTENRESULTATEN_PLOK {
    int16_t Knp;
    int16_t Stf[4];
    int16_t KombNr;
    int16_t BelSitNr;
    int16_t padding;
    double KRA[4][6];   // KX, KY, KZ, MX, MY, MZ per member
    double VERP[4][6];  // VX, VY, VZ, RX, RY, RZ per member
    STR_RES_PLOK RES;
    float MSteun[4][2];
    int16_t BelCombType;
    int16_t IteratieNr;
    double KRA_MC[2][6];  // forces in the haunch section of two members
};

#pragma pack(pop)

constexpr int32_t VRB_PLOK_RECLEN = 740;

static_assert(sizeof(STR_HEADERRESULTATEN_PLOK_V2) == 16);
static_assert(sizeof(STR_HEADERRESULTATEN_PLOK) == 12);
static_assert(offsetof(STR_HEADERRESULTATEN_PLOK, NRec) == 6);
static_assert(sizeof(STR_RES_PLOK) == 208);
static_assert(offsetof(STR_RES_PLOK, Status) == 192);
static_assert(offsetof(STR_RES_PLOK, StijfhClass) == 200);
static_assert(offsetof(STR_KRACHTENRESULTATEN_PLOK, KombNr) == 10);
static_assert(offsetof(STR_KRACHTENRESULTATEN_PLOK, KRA) == 16);
static_assert(offsetof(STR_KRACHTENRESULTATEN_PLOK, VERP) == 208);
static_assert(offsetof(STR_KRACHTENRESULTATEN_PLOK, RES) == 400);
static_assert(offsetof(STR_KRACHTENRESULTATEN_PLOK, MSteun) == 608);
static_assert(offsetof(STR_KRACHTENRESULTATEN_PLOK, BelCombType) == 640);
static_assert(offsetof(STR_KRACHTENRESULTATEN_PLOK, KRA_MC) == 644);
static_assert(sizeof(STR_KRACHTENRESULTATEN_PLOK) == VRB_PLOK_RECLEN);

// Kind 0 opens an existing file for reading, 1 creates or empties one for reading and writing,
// 2 opens an existing one for reading and writing. INVALID_HANDLE_VALUE when the file cannot be
// opened, null for another kind.
KR_CAPI HANDLE KRVRB_IO_Plok_OpenKraFile(int32_t soort, const char* pad);
KR_CAPI void KRVRB_IO_Plok_CloseKraFile(HANDLE bestand);
// Reads (schrijven 0) or writes the header. 0; -1 when a header read is refused: a file too
// short for its header or for the records it announces, or a record length other than 740.
KR_CAPI int32_t KRVRB_IO_Plok_Record_Krachten_Init(int32_t schrijven, HANDLE bestand,
                                                   STR_HEADERRESULTATEN_PLOK_V2* header);
// Reads or writes record i (from 1). The byte count transferred: 740, or 0 when the record
// cannot be read whole (then the caller's record is left as it was) or written.
KR_CAPI int32_t KRVRB_IO_Plok_Record_Krachten_M_Phi(int32_t schrijven, HANDLE bestand, int32_t i,
                                                    STR_KRACHTENRESULTATEN_PLOK* record);
