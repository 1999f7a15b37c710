/*
 * Runs the input pages of two masonry calculations, one for wall buckling and one for a
 * concentrated load on a bearing, each with a drawing, material, geometry and load page in a
 * container. An input page copies its record block m_blok into its fields in OnInitDialog and back
 * in Getdata, which then has the drawing repainted from the blocks. Commands go through OnCommand
 * to Afhandelen, which applies limits, derives dependent values and stores. Pages read each
 * other's fields through two global container pointers, which may be null. The dialog templates
 * must be registered before a page window is made.
 */
#include "MetselwerkPaginas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "KrConBelastingFactoren.h"
#include "KrConModulePagina.h"
#include "MetselwerkTeksten.h"
#include "QnSjabloon.h"
#include "krmbx.h"
#include "plat_krbel_belasting.h"
#include "plat_krbel_lasten.h"
#include "plat_krgrf.h"
#include "plat_krlib.h"

// ---- the combo class ---------------------------------------------------------------------------

int32_t Metselwerk_ComboClass::Vul(int groep, int eerste_tekst, int aantal, int eerste_waarde, int huidige_waarde) {
    // Works without a window too: the list is then not filled, but the count, first value and
    // index are still recorded. With eerste_tekst 2, aantal 3 and eerste_waarde 2, texts 2 to 4
    // stand for values 2 to 4, and a current value of 3 gives index 1.
    if (m_hWnd) SendMessage(CB_RESETCONTENT);
    for (int i = 0; i < aantal; ++i) {
        if (!m_hWnd) break;
        const char* t = GetResTekst(AfxGetResourceHandle(), groep, eerste_tekst + i);
        // A missing text still adds an empty item, because GetWaarde derives the value from the
        // position and a skipped item would shift the ones after it.
        const LRESULT n = SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t ? t : ""));
        if (n >= 0) SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(n), eerste_waarde + i);
    }
    // Count and first value must be set before SetWaarde, which uses both to turn the value into
    // an index.
    m_aantal = aantal;
    m_eersteWaarde = eerste_waarde;
    SetWaarde(huidige_waarde);
    return m_index;
}

// Changes only the stored index; the control follows at the next UpdateData(FALSE). A value
// outside the filled range gives -1, no selection: with first value 1 and 4 items, 4 gives 3 and
// both 0 and 5 give -1.
void Metselwerk_ComboClass::SetWaarde(int waarde) {
    const int i = waarde - m_eersteWaarde;
    m_index = i < 0 || i >= m_aantal ? -1 : i;
}

// Without a selection the result is -1, not the first value minus one, so callers can meet -1 even
// in a list that starts at 2.
int32_t Metselwerk_ComboClass::GetWaarde() const { return m_index < 0 ? m_index : m_index + m_eersteWaarde; }

// Exchanges the index, not the value, in both directions. Attaching the control comes first, since
// the messages below go through the window of the combo object itself.
void DDX_MetselwerkCombo(CDataExchange* dx, int id, Metselwerk_ComboClass& combo) {
    DDX_Control(dx, id, combo);
    if (!combo.m_hWnd) return;
    if (dx->m_bSaveAndValidate) {
        const LRESULT i = combo.SendMessage(CB_GETCURSEL);
        // CB_GETCURSEL answers with a negative code when nothing is selected; that is stored as
        // -1, the same mark SetWaarde uses.
        combo.m_index = i < 0 ? -1 : static_cast<int32_t>(i);
    } else {
        // An index of -1 clears the selection in the list.
        combo.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(combo.m_index));
    }
}

namespace {

using namespace metselwerk;

// Puts formatted text in a label control, with the format string running alongside the text. When
// no RTF can be made, the plain text is shown instead. Does nothing before the page has a window.
void Label(CWnd* pagina, int id, const char* tekst, const char* formaat, int modus) {
    if (!pagina || !pagina->m_hWnd) return;
    const char* rtf = krg_MakeRtfText(formaat, tekst, modus);
    SetDlgItemTextA(pagina->m_hWnd, id, rtf ? rtf : tekst);
}

// A control that the page's template lacks is skipped silently, so callers may pass ids that exist
// on only one of the two variants of a page.
void Toon(CWnd* p, int id, bool ja) {
    if (HWND w = p && p->m_hWnd ? GetDlgItem(p->m_hWnd, id) : nullptr) ShowWindow(w, ja ? SW_SHOW : SW_HIDE);
}
void Aan(CWnd* p, int id, bool ja) {
    if (HWND w = p && p->m_hWnd ? GetDlgItem(p->m_hWnd, id) : nullptr) EnableWindow(w, ja ? TRUE : FALSE);
}

// The range of an edit narrowed at run time: new range, the typed value checked, the value clamped.
void Begrens(CQnDoubleEdit& e, double maximum, const char* bericht) {
    // The new range has to be in place before CheckRange, or the typed value would be tested
    // against the old limits.
    e.SetRange(0.0, maximum, bericht);
    e.CheckRange();
    const double v = e;
    // Only the upper limit is enforced here: with a maximum of 55, a typed 60 becomes 55 and 40
    // stays 40.
    e = static_cast<float>(v < maximum ? v : maximum);
}

// True only for a window that exists at this moment; the handle is tested as well as the object,
// since a page object can exist before its window does.
bool Venster(CWnd* w) { return w && w->m_hWnd && IsWindow(w->m_hWnd); }

}  // namespace

// ---- the shared page ------------------------------------------------------------------------------

MetselwerkPagina::MetselwerkPagina(UINT sjabloon, GenericDialogPageContainer* container)
    : CBCGPDialog(sjabloon, nullptr), m_pContainerBasis(container), m_sjabloon(sjabloon) {
    // The input pages pass a null container here; VoegPaginasToe fills m_pContainerBasis when the
    // pages are added, and until then the links to other pages stay idle.
    EnableVisualManagerStyle(TRUE, TRUE);
    EnableLayout();
}

// Finds the drawing page that belongs to the same container by comparing with both global
// pointers. The test for null comes first because a page without a container would otherwise equal
// an empty global pointer, which is then dereferenced.
CWnd* MetselwerkPagina::FiguurPagina() const {
    if (m_pContainerBasis && m_pContainerBasis == Metselwerk_WandContainer()) return Metselwerk_WandContainer()->m_pFiguur;
    if (m_pContainerBasis && m_pContainerBasis == Metselwerk_OpleggingContainer())
        return Metselwerk_OpleggingContainer()->m_pFiguur;
    return nullptr;
}

// Only marks the drawing page for repainting. The paint comes later and reads the record blocks,
// so a Getdata must write its block before calling this.
void MetselwerkPagina::HertekenFiguur() {
    if (!m_pContainerBasis) return;
    CWnd* f = FiguurPagina();
    if (Venster(f)) InvalidateRect(f->m_hWnd, nullptr, TRUE);
}

// Order of a command: first the container's window is reported as having changed input, then the
// page's own Afhandelen runs, and the base class comes last. Derived pages put their rules in
// Afhandelen and override this only for work that must come earlier.
BOOL MetselwerkPagina::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam), code = HIWORD(wParam);
    InvoerGewijzigd(m_pContainerBasis ? m_pContainerBasis->m_hWnd : nullptr, id, reinterpret_cast<HWND>(lParam), code, 0);
    Afhandelen(id, code);
    return CBCGPDialog::OnCommand(wParam, lParam);
}

// ---- drawing pages ------------------------------------------------------------------------------

MetselwerkKnikstabiliteit_Figuur::MetselwerkKnikstabiliteit_Figuur() : CBCGPDialog(MTW_SJABLOON_WAND_FIGUUR, nullptr) {
    EnableVisualManagerStyle(TRUE, TRUE);
}
// Attaches the Static control 1166 of the template to m_figuur, so that messages for that control
// reach the drawing class.
void MetselwerkKnikstabiliteit_Figuur::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1166, m_figuur); }

MetselwerkOplegging_Figuur::MetselwerkOplegging_Figuur() : CBCGPDialog(MTW_SJABLOON_OPL_FIGUUR, nullptr) {
    EnableVisualManagerStyle(TRUE, TRUE);
}
// Same as for the wall, but the control in this template is 1164.
void MetselwerkOplegging_Figuur::DoDataExchange(CDataExchange* dx) { DDX_Control(dx, 1164, m_figuur); }

