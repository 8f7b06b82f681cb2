// The whole-image operations of the window (restoring a default image, saving and loading profile files,
// and whatever a page asks for), each ending with the mouse's restart and a fresh read-back, and the
// messages of every operation.
#include "editor/profile_transfer.h"
#include "editor/whole_image_writes.h"
#include "gui/file_dialogs.h"
#include "gui/main_window.h"
#include "gui/message_dialog.h"
#include "gui/status_line.h"
#include "gui/window_layout.h"
#include "image/write_check.h"
#include "shell/page_navigation.h"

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

bool MainWindow::userAgrees(const QString& question)
{
    // Asked with the loading window off the screen; it comes back when the operation goes on.
    exchange_.clearLoading();
    const bool agreed = messages::ask(this, question, context_->tableFont(), text(QStringLiteral("Str620")),
                                      text(QStringLiteral("Str621")));
    if (agreed && exchange_.busy())
        exchange_.showLoading();
    return agreed;
}

QString MainWindow::settingsTextFilter() const
{
    return QStringLiteral("%1 (*.toml)").arg(text(SettingsTextFilterKey));
}

// A file dialog's filter with the settings text offered beside the profile files.
QString MainWindow::withSettingsText(const QString& filter) const
{
    return filter + QStringLiteral(";;") + settingsTextFilter();
}

void MainWindow::showResult(const WriteResult& result, const QString& doneText)
{
    // A skipped change says nothing in the window (the command line prints why).
    if (result.outcome == WriteResult::Outcome::Skipped)
        return;
    // A mouse that left during the write: the page says so before any message about the write.
    if (result.outcome == WriteResult::Outcome::Failed && !state_.noDevice && !link_.mouseListed())
        showMouseGone();
    if (result.outcome == WriteResult::Outcome::Failed && !journal_.empty())
        return settleFailedWriteAndOfferAgain(result);
    const QString message = result.messageText(languageTable(state_.setNumber));
    if (result.done() && message.isEmpty())
        statusLine_->showOutcome(doneText);
    else if (!message.isEmpty())
        messages::show(this, message, context_->tableFont());
}

void MainWindow::settleFailedWriteAndOfferAgain(const WriteResult& failure)
{
    const LanguageTable& table = languageTable(state_.setNumber);
    const std::vector<WriteJournal::Entry> writes = journal_.entries();
    SettledWrite settled;
    {
        const WindowExchange::Scope exchange(exchange_);
        exchange_.showLoading();
        settled = settleFailedWrite(failure, memory_, writes, table, WriteRepair::WriteAgainButton);
    }
    if (settled.result.done()) // the whole change arrived after all
        return;
    const QString message = settled.result.messageText(table);
    if (!settled.writingAgainHelps) {
        messages::show(this, message, context_->tableFont());
        return;
    }
    // The editor still holds the change: the same writes, sent again, repair what the mouse holds.
    if (!userAgrees(message + QStringLiteral("\n\n") + text(QStringLiteral("Str904"))))
        return;
    const std::optional<WriteResult> again =
        runWrite(exchange_, [&] { return sentResult(sendAgain(memory_, writes)); });
    if (again)
        showResult(*again);
}

bool MainWindow::refusedWithoutMouse()
{
    if (!state_.noDevice && haveDeviceHandles(memory_))
        return false;
    showResult(WriteResult::refusedWithKey(NoDeviceMessageKey));
    return true;
}

WriteCallbacks MainWindow::wholeImageCallbacks()
{
    return {[this] { refreshPages(); }, [this] { monitor_.findMouseAgain(); }};
}

// Menus closed, the monitor stopped, the pages blocked and the loading window up until the restarted
// mouse has been read back (or found missing); then the result.
void MainWindow::runWholeImageOperation(const WholeImageOperation& operation, const QString& doneText)
{
    if (const std::optional<WriteResult> result = runWholeImage(operation))
        showResult(*result, doneText);
}

