// The timber joist floor in the host's module job: the fields of its general and load pages.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "HoutAfmetingen.h"
#include "HoutBalklaag.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "module_job.h"
#include "plat_krlib.h"

void HoutHost_KiesEersteAfmeting();
bool HoutHost_AfmetingGekozen();

namespace {

// The host's new record: the module's defaults for a reference period of 50 years.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_HOUT_BALKLAAG*>(p);
    std::memset(r, 0, sizeof *r);
    HoutBalklaag_Initdata(r, 50);
}

HWND Maak(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina) {
    using Export = HWND (*)(KrConHostPart*, void*, STR_HOUT_BALKLAAG*);
    HWND c = reinterpret_cast<Export>(maak)(deel, tekst, static_cast<STR_HOUT_BALKLAAG*>(record));
    if (pagina) *pagina = c;
    return c;
}

// The export takes the design permission and the reference period as well. With a size to choose
// the host's user takes the first size the size-choice list offers; when it offers none, nothing
// is calculated.
int32_t Reken(ModuleReken reken, CKrgPagina* rapport, void* hostData, const char* titel, void* record) {
    using Volledig = int32_t (*)(CKrgPagina*, void*, const char*, STR_HOUT_BALKLAAG*, int32_t, int32_t);
    auto* r = static_cast<STR_HOUT_BALKLAAG*>(record);
    const bool ontwerp = r->Ontwerpen != 0;
    if (ontwerp) HoutHost_KiesEersteAfmeting();
    const int32_t uit = reinterpret_cast<Volledig>(reinterpret_cast<void (*)()>(reken))(rapport, hostData, titel, r, 1,
                                                                                      r->Referentieperiode);
    return ontwerp && !HoutHost_AfmetingGekozen() ? 0 : uit;
}

