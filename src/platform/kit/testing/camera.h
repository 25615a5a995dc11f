// Cameras for tests, listed after the machine's own: each shows its frames one after another, a
// whole frame of one colour each, the first as soon as it is connected and the next one each
// time the preview rate has passed, round and round. Each offers two formats: its size and half.
#pragma once

#include "platform/kit/kit.h"

#include <vector>

namespace kit::testing {

struct TestCamera {
    xb::Text name;
    xb::Text version;
    int width = 320, height = 240;
    std::vector<Colour> frames;
};
// Replaces the test cameras (none: there are none).
void setTestCameras(std::vector<TestCamera> cameras);

} // namespace kit::testing
