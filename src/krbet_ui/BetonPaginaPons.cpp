// The geometry page of the punching module: the column (rectangular c1 x c2 or round with
// diameter c), its position with the edge distances, an optional column head, the effective
// depth d and the concrete grade. Also the templates of the three punching pages and their
// fields as the host types them.
#include <cmath>
#include <cstring>
#include <vector>

#include "BetonPaginaHulp.h"
#include "BetonPaginaPons.h"
#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "KrbetUi.h"
#include "QnSjabloon.h"
#include "RUzConBetonDlg.h"
#include "plat_krlib.h"
#include "plat_win32.h"

// Builds each template in its own local list and hands that list over by move. The order of the
// calls to k is the order of the controls in the template, and Windows takes both the tab order
// and the radio groups from it, so moving a line changes how the page behaves.
void BetonPonsPaginas_RegistreerSjablonen() {
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (int id : {1184, 1185, 1186}) k("Button", id, BS_GROUPBOX);
        k("Button", 1085, BS_AUTOCHECKBOX);  // the head group's check box
        k("ComboBox", 1484, CBS_DROPDOWNLIST);
        for (int id : {11134, 11135, 11138, 11141, 1012, 11148, 11149, 11150, 1021}) k("Edit", id);
        // WS_GROUP starts a radio group that runs to the next control with that style, and an
        // automatic radio button clears only the others of its own group. The groups are
        // 1006/1007, 1008/1010, 1011/1013, 1003/1004/1005 and 1015/1009. Without the style on the
        // first of each, a click on a position would also clear the column shape.
        k("Button", 1006, BS_AUTORADIOBUTTON | WS_GROUP);
        k("Button", 1007, BS_AUTORADIOBUTTON);
        k("Button", 1008, BS_AUTORADIOBUTTON | WS_GROUP);
        k("Button", 1010, BS_AUTORADIOBUTTON);
        k("Button", 1011, BS_AUTORADIOBUTTON | WS_GROUP);
        k("Button", 1013, BS_AUTORADIOBUTTON);
        k("Button", 1003, BS_AUTORADIOBUTTON | WS_GROUP);
        k("Button", 1004, BS_AUTORADIOBUTTON);
        k("Button", 1005, BS_AUTORADIOBUTTON);
        k("Button", 1015, BS_AUTORADIOBUTTON | WS_GROUP);
        k("Button", 1009, BS_AUTORADIOBUTTON);
        for (int id : {11139, 11140, 11163, 11153, 11161, 11156, 11162, 11143, 11145, 11146, 11164}) k("Static", id);
        BetonRegistreerSjabloon(SJABLOON_PONS_GEOMETRIE, std::move(c), 400, 560);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        for (int id : {1183, 1182}) k("Button", id, BS_GROUPBOX);
        k("ComboBox", 1142, CBS_DROPDOWNLIST);
        for (int id : {1048, 1049, 2005, 2004, 1139, 11155}) k("Edit", id);
        k("Button", 11137, BS_AUTOCHECKBOX);
        for (int id : {1140, 1141, 1054}) k("Edit", id);
        for (int id : {1193, 1194, 1195, 1196, 1199, 1200, 1197, 1198, 1137, 1138, 1201, 1202}) k("Edit", id);
        for (int id : {1254, 1134, 1135, 1136, 11136}) k("Static", id);
        BetonRegistreerSjabloon(SJABLOON_PONS_BELASTING, std::move(c), 400, 520);
    }
    {
        std::vector<win32::DialogControl> c;
        BetonSjabloonKolom k{c, 150, 8};
        k("ComboBox", 1128, CBS_DROPDOWNLIST);
        // 1013 and 1009 are edits here but radio buttons on the geometry page. That works because
        // a control number needs to be unique only within its own dialog; code that looks a
        // control up by number must know which page it has.
        for (int id : {1013, 1009, 1012}) k("Edit", id);
        BetonRegistreerSjabloon(SJABLOON_PONS_DEUVELS, std::move(c), 400, 90);
    }
}

