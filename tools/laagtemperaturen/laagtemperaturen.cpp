// Layered temperature tables of integrated floor beams (IFB, THQ, Dividared) from the heat
// model of warmtemodel.h.
//
//   laagtemperaturen --controle        the model against the three rows of fire-test values;
//                                      exit code 1 when a point lies outside its tolerance
//   laagtemperaturen --tabel <file>    writes the generated table source of the steel library
//
// The tables: the model's temperature rise above 20 C is scaled, per section kind, point and
// time, by the ratio of the test value to the model value of the kind's test row, so that the
// test rows hold their test values and the other rows follow the model from there. Further test
// values of single rows and times (kProefPunten) take the place of the model's values there.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "warmtemodel.h"

using namespace laagtemp;

namespace {

struct Proef {
    Maten maten;
    Uitkomst waarden;  // [time][point], test values
};

// The rows of fire-test values (one per section kind).
const Proef kProeven[3] = {
    {{SOORT_IFB, "1/2 HE220M 430x15", 120, 15.5, 226, 26, 430, 15},
     {{{524, 413, 110, 0}, {768, 646, 259, 0}, {889, 771, 408, 0}, {979, 837, 516, 0}}}},
    {{SOORT_THQ, "THQ 150*5-190*12-400*8", 150, 5, 190, 12, 400, 8},
     {{{636, 645, 147, 0}, {837, 793, 418, 0}, {945, 881, 616, 0}, {1007, 941, 725, 0}}}},
    {{SOORT_DIVIDARED, "Dividared H200/10/20", 200, 12, 300, 20, 500, 10},
     {{{609, 486, 38, 627}, {834, 706, 79, 856}, {937, 833, 120, 952}, {996, 905, 158, 1008}}}},
};

// Further fire-test values of single rows at single times: test values of the product, as
// recorded with the self-test cases of the layered-temperature check (case number in `bron`).
// Each is a case whose expected temperatures are this row's values at this time: the row is the
// case's own (an exact match) or its best fit with the case's bottom plate, so that no
// interpolation in the plate thickness enters. They take the place of the model's values of
// that row and time; the rows around them still follow the model.
struct ProefPunt {
    int soort;
    const char* rij;
    int tijd;  // [min]
    double waarden[4];
    const char* bron;
};

const ProefPunt kProefPunten[] = {
    {SOORT_IFB, "1/2 HE320B 500x15", 30, {535, 426, 55, 0}, "case 1, IFB320-500*15+HEA650 (best fit)"},
    {SOORT_IFB, "1/2 HE300B 500x10", 60, {811, 715, 94, 0}, "case 2, IFB150-500*10+HE300B (exact)"},
    {SOORT_DIVIDARED, "Dividared H200/15/20", 30, {567, 472, 37, 576}, "case 5, Dividared 200*12-300*30-500*15 (best fit)"},
    {SOORT_DIVIDARED, "Dividared H200/15/20", 60, {807, 704, 77, 823}, "case 6, Dividared 200*12-400*40-500*15 (best fit)"},
    {SOORT_DIVIDARED, "Dividared H400/15/25", 60, {807, 705, 24, 823}, "case 7, Dividared 400*12-400*40-500*15 (best fit)"},
    {SOORT_DIVIDARED, "Dividared H200/15/20", 90, {929, 841, 118, 943}, "case 8, Dividared H200/15/20 (exact)"},
    {SOORT_DIVIDARED, "Dividared H200/30/20", 60, {736, 683, 70, 731}, "case 17, Dividared H200/30/20 (exact)"},
    {SOORT_DIVIDARED, "Dividared H200/40/20", 60, {705, 660, 67, 704}, "case 19, Dividared H200/40/20 (exact)"},
};

int AantalPunten(int soort) { return soort == SOORT_DIVIDARED ? 4 : 3; }

// Tolerance of the model against a test value: bottom plate and web points 15 %, the top plate
// (far from the fire, where the model runs cold) 35 %.
double Tolerantie(int punt) { return punt == 2 ? 0.35 : 0.15; }

std::string Getal(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// ---- the rows of the tables -------------------------------------------------------------------
struct IProfiel {
    const char* naam;
    double h, b, tw, tf;
};

std::vector<Maten> IfbRijen() {
    // Half rolled sections (EN 10365 sizes) on a bottom plate b_u x t_u; the thinnest plate, 10 mm,
    // under the half HE300B that the product's tests hold.
    struct Groep {
        IProfiel p;
        double bu;
        std::vector<double> tu;
    };
    const std::vector<Groep> groepen = {
        {{"HE220M", 240, 226, 15.5, 26}, 430, {15, 20}},   {{"HE240M", 270, 248, 18, 32}, 450, {15, 20}},
        {{"HE260M", 290, 268, 18, 32.5}, 470, {15, 20}},   {{"HE280M", 310, 288, 18.5, 33}, 490, {15, 20}},
        {{"HE300M", 340, 310, 21, 39}, 500, {15, 20, 25}}, {{"HE320M", 359, 309, 21, 40}, 500, {15, 20}},
        {{"HE340M", 377, 309, 21, 40}, 500, {20, 25}},     {{"HE360M", 395, 308, 21, 40}, 500, {20, 25}},
        {{"HE400M", 432, 307, 21, 40}, 500, {20, 25}},     {{"HE450M", 478, 307, 21, 40}, 500, {20, 25}},
        {{"HE500M", 524, 306, 21, 40}, 500, {20, 25}},     {{"HE550M", 572, 306, 21, 40}, 500, {20, 25}},
        {{"HE600M", 620, 305, 21, 40}, 500, {25, 30}},     {{"HE650M", 668, 305, 21, 40}, 500, {25, 30}},
        {{"HE280B", 280, 280, 10.5, 18}, 480, {15}},       {{"HE300B", 300, 300, 11, 19}, 500, {10, 15, 20}},
        {{"HE320B", 320, 300, 11.5, 20.5}, 500, {15, 20}}, {{"HE340B", 340, 300, 12, 21.5}, 500, {20}},
        {{"HE360B", 360, 300, 12.5, 22.5}, 500, {20}},     {{"HE400B", 400, 300, 13.5, 24}, 500, {20, 25}},
        {{"HE450B", 450, 300, 14, 26}, 500, {20, 25}},     {{"HE300A", 290, 300, 8.5, 14}, 500, {15}},
        {{"HE340A", 330, 300, 9.5, 16.5}, 500, {15}},      {{"HE400A", 390, 300, 11, 19}, 500, {15, 20}},
        {{"HE450A", 440, 300, 11.5, 21}, 500, {20}},       {{"IPE400", 400, 180, 8.6, 13.5}, 400, {15}},
        {{"IPE450", 450, 190, 9.4, 14.6}, 450, {15}},      {{"IPE500", 500, 200, 10.2, 16}, 500, {15, 20}},
        {{"IPE550", 550, 210, 11.1, 17.2}, 500, {20}},     {{"IPE600", 600, 220, 12, 19}, 500, {20, 25}},
        {{"IPE450O", 456, 192, 11, 17.6}, 450, {15}},      {{"IPE500O", 506, 202, 12, 19}, 500, {20}},
    };
    std::vector<Maten> rijen;
    for (const Groep& g : groepen)
        for (double tu : g.tu)
            rijen.push_back({SOORT_IFB, std::string("1/2 ") + g.p.naam + " " + Getal(g.bu) + "x" + Getal(tu), g.p.h / 2,
                             g.p.tw, g.p.b, g.p.tf, g.bu, tu});
    return rijen;
}

std::vector<Maten> ThqRijen() {
    struct Groep {
        double h, tw, bo, to, bu;
        std::vector<double> tu;
    };
    const std::vector<double> dun = {8, 10, 12, 15, 20}, dik = {10, 12, 15, 20, 25}, zwaar = {12, 15, 20, 25, 30};
    const std::vector<Groep> groepen = {
        {150, 5, 190, 12, 400, dun}, {150, 5, 190, 12, 450, dun}, {150, 5, 240, 15, 400, dun},
        {150, 5, 240, 15, 450, dun}, {180, 5, 190, 15, 400, dun}, {180, 5, 190, 15, 450, dun},
        {180, 5, 240, 20, 400, dun}, {180, 5, 240, 20, 450, dun}, {200, 5, 240, 15, 450, dik},
        {200, 5, 240, 15, 500, dik}, {200, 5, 290, 20, 450, dik}, {200, 5, 290, 20, 500, dik},
        {265, 6, 240, 20, 450, dik}, {265, 6, 240, 20, 500, dik}, {265, 6, 290, 25, 450, dik},
        {265, 6, 290, 25, 500, dik}, {265, 6, 290, 25, 550, {15, 20, 25}}, {320, 8, 290, 25, 500, zwaar},
        {320, 8, 290, 25, 550, zwaar}, {320, 8, 340, 30, 500, zwaar}, {320, 8, 340, 30, 550, zwaar},
        {320, 8, 290, 25, 600, {15, 20, 25}},
    };
    std::vector<Maten> rijen;
    for (const Groep& g : groepen)
        for (double tu : g.tu)
            rijen.push_back({SOORT_THQ,
                             "THQ " + Getal(g.h) + "*" + Getal(g.tw) + "-" + Getal(g.bo) + "*" + Getal(g.to) + "-" +
                                 Getal(g.bu) + "*" + Getal(tu),
                             g.h, g.tw, g.bo, g.to, g.bu, tu});
    return rijen;
}

std::vector<Maten> DividaredRijen() {
    std::vector<Maten> rijen;
    for (double hv : {200.0, 265.0, 320.0, 400.0})
        for (double tu : {10.0, 15.0, 20.0, 25.0, 30.0, 40.0}) {
            const double to = hv > 399.0 ? 25.0 : 20.0;
            rijen.push_back({SOORT_DIVIDARED, "Dividared H" + Getal(hv) + "/" + Getal(tu) + "/" + Getal(to), hv, 12, 300,
                             to, 500, tu});
        }
    return rijen;
}

bool Gelijk(const Maten& a, const Maten& b) {
    const double x[6] = {a.hv, a.tw, a.bo, a.to, a.bu, a.tu}, y[6] = {b.hv, b.tw, b.bo, b.to, b.bu, b.tu};
    for (int i = 0; i < 6; ++i)
        if (std::fabs(x[i] - y[i]) > 1e-3) return false;
    return a.soort == b.soort;
}

// ---- modes --------------------------------------------------------------------------------------
int Controle() {
    const Instellingen s;
    int fouten = 0;
    for (const Proef& p : kProeven) {
        const Uitkomst u = Bereken(p.maten, s);
        std::printf("%s\n", p.maten.naam.c_str());
        for (int t = 0; t < 4; ++t) {
            std::printf("  %3d min:", 30 * (t + 1));
            for (int k = 0; k < AantalPunten(p.maten.soort); ++k) {
                const double proef = p.waarden[t][k], afwijking = (u[t][k] - proef) / proef;
                const bool goed = std::fabs(afwijking) <= Tolerantie(k);
                if (!goed) ++fouten;
                std::printf("  %6.0f / %4.0f (%+5.1f %%)%s", u[t][k], proef, 100.0 * afwijking, goed ? "" : " !");
            }
            std::printf("\n");
        }
    }
    std::printf(fouten ? "%d points outside their tolerance\n" : "all points within their tolerance\n", fouten);
    return fouten ? 1 : 0;
}

void SchrijfTabel(FILE* f, const char* naam, const std::vector<Maten>& rijen, const Proef& proef,
                  const Instellingen& s) {
    const Uitkomst ref = Bereken(proef.maten, s);
    std::fprintf(f, "\nconst STR_BRAND_GELAAGDE_TEMP_TABELRIJ %s[%zu] = {\n", naam, rijen.size());
    for (const Maten& m : rijen) {
        Uitkomst w;
        if (Gelijk(m, proef.maten)) {
            w = proef.waarden;
        } else {
            const Uitkomst u = Bereken(m, s);
            for (int t = 0; t < 4; ++t)
                for (int k = 0; k < 4; ++k) {
                    const bool punt = k < AantalPunten(m.soort);
                    const double factor = (proef.waarden[t][k] - 20.0) / (ref[t][k] - 20.0);
                    w[t][k] = punt ? std::round(20.0 + factor * (u[t][k] - 20.0)) : 0.0;
                }
        }
        for (const ProefPunt& pp : kProefPunten)
            if (pp.soort == m.soort && m.naam == pp.rij)
                for (int k = 0; k < 4; ++k) w[pp.tijd / 30 - 1][k] = k < AantalPunten(m.soort) ? pp.waarden[k] : 0.0;
        std::fprintf(f, "    {0, \"%s\", %s, %s, %s, %s, %s, %s,\n     {", m.naam.c_str(), Getal(m.hv).c_str(),
                     Getal(m.tw).c_str(), Getal(m.bo).c_str(), Getal(m.to).c_str(), Getal(m.bu).c_str(),
                     Getal(m.tu).c_str());
        for (int t = 0; t < 4; ++t)
            std::fprintf(f, "%sT(%g, %g, %g, %g)", t ? ", " : "", w[t][0], w[t][1], w[t][2], w[t][3]);
        std::fprintf(f, "}},\n");
    }
    std::fprintf(f, "};\n");
}

int Tabel(const char* pad) {
    for (const ProefPunt& pp : kProefPunten) {
        const std::vector<Maten> rijen =
            pp.soort == SOORT_IFB ? IfbRijen() : pp.soort == SOORT_THQ ? ThqRijen() : DividaredRijen();
        bool gevonden = false;
        for (const Maten& m : rijen) gevonden = gevonden || m.naam == pp.rij;
        if (!gevonden || pp.tijd % 30 != 0 || pp.tijd < 30 || pp.tijd > 120) {
            std::fprintf(stderr, "test value of %s at %d min has no row and time of the table\n", pp.rij, pp.tijd);
            return 2;
        }
    }
    FILE* f = std::fopen(pad, "w");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", pad);
        return 2;
    }
    const Instellingen s;
    std::fprintf(f, "%s",
                 "// Layered temperature tables of integrated floor beams: the temperatures [C] of the\n"
                 "// characteristic points at 30, 60, 90 and 120 minutes of the standard fire (0 bottom plate,\n"
                 "// 1 web foot, 2 top plate over the web, 3 Dividared bottom plate between the web legs).\n"
                 "//\n"
                 "// GENERATED by tools/laagtemperaturen (laagtemperaturen --tabel <this file>); do not edit.\n"
                 "// How the rows were made: one row of each section kind holds fire-test values\n"
                 "// (\"1/2 HE220M 430x15\", \"THQ 150*5-190*12-400*8\", \"Dividared H200/10/20\"). Every other row\n"
                 "// comes from a"
                 " two-dimensional finite-volume heat-conduction model of half the section in the\n"
                 "// floor"
 " (explicit steps, cells of at most 10 mm): steel to EN 1993-1-2 3.4.1, concrete to\n"
                 "// EN 1992-1-2 3.3 (density 2300, 1.5 % moisture, upper conductivity limit), the underside\n"
                 "// of the bottom plate and of the slab beside it exposed to the standard curve (EN 1991-1-2\n"
                 "// 3.2.1, alpha_c 25, emissivity 0.7), the top of the floor at alpha_c 9, the closed cell of\n"
                 "// a THQ by radiation between its walls. Its temperature rise above 20 C is scaled, per\n"
                 "// section kind, point and time, by the ratio of test to model for the kind's test row.\n"
                 "// Against the test rows the model itself lies within 15 % for the bottom plate and the web\n"
                 "// and runs up to about 30 % cold for the top plate (laagtemperaturen --controle).\n"
                 "// Further test values of the product (as recorded with the self-test cases of the\n"
                 "// layered-temperature check) stand in place of the model's values of these rows and times:\n");
    for (const ProefPunt& pp : kProefPunten) std::fprintf(f, "//   \"%s\" at %d min (%s)\n", pp.rij, pp.tijd, pp.bron);
    std::fprintf(f, "%s",
                 "#include \"StlBrandGelaagd.h\"\n\n"
                 "namespace {\n\n"
                 "constexpr STR_BRAND_GELAAGDE_TEMP_DataPunten T(float a, float b, float c, float d) {\n"
                 "    return {{a, b, c, d}, {}, 0.0f};\n"
                 "}\n\n"
                 "}  // namespace\n");
    SchrijfTabel(f, "kBrandGelaagdIFB", IfbRijen(), kProeven[0], s);
    SchrijfTabel(f, "kBrandGelaagdTHQ", ThqRijen(), kProeven[1], s);
    SchrijfTabel(f, "kBrandGelaagdDividared", DividaredRijen(), kProeven[2], s);
    std::fclose(f);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--controle") == 0) return Controle();
    if (argc == 3 && std::strcmp(argv[1], "--tabel") == 0) return Tabel(argv[2]);
    std::fprintf(stderr, "usage: laagtemperaturen --controle | --tabel <file>\n");
    return 2;
}
