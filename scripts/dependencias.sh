#!/usr/bin/env bash
# Instala (apt-get) o que falta para compilar e testar: Qt 6, Firebird 3 embutido, GoogleTest, fontes,
# libxlsxwriter (planilhas dos relatórios) e unzip (os testes abrem as planilhas).
set -euo pipefail
pacotes=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-translations-l10n libgl-dev firebird-dev
         firebird3.0-server-core libgtest-dev fonts-liberation libxlsxwriter-dev unzip)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando: ${faltam[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi
