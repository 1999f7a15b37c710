// Non-linear section analysis of the concrete library: materials for the section design of
// EN 1992-1-1 (parabola-rectangle concrete of 3.1.7, reinforcing steel of 3.2.7 or a diagram of
// branches), the moment-curvature diagram of a polygon section for a normal force, and the strains
// of a section under a normal force and a moment.
//
// Memory-only records with their natural alignment.
//
// Sign conventions: strains and stresses tension positive; the section lies in the plane of the
// contour points (point y across, point z up: x and y of OPPERVLAK and LANGSWAPENING); the strain
// plane is eps(y) = eps0 + kappa (y - yc) with yc the centroid of the concrete; the moment is
// M = sum sigma dA (y - yc), so a positive curvature and a positive moment put the upper side (y
// large) in tension and the lower side in compression.
#pragma once

#include <cstdint>

#include "plat_krbet_records.h"


// One branch of a stress-strain diagram: sigma = a eps^2 + b eps + c for eps_van <= eps <= eps_tot.
struct STR_SIGMAEPSTAK {
    char text[24];
    int32_t eTypeSpanning;
    int32_t detail_nivo;
    double eps_van, eps_tot;
    double a, b, c;
    int32_t fun;
};

// One point of a diagram as KRBET_AddPoint2SE adds it.
struct STR_SIGMAEPSPUNT {
    char text[24];
    double eps, sigma;
    int32_t eTypeSpanning;
    int32_t detail_nivo;
};

constexpr int32_t KRBET_SE_MAX_PUNTEN = 5;

// A stress-strain diagram (tension side, strains from 0 up); the branches are the caller's.
struct STR_SIGMAEPSDIAGRAM {
    char text[80];
    int32_t type;
    int32_t n_Punt;
    STR_SIGMAEPSPUNT Punt[KRBET_SE_MAX_PUNTEN];
    int32_t n_Tak;
    STR_SIGMAEPSTAK* Tak;
};

// One point of a moment-curvature diagram.
struct KRBET_MNK_PUNT {
    double M;      // moment
    double kappa;  // curvature (1/mm)
    double eps0;   // strain at the centroid
    double x;      // compression zone depth
};

constexpr int32_t KRBET_MNK_MAX_PUNTEN = 101;

// A moment-curvature diagram from the resistance with negative curvature (first point) through
// zero curvature to the resistance with positive curvature (last point).
struct KRBET_MNK_DIAGRAM {
    int32_t nPunt;
    KRBET_MNK_PUNT Punt[KRBET_MNK_MAX_PUNTEN];
};

// The strain state of a section under N and M.
struct KRBET_REK_RESULTAAT {
    double x;               // compression zone depth from the compressed edge
    double kappa, eps0;     // the strain plane
    double ymin, ymax;      // lower and upper edge of the concrete
    double eps_onder, eps_boven;  // strains at those edges
    double N, M;            // the forces of the stresses found
};

// The state of one bar.
struct KRBET_STAAF_RESULTAAT {
    double y;        // level of the bar
    double x;        // across
    int32_t bActief; // 1 for a bar with an area
    double sigma, eps;
};


// Codes of KRBET_Bepaal_Optredende_Rekken.
constexpr int32_t KRBET_REK_OK = 0;
constexpr int32_t KRBET_REK_GEEN_EVENWICHT_N = 1008;  // no strain plane carries the normal force
constexpr int32_t KRBET_REK_GEEN_EVENWICHT_M = 1009;  // the moment lies beyond the resistance

extern "C" {

// A concrete material for the section design with the parabola-rectangle diagram of 3.1.7(1):
// fck, aggregate (toeslag_beton), density (0: the standard one), cement class, lightweight kind,
// a reserved int, reinforced (NEE_JA), design situation (0 persistent), RH, t0, ts, a reserved
// real, the diagram option (kept) and the material out. 1 with the material, else 0.
int32_t EN2_P11_3_1_Create_Beton(double fck, int32_t eToeslag, double rho, int32_t eCement, int32_t eTypeLichtbeton,
                                 int32_t iReserve, int32_t eGewapend, int32_t eOntwerpSituatie, double RH, double t0,
                                 double ts, double dReserve, int32_t eDiagram, KRBET_HMATERIAAL* Materiaal);
void EN2_P11_3_1_Delete_Beton(KRBET_HMATERIAAL* Materiaal);
// A reinforcing-steel material whose design strength is fyd as given (no partial factor applied),
// with the diagram of 3.2.7(2) (kind 2: horizontal top branch), two reserved ints, eps_ud and the
// material out. 1 with the material; 0 for fyd or eps_ud not positive.
int32_t EN2_P11_3_2_Create_BetonStaal(double fyd, int32_t eTypeSpanRek, int32_t iReserve1, int32_t iReserve2,
                                      double eps_ud, KRBET_HMATERIAAL* Materiaal);
void EN2_P11_3_2_Delete_BetonStaal(KRBET_HMATERIAAL* Materiaal);
// The materials of the older Dutch codes are not held; both release like the ones above.
void NEN6720_Delete_Beton(KRBET_HMATERIAAL* Materiaal);
void NEN6720_Delete_BetonStaal(KRBET_HMATERIAAL* Materiaal);

// Adds a point to a diagram; 0 when the diagram is full (KRBET_SE_MAX_PUNTEN) or null.
int32_t KRBET_AddPoint2SE(STR_SIGMAEPSDIAGRAM* Diagram, const char* text, double eps, double sigma,
                          int32_t eTypeSpanning, int32_t detail_nivo);
// The stress of a diagram at a strain: the first of the first n_Tak - 1 branches that holds the
// strain (within 5e-11); 0 when none does.
double KRBET_Diagram_Spanning(const STR_SIGMAEPSDIAGRAM* Diagram, double eps);
// Gives a steel material a diagram (the caller's, kept by reference); the analyses then use it.
void KRBET_Set_Materiaal_Diagram(KRBET_MATERIAAL* Staal, const STR_SIGMAEPSDIAGRAM* Diagram);
// The stress of a material at a strain: concrete by the parabola-rectangle diagram (3.17), (3.18)
// in compression and 0 in tension; steel by its diagram, or by 3.2.7(2) with a horizontal branch at
// fyd in both directions.
double KRBET_Bepaal_Spanning(const KRBET_MATERIAAL* Materiaal, double eps);

// The moment-curvature diagram of a section (quantities computed first) for the normal force N:
// nStappen steps (1..50) of curvature on each side of zero up to the curvature at which the
// concrete reaches eps_cu2 or a bar its ultimate strain. The reserved ints are not used. 1 with the
// diagram; 0 when the section has no quantities or no strain plane carries N.
int32_t KRBET_Bepaal_MnkDiagram(BETONDRSN* Doorsnede, double N, int32_t iReserve1, int32_t iReserve2,
                                int32_t nStappen, int32_t eOpties, KRBET_MNK_DIAGRAM* Diagram, int32_t iReserve3);
// The strain plane under N and M within the resistance: the result record, the code (0, 1008 when
// no plane carries N, 1009 when M lies beyond the resistance) and one result per bar of the
// section (the caller's array of nLangsWapening entries, may be null). 1 when a code was found,
// 0 without section quantities.
int32_t KRBET_Bepaal_Optredende_Rekken(BETONDRSN* Doorsnede, double N, double M, int32_t iReserve1,
                                       KRBET_REK_RESULTAAT* Resultaat, int32_t* code, int32_t iReserve2,
                                       KRBET_STAAF_RESULTAAT* Staven);

}  // extern "C"
