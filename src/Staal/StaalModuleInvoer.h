// The controls the steel module pages share: the profile name with its profile-dialog button,
// the production-method combo (rolled or welded; hot-finished or cold-formed for hollow
// sections), the cross-section class, the steel grade (its text is the design yield strength)
// and the profile type; the profile-type filter of the modules; the module message list slot of
// the host-owned module records.
#pragma once

#include <cstdint>
#include <vector>

#include "KrGlobalArray.h"
#include "kr_export.h"
#include "plat_addr32.h"
#include "plat_win32.h"

// Module codes of the profile-type filter.
enum StaalModuleCode : int {
    STAAL_MODULE_KIP_PAGINA = 12,
    STAAL_MODULE_DOORSNEDECONTROLE = 13,
    STAAL_MODULE_PROFIELGROOTHEDEN = 14,
    STAAL_MODULE_PROFIELKEUZE = 15,
    STAAL_MODULE_KNIKLENGTE = 16,
    STAAL_MODULE_KNIKSTABILITEIT = 17,
    STAAL_MODULE_KIP_BEREKENING = 36,
};

extern "C" {
// 1 when the module of the code accepts the profile type.
KR_CAPI uint8_t IsStaalProfielTypeOk(int32_t type, int32_t moduleCode);
}

// The module message list inside a host-owned module record: a KrGlobalArray of KRKON_MELDING in
// its 28-byte 32-bit layout (the data pointer as an address slot).
#pragma pack(push, 4)
struct StaalMeldingLijst {
    Ptr32<void> data;
    int32_t count;
    int32_t capacity;
    int32_t limit;
    int32_t recordSize;
    int32_t current;
    HGLOBAL block;
};
#pragma pack(pop)
static_assert(sizeof(StaalMeldingLijst) == 28);
// The list as the message functions take it, and back into the record.
KrGlobalArray StaalMeldingLijst_Lees(const StaalMeldingLijst& lijst);
void StaalMeldingLijst_Schrijf(StaalMeldingLijst& lijst, const KrGlobalArray& array);

// One entry of the module-wide profile-type list.
struct str_ProfielTypenLijst {
    int16_t type;
    char naam[64];
};
extern std::vector<str_ProfielTypenLijst> ProfielTypenLijst;

// One entry of the profile dialog's steel-grade table.
struct StaalSoortEntry {
    char naam[24];
    int16_t vlag;
    double fy;
};
// The table of the last ToonStaalProfielDialoog and its selected entry.
extern std::vector<StaalSoortEntry> StaalSoortTabel;
extern int StaalSoortGekozen;
// Rebuilds the five grades S235 to S460 (flag 1) and selects the first whose yield strength lies
// within 1 of fyd; when none does, adds "S<fyd>" with fyd and selects it. Answers the index.
int StaalSoortTabel_Vul(float fyd);

void VulProfielTypenLijst(int moduleCode);
void Combo_VulProfielTypen(HWND pagina, int control, int moduleCode);
void Combo_SelecteerProfielType(HWND pagina, int control, const char* naam);
void Combo_SelecteerOpItemData(HWND pagina, int control, int type);
int LeesProfielType(HWND pagina, int control);
void Combo_VulProductieMethode(HWND pagina, int control, int hol);
void Combo_SelecteerProductieMethode(HWND pagina, int control, int hol, int gewalstGelast, int warmKoud);
int LeesProductieMethode(HWND pagina, int control, int hol, int32_t* gewalstGelast, int32_t* warmKoud);
void Combo_VulDoorsnedeKlasse(HWND pagina, int control);
void Combo_VulStaalsoort(HWND pagina, int control);
int Combo_GetKeuze1(HWND pagina, int control);
void Combo_SelecteerGetal(HWND pagina, int control, int getal);
void Combo_SelecteerStaalsoort(HWND pagina, int control, float fyd);
int LeesStaalsoort(HWND pagina, int control, float* fyd);
void NormaliseerProfielnaamVeld(HWND pagina, int control, char* naam, int grootte);
void ZetProfielnaamEnProductieMethode(HWND pagina, int naamControl, int methodeControl, const char* naam,
                                      int32_t* gewalstGelast, int32_t* warmKoud);
// 1 when the profile exists and the module accepts it; else status 75 (kind 1), message 75 on
// the page and 0.
int ControleerProfielnaam(HWND pagina, int naamControl, int methodeControl, char* naam, int grootte,
                          int32_t* gewalstGelast, int32_t* warmKoud, int moduleCode, int32_t* status,
                          int32_t* statusSoort);
void KiesProfielMetDialoog(HWND pagina, int naamControl, int methodeControl, char* naam, int grootte, float* fyd,
                           int16_t* profielVlag, int32_t* gewalstGelast, int32_t* warmKoud);
void ProductieMethodeGewijzigd(HWND pagina, int naamControl, int methodeControl, char* naam, int grootte,
                               int32_t* gewalstGelast, int32_t* warmKoud);
void ToonStaalProfielDialoog(char* naam, int grootte, float* fyd, int16_t* profielVlag, int32_t* gewalstGelast,
                             int32_t* warmKoud, int codeVariant);
void TekeningVernieuwen(HWND pagina);

// True for the hollow sections (types 11 and 12).
bool StaalIsHolProfiel(int type);
