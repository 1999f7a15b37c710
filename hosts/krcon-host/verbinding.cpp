// The connection job: reads a connection file (the INI sections of the connection program),
// completes it from the bolt and plate data file and the profile library, calculates it and
// prints its report as the connection program does:
//   krcon-host verbinding <file> [--ontwerp] [--aanpassen] [--krachten F] [--opslaan F]
//                                [--pdf F] [--txt F] [--tekening F] [--dxf F] [--png F]
// --ontwerp dimensions the connection first (the library's design driver, with the file's
// [ONTWERP-TYPE] and [ONTWERP-INSTELLINGEN] sections), --aanpassen adjusts the input after each
// failed check until every check passes or no adjuster applies, --krachten checks every record
// of a force exchange file of the frame program and reports the governing one, --opslaan writes
// the connection file back. Exit code 0 satisfied, 1 refused, 2 a check not satisfied.
#include "verbinding.h"
#include "verbinding_tekening.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <type_traits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "invoer.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krlib_gevraagd.h"
#include "plat_mfc.h"
#include "plat_win32.h"
#include "rapportkader.h"
#include "uitvoer.h"
#include "vrbfile_plok.h"
#include "vrbinstellingen.h"
#include "vrbstruct.h"

namespace {

// Texts of the job (resources/taal/nl/strings/host_verbinding.tsv).
enum Tekst : unsigned {
    TXT_BESTAAT_NIET = 75000,
    TXT_GEEN_VERBINDING = 75001,
    TXT_VERSIE = 75002,
    TXT_TYPE = 75003,
    TXT_NORM = 75004,
    TXT_PROFIEL = 75005,
    TXT_STATUS = 75006,
    TXT_BOUT = 75007,
    TXT_KRACHT = 75008,
    TXT_GEEN_KRACHTENBESTAAND = 75009,
    TXT_COMBINATIE = 75010,
    TXT_MAATGEVEND = 75011,
    TXT_ONTWERP = 75012,
    TXT_ONTWERP_GEWEIGERD = 75013,
    TXT_AANPASSING = 75014,
    TXT_AANPASSEN_KLAAR = 75015,
    TXT_AANPASSEN_STOP = 75016,
    TXT_AANPASSEN_GRENS = 75017,
    TXT_OPGESLAGEN = 75018,
    TXT_OPSLAAN_MISLUKT = 75019,
    TXT_OPTIE = 75020,
    TXT_KRACHT_VERBINDING = 75021,
    TXT_MET_FOUTEN = 75022,
    TXT_GELEZEN = 75023,
    TXT_LEEG = 75024,
    TXT_SLEUTEL_NAAST = 75025,
    TXT_SLEUTEL = 75026,
    TXT_GEEN_GETAL = 75027,
    TXT_SECTIE_ONTBREEKT = 75028,
    TXT_GEEN_GEHEEL = 75029,
    TXT_GEWEIGERD_OORDEEL = 75030,
    TXT_AANPASSEN_UC = 75031,
    TXT_AANPASSEN_FOUT = 75032,
    TXT_SECTIE_TWEEMAAL = 75034,
    TXT_SECTIE_ONBEKEND = 75035,
    TXT_BUITEN_SECTIE = 75036,
    TXT_BEREIK = 75037,
    TXT_LIJST_TE_LANG = 75038,
    TXT_BOUTEN_PER_RIJ = 75039,
    TXT_ONTWERP_FACTOREN = 75040,
    TXT_ONTWERP_GEEN = 75041,
    TXT_ONTWERP_MELDING = 75042,
    TXT_ONTWERP_WAARSCHUWING = 75095,
    TXT_ONTWERP_MET_FACTOREN = 75096,
    TXT_ONTWERP_GEGEVEN_VOLDOET = 75097,
    TXT_ONTWERP_BESTE = 75098,
    TXT_KRACHTEN_TELLING = 75099,
    TXT_EEN_WAARSCHUWING = 75047,
    TXT_WAARSCHUWINGEN = 75048,
    TXT_EEN_FOUT = 75113,
    TXT_FOUTEN = 75114,
    TXT_ONTWERP_STAAF = 75044,
    TXT_BUIS_KRACHT = 75045,
    TXT_STERKTE_KWALITEIT = 75046,
    TXT_ZONDER_INVLOED = 75103,  // keys the calculation of the type does not use
    TXT_EXC_RANDSTAAF = 75104,
    TXT_GEEN_BOVENKOLOM = 75105,
    TXT_VOETPLAAT_METHODE = 75106,
    TXT_POER_EXC = 75107,
    TXT_KRACHTSRICHTING_METHODE = 75108,
    TXT_VERBAND_EEN_LIJN = 75109,
    TXT_VERBAND_METHODE = 75110,
    TXT_CONSOLE_AANZET = 75111,
    TXT_ZWAKKE_AS = 75112,
    // the bolt kinds, forces and grades of this job's checks of the file
    TXT_KRACHT_UIT_VLAK = 75080,
    TXT_NORM_OUD = 75081,
    TXT_AFSCHUIVING_UIT = 75100,
    TXT_ONTWERP_GEHEEL = 75101,
    TXT_AANPASSEN_WAARSCHUWING = 75102,
    TXT_ANKER_BUITEN_VOET = 75082,
    TXT_VOET_GEEN_ANKER = 75083,
    TXT_INJECTIEBOUT = 75084,
    TXT_VOORSPAN_ALLEEN_STAAF = 75085,
    TXT_VOORSPAN_KWALITEIT = 75086,
    TXT_VOORSPAN_MU = 75087,
    TXT_MU_ZONDER_VOORSPAN = 75088,
    TXT_PASBOUT_DRAAD = 75089,
    TXT_BOUT_SOORT_DATA = 75090,
    TXT_FYD_KWALITEIT = 75091,
    TXT_DATA_BOUTEN = 75092,
    TXT_DATA_VOORSPAN = 75093,
    TXT_DATA_MAKER = 75094,
    TXT_SLEUTEL_TWEEMAAL = 62473,  // the input reader's (strings/host_invoer.tsv)
    // the readers' (strings/host_lezers.tsv)
    TXT_GEEN_KOP = 62902,
    TXT_GEEN_REGEL = 62903,
    TXT_NAAM_TE_LANG = 62904,
    // the command line's (strings/host_opdrachtregel.tsv)
    TXT_GEEN_BESTAND = 62995,
    TXT_GEEN_BIBLIOTHEEK = 62996,
    TXT_GEEN_GEHEUGEN = 62997,
    TXT_MELDINGEN = 62998,
};

// One `key=value` line of the connection file with its section.
struct IniRegel {
    int nr;
    std::string sectie, sleutel, waarde;
};

std::string Klein(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

std::string Bijgesneden(const std::string& t) {
    const size_t b = t.find_first_not_of(" \t");
    return b == std::string::npos ? "" : t.substr(b, t.find_last_not_of(" \t") - b + 1);
}

// A section header of the file.
struct IniSectie {
    int nr;
    std::string naam;
};

// The key lines of the file in order (comments start with ';' or '#'), and its section headers.
// A header is read as the library's reader reads it: a line '[<name>]' and nothing else. A line
// that starts with '[' but is no header (text after the bracket, no closing bracket), a line with
// a NUL byte and a line that is neither a key, a header nor a comment are refused by their line
// (false); the library would pass them over, and the keys under them with them. A file that is
// not there gives no lines (the library's reader names it).
bool IniRegels(const std::string& pad, std::vector<IniRegel>& uit, std::vector<IniSectie>& secties) {
    std::vector<std::string> regels;
    // A file that is not there is named by the library's reader; one the host's reader refuses
    // (no regular file, a line beyond its bound) is refused here.
    std::error_code ec;
    if (!std::filesystem::exists(pad, ec)) return true;
    if (!Invoer_Regels(pad, regels)) return false;
    if (!Invoer_GeenNul(pad, regels)) return false;
    std::string sectie;
    for (size_t i = 0; i < regels.size(); ++i) {
        const int nr = static_cast<int>(i) + 1;
        const std::string r = Bijgesneden(regels[i]);
        if (r.empty() || r[0] == ';' || r[0] == '#') continue;
        if (r[0] == '[') {
            if (r.size() < 2 || r.back() != ']') {
                Invoer_Weiger(pad, nr, r, Invoer_Tekst(TXT_GEEN_KOP));
                return false;
            }
            sectie = Bijgesneden(r.substr(1, r.size() - 2));
            secties.push_back({nr, sectie});
            continue;
        }
        const size_t is = r.find('=');
        if (is == std::string::npos) {
            Invoer_Weiger(pad, nr, r, Invoer_Tekst(TXT_GEEN_REGEL));
            return false;
        }
        uit.push_back({nr, sectie, Bijgesneden(r.substr(0, is)), Bijgesneden(r.substr(is + 1))});
    }
    return true;
}

// A section the connection file's format knows: those of the connection and its forces, the
// output and design settings of the connection program, numbered as the format numbers them
// (members 1 to 5, beam sides 2 and 3, bolt locations 0 and 1, haunches 1 and 2).
bool BekendeSectie(const std::string& naam) {
    static const char* const kVast[] = {"INFO", "ALGEMEEN", "PROJEKTGEGEVENS", "POERGEGEVENS", "OPDIKPLAAT", "AFDEKPLAAT",
                                        "KRACHTEN-INFO", "BELASTINGCOMBINATIES", "SCHERM-INSTELLINGEN", "DXF-INSTELLINGEN",
                                        "UITVOER-INSTELLINGEN", "QUARNTEST-SPECIAL", "ONTWERP-INSTELLINGEN", "ONTWERP-TYPE",
                                        "STANDAARD-INSTELLINGEN", "DXF-INFO"};
    static const struct {
        const char* naam;
        int van, tot;     // the number after the dash
        int van2, tot2;   // the second number after a comma (0 0: none)
    } kGenummerd[] = {
        {"PROFIELALGEMEEN", 1, 5, 0, 0}, {"PROFIELGEGEVENS", 1, 5, 0, 0}, {"ONDERLEGPLAAT", 2, 3, 0, 0},
        {"KOLOMSCHOT", 1, 2, 0, 0},      {"KOPPLAAT", 2, 3, 0, 0},        {"FLENSPLAAT", 2, 3, 0, 0},
        {"LIGGERSCHOT", 2, 3, 0, 0},     {"HOEKSTAAL", 2, 3, 0, 0},       {"KRACHTEN", 1, 5, 0, 0},
        {"KRACHTEN_TPV_CONSOLE_AANZET", 2, 3, 0, 0}, {"BELASTINGCOMBINATIE", 1, 1 << 30, 0, 0},
        {"BOUTPLAAT", 2, 3, 0, 0},       {"BOUTGEGEVENS", 2, 3, 0, 0},    {"BOUTPLAAT", 2, 3, 0, 1},
        {"BOUTGEGEVENS", 2, 3, 0, 1},    {"KONSOLE", 2, 3, 1, 2},
    };
    std::string n = naam;
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* v : kVast)
        if (n == v) return true;
    // A number of at most nine digits, within its range.
    const auto getal = [](const std::string& t, int van, int tot) {
        if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos) return false;
        const int g = std::atoi(t.c_str());
        return g >= van && g <= tot;
    };
    const size_t streep = n.rfind('-');
    if (streep == std::string::npos) return false;
    const std::string stam = n.substr(0, streep), rest = n.substr(streep + 1);
    const size_t komma = rest.find(',');
    for (const auto& g : kGenummerd) {
        if (stam != g.naam || (komma != std::string::npos) != (g.tot2 > 0)) continue;
        if (komma == std::string::npos ? getal(rest, g.van, g.tot)
                                       : getal(rest.substr(0, komma), g.van, g.tot) && getal(rest.substr(komma + 1), g.van2, g.tot2))
            return true;
    }
    return false;
}

