// The shear module's report and its calculation export.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BetonDoorsnede.h"
#include "BetonDoorsnedeFiguur.h"
#include "BetonDwarskracht.h"
#include "BetonModules.h"
#include "BetonUitvoerGedeeld.h"
#include "CQnApplicationInfo.h"
#include "QnString.h"
#include "KrConOnderdelen.h"
#include "kr_export.h"
#include "kr_guard.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// Passes its value through unchanged and only marks the arguments that must reach the printf-style
// calls as double.
double D(double v) { return v; }

// The rows of the grouped list: per candidate its leg counts, the largest being its own.
std::vector<BetonBeugelRij> BeugelRijen(const STR_BETON_BEUGELS& lijst, const STR_DWARS_RESULTATEN& res, int n) {
    // Every candidate gets a row, selected or not, so that row i stays candidate i of the result
    // arrays. Those arrays hold ten candidates, so n may not exceed 10, which the count of
    // Beton_AantalBeugelDiameters respects.
    std::vector<BetonBeugelRij> rijen(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        BetonBeugelRij& rij = rijen[static_cast<size_t>(i)];
        rij.diameter = lijst.BeugelDiameters[i];
        rij.geselecteerd = lijst.BeugelGeselecteerd[i];
        rij.eigenCategorie = res.MaxSneden[i];
        for (int k = 0; k < 6; ++k) rij.categorie[k] = res.Sneden[i][k];
    }
    return rijen;
}

// The detailing rules of 9.2.2 of each selected candidate and, with `controle`, the check of each
// given spacing: the ratio against rho_w,min, the spacing against s_l,max and the legs against
// those that s_t,max asks, with the largest of the three ratios as its unity check.
void PrintDetaillering(CKrgPagina* p, const Str_Beton_DwarsWap* r, const STR_BETON_BEUGELS& lijst,
                       const STR_DWARS_RESULTATEN& res, const int32_t getoond[6], const DwarsDetails& det, int n) {
    // Without the check only the rule line per candidate is printed, because the loop over the
    // spacings then ends before its first pass.
    const bool controle = r->Beugels.KeuzeOntwerpOfControle != 0;
    bool kop = false;
    for (int i = 0; i < n && i < 10; ++i) {
        // A candidate that was not computed still has zeros in its details, and printing those
        // would look like real limits.
        if (!lijst.BeugelGeselecteerd[i] || !det.berekend[i]) continue;
        const double phi = lijst.BeugelDiameters[i];
        krg_Printf(p, BetonModuleTekst(131), phi, det.rhoMin[i], det.slMax[i]);
        for (int k = 0; controle && k < 6; ++k) {
            const double s = res.Afstand[k];
            const int32_t sneden = res.Sneden[i][k];
            // Uses the same column choice as the tables, so no spacing is checked that the reader
            // cannot find there. A leg count of zero has to be skipped because the count is a
            // divisor below.
            if (!getoond[k] || !(s > 0.0) || sneden <= 0) continue;
            // The heading waits for the first spacing that is really checked, so a check without
            // usable spacings leaves no loose heading.
            if (!kop) krg_Printf(p, "%s", BetonModuleTekst(132));
            kop = true;
            const double rho = det.rhoW[i][k];
            // Legs short of those asked count by their ratio; enough legs add nothing.
            const double benen = det.nodigSneden[i][k] > sneden ? static_cast<double>(det.nodigSneden[i][k]) / sneden : 0.0;
            // Worked example: rho_w,min 0.0010 against 0.0008 gives 1.25, a spacing of 300 against
            // 400 gives 0.75, and 4 legs asked with 2 given gives 2.0, so the unity check is 2.0.
            // Without a positive ratio the value 99 forces a refusal; without a positive s_l,max
            // the spacing does not take part.
            const double uc = std::max({rho > 0.0 ? det.rhoMin[i] / rho : 99.0, det.slMax[i] > 0.0 ? s / det.slMax[i] : 0.0,
                                        benen});
            krg_Printf(p, BetonModuleTekst(133), phi, s, sneden, rho, det.nodigSneden[i][k], uc,
                       BetonModuleTekst(uc <= 1.0 ? 134 : 135));
        }
    }
}

}  // namespace

// The own diameter stays at the fixed entry 9, but its flag is read right after the listed ones.
// With 7 listed diameters, entry 9 filled and flag 7 set the result is 8. A full list of 10 is
// returned as it is, so the result can be used as a bound for arrays of ten.
int32_t Beton_AantalBeugelDiameters(const STR_BETON_BEUGELS& b) {
    const int32_t n = std::clamp<int32_t>(b.AantalBeugelDiameters, 0, 10);
    return n < 10 && b.BeugelDiameters[9] > 0 && b.BeugelGeselecteerd[n] ? n + 1 : n;
}

