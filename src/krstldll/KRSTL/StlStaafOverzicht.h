// The member-wide answers that the checks of every section ask for again: the governing section
// (profile, material and the section of the worst class) and the largest torsional moment of the
// member. While a member check holds a KRSTL_StaafOverzichtScope for its records, each is found
// once. A section whose class is set for a while inside the check (KRSTL_StaafOverzicht_Klasse)
// has the governing section looked for anew until its class is back. Outside a scope, and for
// other records, every question scans the member.
#pragma once

#include <cstdint>

#include "StlTypen.h"

struct KRSTL_StaafOverzicht {
    const STR_INVOER_GEG* IG = nullptr;  // the records of the open member check; null: none
    const STR_KRACHTEN* KR = nullptr;
    // The governing section (zonderSchot 1) under the member's own classes, and the arrays it was
    // found in; while `tijdelijk` classes are set it is not used.
    bool maatgevend = false;
    int tijdelijk = 0;
    const void* SG = nullptr;
    const void* DG = nullptr;
    int16_t nStaven = 0, nDrsn = 0, nstvn = 0;
    int32_t rekenModule = 0;
    int16_t prof = 0, mat = 0, drsn = 0;
    // The largest |Mt| over the sections of KR_D (-inf: none that is a number).
    bool torsie = false;
    const void* krachten = nullptr;
    int nKrachten = 0;
    float maxTorsie = 0.0f;
};
extern KRSTL_StaafOverzicht g_stlStaafOverzicht;

// A section's class set for a while (+1) and put back as it was (-1).
inline void KRSTL_StaafOverzicht_Klasse(int stap) { g_stlStaafOverzicht.tijdelijk += stap; }

// Opens the member check of IG and KR; a scope inside an open one leaves the outer one in charge.
class KRSTL_StaafOverzichtScope {
public:
    KRSTL_StaafOverzichtScope(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR)
        : eigen_(IG && !g_stlStaafOverzicht.IG) {
        if (!eigen_) return;
        Leeg();
        g_stlStaafOverzicht.IG = IG;
        g_stlStaafOverzicht.KR = KR;
    }
    ~KRSTL_StaafOverzichtScope() {
        if (eigen_) Leeg();
    }
    KRSTL_StaafOverzichtScope(const KRSTL_StaafOverzichtScope&) = delete;
    KRSTL_StaafOverzichtScope& operator=(const KRSTL_StaafOverzichtScope&) = delete;

private:
    // Nothing found; classes set for a while stay counted.
    static void Leeg() {
        const int tijdelijk = g_stlStaafOverzicht.tijdelijk;
        g_stlStaafOverzicht = KRSTL_StaafOverzicht{};
        g_stlStaafOverzicht.tijdelijk = tijdelijk;
    }
    bool eigen_;
};
