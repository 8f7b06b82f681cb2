/*
 * Gives the update page a Load button that asks for a .bin file and loads it into the editor
 * state, a Program button that hands the loaded patch on as a whole-image operation, and a link
 * that opens the layout's web address. Loading shows the path only when it succeeded, and each
 * outcome goes out through resultReady for the window to report. Programming needs a loaded file,
 * device handles and the user's yes, in that order. pageShown() clears the path and the loaded
 * flag, so a file must be loaded again on every visit.
 */
#include "gui/pages/update_page.h"

#include "editor/patch_code.h"
#include "gui/file_dialogs.h"
#include "gui/message_dialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace vkm {

namespace {
const QString PatchFilter = QStringLiteral("LoadFile (*.bin)");
const QSize WebLinkSize{200, 30};
// The path label stops 40 pixels short of the page's right edge: a page 600 wide with the path at
// x 120 gives it a width of 480 - 40 = 440.
constexpr int PathRightMargin = 40;
// "Choose an update file with Load File first."
const QString NoFileChosenMessageKey = QStringLiteral("Str856");
// "Program the update file %1 into the mouse? The mouse restarts afterwards."
const QString ProgramQuestionKey = QStringLiteral("Str935");
// "The update file %1 was programmed into the mouse, and it restarted."
const QString ProgrammedKey = QStringLiteral("Str936");
} // namespace

UpdatePage::UpdatePage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent)
    : Page(PageGroup::Update, frame, parent), state_(state), memory_(memory)
{
    pathTitle_ = new QLabel(this);
    pathTitle_->setObjectName(QStringLiteral("lbl_BINPath"));
    path_ = new QLabel(this);
    path_->setObjectName(QStringLiteral("lbl_LoadBIN"));
    load_ = ImagePair::create(this, QStringLiteral("Img_LoadBIN"), QStringLiteral("Btn_LoadBIN"),
                              QStringLiteral("KeyS_01"));
    program_ = ImagePair::create(this, QStringLiteral("Img_Program"), QStringLiteral("Btn_Program"),
                                 QStringLiteral("KeyS_01"));
    webLink_ = new CaptionLabel(QStringLiteral("Btn_WebLink"), this);
    connect(load_.caption, &CaptionLabel::clicked, this, &UpdatePage::loadPatchFileClicked);
    connect(program_.caption, &CaptionLabel::clicked, this, &UpdatePage::programClicked);
    // The address is read at click time, so a layout applied later is followed.
    connect(webLink_, &CaptionLabel::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl(this->frame().layout.org().web)); });
}

void UpdatePage::applyOwnLayoutAndLanguage()
{
    const LayoutSection& section = frame().layout.section();
    const QString fontName = frame().fontName();
    pathTitle_->setText(frame().text(QStringLiteral("Str442")));
    for (QLabel* label : {pathTitle_, path_})
        frame().layout.styleCaption(label, 'I', fontName);
    // adjustSize must come before the path label's geometry, which takes its height from this
    // title.
    pathTitle_->adjustSize();
    pathTitle_->move(section.position(QStringLiteral("lbl_BINPath")));
    const QPoint pathAt = section.position(QStringLiteral("lbl_LoadBin"));
    path_->setGeometry(pathAt.x(), pathAt.y(), width() - pathAt.x() - PathRightMargin, pathTitle_->height());
    const struct {
        const ImagePair& pair;
        const char* layoutKey;
        const char* captionKey;
    } buttons[] = {{load_, "Btn_LoadBin", "Str440"}, {program_, "Btn_Program", "Str441"}};
    for (const auto& button : buttons) {
        const QPoint at = section.position(QLatin1String(button.layoutKey));
        button.pair.place(at.x(), at.y());
        button.pair.caption->setText(frame().text(QLatin1String(button.captionKey)));
        frame().layout.styleCaption(button.pair.caption, 'I', fontName);
    }
    const QPoint webLink = section.position(QStringLiteral("Btn_WebLink"), LayoutSection::OffScreen);
    webLink_->setGeometry(QRect(webLink, WebLinkSize));
}

void UpdatePage::pageShown()
{
    path_->clear();
    state_.patchFile.loaded = false;
}

void UpdatePage::loadPatchFileClicked()
{
    const QString path = fileDialogs::ask(this, fileDialogs::Purpose::Open, PatchFilter);
    // An empty path means the dialog was cancelled: the label and the loaded file stay as they
    // were.
    if (path.isEmpty())
        return;
    const WriteResult result = loadPatchFile(state_, path);
    // A failed load empties the label, so a shown path always names a file that loaded; the result
    // is emitted either way.
    path_->setText(result.done() ? path : QString());
    emit resultReady(result);
}

void UpdatePage::programClicked()
{
    // The file is checked before the device, so with neither the user is told about the file.
    if (!state_.patchFile.loaded) {
        emit resultReady(WriteResult::refusedWithKey(NoFileChosenMessageKey));
        return;
    }
    if (!haveDeviceHandles(memory_)) {
        emit resultReady(WriteResult::refusedWithKey(NoDeviceMessageKey));
        return;
    }
    // The mouse's patch code is replaced and the mouse restarts: only with the user's yes.
    const QString file = QDir::toNativeSeparators(state_.patchFile.fileName);
    // A no returns without programming anything.
    if (!messages::ask(window(), frame().text(ProgramQuestionKey).arg(file), frame().tableFont(),
                       frame().text(QStringLiteral("Str620")), frame().text(QStringLiteral("Str621"))))
        return;
    // The page does not program itself: the closure and the success text, already holding the file
    // name, go to whoever handles the operation.
    emit wholeImageOperationRequested(
        [this](const WriteCallbacks& callbacks) { return programLoadedPatch(state_, memory_, callbacks); },
        frame().text(ProgrammedKey).arg(file));
}

} // namespace vkm