// The build of the file: every key in a section, each section once and known to the format,
// each key once in its section. False after the refusal of the first line at fault.
bool ControleerOpbouw(const std::string& pad, const std::vector<IniRegel>& regels, const std::vector<IniSectie>& secties) {
    std::map<std::string, int> gezien;  // section (lower case) -> its line
    for (const IniSectie& s : secties) {
        const std::string wie = "[" + s.naam + "]";
        if (const auto [it, nieuw] = gezien.emplace(Klein(s.naam), s.nr); !nieuw) {
            Invoer_Weiger(pad, s.nr, wie, Invoer_Tekst(TXT_SECTIE_TWEEMAAL, it->second));
            return false;
        }
        if (!BekendeSectie(s.naam)) {
            Invoer_Weiger(pad, s.nr, wie, Invoer_Tekst(TXT_SECTIE_ONBEKEND));
            return false;
        }
    }
    std::map<std::string, int> sleutels;  // section and key (lower case) -> its line
    for (const IniRegel& r : regels) {
        if (r.sectie.empty()) {
            Invoer_Weiger(pad, r.nr, r.sleutel, Invoer_Tekst(TXT_BUITEN_SECTIE));
            return false;
        }
        if (const auto [it, nieuw] = sleutels.emplace(Klein(r.sectie) + "]" + Klein(r.sleutel), r.nr); !nieuw) {
            Invoer_Weiger(pad, r.nr, "[" + r.sectie + "] " + r.sleutel, Invoer_Tekst(TXT_SLEUTEL_TWEEMAAL, it->second));
            return false;
        }
    }
    return true;
}

// The limits the library's reader holds the file to, checked first by their lines (the reader
// refuses the whole file without naming one): the connection's name of at most 19 characters,
// and the counts the record holds (rows of bolts, load combinations) within their ranges.
bool ControleerGrenzen(const std::string& pad, const std::vector<IniRegel>& regels) {
    // A bracing's bolt places hold one more place than rows (e1, e1 + s1, ...): 9 rows at most.
    bool verband = false;
    for (const IniRegel& r : regels)
        if (Klein(r.sectie) == "algemeen" && Klein(r.sleutel) == "verbtype") verband = r.waarde == "21" || r.waarde == "22";
    for (const IniRegel& r : regels) {
        const std::string wie = "[" + r.sectie + "] " + r.sleutel;
        if (Klein(r.sectie) == "algemeen" && Klein(r.sleutel) == "naam") {
            std::string naam = win32::Utf8ToCp1252(r.waarde);
            // The reader takes a name in quotes without them.
            if (naam.size() >= 2 && (naam.front() == '"' || naam.front() == '\'') && naam.back() == naam.front())
                naam = naam.substr(1, naam.size() - 2);
            constexpr int kMax = static_cast<int>(sizeof(STR_ALGEMEEN{}.Naam)) - 1;
            if (static_cast<int>(naam.size()) > kMax) {
                Invoer_Weiger(pad, r.nr, wie, Invoer_Tekst(TXT_NAAM_TE_LANG, static_cast<int>(naam.size()), kMax));
                return false;
            }
        }
        int van = 0, tot = 0;
        double v = 0.0;
        const bool bereik = Verbinding_VeldBereik(r.sectie, r.sleutel, van, tot);
        if (bereik && verband && Klein(r.sleutel) == "nrij" && Klein(r.sectie).rfind("boutplaat", 0) == 0) tot = std::min(tot, 9);
        if (bereik && Invoer_Getal(r.waarde, v) && (v < van || v > tot)) {
            Invoer_Weiger(pad, r.nr, wie, Invoer_Tekst(TXT_BEREIK, win32::Utf8ToCp1252(r.waarde).c_str(), van, tot));
            return false;
        }
    }
    return true;
}

// The reading of the connection file checked line by line against what the library's reader took
// from it (the library reads a key it does not find, or cannot read, as its default): in a
// section the reader reads, a key it does not read is refused with the nearest one it does; a
// number must be read whole and finite and lie in the plausible range of its quantity.
// A key the library writes but does not read back (a note for the reader of the file) is no fault.
bool ControleerRegels(const std::string& pad, const std::vector<IniRegel>& regels,
                      const std::vector<krlib::SettingsAsked>& geschreven) {
    std::map<std::string, std::vector<krlib::SettingsAsked>> gelezen;  // section (lower case) -> keys read
    for (const krlib::SettingsAsked& a : krlib::SettingsKeysAsked(pad.c_str()))
        if (a.kind >= 0) gelezen[Klein(a.section)].push_back(a);
    for (const krlib::SettingsAsked& a : geschreven) {
        const auto sectie = gelezen.find(Klein(a.section));
        if (sectie == gelezen.end()) continue;
        const bool bekend = std::any_of(sectie->second.begin(), sectie->second.end(),
                                        [&](const krlib::SettingsAsked& k) { return Klein(k.key) == Klein(a.key); });
        if (!bekend) sectie->second.push_back({a.section, a.key, 0, false, {}, 0, 0});
    }
    // A part the connection does not have (Keuze=0) keeps its dimensions in the file as the
    // adjustment left them, zeros included: they are read, not checked against a part's range.
    std::vector<std::string> zonder;
    for (const IniRegel& r : regels)
        if (Klein(r.sleutel) == "keuze" && r.waarde == "0") zonder.push_back(Klein(r.sectie));
    for (const IniRegel& r : regels) {
        const auto sectie = gelezen.find(Klein(r.sectie));
        if (sectie == gelezen.end()) continue;  // a section another reader takes (the design type's)
        const std::string wie = "[" + r.sectie + "] " + r.sleutel;
        const auto a = std::find_if(sectie->second.begin(), sectie->second.end(),
                                    [&](const krlib::SettingsAsked& k) { return Klein(k.key) == Klein(r.sleutel); });
        if (a == sectie->second.end()) {
            std::vector<std::string> namen;
            for (const krlib::SettingsAsked& k : sectie->second)
                if (std::find(namen.begin(), namen.end(), k.key) == namen.end()) namen.push_back(k.key);
            const std::string naaste = Invoer_Naaste(r.sleutel, namen);
            Invoer_Weiger(pad, r.nr, wie,
                          naaste.empty() ? Invoer_Tekst(TXT_SLEUTEL) : Invoer_Tekst(TXT_SLEUTEL_NAAST, naaste.c_str()));
            return false;
        }
        if (a->kind == 0) continue;
        std::vector<std::string> delen{r.waarde};
        if (a->kind >= 3) {
            delen.clear();
            for (size_t b = 0;;) {
                const size_t e = r.waarde.find(';', b);
                delen.push_back(Bijgesneden(r.waarde.substr(b, e == std::string::npos ? std::string::npos : e - b)));
                if (e == std::string::npos) break;
                b = e + 1;
            }
            if (delen.size() == 1 && delen[0].empty()) continue;  // an empty list
            // Values beyond the count the reader takes (the rows of the section) would be passed over.
            if (a->count > 0 && delen.size() > static_cast<size_t>(a->count)) {
                Invoer_Weiger(pad, r.nr, wie, Invoer_Tekst(TXT_LIJST_TE_LANG, static_cast<int>(delen.size()), a->count));
                return false;
            }
        }
        const std::string tekst = win32::Utf8ToCp1252(r.waarde);
        double schaal = 1.0;
        const Grootheid soort = Verbinding_VeldGrootheid(r.sectie, r.sleutel, schaal);
        for (const std::string& d : delen) {
            double v = 0.0;
            if (!Invoer_Getal(d, v)) {
                Invoer_Weiger(pad, r.nr, wie, Invoer_Tekst(TXT_GEEN_GETAL, tekst.c_str()));
                return false;
            }
            if ((a->kind == 1 || a->kind == 3) && v != std::trunc(v)) {
                Invoer_Weiger(pad, r.nr, wie, Invoer_Tekst(TXT_GEEN_GEHEEL, tekst.c_str()));
                return false;
            }
            // A whole number within what its field holds (a 16-bit count would wrap) and within
            // the range of its own the table gives.
            if (a->kind == 1 || a->kind == 3) {
                int van = a->bits == 16 ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int32_t>::min();
                int tot = a->bits == 16 ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max();
                Verbinding_VeldBereik(r.sectie, r.sleutel, van, tot);
                if (v < van || v > tot) {
                    Invoer_Weiger(pad, r.nr, wie, Invoer_Tekst(TXT_BEREIK, win32::Utf8ToCp1252(d).c_str(), van, tot));
                    return false;
                }
            }
            std::string reden;
            const bool onderdeelZonder = std::find(zonder.begin(), zonder.end(), Klein(r.sectie)) != zonder.end();
            if (!onderdeelZonder && !Invoer_Aannemelijk(v / schaal, soort, d, reden)) {
                Invoer_Weiger(pad, r.nr, wie, reden);
                return false;
            }
        }
    }
    return true;
}

// The anchor keys of a bolt section: a part only a base plate has.
bool IsAnkerSleutel(const std::string& sectie, const std::string& sleutel) {
    static const char* const ankers[] = {"typeanker", "lengte2", "buigstraal", "ast", "factork", "ploodrecht",
                                         "aanhechtingsfactor", "vergrotingsfactor", "vormankerplaat",
                                         "afmetingankerplaat", "dikteankerplaat", "splijtingrandafstand",
                                         "minimalepoerhoogte", "toestandbetonpoer", "factor_k8"};
    if (sectie.rfind("boutplaat", 0) != 0) return false;
    return std::any_of(std::begin(ankers), std::end(ankers), [&](const char* a) { return sleutel == a; });
}

// The keys the library read with its default in a section the file gives (of a part the
// connection has: no anchor keys without anchors), with the value it took: the default echo of
// the report's input.
std::vector<std::string> Standaardwaarden(const std::string& pad, const std::vector<IniRegel>& regels, bool ankers) {
    std::vector<std::string> secties, zonder;
    for (const IniRegel& r : regels) {
        secties.push_back(Klein(r.sectie));
        if (Klein(r.sleutel) == "keuze" && r.waarde == "0") zonder.push_back(Klein(r.sectie));
    }
    std::vector<InvoerStandaard> weg;
    std::vector<std::string> gezien;
    for (const krlib::SettingsAsked& a : krlib::SettingsKeysAsked(pad.c_str())) {
        const std::string sectie = Klein(a.section), wie = "[" + a.section + "] " + a.key;
        if (a.kind < 0 || a.kind > 2 || a.found || a.value.empty()) continue;
        if (!ankers && IsAnkerSleutel(sectie, Klein(a.key))) continue;
        if (std::find(secties.begin(), secties.end(), sectie) == secties.end() ||
            std::find(zonder.begin(), zonder.end(), sectie) != zonder.end() ||
            std::find(gezien.begin(), gezien.end(), Klein(wie)) != gezien.end())
            continue;
        gezien.push_back(Klein(wie));
        weg.push_back({wie, win32::Cp1252ToUtf8(a.value)});
    }
    return Invoer_StandaardRegels(weg);
}

// A grade of the block or the grout (`BetonKwaliteit`, `VoegKwaliteit`) sets the strength the
// calculation takes; a strength given beside it that differs would be passed over: refused.
bool ControleerSterkten(const std::string& pad, const std::vector<IniRegel>& regels, const STR_VERBINDING* vrb) {
    const STR_POERGEGEVENS& g = vrb->inv.prg;
    const bool kubus = vrb->inv.alg.Norm == 1;  // the older code reads the cube strength
    const struct {
        const char *kwaliteit, *sterkte;
        float waarde;
    } paren[] = {{"betonkwaliteit", "betonsterkte", kubus ? g.BetonSterkteKubus : g.BetonSterkteCilinder},
                 {"voegkwaliteit", "voegsterkte", kubus ? g.VoegSterkteKubus : g.VoegSterkteCilinder}};
    for (const auto& p : paren) {
        const IniRegel *k = nullptr, *w = nullptr;
        for (const IniRegel& r : regels) {
            if (Klein(r.sectie) != "poergegevens") continue;
            if (Klein(r.sleutel) == p.kwaliteit) k = &r;
            if (Klein(r.sleutel) == p.sterkte) w = &r;
        }
        double v = 0.0;
        if (!k || !w || Bijgesneden(k->waarde).size() < 2 || !Invoer_Getal(Bijgesneden(w->waarde), v)) continue;
        if (std::fabs(v - p.waarde) <= 0.05) continue;
        Invoer_Weiger(pad, w->nr, "[" + w->sectie + "] " + w->sleutel,
                      Invoer_Tekst(TXT_STERKTE_KWALITEIT, v, k->sleutel.c_str(),
                                   win32::Utf8ToCp1252(Bijgesneden(k->waarde)).c_str(), static_cast<double>(p.waarde)));
        return false;
    }
    return true;
}

