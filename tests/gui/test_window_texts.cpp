// Every text the window shows comes from the language table of the set in force: a literal text in the
// code would show English in the Chinese set. Texts may be composed of table texts, numbers and file names.
#include "window_fixture.h"

#include "macros/macro_library.h"
#include "shell/engineering_captions.h"
#include "support/temp_dir.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabBar>
#include <QTableWidget>
#include <algorithm>

namespace vkm::test {
namespace {

// The literal pieces of a table's texts (the parts between %1, %2...), longest first. The engineering page
// and the lighting modes are named from the engineering caption table, in the column of the system's
// language (`captionColumn`; -1 for none).
QStringList tablePieces(const LanguageTable& table, int captionColumn = -1)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QStringList texts;
    for (const IniEntry& entry : table.entries())
        texts << entry.value;
    for (int id = 0; captionColumn >= 0 && id < EngineeringCaptionCount; ++id)
        texts << engineeringCaption(id, captionColumn);
    QStringList pieces;
    for (const QString& text : texts)
        for (const QString& piece : text.split(placeholder))
            if (!piece.trimmed().isEmpty())
                pieces << piece;
    std::sort(pieces.begin(), pieces.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return pieces;
}

// What of `text` no table text, number, file name or punctuation explains: empty for a text from the table.
// A file name is an absolute path that starts a word or follows a punctuation mark ("。/tmp/a.toml").
QString unexplained(QString text, const QStringList& pieces)
{
    static const QRegularExpression fileName(QStringLiteral("(^|\\s|\\p{P})/\\S+"));
    text.replace(fileName, QStringLiteral(" "));
    for (const QString& piece : pieces)
        text.replace(piece, QStringLiteral(" "));
    static const QRegularExpression explained(QStringLiteral("[\\d\\W_]+"));
    return text.replace(explained, QString());
}

class WindowTexts : public WindowTest {
protected:
    // The engineering page, for the makers of the mouse, names the chip's registers as its documents do.
    static bool inEngineeringPage(const QWidget* widget)
    {
        for (; widget; widget = widget->parentWidget())
            if (widget->objectName() == QLatin1String("gbPage7"))
                return true;
        return false;
    }

    // The texts a user can read on `root` and its controls (the engineering page aside), each with the
    // control's name.
    static QList<QPair<QString, QString>> readableTexts(QWidget* root)
    {
        QList<QPair<QString, QString>> texts;
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* widget : widgets) {
            if (inEngineeringPage(widget))
                continue;
            const auto add = [&](const QString& text) { texts.append({widget->objectName(), text}); };
            add(widget->toolTip());
            if (widget->isWindow())
                add(widget->windowTitle());
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(button->text());
            if (auto* group = qobject_cast<QGroupBox*>(widget))
                add(group->title());
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                add(edit->placeholderText());
            if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i)
                    add(combo->itemText(i));
            if (auto* tabs = qobject_cast<QTabBar*>(widget))
                for (int i = 0; i < tabs->count(); ++i)
                    add(tabs->tabText(i));
            if (auto* table = qobject_cast<QTableWidget*>(widget))
                for (int column = 0; column < table->columnCount(); ++column)
                    if (const QTableWidgetItem* header = table->horizontalHeaderItem(column))
                        add(header->text());
            for (const QAction* action : widget->actions())
                add(action->text());
        }
        return texts;
    }

    TempDir dir;
};

TEST_F(WindowTexts, EveryPageOfEverySetShowsOnlyTableTexts)
{
    for (int set = 1; set <= LanguageSetCount; ++set) {
        SCOPED_TRACE(set);
        window.reset();
        start(set);
        arrive();
        window->buildAllPages();
        const QStringList pieces = tablePieces(languageTable(set), engineeringCaptionLanguage(QLocale::system()));
        for (const auto& [name, text] : readableTexts(window.get())) {
            if (const QString left = unexplained(text, pieces); !left.isEmpty())
                ADD_FAILURE() << name.toStdString() << ": \"" << text.toStdString() << "\"";
        }
    }
}

