// Position rules of the column stiffeners and the backing plates of a beam side.
#include <algorithm>
#include <cmath>

#include "TTAssert.h"
#include "chkverst.h"
#include "kr_guard.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbcheck.h"
#include "vrbniveaus.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbverst.h"

namespace {

constexpr double kGraad = M_PI / 180.0;
// Stands for a bound that does not apply: as maximum, or negated as minimum, it leaves that side
// of the range open.
constexpr float kOpen = 1e15f;

// The rules index their input with a - 1 and a - 2, so any side other than 2 or 3 has to be turned
// away before the first access.
bool Geldig(const STR_VERBINDING* vrb, int32_t a) { return vrb && (a == 2 || a == 3); }

// Offset of a stiffener on both sides (Keuze 1) along the sloping beam: positive on side 2.
float Verschuiving(const STR_SCHOT& sch, int32_t a) {
    if (sch.Keuze != 1) return 0;
    // Half the length times the sine is the rise from the middle of the stiffener to its end: l
    // 200 at 10 degrees gives 17.4, so +17.4 on side 2 and -17.4 on side 3. The callers subtract
    // it from their limits, which amounts to testing Exc plus the offset.
    const float f = float(0.5 * sch.l * std::sin(sch.Hoek * kGraad));
    return a == 2 ? f : -f;
}

// Keeps stiffener s within a margin c on either side of the compression point g of beam side a:
// message 142 holds the upper limit and 143 the lower one. Without a haunch c is twice the beam
// flange, so tf 10, g -100 and no offset allow Exc from -120 to -80. The compression points in rsm
// must have been determined before this runs.
void DrukzijdeSchot(STR_VERBINDING* vrb, int32_t a, int32_t d, int32_t s) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int k = a - 1, j = a - 2;
    const STR_SCHOT& sch = inv.sch[s - 1];
    if (sch.Keuze) {
        const STR_KONSOLE& con = inv.kon[d - 1][j];
        float c = 0;
        switch (con.Keuze) {
            case 0: c = 2 * inv.pg[k].tf; break;
            case 1: case 3: c = 0.1f * con.h; break;
            case 2: c = 2 * con.tf; break;
            default: break;
        }
        const float f = Verschuiving(sch, a);
        // The compression point is stored as a height above the bottom of the connection; adding
        // that bottom level makes it comparable with sch.Exc.
        const float g = KRVRB_BepOnderkantVerbinding(vrb, a) +
                        (d == 2 ? vrb->rsm[j].PlaatsDrukPuntOnder : vrb->rsm[j].PlaatsDrukPuntBoven);
        const int32_t m = inv.pa[k].Methode;
        if (m == 1 || m == 2 || m == 3 || m == 6) {
            KRVRB_SetStatus(vrb, 142, 13, a, d, 0, 0, 8, -5, 0, sch.Exc, -kOpen, g + c - f);
            KRVRB_SetStatus(vrb, 143, 13, a, d, 0, 0, 8, -5, 0, sch.Exc, g - c - f, kOpen);
        } else {
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
        }
    }
    // Both rules are registered even when there is no stiffener or the method is unknown, so the
    // table does not depend on the branch taken.
    KRVRB_RegistreerCheck(vrb, 142, 13);
    KRVRB_RegistreerCheck(vrb, 143, 13);
}

// Works like the compression side, but around the tension point and with a wider margin: 10 tf
// without a haunch, and h + 11 tf for kind 2, so 310 for h 200 and tf 10. Method 6 sets no status
// here, yet the rules are still registered.
void TrekzijdeSchot(STR_VERBINDING* vrb, int32_t a, int32_t t, int32_t s) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int k = a - 1, j = a - 2;
    const STR_SCHOT& sch = inv.sch[s - 1];
    const int32_t m = inv.pa[k].Methode;
    if ((m == 1 || m == 2 || m == 3) && sch.Keuze) {
        const STR_KONSOLE& con = inv.kon[t - 1][j];
        float e = 0;
        switch (con.Keuze) {
            case 0: e = 10 * inv.pg[k].tf; break;
            case 1: case 3: e = 0.1f * con.h; break;
            case 2: e = con.h + con.tf + 10 * con.tf; break;
            default: break;
        }
        const float f = Verschuiving(sch, a);
        const float p = KRVRB_BepaalPlaatsDrukEnTrekpuntConsoleTovConsoleHoogte(inv.pa[k].Hoek, inv.pg[k].tf, con.Keuze,
                                                                                con.h, con.l, con.tf, t);
        // With moment direction -1 tension lies at the top, so the point is p above the profile's
        // top edge; otherwise it is p below the bottom edge.
        const float g = inv.pa[k].eMomentRichting == -1 ? KRVRB_BepBovenkantProfiel(vrb, a) + p
                                                        : KRVRB_BepOnderkantProfiel(vrb, a) - p;
        KRVRB_SetStatus(vrb, 144, 13, a, t, 0, 0, 7, -5, 0, sch.Exc, -kOpen, g + e - f);
        KRVRB_SetStatus(vrb, 145, 13, a, t, 0, 0, 7, -5, 0, sch.Exc, g - e - f, kOpen);
    }
    KRVRB_RegistreerCheck(vrb, 144, 13);
    KRVRB_RegistreerCheck(vrb, 145, 13);
}

