/*
 * Checks that a fixed-length text cuts input that is too long, pads short input with blanks, and
 * ignores trailing blanks and tabs when comparing.
 */
#include "platform/fixed_text.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(FixedText, CutsPadsAndComparesWithoutTrailingFiller) {
    FixedText<5> text = "PLATE12";
    EXPECT_EQ(text.field(), "PLATE");
    text = text.field().substr(3);
    EXPECT_EQ(text.field(), "TE   ");
    EXPECT_TRUE(text == "TE \t");
    EXPECT_TRUE(text == FixedText<9>("TE"));
    EXPECT_TRUE(text == FixedText<5>("TE"));
    EXPECT_FALSE(text == " TE");
    EXPECT_TRUE(FixedText<3>().blank());
}

}  // namespace
}  // namespace korvane
