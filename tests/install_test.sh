#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a staging folder and checks what a desktop finds there: a valid desktop entry
# whose TryExec, Exec and Path name the installed viewer and data folder, with keywords in
# English and in Russian; valid AppStream metainfo that provides the installed programs; an icon
# of each size a desktop asks for, and a scalable one; the manual pages, each with its FILES and
# SEE ALSO; and that the reader and the viewer, started in an unrelated folder, find their files.
#   tests/install_test.sh BUILD_DIR
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

cmake --install "$build" --prefix "$stage" >/dev/null
entry=$(echo "$stage"/share/applications/*.desktop)
app_id=$(basename "$entry" .desktop)
metainfo=$stage/share/metainfo/$app_id.metainfo.xml
said=$(desktop-file-validate "$entry" 2>&1) && [ -z "$said" ] \
    || { echo "desktop-file-validate says: $said"; exit 1; }
"$(dirname "$0")/validate_metainfo.sh" "$metainfo"
for size in 16 24 32 48 64 128 256; do
    icon=$stage/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    file -b "$icon" | grep -q "^PNG image data, $size x $size," \
        || { echo "no ${size}x${size} icon: $(file -b "$icon")"; exit 1; }
done
icon=$stage/share/icons/hicolor/scalable/apps/$app_id.svg
file -b "$icon" | grep -q '^SVG Scalable Vector Graphics image' \
    || { echo "no scalable icon: $(file -b "$icon")"; exit 1; }

data=$(sed -n 's/^Path=//p' "$entry")
viewer=$(sed -n 's/^Exec=//p' "$entry")
try=$(sed -n 's/^TryExec=//p' "$entry")
[ "$data" = "$stage/share/zodra" ] || { echo "Path=$data, expected $stage/share/zodra"; exit 1; }
[ "$viewer" = "$stage/bin/Zodra" ] || { echo "Exec=$viewer, expected $stage/bin/Zodra"; exit 1; }
[ "$try" = "$viewer" ] || { echo "TryExec=$try, expected $viewer"; exit 1; }
[ -x "$viewer" ]
# A menu searched in English finds it by English words alone, one in Russian by Russian ones.
keywords=$(sed -n 's/^Keywords=//p' "$entry")
LC_ALL=C grep -q '^[ -~]*;$' <<<"$keywords" \
    || { echo "Keywords are not all English: $keywords"; exit 1; }
russian=$(sed -n 's/^Keywords\[ru\]=//p' "$entry")
for word in гороскоп зодиак астрология нумерология; do
    grep -q "\(^\|;\)$word;" <<<"$russian" || { echo "Keywords[ru] lacks $word: $russian"; exit 1; }
done
# The metainfo provides exactly the programs installed, so a software centre can name them.
provided=$(sed -n 's|^ *<binary>\(.*\)</binary>$|\1|p' "$metainfo" | sort | paste -sd ' ')
installed=$(ls "$stage/bin" | sort | paste -sd ' ')
[ "$provided" = "$installed" ] \
    || { echo "the metainfo provides $provided; installed: $installed"; exit 1; }
for file in Zodra.dat krug.bmp koto.bmp kotz.bmp; do
    [ -s "$data/$file" ] || { echo "$file is missing from $data"; exit 1; }
done

# From a terminal in a folder of its own, the programs find their files in the installation.
elsewhere="$stage/elsewhere"
mkdir "$elsewhere"
reading=$(cd "$elsewhere" && "$stage/bin/zodra-read" 15 08 1985)
grep -q '^Лев (23 июля – 23 августа)$' <<<"$reading" || { echo "unexpected reading:"; echo "$reading"; exit 1; }
"$(dirname "$0")/viewer_session.sh" "$elsewhere" "$viewer"
for program in Zodra zodra-read zodra-pack; do
    [ -s "$stage/share/man/man1/$program.1.gz" ] || { echo "no manual page for $program"; exit 1; }
    page=$(zcat "$stage/share/man/man1/$program.1.gz")
    # Each page tells where the files are looked for and names the other programs; what it
    # takes from --help reads as a manual page's words, not a terminal's.
    for section in NAME SYNOPSIS DESCRIPTION OPTIONS FILES '"SEE ALSO"'; do
        grep -qx "\.SH $section" <<<"$page" \
            || { echo "the manual page of $program has no $section section"; exit 1; }
    done
    sed -n '/^\.SH FILES/,/^\.SH/p' <<<"$page" | grep -q '/usr/share/zodra' \
        || { echo "the manual page of $program does not name /usr/share/zodra in FILES"; exit 1; }
    ! grep -qi 'this text' <<<"$page" \
        || { echo "the manual page of $program says \"this text\""; exit 1; }
done
# Every way to start zodra-pack is in its synopsis, and none in its description.
synopsis=$(zcat "$stage/share/man/man1/zodra-pack.1.gz" | sed -n '/^\.SH SYNOPSIS/,/^\.SH/p')
[ "$(grep -c '^\.B zodra-pack$' <<<"$synopsis")" -eq 2 ] && grep -q 'decode' <<<"$synopsis" \
    || { echo "zodra-pack's synopsis lacks a usage line:"; echo "$synopsis"; exit 1; }
echo "installed into $stage: entry, metainfo, icons, manual pages, reader and viewer are in order"
