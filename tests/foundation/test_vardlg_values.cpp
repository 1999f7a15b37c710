// Variable-table engine: a variable shown in its control, edited, read back, checked against the
// range with the exact message, refused when it is no number; control kinds and enable states.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DecimaalTeken.h"
#include "EditClass.h"
#include "VarDlgWaarden.h"
#include "krdialog.h"
#include "krtest.h"

namespace {

QnVarBinding Bind(int type, int kind, const char* format, float min, float max, int id, void* var, int param = 0,
                  double factor = 1.0, const char* name = "") {
    QnVarBinding b{};
    b.type = type;
    b.kind = kind;
    b.format = format;
    b.minimum = min;
    b.maximum = max;
    b.id = id;
    b.flags = VARDLG_EIGEN_NAAM;
    std::snprintf(b.name, sizeof b.name, "%s", name);
    b.variable = var;
    b.parameter = param;
    b.factor = factor;
    return b;
}

QnVarBinding End() {
    QnVarBinding b{};
    b.id = -1;
    return b;
}

class VarDlgValues : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        std::vector<win32::DialogControl> c = {krtest::Edit(10), krtest::Edit(11), krtest::Combo(20, true),
                                               krtest::Combo(21, false), krtest::ListBox(22), krtest::CheckBox(30),
                                               krtest::Radio(31, true), krtest::Radio(32, false), krtest::Radio(33, false)};
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(700), krtest::Template(c));
        dlg = win32::CreateDialogFromTemplate(MAKEINTRESOURCE(700), nullptr, nullptr, 0);
        ASSERT_NE(dlg, nullptr);
        SetWindowLongPtrA(dlg, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&def));
    }
    void TearDown() override {
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        krtest::Test::TearDown();
    }
    void Comma() {
        win32::SetProfileStringForTests("Intl", "sDecimal", ",");
        DecimalSeparator_Reset();
    }
    HWND Item(int id) { return GetDlgItem(dlg, id); }
    // The user types the text and leaves the control.
    int TypeAndLeave(int id, const char* text, QnVarBinding* table) {
        SetWindowTextA(Item(id), text);
        SendMessageA(Item(id), EM_SETMODIFY, TRUE, 0);
        return VarDlg_CheckAndRead(dlg, id, Item(id), EN_KILLFOCUS, table);
    }
    HWND dlg = nullptr;
    QnVarTabDef def{};
};

