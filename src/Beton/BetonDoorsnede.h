// The concrete cross-section build: the record's section and reinforcement blocks into a section
// work record of the concrete library, with the checks of cover, width, spacing and minimum
// dimensions, and the small section queries the calculations share.
#pragma once

#include <cstdint>

#include "BetonInvoer.h"
#include "plat_krbet.h"

struct Contour;

// Element kind maps of the concrete library.
int32_t BetonElementType_Controleer(int32_t elementType);
int32_t BetonElementType_NaarStaafTekstSoort(int32_t elementType);
int32_t BetonElementType_NaarKrbetSoort(int32_t elementType);
// Shape code and six dimensions (mm) into the profile part of a work record, in metres.
void BetonProfiel_Zet(uint8_t* profiel, int16_t vorm, const double afmeting[6]);

// The yield strength against the limits of the code variant (EN 1992-1-1 Annex C, or the older code's).
bool BetonDoorsnede_VloeigrensBinnenGrenzen(int16_t variant, double fyk, double* fykMin, double* fykMax);
// The outline of the section's shape from its dimensions (record name "Contour", released by the
// caller); false, with no points, when the dimensions leave no concrete or the shape has none.
bool BetonDoorsnede_Omtrek(const STR_BETON_DOORSNEDE* g, ::Contour** punten, int* n);
// Whether that outline can be built: the section has concrete.
bool BetonDoorsnede_Bouwbaar(const STR_BETON_DOORSNEDE& g);
int32_t BetonDoorsnedeOpbouwen(int32_t moduleNummer, int32_t ontwerp, const STR_BETON_DOORSNEDE* g,
                               STR_BETON_WAPENING* w, double materiaalConstante, BETONDRSN* drsn,
                               KRBET_HMATERIAAL* beton, KRBET_HMATERIAAL* staal, KRBET_MELDINGEN* meldingen);
void BreedteOpNiveau(const BETONDRSN* drsn, double y, double* links, double* rechts);
void HoogteOpPositie(const BETONDRSN* drsn, double x, double* onder, double* boven);
void BreedtesOpNiveaus(const BETONDRSN* drsn, double y0, double y1, double breedte[2], double links[2],
                       double rechts[2]);
double StaafDiameterVanZijde(const STR_BETON_WAPENING* w, int32_t ontwerp, int32_t zijde, double breedte,
                             int32_t soort);
// The width of the band that is concrete over the full height: from the innermost left face to the
// innermost right face (a box: its two webs); 0 where a slot in the top or bottom face splits it.
double WebBreedte(const BETONDRSN* drsn);
// The least width over the height, the concrete across each level summed (the legs beside a slot):
// the b_w of shear (EN 1992-1-1 6.2.1(5), Fig. 6.5).
double KleinsteBreedte(const BETONDRSN* drsn);
// Lays the bars of the faces into the work record (0 when memory ran out; nothing is left laid).
int32_t LangswapeningPlaatsen(void* genegeerd, const STR_BETON_DOORSNEDE* g, const STR_BETON_WAPENING* w,
                              BETONDRSN* drsn, KRBET_MATERIAAL* staal);
// The bar array of a work record released and detached.
void BetonDoorsnede_StavenVrijgeven(BETONDRSN* drsn);
// Releases the inner allocations of n work records (the block stays with the caller).
void BetonWerkrecords_Vrijgeven(BETONDRSN* drsn, int32_t n);

// The offsets (distribution bars or stirrups) of faces 0 and 1 and their bar-centre levels.
struct BetonLagen {
    double offset[2];
    double niveau[2];      // layer levels (outside of the bars)
    double breedte[2];     // widths there
    double diameter[2];    // bar diameters
    double staafNiveau[2]; // bar-centre levels
};
BetonLagen BetonDoorsnede_Lagen(const STR_BETON_DOORSNEDE* g, const STR_BETON_WAPENING* w, const BETONDRSN* drsn,
                                int32_t ontwerp);
