// Table wrapper on the table control: rows of an array shown and edited through the edit buffer,
// refused cell values with their messages, the pending edit, rows added and removed in step with
// the array, list and check-box columns, headings and the kept column widths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DecimaalTeken.h"
#include "QnTabel.h"
#include "QnWinServices.h"
#include "VarDlgWaarden.h"
#include "krdialog.h"
#include "krtest.h"
#include "krtest_home.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"

namespace {

// Both the array rows and the edit buffer have this layout. The bindings point into the buffer and
// not into the array, so a cell value passes through the buffer on its way to or from its row.
struct Rij {
    int32_t nummer;  // column 0, typed, 1 to 99
    double lengte;   // column 1, typed, no range
    int32_t soort;   // column 2, list by position with offset 1
    int32_t aan;     // column 3, check box
};

constexpr int kPlaats = 500;

// Builds a whole table by hand from fixture members that point to one another: array, columns,
// definition, heading, bindings and buffer. They have to outlive the table window. Tests that need
// another mode or settings id change tabel first and then call Place, which creates the window.
class QnTabelTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        // These settings are shared by the whole process. One test switches the range messages off
        // and does not switch them on again, so each test starts and ends with a reset.
        DecimalSeparator_Reset();
        VarDlg_ResetState();
        QnTabel_ResetState();
        ogrid::RegisterTableClass();
        // Column widths are kept in the settings file. Pointing it into the temporary home keeps
        // the tests away from the real settings.
        krlib::SetProgramXmlFile(home.Config() + "krcon.xml");
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(710), krtest::Template({krtest::Static(kPlaats)}));
        host = win32::CreateHeadlessWindow("#32770", "host");
        AppDataProp_Set(host, &appData);
        dlg = win32::CreateDialogFromTemplate(MAKEINTRESOURCE(710), host, nullptr, 0);
        ASSERT_NE(dlg, nullptr);

        // Binding i serves column i. The two numbers behind the format are the lowest and highest
        // value, and the last one is the list offset.
        Bind(0, VARDLG_INT, VARDLG_EDIT, "%d", 1, 99, &buffer.nummer, 0);
        Bind(1, VARDLG_DOUBLE, VARDLG_EDIT, "%.2f", 0, 0, &buffer.lengte, 0);
        Bind(2, VARDLG_INT, VARDLG_LIST, "%d", 0, 0, &buffer.soort, 1);
        Bind(3, VARDLG_INT, VARDLG_CHECK, "%d", 0, 0, &buffer.aan, 0);
        // An id of -1 closes the list, which is why there are five bindings for four columns.
        bindings[4].id = -1;
        // Each column starts where the one before it ends: 0 + 8 = 8, 8 + 10 = 18, 18 + 10 = 28,
        // and 28 + 4 = 32 is the row length below. A change to one length has to move the offsets
        // behind it and rowLength too. The check-box column takes 4 bytes, the size of an int.
        const int16_t offsets[4] = {0, 8, 18, 28}, lengths[4] = {8, 10, 10, 4}, kinds[4] = {0, 0, OG_COL_LIST, OG_COL_CHECK};
        for (int i = 0; i < 4; ++i) {
            columns[i].kind = kinds[i];
            columns[i].width = static_cast<int16_t>(50 + 10 * i);
            columns[i].offset = offsets[i];
            columns[i].length = lengths[i];
        }
        def.rowLength = 32;
        def.columnCount = 4;

        KrGlobalArray_Init56(&rijen, 0);
        // The record size has to be known before the Resize that makes room for 5 records. Only
        // three are filled, so the count is set separately afterwards, and adding a row still
        // finds space.
        rijen.recordSize = sizeof(Rij);
        KrGlobalArray_Resize(&rijen, 5, 0);
        Rij* r = Rows();
        r[0] = Rij{5, 2.5, 3, 1};
        r[1] = Rij{12, 0.75, 1, 0};
        r[2] = Rij{40, 10.0, 2, 0};
        rijen.count = 3;

        tabel.nummer = 4;
        tabel.rijen = &rijen;
        tabel.kolommen = columns;
        tabel.definitie = &def;
        tabel.kop = &kop;
        tabel.bindingen = bindings;
        tabel.plaatsId = kPlaats;
        tabel.kindId = 600;
        tabel.buffer = &buffer;
        // No array row is in the buffer yet. A 0 would claim that it already holds the first row.
        tabel.bufferRij = -1;
        // The first part is the title, the second the header, and the rest are the column headings
        // from column 0 on.
        std::snprintf(tabel.koppen, sizeof tabel.koppen, "Staven;Lijst;Nr;Lengte;Soort;Aan");
    }
    void TearDown() override {
        // The windows go before the array whose rows they show. The control clears venster when it
        // ends, so a test that has destroyed the window itself does no harm here.
        if (tabel.venster) DestroyWindow(tabel.venster);
        if (IsWindow(dlg)) DestroyWindow(dlg);
        if (IsWindow(host)) DestroyWindow(host);
        KrGlobalArray_Free(&rijen);
        QnTabel_ResetState();
        VarDlg_ResetState();
        krlib::SetProgramXmlFile("");
        krtest::Test::TearDown();
    }
    // The variable comes in as void*, so the type has to match what it points to: VARDLG_INT for
    // an int32_t, VARDLG_DOUBLE for a double. Nothing in this function checks that.
    void Bind(int i, int type, int kind, const char* format, float min, float max, void* var, int param) {
        QnVarBinding& b = bindings[i];
        b.type = type;
        b.kind = kind;
        b.format = format;
        b.minimum = min;
        b.maximum = max;
        b.id = 100 + i;
        b.flags = VARDLG_EIGEN_NAAM;
        b.variable = var;
        b.parameter = param;
        b.factor = 1.0;
    }
    Rij* Rows() { return static_cast<Rij*>(rijen.data); }
    // Creates the window and then shows the rows. The list box of column 2 exists only once the
    // table is placed, and it has to be filled before QnTabel_Toon, which turns stored numbers
    // into item texts. The order of adding sets the positions: staal 0, hout 1, beton 2.
    HWND Place() {
        EXPECT_EQ(QnTabel_Plaats(dlg, &tabel), 1);
        HWND lijst = nullptr;
        SendMessageA(tabel.venster, OG_LISTBOX, 2, reinterpret_cast<LPARAM>(&lijst));
        for (const char* s : {"staal", "hout", "beton"}) SendMessageA(lijst, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        QnTabel_Toon(&tabel, 0, 0);
        return tabel.venster;
    }
    // Edits one cell as the user does: begin, type, leave towards the next row.
    LRESULT Edit(int column, int row, const char* text) {
        ogrid::BeginEdit(tabel.venster, column, row);
        ogrid::TypeText(tabel.venster, text);
        // Passes on the answer of the control: 0 when the value is accepted, QNTABEL_WEIGER when
        // it is refused, in which case the editor stays open on the same cell.
        return ogrid::EndEdit(tabel.venster, column, row + 1);
    }

    krtest::TempHome home;
    HWND host = nullptr;
    HWND dlg = nullptr;
    int appData = 0;
    Rij buffer{};
    QnVarBinding bindings[5]{};
    QnTabelKolom columns[4]{};
    QnTabelDefinitie def{};
    QnTabelKop kop{};
    KrGlobalArray rijen{};
    QnTabel tabel{};
};

