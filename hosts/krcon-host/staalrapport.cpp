// The detailed report of one steel member: the member is read and checked as the steel job does
// it, and the engine's report writers print the checked records on a report page (PDF, text)
// and, with --xml, write the XML result records of the same records.
#include "staalrapport.h"

#include <cstdio>

#include "CQnArchive.h"
#include "ProcesStaal.h"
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

void NaToets(STR_STAAL* s) {
    // The host's one check is combination 1 of the fundamental type.
    if (s->IG.bgk == 0) s->IG.bgk = -1;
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
    const int rc = Staal({bestand});
    Staal_NaToets = nullptr;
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
