/*
 * Turns the forces and resistances in the connection record into unity checks and reduces these to
 * governing values. KRVRB_ToetsVerbinding fills ucm from the input forces and the per-side
 * resistances and then runs the code checks, while KRVRB_ToetsDwarskracht appends a beam's shear
 * check to its member checks. KRVRB_BepMaxUC only reads what such steps left in the record, so it
 * has to come after them. Members are indexed by side minus 1 and per-beam results by side minus
 * 2, and mixing the two reads another member's data.
 */
#include "vrbtoets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "EN3P18_62.h"
#include "StlAlloc.h"
#include "StlCapaciteit.h"
#include "StlResultaten.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "vrbconfiguraties.h"
#include "vrbmain.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

// Lies below zero so that a check of exactly 0 still replaces it.
constexpr float kGeenUc = -0.01f;

bool Aanwezig(const STR_VERBINDING* vrb, int32_t zijde) { return vrb->inv.pa[zijde - 1].Keuze == 1; }

// The number of member-check slots of member m in use.
int GebruikteSlots(const STR_VERBINDING* vrb, int m) {
    // A slot counts by its norm, article or formula, not by its value. KRVRB_ToetsDwarskracht uses
    // the count as the index of the next free slot, which holds only while the slots are filled
    // from 0 without gaps.
    int n = 0;
    for (int s = 0; s < 10; ++s) {
        const STR_UNITY_CHECK& u = vrb->uc[s][m];
        if (u.norm != 0 || u.artikel != 0 || u.formule != 0) ++n;
    }
    return n;
}

// EN 1993-1-8 5.3(3), Fig. 6.15: the web panel's lever arm of a bolted end plate runs from the
// compression centre to its one row in tension, or to midway between the two rows in tension farthest
// from it. Rows without force are not in tension; with none, the force-weighted arm of the rows.
float PaneelArm(int n, const float* F, const float* h) {
    // The two largest arms are kept whatever the order of the rows. Rows in tension at 0.40, 0.32
    // and 0.24 give 0.5 * (0.40 + 0.32) = 0.36; with only the first in tension the arm is 0.40.
    float verst = 0.0f, tweede = 0.0f;
    int k = 0;
    for (int i = 0; F && h && i < n; ++i) {
        // The negated comparisons also skip a row whose force or arm is not a number.
        if (!(F[i] > 0.01f) || !(h[i] > 0.001f)) continue;
        if (h[i] > verst) {
            tweede = verst;
            verst = h[i];
        } else if (h[i] > tweede) {
            tweede = h[i];
        }
        ++k;
    }
    // KRVRB_BepMomentArm also covers null arrays and zero rows, for which it gives 0.001.
    if (k == 0) {
        float arm = 0.001f;
        KRVRB_BepMomentArm(n, F, h, &arm);
        return arm;
    }
    return k == 1 ? verst : 0.5f * (verst + tweede);
}

}  // namespace

KR_CAPI float KRVRB_VoetplaatMetAnkerplaat_BepMaxUc(const STR_VERBINDING* vrb) {
    return KrGuard(0.0f, [&] {
        if (!vrb) return 0.0f;
        float maxUc = 0.0f;
        for (int mode : {1, 2, 3, 4, 5, 6, 8, 9})
            if (vrb->uca.Getoetst[mode]) maxUc = std::max(maxUc, vrb->uca.Uc[mode]);
        // The interaction checks have no flag here and are always compared, so they affect the
        // result whenever they exceed the failure modes.
        maxUc = std::max(maxUc, vrb->uca.Uc_Interactie1);
        maxUc = std::max(maxUc, vrb->uca.Uc_Interactie2);
        return maxUc;
    });
}

