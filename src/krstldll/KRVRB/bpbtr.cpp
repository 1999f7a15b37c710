/*
 * Works out, for a bolted beam side, the distances around each bolt hole, the plate thickness and
 * strength behind it, and from these the bolt resistances kept in the row records.
 * KRVRB_BepBoutrijGeometrie drives the work: for each row it has the T-stub and then the bolt
 * resistances computed, and afterwards derives edge distances, distribution factors and lever arms
 * from the records. The small helpers turn connection method, location and plate into one number
 * each and change nothing. The results live in the intermediate-results object of the connection,
 * so that object must exist before the storing functions have any effect. The bearing check of a
 * fin plate along the beam uses the same helpers with the directions exchanged, and returns its
 * value without storing it.
 */
#include "bpbtr.h"

#include <algorithm>
#include <cmath>

#include "EN3P18_626.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "TTAssert.h"
#include "b_88_106.h"
#include "kr_guard.h"
#include "plat_krprf.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbniveaus.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

// Stands for a distance that does not exist. It is large enough to lose in a std::min against real
// dimensions, so callers need no separate case for a missing edge or neighbour.
constexpr float kGeenGrens = 9999.0f;

// The public functions test this before they form zijde - 2, which then can only be 0 or 1.
bool IsBalkZijde(int32_t zijde) { return zijde == 2 || zijde == 3; }
// Without a column both plates of the joint are end plates. Plate 1 then takes its dimensions from
// plt, and the geometry pass handles plate 2 only.
bool GeenKolom(const STR_VERBINDING* vrb) { return vrb->inv.alg.VerbType == 1 || vrb->inv.alg.VerbType == 3; }

// Keeps the row count within the fixed arrays; a negative count becomes 0, so a row check such as
// rij > n rejects every row.
int16_t AantalRijen(const STR_BOUTEN_PLAAT& btp) { return std::clamp<int16_t>(btp.NRij, 0, VRB_MAX_BOUTRIJEN); }

// fu of a grade (from its yield strength) at thickness t; 0.001 when the lookup fails.
float TrekSterkte(float fyKwaliteit, float t) {
    // The lookup returns a full set of material data, of which only fu is used here.
    float fy = 0, fu = 0, E = 0, G = 0, nu = 0, alpha = 0, rho = 0;
    int32_t art = 0;
    if (!KRSTL_BepalingPlaatGegevens(STLSPEC_EN10025, KRSTL_BepalingStaalsoort(fyKwaliteit), t, &fy, &fu, &art, &E, &G,
                                     &nu, &alpha, &rho))
        return 0.001f;
    return fu;
}

// The distances above (J) and below (K) row r to the plate edges or to the column ends.
struct Afstanden {
    // The defaults mean unbounded on both sides, so Afstanden{} is the answer where no edge limits
    // the row.
    float J = kGeenGrens, K = kGeenGrens;
};