// ---- geometry ------------------------------------------------------------------------------

CBetonGeometriePonsEurocode::CBetonGeometriePonsEurocode(CWnd* ouder) : CBetonPagina(SJABLOON_PONS_GEOMETRIE, ouder) {
    BetonPonsPaginas_RegistreerSjablonen();
    m_c1 = 300;
    m_c2 = 300;
    m_rand1 = 0;
    m_rand2 = 0;
    // Equal to the initial m_nVorigeD, so leaving the untouched field does not count as a change
    // of depth.
    m_d = 200;
    m_kop1 = 0;
    m_kop2 = 0;
    m_kopH = 0;
}

// Runs in both directions. The grade is only read here, never written: Laad selects the stored
// text in the combo itself. The number fields go both ways through their DDX calls.
void CBetonGeometriePonsEurocode::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1484, m_cbKwaliteit);
    if (dx->m_bSaveAndValidate && m_cbKwaliteit.m_hWnd) {
        const LRESULT i = m_cbKwaliteit.SendMessage(CB_GETCURSEL);
        char b[128] = {};
        // CB_GETLBTEXTLEN does not count the closing zero, so a text of at most 127 characters
        // fits in the 128 bytes. With no selection (CB_ERR, -1) or a longer text, the grade
        // already held stays.
        if (i >= 0 && m_cbKwaliteit.SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(i)) < static_cast<LRESULT>(sizeof b)) {
            m_cbKwaliteit.SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
            m_strKwaliteit = b;
        }
    }
    DDX_QnIntEdit(dx, 11134, m_c1);
    DDX_QnIntEdit(dx, 11135, m_c2);
    DDX_QnIntEdit(dx, 11138, m_rand1);
    DDX_QnIntEdit(dx, 11141, m_rand2);
    DDX_QnIntEdit(dx, 1012, m_d);
    DDX_QnIntEdit(dx, 11148, m_kop1);
    DDX_QnIntEdit(dx, 11149, m_kop2);
    DDX_QnIntEdit(dx, 11150, m_kopH);
}

BOOL CBetonGeometriePonsEurocode::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    // The list has to be filled before Laad, which selects the stored grade by its text.
    VulBetonKwaliteitCombo(&m_cbKwaliteit);
    m_c1.SetRange(30, 9999, BetonPaginaTekst(PPT_C1_BEREIK));
    m_c2.SetRange(30, 9999, BetonPaginaTekst(PPT_C2_BEREIK));
    m_rand1.SetRange(0, 9999, BetonPaginaTekst(PPT_RAND_BEREIK));
    m_rand2.SetRange(0, 9999, BetonPaginaTekst(PPT_RAND_BEREIK));
    // The field holds the slab thickness (the calculation takes d = h - 40 mm), from the least
    // thickness whose spacings 0.75 d and 1.5 d still reach their minimum of 35 mm.
    m_d.SetRange(PonsMinimumDikte(), 9999, BetonPaginaTekst(PPT_H_BEREIK));
    m_kop1.SetRange(30, 9999, BetonPaginaTekst(PPT_KOP_BEREIK));
    m_kop2.SetRange(30, 9999, BetonPaginaTekst(PPT_KOP_BEREIK));
    // Without a container the page keeps the values set by the constructor.
    if (m_pContainer) Laad();
    return TRUE;
}

