// Generator of the two C1/C2 interpolation tables of the Dutch-annex critical moment (uniform load
// with end moments, mid-span point load with end moments): 5 blocks (beta = 1, 0.5, 0, -0.5, -1)
// of 201 rows (B* = -1.00 .. 1.00), each row B*, C1, C2.
//
//   mcr_tabellen --controle          compares the rows with the annex's printed rows; exit 1 when
//                                    one differs at its fourth decimal
//   mcr_tabellen --schrijf <file>    writes the table source that the steel library ships
//
// How the values are made (also written into the generated file):
// - C1 is the Rayleigh-Ritz critical moment of the part with the load at the shear centre over
//   that of a uniform moment, related to the largest moment of the part, at the torsion parameter
//   kappa = 0.3638 (the value at which the computed C1 reproduces every printed C1), at most 2.3.
// - C2 follows from the critical moment with the load at the top flange through the three-factor
//   form. The computed C2 keeps the shape along B* but lies about 1 % below (uniform load) and
//   2 to 5 % above (point load) the printed rows, so per block it is scaled by the ratio of the
//   printed to the computed value at B* = -0.5, 0 and 0.5 (linear in between, constant beyond;
//   a printed value at the limit takes the ratio at B* = 0.5), and it is at most 1.1 + 0.5 beta
//   (the limit the printed rows show where C1 reaches 2.3).
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "mcr_kern.h"

