// The stacked layers module in the host's module job.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AlgemeenDoorsneden.h"
#include "module_job.h"

namespace {

void Gestapeld(void* p) { std::memset(p, 0, sizeof(STR_ALG_GESTAPELD)); }

// The nine rows of the stacked layers: onder_k, boven_k, hoogte_k for k = 1 .. 9.
std::vector<ModuleVeld> GestapeldVelden() {
    static std::vector<std::string> namen;
    std::vector<ModuleVeld> v;
    if (namen.empty())
        for (int k = 1; k <= 9; ++k)
            for (const char* w : {"onder_", "boven_", "hoogte_"}) namen.push_back(w + std::to_string(k));
    for (int i = 0; i < 27; ++i) v.push_back({namen[i].c_str(), IDC_GES_EERSTE + i, ModuleVeldSoort::Tekst});
    return v;
}

// The module computes section values: nothing to check.
int Oordeel(const void*, float*) { return -1; }

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<
    decltype(&AlgemeenGestapeldProfiel_CreateDialog), decltype(&AlgemeenGestapeldProfiel_CheckInputAndGetData),
    decltype(&AlgemeenGestapeldProfiel_CalculateAndOutput)>({
    "gestapeld",
    "AlgemeenGestapeldProfiel_CreateDialog",
    "AlgemeenGestapeldProfiel_CheckInputAndGetData",
    "AlgemeenGestapeldProfiel_CalculateAndOutput",
    sizeof(STR_ALG_GESTAPELD),
    Gestapeld,
    GestapeldVelden(),
    false,
    nullptr,
    nullptr,
    Oordeel,
}));

}  // namespace
