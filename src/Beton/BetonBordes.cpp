#include "BetonBordes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "BetonConversie.h"
#include "BetonModules.h"
#include "KrConOnderdelen.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

double Grootste(std::initializer_list<double> v) { return *std::max_element(v.begin(), v.end()); }

}  // namespace

BordesTrapLast BordesTrapLasten(const STR_BETON_BORDESPLAAT* r) {
    BordesTrapLast t;
    if (!r) return t;
    const double* G = r->Geometrie;
    const double aantrede = G[0], boomB = G[1], trapB = G[3], boomH = G[4], tTrap = G[7], optrede = G[11];
    const double SG = r->SG_Beton, extra = r->Belasting[0], q = r->Belasting[2];
    t.bomen = r->GeometrieOptie[0] != 0;
    t.alpha = aantrede > 0.0 ? std::atan(optrede / aantrede) : 0.0;
    const double cosA = std::cos(t.alpha) > 0.0 ? std::cos(t.alpha) : 1.0;
    t.gfl = SG * tTrap / 1000.0 / cosA + SG * optrede / 2000.0;
    t.deelBreedte = t.bomen ? trapB / 2.0 : 1000.0;
    // A stringer's own weight below the tread slab (the slab over its width is in gfl already):
    // boombreedte x (boomhoogte - trapdikte), measured square to the slope like the slab.
    t.boomEigen = t.bomen ? SG * boomB * std::max(boomH - tTrap, 0.0) / 1e6 / cosA : 0.0;
    t.g = (t.gfl + extra) * t.deelBreedte / 1000.0 + t.boomEigen;
    t.q = q * t.deelBreedte / 1000.0;
    return t;
}

