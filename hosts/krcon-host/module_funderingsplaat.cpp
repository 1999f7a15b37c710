// The foundation slab module in the host's module job.
#include <cstring>

#include "Funderingsplaat.h"
#include "module_job.h"

namespace {

// A new record as the host makes one: a slab of 2000 x 2000 x 500 under a column of 400 x 400,
// 1 m deep, soil 18 kN/m3, load factor 1. The host asks for the weights block as well.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_FUNDERINGSPLAAT*>(p);
    std::memset(r, 0, sizeof *r);
    r->B = r->L = 2000.0f;
    r->t = 500.0f;
    r->bc = r->hc = 400.0f;
    r->D = 1.0f;
    r->gammaGrond = 18.0f;
    r->gammaF = 1.0f;
    r->gammaBeton = 25.0f;
    r->gewichten = 1;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<
    decltype(&AlgemeenFunderingsplaat_CreateDialog), decltype(&AlgemeenFunderingsplaat_CheckInputAndGetData),
    decltype(&AlgemeenFunderingsplaat_CalculateAndOutput)>({
    "funderingsplaat",
    "AlgemeenFunderingsplaat_CreateDialog",
    "AlgemeenFunderingsplaat_CheckInputAndGetData",
    "AlgemeenFunderingsplaat_CalculateAndOutput",
    sizeof(STR_FUNDERINGSPLAAT),
    BeginRecord,
    {
        {"aanlegdiepte", IDC_FUND_D, ModuleVeldSoort::Tekst},
        {"bovenkant_kolom", IDC_FUND_TK, ModuleVeldSoort::Tekst},
        {"breedte_plaat", IDC_FUND_B, ModuleVeldSoort::Tekst},
        {"lengte_plaat", IDC_FUND_L, ModuleVeldSoort::Tekst},
        {"dikte_plaat", IDC_FUND_T, ModuleVeldSoort::Tekst},
        {"breedte_kolom", IDC_FUND_BC, ModuleVeldSoort::Tekst},
        {"hoogte_kolom", IDC_FUND_HC, ModuleVeldSoort::Tekst},
        {"excentriciteit", IDC_FUND_E, ModuleVeldSoort::Tekst},
        {"sg_grond", IDC_FUND_GAMMA_GROND, ModuleVeldSoort::Tekst},
        {"moment", IDC_FUND_M, ModuleVeldSoort::Tekst},
        {"verticale_kracht", IDC_FUND_N, ModuleVeldSoort::Tekst},
        {"horizontale_kracht", IDC_FUND_H, ModuleVeldSoort::Tekst},
        {"belastingfactor", IDC_FUND_GAMMA_F, ModuleVeldSoort::Tekst},
    },
}));

}  // namespace
