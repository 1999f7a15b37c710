// Filled columns in fire: the applicability of the simple method with its message codes, phi_s,
// phi_delta from the six curves, the equivalent load and unity checks, the exchange files of the
// thermal program, its launcher and a full run of the thermal program.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "CompositeFire.h"
#include "ProcesStaalRecords.h"
#include "RunExternalProgram.h"
#include "StaalBetonBrand.h"
#include "krtest.h"

namespace fs = std::filesystem;

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<int32_t> Codes(const ProcesStaal_Staaf& s) {
    std::vector<int32_t> c;
    for (int i = 0; i < s.nBrandMeldingen; ++i) c.push_back(s.brandMeldingen[i].code);
    return c;
}

std::string Lees(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class CompositeFireTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        KRLIB_SetNormStaal(2);
        KRLIB_SetNormStaalBeton(2);
        KRLIB_SetNormBeton(2);
        CompositeFire_Reset();
        map_ = fs::temp_directory_path() / ("kr_potwarmte_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map_);
        fs::create_directories(map_);
        std::memset(&profiel_, 0, sizeof profiel_);
        profiel_.type = PRF_TYPE_GEVULDE_KOKER, profiel_.h = 300, profiel_.b = 300, profiel_.tw = 10;
        std::memset(&sb_, 0, sizeof sb_);
        std::strcpy(sb_.naam_beton, "C30/37");
        sb_.fy = 355, sb_.f_ck_cil = 30, sb_.fsk = 500, sb_.Dekking = 30;
        std::memset(&res_, 0, sizeof res_);
        res_.As = 2, res_.Ac = 98;  // 2 % of reinforcement
        res_.Ea = res_.Es = 210000;
        std::memset(&staaf_, 0, sizeof staaf_);
        staaf_.kniklengteBrand[0] = staaf_.kniklengteBrand[1] = 4000;
    }
    void TearDown() override {
        CompositeFire_Reset();
        fs::remove_all(map_);
        krtest::Test::TearDown();
    }
    // A shell script in the test folder.
    std::string Script(const std::string& naam, const std::string& inhoud) {
        const fs::path p = map_ / naam;
        std::ofstream(p) << "#!/bin/sh\n" << inhoud << "\n";
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }
    bool Toepasbaar(float minuten = 90) {
        staaf_.nBrandMeldingen = 0;
        return StaalBeton_ControleerToepasbaarheid(&profiel_, &sb_, minuten, &res_, &staaf_);
    }
    fs::path map_;
    STR_PROFIEL_GEG profiel_;
    STR_STAALBETON sb_;
    STAALBETONPRFRES res_;
    ProcesStaal_Staaf staaf_;
};

// ---- fire checks ------------------------------------------------------------------------------

TEST_F(CompositeFireTest, ApplicabilityCodes) {
    // 300 x 300, L_theta 4000, C30, 2 %, 90 minutes: the method applies.
    EXPECT_TRUE(Toepasbaar());
    EXPECT_TRUE(Codes(staaf_).empty());
    profiel_.b = 300.05f;  // within 0.1: square
    EXPECT_TRUE(Toepasbaar());
    profiel_.b = 300.2f;
    EXPECT_FALSE(Toepasbaar());
    EXPECT_EQ(Codes(staaf_), std::vector<int32_t>{144});
    profiel_.b = 300;
    staaf_.kniklengteBrand[0] = 4500;
    EXPECT_TRUE(Toepasbaar());
    staaf_.kniklengteBrand[1] = 4500.5f;
    EXPECT_FALSE(Toepasbaar());
    EXPECT_EQ(Codes(staaf_), std::vector<int32_t>{145});
    staaf_.kniklengteBrand[1] = 4000;
    staaf_.thermischTweede[1] = 0.51f;
    EXPECT_FALSE(Toepasbaar());
    EXPECT_EQ(Codes(staaf_), std::vector<int32_t>{157});
    staaf_.thermischTweede[1] = 0.5f;
    // Tubes: 139.9 is too small, 400 passes.
    profiel_.type = PRF_TYPE_GEVULDE_BUIS;
    profiel_.h = 139.9f;
    EXPECT_FALSE(Toepasbaar());
    EXPECT_EQ(Codes(staaf_), std::vector<int32_t>{146});
    profiel_.h = 400;
    EXPECT_TRUE(Toepasbaar());
    // Concrete C45 and lightweight concrete.
    sb_.f_ck_cil = 45;
    EXPECT_FALSE(Toepasbaar());
    EXPECT_EQ(Codes(staaf_), std::vector<int32_t>{147});
    sb_.f_ck_cil = 30;
    std::strcpy(sb_.naam_beton, "LC30/33");
    EXPECT_FALSE(Toepasbaar());
    std::strcpy(sb_.naam_beton, "C30/37");
    // rho = 5 passes, 5.01 fails.
    res_.As = 5, res_.Ac = 95;
    EXPECT_TRUE(Toepasbaar());
    res_.As = 5.01, res_.Ac = 94.99;
    EXPECT_FALSE(Toepasbaar());
    EXPECT_EQ(Codes(staaf_), std::vector<int32_t>{148});
    res_.As = 2, res_.Ac = 98;
    // 120 minutes passes; 121 gives 149 as the last code.
    EXPECT_TRUE(Toepasbaar(120));
    EXPECT_FALSE(Toepasbaar(121));
    EXPECT_EQ(Codes(staaf_), std::vector<int32_t>{149});
    profiel_.type = 7;  // not a filled profile: 139, then 149 ends the test
    EXPECT_FALSE(Toepasbaar(121));
    EXPECT_EQ(Codes(staaf_), (std::vector<int32_t>{139, 149}));
    // A missing record stops at once.
    staaf_.nBrandMeldingen = 0;
    EXPECT_FALSE(StaalBeton_ControleerToepasbaarheid(&profiel_, nullptr, 90, &res_, &staaf_));
    EXPECT_EQ(Codes(staaf_), std::vector<int32_t>{139});
}

