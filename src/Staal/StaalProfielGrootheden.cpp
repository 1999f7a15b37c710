#include "StaalProfielGrootheden.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KrConMeldingen.h"
#include "StaalProfielKeuze.h"
#include "plat_krgrf.h"

namespace {

constexpr int kGrhTeksten = 16016;
constexpr int kGrhSleutel = 15014;
constexpr int kPunten = 1000;  // points per span at which the deflection is evaluated
constexpr double kPi = 3.14159265358979323846;

const char* Tg(int n) { return StaalModuleTekst(kGrhTeksten, n); }

// Moment and deflection of span j (length L, load q, support moments Ma, Mb) at x.
double Moment(double L, double q, double Ma, double Mb, double x) {
    return Ma * (1.0 - x / L) + Mb * x / L + q * x * (L - x) / 2.0;
}
double Doorbuiging(double L, double q, double Ma, double Mb, double EI, double x) {
    return q * x * (L * L * L - 2.0 * L * x * x + x * x * x) / (24.0 * EI) +
           (Ma * (L - x) * x * (2.0 * L - x) + Mb * x * (L * L - x * x)) / (6.0 * EI * L);
}

// The largest required value of one bending direction over the load arrangements: the variable
// loads (variable and wind) on every span or on none of it, in every combination of spans.
struct Eis {
    double I = 0.0;
    double W = 0.0;
};

Eis EisVanRichting(const STR_STAAL_PROFIELGROOTHEDEN& r, int n, const double* L, double component, double spanning,
                   double fFin, double fBij) {
    double G[3], Q[3], W[3];
    for (int i = 0; i < n; ++i) {
        G[i] = r.qPerm[i] * component;  // kN/m = N/mm
        Q[i] = r.qVer[i] * component;
        W[i] = r.qWind[i] * component;
    }
    const double psi0 = r.psi0, psi0w = r.psi0Wind;
    // Design combinations: EN 1990 (6.10a) with the variable loads at their combination values,
    // (6.10b) with the variable load leading and (6.10b) with the wind leading.
    const double gG[3] = {r.gammaG_a, r.gammaG_b, r.gammaG_b};
    const double gQ[3] = {r.gammaQ_a, r.gammaQ_b, r.gammaQ_b};
    const double fQ[3] = {psi0, 1.0, psi0};
    const double fW[3] = {psi0w, psi0w, 1.0};
    // Characteristic combinations of the deflections: the variable load leading, the wind leading.
    const double kQ[2] = {1.0, psi0};
    const double kW[2] = {psi0w, 1.0};

    Eis eis;
    const double E = r.eModulus;
    for (int patroon = 0; patroon < (1 << n); ++patroon) {
        for (int c = 0; c < 3; ++c) {
            double q[3];
            for (int i = 0; i < n; ++i)
                q[i] = gG[c] * G[i] + ((patroon >> i) & 1 ? gQ[c] * (fQ[c] * Q[i] + fW[c] * W[i]) : 0.0);
            const LiggerResultaat res = StaalLigger_Analyse(n, L, q, 1.0);
            if (spanning > 0.0) eis.W = std::max(eis.W, res.maxMoment / spanning);
        }
        if (E <= 0.0) continue;
        for (int k = 0; k < 2; ++k) {
            double qFin[3], qBij[3];
            for (int i = 0; i < n; ++i) {
                qBij[i] = (patroon >> i) & 1 ? kQ[k] * Q[i] + kW[k] * W[i] : 0.0;
                qFin[i] = G[i] + qBij[i];
            }
            // With I = 1 mm4 the deflection in mm is the required I for a deflection of 1 mm.
            const LiggerResultaat fin = StaalLigger_Analyse(n, L, qFin, E);
            const LiggerResultaat bij = StaalLigger_Analyse(n, L, qBij, E);
            for (int i = 0; i < n; ++i) {
                if (fFin > 1e-8) eis.I = std::max(eis.I, fin.doorbuiging[i] / (fFin * L[i]));
                if (fBij > 1e-8) eis.I = std::max(eis.I, bij.doorbuiging[i] / (fBij * L[i]));
            }
        }
    }
    return eis;
}

void Kop(CKrgPagina* pagina, int tekst) {
    krg_Sel_font(pagina, 4);
    krg_Printf(pagina, "%s", Tg(tekst));
    krg_Sel_font(pagina, 2);
}

double D(float v) { return static_cast<double>(v); }

}  // namespace

