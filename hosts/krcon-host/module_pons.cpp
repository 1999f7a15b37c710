// The punching module (Eurocode form) of the concrete family in the host's module job: the
// record's own fields, KrKonb and Krkonb5Eurocode_Uitvoer; before the calculation the strength of
// the grade and the steel of the grade table, as the module's read-back leaves them.
#include <cstddef>
#include <cstring>
#include <vector>

#include "BetonPons.h"
#include "BetonConversie.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_krlib.h"

namespace {

using R = Str_Beton_Pons_Deuvels;

void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb5Eurocode_Initdata(r);
}

int32_t Reken(ModuleReken reken, CKrgPagina* rapport, void* hostData, const char* titel, void* p) {
    BetonHost_ZetMateriaal(static_cast<R*>(p));
    return reken(rapport, hostData, titel, p);
}

int Plaats(size_t v) { return static_cast<int>(v); }

std::vector<ModuleVeld> Velden() {
    using S = ModuleVeldSoort;
    return {
        {"betonkwaliteit", Plaats(offsetof(R, BetonKwaliteit)), S::RecordTekst, 20},
        {"kolompositie", Plaats(offsetof(R, GeometrieOptie1)), S::RecordGeheel},
        {"c1", Plaats(offsetof(R, C1)), S::RecordGetal},
        {"c2", Plaats(offsetof(R, C2)), S::RecordGetal},
        {"randafstand1", Plaats(offsetof(R, RandAfstand1)), S::RecordGetal},
        {"randafstand2", Plaats(offsetof(R, RandAfstand2)), S::RecordGetal},
        {"kolomkop1", Plaats(offsetof(R, GeometrieWaarde)), S::RecordGetal},
        {"kolomkop2", Plaats(offsetof(R, GeometrieWaarde) + 8), S::RecordGetal},
        {"kolomkophoogte", Plaats(offsetof(R, GeometrieWaarde) + 16), S::RecordGetal},
        {"plaatdikte", Plaats(offsetof(R, Dikte)), S::RecordGetal},
        {"rond", Plaats(offsetof(R, GeometrieOptie)), S::RecordGeheel},
        {"staalsoort", Plaats(offsetof(R, StaalSoort)), S::RecordGeheel},
        {"rho_y", Plaats(offsetof(R, Ratio)), S::RecordGetal},
        {"rho_z", Plaats(offsetof(R, Ratio) + 8), S::RecordGetal},
        {"rho2_y", Plaats(offsetof(R, RatioLagen)), S::RecordGetal},
        {"rho2_z", Plaats(offsetof(R, RatioLagen) + 8), S::RecordGetal},
        {"radiale_afstand", Plaats(offsetof(R, RadialeAfstand)), S::RecordGetal},
        {"hoek", Plaats(offsetof(R, Hoek)), S::RecordGetal},
        {"ved", Plaats(offsetof(R, Waarde264)), S::RecordGetal},
        {"vaste_beta", Plaats(offsetof(R, Optie272)), S::RecordGeheel},
        {"beta", Plaats(offsetof(R, Waarde280)), S::RecordGetal},
        {"med_y", Plaats(offsetof(R, Waarde288)), S::RecordGetal},
        {"med_z", Plaats(offsetof(R, Waarde288) + 8), S::RecordGetal},
        {"deuveldiameter", 464, S::RecordGetal},
        {"deuveldekking", Plaats(offsetof(R, DeuvelWaarde)), S::RecordGetal},
        {"rails", Plaats(offsetof(R, DeuvelOptie2) + 4), S::RecordGeheel},
    };
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"pons", "KrKonb", nullptr, "Krkonb5Eurocode_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.maakAanroep = BetonHost_Maak;
    d.vrijRecord = [](void* r) { KRBET_FreeMeldingen(PonsMeldingen(static_cast<R*>(r))); };
    d.rekenAanroep = Reken;
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
