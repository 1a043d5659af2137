// tavrel-make-icon-ico OUTPUT.ico SIZE...: draws the program's icon at each size and writes them
// into one Windows icon file (32-bit images with alpha), for the window program's resource
// (src/app/tavrel.rc). A host tool: built for the build machine and run at build time.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "resources/icon_ico.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: tavrel-make-icon-ico OUTPUT.ico SIZE...\n", stderr);
    return 2;
  }
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || size > 256) {
      std::fprintf(stderr, "tavrel-make-icon-ico: no icon of size %s (1 to 256)\n", argv[i]);
      return 2;
    }
    sizes.push_back(size);
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << tavrel::TavrelIconIco(sizes);
  out.close();
  if (!out) {
    std::fprintf(stderr, "tavrel-make-icon-ico: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
