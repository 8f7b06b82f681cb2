/*
 * Gives the engineering page a dark, flat look through a proxy style over Fusion plus a palette,
 * both set on the page and on every control in it. EngineeringStyle leaves Fusion to handle
 * everything it does not override. It redraws tab panes, tabs, buttons, fields, lists and group
 * boxes as plain fills with one-pixel edges from drawEdge(), and its size overrides keep controls
 * only as large as those edges need. engineeringStyle() creates the single instance that every
 * page shares. applyEngineeringLook() must run after the page's controls exist, because only
 * controls present at that moment receive the style.
 */
#include "gui/pages/engineering_look.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace vkm {

namespace {

const QColor PageBackground(24, 24, 26);
const QColor PaneBackground(31, 31, 31);
const QColor Accent(249, 100, 1);
const QColor TabBackground(40, 40, 44);
const QColor GroupEdge(70, 70, 76);
const QColor FieldEdge(90, 90, 96);
const QColor FieldBackground(18, 18, 20);
const QColor ButtonBackground(48, 48, 54);
const QColor CaptionText(230, 230, 230);
const QColor DisabledText(128, 128, 128);
constexpr int GroupTitleIndent = 8;
constexpr int ButtonInset = 4;
constexpr int LayoutMargin = 6;
constexpr int ComboTextInset = 4;
constexpr int ComboArrowRoom = 20;

// A one-pixel edge just inside `rect`.
void drawEdge(QPainter* painter, const QRect& rect, const QColor& colour)
{
    painter->save();
    painter->setPen(colour);
    painter->setBrush(Qt::NoBrush);
    // Shrinking the rectangle by one on the right and bottom keeps the pen inside it: a 10x10
    // rectangle is outlined from 0 to 9.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

// Fusion's measures and behaviour with flat, dark panels and the orange accents drawn over them.
class EngineeringStyle final : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style it is given as its base.
    EngineeringStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // Every edge is one pixel wide, and groups keep a narrow margin inside it.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_DefaultFrameWidth:
            return 1;
        case PM_LayoutLeftMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutBottomMargin:
            return LayoutMargin;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    // Controls as tight as the flat look: fields take their edge around the text, lists also the arrow's room,
    // buttons three pixels of padding inside the edge.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        switch (type) {
        case CT_PushButton:
            // Four pixels on each side, made of a one-pixel edge plus three of padding: 60x16
            // contents give a 68x24 button.
            return contents + QSize(2 * ButtonInset, 2 * ButtonInset);
        case CT_LineEdit:
            // One pixel of edge on each side.
            return contents + QSize(2, 2);
        case CT_ComboBox:
            // Width adds both edges, the text inset and the arrow's room, so 60-wide text gives
            // 86. Height adds both edges and two more, so 16 gives 20.
            return contents + QSize(2 + ComboTextInset + ComboArrowRoom, 2 + 2);
        default:
            return QProxyStyle::sizeFromContents(type, option, contents, widget);
        }
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_PushButtonContents)
            return option->rect.adjusted(ButtonInset, ButtonInset, -ButtonInset, -ButtonInset);
        return QProxyStyle::subElementRect(element, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        switch (element) {
        case PE_FrameTabWidget:
            painter->fillRect(option->rect, PaneBackground);
            drawEdge(painter, option->rect, Accent);
            return;
        case PE_PanelButtonCommand: {
            // The orange edge marks the button under the pointer only while the button is enabled;
            // a pressed button takes the darker field fill.
            const bool pointedAt = option->state & State_MouseOver && option->state & State_Enabled;
            painter->fillRect(option->rect, option->state & State_Sunken ? FieldBackground : ButtonBackground);
            drawEdge(painter, option->rect, pointedAt ? Accent : FieldEdge);
            return;
        }
        // Fields use their palette's Base as the fill, which the engineering palette sets to near
        // black.
        case PE_PanelLineEdit:
            painter->fillRect(option->rect, option->palette.base());
            drawEdge(painter, option->rect, FieldEdge);
            return;
        case PE_FrameLineEdit:
        case PE_Frame:
            drawEdge(painter, option->rect, FieldEdge);
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_TabBarTabShape) {
            // Tabs get a flat fill with no edge, orange for the selected tab.
            painter->fillRect(option->rect, option->state & State_Selected ? Accent : TabBackground);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_GroupBox) {
            if (const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
                // The title stands above the frame, set in from its left edge.
                const QRect title =
                    subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget).translated(GroupTitleIndent, 0);
                QRect frame = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
                // The frame starts just below the title instead of running through it. The min
                // keeps the top from passing the bottom when the box is shorter than its title.
                frame.setTop(std::min(title.bottom() + 1, frame.bottom()));
                drawEdge(painter, frame, GroupEdge);
                painter->save();
                painter->setPen(Accent);
                painter->drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->text);
                painter->restore();
                return;
            }
        }
        if (control == CC_ComboBox) {
            if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                painter->fillRect(box->rect, box->palette.base());
                drawEdge(painter, box->rect, FieldEdge);
                QStyleOption arrow = *box;
                // The arrow is drawn three pixels inside its sub-control.
                arrow.rect = subControlRect(CC_ComboBox, box, SC_ComboBoxArrow, widget).adjusted(3, 3, -3, -3);
                // The copied option's ButtonText is set to the field's Text colour, so the arrow
                // takes the list's text colour.
                arrow.palette.setColor(QPalette::ButtonText, box->palette.color(QPalette::Text));
                drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
                return;
            }
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

QStyle& engineeringStyle()
{
    // One for every engineering page the window builds; it goes with the application.
    static QStyle* style = [] {
        auto* made = new EngineeringStyle;
        // Parented to the application, so it is deleted with the application and not with any one
        // page.
        made->setParent(qApp);
        return made;
    }();
    return *style;
}

QPalette engineeringPalette(QPalette palette)
{
    palette.setColor(QPalette::Window, PageBackground);
    palette.setColor(QPalette::WindowText, CaptionText);
    palette.setColor(QPalette::Base, FieldBackground);
    palette.setColor(QPalette::AlternateBase, PaneBackground);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, ButtonBackground);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, Accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Disabled captions, text and button text all turn grey.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, DisabledText);
    return palette;
}

} // namespace

void applyEngineeringLook(QWidget& page)
{
    // The palette is built from the page's current one, so roles not set here keep their values.
    page.setPalette(engineeringPalette(page.palette()));
    // Without auto-fill, the page's Window colour would not be painted behind its controls.
    page.setAutoFillBackground(true);
    QStyle& style = engineeringStyle();
    page.setStyle(&style);
    // A style is not handed down to child widgets as a palette is.
    for (QWidget* control : page.findChildren<QWidget*>())
        control->setStyle(&style);
}

} // namespace vkm
