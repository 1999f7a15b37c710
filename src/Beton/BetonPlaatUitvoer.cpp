// The outputs of the balcony slab and the stair landing: geometry, materials, reinforcement,
// minimum cover, loads and per element its bending, crack and deflection checks with a verdict.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BetonBalkon.h"
#include "BetonBordes.h"
#include "BetonModules.h"
#include "BetonUitvoerGedeeld.h"
#include "CQnApplicationInfo.h"
#include "CQnRct.h"
#include "KrConAntwoorden.h"
#include "QnString.h"
#include "plat_krdlg.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr double kEps52 = 2.220446049250313e-16;  // 2^-52

const char* B(int n) { return Beton_FormaatB(n); }
void Attr(CKrgPagina* p, int n) { krg_SetAttrib(p, Beton_TekstB(n)); }
void Plain(CKrgPagina* p) { krg_SetAttrib(p, ""); }
void Regel(CKrgPagina* p, int n) { krg_Printf(p, "%s", B(n)); }
std::string Tekst20(const char (&t)[20]) { return BetonTekst(t); }

std::string Woord(const char* lijst, int n, int i) {
    const auto w = Beton_Lijst(lijst, n);
    return i >= 0 && i < static_cast<int>(w.size()) ? w[static_cast<size_t>(i)] : std::string();
}

void Titel(CKrgPagina* p, int n) {
    Attr(p, 11);
    Regel(p, n);
    Plain(p);
}

// A verdict line: the pass word, or the fail word through the emphasis.
void Oordeel(CKrgPagina* p, int n, bool faalt) {
    Plain(p);
    const std::string w = Woord(Beton_TekstB(43), 18, faalt ? 1 : 0);
    if (faalt)
        Plaat_PrintMetNadruk(p, n, w.c_str());
    else
        krg_Printf(p, B(n), w.c_str());
}

// A bending block fails when the calculation marked it or the bars given are fewer than needed:
// As,nodig / As,aanwezig above 1.000, as the job's unity check takes it.
bool Faalt(const STR_STROOK_WAPENING& w) {
    const double nodig = w.Nodig, aanwezig = w.Aanwezig;
    const double uc = aanwezig > kEps52 ? nodig / aanwezig : nodig > kEps52 ? 999.0 : 0.0;
    // The verdict reads the unrounded ratio (as a float), not the printed areas or a margin on them.
    return w.Melding != 0 || static_cast<float>(uc) > 1.0f;
}

// The areas with the d of the tension face the step took, so that As,nodig can be followed; no d
// without a moment (no face in tension, nothing asked of the bars).
void AsRegel(CKrgPagina* p, const STR_STROOK_WAPENING& w) {
    if (w.D > 0.0f)
        krg_Printf(p, B(65), static_cast<double>(w.Nodig), static_cast<double>(w.Aanwezig), static_cast<double>(w.D));
    else
        krg_Printf(p, B(104), static_cast<double>(w.Nodig), static_cast<double>(w.Aanwezig));
}

void Buiging(CKrgPagina* p, int regel, const STR_STROOK_WAPENING& w) {
    Attr(p, 67);
    krg_Printf(p, B(regel), static_cast<double>(w.M));
    Attr(p, 47);
    AsRegel(p, w);
}

// The design yield strength of the record's steel, from the same material the calculation builds
// (fyk / gamma_s of the design situation); 0 when it cannot be built.
double Fyd(int32_t soort, double fyk, double eps, int32_t spanrek) {
    KRBET_HMATERIAAL staal{};
    staal = nullptr;
    const int32_t ok = KRBET_Create_BetonStaal(soort, fyk, eps, spanrek, 0, 0, &staal, 0);
    const KRBET_MATERIAAL* m = staal.get();
    const double fyd = ok && m ? static_cast<double>(m->fyd) : 0.0;
    KRBET_Delete_Materiaal(&staal);
    return fyd;
}

