// The host's frame job: reads a small frame file, builds the model through the frame kernel's
// building interface, solves every load case and combination and prints the model as read (nodes,
// members, buckling and restraint lines, loads, combinations), then the reactions, the member end
// forces and the largest moment and deflection of each member.
//
// Frame file: one item per line, '#' starts a comment; numbers in metres, kN and kNm, with a
// decimal point or comma; item words without case; `project = ...` and the other report-frame
// keys may stand among the items.
//   knoop <n> <x> <z> [vast|scharnier|rol|rolx|vrij]          nodes numbered 1, 2, ... in order
//   staaf <n> <begin node> <end node> <profile> [<steel grade>] members numbered 1, 2, ... in order
//   geval <n> <name> [<self-weight factor>]                    load cases numbered 1, 2, ...
//   knooplast <case> <node> <Fx> <Fz> [<My>]                   global node loads
//   staaflast <case> <member> <code> <v1> [<v2> [<a> [<b>]]]   member loads by load code (QZL, PZL,
//                                                              QZ, QZG, PXL, ...): values v1, v2,
//                                                              a from the start, b (distributed
//                                                              loads) from the end
//   combinatie <n> <name> <type> <case>:<factor> ...           combinations numbered 1, 2, ...
//   knik <member> <Ly> <Lz> [ja|nee] [ja|nee]                  buckling lengths about y (in the
//                                                              plane) and z, braced or not; by
//                                                              default the member length, braced
//   kip <member> <top> [<bottom>]                              lateral restraints of the flanges
//                                                              (the steel job's texts, in metres);
//                                                              by default at the member's ends
// With --toets every member is checked per combination by the steel verification engine.
#include "raamwerk.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "KrConRekModel.h"
#include "RekBelasting.h"
#include "RekModel.h"
#include "RekOplossen.h"
#include "RekResultaatVragen.h"
#include "StaalKipsteunSpacing.h"
#include "WarningList.h"
#include "invoer.h"
#include "plat_krlib.h"
#include "plat_win32.h"
#include "rapportkader.h"
#include "raamwerk_toets.h"
#include "uitvoer.h"

