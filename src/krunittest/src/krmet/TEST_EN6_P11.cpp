// The masonry suite: EN 1996-1-1 and its national annex in the clause order of the code, then
// the library's own services. Groups whose expected values depend on the code variant read the
// masonry variant afresh: a branch for the Dutch annex (2), one shared by the recommended values
// (3 and 4); any other variant runs no case of such a group, without a warning.
#include "MetGevallen.h"
#include "MetSuite.h"
#include "plat_krlib.h"

namespace {

using MetTabel = bool (*)(TestLog* log);

// Runs the tables in list order and answers true when none of them answered false; an empty list
// leaves the starting true.
bool MetAlle(TestLog* log, std::initializer_list<MetTabel> tabellen) {
    bool ok = true;
    // The call stands left of && so that it is made even when ok is already false. With a first
    // table answering false and a second answering true, the second still runs and the answer
    // stays false; written as ok && t(log), the first failure would skip every later table.
    for (MetTabel t : tabellen) ok = t(log) && ok;
    return ok;
}

// The Dutch-annex tables under variant 2, the recommended values' under 3 and 4 (a null list
// runs nothing there).
bool MetPerVariant(TestLog* log, std::initializer_list<MetTabel> nl, std::initializer_list<MetTabel> aanbevolen) {
    // The variant is asked of the library on each call and not kept, so a change of variant
    // between two groups takes effect at the next one.
    switch (KRLIB_GetNormMetselwerk()) {
        case 2: return MetAlle(log, nl);
        case 3:
        case 4: return MetAlle(log, aanbevolen);
        default: return true;
    }
}

// The two groups with a branch for variant 4 alone: variant 3 runs no case there.
bool MetPerVariant4(TestLog* log, MetTabel nl, MetTabel aanbevolen4) {
    // Takes single tables where MetPerVariant takes lists, so there is no empty form: the chosen
    // pointer is called as it stands and must not be null.
    switch (KRLIB_GetNormMetselwerk()) {
        case 2: return nl(log);
        case 4: return aanbevolen4(log);
        default: return true;
    }
}

}  // namespace