TEST_F(CompositeFireTest, MessageList) {
    StaalSamenvattingMelding m[10];
    std::memset(m, 0, sizeof m);
    int32_t n = 0;
    StaalBeton_VoegMeldingToe(m, 10, &n, 144);
    StaalBeton_VoegMeldingToe(m, 10, &n, 144);
    EXPECT_EQ(n, 1);
    for (int32_t c = 1; c <= 12; ++c) StaalBeton_VoegMeldingToe(m, 10, &n, 1000 + c);
    EXPECT_EQ(n, 10);  // full: the rest is dropped
    EXPECT_EQ(m[9].code, 1009);
    // 1e20 for a divisor near 0, 0 for a negative one.
    EXPECT_DOUBLE_EQ(StaalBeton_Deel(3, 2), 1.5);
    EXPECT_DOUBLE_EQ(StaalBeton_Deel(3, 1e-6), 1e20);
    EXPECT_DOUBLE_EQ(StaalBeton_Deel(3, -1), 0);
    EXPECT_TRUE(StaalBeton_ExcentriciteitOk(150, 300));
    EXPECT_FALSE(StaalBeton_ExcentriciteitOk(150.1, 300));
    EXPECT_DOUBLE_EQ(StaalBeton_GrensTweedeResultaat(), 0.5);
}

TEST_F(CompositeFireTest, PhiS) {
    struct Rij {
        double rho, phi;
    };
    // The branches of the table, by hand.
    const Rij rijen[] = {
        {0.5, 0.0138 * 0.5 + 0.4},                                      // 0.4069
        {1.0, 1.9124 - 4.1972 + 3.1147 - 0.3609},                       // 0.469
        {2.0, 0.8405},                                                  // -6.6 + 25.7656 - 37.536 + 24.394 - 5.1831
        {3.0, 0.0022 * 27 - 0.0339 * 9 + 0.186 * 3 + 0.5913},           // 0.9044
        {5.5, 0.955},                                                   // linear 0.95 .. 0.96
        {7.0, 0.96},
    };
    for (const Rij& r : rijen) EXPECT_NEAR(StaalBeton_PhiS(r.rho), r.phi, 1e-9) << r.rho;
}

