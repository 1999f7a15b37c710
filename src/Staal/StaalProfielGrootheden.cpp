/*
 * Prints the input of a steel profile calculation as headed tables, and then its outcome: the
 * profile with its stiffness and section values and what governs it, or a single line when the
 * status is nonzero. Both printers only read the record, so the calculation must have filled it
 * before the result block is asked for. Labels come by number from one text table, and a mask set
 * for certain rows is cleared before the next ones.
 */
#include "StaalProfielGrootheden.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "KrConMeldingen.h"
#include "StaalLiggerSelectie.h"
#include "StaalProfielKeuze.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace {

constexpr int kGrhTeksten = 16016;
constexpr int kGrhSleutel = 15014;

const char* Tg(int n) { return StaalModuleTekst(kGrhTeksten, n); }

// Goes back to font 2 after the heading, so that the rows that follow do not take over the
// heading's font.
void Kop(CKrgPagina* pagina, int tekst) {
    krg_Sel_font(pagina, 4);
    krg_Printf(pagina, "%s", Tg(tekst));
    krg_Sel_font(pagina, 2);
}

double D(float v) { return static_cast<double>(v); }

}  // namespace

void StaalBepalingProfielgrootheden_PrintInvoer(CKrgPagina* pagina, const char* onderdeel,
                                                const STR_STAAL_PROFIELGROOTHEDEN* r) {
    StaalModule_Reserveer(pagina, 20);
    StaalModule_PrintTitel(pagina, onderdeel, kGrhSleutel, Tg(1));
    krg_Printf(pagina, "%s", Tg(0));
    Kop(pagina, 31);
    krg_Printf(pagina, "%s", Tg(2));
    // In this row and the next two the first value is for Y and the second for Z.
    krg_Printf(pagina, "%s %7.0f %7.0f", Tg(3), D(r->toelSpanningY), D(r->toelSpanningZ));
    krg_Printf(pagina, "%s %7.3f %7.3f", Tg(4), D(r->toelDoorbuigingY), D(r->toelDoorbuigingZ));
    krg_Printf(pagina, "%s %7.3f %7.3f", Tg(5), D(r->toelBijkY), D(r->toelBijkZ));
    krg_Printf(pagina, "%s %12.2f", Tg(6), D(r->hoek));
    krg_Printf(pagina, "%s %12.0f", Tg(7), D(r->eModulus));

    krg_Printf(pagina, "%s", Tg(0));
    Kop(pagina, 23);
    std::string masker;
    const KrgArg m1[] = {{KrgArg::Str, 0, 0.0, Tg(0)}, {KrgArg::Str, 0, 0.0, "HHF"}, {KrgArg::Str, 0, 0.0, ""},
                         {KrgArg::Str, 0, 0.0, "HHF"}, {KrgArg::Str, 0, 0.0, ""}};
    // The 5 is the number of entries in m1 and must match the five conversions in the format. The
    // mask then covers both factor rows.
    krg_Formatteer(masker, "%s %3s %1.2s       %3s %1.2s", m1, 5);
    krg_SetAttrib(pagina, masker.c_str());
    krg_Printf(pagina, "%s %s %1.2f   %s %1.2f", Tg(24), Tg(25), D(r->gammaG_a), Tg(26), D(r->gammaQ_a));
    krg_Printf(pagina, "%s %s %1.2f   %s %1.2f", Tg(27), Tg(28), D(r->gammaG_b), Tg(29), D(r->gammaQ_b));
    krg_SetAttrib(pagina, "");  // cleared, so that the mask does not run on into the next lines

    krg_Printf(pagina, "%s", Tg(0));
    Kop(pagina, 32);
    const KrgArg m2[] = {{KrgArg::Str, 0, 0.0, Tg(33)}, {KrgArg::Str, 0, 0.0, "   HF  "}};
    krg_Formatteer(masker, "%s%s", m2, 2);
    krg_SetAttrib(pagina, masker.c_str());
    krg_Printf(pagina, "%s%s", Tg(8), Tg(34));
    krg_SetAttrib(pagina, "");  // cleared, so that the mask does not run on into the next lines
    // Index 0 to 2 is the same column in the length row and the three load rows, so a length
    // stands above its own loads.
    krg_Printf(pagina, "%s %9.2f %9.2f %9.2f", Tg(9), D(r->lengte[0]), D(r->lengte[1]), D(r->lengte[2]));
    krg_Printf(pagina, "%s %9.2f %9.2f %9.2f", Tg(10), D(r->qPerm[0]), D(r->qPerm[1]), D(r->qPerm[2]));
    // This row and the wind row end with their psi factor; the permanent load has none.
    krg_Printf(pagina, "%s %9.2f %9.2f %9.2f %7.2f", Tg(11), D(r->qVer[0]), D(r->qVer[1]), D(r->qVer[2]), D(r->psi0));
    krg_Printf(pagina, "%s %9.2f %9.2f %9.2f %7.2f", Tg(12), D(r->qWind[0]), D(r->qWind[1]), D(r->qWind[2]),
               D(r->psi0Wind));
}

