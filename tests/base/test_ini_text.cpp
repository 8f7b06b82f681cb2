/*
 * Tests the INI text helpers. splitIniItems breaks text into items at blanks and control
 * characters and follows its quote rules. IniDocument::parse reads section headers and key=value
 * lines, and its lookups ignore the case of both section and key. value() gives an empty string
 * for anything absent, so contains() is the only way to tell an empty value from a missing key.
 */
#include "base/ini_text.h"

#include <gtest/gtest.h>

namespace vkm {
namespace {

struct SplitCase {
    const char* name;
    QString text;
    QStringList items;
};

TEST(SplitIniItems, FollowsTheQuoteAndBlankRules)
{
    // A quote opens a quoted item only at the item's start, and a doubled quote inside one reads
    // as a single quote. The "\x01" literal is split from "b" because a hex escape would otherwise
    // also swallow the b. The NUL case is built with an explicit length of 7 so the string really
    // holds the NUL.
    const SplitCase cases[] = {
        {"empty text", "", {}},
        {"blanks, tabs and line ends separate", "  a b\tc\r\nd \r\n", {"a", "b", "c", "d"}},
        {"quoted item keeps blanks", "\"Str001=Default Setting\" x", {"Str001=Default Setting", "x"}},
        {"doubled quote reads as one", "\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"empty quoted item", "\"\" a", {"", "a"}},
        {"unterminated quote runs to the end", "a \"open text \r\n more", {"a", "open text \r\n more"}},
        {"item ends at its closing quote", "\"ab\"cd", {"ab", "cd"}},
        {"quote inside an unquoted item is plain", "ab\"c d\"", {"ab\"c", "d\""}},
        {"control characters separate",
         QString("a\x01"
                 "b\x1f"
                 "c"),
         {"a", "b", "c"}},
        {"NUL ends the text", QString::fromUtf16(u"a b\0c d", 7), {"a", "b"}},
        {"text beyond ASCII stays", QString::fromUtf8("\"Title=青鹞 游戏\""), {QString::fromUtf8("Title=青鹞 游戏")}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(splitIniItems(c.text), c.items) << c.name;
}

// Lines before the first header are dropped. Headers are trimmed inside and outside the brackets,
// and ';' lines and blank lines are skipped. A line splits at its first '=', so the value "a=b"
// survives, and a line with no '=' is dropped.
TEST(IniDocument, ReadsSectionsAndEntries)
{
    const IniDocument doc = IniDocument::parse({
        "Orphan=dropped before the first header",
        "  [ Lang2 ]  ",
        "; Str001=a comment",
        "",
        "Str001  =  Reset  ",
        "Str002=a=b",
        "no equals sign here",
        "=empty key",
        "Str101=",
        "[other]",
        "Str001=elsewhere",
    });

    ASSERT_EQ(doc.sections().size(), 2);
    EXPECT_EQ(doc.sections()[0].name, "Lang2");
    // The four entries are Str001, Str002, the empty key and Str101.
    EXPECT_EQ(doc.sections()[0].entries.size(), 4);

    EXPECT_EQ(doc.value("lang2", "STR001"), "Reset");
    EXPECT_EQ(doc.value("LANG2", "Str002"), "a=b");
    EXPECT_EQ(doc.value("lang2", ""), "empty key");
    EXPECT_TRUE(doc.contains("lang2", "Str101"));
    // Str101 exists with an empty value, while Str003 does not exist; value() gives "" for both.
    EXPECT_EQ(doc.value("lang2", "Str101"), "");
    EXPECT_EQ(doc.value("other", "Str001"), "elsewhere");

    EXPECT_FALSE(doc.contains("lang2", "Orphan"));
    EXPECT_FALSE(doc.contains("lang2", "; Str001"));
    EXPECT_FALSE(doc.contains("lang2", "no equals sign here"));
    EXPECT_FALSE(doc.contains("lang2", "Str003"));
    EXPECT_EQ(doc.value("lang2", "Str003"), "");
    EXPECT_EQ(doc.value("missing", "Str001"), "");
}

TEST(IniDocument, LaterEntriesOfAKeyWin)
{
    // Both header spellings are found for "org", and the three Num_Order lines count as one key.
    // The last line, with value 2, wins.
    const IniDocument doc = IniDocument::parse({"[org]", "Num_Order=0", "num_order=1", "[ORG]", "Num_Order=2", "X=1"});
    EXPECT_EQ(doc.value("org", "Num_Order"), "2");
    EXPECT_EQ(doc.value("org", "x"), "1");
}

} // namespace
} // namespace vkm
