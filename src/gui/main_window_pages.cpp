// The main window's controls: page groups, the button bar of each ordinary page, the key labels of page 1,
// and the skin, layout and language applied to them.
#include "gui/bar_buttons.h"
#include "gui/key_menu_widget.h"
#include "gui/main_window.h"
#include "gui/skin.h"
#include "gui/window_layout.h"
#include "base/language_table.h"

#include <QApplication>

namespace vkm {

namespace {
constexpr int ProfilePages = 3;
// Twelve key labels on page 1, indexed 0 to 11 in keyLabels_.
constexpr int KeyLabelCount = 12;
// Fallback handed to section.position for controls the layout section does not place; it lies far
// outside the window.
const QPoint Hidden{9000, 9000};
const QSize WebLinkSize{200, 30};

// Skin picture name of a stem for a language set, e.g. stem "BackGround" with set 2 gives
// "L2_BackGround".
QString setPicture(const char* stem, int setNumber) { return QStringLiteral("L%1_%2").arg(setNumber).arg(QLatin1String(stem)); }
} // namespace

void MainWindow::createPages()
{
    // Seven page groups; only the first six get a background label, so page 7 has no base or page
    // picture.
    for (int page = 1; page <= 7; ++page) {
        auto* group = new QWidget(this);
        group->setObjectName(QStringLiteral("gbPage%1").arg(page));
        pages_[page - 1] = group;
        if (page <= 6) {
            auto* base = new QLabel(group);
            base->setObjectName(QStringLiteral("Img_Base_%1").arg(page));
            base->installEventFilter(this);
        }
    }
    // Page pictures Img_P1 to Img_P6, each stacked above its page's background since it is created
    // later.
    const char* pictures[] = {"Img_P1", "Img_P2", "Img_P3", "Img_P4", "Img_P5", "Img_P6"};
    for (int page = 1; page <= 6; ++page) {
        auto* picture = new QLabel(pages_[page - 1]);
        picture->setObjectName(QLatin1String(pictures[page - 1]));
        picture->installEventFilter(this);
    }
    createKeyLabels();
    createUpdatePage();
    // Each copy gets its bar; the connection walk inside createBar runs for every copy, and the
    // connected property keeps each caption connected once.
    for (int copy = 1; copy <= PageCopies; ++copy)
        createBar(copy);
    for (int copy = 1; copy <= PageCopies; ++copy) {
        auto* overlay = new QLabel(pages_[copy - 1]);
        overlay->setObjectName(QStringLiteral("Disable_All_%1").arg(copy));
        overlays_[copy - 1] = overlay; // an empty label on top swallows the clicks meant for the page
    }

    auto* pageControl = new QWidget(this);
    pageControl->setObjectName(QStringLiteral("gbPageCtl"));
    // The selection radios sit in a hidden group; they only hold which page and language are
    // chosen, read through isChecked.
    pageControl->hide();
    for (int i = 0; i < 8; ++i) {
        pageSelection_[i] = new QRadioButton(pageControl);
        pageSelection_[i]->setObjectName(QStringLiteral("rb_%1").arg(i + 1));
    }
    auto* languageControl = new QWidget(this);
    languageControl->setObjectName(QStringLiteral("gbLang"));
    languageControl->hide();
    for (int i = 0; i < 3; ++i) {
        languageSelection_[i] = new QRadioButton(languageControl);
        languageSelection_[i]->setObjectName(QStringLiteral("rb_Lang%1").arg(i + 1));
    }
    // Page 1 starts selected, so shownProfile reports profile 0 before any page button press.
    pageSelection_[0]->setChecked(true);

    keyMenu_ = new KeyMenuWidget(this);
    connect(keyMenu_, &KeyMenuWidget::entryChosen, this, &MainWindow::KeyStatusOnClick);
    connect(keyMenu_, &KeyMenuWidget::macroChosen, this, &MainWindow::macroChosen);
    // The menu's pointer moves over a list item go to the roller, and the effects it returns are
    // applied to the window.
    keyMenu_->setListRoller(
        &roller_,
        [this](int item, int count, const QString& itemText) {
            return roller_.listPointerMoved(item, count, itemText, true);
        },
        [this](const RollEffects& effects) { applyRoll(effects); });

    // Created after the pages, so it starts stacked above them.
    hintLabel_ = new QLabel(this);
    hintLabel_->setObjectName(QStringLiteral("lbl_Content"));
    hintLabel_->setStyleSheet(QStringLiteral("color: rgb(200,200,200);"));
}

void MainWindow::createKeyLabels()
{
    for (int key = 1; key <= KeyLabelCount; ++key) {
        ImagePair pair = ImagePair::create(pages_[0], QStringLiteral("Img_Key%1").arg(key),
                                           QStringLiteral("Key%1").arg(key), QStringLiteral("KeyS_01"));
        pair.caption->installEventFilter(this);
        // Each caption's click opens the key menu for that very caption.
        connect(pair.caption, &CaptionLabel::clicked, this, [this, caption = pair.caption] { ShowPnlMain_OnClick(caption); });
        keyLabels_[key - 1] = pair;
    }
    // The combo-key check boxes: a check image with its caption label beside it.
    for (int combo = 1; combo <= ComboKeyCount; ++combo) {
        comboKeys_[combo - 1] = ImagePair::create(pages_[0], QStringLiteral("Img_ComboKey%1").arg(combo),
                                                  QStringLiteral("IB_ComboKey%1").arg(combo), QStringLiteral("CbS_D"));
        // Left-aligned, since applyLanguage pads the caption's text with blanks to clear the check
        // image.
        comboKeys_[combo - 1].caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The web link lives on page 5 and is placed and sized in ApplyLayoutAndLanguage.
    auto* webLink = new CaptionLabel(QStringLiteral("Btn_WebLink"), pages_[4]);
    connect(webLink, &CaptionLabel::clicked, this, &MainWindow::Btn_WebLinkClick);
}

void MainWindow::createBar(int copy)
{
    QWidget* page = pages_[copy - 1];
    // One image and caption pair per bar button on this copy's page, each starting with the
    // button's own picture.
    for (const BarButton& button : BarButtons) {
        ImagePair pair = ImagePair::create(page, barImageName(button.stem, copy), barCaptionName(button.stem, copy),
                                           QLatin1String(button.startPicture));
        pair.caption->installEventFilter(this);
    }
    // These connect calls run once per copy but walk all copies each time; copies built later are
    // picked up by the next call.
    connectBarButton(QStringLiteral("Main"), &MainWindow::Btn_Main_0Click);
    connectBarButton(QStringLiteral("Switch"), &MainWindow::Btn_Switch_0Click);
    connectBarButton(QStringLiteral("Fixed"), &MainWindow::Btn_Fixed_0Click);
    connectBarButton(QStringLiteral("Adv"), &MainWindow::Btn_Adv_0Click);
    connectBarButton(QStringLiteral("Breath"), &MainWindow::Btn_Breath_0Click);
    connectBarButton(QStringLiteral("Macro"), &MainWindow::Btn_Macro_0Click);
    connectBarButton(QStringLiteral("Update"), &MainWindow::Btn_Update_0Click);
    connectBarButton(QStringLiteral("Lang1"), &MainWindow::Btn_Lang1_0Click);
    connectBarButton(QStringLiteral("Lang2"), &MainWindow::Btn_Lang2_0Click);
    connectBarButton(QStringLiteral("Lang3"), &MainWindow::Btn_Lang3_0Click);
    connectBarButton(QStringLiteral("Confirm1"), &MainWindow::Btn_Confirm1_0Click);
    connectBarButton(QStringLiteral("Confirm2"), &MainWindow::Btn_Confirm2_0Click);
    connectBarButton(QStringLiteral("Confirm3"), &MainWindow::Btn_Confirm3_0Click);
    connectBarButton(QStringLiteral("Save"), &MainWindow::Btn_Save_0Click);
    connectBarButton(QStringLiteral("Load"), &MainWindow::Btn_Load_0Click);
    connectBarButton(QStringLiteral("Web"), &MainWindow::Btn_Web_0Click);
    connectBarButton(QStringLiteral("Exit1"), &MainWindow::Btn_Exit1_0Click);
    connectBarButton(QStringLiteral("Exit2"), &MainWindow::Btn_Exit2_0Click);
    connectBarButton(QStringLiteral("Mini"), &MainWindow::Btn_Minimize_0Click);
}

void MainWindow::connectBarButton(const QString& stem, void (MainWindow::*handler)())
{
    for (int copy = 1; copy <= PageCopies; ++copy) {
        auto* caption = findChild<CaptionLabel*>(QStringLiteral("Btn_%1_%2").arg(stem).arg(copy));
        // A missing caption is skipped, and the connected property keeps a caption from getting a
        // second connection when the walk repeats.
        if (caption && !caption->property("connected").toBool()) {
            connect(caption, &CaptionLabel::clicked, this, handler);
            caption->setProperty("connected", true);
        }
    }
}

void MainWindow::setBarImage(const QString& button, const QString& picture)
{
    // Sets the picture on every copy of the bar that has this image.
    for (int copy = 1; copy <= PageCopies; ++copy)
        if (auto* image = findChild<QLabel*>(QStringLiteral("Img_%1_%2").arg(button).arg(copy)))
            image->setPixmap(skinPicture(picture));
}

void MainWindow::loadStartImages()
{
    // Start-up pictures before a language set is applied: the set-1 background on pages 1 to 6,
    // each label resized to the window, and the Update picture on page 5.
    for (int page = 1; page <= 6; ++page) {
        auto* base = findChild<QLabel*>(QStringLiteral("Img_Base_%1").arg(page));
        base->setPixmap(skinPicture(QStringLiteral("L1_BackGround")));
        base->resize(size());
    }
    findChild<QLabel*>(QStringLiteral("Img_P5"))->setPixmap(skinPicture(QStringLiteral("Update")));
}

void MainWindow::ApplyLayoutAndLanguage()
{
    const int set = state_.setNumber;
    // Backgrounds and page pictures are swapped for the language set; pages 1 to 4 and page 6 take
    // Back1 to Back5, page 5 keeps its picture.
    for (int page = 1; page <= 6; ++page)
        findChild<QLabel*>(QStringLiteral("Img_Base_%1").arg(page))->setPixmap(skinPicture(setPicture("BackGround", set)));
    const char* pagePictures[] = {"Back1", "Back2", "Back3", "Back4"};
    for (int page = 1; page <= 4; ++page) {
        auto* picture = findChild<QLabel*>(QStringLiteral("Img_P%1").arg(page));
        picture->setPixmap(skinPicture(setPicture(pagePictures[page - 1], set)));
        picture->adjustSize();
    }
    auto* firePicture = findChild<QLabel*>(QStringLiteral("Img_P6"));
    firePicture->setPixmap(skinPicture(setPicture("Back5", set)));
    firePicture->adjustSize();

    // The layout of the set is loaded only after the pictures, and every position below comes from
    // its section.
    layout_->loadSet(set);
    const LayoutSection& section = layout_->section();
    for (int page = 1; page <= 4; ++page) {
        auto* picture = findChild<QLabel*>(QStringLiteral("Img_P%1").arg(page));
        // A page picture the section does not place keeps where it is.
        picture->move(section.position(QStringLiteral("P%1").arg(page), picture->pos()));
    }
    for (int copy = 1; copy <= PageCopies; ++copy) {
        for (const BarButton& button : BarButtons) {
            const ImagePair pair{findChild<QLabel*>(barImageName(button.stem, copy)),
                                 findChild<CaptionLabel*>(barCaptionName(button.stem, copy))};
            // A button with a layout key is placed by the layout; one without is put at
            // org().webPosition.
            if (*button.layoutKey) {
                layout_->placePair(pair, QLatin1String(button.layoutKey));
            } else {
                pair.place(layout_->org().webPosition.x(), layout_->org().webPosition.y());
            }
        }
    }
    // Layout keys and key labels can differ in order: layout key n places the label
    // keyLabelOfLayoutKey(n), which is hidden when the section disables that key.
    for (int layoutKey = 1; layoutKey <= KeyLabelCount; ++layoutKey) {
        const QString name = QStringLiteral("Key%1").arg(layoutKey);
        const ImagePair& label = keyLabels_[static_cast<std::size_t>(keyLabelOfLayoutKey(layoutKey) - 1)];
        const QPoint at = section.position(name, Hidden);
        label.place(at.x(), at.y());
        label.setVisible(section.enabled(name));
    }
    placeComboKeys();
    keyMenu_->applyLook(languageTable(set), readKeyMenuLook(section));
    placeUpdatePage();
    const QPoint webLink = section.position(QStringLiteral("Btn_WebLink"), Hidden);
    findChild<QLabel*>(QStringLiteral("Btn_WebLink"))->setGeometry(webLink.x(), webLink.y(), WebLinkSize.width(),
                                                                   WebLinkSize.height());
    // The hint line sits 30 pixels above the window's bottom edge, measured on the current height.
    hintLabel_->setGeometry(30, height() - 30, 600, 20);
    // Language comes after the layout so captions are styled with the fonts of the section just
    // loaded.
    applyLanguage();
    // Layout warnings are flushed once, after every lookup of this pass.
    layout_->flushWarnings();
}

void MainWindow::applyLanguage()
{
    const QString fontName = text(QStringLiteral("FontName"));
    for (int copy = 1; copy <= PageCopies; ++copy) {
        for (const BarButton& button : BarButtons) {
            auto* caption = findChild<CaptionLabel*>(barCaptionName(button.stem, copy));
            // An empty caption key leaves the caption's text, and a zero font group leaves its
            // style.
            if (*button.captionKey)
                caption->setText(text(QLatin1String(button.captionKey)));
            if (button.fontGroup)
                layout_->styleCaption(caption, button.fontGroup, fontName);
        }
    }
    // Key labels keep a macro name, but a function name is carried over into the new language.
    for (const ImagePair& pair : keyLabels_) {
        layout_->styleCaption(pair.caption, 'C', fontName);
        // FindStrKey looks the shown text up; an empty key leaves the caption untouched.
        const QString key = FindStrKey(pair.caption->text());
        if (!key.isEmpty())
            pair.caption->setText(text(key));
    }
    hintLabel_->setFont(layout_->fontFor(fontName, 9));
    // Combo captions use one point less than the section's Size_C, e.g. 9 when Size_C is missing
    // and defaults to 10.
    const int comboSize = layout_->section().integer(QStringLiteral("Size_C"), 10) - 1;
    for (int combo = 1; combo <= ComboKeyCount; ++combo) {
        // Six blanks leave room for the check image at the label's left.
        QLabel* caption = comboKeys_[combo - 1].caption;
        layout_->styleCaption(caption, 'C', fontName);
        caption->setFont(layout_->fontFor(fontName, comboSize));
        // Combo n takes the text of Str(699 + n): combo 1 reads Str700.
        caption->setText(QStringLiteral("      ") + text(QStringLiteral("Str%1").arg(699 + combo)));
        caption->adjustSize();
    }
}

void MainWindow::placeComboKeys()
{
    const LayoutSection& section = layout_->section();
    // Game mode is the second page selection being checked.
    const bool gameMode = pageSelection_[1]->isChecked();
    for (int combo = 1; combo <= ComboKeyCount; ++combo) {
        const QString name = QStringLiteral("ComboKey%1").arg(combo);
        const QPoint at = section.position(name, Hidden);
        const ImagePair& pair = comboKeys_[combo - 1];
        pair.image->move(at);
        // The caption is drawn 2 pixels above the check image's top.
        pair.caption->move(at.x(), at.y() - 2);
        // Combo 8 belongs to the fire macros, which only game mode offers and only when the layout shows them.
        const bool shown = section.enabled(name) && (combo < ComboKeyCount || (layout_->org().gunDisplay && gameMode));
        pair.setVisible(shown);
    }
}

void MainWindow::switchLanguage(int setNumber)
{
    // The pages stay blocked after the switch when they were blocked before it (no mouse read yet).
    const bool wasBlocked = !overlays_[0]->isHidden();
    DisableMainButtonControl();
    const char* buttons[] = {"Lang1", "Lang2", "Lang3"};
    for (int i = 0; i < 3; ++i)
        setBarImage(QLatin1String(buttons[i]), QLatin1String(i + 1 == setNumber ? "SetS_03" : "SetS_01"));
    languageSelection_[setNumber - 1]->setChecked(true);
    state_.setNumber = setNumber;
    ApplyLayoutAndLanguage();
    // The chosen button's caption, read from bar copy 1 after the new language is applied, is
    // remembered and becomes the roller's base text.
    if (auto* chosen = findChild<CaptionLabel*>(barCaptionName(buttons[setNumber - 1], 1))) {
        languageCaptionMemory_[setNumber - 1] = chosen->text();
        roller_.resetCaptions(chosen->text());
    }
    QApplication::setApplicationDisplayName(text(QStringLiteral("Title")));
    RefreshAPPage();
    setOverlaysVisible(wasBlocked);
}

void MainWindow::showPage(int page)
{
    // Page numbers are 1 to 7; every group but the chosen one is hidden, and the chosen one is
    // raised above its siblings.
    for (int i = 0; i < 7; ++i)
        pages_[i]->setVisible(i + 1 == page);
    pages_[page - 1]->raise();
}

int MainWindow::currentPage() const
{
    // The first visible group wins; 0 when none is visible.
    for (int i = 0; i < 7; ++i)
        if (pages_[i]->isVisible())
            return i + 1;
    return 0;
}

QStringList MainWindow::keyLabelCaptions() const
{
    QStringList captions;
    // Captions in key label order 1 to 12, not layout key order.
    for (const ImagePair& pair : keyLabels_)
        captions << pair.caption->text();
    return captions;
}

} // namespace vkm
