// Saves a picture of the editor window against the emulated mouse, as the README shows it:
//   window_shot OUTPUT.png [SET] [PAGE...]
// Each PAGE is clicked in turn: the stem of a page button ("Adv") or the name of a control on the page
// shown ("Btn_OpenFirePage"). "Engineer" opens the engineering page as its keyboard shortcut does, since the
// shipped layouts hide its buttons; a number after it (1 or 2) unlocks the page with the access code and
// shows its Advanced or Gun Confirm tab.
#include "device/emulated_mouse.h"
#include "gui/access_code_dialog.h"
#include "gui/image_pair.h"
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "gui/page_visits.h"
#include "image/default_image.h"

#include <QApplication>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <cstdio>

using namespace vkm;

namespace {
// Five double-clicks on the engineering page's logo, answered with the access code, then tab `tab`.
void showUnlockedTab(MainWindow& window, int tab)
{
    accessCode::setAnswerer([] { return std::optional<QString>(QStringLiteral("TavelinQRWBB")); });
    if (!doubleClickEngineeringLogo(window))
        std::fprintf(stderr, "no engineering logo to unlock\n");
    if (auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcEngineering")))
        tabs->setCurrentIndex(tab);
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_shot OUTPUT.png [SET] [PAGE...]\n");
        return 2;
    }
    const int set = argc > 2 ? std::atoi(argv[2]) : 1;
    messages::setAnswerer([](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });
    EmulatedMouse mouse(loadDefaultImage(1).value_or(DeviceImage{}));
    Timing timing = Timing{}.scaledDown(1000);
    timing.monitorInterval = std::chrono::hours(1);
    MainWindow window(mouse, timing, set, false);
    window.show();
    window.session().monitor().tick(); // the mouse arrives and is read
    for (int arg = 3; arg < argc; ++arg) {
        const QString name = QString::fromLocal8Bit(argv[arg]);
        if (name == QLatin1String("Engineer")) {
            window.openEngineeringPage();
            if (arg + 1 < argc)
                showUnlockedTab(window, std::atoi(argv[++arg]));
            continue;
        }
        // A click on the page button of the first page's bar, or on the named control, as the user gives it.
        auto* button = window.findChild<QWidget*>(QStringLiteral("Btn_%1_1").arg(name));
        if (!button)
            button = window.findChild<QWidget*>(name);
        if (!button) {
            std::fprintf(stderr, "no page button %s\n", argv[arg]);
            return 2;
        }
        clickAsUser(*button);
    }
    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    app.exec();
    // What lies outside the window's shape is not part of the window: see-through in the picture too.
    QImage shot = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (!window.mask().isEmpty()) {
        QPainter outside(&shot);
        outside.setCompositionMode(QPainter::CompositionMode_Source);
        outside.setClipRegion(QRegion(shot.rect()) - window.mask());
        outside.fillRect(shot.rect(), Qt::transparent);
    }
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