// Brings the container's record into the members, then into the controls. The order counts: the
// shapes and sizes come first, because the labels, the radio buttons and the test for a column
// head are all derived from them.
void CBetonGeometriePonsEurocode::Laad() {
    if (!m_pContainer) return;
    // At 0 WijzigingVerwerken skips the data export. RondKeuzeBijwerken below ends in that method,
    // so without this merely opening the page would write to the record being loaded and
    // recalculate it.
    m_bKlaar = 0;
    const Str_Beton_Pons_Deuvels& r = m_pContainer->m_Pons;
    // One byte longer than the record's field and filled with zeros, so the text is closed even
    // when the grade takes up the whole field.
    char k[sizeof r.BetonKwaliteit + 1] = {};
    std::memcpy(k, r.BetonKwaliteit, sizeof r.BetonKwaliteit);
    m_strKwaliteit = k;
    m_nKolomVorm = r.GeometrieOptie[0] != 0 ? 1 : 0;
    m_nKopVorm = r.GeometrieOptie[2] != 0 ? 1 : 0;
    m_nRondKeuze = r.GeometrieOptie[3] != 0 ? 1 : 0;
    // Cuts towards zero: 299.9 becomes 299. A magnitude of 2e9 or more becomes 0, and so does NaN,
    // since its comparison is false; this keeps the cast within the range of int.
    const auto heel = [](double v) { return static_cast<int>(std::trunc(std::fabs(v) < 2e9 ? v : 0.0)); };
    m_c1 = heel(r.C1);
    m_c2 = heel(r.C2);
    // A stored position outside 0 to 2 is taken as interior. Likewise, on the next line,
    // everything but 4 becomes 3, so one button of each group is always set.
    m_nPositie = r.GeometrieOptie1 >= 0 && r.GeometrieOptie1 <= 2 ? r.GeometrieOptie1 : 0;
    m_nOptie34 = r.GeometrieOptie2 == 4 ? 4 : 3;
    m_kop1 = heel(r.GeometrieWaarde[0]);
    m_kop2 = heel(r.GeometrieWaarde[1]);
    m_kopH = heel(r.GeometrieWaarde[2]);
    m_d = heel(r.Dikte);
    m_rand1 = heel(r.RandAfstand1);
    m_rand2 = heel(r.RandAfstand2);
    // The strength of the stored grade text (not the record's number).
    m_dSterkte = BetonSterkteVanKwaliteit(m_hWnd, m_strKwaliteit);
    // Must come before RondKeuzeBijwerken: the UpdateData(TRUE) reached from there reads the grade
    // back from the combo, and an older selection would replace the text just loaded.
    Combo_SelecteerTekst(&m_cbKwaliteit, m_strKwaliteit);
    Aan(1085, true);
    ::SendMessageA(Item(1085), BM_SETCHECK, KolomKopAanwezig() ? BST_CHECKED : BST_UNCHECKED, 0);
    LabelsBijwerken();
    RadiosZetten();
    RondKeuzeBijwerken();
    UpdateData(FALSE);
    // The loaded depth is the one to compare with, so DiepteVerlaten adjusts the reinforcement
    // page only after a real change.
    m_nVorigeD = m_d.GetValue();
    m_bKlaar = 1;
}

// With 200 in the depth field and a head height of 100, layers 0 and 1 give 200 and higher layers
// give 300. Without a head the height is 0 and every layer gives the same value.
double CBetonGeometriePonsEurocode::DiepteVanLaag(int laag) {
    const double d = m_d.GetValue();
    return laag <= 1 ? d : d + m_kopH.GetValue();
}

// The shape and the three sizes decide whether there is a head, not the check box; the check box
// is set from this answer.
bool CBetonGeometriePonsEurocode::KolomKopAanwezig() {
    return KRBET_UI_Pons_IsKolomKopAanwezig(m_nKopVorm, m_kopH.GetValue(), m_kop1.GetValue(), m_kop2.GetValue()) != 0;
}

// Null without a container. Callers also test m_hWnd, because a page object can exist while its
// window does not.
CBetonBelastingPonsEurocode* CBetonGeometriePonsEurocode::LaadPagina() const {
    return m_pContainer ? m_pContainer->Pagina<CBetonBelastingPonsEurocode>() : nullptr;
}