KR_CAPI float KRVRB_BepMaxUC(const STR_VERBINDING* vrb) {
    return KrGuard(kGeenUc, [&] {
        if (!vrb) return kGeenUc;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int32_t type = inv.alg.VerbType;
        // A unity check that is no number governs: it never passes as a smaller one would.
        const auto neem = [](float& m, float uc) {
            // Once m is not a number, uc > m is false for every later value, so it stays that way
            // to the end.
            if (std::isnan(uc) || uc > m) m = uc;
        };

        float ucVerb = kGeenUc;
        const int nuc = std::clamp<int>(vrb->ucm.Nuc, 0, 4);
        // Negative entries are skipped. The test is written as a negation so that a value that is
        // no number still reaches neem.
        for (int i = 0; i < nuc; ++i)
            if (!(vrb->ucm.Uc[i] < 0)) neem(ucVerb, vrb->ucm.Uc[i]);
        if (inv.alg.KeuzeMcToetsing == 1)
            for (int zijde = 2; zijde <= 3; ++zijde)
                if (Aanwezig(vrb, zijde)) neem(ucVerb, vrb->ucm.Uc_c[zijde - 2]);

        float ucProf = kGeenUc;
        // All ten slots of a present member are read, used or not. A slot holding 0 therefore
        // lifts the group from -0.01 to 0.
        for (int m = 0; m < 4; ++m)
            if (inv.pa[m].Keuze == 1)
                for (int s = 0; s < 10; ++s) neem(ucProf, vrb->uc[s][m].uc);

        float ucDwk = kGeenUc;
        for (int zijde = 2; zijde <= 3; ++zijde) {
            if (!Aanwezig(vrb, zijde)) continue;
            const int32_t methode = inv.pa[zijde - 1].Methode;
            // Only the shear methods have rows in ucd. Methods 1 to 4 that are not shear methods
            // add nothing here and give no warning, since their checks come in through the other
            // groups.
            if (KRVRB_IsDwarskrachtMethode(methode)) {
                // Every check the report prints counts, the welds (20), the tube face (14 to 16) and
                // the column bolts in tension (17, 18) as well as the tables' rows 0 to 13.
                for (int r = 0; r < int(std::size(vrb->ucd)); ++r)
                    if (vrb->ucd[r][zijde - 2].TabelNummer > 0) neem(ucDwk, vrb->ucd[r][zijde - 2].UC);
            } else if (methode < 1 || methode > 4) {
                TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
            }
        }

        float ucRij = kGeenUc;
        if (inv.alg.KeuzeActueleBoutrijkrachtenGebruiken == 1)
            for (int zijde = 2; zijde <= 3; ++zijde) {
                if (!Aanwezig(vrb, zijde)) continue;
                const int j = zijde - 2;
                // The row count is input, so it is limited before it serves as an array bound.
                const int n = std::clamp<int>(inv.btp[0][j].NRij, 0, VRB_MAX_BOUTRIJEN);
                for (int r = 0; r < n; ++r) neem(ucRij, vrb->rsm[j].UcMaxBoutrij[r]);
            }

        float ucBuis = kGeenUc;
        if (type >= 11 && type <= 16)
            for (int m = 0; m < 5; ++m) neem(ucBuis, vrb->ucn[m].UC);
        else if (type == 21 || type == 22)
            for (int m = 0; m < 2; ++m) neem(ucBuis, vrb->ucn[m].UC);

        float ucAnker = kGeenUc;
        if (KRVRB_IsVoetplaatMetAnkerplaat(vrb)) ucAnker = KRVRB_VoetplaatMetAnkerplaat_BepMaxUc(vrb);

        // A group without checks is still at -0.01 and cannot displace another group's value,
        // whereas one that is no number passes through to the result.
        float uc = ucVerb;
        for (float u : {ucProf, ucDwk, ucRij, ucBuis, ucAnker}) neem(uc, u);
        return uc;
    });
}

KR_CAPI int32_t KRVRB_BepMaxErnst(const STR_VERBINDING* vrb) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        int32_t ernst = 0;
        const int n = Vrb_AantalStatus(vrb);
        for (int i = 0; i < n; ++i) ernst = std::max(ernst, vrb->stat[i].Prioriteit);
        return ernst;
    });
}

KR_CAPI void KRVRB_BepMomentArm(int32_t n, const float* F, const float* z, float* arm) {
    KrGuardVoid([&] {
        if (!arm) return;
        // The arm is written even for unusable input, so the caller never divides by a value left
        // unset.
        if (n <= 0 || !F || !z) {
            *arm = 0.001f;
            return;
        }
        // Forces 100 and 50 at arms 0.4 and 0.3 give 55 / 150 = 0.367. When the forces total 0.01
        // or less the weighting has no meaning, and the plain mean 0.35 is used.
        double somF = 0, somFz = 0, somZ = 0;
        for (int i = 0; i < n; ++i) {
            somF += F[i];
            somFz += static_cast<double>(F[i]) * z[i];
            somZ += z[i];
        }
        *arm = static_cast<float>(somF > 0.01 ? somFz / somF : somZ / n);
    });
}

