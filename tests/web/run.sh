#!/usr/bin/env bash
# The web build's browser test, and its measurements with --measure.
#
#   tests/web/run.sh BUILD_WEB_DIR [--with-page] [--measure]
#
# BUILD_WEB_DIR is a web build folder (the page, hopland.js, .wasm and .data). --with-page serves its
# game files under this worktree's web/ page instead of the one built with them. Chromium is
# Debian's (on PATH, or CHROMIUM); playwright-core is installed from package-lock.json when missing.
# Exits non-zero when a test fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

usage() { echo "usage: tests/web/run.sh BUILD_WEB_DIR [--with-page] [--measure]" >&2; exit 2; }
[[ $# -ge 1 ]] || usage
build=$1
shift
with_page=0
measure=0
for arg in "$@"; do
  case $arg in
    --with-page) with_page=1 ;;
    --measure) measure=1 ;;
    *) usage ;;
  esac
done
[[ -d $build ]] || { echo "run.sh: $build is not a folder" >&2; exit 2; }
build=$(cd "$build" && pwd)

if [[ -z ${CHROMIUM:-} ]] && ! command -v chromium >/dev/null; then
  if [[ -f $repo/scripts/setup-web ]]; then
    bash "$repo/scripts/setup-web"
  else
    echo "run.sh: no chromium on PATH and no scripts/setup-web to install it; set CHROMIUM" >&2
    exit 1
  fi
fi
command -v node >/dev/null || { echo "run.sh: Node.js is needed" >&2; exit 1; }
if [[ ! -d $here/node_modules/playwright-core ]]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
fi

cd "$here"
export HOPLAND_WEB_BUILD=$build HOPLAND_WEB_WITH_PAGE=$with_page
node --test --test-concurrency=1 unit/ browser/
if [[ $measure == 1 ]]; then
  node measure.mjs
fi
