#!/usr/bin/env bash
# Reads the names that a library exports: they must be the sixteen C functions and the two classes, and nothing else.
set -euo pipefail
symbols=$(cat)
strays=$(grep -vE '^(ZORKORVAN_|ZORKVEngine(Message)?::[~A-Za-z_=]+(\[abi:cxx11\])?\(|(typeinfo|typeinfo name|vtable) for ZORKVEngine$)' <<<"$symbols" || true)
[ -z "$strays" ] || { echo "Exported by mistake:"; echo "$strays"; exit 1; }
[ "$(grep -c '^ZORKORVAN_' <<<"$symbols")" = 16 ] || { echo "Not sixteen C functions:"; echo "$symbols"; exit 1; }
grep -q '^ZORKVEngine::Run()' <<<"$symbols" && grep -q '^ZORKVEngineMessage::GetCode()' <<<"$symbols"
