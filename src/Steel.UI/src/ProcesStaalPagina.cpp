#include "ProcesStaalPagina.h"

#include <map>

namespace {

struct PaginaItems {
    bool afgebroken = false;
    bool gestopt = false;
    int font = 0;
};

// The page record of the graphics stand-in has no abort and stop bytes nor a font yet: the items
// are kept here per page until it has them.
std::map<const CKrgPagina*, PaginaItems>& Items() {
    static std::map<const CKrgPagina*, PaginaItems> items;
    return items;
}

const PaginaItems* Zoek(const CKrgPagina* p) {
    auto it = Items().find(p);
    return it == Items().end() ? nullptr : &it->second;
}

}  // namespace

bool ProcesStaalPagina_Afgebroken(const CKrgPagina* p) {
    const PaginaItems* i = p ? Zoek(p) : nullptr;
    return i && i->afgebroken;
}

void ProcesStaalPagina_OfAfgebroken(CKrgPagina* p, bool afgebroken) {
    if (p && afgebroken) Items()[p].afgebroken = true;
}

bool ProcesStaalPagina_Gestopt(const CKrgPagina* p) {
    const PaginaItems* i = p ? Zoek(p) : nullptr;
    return i && i->gestopt;
}

void ProcesStaalPagina_Stop(CKrgPagina* p) {
    if (p) Items()[p].gestopt = true;
}

void ProcesStaalPagina_KiesFont(CKrgPagina* p, int font) {
    if (p) Items()[p].font = font;
}

int ProcesStaalPagina_Font(const CKrgPagina* p) {
    const PaginaItems* i = p ? Zoek(p) : nullptr;
    return i ? i->font : 0;
}

void ProcesStaalPagina_ResetVoorTests() { Items().clear(); }
