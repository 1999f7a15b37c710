// The joist floor's report: the input with a figure of the joists, the load factors and the
// factors of the checks, the checks of every combination and the deflection table when extended,
// the governing checks and the floor vibration.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "CQnApplicationInfo.h"
#include "CQnTmpStr.h"
#include "HoutBalklaag.h"
#include "HoutBalklaagTeksten.h"
#include "HoutMateriaal.h"
#include "HoutPrint.h"
#include "HoutTeksten.h"
#include "KrConFiguren.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

using R = STR_HOUT_BALKLAAG;

constexpr double kGrens = 1.004999;
constexpr double kEps = 2.220446049250313e-16;  // 2^-52

const char* T(int n) { return Hout_Tekst(HOUT_GROEP_BALKLAAG, n); }

// An item filled and printed with an attribute item; a "\n" in the item's text starts a new line.
template <class... A>
void Regel(CKrgPagina* p, int item, const char* attribuut, A... waarden) {
    const std::string f = Hout_FormaatZonderLeegBegin(T(item), Hout_EersteTekst(waarden...));
    std::string t = CQnTmpStr(f.c_str(), waarden...).c_str();
    for (size_t i = t.find("\\n"); i != std::string::npos; i = t.find("\\n", i + 1)) t.replace(i, 2, "\n");
    // A line with tabs and no attribute of its own is an input or factor line: its columns at the
    // tab stops of item 240 (the report font is proportional).
    if ((!attribuut || !*attribuut) && t.find('\t') != std::string::npos) attribuut = T(240);
    Hout_PrintRegel(p, t.c_str(), attribuut);
}
void Tekst(CKrgPagina* p, int item, const char* attribuut) { Hout_PrintRegel(p, T(item), attribuut); }

bool Houd(CKrgPagina* p, int n) {
    const int32_t keep[2] = {n, 1};
    return krg_PrintVrij(p, keep, 2, 0.0f, nullptr, nullptr, 0) != 0;
}
void HoudOverslaan(CKrgPagina* p, int n) {
    if (!Houd(p, n)) krg_PrintSkipLine(p, 1);
}
void Titel(CKrgPagina* p, int item) {
    krg_Sel_font(p, 4);
    Tekst(p, item, "");
    krg_PrintUnderLine(p);
    krg_Sel_font(p, 2);
}

const char* Oordeel(double x) { return T(x > kGrens ? 43 : 44); }
const char* DoorbuigingOordeel(double x) { return T(x > kGrens ? 37 : 38); }
const char* Status(int32_t code) { return Hout_String(static_cast<UINT>(code)); }

// The bearing's effective contact length and the clear distance between the bearings (6.1.5).
void OplegLengten(CKrgPagina* p, const R& r) {
    Regel(p, 181, T(72), HoutBalklaag_EffectieveOpleglengte(r), HoutBalklaag_VrijeAfstandOpleggingen(r));
}

// The bearing check of combination i (6.1.5), under its title n.
void Oplegging(CKrgPagina* p, const R& r, int i, const char* n) {
    Regel(p, 69, T(70), n, Status(r.CodeDruk90[i]));
    const double s1 = r.SigmaC90Verdeeld[i], f1 = r.Fc90dVerdeeld[i], s2 = r.SigmaC90Puntlast[i],
                 f2 = r.Fc90dPuntlast[i], uc = r.UCDruk90[i];
    // Both parts press on the same bearing with the same k_c,90 f_c,90,d (or there is no point
    // part): the check is their sum.
    const bool samen = s2 == 0.0 || std::fabs(f1 - f2) <= 1e-9 * std::max(1.0, std::fabs(f1));
    if (!samen) Tekst(p, 71, T(72));
    OplegLengten(p, r);
    if (samen) Regel(p, 182, Oordeel(uc), s1, s2, s1 + s2, f1, uc);
    else Regel(p, 39, Oordeel(uc), s1, f1, s2, f2, uc);
}

