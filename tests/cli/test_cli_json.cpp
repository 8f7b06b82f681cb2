/*
 * Checks the --json output. Each printing command writes exactly one JSON object with a fixed set
 * of top-level keys, values keep the forms of the text output, image check reports changed byte
 * ranges as numbers, and failures print nothing on stdout. The fixture's json flag, set in the
 * constructor, switches runs to JSON output. document() parses stdout and records a test failure
 * when stdout is not a single object ending in a newline.
 */
#include "cli_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vkm::test {
namespace {

class CliJson : public CliTest {
protected:
    CliJson() { json = true; }

    // The one JSON object a command printed; a failed test when stdout holds anything else.
    static QJsonObject document(const Run& run)
    {
        QJsonParseError error{};
        // fromJson reports an error for any text after the object, so two objects or extra lines
        // fail the parse.
        const QJsonDocument parsed = QJsonDocument::fromJson(run.out.toUtf8(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        EXPECT_TRUE(parsed.isObject());
        EXPECT_TRUE(run.out.endsWith("}\n"));
        // After a failed parse an empty object is still returned, so the callers' key checks fail
        // as well instead of crashing.
        return parsed.object();
    }
};

TEST_F(CliJson, EveryPrintingCommandWritesOneObject)
{
    seedMouse(defaults);
    struct Case {
        QStringList words;
        int status;
        QStringList keys;
    };
    // Each case lists the exact key set expected. The import of a file asking for nine levels
    // exits 1 but still prints its object with problems.
    const Case cases[] = {
        {{"list"}, 0, {"interfaces"}},
        {{"info"}, 0, {"vendorId", "productId", "version", "deviceCheck", "memoryType", "identity"}},
        {{"buttons"}, 0, {"languageSet", "profiles", "comboKeys"}},
        {{"macros"}, 0, {"onboardMacros", "fireMacros"}},
        {{"image", "check", dir.write("d.bin", bytesOf(defaults))}, 0, {"file", "valid", "sections"}},
        {{"image", "defaults", dir.path("saved.bin")}, 0, {"file", "bytes"}},
        {{"backup", dir.path("backup.bin")}, 0, {"file", "bytes"}},
        {{"button", "1", "3", "01020000"}, 0, {"profile", "key", "code", "name"}},
        {{"restore", dir.path("backup.bin")}, 0, {"file", "restarted"}},
        {{"dpi"}, 0, {"levelsInUse", "currentLevel", "levels", "aimStep", "aimDpi"}},
        {{"dpi", "levels", "4"}, 0, {"levelsInUse", "currentLevel", "levels", "aimStep", "aimDpi"}},
        {{"rate"}, 0, {"reportRate"}},
        {{"fire-key", "1"}, 0, {"number", "repeat", "delayMs", "continues"}},
        {{"pointer"},
         0,
         {"speed", "acceleration", "doubleClick", "doubleClickMs", "wheel", "oneScreenPerNotch", "notApplied"}},
        {{"light"},
         0,
         {"ledType", "ledCount", "mode", "modesOffered", "speed", "stepTime", "colours", "breathing",
          "profileColours"}},
        {{"combo"}, 0, {"toggles"}},
        {{"fire"}, 0, {"fireMacros", "gunPresets"}},
        {{"fire", "export", dir.path("guns.bin")}, 0, {"file", "bytes"}},
        {{"export", dir.path("mouse.toml")}, 0, {"file", "bytes"}},
        {{"import", dir.path("mouse.toml")}, 0, {"file", "problems", "written"}},
        {{"import", dir.write("bad.toml", "format = 1\n[dpi]\nlevels = 9\n")}, 1, {"file", "problems", "written"}},
        {{"macro", "list"}, 0, {"library", "macros"}},
        {{"field"}, 0, {"fields", "options"}},
        {{"field", "VID"}, 0, {"name", "value"}},
        {{"xdata", "read", "0x7241"}, 0, {"address", "value"}},
        {{"doctor"}, 0, {"interfaces", "access", "deviceCheck", "problems", "ready"}},
    };
    // covered collects each case's command name through the parser. The final loop then flags any
    // command in cliCommands that has no JSON case.
    QStringList covered;
    for (const Case& c : cases) {
        covered << parseCommandLine(c.words).command->name();
        const Run result = run(c.words);
        SCOPED_TRACE(c.words.join(' ').toStdString());
        EXPECT_EQ(result.status, c.status) << result.err.toStdString();
        // stderr must stay empty even for the failing import, so its report appears only in the
        // JSON object.
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        QStringList keys = document(result).keys();
        // The expected keys are written unsorted, so both lists are sorted before comparing.
        keys.sort();
        QStringList expected = c.keys;
        expected.sort();
        EXPECT_EQ(keys, expected);
    }
    for (const CliCommand& command : cliCommands())
        EXPECT_TRUE(covered.contains(command.name())) << command.name().toStdString() << " has no --json case";
}

TEST_F(CliJson, ValuesKeepTheTextOutputsForms)
{
    seedMouse(defaults);
    // The first interface is the mouse, with ids as four upper-case hex digits like the text
    // listing and a feature report length of 8.
    const QJsonObject mouse = document(run({"list"}))["interfaces"].toArray().at(0).toObject();
    EXPECT_EQ(mouse["vendorId"].toString(), "1BCF");
    EXPECT_EQ(mouse["productId"].toString(), "08B8");
    EXPECT_TRUE(mouse["mouse"].toBool());
    EXPECT_EQ(mouse["featureReportLength"].toInt(), 8);

    // Turning json off for one run gives the text form to compare against.
    json = false;
    const Run text = run({"buttons"});
    json = true;
    const QJsonObject buttons = document(run({"buttons"}));
    const QJsonArray profiles = buttons["profiles"].toArray();
    ASSERT_EQ(profiles.size(), 3);
    // Nine combo keys, three profiles of twelve buttons each, and codes of eight hex digits.
    EXPECT_EQ(buttons["comboKeys"].toArray().size(), 9);
    for (const QJsonValue& profile : profiles) {
        const QJsonArray keys = profile["buttons"].toArray();
        ASSERT_EQ(keys.size(), 12);
        const QJsonObject first = keys.at(0).toObject();
        EXPECT_EQ(first["number"].toInt(), 1);
        EXPECT_EQ(first["code"].toString().size(), 8);
        // The text output prints the same code and name on its line.
        EXPECT_TRUE(text.out.contains(first["code"].toString() + "  " + first["name"].toString()));
    }
}

TEST_F(CliJson, ImageCheckReportsTheChangedRangesAsNumbers)
{
    DeviceImage image = defaults;
    image[241] ^= 0x01; // Profile2: the code byte and the checksum byte change
    const Run check = run({"image", "check", dir.write("p2.bin", bytesOf(image))}, false);
    EXPECT_EQ(check.status, 1) << "a wrong section is still a finding";
    const QJsonObject report = document(check);
    EXPECT_FALSE(report["valid"].toBool());
    // Index 3 is the fourth section, Profile2, matching the fourth line of the text check.
    const QJsonObject profile2 = report["sections"].toArray().at(3).toObject();
    EXPECT_EQ(profile2["name"].toString(), "Profile2");
    EXPECT_FALSE(profile2["valid"].toBool());
    const QJsonArray changed = profile2["changedBytes"].toArray();
    ASSERT_FALSE(changed.isEmpty());
    // Ranges are objects with first and last: the first range starts at code byte 241 and the last
    // ends at checksum byte 289.
    EXPECT_EQ(changed.first()["first"].toInt(), 241);
    EXPECT_EQ(changed.last()["last"].toInt(), 289);
}

TEST_F(CliJson, FailuresPrintNothingOnStdout)
{
    // The missing file fails before anything is printed, so stdout stays empty and the reason goes
    // to stderr.
    const Run missing = run({"restore", dir.path("missing.bin")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.out.isEmpty()) << missing.out.toStdString();
    EXPECT_FALSE(missing.err.isEmpty());

    const Run refused = run({"button", "1", "1", "01020000"}); // would take the last left button away
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
}

} // namespace
} // namespace vkm::test
