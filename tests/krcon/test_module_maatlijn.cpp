// The dimension line on paper: the length above the line, the label below it, neither on the line.
#include <gtest/gtest.h>

#include <string>

#include "KrConFiguren.h"
#include "krtest.h"
#include "plat_krgrf.h"

namespace {

using MaatlijnTest = krtest::Test;

TEST_F(MaatlijnTest, LengthAboveTheLineAndLabelBelowIt) {
    CKrgPagina p;
    ASSERT_EQ(krg_StartRapport(&p, "Maatlijn"), 1);
    ASSERT_EQ(Fig_Start(&p, 0.0f, 170.0f, -1000.0f, 60.0f, -2500.0f, 70.0f, 60.0f), 1);
    Fig_Maatlijn(&p, 1, 1, {0.0f, 0.0f}, {5000.0f, 0.0f}, 1200.0f, "L", 0);
    ASSERT_EQ(krg_FigEnd(&p), 1);
    const KrgBlad& b = p.Bladen().back();
    const KrgItem *lijn = nullptr, *lengte = nullptr, *label = nullptr;
    for (const KrgItem& it : b.items) {
        if (it.soort == KrgItem::Lijn && it.y == it.y2 && it.x2 - it.x > 10.0f) lijn = &it;
        if (it.soort == KrgItem::Tekst && it.tekst == "5000") lengte = &it;
        if (it.soort == KrgItem::Tekst && it.tekst == "L") label = &it;
    }
    ASSERT_NE(lijn, nullptr);
    ASSERT_NE(lengte, nullptr);
    ASSERT_NE(label, nullptr);
    // Paper y runs down. The length stands on a point 1 mm above the line with its bottom there
    // (baseline 0.2 em higher); the label hangs from a point 1 mm below with its top there
    // (baseline 0.75 em lower). em = size x 25.4 / 72 mm.
    const float emLengte = lengte->grootte * 25.4f / 72.0f, emLabel = label->grootte * 25.4f / 72.0f;
    EXPECT_NEAR(lijn->y - lengte->y, 1.0f + 0.2f * emLengte, 1e-3f);
    EXPECT_NEAR(label->y - lijn->y, 1.0f + 0.75f * emLabel, 1e-3f);
    const std::string pdf = ::testing::TempDir() + "module_maatlijn.pdf";
    EXPECT_EQ(krg_SchrijfPdf(&p, pdf.c_str()), 1);
}

}  // namespace
