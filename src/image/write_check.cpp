#include "image/write_check.h"

#include "device/memory_commands.h"
#include "image/image_layout.h"
#include "image/section_checksum.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vkm {

namespace {

struct NamedArea {
    ImageArea area;
    ImagePart part;
    bool checksummed;
};

// The areas of the image in order, as messages name them.
const std::array<NamedArea, 12>& namedAreas()
{
    static const std::array<NamedArea, 12> areas{{
        {image::Vendor, {QStringLiteral("Str910"), {}}, true},
        {image::User, {QStringLiteral("Str911"), {}}, true},
        {image::Profile1, {QStringLiteral("Str912"), QStringLiteral("1")}, true},
        {image::Profile2, {QStringLiteral("Str912"), QStringLiteral("2")}, true},
        {image::Profile3, {QStringLiteral("Str912"), QStringLiteral("3")}, true},
        {image::Reserved, {QStringLiteral("Str917"), {}}, false},
        {image::Unused, {QStringLiteral("Str917"), {}}, false},
        {image::Identity, {QStringLiteral("Str913"), {}}, false},
        {image::MacroArea, {QStringLiteral("Str914"), {}}, false},
        {image::PatchHeader, {QStringLiteral("Str915"), {}}, false},
        {image::PatchCode, {QStringLiteral("Str915"), {}}, false},
        {image::FireArea, {QStringLiteral("Str916"), {}}, false},
    }};
    return areas;
}

bool overlaps(const ImageArea& area, std::size_t first, std::size_t end)
{
    return first < area.end() && area.offset < end;
}

std::size_t entryEnd(const WriteJournal::Entry& entry)
{
    return entry.address + entry.bytes.size();
}

bool isLive(const WriteJournal::Entry& entry)
{
    return entry.memory != WriteJournal::Memory::Stored;
}

// The image with every entry of one memory applied in order onto `image`.
DeviceImage applied(DeviceImage image, const std::vector<WriteJournal::Entry>& entries, bool live)
{
    for (const WriteJournal::Entry& entry : entries) {
        if (isLive(entry) != live || entryEnd(entry) > image.size())
            continue;
        std::copy(entry.bytes.begin(), entry.bytes.end(), image.begin() + entry.address);
    }
    return image;
}

const ImageArea& areaAt(std::size_t address)
{
    const auto& areas = namedAreas();
    const auto found = std::find_if(areas.begin(), areas.end(),
                                    [address](const NamedArea& named) { return address < named.area.end(); });
    return found == areas.end() ? areas.back().area : found->area;
}

// The span of addresses to read back for the entries of one memory: [first, end), empty when none. Stored
// writes are widened to whole areas, so a section's checksum can be judged; the live configuration is read
// in one command, which takes at most 255 bytes.
std::pair<std::size_t, std::size_t> touchedSpan(const std::vector<WriteJournal::Entry>& entries, bool live)
{
    std::size_t first = image::Size;
    std::size_t end = 0;
    for (const WriteJournal::Entry& entry : entries) {
        if (isLive(entry) != live || entry.bytes.empty())
            continue;
        first = std::min<std::size_t>(first, entry.address);
        end = std::max(end, std::min(entryEnd(entry), image::Size));
    }
    if (first >= end)
        return {0, 0};
    if (live)
        return {first, std::min(end, first + 255)};
    return {areaAt(first).offset, areaAt(end - 1).end()};
}

// Reads [first, end) of one memory into `image`; false when the mouse did not answer whole.
bool readBack(MemoryCommands& memory, bool live, std::size_t first, std::size_t end, DeviceImage& image)
{
    const FailureWatch watch(memory.link());
    const auto span = std::span<std::uint8_t>(image).subspan(first, end - first);
    const bool read = live ? memory.readLive(static_cast<std::uint8_t>(first), span)
                           : memory.readStored(static_cast<std::uint16_t>(first), span);
    return read && !watch.failed();
}

// Whether the mouse took any byte of a write to one memory inside `area`.
bool anyAccepted(const std::vector<WriteJournal::Entry>& entries, const ImageArea& area, bool live)
{
    return std::any_of(entries.begin(), entries.end(), [&](const WriteJournal::Entry& entry) {
        return isLive(entry) == live && entry.accepted > 0 &&
               overlaps(area, entry.address, entry.address + entry.accepted);
    });
}

void addOnce(std::vector<ImagePart>& parts, const ImagePart& part)
{
    if (std::find(parts.begin(), parts.end(), part) == parts.end())
        parts.push_back(part);
}

// Compares one memory's touched areas with what the entries meant to put there.
bool judge(MemoryCommands& memory, const std::vector<WriteJournal::Entry>& entries, bool live, WrittenState& state)
{
    const auto [first, end] = touchedSpan(entries, live);
    if (first == end)
        return true;
    DeviceImage held{};
    if (!readBack(memory, live, first, end, held))
        return false;
    const DeviceImage meant = applied(held, entries, live);
    for (const NamedArea& named : namedAreas()) {
        if (!overlaps(named.area, first, end))
            continue;
        const auto heldArea = areaBytes(std::as_const(held), named.area);
        const auto meantArea = areaBytes(meant, named.area);
        // Only the touched bytes were read back: compare those.
        const std::size_t from = std::max(first, named.area.offset) - named.area.offset;
        const std::size_t to = std::min(end, named.area.end()) - named.area.offset;
        if (std::equal(heldArea.begin() + from, heldArea.begin() + to, meantArea.begin() + from)) {
            // Bytes that only held what was meant already took nothing of the change.
            state.anyLanded = state.anyLanded || anyAccepted(entries, named.area, live);
            continue;
        }
        // A live setting that did not take leaves nothing broken behind; a stored section is judged by its
        // checksum (it was read back whole), any other area by whether any of the change was accepted.
        const bool broken =
            !live && (named.checksummed ? !isSectionValid(heldArea) : anyAccepted(entries, named.area, false));
        addOnce(broken ? state.inconsistentParts : state.unchangedParts, named.part);
    }
    return true;
}

} // namespace

