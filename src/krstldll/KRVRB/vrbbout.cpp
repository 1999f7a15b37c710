/*
 * Answers questions about the bolts on beam sides 2 and 3: which rows are active, what the weakest
 * plate of a row carries, and which distances apply. Row activity and row minima come from the
 * intermediate results behind pTusRes and are 0 without them; the distance limits come from the
 * input. Those limits run through a chain: the governing plate, its local-buckling limits, Table
 * 3.3, then corrections for blind bolts and connection type. Other functions hand their arguments
 * to the Eurocode routines and pass the results back.
 */
#include "vrbbout.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_55.h"
#include "EN3P15_5.h"
#include "EN3P18_3.h"
#include "NA3.h"
#include "StlDrsnKlasse.h"
#include "StlInvoerKontrole.h"
#include "StlProfMat.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "stlbrand.h"
#include "vrbafmetingen.h"
#include "vrbniveaus.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

constexpr int kPlaatKolom = 0;  // row-record plate index of the column flange
constexpr int kPlaatKop = 1;    // row-record plate index of the end plate

// Arrays with one entry per beam side are indexed by zijde - 2, so this test must come before such
// an index is used. Arrays that also cover the column, such as pa and pg, use zijde - 1.
bool IsBalkZijde(int32_t zijde) { return zijde == 2 || zijde == 3; }
bool IsRij(int32_t rij) { return rij >= 1 && rij <= VRB_MAX_BOUTRIJEN; }

// Rows count from 1 for callers and from 0 in brg, so row 1 reads brg[0]. Nothing is checked here;
// the caller must have tested the row and the side.
const STR_BOUTRIJGEGEVENS& Rij(const STR_VERBINDING_TUSRES& t, int32_t rij, int plaat, int c) {
    return t.brg[rij - 1][plaat][0][c];
}

// Clamping the entered count keeps a loop over the rows inside the row arrays: a negative count
// gives 0 and one that is too large gives VRB_MAX_BOUTRIJEN.
int16_t AantalRijen(const STR_VERBINDING_INVOER& inv, int plek, int c) {
    return std::clamp<int16_t>(inv.btp[plek][c].NRij, 0, VRB_MAX_BOUTRIJEN);
}

// Makes an output optional: a caller may pass null for a value it does not need.
void Zet(float* p, float v) {
    if (p) *p = v;
}

// The minimum of a field over the plates of a row: types 1 and 3 at the end plate (type 3 of both
// beams), the others at the column flange and the end plate.
template <class Veld>
float MinOverPlaten(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, Veld veld, bool typeOnbekendMelden) {
    const STR_VERBINDING_TUSRES* t = vrb ? vrb->pTusRes.get() : nullptr;
    // The 0 returned here looks the same as a row that carries nothing, so a caller cannot tell
    // missing results from zero capacity.
    if (!t || !IsBalkZijde(zijde) || !IsRij(rij)) return 0.0f;
    const int c = zijde - 2;
    switch (vrb->inv.alg.VerbType) {
        // A base plate has no column flange: its end plate alone carries the row.
        case 1: return veld(Rij(*t, rij, kPlaatKop, c));
        // Both end plates share the same bolts, so either side gets the same answer: 80 on one
        // plate and 65 on the other give 65.
        case 3: return std::min(veld(Rij(*t, rij, kPlaatKop, 0)), veld(Rij(*t, rij, kPlaatKop, 1)));
        case 2:
        case 4:
        case 5:
        case 6: return std::min(veld(Rij(*t, rij, kPlaatKolom, c)), veld(Rij(*t, rij, kPlaatKop, c)));
        default:
            if (typeOnbekendMelden) TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
            return std::min(veld(Rij(*t, rij, kPlaatKolom, c)), veld(Rij(*t, rij, kPlaatKop, c)));
    }
}

// The governing plate of a bolt pattern for its distance limits: thickness and design yield stress.
struct Plaat {
    float t = 0.0f, fy = 0.0f;
};

