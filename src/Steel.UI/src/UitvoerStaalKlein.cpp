/*
 * Finds the place of a section in the fixed list of standard sections and builds the weld
 * thickness lines of a Dividared member group. The weld lines are collected first, then printed if
 * there is both a page and a registered line printer, and returned in either case. A caller can
 * therefore pass a null page to get just the texts.
 */
#include "UitvoerStaalKlein.h"

#include <cstdio>
#include <cstdlib>

#include "CQnRct.h"
#include "ProcesStaal.h"
#include "ProcesStaalKoppelingen.h"
#include "ProcesStaalLijsten.h"
#include "ProcesStaalModelVragen.h"
#include "ProcesStaalPagina.h"
#include "RekRecords.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

namespace {

// A collection opened by group number holds numbered items.
QnRctOptions* Genummerd() {
    QnRctOptions* o = QnRct_DefaultOptions();
    o->numbered = true;
    return o;
}

}  // namespace

// The first match wins when sections coincide: if mymax and middeny are both 5 and no earlier
// entry is, section 5 gives index 3. Section 0 always gives 0, and a section outside the list
// gives -1.
int UitvoerStaal_StandaardSnedeIndex(const STR_STL_ALGEMEEN* SA, int snede) {
    const int lijst[8] = {0, SA->begin, SA->einde, SA->mymax, SA->mzmax, SA->mwrmax, SA->middeny, SA->middenz};
    for (int i = 0; i < 8; ++i)
        if (lijst[i] == snede) return i;
    return -1;
}

std::vector<std::string> UitvoerStaal_DividaredLassen(CKrgPagina* pagina, STR_REK_MODEL* model,
                                                      const KrGlobalArray* staven, const DividaredLasMaxima* lassen,
                                                      int staaf, const char* profielTekst, int profielNummer,
                                                      bool schotten) {
    std::vector<std::string> regels;
    // 1.
    const StaalStaafRecord* groep = ProcesStaal_Element<StaalStaafRecord>(staven, staaf < 0 ? 0 : staaf);
    if (!groep || !model || !lassen) return regels;
    int aantal = 0;
    const int nStaven = model->aantallen->nElementen;
    for (int k = 0; k < groep->aantalElementen; ++k) {
        const int i = groep->eersteElement + k;
        if (i < 0 || i >= nStaven) continue;
        // The order list can hold negative member numbers, so the sign is removed before the
        // lookup. Just one Dividared member in the group is enough to get the block.
        if (ProcesStaal_IsDividaredStaaf(model, std::abs(model->volgorde[i]))) ++aantal;
    }
    if (aantal == 0) return regels;
    // 2.
    CQnRct teksten(40014u, Genummerd());
    if (pagina) krg_PrintVrij(pagina, 6);
    regels.push_back(teksten.GetTekst(56).GetString());
    // 3.
    if (profielTekst && profielTekst[0]) {
        char naam[128], regel[80];
        std::snprintf(naam, sizeof naam, "%d: %s", profielNummer, KRPRF_GetSimplifiedName(profielTekst).GetString());
        // The table text is the format and takes the name as a string; a result longer than 79
        // characters is cut off.
        std::snprintf(regel, sizeof regel, teksten.GetTekst(57).GetString(), naam);
        regels.push_back(regel);
    }
    // 5.
    const double waarden[4] = {lassen->LasdikteLijfBoven, lassen->LasdikteLijfOnder, lassen->LasdikteSchotBoven,
                               lassen->LasdikteSchotOnder};
    for (int i = 0; i < 4; ++i) {
        // The last two thicknesses belong to the bulkhead and are left out without bulkheads.
        // Value i goes with text 58 + i, so the order of the array must follow the texts.
        if (!schotten && i >= 2) continue;
        char cel[25], regel[80];
        // Above 99 another format is used with the integer 99: 120.0 is shown through text 70,
        // while exactly 99.0 still goes through text 69, which takes a double.
        if (waarden[i] > 99.0) std::snprintf(cel, sizeof cel, teksten.GetTekst(70).GetString(), 99);
        else std::snprintf(cel, sizeof cel, teksten.GetTekst(69).GetString(), waarden[i]);
        std::snprintf(regel, sizeof regel, teksten.GetTekst(58 + i).GetString(), cel);
        regels.push_back(regel);
    }
    // 6.
    if (schotten) regels.push_back(teksten.GetTekst(62).GetString());
    // The title in font 3, the rest in font 2.
    if (const auto print = ProcesStaal_Rapport().regel; print && pagina) {
        for (size_t i = 0; i < regels.size(); ++i) {
            ProcesStaalPagina_KiesFont(pagina, i == 0 ? 3 : 2);
            print(pagina, regels[i].c_str());
        }
    }
    // Font 2 is selected even when no line printer is registered, so later output starts from a
    // known font.
    if (pagina) ProcesStaalPagina_KiesFont(pagina, 2);
    return regels;
}

void UitvoerStaal_AlgemeneGegevens(CKrgPagina* pagina, const void* /*document*/, STR_REK_MODEL* /*model*/) {
    if (!pagina || ProcesStaal_IsAfgebroken(pagina)) return;
    CQnRct teksten(20100u, KRLIB_GetNormStaal(), Genummerd());
    krg_PrintVrij(pagina, 23);
}
