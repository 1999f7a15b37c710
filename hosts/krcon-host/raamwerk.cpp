// The host's frame job: reads a small frame file, builds the model through the frame kernel's
// building interface, solves every load case and combination and prints the reactions, the
// member end forces and the largest moment and deflection of each member.
//
// Frame file: one item per line, '#' starts a comment; numbers in metres, kN and kNm.
//   knoop <n> <x> <z> [vast|scharnier|rol|rolx|vrij]          nodes numbered 1, 2, ... in order
//   staaf <n> <begin node> <end node> <profile> [<steel grade>] members numbered 1, 2, ... in order
//   geval <n> <name> [<self-weight factor>]                    load cases numbered 1, 2, ...
//   knooplast <case> <node> <Fx> <Fz> [<My>]                   global node loads
//   staaflast <case> <member> <code> <v1> [<v2> [<a> [<b>]]]   member loads by load code (QZL, PZL,
//                                                              QZ, QZG, PXL, ...): values v1, v2,
//                                                              a from the start, b (distributed
//                                                              loads) from the end
//   combinatie <n> <name> <type> <case>:<factor> ...           combinations numbered 1, 2, ...
#include "raamwerk.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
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
#include "WarningList.h"

namespace {

struct Knoop {
    double x, z;
    double k[3];  // rigid (1e15) or free (0) in x, z and rotation
};
struct Staaf {
    int begin, eind;
    std::string profiel, kwaliteit;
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

// The load kind of a member load code ("QZL", "QZ", ...), 0 when unknown.
int LastSoort(const std::string& code) {
    for (int soort = 1; soort < 64; ++soort) {
        std::string c = Rek_LoadCode(soort);
        while (!c.empty() && c.back() == ' ') c.pop_back();
        if (!c.empty() && c == code) return soort;
    }
    return 0;
}

class Lezer {
public:
    explicit Lezer(const std::string& bestand) : bestand_(bestand) {}

    bool Lees(Raamwerk& r) {
        std::ifstream in(bestand_);
        if (!in) return Fout("cannot be read");
        std::string regel;
        while (std::getline(in, regel)) {
            ++nummer_;
            const size_t hekje = regel.find('#');
            if (hekje != std::string::npos) regel.erase(hekje);
            std::istringstream s(regel);
            std::string soort;
            if (!(s >> soort)) continue;
            if (!Item(soort, s, r)) return false;
        }
        if (r.knopen.size() < 2 || r.staven.empty() || r.gevallen.empty())
            return Fout("needs at least two nodes, one member and one load case", false);
        return true;
    }
    const std::string& Melding() const { return melding_; }

private:
    bool Fout(const std::string& tekst, bool metRegel = true) {
        melding_ = bestand_ + (metRegel ? ":" + std::to_string(nummer_) : std::string()) + ": " + tekst;
        return false;
    }
    // The next item is number n of its kind (1, 2, ... in order).
    bool Volgnummer(std::istringstream& s, size_t aantal, const char* wat) {
        int n = 0;
        if (!(s >> n) || n != static_cast<int>(aantal) + 1)
            return Fout(std::string(wat) + " " + std::to_string(aantal + 1) + " expected here");
        return true;
    }
    bool Bestaat(int n, size_t aantal, const char* wat) {
        if (n >= 1 && n <= static_cast<int>(aantal)) return true;
        return Fout(std::string("unknown ") + wat + " " + std::to_string(n));
    }
    // The numbers of an item in order, each word read whole: the first `nodig` must be there
    // (else the refusal `ontbreekt`), the rest may be left out. A word that is no finite number
    // is refused naming its field.
    bool Getallen(std::istringstream& s, std::initializer_list<std::pair<double*, const char*>> velden, size_t nodig,
                  const char* ontbreekt) {
        size_t i = 0;
        for (const auto& [v, naam] : velden) {
            std::string w;
            if (!(s >> w)) return i < nodig ? Fout(ontbreekt) : true;
            char* eind = nullptr;
            const double d = std::strtod(w.c_str(), &eind);
            if (eind == w.c_str() || *eind != '\0' || !std::isfinite(d))
                return Fout(std::string(naam) + ": '" + w + "' is not a finite number");
            *v = d;
            ++i;
        }
        return true;
    }
    bool Einde(std::istringstream& s) {
        std::string rest;
        if (s >> rest) return Fout("unexpected '" + rest + "'");
        return true;
    }

