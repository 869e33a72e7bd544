#include <cstdio>
int main() { std::puts("miru-host"); return 0; }
