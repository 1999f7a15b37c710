// What the host's concrete modules without a page read-back share: the record fields of the
// section head, the reinforcement faces and the stirrup block, and the completion of a record
// before the calculation as the module's read-back would leave it.
#pragma once

#include <cstddef>
#include <vector>

#include "BetonInvoer.h"
#include "module_job.h"

// The fields of the section head (hoogte, breedte, betonkwaliteit, element, staalsoort, fyk,
// beugeldiameter and per face: dekking, staafdiameter, wapening) at the offsets of a record.
void BetonHost_KopVelden(std::vector<ModuleVeld>& v, size_t geometrie, size_t wapening, int zijden);
// The stirrup block's fields; with `afstanden` also the spacings text.
void BetonHost_BeugelVelden(std::vector<ModuleVeld>& v, size_t beugels, bool afstanden);
// The strength of a grade text and the steel's values of the grade table, for a record to take
// over (by value: the records are packed). fyk and the strain stay as given for the user's own
// steel (no table value).
struct BetonHostMateriaal {
    bool sterkteGevonden = false;
    double sterkte = 0.0;
    bool staalGevonden = false;
    double fyk = 0.0, eps = 0.0;
};
BetonHostMateriaal BetonHost_Materiaal(const char* kwaliteit, int32_t staalSoort);
// Copies them into the record's fields of those names.
template <class R>
void BetonHost_ZetMateriaal(R* r) {
    const BetonHostMateriaal m = BetonHost_Materiaal(r->BetonKwaliteit, r->StaalSoort);
    if (m.sterkteGevonden) r->BetonSterkte = m.sterkte;
    if (m.staalGevonden) {
        r->StaalKwaliteit = m.fyk;
        r->Eps_uk_Waarde = m.eps;
    }
}
// The same for the section head and its reinforcement.
void BetonHost_Kop(STR_BETON_DOORSNEDE* g, STR_BETON_WAPENING* w);
// The listed diameters selected when positive, the own diameter (entry 9) when given; with
// `afstanden` the spacings from the text (pieces at ";", whole numbers, at most 6).
void BetonHost_Beugels(STR_BETON_BEUGELS* b, bool afstanden);
// KrKonb as the host calls it.
HWND BetonHost_Maak(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina);

extern "C" {
int32_t Krkonb2_Initdata(Str_Beton_DwarsWap* r, void* genegeerd, const char* diameters);
int32_t Krkonb3_Initdata(Str_Beton_Torsiewap* r, void* genegeerd, const char* diameters);
int32_t Krkonb5Eurocode_Initdata(Str_Beton_Pons_Deuvels* r);
int32_t Krkonb7_Initdata(Str_Beton_Verank_Input* r);
}
