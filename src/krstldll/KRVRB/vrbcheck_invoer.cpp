// Input checks of a connection: general data, weld forms, moment directions, cut angles and the
// order of the part checks.
#include <cmath>

#include "StlCapaciteit.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "vrbafmetingen.h"
#include "vrbcheck.h"
#include "vrbconfiguraties.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

constexpr float kGeen = VRB_STATUS_GEEN_MIN, kGeenMax = VRB_STATUS_GEEN_MAX;

// The gaps 7 to 10 and 17 to 20 are refused, so type 8 ends the general check with code 260.
bool BekendType(int32_t t) { return (t >= 1 && t <= 6) || (t >= 11 && t <= 16) || t == 21 || t == 22; }

void RekenVorm(STR_LASGEGEVENS& las) { las.LasVormReken = las.LasVormUitv; }
// Reads the executed form and writes only the calculated one, so a second run with the same angle
// gives the same result. The overload without an angle copies the form unchanged.
void RekenVorm(STR_LASGEGEVENS& las, float hoek, int32_t tolerant) {
    las.LasVormReken = KRVRB_BepActLasVorm(las.LasVormUitv, hoek, tolerant);
}

}  // namespace

// The sign of the angle is dropped and both limits are inclusive. A double fillet (3) at 32
// degrees stays 3 with tolerant 1 and becomes 1 otherwise; at -40 degrees it becomes 1 either way.
// Other forms come back unchanged.
KR_CAPI int32_t KRVRB_BepActLasVorm(int32_t lasVorm, float hoek, int32_t tolerant) {
    return KrGuard(lasVorm, [&] {
        constexpr int32_t kDubbeleHoeklas = 3, kEnkeleHoeklas = 1;
        if (lasVorm != kDubbeleHoeklas) return lasVorm;
        const float h = std::fabs(hoek);
        if (h <= 30.0f || (h <= 35.0f && tolerant == 1)) return kDubbeleHoeklas;
        return kEnkeleHoeklas;
    });
}

KR_CAPI void KRVRB_CheckAlgemeneGegevens(STR_VERBINDING* vrb, int32_t* result) {
    KrGuardVoid([&] {
        if (!vrb || !result) return;
        *result = 0;
        STR_ALGEMEEN& alg = vrb->inv.alg;
        // Sets the result and adds the message together. It returns nothing, so the checks below
        // can leave with it in one statement and only the first failure is reported.
        auto fout = [&](int32_t code, int32_t melding, int32_t plek, float waarde, float mn, float mx) {
            *result = code;
            KRVRB_SetStatus(vrb, melding, 98, 0, 0, plek, 0, 0, 10, 0, waarde, mn, mx);
        };
        // Message 111 is shared by several failures and carries the result code as its value.
        // Codes 262 and 263 have their own message, with the offending value and the limits 1 and
        // 2.
        if (!BekendType(alg.VerbType)) return fout(260, 111, 0, 260, 0, 0);
        if (alg.DoorgaandProfiel != 1 && alg.DoorgaandProfiel != 2) return fout(261, 111, -1, 261, 0, 0);
        if (alg.KlassKonstr != 1 && alg.KlassKonstr != 2) return fout(262, 262, -1, float(alg.KlassKonstr), 1, 2);
        if (alg.KolomKlassifikatie != 1 && alg.KolomKlassifikatie != 2)
            return fout(263, 263, -1, float(alg.KolomKlassifikatie), 1, 2);
        if (alg.RekenModel < 1 || alg.RekenModel > 4) return fout(264, 111, -1, 264, 0, 0);
        if (alg.VerbType >= 1 && alg.VerbType <= 6) {
            // This branch writes to the input instead of testing it: the shear distribution is
            // forced to 3. In the other branch the moment distribution must already be 2.
            if (KRVRB_IsTypeOfVerbinding(vrb, 4, 0))
                alg.BoutRijKrachtVerdelingDwarskracht = 3;
            else if (alg.BoutRijKrachtVerdelingMoment != 2)
                fout(265, 111, 0, 265, 0, 0);
        }
    });
}

KR_CAPI void KRVRB_CheckSnijhoek(STR_VERBINDING* vrb, int32_t k, int32_t* result) {
    KrGuardVoid([&] {
        if (result) *result = 0;
        if (!vrb || k < 0 || k > 4) return;
        const float hoek = vrb->inv.pa[k].SnijHoek;
        // Angles up to 0.01 either way count as a square cut. Members 0 and 3 are reported as
        // sides 1 and 4, another index as side 0.
        if (std::fabs(hoek) > 0.01f)
            KRVRB_SetStatus(vrb, 353, k == 0 ? 1 : (k == 3 ? 4 : 0), 0, 0, 0, 0, 0, 1, 0, hoek, kGeen, kGeenMax);
    });
}

