/*
 * Imports a settings text into the mouse. previewImageText lays the text over the editor's joined
 * image and adds the problems that only this mouse and editor state give. importImageText refuses
 * the whole text when any problem is found. Otherwise ImportWriter sends what differs, area by
 * area, mostly through the same models and commits the pages use; live and stored bytes that no
 * model covered then go out as raw runs. A refusal stops the chain, while a failed write is kept
 * as the result and the later steps still run. On success the editor takes the imported image,
 * with the Vendor and User checksums recomputed.
 */
#include "editor/text_import.h"

#include "editor/app_state.h"
#include "editor/button_assignment.h"
#include "editor/image_text.h"
#include "editor/read_back.h"
#include "fire/fire_area.h"
#include "image/image_key_codes.h"
#include "image/left_key_rule.h"
#include "image/profile_commit.h"
#include "image/section_checksum.h"
#include "macros/onboard_macro_save.h"
#include "macros/onboard_macro_table.h"
#include "settings/dpi_levels.h"
#include "settings/lighting.h"
#include "settings/report_rate.h"

#include <algorithm>

namespace vkm {

namespace {

// Bytes before this offset belong to the live sections. Bytes from here on are stored only, which
// is why checkImport compares the tail of the image from this point.
constexpr std::size_t LiveSectionsEnd = image::User.end(); // Vendor and User: the mouse keeps their checksums
constexpr std::size_t DpiCountByte = 43;
constexpr std::size_t DpiCurrentByte = 166;

// Compares `area` of two images byte by byte.
bool differs(const DeviceImage& a, const DeviceImage& b, ImageArea area)
{
    const auto x = areaBytes(a, area);
    const auto y = areaBytes(b, area);
    return !std::equal(x.begin(), x.end(), y.begin());
}

// True when any button slot of `profile` holds the four bytes 01 01 00 00. Each button takes four
// bytes, so button 3 starts at profile.offset + 8.
bool hasLeftButton(const DeviceImage& image, ImageArea profile)
{
    for (std::size_t button = 0; button < image::ButtonsPerProfile; ++button)
        if (image[profile.offset + 4 * button] == 0x01 && image[profile.offset + 4 * button + 1] == 0x01 &&
            image[profile.offset + 4 * button + 2] == 0x00 && image[profile.offset + 4 * button + 3] == 0x00)
            return true;
    return false;
}

// Gives 0 when the text never named `key`, so a problem without a known line still gets reported.
int lineOf(const ImageTextRead& read, const QString& key)
{
    return read.keyLines.value(key, 0);
}

// The problems only this mouse and editor state give, in the words of the state's language set.
void checkImport(const AppState& state, const DeviceImage& base, ImageTextRead& read, int modeBCheckLeftKey)
{
    // Problem texts use the language set of the current state, not a fixed language.
    const LanguageTable& table = languageTable(state.setNumber);
    const DeviceImage& target = read.image;
    for (int profile = 0; profile < 3; ++profile) {
        const ImageArea area = image::Profiles[std::size_t(profile)];
        // A profile is a problem only when the game-mode rule keeps a left button, the mouse has
        // one there, and the text removes it.
        if (!pictureViewKeepsLeftButton(profile, modeBCheckLeftKey) || !hasLeftButton(base, area) ||
            hasLeftButton(target, area))
            continue;
        int line = 0;
        // The loop counts down, so the last assignment wins and the problem points at the lowest
        // changed button. If no button changed, or the text did not name it, the line stays 0.
        for (std::size_t button = image::ButtonsPerProfile; button-- > 0;)
            if (std::equal(base.begin() + area.offset + 4 * button, base.begin() + area.offset + 4 * button + 4,
                           target.begin() + area.offset + 4 * button) == false)
                line = lineOf(read, QStringLiteral("profile%1.button%2").arg(profile + 1).arg(button + 1));
        read.problems.push_back({line, table.text(QStringLiteral("Str1029")).arg(profile + 1).arg(LeftButtonCode)});
    }
    // Both bytes are zero-based, as the +1 in the message shows. A new current level above the
    // level count is refused; an unchanged one is let through.
    if (target[DpiCurrentByte] != base[DpiCurrentByte] && target[DpiCurrentByte] > target[DpiCountByte])
        read.problems.push_back(
            {lineOf(read, QStringLiteral("dpi.current")),
             table.text(QStringLiteral("Str1030")).arg(target[DpiCurrentByte] + 1).arg(target[DpiCountByte] + 1)});
    // Any change past the live sections needs stored writes, and only an I2C mouse takes those.
    const bool storedChanges =
        std::equal(base.begin() + LiveSectionsEnd, base.end(), target.begin() + LiveSectionsEnd) == false;
    if (storedChanges && state.mouseMemoryType != MemoryType::I2C)
        read.problems.push_back({0, table.text(QStringLiteral("Str1031"))});
}

// Writes the runs of `area` where `target` differs from `copy` with `write`, and takes them into `copy`.
bool writeChangedRuns(std::span<std::uint8_t> copy, std::span<const std::uint8_t> target, std::size_t firstOffset,
                      const std::function<bool(std::size_t offset, std::span<const std::uint8_t>)>& write)
{
    // Runs are maximal stretches of differing bytes. For example, copy 1 2 3 4 against target 1 9
    // 9 4 gives one run: two bytes written at firstOffset + 1.
    std::size_t at = 0;
    bool sent = true;
    while (at < copy.size()) {
        if (copy[at] == target[at]) {
            ++at;
            continue;
        }
        // Only runs the write accepted go into `copy`, so a failed run still counts as a
        // difference afterwards.
        const std::size_t start = at;
        while (at < copy.size() && copy[at] != target[at])
            ++at;
        // Every run goes out even after one failed, so the check of what the mouse took sees them all.
        if (write(firstOffset + start, target.subspan(start, at - start)))
            std::copy(target.begin() + start, target.begin() + at, copy.begin() + start);
        else
            sent = false;
    }
    return sent;
}

// Works against state_.copies: the settings models and commits change those copies as they write.
// The later raw-byte steps compare against the copies, so they send only what the earlier steps
// left behind.
class ImportWriter {
public:
    ImportWriter(AppState& state, MemoryCommands& memory, const DeviceImage& target, TextImportOutcome& outcome)
        : state_(state), memory_(memory), target_(target),
          outcome_(outcome), settings_{state.copies, memory, state.mouseMemoryType}
    {
    }

