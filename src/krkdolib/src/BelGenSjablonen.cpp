// The dialog templates of the load generator: the tab host 8304 with its five pages 8312 to
// 8316, and the one-page host 8318 with its page 8319. The window model takes its templates from
// code; the labels' texts are left out (headless), the controls are those the pages fill and read.
#include "BelGenSjablonen.h"

#include <initializer_list>

#include "QnSjabloon.h"

namespace {

constexpr int kPaginaBreedte = 320;
constexpr int kPaginaHoogte = 260;

// Places the controls of one page in two columns of rows, in the order given.
class Pagina {
public:
    Pagina() {
        t_.cx = kPaginaBreedte;
        t_.cy = kPaginaHoogte;
        t_.style = WS_CHILD;
    }
    void Vinkjes(std::initializer_list<int> ids) {
        for (int id : ids) Plaats("Button", id, BS_AUTOCHECKBOX | WS_TABSTOP, 140, 12);
    }
    void Edits(std::initializer_list<int> ids) {
        for (int id : ids) Plaats("Edit", id, WS_TABSTOP, 60, 12);
    }
    void Combos(std::initializer_list<int> ids) {
        for (int id : ids) Plaats("ComboBox", id, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 140, 100);
    }
    void Teksten(std::initializer_list<int> ids, int breedte = 140) {
        for (int id : ids) Plaats("Static", id, 0, breedte, 12);
    }
    // The kit group box whose caption is a check box.
    void Groep(int id) { Plaats("Button", id, BS_GROUPBOX | WS_TABSTOP, 140, 12); }
    win32::DialogTemplate Klaar() { return std::move(t_); }

private:
    void Plaats(const char* klasse, int id, DWORD stijl, int cx, int cy) {
        constexpr int kRegel = 14;
        if (kolom_ == 0 && y_ + kRegel > kPaginaHoogte - 4) {
            kolom_ = 1;
            y_ = 4;
        }
        t_.controls.push_back(QnSjabloonItem(klasse, id, stijl, 4 + 160 * kolom_, y_, cx, cy));
        y_ += kRegel;
    }
    win32::DialogTemplate t_;
    int kolom_ = 0;
    int y_ = 4;
};

// The general page: load kinds, reliability class, load width, reference period, building height
// and terrain level (also the one-page variant).
win32::DialogTemplate Algemeen() {
    Pagina p;
    p.Vinkjes({1014, 1018, 1021, 1027, 1031});
    p.Combos({31791});
    p.Edits({1112, 31787, 1011, 1005});
    p.Vinkjes({1124, 1116, 1118, 1117, 11042, 1157, 1156, 1913, 1153, 1154, 1155});
    p.Teksten({4640});
    return p.Klaar();
}

// The building page: category of EN 1991-1-1 and the imposed-load options.
win32::DialogTemplate Gebouw() {
    Pagina p;
    p.Combos({1121});
    p.Vinkjes({1099, 1159});
    p.Edits({1036});
    p.Vinkjes({1128, 1130, 1129});
    p.Teksten({1143, 1144, 1145, 1146, 1147, 1148, 1149, 1150}, 60);
    p.Edits({1037});
    p.Vinkjes({1160, 11002, 11003, 11004, 11005, 11006});
    return p.Klaar();
}

// The wind page: area, terrain category, depth, frame position and the wind factors.
win32::DialogTemplate Wind() {
    Pagina p;
    p.Combos({1070, 1044});
    p.Edits({1108, 1001});
    p.Vinkjes({1152});
    p.Teksten({1029}, 60);
    p.Edits({1006, 1009, 1012, 1017, 1003, 1024, 1126, 1127, 1019, 1013, 1033, 1038, 1041});
    return p.Klaar();
}

// The wind-pressure page: orography, CsCd, rho values, openings and internal pressure coefficients.
win32::DialogTemplate Winddruk() {
    Pagina p;
    p.Edits({1004, 1007, 1010, 1016, 1095});
    p.Groep(1039);
    p.Edits({1034, 1042});
    p.Vinkjes({1158, 1045});
    p.Edits({1020, 1030, 1026, 1048, 1089, 1092, 1109, 1088, 1091, 1110, 1090, 1093, 1111});
    p.Teksten({1164}, 300);
    return p.Klaar();
}

// The snow page: reference period, ground level and snow loads.
win32::DialogTemplate Sneeuw() {
    Pagina p;
    p.Edits({31787});
    p.Teksten({1133});
    p.Combos({1077});
    p.Teksten({1132});
    p.Edits({1075, 1079});
    p.Vinkjes({1163});
    p.Edits({1081});
    return p.Klaar();
}

// A host: the tab control with OK, Cancel and Help below it.
win32::DialogTemplate Gastheer() {
    win32::DialogTemplate t;
    t.cx = kPaginaBreedte + 20;
    t.cy = kPaginaHoogte + 60;
    t.controls.push_back(QnSjabloonItem("SysTabControl32", 1107, WS_TABSTOP, 4, 4, kPaginaBreedte + 12, kPaginaHoogte + 24));
    const int y = kPaginaHoogte + 34;
    t.controls.push_back(QnSjabloonItem("Button", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 100, y, 70, 20));
    t.controls.push_back(QnSjabloonItem("Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 176, y, 70, 20));
    t.controls.push_back(QnSjabloonItem("Button", 9, BS_PUSHBUTTON | WS_TABSTOP, 252, y, 70, 20));
    return t;
}

void Registreer(int nummer, win32::DialogTemplate (*maak)()) {
    if (!win32::FindDialogTemplate(MAKEINTRESOURCE(nummer))) win32::RegisterDialogTemplate(MAKEINTRESOURCE(nummer), maak());
}

}  // namespace

void BGen_RegisterTemplates() {
    Registreer(8304, Gastheer);
    Registreer(8312, Algemeen);
    Registreer(8313, Gebouw);
    Registreer(8314, Sneeuw);
    Registreer(8315, Wind);
    Registreer(8316, Winddruk);
    Registreer(8318, Gastheer);
    Registreer(8319, Algemeen);
}
