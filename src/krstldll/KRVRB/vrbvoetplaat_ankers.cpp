// The EN 1992-4 checks of the anchors of a column base plate: the anchor group from the record and
// the base-plate results, the concrete failure modes of clause 7 and the interaction of 7.2.3.
#include "vrbvoetplaat_ankers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "kr_guard.h"
#include "plat_krbet.h"
#include "vrbstruct.h"
#include "vrbutil.h"

namespace {

// Capacity of the row arrays in this code. Row counts from the record are clamped to it before
// they are used as a loop bound.
constexpr int kRijen = 10;


// Partial factors, looked up once per run and passed to the checks: Mc divides the resistances for
// cone, blow-out, pry-out and concrete edge, Mp the one for pull-out and Msp the one for
// splitting. Ms_re only goes into the test whether splitting must be verified.
struct Factoren {
    double Mc, Mp, Msp, Ms_re;
};

// Writes one check to its slot of the result arrays: 1 cone, 2 pull-out, 3 splitting, 4 to 7
// blow-out, 8 pry-out, 9 concrete edge. Ed, Rk and Rd are stored even when the check does not
// apply; only the ratio is then 0 and the tested flag off. A resistance of practically zero gives
// 999 instead of a division by zero, while Ed 50 with Rd 100 gives 0.5.
void Sla(STR_UNITY_CHECK_ANKERS& u, int slot, double Ed, double Rk, double Rd, bool toegepast) {
    u.Ed[slot] = static_cast<float>(Ed);
    u.Rk[slot] = static_cast<float>(Rk);
    u.Rd[slot] = static_cast<float>(Rd);
    u.Uc[slot] = toegepast ? static_cast<float>(std::fabs(Rd) <= 1e-15 ? 999.0 : Ed / Rd) : 0.0f;
    u.Getoetst[slot] = toegepast;
}

// Adds the first n values, with n clamped to the array size, so a zero or negative count gives 0.
double Som(const double* w, int n) {
    double s = 0;
    for (int i = 0; i < std::clamp(n, 0, kRijen); ++i) s += w[i];
    return s;
}

// gTrek: the distances of the rows in tension, from the upper edge down (all rows when none carries
// tension), paired with the row forces: the cone, splitting and eccentricity take the rows that
// carry the tension, wherever they lie (the first distances of all rows are those of the upper
// rows, which under compression at the upper edge are not the rows in tension).
void Verzamel(STR_VERBINDING* vrb, double* gTrek) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_ANKERGROEP& g = vrb->rsa;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][0];
    const STR_POERGEGEVENS& prg = inv.prg;
    const float* F = vrb->rsm[0].FTD;
    const int n = std::clamp<int>(b.NRij, 0, kRijen);
    const float rek = vrb->rvt.RekTExtrVezel;
    // When this flag is set, the entry point leaves out cone, pull-out, splitting and blow-out,
    // and Maatgevend does not write the interaction. A strain of 9990 or more does not set it.
    g.bOvergeslagen = rek > 1e-8f && rek < 9990.0f;
    // These two flags test for a force of exactly zero, whereas a row counts as pulling only above
    // 10.
    g.bLaatsteRijVrij = n > 0 && F[n - 1] == 0.0f;
    g.bEersteRijVrij = n > 0 && F[0] == 0.0f;
    g.nRij = n;
    int nt = 0;
    for (int i = 0; i < n; ++i) nt += F[i] > 10.0f ? 1 : 0;
    // With no pulling row every row is counted, which matches the fallback that fills gTrek with
    // all distances further down.
    if (nt == 0 && !g.bOvergeslagen) nt = n;
    g.nRijTrek = nt;
    g.PoerLengte = prg.PoerLengte, g.PoerBreedte = prg.PoerBreedte, g.h = prg.PoerDikte;
    g.hef = b.Lengte, g.d = b.db, g.dh = b.dh, g.th = b.th, g.c_cr_sp = b.c_cr_sp, g.h_min = b.h_min;
    g.VoegLengte = prg.VoegLengte;
    g.bGewapend = prg.PoerGewapend != 0;
    g.bGescheurd = b.ToestandBetonpoer == 0;
    g.bRondeKop = b.VormAnkerplaat != 0;
    g.fck = prg.BetonSterkteCilinder;
    g.fyk_re = 500;  // B500A
    // The converted forces land in local floats first, because fields of the packed record are not
    // written through pointers.
    float Nc = 0, Vc = 0;
    KRVRB_ConvertForces(2, inv.pa[1].Hoek, inv.kra_cur.kra[1].fN, inv.kra_cur.kra[1].fD[1], &Nc, &Vc);
    g.NEd = Nc, g.VEd = Vc;
    // Distances to the upper foundation edge and the forces, from the last row to the first, with
    // the grout centred on the foundation.
    int nd = 0, nf = 0;
    // Walking from the last row to the first puts the distances in order from the upper edge when
    // v rises with the row number. With a foundation of 1000, grout of 600 and rows at v 100 and
    // 500, the last row comes first with 1000 - 500 - 200 = 300, then the other with 700.
    for (int i = n - 1; i >= 0; --i) {
        const double d = prg.PoerLengte - b.v[i] - (prg.PoerLengte - prg.VoegLengte) / 2.0;
        if (b.v[i] > 0) g.AfstandRand[nd++] = d;
        // gTrek and RijKracht are filled together, so the same index means the same pulling row in
        // both. They are packed without gaps: index 0 is the first pulling row met, not row 0 of
        // the plate.
        if (F[i] > 10.0f) gTrek[nf] = d, g.RijKracht[nf++] = F[i];
    }
    if (nf == 0)
        for (int i = 0; i < nd; ++i) gTrek[i] = g.AfstandRand[i];
    for (int i = nd; i < kRijen; ++i) g.AfstandRand[i] = 0;
    // The zeros behind the pulling rows matter: the checks sum RijKracht over nRij rows, not just
    // over the pulling ones, and values left in the record would be added to the load.
    for (int i = nf; i < kRijen; ++i) g.RijKracht[i] = 0;
    g.Fmax = nf > 0 ? *std::max_element(g.RijKracht, g.RijKracht + nf) : 0.0;
    // The edge distances follow from the outermost rows, pulling or not. Distances 300 and 700 on
    // a length of 1000 give 300 at the top and 1000 - 700 = 300 at the bottom.
    g.c_boven = nd > 0 ? g.AfstandRand[0] : 0.0;
    g.c_onder = nd > 0 ? prg.PoerLengte - g.AfstandRand[nd - 1] : 0.0;
    // Spacing between neighbouring rows, from the top down: 300 and 700 give 400, and the entries
    // after the last pair are 0.
    for (int i = 0; i < kRijen; ++i) g.RijAfstand[i] = i + 1 < nd ? g.AfstandRand[i + 1] - g.AfstandRand[i] : 0.0;
    g.eN = 0;
    if (nt >= 1) {
        const int m = std::min(nt, kRijen);
        const double gem = Som(gTrek, m) / m;
        double sF = 0, sFd = 0;
        for (int i = 0; i < m; ++i) sF += g.RijKracht[i], sFd += g.RijKracht[i] * gTrek[i];
        // The eccentricity is the distance between the centre of the row forces and the plain mean
        // of the row positions. Rows at 300 and 700 with forces 30000 and 10000 have their force
        // centre at 400 and their mean at 500, so eN is 100. Without force it stays 0, which also
        // avoids dividing by zero.
        g.eN = sF > 1e-6 ? std::fabs(sFd / sF - gem) : 0.0;
    }
    g.sy = b.Hoh;
    // Side distance with the anchor pair centred across the width: width 600 and spacing 200 leave
    // 200 on each side.
    g.c_zij = (prg.PoerBreedte - b.Hoh) / 2.0;
}