void MetselwerkConstructieFiguur::OnPaint() {
    // The control's own paint goes first: it validates the update region, without which WM_PAINT
    // would keep coming back. The drawing is then made on top of what it painted.
    Default();
    if (!m_hWnd) return;
    RECT rc{};
    ::GetClientRect(m_hWnd, &rc);
    // The page object lives for this one paint only and is set up from scratch each time; the pen
    // and page set-up must be done before Teken draws on it.
    CKrgPagina pagina;
    krg_InitthDC(&pagina, nullptr, nullptr, 0, 0, 1, 0, 0);
    krg_Init(&pagina, m_hWnd, 0, 0);
    krg_Init_Page(&pagina);
    krg_SetFlag(1);
    krg_SelectPen(&pagina, 0, 0.0f, 0, 0);
    Teken(&pagina);
}

// Draws from the record blocks, not from the edit fields, so typed input shows only after a
// Getdata. m_soort picks the calculation: 1 the concentrated load, 2 the wall, and another value
// draws nothing.
void MetselwerkConstructieFiguur::Teken(CKrgPagina* pagina) {
    HMODULE tekst = AfxGetResourceHandle();
    if (m_soort == 1) {
        MetselwerkOplegging_Dialog* c = Metselwerk_OpleggingContainer();
        // The pointers are tested because a paint can arrive while the container is gone or its
        // pages are not set.
        if (c && c->m_pGeometrie && c->m_pBelasting) MetselwerkOplegging_TekenFiguur(pagina, tekst, &c->m_pGeometrie->m_blok);
    } else if (m_soort == 2) {
        MetselwerkKnikstabiliteit_Dialog* c = Metselwerk_WandContainer();
        if (c && c->m_pGeometrie && c->m_pBelasting)
            MetselwerkKnikstabiliteit_TekenFiguur(pagina, tekst, &c->m_pGeometrie->m_blok, c->m_pBelasting->m_blok.belasting,
                                                  1, 4);
    }
}

// ---- material page ------------------------------------------------------------------------------

MetselwerkMateriaalPagina::MetselwerkMateriaalPagina(UINT sjabloon, bool oplegging)
    : MetselwerkPagina(sjabloon, nullptr), m_oplegging(oplegging) {
    // Starting ranges only. OnSoortSteen replaces the upper limit of m_perc, OnSoortMortel that of
    // m_fb and BegrensMortel that of m_fm, depending on the chosen materials.
    m_fb.SetRange(0, 75, Tekst(T_BEREIK_FB));
    m_perc.SetRange(0, 25, Tekst(T_BEREIK_PERC));
    m_rho.SetRange(0, 9999, Tekst(T_BEREIK_RHO));
    m_fm.SetRange(0, 20, Tekst(T_BEREIK_FM));
    m_K.SetRange(0, 1, Tekst(T_BEREIK_K));
    m_alfa.SetRange(0, 1, Tekst(T_BEREIK_ALFA));
    m_beta.SetRange(0, 1, Tekst(T_BEREIK_BETA));
    m_fxk1.SetRange(0, 1, Tekst(T_BEREIK_FXK1));
    m_fxk2.SetRange(0, 1, Tekst(T_BEREIK_FXK2));
}

// Serves two templates, the wall material page and the shorter one for the concentrated load, with
// the same control numbers for the fields they share.
void MetselwerkMateriaalPagina::DoDataExchange(CDataExchange* dx) {
    DDX_MetselwerkCombo(dx, 1089, m_steen);
    DDX_MetselwerkCombo(dx, 1078, m_categorie);
    DDX_MetselwerkCombo(dx, 1079, m_klasse);
    DDX_MetselwerkCombo(dx, 1091, m_mortel);
    DDX_QnDoubleEdit(dx, 1090, m_fb);
    DDX_QnDoubleEdit(dx, 1080, m_perc);
    DDX_QnDoubleEdit(dx, 1092, m_fm);
    DDX_QnDoubleEdit(dx, 1093, m_K);
    DDX_QnDoubleEdit(dx, 1094, m_alfa);
    DDX_QnDoubleEdit(dx, 1095, m_beta);
    // The template for the concentrated load has none of the controls below, so exchanging them
    // there would look for windows that do not exist.
    if (m_oplegging) return;
    DDX_MetselwerkCombo(dx, 1097, m_groep);
    DDX_QnDoubleEdit(dx, 1081, m_rho);
    DDX_QnDoubleEdit(dx, 1104, m_fxk1);
    DDX_QnDoubleEdit(dx, 1105, m_fxk2);
    // The check box of frame 1156 (fxk by hand) is exchanged as a check box.
    DDX_Check(dx, 1156, m_handmatig);
    DDX_Check(dx, 1148, m_voeg);
}

BOOL MetselwerkMateriaalPagina::OnInitDialog() {
    // The base class runs the first exchange, which attaches the combo controls; the Vul calls
    // below need that to have a list to fill.
    CBCGPDialog::OnInitDialog();
    Label(this, 1100, "a", "H", 2);
    Label(this, 1101, "b", "H", 2);
    Label(this, 1102, "fb", " F", 2);
    Label(this, 1103, "fm", " F", 2);
    const STR_METSELWERK_MATERIAAL& b = m_blok;
    m_steen.Vul(14016, 1, 4, 1, b.soort_steen);
    m_categorie.Vul(14018, 1, 2, 1, b.categorie_steen);
    const int norm = KRLIB_GetNormMetselwerk();
    // Norm 4 offers five classes from group 14020, other norms three from group 14021.
    if (norm == 4) {
        m_klasse.Vul(14020, 1, 5, 1, b.klasse_gammaM);
    } else {
        // A class 4 or 5 stored under norm 4 has no entry in the shorter list. It is lowered to 3
        // in the block itself, so that the list shows a selection and the record agrees with it.
        if (m_blok.klasse_gammaM > 3) m_blok.klasse_gammaM = 3;
        m_klasse.Vul(14021, 1, 3, 1, m_blok.klasse_gammaM);
    }
    m_fb = b.fb;
    m_perc = b.perc_gaten;
    m_K = b.K;
    m_alfa = b.alfa;
    m_beta = b.beta;
    m_mortel.Vul(14017, 1, 2, 1, b.soort_mortel);
    m_fm = b.fm;
    if (!m_oplegging) {
        Label(this, 1106, "fxk1", " FFF", 2);
        Label(this, 1107, "fxk2", " FFF", 2);
        m_rho = b.rho;
        m_fxk1 = b.fxk1;
        m_fxk2 = b.fxk2;
        m_handmatig = b.fxk_handmatig;
        m_groep.Vul(14023, 1, 3, 1, b.groep_mortel);
        m_voeg = b.soort_voeg;
    }
    // The fields must be written to the controls before OnSoortSteen, which starts by reading the
    // controls back and would otherwise pick up their old contents.
    UpdateData(FALSE);
    // Starts the same chain as a change of stone: limit of m_perc, then limits of m_fb and m_fm,
    // then the derived material values.
    OnSoortSteen();
    const bool aanbevolen = norm == 4;
    if (!m_oplegging) {
        // On the wall page the percentage 1080 and its text 1098 can be used only when the norm is
        // not 4.
        Aan(this, 1080, !aanbevolen);
        Aan(this, 1098, !aanbevolen);
    }
    // K, alfa and beta are open for typing under norm 4 only. Under norm 2 HerberekenMateriaal
    // fills them, so typing there would be overwritten.
    for (int id : {1093, 1094, 1095}) Aan(this, id, aanbevolen);
    SchakelFxk();
    return TRUE;
}

// The group check box of frame 1156 enables the flexural strengths inside it: unticked they are
// switched off and derived from the tables.
void MetselwerkMateriaalPagina::SchakelFxk() {
    if (m_oplegging || !m_hWnd) return;
    // Reads the check box itself rather than m_handmatig, because a click calls this before
    // Getdata has refreshed the member.
    const bool handmatig = IsDlgButtonChecked(m_hWnd, 1156) == BST_CHECKED;
    for (int id : {1104, 1105}) Aan(this, id, handmatig);
}

// When the exchange fails the block is left untouched and false is returned. Otherwise all fields
// go into the block together, and the repaint is asked for only after that.
bool MetselwerkMateriaalPagina::Getdata() {
    if (!UpdateData(TRUE)) return false;
    STR_METSELWERK_MATERIAAL& b = m_blok;
    b.soort_steen = m_steen.GetWaarde();
    b.fb = m_fb;
    b.categorie_steen = m_categorie.GetWaarde();
    b.klasse_gammaM = m_klasse.GetWaarde();
    b.perc_gaten = m_perc;
    b.K = m_K;
    b.alfa = m_alfa;
    b.beta = m_beta;
    b.soort_mortel = m_mortel.GetWaarde();
    b.fm = m_fm;
    // For the concentrated load these members have no control, so the matching fields of the block
    // keep their values.
    if (!m_oplegging) {
        b.rho = m_rho;
        b.fxk1 = m_fxk1;
        b.fxk2 = m_fxk2;
        b.fxk_handmatig = m_handmatig;
        b.groep_mortel = m_groep.GetWaarde();
        b.soort_voeg = m_voeg;
    }
    HertekenFiguur();
    return true;
}

