#!/usr/bin/env bash
# without_trees.sh BUILD_DIR SOURCE_DIR COMMAND...: runs COMMAND where neither tree can be seen:
# an empty folder is mounted over each, in a mount namespace of the command's own (the build
# tree first: it may sit inside the source tree). What the command finds must come from
# elsewhere, an installed prefix say. Fails when the trees cannot be hidden.
set -u
exec unshare --user --map-root-user --mount sh -c '
  mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && [ -z "$(ls -A "$2")" ] || exit 99
  shift 2
  exec "$@"' _ "$(realpath "$1")" "$(realpath "$2")" "${@:3}"