// The common end of every change on this page: read the controls, export to the record, drop the
// results, tell the reinforcement page whether there is a head, and refresh the view. While the
// page loads only the export is left out; the results are still cleared.
void CBetonGeometriePonsEurocode::WijzigingVerwerken() {
    UpdateData(TRUE);
    if (!m_pContainer) return;
    Str_Beton_Pons_Deuvels& r = m_pContainer->m_Pons;
    if (m_bKlaar) Krkonb5Eurocode_Getdata(&r);
    // The working copy's results go: a message list in it is the host record's, not freed here.
    std::memset(r.Resultaten, 0, sizeof r.Resultaten);
    if (CBetonBelastingPonsEurocode* b = LaadPagina(); b && b->m_hWnd) b->ZetKolomkopLagen(KolomKopAanwezig());
    m_pContainer->VernieuwWeergave();
}

// Shows what fits the chosen shapes and position: c2 only for a rectangular column, the first edge
// distance for edge and corner, the second for a corner alone. It also changes data, because
// without a head the three head sizes are set to 0.
void CBetonGeometriePonsEurocode::LabelsBijwerken() {
    const bool rond = m_nKolomVorm == 1;
    for (int id : {11135, 11140, 11163}) Toon(id, !rond);
    ::SetWindowTextA(Item(11139), BetonPaginaTekst(rond ? PPT_LABEL_C : PPT_LABEL_C1));
    for (int id : {11138, 11153, 11161}) Toon(id, m_nPositie != 0);
    for (int id : {11141, 11156, 11162}) Toon(id, m_nPositie == 2);
    const bool kop = KolomKopAanwezig();
    if (!kop) {
        m_kop1 = 0;
        m_kop2 = 0;
        m_kopH = 0;
    }
    Aan(1085, true);
    ::SendMessageA(Item(1085), BM_SETCHECK, kop ? BST_CHECKED : BST_UNCHECKED, 0);
    // The head's sizes and shape can be used only with a head. The check box 1085 itself stays
    // enabled, as it is the way to add one.
    for (int id : {11148, 11149, 11150, 1008, 1010}) Aan(id, kop);
    const bool kopRond = m_nKopVorm == 1;
    for (int id : {11149, 11143, 11146, 11164}) Toon(id, !kopRond);
    ::SetWindowTextA(Item(11145), BetonPaginaTekst(kopRond ? PPT_LABEL_H : PPT_LABEL_H1));
}

// Sets all eleven radio buttons from the members, which are leading. BM_SETCHECK sends no
// BN_CLICKED, so this does not come back through Opdracht.
void CBetonGeometriePonsEurocode::RadiosZetten() {
    const auto zet = [&](int id, bool aan) { ::SendMessageA(Item(id), BM_SETCHECK, aan ? BST_CHECKED : BST_UNCHECKED, 0); };
    zet(1006, m_nKolomVorm == 0);
    zet(1007, m_nKolomVorm == 1);
    zet(1008, m_nKopVorm == 0);
    zet(1010, m_nKopVorm == 1);
    zet(1011, m_nRondKeuze == 0);
    zet(1013, m_nRondKeuze == 1);
    zet(1003, m_nPositie == 0);
    zet(1004, m_nPositie == 1);
    zet(1005, m_nPositie == 2);
    zet(1015, m_nOptie34 == 3);
    zet(1009, m_nOptie34 == 4);
}

void CBetonGeometriePonsEurocode::RondKeuzeBijwerken() {
    // The choice is free only for a rectangular column without a round head. A round head shape
    // counts only while the head is present: column 0 and head shape 1 leave the choice free
    // without a head and force it to 1 with one.
    const bool aan = m_nKolomVorm == 0 && !(m_nKopVorm == 1 && KolomKopAanwezig());
    Aan(1011, aan);
    Aan(1013, aan);
    // Has to precede RadiosZetten, which shows the forced value on the disabled buttons.
    if (!aan) m_nRondKeuze = 1;
    RadiosZetten();
    LabelsBijwerken();
    WijzigingVerwerken();
}

