// Fire design of steel members (EN 1993-1-2): the fire result records, the code-variant wrappers
// of the material properties, the steel temperature in fire, the section factors and the fire
// check of a member.
//
// Every KRSTL_Brand_Bep_ wrapper asks the steel code variant at each call: the Eurocode variants
// (2 to 4) use the clause functions of EN3P12.h, the older Dutch code (1) gets fixed neutral
// values, and an unknown variant is reported ("Unknown Eurocode NA") and gets the same neutral
// values. Units: degrees Celsius, durations in minutes, time steps in seconds, section factors in
// 1/m, cover thicknesses in m unless a name says _mm.
#pragma once

#include <cstddef>
#include <cstdint>

#include "StlInvoer.h"
#include "kr_export.h"

#pragma pack(push, 4)

// Temperature and effective thermal conductivity of the cover (also the result of a
// calculation with a uniform temperature).
struct STR_ISOLAMBDAEF_V1 {
    double theta_a;    // steel temperature [C]
    double lambda_ef;  // effective thermal conductivity [W/(m K)]
};

// Fire result in one characteristic point of a layered temperature distribution.
struct STR_BRAND_GELAAGDE_TEMP_DataPunt_Res {
    float fy_T20;    // design yield strength after thickness and plate-buckling reduction [N/mm2]
    float fu_T20;    // design tensile strength without kw_Theta [N/mm2]
    float ThetaA;    // steel temperature [C]
    float ky_Theta;  // reduction of the yield strength in fire
    float fy_Theta;  // yield strength in fire [N/mm2]
    float kw_Theta;  // reduction of the weld strength in fire (EN 1993-1-2 Table D.1)
    float fu_Theta;  // tensile strength in fire [N/mm2]
    char BestFitPrfNaam_dunner[48];
    char BestFitPrfNaam_dikker[48];
};

// Fire result of one section: uniform temperature and the varying temperatures in four points.
struct STR_BRAND_RESULTATEN_COMBINATIE {
    STR_ISOLAMBDAEF_V1 TempConstant;
    STR_BRAND_GELAAGDE_TEMP_DataPunt_Res TempVerlopend[4];
};

// Version-1 part of a member's fire result.
struct STR_STAAL_BRAND_RES_V1 {
    float rho;        // density of the cover [kg/m3]
    float c;          // specific heat of the cover
    float dt;         // time step [s]
    float lambda_ef;  // effective conductivity of the cover
};

// Version-2 part of a member's fire result.
struct STR_STAAL_BRAND_RES_V2 {
    int32_t eBrandProfType;    // BRAND_PROF_TYPE
    int32_t eBrandLigKolType;  // BRAND_LIGKOL_TYPE
};

// One message of the fire calculation.
struct STR_STAAL_BRAND_MELDING {
    int32_t nummer;
    char tekst[56];  // not used: the message text comes from the language library by its number
};

constexpr int BRAND_MAX_MELDINGEN = 10;

// Situations of a member in fire: no stiffener, stiffener at the start, at the end (Dividared).
constexpr int BRAND_SITUATIES = 3;

