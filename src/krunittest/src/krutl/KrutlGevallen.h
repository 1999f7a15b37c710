// The stored cases of the utility library's suite, one table per wrapper in the order in which
// the sequence runs them; produced from the stored cases by a script and checked against them.
#pragma once

#include <cmath>

#include "SuiteRegister.h"
#include "Test_eigen_hulp_versies.h"
#include "Test_geometrie_last.h"

// NOLINTBEGIN
// polynomial (1)
inline bool Gevallen_Polynoom4(TestLog* log) {
    // The row holds the coefficients from the highest power down, then x, the expected value and
    // the tolerance. For x = 1.5 it works out as 4 * 5.0625 + 5 * 3.375 + 6 * 2.25 + 7 * 1.5 + 8 =
    // 69.125, so swapping the coefficient order would change the answer.
    return KrSuite_Rijen(log, Test_Polynoom4, {
        {4.0, 5.0, 6.0, 7.0, 8.0, 1.5, 69.125, 0.001},
    });
}

// polynomial (1)
inline bool Gevallen_Polynoom3(TestLog* log) {
    // Same layout one degree lower, constant term last: 5 * 3.375 + 6 * 2.25 + 7 * 1.5 + 8 =
    // 48.875.
    return KrSuite_Rijen(log, Test_Polynoom3, {
        {5.0, 6.0, 7.0, 8.0, 1.5, 48.875, 0.001},
    });
}

// distance of a point to a line (4)
inline bool Gevallen_CalculateDistanceFromPointToLine(TestLog* log) {
    // A row gives the line's start and end, the point, the expected signed distance square to the
    // line, the expected distance along it from the start, and a flag. The sign is positive to the
    // right of the direction of travel: (-1, -1) lies left of the upward line (-1) and right of
    // the line along x (+1). The distance along is negative before the start. The flag is true
    // just in the last row, where the foot of the point falls within the segment.
    return KrSuite_Rijen(log, Test_CalculateDistanceFromPointToLine, {
        {0.0, 0.0, 0.0, 5.0, -1.0, -1.0, -1.0, -1.0, false, 0.001},
        {0.0, 0.0, 5.0, 0.0, -1.0, -1.0, 1.0, -1.0, false, 0.001},
        {0.0, 0.0, 5.0, 5.0, -1.0, -1.0, 0.0, -std::sqrt(2.0), false, 0.001},
        {0.0, 0.0, 5.0, 5.0, 1.0, 1.0, 0.0, std::sqrt(2.0), true, 0.001},
    });
}

// line length (3)
inline bool Gevallen_BepaalLijnLengte(TestLog* log) {
    // Both end points come as x, y pairs. The first two rows vary one axis at a time, and the
    // third varies both by 4, which gives 4 * sqrt(2), about 5.657.
    return KrSuite_Rijen(log, Test_BepaalLijnLengte, {
        {1.0, 0.0, 5.0, 0.0, 4.0, 0.001},
        {0.0, 1.0, 0.0, 5.0, 4.0, 0.001},
        {1.0, 1.0, 5.0, 5.0, 4.0 * std::sqrt(2.0), 0.001},
    });
}

// line length (6)
inline bool Gevallen_BepaalLijnLengte3D(TestLog* log) {
    // The end points are x, y, z triples. The rows cover each axis alone, two axis pairs, and all
    // three axes together, where differences of 4 give 4 * sqrt(3), about 6.928.
    return KrSuite_Rijen(log, Test_BepaalLijnLengte3D, {
        {1.0, 0.0, 0.0, 5.0, 0.0, 0.0, 4.0, 0.001},
        {0.0, 1.0, 0.0, 0.0, 5.0, 0.0, 4.0, 0.001},
        {0.0, 0.0, 1.0, 0.0, 0.0, 5.0, 4.0, 0.001},
        {1.0, 1.0, 0.0, 5.0, 5.0, 0.0, 4.0 * std::sqrt(2.0), 0.001},
        {0.0, 1.0, 1.0, 0.0, 5.0, 5.0, 4.0 * std::sqrt(2.0), 0.001},
        {1.0, 1.0, 1.0, 5.0, 5.0, 5.0, 4.0 * std::sqrt(3.0), 0.001},
    });
}

