#include "StaalProfielKeuze.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

constexpr int kTeksten = 16013;
constexpr int kTitelSleutel = 15015;

void KopieerNaam(char* doel, int grootte, const char* bron, int max) {
    if (!doel || grootte <= 0) return;
    size_t n = bron ? strnlen(bron, static_cast<size_t>(max)) : 0;
    if (n > static_cast<size_t>(grootte - 1)) n = static_cast<size_t>(grootte - 1);
    if (n) std::memcpy(doel, bron, n);
    doel[n] = '\0';
}

const char* T(int n) { return StaalModuleTekst(kTeksten, n); }  // texts of the report

}  // namespace

void StaalModule_Reserveer(CKrgPagina* pagina, int regels) {
    const int32_t keep[2] = {regels, 0};
    krg_PrintVrij(pagina, keep, 1, 0.0f, nullptr, nullptr, 0);
}

void StaalModule_PrintTitel(CKrgPagina* pagina, const char* onderdeel, int sleutel, const char* tekst1) {
    if (onderdeel) {
        krg_SetTabelGeg1(pagina, onderdeel, sleutel);
        krg_PrintSkipLine(pagina, 1);
        krg_Sel_font(pagina, 3);
        krg_Printf(pagina, "%s", onderdeel);
        krg_PrintUnderLine(pagina);
        krg_Sel_font(pagina, 2);
    } else {
        krg_SetTabelGeg1(pagina, "Invoer", sleutel);
        krg_Sel_font(pagina, 2);
        krg_PrintSkipLine(pagina, 1);
        krg_Printf(pagina, "%s", tekst1);
        krg_PrintSkipLine(pagina, 1);
    }
}

const char* StaalModuleTekst(int groep, int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), groep, n);
    return t ? t : "";
}

void StaalProfielTypeRecNaam(int16_t profielType, char* naam, int grootte) {
    if (!naam || grootte <= 0) return;
    naam[0] = '\0';
    if (profielType <= 0) return;
    const CString prefix = KRPRF_BepaalProfielNaamUitType(profielType);
    KopieerNaam(naam, grootte, static_cast<const char*>(prefix), grootte);
    // The database's kind text where it differs from the name prefix ("Koker", "Hoekstaal").
    if (KRPRF_GetProfielTypeFromProfTypeNaam(naam) != profielType) KRPRF_VertaalProfielTypeNaam(profielType, naam, grootte);
}

int16_t StaalProfielTypeUitRecNaam(const char* naam) {
    if (!naam || !*naam) return 0;
    const int16_t t = KRPRF_GetProfielTypeFromProfTypeNaam(naam);
    return t != 0 ? t : KRPRF_BepaalProfielTypeUitNaam(naam);
}

void StaalProfielKeuze_Zoek(double Iy_nodig, double Iz_nodig, double Wy_nodig, double Wz_nodig, int16_t profielType,
                            char* naam, float* Iy, float* Iz, float* Wy, float* Wz, int32_t* nietGevonden) {
    naam[0] = '\0';
    *Iy = *Iz = *Wy = *Wz = 0.0f;
    *nietGevonden = 1;
    double besteA = 1e15;

    // The profile library's list of types (KRPRF_GetProfielTypenLijst is its name for it).
    int32_t nTypen = 0;
    STRUCTPROFIELTYPELIJST* typen = KRPRF_GetProfielTypenLijst(&nTypen);
    if (!typen) return;
    bool bekend = false;
    for (int32_t i = 0; i < nTypen; ++i)
        if (typen[i].m_e2Type == profielType) bekend = true;
    KRPRF_FreeData(typen);
    if (!bekend) return;

    // The profile library lists the profiles of a type by its number, in database order.
    int32_t n = 0;
    STRUCTPROFIELLIJST* lijst = KRPRF_GetProfielenLijst(profielType, KRPRF_DBS_BEIDE, &n);
    if (!lijst) return;
    for (int32_t i = 0; i < n; ++i) {
        STR_PROFIELWAARDEN w{};
        if (KRPRF_GetProfWaarden(lijst[i].m_szNaam, &w, nullptr, KRPRF_DBS_BEIDE, 0, 1) != 0) continue;
        KRPRF_ProfDim(&w, KRPRF_DIM_MM);
        // The modulus at the farther fibre (W_el,min, EN 1993-1-1 6.2.5): a tee about y and a
        // channel about z have two, and the larger one (at the nearer fibre) chose too small a section.
        const float wy = w.excy > 1e-6f ? std::min(w.Wy, static_cast<float>(w.Iy / w.excy)) : w.Wy;
        const float wz = w.excz > 1e-6f ? std::min(w.Wz, static_cast<float>(w.Iz / w.excz)) : w.Wz;
        if (Iy_nodig <= w.Iy && Iz_nodig <= w.Iz && Wy_nodig <= wy && Wz_nodig <= wz && w.a < besteA) {
            KopieerNaam(naam, 25, lijst[i].m_szNaam, 24);
            *Iy = w.Iy;
            *Iz = w.Iz;
            *Wy = wy;
            *Wz = wz;
            besteA = w.a;
            *nietGevonden = 0;
        }
    }
    KRPRF_FreeData(lijst);
}