// The fire result of a member.
struct STR_STAAL_BRAND_RES {
    char szProfNaam[48];
    int32_t iProfIndex, iProfIndexSchotBegin, iProfIndexSchotEinde;  // profile buffer indices
    float fy_T20, fu_T20;        // design strengths at 20 C (may be a local-buckling stress)
    int32_t statisch_bepaald;    // NEE_JA
    int32_t bouwdeel;
    float O;                     // inner surface of the cover [m2]
    float A;                     // steel volume [m3/m]
    float ProfielFactor;         // applied section factor [1/m]
    float min_dikte_mm;          // minimum cover thickness [mm]
    float MaxTestTemp;           // largest test temperature of the cover
    float MinTestProfielfactor;  // smallest tested section factor
    float MinTestBrandwerendheidseis;  // smallest tested fire requirement
    int32_t standaard;           // NEE_JA
    int32_t eBeklType;           // KRSTL_BRAND_BEKLEDING
    float nu;                    // degree of utilisation
    float chi;                   // correction factor
    STR_BRAND_RESULTATEN_COMBINATIE ResTemp[BRAND_SITUATIES];
    float Theta_cr_zonder_reductie[BRAND_SITUATIES];
    float Theta_cr[BRAND_SITUATIES];
    float BrandwerendheidsEis;   // applied fire requirement [min]
    int32_t voldoet;             // NEE_JA
    int32_t berekendstatus;      // 0 not calculated, 1 calculated, 2 partly calculated
    int32_t error;
    int32_t bIsBrandBerekening;
    int32_t eBrandVersie;        // BRAND_VERSIE_V1, BRAND_VERSIE_V2
    STR_STAAL_BRAND_RES_V1 v1;
    STR_STAAL_BRAND_RES_V2 v2;
    STR_PROFIEL_GEG PG;
    STR_STAALBETON StaalBeton;
    float Nfi_Sd;                // governing normal force in fire [N]
    float Mfi_Sd[2];             // governing moments in fire [Nmm]
    float delta[2];              // eccentricity of the normal force in fire [mm]
    float l_theta[2];            // buckling lengths in fire
    float phi_delta[2];
    float omega_s;               // reinforcement ratio
    float phi_omega_s;
    float Nequ[2];
    float Nfi_Rd[2];             // normal-force resistance in fire from the thermal program [N]
    float lambda_rel[2];
    STR_STAAL_BRAND_MELDING melding[BRAND_MAX_MELDINGEN];
    int32_t n_melding;
    int16_t kombnr, syskombnr, IteratieNr;
    float Kappa1, Kappa2;
    float A_V_lambdap_dp_verh;   // unprotected A_m/V, protected A_p/V lambda_p/d_p
    int32_t eMtgKlasse;          // governing section class 1 to 4
    int32_t eProfTypeBerekend;
    float uc_brand;
    int32_t simpel;              // NEE_JA
    float ksh;                   // shadow factor of the unprotected member
    float ProfielFactor_box;     // section factor in box mode
};

#pragma pack(pop)

static_assert(sizeof(STR_BRAND_GELAAGDE_TEMP_DataPunt_Res) == 124);
static_assert(sizeof(STR_BRAND_RESULTATEN_COMBINATIE) == 512);
static_assert(sizeof(STR_STAAL_BRAND_MELDING) == 60);
static_assert(offsetof(STR_STAAL_BRAND_RES, Kappa1) - offsetof(STR_STAAL_BRAND_RES, kombnr) == 8);

struct STR_ISOGEGEVENS_V1_en_V2;
struct STR_UNITY_CHECK;

// Error of a heating calculation: the layered tables have no data for the profile.
constexpr int32_t BRAND_FOUT_GEEN_TABELDATA = 1004;
// Error of a heating calculation: the cover gives no effective conductivity (a version-2
// material, or a version-1 material without tables); the steel is taken at 1200 C.
constexpr int32_t BRAND_FOUT_GEEN_LAMBDA = 1005;

// ---- code-variant wrappers of the material properties ---------------------------------------
KR_CAPI double KRSTL_Brand_Bep_GammaM_fi_mech();
KR_CAPI double KRSTL_Brand_Bep_GammaM_fi_therm();
KR_CAPI double KRSTL_Brand_Bep_theta_a_BrandNvt(int32_t eType);
KR_CAPI double KRSTL_Brand_Bep_BasisTemp_BrandNvt();
// Reductions, never below 1e-4 (1e-4 for the older Dutch code).
KR_CAPI double KRSTL_Brand_Bep_RedFactor_fy(double theta, int32_t eKlasse, int32_t bKoudGevormd);
KR_CAPI double KRSTL_Brand_Bep_RedFactor_fp(double theta);
KR_CAPI double KRSTL_Brand_Bep_RedFactor_Emod(double theta);
KR_CAPI double KRSTL_Brand_Bep_RedFactor_fu(double theta);
KR_CAPI double KRSTL_Brand_Bep_SpecifiekeWarmte_Ca(double theta);
KR_CAPI double KRSTL_Brand_Bep_VolMassa_Rho_a();
KR_CAPI double KRSTL_Brand_Bep_ResEmissieCoeff(int32_t bRvs);
// Classes 1 to 3: formula (4.22) with mu0 = nu chi; class 4: 4.2.3.6 note 2.
KR_CAPI double KRSTL_Brand_Bep_KritischeStaalTemperatuur(double nu, double chi, int32_t eKlasse);
KR_CAPI void KRSTL_Brand_Bep_AdaptatieFactoren(int32_t eVerhitting, int32_t bBekleed, int32_t bStatischBepaald,
                                               double* kappa1, double* kappa2);
