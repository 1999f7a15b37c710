// Other names under which the calculation libraries call the KRUTL functions. Each alias is the
// same function as the name it refers to (a reference to it, so it has the same address and
// the same precision); fRound is the one float form, the rounding of dRound narrowed to float.
#pragma once

#include "GestapeldProfiel.h"
#include "contour.h"
#include "krutl.h"

// Division with a fall-back: a / b when |b| > limit, else the fall-back (double).
inline constexpr auto& VeiligDelen = KRUTL_dSafeDivide;
inline constexpr auto& KRUTL_VeiligDelen = KRUTL_dSafeDivide;
inline constexpr auto& KRUTL_Deel = KRUTL_dSafeDivide;

// Linear interpolation through (xa, ya) and (xb, yb), also outside the interval.
inline constexpr auto& LineairInterpoleren = KRUTL_IntPol;  // double
inline constexpr auto& fIntPol = KRUTL_fIntPol;             // float

// The parabola through three points, in single precision.
inline constexpr auto& Parabool3Punten = KRUTL_fParabool3Punten;
inline constexpr auto& Parabool_DoorDriePunten = KRUTL_fParabool3Punten;

// Rounding.
inline constexpr auto& dRound = KRUTL_dRound;
inline constexpr auto& KRUTL_AfrondenOpStap = KRUTL_dRoundToStep;
inline float fRound(float fValue, NDEC ePrecision) {
    return static_cast<float>(KRUTL_dRound(static_cast<double>(fValue), ePrecision));
}

// Least-squares polynomial and the element of a typed table column.
inline constexpr auto& KRUTL_PolynoomFit = KRUTL_BepaalPolynoomCoeff;
inline constexpr auto& KRUTL_TabelWaarde = KRUTL_GetTabelElement;

// Contours.
inline constexpr auto& KRUTL_SpiegelContour = KRUTL_SpiegelY;               // (points, count): y -> -y
inline constexpr auto& KRUTL_VrijContouren = KRUTL_FreeOppervContouren;     // (surfaces, count, file, line)
inline constexpr auto& Contour_BovensteDeel = KRUTL_DruklaagGestapeld;      // (profile, &material) -> m
