// Profile names: the kind from a name, normalisation, direction marks and the name builders.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "prf_intern.h"

namespace krprf {
namespace {

// Names are read again and again (every lookup of a profile by name reads its kind and its
// normal form): a result that follows from the text alone is kept per text as given. Open
// addressing on the text's hash: one hash and one probe run for the look-up, the entry goes into
// the free place the run ended on (found again after the computation, which may use the table
// itself); emptied when it holds 4096 texts.
template <class V>
class PerTekst {
public:
    // bereken runs only when the text is not in the table, so it has to depend on the text alone:
    // a kept answer is not checked again while it stands. The result goes back by value, so the
    // caller's copy outlives a later move or emptying of the places.
    template <class F>
    V Onthouden(const std::string& naam, F bereken) {
        const size_t hash = std::hash<std::string_view>{}(naam);
        if (const Plek* p = Vind(naam, hash)) return p->waarde;
        V r = bereken(naam);
        Bewaar(naam, hash, r);
        return r;
    }

private:
    static constexpr size_t kHoogstens = 4096;
    // The hash is kept beside the text for two uses: Loop compares it before the longer text
    // comparison, and growing the table can place the entry again without hashing the text once
    // more.
    struct Plek {
        size_t hash = 0;
        bool gevuld = false;
        std::string tekst;
        V waarde{};
    };
    std::vector<Plek> plekken_;  // a power of two long, at most half full
    size_t aantal_ = 0;

