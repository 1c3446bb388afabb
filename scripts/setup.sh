#!/usr/bin/env bash
# Installs what the build needs on Debian 12, only when something is missing.
set -euo pipefail
PKGS=(build-essential cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev
      libbenchmark-dev fonts-liberation fonts-dejavu-core zbar-tools poppler-utils fonts-liberation2
      python3-ezdxf qt6-translations-l10n xvfb)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
