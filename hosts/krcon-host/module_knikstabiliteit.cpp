// The buckling stability module in the host's module job.
#include <algorithm>
#include <cstring>
#include <string>

#include "KrConMeldingen.h"
#include "StaalKnikstabiliteit.h"
#include "StaalModuleInvoer.h"
#include "StaalStaaf.h"
#include "invoer.h"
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

constexpr unsigned TXT_TORSIE_NIET = 62258;

// The module keeps its results in a record of its own: the verdict takes them from the same
// calculation of a copy of the host's record.
struct Uitkomst {
    float uc = 0.0f;
    bool torsieNiet = false;
};

Uitkomst Bereken(const void* p) {
    STR_STAAL_KNIKSTABILITEIT r = *static_cast<const STR_STAAL_KNIKSTABILITEIT*>(p);
    r.meldingen = StaalMeldingLijst{};
    StaalKnikstabiliteit_Bereken(&r);
    Uitkomst u;
    u.uc = std::max({r.ucStabiliteit, r.ucStabiliteitZ, r.ucTorsieknik, r.ucMaatgevend});
    KrGlobalArray lijst = StaalMeldingLijst_Lees(r.meldingen);
    for (int i = 0; i < lijst.count && lijst.data; ++i) {
        const KRKON_MELDING& m = static_cast<const KRKON_MELDING*>(lijst.data)[i];
        u.torsieNiet = u.torsieNiet || (m.soort == 3 && StaalStaaf_TorsieNietGetoetst(m.parameter));
    }
    KrGlobalArray_Free(&lijst);
    return u;
}

// A column whose torsional mode the library could not check is not shown to satisfy: not checked,
// unless another check fails (the report's texts then say it).
int Oordeel(const void* p, float* uc) {
    const Uitkomst u = Bereken(p);
    *uc = u.uc;
    return u.torsieNiet && u.uc <= 1.0f ? 0 : -2;
}

std::string NietGetoetst(const void* p) { return Invoer_Tekst(TXT_TORSIE_NIET, static_cast<double>(Bereken(p).uc)); }

ModuleDefinitie Definitie() {
    ModuleDefinitie d = ModuleGetypt<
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
    });
    d.oordeel = Oordeel;
    d.nietGetoetst = NietGetoetst;
    d.andereNaam = Module_ProductiemethodeHolprofiel;
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
