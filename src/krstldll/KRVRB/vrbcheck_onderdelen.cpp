// Completeness checks of the parts of a beam and column joint.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "TTAssert.h"
#include "kr_guard.h"
#include "vrbbout.h"
#include "vrbcheck.h"
#include "vrbconfiguraties.h"
#include "vrbniveaus.h"
#include "vrbafmetingen.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbtekengeometrie.h"

namespace {

constexpr float kGeen = VRB_STATUS_GEEN_MIN, kGeenMax = VRB_STATUS_GEEN_MAX;

// Every value given: each real value above 1e-35 and each code above 0. Each value is judged on its
// own, so that two negative values cannot cancel into a complete part.
bool Compleet(std::initializer_list<double> waarden) {
    // The test is written as not greater, so a NaN counts as missing as well, because each
    // comparison with NaN is false. An empty list is complete.
    for (double w : waarden)
        if (!(w > 1e-35)) return false;
    return true;
}

// A weld needs both a throat size and a chosen execution form, so a size with LasVormUitv 0 is
// incomplete.
bool Compleet(const STR_LASGEGEVENS& las) { return Compleet({las.a, double(las.LasVormUitv)}); }

// Passes one shortcoming to the status list and puts its part code in *result. A second call
// replaces the code in *result, so after several failures the caller sees the last one, while a
// status was set for each.
void Fout(STR_VERBINDING* vrb, int32_t* result, int32_t code, int32_t zijde, int32_t bovOnd = 0, int32_t plek = 0,
          int32_t melding = 111) {
    *result = code;
    KRVRB_SetStatus(vrb, melding, code, zijde, bovOnd, plek, 0, 0, 10, 0, 0, kGeen, kGeenMax);
}

// Method that does not fit the part: message 111 of the general data with value 270.
void FoutMethode(STR_VERBINDING* vrb, int32_t* result) {
    *result = 270;
    KRVRB_SetStatus(vrb, 111, 98, 0, 0, 0, 0, 0, 10, 0, 270, 0, 0);
}

// Side numbers count from 1 with the column first, so the beams are 2 and 3. Side a is found at
// pa[a - 1] but at index a - 2 in the arrays that hold beam parts alone: side 3 uses pa[2] and
// plt[1]. Call this before forming either index.
bool Geldig(const STR_VERBINDING* vrb, int32_t a) { return vrb && (a == 2 || a == 3); }

// Rows strictly inside the part and more than 1.5 db apart.
bool RijenInOrde(const STR_BOUTEN_PLAAT& b, float lengte) {
    // The row count is tested before the loop because it bounds the reads from v.
    const int n = b.NRij;
    if (n < 1 || n > VRB_MAX_BOUTRIJEN) return false;
    for (int i = 0; i < n; ++i) {
        if (!(b.v[i] > 0 && b.v[i] < lengte)) return false;
        // Only neighbouring rows are compared, and by absolute distance, so the rows may run up or
        // down. With db 20 the limit is 30: rows at 60 and 90 fail, rows at 60 and 91 pass.
        if (i + 1 < n && !(std::fabs(b.v[i] - b.v[i + 1]) > 1.5f * b.db)) return false;
    }
    return true;
}

// Tests one bolt location, with the extra dimensions asked for by the caller. The bolt diameter
// must be known to be positive before RijenInOrde runs, since the least row distance is derived
// from it: with db 0 nearly touching rows would pass.
bool PlekInOrde(const STR_BOUTEN_PLAAT& b, float lengte, bool metHoh, bool metAfstandTotHoek) {
    if (!Compleet({double(b.NRij), double(b.NBtRij), b.db})) return false;
    if (metHoh && !Compleet({b.Hoh})) return false;
    if (!RijenInOrde(b, lengte)) return false;
    if (!Compleet({b.BoutKwal, double(b.BoutSoort)})) return false;
    if (metAfstandTotHoek && !Compleet({b.AfstandTotHoek})) return false;
    return true;
}

}  // namespace

KR_CAPI void KRVRB_CheckOpdikplaat(STR_VERBINDING* vrb, int32_t* result) {
    KrGuardVoid([&] {
        // When vrb is null *result keeps its old value here. The checks that take a side number
        // set it to 0 first and then test vrb through Geldig.
        if (!vrb || !result) return;
        *result = 0;
        // Keuze is not consulted, so an unfilled plate gives code 11 even when it was not chosen.
        // KRVRB_IsOnderdeelAanwezig answers under the same code whether the plate is there.
        const STR_OPDIKPLAAT& p = vrb->inv.opd;
        if (!Compleet({p.h, p.b, p.t, p.fyd_kwal, p.fyd_reken}) || !Compleet(p.las)) Fout(vrb, result, 11, 0);
    });
}

