/*
 * Fills, selects, reads and checks the shared controls of the steel pages and runs the profile
 * dialog for them. The profile name leads: its type decides hollow or not, and that decides which
 * list the production-method combo holds and which of the two production values counts, so the
 * combo is refilled before a choice is selected in it. Profile types pass the filter into one
 * shared list, whose order the type combo must keep for reading back. The grade table and its
 * selected index are shared too, and are rebuilt each time the dialog is opened with valid
 * arguments.
 */
#include "StaalModuleInvoer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include <string>

#include "KrConAntwoorden.h"
#include "KrConLaadObjecten.h"
#include "KrConMeldingen.h"
#include "KrConRekModel.h"
#include "ProfDlg.h"
#include "ProfVul.h"
#include "ProfielKeuzeRecord.h"
#include "StlProfMat.h"
#include "StlTypen.h"
#include "EditClass.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krlib.h"
#include "plat_krprf.h"

// Holds the types for the module code last passed to VulProfielTypenLijst; a fill for another code
// replaces them for every page.
std::vector<str_ProfielTypenLijst> ProfielTypenLijst;
std::vector<StaalSoortEntry> StaalSoortTabel;
// Index into StaalSoortTabel, -1 until the first build. StaalSoortTabel_Vul ends with a valid
// index, because it adds an entry when none fits.
int StaalSoortGekozen = -1;

