// The service link (update server, customizations, support tickets, remote queries), the
// electronic-invoice bindings and the webcam: what scripts reach of them.
#pragma once

#include "platform/xbase/runtime.h"

namespace services {

void bindServices(xb::Runtime& runtime);

void bindRemotePool(xb::Runtime& runtime);
void bindWebcam(xb::Runtime& runtime);

} // namespace services
