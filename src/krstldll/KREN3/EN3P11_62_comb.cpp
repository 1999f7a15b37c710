// EN 1993-1-1 6.2.8 to 6.2.10: bending with shear, bending with axial force (6.2.9.1 plastic,
// 6.2.9.2 elastic, 6.2.9.3 class 4) and bending with shear and axial force, and the torsion-free
// corner stresses of a section.
#include <algorithm>
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "KRSTL.h"
#include "StlDrsnKlasse.h"
#include "NA3.h"
#include "StlGeldig.h"
#include "StlStaafOverzicht.h"
#include "StlStaafDiensten.h"
#include "Stlintlig.h"
#include "TTAssert.h"
#include "kr_guard.h"
#include "plat_krprf.h"

using namespace stl62;

namespace {

constexpr int32_t FRM_6_30 = 44448;          // doubly symmetric I-section, bending about y
// The direction is added to this base: direction 1 gives 44826 and direction 2 gives 44827, just
// below the two one-moment numbers 44828 and 44829. Renumbering any of them must keep these ranges
// apart.
constexpr int32_t FRM_6_2_8_3 = 44825;       // + direction: (1 - rho) M_pl of other sections
constexpr int32_t FRM_6_25 = 44444;          // shear with torsion
constexpr int32_t FRM_6_32 = 44420;          // solid rectangle, one moment
constexpr int32_t FRM_6_41 = 44428;          // biaxial rule
constexpr int32_t FRM_6_41_MY = 44828;
constexpr int32_t FRM_6_41_MZ = 44829;
constexpr int32_t FRM_6_44 = 44431;          // class 4 on its effective section
// Upper bound of the shear reduction. It keeps 1 - rho above zero, so a section whose shear force
// reaches or passes V_Rd still has a tiny positive resistance to divide by.
constexpr float kRhoMax = 0.99999f;

void OnbekendeKlasse() { KRSTL_WaarschuwingBuitenUnitTest("Unknown section class", __FILE__, __LINE__); }

// Both shear directions are held against the same limit V0, while the moment limit differs per
// axis.
bool Gecombineerd(STR_KRACHTEN* KR, const Snede& sn) {
    const float v = V0(sn.P);
    return KRSTL_IsGecombineerdeKrachtswerking(KR, sn.s, N0(sn.P), v, v, M0(sn.P, 1), M0(sn.P, 2)) != 0;
}

// Looks at the section itself only, where TorsieInStaaf looks at all sections of the member.
bool TorsieInDoorsnede(const Snede& sn) { return std::fabs(sn.K->mwr) > T0(sn.P); }

// Some section of the member has a torsional moment above the limit of the profile at sn: the
// largest |Mt| (a NaN counts as none, as in a comparison) against the limit, the largest found once
// inside the member check of KR.
bool TorsieInStaaf(const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR, const Snede& sn) {
    const int n = KRSTL_Begrensd(KR->KR_D, IG->nDrsn);
    KRSTL_StaafOverzicht& o = g_stlStaafOverzicht;
    // The stored maximum counts only when the overview belongs to this same input and force set.
    // Otherwise the loop below runs on each call and nothing is stored.
    const bool overzicht = o.IG == IG && o.KR == KR;
    // Starting below any real value makes a member without sections, or with only NaN moments,
    // compare as having no torsion.
    float grootste = -INFINITY;
    // The array pointer and the count must match too, so a maximum taken over another force array
    // or another number of sections is not reused.
    if (overzicht && o.torsie && o.krachten == KR->KR_D && o.nKrachten == n) {
        grootste = o.maxTorsie;
    } else {
        for (int i = 0; i < n; ++i) {
            const float mt = std::fabs(KR->KR_D[i].mwr);
            if (mt > grootste) grootste = mt;
        }
        if (overzicht) {
            o.torsie = true;
            o.krachten = KR->KR_D;
            o.nKrachten = n;
            // The maximum is stored, not the yes or no answer, because the limit T0 depends on the
            // profile at sn and can differ from one call to the next.
            o.maxTorsie = grootste;
        }
    }
    return grootste > T0(sn.P);
}

void VulPartieleFactoren(STR_MATERIAAL_GEG* M) {
    // A Gamma_M0 near zero is taken as not yet filled in, and then all three factors are requested
    // together. Factors that are already set are left alone.
    if (M->Gamma_M0 < 1e-5f) NA3_P11_6_1_h1(&M->Gamma_M0, &M->Gamma_M1, &M->Gamma_M2);
}

// The N+M check of an integrated beam in place of the rules of this clause.
void GeintegreerdeLigger(STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG,
                         STR_KRACHTEN* KR, STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, const Snede& sn,
                         int32_t richting, int16_t* nuc, STR_UNITY_CHECK** UC) {
    // A load description is optional here: without one, the weak-axis test is passed over and the
    // integrated beam check runs.
    if (BEL && BEL->buiging[1])
        Melding(nuc, UC, sn, NORM_GEINTEGREERDE_LIGGERS, ART_GEINTEGREERDE_LIGGERS, 0, MLD_ZWAKKE_AS);
    else
        ECCS_83_Art_5_2_1_Frm_5_3_Toets(PG, PG4, MG, IG, KR, RES, sn.s, richting, nuc, UC);
}

// The largest torsion-free normal stress of section sn.
float MaxSpanning(STR_PROFIEL_GEG* PG, STR_KRACHTEN* KR, const Snede& sn) {
    float sN = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, dN = 0, dy = 0, dz = 0, max = 0;
    int32_t aantal = 0;
    KRSTL_Bep_Spanningen_ZonderTorsie(PG, KR, sn.s, sn.iProf, &sN, &s1, &s2, &s3, &s4);
    // The factor 1.0 leaves the stresses undivided. Only the maximum is used; the count and the
    // three parts are dropped.
    KRSTL_Bep_MaxPuntSpanning(1.0f, sN, s1, s2, s3, s4, sn.Type(), &aantal, &dN, &dy, &dz, &max);
    return max;
}

}  // namespace

