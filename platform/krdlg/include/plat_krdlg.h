// Stand-in for the cover and environment-class library: the exposure classes of EN 1992-1-1
// Table 4.1, the per-face minimum-cover record the concrete records keep, its conversion to and
// from the concrete library's form, the cover table of the reports, the lists of the input pages
// and the two headless dialogs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "plat_krbet_dekking.h"
#include "plat_win32.h"

class CKrgPagina;

#pragma pack(push, 4)
// Environment data of a face (28 bytes): the detail of each group of Table 4.1 (0 none, else the
// number within the group: X0 1; XC 1 to 4; XD 1 to 3; XS 1 to 3; XF 1 to 4; XA 1 to 3) and the
// governing class (MIL_milieuklassen, 1000 X0 to 1017 XA3).
struct STR_MILIEUGEGEVENS {
    int32_t MilieuX0, MilieuXC, MilieuXD, MilieuXS, MilieuXF, MilieuXA;
    int32_t Milieu;
};
static_assert(sizeof(STR_MILIEUGEGEVENS) == 28);
static_assert(offsetof(STR_MILIEUGEGEVENS, Milieu) == 24);

// One bar kind of the cover record (148 bytes): main bars, stirrups (or the outer layer), another.
struct STR_MINDEKKING_STAAF {
    int32_t Grootte;       // 148
    double Diameter;       // + 4
    double cmin_dur;       // + 12 (result)
    int32_t iReserve1;     // + 20
    int32_t bEigenHechting;  // + 24: 1 when the bond cover is the user's own
    double c_hechting;     // + 28: the bond cover (the diameter when not the user's own)
    double cmin_b;         // + 36 (result)
    double cnom;           // + 44 (result)
    double dReserve[8];    // + 52
    int32_t iReserve2;     // + 116
    double cmin;           // + 120 (result): the minimum cover of this bar kind
    double dReserve2[2];   // + 128
    int32_t iReserve3;     // + 144
};
static_assert(sizeof(STR_MINDEKKING_STAAF) == 148);
static_assert(offsetof(STR_MINDEKKING_STAAF, Diameter) == 4);
static_assert(offsetof(STR_MINDEKKING_STAAF, bEigenHechting) == 24);
static_assert(offsetof(STR_MINDEKKING_STAAF, c_hechting) == 28);
static_assert(offsetof(STR_MINDEKKING_STAAF, cmin) == 120);

// The minimum-cover record of a face (584 bytes), kept whole in the concrete records.
struct STR_MINIMUMDEKKING {
    int32_t Grootte;          // 0: 584
    int32_t GrootteKop;       // 4: 132
    double fck;               // 8
    int32_t Milieu;           // 16
    int32_t eStructuurKlasse; // 20 (result)
    int32_t bVoorspanning;    // 24
    int32_t bKwaliteit;       // 28: special quality control
    double dg;                // 32: largest aggregate size
    int32_t ReferentiePeriode;  // 40: design working life (years)
    int32_t bPlaat;           // 44: slab geometry
    int32_t iReserve1[4];     // 48
    int32_t eLaagModus;       // 64: 1 cover to the main bars, 2 to the outer layer
    double cmin;              // 68 (result): the face's minimum cover
    int32_t iReserve2;        // 76
    char szKwaliteit[48];     // 80: concrete grade
    double cnom;              // 128 (result)
    STR_MINDEKKING_STAAF Staaf[3];  // 136, 284, 432
    int32_t iReserve3;        // 580
};
static_assert(sizeof(STR_MINIMUMDEKKING) == 584);
static_assert(offsetof(STR_MINIMUMDEKKING, fck) == 8);
static_assert(offsetof(STR_MINIMUMDEKKING, Milieu) == 16);
static_assert(offsetof(STR_MINIMUMDEKKING, dg) == 32);
static_assert(offsetof(STR_MINIMUMDEKKING, ReferentiePeriode) == 40);
static_assert(offsetof(STR_MINIMUMDEKKING, bPlaat) == 44);
static_assert(offsetof(STR_MINIMUMDEKKING, eLaagModus) == 64);
static_assert(offsetof(STR_MINIMUMDEKKING, cmin) == 68);
static_assert(offsetof(STR_MINIMUMDEKKING, szKwaliteit) == 80);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) == 136);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) + 4 == 140);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) + 24 == 160 && offsetof(STR_MINIMUMDEKKING, Staaf) + 28 == 164);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) + 120 == 256);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) + 148 == 284);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) + 148 + 4 == 288);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) + 148 + 24 == 308);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) + 148 + 28 == 312);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) + 148 + 120 == 404);
static_assert(offsetof(STR_MINIMUMDEKKING, Staaf) + 2 * 148 == 432);

