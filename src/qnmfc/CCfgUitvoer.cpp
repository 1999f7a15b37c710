#include "CCfgUitvoer.h"

#include <algorithm>

#include "QnSjabloon.h"

namespace {

constexpr int kFamilyWithoutScale = 21;

struct LayoutField {
    int id;
    int value;  // report layout value 1 to 7
    int minimum, maximum;
};
constexpr LayoutField kLayout[] = {
    {CCfgUitvoer::kLayout1, 1, 5, 25}, {CCfgUitvoer::kLayout2, 2, 5, 25},  {CCfgUitvoer::kLayout4, 4, 5, 25},
    {CCfgUitvoer::kLayout3, 3, 5, 25}, {CCfgUitvoer::kLayout7, 7, 5, 50},  {CCfgUitvoer::kLayout6, 6, 50, 250},
    {CCfgUitvoer::kLayout5, 5, 50, 200},
};

}  // namespace

void CCfgUitvoer_RegisterTemplate() {
    // The window model takes its templates from code; the labels' texts are left out (headless).
    if (win32::FindDialogTemplate(MAKEINTRESOURCE(CCfgUitvoer::kTemplate))) return;
    win32::DialogTemplate t;
    t.cx = 420;
    t.cy = 360;
    auto add = [&](const char* cls, int id, DWORD style, int x, int y, int cx, int cy) {
        t.controls.push_back(QnSjabloonItem(cls, id, style, x, y, cx, cy));
    };
    int y = 10;
    for (int id : {CCfgUitvoer::kFont1, CCfgUitvoer::kFont2, CCfgUitvoer::kFont3}) {
        add("Edit", id, WS_TABSTOP, 150, y, 50, 14);
        y += 20;
    }
    add("Static", CCfgUitvoer::kScaleLabel, 0, 10, y, 130, 14);
    add("Edit", CCfgUitvoer::kScale, WS_TABSTOP, 150, y, 50, 14);
    y += 20;
    for (const LayoutField& f : kLayout) {
        add("Edit", f.id, WS_TABSTOP, 150, y, 50, 14);
        y += 20;
    }
    add("Button", CCfgUitvoer::kPrefixSource, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 250, 10, 150, 14);
    add("Button", CCfgUitvoer::kPrefixSource + 1, BS_AUTORADIOBUTTON, 250, 30, 150, 14);
    add("Button", CCfgUitvoer::kNumbering, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 250, 60, 150, 14);
    add("Button", CCfgUitvoer::kNumbering + 1, BS_AUTORADIOBUTTON, 250, 80, 150, 14);
    add("Button", CCfgUitvoer::kNumbering + 2, BS_AUTORADIOBUTTON, 250, 100, 150, 14);
    add("Button", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 250, 320, 70, 20);
    add("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 330, 320, 70, 20);
    win32::RegisterDialogTemplate(MAKEINTRESOURCE(CCfgUitvoer::kTemplate), std::move(t));
}

CCfgUitvoer::CCfgUitvoer(CWnd* parent) : CBCGPDialog(kTemplate, parent) {
    EnableVisualManagerStyle(TRUE, TRUE);
    CCfgUitvoer_RegisterTemplate();
    krg_Init_Instellingen(&m_instellingen);
    if (const CQnApplicationInfo* info = QnGetAppInfo()) {
        m_nFont1 = info->GetFontSize1(1);
        m_nFont2 = info->GetFontSize2(1);
        m_nFont3 = info->GetFontSize3(1);
        m_dScale = info->GetReportScale();
        const int values[7] = {info->GetReportValue1(), info->GetReportValue2(), info->GetReportValue3(),
                               info->GetReportValue4(), info->GetReportValue5(), info->GetReportValue6(),
                               info->GetReportValue7()};
        std::copy(values, values + 7, m_nLayout);
    }
}

bool CCfgUitvoer::ScaleShown() const {
    const CQnApplicationInfo* info = QnGetAppInfo();
    return !info || info->GetProductFamily() != kFamilyWithoutScale;
}

void CCfgUitvoer::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kFont1, m_nFont1);
    DDV_MinMaxInt(dx, m_nFont1, 4, 16);
    DDX_Text(dx, kFont2, m_nFont2);
    DDV_MinMaxInt(dx, m_nFont2, 4, 16);
    DDX_Text(dx, kFont3, m_nFont3);
    DDV_MinMaxInt(dx, m_nFont3, 4, 16);
    // A hidden scale is neither read nor checked, so that it keeps its value whatever it is.
    if (ScaleShown()) {
        DDX_Text(dx, kScale, m_dScale);
        DDV_MinMaxDouble(dx, m_dScale, 30.0, 200.0);
    }
    for (const LayoutField& f : kLayout) {
        int& v = m_nLayout[f.value - 1];
        DDX_Text(dx, f.id, v);
        DDV_MinMaxInt(dx, v, f.minimum, f.maximum);
    }
    DDX_Radio(dx, kPrefixSource, m_nPrefixSource);
    DDX_Radio(dx, kNumbering, m_nNumbering);
}

// No help key: the foundation has no help-topic lookup or help viewer, so WM_HELP is left to the default.
BOOL CCfgUitvoer::OnInitDialog() {
    if (!ScaleShown()) {
        for (int id : {static_cast<int>(kScaleLabel), static_cast<int>(kScale)})
            if (HWND h = ::GetDlgItem(m_hWnd, id)) ::ShowWindow(h, SW_HIDE);
    }
    m_hSmallIcon = ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCE(kSmallIcon), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR);
    m_nPrefixSource = std::max(0, krg_GetGebruikVanBladPrefixUitXmlOfProject() - 1);
    m_nNumbering = krg_GetPaginaNummeringInstelling();
    return CBCGPDialog::OnInitDialog();
}

void CCfgUitvoer::OnOK() {
    if (!UpdateData(TRUE)) return;
    CQnApplicationInfo* info = QnGetAppInfo();
    if (info) {
        info->SetFontSize1(m_nFont1, 1);
        info->SetFontSize2(m_nFont2, 1);
        info->SetFontSize3(m_nFont3, 1);
        if (ScaleShown()) info->SetReportScale(static_cast<float>(m_dScale));
        info->SetReportValue1(m_nLayout[0]);
        info->SetReportValue2(m_nLayout[1]);
        info->SetReportValue3(m_nLayout[2]);
        info->SetReportValue4(m_nLayout[3]);
        info->SetReportValue5(m_nLayout[4]);
        info->SetReportValue6(m_nLayout[5]);
        info->SetReportValue7(m_nLayout[6]);
    }
    krg_SetGebruikVanBladPrefixUitXmlOfProject(m_nPrefixSource + 1);
    krg_SetPaginaNummeringInstelling(m_nNumbering);
    if (info) {
        if (krg_GetGebruikVanBladPrefixUitXmlOfProject() == 1) info->SetPagePrefix("");
        info->WriteSettings();
        krg_RecreateFonts(info->GetFontSize1(0), info->GetFontSize1(1), info->GetFontSize2(0), info->GetFontSize2(1),
                          info->GetFontSize3(0), info->GetFontSize3(1), info->GetReportFontValueA(),
                          info->GetReportFontValueB());
    }
    EndDialog(IDOK);
}
