// The whole-image operations of the window: restoring a default image, saving and loading profile files,
// and the update page's patch code. Each ends with the mouse's restart and a fresh read-back.
#include "gui/file_dialogs.h"
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "gui/skin.h"
#include "gui/window_layout.h"
#include "image/patch_code.h"
#include "image/profile_transfer.h"
#include "image/whole_image_writes.h"

namespace vkm {

namespace {
const QString LoadFilter = QStringLiteral("LoadFile (*.bin)");
const QString SaveFilter = QStringLiteral("SaveFile (*.bin)");
} // namespace

void MainWindow::createUpdatePage()
{
    QWidget* page = pages_[4];
    auto* pathTitle = new QLabel(page);
    pathTitle->setObjectName(QStringLiteral("lbl_BINPath"));
    auto* path = new QLabel(page);
    path->setObjectName(QStringLiteral("lbl_LoadBIN"));
    const ImagePair load = ImagePair::create(page, QStringLiteral("Img_LoadBIN"), QStringLiteral("Btn_LoadBIN"),
                                             QStringLiteral("KeyS_01"));
    const ImagePair program = ImagePair::create(page, QStringLiteral("Img_Program"), QStringLiteral("Btn_Program"),
                                                QStringLiteral("KeyS_01"));
    for (const ImagePair& pair : {load, program})
        pair.caption->installEventFilter(this);
    connect(load.caption, &CaptionLabel::clicked, this, &MainWindow::Btn_LoadBINClick);
    connect(program.caption, &CaptionLabel::clicked, this, &MainWindow::Btn_ProgramClick);
}

void MainWindow::placeUpdatePage()
{
    const LayoutSection& section = layout_->section();
    const QString fontName = text(QStringLiteral("FontName"));
    auto* pathTitle = findChild<QLabel*>(QStringLiteral("lbl_BINPath"));
    auto* path = findChild<QLabel*>(QStringLiteral("lbl_LoadBIN"));
    pathTitle->setText(text(QStringLiteral("Str442")));
    for (QLabel* label : {pathTitle, path})
        layout_->styleCaption(label, 'I', fontName);
    pathTitle->adjustSize();
    pathTitle->move(section.position(QStringLiteral("lbl_BINPath")));
    const QPoint pathAt = section.position(QStringLiteral("lbl_LoadBin"));
    path->setGeometry(pathAt.x(), pathAt.y(), width() - pathAt.x() - 40, pathTitle->height());
    const struct {
        const char* name;
        const char* layoutKey;
        const char* captionKey;
    } buttons[] = {{"LoadBIN", "Btn_LoadBin", "Str440"}, {"Program", "Btn_Program", "Str441"}};
    for (const auto& button : buttons) {
        const ImagePair pair{findChild<QLabel*>(QStringLiteral("Img_%1").arg(QLatin1String(button.name))),
                             findChild<CaptionLabel*>(QStringLiteral("Btn_%1").arg(QLatin1String(button.name)))};
        const QPoint at = section.position(QLatin1String(button.layoutKey));
        pair.place(at.x(), at.y());
        pair.caption->setText(text(QLatin1String(button.captionKey)));
        layout_->styleCaption(pair.caption, 'I', fontName);
    }
}

WriteCallbacks MainWindow::wholeImageCallbacks()
{
    return {[this] { RefreshUI(); }, [this] { monitor_.ReFindDev(); }};
}

// Around every whole-image operation: menus closed, the monitor stopped, the pages blocked and the loading
// window up until the restarted mouse has been read back (or found missing).
bool MainWindow::beginWholeImageOperation()
{
    if (exchange_.busy())
        return false;
    HideAllMenu();
    monitor_.stop();
    DisableMainButtonControl();
    exchange_.showLoading();
    return true;
}

void MainWindow::endWholeImageOperation(const WriteResult& result)
{
    // After a restart the read-back has already done this; a refused operation, or a mouse that did not
    // come back, needs it here.
    exchange_.hideLoading();
    state_.writeSuppressed = false;
    setOverlaysVisible(state_.noDevice);
    monitor_.start();
    showResult(result);
}

void MainWindow::restoreDefaultImageClicked(int number)
{
    if (refusedWithoutMouse())
        return;
    if (!beginWholeImageOperation())
        return;
    WindowExchange::Scope exchange(exchange_);
    showPage(1);
    endWholeImageOperation(restoreDefaultImage(state_, memory_, number, wholeImageCallbacks()));
}

void MainWindow::Btn_Save_0Click()
{
    if (refusedWithoutMouse())
        return;
    HideAllMenu();
    const QString chosen = fileDialogs::ask(this, fileDialogs::Purpose::Save, SaveFilter);
    if (chosen.isEmpty() || exchange_.busy())
        return;
    WindowExchange::Scope exchange(exchange_);
    showResult(saveProfileFile(state_, memory_, chosen, {[this] { RefreshUI(); }, {}}));
    exchange_.hideLoading();
}

void MainWindow::Btn_Load_0Click()
{
    if (refusedWithoutMouse())
        return;
    HideAllMenu();
    const QString path = fileDialogs::ask(this, fileDialogs::Purpose::Open, LoadFilter);
    if (path.isEmpty() || !beginWholeImageOperation())
        return;
    WindowExchange::Scope exchange(exchange_);
    const ProfileLoadChecks checks{monitor_.acceptedCodes(), [this](const QString& sections) {
                                       return messages::ask(this, text(QStringLiteral("Str800")).arg(sections),
                                                            tableFont(), text(QStringLiteral("Str620")),
                                                            text(QStringLiteral("Str621")));
                                   }};
    endWholeImageOperation(loadProfileFile(state_, memory_, path, checks, wholeImageCallbacks()));
}

void MainWindow::Btn_LoadBINClick()
{
    const QString path = fileDialogs::ask(this, fileDialogs::Purpose::Open, LoadFilter);
    if (path.isEmpty())
        return;
    const WriteResult result = loadPatchFile(state_, path);
    findChild<QLabel*>(QStringLiteral("lbl_LoadBIN"))->setText(result.done() ? path : QString());
    showResult(result);
}

void MainWindow::Btn_ProgramClick()
{
    if (!state_.patchFile.loaded || !haveDeviceHandles(memory_))
        return;
    if (!beginWholeImageOperation())
        return;
    WindowExchange::Scope exchange(exchange_);
    endWholeImageOperation(programLoadedPatch(state_, memory_, wholeImageCallbacks()));
}

} // namespace vkm
