// Division points of a member and the fixed-end forces of member loads: every member load is
// turned into end values at the member's two ends and written onto the division points along
// the member, per load kind and direction, with shear deformation.
#pragma once

#include "RekRecords.h"

// A member load as the fixed-end routines receive it.
struct RekLokaleLast {
    char last;      // P point load, Q distributed, M point moment, W distributed moment about the axis, T temperature
    char richting;  // X, Y, Z
    char stelsel;   // L member axes; G and P global, given along the projection; other: global, along the member
    double waarde1;
    double waarde2;
    double a;       // distance from the start node
    double b;       // Q and W: distance of the load's end from the end node
    double factor;
};

// Section values of the fixed-end forces.
struct RekDoorsnede {
    double E;
    double I1;  // in-plane bending (loads in z, moments about y)
    double I2;  // the other axis (loads in y, moments about z)
    double A;
    double As1; // shear areas; above 1e8: no shear deformation
    double As2;
    double nu;
    double h;           // height, for temperature gradients
    double zwaartepunt; // centroid distance, for the temperature at the centroid
    double alpha;
};

// Index of the division point at x (found or inserted), or -1 when out of memory.
int Rek_AddDivisionPoint(STR_REK_STAAFWERK* werk, double x, int tweedeSet, double tolerantie);
// Places a distributed load over a stretch of division points; 1 when it covers one.
int Rek_SpreadLoad(STR_REK_STAAFWERK* werk, RekLokaleLast* last, double projectie, double L, int tweedeSet,
                   int* eerste, int* laatste);
// Zeroes the twelve end values (six per end: x, y, z, rotations about x, y, z) and adds the
// fixed-end forces of one load. Start and end point are the member's (offset) end points.
void Rek_MemberLoadEndForces(double eind[12], const double begin3[3], const double eind3[3], const RekLokaleLast& last,
                             const RekDoorsnede& doorsnede, STR_REK_STAAFWERK* werk, int segment);
// The same for a load in member axes and one direction.
void Rek_LocalLoadEndForces(double eind[12], const RekLokaleLast& last, double L, const RekDoorsnede& doorsnede,
                            STR_REK_STAAFWERK* werk);

// Fixed-end forces per load kind; with the point switch the load is also written onto the
// division points.
void Rek_AxialPointEndForces(double* N1, double* N2, double P, double a, double L, STR_REK_STAAFWERK* werk,
                             const RekLokaleLast* last, int punten);
void Rek_PointEndForces(double* V1, double* V2, double* M1, double* M2, double P, double a, double L, double EI,
                        double p, STR_REK_STAAFWERK* werk, const RekLokaleLast* last);
void Rek_TorsionMomentEndForces(double* T1, double* T2, double M, double a, double L, STR_REK_STAAFWERK* werk,
                                const RekLokaleLast* last, int punten);
void Rek_MomentEndForces(double* V1, double* V2, double* M1, double* M2, double M, double a, double L, double EI,
                         double p, STR_REK_STAAFWERK* werk, const RekLokaleLast* last);
void Rek_AxialLoadEndForces(double* N1, double* N2, RekLokaleLast* last, double L, STR_REK_STAAFWERK* werk, int punten);
void Rek_TransverseLoadEndForces(double* V1, double* V2, double* M1, double* M2, RekLokaleLast* last, double L,
                                 double EI, double p, STR_REK_STAAFWERK* werk, int punten);
void Rek_AxisMomentLoadEndForces(double* T1, double* T2, RekLokaleLast* last, double L, STR_REK_STAAFWERK* werk,
                                 int punten);
