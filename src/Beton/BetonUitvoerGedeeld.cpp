/*
 * Keeps two text tables and one line counter in function-local statics, shared by everything that
 * calls in here, and builds printed lines from them. A caller loads a pair of tables, prints, and
 * releases them; in between, lookups by number go through Tekst, which answers a bad index or an
 * unloaded table with "". For the stirrup categories, the flags from Beton_GetoondeAfstanden come
 * first, because the counting, grouping and printing all filter on them.
 */
#include "BetonUitvoerGedeeld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>

#include "BetonDoorsnede.h"
#include "FmtMasker.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// The handle owns what the pointers in tekst refer to, so both must be replaced or cleared
// together. Table A uses the same array size, though it is loaded with the smaller capacity.
struct Tabel {
    const char* tekst[BETON_TEKSTEN_B_MAX] = {};
    int aantal = 0;
    void* handle = nullptr;
};

Tabel& TabelA() {
    static Tabel t;
    return t;
}
Tabel& TabelB() {
    static Tabel t;
    return t;
}

// The module-wide line counter: lines to keep together, and the heading lines (none).
int32_t* RegelTeller() {
    static int32_t n[2] = {0, 0};
    return n;
}

// Frees the previous load first, so loading twice without a release in between does not leak, and
// pointers taken from the old table are dead afterwards.
void Laad(Tabel& t, HINSTANCE bibliotheek, int groep, int capaciteit) {
    if (t.handle) FreeResTeksten(t.handle);
    t = Tabel{};
    t.aantal = GetResTeksten(bibliotheek, groep, t.tekst, capaciteit, &t.handle);
}

int LaadBeide(HINSTANCE bibliotheek, int groepB) {
    Laad(TabelA(), bibliotheek, BETON_TEKSTEN_A, BETON_TEKSTEN_A_MAX);
    Laad(TabelB(), bibliotheek, groepB, BETON_TEKSTEN_B_MAX);
    return TabelA().aantal > 9 && TabelA().handle && TabelB().aantal > 69 && TabelB().handle ? 1 : 0;
}

const char* Tekst(const Tabel& t, int n) { return n >= 0 && n < t.aantal && t.tekst[n] ? t.tekst[n] : ""; }

}  // namespace

int Beton_LaadUitvoerTeksten(HINSTANCE tekstBibliotheek) { return LaadBeide(tekstBibliotheek, BETON_TEKSTEN_B_BALK); }

// Fills the same table B as the beam variant: the last load decides which texts the B numbers
// refer to.
int Beton_LaadUitvoerTekstenPlaat(HINSTANCE tekstBibliotheek) {
    return LaadBeide(tekstBibliotheek, BETON_TEKSTEN_B_PLAAT);
}

// May run without a load before it, as Beton_PrintTorsie does when it has no page: a null handle
// is skipped.
void Beton_VrijUitvoerTeksten() {
    // The texts go; the counts are cleared too, so that no later lookup reaches freed texts.
    for (Tabel* t : {&TabelB(), &TabelA()}) {
        if (t->handle) FreeResTeksten(t->handle);
        *t = Tabel{};
    }
}

const char* Beton_TekstA(int n) { return Tekst(TabelA(), n); }

// The library computes the bilinear relation (Figure 3.4) for kind 2 and the parabola-rectangle
// (Figure 3.3) for every other kind, the rectangular block of kind 3 included, which is no
// relation of a fibre's strain: the name says what was computed (in place of A 19 for kind 3).
const char* Beton_DiagramBeton(int32_t soort) { return Beton_TekstA(soort == 2 ? 28 : 20); }
// Kind 2 the horizontal top branch (Figure 3.8 B), every other kind the inclined one (3.8 A).
const char* Beton_DiagramStaal(int32_t soort) { return Beton_TekstA(soort == 2 ? 21 : 22); }
const char* Beton_TekstB(int n) { return Tekst(TabelB(), n); }
const char* Beton_FormaatB(int n) { return Fmt_MaskerNaarPrintf(Beton_TekstB(n)); }
int Beton_AantalTekstenA() { return TabelA().aantal; }
int Beton_AantalTekstenB() { return TabelB().aantal; }

// Each character of scheiding separates on its own. Empty tokens are kept, so positions stay
// fixed: "a;;b" gives "a", "", "b". Tokens past n are dropped, a null or empty text gives one
// empty token, and n of 0 gives an empty list, so callers check the size before indexing.
std::vector<std::string> Beton_Lijst(const char* tekst, int n, const char* scheiding) {
    std::vector<std::string> uit;
    const std::string s = tekst ? tekst : "";
    size_t begin = 0;
    while (static_cast<int>(uit.size()) < n) {
        const size_t eind = s.find_first_of(scheiding, begin);
        uit.push_back(s.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin));
        if (eind == std::string::npos) break;
        begin = eind + 1;
    }
    return uit;
}

int32_t Beton_Reserveer(CKrgPagina* pagina, int32_t regels, float hoogte, int32_t modus) {
    RegelTeller()[0] = regels;
    if (!pagina) return 0;
    return krg_PrintVrij(pagina, RegelTeller(), modus, hoogte, nullptr, nullptr, 0);
}

void Beton_PrintMeldingen(CKrgPagina* pagina, const KRBET_MELDINGEN* lijst) {
    if (pagina && lijst) KRBET_PrintMeldingen(pagina, 0, 0, lijst);
}

