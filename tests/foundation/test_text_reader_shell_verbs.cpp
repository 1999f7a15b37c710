#include <string>

#include "CQnProjectFile.h"
#include "CQnTextFileReader.h"
#include "NormTekst.h"
#include "krtest.h"
#include "krtest_home.h"

namespace {

class TextReaderTest : public krtest::Test {
protected:
    krtest::TempHome home;
    std::string File(const std::string& text) const {
        std::string path = home.Root() + "/QNKONBGH.STD";
        krtest::WriteTextFile(path, text);
        return path;
    }
    // The cause of the file exception the call raises; -1 when it raises none.
    template <class F>
    int CauseOf(F call, std::string* fileName = nullptr) {
        try {
            call();
        } catch (CFileException* e) {
            int cause = e->m_cause;
            if (fileName) *fileName = e->m_strFileName.str();
            EXPECT_EQ(e->m_lOsError, -1);
            e->Delete();
            return cause;
        }
        return -1;
    }
};

TEST_F(TextReaderTest, ReadsIntegersAcrossLinesUntilTheEnd) {
    for (const char* text : {"2\n3\n10 20 30\n", "2\n3\n10 20 30"}) {  // with and without a last line end
        CQnTextFileReader r;
        std::string path = File(text);
        r.Open(path.c_str());
        int v = 0;
        std::vector<int> got;
        EXPECT_EQ(r.Read(v), '3');  // the first character of the next number
        got.push_back(v);
        for (int i = 0; i < 3; ++i) {
            r.Read(v);
            got.push_back(v);
        }
        EXPECT_EQ(r.Read(v), static_cast<char>(0xFF));  // the last number: nothing behind it
        got.push_back(v);
        EXPECT_EQ(got, (std::vector<int>{2, 3, 10, 20, 30}));
        std::string name;
        EXPECT_EQ(CauseOf([&] { r.Read(v); }, &name), CFileException::endOfFile);
        EXPECT_EQ(name, path);
    }
}

TEST_F(TextReaderTest, ATextInPlaceOfANumberAndAMissingFileAreBadSeek) {
    CQnTextFileReader r;
    r.Open(File("12 veertig 3\n").c_str());
    int v = 0;
    r.Read(v);
    EXPECT_EQ(CauseOf([&] { r.Read(v); }), CFileException::badSeek);

    CQnTextFileReader missing;
    std::string name;
    EXPECT_EQ(CauseOf([&] { missing.Open((home.Root() + "/geen.std").c_str()); }, &name), CFileException::badSeek);
    EXPECT_EQ(name, home.Root() + "/geen.std");

    CQnTextFileReader lines;
    lines.Open(File("kop met tekst\n  7\n").c_str());
    lines.SkipLine();
    lines.Read(v);
    EXPECT_EQ(v, 7);
}

class ShellVerbTest : public krtest::Test {
protected:
    CQnProjectFile& Files() { return *KRLIB_GetShellVerbsProjectFile(); }
};

TEST_F(ShellVerbTest, TheKindFollowsTheFirstShellVerbPresent) {
    Files().m_strFile2 = "project.tcw";
    Files().m_strFile4 = "vier";
    Files().m_strFile15 = "vijftien";
    Files().m_strFile19 = "negentien";
    EXPECT_EQ(QnGetShellVerbFile(), "project.tcw");  // no verb: kind 2
    krlib::SetShellVerb(12, true);
    EXPECT_EQ(QnGetShellVerbFile(), "negentien");
    krlib::SetShellVerb(4, true);
    EXPECT_EQ(QnGetShellVerbFile(), "vier");
    krlib::SetShellVerb(9, true);
    EXPECT_EQ(QnGetShellVerbFile(), "vijftien");  // verb 9 comes before verb 4
    Files().m_nCurrentKind = 19;
    EXPECT_EQ(QnGetShellVerbFile(), "negentien");
    for (int kind : {0, 7, 10, 17, 21}) EXPECT_EQ(Files().GetFileName(kind), "") << kind;
}

TEST_F(ShellVerbTest, TheTestRunsReferenceFileStandsInForAnEmptyProjectFile) {
    krtest::TempHome home;
    std::string ref = home.Root() + "/referentie.txt";
    krlib::OpenQuarnTestRefOutput(ref);
    krlib::CloseQuarnTestRefOutput();
    EXPECT_EQ(Files().GetProjectFile(), "");  // neither a test run nor verb 15
    krlib::SetShellVerb(15, true);
    EXPECT_EQ(Files().GetFileName(2), ref.c_str());
    krlib::SetShellVerb(15, false);
    Files().m_strFile2.Empty();
    KRLIB_SetQuarnTestAuto(1);
    EXPECT_EQ(Files().GetProjectFile(), ref.c_str());
    Files().m_strFile2 = "eigen.tcw";
    EXPECT_EQ(Files().GetProjectFile(), "eigen.tcw");  // a name that is there stays
}

TEST_F(ShellVerbTest, ThePromptOfACommand) {
    HMODULE m = win32::CreateResourceModule("app", krtest::FixturePath("none"));
    win32::SetModuleString(m, 32771, "Opslaan van het project\nOpslaan");
    win32::SetModuleString(m, 32772, "Zonder regeleinde");
    AfxSetResourceHandle(m);
    const char* table[] = {"32773;Uit de tabel"};
    ZoekGenummerdeTekst_ZetTabel(table, 1);
    EXPECT_EQ(QnGetMessageString(32771), "Opslaan van het project");
    EXPECT_EQ(QnGetMessageString(32772), "");
    EXPECT_EQ(QnGetMessageString(32773), "Uit de tabel");
    EXPECT_EQ(QnGetMessageString(32774), "");
    ZoekGenummerdeTekst_ZetTabel(nullptr, 0);
    AfxSetResourceHandle(nullptr);
    FreeLibrary(m);
}

}  // namespace
