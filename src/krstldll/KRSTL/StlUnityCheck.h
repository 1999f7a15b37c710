// The unity-check and message list of a steel member and the error record.
//
// Every check of a member reports into one growable array of STR_UNITY_CHECK entries held by the
// caller as a 16-bit count and a pointer. An entry is a check (type 0: a unity value with its
// norm/article/formula codes) or a warning (type -2, or -3 with intermediate values). The list
// merges repeated checks at one place keeping the larger value, never repeats a warning and
// grows in blocks of 20 entries.
#pragma once

#include <cstddef>
#include <cstdint>

#include "KRSTL.h"

#pragma pack(push, 4)

// One stress point of a detail block.
struct STR_UNITY_CHECK_DETAIL_PUNT {
    int32_t ePunt;  // point in the section; -1: slot empty
    float A_plastisch;
    float delta_yPos_plastisch;
    float sigma_x_Ed, sigma_y_Ed, sigma_z_Ed;
    float tau_xz_Ed, tau_xy_Ed;
    float sigma_vgl;
    float uc;
    int32_t eFictieve_UC_1_waarde;
    int32_t iArtikel, iFormule;
};

// One weld of a detail block (EN 1993-1-8 4.5.3.2).
struct STR_UNITY_CHECK_DETAIL_LAS {
    int32_t eLas;  // the weld; -1: slot empty
    float fu;
    float kw_theta;
    float beta_w;
    float sigma_ldr, tau_ldr, tau_evw;
    float sigma_vgl;
    float las_eis_1, las_eis_2;
    float uc_1;  // sqrt(sigma_ldr^2 + 3 (tau_ldr^2 + tau_evw^2)) <= fu / (beta_w gamma_M2)
    float uc_2;  // sigma_ldr <= 0.9 fu / gamma_M2
    int32_t iArtikel, iFormule_1, iFormule_2;
};

constexpr int UC_DETAIL_PUNTEN = 8;
constexpr int UC_DETAIL_LASSEN = 4;

// Detail block of one entry.
struct STR_UNITY_CHECK_DETAIL_DOORSNEDES {
    int32_t ePuntMtg;  // governing stress point, -1 initially
    STR_UNITY_CHECK_DETAIL_PUNT Punt[UC_DETAIL_PUNTEN];
    int32_t eLasMtg;  // the weld considered, -1 initially
    STR_UNITY_CHECK_DETAIL_LAS Las[UC_DETAIL_LASSEN];
};

// Entry types.
constexpr int32_t UC_TYPE_TOETSING = 0;
constexpr int32_t UC_TYPE_WAARSCHUWING = -2;
constexpr int32_t UC_TYPE_WAARSCHUWING_TUSRES = -3;

// One entry of the list. Embedded in the connection record: fixed 32-bit layout.
struct STR_UNITY_CHECK {
    int16_t plaats;  // 1-based section number; 0 for member-wide messages
    int32_t norm;    // e.g. 43011 for EN 1993-1-1
    int32_t artikel;
    int32_t formule;  // 0 or -1 when none
    float eenh_factor;  // unit factor for presenting the values (0, a thousand, a million)
    int32_t eMelding;   // message number, 0 for a plain check
    int32_t eTypeMelding;
    int32_t ntusres;  // intermediate values in use (0-3)
    float subuc[3];
    float uc;
    float afstand;  // distance from the start of the member to the section
    float pY, pZ;   // checked point from the bottom left of the profile (-1 not applicable)
    int32_t Richting;  // direction of loading (-1 none)
    Ptr32<STR_UNITY_CHECK_DETAIL_DOORSNEDES> pDetail;
    float Ed;  // acting value (capacity-table checks, a check of one moment); M_N,y,Rd of (6.41) with two
    float Rd;  // allowed capacity (same); M_N,z,Rd of (6.41) with two moments
};
static_assert(sizeof(STR_UNITY_CHECK_DETAIL_DOORSNEDES) == 4 + 8 * 52 + 4 + 4 * 60);
static_assert(offsetof(STR_UNITY_CHECK, pDetail) == 64);
static_assert(sizeof(STR_UNITY_CHECK) == 76);

constexpr int FOUT_MAX = 10;

// Error record of at most 10 codes.
struct STR_FOUT_WAARSCHUWING {
    int16_t aantal;  // number of codes
    int16_t ptr;     // current read position
    int32_t rec[FOUT_MAX];   // message codes
    int32_t prio[FOUT_MAX];  // their severities
};

#pragma pack(pop)