// Keys the calculation of the connection type does not use are refused by their line, never passed
// over: the chord's far end and the chord's eccentricity of a hollow-section joint, an upper column
// where the type has none, the upper column's own section or axis (it is calculated as the running
// column), a base plate's method other than 3 and the block's eccentricities.
bool ControleerZonderInvloed(const std::string& pad, const std::vector<IniRegel>& regels, const STR_VERBINDING* vrb) {
    const auto regel = [&](const char* sectie, const char* sleutel) -> const IniRegel* {
        for (const IniRegel& r : regels)
            if (Klein(r.sectie) == Klein(sectie) && Klein(r.sleutel) == Klein(sleutel)) return &r;
        return nullptr;
    };
    const auto getal = [&](const IniRegel* r, double standaard) {
        double v = standaard;
        if (r && !Invoer_Getal(Bijgesneden(r->waarde), v)) v = standaard;
        return v;
    };
    const auto weiger = [&](const IniRegel* r, const std::string& reden) {
        Invoer_Weiger(pad, r->nr, "[" + r->sectie + "] " + r->sleutel, reden);
        return false;
    };
    const int type = vrb->inv.alg.VerbType;
    // A member turned about its weak axis is not calculated in the beam-to-column types and the base
    // plate (no connection to the column's web): refused by its own key, not as an unknown profile.
    if (type >= 1 && type <= 6)
        for (int n = 1; n <= 4; ++n) {
            const std::string sectie = "PROFIELALGEMEEN-" + std::to_string(n);
            const IniRegel* z = regel(sectie.c_str(), "ZwakkeAs");
            if (z && getal(z, 0.0) != 0.0) return weiger(z, Invoer_Tekst(TXT_ZWAKKE_AS));
        }
    if (type >= 11 && type <= 16) {
        const double fyAlg = getal(regel("ALGEMEEN", "fyd"), 235.0);
        const double fy1 = getal(regel("PROFIELALGEMEEN-1", "fyd"), fyAlg);
        const IniRegel* f5 = regel("PROFIELALGEMEEN-5", "fyd");
        if (f5 && std::fabs(getal(f5, fy1) - fy1) > 0.05)
            return weiger(f5, Invoer_Tekst(TXT_ZONDER_INVLOED, "[PROFIELALGEMEEN-1] fyd"));
        const IniRegel* e1 = regel("PROFIELALGEMEEN-1", "Exc");
        if (e1 && std::fabs(getal(e1, 0.0)) > 1e-9) return weiger(e1, Invoer_Tekst(TXT_EXC_RANDSTAAF));
    }
    const IniRegel* k4 = regel("PROFIELALGEMEEN-4", "Keuze");
    const bool boven = k4 && getal(k4, 0.0) == 1.0;
    // The moment at a haunch's start is checked only with KeuzeMcToetsing 1 on a side with a haunch.
    const bool mcToets = getal(regel("ALGEMEEN", "KeuzeMcToetsing"), 0.0) == 1.0;
    for (int n = 2; n <= 3; ++n) {
        const IniRegel* mc = regel(("KRACHTEN_TPV_CONSOLE_AANZET-" + std::to_string(n)).c_str(), "Mcsd_y");
        if (!mc || getal(mc, 0.0) == 0.0) continue;
        bool console = false;
        for (int k = 1; k <= 2; ++k)
            console = console || getal(regel(("KONSOLE-" + std::to_string(n) + "," + std::to_string(k)).c_str(), "Keuze"), 0.0) >= 1.0;
        if (!mcToets || !console) return weiger(mc, Invoer_Tekst(TXT_CONSOLE_AANZET));
    }
    // A knee (2) and two beams on a column top (5) give the column's top by the upper column's `l`:
    // the column ends there. Without it the top lies at the connection centre and nothing is checked.
    if (boven && (type == 1 || type == 3))
        return weiger(k4, Invoer_Tekst(TXT_GEEN_BOVENKOLOM, type));
    if (boven && (type == 2 || type == 4 || type == 5 || type == 6)) {
        const IniRegel* p4 = regel("PROFIELALGEMEEN-4", "Profiel");
        const IniRegel* p1 = regel("PROFIELALGEMEEN-1", "Profiel");
        if (p4 && p1 && Klein(Bijgesneden(p4->waarde)) != Klein(Bijgesneden(p1->waarde)))
            return weiger(p4, Invoer_Tekst(TXT_ZONDER_INVLOED, "[PROFIELALGEMEEN-1] Profiel"));
        const IniRegel* z4 = regel("PROFIELALGEMEEN-4", "ZwakkeAs");
        if (z4 && getal(z4, 0.0) != getal(regel("PROFIELALGEMEEN-1", "ZwakkeAs"), 0.0))
            return weiger(z4, Invoer_Tekst(TXT_ZONDER_INVLOED, "[PROFIELALGEMEEN-1] ZwakkeAs"));
    }
    // The bolts' force direction of a side whose fastening method fixes it: the bolted end plates,
    // base plates and fin plates take 0, the web cleats 2 in the beam leg and 0 in the column leg;
    // another given value would be overwritten.
    for (const IniRegel& r : regels) {
        if (Klein(r.sleutel) != "keuzekrachtsrichting") continue;
        const std::string sec = Klein(r.sectie);
        const std::string kop = "boutgegevens-";
        if (sec.rfind(kop, 0) != 0 || sec.size() < kop.size() + 1) continue;
        const int n = sec[kop.size()] - '0';
        if (n < 2 || n > 3) continue;
        const size_t komma = sec.find(',', kop.size());
        const int plek = komma != std::string::npos && komma + 1 < sec.size() ? sec[komma + 1] - '0' : 0;
        // Without bolt rows the pattern has no bolts the direction could act on.
        if (plek < 0 || plek > 1 || vrb->inv.btp[plek][n - 2].NRij <= 0) continue;
        const int m = vrb->inv.pa[n - 1].Methode;
        int vast = -1;
        if (m == 1 || m == 3 || m == 6 || m == 7) vast = 0;
        else if (m == 5) vast = plek == 1 ? 2 : 0;
        if (vast >= 0 && getal(&r, vast) != vast)
            return weiger(&r, Invoer_Tekst(TXT_KRACHTSRICHTING_METHODE, m, vast));
    }
    // A bracing bar is bolted to its gusset by one line of bolts (Methode 1; 0 is read the same way).
    if (type == 21 || type == 22) {
        for (const char* sectie : {"BOUTPLAAT-2", "BOUTPLAAT-3"}) {
            const IniRegel* nb = regel(sectie, "NBtRij");
            if (nb && getal(nb, 1.0) != 1.0) return weiger(nb, Invoer_Tekst(TXT_VERBAND_EEN_LIJN));
        }
        for (const char* sectie : {"PROFIELALGEMEEN-2", "PROFIELALGEMEEN-3"}) {
            const IniRegel* m = regel(sectie, "Methode");
            if (m && getal(m, 1.0) != 1.0 && getal(m, 1.0) != 0.0) return weiger(m, Invoer_Tekst(TXT_VERBAND_METHODE));
        }
    }
    if (type == 1) {
        const IniRegel* m = regel("PROFIELALGEMEEN-2", "Methode");
        if (m && getal(m, 3.0) != 3.0) return weiger(m, Invoer_Tekst(TXT_VOETPLAAT_METHODE));
        for (const char* k : {"PoerExcX", "PoerExcY"}) {
            const IniRegel* e = regel("POERGEGEVENS", k);
            if (e && std::fabs(getal(e, 0.0)) > 1e-9)
                return weiger(e, Invoer_Tekst(TXT_POER_EXC));
        }
    }
    return true;
}

// The sections the connection needs to be calculated: the forces of each member it checks, and
// of each beam side the plates and bolts of its method. A design (asked for, or the file's design
// choices) makes the plates and bolts.
bool ControleerSecties(const std::string& pad, const std::vector<IniRegel>& regels, const STR_VERBINDING* vrb,
                       bool ontwerp) {
    const auto heeft = [&](const std::string& sectie) {
        return std::any_of(regels.begin(), regels.end(), [&](const IniRegel& r) { return Klein(r.sectie) == Klein(sectie); });
    };
    // A file with its design choices leaves the plates and bolts to the design.
    ontwerp = ontwerp || heeft("ONTWERP-TYPE");
    const int type = vrb->inv.alg.VerbType;
    const bool buis = type >= 11 && type <= 16;
    const bool ligger = type >= 1 && type <= 5;  // a beam or base plate joint (not a bracing member)
    std::vector<std::string> nodig;
    for (int n = 1; n <= 5; ++n) {
        const STR_PROFIEL_ALG& pa = vrb->inv.pa[n - 1];
        if (pa.Keuze != 1) continue;
        const bool zijde = n == 2 || n == 3;
        if (buis || zijde) nodig.push_back("KRACHTEN-" + std::to_string(n));
        if (!zijde || buis || ontwerp) continue;
        const std::string k = std::to_string(n);
        switch (pa.Methode) {
            case 1: case 3: case 6: case 7:
                if (ligger) nodig.push_back("KOPPLAAT-" + k);
                nodig.push_back("BOUTPLAAT-" + k);
                break;
            case 2: nodig.push_back("KOPPLAAT-" + k); break;
            case 5:
                nodig.push_back("HOEKSTAAL-" + k);
                nodig.push_back("BOUTPLAAT-" + k + ",0");
                nodig.push_back("BOUTPLAAT-" + k + ",1");
                break;
            default: break;
        }
    }
    for (const std::string& sectie : nodig)
        if (!heeft(sectie)) {
            Invoer_Weiger(pad, 0, "[" + sectie + "]", Invoer_Tekst(TXT_SECTIE_ONTBREEKT));
            return false;
        }
    return true;
}

// At most this many rounds of calculating and adjusting.
constexpr int kMaxAanpasRondes = 25;

void Uit(FILE* f, const std::string& cp1252) {
    std::fflush(stdout);
    std::fprintf(f, "%s\n", win32::Cp1252ToUtf8(cp1252).c_str());
}

template <class F>
F Export(HMODULE m, const char* naam) {
    return reinterpret_cast<F>(GetProcAddress(m, naam));
}

struct Bibliotheek {
    HMODULE m = nullptr;
    int32_t (*malloc_)(int16_t, STR_VERBINDING**) = nullptr;
    void (*free_)(STR_VERBINDING**) = nullptr;
    int32_t (*io)(HWND, HMODULE, int32_t, int16_t, const char*, const char*, const STR_STANDAARD_INSTELLINGEN*,
                  const STR_ONTWERPGEGEVENS*, int32_t*, int32_t, int32_t, int32_t, const char*, STR_VERBINDING*,
                  float*, int32_t*) = nullptr;
    int32_t (*aanvullen)(const char*, int32_t, const STR_STANDAARD_INSTELLINGEN*, const STR_ONTWERPGEGEVENS*,
                         STR_VERBINDING*) = nullptr;
    int32_t (*profielen)(const STR_STANDAARD_INSTELLINGEN*, int32_t, int32_t, int32_t, STR_VERBINDING*) = nullptr;
    void (*reken)(STR_VERBINDING*, const void*, int32_t, int32_t) = nullptr;
    int32_t (*uitvoer)(int32_t, int32_t, const char*, CKrgPagina*, HMODULE, HWND, const STR_ALGEMENE_INSTELLINGEN*,
                       const STR_UITVOER_INSTELLINGEN*, const STR_DXF_INFO*, int32_t, STR_VERBINDING*, int32_t, int32_t,
                       int32_t, int32_t, float, const char*, void*, int32_t) = nullptr;
    void (*staafGegevens)(STR_VERBINDING*, int32_t) = nullptr;
    float (*maxUc)(const STR_VERBINDING*) = nullptr;
    int32_t (*maxErnst)(const STR_VERBINDING*) = nullptr;
    void (*minError)(const STR_VERBINDING*, int32_t, int16_t*) = nullptr;
    int32_t (*ontwerpen)(HWND, STR_VERBINDING*, const STR_ONTWERPGEGEVENS*, STR_ONTWERPTYPE*,
                         STR_STANDAARD_INSTELLINGEN*, const char*, int32_t) = nullptr;
    void (*aanpassen)(HWND, STR_VERBINDING*, int32_t, int32_t, int32_t, const STR_ONTWERPGEGEVENS*,
                      const STR_ONTWERPTYPE*, STR_STANDAARD_INSTELLINGEN*, const int32_t*, const char*, int32_t*,
                      CString*) = nullptr;
    void (*ontwerpInstel)(int32_t, const char*, STR_ONTWERPGEGEVENS*) = nullptr;
    void (*ontwerpType)(int32_t, const char*, int32_t, STR_ONTWERPTYPE*) = nullptr;
    int32_t (*laadTekst)(HMODULE, int32_t, char*, int32_t) = nullptr;
    void (*codeWoorden)(HMODULE, const STR_VERBINDING*) = nullptr;
    HANDLE (*plokOpen)(int32_t, const char*) = nullptr;
    void (*plokSluit)(HANDLE) = nullptr;
    int32_t (*plokKop)(int32_t, HANDLE, STR_HEADERRESULTATEN_PLOK_V2*) = nullptr;
    int32_t (*plokRecord)(int32_t, HANDLE, int32_t, STR_KRACHTENRESULTATEN_PLOK*) = nullptr;