// ---- corner stresses --------------------------------------------------------------------------------

void KRSTL_Bep_Spanningen_ZonderTorsie(const STR_PROFIEL_GEG* PG, const STR_KRACHTEN* KR, int16_t s, int16_t iProf,
                                       float* sN, float* s1, float* s2, float* s3, float* s4) {
    float n = 0, a = 0, b = 0, c = 0, d = 0;
    // The section number s counts from 1 and the profile index from 0. If a pointer or index fails
    // this test the five stresses stay zero, and those zeros are still written to the caller.
    if (PG && KR && KR->KR_D && s >= 1 && iProf >= 0 && KRSTL_GeldigeIndex(KR->KR_D, s - 1) &&
        KRSTL_GeldigeIndex(PG, iProf)) {
        const STR_PROFIEL_GEG& P = PG[iProf];
        const STR_STAALKRACHTEN_PER_DRSN& k = KR->KR_D[s - 1];
        n = Deel(k.nsd, P.a, 0.0f);
        // Each moment gives two stresses of opposite sign, one per outer side. With msd[0] = 10
        // and both moduli 2, s1 is 5 and s2 is -5. For the second moment the positive stress goes
        // with wn and the negative one with w, the other way round from the first.
        a = Deel(k.msd[0], P.w[0], 0.0f);
        b = Deel(-k.msd[0], P.wn[0], 0.0f);
        c = Deel(k.msd[1], P.wn[1], 0.0f);
        d = Deel(-k.msd[1], P.w[1], 0.0f);
    }
    if (sN) *sN = n;
    if (s1) *s1 = a;
    if (s2) *s2 = b;
    if (s3) *s3 = c;
    if (s4) *s4 = d;
}

// Adds the axial and bending stresses with their signs at each candidate point and keeps the point
// with the largest absolute sum. For the default shape with n = -50, my = 100 or -100 and mz = 30
// or -30, the sums are 80, 20, -120 and -180, so max becomes 180 with parts -50, -100 and -30.
void KRSTL_Bep_MaxPuntSpanning(float f, float sN, float s1, float s2, float s3, float s4, int16_t profielType,
                               int32_t* aantal, float* deelN, float* deelMy, float* deelMz, float* max) {
    const float n = Deel(sN, f, 0.0f), a = Deel(s1, f, 0.0f), b = Deel(s2, f, 0.0f), c = Deel(s3, f, 0.0f),
                d = Deel(s4, f, 0.0f);
    struct Punt {
        float my, mz;
    };
    // Five is the most points that a case below adds; a case with more needs a larger array, as
    // the lambda does not check the bound.
    Punt punten[5];
    int nPunten = 0;
    const auto punt = [&](float my, float mz) { punten[nPunten++] = {my, mz}; };
    switch (profielType) {
        case PRF_T:
            // For this shape the a side is combined with no stress from the second moment, while
            // the b side is taken with d, with none and with c. Combining a with c or d would
            // count a point that the other cases have and this one leaves out.
            punt(a, 0.0f), punt(0.0f, 0.0f), punt(b, d), punt(b, 0.0f), punt(b, c);
            break;
        case PRF_HOEK:
            punt(a, c), punt(b, d), punt(b, 0.0f), punt(b, c), punt(0.0f, c);
            break;
        default: punt(a, c), punt(a, d), punt(b, c), punt(b, d); break;
    }
    int mtg = -1;
    float grootste = 0.0f;
    for (int i = 0; i < nPunten; ++i) {
        const float som = std::fabs(n + punten[i].my + punten[i].mz);
        // The strict comparison keeps the first point on a tie and never picks a sum of zero or
        // NaN, so mtg stays -1 for a section without stress.
        if (som > grootste) {
            grootste = som;
            mtg = i;
        }
    }
    const bool gevonden = mtg >= 0;
    // The count is that of the stress parts handed back, N, My and Mz. It is 0 when no point was
    // found, and then the parts are zero as well. The parts keep their sign, whereas max is
    // absolute.
    if (aantal) *aantal = gevonden ? 3 : 0;
    if (deelN) *deelN = gevonden ? n : 0.0f;
    if (deelMy) *deelMy = gevonden ? punten[mtg].my : 0.0f;
    if (deelMz) *deelMz = gevonden ? punten[mtg].mz : 0.0f;
    if (max) *max = grootste;
}

