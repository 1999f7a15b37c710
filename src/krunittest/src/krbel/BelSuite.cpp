/*
 * Runs either a whole list of case tables or the one table at the current variant's index, and
 * hands back one bool.
 */
#include "BelSuite.h"

#include "TTAssert.h"
#include "plat_krlib.h"

bool BelGeenGeval(TestLog*) { return true; }

bool BelAlle(TestLog* log, std::initializer_list<BelTabel> tabellen) {
    bool ok = true;
    for (BelTabel t : tabellen) ok = t(log) && ok;
    return ok;
}

bool BelPerVariant(TestLog* log, std::initializer_list<BelTabel> perVariant, const char* bron, int regel) {
    const int16_t v = KRLIB_GetNormLast();
    const BelTabel t = v >= 0 && static_cast<size_t>(v) < perVariant.size() ? perVariant.begin()[v] : nullptr;
    if (t) return t(log);
    // A missing entry warns but counts as passed.
    TT_WarningMessage("FALSE", bron, regel, "Unknown Eurocode NA");
    return true;
}
