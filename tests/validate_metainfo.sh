#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates AppStream metainfo with appstreamcli, pedantic notes included, and fails when it has
# anything to say, printing what it said.
#   tests/validate_metainfo.sh FILE
# The metainfo names its authors in a <developer> block, which AppStream 1.0 asks for (it notes
# developer-info-missing without one) and which AppStream before 1.0, Debian 12's 0.16, does not
# know yet: that older validator notes it as an unknown tag and ignores it. That one note, from
# that validator, is the only thing tolerated.
set -euo pipefail
file=$1
said=$(appstreamcli validate --pedantic --no-net "$file" 2>&1) || {
    echo "$said"
    exit 1
}
notes=$(grep -E '^[EWIP]: ' <<<"$said" || true)
# The closing line starts with a check mark, or a question mark where the locale has none.
summary=$(grep -v -E '^[EWIP]: ' <<<"$said" | sed -e '/^$/d' -e 's/^[^ ]* //')
version=$(appstreamcli --version | sed -n 's/^AppStream version: //p')
known='^I: [^ ]+:[0-9]+: unknown-tag developer$'
if dpkg --compare-versions "$version" lt 1.0 && grep -qE "$known" <<<"$notes"; then
    notes=$(grep -vE "$known" <<<"$notes" || true)
    [ "$summary" = "Validation was successful: infos: 1" ] || notes+=$'\n'$summary
elif [ -n "$summary" ] && [ "$summary" != "Validation was successful." ]; then
    notes+=$'\n'$summary
fi
if [ -n "$notes" ]; then
    echo "appstreamcli $version on $file says:"
    echo "$said"
    exit 1
fi
