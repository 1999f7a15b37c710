// The arbitrary steel member in the host's module job: the fields of its structure page, its
// M-phi pages and its load page.
#include <algorithm>
#include <cstring>
#include <string>

#include "StaalWillekeurigeStaaf.h"
#include "StaalWillekeurigeStaafPaginas.h"
#include "invoer.h"
#include "module_job.h"

namespace {

// A new record as the host makes one: IPE 300 in S235, rolled, class 1, 6 m braced in both
// directions with the system length as buckling length, reliability class 2 (factors typed),
// the load on the top flange, the full report.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_STAAL_WILLEKEURIGESTAAF*>(p);
    std::memset(r, 0, sizeof *r);
    std::strcpy(r->profielNaam, "IPE300");
    r->gewalstGelast = 1;
    r->productieMethode = 1;
    r->fy = 235.0f;
    r->klasse = 1;
    r->lengte = 6.0f;
    std::strcpy(r->kipsteunenBoven, "6.000");
    std::strcpy(r->kipsteunenOnder, "6.000");
    r->eindKeuze[0] = r->eindKeuze[1] = 2;
    r->kniklengte[0] = r->kniklengte[1] = 6.0f;
    r->fAfstand[0] = r->fAfstand[1] = 3.0f;
    r->betrouwbaarheidsklasse = 4;
    r->gammaG1 = 1.35f;
    r->gammaQ1 = 1.5f;
    r->gammaG2 = 1.2f;
    r->gammaQ2 = 1.5f;
    r->psi1 = 1.0f;
    r->psiBruikbaarheid = 1.0f;
    r->aangrijpplaats = 1.0f;
    r->toelBijkomend = 0.003f;
    r->toelEind = 0.004f;
    r->profielType = 1;
    r->staafSoort = 1;
}

float Uc(const STR_STAAL_WILLEKEURIGESTAAF* r) { return std::max({r->ucEerste, r->ucTweede, r->ucVerder}); }

// The verdict: the largest unity check of the first, second and further checks. A member whose
// torsional or flexural-torsional buckling the library left unchecked is not shown to satisfy:
// not checked, unless another check fails.
int Oordeel(const void* p, float* uc) {
    const auto* r = static_cast<const STR_STAAL_WILLEKEURIGESTAAF*>(p);
    *uc = Uc(r);
    return r->torsieNietGetoetst && *uc <= 1.0f ? 0 : 1;
}

