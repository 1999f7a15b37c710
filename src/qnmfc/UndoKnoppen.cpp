#include "UndoKnoppen.h"

#include <cstdio>

#include "plat_krlib.h"

namespace {

struct State {
    std::vector<CString> acties;
    int gekozen = 0;
    UndoActieBron bron = nullptr;
};
State& S() {
    static State s;
    return s;
}

// Texts of "IDTXT_QNUNDO": 0 and 1 one and several undone actions, 2 and 3 redone ones.
CString Tekst(int n) {
    const char* t = KRLIB_GetResTekst(KRLIB_GetTxtLib(), "IDTXT_QNUNDO", n);
    return t ? t : "";
}

constexpr int kLabelHoogte = 24;

}  // namespace

void Undo_SetActieBron(UndoActieBron bron) { S().bron = bron; }
std::vector<CString>& Undo_Acties() { return S().acties; }
int Undo_GekozenAantal() { return S().gekozen; }
void Undo_ResetState() { S() = State{}; }

void CUndoListBox::Vul(const std::vector<CString>& acties) {
    items_ = acties;
    gekozen_.assign(items_.size(), false);
    huidig_ = -1;
}

int CUndoListBox::AantalGekozen() const {
    int n = 0;
    for (bool g : gekozen_) n += g ? 1 : 0;
    return n;
}

void CUndoListBox::OnMouseMove(int k) {
    if (k < 0 || k >= Aantal()) return;
    for (int i = 0; i < Aantal(); ++i) gekozen_[static_cast<size_t>(i)] = i <= k;
    huidig_ = k;
    const bool undo = bar_->Commando() == kUndoCommando;
    CString label;
    if (k == 0) {
        label = Tekst(undo ? 0 : 2);
    } else {
        char buf[256];
        std::snprintf(buf, sizeof buf, Tekst(undo ? 1 : 3).GetString(), k + 1);
        label = buf;
    }
    bar_->ZetLabel(label);
}

void CUndoListBox::OnLButtonUp(int k) {
    if (k < 0 || k >= Aantal()) return;  // below the last item: no command
    S().gekozen = AantalGekozen();
    HWND doel = bar_->Eigenaar();
    for (int i = 0; i <= huidig_; ++i)
        PostMessageA(doel, WM_COMMAND, static_cast<WPARAM>(bar_->Commando()), 0);
    bar_->Sluit();
}

CUndoBar::CUndoBar(UINT commando, HWND eigenaar) : commando_(commando), eigenaar_(eigenaar), lijst_(this) {}

CUndoBar::~CUndoBar() { Sluit(); }

bool CUndoBar::Maak() {
    const SIZE g = Grootte();
    venster_ = win32::CreateHeadlessWindow("ListBox", "", eigenaar_);
    if (!venster_) return false;
    MoveWindow(venster_, 0, 0, g.cx, g.cy, FALSE);
    lijst_.Vul(S().acties);
    return true;
}

RECT CUndoBar::LabelRect() const {
    const SIZE g = Grootte();
    return RECT{5, g.cy - 5 - kLabelHoogte, g.cx - 5, g.cy - 5};
}

RECT CUndoBar::LijstRect() const {
    const SIZE g = Grootte();
    return RECT{5, 5, g.cx - 5, LabelRect().top};
}

void CUndoBar::ZetLabel(const CString& tekst) {
    if (tekst == label_) return;
    label_ = tekst;
    ++hertekend_;  // the label rectangle is redrawn at once
    if (venster_) {
        const RECT r = LabelRect();
        InvalidateRect(venster_, &r, TRUE);
        UpdateWindow(venster_);
    }
}

void CUndoBar::Sluit() {
    if (venster_) DestroyWindow(venster_);
    venster_ = nullptr;
}

CUndoMenu* CUndoButton::CreatePopupMenu(HWND ouder) {
    if (aanpassen_ || !ingeschakeld_) return nullptr;
    S().gekozen = 0;
    S().acties.clear();
    if (S().bron) S().bron(commando_, S().acties);
    auto* menu = new CUndoMenu(commando_, ouder);
    if (!menu->Create()) {
        delete menu;
        return nullptr;
    }
    return menu;
}
