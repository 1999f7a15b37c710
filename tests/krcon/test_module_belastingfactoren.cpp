// The default partial load factors of the load pages per reliability class and code variant,
// and the reliability-class combo.
#include <gtest/gtest.h>

#include "KrConBelastingFactoren.h"
#include "krdialog.h"
#include "krtest.h"
#include "plat_krlib.h"

namespace {

using BelastingFactorenTest = krtest::Test;

TEST_F(BelastingFactorenTest, FactorsPerClassAndCode) {
    // NEN-EN 1990/NB Table A1.2(B), RC1 / RC2 / RC3: f1 = xi gammaG of (6.10b) 1.1 / 1.2 / 1.3,
    // f2 = gammaG of (6.10a) 1.2 / 1.35 / 1.5, f3 = 0.9, f4 = gammaQ 1.35 / 1.5 / 1.65.
    // Recommended values: KFI 0.9 / 1.0 / 1.1 (Table B3) on 1.35 and 1.5, xi = 1.15 / 1.35,
    // favourable 1.0. Older rules (codes 0, 1 and 3):
    // NEN 6702 1.2, 1.35, 0.9 and 1.2 / 1.3 / 1.5.
    struct Geval {
        int16_t code;
        int klasse;
        double f1, f2, f3, f4;
    } gevallen[] = {
        {2, 1, 1.1, 1.2, 0.9, 1.35}, {2, 2, 1.2, 1.35, 0.9, 1.5}, {2, 3, 1.3, 1.5, 0.9, 1.65},
        {4, 2, 1.15, 1.35, 1.0, 1.5},   {4, 3, 1.265, 1.485, 1.0, 1.65},
        {1, 2, 1.2, 1.35, 0.9, 1.3},    {3, 3, 1.2, 1.35, 0.9, 1.5},  {0, 1, 1.2, 1.35, 0.9, 1.2},
    };
    for (const Geval& g : gevallen) {
        KRLIB_SetNormLast(g.code);
        double m = 0, f1 = 0, f2 = 0, f3 = 0, f4 = 0;
        GetDefaultBelastingFactoren(g.klasse, &m, &f1, &f2, &f3, &f4);
        // xi passes through single precision: (float)(8/9) = 0.88888890.
        EXPECT_NEAR(f1, g.f1, 1e-6) << g.code << " " << g.klasse;
        EXPECT_NEAR(f2, g.f2, 1e-12) << g.code << " " << g.klasse;
        EXPECT_NEAR(f3, g.f3, 1e-12) << g.code << " " << g.klasse;
        EXPECT_NEAR(f4, g.f4, 1e-12) << g.code << " " << g.klasse;
        EXPECT_DOUBLE_EQ(m, static_cast<double>(1.3f));  // the rain-water factor in single precision
    }
}

TEST_F(BelastingFactorenTest, NullOutputsAreSkipped) {
    KRLIB_SetNormLast(2);
    double f4 = 0;
    GetDefaultBelastingFactoren(2, nullptr, nullptr, nullptr, nullptr, &f4);
    EXPECT_DOUBLE_EQ(f4, 1.5);
}

TEST_F(BelastingFactorenTest, ComboOfFourClassesSelectsTheSecond) {
    using namespace win32;
    RegisterDialogTemplate(MAKEINTRESOURCE(9001), krtest::Template({krtest::Combo(31791, false), krtest::Edit(1001)}));
    HWND dlg = CreateDialogFromTemplate(MAKEINTRESOURCE(9001), nullptr, nullptr, 0);
    ASSERT_NE(dlg, nullptr);
    VulBetrouwbaarheidsklasseCombo(GetDlgItem(dlg, 1001));
    HWND combo = GetDlgItem(dlg, 31791);
    ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 4);
    // Item data 0 to 3: classes 1 to 3 and own factors; data 1 (class 2) is selected.
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 3, 0), 3);
    DestroyWindow(dlg);
}

}  // namespace
