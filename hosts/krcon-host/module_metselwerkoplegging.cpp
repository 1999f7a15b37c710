// The masonry concentrated-load module in the host's module job: the fields of its material,
// geometry and load pages.
#include <cstring>

#include "Metselwerk.h"
#include "module_metselwerk.h"
#include "module_job.h"
#include "plat_krlib.h"

namespace {

void BeginRecord(void* p) {
    auto* r = static_cast<STR_METSELWERK_OPLEGGING*>(p);
    std::memset(r, 0, sizeof *r);
    MetselwerkOplegging_Initdata_EN(r, KRLIB_GetTxtLib());
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d = ModuleGetypt<
    decltype(&MetselwerkOplegging_HostDialog), decltype(&MetselwerkOplegging_Getdata_EN),
    decltype(&MetselwerkOplegging_Uitvoer_EN)>({
    "metselwerkoplegging",
    "MetselwerkOplegging_HostDialog",
    "MetselwerkOplegging_Getdata_EN",
    "MetselwerkOplegging_Uitvoer_EN",
    sizeof(STR_METSELWERK_OPLEGGING),
    BeginRecord,
    // Controls 1079 and 1080 are on the material page (class, holes) and on the geometry page
    // (the bearing's size): each field names its page by a control only that page has (1089, 1082).
    {
        {"soort_steen", 1089, ModuleVeldSoort::ComboTekst},
        {"categorie", 1078, ModuleVeldSoort::ComboTekst},
        {"klasse_gammaM", 1079, ModuleVeldSoort::ComboTekst, 1089},
        {"soort_mortel", 1091, ModuleVeldSoort::ComboTekst},
        {"fb", 1090, ModuleVeldSoort::Tekst},
        {"perc_gaten", 1080, ModuleVeldSoort::Tekst, 1089},
        {"fm", 1092, ModuleVeldSoort::Tekst},
        {"K", 1093, ModuleVeldSoort::Tekst},
        {"alfa", 1094, ModuleVeldSoort::Tekst},
        {"beta", 1095, ModuleVeldSoort::Tekst},
        {"t", 1087, ModuleVeldSoort::Tekst},
        {"h", 1084, ModuleVeldSoort::Tekst},
        {"l", 1085, ModuleVeldSoort::Tekst},
        {"b_oplegging", 1079, ModuleVeldSoort::Tekst, 1082},
        {"l_oplegging", 1080, ModuleVeldSoort::Tekst, 1082},
        {"a1", 1081, ModuleVeldSoort::Tekst},
        {"a2", 1082, ModuleVeldSoort::Tekst},
        {"e_oplegging", 1088, ModuleVeldSoort::Tekst},
        {"zijden", 1086, ModuleVeldSoort::ComboTekst},
        {"rho2_075", 1007, ModuleVeldSoort::Vinkje},
        {"N_1", 5509, ModuleVeldSoort::Tekst},
        {"N_2", 5510, ModuleVeldSoort::Tekst},
        {"N_3", 5511, ModuleVeldSoort::Tekst},
        {"N_4", 5512, ModuleVeldSoort::Tekst},
        {"gevolgklasse", 31791, ModuleVeldSoort::ComboTekst},
        {"gamma_G_a", 2011, ModuleVeldSoort::Tekst},
        {"gamma_Q_a", 2012, ModuleVeldSoort::Tekst},
        {"gamma_G_b", 2013, ModuleVeldSoort::Tekst},
        {"gamma_Q_b", 2014, ModuleVeldSoort::Tekst},
        {"psi0_3", 21115, ModuleVeldSoort::Tekst},
        {"psi0_4", 21116, ModuleVeldSoort::Tekst},
    },
    true,  // the container deletes itself with its window
    });
    // Under the Dutch annex K, alpha and beta follow from the unit and the mortar (their fields are
    // switched off): a typed one is refused by its line, not replaced without a word.
    d.uitgeschakeldWeigeren = true;
    d.waardeVervangen = Metselwerk_WaardeVervangen<STR_METSELWERK_OPLEGGING>;
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