KR_CAPI void KRVRB_BepVksdKolomKrachten(const STR_VERBINDING* vrb, float* vksd) {
    KrGuardVoid([&] {
        if (!vrb || !vksd) return;
        // Index 0 is member 1 and index 1 the upper member. KRVRB_ToetsVerbinding stores the same
        // two shears in ucm.Vksd in the opposite order, so the arrays are not interchangeable.
        vksd[0] = vrb->inv.kra_cur.kra[0].fD[1];
        vksd[1] = KRVRB_IsBovenProfielAanwezig(vrb->inv.alg.VerbType) ? vrb->inv.kra_cur.kra[3].fD[1] : 0.0f;
    });
}

KR_CAPI float KRVRB_BepAfschuifArm_MomentVerbinding(const STR_VERBINDING* vrb) {
    return KrGuard(0.0f, [&] {
        if (!vrb) return 0.0f;
        // The start value is returned in no case: it only lets the first side that qualifies win
        // the minimum.
        float arm = 9999.0f;
        bool gevonden = false;
        for (int zijde = 2; zijde <= 3; ++zijde) {
            if (!Aanwezig(vrb, zijde)) continue;
            const int j = zijde - 2;
            const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
            const float grens = std::min(KRSTL_MGrensWaarde(pg.w[0]), KRSTL_MGrensWaarde(pg.w[1]));
            // A side counts only when its moment exceeds the limit for its profile and its arm has
            // been determined, so ucm.Msd and ucm.h must be filled beforehand.
            if (std::fabs(vrb->ucm.Msd[j]) > grens && vrb->ucm.h[j] > 0.001f) {
                arm = std::min(arm, vrb->ucm.h[j]);
                gevonden = true;
            }
        }
        // With a single beam KRVRB_ToetsVerbinding puts the same arm in both places, so this
        // minimum returns that beam's arm.
        return gevonden ? arm : std::min(vrb->ucm.h[0], vrb->ucm.h[1]);
    });
}

KR_CAPI void KRVRB_ToetsDwarskracht(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3)) return;
        const int m = zijde - 1, j = zijde - 2;
        if (vrb->inv.pa[m].Keuze != 1) return;
        // KRVRB_ToetsProfielen writes its checks from slot 0 upward, so it must run before this
        // count is taken or it overwrites the shear check. A second call for the same side adds a
        // second entry while there is room.
        const int n = GebruikteSlots(vrb, m);
        // A welded side has no bolt group and so no bolt-group shear resistance; its web welds
        // take the shear and are checked with the welds (not a unity check of 999).
        if (vrb->inv.pa[m].Methode == 2 && !(vrb->rsv[j].Fvud > 1e-4f)) return;
        // Stays at 999 when there is no shear resistance to divide by, so the side shows up as
        // failing instead of dropping out.
        float uc = 999.0f;
        if (vrb->rsv[j].Fvud > 1e-4f) {
            float Nc = 0, Vc = 0;
            KRVRB_ConvertForces(zijde, vrb->inv.pa[m].Hoek, vrb->inv.kra_cur.kra[m].fN, vrb->inv.kra_cur.kra[m].fD[1],
                                &Nc, &Vc);
            uc = std::fabs(Vc / vrb->rsv[j].Fvud);
        }
        // A negligible shear takes up none of the ten slots.
        if (uc < 0.001f) return;
        // A full list drops no check: the shear takes the last slot when it is the larger, as the
        // member checks from the eleventh on do.
        if (n + 1 > 10 && !(uc > vrb->uc[9][m].uc)) return;
        // With a full list this slot still holds another check, so its identification and partial
        // results are replaced along with the value.
        STR_UNITY_CHECK& u = vrb->uc[std::min(n, 9)][m];
        u.plaats = 0;
        u.norm = vrb->rsv[j].Norm;
        u.artikel = vrb->rsv[j].Artikel;
        u.formule = vrb->rsv[j].Formule;
        u.eenh_factor = 0;
        u.eMelding = 0;
        u.eTypeMelding = 0;
        u.ntusres = 0;
        for (float& s : u.subuc) s = 0;
        u.uc = uc;
    });
}

