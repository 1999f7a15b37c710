#include "module_job.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cctype>
#include <cstring>
#include <map>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <strings.h>
#include <unistd.h>

#include "CQnApplicationInfo.h"
#include "HoutAfmetingen.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "KrConApp.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_krprf.h"
#include "plat_bcg_grid.h"
#include "plat_mfc.h"
#include "plat_win32.h"
#include "invoer.h"
#include "uitvoer.h"

namespace {

// Texts of the module job (strings/host_module.tsv).
enum Tekst : UINT {
    TXT_GEBRUIK = 62201,
    TXT_ONBEKENDE_MODULE = 62202,
    TXT_BESTAND = 62203,
    TXT_REGEL = 62204,
    TXT_ONBEKEND_VELD = 62205,
    TXT_JA_NEE = 62207,
    TXT_EXPORT = 62208,
    TXT_GEEN_PAGINA = 62209,
    TXT_GEWEIGERD = 62210,
    TXT_SCHRIJVEN = 62212,
    TXT_MODULES = 62213,
    TXT_TITEL = 62214,
    TXT_NIET_BEREKEND = 62215,
    TXT_TE_LANG = 62216,
    TXT_VELD_GEWEIGERD = 62217,
    TXT_GEEN_SCHETS = 62218,
    TXT_UITGESCHAKELD = 62219,
    TXT_VERVANGEN = 62220,
    TXT_GEEN_GETAL = 62122,
    TXT_NIET_EINDIG = 62490,
    TXT_GEEN_GETAL_VELD = 62491,
    TXT_STANDAARD_KOP = 62221,
    TXT_STANDAARD = 62222,
    TXT_ONDERDEEL = 62223,
    TXT_GEEN_KEUZE = 62224,
    TXT_STANDAARD_KOP_PROJECT = 62229,
    TXT_REEKS_ZONDER_PROFIELEN = 62226,
    TXT_REFERENTIEPERIODE = 62909,  // strings/host_lezers.tsv
    TXT_NIET_IN_LIJST_KEUZE = 62910,
    TXT_UITGESCHAKELD_DOOR = 62911,
    TXT_INGESCHAKELD_ONTBREEKT = 62912,
    TXT_AFGELEID_KOP = 62913,
    TXT_AFGELEID = 62914,
    TXT_UITGESCHAKELD_UIT = 62946,
    TXT_LATER_UITGESCHAKELD = 62947,
};

void Fout(const std::string& cp1252) { std::fprintf(stderr, "%s\n", win32::Cp1252ToUtf8(cp1252).c_str()); }

std::vector<ModuleDefinitie>& Lijst() {
    static std::vector<ModuleDefinitie> lijst;
    return lijst;
}


// The host window: a headless dialog holding the placeholder of the module window.
constexpr const char* kHostSjabloon = "KRCONHOST_MODULEVENSTER";
constexpr int kPlaatshouder = 1254;

void RegistreerHostSjabloon() {
    if (win32::FindDialogTemplate(kHostSjabloon)) return;
    win32::DialogTemplate t;
    t.cx = 640;
    t.cy = 900;
    t.style = 0;
    win32::DialogControl c;
    c.className = "Static";
    c.id = kPlaatshouder;
    c.x = 0;
    c.y = 0;
    c.cx = 640;
    c.cy = 900;
    t.controls.push_back(c);
    win32::RegisterDialogTemplate(kHostSjabloon, t);
}

// The host part object handed to the create export.
class HostDeel : public KrConHostPart {
public:
    explicit HostDeel(CWnd* venster) : venster_(venster) {}
    CWnd* HostVenster() override { return venster_; }
    void ZetModuleObject(void* object) override { object_ = object; }
    HWND MeldingRegel() override { return nullptr; }
    void* object_ = nullptr;

private:
    CWnd* venster_;
};

// The boxes the module showed since the last call, on the error stream; a box that repeats the
// one before it (a field checked on leaving it and again by the check) is told once.
void MeldingenDoorgeven(size_t& gezien) {
    static std::string vorige;
    const auto& boxen = win32::RecordedMessageBoxes();
    for (; gezien < boxen.size(); ++gezien) {
        const std::string m = Invoer_Melding(boxen[gezien].caption, boxen[gezien].text);
        if (m != vorige) Fout(m);
        vorige = m;
    }
}

struct Regel {
    int nr;
    std::string veld, waarde;
};

// True for a field that takes a number: a field of the record, and an edit field or grid cell
// unless the table names it a text (a bar text, a profile, restraint distances); a list by the
// table of field kinds.
bool NeemtGetal(const ModuleDefinitie& m, const ModuleVeld& v) {
    switch (v.soort) {
        case ModuleVeldSoort::RecordGetal:
        case ModuleVeldSoort::RecordGeheel:
        case ModuleVeldSoort::RecordFloat: return true;
        case ModuleVeldSoort::Tekst:
        case ModuleVeldSoort::Cel: return Module_VeldIsGetal(m.naam, v.naam) || !Module_VeldIsTekst(m.naam, v.naam);
        case ModuleVeldSoort::ComboTekst: return Module_VeldIsGetal(m.naam, v.naam);
        default: return false;
    }
}

const ModuleVeld* VeldVan(const ModuleDefinitie& m, const std::string& naam) {
    for (const ModuleVeld& v : m.velden)
        if (naam == v.naam) return &v;
    return nullptr;
}

// The module's fields through the host's strict reader; a number outside the plausible range of
// its field's quantity is refused before the page sees it (the page's own ranges judge the rest).
bool LeesInvoer(const std::string& pad, const ModuleDefinitie& m, std::vector<Regel>& regels, RapportGegevens& kader) {
    std::vector<std::string> velden;
    for (const ModuleVeld& v : m.velden) velden.push_back(v.naam);
    InvoerBestand bestand;
    if (!Invoer_Lees(pad, velden, {}, bestand)) return false;
    for (const InvoerRegel& r : bestand.regels) {
        double getal = 0.0;
        std::string reden;
        const std::string tekst = win32::Utf8ToCp1252(r.waarde);
        // A value that is no finite number, or no number where the field takes one, never reaches
        // the page (which would keep its own value).
        if (Invoer_NietEindig(r.waarde)) {
            Invoer_Weiger(pad, r.nr, r.sleutel, Invoer_Tekst(TXT_NIET_EINDIG, tekst.c_str()));
            return false;
        }
        // A field that takes a number takes it whole: "1.5abc" or "1.5;9" is no 1.5 (the page
        // would read the number its text begins with).
        const ModuleVeld* veld = VeldVan(m, r.sleutel);
        const bool getalVeld = veld ? NeemtGetal(m, *veld) : Module_VeldIsGetal(m.naam, r.sleutel);
        if (getalVeld && !Invoer_Getal(r.waarde, getal)) {
            Invoer_Weiger(pad, r.nr, r.sleutel, Invoer_Tekst(TXT_GEEN_GETAL_VELD, tekst.c_str()));
            return false;
        }
        if (Invoer_Getal(r.waarde, getal) && !Invoer_Aannemelijk(getal, Module_VeldGrootheid(m.naam, r.sleutel), r.waarde, reden)) {
            Invoer_Weiger(pad, r.nr, r.sleutel, reden);
            return false;
        }
        regels.push_back({r.nr, r.sleutel, win32::Utf8ToCp1252(r.waarde)});
    }
    // The lines read, then what is missing.
    if (!Invoer_Vereist(bestand, Module_Vereist(m.naam))) return false;
    // What follows a given field is set after it, on line 0: not typed, so echoed as a default.
    const auto gegeven = [&](const char* veld) {
        return std::find_if(regels.begin(), regels.end(), [&](const Regel& r) { return r.veld == veld; });
    };
    for (const ModuleDefinitie::Volgt& v : m.volgt) {
        const auto bron = gegeven(v.bron);
        double getal = 0.0;
        if (gegeven(v.veld) != regels.end() || bron == regels.end() || !Invoer_Getal(bron->waarde, getal)) continue;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", getal * v.deel);
        regels.push_back({0, v.veld, buf});
    }
    for (const ModuleDefinitie::Impliciet& v : m.impliciet) {
        const auto bron = gegeven(v.bron);
        if (gegeven(v.veld) != regels.end() || bron == regels.end()) continue;
        regels.insert(bron, {0, v.veld, v.waarde});
    }
    kader = bestand.kader;
    return true;
}

// The verdict of a report that states it in its texts: the largest unity check it prints (a
// decimal number after "unity check", "UC" or "u.c." on the same line), failed as well when it
// says "voldoet niet" or that no ("geen") profile "voldoet".
// Only what the part printed counts: from item `item` of sheet `blad` on.
RapportOordeel OordeelUitTekst(const CKrgPagina* rapport, size_t blad, size_t item) {
    RapportOordeel o;
    o.soort = RapportOordeel::GeenToets;
    o.uc = -1.0;
    bool voldoet = false, voldoetNiet = false;
    double grootste = -1.0;
    for (size_t bi = blad; bi < rapport->Bladen().size(); ++bi) {
        const KrgBlad& b = rapport->Bladen()[bi];
        // The texts of the sheet in lines, left to right.
        std::map<long, std::vector<std::pair<float, std::string>>> regels;
        for (size_t ii = bi == blad ? item : 0; ii < b.items.size(); ++ii)
            if (const KrgItem& it = b.items[ii]; it.soort == KrgItem::Tekst && it.laag != "#blad" && it.figuur < 0 && !it.tekst.empty())
                regels[std::lround(it.y * 2.0f)].push_back({it.x, it.tekst});
        for (auto& [y, delen] : regels) {
            (void)y;
            std::sort(delen.begin(), delen.end());
            std::string t;
            for (const auto& d : delen) t += " " + d.second;
            for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const size_t v = t.find("voldoet");
            const size_t g = t.find("geen");
            if (t.find("voldoet niet") != std::string::npos || (v != std::string::npos && g != std::string::npos && g < v))
                voldoetNiet = true;
            else if (v != std::string::npos)
                voldoet = true;
            for (const char* woord : {"unity check", " uc ", "u.c."})
                for (size_t p = t.find(woord); p != std::string::npos; p = t.find(woord, p + 1)) {
                    size_t q = p + std::strlen(woord);
                    while (q < t.size() && !std::isdigit(static_cast<unsigned char>(t[q]))) {
                        if (t.compare(q, 4, " uc ") == 0 || t.compare(q, 11, "unity check") == 0) break;
                        ++q;
                    }
                    size_t e = q;
                    while (e < t.size() && std::isdigit(static_cast<unsigned char>(t[e]))) ++e;
                    if (e == q || e + 1 >= t.size() || (t[e] != '.' && t[e] != ',') ||
                        !std::isdigit(static_cast<unsigned char>(t[e + 1])))
                        continue;
                    ++e;
                    while (e < t.size() && std::isdigit(static_cast<unsigned char>(t[e]))) ++e;
                    std::string getal = t.substr(q, e - q);
                    for (char& c : getal)
                        if (c == ',') c = '.';
                    grootste = std::max(grootste, std::strtod(getal.c_str(), nullptr));
                }
        }
    }
    if (grootste >= 0.0) {
        o = Rapport_Uc(grootste, "");
        if (voldoetNiet) o.soort = RapportOordeel::VoldoetNiet;
    } else if (voldoetNiet) {
        o.soort = RapportOordeel::VoldoetNiet;
    } else if (voldoet) {
        o.soort = RapportOordeel::Voldoet;
    }
    return o;
}

// The first error a calculation printed in its report (a line that starts with the concrete
// library's error mark, "Fout: "), from item `item` of sheet `blad` on; empty when there is none.
// A calculation that ends in an error has checked nothing, whatever figures it printed.
std::string FoutRegel(const CKrgPagina* rapport, size_t blad, size_t item) {
    const char* merk = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "KRBET_MELDINGEN_0", 3);
    if (!merk || !*merk) return "";
    for (size_t bi = blad; bi < rapport->Bladen().size(); ++bi) {
        const KrgBlad& b = rapport->Bladen()[bi];
        for (size_t ii = bi == blad ? item : 0; ii < b.items.size(); ++ii)
            if (const KrgItem& it = b.items[ii]; it.soort == KrgItem::Tekst && it.tekst.rfind(merk, 0) == 0)
                return it.tekst;
    }
    return "";
}

