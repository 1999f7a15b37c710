// The module job of the host (krcon-host module <name> <input> [--pdf FILE] [--txt FILE]): the
// module's page made in a headless host window as the calculation-package host makes it, the
// user's input typed into the page's fields, the module's check and calculation exports, and
// the report written through the graphics library's renderers.
//
// A module registers itself from its own file (module_<name>.cpp) with its field table:
//   static const bool geregistreerd = Module_Registreer({...});
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "invoer.h"
#include "plat_win32.h"

// How the host puts a value into a field of the page.
enum class ModuleVeldSoort {
    Tekst,       // an edit field: the text as typed, then the field loses the focus
    ComboTekst,  // a combo: the item that starts with the text (a combo with an edit takes any text)
    Vinkje,      // a check box: ja/nee, 1/0
    // A field of the record itself, for a module whose values the host sets before the page is
    // made: `control` is the byte offset in the record, `pagina` a text's capacity (terminator in).
    RecordGetal,   // a double
    RecordGeheel,  // an int32, whole
    RecordFloat,   // a float
    RecordTekst,   // a char array
    Cel,         // a cell of a grid: the grid's editor opened on the cell, the text, then Enter
};

struct ModuleVeld {
    const char* naam;  // the field name in the input file
    int control;       // the control of the page
    ModuleVeldSoort soort;
    // A control only the page holding the field has, for a control number that pages of one
    // container share: the field is typed into that page (0: the first control of that number).
    int pagina = 0;
    // A field on one tab of a tab window (pagina: the tab window's control): the tab is clicked
    // first and the field is the control of that tab's page.
    int tab = -1;
    // A cell of a grid (control: the grid's placeholder control): its row and column from 0.
    int rij = -1, kolom = -1;
};

class KrConHostPart;
// A module family whose create export has its own arguments: the host calls it through this
// (the export, the host part, the text library, the record, the page out).
using ModuleExport = void (*)();
using ModuleMaakAanroep = HWND (*)(ModuleExport maak, KrConHostPart* deel, void* tekst, void* record, HWND* pagina);
class CKrgPagina;
// The calculation export as the host calls it; a module whose export takes more arguments
// registers a call that adds them.
using ModuleReken = int32_t (*)(CKrgPagina* rapport, void* hostData, const char* titel, void* record);
using ModuleRekenAanroep = int32_t (*)(ModuleReken reken, CKrgPagina* rapport, void* hostData, const char* titel,
                                       void* record);

