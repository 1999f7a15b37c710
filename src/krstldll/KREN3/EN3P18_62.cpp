/*
 * Checks joints by EN 1993-1-8 section 6.2: unity checks for moment and web panel, the limit on
 * bolt row forces, T-stub resistance, and welds and base-plate values. For a T-stub, the exported
 * entry derives n_b, EN3_P18_6_2_4_TStukModi computes the forces of the three modes with the Table
 * 6.2 functions, and EN3_P18_6_2_4_TStukWeerstand picks the smallest and its codes. The unity
 * checks read resistances already stored in the connection record and write their ratios back to
 * it. EN3_P18_6_2_7_1 and EN3_P18_6_2_2_h4 both set Nuc there, so the order of these calls decides
 * what it holds.
 */
#include "EN3P18_62.h"

#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P18.h"
#include "EN3P18_5.h"
#include "NA3.h"
#include "kr_guard.h"
#include "krutl.h"
#include "vrbafmetingen.h"
#include "vrbbout.h"
#include "vrbconfiguraties.h"
#include "vrbstatus.h"
#include "vrbstruct.h"
#include "vrbverst.h"

namespace {

// Marks a unity check that does not apply. The ratios are formed from absolute values, so a
// negative number stands apart from them.
constexpr float kNvt = -0.01f;
// Serves both as the result when there is no resistance to divide by and as the ceiling of a
// bounded ratio: 5 / 0.002 = 2500 is stored as 999.
constexpr float kGeenCapaciteit = 999.0f;
constexpr int32_t kKritBoutrijGrens = 9;  // criterion text 46949: the row cut by 6.2.7.2(9)

float BegrensdeVerhouding(float a, float b) { return std::min(std::fabs(a / b), kGeenCapaciteit); }

// The bolt elongation length Lb of Table 6.2 for connection type and side.
float BoutRekLengte(const STR_VERBINDING* vrb, int32_t plek, int32_t zijde) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const int s = zijde - 2;
    const STR_BOUT_GEGEVENS& bt = inv.btg[plek][s];
    const float d = bt.DBNom, k = bt.TKop, moer = bt.TMoer;
    switch (inv.alg.VerbType) {
        // Half the head and half the nut count along with the plates, the joint layer and eight
        // diameters. With d 20, head 13, nut 16, two plates of 20 and a layer of 30 the length is
        // 160 + 14.5 + 40 + 30 = 244.5.
        case 1: return 8.0f * d + (k + moer) / 2.0f + inv.plt[0].t + inv.plt[1].t + inv.prg.VoegDikte;
        case 3: return ((k + moer) / 2.0f + inv.plt[0].t + inv.plt[1].t) / 2.0f;
        case 2:
        case 4:
        case 5:
        case 6: {
            // The bolt passes through the column flange and the end plate of its own side; the olp
            // plate lengthens it when it is present.
            float Lb = k / 2.0f + ProfAfm_tf(vrb, 0) + inv.plt[s].t + moer / 2.0f;
            if (KRVRB_IsVersterkingAanwezig(vrb, VRB_VERST_ONDERLEGPLAAT, zijde, 0, 0) == 1) Lb += inv.olp[s].t;
            return Lb;
        }
        default: return 0.0f;
    }
}

