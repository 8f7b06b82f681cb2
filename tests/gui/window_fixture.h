#pragma once

#include "base/language_table.h"
#include "device/emulated_mouse.h"
#include "gui/file_dialogs.h"
#include "gui/image_pair.h"
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "gui/page_visits.h"
#include "image/default_image.h"
#include "shell/key_menu.h"
#include "support/event_loop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

namespace vkm::test {

// The main window against the emulated mouse, with every wait shortened and the monitor ticked by hand.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() : mouse(defaultImage())
    {
        QStandardPaths::setTestModeEnabled(true);
        messages::setAnswerer([this](const QString& text) { shownMessages << text; });
        // Questions are answered yes unless a test says otherwise; what was asked is kept.
        messages::setQuestionAnswerer([this](const QString& text) {
            askedQuestions << text;
            return true;
        });
        mouse.setRestartDelay(std::chrono::milliseconds(0));
        mouse.unplug();
        timing = Timing{}.scaledDown(1000);
        timing.monitorInterval = std::chrono::hours(1); // ticks come from the test
    }
    ~WindowTest() override
    {
        messages::setAnswerer({});
        messages::setQuestionAnswerer({});
        fileDialogs::setAnswerer({});
    }

    // The next file dialogs are answered with `path`, as if the user chose it.
    static void chooseFile(const QString& path)
    {
        fileDialogs::setAnswerer([path](fileDialogs::Purpose, const QString&) { return path; });
    }

    static DeviceImage defaultImage() { return loadDefaultImage(1).value_or(DeviceImage{}); }

    // `announced`: device changes are announced (udev); the monitor then counts only when told.
    void start(int setNumber = 2, bool announced = false)
    {
        window = std::make_unique<MainWindow>(mouse, timing, setNumber, announced);
        window->show();
    }

    // Plugs the mouse in and lets the monitor find, check and read it.
    void arrive()
    {
        mouse.plug();
        window->session().monitor().tick();
    }

    template <typename T = QWidget> T* control(const QString& name) { return window->findChild<T*>(name); }
    // The control's rectangle in window coordinates.
    QRect inWindow(const QString& name)
    {
        QWidget* widget = control(name);
        if (!widget) {
            ADD_FAILURE() << name.toStdString() << " does not exist";
            return {};
        }
        return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
    }

    // A left click on the control named `name`, as the user gives it: it must be on screen.
    void click(const QString& name)
    {
        QWidget* widget = control(name);
        if (!widget || !widget->isVisible()) {
            ADD_FAILURE() << name.toStdString() << (widget ? " is not visible" : " does not exist");
            return;
        }
        clickAsUser(*widget);
    }

