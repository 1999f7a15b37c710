// The opening block of the beam outputs (bending, shear, torsion): concrete, section and its
// figure, reinforcing steel, bars per face and the minimum-cover table; and the minimum-cover
// step that runs before it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "BetonDoorsnede.h"
#include "BetonDoorsnedeFiguur.h"
#include "BetonUitvoerGedeeld.h"
#include "CQnRct.h"
#include "KrConAntwoorden.h"
#include "QnString.h"
#include "plat_krdlg.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

namespace {

// Bar-kind code of a section kind: k + 2 for 0 to 3, else 0.
int32_t StaafSoort(int32_t soort) { return soort >= 0 && soort <= 3 ? BetonElementType_NaarStaafTekstSoort(soort) : 0; }

// Returns the larger diameter of the first two bar groups in the face's reinforcement text. An
// empty text is not parsed and gives 0, as the groups start zeroed. The buffer is one byte longer
// than the 40-character field, so a completely filled field is still terminated.
double GrootsteStaaf(const STR_BETON_ZIJDE& z, int32_t soort, double breedte) {
    WapComb c{};
    char tekst[41] = {};
    std::memcpy(tekst, z.Wapening, sizeof z.Wapening);
    if (tekst[0]) KRBET_wapstr2WapComb(tekst, StaafSoort(soort), breedte, 0.0, &c);
    return std::max(static_cast<double>(c.Groep[0].diam), static_cast<double>(c.Groep[1].diam));
}

// The stirrup diameter of a face: the distribution bars of a slab, else the common stirrup.
double BeugelVanZijde(const STR_BETON_DOORSNEDE& g, const STR_BETON_WAPENING& w, int zijde) {
    return IsPlaat(g) ? static_cast<double>(w.Zijden[zijde].DiameterVerdeelWapening)
                      : static_cast<double>(w.Beugeldiameter);
}

// A text of just "0" counts as no bars, the same as an empty one.
bool HeeftStaven(const STR_BETON_ZIJDE& z) {
    char t[41] = {};
    std::memcpy(t, z.Wapening, sizeof z.Wapening);
    return t[0] && std::strcmp(t, "0") != 0;
}

// The parameter is a reference to an array of exactly 40 characters, so a field of another size
// does not compile. strnlen stops at the end of a field that has no terminator.
std::string Tekst40(const char (&t)[40]) { return std::string(t, strnlen(t, sizeof t)); }

// The text goes through "%s" so that a percent sign in it is printed and not read as a format.
void Regel(CKrgPagina* p, int n) { krg_Printf(p, "%s", Beton_FormaatB(n)); }

}  // namespace

namespace {

// The cover block of a face with the stirrup diameter given, filled by the concrete library.
void VulDekkingBlok(int32_t moduleNummer, const STR_BETON_DOORSNEDE& g, STR_BETON_ZIJDE& z, double beugel,
                    STR_MINIMUMDEKKING* blok) {
    // Staaf[0] is the main bar and Staaf[1] the stirrup. In a bending design the bars are not
    // chosen yet, so the estimated diameter stands in for the one read from the reinforcement
    // text.
    EN2_MINIMUMDEKKING dekking{};
    blok->Milieu = z.Milieu;
    blok->Staaf[1].Diameter = beugel;
    const double staaf = moduleNummer == BETON_BUIGING_ONTWERP ? static_cast<double>(z.GeschatteDiameter)
                                                               : GrootsteStaaf(z, g.ElementType, g.Afmeting[3]);
    blok->Staaf[0].Diameter = staaf;
    // The bond cover follows the bar diameter unless the block is marked as having its own value:
    // a bar of 16 with a stirrup of 8 gives 16 and 8.
    if (blok->Staaf[0].bEigenHechting == 0) blok->Staaf[0].c_hechting = staaf;
    if (blok->Staaf[1].bEigenHechting == 0) blok->Staaf[1].c_hechting = beugel;
    // The block is converted back only when both the conversion and the calculation succeed.
    // Otherwise it keeps the inputs set above, together with the results it already had.
    if (EN_min_dekking_inv_2_str(blok, &dekking) && KRBET_bepaal_min_dekking_str(&dekking))
        EN_min_dekking_str_2_inv(&dekking, blok);
}

}  // namespace

