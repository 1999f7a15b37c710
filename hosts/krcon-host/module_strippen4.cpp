// The I-profile with four strips module in the host's module job.
#include <cstdio>
#include <cstring>

#include "AlgemeenDoorsneden.h"
#include "module_job.h"

namespace {

// Fills the caller's buffer in place, so p must point to at least sizeof(STR_ALG_4STRIPPEN)
// writable bytes.
void Strippen4(void* p) {
    auto* r = static_cast<STR_ALG_4STRIPPEN*>(p);
    std::memset(r, 0, sizeof *r);
    // Has to follow the memset, which would wipe the name; snprintf cuts a longer name to the
    // field and still terminates it.
    std::snprintf(r->profiel, sizeof r->profiel, "%s", "IPE300");
}

// The module computes section values: nothing to check.
int Oordeel(const void*, float*) { return -1; }

// Initialising this constant does the registering. The name must stay equal to ModuleVan's text
// for type 8 in project.cpp, and the record size to the stored part's, or the project report skips
// the part.
[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<
    decltype(&AlgemeenIProfielMet4Strippen_CreateDialog), decltype(&AlgemeenIProfielMet4Strippen_CheckInputAndGetData),
    decltype(&AlgemeenIProfielMet4Strippen_CalculateAndOutput)>({
    "strippen4",
    "AlgemeenIProfielMet4Strippen_CreateDialog",
    "AlgemeenIProfielMet4Strippen_CheckInputAndGetData",
    "AlgemeenIProfielMet4Strippen_CalculateAndOutput",
    sizeof(STR_ALG_4STRIPPEN),
    Strippen4,
    {
        {"profiel", IDC_4S_NAAM, ModuleVeldSoort::Tekst},
        {"dikte", IDC_4S_T, ModuleVeldSoort::Tekst},
        {"breedte", IDC_4S_B, ModuleVeldSoort::Tekst},
    },
    false,
    nullptr,
    nullptr,
    Oordeel,
}));

}  // namespace