// ---- 6.2.8 ----------------------------------------------------------------------------------------------

KR_CAPI int32_t EN3_P11_6_2_8_Cap(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                  STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, STR_BELASTINGSOORT*,
                                  STR_RESULTATEN* RES, int16_t* nuc, STR_UNITY_CHECK** UC, int16_t s, int32_t richting,
                                  float* rhoUit, float* MVRdUit, int32_t* normUit, int32_t* artikelUit,
                                  int32_t* formuleUit) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        // On this early return none of the outputs is written, so callers have to give them usable
        // values beforehand.
        if (!sn.ok || !sn.K || (richting != 1 && richting != 2)) return 0;
        const bool brand = Brand(IG);
        const int32_t norm = brand ? NORM_EN1993_1_2 : NORM_EN1993_1_1;
        const int32_t artikel = brand ? ART_BRAND : ART_6_2_8;
        // Done before the resistances are requested below, so that they do not meet factors that
        // are still unset.
        VulPartieleFactoren(sn.M);

        const float VEd = std::fabs(V(sn.K, richting));
        float VRd;
        // Torsion anywhere in the member selects the resistance with torsion for every section of
        // it, also for a section whose own torsional moment is small.
        if (TorsieInStaaf(IG, KR, sn)) {
            VRd = EN3_P11_6_2_7_VplTrd(BG, PG, PG4, MG, IG, KR, s, RES, nuc, UC, richting);
            const float uc = std::fabs(VRd) > 1e-15f ? VEd / VRd : 9999.0f;
            // This adds a result row of its own, so a caller that only wants the resistance, such
            // as the N+M check, gets the shear with torsion row too.
            Toets(nuc, UC, IG, sn, NORM_EN1993_1_1, ART_6_2_7, FRM_6_25, 0, 0.0f, 0.0f, 0.0f, uc, richting - 1);
        } else {
            VRd = EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, s, richting);
        }

        const bool iDs = IDubbelSymmetrisch(sn.Type());
        // The formula number follows from shape and direction alone, and so is the same whether or
        // not the shear force turns out to reduce the moment.
        const int32_t formule = iDs && richting == 1 ? FRM_6_30 : FRM_6_2_8_3 + richting;
        // The resistance for the section's actual class. It is the answer at low shear and the
        // upper bound of both reduced values below.
        const float Mc = EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, richting);
        float rho = 0.0f, MVRd;
        // Up to and including half of V_Rd the moment is not reduced and rho stays 0. This also
        // catches a V_Ed and V_Rd that are both zero before anything is divided.
        if (VEd <= 0.5f * VRd) {
            MVRd = Mc;
        } else {
            // With V_Ed = 80 and V_Rd = 100 this gives (1.6 - 1)^2 = 0.36. Without a positive V_Rd
            // the largest reduction applies, which avoids the division.
            rho = VRd > 0.0f ? std::min(kRhoMax, std::pow(2.0f * VEd / VRd - 1.0f, 2.0f)) : kRhoMax;
            if (iDs && richting == 1) {
                // Formula 6.30.
                const STR_PROFIEL_GEG& P = *sn.P;
                // The web is taken between the flanges. With h = 300, tf = 10 and tw = 7 this is
                // 280 x 7 = 1960, and Aw^2 / (4 tw) = 137200 is the plastic modulus of that web.
                // At rho = 0.36 a part of 49392 is taken off wpl.
                const float Aw = (P.h - 2.0f * P.tf) * P.tw;
                MVRd = std::min(Mc, Deel((P.wpl[0] - Deel(rho * Aw * Aw, 4.0f * P.tw, 0.0f)) * sn.Fyd(), sn.Gamma(), 0.0f));
            } else {
                // 6.2.8(3): the plastic resistance with (1 - rho) fy on the shear area.
                if (!sn.KlasseGeldig())
                    TT_AssertFailed(
                        "pIG->DG[iDrsn].ePG_Klasse > DRSN_KLASSE_ONBEKEND && pIG->DG[iDrsn].ePG_Klasse <= DRSN_PLOOIGEVOELIG",
                        __FILE__, __LINE__, "TT_ASSERT");
                float Mpl;
                {
                    // The section counts as class 1 for this one call, so that the plastic moment
                    // is returned even for a higher class. The inner block ends the lifetime of
                    // klasse1 before Mpl is used; later code should not run under the temporary
                    // class.
                    const TijdelijkeKlasse klasse1(sn.D, DRSN_KLASSE_1);
                    Mpl = EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, richting);
                }
                // With Mpl = 100 and Mc = 80, rho = 0.36 gives 64, but rho = 0.04 gives 96 and
                // then Mc governs with 80.
                MVRd = std::min(Mc, (1.0f - rho) * Mpl);
            }
        }
        // The floor keeps the result positive, because EN3_P11_6_2_8_Toets divides by it.
        MVRd = std::max(MVRd, 0.01f);
        // Each output may be null; the N+M check leaves out the last three.
        if (rhoUit) *rhoUit = rho;
        if (MVRdUit) *MVRdUit = MVRd;
        if (normUit) *normUit = norm;
        if (artikelUit) *artikelUit = artikel;
        if (formuleUit) *formuleUit = formule;
        return 1;
    });
}

