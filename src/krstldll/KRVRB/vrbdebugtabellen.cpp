// Debug tables of the bolt-row and moment results of a beam-to-column moment joint, for the
// developers who check the calculation: developers' shorthand, not taken from the text library.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "kr_guard.h"
#include "plat_krgrf.h"
#include "vrbdebugtabellen.h"
#include "vrbstruct.h"

namespace {

// One line formatted into at most 255 characters, then printed.
void Regel(CKrgPagina* p, const char* formaat, ...) {
    // vsnprintf cuts longer text off and still ends it with a zero. The finished line goes out
    // through "%s", so a percent sign in it is not read as a conversion again.
    char tekst[256];
    va_list args;
    va_start(args, formaat);
    std::vsnprintf(tekst, sizeof tekst, formaat, args);
    va_end(args);
    krg_Printf(p, "%s", tekst);
}

// Callers pass the number of rows of the coming block plus a few lines for its heading, so n has
// to grow with a block that gets more lines.
void Vrij(CKrgPagina* p, int32_t n) {
    const int32_t keep[2] = {n, 0};
    krg_PrintVrij(p, keep, 1, 0.0f, nullptr, nullptr, 0);
}

// The count comes from the input and is used to index fixed row arrays, so it is held between 0
// and their size. btp and rsm hold the two beam sides at a - 2, while pa holds them at a - 1.
int Rijen(const STR_VERBINDING* vrb, int a) { return std::clamp<int>(vrb->inv.btp[0][a - 2].NRij, 0, VRB_MAX_BOUTRIJEN); }
bool Aanwezig(const STR_VERBINDING* vrb, int a) { return vrb->inv.pa[a - 1].Keuze == 1; }

// kop is passed as the format itself, so a heading must not contain a percent sign.
void Kop(CKrgPagina* p, int32_t n, const char* kop) {
    krg_PrintSkipLine(p, 1);
    Vrij(p, n + 3);
    krg_Printf(p, kop);
    krg_PrintUnderLine(p);
}

// Prints six tables over the same rows for one side and one part, each with the highest row number
// first. Heading texts and row formats are aligned by hand, so a changed field width needs the
// matching heading changed too.
void BoutrijTabellen(CKrgPagina* p, const STR_VERBINDING* vrb, const STR_VERBINDING_TUSRES& tus, int a, int plaat) {
    const int N = Rijen(vrb, a), j = a - 2;
    // Rows are numbered from 1 here and stored from 0. The third index stays 0, which selects the
    // column bolts, the same place whose row count N is.
    auto R = [&](int r) -> const STR_BOUTRIJGEGEVENS& { return tus.brg[r - 1][plaat][0][j]; };
    Vrij(p, 99);
    krg_PrintSkipLine(p, 1);
    char titel[40];
    std::snprintf(titel, sizeof titel, "%s%s", a == 3 ? " Profiel Links" : " Profiel Rechts",
                  plaat == 0 ? " - Flens" : " - Plaat");
    krg_Printf(p, "%s", titel);
    krg_Printf(p, "                         -----Boven de rij---- -----Onder de rij---          ");
    krg_Printf(p, "Nr LT TLijf RLijf ALijf FT PltsFl TFlns AFlns FT PltsFl TFlns AFln Olp  TOlp");
    krg_PrintUnderLine(p);
    for (int r = N; r >= 1; --r) {
        const STR_BOUTRIJGEGEVENS& b = R(r);
        // Index 0 of the flange fields fills the columns under "Boven de rij" and index 1 those
        // under "Onder de rij".
        Regel(p, "%2d%2d%6.1f%6.1f%6.1f% 3d%6.1f%6.2f%6.2f% 3d%6.1f%6.2f%6.2f%3d%6.2f", r, b.LijfType, b.TLijf,
              b.RLijf, b.ALijf, b.FlensType[0], b.PlaatsFlens[0], b.TFlens[0], b.AFlens[0], b.FlensType[1],
              b.PlaatsFlens[1], b.TFlens[1], b.AFlens[1], b.OnderlegPlaat, b.TOnderlegPlaat);
    }
    Kop(p, N, " Nr Ft;u;d Fc;u;d Fv;u;d RedStk  a_b a_v_r_2 a_v_r_2 beta_p k2");
    for (int r = N; r >= 1; --r) {
        const STR_BOUTRIJGEGEVENS& b = R(r);
        // Forces are divided by 1000 for print, so 235000 shows as 235.0; the factors beside them
        // are printed as stored.
        Regel(p, "%2d  %6.1f %6.1f %6.1f%5d%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f%7.2f", r, b.F_tud / 1000, b.F_cud / 1000,
              b.F_vud / 1000, b.ReduktieStuik, b.alpha_b, b.k1, b.alpha_v, b.alpha_v_red_2, b.alpha_v_red_3, b.beta_p,
              b.k2);
    }
    Kop(p, N, " Nr   m1     e     n  ebui    m2    l1    l2 alpha    hoh      b");
    for (int r = N; r >= 1; --r) {
        const STR_BOUTRIJGEGEVENS& b = R(r);
        // n is shown with the limit of 1.25 m1 applied, not as stored: m1 = 40 and n = 60 print
        // 50.
        Regel(p, "%2d%6.1f%6.1f%6.1f%6.1f%6.1f%6.2f%6.2f%6.2f%7.1f%7.1f", r, b.m1, b.e, std::min(b.n, 1.25f * b.m1),
              b.EBuiten, b.m2, b.Lambda1, b.Lambda2, b.Alpha, b.Hoh, b.b);
    }
    Kop(p, N, " Nr lokt subl    lef   frm    ftd  bzw   ftdh fverh");
    for (int r = N; r >= 1; --r) {
        const STR_BOUTRIJGEGEVENS& b = R(r);
        Regel(p, "%2d %3d  %3d%7.1f %5d%7.1f  %3d%7.1f%6.2f", r, b.LokatieType, b.SubLokatie, b.Lef, b.Formule,
              b.Ftd / 1000, b.eBezwijkVorm, b.FtdHerv / 1000, b.FVerh);
    }
    Kop(p, N, " Nr bzw mtg  lef lef_grp leffcp leffnc leffgrpcp leffgrpnc");
    for (int r = N; r >= 1; --r) {
        const STR_BOUTRIJGEGEVENS& b = R(r);
        Regel(p, "%2d %2d %2d%8.1f%8.1f%8.1f%8.1f%8.1f%8.1f", r, b.eBezwijkVorm, b.MtgBoutRijOfBoutGroep, b.Lef,
              b.Lef_grp, b.l_eff_cp, b.l_eff_nc, b.l_eff_in_grp_cp, b.l_eff_in_grp_nc);
    }
    Kop(p, N, " Nr     cp      nc     gcp     gnc  gcpbov  gncbov  gcpond  gncond");
    // Column totals of the eight effective lengths, so that the sum of the single rows can be
    // compared with the sums of the group lengths.
    double som[8] = {};
    for (int r = N; r >= 1; --r) {
        const STR_BOUTRIJGEGEVENS& b = R(r);
        // The order must follow the heading: the row on its own, the row in its group, then the
        // group end values with index 0 under "bov" and index 1 under "ond".
        const double w[8] = {b.l_eff_cp,
                             b.l_eff_nc,
                             b.l_eff_in_grp_cp,
                             b.l_eff_in_grp_nc,
                             b.l_eff_in_grp_cp_semi_eind[0],
                             b.l_eff_in_grp_nc_semi_eind[0],
                             b.l_eff_in_grp_cp_semi_eind[1],
                             b.l_eff_in_grp_nc_semi_eind[1]};
        for (int i = 0; i < 8; ++i) som[i] += w[i];
        Regel(p, "%2d %7.0f %7.0f %7.0f %7.0f %7.0f %7.0f %7.0f %7.0f", r, w[0], w[1], w[2], w[3], w[4], w[5], w[6],
              w[7]);
    }
    // "SOM" takes the same three characters as the row number and its space, which keeps the
    // totals under their columns.
    Regel(p, "SOM%7.0f %7.0f %7.0f %7.0f %7.0f %7.0f %7.0f %7.0f", som[0], som[1], som[2], som[3], som[4], som[5],
          som[6], som[7]);
}

// formaat must hold three conversions in this order: a floating-point one for the force, an
// integer one for the formula number and a floating-point one for the width.
void Mechanisme(CKrgPagina* p, const char* formaat, const STR_RES_BEZWMECH& m) {
    Regel(p, formaat, m.Fcap / 1000, m.frm, m.bef);
}

}  // namespace

