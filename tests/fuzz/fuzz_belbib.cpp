// The load-library reader: any file is read without a fault and every number it keeps is finite.
// What it keeps is written back; that file reads without a read error into the same entries and
// writes the same bytes, and the input read a second time writes them too.
#include <cmath>
#include <string>

#include "BelBiebApp.h"
#include "Bibliotheek.h"
#include "fuzz_util.h"

namespace {

// Base materials, parts and loads with parts: what the writer keeps; every value finite.
size_t Entries(CBibliotheek& b) {
    size_t n = 0;
    for (int g = 0; g < b.GetAantalBasisMateriaalGroepen(); ++g)
        for (auto& m : b.GetBasisMateriaalGroep(g).m_materialen) {
            KR_FUZZ_EIS(std::isfinite(m.m_fVolumeGewicht));
            ++n;
        }
    const auto deel = [](const CDeelLast& d) {
        KR_FUZZ_EIS(std::isfinite(d.m_fBelasting) && std::isfinite(d.m_fVolumeGewicht) && std::isfinite(d.m_fDikte));
    };
    for (int g = 0; g < b.GetAantalOnderdeelGroepen(); ++g)
        for (auto& d : b.GetOnderdeelGroep(g).m_delen) {
            deel(d);
            ++n;
        }
    for (int g = 0; g < b.GetAantalGroepen(); ++g)
        for (auto& l : b.GetGroep(g).m_lasten) {
            KR_FUZZ_EIS(std::isfinite(l.m_fTotaal));
            for (auto& d : l.m_delen) deel(d);
            n += l.m_delen.empty() ? 0 : 1 + l.m_delen.size();
        }
    return n;
}

// The library of the file read and written back: false when it was not written.
bool LeesEnSchrijf(const std::string& pad, CBibliotheek& bieb, std::string& geschreven) {
    bieb.SetPad(pad.c_str());
    bieb.LeesBestand();
    Entries(bieb);
    bieb.VerwijderDubbele();
    if (bieb.IsAlleenLezen() || !bieb.SchrijfBestand()) return false;
    geschreven = krfuzz::ReadFile(pad);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pad = krfuzz::ScratchPath("KrBelBib.dat");
    krfuzz::WriteFile(pad, data, size);
    CBibliotheek bieb;
    std::string eerste;
    if (!LeesEnSchrijf(pad, bieb, eerste)) {
        win32::ClearRecordedMessageBoxes();
        return 0;
    }
    CBibliotheek terug;
    std::string tweede;
    KR_FUZZ_EIS(LeesEnSchrijf(pad, terug, tweede));
    KR_FUZZ_EIS(Entries(terug) == Entries(bieb));
    KR_FUZZ_EIS(tweede == eerste);
    krfuzz::WriteFile(pad, data, size);
    CBibliotheek nogmaals;
    std::string derde;
    KR_FUZZ_EIS(LeesEnSchrijf(pad, nogmaals, derde));
    KR_FUZZ_EIS(derde == eerste);
    win32::ClearRecordedMessageBoxes();
    return 0;
}
