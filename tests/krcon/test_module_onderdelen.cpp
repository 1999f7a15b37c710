// The picture and free-text parts: sizing, printing and the line-length check.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "KrConOnderdelen.h"
#include "krtest.h"
#include "plat_krgrf.h"

namespace {

// Needs no setup of its own; the base class supplies the recorded message boxes read through
// Boxes().
class OnderdelenTest : public krtest::Test {};

// Keeps only the printed text lines, in print order, so that figure and bitmap actions do not
// disturb a comparison of texts.
std::vector<std::string> Regels(const CKrgPagina& p) {
    std::vector<std::string> r;
    for (const KrgPaginaActie& a : p.acties)
        if (a.soort == KrgPaginaActie::Regel) r.push_back(a.tekst);
    return r;
}

TEST_F(OnderdelenTest, PictureSize) {
    struct Geval {
        int pb, ph, h, breedte, hoogte;
    };
    for (Geval g : {
             Geval{400, 100, 50, 170, 42},  // 400 / 100 x 50 = 200 > 170: height 50 x 170 / 200 = 42.5 -> 42
             Geval{200, 100, 50, 100, 50},  // 2 x 50
             Geval{300, 1, 1, 170, 0},      // pixel height below 2 counts as 1: 300 > 170, 1 x 170 / 300 = 0
             Geval{170, 100, 100, 170, 100},
         }) {
        // The height goes in as the wanted value and may come back reduced, while the width is
        // only a result.
        int32_t b = 0, h = g.h;
        Plaatje_BepaalMaat(g.pb, g.ph, &b, &h);
        EXPECT_EQ(b, g.breedte) << g.pb << "x" << g.ph;
        EXPECT_EQ(h, g.hoogte) << g.pb << "x" << g.ph;
    }
}

TEST_F(OnderdelenTest, PictureWithoutBlocksPrintsHeadingAndEmptyFigure) {
    KRKON_PLAATJE p{};
    std::strcpy(p.titel, "Situatie");
    p.hoogte = 60;
    CKrgPagina pagina;
    EXPECT_EQ(KrkonPlaatje_Uitvoer(&pagina, nullptr, &p), 1);
    EXPECT_EQ(Regels(pagina), std::vector<std::string>{"Situatie"});
    int starts = 0, ends = 0;
    // The figure must be opened and closed once even without a picture; each comparison adds 0 or
    // 1 to its count.
    for (const KrgPaginaActie& a : pagina.acties) {
        starts += a.soort == KrgPaginaActie::FigStart;
        ends += a.soort == KrgPaginaActie::FigEnd;
        EXPECT_NE(a.soort, KrgPaginaActie::Dib);
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(OnderdelenTest, GlobalCopyCopiesTheBytes) {
    HGLOBAL bron = GlobalAlloc(GMEM_MOVEABLE, 4);
    // Four bytes include the terminator, which the string comparison of the copy relies on.
    std::memcpy(GlobalLock(bron), "abc", 4);
    GlobalUnlock(bron);
    HGLOBAL doel = 0;
    ASSERT_EQ(GlobalKopie(&doel, bron), 1);
    EXPECT_NE(doel, bron);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(doel)), "abc");
    GlobalUnlock(doel);
    // Set only after the source and the first copy exist, so the failure hits the allocation
    // inside the next copy.
    win32::FailNextGlobalAllocations(1);
    HGLOBAL leeg = 0;
    EXPECT_EQ(GlobalKopie(&leeg, bron), 0);
    // A failed copy leaves the target handle at 0.
    EXPECT_EQ(leeg, 0u);
    GlobalFree(doel);
    GlobalFree(bron);
}

TEST_F(OnderdelenTest, FreeTextLinesOfAtMost253Characters) {
    CKrgPagina pagina;
    const std::string r253(253, 'a'), r254(254, 'b');
    // The second line is 254 characters: warning with line 2 and limit 253, nothing printed.
    EXPECT_EQ(KrkonTekst_Uitvoer(&pagina, nullptr, "Tekst", ("kort\r\n" + r254 + "\r\nnog").c_str()), 0);
    // Not even the title or the short first line is printed, so all lines are checked before the
    // first one goes to the page.
    EXPECT_TRUE(pagina.acties.empty());
    // Stops here if there is no box, as the next lines index the first one.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Regel 2 is langer dan 253 tekens.\nVerdeel tekst over meerdere regels.");
    EXPECT_EQ(Boxes()[0].caption, "Waarschuwing");
    // 253 characters pass; an empty line in between is printed, a final break adds no line.
    EXPECT_EQ(KrkonTekst_Uitvoer(&pagina, nullptr, "Tekst", (r253 + "\r\n\r\nslot\r\n").c_str()), 1);
    // The title comes out as an ordinary line ahead of the text.
    EXPECT_EQ(Regels(pagina), (std::vector<std::string>{"Tekst", r253, "", "slot"}));
}

}  // namespace
