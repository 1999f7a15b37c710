/*
 * Prints the bending report of a concrete section to a page: general data, a table with one row
 * per filled-in load line, intermediate values per line, crack widths in check mode, and the
 * calculation's messages. The design or check mode in the record picks the texts, the columns and
 * the result fields, so both modes share one path. Two small helpers read the message codes stored
 * per line and face, one to test for a single code, the other to join them as text for the table.
 * The texts must be loaded before anything is printed and are released at the end, together with
 * the messages and the section data.
 */
#include "BetonUitvoer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "BetonBuiging.h"
#include "BetonDoorsnede.h"
#include "BetonDoorsnedeFiguur.h"
#include "BetonUitvoerGedeeld.h"
#include "CQnApplicationInfo.h"
#include "plat_krdlg.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

constexpr double kEpsilon52 = 2.220446049250313e-16;  // 2^-52

// The marker of a code behind a result.
const char* Teken(const Str_Beton_HoofdWap* r, int rij, int zijde, int32_t code) {
    return Beton_HeeftMeldingCode(r, rij, zijde, code) ? "*" : " ";
}

}  // namespace

// Looks for one code among those stored for a line and face. A null record or an index outside the
// result table gives false, so callers need no check of their own.
bool Beton_HeeftMeldingCode(const Str_Beton_HoofdWap* r, int rij, int zijde, int32_t code) {
    if (!r || rij < 0 || rij >= BETON_MAX_BELASTINGEN || zijde < 0 || zijde > 1) return false;
    const STR_BUIG_ZIJDE_RESULTAAT& z = r->BuigResultaten.Rij[rij][zijde];
    // The stored count is clamped to the four slots of the array, so a negative or too large count
    // cannot lead the loop outside it.
    const int n = std::clamp<int32_t>(z.AantalCodes, 0, 4);
    for (int i = 0; i < n; ++i)
        if (z.Codes[i] == code) return true;
    return false;
}

// Writes the distinct codes of both faces as a comma-separated list. With 8 and 9 on the first
// face and 9 and 12 on the second, the buffer gets "8,9,12". A bad record or row leaves an empty
// string.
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
        // Two faces can hold eight codes together, but only four distinct ones are kept; the
        // second condition protects the array of codes already seen.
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
    // A list longer than the buffer is cut off here and still ends with a terminator.
    std::snprintf(buffer, grootte, "%s", s.c_str());
}

// Turns a missing text into an empty string, because the results serve directly as print formats.
// The arguments at each call must match the placeholders of the text with that number.
const char* BetonUitvoerTekst(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "BETONUITVOER_BUIGING", n);
    return t ? t : "";
}

