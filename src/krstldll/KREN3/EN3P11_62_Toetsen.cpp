// The section checks per action: which clause checks of EN 1993-1-1 6.2 (and, where the forces of
// a section call for it, 6.3) run at one section of a member, and the member check of a
// castellated beam in compression and bending.
#include <algorithm>
#include <cmath>

#include "EN3P11_6.h"
#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "EN3P11_631.h"
#include "EN3P11_632.h"
#include "EN3P12_4.h"
#include "NA3.h"
#include "STLTOETS.h"
#include "StlBelastingVorm.h"
#include "StlGeldig.h"
#include "StlInvoerKontrole.h"
#include "StlKipBelasting.h"
#include "StlStaafDiensten.h"
#include "Stlintlig.h"
#include "kr_guard.h"
#include "plat_krprf.h"

using namespace stl62;

namespace {

constexpr int32_t ART_6_3_1 = 43281;
constexpr int32_t ART_6_3_2 = 43286;
constexpr int32_t ART_6_3_3 = 43288;
constexpr int32_t ART_6_3_3_ZONDER_N = 43291;
constexpr int32_t FRM_RAAT_1 = 44462;
constexpr int32_t FRM_RAAT_2 = 44464;
constexpr int32_t MLD_GEEN_KNIK = 71;
constexpr int32_t MLD_GEEN_KIP = 76;
// Index into the kip_knikkip arrays of KR and RES. The bending check fills set 0; the castellated
// beam check and the direction factors read chi_LT from set 1.
constexpr int32_t KIP_SET_6_3_2 = 0;
constexpr int32_t KIP_SET_6_3_3 = 1;
// In this mode the shape of the loading is determined again for each section, and
// EN3_P11_6_2_Int_NM leaves out the member interaction of castellated and integrated beams.
constexpr int32_t REKENMODULE_PER_DOORSNEDE = 3;

// A section without a valid load entry counts as not loaded, and its strength checks are skipped.
// The array is tested before the index, and the index before the read.
bool Belast(const STR_BELASTINGSOORT* BEL, int16_t d) {
    return BEL->BEL_D && KRSTL_GeldigeIndex(BEL->BEL_D, d) && BEL->BEL_D[d].plaats != 0;
}

}  // namespace

KR_CAPI void EN3_P11_6_2_Trek(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                              STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL,
                              int16_t d, STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        // The index d counts from 0; the section number s, which Lees and the checks take, counts
        // from 1.
        const int16_t s = static_cast<int16_t>(d + 1);
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return;
        // Tension is positive. The threshold keeps a rounding remainder from producing a tension
        // check.
        if (sn.K->nsd > N0(sn.P)) EN3_P11_6_2_3_TrekToets(BG, PG, PG4, MG, IG, KR, BEL, s, RES, nuc, UC);
    });
}

KR_CAPI void EN3_P11_6_2_Druk(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                              STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                              STR_BELASTINGSOORT* BEL, int16_t d, STR_RESULTATEN* RES, int16_t* nuc,
                              STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        const int16_t s = static_cast<int16_t>(d + 1);
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        // Two sections are needed: sn for the strength at this place, and the governing one for
        // the buckling of the member and for the threshold.
        const Snede mtg = LeesMaatgevend(PG, PG4, MG, IG, KR);
        if (!sn.ok || !sn.K || !mtg.ok) return;
        const float n0 = N0(mtg.P);
        if (sn.K->nsd < -n0) EN3_P11_6_2_4_DrukToets(BG, PG, PG4, MG, IG, KR, BEL, s, RES, nuc, UC);
        // From here on the member is checked, not the section: RES->ncsd decides, with compression
        // negative. A section without compression of its own can therefore still lead to the
        // buckling checks.
        if (!RES || RES->ncsd >= -n0) return;
        // The member is in compression.
        const int16_t type = mtg.Type();
        // A type flagged for buckling but not for interaction gets a warning instead of a check.
        // This function runs per section, so the list is searched first and the warning appears
        // once.
        if (Kenmerk(type, KENMERK_KNIK)) {
            if (Kenmerk(type, KENMERK_INTERACTIE))
                EN3_P11_6_3_1_1_Toets(SA, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC);
            else if (!KRSTL_MeldingExists(*nuc, *UC, MLD_GEEN_KNIK))
                KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_6_3_1, 0, MLD_GEEN_KNIK);
        }
        // Stands outside the flag test, so it runs for any profile type as long as the member is
        // in compression.
        KRSTL_ControleTorsieStabEnTorsieKnikStab(SA, PG, PG4, MG, IG, KR, RES, UC, nuc);
    });
}