// The sign is mirrored between the beams: a moment of 5 gives -1 on beam 1 and 1 on beam 2.
// Moments of 5 and -5 therefore give equal directions, which is what the check of type 3 compares.
// Within 0.001 of zero both beams get -1.
void KRVRB_BepMomentRichting(STR_VERBINDING* vrb, int32_t k) {
    if (!vrb || (k != 1 && k != 2)) return;
    const float M = vrb->inv.kra_cur.kra[k].fM[0];
    int32_t r = -1;
    if (M > 0.001f) r = k == 1 ? -1 : 1;
    else if (M < -0.001f) r = k == 1 ? 1 : -1;
    vrb->inv.pa[k].eMomentRichting = r;
}

// The result is only cleared here, never set to a failure. A type outside 1 to 6 warns and leaves
// the calculated forms as they were.
void KRVRB_BepLasVormenReken(STR_VERBINDING* vrb, int32_t* result) {
    if (result) *result = 0;
    if (!vrb) return;
    STR_VERBINDING_INVOER& inv = vrb->inv;
    if (inv.alg.VerbType < 1 || inv.alg.VerbType > 6) {
        TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
        return;
    }
    const int32_t tol = inv.alg.KeuzeToleranteLashoek;
    RekenVorm(inv.afd.las_w);
    RekenVorm(inv.afd.las_f, inv.pa[3].SnijHoek, tol);
    RekenVorm(inv.opd.las);
    for (STR_SCHOT& s : inv.sch) {
        if (!s.Keuze) continue;
        RekenVorm(s.las_w);
        RekenVorm(s.las_f, s.Hoek, tol);
    }
    // Side a is 2 or 3; its member sits at index a - 1 and its plates, stiffeners and haunches at
    // index a - 2.
    for (int a = 2; a <= 3; ++a) {
        if (inv.pa[a - 1].Keuze != 1) continue;
        const int j = a - 2;
        const int32_t m = inv.pa[a - 1].Methode;
        STR_KOP_PLAAT& p = inv.plt[j];
        // Method 2 sets the plate welds even when no plate is chosen, methods 1, 3 and 6 only with
        // one. Method 7 has only the web weld set, and -1, 0 and 5 pass without plate welds or a
        // warning.
        if (((m == 1 || m == 3 || m == 6) && p.Keuze) || m == 2) {
            RekenVorm(p.las_w);
            RekenVorm(p.las_f, inv.pa[a - 1].Hoek, tol);
        } else if (m == 7 && p.Keuze) {
            RekenVorm(p.las_w);
        } else if (m == 4 || m > 7) {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
        }
        if (inv.flplt[j].Keuze) RekenVorm(inv.flplt[j].las_f);
        STR_SCHOT& ls = inv.lsch[j];
        if (ls.Keuze) {
            RekenVorm(ls.las_w);
            RekenVorm(ls.las_f, ls.Hoek, tol);
        }
        for (int i = 0; i < 2; ++i) {
            STR_KONSOLE& k = inv.kon[i][j];
            if (!k.Keuze) continue;
            RekenVorm(k.las_we);
            RekenVorm(k.las_wf);
            RekenVorm(k.las_fw);
            RekenVorm(k.las_ff);
            float liggerHoek = 0, consoleHoek = 0, startHoek = 0, restHoek = 0;
            KRVRB_BepConHoeken(vrb, a, i + 1, 1, &liggerHoek, &consoleHoek, &startHoek, &restHoek);
            // Only the haunch angle of the four outputs is used, and its complement decides the
            // form. A haunch angle of 60 gives 30 and keeps a double fillet; 50 gives 40 and makes
            // it single.
            RekenVorm(k.las_fe, 90.0f - consoleHoek, tol);
        }
    }
}

