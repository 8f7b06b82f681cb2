#pragma once

#include "gui/image_pair.h"
#include "gui/pages/command_panel.h"
#include "image/write_result.h"

#include <QObject>

class QLineEdit;
class QListWidget;

namespace vkm {

class DelayChoice;
class FireInsertPanel;
class PanelList;
class RecordingController;
struct PageFrame;
struct FireMacros;

// The fire page's hidden recording editor: the fire records by name, the event rows of the chosen one,
// recording left-button clicks into it, and deleting and inserting rows. Every change is encoded into the
// record's working copy at once; it reaches the mouse with the page's confirm.
class FireRecordingEditor : public QObject {
    Q_OBJECT
public:
    FireRecordingEditor(QWidget* page, PageFrame& frame, FireMacros& fire);
    ~FireRecordingEditor() override;

    void applyLayoutAndLanguage();
    // Shows or hides the recording controls (the insert panel and the context panels are hidden too).
    void setShown(bool shown);
    // The names again from the fire tables, no record chosen.
    void refresh();

signals:
    void resultReady(const WriteResult& result);

private:
    void hidePanels();
    // A right click on a list (at a viewport position) and a press below its items.
    void listMenuRequested(QListWidget* list, const QPoint& position);
    void listBlankPressed();
    int selectedRecord() const;
    void showRecord();
    void showRows(int selectRow);
    void store(int selectRow);

    void recordClicked();
    void startRecording();
    void stopRecording();
    void renameClicked();
    void deleteClicked();
    void insertClicked();
    void insertOkClicked();
    void insertCancelClicked();
    void lockForInsert(bool locked);

    QWidget* page_;
    PageFrame& frame_;
    FireMacros& fire_;
    PanelList* names_ = nullptr;        // LB_FireMacroName
    PanelList* rows_ = nullptr;         // LB_FireMacro
    CommandPanel namePanel_;            // Pnl_DevFireMacro
    CommandPanel rowPanel_;             // Pnl_DevFireContent
    ImagePair recordButton_;            // Btn_FireStart over Img_FireStart
    QWidget* delayGroup_ = nullptr;     // GB_FireDelay
    QLabel* delayBackground_ = nullptr; // Img_FireDelay
    DelayChoice* delays_ = nullptr;     // the recording's delay options and Edt_FireDelay
    FireInsertPanel* insertPanel_ = nullptr;
    int insertRow_ = -1;
    int insertTopRow_ = 0;

    QStringList script_;
    RecordingController* recording_ = nullptr;
};

} // namespace vkm
