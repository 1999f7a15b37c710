// The arbitrary steel member's host record and its dialog exports: the fixed 472-byte layout
// copied byte for byte in and out, a refused input check that leaves the host's record alone,
// the page container with its two plugged-in pages and the page-switch guard.
#include <gtest/gtest.h>

#include <cstring>

#include "KrConApp.h"
#include "StaalWillekeurigeStaaf.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_bcg_wnd.h"

namespace {

// Opens the module's dialog on a record filled with a byte pattern and checks what comes back
// through the exports. Where a test needs them, it sets hooks between the reset in SetUp and the
// call of Open: Controle answers the input check with gControle, and MaakPagina supplies bare
// dialogs as pages. The value of gControle may change while the dialog is open, which lets one
// dialog be tried with both answers.
constexpr int kHost = 9200, kGeometrie = StaalWillekeurigeStaaf_Main_Class::kGeometrieSjabloon,
              kBelasting = StaalWillekeurigeStaaf_Main_Class::kBelastingSjabloon;

// Keeps the pointer that the module reports, so a test can compare it with the container in the
// module state.
class Deel : public KrConHostPart {
public:
    explicit Deel(CWnd* host) : host_(host) {}
    CWnd* HostVenster() override { return host_; }
    void ZetModuleObject(void* o) override { object = o; }
    HWND MeldingRegel() override { return nullptr; }
    void* object = nullptr;

private:
    CWnd* host_;
};

// Global because Controle takes no arguments; SetUp puts it back to 1, so a refusal does not carry
// over to the next test.
int gControle = 1;
int Controle() { return gControle; }
CDialog* MaakPagina(StaalWillekeurigeStaaf_Main_Class*, int sjabloon) {
    auto* p = new CDialog;
    // The help id carries the template number, which later shows which page ended up in which
    // container pointer.
    p->m_nIDHelp = static_cast<UINT>(sjabloon);
    return p;
}

class RecordTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        StaalWillekeurigeStaaf_ResetVoorTests();
        gControle = 1;
        win32::RegisterDialogTemplate(
            MAKEINTRESOURCE(kHost),
            krtest::Template({krtest::Edit(StaalWillekeurigeStaaf_Main_Class::kSjabloon, 5, 5, 300, 150, "Static")},
                             false));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kGeometrie), krtest::Template({}, false, true));
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(kBelasting), krtest::Template({}, false, true));
        ASSERT_TRUE(host.Create(kHost, nullptr));
        // Every byte different: byte i holds 7 i + 3 (mod 256).
        auto* b = reinterpret_cast<unsigned char*>(&invoer);
        // Byte 0 is 3, byte 1 is 10 and byte 37 is 262 - 256 = 6. Neighbouring bytes differ, so a
        // shifted field is noticed; the pattern repeats after 256 bytes.
        for (size_t i = 0; i < sizeof invoer; ++i) b[i] = static_cast<unsigned char>(7 * i + 3);
    }
    void TearDown() override {
        // A test may already have closed the window, or SetUp may have stopped before creating it.
        if (IsWindow(host.m_hWnd)) host.DestroyWindow();
        StaalWillekeurigeStaaf_ResetVoorTests();
        krtest::Test::TearDown();
    }
    HWND Open() {
        HWND venster = nullptr;
        HWND h = StaalWillekeurigeStaaf_CreateDialog(&deel, TextLib(), &invoer, &venster);
        EXPECT_EQ(h, venster);
        return h;
    }

    // Must stay declared before deel, which takes its address.
    CDialog host;
    Deel deel{&host};
    STR_STAAL_WILLEKEURIGESTAAF invoer{};
};

TEST(WillekeurigeStaafRecord, SizeIsFixed) { EXPECT_EQ(sizeof(STR_STAAL_WILLEKEURIGESTAAF), 472u); }

TEST_F(RecordTest, TheRecordComesBackByteForByte) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(deel.object, StaalWillekeurigeStaaf_Toestand().container);
    EXPECT_EQ(StaalWillekeurigeStaaf_Toestand().valideren, 1);
    STR_STAAL_WILLEKEURIGESTAAF uit;
    // A byte that the export skips keeps 0xEE and so fails the comparison with the pattern.
    std::memset(&uit, 0xEE, sizeof uit);
    ASSERT_EQ(StaalWillekeurigeStaaf_CheckInputAndGetData(&uit), 1);
    // All 472 bytes, the reserved and carried-through ones (0-7, 406-407, 440-467) included.
    EXPECT_EQ(std::memcmp(&uit, &invoer, sizeof uit), 0);
}

TEST_F(RecordTest, ARefusedInputCheckLeavesTheHostRecord) {
    StaalWillekeurigeStaaf_Koppeling().controleerInvoer = Controle;
    ASSERT_NE(Open(), nullptr);
    // Refuses only after Open, so the dialog itself comes up normally.
    gControle = 0;
    STR_STAAL_WILLEKEURIGESTAAF uit, voor;
    std::memset(&uit, 0x11, sizeof uit);
    voor = uit;
    EXPECT_EQ(StaalWillekeurigeStaaf_CheckInputAndGetData(&uit), 0);
    EXPECT_EQ(std::memcmp(&uit, &voor, sizeof uit), 0);
}

// SetUp creates the host window only; without Open there is no container to read from.
TEST_F(RecordTest, WithoutADialogTheCheckFails) {
    STR_STAAL_WILLEKEURIGESTAAF uit{};
    EXPECT_EQ(StaalWillekeurigeStaaf_CheckInputAndGetData(&uit), 0);
}

TEST_F(RecordTest, TheContainerHoldsTheTwoPagesAndGuardsThePageSwitch) {
    StaalWillekeurigeStaaf_Koppeling().maakPagina = MaakPagina;
    StaalWillekeurigeStaaf_Koppeling().controleerInvoer = Controle;
    HWND h = Open();
    ASSERT_NE(h, nullptr);
    auto* c = StaalWillekeurigeStaaf_Toestand().container;
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->m_pages.size(), 2u);
    EXPECT_EQ(c->m_pages[0]->m_strCaption, CString("Constructie"));
    EXPECT_EQ(c->m_pages[1]->m_strCaption, CString("Belastingen"));
    ASSERT_NE(c->m_pGeometrie, nullptr);
    ASSERT_NE(c->m_pBelasting, nullptr);
    EXPECT_EQ(c->m_pGeometrie->m_nIDHelp, static_cast<UINT>(kGeometrie));
    EXPECT_EQ(c->m_pBelasting->m_nIDHelp, static_cast<UINT>(kBelasting));
    // 0 lets the switch go ahead, 1 refuses it.
    EXPECT_EQ(SendMessageA(h, BCGM_ON_CHANGING_ACTIVE_TAB, 0, 0), 0);
    gControle = 0;
    EXPECT_EQ(SendMessageA(h, BCGM_ON_CHANGING_ACTIVE_TAB, 0, 0), 1);
    EXPECT_EQ(SendMessageA(h, BCGM_ONCHANGE_ACTIVE_TAB, 0, 0), 0);
    // The window's end frees the container and clears the module's pointer.
    DestroyWindow(h);
    // From here c points to a freed object, so only the module's own pointer may be read.
    EXPECT_EQ(StaalWillekeurigeStaaf_Toestand().container, nullptr);
}

}  // namespace