KR_CAPI void KRVRB_SGboek_MomentVerb(int32_t soort, int32_t raam, double E, double I, double L, double S,
                                     double* onder, double* boven, int32_t* formule) {
    KrGuardVoid([&] {
        // Any kind other than 2 or 3 keeps this range, from zero to practically unlimited, with
        // formula 0.
        double lo = 0, hi = 1e15;
        int32_t frm = 0;
        const double EI = E * I;
        const bool geschoord = raam == 1;
        if (soort == 2) {
            // Semi-rigid: between the limits of the hinged and the rigid joint.
            const double a = geschoord ? 24 : 8, b = geschoord ? 30 : 10;
            // Braced with EI = 1000, L = 10 and S = 200: the lower limit is 4,800,000 / 32,000 =
            // 150 and the upper one 6,000,000 / 22,000 = 273.
            lo = a * S * EI / (b * EI + S * L);
            // The denominator reaches zero at S = a * EI / L, here 2400; from there on no upper
            // limit exists and 1e15 stands for it.
            hi = S < a * EI / L ? b * S * EI / (a * EI - S * L) : 1e15;
            frm = geschoord ? 46602 : 46603;
        } else if (soort == 3) {
            // With the same EI and L this gives 2500 braced and 800 unbraced. L divides, so it
            // must not be zero.
            lo = (geschoord ? 25 : 8) * EI / L;
            frm = geschoord ? 46600 : 46601;
        }
        if (onder) *onder = lo;
        if (boven) *boven = hi;
        if (formule) *formule = frm;
    });
}

KR_CAPI int32_t KRVRB_MaatgNormkrcapVerb(STR_VERBINDING* vrb, int32_t j, int32_t richting, float* capaciteit,
                                         int32_t* criterium) {
    return KrGuard(0, [&] {
        // Another direction returns before the outputs are touched; after this test they are
        // always set.
        if (richting != 1 && richting != -1) return 0;
        if (capaciteit) *capaciteit = 0;
        if (criterium) *criterium = 0;
        if (!vrb || (j != 0 && j != 1)) return 1;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_RES_MOMENT& r = vrb->rsm[j];
        const int32_t zijde = j + 2;
        const bool aanwezig = Aanwezig(vrb, zijde);
        const float factor = inv.pa[zijde - 1].Methode == 2 ? 2.0f : 1.0f;
        STR_RESULTATEN res;
        // RES_D is released further down even when the side is absent and no capacity function has
        // run, so its contents must be defined from the start.
        std::memset(static_cast<void*>(&res), 0, sizeof res);
        struct Kandidaat {
            float waarde;
            int32_t criterium;
        };
        // Compression with method 2 fills exactly ten places; a further candidate needs a larger
        // array.
        Kandidaat k[10];
        int n = 0;
        if (richting == 1) {
            k[n++] = aanwezig ? Kandidaat{KRSTL_Bep_TrekCapaciteit(inv.pg, inv.pg4, inv.mg, &inv.ig, &res,
                                                                   int16_t(zijde - 1)),
                                          44403}
                              : Kandidaat{1e15f, 0};
            // The web panel in shear takes part with 1e15, meaning no limit, so any real component
            // resistance below it is preferred.
            k[n++] = {1e15f, r.FvdLijfDP.frm};
            k[n++] = {factor * r.FtdLijfDP.Fcap, r.FtdLijfDP.frm};
            k[n++] = {factor * r.FtdFlensDP.Fcap, r.FtdFlensDP.frm};
            k[n++] = {factor * r.FtdLijfEP.Fcap, r.FtdLijfEP.frm};
        } else {
            float N = -inv.kra_cur.kra[j + 1].fN;
            KRVRB_NormKrVerwerking(vrb, j + 1, &N);
            // Only a negative N after processing is deducted, and only from the components summed
            // over two sides: N = -50 with sides of 300 and 280 leaves 530.
            const float e = N < 0 ? -N : 0.0f;
            k[n++] = aanwezig ? Kandidaat{KRSTL_Bep_DrukCapaciteit(inv.pg, inv.pg4, inv.mg, &inv.ig, &res,
                                                                   int16_t(zijde - 1)),
                                          44406}
                              : Kandidaat{1e15f, 0};
            k[n++] = {1e15f, r.FvdLijfDP.frm};
            k[n++] = {r.FddLijfZijdeDP[0].Fcap + r.FddLijfZijdeDP[1].Fcap - e, r.FddLijfDP.frm};
            k[n++] = {r.FplLijfZijdeDP[0].Fcap + r.FplLijfZijdeDP[1].Fcap - e, r.FplLijfDP.frm};
            k[n++] = {r.FddLijfZijdeEP[0].Fcap + r.FddLijfZijdeEP[1].Fcap - e, r.FddLijfEP.frm};
            k[n++] = {r.FddFlensEP.Fcap, r.FddFlensEP.frm};
            k[n++] = {r.FddLijfConEP.Fcap, r.FddLijfConEP.frm};
            k[n++] = {r.FplLijfConEP.Fcap, r.FplLijfConEP.frm};
            k[n++] = {r.FddCombConEP.Fcap, r.FddCombConEP.frm};
            if (factor > 1) k[n++] = {2 * r.FtdFlensDP.Fcap, r.FtdFlensDP.frm};
        }
        KRSTL_Free_Res_D(&res.RES_D);
        const float grens = KRSTL_NGrensWaarde(inv.pg[j + 1].a);
        int gekozen = 0;
        // Values up to the limit for the profile's area are passed over, so a component left at
        // zero cannot govern. Of 900, 1e15, 700, 0 and 650 the last is chosen. On equal values the
        // later candidate wins and supplies the criterion.
        for (int i = 1; i < n; ++i)
            if (k[i].waarde <= k[gekozen].waarde && k[i].waarde > grens) gekozen = i;
        if (gekozen == 0) return 1;
        float cap = k[gekozen].waarde;
        int32_t crit = k[gekozen].criterium;
        // For method 1 in tension the unreduced maximum force is a further upper bound; it has no
        // formula number, hence criterion 0.
        if (richting == 1 && inv.pa[zijde - 1].Methode == 1 && r.F_max_zonder_reduktie < cap) {
            cap = r.F_max_zonder_reduktie;
            crit = 0;
        }
        if (capaciteit) *capaciteit = cap;
        if (criterium) *criterium = crit;
        return 1;
    });
}