    // The mask stands in for a modulo and needs a length that is a power of two. The walk ends
    // because at least half of the places are free. The table must not be empty here: Vind tests
    // for that and Bewaar grows the table before it calls.
    size_t Loop(std::string_view naam, size_t hash) const {  // the text's place, or the free one
        const size_t m = plekken_.size() - 1;
        size_t i = hash & m;
        while (plekken_[i].gevuld && (plekken_[i].hash != hash || plekken_[i].tekst != naam)) i = (i + 1) & m;
        return i;
    }
    const Plek* Vind(std::string_view naam, size_t hash) const {
        if (plekken_.empty()) return nullptr;
        const Plek& p = plekken_[Loop(naam, hash)];
        return p.gevuld ? &p : nullptr;
    }
    void Bewaar(std::string_view naam, size_t hash, const V& waarde) {
        // All places are freed together. Freeing a single one would break a probe run, and texts
        // placed behind the gap would no longer be found. The places themselves stay allocated.
        if (aantal_ >= kHoogstens) {
            for (Plek& p : plekken_) p.gevuld = false;
            aantal_ = 0;
        }
        // The first text makes 64 places, the 33rd makes 128, since 2 * 33 is more than 64. With
        // 4096 texts the length reaches 8192 and goes no further, because the next text empties
        // the table first.
        if (2 * (aantal_ + 1) > plekken_.size()) {
            // The larger vector is complete before the swap, so a failed allocation leaves the old
            // table as it was. Each entry has to be placed again because its place depends on the
            // mask, which has just changed.
            std::vector<Plek> oud(std::max<size_t>(64, 2 * plekken_.size()));
            oud.swap(plekken_);
            for (Plek& p : oud)
                if (p.gevuld) plekken_[Loop(p.tekst, p.hash)] = std::move(p);
        }
        // The place has to be searched here and not carried over from Vind: the growth above, or a
        // nested call made by bereken, may have moved everything.
        Plek& p = plekken_[Loop(naam, hash)];
        // A nested call may already have stored this very text. Its entry stays, and the count
        // must not go up for it.
        if (p.gevuld) return;
        p.tekst.assign(naam);
        p.waarde = waarde;
        p.hash = hash;
        p.gevuld = true;  // last: a text that failed to be kept is not found
        ++aantal_;
    }
};

// Compared as a whole with an upper-case text, so a blank or hyphen in tekst counts: "RAAT IPE"
// and "RAAT-IPE" need an entry each.
struct KindTekst {
    std::string_view tekst;
    KRPRF_TYPE type;
};

// Kind texts that the name function reads as a whole (upper case, single blanks).
const KindTekst kTypeTeksten[] = {
    {"INP", 3}, {"IPE", 4}, {"HEA", 6}, {"HEB", 7}, {"HEM", 8}, {"H", 10}, {"HOEKSTAAL", 10}, {"UNP", 5},
    {"T", 9}, {"T-STAAL", 9}, {"K", 12}, {"KOKER", 12}, {"KOKER HF", 12}, {"KOKER CF", 12}, {"B", 11},
    {"BUIS", 11}, {"RONDE BUIS", 11}, {"BALK", 13}, {"H*B", 13}, {"B*H", 2}, {"STRIP", 15}, {"ROND", 14},
    {"RONDSTAAL", 14}, {"HD", 17}, {"IFB", 18}, {"SFB", 19}, {"THQ", 20}, {"DELTABEAM", 52}, {"D", 52},
    {"DR", 52}, {"DIVIDARED", 50}, {"KP DIVIDARED", 50}, {"RAAT IPE", 22}, {"RAAT HEA", 23}, {"RAAT HEB", 24},
    {"RAAT HEM", 25}, {"RAAT-IPE", 22}, {"RAAT-HEA", 23}, {"RAAT-HEB", 24}, {"RAAT-HEM", 25}, {"UAP", 26},
    {"UPE", 27}, {"IPEA", 28}, {"IPEO", 29}, {"IPEV", 30}, {"IPE750", 31}, {"HEAA", 32}, {"IPET", 33},
    {"HEAT", 34}, {"HEBT", 35}, {"HEMT", 36}, {"HP", 37}, {"HL", 38}, {"HLZ", 51}, {"HEC", 39}, {"CC-K", 40},
    {"CC-B", 41}, {"CC_K", 40}, {"CC_B", 41}, {"UB", 44}, {"UC", 45}, {"OMEGA", 101}, {"Z", 102},
    {"LARSSEN", 103}, {"HOESCH", 104}, {"HOESCH UNION", 105}, {"FL", 105}, {"HOESCH LICHTPROFIEL", 106},
    {"HOESCH KANAALDEEL", 107}, {"HKD", 107}, {"HOESCH TAFELPROFIEL", 108}, {"HT", 108}, {"ARBED PU", 109},
    {"PU", 109}, {"ARBED BU", 110}, {"BU", 110}, {"ARBED L", 111}, {"L", 111}, {"ARBED BZ", 112}, {"BZ", 112},
    {"ARBED AZ", 113}, {"AZ", 113}, {"RZ", 114}, {"ARBED RZ", 114}, {"ARBED AU", 115}, {"AU", 115},
    {"ARBED DWU", 116}, {"DWU", 116}, {"DWUM", 116}, {"ARBED DWZ", 117}, {"DWZ", 117}, {"ARBED JSP", 118},
    {"JSP", 118}, {"BRITISH STEEL LX", 119}, {"LX", 119}, {"PROFILARBED PAL", 120}, {"PAL", 120},
    {"PROFILARBED PAU", 121}, {"PAU", 121}, {"PROFILARBED PAZ", 122}, {"PAZ", 122}, {"ARBED GU", 123},
    {"GU", 123}, {"WANHUI WRL", 124}, {"WRL", 124}, {"WANHUI WRS", 125}, {"WRS", 125}, {"WANHUI WRU", 126},
    {"WRU", 126}, {"WANHUI WRZ", 127}, {"WRZ", 127}, {"FMO", 128}, {"GERDAU PZC", 129}, {"PZC", 129},
    {"GERDAU PS", 130}, {"PS", 130}, {"ZIZHU ZZ", 131}, {"ZZ", 131}, {"ARCELORMITTAL RC", 132}, {"RC", 132},
    {"SAB", 151},
};

// Kind texts of the database (KRPRF_GetProfielTypeFromProfTypeNaam).
const KindTekst kDatabaseTeksten[] = {
    {"INP", 3}, {"IPE", 4}, {"HEA", 6}, {"HEB", 7}, {"HEM", 8}, {"HOEKSTAAL", 10}, {"UNP", 5}, {"T-STAAL", 9},
    {"KOKER HF", 12}, {"KOKER CF", 12}, {"RONDE BUIS", 11}, {"BALK", 1}, {"H*B", 13}, {"B*H", 2}, {"STRIP", 15},
    {"RONDSTAAL", 14}, {"HD", 17}, {"IFB", 18}, {"D", 52}, {"DR", 52}, {"SFB", 19}, {"THQ", 20},
    {"DIVIDARED", 50}, {"RAAT IPE", 22}, {"RAAT HEA", 23}, {"RAAT HEB", 24}, {"RAAT HEM", 25}, {"UAP", 26},
    {"UPE", 27}, {"IPEA", 28}, {"IPEO", 29}, {"IPEV", 30}, {"IPE750", 31}, {"HEAA", 32}, {"IPET", 33},
    {"HEAT", 34}, {"HEBT", 35}, {"HEMT", 36}, {"HP", 37}, {"HL", 38}, {"HEC", 39}, {"HLZ", 51}, {"UB", 44},
    {"UC", 45},
};

// Name prefix of each kind (KRPRF_BepaalProfielNaamUitType).
struct KindNaam {
    KRPRF_TYPE type;
    const char* naam;
};
// Searched by type, the first match wins. The way back from name to type is not one to one: 38 and
// 106 both give "HL", so a caller that needs the type again has to check it, as
// KRPRF_GetProfielTypeRecNaam does.
const KindNaam kNamen[] = {
    {1, "BALK"},     {2, "B*H"},      {3, "INP"},      {4, "IPE"},      {5, "UNP"},      {6, "HEA"},
    {7, "HEB"},      {8, "HEM"},      {9, "T"},        {10, "H"},       {11, "B"},       {12, "K"},
    {13, "H*B"},     {14, "ROND"},    {15, "STRIP"},   {17, "HD"},      {18, "IFB"},     {19, "SFB"},
    {20, "THQ"},     {22, "RAAT-IPE"}, {23, "RAAT-HEA"}, {24, "RAAT-HEB"}, {25, "RAAT-HEM"}, {26, "UAP"},
    {27, "UPE"},     {28, "IPEA"},    {29, "IPEO"},    {30, "IPEV"},    {31, "IPE750"},  {32, "HEAA"},
    {33, "IPET"},    {34, "HEAT"},    {35, "HEBT"},    {36, "HEMT"},    {37, "HP"},      {38, "HL"},
    {39, "HEC"},     {40, "CC-K"},    {41, "CC-B"},    {44, "UB"},      {45, "UC"},      {50, "DIVIDARED"},
    {51, "HLZ"},     {52, "D"},       {101, "OMEGA"},  {102, "Z"},      {103, "LARSSEN"}, {104, "HOESCH"},
    {105, "FL"},     {106, "HL"},     {107, "HKD"},    {108, "HT"},     {109, "PU"},     {110, "BU"},
    {111, "L"},      {112, "BZ"},     {113, "AZ"},     {114, "RZ"},     {115, "AU"},     {116, "DWU"},
    {117, "DWZ"},    {118, "JSP"},    {119, "LX"},     {120, "PAL"},    {121, "PAU"},    {122, "PAZ"},
    {123, "GU"},     {124, "WRL"},    {125, "WRS"},    {126, "WRU"},    {127, "WRZ"},    {128, "FMO"},
    {129, "PZC"},    {130, "PS"},     {131, "ZZ"},     {132, "RC"},     {151, "SAB"},    {97, "KPL"},     {98, "BPL"},     {99, "MPL"},
};

// Sheet-pile ranges by their name prefix, longest first where one contains another.
struct DamwandVoorvoegsel {
    KRPRF_TYPE type;
    std::string_view naam;
};
// Damwand asks for a digit, hyphen or point behind the prefix, except for 101 and 103, which count
// on their letters alone. A new range that may be followed by other letters needs the same
// exception there.
const DamwandVoorvoegsel kDamwanden[] = {
    {101, "OMEGA"}, {103, "LARSSEN"}, {116, "DWUM"}, {116, "DWU"}, {117, "DWZ"}, {128, "FMO"},  {105, "FL"},
    {129, "PZC"},   {120, "PAL"},     {121, "PAU"},  {122, "PAZ"}, {109, "PU"},  {130, "PS"},   {110, "BU"},
    {112, "BZ"},    {113, "AZ"},      {115, "AU"},   {114, "RZ"},  {132, "RC"},  {118, "JSP"},  {119, "LX"},
    {111, "L"},     {123, "GU"},      {124, "WRL"},  {125, "WRS"}, {126, "WRU"}, {127, "WRZ"},  {131, "ZZ"},
    {102, "Z"},
};

// The cast matters: isspace is undefined for a negative char other than EOF, which letters outside
// ASCII can be where char is signed.
bool Spatie(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Tabs and other white space count as blanks too: " HEA  300 " becomes "HEA 300".
std::string Enkelvoudig(const std::string& s) {  // single blanks, trimmed
    size_t a = 0, e = s.size();
    while (a < e && Spatie(s[a])) ++a;
    while (e > a && Spatie(s[e - 1])) --e;
    std::string r;
    r.reserve(e - a);
    // A blank is only remembered here and written in front of the next visible character, so a run
    // of blanks yields one.
    bool spatie = false;
    for (size_t i = a; i < e; ++i) {
        if (Spatie(s[i])) {
            spatie = true;
            continue;
        }
        if (spatie) r.push_back(' ');  // never before the first: the text is trimmed
        spatie = false;
        r.push_back(s[i]);
    }
    return r;
}

// Most names differ from the text in the first letter.
bool Begint(std::string_view s, std::string_view p) {
    // Also keeps s[0] below from being read when both texts are empty. With a non-empty p the
    // length test protects it.
    if (p.empty()) return true;
    return s.size() >= p.size() && s[0] == p[0] && std::memcmp(s.data(), p.data(), p.size()) == 0;
}
// The same for a literal: its length is known where the test is compiled.
template <size_t N>
bool Begint(std::string_view s, const char (&p)[N]) {
    // With an empty literal the length test would pass for an empty s, and s[0] would then be
    // read.
    static_assert(N > 1);
    return s.size() >= N - 1 && s[0] == p[0] && std::memcmp(s.data(), p, N - 1) == 0;
}

// s begins with the literal p and a number follows (digit or a leading point).
template <size_t N>
bool BegintMetGetal(std::string_view s, const char (&p)[N]) {
    // N counts the closing zero of the literal, n does not, so s[n] is the first character behind
    // the prefix.
    constexpr size_t n = N - 1;
    if (s.size() <= n || !Begint(s, p)) return false;
    char c = s[n];
    // This test keeps series apart that share their first letters. For "HEAA300" the prefix "HEA"
    // is followed by "A" and fails, while "HEAA" is followed by "3" and matches. Two prefixes
    // tested this way cannot both match one name, so their order among themselves is free.
    return IsCijfer(c) || (c == '.' && s.size() > n + 1 && IsCijfer(s[n + 1]));
}

// "HE300A" and the like: the series letters behind the number.
bool HeAchter(const std::string& nb, std::string& serie, std::string& getal, std::string& rest) {
    // nb has to be upper case without blanks. Four characters are the least that can hold "HE", a
    // digit and a series letter. The output texts count only when the result is true; getal may
    // have been written before a false.
    if (!Begint(nb, "HE") || nb.size() < 4 || !IsCijfer(nb[2])) return false;
    size_t i = 2;
    while (i < nb.size() && (IsCijfer(nb[i]) || nb[i] == '.')) ++i;
    getal = nb.substr(2, i - 2);
    std::string achter = nb.substr(i);
    // "AA" has to come before "A": otherwise "HE300AA" would be read as series HEA with a stray
    // "A" in rest. For "HE300A" the outcome is serie "HEA", getal "300" and an empty rest.
    for (const char* s : {"AA", "A", "B", "M"}) {
        if (Begint(achter, s)) {
            serie = std::string("HE") + s;
            rest = achter.substr(std::strlen(s));
            return true;
        }
    }
    return false;
}

// The computations behind the kept results; the name functions call each other through these,
// so that the texts between the steps of one name are not kept.
std::pair<int32_t, std::string> RichtingUitTekst(const std::string& naam);
KRPRF_TYPE KindUitVormTekst(const std::string& naam, Lezing lezing);
std::string NormaliseerTekst(const std::string& naam);

KRPRF_TYPE RolSerie(const std::string& nb, Lezing lezing);

// Reads a count, "X" or "*", a part name and perhaps "+" with plate numbers. "2XH100/100/10"
// splits into the count 2 and the part "H100/100/10". The part is read again by KindUitVormTekst;
// since it starts with a letter, that reading does not come back here.
KRPRF_TYPE SamengesteldKind(const std::string& nb) {
    size_t i = 0;
    while (i < nb.size() && IsCijfer(nb[i])) ++i;
    if (i == 0 || i >= nb.size() || (nb[i] != 'X' && nb[i] != '*')) return PRF_GEEN;
    int n = std::atoi(nb.substr(0, i).c_str());
    std::string rest = nb.substr(i + 1);
    // A letter must follow the separator; this keeps plain dimensions such as "10X20" from being
    // taken for a compound profile.
    if (rest.empty() || !std::isalpha(static_cast<unsigned char>(rest[0]))) return PRF_GEEN;
    size_t plus = rest.find('+');
    std::string deel1 = rest.substr(0, plus);
    std::string deel2 = plus == std::string::npos ? "" : rest.substr(plus + 1);
    KRPRF_TYPE t = KindUitVormTekst(deel1, Lezing::Naam);
    // A plate part decides first: it needs at least three numbers and an I-shaped part, and then a
    // count of 1 is enough. Without a plate a count of 1 gives PRF_GEEN. A "+" with nothing behind
    // it is treated as no plate.
    if (!deel2.empty()) {
        auto g = Getallen(deel2);
        if (g.size() < 3 || !KRPRF_IsRegulierIvormigProfiel(t)) return PRF_GEEN;
        return n >= 1 ? PRF_NI_PLAAT : PRF_GEEN;
    }
    if (KRPRF_IsProfKenmerk_U_Vormig(t) && n == 2) return PRF_2U;
    if (t == PRF_HOEK && n == 2) return PRF_2L;
    if (KRPRF_IsRegulierIvormigProfiel(t) && n >= 2) return PRF_NI;
    return PRF_GEEN;
}

// nb begins with "RAAT", so cutting four characters is allowed. "RAAT-HE300A-50" leaves
// "HE300A-50", the parent is cut at the next hyphen, turned into "HEA300", and the answer is
// PRF_RAAT_HEA.
KRPRF_TYPE RaatKind(const std::string& nb) {
    std::string rest = nb.substr(4);
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '_')) rest = rest.substr(1);
    std::string ouder = rest.substr(0, rest.find('-'));
    std::string serie, getal, achter;
    if (HeAchter(ouder, serie, getal, achter)) ouder = serie + getal + achter;
    if (Begint(ouder, "IPE") && !Begint(ouder, "IPEA") && !Begint(ouder, "IPEO")) return PRF_RAAT_IPE;
    // Has to stand before the test on "HEA", which would match an HEAA parent as well.
    if (Begint(ouder, "HEAA")) return PRF_GEEN;
    if (Begint(ouder, "HEA")) return PRF_RAAT_HEA;
    if (Begint(ouder, "HEB")) return PRF_RAAT_HEB;
    if (Begint(ouder, "HEM")) return PRF_RAAT_HEM;
    return PRF_GEEN;
}

// nb is upper case without blanks. The reading matters in two places only: a bare "IPE750" and a
// short "HL" name.
KRPRF_TYPE RolSerie(const std::string& nb, Lezing lezing) {
    // "IPE750X137" is the separate kind PRF_IPE750. Without the "X" part it is that kind only when
    // a type is asked for; as a name it is the IPE of height 750. Other endings fall through to
    // the general IPE test, so this block must stay ahead of it.
    if (Begint(nb, "IPE750")) {
        std::string rest = nb.substr(6);
        if (!rest.empty() && rest[0] == 'X') return PRF_IPE750;
        if (rest.empty()) return lezing == Lezing::Type ? PRF_IPE750 : PRF_IPE;
    }
    if (BegintMetGetal(nb, "IPEA")) return PRF_IPEA;
    if (BegintMetGetal(nb, "IPEO")) return PRF_IPEO;
    if (BegintMetGetal(nb, "IPEV")) return PRF_IPEV;
    if (BegintMetGetal(nb, "IPET")) return PRF_IPET;
    if (BegintMetGetal(nb, "IPE")) return PRF_IPE;
    if (BegintMetGetal(nb, "INP")) return PRF_INP;
    if (BegintMetGetal(nb, "HEAA")) return PRF_HEAA;
    if (BegintMetGetal(nb, "HEAT")) return PRF_HEAT;
    if (BegintMetGetal(nb, "HEBT")) return PRF_HEBT;
    if (BegintMetGetal(nb, "HEMT")) return PRF_HEMT;
    if (BegintMetGetal(nb, "HEA")) return PRF_HEA;
    if (BegintMetGetal(nb, "HEB")) return PRF_HEB;
    if (BegintMetGetal(nb, "HEM")) return PRF_HEM;
    if (BegintMetGetal(nb, "HEC")) return PRF_HEC;
    std::string serie, getal, achter;
    // Catches the spelling with the letters behind the number, which the prefix tests above miss:
    // in "HE300A" a digit follows "HE" directly.
    if (HeAchter(nb, serie, getal, achter)) {
        if (serie == "HEAA") return PRF_HEAA;
        if (serie == "HEA") return PRF_HEA;
        if (serie == "HEB") return PRF_HEB;
        return PRF_HEM;
    }
    if (BegintMetGetal(nb, "HLZ")) return PRF_HLZ;
    if (BegintMetGetal(nb, "HL")) {
        // A light sheet pile "HL1" against a beam "HL1000A".
        size_t i = 2;
        while (i < nb.size() && (IsCijfer(nb[i]) || nb[i] == '.')) ++i;
        double n = std::strtod(nb.substr(2, i - 2).c_str(), nullptr);
        // The whole name must be "HL" and a number below 100. "HL1" gives 106 in the type reading
        // and PRF_HL in the name reading; "HL1000A" gives PRF_HL in both.
        if (lezing == Lezing::Type && n < 100 && i == nb.size()) return 106;
        return PRF_HL;
    }
    if (BegintMetGetal(nb, "HD")) return PRF_HD;
    if (BegintMetGetal(nb, "HP")) return PRF_HP;
    if (BegintMetGetal(nb, "HKD")) return 107;
    // No number is asked for here, so "HOESCH" followed by any text gives this kind.
    if (Begint(nb, "HOESCH")) return 104;
    if (BegintMetGetal(nb, "HT")) return 108;
    if (BegintMetGetal(nb, "H")) return PRF_HOEK;
    if (BegintMetGetal(nb, "UNP")) return PRF_UNP;
    if (BegintMetGetal(nb, "UAP")) return PRF_UAP;
    if (BegintMetGetal(nb, "UPE")) return PRF_UPE;
    if (BegintMetGetal(nb, "UB")) return PRF_UB;
    if (BegintMetGetal(nb, "UC")) return PRF_UC;
    if (BegintMetGetal(nb, "T")) return PRF_T;
    return PRF_GEEN;
}

KRPRF_TYPE Damwand(const std::string& nb) {
    for (const auto& d : kDamwanden) {
        size_t n = d.naam.size();
        if (!Begint(nb, d.naam)) continue;
        if (d.type == 101 || d.type == 103) return d.type;  // "LARSSENIII"
        // The character behind the prefix must start a number or be a hyphen. "ZZ12" fails for
        // "Z", because a second "Z" follows, and matches "ZZ".
        if (nb.size() > n && (IsCijfer(nb[n]) || nb[n] == '-' || nb[n] == '.')) return d.type;
    }
    return PRF_GEEN;
}

}  // namespace