    bool Laad() {
        m = LoadLibraryA("krstl");
        if (!m) return false;
        malloc_ = Export<decltype(malloc_)>(m, "KRSTL_Malloc_VrbRek");
        free_ = Export<decltype(free_)>(m, "KRSTL_Free_VrbRek");
        io = Export<decltype(io)>(m, "KRVRB_IO_Verbinding");
        aanvullen = Export<decltype(aanvullen)>(m, "KRVRB_AanvullenOntbrekendeGegevens");
        profielen = Export<decltype(profielen)>(m, "KRVRB_Load_ProfielGegevens");
        reken = Export<decltype(reken)>(m, "KRVRB_BerekeningVerbinding");
        uitvoer = Export<decltype(uitvoer)>(m, "KRVRB_UitvoerVerbinding");
        staafGegevens = Export<decltype(staafGegevens)>(m, "KRVRB_Init_StaafEnDrsnGeg");
        maxUc = Export<decltype(maxUc)>(m, "KRVRB_BepMaxUC");
        maxErnst = Export<decltype(maxErnst)>(m, "KRVRB_BepMaxErnst");
        minError = Export<decltype(minError)>(m, "KRVRB_GetMinError");
        ontwerpen = Export<decltype(ontwerpen)>(m, "KRVRB_Ontwerp_Verbinding");
        aanpassen = Export<decltype(aanpassen)>(m, "KRVRB_AanpassenWaarde");
        ontwerpInstel = Export<decltype(ontwerpInstel)>(m, "KRVRB_IO_OntwerpInstel");
        ontwerpType = Export<decltype(ontwerpType)>(m, "KRVRB_IO_OntwerpTypeInstel");
        laadTekst = Export<decltype(laadTekst)>(m, "LoadStringSpecial");
        codeWoorden = Export<decltype(codeWoorden)>(m, "KRVRB_GetStaticTeksten");
        plokOpen = Export<decltype(plokOpen)>(m, "KRVRB_IO_Plok_OpenKraFile");
        plokSluit = Export<decltype(plokSluit)>(m, "KRVRB_IO_Plok_CloseKraFile");
        plokKop = Export<decltype(plokKop)>(m, "KRVRB_IO_Plok_Record_Krachten_Init");
        plokRecord = Export<decltype(plokRecord)>(m, "KRVRB_IO_Plok_Record_Krachten_M_Phi");
        return malloc_ && free_ && io && aanvullen && profielen && reken && uitvoer && staafGegevens && maxUc && maxErnst &&
               minError && ontwerpen && aanpassen && ontwerpInstel && ontwerpType && laadTekst && codeWoorden && plokOpen &&
               plokSluit && plokKop && plokRecord;
    }

    // A text of the connection library's own tables (CP1252).
    std::string LibTekst(int32_t id) const {
        char buf[1000] = {};
        laadTekst(KRLIB_GetTxtLib(), id, buf, sizeof buf);
        return buf;
    }
};

struct Opties {
    std::string bestand, pdf, txt, krachten, opslaan;
    std::vector<std::string> tekeningen;
    bool ontwerp = false, aanpassen = false;
};

// The section of the connection file that a status message's part lives in.
std::string Sectie(const STR_VRB_STATUS& s, int32_t type) {
    const int zijde = s.Zijde == 3 ? 3 : 2;
    char buf[48];
    auto fmt = [&](const char* f, int n) {
        std::snprintf(buf, sizeof buf, f, n);
        return std::string(buf);
    };
    const int groep = type >= 11 && type <= 16 ? 2 : type >= 21 ? 3 : 1;
    switch (s.Onderdeel) {
        case 1: case 4: return groep == 1 && type != 1 ? "PROFIELALGEMEEN-1" : fmt("PROFIELALGEMEEN-%d", s.Zijde > 0 ? s.Zijde : 1);
        case 2: case 3: return fmt("PROFIELALGEMEEN-%d", s.Onderdeel);
        case 11: return "OPDIKPLAAT";
        case 12: return "AFDEKPLAAT";
        case 13: return fmt("KOLOMSCHOT-%d", s.BovOnd == 2 ? 2 : 1);
        case 14: return fmt("LIGGERSCHOT-%d", zijde);
        case 15: return fmt("ONDERLEGPLAAT-%d", zijde);
        case 16: case 17: case 46: case 62:
            std::snprintf(buf, sizeof buf, "KONSOLE-%d,%d", zijde, s.BovOnd == 1 ? 1 : 2);
            return buf;
        case 18: case 19: case 57: case 58: return fmt("KOPPLAAT-%d", zijde);
        case 20: case 21: case 22: case 30: case 31: case 32: return fmt("BOUTPLAAT-%d", zijde);
        case 24: return "PROFIELALGEMEEN-2";
        case 25: return "PROFIELALGEMEEN-1";
        case 41: case 42: return "POERGEGEVENS";
        case 55: return fmt("HOEKSTAAL-%d", zijde);
        case 61: return fmt("FLENSPLAAT-%d", zijde);
        default:
            if (s.Onderdeel >= 81 && s.Onderdeel <= 85) return fmt("PROFIELALGEMEEN-%d", s.Onderdeel - 80);
            return "ALGEMEEN";
    }
}

std::string Getal(float v) {
    if (v < -9e14f || v > 9e14f) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.5g", static_cast<double>(v));
    return buf;
}

// The library's status messages of at least this priority, with the file and the section and
// dimension they concern, on standard error.
void Meldingen(const Bibliotheek& b, const STR_VERBINDING* vrb, const std::string& bestand, int32_t minPrioriteit) {
    for (int i = 0; i < vrb->nstat && i < VRB_MAX_STATUS; ++i) {
        const STR_VRB_STATUS& s = vrb->stat[i];
        if (s.Prioriteit < minPrioriteit) continue;
        const int32_t melding = s.Melding == 302 ? s.Onderdeel : s.Melding;
        std::string wat = s.SubOnderdeel > 0 ? b.LibTekst(47500 + s.SubOnderdeel) : "";
        if (wat.empty() && s.Onderdeel > 0) wat = b.LibTekst(47380 + s.Onderdeel);
        Uit(stderr, Invoer_Tekst(TXT_STATUS, Invoer_Pad(bestand).c_str(), Sectie(s, vrb->inv.alg.VerbType).c_str(), wat.c_str(),
                          b.LibTekst(47780 + melding).c_str(), static_cast<int>(s.Melding),
                          Getal(s.Waarde).c_str(), Getal(s.Min).c_str(), Getal(s.Max).c_str()));
    }
}

int16_t EersteFout(const Bibliotheek& b, const STR_VERBINDING* vrb, int32_t minPrioriteit) {
    int16_t n = 0;
    b.minError(vrb, minPrioriteit, &n);
    return n;
}

// A joint of hollow sections takes the members' normal forces, and the moments My (in the plane)
// and Mz (out of it) of the brace of a T, Y or X joint of circular sections (EN 1993-1-8 Table 7.5).
// Component j of member n (1 to 5): 0 N, 1 Dy, 2 Dz, 3 My, 4 Mz. Another connection takes them all.
bool BuisNeemtKracht(const STR_VERBINDING* vrb, int n, int j) {
    const int type = vrb->inv.alg.VerbType;
    if (type < 11 || type > 16 || j == 0) return true;
    const bool rond = vrb->inv.pg[0].type == 11 && vrb->inv.pg[1].type == 11;
    return n == 2 && (j == 3 || j == 4) && (type == 11 || type == 12) && rond;
}

// The forces of the file must be numbers of a plausible size.
bool KrachtenAannemelijk(const STR_VERBINDING* vrb, const std::string& bestand) {
    static const char* const kSleutel[5] = {"N", "Dy", "Dz", "My", "Mz"};
    for (int n = 0; n < 5; ++n) {
        const STR_KRACHTEN_PER_DRSN& k = vrb->inv.kra_cur.kra[n];
        const double w[5] = {k.fN, k.fD[0], k.fD[1], k.fM[0], k.fM[1]};
        for (int j = 0; j < 5; ++j) {
            std::string reden;
            // N and Nmm in the file, kN and kNm in the ranges.
            const bool moment = j >= 3;
            char tekst[40];
            std::snprintf(tekst, sizeof tekst, "%g %s", w[j], moment ? "Nmm" : "N");
            if (!Invoer_Aannemelijk(w[j] / (moment ? 1e6 : 1e3), moment ? Grootheid::MomentKNm : Grootheid::KrachtKN,
                                    tekst, reden)) {
                Uit(stderr, Invoer_Tekst(TXT_KRACHT_VERBINDING, Invoer_Pad(bestand).c_str(), n + 1, kSleutel[j], reden.c_str()));
                return false;
            }
        }
    }
    return true;
}

// Outside a joint of hollow sections a connection checks the forces in its own plane: N, Dz and My
// of its members (the bolts, plates and welds, and the member checks; a gusset's own forces its
// member check). A shear Dy or a moment Mz about the weak axis is checked by none of them.
// Component j of member n (1 to 5): 0 N, 1 Dy, 2 Dz, 3 My, 4 Mz; 0 when it is taken.
unsigned VlakWeigertKracht(const STR_VERBINDING* vrb, int /*n*/, int j) {
    const int type = vrb->inv.alg.VerbType;
    if (type >= 11 && type <= 16) return 0;  // the tube joint's own rule
    return j == 1 || j == 4 ? unsigned{TXT_KRACHT_UIT_VLAK} : 0u;
}

// The section of the bolts of plate g of beam side n, as the file names it.
bool IsBoutSectie(const std::string& sectieKlein, const char* naam, int& n, int& g) {
    n = 0;
    g = -1;
    char rest = 0;
    const std::string f1 = std::string(naam) + "-%d%c", f2 = std::string(naam) + "-%d,%d%c";
    if (std::sscanf(sectieKlein.c_str(), f2.c_str(), &n, &g, &rest) == 2) return n >= 2 && n <= 3 && g >= 0 && g <= 1;
    g = -1;
    return std::sscanf(sectieKlein.c_str(), f1.c_str(), &n, &rest) == 1 && n >= 2 && n <= 3;
}

