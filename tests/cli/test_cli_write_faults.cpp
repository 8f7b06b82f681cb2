#include "cli/cli_fixture.h"

#include "macros/macro_library.h"

#include <QFile>

namespace vkm::test {
namespace {

// Every command that writes the mouse, run against a mouse that refuses data reports or is unplugged at
// several points of the exchange. Whatever happens, the exit status and the message tell the truth: exit 0
// only when the mouse holds the whole change; exit 1 with a mouse that holds either its old image, or what
// the message names (parts not stored, parts left inconsistent, or that its state is unknown).
class CliWriteFaults : public CliTest {
protected:
    struct Command {
        const char* name;
        std::function<QStringList()> words; // made before each run (files the command reads)
    };

    QString settingsTextWithFourLevels()
    {
        EXPECT_EQ(run({"export", dir.path("mouse.toml")}).status, 0);
        QString text = QString::fromUtf8(dir.read("mouse.toml"));
        return dir.write("edited.toml",
                         text.replace(QLatin1String("levels = 6"), QLatin1String("levels = 4")).toUtf8());
    }

    QString libraryWithJump()
    {
        MacroSlot slot;
        slot.name = encodeName(QStringLiteral("Jump"));
        const std::uint8_t events[] = {0x82, 0x04, 0xFE, 0x00, 0x32, 0x02, 0x04, 0x00};
        std::copy(std::begin(events), std::end(events), slot.stream.begin());
        QFile::remove(dir.path("library/VKM4207x-Macro.bin"));
        EXPECT_EQ(run({"macro", "import", dir.write("jump.bin", slotBytes(slot))}, false).status, 0);
        return QStringLiteral("Jump");
    }

    QString changedProfileFile()
    {
        DeviceImage image = defaults;
        image[400] ^= 0xFF;  // an unused byte near the start
        image[1500] ^= 0xFF; // and one of the patch area near the end
        return dir.write("profile.bin", bytesOf(image));
    }

    QString gunMacroFile()
    {
        EXPECT_EQ(run({"fire", "export", dir.path("gun.bin")}).status, 0);
        QByteArray bytes = dir.read("gun.bin");
        bytes[0] = 0;
        bytes[1] = 'Q'; // record 1 renamed "Q", so the import changes the fire area
        for (int i = 2; i < 16; ++i)
            bytes[i] = 0;
        return dir.write("gun-edited.bin", bytes);
    }