// The older minimum-cover record of a face (244 bytes), as project files of versions 13 to 15
// hold it: class and grade, the main bar and the stirrup each with its own bond cover, the results.
struct EN_min_dekking_inv_V1 {
    int32_t Milieu;             // 0
    char szKwaliteit[48];       // 4
    double fck;                 // 52
    int32_t eStructuurKlasse;   // 60 (result)
    int32_t bVoorspanning;      // 64
    int32_t bKwaliteit;         // 68
    double dg;                  // 72
    double DiameterHoofd;       // 80
    double DiameterBeugel;      // 88
    int32_t ReferentiePeriode;  // 96
    int32_t bPlaat;             // 100
    int32_t eLaagModus;         // 104
    int32_t bEigenHechtingHoofd;   // 108
    int32_t bEigenHechtingBeugel;  // 112
    int32_t iReserve1;          // 116
    double c_hechting_hoofd;    // 120
    double c_hechting_beugel;   // 128
    double cmin;                // 136 (result)
    int32_t iReserve2[4];       // 144
    double dReserve1[4];        // 160
    int32_t iReserve3;          // 192
    double dReserve2[4];        // 196
    int32_t iReserve4;          // 228
    double cnom;                // 232 (result)
    int32_t iReserve5;          // 240
};
static_assert(sizeof(EN_min_dekking_inv_V1) == 244);
static_assert(offsetof(EN_min_dekking_inv_V1, fck) == 52 && offsetof(EN_min_dekking_inv_V1, dg) == 72);
static_assert(offsetof(EN_min_dekking_inv_V1, ReferentiePeriode) == 96 && offsetof(EN_min_dekking_inv_V1, c_hechting_hoofd) == 120);
static_assert(offsetof(EN_min_dekking_inv_V1, iReserve2) == 144 && offsetof(EN_min_dekking_inv_V1, iReserve3) == 192);
static_assert(offsetof(EN_min_dekking_inv_V1, cnom) == 232 && offsetof(EN_min_dekking_inv_V1, iReserve5) == 240);
#pragma pack(pop)