struct ModuleDefinitie {
    const char* naam;          // the module name of the command line
    const char* maakExport;    // <Module>_CreateDialog
    const char* controleExport;  // <Module>_CheckInputAndGetData (null: the page is not read back)
    const char* rekenExport;   // <Module>_CalculateAndOutput or _CalculateAndPrint
    size_t recordGrootte;      // bytes of the host-owned module record
    void (*beginRecord)(void* record);  // the host's new record (null: all zero)
    std::vector<ModuleVeld> velden;
    bool zelfOpruimend = false;  // the container deletes itself when its window goes
    ModuleMaakAanroep maakAanroep = nullptr;  // null: <Module>_CreateDialog's own arguments
    ModuleRekenAanroep rekenAanroep = nullptr;  // null: the export is called with the four arguments
    // The verdict from the record after the calculation: 1 with the governing unity check, 0 not
    // checked, -1 the module checks nothing, -2 the report's texts say it. Null: the host reads it
    // from the report's texts.
    int (*oordeel)(const void* record, float* uc) = nullptr;
    int32_t (*controleAanroep)(ModuleExport controle, void* record) = nullptr;  // null: with the record
    // Releases what the calculation left in the record (its message lists) once the report and the
    // verdict are made; null: the record holds nothing of its own.
    void (*vrijRecord)(void* record) = nullptr;
    // A line for a field that the page has switched off (disabled) is refused by its line.
    bool uitgeschakeldWeigeren = false;
    // After the check: true when the record holds another value than the line typed for the field
    // (the page replaced it without a word), with that value as text; such a line is refused.
    bool (*waardeVervangen)(const void* record, const std::string& veld, const std::string& waarde,
                            std::string& inRecord) = nullptr;
    // A field the input leaves out that takes a share of another field the input gives (the
    // buckling length the member's length), where the new record's value would not follow it.
    struct Volgt {
        const char* veld;
        const char* bron;
        double deel;
    };
    std::vector<Volgt> volgt = {};
    // A field the input leaves out that takes a value of its own when another field is given
    // (the page's default would overrule that field): set just before it, on line 0.
    struct Impliciet {
        const char* veld;
        const char* bron;
        const char* waarde;
    };
    std::vector<Impliciet> impliciet = {};
    // True for a field left out whose value the page derives from other fields (`control` the
    // field's control): listed as derived, not as a default, even where it equals the new record's.
    bool (*afgeleid)(HWND control, const std::string& veld) = nullptr;
    // The value the record holds for a field that its page shows as a whole number (a stored
    // value beyond an int the page holds at the int's bound); false for a field it does not hold so.
    bool (*geheelInRecord)(const void* record, const std::string& veld, double& waarde) = nullptr;
    // What fails, for the verdict of a part that does not satisfy (CP1252, empty: the unity check
    // says it), from the record after the calculation; null: the unity check alone.
    std::string (*oordeelReden)(const void* record) = nullptr;
    // Which check governs a unity check that passes or fails, where `oordeelReden` names nothing
    // (CP1252, empty: not named); null: the unity check alone.
    std::string (*oordeelPlaats)(const void* record) = nullptr;
    // Why the part is not checked when `oordeel` gives 0 after a calculation that ran (CP1252);
    // null: the report's first error, or that the module did not calculate.
    std::string (*nietGetoetst)(const void* record) = nullptr;
    // The byte offset in the record of its reference period (an int32 in years), which the page
    // does not show and a project's part stores; -1 for a module without one.
    int referentieperiode = -1;
    // The key whose value switches a field on, which the refusal of a switched-off field names;
    // empty for a field the page derives (null: none).
    std::string (*schakelaar)(const std::string& veld) = nullptr;
    // The key whose value switches a field off (prescribed stirrups the design's own fields), which
    // the refusal of a line for the switched-off field names (null: none).
    std::string (*uitschakelaar)(const std::string& veld) = nullptr;
    // The entry of a list that another name the docs give for it stands for (empty: none), tried
    // when the value names no entry of the list; null: no other names.
    std::string (*andereNaam)(const std::string& veld, const std::string& waarde, HWND lijst) = nullptr;
    // Why the entry chosen in a list is refused (empty: accepted), a list entry the page offers and
    // the calculation cannot serve; the line is refused with it. Null: every entry is accepted.
    std::string (*keuzeGeweigerd)(const std::string& veld, HWND lijst) = nullptr;
};

// The steel modules' `productiemethode` of a hollow section, whose list holds Warmgevormd and
// Koudgevormd: `Gewalst` is the hot-finished entry, `Gelast` the cold-formed (welded) one.
std::string Module_ProductiemethodeHolprofiel(const std::string& veld, const std::string& waarde, HWND lijst);

// The steel modules' `profieltype`: a series of which the profile library holds no profile is
// refused, naming the series (a choice among no sections finds none, whatever the demands).
std::string Module_ReeksZonderProfielen(const std::string& veld, HWND lijst);

// The definition with the refusal of list entries it cannot serve.
inline ModuleDefinitie ModuleMetGeweigerdeKeuze(ModuleDefinitie d, std::string (*keuzeGeweigerd)(const std::string&, HWND)) {
    d.keuzeGeweigerd = keuzeGeweigerd;
    return d;
}

// The definition with the other names of its list entries.
inline ModuleDefinitie ModuleMetAndereNamen(ModuleDefinitie d,
                                            std::string (*andereNaam)(const std::string&, const std::string&, HWND)) {
    d.andereNaam = andereNaam;
    return d;
}

// The definition with the offset of its record's reference period.
inline ModuleDefinitie ModuleMetReferentieperiode(ModuleDefinitie d, int plaats) {
    d.referentieperiode = plaats;
    return d;
}

