#include "gui/main_window.h"

#include "gui/message_dialog.h"
#include "gui/skin.h"
#include "gui/window_layout.h"
#include "fire/fire_script_file.h"
#include "image/default_image.h"
#include "macros/macro_library.h"
#include "shell/engineering_captions.h"
#include "shell/language_table.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace vkm {

namespace {
const QRgb Maroon = qRgb(128, 0, 0);
const QSize EngineeringPageSize{1256, 680};
} // namespace

MainWindow::MainWindow(HidBackend& backend, const Timing& timing, int setNumber, bool hotplug)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Window), timing_(timing), exchange_(this), link_(backend),
      memory_(link_, exchange_, timing_), monitor_(link_, memory_, exchange_, timing_, *this, this),
      reader_(link_, timing_, this, {[this] { RefreshCurrentDPIStatus(); }, [this] { RefreshCurrentProfileStatus(); }},
              statusRefresh_),
      layout_(std::make_unique<WindowLayout>())
{
    setObjectName(QStringLiteral("Form1"));
    labelRun_.setObjectName(QStringLiteral("LabelRun"));
    connect(&labelRun_, &QTimer::timeout, this, &MainWindow::LabelRunTimer);
    setWindowTitle(DesignCaption);
    monitor_.setNotified(hotplug);
    state_.setNumber = setNumber;
    // This window's share of RefreshUI: the current DPI level from User byte 166, the current profile from
    // User byte 164 and its key names on page 1.
    refreshSteps_.add([this] {
        if (state_.copies.user[2] < 8)
            currentDpiLevel_ = state_.copies.user[2];
        const int profile = state_.copies.user[0] & 0x0F;
        if (profile <= 2) {
            checkSelection(profile + 1);
            refreshKeyLabels(profile);
        }
    });
    FormCreate();
}

MainWindow::~MainWindow() { reader_.stop(); }

void MainWindow::FormCreate()
{
    createPages();
    setOverlaysVisible(true);
    tray_.setIcon(QApplication::windowIcon());
    if (QSystemTrayIcon::isSystemTrayAvailable())
        tray_.show();
    shapeWindow();
    loadStartImages();
    layout_->loadOrg();
    QString error;
    QStringList startProblems; // shown in the window once it is up, and at once on the hint line
    if (!CheckPCMacro(state_.macroLibrary, layout_->org().path, &error))
        startProblems << text(QStringLiteral("Str801")) + QLatin1Char(' ') + error;
    const QString fireScripts = fireScriptFilePath();
    if (!loadFireScriptFile(state_.fireScripts, fireScripts, &error))
        startProblems << text(QStringLiteral("Str802")) + QLatin1Char(' ') + error;
    engineeringCaptionLanguage_ = engineeringCaptionLanguage(QLocale::system());
    ApplyLayoutAndLanguage();

    const std::optional<DefaultHeader> header = loadDefaultHeader(&error);
    if (header) {
        state_.configuredMemoryType = header->configuredMemoryType;
        monitor_.setDeviceTable({DeviceId{header->vendorId, header->productId}, DeviceId{}});
        monitor_.setCheckParameters(header->configuredMemoryType,
                                    {header->pairA, CodePair{static_cast<std::uint8_t>(layout_->org().revManuId),
                                                             static_cast<std::uint8_t>(layout_->org().revProId)}});
    } else {
        qWarning("%s", qPrintable(error));
    }
    RefreshErrorAP();
    setWindowTitle(DesignCaption);
    QApplication::setApplicationDisplayName(text(QStringLiteral("Title")));
    showPage(1);
    switchLanguage(state_.setNumber);
    monitor_.start();
    showStartProblems(startProblems);
}

void MainWindow::showStartProblems(const QStringList& problems)
{
    if (problems.isEmpty())
        return;
    const QString message = problems.join(QLatin1Char('\n'));
    hintLabel_->setText(message);
    QTimer::singleShot(0, this, [this, message] { messages::show(this, message, tableFont()); });
}

void MainWindow::shapeWindow()
{
    const QPixmap background = skinPicture(QStringLiteral("L1_BackGround"));
    const QSize size = background.isNull() ? QSize(1030, 662) : background.size();
    setFixedSize(size);
    for (int page = 0; page < 6; ++page)
        pages_[page]->resize(size);
    pages_[6]->resize(EngineeringPageSize);
    for (QLabel* overlay : overlays_)
        overlay->resize(size);
    if (!background.isNull())
        setMask(background.createMaskFromColor(QColor(Maroon), Qt::MaskInColor)); // maroon pixels see-through
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move((area.width() - width()) / 2, (area.height() - height()) / 2);
    }
}

void MainWindow::setOverlaysVisible(bool visible)
{
    for (QLabel* overlay : overlays_) {
        overlay->setVisible(visible);
        overlay->raise();
    }
}

QString MainWindow::text(const QString& key) const { return languageTable(state_.setNumber).text(key); }

QFont MainWindow::tableFont() const { return layout_->fontFor(text(QStringLiteral("FontName"))); }

void MainWindow::activateFromAnotherStart()
{
    showNormal();
    raise();
    activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Img_BaseMouseDown: a press on any page background closes the menus and moves the window.
    if (event->type() == QEvent::MouseButtonPress && watched->objectName().startsWith(QLatin1String("Img_Base_"))) {
        HideAllMenu();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && windowHandle())
            windowHandle()->startSystemMove();
        return true;
    }
    // ClearAP: a click on a page picture closes the menus.
    if (event->type() == QEvent::MouseButtonPress && watched->objectName().startsWith(QLatin1String("Img_P")))
        HideAllMenu();
    if (auto* label = qobject_cast<CaptionLabel*>(watched)) {
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            handleHover(label, event->type() == QEvent::Enter);
    }
    // ShowHint: the hint of the control under the pointer goes to lbl_Content.
    if (event->type() == QEvent::ToolTip && hintLabel_) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && !widget->toolTip().isEmpty())
            hintLabel_->setText(widget->toolTip());
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // FormCloseQuery: forget the mouse and the tray icon; nothing is written anywhere.
    monitor_.stop();
    reader_.stop();
    link_.disconnect();
    tray_.hide();
    event->accept();
}

} // namespace vkm