TEST_F(QnTabelTest, WithoutThePlaceholderThereIsNoWindowAndNoMessage) {
    tabel.plaatsId = 999;
    EXPECT_EQ(QnTabel_Plaats(dlg, &tabel), 0);
    EXPECT_EQ(tabel.venster, nullptr);
    EXPECT_TRUE(Boxes().empty());
    QnTabel_Toon(&tabel, 0, 0);  // does nothing without a window
}

TEST_F(QnTabelTest, ShowsEveryRowOfTheArrayOverThePlaceholder) {
    HWND w = Place();
    ASSERT_NE(w, nullptr);
    RECT pr{}, tr{};
    GetWindowRect(GetDlgItem(dlg, kPlaats), &pr);
    GetWindowRect(w, &tr);
    EXPECT_EQ(tr.left, pr.left);
    EXPECT_EQ(tr.bottom, pr.bottom);
    // The window property leads from a bare window handle back to its wrapper.
    EXPECT_EQ(GetPropA(w, "QNTABEL"), &tabel);
    EXPECT_EQ(AppDataProp_Get(w), &appData);  // the application data of the dialog's parent
    EXPECT_EQ(ogrid::RowCount(w), 3);
    EXPECT_EQ(ogrid::CellText(w, 0, 0), "5");
    EXPECT_EQ(ogrid::CellText(w, 1, 0), "2.50");
    // List column with offset 1: value 3 is position 2, "beton"; value 1 position 0.
    EXPECT_EQ(ogrid::CellText(w, 2, 0), "beton");
    EXPECT_EQ(ogrid::CellText(w, 2, 1), "staal");
    EXPECT_EQ(ogrid::CellInt(w, 3, 0), 1);
    EXPECT_EQ(ogrid::CellText(w, 0, 2), "40");
    EXPECT_TRUE(IsWindowVisible(w));
}

