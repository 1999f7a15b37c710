// Concrete-filled steel hollow sections (a box, profile kind 40, or a tube, kind 41, filled with
// concrete and optionally reinforced): the section values of the plastic method of EN 1994-1-1
// 6.7 for composite columns, the bar layout, the material values and the equivalent values of the
// section in structural-steel units. Lengths in mm, stresses and moduli in N/mm2.
#pragma once

#include <cstdint>

#include "plat_krprf.h"

#pragma pack(push, 4)
// One reinforcement bar: position from the section centre (y along the width, z along the
// depth), diameter and area factor (its area counts as f pi d^2 / 4).
struct STAALBETONWAPENING {
    double y;
    double z;
    double diam;
    double f;
};

// The section values of a filled hollow section; the y values are those of bending about the
// y axis (distances along the depth).
struct STAALBETONPRFRES {
    double Ea, Es, Ecm, Ecd;
    double gamma_a, gamma_s, gamma_c;
    double fyd, fcd, fsd;
    int32_t n;
    double Aa, As, Ac;
    double Ia_y, Ia_z, Is_y, Is_z, Ic_y, Ic_z;
    double EI_y, EI_z;
    double Wpa_y, Wpa_z, Wps_y, Wps_z, Wpc_y, Wpc_z;
    double hn_y, hn_z;
    double hE_y, hE_z;
    double AsE_y, AsE_z;
    double Wpan_y, Wpan_z, Wpsn_y, Wpsn_z, Wpcn_y, Wpcn_z;
    double EA;
    int32_t nWap;
    STAALBETONWAPENING Wap[16];
    int32_t errormelding;  // 0, or 700 when the bars do not keep the minimum clear spacing
};
#pragma pack(pop)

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
