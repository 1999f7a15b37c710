// The standard-materials dialog: one drop-down list per standard-material slot with the
// qualities of its material kind under the current design code.
#pragma once

#include <string>
#include <vector>

#include "plat_bcg.h"
#include "plat_bcg_wnd.h"
#include "plat_krprf.h"

constexpr UINT IDD_STANDAARD_MATERIALEN = 13813;

class CStandaardMaterialenDlg : public CBCGPDialog {
public:
    explicit CStandaardMaterialenDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Fills a box with the qualities of the kind and selects the database's standard quality.
    void VulKwaliteitCombo(CBCGPComboBox& box, int soort);

    CBCGPButton m_ok, m_annuleer, m_help;
    CBCGPComboBox m_boxen[6];
    int m_aantal = -1;  // qualities of the last fill
    std::vector<MatKwaliteit> m_kwaliteiten;

private:
    std::string m_bewaard[6];  // the names stored when the dialog opened
};

// Runs the dialog modally without a parent; answers 1.
int ToonStandaardMaterialenDlg();
