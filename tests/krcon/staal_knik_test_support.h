// The host side of the buckling module page tests: a host part and a host dialog holding the
// placeholder the module's container takes.
#pragma once

#include "KrConApp.h"
#include "KrConModulePagina.h"
#include "krdialog.h"
#include "krtest.h"

namespace knik_test {

class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* host) : host_(host) {}
    CWnd* HostVenster() override { return host_; }
    void ZetModuleObject(void* o) override { object = o; }
    HWND MeldingRegel() override { return nullptr; }
    void* object = nullptr;

private:
    CWnd* host_;
};

// Base B is the test fixture the page tests build on.
template <class B>
class PaginaTest : public B {
protected:
    void SetUp() override {
        B::SetUp();
        auto host = krtest::Template({krtest::Edit(RUzKon_ScrollDialog::kPlaatshouder, 5, 5, 400, 300, "Static")}, false);
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(9200), host);
        ASSERT_TRUE(hostDlg.Create(9200, nullptr));
    }
    void TearDown() override {
        delete static_cast<RUzKon_ScrollDialog*>(deel.object);
        if (IsWindow(hostDlg.m_hWnd)) hostDlg.DestroyWindow();
        B::TearDown();
    }
    CDialog hostDlg;
    Deel deel{&hostDlg};
};

// A value typed into a field: its text, then the notifications the page hears.
inline void Typ(HWND pagina, int id, const char* tekst) {
    HWND control = GetDlgItem(pagina, id);
    SetWindowTextA(control, tekst);
    SendMessageA(control, EM_SETMODIFY, TRUE, 0);
    for (int code : {EN_CHANGE, EN_KILLFOCUS})
        SendMessageA(pagina, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

}  // namespace knik_test
