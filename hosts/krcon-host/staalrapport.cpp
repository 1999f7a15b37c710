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

namespace {

constexpr UINT TXT_KOPTEKST = 62150;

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
        for (char& c : w)
            if (c == ',') c = '.';
        char* eind = nullptr;
        const double d = std::strtod(w.c_str(), &eind);
        if (eind == w.c_str() || *eind != '\0' || !std::isfinite(d) || d < 0.0 || d > 1e7) return false;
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
    return 1;
}

void NaToets(STR_STAAL* s) {
    // The host's one check is combination 1 of the fundamental type; with fire input it is the
    // same member in the accidental fire combination, checked again in fire by the engine.
    if (s->IG.bgk == 0) s->IG.bgk = -1;
    if (g_brand.actief) {
        if (g_brand.verhitting == 0) g_brand.verhitting = 4;
        ProcesStaal_BrandInstellingen() = g_brand;
        if (!ProcesStaal_ToetsInBrand(s)) {
            std::fprintf(stderr, "krcon-host: the member cannot be checked in fire (no section factor or duration)\n");
            return;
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
        } else {
            std::fprintf(stderr, "usage: krcon-host staalrapport <file> [--pdf FILE] [--txt FILE] [--xml FILE]\n");
            return 2;
        }
    }
    if (bestand.empty()) {
        std::fprintf(stderr, "usage: krcon-host staalrapport <file> [--pdf FILE] [--txt FILE] [--xml FILE]\n");
        return 2;
    }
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
    g_brand = StaalBrandInstellingen{};
    const int rc = Staal({bestand});
    Staal_NaToets = nullptr;
    Staal_ExtraSleutel = nullptr;
    ProcesStaal_BrandInstellingen() = StaalBrandInstellingen{};
    g_pagina = g_xml = nullptr;
    int fout = 0;
    if (!pdf.empty() && !krg_SchrijfPdf(&pagina, pdf.c_str())) {
        std::fprintf(stderr, "krcon-host: cannot write %s\n", pdf.c_str());
        fout = 1;
    }
    if (!txt.empty() && !krg_SchrijfTekst(&pagina, txt.c_str())) {
        std::fprintf(stderr, "krcon-host: cannot write %s\n", txt.c_str());
        fout = 1;
    }
    if (wortel && !XML::SaveXML(wortel, xml.c_str())) {
        std::fprintf(stderr, "krcon-host: cannot write %s\n", xml.c_str());
        fout = 1;
    }
    delete archief;
    if (wortel) XML::DeleteXML(wortel);
    return rc != 0 ? rc : fout ? 2 : 0;
}
