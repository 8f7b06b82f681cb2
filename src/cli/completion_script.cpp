/*
 * Builds the bash and zsh completion scripts as text from the command table (cliCommands) and the
 * global options, so the scripts follow the table. Helpers turn the table into word lists (first
 * words, the second words under each first word, option flags) and into shell case branches, one
 * per argument position, with a per-shell action for "FILE" or for a word list. bashCompletion
 * parses the typed words itself and matches the longest command names first. zshCompletion leaves
 * the global options to _arguments and works out the command and the argument position from
 * $words.
 */
#include "cli/completion_script.h"

#include "cli/command_help.h"
#include "cli/command_line.h"

namespace vkm {

namespace {

// The completion entry that stands for file names instead of a word list; bashAction and zshAction
// test for it.
const QString FileWord = QStringLiteral("FILE");

// The first words of the commands, each once, in the table's order.
QStringList firstWords()
{
    QStringList words;
    for (const CliCommand& command : cliCommands()) {
        // Keeps each first word once: "image check" and "image defaults" add "image" a single
        // time, at the place of the first of them.
        if (!words.contains(command.words.front()))
            words << command.words.front();
    }
    return words;
}

// The second words of the commands that start with `first` ("image" -> "check", "defaults").
QStringList secondWords(const QString& first)
{
    QStringList words;
    for (const CliCommand& command : cliCommands()) {
        // Only commands of two or more words add anything, and only their second word is taken.
        if (command.words.size() > 1 && command.words.front() == first)
            words << command.words[1];
    }
    return words;
}

// Each option as its bare flag, "force" giving "--force"; the value it takes is not part of the
// word.
QStringList optionWords(std::span<const CliOption> options)
{
    QStringList words;
    for (const CliOption& option : options)
        words << QStringLiteral("--") + QLatin1String(option.name);
    return words;
}

// "0) ACTION ;;" lines for the positions where the command offers something; the last entry of its
// completions as "*)" when the command takes more arguments after it.
QString positionCases(const CliCommand& command, const QString& indent, QString (*action)(const QString& offered))
{
    QString text;
    // With no completions, last is -1, the loop does not run and the empty result tells the
    // callers to write no case block for the command.
    const qsizetype last = command.completions.size() - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const QString& offered = command.completions[i];
        // An empty entry gets no branch but still uses up its position number, so later entries
        // keep their indices.
        if (offered.isEmpty())
            continue;
        // The last entry becomes "*)" only if the command takes more arguments than there are
        // entries. Completions {"FILE"} with maxArguments -1 give "*) ..."; with maxArguments 1, 1
        // > 1 is false and the line is "0) ...".
        const bool repeats = i == last && (command.maxArguments < 0 || command.maxArguments > last + 1);
        text += indent +
                QStringLiteral("%1) %2 ;;\n").arg(repeats ? QStringLiteral("*") : QString::number(i), action(offered));
    }
    return text;
}

QString bashAction(const QString& offered)
{
    // compopt marks the replies as file names, and its error is hidden where it is unavailable;
    // mapfile keeps a name with spaces as one reply.
    if (offered == FileWord)
        return QStringLiteral("compopt -o filenames 2> /dev/null; mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")");
    // The words go between single quotes as they stand, so a table entry here must hold no single
    // quote.
    return QStringLiteral("COMPREPLY=($(compgen -W '%1' -- \"$cur\"))").arg(offered);
}

QString zshAction(const QString& offered)
{
    // For "FILE", zsh's own file completion is used.
    if (offered == FileWord)
        return QStringLiteral("_files");
    return offered.isEmpty() ? QStringLiteral(":") : QStringLiteral("compadd -- %1").arg(offered);
}

// 'text' for a shell script: single quotes closed, escaped and reopened.
QString quoted(const QString& text)
{
    // The copy is needed because replace changes the string it works on: it's becomes 'it'\''s'.
    QString inner = text;
    return QLatin1Char('\'') + inner.replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

} // namespace

QString bashCompletion()
{
    // The fixed head of the function collects the typed words that are not options into arguments.
    // It skips --set together with its value, and skips the "=" that bash splits out of
    // --emulate=STATE.bin together with the value after it. A value after --set or after "=" is
    // completed right here.
    QString text = QStringLiteral(
        "# bash completion for vkm-ctl, made from its command table (vkm-ctl --print-completion=bash).\n\n"
        "_vkm_ctl()\n"
        "{\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]} i word\n"
        "    local -a arguments=()\n"
        "    COMPREPLY=()\n"
        "    # The words before the one being completed, options and their values left out.\n"
        "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
        "        word=${COMP_WORDS[i]}\n"
        "        case $word in\n"
        "            --set) ((i++)); continue ;;\n"
        "            =) ((i++)); continue ;; # --emulate=STATE.bin and --set=N: bash splits at \"=\"\n"
        "            -*) continue ;;\n"
        "        esac\n"
        "        arguments+=(\"$word\")\n"
        "    done\n"
        "    case $prev in\n"
        "        --set)\n"
        "            COMPREPLY=($(compgen -W '1 2 3' -- \"$cur\"))\n"
        "            return ;;\n"
        "        =)\n"
        "            case ${COMP_WORDS[COMP_CWORD - 2]} in\n"
        "                --emulate) compopt -o filenames 2> /dev/null; mapfile -t COMPREPLY < <(compgen -f -- "
        "\"$cur\") ;;\n"
        "                --set) COMPREPLY=($(compgen -W '1 2 3' -- \"$cur\")) ;;\n"
        "            esac\n"
        "            return ;;\n"
        "    esac\n"
        "    # The command and the position of the word being completed among its arguments.\n"
        "    local command= options=\n"
        "    local -i position=0\n"
        "    case \"${arguments[*]} \" in\n");
    std::vector<const CliCommand*> longestFirst;
    for (const CliCommand& command : cliCommands())
        longestFirst.push_back(&command);
    // A pattern such as 'image '* also matches longer names that start with the same words, and
    // bash takes the first branch that matches, so longer names come first; stable_sort keeps
    // table order among names of one length.
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const CliCommand* a, const CliCommand* b) { return a->words.size() > b->words.size(); });
    // The subject "${arguments[*]} " ends in a space, as each pattern does, so "restore" alone
    // matches 'restore '*. Position is the word count minus the command's word count: after
    // "restore", (1 - 1) gives 0, the first argument.
    for (const CliCommand* command : longestFirst)
        text += QStringLiteral("        %1*) command=%2 position=$((${#arguments[@]} - %3)) options=%4 ;;\n")
                    .arg(quoted(command->name() + QLatin1Char(' ')), quoted(command->name()))
                    .arg(command->words.size())
                    .arg(quoted(optionWords(command->options).join(QLatin1Char(' '))));
    // A word starting with "-" is offered the global options and the command's own. "--emulate="
    // is listed next to "--emulate", the plain one being removed from the global list so it is
    // offered only once. nospace is set when the only reply ends in "=", so the value can follow
    // it directly.
    text += QStringLiteral(
                "    esac\n"
                "    if [[ $cur == -* ]]; then\n"
                "        COMPREPLY=($(compgen -W \"%1 $options\" -- \"$cur\"))\n"
                "        [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2> /dev/null\n"
                "        return\n"
                "    fi\n"
                "    case $command in\n"
                "        '')\n"
                "            case \"${arguments[*]}\" in\n"
                "                '') COMPREPLY=($(compgen -W '%2' -- \"$cur\")) ;;\n")
                .arg(QStringLiteral("--emulate --emulate= ") +
                         optionWords(globalOptions()).join(QLatin1Char(' ')).remove(QStringLiteral("--emulate ")),
                     firstWords().join(QLatin1Char(' ')));
    // With no command matched yet, a first word that begins a multi-word command is offered the
    // second words under it.
    for (const QString& first : firstWords()) {
        const QStringList second = secondWords(first);
        if (!second.isEmpty())
            text += QStringLiteral("                %1) COMPREPLY=($(compgen -W '%2' -- \"$cur\")) ;;\n")
                        .arg(first, second.join(QLatin1Char(' ')));
    }
    text += QStringLiteral("            esac ;;\n");
    // Only commands with something to offer get a branch; for the others bash completes nothing.
    for (const CliCommand& command : cliCommands()) {
        const QString cases = positionCases(command, QStringLiteral("                "), bashAction);
        if (!cases.isEmpty())
            text += QStringLiteral("        %1)\n            case $position in\n%2            esac ;;\n")
                        .arg(quoted(command.name()), cases);
    }
    text += QStringLiteral("    esac\n}\ncomplete -F _vkm_ctl vkm-ctl\n");
    return text;
}

