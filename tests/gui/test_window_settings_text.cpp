/*
 * Tests the settings text offered beside profile files in Save and Load: a saved text loads back
 * without sending anything, the chosen save filter decides the form and the suffix, and a text
 * with an unknown key is named line by line. The fixture answers every file dialog with a fixed
 * path and records each filter string the dialog is offered. Its destructor clears the answerer
 * and the chosen save filter.
 */
#include "window_fixture.h"

#include "gui/file_dialogs.h"
#include "support/temp_dir.h"

namespace vkm::test {
namespace {

// The settings text offered beside the profile files in Save and Load.
class WindowSettingsText : public WindowTest {
protected:
    ~WindowSettingsText() override
    {
        // Both hooks are set through free functions rather than on the window, so they are reset
        // here to keep one test's answers out of the next.
        fileDialogs::setAnswerer({});
        fileDialogs::setChosenSaveFilter({});
    }

    void answerFileDialog(const QString& path)
    {
        // Each dialog appends its filter string, so offeredFilters.last() always belongs to the
        // latest dialog.
        fileDialogs::setAnswerer([this, path](fileDialogs::Purpose, const QString& filter) {
            offeredFilters << filter;
            return path;
        });
    }

    TempDir dir;
    QStringList offeredFilters;
};

TEST_F(WindowSettingsText, SavedTextLoadsBackWithoutSendingAnything)
{
    start();
    arrive();
    answerFileDialog(dir.path("mouse.toml"));
    clickBar("Save");
    const QByteArray saved = dir.read("mouse.toml");
    EXPECT_TRUE(saved.contains("format = 1")) << saved.left(80).toStdString();
    EXPECT_TRUE(offeredFilters.last().contains("(*.toml)")) << offeredFilters.last().toStdString();
    EXPECT_FALSE(QFile::exists(dir.path("mouse.toml.bin"))) << "a settings text is not a profile file";

    mouse.clearFrames();
    const DeviceImage before = mouse.storedImage();
    clickBar("Load");
    // After clearFrames, loading a text identical to the mouse's settings must send no frames,
    // leave the stored image unchanged and trigger no restart.
    EXPECT_TRUE(sentFrames().empty()) << "the mouse already holds these settings";
    EXPECT_EQ(mouse.storedImage(), before);
    EXPECT_EQ(mouse.restartCount(), 0);
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('|').toStdString();
}

TEST_F(WindowSettingsText, TheChosenFilterDecidesTheFormAndTheSuffix)
{
    start();
    arrive();
    // The empty answer still records the offered filters, which are split on ";;" into exactly
    // two.
    answerFileDialog(QString()); // cancelled: the filters offered, the profile file's first, the settings text last
    clickBar("Save");
    const QStringList filters = offeredFilters.last().split(QStringLiteral(";;"));
    ASSERT_EQ(filters.size(), 2);
    // A name given without a suffix gets ".toml" from the settings text filter, and no other file
    // is created.
    answerFileDialog(dir.path("mouse"));
    fileDialogs::setChosenSaveFilter(filters.last());
    clickBar("Save");
    EXPECT_TRUE(dir.read("mouse.toml").contains("format = 1"));
    EXPECT_FALSE(QFile::exists(dir.path("mouse.bin")));
    EXPECT_FALSE(QFile::exists(dir.path("mouse")));

    fileDialogs::setChosenSaveFilter(filters.first());
    answerFileDialog(dir.path("image.toml"));
    clickBar("Save");
    // The profile filter appends ".bin" even to a name ending in ".toml" and writes a 2048-byte
    // image.
    EXPECT_EQ(QFileInfo(dir.path("image.toml.bin")).size(), 2048) << "the profile file's filter writes an image";
    EXPECT_FALSE(QFile::exists(dir.path("image.toml")));
}

TEST_F(WindowSettingsText, ATextWithProblemsIsNamedLineByLineAndNothingIsWritten)
{
    start();
    arrive();
    const QString file = dir.write("bad.toml", "format = 1\n[dpi]\nno_such_key = 3\n");
    answerFileDialog(file);
    mouse.clearFrames();
    clickBar("Load");
    EXPECT_TRUE(sentFrames().empty());
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages[0].contains("3: ")) << shownMessages[0].toStdString();
    EXPECT_FALSE(overlaysShown()) << "the window stays usable";
}

} // namespace
} // namespace vkm::test