void StaalBepalingProfielgrootheden_PrintResultaten(CKrgPagina* pagina, HWND page, void* hostData,
                                                    const STR_STAAL_PROFIELGROOTHEDEN* r) {
    StaalModule_Reserveer(pagina, r->status ? 10 : 9);  // two more lines: what governs the chosen profile
    krg_PrintSkipLine(pagina, 1);
    krg_Sel_font(pagina, 4);
    krg_Printf(pagina, "%s", Tg(13));
    krg_Sel_font(pagina, 2);
    krg_PrintUnderLine(pagina);
    krg_Printf(pagina, "%s", Tg(2));
    // One byte longer than the record's field and zeroed, so a closing zero remains after the
    // copy.
    char type[sizeof r->profielType + 1] = {};
    std::memcpy(type, r->profielType, sizeof r->profielType);  // a host record's name may lack its end
    if (r->status) {
        krg_Printf(pagina, "%s %s", Tg(22), type);
    } else {
        // The core writes the chosen profile's name and its Iy, Iz, Wy, Wz.
        krg_Printf(pagina, "%s %s", Tg(16), type);
        // In units of 10^4 mm^4 and 10^3 mm^3, as an engineer reads them, not the exponent form.
        char i[64] = "", w[64] = "";
        // Both loaded texts become part of a format and are used twice there, so each must hold
        // exactly one conversion for a double.
        LoadStringA(KRLIB_GetTxtLib(), 87006, i, sizeof i);
        LoadStringA(KRLIB_GetTxtLib(), 87007, w, sizeof w);
        // An Iy of 19430000 mm^4 is printed as 1943; below, a Wy of 194000 mm^3 becomes 194.
        krg_Printf(pagina, (std::string("%s ") + i + " " + i).c_str(), Tg(17), D(r->nodig1[0]) / 1e4, D(r->nodig1[1]) / 1e4);
        krg_Printf(pagina, (std::string("%s ") + w + " " + w).c_str(), Tg(18), D(r->nodig2[0]) / 1e3, D(r->nodig2[1]) / 1e3);
        // The profile judged, what governs it and the combination it comes from.
        StaalLiggerMaatgevend m{};
        if (StaalBepalingProfielgrootheden_Maatgevend(r, type, &m)) {
            // Criteria from 3 up get five decimals, since a value such as 0.00333 would show as
            // 0.0 with one.
            const char* formaat = m.criterium < 3 ? "%.1f" : "%.5f";
            char waarde[32], grens[32];
            std::snprintf(waarde, sizeof waarde, formaat, D(m.waarde));
            std::snprintf(grens, sizeof grens, formaat, D(m.grens));
            // Text 35 is itself the format and must take five strings and then a double. Criterion
            // 2 picks text 38 and combination 0 text 43, so a criterion has to stay below 7.
            krg_PrintfAutoWrap(pagina, Tg(35), type, Tg(36 + m.criterium), waarde, grens, Tg(43 + m.combinatie),
                               D(m.benutting));
        }
        krg_Printf(pagina, "%s", Tg(20));
        krg_Printf(pagina, "%s", Tg(21));
    }
    // Stands outside the branch, so messages are handled for a status of zero as well.
    ToonEnPrintMeldingen(page, hostData, pagina, KRKON_LIJST_MODULE, r->status, nullptr);
}
