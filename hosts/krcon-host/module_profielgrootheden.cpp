// The section properties module in the host's module job.
#include <cstring>

#include "StaalLiggerSelectie.h"
#include "StaalProfielGrootheden.h"
#include "module_job.h"

namespace {

// A new record as the host makes one: S235 stresses, deflections L/250 and L/300, E 210000,
// one span of 6 m without loads, reliability class 2, HE A profiles.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_STAAL_PROFIELGROOTHEDEN*>(p);
    std::memset(r, 0, sizeof *r);
    r->toelSpanningY = r->toelSpanningZ = 235.0f;
    r->toelDoorbuigingY = r->toelDoorbuigingZ = 0.004f;
    r->toelBijkY = r->toelBijkZ = 0.00333f;
    r->eModulus = 210000.0f;
    r->lengte[0] = 6.0f;
    r->betrouwbaarheidsklasse = 2;
    r->psi0 = 0.5f;
    std::strcpy(r->profielType, "HEA");
}

// The module computes the required section values and checks nothing; a design that finds no
// section of the series (message 28) does not satisfy, as its report says. The module searches on
// a record of its own: the search is made again on a copy of the part's, its loads all present.
int Oordeel(const void* p, float*) {
    STR_STAAL_PROFIELGROOTHEDEN r = *static_cast<const STR_STAAL_PROFIELGROOTHEDEN*>(p);
    const float aanwezig = 1.0f;
    for (char* kern : {r.kern1, r.kern2, r.kern3}) std::memcpy(kern, &aanwezig, sizeof aanwezig);
    StaalBepalingProfielgrootheden_Rekenhart(&r);
    return r.status != 0 ? -2 : -1;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleMetGeweigerdeKeuze(ModuleGetypt<
    decltype(&StaalBepalingProfielgrootheden_CreateDialog), decltype(&StaalBepalingProfielgrootheden_CheckInputAndGetData),
    decltype(&StaalBepalingProfielgrootheden_CalculateAndOutput)>({
    "profielgrootheden",
    "StaalBepalingProfielgrootheden_CreateDialog",
    "StaalBepalingProfielgrootheden_CheckInputAndGetData",
    "StaalBepalingProfielgrootheden_CalculateAndOutput",
    sizeof(STR_STAAL_PROFIELGROOTHEDEN),
    BeginRecord,
    {
        {"spanning_y", IDC_PG_SPANNING_Y, ModuleVeldSoort::Tekst},
        {"spanning_z", IDC_PG_SPANNING_Z, ModuleVeldSoort::Tekst},
        {"doorbuiging_y", IDC_PG_DOORBUIGING_Y, ModuleVeldSoort::Tekst},
        {"doorbuiging_z", IDC_PG_DOORBUIGING_Z, ModuleVeldSoort::Tekst},
        {"bijk_doorbuiging_y", IDC_PG_BIJK_Y, ModuleVeldSoort::Tekst},
        {"bijk_doorbuiging_z", IDC_PG_BIJK_Z, ModuleVeldSoort::Tekst},
        {"hoek", IDC_PG_HOEK, ModuleVeldSoort::Tekst},
        {"emodulus", IDC_PG_EMODULUS, ModuleVeldSoort::Tekst},
        {"lengte_1", IDC_PG_LENGTE_1, ModuleVeldSoort::Tekst},
        {"lengte_2", IDC_PG_LENGTE_2, ModuleVeldSoort::Tekst},
        {"lengte_3", IDC_PG_LENGTE_3, ModuleVeldSoort::Tekst},
        {"permanent_1", IDC_PG_PERM_1, ModuleVeldSoort::Tekst},
        {"permanent_2", IDC_PG_PERM_2, ModuleVeldSoort::Tekst},
        {"permanent_3", IDC_PG_PERM_3, ModuleVeldSoort::Tekst},
        {"veranderlijk_1", IDC_PG_VER_1, ModuleVeldSoort::Tekst},
        {"veranderlijk_2", IDC_PG_VER_2, ModuleVeldSoort::Tekst},
        {"veranderlijk_3", IDC_PG_VER_3, ModuleVeldSoort::Tekst},
        {"wind_1", IDC_PG_WIND_1, ModuleVeldSoort::Tekst},
        {"wind_2", IDC_PG_WIND_2, ModuleVeldSoort::Tekst},
        {"wind_3", IDC_PG_WIND_3, ModuleVeldSoort::Tekst},
        {"betrouwbaarheidsklasse", IDC_PG_KLASSE, ModuleVeldSoort::ComboTekst},
        {"gamma_g_a", IDC_PG_GAMMA_G_A, ModuleVeldSoort::Tekst},
        {"gamma_q_a", IDC_PG_GAMMA_Q_A, ModuleVeldSoort::Tekst},
        {"gamma_g_b", IDC_PG_GAMMA_G_B, ModuleVeldSoort::Tekst},
        {"gamma_q_b", IDC_PG_GAMMA_Q_B, ModuleVeldSoort::Tekst},
        {"reductiefactor", IDC_PG_REDUCTIE, ModuleVeldSoort::Tekst},
        {"profieltype", IDC_PG_TYPE, ModuleVeldSoort::ComboTekst},
    },
    false,
    nullptr,
    nullptr,
    Oordeel,
}), Module_ReeksZonderProfielen));

}  // namespace
