// The language library's folder: a string table (strings/<area>.tsv) and a text collection
// whose file name comes from the input (the part before the first byte 0xFF), loaded as a
// module and asked for its texts.
#include <filesystem>

#include "fuzz_util.h"
#include "plat_krlib.h"
#include "plat_win32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string name, body;
    krfuzz::Split(data, size, name, body);
    std::string safe;
    for (char c : name.substr(0, 60))
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '#' || c == '_' || c == '-' || c == '.') safe += c;
    if (safe.empty() || safe == "." || safe == "..") safe = "X";
    const std::string folder = krfuzz::ScratchPath("taal");
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder + "/QN-TEKST", ec);
    std::filesystem::create_directories(folder + "/strings", ec);
    krfuzz::WriteFile(folder + "/QN-TEKST/" + safe + ".txt", reinterpret_cast<const uint8_t*>(body.data()), body.size());
    krfuzz::WriteFile(folder + "/strings/fuzz.tsv", reinterpret_cast<const uint8_t*>(body.data()), body.size());
    HMODULE m = win32::CreateResourceModule("taal", folder);
    char buf[64];
    for (UINT id : {0u, 1u, 100u, 65535u, 4294967295u}) LoadStringA(m, id, buf, sizeof buf);
    (void)KRLIB_GetResTekst(m, safe.c_str(), 1);
    (void)KRLIB_GetResTekst(m, ("#" + safe).c_str(), 0);
    KRLIB_CloseTaalDll(m);
    win32::ClearDebugOutput();  // the recorded refusals would grow without end
    return 0;
}
