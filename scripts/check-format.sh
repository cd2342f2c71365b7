#!/usr/bin/env bash
# The formatting of what a change touches, against the repository's own .clang-format with
# Debian's clang-format 14: a file the change touches must come out of clang-format unchanged;
# files it does not touch are left as they are, formatted or not.
#
# "A change" is what the checkout holds beyond the main line: every file changed since the
# merge-base with origin/main (or with main, in a checkout without that remote), committed or
# not, and every new file not yet added. When the checkout is the main line itself (a clean
# clone of it, as in CI), the change is its last commit.
#
#   scripts/check-format.sh [ROOT [BASE]]   ROOT: the checkout (default: this one);
#                                           BASE: the commit to compare with instead
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ] || ! "$format" --version | grep -q 'version 14\.'; then
  echo "check-format: needs clang-format 14 (scripts/setup-debian.sh --tests)" >&2
  exit 2
fi
git rev-parse --git-dir >/dev/null 2>&1 || { echo "check-format: $root is no git checkout" >&2; exit 2; }

base=${2:-}
if [ -z "$base" ]; then
  for line in origin/main main; do
    if git rev-parse -q --verify "$line^{commit}" >/dev/null; then
      base=$(git merge-base HEAD "$line")
      break
    fi
  done
fi
if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
  # The main line itself: its last commit (the first commit is compared with the empty tree).
  base=$(git rev-parse -q --verify 'HEAD~1^{commit}' || git hash-object -t tree /dev/null)
fi

mapfile -t files < <({
  git diff --name-only --diff-filter=ACMR "$base" --
  git ls-files --others --exclude-standard
} | grep -E '\.(cpp|cc|h|hpp)$' | sort -u)
[ ${#files[@]} = 0 ] && exit 0
if report=$("$format" --dry-run --Werror "${files[@]}" 2>&1); then exit 0; fi
head -n 80 <<<"$report" >&2
echo "check-format: these differ from .clang-format:" >&2
grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u | sed 's/^/  /' >&2
echo "check-format: clang-format -i them" >&2
exit 1
