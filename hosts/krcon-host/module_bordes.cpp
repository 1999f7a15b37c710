// The stair-landing module of the concrete family in the host's module job (module number 8,
// served by Krkonb9_Uitvoer): the record's own fields, KrKonb and the calculation export; before
// the calculation the strength of the grade and the steel of the grade table.
#include <cstddef>
#include <cstring>
#include <vector>

#include "BetonConversie.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_krbet.h"
#include "plat_krlib.h"

namespace {

using R = STR_BETON_BORDESPLAAT;

// A new record: a landing of 200 on 2.7 m with a flight slab of 180 (going 250, rise 180) in
// C30/37 with B500B, covers 25, the factors 1.35/1.2 and 1.5, psi 0.4.
void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    r->TypeBetonBerekening = BETON_BORDES;
    const double geometrie[14] = {250, 200, 0, 1200, 400, 200, 200, 180, 100, 2700, 2500, 180, 3000, 400};
    std::memcpy(r->Geometrie, geometrie, sizeof geometrie);
    Beton_KopieerTekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit, "C30/37");
    r->SG_Beton = 25.0;
    r->StaalSoort = 5;
    r->TypeSpanRekStaal = 1;
    r->TypeSpanRekBeton = SPANREK_PARABOOL;
    r->Dekking = 25.0;
    r->MilieuGegevens.Milieu = MIL_XC1;
    r->GrootsteKorrel = 16.0;
    r->KruipFactor = 2.7;
    r->DiameterVerdeelWapening = 8.0;
    const double belasting[10] = {1.0, 0.0, 4.0, 0.0, 1.0, 1.35, 1.2, 1.5, 0.4, 1.5};
    std::memcpy(r->Belasting, belasting, sizeof belasting);
}

int32_t Reken(ModuleReken reken, CKrgPagina* rapport, void* hostData, const char* titel, void* p) {
    BetonHost_ZetMateriaal(static_cast<R*>(p));
    return reken(rapport, hostData, titel, p);
}

int Plaats(size_t v) { return static_cast<int>(v); }

std::vector<ModuleVeld> Velden() {
    using S = ModuleVeldSoort;
    std::vector<ModuleVeld> v = {
        {"trapsoort", Plaats(offsetof(R, GeometrieOptie)), S::RecordGeheel},
        {"betonkwaliteit", Plaats(offsetof(R, BetonKwaliteit)), S::RecordTekst, 20},
        {"sg_beton", Plaats(offsetof(R, SG_Beton)), S::RecordGetal},
        {"staalsoort", Plaats(offsetof(R, StaalSoort)), S::RecordGeheel},
        {"dekking", Plaats(offsetof(R, Dekking)), S::RecordGetal},
        {"kruipfactor", Plaats(offsetof(R, KruipFactor)), S::RecordGetal},
        {"verdeelwapening", Plaats(offsetof(R, DiameterVerdeelWapening)), S::RecordGetal},
        {"laag_hoofdwapening", Plaats(offsetof(R, LaagHoofdwapening)), S::RecordGeheel},
        {"wapening_boom_boven", Plaats(offsetof(R, WapeningBoomBoven)), S::RecordTekst, 20},
        {"wapening_boom_onder", Plaats(offsetof(R, WapeningBoomOnder)), S::RecordTekst, 20},
        {"wapening_eindfase", Plaats(offsetof(R, WapeningEindfase)), S::RecordTekst, 20},
        {"wapening_neus", Plaats(offsetof(R, WapeningNeus)), S::RecordTekst, 20},
        {"wapening_strook", Plaats(offsetof(R, WapeningStrook)), S::RecordTekst, 20},
        {"wapening_transport", Plaats(offsetof(R, WapeningTransport)), S::RecordTekst, 20},
        {"wapening_trap_eindfase", Plaats(offsetof(R, WapeningTrapEindfase)), S::RecordTekst, 20},
        {"wapening_trap_transport", Plaats(offsetof(R, WapeningTrapTransport)), S::RecordTekst, 20},
    };
    static const char* const kGeometrie[14] = {"aantrede", "boombreedte", "geometrie3", "trapbreedte", "boomhoogte",
                                               "neushoogte", "bordesdikte", "trapdikte", "neusdiepte", "overspanning",
                                               "traplengte", "optrede", "trapoverspanning", "strookbreedte"};
    for (int i = 0; i < 14; ++i) v.push_back({kGeometrie[i], Plaats(offsetof(R, Geometrie) + 8 * i), S::RecordGetal});
    static const char* const kBelasting[10] = {"extra_permanent", "puntlast", "veranderlijk", "puntlast2",
                                               "transportlast", "gamma_g1", "gamma_g2", "gamma_q1", "psi", "gamma_q2"};
    for (int i = 0; i < 10; ++i) v.push_back({kBelasting[i], Plaats(offsetof(R, Belasting) + 8 * i), S::RecordGetal});
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"bordes", "KrKonb", nullptr, "Krkonb9_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.maakAanroep = BetonHost_Maak;
    d.rekenAanroep = Reken;
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