// n_b of a T-stub from its sum of F_t,Rd: its bolts (that sum over F_t,Rd of one bolt of the plate,
// rounded) / 2. Without a bolt resistance on record the T-stub is taken as one row of two bolts,
// the smallest n_b and so the smallest L_b*.
float TStukBoutRijen(const STR_VERBINDING* vrb, float som_FtRd, int32_t plek, int32_t zijde, int32_t plaatSoort) {
    const STR_VERBINDING_TUSRES* tus = vrb ? vrb->pTusRes.get() : nullptr;
    if (!tus || (zijde != 2 && zijde != 3) || (plek != 0 && plek != 1)) return 1.0f;
    const int p = plaatSoort == 1 ? 0 : 1, s = zijde - 2;
    float FtRd = 0.0f;
    // The first row with a positive resistance stands for all bolts of the plate, since empty rows
    // hold nothing to divide by.
    for (int r = 0; r < VRB_MAX_BOUTRIJEN && !(FtRd > 0.0f); ++r) FtRd = tus->brg[r][p][plek][s].FtRd;
    if (!(FtRd > 0.0f) || !(som_FtRd > 0.0f)) return 1.0f;
    // Rounding removes the float noise of the summed resistances. A sum of 361.6 at 90.4 per bolt
    // is 4 bolts and n_b 2; three bolts give 1.5, so n_b need not be whole.
    return static_cast<float>(std::max(std::lround(som_FtRd / FtRd), 1L)) / 2.0f;
}

}  // namespace

KR_CAPI void EN3_P18_6_2_7_1(STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!vrb) return;
        STR_VERBINDING_INVOER& inv = vrb->inv;
        STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
        // The axial force takes part in the check with setting 2; otherwise the moment ratio
        // stands alone.
        const bool metN = inv.alg.KeuzeNormaalkrachtVerwerking == 2;
        for (int a = 2; a <= 3; ++a) {
            const int s = a - 2;
            const STR_PROFIEL_ALG& pa = inv.pa[a - 1];
            if (pa.Keuze != 1 || KRVRB_IsDwarskrachtMethode(pa.Methode)) {
                // A side without a beam, or one designed by a shear method, gets the marker, and
                // its Frm and Art keep their earlier values.
                u.Uc[s] = kNvt;
                continue;
            }
            int k = 0;
            if (u.Mud[s] > 0.001f) {
                // Nud holds two resistances per side, and the sign of Nsd selects the one to use:
                // index 0 for a negative force, 1 otherwise.
                k = u.Nsd[s] < 0.0f ? 0 : 1;
                const float Nud = u.Nud[s][k];
                // Moment and axial shares are added linearly: 0.6 from the moment and 100 / 500 =
                // 0.2 from the axial force give 0.8.
                if (metN && Nud > 0.001f && std::fabs(u.Nsd[s]) > 0.005f * Nud)
                    u.Uc[s] = std::min(std::fabs(u.Msd[s] / u.Mud[s]) + std::fabs(u.Nsd[s] / Nud), kGeenCapaciteit);
                else
                    u.Uc[s] = BegrensdeVerhouding(u.Msd[s], u.Mud[s]);
            } else {
                u.Uc[s] = kGeenCapaciteit;
            }
            const bool codeMetN = metN && std::fabs(u.Nsd[s]) > 0.005f * u.Nud[s][k];
            u.Frm[s] = codeMetN ? FRM_6_2_7_1_MET_N : FRM_6_2_7_1;
            u.Art[s] = codeMetN ? ART_6_2_7_1_MET_N : ART_6_2_7_1;
        }
        // Two checks, one per beam side, are on record from here on. Types other than 3 stop with
        // that count, and so does a splice that leaves at the compression limit below.
        u.Nuc = 2;
        if (inv.alg.VerbType != 3) return;

        // 6.2.7.1(13): a splice of two members in compression.
        const float NcEd = std::max(inv.kra_cur.kra[1].fN, inv.kra_cur.kra[2].fN);
        const float Mj = std::min(u.Mud[0], u.Mud[1]);
        const float Vj = std::min(vrb->rsv[0].Fvud, vrb->rsv[1].Fvud);
        u.Msd_art6271h13 = 0.25f * std::min(u.Mud_Ligger[0], u.Mud_Ligger[1]);
        // Vud_Ligger receives the compression resistances of parts 2 and 3 here; NcRd takes the
        // smaller one.
        for (int i = 0; i < 2; ++i)
            u.Vud_Ligger[i] = EN3_P11_6_2_4_DrukCap(inv.pg, inv.pg4, inv.mg, &inv.ig, nullptr,
                                                    static_cast<int16_t>(i + 2));
        const float NcRd = std::min(u.Vud_Ligger[0], u.Vud_Ligger[1]);
        u.Vsd_art6271h13 = 0.025f * NcRd;
        // The ratio is a percentage, like the limit it meets: 100 on a resistance of 2000 is 5.
        const float verhouding = NcEd / NcRd * 100.0f;
        if (verhouding <= inv.alg.Art_6_2_7_1_h13_DrukGrens) {
            // The message names the member used more heavily, part 3 on a tie. The added 0.001
            // keeps a zero resistance out of the divisor.
            const int32_t deel = inv.kra_cur.kra[1].fN / (u.Vud_Ligger[0] + 0.001f) >
                                         inv.kra_cur.kra[2].fN / (u.Vud_Ligger[1] + 0.001f)
                                     ? 2
                                     : 3;
            KRVRB_SetStatus(vrb, 283, deel, 0, 0, 0, 0, 0, 2, 0, verhouding, inv.alg.Art_6_2_7_1_h13_DrukGrens,
                            -1e15f);
            return;
        }
        // The minimum demand is set against the weaker side of the splice. Beam moments of 400 and
        // 500 ask for 0.25 * 400 = 100, and a joint resistance of 125 makes that 0.8. A resistance
        // of 0.1 or less counts as none.
        u.Uc[2] = Mj <= 0.1f ? kGeenCapaciteit : u.Msd_art6271h13 / Mj;
        u.Uc[3] = Vj <= 0.1f ? kGeenCapaciteit : u.Vsd_art6271h13 / Vj;
        u.Art[2] = u.Art[3] = ART_6_2_7_1_h13;
        u.Nuc = 4;
    });
}