// Compares thickness alone and ignores strength: 12 with a yield stress of 355 governs over 15
// with 235. At equal thickness the first argument wins, so the order of the arguments decides
// which yield stress is used.
Plaat Dunste(Plaat a, Plaat b) { return b.t < a.t ? b : a; }

Plaat KopPlaat(const STR_KOP_PLAAT& p) { return {p.t, p.fyd_reken}; }

Plaat KolomDeel(const STR_VERBINDING* vrb, int32_t zijde) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    // A flange plate thicker than 0 takes the place of the column's own flange, and its yield
    // stress comes along with it. Thickness and yield stress must come from the same part, because
    // the buckling limits are computed from the pair.
    const float tf = KRVRB_BepDikteFlensplaat(vrb, zijde);
    if (tf > 0.0f) return {tf, inv.flplt[zijde - 2].fyd_reken};
    return {ProfAfm_tf(vrb, 0), KRVRB_GetFyd(inv.mg, &inv.ig, 0)};
}

Plaat MaatgevendePlaat(const STR_VERBINDING* vrb, int32_t zijde) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int c = zijde - 2;
    // The connection type decides first; the method of the side matters only for types other than
    // 1 and 3.
    switch (inv.alg.VerbType) {
        case 1: return KopPlaat(inv.plt[c]);
        case 3: return Dunste(KopPlaat(inv.plt[0]), KopPlaat(inv.plt[1]));
        default: break;
    }
    switch (inv.pa[zijde - 1].Methode) {
        case 1:
        case 3:
        case 6: return Dunste(KolomDeel(vrb, zijde), KopPlaat(inv.plt[c]));
        // The angle takes the place of the end plate here. Its yield stress is derived from its
        // grade and thickness, since the yield stress of a grade falls as the thickness grows.
        case 5: {
            const STR_HOEKSTAAL& h = inv.hk_lf[c];
            const float t = h.pg.tw;
            return Dunste(KolomDeel(vrb, zijde), {t, KRSTL_Bep_fyd_afh_van_t(h.mg.fyd_kwaliteit, t, 0)});
        }
        // The remaining methods leave the column out and use the end plate of the side alone.
        default: return KopPlaat(inv.plt[c]);
    }
}

// The least end and edge distance and spacing of blind bolts on plate t (kinds 6 and 7); false for
// the ordinary kinds 1 and 3, which keep the limits of Table 3.3.
bool BlindeBoutMinima(int32_t soort, float d, float t, float* emin, float* smin) {
    // Diameters are floats, so a listed size is matched within 0.01 instead of by equality.
    auto is = [d](float w) { return std::fabs(d - w) < 0.01f; };
    switch (soort) {
        case VRB_BOUT_FLOWDRILL: {
            *emin = (d + 6.0f) / 2.0f + t;
            const float dd[] = {12, 16, 20, 24}, D[] = {18, 20, 26, 29};
            for (int i = 0; i < 4; ++i)
                if (is(dd[i])) *emin = D[i] / 2.0f + t;
            *smin = 2.5f * d;
            return true;
        }
        case VRB_BOUT_BLIND: {
            *emin = 0.9569f * d + 5.569f;
            const float dd[] = {8, 10, 12, 16, 20}, E[] = {13, 15, 18, 20, 25};
            for (int i = 0; i < 5; ++i)
                if (is(dd[i])) *emin = E[i] + t;
            *smin = 2.8017f * d + 13.017f;
            return true;
        }
        case VRB_BOUT_NORMAAL:
        // On false, emin and smin have not been written, so the caller may use them only after
        // true. An unknown kind also ends in false, after a warning.
        case VRB_BOUT_ANKER: return false;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown bolt type"); return false;
    }
}

}  // namespace

// ---- rows of a side ----

KR_CAPI void KRVRB_BepTrekEnDrukZijde(int32_t eMomentRichting, int32_t* trekZijde, int32_t* drukZijde) {
    KrGuardVoid([&] {
        // Every direction other than VRB_MOMENT_TREK_BOVEN counts as tension at the bottom, so the
        // two outputs are always opposite flanges.
        const bool boven = eMomentRichting == VRB_MOMENT_TREK_BOVEN;
        if (trekZijde) *trekZijde = boven ? VRB_FLENS_BOVEN : VRB_FLENS_ONDER;
        if (drukZijde) *drukZijde = boven ? VRB_FLENS_ONDER : VRB_FLENS_BOVEN;
    });
}

