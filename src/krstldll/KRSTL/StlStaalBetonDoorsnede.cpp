// Section properties of concrete-filled hollow sections: areas, second moments, the plastic
// moduli of the interaction polygon, partial factors and creep.
//
// The plastic moduli follow the usual closed forms for filled rectangular (inner corner radius
// r) and circular sections: Wpc = (b-2t)(h-2t)^2/4 - 2/3 r^3 - r^2 (4-pi)(h/2 - t - r) - Wps,
// hn = (Ac fcd - Asn (2 fsd - fcd)) / (2 b fcd + 4 t (2 fyd - fcd)), Wpcn = (b-2t) hn^2 - Wpsn,
// Wpan = b hn^2 - Wpcn - Wpsn; for a circle b = h = d and Wpc = (d-2t)^3/6 - Wps. The steel's
// own moduli and second moments are the profile's.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "StlCapaciteit.h"
#include "StlStaalBeton.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEa = 210000.0;  // EN 1993-1-1 3.2.6
constexpr double kEs = 200000.0;  // EN 1992-1-1 3.2.7(4)
constexpr double kGammaCE = 1.2;  // EN 1994-1-1 6.7.3.3(2)

bool Rond(int16_t vorm) { return vorm == PRF_TYPE_GEVULDE_BUIS; }

void Staaf(STAALBETONPRFRES& R, double y, double z, double d, double A) {
    if (R.nWap >= kSbMaxStaven || A <= 0) return;
    R.Wap[R.nWap++] = {y, z, d, A / (kPi * d * d / 4)};  // the area as factor on the bar's own area
}

// The bars: by diameter corner bars at the corners (a circle for a tube) and side bars spread
// over the sides; by percentage four equal bars at the corners.
void Wapening(int16_t vorm, double hi, double bi, const STR_STAALBETON& SB, double Akern, STAALBETONPRFRES& R) {
    R.nWap = 0;
    const bool rond = Rond(vorm);
    auto opp = [](double d) { return kPi * d * d / 4; };
    int nHoek = SB.Wap_nStaven, nFlank = SB.nFlankStaven;
    double dHoek = SB.Wap_Diam, dFlank = SB.dFlankDiam;
    if (SB.Wap_Type == 1) {
        const double perc = SB.Wap_Perc;  // the record is packed: no references to its fields
        const double As = std::max(0.0, perc) / 100.0 * Akern;
        nHoek = As > 0 ? 4 : 0, nFlank = 0;
        dHoek = std::sqrt(4 * As / 4 / kPi);
    }
    if (nHoek <= 0 && nFlank <= 0) return;
    const double a = SB.Dekking + std::max(dHoek, dFlank) / 2;  // bar axis from the inner face
    if (rond) {
        const int n = std::max(0, nHoek) + std::max(0, nFlank);
        const double r = hi / 2 - a;
        for (int i = 0; i < n; ++i) {
            const double f = 2 * kPi * (i + 0.5) / n;
            const double d = i < nHoek ? dHoek : dFlank;
            Staaf(R, r * std::cos(f), r * std::sin(f), d, opp(d));
        }
        return;
    }
    const double y = bi / 2 - a, z = hi / 2 - a;
    const double hoek[4][2] = {{-y, -z}, {y, -z}, {y, z}, {-y, z}};
    for (int i = 0; i < std::min(nHoek, 4); ++i) Staaf(R, hoek[i][0], hoek[i][1], dHoek, opp(dHoek));
    // Side bars in turn on the bottom, top, left and right side, evenly between the corners.
    int perZijde[4] = {0, 0, 0, 0};
    for (int i = 0; i < std::max(0, nFlank); ++i) ++perZijde[i % 4];
    for (int zijde = 0; zijde < 4; ++zijde)
        for (int j = 1; j <= perZijde[zijde]; ++j) {
            const double t = -1 + 2.0 * j / (perZijde[zijde] + 1);
            if (zijde < 2)
                Staaf(R, t * y, zijde == 0 ? -z : z, dFlank, opp(dFlank));
            else
                Staaf(R, zijde == 2 ? -y : y, t * z, dFlank, opp(dFlank));
        }
}

