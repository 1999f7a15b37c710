// Input validation of module pages: number formats, limits, text lengths and the messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KrConValideer.h"
#include "krtest.h"

namespace {

// Runs the input checks of dialog controls against limit records built by Item, first on bare text
// and then on child controls of a headless page window. The fixture makes that window for each
// test, and Control adds children under the ids the records name. A failed check reports in a
// recorded message box or, when a message line window is passed, in that window. The return values
// run opposite ways: ValideerInvoerTekst answers 1 for a reported fault, the ValideerDialoog
// functions answer 1 for a pass.
KRVALIDATE Item(int id, const char* onder, const char* boven, const char* caption, int type) {
    KRVALIDATE v{};
    v.controlId = id;
    std::strcpy(v.onder, onder);
    std::strcpy(v.boven, boven);
    std::strcpy(v.caption, caption);
    v.type = type;
    return v;
}

class ValidatieTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        dlg = win32::CreateHeadlessWindow("Pagina", "");
    }
    void TearDown() override {
        // Reverse order of SetUp: the window goes while the base fixture is still up.
        DestroyWindow(dlg);
        krtest::Test::TearDown();
    }
    HWND Control(int id, const char* tekst) {
        HWND c = win32::CreateHeadlessWindow("Edit", tekst, dlg, nullptr, id);
        return c;
    }
    HWND dlg = nullptr;
};

TEST_F(ValidatieTest, MessagesAndLimitsAsATable) {
    struct Geval {
        KRVALIDATE item;
        const char* tekst;
        int fout;               // 1 reported
        const char* melding;    // text of the box, "" none
    };
    // The type picks the check: 2 reads a whole number, -1 and -2 read reals, 1 counts characters
    // ("1;2" is 3, within 1 … 30), and 7 lets the text pass. In the last row 5 lies outside 1 … 2,
    // yet the box holds a sentence of its own instead of the range text.
    const Geval gevallen[] = {
        {Item(200, "10", "1000", "Balkbreedte", 2), "12abc", 0, ""},  // one field converted: 12
        {Item(200, "20", "1000", "Balkbreedte", 2), "12abc", 1, "12 ligt buiten 20 … 1000"},
        {Item(200, "10", "1000", "Balkbreedte", 2), "1000", 0, ""},   // a limit itself passes
        {Item(200, "10", "1000", "Balkbreedte", 2), "1001", 1, "1001 ligt buiten 10 … 1000"},
        {Item(200, "10", "1000", "Balkbreedte", 2), "abc", 1, "Verkeerde invoer: abc"},
        {Item(217, "0.01", "10", "Belastingfactor", -1), "1,5", 0, ""},  // comma: 1.5
        {Item(217, "0.01", "10", "Belastingfactor", -1), "12,5", 1, "12.5 ligt buiten 0.01 … 10"},
        {Item(217, "0.01", "10", "Belastingfactor", -1), "", 1, "0 ligt buiten 0.01 … 10"},  // "" reads 0
        {Item(211, "-999999", "999999", "Normaalkracht 1", -1), "", 0, ""},
        {Item(211, "-999999", "999999", "Normaalkracht 1", -1), "1e30", 1, "1e30 ligt buiten -999 999 … 999 999"},
        {Item(211, "-999999", "999999", "Normaalkracht 1", -1), "-1234567,25", 1,
         "-1 234 567.25 ligt buiten -999 999 … 999 999"},
        {Item(217, "0.01", "10", "Belastingfactor", -1), "x", 1, "Verkeerde invoer: x"},
        {Item(119, "100", "1e8", "E-modulus", -2), "2e9", 1, "2e9 ligt buiten 1e2 … 1e8"},
        {Item(119, "100", "1e8", "E-modulus", -2), "210000", 0, ""},
        {Item(1247, "1", "30", "Kipsteunen boven", 1), "", 1, "Aantal tekens 0 ligt buiten 1 … 30"},
        {Item(1247, "1", "30", "Kipsteunen boven", 1), "1;2", 0, ""},
        {Item(5, "1", "2", "Geen toets", 7), "wat dan ook", 0, ""},
        {Item(300, "1", "2", "Materiaalsoort", 2), "5", 1, "Alleen staalprofielen zijn toegestaan"},
    };
    for (const Geval& g : gevallen) {
        // Without this the boxes of earlier rows would add up and the size check below would fail
        // from the second reporting row on.
        win32::ClearRecordedMessageBoxes();
        // A writable copy of the literal; a new row's text may have at most 29 characters plus the
        // terminator.
        char tekst[30];
        std::strcpy(tekst, g.tekst);
        EXPECT_EQ(ValideerInvoerTekst(dlg, tekst, &g.item, nullptr), g.fout) << g.item.caption << " " << g.tekst;
        if (*g.melding) {
            // ASSERT, because the next lines index box 0; it ends the whole test, so later rows do
            // not run.
            ASSERT_EQ(Boxes().size(), 1u) << g.tekst;
            EXPECT_EQ(win32::Cp1252ToUtf8(Boxes()[0].text), g.melding);  // the texts are CP1252
            EXPECT_EQ(Boxes()[0].caption, g.item.caption);
        } else {
            EXPECT_TRUE(Boxes().empty()) << g.tekst;
        }
    }
}