// Checks the two directions independently. A direction gets a check only if both its moment and
// its shear force exceed the limits of the profile, and integrated beams and the detailed elastic
// check replace the rule of this clause.
KR_CAPI int32_t EN3_P11_6_2_8_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                    STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return 0;
        for (int32_t r = 1; r <= 2; ++r) {
            const float M = sn.K->msd[r - 1];
            if (std::fabs(M) <= M0(sn.P, r) || std::fabs(V(sn.K, r)) <= V0(sn.P)) continue;
            if (Geintegreerd(sn.Type())) {
                if (sn.Type() == PRF_KP_DIVIDARED && sn.Klasse() >= DRSN_KLASSE_3) continue;
                GeintegreerdeLigger(PG, PG4, MG, IG, KR, BEL, RES, sn, r, nuc, UC);
                continue;
            }
            if (IsGedetailleerdeElastischeToetsingGewenst(BG, sn.Type()) && sn.Klasse() >= DRSN_KLASSE_3 &&
                Gecombineerd(KR, sn)) {
                EN3_P11_6_2_1_ElastischeToetsing_I_vormig(PG, MG, IG, KR, s, nuc, UC);
                continue;
            }
            // The starting value of MVRd equals the floor used by EN3_P11_6_2_8_Cap, so the
            // division below stays defined if that call returns without writing.
            float rho = 0.0f, MVRd = 0.01f;
            int32_t norm = 0, artikel = 0, formule = 0;
            EN3_P11_6_2_8_Cap(BG, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, s, r, &rho, &MVRd, &norm, &artikel, &formule);
            // The report prints M_Ed and M_V,Rd beside the unity check.
            Toets(nuc, UC, IG, sn, norm, artikel, formule, 0, 0.0f, 0.0f, 0.0f, std::fabs(M) / MVRd, r - 1, std::fabs(M),
                  MVRd);
        }
        return 1;
    });
}

// ---- 6.2.9 ----------------------------------------------------------------------------------------------