// Sets the round choice when a shape changes. With a head, one round shape is enough for 1, and
// two rectangular shapes leave the choice as it was. Without a head it follows the column: 0 for
// rectangular, 1 for round.
void CBetonGeometriePonsEurocode::KeuzeRegel(int kolomVorm, bool kop, int kopVorm) {
    if (kop) {
        if (kopVorm == 1 || kolomVorm == 1) m_nRondKeuze = 1;
    } else {
        m_nRondKeuze = kolomVorm;
    }
}

void CBetonGeometriePonsEurocode::PositieGekozen(int positie) {
    // A click on the button already checked also arrives here; without this return it would wipe
    // the edge distances.
    if (positie == m_nPositie) return;
    m_nPositie = positie;
    LabelsBijwerken();
    // Edge distances entered for the former position are not carried over, so the user enters them
    // again for the new one.
    m_rand1 = 0;
    m_rand2 = 0;
    WijzigingVerwerken();
    if (CBetonBelastingPonsEurocode* b = LaadPagina(); b && b->m_hWnd) {
        b->BepaalOmtrekFactor();
        // Both moments count at every position (their sign: towards the interior or a free edge).
        b->ZetPositieVlaggen(true, true);
        b->UpdateData(TRUE);
    }
}

void CBetonGeometriePonsEurocode::KolomVormGekozen(int vorm) {
    if (vorm == m_nKolomVorm) return;
    // The hidden c2 follows the diameter: 300 x 500 becomes 300 and 300. Going back to rectangular
    // does not bring the 500 back.
    if (vorm == 1) m_c2 = m_c1.GetValue();
    m_nKolomVorm = vorm;
    KeuzeRegel(vorm, KolomKopAanwezig(), m_nKopVorm);
    RondKeuzeBijwerken();
    LabelsBijwerken();
    WijzigingVerwerken();
}

void CBetonGeometriePonsEurocode::KopVormGekozen(int vorm) {
    if (vorm == m_nKopVorm) return;
    m_nKopVorm = vorm;
    // The head counts as present here, since 1008 and 1010 are enabled only with one. Choosing a
    // rectangular head again over a rectangular column therefore keeps the choice at 1, but frees
    // its buttons.
    KeuzeRegel(m_nKolomVorm, true, vorm);
    RondKeuzeBijwerken();
    LabelsBijwerken();
    WijzigingVerwerken();
}

void CBetonGeometriePonsEurocode::KolomKopGeklikt() {
    UpdateData(TRUE);
    const bool aan = ::SendMessageA(Item(1085), BM_GETCHECK, 0, 0) == BST_CHECKED;
    // The check mark is turned into sizes, because the rest of the page judges the head by those.
    // A new head starts at 100 for each size, a head already present keeps its own, and clearing
    // the box sets all three to 0.
    if (aan && !KolomKopAanwezig()) {
        m_kop1 = 100;
        m_kop2 = 100;
        m_kopH = 100;
    } else if (!aan) {
        m_kop1 = 0;
        m_kop2 = 0;
        m_kopH = 0;
    }
    RondKeuzeBijwerken();
    WijzigingVerwerken();
    KRCONDLL_SetUitvoerResultatenVerouderd(1);
}

void CBetonGeometriePonsEurocode::KwaliteitGekozen() {
    const LRESULT i = m_cbKwaliteit.SendMessage(CB_GETCURSEL);
    char b[128] = {};
    if (i >= 0 && m_cbKwaliteit.SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(i)) < static_cast<LRESULT>(sizeof b))
        m_cbKwaliteit.SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
    if (i >= 0) m_strKwaliteit = b;
    // Looked up from the text before the reinforcement page is addressed, because the minimum
    // diameter there is determined with this strength.
    m_dSterkte = BetonSterkteVanKwaliteit(m_hWnd, m_strKwaliteit);
    WijzigingVerwerken();
    if (CBetonBelastingPonsEurocode* p = LaadPagina(); p && p->m_hWnd) {
        p->BepaalMinimumDiameter(m_dSterkte);
        p->UpdateData(TRUE);
    }
}