std::optional<WriteResult> MainWindow::runWholeImage(const WholeImageOperation& operation)
{
    const std::optional<WriteResult> result = runWrite(exchange_, [&] {
        hideMenus();
        monitor_.stop();
        setPagesBlocked(true);
        exchange_.showLoading();
        return operation(wholeImageCallbacks());
    });
    if (!result)
        return result;
    // After a restart the read-back has already done this; a refused operation, or a mouse that did not
    // come back, needs it here.
    exchange_.finishLoading();
    setPagesBlocked(state_.noDevice);
    monitor_.start();
    return result;
}

void MainWindow::restoreDefaultImageClicked(int number)
{
    // The whole mouse is rewritten and its settings cannot be brought back: only with the user's yes.
    if (refusedWithoutMouse() || exchange_.busy() || !userAgrees(text(ResetQuestionKey)))
        return;
    runWholeImageOperation([this, number](const WriteCallbacks& callbacks) {
        showPage(KeyPage);
        return restoreDefaultImage(state_, memory_, number, callbacks);
    });
}

void MainWindow::saveProfileClicked()
{
    if (refusedWithoutMouse())
        return;
    hideMenus();
    const fileDialogs::SaveChoice chosen = fileDialogs::askToSave(this, withSettingsText(SaveFilter));
    if (chosen.path.isEmpty())
        return;
    const WriteCallbacks callbacks{[this] { refreshPages(); }, {}};
    // The filter chosen decides the form, and the suffix of a name given without it.
    const std::optional<WriteResult> result = runWrite(exchange_, [&] {
        return chosen.filter == settingsTextFilter()
                   ? saveSettingsText(state_, memory_, settingsTextFileName(chosen.path), callbacks)
                   : saveProfileFile(state_, memory_, chosen.path, callbacks);
    });
    exchange_.finishLoading();
    const QString written =
        chosen.filter == settingsTextFilter() ? settingsTextFileName(chosen.path) : profileFileName(chosen.path);
    if (result)
        showResult(*result, text(SavedKey).arg(shownPath(written)));
}

void MainWindow::loadProfileClicked()
{
    if (refusedWithoutMouse())
        return;
    hideMenus();
    const QString path = fileDialogs::ask(this, fileDialogs::Purpose::Open, withSettingsText(LoadFilter));
    if (path.isEmpty())
        return;
    if (isSettingsTextName(path))
        return loadSettingsTextFile(path);
    // The file replaces every setting of the mouse, and a file whose sections fail their checks would leave
    // them broken: either is written only when the user agrees.
    const ProfileLoadChecks checks{
        monitor_.acceptedCodes(),
        [this](const QString& sections) { return userAgrees(text(QStringLiteral("Str800")).arg(sections)); },
        [this] { return userAgrees(text(LoadQuestionKey)); }};
    runWholeImageOperation(
        [this, path, checks](const WriteCallbacks& callbacks) {
            return loadProfileFile(state_, memory_, path, checks, callbacks);
        },
        text(ProfileLoadedKey).arg(shownPath(path)));
}

void MainWindow::loadSettingsTextFile(const QString& path)
{
    // Only what differs from the mouse is written, once the user agreed to the settings that change.
    QStringList changes;
    const auto listed = [](const QStringList& names) { return names.join(QStringLiteral(", ")); };
    const SettingsTextLoad load{path, layout_->org().modeBCheckLeftKey,
                                [this, &path, &listed](const QStringList& names) {
                                    return userAgrees(text(TextChangesQuestionKey).arg(shownPath(path), listed(names)));
                                },
                                &changes};
    const std::optional<WriteResult> result = runWholeImage(
        [this, &load](const WriteCallbacks& callbacks) { return loadSettingsText(state_, memory_, load, callbacks); });
    if (result)
        showResult(*result, changes.isEmpty() ? text(TextHeldAlreadyKey).arg(shownPath(path))
                                              : text(TextLoadedKey).arg(shownPath(path), listed(changes)));
}

} // namespace vkm
