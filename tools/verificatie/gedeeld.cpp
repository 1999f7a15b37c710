/*
 * Runs a host program on jobs given as text, collects what it prints, and reads numbers, command
 * lines and input paths for the tools around it. VoerAlle hands jobs to threads, each thread calls
 * Voer, and Voer resolves file names and starts a child process per step through VoerUit. Console
 * and report travel through files in the work folder whose names carry the job number, so jobs
 * running together need different numbers. MaakAbsoluut has to come before any job when paths are
 * relative, because the child changes its directory before the host is executed.
 */
#include "gedeeld.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace verificatie {

// Keeps empty parts, so n separators give n + 1 parts: "a,,b" gives "a", "" and "b", and an empty
// string gives one empty part. Callers that count columns depend on this.
std::vector<std::string> Splits(const std::string& s, char teken) {
  std::vector<std::string> delen;
  std::string deel;
  for (char c : s) {
    if (c == teken) {
      delen.push_back(deel);
      deel.clear();
    } else {
      deel += c;
    }
  }
  delen.push_back(deel);
  return delen;
}

// Strips spaces and carriage returns only; a tab at either end stays.
std::string Bijgesneden(const std::string& s) {
  size_t b = s.find_first_not_of(" \r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \r");
  return s.substr(b, e - b + 1);
}

// stat follows symbolic links, so a link to a regular file counts, while a folder or a missing
// path does not.
bool IsBestand(const std::string& p) {
  struct stat st {};
  return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string LeesAlles(const std::string& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

namespace {

// Runs one command of the host in the work folder, its console into `console`; false (with the
// reason in `fout`) when it cannot be started, runs longer than two minutes or ends by a signal.
bool VoerUit(const std::string& host, std::vector<std::string> args, const std::string& werk,
             const std::string& console, int& rc, std::string& fout) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // The actions run in the order they are added: stdout must be open before stderr is duplicated
  // from it, and the console path is opened before the change of folder.
  posix_spawn_file_actions_addopen(&fa, 1, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&fa, 1, 2);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addchdir_np(&fa, werk.c_str());
  // These pointers lead into the strings of `args`, which must stay unchanged until the spawn; the
  // list ends with a null pointer.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // The jobs are read for their figures: a sanitized host skips its leak scan at exit, a large
  // share of a short job's time (the host's own tests keep it).
  static const std::vector<std::string> omgeving = [] {
    // Built once per process and shared by all threads, so a later change of the environment does
    // not reach the jobs.
    std::vector<std::string> v;
    bool asan = false;
    for (char** e = environ; *e; ++e) {
      std::string w = *e;
      if (w.rfind("ASAN_OPTIONS=", 0) == 0) {
        asan = true;
        // 13 is the length of "ASAN_OPTIONS=": a colon is needed only when options already follow
        // it. A setting that names detect_leaks itself is left as it is.
        if (w.find("detect_leaks") == std::string::npos) w += (w.size() > 13 ? ":" : "") + std::string("detect_leaks=0");
      }
      v.push_back(w);
    }
    if (!asan) v.push_back("ASAN_OPTIONS=detect_leaks=0");
    return v;
  }();
  std::vector<char*> env;
  for (const auto& w : omgeving) env.push_back(const_cast<char*>(w.c_str()));
  env.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so the message is made from `e` and not from
  // errno.
  int e = posix_spawn(&pid, host.c_str(), &fa, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&fa);
  if (e != 0) {
    fout = "cannot start " + host + ": " + std::strerror(e);
    return false;
  }
  int status = 0;
  // two minutes at the most; short jobs are seen ending within a few milliseconds
  const auto grens = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  useconds_t pauze = 1000;
  for (;;) {
    pid_t w = waitpid(pid, &status, WNOHANG);
    if (w == pid) break;
    if (std::chrono::steady_clock::now() > grens) {
      kill(pid, SIGKILL);
      // The killed child still has to be waited for, or it would remain as a zombie.
      waitpid(pid, &status, 0);
      fout = "the job ran longer than two minutes";
      return false;
    }
    usleep(pauze);
    // The pause doubles from 1 ms up to 32 ms and then stays at 50 ms, so short jobs are noticed
    // quickly and long ones cost little polling.
    pauze = std::min<useconds_t>(pauze * 2, 50000);
  }
  if (!WIFEXITED(status)) {
    fout = "the job ended by a signal";
    return false;
  }
  // A nonzero exit code still counts as having run; judging it is left to the caller.
  rc = WEXITSTATUS(status);
  return true;
}

}  // namespace

// An empty `fout` means the last step ran to its own exit; otherwise `rc` keeps its initial -1 and
// `tekst` stays empty.
Uitkomst Voer(const std::string& host, const std::vector<std::string>& mappen,
              const std::string& werk, const std::string& opdracht, int volgnummer) {
  Uitkomst u;
  // A job of steps, `a && b`: the steps before the last prepare what it reads (a file a step
  // writes into the work folder); the job's outcome is the last step's.
  std::vector<std::vector<std::string>> stappen(1, std::vector<std::string>{host});
  std::istringstream ss(opdracht);
  for (std::string w; ss >> w;) {
    if (w == "&&") {
      stappen.push_back({host});
      continue;
    }
    std::string gevonden = w;
    if (w.rfind("--", 0) != 0) {
      // a file of the folders, or one after `<name>=` (a project's `kipstabiliteit=<input>`)
      const size_t is = w.find('=');
      const std::string voor = is == std::string::npos ? "" : w.substr(0, is + 1);
      const std::string naam = w.substr(voor.size());
      // The first folder holding the file wins, and the whole word is tried before the part after
      // '='. A word that matches nowhere is passed on unchanged.
      for (const auto& m : mappen) {
        if (IsBestand(m + "/" + w)) {
          gevonden = m + "/" + w;
          break;
        }
        if (!voor.empty() && !naam.empty() && IsBestand(m + "/" + naam)) {
          gevonden = voor + m + "/" + naam;
          break;
        }
      }
    }
    stappen.back().push_back(gevonden);
  }
  const std::string stam = werk + "/job" + std::to_string(volgnummer);
  for (size_t i = 0; i + 1 < stappen.size(); ++i) {
    const std::string console = stam + ".stap" + std::to_string(i + 1) + ".console";
    int rc = -1;
    if (!VoerUit(host, stappen[i], werk, console, rc, u.fout)) return u;
    // a step that is refused prepares nothing: the job cannot be judged
    if (rc == 1) {
      // Only exit code 1 stops the job here; after any other code the next step still runs.
      u.fout = "step " + std::to_string(i + 1) + " of the job was refused (exit code 1): " + LeesAlles(console);
      return u;
    }
  }
  std::string rapport = stam + ".txt";
  std::string console = stam + ".console";
  // A report left by an earlier run with the same number would otherwise be read as this job's if
  // the host wrote none.
  unlink(rapport.c_str());
  std::vector<std::string> args = stappen.back();
  args.push_back("--txt");
  args.push_back(rapport);
  if (!VoerUit(host, args, werk, console, u.rc, u.fout)) return u;
  u.tekst = LeesAlles(console) + "\n" + LeesAlles(rapport);
  return u;
}

std::vector<Uitkomst> VoerAlle(const std::string& host, const std::vector<std::string>& mappen,
                               const std::string& werk, const std::vector<std::string>& opdrachten,
                               int eerste, unsigned parallel) {
  std::vector<Uitkomst> uit(opdrachten.size());
  if (parallel == 0) parallel = AantalParallel();
  parallel = std::max(1u, std::min<unsigned>(parallel, static_cast<unsigned>(opdrachten.size())));
  std::atomic<size_t> volgende{0};
  auto werker = [&] {
    // The atomic counter gives each index to one thread, and each thread writes only its own
    // element of the presized vector, so no lock is needed and the order of the jobs is kept.
    for (size_t i; (i = volgende++) < opdrachten.size();)
      uit[i] = Voer(host, mappen, werk, opdrachten[i], eerste + static_cast<int>(i));
  };
  std::vector<std::thread> draden;
  for (unsigned k = 1; k < parallel; ++k) draden.emplace_back(werker);
  // The calling thread works too, which is why the loop above starts at 1.
  werker();
  for (auto& d : draden) d.join();
  return uit;
}

unsigned AantalParallel() {
  if (const char* e = std::getenv("KR_PARALLEL")) {
    char* eind = nullptr;
    long n = std::strtol(e, &eind, 10);
    // Trailing text, as in "8x", an empty value or a number out of range falls through to the core
    // count, which the library may report as 0; the result is then 1.
    if (eind && *eind == '\0' && n >= 1 && n <= 256) return static_cast<unsigned>(n);
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

// Spaces are dropped and commas become points, so "1 234,5" gives 1234.5 with one decimal. The
// outputs are meaningful only when true is returned.
bool LeesGetal(std::string s, double& x, int& decimalen) {
  std::string t;
  for (char c : s) {
    if (c == ' ') continue;
    t += (c == ',') ? '.' : c;
  }
  // a minus sign as the report prints it (U+2212)
  if (t.rfind("\xe2\x88\x92", 0) == 0) t = "-" + t.substr(3);
  // a power of ten as the report prints it, "1.26·10⁸" (superscript digits), read as 1.26e8
  const std::string maal = "\xc2\xb7" "10";
  // The literal for the sign and "10" is split in two because a hex escape would otherwise take
  // the digits as its own.
  if (size_t m = t.find(maal); m != std::string::npos && m + maal.size() < t.size()) {
    static const std::pair<const char*, char> boven[] = {
        {"\xe2\x81\xb0", '0'}, {"\xc2\xb9", '1'}, {"\xc2\xb2", '2'}, {"\xc2\xb3", '3'},
        {"\xe2\x81\xb4", '4'}, {"\xe2\x81\xb5", '5'}, {"\xe2\x81\xb6", '6'}, {"\xe2\x81\xb7", '7'},
        {"\xe2\x81\xb8", '8'}, {"\xe2\x81\xb9", '9'}, {"\xe2\x81\xbb", '-'}};
    std::string macht;
    size_t i = m + maal.size();
    while (i < t.size()) {
      bool gevonden = false;
      for (const auto& [teken, cijfer] : boven)
        if (t.compare(i, std::strlen(teken), teken) == 0) {
          macht += cijfer;
          i += std::strlen(teken);
          gevonden = true;
          break;
        }
      if (!gevonden) return false;
    }
    t = t.substr(0, m) + "e" + macht;
  }
  if (t.empty()) return false;
  char* eind = nullptr;
  x = std::strtod(t.c_str(), &eind);
  // The whole text has to be consumed, and infinities and NaN are refused.
  if (eind == t.c_str() || *eind != '\0' || !std::isfinite(x)) return false;
  size_t punt = t.find('.');
  size_t e = t.find_first_of("eE");
  // Half a unit of the last digit is 0.5 * 10^-decimalen, so the count may be negative: "1.26e8"
  // gives 2 - 8 = -6, and "5e-3" gives 0 + 3 = 3.
  decimalen = 0;
  if (punt != std::string::npos)
    decimalen = static_cast<int>((e == std::string::npos ? t.size() : e) - punt - 1);
  // the last printed digit of 1.26e8 stands for 10^6, not for 10^-2
  if (e != std::string::npos) decimalen -= std::atoi(t.c_str() + e + 1);
  return true;
}

// A bare '|' would end the cell, so it is escaped.
std::string Cel(const std::string& s) {
  std::string t;
  for (char c : s) {
    if (c == '|')
      t += "\\|";
    else
      t += c;
  }
  return t;
}

bool LeesArgumenten(int argc, char** argv, const std::vector<std::pair<const char*, std::string*>>& waarden,
                    std::vector<std::string>& mappen, std::vector<std::string>& rest) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--", 0) != 0) {
      rest.push_back(a);
      continue;
    }
    // Every option takes a word, so this one check keeps each argv[++i] below in range. That word
    // is taken even when it starts with "--".
    if (i + 1 >= argc) return false;
    if (a == "--invoer" || a == "--voorbeelden") {
      mappen.push_back(argv[++i]);
      continue;
    }
    bool bekend = false;
    for (const auto& [naam, doel] : waarden)
      if (a == naam) {
        *doel = argv[++i];
        bekend = true;
        break;
      }
    if (!bekend) return false;
  }
  return true;
}

void MaakAbsoluut(std::string& host, std::string& werk, std::vector<std::string>& mappen) {
  std::error_code ec;
  // The folder must exist first, since canonical fails on a missing path; a path that fails keeps
  // its text.
  std::filesystem::create_directories(werk, ec);
  auto absoluut = [](std::string& p) {
    std::error_code e;
    auto a = std::filesystem::canonical(p, e);
    if (!e) p = a.string();
  };
  absoluut(host);
  absoluut(werk);
  for (auto& m : mappen) absoluut(m);
}

// Word order goes before folder order, and words are compared whole, without the split at '=' that
// Voer makes. `plek` is left untouched when nothing matches.
std::string InvoerVanOpdracht(const std::vector<std::string>& woorden, const std::vector<std::string>& mappen,
                              size_t& plek) {
  for (size_t i = 1; i < woorden.size(); ++i) {
    if (woorden[i].rfind("--", 0) == 0) continue;
    for (const auto& m : mappen)
      if (IsBestand(m + "/" + woorden[i])) {
        plek = i;
        return m + "/" + woorden[i];
      }
  }
  return "";
}

}  // namespace verificatie