    bool Item(const std::string& soort, std::istringstream& s, Raamwerk& r) {
        if (soort == "knoop") {
            if (!Volgnummer(s, r.knopen.size(), "node")) return false;
            Knoop k{};
            std::string steun = "vrij";
            if (!Getallen(s, {{&k.x, "node x"}, {&k.z, "node z"}}, 2, "node: x and z expected")) return false;
            s >> steun;
            if (!Steun(steun, k.k)) return Fout("unknown support '" + steun + "'");
            r.knopen.push_back(k);
            return Einde(s);
        }
        if (soort == "staaf") {
            if (!Volgnummer(s, r.staven.size(), "member")) return false;
            Staaf st{};
            st.kwaliteit = "S235";
            if (!(s >> st.begin >> st.eind >> st.profiel)) return Fout("member: begin node, end node and profile expected");
            s >> st.kwaliteit;
            if (!Bestaat(st.begin, r.knopen.size(), "node") || !Bestaat(st.eind, r.knopen.size(), "node")) return false;
            const Knoop &a = r.knopen[st.begin - 1], &b = r.knopen[st.eind - 1];
            if (std::hypot(b.x - a.x, b.z - a.z) < 1e-6) return Fout("member of zero length");
            r.staven.push_back(st);
            return Einde(s);
        }
        if (soort == "geval") {
            if (!Volgnummer(s, r.gevallen.size(), "load case")) return false;
            Geval g{"", 0.0};
            if (!(s >> g.naam)) return Fout("load case: name expected");
            if (!Getallen(s, {{&g.eigenGewicht, "load case self-weight"}}, 0, "")) return false;
            r.gevallen.push_back(g);
            return Einde(s);
        }
        if (soort == "knooplast") {
            KnoopLast l{};
            const char* ontbreekt = "node load: case, node, Fx and Fz expected";
            if (!(s >> l.geval >> l.knoop)) return Fout(ontbreekt);
            if (!Getallen(s, {{&l.f[0], "node load Fx"}, {&l.f[1], "node load Fz"}, {&l.f[2], "node load M"}}, 2,
                          ontbreekt))
                return false;
            if (!Bestaat(l.geval, r.gevallen.size(), "load case") || !Bestaat(l.knoop, r.knopen.size(), "node"))
                return false;
            r.knoopLasten.push_back(l);
            return Einde(s);
        }
        if (soort == "staaflast") {
            StaafLast l{};
            std::string code;
            const char* ontbreekt = "member load: case, member, code and value expected";
            if (!(s >> l.geval >> l.staaf >> code)) return Fout(ontbreekt);
            if (!Getallen(s, {{&l.v1, "member load value"}}, 1, ontbreekt)) return false;
            l.v2 = l.v1;
            if (!Getallen(s, {{&l.v2, "member load second value"}, {&l.a, "member load a"}, {&l.b, "member load b"}}, 0,
                          ""))
                return false;
            if (!Bestaat(l.geval, r.gevallen.size(), "load case") || !Bestaat(l.staaf, r.staven.size(), "member"))
                return false;
            l.soort = LastSoort(code);
            if (!l.soort) return Fout("unknown load code '" + code + "'");
            r.staafLasten.push_back(l);
            return Einde(s);
        }
        if (soort == "combinatie") {
            if (!Volgnummer(s, r.combinaties.size(), "combination")) return false;
            Combinatie c{};
            if (!(s >> c.naam >> c.type)) return Fout("combination: name and type expected");
            std::string factor;
            while (s >> factor) {
                int g = 0;
                double f = 0.0;
                char rest = 0;
                if (std::sscanf(factor.c_str(), "%d:%lf%c", &g, &f, &rest) != 2 || !std::isfinite(f))
                    return Fout("combination factor '" + factor + "': <case>:<factor> expected");
                if (!Bestaat(g, r.gevallen.size(), "load case")) return false;
                c.factoren.push_back({g, f});
            }
            if (c.factoren.empty()) return Fout("combination without factors");
            r.combinaties.push_back(c);
            return true;
        }
        return Fout("unknown item '" + soort + "'");
    }

