#pragma once

#include "fire/fire_record.h"
#include "image/image_copies.h"

#include <array>

namespace vkm {

// Typed values of the fire page's fields, as they are kept: a fire count 0..255, a fire time 0..65535, and
// an X or Y value whose sum with the other value of its axis (value + offset) stays within -128..127.
int clampFireCount(int typed);
int clampFireTime(int typed);
int clampFireAxis(int typed, int otherOfAxis);

// The fire page's state over the fire lists and the section copies it edits in place: the chosen preset
// (0..6), one parameter column per record of the preset's run, and the left-button option. Every change
// goes into the working copies at once (record bytes at the positions the walk found, User section offset
// bytes); nothing reaches the mouse before the confirm.
class FirePageModel {
public:
    FirePageModel(FireMacros& fire, ImageCopies& copies) : fire_(fire), copies_(copies) {}

    // Shows preset `preset` (0..6): record lengths and parameters of its run are read afresh.
    void choosePreset(int preset);
    int preset() const { return preset_; }
    int columnCount() const;
    int columnRecord(int column) const; // 0..9

    const FireParameters& parameters(int column) const { return columns_.at(std::size_t(column)); }
    int offsetX(int column) const;
    int offsetY(int column) const;

    // Each takes the typed value and returns the value kept (and shown).
    int setCount(int column, int typed);
    int setX(int column, int typed);
    int setY(int column, int typed);
    int setOffsetX(int column, int typed);
    int setOffsetY(int column, int typed);
    int setTime(int column, int typed);

    // The indicator colour of the column's record (Vendor section, three bytes per record); a new colour
    // stays in the copy until the confirm sends it.
    struct Colour {
        std::uint8_t red = 0, green = 0, blue = 0;
    };
    Colour colour(int column) const;
    void setColour(int column, const Colour& colour);

    bool leftButton() const { return leftButton_; }
    void toggleLeftButton() { leftButton_ = !leftButton_; }

private:
    FireRecord& record(int column) { return fire_.records[std::size_t(columnRecord(column))]; }
    std::uint8_t& offsetByte(std::size_t base, int column);

    FireMacros& fire_;
    ImageCopies& copies_;
    int preset_ = 0;
    bool leftButton_ = false;
    std::array<FireParameters, 3> columns_{};
};

} // namespace vkm