// The direction is 0 both for a name without a mark and for one ending in "(0)". Only the length
// of zonder tells them apart. zonder may be null when just the direction is wanted.
int32_t RichtingUitNaam(const std::string& naam, std::string* zonder) {
    static PerTekst<std::pair<int32_t, std::string>> richtingen;
    // r is a copy of the kept pair, so moving its text out below does not empty the entry in the
    // table.
    auto r = richtingen.Onthouden(naam, RichtingUitTekst);
    if (zonder) *zonder = std::move(r.second);
    return r.first;
}

namespace {

std::pair<int32_t, std::string> RichtingUitTekst(const std::string& naam) {
    std::string s = Trim(naam);
    // A mark ends in ")" or "Z": most names have neither.
    const char laatste = s.empty() ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(s.back())));
    if (laatste != ')' && laatste != 'Z') return {0, std::move(s)};
    // u serves the tests only. The returned name is cut from s and so keeps the case in which it
    // was written.
    std::string u = Upper(s);
    struct Merk {
        const char* tekst;
        int32_t richting;
    };
    for (const Merk& m : {Merk{"(90)", 1}, Merk{"(180)", 2}, Merk{"(270)", 3}, Merk{"(0)", 0}}) {
        // The name must be longer than the mark: a text that is just "(90)" stays whole. "HEA300
        // (90)" gives 1 and "HEA300", as the blank in front of the mark is trimmed. One mark is
        // removed per call.
        size_t n = std::strlen(m.tekst);
        if (u.size() > n && u.compare(u.size() - n, n, m.tekst) == 0)
            return {m.richting, Trim(s.substr(0, s.size() - n))};
    }
    if (u.size() >= 2 && u.back() == 'Z') {
        // A final "Z" is a mark only behind something that completes a name: a digit ("IPE300Z"),
        // an HE name with its letters behind ("HE300AZ"), or HF or CF behind a digit
        // ("K100/100/5CFZ"). Without these conditions "PAZ" or "ZZ" would lose a letter of the
        // series name.
        std::string kern = ZonderSpaties(u.substr(0, u.size() - 1));
        char vorig = kern.empty() ? ' ' : kern.back();
        std::string serie, getal, achter;
        bool he = HeAchter(kern, serie, getal, achter) && achter.empty();
        bool suffix = kern.size() >= 2 && (kern.compare(kern.size() - 2, 2, "HF") == 0 ||
                                           kern.compare(kern.size() - 2, 2, "CF") == 0) &&
                      kern.size() > 2 && IsCijfer(kern[kern.size() - 3]);
        if (IsCijfer(vorig) || he || suffix) return {1, Trim(s.substr(0, s.size() - 1))};
    }
    return {0, s};
}

}  // namespace