KR_CAPI int32_t KRVRB_BepBoutRijLoopVariabelen(int32_t eMomentRichting, int16_t n, int32_t variant, int32_t* start,
                                               int32_t* eind, int32_t* stap) {
    return KrGuard(1, [&] {
        // Variant 2 reverses the order of variant 1 for the directions -1 and 1. With n 4 and
        // direction -1, variant 1 runs 4, 3, 2, 1 and variant 2 runs 1, 2, 3, 4. Other
        // combinations run upward. The step is also the return value, so a loop must compare with
        // eind in the direction of the step.
        const bool omlaag = (eMomentRichting == -1 && variant == 1) || (eMomentRichting == 1 && variant == 2);
        if (start) *start = omlaag ? n : 1;
        if (eind) *eind = omlaag ? 1 : n;
        if (stap) *stap = omlaag ? -1 : 1;
        return omlaag ? -1 : 1;
    });
}

// Stricter than KRVRB_IsActieveBoutrij: besides a place on the plates, the row must lie in the
// tension zone or carry a tension force.
KR_CAPI int32_t KRVRB_IsBoutrijActief(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij) {
    return KrGuard(0, [&] {
        const STR_VERBINDING_TUSRES* t = vrb ? vrb->pTusRes.get() : nullptr;
        if (!t || !IsBalkZijde(zijde) || !IsRij(rij)) return 0;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int c = zijde - 2;
        const STR_BOUTRIJGEGEVENS& kop = Rij(*t, rij, kPlaatKop, c);
        if (inv.alg.VerbType == 1) {
            const float v = inv.btp[0][c].v[rij - 1], nl = vrb->rvt.PlaatsNeutraleLijn;
            // On a base plate the neutral axis decides. With the axis at 50, a row at 120 is
            // active for direction -1 and inactive for any other. A row exactly on the axis is
            // never active. PlaatsNeutraleLijn must therefore be known before the call.
            const bool trek = inv.pa[zijde - 1].eMomentRichting == -1 ? nl < v : v < nl;
            return kop.LokatieType >= 1 && trek ? 1 : 0;
        }
        // The plate facing the end plate: the other beam's end plate for type 3, where 1 - c swaps
        // the index 0 and 1, otherwise the column flange.
        const STR_BOUTRIJGEGEVENS& tegen =
            inv.alg.VerbType == 3 ? Rij(*t, rij, kPlaatKop, 1 - c) : Rij(*t, rij, kPlaatKolom, c);
        if (tegen.LokatieType < 1) return 0;
        // FTD comes from the moment results of this side, so a row still at 0 there counts as
        // inactive even if both plates hold it.
        return kop.LokatieType > 0 && kop.Lef > 0.0f && vrb->rsm[c].FTD[rij - 1] > 0.0f ? 1 : 0;
    });
}

// Looks only at the location types and needs no row forces. The plate argument is ignored: the
// answer holds for the row as a whole, and both connected plates must have it.
KR_CAPI int32_t KRVRB_IsActieveBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t /*plaat*/, int32_t rij) {
    return KrGuard(0, [&] {
        const STR_VERBINDING_TUSRES* t = vrb ? vrb->pTusRes.get() : nullptr;
        if (!t || !IsBalkZijde(zijde) || !IsRij(rij)) return 0;
        const int c = zijde - 2;
        const bool kop = Rij(*t, rij, kPlaatKop, c).LokatieType >= 1;
        switch (vrb->inv.alg.VerbType) {
            case 1: return kop ? 1 : 0;
            case 3: return kop && Rij(*t, rij, kPlaatKop, 1 - c).LokatieType >= 1 ? 1 : 0;
            default: return kop && Rij(*t, rij, kPlaatKolom, c).LokatieType >= 1 ? 1 : 0;
        }
    });
}

