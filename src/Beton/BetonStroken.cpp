#include "BetonStroken.h"

#include <cmath>
#include <cstring>

#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonModules.h"
#include "plat_krlib.h"
#include <algorithm>
#include <vector>

int32_t StrookWapening(BETONDRSN* drsn, double M, KRBET_MATERIAAL* staal, STR_STROOK_WAPENING* blok,
                       KRBET_MELDINGEN* meldingen) {
    double A1 = 0, A2 = 0, x = 0, z = 0;
    int32_t code = 0;
    const int32_t ok = KRBET_Bereken_Wapening(drsn, 0.0, M, 0, 0, M, M, 0, staal, 1, 0, 999999.0, 999999.0, 999999.0,
                                              0.0, &A1, &A2, 1, 0, 0, 0.0, &x, &z, &code);
    if (!ok || !blok) return 0;
    if (A1 < 1.0) A1 = 0.0;
    if (A2 < 1.0) A2 = 0.0;
    blok->M = BetonMega(M);
    blok->Nodig = M < 0.0 ? A2 : A1;
    // The depth from the compressed edge to the tension layer, as the step and its minimum
    // reinforcement took it: the upper of the two levels for a moment that puts the top face in
    // tension, the lower one otherwise; 0 without a moment, where no face is in tension and
    // nothing is asked of the bars (no minimum area either).
    const double boven = std::max(drsn->yLangsWapBoven, drsn->yLangsWapOnder);
    const double onder = std::min(drsn->yLangsWapBoven, drsn->yLangsWapOnder);
    blok->D = M == 0.0 ? 0.0f : static_cast<float>(M < 0.0 ? drsn->ymax - onder : boven - drsn->ymin);
    const double aanwezig = blok->Aanwezig;
    if (code == 1006 || blok->Nodig - aanwezig > 0.05) {
        BetonMeldingA(meldingen, 11, 1);
        blok->Melding = 11;
    }
    return ok;
}

double StrookGelijkwaardigeDiameter(const BETONDRSN* drsn, double M) {
    if (!drsn) return 0.0;
    const int32_t zijde = M >= 0.0 ? WAP_ZIJDE_0 : WAP_ZIJDE_1;
    const LANGSWAPENING* b = drsn->LangsWapening;
    // n phi^2 and n phi of each bar group as A and A / phi (A = n pi phi^2 / 4).
    double som2 = 0.0, som1 = 0.0;
    for (int32_t i = 0; b && i < drsn->nLangsWapening; ++i) {
        const double diam = b[i].diam, A = b[i].A * (b[i].dFactorOppervlak > 0.0 ? b[i].dFactorOppervlak : 1.0);
        if (b[i].eZijde != zijde || !(A > 0.0) || !(diam > 0.0)) continue;
        som2 += A;
        som1 += A / diam;
    }
    return som1 > 0.0 ? som2 / som1 : 0.0;
}

GelijkwaardigeTrekStaven::GelijkwaardigeTrekStaven(BETONDRSN* drsn, double M) {
    const double phiEq = StrookGelijkwaardigeDiameter(drsn, M);
    LANGSWAPENING* staven = drsn ? static_cast<LANGSWAPENING*>(drsn->LangsWapening) : nullptr;
    if (!(phiEq > 0.0) || !staven) return;
    staven_ = staven;
    n_ = drsn->nLangsWapening;
    const int32_t trekZijde = M >= 0.0 ? WAP_ZIJDE_0 : WAP_ZIJDE_1;
    for (int32_t i = 0; i < n_; ++i) {
        const double diam = staven_[i].diam;  // a packed member: read by value
        eigen_.push_back(diam);
        if (staven_[i].eZijde == trekZijde) staven_[i].diam = phiEq;
    }
}

GelijkwaardigeTrekStaven::~GelijkwaardigeTrekStaven() {
    for (int32_t i = 0; staven_ && i < n_; ++i) staven_[i].diam = eigen_[static_cast<size_t>(i)];
}

