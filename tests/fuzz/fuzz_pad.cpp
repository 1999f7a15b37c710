// Paths and command-line arguments: a path split into drive, folders, title, extension and the
// arguments behind it; the Windows path mapped onto the host's files.
#include "CCPPath.h"
#include "fuzz_util.h"
#include "plat_win32.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = krfuzz::CText(data, size);
    for (int vorm = 0; vorm < 4; ++vorm) {
        CCPPath p(text.c_str(), (vorm & 1) != 0, (vorm & 2) != 0);
        (void)p.GetExtension();
        (void)p.GetFileName();
        const int n = p.GetDirCount();
        for (int i = -1; i <= n; ++i) (void)p.GetDir(i);
        (void)p.GetPath(true, false);
        (void)p.GetPath(false, true);
        (void)p.GetFullPath();
        const int a = p.GetArgumentCount();
        for (int i = -1; i <= a; ++i) {
            (void)p.GetArgument(i, false);
            (void)p.GetArgument(i, true);
        }
    }
    (void)win32::HostPath(text.c_str());
    return 0;
}
