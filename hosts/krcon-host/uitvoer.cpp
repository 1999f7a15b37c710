#include "uitvoer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "invoer.h"
#include "plat_krgrf.h"
#include "plat_win32.h"

namespace fs = std::filesystem;

namespace {

// Texts of the outputs (strings/host_invoer.tsv, strings/host_uitvoer.tsv).
enum Tekst : unsigned {
    TXT_OVER_INVOER = 62493,
    TXT_ONBEKENDE_OPTIE = 62494,
    TXT_ONBEKENDE_OPTIE_NAAST = 62495,
    TXT_ZONDER_WAARDE = 62496,
    TXT_TWEE_UITVOEREN = 62498,
    TXT_NIET_GESCHREVEN = 62750,
    TXT_GEEN_BESTAND = 62751,
    TXT_WACHT = 62752,
    TXT_BEZET = 62753,
};

// The inputs of the running job.
std::vector<std::string>& Invoer() {
    static std::vector<std::string> invoer;
    return invoer;
}

void Meld(const std::string& cp1252) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(cp1252).c_str());
}

// The file a path reaches: exactly the file of its name, never one whose name differs in case (it
// was replaced in its place, and "a.txt --txt A.TXT" named the input).
std::string Echt(const std::string& pad) { return Invoer_Echt(pad); }

// The path of the file that is written in the place of `pad`: a link at its end followed to the
// file it names, also when that file is not there yet (a dangling link is not replaced by a file).
std::string Gevolgd(const std::string& pad) {
    fs::path p = Echt(pad);
    struct stat st {};
    // A link that reaches its file is taken as it is (/dev/stdout names no path but a descriptor).
    if (::stat(p.c_str(), &st) == 0) return p.string();
    for (int n = 0; n < 40; ++n) {
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        std::error_code ec;
        const fs::path doel = fs::read_symlink(p, ec);
        if (ec) break;
        p = doel.is_absolute() ? doel : p.parent_path() / doel;
    }
    return p.string();
}

// Where a file that may not be there yet lies: the absolute path through the folders as they are
// ("a", "./a", "s/../a" and "$PWD/a" are one file).
fs::path Plaats(const std::string& pad) {
    std::error_code ec;
    const fs::path a = fs::absolute(Gevolgd(pad), ec);
    if (ec) return fs::path(pad).lexically_normal();
    const fs::path w = fs::weakly_canonical(a, ec);
    return (ec ? a : w).lexically_normal();
}

// The same file: one identity (a link or a second name of the file included), or one place.
bool Zelfde(const std::string& a, const std::string& b) {
    const std::string x = Echt(a), y = Echt(b);
    struct stat sa {}, sb {};
    if (::stat(x.c_str(), &sa) == 0 && ::stat(y.c_str(), &sb) == 0) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return Plaats(a) == Plaats(b);
}

// The input an output names, or null.
const std::string* InvoerVan(const std::string& uitvoer) {
    for (const std::string& i : Invoer())
        if (!i.empty() && Zelfde(i, uitvoer)) return &i;
    return nullptr;
}

void Weiger(const std::string& optie, const std::string& pad, const std::string& invoer) {
    Meld(Invoer_Tekst(TXT_OVER_INVOER, optie.c_str(), win32::Utf8ToCp1252(pad).c_str(), win32::Utf8ToCp1252(invoer).c_str()));
}

// What an output path names: a file (there or not yet), the job's own console (standard output or
// error, by any of its names: /dev/stdout, /dev/fd/1, or the file it is sent to), a device or a
// pipe, or something no file can be written in (a folder).
struct Doel {
    enum Soort { Bestand, Console, Apparaat, Geen } soort = Bestand;
    std::string pad;  // the file itself (a link at the end followed)
    int fd = -1;      // the console's descriptor
};