// The crack block: the serviceability moment with the steel stress, the widths, and with a full
// crack pattern the strain difference and crack spacing.
// The crack block; beside the Part's lines the modular ratio of the cracked section that gave
// sigma_s, and kx of the Dutch annex where it raises wmax (the exposure class of the checked face).
void Scheur(CKrgPagina* p, const STR_STROOK_SCHEUR& s, double alphaE, int32_t milieu) {
    Beton_Reserveer(p, 8);
    krg_PrintSkipLine(p, 1);
    Regel(p, 51);
    Attr(p, 52);
    krg_Printf(p, B(53), static_cast<double>(s.M), static_cast<double>(s.Overig[1]));
    if (alphaE > 0.0) krg_Printf(p, B(58), alphaE);
    Attr(p, 54);
    krg_Printf(p, B(55), static_cast<double>(s.Resultaat[1]), static_cast<double>(s.Resultaat[0]));
    const double basis = KRBET_Bepaal_wmax(milieu, 1.0, 1.0), wmax = s.Resultaat[1];
    if (milieu > MIL_XC1 && KRLIB_GetNormBeton() == 2 && basis > 0.0 && wmax > 0.0)
        krg_Printf(p, B(74), basis, wmax / basis);
    if (s.Type == 1) krg_Printf(p, B(56), static_cast<double>(s.Volledig[1]), static_cast<double>(s.Overig[0]));
    Oordeel(p, 57, s.Melding != 0);  // 13 (wk above wmax) or 174 (sigma_s above 0.8 fyk)
}

// Es/Ec,eff of the crack step: Ec,eff = Ecm/(1 + phi) with the record's creep factor.
double ModulaireVerhouding(double fck, double kruip) {
    const double Ec = EN2_P11_3_1_1_Ecm(fck) / (1.0 + std::max(kruip, 0.0));
    return Ec > 0.0 ? EN2_P11_3_2_7_Es() / Ec : 0.0;
}

// The deflection block of {d2, L/250, d2 - d1, L/333}: it passes when both deflections are known
// and below their limits.
void Doorbuiging(CKrgPagina* p, double d2, double grens1, double dd, double grens2) {
    const double F1 = std::fabs(d2), F2 = grens1;
    const double G1 = std::fabs(dd), G2 = grens2;
    krg_Printf(p, B(59), F1, F2);
    krg_Printf(p, B(60), G1, G2);
    const bool goed = F1 > kEps52 && G1 > kEps52 && F2 > F1 && G2 > G1;
    Oordeel(p, 61, !goed);
}


void Dekking(CKrgPagina* p, HINSTANCE tekst, const STR_MINIMUMDEKKING* blokken, int32_t n) {
    krg_PrintSkipLine(p, 1);
    krg_PrintUnderLine(p);
    STR_MINIMUMDEKKING kopie[2];
    std::memcpy(kopie, blokken, sizeof(STR_MINIMUMDEKKING) * static_cast<size_t>(n));
    EN_PrintDekking(p, tekst, KrCon_PakketFamilie(), KRLIB_GetNormBeton(), nullptr, kopie, n, 0, 1);
}

void Belastingfactoren(CKrgPagina* p, double g1, double g2, double q1, double q2) {
    Regel(p, 30);
    Attr(p, 31);
    krg_Printf(p, B(32), g1, g2);
    krg_Printf(p, B(33), q1, q2);
    Plain(p);
}

// The head of the load block: the load factors, the self weight and the first load.
void Belastingkop(CKrgPagina* p, int regels, double g1, double g2, double q1, double q2, double eigen, double vloer,
                  double last) {
    Beton_Reserveer(p, regels);
    krg_PrintSkipLine(p, 1);
    Attr(p, 11);
    Regel(p, 29);
    krg_PrintUnderLine(p);
    Plain(p);
    Belastingfactoren(p, g1, g2, q1, q2);
    Regel(p, 34);
    Attr(p, 35);
    krg_Printf(p, B(37), eigen, vloer);
    Attr(p, 36);
    krg_Printf(p, B(38), last);
}

