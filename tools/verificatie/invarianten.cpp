// Invariants over changed inputs: a job run on its input and on the input changed as a row says
// (loads scaled, a sign turned, a grade raised, a key given another value), and the two printed
// numbers compared by the row's relation.
//
//   verificatie-invarianten --host H --invoer DIR [--voorbeelden DIR] [--werk DIR] TABLE.tsv ...
//
// A table is UTF-8, tab-separated: a header line, then one row an invariant with the columns
// tak, opdracht, wijziging, grootheid, patroon, relatie, tol, toelichting. `#` lines are notes.
//
// wijziging, changes joined by " && ", applied line by line to the job's input file (the first
// word of the job that names a file of the input folders):
//   zet KEY = VALUE             the value of a `KEY = VALUE` line (added when the file has none)
//   zet [SECTION] KEY=VALUE     the same within a section of a connection file
//   schaal KEY[@i-j] K          every number of the value of a KEY line (its fields i to j) times K
//   schaal [SECTION] KEY,KEY K  the same for the keys of a section
//   vervang /REGEX/TEXT/        each line through a regular expression
// relatie: `=` the same value, `*K` the value times K, `-` the value negated, `<=` or `>=` the
// changed job's value against the first, `!=` another value (the key acts). The tolerance is
// relative, besides half a unit of the last printed digit of both.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "gedeeld.h"

