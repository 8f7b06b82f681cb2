/*
 * Checks importImageText, which takes an edited copy of the editor's exported image text and sends
 * to the mouse only what differs from the current state. Each test builds the export, edits exact
 * substrings, and then inspects four things: the outcome's problems, its result, the list of
 * written areas and the frames the fake mouse received. An unchanged text must send nothing, and
 * each kind of change must go by its own write path. Any problem must stop all writing and be
 * reported against its line, in the language set in force.
 */
#include "write_fixture.h"

#include "editor/image_text.h"
#include "editor/text_import.h"

namespace vkm::test {
namespace {

using TextImport = WritePathTest;

// The editor's image as an export writes it.
QString exportedText(const AppState& state)
{
    // The export is of the image with the section copies joined in, so edits held in the copies
    // but not yet in state.image still appear in the text.
    DeviceImage image = state.image;
    joinImage(state.copies, image);
    return writeImageText(image);
}

QString replaced(QString text, const QString& from, const QString& to)
{
    // A search string that no longer occurs would leave the text unchanged and let a test pass
    // without testing anything; this expectation fails instead and names the string.
    EXPECT_TRUE(text.contains(from)) << from.toStdString();
    return text.replace(from, to);
}

TEST_F(TextImport, AnUnchangedTextSendsNoFrame)
{
    const TextImportOutcome outcome = importImageText(state, memory, exportedText(state), 1);
    EXPECT_TRUE(outcome.problems.empty());
    EXPECT_TRUE(outcome.result.done());
    EXPECT_TRUE(outcome.written.isEmpty());
    EXPECT_TRUE(mouse.sentReports().empty());
}

TEST_F(TextImport, EachChangeGoesByItsPagePath)
{
    struct Case {
        const char* from;
        const char* to;
        std::vector<FeatureReport> frames; // exactly what is sent
        const char* written;
    };
    // Each case is one replacement. Its frames are compared whole and in order, so an extra or
    // reordered frame fails the case.
    const Case cases[] = {
        // DpiLevels::setColour: one three-byte live write at 87 + 3.
        {"\"#FF8000\", \"#FFFF00\", \"#00FF00\", \"#00FFFF\", \"#0000FF\", \"#8000FF\"",
         "\"#123456\", \"#FFFF00\", \"#00FF00\", \"#00FFFF\", \"#0000FF\", \"#8000FF\"",
         {frame({0x40, 0x05, 0x00, 90, 0x12, 0x34, 0x56, 0x03})},
         "DPI levels"},
        // Lighting::chooseMode: byte 165.
        {"mode = 4 ", "mode = 2 ", {frame({0x40, 0x05, 0x00, 165, 0x02, 0x00, 0x00, 0x01})}, "lighting"},
        // A byte without a model (the USB text's first letter): one live write of just that byte.
        {"0x006F = \"48\"",
         "0x006F = \"4A\"",
         {frame({0x40, 0x05, 0x00, 0x6F, 0x4A, 0xFF, 0xFF, 0x01})},
         "other settings"},
        // A patch code byte: a stored write of that one byte.
        {"0x0400 = \"02 00",
         "0x0400 = \"03 00",
         {storedWriteCommand(0x400, 1), frame({0x41, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})},
         "other stored bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Each case starts from the shipped state, so an earlier import cannot change what the
        // next export contains.
        startOver();
        const TextImportOutcome outcome =
            importImageText(state, memory, replaced(exportedText(state), c.from, c.to), 1);
        // The streamed message is only built when the assertion fails, that is, when problems has
        // at least one entry.
        ASSERT_TRUE(outcome.problems.empty()) << outcome.problems.front().message.toStdString();
        EXPECT_TRUE(outcome.result.done());
        EXPECT_EQ(outcome.written, QStringList{c.written});
        EXPECT_EQ(mouse.sentReports(), c.frames);
    }
}

TEST_F(TextImport, AButtonChangeRunsTheProfileCommitAndTheMouseEndsAsTheText)
{
    // The trailing comment is replaced along with the code, and the blank line and next heading
    // are kept, so only this one line of the text changes.
    const QString text = replaced(exportedText(state), "button12 = \"08000000\"  # LED Switch\n\n# Game Mode",
                                  "button12 = \"01040000\"\n\n# Game Mode");
    const TextImportOutcome outcome = importImageText(state, memory, text, 1);
    ASSERT_TRUE(outcome.problems.empty());
    EXPECT_EQ(outcome.written, QStringList{"buttons"});
    const std::vector<FeatureReport> sent = mouse.sentReports();
    ASSERT_FALSE(sent.empty());
    // A button change goes through the profile commit, whose first frame is the stored write of
    // the 147 profile bytes from offset 192.
    EXPECT_EQ(sent.front(), storedWriteCommand(192, 147));
    const auto stored = mouse.storedImage();
    // Reading the same text onto an empty image gives the image the mouse should now store;
    // equality shows the whole round trip agrees.
    EXPECT_EQ(DeviceImage(stored), readImageText(text, DeviceImage{}).image);
    mouse.clearFrames();
    // After the first import the export and the mouse agree, so the same text finds nothing left
    // to write.
    EXPECT_TRUE(importImageText(state, memory, text, 1).written.isEmpty()) << "a second import sends nothing";
    EXPECT_TRUE(mouse.sentReports().empty());
}

TEST_F(TextImport, ProblemsAreReportedByLineAndNothingIsWritten)
{
    QString text = exportedText(state);
    text = replaced(text, "button1 = \"01010000\"  # Left Key\nbutton2", "button1 = \"01020000\"\nbutton2");
    text = replaced(text, "levels = 6", "levels = 9");
    text = replaced(text, "[raw]", "[raw]\nbogus = 1");
    state.setNumber = 2; // the English set, whose words the command line prints
    const TextImportOutcome outcome = importImageText(state, memory, text, 1);
    const QStringList lines = text.split(u'\n');
    QStringList found;
    // Problem lines are 1-based, so line - 1 indexes the split text. The first word of that line
    // names which of the three edits caused the problem.
    for (const toml::Problem& problem : outcome.problems)
        found << lines.value(problem.line - 1).section(u' ', 0, 0) + QLatin1String(": ") + problem.message;
    // Three separate edits give three problems, all reported from one import. The expected list is
    // in the order importImageText returns them.
    EXPECT_EQ(found, (QStringList{
                         "levels: levels: 9 is not a number from 1 to 8.",
                         "button1: profile1: keep a left button (\"01010000\"); the mouse could not click "
                         "without one.",
                         "bogus: [raw]: write \"0xOFFSET = \\\"hexadecimal bytes\\\"\" within the 2048-byte image."}));
    EXPECT_FALSE(outcome.result.done());
    EXPECT_TRUE(mouse.sentReports().empty());

    // The problems of this mouse and editor are told in the set in force; the Chinese set has its own words.
    state.setNumber = 1;
    const TextImportOutcome chinese = importImageText(state, memory, text, 1);
    ASSERT_EQ(chinese.problems.size(), outcome.problems.size());
    // The Chinese table's Str1029 template is filled with the profile number and the left-button
    // code. The message therefore comes from the set in force and differs from the English one.
    EXPECT_EQ(chinese.problems[1].message, languageTable(1).text("Str1029").arg(1).arg("01010000"));
    EXPECT_NE(chinese.problems[1].message, outcome.problems[1].message);
    EXPECT_TRUE(mouse.sentReports().empty());
}

} // namespace
} // namespace vkm::test
