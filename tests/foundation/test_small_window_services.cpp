// Static texts with their highlight, the combo box from a text group, child rectangles and the
// unique numbered-text list.
#include <gtest/gtest.h>

#include "QnControls.h"
#include "krdialog.h"
#include "krtest.h"

namespace {

class SmallWindowServices : public krtest::Test {
protected:
    void SetUp() override {
        krtest::Test::SetUp();
        win32::RegisterDialogTemplate(MAKEINTRESOURCE(960), krtest::Template({krtest::Static(10), krtest::Combo(20, false)}));
        dlg = win32::CreateDialogFromTemplate(MAKEINTRESOURCE(960), nullptr, nullptr, 0);
    }
    HWND dlg = nullptr;
};

TEST_F(SmallWindowServices, StaticTextsAreRedOnlyWhenHighlightedAndNotEmpty) {
    CBCGPStatic line;
    ASSERT_TRUE(line.SubclassWindow(GetDlgItem(dlg, 10)));
    SetVensterTekst(line.m_hWnd, "Te groot", true);
    EXPECT_EQ(krtest::Text(dlg, 10), "Te groot");
    EXPECT_EQ(line.m_clrText, 0x0000FFu);  // red 255 in the low byte
    SetStaticTekst(&line, "", true);
    EXPECT_EQ(line.m_clrText, 0u);
    line.UnsubclassWindow();
    SetVensterTekst(GetDlgItem(dlg, 10), "plain", true);
    EXPECT_EQ(krtest::Text(dlg, 10), "plain");
}

TEST_F(SmallWindowServices, ComboFromATextGroup) {
    win32::SetModuleResource(TextLib(), "QN-TEKST", "COMBO_RCT_TEST", "een\ntwee\n#CHECKLINE_x\nvier\nvijf\n");
    HWND combo = GetDlgItem(dlg, 20);
    QnCombo_VulUitRct(dlg, 20, "COMBO_RCT_TEST", 0, -1, nullptr, 10, 12);
    ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(i), 0), 10 + i);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
    win32::SetModuleResource(TextLib(), "QN-TEKST", "COMBO_RCT_SEP", "staal;x;3\nhout\n");
    QnCombo_VulUitRct(dlg, 20, "COMBO_RCT_SEP", 0, -1, ";", 0, 77);
    EXPECT_EQ(krtest::Selection(dlg, 20), -1);  // 77 is carried by no item
    char text[16];
    SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "staal");
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 0, 0), 3);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 1, 0), 0);
}

TEST_F(SmallWindowServices, ChildRectanglesAndTheUniqueList) {
    HWND parent = CreateWindowExA(0, "Static", "", WS_VISIBLE, 100, 50, 400, 300, nullptr, nullptr, nullptr, nullptr);
    HWND child = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 20, 30, 40, parent, nullptr, nullptr, nullptr);
    RECT r{};
    ASSERT_TRUE(GetChildRect(child, nullptr, &r));
    EXPECT_EQ(r.left, 110);
    EXPECT_EQ(r.top, 70);
    ASSERT_TRUE(GetChildRect(child, parent, &r));
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.bottom, 60);
    EXPECT_FALSE(GetChildRect(nullptr, parent, &r));
    KrGlobalArray list;
    Lijst_InitUniek(&list);
    EXPECT_TRUE(Lijst_VoegToeUniek(&list, 1, 7, "tekst"));
    EXPECT_TRUE(Lijst_VoegToeUniek(&list, 1, 7, "tekst"));
    EXPECT_EQ(list.count, 1);
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(Lijst_VoegToeUniek(&list, 2, i, "n"));
    EXPECT_EQ(list.count, 12);
    Lijst_FreeUniek(&list);
}

}  // namespace
