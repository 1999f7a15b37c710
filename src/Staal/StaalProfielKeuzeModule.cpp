// The profile choice module's page and exports.
#include "StaalModuleStaat.h"
#include "StaalProfielKeuze.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DecimaalTeken.h"
#include "KrConApp.h"
#include "KrConFiguren.h"
#include "KrConMeldingen.h"
#include "KrConModulePagina.h"
#include "KrConValideer.h"
#include "QnSjabloon.h"
#include "StaalModuleInvoer.h"
#include "kr_guard.h"
#include "plat_krlib.h"
#include "plat_win32.h"

namespace {

constexpr int kRijen = 4;
// Captions of the validation rows (strings/staal_profielmodules.tsv).
constexpr UINT TXT_CAPTION_EERSTE = 61301;

// The table is filled on the first call and reused afterwards. Row i takes caption
// TXT_CAPTION_EERSTE + i, so the order of the controls must follow the strings: row 2 is Wy with
// 61303. The type combo has no row and so no range check.
const KRVALIDATE* Validatie() {
    static KRVALIDATE tabel[kRijen];
    static bool gevuld = false;
    if (!gevuld) {
        static const int controls[kRijen] = {IDC_PK_IY, IDC_PK_IZ, IDC_PK_WY, IDC_PK_WZ};
        for (int i = 0; i < kRijen; ++i) {
            KRVALIDATE& r = tabel[i];
            std::memset(&r, 0, sizeof r);
            r.controlId = controls[i];
            std::snprintf(r.onder, sizeof r.onder, "%s", "0");
            std::snprintf(r.boven, sizeof r.boven, "%s", "1e20");
            LoadStringA(KRLIB_GetTxtLib(), TXT_CAPTION_EERSTE + static_cast<UINT>(i), r.caption, sizeof r.caption);
            r.type = -2;
        }
        gevuld = true;
    }
    return tabel;
}

using Module = StaalModuleStaat<STR_STAAL_PROFIELKEUZE>;
// One instance for the whole module, made on first use. The page procedure and the exports share
// its record and page handle, so they all work on the same copy.
Module& M() {
    static Module m;
    return m;
}

HWND MeldingRegel() { return M().MeldingRegel(); }

// The page template: the four requirements and the profile-type combo.
void RegistreerSjabloon() {
    // Each creation of the page passes here, so a template that is already registered is left as
    // it is.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(STAAL_PK_SJABLOON))) return;
    win32::DialogTemplate t;
    t.cx = 360;
    t.cy = 140;
    t.style = WS_CHILD;
    // The combo's height of 120 includes its opened list, as dialog templates count it, so it may
    // run past the page height of 140.
    t.controls = {
        QnSjabloonItem("Edit", IDC_PK_IY, 0, 150, 10, 90, 14),
        QnSjabloonItem("Edit", IDC_PK_IZ, 0, 250, 10, 90, 14),
        QnSjabloonItem("Edit", IDC_PK_WY, 0, 150, 30, 90, 14),
        QnSjabloonItem("Edit", IDC_PK_WZ, 0, 250, 30, 90, 14),
        QnSjabloonItem("ComboBox", IDC_PK_TYPE, CBS_DROPDOWNLIST, 150, 60, 120, 120),
    };
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(STAAL_PK_SJABLOON), std::move(t));
}

// An empty field, or text that does not start with a number, reads as 0. Str_NaarPunt has to run
// before strtod, which in the C locale stops at a decimal comma: "12,5" would give 12.
float LeesGetal(HWND pagina, int control) {
    char tekst[64] = "";
    GetDlgItemTextA(pagina, control, tekst, sizeof tekst);
    Str_NaarPunt(tekst);
    return static_cast<float>(std::strtod(tekst, nullptr));
}

// The format goes straight to snprintf, so it must hold exactly one conversion for a double.
void ZetGetal(HWND pagina, int control, const char* formaat, double waarde) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, formaat, waarde);
    SetDlgItemTextA(pagina, control, tekst);
}

// Validate and read the page into the record; 0 when a field is refused.
int LeesInvoer(HWND pagina, STR_STAAL_PROFIELKEUZE& r) {
    // Checked before the first assignment, so a refused field leaves the whole record as it was.
    if (!ValideerDialoogItems(pagina, Validatie(), 0, kRijen - 1, MeldingRegel())) return 0;
    r.Iy_nodig = LeesGetal(pagina, IDC_PK_IY);
    r.Iz_nodig = LeesGetal(pagina, IDC_PK_IZ);
    r.Wy_nodig = LeesGetal(pagina, IDC_PK_WY);
    r.Wz_nodig = LeesGetal(pagina, IDC_PK_WZ);
    r.profielType = static_cast<int16_t>(LeesProfielType(pagina, IDC_PK_TYPE));
    r.gelezen = 0;
    return 1;
}

