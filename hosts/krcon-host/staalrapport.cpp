// The detailed report of one steel member: the member is read and checked as the steel job does
// it, and the engine's report writers print the checked records on a report page (PDF, text)
// and, with --xml, write the XML result records of the same records.
#include "staalrapport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "CQnArchive.h"
#include "ProcesStaal.h"
#include "ProcesStaalBrand.h"
#include "UitvoerStaalGedetailleerd.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krlib_xml.h"
#include "plat_win32.h"
#include "staal.h"
#include "rapportkader.h"
#include "StlUnityCheck.h"
#include "invoer.h"
#include "uitvoer.h"
#include <cstdarg>

namespace {

constexpr UINT TXT_KOPTEKST = 62150;
constexpr UINT TXT_GEEN_BRAND = 62151;
constexpr UINT TXT_IN_BRAND = 62152;
constexpr UINT TXT_BRAND_NIET_BEREKEND = 62153;
constexpr UINT TXT_GEBRUIK = 62977;  // strings/host_opdrachtregel.tsv

CKrgPagina* g_pagina = nullptr;
CKrgPagina* g_xml = nullptr;
StaalToetsOpties g_opties{};

// The fire input of the report (keys brand_duur, brand_verhitting, brand_temperatuur and
// brand_kniklengte): any of them checks the member in fire.
StaalBrandInstellingen g_brand{};

// The numbers of a value, each read whole (a decimal point or comma).
bool Getallen(const std::string& waarde, float* v, size_t n) {
    std::istringstream in(waarde);
    size_t i = 0;
    for (std::string w; in >> w; ++i) {
        if (i == n) return false;
        // By the one rule of every number of the input: "0x10" or "1e999" is none.
        double d = 0.0;
        if (!Invoer_Getal(w, d) || d < 0.0 || d > 1e7) return false;
        v[i] = static_cast<float>(d);
    }
    return i == n;
}

int BrandSleutel(const std::string& sleutel, const std::string& waarde) {
    float v[2] = {0.0f, 0.0f};
    if (sleutel == "brand_duur") {
        if (!Getallen(waarde, v, 1) || v[0] <= 0.0f) return -1;
        g_brand.duur = v[0];
    } else if (sleutel == "brand_verhitting") {
        if (!Getallen(waarde, v, 1) || v[0] != std::floor(v[0]) || v[0] < 1.0f || v[0] > 4.0f) return -1;
        g_brand.verhitting = static_cast<int32_t>(v[0]);
    } else if (sleutel == "brand_temperatuur") {
        if (!Getallen(waarde, v, 1) || v[0] <= 20.0f || v[0] > 1200.0f) return -1;
        g_brand.temperatuur = v[0];
    } else if (sleutel == "brand_kniklengte") {
        if (!Getallen(waarde, v, 2)) return -1;
        g_brand.kniklengte[0] = v[0];
        g_brand.kniklengte[1] = v[1];
    } else {
        return 0;
    }
    g_brand.actief = 1;
    Staal_PrintMaatgevend = false;  // in fire the console's governing check is the fire one
    return 1;
}

// The verdict of the fire check (when the member was checked in fire).
RapportOordeel g_brandOordeel;

void NaToets(STR_STAAL* s) {
    // The report frame, now that the input file's keys are known.
    if (g_pagina) Rapport_Kader(g_pagina, Staal_Kader());
    // The keys left out with the values taken, the fire keys' too when the member is checked in fire.
    std::vector<std::string> standaard = Staal_Standaardwaarden();
    if (g_brand.actief) {
        std::vector<InvoerStandaard> brand;
        if (g_brand.verhitting == 0) brand.push_back({"brand_verhitting", "4"});
        if (g_brand.kniklengte[0] <= 0.0f && g_brand.kniklengte[1] <= 0.0f) {
            char knik[64];
            std::snprintf(knik, sizeof knik, "%g %g", static_cast<double>(s->KR.lknik[0]), static_cast<double>(s->KR.lknik[1]));
            brand.push_back({"brand_kniklengte", knik});
        }
        std::vector<std::string> regels = Invoer_StandaardRegels(brand);
        if (!standaard.empty() && !regels.empty()) regels.erase(regels.begin());  // one head line
        standaard.insert(standaard.end(), regels.begin(), regels.end());
    }
    if (g_pagina && !standaard.empty()) {
        const int32_t font = g_pagina->font;
        krg_Sel_font(g_pagina, 2);
        for (const std::string& regel : standaard) krg_PrintLine(g_pagina, regel.c_str(), -1);
        krg_PrintSkipLine(g_pagina, 1);
        krg_Sel_font(g_pagina, font);
    }
    // The host's one check is combination 1 of the fundamental type; with fire input it is the
    // same member in the accidental fire combination, checked again in fire by the engine.
    if (s->IG.bgk == 0) s->IG.bgk = -1;
    if (g_brand.actief) {
        if (g_brand.verhitting == 0) g_brand.verhitting = 4;
        ProcesStaal_BrandInstellingen() = g_brand;
        g_brandOordeel = RapportOordeel{};
        if (!ProcesStaal_ToetsInBrand(s)) {
            g_brandOordeel.reden = Invoer_Tekst(TXT_GEEN_BRAND);
            return;
        }
        // The verdict in fire is the governing check of the fire list, which replaced the cold one.
        float uc = 0.0f;
        int16_t index = 0;
        KRSTL_Bep_Maatg_Unity(s->nuc, s->UC, &uc, &index);
        const StaalBrandResultaat& b = ProcesStaal_BrandResultaat();
        if (index > 0 && KRSTL_IsBerekeningOk(s->nuc, s->UC)) {
            g_brandOordeel = Rapport_Uc(uc, Invoer_Tekst(TXT_IN_BRAND, static_cast<double>(b.theta_a)));
            Staal_NietGemaakt(s, g_brandOordeel);
        } else {
            g_brandOordeel.reden = Invoer_Tekst(TXT_BRAND_NIET_BEREKEND);
        }
    }
    if (g_pagina) UitvoerStaal_Gedetailleerd(g_pagina, nullptr, nullptr, 0, s, &g_opties, nullptr, 0, 0);
    if (g_xml) UitvoerStaal_Gedetailleerd(g_xml, nullptr, nullptr, 0, s, &g_opties, nullptr, 0, 0);
}

}  // namespace

