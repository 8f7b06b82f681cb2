/*
 * Builds and runs the fire macro page: seven gun preset buttons, five stage markers, the row
 * titles of the parameter columns, the left-button option, and Confirm and Cancel. All of these
 * sit over a FirePageModel built from the state's fire macros and copies. Choosing a preset goes
 * through the model first, and the markers, columns, titles and option are then redrawn from the
 * model's preset rather than from the argument. Confirm packs the model's choice and the opening's
 * profile and button into a binding and writes it inside a session exchange scope. Confirm and
 * Cancel both end by emitting fireMacrosLeft with the opening. Double-clicking the background
 * steps the access unlock, and the recording editor is shown only while that unlock holds.
 */
#include "gui/pages/fire_macro_page.h"

#include "editor/key_name_sources.h"
#include "fire/gun_presets.h"
#include "gui/access_code_dialog.h"
#include "gui/escape_key.h"
#include "gui/pages/fire_columns.h"
#include "gui/pages/fire_recording_editor.h"
#include "gui/skin.h"
#include "shell/page_navigation.h"

#include <QMouseEvent>

namespace vkm {

namespace {
// The rows of the parameter columns with their titles: the layout key of the row's third-column field
// (or the left-button option) and the language key of the title.
struct RowTitle {
    const char* name;
    const char* row;
    const char* key;
};
// Entry t names rowTitles_[t], so the two arrays must stay the same length and order. The last
// entry must stay the left-button option: placeRowTitles fills no column number into its row and
// places it beside the option box.
constexpr RowTitle RowTitles[] = {
    {"lbl_FireCntTitle", "FireCnt%1", "Str610"},   {"lbl_FireXOffsetTitle", "FireX%1_Offset", "Str891"},
    {"lbl_FireYTitle", "FireY%1", "Str612"},       {"lbl_FireYOffsetTitle", "FireY%1_Offset", "Str892"},
    {"lbl_FireTimeTitle", "FireTime%1", "Str613"}, {"lbl_FireColorTitle", "FireColor%1", "Str614"},
    {"lbl_FireSelLeftTitle", "IsHasLK", "Str893"},
};
// Pixels between the right edge of a field, or of the option box, and its title.
constexpr int TitleGap = 10;

// The columns each stage marker stands over belong to presets 6 (markers 1, 2) and 7 (markers 3..5).
constexpr int MarkersOfPreset6 = 2;

// Presets are counted from 0 but pictures from 1. Preset 2 gives "Gun3_02" when lit and "Gun3_01"
// when plain.
QString gunPicture(int preset, bool chosen)
{
    return QStringLiteral("Gun%1_0%2").arg(preset + 1).arg(chosen ? 2 : 1);
}
} // namespace

FireMacroPage::FireMacroPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent)
    : Page(PageGroup::Fire, frame, parent), state_(state), memory_(memory), model_(state.fireMacros, state.copies)
{
    refreshOn(ImageChange::WholeImage);
    for (int p = 0; p < GunPresetCount; ++p) {
        ImagePair& preset = presets_[std::size_t(p)];
        preset = ImagePair::create(this, QStringLiteral("Img_Fire%1").arg(p + 1),
                                   QStringLiteral("Btn_Fire%1").arg(p + 1), gunPicture(p, p == 0));
        // Hovering lights the preset under the pointer; leaving passes -1, so only the chosen one
        // stays lit.
        connect(preset.caption, &CaptionLabel::clicked, this, [this, p] { choosePreset(p); });
        connect(preset.caption, &CaptionLabel::entered, this, [this, p] { showPresetImages(p); });
        connect(preset.caption, &CaptionLabel::left, this, [this] { showPresetImages(-1); });
    }
    for (int m = 0; m < int(stageMarkers_.size()); ++m) {
        QLabel*& marker = stageMarkers_[std::size_t(m)];
        marker = new QLabel(this);
        marker->setObjectName(QStringLiteral("Img_GunMode%1").arg(m + 1));
        showSkinPicture(marker, QStringLiteral("GunMode%1").arg(m + 1));
        marker->adjustSize();
    }
    // Only the object names are set here; text, font, size and position come in
    // applyOwnLayoutAndLanguage and placeRowTitles.
    for (std::size_t t = 0; t < rowTitles_.size(); ++t) {
        rowTitles_[t] = new QLabel(this);
        rowTitles_[t]->setObjectName(QLatin1String(RowTitles[t].name));
    }
    leftOption_ = ImagePair::create(this, QStringLiteral("Img_FireSelLeft"), QStringLiteral("lbl_FireSelLeft"),
                                    QStringLiteral("CbS_D"));
    // The model is toggled first and the box is redrawn from its value, so the picture cannot
    // drift from the stored choice.
    connect(leftOption_.caption, &CaptionLabel::clicked, this, [this] {
        model_.toggleLeftButton();
        showLeftButtonOption();
    });
    confirm_ = ImagePair::create(this, QStringLiteral("Img_FireConfirm"), QStringLiteral("Btn_FireConfirm"),
                                 QStringLiteral("BtnS_01"));
    cancel_ = ImagePair::create(this, QStringLiteral("Img_FireExit"), QStringLiteral("Btn_FireExit"),
                                QStringLiteral("BtnS_01"));
    // Each lambda captures a copy of the pair. Hover switches between BtnS_01 and BtnS_02, and the
    // click handlers set BtnS_03.
    for (const ImagePair& pair : {confirm_, cancel_}) {
        connect(pair.caption, &CaptionLabel::entered, this, [pair] { pair.setPicture(QStringLiteral("BtnS_02")); });
        connect(pair.caption, &CaptionLabel::left, this, [pair] { pair.setPicture(QStringLiteral("BtnS_01")); });
    }
    connect(confirm_.caption, &CaptionLabel::clicked, this, &FireMacroPage::confirmClicked);
    connect(cancel_.caption, &CaptionLabel::clicked, this, &FireMacroPage::cancelClicked);

    columns_ = new FireColumns(this, model_);
    editor_ = new FireRecordingEditor(this, frame, state.fireMacros);
    connect(editor_, &FireRecordingEditor::resultReady, this, &Page::resultReady);
    // The background is found by the Fire group's object name; if no such label exists, double
    // clicks are never seen and the recording editor stays hidden.
    if (auto* background = findChild<QLabel*>(QStringLiteral("Img_Base_%1").arg(groupNumber(PageGroup::Fire))))
        background->installEventFilter(this);
    // This must run after columns_ and leftOption_ exist, because choosePreset uses both.
    choosePreset(0);
}