KR_CAPI int32_t EN3_P11_6_2_9_1_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, uint8_t vlag,
                                      int32_t artikelOproeper, const float rho[2], int16_t* nuc,
                                      STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return 0;
        const STR_PROFIEL_GEG& P = *sn.P;
        const int16_t type = P.type;
        // The reductions are optional, and a null pointer means no shear. For doubly symmetric
        // I-sections they act on the axial resistance only, since the moments then come from
        // EN3_P11_6_2_8_Cap, which works out its own rho.
        const float rho0 = rho ? rho[0] : 0.0f, rho1 = rho ? rho[1] : 0.0f;
        // Signs are dropped, so tension and compression of equal size give the same result in this
        // plastic check.
        const float N = std::fabs(sn.K->nsd), My = std::fabs(sn.K->msd[0]), Mz = std::fabs(sn.K->msd[1]);
        const bool metMy = My > M0(sn.P, 1), metMz = Mz > M0(sn.P, 2);
        const float A = P.a, fy = sn.Fyd(), g = sn.Gamma();

        float Npl = EN3_P11_6_2_3_h2a_TrekCap_Pl(PG, PG4, MG, IG, RES, s);
        float Av = A;  // the area of N_pl,Rd, of N_V,Rd when shear reduces it
        float Mply = EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, 1);
        float Mplz = EN3_P11_6_2_5_MomCap(PG, PG4, MG, IG, s, 1, KR, RES, 2);
        if (IDubbelSymmetrisch(type)) {
            // 6.2.10(3): (1 - rho) fy on the shear area of each direction; the more reduced governs
            // (the less reduced would leave out the larger shear force).
            const float Av1 = EN3_P11_6_2_6_h3_Av(PG, MG, IG, s, 1, 2), Av2 = EN3_P11_6_2_6_h3_Av(PG, MG, IG, s, 2, 2);
            const float perA = Deel(Npl, A, 0.0f);
            // Each term equals A - rho Av. With A = 100, Av2 = 40, Av1 = 60, rho0 = 0.36 and rho1
            // = 0 they are 85.6 and 100, so 85.6 is kept and N_pl,Rd falls in the same proportion.
            Av = std::min((1.0f - rho0) * Av2 + (A - Av2), (1.0f - rho1) * Av1 + (A - Av1));
            Npl = Av * perA;
            float r = 0.0f;
            // Replaces the moment resistance found above by the one reduced for shear. If the call
            // returns early, the unreduced value stays in place. The rho it reports goes into r,
            // which is not read.
            EN3_P11_6_2_8_Cap(BG, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, s, 1, &r, &Mply, nullptr, nullptr, nullptr);
            EN3_P11_6_2_8_Cap(BG, PG, PG4, MG, IG, KR, BEL, RES, nuc, UC, s, 2, &r, &Mplz, nullptr, nullptr, nullptr);
        } else {
            Npl *= 1.0f - std::max(rho0, rho1);  // the larger reduction: both shear forces act
            Mply *= 1.0f - rho0;
            Mplz *= 1.0f - rho1;
        }
        // A vanishing axial resistance gives 999 instead of a division by zero, which sends the
        // section to the linear sum even if N itself is zero.
        const float n = Npl > 1e-6f ? N / Npl : 999.0f;

        const bool brand = Brand(IG);
        int32_t norm = brand ? NORM_EN1993_1_2 : NORM_EN1993_1_1;
        // In fire the article and formula are replaced by the fire codes, whichever rule was used.
        // The norm is settled once above and needs no choice here.
        const auto code = [&](int32_t art, int32_t frm, int32_t& a, int32_t& f) {
            a = brand ? ART_BRAND : art;
            f = brand ? FRM_BRAND : frm;
        };
        // Sums the three utilisations using the resistances after the shear reduction, as the
        // lambda captures them by reference. Moments below the limits still count here, unlike in
        // the biaxial rule.
        const auto lineair = [&](int32_t formule) {
            const float tn = n, ty = Uc(My, Mply), tz = Uc(Mz, Mplz);
            int32_t a, f;
            code(ART_6_2_1, formule, a, f);
            return Toets(nuc, UC, IG, sn, norm, a, f, 3, tn, ty, tz, tn + ty + tz, -1);
        };

        float MNy = Mply, MNz = Mplz, alpha = 1.0f, beta = 1.0f;
        switch (type) {
            case PRF_B_H:
            case PRF_H_B:
            case PRF_STRIP: {
                if (metMy && metMz) return lineair(FRM_6_1);
                if (!metMy && !metMz) return 1;
                // Must come before the next formula, since 1 - n^2 is zero or negative from n = 1
                // onwards.
                if (n >= 1.0f) return lineair(FRM_6_2);  // no M_N,Rd left: see below
                // Formula 6.32 for the one moment.
                const float M = metMy ? My : Mz;
                // At n = 0.5 three quarters of the plastic moment remains. The floor covers a
                // plastic moment of zero, and the ratio below is then cut off at 999.
                const float MN = std::max(1e-10f, (1.0f - n * n) * (metMy ? Mply : Mplz));
                const float uc = std::min(999.0f, M / MN);
                int32_t a, f;
                code(ART_6_2_9, FRM_6_32, a, f);
                return Toets(nuc, UC, IG, sn, norm, a, f, 1, uc, 0.0f, 0.0f, uc, -1);
            }
            case PRF_BUIS:
            case PRF_CC_B:
                // The national rule for these shapes needs the caller's flag and class 1 or 2. It
                // yields two rows, first the moment alone and then the combination, and returns
                // before the general rule below.
                if (vlag && KRSTL_Norm() == NT_EC_NL && sn.Klasse12()) {
                    float tM = 0, tN = 0, uc = 0, ucM = 0;
                    int32_t aantal = 0, art = 0, frm = 0, aantalM = 0, frmM = 0, nrm = 0;
                    NA3_P11_6_2_9_1_h7_NB33_EC_NL(*sn.K, Mply, Npl, KRSTL_Norm(), sn.Klasse(), brand ? 1 : 0, &tM, &tN, &uc,
                                                  &aantal, &nrm, &art, &frm, &ucM, &aantalM, &frmM);
                    Toets(nuc, UC, IG, sn, nrm, art, frmM, aantalM, 0.0f, 0.0f, 0.0f, ucM, -1);
                    return Toets(nuc, UC, IG, sn, nrm, art, frm, aantal, tM, tN, 0.0f, uc, -1);
                }
                // At n = 0.5 about 0.69 of the plastic moment remains. One value serves both axes,
                // and the floor of 1 keeps the later division away from zero.
                MNy = MNz = std::max(1.0f, (1.0f - std::pow(n, 1.7f)) * Mply);
                if (metMy && metMz) alpha = beta = 2.0f;
                break;
            case PRF_KOKER:
            case PRF_CC_K: {
                // Share of the area outside the flanges, at most one half. For a box of 200 x 200
                // x 10 with A = 7600 it is 3600 / 7600 = 0.474.
                const float aw = A > 1e-5f ? std::min(0.5f, (A - 2.0f * P.b * P.tf) / A) : 0.0f;
                const float af = A > 1e-5f ? std::min(0.5f, (A - 2.0f * P.h * P.tw) / A) : 0.0f;
                // With aw = 0.474, n = 0.4 leaves 0.6 / 0.763 = 0.786 of Mply. At n = 0.2 the
                // quotient is 1.048, and the inner minimum then holds the result at Mply.
                MNy = std::max(1.0f, std::min(Mply, Mply * (1.0f - n) / (1.0f - 0.5f * aw)));
                MNz = std::max(1.0f, std::min(Mplz, Mplz * (1.0f - n) / (1.0f - 0.5f * af)));
                // The exponent grows with the axial force: 1.66 at n = 0, about 2.31 at n = 0.5,
                // and held at 6 for n = 0.9.
                alpha = beta = std::max(1.0f, std::min(6.0f, 1.66f / (1.0f - 1.13f * n * n)));
                break;
            }
            case PRF_IFB:
            case PRF_SFB:
            case PRF_THQ:
            case PRF_KP_DIVIDARED:
            // Only direction 1 is passed on, and the answer is 1 whatever the integrated beam
            // check does.
            case PRF_DELTABEAM: GeintegreerdeLigger(PG, PG4, MG, IG, KR, BEL, RES, sn, 1, nuc, UC); return 1;
            case PRF_RAAT_IPE:
            case PRF_RAAT_HEA:
            case PRF_RAAT_HEB:
            case PRF_RAAT_HEM:
            case PRF_UNP:
            case PRF_T:
            case PRF_HOEK:
            case PRF_ROND:
            case PRF_UAP:
            case PRF_UPE:
            case PRF_IPET:
            case PRF_HEAT:
            case PRF_HEBT:
            // The types listed here take the linear sum without reaching the symmetry test in the
            // default case.
            case PRF_HEMT: return lineair(FRM_6_2);
            default: {
                if (!IDubbelSymmetrisch(type)) return lineair(FRM_6_2);
                // 6.2.9.1(5): doubly symmetric I- and H-sections.
                const float hw = P.h - 2.0f * P.tf;
                // This share comes from the unreduced area and serves the second axis only; the
                // first axis uses aV, which follows the shear reduction.
                const float a = A > 1e-5f ? std::min(0.5f, (A - 2.0f * P.b * P.tf) / A) : 0.0f;
                const float lijf = Deel(hw * P.tw * fy, g, 0.0f);
                // With shear (6.2.10(3)) the web works at (1 - rho) f_y: a of (6.36) and the web's
                // N limit take the reduced area of N_V,Rd, not those of the unreduced section.
                const float aV = Av > 1e-5f ? std::clamp((Av - 2.0f * P.b * P.tf) / Av, 0.0f, 0.5f) : 0.0f;
                // The force lost through shear is taken entirely from the web. With a web force of
                // 400 and a loss of 100, 300 remains, so N may reach 150 before this limit
                // requires a lower moment.
                const float lijfV = std::max(0.0f, lijf - Deel((A - Av) * fy, g, 0.0f));
                // Both limits must hold for the moment to stay unreduced. Otherwise, with n = 0.3
                // and aV = 0.4, 0.7 / 0.8 = 0.875 of Mply remains; the minimum prevents a small n
                // from raising it above Mply.
                if (!(N <= 0.25f * Npl && N <= 0.5f * lijfV))
                    MNy = std::max(1.0f, std::min(Mply, Mply * (1.0f - n) / (1.0f - 0.5f * aV)));
                // As a is at most 0.5, the divisor cannot become zero. With a = 0.4 and n = 0.7
                // the quotient is 0.5, which leaves 0.75 of Mplz.
                if (N > lijf && n > a) MNz = std::max(1.0f, Mplz * (1.0f - std::pow((n - a) / (1.0f - a), 2.0f)));
                if (metMy && metMz) {
                    alpha = 2.0f;
                    // At n = 0.1 the lower bound gives 1, and at n = 0.3 the exponent is 1.5.
                    beta = std::min(6.0f, std::max(1.0f, 5.0f * n));
                }
                break;
            }
        }

        // At N_Ed >= N_pl,Rd no M_N,Rd remains and the section fails under N: the linear sum of
        // 6.2.1(7) (6.2) gives its unity check, in place of M_Ed / M_N,Rd without bound (999).
        if (n >= 1.0f && (metMy || metMz)) return lineair(FRM_6_2);
        // The biaxial rule of 6.2.9.1(6), formula 6.41.
        const bool nyNul = std::fabs(MNy) <= 1e-5f, nzNul = std::fabs(MNz) <= 1e-5f;
        int32_t artikel, formule;
        float uc, ty = 0.0f, tz = 0.0f;
        int32_t aantal = 0;
        if (metMy && metMz) {
            code(artikelOproeper, FRM_6_41, artikel, formule);
            if (!nyNul && !nzNul) {
                // Each term is cut off separately, so one very large ratio cannot overflow the
                // sum. Ratios of 0.6 with alpha 2 and 0.5 with beta 1.5 give 0.36 + 0.354 = 0.714,
                // where a linear sum would give 1.1.
                ty = std::min(999.0f, std::pow(My / MNy, alpha));
                tz = std::min(999.0f, std::pow(Mz / MNz, beta));
                uc = ty + tz;
                aantal = 2;
            } else {
                // With a resistance of practically zero the check fails by a fixed value, and
                // aantal stays 0 so that no parts are reported.
                uc = 999.0f;
            }
        } else if (metMy) {
            code(artikelOproeper, FRM_6_41_MY, artikel, formule);
            // With a single moment the plain ratio is used, without the exponent, even if the
            // shape set one above 1.
            uc = nyNul ? 999.0f : std::min(999.0f, My / MNy);
            // One moment: the report prints M_Ed and M_N,Rd beside the unity check.
            return Toets(nuc, UC, IG, sn, norm, artikel, formule, aantal, ty, tz, 0.0f, uc, -1, My, MNy);
        } else if (metMz) {
            code(artikelOproeper, FRM_6_41_MZ, artikel, formule);
            uc = nzNul ? 999.0f : std::min(999.0f, Mz / MNz);
            return Toets(nuc, UC, IG, sn, norm, artikel, formule, aantal, ty, tz, 0.0f, uc, -1, Mz, MNz);
        } else {
            // An axial force without a noticeable moment gets no row here, and this still counts
            // as handled.
            return 1;
        }
        // Both moments: the record carries the two resistances, M_N,y,Rd and M_N,z,Rd, for the report.
        return Toets(nuc, UC, IG, sn, norm, artikel, formule, aantal, ty, tz, 0.0f, uc, -1, nyNul ? 0.0f : MNy,
                     nzNul ? 0.0f : MNz);
    });
}