Doel Bepaal(const std::string& pad) {
    Doel d;
    d.pad = Gevolgd(pad);
    struct stat st {};
    if (::stat(d.pad.c_str(), &st) != 0) return d;
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat c {};
        if (::fstat(fd, &c) == 0 && c.st_dev == st.st_dev && c.st_ino == st.st_ino) {
            d.soort = Doel::Console;
            d.fd = fd;
            return d;
        }
    }
    d.soort = S_ISREG(st.st_mode) ? Doel::Bestand : S_ISDIR(st.st_mode) ? Doel::Geen : Doel::Apparaat;
    return d;
}

// ---- one run's outputs as one set ----------------------------------------------------------
//
// Each output file has a lock file beside it (".<name>.krcon-slot"), held from the check of the
// job's outputs until the job ends: a second run onto the same names waits until the first has
// written all of its outputs, so that the files of a set come from one run. The lock file goes
// when the run ends; one a killed run left is taken over by the next.

struct Slot {
    std::string pad;
    dev_t dev = 0;
    ino_t ino = 0;
    int fd = -1;
};

struct Sloten {
    std::vector<Slot> gehouden;
    pid_t eigenaar = ::getpid();
    ~Sloten() {
        if (::getpid() != eigenaar) return;
        // Removed while still held: a run waiting for it finds the file gone and takes a new one.
        for (const Slot& s : gehouden) {
            struct stat st {};
            if (::stat(s.pad.c_str(), &st) == 0 && st.st_dev == s.dev && st.st_ino == s.ino) ::unlink(s.pad.c_str());
            ::close(s.fd);
        }
    }
};

Sloten& Gehouden() {
    static Sloten s;
    return s;
}

std::string SlotVan(const std::string& bestand) {
    const fs::path p(bestand);
    return (p.parent_path() / ("." + p.filename().string() + ".krcon-slot")).string();
}

bool Houdt(const std::string& slot) {
    for (const Slot& s : Gehouden().gehouden)
        if (s.pad == slot) return true;
    return false;
}

// Takes the lock of `slot`. A lock held by another run: waited for (named once), or with
// `wachten` false refused (false). A folder that takes no lock file (read-only, no such folder)
// is no refusal here: the write itself fails there.
bool Neem(const std::string& slot, const std::string& uitvoer, bool wachten) {
    if (Houdt(slot)) return true;
    bool gemeld = false;
    for (;;) {
        const int fd = ::open(slot.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) return true;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) {  // a file system without locks
                ::close(fd);
                return true;
            }
            if (!wachten) {
                ::close(fd);
                return false;
            }
            if (!gemeld) Meld(Invoer_Tekst(TXT_WACHT, win32::Utf8ToCp1252(uitvoer).c_str()));
            gemeld = true;
            int r;
            while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
            }
            if (r != 0) {
                ::close(fd);
                return true;
            }
        }
        // The run before removed the file it held: the lock is taken on the one that stands now.
        struct stat a {}, b {};
        if (::fstat(fd, &a) == 0 && ::stat(slot.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
            Gehouden().gehouden.push_back({slot, a.st_dev, a.st_ino, fd});
            return true;
        }
        ::close(fd);
    }
}

// The hidden new files of an output that a killed or failed run left in its folder: the run that
// holds the output's lock is the only one that writes them, so every one of them is left over.
void RuimOp(const std::string& bestand) {
    const fs::path p(bestand);
    const fs::path map = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string begin = "." + p.filename().string() + ".krcon-nieuw-";
    DIR* d = ::opendir(map.c_str());
    if (!d) return;
    std::vector<std::string> oud;
    while (const dirent* e = ::readdir(d))
        if (std::string(e->d_name).rfind(begin, 0) == 0) oud.push_back((map / e->d_name).string());
    ::closedir(d);
    for (const std::string& f : oud) ::unlink(f.c_str());
}

// ---- writing ----------------------------------------------------------------------------------

