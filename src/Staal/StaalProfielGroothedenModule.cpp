// The section properties module's page, its own page container and the exports.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DecimaalTeken.h"
#include "GenericDialogPageContainer.h"
#include "KrConApp.h"
#include "KrConBelastingFactoren.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "KrConValideer.h"
#include "QnSjabloon.h"
#include "StaalLiggerSelectie.h"
#include "StaalModuleInvoer.h"
#include "StaalProfielGrootheden.h"
#include "StaalProfielKeuze.h"
#include "kr_guard.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"
#include "plat_win32.h"

// Shows one input page for the beam, runs the section choice on what was entered and prints the
// report. All steps work on a single static record behind M(), which also holds the page window
// and host part, so one page is served at a time. CreateDialog copies the host's record in before
// the page exists, because the page fills its controls from that copy while it initialises.
// CheckInputAndGetData validates the page, reads it into the copy and hands it to the host.
// CalculateAndOutput takes a host record again, runs the core and can work without a page.
class StaalBepalingProfielgrootheden_Main_Class;

// The module's container: holds its one page.
class StaalBepalingProfielgrootheden_ScrollDialog_Class : public GenericDialogPageContainer {
public:
    explicit StaalBepalingProfielgrootheden_ScrollDialog_Class(CWnd* parent) : GenericDialogPageContainer(parent) {}
    ~StaalBepalingProfielgrootheden_ScrollDialog_Class() override;
    // Owned by the container: set in CreateDialog, destroyed and deleted in the destructor.
    StaalBepalingProfielgrootheden_Main_Class* m_pPagina = nullptr;

protected:
    // Left to its holder, as with the other module containers: the host part that keeps the
    // container deletes it, so its final destroy does not.
    void PostNcDestroy() override {}
};

// The page itself keeps no data; its handlers pass on to the free functions below, which use M().
// PostNcDestroy is empty because the container deletes the object, so destroying the window must
// not free it as well.
class StaalBepalingProfielgrootheden_Main_Class : public CBCGPDialog {
public:
    explicit StaalBepalingProfielgrootheden_Main_Class(CWnd* parent) : CBCGPDialog(STAAL_PG_SJABLOON, parent) {}

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override {}
    BOOL OnInitDialog() override;
};

