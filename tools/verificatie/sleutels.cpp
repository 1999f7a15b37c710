// Keys that change nothing: each `key = value` line of a job's input changed as a user would (a
// number times 1.2, `ja` and `nee` turned), the job run again, and the numbers of the two reports
// compared. A key whose change moves no number but its own echo, and not the exit code, is named,
// unless the list of keys without effect gives it with the docs' reason; a key of that list that
// acts now is named too.
//
//   verificatie-sleutels --host H --invoer DIR [--voorbeelden DIR] [--werk DIR]
//                        [--zonder-effect LIST.tsv] [--schrijf LIST.tsv] JOB ...
//
// The runs go side by side (KR_PARALLEL at a time, else as many as the machine has cores).
// JOB is a job as given to the host ("module pons pons.txt", "staal ipe300_ligger.txt"); LIST.tsv
// has the columns opdracht, sleutel, wijziging, waarom.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gedeeld.h"

namespace {

using namespace verificatie;

std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Every number of a text, as the report prints it.
std::vector<double> Getallen(const std::string& tekst) {
  std::vector<double> v;
  size_t i = 0;
  while (i < tekst.size()) {
    unsigned char c = static_cast<unsigned char>(tekst[i]);
    bool begin = std::isdigit(c) || ((c == '-' || c == '.') && i + 1 < tekst.size() &&
                                     std::isdigit(static_cast<unsigned char>(tekst[i + 1])));
    if (!begin) {
      ++i;
      continue;
    }
    size_t e = i + 1;
    while (e < tekst.size() && (std::isdigit(static_cast<unsigned char>(tekst[e])) || tekst[e] == '.')) ++e;
    v.push_back(std::strtod(tekst.substr(i, e - i).c_str(), nullptr));
    i = e;
  }
  return v;
}

bool Zelfde(double a, double b) { return std::fabs(a - b) <= 1e-9 + 5e-3 * std::max(std::fabs(a), std::fabs(b)); }

// Whether the reports differ in more than the echo of the changed value (oud, nieuw in any unit
// the report prints them: the same number or a thousandth or thousand times it).
bool Verschilt(const std::string& a, const std::string& b, double oud, double nieuw) {
  std::vector<double> x = Getallen(a), y = Getallen(b);
  std::multiset<double> mx(x.begin(), x.end()), my(y.begin(), y.end());
  auto echo = [&](double g, double w) {
    for (double f : {1.0, 1e-3, 1e3, 1e-6, 1e6, 0.1, 10.0})
      if (Zelfde(std::fabs(g), std::fabs(w * f))) return true;
    return false;
  };
  std::vector<double> alleenA, alleenB;
  std::set_difference(mx.begin(), mx.end(), my.begin(), my.end(), std::back_inserter(alleenA));
  std::set_difference(my.begin(), my.end(), mx.begin(), mx.end(), std::back_inserter(alleenB));
  for (double g : alleenA)
    if (!echo(g, oud)) return true;
  for (double g : alleenB)
    if (!echo(g, nieuw)) return true;
  return false;
}

int Gebruik() {
  std::cerr << "usage: verificatie-sleutels --host H --invoer DIR [--voorbeelden DIR] [--werk DIR]\n"
               "                            [--zonder-effect LIST.tsv] [--schrijf LIST.tsv] JOB ...\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host, werk = ".", lijstPad, schrijf;
  std::vector<std::string> mappen, opdrachten;
  if (!LeesArgumenten(argc, argv, {{"--host", &host}, {"--werk", &werk}, {"--zonder-effect", &lijstPad}, {"--schrijf", &schrijf}},
                      mappen, opdrachten) ||
      host.empty() || opdrachten.empty())
    return Gebruik();
  MaakAbsoluut(host, werk, mappen);

  // opdracht \t sleutel \t wijziging -> waarom
  std::map<std::string, std::pair<std::string, bool>> lijst;
  if (!lijstPad.empty()) {
    std::string tekst = LeesAlles(lijstPad);
    bool kop = false;
    for (auto regel : Splits(tekst, '\n')) {
      if (!regel.empty() && regel.back() == '\r') regel.pop_back();
      if (Bijgesneden(regel).empty() || regel[0] == '#') continue;
      if (!kop) {
        kop = true;
        continue;
      }
      std::vector<std::string> v = Splits(regel, '\t');
      if (v.size() != 4) {
        std::cerr << lijstPad << ": " << regel << ": 4 columns expected\n";
        return 1;
      }
      lijst[v[0] + "\t" + v[1] + "\t" + v[2]] = {v[3], false};
    }
  }

  // First every job and every changed input, then all of them run side by side, then compared.
  struct Wijziging {
    size_t basis;  // the job's place in `opdrachten`
    std::string sleutel, wijziging;
    double oud = 0, nieuw = 0;
    std::string basisNaam, kopieNaam;  // the input's file name in the two runs
  };
  int fouten = 0, volgnummer = 0;
  std::vector<std::string> runs;       // the base jobs first, one for each job; then the changed ones
  std::vector<Wijziging> wijzigingen;
  std::vector<std::string> gewijzigdeRuns;
  for (size_t o = 0; o < opdrachten.size(); ++o) {
    const std::string& opdracht = opdrachten[o];
    std::istringstream ss(opdracht);
    std::vector<std::string> w;
    for (std::string x; ss >> x;) w.push_back(x);
    size_t plek = 0;
    const std::string bron = InvoerVanOpdracht(w, mappen, plek);
    if (bron.empty()) {
      std::cout << opdracht << ": names no input file of the folders\n";
      ++fouten;
      continue;
    }
    std::vector<std::string> regels = Splits(LeesAlles(bron), '\n');
    // In a file of sections a key is named with its section ("[PROFIELALGEMEEN-1] l"): the same
    // key of two members is two keys.
    std::string sectie;
    for (size_t r = 0; r < regels.size(); ++r) {
      std::string l = regels[r];
      size_t h = l.find('#');
      if (h != std::string::npos) l = l.substr(0, h);
      if (const std::string kop = Bijgesneden(l); kop.size() > 2 && kop.front() == '[' && kop.back() == ']') {
        sectie = kop;
        continue;
      }
      size_t is = l.find('=');
      if (is == std::string::npos) continue;
      std::string sleutel = Bijgesneden(l.substr(0, is)), waarde = Bijgesneden(l.substr(is + 1));
      if (sleutel.empty() || sleutel.find(' ') != std::string::npos || waarde.empty()) continue;
      static const std::set<std::string> kader = {"project", "projectnummer", "opdrachtgever", "constructeur",
                                                  "datum", "onderdeel", "omschrijving", "blad", "eenheden"};
      if (kader.count(Klein(sleutel))) continue;
      Wijziging wz{o, sectie.empty() ? sleutel : sectie + " " + sleutel, "", 0, 0, "", ""};
      std::string ander;
      char* eind = nullptr;
      std::string punt = waarde;
      std::replace(punt.begin(), punt.end(), ',', '.');
      double x = std::strtod(punt.c_str(), &eind);
      if (Klein(waarde) == "ja" || Klein(waarde) == "nee") {
        ander = Klein(waarde) == "ja" ? "nee" : "ja";
        wz.wijziging = waarde + " -> " + ander;
      } else if (eind && *eind == '\0' && x != 0) {
        std::ostringstream os;
        os.precision(10);
        os << x * 1.2;
        ander = os.str();
        wz.oud = x;
        wz.nieuw = x * 1.2;
        wz.wijziging = "x1.2";
      } else {
        continue;
      }
      std::vector<std::string> kopie = regels;
      kopie[r] = sleutel + " = " + ander;
      std::string pad = werk + "/sl" + std::to_string(++volgnummer) + "_" + std::filesystem::path(bron).filename().string();
      {
        std::ofstream f(pad, std::ios::binary);
        for (size_t i = 0; i < kopie.size(); ++i) f << kopie[i] << (i + 1 < kopie.size() ? "\n" : "");
      }
      std::string gewijzigd;
      for (size_t i = 0; i < w.size(); ++i) gewijzigd += (i ? " " : "") + (i == plek ? pad : w[i]);
      wz.basisNaam = std::filesystem::path(bron).filename().string();
      wz.kopieNaam = std::filesystem::path(pad).filename().string();
      wijzigingen.push_back(wz);
      gewijzigdeRuns.push_back(gewijzigd);
    }
  }
  runs = opdrachten;
  runs.insert(runs.end(), gewijzigdeRuns.begin(), gewijzigdeRuns.end());
  const std::vector<Uitkomst> uitkomsten = VoerAlle(host, mappen, werk, runs);

  // The input's name differs between the two runs ("sl12_..." holds a number of its own): leave
  // out the head line, every line that names the input file and a connection's "Bestand:" line
  // with the lines its long path wraps onto.
  auto zonderKop = [](const std::string& t, const std::string& naam) {
    std::string s;
    bool bestand = false;
    for (const auto& regel : Splits(t, '\n')) {
      if (bestand && regel.rfind("        ", 0) == 0) continue;
      bestand = regel.rfind("Bestand:", 0) == 0;
      if (bestand || regel.find("Invoer:") != std::string::npos || regel.find(naam) != std::string::npos) continue;
      s += regel + "\n";
    }
    return s;
  };
  int getoetst = 0;
  std::ostringstream nieuw;
  for (size_t i = 0; i < wijzigingen.size(); ++i) {
    const Wijziging& wz = wijzigingen[i];
    const std::string& opdracht = opdrachten[wz.basis];
    const Uitkomst& basis = uitkomsten[wz.basis];
    const Uitkomst& u = uitkomsten[opdrachten.size() + i];
    ++getoetst;
    if (!basis.fout.empty() || !u.fout.empty()) {
      std::cout << "`" << opdracht << "`: " << wz.sleutel << " " << wz.wijziging << ": "
                << (basis.fout.empty() ? u.fout : basis.fout) << "\n";
      ++fouten;
      continue;
    }
    bool werkt = u.rc != basis.rc || Verschilt(zonderKop(basis.tekst, wz.basisNaam), zonderKop(u.tekst, wz.kopieNaam), wz.oud, wz.nieuw);
    std::string k = opdracht + "\t" + wz.sleutel + "\t" + wz.wijziging;
    auto it = lijst.find(k);
    if (it != lijst.end()) it->second.second = true;
    if (!werkt) {
      nieuw << k << "\t" << (it != lijst.end() ? it->second.first : "") << "\n";
      if (it == lijst.end()) {
        std::cout << "`" << opdracht << "`: " << wz.sleutel << " " << wz.wijziging
                  << " changes no figure and not the verdict\n";
        ++fouten;
      }
    } else if (it != lijst.end()) {
      std::cout << "`" << opdracht << "`: " << wz.sleutel << " " << wz.wijziging
                << " acts now: take it from the list of keys without effect\n";
      ++fouten;
    }
  }
  for (const auto& [k, v] : lijst)
    if (!v.second) {
      std::cout << lijstPad << ": " << k << ": no such key of the jobs\n";
      ++fouten;
    }
  if (!schrijf.empty()) {
    std::ofstream f(schrijf, std::ios::binary);
    f << "# Keys of the shipped examples whose change moves no figure, with the docs' reason\n"
         "opdracht\tsleutel\twijziging\twaarom\n"
      << nieuw.str();
  }
  std::cout << getoetst << " changed keys, " << fouten << " findings\n";
  return fouten == 0 ? 0 : 1;
}