// Every byte of `n` written to `fd`; false at the first write that fails.
bool SchrijfAlles(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// The file `bron` whole into `fd`.
bool Kopieer(const std::string& bron, int fd) {
    const int in = ::open(bron.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    bool ok = true;
    char blok[65536];
    for (;;) {
        const ssize_t n = ::read(in, blok, sizeof blok);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0 || !(ok = SchrijfAlles(fd, blok, static_cast<size_t>(n)))) break;
    }
    ::close(in);
    return ok;
}

// The new file on the disk before it takes the old one's place: a crash after the rename leaves
// the new file whole, not empty.
bool OpSchijf(const std::string& pad) {
    const int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && ok;
}

// A new hidden file from `sjabloon` (its XXXXXX before the extension `ext`), made empty.
bool NieuwBestand(std::string& sjabloon, const std::string& ext) {
    const int fd = ::mkstemps(sjabloon.data(), static_cast<int>(ext.size()));
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// A device or the console: the output is written whole into a file of its own first (the writer
// never reads the device, and a writer that fails sends nothing), and then sent as it is.
bool SchrijfNaar(const Doel& d, const std::string& ext, const std::function<bool(const std::string&)>& schrijf) {
    std::error_code ec;
    fs::path map = fs::temp_directory_path(ec);
    if (ec) map = "/tmp";
    std::string werk = (map / ("krcon-host-XXXXXX" + ext)).string();
    if (!NieuwBestand(werk, ext)) return false;
    bool ok = schrijf(werk);
    if (ok && d.soort == Doel::Console) {
        std::fflush(stdout);
        std::fflush(stderr);
        ok = Kopieer(werk, d.fd);
    } else if (ok) {
        // Not waiting for a reader of a named pipe that has none.
        const int fd = ::open(d.pad.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        ok = fd >= 0;
        if (ok) {
            const int vlaggen = ::fcntl(fd, F_GETFL);
            ok = vlaggen >= 0 && ::fcntl(fd, F_SETFL, vlaggen & ~O_NONBLOCK) == 0 && Kopieer(werk, fd);
            ok = ::close(fd) == 0 && ok;
        }
    }
    ::unlink(werk.c_str());
    return ok;
}

}  // namespace

bool Uitvoer_Controleer(const std::vector<std::string>& invoer, const std::vector<UitvoerBestand>& uitvoer) {
    Invoer() = invoer;
    // An input is a file: a device, a pipe or a folder would be read without end or wait for ever.
    for (const std::string& i : invoer) {
        struct stat st {};
        if (!i.empty() && ::stat(Echt(i).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            Invoer_Weiger(i, 0, "-", Invoer_Tekst(TXT_GEEN_BESTAND));
            return false;
        }
        if (!Invoer_Bestaat(i)) return false;
    }
    std::vector<std::pair<std::string, std::string>> sloten;  // lock file, the output it is for
    for (size_t k = 0; k < uitvoer.size(); ++k) {
        const UitvoerBestand& u = uitvoer[k];
        if (u.pad.empty()) continue;
        if (const std::string* i = InvoerVan(u.pad)) {
            Weiger(u.optie, u.pad, *i);
            return false;
        }
        // Two outputs in one file: the second would replace the first. A device or the console
        // (/dev/stdout) takes both as they come.
        const Doel d = Bepaal(u.pad);
        if (d.soort == Doel::Console || d.soort == Doel::Apparaat) continue;
        for (size_t j = 0; j < k; ++j)
            if (!uitvoer[j].pad.empty() && Zelfde(uitvoer[j].pad, u.pad)) {
                Meld(Invoer_Tekst(TXT_TWEE_UITVOEREN, u.optie.c_str(), win32::Utf8ToCp1252(u.pad).c_str(), uitvoer[j].optie.c_str()));
                return false;
            }
        if (d.soort == Doel::Bestand) sloten.push_back({SlotVan(Plaats(u.pad).string()), u.pad});
    }
    // In one order for every run, so that two runs with sets in common never wait for each other.
    std::sort(sloten.begin(), sloten.end());
    for (const auto& [slot, pad] : sloten) Neem(slot, pad, true);
    return true;
}

bool Uitvoer_Schrijf(const std::string& pad, const std::function<bool(const std::string&)>& schrijf) {
    if (pad.empty()) return false;
    if (const std::string* i = InvoerVan(pad)) {
        Weiger("-", pad, *i);
        return false;
    }
    const Doel d = Bepaal(pad);
    const std::string ext = fs::path(d.pad).extension().string();
    if (d.soort == Doel::Geen) return false;
    if (d.soort != Doel::Bestand) return SchrijfNaar(d, ext, schrijf);
    // An output the job names only now (not among those it checked first): written only when no
    // other run holds it.
    const fs::path echt = Plaats(pad);
    if (!Neem(SlotVan(echt.string()), pad, false)) {
        Meld(Invoer_Tekst(TXT_BEZET, win32::Utf8ToCp1252(pad).c_str()));
        return false;
    }
    if (Houdt(SlotVan(echt.string()))) RuimOp(echt.string());
    struct stat oud {};
    const bool bestaat = ::stat(echt.c_str(), &oud) == 0;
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
    std::string werk = (echt.parent_path() / ("." + echt.filename().string() + ".krcon-nieuw-XXXXXX" + ext)).string();
    if (!NieuwBestand(werk, ext)) return false;
    bool ok = schrijf(werk);
    if (ok) ok = OpSchijf(werk) && ::chmod(werk.c_str(), modus) == 0 && ::rename(werk.c_str(), echt.c_str()) == 0;
    if (!ok) ::unlink(werk.c_str());
    return ok;
}

bool Uitvoer_Tekst(CKrgPagina* pagina, const std::string& txt) {
    char tijdelijk[] = "/tmp/krcon-host-rapportXXXXXX";
    const int fd = txt.empty() ? mkstemp(tijdelijk) : -1;
    if (txt.empty() && fd < 0) return false;
    if (fd >= 0) close(fd);
    const std::string pad = txt.empty() ? std::string(tijdelijk) : Invoer_Echt(txt);
    const auto schrijf = [&](const std::string& p) { return krg_SchrijfTekst(pagina, p.c_str()) != 0; };
    const bool ok = txt.empty() ? schrijf(pad) : Uitvoer_Schrijf(txt, schrijf);
    // The copy to the console reads the file back: only a regular file other than the console's
    // own (a report sent to /dev/stdout or a pipe is there already and cannot be read back).
    struct stat bestand{}, console{};
    const bool terug = ::stat(pad.c_str(), &bestand) == 0 && S_ISREG(bestand.st_mode) &&
                       !(::fstat(STDOUT_FILENO, &console) == 0 && console.st_dev == bestand.st_dev && console.st_ino == bestand.st_ino);
    if (ok && terug) {
        std::ifstream in(pad);
        std::string lijn;
        std::fflush(stdout);
        while (std::getline(in, lijn)) std::printf("%s\n", lijn.c_str());
        std::fflush(stdout);
    }
    if (txt.empty()) std::remove(tijdelijk);
    return ok;
}

void Uitvoer_NietGeschreven(const std::string& pad) { Meld(Invoer_Tekst(TXT_NIET_GESCHREVEN, win32::Utf8ToCp1252(pad).c_str())); }

void Uitvoer_OnbekendeOptie(const std::string& job, const std::string& optie, const std::vector<std::string>& opties) {
    const std::string naaste = Invoer_Naaste(optie, opties);
    const std::string o = win32::Utf8ToCp1252(optie);
    // An option of the job at the end of the line, without the file or value it takes.
    const bool bekend = std::find(opties.begin(), opties.end(), optie) != opties.end();
    Meld(bekend            ? Invoer_Tekst(TXT_ZONDER_WAARDE, job.c_str(), o.c_str())
         : naaste.empty() ? Invoer_Tekst(TXT_ONBEKENDE_OPTIE, job.c_str(), o.c_str())
                          : Invoer_Tekst(TXT_ONBEKENDE_OPTIE_NAAST, job.c_str(), o.c_str(), naaste.c_str()));
}