FireMacroPage::~FireMacroPage() = default;

void FireMacroPage::applyOwnLayoutAndLanguage()
{
    const LayoutSection& section = frame().layout.section();
    const QString fontName = frame().fontName();
    for (int p = 0; p < GunPresetCount; ++p) {
        // A key missing from the layout section yields LayoutSection::OffScreen, which keeps the
        // control out of view.
        const QPoint at = section.position(QStringLiteral("Fire%1").arg(p + 1), LayoutSection::OffScreen);
        presets_[std::size_t(p)].place(at.x(), at.y());
    }
    for (int m = 0; m < int(stageMarkers_.size()); ++m)
        stageMarkers_[std::size_t(m)]->move(
            section.position(QStringLiteral("GunMode%1").arg(m + 1), LayoutSection::OffScreen));
    const QPoint left = section.position(QStringLiteral("IsHasLK"), LayoutSection::OffScreen);
    leftOption_.place(left.x(), left.y());
    const struct {
        const ImagePair& pair;
        const char* position;
        const char* caption;
    } buttons[] = {{confirm_, "FireConfirm", "Str620"}, {cancel_, "FireCancel", "Str621"}};
    for (const auto& b : buttons) {
        const QPoint at = section.position(QLatin1String(b.position), LayoutSection::OffScreen);
        b.pair.place(at.x(), at.y());
        b.pair.caption->setText(frame().text(QLatin1String(b.caption)));
        frame().layout.styleCaption(b.pair.caption, 'J', fontName);
        b.pair.caption->setAlignment(Qt::AlignCenter);
    }
    for (std::size_t t = 0; t < rowTitles_.size(); ++t) {
        QLabel* title = rowTitles_[t];
        title->setText(frame().text(QLatin1String(RowTitles[t].key)));
        frame().layout.styleCaption(title, 'J', fontName);
        title->adjustSize();
    }
    // Runs after leftOption_ is placed and sized, since the option's title is set against the
    // box's width.
    placeRowTitles();
    columns_->applyLayout(section, frame().layout, fontName);
    editor_->applyLayoutAndLanguage();
}

void FireMacroPage::openFor(const FireOpening& opening)
{
    // The opening is stored before the redraw. Every opening restarts at the first preset, unlike
    // refreshFromImage.
    opening_ = opening;
    editor_->refresh();
    choosePreset(0);
}

void FireMacroPage::refreshFromImage()
{
    editor_->refresh();
    // Keeps the model's current preset instead of going back to the first one.
    choosePreset(model_.preset());
}

void FireMacroPage::choosePreset(int preset)
{
    model_.choosePreset(preset);
    showPresetImages(-1);
    for (int m = 0; m < int(stageMarkers_.size()); ++m)
        stageMarkers_[std::size_t(m)]->setVisible(m < MarkersOfPreset6 ? model_.preset() == 5 : model_.preset() == 6);
    columns_->showPreset();
    placeRowTitles();
    showLeftButtonOption();
}

