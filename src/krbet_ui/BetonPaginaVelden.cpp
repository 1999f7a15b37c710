// The fields of the concrete pages by module, for a host that types its input file into them.
#include <string>
#include <vector>

#include "BetonPaginas.h"

namespace {

enum Soort { TEKST = 0, LIJST = 1, VINKJE = 2, CEL = 3 };

// Geometry and reinforcement of the beam family, the faces on the tabs of 1014.
void Balk(std::vector<BetonPaginaVeld>& v, int zijden, int beugelPagina) {
    const BetonPaginaVeld vast[] = {
        {"hoogte", 1012, TEKST, 0, -1, -1, -1},          {"breedte", 1063, TEKST, 0, -1, -1, -1},
        {"afmeting2", 1045, TEKST, 0, -1, -1, -1},       {"afmeting3", 1046, TEKST, 0, -1, -1, -1},
        {"afmeting5", 1041, TEKST, 0, -1, -1, -1},       {"afmeting6", 1042, TEKST, 0, -1, -1, -1},
        {"doorsnedevorm", 1069, LIJST, 0, -1, -1, -1},   {"betonkwaliteit", 1484, LIJST, 0, -1, -1, -1},
        {"element", 1047, LIJST, 0, -1, -1, -1},         {"staalsoort", 1003, LIJST, 0, -1, -1, -1},
        {"fyk", 1054, TEKST, 0, -1, -1, -1},             {"eps_uk", 1055, TEKST, 0, -1, -1, -1},
        {"grootste_korrel", 1053, TEKST, 0, -1, -1, -1},
    };
    v.insert(v.end(), std::begin(vast), std::end(vast));
    if (!beugelPagina) v.push_back({"beugeldiameter", 1032, LIJST, 0, -1, -1, -1});
    static const char* const kZijde[4] = {"boven", "onder", "links", "rechts"};
    static const struct {
        const char* naam;
        int control, soort;
    } kVeld[] = {{"milieuklasse", 1088, LIJST}, {"dekking", 1160, TEKST},   {"dekking_hoofdwapening", 1056, TEKST},
                 {"laagmodus", 1166, LIJST},    {"stortsleuf", 1052, TEKST}, {"staafdiameter", 1033, LIJST},
                 {"wapening", 1036, TEKST},     {"scheurwapening_7_3_2", 1156, VINKJE}, {"verdeelwapening", 1163, TEKST}};
    static std::vector<std::string> namen[4];
    for (int f = 0; f < zijden; ++f) {
        if (namen[f].empty())
            for (const auto& k : kVeld) namen[f].push_back(std::string(k.naam) + "_" + kZijde[f]);
        for (size_t i = 0; i < std::size(kVeld); ++i)
            v.push_back({namen[f][i].c_str(), kVeld[i].control, kVeld[i].soort, 1014, f, -1, -1});
    }
}

// The stirrups page, by its own list 1087 where controls are shared with other pages.
void Beugels(std::vector<BetonPaginaVeld>& v, bool torsie) {
    const BetonPaginaVeld b[] = {
        {"eigen_beugeldiameter", 1163, TEKST, 1087, -1, -1, -1}, {"beugelsneden", 2008, TEKST, 1087, -1, -1, -1},
        {"min_beugelafstand", 2007, TEKST, 1087, -1, -1, -1},    {"theta", 2011, TEKST, 1087, -1, -1, -1},
        {"hefboomsarm", 1158, LIJST, 1087, -1, -1, -1},          {"controle", 1137, VINKJE, 1087, -1, -1, -1},
    };
    v.insert(v.end(), std::begin(b), std::end(b));
    if (torsie) {
        v.push_back({"voorgeschreven", 1127, VINKJE, 1087, -1, -1, -1});
        v.push_back({"beugelwapening", 2009, TEKST, 1087, -1, -1, -1});
    } else {
        v.push_back({"beugelafstanden", 2010, TEKST, 1087, -1, -1, -1});
    }
}

}  // namespace