extern "C" {

// ---- library frame --------------------------------------------------------------------------------
float Rel_Info_KRDLG();
int32_t KRDLG_MSVS_CheckVersie();  // 17
// Start and end hooks of a host; the library keeps no state that needs them (1).
int32_t KRDLGDLL_Init(HWND hWnd, int16_t e2NormType);
void KRDLGDLL_Exit();
// Start and end hook of the library chain (nothing to do).
void Init_of_Exit_KRDLGDLL(const char* caller, int flag);

// ---- exposure classes, Table 4.1 ---------------------------------------------------------------------
// The details of a class: the group of the class gets its number, the others 0 (X0: MilieuX0 1).
// Nothing for a null record; a class outside 1000 to 1017 clears the details.
void KRDLGDLL_MilieuData_InitXdetails(STR_MILIEUGEGEVENS* Data);
// Mode 1: a class for which Table 4.4N holds no column (XF1 to XA3, 1011 to 1017) becomes the
// class that governs its cover, its own group kept in the details (rule chosen: XF1 and XF3 as
// XC4, XF2 as XD1, XF4 as XD3, XA1 as XC3, XA2 and XA3 as XC4, with the concrete of EN 206 Table
// F.1 of the same severity); the other classes stay. 1 when the code is a class, 0 otherwise
// (code unchanged).
int32_t KRDLGDLL_BetonMilieuklasseConverter_Simpel(int32_t iModus, int32_t* Milieu, STR_MILIEUGEGEVENS* Data);
// The 28 bytes of the data little-endian into a buffer (bOpslaan 1) or from it (0): the number
// of bytes, or 0 for a buffer too small, a null pointer or a class read that is out of range.
int32_t KRDLGDLL_Serialize_MilieuData(int32_t bOpslaan, uint8_t* Buffer, int32_t size, STR_MILIEUGEGEVENS* Data);

// ---- minimum cover ------------------------------------------------------------------------------------
// Sets up a face's record and computes its cover: sizes; the class, the stirrup diameter (the
// outer layer), dg, the design life (years), the slab flag (layer mode 1 for a slab, else 2),
// fck, the grade text and the main bar diameter; reserved ints kept; the case (kept). 1 when the
// cover was computed, 0 under the older codes (the record is set up, its results 999).
int64_t InitMinimumDekkingBetgeg(STR_MINIMUMDEKKING* Dekking, int32_t i1, int32_t Milieu, double dBeugeldiameter,
                                 double dg, int32_t iLevensduur, int32_t bPlaat, int32_t i2, int32_t i3, double fck,
                                 const char* szKwaliteit, double dDiameter, int32_t iGeval, int32_t i4);
// The record into the concrete library's form and back (the results only). 1, or 0 for a null
// pointer or a record whose sizes are not those of this layout.
int32_t EN_min_dekking_inv_2_str(const STR_MINIMUMDEKKING* Invoer, EN2_MINIMUMDEKKING* Dekking);
int32_t EN_min_dekking_str_2_inv(const EN2_MINIMUMDEKKING* Dekking, STR_MINIMUMDEKKING* Invoer);
// The cover table of a report: per face its class, structural class, cmin,b, cmin,dur, dc,dev,
// cmin and cnom (texts KRDLG_DEKKING of the language library). Faces iPaar * nZijden onward are
// named from the pair index. The description, the family and the flag are kept for callers.
void EN_PrintDekking(CKrgPagina* Pagina, HMODULE hTaal, int32_t iFamilie, int16_t e2NormType, const void* Omschrijving,
                     const STR_MINIMUMDEKKING* Zijden, int32_t nZijden, int32_t iPaar, int32_t iVlag);

// The record of a face into a buffer (bOpslaan 1, 584 bytes little-endian) or from it (0): the
// number of bytes, or 0 for a buffer too small, a null pointer or a stored record whose sizes are
// not those of this layout (the record is then set up empty). A stored record of zeros (never set
// up) reads back as zeros.
int32_t EN_min_dekking_Serialize(int32_t bOpslaan, uint8_t* Buffer, int32_t size, STR_MINIMUMDEKKING* Dekking);
// The older record of a face into the current one: class, grade, fck, dg, design life, slab
// flag, layer mode and both bars with their bond covers; the results are not carried (they are
// computed again). 1, or 0 for a null pointer.
int32_t EN_min_dekking_inv_V1_2_inv_V2(const EN_min_dekking_inv_V1* Oud, STR_MINIMUMDEKKING* Nieuw);

// ---- lists of the input pages ------------------------------------------------------------------------
// The reinforcing-steel grades of a variant in the order of their numbers ("B400A" to "B600C"; with
// bEigen JA also "User"); the count. Under the older codes the list stays empty.
int32_t KRDLGDLL_VulBetonstaalWapeningCombo(HWND Combo, int16_t e2NormType, int32_t bEigen);
// The exposure classes X0 to XA3, class c at item c - 1000; the count (18).
int32_t KRDLGDLL_VulMilieuklasseCombo(HWND Combo, int16_t e2NormType);

// ---- dialogs (headless) --------------------------------------------------------------------------------
// The exposure-class dialog: 1 with the scripted data (class and details), 0 cancelled (data
// unchanged). The element kind and the cover record are recorded.
int32_t ShowMilieuKlassenEx(STR_MILIEUGEGEVENS* Data, HWND hWnd, HINSTANCE hInst, int32_t eElementSoort,
                            STR_MINIMUMDEKKING* Dekking);
// The minimum-cover dialog: with a scripted answer its design life, quality flag and own bond
// covers go into the record and the cover is computed again (1); cancelled 0.
int32_t ShowMinimumDekking(STR_MINIMUMDEKKING* Dekking, int32_t iVlag, int32_t iFamilie, HWND hWnd, HINSTANCE hInst,
                           int32_t iHelpId);

}  // extern "C"

namespace krdlg {
struct MinimumDekkingAntwoord {
    int32_t ReferentiePeriode = 50;
    int32_t bKwaliteit = 0;
    double c_hechting_hoofd = 0;    // 0: the diameter
    double c_hechting_beugel = 0;
};
// Answers for the next dialogs, in order (nullopt: cancel); once used up, dialogs are cancelled.
void ScriptMilieuKlassenAntwoorden(std::vector<std::optional<STR_MILIEUGEGEVENS>> antwoorden);
void ScriptMinimumDekkingAntwoorden(std::vector<std::optional<MinimumDekkingAntwoord>> antwoorden);
struct DialoogRecord {
    HWND owner = nullptr;
    int32_t eElementSoort = 0;
    int32_t iHelpId = 0;
    bool gekozen = false;
};
const std::vector<DialoogRecord>& RecordedDialogen();
void ResetDialogen();
}  // namespace krdlg
