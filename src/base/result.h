#pragma once

#include "base/language_table.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace vkm {

// Words for the user: a language-table key with its arguments, shown in the table the reader chose, or words
// that are shown as they are (a system's reason, a text already taken from a table).
class UserText {
public:
    UserText() = default;
    static UserText fromTable(const QString& key, const QStringList& args = {}) { return {key, args, {}}; }
    static UserText plain(const QString& words) { return {{}, {}, words}; }

    const QString& key() const { return key_; }
    const QStringList& args() const { return args_; }
    const QString& plainWords() const { return words_; }
    bool isEmpty() const { return key_.isEmpty() && words_.isEmpty(); }
    // The table's text of the key with the arguments filled in, or the plain words.
    QString in(const LanguageTable& table) const
    {
        return key_.isEmpty() ? words_ : withArguments(table.text(key_), args_);
    }

private:
    UserText(const QString& key, const QStringList& args, const QString& words) : key_(key), args_(args), words_(words)
    {
    }
    QString key_;
    QStringList args_;
    QString words_;
};

// The words of `text` for a log line or a diagnostic on the terminal: those of the English table.
inline QString logText(const UserText& text)
{
    return text.in(languageTable(2));
}

// What a failed operation tells the user; turns into a failed Result of any type.
struct Failure {
    UserText message;
};
inline Failure failure(const UserText& message)
{
    return {message};
}

// The value of an operation that succeeded, or the message saying why it failed. File operations and the
// steps around them return it; writes to the mouse return WriteResult, which carries the same kind of
// message (WriteResult::text).
template <typename T = void> class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failed) : message_(std::move(failed.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The value; only for a result that is ok().
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    // The value; throws std::bad_optional_access for a failure.
    const T& value() const { return value_.value(); }
    // The value, or `fallback` for a failure.
    T value_or(T fallback) const { return value_ ? *value_ : std::move(fallback); }
    // Empty when ok().
    const UserText& message() const { return message_; }

private:
    std::optional<T> value_;
    UserText message_;
};

// Success, or the message saying why the operation failed.
template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failed) : ok_(false), message_(std::move(failed.message)) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const UserText& message() const { return message_; }

private:
    bool ok_ = true;
    UserText message_;
};

} // namespace vkm
