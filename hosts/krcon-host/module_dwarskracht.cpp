// The shear module of the concrete family in the host's module job: the record's own fields (the
// module's input pages are not read back here), KrKonb for the page container and
// Krkonb2_Uitvoer. Before the calculation the host completes the record as the module's input
// read-back does: the strength of the grade, the steel of the grade table, the selection of the
// listed diameters and the own diameter, the spacings of the spacings text.
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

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
    r->WapeningGegevens.TypeSpanRekStaal = 1;
    r->ReferentiePeriode = 50;
}

int32_t Reken(ModuleReken reken, CKrgPagina* rapport, void* hostData, const char* titel, void* p) {
    auto* r = static_cast<R*>(p);
    BetonHost_Kop(&r->Geometrie, &r->WapeningGegevens);
    BetonHost_Beugels(&r->Beugels, true);
    return reken(rapport, hostData, titel, p);
}

std::vector<ModuleVeld> Velden() {
    std::vector<ModuleVeld> v;
    BetonHost_KopVelden(v, offsetof(R, Geometrie), offsetof(R, WapeningGegevens), 2);
    BetonHost_BeugelVelden(v, offsetof(R, Beugels), true);
    v.push_back({"ned", static_cast<int>(offsetof(R, BelastingWaarde1)), ModuleVeldSoort::RecordGetal});
    v.push_back({"trekzijde", static_cast<int>(offsetof(R, BelastingOptie)), ModuleVeldSoort::RecordGeheel});
    v.push_back({"med", static_cast<int>(offsetof(R, BelastingWaarde2)), ModuleVeldSoort::RecordGetal});
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"dwarskracht", "KrKonb", nullptr, "Krkonb2_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.maakAanroep = BetonHost_Maak;
    d.rekenAanroep = Reken;
    // The module designs or checks stirrups against no given shear force: nothing to judge.
    d.oordeel = [](const void*, float*) { return -1; };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
