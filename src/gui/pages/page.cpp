#include "gui/pages/page.h"

#include "gui/freed_memory.h"
#include "gui/picture_label.h"
#include "gui/skin.h"
#include "shell/page_navigation.h"

#include <QLabel>

namespace vkm {

namespace {
QString setPicture(const char* stem, int setNumber)
{
    return QStringLiteral("L%1_%2").arg(setNumber).arg(QLatin1String(stem));
}
} // namespace

Page::Page(PageGroup group, PageFrame& frame, QWidget* parent) : QWidget(parent), group_(group), frame_(frame)
{
    setObjectName(pageGroupName(group));
    if (group == PageGroup::Engineering)
        return;
    background_ = new PictureLabel(this);
    background_->setObjectName(QStringLiteral("Img_Base_%1").arg(groupNumber(group)));
    picture_ = new PictureLabel(this);
    picture_->setObjectName(pagePictureImage(group));
    if (pageBar(group) == PageBar::All) {
        overlay_ = new QLabel(this); // an empty label on top swallows the clicks meant for the page
        overlay_->setObjectName(QStringLiteral("Disable_All_%1").arg(groupNumber(group)));
        overlay_->hide();
    }
}

void Page::refreshOn(ImageChanges sections)
{
    frame_.followChanges(*this, [this, sections](ImageChanges changes) {
        // The page shown already shows what its own controls changed (a refresh would retype the field being
        // typed in); what came from elsewhere it shows now.
        const bool fromElsewhere =
            !isVisible() || changes.testAnyFlags(ImageChange::WholeImage | ImageChange::ReportedByMouse);
        if ((changes & sections) && fromElsewhere)
            refreshFromImage();
    });
}

void Page::applyLayoutAndLanguage()
{
    if (background_) {
        background_->setPicture(compactSkinPicture(setPicture("BackGround", frame_.languageSet)));
        background_->resize(size());
    }
    if (picture_) {
        if (!isHidden())
            showPicture();
        // Img_P1..Img_P6 sit where the layout says (P1_X..P6_Y); the engineering page has no picture.
        picture_->move(
            frame_.layout.section().position(QStringLiteral("P%1").arg(groupNumber(group_)), picture_->pos()));
    }
    if (overlay_)
        overlay_->resize(size());
    applyOwnLayoutAndLanguage();
}

void Page::showPicture()
{
    if (!picture_)
        return;
    const QString name = pagePicture(group_, frame_.languageSet);
    if (name == pictureName_)
        return;
    picture_->setPicture(loadCompactSkinPicture(name));
    pictureName_ = name;
}

void Page::setShown(bool shown)
{
    if (shown) {
        showPicture();
    } else if (picture_ && !pictureName_.isEmpty()) {
        picture_->setPicture({});
        pictureName_.clear();
    }
    if (!shown && isVisible())
        returnFreedMemorySoon(); // what the page drew with and let go of
    setVisible(shown);
}

void Page::setBlocked(bool blocked)
{
    if (!overlay_)
        return;
    overlay_->resize(size());
    overlay_->setVisible(blocked);
    overlay_->raise();
}

bool Page::blocked() const
{
    return overlay_ && !overlay_->isHidden();
}

} // namespace vkm