namespace {

using namespace verificatie;

struct Rij {
  int regel = 0;
  std::string tak, opdracht, wijziging, grootheid, patroon, relatie, tol, toelichting;
};

std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> Woorden(const std::string& s) {
  std::istringstream ss(s);
  std::vector<std::string> w;
  for (std::string x; ss >> x;) w.push_back(x);
  return w;
}

// The key of a line: before '=' (a key = value line), or its first word (a frame item).
std::string SleutelVan(const std::string& regel, size_t& waardeBegin) {
  size_t is = regel.find('=');
  std::string eerste = Woorden(regel).empty() ? "" : Woorden(regel)[0];
  if (is != std::string::npos && (eerste.find('=') != std::string::npos ||
                                  Bijgesneden(regel.substr(0, is)).find(' ') == std::string::npos)) {
    waardeBegin = is + 1;
    return Bijgesneden(regel.substr(0, is));
  }
  size_t b = regel.find_first_not_of(" \t");
  if (b == std::string::npos) {
    waardeBegin = regel.size();
    return "";
  }
  size_t e = regel.find_first_of(" \t", b);
  waardeBegin = e == std::string::npos ? regel.size() : e;
  return regel.substr(b, (e == std::string::npos ? regel.size() : e) - b);
}

std::string Getal(double x) {
  std::ostringstream os;
  os.precision(12);
  os << x;
  return os.str();
}

// The numbers of a value times k: fields van..tot (1-based, 0: all).
std::string Geschaald(const std::string& waarde, double k, int van, int tot, bool& geraakt) {
  std::string uit;
  size_t i = 0;
  int veld = 0;
  while (i < waarde.size()) {
    if (waarde[i] == ' ' || waarde[i] == '\t' || waarde[i] == ';') {
      uit += waarde[i++];
      continue;
    }
    size_t e = waarde.find_first_of(" \t;", i);
    if (e == std::string::npos) e = waarde.size();
    std::string w = waarde.substr(i, e - i);
    ++veld;
    char* eind = nullptr;
    std::string punt = w;
    for (char& c : punt)
      if (c == ',') c = '.';
    double x = std::strtod(punt.c_str(), &eind);
    bool getal = !punt.empty() && eind && *eind == '\0';
    if (getal && (van == 0 || (veld >= van && veld <= tot))) {
      uit += Getal(x * k);
      geraakt = true;
    } else {
      uit += w;
    }
    i = e;
  }
  return uit;
}

bool Wijzig(std::vector<std::string>& regels, const std::string& wijziging, std::string& fout) {
  size_t p = 0;
  while (p <= wijziging.size()) {
    size_t e = wijziging.find(" && ", p);
    std::string w = Bijgesneden(wijziging.substr(p, e == std::string::npos ? std::string::npos : e - p));
    p = e == std::string::npos ? wijziging.size() + 1 : e + 4;
    if (w.empty()) continue;
    std::string soort = w.substr(0, w.find(' '));
    std::string rest = Bijgesneden(w.substr(soort.size()));
    std::string sectie, sectieNaam;
    if (!rest.empty() && rest[0] == '[') {
      size_t s = rest.find(']');
      if (s == std::string::npos) {
        fout = "'" + w + "': the section has no ']'";
        return false;
      }
      sectieNaam = rest.substr(0, s + 1);
      sectie = Klein(sectieNaam);
      rest = Bijgesneden(rest.substr(s + 1));
    }
    // the lines of the section (all lines when none is named)
    auto inSectie = [&](size_t i) {
      if (sectie.empty()) return true;
      for (size_t j = i + 1; j-- > 0;) {
        std::string l = Bijgesneden(regels[j]);
        if (!l.empty() && l[0] == '[') return Klein(l) == sectie;
      }
      return false;
    };
    if (soort == "zet") {
      size_t is = rest.find('=');
      if (is == std::string::npos) {
        fout = "'" + w + "': zet KEY = VALUE";
        return false;
      }
      std::string k = Bijgesneden(rest.substr(0, is)), v = Bijgesneden(rest.substr(is + 1));
      bool gezet = false;
      for (size_t i = 0; i < regels.size(); ++i) {
        size_t wb = 0;
        if (inSectie(i) && Klein(SleutelVan(regels[i], wb)) == Klein(k) &&
            regels[i].find('=') != std::string::npos) {
          regels[i] = sectie.empty() ? k + " = " + v : k + "=" + v;
          gezet = true;
        }
      }
      if (!gezet) {
        if (sectie.empty()) {
          regels.push_back(k + " = " + v);
        } else {
          // after the section's header, or a new section at the end
          size_t na = regels.size();
          for (size_t i = 0; i < regels.size() && na == regels.size(); ++i)
            if (Klein(Bijgesneden(regels[i])) == sectie) na = i + 1;
          if (na == regels.size()) {
            regels.push_back(sectieNaam);
            na = regels.size();
          }
          regels.insert(regels.begin() + static_cast<long>(na), k + "=" + v);
        }
      }
    } else if (soort == "schaal") {
      std::vector<std::string> d = Woorden(rest);
      if (d.size() != 2) {
        fout = "'" + w + "': schaal KEY[@i-j] K";
        return false;
      }
      double k = std::strtod(d[1].c_str(), nullptr);
      int van = 0, tot = 0;
      std::string sleutels = d[0];
      if (size_t a = sleutels.find('@'); a != std::string::npos) {
        std::string velden = sleutels.substr(a + 1);
        sleutels = sleutels.substr(0, a);
        van = std::atoi(velden.c_str());
        size_t s = velden.find('-');
        tot = s == std::string::npos ? van : std::atoi(velden.c_str() + s + 1);
      }
      bool geraakt = false;
      for (const auto& sl : Splits(sleutels, ',')) {
        for (size_t i = 0; i < regels.size(); ++i) {
          size_t wb = 0;
          if (!inSectie(i) || Klein(SleutelVan(regels[i], wb)) != Klein(sl)) continue;
          std::string waarde = regels[i].substr(wb);
          size_t h = waarde.find('#');
          std::string opm = h == std::string::npos ? "" : waarde.substr(h);
          if (h != std::string::npos) waarde = waarde.substr(0, h);
          regels[i] = regels[i].substr(0, wb) + Geschaald(waarde, k, van, tot, geraakt) + opm;
        }
      }
      if (!geraakt) {
        fout = "'" + w + "': no number of the input is changed";
        return false;
      }
    } else if (soort == "vervang") {
      if (rest.size() < 3 || rest[0] != '/' || rest.back() != '/') {
        fout = "'" + w + "': vervang /REGEX/TEXT/";
        return false;
      }
      std::string binnen = rest.substr(1, rest.size() - 2);
      size_t s = binnen.find('/');
      if (s == std::string::npos) {
        fout = "'" + w + "': vervang /REGEX/TEXT/";
        return false;
      }
      try {
        std::regex re(binnen.substr(0, s), std::regex::ECMAScript | std::regex::icase);
        bool geraakt = false;
        for (auto& l : regels) {
          std::string n = std::regex_replace(l, re, binnen.substr(s + 1));
          if (n != l) geraakt = true;
          l = n;
        }
        if (!geraakt) {
          fout = "'" + w + "': the expression changes no line";
          return false;
        }
      } catch (const std::regex_error&) {
        fout = "'" + w + "': no regular expression";
        return false;
      }
    } else {
      fout = "'" + w + "': a change is zet, schaal or vervang";
      return false;
    }
  }
  return true;
}

bool Lees(const Uitkomst& u, const Rij& r, double& x, int& d, std::string& gedrukt, std::string& fout) {
  if (!u.fout.empty()) {
    fout = u.fout;
    return false;
  }
  if (r.grootheid == "exit") {
    x = u.rc;
    d = 0;
    gedrukt = std::to_string(u.rc);
    return true;
  }
  try {
    std::smatch m;
    std::regex re(r.patroon, std::regex::ECMAScript);
    if (!std::regex_search(u.tekst, m, re) || m.size() < 2) {
      fout = "the pattern is not in the report (exit code " + std::to_string(u.rc) + ")";
      return false;
    }
    gedrukt = m[1].str();
  } catch (const std::regex_error&) {
    fout = "the pattern is no regular expression";
    return false;
  }
  if (!LeesGetal(gedrukt, x, d)) {
    fout = "'" + gedrukt + "' is no number";
    return false;
  }
  return true;
}

int Gebruik() {
  std::cerr << "usage: verificatie-invarianten --host H --invoer DIR [--voorbeelden DIR] [--werk DIR] TABLE.tsv ...\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host, werk = ".";
  std::vector<std::string> mappen, tabellen;
  if (!LeesArgumenten(argc, argv, {{"--host", &host}, {"--werk", &werk}}, mappen, tabellen) || host.empty() ||
      tabellen.empty())
    return Gebruik();
  MaakAbsoluut(host, werk, mappen);

  int fouten = 0, rijen = 0, volgnummer = 0;
  std::map<std::string, Uitkomst> runs;
  for (const auto& pad : tabellen) {
    std::string tekst = LeesAlles(pad);
    if (tekst.empty()) {
      std::cerr << pad << ": cannot be read\n";
      return 1;
    }
    bool kop = false;
    int nr = 0;
    for (auto regel : Splits(tekst, '\n')) {
      ++nr;
      if (!regel.empty() && regel.back() == '\r') regel.pop_back();
      if (Bijgesneden(regel).empty() || regel[0] == '#') continue;
      std::vector<std::string> v = Splits(regel, '\t');
      if (v.size() != 8) {
        std::cerr << pad << ":" << nr << ": " << v.size() << " columns, expected 8\n";
        return 1;
      }
      if (!kop) {
        kop = true;
        continue;
      }
      for (auto& x : v) x = Bijgesneden(x);
      Rij r{nr, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]};
      ++rijen;
      auto meld = [&](const std::string& waarom) {
        std::cout << pad << ":" << nr << ": " << r.tak << ": " << waarom << "\n";
        ++fouten;
      };
      // the input file and the job on the changed copy
      std::vector<std::string> w = Woorden(r.opdracht);
      size_t plek = 0;
      const std::string bron = InvoerVanOpdracht(w, mappen, plek);
      if (bron.empty()) {
        meld("the job names no input file of the folders");
        continue;
      }
      std::vector<std::string> inhoud = Splits(LeesAlles(bron), '\n');
      std::string fout;
      if (!Wijzig(inhoud, r.wijziging, fout)) {
        meld(fout);
        continue;
      }
      std::string kopie = werk + "/inv" + std::to_string(++volgnummer) + "_" +
                          std::filesystem::path(bron).filename().string();
      {
        std::ofstream f(kopie, std::ios::binary);
        for (size_t i = 0; i < inhoud.size(); ++i) f << inhoud[i] << (i + 1 < inhoud.size() ? "\n" : "");
      }
      std::string gewijzigd;
      for (size_t i = 0; i < w.size(); ++i) gewijzigd += (i ? " " : "") + (i == plek ? kopie : w[i]);
      auto it = runs.find(r.opdracht);
      if (it == runs.end())
        it = runs.emplace(r.opdracht, Voer(host, mappen, werk, r.opdracht, volgnummer * 2)).first;
      Uitkomst ander = Voer(host, mappen, werk, gewijzigd, volgnummer * 2 + 1);
      double a = 0, b = 0;
      int da = 0, db = 0;
      std::string ga, gb;
      if (!Lees(it->second, r, a, da, ga, fout)) {
        meld("the input as given: " + fout);
        continue;
      }
      if (!Lees(ander, r, b, db, gb, fout)) {
        meld("the changed input: " + fout);
        continue;
      }
      double tol = r.tol.empty() ? 0 : std::strtod(r.tol.c_str(), nullptr);
      double verwacht = a;
      std::string rel = r.relatie;
      if (rel.size() > 1 && rel[0] == '*') verwacht = a * std::strtod(rel.c_str() + 1, nullptr);
      if (rel == "-") verwacht = -a;
      double k = rel.size() > 1 && rel[0] == '*' ? std::fabs(std::strtod(rel.c_str() + 1, nullptr)) : 1;
      double ruimte = tol * std::fabs(verwacht) + 0.5 * std::pow(10.0, -db) + 0.5 * k * std::pow(10.0, -da);
      bool goed = false;
      if (rel == "=" || rel == "-" || (rel.size() > 1 && rel[0] == '*'))
        goed = std::fabs(b - verwacht) <= ruimte * (1 + 1e-9);
      else if (rel == "<=")
        goed = b <= a + ruimte;
      else if (rel == ">=")
        goed = b >= a - ruimte;
      else if (rel == "!=")
        goed = std::fabs(b - a) > ruimte;
      else {
        meld("the relation '" + rel + "' is none of =, *K, -, <=, >=, !=");
        continue;
      }
      if (!goed) meld("given " + ga + ", changed " + gb + " (" + r.wijziging + "), expected " + rel + " " + ga);
    }
  }
  std::cout << rijen << " invariants, " << fouten << " do not hold\n";
  return fouten == 0 ? 0 : 1;
}
