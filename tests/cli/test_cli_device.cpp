/*
 * Runs the command-line tool against an emulated mouse through the CliTest fixture and checks the
 * list, info, backup and restore commands. Each test seeds the mouse with an image, usually the
 * fixture's defaults with a byte or two changed, runs one or more commands, then compares the exit
 * status, the stdout or stderr text, and the mouse's stored image or a written file with the
 * expected bytes. Exit status 0 is success, 1 a refused or failed operation, and 2 a usage error.
 */
#include "cli_fixture.h"

namespace vkm::test {
namespace {

class CliDevice : public CliTest {};

TEST_F(CliDevice, ListMarksTheMouse)
{
    // run with its default arguments finds a mouse, so the listing marks it and must not send the
    // user to doctor.
    const Run list = run({"list"});
    EXPECT_EQ(list.status, 0);
    EXPECT_TRUE(list.out.contains("1BCF:08B8")) << list.out.toStdString();
    EXPECT_TRUE(list.out.contains("<- VKM4207x mouse"));
    EXPECT_TRUE(list.out.contains("1 HID interface(s)"));
    EXPECT_FALSE(list.out.contains("vkm-ctl doctor"));
}

// Without a mouse, list and info point to doctor.
TEST_F(CliDevice, WithoutAMouseListAndInfoPointToDoctor)
{
    // false as run's second argument makes the run see no mouse. list still exits 0 because
    // listing interfaces succeeds, while info needs the mouse and exits 1.
    const Run list = run({"list"}, false);
    EXPECT_EQ(list.status, 0);
    EXPECT_TRUE(list.out.contains("No VKM4207x mouse among them; 'vkm-ctl doctor' tells why."))
        << list.out.toStdString();
    const Run info = run({"info"}, false);
    EXPECT_EQ(info.status, 1);
    EXPECT_TRUE(info.err.contains("'vkm-ctl doctor'")) << info.err.toStdString();
}

TEST_F(CliDevice, InfoShowsTheCheck)
{
    DeviceImage image = defaults;
    // Zero in both identity bytes passes the device check, and info prints them as manufacturer 0,
    // product 0. Setting byte 484 alone to 0x12 below, with 485 still zero, is refused with exit
    // 1.
    image[484] = 0x00;
    image[485] = 0x00; // accepted through the layout's pair
    seedMouse(image);
    const Run info = run({"info"});
    EXPECT_EQ(info.status, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains("Memory type:  I2C"));
    EXPECT_TRUE(info.out.contains("manufacturer 0, product 0"));

    image[484] = 0x12;
    seedMouse(image);
    const Run rejected = run({"info"});
    EXPECT_EQ(rejected.status, 1);
    EXPECT_TRUE(rejected.err.contains("not accepted")) << rejected.err.toStdString();
}

TEST_F(CliDevice, BackupSavesTheStoredImageExactly)
{
    DeviceImage image = defaults;
    // One changed byte shows that the backup copies what the mouse stores rather than writing the
    // defaults.
    image[1000] = 0x42;
    seedMouse(image);
    const Run backup = run({"backup", dir.path("backup.bin")});
    ASSERT_EQ(backup.status, 0) << backup.err.toStdString();
    EXPECT_EQ(dir.read("backup.bin"), bytesOf(image));
}

TEST_F(CliDevice, RestoreWritesRestartsAndChecksAgain)
{
    seedMouse(defaults);
    DeviceImage profile = defaults;
    profile[200] ^= 0x0F; // a bad Profile1 checksum goes to the mouse as it is only with --force
    profile[1500] = 0x99;
    const QString file = dir.write("profile.bin", bytesOf(profile));
    // Without --force the restore is refused, stderr names the Profile1 section and the option,
    // and the mouse keeps the defaults. With --force the file's bytes, bad checksum included,
    // become the stored image.
    const Run refused = run({"restore", file});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("Profile1")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("--force"));
    EXPECT_EQ(mouseState(), bytesOf(defaults));
    const Run restore = run({"restore", "--force", file});
    ASSERT_EQ(restore.status, 0) << restore.err.toStdString();
    EXPECT_TRUE(restore.out.contains("back and accepted"));
    EXPECT_EQ(mouseState(), bytesOf(profile));
}

TEST_F(CliDevice, RestoreRefusesBadFilesWithoutTouchingTheMouse)
{
    seedMouse(defaults);
    DeviceImage unmarked = defaults;
    // Clearing byte 495 removes the image's marker. Each case, whether the file is unmarked, 1000
    // bytes long or absent, must exit 1 and leave the mouse as seeded.
    unmarked[495] = 0x00;
    struct Case {
        QString file;
        const char* message;
    };
    const Case cases[] = {
        {dir.write("unmarked.bin", bytesOf(unmarked)), "Loading .bin is error!"},
        {dir.write("short.bin", bytesOf(defaults).left(1000)), "holds 1000 bytes"},
        {dir.path("missing.bin"), "Cannot read"},
    };
    for (const Case& c : cases) {
        const Run restore = run({"restore", c.file});
        EXPECT_EQ(restore.status, 1);
        EXPECT_TRUE(restore.err.contains(c.message)) << restore.err.toStdString();
        EXPECT_EQ(mouseState(), bytesOf(defaults));
    }
}

TEST_F(CliDevice, WrongArgumentsAreAUsageError)
{
    // backup needs exactly one file and restore takes one file, not two. Both mistakes are usage
    // errors with status 2.
    EXPECT_EQ(run({"backup"}).status, 2);
    EXPECT_EQ(run({"restore", "a", "b"}).status, 2);
}

} // namespace
} // namespace vkm::test
