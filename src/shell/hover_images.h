#pragma once

#include "shell/caption_roller.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vkm {

// Buttons that serve the whole window exist once on each of the five ordinary pages: stem + 1..5.
inline constexpr int ButtonCopyCount = 5;

// The hover handler pairs ButtonTypeA..ButtonTypeJ and the web button pair.
enum class HoverPair { A, B, C, D, E, F, G, H, I, J, Web };

// What a pair does besides its pictures when the pointer leaves.
enum class LeaveFollowUp {
    None,
    CurrentPageButton,     // the button of the checked page radio button gets the chosen look
    CurrentLanguageButton, // the current language's button gets the chosen look and its remembered caption
};

struct HoverPairInfo {
    HoverPair pair = HoverPair::A;
    const char* enterPicture = ""; // empty: the pair highlights colours instead of changing pictures
    const char* leavePicture = "";
    bool allFiveCopies = false; // the picture goes into every copy of the hovered button
    bool blockedByStatusRefresh = false;
    bool blockedByOverlay = false; // does not run while Disable_All_1 is shown
    CaptionRoll roll = CaptionRoll::None;
    bool recordsCaption = true; // hands its label to the caption roller
    LeaveFollowUp leaveFollowUp = LeaveFollowUp::None;
};

const HoverPairInfo& hoverPairInfo(HoverPair pair);
// The pair serving the caption label `labelName` ("Btn_Confirm2_3", "Key7", "Btn_OK"), if any.
std::optional<HoverPair> hoverPairOf(const QString& labelName);
// Whether a pair's picture and caption steps run under the given flags.
bool hoverPairRuns(HoverPair pair, bool statusRefresh, bool overlayShown);

// The copy number of `labelName` when it is `stem` followed by 1..5 ("Btn_Main_3", "Btn_Main_" -> 3).
std::optional<int> copyNumberOf(const QString& labelName, const QString& stem);
// `stem` + 1..5.
QStringList copyNames(const QString& stem);
// The image under a caption label: "Btn_" becomes "Img_", any other name gets "Img_" in front
// ("Key5" -> "Img_Key5").
QString imageNameOf(const QString& labelName);
// The five images of a copied button from its label stem ("Btn_Main_" -> Img_Main_1..Img_Main_5).
QStringList buttonImages(const QString& labelStem);

struct PictureChange {
    QString image;
    QString picture;
    bool operator==(const PictureChange&) const = default;
};
// The pictures that entering or leaving `labelName` puts into images (before any leave follow-up): the
// hovered label's image, or all five copies. Empty for labels of no pair and for the colour-only pair.
QList<PictureChange> hoverPictures(const QString& labelName, bool entering);

} // namespace vkm