KRPRF_TYPE KindUitVorm(const std::string& naam, Lezing lezing) {
    // The two readings need a table each, since one text can have two answers: "BALK300*500" is
    // PRF_H_B as a type and PRF_BALK as a name.
    static PerTekst<KRPRF_TYPE> kinden[2];  // per reading
    return kinden[lezing == Lezing::Type ? 1 : 0].Onthouden(
        naam, [lezing](const std::string& n) { return KindUitVormTekst(n, lezing); });
}

namespace {

// The kind of a name from its upper-case text u (trimmed, single blanks, no direction mark) and
// nb, the same without blanks.
KRPRF_TYPE KindUitTekst(const std::string& u, const std::string& nb, Lezing lezing) {
    // Only the type reading accepts a kind text without a number, such as "H" or "KOKER HF". u is
    // compared with its blanks in place, so this must come before the tests on nb.
    if (lezing == Lezing::Type) {
        for (const auto& t : kTypeTeksten)
            if (u == t.tekst) return t.type;
    }
    if (nb.empty()) return PRF_GEEN;
    if (Begint(nb, "I=")) return PRF_IPE;
    // A leading digit settles it: such a name is a compound profile or nothing, and the series
    // tests below are not tried.
    if (IsCijfer(nb[0])) return SamengesteldKind(nb);
    if (Begint(nb, "KPDIVIDARED") || Begint(nb, "DIVIDARED")) return PRF_KP_DIVIDARED;
    if (Begint(nb, "CC-K") || Begint(nb, "CC_K")) return PRF_CC_K;
    if (Begint(nb, "CC-B") || Begint(nb, "CC_B")) return PRF_CC_B;
    if (Begint(nb, "RAAT")) return RaatKind(nb);
    // The type reading follows kTypeTeksten, where "BALK" has type 13, so the bare text and the
    // text with dimensions agree.
    if (BegintMetGetal(nb, "BALK")) return lezing == Lezing::Type ? PRF_H_B : PRF_BALK;
    if (BegintMetGetal(nb, "B*H")) return PRF_B_H;
    if (BegintMetGetal(nb, "H*B")) return PRF_H_B;
    if (BegintMetGetal(nb, "STRIP")) return PRF_STRIP;
    if (BegintMetGetal(nb, "ROND")) return PRF_ROND;
    if (BegintMetGetal(nb, "IFB")) return PRF_IFB;
    if (BegintMetGetal(nb, "SFB")) return PRF_SFB;
    if (BegintMetGetal(nb, "THQ")) return PRF_THQ;
    if (BegintMetGetal(nb, "KPL")) return PRF_KANAALPLAAT;
    if (BegintMetGetal(nb, "BPL")) return PRF_BREEDPLAAT;
    if (BegintMetGetal(nb, "MPL")) return PRF_MASSIEVE_PLAAT;
    if (BegintMetGetal(nb, "KOKER")) return PRF_KOKER;
    if (BegintMetGetal(nb, "BUIS")) return PRF_BUIS;
    if (Begint(nb, "SAB")) return PRF_DAKPLAAT;
    if (Begint(nb, "DELTABEAM")) return PRF_DELTABEAM;
    // Series come before sheet piles because the first hit is returned; whatever RolSerie accepts,
    // Damwand does not get to see.
    KRPRF_TYPE t = RolSerie(nb, lezing);
    if (t != PRF_GEEN) return t;
    t = Damwand(nb);
    if (t != PRF_GEEN) return t;
    if (BegintMetGetal(nb, "K")) return PRF_KOKER;
    if (BegintMetGetal(nb, "B")) return PRF_BUIS;
    if (BegintMetGetal(nb, "DR") || BegintMetGetal(nb, "D")) return PRF_DELTABEAM;
    return PRF_GEEN;
}

KRPRF_TYPE KindUitVormTekst(const std::string& naam, Lezing lezing) {
    // The mark goes first, while the text still ends in it, then blanks and case are evened out
    // for the table comparison.
    const std::string u = Upper(Enkelvoudig(RichtingUitTekst(naam).second));
    return KindUitTekst(u, ZonderSpaties(u), lezing);
}

}  // namespace

