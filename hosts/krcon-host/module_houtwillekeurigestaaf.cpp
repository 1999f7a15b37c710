// The arbitrary timber member in the host's module job: the fields of its general page and its
// load page.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "HoutAfmetingen.h"
#include "HoutWillekeurigeStaaf.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "module_job.h"
#include "plat_krlib.h"

void HoutHost_KiesEersteAfmeting();
bool HoutHost_AfmetingGekozen();

namespace {

// A new record as the host makes one under the Eurocode with the Dutch annex: C16 in service
// class 1, 71 x 171 mm over 4 m on two rollers, unbraced over 2 m, the deflection limits of a
// floor (0.003 and 0.004 of the span), reliability class 2, psi0 0.4 and psi2 0.3, a medium-term
// variable load and a reference period of 50 years; no loads.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_HOUT_WILLEKEURIGESTAAF*>(p);
    std::memset(r, 0, sizeof *r);
    r->SterkteKlasse = 2;
    r->Breedte = 71;
    r->Hoogte = 171;
    r->SysteemLengte = 4000;
    r->OngesteundeLengte = 2000;
    r->Referentieperiode = 50;
    r->GrensBijkomend = 0.003;
    r->GrensEind = 0.004;
    r->FactorSet = 2;
    r->GammaG_a = 1.35;
    r->GammaQ_a = 1.5;
    r->GammaG_b = 1.2;
    r->GammaQ_b = 1.5;
    r->Psi0 = 0.4;
    r->Psi2 = 0.3;
    r->Psi0Bgt = 0.4;
    r->AfstandPuntlast = 2000;
    r->BelastingduurKlasse = 2;
    r->Uitvoerkeuze = 1;
}

// The create export has no page argument: the container holds the pages.
HWND Maak(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina) {
    using Export = decltype(&HoutWillekeurigeStaaf_CreateDialog);
    HWND c = reinterpret_cast<Export>(maak)(deel, tekst, static_cast<STR_HOUT_WILLEKEURIGESTAAF*>(record));
    if (pagina) *pagina = c;
    return c;
}

// The export takes the design permission and the reference period as well. With a size to choose
// the host's user takes the first size the size-choice list offers; when it offers none, nothing
// is calculated.
int32_t Reken(ModuleReken reken, CKrgPagina* rapport, void* hostData, const char* titel, void* record) {
    using Volledig = decltype(&HoutWillekeurigeStaaf_CalculateAndOutput);
    auto* r = static_cast<STR_HOUT_WILLEKEURIGESTAAF*>(record);
    const int32_t periode = r->Referentieperiode;
    const bool ontwerp = r->Ontwerpen != 0;
    if (ontwerp) HoutHost_KiesEersteAfmeting();
    const int32_t uit = reinterpret_cast<Volledig>(reinterpret_cast<void (*)()>(reken))(rapport, hostData, titel, r, 1,
                                                                                      periode > 0 ? periode : 50);
    return ontwerp && !HoutHost_AfmetingGekozen() ? 0 : uit;
}

// The verdict: the governing unity check of the combinations that can govern, and the two
// deflections against their limits.
int Oordeel(const void* p, float* uc) {
    const auto* r = static_cast<const STR_HOUT_WILLEKEURIGESTAAF*>(p);
    double u = 0.0;
    for (int k = 0; k < 3; ++k) {
        const int32_t actief = r->CombinatieActief[k];
        const double m = r->UCMaatgevend[k];
        if (actief) u = std::max(u, m);
    }
    const double L = r->SysteemLengte, gb = r->GrensBijkomend, ge = r->GrensEind;
    const double wb = r->DoorbuigingBijkomend, we = r->DoorbuigingEind;
    if (L * gb > 0) u = std::max(u, std::fabs(wb) / (L * gb));
    if (L * ge > 0) u = std::max(u, std::fabs(we) / (L * ge));
    *uc = static_cast<float>(u);
    return 1;
}

