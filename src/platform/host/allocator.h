// How this process's allocator treats freed memory.
#pragma once

namespace host {

// Keeps freed memory in the process for the next use instead of handing it back to the system at
// once. A query's rows are made and freed in bulk at every load, and memory given back has to be
// faulted in again, page by page, by the next one. Call once at start, before the first rows.
void keepFreedMemory();

} // namespace host