KR_CAPI double KRSTL_Brand_Bep_MaxTijdsInterval(int32_t bBekleed);
KR_CAPI double KRSTL_Brand_Bep_ConfiguratieFactor();

// ---- steel temperature (EN 1993-1-2 4.2.5) ---------------------------------------------------
// Temperature rise in one step dt [s] at the time t [min] (the end of the step).
KR_CAPI double EN3_P12_4_2_5_1_h1(int32_t eBrandKromme, int32_t bIVormig, int32_t bRvs, int32_t bNominaal, double t,
                                  double theta_a, double dt, double Pi, double Pi_box, double Phi, double* k_sh);
KR_CAPI double EN3_P12_4_2_5_2_h1(int32_t eBrandKromme, double t, double theta_a, double dt, double ApV,
                                  double dTheta_g, const STR_ISOGEGEVENS_V1_en_V2* iso, double d_p, double lambda_p);
KR_CAPI double KRSTL_Brand_Bep_ToenameStaalTemp_Onbekleed(int32_t eBrandKromme, int32_t bIVormig, int32_t bRvs,
                                                          int32_t bNominaal, double t, double theta_a, double dt,
                                                          double Pi, double Pi_box, double Phi, double* k_sh);
KR_CAPI double KRSTL_Brand_Bep_ToenameStaalTemp_NietOpschuimdeBekleding(int32_t eBrandKromme, double t, double theta_a,
                                                                        double dt, double ApV, double dTheta_g,
                                                                        const STR_ISOGEGEVENS_V1_en_V2* iso,
                                                                        double d_p, double lambda_p);
KR_CAPI double KRSTL_Brand_Bep_ToenameStaalTemp_OpschuimdeBekleding(int32_t eBrandKromme, double t, double theta_a,
                                                                    double dt, double ApV, double dTheta_g,
                                                                    const STR_ISOGEGEVENS_V1_en_V2* iso, double d_p,
                                                                    double lambda_p);
// One step with either cover; never negative.
KR_CAPI double KRSTL_Brand_Bep_ToenameStaalTemp(int32_t eBrandKromme, int32_t bIVormig, int32_t bRvs,
                                                int32_t bNominaal, int32_t bBekleed, double Pi, double Pi_box,
                                                double Phi, double dt, double t, double theta_a,
                                                const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte, double lambda_ef,
                                                double* k_sh);
// Steel temperature after a fire duration; layered 1 with a profile takes the layered tables.
KR_CAPI void KRSTL_Brand_Bereken_Staaltemperatuur(int32_t eBrandKromme, int32_t bIVormig, int32_t bRvs,
                                                  int32_t bNominaal, int32_t bBekleed, int32_t eGelaagd,
                                                  const STR_PROFIEL_GEG* profiel, double Pi, double Pi_box,
                                                  double Phi, double stap, double duur,
                                                  const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte,
                                                  STR_BRAND_RESULTATEN_COMBINATIE* res, double* k_sh, int32_t* error);
KR_CAPI void KRSTL_Brand_Bereken_Staaltemperatuur_ConstantInHoogte(int32_t eBrandKromme, int32_t bIVormig, int32_t bRvs,
                                                                   int32_t bNominaal, int32_t bBekleed, double Pi,
                                                                   double Pi_box, double Phi, double stap, double duur,
                                                                   const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte,
                                                                   STR_BRAND_RESULTATEN_COMBINATIE* res, double* k_sh,
                                                                   int32_t* error);
KR_CAPI void KRSTL_Brand_Bereken_Staaltemperatuur_IntLig_Gelaagd(const STR_PROFIEL_GEG* profiel, double duur,
                                                                 STR_BRAND_RESULTATEN_COMBINATIE* res, int32_t* error);
// Temperatures at n equal output times 0, D, 2D, ... (D = duration / n); the number of steps
// done, 0 when the steel passed 1200 C.
KR_CAPI int32_t KRSTL_Brand_Bereken_StaaltemperatuurCurve(int32_t eBrandKromme, int32_t bIVormig, int32_t bRvs,
                                                          int32_t bNominaal, int32_t bBekleed, double Pi,
                                                          double Pi_box, double Phi, double stap, double duur,
                                                          double thetaVoorLambda, const STR_ISOGEGEVENS_V1_en_V2* iso,
                                                          double dikte, int32_t n, double* waarden);
