// The pile-driving record module in the host's module job.
#include <cstring>
#include <string>

#include "Heikalender.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "module_job.h"
#include "plat_krlib.h"

namespace {

// A new record as the host makes one: a timber pile of 12 m, 0.25 m across, efficiency 0.7,
// safety 2; material values of timber, concrete and steel piles.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_HEIKALENDER*>(p);
    std::memset(r, 0, sizeof *r);
    r->sg_hout = 10.0f, r->emod_hout = 10000.0f, r->m_hout = 0.5f;
    r->sg_beton1 = 25.0f, r->emod_beton1 = 30000.0f, r->m_beton1 = 0.4f;
    r->sg_beton2 = 25.0f, r->emod_beton2 = 35000.0f, r->m_beton2 = 0.4f;
    r->sg_staal = 78.5f, r->emod_staal = 210000.0f, r->m_staal = 0.5f;
    r->factor_g = 1.0f;
    r->paaltype = 1;
    r->lengte_paal = 12.0f;
    r->schacht = 0.25f;
    r->nuttig_effect = 0.7f;
    r->veiligheid = 2.0f;
}

// The record checks nothing; a pile whose data the formula refused (messages 8, 9, 98, 11, all
// resistances 0) is not calculated.
int Oordeel(const void* p, float*) { return static_cast<const STR_HEIKALENDER*>(p)->melding != 0 ? 0 : -1; }

ModuleDefinitie Definitie() {
    ModuleDefinitie d = ModuleGetypt<
    decltype(&AlgemeenHeikalender_CreateDialog), decltype(&AlgemeenHeikalender_CheckInputAndGetData),
    decltype(&AlgemeenHeikalender_CalculateAndOutput)>({
    "heikalender",
    "AlgemeenHeikalender_CreateDialog",
    "AlgemeenHeikalender_CheckInputAndGetData",
    "AlgemeenHeikalender_CalculateAndOutput",
    sizeof(STR_HEIKALENDER),
    BeginRecord,
    {
        {"paal_hout", IDC_HEI_HOUT, ModuleVeldSoort::Vinkje},
        {"paal_beton", IDC_HEI_BETON1, ModuleVeldSoort::Vinkje},
        {"paal_beton_2", IDC_HEI_BETON2, ModuleVeldSoort::Vinkje},
        {"paal_staal", IDC_HEI_STAAL, ModuleVeldSoort::Vinkje},
        {"factor_m", IDC_HEI_M, ModuleVeldSoort::Tekst},
        {"emod", IDC_HEI_EMOD, ModuleVeldSoort::Tekst},
        {"sg", IDC_HEI_SG, ModuleVeldSoort::Tekst},
        {"lengte_paal", IDC_HEI_LENGTE_PAAL, ModuleVeldSoort::Tekst},
        {"schacht", IDC_HEI_SCHACHT, ModuleVeldSoort::Tekst},
        {"wanddikte", IDC_HEI_WANDDIKTE, ModuleVeldSoort::Tekst},
        {"lengte_voet", IDC_HEI_LENGTE_VOET, ModuleVeldSoort::Tekst},
        {"voet", IDC_HEI_VOET, ModuleVeldSoort::Tekst},
        {"nuttig_effect", IDC_HEI_NUTTIG_EFFECT, ModuleVeldSoort::Tekst},
        {"veiligheid", IDC_HEI_VEILIGHEID, ModuleVeldSoort::Tekst},
        {"factor_g", IDC_HEI_FACTOR_G, ModuleVeldSoort::Tekst},
        {"heiblok", IDC_HEI_HEIBLOK, ModuleVeldSoort::ComboTekst},
    },
    });
    d.oordeel = Oordeel;
    // The wall thickness is switched off for every pile but a steel tube: typed before the pile
    // type it is refused by its line, not lost when the pile type is clicked.
    d.uitgeschakeldWeigeren = true;
    // The four pile types are radio buttons, chosen by `ja`: a click chooses the pile whatever the
    // value, so a `nee` that leaves its pile chosen (or a `ja` another line undoes) is refused.
    d.waardeVervangen = [](const void* p, const std::string& veld, const std::string& waarde, std::string& inRecord) {
        static const char* const kPalen[4] = {"paal_hout", "paal_beton", "paal_beton_2", "paal_staal"};
        const auto* r = static_cast<const STR_HEIKALENDER*>(p);
        for (int32_t i = 0; i < 4; ++i) {
            if (veld != kPalen[i]) continue;
            const bool aan = r->paaltype == i + 1;
            const bool ja = waarde == "ja" || waarde == "1";
            if (ja == aan) return false;
            inRecord = aan ? "ja" : "nee";
            return true;
        }
        return false;
    };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