    bool run(const DeviceImage& base)
    {
        // The && chain keeps this order and stops at the first step that returns false, which only
        // a refusal causes.
        return writeProfiles(base) && writeReportRate() && writeDpi() && writeLighting() && writeComboSlots() &&
               writeOtherLiveBytes() && writeMacroArea(base) && writeFireArea(base) && writeOtherStoredBytes(base);
    }

private:
    // False when the import must stop (a refusal). A step the mouse could not take is kept as the result,
    // and the steps after it still go out, so the check of what the mouse took afterwards sees every write.
    bool step(const WriteResult& result, const char* what)
    {
        // A refusal replaces any failure kept so far.
        if (result.outcome == WriteResult::Outcome::Refused) {
            outcome_.result = result;
            return false;
        }
        if (result.outcome == WriteResult::Outcome::Failed) {
            // Only the first failure is kept; later failures leave it in place.
            if (outcome_.result.done())
                outcome_.result = result;
            return true;
        }
        // Each label is recorded once, however many writes go out under it.
        if (!outcome_.written.contains(QLatin1String(what)))
            outcome_.written << QLatin1String(what);
        return true;
    }

    unsigned vendor(std::size_t offset) const { return state_.copies.vendor[offset]; }
    // Callers pass image offsets, so the User start is subtracted here. For example, user(166)
    // reads copies.user[166 - User.offset].
    unsigned user(std::size_t offset) const { return state_.copies.user[offset - image::User.offset]; }