// Checks the length of a top cover plate (192) and then its level L4 against the beam's upper
// flange (146, 147). It also writes the weld shape into the input: LasVormUitv starts at 3, and
// the length test can turn both shapes into 1. The last two rules read that result, so the length
// test has to come first.
void Afdekplaat(STR_VERBINDING* vrb, int32_t a) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    const int k = a - 1, j = a - 2;
    STR_AFDEKPLAAT& afd = inv.afd;
    if (afd.Keuze && afd.BovOnd == 1) {
        afd.las_f.LasVormUitv = 3;
        afd.las_f.LasVormReken = KRVRB_BepActLasVorm(3, inv.pa[3].SnijHoek, inv.alg.KeuzeToleranteLashoek);
        const double phi = std::fabs(inv.pa[3].SnijHoek) * kGraad;
        const STR_PROFIEL_GEG& kol = inv.pg[0];
        // Lc is the column depth measured along the sloping cut and w the leg of a weld with
        // throat a. Depth 200 without slope and a 5 give Lc 200 and w 7.07.
        const float Lc = float(kol.h / std::cos(phi)), w = float(std::sqrt(2.0) * afd.las_f.a);
        if (Lc > afd.l) {
            float Lmax = Lc - 2 * w;
            // A plate inside the column depth needs room for a weld leg at both ends, here 185.9.
            // A plate of 190 leaves too little, so it changes to shape 1 and may run up to Lc plus
            // a tolerance of 0.04.
            if (afd.l > Lmax) {
                afd.las_f.LasVormUitv = afd.las_f.LasVormReken = 1;
                Lmax = Lc + 0.04f;
            }
            KRVRB_SetStatus(vrb, 192, 12, a, 1, 0, 0, 24, 10, 0, afd.l, float((kol.h - 2 * kol.tf) / std::cos(phi) + 5),
                            Lmax);
        } else {
            // A plate of at least Lc has to stick out far enough for the weld legs: 214.1 in the
            // same example. A plate of exactly Lc also comes here and falls short of that minimum.
            KRVRB_SetStatus(vrb, 192, 12, a, 1, 0, 0, 24, 10, 0, afd.l, Lc + 2 * w, kOpen);
        }
        const double alfa = inv.pa[k].Hoek * kGraad;
        // Level of the beam's top edge at the column face instead of at the connection centre. For
        // H 300, Exc 0, a slope of 10 degrees and a column depth of 200 it is 152.3 - 17.6 =
        // 134.7.
        const float top = float(ProfAfm_H(vrb, k) / 2 / std::cos(alfa) + inv.pa[k].Exc - ProfAfm_H(vrb, 0) / 2 * std::tan(alfa));
        const float bottom = top - 2 * inv.pg[k].tf;
        const float L4 = inv.pa[3].L;
        const STR_KONSOLE& con = inv.kon[0][j];
        float extra = 0;
        if (con.Keuze == 1 || con.Keuze == 3) {
            extra = 0.1f * con.h;
        } else if (con.Keuze == 2) {
            extra = con.h + con.tf + 10 * con.tf;
        } else {
            const STR_BOUTEN_PLAAT& b = inv.btp[0][j];
            const float lo = std::min(top, L4), hi = std::max(top, L4);
            bool tussen = false;
            for (int i = 0; i < std::min<int>(b.NRij, VRB_MAX_BOUTRIJEN); ++i) {
                // Row positions count from the bottom edge of the plate, so the level of that edge
                // is added before the comparison with top and L4.
                const float y = b.v[i] + inv.plt[j].Exc - inv.plt[j].h / 2;
                if (y > lo && y < hi) tussen = true;
            }
            // A bolt row strictly between the beam top and the column end practically lifts the
            // upper limit; otherwise the cover plate has to lie within 10 tf of the beam top.
            extra = tussen ? 9999.0f : 10 * inv.pg[k].tf;
        }
        const STR_SCHOT& sch = inv.sch[0];
        // A top stiffener in this range already does the stiffening, so the level of the cover
        // plate is then not tested.
        if (!(sch.Keuze && bottom <= sch.Exc && sch.Exc <= top + extra)) {
            const float sv = float(0.5 * afd.l * std::sin(phi));
            // Taking half the thickness and sv off the limits amounts to testing L4 + t / 2 + sv.
            // For top 150, bottom 130, extra 100, t 10 and no slope, L4 may run from 125 to 245.
            KRVRB_SetStatus(vrb, 146, 12, a, 1, 0, 0, 7, -5, 0, L4, -kOpen, top + extra - 0.5f * afd.t - sv);
            KRVRB_SetStatus(vrb, 147, 12, a, 1, 0, 0, 7, -5, 0, L4, bottom - 0.5f * afd.t - sv, kOpen);
            // Only a plate that sticks out beyond the column can meet the parts beside it. It then
            // has to clear the fastening plate at the column face and the beam's top edge at its
            // own end.
            if (afd.las_f.LasVormReken == 3 && afd.l > Lc) {
                const float teken = a == 2 ? 1.0f : -1.0f;
                if (inv.plt[j].Keuze == 1 && inv.plt[j].t > 0.001f) {
                    const float q = float(kol.h / 2 * std::sin(phi));
                    KRVRB_SetStatus(vrb, 147, 12, a, 1, -1, 0, 7, -10, 0, L4 + teken * q - q,
                                    KRVRB_BepBovenkantPlaat(vrb, a) - q, kOpen);
                }
                const float u = float(afd.l / 2 * std::sin(phi));
                // The beam's top edge is followed along its slope over the overhang: l 240 on a
                // column of 200 overhangs by 20, which at 10 degrees adds 3.5 to the minimum.
                KRVRB_SetStatus(vrb, 147, 12, a, 1, -1, 0, 7, -10, 0, L4 + teken * u,
                                float(KRVRB_BepBovenkantProfiel(vrb, a) + std::tan(alfa) * (afd.l / 2 * std::cos(phi) - kol.h / 2)),
                                kOpen);
            }
        }
    }
    KRVRB_RegistreerCheck(vrb, 146, 12);
    KRVRB_RegistreerCheck(vrb, 147, 12);
}