// One record of the force file into the current forces: members column, right beam, left beam,
// upper column; KX, KY, KZ, MX, MY, MZ in kN and kNm become N, Dy, Dz, torsion (not used), My, Mz
// in N and Nmm. False (printed) when a value is no plausible force.
bool RecordNaarKrachten(const STR_KRACHTENRESULTATEN_PLOK& r, int i, const std::string& bestand, STR_VERBINDING* vrb) {
    static const char* const kNaam[6] = {"KX", "KY", "KZ", "MX", "MY", "MZ"};
    double w[4][6];
    for (int m = 0; m < 4; ++m)
        for (int k = 0; k < 6; ++k) {
            w[m][k] = static_cast<double>(r.KRA[m][k]);
            std::string reden;
            char tekst[40];
            std::snprintf(tekst, sizeof tekst, "%g %s", w[m][k], k >= 3 ? "kNm" : "kN");
            if (!Invoer_Aannemelijk(w[m][k], k >= 3 ? Grootheid::MomentKNm : Grootheid::KrachtKN, tekst, reden)) {
                Uit(stderr, Invoer_Tekst(TXT_KRACHT, Invoer_Pad(bestand).c_str(), i, m + 1, kNaam[k], reden.c_str()));
                return false;
            }
        }
    // A force a hollow-section joint does not check is refused, never passed over.
    for (int m = 0; m < 4; ++m)
        for (int k : {1, 2, 4, 5})
            if (w[m][k] != 0 && !BuisNeemtKracht(vrb, m + 1, k < 3 ? k : k - 1)) {
                Uit(stderr, Invoer_Tekst(TXT_KRACHT, bestand.c_str(), i, m + 1, kNaam[k], Invoer_Tekst(TXT_BUIS_KRACHT).c_str()));
                return false;
            }
    // A force outside the plane of the connection is refused as its line in the file is.
    for (int m = 0; m < 4; ++m)
        for (int k : {0, 1, 2, 4, 5})
            if (const unsigned t = VlakWeigertKracht(vrb, m + 1, k < 3 ? k : k - 1); w[m][k] != 0 && t != 0) {
                Uit(stderr, Invoer_Tekst(TXT_KRACHT, Invoer_Pad(bestand).c_str(), i, m + 1, kNaam[k], Invoer_Tekst(t).c_str()));
                return false;
            }
    for (int m = 0; m < 4; ++m) {
        STR_KRACHTEN_PER_DRSN& k = vrb->inv.kra_cur.kra[m];
        k.fN = static_cast<float>(w[m][0] * 1e3);
        k.fD[0] = static_cast<float>(w[m][1] * 1e3);
        k.fD[1] = static_cast<float>(w[m][2] * 1e3);
        k.fM[0] = static_cast<float>(w[m][4] * 1e6);
        k.fM[1] = static_cast<float>(w[m][5] * 1e6);
        k.fM[2] = 0.0f;
    }
    for (int j = 0; j < 2; ++j) {
        const double mc = static_cast<double>(r.KRA_MC[j][4]);
        vrb->inv.kra_cur.kra_Mc[j].fM[0] = std::isfinite(mc) && std::fabs(mc) <= 1e6 ? static_cast<float>(mc * 1e6) : 0.0f;
    }
    vrb->kop.KnoopNr = r.Knp;
    for (int m = 0; m < 4; ++m) vrb->kop.StaafNr[m] = r.Stf[m];
    vrb->kop.BelKomb = r.KombNr;
    vrb->kop.BelSit = r.BelSitNr;
    vrb->kop.eBelCombType = r.BelCombType;
    vrb->kop.IteratieNr = r.IteratieNr;
    std::snprintf(vrb->inv.kra_cur.szBC_Omschrijving, sizeof vrb->inv.kra_cur.szBC_Omschrijving, "BC %d",
                  static_cast<int>(r.KombNr));
    return true;
}

// The records of a force file; false (printed) when the file or a record is refused.
bool LeesKrachten(const Bibliotheek& b, const std::string& pad, std::vector<STR_KRACHTENRESULTATEN_PLOK>& uit) {
    HANDLE h = b.plokOpen(0, pad.c_str());
    if (h == INVALID_HANDLE_VALUE || !h) {
        Uit(stderr, Invoer_Tekst(TXT_BESTAAT_NIET, Invoer_Pad(pad).c_str()));
        return false;
    }
    STR_HEADERRESULTATEN_PLOK_V2 kop{};
    bool ok = b.plokKop(0, h, &kop) == 0;
    // The header's count and the records the file holds are the same, or the file is refused:
    // a record past the count would be left out without a word.
    std::error_code ec;
    const auto grootte = std::filesystem::file_size(pad, ec);
    if (!ec && kop.RecLen == VRB_PLOK_RECLEN && kop.NRec >= 1 &&
        static_cast<long long>(grootte) != (static_cast<long long>(kop.NRec) + 1) * VRB_PLOK_RECLEN) {
        const long long na = static_cast<long long>(grootte) - VRB_PLOK_RECLEN;
        Uit(stderr, Invoer_Tekst(TXT_KRACHTEN_TELLING, Invoer_Pad(pad).c_str(), static_cast<int>(kop.NRec),
                                 static_cast<int>(VRB_PLOK_RECLEN), na < 0 ? 0LL : na,
                                 static_cast<double>(na < 0 ? 0LL : na) / VRB_PLOK_RECLEN));
        b.plokSluit(h);
        return false;
    }
    if (ok && kop.NRec < 1) {
        Uit(stderr, Invoer_Tekst(TXT_LEEG, Invoer_Pad(pad).c_str()));
        ok = false;
    } else if (!ok) {
        Uit(stderr, Invoer_Tekst(TXT_GEEN_KRACHTENBESTAAND, Invoer_Pad(pad).c_str(), static_cast<int>(kop.RecLen),
                          static_cast<int>(kop.NRec)));
    }
    for (int32_t i = 1; ok && i <= kop.NRec; ++i) {
        STR_KRACHTENRESULTATEN_PLOK r{};
        if (b.plokRecord(0, h, i, &r) != VRB_PLOK_RECLEN) {
            Uit(stderr, Invoer_Tekst(TXT_GEEN_KRACHTENBESTAAND, Invoer_Pad(pad).c_str(), static_cast<int>(kop.RecLen),
                              static_cast<int>(kop.NRec)));
            ok = false;
        } else {
            uit.push_back(r);
        }
    }
    b.plokSluit(h);
    return ok;
}

class Job {
public:
    Job(const Bibliotheek& b, const Opties& o, STR_VERBINDING* vrb) : b_(b), o_(o), vrb_(vrb) {
        std_.e2NormType = 2;
        std_.eVerbType = 2;
        std_.Fyd = 235.0f;
        std_.eKlassKonstr = 1;
        std_.BoutKwaliteit = 8.8f;
        std_.AnkerKwaliteit = 4.6f;
        std_.fBetonKwaliteit = 25.0f;
        std_.fVoegKwaliteit = 30.0f;
        std_.EBeton = 10000.0f;
        std_.EVoeg = 12000.0f;
        bouten_ = krlib::ResourceRoot() + "/data/krvrbbtp.dat";
    }

    int Run();

private:
    bool Lees();
    // Reads (mode 0) or writes (mode 1) the design factors of a connection file.
    void OntwerpInstellingen(int32_t mode, const std::string& bestand);
    std::vector<krlib::SettingsAsked> Geschreven();
    bool Vul(bool ontwerpVolgt);
    bool BoutenPerRijGebruikt() const;
    template <class Weigert>
    bool KrachtenGetoetst(Weigert weigert) const;
    bool BuisKrachtenGebruikt() const;
    bool KrachtenInVlak() const;
    bool BoutSoortGetoetst() const;
    bool FydIsKwaliteit() const;
    bool AlgemeenGetoetst() const;
    bool Ontwerp();
    // The connection as designed with factors o: true when it was designed and calculated.
    bool OntwerpMet(const STR_ONTWERPGEGEVENS& o);
    // Every check passes: no error and the governing unity check at most 1.
    bool Voldoet() const;
    // The check that stops the connection as calculated: its first error, else the joint check whose
    // unity check governs (empty when that is a member check).
    std::string Tegenhouder() const;
    // Calculates the connection, for every record of the force file when one is given (the
    // governing record stays in the record). False when a record's forces are refused.
    bool Toets(bool melden);
    bool Aanpassen();
    // The messages of the connection as calculated with a priority from van to tot: the warnings
    // 1 to 5, the errors 6 and up.
    int AantalMeldingen(int van, int tot) const;
    int Waarschuwingen() const { return AantalMeldingen(1, 5); }
    int Fouten() const { return AantalMeldingen(6, INT32_MAX); }
    int Rapport(bool geweigerd);
    RapportGegevens Kader() const;

    const Bibliotheek& b_;
    const Opties& o_;
    STR_VERBINDING* vrb_;
    STR_STANDAARD_INSTELLINGEN std_{};
    // The standard design factors of the connection program.
    STR_ONTWERPGEGEVENS ontwerp_{0.4f, 1.25f, 0.5f, 1.2f};
    STR_ONTWERPTYPE type_{};
    std::string bouten_;
    std::vector<std::string> standaard_;  // the keys the file leaves out, with the library's values
    std::vector<IniRegel> regels_;        // the key lines of the file
    std::vector<STR_KRACHTENRESULTATEN_PLOK> records_;
    int maatgevend_ = -1;
    bool gegevenCompleet_ = true;  // every bolt of the file's parts has its data
};

bool Job::Lees() {
    int32_t alleenLezen = 0, normReset = 0;
    float versie = 0.0f;
    // The design factors of the file (the connection program's defaults when it has none) on
    // every run, not only a design: bolt data such as the spanner clearance follow from them, so
    // a saved file calculates as the run that saved it. Their keys are checked with the file's
    // (the settings reader takes "0.55abc" as 0.55).
    // The build of the file and the limits of its reader first, each by its line.
    std::vector<IniSectie> secties;
    regels_.clear();
    if (!IniRegels(o_.bestand, regels_, secties) || !ControleerOpbouw(o_.bestand, regels_, secties) ||
        !ControleerGrenzen(o_.bestand, regels_))
        return false;
    krlib::ForgetSettingsAsked(o_.bestand.c_str());
    OntwerpInstellingen(0, o_.bestand);
    const int32_t r = b_.io(nullptr, nullptr, 0, 2, o_.bestand.c_str(), bouten_.c_str(), &std_, &ontwerp_,
                            &alleenLezen, 0, 0, 0, "", vrb_, &versie, &normReset);
    const std::string pad = Invoer_Pad(o_.bestand);  // the file name for a text, as typed
    const char* f = pad.c_str();
    switch (r) {
        case 0: {
            const std::vector<IniRegel>& regels = regels_;
            if (!ControleerRegels(o_.bestand, regels, Geschreven()) || !ControleerSecties(o_.bestand, regels, vrb_, o_.ontwerp) ||
                !ControleerSterkten(o_.bestand, regels, vrb_) || !ControleerZonderInvloed(o_.bestand, regels, vrb_))
                return false;
            standaard_ = Standaardwaarden(o_.bestand, regels, vrb_->inv.alg.VerbType == 1);
            return BoutenPerRijGebruikt() && FydIsKwaliteit() && BoutSoortGetoetst() && AlgemeenGetoetst();
        }
        case -1: Uit(stderr, Invoer_Tekst(TXT_BESTAAT_NIET, f)); return false;
        case -2: Uit(stderr, Invoer_Tekst(TXT_GEEN_VERBINDING, f)); return false;
        case -3: Uit(stderr, Invoer_Tekst(TXT_VERSIE, f, static_cast<double>(versie))); return false;
        case -5: Uit(stderr, Invoer_Tekst(TXT_TYPE, f, static_cast<int>(vrb_->inv.alg.VerbType))); return false;
        default: Uit(stderr, Invoer_Tekst(TXT_NORM, f, static_cast<int>(r))); return false;
    }
}

// The keys the library writes of the connection just read, from a write to a scratch file that
// is removed again.
std::vector<krlib::SettingsAsked> Job::Geschreven() {
    std::error_code ec;
    const std::string kladblok =
        (std::filesystem::temp_directory_path(ec) / ("krcon-host-" + std::to_string(getpid()) + ".vrb")).string();
    int32_t alleenLezen = 0, normReset = 0;
    float versie = 0.0f;
    krlib::ForgetSettingsAsked(kladblok.c_str());
    b_.io(nullptr, nullptr, 1, 2, kladblok.c_str(), bouten_.c_str(), &std_, &ontwerp_, &alleenLezen, 0, 0, 0, "", vrb_,
          &versie, &normReset);
    std::vector<krlib::SettingsAsked> uit = krlib::SettingsKeysAsked(kladblok.c_str());
    krlib::ForgetSettingsAsked(kladblok.c_str());
    std::filesystem::remove(kladblok, ec);
    return uit;
}