KR_CAPI double KRVRB_BepSomKrachtenBoutrijen(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0.0, [&] {
        if (!vrb || !IsBalkZijde(zijde)) return 0.0;
        const STR_RES_MOMENT& rsm = vrb->rsm[zijde - 2];
        double som = 0.0;
        // Rows whose h is not positive are skipped even when FTD holds a value: forces 100, 80 and
        // 60 with h 300, 200 and 0 add up to 180. The number of rows is that of bolt location 0.
        for (int i = 0; i < AantalRijen(vrb->inv, 0, zijde - 2); ++i)
            if (rsm.h[i] > 0.0f) som += rsm.FTD[i];
        return som;
    });
}

// ---- bolts and patterns ----

KR_CAPI int32_t KRVRB_IsVrbBoutEnkel(const STR_VERBINDING* vrb, int32_t zijde) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        int32_t type = inv.alg.VerbType;
        if (type == 3) return 1;
        // The side is tested against 1 to 5 and not with IsBalkZijde, because it only indexes pa
        // here.
        if ((type != 5 && type != 6) || zijde < 1 || zijde > 5) return 0;
        switch (inv.pa[zijde - 1].Methode) {
            case 5:
            case 6:
                // These tests look at the column and at both flange plates, whichever side is
                // asked for. A flange plate on one side thus turns the answer to 0 for the other
                // side too.
                return KRPRF_IsProfKenmerk_I_Vormig(inv.pg[0].type) && inv.pa[0].eIsZ == 1 && inv.flplt[0].Keuze == 0 &&
                               inv.flplt[1].Keuze == 0
                           ? 1
                           : 0;
            case 1: case 2: case 3: case 7: return 0;
            default:
                TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method");
                return 0;
        }
    });
}

KR_CAPI int32_t KRVRB_BepBoutklasseGegevens(float BoutKwal, float* fyb, float* fub, int32_t* ok) {
    return KrGuard(0, [&] {
        // The result code goes out twice, as the return value and through ok, which may be null.
        const int32_t r = EN3_P18_3_1_1_h3(BoutKwal, fyb, fub);
        if (ok) *ok = r;
        return r;
    });
}

KR_CAPI void KRVRB_BepBoutCapaciteiten(int32_t BoutSoort, int32_t GeroldOfGesneden, int32_t KeuzeKrachtsRichting,
                                       int32_t eindBout, int32_t randBout, float d, float d0, float dm, float e1,
                                       float e2, float p1, float p2, float BoutKwal, float fyb, float fub, float A,
                                       float As, float fu, float t, float Gamma_M2, float* FvRd_schacht,
                                       float* FvRd_draad, float* FbRd_gatspeling, float* FbRd, float* FtRd,
                                       float* BpRd, int32_t* k1_door_afstanden, float* alpha_b, float* k1,
                                       float* alpha_v, float* alpha_v_red_2, float* alpha_v_red_3, float* beta_p,
                                       float* k2) {
    KrGuardVoid([&] {
        // The arguments must keep the order of the routine's own list. Many neighbours are floats
        // or float pointers, so two swapped ones would still compile and give wrong capacities.
        EN3_P18_3_6_1_h1_Tabel_3_4_Boutcapaciteiten(BoutSoort, GeroldOfGesneden, KeuzeKrachtsRichting, eindBout,
                                                    randBout, d, d0, dm, e1, e2, p1, p2, BoutKwal, fyb, fub, A, As,
                                                    fu, t, Gamma_M2, FvRd_schacht, FvRd_draad, FbRd_gatspeling, FbRd,
                                                    FtRd, BpRd, k1_door_afstanden, alpha_b, k1, alpha_v,
                                                    alpha_v_red_2, alpha_v_red_3, beta_p, k2);
    });
}

