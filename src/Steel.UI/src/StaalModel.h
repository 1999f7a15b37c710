// The check record of one composite steel member for one solved load combination, built from the
// frame kernel: the member chain with its profiles and materials, the end-support codes and the
// buckling classification, the set-up messages, the standard sections, the section forces in mm,
// N and Nmm, the lateral-torsional buckling input and the stability data of the module.
#pragma once

#include "ProcesStaalRecords.h"
#include "StlStaal.h"

struct STR_REK_MODEL;
struct STR_REK_KNOOP;

// Fills R for member row rij of the module's tables; on a failed set-up R is the minimal
// two-section record.
void StaalModel_VulStaaf(STR_REK_MODEL* model, StaalToetsInstellingen* instellingen, StaalModelLijsten* lijsten,
                         int rij, STR_STAAL* R);
// Chain, profiles and end supports; *mislukt 1 when a message of severity 10 is present.
void StaalModel_Opzet(STR_REK_MODEL* model, StaalModelLijsten* lijsten, int rij, STR_STAAL* R, double* hoek,
                      int* mislukt);
// SG (and nstvn) of R for the run of kernel member indexes eerste .. laatste; the length in mm.
void StaalModel_Staafketen(STR_REK_MODEL* model, int eerste, int laatste, STR_STAAL* R, int* balk, int* soort,
                           float* lengte, double* hoek);
// The rigid supports of the node (from 1) as 100 x, 10 z, 1 rotation in three digits, and the
// direction of an inclined support; *gevonden 0 when the node has no rigid support.
void StaalModel_KnoopOplegCode(const STR_REK_MODEL* model, int knoop, int* gevonden, int cijfers[3], double* hoek);
double StaalModel_KnoopCoord(const STR_REK_KNOOP* knoop, int welke);
// Direction of the line from point 1 to point 2 in degrees in [0, 360).
double StaalModel_Richting(double x1, double z1, double x2, double z2, bool omkeren);