// The record stays unnamed because nothing here reads it. Each group below is called before its &&
// ok, so a failure in one clause does not keep later clauses from running.
BOOL TEST_EN6_P11(TestLog* log, void*) {
    bool ok = MetPerVariant(log, {Gevallen_NA6_P11_3_6_2_h4_v2}, {Gevallen_NA6_P11_3_6_2_h4_v34});
    // The same table stands in both lists on purpose of range: it runs under 2, 3 and 4 but not
    // under another variant, where a plain call would still run it.
    ok = MetPerVariant(log, {Gevallen_NA6_P11_3_6_2_h3}, {Gevallen_NA6_P11_3_6_2_h3}) && ok;
    // MetAlle does not look at the variant, so these tables run under any value of it, as do the
    // direct calls further down.
    ok = MetAlle(log, {Gevallen_EN6_P11_2_4_1, Gevallen_EN6_P11_3_6_1_2}) && ok;
    ok = MetPerVariant(log, {Gevallen_NA6_P11_2_4_3_v2}, {Gevallen_NA6_P11_2_4_3_v34}) && ok;
    ok = Gevallen_EN6_P11_3_1_1_Tabel_3_1(log) && ok;
    ok = MetPerVariant(log, {Gevallen_EN6_P11_3_6_2_v2}, {Gevallen_EN6_P11_3_6_2_v34}) && ok;
    ok = MetPerVariant(log, {Gevallen_EN6_P11_3_6_2_h3_frm_3_5_v2, Gevallen_EN6_P11_3_6_2_h4_frm_3_6_v2,
                             Gevallen_EN6_P11_3_6_2_h5_frm_3_7_v2},
                       {Gevallen_EN6_P11_3_6_2_h3_frm_3_5_v34, Gevallen_EN6_P11_3_6_2_h4_frm_3_6_v34,
                        Gevallen_EN6_P11_3_6_2_h5_frm_3_7_v34}) && ok;
    ok = MetPerVariant4(log, Gevallen_NA6_P11_3_6_2_h6_NL, Gevallen_NA6_P11_3_6_2_h6_CEN) && ok;
    ok = Gevallen_EN6_P11_3_6_4(log) && ok;
    ok = MetPerVariant(log, {Gevallen_NA6_P11_3_7_2_h2_v2}, {Gevallen_NA6_P11_3_7_2_h2_v34}) && ok;
    ok = MetPerVariant(log, {Gevallen_NA6_P11_3_7_4_h2_v2}, {Gevallen_NA6_P11_3_7_4_h2_v34}) && ok;
    ok = MetPerVariant(log, {Gevallen_NA6_P11_3_7_4_h2_NL}, {Gevallen_NA6_P11_3_7_4_h2_CEN}) && ok;
    ok = MetPerVariant(log, {Gevallen_NA6_P11_2_4_3_NL}, {Gevallen_NA6_P11_2_4_3_CEN}) && ok;
    // Under 3 and 4 the empty list gives true with no case run; under 2 the table decides.
    ok = MetPerVariant(log, {Gevallen_NA6_P11_3_6_1_2_NL}, {}) && ok;
    ok = Gevallen_NA6_P11_5_4_Fig_NB_1(log) && ok;
    ok = MetPerVariant(log, {Gevallen_NA6_P11_5_5_1_1_h4_v2}, {Gevallen_NA6_P11_5_5_1_1_h4_v34}) && ok;
    // Variant 3 passes here without a case, although the h4 group just before it does have a table
    // for variant 3.
    ok = MetPerVariant4(log, Gevallen_NA6_P11_5_5_1_1_h5_v2, Gevallen_NA6_P11_5_5_1_1_h5_v4) && ok;
    ok = MetPerVariant(log, {Gevallen_NA6_P11_6_1_2_2_h2_v2}, {Gevallen_NA6_P11_6_1_2_2_h2_v34}) && ok;
    ok = MetAlle(log, {Gevallen_EN6_P11_6_2, Gevallen_EN6_P11_6_3_1_frm_6_17, Gevallen_EN6_P11_6_3_1_frm_6_16,
                       Gevallen_EN6_P11_6_3_1, Gevallen_EN6_P11_6_1_2_1_frm_6_2, Gevallen_EN6_P11_6_1_2_1_frm_6_3,
                       Gevallen_EN6_P11_6_1_2_1}) && ok;
    ok = MetAlle(log, {Gevallen_EN6_P11_5_5_1_2_frm_5_2, Gevallen_EN6_P11_5_5_1_2_frm_5_3, Gevallen_EN6_P11_5_5_1_2_frm_5_4,
                       Gevallen_EN6_P11_5_5_1_2_frm_5_5, Gevallen_EN6_P11_5_5_1_2_frm_5_6, Gevallen_EN6_P11_5_5_1_2_frm_5_7,
                       Gevallen_EN6_P11_5_5_1_2_frm_5_8, Gevallen_EN6_P11_5_5_1_2_frm_5_9}) && ok;
    ok = MetPerVariant(log, {Gevallen_EN6_P11_5_5_1_2_v2}, {Gevallen_EN6_P11_5_5_1_2_v34}) && ok;
    ok = Gevallen_EN6_P11_5_5_1_4_frm_h2(log) && ok;
    ok = MetAlle(log, {Gevallen_EN6_P11_Bijlage_G_frm_G_1, Gevallen_EN6_P11_Bijlage_G_frm_G_2, Gevallen_EN6_P11_Bijlage_G_frm_G_3,
                       Gevallen_EN6_P11_Bijlage_G_frm_G_4, Gevallen_EN6_P11_Bijlage_G_frm_G_5,
                       Gevallen_EN6_P11_Bijlage_G_frm_G_6}) && ok;
    ok = MetPerVariant(log, {Gevallen_EN6_P11_Bijlage_G_v2}, {Gevallen_EN6_P11_Bijlage_G_v34}) && ok;
    ok = MetAlle(log, {Gevallen_EN6_P11_6_1_3_h2_frm_6_10, Gevallen_EN6_P11_6_1_3_h2_frm_6_11}) && ok;
    ok = MetAlle(log, {Gevallen_EN6_P11_Bijlage_B_h1_frm_B_1, Gevallen_EN6_P11_Bijlage_B_h2_frm_B_2,
                       Gevallen_EN6_P11_Bijlage_B_h2_frm_B_3, Gevallen_EN6_P11_Bijlage_B}) && ok;
    ok = MetAlle(log, {Gevallen_KRMET_GetKwalBijMetselAanduiding, Gevallen_KRMET_GetKwalBijMortelAanduiding,
                       Gevallen_KRMET_Check_EN2006, Gevallen_KRMET_CheckStructureSizes}) && ok;
    ok = MetPerVariant(log, {Gevallen_KRMET_GetGammaMvanBetrouwbaarheidsklasse_v2},
                       {Gevallen_KRMET_GetGammaMvanBetrouwbaarheidsklasse_v34}) && ok;
    return ok ? TRUE : FALSE;
}

// The suite function is handed over as it is, since it already takes a log and a record and
// answers BOOL; RunSuite_KRMET returns nothing and therefore needs a lambda that answers TRUE.
KR_SUITE_REGISTER(TEST_EN6_P11, TEST_EN6_P11);
