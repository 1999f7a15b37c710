// The verification tables: every row a branch of a check, its hand value beside what the host
// prints. Runs each distinct job of a table once, reads the printed number by the row's pattern
// and compares it with the hand value within the row's tolerance; writes the verification
// manual's section of the table on request.
//
//   verificatie --host H --invoer DIR [--voorbeelden DIR] [--werk DIR] TABLE.tsv ...
//               [--handboek OUT.md] [--vergelijk DOC.md]
//   verificatie --secties [--kop KOP.md] [--handboek OUT.md] [--vergelijk DOC.md] SECTION.md ...
//
// The jobs of a table run side by side (KR_PARALLEL at a time, else as many as the machine has
// cores). The second form puts the manual together from the sections the tables' runs wrote.
//
// A table is UTF-8, tab-separated: a header line, then one row a branch with the columns
// tak, opdracht, grootheid, patroon, hand, tol, artikel, afleiding, door. Lines starting with
// `#` before the header give the section's title (the first) and its introduction (the rest);
// later `#` lines are notes that stay in the table file. A hand value "=branch" asks for the value
// that an earlier branch of the same table prints (one member through two jobs); "*" marks such a
// reference branch, which passes on any number it prints. A job of steps, `a && b`, runs b after a
// in the work folder, the report beside b (a design saved by a and run again by b).
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gedeeld.h"