// Cone check of the whole group in tension, stored in slot 1. Edge distances and spacings decide
// the effective depth first; the critical spacing and edge distance are then scaled to that depth
// and feed the areas and psi factors, so the order of the steps is fixed.
void Kegel(STR_VERBINDING* vrb, const Factoren& f, const double* gTrek) {
    STR_ANKERGROEP& g = vrb->rsa;
    const double scr = EN2_P4_7_2_1_4_Bepalen_s_cr_N(g.hef), ccr = EN2_P4_7_2_1_4_Bepalen_c_cr_N(g.hef);
    g.Kegel_hef_acc = EN2_P4_7_2_1_4_Formule_7_9_Berekenen_h_prime_ef(
        g.c_boven, g.RijAfstand, g.c_onder, g.c_zij, g.sy, ccr, scr, g.hef, g.PoerLengte, gTrek, g.nRijTrek,
        g.nRij);
    g.Kegel_s_cr_N_acc = EN2_P4_7_2_1_4_Formule_7_10_Berekenen_s_prime_cr_N(scr, g.Kegel_hef_acc, g.hef);
    g.Kegel_c_cr_N_acc = EN2_P4_7_2_1_4_Formule_7_10_Berekenen_c_prime_cr_N(ccr, g.Kegel_hef_acc, g.hef);
    g.Kegel_A0c_N = EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_0_c_N(g.Kegel_s_cr_N_acc);
    g.Kegel_Ac_N = EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_c_N(g.c_boven, g.RijAfstand, g.c_onder, g.c_zij, g.sy,
                                                            g.Kegel_c_cr_N_acc, g.Kegel_s_cr_N_acc, g.PoerLengte,
                                                            gTrek, g.nRijTrek, g.nRij);
    // The row counts are passed here as total first, then in tension, the reverse of the area call
    // above. Both are plain counts, so the compiler would not notice a swap.
    const double cmin = EN2_P4_7_2_1_4_Formule_7_4_Berekenen_c_min(g.c_boven, g.c_onder, g.c_zij, g.PoerLengte,
                                                                   gTrek, g.nRij, g.nRijTrek);
    g.Kegel_psi_s_N = EN2_P4_7_2_1_4_Formule_7_4_Berekenen_psi_s_N(cmin, g.Kegel_c_cr_N_acc);
    // The reinforcement factor takes the actual depth hef, not the reduced one used for the basic
    // resistance.
    g.Kegel_psi_re_N = EN2_P4_7_2_1_4_Formule_7_5_Berekenen_psi_re_N(g.hef, g.bGewapend);
    g.Kegel_psi_ec_N = EN2_P4_7_2_1_4_Formule_7_6_Berekenen_psi_ec_N(g.eN, g.Kegel_s_cr_N_acc);
    g.Kegel_psi_M_N = EN2_P4_7_2_1_4_Bepalen_psi_M_N();
    g.Kegel_k1 = EN2_P4_7_2_1_4_Formule_7_2_Bepalen_k_1(g.bGescheurd);
    g.Kegel_N0_Rk_c = EN2_P4_7_2_1_4_Formule_7_2_Berekenen_N_0_Rk_c(g.Kegel_k1, g.fck, g.Kegel_hef_acc);
    const double Rk = EN2_P4_7_2_1_4_Formule_7_1_Berekenen_N_Rk_c(g.Kegel_N0_Rk_c, g.Kegel_Ac_N, g.Kegel_A0c_N,
                                                                  g.Kegel_psi_s_N, g.Kegel_psi_re_N, g.Kegel_psi_ec_N,
                                                                  g.Kegel_psi_M_N);
    // The load is the sum of all row forces, because the resistance above is that of the group.
    Sla(vrb->uca, 1, Som(g.RijKracht, g.nRij), Rk, EN2_P4_7_2_1_Table_7_1_N_Rd_c(Rk, f.Mc), true);
}

