#pragma once

#include "device/memory_commands.h"
#include "editor/app_state.h"
#include "fire/fire_confirm.h"
#include "fire/fire_page_model.h"
#include "gui/image_pair.h"
#include "gui/pages/page.h"

#include <array>

namespace vkm {

class FireColumns;
class FireRecordingEditor;

// Page 6: the fire records through seven gun presets with their parameter columns, the left-button option,
// Confirm (binds the preset to the button and writes the fire macros) and Cancel; and the hidden recording
// editor, shown by the access code on the page background.
class FireMacroPage : public Page {
    Q_OBJECT
public:
    FireMacroPage(PageFrame& frame, AppState& state, MemoryCommands& memory, QWidget* parent);
    ~FireMacroPage() override;

    // Shows preset 1 of the fire records as they are now, for `opening`.
    void openFor(const FireOpening& opening);
    const FireOpening& opening() const { return opening_; }
    void refreshFromImage() override;

protected:
    void applyOwnLayoutAndLanguage() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Keys the page's controls leave reach the page: Esc leaves it as Cancel does.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choosePreset(int preset);
    void placeRowTitles();
    void showPresetImages(int hovered);
    void showLeftButtonOption();
    void confirmClicked();
    void cancelClicked();
    void backgroundDoubleClicked();

    AppState& state_;
    MemoryCommands& memory_;
    FirePageModel model_;
    FireOpening opening_;
    std::array<ImagePair, 7> presets_{};    // Btn_Fire<p> over Img_Fire<p>
    std::array<QLabel*, 5> stageMarkers_{}; // Img_GunMode1..5
    ImagePair leftOption_;                  // lbl_FireSelLeft over Img_FireSelLeft
    ImagePair confirm_;                     // Btn_FireConfirm
    ImagePair cancel_;                      // Btn_FireExit
    std::array<QLabel*, 7> rowTitles_{};    // what each row of the columns holds, right of the last shown column
    FireColumns* columns_ = nullptr;
    FireRecordingEditor* editor_ = nullptr;
};

} // namespace vkm
