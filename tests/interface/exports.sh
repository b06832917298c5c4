#!/usr/bin/env bash
# The library exports the sixteen C functions and the two classes, and nothing else.
set -euo pipefail
symbols=$(nm --dynamic --defined-only --demangle "$1" | cut -d' ' -f3-)
strays=$(grep -vE '^(ZORKORVAN_|ZORKVEngine(Message)?::[~A-Za-z_=]+(\[abi:cxx11\])?\(|(typeinfo|typeinfo name|vtable) for ZORKVEngine$)' <<<"$symbols" || true)
[ -z "$strays" ] || { echo "Exported by mistake:"; echo "$strays"; exit 1; }
[ "$(grep -c '^ZORKORVAN_' <<<"$symbols")" = 16 ] || { echo "Not sixteen C functions:"; echo "$symbols"; exit 1; }
grep -q '^ZORKVEngine::Run()' <<<"$symbols" && grep -q '^ZORKVEngineMessage::GetCode()' <<<"$symbols"
