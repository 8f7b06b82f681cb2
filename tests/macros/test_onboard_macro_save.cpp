/*
 * Checks that saving the edited onboard macros reaches the emulated mouse and what each save path
 * sends. A full save sends the three profile sections and the macro area, and the stored image
 * then holds the same bytes as the in-memory copies. Adding a macro, a Flash-memory mouse and a
 * raw import each send only what their outcome calls for. Before each test the fixture connects,
 * builds two macro records of 100 and 50 bytes, and binds profile index 1, button index 0 to the
 * second record's address 0x0264 (0x0200 plus the first record's 100 bytes).
 */
#include "device/emulated_fixture.h"
#include "image/section_checksum.h"
#include "macros/macro_key_code.h"
#include "macros/macro_references.h"
#include "macros/onboard_macro_save.h"
#include "onboard_fixture.h"
#include "support/temp_dir.h"

namespace vkm::test {
namespace {

class OnboardMacroSave : public EmulatedMouseTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connect());
        state = stateWithMacros({100, 50});
        setButtonCode(state, 1, 0, macroKeyCode(0x0264));
    }

    // Keeps only the frames whose first byte is 0x40, so the commands can be compared without the
    // other frames sent after them.
    std::vector<FeatureReport> commandFrames()
    {
        std::vector<FeatureReport> commands;
        for (const FeatureReport& f : sentFrames())
            if (f[0] == 0x40)
                commands.push_back(f);
        return commands;
    }

    // Copies `length` bytes from `offset` out of the image the emulated mouse holds now; offset
    // plus length must stay within that image.
    std::vector<std::uint8_t> stored(std::size_t offset, std::size_t length)
    {
        const auto image = mouse.storedImage();
        return {image.begin() + offset, image.begin() + offset + length};
    }

    AppState state;
};

TEST_F(OnboardMacroSave, WritesProfilesThenTheAreaInTwoRuns)
{
    ASSERT_TRUE(saveOnboardMacros(state, state.onboardMacros, memory));
    EXPECT_EQ(commandFrames(),
              (std::vector{frame({0x40, 0x07, 0x00, 0xC0, 0x00, 147}), frame({0x40, 0x07, 0x01, 0xF0, 0x01, 0x00}),
                           frame({0x40, 0x07, 0x02, 0xF0, 0x01, 0x00})}));
    // Three command frames plus 21, 37 and 37 further frames; any change in how the bytes are
    // split into frames changes this count.
    EXPECT_EQ(sentFrames().size(), 3u + 21u + 37u + 37u);
    for (int profile = 0; profile < 3; ++profile) {
        const auto& section = state.copies.profiles[static_cast<std::size_t>(profile)];
        // Each profile section must pass its checksum and appear in the stored image 49 bytes
        // after the previous one, starting at offset 192.
        EXPECT_TRUE(isSectionValid(section));
        EXPECT_EQ(stored(192 + 49 * profile, 49), std::vector<std::uint8_t>(section.begin(), section.end()));
    }
    // Offset 241 is the start of the second profile section (192 + 49); its first four bytes are
    // the code SetUp gave that button, the same code as the text "10026400".
    EXPECT_EQ(stored(241, 4), (std::vector<std::uint8_t>{0x10, 0x02, 0x64, 0x00}));
    const auto& area = state.copies.macroArea;
    // The whole 512-byte macro area is stored from offset 496.
    EXPECT_EQ(stored(496, 512), std::vector<std::uint8_t>(area.begin(), area.end()));
}

TEST_F(OnboardMacroSave, AddToMouseSavesOnlyWhenAdded)
{
    MacroStream stream{};
    stream[0] = 0xA1;
    // M0 already names the first record, so the add is refused before any frame is sent.
    EXPECT_EQ(addMacroToMouse(state, state.onboardMacros, encodeName("M0"), stream, memory),
              AddMacroOutcome::AlreadyExists);
    EXPECT_TRUE(sentFrames().empty());
    // A new name is added and then saved with the same three commands as a full save.
    ASSERT_EQ(addMacroToMouse(state, state.onboardMacros, encodeName("New"), stream, memory), AddMacroOutcome::Added);
    EXPECT_EQ(commandFrames().size(), 3u);
    // The new record follows the 100 + 50 bytes already used and takes 18 bytes: a 16-byte name,
    // the 0xA1 stream byte and the 0x00 end.
    EXPECT_EQ(stored(496 + 150, 18), macroRecord("New", 18));
}

TEST_F(OnboardMacroSave, FlashMouseReceivesNothing)
{
    state.mouseMemoryType = MemoryType::Flash;
    // With Flash memory the save returns false and sends nothing.
    EXPECT_FALSE(saveOnboardMacros(state, state.onboardMacros, memory));
    EXPECT_TRUE(sentFrames().empty());
}

TEST_F(OnboardMacroSave, RawImportWritesTheAreaOnly)
{
    TempDir dir;
    const auto record = macroRecord("Raw", 17);
    // The file holds one 17-byte record: a name and an empty stream.
    const QString file = dir.write("area.bin", QByteArray(reinterpret_cast<const char*>(record.data()), 17));
    const WriteResult imported = importRawMacroAreaFile(state, state.onboardMacros, file, memory);
    ASSERT_TRUE(imported.done()) << imported.message.toStdString();
    // A raw import sends only the two macro-area commands, never the profile command.
    EXPECT_EQ(commandFrames(),
              (std::vector{frame({0x40, 0x07, 0x01, 0xF0, 0x01, 0x00}), frame({0x40, 0x07, 0x02, 0xF0, 0x01, 0x00})}));
    EXPECT_EQ(macroNames(state.onboardMacros).front(), "Raw");
    EXPECT_EQ(stored(496, 17), record);
    // Raw import leaves button codes as they were, so the button still carries the address set in
    // SetUp.
    EXPECT_EQ(buttonCode(state.keyCodeTexts, 1, 0), "10026400"); // references untouched

    // Clears the recorded frames so the refused import below is checked on its own.
    mouse.clearFrames();
    const WriteResult missing = importRawMacroAreaFile(state, state.onboardMacros, dir.path("missing.bin"), memory);
    // A missing file is refused, its message names the file, and no frame is sent.
    EXPECT_EQ(missing.outcome, WriteResult::Outcome::Refused);
    EXPECT_TRUE(missing.messageText(languageTable(2)).contains("missing.bin"))
        << missing.messageText(languageTable(2)).toStdString();
    EXPECT_TRUE(sentFrames().empty());
}

} // namespace
} // namespace vkm::test