// Fills the web panel check and returns the number of checks, or 0 without a record. VwpRd must be
// in the record before the call; VwpEd is computed here.
KR_CAPI int32_t EN3_P18_6_2_2_h4(STR_VERBINDING* vrb) {
    return KrGuard(0, [&] {
        if (!vrb) return 0;
        STR_UNITY_CHECK_MOMENT& u = vrb->ucm;
        EN3_P18_5_3_h3(vrb, &u.VwpEd, &u.eSit_z_VwpEd);
        // The panel result sits at index 3, so index 2 is marked as not applying while Nuc still
        // counts it.
        u.Uc[2] = kNvt;
        u.Uc[3] = u.VwpRd > 0.001f ? std::fabs(u.VwpEd / u.VwpRd) : kGeenCapaciteit;
        u.Art[3] = ART_6_2_6_1_PANEEL;
        u.Frm[3] = 0;
        u.Nuc = 4;
        return 4;
    });
}

KR_CAPI void EN3_P18_6_2_7_2_h9_ControleOfBoutrijkrachtNietTeGrootIs(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || (zijde != 2 && zijde != 3)) return;
        STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
        const STR_VERBINDING_INVOER& inv = vrb->inv;
        const STR_PROFIEL_ALG& pa = inv.pa[zijde - 1];
        if (!tus || pa.Keuze != 1) return;
        const int s = zijde - 2;
        STR_RES_MOMENT& rsm = vrb->rsm[s];
        // The clamp keeps the row numbers within the fixed arrays, which are read at r - 1.
        const int16_t nRij = std::clamp<int16_t>(inv.btp[0][s].NRij, 0, VRB_MAX_BOUTRIJEN);
        int32_t begin = 0, eind = 0, stap = 0;
        KRVRB_BepBoutRijLoopVariabelen(pa.eMomentRichting, nRij, 1, &begin, &eind, &stap);
        // This start value puts the limit out of reach unless the national annex call replaces it.
        float f = 9999.0f;
        NA3_P18_6_2_7_2_h9_BepalingFactorVoor_F_t_Rd(&f);
        const bool splitsing = inv.alg.VerbType == 3;
        // In a splice the opposite plate is the end plate of the other beam, so its index and side
        // switch; in the other types it is index 0 on the same side.
        const int P = splitsing ? 1 : 0, S = splitsing ? 1 - s : s;
        // Rows are numbered from 1 and run in the direction set by the moment. The end test with
        // != suits both directions: 4 to 1 with step -1 stops at 0. Forces are changed in place,
        // so a later row is tested with its reduced value.
        for (int r = begin; r != eind + stap; r += stap) {
            const STR_BOUTRIJGEGEVENS& eind_plaat = tus->brg[r - 1][1][0][s];
            // Rows without a location on the end plate take no part as row x.
            if (eind_plaat.LokatieType <= 0) continue;
            const float grens = std::min(f * tus->brg[r - 1][P][0][S].FtRd, f * eind_plaat.FtRd);
            if (!(rsm.FTD[r - 1] > grens)) continue;
            // 6.2.7.2(9) limits the rows after row x to F_tx,Rd h_r / h_x; row x keeps its own
            // resistance, which the limit only recognises as bolt-governed.
            const float hr = rsm.h[r - 1], Fx = rsm.FTD[r - 1];
            for (int j = r + stap; j != eind + stap; j += stap) {
                if (hr > 0.001f && KRVRB_IsBoutrijActief(vrb, zijde, j)) {
                    // Rows behind a row without lever arm keep their forces. 6.2.7.2(9) only
                    // reduces: a row never takes more than its own resistance (formula 6.26).
                    const float grensRij = Fx * rsm.h[j - 1] / hr;
                    if (grensRij < rsm.FTD[j - 1]) {
                        rsm.FTD[j - 1] = grensRij;
                        // The row is cut by this limit, not by its own T-stub: the report says so.
                        rsm.MaatgBezwCritRij[j - 1] = kKritBoutrijGrens;
                    }
                }
            }
            // Set once a row exceeds its limit, even if no row behind it had to be reduced.
            rsm.IsElastischBerekend = 1;
        }
    });
}

