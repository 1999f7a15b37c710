// Result codes of the frame kernel.
#pragma once

enum : int {
    REK_OK = 0,
    REK_SINGULIER = 2,        // the equation system is singular
    REK_GEHEUGEN = 3,         // out of memory
    REK_STIL = 99,            // a failure that shows no message
    REK_MAXITT = 10001,       // iteration limit of the nonlinear solution
    REK_AFGEBROKEN = 10002,   // stopped by the user or a callback
    REK_VERLOOPFOUT = 11000,  // + n: a member course or the envelope merge failed
    REK_OVERSLAAN = 11020,    // a callback asked to skip the case
};

// A pivot of a small dense elimination whose magnitude is not above this counts as zero.
inline constexpr double kRekNulSpil = 1e-13;
// The band factorisation fails on a pivot that is not above this.
inline constexpr double kRekBandSpil = 1e-8;
