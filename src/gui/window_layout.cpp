/*
 * Keeps the [org] switches and the current set's layout section, and places, shows, sizes and
 * colours controls from that section. The section starts empty (named org1) so the helpers already
 * work before loadSet; a missing key leaves the control with its current position or the helper's
 * default. loadOrg prints its warnings at once; the set's warnings wait for flushWarnings.
 */
#include "gui/window_layout.h"

#include "gui/skin.h"

namespace vkm {

namespace {

// The fonts the tables name come from another desktop; these installed fonts have the same metrics or,
// for Chinese, the glyphs.
void registerFontSubstitutes()
{
    // The static's initialiser runs once per process, so later WindowLayout objects do not add the
    // same substitutions again.
    static const bool registered = [] {
        const QStringList latin{QStringLiteral("Carlito"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Zen Hei")};
        QFont::insertSubstitutions(QStringLiteral("Calibri"), latin);
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), latin);
        const QStringList chinese{QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC")};
        QFont::insertSubstitutions(QStringLiteral("宋体"), chinese);
        QFont::insertSubstitutions(QStringLiteral("SimSun"), chinese);
        QFont::insertSubstitutions(QStringLiteral("微软雅黑"), chinese);
        return true;
    }();
    (void)registered;
}

} // namespace

// An empty document keeps section_ non-null, so placePair and styleCaption work before any set is
// loaded.
WindowLayout::WindowLayout() : section_(std::make_unique<LayoutSection>(IniDocument{}, QStringLiteral("org1")))
{
    registerFontSubstitutes();
}

void WindowLayout::loadOrg()
{
    org_ = loadOrgSettings(&warnings_);
    warnings_.flushToStderr();
}

void WindowLayout::loadSet(int setNumber)
{
    // Warnings collect here and are printed only when flushWarnings is called.
    section_ = std::make_unique<LayoutSection>(LayoutSection::load(setNumber, &warnings_));
}

QFont WindowLayout::fontFor(const QString& fontName, int pointSize) const
{
    // A table without a font name gets Calibri, which the substitutions above map to an installed
    // font; a size of 0 or less keeps the font's default.
    QFont font(fontName.isEmpty() ? QStringLiteral("Calibri") : fontName);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

void WindowLayout::placePair(const ImagePair& pair, const QString& key) const
{
    const QPoint at = section_->position(key, pair.image->pos());
    pair.place(at.x(), at.y());
    pair.setVisible(section_->enabled(key));
}

void WindowLayout::styleCaption(QLabel* caption, char group, const QString& fontName) const
{
    const QString letter(QChar::fromLatin1(group));
    // Group 'A' reads Size_A (10 when absent) and Color_A (white when absent).
    caption->setFont(fontFor(fontName, section_->integer(QStringLiteral("Size_") + letter, 10)));
    setTextColour(caption, section_->color(QStringLiteral("Color_") + letter, {255, 255, 255}));
}

} // namespace vkm
