/*
 * Holds the one model that result queries work on, a table built from its member parts, and the
 * work buffers of the position search. Selecting the model that is already selected returns at
 * once and keeps its table, so after a change in the member parts only Rek_ReselectModel renews
 * it. Deselecting frees the table but not the search buffers, which have their own release.
 */
#include "RekSelectie.h"

#include "plat_krlib.h"

namespace {

struct Selectie {
    STR_REK_MODEL* model = nullptr;
    int32_t* eersteDeel = nullptr;
};

Selectie gSelectie;
RekZoekBuffers gZoek{};

void VrijTabel() { KRLIB_Free("RekEersteDeel", &gSelectie.eersteDeel, sizeof(int32_t), __FILE__, __LINE__); }

}  // namespace

int Rek_SelectModel(STR_REK_MODEL* model) {
    if (model && model == gSelectie.model) return 0;
    return Rek_ReselectModel(model);
}

int Rek_ReselectModel(STR_REK_MODEL* model) {
    VrijTabel();
    gSelectie.model = model;
    if (!model) return 0;
    const STR_REK_AANTALLEN* a = model->aantallen;
    const int n = a->nElementen;
    gSelectie.eersteDeel =
        static_cast<int32_t*>(KRLIB_calloc("RekEersteDeel", n > 0 ? n : 1, sizeof(int32_t), __FILE__, __LINE__));
    // Without memory the model stays selected, so Rek_FirstParts can return null while
    // Rek_SelectedModel does not.
    if (!gSelectie.eersteDeel) return 0;
    for (int i = 0; i < n; ++i) gSelectie.eersteDeel[i] = -1;
    for (int d = 0; d < a->nStaafDelen; ++d) {
        const int s = model->staafDelen[d].staaf - 1;
        // Part records number members from 1, the table from 0; parts of members 1, 1, 2 give 0,
        // 2.
        if (s >= 0 && s < n && gSelectie.eersteDeel[s] == -1) gSelectie.eersteDeel[s] = d;
    }
    return 0;
}

int Rek_DeselectModel(STR_REK_MODEL* model) {
    if (!model || model == gSelectie.model) {
        VrijTabel();
        gSelectie.model = nullptr;
    }
    return 0;
}

STR_REK_MODEL* Rek_SelectedModel() { return gSelectie.model; }
const int32_t* Rek_FirstParts() { return gSelectie.eersteDeel; }

RekZoekBuffers& Rek_ZoekBuffers() { return gZoek; }

void Rek_FreeScratch() {
    KRLIB_Free("RekZoekPosities", &gZoek.posities, sizeof(double), __FILE__, __LINE__);
    KRLIB_Free("RekZoekCodes", &gZoek.codes, sizeof(int32_t), __FILE__, __LINE__);
    KRLIB_Free("RekZoekIndex", &gZoek.index, sizeof(int32_t), __FILE__, __LINE__);
    gZoek.capaciteit = 0;
    gZoek.hoogsteOrde = 0;
    gZoek.aantal = 0;
}
