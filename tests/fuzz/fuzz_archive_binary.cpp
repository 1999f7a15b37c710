// The named-field archive in binary form: a program of field reads (taken from the head of the
// input) over the rest of the input as the stream.
#include <cstring>

#include "CQnArchive.h"
#include "fuzz_util.h"
#include "plat_mfc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const size_t nOps = std::min<size_t>(data[0] & 15, size - 1);
    const uint8_t* ops = data + 1;
    const uint8_t* body = data + 1 + nOps;
    const size_t n = size - 1 - nOps;
    CMemFile file(body, static_cast<UINT>(n));
    CArchive ar(&file, CArchive::load);
    try {
        for (int step = 0; step < 64 && nOps > 0; ++step) {
            const uint8_t op = ops[static_cast<size_t>(step) % nOps];
            const BOOL present = (op & 0x80) ? FALSE : TRUE;
            switch (op & 15) {
                case 0: { int v = 0; QnArchive_Int(ar, "i", v, present, 7); break; }
                case 1: { float v = 0; QnArchive_Float(ar, "f", v, present, 1.5f); break; }
                case 2: { double v = 0; QnArchive_Double(ar, "d", v, present, 2.5); break; }
                case 3: { CString s; QnArchive_String(ar, "s", s, present, CString("x")); break; }
                case 4: { char buf[16]; QnArchive_CharBuffer(ar, "c", buf, sizeof buf); break; }
                case 5: { uint8_t buf[32]; int got = 0; QnArchive_Bytes(ar, "b", buf, op >> 4, &got); break; }
                case 6: { int16_t v = 0; QnArchive_ShortTyped(ar, "t", v, present, 3, ((op >> 4) & 7) - 2); break; }
                case 7: { int32_t v = 0; QnArchive_IntTyped(ar, "t", v, present, 3, ((op >> 4) & 7) - 2); break; }
                case 8: { uint16_t v = 0; QnArchive_UShort(ar, "u", v, present, 9); break; }
                case 9: { BYTE v = 0; QnArchive_Char(ar, "y", v, present, 1); break; }
                case 10: { bool v = false; QnArchive_Bool(ar, "o", v, present, true); break; }
                case 11: { uint32_t v = 0; QnArchive_Binary4(ar, "4", v, present, 4u); break; }
                case 12: QnArchive_EndOfRecord(ar, 99999999); break;
                default: { CQnArchive qa(ar); int v = 0; qa.SerializeInt("n", v); CString s; qa.SerializeStringA("s", s); break; }
            }
        }
    } catch (CException* e) {
        e->Delete();
    }
    return 0;
}