KR_CAPI void KRVRB_CheckAfdekplaat(STR_VERBINDING* vrb, int32_t* result) {
    KrGuardVoid([&] {
        if (!vrb || !result) return;
        *result = 0;
        const STR_AFDEKPLAAT& p = vrb->inv.afd;
        bool ok = Compleet({double(p.BovOnd), p.l, p.b, p.t, p.fyd_kwal, p.fyd_reken}) && Compleet(p.las_f) &&
                  Compleet(p.las_w);
        // The two bolt groups are judged separately, and a group without rows needs no bolt data.
        // The distance between rows is required from two rows on, because a single row has none.
        for (int g = 0; g < 2 && ok; ++g) {
            if (p.NRij[g] == 0) continue;
            ok = Compleet({p.db[g], p.Hoh[g], p.RandAfst[g]}) && (p.NRij[g] <= 1 || Compleet({p.HohRij[g]}));
        }
        if (!ok) Fout(vrb, result, 12, 0);
    });
}

// Checks column stiffener i, 1 or 2, first for completeness and then for its level. Both tests
// run, so a level message can replace code 13 in *result. Another value of i leaves *result at 0.
KR_CAPI void KRVRB_CheckKolomschot(STR_VERBINDING* vrb, int32_t i, int32_t* result) {
    KrGuardVoid([&] {
        if (!vrb || !result) return;
        *result = 0;
        if (i != 1 && i != 2) return;
        const STR_SCHOT& s = vrb->inv.sch[i - 1];
        if (!Compleet({s.b, s.t, s.l, s.fyd_kwal, s.fyd_reken}) || !Compleet(s.las_f) || !Compleet(s.las_w))
            Fout(vrb, result, 13, 0, i);
        // The level of the stiffener against the mean level of the beams' flanges at the column.
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        float y[2] = {0.0f, 0.0f};
        for (int k = 0; k < 2; ++k) {
            const STR_PROFIEL_ALG& pa = inv.pa[k + 1];
            if (pa.Keuze != 1) continue;
            const double alfa = pa.Hoek * M_PI / 180.0;
            float X = 0.0f;
            // The distance X is asked for types up to 6 and stays 0 for the others. The call takes
            // the side number k + 2 and also the index k + 1 of the same beam.
            if (inv.alg.VerbType <= 6) Vrb_BepAfstandHartTotLiggereind(vrb, k + 2, k + 1, &X, nullptr, nullptr);
            // The end plate counts only when it is chosen and higher than 1; otherwise its
            // thickness is left out of the distance.
            const float t = inv.plt[k].Keuze == 1 && inv.plt[k].h > 1 ? inv.plt[k].t : 0.0f;
            // The beam's eccentricity is carried along its slope over the distance left after
            // taking off the plate and half the column height. With X 180, t 20, column height 300
            // and 45 degrees this gives 10 above Exc, so Exc 50 becomes 60. A horizontal beam
            // gives Exc itself.
            y[k] = static_cast<float>((X - t - inv.pg[0].h / 2) * std::sin(alfa) / std::cos(alfa) + pa.Exc);
        }
        // A missing beam takes the level of the present one, so that the mean is not pulled
        // towards 0. With one beam at 60 the mean is 60 and not 30. Without beams both levels stay
        // 0.
        if (inv.pa[1].Keuze != 1) y[0] = y[1];
        else if (inv.pa[2].Keuze != 1) y[1] = y[0];
        const float gem = (y[0] + y[1]) / 2;
        // Stiffener 1 may not lie below the mean level and stiffener 2 may not lie above it; equal
        // is accepted. With levels 40 and 60 the mean is 50, so an Exc of 45 gives 374 for
        // stiffener 1 and passes for stiffener 2.
        if (i == 1 && gem > s.Exc) {
            *result = 374;
            KRVRB_SetStatus(vrb, 374, 13, 0, 1, 0, 0, 0, 10, 0, s.Exc, gem, -1e15f);
        }
        if (i == 2 && s.Exc > gem) {
            *result = 375;
            KRVRB_SetStatus(vrb, 375, 13, 0, 2, 0, 0, 0, 10, 0, s.Exc, 1e15f, gem);
        }
    });
}

