/*
 * Finds timber sections from the size table that meet four required section properties and reports
 * them. A check reads the open page into its record, runs the choice there and hands the record to
 * the host. A calculation repeats the choice on a page object of its own and prints the result, so
 * it works without an open window. Creating the dialog registers the container and its page in one
 * shared state; the check needs that registration, and the destroy handlers take it away again.
 */
#include "HoutProfielKeuze.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "CQnException.h"
#include "CQnApplicationInfo.h"
#include "HoutPrint.h"
#include "HoutTeksten.h"
#include "KrConApp.h"
#include "QnSjabloon.h"
#include "kr_guard.h"
#include "krmbx.h"
#include "plat_krgrf.h"
#include "plat_krhou.h"
#include "plat_krlib.h"

namespace {

// The open container and its page (one window of this module at a time), kept here rather than
// in the application object.
struct Open {
    HoutProfielKeuze_ScrollDialog* container = nullptr;
    HoutProfielKeuze_Dialog* pagina = nullptr;
};
Open& O() {
    static Open o;
    return o;
}

// Registers the page layout unless a template with this number is already found. The first radio
// button carries WS_GROUP because DDX_Radio counts from the start of a group: the first button
// gives 0, the second 1, and no choice gives -1.
void RegistreerSjabloon() {
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(HOUT_PK_SJABLOON))) return;
    win32::DialogTemplate t;
    t.cx = 360;
    t.cy = 120;
    t.style = WS_CHILD;
    t.controls = {
        QnSjabloonItem("Edit", IDC_HOUT_PK_IY, 0, 150, 10, 90, 14),
        QnSjabloonItem("Edit", IDC_HOUT_PK_IZ, 0, 250, 10, 90, 14),
        QnSjabloonItem("Edit", IDC_HOUT_PK_WY, 0, 150, 30, 90, 14),
        QnSjabloonItem("Edit", IDC_HOUT_PK_WZ, 0, 250, 30, 90, 14),
        QnSjabloonItem("Button", IDC_HOUT_PK_BLOK1, BS_AUTORADIOBUTTON | WS_GROUP, 150, 60, 90, 14),
        QnSjabloonItem("Button", IDC_HOUT_PK_BLOK2, BS_AUTORADIOBUTTON, 250, 60, 90, 14),
    };
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(HOUT_PK_SJABLOON), std::move(t));
}

void ZetGetal(HWND pagina, int control, double waarde) {
    char tekst[64];
    std::snprintf(tekst, sizeof tekst, "%.7g", waarde);  // the value as stored, not three digits: the page is read back
    SetDlgItemTextA(pagina, control, tekst);
}

}  // namespace

HoutProfielKeuze_Dialog* HoutProfielKeuze_OpenPagina() { return O().pagina; }

// ---- the page -----------------------------------------------------------------------------------

HoutProfielKeuze_Dialog::HoutProfielKeuze_Dialog() : Hout_Dialog(HOUT_PK_SJABLOON, nullptr) {
    std::memset(&m_Record, 0, sizeof m_Record);
}

// An object that is not the registered page, such as the local one used by the calculation, leaves
// the registration of the open page as it is.
HoutProfielKeuze_Dialog::~HoutProfielKeuze_Dialog() {
    if (O().pagina == this) O().pagina = nullptr;
}

void HoutProfielKeuze_Dialog::DoDataExchange(CDataExchange* dx) { DDX_Radio(dx, IDC_HOUT_PK_BLOK1, m_nRadio); }

BOOL HoutProfielKeuze_Dialog::OnInitDialog() {
    Hout_Dialog::OnInitDialog();
    // Zero is a usable entry: it makes that property's term in KiesProfielen zero, so the property
    // sets no demand on the height.
    VoegValidatieToe(IDC_HOUT_PK_IY, 0, 1e20, Hout_String(HOUT_TXT_PK_IY));
    VoegValidatieToe(IDC_HOUT_PK_IZ, 0, 1e20, Hout_String(HOUT_TXT_PK_IZ));
    VoegValidatieToe(IDC_HOUT_PK_WY, 0, 1e10, Hout_String(HOUT_TXT_PK_WY));
    VoegValidatieToe(IDC_HOUT_PK_WZ, 0, 1e10, Hout_String(HOUT_TXT_PK_WZ));
    BouwValidatieIndex();
    ZetGetal(m_hWnd, IDC_HOUT_PK_IZ, m_Record.Iz);
    ZetGetal(m_hWnd, IDC_HOUT_PK_IY, m_Record.Iy);
    ZetGetal(m_hWnd, IDC_HOUT_PK_WZ, m_Record.Wz);
    ZetGetal(m_hWnd, IDC_HOUT_PK_WY, m_Record.Wy);
    // Any block other than 1 shows as the first button. The member is set before
    // UpdateData(FALSE), which carries it to the buttons.
    m_nRadio = m_Record.Blok == 1 ? 1 : 0;
    UpdateData(FALSE);
    return TRUE;
}