// Sets the upper limit of m_perc from the stone kind: 55 for kinds 1 and 2, 60 for kind 3, 25 for
// the rest, including no selection. Going from kind 3 with 45 filled in to kind 4 brings the value
// down to 25.
void MetselwerkMateriaalPagina::OnSoortSteen() {
    if (!UpdateData(TRUE)) return;
    const int s = m_steen.GetWaarde();
    const double maximum = s == 1 || s == 2 ? 55.0 : s == 3 ? 60.0 : 25.0;
    Begrens(m_perc, maximum, Tekst(T_BEREIK_PERC));
    // Writes the limited percentage to the control first, since OnSoortMortel reads all controls
    // again and would bring the old number back.
    UpdateData(FALSE);
    OnSoortMortel();
}

// Applies the limits that follow from the mortar kind and then derives the material values. Also
// runs after each change of stone, as the last step of OnSoortSteen.
void MetselwerkMateriaalPagina::OnSoortMortel() {
    if (!UpdateData(TRUE)) return;
    // The block has to be current here: HerberekenMateriaal takes the stone and mortar kinds from
    // m_blok, not from the lists.
    Getdata();
    // Mortar kind 2 limits fb to 50, other kinds to 75. This must precede the mortar limit on the
    // next line, which is worked out from the limited fb.
    Begrens(m_fb, m_mortel.GetWaarde() == 2 ? 50.0 : 75.0, Tekst(T_BEREIK_FB_HEEL));
    BegrensMortel(static_cast<float>(static_cast<double>(m_fb)));
    HerberekenMateriaal();
}

// The mortar strength may be at most twice fb and never more than 20: fb 8 gives a limit of 16, fb
// 15 gives 20 instead of 30.
void MetselwerkMateriaalPagina::BegrensMortel(double fb) { Begrens(m_fm, std::min(20.0, 2.0 * fb), Tekst(T_BEREIK_FM_HEEL)); }

// Derives K, alfa and beta under norm 2, and for the wall also the two flexural strengths. The
// kinds come from the block and the numbers from the fields, so callers that change a kind must
// run Getdata first.
void MetselwerkMateriaalPagina::HerberekenMateriaal() {
    const int norm = KRLIB_GetNormMetselwerk();
    if (norm == 2) {
        double K = 0, a = 0, b = 0;
        NA6_P11_3_6_1_2_NL(m_blok.soort_steen, m_perc, m_blok.soort_mortel, &K, &a, &b);
        m_K = K;
        m_alfa = a;
        m_beta = b;
    }
    // The concentrated load page has no flexural strengths and no check box 1156, so the work ends
    // here.
    if (m_oplegging) return;
    // Under norm 4 the strengths are derived whatever the check box says; under other norms a tick
    // keeps the typed values.
    if (norm == 4 || !IsDlgButtonChecked(m_hWnd, 1156)) {
        double f1 = 0, f2 = 0;
        EN6_P11_3_6_4(m_blok.soort_steen, m_blok.soort_mortel, m_rho, m_fm, 0, 0, m_fb, &f1, &f2);
        m_fxk1 = f1;
        m_fxk2 = f2;
    }
}

// Lists act on a changed selection, check boxes on a click, and edits only when they lose the
// focus, so limits are not applied to a number that is still being typed.
void MetselwerkMateriaalPagina::Afhandelen(int id, int code) {
    if (code == CBN_SELCHANGE) {
        if (id == 1089) OnSoortSteen();
        else if (id == 1091) OnSoortMortel();
        else if (id == 1078 || id == 1079 || (id == 1097 && !m_oplegging)) Getdata();
    } else if (code == BN_CLICKED && id == 1148 && !m_oplegging) {
        Getdata();
    } else if (code == BN_CLICKED && id == 1156 && !m_oplegging) {
        // SchakelFxk and HerberekenMateriaal both ask the check box directly, so they can run
        // before Getdata stores its new state.
        SchakelFxk();
        HerberekenMateriaal();
        Getdata();
    } else if (code == EN_KILLFOCUS) {
        if (!m_oplegging && (id == 1104 || id == 1105)) {
            Getdata();
        } else if (id == 1090 || id == 1093 || id == 1094 || id == 1095) {
            if (!UpdateData(TRUE)) return;
            Getdata();
            // The limit of the mortar strength depends on fb, so it is set again after fb has been
            // stored in the block.
            BegrensMortel(m_blok.fb);
        } else if (id == 1080 || (!m_oplegging && (id == 1081 || id == 1092))) {
            HerberekenMateriaal();
            Getdata();
        } else if (id == 1092) {
            // On the concentrated load page fm feeds no derived value, so storing it is enough.
            Getdata();
        }
    }
}

// ---- wall geometry page ---------------------------------------------------------------------------

MetselwerkKnikstabiliteit_Geometrie_Dialog::MetselwerkKnikstabiliteit_Geometrie_Dialog()
    : MetselwerkPagina(MTW_SJABLOON_WAND_GEOMETRIE, nullptr) {
    // m_kr is kept on the page in millions of the record's unit, so its range of 10 to 1e15
    // applies to the scaled number, not to k_r in the block.
    m_t.SetRange(0, 9999, Tekst(T_BEREIK_T));
    m_h.SetRange(0, 9999, Tekst(T_BEREIK_H));
    m_l.SetRange(0, 9999, Tekst(T_BEREIK_L));
    m_kr.SetRange(10, 1e15, Tekst(T_BEREIK_KR));
    m_dc.SetRange(0, 99999, Tekst(T_BEREIK_T));
    for (CQnDoubleEdit* e : {&m_t, &m_h, &m_l, &m_kr, &m_dc}) e->SetDecimals(0);
}

void MetselwerkKnikstabiliteit_Geometrie_Dialog::DoDataExchange(CDataExchange* dx) {
    DDX_QnDoubleEdit(dx, 1087, m_t);
    DDX_QnDoubleEdit(dx, 1084, m_h);
    DDX_QnDoubleEdit(dx, 1085, m_l);
    DDX_QnDoubleEdit(dx, 1111, m_kr);
    DDX_QnDoubleEdit(dx, 1088, m_dc);
    DDX_MetselwerkCombo(dx, 1086, m_zijden);
    DDX_Check(dx, 1007, m_rho2);
    DDX_Check(dx, 1149, m_vrijstaand);
    DDX_Check(dx, 1110, m_fxk2);
}

BOOL MetselwerkKnikstabiliteit_Geometrie_Dialog::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    Label(this, 1153, Tekst(T_RHO2_LABEL), "HF", 0);
    m_t = m_blok.t;
    m_h = m_blok.h;
    m_l = m_blok.l;
    m_vrijstaand = m_blok.vrijstaand;
    m_rho2 = m_blok.rho2_075;
    m_fxk2 = m_blok.buiging_fxk2;
    m_dc = m_blok.d_c;
    // The block holds k_r a million times larger than the field: 50000000 is shown as 50. Getdata
    // multiplies by the same factor, and the two must be changed together.
    m_kr = static_cast<float>(m_blok.k_r / 1000000.0);
    // The list starts at text 2 and value 2, so its three entries stand for 2, 3 and 4 sides.
    m_zijden.Vul(MTW_GROEP_ZIJDEN, 2, 3, 2, m_blok.aantal_zijden);
    UpdateData(FALSE);
    // Reads the fields straight back, so that the block holds the values as the fields show them,
    // for example after rounding to whole numbers.
    if (UpdateData(TRUE)) Getdata();
    // Comes last because it reads the check box 1149, which has its state only after
    // UpdateData(FALSE) above.
    OnVrijstaand();
    return TRUE;
}