namespace {

// Texts of the frame job (strings/host_raamwerk.tsv).
enum Tekst : unsigned {
    TXT_TE_KLEIN = 62671,
    TXT_VOLGNUMMER = 62672,
    TXT_BESTAAT_NIET = 62673,
    TXT_GEEN_GETAL = 62674,
    TXT_ONVERWACHT = 62675,
    TXT_STEUN = 62676,
    TXT_KWALITEIT = 62657,
    TXT_GEEN_LAST = 62658,
    TXT_REGEL_VELD = 62659,
    TXT_STAAF_VELDEN = 62677,
    TXT_STAAF_KORT = 62678,
    TXT_NAAM = 62679,
    TXT_LASTCODE = 62680,
    TXT_LASTCODE_ZONDER_KRACHT = 62739,
    TXT_LASTCODE_BUITEN_VLAK = 62608,
    TXT_GEVAL_TWEEMAAL = 62609,
    TXT_FACTOR = 62681,
    TXT_GEEN_FACTOREN = 62682,
    TXT_ITEM_NAAST = 62683,
    TXT_ITEM = 62684,
    TXT_KNOOP_VELDEN = 62685,
    TXT_KNOOPLAST_VELDEN = 62686,
    TXT_STAAFLAST_VELDEN = 62687,
    TXT_COMBINATIE_VELDEN = 62688,
    TXT_KOP = 62689,
    TXT_GEVAL = 62690,
    TXT_COMBINATIE = 62691,
    TXT_REACTIES = 62692,
    TXT_REACTIE = 62693,
    TXT_EINDEN = 62694,
    TXT_EINDE = 62695,
    TXT_UITERSTEN = 62696,
    TXT_UITERSTE = 62697,
    TXT_MELDING = 62698,
    TXT_NIET_OPGELOST = 62699,
    TXT_TITEL = 62669,
    TXT_BOUW = 62668,
    TXT_WOORD_KNOOP = 62660,
    TXT_WOORD_STAAF = 62661,
    TXT_WOORD_GEVAL = 62662,
    TXT_WOORD_COMBINATIE = 62663,
    TXT_TOETS_KOP = 62640,
    TXT_TOETS_STAAF = 62641,
    TXT_TOETS_ARTIKEL = 62642,
    TXT_TOETS_VOLDOET = 62643,
    TXT_TOETS_VOLDOET_NIET = 62644,
    TXT_TOETS_NIET = 62645,
    TXT_TOETS_MAATGEVEND = 62646,
    TXT_TOETS_MISLUKT = 62647,
    TXT_KNIK_VELDEN = 62648,
    TXT_KIP_VELDEN = 62649,
    TXT_TOETS_AANNAME = 62650,
    TXT_GESCHOORD = 62651,
    TXT_ONGESCHOORD = 62652,
    TXT_JA_NEE = 62653,
    TXT_GEEN_COMBINATIE = 62654,
    TXT_TOETS_PLAATS = 62655,
    TXT_TOETS_HELE_STAAF = 62656,
    TXT_GEEN_GEHEEL = 62630,
    TXT_BUITEN_BEREIK = 62631,
    TXT_TOETS_MELDING = 62632,
    TXT_KIP_SPACING = 62633,
    TXT_KIP_TEKST = 62629,
    TXT_KIP_BOVEN = 62627,
    TXT_KIP_ONDER = 62628,
    TXT_BIJKOMEND = 62634,
    TXT_BIJKOMEND_HEEL = 62635,
    TXT_EIND = 62636,
    TXT_COMBINATIE_NIET = 62637,
    TXT_GEEN_FUNDAMENTEEL = 62638,
    TXT_BIJKOMEND_NIET = 62639,
    TXT_EIND_NIET = 62670,
    TXT_NIET_STERKTE = 62600,
    TXT_NIET_STAAF = 62601,
    TXT_NIET_BIJKOMEND = 62602,
    TXT_NIET_EIND = 62603,
    TXT_NIET_COMBINATIE = 62604,
    TXT_NIET_EN_GETOETST = 62605,
    TXT_OVER_2L = 62606,
    TXT_ONBELAST = 62607,
    TXT_ITEM_TWEEMAAL = 62901,  // strings/host_lezers.tsv
    TXT_KIP = 62620,
    TXT_KIP_VERWAARLOOSD = 62621,
    TXT_TORSIE_NIET = 62622,
    TXT_NIET_TORSIE = 62623,
    TXT_VERPLAATSINGEN = 62624,
    // the input the frame was solved with
    TXT_IN_KNOPEN = 62700,
    TXT_IN_KNOPEN_KOP = 62701,
    TXT_IN_KNOOP = 62702,
    TXT_IN_STAVEN = 62703,
    TXT_IN_STAVEN_KOP = 62704,
    TXT_IN_STAAF = 62705,
    TXT_IN_BELASTINGEN = 62706,
    TXT_IN_GEVAL = 62707,
    TXT_IN_KNOOPLAST_KOP = 62708,
    TXT_IN_KNOOPLAST = 62709,
    TXT_IN_STAAFLAST_KOP = 62710,
    TXT_IN_STAAFLAST = 62711,
    TXT_IN_COMBINATIES = 62712,
    TXT_IN_COMBINATIES_KOP = 62713,
    TXT_IN_COMBINATIE = 62714,
    TXT_IN_KNIKKIP = 62715,
    TXT_IN_KNIKKIP_KOP = 62716,
    TXT_IN_KNIKKIP_RIJ = 62717,
    TXT_IN_GEEN_LAST = 62718,
    TXT_IN_NIET_GEGEVEN = 62719,
    TXT_IN_TYPE = 62724,  // 62724 to 62733: the combination types 1 to 10
    TXT_IN_EENHEID_Q = 62734,
    TXT_IN_EENHEID_P = 62735,
    TXT_IN_EENHEID_M = 62736,
    TXT_IN_EENHEID_W = 62737,
    TXT_IN_KIPSTEUNEN = 62738,
};
// The steel check's message texts (by message number).
constexpr unsigned kStaalMeldingen = 40015;
// Combination types of the kernel: 1 fundamental to 10 (its envelopes are kept per type).
constexpr int kCombinatieTypen = 10;
// The engine's clauses of lateral-torsional buckling (6.3.2) and of bending and compression (6.3.3).
constexpr int kArtikelKip = 43286, kArtikelBuigingDruk = 43288;
const std::string T(unsigned id) { return Invoer_Tekst(id); }
// The texts' sign pairs (the Symbol-font Greek letters, "\xA4c" for chi) as the signs they stand for.
void Uit(const std::string& cp1252) { std::fputs(win32::Cp1252TekensToUtf8(cp1252).c_str(), stdout); }

struct Knoop {
    double x, z;
    double k[3];  // rigid (1e15) or free (0) in x, z and rotation
    std::string steun;  // the support's word (vast, scharnier, rol, rolx, vrij)
};
struct Staaf {
    int begin, eind;
    std::string profiel, kwaliteit;
    // check data: buckling lengths [m] (0: the member length), braced per axis, restraint texts
    double kniklengte[2] = {0.0, 0.0};
    bool geschoord[2] = {true, true};
    std::string kipBoven, kipOnder;
    bool knikGegeven = false, kipGegeven = false;
    int regel = 0, knikRegel = 0, kipRegel = 0;  // the lines of the member, its knik and its kip
};
struct Geval {
    std::string naam;
    double eigenGewicht;
};
struct KnoopLast {
    int geval, knoop;
    double f[3];
};
struct StaafLast {
    int geval, staaf, soort;
    double v1, v2, a, b;
};
struct Combinatie {
    std::string naam;
    int type;
    std::vector<std::pair<int, double>> factoren;
};
struct Raamwerk {
    std::vector<Knoop> knopen;
    std::vector<Staaf> staven;
    std::vector<Geval> gevallen;
    std::vector<KnoopLast> knoopLasten;
    std::vector<StaafLast> staafLasten;
    std::vector<Combinatie> combinaties;
    // filled by the build: the model profile of every member (from 1) and every profile's fy
    std::vector<int> staafProfiel;
    std::vector<double> profielFy;
    // the values the file leaves out, with those the job takes (the default echo)
    std::vector<InvoerStandaard> standaard;
};

bool Steun(const std::string& s, double k[3]) {
    const double V = 1e15;
    static const std::map<std::string, std::vector<double>> kSteunen = {
        {"vast", {V, V, V}}, {"scharnier", {V, V, 0}}, {"rol", {0, V, 0}}, {"rolx", {V, 0, 0}}, {"vrij", {0, 0, 0}}};
    auto it = kSteunen.find(s);
    if (it == kSteunen.end()) return false;
    for (int i = 0; i < 3; ++i) k[i] = it->second[i];
    return true;
}

// The kernel's code of a member load kind without its padding ("QZ", "QZL"); empty for none.
std::string LastCode(int soort) {
    std::string c = Rek_LoadCode(soort);
    while (!c.empty() && c.back() == ' ') c.pop_back();
    return c;
}

// The load kind of a member load code ("QZL", "QZ", ...), 0 when unknown.
int LastSoort(const std::string& code) {
    for (int soort = 1; soort < 64; ++soort) {
        const std::string c = LastCode(soort);
        if (!c.empty() && c == code) return soort;
    }
    return 0;
}

// A member load kind that acts in the frame's plane (x, z): forces along x or z, moments about y.
// Every other kind (WXL, MXL, QYL, PYL, MZL, MXG, QYG, PYG, MZG, MXP, QYP, PYP, MZP) acts across
// the plane, where the kernel adds nothing.
bool InHetVlak(int soort) {
    const std::string c = LastCode(soort);
    if (c.size() < 2) return false;
    return c[0] == 'M' ? c[1] == 'Y' : (c[0] == 'Q' || c[0] == 'P') && (c[1] == 'X' || c[1] == 'Z');
}

class Lezer {
public:
    explicit Lezer(const std::string& bestand) : bestand_(bestand) {}

