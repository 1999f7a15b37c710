// What the printed outputs of the concrete modules share: the two output text tables (list
// names and choice words; line formats, headings and attributes), the line reserve, the message
// list print, the release of the section work records, the decimals of a value and the grouped
// list of stirrup diameter-spacing pairs of the shear output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BetonInvoer.h"
#include "plat_krbet.h"
#include "plat_win32.h"

class CKrgPagina;

enum : int {
    BETON_TEKSTEN_A = 18000,
    BETON_TEKSTEN_B_BALK = 18011,
    BETON_TEKSTEN_B_PLAAT = 18014,
    BETON_TEKSTEN_A_MAX = 30,
    BETON_TEKSTEN_B_MAX = 250,
};

// Loads table A (18000) and table B (18011, or 18014 for the slab outputs): 1 when A holds more
// than 9 texts and B more than 69, each with its handle; 0 otherwise (what was loaded stays).
int Beton_LaadUitvoerTeksten(HINSTANCE tekstBibliotheek);
int Beton_LaadUitvoerTekstenPlaat(HINSTANCE tekstBibliotheek);
void Beton_VrijUitvoerTeksten();
// Text n of a table ("" outside the loaded texts) and a B text as a printf format.
const char* Beton_TekstA(int n);
const char* Beton_TekstB(int n);
const char* Beton_FormaatB(int n);
int Beton_AantalTekstenA();
int Beton_AantalTekstenB();
// Token i of a ";"-list of table A (at most n tokens); "" when there is no such token.
std::vector<std::string> Beton_Lijst(const char* tekst, int n, const char* scheiding = ";");
// The lever-arm line of the shear and torsion reports: the chosen kind (1 from MRd, 2 from MEd,
// 3 0.9 d) and the z it gave [mm]; false (nothing printed) when the texts hold no name for it.
bool Beton_PrintHefboomsarm(CKrgPagina* p, int32_t soort, double z);
// The names of the stress-strain relations the section analysis computes with: the concrete of
// a TypeSpanRekBeton and the reinforcing steel of a TypeSpanRekStaal.
const char* Beton_DiagramBeton(int32_t soort);
const char* Beton_DiagramStaal(int32_t soort);
// Keeps the next n lines (or the given height) together on one sheet; 1 when a new sheet started.
int32_t Beton_Reserveer(CKrgPagina* pagina, int32_t regels, float hoogte = 0.0f, int32_t modus = 2);

void Beton_PrintMeldingen(CKrgPagina* pagina, const KRBET_MELDINGEN* lijst);
void Beton_VrijDoorsneden(BETONDRSN* werk, int32_t n);
// The decimals needed to show x: the least i (0 to 9) with |x 10^i - trunc(x 10^i)| < 1e-6; else 10.
int Beton_AantalDecimalen(double x);

// A stirrup diameter with its spacings as the grouped list reads them.
struct BetonBeugelRij {
    double diameter;
    int32_t geselecteerd;
    int32_t eigenCategorie;
    int32_t categorie[6];
};
// The spacings shown: the first always, spacing k when it differs from spacing k - 1 and is > 0.
void Beton_GetoondeAfstanden(const double afstand[6], int32_t getoond[6]);
int Beton_MaxBeugelCategorie(const BetonBeugelRij* rijen, int n, const int32_t getoond[6]);
// Distinct categories (> 0, not the diameter's own) of the shown spacings of the selected
// diameters; 0 when the largest category is below 2.
int Beton_AantalBeugelCategorieen(const BetonBeugelRij* rijen, int n, const int32_t getoond[6]);
// The lines of the grouped list: {category, "r8-200 r8-150 "} in walking order.
std::vector<std::pair<int32_t, std::string>> Beton_BeugelCategorieRegels(const BetonBeugelRij* rijen, int n,
                                                                         const double afstand[6],
                                                                         const int32_t getoond[6]);
// Prints those lines with text B 243 (category, pairs), each line reserved on its own.
void Beton_PrintBeugelCategorieen(CKrgPagina* pagina, const BetonBeugelRij* rijen, int n, const double afstand[6],
                                  const int32_t getoond[6]);

// The minimum-cover step of the beam outputs: per face (four for torsion, else two) the face's
// class, stirrup and bar diameters into its cover block, whose covers the concrete library fills.
// With candidate stirrups (a beam's shear or torsion) each face takes the candidate needing the most
// cover; without them the record's stirrup diameter.
void Beton_BepaalMinDekking(int32_t moduleNummer, const STR_BETON_DOORSNEDE& g, STR_BETON_WAPENING* w,
                            const std::vector<double>& beugels = {});
// The selected diameters (> 0) among the first `aantal` entries of a completed stirrup list.
std::vector<double> Beton_KandidaatBeugels(const STR_BETON_BEUGELS& lijst, int32_t aantal);
// The opening block of the beam outputs; soort 0 bending, 2 shear, 3 torsion (1 as 0).
void Beton_PrintAlgemeneGegevens(CKrgPagina* pagina, HINSTANCE tekst, const STR_BETON_DOORSNEDE& g,
                                 const STR_BETON_WAPENING& w, const int32_t* janee, const BETONDRSN* drsn,
                                 int32_t ontwerp, int32_t soort, int32_t slotgetal, int32_t scheurType);
// "<" when |actie| does not exceed |capaciteit| (single precision), else ">".
const char* Beton_Vergelijk(double actie, double capaciteit);
// The table rows of an output in the fixed-width font, and back to the body font.
void Beton_TabelFont(CKrgPagina* pagina, bool aan);
// A verdict line of the slab outputs: text B n with one text, its characters in bold (at most 58).
void Plaat_PrintMetNadruk(CKrgPagina* pagina, int n, const char* argument);