int32_t StrookScheur(BETONDRSN* drsn, double M, int32_t milieu, const double dekking[2], const double waarde[2],
                     int32_t soort, STR_STROOK_SCHEUR* blok, KRBET_MELDINGEN* meldingen) {
    int32_t type = 0;
    if (!blok || !KRBET_Bepaal_Scheurtype(&type)) return 0;
    // (7.11) takes phi_eq of (7.12) where the tension bars are of mixed diameters, not the
    // largest bar.
    const GelijkwaardigeTrekStaven gelijkwaardig(drsn, M);
    double r[7] = {};
    int32_t code = 0, ok = 0;
    if (type == 1)
        ok = KRBET_Scheur_Volledig(drsn, milieu, dekking, waarde, soort, 0.0, M, 1, &r[0], &r[1], &r[2], &r[3], &r[4],
                                   &r[5], &r[6], &code, 0);
    else
        ok = KRBET_Scheur_Onvolledig(drsn, milieu, dekking, waarde, soort, 0.0, M, 1, 0, 999999.0, 999999.0, 999999.0,
                                     1, &r[0], &r[1], &r[2], &r[3], &r[4], &code);
    if (!ok) return 0;
    blok->Type = type;
    blok->M = BetonMega(M);
    blok->Resultaat[0] = r[0];
    blok->Resultaat[1] = r[1];
    blok->Volledig[0] = type == 1 ? r[5] : 0.0;
    blok->Volledig[1] = type == 1 ? r[4] : 0.0;
    blok->Overig[0] = r[3];
    blok->Overig[1] = r[2];
    // sigma_s above 0.8 fyk (7.2(5)) has its own message; 13 stays for the crack width above wmax.
    const bool staalspanning = code == KRBET_ANTW_STAALSPANNING;
    if (staalspanning) {
        BetonMeldingA(meldingen, kMeldingStaalspanning, 1);
        blok->Melding = kMeldingStaalspanning;
    }
    if (code == KRBET_ANTW_OVERSCHREDEN || code == KRBET_ANTW_SCHEUR_OVERSCHREDEN ||
        (staalspanning && r[0] > r[1])) {
        BetonMeldingA(meldingen, 13, 1);
        blok->Melding = 13;
    }
    return ok;
}

double KrommingIntegreren(double (*t)[5], double L, int32_t n) {
    if (!t || n < 1 || !(L > 0.0)) return 0.0;
    const double a = L / n;
    double som = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double vorige = i > 0 ? t[i - 1][0] : 0.0;
        t[i][1] = (t[i][0] + vorige) / 2.0 * a;
        t[i][2] = t[i][1] * a * (n - i - 0.5);
        som += t[i][2];
    }
    t[0][3] = -som / L;
    t[0][4] = 0.0;
    double grootste = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        t[i + 1][3] = t[i][3] + t[i][1];
        t[i + 1][4] = t[i][4] + (t[i][3] + t[i + 1][3]) / 2.0 * a;
        if (std::fabs(t[i + 1][4]) > std::fabs(grootste)) grootste = t[i + 1][4];
    }
    return grootste;
}

namespace {

// The largest deflection of the curvatures k[0..n-1] of the rows at L/n, 2L/n, ..., L (zero at
// the first support): each pair of segments takes the parabola through its three points (exact for
// the moment of a uniform load) and the integration its trapezoids on tenths of a segment, where
// the rows' own trapezoids fell 1.6 % short.
double FijnIntegreren(const double* k, double L, int32_t n) {
    constexpr int32_t kDeel = 10;
    double t[10 * kDeel + 1][5] = {};
    const auto waarde = [&](int32_t j) { return j == 0 ? 0.0 : k[j - 1]; };
    for (int32_t i = 0; i < n; ++i)
        for (int32_t s = 1; s <= kDeel; ++s) {
            double& kt = t[i * kDeel + s - 1][0];
            if (n < 2) {
                kt = k[0] * s / kDeel;
                continue;
            }
            // The pair of segments i lies in: nodes p, p + 1, p + 2 (the last one alone when n is
            // odd); u runs 0..2 over the pair.
            const int32_t p = std::min(i - i % 2, n - 2);
            const double u = (i - p) + static_cast<double>(s) / kDeel;
            kt = waarde(p) * (u - 1) * (u - 2) / 2 - waarde(p + 1) * u * (u - 2) + waarde(p + 2) * u * (u - 1) / 2;
        }
    return KrommingIntegreren(t, L, n * kDeel);
}

}  // namespace

void StrookDoorbuiging(BETONDRSN* drsn, const double (*m)[3], double L, int32_t n, double* d1, double* d2) {
    if (d1) *d1 = 0.0;
    if (d2) *d2 = 0.0;
    if (!m || n < 1 || n > 10) return;
    // 7.4.3(3) and (7): the deflections of the whole span uncracked and fully cracked, (7.18) on
    // the deflection with zeta (7.19) of the section of the largest moment: the quasi-permanent
    // M3 with Ec,eff = Ecm/(1 + phi) and beta 0.5 (out d2), the permanent M2 with Ecm and
    // beta 1.0, its instantaneous part (out d1). Each section's own zeta integrated along the
    // span came out below this reading on the uncracked ends.
    double kIq[10] = {}, kIIq[10] = {}, kIg[10] = {}, kIIg[10] = {}, zq = 0.0, zg = 0.0, Mq = 0.0, Mg = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        double r[12] = {};
        // Out 1, 3 and 8 of M1 (here M2 with Ecm, beta 1), out 4, 6 and 9 of M2 (here M3 with
        // Ec,eff, beta 0.5).
        if (KRBET_Bepaal_Stijfheid(drsn, 0.0, m[i][1], 0.0, 0.0, 0.0, m[i][2], 0.0, m[i][2], 1, &r[0], &r[1], &r[2],
                                   &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11]) != 1)
            return;
        kIg[i] = r[0], kIIg[i] = r[2], kIq[i] = r[3], kIIq[i] = r[5];
        if (std::fabs(m[i][1]) > Mg) Mg = std::fabs(m[i][1]), zg = r[7];
        if (std::fabs(m[i][2]) > Mq) Mq = std::fabs(m[i][2]), zq = r[8];
    }
    if (d1) *d1 = zg * FijnIntegreren(kIIg, L, n) + (1.0 - zg) * FijnIntegreren(kIg, L, n);
    if (d2) *d2 = zq * FijnIntegreren(kIIq, L, n) + (1.0 - zq) * FijnIntegreren(kIq, L, n);
}

