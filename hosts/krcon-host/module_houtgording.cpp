// The timber purlin module in the host's module job: the fields of its general and load pages.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "HoutAfmetingen.h"
#include "HoutGording.h"
#include "HoutTeksten.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "module_job.h"
#include "plat_krbel_lasten.h"
#include "plat_krlib.h"

void HoutHost_KiesEersteAfmeting();
bool HoutHost_AfmetingGekozen();

namespace {

// A new record as the host makes one: the module's defaults for a reference period of 50 years,
// the detailed report.
void BeginRecord(void* p) {
    auto* r = static_cast<STR_HOUT_GORDING*>(p);
    std::memset(r, 0, sizeof *r);
    HoutGording_Initdata(r, 50);
    r->Uitvoerkeuze = 1;  // the detailed report
    // Snow is on by default: a new record takes mu_1 of its pitch (EN 1991-1-3 Table 5.2), not the
    // module's mu 0 that weighed nothing. Only a new record: a stored part keeps its own mu and switch.
    double c1 = 0.0;
    r->SneeuwVormfactorAutomatisch = 1;
    r->SneeuwVormfactor = KRBEL_SneeuwPlatEnEenzijdig(r->Dakhelling, &c1);
}

HWND Maak(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina) {
    using F = decltype(&HoutGording_CreateDialog);
    HWND c = reinterpret_cast<F>(maak)(deel, tekst, static_cast<STR_HOUT_GORDING*>(record));
    if (pagina) *pagina = c;
    return c;
}

// Design permitted, the reference period of the record. With a size to choose the host's user
// takes the first size the size-choice list offers; when it offers none, nothing is calculated.
int32_t Reken(ModuleReken reken, CKrgPagina* rapport, void* tekst, const char* titel, void* record) {
    using F = decltype(&HoutGording_CalculateAndOutput);
    auto* r = static_cast<STR_HOUT_GORDING*>(record);
    const int32_t periode = r->Referentieperiode;
    const bool ontwerp = r->Ontwerpen != 0;
    if (ontwerp) HoutHost_KiesEersteAfmeting();
    const int32_t uit = reinterpret_cast<F>(reinterpret_cast<ModuleExport>(reken))(rapport, tekst, titel, r, 1, periode);
    return ontwerp && !HoutHost_AfmetingGekozen() ? 0 : uit;
}

// The governing unity check: bending with stability, shear, bearing, erection and the deflections.
int Oordeel(const void* p, float* uc) {
    const auto* r = static_cast<const STR_HOUT_GORDING*>(p);
    if (r->ModuleSoort != HOUT_GORDING_MODULESOORT) return 0;
    const auto idx = [](int i) { return i < 0 || i > 9 ? 0 : i; };
    const HoutGordingToets& b = r->Toets[idx(r->MaatgevendBuiging)];
    double u = std::max({static_cast<double>(b.ucBuiging), static_cast<double>(b.ucKip[1]),
                         static_cast<double>(r->Toets[idx(r->MaatgevendAfschuiving)].ucAfschuiving),
                         static_cast<double>(r->Toets[idx(r->MaatgevendDruk90)].ucDruk90),
                         static_cast<double>(r->Toets[7].ucMontage)});
    const auto ratio = [](double w, double g) { return std::fabs(g) > 0.001 ? std::fabs(w / g) : 0.0; };
    u = std::max({u, ratio(r->WNettoMaatgevend, r->WNettoGrens), ratio(r->WEindMaatgevend, r->WEindGrens),
                  ratio(r->WNettoMaatgevendZ, r->WNettoGrensZ), ratio(r->WEindMaatgevendZ, r->WEindGrensZ)});
    if (r->Dakhelling > 75.0) return 0;
    *uc = static_cast<float>(u);
    return 1;
}

// The lengths the page shows as whole millimetres, as the record holds them.
bool GeheelInRecord(const void* p, const std::string& veld, double& waarde) {
    const auto* r = static_cast<const STR_HOUT_GORDING*>(p);
    const struct {
        const char* veld;
        double waarde;
    } velden[] = {{"breedte", r->GordingBreedte}, {"hoogte", r->GordingHoogte},   {"hart_op_hart", r->HartOpHart},
                  {"opleglengte", r->Opleglengte}, {"overspanning", r->Overspanning}, {"beschotdikte", r->BeschotDikte}};
    for (const auto& v : velden)
        if (veld == v.veld) {
            waarde = v.waarde;
            return true;
        }
    return false;
}

// The wind area and terrain entries of the load page's lists (its own q_p is the fourth area and
// the terrain "5").
constexpr UINT kWindgebieden = HOUT_TXT_HG_COMBO, kTerreinen = HOUT_TXT_HG_COMBO + 5;

// True when `getypt` chooses the list entry `tekst` (its whole text or its first words, in any case).
bool KiestEntry(const std::string& getypt, const char* tekst) {
    const std::string t = tekst ? tekst : "";
    if (getypt.empty() || getypt.size() > t.size()) return false;
    for (size_t i = 0; i < getypt.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(getypt[i])) != std::tolower(static_cast<unsigned char>(t[i]))) return false;
    return getypt.size() == t.size() || t[getypt.size()] == ' ';
}

