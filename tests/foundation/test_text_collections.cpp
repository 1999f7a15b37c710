#include <string>

#include "CQnRct.h"
#include "krtest.h"

namespace {

// Runs f and answers whether it threw the MFC exception E (as a pointer).
template <class E, class F>
bool Throws(F f) {
    try {
        f();
    } catch (E* e) {
        e->Delete();
        return true;
    } catch (CException* e) {
        e->Delete();
    }
    return false;
}

// Collections read from a small module of their own.
class TextCollectionTest : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        module_ = win32::CreateResourceModule("texts", krtest::FixturePath("none"));
    }
    void TearDown() override {
        FreeLibrary(module_);
        QnRct_NeeJa_Reset();
        krtest::Test::TearDown();
    }
    void Resource(const char* name, const std::string& text) {
        win32::SetModuleResource(module_, "QN-TEKST", name, text + std::string(1, '\0'));
    }
    QnRctOptions* Options(bool numbered = false, const char* separator = "\n") {
        QnRctOptions* o = QnRct_DefaultOptions();
        o->module = module_;
        o->numbered = numbered;
        o->separator = separator;
        return o;
    }
    HMODULE module_ = nullptr;
};

TEST_F(TextCollectionTest, ItemsAreTheRunsBetweenSeparators) {
    Resource("TWO", "a\n\nb\n");
    CQnRct two("TWO", Options());
    EXPECT_EQ(two.GetAantal(), 2);
    EXPECT_EQ(two.GetTekst(0), "a");
    EXPECT_EQ(two.GetTekst(1), "b");

    Resource("MIXED", "x;y\nz");
    CQnRct mixed("MIXED", Options(false, ";\n"));
    ASSERT_EQ(mixed.GetAantal(), 3);
    EXPECT_EQ(mixed.GetTekst(2), "z");

    std::string many;
    for (int i = 0; i < 25; ++i) many += "item" + std::to_string(i) + "\n";
    Resource("MANY", many);
    CQnRct grown("MANY", Options());
    EXPECT_EQ(grown.GetAantal(), 25);
    EXPECT_EQ(grown.GetTekst(24), "item24");
}

TEST_F(TextCollectionTest, EmptyAndMissingResources) {
    Resource("EMPTY", "");
    CQnRct empty("EMPTY", Options());
    EXPECT_EQ(empty.GetAantal(), 0);
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { empty.GetTekst(0); }));

    CQnRct missing("NO_SUCH_GROUP", Options());
    EXPECT_EQ(missing.GetAantal(), 10);
    EXPECT_EQ(missing.GetTekst(9), "");
    EXPECT_TRUE(Throws<CInvalidArgException>([&] { missing.GetTekst(10); }));
    EXPECT_TRUE(Boxes().empty());  // a missing collection is silent
    EXPECT_EQ(QnRct_GetResTekst("NO_SUCH_GROUP", 5, 0, 3), "?");
}

TEST_F(TextCollectionTest, NumberedCollectionsAnswerByNumber) {
    Resource("NUMBERED", "10;Ten\n20;Twenty\n");
    CQnRct numbered("NUMBERED", Options(true));
    EXPECT_EQ(numbered.GetTekst(20), "Twenty");
    EXPECT_EQ(numbered.GetTekst(15), "Ten");  // an unknown number answers the first item
    EXPECT_EQ(numbered.GetAantal(), 2);
    EXPECT_EQ(numbered.GetTekstChecked(20, 0, 19), "?");

    Resource("TWICE", "5;first\n5;second\n");
    CQnRct twice("TWICE", Options(true));
    EXPECT_EQ(twice.GetTekst(5), "second");

    Resource("ZERO", "0;Zero\n");
    EXPECT_TRUE(Throws<CNotSupportedException>([&] { CQnRct zero("ZERO", Options(true)); }));
}

TEST_F(TextCollectionTest, PictureItemsBecomeFixedWidthFormats) {
    Resource("TABLE", "~%AAAA|%III\nplain %s %DDD\n~%% %.FF\n");
    CQnRct table("TABLE", Options());
    EXPECT_EQ(table.GetTekst(0), "%-5s|%4d");
    EXPECT_EQ(table.GetTekst(1), "");  // without the '~' nothing is converted: no format
    EXPECT_EQ(table.GetTekst(2), "%% %4.2f");

    // A picture item longer than the working buffer grows instead of overrunning it.
    std::string wide = "~";
    for (int i = 0; i < 400; ++i) wide += "%A|";
    Resource("WIDE", wide);
    CQnRct grown("WIDE", Options());
    EXPECT_EQ(grown.GetTekst(0).GetLength(), 400 * 5);
}

