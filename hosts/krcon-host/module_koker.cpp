// The built-up box module in the host's module job.
#include <cstdio>
#include <cstring>

#include "AlgemeenDoorsneden.h"
#include "module_job.h"

namespace {

void Koker(void* p) {
    auto* r = static_cast<STR_ALG_KOKER*>(p);
    // Clears the record before the four sizes are set; after them it would erase them.
    std::memset(r, 0, sizeof *r);
    r->H = 200, r->B = 100, r->tf = 10, r->tw = 10;
}

// The module computes section values: nothing to check.
int Oordeel(const void*, float*) { return -1; }

// The values after the fields are positional: false and two nulls stand for zelfOpruimend,
// maakAanroep and rekenAanroep, and are needed to reach oordeel. ModuleGetypt then replaces both
// nulls with typed calls. Oordeel's -1 keeps the host from looking for a verdict in the report's
// texts.
[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<
    decltype(&AlgemeenSamengesteldeKoker_CreateDialog), decltype(&AlgemeenSamengesteldeKoker_CheckInputAndGetData),
    decltype(&AlgemeenSamengesteldeKoker_CalculateAndOutput)>({
    "koker",
    "AlgemeenSamengesteldeKoker_CreateDialog",
    "AlgemeenSamengesteldeKoker_CheckInputAndGetData",
    "AlgemeenSamengesteldeKoker_CalculateAndOutput",
    sizeof(STR_ALG_KOKER),
    Koker,
    {
        {"hoogte", IDC_KOK_H, ModuleVeldSoort::Tekst},
        {"breedte", IDC_KOK_B, ModuleVeldSoort::Tekst},
        {"flensdikte", IDC_KOK_TF, ModuleVeldSoort::Tekst},
        {"lijfplaten", IDC_KOK_TW, ModuleVeldSoort::Tekst},
    },
    false,
    nullptr,
    nullptr,
    Oordeel,
}));

}  // namespace
