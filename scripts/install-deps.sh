#!/usr/bin/env bash
# Installs the Debian packages Tavrel needs to build, test (the web site's tests: tidy, and
# Chromium with ChromeDriver and selenium, jekyll), package and show its window, if any is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libicu-dev libopencc-dev libopencc-data opencc
          unicode-data libbz2-dev tidy chromium chromium-driver python3-selenium jekyll
          libmimalloc-dev libgtest-dev googletest libbenchmark-dev qt6-base-dev libgl-dev fonts-wqy-microhei
          desktop-file-utils appstream man-db dpkg-dev file
          qt6-translations-l10n clang-format-14 clang libclang-rt-14-dev lld
          g++-mingw-w64-x86-64-posix wine wine64 xvfb imagemagick nsis zip unzip lintian debootstrap debhelper piuparts)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
