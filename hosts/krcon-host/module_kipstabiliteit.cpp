// The lateral-torsional buckling module in the host's module job.
#include <cstring>

#include "StaalKipstabiliteit.h"
#include "module_job.h"

namespace {

// A new record as the host makes one: IPE 300 in S235, rolled, class 1, 6 m unrestrained, the
// load on the top flange, load factor 1.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_STAAL_KIPSTABILITEIT*>(p);
    // Zeroing comes first because it wipes the whole record; every field not set below starts at
    // 0.
    std::memset(r, 0, sizeof *r);
    std::strcpy(r->profielNaam, "IPE300");
    r->profielVlag = 1;
    r->klasse = 1;
    r->gewalstGelast = 1;
    r->warmKoud = 1;
    r->fyd = 235.0f;
    // Both lengths start equal, so the beam is unrestrained over its full length. The definition
    // below has no volgt entry tying them: with only lengte given as 8, the host does not derive
    // ongesteund from it.
    r->lengte = 6.0f;
    r->ongesteund = 6.0f;
    r->aangrijpplaats = 1.0f;
    r->belastingFactor = 1.0f;
    r->statusSoort = 1;
    r->kromme_kip = -1;
}

// Registration runs as this constant is initialised, from the inside out: ModuleGetypt sets the
// three typed calls, ModuleMetAndereNamen adds the lookup for productiemethode, and
// Module_Registreer gets the finished definition. The braces fill ModuleDefinitie by position, so
// their order must follow its members. Nothing is given after the fields, so oordeel stays null
// and the host reads the verdict from the report's texts.
[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleMetAndereNamen(ModuleGetypt<
    decltype(&StaalKipstabiliteit_CreateDialog), decltype(&StaalKipstabiliteit_CheckInputAndGetData),
    decltype(&StaalKipstabiliteit_CalculateAndOutput)>({
    "kipstabiliteit",
    "StaalKipstabiliteit_CreateDialog",
    "StaalKipstabiliteit_CheckInputAndGetData",
    "StaalKipstabiliteit_CalculateAndOutput",
    sizeof(STR_STAAL_KIPSTABILITEIT),
    BeginRecord,
    {
        {"profiel", KIP_PROFIELNAAM, ModuleVeldSoort::Tekst},
        {"productiemethode", KIP_PRODUCTIE, ModuleVeldSoort::ComboTekst},
        {"klasse", KIP_KLASSE, ModuleVeldSoort::ComboTekst},
        {"staalsoort", KIP_STAALSOORT, ModuleVeldSoort::ComboTekst},
        {"moment_links", KIP_MOMENT_LINKS, ModuleVeldSoort::Tekst},
        {"moment_rechts", KIP_MOMENT_RECHTS, ModuleVeldSoort::Tekst},
        {"q_last", KIP_Q, ModuleVeldSoort::Tekst},
        {"p_last", KIP_P, ModuleVeldSoort::Tekst},
        {"lengte", KIP_LENGTE, ModuleVeldSoort::Tekst},
        {"ongesteunde_lengte", KIP_ONGESTEUND, ModuleVeldSoort::Tekst},
        {"aangrijpplaats", KIP_AANGRIJP, ModuleVeldSoort::Tekst},
        {"belastingfactor", KIP_FACTOR, ModuleVeldSoort::Tekst},
    },
}), Module_ProductiemethodeHolprofiel));

}  // namespace
