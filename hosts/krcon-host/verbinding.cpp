// The connection job: reads a connection file (the INI sections of the connection program),
// completes it from the bolt and plate data file and the profile library, calculates it and
// prints its report as the connection program does (krcon-host verbinding <file> [--pdf F]
// [--txt F]). Exit code 0 satisfied, 1 the file refused, 2 an error message of the calculation.
#include "verbinding.h"
#include "verbinding_tekening.h"

#include <filesystem>

#include "rapportkader.h"

#include <cstdio>
#include <string>

#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"

namespace {

template <class F>
F Export(HMODULE m, const char* naam) {
    return reinterpret_cast<F>(GetProcAddress(m, naam));
}

}  // namespace

int Verbinding_Job(const std::vector<std::string>& args) {
    std::string bestand, pdf, txt, tekening;
    for (size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "--pdf" || args[i] == "--txt" || args[i] == "--tekening") && i + 1 < args.size()) {
            (args[i] == "--pdf" ? pdf : args[i] == "--txt" ? txt : tekening) = args[i + 1];
            ++i;
        } else if (bestand.empty()) {
            bestand = args[i];
        }
    }
    if (bestand.empty()) {
        std::fprintf(stderr, "krcon-host: verbinding needs a connection file\n");
        return 1;
    }
    HMODULE m = LoadLibraryA("krstl");
    if (!m) {
        std::fprintf(stderr, "krcon-host: the steel library is not loaded\n");
        return 1;
    }
    auto malloc_ = Export<int32_t (*)(int16_t, STR_VERBINDING**)>(m, "KRSTL_Malloc_VrbRek");
    auto free_ = Export<void (*)(STR_VERBINDING**)>(m, "KRSTL_Free_VrbRek");
    auto io = Export<int32_t (*)(HWND, HMODULE, int32_t, int16_t, const char*, const char*,
                                 const STR_STANDAARD_INSTELLINGEN*, const STR_ONTWERPGEGEVENS*, int32_t*, int32_t,
                                 int32_t, int32_t, const char*, STR_VERBINDING*, float*, int32_t*)>(m, "KRVRB_IO_Verbinding");
    auto aanvullen = Export<int32_t (*)(const char*, int32_t, const STR_STANDAARD_INSTELLINGEN*,
                                        const STR_ONTWERPGEGEVENS*, STR_VERBINDING*)>(m, "KRVRB_AanvullenOntbrekendeGegevens");
    auto profielen = Export<int32_t (*)(const STR_STANDAARD_INSTELLINGEN*, int32_t, int32_t, int32_t, STR_VERBINDING*)>(
        m, "KRVRB_Load_ProfielGegevens");
    auto reken = Export<void (*)(STR_VERBINDING*, const void*, int32_t, int32_t)>(m, "KRVRB_BerekeningVerbinding");
    auto uitvoer = Export<int32_t (*)(int32_t, int32_t, const char*, CKrgPagina*, HMODULE, HWND,
                                      const STR_ALGEMENE_INSTELLINGEN*, const STR_UITVOER_INSTELLINGEN*,
                                      const STR_DXF_INFO*, int32_t, STR_VERBINDING*, int32_t, int32_t, int32_t, int32_t,
                                      float, const char*, void*, int32_t)>(m, "KRVRB_UitvoerVerbinding");
    if (!malloc_ || !free_ || !io || !aanvullen || !profielen || !reken || !uitvoer) {
        std::fprintf(stderr, "krcon-host: an export of the connection library is missing\n");
        return 1;
    }
    STR_VERBINDING* vrb = nullptr;
    if (malloc_(1, &vrb) != 1 || !vrb) {
        std::fprintf(stderr, "krcon-host: no memory for the connection\n");
        return 1;
    }
    // The standard settings of a new connection of the connection program.
    STR_STANDAARD_INSTELLINGEN std{};
    std.e2NormType = 2;
    std.eVerbType = 2;
    std.Fyd = 235.0f;
    std.eKlassKonstr = 1;
    std.BoutKwaliteit = 8.8f;
    std.AnkerKwaliteit = 4.6f;
    std.fBetonKwaliteit = 25.0f;
    std.fVoegKwaliteit = 30.0f;
    std.EBeton = 10000.0f;
    std.EVoeg = 12000.0f;
    STR_ONTWERPGEGEVENS ontwerp{0.4f, 1.25f, 0.5f, 1.2f};
    const std::string bouten = krlib::ResourceRoot() + "/data/krvrbbtp.dat";
    int32_t alleenLezen = 0, normReset = 0;
    float versie = 0.0f;
    int rc = 0;
    const int32_t gelezen = io(nullptr, nullptr, 0, 2, bestand.c_str(), bouten.c_str(), &std, &ontwerp, &alleenLezen, 0,
                               0, 0, "", vrb, &versie, &normReset);
    if (gelezen != 0) {
        std::fprintf(stderr, "krcon-host: %s is not a connection file that can be read (%d)\n", bestand.c_str(),
                     static_cast<int>(gelezen));
        rc = 1;
    } else if (profielen(&std, 1, 4, 10, vrb) != 1 || aanvullen(bouten.c_str(), 0, &std, &ontwerp, vrb) != 0) {
        std::fprintf(stderr, "krcon-host: a profile or bolt of %s is not known\n", bestand.c_str());
        rc = 1;
    } else {
        reken(vrb, nullptr, 0, 0);
        CKrgPagina pagina;
        const std::string naam(vrb->inv.alg.Naam, strnlen(vrb->inv.alg.Naam, sizeof vrb->inv.alg.Naam));
        krg_StartRapport(&pagina, naam.c_str());
        // The report frame from the file's project record (lines: 0 project, 3 date, 4 number,
        // 6 engineer, 7 client).
        const auto kop = [&](int i) {
            const char* h = vrb->inv.prj.Head[i];
            return win32::Cp1252ToUtf8(std::string(h, strnlen(h, sizeof vrb->inv.prj.Head[i])));
        };
        RapportGegevens kader;
        kader.project = kop(0);
        kader.datum = kop(3);
        kader.projectnummer = kop(4);
        kader.constructeur = kop(6);
        kader.opdrachtgever = kop(7);
        kader.titel = naam;
        kader.invoer = std::filesystem::path(bestand).filename().string();
        Rapport_Kader(&pagina, kader);
        STR_ALGEMENE_INSTELLINGEN alg{};
        alg.BoutOrientatie = 1;
        STR_DXF_INFO dxf{};
        // The report with its appendices: glossary and list of applied articles.
        STR_UITVOER_INSTELLINGEN uitv = vrb->UitvoerInstellingenUitvoer;
        uitv.VerklWoordenlijst = 1;
        uitv.LijstToegepasteArt = 1;
        // The appendices belong to the Eurocode family of programs.
        const int familie = QN_SettingGetCurrentFamilie();
        KRLIB_SetCurrentFamilie(3);
        uitvoer(0, 0, bestand.c_str(), &pagina, KRLIB_GetTxtLib(), nullptr, &alg, &uitv, &dxf,
                0, vrb, 1, 0, 0, 0, vrb->UitvoerInstellingenUitvoer.FiguurHoogte > 1 ? vrb->UitvoerInstellingenUitvoer.FiguurHoogte : 80.0f,
                "", nullptr, 0);
        KRLIB_SetCurrentFamilie(familie);
        for (int i = 0; i < vrb->nstat && i < VRB_MAX_STATUS; ++i)
            if (vrb->stat[i].Prioriteit >= 6) rc = 2;
        std::printf("verbinding %s: %d meldingen%s\n", naam.c_str(), static_cast<int>(vrb->nstat),
                    rc == 2 ? ", met fouten" : "");
        // The verdict: an error of priority 6 or more is a check the connection does not satisfy.
        RapportOordeel o;
        o.soort = rc == 2 ? RapportOordeel::VoldoetNiet : RapportOordeel::Voldoet;
        o.uc = -1.0;
        rc = Rapport_Oordeel(&pagina, o, stdout);
        if (!pdf.empty() && !krg_SchrijfPdf(&pagina, pdf.c_str())) rc = 1;
        if (!txt.empty() && !krg_SchrijfTekst(&pagina, txt.c_str())) rc = 1;
        if (!tekening.empty() && Verbinding_Tekening(m, vrb, tekening) != 0) rc = 1;
    }
    free_(&vrb);
    FreeLibrary(m);
    return rc;
}