// rounding to decimals (10)
inline bool Gevallen_qn_round(TestLog* log) {
    // The second column is the number of decimals, and a negative count rounds to the left of the
    // point: with -1, 1.23 goes to 0 and 8.77 to 10. The rows with three decimals need the tighter
    // tolerance of 0.0001, because the unrounded 1.2345678 is just 0.00043 away from 1.235 and
    // would pass at 0.001.
    return KrSuite_Rijen(log, Test_qn_round, {
        {1.2345678, 3, 1.235, 0.0001},
        {1.2345678, 2, 1.23, 0.001},
        {1.2345678, 1, 1.2, 0.001},
        {1.2345678, 0, 1.0, 0.001},
        {1.2345678, -1, 0.0, 0.001},
        {8.7654321, 3, 8.765, 0.0001},
        {8.7654321, 2, 8.77, 0.001},
        {8.7654321, 1, 8.8, 0.001},
        {8.7654321, 0, 9.0, 0.001},
        {8.7654321, -1, 10.0, 0.001},
    });
}

// rounding to a precision (13)
inline bool Gevallen_KRUTL_dRound(TestLog* log) {
    // The first ten rows equal those of qn_round, so both routines are held to the same answers.
    // The last three go further left of the point: 8765.4321 becomes 8770 for -1, 8800 for -2 and
    // 9000 for -3.
    return KrSuite_Rijen(log, Test_KRUTL_dRound, {
        {1.2345678, 3, 1.235, 0.0001},
        {1.2345678, 2, 1.23, 0.001},
        {1.2345678, 1, 1.2, 0.001},
        {1.2345678, 0, 1.0, 0.001},
        {1.2345678, -1, 0.0, 0.001},
        {8.7654321, 3, 8.765, 0.0001},
        {8.7654321, 2, 8.77, 0.001},
        {8.7654321, 1, 8.8, 0.001},
        {8.7654321, 0, 9.0, 0.001},
        {8.7654321, -1, 10.0, 0.001},
        {8765.4321, -1, 8770.0, 0.001},
        {8765.4321, -2, 8800.0, 0.001},
        {8765.4321, -3, 9000.0, 0.001},
    });
}

// equality within a relative and an absolute tolerance (21)
inline bool Gevallen_KRUTL_TestEqualRelAbs(TestLog* log) {
    // Columns are the two values, the relative tolerance, the absolute tolerance and the expected
    // answer. Meeting one of the two tolerances is enough: 1e10 against 1.02e10 differs by 2e8,
    // far over the absolute 0.2, yet passes at 2 percent, while 1e10 against 1.04e10 fails that
    // relative test and passes on the absolute 4.01e8. The rows with 0.0 depend on the absolute
    // tolerance when the relative one is too small. Three rows repeat a pair with its values
    // swapped, so the answer must not depend on the order.
    return KrSuite_Rijen(log, Test_KRUTL_TestEqualRelAbs, {
        {0.0, 0.0, 0.02, 0.1, true},
        {10.0, 10.0, 0.02, 0.1, true},
        {1e10, 1e10, 0.02, 0.1, true},
        {0.0, 0.2, 0.02, 0.2, true},
        {10.0, 10.2, 0.02, 0.2, true},
        {1e10, 1.02e10, 0.02, 0.2, true},
        {0.0, 0.2, 0.019, 0.19, false},
        {10.0, 10.2, 0.019, 0.19, false},
        {1e10, 1.02e10, 0.019, 0.19, false},
        {0.2, 0.0, 0.019, 0.19, false},
        {10.2, 10.0, 0.019, 0.19, false},
        {1.02e10, 1e10, 0.019, 0.19, false},
        {0.0, 0.4, 0.02, 0.401, true},
        {10.0, 10.4, 0.02, 0.401, true},
        {1e10, 1.04e10, 0.02, 4.01e8, true},
        {0.0, 0.4, 0.02, 0.399, false},
        {10.0, 10.4, 0.02, 0.399, false},
        {1e10, 1.04e10, 0.02, 3.99e5, false},
        {0.0, 0.3, 0.02, 0.2, false},
        {10.0, 10.3, 0.02, 0.2, false},
        {1e10, 1.03e10, 0.02, 0.2, false},
    });
}

