// The force exchange file of the frame program: the input as the file, its header read and then
// every record it announces (at most 64). A header read holds records the file has room for;
// every record read is whole, reads the same a second time, and written back over itself reads
// the same and leaves the same bytes. The records are the frame program's raw values: the
// connection job checks every force it takes from them by name (record, member, force).
#include <cstdint>
#include <cstring>

#include "fuzz_util.h"
#include "vrbfile_plok.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pad = krfuzz::ScratchPath("krachten.kra");
    krfuzz::WriteFile(pad, data, size);
    HANDLE h = KRVRB_IO_Plok_OpenKraFile(2, pad.c_str());
    if (h == INVALID_HANDLE_VALUE || !h) return 0;
    STR_HEADERRESULTATEN_PLOK_V2 kop{};
    if (KRVRB_IO_Plok_Record_Krachten_Init(0, h, &kop) == 0) {
        KR_FUZZ_EIS(kop.RecLen == VRB_PLOK_RECLEN && kop.NRec >= 0);
        KR_FUZZ_EIS((static_cast<uint64_t>(kop.NRec) + 1) * VRB_PLOK_RECLEN <= size);
        for (int32_t i = 1; i <= kop.NRec && i <= 64; ++i) {
            STR_KRACHTENRESULTATEN_PLOK r, nogmaals;
            std::memset(&r, 0, sizeof r);
            std::memset(&nogmaals, 0, sizeof nogmaals);
            if (KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, i, &r) != VRB_PLOK_RECLEN) continue;
            KR_FUZZ_EIS(KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, i, &nogmaals) == VRB_PLOK_RECLEN);
            KR_FUZZ_EIS(std::memcmp(&r, &nogmaals, sizeof r) == 0);
            KR_FUZZ_EIS(KRVRB_IO_Plok_Record_Krachten_M_Phi(1, h, i, &r) == VRB_PLOK_RECLEN);
            KR_FUZZ_EIS(KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, i, &nogmaals) == VRB_PLOK_RECLEN);
            KR_FUZZ_EIS(std::memcmp(&r, &nogmaals, sizeof r) == 0);
        }
    }
    // A record of the input's own number, past the end as well: nothing is read beyond the file.
    STR_KRACHTENRESULTATEN_PLOK r{};
    KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, kop.NRec, &r);
    KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, kop.RecLen, &r);
    KRVRB_IO_Plok_CloseKraFile(h);
    // Written back over themselves, the records leave the file as it was.
    KR_FUZZ_EIS(krfuzz::ReadFile(pad) == krfuzz::Text(data, size));
    return 0;
}
