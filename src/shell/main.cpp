// Placeholder until the window lands: prints the summaries of the maps named.
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> files(argv + 1, argv + argc);
    std::printf("Tarnwick: the window is not built yet; %zu map(s) given.\n", files.size());
    return 0;
}
