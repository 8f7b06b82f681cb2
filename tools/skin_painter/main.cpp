// Paints the skin pictures: `skin_painter <skin folder> [preview folder]`. The pictures of each set are drawn
// around the positions of its layout section (org1..org3) in the set's accent colour.
// `skin_painter --app-icon <folder>` paints the application icon instead.
#include "app_icon.h"
#include "button_images.h"
#include "mouse_picture.h"
#include "page_pictures.h"
#include "preview.h"
#include "window_shapes.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

using namespace vkm;
using namespace vkm::skin;

namespace {

constexpr int SetCount = 3;

KeyLabelPlaces keyLabelPlaces(const LayoutSection& layout)
{
    const QPoint picture = layout.position(QStringLiteral("P1"));
    KeyLabelPlaces places;
    for (int k = 1; k <= 12; ++k) {
        const QString key = QStringLiteral("Key%1").arg(k);
        KeyLabelPlace& place = places[static_cast<std::size_t>(keyLabelOfLayoutKey(k) - 1)];
        place.shown = layout.enabled(key);
        place.topLeft = layout.position(key) - picture;
    }
    return places;
}

void paintSet(const QString& folder, int set, const LayoutSection& layout)
{
    const Palette palette = paletteOfSet(set);
    const QString prefix = QStringLiteral("L%1_").arg(set);
    savePng(windowBackground(palette), folder, prefix + QStringLiteral("BackGround"));
    savePng(mousePicture(palette, keyLabelPlaces(layout)), folder, prefix + QStringLiteral("Back1"));
    savePng(advancedPagePicture(palette, layout), folder, prefix + QStringLiteral("Back2"));
    savePng(lightingPagePicture(palette, layout), folder, prefix + QStringLiteral("Back3"));
    savePng(macroPagePicture(palette, layout), folder, prefix + QStringLiteral("Back4"));
    savePng(firePagePicture(palette, layout), folder, prefix + QStringLiteral("Back5"));
}

// The update picture in the colours of the set whose layout shows the update page's button (Btn_B12), the
// only set in which it is seen, with its web link where that layout puts the link.
QImage updatePagePicture(LayoutWarnings& warnings)
{
    for (int set = 1; set <= SetCount; ++set) {
        const LayoutSection layout = LayoutSection::load(set, &warnings);
        if (layout.enabled(QStringLiteral("Btn_B12"))) {
            const QPoint link = layout.position(QStringLiteral("Btn_WebLink")) - layout.position(QStringLiteral("P5"));
            return updatePicture(paletteOfSet(set), QRect(link, WebLinkSize));
        }
    }
    return updatePicture(paletteOfSet(1), QRect(QPoint(360, 36), WebLinkSize));
}

void paintSharedPictures(const QString& folder, LayoutWarnings& warnings)
{
    const Palette palette = paletteOfSet(1);
    paintButtonImages(folder, palette);
    savePng(updatePagePicture(warnings), folder, QStringLiteral("Update"));
    savePng(insertPanelPicture(palette, 0), folder, QStringLiteral("InsertDelayBase"));
    savePng(insertPanelPicture(palette, 1), folder, QStringLiteral("InsertKeyBase"));
    savePng(insertPanelPicture(palette, 2), folder, QStringLiteral("InsertXYBase"));
    savePng(dialogBackground(palette), folder, QStringLiteral("Msg"));
    constexpr int LoadingFrames = 8;
    for (int frame = 0; frame < LoadingFrames; ++frame)
        savePng(loadingFrame(palette, frame, LoadingFrames), folder,
                QStringLiteral("Loading_%1").arg(frame + 1, 2, 10, QLatin1Char('0')));
}

// The buttons of set `set` in its own accent, named "L<set>_" and the shared name: a set whose accent is far
// from the shared buttons' orange shows these instead.
void paintOwnButtons(const QString& folder, int set)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "cannot make a scratch folder\n");
        std::exit(1);
    }
    paintButtonImages(scratch.path(), paletteOfSet(set));
    const QDir painted(scratch.path());
    for (const QString& name : painted.entryList({QStringLiteral("*.png")}, QDir::Files)) {
        const QString target = QDir(folder).filePath(QStringLiteral("L%1_%2").arg(set).arg(name));
        QFile::remove(target);
        if (!QFile::copy(painted.filePath(name), target)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            std::exit(1);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: skin_painter <skin folder> [preview folder] | --app-icon <icon folder>\n");
        return 2;
    }
    if (args[1] == QLatin1String("--app-icon") && args.size() == 3) {
        paintAppIcon(args[2], QStringLiteral(VKM_APP_ID));
        return 0;
    }
    const QString folder = args[1];
    QDir().mkpath(folder);

    LayoutWarnings warnings;
    paintSharedPictures(folder, warnings);
    paintOwnButtons(folder, 3);
    for (int set = 1; set <= SetCount; ++set)
        paintSet(folder, set, LayoutSection::load(set, &warnings));

    if (args.size() >= 3) {
        for (int set = 1; set <= SetCount; ++set) {
            const LayoutSection layout = LayoutSection::load(set, &warnings);
            const QString base = QDir(args[2]).filePath(QStringLiteral("skin_preview_set%1").arg(set));
            composePreview(folder, set, layout, 1).save(base + QStringLiteral(".png"));
            composePreview(folder, set, layout, 2).save(base + QStringLiteral("_page2.png"));
        }
    }
    warnings.flushToStderr();
    return warnings.messages().isEmpty() ? 0 : 1;
}
