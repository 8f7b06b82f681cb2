// What the status line says once an action has done its work: what was written or saved, and where, in
// the user's language, above every page; and the questions asked before a settings text or an update file
// is written.
#include "fire_page_fixture.h"

#include "macros/macro_library.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QListWidget>

namespace vkm::test {
namespace {

// Fire page fixture plus a temporary directory that holds the files the tests write and load;
// gtest makes a new fixture object, and so a new directory, for each test.
class WindowOutcomes : public FirePageTest {
protected:
    // Restarts the window on the given stored image, saves through the Save bar button to
    // written.toml, and returns that file's UTF-8 text.
    QString settingsTextOf(const DeviceImage& image)
    {
        // The window's own save writes it, so the test needs no knowledge of the format.
        window.reset();
        // Set before start, so that the window started next sees this image.
        mouse.setStoredImage(image);
        start();
        arrive();
        chooseFile(dir.path("written.toml"));
        clickBar("Save");
        return QString::fromUtf8(dir.read("written.toml"));
    }

    TempDir dir;
};

TEST_F(WindowOutcomes, EachActionSaysWhatItWroteAndWhere)
{
    // One action: its trace name, the language set to start in, the clicks, and the expected
    // status text built from that set's table.
    struct Row {
        const char* name;
        int set;
        std::function<void()> act;
        std::function<QString(const LanguageTable&)> told;
    };
    // Status lines show native separators, so expected paths go through the same conversion; on
    // Windows, slashes become backslashes.
    const auto path = [this](const char* name) { return QDir::toNativeSeparators(dir.path(name)); };
    const Row rows[] = {
        {"save a profile file", 1,
         [&] {
             // Chosen without an extension, while the expected line names backup.bin, so the save
             // adds the extension.
             chooseFile(dir.path("backup"));
             clickBar("Save");
         },
         [&](const LanguageTable& t) { return t.text("Str930").arg(path("backup.bin")); }},
        {"save a settings text", 2,
         [&] {
             chooseFile(dir.path("mouse.toml"));
             clickBar("Save");
         },
         [&](const LanguageTable& t) { return t.text("Str930").arg(path("mouse.toml")); }},
        {"load a profile file", 1,
         [&] {
             // A 2048-byte file copied from the default image's bytes.
             chooseFile(dir.write("whole.bin", QByteArray(reinterpret_cast<const char*>(defaultImage().data()), 2048)));
             clickBar("Load");
         },
         [&](const LanguageTable& t) { return t.text("Str931").arg(path("whole.bin")); }},
        {"load a settings text the mouse holds already", 2,
         [&] {
             // Saving and then loading the same file means the mouse already holds its contents,
             // so the expected line uses Str933 rather than the Str931 of a plain load.
             chooseFile(dir.path("same.toml"));
             clickBar("Save");
             clickBar("Load");
         },
         [&](const LanguageTable& t) { return t.text("Str933").arg(path("same.toml")); }},
        {"export the macro library", 1,
         [&] {
             clickBar("Macro");
             // The library's context panel, opened on the list.
             clickListAt(control<QListWidget>(QStringLiteral("LB_PCMacroName")), QPoint(10, 10), Qt::RightButton);
             chooseFile(dir.path("library.bin"));
             click(QStringLiteral("Btn_Export"));
         },
         [&](const LanguageTable& t) { return t.text("Str937").arg(path("library.bin")); }},
        {"record without a macro chosen", 2,
         [&] {
             clickBar("Macro");
             // Start with no macro chosen expects Str939, which takes no path argument.
             click(QStringLiteral("Btn_Start"));
         },
         [](const LanguageTable& t) { return t.text("Str939"); }},
        {"program an update file", 3,
         [&] {
             // Sixteen bytes followed by 512, all filled with 0x11.
             chooseFile(dir.write("update.bin", QByteArray(16 + 512, char(0x11))));
             clickBar("Update");
             click(QStringLiteral("Btn_LoadBIN"));
             click(QStringLiteral("Btn_Program"));
         },
         [&](const LanguageTable& t) { return t.text("Str936").arg(path("update.bin")); }},
    };
    // Each row starts a new window on the default image with no messages, so no row sees another
    // row's state.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.reset();
        mouse.setStoredImage(defaultImage());
        shownMessages.clear();
        start(row.set);
        arrive();
        row.act();
        // The status line must be visible as well as correct, and no message box may appear.
        EXPECT_EQ(statusLine(), row.told(languageTable(row.set))) << statusLine().toStdString();
        EXPECT_TRUE(statusLineSeen());
        EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('|').toStdString();
    }
}

TEST_F(WindowOutcomes, TheFirePagesConfirmSaysTheSettingsWereWritten)
{
    for (const int set : {1, 2}) {
        SCOPED_TRACE(set);
        window.reset();
        // Each set opens the fire page afresh, after the previous window was dropped.
        openFromMacroPage(set);
        click(QStringLiteral("Btn_FireConfirm"));
        // Confirming must send reports to the mouse and then show Str938 in that set's language.
        EXPECT_FALSE(mouse.sentReports().empty());
        EXPECT_EQ(statusLine(), text(set, "Str938")) << statusLine().toStdString();
        EXPECT_TRUE(statusLineSeen());
    }
}

// A settings text is written only after the user agreed to the settings it changes, named in the question;
// an update file only after a question that names it and says the mouse restarts.
TEST_F(WindowOutcomes, SettingsTextsAndUpdatesAreWrittenOnlyWhenTheUserAgrees)
{
    DeviceImage changed = defaultImage();
    changed[90] ^= 0x11; // a DPI level's colour
    // Redoing the vendor section checksum keeps the changed image consistent, so that it differs
    // from the default only at byte 90.
    writeSectionChecksum(areaBytes(changed, image::Vendor));
    // The window itself produces the text, which is then written to changed.toml and loaded back.
    const QString changedText = settingsTextOf(changed);
    const QString file = dir.write("changed.toml", changedText.toUtf8());
    // The 0x22 fill lets the written check look for 0x22 at image offset 1024.
    const QString update = dir.write("update.bin", QByteArray(16 + 512, char(0x22)));
    struct Row {
        const char* name;
        int set;
        std::function<void()> act;
        std::function<QString(const LanguageTable&)> question;
        // Whether the change reached the stored image: byte 90 for the settings text, byte 1024
        // for the update.
        std::function<bool()> written;
        std::function<QString(const LanguageTable&)> told;
    };
    const Row rows[] = {
        {"settings text", 1,
         [&] {
             chooseFile(file);
             clickBar("Load");
         },
         [&](const LanguageTable& t) { return t.text("Str934").arg(file, t.text("Str942")); },
         [&] { return mouse.storedImage()[90] == changed[90]; },
         [&](const LanguageTable& t) { return t.text("Str932").arg(file, t.text("Str942")); }},
        {"update file", 3,
         [&] {
             chooseFile(update);
             clickBar("Update");
             click(QStringLiteral("Btn_LoadBIN"));
             click(QStringLiteral("Btn_Program"));
         },
         [&](const LanguageTable& t) { return t.text("Str935").arg(update); },
         [&] { return mouse.storedImage()[1024] == 0x22; },
         [&](const LanguageTable& t) { return t.text("Str936").arg(update); }},
    };
    for (const Row& row : rows) {
        // Each row runs twice, declining and then agreeing, each time from the default image with
        // no frames and no recorded questions.
        for (const bool agree : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (agree ? ", agreed" : ", declined"));
            window.reset();
            mouse.setStoredImage(defaultImage());
            start(row.set);
            arrive();
            mouse.clearFrames();
            askedQuestions.clear();
            // Every question is recorded and answered with this round's choice, so exactly one
            // question must be asked either way.
            messages::setQuestionAnswerer([&](const QString& question) {
                askedQuestions << question;
                return agree;
            });
            row.act();
            const LanguageTable& table = languageTable(row.set);
            EXPECT_EQ(askedQuestions, QStringList{row.question(table)}) << askedQuestions.join('|').toStdString();
            EXPECT_EQ(row.written(), agree);
            // Agreeing must write and report; declining must leave the mouse untouched, with no
            // reports and no restart.
            if (agree) {
                EXPECT_EQ(statusLine(), row.told(table)) << statusLine().toStdString();
            } else {
                EXPECT_TRUE(mouse.sentReports().empty()) << "nothing reached the mouse";
                EXPECT_EQ(mouse.restartCount(), 0);
            }
        }
    }
}

} // namespace
} // namespace vkm::test