TEST_F(CompositeFireTest, PhiDelta) {
    StaalSamenvattingMelding m[10];
    std::memset(m, 0, sizeof m);
    int32_t n = 0;
    double y1, l1, y2, l2;
    int st;
    // Curve 10 at x = 0.1: 25.136e-4 - 33.126e-3 + 0.16494 - 0.4357 + 1 = 0.6986276; curve 40 at 0.3
    // = 0.65108368, curve 10 at 0.3 = 0.4865596.
    StaalBeton_PhiDeltaKrommen(0.1, 10, &y1, &l1, &y2, &l2, &st);
    EXPECT_NEAR(y1, 0.6986276, 1e-12);
    EXPECT_EQ(st, 1);
    // lambda 8: curve 10 and code 122.
    EXPECT_NEAR(StaalBeton_PhiDelta(0.3, 8, m, 10, &n), 0.4865596, 1e-12);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(m[0].code, 122);
    // lambda 45: curve 40 and code 151.
    n = 0;
    EXPECT_NEAR(StaalBeton_PhiDelta(0.3, 45, m, 10, &n), 0.65108368, 1e-12);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(m[0].code, 151);
    // x = 0.6, lambda 15: curves 10 and 20 extended along the chord 0.49 .. 0.5, then halfway
    // between them: (0.35695995 + 0.36174930) / 2 = 0.35935463; code 123 only.
    n = 0;
    EXPECT_NEAR(StaalBeton_PhiDelta(0.6, 15, m, 10, &n), 0.35935463, 1e-8);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(m[0].code, 123);
    // Far beyond: clipped to 0.
    n = 0;
    EXPECT_EQ(StaalBeton_PhiDelta(5.0, 15, m, 10, &n), 0.0);
}

TEST_F(CompositeFireTest, EquivalentLoadAndUnityChecks) {
    StaalSamenvattingMelding m[10];
    std::memset(m, 0, sizeof m);
    int32_t n = 0;
    double x, l, ps, pd, Nequ;
    // rho 2: phi_s 0.8405; x = 30 / 300 = 0.1, lambda = 3000 / 300 = 10: phi_delta = curve 10 =
    // 0.6986276; N_equ = 1e6 / (0.8405 0.6986276).
    StaalBeton_BepEquivalenteBelasting(1e6, 2.0, 300, 30, 3000, &x, &l, &ps, &pd, &Nequ, m, 10, &n);
    EXPECT_DOUBLE_EQ(x, 0.1);
    EXPECT_DOUBLE_EQ(l, 10);
    EXPECT_NEAR(Nequ, 1e6 / (0.8405 * 0.6986276), 1e-3);
    EXPECT_EQ(n, 0);
    // phi_delta 0: the load becomes 1e13.
    StaalBeton_BepEquivalenteBelasting(1e6, 2.0, 300, 1500, 3000, &x, &l, &ps, &pd, &Nequ, m, 10, &n);
    EXPECT_DOUBLE_EQ(Nequ, 1e13);

    staaf_.N_equ[0] = 500000, staaf_.N_fi_Rd[0] = 1000000;
    staaf_.N_equ[1] = 1e12f, staaf_.N_fi_Rd[1] = 1;
    double ucy, ucz;
    StaalBeton_BepUnityCheck(&staaf_, &ucy, &ucz);
    EXPECT_DOUBLE_EQ(ucy, 0.5);
    EXPECT_DOUBLE_EQ(ucz, 999);
    EXPECT_FLOAT_EQ(staaf_.N_equ[1], 9.99999e7f);
    EXPECT_FLOAT_EQ(staaf_.ucBrand, 999);
    staaf_.N_fi_Rd[1] = 0;
    staaf_.N_equ[1] = 1;
    StaalBeton_BepUnityCheck(&staaf_, &ucy, &ucz);
    EXPECT_DOUBLE_EQ(ucz, 999);
}

// ---- exchange files ---------------------------------------------------------------------------

std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> r;
    std::string regel;
    for (size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') {
            r.push_back(regel), regel.clear(), ++i;
        } else {
            regel += tekst[i];
        }
    }
    if (!regel.empty()) r.push_back(regel);
    return r;
}

TEST_F(CompositeFireTest, InputOfASquareBox) {
    sb_.Wap_Type = WAPTYP_AANT, sb_.Wap_nStaven = 4, sb_.Wap_Diam = 20, sb_.nFlankStaven = 8, sb_.dFlankDiam = 16;
    staaf_.N = -1000000, staaf_.My = 30000000, staaf_.kniklengteBrand[0] = 3500;
    const std::string pad = (map_ / "pot.dat").string();
    ASSERT_EQ(CompositeFire_WriteInput(pad.c_str(), 90, &res_, &profiel_, &sb_, &staaf_, 0), 1);
    // Every line ends in CR LF.
    const std::vector<std::string> r = Regels(Lees(pad));
    const std::vector<std::string> verwacht = {"2", "1", "1", "300.0", "10.0", "20.0000", "16.0000",
                                               "3.5000", "355", "500", "30", "1", "1", "1", "210000", "210000",
                                               "40",  // max(20, 16) / 2 + 30
                                               "2", "90",
                                               "30",  // 3e7 / 1e6
                                               "5"};
    EXPECT_EQ(r, verwacht);
}

