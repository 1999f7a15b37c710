// The bolt and plate data file: the input as the file, read for bolts of every kind and of
// diameters taken from the input's last bytes.
#include <cstring>

#include "fuzz_util.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "vrballoc.h"
#include "vrbfile_boutplaatgegevens.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"

// Runs 9 kinds x 6 diameters x 2 places, so 108 loads per input, against one connection record
// that is never cleared between them; each load therefore starts from what the earlier ones left
// in it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    krfuzz::Environment();
    const std::string pad = krfuzz::ScratchPath("krvrbbtp.dat");
    krfuzz::WriteFile(pad, data, size);
    krlib::DiscardSettingsFiles();
    STR_STANDAARD_INSTELLINGEN std{};
    std.BoutKwaliteit = 8.8f;
    STR_ONTWERPGEGEVENS ontwerp{0.4f, 1.25f, 0.5f, 1.2f};
    STR_VERBINDING* vrb = nullptr;
    if (!KRSTL_Malloc_VrbRek(1, &vrb)) return 0;
    vrb->inv.alg.VerbType = 2;
    float d = 16.0f;
    // The raw bits can give a NaN, an infinity or a negative diameter. These four bytes also
    // remain part of the file, and a shorter input keeps 16.
    if (size >= 4) std::memcpy(&d, data + size - 4, 4);
    const float diameters[] = {12.0f, 16.0f, 16.5f, 20.0f, 36.0f, d};
    const int32_t soorten[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    int k = 0;
    for (int32_t soort : soorten)
        for (float db : diameters)
            for (int plek = 0; plek < 2; ++plek) {
                // k is even here when plek is 0, so side 2 goes with place 0 and side 3 with place
                // 1.
                int zijde = 2 + (k++ & 1);
                vrb->inv.pa[zijde - 1].Keuze = 1;
                // k has already been raised: the first pass gives method 1, the ninth gives 0.
                vrb->inv.pa[zijde - 1].Methode = static_cast<int32_t>(k % 9);
                STR_BOUTEN_PLAAT& b = vrb->inv.btp[plek][zijde - 2];
                b.db = db;
                b.BoutSoort = soort;
                // Every fourth load passes quality 0 instead of 8.8, first at k = 4.
                b.BoutKwal = (k & 3) ? 8.8f : 0.0f;
                KRVRB_Load_BoutGegevens(pad.c_str(), &std, &ontwerp, vrb, zijde, plek);
            }
    KRSTL_Free_VrbRek(&vrb);
    krlib::DiscardSettingsFiles();
    win32::ResetForTests();
    krfuzz::Environment();
    return 0;
}