KR_CAPI void EN3_P11_6_2_Buiging(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                 STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                 STR_BELASTINGSOORT* BEL, int16_t d, int16_t first, float* state,
                                 STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        const int16_t s = static_cast<int16_t>(d + 1);
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        const Snede mtg = LeesMaatgevend(PG, PG4, MG, IG, KR);
        if (!sn.ok || !sn.K || !mtg.ok || !BEL || !RES) return;
        // Two separate questions: whether the profile is sensitive to lateral-torsional buckling,
        // and whether that buckling can be calculated for its type. The check needs both;
        // sensitive but not calculable gives a warning.
        const bool kipGevoelig = NA3_P11_Bijlage_NB_NB_1_h1_IsPrfKipGevoelig(mtg.Type(), mtg.P->h, mtg.P->b) == JA;
        const bool kipBerekend = Kenmerk(mtg.Type(), KENMERK_KIP_BEREKEND);
        const uint8_t vlag = IG->frmNB33;
        {
            // The block limits the life of this object to the section checks. It is gone before
            // the lateral-torsional buckling and torsion calls below, so keep those outside the
            // braces.
            SteunmomentVerhoging verhoging(SA, BG, IG, KR);
            // Comes before Belast, which reads the same load record.
            if (IG->eRekenModule == REKENMODULE_PER_DOORSNEDE) KRSTL_Bep_BelastingVorm(SA, PG, IG, KR, s, BEL);
            const STR_STAALKRACHTEN_PER_DRSN& k = *sn.K;
            const float v0 = V0(sn.P);
            // Index 1 of vsd is the shear force V_z and index 0 is V_y, whereas index 0 of msd
            // belongs to axis 1.
            const bool Vz = std::fabs(k.vsd[1]) > v0, Vy = std::fabs(k.vsd[0]) > v0;
            if (Belast(BEL, d)) {
                if (Vz || Vy) EN3_P11_6_2_8_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, nuc, UC);
                for (int32_t r = 1; r <= 2; ++r) {
                    if (Geintegreerd(sn.Type())) ECCS_83_4_1_1_Toets_Onderflens(PG, PG4, MG, IG, s, RES, nuc, UC);
                    if (std::fabs(k.msd[r - 1]) > M0(sn.P, r))
                        EN3_P11_6_2_5_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, r, nuc, UC);
                }
                // A second loop, so that the bending rows of both axes come before the shear rows.
                for (int32_t r = 1; r <= 2; ++r) {
                    float uc = 0.0f;
                    if (std::fabs(V(&k, r)) > v0)
                        EN3_P11_6_2_6_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, r, nuc, UC, &uc, 0);
                }
            }
            // Needs a moment about both axes; bending about a single axis is covered by the loop
            // above. Shear decides between the clause without it (6.2.9) and the one with it
            // (6.2.10).
            if (std::fabs(k.msd[0]) > M0(sn.P, 1) && std::fabs(k.msd[1]) > M0(sn.P, 2)) {
                if (!Vz && !Vy)
                    EN3_P11_6_2_9_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, vlag, nuc, UC);
                else
                    EN3_P11_6_2_10_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, vlag, nuc, UC);
            }
        }

        // Lateral-torsional buckling, once per range.
        if (d == first) {
            KRSTL_SetKipKnikResMode(KIP_SET_6_3_2);
            if (kipGevoelig && kipBerekend) {
                EN3_P11_6_3_2_Toets(SA, BG, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC);
            } else {
                // Without a calculation the reduction factor has to be set to 1, because later
                // checks divide by a resistance multiplied by it. The error code tells a sensitive
                // profile that was not calculated (8) from one that is not sensitive (1).
                KR->kip_knikkip[KIP_SET_6_3_2].chi_LT = 1.0f;
                RES->kip_knikkip[KIP_SET_6_3_2].kromme_kip = -1;
                RES->kip_knikkip[KIP_SET_6_3_2].ierrkip = kipGevoelig ? 8 : 1;
                if (kipGevoelig) KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, ART_6_3_2, 0, MLD_GEEN_KIP);
            }
        }
        if (sn.Type() == PRF_KP_DIVIDARED) EN3_P11_6_3_1_1_Toets_Dividared(SA, PG, PG4, MG, IG, KR, d, state, RES, nuc, UC);
        if (BEL->wringing) {
            float t = 0.0f, w = 0.0f, b = 0.0f;
            // Mode 0 makes the torsion check write its own row; the three ratios are not needed
            // here.
            EN3_P11_6_2_7_Trd(BG, PG, MG, IG, KR, d, RES, nuc, UC, &t, &w, &b, 0);
        }
    });
}

