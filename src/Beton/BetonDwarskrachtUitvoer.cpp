// The shear module's report and its calculation export.
#include <algorithm>
#include <cstring>

#include "BetonDoorsnede.h"
#include "BetonDoorsnedeFiguur.h"
#include "BetonDwarskracht.h"
#include "BetonModules.h"
#include "KrConOnderdelen.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {
const char* T(int n) { return BetonModuleTekst(n); }
double D(double v) { return v; }
}  // namespace

void BetonUitvoer_Dwarskracht(CKrgPagina* p, HINSTANCE, const Str_Beton_DwarsWap* r, const BETONDRSN* drsn) {
    if (!p || !r) return;
    const STR_BETON_DOORSNEDE& g = r->Geometrie;
    const STR_BETON_WAPENING& w = r->WapeningGegevens;
    const STR_BETON_BEUGELS& b = r->Beugels;
    const STR_DWARS_RESULTATEN& res = *DwarsResultaten(r);
    const bool plaat = IsPlaat(g);
    BetonMaterialen m;
    BetonReportMaterialen(g, w, &m);

    BetonKop(p, T(1));
    krg_Printf(p, T(2), D(g.Afmeting[3]), D(g.Afmeting[0]), T(190 + std::clamp<int32_t>(g.ElementType, 0, 3)));
    BetonPrintMaterialen(p, g, w, m);
    Beton_PrintDoorsnedeFiguur(p, drsn);
    const bool boven = r->BelastingOptie == 0;
    const STR_BETON_ZIJDE& trek = w.Zijden[boven ? 0 : 1];
    char wap[41] = {};
    std::memcpy(wap, trek.Wapening, sizeof trek.Wapening);
    krg_Printf(p, T(105), D(w.Zijden[0].Dekking), D(w.Zijden[1].Dekking), wap[0] ? wap : "-", T(boven ? 117 : 118));
    const double theta = b.Theta;
    krg_Printf(p, T(106), D(r->BelastingWaarde1), D(r->BelastingWaarde2), theta,
               T(b.TypeInwendigeHefboomsArm == 1 ? 119 : 120));
    if (!plaat) {
        const double smin = b.MinBeugelAfstand;
        krg_Printf(p, T(107), T(b.KeuzeOntwerpOfControle == 0 ? 115 : 116), smin, b.AantalBeugelSneden);
    }

    BetonKop(p, T(10));
    BetonRegel(p, T(114));
    STR_BETON_BEUGELS lijst;
    const int32_t i = DwarsRapportKandidaat(b, g.ElementType, &lijst);
    if (!plaat && KleinsteDiameterIndex(lijst) < 0) {
        BetonRegel(p, T(123));
    } else {
        // The results of the candidate named here, its spacings included.
        if (plaat)
            BetonRegel(p, T(109));
        else
            krg_Printf(p, T(108), D(lijst.BeugelDiameters[i]));
        krg_Printf(p, T(110), D(res.z[i]), D(res.VRdc[i]), D(res.Grens2[i]));
        if (res.Afstand[0] <= 0.0) {
            BetonRegel(p, T(113));
        } else {
            BetonRegel(p, T(111));
            for (int k = 0; k < 6 && res.Afstand[k] > 0.0; ++k)
                krg_Printf(p, T(112), k + 1, D(res.Afstand[k]), res.Sneden[i][k], D(res.VRd[i][k]));
        }
        // The other candidates in short.
        const int n = std::min<int32_t>(lijst.AantalBeugelDiameters + lijst.ExtraAantal, 10);
        for (int j = 0; j < n && !plaat; ++j) {
            if (j == i || !lijst.BeugelGeselecteerd[j] || lijst.BeugelDiameters[j] < 1) continue;
            double grootste = 0.0;
            for (int k = 0; k < 6; ++k) grootste = std::max(grootste, D(res.VRd[j][k]));
            krg_Printf(p, T(121), D(lijst.BeugelDiameters[j]), D(res.VRdc[j]), grootste);
        }
    }
    KRBET_PrintMeldingen(p, 0, 0, &res.Meldingen);
}

extern "C" {

KR_EXPORT int32_t Krkonb2_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel, Str_Beton_DwarsWap* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!r || r->TypeBetonBerekening != BETON_DWARSKRACHT) return 0;
        AfxSetResourceHandle(tekst);
        auto* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 10, sizeof(BETONDRSN), __FILE__, __LINE__));
        if (!drsn) return 0;
        const int32_t ok = DwarskrachtBerekenen(r, drsn);
        if (ok && pagina) {
            PrintOnderdeelKop(pagina, titel ? titel : T(100), 1, 1, 0.0f, 15025);
            BetonUitvoer_Dwarskracht(pagina, tekst, r, &drsn[DwarsRapportKandidaat(r->Beugels, r->Geometrie.ElementType, nullptr)]);
        }
        BetonWerkrecords_Vrijgeven(drsn, 10);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
        return ok;
    });
}

}  // extern "C"