// The completion sets the bolts per row its method computes (2 in an end plate, 1 in a web
// angle): a count the file gives otherwise would not be used, so its line is refused.
bool Job::BoutenPerRijGebruikt() const {
    for (const IniRegel& l : regels_) {
        int n = 0, g = -1;
        if (Klein(l.sleutel) != "nbtrij" || std::sscanf(Klein(l.sectie).c_str(), "boutplaat-%d,%d", &n, &g) < 1 || n < 2 ||
            n > 3)
            continue;
        if (g < 0) g = vrb_->inv.pa[n - 1].eOffsetPlek;
        if (g < 0 || g > 1) continue;
        const int16_t nu = vrb_->inv.btp[g][n - 2].NBtRij;
        if (std::atoi(l.waarde.c_str()) == nu) continue;
        Invoer_Weiger(o_.bestand, l.nr, "[" + l.sectie + "] " + l.sleutel,
                      Invoer_Tekst(TXT_BOUTEN_PER_RIJ, static_cast<int>(nu), Bijgesneden(l.waarde).c_str()));
        return false;
    }
    return true;
}

// The first force of the file's [KRACHTEN-n] sections (member n 1 to 5; N, Dy, Dz, My, Mz as 0 to 4)
// that is not 0 and for which `weigert` gives a text, refused by its line with that text.
template <class Weigert>
bool Job::KrachtenGetoetst(Weigert weigert) const {
    static const char* const kSleutel[5] = {"n", "dy", "dz", "my", "mz"};
    for (const IniRegel& l : regels_) {
        int n = 0;
        char rest = 0;
        if (std::sscanf(Klein(l.sectie).c_str(), "krachten-%d%c", &n, &rest) != 1 || n < 1 || n > 5) continue;
        const auto j = std::find(std::begin(kSleutel), std::end(kSleutel), Klein(l.sleutel)) - std::begin(kSleutel);
        double v = 0.0;
        if (j >= 5 || !Invoer_Getal(Bijgesneden(l.waarde), v) || v == 0) continue;
        if (const unsigned t = weigert(n, int(j)); t != 0) {
            Invoer_Weiger(o_.bestand, l.nr, "[" + l.sectie + "] " + l.sleutel, Invoer_Tekst(t));
            return false;
        }
    }
    return true;
}

// A force of the file that a joint of hollow sections does not check (a shear, a chord moment, the
// moment of a brace without the rules of Table 7.5) is refused by its line, not left out.
bool Job::BuisKrachtenGebruikt() const {
    return KrachtenGetoetst([this](int n, int j) { return BuisNeemtKracht(vrb_, n, j) ? 0u : unsigned(TXT_BUIS_KRACHT); });
}

// A force of the file that the connection does not check (out of its plane) is refused by its
// line, not left out.
bool Job::KrachtenInVlak() const {
    return KrachtenGetoetst([this](int n, int j) { return VlakWeigertKracht(vrb_, n, j); });
}

// Every bolt kind of the file is checked by its own rules or refused with the reason: anchors hold a
// base plate and only there; preloaded bolts are checked slip-resistant (category C) in a bar on a
// gusset, of grade 8.8 or 10.9 with a friction coefficient of Table 3.7; a fitted bolt is sheared
// through its shank; injection bolts are not checked. The data file's lists (the preloadable sizes,
// the makers' flow-drill and blind bolts) are the library's, which refuses a size they lack.
bool Job::BoutSoortGetoetst() const {
    const int type = vrb_->inv.alg.VerbType;
    const bool voet = type == 1, staaf = type == 21 || type == 22;
    const auto zoek = [&](const char* naam, int n, int g, const char* sleutel) -> const IniRegel* {
        for (const IniRegel& l : regels_) {
            int ln = 0, lg = -1;
            if (!IsBoutSectie(Klein(l.sectie), naam, ln, lg) || ln != n || Klein(l.sleutel) != sleutel) continue;
            if (lg < 0) lg = vrb_->inv.pa[n - 1].eOffsetPlek == 1 ? 1 : 0;
            if (lg == g) return &l;
        }
        return nullptr;
    };
    const auto weiger = [&](const IniRegel& l, const std::string& tekst) {
        Invoer_Weiger(o_.bestand, l.nr, "[" + l.sectie + "] " + l.sleutel, tekst);
        return false;
    };
    for (int n = 2; n <= 3; ++n)
        for (int g = 0; g <= 1; ++g) {
            const STR_BOUTEN_PLAAT& b = vrb_->inv.btp[g][n - 2];
            const IniRegel* soortRegel = zoek("boutplaat", n, g, "boutsoort");
            const IniRegel* muRegel = zoek("boutplaat", n, g, "mu");
            // The kind as the file gives it (the reading makes a base plate's bolts anchors).
            const int32_t gegeven = soortRegel ? std::atoi(Bijgesneden(soortRegel->waarde).c_str()) : b.BoutSoort;
            const int32_t soort = gegeven == 0 ? VRB_BOUT_NORMAAL : gegeven;
            if (soortRegel) {
                if (voet && soort != VRB_BOUT_ANKER) return weiger(*soortRegel, Invoer_Tekst(TXT_VOET_GEEN_ANKER, static_cast<int>(soort)));
                if (!voet && soort == VRB_BOUT_ANKER) return weiger(*soortRegel, Invoer_Tekst(TXT_ANKER_BUITEN_VOET));
                if (soort == VRB_BOUT_INJECTIE) return weiger(*soortRegel, Invoer_Tekst(TXT_INJECTIEBOUT));
                if (soort == VRB_BOUT_VOORGESPANNEN && !staaf) return weiger(*soortRegel, Invoer_Tekst(TXT_VOORSPAN_ALLEEN_STAAF));
            }
            if (soort == VRB_BOUT_VOORGESPANNEN && soortRegel) {
                const float k = b.BoutKwal;
                if (!(std::fabs(k - 8.8f) < 0.01f || std::fabs(k - 10.9f) < 0.01f)) {
                    const IniRegel* kw = zoek("boutplaat", n, g, "boutkwal");
                    return weiger(kw ? *kw : *soortRegel, Invoer_Tekst(TXT_VOORSPAN_KWALITEIT));
                }
                if (!(b.Mu >= 0.2f - 1e-6f && b.Mu <= 0.5f + 1e-6f)) return weiger(muRegel ? *muRegel : *soortRegel, Invoer_Tekst(TXT_VOORSPAN_MU));
            } else if (muRegel && b.Mu != 0.0f) {
                return weiger(*muRegel, Invoer_Tekst(TXT_MU_ZONDER_VOORSPAN));
            }
            if (soort == VRB_BOUT_PAS)
                if (const IniRegel* v = zoek("boutgegevens", n, g, "plaatsafschuifvlak");
                    v && std::atoi(Bijgesneden(v->waarde).c_str()) == 1)
                    return weiger(*v, Invoer_Tekst(TXT_PASBOUT_DRAAD));
        }
    return true;
}

// A plate's or member's `fyd` names its grade (235, 275, 355, 420 or 460); the strength follows
// from the grade and the thickness (EN 10025). Another value would be taken as the next grade up,
// a strength above the one given: refused by its line.
bool Job::FydIsKwaliteit() const {
    for (const IniRegel& l : regels_) {
        if (Klein(l.sleutel) != "fyd") continue;
        double v = 0.0;
        if (!Invoer_Getal(Bijgesneden(l.waarde), v) || v == 0) continue;
        bool kwaliteit = false;
        for (const double k : {235.0, 275.0, 355.0, 420.0, 460.0}) kwaliteit = kwaliteit || std::fabs(v - k) < 1e-3;
        if (kwaliteit) continue;
        Invoer_Weiger(o_.bestand, l.nr, "[" + l.sectie + "] " + l.sleutel, Invoer_Tekst(TXT_FYD_KWALITEIT, Bijgesneden(l.waarde).c_str()));
        return false;
    }
    return true;
}

// Keys of the file that would be passed over: a code below 2 (1, the older code, and 0 or less are
// calculated by the Eurocode with the Dutch annex), the column web panel in shear switched off (a
// component of every joint with one, EN 1993-1-8 6.2.6.1 and 6.2.7.2(7): never left out), a design
// choice of [ONTWERP-TYPE] that is no whole number (read as its whole part).
bool Job::AlgemeenGetoetst() const {
    static const char* const kGeheel[] = {"kopplaat", "konsole", "kolomschot", "liggerschot", "onderlegplaat",
                                          "flensplaat", "verbindingsmethode", "opdikplaat", "afdekplaat",
                                          "kolomafschuinen", "schotzelfdehoek"};
    for (const IniRegel& l : regels_) {
        const std::string sectie = Klein(l.sectie), sleutel = Klein(l.sleutel), waarde = Bijgesneden(l.waarde);
        const std::string wie = "[" + l.sectie + "] " + l.sleutel;
        double v = 0.0;
        if (sectie == "algemeen" && sleutel == "norm" && Invoer_Getal(waarde, v) && v < 2) {
            Invoer_Weiger(o_.bestand, l.nr, wie, Invoer_Tekst(TXT_NORM_OUD, waarde.c_str()));
            return false;
        }
        if (sectie == "algemeen" && sleutel == "afschuivingaktief" && Invoer_Getal(waarde, v) && v == 0) {
            Invoer_Weiger(o_.bestand, l.nr, wie, Invoer_Tekst(TXT_AFSCHUIVING_UIT));
            return false;
        }
        if (sectie != "ontwerp-type" || std::find(std::begin(kGeheel), std::end(kGeheel), sleutel) == std::end(kGeheel))
            continue;
        size_t van = 0;
        while (van <= waarde.size()) {
            const size_t tot = std::min(waarde.find(';', van), waarde.size());
            const std::string deel = Bijgesneden(waarde.substr(van, tot - van));
            if (!deel.empty() && (!Invoer_Getal(deel, v) || v != std::floor(v))) {
                Invoer_Weiger(o_.bestand, l.nr, wie, Invoer_Tekst(TXT_ONTWERP_GEHEEL, deel.c_str()));
                return false;
            }
            van = tot + 1;
        }
    }
    return true;
}

// Profile and bolt data; with a design to follow, missing bolts are the design's to choose.
bool Job::Vul(bool ontwerpVolgt) {
    for (int n = 1; n <= 4; ++n) {
        if (b_.profielen(&std_, n, n, 10, vrb_) == 1) continue;
        const char* p = vrb_->inv.pa[n - 1].Profiel;
        Uit(stderr, Invoer_Tekst(TXT_PROFIEL, Invoer_Pad(o_.bestand).c_str(), n, std::string(p, strnlen(p, sizeof vrb_->inv.pa[n - 1].Profiel)).c_str()));
        return false;
    }
    const int32_t r = b_.aanvullen(bouten_.c_str(), 0, &std_, &ontwerp_, vrb_);
    gegevenCompleet_ = r == 0;
    if (r != 0 && !ontwerpVolgt) {
        // The bolts without data, by their section and kind, with the list of the data file they lack.
        for (int n = 2; n <= 3; ++n)
            for (int g = 0; g <= 1; ++g) {
                const STR_BOUTEN_PLAAT& b = vrb_->inv.btp[g][n - 2];
                const STR_BOUT_GEGEVENS& d = vrb_->inv.btg[g][n - 2];
                if (!(b.db > 0.1f) || (d.A_b > 0.0f && d.A_b_s > 0.0f)) continue;
                const char* lijst = "BOUTEN IN RUIME GATEN";
                unsigned reden = TXT_DATA_BOUTEN;
                switch (b.BoutSoort) {
                    case VRB_BOUT_VOORGESPANNEN: lijst = "VOORSPANBOUTEN"; reden = TXT_DATA_VOORSPAN; break;
                    case VRB_BOUT_ANKER: lijst = "ANKERS"; break;
                    case VRB_BOUT_FLOWDRILL: lijst = "FLOWDRILL BOUTEN"; reden = TXT_DATA_MAKER; break;
                    case VRB_BOUT_BLIND: lijst = "HOLLO-BOLT BOUTEN"; reden = TXT_DATA_MAKER; break;
                    default: break;
                }
                const bool tweePlekken = vrb_->inv.pa[n - 1].Methode == 5;
                const std::string sectie = "BOUTPLAAT-" + std::to_string(n) + (tweePlekken ? "," + std::to_string(g) : "");
                Uit(stderr, Invoer_Tekst(TXT_BOUT_SOORT_DATA, Invoer_Pad(o_.bestand).c_str(), sectie.c_str(),
                                         static_cast<int>(std::lround(b.db)), lijst, Invoer_Tekst(reden).c_str()));
                return false;
            }
        Uit(stderr, Invoer_Tekst(TXT_BOUT, Invoer_Pad(o_.bestand).c_str(), static_cast<int>(r)));
        return false;
    }
    if (!ontwerpVolgt && !BoutenPerRijGebruikt()) return false;
    // The member-check data of the members, as the connection program fills them after loading.
    b_.staafGegevens(vrb_, VRB_SIZE_VERBINDING);
    return true;
}