namespace {

// Numbers of a name joined by a separator, keeping the number texts as written.
std::string Verbind(const std::string& tekst, char scheiding) {
    // A run of digits, points and commas counts as one number; whatever lies between runs is
    // replaced by one separator. "100X50,5X5" with "/" becomes "100/50,5/5". Since letters are
    // dropped, a caller must set aside a suffix it wants to keep.
    std::string r;
    size_t i = 0;
    bool eerste = true;
    while (i < tekst.size()) {
        if (IsCijfer(tekst[i]) || (tekst[i] == '.' && i + 1 < tekst.size() && IsCijfer(tekst[i + 1]))) {
            size_t j = i;
            while (j < tekst.size() && (IsCijfer(tekst[j]) || tekst[j] == '.' || tekst[j] == ',')) ++j;
            if (!eerste) r += scheiding;
            r += tekst.substr(i, j - i);
            eerste = false;
            i = j;
        } else {
            ++i;
        }
    }
    return r;
}

// Letters in front of the first number.
std::string Voorvoegsel(const std::string& nb) {
    // A text without a number comes back whole. A point counts as the start of a number only when
    // a digit follows it.
    size_t i = 0;
    while (i < nb.size() && !IsCijfer(nb[i]) && !(nb[i] == '.' && i + 1 < nb.size() && IsCijfer(nb[i + 1]))) ++i;
    return nb.substr(0, i);
}

std::string HolNaam(const std::string& nb, char scheiding) {
    std::string pre = Voorvoegsel(nb);
    std::string rest = nb.substr(pre.size());
    std::string achter;
    // The suffix is taken off before Verbind, which would drop its letters, and put back at the
    // end: "KOKER100X50X5HF" becomes "KOKER100/50/5HF".
    for (const char* s : {"HF", "CF"}) {
        if (rest.size() >= 2 && rest.compare(rest.size() - 2, 2, s) == 0) {
            achter = s;
            rest = rest.substr(0, rest.size() - 2);
        }
    }
    // Brings "CC_K" and "CC-K" to one spelling.
    std::replace(pre.begin(), pre.end(), '_', '-');
    return pre + Verbind(rest, scheiding) + achter;
}

std::string RolNaam(const std::string& nb) {
    std::string serie, getal, achter;
    // "HE300A" becomes "HEA300", the same form as a name already written with its letters in
    // front, so both spellings end up equal.
    if (HeAchter(nb, serie, getal, achter)) return serie + getal + achter;
    std::string r = nb;
    // Only these series get a small "x" between their dimensions: "UB203X133X25" becomes
    // "UB203x133x25". Sleutel turns it back into a capital, so keys do not depend on it.
    if (Begint(r, "UB") || Begint(r, "UC") || Begint(r, "HD") || Begint(r, "IPE750")) {
        size_t p = Begint(r, "IPE750") ? 6 : 2;
        std::replace(r.begin() + static_cast<long>(p), r.end(), 'X', 'x');
    }
    return r;
}

// IFB/SFB/RAAT: upper case without blanks, the parent profile in its canonical form.
std::string MetOuder(const std::string& nb) {
    std::string r;
    size_t i = 0;
    while (i < nb.size()) {
        // Only a parent directly behind "+" or "-" is rewritten, up to the next such sign:
        // "RAAT-HE300A-50" becomes "RAAT-HEA300-50". After the rewrite i stands on that next sign,
        // which may itself introduce a parent.
        if ((nb[i] == '+' || nb[i] == '-') && i + 3 < nb.size() && nb[i + 1] == 'H' && nb[i + 2] == 'E') {
            size_t j = i + 1;
            while (j < nb.size() && nb[j] != '+' && nb[j] != '-') ++j;
            r += nb[i];
            r += RolNaam(nb.substr(i + 1, j - i - 1));
            i = j;
        } else {
            r += nb[i++];
        }
    }
    return r;
}

}  // namespace

std::string Normaliseer(const std::string& naam) {
    static PerTekst<std::string> namen;
    return namen.Onthouden(naam, NormaliseerTekst);
}

// A key under which spellings of one profile meet: normal form, then without direction, blanks or
// lower case. " ipe 300 z" normalises to "IPE300Z" and gives the key "IPE300". Keys and normal
// forms are not interchangeable, since the key has lost the direction.
std::string Sleutel(const std::string& naam) {
    static PerTekst<std::string> sleutels;
    return sleutels.Onthouden(naam, [](const std::string& n) {
        return Upper(ZonderSpaties(RichtingUitTekst(NormaliseerTekst(n)).second));
    });
}

namespace {

std::string NormaliseerTekst(const std::string& naam) {
    // Trimming first makes basis a true beginning of s, so everything behind basis.size() is the
    // mark.
    std::string s = Enkelvoudig(naam);
    auto [richting, basis] = RichtingUitTekst(s);
    std::string merk;
    // The length is compared as well because "(0)" has direction 0: in "IPE300(0)" only the
    // shorter basis shows that there is a mark to keep.
    if (richting != 0 || basis.size() != s.size()) merk = Upper(Trim(s.substr(basis.size())));
    std::string u = Upper(basis), nb = ZonderSpaties(u), r;
    // basis is trimmed with single blanks: without a second mark its kind reads from u and nb.
    KRPRF_TYPE t = RichtingUitTekst(basis).second == basis ? KindUitTekst(u, nb, Lezing::Naam)
                                                           : KindUitVormTekst(basis, Lezing::Naam);
    switch (t) {
        case PRF_KOKER: case PRF_BUIS: case PRF_CC_K: case PRF_CC_B: case PRF_T: case PRF_HOEK:
            r = HolNaam(nb, '/');
            break;
        case PRF_BALK: case PRF_B_H: case PRF_H_B: case PRF_STRIP: {
            // The asterisk in "B*H" and "H*B" belongs to the prefix; only the part behind it goes
            // to Verbind, so "BALK300X500" and "B*H300X500" become "BALK300*500" and "B*H300*500".
            std::string pre = Begint(nb, "B*H") ? "B*H" : Begint(nb, "H*B") ? "H*B" : Voorvoegsel(nb);
            r = pre + Verbind(nb.substr(pre.size()), '*');
            break;
        }
        case PRF_ROND:
            r = "ROND" + Verbind(nb.substr(4), '*');
            break;
        case PRF_IFB: case PRF_SFB: case PRF_THQ: case PRF_RAAT_IPE: case PRF_RAAT_HEA: case PRF_RAAT_HEB:
        case PRF_RAAT_HEM:
            r = MetOuder(nb);
            break;
        case PRF_DELTABEAM:
            r = nb;
            break;
        case PRF_IPE:
            r = Begint(nb, "I=") ? nb : RolNaam(nb);
            break;
        // These kinds come from SamengesteldKind, so digits and one separator are sure to stand in
        // front, and i + 1 skips both. "2*H100X100X10" becomes "2xH100/100/10". The plate text
        // behind "+" is copied as it stands in nb.
        case PRF_2U: case PRF_2L: case PRF_NI: case PRF_NI_PLAAT: {
            size_t i = 0;
            while (i < nb.size() && IsCijfer(nb[i])) ++i;
            std::string rest = nb.substr(i + 1);
            size_t plus = rest.find('+');
            // Calls Normaliseer, whose table is waiting for the result of the present call. This
            // is the nested use that Bewaar allows for when it searches the place again.
            r = nb.substr(0, i) + "x" + Normaliseer(rest.substr(0, plus));
            if (plus != std::string::npos) r += "+" + rest.substr(plus + 1);
            break;
        }
        // A kind that passes none of the three tests keeps basis, with its own case and single
        // blanks, so an unknown name is not rewritten beyond white space and its mark.
        default:
            if (KRPRF_IsRegulierStaalProfiel(t) || t == PRF_HLZ || t == PRF_IPE750) r = RolNaam(nb);
            else r = basis;
    }
    return r + merk;
}

}  // namespace

