# Sourced by the end-to-end scripts that run a window runner on the laid-out demo: their first four
# arguments (PROGRAM LAY-OUT-DEMO SERVER-SCRIPT RUNNER) as $program, $layout, $server_script and
# $runner, and the folder of their cases as $cases. The script's own arguments follow from $5.
program=$(realpath "$1")
layout=$2
server_script=$3
runner=$(realpath "$4")
cases=$(cd "$(dirname "${BASH_SOURCE[0]}")/soak" && pwd)
