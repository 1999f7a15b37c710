#include "BetonStroken.h"

#include <cmath>
#include <cstring>

#include "BetonConversie.h"
#include "BetonDoorsnede.h"
#include "BetonModules.h"
#include "plat_krlib.h"
#include <algorithm>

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
    // tension, the lower one otherwise.
    const double boven = std::max(drsn->yLangsWapBoven, drsn->yLangsWapOnder);
    const double onder = std::min(drsn->yLangsWapBoven, drsn->yLangsWapOnder);
    blok->D = static_cast<float>(M < 0.0 ? drsn->ymax - onder : boven - drsn->ymin);
    const double aanwezig = blok->Aanwezig;
    if (code == 1006 || blok->Nodig - aanwezig > 0.05) {
        BetonMeldingA(meldingen, 11, 1);
        blok->Melding = 11;
    }
    return ok;
}

int32_t StrookScheur(BETONDRSN* drsn, double M, int32_t milieu, const double dekking[2], const double waarde[2],
                     int32_t soort, STR_STROOK_SCHEUR* blok, KRBET_MELDINGEN* meldingen) {
    int32_t type = 0;
    if (!blok || !KRBET_Bepaal_Scheurtype(&type)) return 0;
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
    if (code == 1 || code == 1008 || code == 1010) {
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

void StrookDoorbuiging(BETONDRSN* drsn, const double (*m)[3], double L, int32_t n, double* d1, double* d2) {
    double t1[11][5] = {}, t2[11][5] = {};
    if (d1) *d1 = 0.0;
    if (d2) *d2 = 0.0;
    if (!m || n < 1 || n > 10) return;
    for (int32_t i = 0; i < n; ++i) {
        double r[12] = {};
        if (KRBET_Bepaal_Stijfheid(drsn, 0.0, m[i][0], 0.0, 0.0, 0.0, m[i][2], 0.0, m[i][1], 1, &r[0], &r[1], &r[2],
                                   &r[3], &r[4], &r[5], &r[6], &r[7], &r[8], &r[9], &r[10], &r[11]) != 1)
            return;
        t1[i][0] = r[1];
        t2[i][0] = r[4];
    }
    if (d1) *d1 = KrommingIntegreren(t1, L, n);
    if (d2) *d2 = KrommingIntegreren(t2, L, n);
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