void StaalProfielKeuze_Bereken(STR_STAAL_PROFIELKEUZE* r) {
    int32_t niet = 1;
    StaalProfielKeuze_Zoek(r->Iy_nodig, r->Iz_nodig, r->Wy_nodig, r->Wz_nodig, r->profielType, r->profiel, &r->Iy,
                           &r->Iz, &r->Wy, &r->Wz, &niet);
    r->status = niet ? STAAL_PROFIELKEUZE_GEEN : 0;
}

namespace {

// A section property as an engineer reads it: the value in units of 10^k (k = 3 for W, 4 for I),
// "4500.0·10⁴", instead of the exponent form "4.50e+07" (the unit stands in the label).
std::string Macht(float v, int k) {
    char formaat[64] = "", buf[64];
    LoadStringA(KRLIB_GetTxtLib(), k == 3 ? 87007 : 87006, formaat, sizeof formaat);
    std::snprintf(buf, sizeof buf, formaat, static_cast<double>(v) / std::pow(10.0, k));
    return buf;
}

}  // namespace

void StaalProfielKeuze_PrintInvoer(CKrgPagina* pagina, const char* onderdeel, const STR_STAAL_PROFIELKEUZE* r) {
    StaalModule_Reserveer(pagina, 6);
    StaalModule_PrintTitel(pagina, onderdeel, kTitelSleutel, T(1));
    krg_Printf(pagina, "%s", T(2));
    krg_Printf(pagina, "%s %s %s", T(3), Macht(r->Iy_nodig, 4).c_str(), Macht(r->Iz_nodig, 4).c_str());
    krg_Printf(pagina, "%s %s %s", T(4), Macht(r->Wy_nodig, 3).c_str(), Macht(r->Wz_nodig, 3).c_str());
    char type[48];
    StaalProfielTypeRecNaam(r->profielType, type, sizeof type);
    krg_Printf(pagina, "%s %s", T(5), type);
}

void StaalProfielKeuze_PrintResultaten(CKrgPagina* pagina, HWND page, void* hostData, const STR_STAAL_PROFIELKEUZE* r) {
    StaalModule_Reserveer(pagina, 9);
    krg_PrintSkipLine(pagina, 1);
    krg_Printf(pagina, "%s", T(6));
    krg_PrintSkipLine(pagina, 1);
    krg_Printf(pagina, "%s%s", T(7), r->profiel);
    krg_Printf(pagina, "%s", T(2));
    krg_Printf(pagina, "%s %s %s", T(3), Macht(r->Iy, 4).c_str(), Macht(r->Iz, 4).c_str());
    krg_Printf(pagina, "%s %s %s", T(4), Macht(r->Wy, 3).c_str(), Macht(r->Wz, 3).c_str());
    // The area the choice is made on: of the profiles that meet every requirement, the smallest A.
    STR_PROFIELWAARDEN w{};
    if (r->status == 0 && r->profiel[0] && KRPRF_GetProfWaarden(r->profiel, &w, nullptr, KRPRF_DBS_BEIDE, 0, 1) == 0) {
        KRPRF_ProfDim(&w, KRPRF_DIM_MM);
        krg_Printf(pagina, "%s %10.0f", T(8), static_cast<double>(w.a));
    }
    const KrGlobalArray lijst = StaalMeldingLijst_Lees(r->meldingen);
    ToonEnPrintMeldingen(page, hostData, pagina, KRKON_LIJST_MODULE, r->status, &lijst);
}