    bool Lees(Raamwerk& r, InvoerBestand& kader) {
        std::vector<std::string> regels;
        if (!Invoer_Regels(bestand_, regels)) return false;
        if (!Invoer_GeenNul(bestand_, regels)) return false;
        for (const std::string& r0 : regels) {
            ++nummer_;
            std::string regel = r0;
            const size_t hekje = regel.find('#');
            if (hekje != std::string::npos) regel.erase(hekje);
            const int k = Invoer_KaderRegel(bestand_, nummer_, regel, kader);
            if (k < 0) return false;
            if (k > 0) continue;
            // The items in the system's text (names of cases and combinations as typed).
            std::istringstream s(win32::Utf8ToCp1252(regel));
            std::string soort;
            if (!(s >> soort)) continue;
            for (char& c : soort) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            item_ = soort;
            if (!Item(soort, s, r)) return false;
        }
        if (r.knopen.size() < 2 || r.staven.empty() || r.gevallen.empty()) {
            nummer_ = 0;
            item_ = "-";
            return Fout(T(TXT_TE_KLEIN));
        }
        // A frame without any load (no node or member load, no self-weight) has nothing to solve.
        if (r.knoopLasten.empty() && r.staafLasten.empty() &&
            std::all_of(r.gevallen.begin(), r.gevallen.end(), [](const Geval& g) { return g.eigenGewicht == 0.0; })) {
            nummer_ = 0;
            item_ = "-";
            return Fout(T(TXT_GEEN_LAST));
        }
        return true;
    }

private:
    // The refusal on standard error: file, line, item and the text (CP1252).
    bool Fout(const std::string& tekst) {
        Invoer_Weiger(bestand_, nummer_, item_.empty() ? "-" : item_, tekst);
        return false;
    }
    // The next item is number n of its kind (1, 2, ... in order).
    bool Volgnummer(std::istringstream& s, size_t aantal, unsigned wat) {
        std::string w;
        const std::string verwacht = std::to_string(aantal + 1);
        if (!(s >> w) || w != verwacht) return Fout(Invoer_Tekst(TXT_VOLGNUMMER, T(wat).c_str(), static_cast<int>(aantal) + 1));
        return true;
    }
    // A whole number of an item, the word read whole and in its range [min, max]; else refused
    // naming its field and range (a word beyond a 32-bit number is never taken modulo 2^32).
    bool Geheel(const std::string& w, int& n, const std::string& veld, long long min, long long max) {
        char* eind = nullptr;
        errno = 0;
        const long long v = w.empty() || w.find_first_not_of("+-0123456789") != std::string::npos
                                ? 0
                                : std::strtoll(w.c_str(), &eind, 10);
        if (!eind || *eind != '\0' || eind == w.c_str())
            return Fout(Invoer_Tekst(TXT_GEEN_GEHEEL, w.c_str(), veld.c_str()));
        if (errno == ERANGE || v < min || v > max)
            return Fout(Invoer_Tekst(TXT_BUITEN_BEREIK, w.c_str(), veld.c_str(), static_cast<int>(min), static_cast<int>(max)));
        n = static_cast<int>(v);
        return true;
    }
    // The number of an item of a kind that exists (1 to its count).
    bool NummerVan(const std::string& w, int& n, size_t aantal, unsigned wat) {
        if (aantal > 0) return Geheel(w, n, T(wat), 1, static_cast<long long>(aantal));
        if (!Geheel(w, n, T(wat), 1, std::numeric_limits<int>::max())) return false;
        return Fout(Invoer_Tekst(TXT_BESTAAT_NIET, T(wat).c_str(), n));
    }
    bool Nummer(std::istringstream& s, int& n, size_t aantal, unsigned wat, unsigned ontbreekt) {
        std::string w;
        if (!(s >> w)) return Fout(T(ontbreekt));
        return NummerVan(w, n, aantal, wat);
    }
    // The numbers of an item in order, each word read whole: the first `nodig` must be there
    // (else the refusal `ontbreekt`), the rest may be left out. A word that is no finite number
    // is refused naming its field.
    struct Veld {
        double* v;
        const char* naam;
        Grootheid soort;
    };
    // `gelezen` gets the count of numbers read.
    bool Getallen(std::istringstream& s, std::initializer_list<Veld> velden, size_t nodig, unsigned ontbreekt,
                  size_t* gelezen = nullptr) {
        size_t i = 0;
        for (const Veld& veld : velden) {
            std::string w;
            if (gelezen) *gelezen = i;
            if (!(s >> w)) return i < nodig ? Fout(T(ontbreekt)) : true;
            double d = 0.0;
            if (!Invoer_Getal(w, d)) return Fout(Invoer_Tekst(TXT_GEEN_GETAL, w.c_str(), veld.naam));
            std::string reden;
            if (!Invoer_Aannemelijk(d, veld.soort, w, reden)) return Fout(reden);
            *veld.v = d;
            ++i;
        }
        if (gelezen) *gelezen = i;
        return true;
    }
    // The name of a value an item leaves out: "knoop 2: steun", "staaflast, regel 17: v2".
    std::string Wie(const char* item, size_t n, const char* veld) const {
        return std::string(item) + " " + std::to_string(n) + ": " + veld;
    }
    std::string WieRegel(const char* item, const char* veld) const {
        return Invoer_Tekst(TXT_REGEL_VELD, item, nummer_, veld);
    }
    // An item of a member read once (`knik`, `kip`): a second line would silently win.
    bool Eenmaal(int staaf, int& regel) {
        if (regel != 0) return Fout(Invoer_Tekst(TXT_ITEM_TWEEMAAL, item_.c_str(), staaf, regel));
        regel = nummer_;
        return true;
    }
    bool Einde(std::istringstream& s) {
        std::string rest;
        if (s >> rest) return Fout(Invoer_Tekst(TXT_ONVERWACHT, rest.c_str()));
        return true;
    }

