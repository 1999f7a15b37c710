// Small controls of the load-library windows: the dialog push button, the drop-down list that
// remembers its size between runs, and the tab strip inside a drop-down grid.
#pragma once

#include <functional>

#include "plat_bcg.h"
#include "plat_mfc.h"

// Enter runs the button's command through the parent.
// Moves the focus from the window to the next control with a tab stop of its parent (the
// previous one when back is set), wrapping round; enabled, visible controls only.
void BelFocusNaarVolgende(HWND from, bool back);

class CBelBiebButton : public CBCGPButton {
protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) override;
};

class CddListBox : public CWnd {
public:
    // Reads the remembered size ("BelBibFormListSize", "%d %d"); values outside 0 to 400 are 0.
    explicit CddListBox(CWnd* owner);
    // Writes the remembered size back.
    ~CddListBox() override;

    int GetLijstBreedte(int standaard) const { return s_nBreedte > 0 ? s_nBreedte : standaard; }
    int GetLijstHoogte(int standaard) const { return s_nHoogte > 0 ? s_nHoogte : standaard; }
    // A reflected selection change: the owner takes the entry, then closes the list unless its
    // state is 3.
    void OnSelectieGewijzigd();

    CWnd* m_pOwner = nullptr;
    int m_nMode = 0;
    std::function<void()> m_bijOvername;
    std::function<int()> m_eigenaarToestand;
    std::function<void()> m_sluitLijst;

    static int s_nBreedte;
    static int s_nHoogte;

protected:
    void OnSize(UINT type, int cx, int cy) override;
};

// The window that holds a tab strip: told before and after the current tab changes.
class CTabInGridHouder {
public:
    virtual ~CTabInGridHouder() = default;
    virtual void OnTabChanging() {}
    virtual void OnTabChanged() {}
};

class CTabInGrid : public CWnd {
public:
    static constexpr int ID = 18102;
    // Creates the strip as a visible child of the holder's window.
    BOOL Create(CWnd* parent, CTabInGridHouder* houder, const RECT& r);
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
    int InsertItem(int i, const char* tekst);
    // The tab under the point (client coordinates), -1 beside the tabs.
    int HitTest(POINT p) const;
    // Release of the left button: a click on another tab changes the current tab between the
    // holder's two hooks; the release is not passed on.
    void OnLButtonUp(POINT p);

    BOOL OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CTabInGridHouder* m_pHouder = nullptr;
    std::vector<CString> m_teksten;
};
