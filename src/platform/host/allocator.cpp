#include "platform/host/allocator.h"

#include <malloc.h>

namespace host {

void keepFreedMemory() {
    // Fixed thresholds also end the allocator's own adjusting of them: a large block (a loaded
    // table's row list) comes from the heap, and up to 256 MB freed at the heap's top stay there.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
    // Without the fast lists a freed small block joins its neighbours at once: rows freed in bulk
    // are not merged all together, later, by the first large request.
    mallopt(M_MXFAST, 0);
}

} // namespace host
