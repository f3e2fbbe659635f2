#!/bin/sh
# docs/keywords.md is made from the record's tables by cfgi; it must be what
# cfgi makes now. Usage: keywords_doc_test.sh CFGI SOURCE_DIR
set -eu
fresh=$(mktemp "${TMPDIR:-/tmp}/kes-keywords-XXXXXX")
trap 'rm -f "$fresh"' EXIT
"$1" keywords --markdown > "$fresh"
if ! cmp -s "$fresh" "$2/docs/keywords.md"; then
  echo "docs/keywords.md is out of date; make it again with:"
  echo "  cfgi keywords --markdown > docs/keywords.md"
  diff "$2/docs/keywords.md" "$fresh" | head -20
  exit 1
fi
