// The bending-with-normal-force calculation of modules 0 (design) and 1 (check): per load row the
// reinforcement of the two main faces or the resistance of the given bars, then the crack width,
// with the results per row and face and the findings in the record.
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "plat_krbet.h"

int32_t BuigingBerekenen(Str_Beton_HoofdWap* r, BETONDRSN* drsn);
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