// y is the height of the row above the lower edge of the connected part, so J + K equals its
// height H when the plate edges govern.
Afstanden RijAfstanden(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t plaat, float y) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    // Two numberings meet here: c (0 or 1) indexes the arrays that hold beams only, zijde - 1
    // those whose entry 0 is the column. Side 3 gives c = 1 but pa[2].
    const int c = zijde - 2;
    const STR_KOP_PLAAT& plt = inv.plt[c];
    const float H = KRVRB_BepHoogteVerbindingsmiddel(vrb, zijde);
    const Afstanden randen{H - y, y};
    // The row lies at exc - h/2 + y from the level from which the column top and L are measured.
    // With top 500, L 3000, exc 0, h 400 and y 300 that is 100, so J = 400 and K = 3100; their sum
    // is always top + L.
    auto kolomEinden = [&](float exc, float h) {
        return Afstanden{KRVRB_BepBovenkantKolom(vrb, zijde) + 0.5f * h - exc - y, inv.pa[0].L + exc - 0.5f * h + y};
    };
    switch (inv.pa[zijde - 1].Methode) {
        case 1: return plaat == 1 && inv.pa[0].Keuze == 1 ? kolomEinden(plt.Exc, plt.h) : randen;
        case 3: return randen;
        // A flange plate on the column ends the steel at its own edges, so the column ends count
        // only when its thickness is 0.
        case 6: return plaat == 2 || KRVRB_BepDikteFlensplaat(vrb, zijde) > 0.0f ? randen : kolomEinden(plt.Exc, plt.h);
        case 7: return plaat == 2 ? randen : Afstanden{};
        case 5: {
            // The column ends or the flange plate matter only for plate 1 at location 0; the angle
            // itself has its own edges, and the beam web gets no vertical limit.
            if (plek != 0 || plaat != 1) return plaat == 2 ? randen : Afstanden{};
            const STR_HOEKSTAAL& hk = inv.hk_lf[c];
            if (KRPRF_IsProfKenmerk_I_Vormig(inv.pg[0].type) && inv.pa[0].eIsZ == 1) {
                const STR_FLENS_PLAAT& f = inv.flplt[c];
                // A chosen flange plate higher than 1 bounds the row. The shift between angle and
                // plate moves distance from J to K, while J + K stays f.h.
                if (f.Keuze == 1 && f.h > 1.0f)
                    return {0.5f * H - y - hk.Exc + 0.5f * f.h + f.Exc, y - 0.5f * H + hk.Exc + 0.5f * f.h - f.Exc};
                return Afstanden{};
            }
            return kolomEinden(hk.Exc, H);
        }
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown connection method"); return Afstanden{};
    }
}

// The leg of the angle at the end face and the one at the web.
float BeenKops(const STR_HOEKSTAAL& hk) { return hk.KeuzeKorteBeenKops == 1 ? hk.pg.b : hk.pg.h; }
// Reads the same flag as BeenKops with the choice reversed, so the two functions together cover
// both legs. With h 100, b 50 and the flag at 1, the end face gets 50 and the web 100.
float BeenLijf(const STR_HOEKSTAAL& hk) { return hk.KeuzeKorteBeenKops == 1 ? hk.pg.h : hk.pg.b; }

// Gives e2, the distance square to the shear force from the outer bolt line to the nearest free
// side. The bolts are taken as centred: a plate 200 wide with gauge 120 leaves (200 - 120) / 2 =
// 40.
float RandAfstandDwars(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t plaat) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int c = zijde - 2;
    const STR_BOUTEN_PLAAT& btp = inv.btp[plek][c];
    const STR_KOP_PLAAT& plt = inv.plt[c];
    const int32_t methode = inv.pa[zijde - 1].Methode;
    const bool moment = methode == 1 || methode == 3;
    if (GeenKolom(vrb) && moment) return (plt.b - btp.Hoh) / 2.0f;
    switch (methode) {
        case 1:
        case 3:
        case 6: return plaat == 2 ? (plt.b - btp.Hoh) / 2.0f : (ProfAfm_B(vrb, 0) - btp.Hoh) / 2.0f;
        case 5: {
            const STR_HOEKSTAAL& hk = inv.hk_lf[c];
            // AfstandTotHoek is measured from the corner of the angle, whereas the beam starts
            // Speling further on. A bolt at 50 with a gap of 10 therefore has 40 to the beam end.
            if (plek == 1)
                return plaat == 1 ? btp.AfstandTotHoek - inv.pa[zijde - 1].Speling : BeenLijf(hk) - btp.AfstandTotHoek;
            return plaat == 1 ? (ProfAfm_B(vrb, 0) - btp.Hoh) / 2.0f : BeenKops(hk) - btp.AfstandTotHoek;
        }
        // The free edge of a fin plate lies beyond its last bolt line; the beam end before the first.
        case 7:
            return plaat == 2 ? plt.b - btp.AfstandTotHoek - std::max(btp.NBtRij - 1, 0) * btp.Hoh
                              : btp.AfstandTotHoek - inv.pa[zijde - 1].Speling;
        default: return kGeenGrens;
    }
}

