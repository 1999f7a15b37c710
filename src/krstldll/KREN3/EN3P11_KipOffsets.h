// The restraint-offset search of the lateral-torsional buckling checks (6.3.2 and the 6.3.3
// interaction): when either flange has its restraints at a regular spacing (mode 5), the first
// restraint of the varied flange is moved along the member in steps of 100 mm, and every record
// the search changes is put back afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "StlStaal.h"

class KipOffsetZoeker {
public:
    static constexpr float kStap = 100.0f;  // mm between two offsets
    static constexpr int kMaxOffset = 10000;  // the highest offset index searched

    // Keeps the section kinds and, in mode 5, the part moments of the data set.
    KipOffsetZoeker(const STR_STL_ALGEMEEN* SA, STR_PROFIEL_GEG* PG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                    STR_RESULTATEN* RES, int32_t set, int nDrsn);

    bool Modus5() const { return modus5_; }
    // The flange whose restraint offsets are varied (the top one when both are in mode 5).
    int Gevarieerd() const { return gevarieerd_; }
    // The last offset index k of the conservative and accurate passes: (L - (n - 2) s) / 100
    // truncated, with n parts and s the spacing of the varied flange; 0 without a search.
    int LaatsteOffset() const;
    // In mode 5: the restraint distances of the entered texts.
    void InvoerSteunen() const;
    // In mode 5: the effective restraints with the first restraint at offset 100 k, both flanges
    // in mode 5, the part moments from the sections and the part loads.
    void LegUit(int k) const;
    void HerstelSoortPos() const;
    // In mode 5, after the search: the layout at offset 0 of the entered texts, the saved part
    // moments and the part loads of that layout.
    void HerstelLayout() const;

private:
    const STR_STL_ALGEMEEN* SA_;
    STR_PROFIEL_GEG* PG_;
    STR_INVOER_GEG* IG_;
    STR_KRACHTEN* KR_;
    STR_RESULTATEN* RES_;
    int32_t set_;
    bool modus5_;
    int gevarieerd_;
    std::vector<int32_t> soortPos_;
    std::vector<float> momenten_;  // li, mi, re, ex of both flanges
};
