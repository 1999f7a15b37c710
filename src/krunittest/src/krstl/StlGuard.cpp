/*
 * Decides whether a guarded block of cases runs: one function derives the action from form and
 * variant, the other gives the warning if needed and reduces the action to a bool.
 */
#include "StlGuard.h"

KrStlActie KrStl_GuardActie(KrStlVorm vorm, int variant, bool alleen2) {
    // Must precede the switch, so that 4 takes the branch of 1.
    if (alleen2 && variant == 4) variant = 1;
    switch (variant) {
        case 1: return vorm == KrStlVorm::A || vorm == KrStlVorm::D ? KrStlActie::Warn : KrStlActie::Skip;
        case 2:
        case 4: return KrStlActie::Run;
        case 3: return vorm == KrStlVorm::A || vorm == KrStlVorm::B ? KrStlActie::Query : KrStlActie::Skip;
        default: return KrStlActie::Warn;
    }
}

bool KrStl_GuardMelding(KrStlActie actie, const char* bestand, int regel) {
    const bool vraag = actie == KrStlActie::Query || actie == KrStlActie::QueryRun;
    if (actie == KrStlActie::Warn || (vraag && !KRLIB_GetNormStaal_isUnitTesting()))
        TT_WarningMessage("FALSE", bestand, regel, "Unknown Eurocode NA");
    return actie == KrStlActie::Run || actie == KrStlActie::QueryRun;
}
