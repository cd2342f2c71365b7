# Shared by the command-line tests: `source` it after setting `game`. Gives a scratch folder
# `dir` (removed on exit), the failure count `fails`, and
#   check NAME EXPECTED-CODE EXPECTED-TEXT -- ARGS...
# which runs the game with ARGS and counts a failure unless it exits with the code and its
# output holds the text. A run that hangs is stopped after two minutes (exit 124).
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fails=0
check() {
  local name=$1 want=$2 text=$3; shift 4
  local out code
  out=$(timeout 120 "$game" "$@" 2>&1); code=$?
  if [ "$code" != "$want" ] || ! grep -qaF -- "$text" <<<"$out"; then
    echo "FAIL $name: exit $code (wanted $want), output:"; echo "$out"; fails=$((fails + 1))
  else
    echo "ok   $name"
  fi
}