bool MetselwerkKnikstabiliteit_Geometrie_Dialog::Getdata() {
    if (!UpdateData(TRUE)) return false;
    m_blok.t = m_t;
    m_blok.h = m_h;
    m_blok.l = m_l;
    m_blok.aantal_zijden = m_zijden.GetWaarde();
    m_blok.rho2_075 = m_rho2;
    m_blok.vrijstaand = m_vrijstaand;
    m_blok.buiging_fxk2 = m_fxk2;
    // The value passes through float, so about seven significant digits of k_r survive a store.
    m_blok.k_r = static_cast<float>(static_cast<double>(m_kr)) * 1000000.0;
    m_blok.d_c = m_dc;
    HertekenFiguur();
    return true;
}

// Switches the page between a supported and a free-standing wall. A free-standing wall hides the
// number of sides and the rho2 option and shows the fields 1111 and 1088 with their texts; the
// load page then changes its rows to match.
void MetselwerkKnikstabiliteit_Geometrie_Dialog::OnVrijstaand() {
    UpdateData(TRUE);
    const bool vrij = IsDlgButtonChecked(m_hWnd, 1149) == BST_CHECKED;
    Toon(this, 1086, !vrij);
    Toon(this, 1151, !vrij);
    // The rho2 option needs a supported wall and a norm other than 2; its check box 1007 and label
    // 1153 always go together.
    const bool rho2 = !vrij && KRLIB_GetNormMetselwerk() != 2;
    Toon(this, 1007, rho2);
    Toon(this, 1153, rho2);
    for (int id : {1111, 1112, 1162, 1088, 1113, 1163}) Toon(this, id, vrij);
    Getdata();
    // UpdateBelastingPagina returns at once when one of the two pages has no window yet, so this
    // call can also be made while the pages are being set up.
    if (MetselwerkKnikstabiliteit_Dialog* c = Metselwerk_WandContainer()) c->UpdateBelastingPagina();
}

void MetselwerkKnikstabiliteit_Geometrie_Dialog::Afhandelen(int id, int code) {
    if (code == CBN_SELCHANGE && id == 1086) {
        if (UpdateData(TRUE)) Getdata();
    } else if (code == BN_CLICKED && id == 1149) {
        OnVrijstaand();
    } else if (code == BN_CLICKED && id == 1110) {
        Getdata();
    } else if (code == EN_KILLFOCUS && (id == 1087 || id == 1084 || id == 1085)) {
        Getdata();
        MetselwerkKnikstabiliteit_Dialog* c = Metselwerk_WandContainer();
        // The self-weight depends on t, h and l. Getdata above has refreshed those members, which
        // BerekenEigenGewicht reads directly from this page.
        if (m_pContainerBasis && c && c->m_pBelasting) c->m_pBelasting->BerekenEigenGewicht();
    } else if (code == EN_KILLFOCUS && (id == 1111 || id == 1088)) {
        Getdata();
    }
}

// ---- wall load page --------------------------------------------------------------------------------

namespace {

// Control of row k (N, e0, M_boven, M_onder, H, q, psi0, Q) of load case i (0 to 3); 0 none.
int CelControl(int i, int k) {
    // The numbers are not laid out in row order: row 3 starts at 1144, after row 7 at 1140. Load
    // case 2, row 3 gives 1146.
    switch (k) {
        case 0: return 1123 + i;
        case 1: return 1127 + i;
        case 2: return 1131 + i;
        case 3: return 1144 + i;
        case 4: return 1135 + i;
        // q exists only for case 3 and psi0 only for cases 2 and 3. Callers must test for 0 and
        // skip the cell, as the exchange and the template code do.
        case 5: return i == 3 ? 1139 : 0;
        case 6: return i == 2 ? 1074 : i == 3 ? 1075 : 0;
        default: return 1140 + i;
    }
}
// Record unit over page unit.
double CelFactor(int k) { return k == 2 || k == 3 ? 1e6 : k == 0 || k == 4 || k == 7 ? 1000.0 : 1.0; }
// Row k of a load case, by value: the packed block's doubles may lie at 4 mod 8.
double CelWaarde(const STR_METSELWERK_BELASTING& b, int k) {
    const double v[8] = {b.N, b.e0, b.M_boven, b.M_onder, b.H, b.q, b.psi0, b.Q};
    // A row outside 0 to 7 falls back to row 0, which keeps the read inside the array.
    return v[k >= 0 && k < 8 ? k : 0];
}
// Writing counterpart of CelWaarde. The row order here must match CelWaarde, CelControl, CelFactor
// and the three tables below; a new or moved row has to be changed in all of them.
void ZetCel(STR_METSELWERK_BELASTING& b, int k, double w) {
    switch (k) {
        case 0: b.N = w; break;
        case 1: b.e0 = w; break;
        case 2: b.M_boven = w; break;
        case 3: b.M_onder = w; break;
        case 4: b.H = w; break;
        case 5: b.q = w; break;
        case 6: b.psi0 = w; break;
        default: b.Q = w; break;
    }
}
const int kCelBereik[8] = {T_BEREIK_KRACHT, T_BEREIK_E0, T_BEREIK_MBOVEN, T_BEREIK_MONDER,
                           T_BEREIK_KRACHT, T_BEREIK_Q, T_BEREIK_PSI, T_BEREIK_QV};
// Limits are in page units, before CelFactor is applied. Row 1, the eccentricity, starts at 0
// here, and BegrensExcentriciteiten later replaces its upper limit with a quarter of the wall
// thickness.
const double kCelMax[8] = {9999, 9999, 9999, 9999, 9999, 999, 1, 99999};
const double kCelMin[8] = {-9999, 0, -9999, -9999, -9999, -999, 0, -99999};

// Factors 1 and 2 of the class (1 to 3) for a beam with only permanent or only variable load.
void KlasseFactoren(int klasse, double G, double Q, double* f1, double* f2) {
    // The library fills floats, so they are collected in locals first. When it reports failure
    // both factors become 0, whatever it may have left in them.
    float a = 0.0f, b = 0.0f;
    if (!KRBEL_BepaalBelastingFactorenLiggerOpTweeSteunpunten(klasse, G, Q, &a, &b)) a = b = 0.0f;
    *f1 = a;
    *f2 = b;
}

}  // namespace

MetselwerkKnikstabiliteit_Belasting_Dialog::MetselwerkKnikstabiliteit_Belasting_Dialog()
    : MetselwerkPagina(MTW_SJABLOON_WAND_BELASTING, nullptr) {
    // The same row has the same range in the four load cases.
    for (auto& rij : m_cel)
        for (int k = 0; k < 8; ++k) rij[k].SetRange(kCelMin[k], kCelMax[k], Tekst(kCelBereik[k]));
    // Row 1 is e0, shown with one decimal.
    for (auto& rij : m_cel) rij[1].SetDecimals(1);
}

void MetselwerkKnikstabiliteit_Belasting_Dialog::DoDataExchange(CDataExchange* dx) {
    // Cells for which CelControl gives 0 have no window and are left out of the exchange.
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 8; ++k)
            if (const int id = CelControl(i, k)) DDX_QnDoubleEdit(dx, id, m_cel[i][k]);
    DDX_QnDoubleEdit(dx, 2011, m_gGa);
    DDX_QnDoubleEdit(dx, 2012, m_gQa);
    DDX_QnDoubleEdit(dx, 2013, m_gGb);
    DDX_QnDoubleEdit(dx, 2014, m_gQb);
    DDX_MetselwerkCombo(dx, 31791, m_klasse);
    DDX_Check(dx, 1118, m_eigengewicht);
    DDX_Check(dx, 1119, m_gunstig);
}