BOOL HoutProfielKeuze_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // A radio button set from outside the group's own clicking leaves the other one clear.
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_HOUT_PK_BLOK1 || id == IDC_HOUT_PK_BLOK2) &&
        IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED)
        CheckDlgButton(m_hWnd, id == IDC_HOUT_PK_BLOK1 ? IDC_HOUT_PK_BLOK2 : IDC_HOUT_PK_BLOK1, BST_UNCHECKED);
    return Hout_Dialog::OnCommand(wParam, lParam);
}

// Ends with delete this, so a page that gets a window must come from new. The registration is
// cleared only if it still points to this page; one opened later keeps its own. The host part
// drops its pointer to the container at the same time.
void HoutProfielKeuze_Dialog::PostNcDestroy() {
    if (O().pagina == this) {
        O().pagina = nullptr;
        if (m_pDeel) m_pDeel->ZetModuleObject(nullptr);
        O().container = nullptr;
    }
    delete this;
}

// Reads the page into m_Record and answers false after showing what was refused, with the focus on
// that control. Fields read before the refused one are already stored by then, so a caller may use
// the record only after true.
bool HoutProfielKeuze_Dialog::HaalGegevens() {
    UpdateData(TRUE);
    STR_HOUT_PROFIELKEUZE& r = m_Record;
    try {
        // The record is packed to 4 bytes, which does not guarantee the alignment of its doubles;
        // the locals give HaalDoubleOp ordinary ones to write to. Each value is stored after its
        // own call, so a refused field keeps its former value.
        double Iy = r.Iy, Iz = r.Iz, Wy = r.Wy, Wz = r.Wz;
        HaalDoubleOp(Iy, IDC_HOUT_PK_IY);
        r.Iy = Iy;
        HaalDoubleOp(Iz, IDC_HOUT_PK_IZ);
        r.Iz = Iz;
        HaalDoubleOp(Wy, IDC_HOUT_PK_WY);
        r.Wy = Wy;
        HaalDoubleOp(Wz, IDC_HOUT_PK_WZ);
        r.Wz = Wz;
    } catch (CQnException* e) {
        ::SetFocus(::GetDlgItem(m_hWnd, static_cast<int>(e->GetTextId())));
        e->ShowError();
        e->Delete();
        return false;
    }
    // No block chosen is refused at the first block's button, not taken as block 1.
    if (m_nRadio != 0 && m_nRadio != 1) {
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_HOUT_PK_BLOK1));
        QnMessageBoxRegular(Hout_String(HOUT_TXT_PK_GEEN_BLOK), Hout_String(HOUT_TXT_FOUTMELDING), MB_OK);
        return false;
    }
    r.Blok = m_nRadio == 1 ? 1 : 0;
    // Equal to the number of places in the candidate arrays.
    r.MaxAantal = 10;
    return true;
}

