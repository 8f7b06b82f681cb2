/*
 * Builds one bar's image pairs from the BarButtons table index for index, so pairs_[i] always
 * belongs to BarButtons[i]. A WindowOnly bar fills only the Exit1 and Mini slots and leaves the
 * rest empty. A caption click emits that button's stem. applyLayoutAndLanguage then places,
 * captions and styles each pair that exists, and setPicture and caption find a stem through the
 * same table index.
 */
#include "gui/button_bar.h"

#include "base/language_table.h"
#include "gui/window_layout.h"

namespace vkm {

namespace {
// Linear search over the table. An unknown stem gives BarButtons.size(), which is also
// pairs_.size(), so callers read it as out of range.
std::size_t indexOf(const QString& stem)
{
    for (std::size_t i = 0; i < BarButtons.size(); ++i)
        if (stem == QLatin1String(BarButtons[i].stem))
            return i;
    return BarButtons.size();
}

// Exit1 and Mini are the only buttons a WindowOnly bar creates.
bool isWindowButton(const BarButton& button)
{
    return QLatin1String(button.stem) == QLatin1String("Exit1") || QLatin1String(button.stem) == QLatin1String("Mini");
}
} // namespace

ButtonBar::ButtonBar(QWidget* page, int copy, Buttons buttons) : QObject(page), copy_(copy)
{
    for (std::size_t i = 0; i < BarButtons.size(); ++i) {
        const BarButton& button = BarButtons[i];
        if (buttons == Buttons::WindowOnly && !isWindowButton(button))
            continue;
        pairs_[i] = ImagePair::create(page, barImageName(button.stem, copy), barCaptionName(button.stem, copy),
                                      QLatin1String(button.startPicture));
        if (QLatin1String(button.startPicture).startsWith(QLatin1String("SetS")))
            pairs_[i].clearSelectionBar();
        // The stem is copied into the lambda so the signal carries the table's name, not an index
        // into it.
        const QString stem = QLatin1String(button.stem);
        connect(pairs_[i].caption, &CaptionLabel::clicked, this, [this, stem] { emit clicked(stem); });
    }
}

void ButtonBar::applyLayoutAndLanguage(const WindowLayout& layout, const LanguageTable& table)
{
    const QString fontName = table.text(QStringLiteral("FontName"));
    for (std::size_t i = 0; i < BarButtons.size(); ++i) {
        const BarButton& button = BarButtons[i];
        const ImagePair& pair = pairs_[i];
        // Skips the slots this bar never created, such as all but two on a WindowOnly bar.
        if (!pair.image)
            continue;
        // Only the Web button has an empty layoutKey, so it is placed at the [org] web position
        // instead of by its own layout keys.
        if (*button.layoutKey)
            layout.placePair(pair, QLatin1String(button.layoutKey));
        else
            pair.place(layout.org().webPosition.x(), layout.org().webPosition.y());
        if (*button.captionKey)
            pair.caption->setText(table.text(QLatin1String(button.captionKey)));
        if (button.fontGroup)
            layout.styleCaption(pair.caption, button.fontGroup, fontName);
        // Called after the text and font are set, so the fit uses the final ones.
        pair.fitCaption();
    }
}

void ButtonBar::setPicture(const QString& stem, const QString& picture) const
{
    // An unknown stem, or a slot this bar lacks, is ignored.
    if (const std::size_t i = indexOf(stem); i < pairs_.size() && pairs_[i].image)
        pairs_[i].setPicture(picture);
}

CaptionLabel* ButtonBar::caption(const QString& stem) const
{
    const std::size_t i = indexOf(stem);
    // An unknown stem maps to the end index and so to null.
    return i < pairs_.size() ? pairs_[i].caption : nullptr;
}

} // namespace vkm