double EindzoneVeldmoment(double L, double a, double q, double x) {
    if (2.0 * a > L) return 0.0;
    if (x > L - a) x = L - x;
    double M = q * a * x - q * x * x / 2.0;
    if (x > a) M += q * (x - a) * (x - a) / 2.0;
    return M;
}

StrookDeel::StrookDeel(const StrookMateriaal& mat, double hoogte, double breedte, int32_t element)
    : lok(std::make_unique<Str_Beton_HoofdWap>()) {
    m.beton = nullptr;
    m.staal = nullptr;
    drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
    Str_Beton_HoofdWap& l = *lok;
    std::memset(&l, 0, sizeof l);
    l.TypeBetonBerekening = BETON_BUIGING_CONTROLE;
    Krkonb1_Initdata(&l, nullptr, BETON_BUIGING_CONTROLE);
    STR_BETON_DOORSNEDE& g = l.Geometrie;
    std::memset(g.Afmeting, 0, sizeof g.Afmeting);
    g.Afmeting[0] = hoogte;
    g.Afmeting[3] = breedte;
    g.DoorsnedeVorm = 0;
    g.ElementType = element;
    g.BetonSterkte = mat.sterkte;
    std::memcpy(g.BetonKwaliteit, mat.kwaliteit, sizeof g.BetonKwaliteit);
    g.TypeSpanRekBeton = mat.spanrekBeton;
    STR_BETON_WAPENING& w = l.WapeningGegevens;
    w.StaalSoort = mat.staalSoort;
    w.TypeSpanRekStaal = mat.spanrekStaal;
    w.StaalKwaliteit = mat.fyk;
    w.Eps_uk_Waarde = mat.eps;
    w.GrootsteKorrel = mat.korrel;
    w.Beugeldiameter = 0.0;
    for (int f = 0; f < 2; ++f) {
        STR_BETON_ZIJDE& z = w.Zijden[f];
        z.Dekking = mat.dekking[f];
        z.MinDekking = mat.minDekking[f];
        z.Milieu = mat.milieu[f];
        if (mat.minDekkingBlok[f]) std::memcpy(&z.MinDekkingGegevens, mat.minDekkingBlok[f], sizeof z.MinDekkingGegevens);
        z.DiameterVerdeelWapening = mat.verdeel;
        // Main bars in the inner layer: the cover is to the distribution bars, so the section lays
        // the bars behind them, at the levels the reinforcement step takes.
        if (mat.verdeel > 0.0) z.MinDekkingGegevens.eLaagModus = 2;
        std::memset(z.Wapening, 0, sizeof z.Wapening);
    }
}

StrookDeel::~StrookDeel() {
    if (drsn) BetonWerkrecords_Vrijgeven(drsn, 1);
    KRBET_Delete_Materiaal(&m.beton);
    KRBET_Delete_Materiaal(&m.staal);
    KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
}

void StrookDeel::StavenOpCheckNiveau() {
    if (!drsn) return;
    LANGSWAPENING* b = drsn->LangsWapening;
    for (int32_t i = 0; b && i < drsn->nLangsWapening; ++i) {
        if (b[i].eZijde == 0) b[i].y = drsn->yLangsWapBoven;
        else if (b[i].eZijde == 1) b[i].y = drsn->yLangsWapOnder;
    }
}

void StrookDeel::Staaf(int zijde, const std::string& tekst, double diameter) {
    STR_BETON_ZIJDE& z = lok->WapeningGegevens.Zijden[zijde];
    Beton_KopieerTekst(z.Wapening, sizeof z.Wapening, tekst.c_str());
    z.GeschatteDiameter = diameter;
}

bool StrookDeel::Bouw(double kruip, KRBET_MELDINGEN* meld) {
    return drsn && BetonDoorsnedeOpbouwen(BETON_BUIGING_CONTROLE, 0, &lok->Geometrie, &lok->WapeningGegevens, kruip,
                                          drsn, &m.beton, &m.staal, meld) == 1;
}

WapComb StrookStaven(const std::string& tekst, double breedte) {
    WapComb c{};
    if (!tekst.empty()) KRBET_wapstr2WapComb(tekst.c_str(), 3, breedte, 0.0, &c);
    return c;
}

double StrookGrootsteDiameter(const WapComb& c) { return std::max(static_cast<double>(c.Groep[0].diam), static_cast<double>(c.Groep[1].diam)); }
