/*
 * Hands the command line to the application's Run and returns its exit code.
 */
#include "shell/tarnwickapp.h"

int main(int argc, char** argv) {
    return tarnwick::CTarnwickApp::Run(argc, argv);
}
