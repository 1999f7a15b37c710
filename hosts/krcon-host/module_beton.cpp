#include "module_beton.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "BetonConversie.h"
#include "invoer.h"
#include "plat_krlib.h"

namespace {

std::deque<std::string>& Namen() {
    static std::deque<std::string> namen;  // live as long as the host
    return namen;
}

int Plaats(size_t basis, size_t veld) { return static_cast<int>(basis + veld); }

}  // namespace

void BetonHost_KopVelden(std::vector<ModuleVeld>& v, size_t g, size_t w, int zijden) {
    using D = STR_BETON_DOORSNEDE;
    using W = STR_BETON_WAPENING;
    using Z = STR_BETON_ZIJDE;
    v.push_back({"hoogte", Plaats(g, offsetof(D, Afmeting)), ModuleVeldSoort::RecordGetal});
    v.push_back({"breedte", Plaats(g, offsetof(D, Afmeting) + 3 * sizeof(double)), ModuleVeldSoort::RecordGetal});
    v.push_back({"betonkwaliteit", Plaats(g, offsetof(D, BetonKwaliteit)), ModuleVeldSoort::RecordTekst, 20});
    v.push_back({"element", Plaats(g, offsetof(D, ElementType)), ModuleVeldSoort::RecordGeheel});
    v.push_back({"staalsoort", Plaats(w, offsetof(W, StaalSoort)), ModuleVeldSoort::RecordGeheel});
    v.push_back({"fyk", Plaats(w, offsetof(W, StaalKwaliteit)), ModuleVeldSoort::RecordGetal});
    v.push_back({"beugeldiameter", Plaats(w, offsetof(W, Beugeldiameter)), ModuleVeldSoort::RecordGetal});
    static const char* const kZijde[4] = {"boven", "onder", "links", "rechts"};
    for (int f = 0; f < zijden; ++f) {
        const size_t z = w + offsetof(W, Zijden) + f * sizeof(Z);
        auto& n = Namen();
        n.push_back(std::string("dekking_") + kZijde[f]);
        v.push_back({n.back().c_str(), Plaats(z, offsetof(Z, Dekking)), ModuleVeldSoort::RecordGetal});
        n.push_back(std::string("staafdiameter_") + kZijde[f]);
        v.push_back({n.back().c_str(), Plaats(z, offsetof(Z, GeschatteDiameter)), ModuleVeldSoort::RecordGetal});
        n.push_back(std::string("wapening_") + kZijde[f]);
        v.push_back({n.back().c_str(), Plaats(z, offsetof(Z, Wapening)), ModuleVeldSoort::RecordTekst, 40});
        n.push_back(std::string("verdeelwapening_") + kZijde[f]);
        v.push_back({n.back().c_str(), Plaats(z, offsetof(Z, DiameterVerdeelWapening)), ModuleVeldSoort::RecordGetal});
    }
}

void BetonHost_BeugelVelden(std::vector<ModuleVeld>& v, size_t b, bool afstanden) {
    using B = STR_BETON_BEUGELS;
    v.push_back({"kleinste_beugelafstand", Plaats(b, offsetof(B, MinBeugelAfstand)), ModuleVeldSoort::RecordGetal});
    v.push_back({"beugelsneden", Plaats(b, offsetof(B, AantalBeugelSneden)), ModuleVeldSoort::RecordGeheel});
    v.push_back({"aantal_beugeldiameters", Plaats(b, offsetof(B, AantalBeugelDiameters)), ModuleVeldSoort::RecordGeheel});
    for (int i = 0; i < 9; ++i) {
        auto& n = Namen();
        n.push_back("beugeldiameter_" + std::to_string(i + 1));
        v.push_back({n.back().c_str(), Plaats(b, offsetof(B, BeugelDiameters) + 4 * i), ModuleVeldSoort::RecordGeheel});
    }
    v.push_back({"eigen_beugeldiameter", Plaats(b, offsetof(B, BeugelDiameters) + 36), ModuleVeldSoort::RecordGeheel});
    v.push_back({"voorgeschreven", Plaats(b, offsetof(B, BerekeningsType)), ModuleVeldSoort::RecordGeheel});
    v.push_back({"beugels", Plaats(b, offsetof(B, Wapening)), ModuleVeldSoort::RecordTekst, 40});
    if (afstanden)
        v.push_back({"beugelafstanden", Plaats(b, offsetof(B, BeugelAfstandenTekst)), ModuleVeldSoort::RecordTekst, 40});
    v.push_back({"theta", Plaats(b, offsetof(B, Theta)), ModuleVeldSoort::RecordFloat});
    v.push_back({"hefboomsarm", Plaats(b, offsetof(B, TypeInwendigeHefboomsArm)), ModuleVeldSoort::RecordGeheel});
    v.push_back({"controle", Plaats(b, offsetof(B, KeuzeOntwerpOfControle)), ModuleVeldSoort::RecordGeheel});
}

BetonHostMateriaal BetonHost_Materiaal(const char* kwaliteit, int32_t staalSoort) {
    BetonHostMateriaal m;
    double a = 0, b = 0;
    const int16_t variant = KRLIB_GetNormBeton();
    if (KrCon_Str2BetonKwaliteit(variant, kwaliteit, &a, &b) == 1) {
        m.sterkteGevonden = true;
        m.sterkte = IsEurocodeBeton(variant) ? a : b;
    }
    m.staalGevonden = BetonstaalUitTabel(staalSoort, &m.fyk, &m.eps) && m.fyk > 0.0;
    return m;
}

void BetonHost_Kop(STR_BETON_DOORSNEDE* g, STR_BETON_WAPENING* w) {
    const BetonHostMateriaal m = BetonHost_Materiaal(g->BetonKwaliteit, w->StaalSoort);
    if (m.sterkteGevonden) g->BetonSterkte = m.sterkte;
    if (m.staalGevonden) {
        w->StaalKwaliteit = m.fyk;
        w->Eps_uk_Waarde = m.eps;
    }
}

void BetonHost_Beugels(STR_BETON_BEUGELS* b, bool afstanden) {
    const int n = b->AantalBeugelDiameters < 0 ? 0 : (b->AantalBeugelDiameters > 10 ? 10 : b->AantalBeugelDiameters);
    for (int j = 0; j < n; ++j) b->BeugelGeselecteerd[j] = b->BeugelDiameters[j] > 0 ? 1 : 0;
    if (n < 10) b->BeugelGeselecteerd[9] = b->BeugelDiameters[9] > 0 ? 1 : 0;
    if (!afstanden) return;
    char tekst[30] = {};
    std::memcpy(tekst, b->BeugelAfstandenTekst, sizeof tekst - 1);
    int aantal = 0;
    std::string s = tekst;
    size_t begin = 0;
    while (aantal < 6 && begin <= s.size()) {
        const size_t eind = s.find(';', begin);
        const std::string stuk = s.substr(begin, eind == std::string::npos ? std::string::npos : eind - begin);
        double waarde = 0.0;
        if (!Invoer_Getal(stuk, waarde)) break;
        b->BeugelAfstanden[aantal++] = static_cast<int32_t>(std::trunc(waarde));
        if (eind == std::string::npos) break;
        begin = eind + 1;
    }
    b->AantalBeugelAfstanden = aantal;
}

HWND BetonHost_Maak(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina) {
    using KrKonb = HWND (*)(KrConHostPart*, HINSTANCE, void*);
    HWND container = reinterpret_cast<KrKonb>(maak)(deel, static_cast<HINSTANCE>(tekst), record);
    if (pagina) *pagina = container;
    return container;
}
