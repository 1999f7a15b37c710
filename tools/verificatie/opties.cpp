// The option inventory: every documented value of a key that selects a rule, and the rows of the
// verification tables whose input uses it. An option without a row is an error, unless the list
// of open options names it (not yet verified: the list only shrinks) or names it as refused
// (the program refuses it and docs/grenzen.md says why).
//
//   verificatie-opties --docs DIR --invoer DIR [--voorbeelden DIR] --opties OPTIES.tsv
//                      --open OPEN.tsv [--uit OUT.md] [--vergelijk DOC.md]
//                      [--schrijf-open OPEN.tsv] TABLE.tsv ...
//
// The options come from two places: the choice lists of the module keys in docs/module.md (the
// values in backquotes of a key table's "range" column, two or more) and OPTIES.tsv for the jobs
// whose keys the docs describe in words (opdracht, sleutel, waarde, zoek, afwezig: `zoek` a
// regular expression that a line of the input matches when it uses the option, `afwezig` one whose
// absence means the option is the default). A row uses an option when its job is the option's and
// its input file (the first word of the job that names a file of the input folders) matches.
#include <algorithm>
#include <cctype>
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
  // a module key: matched as `key = value`; otherwise by the regular expressions
  bool moduleSleutel = false;
  bool standaard = false;
  std::string zoek, afwezig;
  std::string bron;  // where it is documented
  std::vector<std::string> rijen;
};

// docs/module.md: each "## `name`" section's key tables.
bool LeesModuleOpties(const std::string& pad, std::vector<Optie>& opties, std::string& fout) {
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
      for (const auto& w : Gequoot(deel))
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

bool OpdrachtVan(const std::string& optieOpdracht, const std::string& rijOpdracht) {
  for (const auto& o : Splits(optieOpdracht, '|')) {
    std::string p = o + " ";
    if (rijOpdracht.compare(0, p.size(), p) == 0) return true;
  }
  return false;
}

int Gebruik() {
  std::cerr << "usage: verificatie-opties --docs DIR --invoer DIR [--voorbeelden DIR] --opties OPTIES.tsv\n"
               "                          --open OPEN.tsv [--uit OUT.md] [--vergelijk DOC.md]\n"
               "                          [--schrijf-open OPEN.tsv] TABLE.tsv ...\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string docs, optiesPad, openPad, uit, vergelijk, schrijfOpen;
  std::vector<std::string> mappen, tabellen;
  if (!LeesArgumenten(argc, argv,
                      {{"--docs", &docs}, {"--opties", &optiesPad}, {"--open", &openPad}, {"--uit", &uit},
                       {"--vergelijk", &vergelijk}, {"--schrijf-open", &schrijfOpen}},
                      mappen, tabellen))
    return Gebruik();
  if (docs.empty() || optiesPad.empty() || openPad.empty() || tabellen.empty()) return Gebruik();

  std::string fout;
  std::vector<Optie> opties;
  if (!LeesModuleOpties(docs + "/module.md", opties, fout)) {
    std::cerr << fout << "\n";
    return 1;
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

  for (auto& o : opties) {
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
  std::string grenzen = LeesAlles(docs + "/grenzen.md");
  int fouten = 0, metRij = 0, nogOpen = 0, geweigerd = 0;
  for (const auto& o : opties) {
    std::string k = o.opdracht + "\t" + o.sleutel + "\t" + o.waarde;
    auto it = open.find(k);
    if (it != open.end()) it->second.gebruikt = true;
    if (!o.rijen.empty()) {
      ++metRij;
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
      ++geweigerd;
      if (grenzen.find(o.sleutel) == std::string::npos || grenzen.find(o.waarde) == std::string::npos) {
        std::cout << openPad << ":" << it->second.regel << ": " << o.sleutel << " = " << o.waarde
                  << " is refused, but docs/grenzen.md does not name the key and the value\n";
        ++fouten;
      }
    } else {
      ++nogOpen;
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
         "the rows of the [verification manual](verificatie.md) whose input uses it. An option "
         "without a row is open (still to be verified by hand) or refused by the program, with the "
         "reason in [grenzen.md](grenzen.md). Made by `scripts/verificatie` from docs/module.md, "
         "`tests/verificatie/opties/opties.tsv` and the tables; ctest `verificatie.opties` fails on an "
         "option that has neither a row nor a place in `tests/verificatie/opties/open.tsv`, and on "
         "an open option that has got a row.\n\n";
  doc << "In all: " << opties.size() << " options, " << metRij << " with a row, " << nogOpen
      << " open, " << geweigerd << " refused.\n\n";
  std::vector<std::string> volgorde;
  for (const auto& o : opties)
    if (std::find(volgorde.begin(), volgorde.end(), o.opdracht) == volgorde.end())
      volgorde.push_back(o.opdracht);
  for (const auto& job : volgorde) {
    int n = 0, m = 0;
    for (const auto& o : opties)
      if (o.opdracht == job) {
        ++n;
        if (!o.rijen.empty()) ++m;
      }
    std::string titel = job;
    std::replace(titel.begin(), titel.end(), '|', ',');
    doc << "## `" << titel << "`\n\n" << n << " options, " << m << " with a row.\n\n";
    doc << "| key | value | rows |\n| --- | --- | --- |\n";
    for (const auto& o : opties) {
      if (o.opdracht != job) continue;
      std::string cel;
      if (o.rijen.empty()) {
        auto it = open.find(o.opdracht + "\t" + o.sleutel + "\t" + o.waarde);
        if (it != open.end() && it->second.staat == "geweigerd")
          cel = "refused: " + it->second.toelichting;
        else
          cel = "open" + (it != open.end() && !it->second.toelichting.empty()
                              ? ": " + it->second.toelichting
                              : std::string());
      } else {
        for (size_t i = 0; i < o.rijen.size() && i < 3; ++i) cel += (i ? ", " : "") + o.rijen[i];
        if (o.rijen.size() > 3) cel += " (" + std::to_string(o.rijen.size()) + " rows)";
      }
      doc << "| `" << Cel(o.sleutel) << "` | " << Cel(o.waarde) << (o.standaard ? " (default)" : "")
          << " | " << Cel(cel) << " |\n";
    }
    doc << "\n";
  }

  std::cout << opties.size() << " options, " << metRij << " with a row, " << nogOpen << " open, "
            << geweigerd << " refused, " << fouten << " errors\n";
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
