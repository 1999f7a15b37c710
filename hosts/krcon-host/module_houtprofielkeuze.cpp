// The timber profile choice module in the host's module job.
#include <cstring>
#include <string>

#include "HoutProfielKeuze.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "module_job.h"
#include "plat_krlib.h"

namespace {

// A new record as the host makes one: no requirements, block 1, ten candidates at most.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_HOUT_PROFIELKEUZE*>(p);
    std::memset(r, 0, sizeof *r);
    r->MaxAantal = 10;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<decltype(&HoutProfielKeuze_CreateDialog), decltype(&HoutProfielKeuze_CheckInputAndGetData),
    decltype(&HoutProfielKeuze_CalculateAndOutput)>({
    "houtprofielkeuze",
    "HoutProfielKeuze_CreateDialog",
    "HoutProfielKeuze_CheckInputAndGetData",
    "HoutProfielKeuze_CalculateAndOutput",
    sizeof(STR_HOUT_PROFIELKEUZE),
    BeginRecord,
    {
        {"iy", IDC_HOUT_PK_IY, ModuleVeldSoort::Tekst},
        {"iz", IDC_HOUT_PK_IZ, ModuleVeldSoort::Tekst},
        {"wy", IDC_HOUT_PK_WY, ModuleVeldSoort::Tekst},
        {"wz", IDC_HOUT_PK_WZ, ModuleVeldSoort::Tekst},
        {"blok_1", IDC_HOUT_PK_BLOK1, ModuleVeldSoort::Vinkje},
        {"blok_2", IDC_HOUT_PK_BLOK2, ModuleVeldSoort::Vinkje},
    },
    true,
}));

}  // namespace
