// The balcony-slab module of the concrete family in the host's module job (module number 9,
// served by the Krkonb8 exports): the page container of KrKonb, the fields typed into its
// geometry, materials (a tab per face) and loads pages, Krkonb8_Getdata and Krkonb8_Uitvoer.
#include <cstddef>
#include <cstring>
#include <vector>

#include "BetonBalkon.h"
#include "BetonConversie.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_krbet.h"
#include "plat_krlib.h"

namespace {

using R = STR_BETON_BALKONPLAAT;

// A new record: the module's defaults, then the host's own choices: a slab of 200 on 3 m in
// C30/37 with B500B, covers 25 to the distribution bars (layout 0), both faces XC3, creep factor
// 2.7, the factors of the Dutch annex (1.35/1.2 and 1.5), psi 0.25, a design life of 50 years.
void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb8_Initdata(r);
    const double geometrie[7] = {200.0, 1200.0, 300.0, 300.0, 3000.0, 150.0, 150.0};
    std::memcpy(r->Geometrie, geometrie, sizeof geometrie);
    Beton_KopieerTekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit, "C30/37");
    r->StaalSoort = 5;
    r->TypeSpanRekStaal = 2;  // the horizontal top branch (Figure 3.8 B)
    r->TypeSpanRekBeton = SPANREK_PARABOOL;
    r->Dekking[0] = r->Dekking[1] = 25.0;
    r->MilieuGegevens[0].Milieu = r->MilieuGegevens[1].Milieu = MIL_XC3;
    r->KruipFactor = 2.7;
    r->LaagHoofdwapening = 0;
    r->Conversie[1] = 50;
    const double belasting[12] = {0.0, 0.0, 0.0, 0.0, 2.5, 1.35, 1.2, 1.5, 1.0, 0.25, 1.0, 1.5};
    std::memcpy(r->Belasting, belasting, sizeof belasting);
}

std::vector<ModuleVeld> Velden() {
    std::vector<ModuleVeld> v;
    BetonHost_PaginaVelden(v, BETON_BALKON);
    BetonHost_RecordVelden(v, offsetof(R, TypeSpanRekBeton), offsetof(R, TypeSpanRekStaal),
                           offsetof(R, Conversie) + sizeof(int32_t));  // Conversie[1]: the design life
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"balkon", "KrKonb", "Krkonb8_Getdata", "Krkonb8_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.schakelaar = BetonHost_PlaatSchakelaar;
    d.maakAanroep = BetonHost_Maak;
    d.vrijRecord = [](void* r) { KRBET_FreeMeldingen(&BalkonResultaten(static_cast<R*>(r))->Meldingen); };
    d.referentieperiode = offsetof(R, Conversie[1]);  // the design working life of its cover
    // The check and the calculation through their exports' own types.
    d.controleAanroep = &ModuleRoep<int32_t (*)(R*)>::Controle;
    d.rekenAanroep = &ModuleRoep<int32_t (*)(CKrgPagina*, HINSTANCE, const char*, R*)>::Reken;
    // The verdict of the report's blocks: the slab's bending, crack width and deflection, the two
    // edge beams' bending and crack widths.
    d.oordeel = [](const void* p, float* uc) {
        const STR_BALKON_RESULTATEN& res = *BalkonResultaten(static_cast<const R*>(p));
        BetonHostStrookUc u;
        for (const STR_STROOK_WAPENING* w : {&res.Transport, &res.Eindfase, &res.Balustrade, &res.Gevel}) u.Buiging(*w);
        for (const STR_STROOK_SCHEUR* s : {&res.EindfaseScheur, &res.BalustradeScheur, &res.GevelScheur}) u.Scheur(*s);
        u.Doorbuiging(res.Doorbuiging);
        return u.Uitkomst(uc);
    };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
