// A library for the loader's tests.
extern "C" int brivantTestAnswer() {
    return 42;
}
