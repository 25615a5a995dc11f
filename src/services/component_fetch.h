// Fetching components on demand from the update server's file store (VXAPTGET, ISVXFILE).
#pragma once

#include "platform/xbase/runtime.h"

#include <vector>

namespace services {

struct FetchRequest {
    std::vector<xb::Text> names; // bare file names, as the store's rows name them
    bool single = true;          // one name asked for (traced), not a list
    xb::Text traceFolder;        // the caller's folder, for the trace line only
    xb::Text suffix;             // a channel in place of the settings' one
    bool debug = false;
    bool run = true; // hand each restored file to the script UPSAVEAPL
};

// Restores every named file from the store into the folder of its row. True when each came back
// whole, or when fetching is switched off (oVx:lServerDown false), which asks nothing.
bool fetchComponents(const FetchRequest& request);

// A script's stored form that has just been put in place: its compressed twin (in twinFolder, else
// beside it), which would be read first, is erased, and the script of that name leaves the cache.
void installedScriptFile(const xb::Text& path, const xb::Text& twinFolder = xb::Text());

void bindComponentFetch(xb::Runtime& runtime);

} // namespace services