TEST_F(QnTabelTest, HeadingsGiveTitleHeaderAndColumns) {
    struct Case {
        const char* text;
        const char* title;
        const char* header;
        const char* first;
        const char* second;
    } cases[] = {
        {"T;K;A;B", "T", "K", "A", "B"},
        {"T;;K;;A;B", "T", "K", "A", "B"},  // consecutive separators count as one
        {"T;K", nullptr, "", "", ""},       // two parts change nothing
    };
    for (const Case& c : cases) {
        // Works on a copy with its own heading and columns, so that each case starts empty and the
        // fixture's table stays as it was.
        QnTabel t = tabel;
        QnTabelKop k{};
        QnTabelKolom cols[4]{};
        t.kop = &k;
        t.kolommen = cols;
        t.titel = nullptr;
        std::snprintf(t.koppen, sizeof t.koppen, "%s", c.text);
        QnTabel_ParseTitels(t.koppen, &t);
        if (c.title) {
            EXPECT_STREQ(t.titel, c.title) << c.text;
        } else {
            EXPECT_EQ(t.titel, nullptr);
            // Fewer than three parts leave no column heading to fill. The text is then not cut up
            // and can still be read whole.
            EXPECT_STREQ(t.koppen, c.text);
        }
        EXPECT_STREQ(k.title, c.header) << c.text;
        EXPECT_STREQ(cols[0].heading, c.first) << c.text;
        EXPECT_STREQ(cols[1].heading, c.second) << c.text;
        EXPECT_STREQ(cols[2].heading, "") << c.text;
    }
}

TEST_F(QnTabelTest, ALetterInANumericCellIsRefusedNamingTheLetter) {
    Place();
    EXPECT_EQ(Edit(0, 1, "1x"), QNTABEL_WEIGER);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Ongeldig teken: x");
    EXPECT_EQ(Boxes()[0].caption, "Tabel");
    EXPECT_EQ(Rows()[1].nummer, 12);
    EXPECT_TRUE(ogrid::EditorOpen(tabel.venster));  // the user stays in the cell
    // With the range-message switch off the value is refused without a box.
    VarDlg_SetRangeMessages(false);
    // The editor is still open after the refusal, so typing goes on without a new BeginEdit. The
    // count of 1 below is the box of the first attempt.
    ogrid::TypeText(tabel.venster, "y");
    EXPECT_EQ(ogrid::EndEdit(tabel.venster, 0, 2), QNTABEL_WEIGER);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(QnTabelTest, AValueOutsideTheRangeIsRefusedWithTheRangeMessage) {
    HWND w = Place();
    EXPECT_EQ(Edit(0, 1, "0"), QNTABEL_WEIGER);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "De waarde moet liggen tussen 1 en 99.");
    EXPECT_EQ(Boxes()[0].caption, "Invoer buiten bereik");
    EXPECT_EQ(Rows()[1].nummer, 12);
    // The refused cell shows |0| with "%7.f": six blanks and the digit.
    EXPECT_EQ(ogrid::CellText(w, 0, 1), "      0");
    // Column 1 has no range (its maximum does not exceed its minimum).
    EXPECT_EQ(Edit(1, 1, "-1000"), 0);
    EXPECT_DOUBLE_EQ(Rows()[1].lengte, -1000.0);
    EXPECT_EQ(ogrid::CellText(w, 1, 1), "-1000.00");
}

TEST_F(QnTabelTest, AnAcceptedValueReachesTheArrayRow) {
    HWND w = Place();
    EXPECT_EQ(Edit(0, 2, "42"), 0);
    EXPECT_EQ(Rows()[2].nummer, 42);
    EXPECT_EQ(Rows()[1].nummer, 12);
    EXPECT_EQ(ogrid::CellText(w, 0, 2), "42");
    // Edit leaves towards row 2 + 1 = 3, while the rows run from 0 to 2. So current can equal
    // count as long as the cursor is in the line for a new row, and must not be used as an index
    // unchecked.
    EXPECT_EQ(rijen.current, 3);  // the new cell's row
    EXPECT_FALSE(ogrid::EditorOpen(w));
}

