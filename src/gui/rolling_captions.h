#pragma once

#include "shell/caption_roller.h"
#include "shell/hover_images.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace vkm {

class CaptionLabel;
class KeyMenuWidget;
class PageHost;
class PageNavigation;
struct PageContext;
struct Timing;

// The pointer over the image buttons and the key menu's list: the hover pictures, and the captions that roll
// (on the LabelRun timer) while the pointer rests on one, as the caption roller says.
class RollingCaptions : public QObject {
    Q_OBJECT
public:
    RollingCaptions(QWidget& window, const Timing& timing, const PageContext& context, PageHost& pages,
                    const PageNavigation& navigation, KeyMenuWidget& keyMenu);

    // The pointer entered or left `label`.
    void hover(CaptionLabel* label, bool entered);
    // The captions of the chosen language start over with `chosenCaption`.
    void restart(const QString& chosenCaption);
    // A menu closed or opened, or the mouse left: the roll stops (and the saved caption comes back).
    void menusHidden();
    void keyMenuOpening();
    void stop();

private:
    void apply(const RollEffects& effects);
    // After the pointer left a page or language button, the chosen one shows its chosen look again.
    void showChosenAgain(LeaveFollowUp followUp);
    // The caption named `name`. The rolling one is written at every tick: it is found once and kept while it lives.
    CaptionLabel* caption(const QString& name);

    QWidget& window_;
    const Timing& timing_;
    const PageContext& context_;
    PageHost& pages_;
    const PageNavigation& navigation_;
    KeyMenuWidget& keyMenu_;
    QTimer labelRun_;
    CaptionRoller roller_;
    QPointer<CaptionLabel> lastWritten_;
};

} // namespace vkm
