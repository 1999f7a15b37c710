// The anchorage-length module of the concrete family in the host's module job: the page
// container of KrKonb, the fields typed into its anchorage page, Krkonb7_Getdata and
// Krkonb7_Uitvoer.
#include <cstring>
#include <vector>

#include "BetonConversie.h"
#include "module_beton.h"
#include "module_job.h"

namespace {

using R = Str_Beton_Verank_Input;

void BeginRecord(void* p) {
    auto* r = static_cast<R*>(p);
    std::memset(r, 0, sizeof *r);
    Krkonb7_Initdata(r);
}

std::vector<ModuleVeld> Velden() {
    std::vector<ModuleVeld> v;
    BetonHost_PaginaVelden(v, BETON_VERANKERING);
    return v;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"verankering", "KrKonb", "Krkonb7_Getdata", "Krkonb7_Uitvoer", sizeof(R), BeginRecord, Velden()};
    d.zelfOpruimend = true;
    d.maakAanroep = BetonHost_Maak;
    // The check and the calculation through their exports' own types.
    d.controleAanroep = &ModuleRoep<int32_t (*)(R*)>::Controle;
    d.rekenAanroep = &ModuleRoep<int32_t (*)(CKrgPagina*, HINSTANCE, const char*, R*)>::Reken;
    d.oordeel = [](const void*, float*) { return -1; };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
