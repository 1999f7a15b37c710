/*
 * Checks printf-style temporary strings and the framework's exception, from its cause to the
 * message box the user sees. An exception gets its text either from a file error or directly, its
 * status then decides caption and icon, and status 2 keeps it silent. Several tests switch debug
 * printing on and compare the complete debug output, so a fixture switches it off again
 * afterwards.
 */
#include <string>

#include "CQnException.h"
#include "CQnTmpStr.h"
#include "QnLibServices.h"
#include "TTAssert.h"
#include "krtest.h"

namespace {

class FrameworkTest : public krtest::Test {
protected:
    void TearDown() override {
        // The switch is put back before the base class cleans up. If it stayed on, later tests
        // would also write debug lines.
        DebugPrint_SetSwitch(0);
        krtest::Test::TearDown();
    }
};

TEST(CQnTmpStr, FormatsAtMost1022Characters) {
    // 2000 characters go in and the first 1022 come out; the rest is dropped without an error.
    std::string long2000(2000, 'q');
    CQnTmpStr s("%s", long2000.c_str());
    EXPECT_EQ(s.GetString(), CString(std::string(1022, 'q')));
    EXPECT_EQ(CQnTmpStr("%d-%s", 5, "x").GetString(), "5-x");
    EXPECT_EQ(CQnTmpStr(CString("%s=%.2f"), "a", 1.5).GetString(), "a=1.50");
}

TEST(CQnTmpStr, NullFormatAndCopies) {
    // The cast selects the constructor with a const char* format. A null format gives an empty
    // text, not a null pointer.
    CQnTmpStr empty(static_cast<const char*>(nullptr));
    EXPECT_STREQ(empty.c_str(), "");
    CQnTmpStr s("%s", "text");
    // Two calls in a row give different addresses, so callers may not rely on pointer identity.
    const char* first = s.c_str();
    const char* second = s.c_str();
    EXPECT_NE(first, second);
    EXPECT_STREQ(second, "text");
}

TEST_F(FrameworkTest, IdentificationOfTheFramework) {
    EXPECT_FLOAT_EQ(Rel_Info_QNMFC(), 2.39f);
    EXPECT_EQ(QNMFC_MSVS_CheckVersie(), 17);
    DebugPrint_SetSwitch(1);
    Init_of_Exit_QNMFC("KRCON", 1);
    EXPECT_EQ(win32::DebugOutput(), "KRAPP_Init_of_Exit signing ON  : KRCON QNMFC\n");
}

TEST_F(FrameworkTest, FileExceptionsGetTheMessageOfTheirCause) {
    struct Case {
        int cause;
        const char* message;
    } cases[] = {
        {CFileException::fileNotFound, "Het bestand C:\\data\\a.dat is niet gevonden."},
        {CFileException::badPath, "Het pad van het bestand C:\\data\\a.dat is ongeldig."},
        {CFileException::accessDenied, "Geen toegang tot het bestand C:\\data\\a.dat."},
        {CFileException::genericException, "Fout bij het lezen of schrijven van het bestand C:\\data\\a.dat."},
        {CFileException::badSeek, "Fout bij het lezen of schrijven van het bestand C:\\data\\a.dat."},
        {CFileException::invalidFile, "Het bestand C:\\data\\a.dat is geen geldig bestand."},
        {CFileException::endOfFile, ""},
        {CFileException::diskFull, ""},
    };
    for (const Case& c : cases) {
        // The message follows from the cause, and the file name of the CFileException is filled
        // in. Causes without a text of their own in this table, such as endOfFile, leave the
        // message empty; the text id stays 0 throughout.
        CQnException e(new CFileException(c.cause, 0, "C:\\data\\a.dat"), 3);
        EXPECT_EQ(e.GetMessage(), c.message) << c.cause;
        EXPECT_EQ(e.GetStatus(), 3);
        EXPECT_EQ(e.GetTextId(), 0u);
    }
}

TEST_F(FrameworkTest, ShownByStatus) {
    struct Case {
        int status;
        const char* caption;
        UINT style;
    } cases[] = {{0, "Waarschuwing", 0x1030}, {1, "Let op", 0x1030}, {3, "Fout", 0x1010}, {-1, "Fout", 0x1010}};
    // 0x1030 is a system modal box with the warning icon, 0x1010 one with the error icon. Status
    // -1 is treated like 3.
    for (const Case& c : cases) {
        // The recorded boxes are shared by the passes of this loop; without clearing them the
        // second pass would count two.
        win32::ClearRecordedMessageBoxes();
        CQnException e;
        e.SetStatus(c.status);
        e.SetMessage("Melding");
        e.ShowError();
        ASSERT_EQ(Boxes().size(), 1u) << c.status;
        EXPECT_EQ(Boxes()[0].caption, c.caption);
        EXPECT_EQ(Boxes()[0].text, "Melding");
        EXPECT_EQ(Boxes()[0].style & 0xFFFFu, c.style);
    }
}

TEST_F(FrameworkTest, ThrownAsAPointerAndSilentWithStatus2) {
    DebugPrint_SetSwitch(1);
    try {
        AfxThrowQnException(2, "stil", 77);
    } catch (CException* e) {
        // The catch takes the base class pointer, so the type is confirmed before the static_cast
        // relies on it. MFC exceptions are thrown as pointers and released with Delete, here after
        // the last read.
        ASSERT_TRUE(e->IsKindOf(&CQnException::classCQnException));
        auto* q = static_cast<CQnException*>(e);
        EXPECT_EQ(q->GetMessage(), "stil");
        EXPECT_EQ(q->GetTextId(), 77u);
        q->ShowError();
        e->Delete();
    }
    EXPECT_TRUE(Boxes().empty());
    // The line is written at the throw, not by ShowError. It would be missing if nothing had been
    // thrown, so this also proves that the catch block was reached.
    EXPECT_EQ(win32::DebugOutput(), "AfxThrowQnException status=2 uiID=77 msg=stil\n");
}

TEST_F(FrameworkTest, ExceptionTextsTakeOneFileName) {
    // The texts are printf formats of the file name: exactly one "%s" each.
    for (int position = 4; position <= 8; ++position) {
        std::string text = GetResTekst(TextLib(), "IDTXT_QNEXCEPTION", position);
        size_t first = text.find('%');
        // Must stop the test on failure, as substr with npos would throw. The search for a second
        // '%' also rejects "%%", and a second conversion would read an argument that is not
        // passed.
        ASSERT_NE(first, std::string::npos) << position;
        EXPECT_EQ(text.substr(first, 2), "%s") << position;
        EXPECT_EQ(text.find('%', first + 1), std::string::npos) << position;
    }
}

}  // namespace
