#include <cstring>
#include <string>

#include "QnFolders.h"
#include "vrb_file_test.h"
#include "vrbfile_profielgegevens.h"

namespace {

class VrbProfielTest : public vrbtest::VrbFileTest {
protected:
    void UserDir(const std::string& map) {
        QN_SettingSetString(KRVRB_GetVrbQnWinXmlGroep(), "UserDir", map.c_str(), QN_GetQnWinXml());
        Vrb_ResetPaden();
    }
};

TEST_F(VrbProfielTest, TheDataFileLiesInTheUserFolderAndAFolderTooLongIsRefused) {
    UserDir(map_.string() + "/");
    EXPECT_EQ(std::string(KRVRB_GetVrbUserDir()), map_.string());  // one trailing separator less
    EXPECT_EQ(std::string(KRVRB_GetKrvrbBtpFile()), map_.string() + "\\krvrbbtp.dat");
    // The buffer is filled once: a later change of qnwin.xml is not seen.
    QN_SettingSetString(KRVRB_GetVrbQnWinXmlGroep(), "UserDir", "/elders", QN_GetQnWinXml());
    EXPECT_EQ(std::string(KRVRB_GetVrbUserDir()), map_.string());
    // A folder of 300 characters would be cut to another folder: it is refused, and so is the file.
    UserDir("/" + std::string(299, 'u'));
    EXPECT_STREQ(KRVRB_GetVrbUserDir(), "");
    EXPECT_STREQ(KRVRB_GetKrvrbBtpFile(), "");
    // A folder that fits, but not with the file name behind it.
    UserDir("/" + std::string(252, 'u'));
    EXPECT_EQ(std::strlen(KRVRB_GetVrbUserDir()), 253u);
    EXPECT_STREQ(KRVRB_GetKrvrbBtpFile(), "");
}

struct WarmKoudGeval {
    const char* naam;
    int32_t warmKoud;   // before
    int32_t verwacht;   // after
    const char* nieuw;  // the name after
};

class VrbWarmKoudTest : public VrbProfielTest, public ::testing::WithParamInterface<WarmKoudGeval> {};

TEST_P(VrbWarmKoudTest, TheNameOfAHollowSectionTellsHowItWasMade) {
    const WarmKoudGeval g = GetParam();
    STR_VERBINDING* vrb = Record(11);
    std::strcpy(vrb->inv.pa[0].Profiel, g.naam);
    vrb->inv.pg[0].warm_koud = g.warmKoud;
    Vrb_BepWarmOfKoudProfiel(vrb, 1);
    EXPECT_EQ(vrb->inv.pg[0].warm_koud, g.verwacht) << g.naam;
    EXPECT_STREQ(vrb->inv.pa[0].Profiel, g.nieuw);
    bool gewijzigd = std::strcmp(g.naam, g.nieuw) != 0;
    ASSERT_EQ(Boxes().size(), gewijzigd ? 1u : 0u);
    if (gewijzigd) {
        EXPECT_NE(Boxes()[0].text.find(g.naam), std::string::npos);  // both names in the warning
        EXPECT_NE(Boxes()[0].text.find(g.nieuw), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Namen, VrbWarmKoudTest,
                         ::testing::Values(WarmKoudGeval{"K200/200/10", 2, 2, "K200/200/10CF"},
                                           WarmKoudGeval{"K200/200/10", 1, 1, "K200/200/10HF"},
                                           WarmKoudGeval{"B200/10", 3, 2, "B200/10CF"},
                                           WarmKoudGeval{"K200/200/10CF", 1, 2, "K200/200/10CF"},
                                           WarmKoudGeval{"B200/10HF", 2, 1, "B200/10HF"},
                                           WarmKoudGeval{"HEA200", 2, 1, "HEA200"}));

}  // namespace
