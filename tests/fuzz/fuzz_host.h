// The host's jobs as fuzz targets: the input written as the job's input file, then the job run
// as the host runs it (language library open, resources of the source tree).
#pragma once

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_util.h"
#include "plat_krlib.h"
#include "plat_win32.h"

// The font library under the report's text measures keeps allocations it never frees (its
// configuration, made once): no finding of the jobs.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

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

// A call with a stream (1 standard output, 2 standard error) written into a scratch file, whose
// text `tekst` gets; the call's answer.
template <class Roep>
int Gevangen(int stroom, const char* naam, std::string& tekst, Roep roep) {
    std::fflush(stdout);
    std::fflush(stderr);
    const std::string pad = ScratchPath(naam);
    std::FILE* f = std::fopen(pad.c_str(), "wb");
    const int oud = dup(stroom);
    if (f) dup2(fileno(f), stroom);
    const int rc = roep();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(oud, stroom);
    close(oud);
    if (f) std::fclose(f);
    tekst = ReadFile(pad);
    return rc;
}

// The job run with its standard error caught: the exit code, and what it wrote there.
inline int JobMetFout(int (*job)(const std::vector<std::string>&), const std::vector<std::string>& args,
                      std::string& fout) {
    return Gevangen(2, "stderr.txt", fout, [&] { return job(args); });
}

// The job run with its standard output caught as well: a job that prints its report there.
inline int JobMetUitvoer(int (*job)(const std::vector<std::string>&), const std::vector<std::string>& args,
                         std::string& uit, std::string& fout) {
    return Gevangen(1, "stdout.txt", uit, [&] { return JobMetFout(job, args, fout); });
}

// A report that answered success holds no value that is no number: no "nan" or "inf" as a word.
inline bool ZonderGeenGetal(const std::string& rapport) {
    for (const char* w : {"nan", "inf"}) {
        for (size_t at = rapport.find(w); at != std::string::npos; at = rapport.find(w, at + 1)) {
            const auto letter = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(rapport[i])) != 0; };
            const bool voor = at > 0 && letter(at - 1);
            const bool na = at + 3 < rapport.size() && letter(at + 3);
            if (!voor && !na) return false;
        }
    }
    return true;
}

// The job's common invariants: a refusal (exit code 1) says why on standard error, and a report
// that answered success (exit code 0) holds no nan or inf.
inline void JobEisen(int rc, const std::string& fout, const std::string& rapport) {
    KR_FUZZ_EIS(rc >= 0 && rc <= 3);
    if (rc == 1) KR_FUZZ_EIS(!fout.empty());
    if (rc == 0) KR_FUZZ_EIS(ZonderGeenGetal(rapport));
}

// The invariants of the strict reading of a text input: a file holding a NUL byte is refused
// (what follows it would not be read), and no key it gives is echoed as a default.
inline void InvoerEisen(const uint8_t* data, size_t size, int rc, const std::string& rapport) {
    const std::string invoer(reinterpret_cast<const char*>(data), size);
    if (invoer.find('\0') != std::string::npos) KR_FUZZ_EIS(rc == 1);
    if (rc != 1) KR_FUZZ_EIS(GeenGegevenStandaard(invoer, rapport));
}

// The outputs of an earlier run, which a run that is refused or fails (exit code 1) keeps as they
// were: a text of their own in each.
inline const std::string& OudeUitvoer() {
    static const std::string t = "de uitvoer van een eerdere berekening\n";
    return t;
}
inline void ZetOudeUitvoer(const std::vector<std::string>& paden) {
    for (const std::string& p : paden)
        WriteFile(p, reinterpret_cast<const uint8_t*>(OudeUitvoer().data()), OudeUitvoer().size());
}
inline bool IsOud(const std::string& pad) { return ReadFile(pad) == OudeUitvoer(); }

// No new file of an output is left beside it (".<name>.krcon-nieuw-..."): it was put in place
// or removed.
inline bool GeenNieuwBestand(const std::string& map) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(map, ec))
        if (e.path().filename().string().find(".krcon-nieuw-") != std::string::npos) return false;
    return true;
}

// Runs the rest of a scope from another folder and goes back to the fuzzer's own at its end (the
// fuzzer reads its corpus and writes its findings by relative paths).
class InMap {
public:
    explicit InMap(const std::string& map) : terug_(std::filesystem::current_path()) {
        std::error_code ec;
        std::filesystem::current_path(map, ec);
        goed_ = !ec;
    }
    ~InMap() {
        std::error_code ec;
        std::filesystem::current_path(terug_, ec);
    }
    InMap(const InMap&) = delete;
    InMap& operator=(const InMap&) = delete;
    bool Goed() const { return goed_; }

private:
    std::filesystem::path terug_;
    bool goed_ = false;
};

// Starts the environment of the host jobs once. The libraries the jobs load and unload (the
// steel library, those whose versions the report frame names) stay loaded for the whole run: the
// fuzzer's coverage counters of a library that was unloaded would be read after it went.
inline void StartHost() {
    static const bool start = [] {
        Environment();
        KRLIB_OpenTaalDll();
        for (const char* naam : {"krcon", "krstl", "krmet", "krgew", "lmfrm", "krmbx"}) LoadLibraryA(naam);
        return true;
    }();
    (void)start;
}

}  // namespace krfuzz
