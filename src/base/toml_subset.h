#pragma once

#include <QList>
#include <QString>
#include <vector>

namespace vkm::toml {

// Settings texts as TOML 1.0, read with toml++, in the small model the settings readers work on:
//   tables, each with its keys in the order of their lines (a table inside a table, from a dotted header,
//   a dotted key or an inline table, becomes a table of its own named "outer.inner");
//   integers, strings and arrays of them; every other value (booleans, floats, dates, arrays of tables) is
//   kept as its TOML text, for the readers to refuse by name.
// Every value and key carries its line, so that every problem the readers find names its line.

struct Value {
    enum class Kind { Integer, String, Array, Other };
    Kind kind = Kind::Integer;
    qint64 integer = 0;
    QString string;     // a string; for Kind::Other the value as TOML text
    QList<Value> items; // an array's elements: integers and strings
    int line = 0;       // 1-based line where the value starts
};

struct Entry {
    QString key;
    Value value;
    int line = 0;
};

struct Table {
    QString name; // empty for the keys before the first table header
    int line = 0;
    std::vector<Entry> entries;
    const Entry* find(const QString& key) const;
};

struct Problem {
    int line = 0;
    QString message;
};

struct Document {
    std::vector<Table> tables; // tables[0] holds the keys before the first header
    const Table* find(const QString& name) const;
};

// The document of `text`. A line that is not valid TOML (a table or key given twice included) is reported in
// `problems` and left out, and reading goes on, so that every such line is reported at once.
Document parse(const QString& text, std::vector<Problem>& problems);

// `text` as a quoted string, escaped so that parse() reads it back unchanged.
QString quoted(const QString& text);

// A value as TOML text, for messages: 12, "text", [1, 2], true.
QString shown(const Value& value);

} // namespace vkm::toml
