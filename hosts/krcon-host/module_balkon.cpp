// The balcony-slab module of the concrete family in the host's module job (module number 9,
// served by Krkonb8_Uitvoer): the record's own fields, KrKonb and the calculation export; before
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

using R = STR_BETON_BALKONPLAAT;

// A new record: a slab of 200 on 3 m in C30/37 with B500B, covers 25, the factors of the Dutch
// annex (1.35/1.2 and 1.5), psi 0.25 and the concrete weight 25 kN/m3.
void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    r->TypeBetonBerekening = BETON_BALKON;
    const double geometrie[7] = {200.0, 1200.0, 300.0, 300.0, 3000.0, 150.0, 150.0};
    std::memcpy(r->Geometrie, geometrie, sizeof geometrie);
    Beton_KopieerTekst(r->BetonKwaliteit, sizeof r->BetonKwaliteit, "C30/37");
    r->SG_Beton = 25.0;
    r->StaalSoort = 5;
    r->TypeSpanRekStaal = 1;
    r->TypeSpanRekBeton = SPANREK_PARABOOL;
    r->Dekking[0] = r->Dekking[1] = 25.0;
    r->MilieuGegevens[0].Milieu = r->MilieuGegevens[1].Milieu = MIL_XC3;
    r->GrootsteKorrel = 16.0;
    r->KruipFactor = 2.7;
    r->DiameterVerdeelWapening = 8.0;
    r->ZijdeTransportWapening = 0;
    const double belasting[12] = {0.0, 0.0, 0.0, 0.0, 2.5, 1.35, 1.2, 1.5, 1.0, 0.25, 1.0, 1.5};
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
        {"betonkwaliteit", Plaats(offsetof(R, BetonKwaliteit)), S::RecordTekst, 20},
        {"sg_beton", Plaats(offsetof(R, SG_Beton)), S::RecordGetal},
        {"staalsoort", Plaats(offsetof(R, StaalSoort)), S::RecordGeheel},
        {"dekking_boven", Plaats(offsetof(R, Dekking)), S::RecordGetal},
        {"dekking_onder", Plaats(offsetof(R, Dekking) + 8), S::RecordGetal},
        {"kruipfactor", Plaats(offsetof(R, KruipFactor)), S::RecordGetal},
        {"verdeelwapening", Plaats(offsetof(R, DiameterVerdeelWapening)), S::RecordGetal},
        {"laag_hoofdwapening", Plaats(offsetof(R, LaagHoofdwapening)), S::RecordGeheel},
        {"zijde_transportwapening", Plaats(offsetof(R, ZijdeTransportWapening)), S::RecordGeheel},
        {"wapening_eindfase", Plaats(offsetof(R, WapeningEindfase)), S::RecordTekst, 20},
        {"wapening_balustrade", Plaats(offsetof(R, WapeningBalustrade)), S::RecordTekst, 20},
        {"wapening_gevel", Plaats(offsetof(R, WapeningGevel)), S::RecordTekst, 20},
        {"wapening_transport", Plaats(offsetof(R, WapeningTransport)), S::RecordTekst, 20},
    };
    static const char* const kGeometrie[7] = {"plaatdikte", "plaatbreedte", "hoogte_balustradebalk",
                                              "hoogte_gevelbalk", "overspanning", "breedte_balustradebalk",
                                              "breedte_gevelbalk"};
    for (int i = 0; i < 7; ++i) v.push_back({kGeometrie[i], Plaats(offsetof(R, Geometrie) + 8 * i), S::RecordGetal});
    static const char* const kBelasting[12] = {"puntlast", "lijnlast_gevel", "lijnlast_balustrade", "randlast",
                                               "veranderlijk", "gamma_g1", "gamma_g2", "gamma_q1", "transportlast",
                                               "psi", "extra_permanent", "gamma_q2"};
    for (int i = 0; i < 12; ++i) v.push_back({kBelasting[i], Plaats(offsetof(R, Belasting) + 8 * i), S::RecordGetal});
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"balkon", "KrKonb", nullptr, "Krkonb8_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.maakAanroep = BetonHost_Maak;
    d.rekenAanroep = Reken;
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