// The entry of a list that a value names: the entry itself (case and the blanks around it aside),
// or the one entry whose first words it is ("1" for "1 (plastisch, met rotatiecapaciteit)", "RC2"
// for "RC2 / CC2"); CB_ERR for none. "C2" names no concrete grade: it is not the first entry that
// starts with it (C20/25, where C25/30 starts with it too).
LRESULT Keuze(HWND lijst, const std::string& waarde) {
    const auto klein = [](const std::string& t) {
        const size_t b = t.find_first_not_of(' ');
        std::string k = b == std::string::npos ? std::string() : t.substr(b, t.find_last_not_of(' ') - b + 1);
        for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return k;
    };
    const std::string w = klein(waarde);
    const LRESULT n = SendMessageA(lijst, CB_GETCOUNT, 0, 0);
    LRESULT woorden = CB_ERR;
    int aantal = 0;
    for (LRESULT i = 0; i < n && !w.empty(); ++i) {
        const LRESULT lengte = SendMessageA(lijst, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::string t(static_cast<size_t>(std::max<LRESULT>(lengte, 0)) + 1, '\0');
        SendMessageA(lijst, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
        t = klein(t.c_str());
        if (t == w) return i;
        if (t.size() > w.size() && t.compare(0, w.size(), w) == 0 && t[w.size()] == ' ') {
            woorden = i;
            ++aantal;
        }
    }
    return aantal == 1 ? woorden : CB_ERR;
}

}  // namespace

std::string Module_ProductiemethodeHolprofiel(const std::string& veld, const std::string& waarde, HWND lijst) {
    if (veld != "productiemethode" || SendMessageA(lijst, CB_GETCOUNT, 0, 0) != 2) return {};
    const auto tekst = [&](LRESULT i) {
        const LRESULT n = SendMessageA(lijst, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::string t(static_cast<size_t>(std::max<LRESULT>(n, 0)) + 1, '\0');
        SendMessageA(lijst, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
        return std::string(t.c_str());
    };
    const char* warm = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD", 1);
    if (!warm || strcasecmp(tekst(0).c_str(), warm) != 0) return {};
    const size_t b = waarde.find_first_not_of(' ');
    const std::string w = b == std::string::npos ? std::string() : waarde.substr(b, waarde.find_last_not_of(' ') - b + 1);
    for (int k = 1; k <= 2; ++k) {
        const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "KRPRF_STAAL_GEWALST_OF_GELAST", k);
        if (t && strcasecmp(w.c_str(), t) == 0) return tekst(k - 1);
    }
    return {};
}

std::string Module_ReeksZonderProfielen(const std::string& veld, HWND lijst) {
    if (veld != "profieltype") return {};
    const LRESULT i = SendMessageA(lijst, CB_GETCURSEL, 0, 0);
    if (i < 0) return {};
    const auto type = static_cast<KRPRF_TYPE>(SendMessageA(lijst, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
    int32_t aantal = 0;
    STRUCTPROFIELLIJST* profielen = KRPRF_GetProfielenLijst(type, KRPRF_DBS_BEIDE, &aantal);
    KRPRF_FreeData(profielen);
    if (aantal > 0) return {};
    const LRESULT n = SendMessageA(lijst, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    std::string reeks(static_cast<size_t>(std::max<LRESULT>(n, 0)) + 1, '\0');
    SendMessageA(lijst, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(reeks.data()));
    return Invoer_Tekst(TXT_REEKS_ZONDER_PROFIELEN, reeks.c_str());
}

namespace {

// The entries of a list, separated by ", " (the first 40, then "...").
std::string Keuzes(HWND lijst) {
    const LRESULT n = SendMessageA(lijst, CB_GETCOUNT, 0, 0);
    std::string uit;
    for (LRESULT i = 0; i < n && i < 40; ++i) {
        const LRESULT lengte = SendMessageA(lijst, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::string t(static_cast<size_t>(std::max<LRESULT>(lengte, 0)) + 1, '\0');
        SendMessageA(lijst, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
        uit += (i ? ", " : "") + std::string(t.c_str());
    }
    if (n > 40) uit += ", ...";
    return uit;
}

// Puts one value into its field as a user would: the text, then the notification the page hears.
// `gevuld` gets the field's control.
bool VulVeld(HWND pagina, const ModuleDefinitie& m, const ModuleVeld& v, const Regel& r, const std::string& pad,
             HWND* gevuld) {
    // A combo's edit takes a text that is no entry of its list where the field takes a number or
    // a text of its own (a diameter, a profile name).
    const bool vrij = Module_VeldIsGetal(m.naam, v.naam) || Module_VeldIsTekst(m.naam, v.naam);
    HWND control = nullptr;
    if (v.tab >= 0) {
        // The tab clicked, then the field of the page that tab shows.
        HWND tabs = win32::FindDescendant(pagina, v.pagina);
        if (tabs && SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(v.tab), 0) == v.tab)
            for (HWND p = GetWindow(tabs, GW_CHILD); p && !control; p = GetWindow(p, GW_HWNDNEXT))
                if (GetWindowLongA(p, GWL_STYLE) & WS_VISIBLE) control = GetDlgItem(p, v.control);
    } else if (v.soort == ModuleVeldSoort::Cel) {
        // The grid stands in the place of its placeholder, in the same parent.
        HWND anker = win32::FindDescendant(pagina, v.control);
        for (HWND p = anker ? GetWindow(anker, GW_HWNDFIRST) : nullptr; p && !control; p = GetWindow(p, GW_HWNDNEXT)) {
            char klasse[32] = {};
            GetClassNameA(p, klasse, sizeof klasse);
            if (std::strcmp(klasse, "BCGPGridCtrl") == 0) control = p;
        }
    } else if (v.pagina) {
        HWND anker = GetDlgItem(pagina, v.pagina);
        if (!anker) anker = win32::FindDescendant(pagina, v.pagina);
        if (anker) control = GetDlgItem(GetParent(anker), v.control);
    } else {
        control = GetDlgItem(pagina, v.control);
        // A page inside a page container: the control among the container's descendants, its
        // notifications to the page that holds it.
        if (!control) control = win32::FindDescendant(pagina, v.control);
    }
    if (!control) {
        Fout(Invoer_Tekst(TXT_GEEN_PAGINA, v.control));
        return false;
    }
    *gevuld = control;
    // A user cannot type into a field the page has switched off (it derives the value, or a field
    // before it in the file switches it off): for a module that asks it, the line is refused, not
    // typed and overwritten later.
    // A field that a key switches on is refused so in every module that names the key.
    const std::string schakelaar = m.schakelaar ? m.schakelaar(v.naam) : std::string();
    const std::string uitschakelaar = m.uitschakelaar ? m.uitschakelaar(v.naam) : std::string();
    if ((m.uitgeschakeldWeigeren || !schakelaar.empty() || !uitschakelaar.empty()) &&
        (v.soort == ModuleVeldSoort::Tekst || v.soort == ModuleVeldSoort::ComboTekst ||
         v.soort == ModuleVeldSoort::Vinkje) &&
        !IsWindowEnabled(control)) {
        Invoer_Weiger(pad, r.nr, r.veld,
                      !schakelaar.empty()      ? Invoer_Tekst(TXT_UITGESCHAKELD_DOOR, r.waarde.c_str(), schakelaar.c_str())
                      : !uitschakelaar.empty() ? Invoer_Tekst(TXT_UITGESCHAKELD_UIT, r.waarde.c_str(), uitschakelaar.c_str())
                                               : Invoer_Tekst(TXT_UITGESCHAKELD, r.waarde.c_str()));
        return false;
    }
    HWND ouder = GetParent(control);
    const auto melden = [&](int wat) {
        SendMessageA(ouder, WM_COMMAND, MAKEWPARAM(v.control, wat), reinterpret_cast<LPARAM>(control));
    };
    switch (v.soort) {
        case ModuleVeldSoort::Tekst:
            melden(EN_SETFOCUS);
            SetWindowTextA(control, r.waarde.c_str());
            SendMessageA(control, EM_SETMODIFY, TRUE, 0);
            melden(EN_CHANGE);
            melden(EN_KILLFOCUS);
            return true;
        case ModuleVeldSoort::ComboTekst: {
            LRESULT i = Keuze(control, r.waarde);
            if (i == CB_ERR && m.andereNaam) {
                const std::string ander = m.andereNaam(v.naam, r.waarde, control);
                if (!ander.empty()) i = Keuze(control, ander);
            }
            if (i != CB_ERR) SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            if (i == CB_ERR) {
                if ((GetWindowLongA(control, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST ||
                    (!vrij && SendMessageA(control, CB_GETCOUNT, 0, 0) > 0)) {
                    Invoer_Weiger(pad, r.nr, r.veld, Invoer_Tekst(TXT_NIET_IN_LIJST_KEUZE, r.waarde.c_str(), Keuzes(control).c_str()));
                    return false;
                }
                // Typing into the combo's edit field leaves no item selected.
                SendMessageA(control, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
                SetWindowTextA(control, r.waarde.c_str());
                melden(CBN_EDITCHANGE);
            } else {
                melden(CBN_SELCHANGE);
                if (m.keuzeGeweigerd)
                    if (const std::string reden = m.keuzeGeweigerd(v.naam, control); !reden.empty()) {
                        Invoer_Weiger(pad, r.nr, r.veld, reden);
                        return false;
                    }
            }
            melden(CBN_KILLFOCUS);
            return true;
        }
        case ModuleVeldSoort::Cel: {
            // As the user: the cell made current, F2 opens its editor, the text, Enter ends it.
            auto* grid = dynamic_cast<CBCGPGridCtrl*>(CWnd::FromHandlePermanent(control));
            if (grid && grid->IsEditing()) {
                SendMessageA(grid->GetInPlaceEditor(), WM_KEYDOWN, VK_ESCAPE, 0);
                win32::PumpMessages();
            }
            if (grid) grid->SetCurSel(v.rij, v.kolom);
            if (!grid || grid->GetCurRow() != v.rij || grid->GetCurColumn() != v.kolom) {
                Fout(Invoer_Tekst(TXT_GEEN_PAGINA, v.control));
                return false;
            }
            SendMessageA(control, WM_KEYDOWN, VK_F2, 0);
            HWND editor = grid->GetInPlaceEditor();
            if (!editor) {
                Fout(Invoer_Tekst(TXT_GEEN_PAGINA, v.control));
                return false;
            }
            SetWindowTextA(editor, r.waarde.c_str());
            SendMessageA(editor, EM_SETMODIFY, TRUE, 0);
            SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
            win32::PumpMessages();
            return true;
        }
        case ModuleVeldSoort::Vinkje: {
            const bool ja = r.waarde == "ja" || r.waarde == "1";
            if (!ja && r.waarde != "nee" && r.waarde != "0") {
                Invoer_Weiger(pad, r.nr, r.veld, Invoer_Tekst(TXT_JA_NEE, r.waarde.c_str()));
                return false;
            }
            SendMessageA(control, BM_SETCHECK, ja ? BST_CHECKED : BST_UNCHECKED, 0);
            melden(BN_CLICKED);
            return true;
        }
        default: break;  // a record field is not typed into the page
    }
    return false;
}

// A message box's caption as a key of the input ("Staalsoort" -> "staalsoort"): the field it
// refuses, where a key of that name was typed.
std::string AlsSleutel(std::string t) {
    for (char& c : t)
        c = std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : '_';
    return t;
}

// The control of a field, for reading it back: none for a field on a tab or in a grid (reaching
// it would click the tab or open the cell).
HWND VeldControl(HWND pagina, const ModuleVeld& v) {
    if (v.tab >= 0 || v.soort == ModuleVeldSoort::Cel) return nullptr;
    if (v.pagina) {
        HWND anker = GetDlgItem(pagina, v.pagina);
        if (!anker) anker = win32::FindDescendant(pagina, v.pagina);
        return anker ? GetDlgItem(GetParent(anker), v.control) : nullptr;
    }
    HWND control = GetDlgItem(pagina, v.control);
    return control ? control : win32::FindDescendant(pagina, v.control);
}

// The fields the input file left out, with the value the page holds for them, before the
// module's report: what the calculation takes without its being given is on paper. With
// `alleen`, only the lines among those (a project's part: see Draai); without a report, the
// lines are answered, not printed.
// `nieuw`: the lines of the page on a new record. A project's part (`project`) lists only the
// lines among those; an input file lists those as the page's defaults and the others (a value the
// page derived from other fields: a load factor of the consequence class, a snow coefficient of
// the roof) apart, as derived, not as a default that docs/module.md would give otherwise. A value
// the host sets from a given field (`volgt`) is the default its page names.
std::vector<std::string> StandaardWaarden(CKrgPagina* rapport, HWND pagina, const ModuleDefinitie& m,
                                          const std::vector<Regel>& regels,
                                          const std::vector<std::string>* nieuw = nullptr, bool project = false) {
    std::vector<std::string> uit, afgeleid;
    for (const ModuleVeld& v : m.velden) {
        if (v.soort != ModuleVeldSoort::Tekst && v.soort != ModuleVeldSoort::ComboTekst && v.soort != ModuleVeldSoort::Vinkje)
            continue;
        if (std::any_of(regels.begin(), regels.end(), [&](const Regel& r) { return r.nr != 0 && r.veld == v.naam; }))
            continue;
        HWND control = VeldControl(pagina, v);
        if (!control) continue;
        std::string waarde;
        if (v.soort == ModuleVeldSoort::Vinkje) {
            waarde = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? "ja" : "nee";
        } else {
            char buf[256] = {};
            GetWindowTextA(control, buf, sizeof buf);
            waarde = buf;
            const size_t b = waarde.find_first_not_of(' ');
            waarde = b == std::string::npos ? std::string() : waarde.substr(b, waarde.find_last_not_of(' ') - b + 1);
            // A number as an engineer reads it, not in the field's exponent form.
            double getal = 0.0;
            if (waarde.find_first_of("eE") != std::string::npos && Invoer_Getal(waarde, getal)) {
                std::snprintf(buf, sizeof buf, "%.6g", getal);
                waarde = buf;
            }
        }
        if (waarde.empty()) continue;
        const std::string regel = Invoer_Tekst(TXT_STANDAARD, v.naam, waarde.c_str());
        const bool gevolgd =
            std::any_of(regels.begin(), regels.end(), [&](const Regel& r) { return r.nr == 0 && r.veld == v.naam; });
        const bool vanAndere = m.afgeleid && !gevolgd && m.afgeleid(control, v.naam);
        if (!nieuw || gevolgd || (!vanAndere && std::find(nieuw->begin(), nieuw->end(), regel) != nieuw->end()))
            uit.push_back(regel);
        else if (!project)
            afgeleid.push_back(Invoer_Tekst(TXT_AFGELEID, v.naam, waarde.c_str()));
    }
    if (!rapport) return uit;
    const int32_t font = rapport->font;
    krg_Sel_font(rapport, 2);
    const auto blok = [&](unsigned kop, const std::vector<std::string>& lijst) {
        if (lijst.empty()) return;
        krg_PrintLine(rapport, Invoer_Tekst(kop).c_str(), -1);
        for (const std::string& regel : lijst) krg_PrintLine(rapport, regel.c_str(), -1);
        krg_PrintSkipLine(rapport, 1);
    };
    blok(project ? TXT_STANDAARD_KOP_PROJECT : TXT_STANDAARD_KOP, uit);
    blok(TXT_AFGELEID_KOP, afgeleid);
    krg_Sel_font(rapport, font);
    return uit;
}

// A control's whole text.
std::string Venstertekst(HWND control) {
    std::string t(static_cast<size_t>(std::max(GetWindowTextLengthA(control), 0)) + 1, '\0');
    GetWindowTextA(control, t.data(), static_cast<int>(t.size()));
    return t.c_str();
}

// The text a field of the page shows (a record field: its value), as the user reads it; false for
// a field without a text (a check box) or one the page lacks. A field on a tab is read on its
// tab, which is then shown again as it was.
bool LeesVeld(HWND pagina, const ModuleVeld& v, const std::vector<uint8_t>& record, std::string& tekst, HWND* control) {
    char buf[256] = {};
    *control = nullptr;
    const size_t plaats = static_cast<size_t>(v.control < 0 ? 0 : v.control);
    switch (v.soort) {
        case ModuleVeldSoort::RecordGetal:
        case ModuleVeldSoort::RecordFloat:
        case ModuleVeldSoort::RecordGeheel: {
            const size_t n = v.soort == ModuleVeldSoort::RecordGetal ? sizeof(double) : 4;
            if (v.control < 0 || plaats + n > record.size()) return false;
            double d = 0.0;
            if (v.soort == ModuleVeldSoort::RecordGetal) {
                std::memcpy(&d, record.data() + plaats, sizeof d);
            } else if (v.soort == ModuleVeldSoort::RecordFloat) {
                float f = 0.0f;
                std::memcpy(&f, record.data() + plaats, sizeof f);
                d = f;
            } else {
                int32_t i = 0;
                std::memcpy(&i, record.data() + plaats, sizeof i);
                d = i;
            }
            std::snprintf(buf, sizeof buf, "%.17g", d);
            tekst = buf;
            return true;
        }
        case ModuleVeldSoort::Tekst:
        case ModuleVeldSoort::ComboTekst:
        case ModuleVeldSoort::Cel: break;
        default: return false;
    }
    if (v.soort == ModuleVeldSoort::Cel) {
        HWND anker = win32::FindDescendant(pagina, v.control);
        for (HWND p = anker ? GetWindow(anker, GW_HWNDFIRST) : nullptr; p; p = GetWindow(p, GW_HWNDNEXT)) {
            auto* grid = dynamic_cast<CBCGPGridCtrl*>(CWnd::FromHandlePermanent(p));
            CBCGPGridRow* rij = grid ? grid->GetRow(v.rij) : nullptr;
            CBCGPGridItem* cel = rij ? rij->GetItem(v.kolom) : nullptr;
            if (!cel) continue;
            tekst = cel->GetText().GetString();
            *control = p;
            return true;
        }
        return false;
    }
    if (v.tab >= 0) {
        HWND tabs = win32::FindDescendant(pagina, v.pagina);
        const LRESULT was = tabs ? SendMessageA(tabs, TCM_GETCURSEL, 0, 0) : -1;
        if (!tabs || SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(v.tab), 0) != v.tab) return false;
        for (HWND p = GetWindow(tabs, GW_CHILD); p && !*control; p = GetWindow(p, GW_HWNDNEXT))
            if (GetWindowLongA(p, GWL_STYLE) & WS_VISIBLE) *control = GetDlgItem(p, v.control);
        if (*control) tekst = Venstertekst(*control);
        if (was >= 0) SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(was), 0);
        return *control != nullptr;
    }
    *control = VeldControl(pagina, v);
    if (!*control) return false;
    tekst = Venstertekst(*control);
    return true;
}

// A part of a project: the values its record holds, as its page shows them, are checked as the
// module job checks those of an input file. Nothing is calculated on a value that is no finite
// number, no number where the field takes one, beyond the plausible range of its quantity, or a
// list's choice the list does not have. `regels` and `controls` get the fields read, so that a
// refusal of the page's own check names its field; false after the refusal (`weiger`).
bool DeelAanvaard(HWND pagina, const ModuleDefinitie& m, const std::vector<uint8_t>& record, std::vector<Regel>& regels,
                  std::vector<std::pair<HWND, const Regel*>>& controls,
                  const std::function<void(int, const std::string&, const std::string&)>& weiger) {
    regels.reserve(m.velden.size());  // the controls point into it
    // The reference period the part stores, which no field shows: the design working life
    // categories of EN 1990 Table 2.1 end at 100 years.
    if (m.referentieperiode >= 0 && static_cast<size_t>(m.referentieperiode) + sizeof(int32_t) <= record.size()) {
        int32_t jaren = 0;
        std::memcpy(&jaren, record.data() + m.referentieperiode, sizeof jaren);
        if (jaren < 1 || jaren > 100) {
            weiger(0, "referentieperiode", Invoer_Tekst(TXT_REFERENTIEPERIODE, static_cast<int>(jaren)));
            return false;
        }
    }
    for (const ModuleVeld& v : m.velden) {
        std::string tekst;
        HWND control = nullptr;
        if (!LeesVeld(pagina, v, record, tekst, &control)) continue;
        const size_t b = tekst.find_first_not_of(' '), e = tekst.find_last_not_of(' ');
        tekst = b == std::string::npos ? std::string() : tekst.substr(b, e - b + 1);
        // A stored value beyond an int, which the page holds at the int's bound, is named as the
        // record holds it.
        double opgeslagen = 0.0;
        if (m.geheelInRecord && (tekst == "-2147483648" || tekst == "2147483647") &&
            m.geheelInRecord(record.data(), v.naam, opgeslagen)) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.17g", opgeslagen);
            tekst = buf;
        }
        // A number the page writes out in full (a stored value near the double's bound) is named
        // by its value.
        char* eind = nullptr;
        const double lang = tekst.size() >= 24 ? std::strtod(tekst.c_str(), &eind) : 0.0;
        if (eind && *eind == '\0' && eind != tekst.c_str()) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.6g", lang);
            tekst = buf;
        }
        regels.push_back({0, v.naam, tekst});
        if (control) controls.emplace_back(control, &regels.back());
        // A list the record names no item of (a stored index beyond it).
        if (v.soort == ModuleVeldSoort::ComboTekst && control && IsWindowEnabled(control) &&
            (GetWindowLongA(control, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST && SendMessageA(control, CB_GETCOUNT, 0, 0) > 0 &&
            SendMessageA(control, CB_GETCURSEL, 0, 0) == CB_ERR) {
            weiger(0, v.naam, Invoer_Tekst(TXT_GEEN_KEUZE));
            return false;
        }
        if (v.soort == ModuleVeldSoort::ComboTekst && control && m.keuzeGeweigerd)
            if (const std::string reden = m.keuzeGeweigerd(v.naam, control); !reden.empty()) {
                weiger(0, v.naam, reden);
                return false;
            }
        if (tekst.empty()) continue;
        double getal = 0.0;
        std::string reden;
        if (Invoer_NietEindig(tekst)) {
            weiger(0, v.naam, Invoer_Tekst(TXT_NIET_EINDIG, tekst.c_str()));
            return false;
        }
        if (NeemtGetal(m, v) && !Invoer_Getal(tekst, getal)) {
            weiger(0, v.naam, Invoer_Tekst(TXT_GEEN_GETAL_VELD, tekst.c_str()));
            return false;
        }
        if (Invoer_Getal(tekst, getal) && !Invoer_Aannemelijk(getal, Module_VeldGrootheid(m.naam, v.naam), tekst, reden)) {
            weiger(0, v.naam, reden);
            return false;
        }
    }
    return true;
}

bool IsRecordVeld(const ModuleVeld& v) {
    return v.soort == ModuleVeldSoort::RecordGetal || v.soort == ModuleVeldSoort::RecordGeheel ||
           v.soort == ModuleVeldSoort::RecordFloat || v.soort == ModuleVeldSoort::RecordTekst;
}

// A value straight into the record, checked against the field's room and kind.
bool VulRecordVeld(std::vector<uint8_t>& record, const ModuleVeld& v, const Regel& r, const std::string& pad) {
    const size_t plaats = static_cast<size_t>(v.control < 0 ? 0 : v.control);
    const size_t grootte = v.soort == ModuleVeldSoort::RecordGetal    ? sizeof(double)
                           : v.soort == ModuleVeldSoort::RecordTekst ? static_cast<size_t>(v.pagina > 0 ? v.pagina : 0)
                                                                       : sizeof(int32_t);
    if (v.control < 0 || grootte == 0 || plaats + grootte > record.size()) {
        Fout(Invoer_Tekst(TXT_GEEN_PAGINA, v.control));
        return false;
    }
    if (v.soort == ModuleVeldSoort::RecordTekst) {
        if (r.waarde.size() >= grootte) {
            Invoer_Weiger(pad, r.nr, r.veld, Invoer_Tekst(TXT_TE_LANG, static_cast<int>(grootte - 1)));
            return false;
        }
        std::memset(record.data() + plaats, 0, grootte);
        std::memcpy(record.data() + plaats, r.waarde.data(), r.waarde.size());
        return true;
    }
    double getal = 0.0;
    if (!Invoer_Getal(r.waarde, getal) || (v.soort == ModuleVeldSoort::RecordGeheel &&
                                           (getal != std::trunc(getal) || std::fabs(getal) > 2.0e9))) {
        Invoer_Weiger(pad, r.nr, r.veld, Invoer_Tekst(TXT_GEEN_GETAL, r.waarde.c_str()));
        return false;
    }
    if (v.soort == ModuleVeldSoort::RecordGetal) {
        std::memcpy(record.data() + plaats, &getal, sizeof getal);
    } else if (v.soort == ModuleVeldSoort::RecordFloat) {
        const float f = static_cast<float>(getal);
        std::memcpy(record.data() + plaats, &f, sizeof f);
    } else {
        const int32_t n = static_cast<int32_t>(getal);
        std::memcpy(record.data() + plaats, &n, sizeof n);
    }
    return true;
}

// A line typed while its field was on, whose field a key later in the file switches off, is not
// used: it is refused by its line, naming that key. False after the refusal.
bool NietLaterUitgeschakeld(const ModuleDefinitie& m, const std::vector<std::pair<HWND, const Regel*>>& controls,
                            const std::string& pad) {
    for (const auto& [control, r] : controls) {
        if (!control || r->nr == 0 || IsWindowEnabled(control)) continue;
        std::string sleutel = m.schakelaar ? m.schakelaar(r->veld) : std::string();
        if (sleutel.empty() && m.uitschakelaar) sleutel = m.uitschakelaar(r->veld);
        if (sleutel.empty()) continue;
        Invoer_Weiger(pad, r->nr, r->veld, Invoer_Tekst(TXT_LATER_UITGESCHAKELD, r->waarde.c_str(), sleutel.c_str()));
        return false;
    }
    return true;
}

// A field that a key of the file switches on, left out, whose value the page then holds at 0 is
// refused as missing: a section shape without its further dimensions would be calculated as
// another (Vorm 3 with a flange of 0 as the rectangle). False after the refusal.
bool Ingeschakeld(HWND pagina, const ModuleDefinitie& m, const std::vector<Regel>& regels, const std::string& pad) {
    if (!m.schakelaar) return true;
    const auto gegeven = [&](const std::string& veld) {
        return std::any_of(regels.begin(), regels.end(), [&](const Regel& r) { return r.nr != 0 && r.veld == veld; });
    };
    for (const ModuleVeld& v : m.velden) {
        const std::string schakelaar = m.schakelaar(v.naam);
        if (schakelaar.empty() || gegeven(v.naam) || !gegeven(schakelaar)) continue;
        HWND control = VeldControl(pagina, v);
        double getal = 0.0;
        if (!control || !IsWindowEnabled(control)) continue;
        std::string tekst = Venstertekst(control);
        tekst.erase(0, tekst.find_first_not_of(' '));
        if (!Invoer_Getal(tekst.substr(0, tekst.find_last_not_of(' ') + 1), getal) || getal != 0.0) continue;
        // The missing field has no line: the refusal stands at the line of the key that switches it on.
        const auto bij = std::find_if(regels.rbegin(), regels.rend(),
                                      [&](const Regel& r) { return r.nr != 0 && r.veld == schakelaar; });
        Invoer_Weiger(pad, bij->nr, v.naam, Invoer_Tekst(TXT_INGESCHAKELD_ONTBREEKT, schakelaar.c_str()));
        return false;
    }
    return true;
}

template <class F>
F Functie(HMODULE m, const char* naam) {
    F f = m ? reinterpret_cast<F>(GetProcAddress(m, naam)) : nullptr;
    if (!f) Fout(Invoer_Tekst(TXT_EXPORT, naam));
    return f;
}

}  // namespace

bool Module_Registreer(const ModuleDefinitie& module) {
    Lijst().push_back(module);
    return true;
}

const std::vector<ModuleDefinitie>& Module_Lijst() { return Lijst(); }

const ModuleDefinitie* Module_Zoek(const std::string& naam) {
    for (const ModuleDefinitie& m : Lijst())
        if (naam == m.naam) return &m;
    return nullptr;
}

int Module_Job(const std::vector<std::string>& argumenten) {
    std::vector<std::string> args;
    std::string pdf, txt, schets;
    for (size_t i = 0; i < argumenten.size(); ++i) {
        const std::string& a = argumenten[i];
        if ((a == "--pdf" || a == "--txt" || a == "--schets") && i + 1 < argumenten.size()) {
            (a == "--pdf" ? pdf : a == "--txt" ? txt : schets) = argumenten[i + 1];
            ++i;
        } else if (a.rfind("--", 0) == 0) {
            Uitvoer_OnbekendeOptie("module", a, {"--pdf", "--txt", "--schets"});
            return RC_FOUT;
        } else {
            args.push_back(argumenten[i]);
        }
    }
    std::string namen;
    for (const ModuleDefinitie& m : Lijst()) namen += std::string(namen.empty() ? "" : ", ") + m.naam;
    if (args.size() != 2) {
        Fout(Invoer_Tekst(TXT_GEBRUIK, namen.c_str()));
        return RC_FOUT;
    }
    const ModuleDefinitie* module = Module_Zoek(args[0]);
    if (!module) {
        Fout(Invoer_Tekst(TXT_ONBEKENDE_MODULE, args[0].c_str(), namen.c_str()));
        return RC_FOUT;
    }
    if (!Uitvoer_Controleer({args[1]}, {{"--pdf", pdf}, {"--txt", txt}, {"--schets", schets}})) return RC_FOUT;
    std::vector<uint8_t> record(module->recordGrootte, 0);
    CKrgPagina rapport;
    krg_StartRapport(&rapport, "");
    ModuleBibliotheek bibliotheek;
    // The new record after the library's start, so that the package folders it may use are set.
    if (module->beginRecord) module->beginRecord(record.data());
    bibliotheek.Schets(schets);
    int rc = bibliotheek.Gestart() ? bibliotheek.Draai(*module, args[1], record, &rapport) : 2;
    if (rc == 0) {
        // The verdict ends the report (and so the output, which is the report's text).
        rc = Rapport_Oordeel(&rapport, bibliotheek.Oordeel(), nullptr);
        if (!pdf.empty() && !Uitvoer_Schrijf(pdf, [&](const std::string& p) { return krg_SchrijfPdf(&rapport, p.c_str()) != 0; })) {
            Fout(Invoer_Tekst(TXT_SCHRIJVEN, pdf.c_str()));
            rc = RC_FOUT;
        }
        // The text report goes to the file when one is given, and always to the output.
        if (!Uitvoer_Tekst(&rapport, txt)) {
            Fout(Invoer_Tekst(TXT_SCHRIJVEN, txt.empty() ? "-" : txt.c_str()));
            rc = RC_FOUT;
        }
        return rc;
    }
    // Input refused by the host or the page, or a host error.
    return RC_FOUT;
}

struct ModuleBibliotheek::Staat {
    HMODULE bibliotheek = nullptr;
    int32_t (*einde)(HWND) = nullptr;
    std::unique_ptr<CDialog> venster;
    HINSTANCE tekst = nullptr;
    RapportOordeel oordeel;
    std::string schets;  // where the page's sketch goes, empty for nowhere
    // the part of a project that Draai runs without an input file: its file, number and title
    std::string project, titel;
    int nummer = 0;
};

void ModuleBibliotheek::Schets(const std::string& pad) { staat_->schets = pad; }

void ModuleBibliotheek::Onderdeel(const std::string& project, int nummer, const std::string& titel) {
    staat_->project = project;
    staat_->nummer = nummer;
    staat_->titel = titel;
}

ModuleBibliotheek::ModuleBibliotheek() : staat_(std::make_unique<Staat>()) {
    HMODULE bibliotheek = LoadLibraryA("krcon");
    using Init = int32_t (*)(HWND, HINSTANCE, void*, int32_t);
    using InitApp = int32_t (*)(HINSTANCE, CQnApplicationInfo*, void*);
    using Einde = int32_t (*)(HWND);
    auto init = Functie<Init>(bibliotheek, "KrConInit");
    auto initApp = Functie<InitApp>(bibliotheek, "KrCon_InitApp");
    auto einde = Functie<Einde>(bibliotheek, "KrConEnd");
    if (!init || !initApp || !einde) {
        if (bibliotheek) FreeLibrary(bibliotheek);
        return;
    }
    static CQnApplicationInfo info;
    info.m_strAppTitle = "krcon-host";
    staat_->tekst = KRLIB_GetTxtLib();
    RegistreerHostSjabloon();
    staat_->venster = std::make_unique<CDialog>();
    if (!staat_->venster->Create(kHostSjabloon, nullptr)) {
        staat_->venster.reset();
        FreeLibrary(bibliotheek);
        return;
    }
    init(staat_->venster->m_hWnd, staat_->tekst, nullptr, 1);
    initApp(staat_->tekst, &info, nullptr);
    // The modules' data tables go into the user folder as the installation puts them there, for
    // every job that runs modules (a project's parts come with their records, not through a
    // module's new record).
    const std::string bron = krlib::ResourceRoot() + "/data/";
    const char* gebruiker = QN_GetUserDir(QN_SettingGetCurrentPakketSubDir());
    for (const char* tabel : {HOUT_AFM_BESTAND, "QNHKLNDR.DAT"})
        QN_CopyFile(tabel, bron.c_str(), gebruiker, QN_COPY_IF_MISSING);
    staat_->bibliotheek = bibliotheek;
    staat_->einde = einde;
}

ModuleBibliotheek::~ModuleBibliotheek() {
    if (!staat_->bibliotheek) return;
    staat_->einde(staat_->venster->m_hWnd);
    staat_->venster->DestroyWindow();
}

bool ModuleBibliotheek::Gestart() const { return staat_->bibliotheek != nullptr; }

const RapportOordeel& ModuleBibliotheek::Oordeel() const { return staat_->oordeel; }

int ModuleBibliotheek::Draai(const ModuleDefinitie& m, const std::string& invoer, std::vector<uint8_t>& record,
                             CKrgPagina* rapport) {
    const ModuleDefinitie* module = &m;
    std::vector<Regel> regels;
    RapportGegevens kader;
    staat_->oordeel = RapportOordeel{};
    if (!invoer.empty() && !LeesInvoer(invoer, *module, regels, kader)) return 2;
    if (!Gestart() || record.size() != module->recordGrootte) return 2;
    using Maak = HWND (*)(KrConHostPart*, void*, void*, HWND*);
    using Controle = int32_t (*)(void*);
    using Reken = int32_t (*)(CKrgPagina*, void*, const char*, void*);
    auto maak = Functie<Maak>(staat_->bibliotheek, module->maakExport);
    auto controle = module->controleExport ? Functie<Controle>(staat_->bibliotheek, module->controleExport) : nullptr;
    auto reken = Functie<Reken>(staat_->bibliotheek, module->rekenExport);
    if (!maak || (module->controleExport && !controle) || !reken) return 2;
    // The record's own fields before the page is made on it.
    for (const Regel& r : regels)
        for (const ModuleVeld& v : module->velden)
            if (r.veld == v.naam && IsRecordVeld(v) && !VulRecordVeld(record, v, r, invoer)) return 1;

    void* hostData = staat_->tekst;
    const auto maakPagina = [&](HostDeel& d, std::vector<uint8_t>& r, HWND* p) {
        return module->maakAanroep ? module->maakAanroep(reinterpret_cast<ModuleExport>(maak), &d, hostData, r.data(), p)
                                   : maak(&d, hostData, r.data(), p);
    };
    // The container belongs to the host part: destroyed with the host window.
    const auto sluitPagina = [&](HostDeel& d) {
        if (!d.object_) return;
        CWnd* c = static_cast<CWnd*>(d.object_);
        if (IsWindow(c->m_hWnd)) c->DestroyWindow();
        if (!module->zelfOpruimend) delete c;
    };
    // The page on a new record: a value left out is the page's default where it shows the same. A
    // project's part holds every field, typed or not, and cannot tell which were typed: a value
    // is listed as the module's own only there.
    std::vector<std::string> standaard;
    if (rapport) {
        std::vector<uint8_t> nieuw(module->recordGrootte, 0);
        if (module->beginRecord) module->beginRecord(nieuw.data());
        HostDeel d(staat_->venster.get());
        HWND p = nullptr;
        if (maakPagina(d, nieuw, &p) && p) standaard = StandaardWaarden(nullptr, p, *module, {});
        sluitPagina(d);
    }

    // The module's page on the host's record, the user's input.
    HostDeel deel(staat_->venster.get());
    size_t gezien = win32::RecordedMessageBoxes().size();
    HWND pagina = nullptr;
    HWND container = maakPagina(deel, record, &pagina);
    int rc = 0;
    if (!container || !pagina) {
        Fout(Invoer_Tekst(TXT_GEEN_PAGINA, 0));
        rc = 2;
    }
    // A refusal names the input file's line, or a project's part.
    const auto weiger = [&](int nr, const std::string& veld, const std::string& tekst) {
        if (!invoer.empty()) {
            Invoer_Weiger(invoer, nr, veld, tekst);
            return;
        }
        Fout(Invoer_Tekst(TXT_ONDERDEEL, win32::Utf8ToCp1252(staat_->project).c_str(), staat_->nummer, staat_->titel.c_str(),
                          win32::Utf8ToCp1252(veld).c_str(), tekst.c_str()));
    };
    std::vector<std::pair<HWND, const Regel*>> controls;  // the controls typed into, with their lines
    std::vector<Regel> deelRegels;  // a project's part: the fields its page shows
    if (rc == 0 && invoer.empty() && !DeelAanvaard(pagina, *module, record, deelRegels, controls, weiger)) rc = 1;
    for (const Regel& r : regels) {
        if (rc != 0) break;
        for (const ModuleVeld& v : module->velden) {
            HWND control = nullptr;
            const size_t voor = win32::RecordedMessageBoxes().size();
            if (r.veld == v.naam && !IsRecordVeld(v) &&
                !VulVeld(pagina, *module, v, r, invoer, &control))
                rc = 1;
            if (control) controls.emplace_back(control, &r);
            // A page that answers a value with a message (and puts a value of its own in the field)
            // refuses it: nothing is calculated on a value other than the one given.
            const auto& boxen = win32::RecordedMessageBoxes();
            if (rc == 0 && boxen.size() > voor) {
                MeldingenDoorgeven(gezien);
                const std::string melding = Invoer_Melding(boxen.back().caption, boxen.back().text, true);
                // A box whose caption is another key typed ("Staalsoort", checked again as a later
                // field is typed) refuses that key's line, not the line being typed.
                const Regel* bij = &r;
                for (const Regel& eerder : regels)
                    if (AlsSleutel(eerder.veld) == AlsSleutel(boxen.back().caption)) bij = &eerder;
                Invoer_Weiger(invoer, bij->nr, bij->veld, Invoer_Tekst(TXT_VELD_GEWEIGERD, bij->waarde.c_str(), melding.c_str()));
                rc = 1;
            }
        }
    }
    if (rc == 0 && !invoer.empty() && !NietLaterUitgeschakeld(*module, controls, invoer)) rc = 1;
    if (rc == 0 && !invoer.empty() && !Ingeschakeld(pagina, *module, regels, invoer)) rc = 1;
    // A page's check that refuses a value names its field: by the caption of its box where that
    // is a key typed ("Staalsoort"), else by the focus it put on the field. A check that reads
    // the fields one by one leaves the focus on the last it read, and one that shows a box alone
    // leaves it where it was: neither names the field refused. With neither, no line is named;
    // the module's refusal and its message stand.
    HWND focusVoor = nullptr;
    const auto geweigerdVeld = [&] {
        HWND focus = GetFocus();
        const auto& boxen = win32::RecordedMessageBoxes();
        const std::string melding = boxen.empty() ? std::string() : Invoer_Melding(boxen.back().caption, boxen.back().text, true);
        const auto binnen = [&](HWND control) {
            for (HWND w = focus; w; w = GetParent(w))
                if (w == control) return true;
            return false;
        };
        const std::string kop = boxen.empty() ? std::string() : AlsSleutel(boxen.back().caption);
        const bool perKop = std::any_of(controls.begin(), controls.end(),
                                        [&](const auto& c) { return !kop.empty() && AlsSleutel(c.second->veld) == kop; });
        for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
            const bool aangewezen = perKop ? AlsSleutel(it->second->veld) == kop : focus && focus != focusVoor && binnen(it->first);
            if (!aangewezen) continue;
            weiger(it->second->nr, it->second->veld, Invoer_Tekst(TXT_VELD_GEWEIGERD, it->second->waarde.c_str(), melding.c_str()));
            return;
        }
    };
    MeldingenDoorgeven(gezien);
    // The page's sketch as the page shows it with the input typed: painted, then drawn to a scratch
    // file that takes the place of the sketch's file once the part is calculated.
    std::string klad;
    if (rc == 0 && !staat_->schets.empty()) {
        SendMessageA(pagina, WM_PAINT, 0, 0);
        CKrgPagina* tekening = krg_SchermTekening(pagina);
        char naam[] = "/tmp/krcon-host-schetsXXXXXX.png";
        const int fd = tekening && !tekening->Figuren().empty() ? mkstemps(naam, 4) : -1;
        if (fd >= 0) {
            close(fd);
            klad = naam;
        }
        if (!tekening || tekening->Figuren().empty()) {
            Fout(Invoer_Tekst(TXT_GEEN_SCHETS, module->naam));
            rc = 1;
        } else if (klad.empty() || !krg_SchrijfFiguurPngPassend(tekening, 0, klad.c_str(), 96.0f, 5.0f)) {
            Fout(Invoer_Tekst(TXT_SCHRIJVEN, staat_->schets.c_str()));
            rc = 1;
        }
    }
    // Nothing is calculated on input the page refuses.
    const auto gecontroleerd = [&] {
        return module->controleAanroep ? module->controleAanroep(reinterpret_cast<ModuleExport>(controle), record.data())
                                       : controle(record.data());
    };
    focusVoor = GetFocus();
    if (rc == 0 && controle && gecontroleerd() != 1) {
        MeldingenDoorgeven(gezien);
        geweigerdVeld();
        Fout(Invoer_Tekst(TXT_GEWEIGERD, module->naam));
        rc = 1;
    }
    // Nothing is calculated on a value the page replaced by another without a word.
    for (const Regel& r : regels) {
        std::string inRecord;
        if (rc != 0 || !module->waardeVervangen || !module->waardeVervangen(record.data(), r.veld, r.waarde, inRecord))
            continue;
        Invoer_Weiger(invoer, r.nr, r.veld, Invoer_Tekst(TXT_VERVANGEN, r.waarde.c_str(), inRecord.c_str()));
        rc = 1;
    }
    if (rc == 0 && rapport) {
        // The report frame of the input file's keys, as the package host gives every part's page.
        if (!invoer.empty()) {
            kader.invoer = std::filesystem::path(invoer).filename().string();
            kader.titel = Invoer_Tekst(TXT_TITEL, module->naam);
            Rapport_Huidig() = kader;
            Rapport_Kader(rapport, kader);
        }
        StandaardWaarden(rapport, pagina, *module, regels, &standaard, invoer.empty());
        const size_t blad = rapport->Bladen().empty() ? 0 : rapport->Bladen().size() - 1;
        const size_t item = rapport->Bladen().empty() ? 0 : rapport->Bladen().back().items.size();
        const int32_t berekend = module->rekenAanroep
                                     ? module->rekenAanroep(reken, rapport, hostData, nullptr, record.data())
                                     : reken(rapport, hostData, nullptr, record.data());
        MeldingenDoorgeven(gezien);
        RapportOordeel& o = staat_->oordeel;
        float uc = 0.0f;
        const int r = module->oordeel ? module->oordeel(record.data(), &uc) : -2;
        const std::string fout = FoutRegel(rapport, blad, item);
        if (berekend == 0 || r == 0 || !fout.empty()) {
            o.soort = RapportOordeel::NietGetoetst;
            o.reden = fout.empty() ? Invoer_Tekst(TXT_NIET_BEREKEND, module->naam) : fout;
            if (berekend != 0 && r == 0 && fout.empty() && module->nietGetoetst) o.reden = module->nietGetoetst(record.data());
        } else if (r == 1) {
            o = Rapport_Uc(uc, "");
        } else if (r == -1) {
            o.soort = RapportOordeel::GeenToets;
        } else {
            o = OordeelUitTekst(rapport, blad, item);
        }
        if (o.soort == RapportOordeel::VoldoetNiet && module->oordeelReden)
            if (const std::string wat = module->oordeelReden(record.data()); !wat.empty()) o.plaats = wat;
        if ((o.soort == RapportOordeel::Voldoet || o.soort == RapportOordeel::VoldoetNiet) && o.plaats.empty() &&
            module->oordeelPlaats)
            o.plaats = module->oordeelPlaats(record.data());
        // The record is the caller's to discard: the lists its calculation made go with the report.
        if (module->vrijRecord) module->vrijRecord(record.data());
    }
    if (!klad.empty()) {
        const auto kopie = [&](const std::string& p) {
            std::error_code ec;
            return std::filesystem::copy_file(klad, p, std::filesystem::copy_options::overwrite_existing, ec) && !ec;
        };
        if (rc == 0 && !Uitvoer_Schrijf(staat_->schets, kopie)) {
            Fout(Invoer_Tekst(TXT_SCHRIJVEN, staat_->schets.c_str()));
            rc = 1;
        }
        std::remove(klad.c_str());
    }
    sluitPagina(deel);
    return rc;
}