// Pull-out is checked for one anchor, not for the group. It has to run before Splijten, which
// reads its Rd from slot 2, and before Afspattingen, which uses the head area Ah stored here.
void Uittrekken(STR_VERBINDING* vrb, const Factoren& f) {
    STR_ANKERGROEP& g = vrb->rsa;
    // The anchor's head, square or round, of size dh (7.11); the anchor is its own nominal size.
    double waarde = 0, Ah = 0;  // the record is packed: its fields are not written through pointers
    const double Rk = EN2_P4_7_2_1_5_Formule_7_11_Berekenen_N_Rk_p_Kop(g.bGescheurd, g.bRondeKop, g.fck, g.d, g.d,
                                                                       g.th, g.dh, &waarde, &Ah);
    g.Uittrek_Waarde = waarde;
    g.Ah = Ah;
    g.Uittrek_N_Rk_p = Rk;
    // Each row has two anchors, so the heaviest row force is halved: 30000 in the row gives 15000
    // per anchor.
    Sla(vrb->uca, 2, g.Fmax / 2, Rk, EN2_P4_7_2_1_Table_7_1_N_Rd_p(Rk, f.Mp), true);
}

// Splitting reuses the cone formulas, but with the critical edge distance c_cr_sp from the record
// and the spacing derived from it, and with the unreduced depth hef.
void Splijten(STR_VERBINDING* vrb, const Factoren& f, const double* gTrek) {
    STR_ANKERGROEP& g = vrb->rsa;
    const double ccr = g.c_cr_sp, scr = EN2_P4_7_2_1_7_Bepalen_s_cr_sp(ccr);
    g.Splijt_s_cr_sp = scr;
    g.Splijt_A0c_N = EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_0_c_N(scr);
    g.Splijt_Ac_N = EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_c_N(g.c_boven, g.RijAfstand, g.c_onder, g.c_zij, g.sy, ccr,
                                                             scr, g.PoerLengte, gTrek, g.nRijTrek, g.nRij);
    g.Splijt_c_min = EN2_P4_7_2_1_4_Formule_7_4_Berekenen_c_min(g.c_boven, g.c_onder, g.c_zij, g.PoerLengte,
                                                                gTrek, g.nRij, g.nRijTrek);
    g.Splijt_psi_s_N = EN2_P4_7_2_1_4_Formule_7_4_Berekenen_psi_s_N(g.Splijt_c_min, ccr);
    g.Splijt_psi_re_N = EN2_P4_7_2_1_4_Formule_7_5_Berekenen_psi_re_N(g.hef, g.bGewapend);
    g.Splijt_psi_ec_N = EN2_P4_7_2_1_4_Formule_7_6_Berekenen_psi_ec_N(g.eN, scr);
    g.Splijt_psi_h_sp = EN2_P4_7_2_1_7_Formule_7_24_Berekenen_psi_h_sp(g.h, g.h_min, g.hef, g.Splijt_c_min);
    const bool b1 = EN2_P4_7_2_1_7_IsVerificatieNodigVolgens_2_b_1(g.Splijt_c_min, ccr, g.h, g.h_min) != 0;
    double waarde = 0;
    int32_t melding = 0;
    const bool b2 = EN2_P4_7_2_1_7_IsVerificatieNodigVolgens_2_b_2(g.RijKracht, g.nRij, g.fyk_re, f.Ms_re,
                                                                  g.bGescheurd, &waarde, &melding) != 0;
    g.Splijt_VerificatieWaarde = waarde;
    g.Splijt_VerificatieMelding = melding;
    // Splitting counts only if both tests ask for it. Otherwise the values are still stored, but
    // the ratio is 0 and Maatgevend passes over the slot.
    const bool toegepast = b1 && b2;
    g.Splijt_N0_Rk_c = EN2_P4_7_2_1_4_Formule_7_2_Berekenen_N_0_Rk_c(
        EN2_P4_7_2_1_4_Formule_7_2_Bepalen_k_1(g.bGescheurd), g.fck, g.hef);
    // Multiplying the design pull-out resistance by its own factor gives back the characteristic
    // value, so that the minimum below compares two characteristic resistances.
    g.Splijt_N_Rd_p_gamma = vrb->uca.Rd[2] * f.Mp;
    g.Splijt_N0_Rk_sp = std::min(g.Splijt_N_Rd_p_gamma, g.Splijt_N0_Rk_c);
    const double Rk = EN2_P4_7_2_1_7_Formule_7_23_Berekenen_N_Rk_sp(g.Splijt_N0_Rk_sp, g.Splijt_Ac_N, g.Splijt_A0c_N,
                                                                    g.Splijt_psi_s_N, g.Splijt_psi_re_N,
                                                                    g.Splijt_psi_ec_N, g.Splijt_psi_h_sp);
    Sla(vrb->uca, 3, Som(g.RijKracht, g.nRij), Rk, f.Msp > 0 ? Rk / f.Msp : 0.0, toegepast);
}

