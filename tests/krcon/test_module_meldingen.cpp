// The module message list: entries, their texts from the module list 15000 and the steel list
// 40015, the report after "LET OP:", the page's message line and the message box.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "KrConMeldingen.h"
#include "krtest.h"
#include "plat_krgrf.h"

namespace {

// The texts of resources/taal/nl/QN-TEKST/15000.txt and 40015.txt.
const char kModule203[] = "Waarschuwing van de staalbibliotheek.";
const char kModule75[] = "De staaf kon niet worden getoetst.";
const char kStaal57[] = "De staaf is onbelast.";

class MeldingenTest : public krtest::Test {
protected:
    void TearDown() override {
        KrGlobalArray_Free(&lijst);
        krtest::Test::TearDown();
    }
    std::string Tekst(int lijstId, int code, int parameter, const char* vooraf = "") {
        char buf[1000];
        std::strcpy(buf, vooraf);
        KRKON_GetMeldingTekst(nullptr, lijstId, code, parameter, buf, sizeof buf);
        return buf;
    }
    // The printed lines of the page.
    static std::vector<std::string> Regels(const CKrgPagina& p) {
        std::vector<std::string> r;
        for (const KrgPaginaActie& a : p.acties)
            if (a.soort == KrgPaginaActie::Regel) r.push_back(a.tekst);
        return r;
    }
    KrGlobalArray lijst{};
};

TEST_F(MeldingenTest, EntriesAreAppendedAsSixteenByteRecords) {
    KRKON_AddMelding(3, 203, 0, 57, nullptr);  // no list: nothing, no crash
    for (int i = 0; i < 5; ++i) KRKON_AddMelding(3, 203, 0, i, &lijst);
    ASSERT_EQ(lijst.count, 5);
    EXPECT_EQ(lijst.recordSize, 16);
    EXPECT_EQ(lijst.limit, 10);
    const auto* m = static_cast<const KRKON_MELDING*>(lijst.data);
    EXPECT_EQ(m[4].soort, 3);
    EXPECT_EQ(m[4].code, 203);
    EXPECT_EQ(m[4].reserve, 0);
    EXPECT_EQ(m[4].parameter, 4);
}

TEST_F(MeldingenTest, TextRuleParameterWinsOverCode) {
    struct Geval {
        int code, parameter;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {203, 0, kModule203},        // text 203 of list 15000
        {75, 0, kModule75},
        {203, 57, kStaal57},         // item 57 of list 40015
        {203, 177, "Unknown error"}, // 177 or more, whatever the list holds
        {203, 58, "Unknown error"},  // not in the steel list
        {9999, 0, "Unknown error"},  // not in the module list
        {-1, 0, "Unknown error"},
        {205, 4, "vorige"},          // codes 201, 202, 205, 206, 207 leave the buffer alone
        {201, 57, "vorige"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Tekst(KRKON_LIJST_MODULE, g.code, g.parameter, "vorige"), g.tekst) << g.code << " " << g.parameter;
    char kort[6];
    KRKON_GetMeldingTekst(nullptr, KRKON_LIJST_MODULE, 203, 57, kort, sizeof kort);
    EXPECT_STREQ(kort, "De st");  // truncated to fit
}

TEST_F(MeldingenTest, ReportReservesTheLinesAndPrintsAfterLetOp) {
    CKrgPagina pagina;
    // No code and an empty list: nothing, not even "LET OP:".
    EXPECT_EQ(ToonMeldingen(nullptr, nullptr, &pagina, "", KRKON_LIJST_MODULE, 0, &lijst, 1), 1);
    EXPECT_TRUE(pagina.acties.empty());
    for (int p : {57, 0, 58}) KRKON_AddMelding(3, 203, 0, p, &lijst);
    EXPECT_EQ(ToonMeldingen(nullptr, nullptr, &pagina, "", KRKON_LIJST_MODULE, 75, &lijst, 1), 1);
    // One code and a list of 3: 1 + 3 + 1 = 5 lines kept together before "LET OP:".
    const KrgPaginaActie* vrij = nullptr;
    for (const KrgPaginaActie& a : pagina.acties)
        if (a.soort == KrgPaginaActie::PrintVrij) vrij = &a;
    ASSERT_NE(vrij, nullptr);
    EXPECT_EQ(vrij->aantal, 5);
    EXPECT_EQ(Regels(pagina),
              (std::vector<std::string>{"LET OP:", kModule75, kStaal57, kModule203, "Unknown error"}));
}

TEST_F(MeldingenTest, EightyCharactersAreWrappedSeventyNineAreNot) {
    // 79 characters: "a" x 70, a space, "b" x 8.
    const std::string t79 = std::string(70, 'a') + " " + std::string(8, 'b');
    const std::string t80 = t79 + "b";
    CKrgPagina p79, p80, lang;
    PrintMeldingRegels(&p79, t79.c_str());
    PrintMeldingRegels(&p80, t80.c_str());
    EXPECT_EQ(Regels(p79), std::vector<std::string>{t79});
    EXPECT_EQ(Regels(p80), (std::vector<std::string>{std::string(70, 'a'), std::string(9, 'b')}));
    // 200 characters without a break character: cut after every 80, and it ends.
    PrintMeldingRegels(&lang, std::string(200, 'x').c_str());
    EXPECT_EQ(Regels(lang), (std::vector<std::string>{std::string(80, 'x'), std::string(80, 'x'), std::string(40, 'x')}));
}

TEST_F(MeldingenTest, DialogModeUsesTheMessageLineOrAMessageBox) {
    HWND pagina = win32::CreateHeadlessWindow("Pagina", "");
    HWND regel = win32::CreateHeadlessWindow("Static", "oud", pagina, nullptr, KRKON_MELDINGREGEL);
    KRKON_AddMelding(3, 203, 0, 57, &lijst);
    char buf[200];
    // With a single code the line gets the collected text.
    ToonMeldingenInDialoog(pagina, nullptr, nullptr, "Ligger", KRKON_LIJST_MODULE, 75, &lijst);
    GetWindowTextA(regel, buf, sizeof buf);
    EXPECT_EQ(std::string(buf), std::string("Onderdeel:Ligger\n") + kModule75 + "\n" + kStaal57 + "\n");
    // Without a code it is emptied, whatever the list holds; KRKON_ClearError does the same.
    ToonMeldingenInDialoog(pagina, nullptr, nullptr, "Ligger", KRKON_LIJST_MODULE, 0, &lijst);
    GetWindowTextA(regel, buf, sizeof buf);
    EXPECT_STREQ(buf, "");
    EXPECT_TRUE(Boxes().empty());
    // No message line: a message box, but not in an automatic test run.
    ToonEnPrintMeldingen(nullptr, nullptr, nullptr, KRKON_LIJST_MODULE, 0, &lijst);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "Fouten en waarschuwingen");
    EXPECT_EQ(Boxes()[0].text, std::string("Onderdeel:\n") + kStaal57 + "\n");
    KRLIB_SetQuarnTestAuto(1);
    ToonEnPrintMeldingen(nullptr, nullptr, nullptr, KRKON_LIJST_MODULE, 0, &lijst);
    EXPECT_EQ(Boxes().size(), 1u);
    KRLIB_SetQuarnTestAuto(0);
    DestroyWindow(pagina);
}

TEST_F(MeldingenTest, DialogTextStaysWithinItsTenThousandCharacters) {
    // 400 entries of 38 characters with their line breaks: some 15,000 characters.
    for (int i = 0; i < 400; ++i) KRKON_AddMelding(3, 203, 0, 0, &lijst);
    ToonMeldingenInDialoog(nullptr, nullptr, nullptr, "", KRKON_LIJST_MODULE, 0, &lijst);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text.size(), 9999u);
}

TEST_F(MeldingenTest, PrintingPageShowsAndPrints) {
    CKrgPagina pagina;
    pagina.hUitvoer = 1;
    KRKON_AddMelding(3, 203, 0, 57, &lijst);
    KRLIB_SetQuarnTestAuto(1);
    EXPECT_EQ(ToonEnPrintMeldingen(nullptr, nullptr, &pagina, KRKON_LIJST_MODULE, 0, &lijst), 1);
    KRLIB_SetQuarnTestAuto(0);
    EXPECT_EQ(Regels(pagina), (std::vector<std::string>{"LET OP:", kStaal57}));
}

}  // namespace