// An own q_p and a wind area of the table exclude each other: typing q_p chooses the own value, a
// wind area or terrain chosen after it takes the table's q_p again. A line the page overruled so is
// refused rather than calculated on the other choice.
bool WaardeVervangen(const void* p, const std::string& veld, const std::string& waarde, std::string& inRecord) {
    const auto* r = static_cast<const STR_HOUT_GORDING*>(p);
    const bool eigen = r->Terreincategorie == 5;
    if (veld == "qp") {
        char* eind = nullptr;
        const double getypt = std::strtod(waarde.c_str(), &eind);
        if (eind == waarde.c_str() || std::fabs(getypt - r->Qp) <= 0.005) return false;
        char tekst[32];
        std::snprintf(tekst, sizeof tekst, "%.2f", r->Qp);
        inRecord = tekst;
        return true;
    }
    if (veld == "windgebied") {
        if (KiestEntry(waarde, Hout_String(kWindgebieden + 3)) == eigen) return false;
        const int g = eigen ? 3 : std::clamp(r->Windgebied, 1, 3) - 1;
        inRecord = Hout_String(kWindgebieden + static_cast<UINT>(g));
        return true;
    }
    if (veld == "terrein") {
        if ((std::atoi(waarde.c_str()) == 5) == eigen) return false;
        const int c = r->Terreincategorie;
        inRecord = Hout_String(kTerreinen + static_cast<UINT>(c == 0 ? 0 : c == 2 ? 1 : c == 3 ? 2 : 3));
        return true;
    }
    return false;
}