// Must run before Beton_PrintAlgemeneGegevens, which copies the blocks filled here into its cover
// table without calculating them. Torsion has four faces with cover, the other modules two.
void Beton_BepaalMinDekking(int32_t moduleNummer, const STR_BETON_DOORSNEDE& g, STR_BETON_WAPENING* w,
                            const std::vector<double>& beugels) {
    if (!w) return;
    const int zijden = moduleNummer == BETON_TORSIE ? 4 : 2;
    for (int i = 0; i < zijden; ++i) {
        STR_BETON_ZIJDE& z = w->Zijden[i];
        STR_MINIMUMDEKKING& blok = z.MinDekkingGegevens;
        // A slab has distribution bars instead of stirrup candidates, so it takes this path even
        // when candidates are given. The record's block is then filled directly.
        if (IsPlaat(g) || beugels.empty()) {
            VulDekkingBlok(moduleNummer, g, z, BeugelVanZijde(g, *w, i), &blok);
            continue;
        }
        // The stirrups of the calculation, not the record's common stirrup diameter: each candidate
        // is a design, so the face takes the candidate that needs the most cover (the larger
        // stirrup at a tie), whose line the table prints.
        STR_MINIMUMDEKKING beste{};
        bool gevonden = false;
        for (const double beugel : beugels) {
            // Each candidate starts from the untouched block of the record, so values entered
            // there are kept and nothing carries over from the previous candidate.
            STR_MINIMUMDEKKING kandidaat;
            std::memcpy(&kandidaat, &blok, sizeof kandidaat);
            VulDekkingBlok(moduleNummer, g, z, beugel, &kandidaat);
            // The 1e-9 margin treats covers that differ only by rounding as equal. Stirrups 8 and
            // 10 with covers 25 and 30 give the block of 10; with 25 and 25 the larger stirrup
            // again wins.
            const bool meer = !gevonden || kandidaat.cmin > beste.cmin + 1e-9 ||
                              (kandidaat.cmin > beste.cmin - 1e-9 && kandidaat.Staaf[1].Diameter > beste.Staaf[1].Diameter);
            if (meer) beste = kandidaat, gevonden = true;
        }
        // The list is not empty here and its first candidate is always accepted, so beste has been
        // filled.
        std::memcpy(&blok, &beste, sizeof blok);
    }
}

// Gives the selected diameters in list order. When the result is empty, Beton_BepaalMinDekking
// falls back on the stirrup diameter of the record.
std::vector<double> Beton_KandidaatBeugels(const STR_BETON_BEUGELS& lijst, int32_t aantal) {
    std::vector<double> uit;
    // The clamp keeps the index within the first ten entries, also for a negative or too large
    // count.
    for (int32_t i = 0; i < std::clamp<int32_t>(aantal, 0, 10); ++i)
        if (lijst.BeugelGeselecteerd[i] && lijst.BeugelDiameters[i] > 0) uit.push_back(lijst.BeugelDiameters[i]);
    return uit;
}