KR_CAPI void KRVRB_CheckLiggerschot(STR_VERBINDING* vrb, int32_t a, int32_t* result) {
    KrGuardVoid([&] {
        if (!result) return;
        *result = 0;
        if (!Geldig(vrb, a)) return;
        const STR_SCHOT& s = vrb->inv.lsch[a - 2];
        if (!Compleet({s.b, s.t, s.l, s.fyd_kwal, s.fyd_reken}) || !Compleet(s.las_f) || !Compleet(s.las_w))
            Fout(vrb, result, 14, a);
    });
}

KR_CAPI void KRVRB_CheckOnderlegplaat(STR_VERBINDING* vrb, int32_t a, int32_t* result) {
    KrGuardVoid([&] {
        if (!result) return;
        *result = 0;
        if (!Geldig(vrb, a)) return;
        const STR_ONDERLEGPLAAT& p = vrb->inv.olp[a - 2];
        if (!Compleet({p.h, p.b, p.t, p.fyd_kwal, p.fyd_reken})) Fout(vrb, result, 15, a);
    });
}

KR_CAPI void KRVRB_CheckConsole(STR_VERBINDING* vrb, int32_t a, int32_t i, int32_t* result) {
    KrGuardVoid([&] {
        if (!result) return;
        *result = 0;
        if (!Geldig(vrb, a) || (i != 1 && i != 2)) return;
        // The first index is the console position i and the second the beam side, the reverse of
        // the parameter order.
        const STR_KONSOLE& k = vrb->inv.kon[i - 1][a - 2];
        if (k.Keuze < 1 || k.Keuze > 3) return;
        if (!Compleet({k.h, k.tw, k.l, k.fyd_kwal, k.fyd_reken}) || !Compleet(k.las_we) || !Compleet(k.las_wf))
            Fout(vrb, result, 16, a, i);
        // Kinds 2 and 3 need a flange on top of the web data tested above, and differ in the welds
        // they require. With both h and tf missing, a console of kind 2 sets statuses 16 and 17
        // and leaves 17 in *result.
        if (k.Keuze == 2 &&
            (!Compleet({k.tf, k.b}) || !Compleet(k.las_fe) || !Compleet(k.las_ff) || !Compleet(k.las_fw)))
            Fout(vrb, result, 17, a, i);
        if (k.Keuze == 3 && (!Compleet({k.tf, k.b}) || !Compleet(k.las_fw))) Fout(vrb, result, 62, a, i);
    });
}

// The cube and the cylinder strengths are both required, of the joint filling as well as of the
// concrete; neither is derived from the other here. The second parameter is not used.
KR_CAPI void KRVRB_CheckPoerGegevens(STR_VERBINDING* vrb, int32_t, int32_t* result) {
    KrGuardVoid([&] {
        if (!vrb || !result) return;
        *result = 0;
        const STR_POERGEGEVENS& p = vrb->inv.prg;
        if (!Compleet({p.EVoeg, p.VoegSterkteKubus, p.EBeton, p.BetonSterkteKubus, p.VoegSterkteCilinder,
                       p.BetonSterkteCilinder}))
            Fout(vrb, result, 41, 0);
    });
}

KR_CAPI void KRVRB_CheckFlensplaat(STR_VERBINDING* vrb, int32_t a, int32_t* result) {
    KrGuardVoid([&] {
        if (!result) return;
        *result = 0;
        if (!Geldig(vrb, a)) return;
        const int32_t m = vrb->inv.pa[a - 1].Methode;
        if (m >= 0 && m <= 3 && m != 4) return;
        // Methods 0 to 3 have left with result 0, so what is refused here is 4, a negative number
        // or one above 7. Flange plates are judged for methods 5 to 7.
        if (m < 5 || m > 7) {
            FoutMethode(vrb, result);
            return;
        }
        const STR_FLENS_PLAAT& p = vrb->inv.flplt[a - 2];
        if (p.Keuze && (!Compleet({p.h, p.b, p.t, p.fyd_kwal, p.fyd_reken}) || !Compleet(p.las_f)))
            Fout(vrb, result, 61, a);
    });
}

