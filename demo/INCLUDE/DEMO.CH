// Shared definitions of the demonstration scripts.
#define DEMO_VERSION "1.0"
