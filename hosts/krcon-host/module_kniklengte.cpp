// The buckling length module in the host's module job.
#include <cstring>

#include "StaalKniklengte.h"
#include "module_job.h"

namespace {

// A new record as the host makes one: HE 200 A, rolled, class 1, S235, a braced column of 5 m
// whose restraint follows from its end moments and rotations.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_STAAL_KNIKLENGTE*>(p);
    std::memset(r, 0, sizeof *r);
    std::strcpy(r->profiel, "HE200A");
    r->profielVlag = 1;
    r->klasse = 1;
    r->gewalstGelast = 1;
    r->warmKoud = 1;
    r->fyd = 235.0f;
    r->lengte = 5.0f;
    r->klassifikatie = 2;  // braced
    r->statusSoort = 1;
}

// The module computes buckling lengths: nothing to check.
int Oordeel(const void*, float*) { return -1; }

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleMetAndereNamen(ModuleGetypt<
    decltype(&StaalKniklengte_CreateDialog), decltype(&StaalKniklengte_CheckInputAndGetData),
    decltype(&StaalKniklengte_CalculateAndPrint)>({
    "kniklengte",
    "StaalKniklengte_CreateDialog",
    "StaalKniklengte_CheckInputAndGetData",
    "StaalKniklengte_CalculateAndPrint",
    sizeof(STR_STAAL_KNIKLENGTE),
    BeginRecord,
    {
        {"profiel", IDC_KL_PROFIEL, ModuleVeldSoort::Tekst},
        {"productiemethode", IDC_KL_METHODE, ModuleVeldSoort::ComboTekst},
        {"kolomlengte", IDC_KL_LENGTE, ModuleVeldSoort::Tekst},
        {"moment_begin", IDC_KL_MOMENT_BEGIN, ModuleVeldSoort::Tekst},
        {"rotatie_begin", IDC_KL_ROTATIE_BEGIN, ModuleVeldSoort::Tekst},
        {"moment_eind", IDC_KL_MOMENT_EIND, ModuleVeldSoort::Tekst},
        {"rotatie_eind", IDC_KL_ROTATIE_EIND, ModuleVeldSoort::Tekst},
        {"inklemming_begin", IDC_KL_PARAMETER_BEGIN, ModuleVeldSoort::Tekst},
        {"inklemming_eind", IDC_KL_PARAMETER_EIND, ModuleVeldSoort::Tekst},
    },
    false,
    nullptr,
    nullptr,
    Oordeel,
}), Module_ProductiemethodeHolprofiel));

}  // namespace
