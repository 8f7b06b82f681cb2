#pragma once

#include "cli/command_line.h"
#include "image/default_image.h"
#include "support/temp_dir.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace vkm::test {

// Runs vkm-ctl subcommands in-process against the emulated mouse, whose stored image lives in a state file
// the test can seed and inspect.
class CliTest : public ::testing::Test {
protected:
    struct Run {
        int status;
        QString out;
        QString err;
    };

    void SetUp() override
    {
        const Result<DeviceImage> image = loadDefaultImage(1);
        ASSERT_TRUE(image) << logText(image.message()).toStdString();
        defaults = *image;
    }

    QString statePath() const { return dir.path("mouse.bin"); }

    void seedMouse(const DeviceImage& image) { dir.write("mouse.bin", bytesOf(image)); }

    QByteArray mouseState() const { return dir.read("mouse.bin"); }

    // The four code bytes of key `key` (1..12) of `profile` (1..3) and the profile's checksum byte.
    static QByteArray keyBytes(const QByteArray& image, int profile, int key)
    {
        return image.mid(192 + 49 * (profile - 1) + 4 * (key - 1), 4);
    }
    static bool profileChecksumValid(const QByteArray& image, int profile)
    {
        const QByteArray section = image.mid(192 + 49 * (profile - 1), 49);
        unsigned sum = 0;
        for (int i = 0; i < 48; ++i)
            sum += std::uint8_t(section[i]);
        return std::uint8_t((sum & 0xFF) ^ 0x5A) == std::uint8_t(section[48]);
    }

    static QByteArray bytesOf(const DeviceImage& image)
    {
        return QByteArray(reinterpret_cast<const char*>(image.data()), qsizetype(image.size()));
    }

    // Runs `words` as vkm-ctl's command line; options and arguments are read as vkm-ctl reads them, so
    // that wrong ones give the status 2 and the message vkm-ctl prints. `languageSet` applies when the words
    // choose none.
    Run run(const QStringList& words, bool emulate = true, int languageSet = 2, const QString& faults = {})
    {
        const CommandLine line = parseCommandLine(words);
        if (line.action != CommandLine::Action::Run)
            return {2, {}, line.error};
        CliOptions options = line.options;
        options.faults = faults;
        options.emulate = emulate;
        options.stateFile = emulate ? statePath() : QString();
        if (!words.contains(QStringLiteral("--set")))
            options.languageSet = languageSet;
        options.json = json || line.options.json;
        options.emulatedSpeedUp = 1000; // no test waits real seconds for a restart
        options.libraryFolder = dir.path("library");
        Result<std::unique_ptr<CliContext>> created = CliContext::create(options);
        if (!created)
            return {1, {}, created.message().in(languageTable(options.languageSet))};
        const std::unique_ptr<CliContext> context = std::move(*created);
        Run result{2, {}, {}};
        context->out().setString(&result.out);
        context->err().setString(&result.err);
        QBuffer inputBuffer(&input);
        QBuffer outputBuffer;
        (void)inputBuffer.open(QIODevice::ReadOnly);
        (void)outputBuffer.open(QIODevice::WriteOnly);
        context->setStandardStreams(&inputBuffer, &outputBuffer);
        result.status = context->finish(line.command->run(*context, line.arguments));
        context->out().flush();
        context->err().flush();
        output = outputBuffer.data();
        return result;
    }

    TempDir dir;
    DeviceImage defaults{};
    bool json = false; // run commands with --json
    QByteArray input;  // what a command reads from "-"
    QByteArray output; // what the last command wrote to "-"
};

} // namespace vkm::test