// Computes the lengths, the prying test and the three mode forces without choosing between them.
// It has no guard of its own; EN3_P18_6_2_4_TStukWeerstand calls it inside one.
EN3_TStukModi EN3_P18_6_2_4_TStukModi(const STR_VERBINDING* vrb, float t, float fy, float tbp, float fybp,
                                      float gamma_M0, float m, float emin, float dw, float som_l_eff_cp,
                                      float som_l_eff_nc, float som_FtRd, int32_t methode, int32_t plek,
                                      int32_t zijde, float nb) {
    EN3_TStukModi r;
    // 1. and 2. Effective lengths and plastic moments.
    r.leff1 = std::min(som_l_eff_cp, som_l_eff_nc);
    r.leff2 = som_l_eff_nc;
    // The floor keeps the later divisions by m finite when the bolt sits against the web.
    m = std::max(m, 0.001f);
    // This is the plastic moment per unit of length: t 20, fy 235 and gamma 1.0 give 23500, so a
    // leff of 200 yields 4.7 million.
    const double mpl = 0.25 * t * t * fy / gamma_M0;
    const float Mpl1 = static_cast<float>(r.leff1 * mpl), Mpl2 = static_cast<float>(r.leff2 * mpl);
    // 3. to 5. Prying forces develop when Lb* >= Lb.
    float Abs = 0.0f;
    if (vrb && (zijde == 2 || zijde == 3) && (plek == 0 || plek == 1)) {
        r.Lb = BoutRekLengte(vrb, plek, zijde);
        Abs = vrb->inv.btg[plek][zijde - 2].A_b_s;
    }
    // n_b is the rows of this T-stub (Table 6.2), not the plate's rows: a row alone of a two-row
    // plate would get twice its L_b* and prying where none develops.
    nb = std::max(nb, 0.0f);
    const float t3l = t * t * t * r.leff1;
    // Thin plates bring prying, since t enters to the third power. With m 40, bolt area 245, n_b 1
    // and leff1 200, t 20 gives 86.2 and t 30 gives 25.5; for an Lb of 60 prying develops in the
    // first case alone.
    r.LbSter = 8.8f * m * m * m * Abs * KRUTL_fSafeDivide(nb, t3l, 0.001f, 1e-15f);
    r.wrik = r.LbSter >= r.Lb;
    // 6.
    r.n = std::min(emin, 1.25f * m);
    // 7. and 8. The three modes.
    if (r.wrik) {
        // The numbering differs: methode 1 selects the function named Methode_2, which uses dw;
        // any other value selects Methode_1.
        r.F1 = methode == 1
                   ? EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(Mpl1, tbp, fybp, gamma_M0, m, r.n, dw, r.leff1)
                   : EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(Mpl1, tbp, fybp, gamma_M0, m, r.n, r.leff1);
        r.F2 = EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(Mpl2, som_FtRd, m, r.n);
    } else {
        r.F1 = EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(Mpl1, m);
        // Without prying one formula covers modes 1 and 2 together, so this large value takes mode
        // 2 out of the comparison.
        r.F2 = 1e15f;
    }
    r.F3 = EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(som_FtRd);
    return r;
}