    bool Item(const std::string& soort, std::istringstream& s, Raamwerk& r) {
        using G = Grootheid;
        if (soort == "knoop") {
            if (!Volgnummer(s, r.knopen.size(), TXT_WOORD_KNOOP)) return false;
            Knoop k{};
            std::string steun = "vrij";
            if (!Getallen(s, {{&k.x, "x", G::CoordinaatM}, {&k.z, "z", G::CoordinaatM}}, 2, TXT_KNOOP_VELDEN)) return false;
            if (!(s >> steun)) r.standaard.push_back({Wie("knoop", r.knopen.size() + 1, "steun"), steun});
            for (char& c : steun) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (!Steun(steun, k.k)) return Fout(Invoer_Tekst(TXT_STEUN, steun.c_str()));
            k.steun = steun;
            r.knopen.push_back(k);
            return Einde(s);
        }
        if (soort == "staaf") {
            if (!Volgnummer(s, r.staven.size(), TXT_WOORD_STAAF)) return false;
            Staaf st{};
            st.regel = nummer_;
            if (!Nummer(s, st.begin, r.knopen.size(), TXT_WOORD_KNOOP, TXT_STAAF_VELDEN) ||
                !Nummer(s, st.eind, r.knopen.size(), TXT_WOORD_KNOOP, TXT_STAAF_VELDEN))
                return false;
            if (!(s >> st.profiel)) return Fout(T(TXT_STAAF_VELDEN));
            if (!(s >> st.kwaliteit)) return Fout(T(TXT_KWALITEIT));
            const Knoop &a = r.knopen[st.begin - 1], &b = r.knopen[st.eind - 1];
            if (std::hypot(b.x - a.x, b.z - a.z) < 1e-3) return Fout(T(TXT_STAAF_KORT));
            r.staven.push_back(st);
            return Einde(s);
        }
        if (soort == "geval") {
            if (!Volgnummer(s, r.gevallen.size(), TXT_WOORD_GEVAL)) return false;
            Geval g{"", 0.0};
            if (!(s >> g.naam)) return Fout(T(TXT_NAAM));
            size_t gelezen = 0;
            if (!Getallen(s, {{&g.eigenGewicht, "eigen gewicht", G::Waarde}}, 0, TXT_NAAM, &gelezen)) return false;
            if (gelezen == 0) r.standaard.push_back({Wie("geval", r.gevallen.size() + 1, "eigen gewicht"), "0"});
            r.gevallen.push_back(g);
            return Einde(s);
        }
        if (soort == "knooplast") {
            KnoopLast l{};
            if (!Nummer(s, l.geval, r.gevallen.size(), TXT_WOORD_GEVAL, TXT_KNOOPLAST_VELDEN) ||
                !Nummer(s, l.knoop, r.knopen.size(), TXT_WOORD_KNOOP, TXT_KNOOPLAST_VELDEN))
                return false;
            if (!Getallen(s, {{&l.f[0], "Fx", G::KrachtKN}, {&l.f[1], "Fz", G::KrachtKN}, {&l.f[2], "M", G::MomentKNm}}, 2,
                          TXT_KNOOPLAST_VELDEN))
                return false;
            r.knoopLasten.push_back(l);
            return Einde(s);
        }
        if (soort == "staaflast") {
            StaafLast l{};
            std::string code;
            if (!Nummer(s, l.geval, r.gevallen.size(), TXT_WOORD_GEVAL, TXT_STAAFLAST_VELDEN) ||
                !Nummer(s, l.staaf, r.staven.size(), TXT_WOORD_STAAF, TXT_STAAFLAST_VELDEN))
                return false;
            if (!(s >> code)) return Fout(T(TXT_STAAFLAST_VELDEN));
            if (!Getallen(s, {{&l.v1, "v1", G::KrachtKN}}, 1, TXT_STAAFLAST_VELDEN)) return false;
            l.v2 = l.v1;
            size_t gelezen = 0;
            if (!Getallen(s, {{&l.v2, "v2", G::KrachtKN}, {&l.a, "a", G::CoordinaatM}, {&l.b, "b", G::CoordinaatM}}, 0,
                          TXT_STAAFLAST_VELDEN, &gelezen))
                return false;
            char v1[32];
            std::snprintf(v1, sizeof v1, "%g", l.v1);
            const char* namen[3] = {"v2", "a", "b"};
            const std::string waarden[3] = {v1, "0", "0"};
            for (size_t i = gelezen; i < 3; ++i) r.standaard.push_back({WieRegel("staaflast", namen[i]), waarden[i]});
            for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            l.soort = LastSoort(code);
            if (!l.soort) return Fout(Invoer_Tekst(TXT_LASTCODE, code.c_str()));
            // LPA, LNP and LML have a code but the kernel applies no force for them: refused, not
            // solved as if the load were not there.
            if (l.soort >= 40 && l.soort <= 42) return Fout(Invoer_Tekst(TXT_LASTCODE_ZONDER_KRACHT, code.c_str()));
            // A load across the frame's plane (y) or a moment about an axis in it (x, z) acts on
            // nothing the plane frame solves: refused, never dropped without a word.
            if (!InHetVlak(l.soort)) return Fout(Invoer_Tekst(TXT_LASTCODE_BUITEN_VLAK, code.c_str()));
            r.staafLasten.push_back(l);
            return Einde(s);
        }
        if (soort == "knik") {
            int n = 0;
            if (!Nummer(s, n, r.staven.size(), TXT_WOORD_STAAF, TXT_KNIK_VELDEN)) return false;
            Staaf& st = r.staven[static_cast<size_t>(n - 1)];
            if (!Eenmaal(n, st.knikRegel)) return false;
            if (!Getallen(s, {{&st.kniklengte[0], "Ly", G::CoordinaatM}, {&st.kniklengte[1], "Lz", G::CoordinaatM}}, 2,
                          TXT_KNIK_VELDEN))
                return false;
            if (st.kniklengte[0] < 0.0 || st.kniklengte[1] < 0.0) return Fout(T(TXT_KNIK_VELDEN));
            st.knikGegeven = true;
            for (bool& g : st.geschoord) {
                std::string w;
                if (!(s >> w)) break;
                for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (w != "ja" && w != "nee") return Fout(Invoer_Tekst(TXT_JA_NEE, w.c_str()));
                g = w == "ja";
            }
            return Einde(s);
        }
        if (soort == "kip") {
            int n = 0;
            if (!Nummer(s, n, r.staven.size(), TXT_WOORD_STAAF, TXT_KIP_VELDEN)) return false;
            Staaf& st = r.staven[static_cast<size_t>(n - 1)];
            if (!Eenmaal(n, st.kipRegel)) return false;
            if (!(s >> st.kipBoven)) return Fout(T(TXT_KIP_VELDEN));
            st.kipGegeven = true;
            st.kipOnder = st.kipBoven;
            s >> st.kipOnder;
            // A spacing (LST=s) must be one the check can write out over this member.
            const Knoop &a = r.knopen[static_cast<size_t>(st.begin - 1)], &b = r.knopen[static_cast<size_t>(st.eind - 1)];
            for (const std::string* t : {&st.kipBoven, &st.kipOnder}) {
                std::string lijst;
                if (StaalKipsteun_SpacingUitschrijven(t->c_str(), std::hypot(b.x - a.x, b.z - a.z), lijst) ==
                    KipsteunSpacing::Onleesbaar)
                    return Fout(Invoer_Tekst(TXT_KIP_SPACING, t->c_str()));
                if (!StaalKipsteun_Leesbaar(t->c_str()))
                    return Fout(Invoer_Tekst(TXT_KIP_TEKST, T(t == &st.kipBoven ? TXT_KIP_BOVEN : TXT_KIP_ONDER).c_str(),
                                             t->c_str()));
            }
            return Einde(s);
        }
        if (soort == "combinatie") {
            if (!Volgnummer(s, r.combinaties.size(), TXT_WOORD_COMBINATIE)) return false;
            Combinatie c{};
            std::string type;
            if (!(s >> c.naam >> type)) return Fout(T(TXT_COMBINATIE_VELDEN));
            if (!Geheel(type, c.type, "type", 1, kCombinatieTypen)) return false;
            std::string factor;
            std::vector<std::string> woorden;  // the factors as typed
            while (s >> factor) {
                int g = 0;
                double f = 0.0;
                const size_t dp = factor.find(':');
                std::string reden;
                if (dp == std::string::npos || dp == 0 || !Invoer_Getal(factor.substr(dp + 1), f) ||
                    !Invoer_Aannemelijk(f, Grootheid::Waarde, factor, reden))
                    return Fout(Invoer_Tekst(TXT_FACTOR, factor.c_str()));
                if (!NummerVan(factor.substr(0, dp), g, r.gevallen.size(), TXT_WOORD_GEVAL)) return false;
                // a case given twice would be summed by the kernel: refused, the user sums the factors
                for (size_t i = 0; i < c.factoren.size(); ++i)
                    if (c.factoren[i].first == g) return Fout(Invoer_Tekst(TXT_GEVAL_TWEEMAAL, g, woorden[i].c_str()));
                c.factoren.push_back({g, f});
                woorden.push_back(factor);
            }
            if (c.factoren.empty()) return Fout(T(TXT_GEEN_FACTOREN));
            r.combinaties.push_back(c);
            return true;
        }
        const std::string naaste =
            Invoer_Naaste(soort, {"knoop", "staaf", "geval", "knooplast", "staaflast", "combinatie", "knik", "kip"});
        return Fout(naaste.empty() ? Invoer_Tekst(TXT_ITEM, soort.c_str()) : Invoer_Tekst(TXT_ITEM_NAAST, soort.c_str(), naaste.c_str()));
    }

