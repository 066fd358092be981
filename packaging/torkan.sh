#!/bin/sh
# Starts an installed Торкан.
#
# The program writes its reports and steel grade lists beside itself and into the folder it is
# started from. So it runs in place only where the install is the user's own: <prefix>/lib/torkan
# belongs to the user who starts it and that user may write there (never root, whose every install
# is a system-wide one). Everyone else runs it from a folder of their own,
# $XDG_DATA_HOME/torkan (~/.local/share/torkan by default): a copy of the executable (the program
# finds its folder from where its executable really lies, so a link would lead back into the
# install) and links to the other files the install ships, named in torkan.files, which the install
# writes. A system-wide install's folder is thus never written while the program runs.
#
# In the user's folder only links into the install folder are replaced; a file of the user's own
# that bears a shipped name stays as it is, and so does a link of the user's that points elsewhere. The executable copy is the launcher's and is renewed when the installed one
# changes.
set -eu

fail() {
    printf 'torkan: %s\n' "$*" >&2
    exit 1
}

installed=$(readlink -f "$(dirname "$(readlink -f "$0")")/../lib/torkan") ||
    fail "не найдена папка программы рядом с $0"
[ -x "$installed/torkan" ] || fail "не найдена программа $installed/torkan"

uid=$(id -u)
if [ "$uid" -ne 0 ] && [ "$(stat -c %u "$installed")" = "$uid" ] && [ -w "$installed" ]; then
    cd "$installed"
    exec "$installed/torkan"
fi

manifest="$installed/torkan.files"
[ -r "$manifest" ] || fail "не удалось прочитать список файлов установки $manifest"

data=${XDG_DATA_HOME:-}
case $data in
    /*) ;;
    *)
        # Said here, not by the shell's own ${HOME:?}, whose message starts with the script's path.
        [ -n "${HOME:-}" ] || fail "не задана домашняя папка (переменная HOME), и папку для своих файлов программе взять негде"
        data="$HOME/.local/share"
        ;;
esac
own="$data/torkan"
mkdir -p "$own" || fail "не удалось создать папку $own"
[ "$(readlink -f "$own")" != "$installed" ] || fail "папка $own — это папка установки"
# Files that root made in someone else's folder would lock that user out of their own lists.
[ -O "$own" ] || fail "папка $own принадлежит другому пользователю"
[ -w "$own" ] || fail "нет права записи в папку $own"

# Puts $1 in place of $2 in one step, so that a program started at the same moment finds either the
# old file or the new one.
replace() {
    mv -fT "$1" "$2" || {
        rm -f "$1"
        fail "не удалось записать $2"
    }
}

if [ -L "$own/torkan" ] || ! cmp -s "$installed/torkan" "$own/torkan"; then
    copy=$(mktemp "$own/.torkan.XXXXXX") || fail "не удалось создать файл в папке $own"
    if ! cp "$installed/torkan" "$copy" || ! chmod 755 "$copy"; then
        rm -f "$copy"
        fail "не удалось скопировать программу в $own"
    fi
    replace "$copy" "$own/torkan"
fi

while IFS= read -r name; do
    case $name in
        '' | */* | . | .. | torkan | torkan.files) continue ;;
    esac
    [ -e "$installed/$name" ] || continue
    link="$own/$name"
    if [ -L "$link" ]; then
        current=$(readlink "$link")
        [ "$current" != "$installed/$name" ] || continue
        case $current in
            "$installed"/*) ;;   # an earlier launcher's link to another file of the install
            *) continue ;;       # the user's own
        esac
    elif [ -e "$link" ]; then
        continue
    fi
    new="$own/.$name.$$"
    rm -f "$new"
    ln -s "$installed/$name" "$new" || fail "не удалось создать ссылку $new"
    replace "$new" "$link"
done <"$manifest"

# Links into the install for names it does not ship were left by earlier launchers, which linked
# whatever lay in the installed folder; through them the program would read and write files that
# are not the user's.
for link in "$own"/* "$own"/.[!.]*; do
    [ -L "$link" ] || continue
    target=$(readlink "$link")
    name=${link##*/}
    [ "$target" = "$installed/$name" ] || continue
    grep -qxF -e "$name" "$manifest" || rm -f "$link"
done

cd "$own"
exec "$own/torkan"
