// What the timber modules with one input page share: the module's copy of the host's record, the
// text library of the last creation, the page in the module library's page container, the page's
// field table and the rows of its range check.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "KrConModulePagina.h"
#include "KrConValideer.h"
#include "plat_krlib.h"

template <class R>
struct HoutModuleStaat {
    R record{};
    HWND pagina = nullptr;
    void* tekstBibliotheek = nullptr;
    QnVarTabDef def{};

    // The page while it exists, else null.
    HWND Pagina() const { return pagina && IsWindow(pagina) ? pagina : nullptr; }

    // The page in its container in the host part's window, the focus and selection in one field.
    HWND Maak(KrConHostPart* deel, int sjabloon, RUzKonDialoogProc proc, int focusControl, HWND* uit) {
        pagina = nullptr;
        HWND p = nullptr;
        HWND container = KrCon_MaakModulePagina(deel, KRLIB_GetTxtLib(), &def, sjabloon, proc, nullptr, &p);
        pagina = p;
        if (p) {
            SetFocus(GetDlgItem(p, focusControl));
            SendDlgItemMessageA(p, focusControl, EM_SETSEL, 0, -1);
        }
        if (uit) *uit = p;
        return container;
    }
};

// One field of a page: control, record field, display.
template <class R>
struct HoutVeld {
    int control;
    float R::*waarde;
    const char* formaat;
};

// One row of a page's range check: the control, its limits as texts, the caption and the kind.
inline void Hout_ZetValidatie(KRVALIDATE& v, int control, const char* onder, const char* boven, const char* caption,
                              int32_t soort) {
    std::memset(&v, 0, sizeof v);
    v.controlId = control;
    std::snprintf(v.onder, sizeof v.onder, "%s", onder);
    std::snprintf(v.boven, sizeof v.boven, "%s", boven);
    std::snprintf(v.caption, sizeof v.caption, "%s", caption);
    v.type = soort;
}