namespace {

using namespace verificatie;

const char* const kKolommen[] = {"tak", "opdracht", "grootheid", "patroon", "hand",
                                 "tol", "artikel", "afleiding", "door"};
constexpr size_t kAantalKolommen = sizeof(kKolommen) / sizeof(kKolommen[0]);

struct Rij {
  int regel = 0;
  std::string tak, opdracht, grootheid, patroon, hand, tol, artikel, afleiding, door;
};

struct Tabel {
  std::string bestand;
  std::string titel;
  std::vector<std::string> inleiding;
  std::vector<Rij> rijen;
};


bool LeesTabel(const std::string& pad, Tabel& t, std::string& fout) {
  std::ifstream in(pad);
  if (!in) {
    fout = pad + ": cannot be read";
    return false;
  }
  t.bestand = pad;
  std::string regel;
  int nr = 0;
  bool kop = false;
  std::set<std::string> takken;
  while (std::getline(in, regel)) {
    ++nr;
    if (!regel.empty() && regel.back() == '\r') regel.pop_back();
    if (Bijgesneden(regel).empty()) continue;
    if (regel[0] == '#') {
      if (kop) continue;
      std::string tekst = Bijgesneden(regel.substr(1));
      if (t.titel.empty())
        t.titel = tekst;
      else
        t.inleiding.push_back(tekst);
      continue;
    }
    std::vector<std::string> v = Splits(regel, '\t');
    if (!kop) {
      if (v.size() != kAantalKolommen) {
        fout = pad + ":" + std::to_string(nr) + ": the header must name the " +
               std::to_string(kAantalKolommen) + " columns";
        return false;
      }
      for (size_t i = 0; i < kAantalKolommen; ++i) {
        if (Bijgesneden(v[i]) != kKolommen[i]) {
          fout = pad + ":" + std::to_string(nr) + ": column " + std::to_string(i + 1) +
                 " must be '" + kKolommen[i] + "'";
          return false;
        }
      }
      kop = true;
      continue;
    }
    if (v.size() != kAantalKolommen) {
      fout = pad + ":" + std::to_string(nr) + ": " + std::to_string(v.size()) +
             " columns, expected " + std::to_string(kAantalKolommen);
      return false;
    }
    for (auto& x : v) x = Bijgesneden(x);
    Rij r{nr, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
    if (r.tak.empty() || r.opdracht.empty() || r.grootheid.empty() || r.hand.empty()) {
      fout = pad + ":" + std::to_string(nr) + ": tak, opdracht, grootheid and hand are required";
      return false;
    }
    if (!takken.insert(r.tak).second) {
      fout = pad + ":" + std::to_string(nr) + ": branch '" + r.tak + "' stands twice";
      return false;
    }
    t.rijen.push_back(r);
  }
  if (!kop) {
    fout = pad + ": no header line";
    return false;
  }
  return true;
}

struct Oordeel {
  bool goed = false;
  std::string programma;  // what the program gives, as printed
  std::string waarom;
};

Oordeel Beoordeel(const Rij& r, const Uitkomst& u) {
  Oordeel o;
  if (!u.fout.empty()) {
    o.waarom = u.fout;
    return o;
  }
  double hand = 0, tol = 0;
  int hd = 0;
  if (!LeesGetal(r.hand, hand, hd)) {
    o.waarom = "the hand value '" + r.hand + "' is not a number";
    return o;
  }
  if (!r.tol.empty()) {
    int td = 0;
    if (!LeesGetal(r.tol, tol, td) || tol < 0) {
      o.waarom = "the tolerance '" + r.tol + "' is not a number";
      return o;
    }
  }
  if (r.grootheid == "exit") {
    o.programma = std::to_string(u.rc);
    o.goed = (u.rc == static_cast<int>(hand));
    if (!o.goed) o.waarom = "exit code " + o.programma + ", hand " + r.hand;
    return o;
  }
  if (r.patroon.empty()) {
    o.waarom = "no pattern";
    return o;
  }
  std::smatch m;
  try {
    std::regex re(r.patroon, std::regex::ECMAScript);
    if (!std::regex_search(u.tekst, m, re) || m.size() < 2) {
      o.waarom = "the pattern is not in the report (exit code " + std::to_string(u.rc) + ")";
      return o;
    }
  } catch (const std::regex_error& e) {
    o.waarom = std::string("the pattern is not a regular expression: ") + e.what();
    return o;
  }
  o.programma = m[1].str();
  double p = 0;
  int pd = 0;
  if (!LeesGetal(o.programma, p, pd)) {
    o.waarom = "the program's '" + o.programma + "' is not a number";
    return o;
  }
  // The printed value is rounded to its last digit: half of it is allowed besides the tolerance.
  double ruimte = tol * std::fabs(hand) + 0.5 * std::pow(10.0, -pd) * (1 + 1e-9);
  o.goed = std::fabs(p - hand) <= ruimte;
  if (!o.goed) {
    std::ostringstream w;
    w << "program " << o.programma << ", hand " << r.hand << ", difference "
      << (hand != 0 ? 100.0 * (p - hand) / std::fabs(hand) : p - hand) << (hand != 0 ? " %" : "");
    o.waarom = w.str();
  }
  return o;
}

std::string InvoerVan(const std::string& opdracht) {
  return "`" + opdracht + "`";
}

void SchrijfSectie(std::ostream& os, const Tabel& t, const std::vector<Oordeel>& oordelen) {
  os << "## " << (t.titel.empty() ? t.bestand : t.titel) << "\n\n";
  for (const auto& l : t.inleiding) os << l << "\n";
  if (!t.inleiding.empty()) os << "\n";
  os << "| branch | job | quantity | clause | derivation | hand | program | tol | by |\n";
  os << "| --- | --- | --- | --- | --- | ---: | ---: | ---: | --- |\n";
  for (size_t i = 0; i < t.rijen.size(); ++i) {
    const Rij& r = t.rijen[i];
    const Oordeel& o = oordelen[i];
    std::string prog = o.programma.empty() ? "-" : o.programma;
    if (!o.goed) prog += " (differs)";
    std::string tol = r.grootheid == "exit" ? "exact" : (r.tol.empty() ? "0" : r.tol);
    os << "| " << Cel(r.tak) << " | " << Cel(InvoerVan(r.opdracht)) << " | " << Cel(r.grootheid)
       << " | " << Cel(r.artikel) << " | " << Cel(r.afleiding) << " | " << Cel(r.hand) << " | "
       << Cel(prog) << " | " << Cel(tol) << " | " << Cel(r.door) << " |\n";
  }
  os << "\n";
}

int Gebruik() {
  std::cerr << "usage: verificatie --host H --invoer DIR [--voorbeelden DIR] [--werk DIR]\n"
               "                   [--handboek OUT.md] [--vergelijk DOC.md] [--kop KOP.md] "
               "TABLE.tsv ...\n"
               "       verificatie --secties [--kop KOP.md] [--handboek OUT.md] [--vergelijk DOC.md] SECTION.md ...\n";
  return 1;
}

// The manual from the sections the tables' runs wrote (--handboek of each), behind its head.
int Samenvoegen(int argc, char** argv) {
  std::string kop, vergelijk, handboek;
  std::vector<std::string> delen;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    std::string* doel = a == "--kop" ? &kop : a == "--vergelijk" ? &vergelijk : a == "--handboek" ? &handboek : nullptr;
    if (doel) {
      if (++i == argc) return Gebruik();
      *doel = argv[i];
    } else if (a.rfind("--", 0) == 0) {
      return Gebruik();
    } else {
      delen.push_back(a);
    }
  }
  std::string doc = kop.empty() ? "" : LeesAlles(kop);
  for (const auto& d : delen) {
    if (!IsBestand(d)) {
      std::cout << d << ": the section is missing (its table did not run)\n";
      return 1;
    }
    doc += LeesAlles(d);
  }
  if (!handboek.empty()) {
    std::ofstream uit(handboek, std::ios::binary);
    uit << doc;
    if (!uit.flush()) {
      std::cerr << handboek << ": cannot be written\n";
      return 1;
    }
  }
  if (!vergelijk.empty() && LeesAlles(vergelijk) != doc) {
    std::cout << vergelijk << " is not what the tables and the program give now: run "
                 "scripts/verificatie\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--secties") return Samenvoegen(argc, argv);
  std::string host, werk = ".", handboek, vergelijk, kop;
  std::vector<std::string> mappen, tabellen;
  if (!LeesArgumenten(argc, argv,
                      {{"--host", &host}, {"--werk", &werk}, {"--handboek", &handboek}, {"--vergelijk", &vergelijk},
                       {"--kop", &kop}},
                      mappen, tabellen) ||
      host.empty() || tabellen.empty())
    return Gebruik();
  // The jobs run in the work folder: every path they are given is made absolute first.
  MaakAbsoluut(host, werk, mappen);
  // no manual of an earlier run stands in for this one
  if (!handboek.empty()) {
    std::error_code ec;
    std::filesystem::remove(handboek, ec);
  }

  std::ostringstream doc;
  if (!kop.empty()) doc << LeesAlles(kop);
  int afwijkend = 0, rijen = 0;
  for (const auto& pad : tabellen) {
    Tabel t;
    std::string fout;
    if (!LeesTabel(pad, t, fout)) {
      std::cerr << fout << "\n";
      return 1;
    }
    // each distinct job once, side by side
    std::vector<std::string> opdrachten;
    {
      std::set<std::string> gezien;
      for (const auto& r : t.rijen)
        if (gezien.insert(r.opdracht).second) opdrachten.push_back(r.opdracht);
    }
    std::map<std::string, Uitkomst> runs;
    {
      std::vector<Uitkomst> u = VoerAlle(host, mappen, werk, opdrachten);
      for (size_t i = 0; i < opdrachten.size(); ++i) runs.emplace(opdrachten[i], std::move(u[i]));
    }
    std::vector<Oordeel> oordelen;
    for (const auto& r : t.rijen) {
      auto it = runs.find(r.opdracht);
      // "=branch": one answer by two routes, the value the other branch of the table prints
      if (r.hand == "*") {
        // the route's reference: the value it prints, which the route's other branches must give
        Rij ander = r;
        ander.hand = r.grootheid == "exit" ? std::to_string(it->second.rc) : "1";
        ander.tol = "1e300";
        oordelen.push_back(Beoordeel(ander, it->second));
      } else if (!r.hand.empty() && r.hand[0] == '=') {
        Rij ander = r;
        ander.hand.clear();
        for (size_t j = 0; j < oordelen.size(); ++j)
          if (t.rijen[j].tak == r.hand.substr(1) && oordelen[j].goed) ander.hand = oordelen[j].programma;
        if (ander.hand.empty()) {
          Oordeel o;
          o.waarom = "'" + r.hand.substr(1) + "' is no earlier branch of the table that passes";
          oordelen.push_back(o);
        } else {
          oordelen.push_back(Beoordeel(ander, it->second));
        }
      } else {
        oordelen.push_back(Beoordeel(r, it->second));
      }
      ++rijen;
      if (!oordelen.back().goed) {
        ++afwijkend;
        std::cout << pad << ":" << r.regel << ": " << r.tak << " (" << r.grootheid
                  << "): " << oordelen.back().waarom << "\n";
      }
    }
    // a check that was not made never stands beside a verdict that says the member satisfies
    for (const auto& [opdracht, u] : runs) {
      // a count of parts ("0 niet getoetst of geweigerd" in a project's verdict) is no remark
      static const std::regex opmerking("(^|[^0-9] )niet getoetst");
      if (u.rc == 0 && std::regex_search(u.tekst, opmerking)) {
        ++afwijkend;
        std::cout << pad << ": `" << opdracht << "`: \"niet getoetst\" stands beside \"voldoet\" (exit 0)\n";
      }
    }
    SchrijfSectie(doc, t, oordelen);
  }
  std::cout << rijen << " rows, " << afwijkend << " differ\n";
  if (!handboek.empty()) {
    std::ofstream uit(handboek, std::ios::binary);
    uit << doc.str();
    if (!uit.flush()) {
      std::cerr << handboek << ": cannot be written\n";
      return 1;
    }
  }
  if (!vergelijk.empty() && LeesAlles(vergelijk) != doc.str()) {
    std::cout << vergelijk << " is not what the tables and the program give now: run "
                 "scripts/verificatie\n";
    return 1;
  }
  return afwijkend == 0 ? 0 : 1;
}
