/*
 * Implements the export and import commands for the settings text. Export reads the editor state,
 * joins the edited section copies over a copy of the image and writes that image's text to a file
 * or to standard output. Import reads a text, checks it against the current state and writes only
 * what differs. Any problem in the text stops the import before anything is sent.
 */
#include "cli/cli_editor.h"
#include "cli/cli_files.h"
#include "cli/commands.h"
#include "cli/json_output.h"

#include "base/file_store.h"
#include "editor/image_text.h"
#include "editor/text_import.h"
#include "shell/layout_ini.h"

namespace vkm {

int runExport(CliContext& context, const QStringList& args)
{
    if (args.size() != 1)
        return 2;
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    // Joins into a copy, so state.image keeps what was read while the copies' edits are laid over
    // it.
    DeviceImage image = state.image;
    joinImage(state.copies, image);
    const QString text = writeImageText(image);
    if (args[0] == QLatin1String("-")) {
        if (context.json())
            printJson(context.out(), {{"text", text}});
        else
            context.out() << text;
        return 0;
    }
    // The file is replaced as a whole, and a symlink's target file is written rather than the
    // link. The "bytes" reported is the UTF-8 size, which can exceed the character count.
    if (const Result<> written = writeFileAtomically(args[0], text.toUtf8(), AtSymlink::ReplaceLinkedFile); !written)
        return context.fail(written.message());
    if (context.json())
        printJson(context.out(), {{"file", args[0]}, {"bytes", int(text.toUtf8().size())}});
    else
        context.out() << "Saved the mouse's settings to " << args[0] << "\n";
    return 0;
}

int runImport(CliContext& context, const QStringList& args)
{
    if (args.size() != 1)
        return 2;
    const Result<QByteArray> bytes = readNamedInput(context, args[0]);
    if (!bytes)
        return context.fail(bytes.message());
    AppState state;
    if (!readEditorState(context, state))
        return 1;
    const TextImportOutcome outcome =
        importImageText(state, context.memory(), QString::fromUtf8(*bytes), loadOrgSettings().modeBCheckLeftKey);
    // With --json a text with problems is the result itself: every problem is listed with an empty
    // "written" array, and the exit status is 1.
    if (context.json() && !outcome.problems.empty()) {
        // A finding: the problems are the command's result.
        QJsonArray problems;
        for (const toml::Problem& problem : outcome.problems)
            problems.append(QJsonObject{{"line", problem.line}, {"message", problem.message}});
        printJson(context.out(), {{"file", args[0]}, {"problems", problems}, {"written", QJsonArray()}});
        return 1;
    }
    // Each problem is printed as "FILE:LINE: message", and the ":LINE" part is left out when the
    // line is 0 or less.
    for (const toml::Problem& problem : outcome.problems)
        context.err() << args[0] << (problem.line > 0 ? QStringLiteral(":%1").arg(problem.line) : QString()) << ": "
                      << problem.message << "\n";
    if (!outcome.problems.empty()) {
        context.err() << "Nothing was written.\n";
        return 1;
    }
    if (const int status = reportResult(context, outcome.result))
        return status;
    // The restart failure gives exit status 1 with no message of its own here.
    if (outcome.restartNeeded && !context.restartMouse())
        return 1;
    if (context.json())
        printJson(
            context.out(),
            {{"file", args[0]}, {"problems", QJsonArray()}, {"written", QJsonArray::fromStringList(outcome.written)}});
    else if (outcome.written.isEmpty())
        context.out() << "The mouse already holds these settings; nothing was sent.\n";
    else
        context.out() << "Written: " << outcome.written.join(QLatin1String(", ")) << "\n";
    return 0;
}

} // namespace vkm