void Job::OntwerpInstellingen(int32_t mode, const std::string& bestand) {
    const char* f = bestand.c_str();
    QN_SettingStartINI("", f);
    b_.ontwerpInstel(mode, f, &ontwerp_);
    QN_SettingEndINI(f);
}

bool Job::OntwerpMet(const STR_ONTWERPGEGEVENS& o) {
    ontwerp_ = o;
    const int32_t r = b_.ontwerpen(nullptr, vrb_, &ontwerp_, &type_, &std_, bouten_.c_str(), 0);
    if (r != 0) {
        Uit(stderr, Invoer_Tekst(TXT_ONTWERP_GEWEIGERD, Invoer_Pad(o_.bestand).c_str(), static_cast<int>(r), b_.LibTekst(47780 + r).c_str()));
        return false;
    }
    return Vul(false) && Toets(false);
}

bool Job::Voldoet() const {
    const float uc = b_.maxUc(vrb_);
    return EersteFout(b_, vrb_, 6) == 0 && uc <= 1.0f;
}

std::string Job::Tegenhouder() const {
    if (const int16_t n = EersteFout(b_, vrb_, 6); n != 0) {
        const int32_t m = vrb_->stat[n - 1].Melding;
        return Invoer_Tekst(TXT_ONTWERP_MELDING, static_cast<int>(m), b_.LibTekst(47780 + m).c_str());
    }
    // The joint's own checks by their article; the moment check with the component that governs
    // M_j,Rd of the first beam side that has one.
    const float uc = b_.maxUc(vrb_);
    std::string wat;
    const STR_UNITY_CHECK_MOMENT& u = vrb_->ucm;
    b_.codeWoorden(KRLIB_GetTxtLib(), vrb_);  // "kolom", "ligger" of this connection in the texts
    for (int i = 0; i < std::clamp<int>(u.Nuc, 0, 4) && wat.empty(); ++i) {
        if (!(std::fabs(u.Uc[i] - uc) <= 1e-6f * std::max(1.0f, uc)) || u.Art[i] <= 0) continue;
        wat = b_.LibTekst(u.Art[i]);
        for (int s = 0; s < 2 && i == 0; ++s) {
            const int32_t k = vrb_->rsm[s].MaatgKrit;
            if (vrb_->inv.pa[s + 1].Keuze != 1 || k <= 0) continue;
            wat += " (" + b_.LibTekst((k <= 8 ? 47070 : 46940) + k) + ")";
            break;
        }
    }
    return wat;
}

bool Job::Ontwerp() {
    // The parts to design from the connection file's own section (a settings-file section of the
    // connection program; the design factors were read with the file), the method of each beam
    // from its member.
    const char* f = o_.bestand.c_str();
    QN_SettingStartINI("", f);
    b_.ontwerpType(0, f, 0, &type_);
    QN_SettingEndINI(f);
    for (int s = 0; s < 2; ++s)
        if (vrb_->inv.pa[s + 1].Keuze == 1 && vrb_->inv.pa[s + 1].Methode > 0)
            type_.VerbindingsMethode[s] = vrb_->inv.pa[s + 1].Methode;
    // The given parts and choices, kept for a design that does not satisfy.
    static_assert(std::is_trivially_copyable_v<STR_VERBINDING_INVOER> && std::is_trivially_copyable_v<STR_ONTWERPTYPE>);
    const auto gegeven = std::make_unique<STR_VERBINDING_INVOER>(vrb_->inv);
    const STR_ONTWERPTYPE type = type_;
    const STR_ONTWERPGEGEVENS factoren = ontwerp_;
    const char* naam = vrb_->inv.alg.Naam;
    // The given parts as calculated, when the file gives them whole: a design never ends worse.
    bool gegevenRekent = gegevenCompleet_;
    if (gegevenRekent) {
        b_.staafGegevens(vrb_, VRB_SIZE_VERBINDING);
        gegevenRekent = Toets(false) && EersteFout(b_, vrb_, 10) == 0;
    }
    const bool gegevenVoldoet = gegevenRekent && Voldoet();
    const bool gegevenFout = gegevenRekent && EersteFout(b_, vrb_, 6) != 0;
    const float gegevenUc = gegevenRekent ? b_.maxUc(vrb_) : 0.0f;
    const std::string gegevenStop = gegevenRekent && !gegevenVoldoet ? Tegenhouder() : std::string();
    const auto gegevenTerug = [&] {
        vrb_->inv = *gegeven;
        type_ = type;
        ontwerp_ = factoren;
        b_.staafGegevens(vrb_, VRB_SIZE_VERBINDING);
    };
    // A design that satisfies, named with its factors; "every check passes" only without warnings.
    const auto geslaagd = [&](const std::string& factorenTekst) {
        const int w = Waarschuwingen();
        const double uc = static_cast<double>(b_.maxUc(vrb_));
        if (w > 0)
            Uit(stdout, Invoer_Tekst(TXT_ONTWERP_WAARSCHUWING, naam, factorenTekst.c_str(), uc,
                                     w == 1 ? Invoer_Tekst(TXT_EEN_WAARSCHUWING).c_str() : Invoer_Tekst(TXT_WAARSCHUWINGEN, w).c_str()));
        else if (factorenTekst.empty())
            Uit(stdout, Invoer_Tekst(TXT_ONTWERP, naam, uc));
        return true;
    };
    // A design ends satisfied or says so: the file's factors first, then the factors over their
    // ranges (gauge 0.2 to 0.8, bolt diameter 0.6 to 1.8, weld throat 0.3 to 0.8 of the plate).
    vrb_->inv = *gegeven;
    if (!OntwerpMet(factoren)) return false;
    if (Voldoet()) return geslaagd("");
    std::string beste = Tegenhouder();
    float besteUc = b_.maxUc(vrb_);
    bool besteFout = EersteFout(b_, vrb_, 6) != 0;
    bool besteGeweigerd = EersteFout(b_, vrb_, 10) != 0;
    STR_ONTWERPGEGEVENS besteFactoren = factoren;
    for (const float d : {0.6f, 0.9f, 1.25f, 1.5f, 1.8f})
        for (const float a : {0.3f, 0.5f, 0.8f})
            for (const float k : {0.2f, 0.4f, 0.6f, 0.8f}) {
                vrb_->inv = *gegeven;
                type_ = type;
                if (!OntwerpMet({k, d, a, factoren.Sleutelruimte_Faktor})) return false;
                const float uc = b_.maxUc(vrb_);
                if (Voldoet()) {
                    if (Waarschuwingen() == 0)
                        Uit(stdout, Invoer_Tekst(TXT_ONTWERP_FACTOREN, naam, static_cast<double>(k), static_cast<double>(d),
                                                 static_cast<double>(a), static_cast<double>(uc)));
                    return geslaagd(Invoer_Tekst(TXT_ONTWERP_MET_FACTOREN, static_cast<double>(k), static_cast<double>(d),
                                                 static_cast<double>(a)));
                }
                // The best that fails: a calculated one before a refused one, one without an error
                // before one with, then the smallest unity check.
                const bool fout = EersteFout(b_, vrb_, 6) != 0, geweigerd = EersteFout(b_, vrb_, 10) != 0;
                if ((besteGeweigerd && !geweigerd) ||
                    (geweigerd == besteGeweigerd && ((besteFout && !fout) || (fout == besteFout && uc < besteUc)))) {
                    beste = Tegenhouder();
                    besteUc = uc;
                    besteFout = fout;
                    besteGeweigerd = geweigerd;
                    besteFactoren = {k, d, a, factoren.Sleutelruimte_Faktor};
                }
            }
    if (beste.empty()) beste = Invoer_Tekst(TXT_ONTWERP_STAAF);
    // None satisfies. Given parts that satisfy stay; so do given parts no worse than the best design
    // (no error where it has one, or no larger unity check). Else the best design is the report's,
    // so that its verdict is the figure of the parts and checks the report shows.
    const bool gegevenBeter = gegevenRekent && (gegevenVoldoet || besteGeweigerd || (besteFout && !gegevenFout) ||
                                                 (besteFout == gegevenFout && gegevenUc <= besteUc));
    if (gegevenBeter) {
        gegevenTerug();
        if (gegevenVoldoet)
            Uit(stdout, Invoer_Tekst(TXT_ONTWERP_GEGEVEN_VOLDOET, naam, beste.c_str(), static_cast<double>(besteUc),
                                     static_cast<double>(gegevenUc)));
        else
            Uit(stdout, Invoer_Tekst(TXT_ONTWERP_GEEN, naam, beste.c_str(), static_cast<double>(besteUc),
                                     (gegevenStop.empty() ? Invoer_Tekst(TXT_ONTWERP_STAAF) : gegevenStop).c_str(),
                                     static_cast<double>(gegevenUc)));
        return true;
    }
    vrb_->inv = *gegeven;
    type_ = type;
    if (!OntwerpMet(besteFactoren)) return false;
    Uit(stdout, Invoer_Tekst(TXT_ONTWERP_BESTE, naam, beste.c_str(), static_cast<double>(besteUc),
                             static_cast<double>(besteFactoren.Krasmaat_B_Faktor),
                             static_cast<double>(besteFactoren.BoutDiameter_T_Faktor),
                             static_cast<double>(besteFactoren.Las_T_Faktor)));
    return true;
}

int Job::AantalMeldingen(int van, int tot) const {
    int n = 0;
    for (int i = 0; i < vrb_->nstat && i < VRB_MAX_STATUS; ++i)
        if (vrb_->stat[i].Prioriteit >= van && vrb_->stat[i].Prioriteit <= tot) ++n;
    return n;
}

bool Job::Toets(bool melden) {
    if (records_.empty()) {
        b_.reken(vrb_, nullptr, 0, 0);
        return true;
    }
    int beste = -1;
    int32_t besteErnst = -1;
    float besteUc = -1.0f;
    for (size_t i = 0; i < records_.size(); ++i) {
        if (!RecordNaarKrachten(records_[i], static_cast<int>(i) + 1, o_.krachten, vrb_)) return false;
        b_.reken(vrb_, nullptr, 0, 0);
        const float uc = b_.maxUc(vrb_);
        const int32_t ernst = b_.maxErnst(vrb_) >= 6 ? 1 : 0;
        if (melden)
            Uit(stdout, Invoer_Tekst(TXT_COMBINATIE, static_cast<int>(records_[i].KombNr), static_cast<int>(records_[i].Knp),
                              static_cast<int>(records_[i].BelSitNr), static_cast<double>(uc),
                              ernst ? Invoer_Tekst(TXT_MET_FOUTEN).c_str() : ""));
        if (ernst > besteErnst || (ernst == besteErnst && uc > besteUc)) {
            beste = static_cast<int>(i);
            besteErnst = ernst;
            besteUc = uc;
        }
    }
    maatgevend_ = beste;
    RecordNaarKrachten(records_[static_cast<size_t>(beste)], beste + 1, o_.krachten, vrb_);
    b_.reken(vrb_, nullptr, 0, 0);
    return true;
}