int StaalRapport(const std::vector<std::string>& args) {
    std::string bestand, pdf, txt, xml;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "--pdf" || a == "--txt" || a == "--xml") && i + 1 < args.size()) {
            (a == "--pdf" ? pdf : a == "--txt" ? txt : xml) = args[++i];
        } else if (bestand.empty() && a.rfind("--", 0) != 0) {
            bestand = a;
        } else if (a.rfind("--", 0) == 0) {
            Uitvoer_OnbekendeOptie("staalrapport", a, {"--pdf", "--txt", "--xml"});
            return RC_FOUT;
        } else {
            std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_GEBRUIK)).c_str());
            return RC_FOUT;
        }
    }
    if (bestand.empty()) {
        std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(Invoer_Tekst(TXT_GEBRUIK)).c_str());
        return RC_FOUT;
    }
    if (!Uitvoer_Controleer({bestand}, {{"--pdf", pdf}, {"--txt", txt}, {"--xml", xml}})) return RC_FOUT;
    char kop[256] = {};
    LoadStringA(KRLIB_GetTxtLib(), TXT_KOPTEKST, kop, sizeof kop);
    CKrgPagina pagina;
    krg_StartRapport(&pagina, kop);
    CKrgPagina xmlPagina;
    XMLElement* wortel = xml.empty() ? nullptr : XML::NewXMLElement("SteelVerification");
    CQnArchive* archief = wortel ? new CQnArchive(nullptr, wortel, TRUE) : nullptr;
    if (archief) {
        xmlPagina.soort = 10;
        xmlPagina.archief = archief;
        g_xml = &xmlPagina;
    }
    StaalToetsOpties_Init(&g_opties, 1);
    g_opties.schakelaar[OPTIE_RAPPORTSOORT] = 1;
    g_pagina = &pagina;
    Staal_NaToets = NaToets;
    Staal_ExtraSleutel = BrandSleutel;
    Staal_ExtraSleutels = {"brand_duur", "brand_verhitting", "brand_temperatuur", "brand_kniklengte"};
    Staal_PrintOordeel = false;
    g_brand = StaalBrandInstellingen{};
    g_brandOordeel = RapportOordeel{};
    int rc = Staal({bestand});
    Staal_NaToets = nullptr;
    Staal_ExtraSleutel = nullptr;
    Staal_ExtraSleutels.clear();
    Staal_PrintOordeel = true;
    Staal_PrintMaatgevend = true;
    ProcesStaal_BrandInstellingen() = StaalBrandInstellingen{};
    g_pagina = g_xml = nullptr;
    if (rc == RC_FOUT) {
        delete archief;
        if (wortel) XML::DeleteXML(wortel);
        return rc;
    }
    // The verdict ends the report and the output: in fire the fire check's (a member that fails
    // in fire is never summarised by its cold check).
    const RapportOordeel oordeel = g_brand.actief ? g_brandOordeel : Staal_Uitslag();
    Rapport_Kader(&pagina, Staal_Kader());  // a report without the engine's pages still has its frame
    std::printf("\n");
    rc = Rapport_Oordeel(&pagina, oordeel, nullptr);
    // The detailed report on the output too, and in its files.
    std::printf("\n");
    int fout = 0;
    if (!Uitvoer_Tekst(&pagina, txt)) {
        Uitvoer_NietGeschreven(txt.empty() ? "-" : txt);
        fout = 1;
    }
    if (!pdf.empty() && !Uitvoer_Schrijf(pdf, [&](const std::string& p) { return krg_SchrijfPdf(&pagina, p.c_str()) != 0; })) {
        Uitvoer_NietGeschreven(pdf);
        fout = 1;
    }
    if (wortel && !Uitvoer_Schrijf(xml, [&](const std::string& p) { return XML::SaveXML(wortel, p.c_str()); })) {
        Uitvoer_NietGeschreven(xml);
        fout = 1;
    }
    delete archief;
    if (wortel) XML::DeleteXML(wortel);
    return fout ? RC_FOUT : rc;
}