BOOL MetselwerkKnikstabiliteit_Belasting_Dialog::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    // This list is filled by a shared routine and not by Vul, so its item count and index have to
    // be set by hand further down.
    if (HWND combo = ::GetDlgItem(m_hWnd, 31791)) VulBetrouwbaarheidsklasseCombo(combo);
    Label(this, 1157, "gG", "HF", 2);
    Label(this, 1159, "(x)gG", " H HF", 2);
    for (int id : {1158, 1160}) Label(this, id, "gQ", "HF", 2);
    for (int id : {1110, 1117, 21222, 21223}) Label(this, id, "Vs;k", " FFF", 2);
    for (int id : {1111, 1120, 1149, 1161}) Label(this, id, "e0;k", " FFF", 2);
    for (int id : {1112, 1121, 1153, 1162}) Label(this, id, "Mbov;k", " FFFFF", 2);
    for (int id : {1116, 1166, 1167, 1168}) Label(this, id, "Mond;k", " FFFFF", 2);
    for (int id : {1113, 1148, 1154, 1163}) Label(this, id, "Hs;k", " FFFFF", 2);
    Label(this, 1114, "qw;k", " FFF", 2);
    for (int id : {1108, 1109}) Label(this, id, "Y0", "HF", 2);
    for (int id : {1115, 1151, 1155, 1164}) Label(this, id, "Qv;k", " FFF", 2);
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 8; ++k) m_cel[i][k] = CelWaarde(m_blok.belasting[i], k) / CelFactor(k);
    const int kl = m_blok.gevolgklasse - 1;
    m_klasse.m_aantal = 4;
    // Classes 1 to 4 map to positions 0 to 3. Anything else, such as the 0 that Getdata stores for
    // no selection, gives -1 and an empty list box.
    m_klasse.m_index = kl >= 0 && kl < 4 ? kl : -1;
    m_gGa = m_blok.gammaG_a;
    m_gGb = m_blok.gammaG_b;
    m_gQa = m_blok.gammaQ_a;
    m_gQb = m_blok.gammaQ_b;
    m_eigengewicht = m_blok.eigengewicht_auto;
    m_gunstig = m_blok.gunstig_permanent;
    // OnEigenGewichtAuto below begins by reading the controls, so the loaded values must be in
    // them first.
    UpdateData(FALSE);
    OnEigenGewichtAuto();
    return TRUE;
}

// Converts the page units back with CelFactor and stores the block in one go; a failed exchange
// leaves it as it was.
bool MetselwerkKnikstabiliteit_Belasting_Dialog::Getdata() {
    if (!UpdateData(TRUE)) return false;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 8; ++k) ZetCel(m_blok.belasting[i], k, static_cast<double>(m_cel[i][k]) * CelFactor(k));
    // No selection is stored as 0, which OnInitDialog turns back into no selection. This must be
    // set before the call below, which takes the class from the block.
    m_blok.gevolgklasse = m_klasse.m_index < 0 ? 0 : m_klasse.m_index + 1;
    m_blok.gammaG_a = m_gGa;
    m_blok.gammaG_b = m_gGb;
    m_blok.gammaQ_a = m_gQa;
    m_blok.gammaQ_b = m_gQb;
    double inf = 0.0;
    EN0_Bijlage_A1_3(1, 0, 2, static_cast<uint16_t>(KRLIB_GetNormLast()), m_blok.gevolgklasse, 1, &inf);
    // This factor has no field on the page. It is looked up again at each store, so that it
    // follows the class and the norm, and it is 0 if the lookup leaves inf alone.
    m_blok.gammaG_inf = inf;
    m_blok.eigengewicht_auto = m_eigengewicht;
    m_blok.gunstig_permanent = m_gunstig;
    HertekenFiguur();
    return true;
}

// Fills the four load factors from the chosen class. The library is asked twice, once with only
// permanent load and once with only variable load, and each answer gives one pair: a from the
// first, b from the second.
void MetselwerkKnikstabiliteit_Belasting_Dialog::OnKlasse() {
    UpdateData(TRUE);
    int i = m_klasse.m_index;
    // Position 3 is the entry for factors typed by hand; they must not be replaced by values from
    // a class.
    if (i == 3) return;
    if (i < 0) {
        // Without a selection, position 1 is taken, which is class 2, and the list is made to show
        // it.
        i = 1;
        m_klasse.m_index = 1;
        if (m_klasse.m_hWnd) m_klasse.SendMessage(CB_SETCURSEL, 1);
    }
    double f1 = 0, f2 = 0;
    // The list position is one lower than the class number, hence i + 1. The load of 10 only marks
    // which kind is present; the other is 0.
    KlasseFactoren(i + 1, 10.0, 0.0, &f1, &f2);
    m_gGa = f1;
    m_gQa = f2;
    KlasseFactoren(i + 1, 0.0, 10.0, &f1, &f2);
    m_gGb = f1;
    m_gQb = f2;
    UpdateData(TRUE);
}

// The order matters: read the controls, work out the self-weight, write it back, then store.
// Storing before the write would read the old number from the control and lose the new one.
void MetselwerkKnikstabiliteit_Belasting_Dialog::OnEigenGewichtAuto() {
    if (!UpdateData(TRUE)) return;
    BerekenEigenGewicht();
    UpdateData(FALSE);
    Getdata();
    MetselwerkKnikstabiliteit_Dialog* c = Metselwerk_WandContainer();
    // The visibility of the rows depends on check boxes of the geometry page, so it is updated
    // only when that page has a window to ask.
    if (m_pContainerBasis && c && c->m_pGeometrie && Venster(c->m_pGeometrie))
        UpdateVelden(IsDlgButtonChecked(c->m_pGeometrie->m_hWnd, 1149) == BST_CHECKED,
                     IsDlgButtonChecked(m_hWnd, 1118) == BST_CHECKED,
                     IsDlgButtonChecked(c->m_pGeometrie->m_hWnd, 1110) == BST_CHECKED);
}

// Works out N of load case 0 from density and dimensions, taken from the fields of the material
// and geometry pages. When check box 1118 is not ticked, or a page is not available, the present
// value stays.
void MetselwerkKnikstabiliteit_Belasting_Dialog::BerekenEigenGewicht() {
    if (!m_hWnd || IsDlgButtonChecked(m_hWnd, 1118) != BST_CHECKED) return;
    MetselwerkKnikstabiliteit_Dialog* c = Metselwerk_WandContainer();
    if (!m_pContainerBasis || !c || !c->m_pMateriaal || !c->m_pGeometrie) return;
    const double t = c->m_pGeometrie->m_t, h = c->m_pGeometrie->m_h, l = c->m_pGeometrie->m_l;
    const double rho = c->m_pMateriaal->m_rho;
    // The density times 10 / 1000 is a weight per cubic metre, and the lengths go from mm to m.
    // With rho 2000, l 1000, t 100 and h 2700 this is -(20 x 1 x 0.1 x 2.7) = -5.4. The minus sign
    // marks compression; Afhandelen questions a positive value.
    m_cel[0][0] = -(rho * 10.0 / 1000.0) * (l / 1000.0) * (t / 1000.0) * (h / 1000.0);
}

// Limits e0 in the four load cases to a quarter of the thickness on the geometry page. With t 100
// the limit is 25: 30 becomes 25 and -30 becomes -25.
void MetselwerkKnikstabiliteit_Belasting_Dialog::BegrensExcentriciteiten() {
    MetselwerkKnikstabiliteit_Dialog* c = Metselwerk_WandContainer();
    if (!m_pContainerBasis || !c || !c->m_pGeometrie) return;
    const float grens = static_cast<float>(static_cast<double>(c->m_pGeometrie->m_t) * 0.25);
    for (int i = 0; i < 4; ++i) {
        CQnDoubleEdit& e = m_cel[i][1];
        e.SetRange(0.0, grens, Tekst(T_BEREIK_E0_EN));
        e.CheckRange();
        const double v = e;
        // The size is limited and the sign kept, as the calculation limits it (which reads |e0|).
        const float a = std::min(static_cast<float>(std::fabs(v)), grens);
        e = v < 0.0 ? -a : a;
    }
}

// Shows and enables the rows that fit the wall. A free-standing wall uses H and Q, a supported one
// M_onder. Automatic self-weight closes N of case 0, and bending on fxk2 closes the e0 fields. The
// flags are compared with 1, so callers must pass 0 or 1.
void MetselwerkKnikstabiliteit_Belasting_Dialog::UpdateVelden(int vrijstaand, int eigengewicht_auto, int buiging_fxk2) {
    if (!UpdateData(TRUE)) return;
    Aan(this, 1123, eigengewicht_auto != 1);
    for (int i = 0; i < 4; ++i) {
        Aan(this, 1127 + i, buiging_fxk2 != 1);
        Toon(this, 1144 + i, vrijstaand != 1);
        Toon(this, 1135 + i, vrijstaand == 1);
        Toon(this, 1140 + i, vrijstaand == 1);
    }
    // Texts of the M_onder row, which must appear and vanish together with its fields 1144 to
    // 1147.
    for (int id : {1116, 1166, 1167, 1168, 1048, 1058, 1060, 1061}) Toon(this, id, vrijstaand != 1);
    // Texts of the H and Q rows, shown under the same condition as the fields 1135 to 1138 and
    // 1140 to 1143.
    for (int id : {1113, 1148, 1154, 1163, 1115, 1151, 1155, 1164, 1049, 1050, 1051, 1053, 1054, 1055, 1056, 1057})
        Toon(this, id, vrijstaand == 1);
    UpdateData(FALSE);
}