// weighted mean (6)
inline bool Gevallen_KRUTL_BepaalGewogenGemiddelde(TestLog* log) {
    // Each value is followed by its weight: (4000 * 0.5 + 2000 * 1.5) / 2.0 = 2500. A zero weight
    // drops its value from the mean, and a zero value with a weight still counts, giving 1000 in
    // the second row. With both weights zero there is nothing to divide by, and the expected
    // answer is 0.
    return KrSuite_Rijen(log, Test_KRUTL_BepaalGewogenGemiddelde, {
        {4000.0, 0.5, 2000.0, 1.5, 2500.0, 0.001},
        {4000.0, 0.5, 0.0, 1.5, 1000.0, 0.001},
        {4000.0, 0.5, 0.0, 0.0, 4000.0, 0.001},
        {0.0, 0.5, 2000.0, 1.5, 1500.0, 0.001},
        {0.0, 0.0, 2000.0, 1.5, 2000.0, 0.001},
        {4000.0, 0.0, 2000.0, 0.0, 0.0, 0.001},
    });
}

// mean (1)
inline bool Gevallen_KRUTL_BepaalGemiddelde(TestLog* log) {
    // Plain mean of two values: (40 + 100) / 2 = 70.
    return KrSuite_Rijen(log, Test_KRUTL_BepaalGemiddelde, {
        {40.0, 100.0, 70.0, 0.001},
    });
}

// interpolation between two points (2)
inline bool Gevallen_KRUTL_fInterpolatie(TestLog* log) {
    // The order is x, x1, x2, y1, y2, expected. For x = 12 between 10 and 20 the result is 40 +
    // 0.2 * (0 - 40) = 32. The y values fall as x rises, so exchanging y1 and y2 would give 8 here
    // instead.
    return KrSuite_Rijen(log, Test_KRUTL_fInterpolatie, {
        {12.0f, 10.0f, 20.0f, 40.0f, 0.0f, 32.0f, 0.001},
        {18.0f, 10.0f, 20.0f, 40.0f, 0.0f, 8.0f, 0.001},
    });
}

// interpolation between two points (2)
inline bool Gevallen_KRUTL_dInterpolatie(TestLog* log) {
    // The same two points as the float version, so both precisions must agree on 32 and 8.
    return KrSuite_Rijen(log, Test_KRUTL_dInterpolatie, {
        {12.0, 10.0, 20.0, 40.0, 0.0, 32.0, 0.001},
        {18.0, 10.0, 20.0, 40.0, 0.0, 8.0, 0.001},
    });
}

// volume (1)
inline bool Gevallen_KRUTL_Inhoud_Rechte_Cirkelcilinder(TestLog* log) {
    // Radius, height, expected volume: pi * 2.0 * 2.0 * 1.75 = 21.991.
    return KrSuite_Rijen(log, Test_KRUTL_Inhoud_Rechte_Cirkelcilinder, {
        {2.0, 1.75, 21.991, 0.001},
    });
}

// volume (1)
inline bool Gevallen_KRUTL_Inhoud_Afgeknotte_Cirkelkegel(TestLog* log) {
    // Two radii, then the height: pi * 3 / 3 * (2.0 * 2.0 + 2.0 * 1.5 + 1.5 * 1.5) = 9.25 * pi =
    // 29.0597.
    return KrSuite_Rijen(log, Test_KRUTL_Inhoud_Afgeknotte_Cirkelkegel, {
        {2.0, 1.5, 3.0, 29.0597, 0.001},
    });
}

// angle function (1)
inline bool Gevallen_KRUTL_fTan(TestLog* log) {
    // The angle goes in as degrees; 30 taken as radians would give about -6.4 instead of 0.57735.
    return KrSuite_Rijen(log, Test_KRUTL_fTan, {
        {30.0f, 0.57735f, 0.001},
    });
}

// angle function (1)
inline bool Gevallen_KRUTL_fSin(TestLog* log) {
    // Degrees again: the sine of 30 degrees is 0.5.
    return KrSuite_Rijen(log, Test_KRUTL_fSin, {
        {30.0f, 0.5f, 0.001},
    });
}