// One blow-out evaluation at an edge c1 with side distances c2 and c2'.
void Afspatting(STR_VERBINDING* vrb, const Factoren& f, int slot, double c1, double c2, double c2a,
                const double* s, int m, int mt, double Ed) {
    STR_ANKERGROEP& g = vrb->rsa;
    // Slots 4 to 7 map to entries 0 to 3 of the blow-out details.
    STR_ANKERGROEP_AFSPATTING& a = g.Afspatting[slot - 4];
    a.f = g.h - g.hef;
    a.k5 = EN2_P4_7_2_1_8_Bepalen_k_5(g.bGescheurd);
    a.c1 = c1;
    a.N0_Rk_cb = EN2_P4_7_2_1_8_Berekenen_N_0_Rk_cb(a.k5, c1, g.Ah, g.fck);
    a.A0c_Nb = EN2_P4_7_2_1_8_Formule_7_27_Berekenen_A_0_c_Nb(c1);
    a.Ac_Nb = EN2_P4_7_2_1_8_Berekenen_A_c_Nb(c1, c2, s, c2a, g.h, g.hef, mt, m);
    a.psi_s_Nb = EN2_P4_7_2_1_8_Formule_7_28_Berekenen_psi_s_Nb(c1, c2, c2a, mt, m);
    a.psi_g_Nb = EN2_P4_7_2_1_8_Formule_7_29_Berekenen_psi_g_Nb(c1, s, mt, m);
    a.psi_ec_Nb = EN2_P4_7_2_1_8_Formule_7_30_Berekenen_psi_ec_Nb(c1, g.eN, mt);
    // Starts as applicable; the resistance formula receives the address and can switch the check
    // off.
    uint8_t toegepast = 1;
    const double Rk = EN2_P4_7_2_1_8_Formule_7_25_Berekenen_N_Rk_cb(c1, g.hef, a.N0_Rk_cb, a.Ac_Nb, a.A0c_Nb,
                                                                    a.psi_s_Nb, a.psi_g_Nb, a.psi_ec_Nb, &toegepast);
    Sla(vrb->uca, slot, Ed, Rk, f.Mc > 0 ? Rk / f.Mc : 0.0, toegepast != 0);
}

