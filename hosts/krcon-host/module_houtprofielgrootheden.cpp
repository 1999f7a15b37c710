// The timber section properties module in the host's module job.
#include <cstring>
#include <string>

#include "HoutProfielgrootheden.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "module_job.h"
#include "plat_krlib.h"

namespace {

// A new record as the host makes one: 71 x 171 mm on one span of 3 m, E 11000 N/mm2, an
// allowable stress of 10 N/mm2, final and additional deflections of 0.004 and 0.003 of the span,
// consequence class 2, psi0 0.4 and psi2 0.3 of a floor, creep factor 0.6.
void BeginRecord(void* p) {
    // The pointer comes in untyped: it must point at a block of at least the sizeof given in the
    // registration below.
    auto* r = static_cast<STR_HOUT_PROFIELGROOTHEDEN*>(p);
    // Clears the whole record first, so every field not set below starts at 0: the loads, the
    // angle and the design switches among them. It has to stay ahead of the assignments, which it
    // would otherwise wipe.
    std::memset(r, 0, sizeof *r);
    r->Soort = 2;
    r->ToelSpanning = 10.0f;
    // Both directions start with the same limit; as a fraction of the 3 m span below, 0.004 comes
    // to 12 mm and the 0.003 of the additional deflection to 9 mm.
    r->ToelDoorbuigingZ = r->ToelDoorbuigingY = 0.004f;
    r->ToelBijkDoorbuigingZ = r->ToelBijkDoorbuigingY = 0.003f;
    r->EModulus = 11000.0f;
    // Only the first length is filled; the other spans keep the 0 of the memset, which leaves a
    // single span.
    r->Lengte[0] = 3.0f;
    r->Gevolgklasse = 2;
    r->Psi0 = 0.4f;
    r->Psi2 = 0.3f;
    r->Kruipfactor = 0.6f;
    r->Breedte = 71.0f;
    r->Hoogte = 171.0f;
}

// The export takes the design permission and the result record as well.
int32_t Reken(ModuleReken reken, CKrgPagina* rapport, void* hostData, const char* titel, void* record) {
    using Volledig = decltype(&HoutBepalingProfielgrootheden_CalculateAndOutput);
    // Starts zeroed and lives only for this call: its contents are dropped on return, and the
    // caller gets just the export's return value.
    STR_HOUT_PROFIELGROOTHEDEN_UITVOER resultaat{};
    // The pointer arrives under the job's general type and must be cast back to the export's real
    // signature before the call. That type is taken from the declaration, so a changed parameter
    // list fails to compile here instead of passing wrong arguments. The 1 is the design
    // permission.
    return reinterpret_cast<Volledig>(reinterpret_cast<void (*)()>(reken))(
        rapport, hostData, titel, static_cast<STR_HOUT_PROFIELGROOTHEDEN*>(record), 1, &resultaat);
}

// The initialiser runs during static initialisation, and registering is its whole purpose; the
// bool itself is not read. The third type is void because Reken makes the calculation call with
// its own signature. Entries are positional: false and nullptr must stay to keep Reken in its
// slot. The span controls step by four, so span k starts at 207 + 4(k - 1), 215 for span 3, and
// the load factors take four consecutive numbers from IDC_HOUT_PG_GAMMA_G_A.
[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<decltype(&HoutBepalingProfielgrootheden_CreateDialog), decltype(&HoutBepalingProfielgrootheden_CheckInputAndGetData),
    void>({
    "houtprofielgrootheden",
    "HoutBepalingProfielgrootheden_CreateDialog",
    "HoutBepalingProfielgrootheden_CheckInputAndGetData",
    "HoutBepalingProfielgrootheden_CalculateAndOutput",
    sizeof(STR_HOUT_PROFIELGROOTHEDEN),
    BeginRecord,
    {
        {"toel_spanning", IDC_HOUT_PG_TOELSPANNING, ModuleVeldSoort::Tekst},
        {"toel_doorbuiging_z", IDC_HOUT_PG_TOELDOORB_Z, ModuleVeldSoort::Tekst},
        {"toel_doorbuiging_y", IDC_HOUT_PG_TOELDOORB_Y, ModuleVeldSoort::Tekst},
        {"toel_bijk_doorbuiging_z", IDC_HOUT_PG_BIJK_Z, ModuleVeldSoort::Tekst},
        {"toel_bijk_doorbuiging_y", IDC_HOUT_PG_BIJK_Y, ModuleVeldSoort::Tekst},
        {"hoek", IDC_HOUT_PG_HOEK, ModuleVeldSoort::Tekst},
        {"emodulus", IDC_HOUT_PG_EMODULUS, ModuleVeldSoort::Tekst},
        {"lengte_1", 207, ModuleVeldSoort::Tekst},
        {"q_perm_1", 208, ModuleVeldSoort::Tekst},
        {"q_ver_1", 209, ModuleVeldSoort::Tekst},
        {"q_wind_1", 210, ModuleVeldSoort::Tekst},
        {"lengte_2", 211, ModuleVeldSoort::Tekst},
        {"q_perm_2", 212, ModuleVeldSoort::Tekst},
        {"q_ver_2", 213, ModuleVeldSoort::Tekst},
        {"q_wind_2", 214, ModuleVeldSoort::Tekst},
        {"lengte_3", 215, ModuleVeldSoort::Tekst},
        {"q_perm_3", 216, ModuleVeldSoort::Tekst},
        {"q_ver_3", 217, ModuleVeldSoort::Tekst},
        {"q_wind_3", 218, ModuleVeldSoort::Tekst},
        {"gevolgklasse", IDC_HOUT_PG_GEVOLGKLASSE, ModuleVeldSoort::ComboTekst},
        {"gamma_g_a", IDC_HOUT_PG_GAMMA_G_A, ModuleVeldSoort::Tekst},
        {"gamma_q_a", IDC_HOUT_PG_GAMMA_G_A + 1, ModuleVeldSoort::Tekst},
        {"gamma_g_b", IDC_HOUT_PG_GAMMA_G_A + 2, ModuleVeldSoort::Tekst},
        {"gamma_q_b", IDC_HOUT_PG_GAMMA_G_A + 3, ModuleVeldSoort::Tekst},
        {"psi0", IDC_HOUT_PG_PSI0, ModuleVeldSoort::Tekst},
        {"psi2", IDC_HOUT_PG_PSI2, ModuleVeldSoort::Tekst},
        {"kruipfactor", IDC_HOUT_PG_KRUIPFACTOR, ModuleVeldSoort::Tekst},
        {"breedte", IDC_HOUT_PG_BREEDTE, ModuleVeldSoort::Tekst},
        {"hoogte", IDC_HOUT_PG_HOOGTE, ModuleVeldSoort::Tekst},
        {"ontwerp_breedte", IDC_HOUT_PG_ONTWERP_B, ModuleVeldSoort::Vinkje},
        {"ontwerp_hoogte", IDC_HOUT_PG_ONTWERP_H, ModuleVeldSoort::Vinkje},
    },
    false,
    nullptr,
    Reken,
}));

}  // namespace
