// The stored rounding cases of the framework suite, in table order; produced from the stored
// cases by a script and checked against them.
#pragma once

#include "SuiteRegister.h"
#include "Test_eigen_hulp_versies.h"

inline bool Gevallen_dRound(TestLog* log) {
    return KrSuite_Rijen(log, Test_dRound, {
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

inline bool Gevallen_fRound(TestLog* log) {
    return KrSuite_Rijen(log, Test_fRound, {
        {1.2345678f, 3, 1.235f, 0.0001},
        {1.2345678f, 2, 1.23f, 0.001},
        {1.2345678f, 1, 1.2f, 0.001},
        {1.2345678f, 0, 1.0f, 0.001},
        {1.2345678f, -1, 0.0f, 0.001},
        {8.7654321f, 3, 8.765f, 0.0001},
        {8.7654321f, 2, 8.77f, 0.001},
        {8.7654321f, 1, 8.8f, 0.001},
        {8.7654321f, 0, 9.0f, 0.001},
        {8.7654321f, -1, 10.0f, 0.001},
    });
}