// angle function (1)
inline bool Gevallen_KRUTL_fCos(TestLog* log) {
    // The expected 0.866 is cut to three decimals; the exact cosine 0.866025 stays within the
    // tolerance of 0.001.
    return KrSuite_Rijen(log, Test_KRUTL_fCos, {
        {30.0f, 0.866f, 0.001},
    });
}

// angle function (1)
inline bool Gevallen_KRUTL_fAtan(TestLog* log) {
    // Here 30 is a ratio and not an angle, and the answer comes back in degrees: the slope 30
    // belongs to 88.0908 degrees.
    return KrSuite_Rijen(log, Test_KRUTL_fAtan, {
        {30.0f, 88.0908f, 0.001},
    });
}

// angle function (1)
inline bool Gevallen_KRUTL_dTan(TestLog* log) {
    // Double counterpart of the float tangent row, with the same input in degrees.
    return KrSuite_Rijen(log, Test_KRUTL_dTan, {
        {30.0, 0.57735, 0.001},
    });
}

// angle function (1)
inline bool Gevallen_KRUTL_dSin(TestLog* log) {
    // Double counterpart of the float sine row.
    return KrSuite_Rijen(log, Test_KRUTL_dSin, {
        {30.0, 0.5, 0.001},
    });
}

// angle function (1)
inline bool Gevallen_KRUTL_dCos(TestLog* log) {
    // Double counterpart of the float cosine row, with the same shortened expected value.
    return KrSuite_Rijen(log, Test_KRUTL_dCos, {
        {30.0, 0.866, 0.001},
    });
}

// angle function (1)
inline bool Gevallen_KRUTL_dAtan(TestLog* log) {
    // Double counterpart of the float arctangent row: ratio in, degrees out.
    return KrSuite_Rijen(log, Test_KRUTL_dAtan, {
        {30.0, 88.0908, 0.001},
    });
}

// whole number (4)
inline bool Gevallen_IsIntegerGetal(TestLog* log) {
    // The tolerance is the distance to the nearest whole number that is still accepted. With 0.1,
    // 5.09 and 5.1 count as whole and 5.11 does not. The row for 5.1 sits on the limit; as a
    // double, 5.1 - 5 comes out just below 0.1.
    return KrSuite_Rijen(log, Test_IsIntegerGetal, {
        {5.0, 0.00001, true},
        {5.09, 0.1, true},
        {5.1, 0.1, true},
        {5.11, 0.1, false},
    });
}

// core of a round section (1)
inline bool Gevallen_KRUTL_GetKernRondeDoorsnede(TestLog* log) {
    // The expected value is the diameter divided by 8, which follows from section modulus over
    // area: (pi * d^3 / 32) / (pi * d^2 / 4) = d / 8, so 8000 gives 1000.
    return KrSuite_Rijen(log, Test_KRUTL_GetKernRondeDoorsnede, {
        {8000.0, 1000.0, 0.001},
    });
}

// angle of a line (8)
inline bool Gevallen_KRUTL_dGetAngle(TestLog* log) {
    // Start point, end point, angle in degrees. Angles are signed, with directions below the x
    // axis negative: (-10, -10) gives -135 and not 225. The last row starts at (4, 4) and has the
    // same difference (10, -10) as the row before it, so the angle must depend on the difference
    // of the points and not on the end point alone.
    return KrSuite_Rijen(log, Test_KRUTL_dGetAngle, {
        {0.0, 0.0, 10.0, 0.0, 0.0, 0.001},
        {0.0, 0.0, 0.0, 10.0, 90.0, 0.001},
        {0.0, 0.0, 0.0, -10.0, -90.0, 0.001},
        {0.0, 0.0, 10.0, 10.0, 45.0, 0.001},
        {0.0, 0.0, -10.0, 10.0, 135.0, 0.001},
        {0.0, 0.0, -10.0, -10.0, -135.0, 0.001},
        {0.0, 0.0, 10.0, -10.0, -45.0, 0.001},
        {4.0, 4.0, 14.0, -6.0, -45.0, 0.001},
    });
}

