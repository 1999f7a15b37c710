#include "BetonBalkon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonModules.h"
#include "KrConOnderdelen.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// The bars of a text read over a width as counts ("10-150 + 2x12" over 150: "1x10 + 2x12"),
// bundles kept; the text itself when it did not read or the counts do not fit the section's text
// field. The section build reads a beam's text over 1000 mm for the clear spacing of 8.2(2): a
// spacing text ("10-150") would give 6.67 bars in a beam of 150 mm, counts give the bars the beam
// holds.
std::string StrookAantallen(const WapComb& c, const std::string& tekst) {
    std::string uit;
    for (const WAPGROEP& g : c.Groep) {
        if (!(g.n > 0.0) || !(g.diam > 0.0)) continue;
        char deel[96];
        std::snprintf(deel, sizeof deel, "%s%.8gx%g", uit.empty() ? "" : " + ", g.n, static_cast<double>(g.diam));
        uit += deel;
        if (g.eBundel != 0) {
            std::snprintf(deel, sizeof deel, " (%dB%s)", static_cast<int>(g.nBundel), g.eBundel == 2 ? "V" : "");
            uit += deel;
        }
    }
    return uit.empty() || uit.size() >= sizeof(STR_BETON_ZIJDE::Wapening) ? tekst : uit;
}

// The clear spacing and its minimum of the last message 37 (8.2(2)) from entry `van` on, into
// the beam's pair; the pair stays 0, 0 when the spacing holds.
void StrookAfstand(const KRBET_MELDINGEN* meld, int32_t van, float afstand[2]) {
    const KRBET_MELDING* m = meld->Melding.get();
    for (int32_t i = std::max(van, int32_t{0}); m && i < meld->nAantal; ++i)
        if (m[i].Id.eSoort == 1 && m[i].Id.iCode == 37) {
            afstand[0] = static_cast<float>(m[i].Waarde[0]);
            afstand[1] = static_cast<float>(m[i].Waarde[1]);
        }
}

}  // namespace