// The point loads' place left out takes the middle of the member given: the new record's 2000 mm
// would refuse every member shorter than that (its range is the member's length), point load or not.
ModuleDefinitie MetPuntlastMidden(ModuleDefinitie d) {
    d.volgt = {{"afstand_f", "systeemlengte", 0.5}};
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(MetPuntlastMidden(ModuleMetReferentieperiode(ModuleGetypt<void, decltype(&HoutWillekeurigeStaaf_CheckInputAndGetData),
    void>({
    "houtwillekeurigestaaf",
    "HoutWillekeurigeStaaf_CreateDialog",
    "HoutWillekeurigeStaaf_CheckInputAndGetData",
    "HoutWillekeurigeStaaf_CalculateAndOutput",
    sizeof(STR_HOUT_WILLEKEURIGESTAAF),
    BeginRecord,
    {
        // The report's choice of the part, a field of the record (the package's menu, no page field).
        {"uitgebreid_rapport", static_cast<int>(offsetof(STR_HOUT_WILLEKEURIGESTAAF, Uitvoerkeuze)),
         ModuleVeldSoort::RecordGeheel},
        {"sterkteklasse", IDC_HOUT_WS_STERKTEKLASSE, ModuleVeldSoort::ComboTekst},
        {"klimaatklasse", IDC_HOUT_WS_KLIMAATKLASSE, ModuleVeldSoort::ComboTekst},
        {"breedte", IDC_HOUT_WS_BREEDTE, ModuleVeldSoort::Tekst},
        {"hoogte", IDC_HOUT_WS_HOOGTE, ModuleVeldSoort::Tekst},
        {"systeemlengte", IDC_HOUT_WS_LENGTE, ModuleVeldSoort::Tekst},
        {"ongesteunde_lengte", IDC_HOUT_WS_ONGESTEUND, ModuleVeldSoort::Tekst},
        {"grens_bijkomend", IDC_HOUT_WS_GRENS_BIJKOMEND, ModuleVeldSoort::Tekst},
        {"grens_eind", IDC_HOUT_WS_GRENS_EIND, ModuleVeldSoort::Tekst},
        {"kipsteunen", IDC_HOUT_WS_VERBAND, ModuleVeldSoort::ComboTekst},
        {"oplegging_links", IDC_HOUT_WS_OPLEGGING_LINKS, ModuleVeldSoort::ComboTekst},
        {"oplegging_rechts", IDC_HOUT_WS_OPLEGGING_RECHTS, ModuleVeldSoort::ComboTekst},
        {"vochtig_gemonteerd", IDC_HOUT_WS_KRUIP, ModuleVeldSoort::Vinkje},
        {"ontwerp_breedte", IDC_HOUT_WS_ONTWERP_B, ModuleVeldSoort::Vinkje},
        {"ontwerp_hoogte", IDC_HOUT_WS_ONTWERP_H, ModuleVeldSoort::Vinkje},
        {"gevolgklasse", IDC_HOUT_WS_BETROUWBAARHEID, ModuleVeldSoort::ComboTekst},
        {"gamma_g_a", IDC_HOUT_WS_GAMMA_G_A, ModuleVeldSoort::Tekst},
        {"gamma_q_a", IDC_HOUT_WS_GAMMA_Q_A, ModuleVeldSoort::Tekst},
        {"gamma_g_b", IDC_HOUT_WS_GAMMA_G_B, ModuleVeldSoort::Tekst},
        {"gamma_q_b", IDC_HOUT_WS_GAMMA_Q_B, ModuleVeldSoort::Tekst},
        {"psi0", IDC_HOUT_WS_PSI0, ModuleVeldSoort::Tekst},
        {"psi2", IDC_HOUT_WS_PSI2, ModuleVeldSoort::Tekst},
        {"belastingduur", IDC_HOUT_WS_DUURKLASSE, ModuleVeldSoort::ComboTekst},
        {"q_permanent", IDC_HOUT_WS_Q_PERM, ModuleVeldSoort::Tekst},
        {"q_veranderlijk", IDC_HOUT_WS_Q_VER, ModuleVeldSoort::Tekst},
        {"f_permanent", IDC_HOUT_WS_F_PERM, ModuleVeldSoort::Tekst},
        {"f_veranderlijk", IDC_HOUT_WS_F_VER, ModuleVeldSoort::Tekst},
        {"afstand_f", IDC_HOUT_WS_AFSTAND, ModuleVeldSoort::Tekst},
        {"n_permanent", IDC_HOUT_WS_N_PERM, ModuleVeldSoort::Tekst},
        {"n_veranderlijk", IDC_HOUT_WS_N_VER, ModuleVeldSoort::Tekst},
        {"moment_links_permanent", IDC_HOUT_WS_ML_PERM, ModuleVeldSoort::Tekst},
        {"moment_rechts_permanent", IDC_HOUT_WS_MR_PERM, ModuleVeldSoort::Tekst},
        {"moment_links_veranderlijk", IDC_HOUT_WS_ML_VER, ModuleVeldSoort::Tekst},
        {"moment_rechts_veranderlijk", IDC_HOUT_WS_MR_VER, ModuleVeldSoort::Tekst},
    },
    true,  // the page container deletes itself with its window
    Maak,
    Reken,
    Oordeel,
}), offsetof(STR_HOUT_WILLEKEURIGESTAAF, Referentieperiode))));

}  // namespace