BOOL MetselwerkKnikstabiliteit_Belasting_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Entering one of the four factor fields moves the class list to position 3, own factors. This
    // is done before the base class handles the command. Setting the selection by message sends no
    // CBN_SELCHANGE, so OnKlasse does not run.
    if (HIWORD(wParam) == EN_SETFOCUS && id >= 2011 && id <= 2014) {
        m_klasse.m_index = 3;
        if (m_klasse.m_hWnd) m_klasse.SendMessage(CB_SETCURSEL, 3);
    }
    return MetselwerkPagina::OnCommand(wParam, lParam);
}

// Sorts the fields by what a change affects: the class list sets factors, the self-weight box
// recalculates, the e0 fields are limited, N of case 0 is checked for its sign, and the rest is
// only stored.
void MetselwerkKnikstabiliteit_Belasting_Dialog::Afhandelen(int id, int code) {
    if (code == CBN_SELCHANGE && id == 31791) {
        OnKlasse();
    } else if (code == BN_CLICKED && id == 1118) {
        OnEigenGewichtAuto();
    } else if (code == EN_KILLFOCUS && id >= 1127 && id <= 1130) {
        BegrensExcentriciteiten();
    } else if (code == EN_KILLFOCUS && id == 1123) {
        UpdateData(TRUE);
        // A positive self-weight would be tension, so the user is asked about it. The answer No
        // reverses the sign, 12 becoming -12; the question is not asked for zero or negative
        // values.
        if (static_cast<double>(m_cel[0][0]) > 0.0 &&
            QnMessageBoxRegular(nullptr, Tekst(T_TREK_EIGEN_GEWICHT), Tekst(T_TREK_EIGEN_GEWICHT_TITEL), 52) == IDNO)
            m_cel[0][0] *= -1.0;
    } else if (code == EN_KILLFOCUS && ((id >= 1124 && id <= 1126) || (id >= 1131 && id <= 1147) || id == 1074 ||
                                        id == 1075 || id == 1139 || (id >= 2011 && id <= 2014))) {
        // The span 1131 to 1147 takes in the rows M_boven, H, q, Q and M_onder; 1124 to 1126 are N
        // of cases 1 to 3.
        Getdata();
    }
}

// ---- concentrated-load geometry page ------------------------------------------------------------------

MetselwerkOplegging_Geometrie_Dialog::MetselwerkOplegging_Geometrie_Dialog()
    : MetselwerkPagina(MTW_SJABLOON_OPL_GEOMETRIE, nullptr) {
    // Fixed starting ranges. DikteRegels replaces those of m_e and m_b, since both are bounded by
    // the wall thickness.
    m_t.SetRange(0, 9999, Tekst(T_BEREIK_T));
    m_h.SetRange(0, 9999, Tekst(T_BEREIK_H));
    m_l.SetRange(0, 9999, Tekst(T_BEREIK_L));
    m_b.SetRange(0, 9999, Tekst(T_BEREIK_OPLEGLENGTE));
    m_lo.SetRange(0, 9999, Tekst(T_BEREIK_OPLEGBREEDTE));
    m_a1.SetRange(0, 9999, Tekst(T_BEREIK_A1));
    m_a2.SetRange(0, 9999, Tekst(T_BEREIK_A2));
    m_e.SetRange(0, 500, Tekst(T_BEREIK_E));
    for (CQnDoubleEdit* e : {&m_t, &m_h, &m_l, &m_b, &m_lo, &m_a1, &m_a2, &m_e}) e->SetDecimals(0);
}

void MetselwerkOplegging_Geometrie_Dialog::DoDataExchange(CDataExchange* dx) {
    DDX_QnDoubleEdit(dx, 1087, m_t);
    DDX_QnDoubleEdit(dx, 1084, m_h);
    DDX_QnDoubleEdit(dx, 1085, m_l);
    DDX_QnDoubleEdit(dx, 1079, m_b);
    DDX_QnDoubleEdit(dx, 1080, m_lo);
    DDX_QnDoubleEdit(dx, 1081, m_a1);
    DDX_QnDoubleEdit(dx, 1082, m_a2);
    DDX_QnDoubleEdit(dx, 1088, m_e);
    DDX_MetselwerkCombo(dx, 1086, m_zijden);
    DDX_Check(dx, 1007, m_rho2);
}

BOOL MetselwerkOplegging_Geometrie_Dialog::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    Label(this, 1153, Tekst(T_RHO2_LABEL), "HF", 0);
    m_t = m_blok.t;
    m_h = m_blok.h;
    m_l = m_blok.l;
    m_b = m_blok.b_oplegging;
    m_lo = m_blok.l_oplegging;
    m_a1 = m_blok.a1;
    m_a2 = m_blok.a2;
    m_e = m_blok.e_oplegging;
    m_rho2 = m_blok.rho2_075;
    m_zijden.Vul(MTW_GROEP_ZIJDEN, 2, 3, 2, m_blok.aantal_zijden);
    // The rho2 option is not offered under norm 2, as on the wall page.
    const bool rho2 = KRLIB_GetNormMetselwerk() != 2;
    Toon(this, 1007, rho2);
    Toon(this, 1153, rho2);
    UpdateData(FALSE);
    // Runs after the fields are in the controls, because it reads them back before setting the
    // limits that depend on the thickness.
    DikteRegels();
    return TRUE;
}

bool MetselwerkOplegging_Geometrie_Dialog::Getdata() {
    if (!UpdateData(TRUE)) return false;
    m_blok.t = m_t;
    m_blok.h = m_h;
    m_blok.l = m_l;
    m_blok.b_oplegging = m_b;
    m_blok.l_oplegging = m_lo;
    m_blok.a1 = m_a1;
    m_blok.a2 = m_a2;
    m_blok.e_oplegging = m_e;
    m_blok.aantal_zijden = m_zijden.GetWaarde();
    m_blok.rho2_075 = m_rho2;
    HertekenFiguur();
    return true;
}

// Sets the limits that follow from the thickness: the eccentricity at most t / 4, the bearing
// length m_b at most t. With t 200 these are 50 and 200. A negative eccentricity loses its sign
// here, unlike on the wall load page.
void MetselwerkOplegging_Geometrie_Dialog::DikteRegels() {
    if (!UpdateData(TRUE)) return;
    const double t = m_t;
    const float grens = static_cast<float>(t * 0.25);
    m_e.SetRange(0.0, grens, Tekst(T_BEREIK_E0_EN));
    m_e.CheckRange();
    const double e = m_e;
    m_e = std::min(static_cast<float>(std::fabs(e)), grens);
    m_b.SetRange(0.0, t, Tekst(T_BEREIK_OPLEGLENGTE));
    m_b.CheckRange();
    const double b = m_b;
    m_b = std::min(b, t);
    Getdata();
}

// Keeps the horizontal dimensions consistent: l is the sum of a1, m_lo and a2. A typed value is
// compared with the last stored one in m_blok, so the comparison has to come before Getdata
// overwrites it.
void MetselwerkOplegging_Geometrie_Dialog::Afhandelen(int id, int code) {
    if (code != EN_KILLFOCUS) return;
    switch (id) {
        case 1087: DikteRegels(); break;
        case 1088: {
            if (!UpdateData(TRUE)) return;
            // A difference of 0.1 or less counts as unchanged, so merely leaving the field does
            // not set the limits again.
            if (std::fabs(static_cast<double>(m_e) - m_blok.e_oplegging) > 0.1) {
                const float grens = static_cast<float>(static_cast<double>(m_t) * 0.25);
                m_e.SetRange(0.0, grens, Tekst(T_BEREIK_E0_EN));
                m_e.CheckRange();
                const double e = m_e;
                m_e = std::min(static_cast<float>(std::fabs(e)), grens);
            }
            break;
        }
        case 1085: {
            if (!UpdateData(TRUE)) return;
            const double l = m_l, lo = m_lo;
            // A bearing cannot be wider than the wall, so a shorter wall shortens the bearing with
            // it.
            if (lo > l) m_lo = l;
            if (std::fabs(l - m_blok.l) > 0.1) {
                // A new wall length puts the bearing back in the middle: l 2000 with m_lo 400
                // gives 800 on both sides. Merely leaving the field keeps an off-centre position.
                const double a = (l - static_cast<double>(m_lo)) * 0.5;
                m_a1 = a;
                m_a2 = a;
            }
            Getdata();
            break;
        }
        case 1080: {
            if (!UpdateData(TRUE)) return;
            const double l = m_l, lo = m_lo;
            // Here the bearing was typed last, so it wins and the wall grows; in the case above
            // the wall wins.
            if (lo > l) m_l = lo;
            if (std::fabs(lo - m_blok.l_oplegging) > 0.1) {
                // Uses m_l after the possible growth, so the edge distances cannot become
                // negative: m_lo 2500 on a wall of 2000 gives l 2500 and two distances of 0.
                const double a = (static_cast<double>(m_l) - lo) * 0.5;
                m_a1 = a;
                m_a2 = a;
            }
            Getdata();
            break;
        }
        case 1081:
        case 1082: {
            if (!UpdateData(TRUE)) return;
            const double nu = id == 1081 ? static_cast<double>(m_a1) : static_cast<double>(m_a2);
            const double was = id == 1081 ? m_blok.a1 : m_blok.a2;
            // A changed edge distance keeps the bearing and the other distance, and the wall
            // length follows: 500 + 400 + 800 gives 1700.
            if (std::fabs(nu - was) > 0.1) m_l = static_cast<double>(m_a1) + static_cast<double>(m_lo) + static_cast<double>(m_a2);
            Getdata();
            break;
        }
        case 1084:
        // The height and the bearing length change no other dimension here, so storing is enough.
        case 1079: Getdata(); break;
        default: break;
    }
}