// Evaluates blow-out at four edges: slot 4 the upper, slot 5 the lower, slots 6 and 7 the two
// sides. At the upper and lower edge the two anchors of one row form the group; at a side it is
// one anchor from each row.
void Afspattingen(STR_VERBINDING* vrb, const Factoren& f) {
    STR_ANKERGROEP& g = vrb->rsa;
    const double sy[1] = {g.sy};
    // The last row lies at the upper edge, since Verzamel reverses the order. That is why its
    // flag, and not that of the first row, governs slot 4.
    if (g.bLaatsteRijVrij) {
        STR_ANKERGROEP_AFSPATTING& a = g.Afspatting[0];
        a.f = g.h - g.hef, a.c1 = g.c_boven, a.k5 = EN2_P4_7_2_1_8_Bepalen_k_5(g.bGescheurd);
        Sla(vrb->uca, 4, 0, 0, 0, false);
    } else {
        Afspatting(vrb, f, 4, g.c_boven, g.c_zij, g.c_zij, sy, 2, 2, g.RijKracht[0]);
    }
    if (g.bEersteRijVrij) {
        g.Afspatting[1].c1 = g.c_onder;
        Sla(vrb->uca, 5, 0, 0, 0, false);
    } else {
        // The force of the first row is the last of the forces (the n-th only when every row pulls).
        const int k = std::clamp(g.nRijTrek - 1, 0, kRijen - 1);
        // RijKracht holds only pulling rows, so the lowest one sits at nRijTrek - 1: with two of
        // four rows pulling that is index 1, while index 3 would read 0.
        Afspatting(vrb, f, 5, g.c_onder, g.c_zij, g.c_zij, sy, 2, 2, g.RijKracht[k]);
    }
    // Both sides have the same edge distance and carry half of the total tension, so slots 6 and 7
    // get identical input.
    for (int slot = 6; slot <= 7; ++slot)
        Afspatting(vrb, f, slot, g.c_zij, g.c_boven, g.c_onder, g.RijAfstand, g.nRij, g.nRijTrek,
                   Som(g.RijKracht, g.nRij) / 2);
}

