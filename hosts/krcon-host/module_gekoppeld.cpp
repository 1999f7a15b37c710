// The two coupled parts module in the host's module job.
#include <cstdio>
#include <cstring>

#include "AlgemeenDoorsneden.h"
#include "module_job.h"

namespace {

void Gekoppeld(void* p) {
    // Two parts of 100 x 10 mm at the bottom and top of a section 200 mm high.
    auto* r = static_cast<STR_ALG_GEKOPPELD*>(p);
    std::memset(r, 0, sizeof *r);
    r->H = 200;
    r->I1 = r->I2 = 8333.33f;
    r->A1 = r->A2 = 1000;
    r->z1 = 5;
    r->z2 = 195;
}

// The module computes section values: nothing to check.
int Oordeel(const void*, float*) { return -1; }

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<
    decltype(&Algemeen2ProfielenGekoppeld_CreateDialog), decltype(&Algemeen2ProfielenGekoppeld_CheckInputAndGetData),
    decltype(&Algemeen2ProfielenGekoppeld_CalculateAndOutput)>({
    "gekoppeld",
    "Algemeen2ProfielenGekoppeld_CreateDialog",
    "Algemeen2ProfielenGekoppeld_CheckInputAndGetData",
    "Algemeen2ProfielenGekoppeld_CalculateAndOutput",
    sizeof(STR_ALG_GEKOPPELD),
    Gekoppeld,
    {
        {"i1", IDC_GEK_I1, ModuleVeldSoort::Tekst},
        {"a1", IDC_GEK_A1, ModuleVeldSoort::Tekst},
        {"z1", IDC_GEK_Z1, ModuleVeldSoort::Tekst},
        {"i2", IDC_GEK_I2, ModuleVeldSoort::Tekst},
        {"a2", IDC_GEK_A2, ModuleVeldSoort::Tekst},
        {"z2", IDC_GEK_Z2, ModuleVeldSoort::Tekst},
        {"hoogte", IDC_GEK_H, ModuleVeldSoort::Tekst},
    },
    false,
    nullptr,
    nullptr,
    Oordeel,
}));

}  // namespace
