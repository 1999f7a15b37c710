// The option inventory: every documented value of a key that selects a rule, and the rows of the
// verification tables whose input uses it. An option without a row is an error, unless the list
// of open options names it (not yet verified: the list only shrinks) or names it as refused
// (the program refuses it and docs/grenzen.md says why).
//
//   verificatie-opties --docs DIR --invoer DIR [--voorbeelden DIR] --opties OPTIES.tsv
//                      --open OPEN.tsv [--grenzen GRENZEN.tsv] [--uit OUT.md] [--vergelijk DOC.md]
//                      [--schrijf-open OPEN.tsv] TABLE.tsv ...
//
// The options come from two places: the choice lists of the module keys in docs/module.md (the
// values in backquotes of a key table's "range" column, two or more) and OPTIES.tsv for the jobs
// whose keys the docs describe in words (opdracht, sleutel, waarde, zoek, afwezig: `zoek` a
// regular expression that a line of the input matches when it uses the option, `afwezig` one whose
// absence means the option is the default). A row uses an option when its job is the option's and
// its input file (the first word of the job that names a file of the input folders) matches.
//
// A numeric key's limits, where its rule switches, come from the tables of the docs headed
// `| job | key | where | switches at | at the limit | rule |`: each limit gives two options, the
// value below it and the value at or above it (`< 15`, `≥ 15`; `at the limit` below: `≤ 40`,
// `> 40`), and a row uses a side when its input gives the key a value on that side, or leaves the
// key out and its documented default lies there. The value is the key's `key = value` (every
// line of it), a quotient `a` / `b` of two keys, or what GRENZEN.tsv (by default grenzen.tsv
// beside OPTIES.tsv) reads for a job and key the input does not give as `key = value`
// (opdracht, sleutel, zoek, waarde: a line matching `zoek` gives the largest number its groups
// capture, or `waarde` where it captures none; `zoek` `*` gives the default). `where` limits
// the rows to those whose input gives the keys it names one of its values (`*` any characters).
#include <algorithm>
#include <cctype>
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

std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> Regels(const std::string& tekst) {
  std::vector<std::string> r = Splits(tekst, '\n');
  for (auto& l : r)
    if (!l.empty() && l.back() == '\r') l.pop_back();
  return r;
}

// "`Vorm 1` to `Vorm 25`" lists every entry between: `Vorm 1`, `Vorm 2`, ..., `Vorm 25`
std::string MetReeksen(const std::string& cel) {
  static const std::regex reeks("`([^`]*?)([0-9]+)` to `([^`]*?)([0-9]+)`");
  std::string uit;
  auto begin = cel.cbegin();
  std::smatch m;
  while (std::regex_search(begin, cel.cend(), m, reeks)) {
    uit.append(begin, m[0].first);
    const int van = std::stoi(m[2].str()), tot = std::stoi(m[4].str());
    if (m[1].str() != m[3].str() || tot < van || tot - van > 200) {
      uit.append(m[0].first, m[0].second);
    } else {
      for (int i = van; i <= tot; ++i) uit += (i > van ? ", `" : "`") + m[1].str() + std::to_string(i) + "`";
    }
    begin = m[0].second;
  }
  uit.append(begin, cel.cend());
  return uit;
}

// The values in backquotes of a cell.
std::vector<std::string> Gequoot(const std::string& cel) {
  std::vector<std::string> v;
  size_t p = 0;
  while ((p = cel.find('`', p)) != std::string::npos) {
    size_t e = cel.find('`', p + 1);
    if (e == std::string::npos) break;
    v.push_back(cel.substr(p + 1, e - p - 1));
    p = e + 1;
  }
  return v;
}

// Where "`key`:" (or "`key`/`other`:") starts the key's own part of a cell, the place after the colon.
size_t EigenDeel(const std::string& cel, const std::string& sleutel) {
  const std::string q = "`" + sleutel + "`";
  for (size_t p = cel.find(q); p != std::string::npos; p = cel.find(q, p + 1)) {
    size_t e = p + q.size();
    while (e + 1 < cel.size() && cel[e] == '/' && cel[e + 1] == '`') {
      size_t z = cel.find('`', e + 2);
      if (z == std::string::npos) break;
      e = z + 1;
    }
    if (e < cel.size() && cel[e] == ':') return e + 1;
  }
  return std::string::npos;
}

std::vector<std::string> Cellen(const std::string& regel) {
  std::string s = Bijgesneden(regel);
  if (s.size() < 2 || s.front() != '|' || s.back() != '|') return {};
  std::vector<std::string> c = Splits(s.substr(1, s.size() - 2), '|');
  for (auto& x : c) x = Bijgesneden(x);
  return c;
}

