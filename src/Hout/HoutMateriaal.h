// A timber strength class in a service class with its properties, and a rectangular timber
// section with its section properties, both filled through the timber library; the conversion of
// a strength class to another design code and the sheathing stiffness the host recalculates.
#pragma once

#include <cstdint>
#include <string>

#include "kr_export.h"

class HoutMateriaal {
public:
    HoutMateriaal(int32_t sterkteKlasse, int32_t klimaatKlasse);
    void KopieerEnVul(const HoutMateriaal& ander);
    void VulEigenschappen();
    // Load-duration class 0 permanent, 1 long-term, 2 medium-term, 3 short-term.
    static int32_t DuurKlasseUitReferentiePeriode(int32_t referentiePeriode, bool permanent, bool langeDuur,
                                                  bool middelLang);

    std::string Naam;
    std::string KlimaatKlasseTekst;
    int32_t FabricageMethode = 0;
    int32_t SterkteKlasse = 0;
    int32_t KlimaatKlasse = 0;
    int16_t Norm = 0;
    int32_t RhoK = 0;
    int32_t E0mean = 0;
    int32_t E005 = 0;
    int32_t E90mean = 0;
    int32_t Gmean = 0;
    double fmk = 0, fc0k = 0, fc90k = 0, ft0k = 0, ft90k = 0, fvk = 0;
    double Gereserveerd[3] = {0, 0, 0};
};

struct HoutDoorsnede {
    HoutDoorsnede(const double& breedte, const double& hoogte);
    void KopieerEnBereken(const HoutDoorsnede& ander);
    void Bereken();

    double Breedte = 0, Hoogte = 0, Oppervlak = 0, Wy = 0, Wz = 0, Iy = 0, Iz = 0, Cw = 0, It = 0;
};

// k_c,90 of 6.1.5(4) on a discrete bearing (l1 the clear distance to the next bearing, l the
// bearing length, h the depth): 1.5 solid softwood, 1.75 glued laminated timber, 1.0 hardwood.
double Kc90DiscreteOplegging(int32_t sterkteKlasse, int32_t fabricage, double l1, double l, double h);

// Bending stiffness EI of a sheathing strip one metre wide [N m2/m]; 0 for a class without data.
double BepaalBeschotStijfheid(int32_t sterkteKlasse, int32_t klimaatKlasse, double dikte);

extern "C" {
KR_CAPI void Conversie_Sterkteklasse_ConHout(int16_t norm, int32_t* sterkteKlasse);
KR_CAPI double HerberekenBeschot_evt_ConversieSterkteklasse(int32_t* sterkteKlasse, int32_t klimaatKlasse,
                                                            double dikte);
}