KR_CAPI void EN3_P11_6_2_Int_NM(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                                STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                STR_BELASTINGSOORT* BEL, int16_t d, int16_t first, float* state, STR_RESULTATEN* RES,
                                int16_t* nuc, STR_UNITY_CHECK** UC) {
    KrGuardVoid([&] {
        const int16_t s = static_cast<int16_t>(d + 1);
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        const Snede mtg = LeesMaatgevend(PG, PG4, MG, IG, KR);
        if (!sn.ok || !sn.K || !mtg.ok || !BEL || !RES) return;
        const float n0 = N0(mtg.P);
        {
            // This object ends with the block, before EN3_P11_6_2_Buiging creates its own, so two
            // of them are never alive at the same time on this route.
            SteunmomentVerhoging verhoging(SA, BG, IG, KR);
            const bool gedetailleerd = IsGedetailleerdeElastischeToetsingGewenst(BG, mtg.Type()) != 0;
            const bool torsie = std::fabs(sn.K->mwr) > T0(sn.P);
            if (IG->eRekenModule == REKENMODULE_PER_DOORSNEDE) KRSTL_Bep_BelastingVorm(SA, PG, IG, KR, s, BEL);
            if (Belast(BEL, d)) {
                const STR_STAALKRACHTEN_PER_DRSN& k = *sn.K;
                const float v0 = V0(sn.P), my0 = M0(sn.P, 1), mz0 = M0(sn.P, 2);
                const bool gecombineerd = KRSTL_IsGecombineerdeKrachtswerking(KR, s, n0, v0, v0, my0, mz0) != 0;
                const bool dwarskracht = std::fabs(k.vsd[1]) > v0 || std::fabs(k.vsd[0]) > v0;
                // One moment is enough here, because the axial force can act together with it; the
                // bending check asks for both.
                if (std::fabs(k.msd[0]) > my0 || std::fabs(k.msd[1]) > mz0) {
                    if (!dwarskracht)
                        EN3_P11_6_2_9_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, IG->frmNB33, nuc, UC);
                    else
                        EN3_P11_6_2_10_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, IG->frmNB33, nuc, UC);
                } else if (std::fabs(k.nsd) > n0 && dwarskracht && gedetailleerd &&
                           ((mtg.Klasse() > DRSN_KLASSE_2 && gecombineerd) || torsie)) {
                    // Reached for axial force and shear without a moment. The detailed elastic
                    // check is then made for class 3 and 4 under combined forces, or for any class
                    // with torsion.
                    EN3_P11_6_2_1_ElastischeToetsing_I_vormig(PG, MG, IG, KR, s, nuc, UC);
                }
            }
        }
        EN3_P11_6_2_Buiging(SA, BG, PG, PG4, MG, IG, KR, BEL, d, first, state, RES, nuc, UC);
        // Tension and compression are separate tests, not alternatives: along one member the axial
        // force may change sign, and the functions themselves look at the sign in the section.
        if (BEL->trek) EN3_P11_6_2_Trek(BG, PG, PG4, MG, IG, KR, BEL, d, RES, nuc, UC);
        if (BEL->druk) EN3_P11_6_2_Druk(SA, BG, PG, PG4, MG, IG, KR, BEL, d, RES, nuc, UC);
        // These are checks of the member as a whole, so they are left out when sections are
        // calculated one by one, and also when there is no bending.
        if (IG->eRekenModule != REKENMODULE_PER_DOORSNEDE && (BEL->buiging[0] || BEL->buiging[1])) {
            if (Raat(sn.Type()))
                EN3_P11_6_2_Int_NM_Raat(SA, BG, PG, PG4, MG, IG, KR, RES, nuc, UC);
            else if (Geintegreerd(sn.Type()))
                EN3_P11_6_IntLig_Int_NM(SA, BG, PG, PG4, MG, IG, KR, RES, d, nuc, UC);
        }
        if (BEL->wringing) {
            float t = 0.0f, w = 0.0f, b = 0.0f;
            EN3_P11_6_2_7_Trd(BG, PG, MG, IG, KR, d, RES, nuc, UC, &t, &w, &b, 0);
        }
    });
}