namespace {

// The table gets one row more than this, left all zero to mark the end. LeesInvoer derives its
// last row from it: 24 - 2 = 22.
constexpr int kRijen = 24;  // and the end row
// Captions of the validation rows (strings/staal_profielmodules.tsv).
constexpr UINT TXT_CAPTION_EERSTE = 61321;

// The limits are text because the validation rows hold them as text; Validatie copies them over
// unchanged.
struct Rij {
    int control;
    const char* onder;
    const char* boven;
    int32_t type;
};
// The order of the rows matters twice. The caption number is the first caption plus the row index,
// so the first span, row 8, takes 61329. The last row is also the one that LeesInvoer leaves out.
// Spans 2 and 3 may go down to -0.1, so that 0 can mean "no span", while span 1 must be at least
// 0.1.
const Rij kRijenTabel[kRijen] = {
    {IDC_PG_SPANNING_Y, "1", "9999", -1},          {IDC_PG_DOORBUIGING_Y, "0", "9999", -1},
    {IDC_PG_BIJK_Y, "0.00001", "99.99", -1},       {IDC_PG_SPANNING_Z, "1", "9999", -1},
    {IDC_PG_DOORBUIGING_Z, "0", "9999", -1},       {IDC_PG_BIJK_Z, "0.00001", "99.99", -1},
    {IDC_PG_HOEK, "-90", "90", -1},                {IDC_PG_EMODULUS, "100", "1e8", -2},
    {IDC_PG_LENGTE_1, "0.1", "10000", -1},         {IDC_PG_LENGTE_2, "-0.1", "10000", -1},
    {IDC_PG_LENGTE_3, "-0.1", "10000", -2},        {IDC_PG_PERM_1, "-999999", "999999", -1},
    {IDC_PG_PERM_2, "-999999", "999999", -1},      {IDC_PG_PERM_3, "-999999", "999999", -1},
    {IDC_PG_VER_1, "-999999", "999999", -1},       {IDC_PG_VER_2, "-999999", "999999", -1},
    {IDC_PG_VER_3, "-999999", "999999", -1},       {IDC_PG_WIND_1, "-999999", "999999", -1},
    {IDC_PG_WIND_2, "-999999", "999999", -1},      {IDC_PG_WIND_3, "-999999", "999999", -1},
    {IDC_PG_GAMMA_G_A, "-9.99", "9.99", -1},       {IDC_PG_GAMMA_Q_A, "-9.99", "9.99", -1},
    {IDC_PG_GAMMA_G_B, "-9.99", "9.99", -1},       {IDC_PG_GAMMA_Q_B, "-9.99", "9.99", -1},
};

// Builds the table on the first call and returns the same static rows afterwards, so the pointer
// stays valid. The captions are loaded once and are not refreshed later.
const KRVALIDATE* Validatie() {
    static KRVALIDATE tabel[kRijen + 1];
    static bool gevuld = false;
    if (!gevuld) {
        std::memset(tabel, 0, sizeof tabel);
        for (int i = 0; i < kRijen; ++i) {
            KRVALIDATE& r = tabel[i];
            r.controlId = kRijenTabel[i].control;
            std::snprintf(r.onder, sizeof r.onder, "%s", kRijenTabel[i].onder);
            std::snprintf(r.boven, sizeof r.boven, "%s", kRijenTabel[i].boven);
            LoadStringA(KRLIB_GetTxtLib(), TXT_CAPTION_EERSTE + static_cast<UINT>(i), r.caption, sizeof r.caption);
            r.type = kRijenTabel[i].type;
        }
        gevuld = true;
    }
    return tabel;
}

struct Module {
    STR_STAAL_PROFIELGROOTHEDEN record{};
    HWND pagina = nullptr;
    KrConHostPart* deel = nullptr;
    void* hostData = nullptr;
};
// A function-local static, so the state is constructed at first use and does not depend on the
// initialisation order of other files.
Module& M() {
    static Module m;
    return m;
}

// Null until CreateDialog has stored a host part.
HWND MeldingRegel() { return M().deel ? M().deel->MeldingRegel() : nullptr; }

// The page template: the limits, the spans and loads, the factors and the two combos.
void RegistreerSjabloon() {
    // The template is registered once per process; opening the page again finds it and leaves it
    // alone.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(STAAL_PG_SJABLOON))) return;
    win32::DialogTemplate t;
    t.cx = 420;
    t.cy = 360;
    t.style = WS_CHILD;
    auto edit = [&](int id, int x, int y) { t.controls.push_back(QnSjabloonItem("Edit", id, 0, x, y, 60, 14)); };
    edit(IDC_PG_SPANNING_Y, 200, 10);
    edit(IDC_PG_SPANNING_Z, 270, 10);
    edit(IDC_PG_DOORBUIGING_Y, 200, 30);
    edit(IDC_PG_DOORBUIGING_Z, 270, 30);
    edit(IDC_PG_BIJK_Y, 200, 50);
    edit(IDC_PG_BIJK_Z, 270, 50);
    edit(IDC_PG_HOEK, 200, 70);
    edit(IDC_PG_EMODULUS, 200, 90);
    const int velden[4][3] = {{IDC_PG_LENGTE_1, IDC_PG_LENGTE_2, IDC_PG_LENGTE_3},
                              {IDC_PG_PERM_1, IDC_PG_PERM_2, IDC_PG_PERM_3},
                              {IDC_PG_VER_1, IDC_PG_VER_2, IDC_PG_VER_3},
                              {IDC_PG_WIND_1, IDC_PG_WIND_2, IDC_PG_WIND_3}};
    // Rows are length, permanent, variable and wind; columns are the spans. The wind load of span
    // 3 (r = 3, k = 2) lands at x = 130 + 140 = 270, y = 120 + 60 = 180.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k) edit(velden[r][k], 130 + 70 * k, 120 + 20 * r);
    edit(IDC_PG_REDUCTIE, 340, 160);
    t.controls.push_back(QnSjabloonItem("ComboBox", IDC_PG_KLASSE, CBS_DROPDOWNLIST, 130, 210, 150, 80));
    edit(IDC_PG_GAMMA_G_A, 130, 230);
    edit(IDC_PG_GAMMA_Q_A, 200, 230);
    edit(IDC_PG_GAMMA_G_B, 130, 250);
    edit(IDC_PG_GAMMA_Q_B, 200, 250);
    t.controls.push_back(QnSjabloonItem("ComboBox", IDC_PG_TYPE, CBS_DROPDOWNLIST, 130, 280, 150, 120));
    // These labels must exist under the same numbers as in InitDialoog, which switches them to the
    // Symbol font.
    for (int id : {1021, 1033, 1034, 1035, 1036}) t.controls.push_back(QnSjabloonItem("Static", id, 0, 10, 300, 20, 14));
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(STAAL_PG_SJABLOON), std::move(t));
}