// The head of the results with the bending of the transport and final stages (line `regel` under the title).
void Buigingskop(CKrgPagina* p, int regel, const STR_STROOK_WAPENING& transport, const STR_STROOK_WAPENING& eindfase) {
    Attr(p, 11);
    Regel(p, 45);
    krg_PrintUnderLine(p);
    Regel(p, regel);
    Plain(p);
    Regel(p, 46);
    Buiging(p, 48, transport);
    Buiging(p, 49, eindfase);
    Oordeel(p, 50, Faalt(transport) || Faalt(eindfase));
}

}  // namespace

void Plaat_PrintMetNadruk(CKrgPagina* p, int n, const char* argument) {
    char regel[80] = {};
    std::snprintf(regel, sizeof regel, B(n), argument ? argument : "");
    const int lengte = std::min(QN_LengthWithoutTrailingBlanks(regel), 58);
    krg_SetAttrib(p, std::string(static_cast<size_t>(std::max(lengte, 0)), 'C').c_str());
    krg_Printf(p, "%s", regel);
    Plain(p);
}

void Balkonplaat_PrintUitvoer(CKrgPagina* p, HINSTANCE tekst, STR_BETON_BALKONPLAAT* r) {
    if (!r) return;
    STR_BALKON_RESULTATEN& res = *BalkonResultaten(r);
    if (p && Beton_LaadUitvoerTekstenPlaat(tekst)) [&] {
        const double* G = r->Geometrie;
        const double* L = r->Belasting;
        Beton_Reserveer(p, 7);
        Attr(p, 11);
        Regel(p, 0);
        krg_PrintUnderLine(p);
        Regel(p, 77);
        Plain(p);
        krg_Printf(p, B(78), static_cast<double>(G[4]), static_cast<double>(G[1]));
        // The record holds no count beside the slab thickness.
        krg_Printf(p, B(79), static_cast<double>(G[0]));
        krg_Printf(p, B(80), static_cast<double>(G[2]), static_cast<double>(G[5]));
        krg_Printf(p, B(81), static_cast<double>(G[3]), static_cast<double>(G[6]));

        Beton_Reserveer(p, 15);
        krg_PrintSkipLine(p, 1);
        Attr(p, 11);
        Regel(p, 82);
        krg_PrintUnderLine(p);
        Plain(p);
        krg_Printf(p, B(83), Tekst20(r->BetonKwaliteit).c_str(), static_cast<double>(r->GrootsteKorrel));
        krg_Printf(p, B(99), static_cast<double>(r->SG_Beton));
        // The concrete-type code selects the diagram names as in the beam outputs.
        krg_Printf(p, B(18), Beton_DiagramBeton(r->TypeSpanRekBeton));
        const int32_t k = r->StaalSoort - 1;
        const auto staal = Beton_Lijst(Beton_TekstA(11), 10);
        if (k < 0 || k >= static_cast<int32_t>(staal.size())) return;
        // The grade with its fyk and fyd, so that the steel the calculation took can be checked.
        const double fyk = r->StaalKwaliteit;
        krg_Printf(p, B(84), staal[static_cast<size_t>(k)].c_str(), fyk,
                   Fyd(r->StaalSoort, fyk, r->Eps_uk_Waarde, r->TypeSpanRekStaal), static_cast<double>(r->KruipFactor));
        krg_Printf(p, B(19), Beton_DiagramStaal(r->TypeSpanRekStaal));
        const auto milieu = Beton_Lijst(Beton_TekstA(3), 18);
        const int32_t m0 = r->MilieuGegevens[0].Milieu - 1000, m1 = r->MilieuGegevens[1].Milieu - 1000;
        const int32_t nm = static_cast<int32_t>(milieu.size());
        if (m0 < 0 || m0 >= nm || m1 < 0 || m1 >= nm) return;
        krg_Printf(p, B(87), milieu[static_cast<size_t>(m0)].c_str(), milieu[static_cast<size_t>(m1)].c_str());
        krg_Printf(p, B(88), static_cast<double>(r->Dekking[0]), static_cast<double>(r->MinDekking[0]),
                   static_cast<double>(r->Dekking[1]), static_cast<double>(r->MinDekking[1]));

        // As in the calculation: 1 is the outer layer, any other value the inner one.
        krg_Printf(p, B(21), Woord(Beton_TekstB(26), 2, r->LaagHoofdwapening == 1 ? 0 : 1).c_str(),
                   static_cast<double>(r->DiameterVerdeelWapening));
        krg_Printf(p, B(22), Tekst20(r->WapeningTransport).c_str(), Tekst20(r->WapeningEindfase).c_str());
        krg_Printf(p, B(93), Tekst20(r->WapeningBalustrade).c_str());
        krg_Printf(p, B(94), Tekst20(r->WapeningGevel).c_str());
        krg_Printf(p, B(95), Woord(Beton_TekstB(92), 2, r->ZijdeTransportWapening).c_str());
        Dekking(p, tekst, r->MinDekkingGegevens, 2);

        Belastingkop(p, 12, L[5], L[6], L[7], L[11], L[4], L[9], L[0]);
        // The balcony's second value is its edge load in kN/m, not the landing's second point load.
        char rand[200] = {};
        LoadStringA(KRLIB_GetTxtLib(), 85000, rand, sizeof rand);
        krg_Printf(p, rand, static_cast<double>(L[3]));
        Attr(p, 40);
        krg_Printf(p, B(41), static_cast<double>(L[8]));
        Attr(p, 35);
        krg_Printf(p, B(42), static_cast<double>(L[10]));
        Plain(p);
        krg_Printf(p, B(72), static_cast<double>(L[1]));
        krg_Printf(p, B(73), static_cast<double>(L[2]));
        if (QnTestRun_IsSecondFlag()) return;
        int32_t n1 = 0, n2 = 0, n3 = 0;
        KRBET_GetAantalMeldingen(&res.Meldingen, &n1, &n2, &n3);
        if (n3 == 0) {
            Beton_Reserveer(p, 8);
            krg_PrintSkipLine(p, 2);
            Buigingskop(p, 77, res.Transport, res.Eindfase);
            const double ae = ModulaireVerhouding(r->BetonSterkte, r->KruipFactor);
            const int32_t milieu = r->MilieuGegevens[1].Milieu;
            Scheur(p, res.EindfaseScheur, ae, milieu);
            Beton_Reserveer(p, 4);
            krg_PrintSkipLine(p, 1);
            Doorbuiging(p, res.Doorbuiging[0], res.Doorbuiging[1], res.Doorbuiging[2], res.Doorbuiging[3]);
            const struct {
                int titel;
                const STR_STROOK_WAPENING& w;
                const STR_STROOK_SCHEUR& s;
            } balken[] = {{97, res.Balustrade, res.BalustradeScheur}, {98, res.Gevel, res.GevelScheur}};
            for (int i = 0; i < 2; ++i) {
                const auto& b = balken[i];
                if (!BalkonBalkAanwezig(*r, i)) {
                    // A beam of height or width 0 is named as absent: there is nothing to check.
                    krg_PrintSkipLine(p, 1);
                    krg_Printf(p, B(103), Beton_TekstB(b.titel));
                    continue;
                }
                Beton_Reserveer(p, 6);
                krg_PrintSkipLine(p, 1);
                Titel(p, b.titel);
                Regel(p, 46);
                Buiging(p, 49, b.w);
                Oordeel(p, 50, Faalt(b.w));
                Scheur(p, b.s, ae, milieu);
            }
            krg_PrintSkipLine(p, 2);
        }
        Beton_PrintMeldingen(p, &res.Meldingen);
    }();
    KRBET_FreeMeldingen(&res.Meldingen);
    Beton_VrijUitvoerTeksten();
}

