#!/bin/sh
# The engine's and the tool's binaries load neither Qt nor libjpeg: ldd lists none.
# Usage: no_qt_test.sh BINARY...
status=0
for binary in "$@"; do
  libraries=$(ldd "$binary") || { echo "ldd cannot read $binary"; exit 1; }
  if echo "$libraries" | grep -E 'libQt|libjpeg'; then
    echo "$binary loads the libraries above"
    status=1
  fi
done
exit $status
