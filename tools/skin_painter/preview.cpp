/*
 * Rebuilds a set's window from the PNG files already written to the skin folder, as a check of how
 * the pictures and the layout fit together. composePreview loads the set's background, converts it
 * to 32-bit RGB, and hands it to a Composer, whose painter stays active on the canvas until the
 * Composer is destroyed. The compose functions then place the button pictures and sample captions
 * at the layout's positions: first the window buttons, then either the mouse page or the advanced
 * page.
 */
#include "preview.h"

#include <QDir>
#include <QPainter>

namespace vkm::skin {

namespace {

// Owns the painter on the canvas for its whole lifetime, so drawing works only while a Composer
// exists and ends when it is destroyed.
class Composer {
public:
    Composer(const QString& folder, QImage& canvas) : folder_(folder), painter_(&canvas)
    {
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }

    QSize place(const QString& name, QPoint at)
    {
        // A missing file gives a null image: nothing is drawn and the returned size is empty.
        const QImage image(QDir(folder_).filePath(name + QStringLiteral(".png")));
        painter_.drawImage(at, image);
        return image.size();
    }

    void caption(const QString& text, QRect rect, int pointSize, Qt::Alignment align = Qt::AlignCenter)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        // The size argument is treated as a point size and drawn 3 px larger, as a pixel size: 13
        // becomes 16 px.
        font.setPixelSize(pointSize + 3);
        painter_.setFont(font);
        painter_.setPen(Qt::white);
        painter_.drawText(rect, align, text);
    }

