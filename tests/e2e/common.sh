# What the end-to-end scripts share, sourced by them. They set tmp (a temporary folder, where
# the program's output goes to wendrix.log) and start (the start folder) before using these.

fail() {
  echo "FAILED: $*" >&2
  if [ -s "$tmp/wendrix.log" ]; then
    echo "--- output of wendrix ---" >&2
    cat "$tmp/wendrix.log" >&2
  fi
  exit 1
}

# Every file and folder below the start folder (the game folder is inside it), with the
# checksum of each file, so a changed, new or removed entry shows.
snapshot() {
  (
    cd "$start" || exit 1
    find . -mindepth 1 -type d | LC_ALL=C sort
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum
  )
}

# Fails unless the start folder is as the snapshot in $tmp/before shows it.
expect_no_file_changed() {
  snapshot >"$tmp/after" || fail "could not read the start folder after the run"
  if ! diff -u "$tmp/before" "$tmp/after" >"$tmp/changes"; then
    cat "$tmp/changes" >&2
    fail "files in the start or game folder changed (above: - before, + after)"
  fi
}
