// The profile choice module in the host's module job.
#include <cstring>

#include "StaalProfielKeuze.h"
#include "module_job.h"
#include "plat_krprf.h"

namespace {

// A new record as the host makes one: no requirements, HE A profiles.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_STAAL_PROFIELKEUZE*>(p);
    std::memset(r, 0, sizeof *r);
    r->profielType = PRF_HEA;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleMetGeweigerdeKeuze(ModuleGetypt<
    decltype(&StaalProfielKeuze_CreateDialog), decltype(&StaalProfielKeuze_CheckInputAndGetData),
    decltype(&StaalProfielKeuze_CalculateAndOutput)>({
    "profielkeuze",
    "StaalProfielKeuze_CreateDialog",
    "StaalProfielKeuze_CheckInputAndGetData",
    "StaalProfielKeuze_CalculateAndOutput",
    sizeof(STR_STAAL_PROFIELKEUZE),
    BeginRecord,
    {
        {"profieltype", IDC_PK_TYPE, ModuleVeldSoort::ComboTekst},
        {"iy", IDC_PK_IY, ModuleVeldSoort::Tekst},
        {"iz", IDC_PK_IZ, ModuleVeldSoort::Tekst},
        {"wy", IDC_PK_WY, ModuleVeldSoort::Tekst},
        {"wz", IDC_PK_WZ, ModuleVeldSoort::Tekst},
    },
}), Module_ReeksZonderProfielen));

}  // namespace
