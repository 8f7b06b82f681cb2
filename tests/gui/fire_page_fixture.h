#pragma once

#include "window_fixture.h"

#include "fire/fire_macros.h"
#include "gui/access_code_dialog.h"
#include "gui/colour_dialogs.h"
#include "gui/window_layout.h"
#include "image/section_checksum.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace vkm::test {

// The fire page against the emulated mouse: opened from the macro page's fire macro button or from the key
// menu of a button in Game Mode.
class FirePageTest : public WindowTest {
protected:
    ~FirePageTest() override
    {
        colourDialogs::setAnswerer({});
        accessCode::setAnswerer({});
    }

    static constexpr std::size_t FireAreaOffset = 1536;
    static std::size_t recordOffset(int record)
    {
        return FireAreaOffset + FireRecordsOffset + 32 * std::size_t(record);
    }

    // The shipped image with some bytes changed (the fire area carries no checksum).
    static DeviceImage imageWith(std::initializer_list<std::pair<std::size_t, std::uint8_t>> changes)
    {
        DeviceImage image = defaultImage();
        for (const auto& [offset, value] : changes)
            image[offset] = value;
        writeSectionChecksum(areaBytes(image, image::User));
        return image;
    }

    void openFromMacroPage(int set = 2)
    {
        start(set);
        arrive();
        clickBar("Macro");
        click(QStringLiteral("Btn_OpenFirePage"));
        mouse.clearFrames();
    }

    // Game Mode with the layout's GD_Enable set, then the key menu of label Key<key> and its fire macro entry.
    void openFromKeyMenu(int key)
    {
        start(2);
        window->layout().org().gunDisplay = true;
        arrive();
        clickBar("Switch");
        chooseFromKeyMenu(key, QStringLiteral("Key_FireMacro"));
        mouse.clearFrames();
    }

    // Replaces the text of field `name` by typing `keys` into it as the user does.
    void typeOver(const QString& name, const QString& keys)
    {
        auto* field = control<QLineEdit>(name);
        ASSERT_TRUE(field) << name.toStdString();
        field->selectAll();
        for (const QChar key : keys) {
            QKeyEvent press(QEvent::KeyPress, key.unicode(), Qt::NoModifier, QString(key));
            QApplication::sendEvent(field, &press);
        }
    }
    QString fieldText(const QString& name) { return control<QLineEdit>(name)->text(); }

    // Double-clicks on the page background.
    void doubleClickBackground(int times)
    {
        QWidget* background = control(QStringLiteral("Img_Base_6"));
        for (int i = 0; i < times; ++i) {
            QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(5, 5), background->mapToGlobal(QPointF(5, 5)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(background, &event);
        }
    }

    std::array<std::uint8_t, 4> storedCode(int profile, int button)
    {
        const DeviceImage stored = mouse.storedImage();
        const std::size_t at = image::Profiles[std::size_t(profile)].offset + 4 * std::size_t(button);
        return {stored[at], stored[at + 1], stored[at + 2], stored[at + 3]};
    }
};

} // namespace vkm::test
