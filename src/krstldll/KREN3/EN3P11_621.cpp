// EN 1993-1-1 6.2.1(5): the elastic verification of a section by its stresses, at the
// characteristic points of an I, L, T or U shape or at the torsion-free corner stresses.
#include <cmath>

#include "EN3P11_62.h"
#include "EN3P11_62_intern.h"
#include "NA3.h"
#include "StlDrsnGedetailleerd.h"
#include "StlInvoerKontrole.h"
#include "kr_guard.h"
#include "plat_krprf.h"

using namespace stl62;

namespace {

constexpr int32_t FRM_ELASTISCH = 44429;           // sigma_x,Ed <= fy / gamma_M0, class 1 to 3
constexpr int32_t FRM_ELASTISCH_KLASSE_4 = 44430;  // the same for class 4

// Geen covers every type that matches none of the four shapes; the dispatcher then takes the
// simple check instead of the point check.
enum class Vorm { I, L, T, U, Geen };

Vorm VormVan(int16_t type) {
    if (IDubbelSymmetrisch(type)) return Vorm::I;
    if (KRPRF_IsProfKenmerk_L_Vormig(type)) return Vorm::L;
    if (KRPRF_IsProfKenmerk_T_Vormig(type)) return Vorm::T;
    if (KRPRF_IsProfKenmerk_U_Vormig(type)) return Vorm::U;
    return Vorm::Geen;
}

// Codes without shear by the section's class.
void CodesZonderDwarskracht(const STR_INVOER_GEG* IG, bool klasse4, int32_t& norm, int32_t& artikel,
                            int32_t& formule) {
    // Used only when shear is left out. With shear the callers take the von Mises codes, which do
    // not depend on the class.
    if (klasse4)
        CodesLineair(IG, ART_6_2_1_5_KLASSE_4, FRM_ELASTISCH_KLASSE_4, norm, artikel, formule);
    else
        CodesLineair(IG, ART_6_2_1_5, FRM_ELASTISCH, norm, artikel, formule);
}

int32_t PuntenToets(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s,
                    int16_t* nuc, STR_UNITY_CHECK** UC, bool alleenI) {
    const Snede sn = Lees(PG, nullptr, MG, IG, KR, s);
    if (!sn.ok || !sn.K) return 0;
    const STR_PROFIEL_GEG& P = *sn.P;
    CStlDrsnGedetailleerd drsn;
    // Class 4 works with the plate buckling stress of the section in place of fyd.
    drsn.SetSterkte(sn.Klasse4() ? sn.D->fMG_sigma_plooi : sn.Fyd(), sn.Gamma());
    drsn.SetProfiel(P);

    // Torsion of the member: the St. Venant share and the bimoment at this section.
    const int32_t overstek = IG->overstek[0] == 1 || IG->overstek[1] == 1 ? 1 : 0;
    const float eta = NA3_P15_5_1_h2_eta(sn.M->staalsoort);
    float p = 0.0f, lengte = 0.0f, MxMax = 0.0f, MxRange = 0.0f, beta = 0.0f, alpha = 0.0f, B = 0.0f;
    // p and lengte from this call and MxRange from the next are inputs of the bimoment, so both
    // must run before it.
    EN3_P11_6_2_7_Bep_Longest_wr(IG, KR, sn.x, T0(sn.P), &p, &lengte);
    EN3_P11_6_2_7_Bep_Mxsd(IG, KR, &MxMax, &MxRange);
    EN3_P11_6_2_7_Bep_BiMoment(PG, MG, IG, KR, sn.iProf, sn.iMat, IVormig(P.type) ? 1 : 0, MxRange, lengte, p, &beta,
                               &alpha, &B);
    drsn.SetSnede(s, sn.x, KR->lschema[0], overstek, eta, alpha);
    // The shear forces go in with their indices reversed compared with the moments. alpha and B
    // must be known by now: alpha goes in with the section data, B with the forces.
    drsn.SetKrachten(sn.K->mwr, sn.K->msd[0], sn.K->msd[1], sn.K->vsd[1], sn.K->vsd[0], sn.K->nsd, B);

    const Vorm vorm = alleenI ? Vorm::I : VormVan(P.type);
    switch (vorm) {
        case Vorm::I: drsn.MaakPuntenI(); break;
        case Vorm::L: drsn.MaakPuntenL(); break;
        case Vorm::T: drsn.MaakPuntenT(); break;
        case Vorm::U: drsn.MaakPuntenU(); break;
        case Vorm::Geen: break;
    }
    const STR_STAALKRACHTEN_PER_DRSN& kg = KR->KR_D[sn.iDrsn];
    const float v0 = V0(sn.P);
    // Either shear force must exceed the limit strictly; a force equal to v0 counts as no shear.
    // Torsion is not looked at here, so a member with torsion alone takes the branch without
    // shear.
    const bool dwarskracht = alleenI || std::fabs(kg.vsd[1]) > v0 || std::fabs(kg.vsd[0]) > v0;
    // The points must exist before they are calculated, and the governing point can be asked for
    // only afterwards.
    drsn.BerekenPunten(dwarskracht);
    STR_STLDRSNPUNT mtg;
    const int aantal = drsn.GetMaatgevendPunt(mtg);

    int32_t norm, artikel, formule;
    if (dwarskracht)
        CodesVonMises(IG, norm, artikel, formule);
    else
        CodesZonderDwarskracht(IG, sn.Klasse4(), norm, artikel, formule);
    // Class 1 and 2 get a message that they were checked elastically, class 4 its own message
    // without codes, class 3 none. The message is added before the unity check.
    if (sn.Klasse() <= DRSN_KLASSE_2)
        Melding(nuc, UC, sn, norm, artikel, formule, MLD_ELASTISCH_GETOETST);
    else if (sn.Klasse4())
        Melding(nuc, UC, sn, 0, 0, 0, MLD_KLASSE_4);
    // With shear the entry has two parts, normal and shear stress, and the third is 0. Without
    // shear it has the three parts of the normal stress. The total is uc_interaction in both
    // cases.
    if (dwarskracht)
        Toets(nuc, UC, IG, sn, norm, artikel, formule, 2, static_cast<float>(mtg.uc_sigma_x_Ed),
              static_cast<float>(mtg.uc_tau_Ed), 0.0f, static_cast<float>(mtg.uc_interaction), 0);
    else
        Toets(nuc, UC, IG, sn, norm, artikel, formule, 3, static_cast<float>(mtg.uc_sigma_x_Ed_deel1),
              static_cast<float>(mtg.uc_sigma_x_Ed_deel2), static_cast<float>(mtg.uc_sigma_x_Ed_deel3),
              static_cast<float>(mtg.uc_interaction), 0);
    return aantal;
}

}  // namespace

