/*
 * Reads "key = value" input files and checks them before any value is used. Invoer_Regels loads
 * the lines as UTF-8, Invoer_GeenNul screens them, and Invoer_Lees matches the keys against the
 * caller's fields and fills an InvoerBestand, which Invoer_Vereist and Invoer_Standaardwaarden
 * then query. These file checks stop at the first fault, print one refusal through Invoer_Weiger
 * and return false; Invoer_Getal and Invoer_Aannemelijk print nothing and leave the report to
 * their caller. Keys and values stay UTF-8, while message texts are built in Windows-1252 and
 * converted when printed.
 */
#include "invoer.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sys/stat.h>

#include "DecimaalTeken.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "plat_win32_pad.h"

namespace {

// Texts of the input reader (strings/host_invoer.tsv).
enum Tekst : UINT {
    // The values are the string ids that Invoer_Tekst loads, so a number can only change together
    // with its string table. The arguments at each call must fit the placeholders of the text
    // behind the id.
    TXT_WEIGER = 62470,
    TXT_NIET_TE_LEZEN = 62471,
    TXT_GEEN_SLEUTEL = 62472,
    TXT_TWEEMAAL = 62473,
    TXT_ONBEKEND_NAAST = 62474,
    TXT_ONBEKEND = 62475,
    TXT_LENGTE = 62476,
    TXT_PLAATS = 62477,
    TXT_COORDINAAT = 62478,
    TXT_KRACHT = 62479,
    TXT_MOMENT = 62480,
    TXT_LAST = 62481,
    TXT_WAARDE = 62482,
    TXT_LENGTE_OF_0 = 62483,
    TXT_LENGTE_M = 62484,
    TXT_LENGTE_M_OF_0 = 62485,
    TXT_LAST_OPPERVLAK = 62486,
    TXT_OPPERVLAK = 62487,
    TXT_LEEG = 62488,
    TXT_ONTBREEKT = 62489,
    TXT_SPANNING = 62492,
    TXT_HOEK = 62497,
    TXT_GEHEEL = 62499,
    TXT_NUL = 62900,  // strings/host_lezers.tsv
    TXT_ANDER_BESTAND = 62979,  // strings/host_opdrachtregel.tsv
    TXT_SPANREK_BETON = 62864,  // host_recordvelden.tsv
    TXT_SPANREK_STAAL = 62865,
    TXT_LEVENSDUUR = 62866,
    TXT_NUL_OF_EEN = 62867,
    TXT_VLOEIGRENS_BETONSTAAL = 62868,
    TXT_VOLUMIEK_GEWICHT = 62869,
    // the default echo, shared with the module job (strings/host_module.tsv)
    TXT_MELDING = 62211,
    TXT_MELDING_ZONDER_KOP = 62225,
    TXT_STANDAARD_KOP = 62221,
    TXT_STANDAARD = 62222,
};

// Text of blanks alone gives "". A '\n' is not in the set because lines arrive here already split.
std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::string Klein(std::string s) {
    // The cast to unsigned char is required: tolower is undefined for the negative values a plain
    // char can have for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Edit distance (insert, delete, replace, each costing 1), keeping two rows instead of the whole
// table. "lente" against "lengte" gives 1.
size_t Afstand(const std::string& a, const std::string& b) {
    std::vector<size_t> vorige(b.size() + 1), rij(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) vorige[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        rij[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
            rij[j] = std::min({vorige[j] + 1, rij[j - 1] + 1, vorige[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(vorige, rij);
    }
    // The swap has left the last finished row in vorige. With an empty a the loop never runs and
    // the first row answers b.size().
    return vorige[b.size()];
}

// The order must be that of the pointers in KaderVeld, which pairs the two arrays by index. The
// names are in lower case, so callers lower a key before looking it up.
const char* const kKaderSleutels[] = {"project", "projectnummer", "opdrachtgever", "constructeur", "controleur", "datum"};

// The pointer returned points into g and is valid only as long as g is; nullptr means the key is
// no header key.
std::string* KaderVeld(RapportGegevens& g, const std::string& sleutel) {
    std::string* velden[] = {&g.project, &g.projectnummer, &g.opdrachtgever, &g.constructeur, &g.controleur, &g.datum};
    for (size_t i = 0; i < 6; ++i)
        if (sleutel == kKaderSleutels[i]) return velden[i];
    return nullptr;
}

}  // namespace

bool Invoer_IsKaderSleutel(const std::string& sleutel) {
    for (const char* s : kKaderSleutels)
        if (sleutel == s) return true;
    return false;
}

bool Invoer_ZetKaderSleutel(RapportGegevens& g, const std::string& sleutel, const std::string& waarde) {
    std::string* v = KaderVeld(g, sleutel);
    // The first value stands: a filled field is not overwritten. An empty value is stored as one
    // space, so that this test sees the field as given the next time.
    if (!v || !v->empty()) return false;
    *v = waarde.empty() ? std::string(" ") : waarde;  // given, even when empty
    return true;
}

std::string Invoer_Tekst(unsigned id, ...) {
    // Zeroed, so an id that loads nothing yields an empty text rather than stray bytes.
    char sjabloon[512] = {};
    LoadStringA(KRLIB_GetTxtLib(), id, sjabloon, sizeof sjabloon);
    char buf[2048] = {};
    va_list args;
    va_start(args, id);
    // Text beyond 2047 bytes is cut off. Strings must be passed as c_str(), since a std::string
    // cannot go through the variable arguments.
    std::vsnprintf(buf, sizeof buf, sjabloon, args);
    va_end(args);
    return buf;
}

std::string Invoer_Melding(const std::string& caption, const std::string& tekst, bool kort) {
    // The short form is a single "caption: text" without any loaded template; the long form picks
    // the template with or without a heading.
    if (kort) return caption.empty() ? tekst : caption + ": " + tekst;
    return caption.empty() ? Invoer_Tekst(TXT_MELDING_ZONDER_KOP, tekst.c_str())
                           : Invoer_Tekst(TXT_MELDING, caption.c_str(), tekst.c_str());
}

std::string Invoer_Pad(const std::string& pad) { return win32::FileTextToCp1252(pad); }

std::string Invoer_Echt(const std::string& pad) { return win32::HostPathExact(pad.c_str()); }

// False only when the exact name is absent but the mapping finds another file, as with "Balk.txt"
// asked for and "balk.txt" present. A file that is simply missing gives true, and is refused when
// Invoer_Regels fails to open it.
bool Invoer_Bestaat(const std::string& pad) {
    const std::string echt = Invoer_Echt(pad);
    struct stat st {};
    if (echt.empty() || ::stat(echt.c_str(), &st) == 0) return true;
    // The libraries' own mapping finds a file of another case in the folder: refused by its name.
    const std::string ander = win32::HostPath(echt.c_str());
    if (ander == echt || ::stat(ander.c_str(), &st) != 0) return true;
    Invoer_Weiger(pad, 0, "-", Invoer_Tekst(TXT_ANDER_BESTAND, Invoer_Pad(ander).c_str()));
    return false;
}

void Invoer_Weiger(const std::string& pad, int nr, const std::string& sleutel, const std::string& tekst) {
    // A key longer than any field's (a line of a megabyte) is named by its start: the refusal
    // keeps its text. Cut before a character, not inside one.
    std::string naam = sleutel;
    if (naam.size() > 64) {
        // Sixty bytes plus the dots stay within the 64. UTF-8 continuation bytes have the form
        // 10xxxxxx, so if byte 60 is the second byte of a letter, n steps back to 59 and the whole
        // letter is dropped.
        size_t n = 60;
        while (n > 0 && (static_cast<unsigned char>(naam[n]) & 0xC0) == 0x80) --n;
        naam = naam.substr(0, n) + "...";
    }
    const std::string t = Invoer_Tekst(TXT_WEIGER, Invoer_Pad(pad).c_str(), nr, win32::FileTextToCp1252(naam).c_str(), tekst.c_str());
    // Flushed first so that output already written appears before the refusal when both streams go
    // to the same place.
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(t).c_str());
}

namespace {

// The bounds of an input file (strings/host_uitvoer.tsv).
enum GrensTekst : UINT { TXT_GEEN_BESTAND = 62751, TXT_TE_LANG = 62754 };

// The longest line an input may have, far beyond any a job takes: a file without line ends (a
// binary file, a device) is refused at its first line instead of being read into memory whole.
constexpr size_t kLangsteRegel = 1 << 20;

// The next line of `f` without its '\n': 1 read, 0 at the end of the file, -1 longer than the bound.
int LeesRegel(std::istream& f, std::string& regel) {
    regel.clear();
    // Taken byte by byte from the buffer so the bound can be tested while reading; getline would
    // store the whole line first.
    std::streambuf* b = f.rdbuf();
    for (;;) {
        const int c = b->sbumpc();
        // A last line without '\n' still counts as a line, while a file ending in '\n' gets no
        // extra empty one.
        if (c == std::char_traits<char>::eof()) return regel.empty() ? 0 : 1;
        if (c == '\n') return 1;
        // Tested after the '\n' and before storing: a line of exactly 1048576 bytes passes, one
        // byte more is refused.
        if (regel.size() >= kLangsteRegel) return -1;
        regel.push_back(static_cast<char>(c));
    }
}

}  // namespace

// Lines are appended to regels, and the number in the too-long refusal is taken from its size, so
// the caller passes an empty vector.
bool Invoer_Regels(const std::string& pad, std::vector<std::string>& regels) {
    // A device, a pipe or a folder is no input: it would be read without end, or wait for ever.
    struct stat st {};
    // A failing stat is not refused here; the open below then reports the file as unreadable.
    if (::stat(pad.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        Invoer_Weiger(pad, 0, "-", Invoer_Tekst(TXT_GEEN_BESTAND));
        return false;
    }
    std::ifstream f(pad, std::ios::binary);
    if (!f) {
        Invoer_Weiger(pad, 0, "-", Invoer_Tekst(TXT_NIET_TE_LEZEN));
        return false;
    }
    std::string regel;
    for (bool eerste = true;; eerste = false) {
        const int r = LeesRegel(f, regel);
        if (r == 0) break;
        if (r < 0) {
            Invoer_Weiger(pad, static_cast<int>(regels.size()) + 1, "-", Invoer_Tekst(TXT_TE_LANG, static_cast<int>(kLangsteRegel)));
            return false;
        }
        // A UTF-8 byte order mark can only open the file. Left in place, it would become part of
        // the first key, which would then match no field.
        if (eerste && regel.compare(0, 3, "\xEF\xBB\xBF") == 0) regel.erase(0, 3);
        // Files with Windows line ends leave a '\r' here, because the file is opened in binary and
        // split at '\n' only.
        if (!regel.empty() && regel.back() == '\r') regel.pop_back();
        // A line that is no UTF-8 was written on Windows: read as Windows-1252.
        regels.push_back(win32::FileTextToUtf8(regel));
    }
    return true;
}

// A NUL would end the text early wherever a line is passed on as a C string, so the first line
// holding one refuses the file.
bool Invoer_GeenNul(const std::string& pad, const std::vector<std::string>& regels) {
    for (size_t i = 0; i < regels.size(); ++i) {
        const size_t nul = regels[i].find('\0');
        if (nul == std::string::npos) continue;
        // The line's key: before its '=', or its first word (a frame file's item).
        const std::string voor = regels[i].substr(0, nul);
        // Only the part before the NUL is searched: "b = 3" names "b", while "staaf 3 4" without
        // an '=' names "staaf".
        const size_t is = voor.find('=');
        std::string sleutel = Trim(voor.substr(0, is));
        if (is == std::string::npos) sleutel = sleutel.substr(0, sleutel.find_first_of(" \t"));
        Invoer_Weiger(pad, static_cast<int>(i) + 1, sleutel.empty() ? "-" : sleutel, Invoer_Tekst(TXT_NUL));
        return false;
    }
    return true;
}

// Gives up to three field names, nearest first and joined by commas, or "" when none is near.
std::string Invoer_Naaste(const std::string& sleutel, const std::vector<std::string>& sleutels) {
    const std::string k = Klein(sleutel);
    std::vector<std::pair<size_t, std::string>> kandidaten;
    // The allowance grows with the key: 2 edits up to 8 bytes, 3 from 9, 4 from 12.
    const size_t grens = std::max<size_t>(2, k.size() / 3);
    for (const std::string& s : sleutels) {
        const std::string ks = Klein(s);
        // The distance is at least the difference in length: a key far longer than any field's
        // (a line of a megabyte) is not compared letter by letter.
        const size_t verschil = k.size() > ks.size() ? k.size() - ks.size() : ks.size() - k.size();
        const size_t d = verschil <= grens ? Afstand(k, ks) : verschil;
        // Near: a few edits, or the one contains the other.
        const bool deel = k.size() >= 3 && (ks.find(k) != std::string::npos || k.find(ks) != std::string::npos);
        // Containment counts as at most one edit. For "last" the field "puntlast" differs by 4,
        // over the allowance of 2, yet is listed with rank 1.
        if (d <= grens || deel) kandidaten.push_back({deel ? std::min<size_t>(d, 1) : d, s});
    }
    // Stable, so equally near fields keep the order of the caller's list.
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string uit;
    for (size_t i = 0; i < kandidaten.size() && i < 3; ++i) uit += (i ? ", " : "") + kandidaten[i].second;
    return uit;
}

// For readers that handle their own lines: 0 means no header line and nothing reported, 1 means
// taken, -1 means refused with the message already printed. The line is used as passed; a '#' is
// not cut off here.
int Invoer_KaderRegel(const std::string& pad, int nr, const std::string& regel, InvoerBestand& uit) {
    const size_t is = regel.find('=');
    if (is == std::string::npos) return 0;
    const std::string sleutel = Klein(Trim(regel.substr(0, is)));
    if (!Invoer_IsKaderSleutel(sleutel)) return 0;
    if (const auto [eerder, nieuw] = uit.kaderRegels.emplace(sleutel, nr); !nieuw) {
        Invoer_Weiger(pad, nr, sleutel, Invoer_Tekst(TXT_TWEEMAAL, eerder->second));
        return -1;
    }
    Invoer_ZetKaderSleutel(uit.kader, sleutel, Trim(regel.substr(is + 1)));
    return 1;
}

// On success uit.regels holds the fields in file order, under the spelling of sleutels rather than
// that of the file. After a refusal uit may be partly filled and should not be used.
bool Invoer_Lees(const std::string& pad, const std::vector<std::string>& sleutels,
                 const std::vector<std::string>& herhaalbaar, InvoerBestand& uit) {
    uit.pad = pad;
    std::vector<std::string> regels;
    if (!Invoer_Regels(pad, regels)) return false;
    if (!Invoer_GeenNul(pad, regels)) return false;
    std::map<std::string, int> gezien;  // field (a frame key in lower case) -> its line
    // The field names plus the header keys, used only to suggest a near name for an unknown key.
    std::vector<std::string> alle = sleutels;
    for (const char* s : {"project", "projectnummer", "opdrachtgever", "constructeur", "controleur", "datum"})
        alle.push_back(s);
    for (size_t i = 0; i < regels.size(); ++i) {
        const int nr = static_cast<int>(i) + 1;
        // A '#' starts a comment anywhere on the line, so a value cannot contain one. Line numbers
        // count the skipped lines too.
        const std::string regel = Trim(regels[i].substr(0, regels[i].find('#')));
        if (regel.empty()) continue;
        const size_t is = regel.find('=');
        // Without an '=' this takes the whole line, which gives the refusal below something to
        // name.
        const std::string sleutel = Trim(regel.substr(0, is));
        if (is == std::string::npos || sleutel.empty()) {
            Invoer_Weiger(pad, nr, sleutel.empty() ? "-" : sleutel, Invoer_Tekst(TXT_GEEN_SLEUTEL));
            return false;
        }
        const std::string klein = Klein(sleutel);
        const std::string waarde = Trim(regel.substr(is + 1));
        // Keys are matched without case, but a key written as a field is that field: where two
        // fields differ only in case (Q_4, a force, beside q_4, a load per metre) neither takes the other.
        auto eigen = std::find(sleutels.begin(), sleutels.end(), sleutel);
        if (eigen == sleutels.end())
            eigen = std::find_if(sleutels.begin(), sleutels.end(), [&](const std::string& s) { return Klein(s) == klein; });
        const bool kader = Invoer_IsKaderSleutel(klein);
        if (eigen == sleutels.end() && !kader) {
            const std::string naaste = Invoer_Naaste(sleutel, alle);
            Invoer_Weiger(pad, nr, sleutel,
                          naaste.empty() ? Invoer_Tekst(TXT_ONBEKEND) : Invoer_Tekst(TXT_ONBEKEND_NAAST, naaste.c_str()));
            return false;
        }
        const bool herhaal = std::any_of(herhaalbaar.begin(), herhaalbaar.end(),
                                         [&](const std::string& s) { return Klein(s) == klein; });
        if (!herhaal) {
            // Recorded under the matched field, not the lowered key: Q_4 and q_4 may both occur
            // when both are fields, while "Lengte" and "LENGTE" for one field count as a repeat.
            auto [it, nieuw] = gezien.emplace(eigen != sleutels.end() ? *eigen : klein, nr);
            if (!nieuw) {
                Invoer_Weiger(pad, nr, sleutel, Invoer_Tekst(TXT_TWEEMAAL, it->second));
                return false;
            }
        }
        // A field of the caller with the same name as a header key goes first; only an unclaimed
        // header key goes to uit.kader.
        if (kader && eigen == sleutels.end()) {
            uit.kaderRegels.emplace(klein, nr);
            Invoer_ZetKaderSleutel(uit.kader, klein, waarde);
            continue;
        }
        // eigen points at a field here: unknown keys were refused and pure header keys have
        // continued.
        uit.regels.push_back({nr, *eigen, waarde});
    }
    // Repeatable keys are not entered in gezien, hence both tests. A file with only header keys
    // passes; missing fields are for Invoer_Vereist to refuse.
    if (uit.regels.empty() && gezien.empty()) {
        Invoer_Weiger(pad, 0, "-", Invoer_Tekst(TXT_LEEG));
        return false;
    }
    return true;
}

// Run after Invoer_Lees. A key with an empty value counts as given, and the order of vereist
// decides which missing key is named.
bool Invoer_Vereist(const InvoerBestand& bestand, const std::vector<std::string>& vereist) {
    for (const std::string& s : vereist) {
        const bool gegeven = std::any_of(bestand.regels.begin(), bestand.regels.end(),
                                         [&](const InvoerRegel& r) { return Klein(r.sleutel) == Klein(s); });
        if (gegeven) continue;
        Invoer_Weiger(bestand.pad, 0, s, Invoer_Tekst(TXT_ONTBREEKT));
        return false;
    }
    return true;
}

std::vector<std::string> Invoer_StandaardRegels(const std::vector<InvoerStandaard>& weggelaten) {
    std::vector<std::string> uit;
    // Nothing left out means no lines at all, not a lone heading.
    if (weggelaten.empty()) return uit;
    uit.push_back(Invoer_Tekst(TXT_STANDAARD_KOP));
    for (const InvoerStandaard& s : weggelaten)
        uit.push_back(Invoer_Tekst(TXT_STANDAARD, win32::Utf8ToCp1252(s.sleutel).c_str(), win32::Utf8ToCp1252(s.waarde).c_str()));
    return uit;
}

// Lists the defaults whose key does not occur in the file. It only produces the echo; bestand is
// not filled in.
std::vector<std::string> Invoer_Standaardwaarden(const InvoerBestand& bestand, const std::vector<InvoerStandaard>& standaard) {
    std::vector<InvoerStandaard> weggelaten;
    for (const InvoerStandaard& s : standaard)
        if (std::none_of(bestand.regels.begin(), bestand.regels.end(),
                         [&](const InvoerRegel& r) { return Klein(r.sleutel) == Klein(s.sleutel); }))
            weggelaten.push_back(s);
    return Invoer_StandaardRegels(weggelaten);
}

// Tells apart the non-finite numbers, such as "inf", "nan" or the overflowing "1e999", which
// Invoer_Getal turns down with the same plain false as any other bad text. Text following the
// number is not looked at.
bool Invoer_NietEindig(const std::string& tekst) {
    std::string t = Klein(Trim(tekst));
    for (char& c : t)
        if (c == ',') c = '.';
    char* eind = nullptr;
    const double v = std::strtod(t.c_str(), &eind);
    return eind != t.c_str() && !std::isfinite(v);
}

// Writes waarde only on success, so a caller's earlier value survives a refusal. The length limit
// makes the text fit buf with its terminator, and a space is refused whatever the permitted set
// holds.
bool Invoer_Getal(const std::string& tekst, double& waarde) {
    if (tekst.empty() || tekst.size() >= 64 || tekst.find_first_not_of(FloatInvoerTekens()) != std::string::npos ||
        tekst.find(' ') != std::string::npos)
        return false;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s", tekst.c_str());
    Str_NaarPunt(buf);
    char* eind = nullptr;
    const double v = std::strtod(buf, &eind);
    // The whole text must be used up: "12-3" stops at the '-' and is refused, as is a number too
    // large for a double.
    if (eind == buf || *eind != '\0' || !std::isfinite(v)) return false;
    waarde = v;
    return true;
}

// Checks a number against the range of its quantity and writes reden only on refusal, in
// Windows-1252, ready for Invoer_Weiger. The text as typed goes into the message.
bool Invoer_Aannemelijk(double v, Grootheid g, const std::string& tekst, std::string& reden) {
    // The magnitude serves quantities that may be negative, such as forces and coordinates; the
    // others test v itself.
    const double a = std::fabs(v);
    bool ok = true;
    UINT id = TXT_WAARDE;
    switch (g) {
        case Grootheid::LengteMm: ok = v >= 1.0 && v <= 1e6; id = TXT_LENGTE; break;
        // Zero is accepted beside the normal range, but nothing between: 0 passes, 0.5 is refused,
        // 1 passes.
        case Grootheid::LengteMmOf0: ok = v == 0.0 || (v >= 1.0 && v <= 1e6); id = TXT_LENGTE_OF_0; break;
        case Grootheid::PlaatsMm: ok = v >= 0.0 && v <= 1e6; id = TXT_PLAATS; break;
        case Grootheid::CoordinaatM: ok = a <= 1000.0; id = TXT_COORDINAAT; break;
        case Grootheid::KrachtKN: ok = a <= 1e6; id = TXT_KRACHT; break;
        case Grootheid::MomentKNm: ok = a <= 1e6; id = TXT_MOMENT; break;
        case Grootheid::LastKNm: ok = a <= 1e6; id = TXT_LAST; break;
        case Grootheid::Waarde: ok = a <= 1e15; id = TXT_WAARDE; break;
        case Grootheid::LengteM: ok = v >= 1e-3 && v <= 1e3; id = TXT_LENGTE_M; break;
        case Grootheid::LengteMOf0: ok = v == 0.0 || (v >= 1e-3 && v <= 1e3); id = TXT_LENGTE_M_OF_0; break;
        case Grootheid::LastKNm2: ok = a <= 1e6; id = TXT_LAST_OPPERVLAK; break;
        case Grootheid::OppervlakM2: ok = v >= 0.0 && v <= 1e6; id = TXT_OPPERVLAK; break;
        case Grootheid::SpanningNmm2: ok = v >= 0.0 && v <= 1e4; id = TXT_SPANNING; break;
        case Grootheid::HoekGraden: ok = a <= 360.0; id = TXT_HOEK; break;
        // Comparing with floor demands a whole number: 3 passes, 2.5 becomes 2 and is refused.
        case Grootheid::Geheel: ok = v >= 0.0 && v <= 1e6 && v == std::floor(v); id = TXT_GEHEEL; break;
        case Grootheid::SpanrekBeton: ok = v == 1.0 || v == 2.0; id = TXT_SPANREK_BETON; break;
        case Grootheid::SpanrekStaal: ok = v == 1.0 || v == 2.0; id = TXT_SPANREK_STAAL; break;
        case Grootheid::Levensduur: ok = v >= 1.0 && v <= 1000.0 && v == std::floor(v); id = TXT_LEVENSDUUR; break;
        case Grootheid::NulOfEen: ok = v == 0.0 || v == 1.0; id = TXT_NUL_OF_EEN; break;
        case Grootheid::VloeigrensBetonstaal: ok = v >= 400.0 && v <= 600.0; id = TXT_VLOEIGRENS_BETONSTAAL; break;
        case Grootheid::VolumiekGewicht: ok = v >= 0.0 && v <= 100.0; id = TXT_VOLUMIEK_GEWICHT; break;
    }
    if (!ok) reden = Invoer_Tekst(id, win32::Utf8ToCp1252(tekst).c_str());
    return ok;
}