// Runs from general data to profiles to parts, since the later steps index and branch on the type
// and methods. The part checks clear the result on entry, so it has to be tested after each call,
// before the next one can wipe a failure.
KR_CAPI void KRVRB_CheckVerbinding(STR_VERBINDING* vrb, const void* std, int32_t* result) {
    KrGuardVoid([&] {
        if (!vrb || !result) return;
        *result = 0;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        KRVRB_CheckAlgemeneGegevens(vrb, result);
        if (*result) return;
        // With vervang 0 a profile that is not admitted is reported and not replaced. The cast
        // only serves the parameter type.
        KRVRB_CheckProfielAlgemeen(vrb, const_cast<void*>(std), 0, result);
        if (*result) return;
        const int32_t type = inv.alg.VerbType;
        // For these types the check ends after the general data and the profiles; the steps below
        // handle types 1 to 6.
        if ((type >= 11 && type <= 14) || type == 21 || type == 22) return;
        if (type < 1 || type > 6) {
            TT_AssertFailed("FALSE", __FILE__, __LINE__, "Unknown connection type");
            return;
        }
        KRVRB_BepLasVormenReken(vrb, result);
        auto aanwezig = [&](int a) { return inv.pa[a - 1].Keuze == 1; };
        for (int a = 2; a <= 3; ++a) {
            if (!aanwezig(a)) continue;
            KRVRB_CheckPlaat(vrb, a, result);
            if (*result) return;
            KRVRB_CheckFlensplaat(vrb, a, result);
            if (*result) return;
        }
        for (int a = 2; a <= 3; ++a) {
            if (!aanwezig(a)) continue;
            const int32_t m = inv.pa[a - 1].Methode;
            // Methods 2, 0 and -1 skip the bolt checks without an assertion.
            if (m == 1 || m == 3 || m == 5 || m == 6 || m == 7) {
                KRVRB_CheckBoutPlaatGegevens(vrb, a, result);
                if (*result) return;
                KRVRB_CheckBoutGegevens(vrb, a, result);
                if (*result) return;
            } else if (m == 4 || m > 7) {
                TT_AssertFailed("FALSE", __FILE__, __LINE__, "Unknown connection method");
            }
        }
        if (type == 1) {
            // Side 2 is fixed because the profile table admits type 1 at position 2 only.
            KRVRB_CheckPoerGegevens(vrb, 2, result);
            if (*result) return;
        }
        if (type == 3 && inv.pa[1].eMomentRichting != inv.pa[2].eMomentRichting) {
            *result = 201;
            KRVRB_SetStatus(vrb, 201, 0, 5, 0, 0, 0, 0, 10, 0, 0, kGeen, kGeenMax);
        }
        for (int i = 1; i <= 2; ++i) {
            if (!inv.sch[i - 1].Keuze) continue;
            KRVRB_CheckKolomschot(vrb, i, result);
            if (*result) return;
        }
        if (inv.afd.Keuze) {
            KRVRB_CheckAfdekplaat(vrb, result);
            if (*result) return;
        }
        KRVRB_CheckSnijhoek(vrb, 0, result);
        KRVRB_CheckSnijhoek(vrb, 3, result);
        if (inv.opd.Keuze) {
            KRVRB_CheckOpdikplaat(vrb, result);
            if (*result) return;
        }
        for (int a = 2; a <= 3; ++a) {
            if (!aanwezig(a)) continue;
            const int32_t m = inv.pa[a - 1].Methode;
            if (m == 1 && inv.olp[a - 2].Keuze) {
                KRVRB_CheckOnderlegplaat(vrb, a, result);
                if (*result) return;
            } else if (m == 4 || m > 7 || m < 0) {
                TT_AssertFailed("FALSE", __FILE__, __LINE__, "Unknown connection method");
            }
        }
        for (int a = 2; a <= 3; ++a) {
            if (!aanwezig(a)) continue;
            for (int i = 1; i <= 2; ++i) {
                // The first index of kon is top or bottom, the second the beam side.
                if (!inv.kon[i - 1][a - 2].Keuze) continue;
                KRVRB_CheckConsole(vrb, a, i, result);
                if (*result) return;
            }
        }
        for (int a = 2; a <= 3; ++a) {
            if (!aanwezig(a) || !inv.lsch[a - 2].Keuze) continue;
            KRVRB_CheckLiggerschot(vrb, a, result);
            if (*result) return;
        }
        for (int k = 1; k <= 2; ++k) {
            // The smaller limit of the two w entries governs. With limits 8 and 5 a moment of -6
            // is reported, while exactly 5 passes. The loop does not stop at a failure, so both
            // beams can get a message, as sides 2 and 3.
            const float grens = std::min(KRSTL_MGrensWaarde(inv.pg[k].w[0]), KRSTL_MGrensWaarde(inv.pg[k].w[1]));
            if (inv.pa[k].Keuze == 1 && KRVRB_IsDwarskrachtMethode(inv.pa[k].Methode) &&
                std::fabs(inv.kra_cur.kra[k].fM[0]) > grens) {
                *result = 271;
                KRVRB_SetStatus(vrb, 271, 0, k + 1, 0, 0, 0, 33, 10, 0, 0, kGeen, kGeenMax);
            }
        }
    });
}
