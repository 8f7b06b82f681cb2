#pragma once

#include <QList>
#include <QString>
#include <vector>

namespace vkm::toml {

// A small subset of TOML, enough for settings files that people read, diff and edit by hand:
//   # comments, to the end of a line (also after a value)
//   [table]                      bare names: letters, digits, '_' and '-'
//   key = "string"               escapes \" \\ \n \t \uXXXX
//   key = -12                    decimal integers
//   key = ["a", 2, "b",]         arrays of strings and integers, which may run over several lines
// Dotted keys, inline tables, arrays of tables, floats, booleans and dates are not part of it.

struct Value {
    enum class Kind { Integer, String, Array };
    Kind kind = Kind::Integer;
    qint64 integer = 0;
    QString string;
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

// The document of `text`; every line that breaks the subset is reported in `problems` (and left out), as are
// a table or key given twice. Parsing goes on after a problem, so all of them are reported at once.
Document parse(const QString& text, std::vector<Problem>& problems);

// `text` as a quoted string, escaped so that parse() reads it back unchanged.
QString quoted(const QString& text);

} // namespace vkm::toml
