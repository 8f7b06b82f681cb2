#pragma once

#include "device/memory_commands.h"

#include <QString>
#include <functional>

namespace vkm {

// How an operation that writes the mouse ended, in terms the window can show.
struct WriteResult {
    enum class Outcome {
        Done,    // the change was made (and sent, where it goes to the mouse)
        Refused, // nothing changed; `messageKey` or `message` says why
        Skipped, // nothing changed and nothing is to be said (no mouse for a silent button, suppression)
        Failed,  // the change was made in the editor but the mouse could not be reached; `message` says so
    };
    Outcome outcome = Outcome::Done;
    QString messageKey; // language-table key of the message to show ("Str022", "Str108"), or empty
    QString message;    // a message in plain words, shown as it is, or empty

    bool done() const { return outcome == Outcome::Done; }

    static WriteResult ok() { return {}; }
    static WriteResult skipped() { return {Outcome::Skipped, {}, {}}; }
    // Nothing changed; the window says nothing, a command line tells `text`.
    static WriteResult ignored(const QString& text) { return {Outcome::Skipped, {}, text}; }
    static WriteResult refusedWithKey(const QString& key) { return {Outcome::Refused, key, {}}; }
    static WriteResult refused(const QString& text) { return {Outcome::Refused, {}, text}; }
    static WriteResult failed(const QString& text) { return {Outcome::Failed, {}, text}; }
};

// Message key of "Finding the specified device": a button that needs the mouse was used without one.
inline const QString NoDeviceMessageKey = QStringLiteral("Str022");

// What a whole-image operation asks of the window around its device exchanges.
struct WriteCallbacks {
    std::function<void()> refreshPages; // RefreshUI once the key-code texts were rebuilt; may be empty
    std::function<void()> searchAgain;  // after the restart: find the mouse and read it back; may be empty
};

// Both handles that the memory commands need (command and data) are open.
inline bool haveDeviceHandles(MemoryCommands& memory)
{
    return memory.link().hasCommandHandle() && memory.link().hasDataHandle();
}

// restartDevice with the caller's search, which may be empty.
inline void restartMouse(MemoryCommands& memory, const WriteCallbacks& callbacks)
{
    memory.restartDevice([&callbacks] {
        if (callbacks.searchAgain)
            callbacks.searchAgain();
    });
}

} // namespace vkm
