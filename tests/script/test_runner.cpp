// Runs one script case of the script engine (see tests/support/script_cases.h).
#include "../support/script_cases.h"

int main(int argc, char** argv) {
    return cases::runCase(argc, argv);
}