void InitDialoog(HWND pagina) {
    STR_STAAL_PROFIELKEUZE& r = M().record;
    // The list must be filled before the selection, which looks for the entry whose item data
    // equals the stored type.
    Combo_VulProfielTypen(pagina, IDC_PK_TYPE, STAAL_MODULE_PROFIELKEUZE);
    Combo_SelecteerOpItemData(pagina, IDC_PK_TYPE, r.profielType);
    // The values as stored, not three digits: the page is read back into the record at once.
    ZetGetal(pagina, IDC_PK_IY, "%.7g", r.Iy_nodig);
    ZetGetal(pagina, IDC_PK_IZ, "%.7g", r.Iz_nodig);
    ZetGetal(pagina, IDC_PK_WY, "%.7g", r.Wy_nodig);
    ZetGetal(pagina, IDC_PK_WZ, "%.7g", r.Wz_nodig);
    LeesInvoer(pagina, r);
}

void OnCommand(HWND pagina, int id, int code, HWND control) {
    InvoerGewijzigd(pagina, id, control, code, 0);
    // 0x200 is EN_KILLFOCUS: an edit field is checked as soon as the focus leaves it, not at each
    // keystroke.
    if (code == 0x200) ValideerDialoogItem(pagina, Validatie(), id, kRijen, MeldingRegel());
}

void DialoogProc(HWND pagina, UINT bericht, WPARAM wParam, LPARAM lParam) {
    if (bericht == WM_INITDIALOG) {
        // Stored before the fields are filled, because setting the text of an edit control already
        // sends notifications that come back here as WM_COMMAND.
        M().pagina = pagina;
        InitDialoog(pagina);
    } else if (bericht == WM_COMMAND) {
        OnCommand(pagina, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    } else if (bericht == WM_DESTROY && M().pagina == pagina) {
        // Only the page now held is forgotten: the late destruction of an older page must not
        // clear the handle of a newer one.
        M().pagina = nullptr;
    }
}

}  // namespace

STR_STAAL_PROFIELKEUZE& StaalProfielKeuze_Record() { return M().record; }

extern "C" {

HWND StaalProfielKeuze_CreateDialog(KrConHostPart* deel, void* hostData, STR_STAAL_PROFIELKEUZE* record, HWND* pagina) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        // Cleared before the checks, so that a refused call does not leave an old handle with the
        // caller.
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        RegistreerSjabloon();
        return M().Maak(deel, hostData, *record, pagina, STAAL_PK_SJABLOON, DialoogProc, IDC_PK_IY);
    });
}

int32_t StaalProfielKeuze_CheckInputAndGetData(STR_STAAL_PROFIELKEUZE* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        // Without a page there is nothing to read.
        return M().Controleer(record, [](HWND p, STR_STAAL_PROFIELKEUZE* r) { return LeesInvoer(p, *r); });
    });
}

// The body returns 1 on each path, even for a null record, so the return value does not tell
// whether a profile was found; the status of the module's record does.
int32_t StaalProfielKeuze_CalculateAndOutput(CKrgPagina* uitvoer, void* hostData, const char* titel,
                                             STR_STAAL_PROFIELKEUZE* record) {
    return KrGuard(int32_t{1}, [&]() -> int32_t {
        if (!record) return 1;
        Module& m = M();
        m.NeemOver(*record);
        StaalProfielKeuze_Bereken(&m.record);
        // Read after the calculation, so that the messages and the status shown belong to this
        // run.
        const KrGlobalArray lijst = StaalMeldingLijst_Lees(m.record.meldingen);
        HWND pagina = m.Pagina();
        ToonMeldingenInDialoog(pagina, m.hostData, uitvoer, titel, KRKON_LIJST_MODULE, m.record.status, &lijst);
        if (uitvoer) {
            StaalProfielKeuze_PrintInvoer(uitvoer, titel, &m.record);
            if (!TestRun_ZonderResultaten()) StaalProfielKeuze_PrintResultaten(uitvoer, pagina, hostData, &m.record);
        }
        return 1;
    });
}

}  // extern "C"
