// Numeric edit controls and numbers in dialog items: key filters, typed values with their range,
// the changed test, the input edit class, the separator-aware readers and writers, combo fillers.
#include <gtest/gtest.h>

#include <string>

#include "DecimaalTeken.h"
#include "EditClass.h"
#include "QnNumEdit.h"
#include "VarDlgWaarden.h"
#include "krdialog.h"
#include "krtest.h"

namespace {

// Each test gets its own dialog with the edits 10 to 12 and the combo box 20. The separator and
// the VarDlg state are reset on both sides of a test, since a test that sets a comma or selects a
// binding would otherwise pass it on.
class NumericEdits : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(950),
                                      krtest::Template({krtest::Edit(10), krtest::Edit(11), krtest::Edit(12),
                                                        krtest::Combo(20, true)}));
        dlg = win32::CreateDialogFromTemplate(MAKEINTRESOURCE(950), nullptr, nullptr, 0);
    }
    void TearDown() override {
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        krtest::Test::TearDown();
    }
    // Keys as the user types them at the end of the text.
    static void Keys(HWND edit, const std::string& keys) {
        for (char c : keys) {
            // The caret goes to the end before each key, because setting a text leaves it at the
            // start. WM_CHAR is sent directly, so the key filter of the control sees one character
            // at a time.
            int n = GetWindowTextLengthA(edit);
            SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(n), n);
            SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
        }
    }
    HWND Item(int id) { return GetDlgItem(dlg, id); }
    HWND dlg = nullptr;
};

TEST_F(NumericEdits, FloatKeyFilter) {
    CGenFloatEdit e;
    ASSERT_TRUE(e.SubclassWindow(Item(10)));
    struct Case {
        const char* start;
        const char* keys;
        const char* result;
    };
    const Case cases[] = {
        {"", "-12", "12"},           // minus not allowed
        {"", "2.5e-3", "2.5e-3"},    // the sign of an exponent passes
        {"", "e1", "1"},             // e in an empty text
        {"1", "e2E", "1e2"},         // a second exponent letter
        {"1.", ".5", "1.5"},         // a second point
        {"1.2", ",3", "1.2,3"},      // point and comma are counted apart
        {"12", "x\x03\x16", "12"},  // letters and control characters
        {"12", "\b", "1"},           // backspace
    };
    for (const Case& c : cases) {
        // A text set by the program does not pass the key filter, so a case can start from an
        // unfinished number such as "1.".
        SetWindowTextA(Item(10), c.start);
        Keys(Item(10), c.keys);
        EXPECT_EQ(krtest::Text(dlg, 10), c.result) << c.start << " + " << c.keys;
    }
    EXPECT_EQ(win32::BeepCount(), 7);  // -, e, E, ., x, ^C and ^V were refused with a beep
}

TEST_F(NumericEdits, IntKeyFilterAndMinus) {
    CGenIntEdit e;
    ASSERT_TRUE(e.SubclassWindow(Item(10)));
    Keys(Item(10), "-1.2");
    EXPECT_EQ(krtest::Text(dlg, 10), "12");
    // Once allowed, a minus still passes only at the start: the second one of -3- is refused.
    e.SetMinusAllowed(true);
    SetWindowTextA(Item(10), "");
    Keys(Item(10), "-3-");
    EXPECT_EQ(krtest::Text(dlg, 10), "-3");
}