KR_CAPI void EN3_P18_6_2_4_1_h5_en_6_2_4_3_h_4(STR_VERBINDING* vrb, float t, float fy, float tbp, float fybp,
                                               float gamma_M0, float m, float emin, float dw, float som_l_eff_cp,
                                               float som_l_eff_nc, float som_FtRd, int32_t methode, int32_t plek,
                                               int32_t zijde, int32_t plaatSoort, float* n, float* FtRd_Tstuk,
                                               int32_t* formule, int32_t* mechanisme, float* l_eff) {
    // The caller supplies no n_b here, so it is derived from the summed bolt resistance. Code that
    // knows the rows of its T-stub can pass n_b straight to EN3_P18_6_2_4_TStukWeerstand.
    KrGuardVoid([&] {
        EN3_P18_6_2_4_TStukWeerstand(vrb, t, fy, tbp, fybp, gamma_M0, m, emin, dw, som_l_eff_cp, som_l_eff_nc,
                                     som_FtRd, methode, plek, zijde, plaatSoort,
                                     TStukBoutRijen(vrb, som_FtRd, plek, zijde, plaatSoort), n, FtRd_Tstuk, formule,
                                     mechanisme, l_eff);
    });
}

void EN3_P18_6_2_4_TStukWeerstand(STR_VERBINDING* vrb, float t, float fy, float tbp, float fybp, float gamma_M0,
                                  float m, float emin, float dw, float som_l_eff_cp, float som_l_eff_nc,
                                  float som_FtRd, int32_t methode, int32_t plek, int32_t zijde, int32_t plaatSoort,
                                  float nb, float* n, float* FtRd_Tstuk, int32_t* formule, int32_t* mechanisme,
                                  float* l_eff) {
    KrGuardVoid([&] {
        const EN3_TStukModi md = EN3_P18_6_2_4_TStukModi(vrb, t, fy, tbp, fybp, gamma_M0, m, emin, dw, som_l_eff_cp,
                                                         som_l_eff_nc, som_FtRd, methode, plek, zijde, nb);
        const bool wrik = md.wrik;
        if (n) *n = md.n;
        // 9. The first smallest governs.
        int mtg = 1;
        float F = md.F1;
        // Strict comparisons leave a tie with the lower mode: 300, 250 and 250 report mode 2.
        if (md.F2 < F) {
            mtg = 2;
            F = md.F2;
        }
        if (md.F3 < F) {
            mtg = 3;
            F = md.F3;
        }
        // 10. Codes.
        const int32_t basis = plaatSoort == 1 ? 0 : 3;
        int32_t mech = basis + mtg, frm = 0;
        float leff = 0.0f;
        switch (mtg) {
            case 1:
                if (plaatSoort == 1 && tbp > 0.0f) mech = 8;
                leff = md.leff1;
                // Prying is tested before the backing plate because the formula without prying has
                // no backing plate term.
                if (!wrik)
                    frm = FRM_TSTUK_GEEN_WRIK;
                else if (tbp > 0.1f)
                    frm = methode == 1 ? FRM_TSTUK_MODE1_M2_OLP : FRM_TSTUK_MODE1_M1_OLP;
                else
                    frm = methode == 1 ? FRM_TSTUK_MODE1_M2 : FRM_TSTUK_MODE1_M1;
                break;
            case 2:
                frm = wrik ? FRM_TSTUK_MODE2 : 0;
                leff = wrik ? md.leff2 : 0.0f;
                break;
            default:
                frm = FRM_TSTUK_MODE3;
                leff = md.leff2;
                break;
        }
        if (FtRd_Tstuk) *FtRd_Tstuk = F;
        if (formule) *formule = frm;
        if (mechanisme) *mechanisme = mech;
        if (l_eff) *l_eff = leff;
    });
}