namespace {

// Texts of the steel module pages (strings/staal_modules.tsv).
constexpr UINT TXT_STAALSOORT_KIEZEN = 61201;
constexpr UINT TXT_STAALSOORT = 61202;
constexpr UINT TXT_STAALSOORT_ONBEKEND = 87000;
constexpr UINT TXT_PROFIEL_ONBEKEND = 87001;
constexpr UINT TXT_PROFIEL = 87002;

// A longer text is cut to 511 characters. An id without a string leaves the zeroed buffer as it is
// and gives an empty text.
std::string Tekst(UINT id) {
    char buf[512] = {};
    LoadStringA(KRLIB_GetTxtLib(), id, buf, sizeof buf);
    return buf;
}

HWND Item(HWND pagina, int control) { return GetDlgItem(pagina, control); }

// Gives CB_ERR (-1) when nothing is selected, so callers have to test the index before using it.
int ComboKeuze(HWND pagina, int control) {
    return static_cast<int>(SendDlgItemMessageA(pagina, control, CB_GETCURSEL, 0, 0));
}
int ComboAantal(HWND pagina, int control) {
    return static_cast<int>(SendDlgItemMessageA(pagina, control, CB_GETCOUNT, 0, 0));
}
// Asks the length first, because CB_GETLBTEXT writes without knowing the buffer's size; the extra
// byte takes the closing zero. An invalid index gives an empty string.
std::string ComboItemTekst(HWND pagina, int control, int i) {
    const LRESULT n = SendDlgItemMessageA(pagina, control, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (n < 0) return "";
    std::string s(static_cast<size_t>(n) + 1, '\0');
    SendDlgItemMessageA(pagina, control, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(s.data()));
    // The reported length may exceed the real one, so the string is cut at the closing zero.
    s.resize(std::strlen(s.c_str()));
    return s;
}
// grootte counts characters without the closing zero, hence the + 1 in both places; a longer text
// is cut to grootte characters.
std::string VensterTekst(HWND pagina, int control, int grootte) {
    std::string s(static_cast<size_t>(grootte) + 1, '\0');
    GetDlgItemTextA(pagina, control, s.data(), grootte + 1);
    s.resize(std::strlen(s.c_str()));
    return s;
}

// Corrects the production choices for a profile: hollow sections take rolled 1 and hot or cold
// from the name (hot by default), others rolled or welded 1 or 2 (the profile's default when
// outside that range).
void CorrigeerProductieWijze(const char* naam, int hol, int32_t* gewalstGelast, int32_t* warmKoud) {
    if (hol) {
        if (gewalstGelast) *gewalstGelast = 1;
        if (warmKoud) {
            // The name outranks the value passed in. That value survives only when the name gives
            // neither method and the value is already hot or cold.
            const int32_t uitNaam = KRPRF_GetBuisKokerProdMethodeUitNaam(naam);
            if (uitNaam == KRPRF_PRODMETH_WARM || uitNaam == KRPRF_PRODMETH_KOUD)
                *warmKoud = uitNaam;
            else if (*warmKoud != KRPRF_PRODMETH_WARM && *warmKoud != KRPRF_PRODMETH_KOUD)
                *warmKoud = KRPRF_PRODMETH_WARM;
        }
    } else {
        if (gewalstGelast && *gewalstGelast != KRPRF_GEWALST && *gewalstGelast != KRPRF_GELAST)
            *gewalstGelast = KRPRF_GetDefaultGewalstOfGelast(naam);
        // Outside hollow sections hot or cold does not apply; 0 records that, as
        // LeesProductieMethode does too.
        if (warmKoud) *warmKoud = 0;
    }
}

}  // namespace

bool StaalIsHolProfiel(int type) { return type == PRF_BUIS || type == PRF_KOKER; }

// ---- the profile-type filter -------------------------------------------------------------------

uint8_t IsStaalProfielTypeOk(int32_t type32, int32_t code) {
    return KrGuard(uint8_t{0}, [&]() -> uint8_t {
        const int16_t type = static_cast<int16_t>(type32);
        // Regular I-shapes pass for each module code, except that HP is refused for 14, 15 and 36:
        // HP with code 13 gives 1, with code 14 gives 0.
        if (KRPRF_IsRegulierIvormigProfiel(type))
            return type == PRF_HP && (code == 14 || code == 15 || code == 36) ? 0 : 1;
        // Code 14 is shut out here and in each later test, so that module accepts regular I-shapes
        // other than HP and nothing else.
        if ((type == PRF_BUIS || type == PRF_KOKER) && code != 14) return 1;
        // The arbitrary member (36) checks channels, angles and tees as the steel job does: a mode
        // it cannot check (flexural-torsional buckling) ends "niet getoetst", not a refused profile.
        if ((KRPRF_IsProfKenmerk_U_Vormig(type) || KRPRF_IsProfKenmerk_L_Vormig(type) ||
             KRPRF_IsProfKenmerk_T_Vormig(type)) &&
            code != 14)
            return 1;
        // Strip needs one of the listed codes, so codes 12 and 15 refuse it; a round bar passes
        // for code 36 alone.
        if (type == PRF_STRIP) return code == 13 || code == 16 || code == 17 || code == 36 ? 1 : 0;
        if (type == PRF_ROND) return code == 36 ? 1 : 0;
        return 0;
    });
}

// ---- the message list slot ---------------------------------------------------------------------

KrGlobalArray StaalMeldingLijst_Lees(const StaalMeldingLijst& lijst) {
    // Copies the header, not the records: both headers point at the same block. After a call that
    // grows the list the header must go back through StaalMeldingLijst_Schrijf, or the slot keeps
    // the old pointer and count.
    KrGlobalArray a{};
    a.data = lijst.data.get();
    a.count = lijst.count;
    a.capacity = lijst.capacity;
    a.limit = lijst.limit;
    a.recordSize = lijst.recordSize;
    a.current = lijst.current;
    a.block = lijst.block;
    // A slot whose address no longer resolves holds no records.
    if (!a.data) a.count = a.capacity = 0, a.block = 0;
    return a;
}

void StaalMeldingLijst_Schrijf(StaalMeldingLijst& lijst, const KrGlobalArray& a) {
    lijst.data = a.data;
    lijst.count = a.count;
    lijst.capacity = a.capacity;
    lijst.limit = a.limit;
    lijst.recordSize = a.recordSize;
    lijst.current = a.current;
    lijst.block = a.block;
}

// ---- profile types -----------------------------------------------------------------------------

void VulProfielTypenLijst(int moduleCode) {
    ProfielTypenLijst.clear();
    HMODULE tekst = KRLIB_GetTxtLib();
    // Text 0 is skipped and the type numbers stop at 100, so a list of 31 texts gives types 1 to
    // 30.
    const int n = std::min(GetResTekstAantal(tekst, "PROFTDLG_NORMAAL") - 1, 100);
    for (int t = 1; t <= n; ++t) {
        if (!IsStaalProfielTypeOk(t, moduleCode)) continue;
        str_ProfielTypenLijst e{};
        e.type = static_cast<int16_t>(t);
        // The type number is also the number of its text; a name longer than 63 characters is cut.
        std::snprintf(e.naam, sizeof e.naam, "%s", GetResTekst(tekst, "PROFTDLG_NORMAAL", t));
        ProfielTypenLijst.push_back(e);
    }
}

void Combo_VulProfielTypen(HWND pagina, int control, int moduleCode) {
    // The list is rebuilt before the combo, so both hold the same types in the same order, as
    // LeesProfielType and Combo_SelecteerProfielType need.
    VulProfielTypenLijst(moduleCode);
    SendDlgItemMessageA(pagina, control, CB_RESETCONTENT, 0, 0);
    for (const str_ProfielTypenLijst& e : ProfielTypenLijst) {
        const LRESULT i = SendDlgItemMessageA(pagina, control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.naam));
        // The type is stored with the item for Combo_SelecteerOpItemData. A negative index means
        // the item was not added and there is nothing to attach it to.
        if (i >= 0) SendDlgItemMessageA(pagina, control, CB_SETITEMDATA, static_cast<WPARAM>(i), e.type);
    }
}

