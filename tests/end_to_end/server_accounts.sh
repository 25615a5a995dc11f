#!/bin/bash
# Who may connect to a private server of tests/support/mariadb-server: 'brivant' over TCP with the
# password made at set-up, root not over TCP with no password or any other; the administrator
# through the socket. A data folder of the older kind (root open over TCP and on the socket) is
# closed on its next serve, and keeps its data and its 'brivant' password.
set -u
server_script=$1
work=$(mktemp -d)
folder=$work/server
trap '"$server_script" stop "$folder" >/dev/null 2>&1; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
admin() { mariadb --no-defaults --socket="$folder/mariadb.sock" --user="$(id -un)" --batch --skip-column-names "$@"; }
# tcp USER PASSWORD [STATEMENT]: the statement's answer over TCP (by default, who one is); an
# empty password is none.
tcp() {
    mariadb --no-defaults --protocol=TCP -h127.0.0.1 -P"$(cat "$folder/port")" --user="$1" ${2:+--password="$2"} \
        --batch --skip-column-names -e "${3:-SELECT CURRENT_USER()}" 2>/dev/null
}
# check WHAT: root refused over TCP with no password and with brivant's; brivant let in.
check() {
    local password
    password=$(cat "$folder/password")
    tcp root "" >/dev/null && fail "$1: root connects over TCP without a password"
    tcp root "$password" >/dev/null && fail "$1: root connects with brivant's password"
    [ "$(tcp brivant "$password")" = brivant@127.0.0.1 ] || fail "$1: brivant does not connect with its password"
    tcp brivant wrong >/dev/null && fail "$1: brivant connects with a wrong password"
    [ "$(admin -e 'SELECT 1')" = 1 ] || fail "$1: the administrator cannot connect through the socket"
    [ "$(stat -c %a "$folder")" = 700 ] || fail "$1: the server folder is open to others: $(stat -c %a "$folder")"
    [ "$(stat -c %a "$folder/password")" = 600 ] || fail "$1: the password file is open to others"
}

"$server_script" start "$folder" >/dev/null || { echo "FAIL: the server did not start" >&2; exit 1; }
check "a new server"
[ -z "$(admin -e "SELECT User FROM mysql.global_priv WHERE User = ''")" ] || fail "a new server has anonymous accounts"

# The older kind: root with no password from the loopback address and on the socket, no
# administrator account of the system user's, and no note of the accounts in the folder.
admin -e "CREATE TABLE brivant.kept (n INT); INSERT INTO brivant.kept VALUES (42)"
me=$(id -un)
admin <<SQL
CREATE USER 'root'@'127.0.0.1';
GRANT ALL PRIVILEGES ON *.* TO 'root'@'127.0.0.1' WITH GRANT OPTION;
ALTER USER 'root'@'localhost' IDENTIFIED VIA mysql_native_password USING '';
$([ "$me" = root ] || echo "DROP USER '$me'@'localhost';")
SQL
rm -f "$folder/accounts"
[ "$(tcp root "")" = root@127.0.0.1 ] || fail "the older kind was not made"
"$server_script" halt "$folder"
"$server_script" serve "$folder" >/dev/null || fail "an older server folder did not start again"
check "an older server folder served again"
[ "$(tcp brivant "$(cat "$folder/password")" 'SELECT n FROM brivant.kept')" = 42 ] ||
    fail "an older server folder lost its data"
"$server_script" halt "$folder"
"$server_script" serve "$folder" >/dev/null || fail "a served folder did not start again"
check "a served folder served again"
[ "$(admin -e 'SELECT n FROM brivant.kept')" = 42 ] || fail "a second serve lost the data"

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "server accounts: all checks passed"
