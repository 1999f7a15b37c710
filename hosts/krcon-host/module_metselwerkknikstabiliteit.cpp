// The masonry wall-stability module in the host's module job: the fields of its material,
// geometry and load pages.
#include <cstring>
#include <string>

#include "Metselwerk.h"
#include "module_metselwerk.h"
#include "module_job.h"
#include "plat_krlib.h"

namespace {

void BeginRecord(void* p) {
    auto* r = static_cast<STR_METSELWERK_KNIKSTABILITEIT*>(p);
    std::memset(r, 0, sizeof *r);
    MetselwerkKnikstabiliteit_Initdata_EN(r, KRLIB_GetTxtLib());
}

// fxk1 and fxk2 are switched on by fxk_handmatig (else they come from the tables).
std::string Schakelaar(const std::string& veld) { return veld == "fxk1" || veld == "fxk2" ? "fxk_handmatig" : ""; }

ModuleDefinitie Definitie() {
    ModuleDefinitie d = ModuleGetypt<
    decltype(&MetselwerkKnikstabiliteit_HostDialog), decltype(&MetselwerkKnikstabiliteit_Getdata_EN),
    decltype(&MetselwerkKnikstabiliteit_Uitvoer_EN)>({
    "metselwerkknikstabiliteit",
    "MetselwerkKnikstabiliteit_HostDialog",
    "MetselwerkKnikstabiliteit_Getdata_EN",
    "MetselwerkKnikstabiliteit_Uitvoer_EN",
    sizeof(STR_METSELWERK_KNIKSTABILITEIT),
    BeginRecord,
    {
        {"soort_steen", 1089, ModuleVeldSoort::ComboTekst},
        {"categorie", 1078, ModuleVeldSoort::ComboTekst},
        {"klasse_gammaM", 1079, ModuleVeldSoort::ComboTekst},
        {"soort_mortel", 1091, ModuleVeldSoort::ComboTekst},
        {"groep_mortel", 1097, ModuleVeldSoort::ComboTekst},
        {"fb", 1090, ModuleVeldSoort::Tekst},
        {"perc_gaten", 1080, ModuleVeldSoort::Tekst},
        {"rho", 1081, ModuleVeldSoort::Tekst},
        {"fm", 1092, ModuleVeldSoort::Tekst},
        {"K", 1093, ModuleVeldSoort::Tekst},
        {"alfa", 1094, ModuleVeldSoort::Tekst},
        {"beta", 1095, ModuleVeldSoort::Tekst},
        {"fxk_handmatig", 1156, ModuleVeldSoort::Vinkje},
        {"fxk1", 1104, ModuleVeldSoort::Tekst},
        {"fxk2", 1105, ModuleVeldSoort::Tekst},
        // 1148, 1149, 1110 and 1111 are labels of the load page too: these fields name their page
        // by a control only it has (1089 material, 1087 geometry).
        {"stootvoegen_ongevuld", 1148, ModuleVeldSoort::Vinkje, 1089},
        {"t", 1087, ModuleVeldSoort::Tekst},
        {"h", 1084, ModuleVeldSoort::Tekst},
        {"l", 1085, ModuleVeldSoort::Tekst},
        {"zijden", 1086, ModuleVeldSoort::ComboTekst},
        {"rho2_075", 1007, ModuleVeldSoort::Vinkje},
        {"vrijstaand", 1149, ModuleVeldSoort::Vinkje, 1087},
        {"k_r", 1111, ModuleVeldSoort::Tekst, 1087},
        {"d_c", 1088, ModuleVeldSoort::Tekst},
        {"buiging_fxk2", 1110, ModuleVeldSoort::Vinkje, 1087},
        {"eigengewicht_auto", 1118, ModuleVeldSoort::Vinkje},
        {"gunstig_permanent", 1119, ModuleVeldSoort::Vinkje},
        {"N_1", 1123, ModuleVeldSoort::Tekst},
        {"N_2", 1124, ModuleVeldSoort::Tekst},
        {"N_3", 1125, ModuleVeldSoort::Tekst},
        {"N_4", 1126, ModuleVeldSoort::Tekst},
        {"e0_1", 1127, ModuleVeldSoort::Tekst},
        {"e0_2", 1128, ModuleVeldSoort::Tekst},
        {"e0_3", 1129, ModuleVeldSoort::Tekst},
        {"e0_4", 1130, ModuleVeldSoort::Tekst},
        {"M_boven_1", 1131, ModuleVeldSoort::Tekst},
        {"M_boven_2", 1132, ModuleVeldSoort::Tekst},
        {"M_boven_3", 1133, ModuleVeldSoort::Tekst},
        {"M_boven_4", 1134, ModuleVeldSoort::Tekst},
        {"M_onder_1", 1144, ModuleVeldSoort::Tekst},
        {"M_onder_2", 1145, ModuleVeldSoort::Tekst},
        {"M_onder_3", 1146, ModuleVeldSoort::Tekst},
        {"M_onder_4", 1147, ModuleVeldSoort::Tekst},
        {"H_1", 1135, ModuleVeldSoort::Tekst},
        {"H_2", 1136, ModuleVeldSoort::Tekst},
        {"H_3", 1137, ModuleVeldSoort::Tekst},
        {"H_4", 1138, ModuleVeldSoort::Tekst},
        {"q_4", 1139, ModuleVeldSoort::Tekst},
        {"psi0_3", 1074, ModuleVeldSoort::Tekst},
        {"psi0_4", 1075, ModuleVeldSoort::Tekst},
        {"Q_1", 1140, ModuleVeldSoort::Tekst},
        {"Q_2", 1141, ModuleVeldSoort::Tekst},
        {"Q_3", 1142, ModuleVeldSoort::Tekst},
        {"Q_4", 1143, ModuleVeldSoort::Tekst},
        {"gevolgklasse", 31791, ModuleVeldSoort::ComboTekst},
        {"gamma_G_a", 2011, ModuleVeldSoort::Tekst},
        {"gamma_Q_a", 2012, ModuleVeldSoort::Tekst},
        {"gamma_G_b", 2013, ModuleVeldSoort::Tekst},
        {"gamma_Q_b", 2014, ModuleVeldSoort::Tekst},
    },
    true,  // the container deletes itself with its window
    });
    // Under the Dutch annex K, alpha and beta follow from the unit and the mortar (their fields are
    // switched off): a typed one is refused by its line, not replaced without a word.
    d.uitgeschakeldWeigeren = true;
    d.waardeVervangen = Metselwerk_WaardeVervangen<STR_METSELWERK_KNIKSTABILITEIT>;
    d.schakelaar = Schakelaar;
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
