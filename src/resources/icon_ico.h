#pragma once
// The program's icon as a Windows icon file (.ico): the window program's resource and the web
// site's favicon.
#include <string>
#include <vector>

namespace tavrel {

// One image per size (each 1 to 256), 32 bits per pixel with alpha, in the order given.
std::string TavrelIconIco(const std::vector<int>& sizes);

}  // namespace tavrel