// Divides the bending over the two axes by the share of each equivalent moment in their vector
// sum. It reads RES->m_equ, so NA3_P11_6_2_M_equ must have run before it.
void EN3_P11_6_2_Bep_Richtingsfactoren(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, STR_RESULTATEN* RES) {
    if (!IG || !KR || !RES) return;
    // A factor of 1 leaves the moment unreduced. This holds unless both classifications are 2 and
    // lateral-torsional buckling gives no reduction.
    float f[2] = {1.0f, 1.0f};
    if (IG->klassifikatie[0] == 2 && IG->klassifikatie[1] == 2 && KR->kip_knikkip[KIP_SET_6_3_3].chi_LT > 0.999f) {
        const float wortel = std::sqrt(RES->m_equ[0] * RES->m_equ[0] + RES->m_equ[1] * RES->m_equ[1]);
        // Equivalent moments of 30 and 40 have a vector sum of 50 and give factors of 0.6 and 0.8.
        // With both moments zero the factors stay 1 instead of dividing by zero.
        for (int i = 0; i < 2; ++i) f[i] = std::fabs(wortel) > 1e-15f ? std::fabs(RES->m_equ[i]) / wortel : 1.0f;
    }
    RES->chi[0] = f[0];
    RES->chi[1] = f[1];
}