TEST_F(ValidatieTest, TableStopsAtTheFirstFailureUsesTheMessageLineAndSkipsDisabledControls) {
    // Record order matters here: 217 holds 20 (above 10) and 200 holds 5 (below 10), so two
    // controls are wrong at once and only the earlier record may be reported.
    const KRVALIDATE tabel[] = {Item(211, "-999999", "999999", "Normaalkracht 1", -1),
                                Item(217, "0.01", "10", "Belastingfactor", -1),
                                Item(200, "10", "1000", "Balkbreedte", 2)};
    Control(211, "5");
    HWND factor = Control(217, "20");
    HWND breedte = Control(200, "5");
    HWND regel = win32::CreateHeadlessWindow("Static", "oud", dlg, nullptr, 14113);
    EXPECT_EQ(ValideerDialoogItems(dlg, tabel, 0, 2, regel), 0);
    char buf[200];
    GetWindowTextA(regel, buf, sizeof buf);
    EXPECT_EQ(win32::Cp1252ToUtf8(buf), "Belastingfactor: 20 ligt buiten 0.01 … 10");
    EXPECT_EQ(GetFocus(), factor);
    EXPECT_TRUE(Boxes().empty());
    // The failing control disabled: the next one fails.
    EnableWindow(factor, FALSE);
    // Now 5 in control 200 fails. Its record has index 2, so the last index passed is included in
    // the range.
    EXPECT_EQ(ValideerDialoogItems(dlg, tabel, 0, 2, regel), 0);
    EXPECT_EQ(GetFocus(), breedte);
    SetWindowTextA(breedte, "50");
    // Factor still holds 20 but stays disabled, so correcting the width to 50 is enough for a
    // pass.
    EXPECT_EQ(ValideerDialoogItems(dlg, tabel, 0, 2, regel), 1);
    GetWindowTextA(regel, buf, sizeof buf);
    EXPECT_STREQ(buf, "");  // emptied at the start
    EXPECT_EQ(ValideerDialoogItems(dlg, tabel, 2, 1, regel), 1);  // last < first
    // One control by id; a missing control passes.
    EnableWindow(factor, TRUE);
    EXPECT_EQ(ValideerDialoogItem(dlg, tabel, 217, 3, nullptr), 0);
    EXPECT_EQ(Boxes().size(), 1u);  // no message line: a box
    EXPECT_EQ(ValideerDialoogItem(dlg, tabel, 999, 3, nullptr), 1);
    // With a count of 0 no record is searched, so 217 passes although its text 20 is still wrong.
    EXPECT_EQ(ValideerDialoogItem(dlg, tabel, 217, 0, nullptr), 1);
    // The control text is read, not changed: "1,5" stays.
    SetWindowTextA(factor, "1,5");
    EXPECT_EQ(ValideerDialoogItemTekst(dlg, 217, &tabel[1], nullptr), 1);
    GetWindowTextA(factor, buf, sizeof buf);
    EXPECT_STREQ(buf, "1,5");
}

}  // namespace