KR_CAPI void KRVRB_CheckPlaat(STR_VERBINDING* vrb, int32_t a, int32_t* result) {
    KrGuardVoid([&] {
        if (!result) return;
        *result = 0;
        if (!Geldig(vrb, a)) return;
        const int32_t type = vrb->inv.alg.VerbType;
        const int32_t m = vrb->inv.pa[a - 1].Methode;
        const STR_KOP_PLAAT& p = vrb->inv.plt[a - 2];
        // A foot plate reports under its own code, 19 instead of 18. KRVRB_IsOnderdeelAanwezig
        // knows both codes.
        const int32_t code = type == VBT_VOETPLAAT ? 19 : 18;
        switch (m) {
            case 0: break;
            case 1: case 3: case 6: case 7:
                if (p.Keuze) {
                    // The flange weld is demanded for methods 1 and 3 alone; with 6 and 7 the
                    // plate needs just the web weld.
                    bool ok = Compleet({p.h, p.b, p.t}) && ((m != 1 && m != 3) || Compleet(p.las_f)) &&
                              Compleet(p.las_w) && Compleet({p.fyd_kwal, p.fyd_reken});
                    if (!ok) Fout(vrb, result, code, a);
                }
                break;
            case 2:
                // With method 2 the welds are read from the plate record, but Keuze and the plate
                // dimensions play no part.
                if (!Compleet(p.las_f) || !Compleet(p.las_w)) Fout(vrb, result, 18, a);
                break;
            case 5: {
                const STR_HOEKSTAAL& h = vrb->inv.hk_lf[a - 2];
                if (h.Keuze && !Compleet({h.L, h.pg.h, h.pg.b, h.pg.tw, h.mg.fyd_kwaliteit})) Fout(vrb, result, 55, a);
                break;
            }
            default: FoutMethode(vrb, result); return;
        }
        // Types 1 and 3 are the beam joints for which KRVRB_IsVerbDwarskrMogelijk answers 0. A
        // shear joint of such a type gets 270, which replaces a plate code found above.
        if ((type == 1 || type == 3) && KRVRB_IsDwarskrachtVerbinding(vrb)) FoutMethode(vrb, result);
    });
}

