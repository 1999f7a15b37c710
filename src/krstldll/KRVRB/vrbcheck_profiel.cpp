// The member checks of the connection input: completeness, profile kind per position and type.
#include <cstring>

#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrballoc.h"
#include "vrbcheck.h"
#include "vrbconfiguraties.h"
#include "vrbinit.h"
#include "vrbinstellingen.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

constexpr float kGeen = VRB_STATUS_GEEN_MIN, kGeenMax = VRB_STATUS_GEEN_MAX;

void Melding(STR_VERBINDING* vrb, int32_t melding, int32_t deel, int32_t zijde) {
    KRVRB_SetStatus(vrb, melding, deel, zijde, 0, 0, 0, 0, 10, 0, 0, kGeen, kGeenMax);
}

}  // namespace

// Checks one member and writes *result only on failure: the index counted from 0, or 271 when the
// profile kind does not suit types 2 to 6. Since index 0 is a real failure, the caller must set a
// value such as -1 beforehand.
KR_CAPI void KRVRB_CheckProfiel(STR_VERBINDING* vrb, int32_t positie, int32_t* result) {
    KrGuardVoid([&] {
        if (!vrb || !result || positie < 1 || positie > 5) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int k = positie - 1;
        // The fifth member of a tube joint has the profile of the first (the record holds four).
        const int km = k < 4 ? k : 0;
        // This copy is made before the completeness test, so a member that is refused below has it
        // too. The test on nDrsn keeps the write within the allocated records.
        if (inv.ig.DG && k < inv.ig.nDrsn) inv.ig.DG[k].fMG_sigma_plooi = inv.mg[km].fyd_kwaliteit;
        const STR_PROFIEL_GEG& pg = inv.pg[km];
        const STR_MATERIAAL_GEG& mg = inv.mg[km];
        // These values come first because the kind tests below rely on a loaded profile. The limit
        // of 0.1 also refuses zero and negative properties.
        if (inv.pa[k].Profiel[0] == '\0' || pg.type == 0 || pg.geladen == 0 || pg.a < 0.1f || pg.w[0] < 0.1f ||
            pg.i[0] < 0.1f || mg.e_modulus < 0.1f || mg.fyd_kwaliteit < 0.1f) {
            *result = k;
            return;
        }
        const KRPRF_TYPE soort = KRPRF_TYPE(pg.type);
        // Characteristic 9 is had when the query answers 9; a box (12) or a tube (15) answers its own group.
        const bool K9 = KRPRF_IsProfKenmerk(soort, KRPRF_KENMERK_GROEP) == KRPRF_GROEP_I;
        const bool Z = inv.pa[k].eIsZ == 1;
        const bool S = KRVRB_IsDwarskrachtVerbinding(vrb) != 0;
        const int32_t type = inv.alg.VerbType;
        if (type == 1) {
            if (!((K9 && !Z) || soort == PRF_BUIS || soort == PRF_KOKER)) *result = k;
        } else if (type >= 2 && type <= 6) {
            const bool ok = (K9 && !Z && !S) || (K9 && !Z && S && (k == 1 || k == 2)) ||
                            (K9 && S && (k == 0 || k == 3)) || (soort == PRF_KOKER && S && (k == 0 || k == 3));
            if (!ok) *result = 271;
        } else if (type >= 11 && type <= 14) {
            if (Z && soort != PRF_KOKER) *result = k;
        } else if (type == 21) {
            // Only an angle with unequal legs may be turned.
            if (Z && !(soort == PRF_HOEK && !KRPRF_IsGelijkbenigProfiel(inv.pa[k].Profiel))) *result = k;
        } else if (type == 22) {
            if (Z) *result = k;
        } else {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
        }
    });
}