void Beton_PrintAlgemeneGegevens(CKrgPagina* p, HINSTANCE tekst, const STR_BETON_DOORSNEDE& g,
                                 const STR_BETON_WAPENING& w, const int32_t* janee, const BETONDRSN* drsn,
                                 int32_t ontwerp, int32_t soort, int32_t slotgetal, int32_t scheurType) {
    if (!p) return;
    krg_SetAttrib(p, Beton_FormaatB(2));
    Beton_Reserveer(p, 4);
    krg_SetAttrib(p, Beton_TekstB(3));
    Regel(p, 4);
    krg_PrintUnderLine(p);
    krg_SetAttrib(p, "");

    const auto soorten = Beton_Lijst(Beton_TekstA(0), 3);
    // An index outside its text list ends the block at that point. What has been printed stays on
    // the page and everything after it is left out, including the cover table. The section shape
    // and the steel grade below are handled in the same way.
    if (g.ElementType < 0 || g.ElementType >= static_cast<int32_t>(soorten.size())) return;
    krg_Printf(p, Beton_FormaatB(5), soorten[static_cast<size_t>(g.ElementType)].c_str());
    // The length is capped at 20 because the field may be filled without a terminator.
    krg_Printf(p, Beton_FormaatB(6), std::string(g.BetonKwaliteit, strnlen(g.BetonKwaliteit, 20)).c_str());
    krg_Printf(p, Beton_TekstA(18), Beton_DiagramBeton(g.TypeSpanRekBeton));
    const auto vormen = Beton_Lijst(Beton_TekstA(1), 30);
    if (g.DoorsnedeVorm < 0 || g.DoorsnedeVorm >= static_cast<int16_t>(vormen.size())) return;
    krg_Printf(p, Beton_FormaatB(7), vormen[static_cast<size_t>(g.DoorsnedeVorm)].c_str());

    Beton_Reserveer(p, 3);
    const double* a = g.Afmeting;
    char maat[80] = {};
    std::snprintf(maat, sizeof maat, Beton_FormaatB(9), a[3], a[0]);
    // The dimensions come in pairs, a[3] with a[0], a[4] with a[1] and a[5] with a[2]. A pair that
    // adds up to zero is not mentioned, so a section with only the first pair gets one part.
    if (a[1] + a[4] != 0.0) {
        const size_t n = std::strlen(maat);
        // Writes on from the terminator with the space that is left. snprintf cuts off and
        // terminates, so n stays below the buffer size and the remainder never reaches zero.
        std::snprintf(maat + n, sizeof maat - n, Beton_FormaatB(10), a[4], a[1]);
    }
    if (a[2] + a[5] != 0.0) {
        const size_t n = std::strlen(maat);
        std::snprintf(maat + n, sizeof maat - n, Beton_FormaatB(11), a[5], a[2]);
    }
    QN_RemoveBlanks(maat);
    krg_Printf(p, Beton_FormaatB(8), maat);
    if (soort == 0 || soort == 1) krg_Printf(p, Beton_FormaatB(14), scheurType == 1 ? "7.3.3" : "7.3.4");
    char slot[80] = {};
    std::snprintf(slot, sizeof slot, Beton_FormaatB(13), static_cast<double>(slotgetal));
    QN_RemoveBlanks(slot);
    krg_Printf(p, Beton_FormaatB(12), slot);

    // The section with its bars.
    krg_PrintSkipLine(p, 2);
    Beton_Reserveer(p, 1, 50.0f);
    // Without a figure the reserved space is still requested, but nothing is drawn in it.
    if (drsn) Beton_TekenDoorsnede(p, drsn, 100.0f, 50.0f);
    Beton_Reserveer(p, 11);
    krg_PrintSkipLine(p, 1);

    krg_SetAttrib(p, Beton_TekstB(3));
    Regel(p, 15);
    krg_PrintUnderLine(p);
    krg_SetAttrib(p, "");
    const auto staal = Beton_Lijst(Beton_TekstA(11), 10);
    // StaalSoort counts from 1 and the list from 0: grade 1 is entry 0, and a grade of 0 gives -1
    // and ends the block.
    const int32_t k = w.StaalSoort - 1;
    if (k < 0 || k >= static_cast<int32_t>(staal.size())) return;
    // A user-defined steel has no descriptive grade name, so its strength and ultimate strain are
    // printed, with an attribute of their own that is reset afterwards.
    if (KRBET_IsEigenBetonStaal(k)) {
        krg_SetAttrib(p, Beton_TekstB(239));
        krg_Printf(p, Beton_FormaatB(238), static_cast<double>(w.StaalKwaliteit), static_cast<double>(w.Eps_uk_Waarde));
        krg_SetAttrib(p, "");
    } else {
        krg_Printf(p, Beton_FormaatB(16), staal[static_cast<size_t>(k)].c_str());
    }
    krg_Printf(p, Beton_TekstA(18), Beton_DiagramStaal(w.TypeSpanRekStaal));
    if (soort == 0 || soort == 1) krg_Printf(p, Beton_FormaatB(17), static_cast<double>(w.Beugeldiameter));
    // A null janee counts as no.
    CString woord = QnRct_NeeJa(janee && *janee != 0 ? 1 : 0);
    woord.MakeLower();
    krg_Printf(p, Beton_FormaatB(25), woord.GetString());
    Regel(p, 20);
    // A design has no bars yet and shows the estimated diameters; otherwise the bar texts of both
    // faces are printed. The temporary strings live until the call ends, so their c_str pointers
    // remain valid for it.
    if (ontwerp)
        krg_Printf(p, Beton_FormaatB(24), static_cast<double>(w.Zijden[0].GeschatteDiameter),
                   static_cast<double>(w.Zijden[1].GeschatteDiameter));
    else
        krg_Printf(p, Beton_FormaatB(28), Tekst40(w.Zijden[0].Wapening).c_str(), Tekst40(w.Zijden[1].Wapening).c_str());
    krg_Printf(p, Beton_FormaatB(27), static_cast<double>(w.Zijden[0].StortSleuf));
    // The covers as typed; the table below gives the minimum ones they are checked against.
    krg_Printf(p, Beton_FormaatB(245), static_cast<double>(w.Zijden[0].Dekking), static_cast<double>(w.Zijden[1].Dekking));
    // Faces 2 and 3 appear only for kind 3 and when at least one of them has bars. This one flag
    // controls their covers, their bars and their cover table, so the three appear together or not
    // at all.
    const bool zijvlakken = soort == 3 && (HeeftStaven(w.Zijden[2]) || HeeftStaven(w.Zijden[3]));
    if (zijvlakken)
        krg_Printf(p, Beton_FormaatB(246), static_cast<double>(w.Zijden[2].Dekking), static_cast<double>(w.Zijden[3].Dekking));
    if (zijvlakken) {
        Beton_Reserveer(p, 6);
        Regel(p, 19);
        krg_Printf(p, Beton_FormaatB(28), Tekst40(w.Zijden[2].Wapening).c_str(), Tekst40(w.Zijden[3].Wapening).c_str());
    }
    krg_PrintUnderLine(p);
    // The cover table of the beam-program library takes the faces' cover blocks; the description
    // it keeps for callers is not needed by its print.
    STR_MINIMUMDEKKING blok[2];
    // EN_PrintDekking takes two consecutive blocks, while in the record each block sits inside its
    // own face, hence the copies.
    std::memcpy(&blok[0], &w.Zijden[0].MinDekkingGegevens, sizeof blok[0]);
    std::memcpy(&blok[1], &w.Zijden[1].MinDekkingGegevens, sizeof blok[1]);
    EN_PrintDekking(p, tekst, KrCon_PakketFamilie(), KRLIB_GetNormBeton(), nullptr, blok, 2, 0, 1);
    if (zijvlakken) {
        // These blocks hold calculated covers only after Beton_BepaalMinDekking ran for
        // BETON_TORSIE, since other modules stop after the first two faces.
        std::memcpy(&blok[0], &w.Zijden[2].MinDekkingGegevens, sizeof blok[0]);
        std::memcpy(&blok[1], &w.Zijden[3].MinDekkingGegevens, sizeof blok[1]);
        EN_PrintDekking(p, tekst, KrCon_PakketFamilie(), KRLIB_GetNormBeton(), nullptr, blok, 2, 1, 1);
    }
}
