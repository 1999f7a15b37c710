// The host's jobs as fuzz targets: the input written as the job's input file, then the job run
// as the host runs it (language library open, resources of the source tree).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_util.h"
#include "plat_krlib.h"

namespace krfuzz {

inline int HostJob(const uint8_t* data, size_t size, const char* fileName,
                   int (*job)(const std::vector<std::string>&)) {
    static const bool start = [] {
        Environment();
        KRLIB_OpenTaalDll();
        return true;
    }();
    (void)start;
    const std::string pad = ScratchPath(fileName);
    WriteFile(pad, data, size);
    (void)job({pad});
    std::fflush(stdout);
    return 0;
}

}  // namespace krfuzz
