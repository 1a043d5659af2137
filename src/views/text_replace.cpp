#include "views/text_replace.h"
