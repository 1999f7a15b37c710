// The quantity of each numeric field of the module jobs, as one table: the host's reader refuses a
// value outside the plausible range of its quantity before the page sees it, where the page's own
// range is wider or absent. A field the table does not name keeps the bound of any input value;
// an edit field or grid cell takes a number read whole unless the table of text fields names it.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "module_job.h"

namespace {

struct VeldSoorten {
    const char* module;
    Grootheid soort;
    const char* velden;  // the field names, separated by blanks; "ned#" stands for ned1, ned2, ...
};

// Units as the modules' pages take them (README, module fields).
const VeldSoorten kTabel[] = {
    // timber: lengths mm, spans m, loads kN/m, kN/m2, kN
    {"houtgording", Grootheid::LengteMm, "breedte hoogte hart_op_hart opleglengte overspanning spuwerbreedte"},
    {"houtgording", Grootheid::LengteMmOf0, "beschotdikte dakopstand"},
    {"houtgording", Grootheid::LengteM, "gebouw_lengte gebouw_breedte gebouw_hoogte"},
    {"houtgording", Grootheid::OppervlakM2, "gevelopening afvoeroppervlak"},
    {"houtgording", Grootheid::LastKNm2, "eigengewicht isolatie extra_gewicht qp"},
    {"houtgording", Grootheid::KrachtKN, "puntlast_qk"},
    {"houtgording", Grootheid::Geheel, "tussensteunpunten"},
    {"houtbalklaag", Grootheid::LengteMm, "overspanning vloerbreedte opleglengte hoh balkbreedte balkhoogte"},
    {"houtbalklaag", Grootheid::LengteMmOf0, "beschotdikte"},
    {"houtbalklaag", Grootheid::LastKNm2, "eigengewicht extra_belasting prep scheidingswanden"},
    {"houtbalklaag", Grootheid::KrachtKN, "qk"},
    {"houtwillekeurigestaaf", Grootheid::LengteMm, "breedte hoogte systeemlengte"},
    {"houtwillekeurigestaaf", Grootheid::LengteMmOf0, "ongesteunde_lengte"},
    {"houtwillekeurigestaaf", Grootheid::PlaatsMm, "afstand_f"},
    {"houtwillekeurigestaaf", Grootheid::LastKNm, "q_permanent q_veranderlijk"},
    {"houtwillekeurigestaaf", Grootheid::KrachtKN, "f_permanent f_veranderlijk n_permanent n_veranderlijk"},
    {"houtwillekeurigestaaf", Grootheid::MomentKNm,
     "moment_links_permanent moment_rechts_permanent moment_links_veranderlijk moment_rechts_veranderlijk"},
    {"houtprofielgrootheden", Grootheid::LengteMm, "breedte hoogte"},
    {"houtprofielgrootheden", Grootheid::LengteM, "lengte_1"},
    {"houtprofielgrootheden", Grootheid::LengteMOf0, "lengte_2 lengte_3"},
    {"houtprofielgrootheden", Grootheid::LastKNm, "q_perm_1 q_ver_1 q_wind_1 q_perm_2 q_ver_2 q_wind_2 q_perm_3 q_ver_3 q_wind_3"},
    {"houtmaximalebelasting", Grootheid::LengteMm, "balkbreedte"},
    {"houtmaximalebelasting", Grootheid::LengteM, "min_overspanning max_overspanning stapgrootte"},
    // steel: lengths m, forces kN, moments kNm, loads kN/m
    // the grade's yield strength, a list entry or a value of its own ("S235" is none: 235)
    {"doorsnedecontrole", Grootheid::SpanningNmm2, "staalsoort"},
    {"knikstabiliteit", Grootheid::SpanningNmm2, "staalsoort"},
    {"kipstabiliteit", Grootheid::SpanningNmm2, "staalsoort"},
    {"willekeurigestaaf", Grootheid::SpanningNmm2, "staalsoort"},
    {"doorsnedecontrole", Grootheid::KrachtKN, "normaalkracht_1 normaalkracht_2 dwarskracht_1 dwarskracht_2"},
    {"doorsnedecontrole", Grootheid::MomentKNm, "moment_1 moment_2"},
    {"kniklengte", Grootheid::LengteM, "kolomlengte"},
    {"kniklengte", Grootheid::MomentKNm, "moment_begin moment_eind"},
    {"knikstabiliteit", Grootheid::LengteM, "systeemlengte kniklengte_ongeschoord kniklengte_geschoord"},
    {"knikstabiliteit", Grootheid::MomentKNm, "moment_begin moment_midden moment_eind"},
    {"knikstabiliteit", Grootheid::KrachtKN, "normaalkracht aanpendelende_belasting"},
    {"kipstabiliteit", Grootheid::LengteM, "lengte"},
    {"kipstabiliteit", Grootheid::LengteMOf0, "ongesteunde_lengte"},
    {"kipstabiliteit", Grootheid::MomentKNm, "moment_links moment_rechts"},
    {"kipstabiliteit", Grootheid::LastKNm, "q_last"},
    {"kipstabiliteit", Grootheid::KrachtKN, "p_last"},
    {"willekeurigestaaf", Grootheid::LengteM, "lengte"},
    {"willekeurigestaaf", Grootheid::LengteMOf0, "kniklengte_y kniklengte_z afstand_f_in afstand_f_uit"},
    {"willekeurigestaaf", Grootheid::KrachtKN,
     "normaalkracht_permanent normaalkracht_veranderlijk aanpendelend_permanent_in aanpendelend_permanent_uit "
     "aanpendelend_veranderlijk_in aanpendelend_veranderlijk_uit f_permanent_in f_permanent_uit f_veranderlijk_in "
     "f_veranderlijk_uit"},
    {"willekeurigestaaf", Grootheid::MomentKNm,
     "moment_links_permanent_in moment_links_permanent_uit moment_links_veranderlijk_in moment_links_veranderlijk_uit "
     "moment_rechts_permanent_in moment_rechts_permanent_uit moment_rechts_veranderlijk_in "
     "moment_rechts_veranderlijk_uit wringend_moment_permanent wringend_moment_veranderlijk"},
    {"willekeurigestaaf", Grootheid::LastKNm, "q_permanent_in q_permanent_uit q_veranderlijk_in q_veranderlijk_uit"},
    {"profielgrootheden", Grootheid::LengteM, "lengte_1"},
    {"profielgrootheden", Grootheid::LengteMOf0, "lengte_2 lengte_3"},
    {"profielgrootheden", Grootheid::LastKNm,
     "permanent_1 permanent_2 permanent_3 veranderlijk_1 veranderlijk_2 veranderlijk_3 wind_1 wind_2 wind_3"},
    // general: lengths mm unless said, forces kN, moments kNm
    {"funderingsplaat", Grootheid::LengteMm, "breedte_plaat lengte_plaat dikte_plaat breedte_kolom hoogte_kolom"},
    {"funderingsplaat", Grootheid::KrachtKN, "verticale_kracht horizontale_kracht"},
    {"funderingsplaat", Grootheid::MomentKNm, "moment"},
    {"koker", Grootheid::LengteMm, "hoogte breedte flensdikte lijfplaten"},
    {"strippen4", Grootheid::LengteMm, "dikte breedte"},
    {"strippen2", Grootheid::LengteMm, "dikte_onderstrip breedte_onderstrip dikte_strippen breedte_strippen"},
    {"gekoppeld", Grootheid::LengteMm, "hoogte"},
    {"gestapeld", Grootheid::LengteMmOf0, "onder_# boven_# hoogte_#"},
    {"heikalender", Grootheid::LengteM, "lengte_paal"},
    // concrete: lengths mm (the torsion member's length m), forces kN, moments kNm, loads kN/m, kN/m2
    {"buiging", Grootheid::LengteMm, "hoogte breedte"},
    {"buiging", Grootheid::KrachtKN, "ned# neser#"},
    {"buiging", Grootheid::MomentKNm, "med# meser#"},
    {"buigingontwerp", Grootheid::LengteMm, "hoogte breedte"},
    {"buigingontwerp", Grootheid::KrachtKN, "ned# neser#"},
    {"buigingontwerp", Grootheid::MomentKNm, "med# meser#"},
    {"dwarskracht", Grootheid::LengteMm, "hoogte breedte"},
    {"dwarskracht", Grootheid::KrachtKN, "ned"},
    {"dwarskracht", Grootheid::MomentKNm, "med"},
    {"torsie", Grootheid::LengteMm, "hoogte breedte"},
    {"torsie", Grootheid::KrachtKN, "ned ved"},
    {"torsie", Grootheid::MomentKNm, "med ted"},
    {"torsie", Grootheid::LastKNm, "last_a last_b"},
    {"torsie", Grootheid::LengteMOf0, "lengte"},
    {"dwarskracht", Grootheid::Geheel, "beugelsneden"},
    {"torsie", Grootheid::Geheel, "beugelsneden"},
    {"pons", Grootheid::LengteMm, "c1 c2 plaatdikte"},
    {"pons", Grootheid::LengteMmOf0, "randafstand1 randafstand2"},
    {"pons", Grootheid::KrachtKN, "ved"},
    {"pons", Grootheid::MomentKNm, "med_y med_z"},
    {"pons", Grootheid::Geheel, "radiale_afstand tangentiele_afstand"},
    {"balkon", Grootheid::LengteMm, "plaatdikte plaatbreedte overspanning"},
    {"balkon", Grootheid::LengteMmOf0, "hoogte_balustradebalk breedte_balustradebalk hoogte_gevelbalk breedte_gevelbalk"},
    {"balkon", Grootheid::KrachtKN, "puntlast"},
    {"balkon", Grootheid::LastKNm, "lijnlast_gevel lijnlast_balustrade randlast"},
    {"balkon", Grootheid::LastKNm2, "veranderlijk extra_permanent transportlast"},
    {"balkon", Grootheid::VolumiekGewicht, "sg_beton"},
    {"bordes", Grootheid::LengteMmOf0,
     "aantrede optrede trapbreedte boombreedte boomhoogte bordesdikte trapdikte overspanning traplengte "
     "trapoverspanning strookbreedte neushoogte neusdiepte"},
    {"bordes", Grootheid::KrachtKN, "puntlast puntlast2"},
    {"bordes", Grootheid::LastKNm2, "extra_permanent veranderlijk transportlast"},
    {"bordes", Grootheid::VolumiekGewicht, "sg_beton"},
    // the bar diameters of a list that takes another value too (docs/module.md: "or another value")
    {"buiging", Grootheid::LengteMm, "staafdiameter_boven staafdiameter_onder"},
    {"buiging", Grootheid::LengteMmOf0, "beugeldiameter"},
    {"buigingontwerp", Grootheid::LengteMm, "staafdiameter_boven staafdiameter_onder"},
    {"buigingontwerp", Grootheid::LengteMmOf0, "beugeldiameter"},
    {"dwarskracht", Grootheid::LengteMm, "staafdiameter_boven staafdiameter_onder"},
    {"torsie", Grootheid::LengteMm, "staafdiameter_boven staafdiameter_onder"},
    {"torsie", Grootheid::LengteMmOf0, "staafdiameter_links staafdiameter_rechts"},
    {"verankering", Grootheid::LengteMm, "diameter"},
    {"balkon", Grootheid::LengteMm, "verdeelwapening"},
    {"bordes", Grootheid::LengteMm, "verdeelwapening"},
    // masonry: lengths mm, forces kN, moments kNm
    {"metselwerkknikstabiliteit", Grootheid::LengteMm, "t h l"},
    {"metselwerkknikstabiliteit", Grootheid::KrachtKN, "n_1 n_2 n_3 n_4 h_1 h_2 h_3 h_4"},
    {"metselwerkknikstabiliteit", Grootheid::MomentKNm,
     "m_boven_1 m_boven_2 m_boven_3 m_boven_4 m_onder_1 m_onder_2 m_onder_3 m_onder_4"},
    {"metselwerkknikstabiliteit", Grootheid::LastKNm, "q_4"},
    {"metselwerkoplegging", Grootheid::LengteMm, "t h l b_oplegging l_oplegging"},
    {"metselwerkoplegging", Grootheid::PlaatsMm, "a1 a2"},
    {"metselwerkoplegging", Grootheid::KrachtKN, "n_1 n_2 n_3 n_4"},
    // material strengths in N/mm2: the reinforcement's yield strength and stress, the timber's
    // allowed stress
    // a User steel's fyk: the range within which the code's rules hold, refused outside it
    {"buiging", Grootheid::VloeigrensBetonstaal, "fyk"},
    {"buigingontwerp", Grootheid::VloeigrensBetonstaal, "fyk"},
    {"dwarskracht", Grootheid::VloeigrensBetonstaal, "fyk"},
    {"torsie", Grootheid::VloeigrensBetonstaal, "fyk"},
    {"pons", Grootheid::VloeigrensBetonstaal, "fyk"},
    {"balkon", Grootheid::VloeigrensBetonstaal, "fyk"},
    {"bordes", Grootheid::VloeigrensBetonstaal, "fyk"},
    {"verankering", Grootheid::VloeigrensBetonstaal, "fyk"},
    {"verankering", Grootheid::SpanningNmm2, "staalspanning"},
    {"houtmaximalebelasting", Grootheid::SpanningNmm2, "toel_spanning"},
    {"houtprofielgrootheden", Grootheid::SpanningNmm2, "toel_spanning"},
    {"metselwerkknikstabiliteit", Grootheid::SpanningNmm2, "fb fm fxk1 fxk2"},
    {"metselwerkknikstabiliteit", Grootheid::Waarde, "perc_gaten rho K alfa beta d_c k_r e0_1 e0_2 e0_3 e0_4 Q_1 Q_2 Q_3 Q_4"},
    {"metselwerkoplegging", Grootheid::SpanningNmm2, "fb fm"},
    {"metselwerkoplegging", Grootheid::Waarde, "perc_gaten e_oplegging"},
    // the concrete records' diagrams and design life (no page field)
    {"buiging", Grootheid::SpanrekBeton, "spanrek_beton"},
    {"buigingontwerp", Grootheid::SpanrekBeton, "spanrek_beton"},
    {"dwarskracht", Grootheid::SpanrekBeton, "spanrek_beton"},
    {"torsie", Grootheid::SpanrekBeton, "spanrek_beton"},
    {"balkon", Grootheid::SpanrekBeton, "spanrek_beton"},
    {"bordes", Grootheid::SpanrekBeton, "spanrek_beton"},
    {"buiging", Grootheid::SpanrekStaal, "spanrek_staal"},
    {"buigingontwerp", Grootheid::SpanrekStaal, "spanrek_staal"},
    {"dwarskracht", Grootheid::SpanrekStaal, "spanrek_staal"},
    {"torsie", Grootheid::SpanrekStaal, "spanrek_staal"},
    {"balkon", Grootheid::SpanrekStaal, "spanrek_staal"},
    {"bordes", Grootheid::SpanrekStaal, "spanrek_staal"},
    {"buiging", Grootheid::Levensduur, "levensduur"},
    {"buigingontwerp", Grootheid::Levensduur, "levensduur"},
    {"dwarskracht", Grootheid::Levensduur, "levensduur"},
    {"torsie", Grootheid::Levensduur, "levensduur"},
    {"balkon", Grootheid::Levensduur, "levensduur"},
    {"bordes", Grootheid::Levensduur, "levensduur"},
    // the timber parts' report choice (no page field)
    {"houtgording", Grootheid::NulOfEen, "uitgebreid_rapport"},
    {"houtbalklaag", Grootheid::NulOfEen, "uitgebreid_rapport"},
    {"houtwillekeurigestaaf", Grootheid::NulOfEen, "uitgebreid_rapport"},
};

// Fields of a module by name, separated by blanks.
struct Vereist {
    const char* module;
    const char* velden;
};

// The edit fields that take a text; every other edit field and grid cell of a page takes a number.
const Vereist kTekst[] = {
    {"buiging", "wapening_boven wapening_onder verdeelwapening_boven verdeelwapening_onder"},
    {"buigingontwerp", "wapening_boven wapening_onder verdeelwapening_boven verdeelwapening_onder"},
    {"dwarskracht", "wapening_boven wapening_onder verdeelwapening_boven verdeelwapening_onder beugelafstanden"},
    {"torsie",
     "wapening_boven wapening_onder wapening_links wapening_rechts verdeelwapening_boven verdeelwapening_onder "
     "verdeelwapening_links verdeelwapening_rechts beugels"},
    {"pons", "wapening_x wapening_y wapening_kop_x wapening_kop_y"},
    {"balkon", "wapening_eindfase wapening_balustrade wapening_gevel wapening_transport"},
    {"bordes",
     "wapening_boom_boven wapening_boom_onder wapening_eindfase wapening_neus wapening_strook wapening_transport "
     "wapening_trap_eindfase wapening_trap_transport"},
    {"doorsnedecontrole", "profiel"},
    {"knikstabiliteit", "profiel"},
    {"kniklengte", "profiel"},
    {"kipstabiliteit", "profiel"},
    {"strippen2", "profiel"},
    {"strippen4", "profiel"},
    {"willekeurigestaaf", "profiel kipsteunen_boven kipsteunen_onder"},
};

// The fields a module cannot calculate without: the geometry, the materials and the governing load
// of the part. A page keeps a value of its own for every other field; the report echoes those.
const Vereist kVereist[] = {
    {"buiging", "hoogte breedte betonkwaliteit staalsoort med1"},
    {"buigingontwerp", "hoogte breedte betonkwaliteit staalsoort med1"},
    {"dwarskracht", "hoogte breedte betonkwaliteit staalsoort"},
    {"torsie", "hoogte breedte betonkwaliteit staalsoort ted"},
    {"pons", "betonkwaliteit staalsoort c1 c2 plaatdikte ved"},
    {"balkon", "betonkwaliteit staalsoort plaatdikte plaatbreedte overspanning"},
    {"bordes", "betonkwaliteit staalsoort aantrede optrede trapbreedte"},
    {"verankering", "betonkwaliteit staalsoort diameter"},
    {"houtgording", "sterkteklasse breedte hoogte hart_op_hart overspanning"},
    {"houtbalklaag", "sterkteklasse_balk overspanning vloerbreedte hoh balkbreedte balkhoogte"},
    {"houtwillekeurigestaaf", "sterkteklasse breedte hoogte systeemlengte"},
    {"houtprofielgrootheden", "lengte_1"},
    {"houtmaximalebelasting", "balkbreedte min_overspanning max_overspanning"},
    // steel: the profile, grade and length of the member, and the forces a check cannot do without
    {"doorsnedecontrole", "profiel staalsoort normaalkracht_1 dwarskracht_1 moment_1"},
    {"knikstabiliteit", "profiel staalsoort systeemlengte normaalkracht"},
    {"kniklengte", "profiel kolomlengte"},
    {"kipstabiliteit", "profiel staalsoort lengte moment_links moment_rechts"},
    {"willekeurigestaaf", "profiel staalsoort lengte"},
    {"profielgrootheden", "profieltype spanning_y spanning_z lengte_1 permanent_1 veranderlijk_1"},
    {"profielkeuze", "profieltype iy iz wy wz"},
    {"funderingsplaat", "breedte_plaat lengte_plaat dikte_plaat breedte_kolom hoogte_kolom verticale_kracht"},
    {"koker", "hoogte breedte flensdikte lijfplaten"},
    {"strippen4", "profiel dikte breedte"},
    {"strippen2", "profiel dikte_onderstrip breedte_onderstrip dikte_strippen breedte_strippen"},
    {"gekoppeld", "i1 a1 i2 a2 hoogte"},
    {"gestapeld", "onder_1 boven_1 hoogte_1"},
    {"heikalender", "lengte_paal heiblok"},
    {"metselwerkknikstabiliteit", "soort_steen fb fm t h l"},
    {"metselwerkoplegging", "soort_steen fb fm t h l b_oplegging l_oplegging"},
};

std::vector<std::string> Woorden(const char* p) {
    std::vector<std::string> uit;
    while (*p) {
        const size_t n = std::strcspn(p, " ");
        if (n) uit.emplace_back(p, n);
        p += n;
        while (*p == ' ') ++p;
    }
    return uit;
}

// A field name against a table name of n characters; a table name ending in '#' takes the field's
// name followed by its row number.
bool Gelijk(const std::string& a, const char* b, size_t n, bool exact = false) {
    size_t m = n;
    if (n > 0 && b[n - 1] == '#') {
        m = n - 1;
        if (a.size() <= m) return false;
        for (size_t i = m; i < a.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(a[i]))) return false;
    } else if (a.size() != n) {
        return false;
    }
    for (size_t i = 0; i < m; ++i)
        if (exact ? a[i] != b[i] : std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

namespace {

// The connection file: lengths in mm, forces in N, moments in Nmm (the scale takes them to the
// range's unit); per section name without its member number.
struct VerbindingSoort {
    const char* sectie;
    Grootheid soort;
    double schaal;
    const char* sleutels;
};
const VerbindingSoort kVerbinding[] = {
    {"ALGEMEEN", Grootheid::HoekGraden, 1.0, "Hoek"},
    {"PROFIELALGEMEEN", Grootheid::HoekGraden, 1.0, "Hoek SnijHoek"},
    {"KOLOMSCHOT", Grootheid::HoekGraden, 1.0, "Hoek"},
    {"LIGGERSCHOT", Grootheid::HoekGraden, 1.0, "Hoek"},
    {"PROFIELALGEMEEN", Grootheid::LengteMmOf0, 1.0, "l"},
    {"KOPPLAAT", Grootheid::LengteMm, 1.0, "h b t"},
    {"KOPPLAAT", Grootheid::LengteMmOf0, 1.0, "Af Aw"},
    {"KOPPLAAT", Grootheid::CoordinaatM, 1e3, "Exc"},
    {"BOUTPLAAT", Grootheid::LengteMm, 1.0, "db"},
    {"BOUTPLAAT", Grootheid::LengteMmOf0, 1.0, "Hoh HohBuiten Lengte AfstandTotHoek"},
    {"BOUTPLAAT", Grootheid::PlaatsMm, 1.0, "v"},
    {"HOEKSTAAL", Grootheid::LengteMmOf0, 1.0, "l"},
    {"HOEKSTAAL", Grootheid::CoordinaatM, 1e3, "Exc"},
    {"KONSOLE", Grootheid::LengteMmOf0, 1.0, "h tw l b tf awe awf afe aff afw"},
    {"KOLOMSCHOT", Grootheid::LengteMmOf0, 1.0, "b t l af aw"},
    {"LIGGERSCHOT", Grootheid::LengteMmOf0, 1.0, "b t l af aw"},
    {"POERGEGEVENS", Grootheid::LengteMmOf0, 1.0, "VoegDikte PoerDikte PoerLengte PoerBreedte"},
    {"KRACHTEN", Grootheid::KrachtKN, 1e3, "N Dy Dz"},
    {"KRACHTEN", Grootheid::MomentKNm, 1e6, "Mx My Mz"},
};

// Whole numbers of the connection file with a range of their own: the rows of a bolt location
// (their places `v` hold at most 10) and the bolts of a row (2 or 4 in a plate, 1 in a bracing
// member), the anchor's form (0 straight to 4 with an anchor plate), the shear plane of the bolts
// (1 the thread, 2 the shank; 0 is read as 1), and the load
// combinations the lists hold; the code variant (1 to 4: the reader takes 0 or -1 as the Dutch
// annex without a word, 5 and up the libraries refuse).
struct VerbindingBereik {
    const char* sectie;
    const char* sleutel;
    int min, max;
};
const VerbindingBereik kVerbindingBereik[] = {
    {"ALGEMEEN", "Norm", 1, 4},
    {"BOUTPLAAT", "NRij", 0, 10},
    {"BOUTPLAAT", "NBtRij", 1, 4},
    {"BOUTPLAAT", "TypeAnker", 0, 4},
    {"BOUTGEGEVENS", "PlaatsAfschuifvlak", 0, 2},
    {"BELASTINGCOMBINATIES", "Aantal", 0, 999},
};

// A field as written first (Q_4, a force, is not q_4, a load per metre), then without case.
const VeldSoorten* Soort(const char* module, const std::string& veld) {
    for (const bool exact : {true, false})
        for (const VeldSoorten& r : kTabel) {
            if (!module || std::strcmp(r.module, module) != 0) continue;
            for (const char* p = r.velden; *p;) {
                const size_t n = std::strcspn(p, " ");
                if (Gelijk(veld, p, n, exact)) return &r;
                p += n;
                while (*p == ' ') ++p;
            }
        }
    return nullptr;
}

}  // namespace

Grootheid Module_VeldGrootheid(const char* module, const std::string& veld) {
    const VeldSoorten* r = Soort(module, veld);
    return r ? r->soort : Grootheid::Waarde;
}

bool Module_VeldIsGetal(const char* module, const std::string& veld) { return Soort(module, veld) != nullptr; }

bool Module_VeldIsTekst(const char* module, const std::string& veld) {
    for (const Vereist& t : kTekst)
        if (module && std::strcmp(t.module, module) == 0)
            for (const std::string& w : Woorden(t.velden))
                if (Gelijk(veld, w.c_str(), w.size())) return true;
    return false;
}

std::vector<std::string> Module_Vereist(const char* module) {
    for (const Vereist& v : kVereist)
        if (module && std::strcmp(v.module, module) == 0) return Woorden(v.velden);
    return {};
}

Grootheid Verbinding_VeldGrootheid(const std::string& sectie, const std::string& sleutel, double& schaal) {
    const std::string naam = sectie.substr(0, sectie.find('-'));
    schaal = 1.0;
    for (const VerbindingSoort& r : kVerbinding) {
        if (naam.size() != std::strlen(r.sectie) || !Gelijk(naam, r.sectie, naam.size())) continue;
        for (const std::string& w : Woorden(r.sleutels))
            if (Gelijk(sleutel, w.c_str(), w.size())) {
                schaal = r.schaal;
                return r.soort;
            }
    }
    return Grootheid::Waarde;
}

bool Verbinding_VeldBereik(const std::string& sectie, const std::string& sleutel, int& min, int& max) {
    const std::string naam = sectie.substr(0, sectie.find('-'));
    for (const VerbindingBereik& r : kVerbindingBereik)
        if (Gelijk(naam, r.sectie, std::strlen(r.sectie)) && Gelijk(sleutel, r.sleutel, std::strlen(r.sleutel))) {
            min = r.min;
            max = r.max;
            return true;
        }
    return false;
}
