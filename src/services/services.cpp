#include "services/services.h"

namespace services {

void bindServices(xb::Runtime& rt) {
    bindRemotePool(rt);
    bindWebcam(rt);
}

} // namespace services
