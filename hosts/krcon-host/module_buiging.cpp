// The bending-with-normal-force module of the concrete family in the host's module job: the page
// container of KrKonb on the host's record, the fields of its geometry, reinforcement and loads
// pages, Krkonb1_Getdata and Krkonb1_Uitvoer.
#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <deque>
#include <vector>

#include "BetonConversie.h"
#include "RUzConBetonDlg.h"
#include "module_beton.h"
#include "module_job.h"

namespace {

// A new record as the package host makes one: the module's defaults, the stress-strain relations of
// the newest project files (parabola-rectangle concrete, the steel's horizontal top branch of the
// project header's default), the bending module in check mode.
void BeginRecord(void* p) {
    auto* r = static_cast<Str_Beton_HoofdWap*>(p);
    std::memset(r, 0, sizeof *r);
    r->TypeBetonBerekening = BETON_BUIGING_CONTROLE;
    Krkonb1_Initdata(r, nullptr, BETON_BUIGING_CONTROLE);
    r->Geometrie.TypeSpanRekBeton = SPANREK_PARABOOL;
    r->WapeningGegevens.TypeSpanRekStaal = 2;  // the horizontal top branch (Figure 3.8 B)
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
        {"hoogte", 1012, ModuleVeldSoort::Tekst},
        {"breedte", 1063, ModuleVeldSoort::Tekst},
        {"afmeting2", 1045, ModuleVeldSoort::Tekst},
        {"afmeting3", 1046, ModuleVeldSoort::Tekst},
        {"afmeting5", 1041, ModuleVeldSoort::Tekst},
        {"afmeting6", 1042, ModuleVeldSoort::Tekst},
        {"doorsnedevorm", 1069, ModuleVeldSoort::ComboTekst},
        {"betonkwaliteit", 1484, ModuleVeldSoort::ComboTekst},
        {"element", 1047, ModuleVeldSoort::ComboTekst},
        {"staalsoort", 1003, ModuleVeldSoort::ComboTekst},
        {"fyk", 1054, ModuleVeldSoort::Tekst},
        {"eps_uk", 1055, ModuleVeldSoort::Tekst},
        {"beugeldiameter", 1032, ModuleVeldSoort::ComboTekst},
        {"grootste_korrel", 1053, ModuleVeldSoort::Tekst},
        {"belastingoptie", 1030, ModuleVeldSoort::Vinkje},
    };
    // The faces: each on its tab of the reinforcement page's tab window (1014).
    static const char* const kZijde[2] = {"boven", "onder"};
    static const struct {
        const char* naam;
        int control;
        ModuleVeldSoort soort;
    } kZijdeVelden[] = {
        {"milieuklasse", 1088, ModuleVeldSoort::ComboTekst},
        {"dekking", 1160, ModuleVeldSoort::Tekst},
        {"dekking_hoofdwapening", 1056, ModuleVeldSoort::Tekst},
        {"laagmodus", 1166, ModuleVeldSoort::ComboTekst},
        {"stortsleuf", 1052, ModuleVeldSoort::Tekst},
        {"staafdiameter", 1033, ModuleVeldSoort::ComboTekst},
        {"wapening", 1036, ModuleVeldSoort::Tekst},
        {"scheurwapening_7_3_2", 1156, ModuleVeldSoort::Vinkje},
        {"verdeelwapening", 1163, ModuleVeldSoort::Tekst},
    };
    // The names live as long as the host: made once.
    static std::deque<std::string> namen;
    for (int f = 0; f < 2; ++f)
        for (const auto& z : kZijdeVelden) {
            namen.push_back(std::string(z.naam) + "_" + kZijde[f]);
            ModuleVeld veld{namen.back().c_str(), z.control, z.soort, 1014};
            veld.tab = f;
            v.push_back(veld);
        }
    // The load grid in the place of its placeholder 1029: row i, columns NEd, MEd, NEser, MEser.
    static const char* const kKolom[4] = {"ned", "med", "neser", "meser"};
    for (int i = 0; i < BETON_MAX_BELASTINGEN; ++i)
        for (int c = 0; c < 4; ++c) {
            namen.push_back(std::string(kKolom[c]) + std::to_string(i + 1));
            ModuleVeld veld{namen.back().c_str(), 1029, ModuleVeldSoort::Cel};
            veld.rij = i;
            veld.kolom = c;
            v.push_back(veld);
        }
    BetonHost_RecordVelden(v, offsetof(Str_Beton_HoofdWap, Geometrie.TypeSpanRekBeton),
                           offsetof(Str_Beton_HoofdWap, WapeningGegevens.TypeSpanRekStaal),
                           offsetof(Str_Beton_HoofdWap, ReferentiePeriode));
    return v;
}