KR_CAPI int32_t EN3_P11_6_2_9_2_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                      STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K || !BEL) return 0;
        VulPartieleFactoren(sn.M);
        // Without shear or torsion only normal stresses matter, so the elastic check suffices. BEL
        // decides this, not the section forces, which is why this method refuses a null BEL.
        if (!BEL->dwarskracht[0] && !BEL->dwarskracht[1] && !BEL->wringing)
            return EN3_P11_6_2_1_ElastischeToetsing(BG, PG, PG4, MG, IG, KR, RES, s, nuc, UC);
        const int32_t result =
            EN3_P11_6_2_1_Toets(BG, PG, PG, MG, IG, KR, BEL, RES, s, nuc, UC, sn.Type() != PRF_KP_DIVIDARED ? 1 : 0);
        // With shear the normal stresses keep their own check (6.42) beside the yield criterion (6.1),
        // whose squared sum lies below it: a shear force would otherwise lower the unity check.
        EN3_P11_6_2_1_ElastischeToetsing_Simpel(PG, MG, IG, KR, s, nuc, UC);
        // The result is that of the yield criterion; the outcome of the extra normal stress check
        // is visible only in its own row.
        return result;
    });
}

namespace {

// 6.2.9.3(2), formula (6.44), of a class-4 section on its effective section: N_Ed on A_eff of uniform
// compression, each moment on W_eff,min of bending alone, all against f_y / gamma_M0; e_N is 0, the
// sections that have A_eff (I-sections and boxes) being doubly symmetric. A tensile force takes the
// gross area.
int32_t Formule644(STR_INVOER_GEG* IG, const Snede& sn, int16_t* nuc, STR_UNITY_CHECK** UC) {
    // Expects sn.P4 to be present and does not test it. EN3_P11_6_2_9_3_Toets calls it only after
    // KRSTL_IsEffectieveDoorsnede has accepted the pair of profiles.
    const STR_PROFIEL_GEG& P = *sn.P;
    const STR_PROFIEL_GEG& E = *sn.P4;
    const float f = Deel(sn.Fyd(), sn.Gamma(), 0.0f);
    const float N = sn.K->nsd;
    // Compression is negative here, so only a negative N takes the effective area.
    const float A = N < 0.0f ? E.a : P.a;
    const float n = Uc(std::fabs(N), A * f);
    // The smaller modulus of the two outer sides gives the larger stress. The same choice is made
    // for the other axis.
    const float my = Uc(std::fabs(sn.K->msd[0]), std::min(E.w[0], E.wn[0]) * f);
    const float mz = Uc(std::fabs(sn.K->msd[1]), std::min(E.w[1], E.wn[1]) * f);
    int32_t norm, artikel, formule;
    CodesLineair(IG, ART_6_2_1_5_KLASSE_4, FRM_6_44, norm, artikel, formule);
    // Only the total is cut off at 999; the three parts are reported as they are.
    return Toets(nuc, UC, IG, sn, norm, artikel, formule, 3, n, my, mz, std::min(999.0f, n + my + mz), -1);
}

}  // namespace

