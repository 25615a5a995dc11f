#include "lists/lists.h"

namespace lists {

void bindLists(xb::Runtime& rt) {
    bindBitmapPaths(rt);
}

} // namespace lists