// A row counts only when its location type is above 0 in both entries, so the row locations must
// be known before the backing plate rules run. r is 1-based.
bool RijMetPlaat(const STR_VERBINDING_TUSRES* tusres, int r, int j) {
    return tusres && tusres->brg[r - 1][0][0][j].LokatieType > 0 && tusres->brg[r - 1][1][0][j].LokatieType > 0;
}

}  // namespace

KR_CAPI void KRVRB_ControleAanwezigheidSchotjeEnAfdekplaat(STR_VERBINDING* vrb, int32_t a) {
    KrGuardVoid([&] {
        if (!Geldig(vrb, a)) return;
        const STR_PROFIEL_ALG& pa = vrb->inv.pa[a - 1];
        int32_t t = 0, d = 0, ts = 0, ds = 0;
        KRVRB_BepTrekEnDrukZijde(pa.eMomentRichting, &t, &d);
        // The stiffeners are chosen after the tension and compression sides, because a stiffener
        // beyond the beam level pa.Exc swaps them.
        KRVRB_BepTrekEnDrukZijdeSchot(vrb, t, d, pa.Exc, &ts, &ds);
        DrukzijdeSchot(vrb, a, d, ds);
        TrekzijdeSchot(vrb, a, t, ts);
        Afdekplaat(vrb, a);
    });
}