int32_t BordesBerekenen(STR_BETON_BORDESPLAAT* r) {
    if (!r) return 0;
    STR_BORDES_RESULTATEN& res = *BordesResultaten(r);
    KRBET_FreeMeldingen(&res.Meldingen);
    std::memset(&res, 0, sizeof res);
    KRBET_MELDINGEN* meld = &res.Meldingen;
    const bool buitenlaag = r->LaagHoofdwapening == 1;
    StrookMateriaal mat{};
    mat.sterkte = r->BetonSterkte;
    std::memcpy(mat.kwaliteit, r->BetonKwaliteit, sizeof mat.kwaliteit);
    mat.spanrekBeton = r->TypeSpanRekBeton, mat.staalSoort = r->StaalSoort, mat.spanrekStaal = r->TypeSpanRekStaal;
    mat.fyk = r->StaalKwaliteit, mat.eps = r->Eps_uk_Waarde, mat.korrel = r->GrootsteKorrel;
    for (int f = 0; f < 2; ++f) {
        mat.dekking[f] = r->Dekking, mat.minDekking[f] = r->MinDekking, mat.milieu[f] = r->MilieuGegevens.Milieu;
        mat.minDekkingBlok[f] = &r->MinDekkingGegevens;
    }
    mat.verdeel = buitenlaag ? 0.0 : static_cast<double>(r->DiameterVerdeelWapening);
    const double* G = r->Geometrie;
    const double aantrede = G[0], boomB = G[1], trapB = G[3], boomH = G[4], neusH = G[5], tBordes = G[6];
    // The flight's span (`trapoverspanning`) for its moments, deflection and support force alike;
    // its horizontal length is printed only (one span, not a moment over one and a deflection over
    // the other).
    const double tTrap = G[7], neusD = G[8], L = G[9], optrede = G[11], Ltrap = G[12], wb = G[13];
    const double Lh = Ltrap;
    const double* B = r->Belasting;
    const double extra = B[0], P = B[1] * 1000.0, q = B[2], P2 = B[3], trans = B[4], g1 = B[5], g2 = B[6];
    const double gQ1 = B[7], psi = B[8], gQ2 = B[9];
    const double SG = r->SG_Beton, kruip = r->KruipFactor;
    const double offset = mat.verdeel;
    const double c = r->Dekking;
    const int32_t milieu = r->MilieuGegevens.Milieu;
    const double alpha = aantrede > 0.0 ? std::atan(optrede / aantrede) : 0.0;
    // Each part's one bar text lies at the face its moment puts in tension: at either face the bar
    // centre is half the bar's diameter inside the distribution bars (the nose's hogging moment
    // takes the top level).
    const auto niveaus = [&](StrookDeel& d, double hoogte, double phi) {
        KRBET_Set_Drsn_Pos_LangsWapening(d.drsn, -c - offset - phi / 2.0, c - hoogte + offset + phi / 2.0);
    };
    // c of (7.11) is the cover to the main bars at the level d takes: cover + distribution bar
    // with the main bars inside, the cover typed with them outside (one layer).
    // Main bars outside: c is the cover, not cover + main bar (the distribution bars' cover).
    const auto scheur = [&](StrookDeel& d, double M, STR_STROOK_SCHEUR* blok) {
        const double dekking[2] = {c, buitenlaag ? 0.0 : c + static_cast<double>(r->DiameterVerdeelWapening)};
        const double a = BetonGetal(r, 688), b = BetonGetal(r, 836);
        const double waarde[2] = {buitenlaag ? b : a, buitenlaag ? 0.0 : b};
        StrookScheur(d.drsn, M, milieu, dekking, waarde, buitenlaag ? 1 : 2, blok, meld);
    };
    // The ultimate and serviceability moments of a span Ls with g, q, P and P2 (step 2).
    const auto ugt = [&](double g, double qq, double Ls, double Pp, double P2p) {
        const double L8 = -Ls * Ls / 8.0;
        return BetonKleinste({(qq * gQ1 * psi + g * g1) * L8, g * g1 * L8 - Pp * gQ1 * psi * Ls / 4.0,
                              (qq * gQ2 + g * g2) * L8, g * g2 * L8 - Pp * gQ2 * Ls / 4.0,
                              g * g1 * L8 - P2p * (gQ1 * psi / 4.0) * 1000.0 * (Ls - 500.0),
                              g * g2 * L8 - P2p * (gQ2 / 4.0) * 1000.0 * (Ls - 500.0)});
    };
    const auto bgt = [&](double g, double qq, double Ls, double Pp) {
        const double L8 = -Ls * Ls / 8.0;
        return std::min((qq + g) * L8, g * L8 - Pp * Ls / 4.0);
    };
    const auto deel = [&](double hoogte, double breedte, int32_t element, const std::string& tekst,
                          STR_STROOK_WAPENING* wap, double M) -> StrookDeel* {
        auto* d = new StrookDeel(mat, hoogte, breedte, element);
        const WapComb cb = StrookStaven(tekst, breedte);
        d->Staaf(1, tekst, StrookGrootsteDiameter(cb));
        if (!d->Bouw(kruip, meld)) {
            delete d;
            return nullptr;
        }
        niveaus(*d, hoogte, StrookGrootsteDiameter(cb));
        wap->Aanwezig = cb.As;
        StrookWapening(d->drsn, M, d->m.staal.get(), wap, meld);
        return d;
    };
    const double g0 = SG * tBordes / 1000.0;
    // 1. Landing, transport stage.
    {
        const double M = (trans + g0) * std::max(g1, g2) * (-1.0 / 8.0) * std::pow(0.75 * L, 2.0);
        std::unique_ptr<StrookDeel> d(
            deel(tBordes, 1000.0, 1, BetonTekst(r->WapeningTransport), &res.Transport, M));
        if (!d) return 0;
    }
    // 2. Landing, final stage.
    const double g = extra + g0;
    {
        std::unique_ptr<StrookDeel> d(
            deel(tBordes, 1000.0, 1, BetonTekst(r->WapeningEindfase), &res.Eindfase, ugt(g, q, L, P, P2)));
        if (!d) return 1;
        scheur(*d, bgt(g, q, L, P), &res.EindfaseScheur);
    }
    // 3. The strip beam with the flight's loads on its end zones: half the flight's permanent load
    // per plan area, its extra permanent load and, on stringers, their own weight (two stringers
    // spread over the flight width) as well as its self-weight.
    const BordesTrapLast trap = BordesTrapLasten(r);
    const double gfl = trap.gfl;
    const double gf = (gfl + extra) * Lh / 2000.0 + (trap.bomen && trapB > 0.0 ? trap.boomEigen * Lh / trapB : 0.0);
    const double qf = q * Lh / 2000.0;
    {
        const double qb = wb * q / 1000.0, gb = SG * tBordes * wb / 1e6 + wb * extra / 1000.0;
        const double L8 = -L * L / 8.0;
        const auto Mz = [&](double last) { return EindzoneVeldmoment(L, trapB, last, L / 2.0); };
        const double M = BetonKleinste({(qb * gQ1 * psi + gb * g1) * L8 - Mz(qf * gQ1 * psi + gf * g1),
                                        (qb * gQ2 + gb * g2) * L8 - Mz(qf * gQ2 + gf * g2),
                                        gb * g1 * L8 - P * gQ1 * psi * L / 4.0 - Mz(gf * g1),
                                        gb * g2 * L8 - P * gQ2 * L / 4.0 - Mz(gf * g2)});
        const std::string tekst = BetonTekst(r->WapeningEindfase) + " + " + BetonTekst(r->WapeningStrook);
        std::unique_ptr<StrookDeel> d(deel(tBordes, wb, 0, tekst, &res.Strook, M));
        if (!d) return 1;
        // The strip is a beam section: its bars were laid at cover + half their diameter, outside
        // the distribution bars (d 167 and 170 mm for 4x16 and 10-150 on 200 mm), where the check
        // takes them all at the largest bar's level behind those bars (159 mm): the crack width
        // and the deflection take that level too.
        d->StavenOpCheckNiveau();
        const double Ms = std::min((qb + gb) * L8 - Mz(qf + gf), gb * L8 - P * L / 4.0 - Mz(gf));
        scheur(*d, Ms, &res.StrookScheur);
        double tabel[10][3];
        const double lasten[3][2] = {{qb + gb, qf + gf}, {gb, gf}, {StrookQuasiBlijvend(psi) * qb + gb, StrookQuasiBlijvend(psi) * qf + gf}};
        for (int i = 0; i < 10; ++i) {
            const double x = StrookTabelPunt(i, L);
            for (int k = 0; k < 3; ++k)
                tabel[i][k] = lasten[k][0] / 2.0 * (x * x - L * x) - EindzoneVeldmoment(L, trapB, lasten[k][1], x);
        }
        double d1 = 0, d2 = 0;
        StrookDoorbuiging(d->drsn, tabel, L, 10, &d1, &d2);
        res.StrookDoorbuiging[0] = d2, res.StrookDoorbuiging[1] = L * 0.004;
        res.StrookDoorbuiging[2] = d2 - d1, res.StrookDoorbuiging[3] = L * 0.003;
    }
    // 4. The flight: a slab strip of 1,000 or a stringer carrying half the flight width.
    const bool plaatTrap = !trap.bomen;
    const double breedte = plaatTrap ? 1000.0 : boomB, hoogte = plaatTrap ? tTrap : boomH;
    const double deelBreedte = trap.deelBreedte;
    const double gt = trap.g, qt = trap.q;
    {
        const double M = (std::cos(alpha) * gt + trans * deelBreedte / 1000.0) * std::max(g1, g2) * (-1.0 / 8.0) *
                         std::pow(0.75 * Ltrap, 2.0);
        std::unique_ptr<StrookDeel> d(deel(hoogte, breedte, plaatTrap ? 1 : 0,
                                           BetonTekst(plaatTrap ? r->WapeningTrapTransport : r->WapeningBoomBoven),
                                           &res.TrapTransport, M));
        if (!d) return 1;
    }
    {
        std::unique_ptr<StrookDeel> d(deel(hoogte, breedte, plaatTrap ? 1 : 0,
                                           BetonTekst(plaatTrap ? r->WapeningTrapEindfase : r->WapeningBoomOnder),
                                           &res.TrapEindfase, ugt(gt, qt, Lh, P, P2)));
        if (!d) return 1;
        // A stringer is a beam section as the strip is: its crack width and deflection at its
        // check's level.
        d->StavenOpCheckNiveau();
        scheur(*d, bgt(gt, qt, Lh, P), &res.TrapScheur);
        double tabel[10][3];
        for (int i = 0; i < 10; ++i) {
            const double x = StrookTabelPunt(i, Ltrap), v = x * x - Ltrap * x;
            tabel[i][0] = (qt + gt) / 2.0 * v;
            tabel[i][1] = gt / 2.0 * v;
            tabel[i][2] = (StrookQuasiBlijvend(psi) * qt + gt) / 2.0 * v;
        }
        double d1 = 0, d2 = 0;
        StrookDoorbuiging(d->drsn, tabel, Ltrap, 10, &d1, &d2);
        res.TrapDoorbuiging[0] = d2, res.TrapDoorbuiging[1] = Ltrap * 0.004;
        res.TrapDoorbuiging[2] = d2 - d1, res.TrapDoorbuiging[3] = Ltrap * 0.003;
    }
    const double V = Grootste({gt * g1 * Lh / 2.0, (qt * gQ1 * psi + gt * g1) * Lh / 2.0, (qt * gQ2 + gt * g2) * Lh / 2.0,
                               gt * g2 * Lh / 2.0, gQ1 * psi * P / 2.0 + gt * g1 * Lh / 2.0,
                               gQ2 * P / 2.0 + gt * g2 * Lh / 2.0, P2 * gQ1 * psi * 1000.0 + gt * g1 * Lh / 2.0,
                               P2 * gQ2 * 1000.0 + gt * g2 * Lh / 2.0});
    // 5. The nose.
    {
        const double w = buitenlaag ? 500.0 : 1000.0;
        double M = (neusD - 10.0) * V * BORDES_NEUSFACTOR;
        std::unique_ptr<StrookDeel> d(deel(neusH, w, 1, BetonTekst(r->WapeningNeus), &res.Neus, M));
        if (!d) return 1;
        M /= BORDES_NEUSFACTOR;
        double tau = 0, tauC = 0, uit = 0;
        int32_t code = 0;
        KRBET_tau_optredend(d->drsn, M, w, V, &tau);
        KRBET_tau_opneembaar_beton(r->BetonSterkte, d->drsn, w, 1.0, M, 0.0, 0.0, tau, &tauC, &code, &uit);
        res.NeusKracht = V / 1000.0;
        res.NeusTau = tau;
        res.NeusTauBeton = tauC;
    }
    return 1;
}

extern "C" {

KR_EXPORT int32_t Krkonb9_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel, STR_BETON_BORDESPLAAT* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!r) return 0;
        AfxSetResourceHandle(tekst);
        if (!BordesBerekenen(r)) return 0;
        if (pagina) {
            PrintOnderdeelKop(pagina, titel ? titel : BetonModuleTekst(600), 1, 1, 0.0f, 0);
            Bordes_PrintUitvoer(pagina, tekst, r);
        }
        return 1;
    });
}

}  // extern "C"