    std::string bestand_;
    int nummer_ = 0;
    std::string melding_;
};

// Builds the model in the order of the building interface. Empty when built, else the refusal.
std::string Bouw(const Raamwerk& r, STR_REK_MODEL** slot) {
    if (Rek_CreateModel(slot) != 0) return "out of memory";
    STR_REK_MODEL* m = *slot;
    // materials, one per steel grade, and profiles, one per profile and grade
    std::vector<std::string> kwaliteiten;
    std::vector<std::pair<std::string, std::string>> profielen;
    std::vector<int> staafMateriaal, staafProfiel;
    for (const Staaf& s : r.staven) {
        size_t k = 0;
        while (k < kwaliteiten.size() && kwaliteiten[k] != s.kwaliteit) ++k;
        if (k == kwaliteiten.size()) {
            if (!Rek_AddMaterial(m, "Staal", 2, s.kwaliteit.c_str(), 0.0)) return "unknown steel grade " + s.kwaliteit;
            kwaliteiten.push_back(s.kwaliteit);
        }
        staafMateriaal.push_back(static_cast<int>(k) + 1);
        size_t p = 0;
        while (p < profielen.size() && profielen[p] != std::pair{s.profiel, s.kwaliteit}) ++p;
        if (p == profielen.size()) {
            if (!Rek_AddProfile(m, s.profiel.c_str(), "Staal", 2, s.kwaliteit.c_str()))
                return "unknown profile " + s.profiel;
            profielen.push_back({s.profiel, s.kwaliteit});
        }
        staafProfiel.push_back(static_cast<int>(p) + 1);
    }
    // the kernel computes in the units it is given: moduli in kN/m2 with metres and kN
    for (int i = 0; i < m->aantallen->nMaterialen; ++i) {
        m->materialen[i].E *= 1000.0;
        m->materialen[i].E2 *= 1000.0;
    }
    for (const Knoop& k : r.knopen)
        if (!Rek_AddNode(m, k.x, k.z, k.k[0], k.k[1], k.k[2], 0, 0, 0, 0, 0)) return "out of memory";
    for (size_t i = 0; i < r.staven.size(); ++i) {
        const Staaf& s = r.staven[i];
        const Knoop &a = r.knopen[s.begin - 1], &b = r.knopen[s.eind - 1];
        const double L = std::hypot(b.x - a.x, b.z - a.z);
        if (!Rek_AddMember(m, s.begin, s.eind, staafProfiel[i], staafMateriaal[i], L)) return "out of memory";
        // the building interface chains its members: the file's end nodes are written here
        m->staven[i].beginKnoop = s.begin;
        m->staven[i].eindKnoop = s.eind;
        m->groepen[i]->beginKnoop = s.begin;
        m->groepen[i]->eindKnoop = s.eind;
    }
    for (const Geval& g : r.gevallen)
        if (!Rek_AddLoadCase(m, g.naam.c_str(), g.eigenGewicht)) return "out of memory";
    for (size_t g = 1; g <= r.gevallen.size(); ++g) {
        for (const StaafLast& l : r.staafLasten)
            if (l.geval == static_cast<int>(g) &&
                !Rek_AddMemberLoad(m, l.geval, l.staaf, l.soort, l.v1, l.v2, l.a, l.b, 1.0))
                return "out of memory";
        static const int kKnoopSoort[3] = {17, 23, 21};  // Fx, Fz, My
        for (const KnoopLast& l : r.knoopLasten)
            for (int d = 0; d < 3; ++d)
                if (l.geval == static_cast<int>(g) && !Rek_AddNodeLoad(m, l.geval, l.knoop, kKnoopSoort[d], l.f[d], 1.0))
                    return "out of memory";
    }
    for (size_t c = 0; c < r.combinaties.size(); ++c) {
        if (!Rek_AddCombination(m, r.combinaties[c].naam.c_str(), r.combinaties[c].type)) return "out of memory";
        for (const auto& [g, f] : r.combinaties[c].factoren)
            if (!Rek_AddCombinationFactor(m, static_cast<int>(c) + 1, g, f)) return "out of memory";
    }
    if (Rek_AllocResults(m) != 0) return "the model is incomplete";
    return std::string();
}

void Print(STR_REK_MODEL* m, const Raamwerk& r, int geval) {
    const int nL = static_cast<int>(r.gevallen.size());
    if (geval <= nL)
        std::printf("\nLoad case %d: %s\n", geval, r.gevallen[geval - 1].naam.c_str());
    else
        std::printf("\nCombination %d: %s (type %d)\n", geval - nL, r.combinaties[geval - nL - 1].naam.c_str(),
                    r.combinaties[geval - nL - 1].type);
    std::printf("  %-10s %12s %12s %12s\n", "reactions", "Rx [kN]", "Rz [kN]", "My [kNm]");
    for (size_t k = 0; k < r.knopen.size(); ++k) {
        const Knoop& kn = r.knopen[k];
        if (kn.k[0] == 0 && kn.k[1] == 0 && kn.k[2] == 0) continue;
        const STR_REK_KNOOPRESULTAAT& res = m->knoopRes[1][k];
        std::printf("  node %-5zu %12.3f %12.3f %12.3f\n", k + 1, +res.u[0], +res.u[2], +res.u[4]);
    }
    std::printf("  %-10s %10s %10s %10s %10s %10s %10s\n", "end forces", "N1 [kN]", "V1 [kN]", "M1 [kNm]", "N2 [kN]",
                "V2 [kN]", "M2 [kNm]");
    for (size_t s = 0; s < r.staven.size(); ++s) {
        const STR_REK_STAAFRESULTAAT& res = m->staafRes[s];
        std::printf("  member %-3zu %10.3f %10.3f %10.3f %10.3f %10.3f %10.3f\n", s + 1, +res.begin[0], +res.begin[2],
                    +res.begin[4], +res.eind[0], +res.eind[2], +res.eind[4]);
    }
    std::printf("  %-10s %12s %8s %12s %8s\n", "extremes", "M [kNm]", "x [m]", "w [mm]", "x [m]");
    for (size_t s = 1; s <= r.staven.size(); ++s) {
        const int i = static_cast<int>(s);
        const double M = Rek_ResultAt(m, geval, i, i, -1.0, 1, 2), xM = Rek_ResultAt(m, geval, i, i, -2.0, 1, 2);
        const double w = Rek_ResultAt(m, geval, i, i, -1.0, 3, 2), xw = Rek_ResultAt(m, geval, i, i, -2.0, 3, 2);
        std::printf("  member %-3zu %12.3f %8.3f %12.3f %8.3f\n", s, M, xM, w * 1000.0, xw);
    }
}

}  // namespace

int Raamwerk_Job(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: krcon-host raamwerk <frame file>\n");
        return 2;
    }
    Raamwerk r;
    Lezer lezer(args[0]);
    if (!lezer.Lees(r)) {
        std::fprintf(stderr, "krcon-host raamwerk: %s\n", lezer.Melding().c_str());
        return 2;
    }
    SetRekModelSlot(2);
    STR_REK_MODEL* model = nullptr;
    const std::string fout = Bouw(r, &model);
    if (!fout.empty()) {
        std::fprintf(stderr, "krcon-host raamwerk: %s: %s\n", args[0].c_str(), fout.c_str());
        Rek_FreeModel(&model);
        return 2;
    }
    std::printf("Frame %s: %zu nodes, %zu members, %zu load cases, %zu combination(s)\n", args[0].c_str(),
                r.knopen.size(), r.staven.size(), r.gevallen.size(), r.combinaties.size());
    const int n = static_cast<int>(r.gevallen.size() + r.combinaties.size());
    int rc = 0;
    for (int geval = 1; geval <= n && rc == 0; ++geval) {
        rc = Rek_Solve(model, geval, 1, nullptr);
        if (rc != 0) {
            std::fprintf(stderr, "krcon-host raamwerk: case %d not solved (kernel code %d)\n", geval, rc);
            break;
        }
        Print(model, r, geval);
    }
    for (int i = 0; i < WarningList_Count(); ++i)
        std::printf("warning: %s\n", WarningList_FullText(i).GetString());
    Rek_FreeModel(&model);
    return rc == 0 ? 0 : 1;
}