// Gives p2, the spacing square to the shear force, or kGeenGrens where there is no second bolt
// line.
float HartAfstandDwars(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_BOUTEN_PLAAT& btp = inv.btp[plek][zijde - 2];
    switch (inv.pa[zijde - 1].Methode) {
        case 1:
        case 3:
        case 6: return btp.Hoh;
        case 5:
            // The gauge runs across both angles and the beam web between them: with 55 to each
            // corner and a web of 8 it is 2 * 55 + 8 = 118. Bolts through the web itself fall
            // through to the fin plate rule.
            if (plek == 0) return 2.0f * btp.AfstandTotHoek + ProfAfm_tw(vrb, zijde - 1);
            [[fallthrough]];
        case 7:
            // EN 1993-1-8 Table 3.4 k1: two bolt lines at the beam web have the gauge p2 between them.
            return btp.NBtRij >= 2 ? btp.Hoh : kGeenGrens;
        default: return kGeenGrens;
    }
}

float PlaatDikte(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t plaat) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int c = zijde - 2;
    if (GeenKolom(vrb)) return inv.plt[c].t;
    // A flange plate replaces the column flange thickness here; the two are not added.
    auto kolomDeel = [&] {
        const float tf = KRVRB_BepDikteFlensplaat(vrb, zijde);
        return tf > 0.0f ? tf : ProfAfm_tf(vrb, 0);
    };
    switch (inv.pa[zijde - 1].Methode) {
        case 1:
        case 3:
        case 6: return plaat == 1 ? kolomDeel() : inv.plt[c].t;
        case 7: return plaat == 2 ? inv.plt[c].t : ProfAfm_tw(vrb, zijde - 1);
        case 5:
            if (plaat == 2) return inv.hk_lf[c].pg.tw;
            return plek == 0 ? kolomDeel() : ProfAfm_tw(vrb, zijde - 1);
        default: return inv.plt[c].t;
    }
}

// The thickness t selects the strength only for end plates, fin plates and angles. For the column
// and beam profiles the flange thickness selects it, also where the bolt bears on the web.
float PlaatTrekSterkte(const STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t plaat, float t) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int c = zijde - 2;
    const bool hoekstaal = inv.pa[zijde - 1].Methode == 5;
    if (plaat == 2 || GeenKolom(vrb))
        return TrekSterkte(hoekstaal ? inv.hk_lf[c].mg.fyd_kwaliteit : inv.plt[c].fyd_kwal, t);
    // The bolts in the beam web (web angles and fin plate) bear on the beam's grade.
    if ((hoekstaal || inv.pa[zijde - 1].Methode == 7) && plek == 1)
        return TrekSterkte(inv.mg[zijde - 1].fyd_kwaliteit, ProfAfm_tf(vrb, zijde - 1));
    return TrekSterkte(inv.mg[0].fyd_kwaliteit, ProfAfm_tf(vrb, 0));
}

// The resistances of the blind bolts in the column flange (kinds 6 and 7).
void BlindeBout(const STR_VERBINDING* vrb, const STR_BOUT_GEGEVENS& B, int32_t soort, float t, float* Fv_b,
                float* Fv_bs, float* Ft, float* Bp) {
    // Normal bolts and anchors keep the values they came in with.
    switch (soort) {
        case VRB_BOUT_NORMAAL:
        case VRB_BOUT_ANKER: return;
        case VRB_BOUT_FLOWDRILL: {
            const int32_t g = KRSTL_BepalingStaalsoort(vrb->inv.mg[0].fyd_kwaliteit);
            if (g == STLSRT_S_235) return;
            // rij picks the table row: 0 for S 275, 1 for S 355 up to S 460. Any other grade that
            // gets here has no table row and loses all four resistances.
            int rij;
            if (g == STLSRT_S_275)
                rij = 0;
            else if (g >= STLSRT_S_355 && g <= STLSRT_S_460)
                rij = 1;
            else {
                *Fv_b = *Fv_bs = *Ft = *Bp = 0.0f;
                return;
            }
            *Fv_b = std::min(*Fv_b, B.Pv);
            *Fv_bs = std::min(*Fv_bs, B.Pv);
            // Searches from the last thickness step down and stops at the first one that t
            // reaches. If t is below all steps, tension and punching keep their incoming values.
            for (int l = 4; l >= 0; --l)
                if (t >= B.Plaatdikte[l]) {
                    *Ft = std::min(*Ft, B.Ppn[rij][l]);
                    *Bp = std::min(*Bp, B.Ppsi[rij][l]);
                    break;
                }
            return;
        }
        // Shear is replaced by Pv rather than limited to it, for both shear planes; tension and
        // punching can only go down.
        case VRB_BOUT_BLIND:
            *Fv_b = *Fv_bs = B.Pv;
            *Ft = std::min(*Ft, B.Ppn[0][0]);
            *Bp = std::min(*Bp, B.Ppsi[0][0]);
            return;
        default: TT_WarningMessage("FALSE", __FILE__, __LINE__, "Unknown bolt type"); return;
    }
}

}  // namespace

