/*
 * Holds constant lookup tables for help topics, products and languages, and builds the definitions
 * of two editable steel tables. The lookups walk their table from the top and answer a neutral
 * value (0, an empty text, false) when nothing matches. The two table definitions are built on
 * first request, each in its own static storage; later calls hand out the same object, so changes
 * made through the reference persist.
 */
#include "KrConTabellen.h"

#include <cstring>

#include "QnLibServices.h"
#include "plat_krlib.h"

const KrConHelpItem KrCon_HelpTabel[5] = {
    {"Gewichtsbibliotheek", 144000}, {"OverzichtWijzigingen", 40}, {"NominaleDekking", 34701},
    {"ProfDlg", 1},                  {"StlDividaredSchotten", 1},
};

int32_t KrCon_ZoekHelpId(const char* sleutel) {
    if (!sleutel) return 0;
    for (const KrConHelpItem& h : KrCon_HelpTabel)
        if (std::strcmp(h.sleutel, sleutel) == 0) return h.helpId;
    return 0;
}

// Product 5 is this package; the sibling rows carry no extensions or settings files of their own here.
const KrConProduct ProductenTabel[13] = {
    {1, {"", "", "", ""}, ""},  {2, {"", "", "", ""}, ""},  {3, {"", "", "", ""}, ""},
    {4, {"", "", "", ""}, ""},  {5, {"tcw", "", "", ""}, "krcon.xml"},  {6, {"", "", "", ""}, ""},
    {7, {"", "", "", ""}, ""},  {19, {"", "", "", ""}, ""}, {21, {"", "", "", ""}, ""},
    {22, {"", "", "", ""}, ""}, {23, {"", "", "", ""}, ""}, {16, {"", "", "", ""}, ""},
    {24, {"", "", "", ""}, ""},
};

const KrConProductTaal ProductTalenTabel[12] = {
    {1, 1, "NED"}, {3, 1, "NED"}, {2, 1, "NED"}, {21, 1, "NE-"}, {6, 1, "NED"},  {22, 1, "NE-"},
    {23, 1, "NE-"}, {4, 0, "N--"}, {5, 0, "N--"}, {7, 0, "N--"}, {16, 0, "N--"}, {19, 0, "N--"},
};

const char* const KrCon_BackupSectie = "TimedBackup";
const char* const KrCon_BackupSleutel = "OrigineleLocatie";

namespace {
const KrConProduct* Product(int32_t nummer) {
    for (const KrConProduct& p : ProductenTabel)
        if (p.nummer == nummer) return &p;
    return nullptr;
}
}  // namespace

const char* KrCon_ProductExtensie(int32_t product) {
    const KrConProduct* p = Product(product);
    return p ? p->extensie[0] : "";
}

// The result lives in one static buffer that the next call overwrites, so copy it to keep it.
const char* KrCon_ProductCode(int32_t product) {
    static char code[4];
    const KrConProduct* p = Product(product);
    code[0] = '\0';
    // The length check keeps the copy inside the name: krcon.xml gives con, while an empty name
    // leaves the empty text set above.
    if (p && std::strlen(p->instellingen) >= 5) {
        std::memcpy(code, p->instellingen + 2, 3);
        code[3] = '\0';
    }
    return code;
}

// A listed product always has 'N'. 'E' and 'D' need both the foreign-language flag and the letter,
// so product 21 with NE- has 'E' but not 'D', and product 5 has neither.
bool KrCon_ProductHeeftTaal(int32_t product, char taal) {
    for (const KrConProductTaal& t : ProductTalenTabel) {
        if (t.nummer != product) continue;
        if (taal == 'N') return true;
        if (taal != 'E' && taal != 'D') return false;
        return t.vreemdeTalen == 1 && std::strchr(t.letters, taal) != nullptr;
    }
    return false;
}

// The entries start zeroed and are shared between callers: what is written through the pointer
// stays for the next one.
KrConInklemming* StaalModule_Inklemming(int16_t index) {
    static KrConInklemming inklemmingen[KRCON_AANTAL_INKLEMMINGEN] = {};
    // The index is checked: an index outside the entries gives none instead of memory beyond them.
    if (index < 0 || index >= KRCON_AANTAL_INKLEMMINGEN) return nullptr;
    return &inklemmingen[index];
}

int Onderflens_MenuCallback(void*, int, int verzoek, KrConMenu* menu) {
    if (verzoek >= 0 && verzoek <= 2) return 1;
    if (verzoek != 3) return 0;
    // Items are appended behind what the menu already holds; with familie 5 these are 10001 and
    // the separator. Without a menu the request is still answered with 1.
    if (menu) {
        const int familie = 5;  // the package family of this library
        if (familie != 1) menu->items.emplace_back(10001, GetResTekst(KRLIB_GetTxtLib(), 20704, 5));
        if (familie == 2) menu->items.emplace_back(10002, GetResTekst(KRLIB_GetTxtLib(), 20704, 6));
        menu->items.emplace_back(0, std::string());
    }
    return 1;
}