void Beton_PrintDwarskracht(CKrgPagina* p, HINSTANCE tekst, Str_Beton_DwarsWap* r, const BETONDRSN* drsn,
                            const DwarsDetails* details) {
    if (!r) return;
    // This is a view into the record and not a copy, so releasing the messages at the end changes
    // the caller's record.
    STR_DWARS_RESULTATEN& res = *DwarsResultaten(r);
    const STR_BETON_DOORSNEDE& g = r->Geometrie;
    const STR_BETON_BEUGELS& b = r->Beugels;
    STR_BETON_WAPENING w;
    // The cover routine below gets a pointer to this copy, so whatever it sets reaches the report
    // but not the caller's reinforcement data.
    std::memcpy(&w, &r->WapeningGegevens, sizeof w);
    // The results belong to the completed list of candidates (the own diameter appended).
    STR_BETON_BEUGELS lijst;
    // Only the completed list is wanted here; the candidate index itself is asked for further
    // down.
    DwarsRapportKandidaat(b, g.ElementType, &lijst);
    Beton_BepaalMinDekking(r->TypeBetonBerekening, g, &w, Beton_KandidaatBeugels(lijst, Beton_AantalBeugelDiameters(lijst)));
    // Without a page, or when the texts cannot be loaded, control still reaches the two release
    // calls at the end.
    if (p && Beton_LaadUitvoerTeksten(tekst)) {
        Beton_PrintAlgemeneGegevens(p, tekst, g, w, nullptr, drsn, 0, 2, r->ReferentiePeriode, 0);
        Beton_Reserveer(p, 11);
        krg_Printf(p, Beton_FormaatB(45), D(b.MinBeugelAfstand), static_cast<double>(b.Theta));
        const auto soorten = Beton_Lijst(Beton_TekstA(26), 5);
        const int32_t soort = b.KeuzeOntwerpOfControle;
        // The index is tested against the number of names really found, which can be smaller than
        // the five asked for. An index outside it prints no line.
        if (soort >= 0 && soort < static_cast<int32_t>(soorten.size()))
            krg_Printf(p, Beton_FormaatB(52), soorten[static_cast<size_t>(soort)].c_str());
        krg_PrintSkipLine(p, 1);
        krg_SetAttrib(p, Beton_TekstB(41));
        krg_Printf(p, "%s", Beton_FormaatB(42));
        krg_PrintUnderLine(p);
        krg_SetAttrib(p, "");
        // The lever-arm kind chosen (1 from MRd, 2 from MEd, 3 0.9 d) with the z of the printed
        // candidate.
        // Too few names end the output with its messages, not with an exception. A slab takes
        // VRd,c alone: no lever arm enters its resistance.
        const int32_t kandidaat = std::clamp<int32_t>(DwarsRapportKandidaat(b, g.ElementType, nullptr), 0, 9);
        const bool namenOk = IsPlaat(g) || Beton_PrintHefboomsarm(p, b.TypeInwendigeHefboomsArm, D(res.z[kandidaat]));
        if (namenOk) {
            // The normal force goes with its moment on this line.
            krg_Printf(p, Beton_FormaatB(44), D(r->BelastingWaarde1), D(r->BelastingWaarde2));
            if (details && details->sigmaCp > 0.0) krg_Printf(p, BetonModuleTekst(130), details->sigmaCp);
        }
        bool tabellen = namenOk;
        if (namenOk && IsPlaat(g)) {
            // A slab has one resistance, kept at candidate 0, option 0. It is printed here and the
            // tables of stirrups are switched off.
            krg_SetAttrib(p, Beton_TekstB(228));
            krg_Printf(p, Beton_FormaatB(229), D(res.VRd[0][0]));
            krg_PrintUnderLine(p);
            krg_SetAttrib(p, "");
            tabellen = false;
        }
        bool meldingen = true;
        if (tabellen) {
            int32_t getoond[6];
            // One set of flags picks the columns for the heading, the resistance rows, the grouped
            // list and the detailing check. Changing it for one of them would shift values under
            // another spacing.
            Beton_GetoondeAfstanden(res.Afstand, getoond);
            krg_PrintSkipLine(p, 1);
            krg_Printf(p, "%s", Beton_FormaatB(47));
            krg_PrintSkipLine(p, 1);
            // The tables line up in the fixed-width font.
            Beton_TabelFont(p, true);
            krg_Printf(p, "%s", Beton_FormaatB(48));
            std::string kop;
            for (int k = 0; k < 6; ++k) {
                if (!getoond[k]) continue;
                char t[32];
                // Each column takes nine characters, so six columns fill 54. The limit of 80 only
                // drops columns when numbers run wider than their field.
                std::snprintf(t, sizeof t, "%8.0f ", D(res.Afstand[k]));
                if (kop.size() + std::strlen(t) < 80) kop += t;
            }
            krg_Printf(p, Beton_FormaatB(49), kop.c_str());
            krg_PrintUnderLine(p);
            // In this mode the report stops after the table heading, and the messages are left
            // unprinted as well, though they are still released.
            if (QnTestRun_IsSecondFlag()) {
                meldingen = false;
            } else {
                const int n = Beton_AantalBeugelDiameters(lijst);
                Beton_Reserveer(p, n);
                if (GrootsteDiameter(lijst) <= 0.0) krg_Printf(p, "%s", Beton_FormaatB(99));
                // Counts the printed rows, so that the table of VRd,c and the limit below is left
                // out when it would have a heading and no rows.
                int geprint = 0;
                for (int i = 0; i < n; ++i) {
                    if (!lijst.BeugelGeselecteerd[i]) continue;
                    std::string rij;
                    for (int k = 0; k < 6; ++k) {
                        if (!getoond[k]) continue;
                        char t[32];
                        // Has the same width as the spacing heading, which keeps each resistance
                        // under its own spacing.
                        std::snprintf(t, sizeof t, "%8.2f ", D(res.VRd[i][k]));
                        if (rij.size() + std::strlen(t) < 80) rij += t;
                    }
                    krg_Printf(p, Beton_FormaatB(50), static_cast<double>(lijst.BeugelDiameters[i]), res.MaxSneden[i],
                               D(res.z[i]), rij.c_str());
                    ++geprint;
                }
                krg_PrintUnderLine(p);
                const std::vector<BetonBeugelRij> rijen = BeugelRijen(lijst, res, n);
                Beton_PrintBeugelCategorieen(p, rijen.data(), n, res.Afstand, getoond);
                if (geprint > 0) {
                    Beton_Reserveer(p, n);
                    krg_PrintSkipLine(p, 1);
                    krg_SetAttrib(p, Beton_TekstB(101));
                    krg_Printf(p, "%s", Beton_FormaatB(102));
                    krg_SetAttrib(p, "");
                    krg_Printf(p, "%s", Beton_FormaatB(103));
                    krg_PrintUnderLine(p);
                    for (int i = 0; i < n; ++i) {
                        if (!lijst.BeugelGeselecteerd[i]) continue;
                        krg_Printf(p, Beton_FormaatB(104), static_cast<double>(lijst.BeugelDiameters[i]),
                                   res.MaxSneden[i], D(res.VRdc[i]), D(res.Grens2[i]));
                    }
                    krg_PrintUnderLine(p);
                }
                if (details) PrintDetaillering(p, r, lijst, res, getoond, *details, n);
            }
            Beton_TabelFont(p, false);
        }
        // Also reached for a slab and when the lever-arm names fall short, so the messages are not
        // lost with the tables.
        if (meldingen) Beton_PrintMeldingen(p, &res.Meldingen);
    }
    Beton_VrijUitvoerTeksten();
    KRBET_FreeMeldingen(&res.Meldingen);
}

