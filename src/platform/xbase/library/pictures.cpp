// Transform(): a value shown through a display picture (picture.h).
#include "platform/xbase/library/library.h"
#include "platform/xbase/picture.h"

namespace xb {

void bindPictures(Runtime& rt) {
    rt.function("TRANSFORM",
                [](const Value& value, const Text& picture) { return transform(value, picture); });
}

} // namespace xb
