// The arbitrary steel member's own part of the calculation report: the input, the load diagram
// (also the load figure of the load page) and per fundamental combination and plane the force
// diagrams of the kernel results. The verification engine's report follows it.
#pragma once

#include <cstdint>
#include <string>

#include "plat_win32.h"

class CKrgPagina;
struct STR_REK_MODEL;
struct STR_STAAL_WILLEKEURIGESTAAF;

// The text collection of the report.
inline constexpr int kWillekeurigeStaafRapportTeksten = 18113;

void StaalWillekeurigeStaaf_UitvoerInvoer(CKrgPagina* pagina, HMODULE tekst, STR_STAAL_WILLEKEURIGESTAAF* record,
                                          int staafSoort);
// Nothing unless the member kind is 1.
void StaalWillekeurigeStaaf_UitvoerKrachten(CKrgPagina* pagina, HMODULE tekst, STR_STAAL_WILLEKEURIGESTAAF* record,
                                            int staafSoort, int nGevallen, int nCombinaties);
// One force diagram (component 1 shear force, 2 bending moment) of the model's current result
// set in the area; 0 when the kernel cannot prepare the force line.
int StaalWillekeurigeStaaf_TekenKrachten(CKrgPagina* pagina, STR_REK_MODEL* model,
                                         const STR_STAAL_WILLEKEURIGESTAAF* record, float breedte, float hoogte,
                                         float x, float y, int component, int resultaatSoort);
// Whether the plane (0 in plane, 1 out of plane) carries a load that gives a force diagram.
bool StaalWillekeurigeStaaf_VlakBelast(const STR_STAAL_WILLEKEURIGESTAAF* record, int vlak);
// An extreme of a member result from the kernel's member extremes (component 1 shear force, 2
// bending moment; kind 0 and 1 the start value, 2 the largest, 3 the smallest, 4 and 5 the end
// value) and its position along the member [m]; 0 for anything else.
double StaalWillekeurigeStaaf_KrachtWaarde(STR_REK_MODEL* model, int staaf, int component, int soort,
                                           double* positie);
// The load diagram in the area (mm on the page, or the control's pixels on a screen drawing);
// with profiles the profile and the turned profile are drawn at the edges.
void StaalWillekeurigeStaaf_TekenBelastingen(CKrgPagina* pagina, const STR_STAAL_WILLEKEURIGESTAAF* record,
                                             float breedte, float hoogte, float x, float y, int metProfielen);
// A profile sketch in an area: an I-shape from the profile's dimensions, else its outline box,
// turned a quarter turn when the name carries a direction of kind 1 or 3.
void StaalWillekeurigeStaaf_TekenProfielSchets(CKrgPagina* pagina, const char* naam, float x, float y, float breedte,
                                               float hoogte);
// The report's entries of the module (made at load; tests make them again after a module reset).
void StaalWillekeurigeStaaf_KoppelUitvoer();
// A text of the language library's string table ("" when it has none).
std::string StaalWillekeurigeStaaf_StringTekst(int id);