// Time [min] at which the steel reaches the target temperature.
KR_CAPI double KRSTL_Brand_Bereken_Tijd(int32_t eBrandKromme, int32_t bIVormig, int32_t bRvs, int32_t bNominaal,
                                        int32_t bBekleed, int32_t eGelaagd, const STR_PROFIEL_GEG* profiel, double Pi,
                                        double Pi_box, double Phi, double stap, double doelTemp, double gevraagdeTemp,
                                        double eersteTijd, double laatsteTijd, const STR_ISOGEGEVENS_V1_en_V2* iso,
                                        double dikte);
// Fire resistance [min] for the critical temperature.
KR_CAPI double KRSTL_Brand_Bereken_Brandwerendheid(int32_t eBrandKromme, int32_t bIVormig, int32_t bRvs,
                                                   int32_t bNominaal, int32_t bBekleed, int32_t eGelaagd,
                                                   const STR_PROFIEL_GEG* profiel, double Pi, double Pi_box,
                                                   double Phi, double stap, double kritTemp,
                                                   const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte);
// Smallest cover thickness [m] that gives the required fire resistance; 0.0 when none was found.
KR_CAPI double KRSTL_Brand_Bereken_Minimale_Dikte_m(int32_t eBrandKromme, int32_t bIVormig, int32_t bRvs,
                                                    int32_t bNominaal, int32_t eGelaagd,
                                                    const STR_PROFIEL_GEG* profiel, double Pi, double Pi_box,
                                                    double Phi, double stap, double eis, double kritTemp,
                                                    double dikte1, double dikte2, const STR_ISOGEGEVENS_V1_en_V2* iso);

// ---- section factors (A_m/V, A_p/V) ------------------------------------------------------------
// Unit 2 gives mm, mm2 and 1/mm; any other unit m, m2 and 1/m. 1 on success, 0 when the profile is
// not known or its kind has no rule (all outputs 0).
KR_CAPI int32_t KRSTL_Brand_Bep_ProfielFactorOnbekleed(const char* szProfiel, int32_t bBoven, int32_t bOnder,
                                                       int32_t bLinks, int32_t bRechts, int32_t eEenheid, double* A_m,
                                                       double* V, double* P);
KR_CAPI int32_t KRSTL_Brand_Bep_ProfielFactorBekleed(const char* szProfiel, int32_t bContour, int32_t bBoven,
                                                     int32_t bOnder, int32_t bLinks, int32_t bRechts, double spBoven,
                                                     double spOnder, double spLinks, double spRechts, int32_t eEenheid,
                                                     double* A_p, double* V, double* P);
KR_CAPI int32_t KRSTL_Brand_Bep_ProfielFactor(const char* szProfiel, int32_t bBekleed, int32_t bContour,
                                              int32_t bBoven, int32_t bOnder, int32_t bLinks, int32_t bRechts,
                                              double spBoven, double spOnder, double spLinks, double spRechts,
                                              int32_t eEenheid, double* A, double* V, double* P);
KR_CAPI void KRSTL_Brand_Bep_VerhitteZijden(int32_t eVerhitting, int32_t* bBoven, int32_t* bOnder, int32_t* bLinks,
                                            int32_t* bRechts);
KR_CAPI int32_t KRSTL_Brand_IFB_Profielfactor(const char* szProfiel, int32_t bBoven, int32_t bOnder, int32_t bLinks,
                                              int32_t bRechts, int32_t eEenheid, double* A_m, double* V, double* P);
KR_CAPI int32_t KRSTL_Brand_SFB_Profielfactor(const char* szProfiel, int32_t bBoven, int32_t bOnder, int32_t bLinks,
                                              int32_t bRechts, int32_t eEenheid, double* A_m, double* V, double* P);
KR_CAPI int32_t KRSTL_Brand_THQ_Profielfactor(const char* szProfiel, int32_t bBoven, int32_t bOnder, int32_t bLinks,
                                              int32_t bRechts, int32_t eEenheid, double* A_m, double* V, double* P);
KR_CAPI int32_t KRSTL_Brand_KP_Dividared_Profielfactor(const char* szProfiel, int32_t bBoven, int32_t bOnder,
                                                       int32_t bLinks, int32_t bRechts, int32_t eEenheid, double* A_m,
                                                       double* V, double* P);
