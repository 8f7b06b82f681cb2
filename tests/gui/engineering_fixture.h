/*
 * A fixture that opens the engineering page with Ctrl+Shift+E, after the default image is shown
 * and the mouse is read. Access code dialogs are answered from a queue the test fills, and each
 * question is counted. Helpers click tabs with synthetic mouse events, type over line edits, and
 * build the feature reports a live write is expected to send.
 */
#pragma once

#include "window_fixture.h"

#include "gui/access_code_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

// Qt's own entry to its shortcut map, as a key press from the window system reaches it (the Qt Test library
// goes the same way).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers, const QString& text, bool autoRepeat,
                                               ushort count);

namespace vkm::test {

// The logo that unlock() double-clicks.
inline const QString Logo = QStringLiteral("Img_Logo4");
// The access code unlock() queues before its double-click.
inline const QString EngineeringCode = QStringLiteral("TavelinQRWBB");
// These values are tab indices, in the order of the pcEngineering tabs, and go straight to
// isTabVisible and tabRect.
enum Tab { OperatorTab, AdvancedTab, GunConfirmTab };

// The engineering page over the default image, opened with its keyboard shortcut once the mouse is read.
// Access codes are answered from `codes` (an empty entry cancels the dialog).
class WindowEngineering : public WindowTest {
protected:
    WindowEngineering()
    {
        accessCode::setAnswerer([this]() -> std::optional<QString> {
            // Every question is counted, including cancelled ones.
            ++codeQuestions;
            // An empty queue cancels the dialog. An empty entry also cancels, and it is popped so
            // the next question gets the next code.
            if (codes.isEmpty() || codes.front().isEmpty()) {
                if (!codes.isEmpty())
                    codes.pop_front();
                return std::nullopt;
            }
            return codes.takeFirst();
        });
    }
    // The answerer captures this, so it is cleared before the fixture is destroyed.
    ~WindowEngineering() override { accessCode::setAnswerer({}); }

    void openPage()
    {
        start(2);
        arrive();
        pressShortcut();
        // Page 7 is where the shortcut is expected to lead.
        ASSERT_EQ(window->currentPage(), 7);
        // Pending events run first, so the messages and frames cleared next are only those from
        // opening the page.
        QCoreApplication::processEvents();
        shownMessages.clear();
        mouse.clearFrames();
    }

    void pressShortcut()
    {
        // The shortcut map only matches a window that is active, so the window is made active
        // first.
        QApplication::setActiveWindow(window.get());
        qt_sendShortcutOverrideEvent(window.get(), 0, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier,
                                     QStringLiteral("E"), false, 1);
    }

    void unlock()
    {
        codes << EngineeringCode;
        // The code must be queued before the double-click, because the dialog asks for it during
        // the double-click.
        ASSERT_TRUE(doubleClickEngineeringLogo(*window));
    }

    QTabWidget* tabs() { return control<QTabWidget>(QStringLiteral("pcEngineering")); }
    bool tabShown(Tab tab) { return tabs()->isTabVisible(tab); }
    void showTab(Tab tab)
    {
        QTabBar* bar = tabs()->tabBar();
        const QPoint at = bar->tabRect(tab).center();
        // A press and release at the tab's centre make a click, sent straight to the tab bar
        // without going through the window system.
        QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(bar, &press);
        QApplication::sendEvent(bar, &release);
        ASSERT_EQ(tabs()->currentIndex(), tab);
    }

    void typeOver(const QString& name, const QString& keys)
    {
        control<QLineEdit>(name)->selectAll();
        // The whole text is selected first, so the typed keys replace it. Empty keys send a
        // backspace, which deletes the selection.
        typeKeys(name, keys.isEmpty() ? QStringLiteral("\b") : keys);
    }
    QString fieldText(const QString& name) { return control<QLineEdit>(name)->text(); }

    static FeatureReport liveWrite(std::uint8_t offset, std::uint8_t d0, std::uint8_t d1 = 0, std::uint8_t d2 = 0,
                                   std::uint8_t count = 1)
    {
        // Eight bytes: a fixed three-byte header, the offset, three data bytes and a count that
        // defaults to 1.
        return {0x40, 0x05, 0x00, offset, d0, d1, d2, count};
    }

    QStringList codes;
    int codeQuestions = 0;
};

} // namespace vkm::test
