// The cross-section check module in the host's module job.
#include <cstring>

#include "StaalDoorsnedeControle.h"
#include "module_job.h"

namespace {

// A new record as the host makes one: IPE 300 in S235, rolled, class 1, load factor 1.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_STAAL_DOORSNEDECONTROLE*>(p);
    // Must come first: the forces and moments, like the other members not assigned below, start at
    // zero because of it.
    std::memset(r, 0, sizeof *r);
    std::strcpy(r->profielNaam, "IPE300");
    r->profielVlag = 1;
    r->klasse = 1;
    r->gewalstGelast = 1;
    r->warmKoud = 1;
    // In N/mm2, the nominal yield strength that belongs to S235.
    r->fyd = 235.0f;
    r->belastingFactor = 1.0f;
    r->statusSoort = 1;
}

// The initialiser does the work: registration runs during static initialisation, and the constant
// only gives the call a place to stand. The three decltype arguments supply the signatures of the
// create, check and calculate exports, while the texts below name the same exports in the same
// order; change both together. sizeof and BeginRecord must refer to the same record type, since
// BeginRecord clears and fills that many bytes through an untyped pointer.
[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleMetAndereNamen(ModuleGetypt<
    decltype(&StaalDoorsnedeControle_CreateDialog), decltype(&StaalDoorsnedeControle_CheckInputAndGetData),
    decltype(&StaalDoorsnedeControle_CalculateAndOutput)>({
    "doorsnedecontrole",
    "StaalDoorsnedeControle_CreateDialog",
    "StaalDoorsnedeControle_CheckInputAndGetData",
    "StaalDoorsnedeControle_CalculateAndOutput",
    sizeof(STR_STAAL_DOORSNEDECONTROLE),
    BeginRecord,
    {
        {"profiel", IDC_DC_PROFIEL, ModuleVeldSoort::Tekst},
        {"productiemethode", IDC_DC_METHODE, ModuleVeldSoort::ComboTekst},
        {"klasse", IDC_DC_KLASSE, ModuleVeldSoort::ComboTekst},
        {"staalsoort", IDC_DC_STAALSOORT, ModuleVeldSoort::ComboTekst},
        {"normaalkracht_1", IDC_DC_N1, ModuleVeldSoort::Tekst},
        {"normaalkracht_2", IDC_DC_N2, ModuleVeldSoort::Tekst},
        {"dwarskracht_1", IDC_DC_V1, ModuleVeldSoort::Tekst},
        {"dwarskracht_2", IDC_DC_V2, ModuleVeldSoort::Tekst},
        {"moment_1", IDC_DC_M1, ModuleVeldSoort::Tekst},
        {"moment_2", IDC_DC_M2, ModuleVeldSoort::Tekst},
        {"belastingfactor", IDC_DC_FACTOR, ModuleVeldSoort::Tekst},
    },
}), Module_ProductiemethodeHolprofiel));

}  // namespace