TEST_F(VarDlgValues, EachValueTypeIsShownEditedAndReadBack) {
    double d = 0.25;
    float f = 1.5f;
    int32_t i = 42;
    int16_t s = 5;
    char text[9] = "abc";
    CString cs = "x";
    struct Case {
        QnVarBinding binding;
        const char* shown;
        const char* typed;
        const char* reshown;
    };
    // Hand: 0.25 x 1000 with "%.3lf" is 250.000, shortened 250; "300,5" / 1000 = 0.3005.
    // A text of more than its 8 characters keeps 8.
    Case cases[] = {
        {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.3lf", 0, 0, 10, &d, 0, 1000.0), "250", "300,5", "300.5"},
        {Bind(VARDLG_FLOAT, VARDLG_EDIT, "%.2f", 0, 0, 10, &f), "1.5", "2.25", "2.25"},
        {Bind(VARDLG_INT, VARDLG_EDIT, "%d", 0, 0, 10, &i), "42", "-7", "-7"},
        {Bind(VARDLG_SHORT, VARDLG_EDIT, "%d", 0, 0, 10, &s), "5", "12", "12"},
        {Bind(VARDLG_TEXT, VARDLG_EDIT, "%s", 0, 0, 10, text, 8), "abc", "abcdefghijk", "abcdefghijk"},
        {Bind(VARDLG_CSTRING, VARDLG_EDIT, "%s", 0, 0, 10, &cs), "x", "hallo", "hallo"},
    };
    for (Case& c : cases) {
        QnVarBinding table[] = {c.binding, End()};
        VarDlg_FillControls(dlg, table);
        EXPECT_EQ(krtest::Text(dlg, 10), c.shown) << c.typed;
        EXPECT_EQ(TypeAndLeave(10, c.typed, table), 1) << c.typed;
        EXPECT_EQ(krtest::Text(dlg, 10), c.reshown) << c.typed;
    }
    EXPECT_DOUBLE_EQ(d, 0.3005);
    EXPECT_FLOAT_EQ(f, 2.25f);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(s, 12);
    EXPECT_STREQ(text, "abcdefgh");
    EXPECT_EQ(cs, "hallo");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(VarDlgValues, CommaAndPointAreReadAlikeAndShownWithTheWindowsSeparator) {
    Comma();
    double d = 0.25;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.3lf", 0, 0, 10, &d, 0, 1000.0), End()};
    VarDlg_FillControls(dlg, table);
    EXPECT_EQ(krtest::Text(dlg, 10), "250");
    for (const char* typed : {"300,5", "300.5"}) {
        d = 0;
        EXPECT_EQ(TypeAndLeave(10, typed, table), 1);
        EXPECT_DOUBLE_EQ(d, 0.3005) << typed;
        EXPECT_EQ(krtest::Text(dlg, 10), "300,5") << typed;  // normalised at once
    }
    // 0.5 shows as the separator and 5.
    d = 0.0005;
    VarDlg_FillControls(dlg, table);
    EXPECT_EQ(krtest::Text(dlg, 10), ",5");
}

TEST_F(VarDlgValues, OutOfRangeIsRefusedWithTheMessageAndTheFocus) {
    Comma();
    double d = 5;
    int32_t n = 3;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.3lf", 1, 100000, 10, &d, 0, 1.0, "Lengte"),
                            Bind(VARDLG_INT, VARDLG_EDIT, "%d", 1, 10, 11, &n, 0, 1.0, "Aantal"), End()};
    SetFocus(Item(11));
    EXPECT_EQ(TypeAndLeave(10, "0", table), 0);
    // Bounds with "%.3lf" and the separator, not shortened.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "De waarde van Lengte moet liggen tussen 1,000 en 100000,000.");
    EXPECT_EQ(Boxes()[0].caption, "Invoer buiten bereik");
    EXPECT_EQ(Boxes()[0].owner, dlg);
    EXPECT_EQ(GetFocus(), Item(10));
    EXPECT_DOUBLE_EQ(d, 5);  // a refused value is not read
    EXPECT_EQ(TypeAndLeave(11, "11", table), 0);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text, "De waarde van Aantal moet liggen tussen 1 en 10.");
    EXPECT_EQ(n, 3);
    EXPECT_EQ(TypeAndLeave(11, "10", table), 1);  // a bound is inside the range
    EXPECT_EQ(n, 10);
}

TEST_F(VarDlgValues, ATextThatIsNoNumberIsRefusedNeverReadAsZeroOrInPart) {
    double d = 7;
    int32_t n = 4;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.2f", 0, 0, 10, &d, 0, 1.0, "Dikte"),
                            Bind(VARDLG_INT, VARDLG_EDIT, "%d", 1, 10, 11, &n, 0, 1.0, "Aantal"), End()};
    EXPECT_EQ(TypeAndLeave(10, "12abc", table), 0);
    EXPECT_EQ(TypeAndLeave(10, "", table), 0);
    EXPECT_EQ(TypeAndLeave(11, "2.5", table), 0);
    EXPECT_DOUBLE_EQ(d, 7);
    EXPECT_EQ(n, 4);
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[0].text, "De invoer van Dikte is geen getal: \"12abc\".");
    EXPECT_EQ(Boxes()[2].text, "De waarde van Aantal moet liggen tussen 1 en 10.");
    // The transfer alone leaves the variable too.
    VarDlg_ParseValue("3x", &table[0]);
    VarDlg_ParseValue("9 1", &table[1]);
    EXPECT_DOUBLE_EQ(d, 7);
    EXPECT_EQ(n, 4);
}

TEST_F(VarDlgValues, WithoutARangeEveryNumberIsValidAndRewrittenNormalised) {
    Comma();
    double d = 0;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.3lf", 0, 0, 10, &d), End()};
    char text[80] = "1,50";
    EXPECT_EQ(VarDlg_CheckValue(Item(10), &table[0], text, sizeof text, "x", true), 1);
    EXPECT_STREQ(text, "1,5");
    EXPECT_EQ(krtest::Text(dlg, 10), "1,5");
    std::strcpy(text, "-123456");
    EXPECT_EQ(VarDlg_CheckValue(Item(10), &table[0], text, sizeof text, "x", false), 1);
    EXPECT_STREQ(text, "-123456,000");  // not shortened
}

