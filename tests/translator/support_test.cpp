#include "support/fields.h"
#include "support/textfile.h"

#include <gmock/gmock.h>

using namespace tess;
using testing::ElementsAre;

namespace {

std::vector<std::string> linesReadFrom(const std::string& contents, bool strip = true) {
    TextFile file("text", contents);
    std::vector<std::string> lines;
    while (const Token line = readLine(file, strip))
        lines.emplace_back(*line);
    return lines;
}

TEST(TextLines, LoseCommentsAndTrailingBlanks) {
    const std::string text = " abc \t// remark\n// remark\nputs(\"a//b\");\r\nlast";
    EXPECT_THAT(linesReadFrom(text), ElementsAre(" abc", "", "puts(\"a", "last"));
    EXPECT_EQ(linesReadFrom(text, false).front(), " abc \t");
}

TEST(TextLines, AreCutIntoPiecesOf255Characters) {
    const std::string x254(254, 'x');
    EXPECT_THAT(linesReadFrom(x254 + "yz\n"), ElementsAre(x254 + "y", "z"));
    EXPECT_THAT(linesReadFrom(x254 + "\r\nnext\r\n"), ElementsAre(x254, "next"));
    EXPECT_THAT(linesReadFrom("a//" + x254 + "\n"), ElementsAre("a", "xx"));
}

TEST(TextLines, ContinueAfterABackslash) {
    const struct {
        std::string rest;
        bool keepLineBreaks;
        std::optional<std::string> joined;
    } cases[] = {
        {"b\\ // remark\nc\nd\n", true, "a\nb\nc"},
        {"b\n", false, "a\\b"},
        {"", true, "a\n"},
        {"bcde\n", true, std::nullopt},
    };
    for (const auto& row : cases) {
        TextFile file("text", row.rest);
        std::string text = "a\\";
        const bool fits = readContinuedLine(text, 5, file, row.keepLineBreaks);
        EXPECT_EQ(fits ? std::optional(text) : std::nullopt, row.joined) << row.rest;
    }
}

TEST(SearchPath, AnEmptyEntryIsNotTheRoot) {
    EXPECT_TRUE(findFileInPath("dev/null", ";/"));
    EXPECT_FALSE(findFileInPath("dev/null", ";none"));
}

TEST(Fields, Identifiers) {
    EXPECT_EQ(getIdentifier("y = a1 + 2b", 2), "a1");
    EXPECT_EQ(getIdentifier("y = a1 + 2b", 3), "b");
    EXPECT_EQ(getIdentifier("y = a1 + 2b", 4), std::nullopt);
    EXPECT_EQ(getIdentifier("y", 0), std::nullopt);
    EXPECT_EQ(getIdentifier("\xe4_x\xe4y", 1), "_x");
}

TEST(Fields, Words) {
    EXPECT_EQ(getWord("U1, 2, -IN", 3), "-IN");
    EXPECT_EQ(getWord("+5 x.y-z", 2), "x.y-z");
    EXPECT_EQ(getWord(".5", 1), "5");
    EXPECT_EQ(getWord("a b", 3), std::nullopt);
}

TEST(Fields, EverySeparatorCounts) {
    EXPECT_EQ(getField("a  b c", ' ', 2), "b");
    EXPECT_EQ(getField("a  b c", ' ', 3), "b");
    EXPECT_EQ(getField("a  b c", ' ', 4), "c");
    EXPECT_EQ(getField("a; b c", ';', 2), "b");
    EXPECT_EQ(getField("a;;b", ';', 2), "");
    EXPECT_EQ(getField("a; ", ';', 2), std::nullopt);
    EXPECT_EQ(getField("a\tb", ' ', 2), std::nullopt);
}

} // namespace