// Pry-out repeats the cone calculation for shear, with all rows in place of the pulling ones:
// hence AfstandRand and n for both counts. It keeps its results in fields of its own, because it
// also runs when the tension checks are skipped and must not overwrite the cone values.
void Wrikken(STR_VERBINDING* vrb, const Factoren& f) {
    STR_ANKERGROEP& g = vrb->rsa;
    const int n = g.nRij;
    const double scr = EN2_P4_7_2_1_4_Bepalen_s_cr_N(g.hef), ccr = EN2_P4_7_2_1_4_Bepalen_c_cr_N(g.hef);
    g.Wrik_hef_acc = EN2_P4_7_2_1_4_Formule_7_9_Berekenen_h_prime_ef(g.c_boven, g.RijAfstand, g.c_onder, g.c_zij, g.sy,
                                                                     ccr, scr, g.hef, g.PoerLengte, g.AfstandRand, n, n);
    g.Wrik_s_cr_N_acc = EN2_P4_7_2_1_4_Formule_7_10_Berekenen_s_prime_cr_N(scr, g.Wrik_hef_acc, g.hef);
    g.Wrik_c_cr_N_acc = EN2_P4_7_2_1_4_Formule_7_10_Berekenen_c_prime_cr_N(ccr, g.Wrik_hef_acc, g.hef);
    g.Wrik_k1 = EN2_P4_7_2_1_4_Formule_7_2_Bepalen_k_1(g.bGescheurd);
    g.Wrik_N0_Rk_c = EN2_P4_7_2_1_4_Formule_7_2_Berekenen_N_0_Rk_c(g.Wrik_k1, g.fck, g.Wrik_hef_acc);
    g.Wrik_Ac_N = EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_c_N(g.c_boven, g.RijAfstand, g.c_onder, g.c_zij, g.sy,
                                                           g.Wrik_c_cr_N_acc, g.Wrik_s_cr_N_acc, g.PoerLengte,
                                                           g.AfstandRand, n, n);
    g.Wrik_A0c_N = EN2_P4_7_2_1_4_Formule_7_3_Berekenen_A_0_c_N(g.Wrik_s_cr_N_acc);
    const double cmin =
        EN2_P4_7_2_1_4_Formule_7_4_Berekenen_c_min(g.c_boven, g.c_onder, g.c_zij, g.PoerLengte, g.AfstandRand, n, n);
    g.Wrik_psi_s_N = EN2_P4_7_2_1_4_Formule_7_4_Berekenen_psi_s_N(cmin, g.Wrik_c_cr_N_acc);
    g.Wrik_psi_re_N = EN2_P4_7_2_1_4_Formule_7_5_Berekenen_psi_re_N(g.hef, g.bGewapend);
    // No eccentricity here: eN belongs to the tension forces and plays no part in the shear group.
    g.Wrik_psi_ec_N = EN2_P4_7_2_1_4_Formule_7_6_Berekenen_psi_ec_N(0.0, g.Wrik_s_cr_N_acc);
    g.Wrik_psi_M_N = EN2_P4_7_2_1_4_Bepalen_psi_M_N();
    g.Wrik_N_Rk_c = EN2_P4_7_2_1_4_Formule_7_1_Berekenen_N_Rk_c(g.Wrik_N0_Rk_c, g.Wrik_Ac_N, g.Wrik_A0c_N,
                                                               g.Wrik_psi_s_N, g.Wrik_psi_re_N, g.Wrik_psi_ec_N,
                                                               g.Wrik_psi_M_N);
    const double Rk = EN2_P4_7_2_2_4_Formule_7_39_Berekenen_V_Rk_cp(g.Wrik_N_Rk_c, g.bGewapend, vrb->inv.btp[0][0].k8);
    Sla(vrb->uca, 8, g.VEd, Rk, EN2_P4_7_2_2_Table_7_2_V_Rd_cp(Rk, f.Mc), true);
}