    std::string bestand_;
    int nummer_ = 0;
    std::string item_;
};

// Builds the model in the order of the building interface. Empty when built, else the refusal;
// `regel` gets the line of a member whose profile or steel grade the library lacks (else 0).
std::string Bouw(Raamwerk& r, STR_REK_MODEL** slot, int& regel) {
    regel = 0;
    if (Rek_CreateModel(slot) != 0) return T(62664);
    STR_REK_MODEL* m = *slot;
    // materials, one per steel grade, and profiles, one per profile and grade
    std::vector<std::string> kwaliteiten;
    std::vector<std::pair<std::string, std::string>> profielen;
    std::vector<int> staafMateriaal, staafProfiel;
    for (const Staaf& s : r.staven) {
        size_t k = 0;
        while (k < kwaliteiten.size() && kwaliteiten[k] != s.kwaliteit) ++k;
        if (k == kwaliteiten.size()) {
            if (!Rek_AddMaterial(m, "Staal", 2, s.kwaliteit.c_str(), 0.0)) {
                regel = s.regel;
                return Invoer_Tekst(62665, s.kwaliteit.c_str());
            }
            kwaliteiten.push_back(s.kwaliteit);
        }
        staafMateriaal.push_back(static_cast<int>(k) + 1);
        size_t p = 0;
        while (p < profielen.size() && profielen[p] != std::pair{s.profiel, s.kwaliteit}) ++p;
        if (p == profielen.size()) {
            if (!Rek_AddProfile(m, s.profiel.c_str(), "Staal", 2, s.kwaliteit.c_str())) {
                regel = s.regel;
                return Invoer_Tekst(62666, s.profiel.c_str());
            }
            profielen.push_back({s.profiel, s.kwaliteit});
        }
        staafProfiel.push_back(static_cast<int>(p) + 1);
    }
    r.staafProfiel = staafProfiel;
    r.profielFy.clear();
    for (const auto& pk : profielen) {
        size_t k = 0;
        while (k < kwaliteiten.size() && kwaliteiten[k] != pk.second) ++k;
        r.profielFy.push_back(m->materialen[k].fy);
    }
    // the kernel computes in the units it is given: moduli in kN/m2 with metres and kN
    for (int i = 0; i < m->aantallen->nMaterialen; ++i) {
        m->materialen[i].E *= 1000.0;
        m->materialen[i].E2 *= 1000.0;
    }
    for (const Knoop& k : r.knopen)
        if (!Rek_AddNode(m, k.x, k.z, k.k[0], k.k[1], k.k[2], 0, 0, 0, 0, 0)) return T(62664);
    for (size_t i = 0; i < r.staven.size(); ++i) {
        const Staaf& s = r.staven[i];
        const Knoop &a = r.knopen[s.begin - 1], &b = r.knopen[s.eind - 1];
        const double L = std::hypot(b.x - a.x, b.z - a.z);
        if (!Rek_AddMember(m, s.begin, s.eind, staafProfiel[i], staafMateriaal[i], L)) return T(62664);
        // the building interface chains its members: the file's end nodes are written here
        m->staven[i].beginKnoop = s.begin;
        m->staven[i].eindKnoop = s.eind;
        m->groepen[i]->beginKnoop = s.begin;
        m->groepen[i]->eindKnoop = s.eind;
    }
    // The kernel applies a case's self-weight factor along its z axis, which points upwards in the
    // frame file: factor 1 is the members' weight under gravity, so the kernel gets its opposite.
    for (const Geval& g : r.gevallen)
        if (!Rek_AddLoadCase(m, g.naam.c_str(), -g.eigenGewicht)) return T(62664);
    for (size_t g = 1; g <= r.gevallen.size(); ++g) {
        for (const StaafLast& l : r.staafLasten)
            if (l.geval == static_cast<int>(g) &&
                !Rek_AddMemberLoad(m, l.geval, l.staaf, l.soort, l.v1, l.v2, l.a, l.b, 1.0))
                return T(62664);
        static const int kKnoopSoort[3] = {17, 23, 21};  // Fx, Fz, My
        for (const KnoopLast& l : r.knoopLasten)
            for (int d = 0; d < 3; ++d)
                if (l.geval == static_cast<int>(g) && !Rek_AddNodeLoad(m, l.geval, l.knoop, kKnoopSoort[d], l.f[d], 1.0))
                    return T(62664);
    }
    for (size_t c = 0; c < r.combinaties.size(); ++c) {
        if (!Rek_AddCombination(m, r.combinaties[c].naam.c_str(), r.combinaties[c].type)) return T(62664);
        for (const auto& [g, f] : r.combinaties[c].factoren)
            if (!Rek_AddCombinationFactor(m, static_cast<int>(c) + 1, g, f)) return T(62664);
    }
    if (Rek_AllocResults(m) != 0) return T(62667);
    return std::string();
}

// A result as its three decimals print it.
double Getal(double v) { return Rapport_Getal(v, 3); }

void Print(STR_REK_MODEL* m, const Raamwerk& r, int geval) {
    const int nL = static_cast<int>(r.gevallen.size());
    if (geval <= nL)
        Uit("\n" + Invoer_Tekst(TXT_GEVAL, geval, r.gevallen[geval - 1].naam.c_str()) + "\n");
    else
        Uit("\n" + Invoer_Tekst(TXT_COMBINATIE, geval - nL, r.combinaties[geval - nL - 1].naam.c_str(),
                                 r.combinaties[geval - nL - 1].type) + "\n");
    Uit(T(TXT_REACTIES) + "\n");
    for (size_t k = 0; k < r.knopen.size(); ++k) {
        const Knoop& kn = r.knopen[k];
        if (kn.k[0] == 0 && kn.k[1] == 0 && kn.k[2] == 0) continue;
        const STR_REK_KNOOPRESULTAAT& res = m->knoopRes[1][k];
        Uit(Invoer_Tekst(TXT_REACTIE, static_cast<int>(k + 1), Getal(res.u[0]), Getal(res.u[2]), Getal(res.u[4])) + "\n");
    }
    // the displacements of every node in global directions: ux, uz [mm] and the rotation [mrad]
    Uit(T(TXT_VERPLAATSINGEN) + "\n");
    for (size_t k = 0; k < r.knopen.size(); ++k) {
        const STR_REK_KNOOPRESULTAAT& v = m->knoopRes[0][k];
        Uit(Invoer_Tekst(TXT_REACTIE, static_cast<int>(k + 1), Getal(v.u[0] * 1000.0), Getal(v.u[2] * 1000.0),
                         Getal(v.u[4] * 1000.0)) +
            "\n");
    }
    Uit(T(TXT_EINDEN) + "\n");
    for (size_t s = 0; s < r.staven.size(); ++s) {
        const STR_REK_STAAFRESULTAAT& res = m->staafRes[s];
        Uit(Invoer_Tekst(TXT_EINDE, static_cast<int>(s + 1), Getal(res.begin[0]), Getal(res.begin[2]), Getal(res.begin[4]),
                         Getal(res.eind[0]), Getal(res.eind[2]), Getal(res.eind[4])) +
            "\n");
    }
    Uit(T(TXT_UITERSTEN) + "\n");
    for (size_t s = 1; s <= r.staven.size(); ++s) {
        const int i = static_cast<int>(s);
        const double M = Rek_ResultAt(m, geval, i, i, -1.0, 1, 2), xM = Rek_ResultAt(m, geval, i, i, -2.0, 1, 2);
        const double w = Rek_ResultAt(m, geval, i, i, -1.0, 3, 2), xw = Rek_ResultAt(m, geval, i, i, -2.0, 3, 2);
        Uit(Invoer_Tekst(TXT_UITERSTE, i, Getal(M), Getal(xM), Getal(w * 1000.0), Getal(xw)) + "\n");
    }
}

double Lengte(const Raamwerk& r, size_t s) {
    const Knoop &a = r.knopen[static_cast<size_t>(r.staven[s].begin - 1)], &b = r.knopen[static_cast<size_t>(r.staven[s].eind - 1)];
    return std::hypot(b.x - a.x, b.z - a.z);
}

std::string Meter(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", v);
    return t;
}

// A value as the reader holds it: at least `decimalen` decimals, and as many more as the typed
// value has, so that no digit of the file is rounded away.
std::string Gelezen(double v, int decimalen) {
    if (v == 0.0) v = 0.0;  // a typed -0 prints as 0
    char t[64];
    for (int d = decimalen; d <= 12; ++d) {
        std::snprintf(t, sizeof t, "%.*f", d, v);
        if (std::strtod(t, nullptr) == v) return t;
    }
    std::snprintf(t, sizeof t, "%.17g", v);
    return t;
}

// The unit of the values of a member load by its code's first letter: a distributed load (Q), a
// point load (P), a moment (M), a distributed moment about the member axis (W).
std::string LastEenheid(int soort) {
    switch (LastCode(soort).c_str()[0]) {
        case 'Q': return T(TXT_IN_EENHEID_Q);
        case 'P': return T(TXT_IN_EENHEID_P);
        case 'M': return T(TXT_IN_EENHEID_M);
        case 'W': return T(TXT_IN_EENHEID_W);
        default: return T(TXT_IN_NIET_GEGEVEN);
    }
}

// The model as the file gives it, before the results: nodes, members, their buckling lengths and
// restraints where the file gives them, the loads per load case and the combinations.
void PrintInvoer(const Raamwerk& r) {
    Uit("\n" + T(TXT_IN_KNOPEN) + "\n" + T(TXT_IN_KNOPEN_KOP) + "\n");
    for (size_t k = 0; k < r.knopen.size(); ++k) {
        const Knoop& kn = r.knopen[k];
        Uit(Invoer_Tekst(TXT_IN_KNOOP, static_cast<int>(k + 1), Gelezen(kn.x, 3).c_str(), Gelezen(kn.z, 3).c_str(),
                         kn.steun.c_str()) +
            "\n");
    }
    Uit("\n" + T(TXT_IN_STAVEN) + "\n" + T(TXT_IN_STAVEN_KOP) + "\n");
    for (size_t i = 0; i < r.staven.size(); ++i) {
        const Staaf& s = r.staven[i];
        Uit(Invoer_Tekst(TXT_IN_STAAF, static_cast<int>(i + 1), s.begin, s.eind, s.profiel.c_str(), s.kwaliteit.c_str(),
                         Lengte(r, i)) +
            "\n");
    }
    const std::string niet = T(TXT_IN_NIET_GEGEVEN);
    if (std::any_of(r.staven.begin(), r.staven.end(), [](const Staaf& s) { return s.knikGegeven || s.kipGegeven; })) {
        Uit("\n" + T(TXT_IN_KNIKKIP) + "\n" + T(TXT_IN_KNIKKIP_KOP) + "\n");
        for (size_t i = 0; i < r.staven.size(); ++i) {
            const Staaf& s = r.staven[i];
            if (!s.knikGegeven && !s.kipGegeven) continue;
            const auto as = [&](int a) { return s.knikGegeven ? T(s.geschoord[a] ? TXT_GESCHOORD : TXT_ONGESCHOORD) : niet; };
            const auto lengte = [&](int a) { return s.knikGegeven ? Gelezen(s.kniklengte[a], 3) : niet; };
            const std::string kip =
                s.kipGegeven ? Invoer_Tekst(TXT_IN_KIPSTEUNEN, s.kipBoven.c_str(), s.kipOnder.c_str()) : niet;
            Uit(Invoer_Tekst(TXT_IN_KNIKKIP_RIJ, static_cast<int>(i + 1), lengte(0).c_str(), lengte(1).c_str(),
                             as(0).c_str(), as(1).c_str(), kip.c_str()) +
                "\n");
        }
    }
    Uit("\n" + T(TXT_IN_BELASTINGEN) + "\n");
    for (size_t g = 0; g < r.gevallen.size(); ++g) {
        const int geval = static_cast<int>(g + 1);
        Uit(Invoer_Tekst(TXT_IN_GEVAL, geval, r.gevallen[g].naam.c_str(), Gelezen(r.gevallen[g].eigenGewicht, 1).c_str()) +
            "\n");
        bool kop = false;
        for (const KnoopLast& l : r.knoopLasten) {
            if (l.geval != geval) continue;
            if (!kop) Uit(T(TXT_IN_KNOOPLAST_KOP) + "\n");
            kop = true;
            Uit(Invoer_Tekst(TXT_IN_KNOOPLAST, l.knoop, Gelezen(l.f[0], 3).c_str(), Gelezen(l.f[1], 3).c_str(),
                             Gelezen(l.f[2], 3).c_str()) +
                "\n");
        }
        bool last = kop;
        kop = false;
        for (const StaafLast& l : r.staafLasten) {
            if (l.geval != geval) continue;
            if (!kop) Uit(T(TXT_IN_STAAFLAST_KOP) + "\n");
            kop = last = true;
            Uit(Invoer_Tekst(TXT_IN_STAAFLAST, l.staaf, LastCode(l.soort).c_str(), Gelezen(l.v1, 3).c_str(),
                             Gelezen(l.v2, 3).c_str(), LastEenheid(l.soort).c_str(), Gelezen(l.a, 3).c_str(),
                             Gelezen(l.b, 3).c_str()) +
                "\n");
        }
        if (!last) Uit(T(TXT_IN_GEEN_LAST) + "\n");
    }
    if (r.combinaties.empty()) return;
    Uit("\n" + T(TXT_IN_COMBINATIES) + "\n" + T(TXT_IN_COMBINATIES_KOP) + "\n");
    for (size_t c = 0; c < r.combinaties.size(); ++c) {
        const Combinatie& cb = r.combinaties[c];
        std::string factoren;
        for (const auto& [g, f] : cb.factoren) factoren += (factoren.empty() ? "" : "  ") + std::to_string(g) + ":" + Gelezen(f, 1);
        Uit(Invoer_Tekst(TXT_IN_COMBINATIE, static_cast<int>(c + 1), cb.naam.c_str(), cb.type,
                         T(TXT_IN_TYPE + static_cast<unsigned>(cb.type - 1)).c_str(), factoren.c_str()) +
            "\n");
    }
}

// The parts of a list one after the other, "; " between them.
std::string Opsomming(const std::vector<std::string>& delen) {
    std::string r;
    for (const std::string& d : delen) r += (r.empty() ? "" : "; ") + d;
    return r;
}

// Every member checked per combination; prints each member's governing check and returns the
// verdict of the frame (the governing member and combination).
RapportOordeel Toets(STR_REK_MODEL* m, const Raamwerk& r) {
    RapportOordeel o;
    o.soort = RapportOordeel::NietGetoetst;
    std::vector<RaamwerkToetsStaaf> staven;
    for (size_t i = 0; i < r.staven.size(); ++i) {
        const Staaf& s = r.staven[i];
        RaamwerkToetsStaaf t;
        t.staaf = static_cast<int>(i) + 1;
        t.profiel = r.staafProfiel[i];
        t.lengte = Lengte(r, i);
        for (int a = 0; a < 2; ++a) {
            t.kniklengte[a] = s.kniklengte[a] > 0.0 ? s.kniklengte[a] : t.lengte;
            t.geschoord[a] = s.geschoord[a];
        }
        t.kipBoven = s.kipBoven.empty() ? Meter(t.lengte) : s.kipBoven;
        t.kipOnder = s.kipOnder.empty() ? Meter(t.lengte) : s.kipOnder;
        staven.push_back(t);
    }
    Uit("\n" + T(TXT_TOETS_KOP) + "\n");
    if (r.combinaties.empty()) {
        o.reden = T(TXT_GEEN_COMBINATIE);
        return o;
    }
    std::vector<RaamwerkToetsUitslag> uit;
    const int code = Raamwerk_ToetsStaven(m, static_cast<int>(r.gevallen.size()), r.profielFy, staven, uit);
    if (code != 0) {
        o.reden = Invoer_Tekst(TXT_TOETS_MISLUKT, code);
        return o;
    }
    // The governing check over every member and check: unity check, member (from 1), combination.
    struct Kandidaat {
        double uc = -1.0;
        int staaf = 0, combinatie = 0;
    } maatgevend;
    const auto neem = [&](double uc, int staaf, int combinatie) {
        if (uc > maatgevend.uc) maatgevend = {uc, staaf, combinatie};
    };
    std::vector<std::string> niet;  // what is not checked, for the verdict
    const auto heeftType = [&](int type) {
        return std::any_of(r.combinaties.begin(), r.combinaties.end(), [type](const Combinatie& c) { return c.type == type; });
    };
    const bool sterkte = heeftType(kTypeFundamenteel), bijkomend = heeftType(kTypeKarakteristiek),
               bruikbaarheid = bijkomend || heeftType(kTypeQuasiBlijvend);
    int onmiddellijk = 0;  // the immediate combination the additional deflection leaves out (the last)
    for (size_t c = 0; c < r.combinaties.size(); ++c)
        if (r.combinaties[c].type == kTypeOnmiddellijk) onmiddellijk = static_cast<int>(c) + 1;
    const auto oordeel = [](double uc) { return T(uc <= 1.0 ? TXT_TOETS_VOLDOET : TXT_TOETS_VOLDOET_NIET); };
    for (size_t i = 0; i < staven.size(); ++i) {
        const RaamwerkToetsStaaf& t = staven[i];
        const Staaf& s = r.staven[i];
        const RaamwerkToetsUitslag& u = uit[i];
        Uit(Invoer_Tekst(TXT_TOETS_AANNAME, t.staaf, s.profiel.c_str(), s.kwaliteit.c_str(), t.kniklengte[0],
                         T(t.geschoord[0] ? TXT_GESCHOORD : TXT_ONGESCHOORD).c_str(), t.kniklengte[1],
                         T(t.geschoord[1] ? TXT_GESCHOORD : TXT_ONGESCHOORD).c_str(), t.kipBoven.c_str(),
                         t.kipOnder.c_str()) +
            "\n");
        // strength and stability in the fundamental combinations
        if (u.berekend) {
            const double uc = u.uc;
            const std::string plaats = u.wholeMember ? T(TXT_TOETS_HELE_STAAF)
                                                     : Invoer_Tekst(TXT_TOETS_PLAATS, static_cast<double>(u.afstand) / 1000.0);
            Uit(Invoer_Tekst(TXT_TOETS_STAAF, uc, u.combinatie, plaats.c_str(), oordeel(uc).c_str()) + "\n");
            const std::string artikel = u.artikel > 0 ? T(static_cast<unsigned>(u.artikel)) : std::string();
            if (!artikel.empty()) Uit(Invoer_Tekst(TXT_TOETS_ARTIKEL, artikel.c_str()) + "\n");
            // and its formula: which check of the clause governs ((6.61) or (6.62), y or z)
            const std::string formule = u.formule > 0 ? T(static_cast<unsigned>(u.formule)) : std::string();
            if (!formule.empty()) Uit(Invoer_Tekst(TXT_TOETS_ARTIKEL, formule.c_str()) + "\n");
            // lateral-torsional buckling where it governs (6.3.2) or takes part (6.3.3): the
            // critical moment of the governing part between restraints
            if (u.kip && (u.artikel == kArtikelKip || u.artikel == kArtikelBuigingDruk)) {
                if (u.kipVerwaarloosd)
                    Uit(Invoer_Tekst(TXT_KIP_VERWAARLOOSD, static_cast<double>(u.Mcr), static_cast<double>(u.lambdaLT),
                                     static_cast<double>(u.kipVan), static_cast<double>(u.kipTot)) +
                        "\n");
                else
                    Uit(Invoer_Tekst(TXT_KIP, static_cast<double>(u.Mcr), static_cast<double>(u.lambdaLT),
                                     static_cast<double>(u.chiLT), static_cast<double>(u.kipVan),
                                     static_cast<double>(u.kipTot)) +
                        "\n");
            }
            // a torsional mode the library did not check: the member is not shown to satisfy
            if (u.torsieNiet) {
                niet.push_back(Invoer_Tekst(TXT_NIET_TORSIE, t.staaf));
                Uit(T(TXT_TORSIE_NIET) + "\n");
            }
            neem(uc, t.staaf, u.combinatie);
        } else if (u.onbelast) {
            Uit(Invoer_Tekst(TXT_ONBELAST, t.staaf) + "\n");  // nothing to check, nothing left out
        } else if (!sterkte) {
            niet.push_back(Invoer_Tekst(TXT_NIET_STERKTE, t.staaf));
            Uit(T(TXT_GEEN_FUNDAMENTEEL) + "\n");
        } else {
            niet.push_back(Invoer_Tekst(TXT_NIET_STAAF, t.staaf));
            Uit(Invoer_Tekst(TXT_TOETS_NIET, t.staaf) + "\n");
            for (int code : u.meldingen) {
                const char* tekst = KRLIB_GetResTekst(KRLIB_GetTxtLib(), kStaalMeldingen, code);
                Uit(Invoer_Tekst(TXT_TOETS_MELDING, code, tekst ? tekst : "") + "\n");
            }
        }
        // the deflections in the serviceability combinations
        if (!bruikbaarheid) continue;
        for (const bool eind : {false, true}) {
            const RaamwerkDoorbuiging& d = eind ? u.eind : u.bijkomend;
            if (!d.getoetst) {
                niet.push_back(Invoer_Tekst(eind ? TXT_NIET_EIND : TXT_NIET_BIJKOMEND, t.staaf));
                Uit(T(eind ? TXT_EIND_NIET : TXT_BIJKOMEND_NIET) + "\n");
                continue;
            }
            const double toel = static_cast<double>(d.toel) * d.lengte * d.faktor;
            const std::string over2L = d.faktor > 1.5f ? T(TXT_OVER_2L) : std::string();
            if (eind)
                Uit(Invoer_Tekst(TXT_EIND, std::fabs(d.u), static_cast<double>(d.toel), over2L.c_str(), toel, d.combinatie,
                                 static_cast<double>(d.uc), oordeel(d.uc).c_str()) +
                    "\n");
            else if (onmiddellijk > 0)
                Uit(Invoer_Tekst(TXT_BIJKOMEND, std::fabs(d.u), static_cast<double>(d.toel), over2L.c_str(), toel,
                                 d.combinatie, onmiddellijk, static_cast<double>(d.uc), oordeel(d.uc).c_str()) +
                    "\n");
            else
                Uit(Invoer_Tekst(TXT_BIJKOMEND_HEEL, std::fabs(d.u), static_cast<double>(d.toel), over2L.c_str(), toel,
                                 d.combinatie, static_cast<double>(d.uc), oordeel(d.uc).c_str()) +
                    "\n");
            neem(d.uc, t.staaf, d.combinatie);
        }
    }
    // combinations of a type the check has no check for: solved and printed above, not checked
    for (size_t c = 0; c < r.combinaties.size(); ++c) {
        const int type = r.combinaties[c].type;
        if (type == kTypeFundamenteel || type == kTypeKarakteristiek || type == kTypeQuasiBlijvend ||
            (type == kTypeOnmiddellijk && bijkomend))
            continue;
        niet.push_back(Invoer_Tekst(TXT_NIET_COMBINATIE, static_cast<int>(c) + 1, type));
        Uit(Invoer_Tekst(TXT_COMBINATIE_NIET, static_cast<int>(c) + 1, type) + "\n");
    }
    if (maatgevend.uc < 0.0) {
        o.reden = Opsomming(niet);
        return o;
    }
    const std::string plaats = Invoer_Tekst(TXT_TOETS_MAATGEVEND, maatgevend.staaf, maatgevend.combinatie);
    o = Rapport_Uc(maatgevend.uc, plaats);
    // what is not checked leaves the frame not checked, unless a check fails: the verdict names it
    // and the governing check of what was checked
    if (!niet.empty() && o.soort == RapportOordeel::Voldoet) {
        o.soort = RapportOordeel::NietGetoetst;
        o.reden = Invoer_Tekst(TXT_NIET_EN_GETOETST, Opsomming(niet).c_str(), maatgevend.uc, plaats.c_str());
    }
    return o;
}

}  // namespace

