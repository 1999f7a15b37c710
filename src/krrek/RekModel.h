// The frame model and its building interface. A builder calls, in this order: Rek_CreateModel;
// materials and profiles; the nodes in order; the members in order; all load cases, then per
// load case its loads; the combinations, each followed by its factors; Rek_AllocResults.
// The add functions answer 1, or 0 when memory ran out or a number names nothing in the model.
#pragma once

#include "RekRecords.h"

// Slot: where the caller keeps its model. A model already there is freed first. 0, or 3 when
// out of memory.
int Rek_CreateModel(STR_REK_MODEL** slot);
// Frees the slot's model, clears the current model and the slot, ends the result store; 1.
int Rek_FreeModel(STR_REK_MODEL** slot);

int Rek_AddMaterial(STR_REK_MODEL* model, const char* soort, int16_t norm, const char* kwaliteit, double sterkte);
int Rek_AddProfile(STR_REK_MODEL* model, const char* naam, const char* soort, int16_t norm, const char* kwaliteit);
int Rek_AddProfileReference(STR_REK_MODEL* model, int materiaal, int notRead);
// Completes a steel quality the material database does not know ("S355": yield strength 355).
struct RekPrfMateriaal;
void Rek_SteelGradeFromName(const char* kwaliteit, const char* normNaam, const double selectie[5],
                            RekPrfMateriaal* mat, int* status);

// Node n+1 at (x, 0, z) with springs kx, kz, kr (above 1e14 rigid, not above 1e-15 none), the
// moment limits of a moment-rotation diagram of kr, and prescribed displacements ux, uz, ur.
int Rek_AddNode(STR_REK_MODEL* model, double x, double z, double kx, double kz, double kr, double Mmin, double Mplus,
                double ux, double uz, double ur);
// Member n+1 from node n+1 to node n+2 (the two node arguments are not read).
int Rek_AddMember(STR_REK_MODEL* model, int beginKnoop, int eindKnoop, int profiel, int materiaal, double lengte);
int Rek_AddLoadCase(STR_REK_MODEL* model, const char* naam, double eigenGewichtFactor);
int Rek_AddNodeLoad(STR_REK_MODEL* model, int geval, int knoop, int soort, double waarde, double factor);
int Rek_AddMemberLoad(STR_REK_MODEL* model, int geval, int staaf, int soort, double waarde1, double waarde2,
                      double pos1, double pos2, double factor);
int Rek_AddCombination(STR_REK_MODEL* model, const char* naam, int type);
int Rek_AddCombinationFactor(STR_REK_MODEL* model, int combinatie, int geval, double factor);
// 0, or 3 when out of memory or when the model is incomplete (it must not be solved then).
int Rek_AllocResults(STR_REK_MODEL* model);

// Grows *array by one chunk when count is a multiple of chunk (one zeroed chunk when count is
// 0); the new records are zero. 1, or 0 when out of memory.
int Rek_GrowArray(void** array, int count, int chunk, int recordSize);
template <class T>
int Rek_GrowArray(T** array, int count, int chunk) {
    return Rek_GrowArray(reinterpret_cast<void**>(array), count, chunk, static_cast<int>(sizeof(T)));
}

// Row index of a diagram equal to the four rows (each value within 1e-10), or -1.
int Rek_SameDiagram(const STR_REK_MODEL* model, const double rotaties[4], const double momenten[4]);

// Per node the members that start or end there.
struct RekKnoopStaven {
    int32_t aantal;
    int32_t capaciteit;
    int32_t* staven;  // member indexes
};
struct RekKnoopStaafTabel {
    int32_t nKnopen;
    RekKnoopStaven* knopen;
};
RekKnoopStaafTabel* Rek_NewNodeMemberTable(const STR_REK_MODEL* model);
void Rek_FreeNodeMemberTable(RekKnoopStaafTabel* tabel);

void Init_of_Exit_KRREK(const char* caller, int flag);
float Rel_Info_KRREK();
