// The floor under any command-line process: a C++ program that starts, says
// one line and ends, built and linked as tarnwick-cli is.
#include <iostream>

int main() {
    std::cout << "hello\n";
    return 0;
}