void Bordes_PrintUitvoer(CKrgPagina* p, HINSTANCE tekst, STR_BETON_BORDESPLAAT* r) {
    if (!r) return;
    STR_BORDES_RESULTATEN& res = *BordesResultaten(r);
    if (p && Beton_LaadUitvoerTekstenPlaat(tekst)) [&] {
        const double* G = r->Geometrie;
        const double* L = r->Belasting;
        // Both elements are calculated from this record; the switch makes the flight a slab or a
        // slab between stringers.
        const bool bomen = r->GeometrieOptie[0] != 0;
        Beton_Reserveer(p, 11);
        Attr(p, 11);
        Regel(p, 0);
        krg_PrintUnderLine(p);
        Regel(p, 1);
        Plain(p);
        // The landing is calculated per metre of its width: a width only when one was typed.
        if (G[2] > 0.0) krg_Printf(p, B(2), static_cast<double>(G[9]), static_cast<double>(G[2]));
        else krg_Printf(p, B(102), static_cast<double>(G[9]));
        krg_Printf(p, B(3), static_cast<double>(G[6]), static_cast<double>(G[13]));
        Titel(p, 4);
        krg_Printf(p, B(5), static_cast<double>(G[10]), static_cast<double>(G[12]));
        krg_Printf(p, B(6), static_cast<double>(G[3]), static_cast<double>(G[11]));
        krg_Printf(p, B(7), static_cast<double>(G[7]), static_cast<double>(G[0]));
        CString woord = QnRct_NeeJa(bomen ? 1 : 0);
        woord.MakeLower();
        krg_Printf(p, B(8), woord.GetString());
        if (bomen) krg_Printf(p, B(9), static_cast<double>(G[4]), static_cast<double>(G[1]));
        krg_Printf(p, B(10), static_cast<double>(G[5]), static_cast<double>(G[8]));

        Beton_Reserveer(p, 15);
        krg_PrintSkipLine(p, 1);
        Attr(p, 11);
        Regel(p, 14);
        krg_PrintUnderLine(p);
        Plain(p);
        // The minimum cover the cover table below works out (cmin of the face), not the
        // record's own field.
        const double cmin = r->MinDekkingGegevens.cmin;
        krg_Printf(p, B(15), Tekst20(r->BetonKwaliteit).c_str(), static_cast<double>(r->Dekking), cmin);
        krg_Printf(p, B(16), static_cast<double>(r->GrootsteKorrel), static_cast<double>(r->SG_Beton));
        krg_Printf(p, B(18), Beton_DiagramBeton(r->TypeSpanRekBeton));
        const auto milieu = Beton_Lijst(Beton_TekstA(3), 18);
        const int32_t m = r->MilieuGegevens.Milieu - 1000;
        if (m < 0 || m >= static_cast<int32_t>(milieu.size())) return;
        krg_Printf(p, B(17), milieu[static_cast<size_t>(m)].c_str(), static_cast<double>(r->KruipFactor));
        const auto staal = Beton_Lijst(Beton_TekstA(11), 10);
        const int32_t k = r->StaalSoort - 1;
        if (k < 0 || k >= static_cast<int32_t>(staal.size())) return;
        // The grade with its fyk and fyd, as for the balcony.
        const double fyk = r->StaalKwaliteit;
        krg_Printf(p, B(20), staal[static_cast<size_t>(k)].c_str(), fyk,
                   Fyd(r->StaalSoort, fyk, r->Eps_uk_Waarde, r->TypeSpanRekStaal));
        krg_Printf(p, B(19), Beton_DiagramStaal(r->TypeSpanRekStaal));

        Titel(p, 1);
        // As in the calculation: 1 is the outer layer, any other value the inner one.
        krg_Printf(p, B(21), Woord(Beton_TekstB(26), 2, r->LaagHoofdwapening == 1 ? 0 : 1).c_str(),
                   static_cast<double>(r->DiameterVerdeelWapening));
        krg_Printf(p, B(22), Tekst20(r->WapeningTransport).c_str(), Tekst20(r->WapeningEindfase).c_str());
        krg_Printf(p, B(23), Tekst20(r->WapeningStrook).c_str());
        Titel(p, 4);
        if (bomen) {
            krg_Printf(p, B(24), Tekst20(r->WapeningTrapEindfase).c_str());
            krg_Printf(p, B(25), Tekst20(r->WapeningBoomBoven).c_str(), Tekst20(r->WapeningBoomOnder).c_str());
        } else {
            krg_Printf(p, B(22), Tekst20(r->WapeningTrapTransport).c_str(), Tekst20(r->WapeningTrapEindfase).c_str());
        }
        krg_Printf(p, B(27), Tekst20(r->WapeningNeus).c_str());
        Dekking(p, tekst, &r->MinDekkingGegevens, 1);

        Belastingkop(p, 10, L[5], L[6], L[7], L[9], L[2], L[8], L[1]);
        krg_Printf(p, B(39), static_cast<double>(L[3]));
        Attr(p, 40);
        krg_Printf(p, B(41), static_cast<double>(L[4]));
        krg_Printf(p, B(42), static_cast<double>(L[0]));
        if (QnTestRun_IsSecondFlag()) return;
        int32_t n1 = 0, n2 = 0, n3 = 0;
        KRBET_GetAantalMeldingen(&res.Meldingen, &n1, &n2, &n3);
        if (n3 == 0) {
            krg_PrintSkipLine(p, 2);
            Beton_Reserveer(p, 8);
            Buigingskop(p, 1, res.Transport, res.Eindfase);
            const double ae = ModulaireVerhouding(r->BetonSterkte, r->KruipFactor);
            const int32_t milieu = r->MilieuGegevens.Milieu;
            Beton_Reserveer(p, 7);
            Scheur(p, res.EindfaseScheur, ae, milieu);
            Beton_Reserveer(p, 7);
            krg_PrintSkipLine(p, 1);
            Titel(p, 62);
            Regel(p, 46);
            Buiging(p, 49, res.Strook);
            Oordeel(p, 50, Faalt(res.Strook));
            Beton_Reserveer(p, 7);
            Scheur(p, res.StrookScheur, ae, milieu);
            Beton_Reserveer(p, 4);
            krg_PrintSkipLine(p, 1);
            Doorbuiging(p, res.StrookDoorbuiging[0], res.StrookDoorbuiging[1], res.StrookDoorbuiging[2], res.StrookDoorbuiging[3]);

            Beton_Reserveer(p, 8);
            krg_PrintSkipLine(p, 1);
            Titel(p, 4);
            Regel(p, bomen ? 64 : 63);
            if (bomen) {
                // What one stringer carries: its own weight below the tread slab and its half of
                // the flight.
                const BordesTrapLast t = BordesTrapLasten(r);
                Plain(p);
                krg_Printf(p, B(100), t.boomEigen);
                krg_Printf(p, B(101), t.g, t.q);
            }
            Buiging(p, 48, res.TrapTransport);
            Buiging(p, 49, res.TrapEindfase);
            Oordeel(p, 50, Faalt(res.TrapTransport) || Faalt(res.TrapEindfase));
            Scheur(p, res.TrapScheur, ae, milieu);
            Beton_Reserveer(p, 4);
            krg_PrintSkipLine(p, 1);
            Doorbuiging(p, res.TrapDoorbuiging[0], res.TrapDoorbuiging[1], res.TrapDoorbuiging[2], res.TrapDoorbuiging[3]);

            Beton_Reserveer(p, 8);
            krg_PrintSkipLine(p, 1);
            Regel(p, 66);
            Regel(p, 46);
            Attr(p, 67);
            krg_Printf(p, B(49), static_cast<double>(res.Neus.M));
            Attr(p, 47);
            AsRegel(p, res.Neus);
            Attr(p, 67);
            krg_Printf(p, B(68), static_cast<double>(res.NeusKracht));
            Attr(p, 69);
            const double tau = res.NeusTau, tauRd = res.NeusTauBeton;
            krg_Printf(p, B(70), tau, tauRd);
            Oordeel(p, 71, !(!Faalt(res.Neus) && tauRd > tau));
            krg_PrintSkipLine(p, 2);
        }
        Beton_PrintMeldingen(p, &res.Meldingen);
    }();
    KRBET_FreeMeldingen(&res.Meldingen);
    Beton_VrijUitvoerTeksten();
}
