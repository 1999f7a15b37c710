// What the host's concrete modules share: the fields of their input pages, the host's list of
// stirrup diameters, and for the punching module (no page read-back) the completion of its record
// before the calculation as the module's read-back would leave it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "BetonInvoer.h"
#include "module_job.h"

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
// The fields of the module's input pages as the host types them (the page library's table).
void BetonHost_PaginaVelden(std::vector<ModuleVeld>& v, int32_t module);
// The host's list of stirrup diameters to choose from (`aantal_beugeldiameters`,
// `beugeldiameter_1` to `_9`), written into the record before the page is made, as the package
// host passes its diameter setting to the module's defaults.
void BetonHost_BeugelLijstVelden(std::vector<ModuleVeld>& v, size_t beugels);
// The listed diameters selected when positive (before the page shows the list).
void BetonHost_BeugelLijst(STR_BETON_BEUGELS* b);
// The fields a stored part holds that no page field sets (the package sets them in its own dialogs),
// as keys of the record: `spanrek_beton` (the concrete's stress-strain diagram, 0 Figure 3.2, 1
// parabola-rectangle 3.3, 2 bilinear 3.4, 3 rectangular 3.5), `spanrek_staal` (the reinforcing
// steel's, 1 inclined top branch 3.8 A, 2 horizontal 3.8 B) and `levensduur` (the design working
// life in years of the cover, 4.4.1.2), at their byte offsets in the module's record.
void BetonHost_RecordVelden(std::vector<ModuleVeld>& v, size_t spanrekBeton, size_t spanrekStaal, size_t levensduur);
// The governing unity check of a slab's blocks, as its report judges them: the bars needed over
// those given, the crack width over its limit, the deflections over L/250 and L/333, a stress over
// its limit; a block the calculation marked (or a deflection not known) fails with 999.
struct STR_STROOK_WAPENING;
struct STR_STROOK_SCHEUR;
class BetonHostStrookUc {
public:
    void Buiging(const STR_STROOK_WAPENING& w);
    void Scheur(const STR_STROOK_SCHEUR& s);
    // The final and the additional deflection, each under the text that names it.
    void Doorbuiging(const double d[4], unsigned eind, unsigned bijkomend);
    void Verhouding(double actie, double grens);
    // The text that names the checks given next (a part and its check), for the verdict.
    void Deel(unsigned tekst) { deel_ = tekst; }
    // 1 with the unity check (the host's oordeel answer).
    int Uitkomst(float* uc) const;
    // The text of the governing check (0: none set).
    unsigned Maatgevend() const { return maatgevend_; }

private:
    double uc_ = 0.0;
    unsigned deel_ = 0, maatgevend_ = 0;
    void Neem(double uc);
};
// The key whose value switches on a field of the beam pages (buiging, dwarskracht, torsie): the
// further dimensions by the section shape, the cover to the main bars by the face's layer mode 1,
// the layer mode by a slab element, fyk and eps_uk by a User steel; empty for another field.
std::string BetonHost_Schakelaar(const std::string& veld);
// The same for the slab pages (balkon, bordes): the cover to the main bars by their layer.
std::string BetonHost_PlaatSchakelaar(const std::string& veld);
// KrKonb as the host calls it.
HWND BetonHost_Maak(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina);

extern "C" {
int32_t Krkonb2_Initdata(Str_Beton_DwarsWap* r, void* genegeerd, const char* diameters);
int32_t Krkonb3_Initdata(Str_Beton_Torsiewap* r, void* genegeerd, const char* diameters);
int32_t Krkonb5Eurocode_Initdata(Str_Beton_Pons_Deuvels* r);
int32_t Krkonb7_Initdata(Str_Beton_Verank_Input* r);
int32_t Krkonb8_Initdata(STR_BETON_BALKONPLAAT* r);
int32_t Krkonb9_Initdata(STR_BETON_BORDESPLAAT* r);
}
