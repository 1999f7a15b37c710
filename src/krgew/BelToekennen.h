// The index assignment dialog: the weight calculations of a project file as a tree, the value
// and unit of the picked entry, and every pick reported to the host window.
#pragma once

#include <vector>

#include "BelBiebDialogen.h"
#include "QnTreeCtrl.h"

// What the list builder keeps beside each element of the assignment list: the node text and,
// for an index record or a weight load, its record.
struct BelToekenGegeven {
    CString tekst;
    BEL_INDEX_RECORD index{};
    BEL_LAST last{};
};
std::vector<BelToekenGegeven>& BelToekenGegevens();

// Suffix entry s of a load type: 1 + its position in 1, 2, 3, 4, 5, 6, 102, 8, 9, 10, 11, 12,
// 109; 0 when the type is not there or s lies outside a list of that many entries.
int BelEenheidSuffix(int loadType, int suffixCount);

class CToekennen : public CBCGPDialog {
public:
    CToekennen(CWnd* parent, bool toonIndices);
    BOOL OnInitDialog() override;
    BOOL OnCmdMsg(UINT id, int code) override;

    void FillAssignmentTree();
    void SaveSelectionPath();
    void RestoreSelectionPath();
    void OnAssignmentSelChanged(HBELITEM nieuw);
    void SendSelectionToHost(HBELITEM item);

    CQnTreeCtrl m_boom;
    double m_dWaarde = 0.0;
    CString m_strNaam, m_strEenheid, m_strExtra1, m_strExtra2;
    std::vector<CString> m_suffixen, m_prefixen;
    std::vector<CString> m_pad;
    HBELITEM m_pGeselecteerd = nullptr;
    bool m_bToonIndices = true;

private:
    int Soort(HBELITEM item) const;
    const BelToekenGegeven* Gegeven(HBELITEM item) const;
};
