// The torsion module of the concrete family in the host's module job: the record's own fields,
// KrKonb and Krkonb3_Uitvoer, the record completed before the calculation as for shear.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "BetonConversie.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_krbet.h"

namespace {

using R = Str_Beton_Torsiewap;

void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb3_Initdata(r, nullptr, nullptr);
    r->Geometrie.TypeSpanRekBeton = SPANREK_PARABOOL;
    r->WapeningGegevens.TypeSpanRekStaal = 1;
    r->ReferentiePeriode = 50;
}

int32_t Reken(ModuleReken reken, CKrgPagina* rapport, void* hostData, const char* titel, void* p) {
    auto* r = static_cast<R*>(p);
    BetonHost_Kop(&r->Geometrie, &r->WapeningGegevens);
    BetonHost_Beugels(&r->Beugels, false);
    return reken(rapport, hostData, titel, p);
}

std::vector<ModuleVeld> Velden() {
    std::vector<ModuleVeld> v;
    BetonHost_KopVelden(v, offsetof(R, Geometrie), offsetof(R, WapeningGegevens), 2);
    BetonHost_BeugelVelden(v, offsetof(R, Beugels), false);
    static const char* const kNamen[10] = {"ned", "med", "ted", "ved", "last_a", "last_b", "lengte", "x", "factor_c",
                                           "factor_d"};
    for (int i = 0; i < 10; ++i)
        v.push_back({kNamen[i], static_cast<int>(offsetof(R, TorsieWaarden) + 8 * i), ModuleVeldSoort::RecordGetal});
    v.push_back({"factor_e", static_cast<int>(offsetof(R, LaatsteWaarde)), ModuleVeldSoort::RecordGetal});
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"torsie", "KrKonb", nullptr, "Krkonb3_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.maakAanroep = BetonHost_Maak;
    d.rekenAanroep = Reken;
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
