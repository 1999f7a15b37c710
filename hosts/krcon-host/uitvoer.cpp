#include "uitvoer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "invoer.h"
#include "plat_win32.h"

namespace fs = std::filesystem;

namespace {

// Texts of the outputs (strings/host_invoer.tsv).
enum Tekst : unsigned {
    TXT_OVER_INVOER = 62493,
    TXT_ONBEKENDE_OPTIE = 62494,
    TXT_ONBEKENDE_OPTIE_NAAST = 62495,
    TXT_ZONDER_WAARDE = 62496,
    TXT_TWEE_UITVOEREN = 62498,
};

// The inputs of the running job.
std::vector<std::string>& Invoer() {
    static std::vector<std::string> invoer;
    return invoer;
}

// The file a path reaches: the one mapping of the system's paths (a Windows path's backslashes,
// a file name matched without case in its folder).
std::string Echt(const std::string& pad) { return win32::HostPath(pad.c_str()); }

// The same file: one identity (a link or a second name of the file included), or one path.
bool Zelfde(const std::string& a, const std::string& b) {
    const std::string x = Echt(a), y = Echt(b);
    struct stat sa {}, sb {};
    if (::stat(x.c_str(), &sa) == 0 && ::stat(y.c_str(), &sb) == 0) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code e1, e2;
    const fs::path px = fs::weakly_canonical(x, e1), py = fs::weakly_canonical(y, e2);
    return !e1 && !e2 && px == py;
}

// The input an output names, or null.
const std::string* InvoerVan(const std::string& uitvoer) {
    for (const std::string& i : Invoer())
        if (!i.empty() && Zelfde(i, uitvoer)) return &i;
    return nullptr;
}

void Weiger(const std::string& optie, const std::string& pad, const std::string& invoer) {
    const std::string t = Invoer_Tekst(TXT_OVER_INVOER, optie.c_str(), win32::Utf8ToCp1252(pad).c_str(),
                                       win32::Utf8ToCp1252(invoer).c_str());
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(t).c_str());
}

}  // namespace

bool Uitvoer_Controleer(const std::vector<std::string>& invoer, const std::vector<UitvoerBestand>& uitvoer) {
    Invoer() = invoer;
    for (size_t k = 0; k < uitvoer.size(); ++k) {
        const UitvoerBestand& u = uitvoer[k];
        if (u.pad.empty()) continue;
        if (const std::string* i = InvoerVan(u.pad)) {
            Weiger(u.optie, u.pad, *i);
            return false;
        }
        // Two outputs in one file: the second would replace the first. A device or a pipe
        // (/dev/stdout) takes both as they come.
        struct stat st {};
        if (::stat(Echt(u.pad).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) continue;
        for (size_t j = 0; j < k; ++j)
            if (!uitvoer[j].pad.empty() && Zelfde(uitvoer[j].pad, u.pad)) {
                const std::string t = Invoer_Tekst(TXT_TWEE_UITVOEREN, u.optie.c_str(), win32::Utf8ToCp1252(u.pad).c_str(),
                                                   uitvoer[j].optie.c_str());
                std::fflush(stdout);
                std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(t).c_str());
                return false;
            }
    }
    return true;
}

bool Uitvoer_Schrijf(const std::string& pad, const std::function<bool(const std::string&)>& schrijf) {
    if (pad.empty()) return false;
    if (const std::string* i = InvoerVan(pad)) {
        Weiger("-", pad, *i);
        return false;
    }
    const std::string doel = Echt(pad);
    struct stat oud {};
    const bool bestaat = ::stat(doel.c_str(), &oud) == 0;
    // A device or a pipe takes the text as it comes; there is no old file to keep.
    if (bestaat && !S_ISREG(oud.st_mode)) return schrijf(doel);
    std::error_code ec;
    // Through a link: the file it leads to is replaced, the link stays.
    const fs::path echt = bestaat ? fs::canonical(doel, ec) : fs::path(doel);
    if (ec) return false;
    // A file that may not be written stays as it is (a rename would pass over its protection).
    if (bestaat && ::access(echt.c_str(), W_OK) != 0) return false;
    mode_t modus = 0;
    if (bestaat) {
        modus = oud.st_mode & 07777;
    } else {
        const mode_t masker = ::umask(0);
        ::umask(masker);
        modus = 0666 & ~masker;
    }
    // The new file beside the old one (one file system, so that the rename is one step), under a
    // hidden name with the same extension (a writer may go by it).
    const fs::path map = echt.has_parent_path() ? echt.parent_path() : fs::path(".");
    const std::string ext = echt.extension().string();
    std::string sjabloon = (map / ("." + echt.stem().string() + ".XXXXXX" + ext)).string();
    const int fd = ::mkstemps(sjabloon.data(), static_cast<int>(ext.size()));
    if (fd < 0) return false;
    ::close(fd);
    bool ok = schrijf(sjabloon);
    if (ok) ok = ::chmod(sjabloon.c_str(), modus) == 0 && ::rename(sjabloon.c_str(), echt.c_str()) == 0;
    if (!ok) ::unlink(sjabloon.c_str());
    return ok;
}

void Uitvoer_OnbekendeOptie(const std::string& job, const std::string& optie, const std::vector<std::string>& opties) {
    const std::string naaste = Invoer_Naaste(optie, opties);
    const std::string o = win32::Utf8ToCp1252(optie);
    // An option of the job at the end of the line, without the file or value it takes.
    const bool bekend = std::find(opties.begin(), opties.end(), optie) != opties.end();
    const std::string t = bekend            ? Invoer_Tekst(TXT_ZONDER_WAARDE, job.c_str(), o.c_str())
                          : naaste.empty() ? Invoer_Tekst(TXT_ONBEKENDE_OPTIE, job.c_str(), o.c_str())
                                           : Invoer_Tekst(TXT_ONBEKENDE_OPTIE_NAAST, job.c_str(), o.c_str(), naaste.c_str());
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(t).c_str());
}