    static bool anySectionBroken(const QByteArray& image)
    {
        const std::pair<int, int> sections[] = {{0, 164}, {164, 28}, {192, 49}, {241, 49}, {290, 49}};
        for (const auto& [offset, length] : sections) {
            unsigned sum = 0;
            for (int i = 0; i < length - 1; ++i)
                sum += std::uint8_t(image[offset + i]);
            if (std::uint8_t((sum & 0xFF) ^ 0x5A) != std::uint8_t(image[offset + length - 1]))
                return true;
        }
        return false;
    }
};

TEST_F(CliWriteFaults, EveryWriteCommandIsHonestUnderEveryFault)
{
    const Command commands[] = {
        {"button",
         [] {
             return QStringList{"button", "1", "2", "01020000"};
         }},
        {"dpi value",
         [] {
             return QStringList{"dpi", "value", "1", "1200"};
         }},
        {"light speed",
         [] {
             return QStringList{"light", "speed", "3"};
         }},
        {"fire-key",
         [] {
             return QStringList{"fire-key", "1", "15", "4094", "continue"};
         }},
        {"combo",
         [] {
             return QStringList{"combo", "IB_ComboKey1", "on"};
         }},
        {"fire preset",
         [] {
             return QStringList{"fire", "preset", "1", "2", "4"};
         }},
        {"fire import",
         [this] {
             return QStringList{"fire", "import", gunMacroFile()};
         }},
        {"macro add-to-mouse",
         [this] {
             return QStringList{"macro", "add-to-mouse", libraryWithJump()};
         }},
        {"import",
         [this] {
             return QStringList{"import", settingsTextWithFourLevels()};
         }},
        {"restore",
         [this] {
             return QStringList{"restore", changedProfileFile()};
         }},
    };
    // Reading the mouse takes about 300 reports: the later switches strike while the command writes.
    const char* faults[] = {"refuse-data-after:0",  "refuse-data-after:2",    "refuse-data-after:9",
                            "refuse-data-after:40", "refuse-fetch-after:300", "vanish-after:300",
                            "vanish-after:303",     "vanish-after:310",       "vanish-after:330"};
    for (const Command& command : commands) {
        seedMouse(defaults);
        const QStringList words = command.words();
        const Run clean = run(words);
        ASSERT_EQ(clean.status, 0) << command.name << ": " << clean.err.toStdString();
        const QByteArray changed = mouseState();
        ASSERT_NE(changed, bytesOf(defaults)) << command.name << " changes nothing";
        for (const char* fault : faults) {
            SCOPED_TRACE(std::string(command.name) + " with " + fault);
            seedMouse(defaults);
            const QStringList again = command.words();
            const Run result = run(again, true, 2, QLatin1String(fault));
            const QByteArray held = mouseState();
            if (result.status == 0) {
                EXPECT_EQ(held, changed) << "reported as done: " << result.err.toStdString();
                continue;
            }
            EXPECT_EQ(result.status, 1) << result.err.toStdString();
            EXPECT_FALSE(result.err.isEmpty());
            const bool unknown = result.err.contains(QLatin1String("is unknown"));
            if (result.err.contains(QLatin1String("was written, but"))) { // only a restart that failed
                EXPECT_EQ(held, changed) << result.err.toStdString();
                continue;
            }
            const bool partial = result.err.contains(QLatin1String("inconsistent")) ||
                                 result.err.contains(QLatin1String("only part of this change"));
            if (!unknown)
                EXPECT_NE(held, changed) << "the whole change arrived, yet: " << result.err.toStdString();
            if (!unknown && !partial)
                EXPECT_EQ(held, bytesOf(defaults)) << "a mixed image, yet: " << result.err.toStdString();
            if (anySectionBroken(held))
                EXPECT_TRUE(unknown || result.err.contains(QLatin1String("inconsistent"))) << result.err.toStdString();
            EXPECT_FALSE(result.err.contains(QLatin1String("reaches the mouse with the next write")));
        }
    }
}

// The messages name each case exactly: a change that never arrived, a section left inconsistent, and a
// failure after the whole change had landed.
TEST_F(CliWriteFaults, TheMessageSaysWhatTheMouseHolds)
{
    seedMouse(defaults);
    const QString gunFile = gunMacroFile();
    const Run refused = run({"fire", "import", gunFile}, true, 2, "refuse-data-after:0");
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains("none of it was stored")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("the mouse refused a report")) << refused.err.toStdString();
    EXPECT_EQ(mouseState(), bytesOf(defaults));

    // The profile reload of a button change is a live write the mouse takes; the profile is not stored.
    const Run button = run({"button", "1", "2", "01020000"}, true, 2, "refuse-data-after:0");
    EXPECT_EQ(button.status, 1);
    EXPECT_TRUE(button.err.contains("only part of this change")) << button.err.toStdString();
    EXPECT_TRUE(button.err.contains("Not stored: profile 1")) << button.err.toStdString();
    EXPECT_EQ(mouseState(), bytesOf(defaults));

    // Two data reports reach profile 1 (its first 14 bytes), then the rest is refused: profile 1 holds
    // new bytes under its old checksum.
    const Run half = run({"button", "1", "2", "01020000"}, true, 2, "refuse-data-after:2");
    EXPECT_EQ(half.status, 1);
    EXPECT_TRUE(half.err.contains("inconsistent: profile 1")) << half.err.toStdString();
    EXPECT_TRUE(half.err.contains("vkm-ctl restore")) << "names the repair";
    EXPECT_FALSE(profileChecksumValid(mouseState(), 1));
    EXPECT_TRUE(run({"button", "1", "2", "01020000"}).status == 0) << "running it again repairs the profile";
    EXPECT_TRUE(profileChecksumValid(mouseState(), 1));

    seedMouse(defaults);
    const Run unplugged = run({"restore", changedProfileFile()}, true, 2, "vanish-after:100");
    EXPECT_EQ(unplugged.status, 1);
    EXPECT_TRUE(unplugged.err.contains("the mouse was unplugged")) << unplugged.err.toStdString();
}

} // namespace
} // namespace vkm::test
