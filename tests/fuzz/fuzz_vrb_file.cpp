// The connection file: the input as the file's text, read alone or coupled (the first byte
// chooses), and what was read written again and read back.
#include "fuzz_util.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "vrballoc.h"
#include "vrbfile_profielgegevens.h"
#include "vrbfile_vrb_file.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The option byte must exist: without this test data[0] would be read past the input and size
    // - 1 would wrap round.
    if (size < 1) return 0;
    krfuzz::Environment();
    krlib::SetQuarnTestDir(QN_SettingGetCurrentFamilie(), krfuzz::ScratchFolder());
    const std::string pad = krfuzz::ScratchPath("verbinding.vrb"), kopie = krfuzz::ScratchPath("kopie.vrb");
    // The option byte is kept out of the file, so an input of one byte gives an empty file.
    krfuzz::WriteFile(pad, data + 1, size - 1);
    const std::string bouten = std::string(KR_DEFAULT_RESOURCES) + "/data/krvrbbtp.dat";
    STR_STANDAARD_INSTELLINGEN std{};
    std.e2NormType = 2;
    std.Fyd = 235.0f;
    std.BoutKwaliteit = 8.8f;
    std.AnkerKwaliteit = 4.6f;
    std.fBetonKwaliteit = 25.0f;
    std.fVoegKwaliteit = 25.0f;
    STR_ONTWERPGEGEVENS ontwerp{0.4f, 1.25f, 0.5f, 1.2f};
    STR_VERBINDING* vrb = nullptr;
    if (!KRSTL_Malloc_VrbRek(1, &vrb)) return 0;
    // Bit 0 chooses coupled reading and bit 1 sets a further argument of the first read: byte 2
    // gives 0 and 1, byte 3 gives 1 and 1.
    const int32_t gekoppeld = data[0] & 1;
    int32_t alleenLezen = 0, reset = 0;
    float versie = 0.0f;
    int32_t r = KRVRB_IO_Verbinding(nullptr, nullptr, 0, 2, pad.c_str(), bouten.c_str(), &std, &ontwerp, &alleenLezen,
                                    gekoppeld, 0, data[0] & 2 ? 1 : 0, "", vrb, &versie, &reset);
    // A negative result ends the round trip, and only the clean-up below still runs.
    if (r >= 0) {
        // A copy left by an earlier input must not be there when the record is written.
        std::filesystem::remove(kopie);
        // The third argument is 1 to write and 0 to read. From here the code is the one held in
        // the record, no longer the fixed 2 of the first read.
        KRVRB_IO_Verbinding(nullptr, nullptr, 1, vrb->inv.alg.Norm, kopie.c_str(), bouten.c_str(), &std, &ontwerp,
                            &alleenLezen, gekoppeld, 0, 0, "", vrb, &versie, &reset);
        // Reads into the same record that was just written, not into a fresh one.
        KRVRB_IO_Verbinding(nullptr, nullptr, 0, vrb->inv.alg.Norm, kopie.c_str(), bouten.c_str(), &std, &ontwerp,
                            &alleenLezen, gekoppeld, 0, 0, "", vrb, &versie, &reset);
    }
    KRSTL_Free_VrbRek(&vrb);
    krlib::DiscardSettingsFiles();
    win32::ResetForTests();  // the recorded message boxes
    krfuzz::Environment();
    return 0;
}
