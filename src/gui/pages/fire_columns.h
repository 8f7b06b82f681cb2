#pragma once

#include "fire/fire_page_model.h"
#include "gui/image_pair.h"

#include <QObject>
#include <array>

class QLineEdit;

namespace vkm {

class LayoutSection;
class WindowLayout;

// The fire page's parameter columns, one per record of the chosen preset: fire count, X and its offset,
// Y and its offset, fire time, and the colour swatch with its frame. Typed values are kept as the model
// keeps them and written into the working copies at once.
class FireColumns : public QObject {
    Q_OBJECT
public:
    static constexpr int Columns = 3;
    static constexpr int FieldWidth = 110;
    static constexpr int FieldHeight = 24;

    FireColumns(QWidget* page, FirePageModel& model);

    void applyLayout(const LayoutSection& section, const WindowLayout& layout, const QString& fontName);
    // The fields of the chosen preset's records; columns the preset does not use are hidden.
    void showPreset();

private:
    enum Field { Count, X, XOffset, Y, YOffset, Time, FieldCount };

    struct Column {
        std::array<QLineEdit*, FieldCount> fields{};
        QLabel* frame = nullptr;       // Img_FireColor<c>
        QLabel* swatch = nullptr;      // cs_FireColor<c>
        CaptionLabel* click = nullptr; // IB_FireColor<c>
    };

    void fieldEdited(int column, Field field);
    void colourClicked(int column);
    void showColour(int column);
    void setColumnVisible(int column, bool visible);

    QWidget* page_;
    FirePageModel& model_;
    std::array<Column, Columns> columns_{};
};

} // namespace vkm
