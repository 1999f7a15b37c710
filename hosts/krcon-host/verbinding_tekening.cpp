// The drawing of a connection for the connection job: as DXF (1:1 in millimetres, with its title
// block and parts legend), or on an A4 page as PDF or PNG, through the steel library's drawing.
#include "verbinding_tekening.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "invoer.h"
#include "rapportkader.h"
#include "uitvoer.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"
#include "vrbtek.h"

namespace {

bool Eindigt(const std::string& s, const char* e) {
    const std::string t = e;
    if (s.size() < t.size()) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - t.size() + i])) != t[i]) return false;
    return true;
}

// Texts of the drawing (strings/host_opdrachtregel.tsv).
enum : UINT { TXT_SOORT = 62993, TXT_GESCHREVEN = 62994 };

void Meld(FILE* f, const std::string& cp1252) {
    std::fflush(stdout);
    std::fprintf(f, "%s\n", win32::Cp1252ToUtf8(cp1252).c_str());
    std::fflush(f);
}

}  // namespace

bool Verbinding_TekeningSoort(const std::string& pad) {
    if (Eindigt(pad, ".dxf") || Eindigt(pad, ".png") || Eindigt(pad, ".pdf")) return true;
    Meld(stderr, Invoer_Tekst(TXT_SOORT, Invoer_Pad(pad).c_str()));
    return false;
}

// The title block's lines that the file leaves empty (part, units, date), for one drawing: the
// connection's own lines come back when it is drawn.
class TitelRegels {
public:
    TitelRegels(STR_VERBINDING* vrb, const RapportGegevens& kader) : vrb_(vrb) {
        std::memcpy(bewaard_, vrb->inv.prj.Head, sizeof bewaard_);
        const std::string naam(vrb->inv.alg.Naam, strnlen(vrb->inv.alg.Naam, sizeof vrb->inv.alg.Naam));
        Vul(0, win32::Utf8ToCp1252(kader.project));
        Vul(1, naam);
        Vul(2, Invoer_Tekst(TXT_EENHEDEN));
        Vul(3, kader.datum.find_first_not_of(' ') == std::string::npos ? Rapport_Vandaag() : win32::Utf8ToCp1252(kader.datum));
    }
    ~TitelRegels() { std::memcpy(vrb_->inv.prj.Head, bewaard_, sizeof bewaard_); }
    TitelRegels(const TitelRegels&) = delete;
    TitelRegels& operator=(const TitelRegels&) = delete;

private:
    static constexpr UINT TXT_EENHEDEN = 75033;
    void Vul(int i, const std::string& t) {
        char* h = vrb_->inv.prj.Head[i];
        const size_t n = sizeof vrb_->inv.prj.Head[i];
        if (strnlen(h, n) == 0) std::snprintf(h, n, "%s", t.c_str());
    }
    STR_VERBINDING* vrb_;
    decltype(STR_VERBINDING{}.inv.prj.Head) bewaard_;
};

int Verbinding_Tekening(HMODULE m, STR_VERBINDING* vrb, const std::string& pad, const RapportGegevens& kader) {
    using Teken = int32_t (*)(CKrgPagina*, HMODULE, int32_t, int32_t, int32_t, const STR_UITVOER_INSTELLINGEN*,
                              STR_DXF_INFO*, const STR_ALGEMENE_INSTELLINGEN*, STR_VERBINDING*, float, float, float,
                              float, float, int32_t, float, float, float, float, VrbZoomData**, const VrbStijl*,
                              int32_t, int32_t);
    using Dxf = void (*)(int32_t, const char*, STR_DXF_INFO*);
    auto teken = reinterpret_cast<Teken>(GetProcAddress(m, "KRVRB_TekenVerbinding"));
    auto dxfInstel = reinterpret_cast<Dxf>(GetProcAddress(m, "KRVRB_IO_DxfInstel"));
    const bool dxf = Eindigt(pad, ".dxf"), pdf = Eindigt(pad, ".pdf");  // else a PNG
    if (!Verbinding_TekeningSoort(pad)) return 1;
    if (!teken || !dxfInstel) {
        Uitvoer_NietGeschreven(pad);
        return 1;
    }
    STR_DXF_INFO d{};
    dxfInstel(0, (krlib::ResourceRoot() + "/data/krvrb_dxf.ini").c_str(), &d);
    STR_ALGEMENE_INSTELLINGEN alg{};
    alg.BoutTekenMode = 2;
    STR_UITVOER_INSTELLINGEN u = vrb->UitvoerInstellingenUitvoer;
    u.Geometrie = u.ProjectGegevens = u.Stramienlijnen = u.Maatvoering = u.Teksten = 1;
    if (!(u.DefaultPenDikte > 0.0f)) u.DefaultPenDikte = 0.25f;
    const TitelRegels titel(vrb, kader);
    CKrgPagina p;
    VrbZoomData* z = nullptr;
    int32_t ok = 0;
    const std::string naam(vrb->inv.alg.Naam, strnlen(vrb->inv.alg.Naam, sizeof vrb->inv.alg.Naam));
    if (dxf) {
        // A DXF context: no paper; the views are laid out 1:1 on a sheet large enough to hold them.
        p.soort = 6;
        p.bladBreedte = p.bruikbareBreedte = 4000.0f;
        p.bladHoogte = p.bruikbareHoogte = 4000.0f;
        ok = teken(&p, KRLIB_GetTxtLib(), 0, 0, 0, &u, &d, &alg, vrb, 0, 0, 4000.0f, 4000.0f, 100.0f, 0, 0, 0, 0, 1.0f,
                   &z, nullptr, 0, 0);
        if (ok) ok = Uitvoer_Schrijf(pad, [&](const std::string& f) { return krg_SchrijfDxf(&p, -1, f.c_str()) != 0; });
    } else {
        krg_StartRapport(&p, naam.c_str());
        // The sheet's frame is the drawing's title block: project, number, date, the connection.
        Rapport_Kader(&p, kader);
        const float h = 170.0f;
        krg_FigStart(&p, h);
        const float b = p.bruikbareBreedte;
        ok = teken(&p, KRLIB_GetTxtLib(), 0, 0, 0, &u, &d, &alg, vrb, p.margeLinks, p.figY, b, h,
                   std::min(b, h) / 50.0f, 0, 0, 0, 0, 1.0f, &z, nullptr, 0, 1);
        if (p.inFiguur) krg_FigEnd(&p);
        if (ok)
            ok = Uitvoer_Schrijf(pad, [&](const std::string& f) {
                return (pdf ? krg_SchrijfPdf(&p, f.c_str()) : krg_SchrijfPng(&p, 1, f.c_str(), 150.0f)) != 0;
            });
    }
    std::free(z);
    if (!ok) {
        Uitvoer_NietGeschreven(pad);
        return 1;
    }
    // The name is the file's (CP1252), the path as typed: the console takes UTF-8.
    Meld(stdout, Invoer_Tekst(TXT_GESCHREVEN, naam.c_str(), Invoer_Pad(pad).c_str()));
    return 0;
}
