// Concrete-filled steel hollow sections (a box, profile kind 40, or a tube, kind 41, filled with
// concrete and optionally reinforced): the section values of the plastic method of EN 1994-1-1
// 6.7 for composite columns, the bar layout, the material values and the equivalent values of the
// section in structural-steel units. Lengths in mm, stresses and moduli in N/mm2.
#pragma once

#include <cstdint>

#include "KRSTL.h"
#include "StlStaalBeton.h"  // the records STAALBETONPRFRES and STAALBETONWAPENING
#include "plat_krbet_records.h"
#include "plat_krprf.h"

enum { WAPTYP_AANT = 0, WAPTYP_PERC = 1 };
inline constexpr int kStaalBetonMaxStaven = 16;
inline constexpr int kStaalBetonMeldingAfstand = 700;

// The three strengths are usable: fy in (0, 1000], fck in (0, 200], fsk 0 or in (0, 1000].
bool StaalBeton_MateriaalOk(double fy, double fck, double fsk);
// Ecm, Ec,eff, the partial factors and the design strengths of the design situation (1 persistent
// or transient, 6 fire, any other accidental).
void StaalBeton_BepMateriaal(double fy, double fck, double fsk, int situatie, double phi_t, double NEd, double NGEd,
                             double* Ecm, double* EcEff, double* gammaA, double* gammaC, double* gammaS, double* fyd,
                             double* fcd, double* fsd);
// gamma of the structural steel (gamma M0 of the steel checks).
double StaalBeton_GammaA();
// Ec,eff = Ecm / (1 + phi_t NG,Ed / NEd) (EN 1994-1-1 (6.41)); the ratio 1 for NEd 0.
double StaalBeton_EcEff(double Ecm, double phi_t, double NEd, double NGEd);
// The creep coefficient: a positive entered value, else from the core (inner sizes c and d) by
// EN 1992-1-1 Annex B.
double StaalBeton_BepKruipfactor(double kruipFactor, int type, double c, double d, double fck);
// Bar layouts; 1, or 0 when the bars are wider than the clear distance. The message becomes 700
// when the bars do not keep the minimum clear spacing.
int StaalBeton_WapeningBuis(double D, double t, double dg, double dekking, int wapType, double wapPerc, int nStaven,
                            double diam, STAALBETONWAPENING* staven, int capaciteit, int* aantal, int* melding);
int StaalBeton_WapeningKoker(double h, double b, double t, double rInt, double dg, double dekking, int wapType,
                             double wapPerc, int nHoek, double dHoek, int nFlank, double dFlank,
                             STAALBETONWAPENING* staven, int capaciteit, int* aantal, int* melding);
// Densities of structural steel, reinforcing steel and concrete: kg/m3, or kN/m3 with the flag.
void StaalBeton_SoortelijkeMassa(double* rhoA, double* rhoS, double* rhoC, int kNm3);
// Ea Ia + Es Is + 0.6 Ec,eff Ic (EN 1994-1-1 (6.40)).
double StaalBeton_Stijfheid(double Ia, double Is, double Ic, double Ea, double Es, double Ecm, double phi_t,
                            double NEd, double NGEd);
// Section values of a filled box (inner and outer corner radius) and a filled tube; 1 or 0.
int StaalBeton_BerKoker(double h, double b, double t, double rInt, double rExt, double fy, double fck, double fsk,
                        double dekking, double dg, double wapPerc, int wapType, int nHoek, double dHoek, int nFlank,
                        double dFlank, int situatie, double NEd, double NGEd, double kruipFactor, STAALBETONPRFRES* res,
                        int* melding);
int StaalBeton_BerBuis(double D, double t, double fy, double fck, double fsk, double dekking, double dg,
                       double wapPerc, int wapType, int nStaven, double diam, int situatie, double NEd, double NGEd,
                       double kruipFactor, STAALBETONPRFRES* res, int* melding);
// The profile values of a filled box or tube (read in mm from the record) become the equivalent
// values in structural-steel units; 1 or 0. The bar-layout message is passed on.
int StaalBeton_ProfWaardenKoker(PROFGEG* waarden, double fy, double fck, double fsk, double dekking, double dg,
                                double wapPerc, int wapType, int nHoek, double dHoek, int nFlank, double dFlank,
                                int situatie, double NEd, double NGEd, double kruipFactor, int* melding);
int StaalBeton_ProfWaardenBuis(PROFGEG* waarden, double fy, double fck, double fsk, double dekking, double dg,
                               double wapPerc, int wapType, int nStaven, double diam, int situatie, double NEd,
                               double NGEd, double kruipFactor, int* melding);

// The section values of a filled profile (type 40 or 41) for the design situation; on success the
// profile holds the equivalent values in structural-steel units (a, i, istr, w) and the result
// record all composite values. 0 leaves the profile as it was.
int StaalBeton_BepGevuldeBuis(STR_PROFIEL_GEG* profiel, int situatie, double NEd, double NGEd,
                              const STR_STAALBETON* sb, STAALBETONPRFRES* res, int* melding);
// Reinforcement area As and core area Ac of a filled profile for the profile dialog: mode 2 gives
// the net core (Ac = A - As), any other the gross core.
void StaalBeton_BepWapeningOpp(int type, double h, double b, double t, double r, int wapType, double wapPerc,
                               int nStaven, double diam, int nFlank, double dFlank, int modus, double* As,
                               double* Ac);
// a / (a + b) 100 for mode 2, else a / b 100.
double Percentage_Van(double a, double b, int modus);

// The steel-concrete code record of norm table 4 of the general services library; it lives in
// memory only. Its members follow each other without alignment gaps.
#pragma pack(push, 2)
struct STR_STLBET_DLL_INFO {
    HWND hWnd;
    int16_t e2NormType;
    char profdir[260];
    STR_PRFDBS_ZOEKFILTER ZoekFilter;
    int32_t bUnitTesting;
    STR_BETON_DLL_INFO* p_dll_beton_info;
    STR_STAAL_DLL_INFO* p_dll_staal_info;
};
#pragma pack(pop)
// Clears the record (library exit).
void Desel_StaalBeton(STR_STLBET_DLL_INFO* info);
