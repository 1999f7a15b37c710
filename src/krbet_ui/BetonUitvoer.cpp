#include "BetonUitvoer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BetonBuiging.h"
#include "BetonDoorsnede.h"
#include "BetonDoorsnedeFiguur.h"
#include "plat_krdlg.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

const char* T(int n) { return BetonUitvoerTekst(n); }

double D(double v) { return v; }

void Regel(CKrgPagina* p, const char* s) { krg_PrintLine(p, s, static_cast<int32_t>(std::strlen(s))); }

// The marker of a code behind a result.
const char* Teken(const Str_Beton_HoofdWap* r, int rij, int zijde, int32_t code) {
    return Beton_HeeftMeldingCode(r, rij, zijde, code) ? "*" : " ";
}

// The section rebuilt for the report's own checks (its own materials and messages).
struct Herbouw {
    BETONDRSN* drsn = nullptr;
    KRBET_HMATERIAAL beton{}, staal{};
    KRBET_MELDINGEN meldingen{};
    STR_BETON_WAPENING* w = nullptr;
    bool ok = false;
    Herbouw(const Str_Beton_HoofdWap* r, int32_t ontwerp) {
        beton = nullptr;
        staal = nullptr;
        drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 1, sizeof(BETONDRSN), __FILE__, __LINE__));
        w = static_cast<STR_BETON_WAPENING*>(
            KRLIB_calloc("STR_BETON_WAPENING", 1, sizeof(STR_BETON_WAPENING), __FILE__, __LINE__));
        if (!drsn || !w) return;
        std::memcpy(w, &r->WapeningGegevens, sizeof *w);
        ok = BetonDoorsnedeOpbouwen(r->TypeBetonBerekening, ontwerp, &r->Geometrie, w, 2.7, drsn, &beton, &staal,
                                    &meldingen) == 1;
    }
    ~Herbouw() {
        if (drsn) BetonWerkrecords_Vrijgeven(drsn, 1);
        KRBET_Delete_Materiaal(&beton);
        KRBET_Delete_Materiaal(&staal);
        KRBET_FreeMeldingen(&meldingen);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
        KRLIB_Free("STR_BETON_WAPENING", &w, sizeof(STR_BETON_WAPENING), __FILE__, __LINE__);
    }
    Herbouw(const Herbouw&) = delete;
    Herbouw& operator=(const Herbouw&) = delete;
};

// The area of the bars of a face.
double Oppervlak(const STR_BETON_ZIJDE& z, int32_t elementType) {
    WapComb c{};
    const int32_t soort = elementType >= 0 && elementType <= 3 ? BetonElementType_NaarStaafTekstSoort(elementType) : 0;
    if (!z.Wapening[0] || KRBET_wapstr2WapComb(z.Wapening, soort, 1000.0, 0.0, &c) != 1) return 0.0;
    return c.As;
}

}  // namespace

bool Beton_HeeftMeldingCode(const Str_Beton_HoofdWap* r, int rij, int zijde, int32_t code) {
    if (!r || rij < 0 || rij >= BETON_MAX_BELASTINGEN || zijde < 0 || zijde > 1) return false;
    const STR_BUIG_ZIJDE_RESULTAAT& z = r->BuigResultaten.Rij[rij][zijde];
    const int n = std::clamp<int32_t>(z.AantalCodes, 0, 4);
    for (int i = 0; i < n; ++i)
        if (z.Codes[i] == code) return true;
    return false;
}

void Beton_MeldingCodesTekst(const Str_Beton_HoofdWap* r, int rij, char* buffer, size_t grootte) {
    if (!buffer || grootte == 0) return;
    buffer[0] = '\0';
    if (!r || rij < 0 || rij >= BETON_MAX_BELASTINGEN) return;
    int32_t gezien[4] = {};
    int aantal = 0;
    std::string s;
    for (int zijde = 0; zijde < 2; ++zijde) {
        const STR_BUIG_ZIJDE_RESULTAAT& z = r->BuigResultaten.Rij[rij][zijde];
        const int n = std::clamp<int32_t>(z.AantalCodes, 0, 4);
        for (int i = 0; i < n && aantal < 4; ++i) {
            const int32_t c = z.Codes[i];
            if (c == 0 || std::find(gezien, gezien + aantal, c) != gezien + aantal) continue;
            gezien[aantal++] = c;
            char t[16];
            std::snprintf(t, sizeof t, "%1d", c);
            if (!s.empty()) s += ",";
            s += t;
        }
    }
    std::snprintf(buffer, grootte, "%s", s.c_str());
}

const char* BetonUitvoerTekst(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "BETONUITVOER_BUIGING", n);
    return t ? t : "";
}