// Leaving the field always exports, but the reinforcement page is adjusted only when the value
// differs from the last one handled. It gets the value as typed, without the 40 mm taken off. The
// spacing limits are set first and the minimum diameter is determined after them.
void CBetonGeometriePonsEurocode::DiepteVerlaten() {
    WijzigingVerwerken();
    const int d = m_d.GetValue();
    if (d == m_nVorigeD) return;
    m_nVorigeD = d;
    if (CBetonBelastingPonsEurocode* p = LaadPagina(); p && p->m_hWnd) {
        p->ZetAfstandGrenzen(d);
        p->UpdateData(TRUE);
        p->BepaalMinimumDiameter(m_dSterkte);
        p->UpdateData(TRUE);
    }
}

BOOL CBetonGeometriePonsEurocode::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_DESTROY) {
        // The child controls still exist during WM_DESTROY, so the fields can be read one last
        // time after the base handling. The values reach the members only; nothing is exported to
        // the record here.
        const BOOL r = CBetonPagina::OnWndMsg(msg, wParam, lParam, result);
        UpdateData(TRUE);
        return r;
    }
    return CBetonPagina::OnWndMsg(msg, wParam, lParam, result);
}

void CBetonGeometriePonsEurocode::Opdracht(int id, int code) {
    // Edits act when they lose the focus, not while typing, so the 3 of a half-typed 300 is never
    // exported.
    if (code == EN_KILLFOCUS) {
        switch (id) {
            case 1021:
            case 11134:
            case 11135:
            case 11138:
            case 11141:
            case 11148:
            case 11149:
            case 11150: WijzigingVerwerken(); break;
            case 1012: DiepteVerlaten(); break;
            default: break;
        }
        return;
    }
    if (id == 1484 && code == CBN_SELCHANGE) {
        KwaliteitGekozen();
        return;
    }
    if (code != BN_CLICKED) return;
    // A radio button acts when it is checked (a click checks it).
    const bool gekozen = id == 1085 || ::SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    // The notice came from a button that is not checked; the page keeps its state and shows it
    // again.
    if (!gekozen) {
        RadiosZetten();
        return;
    }
    switch (id) {
        case 1003: PositieGekozen(0); break;
        case 1004: PositieGekozen(1); break;
        case 1005: PositieGekozen(2); break;
        case 1006: KolomVormGekozen(0); break;
        case 1007: KolomVormGekozen(1); break;
        case 1008: KopVormGekozen(0); break;
        case 1010: KopVormGekozen(1); break;
        case 1011:
        case 1013:
            // Acts only on a real change, so a repeated click causes no new export and leaves the
            // results alone.
            if (m_nRondKeuze != (id == 1013 ? 1 : 0)) {
                m_nRondKeuze = id == 1013 ? 1 : 0;
                LabelsBijwerken();
                WijzigingVerwerken();
            }
            break;
        case 1015:
        case 1009:
            if (m_nOptie34 != (id == 1009 ? 4 : 3)) {
                m_nOptie34 = id == 1009 ? 4 : 3;
                WijzigingVerwerken();
            }
            break;
        case 1085: KolomKopGeklikt(); break;
        default: break;
    }
    // A chosen radio button clears the others of its group, as the page's state has them (a
    // check set by message alone leaves them, and the page would read back two positions).
    if (id != 1085) RadiosZetten();
}

// ---- the fields as the host types them -----------------------------------------------------