TEST_F(VarDlgValues, RangeMessagesOffStillRefuseAndKeepTheFocus) {
    double d = 5;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.1f", 1, 10, 10, &d, 0, 1.0, "L"), End()};
    EXPECT_TRUE(VarDlg_SetRangeMessages(false));
    SetFocus(Item(11));
    EXPECT_EQ(TypeAndLeave(10, "20", table), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(GetFocus(), Item(10));
    EXPECT_FALSE(VarDlg_GetRangeMessages());
    SetWindowTextA(Item(10), "20");
    EXPECT_EQ(VarDlg_ReadPage(dlg, table), 0);
    EXPECT_EQ(def.valid, 0);
}

TEST_F(VarDlgValues, DisplayUnitsConvertTheValueAndTheBounds) {
    Comma();
    *VarDlg_Eenheden() = EenheidInstelling{0, 0, 3, 0};  // lengths in mm
    double d = 0.25;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.3lf", 0.001f, 1.0f, 10, &d, 0, 1.0, "L"), End()};
    table[0].flags = VARDLG_EENHEID;
    table[0].unit = EENHEID_LENGTE;
    VarDlg_FillControls(dlg, table);
    EXPECT_EQ(krtest::Text(dlg, 10), "250");  // 0.25 m in mm, no decimals
    EXPECT_EQ(TypeAndLeave(10, "300", table), 1);
    EXPECT_NEAR(d, 0.3, 1e-12);  // 300 mm x 0.001
    // The check shows the value with the unit's decimals (none for mm), and that text is read.
    EXPECT_EQ(TypeAndLeave(10, "300,4", table), 1);
    EXPECT_EQ(krtest::Text(dlg, 10), "300");
    EXPECT_NEAR(d, 0.3, 1e-12);
    // 2000 mm is 2 m, above the bound of 1 m; the bounds are shown in mm.
    EXPECT_EQ(TypeAndLeave(10, "2000", table), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "De waarde van L moet liggen tussen 1 en 1000.");
}

TEST_F(VarDlgValues, ChecksRadiosListsAndCombos) {
    int32_t mask = 5, radio = 2, comboData = 99, listData = 99, drop = 3;
    double listReal = 0.5;
    QnVarBinding table[] = {Bind(VARDLG_INT, VARDLG_CHECK, "", 0, 0, 30, &mask, 4),
                            Bind(VARDLG_INT, VARDLG_RADIO, "", 0, 0, 31, &radio, 1),
                            Bind(VARDLG_INT, VARDLG_RADIO, "", 0, 0, 32, &radio, 2),
                            Bind(VARDLG_INT, VARDLG_RADIO, "", 0, 0, 33, &radio, 3),
                            Bind(VARDLG_INT, VARDLG_COMBODATA, "", 0, 0, 20, &comboData),
                            Bind(VARDLG_INT, VARDLG_DROPLIST, "", 0, 0, 21, &drop, 1),
                            Bind(VARDLG_INT, VARDLG_LISTDATA, "", 0, 0, 22, &listData), End()};
    for (int id : {20, 21, 22}) {
        bool combo = id != 22;
        for (int k = 0; k < 4; ++k) {
            std::string t = std::to_string(k) + ",5";
            LRESULT i = SendMessageA(Item(id), combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.c_str()));
            SendMessageA(Item(id), combo ? CB_SETITEMDATA : LB_SETITEMDATA, static_cast<WPARAM>(i), 10 + k);
        }
    }
    VarDlg_FillControls(dlg, table);
    EXPECT_EQ(krtest::Checked(dlg, 30), 1);  // 5 has bit 4
    EXPECT_EQ(krtest::Checked(dlg, 31), 0);
    EXPECT_EQ(krtest::Checked(dlg, 32), 1);
    EXPECT_EQ(krtest::Checked(dlg, 33), 0);
    EXPECT_EQ(krtest::Selection(dlg, 20), 0);   // 99 in no item: the first
    EXPECT_EQ(krtest::Selection(dlg, 22), -1);  // the list selects none
    EXPECT_EQ(krtest::Selection(dlg, 21), 2);   // 3 minus the offset 1
    SendMessageA(Item(30), BM_SETCHECK, BST_UNCHECKED, 0);
    VarDlg_ControlToVariable(Item(30), &table[0]);
    EXPECT_EQ(mask, 1);
    VarDlg_ControlToVariable(Item(31), &table[1]);  // unchecked: the variable stays
    EXPECT_EQ(radio, 2);
    SendMessageA(Item(33), BM_CLICK, 0, 0);
    EXPECT_EQ(krtest::Checked(dlg, 32), 0);
    VarDlg_ControlToVariable(Item(33), &table[3]);
    EXPECT_EQ(radio, 3);
    SendMessageA(Item(20), CB_SETCURSEL, 3, 0);
    VarDlg_ControlToVariable(Item(20), &table[4]);
    EXPECT_EQ(comboData, 13);
    SendMessageA(Item(21), CB_SETCURSEL, 0, 0);
    VarDlg_ControlToVariable(Item(21), &table[5]);
    EXPECT_EQ(drop, 1);
    VarDlg_ControlToVariable(Item(22), &table[6]);
    EXPECT_EQ(listData, -1);  // nothing selected: the list's error value
    // A real in a list box is found by its formatted text.
    QnVarBinding real = Bind(VARDLG_DOUBLE, VARDLG_LIST, "%.1f", 0, 0, 22, &listReal);
    real.variable = &listReal;
    listReal = 2.5;
    SendMessageA(Item(22), LB_RESETCONTENT, 0, 0);
    for (const char* t : {"1.5", "2.5"}) SendMessageA(Item(22), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    VarDlg_VariableToControl(Item(22), &real);
    EXPECT_EQ(krtest::Selection(dlg, 22), 1);
}

TEST_F(VarDlgValues, TheReadLockValidatesButKeepsTheVariable) {
    double d = 2;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.2f", 0, 10, 10, &d), End()};
    VarDlg_SetUserData(Item(10), 1);  // the control has no definition: its parent's
    EXPECT_EQ(def.readLock, 1);
    EXPECT_EQ(TypeAndLeave(10, "3", table), 1);
    EXPECT_DOUBLE_EQ(d, 2);
    VarDlg_SetUserData(dlg, 0);
    EXPECT_EQ(TypeAndLeave(10, "3", table), 1);
    EXPECT_DOUBLE_EQ(d, 3);
}

TEST_F(VarDlgValues, AReadStartedInsideAReadAnswersTheStoredValidFlag) {
    static QnVarBinding* gTable = nullptr;
    static int gInner = -1;
    static HWND gDlg = nullptr;
    double d = 2;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.2f", 0, 10, 10, &d), End()};
    gTable = table;
    gDlg = dlg;
    def.valid = 7;
    SetWindowTextA(Item(10), "4");
    auto callback = [](HWND) {
        gInner = VarDlg_ReadControls(gDlg, gTable, nullptr, false);
        return 1;
    };
    EXPECT_EQ(VarDlg_ReadControls(dlg, table, callback, false), 1);
    EXPECT_EQ(gInner, 7);
    EXPECT_DOUBLE_EQ(d, 4);
    EXPECT_EQ(def.valid, 1);
}

TEST_F(VarDlgValues, EnableStatesAndSkippedBindings) {
    double d = 1;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.2f", 0, 0, 10, &d),
                            Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.2f", 0, 0, 0, &d), End()};
    table[0].enable = 2;
    VarDlg_ApplyEnableStates(dlg, table);
    EXPECT_FALSE(krtest::Enabled(dlg, 10));
    VarDlg_SetEnableState(dlg, 10, table, 1);
    EXPECT_TRUE(krtest::Enabled(dlg, 10));
    EXPECT_EQ(table[0].enable, 1);
    VarDlg_SetAllEnableStates(table);
    EXPECT_EQ(table[1].enable, 2);
    EXPECT_EQ(VarDlg_FindBindingIndex(0, table), 1);
    EXPECT_EQ(VarDlg_FindBindingIndex(99, table), -1);
    QnVarBinding empty[] = {End()};
    VarDlg_FillControls(dlg, empty);
    EXPECT_EQ(VarDlg_ReadPage(dlg, empty), 1);
}

TEST_F(VarDlgValues, NamesFromATextList) {
    win32::SetModuleResource(TextLib(), "QN-TEKST", "VARDLG_TEST_NAMEN",
                             "Breedte\nEen naam die veel langer is dan negenendertig tekens\nDerde\nVierde\n");
    double d = 0;
    QnVarBinding table[] = {Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.2f", 0, 0, 10, &d),
                            Bind(VARDLG_DOUBLE, VARDLG_EDIT, "%.2f", 0, 0, 11, &d), End()};
    QnVarExtra extra[2] = {};
    VulNamenUitResTeksten(TextLib(), "VARDLG_TEST_NAMEN", table, extra, 4);
    EXPECT_STREQ(table[0].name, "Breedte");
    EXPECT_EQ(std::strlen(table[1].name), 39u);
    EXPECT_STREQ(extra[1].name, table[1].name);
    EXPECT_EQ(table[2].id, -1);  // the terminator is not written
}

}  // namespace