// The unnamed third number has no effect on the limits; it only holds its place in the argument
// list.
KR_CAPI void KRVRB_BepBoutplaatsingsEisen(float d0, float t, float /*ongebruikt*/, int32_t MilieuKorrosief,
                                          int32_t DrukTrek, int32_t BuitensteBoutrij, float e1plooi, float e2plooi,
                                          float s1plooi, float s2plooi, float* e1min, float* e1max, float* e2min,
                                          float* e2max, float* s1min, float* s1max, float* s2min, float* s2max,
                                          int32_t* artikel) {
    KrGuardVoid([&] {
        EN3_P18_3_5_h1_Tabel_3_3(d0, t, MilieuKorrosief, DrukTrek, BuitensteBoutrij, e1plooi, e2plooi, s1plooi,
                                 s2plooi, e1min, e1max, e2min, e2max, s1min, s1max, s2min, s2max);
        if (artikel) *artikel = ART_TABEL_3_3;
    });
}

KR_CAPI int32_t KRVRB_BepPlooiGrenzen(float t, float fy, uint8_t brand, float* e1plooi, float* e2plooi,
                                      float* s1plooi, float* s2plooi) {
    return KrGuard(0, [&] {
        // A width far beyond that of a real plate makes the effective width depend on thickness
        // and yield stress. The internal part gives the limit for both spacings, the external part
        // the limit for both edge distances.
        constexpr float kBreedte = 9999.0f;
        float s = kBreedte, be1 = 0, be2 = 0, trek = 0;
        EN3_P15_4_4_Tabel_4_1_bEff_Intern(kBreedte, t, fy, fy, fy, brand, &s, &be1, &be2, &trek);
        const float e = EN3_P15_4_4_Tabel_4_2_bEff_Extern(kBreedte, t, fy, fy, fy, brand);
        Zet(s1plooi, s);
        Zet(s2plooi, s);
        Zet(e1plooi, e);
        Zet(e2plooi, e);
        float g1 = 0, g2 = 0, g3 = 0;
        int32_t klasse = 0;
        // The returned class is that of a strip 100 wide: t 10 gives a ratio of 10. A thickness of
        // 0 gets the ratio 99999, which avoids the division by zero and ranks as extremely
        // slender. The three class limits are not passed on.
        EN3_P11_5_5_2_Tabel_5_2_sheet2_Druk(KRSTL_Bep_Epsilon_bij_fy(fy, brand), t > 0.0f ? 100.0f / t : 99999.0f, &g1,
                                            &g2, &g3, &klasse);
        return klasse;
    });
}

KR_CAPI void KRVRB_BepBoutrijActMinMaxMaten(STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t plaat,
                                            float* e1min, float* e1max, float* e2min, float* e2max, float* s1min,
                                            float* s1max, float* s2min, float* s2max, int32_t* artikel) {
    KrGuardVoid([&] {
        // On invalid input none of the outputs is written, so the caller must not rely on them
        // being reset.
        if (!vrb || !IsBalkZijde(zijde) || plek < 0 || plek > 1) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int c = zijde - 2;
        // 1. and 2. The governing plate and its local-buckling limits.
        const Plaat p = MaatgevendePlaat(vrb, zijde);
        GUARD_T_FY_Combinatie(p.t, p.fy);
        float e1p = 0, e2p = 0, s1p = 0, s2p = 0;
        KRVRB_BepPlooiGrenzen(p.t, p.fy, KRSTL_IsBrandBerekeningActief(&inv.ig), &e1p, &e2p, &s1p, &s2p);
        // 3. Table 3.3 for an outer row in compression.
        float g[8] = {};
        // g holds a minimum and a maximum in turn for e1, e2, s1 and s2: even indexes are minima,
        // odd ones maxima. The corrections below depend on this order.
        KRVRB_BepBoutplaatsingsEisen(inv.btg[plek][c].DGNom, p.t, 1.0f, inv.btp[plek][c].MilieuKorrosief, 1, 1, e1p,
                                     e2p, s1p, s2p, &g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], artikel);
        // 4. Blind bolts in the column flange.
        if (plaat == 1) {
            float emin = 0.0f, smin = 0.0f;
            if (BlindeBoutMinima(inv.btp[plek][c].BoutSoort, inv.btg[plek][c].DBNom, p.t, &emin, &smin)) {
                // The larger minimum stays in force, so a blind bolt can only tighten the table:
                // 21.6 from the table against 20 for the bolt stays 21.6.
                g[0] = std::max(g[0], emin);
                g[2] = std::max(g[2], emin);
                g[4] = std::max(g[4], smin);
                g[6] = std::max(g[6], smin);
            }
            // This stands outside the blind-bolt test, so for plate 1 the e1 maximum is lifted for
            // ordinary bolts as well. The value 1e15 stands for no limit and lets a plain
            // comparison with the maximum succeed.
            g[1] = 1e15f;
        }
        // 5. Maxima that do not apply.
        if (inv.alg.VerbType == 1) g[1] = g[3] = g[5] = g[7] = 1e15f;
        // The test compares the plates of sides 2 and 3 whichever side was asked for. With equal
        // tops the maximum stays.
        if (inv.alg.VerbType == 3 && KRVRB_BepBovenkantPlaat(vrb, 2) > KRVRB_BepBovenkantPlaat(vrb, 3)) g[1] = 1e15f;
        Zet(e1min, g[0]);
        Zet(e1max, g[1]);
        Zet(e2min, g[2]);
        Zet(e2max, g[3]);
        Zet(s1min, g[4]);
        Zet(s1max, g[5]);
        Zet(s2min, g[6]);
        Zet(s2max, g[7]);
    });
}

