// The glossary list of the reports and the text splitter of the general services library.
#include <cstring>
#include <string>

#include "krtest.h"
#include "plat_krlib.h"

namespace {

class Woordenlijst : public krtest::Test {};

TEST_F(Woordenlijst, ListKeepsOrderAndRefusesRepeats) {
  EXPECT_EQ(KRLIB_GetVerklarendeWoordenlijstCount(), 0);
  EXPECT_EQ(KRLIB_AddVerklarendeWoordenlijstItem(47741, 1), 1);
  EXPECT_EQ(KRLIB_AddVerklarendeWoordenlijstItem(47705, 1), 1);
  EXPECT_EQ(KRLIB_AddVerklarendeWoordenlijstItem(47741, 1), 0);
  EXPECT_EQ(KRLIB_AddVerklarendeWoordenlijstItem(47741, 0), 1);
  EXPECT_EQ(KRLIB_GetVerklarendeWoordenlijstCount(), 3);
  EXPECT_EQ(KRLIB_GetVerklarendeWoordenlijstItem(0), 47741);
  EXPECT_EQ(KRLIB_GetVerklarendeWoordenlijstItem(1), 47705);
  EXPECT_EQ(KRLIB_GetVerklarendeWoordenlijstItem(3), 0);
  EXPECT_EQ(KRLIB_GetVerklarendeWoordenlijstItem(-1), 0);
  KRLIB_FreeVerklarendeWoordenlijstItems();
  EXPECT_EQ(KRLIB_GetVerklarendeWoordenlijstCount(), 0);
}

TEST_F(Woordenlijst, SplitAtSeparators) {
  char t[] = "a~bb~~c~";
  char* s[40] = {};
  // Five pieces: a, bb, the empty one between the tildes, c and the empty one after the last.
  ASSERT_EQ(KRLIB_SplitTxt(t, "~", s, 40), 5);
  EXPECT_STREQ(s[0], "a");
  EXPECT_STREQ(s[1], "bb");
  EXPECT_STREQ(s[2], "");
  EXPECT_STREQ(s[3], "c");
  EXPECT_STREQ(s[4], "");
  // At most `max` pieces: the last holds no separator beyond it.
  char u[] = "1~2~3~4";
  ASSERT_EQ(KRLIB_SplitTxt(u, "~", s, 2), 2);
  EXPECT_STREQ(s[1], "2");
}

}  // namespace
