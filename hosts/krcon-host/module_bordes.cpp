// The stair-landing module of the concrete family in the host's module job (module number 8,
// served by the Krkonb9 exports): the page container of KrKonb, the fields typed into its
// geometry, materials and loads pages, Krkonb9_Getdata and Krkonb9_Uitvoer.
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "BetonBordes.h"
#include "BetonConversie.h"
#include "invoer.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_krbet.h"
#include "plat_krlib.h"

namespace {

using R = STR_BETON_BORDESPLAAT;

// A new record: the module's defaults, then the host's own choices: a landing of 200 on 2.7 m
// with a flight slab of 180 (going 250, rise 180) in C30/37 with B500B, cover 25 (layout 0),
// XC1, creep factor 2.7, the factors 1.35/1.2 and 1.5, psi 0.4, a design life of 50 years.
void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb9_Initdata(r);
    const double geometrie[14] = {250, 200, 0, 1200, 400, 200, 200, 180, 100, 2700, 2500, 180, 3000, 400};
    std::memcpy(r->Geometrie, geometrie, sizeof geometrie);
    Beton_KopieerTekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit, "C30/37");
    r->StaalSoort = 5;
    r->TypeSpanRekStaal = 2;  // the horizontal top branch (Figure 3.8 B)
    r->TypeSpanRekBeton = SPANREK_PARABOOL;
    r->Dekking = 25.0;
    r->MilieuGegevens.Milieu = MIL_XC1;
    r->KruipFactor = 2.7;
    r->DiameterVerdeelWapening = 8.0;
    r->LaagHoofdwapening = 0;
    r->Conversie[1] = 50;
    const double belasting[10] = {1.0, 0.0, 4.0, 0.0, 1.0, 1.35, 1.2, 1.5, 0.4, 1.5};
    std::memcpy(r->Belasting, belasting, sizeof belasting);
}

// The verdict's naming of the governing check.
enum : unsigned {
    TXT_BORDES_TRANSPORT = 62239,
    TXT_BORDES_BUIGING = 62240,
    TXT_BORDES_SCHEUR = 62241,
    TXT_STROOK_BUIGING = 62242,
    TXT_STROOK_SCHEUR = 62243,
    TXT_STROOK_DOORBUIGING = 62244,
    TXT_STROOK_BIJKOMEND = 62245,
    TXT_TRAP_TRANSPORT = 62246,
    TXT_TRAP_BUIGING = 62247,
    TXT_TRAP_SCHEUR = 62248,
    TXT_TRAP_DOORBUIGING = 62249,
    TXT_TRAP_BIJKOMEND = 62250,
    TXT_NEUS_BUIGING = 62251,
    TXT_NEUS_SCHUIF = 62252
};

// The report's blocks: landing, strip and flight (bending, crack width, deflection) and the nose
// (bending and the shear stress against the concrete's), each named for the verdict.
BetonHostStrookUc Toetsen(const STR_BORDES_RESULTATEN& res) {
    BetonHostStrookUc u;
    const std::pair<unsigned, const STR_STROOK_WAPENING*> buiging[] = {
        {TXT_BORDES_TRANSPORT, &res.Transport}, {TXT_BORDES_BUIGING, &res.Eindfase},     {TXT_STROOK_BUIGING, &res.Strook},
        {TXT_TRAP_TRANSPORT, &res.TrapTransport}, {TXT_TRAP_BUIGING, &res.TrapEindfase}, {TXT_NEUS_BUIGING, &res.Neus}};
    for (const auto& [t, w] : buiging) {
        u.Deel(t);
        u.Buiging(*w);
    }
    const std::pair<unsigned, const STR_STROOK_SCHEUR*> scheur[] = {
        {TXT_BORDES_SCHEUR, &res.EindfaseScheur}, {TXT_STROOK_SCHEUR, &res.StrookScheur}, {TXT_TRAP_SCHEUR, &res.TrapScheur}};
    for (const auto& [t, s] : scheur) {
        u.Deel(t);
        u.Scheur(*s);
    }
    u.Doorbuiging(res.StrookDoorbuiging, TXT_STROOK_DOORBUIGING, TXT_STROOK_BIJKOMEND);
    u.Doorbuiging(res.TrapDoorbuiging, TXT_TRAP_DOORBUIGING, TXT_TRAP_BIJKOMEND);
    u.Deel(TXT_NEUS_SCHUIF);
    u.Verhouding(res.NeusTau, res.NeusTauBeton);
    return u;
}

std::vector<ModuleVeld> Velden() {
    std::vector<ModuleVeld> v;
    BetonHost_PaginaVelden(v, BETON_BORDES);
    BetonHost_RecordVelden(v, offsetof(R, TypeSpanRekBeton), offsetof(R, TypeSpanRekStaal),
                           offsetof(R, Conversie) + sizeof(int32_t));  // Conversie[1]: the design life
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"bordes", "KrKonb", "Krkonb9_Getdata", "Krkonb9_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.schakelaar = BetonHost_PlaatSchakelaar;
    d.maakAanroep = BetonHost_Maak;
    d.vrijRecord = [](void* r) { KRBET_FreeMeldingen(&BordesResultaten(static_cast<R*>(r))->Meldingen); };
    d.referentieperiode = offsetof(R, Conversie[1]);  // the design working life of its cover
    // The check and the calculation through their exports' own types.
    d.controleAanroep = &ModuleRoep<int32_t (*)(R*)>::Controle;
    d.rekenAanroep = &ModuleRoep<int32_t (*)(CKrgPagina*, HINSTANCE, const char*, R*)>::Reken;
    // The verdict of the report's blocks and the check that governs it.
    d.oordeel = [](const void* p, float* uc) { return Toetsen(*BordesResultaten(static_cast<const R*>(p))).Uitkomst(uc); };
    d.oordeelPlaats = [](const void* p) -> std::string {
        const unsigned t = Toetsen(*BordesResultaten(static_cast<const R*>(p))).Maatgevend();
        return t ? Invoer_Tekst(t) : std::string();
    };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
