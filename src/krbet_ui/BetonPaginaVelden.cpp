// The fields of the concrete pages by module, for a host that types its input file into them.
#include <string>
#include <vector>

#include "BetonPaginas.h"

namespace {

// Builds tables that tie a field name to a control id and a kind of control, one table per module
// number, each filled at its first request. BetonPaginaVelden picks the module; Balk appends the
// shared beam fields and Beugels the stirrup fields, after which the module's own fields follow.
// The number after the kind is a marker control that tells apart pages using the same id, or 0;
// the last three are a tab, a row and a column, with -1 where none applies. Composed names live in
// static string vectors, because the table keeps pointers to their characters.
enum Soort { TEKST = 0, LIJST = 1, VINKJE = 2, CEL = 3 };

// Geometry and reinforcement of the beam family, the faces on the tabs of 1014.
void Balk(std::vector<BetonPaginaVeld>& v, int zijden, int beugelPagina) {
    // These beam controls need no marker and no tab. The array is a local that is copied into v
    // below; its names are literals, which outlive the call.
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
    // Modules with a stirrups page pass 1 and get their diameter from Beugels as
    // eigen_beugeldiameter, so the list 1032 is entered for the bending modules alone.
    if (!beugelPagina) v.push_back({"beugeldiameter", 1032, LIJST, 0, -1, -1, -1});
    // The order is that of the tabs: f picks the suffix here and also goes into the entry as tab
    // number. With zijden 2 the loop stops after boven and onder; 4 adds links and rechts. More
    // than four would run past this array and namen.
    static const char* const kZijde[4] = {"boven", "onder", "links", "rechts"};
    // One template row per control on a face. The id is the same on each tab, so the tab number
    // keeps the faces apart: row dekking with f = 1 becomes dekking_onder, control 1160, marker
    // 1014, tab 1.
    static const struct {
        const char* naam;
        int control, soort;
    } kVeld[] = {{"milieuklasse", 1088, LIJST}, {"dekking", 1160, TEKST},   {"dekking_hoofdwapening", 1056, TEKST},
                 {"laagmodus", 1166, LIJST},    {"stortsleuf", 1052, TEKST}, {"staafdiameter", 1033, LIJST},
                 {"wapening", 1036, TEKST},     {"scheurwapening_7_3_2", 1156, VINKJE}, {"verdeelwapening", 1163, TEKST}};
    // Static and shared by the modules: bending fills faces 0 and 1, and torsion adds 2 and 3 when
    // it is first asked for. The entries hold c_str() of these strings, so they must live as long
    // as the tables.
    static std::vector<std::string> namen[4];
    for (int f = 0; f < zijden; ++f) {
        // A face's names are made once and completely before the first c_str() is taken. Appending
        // later could move the strings and leave the entries of an earlier module pointing at
        // freed characters.
        if (namen[f].empty())
            for (const auto& k : kVeld) namen[f].push_back(std::string(k.naam) + "_" + kZijde[f]);
        // Name and control are matched by position, so namen[f] must keep the row order of kVeld.
        for (size_t i = 0; i < std::size(kVeld); ++i)
            v.push_back({namen[f][i].c_str(), kVeld[i].control, kVeld[i].soort, 1014, f, -1, -1});
    }
}

// The stirrups page, by its own list 1087 where controls are shared with other pages.
void Beugels(std::vector<BetonPaginaVeld>& v, bool torsie) {
    // The marker is needed because ids recur: 1163 is verdeelwapening on the faces of Balk, and in
    // the shear module 2008 and 2011 are also ned and med under marker 1118.
    const BetonPaginaVeld b[] = {
        {"eigen_beugeldiameter", 1163, TEKST, 1087, -1, -1, -1}, {"beugelsneden", 2008, TEKST, 1087, -1, -1, -1},
        {"kleinste_beugelafstand", 2007, TEKST, 1087, -1, -1, -1},    {"theta", 2011, TEKST, 1087, -1, -1, -1},
        {"hefboomsarm", 1158, LIJST, 1087, -1, -1, -1},          {"controle", 1137, VINKJE, 1087, -1, -1, -1},
    };
    v.insert(v.end(), std::begin(b), std::end(b));
    // Torsion takes a check box and one text for the stirrups; shear takes a text with the
    // spacings. Both sit under the marker 1087.
    if (torsie) {
        v.push_back({"voorgeschreven", 1127, VINKJE, 1087, -1, -1, -1});
        v.push_back({"beugels", 2009, TEKST, 1087, -1, -1, -1});
    } else {
        v.push_back({"beugelafstanden", 2010, TEKST, 1087, -1, -1, -1});
    }
}

}  // namespace