LiggerResultaat StaalLigger_Analyse(int n, const double* L, const double* q, double EI) {
    LiggerResultaat r{};
    n = std::clamp(n, 1, 3);
    // Three-moment equation of the interior supports (equal EI, hinged ends).
    double* M = r.steunMoment;
    if (n == 2) {
        M[1] = -(q[0] * L[0] * L[0] * L[0] + q[1] * L[1] * L[1] * L[1]) / (8.0 * (L[0] + L[1]));
    } else if (n == 3) {
        const double a11 = 2.0 * (L[0] + L[1]), a12 = L[1], a22 = 2.0 * (L[1] + L[2]);
        const double b1 = -(q[0] * L[0] * L[0] * L[0] + q[1] * L[1] * L[1] * L[1]) / 4.0;
        const double b2 = -(q[1] * L[1] * L[1] * L[1] + q[2] * L[2] * L[2] * L[2]) / 4.0;
        const double det = a11 * a22 - a12 * a12;
        M[1] = (b1 * a22 - a12 * b2) / det;
        M[2] = (a11 * b2 - a12 * b1) / det;
    }
    for (int j = 0; j < n; ++j) {
        const double Lj = L[j], Ma = M[j], Mb = M[j + 1];
        r.maxMoment = std::max({r.maxMoment, std::fabs(Ma), std::fabs(Mb)});
        if (q[j] != 0.0) {
            const double x0 = Lj / 2.0 + (Mb - Ma) / (q[j] * Lj);  // zero shear
            if (x0 > 0.0 && x0 < Lj) r.maxMoment = std::max(r.maxMoment, std::fabs(Moment(Lj, q[j], Ma, Mb, x0)));
        }
        double w = 0.0;
        for (int k = 1; k < kPunten; ++k)
            w = std::max(w, std::fabs(Doorbuiging(Lj, q[j], Ma, Mb, EI, Lj * k / kPunten)));
        r.doorbuiging[j] = w;
    }
    return r;
}

void StaalBepalingProfielgrootheden_Rekenhart(STR_STAAL_PROFIELGROOTHEDEN* r) {
    double L[3] = {0.0, 0.0, 0.0};
    int n = 0;
    while (n < 3 && r->lengte[n] * 1000.0 > 0.01) {
        L[n] = r->lengte[n] * 1000.0;
        ++n;
    }
    r->velden = n;
    r->nodig1[0] = r->nodig1[1] = r->nodig2[0] = r->nodig2[1] = 0.0f;
    r->status = STAAL_PROFIELKEUZE_GEEN;
    if (n == 0) return;
    const double a = r->hoek * kPi / 180.0;
    // The y values go with bending about the y axis (the load component along z, cos of the
    // angle), the z values with bending about the z axis (sin of the angle).
    const Eis y = EisVanRichting(*r, n, L, std::fabs(std::cos(a)), r->toelSpanningY, r->toelDoorbuigingY, r->toelBijkY);
    const Eis z = EisVanRichting(*r, n, L, std::fabs(std::sin(a)), r->toelSpanningZ, r->toelDoorbuigingZ, r->toelBijkZ);
    r->nodig1[0] = static_cast<float>(y.I);
    r->nodig1[1] = static_cast<float>(z.I);
    r->nodig2[0] = static_cast<float>(y.W);
    r->nodig2[1] = static_cast<float>(z.W);

    char naam[48];
    float Iy, Iz, Wy, Wz;
    int32_t niet = 1;
    char typeNaam[sizeof r->profielType + 1] = {};
    std::memcpy(typeNaam, r->profielType, sizeof r->profielType);
    const int16_t type = StaalProfielTypeUitRecNaam(typeNaam);
    if (type > 0)
        StaalProfielKeuze_Zoek(r->nodig1[0], r->nodig1[1], r->nodig2[0], r->nodig2[1], type, naam, &Iy, &Iz, &Wy, &Wz,
                               &niet);
    r->status = niet ? STAAL_PROFIELKEUZE_GEEN : 0;
}