KR_CAPI void KRVRB_ToetsVerbinding(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_UNITY_CHECK_MOMENT& ucm = vrb->ucm;
        // With two moment-resisting beams the shared part waits for side 3, because it reads the
        // resistances of both sides; those must be in rsm by then. Otherwise it runs on every
        // call.
        const bool geheel = KRVRB_BepAantalLiggersMomentVast(vrb) > 1 ? zijde == 3 : true;
        bool moment[2];
        float mudLigger[2] = {0, 0};
        for (int j = 0; j < 2; ++j) {
            moment[j] = Aanwezig(vrb, j + 2) && !KRVRB_IsDwarskrachtMethode(inv.pa[j + 1].Methode);
            // The member of beam side j is member j + 2 (1 is the column), as the other callers take it.
            if (moment[j])
                mudLigger[j] = KRSTL_Bep_MomentCapaciteit(inv.pg, inv.pg4, inv.mg, &inv.ig, int16_t(j + 2), 1);
        }
        if (geheel) {
            bool aanwezig[2] = {Aanwezig(vrb, 2), Aanwezig(vrb, 3)};
            float N[2] = {0, 0};
            for (int j = 0; j < 2; ++j)
                if (aanwezig[j]) {
                    float V = 0;
                    KRVRB_ConvertForces(j + 2, inv.pa[j + 1].Hoek, inv.kra_cur.kra[j + 1].fN,
                                        inv.kra_cur.kra[j + 1].fD[1], &N[j], &V);
                }
            for (int j = 0; j < 2; ++j) {
                // With one beam present, the moment and normal force of the other place are set to
                // zero, so input left there does not enter the checks.
                const bool telt = (aanwezig[0] && aanwezig[1]) || (j == 0 ? aanwezig[0] : !aanwezig[0]);
                ucm.Msd[j] = telt ? inv.kra_cur.kra[j + 1].fM[0] : 0.0f;
                ucm.Nsd[j] = telt ? N[j] : 0.0f;
            }
            ucm.Vksd[0] = KRVRB_IsBovenProfielAanwezig(inv.alg.VerbType) ? inv.kra_cur.kra[3].fD[1] : 0.0f;
            ucm.Vksd[1] = inv.kra_cur.kra[0].fD[1];
            for (int j = 0; j < 2; ++j) ucm.Mc_sd[j] = aanwezig[j] ? inv.kra_cur.kra_Mc[j].fM[0] : 0.0f;
            float arm[2] = {0, 0};
            for (int j = 0; j < 2; ++j) {
                if (!aanwezig[j]) continue;
                const int32_t m = inv.pa[j + 1].Methode;
                if (m == 1) {
                    // Fig. 6.15's lever arm, not the force-weighted one: that lies nearer the strongest
                    // rows and so, longer, gave too small a V_wp,Ed.
                    arm[j] = PaneelArm(std::clamp<int>(inv.btp[0][j].NRij, 0, VRB_MAX_BOUTRIJEN), vrb->rsm[j].FTD,
                                       vrb->rsm[j].h);
                } else if (m == 3) {
                    KRVRB_BepMomentArm(std::clamp<int>(inv.btp[0][j].NRij, 0, VRB_MAX_BOUTRIJEN), vrb->rsm[j].FTD,
                                       vrb->rsm[j].h, &arm[j]);
                } else if (m == 2) {
                    // Without bolt rows the arm is the distance between the upper and lower
                    // compression points.
                    arm[j] = std::fabs(vrb->rsm[j].PlaatsDrukPuntBoven - vrb->rsm[j].PlaatsDrukPuntOnder);
                } else if (m < 5 || m > 7) {
                    // Methods 5 to 7 keep arm 0 without a warning.
                    TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
                }
            }
            if (aanwezig[0] && aanwezig[1]) {
                ucm.h[0] = arm[0];
                ucm.h[1] = arm[1];
            } else {
                // A single beam's arm goes into both places, so code that takes the smaller of the
                // two does not pick up a zero.
                ucm.h[0] = ucm.h[1] = aanwezig[0] ? arm[0] : arm[1];
            }
            // Takes the smallest panel resistance of the moment-resisting sides. A capacity that
            // is practically zero counts as not determined, and if none is found 1e15 remains as
            // no limit.
            ucm.VwpRd = 1e15f;
            for (int j = 0; j < 2; ++j) {
                if (!moment[j]) {
                    // Clears what an earlier run may have left for a side that transfers no
                    // moment.
                    ucm.Mud[j] = ucm.Mud_Ligger[j] = 0;
                    vrb->ucr.Phi_Vud[j] = 0;
                } else {
                    ucm.Mud[j] = vrb->rsm[j].M_vud;
                    const float cap = vrb->rsm[j].FvdLijfDP.Fcap;
                    if (cap > 1e-6f) ucm.VwpRd = std::min(ucm.VwpRd, cap);
                    ucm.Mud_Ligger[j] = mudLigger[j];
                    vrb->ucr.Phi_Vud[j] = vrb->rst[j].Phi_Vud;
                }
                // Index 0 of Nud is tension and index 1 compression.
                KRVRB_MaatgNormkrcapVerb(vrb, j, 1, &ucm.Nud[j][0], nullptr);
                KRVRB_MaatgNormkrcapVerb(vrb, j, -1, &ucm.Nud[j][1], nullptr);
            }
            // The check receives only the record, so the forces, arms and resistances in ucm have
            // to be complete at this point.
            EN3_P18_6_2_7_1(vrb);
            if (inv.alg.VerbType != 3) {
                EN3_P18_6_2_2_h4(vrb);
                if (inv.alg.RekenModel == 1 || inv.alg.RekenModel == 3) {
                    // Cleared after the call above, so that no rotation check remains for
                    // calculation models 1 and 3 whatever was stored before.
                    vrb->ucr.Uc_Phi[0] = vrb->ucr.Uc_Phi[1] = 0;
                    vrb->ucr.Toets_Phi_Vereist[0] = vrb->ucr.Toets_Phi_Vereist[1] = 0;
                    vrb->ucr.Artikel = 0;
                }
            }
            if (inv.alg.KeuzeMcToetsing == 1)
                for (int j = 0; j < 2; ++j) {
                    if (!aanwezig[j]) continue;
                    // The section at the haunch start is the beam's own: its M_c,Rd (EN 1993-1-1
                    // 6.2.5) bounds the haunch mechanisms, not the joint's resistance at the face.
                    ucm.Mc[j] = mudLigger[j] > 0.0f ? std::min(vrb->rsm[j].Mc, mudLigger[j]) : vrb->rsm[j].Mc;
                    ucm.Uc_c[j] = std::fabs(ucm.Mc[j]) > 0.001f ? std::min(999.0f, std::fabs(ucm.Mc_sd[j] / ucm.Mc[j])) : 0.0f;
                    // The section check of the beam at the haunch start: EN 1993-1-1 6.2.5.
                    ucm.Art_c[j] = 44314;
                    ucm.Frm_c[j] = 0;
                }
        }
        // Stands outside the shared part, so each call handles its own side, including a side 2
        // call that skipped the rest. An unset function is reported through the assertion.
        if (Aanwezig(vrb, zijde)) {
            if (auto f = KRVRB_RekenFuncties().ToetsKopplaatBreedte) f(vrb, zijde);
            else TT_AssertFailed("ToetsKopplaatBreedte", __FILE__, __LINE__, "Calculation not available");
        }
    });
}
