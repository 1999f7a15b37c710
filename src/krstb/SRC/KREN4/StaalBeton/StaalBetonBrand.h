// Concrete-filled columns in fire by the simple method for filled hollow sections: the
// applicability of the method, the reinforcement factor phi_s, the eccentricity factor phi_delta
// from six curves, the equivalent centric load N_equ = N / (phi_s phi_delta) whose resistance the
// thermal program computes, the unity checks and the bounded message list of the member.
#pragma once

#include <cstdint>

#include "StaalBeton.h"

struct ProcesStaal_Staaf;
struct StaalSamenvattingMelding;

// Message codes of the fire check (the steel library's message table).
enum : int32_t {
    MLD_SBB_PHIDELTA_LAMBDA_KLEIN = 122,
    MLD_SBB_EXCENTRICITEIT = 123,
    MLD_SBB_GEEN_GEGEVENS = 139,
    MLD_SBB_NIET_VIERKANT = 144,
    MLD_SBB_KNIKLENGTE = 145,
    MLD_SBB_AFMETING = 146,
    MLD_SBB_BETON = 147,
    MLD_SBB_WAPENING = 148,
    MLD_SBB_BRANDDUUR = 149,
    MLD_SBB_PHIDELTA_LAMBDA_GROOT = 151,
    MLD_SBB_TWEEDE_RESULTAAT = 157,
};
inline constexpr int kStaalBetonBrandMeldingen = 10;

// Appends the code unless one of the first *aantal entries carries it; a full list drops it.
void StaalBeton_VoegMeldingToe(StaalSamenvattingMelding* meldingen, int capaciteit, int32_t* aantal, int32_t code);
// 1 when no entry has a severity above 5.
int StaalBeton_GeenFouten(const StaalSamenvattingMelding* meldingen, int32_t aantal);
// a / b for b > 1e-5; 0 for b < -1e-5; 1e20 for |b| <= 1e-5.
double StaalBeton_Deel(double a, double b);
// True when the method applies to the member; adds the refusals to its fire message list.
bool StaalBeton_ControleerToepasbaarheid(const STR_PROFIEL_GEG* profiel, const STR_STAALBETON* sb, float minuten,
                                         const STAALBETONPRFRES* res, ProcesStaal_Staaf* staaf);
// 0.5, the limit of the second value of the thermal result.
double StaalBeton_GrensTweedeResultaat();
bool StaalBeton_ExcentriciteitOk(double delta, double afmeting);
// phi_s of the reinforcement percentage rho.
double StaalBeton_PhiS(double rho);
// The two curves around lambda at x = delta / b: lower value y1 at lambda1, upper y2 at lambda2
// and the status (1 between two curves, 2 below curve 10, 3 above curve 40, plus 4 for x > 0.5).
void StaalBeton_PhiDeltaKrommen(double x, double lambda, double* y1, double* lambda1, double* y2, double* lambda2,
                                int* status);
// phi_delta in [0, 1], adding the codes 122, 123 or 151.
double StaalBeton_PhiDelta(double x, double lambda, StaalSamenvattingMelding* meldingen, int capaciteit,
                           int32_t* aantal);
// The equivalent load of N (compression positive) for the reinforcement percentage, dimension b,
// eccentricity delta and fire buckling length.
void StaalBeton_BepEquivalenteBelasting(double N, double rho, double b, double delta, double Ltheta,
                                        double* deltaB, double* lambda, double* phiS, double* phiDelta, double* Nequ,
                                        StaalSamenvattingMelding* meldingen, int capaciteit, int32_t* aantal);
// N_equ / N_fi,Rd per axis (999 without resistance) and the governing one into the member.
void StaalBeton_BepUnityCheck(ProcesStaal_Staaf* staaf, double* ucY, double* ucZ);
