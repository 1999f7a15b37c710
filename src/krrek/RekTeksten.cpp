/*
 * Keeps one text collection for the kernel, created and filled on first use, and hands out its
 * items by number; a lookup that throws a CException yields an empty string.
 */
#include "RekTeksten.h"

#include <memory>

#include "CQnRct.h"

namespace {

std::unique_ptr<CQnRct>& Collectie() {
    static std::unique_ptr<CQnRct> teksten;
    return teksten;
}

}  // namespace

void Rek_LaadTeksten() {
    auto& c = Collectie();
    if (!c) c = std::make_unique<CQnRct>(QnRct_DefaultOptions());
    c->LaadNaam("REK_ALG", "\n");
}

CString Rek_Tekst(int n) {
    auto& c = Collectie();
    if (!c || !c->IsGeladen()) Rek_LaadTeksten();
    try {
        return c->GetTekst(n);
    } catch (CException* e) {
        e->Delete();
        return CString();
    }
}