void Rand(STR_VERBINDING* vrb, const Factoren& f) {
    STR_ANKERGROEP& g = vrb->rsa;
    // The sign of the shear picks the edge it is checked against: the upper one for a negative
    // force, the lower one for zero or positive.
    const double c1 = g.VEd < 0 ? g.c_boven : g.c_onder;
    g.Rand_c1 = c1;
    g.Rand_c1_acc = EN2_P4_7_2_2_5_Bepalen_c_prime_1(c1, g.c_zij, g.sy, g.h);
    // From here on the adjusted distance is used for the areas and factors; the original c1 goes
    // only into the final resistance call.
    const double c = g.Rand_c1_acc;
    g.Rand_d = g.d;
    g.Rand_k9 = EN2_P4_7_2_2_5_Bepalen_k_9(g.bGescheurd);
    g.Rand_lf = EN2_P4_7_2_2_5_Formule_7_42_Bepalen_l_f(g.d, g.hef);
    g.Rand_alpha = EN2_P4_7_2_2_5_Berekenen_alpha(g.Rand_lf, c);
    g.Rand_beta = EN2_P4_7_2_2_5_Berekenen_beta(g.d, c);
    g.Rand_Ac_V = EN2_P4_7_2_2_5_Bepalen_A_c_V(c, g.c_zij, g.sy, g.h);
    g.Rand_A0c_V = EN2_P4_7_2_2_5_Formule_7_44_Bepalen_A_0_c_V(c);
    g.Rand_V0_Rk_c = EN2_P4_7_2_2_5_Berekenen_V_0_Rk_c(g.Rand_k9, g.d, g.Rand_alpha, g.Rand_lf, g.Rand_beta, g.fck, c);
    g.Rand_psi_s_V = EN2_P4_7_2_2_5_Formule_7_45_Berekenen_psi_s_V(c, g.c_zij);
    g.Rand_psi_h_V = EN2_P4_7_2_2_5_Formule_7_46_Berekenen_psi_h_V(c, g.h);
    g.Rand_psi_ec_V = EN2_P4_7_2_2_5_Formule_7_47_Berekenen_psi_ec_V(c, 0.0);
    g.Rand_psi_alpha_V = EN2_P4_7_2_2_5_Formule_7_48_Berekenen_psi_alpha_V(0.0);
    g.Rand_psi_re_V = EN2_P4_7_2_2_5_Berekenen_psi_re_V(g.bGewapend);
    uint8_t toegepast = 1;
    const double Rk = EN2_P4_7_2_2_5_Formule_7_40_Berekenen_V_Rk_c(
        c1, g.hef, g.d, g.Rand_V0_Rk_c, g.Rand_Ac_V, g.Rand_A0c_V, g.Rand_psi_s_V, g.Rand_psi_h_V, g.Rand_psi_ec_V,
        g.Rand_psi_alpha_V, g.Rand_psi_re_V, &toegepast);
    const double V = std::fabs(g.VEd);
    // If the formula reports the check as not applicable, the load is stored per row, for example
    // 40000 over 4 rows as 10000, and the ratio is 0. The lower bound of 1 prevents a division by
    // zero when there are no rows.
    Sla(vrb->uca, 9, toegepast ? V : V / std::max(g.nRij, 1), Rk, f.Mc > 0 ? Rk / f.Mc : 0.0, toegepast != 0);
}

