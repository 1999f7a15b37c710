// Check sections of a composite steel member and the forces at them: the standard fractions of
// the length, the joints between the members of the run, the lateral restraint positions, the
// frame kernel's critical positions and the extreme of the out-of-plane moment; close sections
// merged (their position kinds ORed) and the forces per section read from the solved kernel model
// in kN, kNm and kN/m (unit code 12).
#pragma once

#include <cstdint>

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

struct STR_REK_MODEL;
struct STR_REK_SELECTIE;

// Position kinds of a check section (eSoortPos bits).
enum StaalSnedeSoort : int32_t {
    SNEDE_BEGIN = 1,
    SNEDE_EINDE = 2,
    SNEDE_VERBINDING = 4,   // two sections, 2 mm before and after a joint of the run
    SNEDE_MIDDEN = 8,
    SNEDE_KWART = 16,
    SNEDE_DRIEKWART = 32,
    SNEDE_EXTRA = 64,       // tenths, the moment extreme, segment boundaries
    SNEDE_KRITIEK_1 = 128,
    SNEDE_KRITIEK_0 = 256,
    SNEDE_KRITIEK_4 = 512,
    SNEDE_KIP_BOVEN = 1024,
    SNEDE_KIP_ONDER = 2048,
    SNEDE_KIP_BOVEN_VRIJ = 0x10000,  // top flange not continuously restrained
    SNEDE_KIP_ONDER_VRIJ = 0x20000,
};

// Absence thresholds of the governing profile (N, N and Nmm).
struct StaalDrempels {
    float N;
    float V;
    float M;
};

// The axis index of a profile orientation: 0 for 0 and 2 (bending about y), else 1.
int StaalSnede_As(int32_t rich);
// The axis index of the profile of the member entry of a section (0-based section index).
int StaalSnede_AsVanSnede(const STR_STAAL* R, int snede);

// One section at x (two at x - 2 and x + 2 for kind 4); the array grows in blocks of 10 entries.
// False when it cannot grow.
bool StaalSnede_Toevoegen(float x, int32_t soort, int16_t* n, Ptr32<STR_DOORSN_STAALSTAAF>* DG);
// The standard positions, the member joints and the lateral restraint positions of set 0.
bool StaalSnede_Standaard(STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int16_t* n);
// iStaafVolgNr of the first n sections.
void StaalSnede_StaafNummers(int16_t n, STR_INVOER_GEG* IG);
// Snaps to L, drops what lies outside, sorts, merges sections closer than 1.5 mm and renumbers.
void StaalSnede_Ordenen(STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int16_t* n);
// Sections at kernel positions (m), k per position (2 or 3), with an offset of 2 mm where a force
// jumps at the position.
bool StaalSnede_Kritiek(STR_REK_MODEL* model, const STR_REK_SELECTIE* selectie, int nPos, const double* posities,
                        int32_t soort, int k, const StaalDrempels& d, int16_t* n, STR_INVOER_GEG* IG);
// The whole section and force step for member row rij of the module's tables.
bool StaalSnede_KrachtenUitRaamwerk(STR_REK_MODEL* model, StaalToetsInstellingen* instellingen,
                                    StaalModelLijsten* lijsten, int rij, STR_STAAL* R, const StaalDrempels& d);
// iStartSnede and iEindeSnede of every member entry from the sections' member numbers.
void StaalModel_SnedenPerStaaf(STR_INVOER_GEG* IG);
// The component (0 nsd, 1 vsd[0], 2 vsd[1], 3 mwr, 4 msd[0], 5 msd[1]) of the first section from
// index start whose kinds include the bit; 0 when none.
float StaalSnede_Waarde(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, int32_t bit, int component, int start);

// A profile name made comparable as a Dividared name ("SB " becomes "DIVIDARED ").
void Dividared_NormNaam(char* naam, int grootte);
// 0 when the two names are the same Dividared profile (case-insensitive).
int Dividared_NaamGelijk(const char* naam1, const char* naam2, bool behoud);