struct AsBijdrage {
    double A = 0, I = 0, W = 0;
};

// Area, second moment and plastic modulus of the bars about an axis (as 0: y, distances z),
// those within +-grens when grens >= 0.
AsBijdrage Bars(const STAALBETONPRFRES& R, int as, double grens) {
    AsBijdrage b;
    for (int i = 0; i < R.nWap; ++i) {
        const double e = std::fabs(as == 0 ? R.Wap[i].z : R.Wap[i].y);
        if (grens >= 0 && e > grens) continue;
        const double A = R.Wap[i].f * kPi * R.Wap[i].diam * R.Wap[i].diam / 4;
        b.A += A;
        b.I += A * e * e + kPi * std::pow(R.Wap[i].diam, 4) / 64;
        b.W += A * e;
    }
    return b;
}

}  // namespace

void StaalBeton_PartieleFactoren(int32_t set, double* gamma_a, double* gamma_c, double* gamma_s) {
    const float g0 = KRSTL_Bep_Gamma_M0();
    if (gamma_a) *gamma_a = g0 > 0 ? g0 : 1.0;
    if (gamma_c) *gamma_c = set == 0 ? 1.5 : 1.2;
    if (gamma_s) *gamma_s = set == 0 ? 1.15 : 1.0;
}

double StaalBeton_Kruipcoefficient(double gegeven, int16_t vorm, double hi, double bi, const STR_STAALBETON* SB) {
    if (gegeven > 0) return gegeven;
    if (!SB || hi <= 0 || (!Rond(vorm) && bi <= 0)) return 0.0;
    const double A = Rond(vorm) ? kPi * hi * hi / 4 : hi * bi;
    const double u = Rond(vorm) ? kPi * hi : 2 * (hi + bi);
    const double h0 = 2 * A / u;
    const double fcm = SB->f_ck_cil + 8.0;
    constexpr double RH = 50.0, t0 = 28.0;
    double phiRH = (1 - RH / 100) / (0.1 * std::cbrt(h0));
    if (fcm <= 35)
        phiRH += 1;
    else
        phiRH = (1 + phiRH * std::pow(35 / fcm, 0.7)) * std::pow(35 / fcm, 0.2);
    const double bfcm = 16.8 / std::sqrt(fcm);
    const double bt0 = 1 / (0.1 + std::pow(t0, 0.20));
    return phiRH * bfcm * bt0;
}