// The format must hold exactly one floating-point conversion. What it rounds away is lost as soon
// as the field is read back: 3.456 with "%4.2f" is shown, and later read, as 3.46.
void ZetGetal(HWND pagina, int control, const char* formaat, float waarde) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, formaat, static_cast<double>(waarde));
    SetDlgItemTextA(pagina, control, tekst);
}

// atof stops at the first character it cannot use, so "2,5" would give 2; hence the conversion of
// the decimal sign first. An empty or unreadable field gives 0.
float LeesGetal(HWND pagina, int control) {
    char tekst[64] = {};
    GetDlgItemTextA(pagina, control, tekst, sizeof tekst);
    Str_NaarPunt(tekst);
    return static_cast<float>(std::atof(tekst));
}

// Selects the class and, unless the factors are entered by hand (class 4), sets and shows the
// factors of the class; 1 when they were set.
void ToonFactoren(HWND pagina, const STR_STAAL_PROFIELGROOTHEDEN& r) {
    ZetGetal(pagina, IDC_PG_GAMMA_G_A, "%4.2f", r.gammaG_a);
    ZetGetal(pagina, IDC_PG_GAMMA_Q_A, "%4.2f", r.gammaQ_a);
    ZetGetal(pagina, IDC_PG_GAMMA_G_B, "%4.2f", r.gammaG_b);
    ZetGetal(pagina, IDC_PG_GAMMA_Q_B, "%4.2f", r.gammaQ_b);
}

// Combo indices run one below the class. A class below 1 counts as 2, so a record with 0 selects
// index 1; the record's own class field is not changed here. With class 4 the factors in the
// record are kept and only shown, otherwise both pairs are overwritten.
int PasKlasseToe(HWND pagina, STR_STAAL_PROFIELGROOTHEDEN& r) {
    int klasse = r.betrouwbaarheidsklasse;
    if (klasse == 4) {
        SendDlgItemMessageA(pagina, IDC_PG_KLASSE, CB_SETCURSEL, 3, 0);
        ToonFactoren(pagina, r);
        return 0;
    }
    if (klasse < 1) klasse = 2;
    SendDlgItemMessageA(pagina, IDC_PG_KLASSE, CB_SETCURSEL, static_cast<WPARAM>(klasse - 1), 0);
    // The two calls differ only in the exchanged 10.0 and 0.0; the first fills the first
    // combination, the second the other one.
    KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(klasse, 10.0, 0.0, &r.gammaG_a, &r.gammaQ_a);
    KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(klasse, 0.0, 10.0, &r.gammaG_b, &r.gammaQ_b);
    ToonFactoren(pagina, r);
    return 1;
}

