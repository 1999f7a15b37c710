// Support conditions in the band system: fixed directions, prescribed displacements, linear
// springs and springs with a force-displacement diagram, each possibly along inclined axes.
#pragma once

#include "RekRecords.h"

// Eliminates a prescribed value v in equation e; the system stays symmetric.
void Rek_PrescribeEquation(double** rijen, double* f, int N, int B, int e, double v);
// Puts the supports into the system. verplaatsingen holds per support its displacement of the
// previous iteration; supports at unconnected nodes, and with the phase switch those whose
// exclusion flag is set, are skipped. *buitenEersteTak is set when a diagram spring acts off
// its first branch.
void Rek_ApplySupports(STR_REK_MODEL* model, const double* verplaatsingen, double** rijen, double* f, int N, int B,
                       int geval, const int* hernummering, double minimaleStijfheid, const int* losseKnopen,
                       int fase, int* buitenEersteTak);
// Turns the whole system into axes rotated by the angle (degrees).
void Rek_RotateSystem(const STR_REK_MODEL* model, double** rijen, double* f, int N, int B, double hoekGraden);
// Tangent stiffness of the diagram branch at u, and its intercept (force = s u + c).
double Rek_DiagramTangent(const STR_REK_VEERDIAGRAM* rijen, int nRijen, const STR_REK_OPLEGGING& oplegging, double u,
                          double* c);
// Updates the per-support displacements of the diagram springs from the solution and answers
// the largest relative change in percent; *aantal receives the number of acting diagram springs.
double Rek_SpringChange(const STR_REK_MODEL* model, double* verplaatsingen, const double* oplossing, int geval,
                        double demping, const int* hernummering, int* aantal, const int* losseKnopen, int fase);
// The angle (degrees) of an inclined-support record in the model's plane.
double Rek_InclinedAngle(const STR_REK_MODEL* model, int schuin);