KR_CAPI void KRVRB_BepBoutrijCapaciteit(STR_VERBINDING* vrb, int32_t zijde, int32_t plek, int32_t plaat,
                                        int32_t rij, int32_t bout) {
    KrGuardVoid([&] {
        // Invalid input or absent intermediate results leave the record as it was, without a
        // status.
        STR_VERBINDING_TUSRES* tus = vrb ? vrb->pTusRes.get() : nullptr;
        if (!tus || !IsBalkZijde(zijde) || plek < 0 || plek > 1 || (plaat != 1 && plaat != 2)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int c = zijde - 2;
        const STR_BOUTEN_PLAAT& P = inv.btp[plek][c];
        const STR_BOUT_GEGEVENS& B = inv.btg[plek][c];
        const int n = AantalRijen(P);
        if (rij < 1 || rij > n) return;
        // 1. The head or nut size and the shear direction.
        const float dm = std::min(0.5f * (B.DKopIn + B.DKopOm), 0.5f * (B.DMoerIn + B.DMoerOm));
        const int32_t f = KRVRB_IsDwKrRichtingBoutrij(vrb, zijde, plaat, plek);
        // 2. End and edge bolt.
        const bool hoekstaalPlek1 = inv.pa[zijde - 1].Methode == 5 && plek == 1;
        // A set KeuzeKrachtsRichting treats the bolt as an edge bolt, and also as an end bolt
        // except in the web leg of an angle.
        const bool krachtsRichting = P.KeuzeKrachtsRichting != 0;
        // Rows count upwards with rising v. For f = 1 the force bears downwards, so row 1 is the
        // end row and e1 is the distance below; for f = 0 it is row n with the distance above.
        const int32_t eind = (krachtsRichting && !hoekstaalPlek1) || (rij == 1 && f == 1) || (rij == n && f == 0);
        const int32_t rand = krachtsRichting || bout == 1 || bout == P.NBtRij;
        // 3. to 7. The distances and the plate.
        const float y = P.v[rij - 1];
        const Afstanden JK = RijAfstanden(vrb, zijde, plek, plaat, y);
        const float e1 = f == 1 ? JK.K : JK.J;
        // A single row has no neighbour: no spacing limits its bearing.
        float p1 = kGeenGrens;
        // The lesser gap to a neighbour governs: rows at 60, 160 and 300 give row 2 the smaller of
        // 100 and 140. This needs v in ascending order, or the spacings turn negative.
        if (n > 1) {
            if (rij == n)
                p1 = P.v[rij - 1] - P.v[rij - 2];
            else if (rij == 1)
                p1 = P.v[1] - P.v[0];
            else
                p1 = std::min(P.v[rij - 1] - P.v[rij - 2], P.v[rij] - P.v[rij - 1]);
        }
        const float e2 = RandAfstandDwars(vrb, zijde, plek, plaat);
        const float p2 = HartAfstandDwars(vrb, zijde, plek);
        const float t = PlaatDikte(vrb, zijde, plek, plaat);
        // 8. The tensile strength of the plate.
        const float fu = PlaatTrekSterkte(vrb, zijde, plek, plaat, t);
        // 9. Table 3.4.
        STR_BOUTRIJGEGEVENS& R = tus->brg[rij - 1][plaat - 1][plek][c];
        // The resistances go into locals first because blind bolts may still lower them; the
        // factors go straight into the record.
        float Fv_b = 0, Fv_bs = 0, Fcud = 0, FbRd = 0, FtRd = 0, BpRd = 0;
        KRVRB_BepBoutCapaciteiten(P.BoutSoort, P.GeroldOfGesneden, P.KeuzeKrachtsRichting, eind, rand, B.DBNom, B.DGNom,
                                  dm, e1, e2, p1, p2, P.BoutKwal, B.F_y_b_d, B.F_t_b_d, B.A_b, B.A_b_s, fu, t,
                                  B.GammaModel, &Fv_b, &Fv_bs, &Fcud, &FbRd, &FtRd, &BpRd, &R.ReduktieStuik, &R.alpha_b,
                                  &R.k1, &R.alpha_v, &R.alpha_v_red_2, &R.alpha_v_red_3, &R.beta_p, &R.k2);
        // 10. The clearance rule lowered the bearing resistance.
        if (FbRd > Fcud)
            KRVRB_SetStatus(vrb, 357, 20, zijde, 0, 0, 0, 0, 1, FRM_3_6_1_h5_GATSPELING, FbRd / 1000.0f, 1e15f,
                            Fcud / 1000.0f);
        // 11. Blind bolts in the column flange.
        if (plaat == 1) BlindeBout(vrb, B, P.BoutSoort, t, &Fv_b, &Fv_bs, &FtRd, &BpRd);
        // 12.
        R.F_cud = Fcud;
        // PlaatsAfschuifvlak: 1 the shear plane through the thread (A_s), 2 through the shank (A).
        R.F_vud = P.PlaatsAfschuifvlak == 2 ? Fv_b : Fv_bs;
        // Tension is governed by the weaker of bolt failure and punching through the plate. It
        // must follow the blind bolt limits, which can lower either one.
        R.F_tud = std::min(FtRd, BpRd);
        R.FtRd = FtRd;
        R.BpRd = BpRd;
    });
}

KR_CAPI float KRVRB_BepStuikFinplaatLangs(const STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij,
                                          int32_t lijn) {
    return KrGuard(0.0f, [&] {
        if (!vrb || !IsBalkZijde(zijde) || (plaat != 1 && plaat != 2)) return 0.0f;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        if (inv.pa[zijde - 1].Methode != 7) return 0.0f;
        const int c = zijde - 2;
        const STR_BOUTEN_PLAAT& P = inv.btp[1][c];
        const STR_BOUT_GEGEVENS& B = inv.btg[1][c];
        const int n = AantalRijen(P), nLijn = std::max<int>(P.NBtRij, 1);
        // A row or line outside the bolt pattern yields 0, and this check also protects the reads
        // of v below.
        if (rij < 1 || rij > n || lijn < 1 || lijn > nLijn) return 0.0f;
        // Along the beam the web's holes bear towards the beam end (line 1 lies next to it), the
        // plate's towards its free edge beyond the last line; between the lines the spacing p1.
        const bool eind = plaat == 1 ? lijn == 1 : lijn == nLijn;
        // The force now runs along the beam, so the distance that served as e2 under vertical
        // shear becomes e1, and the spacing of the lines becomes p1.
        const float e1 = RandAfstandDwars(vrb, zijde, 1, plaat);
        const float p1 = nLijn > 1 ? P.Hoh : kGeenGrens;
        // Square to it the rows: their spacing and, in the plate, its upper and lower edge.
        float p2 = kGeenGrens;
        if (n > 1) {
            if (rij == 1) p2 = P.v[1] - P.v[0];
            else if (rij == n) p2 = P.v[n - 1] - P.v[n - 2];
            else p2 = std::min(P.v[rij - 1] - P.v[rij - 2], P.v[rij] - P.v[rij - 1]);
        }
        // In the beam web both distances are kGeenGrens, so only the plate's upper and lower edges
        // can limit e2.
        const Afstanden JK = RijAfstanden(vrb, zijde, 1, plaat, P.v[rij - 1]);
        const float e2 = std::min(JK.J, JK.K);
        const float t = PlaatDikte(vrb, zijde, 1, plaat);
        const float fu = PlaatTrekSterkte(vrb, zijde, 1, plaat, t);
        const float dm = std::min(0.5f * (B.DKopIn + B.DKopOm), 0.5f * (B.DMoerIn + B.DMoerOm));
        float Fv_b = 0, Fv_bs = 0, Fcud = 0, FbRd = 0, FtRd = 0, BpRd = 0, ab = 0, k1 = 0, av = 0, av2 = 0, av3 = 0,
              bp = 0, k2 = 0;
        int32_t red = 0;
        // The force direction choice is passed as 0, leaving the end and edge flags determined
        // here to decide. Apart from Fcud all outputs are dropped, so the row records stay
        // untouched.
        KRVRB_BepBoutCapaciteiten(P.BoutSoort, P.GeroldOfGesneden, 0, eind ? 1 : 0, rij == 1 || rij == n ? 1 : 0,
                                  B.DBNom, B.DGNom, dm, e1, e2, p1, p2, P.BoutKwal, B.F_y_b_d, B.F_t_b_d, B.A_b,
                                  B.A_b_s, fu, t, B.GammaModel, &Fv_b, &Fv_bs, &Fcud, &FbRd, &FtRd, &BpRd, &red, &ab,
                                  &k1, &av, &av2, &av3, &bp, &k2);
        return Fcud;
    });
}

KR_CAPI void KRVRB_BepBoutrijDataEnCap_KolomFlens_Onverstijfd(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat,
                                                              int32_t rij) {
    KrGuardVoid([&] { EN3_P18_6_2_6_4_1(vrb, zijde, plaat, rij); });
}

KR_CAPI void KRVRB_BepBoutrijDataEnCap_KolomFlens_Verstijfd(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat,
                                                            int32_t rij) {
    KrGuardVoid([&] { EN3_P18_6_2_6_4_2(vrb, zijde, plaat, rij); });
}

KR_CAPI void KRVRB_BepBoutrijDataEnCap_Kopplaat(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij) {
    KrGuardVoid([&] { EN3_P18_6_2_6_5(vrb, zijde, plaat, rij); });
}

KR_CAPI void KRVRB_BepBoutrijDataEnCapaciteit(STR_VERBINDING* vrb, int32_t zijde, int32_t plaat, int32_t rij,
                                              int32_t bout) {
    KrGuardVoid([&] {
        if (!vrb || !IsBalkZijde(zijde)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        if (plaat == 1) {
            int32_t trek = 0, druk = 0;
            KRVRB_BepTrekEnDrukZijde(inv.pa[zijde - 1].eMomentRichting, &trek, &druk);
            // The stiffener is looked up on the tension side. A choice of 1 counts for both beams,
            // 2 or 3 only for the beam with that number: choice 2 does not stiffen the flange for
            // side 3. A cover from afd counts likewise, provided it sits on the tension side.
            const int32_t schot = inv.sch[trek - 1].Keuze;
            const bool verstijfd = schot == 1 || schot == zijde ||
                                   ((inv.afd.Keuze == 1 || inv.afd.Keuze == zijde) && inv.afd.BovOnd == trek);
            if (verstijfd)
                KRVRB_BepBoutrijDataEnCap_KolomFlens_Verstijfd(vrb, zijde, plaat, rij);
            else
                KRVRB_BepBoutrijDataEnCap_KolomFlens_Onverstijfd(vrb, zijde, plaat, rij);
        } else {
            KRVRB_BepBoutrijDataEnCap_Kopplaat(vrb, zijde, plaat, rij);
        }
        // The bolt resistances are always computed for location 0, whichever T-stub was chosen
        // above.
        KRVRB_BepBoutrijCapaciteit(vrb, zijde, 0, plaat, rij, bout);
    });
}

KR_CAPI void KRVRB_BepBoutrijGeometrie(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        STR_VERBINDING_TUSRES* tus = vrb ? vrb->pTusRes.get() : nullptr;
        if (!tus || !IsBalkZijde(zijde)) return;
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const int c = zijde - 2;
        const STR_PROFIEL_ALG& pa = inv.pa[zijde - 1];
        const bool geenKolom = GeenKolom(vrb);
        const STR_KOP_PLAAT& plt = inv.plt[c];
        // Limits the locations to the two that exist. Offset 0 with two locations runs 0 to 1; a
        // count of 0 at offset 0 makes laatste -1, and the loop does not run.
        const int eerste = std::clamp(pa.eOffsetPlek, 0, 1);
        const int laatste = std::clamp(pa.eOffsetPlek + pa.nPlek - 1, -1, 1);
        for (int m = eerste; m <= laatste; ++m) {
            const STR_BOUTEN_PLAAT& btp = inv.btp[m][c];
            const int16_t n = AantalRijen(btp);
            if (n < 1) continue;
            // 1. and 2. The T-stub and the bolt resistances of every bolt; the last one, an edge bolt,
            // stays in the record.
            int32_t start = 0, eind = 0, stap = 1;
            // The loops below include eind in either direction: start 3, eind 1 and stap -1 visit
            // 3, 2, 1 and stop at 0. An != test is used because stap may be negative.
            KRVRB_BepBoutRijLoopVariabelen(pa.eMomentRichting, n, 2, &start, &eind, &stap);
            for (int32_t plaat = geenKolom ? 2 : 1; plaat <= 2; ++plaat)
                for (int32_t bout = 1; bout <= btp.NBtRij; ++bout)
                    for (int32_t r = start; r != eind + stap; r += stap)
                        KRVRB_BepBoutrijDataEnCapaciteit(vrb, zijde, plaat, r, bout);
            // 3. The least edge distance n of the two plates.
            const float plaatTop = plt.Exc + 0.5f * plt.h;
            // Reads e and LokatieType from the records, so it has to come after the T-stub pass.
            for (int32_t r = start; r != eind + stap; r += stap) {
                STR_BOUTRIJGEGEVENS& kop = tus->brg[r - 1][1][m][c];
                STR_BOUTRIJGEGEVENS& kol = tus->brg[r - 1][0][m][c];
                const float e1 = kop.e, e0 = kol.e;
                if (kop.LokatieType == 1) {
                    // The sideways distance from the bolt to the plate edge: width 200 and gauge
                    // 120 give 40. With e0 = 60 the column flange then gets n = 40.
                    const float nk = (plt.b - btp.Hoh) / 2.0f;
                    kol.n = geenKolom ? nk : std::min(nk, e0);
                    // Only a plate that rises above the column lowers n: with e1 = 40, column top
                    // 500 and plate top 520 it becomes 20. A column that reaches higher leaves e1
                    // as it is.
                    kop.n = geenKolom ? e1 : std::min(e1, e1 + (KRVRB_BepBovenkantKolom(vrb, zijde) - plaatTop));
                } else {
                    // Both plates share one n, the lesser of their edge distances; without a
                    // column, e0 plays no part.
                    kop.n = kol.n = geenKolom ? e1 : std::min(e1, e0);
                }
            }
            // 4. The force-distribution factor of the rows in tension.
            for (int32_t plaat = geenKolom ? 2 : 1; plaat <= 2; ++plaat)
                for (int32_t r = start; r != eind + stap; r += stap) {
                    STR_BOUTRIJGEGEVENS& R = tus->brg[r - 1][plaat - 1][m][c];
                    // For m1 = 40 and e = 30 the ratio 0.57 gives 1. For m1 = 30, e = 40 and m2 =
                    // 60 the ratio is 0.43, so the factor becomes 30 / 90 = 0.33.
                    if (R.LokatieType > 0) R.FVerh = SB_88_106_Bepaling_FV(R.m1, R.e, R.m2);
                }
            // 5. The lever arms to the compression point.
            STR_RES_MOMENT& rsm = vrb->rsm[c];
            // The sign follows the moment direction, so rows on the tension side get a positive
            // arm: v = 400 with the compression point at 10 gives 390 for direction -1, and v =
            // 100 with the point at 490 gives 390 otherwise.
            for (int i = 0; i < n; ++i)
                rsm.h[i] = pa.eMomentRichting == -1 ? btp.v[i] - rsm.PlaatsDrukPunt : rsm.PlaatsDrukPunt - btp.v[i];
        }
        // Runs once, after all locations have been handled.
        KRVRB_BepGebouteMomVerb_Artikel(vrb, zijde);
    });
}