// A hollow section without a suffix counts as hot finished: "K100/100/5" gives WARM,
// "K100/100/5CF" gives KOUD. The mark is taken off first, otherwise the "Z" in "K100/100/5CFZ"
// would hide the suffix.
int32_t ProdMethodeUitNaam(const std::string& naam) {
    std::string basis;
    RichtingUitNaam(naam, &basis);
    KRPRF_TYPE t = KindUitVorm(basis, Lezing::Naam);
    if (!KRPRF_IsKokerProfiel(t) && !KRPRF_IsRondeBuisProfiel(t)) return KRPRF_PRODMETH_ONBEKEND;
    std::string nb = Upper(ZonderSpaties(basis));
    if (nb.size() >= 2 && nb.compare(nb.size() - 2, 2, "CF") == 0) return KRPRF_PRODMETH_KOUD;
    return KRPRF_PRODMETH_WARM;
}

}  // namespace krprf

using namespace krprf;

namespace {

// Turns a null pointer into an empty text; building a std::string from null is undefined.
std::string Tekst(const char* s) { return s ? std::string(s) : std::string(); }

// A number written with at most n decimals, trailing zeros removed.
std::string Nummer(double v, int n) { return Getal(v, n < 0 ? 0 : n); }

KRPRF_STATUS Schrijf(char* buf, int32_t dim, const std::string& s) {
    if (!buf || dim <= 0) return KRPRF_ONGELDIG;
    return Kopieer(buf, dim, s) ? KRPRF_OK : KRPRF_ONGELDIG;
}

// Other values give no suffix, and ProdMethodeUitNaam reads a hollow section named that way as
// WARM.
const char* ProdAchter(int32_t prod) {
    return prod == KRPRF_PRODMETH_WARM ? "HF" : prod == KRPRF_PRODMETH_KOUD ? "CF" : "";
}

}  // namespace

extern "C" {

// The type reading, which also accepts bare kind texts: "IPE" gives 4 here and PRF_GEEN from
// KRPRF_nrProfVanNaam, which wants a number behind it.
KRPRF_TYPE KRPRF_BepaalProfielTypeUitNaam(const char* szProfNaam) { return PlatGuard(krprf::kFout, PRF_GEEN, [&]() -> KRPRF_TYPE { return KindUitVorm(Tekst(szProfNaam), Lezing::Type); }); }

KRPRF_TYPE KRPRF_nrProfVanNaam(const char* profnm) { return PlatGuard(krprf::kFout, PRF_GEEN, [&]() -> KRPRF_TYPE { return KindUitVorm(Tekst(profnm), Lezing::Naam); }); }

KRPRF_TYPE KRPRF_GetProfielTypeFromProfTypeNaam(const char* szProfTypeNaam) {
    return PlatGuard(krprf::kFout, PRF_GEEN, [&]() -> KRPRF_TYPE {
    // Only the ends are trimmed and the text must equal an entry, so dimensions or a double blank
    // inside give PRF_GEEN. "BALK" is type 1 here, unlike the 13 of the type reading.
    std::string u = Upper(Trim(Tekst(szProfTypeNaam)));
    for (const auto& t : kDatabaseTeksten)
        if (u == t.tekst) return t.type;
    return PRF_GEEN;
    });
}

void KRPRF_VertaalProfielTypeNaam(KRPRF_TYPE ePrfType, char* szProfTypeNaam, int32_t dimProfType) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!szProfTypeNaam || dimProfType <= 0) return;
    // When there is no text for the type, the buffer keeps its contents.
    // KRPRF_GetProfielTypeRecNaam relies on this by filling in a default beforehand.
    const char* t = GetResTekst(TaalModule(), "KRPRF_PROFIELTYPEN", ePrfType);
    if (t && *t) Kopieer(szProfTypeNaam, dimProfType, t);
    });
}

KRPRF_STATUS KRPRF_ProfielNormalize(char* szProfiel, int32_t dimProfiel, STRUCTPROFIELEXTRA*) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    if (!szProfiel || dimProfiel <= 0) return KRPRF_ONGELDIG;
    // Reading stops at dimProfiel even when the buffer holds no closing zero.
    std::string in(szProfiel, strnlen(szProfiel, static_cast<size_t>(dimProfiel)));
    std::string uit = Normaliseer(in);
    // The closing zero needs a place too: a normal form of 20 characters requires dimProfiel of at
    // least 21.
    if (static_cast<int32_t>(uit.size()) >= dimProfiel) return KRPRF_ONGELDIG;  // left as it was
    Kopieer(szProfiel, dimProfiel, uit);
    return KRPRF_OK;
    });
}

// Rewrites only names with the HE letters behind the number, "HE300A(90)" to "HEA300(90)"; others
// stay untouched. There is no size argument, so the caller's buffer must hold MAX_PROFLEN
// characters.
void KRPRF_I_Vorm(char* szProfiel) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!szProfiel) return;
    std::string s(szProfiel, strnlen(szProfiel, MAX_PROFLEN - 1));
    std::string basis;
    RichtingUitNaam(s, &basis);
    std::string merk = s.substr(std::min(basis.size(), s.size()));
    std::string nb = Upper(ZonderSpaties(basis)), serie, getal, achter;
    if (!HeAchter(nb, serie, getal, achter)) return;
    Kopieer(szProfiel, MAX_PROFLEN, serie + getal + achter + merk);
    });
}

int32_t KRPRF_BepaalProfielRichtingUitProfielnaam(const char* szProfiel) { return PlatGuard(krprf::kFout, 0, [&]() -> int32_t { return RichtingUitNaam(Tekst(szProfiel), nullptr); }); }

void KRPRF_VerwijderRichtingUitNaam(char* szProfiel) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!szProfiel) return;
    std::string basis;
    RichtingUitNaam(szProfiel, &basis);
    // The result is the name or a shorter piece of it, so the length of the present text plus its
    // closing zero is room enough.
    Kopieer(szProfiel, static_cast<int32_t>(std::strlen(szProfiel) + 1), basis);
    });
}

// The last argument turns the flow of eRich around. With 0 the direction is read from the name
// into eRich and the mark is removed. Otherwise eRich is the input and the mark is written; if it
// is null, the direction already in the name is used. The buffer must hold MAX_PROFLEN characters.
void KRPRF_Strip_Rich(char* szProfiel, int32_t* eRich, int32_t eRichtingInNaamZetten) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!szProfiel) return;
    std::string basis;
    int32_t r = RichtingUitNaam(szProfiel, &basis);
    int32_t dim = MAX_PROFLEN;
    if (eRichtingInNaamZetten == 0) {
        if (eRich) *eRich = r;
        Kopieer(szProfiel, dim, basis);
        return;
    }
    int32_t nieuw = eRich ? *eRich : r;
    // Directions 1 and 3 share the letter "Z", which reads back as 1; 0 and 2 leave no mark.
    // KRPRF_AddRichtingLetter writes the angle and keeps the four apart.
    Kopieer(szProfiel, dim, basis + ((nieuw == 1 || nieuw == 3) ? "Z" : ""));
    });
}