extern "C" {

KR_EXPORT int32_t Krkonb2_Uitvoer(CKrgPagina* pagina, HINSTANCE tekst, const char* titel, Str_Beton_DwarsWap* r) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!r || r->TypeBetonBerekening != BETON_DWARSKRACHT) return 0;
        AfxSetResourceHandle(tekst);
        // One work record per candidate, in the order of the completed list, so that a candidate's
        // index also finds its record.
        auto* drsn = static_cast<BETONDRSN*>(KRLIB_calloc("BETONDRSN", 10, sizeof(BETONDRSN), __FILE__, __LINE__));
        if (!drsn) return 0;
        DwarsDetails details;
        // The calculation runs without a page too. In that case nothing is printed and the
        // messages stay in the record for the caller.
        const int32_t ok = DwarskrachtBerekenen(r, drsn, &details);
        if (ok && pagina) {
            PrintOnderdeelKop(pagina, titel ? titel : BetonModuleTekst(100), 1, 1, 0.0f, 15025);
            // Hands over the work record of the same candidate whose lever arm the report prints.
            Beton_PrintDwarskracht(pagina, tekst, r, &drsn[DwarsRapportKandidaat(r->Beugels, r->Geometrie.ElementType, nullptr)],
                                   &details);
        }
        // What the records hold is released first, because the array that leads to it is gone
        // after the next call.
        BetonWerkrecords_Vrijgeven(drsn, 10);
        KRLIB_Free("BETONDRSN", &drsn, sizeof(BETONDRSN), __FILE__, __LINE__);
        return ok;
    });
}

}  // extern "C"