// Returns the table of a module and puts its length in n, which may be null. The result is null
// with length 0 for a number outside 0 to 9 and for one that has no entries. The table stays owned
// here; it is not changed once filled, so the pointer remains valid and later calls return the
// same one.
const BetonPaginaVeld* BetonPaginaVelden(int32_t module, int* n) {
    static std::vector<BetonPaginaVeld> lijst[10];
    // Tested before lijst is indexed, which has ten places.
    if (module < 0 || module > 9) {
        if (n) *n = 0;
        return nullptr;
    }
    std::vector<BetonPaginaVeld>& v = lijst[module];
    // An empty table means it has not been built yet. Without this test a second call would append
    // the same fields again and could move the array a caller still holds.
    if (v.empty()) {
        switch (module) {
            case BETON_BUIGING_ONTWERP:
            case BETON_BUIGING_CONTROLE: {
                Balk(v, 2, 0);
                v.push_back({"belastingoptie", 1030, VINKJE, 0, -1, -1, -1});
                // Names of the load cells, shared by both bending modules: whichever is asked for
                // first makes them, and the other table points to the same strings.
                static std::vector<std::string> namen;
                static const char* const kKolom[4] = {"ned", "med", "neser", "meser"};
                if (namen.empty())
                    for (int i = 0; i < BETON_MAX_BELASTINGEN; ++i)
                        for (int c = 0; c < 4; ++c) namen.push_back(std::string(kKolom[c]) + std::to_string(i + 1));
                // All cells carry the grid's id 1029 and are told apart by row and column. Rows
                // count from 0 and names from 1: i = 2 with c = 1 takes namen[9], which is med3 at
                // row 2, column 1. The index 4 * i + c holds as long as the names are made with
                // the same nesting of loops.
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
                // Torsion has the side faces too, hence four tabs where the other beam modules
                // have two.
                Balk(v, 4, 1);
                Beugels(v, true);
                // TorsieWaarden 0 to 9 in the calculation's meaning.
                static const char* const kNaam[10] = {"ned", "med", "ted", "ved", "last_a",
                                                      "last_b", "lengte", "x", "factor_c", "factor_d"};
                // kNaam and kWaardeId are read with the same index, so a change of order in one
                // must be made in the other.
                for (int i = 0; i < 10; ++i) v.push_back({kNaam[i], CBetonBelastingT::kWaardeId[i], TEKST, 31791, -1, -1, -1});
                // The list 31791 is a field itself and also serves as the marker for the values
                // around it.
                v.push_back({"betrouwbaarheidsklasse", 31791, LIJST, 0, -1, -1, -1});
                v.push_back({"factor_e", 248, TEKST, 31791, -1, -1, -1});
                break;
            }
            case BETON_VERANKERING: {
                // Each id occurs once here, so no markers are needed. The ids have another meaning
                // than in Balk: 1054 is the bar spacing instead of fyk, and 1055 is a check box
                // instead of a text. An id therefore says nothing without its module.
                const BetonPaginaVeld a[] = {
                    {"diameter", 1033, LIJST, 0, -1, -1, -1},   {"staafsoort", 1047, LIJST, 0, -1, -1, -1},
                    {"staalsoort", 1003, LIJST, 0, -1, -1, -1},      {"oppervlak", 1131, LIJST, 0, -1, -1, -1},
                    {"betonkwaliteit", 1484, LIJST, 0, -1, -1, -1},  {"aanhechting", 1051, LIJST, 0, -1, -1, -1},
                    {"verankering", 1004, LIJST, 0, -1, -1, -1},  {"belasting", 1005, LIJST, 0, -1, -1, -1},
                    {"factor_k", 1056, TEKST, 0, -1, -1, -1},        {"dekking", 1048, TEKST, 0, -1, -1, -1},
                    {"staalspanning", 1049, TEKST, 0, -1, -1, -1},   {"staafafstand", 1054, TEKST, 0, -1, -1, -1},
                    {"dwarswapening", 1050, TEKST, 0, -1, -1, -1},     {"vinkje_1055", 1055, VINKJE, 0, -1, -1, -1},
                    {"vinkje_1052", 1052, VINKJE, 0, -1, -1, -1},    {"vinkje_1132", 1132, VINKJE, 0, -1, -1, -1},
                };
                v.insert(v.end(), std::begin(a), std::end(a));
                break;
            }
            case BETON_BALKON: {
                // Several ids occur twice and depend on their marker or tab: 1145 is sg_beton
                // under 1144 but randlast under 1139, and 1088, 1160 and 1056 exist for tab 0 and
                // tab 1 of 1129.
                const BetonPaginaVeld a[] = {
                    {"plaatdikte", 2011, TEKST, 0, -1, -1, -1},           {"plaatbreedte", 2006, TEKST, 0, -1, -1, -1},
                    {"hoogte_balustradebalk", 2007, TEKST, 0, -1, -1, -1}, {"hoogte_gevelbalk", 2010, TEKST, 0, -1, -1, -1},
                    {"overspanning", 2005, TEKST, 0, -1, -1, -1},         {"breedte_balustradebalk", 2008, TEKST, 0, -1, -1, -1},
                    {"breedte_gevelbalk", 2009, TEKST, 0, -1, -1, -1},
                    // The materials page by its layout field 1144 (1145 is on the loads page too).
                    {"betonkwaliteit", 1484, LIJST, 0, -1, -1, -1},       {"sg_beton", 1145, TEKST, 1144, -1, -1, -1},
                    {"staalsoort", 1003, LIJST, 0, -1, -1, -1},           {"kruipfactor", 1143, TEKST, 0, -1, -1, -1},
                    {"verdeelwapening", 1033, LIJST, 0, -1, -1, -1},      {"grootste_korrel", 1053, TEKST, 0, -1, -1, -1},
                    {"laag_hoofdwapening", 1144, TEKST, 0, -1, -1, -1},   {"zijde_transportwapening", 1130, LIJST, 0, -1, -1, -1},
                    {"wapening_eindfase", 1135, TEKST, 0, -1, -1, -1},    {"wapening_balustrade", 1037, TEKST, 0, -1, -1, -1},
                    {"wapening_gevel", 11116, TEKST, 0, -1, -1, -1},      {"wapening_transport", 1134, TEKST, 0, -1, -1, -1},
                    {"milieuklasse_boven", 1088, LIJST, 1129, 0, -1, -1}, {"dekking_boven", 1160, TEKST, 1129, 0, -1, -1},
                    {"dekking_hoofdwapening_boven", 1056, TEKST, 1129, 0, -1, -1},
                    {"milieuklasse_onder", 1088, LIJST, 1129, 1, -1, -1}, {"dekking_onder", 1160, TEKST, 1129, 1, -1, -1},
                    {"dekking_hoofdwapening_onder", 1056, TEKST, 1129, 1, -1, -1},
                    // The loads page by its field 1139.
                    {"puntlast", 1139, TEKST, 1139, -1, -1, -1},          {"lijnlast_gevel", 1059, TEKST, 1139, -1, -1, -1},
                    {"lijnlast_balustrade", 1060, TEKST, 1139, -1, -1, -1}, {"randlast", 1145, TEKST, 1139, -1, -1, -1},
                    {"veranderlijk", 1138, TEKST, 1139, -1, -1, -1},      {"gamma_g1", 1030, TEKST, 1139, -1, -1, -1},
                    {"gamma_g2", 1029, TEKST, 1139, -1, -1, -1},          {"gamma_q1", 1031, TEKST, 1139, -1, -1, -1},
                    {"transportlast", 1141, TEKST, 1139, -1, -1, -1},     {"psi", 248, TEKST, 1139, -1, -1, -1},
                    {"extra_permanent", 1142, TEKST, 1139, -1, -1, -1},   {"gamma_q2", 1032, TEKST, 1139, -1, -1, -1},
                };
                v.insert(v.end(), std::begin(a), std::end(a));
                break;
            }
            case BETON_BORDES: {
                // No id is repeated in this list, so all entries go without marker or tab. 1129 is
                // a check box here, while the balcony uses that id as the marker of its faces.
                const BetonPaginaVeld a[] = {
                    {"trapsoort", 1126, VINKJE, 0, -1, -1, -1},     {"optie_1129", 1129, VINKJE, 0, -1, -1, -1},
                    {"optie_1128", 1128, VINKJE, 0, -1, -1, -1},
                    {"aantrede", 2017, TEKST, 0, -1, -1, -1},       {"boombreedte", 2014, TEKST, 0, -1, -1, -1},
                    {"geometrie3", 2006, TEKST, 0, -1, -1, -1},     {"trapbreedte", 2011, TEKST, 0, -1, -1, -1},
                    {"boomhoogte", 2015, TEKST, 0, -1, -1, -1},     {"neushoogte", 2020, TEKST, 0, -1, -1, -1},
                    {"bordesdikte", 2007, TEKST, 0, -1, -1, -1},    {"trapdikte", 2012, TEKST, 0, -1, -1, -1},
                    {"neusdiepte", 2018, TEKST, 0, -1, -1, -1},     {"overspanning", 2005, TEKST, 0, -1, -1, -1},
                    {"traplengte", 2010, TEKST, 0, -1, -1, -1},     {"optrede", 2016, TEKST, 0, -1, -1, -1},
                    {"trapoverspanning", 2013, TEKST, 0, -1, -1, -1}, {"strookbreedte", 2008, TEKST, 0, -1, -1, -1},
                    {"betonkwaliteit", 1484, LIJST, 0, -1, -1, -1}, {"sg_beton", 1145, TEKST, 0, -1, -1, -1},
                    {"staalsoort", 1003, LIJST, 0, -1, -1, -1},     {"milieuklasse", 1088, LIJST, 0, -1, -1, -1},
                    {"kruipfactor", 1143, TEKST, 0, -1, -1, -1},    {"verdeelwapening", 1033, LIJST, 0, -1, -1, -1},
                    {"grootste_korrel", 1053, TEKST, 0, -1, -1, -1}, {"laag_hoofdwapening", 1144, TEKST, 0, -1, -1, -1},
                    {"dekking", 1160, TEKST, 0, -1, -1, -1},        {"dekking_hoofdwapening", 1056, TEKST, 0, -1, -1, -1},
                    {"wapening_boom_boven", 1039, TEKST, 0, -1, -1, -1}, {"wapening_boom_onder", 1040, TEKST, 0, -1, -1, -1},
                    {"wapening_eindfase", 1135, TEKST, 0, -1, -1, -1}, {"wapening_neus", 1042, TEKST, 0, -1, -1, -1},
                    {"wapening_strook", 1136, TEKST, 0, -1, -1, -1}, {"wapening_transport", 1134, TEKST, 0, -1, -1, -1},
                    {"wapening_trap_eindfase", 1041, TEKST, 0, -1, -1, -1}, {"wapening_trap_transport", 1137, TEKST, 0, -1, -1, -1},
                    {"extra_permanent", 1142, TEKST, 0, -1, -1, -1}, {"puntlast", 1139, TEKST, 0, -1, -1, -1},
                    {"veranderlijk", 1138, TEKST, 0, -1, -1, -1},   {"puntlast2", 1140, TEKST, 0, -1, -1, -1},
                    {"transportlast", 1141, TEKST, 0, -1, -1, -1},  {"gamma_g1", 1030, TEKST, 0, -1, -1, -1},
                    {"gamma_g2", 1029, TEKST, 0, -1, -1, -1},       {"gamma_q1", 1031, TEKST, 0, -1, -1, -1},
                    {"psi", 248, TEKST, 0, -1, -1, -1},             {"gamma_q2", 1032, TEKST, 0, -1, -1, -1},
                };
                v.insert(v.end(), std::begin(a), std::end(a));
                break;
            }
            // Leaves the table empty, which the caller sees as a null pointer and length 0.
            default: break;
        }
    }
    if (n) *n = static_cast<int>(v.size());
    // The test is needed because data() of an empty vector need not be null.
    return v.empty() ? nullptr : v.data();
}
