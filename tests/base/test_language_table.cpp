/*
 * Tests LanguageTable, which reads a section of a UTF-16 little-endian INI text, along with
 * findLanguageKey and withArguments. A final group of tests compares the shipped tables with a
 * tab-separated key list. utf16le and tableOf build the test input bytes in the same format the
 * shipped files use.
 */
#include "base/language_table.h"
#include "base/resources.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

namespace vkm {
namespace {

// Each UTF-16 code unit is written low byte first. For example, 'A' (0x0041) becomes 41 00.
QByteArray utf16le(const QString& text, bool byteOrderMark = true)
{
    QByteArray bytes = byteOrderMark ? QByteArray("\xFF\xFE", 2) : QByteArray();
    for (QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// Blanks around '=' inside a quoted entry are trimmed, so Str274 reads "Volume +".
const QString SmallTable = QStringLiteral("[lang2]\r\n\r\n\"Str001=Reset\"\r\n\"Str274 = Volume +\"\r\n");

TEST(LanguageTable, ReadsUtf16WithOrWithoutByteOrderMark)
{
    for (bool mark : {true, false}) {
        const LanguageTable table = LanguageTable::parse(utf16le(SmallTable, mark), "lang2");
        // Key lookup ignores case, so "str001" finds Str001.
        EXPECT_EQ(table.text("str001"), "Reset") << "byte-order mark " << mark;
        EXPECT_EQ(table.text("Str274"), "Volume +") << "byte-order mark " << mark;
    }
}

struct DamagedCase {
    const char* name;
    QByteArray bytes;
    const char* section;
    const char* str001;
};

// Removing the last byte of cutInsideQuote leaves an odd count. That half unit is dropped, so
// "Res" loses its "s" and gives "Re". A big-endian mark is not recognised, so the text decodes as
// something else and no section is found.
TEST(LanguageTable, DamagedDataGivesDefinedTexts)
{
    const QByteArray whole = utf16le(SmallTable);
    const QByteArray cutInsideQuote = utf16le("[lang2]\r\n\"Str001=Res");
    const DamagedCase cases[] = {
        {"odd byte count drops the last byte", whole + QByteArray(1, 'x'), "lang2", "Reset"},
        {"unterminated quote runs to the end", cutInsideQuote, "lang2", "Res"},
        {"half a code unit at the end", cutInsideQuote.left(cutInsideQuote.size() - 1), "lang2", "Re"},
        {"missing section", whole, "lang3", ""},
        {"no bytes", QByteArray(), "lang2", ""},
        {"only the byte-order mark", QByteArray("\xFF\xFE", 2), "lang2", ""},
        {"a single byte", QByteArray(1, '\xFF'), "lang2", ""},
        {"big-endian text is not recognised", QByteArray("\xFE\xFF\0[\0l", 6), "lang2", ""},
    };
    for (const DamagedCase& c : cases)
        EXPECT_EQ(LanguageTable::parse(c.bytes, c.section).text("Str001"), c.str001) << c.name;
}

// Set numbers outside the shipped sets give empty tables, both from loading and from the kept
// copy.
TEST(LanguageTable, UnknownSetNumbersGiveEmptyTables)
{
    for (int set : {0, 4, -1}) {
        EXPECT_TRUE(LoadLanguageTable(set).entries().isEmpty()) << set;
        EXPECT_EQ(languageTable(set).text("Title"), "") << set;
    }
}

LanguageTable tableOf(const QString& section, const QString& lines)
{
    return LanguageTable::parse(utf16le("[" + section + "]\r\n" + lines), section);
}

struct FindCase {
    const char* name;
    QString text;
    const char* key;
};

// Tables are searched in order, and a match in a later table replaces an earlier one. Keys are
// built from plain numbers up to 800, so "Str5" is found but "Str005" never is. The empty text
// matches Str800 because an absent key gives "" and 800 is the highest number in the last table.
TEST(findLanguageKey, LastMatchOfKeysWithoutLeadingZerosWins)
{
    const std::array<LanguageTable, LanguageSetCount> tables = {
        tableOf("lang1", "\"Str300=Twice\" \"Str5=Short\" \"Str005=Padded\" \"Str801=Beyond\" \"Str800=Top\""),
        tableOf("lang2", "\"Str200=Twice\" \"Str150=Same\" \"Str250=Same\""),
        tableOf("lang3", "\"Str100=Case\""),
    };
    const FindCase cases[] = {
        {"the last table wins over a higher number", "Twice", "Str200"},
        {"the highest number wins within a table", "Same", "Str250"},
        {"a key written without leading zeros is found", "Short", "Str5"},
        {"a three-digit key below 100 is never found", "Padded", ""},
        {"numbers above 800 are not searched", "Beyond", ""},
        {"800 is searched", "Top", "Str800"},
        {"comparison is case-sensitive", "case", ""},
        {"unknown text", "Nowhere", ""},
        {"an empty text matches the absent Str800", "", "Str800"},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(findLanguageKey(c.text, tables), c.key) << c.name;
}

// "Reset" stands only under Str001, which the search never builds, since that key has a leading
// zero.
TEST(findLanguageKey, SearchesTheShippedTables)
{
    const FindCase cases[] = {
        {"Stop stands under Str271, Str284 and Str401", "Stop", "Str401"},
        {"a table-1 text", QString::fromUtf8("宏文件长度超出范围"), "Str103"},
        {"a table-3 text", "FireMacro_7", "Str606"},
        {"Reset is only under Str001", "Reset", ""},
        {"a macro name", "MyMacro", ""},
    };
    for (const FindCase& c : cases)
        EXPECT_EQ(findLanguageKey(c.text), c.key) << c.name;
}

// The shipped tables hold exactly the texts of the key list.
struct KeyListRow {
    QString key;
    // The array is indexed by set number minus one.
    std::array<std::optional<QString>, LanguageSetCount> texts; // nothing when the table lacks the key
};

QString unquoted(const QString& cell)
{
    EXPECT_TRUE(cell.size() >= 2 && cell.startsWith('"') && cell.endsWith('"')) << cell.toStdString();
    return cell.mid(1, cell.size() - 2);
}

// Each row holds four tab-separated cells: the key and the quoted texts of tables 1, 2 and 3. The
// third text cell may also be "=" (same as table 2) or "absent". Blank lines and lines starting
// with '#' are skipped.
std::vector<KeyListRow> readKeyList()
{
    QFile file(QStringLiteral(VKM_KEY_LIST_PATH));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << VKM_KEY_LIST_PATH;
    std::vector<KeyListRow> rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList cells = line.split('\t');
        EXPECT_EQ(cells.size(), 4) << line.toStdString();
        // A row with the wrong cell count is reported and skipped, so one bad line does not hide
        // the checks of the others.
        if (cells.size() != 4)
            continue;
        KeyListRow row{cells[0], {unquoted(cells[1]), unquoted(cells[2]), std::nullopt}};
        if (cells[3] == "=")
            row.texts[2] = row.texts[1];
        else if (cells[3] != "absent")
            row.texts[2] = unquoted(cells[3]);
        rows.push_back(row);
    }
    return rows;
}

// Every placeholder is filled in one pass, so an argument holding "%2" is not filled again. A
// placeholder with no argument is kept, and "%12" reads as number 12.
TEST(withArguments, FillsEachPlaceholderOnceFromItsArgument)
{
    struct Case {
        const char* text;
        QStringList args;
        const char* expected;
    };
    const Case cases[] = {
        {"%1 is not a value of %2.", {"%2", "VID"}, "%2 is not a value of VID."}, // user text holding a placeholder
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 of %3", {"x"}, "x of %3"},             // no argument: kept
        {"100% sure, %1%", {"7"}, "100% sure, 7%"}, // a percent sign that is no placeholder
        {"%12 and %1", {"a"}, "%12 and a"},         // two digits read as one number, as QString::arg does
        {"ends with %", {"a"}, "ends with %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(withArguments(QString::fromUtf8(c.text), c.args), QString::fromUtf8(c.expected)) << c.text;
}

// The check runs both ways. Each listed key must be present, or absent, as the list says, with the
// exact text. The keys stored in the table must then equal the expected set.
TEST(ShippedLanguageTables, HoldExactlyTheKeyListTexts)
{
    const std::vector<KeyListRow> rows = readKeyList();
    // Every key of the shipped tables is listed; the list holds at least the 171 keys the program started with.
    ASSERT_GE(rows.size(), 171u);
    for (int set = 1; set <= LanguageSetCount; ++set) {
        const LanguageTable table = LoadLanguageTable(set);
        QSet<QString> expectedKeys;
        for (const KeyListRow& row : rows) {
            const std::optional<QString>& expected = row.texts[static_cast<std::size_t>(set - 1)];
            EXPECT_EQ(table.contains(row.key), expected.has_value()) << "set " << set << " " << row.key.toStdString();
            if (expected) {
                expectedKeys.insert(row.key);
                EXPECT_EQ(table.text(row.key), *expected) << "set " << set << " " << row.key.toStdString();
            }
        }
        QSet<QString> storedKeys;
        for (const IniEntry& entry : table.entries()) {
            // Duplicate keys in entries() would be hidden by text() lookups, so repeats are
            // counted here.
            EXPECT_FALSE(storedKeys.contains(entry.key)) << "set " << set << " repeats " << entry.key.toStdString();
            storedKeys.insert(entry.key);
        }
        EXPECT_EQ(storedKeys, expectedKeys) << "set " << set;
    }
}

TEST(ShippedLanguageTables, SpotChecksOfTheKeyList)
{
    EXPECT_EQ(languageTable(1).text("FontName"), QString::fromUtf8("宋体"));
    EXPECT_EQ(languageTable(2).text("Title"), "MOUSE");
    EXPECT_EQ(languageTable(3).text("Title"), "Gaming Mouse");
    EXPECT_EQ(languageTable(1).text("Str700"), QString::fromUtf8("'后退'+'右键'组合键切换灯光模式"));
    EXPECT_EQ(languageTable(2).text("Str701"), "Press 'Middle Key' 3s Switch Office/Gaming Mode");
    EXPECT_EQ(languageTable(3).text("Str274"), "Volume Up");
    EXPECT_EQ(languageTable(3).text("Str512"), "Clear");
    for (int set : {1, 2})
        EXPECT_TRUE(languageTable(set).contains("Str101") && languageTable(set).text("Str101").isEmpty());
    EXPECT_EQ(languageTable(3).text("Str101"), "Please check your device is attached to USB port");
    EXPECT_FALSE(languageTable(3).contains("Str016"));
    EXPECT_FALSE(languageTable(3).contains("Str707"));
}

// Checks the raw bytes. They must start with the byte-order mark and have an even length, and
// every line must end in CR LF, with no lone LF. The first line must be the [langN] header, and
// every other line must be blank or a quoted entry holding '='.
TEST(ShippedLanguageTables, AreQuotedUtf16LinesWithCrLf)
{
    for (int set = 1; set <= LanguageSetCount; ++set) {
        const QByteArray bytes = loadResource(QStringLiteral("LANG%1").arg(set));
        ASSERT_TRUE(bytes.startsWith("\xFF\xFE")) << "set " << set;
        ASSERT_EQ(bytes.size() % 2, 0) << "set " << set;
        const QString text = decodeLanguageTableText(bytes);
        ASSERT_TRUE(text.endsWith("\r\n")) << "set " << set;
        EXPECT_EQ(text.count("\r\n"), text.count('\n')) << "set " << set << ": every line ends with CR LF";
        // The final CR LF is removed first, so the split gives no empty trailing line.
        const QStringList lines = text.left(text.size() - 2).split("\r\n");
        EXPECT_EQ(lines.first(), QStringLiteral("[lang%1]").arg(set));
        for (const QString& line : lines.mid(1)) {
            const bool quotedEntry =
                line.size() >= 2 && line.startsWith('"') && line.endsWith('"') && line.contains('=');
            EXPECT_TRUE(line.isEmpty() || quotedEntry) << "set " << set << ": " << line.toStdString();
        }
    }
}

} // namespace
} // namespace vkm
