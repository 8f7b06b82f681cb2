#pragma once

#include <QString>

namespace vkm {

// The hidden controls' lock: one flag and one double-click counter for the whole run, shared by the
// engineering page's logo and the fire macro page's background. Every fifth double-click while locked
// asks for an access code; any double-click while unlocked locks again. The engineering tools (tabs and
// buttons) are shown only through the engineering code on the logo and hidden only by a locking double-click
// there, so they outlive the flag when the fire macro page clears it.
class AccessUnlock {
public:
    // Where the double-click landed: the engineering page's logo accepts both codes, the fire macro page's
    // background only the code of the recording controls.
    enum class Place { EngineeringLogo, FireBackground };

    enum class Step {
        Locked,    // the flag was set and is now cleared: hide what the unlock showed
        Counted,   // counted towards the next code question; nothing to show
        AskForCode // ask for the access code, then call codeEntered()
    };

    // What an entered code opened.
    enum class Grant {
        Nothing,           // wrong code: everything stays as it was, the counter keeps counting
        RecordingControls, // the flag is set; on the logo nothing more is shown
        EngineeringTabs    // the flag is set and the engineering tabs and buttons are shown
    };

    Step doubleClicked(Place place);
    Grant codeEntered(const QString& code, Place place);
    bool unlocked() const { return unlocked_; }
    bool engineeringToolsShown() const { return engineeringToolsShown_; }

private:
    bool unlocked_ = false;
    bool engineeringToolsShown_ = false;
    int doubleClicks_ = 0;
};

} // namespace vkm
