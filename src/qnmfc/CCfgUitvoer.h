// The output settings dialog: report font sizes, scale and layout values (application
// information), and where the page prefix comes from and how pages are numbered (graphics library).
#pragma once

#include "CQnApplicationInfo.h"
#include "plat_bcg.h"
#include "plat_krgrf.h"

class CCfgUitvoer : public CBCGPDialog {
public:
    enum : int {
        kTemplate = 34100,
        kFont1 = 34101,
        kFont2 = 34102,
        kFont3 = 34104,
        kScaleLabel = 34105,
        kScale = 34106,
        kLayout1 = 34107,
        kLayout2 = 34108,
        kLayout4 = 34109,
        kLayout3 = 34110,
        kLayout7 = 34111,
        kLayout6 = 34112,
        kLayout5 = 34113,
        kPrefixSource = 1420,  // radio group: from the project, from the XML document
        kNumbering = 1424,     // radio group: none, page number, page number of total
        kSmallIcon = 128,
    };
    explicit CCfgUitvoer(CWnd* parent);

    int m_nFont1 = 0, m_nFont2 = 0, m_nFont3 = 0;
    double m_dScale = 0.0;
    int m_nLayout[7] = {};  // report layout values 1 to 7
    int m_nPrefixSource = 0;
    int m_nNumbering = 0;
    KRG_INSTELLINGEN m_instellingen{};
    HANDLE m_hSmallIcon = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    bool ScaleShown() const;
};

// The dialog's template, unless already there (its layout is this library's own).
void CCfgUitvoer_RegisterTemplate();