TEST_F(CompositeFireTest, InputOfATubeByPercentage) {
    profiel_.type = PRF_TYPE_GEVULDE_BUIS, profiel_.h = 273, profiel_.b = 273, profiel_.tw = 10;
    sb_.Wap_Type = WAPTYP_PERC, sb_.Wap_Perc = 2;
    res_.As = 1005.3096;  // 8 bars of sqrt(4 As / 8 / pi) = 12.65 mm
    const std::string pad = (map_ / "pot.dat").string();
    ASSERT_EQ(CompositeFire_WriteInput(pad.c_str(), 60, &res_, &profiel_, &sb_, &staaf_, 1), 1);
    const std::vector<std::string> r = Regels(Lees(pad));
    ASSERT_GE(r.size(), 7u);
    EXPECT_EQ(r[2], "3");
    EXPECT_EQ(r[3], "273.0");
    EXPECT_EQ(r[5], "12.6491");
    EXPECT_EQ(r[6], "8");
    EXPECT_EQ(r[16], "36");  // 12.65 / 2 + 30
    EXPECT_EQ(CompositeFire_WriteInput((map_ / "geen" / "pot.dat").string().c_str(), 60, &res_, &profiel_, &sb_,
                                       &staaf_, 1),
              0);
}

TEST_F(CompositeFireTest, ResultFile) {
    const std::string pad = (map_ / "pot.res").string();
    ASSERT_EQ(CompositeFire_ClearFile(pad.c_str()), 1);
    EXPECT_EQ(Lees(pad), "\r\n");
    double a = -1, b = -1;
    EXPECT_EQ(CompositeFire_ReadResult(pad.c_str(), &a, &b), 0);  // empty
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    std::ofstream(pad) << "1234.5 0.25\n";
    EXPECT_EQ(CompositeFire_ReadResult(pad.c_str(), &a, &b), 1);
    EXPECT_DOUBLE_EQ(a, 1234.5);
    EXPECT_DOUBLE_EQ(b, 0.25);
    // One number is refused, and its second value does not pass the limit as 0 would.
    std::ofstream(pad) << "1234.5\n";
    EXPECT_EQ(CompositeFire_ReadResult(pad.c_str(), &a, &b), 0);
    EXPECT_EQ(a, 0);
    EXPECT_GT(b, StaalBeton_GrensTweedeResultaat());
    staaf_.thermischTweede[0] = static_cast<float>(b);
    EXPECT_FALSE(Toepasbaar());
    EXPECT_EQ(Codes(staaf_), std::vector<int32_t>{157});
    EXPECT_EQ(CompositeFire_ReadResult((map_ / "geen.res").string().c_str(), &a, &b), 0);
    EXPECT_EQ(CompositeFire_ClearFile((map_ / "geen" / "pot.res").string().c_str()), 0);
}

// A word longer than the 64 characters a number takes, or one a NUL ends early, is refused and
// named: 1.5 followed by 63 more characters (a 64-character cut would read 1.5 of 1.5e+...) and
// "150000" with a NUL after its first two characters (read as 15).
TEST_F(CompositeFireTest, ResultFileRefusesALongWordAndANul) {
    const std::string pad = (map_ / "pot.res").string();
    const std::string lang = "1.5" + std::string(61, '0') + "e-3";  // 67 characters: 0.0015
    const struct {
        std::string inhoud;
        const char* fout;
    } gevallen[] = {
        {lang + " 0.25\n", ":1: 1.5"},
        {std::string("15\0" "0000 0.25\n", 11), ":1: 15?0000"},
        {std::string("1234.5\n0.2\0" "5\n", 13), ":2: 0.2?5"},
    };
    for (const auto& g : gevallen) {
        std::ofstream(pad, std::ios::binary) << g.inhoud;
        double a = -1, b = -1;
        EXPECT_EQ(CompositeFire_ReadResult(pad.c_str(), &a, &b), 0) << g.fout;
        EXPECT_GT(b, StaalBeton_GrensTweedeResultaat());
        EXPECT_NE(std::string(CompositeFire_ReadError()).find(g.fout), std::string::npos) << CompositeFire_ReadError();
    }
    // 64 characters are still a number: 1.5 with 61 zeros behind the point.
    std::ofstream(pad, std::ios::binary) << "1.5" + std::string(61, '0') + " 0.25\n";
    double a = 0, b = 0;
    EXPECT_EQ(CompositeFire_ReadResult(pad.c_str(), &a, &b), 1);
    EXPECT_DOUBLE_EQ(a, 1.5);
}

