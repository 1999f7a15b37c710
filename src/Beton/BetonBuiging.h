// The bending-with-normal-force calculation of modules 0 (design) and 1 (check): per load row the
// reinforcement of the two main faces or the resistance of the given bars, then the crack width,
// with the results per row and face and the findings in the record.
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "plat_krbet.h"

// What the report prints beside a row's results, from the same calculation (nothing of it is kept
// in the record).
struct BuigRijDetail {
    // Check mode, the ultimate state of the loaded direction (or, without a moment, of the face
    // of a column's e0): whether found, its face, x [mm], the stresses of the tension bars and of
    // the bars of the other face [N/mm2, compression negative], and whether that face has bars.
    bool uiterst = false;
    int32_t zijde = 0;
    double x = 0, sigmaTrek = 0, sigmaDruk = 0;
    bool drukstaven = false;
    // A column under compression: e0 of 6.1(4) [mm] and NEd e0 [kNm].
    double e0 = 0, MEdMin = 0;
    // The crack check of MEser: whether computed, sigma_s [N/mm2], sr,max [mm], eps_sm - eps_cm.
    bool scheur = false;
    double sigmaS = 0, srMax = 0, deps = 0;
    // Design mode: the minimum reinforcement [mm2] of 9.2.1.1 (9.1N) and of 7.3.2 (7.1) of the
    // tension face, and of a column (9.12N) for both faces together; whether computed.
    bool minimum = false;
    int32_t trekZijde = 0;
    double AsMin91 = 0, AsMin71 = 0, AsMinKolom = 0;
};
struct BuigDetails {
    double fyd = 0;    // N/mm2
    double AsMax = 0;  // 0.04 Ac [mm2] (9.2.1.1(3), 9.5.2(3))
    BuigRijDetail rij[BETON_MAX_BELASTINGEN];
};

// The creep factor of the bending modules' concrete: the cracked section of the crack check has
// Ec,eff = Ecm/(1 + phi).
constexpr double BETON_BUIG_KRUIPFACTOR = 2.7;

// The least eccentricity of 6.1(4) of a column row under compression: max(h/30, 20 mm), 0 for a
// member that is no column or a row without compression.
double BuigE0(const Str_Beton_HoofdWap& r, int32_t rij);

int32_t BuigingBerekenen(Str_Beton_HoofdWap* r, BETONDRSN* drsn, BuigDetails* details = nullptr);
void BuigMelding(Str_Beton_HoofdWap* r, int32_t rij, int32_t zijde, int32_t code, int32_t toevoegen, double w1,
                 double w2, double w3);
void BuigMeldingBijMoment(Str_Beton_HoofdWap* r, int32_t rij, double M, int32_t code);
int32_t DekkingLagen(double Mser, const Str_Beton_HoofdWap* r, double dekking[2], double waarde[2], int32_t* milieu,
                     int32_t* vlag);
int32_t HoofdwapeningAlsStaven(BETONDRSN* drsn, double d0, double A0, double d1, double A1, KRBET_MATERIAAL* staal,
                               LANGSWAPENING* tabel);
double GrootsteStaafAfstand(int32_t zijde, const BETONDRSN* drsn);
void BuigOpruimen(Str_Beton_HoofdWap* r, void** werk, BETONDRSN* drsn, KRBET_HMATERIAAL* beton,
                  KRBET_HMATERIAAL* staal);
