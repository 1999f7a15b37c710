// The concrete library's member record: the concrete data that a profile list keeps beside each
// of its entries, with three growable lists of its own. The lists are the foundation's
// KrGlobalArray, so only code that links the foundation includes this header.
#pragma once

#include <cstdint>

#include "KrGlobalArray.h"

// Natural alignment: the list headers hold pointers, and the record has no stored layout.
struct BetonKeuzeRecord {
    int32_t WerkHoogteGetypt;    // 0: WerkHoogte follows the section height (0.3 x Hoogte)
    double WerkHoogte;           // m
    int32_t Schakelaars[2];      // choices that the profile dialog's change test compares
    int32_t BijzonderMateriaal;  // 1 once the entry's material was of kind 7 to 10
    double EigenWaarden[2];      // values of the entry itself, kept when it takes another's record
    int32_t EigenGetal;          // likewise
    KrGlobalArray Lijst68;       // records of 68 bytes
    KrGlobalArray Lijst56;       // records of 56 bytes
    KrGlobalArray Lijst130;      // records of 130 bytes
};
