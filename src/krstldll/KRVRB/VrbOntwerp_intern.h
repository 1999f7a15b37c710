// Small helpers shared by the design files: rounding, the plate list, the weld and grade rules,
// beam depth along the plate and the soft warnings.
#pragma once

#include <cmath>
#include <cstring>

#include "TTAssert.h"
#include "VrbOntwerp.h"
#include "krutl.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"

namespace vrbontwerp {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWortel2 = 1.4142135623730951;
inline double Rad(double graden) { return graden * kPi / 180.0; }

inline float Rond(double waarde, double stap, int mode) {
    return static_cast<float>(KRUTL_dRoundToStep(waarde, stap, mode));
}
inline float Op(double w, double stap) { return Rond(w, stap, 1); }
inline float Neer(double w, double stap) { return Rond(w, stap, -1); }
inline float Nabij(double w, double stap) { return Rond(w, stap, 0); }

inline void Onbekend(const char* wat) { TT_WarningMessage("FALSE", "src/krstldll/KRVRB/VrbOntwerp", __LINE__, wat); }
inline void OnbekendeMethode() { Onbekend("Unknown connection method"); }

inline bool Aanwezig(const STR_VERBINDING* vrb, int32_t a) { return vrb->inv.pa[a - 1].Keuze == 1; }
inline int32_t Methode(const STR_VERBINDING* vrb, int32_t a) { return vrb->inv.pa[a - 1].Methode; }
inline bool IsI(int16_t type) { return KRPRF_IsProfKenmerk(type, 1) == 1; }
inline bool Gedraaid(const STR_VERBINDING* vrb, int32_t positie) { return vrb->inv.pa[positie - 1].eIsZ == 1; }
inline double CosLigger(const STR_VERBINDING* vrb, int32_t a) { return std::cos(Rad(vrb->inv.pa[a - 1].Hoek)); }
// Vertical depth of the beam of side a at the plate.
inline double Hv(const STR_VERBINDING* vrb, int32_t a) { return ProfAfm_H(vrb, a - 1) / CosLigger(vrb, a); }
inline float LasFaktor(const STR_ONTWERPGEGEVENS* o) { return o ? o->Las_T_Faktor : 0.0f; }

// The weld rule on thickness t.
inline float Las(float factor, float t) {
    float a = 0;
    Vrb_BepLasAfmeting(factor, 0, t, 0, &a);
    return a;
}
inline float Las(const STR_ONTWERPGEGEVENS* o, float t) { return Las(LasFaktor(o), t); }

// The next listed plate thickness at or above t.
inline float Plaatdikte(HWND venster, const char* bestand, float t) {
    int32_t gevonden = 0;
    Vrb_ZoekWaardeInDataLijst(venster, bestand, VRB_DATA_PLAATDIKTEN, &t, 1, 0, &gevonden);
    return t;
}

// The grade rule: the connection's grade, and the design strength at the part's thickness.
void Kwaliteit(const STR_VERBINDING* vrb, float t, float* kwal, float* reken);

template <class T>
void Wis(T& r) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
}

}  // namespace vrbontwerp