// Compares with regard to case and uses the position in the list as the combo index. A null or
// unknown name leaves the selection as it was.
void Combo_SelecteerProfielType(HWND pagina, int control, const char* naam) {
    if (!naam) return;
    for (size_t i = 0; i < ProfielTypenLijst.size(); ++i)
        if (std::strcmp(ProfielTypenLijst[i].naam, naam) == 0) {
            SendDlgItemMessageA(pagina, control, CB_SETCURSEL, i, 0);
            return;
        }
}

void Combo_SelecteerOpItemData(HWND pagina, int control, int type) {
    // Type 0 stands for no type yet and takes the first item; any other type that no item carries
    // leaves the selection unchanged.
    if (type == 0) {
        SendDlgItemMessageA(pagina, control, CB_SETCURSEL, 0, 0);
        return;
    }
    const int n = ComboAantal(pagina, control);
    for (int i = 0; i < n; ++i)
        if (static_cast<int>(SendDlgItemMessageA(pagina, control, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == type) {
            SendDlgItemMessageA(pagina, control, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
}

int LeesProfielType(HWND pagina, int control) {
    const int k = ComboKeuze(pagina, control);
    // The selection indexes the list directly. This holds while the combo has its items in list
    // order and no fill for another module code has come in between.
    if (k >= 0 && k < static_cast<int>(ProfielTypenLijst.size())) return ProfielTypenLijst[static_cast<size_t>(k)].type;
    // Without a usable selection the typed text is compared, ignoring case, on at most 24
    // characters; no match gives 0.
    const std::string tekst = VensterTekst(pagina, control, 24);
    for (const str_ProfielTypenLijst& e : ProfielTypenLijst)
        if (strcasecmp(e.naam, tekst.c_str()) == 0) return e.type;
    return 0;
}

// ---- production method, class and grade --------------------------------------------------------

void Combo_VulProductieMethode(HWND pagina, int control, int hol) {
    // Items 1 and 2 of the lists, so that the selection + 1 is the choice.
    Combo_VulUitResTeksten(Item(pagina, control), KRLIB_GetTxtLib(),
                           hol ? "KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD" : "KRPRF_STAAL_GEWALST_OF_GELAST", FALSE, 1);
}

void Combo_SelecteerProductieMethode(HWND pagina, int control, int hol, int gewalstGelast, int warmKoud) {
    const char* lijst = hol ? "KRPRF_STAAL_PRODMETHODE_WARM_OF_KOUD" : "KRPRF_STAAL_GEWALST_OF_GELAST";
    // The choice is also the number of its text, so warmKoud picks from the hot or cold list and
    // gewalstGelast from the rolled or welded one.
    const char* tekst = GetResTekst(KRLIB_GetTxtLib(), lijst, hol ? warmKoud : gewalstGelast);
    // A start of -1 searches from the first item. Without a match the old selection stays, so the
    // combo must already hold the list for this hol.
    SendDlgItemMessageA(pagina, control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(tekst));
}

int LeesProductieMethode(HWND pagina, int control, int hol, int32_t* gewalstGelast, int32_t* warmKoud) {
    // The outputs are written even when the answer is 0: without a selection k is -1 and the
    // choice becomes 0. Selecting the second item gives k = 1, choice 2 and answer 1.
    const int k = ComboKeuze(pagina, control);
    if (hol) {
        if (gewalstGelast) *gewalstGelast = 1;
        if (warmKoud) *warmKoud = k + 1;
        return k == 0 || k == 1 ? 1 : 0;
    }
    if (gewalstGelast) *gewalstGelast = k + 1;
    if (warmKoud) *warmKoud = 0;
    return k + 1 == 1 || k + 1 == 2 ? 1 : 0;
}

void Combo_VulDoorsnedeKlasse(HWND pagina, int control) {
    Combo_VulUitResTeksten(Item(pagina, control), KRLIB_GetTxtLib(), "TXT_STAAL_DOORSNEDEKLASSE", FALSE, 0);
}

void Combo_VulStaalsoort(HWND pagina, int control) {
    Combo_VulUitResTeksten(Item(pagina, control), KRLIB_GetTxtLib(), "TXT_STL_FYD", FALSE, 0);
}

// Counts from 1 and keeps 0 for no selection: the third item gives 3.
int Combo_GetKeuze1(HWND pagina, int control) {
    const int k = ComboKeuze(pagina, control);
    return k < 0 ? 0 : k + 1;
}

void Combo_SelecteerGetal(HWND pagina, int control, int getal) {
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%d", getal);
    // CB_SELECTSTRING matches the beginning of an item, so 1 takes the first item that starts with
    // "1", whatever follows it.
    SendDlgItemMessageA(pagina, control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(tekst));
}

void Combo_SelecteerStaalsoort(HWND pagina, int control, float fyd) {
    char tekst[32];
    // Rounded to a whole number before the search: 235.0 looks for an item that begins with "235".
    std::snprintf(tekst, sizeof tekst, "%.0lf", static_cast<double>(fyd));
    // Cleared first, so that a grade without an item shows its own text rather than the old item.
    SendDlgItemMessageA(pagina, control, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    SendDlgItemMessageA(pagina, control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(tekst));
    // The text is set only when the list has items, the same condition under which LeesStaalsoort
    // reads typed text back.
    if (ComboKeuze(pagina, control) < 0 && ComboAantal(pagina, control) > 0) SetDlgItemTextA(pagina, control, tekst);
}

// A selected item goes before typed text, and an empty list leaves the text empty, which ends in
// the first message. fyd is written only when the answer is 1.
int LeesStaalsoort(HWND pagina, int control, float* fyd) {
    const int k = ComboKeuze(pagina, control);
    std::string tekst;
    if (k >= 0)
        tekst = ComboItemTekst(pagina, control, k);
    else if (ComboAantal(pagina, control) > 0)
        tekst = VensterTekst(pagina, control, 16);
    // atof stops at a comma where the decimal sign is a point: "355,5" would give 355 instead of
    // 355.5.
    for (char& c : tekst)
        if (c == ',') c = '.';
    const float waarde = static_cast<float>(std::atof(tekst.c_str()));
    // Written as a negation so that NaN is refused as well; text without a number gives 0 and is
    // refused here too.
    if (!(waarde >= 1.0f)) {
        QnMessageBoxRegular(pagina, Tekst(TXT_STAALSOORT_KIEZEN).c_str(), Tekst(TXT_STAALSOORT).c_str(), MB_OK);
        return 0;
    }
    // A strength above the code's highest grade has no grade to check with: refused here, naming
    // the field and the grades, rather than reported as a member of zeros.
    if (KRSTL_BepalingStaalsoort(waarde) == STLSRT_ONBEKEND) {
        std::string lijst;
        for (int i = 0; i < ComboAantal(pagina, control); ++i)
            lijst += (i ? ", " : "") + ComboItemTekst(pagina, control, i);
        char melding[512];
        std::snprintf(melding, sizeof melding, Tekst(TXT_STAALSOORT_ONBEKEND).c_str(), tekst.c_str(), lijst.c_str());
        QnMessageBoxRegular(pagina, melding, Tekst(TXT_STAALSOORT).c_str(), MB_OK);
        return 0;
    }
    if (fyd) *fyd = waarde;
    return 1;
}

// ---- the profile name --------------------------------------------------------------------------

void NormaliseerProfielnaamVeld(HWND pagina, int control, char* naam, int grootte) {
    if (!naam || grootte < 1) return;
    // Reads at most grootte - 1 characters; the normalised name goes back to the field, so that
    // page and buffer agree.
    GetDlgItemTextA(pagina, control, naam, grootte);
    KRPRF_ProfielNormalize(naam, grootte, nullptr);
    SetDlgItemTextA(pagina, control, naam);
}

void ZetProfielnaamEnProductieMethode(HWND pagina, int naamControl, int methodeControl, const char* naam,
                                      int32_t* gewalstGelast, int32_t* warmKoud) {
    const char* n = naam ? naam : "";
    const int hol = StaalIsHolProfiel(KRPRF_BepaalProfielTypeUitNaam(n)) ? 1 : 0;
    // The list comes first: the selection further down searches it by text and would miss in the
    // list of the other kind.
    Combo_VulProductieMethode(pagina, methodeControl, hol);
    if (*n)
        SetDlgItemTextA(pagina, naamControl, n);
    else
        SendDlgItemMessageA(pagina, naamControl, CB_SETCURSEL, 0, 0);
    CorrigeerProductieWijze(n, hol, gewalstGelast, warmKoud);
    // A choice the caller does not keep counts as 1 for the display.
    Combo_SelecteerProductieMethode(pagina, methodeControl, hol, gewalstGelast ? *gewalstGelast : 1,
                                    warmKoud ? *warmKoud : 1);
}

int ControleerProfielnaam(HWND pagina, int naamControl, int methodeControl, char* naam, int grootte,
                          int32_t* gewalstGelast, int32_t* warmKoud, int moduleCode, int32_t* status,
                          int32_t* statusSoort) {
    // Names are handled up to 47 characters. With a control the name comes from the page and is
    // normalised there; with naamControl 0 the caller's name is taken as it stands.
    char werk[48] = {};
    if (naamControl) {
        NormaliseerProfielnaamVeld(pagina, naamControl, werk, sizeof werk);
    } else if (naam) {
        std::snprintf(werk, sizeof werk, "%s", naam);
    }
    STR_PROFIELWAARDEN waarden{};
    // An empty name is never looked up; an answer of 0 from the lookup means the profile was
    // found.
    const bool gevonden = werk[0] && KRPRF_GetProfWaarden(werk, &waarden, nullptr, KRPRF_DBS_BEIDE, 0, 1) == 0;
    if (gevonden) KRPRF_ProfDim(&waarden, KRPRF_DIM_MM);
    const KRPRF_TYPE type = KRPRF_GetType(werk, nullptr);
    const int hol = StaalIsHolProfiel(type) ? 1 : 0;
    // Done before the verdict, so the method combo follows the name even when the profile is then
    // refused.
    if (methodeControl) {
        Combo_VulProductieMethode(pagina, methodeControl, hol);
        CorrigeerProductieWijze(werk, hol, gewalstGelast, warmKoud);
        Combo_SelecteerProductieMethode(pagina, methodeControl, hol, gewalstGelast ? *gewalstGelast : 1,
                                        warmKoud ? *warmKoud : 1);
    }
    // The profile must exist and its type must pass the module's filter. Only then is the name
    // copied back; status and statusSoort stay untouched, so the caller sets their starting
    // values.
    if (gevonden && IsStaalProfielTypeOk(type, moduleCode)) {
        if (naam && grootte > 0) std::snprintf(naam, static_cast<size_t>(grootte), "%s", werk);
        return 1;
    }
    if (status) *status = 75;
    if (statusSoort) *statusSoort = 1;
    // The field and the profile kinds the module takes, before the general message.
    std::string soorten;
    // Replaces the shared type list with that of this module code, which also affects a type combo
    // filled for another code.
    VulProfielTypenLijst(moduleCode);
    for (const str_ProfielTypenLijst& e : ProfielTypenLijst)
        if (e.naam[0]) soorten += (soorten.empty() ? "" : ", ") + std::string(e.naam);
    char melding[768];
    std::snprintf(melding, sizeof melding, Tekst(TXT_PROFIEL_ONBEKEND).c_str(), werk, soorten.c_str());
    QnMessageBoxRegular(pagina, melding, Tekst(TXT_PROFIEL).c_str(), MB_OK);
    ToonMeldingenInDialoog(pagina, nullptr, nullptr, nullptr, KRKON_LIJST_MODULE, 75, nullptr);
    return 0;
}

// ---- the profile dialog ------------------------------------------------------------------------

int StaalSoortTabel_Vul(float fyd) {
    static const struct {
        const char* naam;
        double fy;
    } soorten[] = {{"S235", 235.0}, {"S275", 275.0}, {"S355", 355.0}, {"S420", 420.0}, {"S460", 460.0}};
    StaalSoortTabel.clear();
    StaalSoortGekozen = -1;
    for (const auto& s : soorten) {
        StaalSoortEntry e{};
        std::snprintf(e.naam, sizeof e.naam, "%s", s.naam);
        e.vlag = 1;
        e.fy = s.fy;
        StaalSoortTabel.push_back(e);
        // The first match wins, within less than 1: 354.6 selects S355, index 2.
        if (StaalSoortGekozen < 0 && std::abs(s.fy - fyd) < 1.0)
            StaalSoortGekozen = static_cast<int>(StaalSoortTabel.size()) - 1;
    }
    if (StaalSoortGekozen < 0) {
        StaalSoortEntry e{};
        // A strength outside the five grades gets its own entry: 500 becomes "S500" at index 5.
        std::snprintf(e.naam, sizeof e.naam, "S%d", static_cast<int>(fyd));
        e.vlag = 1;
        e.fy = fyd;
        StaalSoortTabel.push_back(e);
        StaalSoortGekozen = static_cast<int>(StaalSoortTabel.size()) - 1;
    }
    return StaalSoortGekozen;
}

void ToonStaalProfielDialoog(char* naam, int grootte, float* fyd, int16_t* profielVlag, int32_t* gewalstGelast,
                             int32_t* warmKoud, int codeVariant) {
    if (!naam || grootte < 1 || !fyd) return;
    // 1. The grade table, handed to the dialog as its material list.
    StaalSoortTabel_Vul(*fyd);
    // The dialog's list points straight into this vector, so the vector must outlive the call and
    // may not grow after its address is taken.
    std::vector<MateriaalKeuzeRecord> materialen(StaalSoortTabel.size());
    for (size_t i = 0; i < StaalSoortTabel.size(); ++i) {
        MateriaalKeuzeRecord& m = materialen[i];
        // Clears the fields that are not set below, so the dialog gets zeros there.
        std::memset(&m, 0, sizeof m);
        std::snprintf(m.Naam, sizeof m.Naam, "%s", StaalSoortTabel[i].naam);
        m.MatSoort = 1;
        m.Sterkte = StaalSoortTabel[i].fy;
        m.E = 210000.0;
    }
    KrGlobalArray mat{};
    mat.data = materialen.data();
    mat.count = mat.capacity = static_cast<int32_t>(materialen.size());
    mat.limit = 65000;
    mat.recordSize = sizeof(MateriaalKeuzeRecord);
    mat.current = StaalSoortGekozen;

    // 2. The profile record from the name, and the dialog: the record made at load, which keeps
    // what the last call left in it (a library not loaded gets one with the same defaults).
    ProfielKeuzeRecord eigen;
    ProfielKeuzeRecord* gedeeld = KrCon_StaalProfielDialoogRecord();
    // The local record is initialised only when there is no shared one; a shared record is left
    // with what it held.
    if (!gedeeld) KrCon_StaalProfielDialoogRecord_Init(&eigen);
    ProfielKeuzeRecord& profiel = gedeeld ? *gedeeld : eigen;
    ProfRec_VanProfielNaam(naam, &profiel, &mat, nullptr, 2, KrCon_PakketFamilie(), nullptr,
                           static_cast<int16_t>(codeVariant));
    // MatNr counts from 1 and the table index from 0: S355 at index 2 becomes 3. It is set after
    // the record has been built from the name.
    profiel.MatNr = static_cast<int16_t>(StaalSoortGekozen + 1);
    KrGlobalArray prof{};
    prof.data = &profiel;
    prof.count = prof.capacity = 1;
    prof.limit = 65000;
    prof.recordSize = sizeof(ProfielKeuzeRecord);
    ShowProfileDialog(nullptr, 0, 2, KrCon_PakketFamilie(), 0, &mat, &prof, nullptr, nullptr, nullptr, 0, 0);
    // The dialog leaves its choice in the record. A number outside the table keeps the earlier
    // selection, so the index used below stays valid.
    if (profiel.MatNr >= 1 && profiel.MatNr <= static_cast<int>(StaalSoortTabel.size()))
        StaalSoortGekozen = profiel.MatNr - 1;

    // 3. The chosen name and its type.
    std::snprintf(naam, static_cast<size_t>(grootte), "%s", profiel.Naam);
    KRPRF_ProfielNormalize(naam, grootte, nullptr);
    const KRPRF_TYPE type = KRPRF_GetType(naam, nullptr);
    // These two types stop here: the name and gewalstGelast are set, while the grade, the flag and
    // warmKoud keep the caller's values.
    if (type == PRF_B_H || type == PRF_H_B) {
        if (gewalstGelast) *gewalstGelast = 1;
        return;
    }
    // 4. Grade and production method.
    const StaalSoortEntry& s = StaalSoortTabel[static_cast<size_t>(StaalSoortGekozen)];
    *fyd = static_cast<float>(std::atof(s.naam + 1));
    if (profielVlag) *profielVlag = s.vlag;
    if (StaalIsHolProfiel(type)) {
        // Starting values for the defaults looked up from the name. Only the hot or cold result is
        // used; a hollow section is reported as rolled, 1.
        int32_t gw = 1, pm = KRPRF_PRODMETH_WARM;
        KRPRF_GetDefaultProdMethode(naam, &gw, &pm);
        if (warmKoud) *warmKoud = pm;
        if (gewalstGelast) *gewalstGelast = 1;
    } else if (gewalstGelast) {
        *gewalstGelast = KRPRF_GetDefaultGewalstOfGelast(naam);
    }
}

void KiesProfielMetDialoog(HWND pagina, int naamControl, int methodeControl, char* naam, int grootte, float* fyd,
                           int16_t* profielVlag, int32_t* gewalstGelast, int32_t* warmKoud) {
    // The name now in the field is what the dialog opens with, so it is read before the dialog is
    // shown.
    NormaliseerProfielnaamVeld(pagina, naamControl, naam, grootte);
    ToonStaalProfielDialoog(naam, grootte, fyd, profielVlag, gewalstGelast, warmKoud, KrCon_NormBeton());
    // The dialog may have turned an I-shape into a tube or the reverse, so the kind is determined
    // anew and the method list refilled.
    const int hol = StaalIsHolProfiel(KRPRF_GetType(naam, nullptr)) ? 1 : 0;
    Combo_VulProductieMethode(pagina, methodeControl, hol);
    CorrigeerProductieWijze(naam, hol, gewalstGelast, warmKoud);
    Combo_SelecteerProductieMethode(pagina, methodeControl, hol, gewalstGelast ? *gewalstGelast : 1,
                                    warmKoud ? *warmKoud : 1);
    SetDlgItemTextA(pagina, naamControl, naam);
}

void ProductieMethodeGewijzigd(HWND pagina, int naamControl, int methodeControl, char* naam, int grootte,
                               int32_t* gewalstGelast, int32_t* warmKoud) {
    if (!naam) return;
    const int hol = StaalIsHolProfiel(KRPRF_GetType(naam, nullptr)) ? 1 : 0;
    // Here the choice does not touch the name, so storing it is enough.
    if (!hol) {
        LeesProductieMethode(pagina, methodeControl, 0, gewalstGelast, warmKoud);
        return;
    }
    // Read into locals, so that the name can follow the choice even when the caller passes no
    // pointers.
    int32_t gw = 1, wk = 1;
    LeesProductieMethode(pagina, methodeControl, 1, &gw, &wk);
    if (gewalstGelast) *gewalstGelast = gw;
    if (warmKoud) *warmKoud = wk;
    // The name of a hollow section can carry hot or cold, and CorrigeerProductieWijze lets it win.
    // Without this change a later check could bring the old choice back.
    if (KRPRF_WijzigBuisKokerNaam_WarmOfKoud(naam, grootte, wk)) {
        if (naamControl == 1239)
            SetWindowTextA(Item(pagina, naamControl), naam);
        else
            SetDlgItemTextA(pagina, naamControl, naam);
    }
}

void TekeningVernieuwen(HWND pagina) {
    HWND tekening = Item(pagina, 1314);
    // A page without this drawing control is left alone.
    if (!tekening) return;
    InvalidateRect(tekening, nullptr, TRUE);
    ShowWindow(tekening, SW_SHOW);
}
