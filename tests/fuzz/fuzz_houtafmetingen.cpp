// The timber size table QNKONBGH.STD: a table read is written and read back to the same sizes,
// the written file writes the same bytes again, the input read twice fills the same places, and
// nothing is written outside the caller's arrays.
#include <cstring>
#include <filesystem>

#include "HoutAfmetingen.h"
#include "fuzz_util.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace {

struct Tabel {
    // Guard places on both sides of each array: the reader fills only the table's own places.
    int32_t voor[4], breedtes[HOUT_AFM_AANTAL_BREEDTES], tussen[4], hoogtes[HOUT_AFM_AANTAL_HOOGTES], na[4];
};

constexpr int32_t kWacht = 0x5A5A5A5A;

void Leeg(Tabel& t) {
    std::memset(&t, 0, sizeof t);
    for (int i = 0; i < 4; ++i) t.voor[i] = t.tussen[i] = t.na[i] = kWacht;
}

bool Ongeschonden(const Tabel& t) {
    for (int i = 0; i < 4; ++i)
        if (t.voor[i] != kWacht || t.tussen[i] != kWacht || t.na[i] != kWacht) return false;
    return true;
}

bool Gelijk(const Tabel& a, const Tabel& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::string Map(const char* naam) {
    const std::string map = krfuzz::ScratchPath(naam) + "/";
    std::filesystem::create_directories(map);
    return map;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool klaar = [] {
        krfuzz::Environment();
        KRLIB_OpenTaalDll();
        return true;
    }();
    (void)klaar;
    const std::string invoer = Map("invoer"), kopie = Map("kopie"), tweede = Map("tweede");
    krfuzz::WriteFile(invoer + HOUT_AFM_BESTAND, data, size);
    Tabel a, b;
    Leeg(a);
    Leeg(b);
    const int gelezen = LeesHoutAfmetingen(invoer.c_str(), a.breedtes, a.hoogtes);
    KR_FUZZ_EIS(Ongeschonden(a));
    KR_FUZZ_EIS(LeesHoutAfmetingen(invoer.c_str(), b.breedtes, b.hoogtes) == gelezen);
    KR_FUZZ_EIS(Gelijk(a, b));
    if (gelezen == 1) {
        KR_FUZZ_EIS(SchrijfHoutAfmetingen(kopie.c_str(), a.breedtes, a.hoogtes) == 1);
        Tabel terug;
        Leeg(terug);
        KR_FUZZ_EIS(LeesHoutAfmetingen(kopie.c_str(), terug.breedtes, terug.hoogtes) == 1);
        KR_FUZZ_EIS(Gelijk(terug, a));
        KR_FUZZ_EIS(SchrijfHoutAfmetingen(tweede.c_str(), terug.breedtes, terug.hoogtes) == 1);
        KR_FUZZ_EIS(krfuzz::ReadFile(tweede + HOUT_AFM_BESTAND) == krfuzz::ReadFile(kopie + HOUT_AFM_BESTAND));
    }
    win32::ClearRecordedMessageBoxes();
    return 0;
}
