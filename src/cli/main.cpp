#include <cstdio>

int main(int argc, char** argv) {
  std::fprintf(stderr, "usage: patchwright-cli show FILE [--json]\n");
  return 1;
}