struct Optie {
  std::string opdracht;  // "module pons", "staal|staalrapport", "verbinding"
  std::string sleutel, waarde;
  // a side of a numeric key's limit: the value below (kant 0) or at or above it (kant 1)
  bool grens = false;
  size_t grensNr = 0;
  double limiet = 0;
  int kant = 0;
  std::string limietTekst;
  // a module key: matched as `key = value`; otherwise by the regular expressions
  bool moduleSleutel = false;
  bool standaard = false;
  std::string zoek, afwezig;
  std::string bron;  // where it is documented
  std::vector<std::string> rijen;
};

// docs/module.md: each "## `name`" section's key tables.
// module -> key (lower case) -> its documented default, where the table gives one in backquotes
using Standaarden = std::map<std::string, std::map<std::string, std::string>>;

bool LeesModuleOpties(const std::string& pad, std::vector<Optie>& opties, Standaarden& standaarden,
                      std::string& fout) {
  std::string tekst = LeesAlles(pad);
  if (tekst.empty()) {
    fout = pad + ": cannot be read";
    return false;
  }
  std::string module;
  std::vector<std::string> kop;
  int nr = 0;
  for (const auto& regel : Regels(tekst)) {
    ++nr;
    if (regel.rfind("## `", 0) == 0) {
      size_t e = regel.find('`', 4);
      module = e == std::string::npos ? "" : regel.substr(4, e - 4);
      kop.clear();
      continue;
    }
    if (regel.rfind("## ", 0) == 0) {
      module.clear();
      continue;
    }
    if (module.empty()) continue;
    std::vector<std::string> c = Cellen(regel);
    if (c.empty()) {
      kop.clear();
      continue;
    }
    if (kop.empty()) {
      if (!c.empty() && c[0] == "key") kop = c;
      continue;
    }
    if (c.size() != kop.size() || c[0].rfind("---", 0) == 0) continue;
    auto kolom = [&](const char* naam) -> std::string {
      for (size_t i = 0; i < kop.size(); ++i)
        if (kop[i] == naam) return c[i];
      return "";
    };
    // `key_<face>` stands for one key a face: top, bottom, left and right
    std::vector<std::string> sleutels;
    for (const auto& s : Gequoot(c[0])) {
      const size_t f = s.find("<face>");
      if (f == std::string::npos) {
        sleutels.push_back(s);
        continue;
      }
      for (const char* zijde : {"boven", "onder", "links", "rechts"})
        sleutels.push_back(s.substr(0, f) + zijde + s.substr(f + 6));
    }
    const std::string bereik = kolom("range");
    std::vector<std::string> standaard = Gequoot(kolom("required or default"));
    for (const auto& s : sleutels) {
      if (s.find('<') == std::string::npos) {
        const std::string dcel = kolom("required or default");
        const size_t p = EigenDeel(dcel, s);
        std::vector<std::string> d = p == std::string::npos ? standaard : Gequoot(dcel.substr(p));
        if (!d.empty() && std::find(sleutels.begin(), sleutels.end(), d[0]) == sleutels.end())
          standaarden[module][Klein(s)] = d[0];
      }
      // "`a`: 1 to 10; `b`: `x`, `y`" gives each key its own range; a key's name is no value
      std::string deel = bereik;
      if (size_t p = EigenDeel(bereik, s); p != std::string::npos) {
        deel = bereik.substr(p);
        // up to the next key's own part
        size_t e = deel.size();
        for (size_t q = deel.find("; `"); q != std::string::npos; q = deel.find("; `", q + 1))
          for (const auto& t : sleutels)
            if (EigenDeel(deel.substr(q + 2), t) != std::string::npos && deel.compare(q + 2, t.size() + 2, "`" + t + "`") == 0)
              e = std::min(e, q);
        deel = deel.substr(0, e);
      }
      std::vector<std::string> waarden;
      for (const auto& w : Gequoot(MetReeksen(deel)))
        if (std::find(sleutels.begin(), sleutels.end(), w) == sleutels.end()) waarden.push_back(w);
      if (waarden.size() < 2) continue;
      for (const auto& w : waarden) {
        Optie o;
        o.opdracht = "module " + module;
        o.sleutel = s;
        o.waarde = w;
        o.moduleSleutel = true;
        // "`a`: `ja`; `b`: `nee`" gives each key its own default
        bool eigen = false;
        std::string dcel = kolom("required or default");
        size_t p = EigenDeel(dcel, s);
        if (p != std::string::npos) {
          std::vector<std::string> d = Gequoot(dcel.substr(p));
          eigen = true;
          o.standaard = !d.empty() && d[0] == w;
        }
        if (!eigen) o.standaard = std::find(standaard.begin(), standaard.end(), w) != standaard.end();
        o.bron = pad + ":" + std::to_string(nr);
        opties.push_back(o);
      }
    }
  }
  return true;
}