QString zshCompletion()
{
    // The zsh head declares the locals that the generated case blocks below fill in.
    QString text = QStringLiteral("#compdef vkm-ctl\n"
                                  "# zsh completion for vkm-ctl, made from its command table "
                                  "(vkm-ctl --print-completion=zsh).\n\n"
                                  "_vkm-ctl() {\n"
                                  "  local curcontext=$curcontext state line command\n"
                                  "  local -i position\n"
                                  "  local -a commands options\n"
                                  "  commands=(\n");
    // One "word:description" entry per first word. The description is the list of its second words
    // for a multi-word command, otherwise the command's summary.
    for (const QString& first : firstWords()) {
        QString description;
        for (const CliCommand& command : cliCommands()) {
            if (command.words.front() == first)
                description = command.words.size() > 1 ? secondWords(first).join(QStringLiteral(", "))
                                                       : QString::fromUtf8(command.summary);
        }
        // Colons are escaped because _describe splits each entry at its first unescaped colon.
        text +=
            QStringLiteral("    %1\n")
                .arg(quoted(first + QLatin1Char(':') + description.replace(QLatin1Char(':'), QStringLiteral("\\:"))));
    }
    // _arguments handles the global options and the state. '*::' narrows $words to the normal
    // arguments, so $words[1] is the command, and CURRENT 2 gives position 0.
    text +=
        QStringLiteral("  )\n"
                       "  _arguments -C \\\n"
                       "    '(- *)'{-h,--help}'[print the commands, or with a command its own help]' \\\n"
                       "    '(- *)--version[print the version]' \\\n"
                       "    '--emulate=-[use the emulated mouse, its image kept in STATE.bin]::state file:_files' \\\n"
                       "    '--set=[language set of the printed texts]:language set:(1 2 3)' \\\n"
                       "    '--json[print one JSON object instead of text]' \\\n"
                       "    '1: :->command' \\\n"
                       "    '*:: :->arguments' && return\n"
                       "  case $state in\n"
                       "    command) _describe -t commands 'vkm-ctl command' commands ;;\n"
                       "    arguments)\n"
                       "      command=$words[1] position=$((CURRENT - 2))\n"
                       "      case $command in\n");
    for (const QString& first : firstWords()) {
        const QStringList second = secondWords(first);
        // For a multi-word command, CURRENT 2 is its second word and gets the list of second
        // words; after that the command has two words and position shifts by one more.
        if (!second.isEmpty())
            text += QStringLiteral("        %1)\n"
                                   "          if (( CURRENT == 2 )); then compadd -- %2; return; fi\n"
                                   "          command=\"$words[1] $words[2]\" position=$((CURRENT - 3)) ;;\n")
                        .arg(first, second.join(QLatin1Char(' ')));
    }
    text += QStringLiteral("      esac\n"
                           "      case $command in\n");
    for (const CliCommand& command : cliCommands()) {
        // Commands with no options leave options empty, so a "-" word is offered nothing.
        if (!command.options.empty())
            text += QStringLiteral("        %1) options=(%2) ;;\n")
                        .arg(quoted(command.name()), optionWords(command.options).join(QLatin1Char(' ')));
    }
    text += QStringLiteral("      esac\n"
                           "      if [[ $PREFIX == -* ]]; then compadd -- $options; return; fi\n"
                           "      case $command in\n");
    // The same position branches as in bash, with the zsh actions.
    for (const CliCommand& command : cliCommands()) {
        const QString cases = positionCases(command, QStringLiteral("            "), zshAction);
        if (!cases.isEmpty())
            text += QStringLiteral("        %1)\n          case $position in\n%2          esac ;;\n")
                        .arg(quoted(command.name()), cases);
    }
    text += QStringLiteral("      esac ;;\n  esac\n}\n\n_vkm-ctl \"$@\"\n");
    return text;
}

} // namespace vkm