KR_CAPI int32_t KRSTL_Brand_RAAT_Profielfactor(const char* szProfiel, int32_t bBoven, int32_t bOnder, int32_t bLinks,
                                               int32_t bRechts, int32_t eEenheid, double* A_m, double* V, double* P);

// ---- insulation lookups of the heating and the fire check ----------------------------------------
// Range of a value: -1 below the lower bound, 0 inside, 1 above the upper bound.
enum RANGE_CHECK : int32_t { RANGE_ONDER = -1, RANGE_BINNEN = 0, RANGE_BOVEN = 1 };
KR_CAPI int32_t KRSTL_CheckRange(double waarde, double onder, double boven);
// Effective conductivity of a version-1 cover at the steel temperature, section factor and
// thickness; 0 with both ranges 0 for a missing or version-2 material.
KR_CAPI double KRSTL_Brand_V1_Lambda(double theta, double P, const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte,
                                     double* lambda_ef, int32_t* pfBereik, int32_t* dikteBereik);
KR_CAPI int32_t KRSTL_Brand_V1_LambdaTemp(int32_t n, const STR_ISOLAMBDAEF_V1* punten, double theta, double* lambda_ef);
KR_CAPI int32_t KRSTL_Brand_V1_MaxMinTemplambda(int32_t n, const STR_ISOLAMBDAEF_V1* punten, double* kleinste,
                                                double* grootste);
struct STR_ISOPFACTOR_V1;
KR_CAPI int32_t KRSTL_Brand_V1_MaxMinProfielfactor(int32_t n, const STR_ISOPFACTOR_V1* pfactoren, double* kleinste,
                                                   double* grootste);
KR_CAPI void KRSTL_Brand_V2_BepMinIsoDikte_mm(const STR_ISOGEGEVENS_V1_en_V2* iso, int32_t eBrandProfType,
                                              int32_t eBrandLigKolType, double P, double eis, double kritTemp,
                                              double* dikte_mm, int32_t* pfBereik, int32_t* eisBereik,
                                              int32_t* tempBereik);
KR_CAPI void KRSTL_Brand_V2_ControleerTabelTestSetBereik(const STR_ISOGEGEVENS_V1_en_V2* iso, double* P, double* eis,
                                                         double* kritTemp, STR_STAAL_BRAND_RES* brandRes);
KR_CAPI double KRSTL_Brand_Bep_MaxTestTempIsoMateriaal(const STR_ISOGEGEVENS_V1_en_V2* iso);
KR_CAPI double KRSTL_Brand_MaxBrandwerendheidseis(const STR_ISOGEGEVENS_V1_en_V2* iso);
KR_CAPI double KRSTL_Brand_MaxProfielfactor(const STR_ISOGEGEVENS_V1_en_V2* iso);
KR_CAPI double KRSTL_Brand_MinProfielfactor(const STR_ISOGEGEVENS_V1_en_V2* iso, double dikte);
KR_CAPI double KRSTL_Brand_GetIsoPresentatieEenheid(int32_t eBeklType);
KR_CAPI int32_t KRSTL_Brand_GetIsoPresentatieDecimalen(int32_t eBeklType);
KR_CAPI void KRSTL_DEBUG_Print_DG_Array(const void* a, const void* b, int32_t c, int32_t d);

// ---- the fire check ------------------------------------------------------------------------
// True for the accidental fire combination (type 6) with the fire calculation on.
KR_CAPI uint8_t KRSTL_IsBrandBerekeningActief(const STR_INVOER_GEG* IG);
KR_CAPI void KRSTL_Toets_Brand(float dikte_mm, uint8_t nietSamenvoegen, STR_STAAL_BRAND_RES* brandRes,
                               const STR_INVOER_GEG* IG, int16_t* nuc, STR_UNITY_CHECK** uc);
KR_CAPI int32_t KRSTL_Toets_Brand_V1_Theta(STR_STAAL_BRAND_RES* brandRes, uint8_t nietSamenvoegen,
                                           const STR_INVOER_GEG* IG, int16_t* nuc, STR_UNITY_CHECK** uc);
KR_CAPI int32_t KRSTL_Toets_Brand_V2_Dikte(float dikte_mm, uint8_t nietSamenvoegen, STR_STAAL_BRAND_RES* brandRes,
                                           int16_t* nuc, STR_UNITY_CHECK** uc);
