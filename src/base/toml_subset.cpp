#include "base/toml_subset.h"

#include <algorithm>

namespace vkm::toml {

namespace {

bool isBareKeyCharacter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
}

// Reads one document; each method reports what it expected at the cursor and returns false on a problem.
class Reader {
public:
    Reader(const QString& text, std::vector<Problem>& problems) : text_(text), problems_(problems) {}

    Document read()
    {
        Document document;
        document.tables.push_back({});
        while (skipBlankLines()) {
            const bool ok = peek() == u'[' ? readHeader(document) : readEntry(document.tables.back());
            if (!ok)
                recover();
        }
        return document;
    }

private:
    QChar peek() const { return at_ < text_.size() ? text_[at_] : QChar(); }
    bool atEnd() const { return at_ >= text_.size(); }

    void advance()
    {
        if (peek() == u'\n')
            ++line_;
        ++at_;
    }

    void skipSpaces()
    {
        while (peek() == u' ' || peek() == u'\t' || peek() == u'\r')
            ++at_;
    }

    void skipComment()
    {
        if (peek() == u'#')
            while (!atEnd() && peek() != u'\n')
                ++at_;
    }

    // Spaces, comments and line ends; false at the end of the text.
    bool skipBlankLines()
    {
        for (;;) {
            skipSpaces();
            skipComment();
            if (peek() != u'\n')
                return !atEnd();
            advance();
        }
    }

    bool fail(const QString& message, int line = 0)
    {
        problems_.push_back({line > 0 ? line : line_, message});
        return false;
    }

    // After a problem: the rest of an array that was opened, then the rest of the line.
    void recover()
    {
        if (arrayOpen_) {
            bool inString = false;
            while (!atEnd() && (inString || peek() != u']')) {
                if (peek() == u'"')
                    inString = !inString;
                else if (peek() == u'\n')
                    inString = false;
                advance();
            }
            arrayOpen_ = false;
        }
        while (!atEnd() && peek() != u'\n')
            advance();
    }

    bool readLineEnd()
    {
        skipSpaces();
        skipComment();
        if (!atEnd() && peek() != u'\n')
            return fail(QStringLiteral("Unexpected \"%1\" after the value.").arg(peek()));
        return true;
    }

    QString readBareKey()
    {
        const qsizetype start = at_;
        while (isBareKeyCharacter(peek()))
            ++at_;
        return text_.mid(start, at_ - start);
    }

    bool readHeader(Document& document)
    {
        const int line = line_;
        ++at_;
        skipSpaces();
        const QString name = readBareKey();
        skipSpaces();
        if (name.isEmpty() || peek() != u']')
            return fail(QStringLiteral("A table header is a name in brackets, such as [dpi]."));
        ++at_;
        if (!readLineEnd())
            return false;
        if (document.find(name))
            return fail(QStringLiteral("The table [%1] is given twice.").arg(name));
        document.tables.push_back({name, line, {}});
        return true;
    }

    bool readEntry(Table& table)
    {
        const int line = line_;
        const QString key = readBareKey();
        if (key.isEmpty())
            return fail(QStringLiteral("Expected a key, such as levels = 6."));
        skipSpaces();
        if (peek() != u'=')
            return fail(QStringLiteral("Expected \"=\" after the key \"%1\".").arg(key));
        ++at_;
        skipSpaces();
        Value value;
        if (!readValue(value, true) || !readLineEnd())
            return false;
        if (table.find(key))
            return fail(QStringLiteral("The key \"%1\" is given twice.").arg(key));
        table.entries.push_back({key, value, line});
        return true;
    }

    bool readValue(Value& value, bool arrayAllowed)
    {
        value.line = line_;
        if (peek() == u'"')
            return readString(value);
        if (peek() == u'[') {
            if (!arrayAllowed)
                return fail(QStringLiteral("Arrays inside arrays are not read."));
            return readArray(value);
        }
        return readInteger(value);
    }

    bool readInteger(Value& value)
    {
        const qsizetype start = at_;
        if (peek() == u'+' || peek() == u'-')
            ++at_;
        while (isBareKeyCharacter(peek()) || peek() == u'.')
            ++at_;
        const QString word = text_.mid(start, at_ - start);
        if (word.isEmpty())
            return fail(QStringLiteral("Expected a value: a number, a \"string\" or an [array]."));
        bool ok = false;
        value.kind = Value::Kind::Integer;
        value.integer = word.toLongLong(&ok, 10);
        if (ok &&
            std::all_of(word.begin() + (word[0].isDigit() ? 0 : 1), word.end(), [](QChar c) { return c.isDigit(); }))
            return true;
        if (word.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            return fail(QStringLiteral("Write hexadecimal values in quotes, such as \"%1\".").arg(word));
        return fail(QStringLiteral("\"%1\" is not a value: write text in quotes and numbers in decimal.").arg(word));
    }

    bool readString(Value& value)
    {
        value.kind = Value::Kind::String;
        ++at_;
        QString& out = value.string;
        for (;;) {
            const QChar c = peek();
            if (atEnd() || c == u'\n')
                return fail(QStringLiteral("A string is not closed on its line."));
            ++at_;
            if (c == u'"')
                return true;
            if (c != u'\\') {
                out += c;
                continue;
            }
            const QChar escaped = peek();
            ++at_;
            if (escaped == u'"' || escaped == u'\\')
                out += escaped;
            else if (escaped == u'n')
                out += u'\n';
            else if (escaped == u't')
                out += u'\t';
            else if (escaped == u'u' && at_ + 4 <= text_.size()) {
                bool ok = false;
                const ushort unit = text_.mid(at_, 4).toUShort(&ok, 16);
                if (!ok)
                    return fail(QStringLiteral("\\u needs four hexadecimal digits."));
                out += QChar(unit);
                at_ += 4;
            } else
                return fail(QStringLiteral("Unknown escape \"\\%1\" in a string.").arg(escaped));
        }
    }

    bool readArray(Value& value)
    {
        value.kind = Value::Kind::Array;
        arrayOpen_ = true;
        ++at_;
        for (;;) {
            if (!skipBlankLines())
                return fail(QStringLiteral("An array is not closed."), value.line);
            if (peek() == u']')
                break;
            Value item;
            if (!readValue(item, false))
                return false;
            value.items.append(item);
            if (!skipBlankLines())
                return fail(QStringLiteral("An array is not closed."), value.line);
            if (peek() == u',')
                ++at_;
            else if (peek() != u']')
                return fail(QStringLiteral("Expected \",\" or \"]\" in an array."));
        }
        ++at_;
        arrayOpen_ = false;
        return true;
    }

    const QString& text_;
    std::vector<Problem>& problems_;
    qsizetype at_ = 0;
    int line_ = 1;
    bool arrayOpen_ = false;
};

} // namespace

const Entry* Table::find(const QString& key) const
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
    return found == entries.end() ? nullptr : &*found;
}

const Table* Document::find(const QString& name) const
{
    const auto found = std::find_if(tables.begin(), tables.end(), [&](const Table& t) { return t.name == name; });
    return found == tables.end() ? nullptr : &*found;
}

Document parse(const QString& text, std::vector<Problem>& problems)
{
    return Reader(text, problems).read();
}

QString quoted(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += QLatin1Char('\\') + QString(c);
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\t')
            out += QLatin1String("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + u'"';
}

} // namespace vkm::toml
