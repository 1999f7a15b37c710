/*
 * Checks the services around the steel library: selecting and clearing the record a host passes
 * in, version and structure-size checks, debug signing, warnings, shear connection methods and the
 * message record. The active code variant, the unit-test mode and the debug switch are global
 * state, so a test sets them before the call it examines. Warnings are observed through the
 * recorded message boxes, whose count grows during a test, and are therefore judged by the
 * difference a call makes.
 */
#include <cstring>

#include "CMelding.h"
#include "KRSTL.h"
#include "QnLibServices.h"
#include "StlIsoData_V2.h"
#include "stl_test.h"
#include "vrbconfiguraties.h"

namespace {

class FrameTest : public stltest::StlTest {
protected:
    // The debug switch is global and one test turns it on, so it is put back here even when that
    // test stops early.
    void TearDown() override {
        DebugPrint_SetSwitch(0);
        stltest::StlTest::TearDown();
    }

    // A selection record as a host leaves it after an earlier selection.
    STR_STAAL_DLL_INFO Selected(HWND window) {
        STR_STAAL_DLL_INFO info{};
        info.Size = sizeof info;
        info.hWnd = window;
        info.e2NormType = NT_EC_NL;
        std::strcpy(info.profdir, "C:\\Profielen\\");
        // The filter values differ from the 0, 99 and 1 that a full selection writes, so an
        // untouched filter can be told from a reset one.
        info.ZoekFilter = {3, 7, 0};
        info.bUnitTesting = 1;
        return info;
    }
};

// The old and new variant together decide the path. If they are equal, or both are Eurocode
// variants, only e2NormType changes, as from 2 to 4. A change to or from the older codes, or from
// 2 to 0, clears the record before filling it. From 0 to another code the record is filled without
// clearing, so profdir survives.
TEST_F(FrameTest, InitStaalDllsSelectsDeselectsOrOnlyRenamesTheVariant) {
    HWND oldWindow = win32::CreateHeadlessWindow("Host", "old");
    HWND newWindow = win32::CreateHeadlessWindow("Host", "new");
    struct Case {
        int16_t active, code;
        bool onlyType;    // only e2NormType changes
        bool deselected;  // the record was cleared first (bUnitTesting survives)
    } cases[] = {
        {2, 4, true, false},   // one Eurocode variant for another
        {4, 3, true, false},
        {2, 2, true, false},   // the same variant
        {0, 0, true, false},
        {2, 1, false, true},   // to the older codes: deselect, then select
        {1, 2, false, true},
        {2, 0, false, true},
        {0, 2, false, false},  // nothing active: select without deselecting
        {0, 7, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " code " << c.code);
        KRLIB_SetNormStaal(c.active);
        STR_STAAL_DLL_INFO info = Selected(oldWindow);
        EXPECT_EQ(Init_Staal_Dlls(newWindow, c.code, &info), 1);
        EXPECT_EQ(info.e2NormType, c.code);
        EXPECT_EQ(info.bUnitTesting, 1);
        if (c.onlyType) {
            EXPECT_EQ(static_cast<HWND>(info.hWnd), oldWindow);
            EXPECT_EQ(info.ZoekFilter.eMinVersieMDB, 3);
            EXPECT_EQ(info.ZoekFilter.eMaxVersieMDB, 7);
            EXPECT_STREQ(info.profdir, "C:\\Profielen\\");
            continue;
        }
        EXPECT_EQ(static_cast<HWND>(info.hWnd), newWindow);
        EXPECT_EQ(info.ZoekFilter.eMinVersieMDB, 0);
        EXPECT_EQ(info.ZoekFilter.eMaxVersieMDB, 99);
        EXPECT_EQ(info.ZoekFilter.bOudeECGLKwaliteitenOok, 1);
        // Clearing wipes Size too and the selection does not fill it in again. A later
        // Desel_Staal_Dlls reads that 0 as a whole record.
        EXPECT_EQ(info.Size, c.deselected ? 0 : static_cast<int32_t>(sizeof info));
        EXPECT_STREQ(info.profdir, c.deselected ? "" : "C:\\Profielen\\");
        EXPECT_EQ(KRLIB_GetNormStaal(), c.active) << "the active variant lives in the general services";
    }
    EXPECT_EQ(Init_Staal_Dlls(newWindow, 1, nullptr), 1);
}

// Size says how many bytes may be cleared. Zero, a negative value or anything from the record's
// size upwards clears exactly one record; a smaller positive size clears that many bytes, so 10
// zeroes bytes 0 to 9 and leaves byte 10 at 0xAB.
TEST_F(FrameTest, DeselStaalDllsNeverClearsMoreThanTheCallerOwns) {
    struct Case {
        int32_t size;
        bool wholeRecord;
    } cases[] = {{0, true}, {-4, true}, {288, true}, {289, true}, {100000, true}, {10, false}, {287, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Eight extra bytes behind the record show a clear that runs past its end, as a size of
        // 100000 would cause if it were followed literally.
        unsigned char block[sizeof(STR_STAAL_DLL_INFO) + 8];
        std::memset(block, 0xAB, sizeof block);
        auto* info = reinterpret_cast<STR_STAAL_DLL_INFO*>(block);
        info->Size = c.size;
        Desel_Staal_Dlls(info);
        const size_t cleared = c.wholeRecord ? sizeof(STR_STAAL_DLL_INFO) : static_cast<size_t>(c.size);
        for (size_t i = 0; i < sizeof block; ++i) ASSERT_EQ(block[i], i < cleared ? 0x00 : 0xAB) << "byte " << i;
    }
    Desel_Staal_Dlls(nullptr);
}

TEST_F(FrameTest, VersionsAndConsistencyChecks) {
    EXPECT_FLOAT_EQ(Rel_Info_KRSTL(), 5.91f);
    EXPECT_EQ(KRSTL_MSVS_CheckVersie(), 17);
    EXPECT_EQ(KRSTL_Check_EN2006(), 1);
    EXPECT_EQ(KRVRB_CheckStructureSizes(nullptr, 49592), 0);
    EXPECT_EQ(KRVRB_CheckStructureSizes(nullptr, 49591), 2);
    EXPECT_EQ(KRVRB_CheckStructureSizes(nullptr, 49593), 2);
    EXPECT_EQ(KRVRB_CheckStructureSizes(nullptr, 0), 2);
}

TEST_F(FrameTest, InitOfExitSignsOnOnlyWithTheFlag) {
    // The switch is already on for the call with flag 0, so the empty output is due to the flag
    // and not to the switch.
    DebugPrint_SetSwitch(1);
    Init_of_Exit_KRSTL("KRCON", 0);
    EXPECT_EQ(win32::DebugOutput(), "");
    Init_of_Exit_KRSTL("KRCON", 1);
    EXPECT_EQ(win32::DebugOutput(), "KRAPP_Init_of_Exit signing ON  : KRCON KRSTL\n");
}

TEST_F(FrameTest, CodeVariantIsAskedAtEveryUseAndUnknownOnesWarnOutsideUnitTests) {
    KRLIB_SetNormStaal(3);
    EXPECT_EQ(KRSTL_Norm(), NT_EC_B);
    KRLIB_SetNormStaal(9);
    EXPECT_EQ(KRSTL_Norm(), 9);

    KRSTL_ONBEKENDE_NORM();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Warning");
    EXPECT_NE(Boxes()[0].text.find("QN warning: FALSE\n"), std::string::npos);
    EXPECT_NE(Boxes()[0].text.find("\nDescription Unknown Eurocode NA\n"), std::string::npos);

    KRLIB_SetNormStaal_isUnitTesting(true);
    KRSTL_ONBEKENDE_NORM();
    EXPECT_EQ(Boxes().size(), 1u);
    KRSTL_Waarschuwing("Unknown section class", "x.cpp", 3);  // the plain form warns in unit tests too
    EXPECT_EQ(Boxes().size(), 2u);

    krlib::OpenQuarnTestRefOutput();
    // Unit-test mode has to be off again here: it silences this warning by itself, and the
    // unchanged box count would then say nothing about the open test output.
    KRLIB_SetNormStaal_isUnitTesting(false);
    KRSTL_ONBEKENDE_NORM();
    EXPECT_EQ(Boxes().size(), 2u) << "with a test output open the block goes there";
    EXPECT_NE(krlib::QuarnTestRefOutputText().find("Description Unknown Eurocode NA"), std::string::npos);
}

TEST_F(FrameTest, ShearConnectionMethods) {
    for (int32_t methode = -1; methode <= 9; ++methode) {
        // Counting before each call isolates its own warning. Methods 5 to 7 give 1; method 4
        // gives 0 with a warning, and the others, -1 included, give 0 silently.
        const size_t boxes = Boxes().size();
        EXPECT_EQ(KRVRB_IsDwarskrachtMethode(methode), methode >= 5 && methode <= 7 ? 1 : 0) << methode;
        EXPECT_EQ(Boxes().size(), boxes + (methode == 4 ? 1 : 0)) << methode;
    }
    EXPECT_NE(Boxes().back().text.find("Description Unknown connection method"), std::string::npos);
}

TEST_F(FrameTest, MessageRecordCopiesItsFourMembers) {
    CMelding a;
    a.m_nSoort = 3;
    a.m_nNummer = 203;
    a.m_strTekst = "Kip niet getoetst";
    a.m_nParameter = 57;
    CMelding b(a);
    // Changing the source after the copy shows that b holds its own text.
    a.m_strTekst = "anders";
    EXPECT_EQ(b.m_nSoort, 3);
    EXPECT_EQ(b.m_nNummer, 203);
    EXPECT_STREQ(b.m_strTekst, "Kip niet getoetst");
    EXPECT_EQ(b.m_nParameter, 57);
}

}  // namespace
