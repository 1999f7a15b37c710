// The bending-with-normal-force module of the concrete family in the host's module job: the page
// container of KrKonb on the host's record, the fields of its geometry, reinforcement and loads
// pages, Krkonb1_Getdata and Krkonb1_Uitvoer.
#include <cstring>
#include <string>
#include <deque>
#include <vector>

#include "BetonConversie.h"
#include "RUzConBetonDlg.h"
#include "module_job.h"

namespace {

// A new record as the package host makes one: the module's defaults, the stress-strain relations of
// the newest project files (parabola-rectangle concrete), the bending module in check mode.
void BeginRecord(void* p) {
    auto* r = static_cast<Str_Beton_HoofdWap*>(p);
    std::memset(r, 0, sizeof *r);
    r->TypeBetonBerekening = BETON_BUIGING_CONTROLE;
    Krkonb1_Initdata(r, nullptr, BETON_BUIGING_CONTROLE);
    r->Geometrie.TypeSpanRekBeton = SPANREK_PARABOOL;
    r->WapeningGegevens.TypeSpanRekStaal = 1;
    r->WapeningGegevens.StaalKwaliteit = 500.0;
    r->WapeningGegevens.Eps_uk_Waarde = 0.025;
    r->ReferentiePeriode = 50;
}

HWND MaakBeton(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina) {
    using KrKonb = HWND (*)(KrConHostPart*, HINSTANCE, void*);
    HWND container = reinterpret_cast<KrKonb>(maak)(deel, static_cast<HINSTANCE>(tekst), record);
    if (pagina) *pagina = container;
    return container;
}

std::vector<ModuleVeld> Velden() {
    std::vector<ModuleVeld> v = {
        {"hoogte", IDC_BET_AFMETING1, ModuleVeldSoort::Tekst},
        {"breedte", IDC_BET_AFMETING1 + 3, ModuleVeldSoort::Tekst},
        {"afmeting2", IDC_BET_AFMETING1 + 1, ModuleVeldSoort::Tekst},
        {"afmeting3", IDC_BET_AFMETING1 + 2, ModuleVeldSoort::Tekst},
        {"afmeting5", IDC_BET_AFMETING1 + 4, ModuleVeldSoort::Tekst},
        {"afmeting6", IDC_BET_AFMETING1 + 5, ModuleVeldSoort::Tekst},
        {"doorsnedevorm", IDC_BET_VORM, ModuleVeldSoort::Tekst},
        {"betonkwaliteit", IDC_BET_KWALITEIT, ModuleVeldSoort::ComboTekst},
        {"element", IDC_BET_ELEMENTTYPE, ModuleVeldSoort::ComboTekst},
        {"staalsoort", IDC_BET_STAALSOORT, ModuleVeldSoort::ComboTekst},
        {"fyk", IDC_BET_FYK, ModuleVeldSoort::Tekst},
        {"eps_uk", IDC_BET_EPS_UK, ModuleVeldSoort::Tekst},
        {"beugeldiameter", IDC_BET_BEUGEL, ModuleVeldSoort::Tekst},
        {"grootste_korrel", IDC_BET_KORREL, ModuleVeldSoort::Tekst},
        {"belastingoptie", IDC_BET_BELASTINGOPTIE, ModuleVeldSoort::Vinkje},
    };
    static const char* const kZijde[2] = {"boven", "onder"};
    static const struct {
        const char* naam;
        int offset;
        ModuleVeldSoort soort;
    } kZijdeVelden[] = {
        {"milieuklasse", ZIJDE_MILIEU, ModuleVeldSoort::ComboTekst},
        {"dekking", ZIJDE_DEKKING, ModuleVeldSoort::Tekst},
        {"stortsleuf", ZIJDE_SLEUF, ModuleVeldSoort::Tekst},
        {"staafdiameter", ZIJDE_DIAMETER, ModuleVeldSoort::Tekst},
        {"wapening", ZIJDE_WAPENING, ModuleVeldSoort::Tekst},
        {"scheurwapening_7_3_2", ZIJDE_MIN732, ModuleVeldSoort::Vinkje},
        {"verdeelwapening", ZIJDE_VERDEEL, ModuleVeldSoort::Tekst},
        {"afwerking", ZIJDE_AFWERKING, ModuleVeldSoort::Tekst},
    };
    // The names live as long as the host: made once.
    static std::deque<std::string> namen;
    for (int f = 0; f < 2; ++f)
        for (const auto& z : kZijdeVelden) {
            namen.push_back(std::string(z.naam) + "_" + kZijde[f]);
            v.push_back({namen.back().c_str(), IDC_BET_ZIJDE0 + 10 * f + z.offset, z.soort});
        }
    static const char* const kKolom[4] = {"ned", "med", "neser", "meser"};
    for (int i = 0; i < BETON_MAX_BELASTINGEN; ++i)
        for (int c = 0; c < 4; ++c) {
            namen.push_back(std::string(kKolom[c]) + std::to_string(i + 1));
            v.push_back({namen.back().c_str(), IDC_BET_BELASTING + 4 * i + c, ModuleVeldSoort::Tekst});
        }
    return v;
}

ModuleDefinitie Definitie(const char* naam, void (*begin)(void*)) {
    ModuleDefinitie d{naam, "KrKonb", "Krkonb1_Getdata", "Krkonb1_Uitvoer", sizeof(Str_Beton_HoofdWap), begin, Velden()};
    d.zelfOpruimend = true;
    d.maakAanroep = MaakBeton;
    return d;
}

// The design module: the reinforcement is designed.
void BeginOntwerp(void* p) {
    BeginRecord(p);
    auto* r = static_cast<Str_Beton_HoofdWap*>(p);
    r->TypeBetonBerekening = BETON_BUIGING_ONTWERP;
    r->KeuzeOntwerpen = 1;
    r->WapeningGegevens.Zijden[1].Wapening[0] = '\0';
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie("buiging", BeginRecord)) &&
                                           Module_Registreer(Definitie("buigingontwerp", BeginOntwerp));

}  // namespace