// The snow shape coefficient that the page takes from the pitch (mu_automatisch) is derived.
bool Afgeleid(HWND control, const std::string& veld) {
    HWND automatisch = veld == "mu" ? GetDlgItem(GetParent(control), IDC_HGB_MU_AUTO) : nullptr;
    return automatisch && SendMessageA(automatisch, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

ModuleDefinitie Definitie() {
    // 1008, 1009 and 1047 are controls of both pages: the fields name their page by a control
    // only it has (230 general, 2011 loads).
    ModuleDefinitie d{
        "houtgording",
        "HoutGording_CreateDialog",
        "HoutGording_CheckInputAndGetData",
        "HoutGording_CalculateAndOutput",
        sizeof(STR_HOUT_GORDING),
        BeginRecord,
        {
            // The report's choice of the part, a field of the record (the package's menu, no page field).
            {"uitgebreid_rapport", static_cast<int>(offsetof(STR_HOUT_GORDING, Uitvoerkeuze)), ModuleVeldSoort::RecordGeheel},
            {"sterkteklasse", IDC_HG_KLASSE, ModuleVeldSoort::ComboTekst, IDC_HG_BREEDTE},
            {"beschot_sterkteklasse", IDC_HG_BESCHOTKLASSE, ModuleVeldSoort::ComboTekst, IDC_HG_BREEDTE},
            {"klimaatklasse", IDC_HG_KLIMAAT, ModuleVeldSoort::ComboTekst},
            {"plat_dak", IDC_HG_DAKVORM0, ModuleVeldSoort::Vinkje},
            {"hellend_dak_twee_richtingen", IDC_HG_DAKVORM1, ModuleVeldSoort::Vinkje},
            {"hellend_dak", IDC_HG_DAKVORM2, ModuleVeldSoort::Vinkje},
            {"breedte", IDC_HG_BREEDTE, ModuleVeldSoort::Tekst},
            {"hoogte", IDC_HG_HOOGTE, ModuleVeldSoort::Tekst},
            {"ontwerp_breedte", IDC_HG_ONTWERP_B, ModuleVeldSoort::Vinkje},
            {"ontwerp_hoogte", IDC_HG_ONTWERP_H, ModuleVeldSoort::Vinkje},
            {"dakhelling", IDC_HG_DAKHELLING, ModuleVeldSoort::Tekst},
            {"hart_op_hart", IDC_HG_HOH, ModuleVeldSoort::Tekst},
            {"opleglengte", IDC_HG_OPLEGLENGTE, ModuleVeldSoort::Tekst},
            {"overspanning", IDC_HG_OVERSPANNING, ModuleVeldSoort::Tekst},
            {"tussensteunpunten", IDC_HG_TUSSENSTEUNPUNTEN, ModuleVeldSoort::Tekst},
            {"beschotdikte", IDC_HG_BESCHOTDIKTE, ModuleVeldSoort::Tekst, IDC_HG_BREEDTE},
            {"vochtig_gemonteerd", IDC_HG_KRUIP, ModuleVeldSoort::Vinkje},
            {"kip_verhinderd", IDC_HG_KIPVERHINDERD, ModuleVeldSoort::Vinkje},
            {"gevolgklasse", IDC_HGB_KLASSE, ModuleVeldSoort::ComboTekst},
            {"gamma_g_610a", IDC_HGB_G610A, ModuleVeldSoort::Tekst},
            {"gamma_q_610a", IDC_HGB_Q610A, ModuleVeldSoort::Tekst},
            {"gamma_g_610b", IDC_HGB_G610B, ModuleVeldSoort::Tekst},
            {"gamma_q_610b", IDC_HGB_Q610B, ModuleVeldSoort::Tekst},
            {"eigengewicht_automatisch", IDC_HGB_EG_AUTO, ModuleVeldSoort::Vinkje},
            {"eigengewicht", IDC_HGB_EIGENGEWICHT, ModuleVeldSoort::Tekst},
            {"isolatie", IDC_HGB_ISOLATIE, ModuleVeldSoort::Tekst},
            {"extra_gewicht", IDC_HGB_EXTRA, ModuleVeldSoort::Tekst},
            {"sneeuw", IDC_HGB_SNEEUW, ModuleVeldSoort::Vinkje},
            {"mu_automatisch", IDC_HGB_MU_AUTO, ModuleVeldSoort::Vinkje},
            {"mu", IDC_HGB_MU, ModuleVeldSoort::Tekst},
            {"puntlast", IDC_HGB_PUNTLAST, ModuleVeldSoort::Vinkje},
            {"puntlast_qk", IDC_HGB_QK, ModuleVeldSoort::Tekst},
            {"puntlast_vlak", IDC_HGB_VLAK, ModuleVeldSoort::ComboTekst},
            {"wind", IDC_HGB_WIND, ModuleVeldSoort::Vinkje},
            {"windgebied", IDC_HGB_WINDGEBIED, ModuleVeldSoort::ComboTekst, IDC_HGB_G610A},
            {"terrein", IDC_HGB_TERREIN, ModuleVeldSoort::ComboTekst, IDC_HGB_G610A},
            {"qp", IDC_HGB_QP, ModuleVeldSoort::Tekst},
            {"gevelopening", IDC_HGB_GEVELOPENING, ModuleVeldSoort::Tekst},
            {"gebouw_lengte", IDC_HGB_LENGTE, ModuleVeldSoort::Tekst},
            {"gebouw_breedte", IDC_HGB_BREEDTE, ModuleVeldSoort::Tekst},
            {"gebouw_hoogte", IDC_HGB_HOOGTE, ModuleVeldSoort::Tekst},
            {"wateraccumulatie", IDC_HGB_WATER, ModuleVeldSoort::Vinkje},
            {"dakopstand", IDC_HGB_DAKOPSTAND, ModuleVeldSoort::Tekst},
            {"spuwerbreedte", IDC_HGB_SPUWER, ModuleVeldSoort::Tekst},
            {"afvoeroppervlak", IDC_HGB_AFVOER, ModuleVeldSoort::Tekst},
            {"gamma_water", IDC_HGB_GAMMAWATER, ModuleVeldSoort::Tekst},
            {"dakbelasting", IDC_HGB_DAKLAST, ModuleVeldSoort::Vinkje},
            {"montagebelasting", IDC_HGB_MONTAGE, ModuleVeldSoort::Vinkje},
        },
    };
    d.zelfOpruimend = true;  // the container deletes itself when its window goes
    d.maakAanroep = Maak;
    d.rekenAanroep = Reken;
    d.oordeel = Oordeel;
    d.geheelInRecord = GeheelInRecord;
    d.waardeVervangen = WaardeVervangen;
    // A given mu is the user's shape coefficient: it switches the new record's mu from the pitch off.
    d.impliciet = {{"mu_automatisch", "mu", "nee"}};
    d.afgeleid = Afgeleid;
    d.referentieperiode = offsetof(STR_HOUT_GORDING, Referentieperiode);
    return d;
}

[[maybe_unused]] const bool geregistreerd = Module_Registreer(ModuleGetypt<void, decltype(&HoutGording_CheckInputAndGetData), void>(Definitie()));

}  // namespace
