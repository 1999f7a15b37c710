// Selection strings and repeat lists: the text unpacked into flags, into a list and into a bit
// array (1- and 0-based, strict and not), packed back and read again; the same text as a list
// of lengths and of counts with repeats (k*d).
#include <vector>

#include "CQnBitArray.h"
#include "NumList.h"
#include "SelStr.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = krfuzz::CText(data, size);
    const int count = size > 0 ? 1 + data[0] % 200 : 50;
    std::vector<int> flags(static_cast<size_t>(count));
    int error = 0;
    for (int zeroBased : {0, 1})
        for (int strict : {0, 1}) {
            SelStr_Unpack(text.c_str(), flags.data(), count, &error, zeroBased, strict);
            char packed[256];
            if (SelStr_Pack(flags.data(), count, packed, sizeof packed, &error, zeroBased)) {
                std::vector<int> again(static_cast<size_t>(count));
                SelStr_Unpack(packed, again.data(), count, &error, zeroBased, 1);
                if (again != flags) __builtin_trap();  // packing must name the same items
            }
        }
    (void)SelStr_UnpackList(text, &error, 0);
    CQnBitArray bits;
    int errPos = 0;
    bits.ParseSelection(text.c_str(), count, &errPos);
    float lengths[50];
    int ints[50];
    int n = 0;
    NumList_ParseFloats(text.c_str(), lengths, 50, &n, &error);
    NumList_ParseInts(text.c_str(), ints, 50, &n, &error);
    if (NumList_ParseFloats(text.c_str(), lengths, 50, &n, &error) && n > 0) {
        char packed[204];
        NumList_Pack(lengths, n, packed, sizeof packed, &error);
        NumList_Egaliseer(lengths, n, 0.01f);
    }
    return 0;
}
