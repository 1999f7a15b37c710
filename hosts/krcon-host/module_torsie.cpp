// The torsion module of the concrete family in the host's module job: the page container of
// KrKonb, the fields typed into its geometry, reinforcement (four faces), torsion loads and
// stirrups pages, Krkonb3_Getdata and Krkonb3_Uitvoer; the stirrup diameters to choose from as
// for shear.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "BetonTorsie.h"
#include "BetonConversie.h"
#include "invoer.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_krbet.h"

namespace {

constexpr unsigned TXT_AFSTAND_TE_GROOT = 62292;
constexpr unsigned TXT_AFSTAND_TE_KLEIN = 62948;

using R = Str_Beton_Torsiewap;

void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb3_Initdata(r, nullptr, nullptr);
    r->Geometrie.TypeSpanRekBeton = SPANREK_PARABOOL;
    r->WapeningGegevens.TypeSpanRekStaal = 2;  // the horizontal top branch (Figure 3.8 B)
    r->ReferentiePeriode = 50;
}

HWND Maak(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina) {
    BetonHost_BeugelLijst(&static_cast<R*>(record)->Beugels);
    return BetonHost_Maak(maak, deel, tekst, record, pagina);
}

std::vector<ModuleVeld> Velden() {
    std::vector<ModuleVeld> v;
    BetonHost_BeugelLijstVelden(v, offsetof(R, Beugels));
    BetonHost_PaginaVelden(v, BETON_TORSIE);
    BetonHost_RecordVelden(v, offsetof(R, Geometrie.TypeSpanRekBeton), offsetof(R, WapeningGegevens.TypeSpanRekStaal),
                           offsetof(R, ReferentiePeriode));
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"torsie", "KrKonb", "Krkonb3_Getdata", "Krkonb3_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    // The prescribed stirrups' text is switched on by `voorgeschreven = ja`; the rest as the beam
    // pages.
    d.schakelaar = [](const std::string& veld) {
        return veld == "beugels" ? std::string("voorgeschreven") : BetonHost_Schakelaar(veld);
    };
    // Prescribed stirrups switch the design's own diameter and least spacing off.
    d.uitschakelaar = [](const std::string& veld) {
        return veld == "eigen_beugeldiameter" || veld == "kleinste_beugelafstand" ? std::string("voorgeschreven")
                                                                                  : std::string();
    };
    d.maakAanroep = Maak;
    d.vrijRecord = [](void* r) { for (int i = 0; i < 10; ++i) KRBET_FreeMeldingen(&TorsieKandidaat(static_cast<R*>(r), i)->Meldingen); };
    d.referentieperiode = offsetof(R, ReferentiePeriode);
    // The check and the calculation through their exports' own types.
    d.controleAanroep = &ModuleRoep<int32_t (*)(R*)>::Controle;
    d.rekenAanroep = &ModuleRoep<int32_t (*)(CKrgPagina*, HINSTANCE, const char*, R*)>::Reken;
    // The verdict of the report's texts, but a calculation no candidate completed (status 1) is
    // not checked: its empty report holds no unity check to take for satisfied.
    d.oordeel = [](const void* p, float*) {
        const auto* r = static_cast<const R*>(p);
        for (int i = 0; i < 10; ++i)
            if (TorsieKandidaat(r, i)->Status == 1) return -2;
        return 0;
    };
    // Prescribed links too far apart, or links below the least spacing, fail the check whatever their
    // unity check: the verdict says so.
    d.oordeelReden = [](const void* p) -> std::string {
        const auto* r = static_cast<const R*>(p);
        const STR_TORSIE_KANDIDAAT& k = *TorsieKandidaat(r, TorsieRapportKandidaat(r));
        // Links below the least spacing (a design's, code 130) fail the part whatever their unity check.
        if (!IsPlaat(r->Geometrie) && k.Status == 1 && k.Code == 130)
            return Invoer_Tekst(TXT_AFSTAND_TE_KLEIN, k.Afstand, static_cast<double>(r->Beugels.MinBeugelAfstand));
        if (r->Beugels.BerekeningsType != 1 || IsPlaat(r->Geometrie) || k.Status != 1 || !TorsieAfstandTeGroot(k)) return "";
        return Invoer_Tekst(TXT_AFSTAND_TE_GROOT, k.Afstand, k.Waarde[15]);
    };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