// angle of a line (8)
inline bool Gevallen_KRUTL_fGetAngle(TestLog* log) {
    // The same eight directions in float, so the sign convention must match the double version.
    return KrSuite_Rijen(log, Test_KRUTL_fGetAngle, {
        {0.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.001},
        {0.0f, 0.0f, 0.0f, 10.0f, 90.0f, 0.001},
        {0.0f, 0.0f, 0.0f, -10.0f, -90.0f, 0.001},
        {0.0f, 0.0f, 10.0f, 10.0f, 45.0f, 0.001},
        {0.0f, 0.0f, -10.0f, 10.0f, 135.0f, 0.001},
        {0.0f, 0.0f, -10.0f, -10.0f, -135.0f, 0.001},
        {0.0f, 0.0f, 10.0f, -10.0f, -45.0f, 0.001},
        {4.0f, 4.0f, 14.0f, -6.0f, -45.0f, 0.001},
    });
}

// angle of a vector (1)
inline bool Gevallen_BepaalHoekInGraden(TestLog* log) {
    // The vector is given as x, y: atan(3 / 4) = 36.87 degrees. Exchanging the two would give
    // 53.13.
    return KrSuite_Rijen(log, Test_BepaalHoekInGraden, {
        {4.0, 3.0, 36.87, 0.001},
    });
}

// angle of a vector (1)
inline bool Gevallen_BepaalHoekInRadialen(TestLog* log) {
    // The same vector as the degrees case: 0.6435 radians times 180 / pi is 36.87 degrees.
    return KrSuite_Rijen(log, Test_BepaalHoekInRadialen, {
        {4.0, 3.0, 0.6435, 0.001},
    });
}

// interpolation by limits (2)
inline bool Gevallen_KRUTL_IntPol(TestLog* log) {
    // Same numbers and answers as KRUTL_dInterpolatie but another argument order: both x limits
    // come first and the x to interpolate is third. Rows can't be copied between the two tables
    // unchanged.
    return KrSuite_Rijen(log, Test_KRUTL_IntPol, {
        {10.0, 20.0, 12.0, 40.0, 0.0, 32.0, 0.001},
        {10.0, 20.0, 18.0, 40.0, 0.0, 8.0, 0.001},
    });
}

// digit (4)
inline bool Gevallen_QnIsDigit(TestLog* log) {
    // The inputs are character codes: 65 is 'A', 122 is 'z', and 48 and 57 are '0' and '9', the
    // two ends of the digit range.
    return KrSuite_Rijen(log, Test_QnIsDigit, {
        {65, false},
        {122, false},
        {48, true},
        {57, true},
    });
}

// two members in line (13)
inline bool Gevallen_LiggenLijnenInelkaarsVerlengde(TestLog* log) {
    // Rise of 1000 * sin(1 degree), about 17.45. Set against a run of 1000 it gives a slope of
    // 0.99985 degrees, just inside an angle tolerance of 1.0.
    const double s1 = 1000.0 * std::sin(1.0 * M_PI / 180.0);
    // Rise of about 26.18, a slope of roughly 1.4997 degrees, which is outside that tolerance.
    const double s2 = 1000.0 * std::sin(1.5 * M_PI / 180.0);
    // Two lines as four points, then the allowed sideways offset, the allowed gap and the allowed
    // angle in degrees. The rows test one limit at a time: a gap of 1000 against 1000.1 and 999.0,
    // then offsets of 9.99 and 10.1 against 10. The sloping row has a gap of exactly 500 (400 by
    // 300) against a limit of 500 and still counts as in line. In the last four rows the offset
    // limit is the rise plus 0.001, which leaves the angle to decide.
    return KrSuite_Rijen(log, Test_LiggenLijnenInelkaarsVerlengde, {
        {1000.0, 100.0, 9000.0, 100.0, -1000.0, 100.0, 0.0, 100.0, 0.001, 1000.1, 0.001, true},
        {1000.0, 100.0, 9000.0, 100.0, -1000.0, 100.0, 0.0, 100.0, 0.001, 999.0, 0.001, false},
        {1000.0, 100.0, 9000.0, 100.0, 10000.0, 100.0, 12000.0, 100.0, 0.001, 1000.1, 0.001, true},
        {1000.0, 100.0, 9000.0, 100.0, 10000.0, 100.0, 12000.0, 100.0, 0.001, 999.0, 0.001, false},
        {1000.0, 100.0, 9000.0, 100.0, 10000.0, 109.99, 12000.0, 109.99, 10.0, 1000.1, 0.001, true},
        {1000.0, 100.0, 9000.0, 100.0, 10000.0, 90.01, 12000.0, 90.01, 10.0, 1000.1, 0.001, true},
        {1000.0, 100.0, 9000.0, 100.0, 10000.0, 110.1, 12000.0, 110.1, 10.0, 1000.1, 0.001, false},
        {1000.0, 100.0, 9000.0, 100.0, 10000.0, 89.9, 12000.0, 89.9, 10.0, 1000.1, 0.001, false},
        {1000.0, 100.0, 5000.0, 3100.0, 5400.0, 3400.0, 9400.0, 6400.0, 0.001, 500.0, 0.001, true},
        {1000.0, 100.0, 9000.0, 100.0, 9000.0, 100.0, 10000.0, 100.0 + s1, s1 + 0.001, 1000.1, 1.0, true},
        {1000.0, 100.0, 9000.0, 100.0, 9000.0, 100.0 + s1, 10000.0, 100.0, s1 + 0.001, 1000.1, 1.0, true},
        {1000.0, 100.0, 9000.0, 100.0, 9000.0, 100.0, 10000.0, 100.0 + s2, s2 + 0.001, 1000.1, 1.0, false},
        {1000.0, 100.0, 9000.0, 100.0, 9000.0, 100.0 + s2, 10000.0, 100.0, s2 + 0.001, 1000.1, 1.0, false},
    });
}

