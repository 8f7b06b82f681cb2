/*
 * Tests the text settings format: "export" writes the mouse's settings as text, and "import" sends
 * back only what differs. The tests also check that "-" stands for standard input or output in
 * several commands, and that errors in a file are all reported, with none of the file applied.
 */
#include "cli_fixture.h"

#include "base/file_store.h"

#include <QFile>

namespace vkm::test {
namespace {

using CliText = CliTest;

TEST_F(CliText, ExportThenImportOfTheSameFileSendsNothing)
{
    seedMouse(defaults);
    const Run exported = run({"export", dir.path("mouse.toml")});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    const QString text = QString::fromUtf8(dir.read("mouse.toml"));
    EXPECT_TRUE(text.startsWith(QLatin1String("# Settings of a VKM4207x mouse")));
    EXPECT_TRUE(text.contains(QLatin1String("\nformat = 1\n")));
    // Export to "-" prints exactly the text written to the file.
    EXPECT_EQ(run({"export", "-"}).out, text);

    const Run imported = run({"import", dir.path("mouse.toml")});
    EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
    // Importing text that matches the mouse sends nothing, and says so.
    EXPECT_EQ(imported.out, QStringLiteral("The mouse already holds these settings; nothing was sent.\n"));
    EXPECT_EQ(mouseState(), bytesOf(defaults));
}

// "-" names standard input or output wherever a file is named: export - | edit | import - works.
TEST_F(CliText, ADashIsStandardInputOrOutputForEveryFile)
{
    seedMouse(defaults);
    // The exported text is edited from six DPI levels to four and piped back in. The test expects
    // byte 43 to read 3 afterwards.
    input = run({"export", "-"}).out.replace(QLatin1String("levels = 6"), QLatin1String("levels = 4")).toUtf8();
    const Run imported = run({"import", "-"});
    EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_EQ(mouseState().at(43), 3);

    struct Written {
        QStringList words;
        int bytes;
    };
    // Each command writes to standard output; no file named "-" may appear. The fire export's size
    // is not checked, which is why it is given as 0.
    for (const Written& w : {Written{{"image", "defaults", "-"}, 2048}, Written{{"backup", "-"}, 2048},
                             Written{{"macro", "export-all", "-"}, 27200}, Written{{"fire", "export", "-"}, 0}}) {
        SCOPED_TRACE(w.words.join(' ').toStdString());
        const Run written = run(w.words);
        EXPECT_EQ(written.status, 0) << written.err.toStdString();
        EXPECT_FALSE(QFile::exists(QStringLiteral("-")));
        if (w.bytes > 0)
            EXPECT_EQ(output.size(), w.bytes);
    }
    // The default image is piped into "image check" and then "restore", and the mouse must end up
    // holding exactly those bytes.
    run({"image", "defaults", "-"});
    input = output;
    EXPECT_EQ(run({"image", "check", "-"}).status, 0);
    const Run restored = run({"restore", "-"});
    EXPECT_EQ(restored.status, 0) << restored.err.toStdString();
    EXPECT_EQ(mouseState(), input);

    // Input one byte over FileReadLimit is refused with status 1 before any of it is parsed.
    input = QByteArray(FileReadLimit + 1, 'x');
    const Run tooLong = run({"import", "-"});
    EXPECT_EQ(tooLong.status, 1);
    EXPECT_TRUE(tooLong.err.contains(QLatin1String("more than"))) << tooLong.err.toStdString();
}

TEST_F(CliText, AnEditedFileChangesTheMouseAndABadOneNothing)
{
    seedMouse(defaults);
    ASSERT_EQ(run({"export", dir.path("mouse.toml")}).status, 0);
    QString text = QString::fromUtf8(dir.read("mouse.toml"));
    dir.write("edited.toml", text.replace(QLatin1String("levels = 6"), QLatin1String("levels = 4")).toUtf8());
    const Run edited = run({"import", dir.path("edited.toml")});
    EXPECT_EQ(edited.status, 0) << edited.err.toStdString();
    EXPECT_EQ(edited.out, QStringLiteral("Written: DPI levels\n"));
    EXPECT_EQ(mouseState().at(43), 3);

    const QByteArray before = mouseState();
    dir.write("bad.toml", "format = 1\n[dpi]\nlevels = 12\n[lighting]\ncolour = 1\n");
    const Run bad = run({"import", dir.path("bad.toml")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.err, dir.path("bad.toml") + QStringLiteral(":3: levels: 12 is not a number from 1 to 8.\n") +
                           dir.path("bad.toml") + QStringLiteral(":5: Unknown key \"colour\" in [lighting].\n") +
                           QStringLiteral("Nothing was written.\n"));
    EXPECT_EQ(mouseState(), before);
    // A missing file fails with status 1; import with no file argument is a wrong argument, status
    // 2.
    EXPECT_EQ(run({"import", dir.path("missing.toml")}).status, 1);
    EXPECT_EQ(run({"import"}).status, 2);
}

} // namespace
} // namespace vkm::test
