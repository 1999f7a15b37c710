/*
 * Checks the replacements for the Windows file, archive, XML, resource text and profile calls.
 * Archive tests work on bytes in memory, while file tests use a scratch directory that their
 * fixture makes and removes. The text tests carry code page bytes through UTF-8 and back, and hold
 * resource texts against the rule for printf conversions. Refusals are checked as closely as
 * results: by the exception cause, a null or false answer, or a target left unchanged.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "krtest.h"
#include "plat_krlib_xml.h"
#include "plat_win32.h"
#include "plat_win32_pad.h"

namespace {

namespace fs = std::filesystem;

// Runs f and answers the cause of the CArchiveException it throws, -1 when it throws none.
template <class F>
int ArchiveCause(F f) {
    try {
        f();
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        // The exception is thrown as a pointer and the catcher must free it, so the cause is
        // copied out first.
        e->Delete();
        return cause;
    }
    return -1;
}

std::vector<BYTE> Bytes(std::initializer_list<int> list) {
    std::vector<BYTE> v;
    for (int b : list) v.push_back(static_cast<BYTE>(b));
    return v;
}

TEST(CArchive, StringLengthPrefixesOfTheThreeSizes) {
    CMemFile file;
    {
        // The inner scope ends the archive, which flushes its buffer into the file before the
        // bytes are looked at.
        CArchive ar(&file, CArchive::store);
        ar << CString(std::string(254, 'a')) << CString(std::string(255, 'b')) << CString(std::string(70000, 'c'));
    }
    const auto& b = file.Bytes();
    // Up to 254 the length is one byte; 255 needs 0xFF and 16 bits, 70000 needs three 0xFF bytes
    // and 32 bits. The second prefix thus starts at 1 + 254 = 255 and the third at 255 + 3 + 255 =
    // 513, where 70000 = 0x11170 stands low byte first.
    ASSERT_EQ(b.size(), 1u + 254 + 3 + 255 + 7 + 70000);
    EXPECT_EQ(b[0], 254);
    EXPECT_EQ(std::vector<BYTE>(b.begin() + 255, b.begin() + 258), Bytes({0xFF, 0xFF, 0x00}));
    EXPECT_EQ(std::vector<BYTE>(b.begin() + 513, b.begin() + 520), Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));

    file.SeekToBegin();
    CArchive in(&file, CArchive::load);
    CString s1, s2, s3;
    in >> s1 >> s2 >> s3;
    EXPECT_EQ(s1.GetLength(), 254);
    EXPECT_EQ(s2, CString(std::string(255, 'b')));
    EXPECT_EQ(s3.GetLength(), 70000);
}

TEST(CArchive, WideStringIsReadIntoTheCodePage) {
    // Marker 0xFF 0xFFFE, then the length 3 and "Bé€" in UTF-16LE.
    std::vector<BYTE> data = Bytes({0xFF, 0xFE, 0xFF, 3, 'B', 0, 0xE9, 0, 0xAC, 0x20});
    CMemFile file(data.data(), static_cast<UINT>(data.size()));
    CArchive ar(&file, CArchive::load);
    CString s;
    ar >> s;
    // Three characters become three bytes: é keeps its value E9, and the euro sign U+20AC becomes
    // 80 in the code page.
    EXPECT_EQ(s, CString("B\xE9\x80"));
}

// Each length promises more than follows: 10 with two bytes left, 0x0100 = 256 with one,
// 0x7FFFFFFF with one, and 254 wide characters with two bytes. The last case ends inside the
// 16-bit length itself. All must end in endOfFile, not in a string cut short.
TEST(CArchive, LengthsBeyondTheInputAndShortValuesAreRefused) {
    struct Case {
        const char* what;
        std::vector<BYTE> data;
    } cases[] = {
        {"byte length", Bytes({10, 'a', 'b'})},
        {"16-bit length", Bytes({0xFF, 0x00, 0x01, 'x'})},
        {"32-bit length", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'x'})},
        {"wide length", Bytes({0xFF, 0xFE, 0xFF, 0xFE, 'x', 0})},
        {"cut prefix", Bytes({0xFF, 0x01})},
    };
    for (const Case& c : cases) {
        CMemFile file(c.data.data(), static_cast<UINT>(c.data.size()));
        CArchive ar(&file, CArchive::load);
        CString s;
        EXPECT_EQ(ArchiveCause([&] { ar >> s; }), CArchiveException::endOfFile) << c.what;
    }
    std::vector<BYTE> three = Bytes({1, 2, 3});
    CMemFile file(three.data(), 3);
    CArchive ar(&file, CArchive::load);
    int value = 0;
    // An int needs four bytes and only three are there.
    EXPECT_EQ(ArchiveCause([&] { ar >> value; }), CArchiveException::endOfFile);
    EXPECT_EQ(ArchiveCause([&] { ar << 5; }), CArchiveException::readOnly);
}

// Gives each test an empty directory tree with a mixed-case subdirectory. The process id in its
// name keeps test programs running at the same time apart, and the base fixture is set up first
// and torn down last.
class FileTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        dir_ = fs::temp_directory_path() / ("kr_files_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "Sub");
    }
    void TearDown() override {
        fs::remove_all(dir_);
        krtest::Test::TearDown();
    }
    fs::path dir_;
};

TEST_F(FileTest, WindowsPathsFindFilesWithoutCase) {
    {
        // f is declared before ar, so the archive is destroyed first and flushes into a file that
        // is still open.
        CFile f((dir_ / "Sub" / "Data.BIN").string().c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        ar << 1234 << 2.5;
    }
    std::string windows = dir_.string() + "\\sub\\data.bin";
    CFile f;
    CFileException error;
    ASSERT_TRUE(f.Open(windows.c_str(), CFile::modeRead, &error)) << error.m_cause;
    // 4 bytes of int and 8 of double.
    EXPECT_EQ(f.GetLength(), 12u);
    // The name comes back as the caller spelled it, not as Data.BIN on disk.
    EXPECT_STREQ(f.GetFileName(), "data.bin");
    CArchive ar(&f, CArchive::load);
    int i = 0;
    double d = 0;
    ar >> i >> d;
    EXPECT_EQ(i, 1234);
    EXPECT_EQ(d, 2.5);
}

// A name a user gives is the file of exactly that name: the library's mapping finds Data.BIN for
// data.bin, the user's mapping does not (an output "data.bin" is a new file beside it).
TEST_F(FileTest, AUsersNameIsTheFileOfExactlyThatName) {
    std::filesystem::create_directories(dir_ / "Sub");
    // The temporary stream closes at the end of this statement, so the file exists before the
    // paths are mapped.
    std::ofstream(dir_ / "Sub" / "Data.BIN") << "x";
    const std::string windows = dir_.string() + "\\Sub\\data.bin";
    EXPECT_EQ(win32::HostPath(windows.c_str()), (dir_ / "Sub" / "Data.BIN").string());
    EXPECT_EQ(win32::HostPathExact(windows.c_str()), (dir_ / "Sub" / "data.bin").string());
    const std::string bestaat = dir_.string() + "/Sub/Data.BIN";
    EXPECT_EQ(win32::HostPathExact(bestaat.c_str()), bestaat);
    EXPECT_EQ(win32::HostPathExact(nullptr), "");
}

// The same failure is reported in two ways: Open answers false and fills the error object, while
// the constructor throws.
TEST_F(FileTest, MissingFileGivesFileNotFound) {
    CFile f;
    CFileException error;
    EXPECT_FALSE(f.Open((dir_ / "none.dat").string().c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    try {
        CFile g((dir_ / "none.dat").string().c_str(), CFile::modeRead);
        FAIL() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
}

TEST(XmlClasses, TreeRoundTripsThroughTextWithCodePageValues) {
    // Adding an element or variable hands it to its parent, so deleting top at the end takes the
    // remaining tree with it.
    XMLElement* top = XML::NewXMLElement("Project");
    XMLElement* block = top->AddElement(XML::NewXMLElement("Remarks"));
    XMLElement* item = block->AddElement(XML::NewXMLElement("Remark"));
    item->AddVariable(XML::NewXMLVariable("ID", "1"));
    XMLVariable* text = item->AddVariable(XML::NewXMLVariable("Text", "mm\xB2 <&> \"q\""));
    XMLVariable* f = item->AddVariable(XML::NewXMLVariable("F", ""));
    f->SetValue(0.1f, 0, -1);
    // Written as a float: widened to double first, the text would show digits such as
    // 0.10000000149.
    EXPECT_STREQ(f->GetValue(), "0.1");
    f->SetValue(1.0f / 3.0f, 0, -1);
    float back = 0;
    ASSERT_TRUE(f->GetValueT(back));
    EXPECT_EQ(back, 1.0f / 3.0f);  // the shortest text that reads back exactly

    std::string xml = XML::WriteXML(top);
    EXPECT_NE(xml.find("mm\xC2\xB2"), std::string::npos) << xml;  // UTF-8 in the text
    XMLElement* again = XML::ParseXML(xml);
    ASSERT_NE(again, nullptr);
    XMLElement* r = again->FindElementZ("Remarks")->GetChildren()[0];
    // text belongs to item, so this comparison has to come before item is deleted below.
    EXPECT_STREQ(r->FindVariableZ("Text")->GetValue(), text->GetValue());
    // Counts descendants at every depth: Remarks and the Remark inside it.
    EXPECT_EQ(again->GetAllChildrenNum(), 2);
    XML::DeleteXML(again);
    XML::DeleteXML(item);  // out of its parent, then deleted
    EXPECT_EQ(block->GetChildrenNum(), 0);
    XML::DeleteXML(top);
}

TEST(XmlClasses, ValuesConvertOnlyWhenTheyAreNumbersOfTheType) {
    XMLVariable v("X", " 42 ");
    int i = 7;
    // Blanks around the number are accepted.
    EXPECT_TRUE(v.GetValueT(i));
    EXPECT_EQ(i, 42);
    v.SetValue("4x");
    i = 7;
    EXPECT_FALSE(v.GetValueT(i));
    // A failed conversion leaves the target as it was; i was set back to 7 to show it.
    EXPECT_EQ(i, 7);
    v.SetValue("70000");
    uint16_t u = 3;
    // 70000 is beyond the 65535 a uint16_t can hold, and is refused instead of wrapping to 4464.
    EXPECT_FALSE(v.GetValueT(u));
    EXPECT_EQ(u, 3);
    v.SetValue("2,5");
    double d = 0;
    // A decimal comma is read like a point.
    EXPECT_TRUE(v.GetValueT(d));
    EXPECT_EQ(d, 2.5);
    // Without a buffer the answer is the length of "2,5", terminator not counted.
    EXPECT_EQ(v.GetValue_s(nullptr, 0), 3u);
    // Names that XML does not allow, with a blank inside or a leading hyphen, give null instead of
    // an object.
    EXPECT_EQ(XML::NewXMLElement("two words"), nullptr);
    EXPECT_EQ(XML::NewXMLVariable("-Hidden", ""), nullptr);
    EXPECT_EQ(XML::ParseXML("<a><b></a>"), nullptr);
}

// %n makes printf write through an argument, so no text holding it may pass, whatever its width or
// length modifier. A lone percent sign, as in "50% korting", is refused as well, because it would
// be read as the start of a conversion. The '~' admits picture fields but does not switch the
// check off: "~%n" is still refused.
TEST(FormatCheck, RefusesPercentNAndMalformedConversions) {
    struct Case {
        const char* text;
        bool safe;
    } cases[] = {
        {"Het bestand %s is niet gevonden.", true},
        {"%-5s|%4d|%8.2lf|%11.3e|%%|%5.1f%%", true},
        {"%lld %hhu %zu %*d %.*s %#x %+05d %p %c", true},
        {"geen conversie", true},
        {"%n", false},
        {"tekst %5n", false},
        {"%ln", false},
        {"50% korting", false},
        {"einde %", false},
        {"%y", false},
        {"%I64d", false},
        {"%S", false},
        {"~%AAAA|%III|%DDD.DD|%.FF", true},   // picture fields of a '~' text
        {"%AAAA|%III", false},                // without the '~' they are no formats
        {"{norm}|EC-NL:~%DDD kN|ELSE:%s|", true},
        {"~%n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(krlib::IsSafeFormatText(c.text), c.safe) << c.text;
}

class LanguageLoaderTest : public krtest::Test {};

TEST_F(LanguageLoaderTest, TextWithPercentNIsAnsweredAsMissing) {
    HMODULE m = win32::CreateResourceModule("sample", krtest::FixturePath("none"));
    // The length is given because the text holds a null, where a plain C string would end. 29 is
    // 27 characters with their line ends, the written null and the literal's own terminator.
    win32::SetModuleResource(m, "QN-TEKST", "MIXED", std::string("goed %s\nslecht %n\nook goed\n\0", 29));
    win32::SetModuleResource(m, "QN-TEKST", "MSG", std::string("Kop\nTekst %d%n\0", 16));
    EXPECT_STREQ(GetResTekst(m, "MIXED", 0), "goed %s");
    EXPECT_STREQ(GetResTekst(m, "MIXED", 1), "");
    EXPECT_STREQ(GetResTekst(m, "MIXED", 2), "ook goed");  // positions are kept
    const char* texts[3];
    void* handle = nullptr;
    // The refused text still counts, so the answer is 3 and the indexes match those of
    // GetResTekst.
    ASSERT_EQ(GetResTeksten(m, "MIXED", texts, 3, &handle), 3);
    EXPECT_STREQ(texts[1], "");
    // The texts are read before this call, since the handle is what keeps them.
    FreeResTeksten(handle);
    // Here one bad conversion refuses the whole message, heading included, and the answer is null,
    // not an empty text.
    EXPECT_EQ(LoadResTekst(m, "MSG", nullptr), nullptr);
    EXPECT_NE(win32::DebugOutput().find("refused"), std::string::npos);
    FreeLibrary(m);
}

TEST(Profile, ValuesAreFoundWithoutCase) {
    // Profile values are shared by the whole process, so they are reset before the test and again
    // after it.
    win32::ResetForTests();
    char buffer[10];
    // Nothing is set yet, so the default "." is copied and its length 1 returned.
    EXPECT_EQ(GetProfileStringA("Intl", "sDecimal", ".", buffer, sizeof buffer), 1u);
    EXPECT_STREQ(buffer, ".");
    win32::SetProfileStringForTests("INTL", "SDECIMAL", ",");
    GetProfileStringA("Intl", "sDecimal", ".", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, ",");
    win32::ResetForTests();
}

}  // namespace