bool LeesTsv(const std::string& pad, size_t kolommen, std::vector<std::vector<std::string>>& rijen,
             std::vector<int>& regels, std::string& fout) {
  std::string tekst = LeesAlles(pad);
  if (tekst.empty()) {
    fout = pad + ": cannot be read";
    return false;
  }
  bool kop = false;
  int nr = 0;
  for (const auto& regel : Regels(tekst)) {
    ++nr;
    if (Bijgesneden(regel).empty() || regel[0] == '#') continue;
    if (!kop) {
      kop = true;
      continue;
    }
    std::vector<std::string> v = Splits(regel, '\t');
    if (v.size() != kolommen) {
      fout = pad + ":" + std::to_string(nr) + ": " + std::to_string(v.size()) + " columns, expected " +
             std::to_string(kolommen);
      return false;
    }
    for (auto& x : v) x = Bijgesneden(x);
    rijen.push_back(v);
    regels.push_back(nr);
  }
  return true;
}

struct Rij {
  std::string tak, opdracht;
};

bool LeesTabelRijen(const std::string& pad, std::vector<Rij>& rijen, std::string& fout) {
  std::vector<std::vector<std::string>> v;
  std::vector<int> regels;
  if (!LeesTsv(pad, 9, v, regels, fout)) return false;
  for (const auto& r : v) rijen.push_back({r[0], r[1]});
  return true;
}

struct Invoer {
  bool gelezen = false;
  std::vector<std::string> regels;     // without comments
  std::map<std::string, std::string> waarden;  // key (lower case) -> value, `key = value` lines
  std::multimap<std::string, std::string> alle;  // every `key = value` line
};

Invoer LeesInvoer(const std::string& pad) {
  Invoer in;
  std::string tekst = LeesAlles(pad);
  in.gelezen = true;
  for (auto regel : Regels(tekst)) {
    size_t h = regel.find('#');
    if (h != std::string::npos) regel = regel.substr(0, h);
    if (!regel.empty() && regel[0] == ';') continue;
    regel = Bijgesneden(regel);
    if (regel.empty()) continue;
    in.regels.push_back(regel);
    size_t is = regel.find('=');
    if (is != std::string::npos) {
      std::string k = Klein(Bijgesneden(regel.substr(0, is)));
      if (!in.waarden.count(k)) in.waarden[k] = Bijgesneden(regel.substr(is + 1));
      in.alle.emplace(k, Bijgesneden(regel.substr(is + 1)));
    }
  }
  return in;
}

// A value as the page takes it: the entry itself, or the entry whose first words it is.
bool KiestWaarde(const std::string& gegeven, const std::string& optie) {
  std::string g = Klein(gegeven), o = Klein(optie);
  if (g == o) return true;
  return !g.empty() && o.size() > g.size() && o.compare(0, g.size(), g) == 0 &&
         (o[g.size()] == ' ' || o[g.size()] == '(');
}

// A row's job is the option's when it starts with the option's job words; an option word of the
// host ("raamwerk --toets") must stand anywhere among the row's words.
bool OpdrachtVan(const std::string& optieOpdracht, const std::string& rijOpdracht) {
  std::istringstream ss(rijOpdracht);
  std::vector<std::string> rij;
  for (std::string w; ss >> w;) rij.push_back(w);
  for (const auto& o : Splits(optieOpdracht, '|')) {
    std::istringstream os(o);
    std::string p;
    bool past = true;
    for (std::string w; os >> w;) {
      if (w.rfind("--", 0) == 0) {
        past = past && std::find(rij.begin(), rij.end(), w) != rij.end();
        continue;
      }
      p += w + " ";
    }
    if (past && !p.empty() && rijOpdracht.compare(0, p.size(), p) == 0) return true;
  }
  return false;
}

// A number as an input gives it: a decimal point or comma, read whole.
bool Getal(std::string t, double& x) {
  t = Bijgesneden(t);
  std::replace(t.begin(), t.end(), ',', '.');
  if (t.empty()) return false;
  char* e = nullptr;
  x = std::strtod(t.c_str(), &e);
  return e && *e == '\0' && std::isfinite(x);
}

// `*` stands for any characters; case aside.
bool Past(const std::string& waarde, const std::string& patroon) {
  const std::string w = Klein(waarde), p = Klein(patroon);
  std::vector<std::vector<char>> m(w.size() + 1, std::vector<char>(p.size() + 1, 0));
  m[0][0] = 1;
  for (size_t j = 1; j <= p.size(); ++j) m[0][j] = p[j - 1] == '*' && m[0][j - 1];
  for (size_t i = 1; i <= w.size(); ++i)
    for (size_t j = 1; j <= p.size(); ++j)
      m[i][j] = p[j - 1] == '*' ? (m[i - 1][j] || m[i][j - 1]) : (p[j - 1] == w[i - 1] && m[i - 1][j - 1]);
  return m[w.size()][p.size()];
}

