// The lightest I-shaped steel profile of a series for a beam of one to three continuous spans
// under permanent and two variable line loads resolved by a slope angle, within the stress and
// deflection limits of the section-properties module's record.
#pragma once

#include <cstdint>

#include "StaalProfielGrootheden.h"
#include "plat_krprf.h"

struct StaalLiggerUitkomst {
    float sigmaY, sigmaZ;  // largest bending stresses [N/mm2]
    float sigmaSom;        // largest sigma_y + sigma_z of one fundamental combination [N/mm2]
    float u1y, u1z;        // first deflection measure per axis (fraction of the span)
    float u2y, u2z;        // second deflection measure
};

// The selection on the record: the chosen profile's name, Iy, Iz, Wy and Wz, code 0; code 28
// when the series is not I-shaped, has no list or no profile meets the limits.
void StaalBepalingProfielgrootheden_Rekenhart(STR_STAAL_PROFIELGROOTHEDEN* r);
// One profile (values in mm) for n spans (mm) and the loads per span [kN/m].
StaalLiggerUitkomst StaalBepalingProfielgrootheden_BerekenProfiel(const STR_STAAL_PROFIELGROOTHEDEN* r, int n,
                                                                  const float* spans, const float* G, const float* Q1,
                                                                  const float* Q2, const STR_PROFIELWAARDEN* profiel);
int StaalBepalingProfielgrootheden_Voldoet(const STR_STAAL_PROFIELGROOTHEDEN* r, const StaalLiggerUitkomst& u);
// The two deflection measures of an axis from the characteristic, third and permanent cases.
void StaalBepalingProfielgrootheden_Doorbuigingen(int n, const float* spans, const float* uk, const float* u3,
                                                  const float* ug, float* u1, float* u2);
float MaxAbsMoment(int n, const float* steun, const float* veld);

// What governs a profile of the series: the criterion with the largest ratio to its limit (0
// sigma_y, 1 sigma_z, 2 sigma_y + sigma_z [N/mm2], 3 and 4 the first deflection measure, 5 and 6
// the second, y and z [fraction of the span]), its value and limit, and the combination it comes
// from (0 formula 6.10a, 1 6.10b with the variable load leading, 2 with the wind leading, 3 the
// characteristic combination).
struct StaalLiggerMaatgevend {
    int criterium;
    float waarde, grens, benutting;
    int combinatie;
};
// False when the profile is unknown or the record has no span.
bool StaalBepalingProfielgrootheden_Maatgevend(const STR_STAAL_PROFIELGROOTHEDEN* r, const char* profiel,
                                               StaalLiggerMaatgevend* m);
