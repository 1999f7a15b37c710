// The I-profile with a bottom strip and two inclined strips module in the host's module job.
#include <cstdio>
#include <cstring>

#include "AlgemeenDoorsneden.h"
#include "module_job.h"

namespace {

void Strippen2(void* p) {
    auto* r = static_cast<STR_ALG_2STRIPPEN*>(p);
    std::memset(r, 0, sizeof *r);
    std::snprintf(r->profiel, sizeof r->profiel, "%s", "IPE300");
}

// The module computes section values: nothing to check.
int Oordeel(const void*, float*) { return -1; }

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<
    decltype(&AlgemeenIProfielMet2Strippen_CreateDialog), decltype(&AlgemeenIProfielMet2Strippen_CheckInputAndGetData),
    decltype(&AlgemeenIProfielMet2Strippen_CalculateAndOutput)>({
    "strippen2",
    "AlgemeenIProfielMet2Strippen_CreateDialog",
    "AlgemeenIProfielMet2Strippen_CheckInputAndGetData",
    "AlgemeenIProfielMet2Strippen_CalculateAndOutput",
    sizeof(STR_ALG_2STRIPPEN),
    Strippen2,
    {
        {"profiel", IDC_2S_NAAM, ModuleVeldSoort::Tekst},
        {"dikte_onderstrip", IDC_2S_T_ONDER, ModuleVeldSoort::Tekst},
        {"breedte_onderstrip", IDC_2S_B_ONDER, ModuleVeldSoort::Tekst},
        {"dikte_strippen", IDC_2S_T_STRIP, ModuleVeldSoort::Tekst},
        {"breedte_strippen", IDC_2S_B_STRIP, ModuleVeldSoort::Tekst},
    },
    false,
    nullptr,
    nullptr,
    Oordeel,
}));

}  // namespace
