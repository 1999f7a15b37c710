// Fixture of the connection-file tests: a folder of its own for the files a test writes, the
// shipped bolt and plate data file, the standard and design settings of a new connection.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "vrb_test.h"
#include "vrballoc.h"
#include "vrbconfiguraties.h"
#include "vrbfile_profielgegevens.h"
#include "vrbfile_vrb_file.h"
#include "vrbinit.h"
#include "vrbinstellingen.h"
#include "vrbmain.h"
#include "vrbutil.h"

namespace vrbtest {

class VrbFileTest : public VrbTest {
protected:
    void SetUp() override {
        VrbTest::SetUp();
        // The folder carries the name of the running test. Clearing it first removes files that an
        // aborted earlier run left behind, so a test never reads old output.
        map_ = std::filesystem::path(::testing::TempDir()) /
               ("vrbfile_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(map_);
        std::filesystem::create_directories(map_);
        krlib::SetQuarnTestDir(QN_SettingGetCurrentFamilie(), map_.string());
        Vrb_ResetPaden();
        // Starts from all zeros, so a setting not named below is 0 in each test.
        std_ = STR_STANDAARD_INSTELLINGEN{};
        std_.e2NormType = 2;
        std_.eVerbType = 2;
        std_.Fyd = 235.0f;
        std_.eKlassKonstr = 1;
        std_.BoutKwaliteit = 8.8f;
        std_.AnkerKwaliteit = 4.6f;
        std_.fBetonKwaliteit = 25.0f;
        std_.fVoegKwaliteit = 30.0f;
        std_.EBeton = 10000.0f;
        std_.EVoeg = 12000.0f;
    }
    // The settings are discarded while the folder still exists. The base class comes last, since
    // it frees the records and then runs the leak check.
    void TearDown() override {
        krlib::DiscardSettingsFiles();
        Vrb_ResetPaden();
        std::filesystem::remove_all(map_);
        VrbTest::TearDown();
    }

    std::string Pad(const std::string& naam) const { return (map_ / naam).string(); }
    static std::string BoutBestand() { return krlib::ResourceRoot() + "/data/krvrbbtp.dat"; }
    std::string Schrijf(const std::string& naam, const std::string& tekst) const {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before its path is returned. Binary mode keeps the line ends as given.
        std::ofstream(Pad(naam), std::ios::binary) << tekst;
        return Pad(naam);
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string Lees(const std::string& pad) {
        std::ifstream in(pad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Reads or writes the connection file; the outputs land in the members below.
    int32_t Io(int32_t mode, const std::string& pad, STR_VERBINDING* vrb, int32_t gekoppeld = 0, int16_t norm = 2) {
        // Values to recognise an output the call did not write: after a call, -7 or -1 still
        // standing means it was left alone.
        alleenLezen_ = -7;
        versie_ = -1.0f;
        normReset_ = -7;
        std::string bout = BoutBestand();
        return KRVRB_IO_Verbinding(nullptr, nullptr, mode, norm, pad.c_str(), bout.c_str(), &std_, &ontwerp_,
                                   &alleenLezen_, gekoppeld, 0, 0, "", vrb, &versie_, &normReset_);
    }

    // The connection file at `pad` read, its profiles loaded, completed and calculated in the host's
    // order.
    STR_VERBINDING* Bereken(const std::string& pad) {
        STR_VERBINDING* vrb = Record();
        const std::string bout = BoutBestand();
        EXPECT_EQ(Io(0, pad, vrb), 0) << pad;
        // Success is 1 here but 0 for reading and completing. A failed step is only reported, and
        // the calculation still runs on what the record holds, so look at the first failure.
        EXPECT_EQ(KRVRB_Load_ProfielGegevens(&std_, 1, 4, 10, vrb), 1) << pad;
        EXPECT_EQ(KRVRB_AanvullenOntbrekendeGegevens(bout.c_str(), 0, &std_, &ontwerp_, vrb), 0) << pad;
        // Fills the member and section data from the input, so it has to follow the loading and
        // completing and precede the calculation.
        KRVRB_Init_StaafEnDrsnGeg(vrb, VRB_SIZE_VERBINDING);
        KRVRB_BerekeningVerbinding(vrb, nullptr, 0, 0);
        return vrb;
    }

    // The record belongs to the fixture, which frees it at teardown; a test that wants it gone
    // earlier must use Vrij.
    STR_VERBINDING* Nieuw(int32_t type, int32_t methode, int32_t doorgaand = 1) {
        STR_VERBINDING* vrb = Record();
        std::string bout = BoutBestand();
        EXPECT_EQ(KRVRB_InitNieuweVerbinding(vrb, 2, type, methode, doorgaand, bout.c_str(), 0, &std_, &ontwerp_), 1)
            << "type " << type;
        return vrb;
    }

    std::filesystem::path map_;
    STR_STANDAARD_INSTELLINGEN std_{};
    // Set once here and not in SetUp: the test framework builds a new fixture object for each
    // test, so changes do not carry over.
    STR_ONTWERPGEGEVENS ontwerp_{0.4f, 1.25f, 0.5f, 1.2f};
    int32_t alleenLezen_ = 0, normReset_ = 0;
    float versie_ = 0.0f;
};

}  // namespace vrbtest