// The five rows of the checks of combination i: bending, shear, bearing title and bearing.
void Toetsen(CKrgPagina* p, const R& r, int i, const char* n, const char* n2) {
    const double sm = r.SigmaMd[i], fm = r.Fmd[i], ucm = r.UCBuiging[i];
    Regel(p, 123, Oordeel(ucm), n, Status(r.CodeBuiging[i]), "sm,y,d", sm, "<", fm, "[N/mm\xB2]", ucm);
    const double tau = r.TauD[i], fv = r.Fvd[i], ucv = r.UCAfschuiving[i];
    Regel(p, 41, Oordeel(ucv), n2, Status(r.CodeAfschuiving[i]), tau, fv, ucv);
    Oplegging(p, r, i, n2);
}

const char* Combinatie(int i) { return T(45 + i); }

}  // namespace

float HoutBalklaag_FiguurBreedte(int32_t overspanning) {
    const int32_t L = overspanning > 4000 ? overspanning : 4000;
    return static_cast<float>(2 * L + 2000);
}

void HoutBalklaag_Uitvoer(CKrgPagina* p, const char* kop, const STR_HOUT_BALKLAAG* rec, const int32_t* uitvoerkeuze) {
    if (!p || !rec) return;
    const R& r = *rec;
    const bool uitgebreid = uitvoerkeuze && *uitvoerkeuze != 0;
    const HoutMateriaal J(r.SterkteKlasseBalk, r.KlimaatKlasse);
    const HoutMateriaal S(r.SterkteKlasseBeschot, r.KlimaatKlasse);
    const char* vlak = r.PuntlastVlak == 0 ? "0.05 x 0.05" : r.PuntlastVlak == 1 ? "0.10 x 0.10" : "0.50 x 0.50";
    const bool verdeeld = r.CombinatieActief[1] != 0, punt = r.CombinatieActief[3] != 0;
    const char* titel = kop ? kop : Hout_String(HBL_TXT_TITEL);

    // 1. Start.
    Houd(p, 9);
    krg_SetTabelGeg1(p, titel, HOUT_TABEL_BALKLAAG);
    krg_Sel_font(p, 3);
    krg_PrintSkipLine(p, 1);
    krg_PrintLine(p, titel, -1);
    krg_PrintUnderLine(p);
    krg_Sel_font(p, 2);
    krg_PrintSkipLine(p, 1);
    Titel(p, 4);

    // 2. General data.
    Regel(p, 5, "", r.BalkBreedte, r.BalkHoogte, J.Naam.c_str());
    Regel(p, 6, "", r.Overspanning, J.KlimaatKlasseTekst.c_str());
    Regel(p, 7, "", r.OplegLengte, r.Referentieperiode);
    Regel(p, 8, "", r.HartOpHart, r.FrequentieGrens);
    if (punt) {
        Regel(p, 10, "", S.Naam.c_str());
        const double ei = r.EIBeschot;
        Regel(p, 9, T(11), r.BeschotDikte, ei);
    }

    // 3. Permanent loads.
    Houd(p, 5);
    krg_Sel_font(p, 4);
    krg_PrintSkipLine(p, 1);
    Tekst(p, 13, T(14));
    krg_PrintUnderLine(p);
    krg_Sel_font(p, 2);
    const double eg = r.EigenGewicht, extra = r.ExtraBelasting;
    Regel(p, 15, "", eg);
    Regel(p, 18, T(20), extra);
    Regel(p, 19, "", eg + extra);

    // 4. Variable loads.
    if (verdeeld || punt) {
        Houd(p, 6);
        krg_Sel_font(p, 4);
        krg_PrintSkipLine(p, 1);
        Tekst(p, 56, "");
        krg_PrintUnderLine(p);
        krg_Sel_font(p, 2);
        if (verdeeld) {
            const double prep = r.Prep, sch = r.Scheidingswanden, psi0 = r.Psi0, psi2 = r.Psi2;
            Regel(p, 73, T(74), prep + sch, prep, sch);
            Regel(p, 59, T(122), psi0);
            Regel(p, 64, T(122), psi2);
        }
        if (punt) {
            const double qk = r.PuntlastQk, ar = r.AlphaR;
            Regel(p, 60, T(58), qk);
            Regel(p, 61, T(58), vlak);
            Regel(p, 62, T(63), ar);
        }
    }

    // 5. Figure.
    {
        const int32_t keep[2] = {2, 1};
        krg_PrintVrij(p, keep, 2, 30.0f, nullptr, nullptr, 0);
        const float W = HoutBalklaag_FiguurBreedte(r.Overspanning);
        const float x0 = W * -0.095f;
        if (Fig_Start(p, 0.0f, W, x0, 1200.0f, -114.0f, 30.0f, 1.25f)) {
            char label[48];
            std::snprintf(label, sizeof label, "%d x %d", r.BalkBreedte, r.BalkHoogte);
            const FigPunt P1{500.0f, 500.0f}, P2{static_cast<float>(r.Overspanning + 500), 500.0f};
            Fig_Oplegging(p, {P1, P2}, 1, 1, 300.0f);
            // The distributed load drawn as the load block over the joist.
            Fig_VerdeeldeLast(p, P1, P2, "q");
            Fig_Maatlijn(p, 1, 1, P1, P2, 500.0f, label, 0);
            if (punt) {
                const FigPunt Q1{static_cast<float>(r.Overspanning + 1500), 500.0f},
                    Q2{static_cast<float>(2 * r.Overspanning + 1500), 500.0f};
                Fig_Oplegging(p, {Q1, Q2}, 1, 1, 300.0f);
                Fig_Pijl(p, Q1, {static_cast<float>(r.Overspanning) / 2.0f, 0.0f}, 500.0f, "Q", -1);
                Fig_Maatlijn(p, 1, 1, Q1, Q2, 500.0f, label, 0);
            }
        }
        if (!krg_FigEnd(p)) return;
        krg_Set_Schaal(p, 0.0f);
        krg_Sel_font(p, 2);
    }

    // 6. Factors.
    Houd(p, 10);
    krg_PrintSkipLine(p, 1);
    Tekst(p, 23, "");
    const double gGa = r.GammaG_a, gQa = r.GammaQ_a, gGb = r.GammaG_b, gQb = r.GammaQ_b;
    Regel(p, 118, T(119), gGa, gQa);
    Regel(p, 120, T(121), gGb, gQb);
    PrintNormEnWaarde(p, T(81), T(83), T(82), static_cast<double>(r.GammaM));
    // The depth factor of f_m,d and the creep factor of w_fin, which the checks below use.
    Regel(p, 241, "", static_cast<double>(r.KhBuiging), static_cast<double>(r.PsiKrp));
    krg_PrintSkipLine(p, 1);
    // The title of the factors per combination is their table's head, without a rule.
    krg_TabelKopBegin(p);
    Tekst(p, 27, T(26));
    krg_TabelKopEinde(p);
    const int d = !verdeeld && !punt ? 0 : 4;
    const double kv = r.Kc90Verdeeld, kp = r.Kc90Puntlast;
    // b_ef = kcr b is no whole number: printed with one decimal, not cut to an int.
    if (std::fabs(static_cast<double>(r.UCBuiging[d])) > kEps)
        Regel(p, 51, T(54), static_cast<double>(r.Kmod[d]), static_cast<double>(r.BEffectief[d]));
    if (verdeeld) {
        Regel(p, 28, T(54), static_cast<double>(r.Kmod[0]), static_cast<double>(r.BEffectief[0]), kv);
        Regel(p, 29, T(54), static_cast<double>(r.Kmod[1]), static_cast<double>(r.BEffectief[1]), kv);
    }
    if (punt) {
        Regel(p, 30, T(54), static_cast<double>(r.Kmod[2]), static_cast<double>(r.BEffectief[2]), kv, kp);
        Regel(p, 31, T(54), static_cast<double>(r.Kmod[3]), static_cast<double>(r.BEffectief[3]), kv, kp);
    }

    // 7. Input only in an automatic test run that asks for it.
    if (QnTestRun_IsSecondFlag()) return;

    // 9. Detailed checks.
    if (uitgebreid) {
        Houd(p, 7);
        krg_PrintSkipLine(p, 1);
        Titel(p, 33);
        if (std::fabs(static_cast<double>(r.UCBuiging[d])) > kEps) {
            Toetsen(p, r, d, T(55), "");
            krg_PrintSkipLine(p, 1);
        }
        if (verdeeld) {
            Houd(p, 6);
            Toetsen(p, r, 0, Combinatie(0), "");
            HoudOverslaan(p, 6);
            Toetsen(p, r, 1, Combinatie(1), "");
        }
        if (punt) {
            HoudOverslaan(p, 10);
            Toetsen(p, r, 2, Combinatie(2), "");
            krg_PrintSkipLine(p, 1);
            Toetsen(p, r, 3, Combinatie(3), "");
        }
    }

    // 10. Detailed deflections.
    if (uitgebreid && r.MaatgevendEinddoorbuiging >= 0) {
        Houd(p, 8);
        krg_PrintSkipLine(p, 1);
        Titel(p, 93);
        Regel(p, 94, "", static_cast<double>(r.Iy) / 1.0e4, static_cast<double>(r.Iz) / 1.0e4);
        Regel(p, 95, T(100), static_cast<double>(r.Ed), static_cast<double>(r.Psi2));
        Regel(p, 96, T(101), static_cast<double>(r.WGEnkel), static_cast<double>(r.PsiKrp));
        Regel(p, 97, T(102), 0.0, static_cast<double>(r.Psi2));
        if (r.KruipOptie) {
            Tekst(p, 98, T(99));
            Tekst(p, 104, "");
        }
        Houd(p, 6);
        krg_PrintSkipLine(p, 1);
        Tekst(p, 110, "");
        Tekst(p, 111, T(151));
        Houd(p, 3);
        const int vlag[3] = {r.CombinatieActief[0], r.CombinatieActief[1], r.CombinatieActief[3]};
        for (int j = 0; j < 3; ++j) {
            if (!vlag[j]) continue;
            std::string c[5];
            if (std::fabs(static_cast<double>(r.WInst[j])) > 0.001) {
                const double w[4] = {j == 0 ? r.WInst[0] : r.DoorbC[j], j == 0 ? r.DoorbA[0] : r.DoorbD[j],
                                     r.WBijkomend[j], j == 0 ? r.DoorbB[0] : r.DoorbE[j]};
                for (int k = 0; k < 4; ++k) c[k + 1] = Hout_ZonderMinNul(CQnTmpStr(T(114), w[k]).c_str());
            } else {
                c[0] = T(113);
            }
            Regel(p, 112, "", T(115 + j), c[0].c_str(), c[1].c_str(), c[2].c_str(), c[3].c_str(), c[4].c_str());
        }
        Houd(p, 22);
        krg_PrintSkipLine(p, 1);
        Tekst(p, 131, "");
        Regel(p, 132, "", "permanent");
        Tekst(p, 133, T(134));
        Tekst(p, 135, T(136));
        Tekst(p, 137, T(138));
        Tekst(p, 139, T(140));
        Regel(p, 132, "", "veranderlijk");
        Tekst(p, 141, T(142));
        Tekst(p, 143, T(144));
        Tekst(p, 146, T(147));
        Tekst(p, 148, T(149));
        Tekst(p, 91, "");
        Tekst(p, 150, "");
        Tekst(p, 145, "");
        const int e = r.MaatgevendEinddoorbuiging, b = r.MaatgevendBijkomend;
        if (e == b) {
            Regel(p, 109, "", T(115 + e));
        } else {
            Regel(p, KRLIB_GetNormLast() == 4 ? 108 : 152, "", T(115 + b));
            Regel(p, 107, "", T(115 + e));
        }
    }

    // 11. Summary.
    HoudOverslaan(p, 11);
    if (!uitgebreid) krg_PrintSkipLine(p, 1);
    krg_Sel_font(p, 4);
    Tekst(p, 34, "");
    krg_Sel_font(p, 2);
    krg_PrintUnderLine(p);
    // Every governing check names its combination: under the permanent load alone that is the
    // permanent combination (6.10a), not "no combination".
    const auto naam = [&](int i) { return Combinatie(i); };
    // A governing index of -1 (no active combination) has no row to print.
    if (r.MaatgevendBuiging >= 0) {
        const int i = r.MaatgevendBuiging;
        const double sm = r.SigmaMd[i], fm = r.Fmd[i], uc = r.UCBuiging[i];
        Regel(p, 123, Oordeel(uc), naam(i), Status(r.CodeBuiging[i]), "sm,y,d", sm, "<", fm, "[N/mm\xB2]", uc);
    }
    if (r.MaatgevendAfschuiving >= 0) {
        const int i = r.MaatgevendAfschuiving;
        const double tau = r.TauD[i], fv = r.Fvd[i], uc = r.UCAfschuiving[i];
        Regel(p, 41, Oordeel(uc), naam(i), Status(r.CodeAfschuiving[i]), tau, fv, uc);
    }
    if (r.MaatgevendDruk90 >= 0) {
        Oplegging(p, r, r.MaatgevendDruk90, naam(r.MaatgevendDruk90));
    }
    if (r.MaatgevendBuiging < 0 && r.MaatgevendAfschuiving < 0 && r.MaatgevendDruk90 < 0)
        PrintMetAttribuut(p, Hout_String(HBL_TXT_GEEN_ACTIEF), "");
    krg_PrintSkipLine(p, 1);
    if (r.MaatgevendBijkomend >= 0 && r.MaatgevendBijkomend <= 2) {
        const double grens = r.Overspanning * r.GrensBijkomend, w = r.DoorbuigingBijkomend;
        const double uc = grens > 0.0 ? w / grens : 999.0;
        Regel(p, KRLIB_GetNormHout() == 4 ? 32 : 35, DoorbuigingOordeel(uc), T(66 + r.MaatgevendBijkomend), w, grens, uc);
    }
    if (r.MaatgevendEinddoorbuiging >= 0 && r.MaatgevendEinddoorbuiging <= 2) {
        const double grens = r.Overspanning * r.GrensEind, w = r.DoorbuigingEind;
        const double uc = grens > 0.0 ? w / grens : 999.0;
        Regel(p, 36, DoorbuigingOordeel(uc), T(66 + r.MaatgevendEinddoorbuiging), w, grens, uc);
    }

    // 12. Vibration.
    const double f1 = r.F1;
    if (r.TrillingControle && f1 > 0.0) {
        Houd(p, 19);
        krg_PrintSkipLine(p, 1);
        krg_Sel_font(p, 4);
        Tekst(p, 155, "");
        krg_Sel_font(p, 2);
        krg_PrintUnderLine(p);
        double fa = 0, fb = 0, fc = 0;
        EN5_P11_Bepaal_7_3_3_Factor_a_en_b_ahv_Figuur_7_2(&fa, &fb, &fc);
        if (uitgebreid) {
            Regel(p, 156, "", static_cast<double>(r.TrillingUitvoer1));
            Regel(p, 157, "", static_cast<double>(r.EIBeschot));
            Regel(p, 158, "", static_cast<double>(r.TrillingUitvoer2));
            Regel(p, 159, T(171), fc);
            Regel(p, 160, "", fa);
            Regel(p, 161, "", fb);
        }
        Regel(p, 162, "", f1);
        if (uitgebreid) {
            Regel(p, 163, "", static_cast<double>(r.TrillingUitvoer3));
            Regel(p, 164, "", static_cast<double>(r.SnelheidGrens));
            Regel(p, 165, T(172), static_cast<double>(r.Snelheid));
        }
        krg_PrintSkipLine(p, 1);
        const double ucw = r.UCDoorbuigingEenheidslast, ucv = r.UCSnelheid;
        // (7.3) and (7.4) hold for floors above 8 Hz only (7.3.3(1)): below it their ratios would
        // read as checks made.
        if (!HoutBalklaag_FrequentieTeLaag(r)) {
            Regel(p, 168, ucw > kGrens ? T(167) : "", fa * ucw, fa, ucw);
            Regel(p, 170, ucv > kGrens ? T(169) : "", static_cast<double>(r.SnelheidGrens),
                  static_cast<double>(r.Snelheid), ucv);
            krg_PrintSkipLine(p, 1);
        }
        const std::string waarschuwing(80, 'I');
        // f1 at or below the lower bound is no warning but a check the floor fails (7.3.3(1)):
        // the lines take the attribute of a failed check, with the ratio the verdict takes.
        if (HoutBalklaag_FrequentieTeLaag(r)) {
            Tekst(p, 173, T(167));
            Regel(p, 174, T(167), f1, EN5_P11_7_3_3_OndergrensEigenfrequentie(), HoutBalklaag_FrequentieVerhouding(r));
        }
        if (r.BeschotDikte < 1)
            for (int t : {175, 176, 177}) Tekst(p, t, waarschuwing.c_str());
        if (static_cast<double>(r.TrillingUitvoer2) <= 0.0)
            for (int t : {178, 179, 180}) Tekst(p, t, waarschuwing.c_str());
    }
}
