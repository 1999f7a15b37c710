// The dowel page of the punching module: punching-shear dowels in place of stirrups, their
// diameter from the list of a setting, their cover and the number of rails; the number of dowels
// per rail comes back from the calculation.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "BetonPaginaPons.h"
#include "QnString.h"
#include "RUzConBetonDlg.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"

namespace {

constexpr size_t kDiameter = 464;  // the dowel diameter (a double) in the punching record
constexpr char kStandaard[] = "10;12;14;16;20;22;25;28";

bool Eurocode() {
    const int16_t n = KRLIB_GetNormBeton();
    return n == 2 || n == 4;
}

}  // namespace

CPelrikPonsDeuvels::CPelrikPonsDeuvels(CWnd* ouder) : CBetonPagina(SJABLOON_PONS_DEUVELS, ouder) {
    BetonPonsPaginas_RegistreerSjablonen();
    m_1013.SetDecimals(0);
    m_1013 = 0.0;
}

void CPelrikPonsDeuvels::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, 1128, m_cbDiameter);
    DDX_QnDoubleEdit(dx, 1013, m_1013);
    DDX_Text(dx, 1009, m_n1009);
    DDX_Text(dx, 1012, m_n1012);
}

BOOL CPelrikPonsDeuvels::OnInitDialog() {
    CBetonPagina::OnInitDialog();
    if (m_pContainer && Eurocode()) Laad();
    return TRUE;
}

void CPelrikPonsDeuvels::Laad() {
    if (!m_pContainer || !Eurocode()) return;
    m_bKlaar = 0;
    m_cbDiameter.SendMessage(CB_RESETCONTENT);
    const Str_Beton_Pons_Deuvels& r = m_pContainer->m_Pons;
    m_1013 = static_cast<double>(r.DeuvelWaarde);
    m_n1009 = r.DeuvelOptie2[0];
    m_n1012 = r.DeuvelOptie2[1];
    std::memcpy(&m_dDiameter, reinterpret_cast<const uint8_t*>(&r) + kDiameter, sizeof m_dDiameter);
    // The controls show the record before a selection reads them back.
    UpdateData(FALSE);
    char lijst[81] = {};
    const char* bestand = GetProgramXmlFile();
    QN_SettingGetString("PELRIK", "Deuveldiameters", kStandaard, lijst, 80, bestand, nullptr);
    QN_SettingSetString("PELRIK", "Deuveldiameters", lijst, bestand);
    char* delen[16] = {};
    const int n = QN_Tokenize(lijst, ";", delen, 15);
    LRESULT gekozen = CB_ERR;
    for (int i = 0; i < n && i < 15; ++i) {
        if (!delen[i] || !*delen[i]) continue;
        const LRESULT k = m_cbDiameter.SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(delen[i]));
        if (gekozen == CB_ERR && std::fabs(std::atof(delen[i]) - m_dDiameter) < 2.22e-16) gekozen = k;
    }
    if (gekozen != CB_ERR) {
        m_cbDiameter.SendMessage(CB_SETCURSEL, static_cast<WPARAM>(gekozen));
    } else {
        m_cbDiameter.SendMessage(CB_SETCURSEL, 0);
        DiameterGekozen();
    }
    UpdateData(FALSE);
    m_bKlaar = 1;
}

void CPelrikPonsDeuvels::DiameterGekozen() {
    const LRESULT i = m_cbDiameter.SendMessage(CB_GETCURSEL);
    if (i < 0) return;
    char t[64] = {};
    if (m_cbDiameter.SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(i)) >= static_cast<LRESULT>(sizeof t)) return;
    m_cbDiameter.SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t));
    m_dDiameter = std::atof(t);
    UpdateData(TRUE);
    if (m_pContainer && Eurocode()) Krkonb5Eurocode_Getdata(&m_pContainer->m_Pons);
    UpdateData(FALSE);
}

BOOL CPelrikPonsDeuvels::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == 1128 && HIWORD(wParam) == CBN_SELCHANGE) DiameterGekozen();
    return CBCGPDialog::OnCommand(wParam, lParam);
}

BOOL CPelrikPonsDeuvels::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (msg == WM_SHOWWINDOW && m_pContainer) {
        // The number of dowels per rail as the last calculation left it.
        m_n1009 = m_pContainer->m_Pons.DeuvelOptie2[0];
        UpdateData(FALSE);
    }
    return CBetonPagina::OnWndMsg(msg, wParam, lParam, result);
}
