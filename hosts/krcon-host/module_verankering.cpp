// The anchorage-length module of the concrete family in the host's module job: the record's own
// fields, KrKonb and Krkonb7_Uitvoer; before the calculation the strength of the grade and the
// steel of the grade table, as the module's read-back leaves them.
#include <cstddef>
#include <cstring>
#include <vector>

#include "BetonConversie.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_krlib.h"

namespace {

using R = Str_Beton_Verank_Input;

void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb7_Initdata(r);
}

int32_t Reken(ModuleReken reken, CKrgPagina* rapport, void* hostData, const char* titel, void* p) {
    BetonHost_ZetMateriaal(static_cast<R*>(p));
    return reken(rapport, hostData, titel, p);
}

int Plaats(size_t v) { return static_cast<int>(v); }

std::vector<ModuleVeld> Velden() {
    return {
        {"betonkwaliteit", Plaats(offsetof(R, BetonKwaliteit)), ModuleVeldSoort::RecordTekst, 20},
        {"staalsoort", Plaats(offsetof(R, StaalSoort)), ModuleVeldSoort::RecordGeheel},
        {"diameter", Plaats(offsetof(R, Diameter)), ModuleVeldSoort::RecordGetal},
        {"staalspanning", Plaats(offsetof(R, Staalspanning)), ModuleVeldSoort::RecordGetal},
        {"aanhechting", Plaats(offsetof(R, Optie60)), ModuleVeldSoort::RecordGeheel},
        {"belasting", Plaats(offsetof(R, Optie68)), ModuleVeldSoort::RecordGeheel},
        {"dekking", Plaats(offsetof(R, Dekking)), ModuleVeldSoort::RecordGetal},
        {"staafafstand", Plaats(offsetof(R, Waarde128)), ModuleVeldSoort::RecordGetal},
        {"factor_k", Plaats(offsetof(R, FactorK)), ModuleVeldSoort::RecordGetal},
        {"dwarswapening", Plaats(offsetof(R, Waarde72)), ModuleVeldSoort::RecordGetal},
        {"verankering", Plaats(offsetof(R, Optie140)), ModuleVeldSoort::RecordGeheel},
        {"staafsoort", Plaats(offsetof(R, Optie120)), ModuleVeldSoort::RecordGeheel},
    };
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"verankering", "KrKonb", nullptr, "Krkonb7_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.maakAanroep = BetonHost_Maak;
    d.rekenAanroep = Reken;
    d.oordeel = [](const void*, float*) { return -1; };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
