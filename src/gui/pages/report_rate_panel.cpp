/*
 * Builds the four report-rate choices (a skin picture, a clickable caption and a hidden radio
 * button each) and a title, lays them out from the layout section, and passes a click through
 * write() into the ReportRate model. refresh() makes a new model over the current target and shows
 * its choice. choose() makes one first when none exists, lets the model write inside the exchange,
 * redraws from the choice the model then reports, and emits restartNeeded only when the model's
 * answer asked for it.
 */
#include "gui/pages/report_rate_panel.h"

#include "gui/image_pair.h"
#include "gui/side_caption.h"
#include "gui/skin.h"

#include <QRadioButton>

namespace vkm {

namespace {
const QString RateTitleKey = QStringLiteral("Str835");
constexpr int FirstChoiceKey = 836; // Str836..Str839: "125Hz".."1000Hz"
constexpr int RateTitleRise = 40;   // the panel's header strip above the choices
constexpr int TitleIndent = 4;
} // namespace

ReportRatePanel::ReportRatePanel(QWidget* page, PageFrame& frame, AppState& state, MemoryCommands& memory)
    : SettingsPanel(page, frame, state, memory)
{
    title_ = new QLabel(page);
    title_->setObjectName(QStringLiteral("lbl_RepTitle"));
    // k runs from 1 because the object names and layout keys are numbered from 1, while the lambda
    // passes k - 1: a click on lbl_Rep2 chooses index 1.
    for (int k = 1; k <= int(choices_.size()); ++k) {
        Choice& choice = choices_[std::size_t(k - 1)];
        choice.image = new QLabel(page);
        choice.image->setObjectName(QStringLiteral("Img_Rep%1").arg(k));
        showSkinPicture(choice.image, QStringLiteral("RdS_D"));
        choice.image->adjustSize();
        choice.caption = new CaptionLabel(QStringLiteral("lbl_Rep%1").arg(k), page);
        choice.caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        connect(choice.caption, &CaptionLabel::clicked, this, [this, k] { choose(k - 1); });
        choice.radio = new QRadioButton(page);
        choice.radio->setObjectName(QStringLiteral("rb_Rep%1").arg(k));
        choice.radio->setAutoExclusive(false); // the choices decide; the page holds other radio buttons too
        choice.radio->hide();                  // mirrors the chosen image
    }
}

ReportRatePanel::~ReportRatePanel() = default;

void ReportRatePanel::applyLayoutAndLanguage()
{
    const LayoutSection& section = frame().layout.section();
    // Size 9 and white are used when the layout section has no Size_D or Color_D_Selected entry.
    const QFont font = frame().layout.fontFor(frame().fontName(), section.integer(QStringLiteral("Size_D"), 9));
    const RgbColor text = section.color(QStringLiteral("Color_D_Selected"), {255, 255, 255});
    for (int k = 1; k <= int(choices_.size()); ++k) {
        const Choice& choice = choices_[std::size_t(k - 1)];
        const QPoint at = section.position(QStringLiteral("Rep%1").arg(k));
        choice.image->move(at);
        choice.caption->setFont(font);
        setTextColour(choice.caption, text);
        setCaptionBesidePicture(choice.caption, choice.image->width(),
                                frame().text(QStringLiteral("Str%1").arg(FirstChoiceKey + k - 1)));
        // Centres the caption on its picture: a picture 20 high and a caption 14 high put the
        // caption 3 below the picture's top; raise() keeps the caption above the picture so it
        // takes the click.
        choice.caption->move(at.x(), at.y() + (choice.image->height() - choice.caption->height()) / 2);
        choice.caption->raise();
    }
    const QPoint first = section.position(QStringLiteral("Rep1"));
    title_->setFont(font);
    setTextColour(title_, text);
    title_->setText(frame().text(RateTitleKey));
    title_->adjustSize();
    // The title hangs off the first choice: Rep1 at (100, 200) puts it at (104, 160).
    title_->move(first.x() + TitleIndent, first.y() - RateTitleRise);
}

void ReportRatePanel::refresh()
{
    // Each refresh replaces the model, so the rate it last knew is dropped and starts again from
    // the target.
    rate_ = std::make_unique<ReportRate>(target());
    showChoice(rate_->choice());
}

void ReportRatePanel::choose(int choice)
{
    // Without this, a click before the first refresh would use an empty rate_.
    if (!rate_)
        refresh();
    bool restart = false;
    // When another exchange is running the lambda never runs and restart stays false; the redraw
    // below then shows the unchanged choice.
    write([&] {
        const ReportRateChoice chosen = rate_->choose(choice);
        restart = chosen.restart;
        return chosen.result;
    });
    showChoice(rate_->choice());
    if (restart)
        emit restartNeeded();
}

void ReportRatePanel::showChoice(int choice)
{
    for (int k = 0; k < int(choices_.size()); ++k) {
        const Choice& shown = choices_[std::size_t(k)];
        // Picture and radio follow the same comparison, so a choice outside 0..3 leaves every
        // choice unlit and unchecked.
        showSkinPicture(shown.image, QLatin1String(k == choice ? "RdS_E" : "RdS_D"));
        shown.radio->setChecked(k == choice);
    }
}

} // namespace vkm