// Turns the four requirements into one required height per width and keeps the first listed height
// that reaches it. The candidates go into m_Record in table order; the answer is 1 with at least
// one candidate and 0, after a message, without any.
int HoutProfielKeuze_Dialog::KiesProfielen() {
    STR_HOUT_PROFIELKEUZE& r = m_Record;
    LeesHoutAfmetingen(HoutAfmetingen_Map().c_str(), r.Breedtes, r.Hoogtes);
    // The record's count is held to its ten places.
    const int maxAantal = r.MaxAantal < 0 ? 0 : r.MaxAantal > 10 ? 10 : r.MaxAantal;
    for (int i = 0; i < maxAantal; ++i) r.KandidaatBreedte[i] = r.KandidaatHoogte[i] = 0;
    r.AantalKandidaten = 0;
    const int blok = r.Blok == 1 ? 1 : 0;
    const double Iz = r.Iz, Iy = r.Iy, Wz = r.Wz, Wy = r.Wy;
    // The test on maxAantal keeps a count of zero from writing a first candidate, since the count
    // is compared only after a candidate has been stored.
    for (int i = 0; i < HOUT_AFM_BREEDTES && maxAantal > 0; ++i) {
        const int32_t b = r.Breedtes[HoutAfm_BreedteIndex(blok, i)];
        if (b < 1) continue;
        const double B = b;
        // Each property solved for the height, the largest one deciding. For a width of 75, Iz =
        // 50e6 asks cbrt(12 * 50e6 / 75) = 200 and Wz = 500e3 asks sqrt(6 * 500e3 / 75) = 200.
        double nodig = std::cbrt(12.0 * Iz / B);
        nodig = std::fmax(nodig, std::sqrt(6.0 * Wz / B));
        nodig = std::fmax(nodig, 12.0 * Iy / (B * B * B));
        nodig = std::fmax(nodig, 6.0 * Wy / (B * B));
        for (int j = 0; j < HOUT_AFM_HOOGTES; ++j) {
            const int32_t h = r.Hoogtes[HoutAfm_HoogteIndex(blok, i, j)];
            // An empty place ends the heights of this width, whereas an empty width above is
            // merely skipped.
            if (h < 1) break;
            // A height may fall short by about half a percent: 200 counts as 201 and still meets a
            // required 200.9, while 195 counts as 195.975 and does not.
            if (h * 1.005 > nodig) {
                r.KandidaatBreedte[r.AantalKandidaten] = b;
                r.KandidaatHoogte[r.AantalKandidaten] = h;
                if (++r.AantalKandidaten >= maxAantal) return 1;
                break;
            }
        }
    }
    if (r.AantalKandidaten == 0) {
        QnMessageBoxRegular(Hout_Tekst(HOUT_LIJST_MELDINGEN, 47), Hout_String(HOUT_TXT_FOUTMELDING), MB_OK);
        return 0;
    }
    return 1;
}

// ---- the container --------------------------------------------------------------------------------

HoutProfielKeuze_ScrollDialog::HoutProfielKeuze_ScrollDialog(const STR_HOUT_PROFIELKEUZE& record, int paginaSjabloon,
                                                             CWnd* ouder)
    : GenericDialogPageContainer(ouder) {
    // The page gets its record before AddPage, because OnInitDialog fills the edits from it. The
    // page is made with new, as its PostNcDestroy deletes it.
    Create(1254, ouder);
    m_pPagina = new HoutProfielKeuze_Dialog();
    m_pPagina->m_Record = record;
    if (KrCon_AppInfo())
        LeesHoutAfmetingen(HoutAfmetingen_Map().c_str(), m_pPagina->m_Record.Breedtes, m_pPagina->m_Record.Hoogtes);
    AddPage(m_pPagina, paginaSjabloon, "", this, 1);
}

void HoutProfielKeuze_ScrollDialog::PostNcDestroy() {
    if (O().container == this) O().container = nullptr;
    delete this;
}

// ---- the report -------------------------------------------------------------------------------------