// The governing unity check: strength, deflections and, when checked, the vibration criteria and
// the lower bound of the fundamental frequency.
int Oordeel(const void* p, float* uc) {
    const auto* r = static_cast<const STR_HOUT_BALKLAAG*>(p);
    double m = 0.0;
    if (r->MaatgevendBuiging >= 0 && r->MaatgevendBuiging <= 4) m = std::max(m, static_cast<double>(r->UCBuiging[r->MaatgevendBuiging]));
    if (r->MaatgevendAfschuiving >= 0 && r->MaatgevendAfschuiving <= 4)
        m = std::max(m, static_cast<double>(r->UCAfschuiving[r->MaatgevendAfschuiving]));
    if (r->MaatgevendDruk90 >= 0 && r->MaatgevendDruk90 <= 4) m = std::max(m, static_cast<double>(r->UCDruk90[r->MaatgevendDruk90]));
    const double l = r->Overspanning;
    if (l * r->GrensBijkomend > 0.0) m = std::max(m, r->DoorbuigingBijkomend / (l * r->GrensBijkomend));
    if (l * r->GrensEind > 0.0) m = std::max(m, r->DoorbuigingEind / (l * r->GrensEind));
    // (7.3) and (7.4) only above 8 Hz: at or below it the floor fails by 7.3.3(1) alone.
    if (r->TrillingControle && r->F1 > 0.0 && !HoutBalklaag_FrequentieTeLaag(*r)) {
        m = std::max(m, static_cast<double>(r->UCDoorbuigingEenheidslast));
        m = std::max(m, static_cast<double>(r->UCSnelheid));
    }
    // f1 at or below 8 Hz (7.3.3(1)) fails with the lower bound over f1, above 1 even at 8 Hz itself.
    if (HoutBalklaag_FrequentieTeLaag(*r))
        m = std::max({m, HoutBalklaag_FrequentieVerhouding(*r), static_cast<double>(std::nextafter(1.0f, 2.0f))});
    *uc = static_cast<float>(m);
    return 1;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleMetReferentieperiode(ModuleGetypt<void, decltype(&HoutBalklaag_CheckInputAndGetData),
    void>({
    "houtbalklaag",
    "HoutBalklaag_CreateDialog",
    "HoutBalklaag_CheckInputAndGetData",
    "HoutBalklaag_CalculateAndOutput",
    sizeof(STR_HOUT_BALKLAAG),
    BeginRecord,
    {
        // The report's choice of the part, a field of the record (the package's menu, no page field).
        {"uitgebreid_rapport", static_cast<int>(offsetof(STR_HOUT_BALKLAAG, Uitvoerkeuze)), ModuleVeldSoort::RecordGeheel},
        {"sterkteklasse_balk", IDC_HOUT_BL_KLASSE_BALK, ModuleVeldSoort::ComboTekst},
        {"sterkteklasse_beschot", IDC_HOUT_BL_KLASSE_BESCHOT, ModuleVeldSoort::ComboTekst},
        {"klimaatklasse", IDC_HOUT_BL_KLIMAATKLASSE, ModuleVeldSoort::ComboTekst},
        {"overspanning", IDC_HOUT_BL_OVERSPANNING, ModuleVeldSoort::Tekst},
        {"vloerbreedte", IDC_HOUT_BL_VLOERBREEDTE, ModuleVeldSoort::Tekst},
        {"opleglengte", IDC_HOUT_BL_OPLEGLENGTE, ModuleVeldSoort::Tekst},
        {"hoh", IDC_HOUT_BL_HOH, ModuleVeldSoort::Tekst},
        {"balkbreedte", IDC_HOUT_BL_BREEDTE, ModuleVeldSoort::Tekst},
        {"balkhoogte", IDC_HOUT_BL_HOOGTE, ModuleVeldSoort::Tekst},
        {"grens_bijkomend", IDC_HOUT_BL_GRENS_BIJKOMEND, ModuleVeldSoort::Tekst},
        {"grens_eind", IDC_HOUT_BL_GRENS_EIND, ModuleVeldSoort::Tekst},
        {"beschotdikte", IDC_HOUT_BL_BESCHOTDIKTE, ModuleVeldSoort::Tekst},
        {"ontwerp_breedte", IDC_HOUT_BL_ONTWERP_B, ModuleVeldSoort::Vinkje},
        {"ontwerp_hoogte", IDC_HOUT_BL_ONTWERP_H, ModuleVeldSoort::Vinkje},
        {"vochtig_gemonteerd", IDC_HOUT_BL_KRUIP, ModuleVeldSoort::Vinkje},
        {"trillingen", IDC_HOUT_BL_TRILLING, ModuleVeldSoort::Vinkje},
        {"eigengewicht_auto", IDC_HOUT_BL_EG_AUTO, ModuleVeldSoort::Vinkje},
        {"eigengewicht", IDC_HOUT_BL_EIGENGEWICHT, ModuleVeldSoort::Tekst},
        {"extra_belasting", IDC_HOUT_BL_EXTRA, ModuleVeldSoort::Tekst},
        {"verdeelde_belasting", IDC_HOUT_BL_VERDEELD_AAN, ModuleVeldSoort::Vinkje},
        {"prep", IDC_HOUT_BL_PREP, ModuleVeldSoort::Tekst},
        {"scheidingswanden", IDC_HOUT_BL_SCHEIDINGSWANDEN, ModuleVeldSoort::Tekst},
        {"duur_verdeeld", IDC_HOUT_BL_DUUR_VERDEELD, ModuleVeldSoort::ComboTekst},
        {"puntlast", IDC_HOUT_BL_PUNTLAST_AAN, ModuleVeldSoort::Vinkje},
        {"qk", IDC_HOUT_BL_PUNTLAST, ModuleVeldSoort::Tekst},
        {"contactvlak", IDC_HOUT_BL_PUNTLASTVLAK, ModuleVeldSoort::ComboTekst},
        {"duur_puntlast", IDC_HOUT_BL_DUUR_PUNTLAST, ModuleVeldSoort::ComboTekst},
        // 1027 and 1028 are labels of the general page too: these name the load page by 1077.
        {"psi0", IDC_HOUT_BL_PSI0, ModuleVeldSoort::Tekst, IDC_HOUT_BL_EIGENGEWICHT},
        {"psi2", IDC_HOUT_BL_PSI2, ModuleVeldSoort::Tekst, IDC_HOUT_BL_EIGENGEWICHT},
        {"gevolgklasse", IDC_HOUT_BL_BETROUWBAARHEID, ModuleVeldSoort::ComboTekst},
        {"gamma_g_a", IDC_HOUT_BL_GAMMA_G_A, ModuleVeldSoort::Tekst},
        {"gamma_q_a", IDC_HOUT_BL_GAMMA_G_A + 1, ModuleVeldSoort::Tekst},
        {"gamma_g_b", IDC_HOUT_BL_GAMMA_G_A + 2, ModuleVeldSoort::Tekst},
        {"gamma_q_b", IDC_HOUT_BL_GAMMA_G_A + 3, ModuleVeldSoort::Tekst},
    },
    true,  // the container deletes itself with its window
    Maak,
    Reken,
    Oordeel,
}), offsetof(STR_HOUT_BALKLAAG, Referentieperiode)));

}  // namespace
