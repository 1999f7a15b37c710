// Report and drawing utilities of the steel library: the list of applied standards of a report,
// the control lines of report texts and the cut of a drawing outline at a vertical line.
#include "StlRapport.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "plat_krgrf.h"

namespace {

// The keys of the standards table: code family (1 older Dutch codes, 2 Eurocodes with the Dutch
// annex, 3 with the Belgian annex, 4 CEN), material group (1 actions, 2 concrete, 3 steel, 4
// composite, 5 timber, 6 masonry, 7 soil), part code and sequence; the first and last rows are
// empty.
struct Sleutel {
    int16_t familie;
    int32_t groep, deel, volgnr;
};
constexpr Sleutel kTabel[NORMTABEL_AANTAL] = {
    {0, 0, 0, 0},
    {1, 1, 1, 1}, {1, 1, 2, 1}, {1, 1, 3, 1}, {1, 1, 4, 1}, {1, 1, 5, 1}, {1, 1, 6, 1},
    {1, 1, 7, 1}, {1, 1, 9, 1}, {1, 1, 9, 2}, {1, 2, 1, 1}, {1, 2, 10, 1}, {1, 2, 4, 1},
    {1, 3, 1, 1}, {1, 3, 1, 2}, {1, 3, 4, 1}, {1, 3, 11, 1}, {1, 3, 12, 1}, {1, 3, 13, 1},
    {1, 3, 14, 1}, {1, 4, 1, 1}, {1, 4, 4, 1}, {1, 5, 1, 1}, {1, 5, 999, 1}, {1, 5, 4, 1},
    {1, 6, 1, 1}, {1, 7, 1, 1}, {1, 7, 16, 1}, {1, 7, 15, 1}, {1, 7, 18, 1}, {2, 1, 1, 1},
    {2, 1, 2, 1}, {2, 1, 3, 1}, {2, 1, 4, 1}, {2, 1, 5, 1}, {2, 1, 6, 1}, {2, 1, 7, 1},
    {2, 1, 8, 1}, {2, 1, 9, 1}, {2, 1, 19, 1}, {2, 1, 999, 1}, {2, 1, 999, 1}, {2, 1, 20, 1},
    {2, 2, 1, 1}, {2, 2, 4, 1}, {2, 2, 19, 1}, {2, 2, 999, 1}, {2, 3, 1, 1}, {2, 3, 4, 1},
    {2, 3, 12, 1}, {2, 3, 999, 1}, {2, 3, 13, 1}, {2, 3, 11, 1}, {2, 3, 999, 1}, {2, 3, 14, 1},
    {2, 4, 1, 1}, {2, 4, 4, 1}, {2, 5, 1, 1}, {2, 5, 4, 1}, {2, 5, 19, 1}, {2, 5, 21, 1},
    {2, 6, 1, 1}, {2, 6, 4, 1}, {2, 6, 999, 1}, {2, 6, 999, 1}, {2, 7, 1, 1}, {2, 7, 1, 2},
    {2, 7, 1, 3}, {3, 1, 1, 1}, {3, 1, 2, 1}, {3, 1, 3, 1}, {3, 1, 4, 1}, {3, 1, 5, 1},
    {3, 1, 6, 1}, {3, 1, 7, 1}, {3, 1, 8, 1}, {3, 1, 9, 1}, {3, 1, 19, 1}, {3, 1, 999, 1},
    {3, 1, 999, 1}, {3, 2, 1, 1}, {3, 2, 4, 1}, {3, 2, 19, 1}, {3, 2, 999, 1}, {3, 3, 1, 1},
    {3, 3, 4, 1}, {3, 3, 12, 1}, {3, 3, 999, 1}, {3, 3, 13, 1}, {3, 3, 11, 1}, {3, 3, 999, 1},
    {3, 3, 14, 1}, {3, 4, 1, 1}, {3, 4, 4, 1}, {3, 5, 1, 1}, {3, 5, 4, 1}, {3, 5, 19, 1},
    {3, 5, 21, 1}, {3, 6, 1, 1}, {3, 6, 4, 1}, {3, 6, 999, 1}, {3, 6, 999, 1}, {3, 7, 1, 1},
    {4, 1, 1, 1}, {4, 1, 2, 1}, {4, 1, 3, 1}, {4, 1, 4, 1}, {4, 1, 5, 1}, {4, 1, 6, 1},
    {4, 1, 7, 1}, {4, 1, 8, 1}, {4, 1, 9, 1}, {4, 1, 19, 1}, {4, 1, 999, 1}, {4, 1, 999, 1},
    {4, 2, 1, 1}, {4, 2, 4, 1}, {4, 2, 19, 1}, {4, 2, 999, 1}, {4, 3, 1, 1}, {4, 3, 4, 1},
    {4, 3, 12, 1}, {4, 3, 999, 1}, {4, 3, 13, 1}, {4, 3, 11, 1}, {4, 3, 999, 1}, {4, 3, 14, 1},
    {4, 4, 1, 1}, {4, 4, 4, 1}, {4, 5, 1, 1}, {4, 5, 4, 1}, {4, 5, 19, 1}, {4, 5, 21, 1},
    {4, 6, 1, 1}, {4, 6, 4, 1}, {4, 6, 999, 1}, {4, 6, 999, 1}, {4, 7, 1, 1},
    {0, 0, 0, 0},
};

bool Aanwezig(const STR_NORM_REGEL* lijst, int32_t n, int16_t familie, int32_t groep, int32_t deel) {
    for (int32_t i = 0; i < n; ++i)
        if (lijst[i].familie == familie && lijst[i].groep == groep && lijst[i].deel == deel) return true;
    return false;
}

}  // namespace

int32_t NormTabel_AantalRegels(int16_t familie, int32_t groep, int32_t deel) {
    int32_t n = 0;
    for (const Sleutel& r : kTabel) n += r.familie == familie && r.groep == groep && r.deel == deel;
    return n;
}

void NormLijst_Toevoegen(int16_t familie, int32_t groep, int32_t deel, int32_t capaciteit,
                                 STR_NORM_REGEL* lijst, int32_t* aantal) {
    if (!lijst || !aantal || capaciteit <= 0) return;
    if (*aantal < 0 || *aantal > capaciteit) *aantal = 0;
    if (*aantal == 0) std::memset(lijst, 0, sizeof *lijst * static_cast<size_t>(capaciteit));
    if (familie < 0 || familie > 4 || groep < 0 || groep > 20 || deel < -1 || deel > 21) return;
    int32_t k = 1;
    if (deel >= 0) k = Aanwezig(lijst, *aantal, familie, groep, deel) ? 0 : NormTabel_AantalRegels(familie, groep, deel);
    if (*aantal + k < capaciteit) {
        for (int32_t v = 1; v <= k; ++v) {
            STR_NORM_REGEL& e = lijst[(*aantal)++];
            std::memset(&e, 0, sizeof e);
            e.familie = familie;
            e.groep = groep;
            e.deel = deel;
            e.volgnr = v;
        }
    }
    // A Dutch-annex standard of the groups from 8 on brings its older Dutch counterpart.
    if (familie == 2 && deel >= 0 && groep >= 8) NormLijst_Toevoegen(1, groep, deel, capaciteit, lijst, aantal);
}

void RapportCode_VrijeRegels(CKrgPagina* pagina, const char* tekst) {
    if (!tekst || tekst[0] != '#' || std::toupper(static_cast<unsigned char>(tekst[1])) != 'V') return;
    int n = 1;
    if (std::sscanf(tekst + 2, "%d", &n) != 1) n = 1;
    krg_PrintVrij(pagina, n);
}