const BetonPaginaVeld* BetonPonsPaginaVelden(int* n) {
    // The kind of control in each row: an edit, a combo box, or a button with a check state, which
    // covers radio buttons as well as check boxes. The fourth value of a row finds the page: 1012
    // is "plaatdikte" together with 11134 but "rails" together with 1128.
    enum { TEKST = 0, LIJST = 1, VINKJE = 2 };
    // Controls the pages share (1009, 1012, 1013) are found by one that only their page has:
    // 11134 the geometry, 1142 the reinforcement and loads, 1128 the dowels.
    static const BetonPaginaVeld kVelden[] = {
        {"betonkwaliteit", 1484, LIJST, 11134, -1, -1, -1},
        {"kolom_rechthoekig", 1006, VINKJE, 11134, -1, -1, -1},
        {"kolom_rond", 1007, VINKJE, 11134, -1, -1, -1},
        {"positie_midden", 1003, VINKJE, 11134, -1, -1, -1},
        {"positie_rand", 1004, VINKJE, 11134, -1, -1, -1},
        {"positie_hoek", 1005, VINKJE, 11134, -1, -1, -1},
        {"c1", 11134, TEKST, 11134, -1, -1, -1},
        {"c2", 11135, TEKST, 11134, -1, -1, -1},
        {"randafstand1", 11138, TEKST, 11134, -1, -1, -1},
        {"randafstand2", 11141, TEKST, 11134, -1, -1, -1},
        {"plaatdikte", 1012, TEKST, 11134, -1, -1, -1},
        {"kolomkop", 1085, VINKJE, 11134, -1, -1, -1},
        {"kolomkop_rechthoekig", 1008, VINKJE, 11134, -1, -1, -1},
        {"kolomkop_rond", 1010, VINKJE, 11134, -1, -1, -1},
        {"kolomkop1", 11148, TEKST, 11134, -1, -1, -1},
        {"kolomkop2", 11149, TEKST, 11134, -1, -1, -1},
        {"kolomkophoogte", 11150, TEKST, 11134, -1, -1, -1},
        {"rondkeuze_0", 1011, VINKJE, 11134, -1, -1, -1},
        {"rondkeuze_1", 1013, VINKJE, 11134, -1, -1, -1},
        {"optie_3", 1015, VINKJE, 11134, -1, -1, -1},
        {"optie_4", 1009, VINKJE, 11134, -1, -1, -1},
        {"staalsoort", 1142, LIJST, 1142, -1, -1, -1},
        {"fyk", 1054, TEKST, 1142, -1, -1, -1},
        {"wapening_x", 1193, TEKST, 1142, -1, -1, -1},
        {"wapening_y", 1194, TEKST, 1142, -1, -1, -1},
        {"wapening_kop_x", 1195, TEKST, 1142, -1, -1, -1},
        {"wapening_kop_y", 1196, TEKST, 1142, -1, -1, -1},
        {"radiale_afstand", 1048, TEKST, 1142, -1, -1, -1},
        {"tangentiele_afstand", 1049, TEKST, 1142, -1, -1, -1},
        {"hoek", 2004, TEKST, 1142, -1, -1, -1},
        {"beugeldiameter", 2005, TEKST, 1142, -1, -1, -1},
        {"ved", 1139, TEKST, 1142, -1, -1, -1},
        {"vaste_beta", 11137, VINKJE, 1142, -1, -1, -1},
        {"beta", 11155, TEKST, 1142, -1, -1, -1},
        {"med_y", 1140, TEKST, 1142, -1, -1, -1},
        {"med_z", 1141, TEKST, 1142, -1, -1, -1},
        {"deuveldiameter", 1128, LIJST, 1128, -1, -1, -1},
        {"deuveldekking", 1013, TEKST, 1128, -1, -1, -1},
        {"rails", 1012, TEKST, 1128, -1, -1, -1},
    };
    // The count comes from the table, so a new row needs no change here; a caller that does not
    // want it may pass null. The table is static, so the returned pointer stays valid.
    if (n) *n = static_cast<int>(sizeof kVelden / sizeof kVelden[0]);
    return kVelden;
}