// Validate rows 0 to 22 and read the page into the record; 0 when a field is refused. Row 23
// is checked only when its field loses the focus.
int LeesInvoer(HWND pagina, STR_STAAL_PROFIELGROOTHEDEN& r) {
    // Checked before anything is written, so a refused page leaves the record as it was.
    if (!ValideerDialoogItems(pagina, Validatie(), 0, kRijen - 2, MeldingRegel())) return 0;
    r.gelezen = 1;
    r.toelSpanningY = LeesGetal(pagina, IDC_PG_SPANNING_Y);
    r.toelSpanningZ = LeesGetal(pagina, IDC_PG_SPANNING_Z);
    r.toelDoorbuigingY = LeesGetal(pagina, IDC_PG_DOORBUIGING_Y);
    r.toelDoorbuigingZ = LeesGetal(pagina, IDC_PG_DOORBUIGING_Z);
    r.toelBijkY = LeesGetal(pagina, IDC_PG_BIJK_Y);
    r.toelBijkZ = LeesGetal(pagina, IDC_PG_BIJK_Z);
    r.hoek = LeesGetal(pagina, IDC_PG_HOEK);
    r.eModulus = LeesGetal(pagina, IDC_PG_EMODULUS);
    const int lengte[3] = {IDC_PG_LENGTE_1, IDC_PG_LENGTE_2, IDC_PG_LENGTE_3};
    const int perm[3] = {IDC_PG_PERM_1, IDC_PG_PERM_2, IDC_PG_PERM_3};
    const int ver[3] = {IDC_PG_VER_1, IDC_PG_VER_2, IDC_PG_VER_3};
    const int wind[3] = {IDC_PG_WIND_1, IDC_PG_WIND_2, IDC_PG_WIND_3};
    for (int i = 0; i < 3; ++i) {
        r.lengte[i] = LeesGetal(pagina, lengte[i]);
        r.qPerm[i] = LeesGetal(pagina, perm[i]);
        r.qVer[i] = LeesGetal(pagina, ver[i]);
        r.qWind[i] = LeesGetal(pagina, wind[i]);
    }
    const LRESULT keuze = SendDlgItemMessageA(pagina, IDC_PG_KLASSE, CB_GETCURSEL, 0, 0);
    // Without a selection the combo gives -1, which becomes class 0; PasKlasseToe treats that as
    // class 2.
    r.betrouwbaarheidsklasse = static_cast<int32_t>(keuze) + 1;
    r.gammaG_a = LeesGetal(pagina, IDC_PG_GAMMA_G_A);
    r.gammaQ_a = LeesGetal(pagina, IDC_PG_GAMMA_Q_A);
    r.gammaG_b = LeesGetal(pagina, IDC_PG_GAMMA_G_B);
    r.gammaQ_b = LeesGetal(pagina, IDC_PG_GAMMA_Q_B);
    r.psi0 = LeesGetal(pagina, IDC_PG_REDUCTIE);
    r.psi0Wind = r.w204 = 0.0f;
    // Stores the name of the selected type, so the name of a single profile that was in the record
    // is replaced by its series. A type of 0 or less leaves the name empty.
    StaalProfielTypeRecNaam(static_cast<int16_t>(LeesProfielType(pagina, IDC_PG_TYPE)), r.profielType,
                            sizeof r.profielType);
    return 1;
}

// Fills the page from the module's record and then reads it back, so the record afterwards holds
// the values as displayed, with their rounding.
void InitDialoog(HWND pagina) {
    STR_STAAL_PROFIELGROOTHEDEN& r = M().record;
    for (int id : {1021, 1033, 1034, 1035, 1036}) krg_ChangeFont(pagina, id, "Symbol", 0);
    // The list must be filled before PasKlasseToe selects in it; a selection in an empty list has
    // no effect.
    VulBetrouwbaarheidsklasseCombo(GetDlgItem(pagina, IDC_PG_KLASSE));
    PasKlasseToe(pagina, r);
    double psi0 = 0.0;
    KRBEL_BepaalBelastingReductieFactoren(0, &psi0, nullptr, nullptr);
    ZetGetal(pagina, IDC_PG_REDUCTIE, "%4.2f", static_cast<float>(psi0));
    ZetGetal(pagina, IDC_PG_REDUCTIE, "%4.2f", r.psi0);
    ZetGetal(pagina, IDC_PG_SPANNING_Y, "%4.0f", r.toelSpanningY);
    ZetGetal(pagina, IDC_PG_SPANNING_Z, "%4.0f", r.toelSpanningZ);
    ZetGetal(pagina, IDC_PG_EMODULUS, "%4.0f", r.eModulus);
    ZetGetal(pagina, IDC_PG_DOORBUIGING_Y, "%7.3f", r.toelDoorbuigingY);
    ZetGetal(pagina, IDC_PG_DOORBUIGING_Z, "%7.3f", r.toelDoorbuigingZ);
    ZetGetal(pagina, IDC_PG_BIJK_Y, "%7.3f", r.toelBijkY);
    ZetGetal(pagina, IDC_PG_BIJK_Z, "%7.3f", r.toelBijkZ);
    ZetGetal(pagina, IDC_PG_HOEK, "%4.2f", r.hoek);
    ToonFactoren(pagina, r);
    const int lengte[3] = {IDC_PG_LENGTE_1, IDC_PG_LENGTE_2, IDC_PG_LENGTE_3};
    const int perm[3] = {IDC_PG_PERM_1, IDC_PG_PERM_2, IDC_PG_PERM_3};
    const int ver[3] = {IDC_PG_VER_1, IDC_PG_VER_2, IDC_PG_VER_3};
    const int wind[3] = {IDC_PG_WIND_1, IDC_PG_WIND_2, IDC_PG_WIND_3};
    for (int i = 0; i < 3; ++i) {
        ZetGetal(pagina, lengte[i], "%4.2f", r.lengte[i]);
        ZetGetal(pagina, perm[i], "%4.2f", r.qPerm[i]);
        ZetGetal(pagina, ver[i], "%4.2f", r.qVer[i]);
        ZetGetal(pagina, wind[i], "%4.2f", r.qWind[i]);
    }
    Combo_VulProfielTypen(pagina, IDC_PG_TYPE, STAAL_MODULE_PROFIELGROOTHEDEN);
    Combo_SelecteerProfielType(pagina, IDC_PG_TYPE, r.profielType);
    // The combo names the types in the dialog's words ("HE-A"), the record by the database's
    // kind text ("HEA"): a name that selects nothing selects its type.
    if (SendDlgItemMessageA(pagina, IDC_PG_TYPE, CB_GETCURSEL, 0, 0) < 0)
        Combo_SelecteerOpItemData(pagina, IDC_PG_TYPE, StaalProfielTypeUitRecNaam(r.profielType));
    // The result is not used: if a field is refused, the record keeps the host's values, apart
    // from the factors PasKlasseToe has set.
    LeesInvoer(pagina, r);
}

