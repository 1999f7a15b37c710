#include "KrGewImport.h"

#include <dlfcn.h>

#include <string>

namespace {

using CheckVersieFn = int (*)();

// The weight library next to the object holding this code (a library, or a program whose
// libraries stand in ../lib), then through the run-time search path.
CheckVersieFn ZoekExport() {
    Dl_info info{};
    void* bib = nullptr;
    if (dladdr(reinterpret_cast<void*>(&ZoekExport), &info) && info.dli_fname) {
        std::string pad = info.dli_fname;
        const size_t slash = pad.find_last_of('/');
        const std::string map = slash == std::string::npos ? std::string("./") : pad.substr(0, slash + 1);
        for (const char* naast : {"libkrgew.so", "../lib/libkrgew.so"})
            if (!bib) bib = dlopen((map + naast).c_str(), RTLD_NOW);
    }
    if (!bib) bib = dlopen("libkrgew.so", RTLD_NOW);
    if (!bib) return nullptr;
    return reinterpret_cast<CheckVersieFn>(dlsym(bib, "KRGEW_MSVS_CheckVersie"));
}

}  // namespace

int KRGEW_MSVS_CheckVersie() {
    static const CheckVersieFn fn = ZoekExport();
    return fn ? fn() : 0;
}
