// The load-library reader: any file is read without a fault; what it keeps is written back and
// must read again without a read error and with the same entries.
#include <cstdlib>

#include "BelBiebApp.h"
#include "Bibliotheek.h"
#include "fuzz_util.h"

namespace {
// Base materials, parts and loads with parts: what the writer keeps.
size_t Entries(CBibliotheek& b) {
    size_t n = 0;
    for (int g = 0; g < b.GetAantalBasisMateriaalGroepen(); ++g) n += b.GetBasisMateriaalGroep(g).m_materialen.size();
    for (int g = 0; g < b.GetAantalOnderdeelGroepen(); ++g) n += b.GetOnderdeelGroep(g).m_delen.size();
    for (int g = 0; g < b.GetAantalGroepen(); ++g)
        for (auto& l : b.GetGroep(g).m_lasten) n += l.m_delen.empty() ? 0 : 1 + l.m_delen.size();
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pad = krfuzz::ScratchPath("KrBelBib.dat");
    krfuzz::WriteFile(pad, data, size);
    CBibliotheek bieb;
    bieb.SetPad(pad.c_str());
    bieb.LeesBestand();
    bieb.VerwijderDubbele();
    if (bieb.IsAlleenLezen()) return 0;
    if (!bieb.SchrijfBestand()) return 0;
    CBibliotheek terug;
    terug.SetPad(pad.c_str());
    terug.LeesBestand();
    if (terug.IsAlleenLezen() || Entries(terug) != Entries(bieb)) std::abort();
    return 0;
}
