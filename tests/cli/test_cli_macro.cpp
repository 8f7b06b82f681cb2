/*
 * Tests of the "macro" command. It keeps a library file under library/ in the test folder and
 * copies macros between that library, single-macro files, standard streams and the mouse.
 * Library-only steps pass false as run()'s second argument; the test names mark these steps as
 * running without a mouse. The last test checks where records land in the mouse's macro area and
 * how button bindings follow them when a macro is deleted.
 */
#include "cli/cli_fixture.h"

#include "macros/macro_library.h"

namespace vkm::test {
namespace {

// macroFile builds one slot from the name and eight event bytes, writes its bytes with slotBytes,
// and returns the path that dir.write gives back, so the call can stand directly in an argument
// list. library() reads the library file as raw bytes.
class CliMacro : public CliTest {
protected:
    // A single-macro file named `name` holding press and release of A.
    QString macroFile(const QString& file, const QString& name)
    {
        MacroSlot slot;
        slot.name = encodeName(name);
        const std::uint8_t events[] = {0x82, 0x04, 0xFE, 0x00, 0x32, 0x02, 0x04, 0x00};
        std::copy(std::begin(events), std::end(events), slot.stream.begin());
        return dir.write(file, slotBytes(slot));
    }
    QByteArray library() const { return dir.read("library/VKM4207x-Macro.bin"); }
};

TEST_F(CliMacro, ImportShowExportAndDeleteWithoutAMouse)
{
    ASSERT_EQ(run({"macro", "import", macroFile("jump.bin", "Jump")}, false).status, 0);
    // A second import of a macro with the same name is refused with status 1 and this exact
    // message.
    const Run twice = run({"macro", "import", macroFile("jump.bin", "Jump")}, false);
    EXPECT_EQ(twice.status, 1);
    EXPECT_EQ(twice.err, "This macro already exists\n");

    const Run shown = run({"macro", "show", "Jump"}, false);
    EXPECT_EQ(shown.out, "Jump  length 8\n    1 A CODE:8204\n    0 50\n    2 A CODE:0204\n");
    EXPECT_EQ(run({"macro", "export", "Jump", dir.path("out.bin")}, false).status, 0);
    // Exporting a single macro reproduces the imported file byte for byte.
    EXPECT_EQ(dir.read("out.bin"), dir.read("jump.bin"));
    EXPECT_EQ(run({"macro", "list"}, false).out.count("\n"), 2);
    EXPECT_EQ(run({"macro", "delete", "Jump"}, false).status, 0);
    EXPECT_EQ(run({"macro", "show", "Jump"}, false).status, 1);
    // An unknown subcommand exits with status 2, the status for wrong arguments.
    EXPECT_EQ(run({"macro", "bogus"}, false).status, 2);
}

// "-" is standard input and output: a library piped out and back in, and a single macro piped in.
TEST_F(CliMacro, ImportAndExportThroughStandardStreams)
{
    ASSERT_EQ(run({"macro", "import", macroFile("jump.bin", "Jump")}, false).status, 0);
    const Run exported = run({"macro", "export-all", "-"}, false);
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    // output holds what the last run wrote to standard output; a whole library is 27200 bytes.
    const QByteArray library = output;
    ASSERT_EQ(library.size(), 27200);
    ASSERT_EQ(run({"macro", "delete", "Jump"}, false).status, 0);
    // input is what the next run reads on standard input. The library is deleted from first, so
    // the macro can only come back from the piped bytes.
    input = library;
    const Run all = run({"macro", "import-all", "-"}, false);
    EXPECT_EQ(all.status, 0) << all.err.toStdString();
    EXPECT_EQ(run({"macro", "show", "Jump"}, false).status, 0) << "back from standard input";

    ASSERT_EQ(run({"macro", "delete", "Jump"}, false).status, 0);
    input = dir.read("jump.bin");
    EXPECT_EQ(run({"macro", "import", "-"}, false).status, 0);
    EXPECT_EQ(run({"macro", "show", "Jump"}, false).status, 0);
}

// Three unsuitable inputs are tried: a five-byte text file, a single-macro file given to
// import-all, and a zero-filled file one byte longer than a library. Each must fail with status 1
// and a message, and leave the library byte for byte as it was.
TEST_F(CliMacro, ForeignFilesAreRefusedAndTheLibraryKept)
{
    ASSERT_EQ(run({"macro", "import", macroFile("jump.bin", "Jump")}, false).status, 0);
    const QByteArray before = library();
    for (const QStringList& words :
         {QStringList{"import", dir.write("text.bin", "hello")}, QStringList{"import-all", dir.path("jump.bin")},
          QStringList{"import-all", dir.write("zeros.bin", QByteArray(27201, 0))}}) {
        const Run refused = run(QStringList{"macro"} + words, false);
        EXPECT_EQ(refused.status, 1) << words.join(' ').toStdString();
        EXPECT_FALSE(refused.err.isEmpty());
        EXPECT_EQ(library(), before);
    }
}

TEST_F(CliMacro, ImportAllReplacesADamagedLibrary)
{
    ASSERT_EQ(run({"macro", "import", macroFile("jump.bin", "Jump")}, false).status, 0);
    ASSERT_EQ(run({"macro", "export-all", dir.path("whole.bin")}, false).status, 0);
    // The library is overwritten with 272 bytes of 0x11, so reading it fails.
    dir.write("library/VKM4207x-Macro.bin", QByteArray(272, 0x11));
    EXPECT_EQ(run({"macro", "list"}, false).status, 1) << "a damaged library is reported";
    // import-all does not need the damaged library to be readable: it replaces the library with
    // the exported file as a whole.
    const Run imported = run({"macro", "import-all", dir.path("whole.bin")}, false);
    EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_EQ(library(), dir.read("whole.bin"));
    EXPECT_EQ(run({"macro", "show", "Jump"}, false).status, 0);
}

TEST_F(CliMacro, AddToMouseBindAndDeleteOnTheMouse)
{
    ASSERT_EQ(run({"macro", "import", macroFile("jump.bin", "Jump")}, false).status, 0);
    ASSERT_EQ(run({"macro", "import", macroFile("run.bin", "Run")}, false).status, 0);
    // If the add fails, the error text of a "macros" run is printed to help diagnose it.
    ASSERT_EQ(run({"macro", "add-to-mouse", "Jump"}).status, 0) << run({"macros"}).err.toStdString();
    ASSERT_EQ(run({"macro", "add-to-mouse", "Run"}).status, 0);
    EXPECT_EQ(run({"macro", "add-to-mouse", "Run"}).err, "This macro already exists\n");
    // The mouse's macro area is 512 bytes from offset 496. Records follow one another in the order
    // they were added.
    const QByteArray area = mouseState().mid(496, 512);
    EXPECT_EQ(area.mid(0, 16), dir.read("jump.bin").left(16));
    EXPECT_EQ(area.mid(24, 16), dir.read("run.bin").left(16)); // Jump's record is 16 + 8 bytes

    ASSERT_EQ(run({"macro", "bind", "1", "5", "Run"}).status, 0);
    EXPECT_TRUE(run({"buttons"}).out.contains("10021800"));
    ASSERT_EQ(run({"macro", "mouse-delete", "Jump"}).status, 0);
    EXPECT_EQ(mouseState().mid(496, 16), dir.read("run.bin").left(16));
    // Deleting Jump moves Run to offset 496, and the button bound to Run is shown with a changed
    // code.
    EXPECT_TRUE(run({"buttons"}).out.contains("10020000")); // Run moved to the front, its button followed
    // "7" matches no macro on the mouse, which holds one macro at this point, so the delete fails
    // with status 1.
    EXPECT_EQ(run({"macro", "mouse-delete", "7"}).status, 1);
}

} // namespace
} // namespace vkm::test
