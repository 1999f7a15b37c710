// A beam over one, two or three spans, hinged at the ends and continuous over the interior
// supports, one uniform load per span and one EI: support moments, the largest field moment and
// the largest deflection per span; the load per span of the characteristic and ultimate cases;
// the root finders of the deflection step. Single precision unless said otherwise.
#pragma once

#include <cstdint>

// One span: zero-moment points, largest field moment, up to three deflection extremes (left,
// middle, right slot; mm, positions m) and the end shears. Units kN, m.
struct OverspanningVeld {
    float nulpunt[2];
    float xMax, mMax;
    float xDoorbuiging[3];
    float doorbuiging[3];
    float VA, VB;
};

// n spans (1 to 3; any other n leaves every output 0), spans in mm (converted in place and
// restored), loads N/mm, EI N.mm2. Support moments (n + 1) and field moments N.mm, deflections mm.
void Overspanningen_Bereken(int32_t n, float* spans, const float* q, float EI, float* steunMoment, float* veldMoment,
                            float* doorbuiging);

OverspanningVeld Overspanning_Veld(float q, float L, float MA, float MB, float EI);
void Overspanningen_Twee(const float* L, const float* q, float EI, float* M, OverspanningVeld* veld);
void Overspanningen_Drie(const float* L, const float* q, float EI, float* M, OverspanningVeld* veld);
void Overspanning_Momentnulpunten(float q, float L, float MA, float MB, float VA, float* x1, float* x2);
void Overspanning_MaxVeldmoment(float q, float L, float MA, float MB, float VA, float* x, float* M);
void Overspanning_Doorbuiging(float q, float L, float MA, float MB, float VA, float EI, float* x, float* w);

// Loads per span: axis 1 the strong axis (cos of the slope angle, Q2 counts), any other the weak
// axis (sin, Q2 0). Spans of 0.01 or less get 0.
void Belasting_Karakteristiek(int32_t as, const float* spans, float hoek, const float* G, const float* Q1, float t,
                              float f, const float* Q2, float* q);
// One combination alone: k 0 formula 6.10a, 1 formula 6.10b with Q1 leading, 2 with Q2 leading.
void Belasting_UiterstCombinatie(int32_t as, const float* spans, float hoek, const float* G, float gG1, float gG2,
                                 const float* Q1, float gQ1, float gQ2, float psi1, float psi2, const float* Q2,
                                 int32_t k, float* q);
// Per span the combination of largest magnitude.
void Belasting_Uiterst(int32_t as, const float* spans, float hoek, const float* G, float gG1, float gG2,
                       const float* Q1, float gQ1, float gQ2, float psi1, float psi2, const float* Q2, float* q);
void Doorbuigingsverhouding(float L, float u1, float u2, float lim1, float lim2, float* r1, float* r2);
float Som(float a, float b);

// Status 0 real roots, 1 complex (real part and imaginary part returned), 2 degenerate.
int32_t Vierkantsvergelijking(double a, double b, double c, double* x1, double* x2);
// The real roots of a x3 + b x2 + c x + d; answers their count (at most three, ascending).
int32_t Derdegraadsvergelijking(double a, double b, double c, double d, double tol, double* x);