WrittenState checkWrittenState(MemoryCommands& memory, const std::vector<WriteJournal::Entry>& journal)
{
    WrittenState state;
    if (!judge(memory, journal, false, state) || !judge(memory, journal, true, state)) {
        state.outcome = WrittenState::Outcome::Unknown;
        return state;
    }
    for (const ImagePart& part : state.inconsistentParts)
        std::erase(state.unchangedParts, part);
    if (!state.inconsistentParts.empty())
        state.outcome = WrittenState::Outcome::Inconsistent;
    else if (!state.unchangedParts.empty())
        state.outcome = WrittenState::Outcome::NotLanded;
    return state;
}

QString partNames(const std::vector<ImagePart>& parts, const LanguageTable& table)
{
    QStringList names;
    for (const ImagePart& part : parts) {
        const QString text = table.text(part.key);
        names.append(part.number.isEmpty() ? text : text.arg(part.number));
    }
    return names.join(QStringLiteral(", "));
}

QString linkFailureText(const HidLink& link, const LanguageTable& table)
{
    static const std::array<QString, 4> keys{QStringLiteral("Str923"), QStringLiteral("Str921"),
                                             QStringLiteral("Str922"), QStringLiteral("Str920")};
    const QString cause = table.text(keys[static_cast<std::size_t>(link.lastFailureCause())]);
    const QString driver = link.lastDriverText();
    return driver.isEmpty() ? cause : QStringLiteral("%1: %2").arg(cause, driver);
}

SettledWrite settleFailedWrite(const WriteResult& result, MemoryCommands& memory,
                               const std::vector<WriteJournal::Entry>& journal, const LanguageTable& table,
                               WriteRepair repair)
{
    if (result.outcome != WriteResult::Outcome::Failed || journal.empty())
        return {result};
    const QString reason = linkFailureText(memory.link(), table); // before the read-back adds its own
    const WrittenState held = checkWrittenState(memory, journal);
    const auto text = [&](const char* key) { return table.text(QLatin1String(key)); };
    const QString repairText = repair == WriteRepair::CommandLine ? QLatin1Char(' ') + text("Str905") : QString();
    switch (held.outcome) {
    case WrittenState::Outcome::Landed:
        return {{WriteResult::Outcome::Done, {}, text("Str900").arg(reason), {}}};
    case WrittenState::Outcome::NotLanded:
        if (!held.anyLanded)
            return {WriteResult::failed(text("Str901").arg(reason)), true};
        return {WriteResult::failed(text("Str906").arg(reason, partNames(held.unchangedParts, table)) + repairText),
                true};
    case WrittenState::Outcome::Inconsistent:
        return {WriteResult::failed(text("Str902").arg(reason, partNames(held.inconsistentParts, table)) + repairText),
                true};
    case WrittenState::Outcome::Unknown:
        break;
    }
    return {WriteResult::failed(text("Str903").arg(reason))};
}

} // namespace vkm
