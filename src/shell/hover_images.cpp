/*
 * Maps caption label names to their hover handler pair, and works out which images get which
 * picture when the pointer enters or leaves a label. A table indexed by HoverPair holds each
 * pair's pictures, blocking flags, caption roll kind and leave follow-up. A list of name patterns,
 * tried in order after the page-button check, finds a label's pair. hoverPictures combines the
 * two: it finds the pair, picks the enter or leave picture, and puts it into the label's own image
 * or into all five copies of a copied button.
 */
#include "shell/hover_images.h"

#include "shell/page_navigation.h"

#include <array>

namespace vkm {
namespace {

// hoverPairInfo indexes this table by the HoverPair value, so the rows must stay in enum order:
// A..J, then Web. Fields: pair, enter and leave pictures, all copies, status-refresh block,
// overlay block, roll, records caption, leave follow-up.
constexpr std::array<HoverPairInfo, 11> Pairs{{
    {HoverPair::A, "BtnS_02", "BtnS_01", true, true, false, CaptionRoll::ThroughRoller, true, LeaveFollowUp::None},
    {HoverPair::B, "SetS_02", "SetS_01", false, true, false, CaptionRoll::ThroughRoller, true,
     LeaveFollowUp::CurrentPageButton},
    {HoverPair::C, "KeyS_02", "KeyS_01", false, true, false, CaptionRoll::TimerDirect, true, LeaveFollowUp::None},
    {HoverPair::D, "SetS_02", "SetS_01", false, true, true, CaptionRoll::ThroughRoller, true,
     LeaveFollowUp::CurrentLanguageButton},
    {HoverPair::E, "KeyS_02", "KeyS_01", false, false, false, CaptionRoll::None, true, LeaveFollowUp::None},
    {HoverPair::F, "MacroS_02", "MacroS_01", false, false, false, CaptionRoll::None, true, LeaveFollowUp::None},
    {HoverPair::G, "MacroBtnS_02", "MacroBtnS_01", false, false, false, CaptionRoll::None, true, LeaveFollowUp::None},
    {HoverPair::H, "", "", false, false, false, CaptionRoll::ThroughRoller, true, LeaveFollowUp::None},
    {HoverPair::I, "ExitS_02", "ExitS_01", true, true, false, CaptionRoll::None, true, LeaveFollowUp::None},
    {HoverPair::J, "MiniS_02", "MiniS_01", true, false, false, CaptionRoll::TimerDirect, true, LeaveFollowUp::None},
    {HoverPair::Web, "WebS_03", "WebS_01", true, false, false, CaptionRoll::None, false, LeaveFollowUp::None},
}};

// A label name: `stem` alone, or `stem` followed by a number first..last without leading zeros.
struct LabelPattern {
    HoverPair pair;
    const char* stem;
    int first = 0; // 0: the stem is the whole name
    int last = 0;
};

constexpr int KeyLabelCount = 12;

// A stem followed by a copy number 1..ButtonCopyCount, such as "Btn_Confirm1_3".
constexpr LabelPattern Copies(HoverPair pair, const char* stem)
{
    return {pair, stem, 1, ButtonCopyCount};
}
constexpr LabelPattern Exact(HoverPair pair, const char* stem)
{
    return {pair, stem};
}

// Patterns are tried in order and the first match wins. A numbered pattern needs digits right
// after its stem, so "Key" matches "Key7" but not "Key_Left" or "Keyboard".
constexpr LabelPattern Patterns[] = {
    Copies(HoverPair::A, "Btn_Confirm1_"),   Copies(HoverPair::A, "Btn_Confirm2_"),
    Copies(HoverPair::A, "Btn_Confirm3_"),   Copies(HoverPair::A, "Btn_Exit2_"),
    Copies(HoverPair::B, "Btn_Save_"),       Copies(HoverPair::B, "Btn_Load_"),
    {HoverPair::C, "Key", 1, KeyLabelCount}, Copies(HoverPair::D, "Btn_Lang1_"),
    Copies(HoverPair::D, "Btn_Lang2_"),      Copies(HoverPair::D, "Btn_Lang3_"),
    Exact(HoverPair::E, "Btn_Program"),      Exact(HoverPair::E, "Btn_LoadBIN"),
    Exact(HoverPair::F, "Btn_SaveMacro"),    Exact(HoverPair::G, "Btn_OK"),
    Exact(HoverPair::G, "Btn_Cancel"),       Exact(HoverPair::G, "Btn_FireOK"),
    Exact(HoverPair::G, "Btn_FireCancel"),   Exact(HoverPair::H, "Btn_Edit"),
    Exact(HoverPair::H, "Btn_Insert"),       Exact(HoverPair::H, "Btn_Del"),
    Exact(HoverPair::H, "Btn_FireDel"),      Exact(HoverPair::H, "Btn_FireInsert"),
    Exact(HoverPair::H, "Btn_NewFireName"),  Exact(HoverPair::H, "Btn_DelMacro"),
    Exact(HoverPair::H, "Btn_DevExport"),    Exact(HoverPair::H, "Btn_NewMacro"),
    Exact(HoverPair::H, "Btn_NewName"),      Exact(HoverPair::H, "Btn_DelPCMacro"),
    Exact(HoverPair::H, "Btn_ImportOne"),    Exact(HoverPair::H, "Btn_Import"),
    Exact(HoverPair::H, "Btn_ExportOne"),    Exact(HoverPair::H, "Btn_Export"),
    Exact(HoverPair::H, "Btn_AddMacro"),     Copies(HoverPair::I, "Btn_Exit1_"),
    Copies(HoverPair::J, "Btn_Mini_"),       Copies(HoverPair::Web, "Btn_Web_"),
};

// The number after `stem` in `name` when it lies in first..last and has no sign or leading zero.
std::optional<int> numberAfter(const QString& name, const QString& stem, int first, int last)
{
    if (!name.startsWith(stem))
        return std::nullopt;
    const QStringView digits = QStringView(name).mid(stem.size());
    // Rejects the bare stem and numbers such as "Key07", so each label has only one accepted
    // spelling.
    if (digits.isEmpty() || digits.front() == u'0')
        return std::nullopt;
    // Only digits are allowed, so "Key7a" or "Key-1" fails before any conversion.
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int number = digits.toInt(&ok);
    if (!ok || number < first || number > last)
        return std::nullopt;
    return number;
}

bool matches(const LabelPattern& pattern, const QString& name)
{
    const QString stem = QString::fromLatin1(pattern.stem);
    // A first value of 0 marks an exact pattern, so numbered patterns must start at 1 or above.
    if (pattern.first == 0)
        return name == stem;
    return numberAfter(name, stem, pattern.first, pattern.last).has_value();
}

// The label name without its trailing copy number.
QString withoutCopyNumber(const QString& name)
{
    // Strips every trailing digit: "Btn_Confirm2_3" gives "Btn_Confirm2_" and keeps the digit
    // before the underscore.
    qsizetype end = name.size();
    while (end > 0 && name.at(end - 1).isDigit())
        --end;
    return name.left(end);
}

} // namespace

const HoverPairInfo& hoverPairInfo(HoverPair pair)
{
    return Pairs[static_cast<std::size_t>(pair)];
}

std::optional<HoverPair> hoverPairOf(const QString& labelName)
{
    // Every page button, as the page descriptions name them.
    if (pageSelectionOfButton(labelName))
        return HoverPair::B;
    // Only names that are not page buttons reach this loop, and page buttons map to B whatever
    // pattern they would match.
    for (const LabelPattern& pattern : Patterns) {
        if (matches(pattern, labelName))
            return pattern.pair;
    }
    return std::nullopt;
}

bool hoverPairRuns(HoverPair pair, bool statusRefresh, bool overlayShown)
{
    const HoverPairInfo& info = hoverPairInfo(pair);
    // Example: pair D does not run while the overlay is shown. Pair A does not run during a status
    // refresh, but it does run while the overlay is shown.
    return !(info.blockedByStatusRefresh && statusRefresh) && !(info.blockedByOverlay && overlayShown);
}

std::optional<int> copyNumberOf(const QString& labelName, const QString& stem)
{
    return numberAfter(labelName, stem, 1, ButtonCopyCount);
}

QStringList copyNames(const QString& stem)
{
    QStringList names;
    for (int copy = 1; copy <= ButtonCopyCount; ++copy)
        names.append(stem + QString::number(copy));
    return names;
}

QString imageNameOf(const QString& labelName)
{
    static const QString labelPrefix = QStringLiteral("Btn_");
    static const QString imagePrefix = QStringLiteral("Img_");
    // Example: "Btn_Confirm2_3" gives "Img_Confirm2_3"; only a leading "Btn_" is replaced.
    if (labelName.startsWith(labelPrefix))
        return imagePrefix + labelName.mid(labelPrefix.size());
    return imagePrefix + labelName;
}

QStringList buttonImages(const QString& labelStem)
{
    return copyNames(imageNameOf(labelStem));
}

QList<PictureChange> hoverPictures(const QString& labelName, bool entering)
{
    const std::optional<HoverPair> pair = hoverPairOf(labelName);
    if (!pair)
        return {};
    const HoverPairInfo& info = hoverPairInfo(*pair);
    const QString picture = QLatin1StringView(entering ? info.enterPicture : info.leavePicture);
    // Pair H has empty pictures and only changes colours, so it gives no changes in either
    // direction.
    if (picture.isEmpty())
        return {};
    // Example: entering "Btn_Confirm2_3" of pair A puts A's enter picture into
    // Img_Confirm2_1..Img_Confirm2_5. For "Key7", pair C puts its picture only into "Img_Key7".
    const QStringList images =
        info.allFiveCopies ? buttonImages(withoutCopyNumber(labelName)) : QStringList{imageNameOf(labelName)};
    QList<PictureChange> changes;
    for (const QString& image : images)
        changes.append({image, picture});
    return changes;
}

} // namespace vkm
