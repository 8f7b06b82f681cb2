#include "base/toml_subset.h"

#include <algorithm>
#include <sstream>

// The parser checks what it asserts and reports it as a parse error; a failed assertion must not end the
// program in builds that keep assertions (the fuzzer found inputs that reach one).
#define TOML_ASSERT(expr) static_cast<void>(0)
#include <toml++/toml.h>

namespace vkm::toml {

namespace {

// Lines that are not TOML are reported and blanked one at a time, the text read again after each; past this
// many the rest is not looked for.
constexpr int MaxSyntaxProblems = 50;

int lineOf(const ::toml::source_region& source)
{
    return int(source.begin.line);
}

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

Value valueOf(const ::toml::node& node)
{
    Value value;
    value.line = lineOf(node.source());
    if (const auto* integer = node.as_integer()) {
        value.integer = integer->get();
    } else if (const auto* string = node.as_string()) {
        value.kind = Value::Kind::String;
        value.string = textOf(string->get());
    } else if (const auto* array = node.as_array()) {
        value.kind = Value::Kind::Array;
        for (const ::toml::node& item : *array)
            value.items.append(valueOf(item));
    } else {
        value.kind = Value::Kind::Other;
        std::ostringstream text;
        node.visit([&text](const auto& typed) { text << typed; });
        value.string = textOf(text.str());
    }
    return value;
}

// `table` as the table `name` of the document, followed by the tables inside it.
void collect(const ::toml::table& table, const QString& name, int line, Document& document)
{
    const std::size_t own = document.tables.size();
    document.tables.push_back({name, line, {}});
    for (const auto& [key, node] : table) {
        const QString keyText = textOf(key.str());
        if (const ::toml::table* inner = node.as_table()) {
            collect(*inner, name.isEmpty() ? keyText : name + u'.' + keyText, lineOf(inner->source()), document);
            continue;
        }
        document.tables[own].entries.push_back({keyText, valueOf(node), lineOf(key.source())});
    }
    std::vector<Entry>& entries = document.tables[own].entries;
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.line < b.line; });
}

// A table header ("[name]" or "[[name]]") whose name starts with a character no key may start with. The
// parser's own check of this comes after an assertion that it holds, which optimised clang builds take as an
// assumption, so such lines are reported and blanked before it sees them. A line with "=" or "{" is taken
// for a value going on over lines and left to the parser.
bool isHeaderWithBadName(const QString& line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(u'[') || trimmed.contains(u'=') || trimmed.contains(u'{'))
        return false;
    qsizetype at = trimmed.startsWith(QLatin1String("[[")) ? 2 : 1;
    while (at < trimmed.size() && (trimmed[at] == u' ' || trimmed[at] == u'\t'))
        ++at;
    if (at == trimmed.size())
        return true;
    const QChar first = trimmed[at];
    const bool bare = (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z') ||
                      (first >= u'0' && first <= u'9') || first == u'_' || first == u'-';
    return !bare && first != u'"' && first != u'\'';
}

// The number (from 1) of the first line holding a character other than ASCII outside strings and comments,
// or 0. TOML allows none there, and the parser's test of such a character for white space reaches undefined
// behaviour for some of them, so they are reported before it sees them.
int firstLineWithForeignCharacter(const QStringList& lines)
{
    enum class In { Normal, Basic, Literal, MultiBasic, MultiLiteral };
    const QString basicQuotes = QStringLiteral("\"\"\"");
    const QString literalQuotes = QStringLiteral("'''");
    In in = In::Normal;
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString& line = lines[number];
        for (qsizetype at = 0; at < line.size(); ++at) {
            const QChar c = line[at];
            const auto opens = [&](const QString& quotes) { return QStringView(line).mid(at).startsWith(quotes); };
            switch (in) {
            case In::Normal:
                if (c == u'#') {
                    at = line.size();
                } else if (opens(basicQuotes)) {
                    in = In::MultiBasic;
                    at += 2;
                } else if (opens(literalQuotes)) {
                    in = In::MultiLiteral;
                    at += 2;
                } else if (c == u'"') {
                    in = In::Basic;
                } else if (c == u'\'') {
                    in = In::Literal;
                } else if (c.unicode() > 0x7F) {
                    return int(number + 1);
                }
                break;
            case In::Basic:
            case In::MultiBasic:
                if (c == u'\\') {
                    ++at;
                } else if (in == In::Basic && c == u'"') {
                    in = In::Normal;
                } else if (in == In::MultiBasic && opens(basicQuotes)) {
                    in = In::Normal;
                    at += 2;
                }
                break;
            case In::Literal:
                if (c == u'\'')
                    in = In::Normal;
                break;
            case In::MultiLiteral:
                if (opens(literalQuotes)) {
                    in = In::Normal;
                    at += 2;
                }
                break;
            }
        }
        if (in == In::Basic || in == In::Literal)
            in = In::Normal; // a one-line string ends with its line, closed or not
    }
    return 0;
}

} // namespace

Document parse(const QString& text, std::vector<Problem>& problems)
{
    QStringList lines = text.split(u'\n');
    for (int found = 0; found < MaxSyntaxProblems; ++found) {
        const int line = firstLineWithForeignCharacter(lines);
        if (line == 0)
            break;
        problems.push_back({line, QStringLiteral("This is not valid TOML: characters other than ASCII stand only "
                                                 "in strings and comments.")});
        lines[line - 1].clear();
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isHeaderWithBadName(lines[i]))
            continue;
        problems.push_back({int(i + 1), QStringLiteral("This is not valid TOML: a table name starts with a letter, "
                                                       "a digit, _, - or a quote.")});
        lines[i].clear();
    }
    for (int attempt = 0; attempt < MaxSyntaxProblems; ++attempt) {
        try {
            const ::toml::table root = ::toml::parse(lines.join(u'\n').toStdString());
            Document document;
            collect(root, QString(), 0, document);
            std::stable_sort(document.tables.begin() + 1, document.tables.end(),
                             [](const Table& a, const Table& b) { return a.line < b.line; });
            return document;
        } catch (const ::toml::parse_error& error) {
            const int line = lineOf(error.source());
            problems.push_back({line, QStringLiteral("This is not valid TOML: %1.").arg(textOf(error.description()))});
            if (line < 1 || line > lines.size() || lines[line - 1].trimmed().isEmpty())
                break; // an error the blanking of its line cannot take away, such as a string left open
            lines[line - 1].clear();
        }
    }
    return Document{{Table{}}};
}

QString shown(const Value& value)
{
    switch (value.kind) {
    case Value::Kind::Integer:
        return QString::number(value.integer);
    case Value::Kind::String:
        return quoted(value.string);
    case Value::Kind::Array: {
        QStringList items;
        for (const Value& item : value.items)
            items << shown(item);
        return u'[' + items.join(QStringLiteral(", ")) + u']';
    }
    case Value::Kind::Other:
        break;
    }
    return value.string;
}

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