void EN3_P11_6_2_Int_NM_Raat(const STR_STL_ALGEMEEN* SA, const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG,
                             STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                             STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC) {
    const Snede sn = LeesMaatgevend(PG, PG4, MG, IG, KR);
    if (!sn.ok || !sn.K || !RES || !nuc || !UC) return;
    const STR_PROFIEL_GEG& P = *sn.P;
    const bool brand = Brand(IG);

    // 1. The buckling quantities of each axis not yet determined.
    for (int i = 0; i < 2; ++i) {
        // A critical force that is already filled marks the axis as done by an earlier check,
        // whose results are kept. The record must therefore start with zeros for a new member.
        if (RES->f_euler[i] >= 1e-6f) continue;
        const int32_t as = i + 1;
        RES->kromme_buc[i] = EN3_P11_6_3_1_3_h2(sn.M->staalsoort, as, P.type, P.gewalst, P.warm_koud, P.keuze_fymd,
                                                P.zware_lassen, P.h, P.b, P.tw, P.tf);
        if (brand)
            EN3_P12_4_2_3_2_h2_Chi_fi(PG, PG4, MG, IG, KR, as, sn.iDrsn, &RES->knik_lambda[i],
                                      &RES->f_euler[i], &RES->knik_lambda_rel_T20[i], &RES->knik_lambda_rel[i],
                                      &RES->alpha_buc_fi[i], &RES->phi_buc_fi[i], &RES->omega_buc[i]);
        else
            EN3_P11_6_3_1_2_h1(PG, PG4, MG, IG, KR, as, RES->kromme_buc[i], &RES->knik_lambda[i], &RES->f_euler[i],
                               &RES->knik_lambda_rel[i], &RES->alpha[i], &RES->phi[i], &RES->omega_buc[i]);
    }

    // 2. The amplification factors n = Ncr / N.
    for (int i = 0; i < 2; ++i) {
        // A force of at most 1 counts as no compression. The very large n then makes n / (n - 1)
        // equal to 1, so the moments are not amplified.
        const float N = std::fabs(KR->aanp_bel[i]);
        if (N > 1.0f) {
            RES->n[i] = RES->f_euler[i] / N;
            // At or below the critical force n / (n - 1) would divide by zero or turn negative.
            // The limit of 1.001 prevents this, and the warning tells that it was applied.
            if (RES->n[i] < 1.001f) {
                RES->n[i] = 1.001f;
                KRSTL_Next_Warning(nuc, UC, 0, 0.0f, NORM_EN1993_1_1, 0, 0, MLD_VERGROTING_BEGRENSD);
            }
        } else {
            RES->n[i] = 1e10f;
        }
    }

    // 3. and 4. The resistances, the equivalent moments and the direction factors.
    const float NcRd = EN3_P11_6_2_4_DrukCap(PG, PG4, MG, IG, RES, sn.s);
    const float McRdy = EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, sn.s, 0, nullptr, nullptr, 1);
    const float McRdz = EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, sn.s, 0, nullptr, nullptr, 2);
    // Any increase of the moments still active has to be taken off first, because the equivalent
    // moments on the next line are formed from KR.
    if (KRSTL_Is_Verhoging_Msd_met_Mst_Actief()) KRSTL_Verlaag_Msd_met_Mst(SA, BG, IG, KR);
    NA3_P11_6_2_M_equ(SA, KR, IG, RES, *nuc, *UC);
    EN3_P11_6_2_Bep_Richtingsfactoren(IG, KR, RES);
    const float chiLT = KR->kip_knikkip[KIP_SET_6_3_3].chi_LT;

    // 5. An amplified term counts at most 2.0; near the critical force it counts at least 2.0.
    const auto versterkt = [&](int i, float term) {
        // With n = 5 a term of 0.4 becomes 1.25 x 0.4 = 0.5. An n that was limited to 1.001 falls
        // under the first test: with N at 1.2 times the critical force the outcome is max(2.0,
        // 1.2) = 2.0, so such a member cannot pass.
        const float n = RES->n[i];
        if (n < 1.002f) return std::max(2.0f, Deel(std::fabs(KR->aanp_bel[i]), RES->f_euler[i], 2.0f));
        return std::min(2.0f, n / (n - 1.0f) * term);
    };
    const float mEquY = std::fabs(RES->m_equ[0]), mEquZ = std::fabs(RES->m_equ[1]);
    const float deelN = Uc(std::fabs(RES->ncsd), NcRd);
    // The initial bow enters as a moment, the axial force times the eccentricity of its axis.
    const float ey = std::fabs(KR->aanp_bel[0]) * RES->e_ster[0], ez = std::fabs(KR->aanp_bel[1]) * RES->e_ster[1];
    // The first combination puts the bow about the y-axis and counts M_y in full, while M_z is
    // reduced by its direction factor. The second does the reverse. The bows of both axes are thus
    // not added in one check. chi_LT lowers the resistance about the y-axis alone.
    const float y1 = versterkt(0, Uc(ey, McRdy) + Uc(mEquY, chiLT * McRdy));
    const float z1 = versterkt(1, Uc(mEquZ * RES->chi[0], McRdz));
    const float y2 = versterkt(0, Uc(mEquY * RES->chi[1], chiLT * McRdy));
    const float z2 = versterkt(1, Uc(mEquZ + ez, McRdz));

    const int32_t norm = brand ? NORM_EN1993_1_2 : NORM_EN1993_1_1;
    // Without an axial share the row refers to the article for bending alone; in fire one article
    // covers both cases.
    const int32_t artikel = brand ? ART_BRAND : (deelN < 2.22e-16f ? ART_6_3_3_ZONDER_N : ART_6_3_3);
    const uint8_t nietSamenvoegen = static_cast<uint8_t>(IG->isSchotOntwerpBezig);
    // Section number 0 and position 0 mark a row for the member as a whole. Both combinations are
    // written, so the caller sees either one fail.
    KRSTL_Next_Toetsing(nuc, UC, 0, 0.0f, -1.0f, -1.0f, norm, artikel, brand ? FRM_BRAND : FRM_RAAT_1, 0.0f, 3, deelN,
                        y1, z1, deelN + y1 + z1, -1, nietSamenvoegen, 0.0f, 0.0f);
    KRSTL_Next_Toetsing(nuc, UC, 0, 0.0f, -1.0f, -1.0f, norm, artikel, brand ? FRM_BRAND : FRM_RAAT_2, 0.0f, 3, deelN,
                        y2, z2, deelN + y2 + z2, -1, nietSamenvoegen, 0.0f, 0.0f);
}
