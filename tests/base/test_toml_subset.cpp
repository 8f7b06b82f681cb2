/*
 * Exercises the TOML subset reader through toml::parse, which fills a Document and appends each
 * Problem, with its line, to the caller's vector instead of stopping at the first one. The keys
 * before any header go into tables[0], so a document has one table more than it has headers. The
 * tests cover escaped strings, integers, arrays spread over several lines, the line numbers kept
 * for tables, entries and array items, and text written by toml::quoted reading back unchanged.
 * They also cover recovery after broken lines, non-ASCII text outside strings and comments being
 * refused, and how values outside the subset and dotted names are kept.
 */
#include "base/toml_subset.h"

#include <gtest/gtest.h>

namespace vkm::test {
namespace {

TEST(TomlSubset, ReadsTablesKeysStringsIntegersAndArraysOverLines)
{
    std::vector<toml::Problem> problems;
    const toml::Document document = toml::parse(QStringLiteral("top = -3 # comment\n"
                                                               "\n[one]\r\n"
                                                               "s = \"a \\\"q\\\" \\\\ \\u00e9 # not a comment\"\n"
                                                               "list = [\n  \"x\", # first\n  42,\n]\n"
                                                               "empty = []\n"),
                                                problems);
    // The message is streamed only when the assertion fails, so front() is read only when problems
    // is not empty.
    ASSERT_TRUE(problems.empty()) << problems.front().message.toStdString();
    // The unnamed top table holding "top", and [one].
    ASSERT_EQ(document.tables.size(), 2u);
    EXPECT_EQ(document.tables[0].find(QStringLiteral("top"))->value.integer, -3);
    const toml::Table* one = document.find(QStringLiteral("one"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->line, 3);
    EXPECT_EQ(one->find(QStringLiteral("s"))->value.string, QStringLiteral("a \"q\" \\ é # not a comment"));
    const toml::Entry* list = one->find(QStringLiteral("list"));
    EXPECT_EQ(list->line, 5);
    ASSERT_EQ(list->value.items.size(), 2);
    EXPECT_EQ(list->value.items[0].string, QStringLiteral("x"));
    EXPECT_EQ(list->value.items[1].integer, 42);
    EXPECT_EQ(list->value.items[1].line, 7);
    EXPECT_TRUE(one->find(QStringLiteral("empty"))->value.items.isEmpty());
}

TEST(TomlSubset, QuotedTextReadsBackUnchanged)
{
    // The second text holds a quote, a backslash, a newline, a tab, a control character and a
    // non-ASCII letter, so quoted has to write each one in a form parse decodes back to the same
    // character.
    for (const QString& text : {QStringLiteral("plain"), QStringLiteral("\"\\\n\t\x01 ü")}) {
        std::vector<toml::Problem> problems;
        const toml::Document document = toml::parse(QStringLiteral("k = ") + toml::quoted(text), problems);
        ASSERT_TRUE(problems.empty());
        EXPECT_EQ(document.tables[0].find(QStringLiteral("k"))->value.string, text);
    }
}

TEST(TomlSubset, ReportsEveryBrokenLineAndGoesOn)
{
    std::vector<toml::Problem> problems;
    const toml::Document document = toml::parse(QStringLiteral("a = 06\n"
                                                               "[t u]\n"
                                                               "b = [1 2]\n"
                                                               "= 3\n"
                                                               "c = \"bad \\q\"\n"
                                                               "d = 4\n"),
                                                problems);
    std::vector<int> lines;
    for (const toml::Problem& p : problems)
        lines.push_back(p.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(document.tables[0].find(QStringLiteral("d"))->value.integer, 4) << "the good line after them is read";
}

// Table names starting with a character no key starts with (found by the fuzzer: the parser asserted on it).
TEST(TomlSubset, ATableNameThatCannotStartAKeyIsReported)
{
    for (const QString& header : {QStringLiteral("[$b]"), QStringLiteral("[[ .b]]"), QStringLiteral("[]")}) {
        SCOPED_TRACE(header.toStdString());
        std::vector<toml::Problem> problems;
        const toml::Document document =
            toml::parse(QStringLiteral("[a]\n") + header + QStringLiteral("\nx = 1\n"), problems);
        // Exactly one problem, on the header's line, so the "x = 1" after it is still read without
        // complaint.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].line, 2);
    }
    std::vector<toml::Problem> foreign;
    const toml::Document read =
        toml::parse(QStringLiteral("a = \"é ¼\" # ¼\nb¼ = 1\nc = 2 ¼\nd = '''\n¼\n'''\n"), foreign);
    ASSERT_EQ(foreign.size(), 2u) << "characters other than ASCII only in strings and comments";
    EXPECT_EQ(foreign[0].line, 2);
    EXPECT_EQ(foreign[1].line, 3);
    EXPECT_EQ(read.tables[0].find(QStringLiteral("a"))->value.string, QStringLiteral("é ¼"));

    std::vector<toml::Problem> none;
    // Nested arrays opening lines with [, a quoted table name and a name with spaces inside the
    // brackets must not be taken for bad headers.
    toml::parse(QStringLiteral("a = [\n  [1, 2],\n  [\"x\"],\n]\n[\"quoted name\"]\n[ b ]\n"), none);
    EXPECT_TRUE(none.empty()) << "arrays over lines and quoted or spaced names are no headers to refuse";
}

TEST(TomlSubset, OtherValuesAndInnerTablesKeepTheirTextAndName)
{
    std::vector<toml::Problem> problems;
    const toml::Document document =
        toml::parse(QStringLiteral("[a]\nflag = true\nratio = 1.5\n[a.b]\nc = 1\n[d]\ne.f = 2\n"), problems);
    ASSERT_TRUE(problems.empty()) << problems.front().message.toStdString();
    const toml::Table* a = document.find(QStringLiteral("a"));
    ASSERT_TRUE(a);
    // true and 1.5 are outside the subset, so they get Kind::Other, and shown gives back their
    // text as written.
    EXPECT_EQ(a->find(QStringLiteral("flag"))->value.kind, toml::Value::Kind::Other);
    EXPECT_EQ(toml::shown(a->find(QStringLiteral("flag"))->value), QStringLiteral("true"));
    EXPECT_EQ(toml::shown(a->find(QStringLiteral("ratio"))->value), QStringLiteral("1.5"));
    ASSERT_TRUE(document.find(QStringLiteral("a.b")));
    // A header naming an inner table is found by its full dotted name and keeps its own line.
    EXPECT_EQ(document.find(QStringLiteral("a.b"))->line, 4);
    ASSERT_TRUE(document.find(QStringLiteral("d.e")));
    // The dotted key e.f inside [d] creates table "d.e" holding f.
    EXPECT_EQ(document.find(QStringLiteral("d.e"))->find(QStringLiteral("f"))->value.integer, 2);
}

// A file of 100,000 tables is read whole (bench/ measures how fast).
TEST(TomlSubset, ReadsAHundredThousandTables)
{
    constexpr int Tables = 100000;
    QString text;
    for (int i = 1; i <= Tables; ++i)
        text += QStringLiteral("[t%1]\nk = %1\n").arg(i);
    std::vector<toml::Problem> problems;
    const toml::Document document = toml::parse(text, problems);
    EXPECT_TRUE(problems.empty());
    // The 100000 headers plus the top table.
    ASSERT_EQ(document.tables.size(), std::size_t(Tables + 1));
    EXPECT_EQ(document.tables.back().name, QStringLiteral("t%1").arg(Tables));
    // 2 × 100000 - 1 = 199999, the line of the last header.
    EXPECT_EQ(document.tables.back().line, 2 * Tables - 1);
    EXPECT_EQ(document.tables.back().find(QStringLiteral("k"))->value.integer, Tables);
}

} // namespace
} // namespace vkm::test
