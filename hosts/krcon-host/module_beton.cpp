/*
 * Builds the field entries that the concrete modules register, tells which key switches a field
 * on, and condenses a slab's results into one governing ratio. The field builders append to the
 * caller's vector, so their call order is the order of the entries. BetonHostStrookUc keeps a
 * running maximum: a caller sets a label, feeds in results, and reads Uitkomst and Maatgevend at
 * the end.
 */
#include "module_beton.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "BetonConversie.h"
#include "BetonStroken.h"
#include "BetonPaginas.h"
#include "plat_krlib.h"

namespace {

// A deque, because push_back leaves its existing strings in place; the c_str() pointers handed out
// earlier stay valid while names are added.
std::deque<std::string>& Namen() {
    static std::deque<std::string> namen;  // live as long as the host
    return namen;
}

int Plaats(size_t basis, size_t veld) { return static_cast<int>(basis + veld); }

}  // namespace

BetonHostMateriaal BetonHost_Materiaal(const char* kwaliteit, int32_t staalSoort) {
    BetonHostMateriaal m;
    double a = 0, b = 0;
    const int16_t variant = KRLIB_GetNormBeton();
    // Any answer but 1 leaves sterkteGevonden false, and BetonHost_ZetMateriaal then keeps the
    // record's own strength.
    if (KrCon_Str2BetonKwaliteit(variant, kwaliteit, &a, &b) == 1) {
        m.sterkteGevonden = true;
        m.sterkte = IsEurocodeBeton(variant) ? a : b;
    }
    m.staalGevonden = BetonstaalUitTabel(staalSoort, &m.fyk, &m.eps) && m.fyk > 0.0;
    return m;
}

std::string BetonHost_Schakelaar(const std::string& veld) {
    if (veld.rfind("afmeting", 0) == 0) return "doorsnedevorm";
    // The prefix is 22 characters long, so dekking_hoofdwapening_boven gives laagmodus_boven,
    // which in turn is switched by element.
    if (veld.rfind("dekking_hoofdwapening_", 0) == 0) return "laagmodus_" + veld.substr(22);
    if (veld.rfind("laagmodus_", 0) == 0) return "element";
    // A User steel's own strength and strain: the grade's table values otherwise.
    if (veld == "fyk" || veld == "eps_uk") return "staalsoort";
    // The legs of the stirrups checked: a design chooses its own.
    if (veld == "beugelsneden") return "controle";
    return "";
}

std::string BetonHost_PlaatSchakelaar(const std::string& veld) {
    return veld.rfind("dekking_hoofdwapening", 0) == 0 ? "laag_hoofdwapening" : "";
}

HWND BetonHost_Maak(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina) {
    using KrKonb = HWND (*)(KrConHostPart*, HINSTANCE, void*);
    HWND container = reinterpret_cast<KrKonb>(maak)(deel, static_cast<HINSTANCE>(tekst), record);
    if (pagina) *pagina = container;
    return container;
}

void BetonHost_PaginaVelden(std::vector<ModuleVeld>& v, int32_t module) {
    int n = 0;
    const BetonPaginaVeld* p = BetonPaginaVelden(module, &n);
    static const ModuleVeldSoort kSoort[4] = {ModuleVeldSoort::Tekst, ModuleVeldSoort::ComboTekst,
                                              ModuleVeldSoort::Vinkje, ModuleVeldSoort::Cel};
    for (int i = 0; p && i < n; ++i) {
        // A kind outside 0 to 3 falls back to Tekst, which keeps the index inside kSoort.
        ModuleVeld m{p[i].naam, p[i].control, kSoort[p[i].soort >= 0 && p[i].soort < 4 ? p[i].soort : 0], p[i].pagina};
        m.tab = p[i].tab;
        m.rij = p[i].rij;
        m.kolom = p[i].kolom;
        v.push_back(m);
    }
}

