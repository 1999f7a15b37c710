// The shear module of the concrete family in the host's module job: the page container of
// KrKonb on the host's record, the fields typed into its geometry, reinforcement, shear loads and
// stirrups pages, Krkonb2_Getdata and Krkonb2_Uitvoer. The list of stirrup diameters to choose
// from is the host's own (written into the record before the page is made).
#include <cstddef>
#include <cstring>
#include <vector>

#include "BetonDwarskracht.h"
#include "BetonConversie.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_krbet.h"

namespace {

using R = Str_Beton_DwarsWap;

void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb2_Initdata(r, nullptr, nullptr);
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
    BetonHost_PaginaVelden(v, BETON_DWARSKRACHT);
    BetonHost_RecordVelden(v, offsetof(R, Geometrie.TypeSpanRekBeton), offsetof(R, WapeningGegevens.TypeSpanRekStaal),
                           offsetof(R, ReferentiePeriode));
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"dwarskracht", "KrKonb", "Krkonb2_Getdata", "Krkonb2_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.schakelaar = BetonHost_Schakelaar;
    d.maakAanroep = Maak;
    d.vrijRecord = [](void* r) { KRBET_FreeMeldingen(&DwarsResultaten(static_cast<R*>(r))->Meldingen); };
    d.referentieperiode = offsetof(R, ReferentiePeriode);
    // The check and the calculation through their exports' own types.
    d.controleAanroep = &ModuleRoep<int32_t (*)(R*)>::Controle;
    d.rekenAanroep = &ModuleRoep<int32_t (*)(CKrgPagina*, HINSTANCE, const char*, R*)>::Reken;
    // There is no shear force to judge: a design checks nothing, and the check of given
    // stirrups (`controle`) is that of the detailing rules, whose verdict the report states. A
    // calculation that gave no candidate a resistance (an error of the section or its bars) is
    // not checked rather than "no check"; links that carry VRd,s where a tension leaves VRd,c at
    // 0 are a resistance.
    d.oordeel = [](const void* p, float*) {
        const auto* r = static_cast<const R*>(p);
        const STR_DWARS_RESULTATEN& res = *DwarsResultaten(r);
        const int oordeel = r->Beugels.KeuzeOntwerpOfControle != 0 && !IsPlaat(r->Geometrie) ? -2 : -1;
        for (double v : res.VRdc)
            if (v > 0.0) return oordeel;
        for (const auto& rij : res.VRd)
            for (double v : rij)
                if (v > 0.0) return oordeel;
        return 0;
    };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
