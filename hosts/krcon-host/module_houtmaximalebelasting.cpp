// The timber maximum-load module in the host's module job.
#include <cstring>
#include <string>

#include "HoutAfmetingen.h"
#include "HoutMaximaleBelastingModule.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "invoer.h"
#include "module_job.h"
#include "plat_krlib.h"

namespace {

// A new record as the host makes one: C24 (E0,mean 11000 N/mm2), an allowable bending stress of
// 10 N/mm2, a deflection of 0.004 of the span, spans 2 to 6 m by 0.5 m, width 71 mm.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_HOUT_MAXIMALEBELASTING*>(p);
    std::memset(r, 0, sizeof *r);
    r->E = 11000.0f;
    r->f = 10.0f;
    r->doorbuigingsgrens = 0.004f;
    r->overspanningVan = 2.0f;
    r->overspanningTot = 6.0f;
    r->overspanningStap = 0.5f;
    r->breedte = 71;
}

// Why the table is empty: a width the size table does not hold, or a range of spans without a span.
constexpr unsigned TXT_MAAT = 62253, TXT_NIET_BEREKEND = 62254;

// The table checks nothing; a table the module could not fill is no result ("niet getoetst"), not a
// report without checks that ends 0.
ModuleDefinitie Definitie(ModuleDefinitie d) {
    d.oordeel = [](const void* p, float*) {
        return static_cast<const STR_HOUT_MAXIMALEBELASTING*>(p)->code != 0 ? 0 : -1;
    };
    d.nietGetoetst = [](const void* p) -> std::string {
        const auto* r = static_cast<const STR_HOUT_MAXIMALEBELASTING*>(p);
        return r->code == HOUT_MAX_CODE_MAAT ? Invoer_Tekst(TXT_MAAT, static_cast<int>(r->breedte))
                                             : Invoer_Tekst(TXT_NIET_BEREKEND, static_cast<int>(r->code));
    };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie(ModuleGetypt<decltype(&HoutMaximaleBelasting_CreateDialog), decltype(&HoutMaximaleBelasting_Getdata),
    decltype(&HoutMaximaleBelasting_Uitvoer)>({
    "houtmaximalebelasting",
    "HoutMaximaleBelasting_CreateDialog",
    "HoutMaximaleBelasting_Getdata",
    "HoutMaximaleBelasting_Uitvoer",
    sizeof(STR_HOUT_MAXIMALEBELASTING),
    BeginRecord,
    {
        {"balkbreedte", IDC_HOUT_MB_BREEDTE, ModuleVeldSoort::Tekst},
        {"emodulus", IDC_HOUT_MB_EMODULUS, ModuleVeldSoort::Tekst},
        {"toel_spanning", IDC_HOUT_MB_TOELSPANNING, ModuleVeldSoort::Tekst},
        {"toel_doorbuiging", IDC_HOUT_MB_TOELDOORBUIGING, ModuleVeldSoort::Tekst},
        {"min_overspanning", IDC_HOUT_MB_MIN, ModuleVeldSoort::Tekst},
        {"max_overspanning", IDC_HOUT_MB_MAX, ModuleVeldSoort::Tekst},
        {"stapgrootte", IDC_HOUT_MB_STAP, ModuleVeldSoort::Tekst},
    },
})));

}  // namespace