bool Onderflens_IsDoorgaand(int rijNummer, const int16_t* soorten, int aantal) {
    // Row 3 reads index 2, and rows 0 and 1 both read index 0; a row past aantal counts as not
    // continuous.
    const int i = rijNummer <= 0 ? 0 : rijNummer - 1;
    if (!soorten || i >= aantal) return false;
    return soorten[i] == ONDFLENSDOORGAAND;
}

namespace {

// Row slots of the two tables: the row records belong to their owners; each slot holds one.
constexpr int kRijen = 2000;
constexpr int kRijGrootte = 64;

// The definition points at members of the same Tabel, so an object must stay where it was built: a
// copy would still refer to the buffer and settings of the first. The buffer takes 2000 rows of 64
// bytes, 128000 bytes per table.
struct Tabel {
    unsigned char buffer[kRijen * kRijGrootte] = {};
    KrGlobalArray rijen{};
    QnTabelInstellingen instellingen{};
    QnTabelNrKolom nr{};
    QnTabelDefinitie def{};
};

void Bouw(Tabel& t, int32_t nummer, const char* titel, QnTabelKolom* kolommen, QnTabelCelFormaat* formaten,
          int aantalKolommen, int32_t vlag1, int32_t vlag2, const char* helpSleutel, int32_t breedte,
          int32_t tekenBreedte) {
    t.rijen = KrGlobalArray{t.buffer, 0, kRijen, kRijen, kRijGrootte, 0, 0};
    t.instellingen = QnTabelInstellingen{1, 9, 0, 0, breedte, nullptr, 1, kRijen, 1, tekenBreedte,
                                         aantalKolommen, kolommen, {0, 0}};
    t.nr = QnTabelNrKolom{1, 1, "Nr"};
    // Clearing first leaves the fields that are not set below, such as venster and callback, at
    // null.
    t.def = QnTabelDefinitie{};
    t.def.nummer = nummer;
    t.def.rijen = &t.rijen;
    t.def.titel = titel;
    t.def.kolommen = kolommen;
    t.def.instellingen = &t.instellingen;
    t.def.nrKolom = &t.nr;
    t.def.formaten = formaten;
    t.def.vlag1 = vlag1;
    t.def.vlag2 = vlag2;
    t.def.helpId = KrCon_ZoekHelpId(helpSleutel);
}

QnTabelKolom schotKolommen[3] = {
    {1, 2, 5, 1, 0, 10, "knoop"}, {1, 2, 6, 1, 10, 10, "schotdikte"}, {1, 2, 5, 1, 20, 10, "aantal"}};
// Formats go with the columns by index, so an added column also needs its format here and a higher
// count in the call of Bouw.
QnTabelCelFormaat schotFormaten[3] = {{"%d"}, {"%.0f"}, {"%d"}};
QnTabelKolom flensKolommen[7] = {
    {1, 1, 16, 1, 0, 24, "Staaf"},   {2, 2, 39, 1, 25, 40, "Type Opl. begin"}, {1, 2, 5, 1, 65, 10, "Br. Opl"},
    {1, 2, 5, 1, 75, 10, "Eindmaat"}, {2, 2, 39, 1, 100, 40, "Type Opl. eind"}, {1, 2, 5, 1, 140, 10, "Br. Opl"},
    {1, 2, 5, 1, 150, 10, "Eindmaat"}};
QnTabelCelFormaat flensFormaten[7] = {{"%s"}, {"%d"}, {"%4.0f"}, {"%4.0f"}, {"%d"}, {"%4.0f"}, {"%4.0f"}};

}  // namespace

QnTabelDefinitie& KrCon_SchottenTabel() {
    static Tabel* t = [] {
        static Tabel tabel;
        Bouw(tabel, 47, "Staal - Dividared schotten", schotKolommen, schotFormaten, 3, 1, 1, "StlDividaredSchotten",
             600, 60);
        return &tabel;
    }();
    return t->def;
}

QnTabelDefinitie& KrCon_OnderflensTabel() {
    static Tabel* t = [] {
        static Tabel tabel;
        Bouw(tabel, 28, "Staal - Onderflensinklemming", flensKolommen, flensFormaten, 7, 0, 1, "StlOnderflens", 1700,
             170);
        return &tabel;
    }();
    return t->def;
}
