// Random numbers: one generator for the process, seeded from the system at start and again by
// hb_RandomSeed, so that a script can replay a sequence.
#include "platform/xbase/library/library.h"

#include <cmath>
#include <random>

namespace xb {

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

double unit() {
    return std::generate_canonical<double, 53>(generator());
}

// hb_Random(): [0, 1); hb_Random(n): [0, n); hb_Random(a, b): [a, b).
double random(std::optional<double> a, std::optional<double> b) {
    double low = 0, high = 1;
    if (a && b)
        low = *a, high = *b;
    else if (a)
        high = *a;
    if (low > high) std::swap(low, high);
    return low + (high - low) * unit();
}

// hb_RandomInt(): 0 or 1; hb_RandomInt(n): 1 .. n; hb_RandomInt(a, b): a .. b, both included.
long long randomInt(std::optional<long long> a, std::optional<long long> b) {
    long long low = 0, high = 1;
    if (a && b)
        low = *a, high = *b;
    else if (a)
        low = 1, high = *a;
    if (low > high) std::swap(low, high);
    return std::uniform_int_distribution<long long>(low, high)(generator());
}

// hb_RandomSeed(n): the same n gives the same numbers after it; 0 or none seeds from the system.
void randomSeed(long long seed) {
    generator().seed(seed != 0 ? static_cast<std::uint64_t>(seed) : std::random_device{}());
}

} // namespace

void bindRandomNumbers(Runtime& rt) {
    rt.function("HB_RANDOM", &random);
    rt.function("HB_RANDOMINT", &randomInt);
    rt.function("HB_RANDOMSEED", &randomSeed);
}

} // namespace xb