void KRPRF_AddRichtingLetter(char* szProfiel, int32_t dimProfiel, int32_t eRich, KRPRF_TYPE ePrfType) {
    PlatGuardVoid(krprf::kFout, [&] {
    if (!szProfiel || dimProfiel <= 0) return;
    std::string basis;
    // The old mark is removed first, so repeated calls replace the direction instead of piling up
    // marks.
    RichtingUitNaam(std::string(szProfiel, strnlen(szProfiel, static_cast<size_t>(dimProfiel))), &basis);
    std::string merk;
    if (KRPRF_IsLetterZToegestaan(ePrfType)) merk = eRich == 1 ? "(90)" : eRich == 2 ? "(180)" : eRich == 3 ? "(270)" : "";
    // A mark that does not fit is dropped whole, not cut short: "HEA300(90)" needs 11 places, and
    // with fewer the name is written without a direction. The caller gets no sign of this.
    if (static_cast<int32_t>((basis + merk).size()) >= dimProfiel) merk.clear();
    Kopieer(szProfiel, dimProfiel, basis + merk);
    });
}

void KRPRF_ZetProfielRichtingInProfielnaam(char* szProfiel, int32_t dimProfiel, int32_t eRich, KRPRF_TYPE ePrfType) {
    PlatGuardVoid(krprf::kFout, [&] {
    KRPRF_AddRichtingLetter(szProfiel, dimProfiel, eRich, ePrfType);
    });
}

int32_t KRPRF_GetRichtingUitNaam(const char* szProfiel, int32_t eRekenModule) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    std::string basis;
    int32_t r = RichtingUitNaam(Tekst(szProfiel), &basis);
    KRPRF_TYPE t = KindUitVorm(basis, Lezing::Naam);
    // For a strip the order of the dimensions tells the direction, not the mark: "STRIP100*10"
    // gives 1 and "STRIP10*100" gives 0. With module 3 a strip skips this and gets 0 below.
    if (t == PRF_STRIP && eRekenModule != 3) {
        auto g = Getallen(basis);
        if (g.size() >= 2 && g[0] > g[1]) return 1;
        return 0;
    }
    if (KRPRF_IsBalkProfiel(t) || t == PRF_STRIP) return 0;
    return r;
    });
}

int32_t KRPRF_ProfielNaam2Getallen(const char* szProfiel, double* getallen, int32_t max) {
    return PlatGuard(krprf::kFout, 0, [&]() -> int32_t {
    std::string basis;
    // The mark has to go before the numbers are read, or the 90 in "(90)" would be reported as a
    // dimension.
    RichtingUitNaam(Tekst(szProfiel), &basis);
    auto g = Getallen(basis);
    int32_t n = 0;
    for (double v : g) {
        // Numbers beyond max are dropped without notice, and a null array gives 0. The result is
        // the count written, not the count in the name.
        if (n >= max || !getallen) break;
        getallen[n++] = v;
    }
    return n;
    });
}

void KRPRF_GetKokerTypePrefix(const char* szProfiel, char* szPrefix, int32_t dimPrefix) {
    PlatGuardVoid(krprf::kFout, [&] {
    std::string u = Upper(ZonderSpaties(Tekst(szProfiel)));
    // Without a number the whole text is the prefix. "cc_k100/50" gives "CC-K".
    std::string pre = Voorvoegsel(u);
    std::replace(pre.begin(), pre.end(), '_', '-');
    Kopieer(szPrefix, dimPrefix, pre);
    });
}

void KRPRF_GetBuisTypePrefix(const char* szProfiel, char* szPrefix, int32_t dimPrefix) noexcept {
    KRPRF_GetKokerTypePrefix(szProfiel, szPrefix, dimPrefix);
}

KRPRF_STATUS KRPRF_MakeProfName1(char* szProfiel, int32_t dimProfiel, const char* szType, float v1, int32_t n_digits) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    // The float is widened to double: 7.1f is then about 7.0999999, so n_digits has to be small
    // enough to round that away.
    return Schrijf(szProfiel, dimProfiel, Tekst(szType) + Nummer(v1, n_digits));
    });
}

KRPRF_STATUS KRPRF_MakeProfName2(char* szProfiel, int32_t dimProfiel, const char* szType, float v1,
                                 const char* szSeparator, float v2, int32_t n_digits) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    // A null separator adds nothing, which would let the two numbers run together.
    return Schrijf(szProfiel, dimProfiel, Tekst(szType) + Nummer(v1, n_digits) + Tekst(szSeparator) + Nummer(v2, n_digits));
    });
}

KRPRF_STATUS KRPRF_MakeProfName3(char* szProfiel, int32_t dimProfiel, const char* szType, float v1, float v2, float v3,
                                 int32_t n_digits) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    return Schrijf(szProfiel, dimProfiel,
                   Tekst(szType) + Nummer(v1, n_digits) + "/" + Nummer(v2, n_digits) + "/" + Nummer(v3, n_digits));
    });
}

KRPRF_STATUS KRPRF_MakeProfNameBuis(char* szProfiel, int32_t dimProfiel, const char* strProfielTypeNaam, double d,
                                    double t, int32_t n_digits, int32_t eProductieMethode) {
    // The type text is used as given. "B", 100, 5 and WARM make "B100/5HF".
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    return Schrijf(szProfiel, dimProfiel,
                   Tekst(strProfielTypeNaam) + Nummer(d, n_digits) + "/" + Nummer(t, n_digits) + ProdAchter(eProductieMethode));
    });
}

KRPRF_STATUS KRPRF_MakeProfNameKoker(char* szProfiel, int32_t dimProfiel, const char* strProfielTypeNaam, double h,
                                     double b, double t, int32_t n_digits, int32_t eProductieMethode) {
    // The suffix goes last because HolNaam and ProdMethodeUitNaam look for it in the final two
    // characters.
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    return Schrijf(szProfiel, dimProfiel,
                   Tekst(strProfielTypeNaam) + Nummer(h, n_digits) + "/" + Nummer(b, n_digits) + "/" + Nummer(t, n_digits) +
                       ProdAchter(eProductieMethode));
    });
}

KRPRF_STATUS KRPRF_MakeProfNameKoker5(char* szProfiel, int32_t dimProfiel, const char* strProfielTypeNaam, double h,
                                      double b, double t, double r1, double r2, int32_t n_digits,
                                      int32_t eProductieMethode) {
    // The two radii follow the thickness, so the first three numbers mean the same as in the name
    // without radii.
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    return Schrijf(szProfiel, dimProfiel,
                   Tekst(strProfielTypeNaam) + Nummer(h, n_digits) + "/" + Nummer(b, n_digits) + "/" + Nummer(t, n_digits) +
                       "/" + Nummer(r1, n_digits) + "/" + Nummer(r2, n_digits) + ProdAchter(eProductieMethode));
    });
}