// Picks the governing tension and shear checks and combines them. It reads only the result slots,
// so it must come after all checks.
void Maatgevend(STR_VERBINDING* vrb) {
    STR_UNITY_CHECK_ANKERS& u = vrb->uca;
    int trek = 0;
    // Slot 7 can be left out because it has the same input as slot 6. On equal ratios the lowest
    // slot number stays governing.
    for (int s = 1; s <= 6; ++s)
        if (u.Getoetst[s] && (trek == 0 || u.Uc[s] > u.Uc[trek])) trek = s;
    // With no tested tension check the utilisation becomes 999, not 0, so the result cannot pass
    // for an unloaded group.
    double bN = trek ? std::min(999.0, double(u.Uc[trek])) : 999.0;
    int afs = 0;
    double bV = 0;
    for (int s = 8; s <= 9; ++s) {
        if (!u.Getoetst[s]) continue;
        const double r = std::fabs(u.Rd[s]) <= 1e-15 ? 999.0 : double(u.Ed[s]) / u.Rd[s];
        // The first tested slot is taken whatever its ratio, so a governing number is set even
        // when the ratio is 0.
        if (afs == 0 || r > bV) afs = s, bV = r;
    }
    if (afs == 0) bV = 999.0;
    u.Beta_N = static_cast<float>(bN);
    u.MaatgTrek = trek;
    u.Beta_V = static_cast<float>(bV);
    u.MaatgAfschuiving = afs;
    if (vrb->rsa.bOvergeslagen) return;
    // Each power is capped before the sum is capped again. With bN 0.6 and bV 0.5 the first form
    // gives about 0.465 + 0.354 = 0.82 and the second 1.1 / 1.2 = 0.92.
    u.Uc_Interactie1 = static_cast<float>(
        std::min(999.0, std::min(999.0, std::pow(bN, 1.5)) + std::min(999.0, std::pow(bV, 1.5))));  // (7.54)
    // The cap is applied before the division, so this value cannot exceed 999 / 1.2 = 832.5.
    u.Uc_Interactie2 = static_cast<float>(std::min(999.0, bN + bV) / 1.2);                            // (7.55)
    u.Frm_Interactie1 = 28445;
    u.Frm_Interactie2 = 28446;
}

}  // namespace

// Collects the group, runs the tension checks unless the group is flagged as skipped, then the
// shear checks, and finally the governing values. The outcome is in vrb->rsa and vrb->uca; the
// return value is 0 for a null record as well as after a full run, so it says nothing about the
// result.
KR_CAPI int32_t KRVRB_Voetplaat_ToetsAnkersEN1992_4(STR_VERBINDING* vrb) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!vrb) return 0;
        const int32_t comb = vrb->inv.kra_cur.eBelCombType;
        // These load combination types select the partial factors for the accidental situation;
        // all others use the normal set.
        const uint8_t buitengewoon = comb == 6 || comb == 9 || comb == 10;
        const Factoren f{EN2_P4_4_4_2_1_Table_4_1_gamma_Mc(buitengewoon), EN2_P4_4_4_2_1_Table_4_1_gamma_Mp(buitengewoon),
                         EN2_P4_4_4_2_1_Table_4_1_gamma_Msp(buitengewoon),
                         EN2_P4_4_4_2_1_Table_4_1_gamma_Ms_re(buitengewoon)};
        // Starts at zero because Verzamel fills only as many entries as there are rows to report.
        double trek[kRijen] = {};
        Verzamel(vrb, trek);
        if (!vrb->rsa.bOvergeslagen) {
            Kegel(vrb, f, trek);
            Uittrekken(vrb, f);
            Splijten(vrb, f, trek);
            Afspattingen(vrb, f);
        }
        Wrikken(vrb, f);
        Rand(vrb, f);
        Maatgevend(vrb);
        return 0;
    });
}