// ---- concentrated-load load page --------------------------------------------------------------------

MetselwerkOplegging_Belasting_Dialog::MetselwerkOplegging_Belasting_Dialog()
    : MetselwerkPagina(MTW_SJABLOON_OPL_BELASTING, nullptr) {
    for (CQnDoubleEdit& e : m_N) e.SetRange(-9999, 9999, Tekst(T_BEREIK_KRACHT));
}

void MetselwerkOplegging_Belasting_Dialog::DoDataExchange(CDataExchange* dx) {
    // The four loads have consecutive control numbers, 5509 to 5512; the template uses the same
    // start number.
    for (int i = 0; i < 4; ++i) DDX_QnDoubleEdit(dx, 5509 + i, m_N[i]);
    DDX_MetselwerkCombo(dx, 31791, m_klasse);
    DDX_QnDoubleEdit(dx, 2011, m_gGa);
    DDX_QnDoubleEdit(dx, 2013, m_gGb);
    DDX_QnDoubleEdit(dx, 2012, m_gQa);
    DDX_QnDoubleEdit(dx, 2014, m_gQb);
    DDX_QnDoubleEdit(dx, 21115, m_psi3);
    DDX_QnDoubleEdit(dx, 21116, m_psi4);
}

BOOL MetselwerkOplegging_Belasting_Dialog::OnInitDialog() {
    CBCGPDialog::OnInitDialog();
    if (HWND combo = ::GetDlgItem(m_hWnd, 31791)) VulBetrouwbaarheidsklasseCombo(combo);
    Label(this, 1157, "gG", "HF", 2);
    Label(this, 1159, "(x)gG", " H HF", 2);
    for (int id : {1158, 1160}) Label(this, id, "gQ", "HF", 2);
    Label(this, 1161, "Y0,1", "HFFF", 2);
    Label(this, 1162, "Y0,2", "HFFF", 2);
    // The block holds the loads a thousand times larger than the page; Getdata multiplies by the
    // same 1000.
    for (int i = 0; i < 4; ++i) m_N[i] = m_blok.N[i] / 1000.0;
    const int kl = m_blok.gevolgklasse - 1;
    // The shared routine filled the list, so count and index are set by hand; a class outside 1 to
    // 4 shows no selection.
    m_klasse.m_aantal = 4;
    m_klasse.m_index = kl >= 0 && kl < 4 ? kl : -1;
    m_gGa = m_blok.gammaG_a;
    m_gGb = m_blok.gammaG_b;
    m_gQa = m_blok.gammaQ_a;
    m_gQb = m_blok.gammaQ_b;
    m_psi3 = m_blok.psi0_3;
    m_psi4 = m_blok.psi0_4;
    UpdateData(FALSE);
    return TRUE;
}

bool MetselwerkOplegging_Belasting_Dialog::Getdata() {
    if (!UpdateData(TRUE)) return false;
    for (int i = 0; i < 4; ++i) m_blok.N[i] = static_cast<double>(m_N[i]) * 1000.0;
    // No selection is stored as 0 and comes back as no selection in OnInitDialog.
    m_blok.gevolgklasse = m_klasse.m_index < 0 ? 0 : m_klasse.m_index + 1;
    m_blok.gammaG_a = m_gGa;
    m_blok.gammaG_b = m_gGb;
    m_blok.gammaQ_a = m_gQa;
    m_blok.gammaQ_b = m_gQb;
    m_blok.psi0_3 = m_psi3;
    m_blok.psi0_4 = m_psi4;
    HertekenFiguur();
    return true;
}

BOOL MetselwerkOplegging_Belasting_Dialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // As on the wall load page, entering a factor field selects position 3, so the factors typed
    // there are not taken for those of a class.
    if (HIWORD(wParam) == EN_SETFOCUS && id >= 2011 && id <= 2014) {
        m_klasse.m_index = 3;
        if (m_klasse.m_hWnd) m_klasse.SendMessage(CB_SETCURSEL, 3);
    }
    return MetselwerkPagina::OnCommand(wParam, lParam);
}

void MetselwerkOplegging_Belasting_Dialog::Afhandelen(int id, int code) {
    if (code == CBN_SELCHANGE && id == 31791) {
        UpdateData(TRUE);
        int i = m_klasse.m_index;
        // Position 3 keeps the typed factors; no selection is treated as position 1.
        if (i == 3) return;
        if (i < 0) {
            i = 1;
            m_klasse.m_index = 1;
            if (m_klasse.m_hWnd) m_klasse.SendMessage(CB_SETCURSEL, 1);
        }
        double f1 = 0, f2 = 0;
        // The first call, with permanent load only, gives the a factors; the second, with variable
        // load only, gives the b factors.
        KlasseFactoren(i + 1, 10.0, 0.0, &f1, &f2);
        m_gGa = f1;
        m_gQa = f2;
        KlasseFactoren(i + 1, 0.0, 10.0, &f1, &f2);
        m_gGb = f1;
        m_gQb = f2;
        UpdateData(TRUE);
    } else if (code == EN_KILLFOCUS && id == 5509) {
        Getdata();
        if (static_cast<double>(m_N[0]) > 0.0 &&
            QnMessageBoxRegular(nullptr, Tekst(T_TREK_EIGEN_GEWICHT), Tekst(T_TREK_EIGEN_GEWICHT_TITEL), 52) == IDNO)
            m_N[0] *= -1.0;
    } else if (code == EN_KILLFOCUS && id >= 5510 && id <= 5512) {
        Getdata();
    }
}

// ---- containers ---------------------------------------------------------------------------------

MetselwerkKnikstabiliteit_Dialog*& Metselwerk_WandContainer() {
    static MetselwerkKnikstabiliteit_Dialog* c = nullptr;
    return c;
}
MetselwerkOplegging_Dialog*& Metselwerk_OpleggingContainer() {
    static MetselwerkOplegging_Dialog* c = nullptr;
    return c;
}

MetselwerkContainerBasis::MetselwerkContainerBasis() : GenericDialogPageContainer(nullptr) {}

void MetselwerkContainerBasis::VoegPaginasToe(CBCGPDialog* figuur, UINT figuurSjabloon, MetselwerkPagina* materiaal,
                                              MetselwerkPagina* geometrie, MetselwerkPagina* belasting) {
    // Done before AddPage, so that a page already knows its container when it is added. The
    // drawing page gets no such link; the others find it through FiguurPagina.
    for (MetselwerkPagina* p : std::initializer_list<MetselwerkPagina*>{materiaal, geometrie, belasting})
        p->m_pContainerBasis = this;
    AddPage(figuur, figuurSjabloon, Tekst(T_GRAFISCH), this, 0);
    AddPage(materiaal, materiaal->m_sjabloon, Tekst(T_MATERIAAL), this, 0);
    AddPage(geometrie, geometrie->m_sjabloon, Tekst(T_GEOMETRIE), this, 0);
    AddPage(belasting, belasting->m_sjabloon, Tekst(T_BELASTINGEN), this, 0);
}

// Passes the report of changed input one level up, with the handle of the parent window, just as
// the pages report to this container's window.
BOOL MetselwerkContainerBasis::OnCommand(WPARAM wParam, LPARAM lParam) {
    CWnd* ouder = GetParent();
    InvoerGewijzigd(ouder ? ouder->m_hWnd : nullptr, LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam), 0);
    return GenericDialogPageContainer::OnCommand(wParam, lParam);
}

