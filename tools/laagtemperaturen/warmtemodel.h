// Two-dimensional heat conduction in the section of an integrated floor beam under the standard
// fire: the beam lies in the floor with only the underside of its bottom plate and the slab
// beside it exposed. Finite volumes on a rectilinear grid over half the section (the centre line
// is a plane of symmetry), explicit time steps.
//
// Materials and boundaries:
// - steel: EN 1993-1-2 3.4.1 (density 7850, specific heat and conductivity by temperature);
// - concrete (the floor around the beam and the filling of an open section): EN 1992-1-2 3.3
//   (density, specific heat with the moisture peak, conductivity between the lower and upper
//   limit);
// - exposed faces: EN 1991-1-2 3.1 with the standard curve 3.2.1, alpha_c 25, emissivity of the
//   fire 1.0 and of the surface 0.7 (EN 1993-1-2 2.2, EN 1992-1-2 2.2), configuration factor 1;
// - unexposed face (the top of the floor): alpha_c 9, radiation included (EN 1991-1-2 3.1(5));
// - the closed cell of a THQ (air): radiation between its walls through the mean radiant
//   temperature of the cell, with the emissivity of two facing grey walls.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace laagtemp {

// Profile types of the tables.
constexpr int SOORT_IFB = 18;
constexpr int SOORT_THQ = 20;
constexpr int SOORT_DIVIDARED = 50;

// Sizes of one table row [mm]: floor height h_vloer, web thickness, top plate width and
// thickness, bottom plate width and thickness.
struct Maten {
    int soort = 0;
    std::string naam;
    double hv = 0, tw = 0, bo = 0, to = 0, bu = 0, tu = 0;
};

// Settings of the model that are not fixed by the codes.
struct Instellingen {
    double vochtPiek = 1470.0;      // specific heat of concrete at 100-115 C (1.5 % moisture) [J/(kg K)]
    double betonLambdaMix = 1.0;    // 0 the lower, 1 the upper conductivity limit of concrete
    double betonRho = 2300.0;       // density of concrete at 20 C [kg/m3]
    double vloerBuiten = 300.0;     // slab beside the bottom plate that is modelled [mm]
    double celMax = 10.0;           // largest cell near the beam [mm]
    double celMaxVer = 30.0;        // largest cell in the slab away from the beam [mm]
    double dividaredAr = 35.0;      // Dividared: outer face of a web leg from the top plate edge [mm]
};

// Temperatures of the characteristic points at 30, 60, 90 and 120 minutes: 0 bottom plate
// outstand, 1 web foot (up to 10 mm above the bottom plate), 2 top plate over the web, 3
// (Dividared) bottom plate between the web legs; cell means of the steel in each region.
using Uitkomst = std::array<std::array<double, 4>, 4>;  // [time][point]

Uitkomst Bereken(const Maten& m, const Instellingen& s);

}  // namespace laagtemp
