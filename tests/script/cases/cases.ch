#define CASES_TWICE(n) ((n) * 2)