KR_CAPI void Pr_Test_BRG(CKrgPagina* pagina, void*, const STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!pagina || !vrb) return;
        const STR_VERBINDING_TUSRES* tus = vrb->pTusRes.get();
        for (int a = 3; a >= 2; --a) {
            // The array heading is tied to the first pass and comes before the presence test, so
            // it is printed once, even when the left beam is absent.
            if (a == 3) krg_Printf(pagina, " brg(2:3,1:2,1:MxRij)");
            // Without intermediate results there are no rows to print.
            if (!Aanwezig(vrb, a) || !tus) continue;
            for (int plaat = 0; plaat <= 1; ++plaat) BoutrijTabellen(pagina, vrb, *tus, a, plaat);
        }
    });
}

// Prints three parts: the rows of both sides next to each other, a summary per present side, and
// the web tension per row. It reads only the input and rsm, so unlike Pr_Test_BRG it also prints
// without intermediate results.
KR_CAPI void Pr_Test_RSM(CKrgPagina* p, void*, const STR_VERBINDING* vrb) {
    KrGuardVoid([&] {
        if (!p || !vrb) return;
        // The joint table runs to the larger count; with 4 and 2 rows, the shorter side gets blank
        // cells for rows 4 and 3.
        const int N2 = Rijen(vrb, 2), N3 = Rijen(vrb, 3), M = std::max(N2, N3);
        Vrij(p, M + 3);
        krg_PrintSkipLine(p, 1);
        krg_Printf(p, " RSM(2:3)");
        // The left beam is side 3 and therefore pa[2], the right beam side 2 and pa[1].
        Regel(p, "             M-ri li %4d            M-ri re %4d ", vrb->inv.pa[2].eMomentRichting,
              vrb->inv.pa[1].eMomentRichting);
        krg_Printf(p, " Li: Rij      Ftd  Arm=H Mtg Re: Rij      Ftd  Arm=H Mtg");
        krg_PrintUnderLine(p);
        for (int r = M; r >= 1; --r) {
            char tekst[256] = "      ";
            for (int a = 3; a >= 2; --a) {
                char cel[64];
                const STR_RES_MOMENT& rsm = vrb->rsm[a - 2];
                if (r > Rijen(vrb, a)) std::snprintf(cel, sizeof cel, "%20s", "");
                else if (Aanwezig(vrb, a))
                    std::snprintf(cel, sizeof cel, "%2d %9.2f%7.1f%4d ", r - 1, rsm.FTD[r - 1] / 1000, rsm.h[r - 1],
                                  rsm.MaatgBezwCritRij[r - 1]);
                else std::snprintf(cel, sizeof cel, "%2d ", r - 1);
                // The limit passed is the room left in the line less one, because strncat writes
                // its closing zero after the characters it copies.
                std::strncat(tekst, cel, sizeof tekst - std::strlen(tekst) - 1);
            }
            krg_Printf(p, "%s", tekst);
        }
        krg_PrintSkipLine(p, 1);
        for (int a = 3; a >= 2; --a) {
            if (!Aanwezig(vrb, a)) continue;
            const STR_RES_MOMENT& m = vrb->rsm[a - 2];
            Vrij(p, 15);
            krg_PrintSkipLine(p, 1);
            krg_Printf(p, a == 3 ? " RSM overig: Li" : " RSM overig: Re");
            krg_PrintUnderLine(p);
            krg_Printf(p, " Onderdeel              Kracht   Frm   B_ef");
            Regel(p, " Afschuiving lijf    :%8.2f %5d", m.FvdLijfDP.Fcap / 1000, m.FvdLijfDP.frm);
            Mechanisme(p, " Trek kolomlijf      :%8.2f %5d %6.1f", m.FtdLijfDP);
            // The width shown for beam-web tension is the sum over the rows, while force and
            // formula number come from the total result: rows of 120 and 80 print 200.
            float bef = 0.0f;
            for (int r = 0; r < Rijen(vrb, a); ++r) bef += m.FtdLijfRijEP[r].bef;
            Regel(p, " Trek liggerlijf     :%8.2f %5d %6.1f", m.FtdLijfEP.Fcap / 1000, m.FtdLijfEP.frm, bef);
            Regel(p, " Afsch.liggerlijf    :%8.2f %5d ", m.FvdLijfEP.Fcap / 1000, m.FvdLijfEP.frm);
            Mechanisme(p, " Druk liggerlijf     :%8.2f %5d %6.1f", m.FddLijfEP);
            Mechanisme(p, " Druk liggerflens    :%8.2f %5d %6.1f", m.FddFlensEP);
            Regel(p, " Plooi kolomlijf     :%8.2f %5d", m.FplLijfDP.Fcap / 1000, m.FplLijfDP.frm);
            // Moments are divided by 1e6 where forces take 1000. The width on this line comes from
            // FplLijfConEP, and the formula number stands last instead of in the middle.
            Regel(p, " Mc console          :%8.2f       %6.1f %6d", m.Mc / 1e6, m.FplLijfConEP.bef, m.Mc_Formule);
            Regel(p, " Druk kolomlijf      :%8.2f %5d %6.1f SigmaLf=%6.1f %6.1f kr=%5.2f DP=%6.1f",
                  m.FddLijfDP.Fcap / 1000, m.FddLijfDP.frm, m.FddLijfDP.bef, m.SigmaNdLijf[0], m.SigmaNdLijf[1], m.Kr,
                  m.PlaatsDrukPunt);
            Regel(p, " Mvud                :%8.2f              SigmaFl=%6.1f %6.1f", m.M_vud / 1e6, m.SigmaNdFlens[0],
                  m.SigmaNdFlens[1]);
            Regel(p, "                     : Herv.:%2d  Red.:%2d  MtgKrit.:%2d  MomKlass.:%2d", m.Herverdeling,
                  m.Reduktie, m.MaatgKrit, m.MomentKlassifikatie);
            Regel(p, " FMaxZonderReduktie  : %6.1f        Art. %5d", m.F_max_zonder_reduktie / 1000, m.Artikel);
            krg_PrintSkipLine(p, 1);
        }
        // The right beam comes first here, the reverse of the parts above.
        for (int a = 2; a <= 3; ++a) {
            if (!Aanwezig(vrb, a)) continue;
            const STR_RES_MOMENT& m = vrb->rsm[a - 2];
            const int N = Rijen(vrb, a);
            Vrij(p, N + 3);
            krg_PrintSkipLine(p, 1);
            krg_Printf(p, a == 2 ? " RSM overig per rij: Re" : " RSM overig per rij: Li");
            krg_PrintUnderLine(p);
            krg_Printf(p, " Rij   Ftd_lijf                Ftd_liggerlijf");
            for (int r = N; r >= 1; --r) {
                // d is the tension in the column web and e that in the beam web, both for the same
                // bolt row.
                const STR_RES_BEZWMECH& d = m.FtdLijfRijDP[r - 1];
                const STR_RES_BEZWMECH& e = m.FtdLijfRijEP[r - 1];
                Regel(p, " %3d :%8.2f %5d %6.1f   %8.2f %5d %6.1f", r, d.Fcap / 1000, d.frm, d.bef, e.Fcap / 1000, e.frm,
                      e.bef);
            }
            krg_PrintSkipLine(p, 1);
        }
    });
}
