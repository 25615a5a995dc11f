// The update notice: a small text file on the update server's web space, in
// www\vxdirapl\<version folder>\<channel>\, that tells the installations a release is there, and
// the help texts sent the same way. Sent in this process over FTP (the host layer's connection), so
// that the login never reaches a file, a batch line or a log.
#pragma once

#include "platform/xbase/runtime.h"

namespace services {

struct NoticeOutcome {
    bool ok = false;
    xb::Value text; // the notice written into the file, NIL when the file was there already
    xb::Text log;   // what the connection did, a line a command, without the login
};

// Sends the file (writing today's date, a TAB and the time into it first when it is missing)
// into the version folder's channel folder; versionFolder "" is the installation's own.
NoticeOutcome sendUpdateNotice(const xb::Text& versionFolder, const xb::Text& file);

void bindUpdateNotice(xb::Runtime& runtime);

} // namespace services
