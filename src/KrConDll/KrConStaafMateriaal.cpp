#include <cstring>

#include "KrConStaafModel.h"
#include "RekModel.h"
#include "RekProfielBibliotheek.h"
#include "plat_krhou.h"

RekPrfMateriaal& StaafMateriaal() {
    static RekPrfMateriaal m{};
    return m;
}

int BouwStaafMateriaal(STR_REK_MODEL* model, const char* database, int16_t code, const char* materiaal) {
    if (!model || !materiaal) return 0;
    const RekProfielBibliotheek& prf = Rek_PrfBibliotheek();
    char normNaam[16] = {0};
    if (prf.GetNormNaam) prf.GetNormNaam(code, normNaam, sizeof normNaam);
    RekPrfMateriaal& m = StaafMateriaal();
    if (std::strcmp(materiaal, "Handmatig") != 0) {
        int status = prf.GetMateriaalData ? prf.GetMateriaalData(database, normNaam, materiaal, &m) : 1;
        const double selectie[5] = {0, 99, 1, 0, 0};
        Rek_SteelGradeFromName(materiaal, normNaam, selectie, &m, &status);
        if (status != 0) return 0;
    }
    double gewicht = m.m_SoortelijkGewicht;
    if (m.m_e2MatSoort == 3 && code != 1) {
        const int32_t klasse = KRHOUT_BepaalSterkteKlasseUitNaam(code, materiaal);
        const int32_t methode = KRHOUT_BepaalFabricageMethode(klasse, 0);
        // The material record has no mean specific weight: the timber library's own allowance
        // for fittings is taken (extra percentage 0).
        gewicht = KRHOUT_BepaalHoutSGkarBelast(methode, static_cast<float>(m.m_SoortelijkGewicht), 0.0f);
    }
    return Rek_AddMaterial(model, database, code, materiaal, gewicht);
}
