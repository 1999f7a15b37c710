// Force lines on report pages: the course of the deflection, shear force, bending moment or
// normal force along a member, drawn with the page's pen in the member's own axes (the caller
// sets up the figure and the axes of the member).
#pragma once

#include "RekRecords.h"
#include "plat_krgrf.h"

// Display kinds: what a force line shows.
enum : int {
    REK_LIJN_DOORBUIGING = 0,
    REK_LIJN_DWARSKRACHT = 1,
    REK_LIJN_MOMENT = 2,
    REK_LIJN_NORMAALKRACHT = 10,
    REK_LIJN_OMHULLENDE_DOORBUIGING = 31,
};

// The caller's drawing settings; only the display kind is read.
struct RekKrachtLijnInstellingen {
    int32_t weergave;
};

// Prepares the force lines of result kind soort: the twelve result blocks, whether they hold two
// sets, the member results brought up to date, the component (6-component numbering), the value
// within its equation type, the equation type and the scale for a drawing of height hoogte.
// Returns the first used block (0, 2, 4 or 6), or -1 when the kind has no bending courses (the
// out-arguments are then left as they were).
int Rek_BereidKrachtLijnVoor(CKrgPagina* pagina, STR_REK_MODEL* model, RekVerloopTabel blokken[kRekBlokken], int soort,
                             double hoogte, int* tweeSets, const RekKrachtLijnInstellingen* instellingen,
                             int* component, int* grootheid, int* type, float* schaal, double* grootste,
                             int geselecteerd, const int* staafVlaggen, const int* knoopVlaggen);

// The scale of a force line: drawing height over the largest value of the display kind (the
// frame's extremes, or those of the flagged members' groups; for the deflection also the largest
// node displacement of the kind's envelope). *grootste receives that value.
float Rek_KrachtLijnSchaal(CKrgPagina* pagina, int weergave, STR_REK_MODEL* model, double* grootste, int soort,
                           int geselecteerd, double hoogte, int notRead, const int* staafVlaggen,
                           const int* knoopVlaggen);

// The block to draw for set 0 or 1 of a component.
int Rek_KrachtLijnBlok(int tweeSets, int component, int set, int eersteBlok);

// Draws the force line of member index staaf from the course table (its records of that member).
// set is the pass being drawn (0 the first, 1 the second of two sets). With axialeVerschuiving the
// deflection line is shifted along the member by its axial displacement.
void Rek_TekenKrachtLijn(CKrgPagina* pagina, STR_REK_MODEL* model, int staaf, int set, int weergave, float schaal,
                         int soort, RekVerloopTabel tabel, int type, int grootheid, int notRead, int tweeSets,
                         int axialeVerschuiving);

// The largest magnitude of the x and z displacement over the nodes (the flagged ones when flags
// are given) in the node envelope of result kind soort; 0 when the kind has none.
double Rek_MaxKnoopVerplaatsing(STR_REK_MODEL* model, int soort, const int* knoopVlaggen);
// The largest magnitude among the member-group extremes of the display kind, over the groups with
// a flagged member (all groups without flags); values beyond 1e37 are left out.
double Rek_MaxGroepWaarde(STR_REK_MODEL* model, int weergave, const int* staafVlaggen);