KR_CAPI void KRVRB_BepGebouteMomVerb_Artikel(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        // The article is stored in the moment results of the side; an invalid side changes
        // nothing.
        if (vrb && IsBalkZijde(zijde)) vrb->rsm[zijde - 2].Artikel = ART_GEBOUTE_MOMENTVERBINDING;
    });
}

KR_CAPI void KRVRB_Voetplaat_BepaalGeometrie(const STR_VERBINDING* vrb, int32_t zijde, float h, float b,
                                             float* plaatBoven, float* plaatOnder, float* profielBoven,
                                             float* profielOnder, float* overstekBoven, float* overstekOnder,
                                             float* overstekZijkant) {
    KrGuardVoid([&] {
        if (!vrb || !IsBalkZijde(zijde)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        // Exc is the height of the plate centre on the axis that the profile edges also use. With
        // h 500 and Exc 20 the plate runs from -230 to 270; a profile from -200 to 200 then leaves
        // 70 above and 30 below. An overhang turns negative where the profile passes the plate
        // edge.
        const float pb = inv.plt[zijde - 2].Exc + 0.5f * h, po = inv.plt[zijde - 2].Exc - 0.5f * h;
        const float prb = KRVRB_BepBovenkantProfiel(vrb, zijde), pro = KRVRB_BepOnderkantProfiel(vrb, zijde);
        const int16_t type = inv.pg[zijde - 1].type;
        float zij = 0.0f;
        // The side overhang is half the difference in width: a plate of 300 and a profile of 200
        // give 50. A round tube is accepted only for type 1. For other sections the side overhang
        // is 0 after a warning, while the heights are still written.
        if (KRPRF_IsProfKenmerk_I_Vormig(type) || type == PRF_KOKER || (type == PRF_BUIS && inv.alg.VerbType == 1))
            zij = (b - ProfAfm_B(vrb, zijde - 1)) / 2.0f;
        else
            TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown section type");
        Zet(plaatBoven, pb);
        Zet(plaatOnder, po);
        Zet(profielBoven, prb);
        Zet(profielOnder, pro);
        Zet(overstekBoven, pb - prb);
        Zet(overstekOnder, pro - po);
        Zet(overstekZijkant, zij);
    });
}

KR_CAPI float KRVRB_ToetsAfschuivingNabijBoutgaten(float fu, float fy, float t, float d0, int16_t m, int16_t n,
                                                   float L1, float L1min, float L2, float L1plus, float F2, float F1,
                                                   int32_t zijde, float* GammaM0, float* GammaM2, float* Ant,
                                                   float* Anv, float* Capaciteit, float* uc, int32_t* art,
                                                   int32_t* frm) {
    return KrGuard(999.0f, [&] {
        return EN3_P18_3_10_2(fu, fy, t, d0, m, n, L1, L1min, L2, L1plus, F2, F1, zijde, GammaM0, GammaM2, Ant, Anv,
                              Capaciteit, uc, art, frm);
    });
}

// ---- minima over the plates of a row ----

float KRVRB_BepMinFtdHervBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij) {
    // A null record becomes type 0 and leaves through the warning below, before vrb is read.
    const int32_t type = vrb ? vrb->inv.alg.VerbType : 0;
    if (type < 1 || type > 6) {
        TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection type");
        return 0.0f;
    }
    const STR_VERBINDING_TUSRES* t = vrb->pTusRes.get();
    if (!t || !IsBalkZijde(zijde) || !IsRij(rij)) return 0.0f;
    const int c = zijde - 2;
    // Unlike MinOverPlaten, type 3 reads only the end plate of the side asked for, so the two
    // sides can give different values.
    if (type == 1 || type == 3) return Rij(*t, rij, kPlaatKop, c).FtdHerv;
    return std::min(Rij(*t, rij, kPlaatKolom, c).FtdHerv, Rij(*t, rij, kPlaatKop, c).FtdHerv);
}

