// Concrete and anchorage data of a column base plate.
#include "vrbvoetplaat_beton.h"

#include <algorithm>
#include <cmath>

#include "StlCapaciteit.h"
#include "kr_guard.h"
#include "plat_krbet.h"
#include "plat_krlib.h"
#include "vrbanker.h"
#include "vrbbout.h"
#include "vrbstatus.h"
#include "vrbstruct.h"

namespace {

constexpr float GEEN = 1e15f;

// 1 when the anchors count as loaded in tension: no load on the column, or a row in tension.
// opTrek 0 or 1 is the joint's own answer (the case of EN 1993-1-8 Table 6.7); -1 takes it from the
// anchor forces of the stress-strain state.
int32_t AnkerOpTrek(const STR_VERBINDING* vrb, int32_t zijde, int32_t opTrek, float* sigma_max) {
    const STR_VERBINDING_INVOER& inv = vrb->inv;
    const STR_BOUTEN_PLAAT& b = inv.btp[0][zijde - 2];
    const float As = inv.btg[0][zijde - 2].A_b_s;
    float smax = 0;
    for (int i = 0; i < std::clamp<int>(b.NRij, 0, 10); ++i)
        if (b.NBtRij > 0 && As > 0) smax = std::max(smax, vrb->rsm[zijde - 2].FTD[i] / (b.NBtRij * As));
    *sigma_max = smax;
    if (opTrek == 0 || opTrek == 1) return opTrek;
    const STR_PROFIEL_GEG& pg = inv.pg[zijde - 1];
    const float Mlim = std::min(KRSTL_MGrensWaarde(pg.w[0]), KRSTL_MGrensWaarde(pg.w[1]));
    const float Nlim = KRSTL_NGrensWaarde(pg.a);
    const auto& k = inv.kra_cur.kra[zijde - 1];
    if (Mlim > std::fabs(k.fM[0]) && Nlim > std::fabs(k.fN)) return 1;
    return smax > 0 ? 1 : 0;
}

bool Onbelast(const STR_VERBINDING* vrb, int32_t zijde) {
    const STR_PROFIEL_GEG& pg = vrb->inv.pg[zijde - 1];
    const float Mlim = std::min(KRSTL_MGrensWaarde(pg.w[0]), KRSTL_MGrensWaarde(pg.w[1]));
    const auto& k = vrb->inv.kra_cur.kra[zijde - 1];
    return std::fabs(k.fM[0]) < Mlim && std::fabs(k.fN) < KRSTL_NGrensWaarde(pg.a);
}

}  // namespace

KR_CAPI int32_t KRVRB_BepBetonBiLineairGegevens(float /*kubus*/, float cilinder, float extra, int32_t gewapend,
                                                float* fcd, float* eps_c3, float* eps_cu3, float* Ec) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        float w[4] = {0, 0, 0, 0};
        KRBET_HMATERIAAL m{};
        const int32_t ok =
            KRBET_Create_Beton(cilinder, 2, 0, 0.0, 0, 0, 0, gewapend, 0, 0.0, 0.0, 0.0, 0.0, extra, 2, &m);
        if (ok && m.get()) {
            const KRBET_MATERIAAL* b = m;
            // The modulus is the material's Ecm (the library has no separate modulus query).
            w[0] = static_cast<float>(b->fcd), w[1] = static_cast<float>(b->eps_c);
            w[2] = static_cast<float>(b->eps_cu), w[3] = static_cast<float>(b->Ecm);
        }
        KRBET_Delete_Materiaal(&m);
        if (fcd) *fcd = w[0];
        if (eps_c3) *eps_c3 = w[1];
        if (eps_cu3) *eps_cu3 = w[2];
        if (Ec) *Ec = w[3];
        return ok ? 1 : 0;
    });
}

KR_CAPI int32_t KRVRB_BepBetonDrukSterkte(float kubus, float cilinder, float extra, int32_t gewapend, float* fcd) {
    return KRVRB_BepBetonBiLineairGegevens(kubus, cilinder, extra, gewapend, fcd, nullptr, nullptr, nullptr);
}