// The titles stand right of the last column the chosen preset shows; the left-button option's right of its box.
void FireMacroPage::placeRowTitles()
{
    const LayoutSection& section = frame().layout.section();
    for (std::size_t t = 0; t < rowTitles_.size(); ++t) {
        // The last title is the left-button option's.
        const bool option = t + 1 == rowTitles_.size();
        const QString row = QString::fromLatin1(RowTitles[t].row);
        // Column titles follow the last shown column. With columnCount 3, "FireCnt%1" becomes
        // "FireCnt3", and the title stands at that field's x + FieldWidth + 10, 4 pixels lower.
        const QPoint at = section.position(option ? row : row.arg(model_.columnCount()), LayoutSection::OffScreen);
        rowTitles_[t]->move(option ? at.x() + leftOption_.image->width() + TitleGap
                                   : at.x() + FireColumns::FieldWidth + TitleGap,
                            at.y() + 4);
    }
}

// The chosen preset and the one under the pointer in their lit look, the others plain.
void FireMacroPage::showPresetImages(int hovered)
{
    // With hovered at -1, only the chosen preset is lit.
    for (int p = 0; p < GunPresetCount; ++p)
        presets_[std::size_t(p)].setPicture(gunPicture(p, p == model_.preset() || p == hovered));
}

void FireMacroPage::showLeftButtonOption()
{
    leftOption_.setPicture(model_.leftButton() ? QStringLiteral("CbS_E") : QStringLiteral("CbS_D"));
}

void FireMacroPage::confirmClicked()
{
    // While the exchange is busy, the click does nothing: no menus hide and nothing is written.
    if (frame().exchange.busy())
        return;
    emit menusHideRequested();
    confirm_.setPicture(QStringLiteral("BtnS_03"));
    editor_->setShown(false);
    FirePresetBinding binding;
    binding.preset = model_.preset();
    binding.leftButton = model_.leftButton();
    // Without a button the records, colours and offsets are written, and no code is bound.
    binding.profile = opening_.button >= 0 ? opening_.profile : -1;
    // Keeps the index non-negative when there is no button; the -1 profile above is what marks
    // that case.
    binding.button = std::max(opening_.button, 0);
    binding.gun6Num = frame().layout.org().gun6Num;
    binding.gun7Num = frame().layout.org().gun7Num;
    FireConfirmOutcome outcome;
    {
        // The scope and the name lists last only for the write, and both end before the page's
        // signals are emitted.
        const SessionExchange::Scope exchange(frame().exchange);
        const KeyNameSourceLists names(state_);
        outcome = confirmFirePreset(state_, names.view(), state_.fireMacros, memory_, binding);
    }
    // The preset's name becomes the caption only when a button was opened; otherwise it is empty,
    // as with Cancel.
    const QString caption =
        opening_.button >= 0 ? frame().text(QLatin1String(gunPreset(model_.preset()).nameKey)) : QString();
    emit fireMacrosLeft(opening_, caption);
    // "The fire macro settings were written to the mouse."
    emit resultToTell(outcome.result, frame().text(QStringLiteral("Str938")));
}

void FireMacroPage::cancelClicked()
{
    // Cancel skips the busy check and writes nothing; it hands back the opening with an empty
    // caption.
    emit menusHideRequested();
    cancel_.setPicture(QStringLiteral("BtnS_03"));
    editor_->setShown(false);
    emit fireMacrosLeft(opening_, QString());
}

bool FireMacroPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only the background's double clicks are acted on. The base filter still gets every event, so
    // nothing is swallowed here.
    if (event->type() == QEvent::MouseButtonDblClick && watched->objectName().startsWith(QLatin1String("Img_Base_")))
        backgroundDoubleClicked();
    return Page::eventFilter(watched, event);
}

void FireMacroPage::showEvent(QShowEvent* event)
{
    Page::showEvent(event);
    // Focus on the page lets keys that no control takes reach keyPressEvent, so Esc works.
    setFocus();
}

void FireMacroPage::keyPressEvent(QKeyEvent* event)
{
    if (isPlainEscape(event))
        cancelClicked();
    else
        Page::keyPressEvent(event);
}

void FireMacroPage::backgroundDoubleClicked()
{
    AccessUnlock& lock = state_.accessUnlock;
    // The code dialog opens only when the unlock step asks for it; a dismissed dialog enters
    // nothing.
    if (lock.doubleClicked(AccessUnlock::Place::FireBackground) == AccessUnlock::Step::AskForCode) {
        if (const std::optional<QString> code = accessCode::ask(window(), frame().table(), frame().layout.section()))
            lock.codeEntered(*code, AccessUnlock::Place::FireBackground);
    }
    // Runs after every double click, so the editor is also hidden while the lock stays shut.
    editor_->setShown(lock.unlocked());
}

} // namespace vkm
