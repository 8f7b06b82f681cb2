#include "gui/window_operations.h"

#include "gui/file_dialogs.h"
#include "gui/message_dialog.h"
#include "gui/status_line.h"
#include "gui/window_layout.h"

#include <QDir>

namespace vkm {

namespace {
const QString LoadFilter = QStringLiteral("LoadFile (*.bin)");
const QString SaveFilter = QStringLiteral("SaveFile (*.bin)");
const QString SettingsTextFilterKey = QStringLiteral("Str880"); // "Settings text"
const QString ResetQuestionKey = QStringLiteral("Str850");
const QString LoadQuestionKey = QStringLiteral("Str851");
const QString SavedKey = QStringLiteral("Str930");               // "The mouse's settings were saved to %1."
const QString ProfileLoadedKey = QStringLiteral("Str931");       // "The settings of %1 were written to the mouse..."
const QString TextLoadedKey = QStringLiteral("Str932");          // "Written to the mouse from %1: %2."
const QString TextHeldAlreadyKey = QStringLiteral("Str933");     // "The mouse already holds the settings of %1..."
const QString TextChangesQuestionKey = QStringLiteral("Str934"); // "Loading %1 changes these settings...: %2. Go on?"

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

WindowOperations::WindowOperations(QWidget& window, MouseSession& session, const PageContext& context,
                                   StatusLine& status)
    : QObject(&window), window_(window), session_(session), context_(context), status_(status)
{
}

QString WindowOperations::text(const QString& key) const
{
    return context_.text(key);
}

bool WindowOperations::userAgrees(const QString& question)
{
    // Asked with the loading window off the screen; it comes back when the operation goes on.
    SessionExchange& exchange = session_.exchange();
    exchange.clearLoading();
    const bool agreed = messages::ask(&window_, question, context_.tableFont(), text(QStringLiteral("Str620")),
                                      text(QStringLiteral("Str621")));
    if (agreed && exchange.busy())
        exchange.showLoading();
    return agreed;
}

QString WindowOperations::settingsTextFilter() const
{
    return QStringLiteral("%1 (*.toml)").arg(text(SettingsTextFilterKey));
}

// A file dialog's filter with the settings text offered beside the profile files.
QString WindowOperations::withSettingsText(const QString& filter) const
{
    return filter + QStringLiteral(";;") + settingsTextFilter();
}

void WindowOperations::showResult(const WriteResult& result, const QString& doneText)
{
    // A skipped change says nothing in the window (the command line prints why).
    if (result.outcome == WriteResult::Outcome::Skipped)
        return;
    // A failed write is judged by what the mouse holds now (a mouse that left is shown gone first).
    if (const std::optional<SettledWrite> settled = session_.settleFailedWrite(result))
        return offerToWriteAgain(*settled);
    const QString message = result.messageText(languageTable(context_.state.setNumber));
    if (result.done() && message.isEmpty())
        status_.showOutcome(doneText);
    else if (!message.isEmpty())
        messages::show(&window_, message, context_.tableFont());
}

void WindowOperations::offerToWriteAgain(const SettledWrite& settled)
{
    if (settled.result.done()) // the whole change arrived after all
        return;
    const QString message = settled.result.messageText(languageTable(context_.state.setNumber));
    if (!settled.writingAgainHelps) {
        messages::show(&window_, message, context_.tableFont());
        return;
    }
    if (!userAgrees(message + QStringLiteral("\n\n") + text(QStringLiteral("Str904"))))
        return;
    if (const std::optional<WriteResult> again = session_.writeAgain())
        showResult(*again);
}

bool WindowOperations::refusedWithoutMouse()
{
    if (session_.hasMouse())
        return false;
    showResult(WriteResult::refusedWithKey(NoDeviceMessageKey));
    return true;
}

void WindowOperations::runWholeImage(const WholeImageOperation& operation, const QString& doneText)
{
    emit menusHideRequested();
    if (const std::optional<WriteResult> result = session_.runWholeImage(operation))
        showResult(*result, doneText);
}

void WindowOperations::restoreDefaultImage(int number)
{
    // The whole mouse is rewritten and its settings cannot be brought back: only with the user's yes.
    if (refusedWithoutMouse() || session_.exchange().busy() || !userAgrees(text(ResetQuestionKey)))
        return;
    emit menusHideRequested();
    emit keyPageWanted();
    if (const std::optional<WriteResult> result = session_.restoreDefaultImage(number))
        showResult(*result);
}

void WindowOperations::saveToFile()
{
    if (refusedWithoutMouse())
        return;
    emit menusHideRequested();
    const fileDialogs::SaveChoice chosen = fileDialogs::askToSave(&window_, withSettingsText(SaveFilter));
    if (chosen.path.isEmpty())
        return;
    // The filter chosen decides the form, and the suffix of a name given without it.
    const bool asText = chosen.filter == settingsTextFilter();
    const QString written = asText ? settingsTextFileName(chosen.path) : profileFileName(chosen.path);
    const std::optional<WriteResult> result = session_.saveToFile(asText ? written : chosen.path, asText);
    if (result)
        showResult(*result, text(SavedKey).arg(shownPath(written)));
}

void WindowOperations::loadFromFile()
{
    if (refusedWithoutMouse())
        return;
    emit menusHideRequested();
    const QString path = fileDialogs::ask(&window_, fileDialogs::Purpose::Open, withSettingsText(LoadFilter));
    if (path.isEmpty())
        return;
    if (isSettingsTextName(path))
        return loadSettingsTextFile(path);
    // The file replaces every setting of the mouse, and a file whose sections fail their checks would leave
    // them broken: either is written only when the user agrees.
    const ProfileLoadChecks checks{
        session_.monitor().acceptedCodes(),
        [this](const QString& sections) { return userAgrees(text(QStringLiteral("Str800")).arg(sections)); },
        [this] { return userAgrees(text(LoadQuestionKey)); }};
    if (const std::optional<WriteResult> result = session_.loadProfile(path, checks))
        showResult(*result, text(ProfileLoadedKey).arg(shownPath(path)));
}

void WindowOperations::loadSettingsTextFile(const QString& path)
{
    // Only what differs from the mouse is written, once the user agreed to the settings that change.
    QStringList changes;
    const auto listed = [](const QStringList& names) { return names.join(QStringLiteral(", ")); };
    const SettingsTextLoad load{path, context_.layout.org().modeBCheckLeftKey,
                                [this, &path, &listed](const QStringList& names) {
                                    return userAgrees(text(TextChangesQuestionKey).arg(shownPath(path), listed(names)));
                                },
                                &changes};
    const std::optional<WriteResult> result = session_.loadSettingsText(load);
    if (result)
        showResult(*result, changes.isEmpty() ? text(TextHeldAlreadyKey).arg(shownPath(path))
                                              : text(TextLoadedKey).arg(shownPath(path), listed(changes)));
}

} // namespace vkm