TEST_F(NumericEdits, DoubleEditReadsTypedTextAndChecksItsRange) {
    CQnDoubleEdit e;
    ASSERT_TRUE(e.SubclassWindow(Item(10)));
    SetFocus(Item(10));
    SetWindowTextA(Item(10), "1,5");
    // SetWindowTextA clears the modified flag of an edit, and the class reads a text only when
    // that flag is set; without this line the loss of focus would leave 1,5 unread.
    SendMessageA(Item(10), EM_SETMODIFY, TRUE, 0);
    SetFocus(Item(11));
    EXPECT_DOUBLE_EQ(e.GetValue(), 1.5);
    EXPECT_EQ(krtest::Text(dlg, 10), "1.50");  // two decimals, point
    EXPECT_TRUE(e.IsChanged());
    // Range 1 to 99, previous value 120, 500 typed: the previous value clamped, 99.
    double lo = 1, hi = 99;
    e.SetRange(lo, hi, "");
    EXPECT_EQ(std::string(e.RangeMessage()), "De waarde moet liggen tussen 1.00 en 99.00.");
    e = 120.0;
    SetWindowTextA(Item(10), "500");
    SendMessageA(Item(10), EM_SETMODIFY, TRUE, 0);
    e.ReadText();
    EXPECT_DOUBLE_EQ(e.GetValue(), 99);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].style, static_cast<UINT>(MB_ICONEXCLAMATION));
    // The focus was on item 11; refusing the text brings it back to the edit with the error.
    EXPECT_EQ(GetFocus(), Item(10));
    // A text that is not wholly a number leaves the value.
    for (const char* t : {"", "-", "1.2,3", "abc"}) {
        // The key filter lets 1.2,3 through, so the reader has to refuse it as a whole rather than
        // stop at 1.2.
        SetWindowTextA(Item(10), t);
        SendMessageA(Item(10), EM_SETMODIFY, TRUE, 0);
        e.ReadText();
        EXPECT_DOUBLE_EQ(e.GetValue(), 99) << t;
    }
    e.SetDecimals(9);
    EXPECT_EQ(e.GetDecimals(), 6);
    EXPECT_DOUBLE_EQ(e + 1.0, 100.0);
    double neg = -5;
    // A negative lower limit also lets the minus key through. A message with its own formats
    // replaces the default one.
    e.SetRange(neg, hi, "Tussen %4.1f en %4.1f");
    EXPECT_TRUE(e.IsMinusAllowed());
    EXPECT_EQ(std::string(e.RangeMessage()), "Tussen -5.0 en 99.0");
}

TEST_F(NumericEdits, RangeCheckWithoutARangeRefusesZero) {
    CQnDoubleEdit e;
    ASSERT_TRUE(e.SubclassWindow(Item(10)));
    e.EnableRangeCheck();
    e = 2.0;
    SetWindowTextA(Item(10), "0");
    SendMessageA(Item(10), EM_SETMODIFY, TRUE, 0);
    e.ReadText();
    EXPECT_DOUBLE_EQ(e.GetValue(), 2.0);  // clamped into [smallest positive, largest]
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "");
}

TEST_F(NumericEdits, IntEditRestoresThePreviousValue) {
    CQnIntEdit e;
    ASSERT_TRUE(e.SubclassWindow(Item(10)));
    int lo = 1, hi = 99;
    e.SetRange(lo, hi, "De afmeting c1 moet liggen tussen %4d en %4d");
    EXPECT_EQ(std::string(e.RangeMessage()), "De afmeting c1 moet liggen tussen    1 en   99");
    e = 120;
    // Leaving and entering the edit makes it note its present value, 120, as the one to go back
    // to.
    SetFocus(Item(11));
    SetFocus(Item(10));  // previous value 120
    SetWindowTextA(Item(10), "500");
    SendMessageA(Item(10), EM_SETMODIFY, TRUE, 0);
    SetFocus(Item(11));
    // Unlike the double edit, this one restores the previous value as it was: 120 comes back
    // although it lies above 99.
    EXPECT_EQ(e.GetValue(), 120);
    EXPECT_EQ(krtest::Text(dlg, 10), "120");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].owner, nullptr);
    // Assigning does not read a typed text; plus does.
    SetWindowTextA(Item(10), "7");
    SendMessageA(Item(10), EM_SETMODIFY, TRUE, 0);
    EXPECT_EQ(e + 1, 8);
    e = 3;
    EXPECT_TRUE(e.IsChanged());
    EXPECT_TRUE(e.IsInRange());
}