void BetonHost_BeugelLijstVelden(std::vector<ModuleVeld>& v, size_t b) {
    using B = STR_BETON_BEUGELS;
    v.push_back({"aantal_beugeldiameters", Plaats(b, offsetof(B, AantalBeugelDiameters)), ModuleVeldSoort::RecordGeheel});
    for (int i = 0; i < 9; ++i) {
        auto& n = Namen();
        n.push_back("beugeldiameter_" + std::to_string(i + 1));
        // Steps of 4 bytes through the array: beugeldiameter_3 (i = 2) lies 8 bytes past its
        // start.
        v.push_back({n.back().c_str(), Plaats(b, offsetof(B, BeugelDiameters) + 4 * i), ModuleVeldSoort::RecordGeheel});
    }
}

void BetonHost_RecordVelden(std::vector<ModuleVeld>& v, size_t spanrekBeton, size_t spanrekStaal, size_t levensduur) {
    v.push_back({"spanrek_beton", Plaats(0, spanrekBeton), ModuleVeldSoort::RecordGeheel});
    v.push_back({"spanrek_staal", Plaats(0, spanrekStaal), ModuleVeldSoort::RecordGeheel});
    v.push_back({"levensduur", Plaats(0, levensduur), ModuleVeldSoort::RecordGeheel});
}

void BetonHost_BeugelLijst(STR_BETON_BEUGELS* b) {
    const int32_t aantal = b->AantalBeugelDiameters;
    const int n = aantal < 0 ? 0 : (aantal > 9 ? 9 : aantal);
    // The limited count goes back into the record: -2 becomes 0 and 12 becomes 9.
    b->AantalBeugelDiameters = n;
    // All nine flags are rewritten, so with a count of 3 and diameters 8, 0, 12 they become 1, 0,
    // 1 and then six zeros.
    for (int j = 0; j < 9; ++j) b->BeugelGeselecteerd[j] = j < n && b->BeugelDiameters[j] > 0 ? 1 : 0;
}

namespace {
constexpr double kFaalt = 999.0;
constexpr double kEps52 = 2.220446049250313e-16;
}  // namespace

void BetonHostStrookUc::Neem(double uc) {
    // Strictly greater: on a tie the first check keeps the label, and a ratio of 0 never sets one.
    if (uc > uc_) {
        uc_ = uc;
        maatgevend_ = deel_;
    }
}

void BetonHostStrookUc::Verhouding(double actie, double grens) {
    const double a = std::fabs(actie);
    // 30 against a limit of 40 gives 0.75; 30 against 0 gives 999, and 0 against 0 gives 0.
    Neem(grens > kEps52 ? a / grens : a > kEps52 ? kFaalt : 0.0);
}

void BetonHostStrookUc::Buiging(const STR_STROOK_WAPENING& w) {
    // A step that fails on its areas shows their ratio; one that fails without it (no solution) fails.
    if (w.Melding != 0 && !(w.Nodig > w.Aanwezig)) Neem(kFaalt);
    Verhouding(w.Nodig, w.Aanwezig);
}

void BetonHostStrookUc::Scheur(const STR_STROOK_SCHEUR& s) {
    if (s.Melding != 0) Neem(kFaalt);  // 13, or 174 (sigma_s above 0.8 fyk) where wk stays within wmax
    Verhouding(s.Resultaat[0], s.Resultaat[1]);  // wk over wmax
}

void BetonHostStrookUc::Doorbuiging(const double d[4], unsigned eind, unsigned bijkomend) {
    deel_ = eind;
    // The negated comparisons also catch NaN. The label is still eind here, whichever of the two
    // deflections is absent.
    if (!(std::fabs(d[0]) > kEps52) || !(std::fabs(d[2]) > kEps52)) Neem(kFaalt);
    Verhouding(d[0], d[1]);
    // Must change before the second ratio is taken. It stays set after the call, so a caller names
    // its next check with Deel first.
    deel_ = bijkomend;
    Verhouding(d[2], d[3]);
}

int BetonHostStrookUc::Uitkomst(float* uc) const {
    if (uc) *uc = static_cast<float>(uc_);
    return 1;
}
