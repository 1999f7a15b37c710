/*
 * Reads and changes the flags and font of a report page, accepting a null page; the flags are only
 * ever raised here.
 */
#include "ProcesStaalPagina.h"

#include "plat_krgrf.h"

bool ProcesStaalPagina_Afgebroken(const CKrgPagina* p) { return p && p->afgebroken != 0; }

void ProcesStaalPagina_OfAfgebroken(CKrgPagina* p, bool afgebroken) {
    if (p && afgebroken) p->afgebroken = 1;
}

bool ProcesStaalPagina_Gestopt(const CKrgPagina* p) { return p && p->gestopt != 0; }

void ProcesStaalPagina_Stop(CKrgPagina* p) {
    if (p) p->gestopt = 1;
}

void ProcesStaalPagina_KiesFont(CKrgPagina* p, int font) {
    if (p) krg_Sel_font(p, font);
}

int ProcesStaalPagina_Font(const CKrgPagina* p) { return p ? p->font : 0; }

// Nothing to forget: the values live in the page itself.
void ProcesStaalPagina_ResetVoorTests() {}
