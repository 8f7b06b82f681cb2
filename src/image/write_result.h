#pragma once

#include "base/result.h"
#include "device/memory_commands.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vkm {

// How an operation that writes the mouse ended, in terms the window can show.
struct [[nodiscard]] WriteResult {
    enum class Outcome {
        Done,    // the change was made (and sent, where it goes to the mouse)
        Refused, // nothing changed; `messageKey` or `message` says why
        Skipped, // nothing changed and nothing is to be said (no mouse for a silent button, suppression)
        Failed,  // the change was made in the editor but the mouse could not be reached; `message` says so
    };
    Outcome outcome = Outcome::Done;
    QString messageKey;      // language-table key of the message to show ("Str022", "Str108"), or empty
    QString message;         // a message in plain words, shown as it is, or empty
    QStringList messageArgs; // filled into the table's text of `messageKey` for %1, %2...

    bool done() const { return outcome == Outcome::Done; }
    // The message as words for the user: the table's text of `messageKey` with its arguments, or `message`.
    UserText text() const
    {
        return messageKey.isEmpty() ? UserText::plain(message) : UserText::fromTable(messageKey, messageArgs);
    }
    // What to show in the words of `table`.
    QString messageText(const LanguageTable& table) const { return text().in(table); }

    static WriteResult ok() { return {}; }
    static WriteResult skipped() { return {Outcome::Skipped, {}, {}, {}}; }
    // Nothing changed; the window says nothing, a command line tells `text`.
    static WriteResult ignored(const QString& text) { return {Outcome::Skipped, {}, text, {}}; }
    static WriteResult refusedWithKey(const QString& key, const QStringList& args = {})
    {
        return {Outcome::Refused, key, {}, args};
    }
    static WriteResult refused(const QString& text) { return {Outcome::Refused, {}, text, {}}; }
    // Nothing changed because a step before the write failed (a file that could not be read or written).
    static WriteResult refused(const UserText& text)
    {
        return {Outcome::Refused, text.key(), text.plainWords(), text.args()};
    }
    static WriteResult failed(const QString& text) { return {Outcome::Failed, {}, text, {}}; }
    static WriteResult failed(const UserText& text)
    {
        return {Outcome::Failed, text.key(), text.plainWords(), text.args()};
    }
    static WriteResult failedWithKey(const QString& key, const QStringList& args = {})
    {
        return {Outcome::Failed, key, {}, args};
    }
};

// Done when every exchange could be sent, else Failed (the reply read back from the mouse then says what it
// holds, see image/write_check.h).
inline WriteResult sentResult(bool sent)
{
    return sent ? WriteResult::ok() : WriteResult::failedWithKey(QStringLiteral("Str907"));
}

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