TEST_F(QnTabelTest, AValueInTheNewRowLineAddsARow) {
    HWND w = Place();
    // Row 3 is the empty line below the last row. Accepting a value there appends a record whose
    // other fields are zero, and "%.2f" shows that as 0.00.
    EXPECT_EQ(Edit(0, 3, "7"), 0);
    EXPECT_EQ(rijen.count, 4);
    EXPECT_EQ(Rows()[3].nummer, 7);
    EXPECT_EQ(Rows()[3].lengte, 0.0);
    EXPECT_EQ(ogrid::RowCount(w), 4);
    EXPECT_EQ(ogrid::CellText(w, 0, 3), "7");
    EXPECT_EQ(ogrid::CellText(w, 1, 3), "0.00");
}

TEST_F(QnTabelTest, APendingEditIsConfirmedOrKeptWhenRefused) {
    HWND w = Place();
    // Opening the editor is enough to make the table the pending one, even before anything is
    // typed.
    ogrid::BeginEdit(w, 0, 0);
    EXPECT_EQ(QnTabel_Openstaand(), &tabel);
    ogrid::TypeText(w, "500");
    // The answer 0 means that the value was refused: the edit stays pending and the row keeps its
    // 5. The answer 1 covers both a stored value and no edit at all, so a caller need only stop on
    // 0.
    EXPECT_EQ(QnTabel_BevestigOpenstaand(), 0);  // 500 lies outside 1 to 99
    EXPECT_EQ(QnTabel_Openstaand(), &tabel);
    EXPECT_EQ(Rows()[0].nummer, 5);
    ogrid::TypeText(w, "8");
    EXPECT_EQ(QnTabel_BevestigOpenstaand(), 1);
    EXPECT_EQ(QnTabel_Openstaand(), nullptr);
    EXPECT_EQ(Rows()[0].nummer, 8);
    EXPECT_EQ(QnTabel_BevestigOpenstaand(), 1);  // nothing pending
}

// Answers 0 to code 1, which is enough to stop a removal, and agrees to other codes.
int RefuseRemoval(QnTabel*, int, int code, void*) { return code == 1 ? 0 : 1; }

TEST_F(QnTabelTest, RemovingTheCurrentLastRowMakesTheRowBeforeItCurrent) {
    HWND w = Place();
    // The wrapper functions take the row first, so this is row 2, column 0. The ogrid helpers take
    // the column first: CellText(w, 0, 2) reads that same cell. Swapped arguments compile without
    // a warning.
    QnTabel_ZetHuidigeCel(&tabel, 2, 0);
    QnTabel_VerwijderRij(&tabel, 2);
    EXPECT_EQ(rijen.count, 2);
    EXPECT_EQ(rijen.current, 1);
    EXPECT_EQ(ogrid::RowCount(w), 2);
    EXPECT_EQ(ogrid::CurrentRow(w), 1);
    EXPECT_EQ(Rows()[2].nummer, 0);  // the freed record is zeroed
    // A middle row: the rows after it move up in the array and in the control.
    QnTabel_VerwijderRij(&tabel, 0);
    EXPECT_EQ(rijen.count, 1);
    // The record with 12 was at index 1 and has moved to 0. A pointer to a row taken before a
    // removal may therefore point to another record afterwards.
    EXPECT_EQ(Rows()[0].nummer, 12);
    EXPECT_EQ(ogrid::RowCount(w), 1);
    EXPECT_EQ(ogrid::CellText(w, 0, 0), "12");
}

TEST_F(QnTabelTest, ARemovalThatTheRowCallbackRefusesChangesNothing) {
    HWND w = Place();
    tabel.rijCallback = RefuseRemoval;
    // Loads row 1 into the buffer, so that the check on bufferRij below shows that a refused
    // removal leaves the buffer tied to its row.
    QnTabel_SetRij(&tabel, 1);
    EXPECT_EQ(QnTabel_VerwijderRij(&tabel, 1), 0);
    EXPECT_EQ(rijen.count, 3);
    EXPECT_EQ(tabel.bufferRij, 1);
    EXPECT_EQ(ogrid::RowCount(w), 3);
    EXPECT_EQ(QnTabel_VerwijderRij(&tabel, 5), 2);  // past the last row: the last row number
}

// A cell callback that answers 0 refuses the change. The test sets it after the first click, so
// that click still goes through.
int Refuse(HWND, QnTabel*, int, int) { return 0; }

TEST_F(QnTabelTest, ACheckBoxCellFlipsItsIntUnlessTheCallbackRefuses) {
    HWND w = Place();
    EXPECT_EQ(ogrid::ClickCheck(w, 3, 1), 0);
    EXPECT_EQ(Rows()[1].aan, 1);
    EXPECT_EQ(ogrid::CellInt(w, 3, 1), 1);
    tabel.celGewijzigd = Refuse;
    // Row 0 starts with its box on, so a refused click has to leave a 1 in the array as well as in
    // the control.
    EXPECT_EQ(ogrid::ClickCheck(w, 3, 0), QNTABEL_WEIGER);
    EXPECT_EQ(Rows()[0].aan, 1);
    EXPECT_EQ(ogrid::CellInt(w, 3, 0), 1);
}