// The messages and questions of the flows that go wrong, in the Chinese set: each from the table.
TEST_F(WindowTexts, MessagesOfFailingFlowsAreTableTexts)
{
    struct Flow {
        const char* name;
        int set;
        std::function<void()> act;
    };
    const Flow flows[] = {
        {"the mouse leaves during a change", 1,
         [&] {
             mouse.vanishAfterReports(2);
             chooseFromKeyMenu(3, QStringLiteral("Key_Right"));
             window->session().monitor().tick();
         }},
        {"the mouse answers badly while it is read", 1,
         [&] {
             mouse.unplug();
             window->session().monitor().tick();
             mouse.answerFetchesWithLength(5, 50);
             arrive();
         }},
        {"an update without a file", 3,
         [&] {
             clickBar("Update");
             click(QStringLiteral("Btn_Program"));
         }},
        {"an update file too short", 3,
         [&] {
             chooseFile(dir.write("short.bin", QByteArray(100, char(0x01))));
             clickBar("Update");
             click(QStringLiteral("Btn_LoadBIN"));
         }},
        {"an update file programmed", 3,
         [&] {
             chooseFile(dir.write("update.bin", QByteArray(16 + 512, char(0x01))));
             clickBar("Update");
             click(QStringLiteral("Btn_LoadBIN"));
             click(QStringLiteral("Btn_Program"));
         }},
        {"a profile file for another mouse", 1,
         [&] {
             DeviceImage foreign = defaultImage();
             foreign[484] = 0x12; // identity codes no device check accepts
             chooseFile(dir.write("foreign.bin", QByteArray(reinterpret_cast<const char*>(foreign.data()), 2048)));
             clickBar("Load");
         }},
        {"a file that is no profile", 1,
         [&] {
             chooseFile(dir.write("short.bin", QByteArray(100, char(0x01))));
             clickBar("Load");
         }},
        {"a settings text that changes something", 1,
         [&] {
             chooseFile(dir.path("mouse.toml"));
             clickBar("Save");
             const QByteArray text = dir.read("mouse.toml");
             const qsizetype colour = text.indexOf("\"#FF8000\"");
             ASSERT_GE(colour, 0);
             dir.write("mouse.toml", text.left(colour) + "\"#123456\"" + text.mid(colour + 9));
             clickBar("Load");
         }},
        {"a settings text whose DPI level is not in use", 1,
         [&] {
             chooseFile(dir.path("mouse.toml"));
             clickBar("Save");
             QString text = QString::fromUtf8(dir.read("mouse.toml"));
             text.replace(QRegularExpression(QStringLiteral("\nlevels = \\d+")), QStringLiteral("\nlevels = 2"));
             text.replace(QRegularExpression(QStringLiteral("\ncurrent = \\d+")), QStringLiteral("\ncurrent = 8"));
             dir.write("mouse.toml", text.toUtf8());
             clickBar("Load");
         }},
    };
    for (const Flow& flow : flows) {
        SCOPED_TRACE(flow.name);
        window.reset();
        mouse.answerFetchesWithLength(8, -1);
        mouse.vanishAfterReports(0);
        start(flow.set);
        arrive();
        shownMessages.clear();
        askedQuestions.clear();
        flow.act();
        const QStringList said = shownMessages + askedQuestions;
        EXPECT_FALSE(said.isEmpty());
        const QStringList pieces = tablePieces(languageTable(flow.set));
        for (const QString& text : said)
            EXPECT_TRUE(unexplained(text, pieces).isEmpty()) << text.toStdString();
    }
}

// The check itself: a literal English text is caught in the Chinese set, table texts with their numbers and
// file names pass.
TEST(TableTextCheck, CatchesLiteralTexts)
{
    const LanguageTable& chinese = languageTable(1);
    const QStringList pieces = tablePieces(chinese);
    const QString folder = QStringLiteral("/tmp/x");
    struct Case {
        QString text;
        bool fromTable;
    };
    const Case cases[] = {
        {chinese.text("Str930").arg(folder + "/a.bin"), true},
        {chinese.text("Str940").arg(folder + "/b.bin").arg(100).arg(528), true},
        {chinese.text("Str803") + " " + chinese.text("Str920"), true},
        {chinese.text("Str941").arg(folder + "/c.toml") + "\n14: " + chinese.text("Str1030").arg(8).arg(2), true},
        {QStringLiteral("Choose an update file with Load File first."), false},
        {chinese.text("Str941").arg(folder) + "\n3: Unknown key \"x\".", false},
        {QStringLiteral("OK"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unexplained(c.text, pieces).isEmpty(), c.fromTable) << c.text.toStdString();
}

} // namespace
} // namespace vkm::test
