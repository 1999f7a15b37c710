// The stored cases of the frame-product utility suite, one table per wrapper in call order;
// produced from the stored cases by a script and checked against them.
#pragma once

#include "SuiteRegister.h"
#include "Test_eigen_hulp_versies.h"

// Holds the input rows and expected answers that the suite feeds to its checks. Three functions
// each hand a wrapper and its table to KrSuite_Rijen and return that answer as their own, so that
// the caller can fold it into a running result. The repeat lists at the end use no wrapper: they
// are plain data that the suite walks itself, levelling and packing the values and comparing the
// outcome with the text stored beside them.
inline bool Gevallen_KRKDOLIB_BepaalVormTypeMogelijkheden(TestLog* log) {
    return KrSuite_Rijen(log, Test_KRKDOLIB_BepaalVormTypeMogelijkheden, {
        {2, -1, 1, 2, 0},
        {2, 0, 1, 2, 1},
        {2, 0, 1, 1, 1},
        {2, 0, 1, 16, 1},
        {2, 0, 3, 2, 1},
        {2, 0, 3, 1, 1},
        {2, 0, 3, 16, 2},
        {2, 0, 2, 2, 1},
        {2, 0, 2, 1, 2},
        {2, 0, 2, 16, 1},
        {2, 0, 0, 2, 1},
        {2, 0, 0, 1, 1},
        {2, 0, 0, 16, 1},
        {2, 2, 1, 2, 1},
        {2, 2, 1, 1, 1},
        {2, 2, 1, 16, 1},
        {2, 2, 3, 2, 1},
        {2, 2, 3, 1, 1},
        {2, 2, 3, 16, 1},
        {2, 2, 2, 2, 1},
        {2, 2, 2, 1, 2},
        {2, 2, 2, 16, 1},
        {2, 2, 0, 2, 1},
        {2, 2, 0, 1, 1},
        {2, 2, 0, 16, 1},
        {2, 29, 2, 1, 0},
        {22, 29, 2, 1, 2},
        {6, 0, 2, 1, 1},
        {6, 0, 3, 16, 1},
        {6, 0, 1, 2, 0},
        {6, 2, 2, 1, 0},
        {6, 2, 3, 16, 0},
        {6, 2, 1, 2, 0},
        {6, 26, 2, 1, 1},
        {6, 26, 3, 16, 1},
        {6, 26, 1, 2, 0},
    });
}

// The first number runs from 0 to 8 while the next six stay the same, so a difference between rows
// comes from that first number alone. In figures, 270 is 300 less 30 and 250 is 300 less 50; row 0
// keeps 300, and 400 stays 400 throughout.
inline bool Gevallen_PrfB_BepDwkAfm(TestLog* log) {
    return KrSuite_Rijen(log, Test_PrfB_BepDwkAfm, {
        {0, 300.0, 400.0, 30.0, 50.0, 20.0, 40.0, 300.0, 400.0, 0.001},
        {1, 300.0, 400.0, 30.0, 50.0, 20.0, 40.0, 270.0, 400.0, 0.001},
        {2, 300.0, 400.0, 30.0, 50.0, 20.0, 40.0, 270.0, 400.0, 0.001},
        {3, 300.0, 400.0, 30.0, 50.0, 20.0, 40.0, 270.0, 400.0, 0.001},
        {4, 300.0, 400.0, 30.0, 50.0, 20.0, 40.0, 270.0, 400.0, 0.001},
        {5, 300.0, 400.0, 30.0, 50.0, 20.0, 40.0, 250.0, 400.0, 0.001},
        {6, 300.0, 400.0, 30.0, 50.0, 20.0, 40.0, 250.0, 400.0, 0.001},
        {7, 300.0, 400.0, 30.0, 50.0, 20.0, 40.0, 270.0, 400.0, 0.001},
        {8, 300.0, 400.0, 30.0, 50.0, 20.0, 40.0, 270.0, 400.0, 0.001},
    });
}

// The grade number does not decide the answer, the letters behind it do: S235 gives 1 but S235JR
// gives 2, and S320GP gives 1 but S320GD gives 2.
inline bool Gevallen_GetWarmOfKoudUitMateriaalNaam(TestLog* log) {
    return KrSuite_Rijen(log, Test_GetWarmOfKoudUitMateriaalNaam, {
        {"S240GP", 1},
        {"S270GP", 1},
        {"S320GP", 1},
        {"S355GP", 1},
        {"S390GP", 1},
        {"S430GP", 1},
        {"S235JRC", 2},
        {"S275JRC", 2},
        {"S355JRC", 2},
        {"835/1030", 1},
        {"900/1030WR", 1},
        {"1080/1230", 1},
        {"S235", 1},
        {"S275", 1},
        {"S355", 1},
        {"S420", 1},
        {"S460", 1},
        {"Y1030HP", 1},
        {"Y1100HP", 1},
        {"Y1230HP", 1},
        {"Y1030HR", 1},
        {"Y1100HR", 1},
        {"Y1230HR", 1},
        {"S235JR", 2},
        {"S355JR", 2},
        {"S390JR", 2},
        {"S420JR", 2},
        {"S235JR+AR", 2},
        {"S275JR+AR", 2},
        {"S355JR+AR", 2},
        {"S320GD", 2},
    });
}

// The repeat-list cases: eight single-precision values and the expected text.
struct KdoHerhaalRij {
    // The suite copies these into a local array of eight and passes 8 as the count, so the length
    // must change in both places.
    float waarden[8];
    // Runs are written as count*value and joined by semicolons; a value that stands alone gets no
    // count.
    const char* tekst;
};
// Only neighbours are grouped: in the second row the 2000 in the middle keeps 2*1000 and 3*1000
// apart. The widest step inside a run, 1000.1 to 999.9, lies just within the 0.2 the suite levels
// with.
inline constexpr KdoHerhaalRij kKdoHerhaalLijsten[] = {
    {{2000.0f, 1000.1f, 1000.0f, 999.9f, 1000.1f, 1000.0f, 999.9f, 2000.0f}, "2000;6*1000;2000"},
    {{2000.0f, 1000.1f, 999.9f, 2000.0f, 1000.1f, 1000.0f, 999.9f, 2000.0f}, "2000;2*1000;2000;3*1000;2000"},
    {{999.9f, 1000.1f, 1000.0f, 2000.0f, 1000.1f, 1000.0f, 999.9f, 1000.0f}, "3*1000;2000;4*1000"},
    {{999.9f, 1000.1f, 1000.0f, 999.9f, 1000.1f, 1000.0f, 999.9f, 1000.1f}, "8*1000"},
};
