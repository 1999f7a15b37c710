// The buckling stability module in the host's module job.
#include <cstring>

#include "StaalKnikstabiliteit.h"
#include "module_job.h"

namespace {

// A new record as the host makes one: HE 200 A, rolled, class 1, S235, chi_LT 1, load factor 1.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_STAAL_KNIKSTABILITEIT*>(p);
    std::memset(r, 0, sizeof *r);
    std::strcpy(r->profiel, "HE200A");
    r->profielVlag = 1;
    r->klasse = 1;
    r->gewalstGelast = 1;
    r->warmKoud = 1;
    r->fyd = 235.0f;
    r->lengte = 4.0f;
    r->knikOngeschoord = 4.0f;
    r->knikGeschoord = 4.0f;
    r->chiLT = 1.0f;
    r->belastingFactor = 1.0f;
    r->statusSoort = 1;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<
    decltype(&StaalKnikstabiliteit_CreateDialog), decltype(&StaalKnikstabiliteit_CheckInputAndGetData),
    decltype(&StaalKnikstabiliteit_CalculateAndPrint)>({
    "knikstabiliteit",
    "StaalKnikstabiliteit_CreateDialog",
    "StaalKnikstabiliteit_CheckInputAndGetData",
    "StaalKnikstabiliteit_CalculateAndPrint",
    sizeof(STR_STAAL_KNIKSTABILITEIT),
    BeginRecord,
    {
        {"profiel", IDC_KS_PROFIEL, ModuleVeldSoort::Tekst},
        {"productiemethode", IDC_KS_METHODE, ModuleVeldSoort::ComboTekst},
        {"klasse", IDC_KS_KLASSE, ModuleVeldSoort::ComboTekst},
        {"staalsoort", IDC_KS_STAALSOORT, ModuleVeldSoort::ComboTekst},
        {"chi_lt", IDC_KS_CHI_LT, ModuleVeldSoort::Tekst},
        {"systeemlengte", IDC_KS_LENGTE, ModuleVeldSoort::Tekst},
        {"kniklengte_ongeschoord", IDC_KS_KNIK_ONGESCHOORD, ModuleVeldSoort::Tekst},
        {"kniklengte_geschoord", IDC_KS_KNIK_GESCHOORD, ModuleVeldSoort::Tekst},
        {"moment_begin", IDC_KS_MOMENT_BEGIN, ModuleVeldSoort::Tekst},
        {"moment_midden", IDC_KS_MOMENT_MIDDEN, ModuleVeldSoort::Tekst},
        {"moment_eind", IDC_KS_MOMENT_EIND, ModuleVeldSoort::Tekst},
        {"normaalkracht", IDC_KS_NORMAALKRACHT, ModuleVeldSoort::Tekst},
        {"aanpendelende_belasting", IDC_KS_AANPENDELEND, ModuleVeldSoort::Tekst},
        {"belastingfactor", IDC_KS_FACTOR, ModuleVeldSoort::Tekst},
    },
}));

}  // namespace
