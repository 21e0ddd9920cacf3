/*
 * Hands the command line to the application and returns its exit code.
 */
#include "app/App.hpp"

int main(int argc, char** argv) {
    return App::main(argc, argv);
}
