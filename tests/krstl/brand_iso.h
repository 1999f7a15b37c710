// A version-1 cover of constant conductivity for the heating tests: two thicknesses, two section
// factors and two temperatures, all giving the same conductivity; held in the object itself.
#pragma once

#include <cstring>

#include "StlIsoData.h"

namespace brandtest {

struct VasteBekleding {
    STR_ISOLAMBDAEF_V1 punten[2][2][2];
    STR_ISOPFACTOR_V1 factoren[2][2];
    STR_ISODIKTE_V1 diktes[2];
    STR_ISOGEGEVENS_V1_en_V2 iso{};

    VasteBekleding(double lambda, double rho, double c, int32_t soort = BRAND_BEKLEDING_PLAAT) {
        std::strcpy(iso.naam, "proefplaat");
        iso.eBrandVersie = BRAND_VERSIE_V1;
        iso.eBeklType = soort;
        iso.v1.rho = rho;
        iso.v1.c = c;
        iso.v1.nDikte = 2;
        iso.v1.Dikte = diktes;
        const double d[2] = {0.0001, 9.9999}, P[2] = {0.001, 999.0};
        for (int i = 0; i < 2; ++i) {
            diktes[i] = {d[i], 2, factoren[i]};
            for (int j = 0; j < 2; ++j) {
                factoren[i][j] = {P[j], 2, punten[i][j]};
                punten[i][j][0] = {20.0, lambda};
                punten[i][j][1] = {1200.0, lambda};
            }
        }
    }
    VasteBekleding(const VasteBekleding&) = delete;
    VasteBekleding& operator=(const VasteBekleding&) = delete;
};

}  // namespace brandtest