// Handles the notifications of all controls. 0x200 is an edit field losing the focus
// (EN_KILLFOCUS), which validates that one field; 0x100 is one gaining it (EN_SETFOCUS). The
// factor fields are tested as a range, so their four control numbers must stay consecutive.
void PaginaCommando(HWND pagina, int id, int code, HWND control) {
    STR_STAAL_PROFIELGROOTHEDEN& r = M().record;
    if (code == 0x200) {
        ValideerDialoogItem(pagina, Validatie(), id, kRijen + 1, MeldingRegel());
    } else if (code == 0x100 && id >= IDC_PG_GAMMA_G_A && id <= IDC_PG_GAMMA_Q_B) {
        // Merely entering a factor field switches to class 4. Selecting by message sends no
        // CBN_SELCHANGE, so PasKlasseToe does not run and the shown factors stay. The record gets
        // the class at the next LeesInvoer.
        SendDlgItemMessageA(pagina, IDC_PG_KLASSE, CB_SETCURSEL, 3, 0);  // factors by hand
    } else if (id == IDC_PG_KLASSE && code == CBN_SELCHANGE) {
        // Stored first, because PasKlasseToe takes the class from the record and not from the
        // combo.
        r.betrouwbaarheidsklasse = static_cast<int32_t>(SendDlgItemMessageA(pagina, IDC_PG_KLASSE, CB_GETCURSEL, 0, 0)) + 1;
        PasKlasseToe(pagina, r);
    }
    InvoerGewijzigd(pagina, id, control, code, 0);
}

// Copies a host record into the module's copy.
void NeemRecordOver(const STR_STAAL_PROFIELGROOTHEDEN& bron) { M().record = bron; }

// The page has no fields for the presence values of the load groups, and the core counts a
// group's loads only from a presence of 0.01: the loads the page shows always count.
void ZetLastenAanwezig(STR_STAAL_PROFIELGROOTHEDEN& r) {
    // The presence fields are char arrays that carry the bytes of a float, hence memcpy. In kern2
    // only the first 4 of the 12 bytes are written; the others keep what the host supplied.
    const float aanwezig = 1.0f;
    std::memcpy(r.kern1, &aanwezig, sizeof aanwezig);
    std::memcpy(r.kern2, &aanwezig, sizeof aanwezig);
    std::memcpy(r.kern3, &aanwezig, sizeof aanwezig);
}

}  // namespace

StaalBepalingProfielgrootheden_ScrollDialog_Class::~StaalBepalingProfielgrootheden_ScrollDialog_Class() {
    if (m_pPagina) {
        // The window goes first, while the page object is still complete; its empty PostNcDestroy
        // leaves the object for the delete that follows.
        if (m_pPagina->m_hWnd) m_pPagina->DestroyWindow();
        delete m_pPagina;
        m_pPagina = nullptr;
    }
}