// divisibility, remainder, multiple (3)
inline bool Gevallen_IsDeelbaar(TestLog* log) {
    // 66 is 3 * 22; its neighbours on both sides must be refused.
    return KrSuite_Rijen(log, Test_IsDeelbaar, {
        {65, 22, false},
        {66, 22, true},
        {67, 22, false},
    });
}

// divisibility, remainder, multiple (3)
inline bool Gevallen_qn_remainder(TestLog* log) {
    // The same three numbers as in IsDeelbaar: 65 - 2 * 22 = 21, 66 leaves 0 and 67 leaves 1.
    return KrSuite_Rijen(log, Test_qn_remainder, {
        {65.0, 22.0, 21.0, 0.001},
        {66.0, 22.0, 0.0, 0.001},
        {67.0, 22.0, 1.0, 0.001},
    });
}

// divisibility, remainder, multiple (3)
inline bool Gevallen_iRound(TestLog* log) {
    // Rounds up to a multiple and not to the nearest one: 67 becomes 88 although 66 is closer. An
    // exact multiple stays as it is.
    return KrSuite_Rijen(log, Test_iRound, {
        {65, 22, 66},
        {66, 22, 66},
        {67, 22, 88},
    });
}

// The table cases of step 4, in the sequence's order.
inline bool KrutlGevallen_Stap4(TestLog* log) {
    // The call stands left of && in each line below, so a table still runs after an earlier one
    // failed. With ok in front, the first failure would skip the remaining tables and their lines
    // in the log.
    bool ok = true;
    ok = Gevallen_Polynoom4(log) && ok;
    ok = Gevallen_Polynoom3(log) && ok;
    ok = Gevallen_CalculateDistanceFromPointToLine(log) && ok;
    ok = Gevallen_BepaalLijnLengte(log) && ok;
    ok = Gevallen_BepaalLijnLengte3D(log) && ok;
    ok = Gevallen_qn_round(log) && ok;
    ok = Gevallen_KRUTL_dRound(log) && ok;
    ok = Gevallen_KRUTL_TestEqualRelAbs(log) && ok;
    ok = Gevallen_KRUTL_BepaalGewogenGemiddelde(log) && ok;
    ok = Gevallen_KRUTL_BepaalGemiddelde(log) && ok;
    ok = Gevallen_KRUTL_fInterpolatie(log) && ok;
    ok = Gevallen_KRUTL_dInterpolatie(log) && ok;
    ok = Gevallen_KRUTL_Inhoud_Rechte_Cirkelcilinder(log) && ok;
    ok = Gevallen_KRUTL_Inhoud_Afgeknotte_Cirkelkegel(log) && ok;
    ok = Gevallen_KRUTL_fTan(log) && ok;
    ok = Gevallen_KRUTL_fSin(log) && ok;
    ok = Gevallen_KRUTL_fCos(log) && ok;
    ok = Gevallen_KRUTL_fAtan(log) && ok;
    ok = Gevallen_KRUTL_dTan(log) && ok;
    ok = Gevallen_KRUTL_dSin(log) && ok;
    ok = Gevallen_KRUTL_dCos(log) && ok;
    ok = Gevallen_KRUTL_dAtan(log) && ok;
    ok = Gevallen_IsIntegerGetal(log) && ok;
    ok = Gevallen_KRUTL_GetKernRondeDoorsnede(log) && ok;
    ok = Gevallen_KRUTL_dGetAngle(log) && ok;
    ok = Gevallen_KRUTL_fGetAngle(log) && ok;
    ok = Gevallen_BepaalHoekInGraden(log) && ok;
    ok = Gevallen_BepaalHoekInRadialen(log) && ok;
    ok = Gevallen_KRUTL_IntPol(log) && ok;
    ok = Gevallen_QnIsDigit(log) && ok;
    return ok;
}

