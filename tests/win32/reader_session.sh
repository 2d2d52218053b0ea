# shellcheck shell=bash disable=SC2154 # reader and work are the caller's
# What a screen reader in another process gets of a dialog under Wine, read
# by accessibility_reader.exe (its path in $reader): sourced after
# x_session.sh, whose $work, fail and the prefix it uses.
#
#   read_tree <caption> <name>          the reader's view of the dialog
#                                       captioned so, in $work/<name>.txt
#   expect_line <name> <line>           the reader wrote exactly this line
#   expect_control <name> <control> <value>
#                                       a control shown, so named, with that
#                                       value, whatever role Wine gives it

read_tree() {
    timeout 60 wine "$reader" tree "$1" "$(winepath -w "$work/$2.txt")" ||
        fail "the reader could not read the dialog's client area ($2)"
}

reader_unmet() {
    echo "--- $1.txt" >&2
    cat "$work/$1.txt" >&2
    fail "the reader did not get $2"
}

expect_line() {
    grep -qxF -- "$2" "$work/$1.txt" || reader_unmet "$1" "$2"
}

expect_control() {
    awk -F'|' -v name="$2" -v value="$3" '$1 ~ /^control [0-9]+$/ && $2 == name && $3 == value {
        found = 1 } END { exit !found }' "$work/$1.txt" ||
        reader_unmet "$1" "the control $2 with the value \"$3\""
}