// This check also writes: it sets nPlek and eOffsetPlek, the number of bolt locations and the
// first of them, from the method. KRVRB_CheckBoutGegevens takes its loop limits from these fields,
// so run this one first after a change of method.
KR_CAPI void KRVRB_CheckBoutPlaatGegevens(STR_VERBINDING* vrb, int32_t a, int32_t* result) {
    KrGuardVoid([&] {
        if (!result) return;
        *result = 0;
        if (!Geldig(vrb, a)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = a - 2;
        const int32_t m = inv.pa[a - 1].Methode;
        const int32_t code = inv.alg.VerbType == VBT_VOETPLAAT ? 30 : 20;
        STR_PROFIEL_ALG& pa = inv.pa[a - 1];
        switch (m) {
            case 0:
                if (inv.plt[j].Keuze) Fout(vrb, result, code, a);
                break;
            case 2: break;
            case 1: case 3: case 6:
                if (inv.plt[j].Keuze) {
                    pa.nPlek = 1;
                    pa.eOffsetPlek = 0;
                    if (!PlekInOrde(inv.btp[0][j], inv.plt[j].h, true, false)) Fout(vrb, result, code, a);
                }
                break;
            case 7:
                if (inv.plt[j].Keuze) {
                    // Method 7 has its single location at index 1, where methods 1, 3 and 6 use
                    // index 0.
                    pa.nPlek = 1;
                    pa.eOffsetPlek = 1;
                    if (!PlekInOrde(inv.btp[1][j], inv.plt[j].h, false, false)) Fout(vrb, result, 20, a);
                }
                break;
            case 5:
                if (inv.hk_lf[j].Keuze) {
                    pa.nPlek = 2;
                    pa.eOffsetPlek = 0;
                    // Angles have bolts at two locations, both measured against the angle length
                    // L. Both are tested even if the first fails, so each gets its own status.
                    for (int l = 0; l < 2; ++l)
                        if (!PlekInOrde(inv.btp[l][j], inv.hk_lf[j].L, false, true)) Fout(vrb, result, 20, a, 0, l);
                }
                break;
            default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
        }
    });
}

KR_CAPI void KRVRB_CheckBoutGegevens(STR_VERBINDING* vrb, int32_t a, int32_t* result) {
    KrGuardVoid([&] {
        if (!result) return;
        *result = 0;
        if (!Geldig(vrb, a)) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = a - 2;
        const int32_t m = inv.pa[a - 1].Methode;
        const int32_t code = inv.alg.VerbType == VBT_VOETPLAAT ? 30 : 20;
        // Both limits are held within the two locations that exist. One location with offset 1
        // gives 1 to 1, two with offset 0 give 0 to 1, and nPlek 0 with offset 0 gives an empty
        // loop.
        const int eerste = std::clamp<int>(inv.pa[a - 1].eOffsetPlek, 0, 1);
        const int laatste = std::min(1, eerste + inv.pa[a - 1].nPlek - 1);
        auto plekCompleet = [&](int l) {
            const STR_BOUT_GEGEVENS& g = inv.btg[l][j];
            return Compleet({g.DBNom, g.DGNom, g.A_b, g.A_b_s, g.F_y_b_d, double(inv.btp[l][j].GeroldOfGesneden)});
        };
        if (m > 7 || m == 4) {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
            return;
        }
        if (m == 0 || m == 2) return;
        if (m == 5 || m == 7) {
            if (!inv.hk_lf[j].Keuze) return;
            for (int l = eerste; l <= laatste; ++l)
                if (!plekCompleet(l)) Fout(vrb, result, 20, a, 0, l, 20);
            return;
        }
        if (!inv.plt[j].Keuze) return;
        bool ok = true;
        for (int l = eerste; l <= laatste; ++l) {
            // The call stands before ok, so a later location is still evaluated after a failure.
            // The strength message below sets a status without touching *result.
            ok = plekCompleet(l) && ok;
            const float fyb = inv.btg[l][j].F_y_b_d;
            if (fyb > 300 && m == 3 && inv.btp[l][j].TypeAnker == 1)
                KRVRB_SetStatus(vrb, 293, 30, a, 0, l, 0, 6, 5, 0, fyb, kGeen, 300);
        }
        if (m == 3) {
            const STR_BOUTEN_PLAAT& b = inv.btp[0][j];
            const float H = ProfAfm_H(vrb, a - 1), tf = inv.pg[a - 1].tf;
            const double alfa = inv.pa[a - 1].Hoek * M_PI / 180.0, e = inv.pa[a - 1].Exc;
            const float hc = KRVRB_BepHoogteVerbindingsmiddel(vrb, a), ec = KRVRB_BepExcVerbindingsmiddel(vrb, a);
            // The limits are the centre lines of the beam flanges, moved to the coordinate in
            // which the rows are given. With H 300, tf 10, hc 500, no slope and no eccentricities,
            // zTop is 145 + 250 = 395 and zBot is 250 - 145 = 105.
            const double zTop = (H - tf) * 0.5 / std::cos(alfa) + e + 0.5 * hc - ec;
            const double zBot = e - (H - tf) * 0.5 / std::cos(alfa) + 0.5 * hc - ec;
            int onder = 0, boven = 0;
            const int n = std::clamp<int>(b.NRij, 0, VRB_MAX_BOUTRIJEN);
            for (int i = 0; i < n; ++i) {
                if (b.v[i] < zBot) ++onder;
                if (b.v[i] > zTop) ++boven;
            }
            // One row outside each flange is allowed. With the limits 105 and 395, rows at 50,
            // 120, 400 and 450 count one below and two above, which gives message 344 at the last
            // row.
            if (onder > 1 || boven > 1) {
                *result = 30;
                KRVRB_SetStatus(vrb, 344, 30, a, 0, 0, onder > boven ? 1 : b.NRij, 0, 10, 0,
                                float(std::max(onder, boven)), 0, 1);
            }
            float fyb = 0, fub = 0;
            int32_t bekend = 0;
            KRVRB_BepBoutklasseGegevens(b.BoutKwal, &fyb, &fub, &bekend);
            // A known bolt class overwrites the strengths at location 0. An unknown one leaves
            // them as entered and sets message 299 without changing *result.
            if (bekend) {
                inv.btg[0][j].F_y_b_d = fyb;
                inv.btg[0][j].F_t_b_d = fub;
            } else {
                KRVRB_SetStatus(vrb, 299, 20, a, 0, 0, 0, 6, 5, 44307, b.BoutKwal, -1e15f, 1e15f);
            }
        }
        // Here the part code is also the message number, in place of the default 111. Coming last,
        // it replaces a 30 left by the row count above.
        if (!ok) Fout(vrb, result, code, a, 0, 0, code);
    });
}