    bool writeProfiles(const DeviceImage& base)
    {
        const bool identity = differs(base, target_, image::Identity);
        // The three profiles are compared as one range starting at Profile1, three profile lengths
        // long.
        if (!identity && !differs(base, target_, {image::Profile1.offset, 3 * image::Profile1.length}))
            return true;
        // The copies and the key-code texts take the target before the commit, because
        // commitProfiles is handed the whole state.
        for (std::size_t p = 0; p < 3; ++p)
            std::copy_n(target_.begin() + image::Profiles[p].offset, image::Profile1.length,
                        state_.copies.profiles[p].begin());
        std::copy_n(target_.begin() + image::Identity.offset, image::Identity.length, state_.copies.identity.begin());
        rebuildKeyCodeTexts(state_);
        fillFireKeySettings(state_.keyCodeSettings, state_.copies);
        const bool sent =
            commitProfiles(state_, memory_, identity ? IdentityBlockWrite::With : IdentityBlockWrite::Without);
        return step(sentResult(sent), identity ? "buttons and fire keys" : "buttons");
    }

    bool writeReportRate()
    {
        // Bits 4 and 5 of byte 4. For example, a byte of 0x25 gives (0x25 >> 4) & 3 = 2.
        const int wanted = (target_[4] >> 4) & 0x03;
        ReportRate rate(settings_);
        if (rate.choice() == wanted)
            return true;
        const ReportRateChoice choice = rate.choose(wanted);
        // The restart flag comes from the model's choice and is later used by the caller.
        outcome_.restartNeeded = choice.restart;
        return step(choice.result, "report rate");
    }

    bool writeDpi()
    {
        DpiLevels levels(settings_);
        // The count byte is zero-based, so a byte of 2 asks for 3 levels. Counts at or beyond
        // MaxLevels are not sent here.
        if (vendor(DpiCountByte) != target_[DpiCountByte] && target_[DpiCountByte] < dpi::MaxLevels &&
            !step(levels.setLevelCount(target_[DpiCountByte] + 1).result, "DPI levels"))
            return false;
        // Levels not in use are refused by the model; their bytes go with the other live bytes.
        for (int level = 1; level <= dpi::MaxLevels && levels.isEnabled(level); ++level) {
            // Two levels share each byte from 44 on: odd levels take the low nibble and even
            // levels the high one. For example, level 3 reads the low nibble of byte 45.
            const std::size_t pair = 44 + std::size_t(level - 1) / 2;
            const int shift = (level - 1) % 2 ? 4 : 0;
            const int wanted = (target_[pair] >> shift) & 0x0F;
            // Values at or beyond StepCount are not passed to the model.
            if (int((vendor(pair) >> shift) & 0x0F) != wanted && wanted < dpi::StepCount &&
                !step(levels.setValueIndex(level, wanted), "DPI levels"))
                return false;
            // Each level's colour takes three bytes from byte 87 on; level 2 starts at 90.
            const RgbColour colour = colourAt(target_, 87 + 3 * std::size_t(level - 1));
            if (levels.colour(level) != colour && !step(levels.setColour(level, colour), "DPI levels"))
                return false;
        }
        const unsigned current = target_[DpiCurrentByte];
        // The current level is compared with the User copy, unlike the count, which is compared
        // with the Vendor copy.
        if (user(DpiCurrentByte) != current && current < unsigned(dpi::MaxLevels) &&
            !step(levels.setCurrentLevel(int(current) + 1), "DPI levels"))
            return false;
        return true;
    }

