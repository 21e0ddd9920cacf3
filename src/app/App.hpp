#pragma once

/// The program: reads the command line, sets up the engine and its services, runs the game loop.
class App {
public:
    /// Entry point of `hopland`; returns the process exit code.
    static int main(int argc, char** argv);
};