void Beton_VrijDoorsneden(BETONDRSN* werk, int32_t n) {
    if (werk && n > 0) BetonWerkrecords_Vrijgeven(werk, n);
}

// For 0.25 the products are 0.25, 2.5 and 25; the last has no fraction left, so the result is 2.
int Beton_AantalDecimalen(double x) {
    double macht = 1.0;
    for (int i = 0; i <= 9; ++i, macht *= 10.0) {
        const double v = x * macht;
        // Truncated without the 32-bit cast, which has no value beyond the int range.
        if (std::fabs(v - std::trunc(v)) < 1e-6) return i;
    }
    return 10;
}

// Compares direct neighbours only, so a value may return later: 200, 150, 150, 200, 0, 0 gives 1,
// 1, 0, 1, 0, 0.
void Beton_GetoondeAfstanden(const double afstand[6], int32_t getoond[6]) {
    getoond[0] = 1;
    for (int k = 1; k < 6; ++k) {
        const double a = afstand[k], vorige = afstand[k - 1];
        getoond[k] = a != vorige && a > 0.0 ? 1 : 0;
    }
}

int Beton_MaxBeugelCategorie(const BetonBeugelRij* rijen, int n, const int32_t getoond[6]) {
    int grootste = 0;
    for (int i = 0; i < n; ++i) {
        if (!rijen[i].geselecteerd) continue;
        for (int k = 0; k < 6; ++k)
            if (getoond[k]) grootste = std::max(grootste, static_cast<int>(rijen[i].categorie[k]));
    }
    return grootste;
}

int Beton_AantalBeugelCategorieen(const BetonBeugelRij* rijen, int n, const int32_t getoond[6]) {
    // This maximum still includes a diameter's own category, which the set below leaves out.
    if (Beton_MaxBeugelCategorie(rijen, n, getoond) < 2) return 0;
    std::set<int32_t> categorieen;
    for (int i = 0; i < n; ++i) {
        if (!rijen[i].geselecteerd) continue;
        for (int k = 0; k < 6; ++k) {
            const int32_t h = rijen[i].categorie[k];
            if (getoond[k] && h > 0 && h != rijen[i].eigenCategorie) categorieen.insert(h);
        }
    }
    return static_cast<int>(categorieen.size());
}

// Joins consecutive pairs of one category. A category that returns after another one opens a new
// line, so there can be more lines than distinct categories.
std::vector<std::pair<int32_t, std::string>> Beton_BeugelCategorieRegels(const BetonBeugelRij* rijen, int n,
                                                                         const double afstand[6],
                                                                         const int32_t getoond[6]) {
    std::vector<std::pair<int32_t, std::string>> regels;
    if (Beton_AantalBeugelCategorieen(rijen, n, getoond) < 1) return regels;
    int32_t a = 0;
    std::string tekst;
    for (int i = 0; i < n; ++i) {
        if (!rijen[i].geselecteerd) continue;
        for (int k = 0; k < 6; ++k) {
            if (!getoond[k]) continue;
            const int32_t h = rijen[i].categorie[k];
            if (h <= 0 || h == rijen[i].eigenCategorie) continue;
            // The length is tested before adding, so a line may pass 45 characters by one pair:
            // with pairs of 7 characters like "r8-200 ", the seventh brings it to 49 and the
            // eighth starts a new line.
            if (a > 0 && (h != a || tekst.size() > 45)) {
                regels.emplace_back(a, tekst);
                tekst.clear();
            }
            char paar[64];
            std::snprintf(paar, sizeof paar, "r%.0f-%.0f ", rijen[i].diameter, afstand[k]);
            tekst += paar;
            a = h;
        }
    }
    // The loop stores a line only when the next one begins, so the last is stored here.
    if (a > 0 && !tekst.empty()) regels.emplace_back(a, tekst);
    return regels;
}

void Beton_PrintBeugelCategorieen(CKrgPagina* pagina, const BetonBeugelRij* rijen, int n, const double afstand[6],
                                  const int32_t getoond[6]) {
    const int m = Beton_AantalBeugelCategorieen(rijen, n, getoond);
    if (m < 1 || !pagina) return;
    Beton_Reserveer(pagina, m, 0.0f, 1);
    for (const auto& [categorie, paren] : Beton_BeugelCategorieRegels(rijen, n, afstand, getoond)) {
        Beton_Reserveer(pagina, 1, 0.0f, 1);
        krg_Printf(pagina, Beton_FormaatB(243), categorie, paren.c_str());
    }
}

// Rounding to float first keeps differences below single precision from counting as an excess:
// 100.000001 against 100 gives "<", as equal values do.
const char* Beton_Vergelijk(double actie, double capaciteit) {
    return std::fabs(static_cast<float>(actie)) > std::fabs(static_cast<float>(capaciteit)) ? ">" : "<";
}

void Beton_TabelFont(CKrgPagina* pagina, bool aan) {
    if (pagina) krg_Sel_font(pagina, aan ? 7 : 2);
}

// soort counts from 1 and the list from 0. The page is not tested here, so callers must have one.
bool Beton_PrintHefboomsarm(CKrgPagina* p, int32_t soort, double z) {
    const auto namen = Beton_Lijst(Beton_TekstA(7), 3);
    if (soort < 1 || soort > static_cast<int32_t>(namen.size()) || namen[static_cast<size_t>(soort - 1)].empty())
        return false;
    krg_Printf(p, Beton_FormaatB(43), namen[static_cast<size_t>(soort - 1)].c_str(), z);
    return true;
}
