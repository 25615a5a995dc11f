#!/bin/bash
# Runs the program on a fresh copy of the demonstration installation's files (laid out as the
# program reads them), with the test's scripts of scripts/ added, and checks what each command
# line prints and the exit status it ends with.
set -u
program=$1
layout=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
demo=$work/demo
"$layout" "$program" - "$demo" || { echo "FAIL: the demo's files were not laid out" >&2; exit 1; }
# The test's own scripts (HOLA, FALLA, SALE), with CR LF as the demo's.
for script in "$(dirname "$0")"/scripts/*.SCR; do
    sed 's/$/\r/' "$script" >"$demo/SCRIPT/$(basename "$script")"
done

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run NAME [ARGS...]: runs in a fresh copy (with $prepare run there first, and $environment given
# to env); leaves $status, $out and $err.
run() {
    rm -rf "$work/inst"
    cp -r "$demo" "$work/inst"
    [ -n "${prepare:-}" ] && (cd "$work/inst" && eval "$prepare")
    (cd "$work/inst" && env ${environment:-} "$program" "$@" >"$work/out" 2>"$work/err")
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

expect_status() { [ "$status" -eq "$1" ] || fail "$2: status $status, wanted $1 (stderr: $err)"; }
expect_out() { grep -Eq -- "$1" <<<"$out" || fail "$2: no '$1' in output: $out"; }
expect_err() { grep -Eq -- "$1" <<<"$err" || fail "$2: no '$1' on standard error: $err"; }

# A script from its source: the installation's title and version, loops, recursion, SQL text.
run HOLA
expect_status 0 "HOLA"
expect_out '^Hola desde Distribuciones Ebro version +6\.1$' "HOLA"
expect_out '^Suma +55 Factorial +120$' "HOLA"
expect_out "^Condicion ='O\\\\'Brien'$" "HOLA"
expect_out '^Datos +2$' "HOLA"
expect_out "^Fecha '2025-01-24'$" "HOLA: the default SQL date pattern"
[ -d "$work/inst/TEMP" ] || fail "HOLA: TEMP was not made"

# The program reaches every folder: the kit's classes, the database classes and the connections.
prepare='printf "%s\r\n" "FUNCTION Main()" "? ValType(TDIALOG()), ValType(TMSCONNECT()), ValType(GETALLODBC())" "RETURN NIL" > SCRIPT/ALCANCE.SCR'
run ALCANCE
prepare=
expect_status 0 "ALCANCE"
expect_out '^O O A$' "ALCANCE: the window, database and connection functions are there"

# The data-source file's date pattern holds when the settings file gives none.
prepare='printf "SQLDATE=dd/mm/aaaa\r\n" >> VX/ODBC.INI'
run HOLA
expect_out "^Fecha '24/01/2025'$" "HOLA: the data-source file's SQL date pattern"
prepare='printf "SQLDATE=aaaammdd\r\n" > BRIVANT.INI && printf "SQLDATE=dd/mm/aaaa\r\n" >> VX/ODBC.INI'
run HOLA
expect_out "^Fecha '20250124'$" "HOLA: the settings file's SQL date pattern comes first"
prepare=

# A second argument is not read.
run HOLA OTRO
expect_status 0 "a second argument"
expect_out '^Suma +55' "a second argument"

# A failing statement is recorded and the script goes on, but the start ends on the error.
run FALLA
expect_status 1 "FALLA"
expect_out '^antes$' "FALLA"
expect_out '^despues$' "FALLA"
expect_err 'NOEXISTE' "FALLA"

# QUIT ends at once with the exit code the script set.
run SALE
expect_status 3 "SALE"
expect_out '^saliendo$' "SALE"

# A name with no script, and a name that is a path, end without running anything.
run NADA
expect_status 1 "NADA"
expect_err 'Program NADA not found' "NADA"
run '..\HOLA'
expect_status 1 "a path for a name"
expect_err 'no válido' "a path for a name"
[ -z "$out" ] || fail "a path for a name printed: $out"

# A compiled script that has a work copy in TEMP is thrown away at start.
prepare='mkdir -p VXXBASE TEMP && echo x > VXXBASE/VIEJO.ZXB && echo x > TEMP/VIEJO.ZXB && echo x > VXXBASE/QUEDA.ZXB'
run HOLA
[ ! -e "$work/inst/VXXBASE/VIEJO.ZXB" ] || fail "a stale compiled script was kept"
[ -e "$work/inst/VXXBASE/QUEDA.ZXB" ] || fail "a compiled script without work copy was erased"
prepare=

# With tracing asked for in the settings file, scripts still run: without a display the progress
# message that would show them is left out.
prepare='printf "TRACER=S\r\n" > BRIVANT.INI'
run HOLA
expect_status 0 "HOLA traced"
expect_out '^Suma +55 Factorial +120$' "HOLA traced"
prepare=

# A script that asks to run a command line that cannot run gets NIL and goes on.
prepare='printf "FUNCTION OTRA()\r\n? ValType(VXRUNINI(\"NOPE.SCR\"))\r\n? \"sigue\"\r\nRETURN NIL\r\n" > SCRIPT/OTRA.SCR'
run OTRA
expect_status 0 "VXRUNINI from a script"
expect_out '^U$' "VXRUNINI from a script"
expect_out '^sigue$' "VXRUNINI from a script"
prepare=

# A module that cannot be used gives way to the script's source, and the start succeeds.
prepare='mkdir -p vxxhrb && printf "no es un modulo" > vxxhrb/HOLA.HRB'
run HOLA
expect_status 0 "an unusable module beside the script"
expect_out '^Suma +55 Factorial +120$' "an unusable module beside the script"
prepare=

# Without a data-source file there is nothing to connect to.
prepare='rm VX/ODBC.INI'
run
expect_status 1 "no data sources"
expect_err 'No hay Definición de Dsn en ODBC.INI' "no data sources"
expect_err 'No se Encontró VX.ODBC.INI' "no data sources"
prepare=

# With data sources but no display, start-up cannot go on to the main window.
run
expect_status 1 "no display"
expect_err 'ventana principal no está disponible sin pantalla' "no display"

# A display that is named but that nothing answers on (a closed session) is no display either: the
# program says which and ends with 1, where Qt would abort.
number=4000
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
environment="-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:$number"
run
environment=
expect_status 1 "a display that does not answer"
expect_err "la pantalla :$number de DISPLAY no responde" "a display that does not answer"

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "command line: all checks passed"