void StaalBepalingProfielgrootheden_PrintInvoer(CKrgPagina* pagina, const char* onderdeel,
                                                const STR_STAAL_PROFIELGROOTHEDEN* r) {
    StaalModule_Reserveer(pagina, 20);
    StaalModule_PrintTitel(pagina, onderdeel, kGrhSleutel, Tg(1));
    krg_Printf(pagina, "%s", Tg(0));
    Kop(pagina, 31);
    krg_Printf(pagina, "%s", Tg(2));
    krg_Printf(pagina, "%s %7.0f %7.0f", Tg(3), D(r->toelSpanningY), D(r->toelSpanningZ));
    krg_Printf(pagina, "%s %7.3f %7.3f", Tg(4), D(r->toelDoorbuigingY), D(r->toelDoorbuigingZ));
    krg_Printf(pagina, "%s %7.3f %7.3f", Tg(5), D(r->toelBijkY), D(r->toelBijkZ));
    krg_Printf(pagina, "%s %12.2f", Tg(6), D(r->hoek));
    krg_Printf(pagina, "%s %12.0f", Tg(7), D(r->eModulus));

    krg_Printf(pagina, "%s", Tg(0));
    Kop(pagina, 23);
    std::string masker;
    const KrgArg m1[] = {{KrgArg::Str, 0, 0.0, Tg(0)}, {KrgArg::Str, 0, 0.0, "HHF"}, {KrgArg::Str, 0, 0.0, ""},
                         {KrgArg::Str, 0, 0.0, "HHF"}, {KrgArg::Str, 0, 0.0, ""}};
    krg_Formatteer(masker, "%s %3s %1.2s       %3s %1.2s", m1, 5);
    krg_SetAttrib(pagina, masker.c_str());
    krg_Printf(pagina, "%s %s %1.2f   %s %1.2f", Tg(24), Tg(25), D(r->gammaG_a), Tg(26), D(r->gammaQ_a));
    krg_Printf(pagina, "%s %s %1.2f   %s %1.2f", Tg(27), Tg(28), D(r->gammaG_b), Tg(29), D(r->gammaQ_b));
    krg_SetAttrib(pagina, "");  // cleared, so that the mask does not run on into the next lines

    krg_Printf(pagina, "%s", Tg(0));
    Kop(pagina, 32);
    const KrgArg m2[] = {{KrgArg::Str, 0, 0.0, Tg(33)}, {KrgArg::Str, 0, 0.0, "   HF  "}};
    krg_Formatteer(masker, "%s%s", m2, 2);
    krg_SetAttrib(pagina, masker.c_str());
    krg_Printf(pagina, "%s%s", Tg(8), Tg(34));
    krg_SetAttrib(pagina, "");  // cleared, so that the mask does not run on into the next lines
    krg_Printf(pagina, "%s %9.2f %9.2f %9.2f", Tg(9), D(r->lengte[0]), D(r->lengte[1]), D(r->lengte[2]));
    krg_Printf(pagina, "%s %9.2f %9.2f %9.2f", Tg(10), D(r->qPerm[0]), D(r->qPerm[1]), D(r->qPerm[2]));
    krg_Printf(pagina, "%s %9.2f %9.2f %9.2f %7.2f", Tg(11), D(r->qVer[0]), D(r->qVer[1]), D(r->qVer[2]), D(r->psi0));
    krg_Printf(pagina, "%s %9.2f %9.2f %9.2f %7.2f", Tg(12), D(r->qWind[0]), D(r->qWind[1]), D(r->qWind[2]),
               D(r->psi0Wind));
}

void StaalBepalingProfielgrootheden_PrintResultaten(CKrgPagina* pagina, HWND page, void* hostData,
                                                    const STR_STAAL_PROFIELGROOTHEDEN* r) {
    StaalModule_Reserveer(pagina, r->status ? 10 : 7);
    krg_PrintSkipLine(pagina, 1);
    krg_Sel_font(pagina, 4);
    krg_Printf(pagina, "%s", Tg(13));
    krg_Sel_font(pagina, 2);
    krg_PrintUnderLine(pagina);
    krg_Printf(pagina, "%s", Tg(2));
    char type[sizeof r->profielType + 1] = {};
    std::memcpy(type, r->profielType, sizeof r->profielType);  // a host record's name may lack its end
    if (r->status) {
        krg_Printf(pagina, "%s %s", Tg(22), type);
    } else {
        krg_Printf(pagina, "%s %s", Tg(16), type);
        krg_Printf(pagina, "%s %7.2e %7.2e", Tg(17), D(r->nodig1[0]), D(r->nodig1[1]));
        krg_Printf(pagina, "%s %7.2e %7.2e", Tg(18), D(r->nodig2[0]), D(r->nodig2[1]));
        krg_Printf(pagina, "%s", Tg(20));
        krg_Printf(pagina, "%s", Tg(21));
    }
    ToonEnPrintMeldingen(page, hostData, pagina, KRKON_LIJST_MODULE, r->status, nullptr);
}
