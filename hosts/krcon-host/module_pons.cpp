// The punching module (Eurocode form) of the concrete family in the host's module job: the page
// container of KrKonb, the fields typed into its geometry, reinforcement-and-loads and dowel
// pages, Krkonb5Eurocode_Getdata and Krkonb5Eurocode_Uitvoer.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "BetonPaginaPons.h"
#include "BetonPons.h"
#include "invoer.h"
#include "module_beton.h"
#include "module_job.h"

extern "C" int32_t Krkonb5Eurocode_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel,
                                           Str_Beton_Pons_Deuvels* r);

namespace {

using R = Str_Beton_Pons_Deuvels;

constexpr size_t kDeuvelDiameter = 464;  // the dowel diameter (mm, double)
constexpr unsigned TXT_TE_WEINIG_RAILS = 62291;

void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb5Eurocode_Initdata(r);
}

std::vector<ModuleVeld> Velden() {
    static const ModuleVeldSoort kSoort[3] = {ModuleVeldSoort::Tekst, ModuleVeldSoort::ComboTekst,
                                              ModuleVeldSoort::Vinkje};
    int n = 0;
    const BetonPaginaVeld* p = BetonPonsPaginaVelden(&n);
    std::vector<ModuleVeld> v;
    for (int i = 0; p && i < n; ++i)
        v.push_back({p[i].naam, p[i].control, kSoort[p[i].soort >= 0 && p[i].soort < 3 ? p[i].soort : 0], p[i].pagina});
    // The detailed output (a block per perimeter and the stirrup figure) has no control on the pages.
    v.push_back({"tussenresultaten", static_cast<int>(offsetof(R, Tussenresultaten)), ModuleVeldSoort::RecordGeheel});
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"pons",   "KrKonb",  "Krkonb5Eurocode_Getdata", "Krkonb5Eurocode_Uitvoer",
                      sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.maakAanroep = BetonHost_Maak;
    // fyk is a User steel's (switched off for the table's grades).
    d.schakelaar = [](const std::string& veld) { return veld == "fyk" ? std::string("staalsoort") : std::string(); };
    d.controleAanroep = &ModuleRoep<decltype(&Krkonb5Eurocode_Getdata)>::Controle;
    d.rekenAanroep = &ModuleRoep<decltype(&Krkonb5Eurocode_Uitvoer)>::Reken;
    d.vrijRecord = [](void* r) { KRBET_FreeMeldingen(PonsMeldingen(static_cast<R*>(r))); };
    // The radio buttons of the geometry page (position, column shape, head shape, the two pairs of
    // options) choose by `ja`:
    // a `nee` for the button that stays chosen (no other given) is refused as a value replaced.
    d.waardeVervangen = [](const void* p, const std::string& veld, const std::string& waarde, std::string& inRecord) {
        const auto* r = static_cast<const R*>(p);
        bool aan = false;
        if (veld == "positie_midden") aan = r->GeometrieOptie1 == 0;
        else if (veld == "positie_rand") aan = r->GeometrieOptie1 == 1;
        else if (veld == "positie_hoek") aan = r->GeometrieOptie1 == 2;
        else if (veld == "kolom_rechthoekig") aan = r->GeometrieOptie[0] == 0;
        else if (veld == "kolom_rond") aan = r->GeometrieOptie[0] != 0;
        else if (veld == "kolomkop_rechthoekig") aan = r->GeometrieOptie[2] == 0;
        else if (veld == "kolomkop_rond") aan = r->GeometrieOptie[2] != 0;
        else if (veld == "rondkeuze_0") aan = r->GeometrieOptie[3] == 0;
        else if (veld == "rondkeuze_1") aan = r->GeometrieOptie[3] != 0;
        else if (veld == "optie_3") aan = r->GeometrieOptie2 != 4;
        else if (veld == "optie_4") aan = r->GeometrieOptie2 == 4;
        else return false;
        const bool ja = waarde == "ja" || waarde == "1";
        if (ja == aan) return false;
        inRecord = aan ? "ja" : "nee";
        return true;
    };
    // Too few dowel rails fail the check whatever the unity check: the verdict says so.
    d.oordeelReden = [](const void* p) -> std::string {
        const auto* r = static_cast<const R*>(p);
        double diameter = 0.0;
        std::memcpy(&diameter, reinterpret_cast<const uint8_t*>(r) + kDeuvelDiameter, sizeof diameter);
        const int32_t nodig = r->DeuvelOptie2[0], gekozen = r->DeuvelOptie2[1];
        if (!(diameter > 0.0) || gekozen < 1 || gekozen >= nodig) return "";
        return Invoer_Tekst(TXT_TE_WEINIG_RAILS, gekozen, nodig);
    };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