// A value shown again stands in the window as "%.*f" of the value, unmodified, with the selection
// it had, whatever happened to the text since it was last shown.
TEST_F(NumericEdits, ShowingAValueAgainFollowsEveryChangeOfTheText) {
    struct Geval {
        const char* wat;
        void (*doe)(HWND edit, CQnDoubleEdit& e);
        const char* tekst;  // after ShowValue
        double waarde;      // after ReadText and ShowValue
    };
    const Geval gevallen[] = {
        {"nothing", [](HWND, CQnDoubleEdit&) {}, "2.50", 2.5},
        {"the program's text", [](HWND h, CQnDoubleEdit&) { SetWindowTextA(h, "7"); }, "2.50", 2.5},
        {"typed keys", [](HWND h, CQnDoubleEdit&) { Keys(h, "1"); }, "2.50", 2.501},  // "2.501" read
        {"the modified flag alone", [](HWND h, CQnDoubleEdit&) { SendMessageA(h, EM_SETMODIFY, TRUE, 0); }, "2.50", 2.5},
        {"a text put in and marked", [](HWND h, CQnDoubleEdit&) {
             SetWindowTextA(h, "3,25");
             SendMessageA(h, EM_SETMODIFY, TRUE, 0);
         }, "3.25", 3.25},
        {"one decimal", [](HWND, CQnDoubleEdit& e) { e.SetDecimals(1); }, "2.5", 2.5},
        {"the value itself", [](HWND, CQnDoubleEdit& e) { e.SetValue(-0.004); }, "-0.00", -0.004},
    };
    for (const Geval& g : gevallen) {
        CQnDoubleEdit e;
        ASSERT_TRUE(e.SubclassWindow(Item(10)));
        e = 2.5;
        e.ShowValue();
        SendMessageA(Item(10), EM_SETSEL, 1, 3);
        g.doe(Item(10), e);
        // ReadText takes up only a marked text: the program's 7 is dropped for 2.50, while the
        // typed 2.501 becomes the value and is shown rounded.
        e.ReadText();
        e.ShowValue();
        EXPECT_EQ(krtest::Text(dlg, 10), g.tekst) << g.wat;
        EXPECT_DOUBLE_EQ(e.GetValue(), g.waarde) << g.wat;
        // The flag must be clear after showing, or the next read would take the rounded 2.50 back
        // and lose 2.501.
        EXPECT_EQ(SendMessageA(Item(10), EM_GETMODIFY, 0, 0), 0) << g.wat;
        DWORD s = 0, t = 0;
        SendMessageA(Item(10), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&t));
        if (std::string(g.wat) == "nothing") {
            EXPECT_EQ(s * 10 + t, 13u);  // the selection 1 to 3 kept
        }
        // The same window is subclassed again by a new object in the next round, so this one lets
        // go of it first.
        e.UnsubclassWindow();
    }
    // The integer edit the same: the program's text replaced by the value, a marked text read.
    CQnIntEdit n;
    ASSERT_TRUE(n.SubclassWindow(Item(11)));
    n = 4;
    SetWindowTextA(Item(11), "9");
    n.ShowValue();
    EXPECT_EQ(krtest::Text(dlg, 11), "4");
    SetWindowTextA(Item(11), "12");
    SendMessageA(Item(11), EM_SETMODIFY, TRUE, 0);
    // GetValue takes up a marked text by itself, without ReadText before it.
    EXPECT_EQ(n.GetValue(), 12);
    n.ShowValue();
    EXPECT_EQ(SendMessageA(Item(11), EM_GETMODIFY, 0, 0), 0);
}

TEST_F(NumericEdits, IntEditValueGoesThroughTheArchive) {
    CQnIntEdit a, b;
    a = -123456;
    CMemFile file;
    {
        // The archive is buffered; the end of the inner block destroys it, which writes the bytes
        // to the file before they are checked.
        CArchive ar(&file, CArchive::store);
        QnArchive_IntEdit(ar, "aantal", a);
    }
    ASSERT_EQ(file.Bytes().size(), 4u);
    EXPECT_EQ(file.Bytes()[0], 0xC0);  // -123456 = 0xFFFE1DC0, little-endian
    EXPECT_EQ(file.Bytes()[3], 0xFF);
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    QnArchive_IntEdit(ar, FALSE, b);
    EXPECT_EQ(b.GetValue(), -123456);
}

TEST_F(NumericEdits, InputEditClassFiltersByTheCurrentBinding) {
    ASSERT_EQ(EditClass_Register(nullptr), 1);
    HWND e = CreateWindowExA(0, "QN-EDIT-CLASS", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 14, dlg,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(40)), nullptr, nullptr);
    ASSERT_NE(e, nullptr);
    int32_t n = 0;
    char t[20] = "";
    QnVarBinding table[3] = {};
    table[0].type = VARDLG_INT;
    table[0].kind = VARDLG_EDIT;
    table[0].id = 40;
    table[0].variable = &n;
    table[1] = table[0];
    table[1].type = VARDLG_TEXT;
    table[1].id = 41;
    table[1].variable = t;
    // No count is passed with the table; the id -1 marks its end.
    table[2].id = -1;
    // The filter follows the selected binding, not the window that gets the keys: item 40 takes
    // digits and a leading minus under the first binding, and a letter and a point under that of
    // item 41.
    VarDlg_SelectBinding(40, table, nullptr);
    Keys(e, "-1.5");
    EXPECT_EQ(krtest::Text(dlg, 40), "-15");
    VarDlg_SelectBinding(41, table, nullptr);
    Keys(e, "x.");
    EXPECT_EQ(krtest::Text(dlg, 40), "-15x.");
    // A length shown in feet and inches also takes the foot and inch marks and the slash.
    double feet = 0;
    QnVarBinding length = table[0];
    length.type = VARDLG_DOUBLE;
    length.variable = &feet;
    length.flags = VARDLG_EENHEID;
    length.unit = EENHEID_LENGTE;
    VarDlg_SetCurrentBinding(&length, nullptr);
    SetWindowTextA(e, "");
    Keys(e, "3' 4 1/2\"x");
    // Until lengte is set to 6, the digits and spaces pass but the marks, the slash and the x do
    // not; after that only the x is refused.
    EXPECT_EQ(krtest::Text(dlg, 40), "3 4 12");
    VarDlg_Eenheden()->lengte = 6;
    SetWindowTextA(e, "");
    Keys(e, "3' 4 1/2\"x");
    EXPECT_EQ(krtest::Text(dlg, 40), "3' 4 1/2\"");
    EditClass_Unregister(nullptr);
}