    bool writeLighting()
    {
        Lighting lighting(settings_);
        if (vendor(56) != target_[56] && !step(lighting.setStepDelay(target_[56]), "lighting"))
            return false;
        for (int field = 0; field < 4; ++field) {
            const auto which = lighting::Breathing(field);
            // Each breathing field is a big-endian pair from byte 48. For example, field 1 with
            // bytes 0x01 0x2C reads as 300. Values above the field's limit are not sent here.
            const int wanted = target_[48 + 2 * field] << 8 | target_[49 + 2 * field];
            if (lighting.breathing(which) != wanted && wanted <= lighting::breathingLimit(which) &&
                !step(lighting.setBreathing(which, wanted), "lighting"))
                return false;
        }
        for (int colour = 1; colour <= lighting::ColourCount; ++colour) {
            // Colour c takes three bytes from 57 + 3(c - 1).
            const RgbColour wanted = colourAt(target_, 57 + 3 * std::size_t(colour - 1));
            if (lighting.colour(colour) != wanted && !step(lighting.setColour(colour, wanted), "lighting"))
                return false;
        }
        // The mode alone goes through the mode labels' path; a new type or LED count is a live byte below.
        const std::uint8_t now = std::uint8_t(user(165));
        const std::uint8_t wanted = target_[165];
        // The mode field is 4 bits when the top bit of the current byte is set, and 6 bits
        // otherwise. For example, 0x83 becoming 0x85 keeps 0x80 and picks mode 5.
        const std::uint8_t modeBits = (now & 0x80) ? 0x0F : 0x3F;
        // A change outside the mode bits, a changed byte 42, or a mode that is not offered skips
        // the model. The new byte is then written in writeOtherLiveBytes.
        if (now != wanted && (now & ~modeBits) == (wanted & ~modeBits) && (wanted & modeBits) < lighting::ModeCount &&
            vendor(42) == target_[42] && lighting.isOffered(wanted & modeBits))
            return step(lighting.chooseMode(wanted & modeBits), "lighting");
        return true;
    }

    bool writeComboSlots()
    {
        for (int slot = 0; slot < int(image::ComboKeyCount); ++slot) {
            // Slots are four bytes each and are compared with the Vendor copy. A changed slot goes
            // through assignComboSlot as its key-code text, the same path an editor assignment
            // takes.
            const std::size_t offset = image::ComboKeyOffset + 4 * std::size_t(slot);
            if (std::equal(target_.begin() + offset, target_.begin() + offset + 4,
                           state_.copies.vendor.begin() + offset))
                continue;
            const QString code =
                keyCodeText({target_[offset], target_[offset + 1], target_[offset + 2], target_[offset + 3]});
            if (!step(assignComboSlot(state_, memory_, slot, code), "combination keys"))
                return false;
        }
        return true;
    }

    // Vendor and User bytes that no model wrote (checksums left to the mouse) go to the live configuration.
    bool writeOtherLiveBytes()
    {
        // The uint8 cast limits offsets to 0..255.
        const auto live = [this](std::size_t offset, std::span<const std::uint8_t> bytes) {
            return memory_.writeLiveBlock(std::uint8_t(offset), bytes);
        };
        DeviceImage wanted = target_;
        // The last byte of each section is taken from the copy, so the checksum bytes never count
        // as a change and are never sent.
        wanted[image::Vendor.end() - 1] = state_.copies.vendor.back();
        wanted[image::User.end() - 1] = state_.copies.user.back();
        const bool changed =
            !std::equal(state_.copies.vendor.begin(), state_.copies.vendor.end(), wanted.begin()) ||
            !std::equal(state_.copies.user.begin(), state_.copies.user.end(), wanted.begin() + image::User.offset);
        if (!changed)
            return true;
        // The Vendor result is taken first so that the User runs still go out when a Vendor run
        // failed.
        const bool vendorSent = writeChangedRuns(state_.copies.vendor, areaBytes(wanted, image::Vendor), 0, live);
        const bool sent =
            writeChangedRuns(state_.copies.user, areaBytes(wanted, image::User), image::User.offset, live) &&
            vendorSent;
        return step(sentResult(sent), "other settings");
    }

    bool writeMacroArea(const DeviceImage& base)
    {
        if (!differs(base, target_, image::MacroArea))
            return true;
        std::copy_n(target_.begin() + image::MacroArea.offset, image::MacroArea.length,
                    state_.copies.macroArea.begin());
        // The macro table is reparsed from the copied area before the write, so the editor's table
        // matches what is sent.
        parseMacroArea(state_.onboardMacros, state_.copies.macroArea);
        return step(sentResult(vkm::writeMacroArea(state_.copies.macroArea, memory_)), "onboard macros");
    }