// Divisibility, remainder and rounding to a multiple.
inline bool KrutlGevallen_Deelbaar(TestLog* log) {
    // Kept apart from step 4 because the sequence runs the collinearity table between the two. The
    // same call-before-ok order keeps all three tables running.
    bool ok = true;
    ok = Gevallen_IsDeelbaar(log) && ok;
    ok = Gevallen_qn_remainder(log) && ok;
    ok = Gevallen_iRound(log) && ok;
    return ok;
}

// The statistics rows: run by, array, count, kind, sum, mean, variance, std, coefficient.
struct KrutlStatRij {
    // Key by which TEST_KRUTL_StdAfw picks its rows; it is compared as text, so both spellings
    // must stay equal.
    const char* routine;
    // Room for ten values; unused places are zero, and aantal says how many count.
    double waarden[10];
    int aantal;
    // Selects the divisor of the variance: 2 goes with n - 1 and 1 with n. For 1, 2, 4, 4, 9 the
    // squared deviations add up to 38, and 38 / 4 = 9.5; for 90, 100, 110 they add up to 200, and
    // 200 / 3 = 66.67.
    int soort;
    // The coefficient is a percentage of the mean: 8.16 / 100 * 100 = 8.16.
    double verwacht[5];
};
// The first three rows are addressed by index in TEST_KRUTL_StdAfw1, so they must stay in front
// and in this order; the others are found by name. Row 1 is row 0 doubled: sum, mean and deviation
// double, the variance goes from 9.5 to 38, and the coefficient stays 77. The row without elements
// expects five zeros.
inline constexpr KrutlStatRij kKrutlStatistiek[] = {
    {"TEST_KRUTL_StdAfw1", {1.0, 2.0, 4.0, 4.0, 9.0}, 5, 2, {20.0, 4.0, 9.5, 3.08, 77.0}},
    {"TEST_KRUTL_StdAfw1", {2.0, 4.0, 8.0, 8.0, 18.0}, 5, 2, {40.0, 8.0, 38.0, 6.16, 77.0}},
    {"TEST_KRUTL_StdAfw1", {}, 0, 2, {0.0, 0.0, 0.0, 0.0, 0.0}},
    {"TEST_KRUTL_StdAfw2", {3.0, 5.0, 3.0, 1.0, 6.0, 4.0, 1.0, 3.0, 2.0, 4.0}, 10, 2, {32.0, 3.2, 2.62, 1.62, 50.6}},
    {"TEST_KRUTL_StdAfw3", {100.0, 100.0, 100.0}, 3, 1, {300.0, 100.0, 0.0, 0.0, 0.0}},
    {"TEST_KRUTL_StdAfw3", {90.0, 100.0, 110.0}, 3, 1, {300.0, 100.0, 66.67, 8.16, 8.16}},
    {"TEST_KRUTL_StdAfw3", {1.0, 5.0, 6.0, 8.0, 10.0, 40.0, 65.0, 88.0}, 8, 1, {223.0, 27.875, 947.36, 30.78, 110.4}},
};

// NOLINTEND
