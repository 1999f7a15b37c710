// The pile-driving record module: for a driven pile (timber, two kinds of concrete, steel tube)
// and a hammer of the hammer table QNHKLNDR.DAT, the bearing resistance that goes with 1 to 120
// blows per 250 mm of penetration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kr_export.h"
#include "plat_win32.h"

class CKrgPagina;
class KrConHostPart;

#pragma pack(push, 4)
struct STR_HEIKALENDER {
    float sg_hout, emod_hout, m_hout;        // timber: specific weight [kN/m3], E [N/mm2], factor m
    float sg_beton1, emod_beton1, m_beton1;  // concrete, pile type 2
    float sg_beton2, emod_beton2, m_beton2;  // concrete, pile type 3
    float factor_g;                          // factor on the pile stiffness
    int32_t paaltype;                        // 1 timber, 2 and 3 concrete, 4 steel
    float lengte_paal;                       // [m]
    float schacht;                           // diameter, or side of the square (concrete) [m]
    float lengte_voet, voet;                 // enlarged tip of concrete: length, side [m]
    char heiblok[12];                        // hammer name
    char heiblok_soort[12];                  // hammer description
    float valgewicht;                        // ram weight [kN]
    float energie;                           // energy per blow [kNm]
    float nuttig_effect;                     // efficiency of the blow
    float veiligheid;                        // safety factor
    float energie_uit, energie_netto;        // results [kNm]
    float draagvermogen[120];                // result: resistance for 1 to 120 blows per 250 mm [kN]
    int32_t melding, melding_ernst;          // result: message of list 15000 and its severity
    float wanddikte;                         // wall of a steel tube [m]
    float sg_staal, emod_staal, m_staal;     // steel piles
};
#pragma pack(pop)
static_assert(sizeof(STR_HEIKALENDER) == 612);
static_assert(offsetof(STR_HEIKALENDER, paaltype) == 40 && offsetof(STR_HEIKALENDER, heiblok) == 60);
static_assert(offsetof(STR_HEIKALENDER, valgewicht) == 84 && offsetof(STR_HEIKALENDER, draagvermogen) == 108);
static_assert(offsetof(STR_HEIKALENDER, melding) == 588 && offsetof(STR_HEIKALENDER, wanddikte) == 596);

// Messages of list 15000 with their severities.
constexpr int32_t HEI_MELDING_VOET_LANG = 8;     // tip longer than the pile, severity 4
constexpr int32_t HEI_MELDING_VOET_KLEIN = 9;    // tip smaller than the shaft, severity 5
constexpr int32_t HEI_MELDING_MATERIAAL = 11;    // material values missing, severity 1
constexpr int32_t HEI_MELDING_WANDDIKTE = 98;    // wall below 4 mm or above D/4, severity 5

// One hammer of the table.
struct Heiblok {
    std::string naam, soort;
    float valgewicht = 0.0f, energie = 0.0f;
};

// A hammer line the table refuses: its line number (1 the first line of the file) and name.
struct HeiblokWeigering {
    int regel = 0;
    std::string naam;
};

// The largest ram weight [kN] and energy per blow [kNm] of a hammer; both are above 0.
constexpr float kHeiblokMaxValgewicht = 10000.0f;
constexpr float kHeiblokMaxEnergie = 10000.0f;
// A ram weight and energy that the driving formula can take: finite, above 0, at most the maxima.
bool Heikalender_Aannemelijk(float valgewicht, float energie);

// The hammer table: 0 read; -1 no file. Lines after the three header lines up to a "STOP" line;
// a line longer than the line buffer is passed over as a whole. A hammer line with a name of
// more than the record's 11 characters, or with a ram weight or energy that is not plausible,
// is refused: passed over and listed in geweigerd (when given).
int Heikalender_LeesHeiblokken(const char* pad, std::vector<Heiblok>* lijst,
                               std::vector<HeiblokWeigering>* geweigerd = nullptr);
// The hammer of that whole name: 1 found, 0 not in the file, -1 no file.
int Heikalender_ZoekHeiblok(const char* pad, const char* naam, Heiblok* blok);
// The hammer file in the user folder of the current package.
std::string Heikalender_Bestand();

// The driving formula on the record: resistances, energies and the message.
void Heikalender_Bereken(STR_HEIKALENDER* r);

// Controls of the page (template 43111).
enum : int {
    HEI_SJABLOON = 43111,
    IDC_HEI_LENGTE_PAAL = 563,
    IDC_HEI_LENGTE_VOET = 564,
    IDC_HEI_NUTTIG_EFFECT = 565,
    IDC_HEI_VOET = 566,
    IDC_HEI_SCHACHT = 567,
    IDC_HEI_VEILIGHEID = 568,
    IDC_HEI_HOUT = 570,
    IDC_HEI_BETON1 = 571,
    IDC_HEI_BETON2 = 572,
    IDC_HEI_STAAL = 573,
    IDC_HEI_WANDDIKTE = 574,
    IDC_HEI_FACTOR_G = 594,
    IDC_HEI_M = 1000,
    IDC_HEI_EMOD = 1001,
    IDC_HEI_SG = 1002,
    IDC_HEI_HEIBLOK = 1007,
    IDC_HEI_LABEL_M = 1240,
    IDC_HEI_LABEL_EMOD = 1241,
    IDC_HEI_LABEL_SG = 1242,
};

extern "C" {
KR_CAPI HWND AlgemeenHeikalender_CreateDialog(KrConHostPart* deel, void* tekst, STR_HEIKALENDER* record, HWND* pagina);
KR_CAPI int32_t AlgemeenHeikalender_CheckInputAndGetData(STR_HEIKALENDER* record);
KR_CAPI int32_t AlgemeenHeikalender_CalculateAndOutput(CKrgPagina* uitvoer, void* tekst, const char* titel,
                                                       STR_HEIKALENDER* record);
}
STR_HEIKALENDER& AlgemeenHeikalender_Record();
