// The timber maximum-load module in the host's module job.
#include <cstring>
#include <string>

#include "HoutAfmetingen.h"
#include "HoutMaximaleBelastingModule.h"
#include "QnFile.h"
#include "QnFolders.h"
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

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<decltype(&HoutMaximaleBelasting_CreateDialog), decltype(&HoutMaximaleBelasting_Getdata),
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
}));

}  // namespace
