/*
 * Prints the fire block of a member's report straight to the page, as rows from text group 20158.
 * Temperature, reductions, factors and forces come from IG, KR and RES; b adds the duration, the
 * exposure and the section factors. The section found at position 0 decides between the ordinary
 * and the class-4 rows, and BEL->knik adds a table with two values per row.
 */
#include "UitvoerStaalBrand.h"

#include <string>

#include "EN3P12_4.h"
#include "ProcesStaal.h"
#include "ProcesStaalPagina.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "UitvoerStaalTekst.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "stlbrand.h"

using namespace uitvoerstaal;

void UitvoerStaal_Brand(CKrgPagina* p, const STR_PROFIEL_GEG* PG, const STR_INVOER_GEG* IG, const STR_KRACHTEN* KR,
                        const STR_BELASTINGSOORT* BEL, const STR_RESULTATEN* RES, const StaalBrandResultaat* b) {
    if (!p || !IG || !KR || !RES || ProcesStaal_IsAfgebroken(p) || !KRSTL_IsBrandBerekeningActief(IG)) return;
    Teksten t(20158u);
    const bool knik = BEL && BEL->knik;
    const int32_t keep[2] = {knik ? 19 : 10, 0};
    krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 1);
    krg_PrintSkipLine(p, 1);
    krg_SetAttrib(p, "");
    krg_Sel_font(p, 3);
    krg_Printf(p, t(1).c_str(), "");
    krg_Sel_font(p, 2);
    krg_SetAttrib(p, t(0).c_str());
    krg_PrintAt(p, 0.0f, t(2).c_str(), -1);
    krg_SetAttrib(p, "");
    krg_PrintUnderLine(p);
    // The rows use the fixed-width font so that their columns line up.
    krg_Sel_font(p, 7);
    // Taken from IG and not from b, so that item 6 can still show it when b is null, not computed
    // or without a duration.
    const double theta = IG->V1_Theta_a[0];
    if (b && b->berekend && b->duur > 0.0f) {
        krg_Printf(p, t(3).c_str(), static_cast<double>(b->duur));
        // Codes 1 to 4 pick items 11 to 14 and other values count as 4: code 3 gives item 13, code
        // 0 item 14.
        const int zijden = b->verhitting >= 1 && b->verhitting <= 4 ? b->verhitting : 4;
        krg_Printf(p, t(4).c_str(), t(10 + zijden).c_str());
        krg_Printf(p, t(5).c_str(), static_cast<double>(b->profielFactor), static_cast<double>(b->schaduwFactor));
        krg_Printf(p, t(7).c_str(), theta);
    } else {
        krg_Printf(p, t(6).c_str(), theta);
    }
    // The reductions of the governing section's temperature zone, as the check used them: of a
    // class-4 section the 0.2 % proof strength of Table E.1 in place of k_y,theta.
    int16_t pi = 0, di = 0;
    KRSTL_GetProfMatIndices(IG, 0, &pi, nullptr, &di, 1);
    const bool drsn = PG && pi >= 0 && di >= 0 && di < IG->nDrsn;
    // As klasse4 includes drsn, it also covers PG and both indexes; the Annex E rows below use
    // PG[pi] and DG[di] without a further test.
    const bool klasse4 = drsn && IG->DG[di].ePG_Klasse == DRSN_PLOOIGEVOELIG;
    krg_Printf(p, t(klasse4 ? 32 : 8).c_str(), static_cast<double>(IG->ky_Theta[0]),
               static_cast<double>(IG->kE_Theta[0]));
    krg_Printf(p, t(9).c_str(), static_cast<double>(IG->GammaM_fi_mech));
    krg_Printf(p, t(10).c_str(), static_cast<double>(IG->Kappa1), static_cast<double>(IG->Kappa2));
    // Annex E (E.2): a class-4 I-section or box in compression on its effective area at 20 C, at
    // k_p0.2,theta f_y (the section resistance of 4.2.3.2 at the plateau slenderness, chi_fi 1).
    float Aeff = 0.0f, Weff = 0.0f;
    if (klasse4 && EN3_P12_Bijlage_E_Aeff(PG[pi], IG->DG[di], &Aeff))
        krg_Printf(p, t(33).c_str(), static_cast<double>(Aeff),
                   EN3_P12_4_2_3_2_h1_Nb_fi_t_Rd_123(1.0f, Aeff, IG->ky_Theta[0], IG->DG[di].fMG_fyd,
                                                     IG->GammaM_fi_mech) / 1e3);
    // In bending about y: M_fi,t,Rd = k_p0.2,theta W_eff,y f_y / gamma_M,fi (E.2).
    if (klasse4 && BEL && BEL->buiging[0] && EN3_P12_Bijlage_E_Weff(PG[pi], IG->DG[di], 1, &Weff))
        krg_Printf(p, t(34).c_str(), static_cast<double>(Weff) / 1e3,
                   EN3_P12_4_2_3_3_h1_MomCap12(IG->ky_Theta[0], Weff * IG->DG[di].fMG_fyd, 1.0f, IG->GammaM_fi_mech) /
                       1e6);
    if (knik) {
        krg_Sel_font(p, 2);
        krg_PrintSkipLine(p, 1);
        krg_SetAttrib(p, t(0).c_str());
        krg_PrintAt(p, 0.0f, Fmt(t(20), "", "").c_str(), -1);
        krg_SetAttrib(p, "");
        krg_PrintUnderLine(p);
        krg_Sel_font(p, 7);
        // Item cel formats both values of the row; factor turns mm into m or N into kN, so a
        // length of 3600 becomes 3.6.
        auto rij = [&](int label, int cel, const float* v, double factor) {
            std::string c[2];
            for (int a = 0; a < 2; ++a) c[a] = Kort(Fmt(t(cel), v[a] * factor), 47);
            krg_Printf(p, t(label).c_str(), c[0].c_str(), c[1].c_str());
        };
        // One axial force serves both columns, with its sign turned: -150000 N is shown as 150.
        const float n[2] = {-RES->ncsd, -RES->ncsd};
        rij(22, 21, KR->KniklengteBijBrand, 1e-3);
        rij(24, 23, n, 1e-3);
        rij(26, 25, RES->knik_lambda_rel_T20, 1.0);
        rij(27, 25, RES->knik_lambda_rel, 1.0);
        rij(28, 25, RES->alpha_buc_fi, 1.0);
        rij(29, 25, RES->phi_buc_fi, 1.0);
        rij(30, 25, RES->omega_buc, 1.0);
        rij(31, 23, RES->NbRd, 1e-3);
    }
    // Both paths arrive here in font 7, so font and attribute are set back before other output
    // follows.
    krg_Sel_font(p, 2);
    krg_SetAttrib(p, "");
    ProcesStaalPagina_OfAfgebroken(p, IsProcAborted() != 0);
}