    // An image with a caption over it, as the window shows a button pair.
    void pair(const QString& image, QPoint at, const QString& text, int pointSize, int indent = 0)
    {
        const QSize size = place(image, at);
        // With an indent the caption starts that many pixels in and is left-aligned; without one
        // it is centred on the image.
        caption(text, QRect(at + QPoint(indent, 0), size - QSize(indent, 0)), pointSize,
                indent ? Qt::AlignVCenter | Qt::AlignLeft : Qt::AlignCenter);
    }

private:
    QString folder_;
    QPainter painter_;
};

void composeWindowButtons(Composer& c, int set, const LayoutSection& layout, int page)
{
    const int sizeB = layout.integer(QStringLiteral("Size_B"), 13);
    const struct {
        const char* key;
        const char* caption;
        int page;
    } buttons[] = {
        {"Btn_B1", "Office Mode", 1}, {"Btn_B2", "Game Mode", 0}, {"Btn_B3", "Third Mode", 0},
        {"Btn_B4", "Advanced", 2},    {"Btn_B5", "Light", 0},     {"Btn_B11", "Macro", 0},
        {"Btn_B12", "Update", 0},     {"Btn_B6", "Save", 0},      {"Btn_B7", "Load", 0},
        {"Btn_B8", "中文", -1},       {"Btn_B9", "English", 0},   {"Btn_B10", "English", 0},
    };
    // Set 1 marks Btn_B8 as the current language, set 2 marks Btn_B9, and any other set marks
    // Btn_B10.
    const char* currentLanguage = set == 1 ? "Btn_B8" : set == 2 ? "Btn_B9" : "Btn_B10";
    for (const auto& b : buttons) {
        const QString key = QString::fromLatin1(b.key);
        // Buttons the layout turns off are skipped; the exit and minimise buttons below are placed
        // without this check.
        if (!layout.enabled(key))
            continue;
        // A button looks pressed (SetS_03) when its page equals the shown page or it is the set's
        // language; with page 1 or 2 only Btn_B1 or Btn_B4 can match by page, since the others
        // carry 0 or −1.
        const bool current = b.page == page || key == QLatin1String(currentLanguage);
        c.pair(current ? QStringLiteral("SetS_03") : QStringLiteral("SetS_01"), layout.position(key),
               QString::fromUtf8(b.caption), sizeB);
    }
    if (layout.enabled(QStringLiteral("Btn_A2")))
        c.pair(QStringLiteral("BtnS_01"), layout.position(QStringLiteral("Btn_A2")), QStringLiteral("Reset"),
               layout.integer(QStringLiteral("Size_A"), 13));
    c.place(QStringLiteral("ExitS_01"), layout.position(QStringLiteral("Btn_A4")));
    c.place(QStringLiteral("MiniS_01"), layout.position(QStringLiteral("Btn_A7")));
    c.caption(QStringLiteral("VKM4207x Gaming Mouse"), QRect(64, 20, 300, 30), 12, Qt::AlignVCenter | Qt::AlignLeft);
}

void composeMousePage(Composer& c, int set, const LayoutSection& layout)
{
    c.place(QStringLiteral("L%1_Back1").arg(set), layout.position(QStringLiteral("P1")));
    const char* names[] = {"Left Key",   "Right Key",  "Middle Key", "Backward", "Forward", "DPI Loop",
                           "Fire Key 1", "LED Switch", "Key 9",      "Key 10",   "Key 11",  "Key 12"};
    const int sizeC = layout.integer(QStringLiteral("Size_C"), 11);
    for (int k = 1; k <= 12; ++k) {
        const QString key = QStringLiteral("Key%1").arg(k);
        // Key 2 uses the second key picture (KeyS_02); all other enabled keys use KeyS_01,
        // captioned with names[k − 1].
        if (layout.enabled(key))
            c.pair(k == 2 ? QStringLiteral("KeyS_02") : QStringLiteral("KeyS_01"), layout.position(key),
                   QString::fromLatin1(names[k - 1]), sizeC);
    }
}

void composeAdvancedPage(Composer& c, int set, const LayoutSection& layout)
{
    c.place(QStringLiteral("L%1_Back2").arg(set), layout.position(QStringLiteral("P2")));
    const int sizeD = layout.integer(QStringLiteral("Size_D"), 9);
    for (int n = 1; n <= 8; ++n) {
        const QString row = QStringLiteral("DPI%1").arg(n);
        // DPI rows 1 to 6 show a ticked box and rows 7 and 8 an unticked one.
        c.place(n <= 6 ? QStringLiteral("CbS_E") : QStringLiteral("CbS_D"), layout.position(row + "_Check"));
        c.caption(row, QRect(layout.position(row), QSize(50, 16)), sizeD, Qt::AlignLeft | Qt::AlignVCenter);
        const QPoint steps = layout.position(row + "_Steps");
        const int gap = layout.integer(row + "_Steps_D", 2);
        // Row n lights n + 2 of its 12 bars (3 for row 1, 10 for row 8); bars are 20 px plus the
        // gap apart, 22 px with the default gap of 2.
        for (int k = 0; k < 12; ++k)
            c.place(k < n + 2 ? QStringLiteral("Bar2_E") : QStringLiteral("Bar2_D"), steps + QPoint(k * (20 + gap), 0));
        // Sample values rise in steps of 800: 800 for row 1, 6400 for row 8.
        c.caption(QString::number(800 * n), QRect(layout.position(row + "_Value"), QSize(60, 16)), sizeD,
                  Qt::AlignLeft | Qt::AlignVCenter);
        c.place(QStringLiteral("Col_F"), layout.position(row + "_Color"));
    }
    const QPoint aim = layout.position(QStringLiteral("AIMDPI_Steps"));
    for (int k = 0; k < 12; ++k)
        c.place(k == 3 ? QStringLiteral("Bar2_E") : QStringLiteral("Bar2_D"), aim + QPoint(k * 22, 0));
    for (const char* row : {"Spd", "DbSpd", "ScrSpd"}) {
        const QPoint start = layout.position(QString::fromLatin1(row));
        for (int k = 0; k < 11; ++k)
            c.place(k == 5 ? QStringLiteral("Bar1_E") : QStringLiteral("Bar1_D"), start + QPoint(k * 26, 0));
    }
    c.place(QStringLiteral("CbS_E"), layout.position(QStringLiteral("IsControl")));
    c.place(QStringLiteral("CbS_D"), layout.position(QStringLiteral("IsScreen")));
    for (int n = 1; n <= 4; ++n)
        c.place(n == 4 ? QStringLiteral("RdS_E") : QStringLiteral("RdS_D"),
                layout.position(QStringLiteral("Rep%1").arg(n)));
}

} // namespace

QImage composePreview(const QString& skinFolder, int set, const LayoutSection& layout, int page)
{
    QImage canvas(QDir(skinFolder).filePath(QStringLiteral("L%1_BackGround.png").arg(set)));
    // The converted copy replaces the loaded image, so the preview is always 32-bit RGB whatever
    // format the background PNG had.
    canvas = canvas.convertToFormat(QImage::Format_RGB32);
    {
        // The block scope destroys the Composer, and with it the painter, before the canvas is
        // returned.
        Composer composer(skinFolder, canvas);
        composeWindowButtons(composer, set, layout, page);
        // Page 1 gives the mouse page; any other value gives the advanced page.
        if (page == 1)
            composeMousePage(composer, set, layout);
        else
            composeAdvancedPage(composer, set, layout);
    }
    return canvas;
}

} // namespace vkm::skin
