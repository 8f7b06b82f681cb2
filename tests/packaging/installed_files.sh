# Sourced by the packaging checks. expected_files BINDIR DATADIR MANDIR UDEVDIR ZSHDIR APPID prints the files
# an install under /usr puts on the system, one path a line, without the leading "/", sorted.
expected_files()
{
    local bin=$1 data=$2 man=$3 udev=$4 zsh=$5 id=$6 size
    under_usr() { if [[ $1 == /* ]]; then echo "${1#/}"; else echo "usr/$1"; fi; }
    {
        echo "$(under_usr "$bin")/vkm-editor"
        echo "$(under_usr "$bin")/vkm-ctl"
        echo "$(under_usr "$udev")/70-vkm4207x.rules"
        echo "$(under_usr "$data")/applications/$id.desktop"
        echo "$(under_usr "$data")/metainfo/$id.metainfo.xml"
        echo "$(under_usr "$data")/icons/hicolor/scalable/apps/$id.svg"
        for size in 16 22 24 32 48 64 128 256; do
            echo "$(under_usr "$data")/icons/hicolor/${size}x${size}/apps/$id.png"
        done
        echo "$(under_usr "$man")/man1/vkm-ctl.1.gz"
        echo "$(under_usr "$man")/man1/vkm-editor.1.gz"
        echo "$(under_usr "$data")/doc/vkm4207x-editor/copyright"
        echo "$(under_usr "$data")/doc/vkm4207x-editor/changelog.Debian.gz"
        echo "$(under_usr "$data")/bash-completion/completions/vkm-ctl"
        echo "$(under_usr "$zsh")/_vkm-ctl"
    } | sort
}

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}
