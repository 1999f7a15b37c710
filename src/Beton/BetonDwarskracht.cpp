#include "BetonDwarskracht.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "BetonDoorsnede.h"
#include "BetonModules.h"
#include "plat_krlib.h"

namespace {

constexpr double kEps52 = 2.220446049250313e-16;  // 2^-52

double Kilo(double v) { return BetonKilo(v); }

int32_t TekstSoort(int32_t t) { return t >= 0 && t <= 3 ? BetonElementType_NaarStaafTekstSoort(t) : 0; }
int32_t KrbetSoort(int32_t t) { return t >= 0 && t <= 3 ? BetonElementType_NaarKrbetSoort(t) : 0; }

void MeldingA(KRBET_MELDINGEN* l, int32_t code, int32_t klasse, double w1 = 0.0, double w2 = 0.0, double w3 = 0.0) {
    BetonMeldingA(l, code, klasse, w1, w2, w3);
}

// The largest of the given spacings (0 when none).
double GrootsteGegevenAfstand(const STR_BETON_BEUGELS& b) {
    // Only the user's spacings count: the appended own diameter is no spacing.
    const int n = std::clamp<int32_t>(b.AantalBeugelAfstanden, 0, 6);
    int32_t s = 0;
    for (int i = 0; i < n; ++i) s = std::max(s, b.BeugelAfstanden[i]);
    return s;
}

using Materialen = BetonMaterialen;

}  // namespace

int32_t BeugelLijstAanvullen(STR_BETON_BEUGELS* b, int32_t soort) {
    if (!b) return 0;
    // A stale mark of an earlier run does not count the own diameter twice.
    b->ExtraAantal = 0;
    const int32_t n = std::clamp<int32_t>(b->AantalBeugelDiameters, 0, 10);
    // Ten listed diameters fill entry 9: there is no own diameter then.
    if (n >= 10) return 10;
    // The entry after the list is no candidate; with nine listed diameters that entry is the own
    // diameter's, whose flag stays as the user set it.
    if (n < 9) b->BeugelGeselecteerd[n] = 0;
    const int32_t eigen = b->BeugelDiameters[9];
    if (eigen <= 0 || !b->BeugelGeselecteerd[9]) return n;
    if (b->BerekeningsType == 1) {
        WapComb c{};
        char tekst[41] = {};
        std::memcpy(tekst, b->Wapening, sizeof b->Wapening);
        KRBET_wapstr2WapComb(tekst, soort, 1000.0, 0.0, &c);
        const double diam = c.Groep[0].diam > 0.0 ? c.Groep[0].diam : c.Groep[1].diam;
        if (std::fabs(diam - eigen) > 0.1) return n;
    }
    b->ExtraAantal = 1;
    b->BeugelDiameters[n] = eigen;
    b->BeugelGeselecteerd[n] = 1;
    return n + 1;
}

int32_t DwarsRapportKandidaat(const STR_BETON_BEUGELS& invoer, int32_t elementType, STR_BETON_BEUGELS* lijst) {
    STR_BETON_BEUGELS b;
    std::memcpy(&b, &invoer, sizeof b);
    if (elementType != 1) BeugelLijstAanvullen(&b, TekstSoort(elementType));
    const int32_t i = elementType == 1 ? 0 : KleinsteDiameterIndex(b);
    if (lijst) std::memcpy(lijst, &b, sizeof b);
    return i < 0 ? 0 : i;
}