TEST_F(NumericEdits, DialogItemNumbersWithTheSeparator) {
    win32::SetProfileStringForTests("Intl", "sDecimal", ",");
    // A remembered separator has to be dropped before the changed profile counts.
    DecimalSeparator_Reset();
    double d = 9;
    SetWindowTextA(Item(10), "2,75");
    EXPECT_EQ(GetDlgItemDouble(dlg, 10, &d), 1);
    EXPECT_DOUBLE_EQ(d, 2.75);
    SetWindowTextA(Item(10), "");
    // The result tells three cases apart: 1 for a number, -1 for an empty item, 0 for a text that
    // is not wholly a number, which leaves d alone.
    EXPECT_EQ(GetDlgItemDouble(dlg, 10, &d), -1);
    SetWindowTextA(Item(10), "2,7x");
    EXPECT_EQ(GetDlgItemDouble(dlg, 10, &d), 0);  // not read in part
    EXPECT_DOUBLE_EQ(d, 2.75);
    int32_t n = 0;
    SetWindowTextA(Item(10), "12abc");
    EXPECT_EQ(GetDlgItemLong(dlg, 10, &n), 0);
    // The flag is set beforehand so that the check below proves that writing a number clears it.
    SendMessageA(Item(11), EM_SETMODIFY, TRUE, 0);
    SetDlgItemDoubleF(dlg, 11, 1.5, "%.2f");
    EXPECT_EQ(krtest::Text(dlg, 11), "1,50");
    EXPECT_EQ(SendMessageA(Item(11), EM_GETMODIFY, 0, 0), 0);
    char b[20];
    // The format gives 0,500; the zero before the separator and those at the end are then taken
    // off, which leaves two characters.
    EXPECT_EQ(FormatDoubleDec(b, sizeof b, "%.3f", 0.5), 2);
    EXPECT_STREQ(b, ",5");
    EXPECT_EQ(SprintfDec(b, sizeof b, "%.1f;%d", 2.5, 3), 5);
    EXPECT_STREQ(b, "2,5;3");
    // SprintfF3 keeps the point even though the separator is a comma.
    SprintfF3(b, sizeof b, 2.5);
    EXPECT_STREQ(b, "2.500");
}

TEST_F(NumericEdits, ComboFillers) {
    std::string list;
    for (int i = 1; i <= 30; ++i) list += std::to_string(i) + ";";
    // Thirty parts are offered and 25 taken: the filler stops at its limit.
    Combo_VulUitLijst(dlg, 20, list.c_str());
    EXPECT_EQ(SendMessageA(Item(20), CB_GETCOUNT, 0, 0), 25);
    SendMessageA(Item(20), CB_RESETCONTENT, 0, 0);
    const LPARAM data[] = {7, 8};
    // The data go with the items kept, not with the parts: b is the second item and gets 8. Only
    // two data are given, so c gets 0.
    Combo_VulUitLijstMetTeksten(dlg, 20, "a;;b;c", data, 2);
    EXPECT_EQ(SendMessageA(Item(20), CB_GETCOUNT, 0, 0), 3);  // the empty part is skipped
    EXPECT_EQ(SendMessageA(Item(20), CB_GETITEMDATA, 1, 0), 8);
    EXPECT_EQ(SendMessageA(Item(20), CB_GETITEMDATA, 2, 0), 0);
    win32::SetModuleResource(TextLib(), "QN-TEKST", "COMBO_TEST", "nul\neen\ntwee\n");
    Combo_VulUitResTeksten(Item(20), TextLib(), "COMBO_TEST", TRUE, 1);
    EXPECT_EQ(SendMessageA(Item(20), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageA(Item(20), CB_GETITEMDATA, 1, 0), 2);
    InitDialogColours();
    EXPECT_EQ(GetDialogColour(), GetSysColor(COLOR_BTNFACE));
}

}  // namespace
