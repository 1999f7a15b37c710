// The arbitrary steel member's host record: its fixed 472-byte layout.
#include <gtest/gtest.h>

#include "StaalWillekeurigeStaaf.h"

namespace {

TEST(WillekeurigeStaafRecord, SizeIsFixed) { EXPECT_EQ(sizeof(STR_STAAL_WILLEKEURIGESTAAF), 472u); }

}  // namespace