namespace {

void AanwezigeLengte(STR_VERBINDING* vrb, int32_t zijde, int32_t opTrek) {
    STR_BOUTEN_PLAAT& b = vrb->inv.btp[0][zijde - 2];
    float smax = 0;
    const int32_t trek = AnkerOpTrek(vrb, zijde, opTrek, &smax);
    b.Lb = static_cast<float>(
        EN2_P11_8_4_1_lb(KRVRB_BepAnkerType(b.TypeAnker), trek, b.Lengte, b.Lengte_2, b.Buigstraal, b.th));
}

void VereisteLengte(STR_VERBINDING* vrb, int32_t zijde, int32_t opTrek) {
    STR_VERBINDING_INVOER& inv = vrb->inv;
    STR_BOUTEN_PLAAT& b = inv.btp[0][zijde - 2];
    const STR_BOUT_GEGEVENS& g = inv.btg[0][zijde - 2];
    const STR_POERGEGEVENS& prg = inv.prg;
    const STR_KOP_PLAAT& plt = inv.plt[zijde - 2];
    const int n = std::clamp<int>(b.NRij, 0, 10);
    // 1. Edge distances with the plate centred on the foundation.
    const float cs = (prg.PoerBreedte - b.Hoh) / 2;
    const float e0 = (prg.PoerLengte - plt.h) / 2;
    float cmin = cs;
    if (n > 0) cmin = std::min({cs, b.v[0] + e0, plt.h - b.v[n - 1] + e0});
    const float cd = cmin - b.db / 2, cs2 = cs - b.db / 2;
    // 2. The anchor grade.
    float fyb = 0, fub = 0;
    int32_t bekend = 0;
    KRVRB_BepBoutklasseGegevens(b.BoutKwal, &fyb, &fub, &bekend);
    if (!bekend) KRVRB_SetStatus(vrb, 299, 20, zijde, 0, 0, 0, 6, 5, 44307, b.BoutKwal, -GEEN, GEEN);
    // 3. The clear spacing.
    float s = 9999;
    for (int i = 1; i < n; ++i) s = std::min(s, b.v[i] - b.v[i - 1]);
    const float tussen = std::min(s, b.Hoh) - b.db;
    // 4. The steel stress.
    float smax = 0;
    const int32_t trek = AnkerOpTrek(vrb, zijde, opTrek, &smax);
    float sigma = g.F_y_b_d;
    if (inv.alg.PlastischScharnierAanwezig == 0)
        sigma = Onbelast(vrb, zijde) ? 0.0f : std::min(g.F_y_b_d, smax * b.FactorAnkerVergroting);
    // A loaded column with no anchor row in tension bears on the grout: the anchors carry
    // nothing and need no anchorage, a plastic hinge or not (not a compression bar at f_yb,d).
    if (!trek) sigma = 0.0f;
    // 5, 6. The concrete's bond and the required length.
    const int32_t soort = KRVRB_BepAnkerType(b.TypeAnker);
    KRBET_HMATERIAAL m{};
    double fctd = 0;
    if (KRBET_Create_Beton(prg.BetonSterkteCilinder, 2, 0, 0.0, 0, 0, 0, prg.PoerGewapend, 0, 0.0, 0.0, 0.0, 0.0,
                           prg.PoerDikte, 2, &m) &&
        m.get()) {
        fctd = m->fctd;
        // 8.4.2(2): the bond of a grade above C60/75 is that of C60/75 (f_ctk,0.05 = 0.7 f_ctm
        // held at its value), as in the concrete module's anchorage.
        if (m->fck > 60.0) fctd *= EN2_P11_3_1_1_fctm(60.0) / EN2_P11_3_1_1_fctm(m->fck);
    }
    KRBET_Delete_Materiaal(&m);
    EN2_VERANKERING_COEF c{};
    const double lbd = EN2_P11_8_4_2_lb(fctd, 4, soort, b.db, 0, 0, cd, cs2, tussen, sigma, trek, 0, b.FactorK,
                                        b.Ast, 0.0, b.pLoodrecht, 0, b.FactorAnkerAanhechting, &c);
    // 7. The present length.
    b.Lb = static_cast<float>(EN2_P11_8_4_1_lb(soort, trek, b.Lengte, b.Lengte_2, b.Buigstraal, b.th));
    // 8. Results.
    b.Lbtot = b.Lb + g.TMoer + plt.t + prg.VoegDikte;
    b.bTrek = trek;
    b.sigma_sd = sigma;
    b.Lbrqd = static_cast<float>(c.lb_rqd);
    b.Lbd = static_cast<float>(c.lbd);
    b.Lbmin = static_cast<float>(c.lb_min);
    b.eta1 = static_cast<float>(c.eta1), b.eta2 = static_cast<float>(c.eta2);
    b.alpha1 = static_cast<float>(c.alpha1), b.alpha2 = static_cast<float>(c.alpha2);
    b.alpha3 = static_cast<float>(c.alpha3), b.alpha4 = static_cast<float>(c.alpha4);
    b.alpha5 = static_cast<float>(c.alpha5);
    b.Lbrqd_aanh = static_cast<float>(lbd);
    if (!trek) b.Lbrqd = b.Lbd = b.Lbmin = b.Lbrqd_aanh = 0.0f;
    // 9, 10. Messages.
    if (trek && (soort == 1 || soort == 2))
        KRVRB_SetStatus(vrb, 193, 30, zijde, 0, 0, 0, 24, 5, 28440, b.Lb, b.Lbrqd_aanh, GEEN);
    if (KRLIB_GetNormBeton() == 2) {
        if (b.FactorAnkerAanhechting < 2.0f)
            KRVRB_SetStatus(vrb, 345, 30, zijde, 0, 0, 0, 24, 2, 28440, b.FactorAnkerAanhechting, 2.0f, GEEN);
        if (b.FactorAnkerVergroting < 1.7f)
            KRVRB_SetStatus(vrb, 346, 30, zijde, 0, 0, 0, 24, 2, 28440, b.FactorAnkerVergroting, 1.7f, GEEN);
    }
}

}  // namespace

KR_CAPI void KRVRB_BepBetonAanwezigeVerankeringsLengte(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        AanwezigeLengte(vrb, zijde, -1);
    });
}

KR_CAPI void KRVRB_BepBetonVerankeringsLengte(STR_VERBINDING* vrb, int32_t zijde) {
    KrGuardVoid([&] {
        if (!vrb || zijde < 2 || zijde > 3) return;
        VereisteLengte(vrb, zijde, -1);
    });
}

void KRVRB_Voetplaat_Verankeringslengten(STR_VERBINDING* vrb, int32_t zijde, int32_t opTrek) {
    if (!vrb || zijde < 2 || zijde > 3) return;
    AanwezigeLengte(vrb, zijde, opTrek);
    VereisteLengte(vrb, zijde, opTrek);
}
