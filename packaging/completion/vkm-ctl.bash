# bash completion for vkm-ctl: its options, its commands (as `vkm-ctl --help` lists them, so new commands
# complete without a change here) and the arguments of the commands that take files or numbers.

# The words that start the command lines of `vkm-ctl --help`; with a word given, the words that follow it
# there ("image" -> "check defaults").
_vkm_ctl_help_words()
{
    "${1:-vkm-ctl}" --help 2>/dev/null | awk -v after="$2" '
        /^Commands:/ { listing = 1; next }
        !listing || NF == 0 { next }
        after == "" && !seen[$1]++ { print $1 }
        after != "" && $1 == after && $2 ~ /^[a-z]/ { print $2 }'
}

_vkm_ctl()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    local program=${COMP_WORDS[0]} command= subcommand= i word
    local -i arguments=0
    COMPREPLY=()

    # The command and how many of its arguments come before the word being completed.
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        case $word in
            --set) ((i++)); continue ;;
            =) ((i++)); continue ;; # --emulate=STATE.bin: bash splits at "="
            -*) continue ;;
        esac
        if [[ -z $command ]]; then
            command=$word
        elif [[ -z $subcommand && -n $(_vkm_ctl_help_words "$program" "$command") ]]; then
            subcommand=$word
        else
            arguments+=1
        fi
    done

    case $prev in
        --set)
            COMPREPLY=($(compgen -W '1 2 3' -- "$cur"))
            return ;;
        =)
            if [[ ${COMP_WORDS[COMP_CWORD - 2]} == --emulate ]]; then
                compopt -o filenames 2> /dev/null
                mapfile -t COMPREPLY < <(compgen -f -- "$cur")
            fi
            return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--emulate --emulate= --set --json --version --help' -- "$cur"))
        [[ ${#COMPREPLY[@]} -eq 1 && ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2> /dev/null
        return
    fi
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W "$(_vkm_ctl_help_words "$program")" -- "$cur"))
        return
    fi
    local subcommands
    subcommands=$(_vkm_ctl_help_words "$program" "$command")
    if [[ -n $subcommands && -z $subcommand ]]; then
        COMPREPLY=($(compgen -W "$subcommands" -- "$cur"))
        return
    fi
    case $command in
        backup | restore | image | export | import)
            compopt -o filenames 2> /dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$cur") ;;
        button)
            case $arguments in
                0) COMPREPLY=($(compgen -W '1 2 3' -- "$cur")) ;;
                1) COMPREPLY=($(compgen -W '1 2 3 4 5 6 7 8 9 10 11 12' -- "$cur")) ;;
            esac ;;
    esac
}
complete -F _vkm_ctl vkm-ctl
