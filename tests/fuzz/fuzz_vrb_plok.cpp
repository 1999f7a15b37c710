// The force exchange file of the frame program: the input as the file, its header read and then
// every record it announces (at most 64), and one record written back.
#include "fuzz_util.h"
#include "vrbfile_plok.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pad = krfuzz::ScratchPath("krachten.kra");
    krfuzz::WriteFile(pad, data, size);
    HANDLE h = KRVRB_IO_Plok_OpenKraFile(2, pad.c_str());
    if (h == INVALID_HANDLE_VALUE || !h) return 0;
    STR_HEADERRESULTATEN_PLOK_V2 kop{};
    if (KRVRB_IO_Plok_Record_Krachten_Init(0, h, &kop) == 0) {
        STR_KRACHTENRESULTATEN_PLOK r{};
        for (int32_t i = 1; i <= kop.NRec && i <= 64; ++i) KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, i, &r);
        if (kop.NRec > 0) KRVRB_IO_Plok_Record_Krachten_M_Phi(1, h, 1, &r);
    }
    // A record of the input's own number, past the end as well.
    STR_KRACHTENRESULTATEN_PLOK r{};
    KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, kop.NRec, &r);
    KRVRB_IO_Plok_Record_Krachten_M_Phi(0, h, kop.RecLen, &r);
    KRVRB_IO_Plok_CloseKraFile(h);
    return 0;
}
