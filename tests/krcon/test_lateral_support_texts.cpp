// Lateral-support distance texts: an open repeat completed to the member length, the rest of a
// text that must cover the member, and the messages of texts that cannot be used.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "KipSteunAfst.h"
#include "WarningList.h"
#include "krtest.h"

namespace {

class LateralSupportTexts : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        WarningList_Reset();
    }
    void TearDown() override {
        WarningList_Reset();
        krtest::Test::TearDown();
    }
    // Checks the text against a member of length L (m); mode 0, not silent, no control.
    bool Controleer(const char* tekst, double L, int mode = 0, bool stil = false, HWND control = nullptr) {
        std::memset(buffer_, 0, sizeof buffer_);
        std::strncpy(buffer_, tekst, sizeof buffer_ - 1);
        return KipSteunAfstTekst_Controleer(buffer_, "", sizeof buffer_, 0, mode, L, stil, "S1", control);
    }
    std::string Tekst() const { return buffer_; }
    char buffer_[64] = {};
};

TEST_F(LateralSupportTexts, OpenRepeatsAreCompleted) {
    struct Geval {
        const char* tekst;
        double L;
        const char* uit;
    } gevallen[] = {
        {"3*", 6, "3*2"},
        {"4*", 2, "4*.5"},
        {"3*", 7, "2*2.333;2.334"},
        {"2.5;3*", 8.5, "2.5;3*2"},
        {"1;2*  ", 4, "1;2*1.5"},
        {"3*", 10, "2*3.333;3.334"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_TRUE(Controleer(g.tekst, g.L)) << g.tekst;
        EXPECT_EQ(Tekst(), g.uit) << g.tekst << " on " << g.L;
    }
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(WarningList_Count(), 0);
}

TEST_F(LateralSupportTexts, TextsThatMustCoverTheMember) {
    // A text ending with ';' must cover the member: the missing rest is appended.
    EXPECT_TRUE(Controleer("3;", 7));
    EXPECT_EQ(Tekst(), "3;4");
    EXPECT_TRUE(Controleer("1.25;2*1", 5, 1));
    EXPECT_EQ(Tekst(), "1.25;2*1;1.75");
    // A text that need not cover the member stays as it is.
    EXPECT_TRUE(Controleer("3", 7));
    EXPECT_EQ(Tekst(), "3");
    // Mode 1 with an empty text: one distance over the whole length.
    EXPECT_TRUE(Controleer("", 6.5, 1));
    EXPECT_EQ(Tekst(), "6.5");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(LateralSupportTexts, TextsThatCannotBeUsed) {
    // Longer than the member: in silent mode the text becomes the member length.
    EXPECT_FALSE(Controleer("4;4", 7, 0, true));
    EXPECT_EQ(Tekst(), "7.000");
    EXPECT_FALSE(Controleer("2;x", 7, 0, true));
    EXPECT_EQ(Tekst(), "7.000");
    EXPECT_TRUE(Boxes().empty());
    // Not silent: a box with the text of the group, or the text in the message control.
    EXPECT_FALSE(Controleer("4;4", 7));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find("8.000"), std::string::npos) << Boxes()[0].text;
    EXPECT_NE(Boxes()[0].text.find("7.000"), std::string::npos);
    HWND control = win32::CreateHeadlessWindow("Edit", "");
    EXPECT_FALSE(Controleer("4;4", 7, 0, false, control));
    char t[256] = {0};
    GetWindowTextA(control, t, sizeof t);
    EXPECT_NE(std::string(t).find("staaflengte"), std::string::npos) << t;
    // A character the reader does not take: its position goes to the warning list.
    EXPECT_FALSE(Controleer("2;x", 7));
    ASSERT_EQ(WarningList_Count(), 1);
    const std::string regel = WarningList_Entry(0)->tekst.GetString();
    EXPECT_NE(regel.find("\"2;x\""), std::string::npos) << regel;
    EXPECT_NE(regel.find("positie 3"), std::string::npos) << regel;
    EXPECT_NE(regel.find("S1"), std::string::npos) << regel;
    EXPECT_EQ(regel.find("\r\n"), std::string::npos);  // the shown text is one line
    EXPECT_NE(WarningList_FullText(0).Find("\r\n"), -1);
    // In an automatic test run no message is shown.
    KRLIB_SetQuarnTestAuto(1);
    EXPECT_FALSE(Controleer("2;y", 7));
    EXPECT_EQ(WarningList_Count(), 1);
    EXPECT_EQ(Boxes().size(), 1u);
    KRLIB_SetQuarnTestAuto(0);
}

TEST_F(LateralSupportTexts, MessagesOfTheErrorCodes) {
    HWND control = win32::CreateHeadlessWindow("Edit", "");
    auto melding = [&](int fout) {
        SetWindowTextA(control, "");
        KipSteunAfst_ToonFout(0, 2.5f, 7.0f, "1.5*2", fout, "S1", control);
        char t[512] = {0};
        GetWindowTextA(control, t, sizeof t);
        return std::string(t);
    };
    for (int fout : {-10, -9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 4}) {
        const std::string t = melding(fout);
        EXPECT_FALSE(t.empty()) << fout;
        EXPECT_NE(t.find("S1"), std::string::npos) << fout << ": " << t;
        EXPECT_EQ(t.find('%'), std::string::npos) << fout << ": " << t;
    }
    EXPECT_NE(melding(-2).find("50"), std::string::npos);
    EXPECT_NE(melding(-7).find("1.5*2"), std::string::npos);
    EXPECT_NE(melding(4).find("positie 5"), std::string::npos);
    EXPECT_NE(melding(-3).find("2.500"), std::string::npos);
}

}  // namespace