BOOL StaalBepalingProfielgrootheden_Main_Class::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    // Stored before the controls are filled, so the module already knows the page while
    // InitDialoog runs.
    M().pagina = m_hWnd;
    InitDialoog(m_hWnd);
    return 1;
}

// Does not call the base class, so commands such as OK and Cancel from Enter or Escape do not
// reach the dialog's default handling and cannot close the page.
BOOL StaalBepalingProfielgrootheden_Main_Class::OnCommand(WPARAM wParam, LPARAM lParam) {
    PaginaCommando(m_hWnd, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    return TRUE;
}

// Gives the live record, not a copy: changes through the reference affect the next step of the
// module.
STR_STAAL_PROFIELGROOTHEDEN& StaalBepalingProfielgrootheden_Record() { return M().record; }

extern "C" {

// Returns the container's window, while *pagina receives the page inside it. Both are null when
// the host part or the record is missing.
HWND StaalBepalingProfielgrootheden_CreateDialog(KrConHostPart* deel, void* hostData,
                                                 STR_STAAL_PROFIELGROOTHEDEN* record, HWND* pagina) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        Module& m = M();
        AfxSetResourceHandle(KRLIB_GetTxtLib());
        // The record and the host part must be in place before AddPage, since initialising the
        // page reads the record and validation asks the host part for its message line.
        NeemRecordOver(*record);
        m.deel = deel;
        m.hostData = hostData;
        m.pagina = nullptr;
        RegistreerSjabloon();
        auto* container = new StaalBepalingProfielgrootheden_ScrollDialog_Class(deel->HostVenster());
        container->Create(RUzKon_ScrollDialog::kPlaatshouder, deel->HostVenster());
        container->m_pPagina = new StaalBepalingProfielgrootheden_Main_Class(container);
        container->AddPage(container->m_pPagina, STAAL_PG_SJABLOON, "", container, 1);
        // Handed over before the page handle is tested, so the container has a holder even when
        // null is returned below.
        deel->ZetModuleObject(container);
        HWND p = container->m_pPagina->m_hWnd;
        m.pagina = p;
        if (pagina) *pagina = p;
        if (!p) return nullptr;
        HWND focus = GetDlgItem(p, IDC_PG_SPANNING_Y);
        SetFocus(focus);
        // Selects the whole text, so that typing replaces the first value.
        SendMessageA(focus, EM_SETSEL, 0, -1);
        return container->m_hWnd;
    });
}

// Returns 1 only when the page exists and passes validation; otherwise the caller's record is left
// untouched.
int32_t StaalBepalingProfielgrootheden_CheckInputAndGetData(STR_STAAL_PROFIELGROOTHEDEN* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        Module& m = M();
        // Without a page there is nothing to read.
        if (!record || !m.pagina || !IsWindow(m.pagina)) return 0;
        if (!LeesInvoer(m.pagina, m.record)) return 0;
        *record = m.record;
        return 1;
    });
}

// Works on the module's copy: the caller's record is not written, and the results can be reached
// through StaalBepalingProfielgrootheden_Record(). The return value is 1 in every case, also for a
// null record; whether a profile was found is told by the status in the copy.
int32_t StaalBepalingProfielgrootheden_CalculateAndOutput(CKrgPagina* uitvoer, void* hostData, const char* titel,
                                                          STR_STAAL_PROFIELGROOTHEDEN* record) {
    KrGuardVoid([&] {
        if (!record) return;
        Module& m = M();
        NeemRecordOver(*record);
        // Must come after the copy, which would overwrite the presence values, and before the
        // core, which reads them.
        ZetLastenAanwezig(m.record);
        StaalBepalingProfielgrootheden_Rekenhart(&m.record);
        // The page may have been closed since it was stored, so a handle that is no longer a
        // window is replaced by null.
        HWND pagina = m.pagina && IsWindow(m.pagina) ? m.pagina : nullptr;
        ToonMeldingenInDialoog(pagina, m.hostData, uitvoer, titel, KRKON_LIJST_MODULE, m.record.status, nullptr);
        // Without an output page the calculation and its messages have still been done; only the
        // printing is skipped.
        if (!uitvoer) return;
        StaalBepalingProfielgrootheden_PrintInvoer(uitvoer, titel, &m.record);
        if (!TestRun_ZonderResultaten())
            StaalBepalingProfielgrootheden_PrintResultaten(uitvoer, pagina, hostData, &m.record);
    });
    return 1;
}

}  // extern "C"
