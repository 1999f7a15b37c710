/*
 * Looks up numbered report texts, prints the heading above an input block and derives an axis
 * index from a profile name. The heading takes its own wording from the text lookup when no part
 * title is given.
 */
#include "StaalKnikRapport.h"

#include "CQnRct.h"
#include "plat_krgrf.h"
#include "plat_krprf.h"

std::string StaalKnik_Tekst(unsigned groep, int n) {
    QnRctOptions* o = QnRct_DefaultOptions();
    o->numbered = true;
    CQnRct teksten(groep, o);
    if (!teksten.IsGeladen()) return "";
    return static_cast<const char*>(teksten.GetTekst(n));
}

// Both paths leave font 2 selected, so a block laid out in character columns has to select
// kVasteBreedte after this call.
void StaalKnik_PrintKop(CKrgPagina* pagina, unsigned groep, const char* titel, int inhoudId, int regels,
                        int tekstZonderTitel) {
    const int32_t keep[2] = {regels, 0};
    krg_PrintVrij(pagina, keep, 2, 0.0f, nullptr, nullptr, 0);
    if (titel && *titel) {
        krg_SetTabelGeg1(pagina, titel, inhoudId);
        krg_PrintSkipLine(pagina, 1);
        krg_Sel_font(pagina, 3);
        krg_PrintLine(pagina, titel, -1);
        krg_PrintUnderLine(pagina);
        krg_Sel_font(pagina, 2);
        return;
    }
    krg_SetTabelGeg1(pagina, "Invoer", inhoudId);
    krg_Sel_font(pagina, 2);
    krg_PrintSkipLine(pagina, 1);
    krg_PrintLine(pagina, StaalKnik_Tekst(groep, tekstZonderTitel).c_str(), -1);
    krg_PrintSkipLine(pagina, 1);
}

// Taken from the direction the name gives, as the member set-up takes it: the profile library
// has no separate index by name and package family.
int StaalKnik_AsIndex(const char* naam) {
    // Both Z directions give 1; every other result, including an unrecognised name, gives 0.
    const int32_t r = KRPRF_BepaalProfielRichtingUitProfielnaam(naam);
    return r == KRPRF_RICHTING_Z || r == KRPRF_RICHTING_Z270 ? 1 : 0;
}
