// The text cell control of the variables grid and the load-rows grid: while the user types, a
// list offers the descriptions or formulas already used in the weight calculation, or (F4) the
// variables a formula may use; a picked variable replaces the word at the caret.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BelBiebControls.h"
#include "plat_ogrid_gx.h"

// The operators that delimit words of a formula.
inline constexpr const char* kFormuleOperatoren = "+-*/^|<>!() ";

class CEditMetDropDown : public CGXEditControl {
public:
    CEditMetDropDown(CGXGridWnd* grid, UINT id);
    ~CEditMetDropDown() override;

    void Init(ROWCOL row, ROWCOL col) override;
    void SetActive(bool active) override;
    bool OnKeyDown(UINT key) override;
    bool OnKeyUp(UINT key) override;
    void OnCharTyped(UINT ch) override;

    int WordAtCaret(CString& word) const;
    bool FillList(const char* text);
    void AcceptListSelection();
    void CloseList();
    int FindEntry(const char* prefix) const;
    void SelectEntry(const char* prefix);

    // The list's entries, its selection and whether it is shown.
    int ListCount() const;
    CString ListEntry(int i) const;
    int ListSelection() const;
    bool ListVisible() const;

    CGXGridWnd* m_pGrid;
    CddListBox* m_pList = nullptr;
    int m_nListKind = 0;
    RECT m_rcList{};

private:
    void MaakLijst(bool zichtbaar);
    void ToonOfVerberg(bool tonen);
    void Voeg(const CString& entry, const CString& filter);
    void VoegVariabele(const CString& entry);
    void Gewijzigd();
};