KR_CAPI int32_t EN3_P11_6_2_9_3_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                      STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                      STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, int16_t* nuc,
                                      STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K || !BEL) return 0;
        int32_t result;
        // In fire the effective section is not used, so such a section goes to the elastic check
        // unless shear or torsion takes it elsewhere.
        const bool eff = !Brand(IG) && KRSTL_IsEffectieveDoorsnede(*sn.P, sn.P4, sn.Klasse());
        // Shear that its own rows check does not send N and M to the gross section at the stress of
        // 5.5.2(9) (a girder with N and shear came out at many times its resistance).
        const bool dwars = (BEL->dwarskracht[0] || BEL->dwarskracht[1]) &&
                           !KlasseVierDwarskrachtApart(PG, PG4, MG, IG, RES, sn, s);
        // Shear or torsion is tested first and therefore overrides the effective section. Swapping
        // the branches would drop the shear and torsion stresses from the check.
        if (dwars || BEL->wringing)
            result = EN3_P11_6_2_1_Toets(BG, PG, PG, MG, IG, KR, BEL, RES, s, nuc, UC, 1);
        else if (eff)
            // (6.44) on A_eff and W_eff: the stresses of the gross section against the reduced stress of
            // 5.5.2(9) at the combined stress state gave a sound member many times its resistance.
            result = Formule644(IG, sn, nuc, UC);
        else
            result = EN3_P11_6_2_1_ElastischeToetsing(BG, PG, PG4, MG, IG, KR, RES, s, nuc, UC);
        // The message is added after the check on whichever path was taken, so it follows the rows
        // of that check.
        if (sn.Type() != PRF_IFB) Melding(nuc, UC, sn, 0, 0, 0, MLD_KLASSE_4);
        return result;
    });
}