KR_CAPI void KRVRB_ControleBreedteOnderlegplaat(STR_VERBINDING* vrb, int32_t a) {
    KrGuardVoid([&] {
        if (!Geldig(vrb, a)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_ONDERLEGPLAAT& olp = inv.olp[a - 2];
        if (!olp.Keuze) return;
        const STR_PROFIEL_GEG& kol = inv.pg[0];
        // The minimum is the flat part of the column flange beside the web, less 3: b 200, tw 9
        // and r 18 give 77.5 - 3 = 74.5.
        KRVRB_SetStatus(vrb, 115, 15, a, 0, 0, 0, 2, 10, 44326, olp.b, (kol.b - kol.tw - 2 * kol.r) / 2 - 3, kOpen);
    });
}

KR_CAPI void KRVRB_ControleLengteOnderlegplaat(STR_VERBINDING* vrb, int32_t a) {
    KrGuardVoid([&] {
        if (!Geldig(vrb, a)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int j = a - 2;
        const STR_ONDERLEGPLAAT& olp = inv.olp[j];
        if (!olp.Keuze) return;
        const STR_BOUTEN_PLAAT& b = inv.btp[0][j];
        const int16_t n = int16_t(std::min<int>(b.NRij, VRB_MAX_BOUTRIJEN));
        int32_t start = 0, eind = 0, stap = 1;
        KRVRB_BepBoutRijLoopVariabelen(inv.pa[a - 1].eMomentRichting, n, 2, &start, &eind, &stap);
        // The loop below ends only when r equals eind, so both ends must be real rows and the step
        // nonzero. This also turns away a plate without rows.
        if (start < 1 || eind < 1 || start > n || eind > n || stap == 0) return;
        const STR_VERBINDING_TUSRES* tusres = vrb->pTusRes.get();
        int eerste = 0, laatste = 0;
        for (int r = start;; r += stap) {
            if (RijMetPlaat(tusres, r, j)) {
                if (!eerste) eerste = r;
                laatste = r;
            }
            if (r == eind) break;
        }
        // When no row acts at both entries, the full run from start to eind is used, so the
        // indexing below stays valid.
        if (!eerste) eerste = start;
        if (!laatste) laatste = eind;
        // The backing plate has to reach two nominal bolt diameters past the outer rows. With
        // DBNom 20, a plate of height 400 centred at 0 and the last row at 300, its top must be at
        // 140 or higher.
        const float d2 = 2 * inv.btg[0][j].DBNom;
        const float z0 = inv.plt[j].Exc - 0.5f * inv.plt[j].h;
        KRVRB_SetStatus(vrb, 118, 15, a, 1, 0, laatste, 7, -5, 44323, olp.Exc + 0.5f * olp.h, b.v[laatste - 1] + d2 + z0,
                        kOpen);
        KRVRB_SetStatus(vrb, 119, 15, a, 2, 0, eerste, 8, -5, 44323, olp.Exc - 0.5f * olp.h, -kOpen,
                        b.v[eerste - 1] - d2 + z0);
    });
}

KR_CAPI void KRVRB_ControleAanwezigheidOnderlegplaten(STR_VERBINDING* vrb, int32_t a) {
    KrGuardVoid([&] {
        if (!Geldig(vrb, a) || !vrb->inv.olp[a - 2].Keuze) return;
        KRVRB_ControleBreedteOnderlegplaat(vrb, a);
        KRVRB_ControleLengteOnderlegplaat(vrb, a);
        STR_VERBINDING_TUSRES* tusres = vrb->pTusRes.get();
        if (!tusres || KRVRB_IsVersterkingAanwezig(vrb, 15, a, 0, 0) != 1) return;
        const int j = a - 2;
        const STR_ONDERLEGPLAAT& olp = vrb->inv.olp[j];
        const int n = std::min<int>(vrb->inv.btp[0][j].NRij, VRB_MAX_BOUTRIJEN);
        for (int r = 1; r <= n; ++r)
            if (RijMetPlaat(tusres, r, j)) {
                // Only the first of the two entries receives the plate, although the row had to
                // act at both.
                tusres->brg[r - 1][0][0][j].OnderlegPlaat = olp.Keuze;
                tusres->brg[r - 1][0][0][j].TOnderlegPlaat = olp.t;
            }
    });
}

namespace {

// Height of a haunch that widens the zone of a welded side: kind 1 or 3 its h, kind 2 h + tf.
float ConsoleMaat(const STR_KONSOLE& k) {
    if (k.Keuze == 1 || k.Keuze == 3) return k.h;
    if (k.Keuze == 2) return k.h + k.tf;
    return 0;
}

}  // namespace

// Compares the bottom and top edge of the doubler plate with the zone lo to hi of the beam side
// and with the compression points in it, which must have been determined beforehand. Which limits
// apply depends on the moment direction and on what the plate is meant for: compression, tension
// or shear. A shear rule that shares an edge with a compression or tension rule is tested only
// when that one does not apply.
KR_CAPI void KRVRB_ControlePositieOpdikplaat(STR_VERBINDING* vrb, int32_t a) {
    KrGuardVoid([&] {
        if (!Geldig(vrb, a)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_OPDIKPLAAT& opd = inv.opd;
        const int k = a - 1, j = a - 2;
        const int32_t m = inv.pa[k].Methode;
        if (opd.Keuze) {
            const float bot = opd.Exc - opd.h / 2, top = opd.Exc + opd.h / 2;
            float lo = 0, hi = 0;
            bool regel = true;
            if (m == 1 || m == 3) {
                lo = inv.plt[j].Exc - inv.plt[j].h / 2;
                hi = inv.plt[j].Exc + inv.plt[j].h / 2;
            } else if (m == 2) {
                // A welded beam has no fastening plate, so the zone is the profile plus its
                // haunches: H 300 at level 0 with an upper haunch of kind 2, h 100 and tf 10, runs
                // from -150 to 260.
                const float H = ProfAfm_H(vrb, k);
                lo = inv.pa[k].Exc - H / 2 - ConsoleMaat(inv.kon[1][j]);
                hi = inv.pa[k].Exc + H / 2 + ConsoleMaat(inv.kon[0][j]);
            } else if (m >= 5 && m <= 7) {
                regel = false;
            } else {
                TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
            }
            const float mm = vrb->rsm[j].FddLijfDP.bef / 2;
            const float pB = lo + vrb->rsm[j].PlaatsDrukPuntBoven, pO = lo + vrb->rsm[j].PlaatsDrukPuntOnder;
            const float L4 = inv.pa[3].L, t = opd.t;
            // A plate that passes the zone by more than mm at both ends needs no further test. For
            // a zone of -150 to 150 and mm 40, a plate from -200 to 200 qualifies.
            if (regel && !(bot < lo - mm && top > hi + mm)) {
                auto onder = [&](int32_t mld, int32_t bo, int32_t sub, float max) {
                    KRVRB_SetStatus(vrb, mld, 11, a, bo, 0, 0, sub, -5, 44388, bot, -kOpen, max);
                };
                auto boven = [&](int32_t mld, int32_t bo, int32_t sub, float min, float max = kOpen) {
                    KRVRB_SetStatus(vrb, mld, 11, a, bo, 0, 0, sub, -5, 44388, top, min, max);
                };
                if (inv.pa[k].eMomentRichting == -1) {
                    // Compression lies at the bottom here: the plate must start below the band pO
                    // - mm to pO + mm and end above it, so that it covers the whole effective
                    // width.
                    if (opd.KeuzeDrukzone) onder(148, 2, 8, pO - mm);
                    else if (opd.KeuzeAfschuiving) onder(366, 2, 8, pO - mm);
                    if (opd.KeuzeTrekzone) onder(151, 2, 8, pO + mm);
                    if (opd.KeuzeDrukzone) boven(149, 2, 8, pO + mm);
                    else if (opd.KeuzeAfschuiving) boven(367, 2, 8, pO + mm);
                    const bool afdekplaat = inv.afd.Keuze == 1;
                    if (opd.KeuzeTrekzone) {
                        if (afdekplaat) {
                            boven(150, 1, 7, L4 - 1.5f * t);
                        } else {
                            // Without a cover plate the top edge need not pass hi + mm, nor come
                            // closer to the column end than 1.5 t, but it may not rise above that
                            // end.
                            boven(150, 1, 7, std::min(hi + mm, L4 - 1.5f * t));
                            boven(151, 1, 7, -kOpen, L4);
                        }
                    }
                    const int32_t type = inv.alg.VerbType;
                    // The shear rule for the top edge lapses with a cover plate, and in types 2
                    // and 5 with a top stiffener on both sides.
                    if (opd.KeuzeAfschuiving && !afdekplaat && !((type == 2 || type == 5) && inv.sch[0].Keuze == 1))
                        boven(368, 1, 7, pB + mm);
                } else {
                    if (opd.KeuzeTrekzone) onder(151, 2, 8, lo - mm);
                    else if (opd.KeuzeAfschuiving) onder(369, 2, 8, pO - mm);
                    if (opd.KeuzeDrukzone) onder(148, 1, 7, pB - mm);
                    else if (opd.KeuzeAfschuiving) onder(366, 1, 7, pB - mm);
                    if (opd.KeuzeTrekzone) boven(150, 1, 7, pB - mm);
                    // Compression lies at the top here, where the column may end just above the
                    // beam. With pB + mm 180, L4 190 and t 10 the plate only has to reach 175.
                    const float min = std::min(pB + mm, L4 - 1.5f * t);
                    if (opd.KeuzeDrukzone) {
                        boven(149, 1, 7, min);
                        boven(148, 1, 7, -kOpen, L4);
                    } else if (opd.KeuzeAfschuiving) {
                        boven(367, 1, 7, min);
                        boven(366, 1, 7, -kOpen, L4);
                    }
                }
            }
        }
        for (int32_t mld : {150, 151, 149, 148, 368, 369, 367, 366}) KRVRB_RegistreerCheck(vrb, mld, 11);
    });
}
