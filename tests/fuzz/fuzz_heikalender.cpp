// The hammer file of the pile-driving record: every hammer read is a whole blank-free name of
// less than a line's buffer, and looking a name up gives the first hammer of that name.
#include <cstring>
#include <vector>

#include "Heikalender.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pad = krfuzz::ScratchPath("QNHKLNDR.DAT");
    krfuzz::WriteFile(pad, data, size);
    std::vector<Heiblok> lijst;
    if (Heikalender_LeesHeiblokken(pad.c_str(), &lijst) != 0) __builtin_trap();
    for (const Heiblok& b : lijst) {
        if (b.naam.empty() || b.naam.size() >= 80 || b.naam.find(' ') != std::string::npos) __builtin_trap();
        Heiblok gevonden;
        if (Heikalender_ZoekHeiblok(pad.c_str(), b.naam.c_str(), &gevonden) != 1) __builtin_trap();
        const Heiblok* eerste = nullptr;
        for (const Heiblok& c : lijst)
            if (c.naam == b.naam) {
                eerste = &c;
                break;
            }
        if (gevonden.naam != eerste->naam || gevonden.soort != eerste->soort ||
            std::memcmp(&gevonden.valgewicht, &eerste->valgewicht, sizeof(float)) != 0 ||
            std::memcmp(&gevonden.energie, &eerste->energie, sizeof(float)) != 0)
            __builtin_trap();
    }
    // A name that is only the beginning of a listed name is not found under it.
    if (!lijst.empty() && lijst[0].naam.size() > 1) {
        const std::string deel = lijst[0].naam.substr(0, lijst[0].naam.size() - 1);
        bool bestaat = false;
        for (const Heiblok& c : lijst) bestaat = bestaat || c.naam == deel;
        Heiblok g;
        if (!bestaat && Heikalender_ZoekHeiblok(pad.c_str(), deel.c_str(), &g) != 0) __builtin_trap();
    }
    return 0;
}