const BetonPaginaVeld* BetonPaginaVelden(int32_t module, int* n) {
    static std::vector<BetonPaginaVeld> lijst[10];
    if (module < 0 || module > 9) {
        if (n) *n = 0;
        return nullptr;
    }
    std::vector<BetonPaginaVeld>& v = lijst[module];
    if (v.empty()) {
        switch (module) {
            case BETON_BUIGING_ONTWERP:
            case BETON_BUIGING_CONTROLE: {
                Balk(v, 2, 0);
                v.push_back({"belastingoptie", 1030, VINKJE, 0, -1, -1, -1});
                static std::vector<std::string> namen;
                static const char* const kKolom[4] = {"ned", "med", "neser", "meser"};
                if (namen.empty())
                    for (int i = 0; i < BETON_MAX_BELASTINGEN; ++i)
                        for (int c = 0; c < 4; ++c) namen.push_back(std::string(kKolom[c]) + std::to_string(i + 1));
                for (int i = 0; i < BETON_MAX_BELASTINGEN; ++i)
                    for (int c = 0; c < 4; ++c) v.push_back({namen[static_cast<size_t>(4 * i + c)].c_str(), 1029, CEL, 0, -1, i, c});
                break;
            }
            case BETON_DWARSKRACHT:
                Balk(v, 2, 1);
                Beugels(v, false);
                // The shear loads by their label 1118.
                v.push_back({"ned", 2008, TEKST, 1118, -1, -1, -1});
                v.push_back({"med", 2011, TEKST, 1118, -1, -1, -1});
                v.push_back({"trek_boven", 2009, VINKJE, 1118, -1, -1, -1});
                v.push_back({"trek_onder", 2010, VINKJE, 1118, -1, -1, -1});
                break;
            case BETON_TORSIE: {
                Balk(v, 4, 1);
                Beugels(v, true);
                static const char* const kNaam[10] = {"torsie1", "torsie2", "torsie3", "torsie4", "permanent",
                                                      "veranderlijk", "torsie7", "torsie8", "factor_q", "factor_g"};
                for (int i = 0; i < 10; ++i) v.push_back({kNaam[i], CBetonBelastingT::kWaardeId[i], TEKST, 31791, -1, -1, -1});
                v.push_back({"betrouwbaarheidsklasse", 31791, LIJST, 0, -1, -1, -1});
                v.push_back({"reductiefactor", 248, TEKST, 31791, -1, -1, -1});
                break;
            }
            case BETON_VERANKERING: {
                const BetonPaginaVeld a[] = {
                    {"staafdiameter", 1033, LIJST, 0, -1, -1, -1},   {"optie_1047", 1047, LIJST, 0, -1, -1, -1},
                    {"staalsoort", 1003, LIJST, 0, -1, -1, -1},      {"oppervlak", 1131, LIJST, 0, -1, -1, -1},
                    {"betonkwaliteit", 1484, LIJST, 0, -1, -1, -1},  {"hechting", 1051, LIJST, 0, -1, -1, -1},
                    {"belastingsoort", 1004, LIJST, 0, -1, -1, -1},  {"staafvorm", 1005, LIJST, 0, -1, -1, -1},
                    {"factor_k", 1056, TEKST, 0, -1, -1, -1},        {"dekking", 1048, TEKST, 0, -1, -1, -1},
                    {"staalspanning", 1049, TEKST, 0, -1, -1, -1},   {"waarde_1054", 1054, TEKST, 0, -1, -1, -1},
                    {"waarde_1050", 1050, TEKST, 0, -1, -1, -1},     {"vinkje_1055", 1055, VINKJE, 0, -1, -1, -1},
                    {"vinkje_1052", 1052, VINKJE, 0, -1, -1, -1},    {"vinkje_1132", 1132, VINKJE, 0, -1, -1, -1},
                };
                v.insert(v.end(), std::begin(a), std::end(a));
                break;
            }
            default: break;
        }
    }
    if (n) *n = static_cast<int>(v.size());
    return v.empty() ? nullptr : v.data();
}