int32_t BalkonBerekenen(STR_BETON_BALKONPLAAT* r) {
    if (!r) return 0;
    STR_BALKON_RESULTATEN& res = *BalkonResultaten(r);
    KRBET_FreeMeldingen(&res.Meldingen);
    std::memset(&res, 0, sizeof res);
    KRBET_MELDINGEN* meld = &res.Meldingen;
    StrookMateriaal mat{};
    mat.sterkte = r->BetonSterkte;
    std::memcpy(mat.kwaliteit, r->BetonKwaliteit, sizeof mat.kwaliteit);
    mat.spanrekBeton = r->TypeSpanRekBeton, mat.staalSoort = r->StaalSoort, mat.spanrekStaal = r->TypeSpanRekStaal;
    mat.fyk = r->StaalKwaliteit, mat.eps = r->Eps_uk_Waarde, mat.korrel = r->GrootsteKorrel;
    for (int f = 0; f < 2; ++f) {
        mat.dekking[f] = r->Dekking[f], mat.minDekking[f] = r->MinDekking[f], mat.milieu[f] = r->MilieuGegevens[f].Milieu;
        mat.minDekkingBlok[f] = &r->MinDekkingGegevens[f];
    }
    mat.verdeel = r->LaagHoofdwapening == 1 ? 0.0 : static_cast<double>(r->DiameterVerdeelWapening);
    using Deel = StrookDeel;
    const double h = r->Geometrie[0], b = r->Geometrie[1], hBal = r->Geometrie[2], hGev = r->Geometrie[3];
    const double L = r->Geometrie[4], wBal = r->Geometrie[5], wGev = r->Geometrie[6];
    const double SG = r->SG_Beton, kruip = r->KruipFactor;
    const double* B = r->Belasting;
    const double P = B[0] * 1000.0, lGev = B[1], lBal = B[2], p = B[3], q = B[4], g1 = B[5], g2 = B[6];
    const double gQ1 = B[7], trans = B[8], psi = B[9], extra = B[10], gQ2 = B[11];
    const double g0 = SG * h / 1000.0;
    const bool buitenlaag = r->LaagHoofdwapening == 1;
    const double offset = buitenlaag ? 0.0 : static_cast<double>(r->DiameterVerdeelWapening);
    const int32_t milieu = r->MilieuGegevens[1].Milieu;
    const std::string T1 = BetonTekst(r->WapeningEindfase), T2 = BetonTekst(r->WapeningBalustrade);
    const std::string T3 = BetonTekst(r->WapeningGevel), T4 = BetonTekst(r->WapeningTransport);
    const double c0 = r->Dekking[0], c1 = r->Dekking[1];
    const double L8 = -L * L / 8.0;
    // The crack check's cover pair and minimum-cover pair of the bottom face. c of (7.11) is the
    // cover to the main bars at the level d takes: cover + distribution bar with the main bars
    // inside (the second layer's cover), the cover typed with them outside (one layer).
    // Main bars outside: c is the cover, not cover + main bar (the distribution bars' cover).
    const auto scheur = [&](Deel& d, double M, STR_STROOK_SCHEUR* blok) {
        const double a = BetonGetal(r, 1176), bb = BetonGetal(r, 1324);
        const double dekking[2] = {c1, buitenlaag ? 0.0 : c1 + static_cast<double>(r->DiameterVerdeelWapening)};
        const double waarde[2] = {buitenlaag ? bb : a, buitenlaag ? 0.0 : bb};
        StrookScheur(d.drsn, M, milieu, dekking, waarde, buitenlaag ? 1 : 2, blok, meld);
    };
    const auto niveaus = [&](Deel& d, double hoogte, double phiBoven, double phiOnder) {
        KRBET_Set_Drsn_Pos_LangsWapening(d.drsn, -c0 - offset - phiBoven / 2.0, c1 - hoogte + offset + phiOnder / 2.0);
    };
    // 1 to 3. Transport stage.
    {
        Deel d(mat, h, 1000.0, 1);
        const WapComb c4 = StrookStaven(T4, 1000.0);
        const int zijde = r->ZijdeTransportWapening == 0 ? 0 : 1;
        d.Staaf(zijde, T4, StrookGrootsteDiameter(c4));
        if (!d.Bouw(kruip, meld)) return 0;
        double M = (trans + g0) * std::max(g1, g2) * (-1.0 / 8.0) * std::pow(0.75 * L, 2.0);
        if (r->ZijdeTransportWapening == 0) M = -M;
        niveaus(d, h, zijde == 0 ? StrookGrootsteDiameter(c4) : 0.0, zijde == 1 ? StrookGrootsteDiameter(c4) : 0.0);
        res.Transport.Aanwezig = c4.As;
        StrookWapening(d.drsn, M, d.m.staal.get(), &res.Transport, meld);
    }
    const double g = extra + g0;
    // 4. Final stage.
    {
        Deel d(mat, h, 1000.0, 1);
        const WapComb c = StrookStaven(T1, 1000.0);
        d.Staaf(1, T1, StrookGrootsteDiameter(c));
        if (!d.Bouw(kruip, meld)) return 1;
        niveaus(d, h, 0.0, StrookGrootsteDiameter(c));
        const double M = BetonKleinste({(q * gQ1 * psi + g * g1) * L8, g * g1 * L8 - P * gQ1 * psi * L / 4.0,
                                        (q * gQ2 + g * g2) * L8, g * g2 * L8 - P * gQ2 * L / 4.0});
        res.Eindfase.Aanwezig = c.As;
        StrookWapening(d.drsn, M, d.m.staal.get(), &res.Eindfase, meld);
        const double Ms = std::min((q + g) * L8, g * L8 - P * L / 4.0);
        scheur(d, Ms, &res.EindfaseScheur);
    }
    // 5. Deflection over the slab width with the bars of the slab, the beams and the transport.
    {
        WapComb som{};
        // A beam of height or width 0 is none: its bar text (default 1x10) adds no bars. The
        // transport bars stay in the slab and take part on their face.
        const bool metBal = BalkonBalkAanwezig(*r, 0), metGev = BalkonBalkAanwezig(*r, 1);
        const bool transportOnder = r->ZijdeTransportWapening != 0;
        const WapComb cs[4] = {StrookStaven(T1, b), metBal ? StrookStaven(T2, wBal) : WapComb{},
                               metGev ? StrookStaven(T3, wGev) : WapComb{},
                               transportOnder ? StrookStaven(T4, b) : WapComb{}};
        double n[2] = {}, diam[2] = {};
        int groepen = 0;
        for (const WapComb& c : cs)
            for (const WAPGROEP& gr : c.Groep) {
                if (!(gr.diam > 0.0) || !(gr.n > 0.0)) continue;
                int j = 0;
                while (j < groepen && std::fabs(diam[j] - gr.diam) > 1e-9) ++j;
                if (j == groepen) {
                    // At most two diameter groups: a third diameter is dropped.
                    if (groepen == 2) continue;
                    diam[groepen++] = gr.diam;
                }
                n[j] += gr.n;
            }
        (void)som;
        char tekst[40] = {};
        if (groepen > 0) std::snprintf(tekst, sizeof tekst, "%6.4fx%2.0f", n[0], diam[0]);
        if (groepen > 1) std::snprintf(tekst + std::strlen(tekst), sizeof tekst - std::strlen(tekst), "+ %6.3fx%2.0f", n[1], diam[1]);
        Deel d(mat, h, b, 1);
        d.Staaf(1, tekst, std::max(diam[0], diam[1]));
        if (!transportOnder) d.Staaf(0, T4, StrookGrootsteDiameter(StrookStaven(T4, b)));
        if (!d.Bouw(kruip, meld)) return 1;
        niveaus(d, h, 0.0, std::max(diam[0], diam[1]));
        const double qb = q * b / 1000.0, gb = g0 * b / 1000.0 + extra * b / 1000.0 + lGev + lBal;
        double tabel[10][3];
        for (int i = 0; i < 10; ++i) {
            const double x = StrookTabelPunt(i, L), v = x * x - L * x;
            tabel[i][0] = (qb + gb) / 2.0 * v;
            tabel[i][1] = gb / 2.0 * v;
            tabel[i][2] = (StrookQuasiBlijvend(psi) * qb + gb) / 2.0 * v;
        }
        double d1 = 0, d2 = 0;
        StrookDoorbuiging(d.drsn, tabel, L, 10, &d1, &d2);
        res.Doorbuiging[0] = d2;
        res.Doorbuiging[1] = L * 0.004;
        res.Doorbuiging[2] = d2 - d1;
        res.Doorbuiging[3] = L * 0.003;
    }
    // 6, 7. The edge beams; an absent one keeps its zeroed results and adds no message.
    for (int balk = 0; balk < 2; ++balk) {
        if (!BalkonBalkAanwezig(*r, balk)) continue;
        const bool bal = balk == 0;
        const double w = bal ? wBal : wGev, hb = bal ? hBal : hGev;
        const std::string tekst = T1 + " + " + (bal ? T2 : T3);
        Deel d(mat, hb, w, 0);
        const WapComb c = StrookStaven(tekst, w);
        d.Staaf(1, StrookAantallen(c, tekst), StrookGrootsteDiameter(c));
        const int32_t voor = meld->Melding.get() ? meld->nAantal : 0;
        if (!d.Bouw(kruip, meld)) return 1;
        StrookAfstand(meld, voor, bal ? res.BalustradeAfstand : res.GevelAfstand);
        // The beam section lays its bars at the cover + half their own diameter, outside the
        // distribution bars; d, sigma_s and c of (7.11) take them at one level, as the slab does.
        // Edge beam bars at the largest bar's centre, behind the distribution bars with laag 0.
        niveaus(d, hb, 0.0, StrookGrootsteDiameter(c));
        d.StavenOpCheckNiveau();
        const double qe = w * q / 1000.0;
        const double ge = SG * hb * w / 1e6 + w * extra / 1000.0 + (bal ? lBal : lGev);
        const double Mp = bal ? p * 1000.0 * L / 4.0 - (p / 2.0) * 500.0 * 500.0 : 0.0;
        double M = BetonKleinste({(qe * gQ1 * psi + ge * g1) * L8, (qe * gQ2 + ge * g2) * L8,
                                  ge * g1 * L8 - P * gQ1 * psi * L / 4.0, ge * g2 * L8 - P * gQ2 * L / 4.0});
        double Ms = std::min((qe + ge) * L8, ge * L8 - P * L / 4.0);
        if (bal) {
            M = std::min({M, ge * g1 * L8 - Mp * gQ1 * psi, ge * g2 * L8 - Mp * gQ2});
            Ms = std::min(Ms, ge * L8 - Mp);
        }
        STR_STROOK_WAPENING& wap = bal ? res.Balustrade : res.Gevel;
        wap.Aanwezig = c.As;
        StrookWapening(d.drsn, M, d.m.staal.get(), &wap, meld);
        scheur(d, Ms, bal ? &res.BalustradeScheur : &res.GevelScheur);
    }
    return 1;
}

extern "C" {

KR_EXPORT int32_t Krkonb8_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel, STR_BETON_BALKONPLAAT* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        if (!BalkonBerekenen(r)) return 0;
        if (pagina) {
            PrintOnderdeelKop(pagina, titel ? titel : BetonModuleTekst(500), 1, 1, 0.0f, 0);
            Balkonplaat_PrintUitvoer(pagina, tekst, r);
        }
        return 1;
    });
}

}  // extern "C"