    bool writeFireArea(const DeviceImage& base)
    {
        if (!differs(base, target_, image::FireArea))
            return true;
        std::copy_n(target_.begin() + image::FireArea.offset, image::FireArea.length, state_.copies.fireArea.begin());
        // The fire lists are split from the copied area, and writeFireArea sends those lists
        // rather than the raw bytes.
        splitFireArea(state_.fireMacros, state_.copies.fireArea);
        return step(sentResult(vkm::writeFireArea(state_, state_.fireMacros, memory_)), "fire macros");
    }

    // The reserved and unused ranges and the patch header and code: stored writes of the changed runs.
    bool writeOtherStoredBytes(const DeviceImage& base)
    {
        const auto stored = [this](std::size_t offset, std::span<const std::uint8_t> bytes) {
            return memory_.writeStored(std::uint16_t(offset), bytes);
        };
        // These ranges have no copies in the editor, so a local copy of the base receives the runs
        // that were written.
        DeviceImage now = base;
        // Reserved and Unused, then PatchHeader and PatchCode, are each handled as one range; each
        // pair is covered by one length sum from the first area's offset.
        const ImageArea areas[] = {{image::Reserved.offset, image::Reserved.length + image::Unused.length},
                                   {image::PatchHeader.offset, image::PatchHeader.length + image::PatchCode.length}};
        for (const ImageArea& area : areas) {
            if (!differs(now, target_, area))
                continue;
            if (!step(sentResult(writeChangedRuns(areaBytes(now, area), areaBytes(target_, area), area.offset, stored)),
                      "other stored bytes"))
                return false;
        }
        return true;
    }

    AppState& state_;
    MemoryCommands& memory_;
    const DeviceImage& target_;
    TextImportOutcome& outcome_;
    SettingTarget settings_;
};

} // namespace

ImportPreview previewImageText(const AppState& state, const QString& text, int modeBCheckLeftKey)
{
    ImportPreview preview;
    // The image buffer joined with the working copies, so settings edited but not yet in the
    // buffer form the base the text is compared with.
    preview.before = state.image;
    joinImage(state.copies, preview.before);
    preview.read = readImageText(text, preview.before);
    checkImport(state, preview.before, preview.read, modeBCheckLeftKey);
    return preview;
}

TextImportOutcome importImageText(AppState& state, MemoryCommands& memory, const QString& text, int modeBCheckLeftKey)
{
    TextImportOutcome outcome;
    ImportPreview preview = previewImageText(state, text, modeBCheckLeftKey);
    const DeviceImage& base = preview.before;
    ImageTextRead& read = preview.read;
    if (!read.ok()) {
        std::stable_sort(read.problems.begin(), read.problems.end(),
                         [](const toml::Problem& a, const toml::Problem& b) { return a.line < b.line; });
        outcome.problems = std::move(read.problems);
        outcome.result = WriteResult::refusedWithKey(QStringLiteral("Str1028"));
        return outcome;
    }
    ImportWriter writer(state, memory, read.image, outcome);
    // Returns early only on a refusal; the refused result is already in `outcome`. Failed writes
    // still reach the code below.
    if (!writer.run(base))
        return outcome;
    // Everything was sent: the editor holds the imported image, with the checksums the mouse keeps.
    state.image = read.image;
    // The image is split and joined again around the two checksum writes, so the buffer carries
    // the recomputed Vendor and User checksums.
    splitImage(state.image, state.copies);
    writeSectionChecksum(state.copies.vendor);
    writeSectionChecksum(state.copies.user);
    joinImage(state.copies, state.image);
    // The macro table, fire lists and key-code texts are rebuilt from the new copies, so every
    // page shows the imported settings.
    parseMacroArea(state.onboardMacros, state.copies.macroArea);
    splitFireArea(state.fireMacros, state.copies.fireArea);
    rebuildKeyCodeTexts(state);
    return outcome;
}

} // namespace vkm