std::string ZonderQuotes(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '`'), s.end());
  return Bijgesneden(s);
}

// A numeric key's limits as one row of a docs table gives them.
struct Grens {
  std::string opdracht, naam, waarTekst, bron;
  std::vector<std::string> sleutels;  // the key, or the two of a quotient
  std::vector<std::pair<std::string, std::vector<std::string>>> waar;
  std::vector<double> limieten;
  std::vector<std::string> limietTeksten;
  bool grensOnder = false;  // the limit itself takes the rule below it
};

// The tables `| job | key | where | switches at | at the limit | rule |` of one docs file.
bool LeesGrenzen(const std::string& pad, std::vector<Grens>& grenzen, std::string& fout) {
  const std::vector<std::string> kop = {"job", "key", "where", "switches at", "at the limit", "rule"};
  std::string tekst = LeesAlles(pad);
  bool inTabel = false;
  int nr = 0;
  for (const auto& regel : Regels(tekst)) {
    ++nr;
    std::vector<std::string> c = Cellen(regel);
    if (c.empty()) {
      inTabel = false;
      continue;
    }
    if (c == kop) {
      inTabel = true;
      continue;
    }
    if (!inTabel || c[0].rfind("---", 0) == 0) continue;
    const std::string bron = pad + ":" + std::to_string(nr);
    if (c.size() != kop.size()) {
      fout = bron + ": " + std::to_string(c.size()) + " cells, expected " + std::to_string(kop.size());
      return false;
    }
    Grens g;
    g.bron = bron;
    for (const auto& j : Gequoot(c[0])) g.opdracht += (g.opdracht.empty() ? "" : "|") + j;
    g.sleutels = Gequoot(c[1]);
    g.naam = ZonderQuotes(c[1]);
    if (g.sleutels.size() == 2 && c[1].find("` / `") == std::string::npos) g.sleutels.resize(1);
    for (const auto& deel : Splits(c[2], ';')) {
      std::vector<std::string> q = Gequoot(deel);
      if (q.size() < 2) {
        if (!Bijgesneden(deel).empty()) {
          fout = bron + ": `where` takes `key` = `value`, ... (several joined by ';')";
          return false;
        }
        continue;
      }
      g.waar.push_back({q[0], std::vector<std::string>(q.begin() + 1, q.end())});
    }
    g.waarTekst = ZonderQuotes(c[2]);
    for (const auto& deel : Splits(c[3], ';')) {
      double x = 0;
      if (!Getal(deel, x)) {
        fout = bron + ": `switches at` takes numbers joined by ';', not '" + Bijgesneden(deel) + "'";
        return false;
      }
      g.limieten.push_back(x);
      g.limietTeksten.push_back(Bijgesneden(deel));
    }
    if (c[4] != "above" && c[4] != "below") {
      fout = bron + ": `at the limit` is 'above' or 'below'";
      return false;
    }
    g.grensOnder = c[4] == "below";
    if (g.opdracht.empty() || g.sleutels.empty() || g.limieten.empty()) {
      fout = bron + ": job, key and switches at are required";
      return false;
    }
    grenzen.push_back(g);
  }
  return true;
}

// How a job's input gives a key that is no `key = value` line (grenzen.tsv).
struct Lezer {
  std::regex zoek;
  bool standaard = false;
  std::string waarde;
};