KRPRF_STATUS KRPRF_MakeProfNameRaat(char* szProfiel, int32_t dimProfiel, KRPRF_TYPE ePrfType, double h, double a_Tstuk,
                                    double hs_Tstuk, double sn_Tstuk) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    const char* serie = ePrfType == PRF_RAAT_IPE ? "IPE" : ePrfType == PRF_RAAT_HEA ? "HEA"
                      : ePrfType == PRF_RAAT_HEB ? "HEB" : ePrfType == PRF_RAAT_HEM ? "HEM" : nullptr;
    if (!serie) return KRPRF_ONGELDIG;
    std::string s = std::string("RAAT-") + serie + Nummer(h, 1);
    // Each piece is written when it or a later one is larger than EPS, as the pieces are told
    // apart by position only. With a = 0, hs = 20 and sn = 0 the zero is written in front of the
    // 20, and sn is left out.
    if (a_Tstuk > EPS || hs_Tstuk > EPS || sn_Tstuk > EPS) s += "-" + Nummer(a_Tstuk, 1);
    if (hs_Tstuk > EPS || sn_Tstuk > EPS) s += "-" + Nummer(hs_Tstuk, 1);
    if (sn_Tstuk > EPS) s += "-" + Nummer(sn_Tstuk, 1);
    return Schrijf(szProfiel, dimProfiel, s);
    });
}

KRPRF_STATUS KRPRF_MakeProfNameVerlI(char* szProfnaam, int32_t dim_ProfNaam, double hi, double hj, double bi, double bj,
                                     double lengtefactor, double tw, double tf, double r, double verm_factor) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    // Linear between the ends i and j: hi = 300, hj = 500 and a factor of 0.25 give 350. A factor
    // outside 0 to 1 is not held back and runs on beyond the ends.
    double h = hi + (hj - hi) * lengtefactor, b = bi + (bj - bi) * lengtefactor;
    return KRPRF_MakeProfNameVerlopendI(szProfnaam, dim_ProfNaam, h, b, tw, tf, r, verm_factor);
    });
}

KRPRF_STATUS KRPRF_MakeProfNameVerlopendI(char* szProfNaam, int32_t dim_ProfNaam, double h, double b, double tw,
                                          double tf, double r, double verm_factor) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    char buf[160];
    // The "I=" start is what KindUitTekst and KRPRF_IsGelastIvormigProfiel recognise. All five
    // values are scaled by verm_factor and keep one decimal, so h = 0.3 with a factor of 1000 is
    // written as 300.0.
    std::snprintf(buf, sizeof buf, "I=%.1f/%.1f/%.1f/%.1f/%.1f", h * verm_factor, b * verm_factor, tw * verm_factor,
                  tf * verm_factor, r * verm_factor);
    return Schrijf(szProfNaam, dim_ProfNaam, buf);
    });
}

KRPRF_STATUS KRPRF_ConvertDoubleToText(char* szString, int32_t lenstring, double waarde, int32_t n_digits,
                                       double bExacteDecimalen) {
    return PlatGuard(krprf::kFout, KRPRF_ONGELDIG, [&]() -> KRPRF_STATUS {
    if (n_digits < 0) n_digits = 0;
    int decimalen = n_digits;
    // The flag is a double; from 0.5 upwards n_digits is taken as the number of decimals itself.
    if (bExacteDecimalen < 0.5) {
        // n_digits + 1 significant digits, but never fewer than the digits before the point.
        double a = std::fabs(waarde);
        // The test on 1 keeps log10 away from zero and counts a value below 1 as having one digit
        // in front. With n_digits = 2, 1.23456 gets 2 decimals, 12.34 gets 1 and 12345 gets none.
        int voor = a >= 1 ? static_cast<int>(std::floor(std::log10(a))) + 1 : 1;
        int sig = std::max(n_digits + 1, voor);
        decimalen = std::max(0, sig - voor);
    }
    return Schrijf(szString, lenstring, Getal(waarde, decimalen));
    });
}

bool KRPRF_IsGelastIvormigProfiel(const char* szProfNaam) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    std::string u = Upper(ZonderSpaties(Tekst(szProfNaam)));
    // Stricter than the kind reading, for which "I=" alone is enough.
    return Begint(u, "I=") && Getallen(u).size() >= 4;
    });
}

bool KRPRF_IsSamenGesteldProf(const char* omschrijving) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    std::string u = Upper(ZonderSpaties(Tekst(omschrijving)));
    size_t i = 0;
    while (i < u.size() && IsCijfer(u[i])) ++i;
    // Also makes sure that a character follows the separator, which the last line reads.
    if (i == 0 || i + 1 >= u.size()) return false;
    if (u[i] != 'X' && u[i] != '*') return false;
    // Judges the form only: "2XFOO" passes here, although SamengesteldKind finds no kind for it.
    return std::isalpha(static_cast<unsigned char>(u[i + 1])) != 0;
    });
}

bool KRPRF_IsGelijkbenigProfiel(const char* szProfielNaam) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    std::string basis;
    RichtingUitNaam(Tekst(szProfielNaam), &basis);
    KRPRF_TYPE t = KindUitVorm(basis, Lezing::Naam);
    if (t != PRF_HOEK && t != PRF_T && t != PRF_KOKER && t != PRF_CC_K && !KRPRF_IsBalkProfiel(t) && t != PRF_STRIP)
        return false;
    // For these two kinds the three characters "B*H" or "H*B" are skipped, so that only the
    // dimensions are read.
    auto g = Getallen(Upper(ZonderSpaties(basis)).substr(t == PRF_B_H || t == PRF_H_B ? 3 : 0));
    // The first two numbers are taken as the sides: "H100/100/10" is true, "H100/50/10" is false.
    // Fewer than two numbers give false.
    return g.size() >= 2 && std::fabs(g[0] - g[1]) < 1e-9;
    });
}

bool KRPRF_IsStijfProfiel(const char* szProfiel) {
    return PlatGuard(krprf::kFout, false, [&]() -> bool {
    // Outside this family the words have no special meaning and the answer is false at once.
    if (QN_SettingGetCurrentFamilie() != 2) return false;
    std::string u = Upper(Trim(Tekst(szProfiel)));
    return u == "STIJF" || u == "STEIF" || u == "STIFF" || u == "RIGID";
    });
}

}  // extern "C"

// A type without an entry, 16 or 21 for example, gives an empty text.
CString KRPRF_BepaalProfielNaamUitType(KRPRF_TYPE ePrfType) {
    for (const auto& n : kNamen)
        if (n.type == ePrfType) return CString(n.naam);
    return CString();
}

CString KRPRF_GetProfielTypeRecNaamKoker(KRPRF_TYPE ePrfType, int32_t eStlProdMethode) {
    if (ePrfType != PRF_KOKER) return KRPRF_GetProfielTypeRecNaam(ePrfType);
    // Kind 12 has two database texts, so the kind alone cannot choose. Everything other than KOUD
    // counts as HF.
    return CString(eStlProdMethode == KRPRF_STL_KOUD ? "KOKER CF" : "KOKER HF");
}

CString KRPRF_GetProfielTypeRecNaam(KRPRF_TYPE ePrfType) {
    if (ePrfType <= 0) return CString();
    const CString prefix = KRPRF_BepaalProfielNaamUitType(ePrfType);
    // The prefix is used only if the database reading leads back to the same type. "IPE" does; "K"
    // is no database text, and "HL" for 106 leads to 38, so those go on to the translated text.
    if (KRPRF_GetProfielTypeFromProfTypeNaam(prefix.GetString()) == ePrfType) return prefix;
    char tekst[MAX_PROFLEN];
    // The prefix is put in first because the translation leaves the buffer alone when it has no
    // text for the type; the prefix is then the answer.
    Kopieer(tekst, sizeof tekst, prefix.str());
    KRPRF_VertaalProfielTypeNaam(ePrfType, tekst, sizeof tekst);
    return CString(tekst);
}