// Runs the member checks that the type needs, turns their answer into a result counted from 1,
// then tests whether each profile is allowed and settles the moment directions. With vervang 1 it
// can change both the joint and the record of standard settings.
KR_CAPI void KRVRB_CheckProfielAlgemeen(STR_VERBINDING* vrb, void* stdRecord, int32_t vervang, int32_t* result) {
    KrGuardVoid([&] {
        if (!vrb || !result) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        *result = -1;
        const int32_t type = inv.alg.VerbType;
        const int32_t groep = KRVRB_GetVerbInitGroep(type);
        // The section records must exist before the member checks, because KRVRB_CheckProfiel
        // writes the yield value into them.
        if (inv.ig.nDrsn == 0 || !inv.ig.DG) {
            KRVRB_AllocData(vrb, VRB_SIZE_VERBINDING);
            KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
        }
        auto check = [&](int32_t p) { KRVRB_CheckProfiel(vrb, p, result); };
        switch (type) {
            case 1: check(2); break;
            // These types have one beam, which may stand on either side; side 3 is checked when
            // side 2 is not present.
            case 2: case 4: check(1); check(inv.pa[1].Keuze == 1 ? 2 : 3); break;
            case 3: check(2); check(3); break;
            case 5: case 6: check(1); check(2); check(3); break;
            case 11: case 12: case 21: case 22: check(1); check(2); break;
            case 13: check(1); check(2); check(3); break;
            case 14: for (int p = 1; p <= 4; ++p) check(p); break;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type"); break;
        }
        // This group comes from KRVRB_GetVerbInitGroep, where 1 is type 1 alone. The value -1
        // keeps an absent member apart from method 0.
        if (groep == 1)
            for (STR_PROFIEL_ALG& pa : inv.pa)
                if (pa.Keuze == 0) pa.Methode = -1;
        // Still -1 means that no member failed. Otherwise the index becomes a position: index 2
        // gives message 111 and result 3, while 271 is kept as it is. If several members failed,
        // the last one checked is reported.
        if (*result == -1) {
            *result = 0;
        } else if (type >= 2 && type <= 6 && *result == 271) {
            Melding(vrb, 271, 1, 1);
        } else if ((type >= 1 && type <= 6) || (type >= 11 && type <= 14)) {
            Melding(vrb, 111, *result + 1, *result + 1);
            *result += 1;
        } else if (type == 21 || type == 22) {
            Melding(vrb, 309, *result == 0 ? 1 : 2, 0);
            *result += 1;
        }
        auto* std = static_cast<STR_STANDAARD_INSTELLINGEN*>(stdRecord);
        // This pass comes after the conversion above, so that 277 is not raised by one. It
        // replaces any earlier result.
        for (int p = 1; p <= 5; ++p) {
            STR_PROFIEL_ALG& pa = inv.pa[p - 1];
            if (pa.Keuze != 1 || pa.Profiel[0] == '\0') continue;
            if (KRVRB_IsProfielToegestaan(type, pa.Profiel, pa.eIsZ, inv.pa[1].Methode, inv.pa[2].Methode, p)) continue;
            // The limits on groep and p guard the index into Std. Without a usable record the
            // profile is reported and not replaced.
            if (vervang == 1 && std && groep >= 1 && groep <= VBI_LAATSTE_GROEP && p <= MXVRBPA) {
                char* naam = std->Std[groep - 1][p - 1].Profiel;
                std::memset(naam, 0, sizeof std->Std[groep - 1][p - 1].Profiel);
                // The field was cleared and one byte is held back, so the copied name always ends
                // in a zero.
                std::strncpy(naam, Vrb_StandaardProfiel(groep, p - 1), sizeof std->Std[groep - 1][p - 1].Profiel - 1);
                KRVRB_CopyProfielNaamEnRichting(vrb, p - 1, naam);
            } else {
                *result = 277;
                Melding(vrb, 277, p, p);
            }
        }
        if (groep == 2 && inv.pa[0].Keuze == 1 && KRPRF_TYPE(inv.pg[0].type) == PRF_BUIS)
            for (int p = 2; p <= 4; ++p) {
                const STR_PROFIEL_ALG& pa = inv.pa[p - 1];
                const STR_PROFIEL_GEG& pg = inv.pg[p - 1];
                if (pa.Keuze == 1 && pa.Profiel[0] != '\0' && KRPRF_TYPE(pg.type) != PRF_BUIS) {
                    *result = 277;
                    Melding(vrb, 277, p, p);
                }
            }
        // The directions are determined after the replacement of profiles, and also when a check
        // has failed.
        if (type == 1) KRVRB_BepMomentRichting(vrb, 1);
        else if (type >= 2 && type <= 6)
            for (int k = 1; k <= 2; ++k)
                if (inv.pa[k].Keuze == 1) KRVRB_BepMomentRichting(vrb, k);
    });
}