bool Job::Aanpassen() {
    int32_t programma = 0;
    int aanpassingen = 0;
    for (int ronde = 0; ronde < kMaxAanpasRondes; ++ronde) {
        if (!Toets(false)) return false;
        const int16_t n = EersteFout(b_, vrb_, 6);
        if (n == 0) break;
        int32_t gewijzigd = 0;
        CString melding;
        b_.aanpassen(nullptr, vrb_, n - 1, 0, ronde, &ontwerp_, &type_, &std_, &programma, bouten_.c_str(), &gewijzigd,
                     &melding);
        if (!gewijzigd) {
            Uit(stdout, Invoer_Tekst(TXT_AANPASSEN_STOP, static_cast<int>(vrb_->stat[n - 1].Melding),
                              b_.LibTekst(47780 + vrb_->stat[n - 1].Melding).c_str()));
            break;
        }
        ++aanpassingen;
        Uit(stdout, Invoer_Tekst(TXT_AANPASSING, ronde + 1, melding.GetString()));
        // The adjusted values are completed as after reading (bolt data of a new diameter).
        b_.aanvullen(bouten_.c_str(), 0, &std_, &ontwerp_, vrb_);
        if (ronde + 1 == kMaxAanpasRondes) Uit(stdout, Invoer_Tekst(TXT_AANPASSEN_GRENS, kMaxAanpasRondes));
    }
    // The summary in the verdict's terms: an error that remains, else the governing unity check;
    // "every check passes" only when the verdict will say so.
    if (!Toets(false)) return false;
    const float uc = b_.maxUc(vrb_);
    if (const int16_t n = EersteFout(b_, vrb_, 6); n != 0) {
        const int32_t m = vrb_->stat[n - 1].Melding;
        Uit(stdout, Invoer_Tekst(TXT_AANPASSEN_FOUT, aanpassingen, static_cast<int>(m), b_.LibTekst(47780 + m).c_str()));
    } else if (!(uc <= 1.0f)) {
        Uit(stdout, Invoer_Tekst(TXT_AANPASSEN_UC, aanpassingen, static_cast<double>(uc)));
    } else {
        // "every check passes" only without warnings; with them the line counts them as the verdict does.
        if (const int w = Waarschuwingen(); w > 0)
            Uit(stdout, Invoer_Tekst(TXT_AANPASSEN_WAARSCHUWING, aanpassingen, static_cast<double>(uc),
                                     w == 1 ? Invoer_Tekst(TXT_EEN_WAARSCHUWING).c_str() : Invoer_Tekst(TXT_WAARSCHUWINGEN, w).c_str()));
        else
            Uit(stdout, Invoer_Tekst(TXT_AANPASSEN_KLAAR, aanpassingen));
    }
    return true;
}

RapportGegevens Job::Kader() const {
    // The report frame from the file's project record (lines: 0 project, 3 date, 4 number,
    // 6 engineer, 7 client).
    const auto kop = [&](int i) {
        const char* h = vrb_->inv.prj.Head[i];
        return win32::Cp1252ToUtf8(std::string(h, strnlen(h, sizeof vrb_->inv.prj.Head[i])));
    };
    RapportGegevens kader;
    kader.project = kop(0);
    kader.datum = kop(3);
    kader.projectnummer = kop(4);
    kader.constructeur = kop(6);
    kader.opdrachtgever = kop(7);
    kader.titel = std::string(vrb_->inv.alg.Naam, strnlen(vrb_->inv.alg.Naam, sizeof vrb_->inv.alg.Naam));
    kader.invoer = std::filesystem::path(o_.bestand).filename().string();
    return kader;
}

int Job::Rapport(bool geweigerd) {
    CKrgPagina pagina;
    const std::string naam(vrb_->inv.alg.Naam, strnlen(vrb_->inv.alg.Naam, sizeof vrb_->inv.alg.Naam));
    krg_StartRapport(&pagina, naam.c_str());
    const RapportGegevens kader = Kader();
    Rapport_Kader(&pagina, kader);
    if (!standaard_.empty()) {
        const int32_t font = pagina.font;
        krg_Sel_font(&pagina, 2);
        for (const std::string& regel : standaard_) krg_PrintLine(&pagina, regel.c_str(), -1);
        krg_PrintSkipLine(&pagina, 1);
        krg_Sel_font(&pagina, font);
    }
    STR_ALGEMENE_INSTELLINGEN alg{};
    alg.BoutOrientatie = 1;
    STR_DXF_INFO dxf{};
    // The report with its appendices: glossary and list of applied articles.
    STR_UITVOER_INSTELLINGEN uitv = vrb_->UitvoerInstellingenUitvoer;
    uitv.VerklWoordenlijst = 1;
    uitv.LijstToegepasteArt = 1;
    // The appendices belong to the Eurocode family of programs.
    const int familie = QN_SettingGetCurrentFamilie();
    KRLIB_SetCurrentFamilie(3);
    const float figuur = vrb_->UitvoerInstellingenUitvoer.FiguurHoogte > 1 ? vrb_->UitvoerInstellingenUitvoer.FiguurHoogte : 80.0f;
    b_.uitvoer(0, 0, o_.bestand.c_str(), &pagina, KRLIB_GetTxtLib(), nullptr, &alg, &uitv, &dxf, 0, vrb_, 1, 0, 0, 0,
               figuur, "", nullptr, 0);
    KRLIB_SetCurrentFamilie(familie);
    const bool fouten = b_.maxErnst(vrb_) >= 6;
    // The name is the file's (CP1252): the console takes UTF-8.
    Uit(stdout, Invoer_Tekst(TXT_MELDINGEN, naam.c_str(), static_cast<int>(vrb_->nstat), fouten ? Invoer_Tekst(TXT_MET_FOUTEN).c_str() : ""));
    if (maatgevend_ >= 0) {
        const auto& r = records_[static_cast<size_t>(maatgevend_)];
        Uit(stdout, Invoer_Tekst(TXT_MAATGEVEND, static_cast<int>(r.KombNr), static_cast<int>(r.Knp), static_cast<int>(r.BelSitNr)));
    }
    // The verdict: the governing unity check of the connection, and an error of priority 6 or
    // more is a check the connection does not satisfy.
    const float uc = b_.maxUc(vrb_);
    // A unity check that is no number is passed on as it is: it does not satisfy.
    RapportOordeel o = Rapport_Uc(uc < 0.0f ? 0.0 : static_cast<double>(uc), "");
    if (fouten) o.soort = RapportOordeel::VoldoetNiet;
    // Errors fail the connection whatever the unity check: the verdict counts them, so that a
    // unity check below 1 beside "voldoet niet" is read with them.
    if (fouten) {
        const int n = Fouten();
        o.plaats = n == 1 ? Invoer_Tekst(TXT_EEN_FOUT) : Invoer_Tekst(TXT_FOUTEN, n);
    }
    // A connection that satisfies with warnings (priority 1 to 5: a haunch higher than its plate
    // allows, too little room for a nut) says so in its verdict, so that they are read before it is
    // signed.
    if (o.soort == RapportOordeel::Voldoet) {
        const int waarschuwingen = Waarschuwingen();
        if (waarschuwingen > 0)
            o.plaats = waarschuwingen == 1 ? Invoer_Tekst(TXT_EEN_WAARSCHUWING) : Invoer_Tekst(TXT_WAARSCHUWINGEN, waarschuwingen);
    }
    // Input the calculation refused: nothing was checked.
    if (geweigerd) {
        o.soort = RapportOordeel::NietGetoetst;
        o.reden = Invoer_Tekst(TXT_GEWEIGERD_OORDEEL);
    }
    int rc = Rapport_Oordeel(&pagina, o, stdout);
    if (!o_.pdf.empty() && !Uitvoer_Schrijf(o_.pdf, [&](const std::string& p) { return krg_SchrijfPdf(&pagina, p.c_str()) != 0; })) {
        Uitvoer_NietGeschreven(o_.pdf);
        rc = 1;
    }
    if (!o_.txt.empty() && !Uitvoer_Schrijf(o_.txt, [&](const std::string& p) { return krg_SchrijfTekst(&pagina, p.c_str()) != 0; })) {
        Uitvoer_NietGeschreven(o_.txt);
        rc = 1;
    }
    for (const std::string& t : o_.tekeningen)
        if (Verbinding_Tekening(b_.m, vrb_, t, kader) != 0) rc = 1;
    return rc;
}

int Job::Run() {
    if (!Lees()) return 1;
    if (!Vul(o_.ontwerp)) return 1;
    if (!KrachtenAannemelijk(vrb_, o_.bestand) || !BuisKrachtenGebruikt() || !KrachtenInVlak()) return 1;
    if (!o_.krachten.empty()) {
        if (!LeesKrachten(b_, o_.krachten, records_)) return 1;
        Uit(stdout, Invoer_Tekst(TXT_GELEZEN, o_.krachten.c_str(), static_cast<int>(records_.size())));
    }
    if (o_.ontwerp && !Ontwerp()) return 1;
    if (o_.aanpassen && !Aanpassen()) return 1;
    if (!Toets(true)) return 1;
    // Input the calculation refused: the blocking messages with their file and field; the report
    // and the drawing still show the connection with its messages.
    const bool geweigerd = EersteFout(b_, vrb_, 10) != 0;
    if (geweigerd) Meldingen(b_, vrb_, o_.bestand, 10);
    if (!o_.opslaan.empty()) {
        int32_t r = 0;
        // The connection and its design factors into a new file that replaces the old one whole.
        const bool ok = Uitvoer_Schrijf(o_.opslaan, [&](const std::string& pad) {
            int32_t alleenLezen = 0, normReset = 0;
            float versie = 0.0f;
            r = b_.io(nullptr, nullptr, 1, 2, pad.c_str(), bouten_.c_str(), &std_, &ontwerp_, &alleenLezen, 0, 0, 0, "",
                      vrb_, &versie, &normReset);
            if (r != 0) return false;
            OntwerpInstellingen(1, pad);
            return true;
        });
        if (!ok) {
            Uit(stderr, Invoer_Tekst(TXT_OPSLAAN_MISLUKT, o_.opslaan.c_str(), static_cast<int>(r)));
            return 1;
        }
        Uit(stdout, Invoer_Tekst(TXT_OPGESLAGEN, o_.opslaan.c_str()));
    }
    // Input the calculation refused is not checked (exit code 3): its report says so.
    return Rapport(geweigerd);
}

}  // namespace

int Verbinding_Job(const std::vector<std::string>& args) {
    Opties o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool waarde = i + 1 < args.size();
        if (a == "--ontwerp") {
            o.ontwerp = true;
        } else if (a == "--aanpassen") {
            o.aanpassen = true;
        } else if (waarde && (a == "--pdf" || a == "--txt" || a == "--krachten" || a == "--opslaan")) {
            (a == "--pdf" ? o.pdf : a == "--txt" ? o.txt : a == "--krachten" ? o.krachten : o.opslaan) = args[++i];
        } else if (waarde && (a == "--tekening" || a == "--dxf" || a == "--png")) {
            // The drawing's renderer follows the file's extension, whichever of the three names it.
            o.tekeningen.push_back(args[++i]);
        } else if (a.rfind("--", 0) == 0) {
            Uitvoer_OnbekendeOptie("verbinding", a, {"--ontwerp", "--aanpassen", "--pdf", "--txt", "--krachten", "--opslaan",
                                                     "--tekening", "--dxf", "--png"});
            return 1;
        } else if (!o.bestand.empty()) {
            Uit(stderr, Invoer_Tekst(TXT_OPTIE, a.c_str()));
            return 1;
        } else {
            o.bestand = a;
        }
    }
    if (o.bestand.empty()) {
        Uit(stderr, Invoer_Tekst(TXT_GEEN_BESTAND));
        return 1;
    }
    std::vector<UitvoerBestand> uit = {{"--pdf", o.pdf}, {"--txt", o.txt}, {"--opslaan", o.opslaan}};
    for (const std::string& t : o.tekeningen) uit.push_back({"--tekening", t});
    if (!Uitvoer_Controleer({o.bestand, o.krachten}, uit)) return 1;
    for (const std::string& t : o.tekeningen)
        if (!Verbinding_TekeningSoort(t)) return 1;
    Bibliotheek b;
    if (!b.Laad()) {
        Uit(stderr, Invoer_Tekst(TXT_GEEN_BIBLIOTHEEK));
        if (b.m) FreeLibrary(b.m);
        return 1;
    }
    STR_VERBINDING* vrb = nullptr;
    if (b.malloc_(1, &vrb) != 1 || !vrb) {
        Uit(stderr, Invoer_Tekst(TXT_GEEN_GEHEUGEN));
        FreeLibrary(b.m);
        return 1;
    }
    int rc = 1;
    {
        Job job(b, o, vrb);
        rc = job.Run();
    }
    b.free_(&vrb);
    FreeLibrary(b.m);
    return rc;
}
