#!/usr/bin/env bash
# Instala o necessário, compila, prepara as bases de demonstração (pasta demo/) com o tolv.ini
# ao lado do programa e abre o programa.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
# Tarefas paralelas da compilação: JOBS, ou todos os núcleos.
jobs="${JOBS:-$(nproc)}"
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "JOBS tem de ser um número de tarefas (1, 2, ...), não \"$jobs\"." >&2; exit 1; }
# O programa abre uma janela: sem sessão gráfica (DISPLAY ou WAYLAND_DISPLAY) o Qt não teria onde mostrá-la.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "scripts/demo.sh precisa de uma sessão gráfica (DISPLAY ou WAYLAND_DISPLAY). Rode-o numa área de" \
       "trabalho, por ssh -X, ou num Xvfb (Xvfb :1 & DISPLAY=:1 bash scripts/demo.sh)." >&2
  exit 1
fi
bash "$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$raiz/build" -j "$jobs" --target vorer bases

dados="$raiz/demo/TOLV_8/CIDADES/DEMO"
mkdir -p "$dados/ARQ2013" "$raiz/demo/TOLV_8/PLENKO"
# Uma base de demonstração já instalada só é trocada quando a montada é mais nova.
cp -u "$raiz/build/bases/demo/TOLV2013.FDB" "$dados/ARQ2013/TOLV2013.FDB"
cp -u "$raiz/build/bases/modelo/TCE_PCASP.FDB" "$raiz/demo/TOLV_8/PLENKO/TCE_PCASP.FDB"
# Tabelas do tribunal de exemplo (as listas 01, 09 e 10 o programa grava quando faltam).
cp -u "$raiz"/db/tabelas_tce/*.XML "$raiz/demo/TOLV_8/PLENKO/"
printf '[TOLV]\r\nAno=2013\r\nCaminho_Base_Dados=%s/\r\n' "$dados" > "$raiz/build/bin/tolv.ini"

exec "$raiz/build/bin/vorer" "$@"
