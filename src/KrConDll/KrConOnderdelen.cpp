#include "KrConOnderdelen.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "KrConTeksten.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krgrf.h"

namespace {
constexpr int kMaxRegel = 253;
constexpr int kMaxBreedte = 170;
}  // namespace

void PrintOnderdeelKop(CKrgPagina* pagina, const char* titel, int regelsNodig, int regelsSamen, float fractie,
                       int inhoudId) {
    const int32_t keep[2] = {regelsNodig, regelsSamen};
    krg_PrintVrij(pagina, keep, 2, fractie, nullptr, nullptr, 0);
    krg_SetTabelGeg1(pagina, titel, inhoudId);
    krg_PrintSkipLine(pagina, 1);
    krg_Sel_font(pagina, 3);
    krg_SetAttrib(pagina, "");
    krg_PrintLine(pagina, titel, -1);
    krg_PrintUnderLine(pagina);
    krg_Sel_font(pagina, 2);
}

int GlobalKopie(HGLOBAL* doel, HGLOBAL bron) {
    if (!doel || !bron) return 0;
    const size_t n = GlobalSize(bron);
    HGLOBAL nieuw = *doel ? GlobalReAlloc(*doel, n, GMEM_MOVEABLE | GMEM_ZEROINIT)
                          : GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, n);
    if (!nieuw) return 0;
    *doel = nieuw;
    const void* van = GlobalLock(bron);
    void* naar = GlobalLock(nieuw);
    if (van && naar) std::memcpy(naar, van, n);
    GlobalUnlock(nieuw);
    GlobalUnlock(bron);
    return van && naar ? 1 : 0;
}

void Plaatje_BepaalMaat(int32_t pixelBreedte, int32_t pixelHoogte, int32_t* breedte, int32_t* hoogte) {
    const double ph = pixelHoogte < 2 ? 1.0 : pixelHoogte;
    const int32_t b = static_cast<int32_t>(pixelBreedte / ph * *hoogte);
    *breedte = b;
    if (b > kMaxBreedte) {
        *breedte = kMaxBreedte;
        *hoogte = *hoogte * kMaxBreedte / b;
    }
}

extern "C" {

int32_t KrkonPlaatje_Uitvoer(CKrgPagina* pagina, void*, KRKON_PLAATJE* p) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        if (!pagina || !p) return 0;
        PrintOnderdeelKop(pagina, p->titel, 1, 1, static_cast<float>(p->hoogte), 0);
        krg_FigStart(pagina, static_cast<float>(p->hoogte + 1));
        if (p->grootte1 != 0 && p->blok1 && p->blok2) {
            KRG_DIB dib{};
            if (krg_InitDIB_structure(&dib, nullptr, p->blok1, p->blok2) && krg_InitDIB(&dib, nullptr))
                krg_DrawDIB(pagina, &dib, 0.0f, 0.0f, static_cast<float>(p->breedte), static_cast<float>(p->hoogte));
            // The blocks stay the host's: detached before the structure is freed.
            dib.info = dib.bits = 0;
            krg_FreeDib(&dib);
        }
        krg_FigEnd(pagina);
        return 1;
    });
}

int32_t KrkonTekst_Uitvoer(CKrgPagina* pagina, void*, const char* titel, const char* tekst) {
    return KrGuard(int32_t{}, [&]() -> int32_t {
        std::vector<std::string> regels;
        const std::string t = tekst ? tekst : "";
        size_t begin = 0;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] != '\r') continue;
            regels.push_back(t.substr(begin, i - begin));
            if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
            begin = i + 1;
        }
        if (begin < t.size()) regels.push_back(t.substr(begin));  // a last line without a break
        for (size_t i = 0; i < regels.size(); ++i) {
            if (regels[i].size() <= static_cast<size_t>(kMaxRegel)) continue;
            char melding[200];
            std::snprintf(melding, sizeof melding, KrCon_Tekst(TXT_REGEL_TE_LANG), static_cast<int>(i + 1), kMaxRegel);
            QnMessageBoxRegular(static_cast<HWND>(nullptr), melding, KrCon_Tekst(TXT_WAARSCHUWING),
                                MB_OK | MB_ICONEXCLAMATION);
            return 0;
        }
        if (!pagina) return 0;
        PrintOnderdeelKop(pagina, titel ? titel : "", static_cast<int>(regels.size()) + 1, 1, 0.0f, 0);
        for (const std::string& r : regels) {
            krg_PrintVrij(pagina, 1);
            krg_PrintLine(pagina, r.c_str(), -1);
        }
        return 1;
    });
}

}  // extern "C"
