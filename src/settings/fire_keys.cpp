/*
 * Keeps each fire key's repeat, delay and continue flag consistent in three places: the shared
 * KeyCodeSettings, the identity copy, and the four-byte code of each button matched to the fire
 * key. store validates the values, rewrites the matching button codes through rewriteButtonCodes,
 * updates the identity bytes and settings, and then commits the profiles together with the
 * identity block. The shownFrom functions go the other way, decoding a setting back from button
 * codes.
 */
#include "settings/fire_keys.h"

#include "image/image_key_codes.h"
#include "image/key_code_classes.h"
#include "image/profile_commit.h"

namespace vkm {

namespace {

constexpr std::size_t FirstFireKeyInIdentity = 2;
constexpr std::uint8_t ContinueBit = 0x80;

KeyCodeBytes fireKeyCodeBytes(const FireKeySetting& setting)
{
    // The second byte is 0x10 plus repeat - 1, with 0x80 more when continuing. For example, repeat
    // 3 with continue gives 0x92, and delay 300 gives bytes 0x01 and 0x2C.
    return {keyClass::FireKey, static_cast<std::uint8_t>(setting.repeat - 1 + (setting.continueTicked ? 0x90 : 0x10)),
            static_cast<std::uint8_t>(setting.delay >> 8), static_cast<std::uint8_t>(setting.delay)};
}

WriteResult noFireKey(int n)
{
    return WriteResult::refusedWithKey(QStringLiteral("Str1011"), {QString::number(n)});
}

} // namespace

int fire_key::correctedRepeat(const QString& text, bool leavingField)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // "abc" and "0" give 2, "20" gives 15, and "1" stays 1 until the field is left.
    if (!ok || value <= 0)
        return 2;
    if (value == 1 && leavingField)
        return 2;
    return std::min(value, MaxRepeat);
}

int fire_key::correctedDelay(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // "0" or "x" give 1, and "5000" gives 4094.
    if (!ok || value <= 0)
        return 1;
    return std::min(value, MaxDelay);
}

WriteResult FireKeys::set(int n, const FireKeySetting& setting)
{
    return store(n, setting, ContinueFlag::Replace);
}

WriteResult FireKeys::setTiming(int n, int repeat, int delay)
{
    if (n < 1 || n > fire_key::Count)
        return noFireKey(n);
    // The stored continue flag goes into settings_ and the identity block, while KeepEachButtons
    // leaves each matching button's own flag in its code.
    return store(n, {repeat, delay, setting(n).continueTicked}, ContinueFlag::KeepEachButtons);
}

WriteResult FireKeys::store(int n, const FireKeySetting& setting, ContinueFlag flag)
{
    if (n < 1 || n > fire_key::Count)
        return noFireKey(n);
    if (setting.repeat < 1 || setting.repeat > fire_key::MaxRepeat)
        return WriteResult::refusedWithKey(QStringLiteral("Str1012"));
    if (setting.delay < 0 || setting.delay > fire_key::MaxDelay)
        return WriteResult::refusedWithKey(QStringLiteral("Str1013"));

    const std::size_t index = std::size_t(n - 1);
    // Buttons are matched by fireKeyOfCode against the settings as they were before this change,
    // because settings_ is overwritten below.
    const std::array<FireKeySetting, 3> before = settings_.fireKeys;
    rewriteButtonCodes(target_.copies, [&](int, KeyCodeBytes& code) {
        if (fireKeyOfCode(code, before) != index)
            return false;
        FireKeySetting written = setting;
        if (flag == ContinueFlag::KeepEachButtons)
            written.continueTicked = (code[1] & ContinueBit) != 0;
        code = fireKeyCodeBytes(written);
        return true;
    });
    const std::size_t at = FirstFireKeyInIdentity + 3 * index;
    // Each fire key has three identity bytes: repeat - 1, then the delay high byte first. Fire key
    // 2 starts at identity byte 5.
    target_.copies.identity[at] = static_cast<std::uint8_t>(setting.repeat - 1);
    target_.copies.identity[at + 1] = static_cast<std::uint8_t>(setting.delay >> 8);
    target_.copies.identity[at + 2] = static_cast<std::uint8_t>(setting.delay);
    settings_.fireKeys[index] = setting;
    // The button rewrites and identity change reach the mouse only through this one commit of the
    // copies.
    return sentResult(
        commitProfiles(target_.copies, target_.mouseMemoryType, target_.memory, IdentityBlockWrite::With));
}

WriteResult FireKeys::toggleContinue(int n)
{
    if (n < 1 || n > fire_key::Count)
        return noFireKey(n);
    FireKeySetting changed = setting(n);
    changed.continueTicked = !changed.continueTicked;
    // Goes through set(), so every matching button gets the flipped flag, not just its own bit
    // inverted.
    return set(n, changed);
}

std::optional<FireKeySetting> FireKeys::shownFromProfile(int n, int profile) const
{
    std::optional<FireKeySetting> shown;
    const ProfileSection& section = target_.copies.profiles[std::size_t(profile)];
    for (int button = 0; button < int(image::ButtonsPerProfile); ++button) {
        const KeyCodeBytes code = buttonCodeBytes(section, button);
        if (fireKeyOfCode(code, settings_.fireKeys) == std::size_t(n - 1))
            shown = FireKeySetting{(code[1] & 0x0F) + 1, code[2] << 8 | code[3], (code[1] & ContinueBit) != 0};
    }
    return shown;
}

std::optional<FireKeySetting> FireKeys::shownFromMouse(int n) const
{
    std::optional<FireKeySetting> shown;
    for (int profile = 0; profile < int(image::Profiles.size()); ++profile)
        if (const std::optional<FireKeySetting> carried = shownFromProfile(n, profile))
            shown = carried;
    return shown;
}

} // namespace vkm
