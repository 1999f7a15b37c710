// The hammer file of the pile-driving record: every hammer read is a whole blank-free name of at
// most the record's 11 characters with a plausible ram weight and energy (above 0, at most the
// maxima) and a type of at most 11 characters; the file read
// twice gives the same list, and looking a name up gives the first hammer of that name.
#include <cmath>
#include <cstring>
#include <vector>

#include "Heikalender.h"
#include "fuzz_util.h"

namespace {
bool Gelijk(const Heiblok& a, const Heiblok& b) {
    return a.naam == b.naam && a.soort == b.soort && std::memcmp(&a.valgewicht, &b.valgewicht, sizeof(float)) == 0 &&
           std::memcmp(&a.energie, &b.energie, sizeof(float)) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pad = krfuzz::ScratchPath("QNHKLNDR.DAT");
    krfuzz::WriteFile(pad, data, size);
    std::vector<Heiblok> lijst, nogmaals;
    KR_FUZZ_EIS(Heikalender_LeesHeiblokken(pad.c_str(), &lijst) == 0);
    KR_FUZZ_EIS(Heikalender_LeesHeiblokken(pad.c_str(), &nogmaals) == 0);
    KR_FUZZ_EIS(lijst.size() == nogmaals.size());
    for (size_t i = 0; i < lijst.size(); ++i) KR_FUZZ_EIS(Gelijk(lijst[i], nogmaals[i]));
    for (const Heiblok& b : lijst) {
        KR_FUZZ_EIS(!b.naam.empty() && b.naam.size() < 80 && b.naam.find(' ') == std::string::npos);
        KR_FUZZ_EIS(b.naam.find('\0') == std::string::npos && b.soort.find('\0') == std::string::npos);
        KR_FUZZ_EIS(std::isfinite(b.valgewicht) && std::isfinite(b.energie));
        KR_FUZZ_EIS(b.naam.size() <= 11 && Heikalender_Aannemelijk(b.valgewicht, b.energie));
        KR_FUZZ_EIS(b.soort.size() <= 11);
        Heiblok gevonden;
        KR_FUZZ_EIS(Heikalender_ZoekHeiblok(pad.c_str(), b.naam.c_str(), &gevonden) == 1);
        const Heiblok* eerste = nullptr;
        for (const Heiblok& c : lijst)
            if (c.naam == b.naam) {
                eerste = &c;
                break;
            }
        KR_FUZZ_EIS(eerste && Gelijk(gevonden, *eerste));
    }
    // A name that is only the beginning of a listed name is not found under it.
    if (!lijst.empty() && lijst[0].naam.size() > 1) {
        const std::string deel = lijst[0].naam.substr(0, lijst[0].naam.size() - 1);
        bool bestaat = false;
        for (const Heiblok& c : lijst) bestaat = bestaat || c.naam == deel;
        Heiblok g;
        if (!bestaat) KR_FUZZ_EIS(Heikalender_ZoekHeiblok(pad.c_str(), deel.c_str(), &g) == 0);
    }
    return 0;
}
