// The text-file reader: integers separated by white space, lines skipped, to the end.
#include "CQnTextFileReader.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string pad = krfuzz::ScratchPath("getallen.txt");
    krfuzz::WriteFile(pad, data, size);
    try {
        CQnTextFileReader r;
        r.Open(pad.c_str());
        for (int i = 0; i < 4096; ++i) {
            int v = 0;
            const char c = r.Read(v);
            if (c == static_cast<char>(0xFF)) break;
            if (c == '#') r.SkipLine();
        }
    } catch (CException* e) {
        e->Delete();
    }
    return 0;
}