// A null BG gives 0, as does a type that is not doubly symmetric even when the option is on.
KR_CAPI int32_t IsGedetailleerdeElastischeToetsingGewenst(const STR_BASIS_GEG* BG, int16_t profielType) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return BG && BG->bStaalGedetailleerdeDoorsnedeToetsingen && IDubbelSymmetrisch(profielType) ? 1 : 0;
    });
}

// Chooses the check by shape. The meaning of the result depends on the route: the shape test for
// an integrated beam, a number of points for a known shape, the result of Toets otherwise.
KR_CAPI int32_t EN3_P11_6_2_1_ElastischeToetsing(const STR_BASIS_GEG*, STR_PROFIEL_GEG* PG, STR_PROFIEL_GEG*,
                                                 STR_MATERIAAL_GEG* MG, STR_INVOER_GEG* IG, STR_KRACHTEN* KR,
                                                 STR_RESULTATEN*, int16_t s, int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, nullptr, MG, IG, KR, s);
        if (!sn.ok) return 0;
        const bool vorm = VormVan(sn.Type()) != Vorm::Geen;
        // Must come before the dispatch, otherwise an integrated beam with a known shape would be
        // given a point check.
        if (Geintegreerd(sn.Type())) return vorm ? 1 : 0;
        if (vorm) return EN3_P11_6_2_1_ElastischeToetsing_Gedetailleerd(PG, MG, IG, KR, s, nuc, UC);
        return EN3_P11_6_2_1_ElastischeToetsing_Simpel(PG, MG, IG, KR, s, nuc, UC);
    });
}

KR_CAPI int32_t EN3_P11_6_2_1_ElastischeToetsing_Gedetailleerd(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                                               STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s,
                                                               int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return PuntenToets(PG, MG, IG, KR, s, nuc, UC, false);
    });
}

KR_CAPI int32_t EN3_P11_6_2_1_ElastischeToetsing_I_vormig(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                                          STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s,
                                                          int16_t* nuc, STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        return PuntenToets(PG, MG, IG, KR, s, nuc, UC, true);
    });
}

KR_CAPI int32_t EN3_P11_6_2_1_ElastischeToetsing_Simpel(STR_PROFIEL_GEG* PG, STR_MATERIAAL_GEG* MG,
                                                        STR_INVOER_GEG* IG, STR_KRACHTEN* KR, int16_t s, int16_t* nuc,
                                                        STR_UNITY_CHECK** UC) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        const Snede sn = Lees(PG, nullptr, MG, IG, KR, s);
        if (!sn.ok || !sn.K) return 0;
        // The class is not consulted for this strength; in this function it only selects the
        // codes.
        const float f = Deel(KRSTL_GetFydReken(IG, sn.d), sn.Gamma(), 0.0f);
        float sN = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, dN = 0, dy = 0, dz = 0, uc = 0;
        int32_t aantal = 0;
        // Stresses first, then their ratios to f at the governing point. With f = 235, an axial
        // stress of 47 and bending stresses of 94 and 23.5 of the same sign give 0.2, 0.4 and 0.1,
        // so uc = 0.7.
        KRSTL_Bep_Spanningen_ZonderTorsie(PG, KR, s, sn.iProf, &sN, &s1, &s2, &s3, &s4);
        KRSTL_Bep_MaxPuntSpanning(f, sN, s1, s2, s3, s4, sn.Type(), &aantal, &dN, &dy, &dz, &uc);
        int32_t norm, artikel, formule;
        CodesZonderDwarskracht(IG, sn.Klasse4(), norm, artikel, formule);
        return Toets(nuc, UC, IG, sn, norm, artikel, formule, aantal, dN, dy, dz, uc, -1);
    });
}
