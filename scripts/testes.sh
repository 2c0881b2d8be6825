#!/usr/bin/env bash
# Instala o necessário, compila e roda todos os testes.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# Tarefas paralelas da compilação e dos testes: JOBS, ou todos os núcleos.
jobs="${JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS tem de ser um número de tarefas (1, 2, ...), não \"$jobs\"." >&2; exit 1; }
bash "$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$raiz/build" -j "$jobs"
cd "$raiz/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