void HoutProfielKeuze_Uitvoer(CKrgPagina* p, const char* kop, const STR_HOUT_PROFIELKEUZE* r) {
    if (!p || !r) return;
    const auto T = [](int n) { return Hout_Tekst(HOUT_GROEP_AFMETINGEN, n); };
    // The record comes from the caller, so its count is held to the ten places before it serves as
    // a loop limit.
    const int aantal = r->AantalKandidaten < 0 ? 0 : r->AantalKandidaten > 10 ? 10 : r->AantalKandidaten;
    const int32_t vrij[2] = {aantal + 11, 0};
    krg_PrintVrij(p, vrij, 2, 0.0f, nullptr, nullptr, 0);
    const char* titel = kop ? kop : T(1);
    krg_SetTabelGeg1(p, titel, HOUT_TABEL_PROFIELKEUZE);
    krg_Sel_font(p, 3);
    krg_PrintSkipLine(p, 1);
    krg_PrintLine(p, titel, -1);
    krg_PrintUnderLine(p);
    krg_Sel_font(p, 2);
    Hout_Printf(p, false, "%s", T(2));
    // The requirements and the candidates in the units of the table's heads (10^6 mm4, 10^3 mm3),
    // not in exponent form.
    Hout_Printf(p, false, "%s %9.2f  %9.2f", T(3), r->Iz / 1e6, r->Iy / 1e6);
    Hout_Printf(p, false, "%s %9.1f  %9.1f", T(4), r->Wz / 1e3, r->Wy / 1e3);
    Hout_Printf(p, false, "%s%s", T(5), T(6 + (r->Blok == 1 ? 1 : 0)));
    krg_PrintSkipLine(p, 1);
    Hout_Printf(p, false, "%s", T(8));
    krg_PrintSkipLine(p, 1);
    // The heads and the candidates at the tab stops of text 10, the numbers right-aligned under
    // their heads (the report font is proportional: padded formats do not line up).
    Hout_PrintRegel(p, T(9), T(10));
    // With this flag set the report stops after the heads, without candidate rows.
    if (QnTestRun_IsSecondFlag()) return;
    for (int i = 0; i < aantal; ++i) {
        const int32_t b = r->KandidaatBreedte[i], h = r->KandidaatHoogte[i];
        const float fh = static_cast<float>(h), fb = static_cast<float>(b);
        // b h^3/12 and b h^2/6 first: the values the choice compared with Iz and Wz.
        char regel[160];
        // A section of 75 x 200 gives 50.00 and 7.03 for the moments of inertia, then 500.0 and
        // 187.5 for the section moduli.
        std::snprintf(regel, sizeof regel, "\t%d\t*\t%d\t%.2f\t%.2f\t%.1f\t%.1f", b, h,
                      KRHOUT_Bepaal_I_Rechthoek(1, fh, fb) / 1e6, KRHOUT_Bepaal_I_Rechthoek(2, fh, fb) / 1e6,
                      KRHOUT_Bepaal_Wel_Rechthoek(1, fh, fb) / 1e3, KRHOUT_Bepaal_Wel_Rechthoek(2, fh, fb) / 1e3);
        Hout_PrintRegel(p, regel, T(10));
    }
}

// ---- exports ------------------------------------------------------------------------------------------

extern "C" {

// Returns the container's window and passes the page's window through pagina, which is cleared
// first so that a refusal leaves null there.
HWND HoutProfielKeuze_CreateDialog(KrConHostPart* deel, void* /*tekstBibliotheek*/, STR_HOUT_PROFIELKEUZE* record,
                                   HWND* pagina) {
    return KrGuard(static_cast<HWND>(nullptr), [&]() -> HWND {
        if (pagina) *pagina = nullptr;
        if (!deel || !record) return nullptr;
        AfxSetResourceHandle(KRLIB_GetTxtLib());
        RegistreerSjabloon();
        auto* c = new HoutProfielKeuze_ScrollDialog(*record, HOUT_PK_SJABLOON, deel->HostVenster());
        O().container = c;
        O().pagina = c->m_pPagina;
        c->m_pPagina->m_pDeel = deel;
        deel->ZetModuleObject(c);
        if (pagina) *pagina = c->m_pPagina->m_hWnd;
        return c->m_hWnd;
    });
}

int32_t HoutProfielKeuze_CheckInputAndGetData(STR_HOUT_PROFIELKEUZE* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        HoutProfielKeuze_Dialog* p = O().pagina;
        if (!record || !p || !IsWindow(p->m_hWnd)) return 0;
        if (!p->HaalGegevens()) return 0;
        *record = p->m_Record;
        // The host has the input by now, whatever the choice finds. Without candidates the page's
        // count is reset and the check still answers 1, because the input itself was accepted.
        if (p->KiesProfielen())
            *record = p->m_Record;
        else
            p->m_Record.AantalKandidaten = 0;
        return 1;
    });
}

int32_t HoutProfielKeuze_CalculateAndOutput(CKrgPagina* pagina, void* /*tekstBibliotheek*/, const char* kop,
                                            STR_HOUT_PROFIELKEUZE* record) {
    return KrGuard(int32_t{0}, [&]() -> int32_t {
        if (!record) return 0;
        AfxSetResourceHandle(KRLIB_GetTxtLib());
        // This object serves for its record and the choice alone. It lives on the stack, so it
        // must not get a window: PostNcDestroy would delete it.
        HoutProfielKeuze_Dialog p;
        p.m_Record = *record;
        // A choice without candidates prints nothing and answers failure, not success.
        if (!p.KiesProfielen()) return 0;
        *record = p.m_Record;
        HoutProfielKeuze_Uitvoer(pagina, kop, record);
        return 1;
    });
}

}  // extern "C"