KR_CAPI int32_t EN3_P11_6_2_9_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                    STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                    STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, uint8_t vlag,
                                    int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return 0;
        // The detailed check needs torsion in this section itself as well as the setting; without
        // torsion the ordinary class 3 and class 4 checks are used.
        const bool gedetailleerd = TorsieInDoorsnede(sn) && IsGedetailleerdeElastischeToetsingGewenst(BG, sn.Type());
        switch (sn.Klasse()) {
            case DRSN_KLASSE_1:
            case DRSN_KLASSE_2: {
                // No shear reduction applies in this clause, so zeros are passed. The same plastic
                // check receives real values from EN3_P11_6_2_10_Toets.
                const float rho[2] = {0.0f, 0.0f};
                EN3_P11_6_2_9_1_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, vlag, ART_6_2_9, rho, nuc, UC);
                break;
            }
            case DRSN_KLASSE_3:
                if (gedetailleerd)
                    EN3_P11_6_2_1_ElastischeToetsing_I_vormig(PG, MG, IG, KR, s, nuc, UC);
                else
                    EN3_P11_6_2_9_2_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, nuc, UC);
                break;
            case DRSN_PLOOIGEVOELIG:
                if (gedetailleerd)
                    EN3_P11_6_2_1_ElastischeToetsing_I_vormig(PG, MG, IG, KR, s, nuc, UC);
                else
                    EN3_P11_6_2_9_3_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, nuc, UC);
                break;
            // Returns before the combination with torsion below. For the known classes the results
            // of the checks above are dropped, and the answer comes from that combination.
            default: OnbekendeKlasse(); return 0;
        }
        // The largest normal stress without torsion, together with torsion.
        return EN3_P11_6_2_CombTorsie(BG, PG, PG4, MG, IG, KR, BEL, s, MaxSpanning(PG, KR, sn), 0.0f, 0.0f, RES, nuc, UC,
                                      0, 0);
    });
}

// ---- 6.2.10 --------------------------------------------------------------------------------------------

KR_CAPI int32_t EN3_P11_6_2_10_Toets(const STR_BASIS_GEG* BG, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG* PG4,
                                     STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                     STR_BELASTINGSOORT* BEL, STR_RESULTATEN* RES, int16_t s, uint8_t vlag,
                                     int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, PG4, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return 0;
        float rho[2] = {0.0f, 0.0f};
        for (int32_t r = 1; r <= 2; ++r) {
            const float VRd = EN3_P11_6_2_6_DwkCap(PG, PG4, MG, IG, RES, s, r);
            const float VEd = std::fabs(V(sn.K, r));
            // Follows the same rule as EN3_P11_6_2_8_Cap, but always with the resistance without
            // torsion. V_Ed = 50 against 100 gives no reduction, and 75 gives 0.25.
            if (VEd > 0.5f * VRd)
                rho[r - 1] = VRd > 0.0f ? std::min(kRhoMax, std::pow(2.0f * VEd / VRd - 1.0f, 2.0f)) : kRhoMax;
        }
        const bool gedetailleerd = TorsieInDoorsnede(sn) && IsGedetailleerdeElastischeToetsingGewenst(BG, sn.Type());
        switch (sn.Klasse()) {
            case DRSN_KLASSE_1:
            case DRSN_KLASSE_2:
                EN3_P11_6_2_9_1_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, vlag, ART_6_2_10, rho, nuc, UC);
                // Classes 1 and 2 get the yield criterion as a second check after the plastic one,
                // and its result is the one returned.
                return EN3_P11_6_2_1_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, nuc, UC, 0);
            case DRSN_KLASSE_3:
                if (gedetailleerd) return EN3_P11_6_2_1_ElastischeToetsing_I_vormig(PG, MG, IG, KR, s, nuc, UC);
                // From class 3 on the reductions in rho are not used: the shear force enters
                // through the stresses, by way of the flags in BEL.
                return EN3_P11_6_2_9_2_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, nuc, UC);
            case DRSN_PLOOIGEVOELIG:
                if (gedetailleerd) return EN3_P11_6_2_1_ElastischeToetsing_I_vormig(PG, MG, IG, KR, s, nuc, UC);
                return EN3_P11_6_2_9_3_Toets(BG, PG, PG4, MG, IG, KR, BEL, RES, s, nuc, UC);
            default: OnbekendeKlasse(); return 0;
        }
    });
}