int Raamwerk_Job(const std::vector<std::string>& args0) {
    std::vector<std::string> args = args0;
    bool toets = false;
    for (auto it = args.begin(); it != args.end();)
        if (*it == "--toets") {
            toets = true;
            it = args.erase(it);
        } else {
            ++it;
        }
    for (const std::string& a : args)
        if (a.rfind("--", 0) == 0) {
            Uitvoer_OnbekendeOptie("raamwerk", a, {"--toets", "--pdf", "--txt"});
            return RC_FOUT;
        }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: krcon-host raamwerk <frame file> [--toets]\n");
        return RC_FOUT;
    }
    Raamwerk r;
    Lezer lezer(args[0]);
    InvoerBestand kader;
    if (!lezer.Lees(r, kader)) return RC_FOUT;
    Rapport_Huidig() = kader.kader;
    Rapport_Huidig().invoer = std::filesystem::path(args[0]).filename().string();
    Rapport_Huidig().titel = Invoer_Tekst(TXT_TITEL, Invoer_Pad(Rapport_Huidig().invoer).c_str());
    SetRekModelSlot(2);
    STR_REK_MODEL* model = nullptr;
    int foutRegel = 0;
    const std::string fout = Bouw(r, &model, foutRegel);
    if (!fout.empty()) {
        Invoer_Weiger(args[0], foutRegel, foutRegel ? "staaf" : "-", Invoer_Tekst(TXT_BOUW, fout.c_str()));
        Rek_FreeModel(&model);
        return RC_FOUT;
    }
    Uit(Invoer_Tekst(TXT_KOP, Invoer_Pad(Rapport_Huidig().invoer).c_str(), static_cast<int>(r.knopen.size()),
                     static_cast<int>(r.staven.size()), static_cast<int>(r.gevallen.size()),
                     static_cast<int>(r.combinaties.size())) +
        "\n");
    // The check takes a member without `knik` at its length, braced, and without `kip` restrained at its ends.
    if (toets)
        for (size_t i = 0; i < r.staven.size(); ++i) {
            const std::string n = std::to_string(i + 1), l = Meter(Lengte(r, i));
            if (!r.staven[i].knikGegeven) r.standaard.push_back({"knik " + n + ": Ly Lz", l + " " + l + " ja ja"});
            if (!r.staven[i].kipGegeven) r.standaard.push_back({"kip " + n + ": boven onder", l + " " + l});
        }
    for (const std::string& regel : Invoer_StandaardRegels(r.standaard)) Uit(regel + "\n");
    PrintInvoer(r);
    const int n = static_cast<int>(r.gevallen.size() + r.combinaties.size());
    int rc = 0;
    for (int geval = 1; geval <= n && rc == 0; ++geval) {
        rc = Rek_Solve(model, geval, 1, nullptr);
        if (rc != 0) {
            Invoer_Weiger(args[0], 0, "-", Invoer_Tekst(TXT_NIET_OPGELOST, geval, rc));
            break;
        }
        Print(model, r, geval);
    }
    for (int i = 0; i < WarningList_Count(); ++i)
        Uit(Invoer_Tekst(TXT_MELDING, WarningList_FullText(i).GetString()) + "\n");
    RapportOordeel o;
    o.soort = RapportOordeel::GeenToets;  // solved only: the members are checked with --toets
    if (rc == 0 && toets) o = Toets(model, r);
    Rek_FreeModel(&model);
    if (rc != 0) return RC_FOUT;
    std::printf("\n");
    return Rapport_Oordeel(nullptr, o, stdout);
}