// ---- launcher ---------------------------------------------------------------------------------

std::vector<uint32_t> gPauzes;
void TelPauze(uint32_t ms) { gPauzes.push_back(ms); }
void EchtePauze(uint32_t ms) {
    gPauzes.push_back(ms);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool Leeft(pid_t pid) {
    // A child that has ended and been reaped is gone; a zombie counts as ended.
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s;
    std::getline(f, s);
    const size_t p = s.rfind(')');
    return !s.empty() && p != std::string::npos && p + 2 < s.size() && s[p + 2] != 'Z';
}

pid_t WachtOpPid(const fs::path& p) {
    for (int i = 0; i < 200; ++i) {
        std::ifstream f(p);
        pid_t pid = 0;
        if (f >> pid && pid > 0) return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

TEST_F(CompositeFireTest, ProgramFromTheInstallFolder) {
    const fs::path pad = CompositeFire_ProgramPath();
    EXPECT_TRUE(pad.is_absolute()) << pad;
    EXPECT_EQ(pad.filename(), "dizaru2.exe");
    // The program folder of the build, beside the libraries: not a folder of the settings.
    EXPECT_EQ(pad.parent_path().filename(), "bin");
    EXPECT_TRUE(fs::exists(pad)) << pad;
    EXPECT_STREQ(CompositeFire_ProgramPath(), pad.c_str());  // kept
    EXPECT_EQ(CompositeFire_RunThermal((map_ / "ontbreekt").string().c_str()), COMPOSITEFIRE_GEEN_PROGRAMMA);
}

TEST_F(CompositeFireTest, HangingProgramTimesOutAfterFiftyOnePolls) {
    gPauzes.clear();
    CompositeFire_SetPauze(TelPauze);
    const std::string hangt = Script("hangt.sh", "echo $$ > " + (map_ / "pid").string() + "\nexec sleep 60");
    EXPECT_EQ(CompositeFire_RunThermal(hangt.c_str()), COMPOSITEFIRE_TIJD_OM);
    // Polls every 200 ms; the 51st makes more than 10,000 ms.
    EXPECT_EQ(gPauzes.size(), 51u);
    for (uint32_t p : gPauzes) EXPECT_EQ(p, 200u);
    const pid_t oud = WachtOpPid(map_ / "pid");
    ASSERT_GT(oud, 0);
    EXPECT_TRUE(Leeft(oud));  // a time-out leaves the program running
    // The next run ends the old program before it touches the exchange files.
    ASSERT_EQ(CompositeFire_ClearFile((map_ / "pot.res").string().c_str()), 1);
    EXPECT_FALSE(Leeft(oud));
    gPauzes.clear();
    CompositeFire_SetPauze(EchtePauze);
    EXPECT_EQ(CompositeFire_RunThermal(Script("klaar.sh", "exit 0").c_str()), COMPOSITEFIRE_OK);
    EXPECT_LT(gPauzes.size(), 20u);
}

TEST_F(CompositeFireTest, NoHandlesReachTheProgram) {
    // A descriptor of this process without close-on-exec.
    const int fd = open((map_ / "open").string().c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 3);
    const fs::path uit = map_ / "uit";
    const std::string s = Script("fd.sh", "if [ -e /proc/$$/fd/" + std::to_string(fd) + " ]; then echo geerfd > " +
                                              uit.string() + "; else echo geen > " + uit.string() + "; fi");
    CompositeFire_SetPauze(EchtePauze);
    EXPECT_EQ(CompositeFire_RunThermal(s.c_str()), COMPOSITEFIRE_OK);
    close(fd);
    EXPECT_EQ(Lees(uit), "geen\n");
}

TEST_F(CompositeFireTest, LauncherRecord) {
    RunExternalProgramState s;
    std::memset(&s, 0, sizeof s);
    // A path of 300 characters is cut to 259; a missing program shows the system's reason.
    const std::string lang = "/ontbreekt/" + std::string(289, 'x');
    ASSERT_EQ(RunExternalProgram(nullptr, lang.c_str(), nullptr, nullptr, 0, &s), 1);
    for (int i = 0; i < 500 && RunExternalProgram_IsRunning(&s); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(RunExternalProgram_IsRunning(&s), 0);
    EXPECT_EQ(std::strlen(s.szProgram), 259u);
    EXPECT_EQ(s.szCommandLine[0], '\0');
    EXPECT_EQ(s.nError, 2);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Error: loading application");
    EXPECT_EQ(Boxes()[0].text.rfind("CreateProcess:/ontbreekt/", 0), 0u) << Boxes()[0].text;
    EXPECT_LE(Boxes()[0].text.size(), 511u);
    EXPECT_EQ(Boxes()[0].style & 0xF0u, 48u);

    // A stop request ends the wait within about a second; the program keeps running.
    const std::string hangt = Script("hangt.sh", "echo $$ > " + (map_ / "pid").string() + "\nexec sleep 60");
    ASSERT_EQ(RunExternalProgram(nullptr, hangt.c_str(), "", map_.string().c_str(), 0, &s), 1);
    const pid_t pid = WachtOpPid(map_ / "pid");
    ASSERT_GT(pid, 0);
    // A record in use is not started again.
    EXPECT_EQ(RunExternalProgram(nullptr, hangt.c_str(), "", "", 0, &s), 0);
    s.bStopRequest = 1;
    const auto start = std::chrono::steady_clock::now();
    while (RunExternalProgram_IsRunning(&s) && std::chrono::steady_clock::now() - start < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(RunExternalProgram_IsRunning(&s), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    EXPECT_EQ(s.bStopRequest, 0);
    EXPECT_TRUE(Leeft(pid));
    kill(pid, SIGKILL);
}

// ---- the thermal program ----------------------------------------------------------------------

TEST_F(CompositeFireTest, FilledTubeThroughTheThermalProgram) {
    // Tube 273 x 10, C30/37, no bars, L_theta 3 m, centric load: the resistance after 60 minutes
    // exceeds that after 90 minutes, both above 0 and below the cold squash load
    // Aa fy + Ac fck = 8262.4 355 + 50272.6 30 = 4441 kN.
    profiel_.type = PRF_TYPE_GEVULDE_BUIS, profiel_.h = 273, profiel_.b = 273, profiel_.tw = 10;
    sb_.Wap_Type = WAPTYP_PERC, sb_.Wap_Perc = 0;
    res_.As = 0;
    staaf_.kniklengteBrand[0] = 3000;
    CompositeFire_SetPauze(EchtePauze);
    double N[2] = {0, 0}, lambda[2] = {0, 0};
    const float minuten[2] = {60, 90};
    for (int k = 0; k < 2; ++k) {
        ASSERT_EQ(CompositeFire_WriteInput(CompositeFire_InputPath(), minuten[k], &res_, &profiel_, &sb_, &staaf_, 0), 1);
        ASSERT_EQ(CompositeFire_ClearFile(CompositeFire_ResultPath()), 1);
        ASSERT_EQ(CompositeFire_RunThermal(CompositeFire_ProgramPath()), COMPOSITEFIRE_OK);
        ASSERT_EQ(CompositeFire_ReadResult(CompositeFire_ResultPath(), &N[k], &lambda[k]), 1);
    }
    EXPECT_GT(N[1], 0);
    EXPECT_LT(N[1], N[0]);
    EXPECT_LT(N[0], 4441e3);
    EXPECT_GT(lambda[1], lambda[0]);  // the core's stiffness falls faster than its strength

    // An input the program cannot read leaves the emptied result file: no result.
    std::ofstream(CompositeFire_InputPath()) << "2\r\n1\r\n3\r\n273.0\r\n";
    ASSERT_EQ(CompositeFire_ClearFile(CompositeFire_ResultPath()), 1);
    ASSERT_EQ(CompositeFire_RunThermal(CompositeFire_ProgramPath()), COMPOSITEFIRE_OK);
    double a = -1, b = -1;
    EXPECT_EQ(CompositeFire_ReadResult(CompositeFire_ResultPath(), &a, &b), 0);
    EXPECT_EQ(a, 0);
}

}  // namespace
