// The module sequence of the file library: paths and their parts, the path placeholders and
// their round trips, the settings files the program may write, bit texts, folder paths and
// command lines.
#include <cstring>
#include <initializer_list>
#include <string>

#include "FunctieTestWrappers.h"
#include "QnFile.h"
#include "QnFolders.h"
#include "QnLibServices.h"
#include "QnString.h"
#include "SuiteRegister.h"
#include "plat_krlib.h"
#include "plat_krlib_alginst.h"

namespace {

constexpr double kTolerantie = 0.001;

// The share of the UNC test paths (test data).
constexpr const char* kShare = "\\\\qnserver\\werk";

// The parts joined in the one string that is returned. A chain of + moves a temporary that
// started short, and the optimiser then sees a copy of its short buffer beyond the object.
std::string Samen(std::initializer_list<const char*> delen) {
    std::string s;
    for (const char* d : delen) s += d;
    return s;
}

struct PadDelen {
    const char* pad;
    const char* drive;
    const char* map;
    const char* naam;
    const char* ext;
};

bool Padnamen(TestLog* log) {
    bool ok = true;  // the text tests answer 0 when the texts agree
    const std::string unc = Samen({kShare, "\\quarntest\\tools\\file.txt"});
    const PadDelen paden[] = {
        {"g:\\quarntest\\tools\\file.txt", "g:", "\\quarntest\\tools", "file", "txt"},
        {"g:\\quarntest\\tools\\file.txt", "g:", "\\quarntest\\tools", "file", "txt"},
        {unc.c_str(), kShare, "\\quarntest\\tools", "file", "txt"},
        {unc.c_str(), kShare, "\\quarntest\\tools", "file", "txt"},
        {kShare, kShare, "", "", ""},
    };
    for (const PadDelen& p : paden) {
        char drive[260] = {}, map[256] = {}, naam[256] = {}, ext[256] = {};
        QN_SplitPathParts(p.pad, nullptr, drive, sizeof drive, map, sizeof map, naam, sizeof naam, ext, sizeof ext);
        DebugPrint("%s\n%s\n%s\n%s\n%s\n----------\n", p.pad, drive, map, naam, ext);
        ok = QnLib_UnitTest_strcmp(log, drive, p.drive) == 0 && ok;
        ok = QnLib_UnitTest_strcmp(log, map, p.map) == 0 && ok;
        ok = QnLib_UnitTest_strcmp(log, naam, p.naam) == 0 && ok;
        ok = QnLib_UnitTest_strcmp(log, ext, p.ext) == 0 && ok;
    }
    // un-expanded and expanded again
    for (const char* pad : {"C:\\Users\\testgebruiker\\AppData\\Roaming\\Quarnel Veduredari Dazarora\\qnwin.xml",
                            "C:\\Program Files (x86)\\Quarnel Veduredari Dazarora\\qnwin_master.xml"}) {
        const std::string kort = QN_UnExpandPath(pad, 260);
        const std::string terug = QN_ExpandPath(kort.c_str(), 260);
        ok = QnLib_UnitTest_stricmp(log, pad, terug.c_str()) == 0 && ok;
    }
    // expanded and un-expanded again
    for (const char* pad : {"%APPDATA%\\Quarnel Veduredari Dazarora\\qnwin.xml",
                            "%SystemProfile%\\Quarnel Veduredari Dazarora\\qnwin.xml",
                            "%PROGRAMFILES%\\Quarnel Veduredari Dazarora\\qnwin_master.xml", "%SRC_DIR%\\Tessel"}) {
        const std::string lang = QN_ExpandPath(pad, 260);
        const std::string terug = QN_UnExpandPath(lang.c_str(), 260);
        ok = QnLib_UnitTest_stricmp(log, pad, terug.c_str()) == 0 && ok;
    }
    // outside the log
    char map[260] = {}, naam[260] = {};
    ok = QN_SplitPath("c:\\qnwerk\\test.txt", map, sizeof map, naam, sizeof naam) && ok;
    ok = std::strcmp(map, "c:\\qnwerk\\") == 0 && std::strcmp(naam, "test.txt") == 0 && ok;
    return ok;
}

bool CommandLine() {
    const std::string uit = Samen({"\"", kShare, "\\resultaten\\project"});
    const std::string kop = "\"C:\\Program Files (x86)\\Quarnel\\krcon.exe\" \"c:\\qnwerk\\project.prj\"";
    std::string eerste = kop;  // with a result file behind every option
    for (const char* optie : {"rtf", "xml_model", "xml_concrete", "txt", "csv", "saveas"})
        eerste += std::string(" /") + optie + " " + uit + "." + optie + "\"";
    const std::string tweede = kop + " /rtf /xml_model /xml_concrete /txt /saveas";
    int n = 1;
    const std::string* regels[] = {&eerste, &tweede};
    for (const std::string* regel : regels) {
        DebugPrint("Test%d\n", n++);
        CStringArray woorden;
        QN_SplitCommandLine(CString(regel->c_str()), woorden);
        for (int i = 0; i < static_cast<int>(woorden.GetSize()); ++i)
            DebugPrint("strItem %d = %s\n", i, static_cast<const char*>(woorden[i]));
    }
    return true;
}

bool RunSuite_KRIO(TestLog* log) {
    int vlag = 0;
    bool resultaat = false;
    KrSuite_Volgorde(log, "krio-unittest.log.htm", 0, &vlag, [&] {
        bool ok = Test_Rel_Info_KRIO(log, Rel_Info_KRIO(), kTolerantie);
        ok = Test_Init_of_Exit_KRIO(log, "QNTEST", TRUE) && ok;
        ok = Test_KRIO_MSVS_CheckVersie(log, 17) && ok;
        ok = Padnamen(log) && ok;  // TEST_KRIO_Padnamen
        ok = CommandLine() && ok;  // TEST_KRIO_CommandLine
        ok = Test_QN_IsQnWinXmlWritable(log, true) && ok;
        char gebruiker[260] = {};
        KRLIB_GetComputerUserName(gebruiker, sizeof gebruiker);
        CString xml = QN_ReplaceNoCase(GetProgramXmlFile(), gebruiker, "%USER%");
        xml = QN_ReplaceNoCase(xml, KRLIB_GetQNUserSourceBaseDir(KRLIB_GetQNUserNameShort()), "%SRC_DIR%\\");
        ok = Test_QN_IsPakketXmlWritable(log, xml, true) && ok;
        ok = Test_QN_IsLimitedSizeRoamingProfile(log, false) && ok;
        for (const char* sleutel : {"%APPDATA%\\", "%PROGRAMFILES%\\", "%SRC_DIR%\\", "%USER%"})
            ok = Test_QN_GetSymbolicPath_Handler(log, sleutel, sleutel, sleutel, 260) && ok;
        // bit texts, folders and file names: outside the log
        const struct {
            int waarde;
            BOOL groepen;
            const char* tekst;
        } bits[] = {{15, TRUE, "1111"},  {10, TRUE, "1010"},  {18, TRUE, "0001 0010"}, {27, TRUE, "0001 1011"},
                    {15, FALSE, "1111"}, {10, FALSE, "1010"}, {18, FALSE, "10010"},    {27, FALSE, "11011"}};
        for (const auto& b : bits) ok = std::strcmp(QN_BitString(b.waarde, b.groepen), b.tekst) == 0 && ok;
        ok = QN_IsFolderPath("c:\\qnwerk\\item.dir\\") && QN_IsFolderPath("c:\\qnwerk\\item\\") && ok;
        ok = !QN_IsFolderPath("c:\\qnwerk\\item\\fout") && !QN_IsFolderPath("c:\\qnwerk\\item\\fout.txt") && ok;
        ok = !QN_HasFileName("c:\\qnwerk\\item.fout\\") && QN_HasFileName("c:\\qnwerk\\item.goed\\test.txt") && ok;
        resultaat = ok;
        return ok;
    });
    return resultaat;
}

}  // namespace

// Answers the running result, which the entry does not read (what counts is the FAIL count).
KR_SUITE_REGISTER(RunSuite_KRIO, [](TestLog* l, void*) -> BOOL { return RunSuite_KRIO(l) ? TRUE : FALSE; });