void BetonUitvoer_Buiging(CKrgPagina* p, HINSTANCE tekst, Str_Beton_HoofdWap* r, const BETONDRSN*) {
    if (!p || !r) return;
    const STR_BETON_DOORSNEDE& g = r->Geometrie;
    const STR_BETON_WAPENING& w = r->WapeningGegevens;
    const bool ontwerp = r->KeuzeOntwerpen == 1;
    Herbouw hb(r, ontwerp ? 1 : 0);
    const KRBET_MATERIAAL* beton = hb.beton.get();
    const KRBET_MATERIAAL* staal = hb.staal.get();

    // Input.
    krg_PrintSkipLine(p, 1);
    krg_SetAttrib(p, "B");
    Regel(p, T(2));
    krg_SetAttrib(p, "");
    krg_Printf(p, T(3), D(g.Afmeting[3]), D(g.Afmeting[0]), T(40 + std::clamp<int32_t>(g.ElementType, 0, 3)));
    krg_Printf(p, T(4), g.BetonKwaliteit, beton ? D(beton->fck) : D(g.BetonSterkte), beton ? D(beton->fcd) : 0.0);
    char staalNaam[32] = "";
    KRBET_BetonStaalOmschrijving(KRLIB_GetNormBeton(), w.StaalSoort - 1, staalNaam, sizeof staalNaam);
    krg_Printf(p, T(5), staalNaam, D(w.StaalKwaliteit), staal ? D(staal->fyd) : 0.0, D(w.Eps_uk_Waarde) * 100.0);
    krg_Printf(p, T(6), D(w.Beugeldiameter), D(w.GrootsteKorrel));
    static const char* const kKlassen[] = {"X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1",
                                           "XS2", "XS3", "XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3"};
    for (int f = 0; f < 2; ++f) {
        const STR_BETON_ZIJDE& z = w.Zijden[f];
        const int k = z.Milieu - 1000;
        const char* klasse = k >= 0 && k < 18 ? kKlassen[k] : "?";
        const double cmin = hb.w ? static_cast<double>(hb.w->Zijden[f].MinDekking) : static_cast<double>(z.MinDekking);
        if (ontwerp)
            krg_Printf(p, T(7), T(8 + f), D(z.Dekking), klasse, cmin, D(z.GeschatteDiameter));
        else
            krg_Printf(p, T(17), T(8 + f), D(z.Dekking), klasse, cmin, z.Wapening[0] ? z.Wapening : T(28),
                       Oppervlak(z, g.ElementType));
    }
    if (hb.w) {
        STR_MINIMUMDEKKING blok[2];
        std::memcpy(&blok[0], &hb.w->Zijden[0].MinDekkingGegevens, sizeof blok[0]);
        std::memcpy(&blok[1], &hb.w->Zijden[1].MinDekkingGegevens, sizeof blok[1]);
        EN_PrintDekking(p, tekst, 0, KRLIB_GetNormBeton(), nullptr, blok, 2, 0, 0);
    }
    // The section with its bars; in design mode the concrete only.
    if (hb.ok || (hb.drsn && hb.drsn->nOppervlak > 0)) {
        const int32_t n = hb.drsn->nLangsWapening;
        LANGSWAPENING* staven = hb.drsn->LangsWapening;
        if (ontwerp) KRBET_Set_Drsn_LangsWapening(hb.drsn, 0, nullptr, nullptr);
        Beton_PrintDoorsnedeFiguur(p, hb.drsn);
        if (ontwerp) KRBET_Set_Drsn_LangsWapening(hb.drsn, n, staven, nullptr);
    }

    // The loads.
    const int rijen = std::clamp<int32_t>(r->Belasting.AantalBelastingen, 0, BETON_MAX_BELASTINGEN);
    krg_PrintSkipLine(p, 1);
    krg_SetAttrib(p, "B");
    Regel(p, T(10));
    krg_SetAttrib(p, "");
    Regel(p, T(11));
    for (int i = 0; i < rijen; ++i) {
        const STR_BETON_BELASTING_MN& b = r->Belasting.BelastingRijen[i];
        krg_Printf(p, T(12), i + 1, D(b.NEd), D(b.MEd), D(b.NEser), D(b.MEser));
    }

    // The results.
    krg_PrintSkipLine(p, 1);
    krg_SetAttrib(p, "B");
    Regel(p, T(13));
    krg_SetAttrib(p, "");
    Regel(p, T(18));
    int32_t nOpm = 0, nWaarsch = 0, nFout = 0;
    KRBET_GetAantalMeldingen(&r->KrkonbMeldingen, &nOpm, &nWaarsch, &nFout);
    double ucMax = 0.0;
    bool berekend = hb.ok && nFout == 0;
    if (!hb.ok) Regel(p, T(23));
    if (berekend && ontwerp) {
        Regel(p, T(14));
        for (int i = 0; i < rijen; ++i) {
            // A row without loads is left out; the row numbers keep their place in the grid.
            const STR_BETON_BELASTING_MN& b = r->Belasting.BelastingRijen[i];
            if (D(b.NEd) == 0.0 && D(b.MEd) == 0.0 && D(b.NEser) == 0.0 && D(b.MEser) == 0.0) continue;
            const STR_BUIG_ZIJDE_RESULTAAT* z = r->BuigResultaten.Rij[i];
            char codes[20];
            Beton_MeldingCodesTekst(r, i, codes, sizeof codes);
            krg_Printf(p, T(15), i + 1, D(z[0].AsUGT), Teken(r, i, 0, 8), D(z[1].AsUGT), Teken(r, i, 1, 8),
                       D(z[0].AsBGT), Teken(r, i, 0, 9), D(z[1].AsBGT), Teken(r, i, 1, 9), codes);
        }
    } else if (berekend) {
        const double As[2] = {Oppervlak(w.Zijden[0], g.ElementType), Oppervlak(w.Zijden[1], g.ElementType)};
        Regel(p, T(16));
        for (int i = 0; i < rijen; ++i) {
            const STR_BETON_BELASTING_MN& b = r->Belasting.BelastingRijen[i];
            const STR_BUIG_ZIJDE_RESULTAAT* z = r->BuigResultaten.Rij[i];
            const double MEd = b.MEd, MEser = b.MEser, NEd = b.NEd, NEser = b.NEser;
            const int f = MEd < 0.0 ? 1 : 0;
            const double MRd = std::fabs(static_cast<double>(z[f].MRd));
            const double ucM = MRd > 0.0 ? std::fabs(MEd) / MRd : (std::fabs(MEd) > 0.0 ? 99.0 : 0.0);
            // The required area of the loaded face, for comparison with the bars present.
            double Anodig = 0.0, wk = 0.0, wmax = 0.0;
            if (hb.ok && std::fabs(MEd) > 0.0) {
                const int32_t n = hb.drsn->nLangsWapening;
                LANGSWAPENING* staven = hb.drsn->LangsWapening;
                KRBET_Set_Drsn_LangsWapening(hb.drsn, 0, nullptr, nullptr);
                double A0 = 0, A1 = 0, x = 0, zz = 0;
                int32_t code = 0;
                KRBET_Bereken_Wapening(hb.drsn, NEd * 1e3, MEd * 1e6, r->Belasting.BelastingOptie != 0 ? 1 : 0, 0,
                                       MEd * 1e6, MEd * 1e6, 0, hb.staal.get(), 1, 0, 999999.0, 999999.0, 999999.0,
                                       0.0, &A0, &A1, w.Zijden[f].MinimumWapeningScheurbeheersing_7_3_2, 0, 0, 0.0,
                                       &x, &zz, &code);
                Anodig = f == 0 ? A0 : A1;
                KRBET_Set_Drsn_LangsWapening(hb.drsn, n, staven, nullptr);
            }
            const int fs = MEser < 0.0 ? 1 : 0;
            if (hb.ok && std::fabs(MEser) > 0.0 && w.Zijden[fs].Milieu != 1000) {
                double dekking[2] = {}, waarde[2] = {};
                int32_t milieu = 0, vlag = 0;
                const int32_t lagen = DekkingLagen(MEser * 1e6, r, dekking, waarde, &milieu, &vlag);
                double s = 0, sr = 0, de = 0, Mw = 0, rho = 0;
                int32_t code = 0;
                KRBET_Scheur_Volledig(hb.drsn, milieu, dekking, waarde, lagen, NEser * 1e3, MEser * 1e6, 1, &wk, &wmax,
                                      &s, &sr, &de, &Mw, &rho, &code, 0);
            }
            const double ucS = wmax > 0.0 ? wk / wmax : 0.0;
            const double ucA = As[f] > 0.0 ? Anodig / As[f] : (Anodig > 0.0 ? 99.0 : 0.0);
            ucMax = std::max({ucMax, ucM, ucS});
            krg_Printf(p, T(19), i + 1, T(8 + f), Anodig, As[f], ucA);
            krg_Printf(p, T(20), D(z[0].MRd), D(z[1].MRd), ucM, wk, wmax, ucS);
        }
    }
    // The codes recorded per row, both faces.
    for (int i = 0; i < rijen && !ontwerp; ++i) {
        char codes[20];
        Beton_MeldingCodesTekst(r, i, codes, sizeof codes);
        if (codes[0]) krg_Printf(p, T(21), i + 1, codes);
    }
    KRBET_PrintMeldingen(p, 0, 0, &r->KrkonbMeldingen);

    // The verdict.
    krg_PrintSkipLine(p, 1);
    if (!berekend) {
        Regel(p, T(26));
    } else if (ontwerp) {
        Regel(p, T(25));
    } else {
        krg_SetAttrib(p, ucMax > 1.004999 ? "CCCCCCCC" : "");
        krg_Printf(p, T(22), ucMax, ucMax <= 1.004999 ? T(24) : T(27));
        krg_SetAttrib(p, "");
    }
}