// The exports called through pointers of their own declared types (a call through a pointer of
// another function type is undefined): ModuleGetypt<decltype(&X_CreateDialog),
// decltype(&X_CheckInputAndGetData), decltype(&X_CalculateAndOutput)>(definition) sets the three
// calls from the declarations (void for a module without a check export).
template <typename F>
struct ModuleRoep;
template <typename T, typename R>
struct ModuleRoep<HWND (*)(KrConHostPart*, T, R*, HWND*)> {
    static HWND Maak(ModuleExport f, KrConHostPart* deel, void* tekst, void* record, HWND* pagina) {
        using E = HWND (*)(KrConHostPart*, T, R*, HWND*);
        return reinterpret_cast<E>(f)(deel, static_cast<T>(tekst), static_cast<R*>(record), pagina);
    }
};
template <typename T, typename R>
struct ModuleRoep<HWND (*)(KrConHostPart*, T, R*)> {
    static HWND Maak(ModuleExport f, KrConHostPart* deel, void* tekst, void* record, HWND* pagina) {
        using E = HWND (*)(KrConHostPart*, T, R*);
        HWND c = reinterpret_cast<E>(f)(deel, static_cast<T>(tekst), static_cast<R*>(record));
        if (pagina) *pagina = c;
        return c;
    }
};
template <typename R>
struct ModuleRoep<int32_t (*)(R*)> {
    static int32_t Controle(ModuleExport f, void* record) {
        return reinterpret_cast<int32_t (*)(R*)>(f)(static_cast<R*>(record));
    }
};
template <typename T, typename R>
struct ModuleRoep<int32_t (*)(CKrgPagina*, T, const char*, R*)> {
    static int32_t Reken(ModuleReken f, CKrgPagina* rapport, void* tekst, const char* titel, void* record) {
        using E = int32_t (*)(CKrgPagina*, T, const char*, R*);
        return reinterpret_cast<E>(reinterpret_cast<ModuleExport>(f))(rapport, static_cast<T>(tekst), titel,
                                                                      static_cast<R*>(record));
    }
};
// void leaves a call as the definition has it (a module's own call with further arguments).
template <typename Maak, typename Controle, typename Reken>
ModuleDefinitie ModuleGetypt(ModuleDefinitie d) {
    if constexpr (!std::is_void_v<Maak>) d.maakAanroep = &ModuleRoep<Maak>::Maak;
    if constexpr (!std::is_void_v<Controle>) d.controleAanroep = &ModuleRoep<Controle>::Controle;
    if constexpr (!std::is_void_v<Reken>) d.rekenAanroep = &ModuleRoep<Reken>::Reken;
    return d;
}

// Adds a module to the host's list; answers true (for a static initialiser).
bool Module_Registreer(const ModuleDefinitie& module);
const std::vector<ModuleDefinitie>& Module_Lijst();

class CKrgPagina;
#include "rapportkader.h"
// The module of that name, or none.
const ModuleDefinitie* Module_Zoek(const std::string& naam);
// The calculation-module library started as the package host starts it (once, for any number of
// parts), and ended when this goes.
class ModuleBibliotheek {
public:
    ModuleBibliotheek();
    ~ModuleBibliotheek();
    ModuleBibliotheek(const ModuleBibliotheek&) = delete;
    ModuleBibliotheek& operator=(const ModuleBibliotheek&) = delete;
    bool Gestart() const;
    // One record through its module: the module's page made on the record, the fields of the
    // input file typed into it (none when the path is empty), the check, and with a report page
    // the calculation written into it. 0 done, 1 refused, 2 a host error. With an empty path (a
    // project's part) the report lists as the module's defaults only the fields whose value the
    // page shows on a new record as well.
    int Draai(const ModuleDefinitie& module, const std::string& invoer, std::vector<uint8_t>& record,
              CKrgPagina* rapport);
    // The verdict of the last Draai that calculated (not checked when it refused).
    const RapportOordeel& Oordeel() const;
    // Where Draai writes the sketch of the module's page (PNG) once the input is typed; empty for
    // nowhere.
    void Schets(const std::string& pad);
    // The part of a project (its file, number and title, CP1252) that the next Draai without an
    // input file runs: its refusals name it.
    void Onderdeel(const std::string& project, int nummer, const std::string& titel);

private:
    struct Staat;
    std::unique_ptr<Staat> staat_;
};

// The quantity of a module's field (invoer.h), from the host's one table of field kinds; any input
// value for a field it does not name.
Grootheid Module_VeldGrootheid(const char* module, const std::string& veld);
// True for a field the table names: its value is a number.
bool Module_VeldIsGetal(const char* module, const std::string& veld);
// True for an edit field that takes a text (a bar text, a profile name, a list of distances):
// every other edit field and grid cell takes a number.
bool Module_VeldIsTekst(const char* module, const std::string& veld);
// The fields the module cannot calculate without (required in its input file).
std::vector<std::string> Module_Vereist(const char* module);

// The job: 0 satisfied, 1 input refused or a host error, 2 a check not satisfied, 3 not checked.
int Module_Job(const std::vector<std::string>& args);