float KRVRB_BepMinFtudBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij, int32_t vlag) {
    float F = MinOverPlaten(vrb, zijde, rij, [](const STR_BOUTRIJGEGEVENS& r) { return r.F_tud; }, false);
    if (vlag && vrb && IsBalkZijde(zijde)) {
        float f = 9999.0f;
        NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(&f);
        const int16_t nb = vrb->inv.btp[0][zijde - 2].NBtRij;
        // With vlag set, the row value becomes a reduced value per bolt: 200 with factor 0.9 and 2
        // bolts gives 90. The bolt count is that of location 0.
        F = nb > 0 ? F * f / nb : 0.0f;  // a row without bolts carries nothing
    }
    return F;
}

float KRVRB_BepMinFvudBoutrij(const STR_VERBINDING* vrb, int32_t zijde, int32_t rij) {
    return MinOverPlaten(vrb, zijde, rij, [](const STR_BOUTRIJGEGEVENS& r) { return r.F_vud; }, false);
}

void KRVRB_BepBoutrijActueleMaten(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t rij, float x,
                                  float dT, float dB, float* randAfstand, float* hartAfstand, float* waarde,
                                  float* hohDwars) {
    // Every output is written, also for a method without a transverse distance.
    Zet(randAfstand, -1e15f);
    // These extremes mark a distance that does not exist: an inner row has no edge distance and
    // the last row no next row. They also remain when the check below rejects the side, place or
    // row.
    Zet(hartAfstand, 1e15f);
    Zet(waarde, x);
    Zet(hohDwars, 0.0f);
    if (!vrb || !IsBalkZijde(zijde) || plek < 0 || plek > 1 || !IsRij(rij)) return;
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int c = zijde - 2;
    const STR_BOUTEN_PLAAT& btp = inv.btp[plek][c];
    const int16_t n = AantalRijen(inv, plek, c);
    // A single row is first and last at once and takes the smaller distance: dT 50 and dB 40 give
    // 40. This case must come before the test for row 1, which would take dB without looking at
    // dT.
    if (n == 1)
        Zet(randAfstand, std::min(dT, dB));
    else if (rij == 1)
        Zet(randAfstand, dB);
    else if (rij == n)
        Zet(randAfstand, dT);
    // v counts from 0, so v[rij] belongs to the next row: row 1 with positions 60 and 140 gives
    // 80. The test on n keeps the last row from reading past the entered rows.
    if (rij < n) Zet(hartAfstand, btp.v[rij] - btp.v[rij - 1]);
    switch (inv.pa[zijde - 1].Methode) {
        case 1:
        case 3:
        case 6: Zet(hohDwars, btp.Hoh); break;
        // The bolts sit on both sides of the web, so the web thickness counts once and the
        // distance to the angle twice: 45 and a web of 8 give 98.
        case 5: Zet(hohDwars, 2.0f * btp.AfstandTotHoek + ProfAfm_tw(vrb, zijde - 1)); break;
        case 7: break;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); break;
    }
}