TEST(PictureField, ConversionsOfEachLetter) {
    struct Case {
        const char* field;
        const char* format;
        int length;
    } cases[] = {
        {"%AAAA", "%-5s", 5},        {"%BBB", "%-4.4s", 4},        {"%CCC", "%4.4s", 4},
        {"%DDDD.DD", "%8.2lf", 8},   {"%DDD", "%4.0lf", 4},        {"%.FF", "%4.2f", 4},
        {"%EEEEEEEEEE", "%11.3e", 11}, {"%GGG.GG", "%7.0g", 7},    {"%III", "%4d", 4},
        {"%SS", "%3s", 3},           {"%aa", "%3s", 3},            {"%DD.FF", "%4.0lf", 4},
        {"%%", "", 0},               {"%HH", "", 0},               {"%.II", "", 0},
        {"x%AA", "", 0},
    };
    for (const Case& c : cases) {
        char out[30] = "";
        EXPECT_EQ(QnRct_VasteBreedte(c.field, out, sizeof out), c.length) << c.field;
        if (c.length) {
            EXPECT_STREQ(out, c.format) << c.field;
        }
    }
}

TEST_F(TextCollectionTest, CodeDependentItemsAreResolvedWhenACodeIsNamed) {
    Resource("NORM", "{norm}|EC-NL:Dutch %s|ELSE:other|\nsame\n{norm}|NEN:old|\n");
    int16_t code = 2;
    QnRctOptions* o = Options();
    o->code = &code;
    CQnRct resolved("NORM", o);
    EXPECT_EQ(resolved.GetTekst(0), "Dutch %s");
    EXPECT_EQ(resolved.GetTekst(1), "same");
    EXPECT_EQ(resolved.GetTekst(2), "{norm}|NEN:old|");  // no alternative for the code
    CQnRct raw("NORM", Options());
    EXPECT_EQ(raw.GetTekst(0), "{norm}|EC-NL:Dutch %s|ELSE:other|");
    raw.PasNormToe(3);
    EXPECT_EQ(raw.GetTekst(0), "other");

    // A text longer than 499 characters is resolved whole.
    std::string tail(600, 'x');
    Resource("LONG", "{norm}|ELSE:" + tail + "|");
    CQnRct longText("LONG", Options());
    longText.PasNormToe(2);
    EXPECT_EQ(longText.GetTekst(0), CString(tail));
}

TEST_F(TextCollectionTest, ReloadsReplaceTheItems) {
    Resource("FIRST", "1;een\n2;twee\n3;drie\n");
    win32::SetModuleResource(module_, "QN-TEKST", MAKEINTRESOURCE(18113), std::string("x;y;z\0", 6));
    QnRctOptions* o = Options(true);
    CQnRct texts(o);  // not loaded, and not numbered whatever the options say
    EXPECT_EQ(texts.GetAantal(), 10);
    texts.LaadNaam("FIRST", "\n");
    EXPECT_EQ(texts.GetAantal(), 3);
    EXPECT_EQ(texts.GetTekst(0), "1;een");
    texts.LaadNummer(18113, ";");
    EXPECT_EQ(texts.GetAantal(), 3);
    EXPECT_EQ(texts.GetTekst(2), "z");
}

TEST_F(TextCollectionTest, ItemsWithBadConversionsAreRefused) {
    Resource("BAD", "goed %d\nslecht %n\n~%DDD %y\n");
    CQnRct bad("BAD", Options());
    ASSERT_EQ(bad.GetAantal(), 3);
    EXPECT_EQ(bad.GetTekst(0), "goed %d");
    EXPECT_EQ(bad.GetTekst(1), "");
    EXPECT_EQ(bad.GetTekst(2), "");
    EXPECT_NE(win32::DebugOutput().find("refused"), std::string::npos);
}

TEST_F(TextCollectionTest, CollectionsOfTheLanguageLibrary) {
    EXPECT_EQ(QnRct_NeeJa(0), "Nee");
    EXPECT_EQ(QnRct_NeeJa(1), "Ja");
    EXPECT_EQ(QnRct_NeeJa(2), "?");
    EXPECT_EQ(QnRct_NeeJa(-1), "?");
    EXPECT_EQ(QnRct_GetResTekst("TXT_NEEJA", 1, 0, 1), "Ja");
    EXPECT_EQ(QnRct_GetResTekst("TXT_NEEJA", 2, 0, 1), "?");
}

}  // namespace
