// The plate module of the concrete family in the host's module job: the page container of KrKonb
// with the plate pages (support case, faces, loads), Krkonb4_Getdata and Krkonb4_Uitvoer. The
// module keeps no record: the host hands KrKonb a record that holds only the module number, and
// the report is the part heading.
#include <cstdint>
#include <cstring>
#include <vector>

#include "BetonInvoer.h"
#include "module_beton.h"
#include "module_job.h"
#include "plat_win32.h"

namespace {

void BeginRecord(void* p) {
    const int32_t nummer = BETON_PLATEN;
    std::memcpy(p, &nummer, sizeof nummer);
}

// The plate exports have their own arguments: taken from the library the host loaded.
int32_t Reken(ModuleReken, CKrgPagina* rapport, void* hostData, const char* titel, void*) {
    HMODULE m = LoadLibraryA("krcon");
    using Getdata = int32_t (*)();
    using Uitvoer = int32_t (*)(CKrgPagina*, HINSTANCE, const char*);
    auto getdata = m ? reinterpret_cast<Getdata>(GetProcAddress(m, "Krkonb4_Getdata")) : nullptr;
    auto uitvoer = m ? reinterpret_cast<Uitvoer>(GetProcAddress(m, "Krkonb4_Uitvoer")) : nullptr;
    const int32_t rc = getdata && uitvoer && getdata() == 1 ? uitvoer(rapport, static_cast<HINSTANCE>(hostData), titel) : 0;
    if (m) FreeLibrary(m);
    return rc;
}

ModuleDefinitie Definitie() {
    ModuleDefinitie d{"platen", "KrKonb", nullptr, "Krkonb4_Uitvoer", sizeof(int32_t) * 2, BeginRecord, {}};
    d.zelfOpruimend = true;
    d.maakAanroep = BetonHost_Maak;
    d.rekenAanroep = Reken;
    d.oordeel = [](const void*, float*) { return -1; };
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(Definitie());

}  // namespace