constexpr unsigned TXT_TORSIE_NIET = 62258;
std::string NietGetoetst(const void* p) {
    return Invoer_Tekst(TXT_TORSIE_NIET, static_cast<double>(Uc(static_cast<const STR_STAAL_WILLEKEURIGESTAAF*>(p))));
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d = ModuleGetypt<
    decltype(&StaalWillekeurigeStaaf_CreateDialog), decltype(&StaalWillekeurigeStaaf_CheckInputAndGetData),
    decltype(&StaalWillekeurigeStaaf_CalculateAndOutput)>({
    "willekeurigestaaf",
    "StaalWillekeurigeStaaf_CreateDialog",
    "StaalWillekeurigeStaaf_CheckInputAndGetData",
    "StaalWillekeurigeStaaf_CalculateAndOutput",
    sizeof(STR_STAAL_WILLEKEURIGESTAAF),
    BeginRecord,
    {
        {"profiel", SWS_PROFIEL, ModuleVeldSoort::ComboTekst},
        {"productiemethode", SWS_PRODUCTIE, ModuleVeldSoort::ComboTekst},
        {"staalsoort", SWS_STAALSOORT, ModuleVeldSoort::ComboTekst},
        {"klasse", SWS_KLASSE, ModuleVeldSoort::ComboTekst},
        {"optimaliseren", SWS_OPTIMALISEREN, ModuleVeldSoort::Vinkje},
        {"lengte", SWS_LENGTE, ModuleVeldSoort::Tekst},
        {"kipsteunen_boven", SWS_KIP_BOVEN, ModuleVeldSoort::Tekst},
        {"kipsteunen_onder", SWS_KIP_ONDER, ModuleVeldSoort::Tekst},
        {"aangrijpplaats", SWS_AANGRIJP, ModuleVeldSoort::Tekst},
        {"geschoord_y", SWS_Y_KEUZE2, ModuleVeldSoort::Vinkje},
        {"geschoord_z", SWS_Z_KEUZE2, ModuleVeldSoort::Vinkje},
        {"kniklengte_y", SWS_KNIK_Y, ModuleVeldSoort::Tekst},
        {"kniklengte_z", SWS_KNIK_Z, ModuleVeldSoort::Tekst},
        {"normaalkracht_permanent", 1271, ModuleVeldSoort::Tekst},
        {"normaalkracht_veranderlijk", 1272, ModuleVeldSoort::Tekst},
        {"aanpendelend_permanent_in", 1273, ModuleVeldSoort::Tekst},
        {"aanpendelend_permanent_uit", 1274, ModuleVeldSoort::Tekst},
        {"aanpendelend_veranderlijk_in", 1275, ModuleVeldSoort::Tekst},
        {"aanpendelend_veranderlijk_uit", 1276, ModuleVeldSoort::Tekst},
        {"moment_links_permanent_in", 1277, ModuleVeldSoort::Tekst},
        {"moment_links_permanent_uit", 1278, ModuleVeldSoort::Tekst},
        {"moment_links_veranderlijk_in", 1279, ModuleVeldSoort::Tekst},
        {"moment_links_veranderlijk_uit", 1280, ModuleVeldSoort::Tekst},
        {"moment_rechts_permanent_in", 1281, ModuleVeldSoort::Tekst},
        {"moment_rechts_permanent_uit", 1282, ModuleVeldSoort::Tekst},
        {"moment_rechts_veranderlijk_in", 1283, ModuleVeldSoort::Tekst},
        {"moment_rechts_veranderlijk_uit", 1284, ModuleVeldSoort::Tekst},
        {"q_permanent_in", 1285, ModuleVeldSoort::Tekst},
        {"q_permanent_uit", 1286, ModuleVeldSoort::Tekst},
        {"q_veranderlijk_in", 1287, ModuleVeldSoort::Tekst},
        {"q_veranderlijk_uit", 1288, ModuleVeldSoort::Tekst},
        {"f_permanent_in", 1289, ModuleVeldSoort::Tekst},
        {"f_permanent_uit", 1290, ModuleVeldSoort::Tekst},
        {"f_veranderlijk_in", 1291, ModuleVeldSoort::Tekst},
        {"f_veranderlijk_uit", 1292, ModuleVeldSoort::Tekst},
        {"afstand_f_in", SWS_AFSTAND_IN, ModuleVeldSoort::Tekst},
        {"afstand_f_uit", SWS_AFSTAND_UIT, ModuleVeldSoort::Tekst},
        {"wringend_moment_permanent", SWS_WRING_PERM, ModuleVeldSoort::Tekst},
        {"wringend_moment_veranderlijk", SWS_WRING_VER, ModuleVeldSoort::Tekst},
        {"betrouwbaarheidsklasse", SWS_BETROUWBAARHEID, ModuleVeldSoort::ComboTekst},
        {"gamma_g_1", SWS_GAMMA_G1, ModuleVeldSoort::Tekst},
        {"gamma_q_1", SWS_GAMMA_Q1, ModuleVeldSoort::Tekst},
        {"gamma_g_2", SWS_GAMMA_G2, ModuleVeldSoort::Tekst},
        {"gamma_q_2", SWS_GAMMA_Q2, ModuleVeldSoort::Tekst},
        {"psi_0", SWS_PSI0, ModuleVeldSoort::Tekst},
        {"factor_bruikbaarheid", SWS_PSI_BRUIKBAAR, ModuleVeldSoort::Tekst},
        {"toelaatbare_bijkomende_doorbuiging", SWS_TOEL_BIJKOMEND, ModuleVeldSoort::Tekst},
        {"toelaatbare_einddoorbuiging", SWS_TOEL_EIND, ModuleVeldSoort::Tekst},
        {"zeeg", SWS_ZEEG, ModuleVeldSoort::Tekst},
    },
    true,  // the page container deletes itself with its window
    nullptr,
    nullptr,
    Oordeel,
    nullptr,
    nullptr,
    false,
    nullptr,
    // The new record's buckling lengths and load places are those of its 6 m: a member of
    // another length takes its own length and its middle.
    {{"kniklengte_y", "lengte", 1.0}, {"kniklengte_z", "lengte", 1.0}, {"afstand_f_in", "lengte", 0.5},
     {"afstand_f_uit", "lengte", 0.5}},
});
    d.nietGetoetst = NietGetoetst;
    d.andereNaam = Module_ProductiemethodeHolprofiel;
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