    // A click at `at` in the viewport of `list`, given to its window as the window system delivers it: the
    // press of a right click also asks the list for its context menu.
    void clickListAt(QListWidget* list, QPoint at, Qt::MouseButton button)
    {
        QWidget* top = list->window();
        const QPointF inTop = list->viewport()->mapTo(top, QPointF(at));
        const QPointF global = top->mapToGlobal(inTop);
        for (const bool press : {true, false}) {
            QMouseEvent event(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, inTop, inTop, global,
                              button, press ? button : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(top->windowHandle(), &event);
        }
    }
    void clickListItem(QListWidget* list, int row, Qt::MouseButton button)
    {
        clickListAt(list, list->visualItemRect(list->item(row)).center(), button);
    }

    void doubleClick(const QString& name)
    {
        QWidget* widget = control(name);
        if (!widget || !widget->isVisible()) {
            ADD_FAILURE() << name.toStdString() << (widget ? " is not visible" : " does not exist");
            return;
        }
        doubleClickAsUser(*widget);
    }

    // Keys typed into the control named `name` as the user types them (Backspace for "\b").
    void typeKeys(const QString& name, const QString& keys)
    {
        QWidget* widget = control(name);
        ASSERT_TRUE(widget) << name.toStdString();
        for (const QChar key : keys) {
            const bool backspace = key == QLatin1Char('\b');
            QKeyEvent press(QEvent::KeyPress, backspace ? int(Qt::Key_Backspace) : int(key.toUpper().unicode()),
                            Qt::NoModifier, backspace ? QString() : QString(key));
            QApplication::sendEvent(widget, &press);
        }
    }

    // A click on button `stem` of the bar on the page shown ("Switch" clicks Btn_Switch_<page>).
    void clickBar(const char* stem)
    {
        click(QStringLiteral("Btn_%1_%2").arg(QLatin1String(stem)).arg(window->currentPage()));
    }

    // The pointer moves onto (or off) the control named `name`.
    void hover(const QString& name, bool enter = true)
    {
        QWidget* widget = control(name);
        if (!widget) {
            ADD_FAILURE() << name.toStdString() << " does not exist";
            return;
        }
        if (enter) {
            QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QCoreApplication::sendEvent(widget, &event);
        } else {
            QEvent event(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &event);
        }
    }

    // Opens the key menu over button label `key` and chooses `entry`, hovering the groups that lead to it.
    void chooseFromKeyMenu(int key, const QString& entry)
    {
        chooseFromKeyMenu(QStringLiteral("Key%1").arg(key), entry);
    }
    // The same from the control named `opener` (a key label, or a grid button of the engineering page).
    void chooseFromKeyMenu(const QString& opener, const QString& entry)
    {
        click(opener);
        QStringList groups;
        for (const MenuEntry* item = findMenuEntry(entry); item && item->panel != MainPanelName;) {
            const MenuEntry* opener = nullptr;
            for (const MenuEntry& candidate : keyMenuEntries())
                if (candidate.opens == item->panel)
                    opener = &candidate;
            if (!opener)
                break;
            groups.prepend(opener->name);
            item = opener;
        }
        for (const QString& group : groups)
            hover(group);
        click(entry);
    }

    // The captions of the twelve button labels Key1..Key12.
    QStringList keyLabelCaptions()
    {
        QStringList captions;
        for (int key = 1; key <= 12; ++key)
            captions << control<QLabel>(QStringLiteral("Key%1").arg(key))->text();
        return captions;
    }
    // A press and release of `button` at `at` in `widget`, as the pointer gives them.
    static void pressAndRelease(QWidget* widget, QPoint at, Qt::MouseButton button)
    {
        const QPointF global = widget->mapToGlobal(QPointF(at));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, button, button, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }

    void rightClick(const QString& name)
    {
        QWidget* widget = control(name);
        ASSERT_TRUE(widget && widget->isVisible()) << name.toStdString();
        pressAndRelease(widget, QPoint(widget->width() / 2, 40), Qt::RightButton);
    }

    // The tray icon, made once the window has drawn its first frame.
    QSystemTrayIcon* trayIcon()
    {
        runUntil([this] { return control<QSystemTrayIcon>(QStringLiteral("TrayIcon")) != nullptr; });
        return control<QSystemTrayIcon>(QStringLiteral("TrayIcon"));
    }

    QMenu* windowMenu() { return control<QMenu>(QStringLiteral("WindowMenu")); }

    // The entry `name` of the shown window menu, clicked where the menu draws it.
    void chooseFromWindowMenu(const QString& name)
    {
        QMenu* menu = windowMenu();
        ASSERT_TRUE(menu && menu->isVisible()) << "the window menu is open";
        QAction* action = menu->findChild<QAction*>(name);
        ASSERT_TRUE(action) << name.toStdString();
        const QRect where = menu->actionGeometry(action);
        ASSERT_TRUE(where.isValid() && menu->rect().contains(where)) << "the entry is drawn in the menu";
        pressAndRelease(menu, where.center(), Qt::LeftButton);
        EXPECT_FALSE(menu->isVisible()) << "the menu closes";
    }

    // The status line under the page, and whether the user sees it: shown, with text, and no shown widget
    // stacked above it where it stands (a parent's children are stacked in the order of children()).
    QString statusLine() { return control<QLabel>(QStringLiteral("lbl_Content"))->text(); }
    bool statusLineSeen()
    {
        auto* line = control<QLabel>(QStringLiteral("lbl_Content"));
        if (!line->isVisible() || line->text().isEmpty())
            return false;
        const QObjectList stack = window->children();
        for (qsizetype i = stack.indexOf(line) + 1; i < stack.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(stack[i]);
            if (above && above->isVisible() && !above->isWindow() && above->geometry().intersects(line->geometry()))
                return false;
        }
        return true;
    }

    // The texts of a menu's entries, without its separators.
    static QStringList entryTexts(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }

    bool overlaysShown() { return control<QLabel>(QStringLiteral("Disable_All_1"))->isVisible(); }
    QString text(int set, const char* key) { return languageTable(set).text(QLatin1String(key)); }

    std::vector<FeatureReport> sentFrames() { return mouse.sentReports(); }

    EmulatedMouse mouse;
    Timing timing;
    QStringList shownMessages;
    QStringList askedQuestions;
    std::unique_ptr<MainWindow> window;
};

} // namespace vkm::test