int32_t StaalBeton_BepGevuldeBuis(const STR_PROFIEL_GEG* P, int32_t belcombtype, double N_Ed, double N_G_Ed,
                                  const STR_STAALBETON* SB, STAALBETONPRFRES* R, int32_t* code) {
    if (code) *code = 0;
    if (!R) return 0;
    std::memset(R, 0, sizeof *R);
    const auto fout = [&](int32_t c) {
        R->errormelding = c;
        if (code) *code = c;
        return 0;
    };
    if (!P || !SB) return fout(2);
    const int16_t vorm = P->type;
    if (vorm != PRF_TYPE_GEVULDE_KOKER && vorm != PRF_TYPE_GEVULDE_BUIS) return fout(1);
    const bool rond = Rond(vorm);
    const double h = P->h, b = rond ? P->h : P->b, t = P->tw;
    const double hi = h - 2 * t, bi = b - 2 * t, ri = rond ? 0.0 : std::max(0.0, static_cast<double>(P->r1));
    if (h <= 0 || b <= 0 || t <= 0 || hi <= 0 || bi <= 0 || P->a <= 0 || SB->fy <= 0 || SB->f_ck_cil <= 0)
        return fout(2);

    StaalBeton_PartieleFactoren(belcombtype == 1 ? 0 : 2, &R->gamma_a, &R->gamma_c, &R->gamma_s);
    R->Ea = kEa, R->Es = kEs;
    R->Ecm = 22000.0 * std::pow((SB->f_ck_cil + 8.0) / 10.0, 0.3);  // EN 1992-1-1 Table 3.1
    R->Ecd = R->Ecm / kGammaCE;
    R->fyd = SB->fy / R->gamma_a;
    R->fcd = SB->f_ck_cil / R->gamma_c;  // the full strength in a filled section
    R->fsd = SB->fsk / R->gamma_s;

    // Areas: the concrete core without its corner fillets, less the bars.
    const double Akern = rond ? kPi * hi * hi / 4 : hi * bi - (4 - kPi) * ri * ri;
    Wapening(vorm, hi, bi, *SB, Akern, *R);
    R->n = R->nWap;
    R->Aa = P->a;
    R->As = Bars(*R, 0, -1).A;
    R->Ac = Akern - R->As;

    // Second moments: the profile's own, the bars, the core less the bars.
    R->Ia_y = P->i[0], R->Ia_z = P->i[1];
    R->Is_y = Bars(*R, 0, -1).I, R->Is_z = Bars(*R, 1, -1).I;
    const auto kernI = [&](double d, double w) {
        if (rond) return kPi * std::pow(hi, 4) / 64;
        const double Ahoek = (4 - kPi) / 4 * ri * ri;
        const double e = d / 2 - (10 - 3 * kPi) * ri / (3 * (4 - kPi));
        return w * d * d * d / 12 - 4 * Ahoek * e * e;
    };
    R->Ic_y = kernI(hi, bi) - R->Is_y;
    R->Ic_z = kernI(bi, hi) - R->Is_z;
    const double phi = StaalBeton_Kruipcoefficient(SB->KruipFactor, vorm, hi, bi, SB);
    const double ratio = std::fabs(N_Ed) <= 0x1p-52 ? 1.0 : N_G_Ed / N_Ed;
    const double Eceff = R->Ecm / (1 + ratio * phi);
    R->EI_y = R->Ea * R->Ia_y + R->Es * R->Is_y + 0.6 * Eceff * R->Ic_y;
    R->EI_z = R->Ea * R->Ia_z + R->Es * R->Is_z + 0.6 * Eceff * R->Ic_z;
    R->EA = R->Ea * R->Aa + R->Es * R->As + R->Ecm * R->Ac;

    // Plastic moduli per axis (depth d across the axis, width w along it).
    for (int as = 0; as < 2; ++as) {
        const double d = as == 0 ? h : b, w = as == 0 ? b : h, di = d - 2 * t, wi = w - 2 * t;
        const double Wps = Bars(*R, as, -1).W;
        const double Wpc = rond ? di * di * di / 6 - Wps
                                : wi * di * di / 4 - 2.0 / 3.0 * ri * ri * ri - ri * ri * (4 - kPi) * (di / 2 - ri) - Wps;
        double Wpa = as == 0 ? P->wpl[0] : P->wpl[1];
        if (Wpa <= 0) Wpa = w * d * d / 4 - wi * di * di / 4;
        // hn with the bars inside +-hn (two rounds settle the bars that count).
        double hn = 0;
        AsBijdrage n{};
        for (int ronde = 0; ronde < 3; ++ronde) {
            hn = (R->Ac * R->fcd - n.A * (2 * R->fsd - R->fcd)) / (2 * w * R->fcd + 4 * t * (2 * R->fyd - R->fcd));
            hn = std::clamp(hn, 0.0, di / 2);
            n = Bars(*R, as, hn);
        }
        const double Wpcn = wi * hn * hn - n.W;
        const double Wpan = w * hn * hn - Wpcn - n.W;
        (as == 0 ? R->Wpa_y : R->Wpa_z) = Wpa;
        (as == 0 ? R->Wps_y : R->Wps_z) = Wps;
        (as == 0 ? R->Wpc_y : R->Wpc_z) = Wpc;
        (as == 0 ? R->hn_y : R->hn_z) = hn;
        (as == 0 ? R->Wpsn_y : R->Wpsn_z) = n.W;
        (as == 0 ? R->Wpcn_y : R->Wpcn_z) = Wpcn;
        (as == 0 ? R->Wpan_y : R->Wpan_z) = Wpan;
    }
    return 1;
}