int Gebruik() {
  std::cerr << "usage: verificatie-opties --docs DIR --invoer DIR [--voorbeelden DIR] --opties OPTIES.tsv\n"
               "                          --open OPEN.tsv [--grenzen GRENZEN.tsv] [--uit OUT.md] [--vergelijk DOC.md]\n"
               "                          [--schrijf-open OPEN.tsv] TABLE.tsv ...\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string docs, optiesPad, openPad, grenzenPad, uit, vergelijk, schrijfOpen;
  std::vector<std::string> mappen, tabellen;
  if (!LeesArgumenten(argc, argv,
                      {{"--docs", &docs}, {"--opties", &optiesPad}, {"--open", &openPad}, {"--grenzen", &grenzenPad},
                       {"--uit", &uit}, {"--vergelijk", &vergelijk}, {"--schrijf-open", &schrijfOpen}},
                      mappen, tabellen))
    return Gebruik();
  if (docs.empty() || optiesPad.empty() || openPad.empty() || tabellen.empty()) return Gebruik();
  if (grenzenPad.empty()) {
    const size_t z = optiesPad.find_last_of('/');
    grenzenPad = (z == std::string::npos ? std::string() : optiesPad.substr(0, z + 1)) + "grenzen.tsv";
  }

  std::string fout;
  std::vector<Optie> opties;
  Standaarden standaarden;
  if (!LeesModuleOpties(docs + "/module.md", opties, standaarden, fout)) {
    std::cerr << fout << "\n";
    return 1;
  }
  // the limits of the docs (the made pages aside), a file at a time in name order
  std::vector<Grens> grenzen;
  {
    std::vector<std::string> paden;
    for (const auto& e : std::filesystem::directory_iterator(docs)) {
      const std::string n = e.path().filename().string();
      if (e.path().extension() == ".md" && n != "opties.md" && n != "verificatie.md") paden.push_back(docs + "/" + n);
    }
    std::sort(paden.begin(), paden.end());
    for (const auto& p : paden)
      if (!LeesGrenzen(p, grenzen, fout)) {
        std::cerr << fout << "\n";
        return 1;
      }
  }
  std::map<std::string, std::vector<Lezer>> lezers;  // opdracht \t key as the docs name it
  if (!grenzen.empty() && IsBestand(grenzenPad)) {
    std::vector<std::vector<std::string>> v;
    std::vector<int> regels;
    if (!LeesTsv(grenzenPad, 4, v, regels, fout)) {
      std::cerr << fout << "\n";
      return 1;
    }
    for (size_t i = 0; i < v.size(); ++i) {
      Lezer l;
      l.standaard = v[i][2] == "*";
      l.waarde = v[i][3];
      double x = 0;
      if (!l.waarde.empty() && !Getal(l.waarde, x)) {
        std::cerr << grenzenPad << ":" << regels[i] << ": waarde is a number\n";
        return 1;
      }
      try {
        if (!l.standaard) l.zoek = std::regex(v[i][2], std::regex::ECMAScript | std::regex::icase);
      } catch (const std::regex_error&) {
        std::cerr << grenzenPad << ":" << regels[i] << ": the pattern is no regular expression\n";
        return 1;
      }
      if (!l.standaard && l.zoek.mark_count() == 0 && l.waarde.empty()) {
        std::cerr << grenzenPad << ":" << regels[i] << ": a pattern without groups needs its waarde\n";
        return 1;
      }
      lezers[v[i][0] + "\t" + v[i][1]].push_back(l);
    }
  }
  for (size_t gi = 0; gi < grenzen.size(); ++gi) {
    const Grens& g = grenzen[gi];
    for (size_t li = 0; li < g.limieten.size(); ++li)
      for (int kant = 0; kant < 2; ++kant) {
        Optie o;
        o.opdracht = g.opdracht;
        o.sleutel = g.naam + (g.waarTekst.empty() ? "" : " (" + g.waarTekst + ")");
        o.waarde = std::string(kant == 0 ? (g.grensOnder ? "≤ " : "< ") : (g.grensOnder ? "> " : "≥ ")) +
                   g.limietTeksten[li];
        o.grens = true;
        o.grensNr = gi;
        o.limiet = g.limieten[li];
        o.limietTekst = g.limietTeksten[li];
        o.kant = kant;
        o.bron = g.bron;
        opties.push_back(o);
      }
  }
  {
    std::vector<std::vector<std::string>> v;
    std::vector<int> regels;
    if (!LeesTsv(optiesPad, 5, v, regels, fout)) {
      std::cerr << fout << "\n";
      return 1;
    }
    for (size_t i = 0; i < v.size(); ++i) {
      Optie o;
      o.opdracht = v[i][0];
      o.sleutel = v[i][1];
      o.waarde = v[i][2];
      o.zoek = v[i][3];
      o.afwezig = v[i][4];
      o.standaard = !o.afwezig.empty();
      o.bron = optiesPad + ":" + std::to_string(regels[i]);
      if (o.opdracht.empty() || o.sleutel.empty() || o.waarde.empty() || o.zoek.empty()) {
        std::cerr << o.bron << ": opdracht, sleutel, waarde and zoek are required\n";
        return 1;
      }
      opties.push_back(o);
    }
  }
  // one option a job, key and value
  {
    std::set<std::string> gezien;
    std::vector<Optie> uniek;
    for (const auto& o : opties)
      if (gezien.insert(o.opdracht + "\t" + o.sleutel + "\t" + o.waarde).second) uniek.push_back(o);
    opties.swap(uniek);
  }

  std::vector<Rij> rijen;
  for (const auto& t : tabellen)
    if (!LeesTabelRijen(t, rijen, fout)) {
      std::cerr << fout << "\n";
      return 1;
    }

  std::map<std::string, Invoer> invoer;
  auto invoerVan = [&](const std::string& opdracht) -> const Invoer* {
    std::istringstream ss(opdracht);
    std::vector<std::string> w;
    for (std::string x; ss >> x;) w.push_back(x);
    size_t plek = 0;
    const std::string p = InvoerVanOpdracht(w, mappen, plek);
    if (p.empty()) return nullptr;
    auto it = invoer.find(p);
    if (it == invoer.end()) it = invoer.emplace(p, LeesInvoer(p)).first;
    return &it->second;
  };

  // the values a row's input gives a limit's key: every line of it, else its documented default
  auto waardenVan = [&](const Grens& g, const Invoer& in) {
    std::vector<double> w;
    const std::string module = g.opdracht.rfind("module ", 0) == 0 ? g.opdracht.substr(7) : std::string();
    auto eerste = [&](const std::string& sleutel, std::string& t) {
      auto it = in.waarden.find(Klein(sleutel));
      if (it != in.waarden.end()) {
        t = it->second;
        return true;
      }
      auto m = standaarden.find(module);
      if (m == standaarden.end()) return false;
      auto d = m->second.find(Klein(sleutel));
      if (d == m->second.end()) return false;
      t = d->second;
      return true;
    };
    for (const auto& [sleutel, patronen] : g.waar) {
      std::string t;
      if (!eerste(sleutel, t)) return w;
      bool past = false;
      for (const auto& p : patronen) past = past || Past(t, p) || KiestWaarde(t, p);
      if (!past) return w;
    }
    auto l = lezers.find(g.opdracht + "\t" + g.naam);
    if (l != lezers.end()) {
      for (const auto& regel : in.regels)
        for (const auto& lz : l->second) {
          std::smatch m;
          if (lz.standaard || !std::regex_search(regel, m, lz.zoek)) continue;
          double groot = 0, x = 0;
          bool gevonden = false;
          for (size_t i = 1; i < m.size(); ++i)
            if (m[i].matched && Getal(m[i].str(), x)) {
              groot = gevonden ? std::max(groot, x) : x;
              gevonden = true;
            }
          if (!gevonden && !lz.waarde.empty() && Getal(lz.waarde, x)) groot = x, gevonden = true;
          if (gevonden) {
            w.push_back(groot);
            break;
          }
        }
      if (w.empty())
        for (const auto& lz : l->second) {
          double x = 0;
          if (lz.standaard && Getal(lz.waarde, x)) w.push_back(x);
        }
      return w;
    }
    if (g.sleutels.size() == 2) {
      std::string a, b;
      double x = 0, y = 0;
      if (eerste(g.sleutels[0], a) && eerste(g.sleutels[1], b) && Getal(a, x) && Getal(b, y) && y != 0)
        w.push_back(x / y);
      return w;
    }
    auto [van, tot] = in.alle.equal_range(Klein(g.sleutels[0]));
    for (auto it = van; it != tot; ++it) {
      double x = 0;
      if (Getal(it->second, x)) w.push_back(x);
    }
    std::string t;
    double x = 0;
    if (van == tot && eerste(g.sleutels[0], t) && Getal(t, x)) w.push_back(x);
    return w;
  };

  for (auto& o : opties) {
    if (o.grens) {
      const Grens& g = grenzen[o.grensNr];
      for (const auto& r : rijen) {
        if (!OpdrachtVan(o.opdracht, r.opdracht)) continue;
        const Invoer* in = invoerVan(r.opdracht);
        if (!in) continue;
        bool gebruikt = false;
        for (double x : waardenVan(g, *in)) {
          const bool onder = g.grensOnder ? x <= o.limiet : x < o.limiet;
          if (onder == (o.kant == 0)) gebruikt = true;
        }
        if (gebruikt && std::find(o.rijen.begin(), o.rijen.end(), r.tak) == o.rijen.end())
          o.rijen.push_back(r.tak);
      }
      continue;
    }
    std::regex zoek, afwezig;
    try {
      if (!o.moduleSleutel) {
        zoek = std::regex(o.zoek, std::regex::ECMAScript | std::regex::icase);
        if (!o.afwezig.empty()) afwezig = std::regex(o.afwezig, std::regex::ECMAScript | std::regex::icase);
      }
    } catch (const std::regex_error&) {
      std::cerr << o.bron << ": the pattern is no regular expression\n";
      return 1;
    }
    for (const auto& r : rijen) {
      if (!OpdrachtVan(o.opdracht, r.opdracht)) continue;
      const Invoer* in = invoerVan(r.opdracht);
      if (!in) continue;
      bool gebruikt = false;
      if (o.moduleSleutel) {
        auto it = in->waarden.find(Klein(o.sleutel));
        gebruikt = it == in->waarden.end() ? o.standaard : KiestWaarde(it->second, o.waarde);
      } else {
        bool genoemd = false;
        for (const auto& l : in->regels) {
          if (std::regex_search(l, zoek)) gebruikt = true;
          if (!o.afwezig.empty() && std::regex_search(l, afwezig)) genoemd = true;
        }
        if (!gebruikt && !o.afwezig.empty() && !genoemd) gebruikt = true;
      }
      if (gebruikt && std::find(o.rijen.begin(), o.rijen.end(), r.tak) == o.rijen.end())
        o.rijen.push_back(r.tak);
    }
  }

  // the open and refused options
  struct Open {
    std::string staat, toelichting;
    int regel;
    bool gebruikt = false;
  };
  std::map<std::string, Open> open;
  {
    std::vector<std::vector<std::string>> v;
    std::vector<int> regels;
    if (!LeesTsv(openPad, 5, v, regels, fout)) {
      std::cerr << fout << "\n";
      return 1;
    }
    for (size_t i = 0; i < v.size(); ++i) {
      if (v[i][3] != "open" && v[i][3] != "geweigerd") {
        std::cerr << openPad << ":" << regels[i] << ": staat is 'open' or 'geweigerd'\n";
        return 1;
      }
      open[v[i][0] + "\t" + v[i][1] + "\t" + v[i][2]] = {v[i][3], v[i][4], regels[i]};
    }
  }
  const std::string grenzenMd = LeesAlles(docs + "/grenzen.md");
  // [0] the choice options, [1] the sides of the limits
  int fouten = 0, aantal[2] = {0, 0}, metRij[2] = {0, 0}, nogOpen[2] = {0, 0}, geweigerd[2] = {0, 0};
  for (const auto& o : opties) {
    const int soort = o.grens ? 1 : 0;
    ++aantal[soort];
    std::string k = o.opdracht + "\t" + o.sleutel + "\t" + o.waarde;
    auto it = open.find(k);
    if (it != open.end()) it->second.gebruikt = true;
    if (!o.rijen.empty()) {
      ++metRij[soort];
      if (it != open.end() && it->second.staat == "open") {
        std::cout << openPad << ":" << it->second.regel << ": " << o.opdracht << " " << o.sleutel
                  << " = " << o.waarde << " has a row now (" << o.rijen[0]
                  << "): take it from the open list\n";
        ++fouten;
      }
      continue;
    }
    if (it == open.end()) {
      std::cout << o.bron << ": " << o.opdracht << " " << o.sleutel << " = " << o.waarde
                << ": no row of the verification tables uses this option\n";
      ++fouten;
    } else if (it->second.staat == "geweigerd") {
      ++geweigerd[soort];
      const std::string& waarde = o.grens ? o.limietTekst : o.waarde;
      const std::string& sleutel = o.grens ? grenzen[o.grensNr].sleutels[0] : o.sleutel;
      if (grenzenMd.find(sleutel) == std::string::npos || grenzenMd.find(waarde) == std::string::npos) {
        std::cout << openPad << ":" << it->second.regel << ": " << o.sleutel << " = " << o.waarde
                  << " is refused, but docs/grenzen.md does not name the key and the value\n";
        ++fouten;
      }
    } else {
      ++nogOpen[soort];
    }
  }
  for (const auto& [k, v] : open)
    if (!v.gebruikt) {
      std::cout << openPad << ":" << v.regel << ": " << Splits(k, '\t')[0] << " "
                << Splits(k, '\t')[1] << " = " << Splits(k, '\t')[2]
                << " is no documented option (any more)\n";
      ++fouten;
    }

  if (!schrijfOpen.empty()) {
    std::ofstream f(schrijfOpen, std::ios::binary);
    f << "# Options without a row of the verification tables: open (to be verified) or refused\n"
         "# (the program refuses the value with a message and docs/grenzen.md says why).\n"
         "opdracht\tsleutel\twaarde\tstaat\ttoelichting\n";
    for (const auto& o : opties) {
      if (!o.rijen.empty()) continue;
      std::string k = o.opdracht + "\t" + o.sleutel + "\t" + o.waarde;
      auto it = open.find(k);
      if (it != open.end())
        f << k << "\t" << it->second.staat << "\t" << it->second.toelichting << "\n";
      else
        f << k << "\topen\t\n";
    }
  }

  // the table of options and rows, a section a job
  std::ostringstream doc;
  doc << "# Options and their rows\n\n"
         "Every documented value of a key that selects a rule (a choice list's entry, a load code, "
         "a support kind, a section family, a bolt kind, a connection type, a yes/no switch) beside "
         "the rows of the [verification manual](verificatie.md) whose input uses it, and every limit "
         "where a numeric key's rule switches, each side of it beside the rows whose input gives the "
         "key a value there (or leaves it out where its default lies there). An option or a side "
         "without a row is open (still to be verified by hand) or refused by the program, with the "
         "reason in [grenzen.md](grenzen.md). Made by `scripts/verificatie` from docs/module.md, "
         "`tests/verificatie/opties/opties.tsv`, the docs' tables of limits "
         "(`| job | key | where | switches at | at the limit | rule |`, read with "
         "`tests/verificatie/opties/grenzen.tsv` where the input gives the key in another form) and "
         "the tables; ctest `verificatie.opties` fails on an option or a side that has neither a row "
         "nor a place in `tests/verificatie/opties/open.tsv`, and on an open one that has got a row.\n\n";
  doc << "In all: " << aantal[0] << " options, " << metRij[0] << " with a row, " << nogOpen[0] << " open, "
      << geweigerd[0] << " refused; " << aantal[1] / 2 << " limits, their " << aantal[1] << " sides: "
      << metRij[1] << " with a row, " << nogOpen[1] << " open, " << geweigerd[1] << " refused.\n\n";
  std::vector<std::string> volgorde;
  for (const auto& o : opties)
    if (std::find(volgorde.begin(), volgorde.end(), o.opdracht) == volgorde.end())
      volgorde.push_back(o.opdracht);
  // "docs/module.md:1080" as a link to its page
  auto Doc = [](const std::string& bron) {
    std::string n = bron.substr(bron.find_last_of('/') + 1);
    n = n.substr(0, n.find(':'));
    return "[" + n + "](" + n + ")";
  };
  auto rijenCel = [&](const Optie& o) {
    std::string cel;
    if (o.rijen.empty()) {
      auto it = open.find(o.opdracht + "\t" + o.sleutel + "\t" + o.waarde);
      if (it != open.end() && it->second.staat == "geweigerd")
        cel = "refused: " + it->second.toelichting;
      else
        cel = "open" + (it != open.end() && !it->second.toelichting.empty() ? ": " + it->second.toelichting
                                                                            : std::string());
    } else {
      for (size_t i = 0; i < o.rijen.size() && i < 3; ++i) cel += (i ? ", " : "") + o.rijen[i];
      if (o.rijen.size() > 3) cel += " (" + std::to_string(o.rijen.size()) + " rows)";
    }
    return cel;
  };
  for (const auto& job : volgorde) {
    int n[2] = {0, 0}, m[2] = {0, 0};
    for (const auto& o : opties)
      if (o.opdracht == job) {
        ++n[o.grens ? 1 : 0];
        if (!o.rijen.empty()) ++m[o.grens ? 1 : 0];
      }
    std::string titel = job;
    std::replace(titel.begin(), titel.end(), '|', ',');
    doc << "## `" << titel << "`\n\n";
    if (n[0] > 0) {
      doc << n[0] << " options, " << m[0] << " with a row.\n\n";
      doc << "| key | value | rows |\n| --- | --- | --- |\n";
      for (const auto& o : opties) {
        if (o.opdracht != job || o.grens) continue;
        doc << "| `" << Cel(o.sleutel) << "` | " << Cel(o.waarde) << (o.standaard ? " (default)" : "") << " | "
            << Cel(rijenCel(o)) << " |\n";
      }
      doc << "\n";
    }
    if (n[1] > 0) {
      doc << n[1] / 2 << " limits, " << n[1] << " sides, " << m[1] << " with a row.\n\n";
      doc << "| key | side | rows | documented in |\n| --- | --- | --- | --- |\n";
      for (const auto& o : opties) {
        if (o.opdracht != job || !o.grens) continue;
        doc << "| " << Cel(o.sleutel) << " | " << Cel(o.waarde) << " | " << Cel(rijenCel(o)) << " | "
            << Cel(Doc(o.bron)) << " |\n";
      }
      doc << "\n";
    }
  }

  std::cout << aantal[0] << " options, " << metRij[0] << " with a row, " << nogOpen[0] << " open, " << geweigerd[0]
            << " refused; " << aantal[1] << " sides of limits, " << metRij[1] << " with a row, " << nogOpen[1]
            << " open, " << geweigerd[1] << " refused; " << fouten << " errors\n";
  if (!uit.empty()) {
    std::ofstream f(uit, std::ios::binary);
    f << doc.str();
    if (!f.flush()) {
      std::cerr << uit << ": cannot be written\n";
      return 1;
    }
  }
  if (!vergelijk.empty() && LeesAlles(vergelijk) != doc.str()) {
    std::cout << vergelijk << " is not what the docs and the tables give now: run scripts/verificatie\n";
    return 1;
  }
  return fouten == 0 ? 0 : 1;
}
