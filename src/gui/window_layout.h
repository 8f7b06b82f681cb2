#pragma once

#include "gui/image_pair.h"
#include "shell/layout_ini.h"

#include <QFont>
#include <memory>

namespace vkm {

// The layout of the window in force: the program-wide [org] switches (read once) and the section of the
// current set, with the helpers that place and colour controls by their layout keys. Problems with keys are
// printed once each on stderr, and the control keeps what it had.
class WindowLayout {
public:
    WindowLayout();

    void loadOrg();
    void loadSet(int setNumber);
    const OrgSettings& org() const { return org_; }
    // The switches as read at start, to be changed in place (a window run with the fire macro entry shown).
    OrgSettings& org() { return org_; }
    const LayoutSection& section() const { return *section_; }

    // The font the language table names, mapped to an installed font, at `pointSize` (0: default size).
    QFont fontFor(const QString& fontName, int pointSize = 0) const;
    // Places a pair at `<key>_X`, `<key>_Y` and shows it when `<key>_Enable` is 1.
    void placePair(const ImagePair& pair, const QString& key) const;
    // Caption font size and colour of a font group ("A": Size_A and Color_A).
    void styleCaption(QLabel* caption, char group, const QString& fontName) const;
    void flushWarnings() { warnings_.flushToStderr(); }

private:
    OrgSettings org_;
    std::unique_ptr<LayoutSection> section_;
    LayoutWarnings warnings_;
};

} // namespace vkm