// Returns 1 when the texts could be loaded and 0 otherwise. A null page or record returns before
// anything is loaded or released. The details are optional: without them the intermediate lines
// are left out.
int32_t Beton_PrintBuigingMN(CKrgPagina* p, HINSTANCE tekst, Str_Beton_HoofdWap* r, BETONDRSN* drsn,
                             const BuigDetails* details) {
    if (!p || !r) return 0;
    const bool ontwerp = r->KeuzeOntwerpen == 1;
    // The covers are worked out on a copy of the reinforcement block: the record's input stays.
    STR_BETON_WAPENING w;
    std::memcpy(&w, &r->WapeningGegevens, sizeof w);
    Beton_BepaalMinDekking(r->TypeBetonBerekening, r->Geometrie, &w);
    int32_t geladen = Beton_LaadUitvoerTeksten(tekst);
    if (geladen) {
        // Design mode: the figure shows the concrete only.
        if (ontwerp && drsn) BetonDoorsnede_StavenVrijgeven(drsn);
        Beton_PrintAlgemeneGegevens(p, tekst, r->Geometrie, w, &r->Belasting.BelastingOptie, drsn, ontwerp ? 1 : 0, 0,
                                    r->ReferentiePeriode, r->ScheurBerekeningsType);
        // At least one line is examined even when the count is 0; it still appears only if it has
        // a value. The upper limit keeps the indexes inside the load and result tables.
        const int n = std::clamp<int32_t>(r->Belasting.AantalBelastingen, 1, BETON_MAX_BELASTINGEN);
        // A line with a value: its loads (design) or its results (check) not all zero.
        auto heeftWaarde = [&](int i) {
            // A value below the threshold counts as zero, and so does NaN, since its comparison is
            // false.
            auto nz = [](double v) { return std::fabs(v) >= kEpsilon52; };
            const STR_BETON_BELASTING_MN& b = r->Belasting.BelastingRijen[i];
            const bool lasten = nz(b.NEd) || nz(b.MEd) || nz(b.NEser) || nz(b.MEser);
            if (ontwerp) return lasten;
            // A line without loads is not printed in check mode either: its capacities would
            // stand there as if the line had been given.
            // A line the section could not carry (its capacities 0, a code recorded) is printed.
            const STR_BUIG_ZIJDE_RESULTAAT* z = r->BuigResultaten.Rij[i];
            return lasten && (nz(z[0].MRd) || nz(z[1].MRd) || nz(z[0].MScheur) || nz(z[1].MScheur) ||
                              z[0].AantalCodes > 0 || z[1].AantalCodes > 0);
        };
        // Five lines plus one per printed row are reserved before the heading: three filled-in
        // rows ask for 8.
        int32_t regels = 5;
        for (int i = 0; i < n; ++i)
            if (heeftWaarde(i)) ++regels;
        if (!QnTestRun_IsSecondFlag()) {
            Beton_Reserveer(p, regels);
            krg_PrintSkipLine(p, 1);
            krg_SetAttrib(p, Beton_TekstB(29));
            krg_Printf(p, "%s", Beton_FormaatB(30));
            krg_PrintUnderLine(p);
            krg_SetAttrib(p, "");
            const bool eurocode = KRLIB_GetNormBeton() == 2;
            krg_Printf(p, "%s", Beton_FormaatB(ontwerp ? 31 : 37));
            krg_SetAttrib(p, Beton_TekstB(ontwerp ? 234 : 237));
            krg_Printf(p, "%s", Beton_FormaatB(ontwerp ? (eurocode ? 232 : 233) : (eurocode ? 235 : 236)));
            krg_SetAttrib(p, "");
            // The table's columns line up in the fixed-width font.
            Beton_TabelFont(p, true);
            krg_Printf(p, "%s", Beton_FormaatB(ontwerp ? 33 : 39));
            krg_PrintUnderLine(p);
            // Line numbers are the positions in the load grid: a skipped line keeps its number.
            for (int i = 0; i < n; ++i) {
                if (!heeftWaarde(i)) continue;
                const STR_BETON_BELASTING_MN& b = r->Belasting.BelastingRijen[i];
                const STR_BUIG_ZIJDE_RESULTAAT* z = r->BuigResultaten.Rij[i];
                char codes[20];
                Beton_MeldingCodesTekst(r, i, codes, sizeof codes);
                const double a0 = ontwerp ? z[0].AsUGT : z[0].MRd, a1 = ontwerp ? z[1].AsUGT : z[1].MRd;
                const double b0 = ontwerp ? z[0].AsBGT : z[0].MScheur, b1 = ontwerp ? z[1].AsBGT : z[1].MScheur;
                // Code 8 marks the ultimate-state values and code 9 the serviceability values,
                // each directly after its own number. The order must follow the row format, which
                // differs per mode.
                krg_Printf(p, Beton_FormaatB(ontwerp ? 34 : 40), i + 1, static_cast<double>(b.NEd),
                           static_cast<double>(b.MEd), static_cast<double>(b.NEser), static_cast<double>(b.MEser), a0,
                           Teken(r, i, 0, 8), a1, Teken(r, i, 1, 8), b0, Teken(r, i, 0, 9), b1, Teken(r, i, 1, 9),
                           codes);
            }
            krg_PrintUnderLine(p);
            Beton_TabelFont(p, false);
            // Check mode: the crack width of each line's tension face under ME,ser against wmax
            // (with kx of the Dutch annex; 1 where the class has none).
            const auto klassen = Beton_Lijst(Beton_TekstA(3), 18);
            const auto zijden = Beton_Lijst(Beton_TekstB(217), 2);
            const auto zijdeNaam = [&](int f) {
                return f >= 0 && f < static_cast<int>(zijden.size()) ? zijden[static_cast<size_t>(f)] : std::string();
            };
            // The intermediate results of each line: design mode the minimum and maximum areas,
            // check mode the ultimate state of the loaded direction, NRd under compression and a
            // column's e0.
            for (int i = 0; details && i < n; ++i) {
                if (!heeftWaarde(i)) continue;
                const BuigRijDetail& d = details->rij[i];
                if (d.e0 > 0.0) krg_Printf(p, BetonUitvoerTekst(53), i + 1, d.e0, d.MEdMin);
                if (ontwerp) {
                    // In design mode only lines with a computed minimum get a text. A column
                    // minimum takes precedence; otherwise the text depends on whether a second
                    // minimum applies next to the basic one.
                    if (!d.minimum) continue;
                    if (d.AsMinKolom > 0.0)
                        krg_Printf(p, BetonUitvoerTekst(57), i + 1, d.AsMinKolom, details->AsMax);
                    else if (d.AsMin71 > 0.0)
                        krg_Printf(p, BetonUitvoerTekst(56), i + 1, zijdeNaam(d.trekZijde).c_str(), d.AsMin91,
                                   d.AsMin71, details->AsMax);
                    else
                        krg_Printf(p, BetonUitvoerTekst(55), i + 1, zijdeNaam(d.trekZijde).c_str(), d.AsMin91,
                                   details->AsMax);
                    continue;
                }
                if (d.uiterst && d.drukstaven)
                    krg_Printf(p, BetonUitvoerTekst(51), i + 1, zijdeNaam(d.zijde).c_str(), d.x, d.sigmaTrek,
                               d.sigmaDruk, details->fyd);
                else if (d.uiterst)
                    krg_Printf(p, BetonUitvoerTekst(50), i + 1, zijdeNaam(d.zijde).c_str(), d.x, d.sigmaTrek,
                               details->fyd);
                // The normal-force capacity is read from the first face only.
                const double NRd = r->BuigResultaten.Rij[i][0].NRd;
                if (NRd > 0.0) krg_Printf(p, BetonUitvoerTekst(52), i + 1, NRd);
            }
            for (int i = 0; !ontwerp && i < n; ++i) {
                if (!heeftWaarde(i)) continue;
                const double Mser = r->Belasting.BelastingRijen[i].MEser;
                // A positive serviceability moment selects face 0, a negative one face 1. Zero
                // also lands on face 1 but is skipped by the test below.
                const int f = Mser > 0.0 ? 0 : 1;
                const STR_BUIG_ZIJDE_RESULTAAT& z = r->BuigResultaten.Rij[i][f];
                if (!(std::fabs(Mser) >= kEpsilon52) || !(std::fabs(z.MScheur) >= kEpsilon52)) continue;
                double dekking[2] = {}, waarde[2] = {};
                int32_t milieu = 0, vlag = 0;
                DekkingLagen(Mser, r, dekking, waarde, &milieu, &vlag);
                const double wmax = KRBET_Bepaal_wmax(milieu, dekking[0], waarde[0]);
                // The same limit with both cover arguments at 1 serves as the base value. The
                // printed factor is the ratio of the two: a limit of 0.36 over a base of 0.30
                // gives 1.2. If either is not positive, 1 is printed.
                const double basis = KRBET_Bepaal_wmax(milieu, 1.0, 1.0);
                // Class codes start at 1000, so 1003 picks the fourth name. A code outside the
                // list prints an empty name.
                const int k = milieu - 1000;
                const std::string klasse = k >= 0 && k < static_cast<int>(klassen.size()) ? klassen[static_cast<size_t>(k)] : "";
                const std::string zijde = f < static_cast<int>(zijden.size()) ? zijden[static_cast<size_t>(f)] : "";
                krg_Printf(p, Beton_FormaatB(38), i + 1, zijde.c_str(), static_cast<double>(z.Scheurwijdte), wmax,
                           klasse.c_str(), basis > 0.0 && wmax > 0.0 ? wmax / basis : 1.0);
                if (details && details->rij[i].scheur) {
                    const BuigRijDetail& d = details->rij[i];
                    krg_Printf(p, BetonUitvoerTekst(54), i + 1, zijde.c_str(), d.sigmaS, d.srMax, d.deps,
                               BETON_BUIG_KRUIPFACTOR);
                }
            }
            Beton_PrintMeldingen(p, &r->KrkonbMeldingen);
        }
    }
    // The releases below also run when loading the texts failed.
    Beton_VrijUitvoerTeksten();
    KRBET_FreeMeldingen(&r->KrkonbMeldingen);
    if (drsn) Beton_VrijDoorsneden(drsn, 1);
    return geladen ? 1 : 0;
}