namespace {

constexpr double kKappa = 0.3638;
constexpr double kC1Max = 2.3;
constexpr int kRijen = 201;
constexpr double kBeta[5] = {1.0, 0.5, 0.0, -0.5, -1.0};
constexpr double kKnoopBster[3] = {-0.5, 0.0, 0.5};

double C2Max(double beta) { return 1.1 + 0.5 * beta; }

// The rows the annex prints: table (0 uniform load, 1 point load), block, B*, C1, C2.
struct Gedrukt {
    int tabel, blok;
    double bster, C1, C2;
};
constexpr Gedrukt kGedrukt[] = {
    {0, 0, -1.0, 1.0000, 0}, {0, 0, -0.5, 2.3000, 1.6000}, {0, 0, 0.0, 1.1295, 0.4615},
    {0, 0, 0.5, 1.0655, 0.2179}, {0, 0, 1.0, 1.0000, 0},
    {0, 1, -1.0, 1.3155, 0}, {0, 1, -0.5, 2.3000, 1.3500}, {0, 1, 0.0, 1.1295, 0.4615},
    {0, 1, 0.5, 1.0817, 0.2500}, {0, 1, 1.0, 1.3155, 0},
    {0, 2, -1.0, 1.8027, 0}, {0, 2, -0.5, 2.2374, 0.9016}, {0, 2, 0.0, 1.1295, 0.4615},
    {0, 2, 0.5, 1.1172, 0.2897}, {0, 2, 1.0, 1.8027, 0},
    {0, 3, -1.0, 2.3000, 0}, {0, 3, -0.5, 1.4039, 0.5567}, {0, 3, 0.0, 1.1295, 0.4615},
    {0, 3, 0.5, 1.1781, 0.3395}, {0, 3, 1.0, 2.3000, 0},
    {0, 4, -1.0, 2.3000, 0}, {0, 4, -0.5, 1.2700, 0.3989}, {0, 4, 0.0, 1.1295, 0.4615},
    {0, 4, 0.5, 1.2700, 0.3989}, {0, 4, 1.0, 2.3000, 0},
    {1, 0, -1.0, 1.0000, 0}, {1, 0, -0.5, 2.3000, 1.0486}, {1, 0, 0.0, 1.3569, 0.5515},
    {1, 0, 0.5, 1.1644, 0.2378}, {1, 0, 1.0, 1.0000, 0},
    {1, 1, -1.0, 1.3155, 0}, {1, 1, -0.5, 2.3000, 1.3500}, {1, 1, 0.0, 1.3569, 0.5515},
    {1, 1, 0.5, 1.1870, 0.2761}, {1, 1, 1.0, 1.3155, 0},
    {1, 2, -1.0, 1.8027, 0}, {1, 2, -0.5, 2.3000, 1.1000}, {1, 2, 0.0, 1.3569, 0.5515},
    {1, 2, 0.5, 1.2067, 0.3256}, {1, 2, 1.0, 1.8027, 0},
    {1, 3, -1.0, 2.3000, 0}, {1, 3, -0.5, 1.7340, 0.6941}, {1, 3, 0.0, 1.3569, 0.5515},
    {1, 3, 0.5, 1.2148, 0.3878}, {1, 3, 1.0, 2.3000, 0},
    {1, 4, -1.0, 2.3000, 0}, {1, 4, -0.5, 1.1907, 0.4676}, {1, 4, 0.0, 1.3569, 0.5515},
    {1, 4, 0.5, 1.1907, 0.4676}, {1, 4, 1.0, 2.3000, 0},
};

const Gedrukt* ZoekGedrukt(int tabel, int blok, double bster) {
    for (const Gedrukt& g : kGedrukt)
        if (g.tabel == tabel && g.blok == blok && std::fabs(g.bster - bster) < 1e-9) return &g;
    return nullptr;
}

// The scale of C2 of one block at the three knots.
struct Schaal {
    double knoop[3];
    double Op(double bster) const {
        if (bster <= kKnoopBster[0]) return knoop[0];
        if (bster >= kKnoopBster[2]) return knoop[2];
        const int i = bster < kKnoopBster[1] ? 0 : 1;
        const double t = (bster - kKnoopBster[i]) / (kKnoopBster[i + 1] - kKnoopBster[i]);
        return knoop[i] + t * (knoop[i + 1] - knoop[i]);
    }
};

Schaal MaakSchaal(int tabel, int blok) {
    Schaal s{};
    double ruw[3];
    bool grens[3];
    for (int k = 0; k < 3; ++k) {
        double c1 = 0.0;
        mcr::C1C2(mcr::UitBster(tabel == 1, kBeta[blok], kKnoopBster[k]), kKappa, &c1, &ruw[k]);
        const Gedrukt* g = ZoekGedrukt(tabel, blok, kKnoopBster[k]);
        grens[k] = std::fabs(g->C2 - C2Max(kBeta[blok])) < 1e-4;
        s.knoop[k] = ruw[k] > 1e-9 ? g->C2 / ruw[k] : 1.0;
    }
    for (int k = 0; k < 3; ++k)
        if (grens[k]) s.knoop[k] = s.knoop[2];
    return s;
}

void Rij(int tabel, int blok, double bster, const Schaal& s, double* C1, double* C2) {
    double c1 = 0.0, c2 = 0.0;
    mcr::C1C2(mcr::UitBster(tabel == 1, kBeta[blok], bster), kKappa, &c1, &c2);
    *C1 = std::min(c1, kC1Max);
    *C2 = std::max(0.0, std::min(c2 * s.Op(bster), C2Max(kBeta[blok])));
}

double BsterVanRij(int i) { return (i - 100) / 100.0; }

int Controle() {
    int fouten = 0;
    for (int t = 0; t < 2; ++t)
        for (int b = 0; b < 5; ++b) {
            const Schaal s = MaakSchaal(t, b);
            for (const Gedrukt& g : kGedrukt) {
                if (g.tabel != t || g.blok != b) continue;
                double c1 = 0.0, c2 = 0.0;
                Rij(t, b, g.bster, s, &c1, &c2);
                const bool goed = std::fabs(c1 - g.C1) < 5e-5 && std::fabs(c2 - g.C2) < 5e-5;
                std::printf("%s beta %5.2f B* %5.2f: C1 %.5f (%.4f) C2 %.5f (%.4f)%s\n", t ? "point  " : "uniform",
                            kBeta[b], g.bster, c1, g.C1, c2, g.C2, goed ? "" : "  DIFFERS");
                if (!goed) ++fouten;
            }
        }
    std::printf("%d of %zu rows differ\n", fouten, sizeof kGedrukt / sizeof kGedrukt[0]);
    return fouten == 0 ? 0 : 1;
}

int Schrijf(const char* pad) {
    FILE* f = std::fopen(pad, "w");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", pad);
        return 2;
    }
    std::fprintf(f,
                 "// Generated by tools/mcr_tabellen (mcr_tabellen --schrijf); do not edit.\n"
                 "//\n"
                 "// C1 and C2 of the Dutch-annex critical moment for a part with end moments M and beta M and a\n"
                 "// uniform load (first table) or a mid-span point load (second table): blocks beta = 1, 0.5, 0,\n"
                 "// -0.5, -1; rows B* = -1.00 .. 1.00; each row B*, C1, C2.\n"
                 "// C1: Rayleigh-Ritz critical moment (sine series of 30 terms for the lateral displacement and\n"
                 "// the twist, fork supports) with the load at the shear centre over that of a uniform moment,\n"
                 "// related to the largest moment of the part, at the torsion parameter\n"
                 "// kappa = (pi / L) sqrt(E Iw / (G It)) = %.4f, at most %.1f.\n"
                 "// C2: from the critical moment with the load at the top flange through\n"
                 "// Mcr = C1 pi / L sqrt(E Iz G It) (sqrt(1 + kappa^2 (1 + C2^2)) - C2 kappa), scaled per block to\n"
                 "// the annex's printed rows at B* = -0.5, 0 and 0.5 (linear in between), at most 1.1 + 0.5 beta.\n"
                 "#include \"NA3P11_Bijlage_NB_NB_Tabellen.h\"\n\n",
                 kKappa, kC1Max);
    const char* naam[2] = {"NA3_NB_NB_TABEL_QLAST", "NA3_NB_NB_TABEL_PUNTLAST"};
    for (int t = 0; t < 2; ++t) {
        std::fprintf(f, "const double %s[NB_NB_BLOKKEN][NB_NB_RIJEN][3] = {\n", naam[t]);
        for (int b = 0; b < 5; ++b) {
            const Schaal s = MaakSchaal(t, b);
            std::fprintf(f, "    {  // beta = %g\n", kBeta[b]);
            for (int i = 0; i < kRijen; ++i) {
                double c1 = 0.0, c2 = 0.0;
                const double bster = BsterVanRij(i);
                Rij(t, b, bster, s, &c1, &c2);
                std::fprintf(f, "        {%.2f, %.7f, %.7f},\n", bster, c1, c2);
            }
            std::fprintf(f, "    },\n");
        }
        std::fprintf(f, "};\n\n");
    }
    std::fclose(f);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--controle") == 0) return Controle();
    if (argc >= 3 && std::strcmp(argv[1], "--schrijf") == 0) return Schrijf(argv[2]);
    std::fprintf(stderr, "usage: mcr_tabellen --controle | --schrijf <file>\n");
    return 2;
}
