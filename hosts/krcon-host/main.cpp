// Command-line host: loads the libraries the way the calculation-package host does and calls
// their exports. Each job is a subcommand.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "plat_krlib.h"
#include "raamwerk.h"
#include "staal.h"
#include "plat_win32.h"

namespace {

struct Library {
    const char* file;
    const char* release;
    const char* toolset;
};

const Library kLibraries[] = {
    {"krmbx", "KrMbx_RelInfo", "KrMbx_MSVS_CheckVersie"},
    {"lmfrm", "Rel_Info_LMFRM", "LMFRM_MSVS_CheckVersie"},
    {"krmet", "Rel_Info_KRMET", "KRMET_MSVS_CheckVersie"},
    {"krstl", "Rel_Info_KRSTL", "KRSTL_MSVS_CheckVersie"},
    {"krgew", "Rel_Info_KRGEW", "KRGEW_MSVS_CheckVersie"},
    {"krcon", "Rel_Info_KRCONDLL", "KRCONDLL_MSVS_CheckVersie"},
};

// Prints release and toolset generation of every library; fails when one is missing or its
// toolset generation is not 17.
int Versions(const std::vector<std::string>&) {
    int failures = 0;
    std::printf("%-8s %-8s %s\n", "library", "release", "toolset");
    for (const Library& lib : kLibraries) {
        HMODULE m = LoadLibraryA(lib.file);
        if (!m) {
            std::printf("%-8s not loaded\n", lib.file);
            ++failures;
            continue;
        }
        auto release = reinterpret_cast<float (*)()>(GetProcAddress(m, lib.release));
        auto toolset = reinterpret_cast<int (*)()>(GetProcAddress(m, lib.toolset));
        if (!release || !toolset) {
            std::printf("%-8s export missing\n", lib.file);
            ++failures;
        } else {
            int gen = toolset();
            std::printf("%-8s %-8.2f %d%s\n", lib.file, static_cast<double>(release()), gen, gen == 17 ? "" : " (mismatch)");
            if (gen != 17) ++failures;
        }
        FreeLibrary(m);
    }
    return failures == 0 ? 0 : 1;
}

struct Command {
    const char* name;
    const char* summary;
    std::function<int(const std::vector<std::string>&)> run;
};

int Help(const std::vector<Command>& commands) {
    std::printf("usage: krcon-host <command> [arguments]\n\ncommands:\n");
    for (const Command& c : commands) std::printf("  %-10s %s\n", c.name, c.summary);
    std::printf("  %-10s %s\n", "--help", "this text");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Command> commands = {
        {"versions", "load every library and print its release and toolset generation", Versions},
        {"raamwerk", "solve a frame file and print reactions, end forces and extremes", Raamwerk_Job},
        {"staal", "check one steel member from an input file: krcon-host staal <file>", Staal},
    };
    std::string name = argc > 1 ? argv[1] : "versions";
    if (name == "--help" || name == "-h" || name == "help") return Help(commands);
    std::vector<std::string> args(argv + (argc > 1 ? 2 : 1), argv + argc);
    for (const Command& c : commands)
        if (name == c.name) {
            KRLIB_OpenTaalDll();
            return c.run(args);
        }
    std::fprintf(stderr, "krcon-host: unknown command '%s' (see --help)\n", name.c_str());
    return 2;
}