int32_t DwarskrachtBerekenen(Str_Beton_DwarsWap* host, BETONDRSN* drsn, DwarsDetails* details) {
    if (!host || !drsn) return 0;
    if (details) *details = DwarsDetails{};
    // The calculation works on its own copy: the candidate diameter, the legs of a design and the
    // completed list never reach the host's input fields; only the result area goes back.
    KRBET_FreeMeldingen(&DwarsResultaten(host)->Meldingen);
    auto kopie = std::make_unique<Str_Beton_DwarsWap>();
    std::memcpy(kopie.get(), host, sizeof *host);
    Str_Beton_DwarsWap& r = *kopie;
    STR_DWARS_RESULTATEN& res = *DwarsResultaten(&r);
    struct Terug {
        Str_Beton_DwarsWap* host;
        const Str_Beton_DwarsWap* r;
        ~Terug() { std::memcpy(host->Resultaten, r->Resultaten, sizeof host->Resultaten); }
    } terug{host, &r};

    STR_BETON_BEUGELS& b = r.Beugels;
    const STR_BETON_DOORSNEDE& g = r.Geometrie;
    STR_BETON_WAPENING& w = r.WapeningGegevens;
    const bool plaat = IsPlaat(g);
    const int32_t tekstSoort = TekstSoort(g.ElementType);
    const int32_t soort = KrbetSoort(g.ElementType);
    int32_t n = 1;
    if (!plaat) n = BeugelLijstAanvullen(&b, tekstSoort);
    std::memset(&res, 0, offsetof(STR_DWARS_RESULTATEN, Meldingen));
    if (plaat) b.Theta = static_cast<float>(KRBET_GetDefaultTheta(static_cast<int16_t>(KRLIB_GetNormBeton() & 0xFFFF)));
    KRBET_FreeMeldingen(&res.Meldingen);
    KRBET_MELDINGEN* meld = &res.Meldingen;
    const int32_t rapport = DwarsRapportKandidaat(host->Beugels, g.ElementType, nullptr);
    if (!plaat && KleinsteDiameterIndex(b) < 0) {
        Materialen m;
        BetonDoorsnedeOpbouwen(BETON_DWARSKRACHT, 0, &g, &w, 2.7, &drsn[0], &m.beton, &m.staal, meld);
        return 1;
    }

    const double h = g.Afmeting[0];
    const double NEd = r.BelastingWaarde1, MEd = r.BelastingWaarde2;
    const bool boven = r.BelastingOptie == 0;
    const int32_t hefboom = b.TypeInwendigeHefboomsArm;
    const bool ontwerp = b.KeuzeOntwerpOfControle == 0;
    const double theta = b.Theta;
    const double sMin = b.MinBeugelAfstand;
    const int32_t gegeven = std::clamp<int32_t>(b.AantalBeugelAfstanden, 0, 6);
    double afstanden[10][6] = {};

    for (int32_t i = n - 1; i >= 0; --i) {
        const double phi = plaat ? 0.0 : static_cast<double>(b.BeugelDiameters[i]);
        if (!plaat && (phi < 1.0 || !b.BeugelGeselecteerd[i])) continue;
        const double c1 = w.Zijden[0].Dekking, c2 = w.Zijden[1].Dekking;
        const double y1 = -(c1 + phi + static_cast<double>(w.Zijden[0].GeschatteDiameter) / 2.0);
        const double y2 = c2 - h + phi + static_cast<double>(w.Zijden[1].GeschatteDiameter) / 2.0;
        w.Beugeldiameter = phi;
        Materialen m;
        BETONDRSN* d = &drsn[i];
        if (BetonDoorsnedeOpbouwen(BETON_DWARSKRACHT, 0, &g, &w, 2.7, d, &m.beton, &m.staal, meld) != 1) return 0;
        const double b1 = KRBET_Bepaal_Breedte(d, y1, 0), b2 = KRBET_Bepaal_Breedte(d, y2, 0);
        const double richting = boven ? 1.0 : -1.0;
        const STR_BETON_ZIJDE& trek = w.Zijden[boven ? 0 : 1];
        const double c = boven ? c1 : c2;
        double dd = 0.0;
        KRBET_Bepaal_Nuttige_Hoogte(d, 0, richting, &dd);
        WapComb comb{};
        char tekst[41] = {};
        std::memcpy(tekst, trek.Wapening, sizeof trek.Wapening);
        KRBET_wapstr2WapComb(tekst, tekstSoort, boven ? b1 : b2, 0.0, &comb);
        const double Asl = comb.As;
        if (std::fabs(Asl) < kEps52) MeldingA(meld, 5, 10);
        const double fcd = Bepaal_fd_ck(m.beton.get());
        int32_t nOpm = 0, nWaar = 0, nFout = 0;
        KRBET_GetAantalMeldingen(meld, &nOpm, &nWaar, &nFout);
        if (nFout > 0) continue;
        const double Ac = d->Ac;
        const double sigma_cp = Ac > 0.0 ? std::max(-NEd * 1000.0 / Ac, 0.0) : 0.0;
        // b_w: the least width over the height (6.2.1(5), Fig. 6.5), not the full-height band: the
        // legs beside a slot in the top or bottom face carry the shear together.
        const double bw = KleinsteBreedte(d);
        if (details) details->sigmaCp = sigma_cp;
        // The moment's sign is the tension face's: MEd counts by its size when the lever arm comes
        // from it, so that a sign against the chosen face does not turn d to the other face.
        const double M = richting * (hefboom == 2 ? std::max(std::fabs(MEd) * 1e6, 1.0) : 1e6);
        double tauStrut = 0, tau2 = 0, VRdMax = 0;
        int32_t g4 = 0;
        KRBET_bepaal_tau_max(fcd, 1, 0.0, 0, 99999.0, 99999.0, 99999.0, 0, d, bw, h, 90.0, theta, hefboom, sigma_cp, M,
                             0.0, 0, 0.0, &tauStrut, &tau2, &VRdMax, &g4);
        double slMax = 0, sbMax = 0, stMax = 0;
        KRBET_bep_max_hoh_bgl(h, bw, h - dd, 1, 90.0, 45.0, soort, 0.0, ontwerp ? VRdMax * 0.25 : VRdMax, VRdMax,
                              &slMax, &sbMax, &stMax);
        if (details && !plaat) details->berekend[i] = true, details->slMax[i] = slMax;
        double grens = slMax;
        if (!plaat) {
            const double sg = GrootsteGegevenAfstand(b);
            if (sg > slMax) {
                // A wall gives 140; every other member the beam's 133 (no message would be lost).
                char t[48];
                std::snprintf(t, sizeof t, "Bij r%.0f", phi);
                KRBET_AddMeldingC(meld, {1, soort == 2 ? 140 : 133}, 1, -1, t, sg, slMax, 0.0);
                grens = sg;
            } else {
                grens = static_cast<int16_t>(std::clamp(slMax / 10.0, 0.0, 32767.0)) * 10.0;
            }
            if (sMin > grens) {
                MeldingA(meld, 15, 10);
                continue;
            }
        }
        double nodigLijst[6] = {};
        int32_t nNodig = 0;
        for (int k = 0; k < 6; ++k) {
            double s = gegeven == 0 ? std::ceil((grens / (k + 1)) / 25.0 - 0.5) * 25.0
                                    : std::min(static_cast<double>(k < gegeven ? b.BeugelAfstanden[k] : 0), grens);
            // Rounding to the nearest 25 mm may pass the largest spacing: then down to 25 mm.
            if (gegeven == 0 && s > grens) s = std::floor(grens / 25.0) * 25.0;
            afstanden[i][k] = s;
            // A spacing of 0 ends the options as well (nothing to divide by).
            if (s < sMin || s <= 0.0) {
                afstanden[i][k] = 0.0;
                break;
            }
            const double z0 = static_cast<double>(0.9f) * dd;
            double tau1 = 0, VcUit = 0;
            int32_t code = 0;
            // NEd of the record and of the library both tension positive (kN here, N there); a
            // tension lowers VRd,c by k1 sigma_cp with sigma_cp = -NEd/Ac < 0.
            // VRd,c does not depend on z: only the direction of d goes with it.
            KRBET_tau_opneembaar_beton(fcd, d, bw, NEd * 1000.0, richting * 1e6, 0.0, Asl, 0.0, &tau1, &code, &VcUit);
            if (code == 1006) {
                MeldingA(meld, 11, 10);
                break;
            }
            const double VRdc = tau1 * bw * dd;
            const double grens2 = tau2 * bw * dd;
            int32_t sneden = 0;
            double z = z0, VRdk = VRdc, sMinWap = 300.0, MRd = 0.0;
            bool teWeinig = false, minNiet = false;
            int32_t gebruikt = hefboom;
            if (!plaat) {
                double st = stMax;
                const double breed = bw - 2.0 * (c + phi / 2.0);
                const double Aphi = KRBET_WapOpp(phi);
                // The legs that reach across the width at a transverse spacing (9.2.2(8)).
                const auto benodigd = [&](double t) -> int32_t {
                    return t > 0.0 ? static_cast<int16_t>(std::clamp(breed / t + 0.999, 0.0, 32766.0)) + 1 : 2;
                };
                int32_t nodigMax = 0;
                for (int pass = 0; pass < 5; ++pass) {
                    int32_t nb = benodigd(st);
                    nodigMax = std::max(nodigMax, nb);
                    if (!ontwerp) {
                        if (nb > b.AantalBeugelSneden) teWeinig = true;
                        nb = b.AantalBeugelSneden;
                    } else {
                        b.AantalBeugelSneden = nb;
                    }
                    sneden = nb;
                    const double Asw_s = nb * Aphi / s;
                    if (soort == 0) {
                        const double fyk = Bepaal_fyk(m.staal.get());
                        double rho = 0, o1 = 0, o2 = 0, Amin = 0, arr[8] = {};
                        KRBET_BepaalMinimumDwarskrachtWapening(g.ElementType, fcd, fyk, &rho, bw, 1000.0, 90.0, &o1,
                                                               &o2, &Amin, arr);
                        const double deler = nb * Aphi;
                        const double q = std::fabs(deler) < 1e-15 ? 9999.0 : Amin / deler;
                        sMinWap = std::fabs(q) < 1e-15 ? 300.0 : 1000.0 / q;
                        minNiet = sMinWap < s;
                        if (details) details->rhoMin[i] = rho;
                    }
                    KRBET_HEFBOOM hb{0, 0, h, h - 25.0, 99999.0, 99999.0, 0.0, 0.0, 0};
                    EN2_6_2_3_RESULTAAT u{};
                    EN2_P11_NA_6_2_3_h4(d, bw, NEd * 1000.0, M, 0.0, m.staal.get(), Asw_s, 1.0, 90.0, theta, hefboom,
                                        &hb, &u, &gebruikt);
                    z = u.z;
                    MRd = u.MRd;
                    // 6.2.3(3): the links carry no more than the struts, VRd = min(VRd,s, VRd,max);
                    // the concrete's VRd,c where it is the larger, under the same bound.
                    VRdk = std::max(u.VRd_s, VRdc);
                    if (u.VRd_max > 0.0) VRdk = std::min(VRdk, u.VRd_max);
                    double stNieuw = 0;
                    KRBET_bep_max_hoh_bgl(h, bw, h - dd, 1, 90.0, 45.0, soort, 0.0, VRdk, VRdMax, &slMax, &sbMax,
                                          &stNieuw);
                    if (pass == 0 ? std::fabs(stNieuw - st) <= 1.0 : st - 1.0 <= stNieuw) break;
                    st = stNieuw;
                }
                if (details) {
                    details->rhoW[i][k] = bw > 0.0 ? sneden * Aphi / (s * bw) : 0.0;
                    details->nodigSneden[i][k] = nodigMax;
                }
                if (teWeinig && nNodig < 6) {
                    const double nodig = b.AantalBeugelSneden > 1 ? breed / (b.AantalBeugelSneden - 1) : breed;
                    bool al = false;
                    for (int j = 0; j < nNodig; ++j) al = al || std::fabs(nodigLijst[j] - nodig) < kEps52;
                    if (!al && nodig != 0.0) nodigLijst[nNodig++] = nodig;
                }
                if (minNiet) {
                    char t[48];
                    std::snprintf(t, sizeof t, "Bij r%.0f-%.0f", phi, s);
                    KRBET_AddMeldingC(meld, {1, 132}, 1, -1, t, s, sMinWap, 0.0);
                }
                if (gebruikt != hefboom) {
                    if (gebruikt == 1) {
                        if (std::fabs(M) > kEps52 && std::fabs(MRd) > kEps52 && std::fabs(M) > std::fabs(MRd))
                            MeldingA(meld, 166, 0, static_cast<float>(M / 1e6), static_cast<float>(MRd / 1e6), 0.0);
                        else
                            MeldingA(meld, 47, 0);
                    } else if (gebruikt == 3) {
                        MeldingA(meld, 48, 0);
                    }
                }
            }
            res.MaxSneden[i] = std::max(res.MaxSneden[i], sneden);
            res.Sneden[i][k] = sneden;
            res.z[i] = z;
            res.VRd[i][k] = Kilo(VRdk);
            res.VRdc[i] = Kilo(VRdc);
            res.Grens2[i] = Kilo(grens2);
            if (plaat) break;
            (void)sMinWap;
        }
        for (int j = 0; j < nNodig; ++j) {
            char t[48];
            std::snprintf(t, sizeof t, "Bij r%.0f VRd,max=%.2f", phi, VRdMax / 1000.0);
            KRBET_AddMeldingC(meld, {1, soort == 2 ? 139 : 131}, 1, -1, t, nodigLijst[j], stMax, 0.0);
        }
    }
    // The shared spacings are those of the candidate the report prints, not of the last one computed.
    for (int k = 0; k < 6; ++k) res.Afstand[k] = afstanden[std::clamp<int32_t>(rapport, 0, 9)][k];
    return 1;
}