// While it lives (the run of one member check), entries added to this list find the entry they
// merge with through an index of the list's codes rather than a search of the list. Not
// exported; a scope within another leaves the outer one's index in place.
class KRSTL_UcIndexScope {
public:
    KRSTL_UcIndexScope(int16_t* pn, STR_UNITY_CHECK** plist);
    ~KRSTL_UcIndexScope();
    KRSTL_UcIndexScope(const KRSTL_UcIndexScope&) = delete;
    KRSTL_UcIndexScope& operator=(const KRSTL_UcIndexScope&) = delete;

private:
    bool eigen_ = false;
};

KR_CAPI int32_t KRSTL_Next_Melding(int16_t* pn, STR_UNITY_CHECK** plist, int16_t plaats, float afstand, float pY,
                                   float pZ, int32_t norm, int32_t artikel, int32_t formule, int32_t eMelding,
                                   float eenh_factor, int32_t eTypeMelding, int32_t ntusres, float subuc1, float subuc2,
                                   float subuc3, float uc, int32_t Richting, uint8_t samenvoegen, float Ed, float Rd);
KR_CAPI int32_t KRSTL_Next_Toetsing(int16_t* pn, STR_UNITY_CHECK** plist, int16_t plaats, float afstand, float pY,
                                    float pZ, int32_t norm, int32_t artikel, int32_t formule, float eenh_factor,
                                    int32_t ntusres, float subuc1, float subuc2, float subuc3, float uc,
                                    int32_t Richting, uint8_t nietSamenvoegen, float Ed, float Rd);
KR_CAPI int32_t KRSTL_Next_Warning(int16_t* pn, STR_UNITY_CHECK** plist, int16_t plaats, float afstand, int32_t norm,
                                   int32_t artikel, int32_t formule, int32_t melding);
KR_CAPI int32_t KRSTL_Next_Warning_met_TusRes(int16_t* pn, STR_UNITY_CHECK** plist, int16_t plaats, float afstand,
                                              int32_t norm, int32_t artikel, int32_t formule, int32_t melding,
                                              int32_t ntusres, float subuc1, float subuc2, float subuc3);
KR_CAPI void KRSTL_Next_Toetsing_Detail_Punt(int32_t nr, STR_UNITY_CHECK* list, const STR_UNITY_CHECK_DETAIL_PUNT* punt);
KR_CAPI void KRSTL_Next_Toetsing_Detail_Las(int32_t nr, STR_UNITY_CHECK* list, const STR_UNITY_CHECK_DETAIL_LAS* las);

KR_CAPI int32_t KRSTL_Bep_Maatg_Unity(int16_t n, const STR_UNITY_CHECK* list, float* uc, int16_t* index);
KR_CAPI int32_t KRSTL_Zoek_Uc_Artikel(int16_t n, const STR_UNITY_CHECK* list, int32_t artikel);
KR_CAPI int32_t KRSTL_Zoek_Uc_Formule(int16_t n, const STR_UNITY_CHECK* list, int32_t formule);
KR_CAPI int32_t KRSTL_Zoek_Uc_Waarschuwing(int16_t n, const STR_UNITY_CHECK* list, int32_t melding, int32_t ernstVan,
                                           int32_t ernstTot);
KR_CAPI int32_t KRSTL_MeldingExists(int16_t n, const STR_UNITY_CHECK* list, int32_t melding);
KR_CAPI int32_t KRSTL_IsBerekeningOk(int16_t n, const STR_UNITY_CHECK* list);
KR_CAPI int32_t KRSTL_IsStaalWarning(int32_t eTypeMelding);
KR_CAPI int32_t KRSTL_Bepaal_Ernst_Melding(int32_t melding);
KR_CAPI int32_t KRSTL_Bep_Hoogste_Ernst(int16_t n, STR_UNITY_CHECK* const* plist);
KR_CAPI void KRSTL_Bep_Soort_Artikel(int16_t plaats, int32_t eTypeMelding, int32_t artikel, int32_t* bMelding,
                                     int32_t* bDoorsnede, int32_t* bNormKr, int32_t* bMoment, int32_t* bAfschuiving,
                                     int32_t* bInteractie, int32_t* bKnik, int32_t* bKip, int32_t* bTorsie,
                                     int32_t* bTorsieknik, int32_t* bBrand, int32_t* bOnbekend);
KR_CAPI int32_t KRSTL_IsDwarskrachtToetsing(int32_t norm, int32_t artikel, int32_t formule);

KR_CAPI void KRSTL_Next_Error(STR_FOUT_WAARSCHUWING* err, int32_t code, int32_t ernst);
KR_CAPI int32_t KRSTL_Check_Error(const STR_FOUT_WAARSCHUWING* err, int32_t niveau);
KR_CAPI void KRSTL_Debug_CheckSum(float a, float b, float c, float d, float e, float f);