TEST_F(QnTabelTest, AListCellTakesTheItemItsTextBegins) {
    HWND w = Place();
    // Upper case on purpose: "HO" finds "hout" without regard to case.
    QnTabel_ZetCelTekst(w, 1, 2, "HO");
    EXPECT_EQ(QnTabel_CelGewijzigd(w, &tabel, 1, 2, 16), 0);
    EXPECT_EQ(Rows()[1].soort, 2);  // "hout" is position 1, plus the offset 1
    HWND lijst = nullptr;
    SendMessageA(w, OG_LISTBOX, 2, reinterpret_cast<LPARAM>(&lijst));
    // Clears the selection in the list, so that no earlier choice can stand in for "ijzer", which
    // begins no item. The refusal leaves the stored 2 in place.
    SendMessageA(lijst, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    QnTabel_ZetCelTekst(w, 2, 2, "ijzer");
    EXPECT_EQ(QnTabel_CelGewijzigd(w, &tabel, 2, 2, 16), QNTABEL_WEIGER);
    EXPECT_EQ(Rows()[2].soort, 2);
}

TEST_F(QnTabelTest, ColumnWidthsAreReadAndKeptOutsideTestRuns) {
    tabel.instellingId = 7;
    // The key is made of the settings id 7 and the placeholder id 500, with the column number as
    // the entry. Only column 1 gets a kept width, so column 0 shows its own 50. This has to be
    // stored before Place, because the widths are read while the table is set up.
    SetAlgInstStr("QN_TABEL_DATA-7-500", "1", "120");
    KRLIB_SetQuarnTestAuto(1);
    HWND w = Place();
    EXPECT_EQ(ogrid::Column(w, 1)->width, 120);  // read in a test run as well
    EXPECT_EQ(ogrid::Column(w, 0)->width, 50);
    QnTabel_BewaarKolombreedtes(&tabel);
    // The last argument is the answer for an entry that does not exist, so -1 proves that nothing
    // was written.
    EXPECT_EQ(iGetAlgInstStr("QN_TABEL_DATA-7-500", "0", -1), -1);  // not saved in a test run
    KRLIB_SetQuarnTestAuto(0);
    DestroyWindow(w);  // the control reports its end: widths saved, window forgotten
    EXPECT_EQ(tabel.venster, nullptr);
    EXPECT_EQ(iGetAlgInstStr("QN_TABEL_DATA-7-500", "0", -1), 50);
    EXPECT_EQ(iGetAlgInstStr("QN_TABEL_DATA-7-500", "1", -1), 120);
    EXPECT_STREQ(GetAlgInstStr("QN_TABEL_DATA-7-500", "comment", ""), "Staven");
    // Settings id 0 keeps nothing.
    tabel.instellingId = 0;
    SetAlgInstStr("QN_TABEL_DATA-0-500", "0", "");
    QnTabel_BewaarKolombreedtes(&tabel);
    EXPECT_STREQ(GetAlgInstStr("QN_TABEL_DATA-0-500", "0", "x"), "");
}

TEST_F(QnTabelTest, AHiddenTableIsEmptiedAndNeverShown) {
    tabel.modus = 2;
    // Place also calls QnTabel_Toon, so the checks below hold even after a request to show the
    // table.
    HWND w = Place();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ogrid::RowCount(w), 0);
    EXPECT_FALSE(IsWindowVisible(w));
    EXPECT_FALSE(IsWindowEnabled(w));
    EXPECT_EQ(ogrid::Column(w, 0)->readOnly, 1);  // a read-only copy of the columns
    EXPECT_EQ(columns[0].readOnly, 0);
}

TEST_F(QnTabelTest, TheDefaultPartAnswersNeedDataWithItsBox) {
    HWND w = Place();
    EXPECT_EQ(ogrid::NeedData(w), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "TNM_NEEDDATA");
    EXPECT_EQ(Boxes()[0].caption, "DefTabel CallBack");
    // With no wrapper to ask, the start of an edit is refused.
    EXPECT_EQ(QnTabel_VensterCallBack(dlg, OGN_BEGINEDIT, 0, 0, nullptr), QNTABEL_WEIGER);  // no wrapper
}

}  // namespace