KR_CAPI float EN3_P18_6_2_2_h6_BepalingWrijvingsweerstand_F_f_Rd(float N_vrb) {
    // Friction needs compression, so a negative force gives 0; 500 gives 100.
    return KrGuard(0.0f, [&] { return 0.2f * std::max(N_vrb, 0.0f); });
}

KR_CAPI float EN3_P18_6_2_2_h7_BepalingRekenwaardeAfschuifweerstandAnkerbout_F_vb_Rd(
    float F_b_Rd, float f_yb, float Gamma_M2, float f_ub, int32_t eVerbMethode, float A_b_s_red, float* F_1_vb_Rd,
    float* F_2_vb_Rd) {
    return KrGuard(0.0f, [&] {
        // The clamp holds the factor below between 0.3695 at 235 and 0.248 at 640.
        const float fyb = std::clamp(f_yb, 235.0f, 640.0f);
        const float F1 = F_b_Rd;
        // For fyb 300 the factor is 0.44 - 0.09 = 0.35; with fub 500, area 245 and gamma 1.25 F2
        // is 34300. With method 2 the large value leaves F_b_Rd to govern.
        const float F2 = eVerbMethode == 2 ? 1e15f : (0.44f - 0.0003f * fyb) * f_ub * A_b_s_red / Gamma_M2;
        if (F_1_vb_Rd) *F_1_vb_Rd = F1;
        if (F_2_vb_Rd) *F_2_vb_Rd = F2;
        return std::min(F1, F2);
    });
}

KR_CAPI float EN3_P18_6_2_2_h8(float F_f_Rd, int16_t n, float F_vb_Rd) {
    return KrGuard(0.0f, [&] { return F_f_Rd + n * F_vb_Rd; });
}

KR_CAPI float EN3_P18_6_2_3_h5_alpha(int32_t Classificatie) {
    // Code 2 is the braced frame in EN3P18_5.h; every other value takes the higher sway factor.
    return KrGuard(1.7f, [&] { return Classificatie == 2 ? 1.4f : 1.7f; });
}

KR_CAPI float KRVRB_BepLasVergrotingsfactor_alpha(int32_t raamwerkClassificatie) {
    return KrGuard(1.7f, [&] { return EN3_P18_6_2_3_h5_alpha(raamwerkClassificatie); });
}

KR_CAPI void EN3_P18_6_2_3_M_las(int32_t rekenModel, int32_t statischSysteem, int32_t plastischScharnier,
                                 float alpha, float MjRd, float MRd_staaf, float* M_las, int32_t* artikel) {
    KrGuardVoid([&] {
        // The weld need not carry more than the member can: alpha 1.4 on a joint of 100 asks 140,
        // but a member of 120 limits it to 120. This must come before the 4.9(4) call, which gets
        // the same pointer; in reverse order this line would overwrite its result.
        if (M_las) *M_las = std::min(MRd_staaf, alpha * MjRd);
        EN3_P18_4_9_h4_M_las(rekenModel, statischSysteem, plastischScharnier, MRd_staaf, M_las, artikel);
    });
}

KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Geen_wrikkrachten(float Mpl1Rd, float m) {
    return KrGuard(0.0f, [&] { return static_cast<float>(2.0 * Mpl1Rd / std::max(m, 0.001f)); });
}

KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(float som_l_eff, float tbp, float fybp_reken, float Gamma_M0) {
    return KrGuard(0.0f, [&] {
        // The form matches the plate moment in EN3_P18_6_2_4_TStukModi, with the thickness and
        // strength of the backing plate.
        return static_cast<float>(0.25 * som_l_eff * tbp * tbp * fybp_reken / Gamma_M0);
    });
}

KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_1(float Mpl1Rd, float tbp, float fybp_reken, float Gamma_M0,
                                                         float m, float /*n*/, float l_eff_1) {
    return KrGuard(0.0f, [&] {
        // A backing plate of 0.1 or thinner counts as absent and adds nothing.
        const double Mbp = tbp > 0.1f ? EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(l_eff_1, tbp, fybp_reken, Gamma_M0) : 0.0;
        // Four yield lines give twice the resistance without prying: 4 * 4.7 million / 40 = 470000
        // against 235000.
        return static_cast<float>((4.0 * Mpl1Rd + 2.0 * Mbp) / std::max(m, 0.001f));
    });
}

KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Mode_1_Methode_2(float Mpl1Rd, float tbp, float fybp_reken, float Gamma_M0,
                                                         float m, float n, float dw, float l_eff_1) {
    return KrGuard(0.001f, [&] {
        const double mm = std::max(m, 0.001f);
        // Spreading the bolt force under the washer shortens the lever arms. With m 40, n 50 and
        // dw 36, ew is 9, D is 4000 - 810 = 3190 and the result about 562800, against 470000 by
        // method 1.
        const double ew = dw / 4.0;
        const double D = 2.0 * mm * n - ew * (mm + n);
        // A wide washer on small m and n can make D zero or negative, where the formula loses its
        // meaning. The tiny value returned then makes mode 1 govern.
        if (!(D > 1e-6)) return 0.001f;
        const double Mbp = tbp > 0.1f ? EN3_P18_6_2_4_3_Tabel_6_2_MbpRd(l_eff_1, tbp, fybp_reken, Gamma_M0) : 0.0;
        return static_cast<float>(((8.0 * n - 2.0 * ew) * Mpl1Rd + 4.0 * n * Mbp) / D);
    });
}

KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Mode_2(float Mpl2Rd, float Som_BtRd, float m, float n) {
    return KrGuard(0.0f, [&] {
        // Plate and bolts share the load: with Mpl2 4.7 million, bolts 400000, m 40 and n 50 this
        // is (9.4 + 20) million / 90, about 326700.
        return static_cast<float>((2.0 * Mpl2Rd + static_cast<double>(n) * Som_BtRd) / (std::max(m, 0.001f) + n));
    });
}

KR_CAPI float EN3_P18_6_2_4_3_Tabel_6_2_Mode_3(float Som_BtRd) {
    return KrGuard(0.0f, [&] { return Som_BtRd; });
}

KR_CAPI float EN3_P18_6_2_5_h4(float fyd, float fjud, float t) {
    // The spread width beyond the steel follows from bending of the plate: t 20, fyd 235 and fjud
    // 10 give 20 * sqrt(7.83), about 56. fjud must be above zero.
    return KrGuard(0.0f, [&] { return t * std::sqrt(fyd / (3.0f * fjud)); });
}

KR_CAPI float EN3_P18_6_2_5_h7(float kb, float fb_d) {
    // The factor 2/3 offsets a kb of 1.5, for which the result equals fb_d.
    return KrGuard(0.0f, [&] { return 0.6666667f * kb * fb_d; });
}