ModuleDefinitie Definitie(const char* naam, void (*begin)(void*)) {
    ModuleDefinitie d{naam, "KrKonb", "Krkonb1_Getdata", "Krkonb1_Uitvoer", sizeof(Str_Beton_HoofdWap), begin, Velden()};
    d.zelfOpruimend = true;
    d.schakelaar = BetonHost_Schakelaar;
    d.maakAanroep = MaakBeton;
    d.vrijRecord = [](void* r) { KRBET_FreeMeldingen(&static_cast<Str_Beton_HoofdWap*>(r)->KrkonbMeldingen); };
    d.referentieperiode = offsetof(Str_Beton_HoofdWap, ReferentiePeriode);
    // The check and the calculation through their exports' own types.
    d.controleAanroep = &ModuleRoep<int32_t (*)(Str_Beton_HoofdWap*)>::Controle;
    d.rekenAanroep = &ModuleRoep<int32_t (*)(CKrgPagina*, HINSTANCE, const char*, Str_Beton_HoofdWap*)>::Reken;
    // The check's verdict from the lines' results (a positive moment puts the top face in
    // tension); a design has no unity check, but a line it could not design (codes 11 and 16, and
    // 17 and 19 of the crack step: no area found, no spacing that holds) leaves the part not calculated.
    d.oordeel = [](const void* p, float* uc) {
        const auto* r = static_cast<const Str_Beton_HoofdWap*>(p);
        const int n = std::clamp<int32_t>(r->Belasting.AantalBelastingen, 0, BETON_MAX_BELASTINGEN);
        if (r->KeuzeOntwerpen == 1) {
            for (int i = 0; i < std::max(n, 1); ++i)
                for (const STR_BUIG_ZIJDE_RESULTAAT& z : r->BuigResultaten.Rij[i])
                    for (int k = 0; k < std::clamp<int32_t>(z.AantalCodes, 0, 4); ++k)
                        if (z.Codes[k] == 11 || z.Codes[k] == 16 || z.Codes[k] == 17 || z.Codes[k] == 19) return 0;
            return -1;
        }
        // Per line: the moment checked on each face (MEd, a column's not below NEd e0) against
        // MRd; a compression beyond NRd, which no strain plane carries, by NEd/NRd; the crack
        // width by the frequent moment against Mw, the moment at which wk reaches wmax.
        double grootste = 0.0;
        for (int i = 0; i < n; ++i) {
            const STR_BETON_BELASTING_MN& b = r->Belasting.BelastingRijen[i];
            const STR_BUIG_ZIJDE_RESULTAAT* z = r->BuigResultaten.Rij[i];
            const double NEd = std::fabs(b.NEd), NRd = z[0].NRd;
            const bool teVeelDruk = b.NEd < 0.0 && NRd > 0.0 && NEd > NRd;
            if (teVeelDruk) grootste = std::max(grootste, NEd / NRd);
            for (int f = 0; f < 2; ++f) {
                const double M = std::fabs(z[f].MEdToets), MRd = std::fabs(z[f].MRd);
                if (M == 0.0) continue;
                grootste = std::max(grootste, MRd > 0.0 ? M / MRd : teVeelDruk ? NEd / NRd : 999.0);
            }
            const STR_BUIG_ZIJDE_RESULTAAT& s = z[b.MEser > 0.0 ? 0 : 1];
            if (b.MEser != 0.0 && s.MScheur != 0.0) grootste = std::max(grootste, std::fabs(b.MEser / s.MScheur));
            // A line the section cannot carry (code 11) without a ratio of its own (a tension
            // beyond the bars' capacity) still fails; so does sigma_s above 0.8 fyk (code 174, 7.2(5)),
            // which the moment Mw at wk = wmax does not hold.
            for (int f = 0; f < 2; ++f)
                for (int k = 0; k < std::clamp<int32_t>(z[f].AantalCodes, 0, 4); ++k)
                    if ((z[f].Codes[k] == 11 || z[f].Codes[k] == 174) && grootste <= 1.0) grootste = 999.0;
        }
        *uc = static_cast<float>(grootste);
        return 1;
    };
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
