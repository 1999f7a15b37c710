#include "RekProfielBibliotheek.h"

namespace {
const RekProfielBibliotheek kGeen{};
const RekProfielBibliotheek* gBibliotheek = &kGeen;
}  // namespace

const RekProfielBibliotheek& Rek_PrfBibliotheek() { return *gBibliotheek; }

void Rek_SetPrfBibliotheek(const RekProfielBibliotheek* bibliotheek) {
    gBibliotheek = bibliotheek ? bibliotheek : &kGeen;
}