// Last call for the window. The object deletes itself, so it must have been made with new, and
// nothing may touch it afterwards. The global pointer is cleared only if it still points here, so
// that a newer container is not lost.
void MetselwerkKnikstabiliteit_Dialog::PostNcDestroy() {
    if (Metselwerk_WandContainer() == this) Metselwerk_WandContainer() = nullptr;
    delete this;
}

// Both pages need a window because the three states are read from their check boxes and not from
// members, which may be older than the screen.
void MetselwerkKnikstabiliteit_Dialog::UpdateBelastingPagina() {
    if (!m_pBelasting || !Venster(m_pBelasting) || !m_pGeometrie || !Venster(m_pGeometrie)) return;
    m_pBelasting->UpdateVelden(IsDlgButtonChecked(m_pGeometrie->m_hWnd, 1149) == BST_CHECKED,
                               IsDlgButtonChecked(m_pBelasting->m_hWnd, 1118) == BST_CHECKED,
                               IsDlgButtonChecked(m_pGeometrie->m_hWnd, 1110) == BST_CHECKED);
}

// Same ownership rule as the wall container: made with new, removed here, and the global pointer
// cleared only when it is its own.
void MetselwerkOplegging_Dialog::PostNcDestroy() {
    if (Metselwerk_OpleggingContainer() == this) Metselwerk_OpleggingContainer() = nullptr;
    delete this;
}

// ---- templates ----------------------------------------------------------------------------------

void Metselwerk_RegistreerSjablonen() {
    // The window model takes its templates from code; positions are this library's own.
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(MTW_SJABLOON_WAND_MATERIAAL))) return;
    // The test above takes the wall material template as the sign that the set is registered, so a
    // second call adds nothing.
    auto add = [](win32::DialogTemplate& t, const char* cls, int id, DWORD style, int x, int y, int cx, int cy) {
        t.controls.push_back(QnSjabloonItem(cls, id, style, x, y, cx, cy));
    };
    // Pages share a width of 560 and differ in height only; WS_CHILD lets them sit inside the
    // container.
    auto nieuw = [](int cy) {
        win32::DialogTemplate t;
        t.cx = 560;
        t.cy = cy;
        t.style = WS_CHILD;
        return t;
    };
    const DWORD edit = WS_TABSTOP, lijst = CBS_DROPDOWNLIST | WS_TABSTOP, vink = BS_AUTOCHECKBOX | WS_TABSTOP;
    for (int sjabloon : {MTW_SJABLOON_WAND_FIGUUR, MTW_SJABLOON_OPL_FIGUUR}) {
        win32::DialogTemplate f = nieuw(300);
        add(f, "Static", sjabloon == MTW_SJABLOON_WAND_FIGUUR ? 1166 : 1164, 0, 0, 0, 560, 300);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(sjabloon), std::move(f));
    }
    for (int sjabloon : {MTW_SJABLOON_WAND_MATERIAAL, MTW_SJABLOON_OPL_MATERIAAL}) {
        win32::DialogTemplate m = nieuw(260);
        // Must follow the same split as m_oplegging in DoDataExchange: the controls added only for
        // the wall are the ones exchanged only there.
        const bool wand = sjabloon == MTW_SJABLOON_WAND_MATERIAAL;
        int y = 10;
        // (y += 20) - 20 hands over the present y and moves it on for the next control: from 10
        // the rows land at 10, 30, 50 and 70.
        for (int id : {1089, 1078, 1079, 1091}) add(m, "ComboBox", id, lijst, 150, (y += 20) - 20, 160, 100);
        if (wand) add(m, "ComboBox", 1097, lijst, 150, (y += 20) - 20, 160, 100);
        for (int id : {1090, 1080, 1092, 1093, 1094, 1095}) add(m, "Edit", id, edit, 150, (y += 20) - 20, 70, 14);
        if (wand) {
            for (int id : {1081, 1104, 1105}) add(m, "Edit", id, edit, 150, (y += 20) - 20, 70, 14);
            add(m, "Button", 1156, vink, 10, (y += 20) - 20, 200, 14);
            add(m, "Button", 1148, vink, 10, (y += 20) - 20, 200, 14);
            add(m, "Static", 1098, 0, 230, 50, 100, 14);
        }
        // Rich edit controls, since Label sends them RTF text, which a Static would show as raw
        // codes.
        for (int id : {1100, 1101, 1102, 1103, 1106, 1107}) add(m, "RichEdit20A", id, 0, 10, 10, 60, 14);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(sjabloon), std::move(m));
    }
    {
        win32::DialogTemplate g = nieuw(200);
        int y = 10;
        for (int id : {1087, 1084, 1085, 1111, 1088}) add(g, "Edit", id, edit, 150, (y += 20) - 20, 70, 14);
        add(g, "ComboBox", 1086, lijst, 150, (y += 20) - 20, 160, 100);
        for (int id : {1007, 1149, 1110}) add(g, "Button", id, vink, 10, (y += 20) - 20, 200, 14);
        for (int id : {1151, 1112, 1162, 1113, 1163}) add(g, "Static", id, 0, 10, 10, 60, 14);
        add(g, "RichEdit20A", 1153, 0, 220, 120, 200, 14);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(MTW_SJABLOON_WAND_GEOMETRIE), std::move(g));
    }
    {
        win32::DialogTemplate b = nieuw(300);
        // Asks CelControl just as the exchange does, so both agree on which cells exist. Cases are
        // 90 apart and rows 20: psi0 of case 2 lies at x 330, y 130.
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 8; ++k)
                if (const int id = CelControl(i, k)) add(b, "Edit", id, edit, 150 + 90 * i, 10 + 20 * k, 70, 14);
        int y = 180;
        add(b, "ComboBox", 31791, lijst, 150, y, 200, 100);
        // The position follows from the control number: 2011 lies at x 150 and 2014 at 420.
        for (int id : {2011, 2012, 2013, 2014}) add(b, "Edit", id, edit, 150 + 90 * (id - 2011), y + 20, 60, 14);
        add(b, "Button", 1118, vink, 10, y + 40, 200, 14);
        add(b, "Button", 1119, vink, 10, y + 60, 200, 14);
        for (int id : {1157, 1159, 1158, 1160, 1110, 1117, 21222, 21223, 1111, 1120, 1149, 1161, 1112, 1121, 1153, 1162,
                       1116, 1166, 1167, 1168, 1113, 1148, 1154, 1163, 1114, 1108, 1109, 1115, 1151, 1155, 1164})
            add(b, "RichEdit20A", id, 0, 10, 10, 60, 14);
        for (int id : {1048, 1049, 1050, 1051, 1053, 1054, 1055, 1056, 1057, 1058, 1060, 1061})
            add(b, "Static", id, 0, 10, 10, 60, 14);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(MTW_SJABLOON_WAND_BELASTING), std::move(b));
    }
    {
        win32::DialogTemplate g = nieuw(220);
        int y = 10;
        for (int id : {1087, 1084, 1085, 1079, 1080, 1081, 1082, 1088}) add(g, "Edit", id, edit, 150, (y += 20) - 20, 70, 14);
        add(g, "ComboBox", 1086, lijst, 150, (y += 20) - 20, 160, 100);
        add(g, "Button", 1007, vink, 10, (y += 20) - 20, 200, 14);
        // y has already moved past the check box, so y - 20 puts the label on the same row, at
        // 190.
        add(g, "RichEdit20A", 1153, 0, 220, y - 20, 200, 14);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(MTW_SJABLOON_OPL_GEOMETRIE), std::move(g));
    }
    {
        win32::DialogTemplate b = nieuw(160);
        for (int i = 0; i < 4; ++i) add(b, "Edit", 5509 + i, edit, 150 + 90 * i, 10, 70, 14);
        add(b, "ComboBox", 31791, lijst, 150, 40, 200, 100);
        int x = 150;
        // Same step as with y, now along the row: from 150 to 475 for the last field, which ends
        // at 535 and stays within the width of 560.
        for (int id : {2011, 2012, 2013, 2014, 21115, 21116}) add(b, "Edit", id, edit, (x += 65) - 65, 70, 60, 14);
        for (int id : {1157, 1159, 1158, 1160, 1161, 1162}) add(b, "RichEdit20A", id, 0, 10, 10, 60, 14);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(MTW_SJABLOON_OPL_BELASTING), std::move(b));
    }
}
